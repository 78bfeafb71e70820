// Hub factors of Appendix 2 flanges: the closed form of Table 2-7.1 and the Division 2
// curve fits, both in single precision.

#include "flanges/hubfactors.h"

#include <cmath>

namespace kalvo {

namespace {

// Fourth root as two successive square roots.
float root4(float x) {
    // Needs an argument that is not negative, since the square root of a negative number is NaN.
    // The callers pass multiples of c or of 1/c, and c is built from the fourth power of XH.
    return std::sqrt(std::sqrt(x));
}

// The ratios as the evaluators take them: a ratio of 0 or less, or one that is not a
// finite number, stands at the low end of its chart range.
struct Ratios {
    float xg;
    float xh;
    // One flag serves both ratios: it shows that at least one was replaced, not which.
    bool clamped;
};
// Treats the two ratios independently, so one bad ratio leaves the other as given: (0, 0.5)
// becomes (1, 0.5) with the flag set. Positive finite ratios pass unchanged, even beyond the chart
// range, and do not set the flag.
Ratios domain(float xg, float xh) {
    Ratios r{xg, xh, false};
    // The negated comparison also catches NaN, for which every ordering test is false; the second
    // test is there for positive infinity.
    if (!(xg > 0.f) || !std::isfinite(xg)) {
        r.xg = kLowestHubThicknessRatio;
        r.clamped = true;
    }
    if (!(xh > 0.f) || !std::isfinite(xh)) {
        r.xh = kLowestHubLengthRatio;
        r.clamped = true;
    }
    return r;
}

// Coefficient of the first-order ln XH term of the Division 2 fit of F: ASME Section VIII
// Division 2, Table 4.16.4, equation for F of integral flanges.
constexpr float kFitFLnXh = 9.5257e-3f;

}  // namespace

// Works in three stages: coefficients from the two ratios, a 3 x 3 elimination for three
// right-hand sides, then two boundary unknowns, c36 and c37, that combine those solutions. The
// integral factors use both unknowns; the loose ones leave them out.
HubFactors FLGFAC(float xgIn, float xhIn) {
    const Ratios r = domain(xgIn, xhIn);
    // The polynomials below are written in a, which is 0 for a hub of uniform thickness (XG = 1),
    // so only their constant terms and the plain 1/c terms then remain.
    const float a = r.xg - 1.f;
    const float a2 = a * a;
    const float a3 = a2 * a;
    const float xh2 = r.xh * r.xh;
    const float c = 43.68f * (xh2 * xh2);

    // c1 to c3 depend on XG alone; c4 to c15 also carry terms over c, which grow quickly for short
    // hubs: c is 43.68 at XH = 1 but 0.004368 at XH = 0.1. For XG = 2 and XH = 1, c4 = 0.03056 +
    // 0.01171 + 4 / 43.68 = 0.1338.
    const float c1 = 0.33333334f + a / 12.f;
    const float c2 = 0.11904762f + 17.f * a / 336.f;
    const float c3 = 0.004761905f + a / 360.f;
    const float c4 = 0.030555556f + 59.f * a / 5040.f + (1.f + 3.f * a) / c;
    const float c5 = 0.011111111f + 5.f * a / 1008.f - (1.f + a) * (1.f + a) * (1.f + a) / c;
    const float c6 = 0.008333334f + 17.f * a / 5040.f + 1.f / c;
    const float c7 = 0.07756133f + 51.f * a / 1232.f +
                     (60.f / 7.f + 225.f * a / 14.f + 75.f * a2 / 7.f + 5.f * a3 / 2.f) / c;
    const float c8 = 0.0044733044f + 128.f * a / 45045.f +
                     (6.f / 7.f + 15.f * a / 7.f + 12.f * a2 / 7.f + 5.f * a3 / 11.f) / c;
    const float c9 = 0.017625662f + 653.f * a / 73920.f +
                     (1.f / 2.f + 33.f * a / 14.f + 39.f * a2 / 28.f + 25.f * a3 / 84.f) / c;
    const float c10 = 0.007671958f + 3.f * a / 704.f -
                      (1.f / 2.f + 33.f * a / 14.f + 81.f * a2 / 28.f + 13.f * a3 / 12.f) / c;
    const float c11 = 0.0051256614f + 1763.f * a / 665280.f +
                      (1.f / 2.f + 6.f * a / 7.f + 15.f * a2 / 28.f + 5.f * a3 / 42.f) / c;
    const float c12 = 0.00034188034f + 71.f * a / 300300.f +
                      (8.f / 35.f + 18.f * a / 35.f + 156.f * a2 / 385.f + 6.f * a3 / 55.f) / c;
    const float c13 = 0.0009151034f + 937.f * a / 1663200.f +
                      (1.f / 35.f + 6.f * a / 35.f + 11.f * a2 / 70.f + 3.f * a3 / 70.f) / c;
    const float c14 = 0.00047378548f + 103.f * a / 332640.f -
                      (1.f / 35.f + 6.f * a / 35.f + 17.f * a2 / 70.f + a3 / 10.f) / c;
    const float c15 = 0.00028018278f + 97.f * a / 554400.f +
                      (1.f / 35.f + 3.f * a / 35.f + a2 / 14.f + 2.f * a3 / 105.f) / c;

    // The 3 x 3 eliminations.
    const float c16 = c1 * c7 * c12 + c2 * c8 * c3 + c3 * c8 * c2 -
                      (c3 * c3 * c7 + c8 * c8 * c1 + c2 * c2 * c12);
    // Cramer's rule: c16 is the determinant of the symmetric matrix with rows (c1, c2, c3), (c2,
    // c7, c8), (c3, c8, c12). The right-hand sides are (c4, c9, c13), (c5, c10, c14) and (c6, c11,
    // c15). c17 to c19 are the first unknown for each side in turn, c20 to c22 the second and c23
    // to c25 the third.
    const float c17 = (c4 * c7 * c12 + c2 * c8 * c13 + c3 * c8 * c9 -
                       (c13 * c7 * c3 + c8 * c8 * c4 + c12 * c2 * c9)) / c16;
    const float c18 = (c5 * c7 * c12 + c2 * c8 * c14 + c3 * c8 * c10 -
                       (c14 * c7 * c3 + c8 * c8 * c5 + c12 * c2 * c10)) / c16;
    const float c19 = (c6 * c7 * c12 + c2 * c8 * c15 + c3 * c8 * c11 -
                       (c15 * c7 * c3 + c8 * c8 * c6 + c12 * c2 * c11)) / c16;
    const float c20 = (c1 * c9 * c12 + c4 * c8 * c3 + c3 * c13 * c2 -
                       (c3 * c3 * c9 + c13 * c8 * c1 + c12 * c4 * c2)) / c16;
    const float c21 = (c1 * c10 * c12 + c5 * c8 * c3 + c3 * c14 * c2 -
                       (c3 * c3 * c10 + c14 * c8 * c1 + c12 * c5 * c2)) / c16;
    const float c22 = (c1 * c11 * c12 + c6 * c8 * c3 + c3 * c15 * c2 -
                       (c3 * c3 * c11 + c15 * c8 * c1 + c12 * c6 * c2)) / c16;
    const float c23 = (c1 * c7 * c13 + c2 * c9 * c3 + c4 * c8 * c2 -
                       (c3 * c7 * c4 + c8 * c9 * c1 + c2 * c2 * c13)) / c16;
    const float c24 = (c1 * c7 * c14 + c2 * c10 * c3 + c5 * c8 * c2 -
                       (c3 * c7 * c5 + c8 * c10 * c1 + c2 * c2 * c14)) / c16;
    const float c25 = (c1 * c7 * c15 + c2 * c11 * c3 + c6 * c8 * c2 -
                       (c3 * c7 * c6 + c8 * c11 * c1 + c2 * c2 * c15)) / c16;

    // Boundary terms.
    const float quarterC = c / 4.f;
    // c26, c29 and c30 are the negated 1/4, 1/2 and 3/4 powers of c/4, and so grow as XH, its
    // square and its cube. At XH = 1 they are about -1.818, -3.305 and -6.007.
    const float c26 = -root4(quarterC);
    const float c27 = c20 - c17 - 0.41666666f + c17 * c26;
    const float c28 = c22 - c19 - 0.083333336f + c19 * c26;
    const float c29 = -std::sqrt(quarterC);
    const float pow34 = std::pow(quarterC, 0.75f);
    const float c30 = -pow34;
    const float c31 = 3.f * a / 2.f - c17 * c30;
    const float c32 = 0.5f - c19 * c30;
    const float c33 = 0.5f * c26 * c32 + c28 * c31 * c29 - (0.5f * c30 * c28 + c32 * c27 * c29);
    const float c34 = 0.083333336f + c18 - c21 - c18 * c26;
    const float c35 = -c18 * pow34;
    const float c36 = (c28 * c35 * c29 - c32 * c34 * c29) / c33;
    // The same rule again with c33 as common determinant: this numerator is c33 with c34 in place
    // of c28 and c35 in place of c32.
    const float c37 =
        (0.5f * c26 * c35 + c34 * c31 * c29 - (0.5f * c30 * c34 + c35 * c27 * c29)) / c33;

    // e1, e2 and e3 superpose the three solutions of each unknown: the first side weighted by c36,
    // the second by 1 and the third by c37. Changing the order of the sides above would break this
    // pairing.
    const float e1 = c17 * c36 + c18 + c19 * c37;
    const float e2 = c20 * c36 + c21 + c22 * c37;
    const float e3 = c23 * c36 + c24 + c25 * c37;
    const float e4 = 0.25f + c37 / 12.f + c36 / 4.f - e3 / 5.f - 3.f * e2 / 2.f - e1;
    const float e5 = e1 * (0.5f + a / 6.f) + e2 * (0.25f + 11.f * a / 84.f) +
                     e3 * (0.014285714f + a / 105.f);
    const float e6 = e5 - c36 * (0.058333334f + a / 36.f + 3.f * a / c) - 0.025f - a / 72.f -
                     c37 * (0.016666668f + a / 120.f + 1.f / c);

    // Since 1 + a is XG, this is its cube. c / 2.73 is 16 times the fourth power of XH, so its
    // fourth root is 2 XH. For XG = 2 and XH = 1 the denominators are 2 x 8 / 43.68 = 0.366 for F
    // and 8 / 2 = 4 for V.
    const float cubeXg = (1.f + a) * (1.f + a) * (1.f + a);
    const float fDenominator = root4(c / 2.73f) * cubeXg / c;
    const float vDenominator = root4(2.73f / c) * cubeXg;

    HubFactors out;
    out.clamped = r.clamped;
    out.F = -e6 / fDenominator;
    out.V = e4 / vDenominator;
    out.f = c36 / (1.f + a);
    if (out.f < 1.f) out.f = 1.f;
    // FL and VL are the expressions for F and V with c36 and c37 set to 0, which reduces e1, e2
    // and e3 to c18, c21 and c24. A change to e4, e5 or e6 has to be carried over here.
    out.FL = -(c18 * (0.5f + a / 6.f) + c21 * (0.25f + 11.f * a / 84.f) +
               c24 * (0.014285714f + a / 105.f) - (a / 72.f + 0.025f)) /
             fDenominator;
    out.VL = (0.25f - c24 / 5.f - 3.f * c21 / 2.f - c18) / vDenominator;
    return out;
}

// Takes its ratios through the same replacement as FLGFAC, which also keeps the logarithms and
// reciprocals below defined for a zero or negative input.
HubFactors FLGFCV(float xgIn, float xhIn) {
    const Ratios r = domain(xgIn, xhIn);
    const float xg = r.xg;
    const float xh = r.xh;
    const float lg = std::log(xg);
    const float lh = std::log(xh);
    const float lg2 = lg * lg;
    const float lh2 = lh * lh;
    const float xg2 = xg * xg;
    const float xh2 = xh * xh;

    HubFactors out;
    out.clamped = r.clamped;
    // At XG = XH = 1 both logarithms vanish and F is its constant term, 0.897697.
    out.F = 0.897697f - 0.297012f * lg + kFitFLnXh * lh + 0.123586f * lg2 + 0.035858f * lh2 -
            0.194422f * lg * lh - 0.0181259f * lg2 * lg + 0.012936f * lh2 * lh -
            0.0377693f * lg * lh2 + 0.0273791f * lg2 * lh;

    // V: branches on XH alone; a value on a limit belongs to the lower branch.
    if (xh <= 0.5f) {
        out.V = 0.500244f + 0.227914f / xg - 1.87071f * xh - 0.34441f / xg2 + 2.49189f * xh2 +
                0.873446f * xh / xg + 0.189953f / (xg2 * xg) - 1.06082f * xh2 * xh -
                1.4997f * xh2 / xg + 0.719413f * xh / xg2;
    } else {
        // The two fits do not meet exactly at the limit: at XG = 1 and XH = 0.5 the lower branch
        // gives 0.5502 and this expression would give 0.5465, so moving the limit changes results.
        out.V = 0.0144868f - 0.135977f / xg - 0.0461919f / xh + 0.560718f / xg2 +
                0.0529829f / xh2 + 0.244313f / (xg * xh) + 0.113929f / (xg2 * xg) -
                0.00928265f / (xh2 * xh) - 0.0266293f / (xg * xh2) - 0.217008f / (xg2 * xh);
    }

    out.f = (0.0927779f - 0.0336633f * xg + 0.964176f * xg2 + 0.0566286f * xh +
             0.347074f * xh2 - 4.18699f * xh2 * xh) /
            (1.f + 1.62904f * xh + 3.49329f * xh2 + 1.39052f * xh2 * xh);
    // The fit falls below 1, even below 0, for long thin hubs: XG = XH = 1 gives about -0.37,
    // returned as 1. XG = 2 with XH = 0.1 gives 3.24 and is kept.
    if (out.f < 1.f) out.f = 1.f;

    out.FL = (0.941074f + 0.176139f * lg - 0.188556f * lh + 0.0689847f * lg2 + 0.523798f * lh2 -
              0.513894f * lg * lh) /
             (1.f + 0.379392f * lg + 0.18452f * lh - 0.00605208f * lg2 - 0.00358934f * lh2 +
              0.110179f * lg * lh);

    // Four ranges of XH, each with its own fit; as for V, a limit belongs to the lower range, so
    // the tests must stay in ascending order.
    if (xh <= 0.25f) {
        // This fit yields the logarithm of VL: at XG = 1 and XH = 0.25 the exponent is about
        // 2.178, so VL is about 8.83.
        out.VL = std::exp(6.57683f - 0.115516f * xg + 1.39499f * std::sqrt(xg) * lg +
                          0.30734f * lg2 - 8.30849f * std::sqrt(xg) + 2.62307f * lg +
                          0.239498f * xh * lh - 2.96125f * lh + 7.035052e-4f / xh);
    } else if (xh <= 0.5f) {
        out.VL = 1.56323f - 1.80696f * lg - 1.33458f / xh + 0.276415f * lg2 + 0.417135f / xh2 +
                 1.39511f * lg / xh + 0.0137129f * lg2 * lg + 0.0943597f / (xh2 * xh) -
                 0.402096f * lg / xh2 - 0.101619f * lg2 / xh;
    } else if (xh <= 1.f) {
        out.VL = -0.0213643f - 0.0763597f / xg + 0.10299f / xh + 0.725775f / xg2 -
                 0.160603f / xh2 - 0.0918061f / (xg * xh) + 0.472277f / (xg2 * xg) +
                 0.087353f / (xh2 * xh) + 0.527487f / (xg * xh2) - 0.980209f / (xg2 * xh);
    } else {
        // This fit has no constant term.
        out.VL = -0.220518f / xg + 0.0602652f / xh + 0.619818f / xg2 - 0.223212f / xh2 +
                 0.42192f / (xg * xh) + 0.0950195f / (xg2 * xg) + 0.209813f / (xh2 * xh) -
                 0.158821f / (xg * xh2) - 0.242056f / (xg2 * xh);
    }
    return out;
}

// For b = 16 and g0 = 0.25 the result is 2. A product of 0 or NaN gives 0 as well; a ratio then
// formed by dividing by this 0 is infinite or NaN, which domain replaces with the low end of its
// range.
float HUBPAR(float /*d1*/, float b, float g0, float /*h*/, float /*x*/) {
    const float product = b * g0;
    return product > 0.f ? std::sqrt(product) : 0.f;
}

}  // namespace kalvo
