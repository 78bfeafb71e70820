// Baffle and tubesheet holes, the maximum unsupported tube span and the cross-over flow
// area of a floating-head cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bundle/baffle_holes.h"
#include "bundle/steps.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/flowarea.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace baffle_holes_test {

using test::caseTrace;
namespace bdl = cells::bundle;
namespace cov = cells::cover;

constexpr long kTube = 301;

class BaffleHoles : public ::testing::Test {
  protected:
    void SetUp() override { fresh(); }
    Engine& e() { return *tree_.e; }
    void fresh(int units = 1) {
        e().beginRun();
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), units);
        e().run.rc(rc::UnitSystemCopy) = static_cast<float>(units);
        lib_ = {};
        material(1.f);
        e().platform.setPropertySource(&lib_);
    }
    // The tube material of class `cls` (general data word 5), modulus 30.
    void material(float cls, float modulus = 30.f) {
        auto& m = lib_.materials[kTube];
        m.generalData = {{5, cls}};
        m.values.clear();
        if (modulus > 0.f) m.values[8] = modulus;
        M(bdl::TubeMaterial) = static_cast<float>(kTube);
    }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    // The message lines of one BAFHOL call.
    std::string run() {
        return test::messagesOf(tree_, [&] { BAFHOL(e()); });
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// Baffle holes: 1/64 in on spans above 36 in of tubes up to 1.25 in, else 1/32 in.
struct HoleCase {
    int units;
    float od, span, clearance, hole;
    const char* why;
};
constexpr HoleCase kHoles[] = {
    {1, 0.75f, 40.f, 0.015625f, 0.765625f, "0.75 in, span 40 in: 1/64 in"},
    {1, 0.75f, 36.f, 0.03125f, 0.78125f, "span 36 in is not above 36: 1/32 in"},
    {1, 1.5f, 50.f, 0.03125f, 1.53125f, "1.5 in is above 1.25 in: 1/32 in"},
    {2, 19.05f, 1000.f, 0.4f, 19.45f, "SI: 19.05 mm, 1000 mm = 39.4 in: 0.4 mm"},
};

TEST_F(BaffleHoles, BaffleHoleClearance) {
    for (const auto& c : kHoles) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh(c.units);
        M(bdl::TubeOD) = c.od;
        M(bdl::LongestTubeSpan) = c.span;
        run();
        EXPECT_NEAR(M(bdl::BaffleHoleClearance), c.clearance, 1e-6f);
        EXPECT_NEAR(M(bdl::BaffleHoleDiameter), c.hole, 1e-5f);
        EXPECT_EQ(e().run.rc(rc::CurrentComponent), 0.f);
    }
}

TEST_F(BaffleHoles, GivenHoleAndClearance) {
    M(bdl::TubeOD) = 0.75f;
    in(in::BaffleHoleClearanceGiven) = 0.02f;
    in(in::BaffleHoleGiven) = 0.8f;
    run();
    EXPECT_NEAR(M(bdl::BaffleHoleClearance), 0.02f, 1e-6f);
    EXPECT_NEAR(M(bdl::BaffleHoleDiameter), 0.8f, 1e-6f);
}

// Tubesheet holes (standard or close fit) and tie-rod holes run without a tube material.
TEST_F(BaffleHoles, TubesheetAndTieRodHoles) {
    M(bdl::TubeMaterial) = 0.f;
    M(bdl::TubeOD) = 1.f;
    in(in::TubeHoleFit) = 2.f;
    M(bdl::TieRodDiameter) = 0.5f;
    run();
    EXPECT_NEAR(M(bdl::TubeHoleClearance), 0.010f, 1e-6f);
    EXPECT_NEAR(M(bdl::TubeHoleDiameter), 1.010f, 1e-6f);
    EXPECT_NEAR(M(bdl::TieRodHoleDiameter), 0.5625f, 1e-6f);
    EXPECT_NEAR(M(bdl::TieRodDiameterAgain), 0.5f, 1e-6f);
    EXPECT_EQ(M(bdl::BaffleHoleDiameter), 0.f) << "no tube material: no baffle hole";
}

