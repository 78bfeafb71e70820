// Default saddle dimensions. Expected values are worked by hand from the rules in inches
// (f = 1 in US runs, 25.4 in SI runs): w = (Do + 2 tw) sin(theta / 2) f with theta = 120
// when none is given, s = 0.666 w, the web and bolt hole by D, b = 4 dh + 2 tg (at least
// 4 f), c = b - 2 dh, slot dh + f, H = D/2 f + allowance (6 f, or 150 mm on design code 3),
// each rounded up to r1 (1/16 in or 1 mm); the height of a support rounded up to r2 (1/8 in
// or 3 mm).

#include "supports/supdim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cells/supports.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "supports/steps.h"

namespace kalvo {
namespace {
namespace supdim_test {

namespace sup = cells::supports;

constexpr MasterCell kUnitSystem{4, 124}, kShellType{1, 1}, kShellOD{3, 1}, kKind{4, 125};
constexpr MasterCell kSupportType{1, 47}, kODFallback{9, 123}, kIDFallback{10, 123};
constexpr MasterCell kKettleOD{3, 127}, kBeltType{1, 115}, kBeltOD{3, 115};
constexpr MasterCell kHeight{2, 121}, kWidth{3, 121}, kSpacing{4, 121}, kLength{5, 121},
    kEdge{6, 121}, kRibs{7, 121}, kWeb{8, 121}, kHole{9, 121}, kSlot{10, 121}, kAngle{15, 2},
    kWear{15, 6}, kWearOther{15, 7}, kRibsChosen{19, 47}, kDimType{1, 121};
constexpr MasterCell Plate(long s) { return {4, s}; }
constexpr MasterCell AxisHeight(long s) { return {10, s}; }
constexpr MasterCell GivenHeight(long s) { return {13, s}; }
constexpr MasterCell Material(long s) { return {2, s}; }

class SupportDimensions : public ::testing::Test {
  protected:
    Engine& e() { return *e_; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& rc(long w) { return e().run.rc(w); }

    // A US job: design code 1, rounding steps 1/16 and 1/8 in, support 1 with a material.
    void us(float od) {
        M(kUnitSystem) = 1.f;
        M(kShellOD) = od;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::LengthUnitsPerInch) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        M(Material(47)) = 1.f;
    }
    // The same in SI: millimetres, steps 1 and 3 mm.
    void si(float odMm) {
        us(odMm);
        M(kUnitSystem) = 2.f;
        rc(rc::LengthStep) = 1.f;
        rc(rc::StandardClearance) = 3.f;
        rc(rc::LengthUnitsPerInch) = 25.4f;
    }
    long logsNaming(const std::string& part) const {
        return std::count_if(host_.logs.begin(), host_.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<float> cells() {
        return {e().master.data(), e().master.data() + 200 * 31};
    }

    test::FakeHost host_;
    std::unique_ptr<Engine> e_ = test::makeEngine(&host_);
};

struct CellCase {
    const char* what;
    MasterCell cell;
    float us, si;  // expected value on a 24 in (609.6 mm) shell
    const char* source;
};
// w = 24 sin 60 = 20.78461 in (527.929 mm); s = 0.666 w = 13.84255 (351.601); H = 12 + 6 =
// 18 in (304.8 + 152.4 = 457.2 mm); tg 0.375 in (9.525 mm), dh 0.875 in (22.225 mm);
// b = 3.5 + 0.75 = 4.25 in (107.95 mm); c = 2.5 in (63.5 mm); slot 1.875 in (47.625 mm);
// base plate 0.375 in (9.525 mm); support height 18 in, and 458 mm up to 3 mm: 459.
const CellCase kShell24[] = {
    {"contact angle", kAngle, 120.f, 120.f, "no angle given"},
    {"base plate width", kWidth, 20.8125f, 528.f, "24 sin 60 rounded up"},
    {"bolt spacing", kSpacing, 13.875f, 352.f, "0.666 w rounded up"},
    {"height to the axis", kHeight, 18.f, 458.f, "D/2 + 6 in rounded up"},
    {"web thickness", kWeb, 0.375f, 10.f, "D above 12, not above 24"},
    {"bolt hole", kHole, 0.875f, 23.f, "D at least 14, below 42"},
    {"base plate length", kLength, 4.25f, 108.f, "4 dh + 2 tg"},
    {"bolt to edge", kEdge, 2.5f, 64.f, "b - 2 dh"},
    {"slot length", kSlot, 1.875f, 48.f, "dh + 1 in"},
    {"ribs", kRibs, 1.f, 1.f, "D not above 24"},
    {"ribs chosen", kRibsChosen, 1.f, 1.f, "D not above 24"},
    {"base plate thickness", Plate(47), 0.375f, 10.f, "Dv not above 24 in"},
    {"support height", AxisHeight(47), 18.f, 459.f, "H rounded up to r2"},
};

TEST_F(SupportDimensions, ShellOf24InchesInUsAndSiUnits) {
    for (const bool metric : {false, true}) {
        e_ = test::makeEngine(&host_);
        if (metric) si(609.6f); else us(24.f);
        V_SUPDIM(e());
        for (const auto& c : kShell24) {
            SCOPED_TRACE(test::caseTrace(c.what, c.source, {test::show("SI", metric)}));
            EXPECT_NEAR(M(c.cell), metric ? c.si : c.us, metric ? 1e-3f : 1e-5f);
        }
    }
    EXPECT_EQ(logsNaming(" V_SUPDIM - Calculating support dimensions"), 2);
}

// Web, bolt hole, base plate length and ribs by the diameter (inches), at the limits.
struct SizeCase {
    float d, ribs, web, hole, length;
    const char* why;
};
const SizeCase kSizes[] = {
    {12.f, 1.f, 0.25f, 0.75f, 4.f, "b = 3 + 0.5 below 4 in: 4 in"},
    {14.f, 1.f, 0.375f, 0.875f, 4.25f, "D = 14 already takes the 0.875 in hole"},
    {24.f, 1.f, 0.375f, 0.875f, 4.25f, "D = 24 exactly: one rib, 0.375 in web"},
    {30.f, 3.f, 0.5f, 0.875f, 4.5f, "b = 3.5 + 1"},
    {42.f, 3.f, 0.5f, 1.25f, 6.f, "D = 42: three ribs, 1.25 in hole"},
    {102.f, 4.f, 0.5f, 1.5f, 7.f, "b = 6 + 1"},
};

TEST_F(SupportDimensions, SizesByDiameter) {
    for (const auto& c : kSizes) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("D", c.d)}));
        e_ = test::makeEngine(&host_);
        us(c.d);
        V_SUPDIM(e());
        EXPECT_EQ(M(kRibs), c.ribs);
        EXPECT_EQ(M(kRibsChosen), c.ribs);
        EXPECT_EQ(M(kWeb), c.web);
        EXPECT_EQ(M(kHole), c.hole);
        EXPECT_EQ(M(kLength), c.length);
        EXPECT_EQ(M(kEdge), c.length - 2.f * c.hole);
    }
}

TEST_F(SupportDimensions, NarrowGivenWidthIsWidenedToOneHundredDegrees) {
    us(24.f);
    M(kWidth) = 10.f;
    V_SUPDIM(e());
    // 10 + 135 / 16 = 18.4375: 2 asin(18.4375 / 24) = 100.390 degrees (134 steps: 99.94).
    EXPECT_NEAR(M(kAngle), 100.390f, 2e-3f);
    EXPECT_EQ(M(kWidth), 10.f) << "a given width is kept";
    // s = 0.666 x 18.4375 = 12.2794 up to 1/16: 12.3125.
    EXPECT_EQ(M(kSpacing), 12.3125f);
}

TEST_F(SupportDimensions, WidthWiderThanTheShellIsCutFirst) {
    us(24.f);
    M(kWidth) = 30.f;
    V_SUPDIM(e());
    // 24 - 1/16 = 23.9375: 2 asin(23.9375 / 24) = 171.728 degrees.
    EXPECT_NEAR(M(kAngle), 171.728f, 2e-3f);
}

TEST_F(SupportDimensions, WearPlateWidensTheSaddle) {
    struct Case { float wear, other, width; const char* why; };
    const Case cases[] = {
        {0.5f, 0.f, 21.6875f, "(24 + 1) sin 60 = 21.6506"},
        {-1.f, 0.5f, 21.6875f, "none in cell 2806: that of cell 2807"},
        {-1.f, -1.f, 20.8125f, "-1 in both: no wear plate, 24 sin 60 = 20.7846"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        e_ = test::makeEngine(&host_);
        us(24.f);
        M(kWear) = c.wear;
        M(kWearOther) = c.other;
        V_SUPDIM(e());
        EXPECT_EQ(M(kWidth), c.width);
    }
}

TEST_F(SupportDimensions, HeightAllowance) {
    struct Case { bool metric; float label, scale, code, height; const char* why; };
    const Case cases[] = {
        {false, 8.f, 1.f, 1.f, 20.f, "standard data 8 in: 12 + 8"},
        {true, 100.f, 1.f, 1.f, 405.f, "standard data 100 mm: 304.8 + 100 = 404.8"},
        {true, 0.f, 1.f, 3.f, 455.f, "design code 3: 304.8 + 150 mm = 454.8"},
        {true, 0.f, 1.f, 2.f, 458.f, "design code 2: 304.8 + 152.4 = 457.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        e_ = test::makeEngine(&host_);
        if (c.metric) si(609.6f); else us(24.f);
        rc(rc::SaddleHeightAllowance) = c.label;
        rc(rc::StdLengthFactor) = c.scale;
        rc(rc::DesignCodeCopy) = c.code;
        V_SUPDIM(e());
        EXPECT_NEAR(M(kHeight), c.height, 1e-3f);
    }
}

TEST_F(SupportDimensions, KettleAndVapourBeltDiameters) {
    // Kettle shell type 60: D = Do = 40 in; three ribs, w = 40 sin 60 = 34.6410, H = 26;
    // base plate by the kettle diameter (above 24): 0.5 in.
    us(0.f);
    M(kShellType) = 60.f;
    M(kKettleOD) = 40.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(kRibs), 3.f);
    EXPECT_EQ(M(kWidth), 34.6875f);
    EXPECT_EQ(M(kHeight), 26.f);
    EXPECT_EQ(M(Plate(47)), 0.5f);

    // A vapour belt of 30 in on a 24 in shell: the rules size by 30 (three ribs, 0.5 in web,
    // H = 15 + 6) while the saddle sits on the shell (w = 24 sin 60).
    e_ = test::makeEngine(&host_);
    us(24.f);
    M(kBeltType) = 94.f;
    M(kBeltOD) = 30.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(kRibs), 3.f);
    EXPECT_EQ(M(kWeb), 0.5f);
    EXPECT_EQ(M(kHeight), 21.f);
    EXPECT_EQ(M(kWidth), 20.8125f);
}

TEST_F(SupportDimensions, SupportTypes82And83ChangeNoCell) {
    for (const float type : {82.f, 83.f}) {
        e_ = test::makeEngine(&host_);
        us(24.f);
        M(kSupportType) = type;
        const auto before = cells();
        V_SUPDIM(e());
        EXPECT_EQ(cells(), before) << type;
    }
}

TEST_F(SupportDimensions, NoDiameterWritesNothing) {
    // No shell diameter, no copy, and an inside diameter given as 0 (-1): Do = (-1 + 1) / 1.
    us(0.f);
    M(kIDFallback) = -1.f;
    const auto before = cells();
    V_SUPDIM(e());
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(logsNaming("component    47"), 1);
}

TEST_F(SupportDimensions, ShellDiameterFallBacks) {
    // No shell diameter: the copy of cell 1723 (30 in), else the inside diameter + 1 in.
    us(0.f);
    M(kODFallback) = 30.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(kRibs), 3.f);
    EXPECT_EQ(M(kWidth), 26.f) << "30 sin 60 = 25.9808 up to 1/16";
}

