// Stiffness correction of a flanged-and-flued joint: the two knuckle charts, the length
// and thin-shell factors and the five knuckle configurations.

#include "expjoints/exjcor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/cells/expjoint.h"
#include "core/records/expjoint.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace exjcor_test {

namespace fw = expjrec::FluedRecord;
namespace ej = cells::expjoint;
using test::caseTrace;
using test::show;

// Calls the chart routines straight on the engine of an empty run tree. Each TEST_F gets a new
// fixture, so flags and record words carry over between the rows of one test but not between
// tests.
class KnuckleCharts : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    float flag(MasterCell c) { return e().master.M(c); }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

// NaN fails every ordered comparison, so a check of the form x < low or x > high alone would take
// it as inside the chart; its row expects the flag.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One chart call: incoming is what the in-out factor argument holds beforehand, factor what it
// must hold afterwards, and flagged the expected value of that chart's flag cell.
struct ChartCase {
    bool second;        // false: first chart, true: second chart
    float x, y, incoming;
    float factor, flagged;
    const char* why;
    const char* source;
};
// With y inside the chart, an x off either end gives a fixed fall-back. With y outside it the
// incoming factor stays, even when x is off the chart too, and is then clamped to 1..3 on the
// first chart or 1..2 on the second. The flag allows a wider y range than the chart does: y 0.6 on
// the first and 0.05 on the second raise none.
constexpr ChartCase kCharts[] = {
    {false, 1.5f, 0.05f, 0.f, 1.15f, 0.f, "first breakpoints: the table value", "first chart"},
    {false, 8.f, 0.5f, 0.f, 3.f, 0.f, "last breakpoints: the table value", "first chart"},
    {false, 3.5f, 0.35f, 0.f, 1.55f, 0.f, "inner breakpoints: the table value", "first chart"},
    {false, 2.25f, 0.125f, 0.f, 1.19125f, 0.f,
     "mid-interval: (1.165 + 1.2)/2 = 1.1825 at x 2, (1.18 + 1.22)/2 = 1.2 at x 2.5, mean",
     "worked by hand"},
    {false, 1.2f, 0.3f, 0.f, 1.f, 1.f, "x below the chart: fall-back 1, flagged", "chart rules"},
    {false, 9.f, 0.3f, 0.f, 3.f, 1.f, "x above the chart: fall-back 3, flagged", "chart rules"},
    {false, 5.f, 0.6f, 0.f, 1.f, 0.f,
     "y above 0.5 but within the flag range: incoming 0 kept, clamped to 1, no flag",
     "chart rules"},
    {false, 5.f, 0.6f, 2.5f, 2.5f, 0.f, "the incoming factor is kept outside the chart",
     "chart rules"},
    {false, 1.f, 0.7f, 4.f, 3.f, 1.f,
     "x below, y above 0.5: incoming 4 kept, clamped to 3, flagged",
     "chart rules"},
    {false, 5.f, 0.03f, 1.7f, 1.7f, 1.f, "y below the chart: incoming kept, flagged",
     "chart rules"},
    {false, 5.f, 1.2f, 0.f, 1.f, 1.f, "y above 1: flagged", "chart rules"},
    {false, kNaN, 0.3f, 2.f, 2.f, 1.f, "a ratio not a number: incoming kept, flagged",
     "bad input"},
    {true, 3.5f, 0.35f, 0.f, 1.23f, 0.f, "(1.21 + 1.25)/2", "second chart, worked by hand"},
    {true, 8.f, 1.f, 0.f, 1.99f, 0.f, "last breakpoints", "second chart"},
    {true, 1.5f, 0.1f, 0.f, 1.03f, 0.f, "first breakpoints", "second chart"},
    {true, 9.f, 0.5f, 0.f, 2.f, 1.f, "x above the chart: fall-back 2, flagged", "chart rules"},
    {true, 1.2f, 0.5f, 0.f, 1.f, 1.f, "x below the chart: fall-back 1, flagged", "chart rules"},
    {true, 5.f, 0.05f, 1.5f, 1.5f, 0.f,
     "y below 0.1 but within the flag range: incoming kept, no flag", "chart rules"},
    {true, 5.f, 0.05f, 5.f, 2.f, 0.f, "the incoming factor clamped to 2", "chart rules"},
};

