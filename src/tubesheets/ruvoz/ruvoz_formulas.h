#pragma once
// Plate formulas of the RUVOZ-rule tubesheet methods: the annular plate under a line load, a
// pressure and an edge force, and the U-tube tubesheet by its configuration (plate integral
// with two cylinders, plate with a ring, plate alone). Both are functions of their arguments;
// the engine is taken only for the status log line of an argument set they cannot evaluate.

#include <cstdint>

namespace kalvo {

struct Engine;

// Annular plate of outer radius a: moments and required thicknesses at radius b.
struct AnnularPlateArgs {
    float a = 0.f;   // outer radius
    float b = 0.f;   // radius at which the moments act and the thickness is required
    float r2 = 0.f;  // radius of the second load circle
    float r1 = 0.f;  // radius of the first load circle
    float nu = 0.f;  // Poisson ratio
    float w = 0.f;   // line load
    float p = 0.f;   // pressure
    float s1 = 0.f;  // allowable stress for the first moment
    float s2 = 0.f;  // allowable stress for the second moment
    float f = 0.f;   // edge force
};
struct AnnularPlateResult {
    float required = 0.f;  // max(t1, t2)
    float t1 = 0.f;
    float m1 = 0.f;  // |M1|
    float t2 = 0.f;
    float m2 = 0.f;  // |M2|
};

// ANNPLT (pi = 3.14159):
//   K_i = 2a^2 / ((1 + nu) a^2 + (1 - nu) rho_i^2), rho_1 = b, rho_2 = r2
//   L_i = (1 - nu)/2 (a^2 - r_i^2)/a^2 + (1 + nu) ln(a / r_i)
//   M1 = W (b/4)(K1 L1 - K2 L2),  t1 = sqrt(6 |M1| / (pi b S1))
//   Q = (pi/16) b (r1^2 - b^2 + r1^2 (1 + nu) ln(a/r1) + (1 - nu)/4 (2a^2 b^2 - b^4 - r1^4)/a^2)
//   M2 = K1 (Q p + F (b/4) L1) - K2 ((pi/4) r1^2 p + F)(b/4) L2,  t2 = sqrt(6 |M2| / (pi b S2))
// A radius or an allowable stress of 0 or less, or a set whose terms are not finite, gives
// zero moments and thicknesses with a status log line.
AnnularPlateResult ANNPLT(Engine& e, const AnnularPlateArgs& in);

// The arguments of the U-tube tubesheet formulas, in and out, in the order of the formula
// set. A configuration reads and writes only the members its formulas name; the others keep
// what the caller put there.
struct UTubePlateArgs {
    float config = 0.f;                  // configuration code 1 to 7
    float nu1 = 0.f, nu2 = 0.f;          // Poisson ratios of cylinders 1 and 2
    float e1 = 0.f, e2 = 0.f;            // moduli of cylinders 1 and 2
    float ep = 0.f;                      // effective modulus of the perforated plate
    float t1 = 0.f, t2 = 0.f;            // thicknesses of cylinders 1 and 2
    float d1c = 0.f, d2c = 0.f;          // diameters of cylinders 1 and 2
    float h = 0.f;                       // assumed plate thickness
    float dp = 0.f;                      // plate diameter of the pressure moment
    float nup = 0.f;                     // effective Poisson ratio of the plate
    float k = 0.f;                       // out: stiffness ratio (configuration 1)
    float p1 = 0.f, p2 = 0.f;            // the two pressures
    float l = 0.f;                       // reference diameter of the shear and ring terms
    float mu = 0.f;                      // ligament efficiency for bending
    float kExp = 0.f;                    // exponent factor of the pressure moment
    float c0 = 0.f;                      // allowance added to the bending thickness
    float mus = 0.f;                     // ligament efficiency for shear
    float s = 0.f;                       // allowable stress
    float mw = 0.f;                      // out: edge moment from the cylinders (configuration 1)
    float ma = 0.f;                      // out: first plate moment
    float mb = 0.f;                      // out: second plate moment
    float tb = 0.f;                      // out: required bending thickness
    float ts = 0.f;                      // out: required shear thickness
    float d1 = 0.f, d2 = 0.f;            // ring dimensions (configurations 2 to 5)
    float d3 = 0.f;                      // ring diameter
    float w = 0.f;                       // ring load
    float q1 = 0.f, q2 = 0.f;            // the two pressures of the ring formulas
    float i = 0.f;                       // out: ring interaction factor
    float j = 0.f;                       // ring width
    float k1 = 0.f, k2 = 0.f, k3 = 0.f;  // modulus terms of the ring factor
    float n = 0.f;                       // out: diameter ratio of the ring factor
    float o = 0.f;                       // out: ring shape function
    float mmax = 0.f;                    // out: the larger moment magnitude
};

// TSCUTF (pi = 3.1415926). Configurations 1 to 5 find MA and MB, then
//   Mmax = max(|MA|, |MB|), tb = sqrt(6 Mmax / (mu 2S)) + c0,
//   ts = L / (4 mus 0.8 S) |P2 - P1|.
// Configuration 1, plate integral with two cylinders:
//   g_i = 1 / (12 (1 - nu_i^2))^0.75, s_i = E_i t_i^2.5 / sqrt(D_i + t_i),
//   Wp = Ep / (1 - nup) h^3 / Dp, K = 12 (g1 s1 + g2 s2) / Wp,
//   x_i = (2 - nu_i) / sqrt(3 (1 - nu_i^2)), Mw = 0.125 (x1 P2 D1 t1 - x2 P1 D2 t2),
//   MA = -(K (Dp^2/32)(P2 - P1) + Mw) / (K + 1),
//   MB = (Dp/L)^(2k ln mu) (MA + (Dp^2/64)(nup + 3)(P2 - P1)).
// Configurations 2 to 5, plate with a ring:
//   rho = j/h, O = 2.335 rho sqrt(2j/d1) + 2.825 rho^3 sqrt(d1/(2j)) + 3.631 rho^2,
//   N = max((d1 + 2j)/L, d2/L), I = (1 - nup)/K1 (K2/K3 O + ln N),
//   Y = W d3 / (2 pi L) (1 - d2/d3),
//   T2 = 2 (d2/L - 1)(d2^2/L^2 + 1) Q1, T3 = 2 (d1/L - 1)(d1^2/L^2 + 1) Q2, T4 = I (Q1 - Q2),
//   MA = (Y + (L^2/32)(T2 - T3 - T4)) / (I + 1), MB = MA + (L^2/64)(nup + 3)(Q1 - Q2).
// Configurations 6 and 7, plate alone: MA, MB and Mmax are not written;
//   tb = sqrt(3 (nup + 3)/32) (Dp/L)^(k ln mu) Dp sqrt(|P2 - P1| / (mu 2S)) + c0.
// Any other code writes nothing. A diameter, thickness, ring width, modulus term of a
// divisor, allowable stress or ligament efficiency of 0 or less among those the
// configuration reads, or a set whose results are not finite, writes 0 to every output of
// the configuration, with a status log line.
void TSCUTF(Engine& e, UTubePlateArgs& a);

}  // namespace kalvo