TEST_F(SupportDimensions, WideningLoopIsBounded) {
    // A step of 20 in from a 10 in width on a 24 in shell: 30 in is past the diameter, the
    // angle is 180 degrees and the loop stops, with a line.
    us(24.f);
    M(kWidth) = 10.f;
    rc(rc::LengthStep) = 20.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(kAngle), 180.f);
    EXPECT_EQ(logsNaming("component    47"), 1);

    // No step at all: the loop gives up after its bound with the angle of the given width,
    // 2 asin(10 / 24) = 49.248 degrees.
    e_ = test::makeEngine(&host_);
    host_.logs.clear();
    us(24.f);
    M(kWidth) = 10.f;
    rc(rc::LengthStep) = 0.f;
    V_SUPDIM(e());
    EXPECT_NEAR(M(kAngle), 49.248f, 2e-3f);
    EXPECT_EQ(logsNaming("component    47"), 1);
}

TEST_F(SupportDimensions, RibCountIsKeptForTheRunOnly) {
    us(24.f);
    V_SUPDIM(e());
    ASSERT_EQ(M(kRibsChosen), 1.f);
    M(kShellOD) = 48.f;  // would take 4 ribs
    V_SUPDIM(e());
    EXPECT_EQ(M(kRibsChosen), 1.f) << "chosen once in the run";
    e().beginRun();
    us(48.f);
    V_SUPDIM(e());
    EXPECT_EQ(M(kRibsChosen), 4.f) << "a new run chooses again";
}

