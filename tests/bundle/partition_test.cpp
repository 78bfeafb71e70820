// Flat partition plates: minimum by size, the plate formula t = b sqrt(p B / (1.5 S)) + c in
// three edge conditions, roundings, messages and the plate record.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bundle/partition.h"
#include "core/cells/bundle.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet_data.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/partplate.h"
#include "core/slots.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace partition_test {

using test::caseTrace;
namespace pp = partplate;

// With L 20, W 10, S 20000, c 0.125: q(k) = 1.5 x 20000 (0.25 / 10)^2 / B = 18.75 / B and
// t(k) = 10 sqrt(p B / 30000) + 0.125; B = 0.657, 0.4973, 0.7146 (aspect ratio 2).
class Partition : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
        e().run.rc(rc::StandardClearance) = 0.125f;
    }
    Engine& e() { return *tree_.e; }
    void fresh() {
        e().beginRun();
        SetUp();
    }
    float word(long w) { return e().store.out(w); }
    static PlateArgs plate(float p, float given = 0.f) {
        PlateArgs a;
        a.L = 20.f;
        a.W = 10.f;
        a.S = 20000.f;
        a.matClass = 1;
        a.D = 23.25f;
        a.F = 1.f;
        a.thickness = given;
        a.designCode = 1.f;
        a.temaClass = 2;
        a.slot = 44;
        a.c = 0.125f;
        a.p = p;
        a.factor = 1.f;
        return a;
    }
    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

struct WordCase {
    long word;
    float value;
};

TEST_F(Partition, PressureOf15) {
    PlateArgs a = plate(15.f);
    PPLTHK(e(), a);
    const WordCase words[] = {
        {pp::SizeMinimum, 0.375f},
        {pp::Coefficient(1), 0.657f},
        {pp::Coefficient(2), 0.4973f},
        {pp::Coefficient(3), 0.7146f},
        {pp::CarriedPressure(1), 28.539f},
        {pp::CarriedPressure(2), 37.704f},
        {pp::CarriedPressure(3), 26.238f},
        {pp::Required(1), 0.30625f},
        {pp::Required(2), 0.28269f},
        {pp::Required(3), 0.31402f},
        {pp::Governing, 3.f},
        {pp::Pressure, 15.f},
        {pp::Allowable, 20000.f},
        {pp::Corrosion, 0.125f},
        {pp::Length, 20.f},
        {pp::Width, 10.f},
        {pp::SideA(2), 20.f},
        {pp::SideB(3), 10.f},
        {pp::Ratio(1), 2.f},
        {pp::CoefficientCopy(3), 0.7146f},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(caseTrace(("word " + std::to_string(w.word)).c_str(), "worked by hand"));
        EXPECT_NEAR(word(w.word), w.value, 2e-3f * std::fabs(w.value) + 1e-5f);
    }
    EXPECT_NEAR(a.required, 0.31402f, 1e-5f);
    EXPECT_FLOAT_EQ(a.thickness, 0.375f);
    EXPECT_NEAR(a.carried[1], 37.704f, 2e-3f);
}

TEST_F(Partition, PressureOf60IsRoundedOnce) {
    // t(3) = 10 sqrt(60 x 0.7146 / 30000) + 0.125 = 0.50305 -> 0.5625 on the 1/16 step.
    PlateArgs a = plate(60.f);
    PPLTHK(e(), a);
    EXPECT_NEAR(a.required, 0.50305f, 1e-5f);
    EXPECT_FLOAT_EQ(a.thickness, 0.5625f);
}

TEST_F(Partition, GivenPlateBelowRequiredIsKept) {
    PlateArgs a = plate(60.f, 0.375f);
    const std::string lines = test::messagesOf(tree_, [&] { PPLTHK(e(), a); });
    EXPECT_FLOAT_EQ(a.thickness, 0.375f);
    EXPECT_NE(lines.find("Message,Warning; 356;44;0.375000;"), std::string::npos) << lines;
    EXPECT_NE(lines.find("; 0;0.5030"), std::string::npos) << lines;  // 0.50305
    EXPECT_EQ(lines.find(" 753;"), std::string::npos) << lines;
}