// The maximum span against the governing span: message 146 carries the span and Smax.
struct SpanCase {
    float cls, od, fins, wall, temperature, modulusGiven, span;
    const char* line;  // part of the message line 146 with its two values
    const char* why;
};
const SpanCase kSpans[] = {
    {1.f, 0.75f, 0.f, 0.065f, 0.f, 0.f, 65.f, " 146;38;65.000000; 0;60.000000",
     "carbon steel class 1, 0.75 in: 60 in"},
    {5.f, 0.75f, 0.f, 0.065f, 0.f, 0.f, 53.f, " 146;38;53.000000; 0;52.000000",
     "copper class 5 (group 2): 52 in"},
    {1.f, 0.70f, 0.f, 0.065f, 0.f, 0.f, 61.f, " 146;38;61.000000; 0;60.000000",
     "0.70 in: the 0.75 in entry"},
    {1.f, 0.75f, 19.f, 0.049f, 0.f, 0.f, 50.f, " 146;38;50.000000; 0;47.198",
     "low fin, 19 fins/in: Dr 0.625 (52 in), fk 0.907662, 47.1984"},
    {1.f, 0.75f, 0.f, 0.065f, 800.f, 24.3f, 58.f, " 146;38;58.000000; 0;56.92",
     "800 F above the 750 F limit: 60 (24.3 / 30)^(1/4) = 56.921"},
    {25.f, 0.75f, 0.f, 0.065f, 800.f, 24.3f, 61.f, " 146;38;61.000000; 0;60.000000",
     "class 25 takes the limit 9999 of classes 11 to 20"},
};

TEST_F(BaffleHoles, MaximumSpan) {
    for (const auto& c : kSpans) {
        SCOPED_TRACE(caseTrace(c.why, "span table and formulas, worked by hand"));
        fresh();
        material(c.cls);
        M(bdl::TubeOD) = c.od;
        M(bdl::TubeWall) = c.wall;
        M(bdl::TubeType) = c.fins;
        M(cells::side::TubeSideMeanMetalTemp) = c.temperature;
        in(in::div2::TubeModulus) = c.modulusGiven;
        M(bdl::LongestTubeSpan) = c.span;
        const std::string lines = run();
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
    }
}

// SI low-fin tube of 1102 fins per metre (27.99 fins per inch: the 28-fin tube, h 0.037 in):
// D 0.75 in, t 0.049 in, Dr 0.676 in takes the 0.75 in entry (60 in); I1 = 0.63958 x 3.1416 x
// 0.06121 = 0.122990, I2 = 0.627 x 3.1416 x 0.049 = 0.096519, fk = 0.941210, Smax = 60 x
// 0.941210 x 25.4 = 1434.40 mm. (With h 0.0625 it would be 52 x 0.907662 x 25.4 = 1198.8.)
TEST_F(BaffleHoles, SiLowFinTube) {
    fresh(2);
    M(bdl::TubeOD) = 19.05f;
    M(bdl::TubeWall) = 1.2446f;
    M(bdl::TubeType) = 1102.f;
    M(bdl::LongestTubeSpan) = 1500.f;
    const std::string lines = run();
    EXPECT_NE(lines.find(" 146;38;1500.000000; 0;1434.4"), std::string::npos) << lines;
    fresh(2);
    M(bdl::TubeOD) = 19.05f;
    M(bdl::TubeWall) = 1.2446f;
    M(bdl::TubeType) = 1102.f;
    M(bdl::LongestTubeSpan) = 1300.f;
    EXPECT_EQ(run().find(" 146;"), std::string::npos) << "1300 mm is within 1434.4 mm";
}

// Without modulus data the temperature correction is 1 (never a NaN span).
TEST_F(BaffleHoles, NoModulusData) {
    material(1.f, 0.f);
    M(bdl::TubeOD) = 0.75f;
    M(cells::side::TubeSideDesignTemp) = 900.f;
    M(bdl::LongestTubeSpan) = 65.f;
    const std::string lines = run();
    EXPECT_NE(lines.find(" 146;38;65.000000; 0;60.000000"), std::string::npos) << lines;
}

// A U-tube bundle whose bend span exceeds the maximum gets 760, not 146.
TEST_F(BaffleHoles, BendSpanMessage) {
    M(bdl::TubeOD) = 0.75f;
    in(in::RearHeadType) = 7.f;
    M(bdl::UTubeRearSpan) = 70.f;
    M(bdl::LongestTubeSpan) = 65.f;
    const std::string lines = run();
    EXPECT_NE(lines.find(" 760;38;70.000000; 0;60.000000"), std::string::npos) << lines;
    EXPECT_EQ(lines.find(" 146;"), std::string::npos) << lines;
}

