#pragma once
// Design of one bolted flange joint (V_SPCFL): a flange (side 1), optionally its mating
// flange (side 2), one or two gaskets and their bolting, after ASME VIII-1 Appendix 2.
// This group holds the set-up of the joint (attached cylinders, bores, hub thickness g0,
// corrosion, allowables, fillet welds) and the gasket rules (widths, diameters, effective
// seating width b, reaction diameter G, pass-partition ribs, the bolt loads Wm1, Wm2, H, Hp
// and the crushing check). Lengths are in the run's length unit; every constant stated in
// inches is multiplied by the length factor u (run control word 100), every stress in psi
// by the stress factor (run control word 99).

#include <cstdint>

namespace kalvo {

struct Engine;

// Geometry class of a flange type: 1 ring flange without hub (11-17, 21-24), 2 lap-joint
// flange (30-32), 3 integral flange with tapered hub (18-20, 25-27, 41), 4 flange without
// hub welded to a pipe (42), 7 (51, 52), 8 (53), 9 loose ring (54); 0 any other.
int flangeClass(float type);

// Default gasket width N: by the larger attached cylinder OD (0.375 in up to 24 in, 0.5 in
// above), or with input GasketWidthByBore = 1 by the larger bore (US: 0.375 in up to 24 in,
// 1.0 in above, 1.25 in above 36 in, 1.5 in from 60 in; SI and metric: 10 mm up to 600 mm,
// 25 mm above, 32 mm above 900 mm, 38 mm from 1500 mm); rounded up to the length step.
float defaultGasketWidth(const Engine& e, float largerCylinderOD, float largerBore);

// The gasket inside diameter of SI and metric runs to 0.1 mm: up to the next tenth when
// the fractional part is at least 0.05, else down to a tenth (101.03 -> 101.0,
// 101.32 -> 101.4).
float roundGasketTenth(float value);

// What the required inside diameter of a gasket depends on, for one side.
struct GasketSideGeometry {
    float type = 0.f;        // flange type code
    int flangeClass = 0;     // its geometry class
    bool lap = false;        // side 1: the flange carries a lap ring
    float cylinderOD = 0.f;  // attached cylinder outside diameter
    float lapID = 0.f;       // side 1: given lap inside diameter (0: cylinder OD + clearance)
    float slipLeg = 0.f;     // slip-on weld leg
    float bore = 0.f;        // bore B
};

// Required inside diameter of gasket 1 (side 1) and of gasket 2 (side 2), before the inner
// ring, the allowance and the rounding: a later rule replacing an earlier one. 0 when no
// rule applies.
float requiredGasketID1(const Engine& e, const GasketSideGeometry& s);
float requiredGasketID2(const Engine& e, const GasketSideGeometry& s);

// The basis with the bore allowance (work word BoreAllowance), the tenth rounding of SI and
// metric runs and the rounding up to the standard clearance step (run control word 2).
float finishGasketID(const Engine& e, float basis);

// Pass-partition rib factor of gasket 1 for `passes` tube passes, the rib layout code (-1,
// -2, -3; any other: none) of the joint of `component`; `frontRule` takes the front value
// for every component (rear head input 7). Ribs switched off (run control NoPassRibs = 1 or
// input NoGasketRibs = 2) give 0.
struct RibFactorArgs {
    float passes = 0.f;
    float layoutCode = 0.f;
    long component = 0;
    bool frontRule = false;
    bool ribsOff = false;
};
float ribFactor(const RibFactorArgs& a);

// A given effective seating width b against the b0 the facing gives: b0 becomes (2b)^2 / u
// (the width whose b = 0.5 sqrt(b0) in inches, in the run's unit) when the computed b0 is
// above 1/4 in, else b. `differs` asks for the note that the widths differ (by > 0.001).
struct GivenWidth {
    float b0 = 0.f;
    bool differs = false;
};
GivenWidth givenEffectiveWidth(const Engine& e, float computedB0, float givenB);

// Reaction diameter G of a gasket.
struct ReactionArgs {
    float gasketOD = 0.f;
    float N = 0.f;           // gasket width
    float b0 = 0.f;
    float b = 0.f;
    bool outsideCylinder = false;  // flange type 19: the gasket sits on the cylinder's outside
    float cylinderOD = 0.f;
    float bore = 0.f;
    bool groovedFacing = false;    // own facing sketch 3 to 6
    float givenG = 0.f;            // G given by the caller (facing sketches 3 to 6)
    bool fullFace = false;         // material 1326, or m = y = 0, outside the full-face rule
    bool fixed = false;            // gasket fixed by the caller: G = given OD - given width
};
// G = OD - 2b; OD - N when b0 <= 1/4 in; type 19 from the cylinder OD; a given G of a
// grooved facing; a full-face gasket G = OD; a fixed gasket OD - N.
float reactionDiameter(const Engine& e, const ReactionArgs& a);

// The bolt loads a gasket asks for.
struct GasketLoadArgs {
    float b = 0.f, G = 0.f, m = 0.f, y = 0.f;
    float P = 0.f;                 // side pressure plus the equivalent pressure of the loads
    float ribLength = 0.f, ribWidth = 0.f;  // rib length and effective width
    float ribM = 0.f, ribY = 0.f;  // m and y of the ribs
    float loadDiameter = 0.f;      // above 0: replaces G in the pressure force
    float leverFactor = 0.f;       // f = hG/hR of a gasket covering the flange face
};
struct GasketLoads {
    float wm2 = 0.f;     // seating load, f share included
    float h = 0.f;       // hydrostatic end force 0.7854 G^2 P
    float hp = 0.f;      // joint contact load, f share included
    float wm1 = 0.f;     // operating load H + Hp
    float wm2Share = 0.f;  // f x Wm2
    float hpShare = 0.f;   // f x Hp
};
GasketLoads gasketLoads(const GasketLoadArgs& a);

// Crushing check with the bolt load AbSa (area times allowable at ambient): the least width
// Nmin = AbSa / (2 pi y G) and the gasket stress at bolt-up AbSa / (pi G N + ribs). A
// quantity whose divisor is not positive (y, G, the area) is 0.
struct Crushing {
    float nmin = 0.f;
    float boltUpStress = 0.f;
};
Crushing crushingCheck(float boltLoad, float y, float G, float N, float ribLength,
                       float ribWidth);

// V_SPCFL: designs (or rates) the joint described by the work record e.flanges.compWork,
// writing words 1 to 500 of the component store's write buffer, the joint's master cells
// and e.flanges.slotMaterial.
void V_SPCFL(Engine& e);

}  // namespace kalvo
