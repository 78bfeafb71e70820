// Plate formulas of the RUVOZ-rule tubesheet methods: the annular plate and the U-tube
// tubesheet by configuration.

#include "tubesheets/ruvoz/ruvoz_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "tubesheets/ruvoz/comparison.h"

namespace kalvo {
namespace {

// Evaluates closed-form plate moments and turns each into the thickness that carries it at an
// allowable stress. ANNPLT works on values and returns a result; TSCUTF picks a formula set by
// configuration code and works in place on the caller's argument struct, so later steps read
// members that earlier ones wrote. Both entry points test their divisors first and their results
// afterwards, and a set that fails either test ends as zeros plus a status line.
constexpr std::int64_t kStatusLevel = 1;
// Each formula set keeps its own value of pi.
constexpr float kPiAnnular = 3.14159f;
constexpr float kPiUTube = 3.1415926f;

// A NaN fails the comparison and is rejected along with 0 and negatives; an infinity passes and is
// left to the finite test on the results.
bool allPositive(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return v > 0.f; });
}
bool allFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// 2a^2 / ((1 + nu) a^2 + (1 - nu) rho^2) and (1 - nu)/2 (a^2 - r^2)/a^2 + (1 + nu) ln(a/r).
float plateK(float a, float rho, float nu) {
    return 2.f * a * a / ((1.f + nu) * a * a + (1.f - nu) * rho * rho);
}
// Falls to 0 at r = a, where both terms vanish, and turns negative for r beyond a.
float plateL(float a, float r, float nu) {
    return (1.f - nu) / 2.f * (a * a - r * r) / (a * a) + (1.f + nu) * std::log(a / r);
}

// The common end of configurations 1 to 5: the larger moment, the bending thickness.
void bendingFromMoments(UTubePlateArgs& a) {
    a.mmax = std::max(std::fabs(a.ma), std::fabs(a.mb));
    a.tb = std::sqrt(6.f * a.mmax / (a.mu * 2.f * a.s)) + a.c0;
}
// Uses the shear efficiency mus, not mu, and adds no allowance. With l = 1000, mus = 0.25, s = 100
// and a pressure difference of 1, the result is 1000 / 80 = 12.5.
float shearThickness(const UTubePlateArgs& a) {
    return a.l / (4.f * a.mus * 0.8f * a.s) * std::fabs(a.p2 - a.p1);
}

void plateWithCylinders(UTubePlateArgs& a) {
    auto g = [](float nu) { return 1.f / std::pow(12.f * (1.f - nu * nu), 0.75f); };
    auto s = [](float e, float t, float d) { return e * std::pow(t, 2.5f) / std::sqrt(d + t); };
    auto x = [](float nu) { return (2.f - nu) / std::sqrt(3.f * (1.f - nu * nu)); };
    // An ep of 0 is not among the tested arguments; it makes wp 0 and k infinite or NaN, which the
    // finite test in TSCUTF then catches.
    const float wp = a.ep / (1.f - a.nup) * a.h * a.h * a.h / a.dp;
    a.k = 12.f * (g(a.nu1) * s(a.e1, a.t1, a.d1c) + g(a.nu2) * s(a.e2, a.t2, a.d2c)) / wp;
    a.mw = 0.125f * (x(a.nu1) * a.p2 * a.d1c * a.t1 - x(a.nu2) * a.p1 * a.d2c * a.t2);
    const float dp = a.p2 - a.p1;
    // The stiffness ratio k moves the plate between two limits. With mw = 0, k = 0 gives ma = 0,
    // and a very large k brings ma near -dp^2/32 times the pressure difference.
    a.ma = -(1.f / (a.k + 1.f)) * (a.k * (a.dp * a.dp / 32.f) * dp + a.mw);
    // Reads the ma just computed. The power factor is 1 when the plate diameter equals l.
    a.mb = std::pow(a.dp / a.l, 2.f * a.kExp * std::log(a.mu)) *
           (a.ma + (a.dp * a.dp / 64.f) * (a.nup + 3.f) * dp);
    bendingFromMoments(a);
    a.ts = shearThickness(a);
}

void plateWithRing(UTubePlateArgs& a) {
    const float rho = a.j / a.h;
    a.o = 2.335f * rho * std::sqrt(2.f * a.j / a.d1) +
          2.825f * rho * rho * rho * std::sqrt(a.d1 / (2.f * a.j)) + 3.631f * rho * rho;
    // The first entry is positive once d1, j and l have passed the test, so the logarithm below is
    // defined even for a d2 of 0.
    a.n = std::max((a.d1 + 2.f * a.j) / a.l, a.d2 / a.l);
    a.i = (1.f - a.nup) / a.k1 * (a.k2 / a.k3 * a.o + std::log(a.n));
    // Reduces to w (d3 - d2) / (2 pi l), the ring load times the distance between its two
    // diameters.
    const float y = a.w * a.d3 / (2.f * kPiUTube * a.l) * (1.f - a.d2 / a.d3);
    const float r2 = a.d2 / a.l, r1 = a.d1 / a.l;
    const float t2 = 2.f * (r2 - 1.f) * (r2 * r2 + 1.f) * a.q1;
    const float t3 = 2.f * (r1 - 1.f) * (r1 * r1 + 1.f) * a.q2;
    const float t4 = a.i * (a.q1 - a.q2);
    a.ma = (y + (a.l * a.l / 32.f) * (t2 - t3 - t4)) / (a.i + 1.f);
    a.mb = a.ma + (a.l * a.l / 64.f) * (a.nup + 3.f) * (a.q1 - a.q2);
    bendingFromMoments(a);
    a.ts = shearThickness(a);
}

