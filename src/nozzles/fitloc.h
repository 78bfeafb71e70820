#pragma once
// Fittings locations (V_FITLOC, in nozzles/steps.h): the clearance of large nozzles from
// welded tubesheets, the step's last part.

namespace kalvo {

struct Engine;

// On fixed-tubesheet units keeps the edge of a large nozzle at least 1.8 sqrt(D t) from a
// tubesheet welded to its cylinder: a nozzle with a given location draws warning 966, one
// without is moved.
void NZTSDS(Engine& e);

}  // namespace kalvo
