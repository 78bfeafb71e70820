#pragma once
// ASME Section VIII Division 1 Part UHX tubesheets: the Kelvin functions of the plate on an
// elastic foundation, the effective elastic constants of the perforated plate, and the
// helpers every analysis calls with its current thickness (tube expansion depth, untubed
// pass lanes, flanged extension, tubesheet metal temperatures).

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;
struct TshPairs;

// n! for n = 0 to 30, from a table (n outside 0..30 is clamped into it).
double FACTRL(long n);

// Kelvin functions ber(x), bei(x) and their derivatives ber'(x), bei'(x) by their power
// series in y = x/2 with a fixed number of terms (ber: k = 0..10, the others k = 1..10):
//   ber  = sum (-1)^k y^(4k) / ((2k)!)^2
//   bei  = sum (-1)^(k-1) y^(4k-2) / ((2k-1)!)^2
//   ber' = sum (-1)^k 2k y^(4k-1) / ((2k)!)^2
//   bei' = sum (-1)^(k-1) (2k-1) y^(4k-3) / ((2k-1)!)^2
// Each term in single precision, summed in double, the sum rounded to single. Where the
// highest terms leave the single-precision range (x above about 18 to 20.7) they are
// formed in double, and a sum beyond the single-precision range comes back as the largest
// finite value with the sum's sign; a NaN argument gives 0.
float BER(float x);
float BEI(float x);
float BERP(float x);
float BEIP(float x);

// Effective elastic constants of a perforated tubesheet (UHX-11.5.2): E*/E and nu* from
// the curves of the ligament efficiency mu* at the ratios h/p of 0.1, 0.25, 0.5 and 2.0
// (E*/E) and 0.1, 0.15, 0.25, 0.5, 1.0 and 2.0 (nu*), interpolated linearly in h/p
// between the two curves around the ratio, the first and last curves alone outside them.
struct EffectiveConstants {
    float eRatio = 0.f;  // E*/E
    float nu = 0.f;      // nu*
    float hOverP = 0.f;  // the ratio the curves were read at
};
// h the tubesheet thickness and p the tube pitch (one length unit); pattern the tube
// pattern code (2 or less triangular, 3 and above square). A flag of 0 reads the h/p = 2.0
// curves and returns h/p = 2.0; the flag comes back as 1. Every call writes h/p to the
// results file under "Ratiohp" (nothing for an exact 0). A pitch of 0 or less has no ratio:
// the h/p = 2.0 curves, h/p = 2.0, no "Ratiohp" line and a status log line.
EffectiveConstants EFFELC(Engine& e, float muStar, float h, float p, float pattern,
                          std::int64_t& flag);

// Tube expansion depth ratio rho = L / h and the expanded length L of the tubes in the
// tubesheet of the current component (RunControl word 10: 11 front, 12 rear; 0 taken as
// 11), at tubesheet thickness h. A given ratio in (0, 1] gives L = ratio h. Otherwise L is
// h less the unexpanded lengths (input 160 in full, input 161 at the shell-side face, 0
// there meaning the standard clearance; in the corroded condition the face loses only what
// the shell-side corrosion allowance leaves of it), or the given expanded length (input 162)
// when it is positive and shorter. A rho outside (0, 1] becomes 1 (L keeps its value); h of
// 0 or less gives rho 1 and L 0; joints without expansion (types 4 and 5) give 0 and 0.
struct ExpansionDepth {
    float rho = 0.f;
    float length = 0.f;
};
ExpansionDepth TEXRHO(Engine& e, float givenRatio, float h);

// Untubed pass-lane area AL of the tube layout, its limit 4 D0 p and the limited area
// min(4 D0 p, AL); input 1655, when positive, gives AL. A pass rib at or beyond the outer
// tube limit radius has no chord and adds nothing (status log line).
struct UntubedLanes {
    float limit = 0.f;
    float area = 0.f;
    float limitedArea = 0.f;
};
UntubedLanes UNTBAR(Engine& e);

// Thickness of the tubesheet extension of tubesheet k (1 front, 2 rear) bolted as a flange,
// t = sqrt(1.9 W hG / (S G)): the operating case (bolt load W1, allowable S1 at the design
// temperature) into pair 8, the gasket-seating case (W2, S2 at the ambient temperature) into
// pair 9, each only when its allowable and G are positive; pair 10 = the larger of pairs 8
// and 9. Any k other than 1 or 2 changes nothing.
void TSFLEX(TshPairs& pairs, long k);

// Tubesheet metal temperatures of one load case by a fin model of the tube holes, with the
// report words of UhxRptCom. h the tubesheet thickness (in or mm); the overrides replace the
// fluid temperatures of the tube and shell side when non-zero; loadCase is clamped to 1..13
// in place. out1 becomes the fin-model temperature T7 (0 when the model cannot run: a film
// coefficient, the hole surface or the ligament area not positive) and out2 the mean of the
// fluid temperatures. In a test-pressure run (input 1105 = 2) nothing is changed.
void TBFOUN(Engine& e, float h, float& out1, float& out2, float tubeSideTemp,
            float shellSideTemp, float& loadCase);

