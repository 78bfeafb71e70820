#pragma once
// The inside floating head of a removable bundle (split-ring head, form 5, or pull-through
// head, form 9): the bolting and gasket of the floating head joint with the bolt loads of
// ASME VIII-1 Appendix 2, the floating head cover (formed, or dish-only), the flange ring
// that carries the cover (for a dish-only cover by Appendix 1-6 with the lever arm of the
// dish found by iteration, otherwise through the flange load analysis) and, for a
// split-ring head, the split backing ring behind the floating tubesheet. Values in the
// run's units; fixed lengths are stated in inches and scaled by the inch length.

#include <functional>

#include "core/block.h"
#include "core/records/floathead.h"
#include "extpress/epblock.h"
#include "flanges/fhcovers.h"
#include "flanges/flangeload.h"
#include "flanges/state.h"
#include "run/state.h"

namespace kalvo {

struct Engine;

// FhInput: the input list the floating head step fills (words in core/records/floathead.h).
using FhInput = Block<float, fhin::kSize, "FhInput">;

// The cover designs and the flange load analysis the floating head calls (the real
// routines unless a caller puts others in).
struct FloatingHeadRoutines {
    std::function<void(Engine&, const FormedCoverArgs&)> formedCover =
        [](Engine& e, const FormedCoverArgs& a) { V_FORFH(e, a); };
    std::function<void(Engine&, const DishedCoverArgs&)> dishedCover =
        [](Engine& e, const DishedCoverArgs& a) { V_DSHFH(e, a); };
    std::function<void(Engine&, FlangeLoadArgs&)> flangeLoad = V_FLLOAD;
};

// Passes of the whole design with changed materials (a thickness band naming another
// material) at most; the design of the last pass stands.
inline constexpr int kFloatHeadPasses = 10;
// Look-ups of the bolting material's size band at most.
inline constexpr int kBoltBandLookups = 10;
// Widenings of the gasket against crushing at most.
inline constexpr int kGasketWidenings = 100;
// Steps of four bolts added to one trial's count at most: 2500 steps are 10000 bolts, far
// beyond any joint that can be built.
inline constexpr int kBoltCountSteps = 2500;
// Thickness steps of a dish-only cover's flange ring at most.
inline constexpr int kDishFlangeSteps = 400;

// The maximum allowable tube-side pressure of a split backing ring whose rings together
// carry the thickness `t` (less any lip and allowance): the ring's thickness rule turned
// round. Each ring takes the moment f M with the allowable moment (t/nr)^2 B S / (f Y):
// the operating moment, proportional to the pressure, within the ring's allowable at the
// temperature; the gasket seating moment W hr' within its ambient allowable while the
// flange design bolt load W = (Am + Ab)/2 Sa follows Am = max(Wm1(P)/Sb, Wm2/Sa); and the
// second seating case ((Wm2/Sa + Ab)/2) Sa hr', which no pressure changes, within the
// flange's ambient allowable. 0 when a case fails at any pressure or nothing is rated.
float backingRingMawp(const BackingRingRating& r, float t);

// The MAP of the split backing ring: the new ring (`cold`, thickness `tNew`) rated at the
// test temperature, and at least the corroded ring (`hot`'s geometry and loads, thickness
// `tCorroded`) rated with the allowables of the test temperature. The new ring's smaller bore
// moves its bearing circle Gr = (Dt + B)/2 inward and lengthens the arm of every load, so
// that the rule alone rates it below the corroded ring; the new ring holds the corroded one.
float backingRingMap(const BackingRingRating& cold, float tNew, const BackingRingRating& hot,
                     float tCorroded);

// V_SIFHF: designs (mode 0) or rates (input word 76 = 1 new and cold, 2 corroded) the
// inside floating head. CompRecOut words 1 to 500 are the floating head record (zero at
// entry); `coverA` (record 1 words 1 to 50) and `coverB` are the two cover lists the cover
// designs fill; `flangeOD` receives the flange outside diameter A. The bolt sizes come from
// the run's bolt table (e.materials.boltTable).
void V_SIFHF(Engine& e, const FhInput& in, float& flangeOD, CompRecord& coverA,
             ExtPressBlock& coverB, const FloatingHeadRoutines& calls = {});

}  // namespace kalvo
