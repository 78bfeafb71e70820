#pragma once
// Post-weld heat treatment that the code requires (ASME VIII-1 Table UCS-56), by the
// P-number, group number and thickness of a component's material. PWHTCK itself is a step
// of the calculation section (closing/steps.h).

namespace kalvo {

// A P-number code of the material data decoded: the P-No. and its sub-number (1, 2, 3 ...
// for the letters A, B, C ... of a lettered P-No. such as 5A or 10C; 0 for none). Codes
// below 9999 are 100 x P-No. + sub-number (501: 5A); codes from 9999 on are that times 100.
struct PNumberCode {
    long number = 0;
    long sub = 0;
};
PNumberCode decodePNumber(float code);

// Whether the code requires PWHT of a component of `material` with P-number `p`, group
// number `group` and thickness `inches`.
bool pwhtRequired(PNumberCode p, long group, long material, float inches);

}  // namespace kalvo
