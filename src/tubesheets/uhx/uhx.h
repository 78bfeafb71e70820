#pragma once
// ASME Section VIII Division 1 Part UHX tubesheets: the Kelvin functions of the plate on an
// elastic foundation and the effective elastic constants of the perforated plate.

#include <cstdint>

namespace kalvo {

struct Engine;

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

}  // namespace kalvo
