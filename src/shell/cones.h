#pragma once
// The kettle shell cylinder and its conical reducer (V_CONES, shell/steps.h): the body of
// the step with the junction check it hands each end of the reducer to, and the reducer's
// axial length.

#include <span>

#include "extpress/conjck.h"

namespace kalvo {

struct Engine;

// The cone-to-cylinder junction check the step runs at each end of the reducer, with the
// arguments of CONJCK.
using JunctionCheck = void (*)(Engine& e, const ConeJunctionArgs& a);

// The re-designs that the junction checks may ask for in one call: the raised thickness is
// designed and both ends are checked again at most this many times; then the last
// thicknesses stand and the status log says so.
inline constexpr int kMaxJunctionReturns = 10;

// The step itself. V_CONES runs it with CONJCK; a test hands in a check of its own to
// drive the re-design loops where no real junction would.
void designKettle(Engine& e, JunctionCheck check);

// Axial length of a cone of half-apex angle `alphaDeg` (degrees) whose two end diameters
// differ by `dD`: dD / (2 tan alpha). 0 when the angle gives no positive tangent.
float coneAxialLength(float dD, float alphaDeg);

}  // namespace kalvo