TEST_F(Partition, GivenPlateBelowMinimum) {
    // p 1: t(3) = 10 sqrt(0.7146 / 30000) + 0.125 = 0.1738 < 0.25: no 356; 0.25 < 0.375.
    PlateArgs a = plate(1.f, 0.25f);
    const std::string lines = test::messagesOf(tree_, [&] { PPLTHK(e(), a); });
    EXPECT_FLOAT_EQ(a.thickness, 0.25f);
    EXPECT_NE(lines.find("Message,Warning; 753;44;0.250000; 0;0.375000"), std::string::npos)
        << lines;
}

TEST_F(Partition, NoPressureKeepsTheMinimum) {
    // Derived pressure with code 0: the smallest carried by the minimum, 18.75 / 0.7146 =
    // 26.238, at which t(3) = 0.375 exactly and the other cases need less.
    PlateArgs a = plate(0.f);
    PPLTHK(e(), a);
    EXPECT_NEAR(word(pp::Pressure), 26.238f, 2e-3f);
    EXPECT_NEAR(a.p, 26.238f, 2e-3f);
    EXPECT_FLOAT_EQ(a.thickness, 0.375f);
    EXPECT_NEAR(a.required, 0.375f, 1e-5f);
    // Edge code 2 takes the pressure of case 2, 18.75 / 0.4973 = 37.704; case 3 asks more at
    // it and governs: t(3) = c + (0.375 - c) sqrt(0.7146 / 0.4973) = 0.125 + 0.25 x 1.198733
    // = 0.424683, rounded up to 1/16 in: 0.4375.
    fresh();
    e().master.M(cells::bundle::PlateEdgeCode, 44) = 2.f;
    a = plate(0.f);
    PPLTHK(e(), a);
    EXPECT_NEAR(word(pp::Pressure), 37.704f, 2e-3f);
    EXPECT_NEAR(a.required, 0.424683f, 1e-4f);
    EXPECT_FLOAT_EQ(word(pp::Governing), 3.f);
    EXPECT_FLOAT_EQ(a.thickness, 0.4375f);
}

struct CoefficientCase {
    long edgeCase;
    float ratio, B;
    const char* why;
};
constexpr CoefficientCase kCoefficients[] = {
    {1, 0.2f, 0.02f, "below the first breakpoint"},
    {1, 3.0f, 0.718f, "at the last breakpoint"},
    {1, 5.0f, 0.718f, "above the last"},
    {1, 1.25f, 0.423f, "0.539 - 0.25 / 0.5 x 0.232"},
    {2, 2.0f, 0.4973f, "at 2.0"},
    {3, 2.0f, 0.7146f, "at 2.0"},
    {2, 2.5f, 0.5f, "above 2.0"},
    {3, 2.5f, 0.75f, "above 2.0"},
    {2, 1.1f, 0.4404f, "0.4626 - 0.5 x 0.0444"},
};

TEST_F(Partition, Coefficient) {
    for (const auto& c : kCoefficients) {
        SCOPED_TRACE(caseTrace(c.why, "coefficient table, worked by hand"));
        EXPECT_NEAR(plateCoefficient(c.edgeCase, c.ratio), c.B, 1e-5f);
    }
}

// Longitudinal baffle: 1/4 in carbon steel, 1/8 in alloy, 1/4 in alloy under class R,
// whatever thickness is passed in (c 0, p 1: every case needs less than 1/8 in).
struct BaffleCase {
    std::int64_t matClass;
    float cellClass, thickness;
    const char* why;
};
constexpr BaffleCase kLongBaffles[] = {
    {1, 2.f, 0.25f, "carbon steel"},
    {3, 2.f, 0.125f, "alloy"},
    {3, 3.f, 0.25f, "alloy, class R"},
};

TEST_F(Partition, LongitudinalBaffleStart) {
    for (const auto& c : kLongBaffles) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        e().master.M(cells::general::TshMethodSel) = c.cellClass;
        PlateArgs a = plate(1.f, 0.5f);
        a.slot = slot::LongitudinalBaffle;
        a.matClass = c.matClass;
        a.c = 0.f;
        PPLTHK(e(), a);
        EXPECT_FLOAT_EQ(word(pp::LongBaffleDefault), c.thickness);
        EXPECT_FLOAT_EQ(a.thickness, c.thickness);
    }
}