TEST_F(SupportDimensions, PerSupportThicknessAndHeight) {
    // Base plate by Dv: 0.5 in above 24, 0.625 above 48, 0.75 above 72 in.
    for (const auto& [dv, plate] : {std::pair{30.f, 0.5f}, {50.f, 0.625f}, {80.f, 0.75f}}) {
        e_ = test::makeEngine(&host_);
        us(dv);
        V_SUPDIM(e());
        EXPECT_EQ(M(Plate(47)), plate) << dv;
    }
    // Slot 47 with a given height of 20.1: it becomes the common height and slot 49 takes it
    // rounded up to 1/8 (20.125); slot 48 has no material and keeps its cells; slot 50's
    // given plate (-1, not exactly 0) is kept.
    e_ = test::makeEngine(&host_);
    us(24.f);
    M(GivenHeight(47)) = 20.1f;
    M(Material(49)) = 1.f;
    M(Material(50)) = 1.f;
    M(Plate(50)) = -1.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(AxisHeight(47)), 20.1f);
    EXPECT_EQ(M(kHeight), 20.1f);
    EXPECT_EQ(M(AxisHeight(48)), 0.f);
    EXPECT_EQ(M(Plate(48)), 0.f);
    EXPECT_EQ(M(AxisHeight(49)), 20.125f);
    EXPECT_EQ(M(Plate(49)), 0.375f);
    EXPECT_EQ(M(Plate(50)), -1.f);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 50.f);
}