// The table: entries, brackets, and the lines through the nearest two entries outside.
TEST(MaxSpanTable, Entries) {
    struct Case {
        float d;
        bool group2;
        float span;
        const char* why;
    };
    const Case cases[] = {
        {0.75f, false, 60.f, "entry"},
        {0.755f, false, 60.f, "within 0.01 in"},
        {0.70f, false, 60.f, "bracketed: the larger diameter"},
        {1.0f, true, 64.f, "group 2"},
        {2.5f, false, 150.f, "beyond 2 in: the line through 1.5 and 2.0 in"},
        {0.2f, false, 22.4f, "below 1/4 in: the line through 0.25 and 0.375 in, 26 - 0.05 x 72"},
        {0.125f, true, 22.f - 0.125f * 64.f, "group 2 below 1/4 in: slope 8 / 0.125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "span table, worked by hand"));
        EXPECT_NEAR(maxSpanTable(c.d, c.group2), c.span, 1e-3f);
    }
    EXPECT_LT(maxSpanTable(0.2f, false), maxSpanTable(0.25f, false));
}

// Fin heights: 28 and 30 fins per inch have their own, the density snapped to the whole
// number (1102 fins per metre = 27.99 fins per inch is the 28-fin tube).
TEST(FinSpanFactor, FinHeights) {
    struct Case {
        float fins, root;
        const char* why;
    };
    const Case cases[] = {
        {19.f, 0.625f, "h 0.0625"},
        {28.f, 0.676f, "h 0.037"},
        {1102.f * 0.0254f, 0.676f, "27.99 snaps to 28"},
        {1181.f * 0.0254f, 0.686f, "29.997 snaps to 30: h 0.032"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        float root = 0.f;
        bool defined = false;
        finSpanFactor(0.75f, 0.049f, c.fins, root, defined);
        EXPECT_NEAR(root, c.root, 1e-5f);
        EXPECT_TRUE(defined);
    }
    float root = 0.f;
    bool defined = false;
    EXPECT_NEAR(finSpanFactor(0.75f, 0.049f, 19.f, root, defined), 0.907662f, 1e-5f);
    // Fins too high for the tube: no correction.
    EXPECT_EQ(finSpanFactor(0.1f, 0.049f, 19.f, root, defined), 1.f);
    EXPECT_FALSE(defined);
}

// ---- V_FLAREA ----

class FlowArea : public BaffleHoles {
  protected:
    void cover(float type, float np) {
        M(cells::general::ExchangerKind) = 3.f;
        e().master.M(col::TypeCode, slot::RearCover) = type;
        M(cells::side::TubeSidePasses) = np;
    }
};

// Type 5, R 20, Di 20, straight 2, 2 passes of 100 tubes 0.75 x 0.065:
// H = 20 - 0.5 sqrt(1600 - 400) = 2.67949; ASEGMT = 400 acos(0.866025) - 17.3205 x 10 =
// 36.2344; AFLNG = 40; ADISH = 76.2344; ATURAD 0.31; AONEPA = 50 x 3.1416 x 0.0961 = 15.0954.
TEST_F(FlowArea, DishCover) {
    cover(5.f, 2.f);
    M(cov::FloatCoverStraight) = 2.f;
    float r = 20.f;
    const std::string lines =
        test::messagesOf(tree_, [&] { V_FLAREA(e(), 0.75f, 0.065f, 100.f, 0.5f, 20.f, r); });
    EXPECT_NEAR(M(cov::CrossOverArea), 76.2344f, 2e-3f);
    EXPECT_NEAR(M(cov::PassFlowArea), 15.0954f, 1e-3f);
    EXPECT_TRUE(lines.empty()) << lines;
}

// The report's block of the same cover: Di 20 and straight 2 give 2 x 20 = 40; the dish's
// share 2 x 36.2344 / 2 = 36.2344 and the turnaround 40 + 36.2344 = 76.2344; the tube inside
// radius (0.75 - 0.13) / 2 = 0.31, its area 3.1416 x 0.0961 = 0.301908, one pass
// 100 x 0.301908 / 2 = 15.0954, required (class B, factor 1) the same.
TEST_F(FlowArea, ReportBlockOfDishCover) {
    cover(5.f, 2.f);
    M(cov::FloatCoverStraight) = 2.f;
    float r = 20.f;
    V_FLAREA(e(), 0.75f, 0.065f, 100.f, 0.5f, 20.f, r);
    const FlowAreaBlock& b = e().bundle.flowArea;
    const struct {
        long word;
        float expected;
    } rows[] = {{flowarea::Di, 20.f},          {flowarea::Radius, 20.f},
                {flowarea::Depth, 2.67949f},    {flowarea::Segment, 36.2344f},
                {flowarea::Passes, 2.f},        {flowarea::FlangeArea, 40.f},
                {flowarea::Turnaround, 76.2344f}, {flowarea::TubeOd, 0.75f},
                {flowarea::TubeWall, 0.065f},   {flowarea::Tubes, 100.f},
                {flowarea::TubeRadius, 0.31f},  {flowarea::PassArea, 15.0954f},
                {flowarea::DishShare, 36.2344f}, {flowarea::Required, 15.0954f},
                {flowarea::TubeArea, 0.301908f}, {flowarea::Straight, 2.f}};
    for (const auto& row : rows)
        EXPECT_NEAR(b(row.word), row.expected, 2e-3f * std::max(1.f, row.expected))
            << "word " << row.word;
    // A cover that gives no area leaves the whole block at 0, also after a good one.
    r = 8.f;
    V_FLAREA(e(), 0.75f, 0.065f, 100.f, 0.5f, 20.f, r);
    for (long w = 1; w <= flowarea::Words; ++w) EXPECT_EQ(b(w), 0.f) << "word " << w;
}

TEST_F(FlowArea, Type2Radius) {
    cover(2.f, 2.f);
    e().master.M(col::Thickness, slot::RearCover) = 0.5f;
    e().master.M(cov::Depth, slot::RearCover) = 8.f;
    float r = 0.f;
    V_FLAREA(e(), 0.75f, 0.065f, 100.f, 0.5f, 31.f, r);
    EXPECT_NEAR(r, 27.f, 1e-4f) << "0.9 x (31 - 2 x 0.5)";
}

// R 8 below Di / 2 = 10: no real area; ADISH 0, no message 18.
TEST_F(FlowArea, NoRealArea) {
    cover(5.f, 2.f);
    float r = 8.f;
    const std::string lines =
        test::messagesOf(tree_, [&] { V_FLAREA(e(), 0.75f, 0.065f, 100.f, 0.5f, 20.f, r); });
    EXPECT_EQ(M(cov::CrossOverArea), 0.f);
    EXPECT_NEAR(M(cov::PassFlowArea), 15.0954f, 1e-3f);
    EXPECT_TRUE(lines.empty()) << lines;
    cover(5.f, 0.f);
    V_FLAREA(e(), 0.75f, 0.065f, 100.f, 0.5f, 20.f, r);
    EXPECT_EQ(M(cov::PassFlowArea), 0.f) << "no passes";
}

// Class R needs 1.3 AONEPA: 400 tubes in 2 passes give AONEPA = 200 x 3.1416 x 0.0961 =
// 60.3816, below the cover's 76.2344; 1.3 x 60.3816 = 78.496 is above it, so only class R
// posts message 18 (with Note 857 for the type-5 cover).
TEST_F(FlowArea, ClassR) {
    for (const float tema : {1.f, 3.f}) {
        SCOPED_TRACE(caseTrace(tema == 3.f ? "class R" : "class B", "worked by hand"));
        fresh();
        cover(5.f, 2.f);
        M(cells::general::TshMethodSel) = tema;
        M(cov::FloatCoverStraight) = 2.f;
        float r = 20.f;
        V_FLAREA(e(), 0.75f, 0.065f, 400.f, 0.5f, 20.f, r);
        EXPECT_EQ(test::posted(e(), code::msgno::CoverTooShallow, slot::RearCover), tema == 3.f);
        EXPECT_EQ(test::posted(e(), code::msgno::ShallowCoverNote, slot::RearCover), tema == 3.f);
    }
}

}  // namespace baffle_holes_test
}  // namespace
}  // namespace kalvo
