// The chart of the perforated-plate coefficient against the bundle parameter, and the
// Kelvin coefficient tables of the perforated tubesheet (nu* = 0.4).

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/state.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {
namespace keltab_test {

using test::caseTrace;
using test::show;

// Checks a chart lookup by itself, then the tables one build fills from the Kelvin functions and
// that chart. The chart tests compare hand-worked values and also look at the arguments after the
// call, because the lookup writes corrected values back into them. The table tests share a fixture
// whose engine holds the tables, and they read nothing useful until KELTAB has run on it. They
// then follow the values from rim coefficients through the chart argument and value to the
// rotation profile and its extremes, and end with a repeated build and the highest X rows.
struct ChartCase {
    float x, q;
    float value;
    float qAfter;  // the caller's q after the call
    const char* source;
};
// The two rows at q = 2e6 lie past the curve 1000000, so the line through it and curve 4 is
// extended: at X = 1 the result 0.996 is above 0.99, away from 0.984.
constexpr ChartCase kChartCases[] = {
    {0.f, 0.f, 1.f, 0.f, "row X = 0 is 1 on every curve"},
    {0.f, 0.5f, 1.f, 0.5f, "row X = 0 is 1 on every curve"},
    {0.f, 1e7f, 1.f, 1e7f, "curves 1000000 and 4 both 1 at X = 0"},
    {-2.f, 0.3f, 1.f, 0.3f, "a negative X is read as 0"},
    {13.f, 0.f, -0.771f, 0.f, "last chart row, curve 0"},
    {20.f, 0.f, -1.09355f, 0.f, "-(0.04646 x 20 + 0.16435)"},
    {15.f, 0.45f, -0.567475f, 0.45f,
     "rows 0.4 and 0.5: a = 0.03033, b = 0.112525; -(0.03033 x 15 + 0.112525)"},
    {1.4f, 0.6f, 0.9055f, 0.6f,
     "rows 1.3, 1.5: curve 0.7 gives 0.909, curve 0.5 gives 0.902; halfway 0.9055"},
    {5.f, 1.787775f, -0.406338f, 1.787775f,
     "row 5, curves 2 (-0.397) and 1 (-0.441): -0.397 - 0.212225 x 0.044"},
    {1.f, 2e6f, 0.996f, 2e6f,
     "row 1, curves 1000000 (0.99) and 4 (0.984): 0.99 + 1e6 x 0.006 / 999996"},
    {5.f, 2e6f, -0.281f, 2e6f,
     "row 5, curves 1000000 (-0.323) and 4 (-0.365): -0.323 + 1e6 x 0.042 / 999996"},
    {5.f, -0.3f, -0.618f, 0.f, "a negative q is cleared to 0: curves 0.1 and 0, curve 0 at 5"},
    {0.3f, 0.f, 0.9988f, 0.f, "rows 0 and 0.5 of curve 0: 1 + 0.6 x (0.998 - 1)"},
    {5.f, std::numeric_limits<float>::quiet_NaN(), -0.618f, 0.f, "a NaN q is read as 0"},
};

TEST(ChartCoefficient, HandValues) {
    for (const auto& c : kChartCases) {
        SCOPED_TRACE(caseTrace("chart coefficient", c.source, {show("x", c.x), show("q", c.q)}));
        // The case table is constexpr and the lookup changes its arguments, so each case works on
        // its own copies.
        float x = c.x;
        float q = c.q;
        // The absolute part carries values near 0 and the relative part grows with size: at
        // -1.09355 the allowance is about 3.1e-6.
        EXPECT_NEAR(QCOEFT(x, q), c.value, 2e-6f + 1e-6f * std::fabs(c.value));
        EXPECT_EQ(q, c.qAfter);
        // For X = -2 this shows that the caller's x itself is corrected, not just the value used
        // inside.
        EXPECT_GE(x, 0.f);
    }
}

TEST(ChartCoefficient, BothBranchesNearAtThirteen) {
    // X = 13, q = 0: the chart gives -0.771, the straight line -(0.04646 x 13 + 0.16435) =
    // -0.76833 (-0.7683346 just above 13).
    float x = 13.f, q = 0.f;
    // The two formulas do not meet at 13. The test pins the step, -0.771 + 0.7683346 = -0.0026654,
    // and that X = 13 exactly still belongs to the chart.
    float xAbove = 13.0001f, qAbove = 0.f;
    EXPECT_NEAR(QCOEFT(x, q) - QCOEFT(xAbove, qAbove), -0.0026654f, 2e-6f);
}

class KelvinTablesTest : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    // This is a reference to the live tables, so a later KELTAB call shows through it; keep a copy
    // to compare two builds.
    const KelvinTables& t() { return e().uhx.kelvin; }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// Series values of the Kelvin functions with nu* = 0.4; 0.01 % tolerance.
struct CoefficientCase {
    // X counts from 1 while the tables count from 0, so X = 5 is read at index 4.
    int x;
    float za, zv, zm, zd;
};
constexpr CoefficientCase kCoefficients[] = {
    {1, 0.354431f, 0.176798f, 0.709032f, 2.05446f},
    {5, 23.5234f, 0.0398778f, 0.286907f, 0.0120794f},
    {10, 0.f, 0.0100619f, 0.142915f, 0.00146812f},  // Z_a not checked at 10
};

// The tolerance scales with b, so the expected value must come second. An expected 0 would demand
// exact equality, and a NaN fails because the comparison is false.
bool near(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::fabs(b); }

TEST_F(KelvinTablesTest, CoefficientsAtTheRim) {
    KELTAB(e());
    for (const auto& c : kCoefficients) {
        SCOPED_TRACE(caseTrace("Kelvin coefficients", "series by hand", {show("X", c.x)}));
        const std::size_t ix = static_cast<std::size_t>(c.x - 1);
        // A zero za in the case marks a value that is not compared.
        if (c.za != 0.f) {
            EXPECT_PRED2(near, t().za[ix], c.za);
        }
        EXPECT_PRED2(near, t().zv[ix], c.zv);
        EXPECT_PRED2(near, t().zm[ix], c.zm);
        EXPECT_PRED2(near, t().zd[ix], c.zd);
        // At X = 5 the quotient is 0.0398778 / 0.286907 = 0.138992, the same figure used below for
        // Q + Z_v/Z_m.
        EXPECT_PRED2(near, t().zvOverZm[ix], c.zv / c.zm);
    }
    // At X = 1, Z_w = [ber' ber + bei' bei]/(X^2 Z_a) equals Z_v.
    EXPECT_PRED2(near, t().zw[0], 0.176798f);
}

TEST_F(KelvinTablesTest, ChartArgumentAndClosedFormAtFiveAndMinusTenth) {
    KELTAB(e());
    const std::size_t iq = 7;  // Q = -0.1
    const std::size_t ix = 4;  // X = 5
    EXPECT_FLOAT_EQ(t().q[iq][ix], -0.1f);
    // q = 0.02/(-0.1 x 0.286907 + 0.0398778) = 1.787775
    EXPECT_PRED2(near, t().chartArg[iq][ix], 1.787775f);
    // Same point as the chart case X = 5, q = 1.787775, now reached through the computed argument.
    EXPECT_NEAR(t().chartValue[iq][ix], -0.406338f, 1e-5f);
    // F_q = (0.0120794 - 0.1 x 0.0398778) x 625/2 = 2.528636
    EXPECT_PRED2(near, t().fq[iq][ix], 2.528636f);
    // Q + Z_v/Z_m = -0.1 + 0.138992
    EXPECT_NEAR(t().qPlusZvOverZm[iq][ix], 0.038992f, 1e-5f);
    // Negative arguments (Q > 0 here gives q < 0) come back cleared to 0.
    EXPECT_EQ(t().chartArg[12][ix], 0.f);
}

TEST_F(KelvinTablesTest, RotationProfileAndItsExtremes) {
    KELTAB(e());
    for (std::size_t ix = 0; ix < KelvinTables::kXCount; ++ix) {
        SCOPED_TRACE(caseTrace("G(r)", "zero at the rim", {show("X", static_cast<int>(ix + 1))}));
        const float x = static_cast<float>(ix + 1);
        // Stations run outward from X/50 to the rim at X; there is no station at r = 0.
        EXPECT_NEAR(t().r[ix][0], x / 50.f, 1e-6f * x);
        EXPECT_NEAR(t().r[ix][49], x, 1e-5f * x);
        const float scale = std::max(std::fabs(t().gSummary[ix].min), std::fabs(t().gSummary[ix].max));
        // At r = X the two products in G are equal and cancel, but rounding can leave a remainder,
        // so it is measured against the largest |G| of the row.
        EXPECT_LE(std::fabs(t().gR[ix][49]), 1e-3f * scale);
        EXPECT_EQ(t().gSummary[ix].rim, t().gR[ix][49]);
    }
    // G(r) = X [ber'(X) bei'(r) - bei'(X) ber'(r)]/Z_a by the series: at X = 5 the minimum
    // -2.56999 at station 37; at X = 10 the minimum -4.85746 at station 44 and the maximum
    // 0.279913 at station 21.
    const auto& g5 = t().gSummary[4];
    EXPECT_EQ(g5.stationMin, 37);
    EXPECT_NEAR(g5.min, -2.56999f, 3e-4f);
    // Station numbers count from 1, so station 37 is index 36.
    EXPECT_FLOAT_EQ(g5.rMin, t().r[4][36]);
    const auto& g10 = t().gSummary[9];
    EXPECT_EQ(g10.stationMin, 44);
    EXPECT_NEAR(g10.min, -4.85746f, 5e-4f);
    EXPECT_EQ(g10.stationMax, 21);
    EXPECT_NEAR(g10.max, 0.279913f, 3e-5f);

    // At X = 5, Q = -0.1 the minimum is the larger extreme; |F_q| - |min| = 2.528636 -
    // 2.569995 = -0.041359.
    const auto& ext = t().extremes[7][4];
    // The larger extreme is chosen by magnitude but stored with its sign: -2.56999 here, not
    // 2.56999.
    EXPECT_EQ(ext.larger, g5.min);
    EXPECT_EQ(ext.other, g5.max);
    EXPECT_NEAR(ext.excess, -0.041359f, 3e-4f);
    EXPECT_EQ(ext.equalsOther, 0);
    // At X = 10 likewise the minimum; the maximum is the other extreme.
    EXPECT_EQ(t().extremes[0][9].larger, g10.min);
    EXPECT_EQ(t().extremes[0][9].other, g10.max);

    // G is the same for every Q.
    for (std::size_t iq = 0; iq < KelvinTables::kQCount; ++iq) {
        EXPECT_EQ(t().gByQ[iq][4], t().gR[4]);
        // The index order is reversed here, X first and then Q, unlike gByQ.
        EXPECT_EQ(t().gPerX[4][iq], t().gR[4]);
        EXPECT_EQ(t().passes[0][iq][4], t().passes[1][iq][4]);
        EXPECT_EQ(t().passes[1][iq][4].fq, t().fq[iq][4]);
    }
}

TEST_F(KelvinTablesTest, SecondCallSameTablesAndHighBundleParametersFinite) {
    const float first = KELTAB(e());
    // The second call writes into the same tables, so the first result has to be copied before it.
    auto before = std::make_unique<KelvinTables>(t());
    const float second = KELTAB(e());
    EXPECT_EQ(first, second);
    EXPECT_TRUE(*before == t());
    // The returned value is tied to the last X row, index 19 for X = 20: the radius of its
    // maximum.
    EXPECT_EQ(first, t().gSummary[19].rMax);

    // Rows X = 18 to 20 are where the highest series terms reach the single-precision limit: at X
    // = 20, (X/2)^40 = 1e40 against a largest float of about 3.4e38.
    for (std::size_t ix : {std::size_t{17}, std::size_t{18}, std::size_t{19}}) {
        SCOPED_TRACE(caseTrace("Kelvin tables", "finite rows", {show("X", static_cast<int>(ix + 1))}));
        for (float v : {t().za[ix], t().zv[ix], t().zm[ix], t().zd[ix], t().zw[ix]})
            EXPECT_TRUE(std::isfinite(v));
        for (std::size_t iq = 0; iq < KelvinTables::kQCount; ++iq) {
            EXPECT_TRUE(std::isfinite(t().fq[iq][ix]));
            EXPECT_TRUE(std::isfinite(t().chartArg[iq][ix]));
            EXPECT_TRUE(std::isfinite(t().chartValue[iq][ix]));
            EXPECT_TRUE(std::isfinite(t().extremes[iq][ix].excess));
        }
        for (std::size_t i = 0; i < KelvinTables::kStations; ++i) {
            EXPECT_TRUE(std::isfinite(t().gR[ix][i]));
            EXPECT_TRUE(std::isfinite(t().zwR[ix][i]));
            EXPECT_TRUE(std::isfinite(t().qmR[ix][i]));
            EXPECT_TRUE(std::isfinite(t().qvR[ix][i]));
        }
    }
}

}  // namespace keltab_test
}  // namespace
}  // namespace kalvo