// No plate to evaluate: the minimum stays, words 1-6 and 14-30 stay 0, a status log line.
struct NoDesignCase {
    float L, W, S;
    const char* why;
};
constexpr NoDesignCase kNoDesign[] = {
    {20.f, 10.f, 0.f, "allowable 0"},
    {20.f, 0.f, 20000.f, "width 0"},
    {-1.f, 10.f, 20000.f, "negative length"},
};

TEST_F(Partition, NothingToDivideBy) {
    for (const auto& c : kNoDesign) {
        SCOPED_TRACE(caseTrace(c.why, "sound behaviour"));
        fresh();
        e().store.out(pp::Governing) = 9.f;  // another component's word
        tree_.host.logs.clear();
        PlateArgs a = plate(15.f);
        a.L = c.L;
        a.W = c.W;
        a.S = c.S;
        PPLTHK(e(), a);
        EXPECT_FLOAT_EQ(a.thickness, 0.375f);
        EXPECT_EQ(tree_.host.logs.size(), 1u);
        for (long w = 1; w <= pp::RecordSize; ++w) {
            if (w >= 11 && w <= 13) continue;
            if (w == pp::SizeMinimum) continue;
            EXPECT_EQ(word(w), 0.f) << "word " << w;
        }
        EXPECT_FLOAT_EQ(word(pp::SizeMinimum), 0.375f);
    }
}

TEST_F(Partition, NoPressureCanBeDerived) {
    // A minimum equal to the allowance carries nothing: the step ends at once. The thickness
    // is the minimum raised by the standard clearance (|t - c| = 0 < 1/8).
    PlateArgs a = plate(0.f);
    a.c = 0.375f;
    tree_.host.logs.clear();
    PPLTHK(e(), a);
    EXPECT_FLOAT_EQ(a.thickness, 0.5f);
    EXPECT_FLOAT_EQ(a.required, 0.375f);
    EXPECT_EQ(word(pp::Pressure), 0.f);
    EXPECT_EQ(tree_.host.logs.size(), 1u);
}

TEST_F(Partition, RecordIsClearedFirst) {
    e().store.out(50) = 7.f;
    e().store.out(pp::LongBaffleDefault) = 7.f;
    PlateArgs a = plate(15.f);
    PPLTHK(e(), a);
    EXPECT_EQ(word(50), 0.f);
    EXPECT_EQ(word(pp::LongBaffleDefault), 0.f);
}

}  // namespace partition_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace partition_test {

// Metric minimum (design code 3, no TEMA class), millimetres: D 700 > 600 gives 12 mm carbon
// steel, 10 mm alloy, rounded to the 1 mm step; no size minimum in word 32. With L 500,
// W 250, S 137.9, c 3, p 0.1: t(3) = 250 sqrt(0.1 x 0.7146 / 206.85) + 3 = 7.6467.
TEST_F(Partition, MetricMinimumWithoutTemaClass) {
    const std::int64_t classes[] = {1, 3};
    const float minimum[] = {12.f, 10.f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(caseTrace(i == 0 ? "carbon steel" : "alloy", "worked by hand"));
        fresh();
        test::setUnits(e(), 2);
        e().run.rc(rc::LengthStep) = 1.f;
        e().run.rc(rc::StandardClearance) = 3.f;
        PlateArgs a = plate(0.1f);
        a.L = 500.f;
        a.W = 250.f;
        a.S = 137.9f;
        a.matClass = classes[i];
        a.D = 700.f;
        a.F = 25.4f;
        a.designCode = 3.f;
        a.temaClass = 4;
        a.c = 3.f;
        PPLTHK(e(), a);
        EXPECT_FLOAT_EQ(a.thickness, minimum[i]);
        EXPECT_EQ(word(pp::SizeMinimum), 0.f);
        EXPECT_NEAR(a.required, 7.6467f, 2e-3f);
    }
}

}  // namespace partition_test
}  // namespace
}  // namespace kalvo
