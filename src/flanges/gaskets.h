#pragma once
// Gasket joint sizes a flange needs before its bolt loads: the outer guide rings of the
// gaskets with the bolt circle and flange diameter they force, the inner ring of a gasket,
// the wrench clearance of a bolt size, the gasket stress under the full bolt load and the
// effective gasket seating width b of ASME VIII-1 Appendix 2 Table 2-5.2. Lengths are in the
// run's length unit; every constant stated in inches is multiplied by the length factor u
// (run control word 100), and so is every diameter limit it is compared with.

#include <cstdint>

namespace kalvo {

struct Engine;

// The two gaskets of a body flange joint (side 1 the tube side, side 2 the shell side) and
// the bolt circle their guide rings may force, in the order OUTRNG takes them.
struct GuideRingArgs {
    float boltDiameter = 0.f;     // nominal bolt diameter
    float material1 = 0.f;        // side-1 gasket material number
    float gasketOD1 = 0.f;        // side-1 gasket outside diameter
    float ringWidth1 = 0.f;       // out: side-1 guide-ring width
    float ringOD1 = 0.f;          // out: side-1 guide-ring outside diameter
    float material2 = 0.f;        // side-2 gasket material number
    float gasketOD2 = 0.f;        // side-2 gasket outside diameter
    float ringWidth2 = 0.f;       // out: side-2 guide-ring width
    float ringOD2 = 0.f;          // out: side-2 guide-ring outside diameter
    float givenBoltCircle = 0.f;  // bolt circle given by the user; 0: none
    float boltCircle = 0.f;       // in/out: the bolt circle
    float edgeDistance = 0.f;     // radial distance from the bolt circle to the flange OD
    float flangeOD = 0.f;         // out: flange outside diameter
    float boltCircleStep = 0.f;   // rounding step of the bolt circle
};

// OUTRNG: the guide ring of each side whose gasket is a guide-ring material (1383, 1384,
// 1388 to 1391); a side without one keeps its outputs. Width by the gasket outside diameter
// (3/8 in; above 10 in 7/16, above 24 in 1/2, above 50 in 5/8, above 70 in 3/4), rounded up
// to the length step, or the "WGAS" width under ASME rules; the ring forces the bolt circle
// ring OD + bolt + clearance (+ 1/4 in and the clearance again with the side's extra
// clearance flag) when no bolt circle is given and it exceeds the current one. The flange
// outside diameter is recomputed from the bolt circle on every call.
void OUTRNG(Engine& e, GuideRingArgs& a);

// The inner ring of one gasket, in the order INRRNG takes its values.
struct InnerRingArgs {
    float ringID = 0.f;     // the ring inside diameter (gasket inside diameter before it)
    float width = 0.f;      // out: ring width
    float gasketID = 0.f;   // out: new gasket inside diameter
    std::int64_t flag = 0;  // 1: the width and diameter also go to the second pair
    float width2 = 0.f;     // out when flag is 1: second ring width
    float gasketID2 = 0.f;  // out when flag is 1: second new gasket inside diameter
    float workingID = 0.f;  // out: new gasket inside diameter (the caller's working value)
};

// INRRNG: inner ring width by the ring inside diameter (1/4 in; above 10 and 24 in 3/8,
// above 50 and 70 in 1/2), rounded up to the length step, or the "WGIN" width under ASME
// rules; the gasket inside diameter grows by two widths.
void INRRNG(Engine& e, InnerRingArgs& a);

// BLTRAD: the radial room between a diameter and the bolt circle that a wrench on a bolt
// of this nominal diameter needs (1.5 in; from 1-1/8 in bolts 2 in, 1-1/2 in 2-1/2 in,
// 1-7/8 in 3-1/16 in, 2-1/2 in 3-1/2 in, 3 in 4-3/4 in).
float BLTRAD(const Engine& e, float boltDiameter);

struct GasketStress {
    float ringAllowance = 0.f;  // taken off the gasket outside diameter of a ring gasket
    float stress = 0.f;         // gasket stress under the full bolt load; never below 0
};

// GSKSTS: the gasket stress Ab S / (pi/4 ((OD - allowance)^2 - ID^2)), the allowance being
// the standard clearance (run control word 2) when either side's gasket is one of the
// ring-gasket materials. A net gasket area of 0 or less gives a stress of 0. The fifth value
// of the caller is not used.
GasketStress GSKSTS(Engine& e, float gasketID, float gasketOD, float boltArea, float boltStress,
                    float unused, float pi, float material1, float material2);

struct EffectiveGasketWidth {
    float b0 = 0.f;  // basic gasket seating width
    float b = 0.f;   // effective gasket seating width
};

// EGWI: the basic and effective gasket seating widths from the gasket width N, the facing
// sketch (1 to 9: Table 2-5.2 sketches 1a, 1b, 1c, 1d, 2, 3, 4, 5, 6) and column (1 or 2),
// the nubbin width w and the gasket thickness T; gasketType 3 is a ring joint. The sketch,
// the column and w come back as corrected; an invalid facing posts warning 621 (unless the
// sketch is 1) and 328 and is taken as sketch 1, column 2. b = b0 up to 6.3 mm, above it
// 2.5 sqrt(b0 in mm), both in the run's length unit.
EffectiveGasketWidth EGWI(Engine& e, float N, std::int64_t& sketch, std::int64_t& column, float& w,
                          float T, float gasketType);

}  // namespace kalvo
