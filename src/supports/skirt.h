#pragma once
// The skirt of a vertical unit to EN 13445-3 clause 16.14 (SKIRTD, declared with the other
// vertical supports in supports/versup.h): the junction to the vessel, the skirt with its
// access opening and its buckling stress, the anchor bolts, the concrete bearing and the base
// ring, the base plate with its gussets, chairs or top ring. Its two helpers are here.

#include <cstdint>

namespace kalvo {

struct Engine;

// CMPWGT: adds the weight of component slot `slot` (covers, cylinders, tubesheets and body
// flanges) to `sum`, in the force unit of the job (lbf, N, kgf); a slot without a material
// adds nothing.
void CMPWGT(Engine& e, std::int64_t slot, float& sum);

// THRALW: the thread allowance 0.9743 x the coarse thread pitch of a bolt of `diameter`
// (in the job's length unit; `unitSystem` 1 US customary inches, above 1 millimetres).
float THRALW(float diameter, float unitSystem);

}  // namespace kalvo
