#pragma once
// Material-dependent defaults of the shared helpers: plate thickness rounding by the
// material's thickness band and the default corrosion allowance by material type. Both
// look the material up through the property dispatcher.

namespace kalvo {

struct Engine;

// Rounds a plate thickness up (direction > 0) or down (direction < 0) to the standard step
// of its material's thickness band; the general length step (run control word 1) for
// materials without a band table or of group code 101.
float ROUG(Engine& e, float thickness, float direction, float materialNumber);

// Default corrosion allowance: 1/16 in, 1/8 in for TEMA class R (selector 3), none for
// material types above 2, in the run's length unit. A material number of 0 or less leaves
// `allowance` as it was.
void CORO(Engine& e, float temaClass, float materialNumber, float& allowance);

}  // namespace kalvo
