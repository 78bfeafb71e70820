// Hub factors of Appendix 2 flanges. Expected values are the closed form of Table 2-7.1
// and the Division 2 curve fits worked through with a calculator in full precision (the
// exact fractions of the Table, not the stored decimals), and the chart values the
// Appendix 2 figures give; the single-precision evaluators stay within 0.1 % of them.

#include <gtest/gtest.h>

#include <cmath>

#include "flanges/hubfactors.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace hubfactors_test {

using test::caseTrace;
using test::show;

struct FactorCase {
    float xg, xh;
    float F, V, f, FL, VL;
    const char* why;
    const char* source;
};

void expectFactors(const HubFactors& got, const FactorCase& c) {
    constexpr float kRel = 1e-3f;  // 0.1 %
    SCOPED_TRACE(caseTrace(c.why, c.source, {show("XG", c.xg), show("XH", c.xh)}));
    EXPECT_NEAR(got.F, c.F, kRel * c.F) << "F";
    EXPECT_NEAR(got.V, c.V, kRel * c.V) << "V";
    EXPECT_NEAR(got.f, c.f, kRel * c.f) << "f";
    EXPECT_NEAR(got.FL, c.FL, kRel * c.FL) << "FL";
    EXPECT_NEAR(got.VL, c.VL, kRel * c.VL) << "VL";
    EXPECT_FALSE(got.clamped);
}

// F = -E6 / [(C/2.73)^(1/4) (1 + A)^3 / C], V = E4 / [(2.73/C)^(1/4) (1 + A)^3], f = C36/(1 + A)
// not below 1, with C = 43.68 XH^4, A = XG - 1.
constexpr FactorCase kClosedForm[] = {
    {1.5f, 0.2f, 0.89347f, 0.41402f, 1.47711f, 3.88975f, 15.2958f, "tapered hub, short",
     "Table 2-7.1 by calculator; charts 2-7.2 to 2-7.6: F 0.8935, V 0.4140, f 1.477, FL 3.890, "
     "VL 15.30"},
    {1.f, 0.5f, 0.90891f, 0.55009f, 1.f, 1.52574f, 1.33316f, "straight hub: A = 0, f held at 1",
     "Table 2-7.1 by calculator; F 0.9089, V 0.5501"},
    {2.f, 0.81650f, 0.76512f, 0.16976f, 1.f, 1.01459f, 0.26397f, "h/h0 of a standard hub",
     "Table 2-7.1 by calculator"},
    {2.f, 0.7f, 0.78494f, 0.18540f, 1.f, 1.16505f, 0.37402f, "V 0.1854 as the charts give",
     "Table 2-7.1 by calculator"},
    {3.f, 1.5f, 0.62095f, 0.05958f, 1.f, 0.64688f, 0.06169f, "long, thick hub",
     "Table 2-7.1 by calculator"},
    {1.f, 0.1f, 0.90892f, 0.55010f, 1.f, 7.50021f, 137.410f, "lowest h/h0 of the charts",
     "Table 2-7.1 by calculator"},
};

TEST(FLGFAC, ClosedFormAgainstTheTableWorkedByHand) {
    for (const FactorCase& c : kClosedForm) expectFactors(FLGFAC(c.xg, c.xh), c);
}

// F = 0.897697 - 0.297012 ln XG + 9.5257e-3 ln XH + ..., V and VL by branch of XH.
constexpr FactorCase kCurveFits[] = {
    {1.5f, 0.2f, 0.89996f, 0.41286f, 1.49214f, 3.89774f, 15.2867f,
     "first V fit, first VL fit (exponential)", "Division 2 curve fits by calculator"},
    {1.f, 0.5f, 0.90401f, 0.55022f, 1.f, 1.52053f, 1.31749f,
     "F with c: 0.897697 - 0.006603 + 0.017228 - 0.004308 (0.91062 without c)",
     "Division 2 curve fits by calculator"},
    {2.f, 0.7f, 0.78579f, 0.18583f, 1.f, 1.16346f, 0.37758f, "second V fit, third VL fit",
     "Division 2 curve fits by calculator; V 0.1858"},
    {3.f, 1.5f, 0.62712f, 0.05996f, 1.f, 0.65148f, 0.05432f, "fourth VL fit, no constant term",
     "Division 2 curve fits by calculator"},
    // On a branch limit the lower branch holds: V at 0.5 by the first fit (the second gives
    // 0.41880), VL at 0.25 by the exponential (the second gives 8.44886), VL at 0.5 by the
    // second (the third gives 1.19859), VL at 1 by the third (the fourth gives 0.39967).
    {1.2f, 0.25f, 0.90343f, 0.46117f, 1.f, 3.04898f, 8.40445f, "XH 0.25: lower VL branch",
     "Division 2 curve fits by calculator"},
    {1.2f, 0.5f, 0.87449f, 0.41723f, 1.f, 1.53744f, 1.20603f, "XH 0.5: lower V and VL branches",
     "Division 2 curve fits by calculator"},
    {1.2f, 1.f, 0.84754f, 0.38470f, 1.f, 0.91254f, 0.40443f, "XH 1: lower VL branch",
     "Division 2 curve fits by calculator"},
};

