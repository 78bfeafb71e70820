#pragma once
// Shape coefficients and the fatigue temperature limit of bellows expansion joints
// (ASME VIII-1 Appendix 26).

namespace kalvo {

struct Engine;

// BELCOF: the coefficients Cp, Cf and Cd of a U-shaped bellows (unreinforced or reinforced)
// from C1 = 2 rm / w and C2 = 1.82 rm / sqrt(Dm tp). Each coefficient is a fifth-degree
// polynomial in C1 at the thirteen C2 knots 0.2, 0.4, ..., 1.6, 2.0, 2.5, ..., 4.0, linear
// between the two knots of C2's band and extrapolated along the first band below 0.2 and
// the last band above 4.0. Cp comes from its first table for C1 up to 0.3, from its second
// above. A C1 or C2 that is not a finite number gives Cp = Cf = Cd = 0 and a status-log
// line: the bellows design then takes the geometry as failed.
void BELCOF(Engine& e, float c1, float& cp, float& cf, float& cd, float c2);

// BELTOR: the coefficients B1, B2 and B3 of a toroidal bellows at X = 6.61 r^2 / (Dm tp),
// tabulated at X = 0, 1, ..., 20: with k the whole part of X, the values at 0 for k up to 0
// (so for every X below 1), those at 20 from k = 20 on, linear from k to k + 1 between.
void BELTOR(float x, float& b1, float& b2, float& b3);

// BELTLM: the temperature up to which the fatigue rule of the bellows holds for
// `material`: 800 °F / 425 °C for the materials it knows, 0 / 0 for all others; both
// outputs are set on every call. The material text of the databank gives the
// material standard (its first six characters) and the UNS number (the six characters from
// its first "N"). A listed standard needs one of its UNS numbers; a standard
// that is not listed counts when the text holds "SA" anywhere.
void BELTLM(Engine& e, float material, float& limitF, float& limitC);

}  // namespace kalvo
