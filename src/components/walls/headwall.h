#pragma once
// Design of one formed head or cover under internal pressure (ellipsoidal, torispherical,
// flat, spherically dished, conical, hemispherical): allowable stresses, joint efficiency
// and radiography level, the required thickness by the end formulas, the TEMA and shell-part
// minimums, the actual thickness, the maximum allowable pressures hot-corroded and cold-new,
// the thin-head and Division 2 knuckle checks and the head's record.

#include <cstdint>

#include "run/state.h"

namespace kalvo {

struct Engine;

// Designs head `component` (5, 6, 7 covers, 126 kettle reducer, 71 to 79 nozzle domes) in
// the run's units. Arguments in the order of the head step that calls it:
//   givenS        allowable stress at T (0: from the material)
//   P, T          design pressure and temperature
//   radiography   level 1 to 3 (0 or less: 1; RUVOZ: from the inspection selector); written
//   corrosion     allowance c (-1: the default)
//   givenE        joint efficiency (0: from the joint rules); written under RUVOZ
//   material      material number; written when a thickness-dependent material replaces it
//   givenT        given thickness (0: designed)
//   insideD, outsideD   diameters (0: not given)
//   headType      code::Shape 2 to 7
//   crownPct, knucklePct  torispherical radii in % of the diameter (0: the defaults)
//   shape         ellipse ratio D/2h, half-apex angle in degrees, or the flat-end factor
//   temaClass     1 to 3, 4 none; also the default corrosion's selector
//   coldT         temperature of the cold allowable (0: room temperature)
//   unused18, unused19  accepted and not used
//   minT          given minimum thickness (0: 1.1 (c + extra))
//   designCode    overwritten with the run's working design code
//   inspection    side inspection selector 1 to 3
//   seamFlag      1: the radiography level is not raised
//   extra         extra thickness allowance
//   rec           the write buffer: records 1 to 3 are filled
// The reference members are the values the design writes back.
struct HeadWallArgs {
    std::int64_t component;
    float givenS, P, T;
    float& radiography;
    float& corrosion;
    float& givenE;
    float& material;
    float givenT, insideD, outsideD, headType, crownPct, knucklePct, shape, temaClass, coldT;
    float unused18 = 0.f, unused19 = 0.f;
    float minT;
    float& designCode;
    float inspection, seamFlag, extra;
    CompRecord& rec;
};
void V_VCOVX(Engine& e, const HeadWallArgs& a);

// Division 2 knuckle check of a torispherical or ellipsoidal cover (components 5, 6, 7 and
// 126 only; others return at once): inside diameter D, crown radius L, knuckle radius r,
// thickness t, joint efficiency E. With `fixed` 1 the thickness is checked once; otherwise
// it grows by 1 mm (1/16 in) until the knuckle holds the pressure (record word 45). Fills
// record 2 word 30 and record 3 words 60 to 84; message 901 when it does not hold. False when
// the component has no knuckle to check (no Division 2 material record, no knuckle geometry:
// a cone, a hemisphere) or is not one of the four.
bool TKNUCK(Engine& e, std::int64_t component, long headType, float D, float L, float r,
            float& t, float E, std::int64_t fixed, CompRecord& rec);

// The allowable stress, yield strength and modulus of the Division 2 material record of a
// cover (5 to 7) or of the kettle reducer (126); zeros when the records hold none.
struct KnuckleMaterial {
    float S = 0.f, Sy = 0.f, Ey = 0.f;
};
KnuckleMaterial knuckleMaterial(const Engine& e, long component);

}  // namespace kalvo