TEST_F(KnuckleCharts, InterpolationFallBacksAndFlags) {
    for (const auto& c : kCharts) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("x", c.x), show("y", c.y), show("incoming", c.incoming),
                                show("expected", c.factor)}));
        const MasterCell cell = c.second ? ej::FluedSecondChartFlag : ej::FluedFirstChartFlag;
        const MasterCell other = c.second ? ej::FluedFirstChartFlag : ej::FluedSecondChartFlag;
        // 7 is neither flag value, so a chart that leaves its own cell unwritten fails, and so
        // does one that writes 0 or 1 to the other's cell.
        e().master.M(cell) = 7.f;
        e().master.M(other) = 7.f;
        float factor = c.incoming;
        if (c.second)
            EXJTB2(e(), c.x, c.y, factor);
        else
            EXJTB1(e(), c.x, c.y, factor);
        EXPECT_NEAR(factor, c.factor, 1e-5f);
        EXPECT_EQ(flag(cell), c.flagged);
        EXPECT_EQ(flag(other), 7.f) << "each chart sets only its own flag";
    }
}

// The joint of the worked case: shell ID 39, t_f 0.5, R1 19.75, R2 24.75 (span 5), both
// cylinders 0.5 thick, L1 6.2849 (capped), L2 4.75.
class StiffnessCorrection : public KnuckleCharts {
  protected:
    CompRecord& w() { return e().store.in; }
    // Rewrites the whole record, so a test that needs another value must set it after this call.
    // The default lengths give ratios 6.2849 / 39 = 0.161 and 4.75 / 39 = 0.122, both above 0.075,
    // which keeps the length factors at 1.
    void joint(float ra, float rb, float L1 = 6.2849f, float L2 = 4.75f) {
        // Clears the results of the previous case too, so a factor that EXJCOR did not write
        // cannot pass on an old value.
        w().fill(0.f);
        w()(fw::FlangeThickness) = 0.5f;
        w()(fw::InnerKnuckleRadius) = ra;
        w()(fw::OuterKnuckleRadius) = rb;
        w()(fw::Thickness(1)) = 0.5f;
        w()(fw::Thickness(2)) = 0.5f;
        w()(fw::MeanRadius(1)) = 19.75f;
        w()(fw::MeanRadius(2)) = 24.75f;
        w()(fw::CylinderLength(1)) = L1;
        w()(fw::CylinderLength(2)) = L2;
        w()(fw::ShellID) = 39.f;
    }
};

// Ta = 4.3 x 78^-0.287 = 1.231508, Tb = 2.13 x 78^-0.149 = 1.112903 (v = 39 / 0.5 = 78).
struct ConfigCase {
    float ra, rb, kappa;
    const char* why;
    const char* source;
};
constexpr ConfigCase kConfigs[] = {
    {1.5f, 1.5f, 1.90884f, "equal knuckles: Ta F1 = 1.231508 x 1.55", "worked by hand"},
    {1.5f, 0.75f, 1.71485f,
     "unequal: Ta F1 F2(outer: x 2, y 0.2 -> 1.105) / F2(inner: x 3.5, y 0.35 -> 1.23)",
     "worked by hand"},
    {0.f, 1.5f, 1.36887f, "outer knuckle only: Tb F2 = 1.112903 x 1.23", "worked by hand"},
    {1.5f, 0.f, 1.26048f,
     "inner knuckle only: F G C H / (C H - F G + F G C H), F Ta, G 1.55, C Tb, H 1.23",
     "worked by hand"},
    {0.f, 0.f, 1.f, "no knuckle, both lengths at least 0.075 Di: 1", "worked by hand"},
};

TEST_F(StiffnessCorrection, FiveKnuckleConfigurations) {
    for (const auto& c : kConfigs) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("ra", c.ra), show("rb", c.rb), show("kappa", c.kappa)}));
        joint(c.ra, c.rb);
        const float kappa = EXJCOR(e());
        // The tolerance is relative, about 4e-5 at 1.90884, which leaves room for expected values
        // rounded to five decimals.
        EXPECT_NEAR(kappa, c.kappa, 2e-5f * c.kappa);
        EXPECT_EQ(w()(fw::RawStiffnessFactor), kappa);
    }
}

