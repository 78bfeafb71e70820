#pragma once
// Shape coefficients and the fatigue temperature limit of bellows expansion joints
// (ASME VIII-1 Appendix 26).

namespace kalvo {

struct Engine;
struct BellowsArgs;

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

// V_BELLEJ: designs (or, with a given ply thickness, rates) a bellows expansion joint by
// ASME VIII-1 Appendix 26: unreinforced (form 3), reinforced (4) or toroidal (6). The ply
// thickness rises in steps of 0.005 in (0.1 mm) up to 0.2 in (5 mm) until every stress and
// stability check holds, the convolutions rise while N q <= 3 Db until the fatigue life
// reaches the required cycles, and a form that cannot work gives way to the next one unless
// the form was given. The design goes to component-store key 118, the master array of the
// joint and the pressure results store. Returns false when the final design fails a check
// or the fatigue life; a design that cannot be evaluated (an allowable, modulus or pressure
// of 0, a division by a zero length or coefficient, a loop past its bound) fails with a
// status-log line.
bool V_BELLEJ(Engine& e, BellowsArgs& a);

// BELNOZ: sets up and runs the bellows design for the bellows on the nozzle of a one-pass
// floating-head unit, from the neck's outside diameter and thickness; the argument block
// is kept in the engine for the next call of the run, and the spring rates of the design
// go to the joint's master cells.
void BELNOZ(Engine& e, float neckOD, float neckThickness);

}  // namespace kalvo