// Mean of the two end temperatures of one flow (inputs id1 and id2). An end counts when the
// job gives it (a given 0 counts); with one end given the mean is that end, never the
// average with a missing end taken as 0; with neither given it is 0 (the caller's fallback).
float flowMeanTemp(const Engine& e, long id1, long id2);

// Shell and channel temperatures at a tubesheet: T's is the shell-side fluid mean, input 80
// when non-zero, for the rear tubesheet input 81 when non-zero, `shellFallback` when still 0;
// T'c likewise from the tube-side fluid mean with inputs 82 and 83 and `tubeFallback`; the
// channel's operating temperature is the mean of inputs 82 and 83 (the one given when only
// one is), the tube-side fluid mean when
// that is 0, `tubeFallback` when still 0.
struct TshSideTemps {
    float shell = 0.f;             // T's
    float channel = 0.f;           // T'c
    float channelOperating = 0.f;  // Tc,m
};
TshSideTemps tubesheetSideTemps(const Engine& e, bool rear, float shellFluidMean,
                                float tubeFluidMean, float shellFallback, float tubeFallback);

// The pressure difference at which the shear stress of a perforated tubesheet reaches its
// allowable, as the shear check of the analyses forms tau = (1/(4 mu)) (D/h) |P|: over Do
// while |P| is at most 3.2 S mu h / Do, over DL above it (or always over DL when the job
// asks for DL). Each diameter's pressure is 4 mu h tau_allow / D. With tau_allow = 0.8 S the
// check cannot fail over Do, and the pressure is the larger of the Do limit and the DL
// pressure; with a smaller allowable (0.533 Sy) the check fails first over Do. A DL of 0 or
// less is taken as Do. Returns 0 when mu, h or the allowable is not positive (no rating).
struct UhxShearSection {
    float allowable = 0.f;  // tau_allow: 0.8 S or min(0.8 S, 0.533 Sy)
    float S = 0.f;          // S of the check's limit 3.2 S mu h / Do
    float mu = 0.f;         // the basic ligament efficiency (p - dt) / p
    float h = 0.f;          // the thickness of the shear check
    float Do = 0.f;         // the outer tube limit diameter
    float DL = 0.f;         // the perimeter diameter 4 Ap / Cp
    bool overDL = false;    // the job asks for DL at every pressure
};
float uhxShearPressure(const UhxShearSection& s);

// Coefficient of the chart of the perforated-plate solution at bundle parameter x and
// argument q. A negative (or NaN) x or q is set to 0 in the caller's variable first, an
// infinite one to the largest finite value. x above 13: the straight lines -a x - b with a
// and b interpolated in q between the rows of the (q, a, b) table around q; x of 13 or
// less: the ten curves labelled by q (1000000 for an unbounded q), linear in x on the two
// curves around q and linear in q between their labels, a value above 1 taken as 1.
float QCOEFT(float& x, float& q);

// Fills the Kelvin coefficient tables e.uhx.kelvin (tubesheets/uhx/state.h), two passes
// with nu* = 0.4 over X = 1 to 20: Z_a, Z_v, Z_m, Z_d, Z_w at X; per moment ratio Q the
// chart argument q = -(Q/X)/(Q Z_m + Z_v) (0 where the denominator is 0), QCOEFT(X, q)
// and F_q = (Z_d + Q Z_v) X^4/2; per station r_i = r_(i-1) + X/50 the profiles Z_w(r),
// Q_m(r), Q_v(r), G(r) and their extremes. An X whose coefficients are not finite or whose
// Z_a or Z_m is 0 keeps 0 in all its quantities (status log line). Returns the last value
// written to the per-X summaries (the radius of the maximum of G(r) at X = 20).
float KELTAB(Engine& e);

// Attachment dimensions of a tubesheet integral with shell and channel, from the shell and
// channel thicknesses (element 1 corroded, element 2 new) and the corner-joint configuration
// (input 1107, 1 to 8; 0 with front head D and rear head U becomes 3 and is written back).
// Per state, with t the larger thickness and L 1/4 in (6 mm outside US customary units):
// the depth min(tc, ts, L) + tc + ts (0 for configurations 1, 5, 6, 7, 8), the weld
// dimensions a and b and, for configurations 2 and 8, the weld size (input 1526, else
// t/2 or t); the configuration into master cell (17, 114). The cells keep the new state's
// values. A configuration of 0 or outside 1-8 writes only the depth and the configuration.
void TSGROV(Engine& e, const std::array<float, 2>& shell, const std::array<float, 2>& channel);

}  // namespace kalvo