TEST_F(StiffnessCorrection, EqualKnucklesKeepTheirRatios) {
    joint(1.5f, 1.5f);
    EXJCOR(e());
    // The mean radius adds half the flange thickness: 1.5 + 0.5 / 2 = 1.75. The chart ratios
    // follow from it, x = 1.75 / 0.5 = 3.5 and y = 1.75 / 5 = 0.35, which is a breakpoint with
    // table value 1.55.
    EXPECT_FLOAT_EQ(w()(fw::InnerKnuckleMean), 1.75f);
    EXPECT_FLOAT_EQ(w()(fw::RadialSpan), 5.f);
    EXPECT_FLOAT_EQ(w()(fw::ShellIDOverFlange), 78.f);
    EXPECT_FLOAT_EQ(w()(fw::FirstTableX), 3.5f);
    EXPECT_FLOAT_EQ(w()(fw::FirstTableY), 0.35f);
    EXPECT_NEAR(w()(fw::FirstTableFactor), 1.55f, 1e-5f);
    EXPECT_NEAR(w()(fw::ThinShellFactorA), 1.231508f, 2e-6f);
    EXPECT_EQ(flag(ej::FluedFirstChartFlag), 0.f);
}

TEST_F(StiffnessCorrection, ShortCylinderLengthFactor) {
    // u = L / Di; below 0.075 the quartic 0.961 - 11.293 u + 450.903 u^2 - 5647 u^3 +
    // 23140 u^4: 1.0000523 at u = 0.074, 0.961 at u = 0.
    struct Row {
        float L1, factor;
        const char* why;
    };
    const Row rows[] = {{0.074f * 39.f, 1.0000523f, "u = 0.074: the quartic meets 1"},
                        {0.f, 0.961f, "u = 0"},
                        {3.f, 1.f, "u = 3 / 39 = 0.0769: 1"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(caseTrace(r.why, "worked by hand"));
        // Without knuckles no chart or thin-shell factor enters, so kappa shows the length factor
        // alone. L2 stays at 4.75, and only the first cylinder's factor moves.
        joint(0.f, 0.f, r.L1);
        const float kappa = EXJCOR(e());
        EXPECT_NEAR(w()(fw::LengthFactor(1)), r.factor, 2e-5f);
        EXPECT_EQ(w()(fw::LengthFactor(2)), 1.f);
        EXPECT_NEAR(kappa, r.factor, 2e-5f) << "no knuckle: kappa = Lf";
    }
}

TEST_F(StiffnessCorrection, ThinShellFactorsAboveRatio160) {
    // Di 100, t_f 0.5: v = 200; Ta = 2.92 x 200^-0.211 = 0.954697, Tb = 1.86 x 200^-0.122
    // = 0.974512.
    joint(1.5f, 1.5f);
    // Must follow joint(), which sets 39. Lengths of 10 give u = 0.1; the default lengths would
    // give 0.063 and 0.048 on this diameter, below 0.075, and bring the quartic into kappa.
    w()(fw::ShellID) = 100.f;
    w()(fw::CylinderLength(1)) = 10.f;
    w()(fw::CylinderLength(2)) = 10.f;
    const float kappa = EXJCOR(e());
    EXPECT_NEAR(w()(fw::ThinShellFactorA), 0.954697f, 2e-6f);
    EXPECT_NEAR(kappa, 0.954697f * 1.55f, 1e-5f);
    // This call resets the record, so the diameter and lengths are given again below. With the
    // outer knuckle alone, kappa rests on factor B instead of A.
    joint(0.f, 1.5f);
    w()(fw::ShellID) = 100.f;
    w()(fw::CylinderLength(1)) = 10.f;
    w()(fw::CylinderLength(2)) = 10.f;
    EXJCOR(e());
    EXPECT_NEAR(w()(fw::ThinShellFactorB), 0.974512f, 2e-6f);
}

TEST_F(StiffnessCorrection, EmptyRecordGivesAFiniteFactor) {
    // A record with nothing in it: every ratio with a zero divisor is 0, no factor is
    // Inf or NaN.
    w().fill(0.f);
    const float kappa = EXJCOR(e());
    EXPECT_TRUE(std::isfinite(kappa));
    // The intermediate words are checked as well as the result, and the assertion stops at the
    // first bad word and prints its number.
    for (long word = fw::InnerKnuckleMean; word <= fw::kLastDefined; ++word)
        ASSERT_TRUE(std::isfinite(w()(word))) << word;
}

}  // namespace exjcor_test
}  // namespace
}  // namespace kalvo
