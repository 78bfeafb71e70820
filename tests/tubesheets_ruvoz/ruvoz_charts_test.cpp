// Chart coefficients of the RUVOZ-rule tubesheet methods: the lookup in a family of curves,
// the engine's chart data (the printed rows and the curves it marks missing), and what a
// lookup that needs missing data gives.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"
#include "tubesheets/ruvoz/ruvoz_chartdata.h"
#include "tubesheets/ruvoz/ruvoz_charts.h"

namespace kalvo {
namespace {
namespace ruvoz_charts_test {

using test::caseTrace;
using test::show;

class RuvozCharts : public ::testing::Test {
  protected:
    test::FakeHost host_;
    std::unique_ptr<Engine> e_ = test::makeEngine(&host_);
    Engine& e() { return *e_; }
    long logLines() const { return static_cast<long>(host_.logs.size()); }
};

// ---- the lookup on a family ----

// Two curves, parameters 1 and 2, on x 1 and 2: curve 1 from 10 to 20, curve 2 from 30 to 40.
constexpr std::array<float, 4> kSquareX = {1, 2, 1, 2};
constexpr std::array<float, 4> kSquareY = {10, 20, 30, 40};
constexpr std::array<float, 2> kSquareP = {1, 2};
constexpr std::array<std::int64_t, 2> kSquareN = {2, 2};
constexpr std::array<std::uint8_t, 4> kAll4 = {2, 2, 2, 2};
const CurveFamily kSquare{kSquareX, kSquareY, kSquareP, 2, kSquareN, kAll4};

TEST(CurveFamilyLookup, BracketsCurvesAndPointsWithoutExtrapolating) {
    struct Case {
        float c, x, want;
        const char* why;
    };
    constexpr Case cases[] = {
        {1.5f, 1.5f, 25.f, "midway on both axes: (15 + 35)/2"},
        {1.f, 1.5f, 15.f, "on the first curve"},
        {2.f, 1.25f, 32.5f, "on the last curve: 30 + 0.25 x 10"},
        {1.25f, 1.f, 15.f, "first point of each curve: 10 + 0.25 x 20"},
        {0.f, 1.5f, 15.f, "below the first parameter: the first curve alone"},
        {9.f, 1.5f, 35.f, "above the last parameter: the last curve alone"},
        {1.5f, 0.f, 20.f, "before the curves: their first points (10 + 30)/2"},
        {1.5f, 7.f, 30.f, "beyond the curves: their last points (20 + 40)/2"},
        {-5.f, -5.f, 10.f, "both below: the first point of the first curve"},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 40.f,
         "both infinite: the last point of the last curve"},
        {std::nanf(""), std::nanf(""), 10.f, "no numbers: the first point of the first curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "interpolated by hand", {show("c", c.c), show("x", c.x)}));
        const CurveLookup r = CRVFAM(kSquare, 1, c.c, c.x);
        EXPECT_FALSE(r.missing);
        EXPECT_NEAR(r.value, c.want, 1e-5f);
    }
}

// Logarithmic axes: through (1, 1) and (10, 100) both logarithmic is y = x^2; through
// (1, 0) and (100, 2) with a logarithmic abscissa y = log10 x.
TEST(CurveFamilyLookup, ReadsTheChartsAxisScales) {
    constexpr std::array<float, 2> squareX = {1, 10}, squareY = {1, 100};
    constexpr std::array<float, 2> logX = {1, 100}, logY = {0, 2};
    constexpr std::array<float, 1> p = {0};
    constexpr std::array<std::int64_t, 1> n = {2};
    constexpr std::array<std::uint8_t, 2> all = {2, 2};
    const CurveFamily power{squareX, squareY, p, 1, n, all};
    const CurveFamily decade{logX, logY, p, 1, n, all};
    EXPECT_NEAR(CRVFAM(power, 4, 0.f, 2.f).value, 4.f, 1e-5f);
    EXPECT_NEAR(CRVFAM(power, 4, 0.f, 5.f).value, 25.f, 1e-4f);
    EXPECT_NEAR(CRVFAM(power, 1, 0.f, 5.f).value, 45.f, 1e-4f) << "linear: 1 + 4 x 11";
    EXPECT_NEAR(CRVFAM(decade, 3, 0.f, 10.f).value, 1.f, 1e-5f);
    EXPECT_NEAR(CRVFAM(decade, 3, 0.f, 1000.f).value, 2.f, 1e-6f) << "held at the last point";
}

// A logarithmic abscissa whose curve starts at x = 0 (0, 1), (0.5, 0.5), (2, 0.2): between 0
// and 0.5 the segment is linear in x (x 0.25: 0.75), beyond it logarithmic (x 1: 0.5 - 0.3
// ln 2 / ln 4 = 0.35); at 0 itself the first point.
TEST(CurveFamilyLookup, AFirstPointAtZeroOnALogarithmicAbscissaIsReadLinearly) {
    constexpr std::array<float, 3> x = {0, 0.5f, 2}, y = {1, 0.5f, 0.2f};
    constexpr std::array<float, 1> p = {0};
    constexpr std::array<std::int64_t, 1> n = {3};
    constexpr std::array<std::uint8_t, 3> all = {2, 2, 2};
    const CurveFamily f{x, y, p, 1, n, all};
    struct Case {
        float x, want;
        bool linear;
    };
    for (const Case& c : {Case{0.25f, 0.75f, true}, Case{0.01f, 0.99f, true},
                          Case{1.f, 0.35f, false}, Case{0.f, 1.f, false}, Case{0.5f, 0.5f, true}}) {
        SCOPED_TRACE(caseTrace("first segment from 0", "interpolated by hand", {show("x", c.x)}));
        const CurveLookup r = CRVFAM(f, 3, 0.f, c.x);
        EXPECT_FALSE(r.missing);
        EXPECT_TRUE(std::isfinite(r.value));
        EXPECT_NEAR(r.value, c.want, 1e-5f);
        EXPECT_EQ(r.linearStart, c.linear);
    }
}

// Chart 24's printed curve 0.1 with curve 0.5 as a test gives it (0.605 at x = 0.5): at
// c = 0.3 the value lies halfway, (0.66 + 0.605)/2 = 0.6325. Without curve 0.5's values the
// lookup is missing data and names curve 0.5.
TEST(CurveFamilyLookup, NeedsEveryPointItBrackets) {
    const auto& chart = ruvozChart(24);
    ASSERT_EQ(chart.curves, 3);
    std::array<float, 45> y{};
    std::array<std::uint8_t, 45> stored{};
    for (std::size_t i = 0; i < 45; ++i) {
        y[i] = chart.y[i];
        stored[i] = chart.stored[i];
    }
    // Curve 0.5's points 6 and 7 (x 0.4 and 0.5).
    y[15 + 5] = 0.55f;
    y[15 + 6] = 0.605f;
    CurveFamily authored = chart;
    authored.y = y;
    stored[15 + 5] = stored[15 + 6] = 2;
    authored.stored = stored;
    const CurveLookup r = CRVFAM(authored, 1, 0.3f, 0.5f);
    EXPECT_FALSE(r.missing);
    EXPECT_NEAR(r.value, 0.6325f, 1e-6f);

    stored[15 + 5] = 1;  // x 0.4 of curve 0.5 without its ordinate
    const CurveLookup lacking = CRVFAM(authored, 1, 0.3f, 0.5f);
    EXPECT_TRUE(lacking.missing);
    EXPECT_EQ(lacking.value, 0.f);
    EXPECT_EQ(lacking.missingParameter, 0.5f);
    EXPECT_NEAR(CRVFAM(authored, 1, 0.1f, 0.5f).value, 0.66f, 1e-6f)
        << "curve 0.1 alone needs nothing of curve 0.5";
}

TEST(CurveFamilyLookup, AFamilyThatDoesNotFitItsArraysGivesNoValue) {
    constexpr std::array<std::int64_t, 2> tooMany = {2, 3};
    constexpr std::array<std::int64_t, 2> none = {2, 0};
    const CurveFamily cases[] = {
        {kSquareX, kSquareY, kSquareP, 0, kSquareN, kAll4},
        {kSquareX, kSquareY, kSquareP, 3, kSquareN, kAll4},
        {kSquareX, kSquareY, kSquareP, 2, tooMany, kAll4},
        {kSquareX, kSquareY, kSquareP, 2, none, kAll4},
        {kSquareX, kSquareY, kSquareP, 2, kSquareN, std::span(kAll4).first(3)},
        {},
    };
    for (const CurveFamily& f : cases) {
        const CurveLookup r = CRVFAM(f, 1, 1.5f, 1.5f);
        EXPECT_TRUE(r.missing);
        EXPECT_EQ(r.value, 0.f);
    }
}

// ---- the engine's charts ----

TEST(RuvozChartData, HoldsTheTableOfTheCharts) {
    const RuvozChartTable& t = kRuvozCharts;
    // Curves per chart and points per curve, charts 1 to 29.
    constexpr std::array<int, 29> curves = {3, 3, 3, 3,  5, 5,  5,  5,  3, 5, 5, 3, 3, 1, 1,
                                            1, 1, 8, 11, 8, 11, 11, 11, 3, 4, 6, 6, 7, 7};
    std::int64_t curve = 0, point = 0;
    for (std::size_t k = 0; k < 29; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(t.charts[k].curves, curves[k]);
        EXPECT_EQ(t.charts[k].firstCurve, curve);
        EXPECT_EQ(t.charts[k].firstPoint, point);
        for (int c = 0; c < curves[k]; ++c) point += t.points[static_cast<std::size_t>(curve + c)];
        curve += curves[k];
    }
    EXPECT_EQ(curve, 148);
    EXPECT_EQ(point, 2088);
    EXPECT_EQ(t.points[static_cast<std::size_t>(t.charts[6].firstCurve + 1)], 17)
        << "chart 7, curve 1.05";
    EXPECT_EQ(t.parameters[static_cast<std::size_t>(t.charts[21].firstCurve + 10)], 1000.f)
        << "chart 22's last curve";
}

TEST(RuvozChartData, AxisModesByChart) {
    for (std::int64_t k = 1; k <= 29; ++k) {
        const std::int64_t want = k >= 5 && k <= 13 ? 4 : k >= 18 && k <= 22 ? 3 : 1;
        EXPECT_EQ(ruvozChartMode(k), want) << "chart " << k;
    }
}

// The printed rows: chart 1 curve 0.45, chart 23 curve 0, chart 24 curve 0.1, chart 28
// curve 0; and lookups of the printed values themselves.
TEST_F(RuvozCharts, LooksUpThePrintedRows) {
    struct Case {
        float chart, x, c, want;
        const char* why;
    };
    constexpr Case cases[] = {
        {24, 0.5f, 0.1f, 0.66f, "a printed point of chart 24, curve 0.1"},
        {24, 0.775f, 0.1f, 0.9215f, "chart 24 between 0.75 (0.905) and 0.8 (0.938)"},
        {23, 27.5f, 0, -1.45f, "chart 23 halfway between 20 (-1.1) and 35 (-1.8)"},
        {28, 1.5f, 0, 0.915f, "chart 28 halfway between 1 (0.82) and 2 (1.01)"},
        {1, 1.15f, 0.45f, 0.5125f, "chart 1 halfway between 1.1 (0.508) and 1.2 (0.517)"},
        {1, 0.9f, 0.3f, 0.497f, "chart 1 held to its first curve and first point"},
        {1, 2.f, 0.45f, 0.527f, "chart 1 held to its last point"},
        {28, 0.f, -1.f, 0.81f, "chart 28 before its first point and curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the chart's printed row",
                               {show("chart", c.chart), show("x", c.x), show("c", c.c)}));
        EXPECT_NEAR(TSCHRT(e(), c.chart, c.x, c.c), c.want, 2e-6f);
        EXPECT_FALSE(e().uhx.ruvozChart.missing);
    }
    EXPECT_EQ(logLines(), 0);
}

TEST_F(RuvozCharts, AChartNumberOutsideOneToTwentyNineGivesZero) {
    for (float chart :
         {30.f, 0.f, -1.f, 3.5f, 1e30f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(chart);
        EXPECT_EQ(TSCHRT(e(), chart, 0.5f, 0.1f), 0.f);
    }
    EXPECT_EQ(logLines(), 0);
}

// A lookup that needs a curve or point that the data marks missing: 0, the flag with the
// chart and the curve, one status log line; the next lookup that finds its data clears the
// flag.
TEST_F(RuvozCharts, ALookupNeedingMissingDataSaysSo) {
    // A text the run has written already is only counted (once per run, with its count at
    // the end), so a second lookup missing the same curve adds no line.
    struct Case {
        float chart, x, c, curve;
        bool newLine;
        const char* why;
    };
    constexpr Case cases[] = {
        {24, 0.5f, 0.3f, 0.5f, true, "chart 24 between curves 0.1 and 0.5 (only 0.605 at 0.5 given)"},
        {24, 0.5f, 0.5f, 0.5f, false, "chart 24 on curve 0.5: the same missing curve again"},
        {24, 0.5f, 5.f, 2.f, true, "chart 24 above its last curve"},
        {23, 27.5f, 0.05f, 0.1f, true, "chart 23 above its printed curve"},
        {3, 1.1f, 0.6f, 0.45f, true, "chart 3 on its printed curve still brackets curve 0.45"},
        {2, 1.1f, 0.6f, 0.6f, true, "chart 2 has no printed curve"},
        {15, 10.f, 0.f, 0.f, true, "chart 15, one curve, not in the data"},
        {22, 0.25f, 0.f, 0.f, true, "chart 22, not in the data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the chart data",
                               {show("chart", c.chart), show("x", c.x), show("c", c.c)}));
        const long before = logLines();
        EXPECT_EQ(TSCHRT(e(), c.chart, c.x, c.c), 0.f);
        const RuvozChartFlag& flag = e().uhx.ruvozChart;
        EXPECT_TRUE(flag.missing);
        EXPECT_EQ(flag.chart, c.chart);
        EXPECT_EQ(flag.curve, c.curve);
        ASSERT_EQ(logLines(), before + (c.newLine ? 1 : 0));
        EXPECT_NE(host_.logs.back().find("chart data missing"), std::string::npos)
            << host_.logs.back();
        EXPECT_EQ(e().run.repeatedLines.back().count, c.newLine ? 1 : 2);
    }
    EXPECT_NEAR(TSCHRT(e(), 24, 0.5f, 0.1f), 0.66f, 2e-6f);
    EXPECT_FALSE(e().uhx.ruvozChart.missing);
    EXPECT_EQ(e().uhx.ruvozChart.chart, 22.f) << "the last missing lookup stays named";
}

}  // namespace ruvoz_charts_test
}  // namespace
}  // namespace kalvo