TEST(FLGFCV, CurveFitsWorkedByHand) {
    for (const FactorCase& c : kCurveFits) expectFactors(FLGFCV(c.xg, c.xh), c);
}

TEST(FLGFCV, FitStaysNearTheClosedFormOverTheChartRange) {
    // The fits are within a few per cent of the closed form over g1/g0 1 to 5, h/h0 0.1 to 2.
    for (float xg : {1.f, 1.5f, 2.f, 3.f, 5.f}) {
        for (float xh : {0.1f, 0.3f, 0.5f, 1.f, 2.f}) {
            const HubFactors cf = FLGFAC(xg, xh);
            const HubFactors fit = FLGFCV(xg, xh);
            SCOPED_TRACE(caseTrace("fit against closed form", "Division 2, 4.16",
                                   {show("XG", xg), show("XH", xh)}));
            EXPECT_NEAR(fit.F, cf.F, 0.022f * cf.F);
        }
    }
}

// A ratio of 0 or less (a hub length, weld size or g0 of 0) stands at the low end of the
// chart ranges: XH 0.1, XG 1. Every factor stays finite.
TEST(HubFactors, RatiosOutsideTheDomainTakeTheChartLowEnds) {
    struct Domain {
        float xg, xh;
        float xgAs, xhAs;
        const char* why;
    };
    const float nan = std::nanf("");
    const Domain cases[] = {
        {1.f, 0.f, 1.f, 0.1f, "XH 0: the closed form would divide by C = 0"},
        {1.5f, -0.3f, 1.5f, 0.1f, "XH below 0"},
        {0.f, 0.5f, 1.f, 0.5f, "XG 0"},
        {-2.f, 0.f, 1.f, 0.1f, "both below the range"},
        {nan, nan, 1.f, 0.1f, "ratios that are not numbers"},
    };
    for (const Domain& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "clamp to the low ends of the Appendix 2 chart ranges",
                               {show("XG", c.xg), show("XH", c.xh)}));
        for (auto evaluate : {&FLGFAC, &FLGFCV}) {
            const HubFactors got = evaluate(c.xg, c.xh);
            const HubFactors same = evaluate(c.xgAs, c.xhAs);
            EXPECT_TRUE(got.clamped);
            EXPECT_FALSE(same.clamped);
            for (float v : {got.F, got.V, got.f, got.FL, got.VL}) EXPECT_TRUE(std::isfinite(v));
            EXPECT_EQ(got.F, same.F);
            EXPECT_EQ(got.V, same.V);
            EXPECT_EQ(got.f, same.f);
            EXPECT_EQ(got.FL, same.FL);
            EXPECT_EQ(got.VL, same.VL);
        }
    }
    // A positive ratio below the chart range stays as it is.
    EXPECT_FALSE(FLGFAC(1.f, 0.05f).clamped);
    EXPECT_NE(FLGFCV(1.f, 0.05f).VL, FLGFCV(1.f, 0.1f).VL);
}

TEST(HubFactors, fIsNeverBelowOne) {
    for (float xg : {1.f, 1.1f, 2.f, 4.f}) {
        for (float xh : {0.1f, 0.2f, 0.6f, 1.5f, 2.f}) {
            EXPECT_GE(FLGFAC(xg, xh).f, 1.f) << xg << " " << xh;
            EXPECT_GE(FLGFCV(xg, xh).f, 1.f) << xg << " " << xh;
        }
    }
}

TEST(HUBPAR, HubLengthParameterFromBoreAndNeck) {
    // h0 = sqrt(B g0): sqrt(12 x 0.5) = 2.449490; D1, h and x do not enter.
    EXPECT_NEAR(HUBPAR(14.f, 12.f, 0.5f, 3.f, 7.f), 2.449490f, 1e-6f);
    EXPECT_EQ(HUBPAR(0.f, 12.f, 0.5f, 0.f, 0.f), HUBPAR(14.f, 12.f, 0.5f, 3.f, 7.f));
    EXPECT_EQ(HUBPAR(14.f, 12.f, 0.f, 3.f, 0.f), 0.f);
    EXPECT_EQ(HUBPAR(14.f, 12.f, -0.5f, 3.f, 0.f), 0.f);  // no square root of a negative
}

}  // namespace hubfactors_test
}  // namespace
}  // namespace kalvo
