#pragma once
// Wall formulas of pressure parts: the required wall of a cylinder under internal pressure
// (hoop and longitudinal stress), the TEMA minimum shell wall, the UG-45 minimum nozzle
// neck wall, and the maximum allowable internal pressure of each shape. Values are in the
// caller's consistent units unless a routine says otherwise.

#include <optional>

namespace kalvo {

struct Engine;

// The "no wall" thickness: 9999 in (in the run's length unit). A wall formula returns it
// when no wall can hold the pressure, so that the design visibly fails.
float noWallThickness(const Engine& e);

// Required wall of a cylinder under internal pressure P with allowable stress S and joint
// efficiency E, plus the allowances c and a: from the inside radius Ri (Ri > 0, wins over
// Ro) P Ri / (S E - k P), else from the outside radius Ro P Ro / (S E + k P); k is 0.6 from
// the inside and 0.4 from the outside under ASME VIII-1 (UG-27(c)(1), Appendix 1-1, design
// codes at or below ASME), 0.5 either way under the other codes. With neither radius
// positive, or no pressure, the allowances alone; with no wall that holds the pressure
// (S E <= k P from the inside, S E <= 0 from either), noWallThickness().
// Traced under "THKC".
float THKCY(Engine& e, float P, float Ro, float Ri, float S, float E, float c, float a);

// Required wall for the longitudinal stress (circumferential joints), UG-27(c)(2):
// P R / (2 S E + 0.4 P) + c + a; 0 when R is not positive; noWallThickness() when S E is
// not positive.
float THKLNG(const Engine& e, float P, float R, float S, float E, float c, float a);

// TEMA minimum shell wall in inches by class code (3 class R, 2 or less classes B and C;
// above 3 or not positive: no minimum of its own), product form, nominal diameter in whole
// inches and material type index (below 3 carbon and low-alloy steels).
float TMINSH(float classCode, bool pipe, long nominalDiameter, long typeIndex);

// UG-45 minimum nozzle neck wall (standard wall less 12.5 %) for an outside diameter D: in
// inches when the unit system is 1 or less, else in millimetres. `derived` says that D
// was computed from an inside diameter and a wall (the first row whose outside diameter is
// not below D); otherwise D is a given outside diameter (the row of the next smaller
// nominal size). Above NPS 12 (DN 300) the NPS 12 wall.
float UG45TB(float unitSystem, float D, bool derived);

// Maximum allowable internal pressure of a component of shape 1 to 7 (code::Shape): S the
// allowable stress, E the joint efficiency, t the (corroded) thickness, Do or Di the
// diameter (the inside form stands when both are positive), K the ellipse ratio D/2h
// (shape 2) or the half-apex angle in degrees (shape 6), R the crown radius (shape 3) or
// dish radius (shape 5), r the knuckle radius (shape 3). a5, a9 and a11 take no part in
// the formulas and are only traced. P is the result in the unit of S; a shape outside 1
// to 7 leaves it as it was. A shape that holds no pressure (no thickness, a non-positive
// denominator) gives 0. A cylinder under ASME VIII-1 (design codes at or below ASME) is
// S E t / (R + 0.6 t) or S E t / (Ro - 0.4 t), under the other codes 0.5 t either way.
// Traced under "MACO".
struct MawpArgs {
    float shape, S, E, t;
    float a5 = 0.f;
    float Do, Di, K;
    float a9 = 0.f;
    float R;
    float a11 = 0.f;
    float r;
    float& P;
};
void MAWPCO(Engine& e, const MawpArgs& a);

// A cone's wall turned round: the pressure P = 2 S E t cos(a) / (D -+ k t cos(a)) that a
// (corroded) wall t carries on the outside diameter Do (- k t cos(a)) or the inside diameter
// Di (+ k t cos(a); it wins when both are positive) at the half-apex angle a in degrees, with
// the diameter D of the formula. Under ASME VIII-1 (not `reduced`) k is 0.8 on Do (Appendix
// 1-4(e)) and 1.2 on Di (UG-32(g)) and D the cone's own diameter; under the other codes
// (`reduced`) k is 1 and D the diameter D_K of the wall away from the junction,
// D -+ ... less 2 l sin(a) with l = sqrt(Dm t / cos(a)), Dm = Do - t or Di + t. P is 0 where
// the denominator leaves no wall.
struct ConeRating {
    float P = 0.f, D = 0.f, l = 0.f;
};
ConeRating coneRating(float S, float E, float t, float Do, float Di, float alphaDegrees,
                      bool reduced);

// The limits of a formed end: the crown-radius form, the knuckle-buckling form and the
// curve chart (each absent where it does not apply); MAWPCO takes the least of those
// present.
struct FormedEndLimits {
    float crown = 0.f;
    std::optional<float> knuckle;
    std::optional<float> chart;
};
FormedEndLimits ellipsoidalLimits(Engine& e, float S, float E, float t, float Do, float Di,
                                  float K);
FormedEndLimits torisphericalLimits(Engine& e, float S, float E, float t, float Do, float Di,
                                    float R, float r);

}  // namespace kalvo