// Same thickness as bendingFromMoments would give for a moment of (dp^2/64)(nup + 3)|p2 - p1|
// times the power factor squared; that is why the exponent here lacks the factor 2 of
// plateWithCylinders.
void plateAlone(UTubePlateArgs& a) {
    a.tb = std::sqrt(3.f * (a.nup + 3.f) / 32.f) * std::pow(a.dp / a.l, a.kExp * std::log(a.mu)) *
               a.dp * std::sqrt(std::fabs(a.p2 - a.p1) / (a.mu * 2.f * a.s)) +
           a.c0;
    a.ts = shearThickness(a);
}

void refuse(Engine& e, const char* routine, const std::string& why) {
    ruvozStatusLine(e, kStatusLevel,
                    std::string(routine) + ": " + why + "; moments and thicknesses set to 0");
}

}  // namespace

AnnularPlateResult ANNPLT(Engine& e, const AnnularPlateArgs& in) {
    if (!allPositive({in.a, in.b, in.r1, in.r2, in.s1, in.s2})) {
        refuse(e, "ANNPLT", "a radius or an allowable stress is not above 0");
        return {};
    }
    const float a = in.a, b = in.b, r1 = in.r1, nu = in.nu;
    // The pairing is uneven: k1 is taken at b but l1 at r1, while k2 and l2 are both taken at r2.
    const float k1 = plateK(a, b, nu), l1 = plateL(a, r1, nu);
    const float k2 = plateK(a, in.r2, nu), l2 = plateL(a, in.r2, nu);
    const float m1 = in.w * (b / 4.f) * (k1 * l1 - k2 * l2);
    // Multiplies the pressure in the second moment. It vanishes when b, r1 and a coincide.
    const float q =
        (kPiAnnular / 16.f) * b *
        (r1 * r1 - b * b + r1 * r1 * (1.f + nu) * std::log(a / r1) +
         ((1.f - nu) / 4.f) * (2.f * a * a * b * b - b * b * b * b - r1 * r1 * r1 * r1) / (a * a));
    const float a1 = k1 * (q * in.p + in.f * (b / 4.f) * l1);
    const float a2 = k2 * ((kPiAnnular / 4.f) * r1 * r1 * in.p + in.f) * (b / 4.f) * l2;
    const float m2 = a1 - a2;
    AnnularPlateResult r;
    // The signs matter in the differences above, so magnitudes are taken only here, before the
    // square roots.
    r.m1 = std::fabs(m1);
    r.t1 = std::sqrt(6.f * r.m1 / (kPiAnnular * b * in.s1));
    r.m2 = std::fabs(m2);
    r.t2 = std::sqrt(6.f * r.m2 / (kPiAnnular * b * in.s2));
    r.required = std::max(r.t1, r.t2);
    if (!allFinite({r.required, r.t1, r.m1, r.t2, r.m2})) {
        refuse(e, "ANNPLT", "the plate terms are not finite");
        return {};
    }
    return r;
}

void TSCUTF(Engine& e, UTubePlateArgs& a) {
    // One configuration: the arguments that must be above 0, the outputs it writes, its
    // formulas. What it cannot evaluate leaves its outputs at 0.
    auto run = [&](std::initializer_list<float> positive, std::initializer_list<float*> outputs,
                   void (*formulas)(UTubePlateArgs&)) {
        const char* why = nullptr;
        if (!allPositive(positive)) {
            why =
                "a diameter, thickness, ring dimension, modulus term, allowable stress or "
                "ligament efficiency is not above 0";
        } else {
            formulas(a);
            if (!std::all_of(outputs.begin(), outputs.end(),
                             [](const float* v) { return std::isfinite(*v); }))
                why = "the plate terms are not finite";
        }
        if (why == nullptr) return;
        refuse(e, "TSCUTF", why);
        for (float* v : outputs) *v = 0.f;
    };
    // The code is compared as a float: a fraction between 2 and 5 counts as a ring configuration,
    // while other unlisted values, NaN included, leave the struct untouched.
    const float c = a.config;
    if (c == 1.f)
        run({a.t1, a.t2, a.d1c, a.d2c, a.h, a.dp, a.l, a.mu, a.mus, a.s},
            {&a.k, &a.mw, &a.ma, &a.mb, &a.mmax, &a.tb, &a.ts}, plateWithCylinders);
    else if (c >= 2.f && c <= 5.f)
        run({a.j, a.h, a.d1, a.d3, a.l, a.k1, a.k3, a.mu, a.mus, a.s},
            {&a.o, &a.n, &a.i, &a.ma, &a.mb, &a.mmax, &a.tb, &a.ts}, plateWithRing);
    else if (c == 6.f || c == 7.f)
        run({a.dp, a.l, a.mu, a.mus, a.s}, {&a.tb, &a.ts}, plateAlone);
}

}  // namespace kalvo
