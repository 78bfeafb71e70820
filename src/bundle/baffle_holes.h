#pragma once
// Tube and tie-rod holes of the baffles and tubesheets and the maximum unsupported tube
// span (BAFHOL, declared with the other steps in bundle/steps.h), and the cross-over flow
// area of a floating-head cover.

namespace kalvo {

struct Engine;

// The maximum unsupported straight span (inches) of a tube of outside diameter `d`
// (inches): the entry of the last table diameter within 0.01 in of `d`, else of the larger
// diameter of the pair that brackets it; outside the table the line through the two
// nearest entries. Group 2 holds the material classes 5, 6, 8 and 10.
float maxSpanTable(float d, bool group2);

// The maximum unsupported span of the job's tubes in the job's length unit: the table entry
// of the tube outside diameter (of the root diameter of a low-fin tube, times its fk) and of
// the span group of the tube material's class, times fT = (E at the tube temperature / E at
// the class's temperature limit)^(1/4) above that limit. 0 without a tube material.
float MaxUnsupportedSpan(Engine& e);

// The span correction fk = (I2 / I1)^(1/4) of a low-fin tube of outside diameter `d` and
// wall `t` (inches) with `finsPerInch` (snapped to the whole number: 28 and 30 fins have
// their own fin heights), and its root diameter. Where the fins leave no wall (I1 not above
// 0 or I2 below 0) `defined` is false and fk is 1.
float finSpanFactor(float d, float t, float finsPerInch, float& rootDiameter, bool& defined);

// V_FLAREA: the cross-over flow area inside the floating-head cover (slot 6, type 2, 3 or
// 5) against the flow area of one tube pass (times 1.3 for TEMA class R). `dishRadius` is
// the cover's dish radius: read for type 5, written for types 2 and 3. Writes cells 3426
// and 3626; a shallow cover posts message 18 (and Note 857 for types 3 and 5) for the
// rear cover, the current component restored afterwards. Where the cover geometry leaves
// no real area (no passes, a type-5 radius below Di / 2, a type-3 radius of 0, a depth not
// above 0 or above 2R) the cross-over area is 0, a status-log line says so and no message
// is posted.
void V_FLAREA(Engine& e, float tubeOd, float tubeWall, float tubeCount, float coverThickness,
              float coverOd, float& dishRadius);

}  // namespace kalvo