TEST_F(SupportDimensions, OtherDimensionTypeChangesNoGivenCell) {
    // Type 1: nothing is worked out; given cells stay, empty ones stay 0, the contact angle
    // follows the given width, 2 asin(20 / 24) = 112.885 degrees, and the support heights
    // the given height 18.
    us(24.f);
    M(kDimType) = 1.f;
    M(kWidth) = 20.f;
    M(kHeight) = 18.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(kWidth), 20.f);
    EXPECT_EQ(M(kHeight), 18.f);
    for (const MasterCell c : {kSpacing, kLength, kEdge, kRibs, kWeb, kHole, kSlot, kRibsChosen})
        EXPECT_EQ(M(c), 0.f) << c.column;
    EXPECT_NEAR(M(kAngle), 112.885f, 2e-3f);
    EXPECT_EQ(M(AxisHeight(47)), 18.f);

    // A contact angle given in the input leaves the cell alone.
    e_ = test::makeEngine(&host_);
    us(24.f);
    M(kDimType) = 1.f;
    M(kWidth) = 20.f;
    e().input.cell(in::SaddleContactAngle) = 150.f;
    V_SUPDIM(e());
    EXPECT_EQ(M(kAngle), 0.f);
}

// The standard saddle table (design code 3, run-control word 210 = 1) through a stand-in
// row of 500 / 350 / 120 / 60 mm, 2 ribs, 8 mm web, 24 mm hole, 8 mm plate.
TEST_F(SupportDimensions, StandardTablePath) {
    std::vector<float> asked;
    SupportDimensionRoutines calls;
    calls.standardSaddle = [&](Engine&, float d) {
        asked.push_back(d);
        return StandardSaddle{500.f, 350.f, 120.f, 60.f, 2.f, 8.f, 24.f, 8.f};
    };
    si(609.6f);
    rc(rc::DesignCodeCopy) = 3.f;
    rc(rc::StandardSaddleTable) = 1.f;
    V_SUPDIM(e(), calls);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FLOAT_EQ(asked[0], 609.6f);
    struct Case { MasterCell cell; float value; const char* why; };
    const Case cases[] = {
        {kWidth, 500.f, "w"}, {kSpacing, 350.f, "s"}, {kLength, 120.f, "b"},
        {kEdge, 60.f, "c"}, {kRibs, 2.f, "n"}, {kRibsChosen, 2.f, "n"}, {kWeb, 8.f, "tg"},
        {kHole, 24.f, "dh"}, {Plate(47), 8.f, "t"},
        {kHeight, 454.8f, "unrounded: 304.8 + 150"},
        {kSlot, 0.f, "no slot on this path"},
        {kAngle, 110.212f, "2 asin(500 / 609.6)"},
        {AxisHeight(47), 456.f, "454.8 up to 3 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(M(c.cell), c.value, 2e-3f);
    }

    // A US job asks for the diameter in millimetres and takes the values in inches:
    // 500 / 25.4 = 19.6850 in, 2 asin(19.6850 / 24) = 110.212 degrees.
    e_ = test::makeEngine(&host_);
    asked.clear();
    us(24.f);
    rc(rc::DesignCodeCopy) = 3.f;
    rc(rc::StandardSaddleTable) = 1.f;
    V_SUPDIM(e(), calls);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NEAR(asked[0], 609.6f, 1e-3f);
    EXPECT_NEAR(M(kWidth), 19.6850f, 1e-4f);
    EXPECT_NEAR(M(kAngle), 110.212f, 2e-3f);

    // A table width wider than the shell is cut to the diameter less r2 (606.6 mm).
    e_ = test::makeEngine(&host_);
    calls.standardSaddle = [](Engine&, float) { return StandardSaddle{700.f, 0, 0, 0, 1.f, 0, 0, 0}; };
    si(609.6f);
    rc(rc::DesignCodeCopy) = 3.f;
    rc(rc::StandardSaddleTable) = 1.f;
    V_SUPDIM(e(), calls);
    EXPECT_NEAR(M(kWidth), 606.6f, 1e-3f);
}

// The standard saddle table itself: a 609.6 mm vessel is above the 600 row (600 + 1 < 609.6)
// and takes the 700 row: 600 / 450 / 120 / 60 mm, 2 gussets of 8 mm, 24 mm holes;
// 2 asin(600 / 609.6) = 159.637 degrees; no message (the table covers the vessel).
TEST_F(SupportDimensions, StandardTable) {
    si(609.6f);
    rc(rc::DesignCodeCopy) = 3.f;
    rc(rc::StandardSaddleTable) = 1.f;
    V_SUPDIM(e());
    struct Case { MasterCell cell; float value; const char* why; };
    const Case cases[] = {
        {kWidth, 600.f, "w"}, {kSpacing, 450.f, "s"}, {kLength, 120.f, "b"},
        {kEdge, 60.f, "c = b / 2"}, {kRibs, 2.f, "n"}, {kWeb, 8.f, "tg"}, {kHole, 24.f, "dh"},
        {Plate(47), 8.f, "t"}, {kAngle, 159.637f, "2 asin(600 / 609.6)"},
        {kHeight, 454.8f, "unrounded: 304.8 + 150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(M(c.cell), c.value, 2e-3f);
    }
    EXPECT_FALSE(test::posted(e(), 125, 47));
}

}  // namespace supdim_test
}  // namespace
}  // namespace kalvo
