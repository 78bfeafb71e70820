// Axial dimensions: the baffle spacing with the longest unsupported tube span, the kettle
// lengths and the overall dimensions with the baffle result keys.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bundle/dimensions.h"
#include "bundle/steps.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace dimensions_test {

using test::caseTrace;
namespace bdl = cells::bundle;
namespace cyl = cells::cylinder;
namespace nz = cells::nozzle;

constexpr float kTol = 1e-4f;

class Dimensions : public ::testing::Test {
  protected:
    void SetUp() override { fresh(); }
    Engine& e() { return *tree_.e; }
    void fresh() {
        e().beginRun();
        tree_.setPaths();
        test::setUsAsmeRun(e());
        M(cells::general::ExchangerKind) = 1.f;
        in(in::RearHeadType) = 1.f;  // L: fixed rear tubesheet
        in(in::ShellType) = 1.f;     // E
    }
    float& M(MasterCell c) { return e().master.M(c); }
    float& M(long col, long slot) { return e().master.M(col, slot); }
    float& in(long id) { return e().input.cell(id); }

    // L 240, both projections 1/8 in, both tubesheets 1.5 in, no cladding.
    void unit240() {
        M(bdl::TubeLength) = 240.f;
        M(bdl::TubeProjFront) = M(bdl::TubeProjRear) = 0.125f;
        M(col::Thickness, slot::FrontTubesheet) = M(col::Thickness, slot::RearTubesheet) = 1.5f;
    }
    // The baffled zone: end spaces 30, central zone 180, central span 40.
    void baffled() {
        unit240();
        M(cells::general::MiddleReference) = M(bdl::RearEndSpace) = 30.f;
        M(cells::general::MiddleBaffleLength) = 180.f;
        M(bdl::SpanValue) = 40.f;
    }

    test::RunTree tree_;
};

// ---- BAFSPC ----

// A bundle without baffles spans tubesheet to tubesheet: LT = 240 - 2 (1.5 + 0 + 0.125).
struct NoBaffleCase {
    float selector, factor, effective;
    const char* why;
};
constexpr NoBaffleCase kNoBaffles[] = {
    {4.f, 0.5f, 118.375f, "selector 4: k 0.5, 0.5 x 236.75"},
    {2.f, 0.5f, 118.375f, "selector 2: k 0.5"},
    {1.f, 0.6f, 142.05f, "selector 1: k 0.6, 0.6 x 236.75"},
};

TEST_F(Dimensions, SpanWithoutBaffles) {
    for (const auto& c : kNoBaffles) {
        SCOPED_TRACE(caseTrace(c.why, "LT = 240 - 3.25 = 236.75, worked by hand"));
        fresh();
        unit240();
        M(cells::general::DesignCodeSpec) = c.selector;
        M(bdl::UnbaffledLength) = 240.f;
        M(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet) = 0.25f;
        M(bdl::BaffleSpacingIn) = M(bdl::FrontEndLength) = 9.f;  // cleared by the step
        const TubeSpan s = BAFSPC(e(), 1.5f);
        EXPECT_NEAR(s.span, 236.75f, kTol);
        EXPECT_NEAR(s.factor, c.factor, kTol);
        EXPECT_NEAR(s.effectiveLength, c.effective, kTol);
        EXPECT_NEAR(M(bdl::LongestTubeSpan), 236.75f, kTol);
        EXPECT_NEAR(M(bdl::TubeSpanFactor), c.factor, kTol);
        EXPECT_NEAR(M(bdl::TubeEffectiveLength), c.effective, kTol);
        for (MasterCell zero : {bdl::BaffleSpacingIn, bdl::BaffleSpacingOut, bdl::FrontEndLength,
                                bdl::RearEndLength})
            EXPECT_EQ(M(zero), 0.f);
        EXPECT_NEAR(M(bdl::InletPlateDistance), 1.25f, kTol) << "T - cell 1411 = 1.5 - 0.25";
    }
}

// End zones of 30 with LF = LR = 1.625: SI = SO = 28.375 = SF = SR; 0.8 x 28.375 = 22.7
// lies below the central 40, which governs with k 1.
TEST_F(Dimensions, CentralSpanGoverns) {
    baffled();
    const float current = 17.f;
    e().run.rc(rc::CurrentComponent) = current;
    const TubeSpan s = BAFSPC(e(), 1.5f);
    EXPECT_NEAR(M(bdl::BaffleSpacingIn), 28.375f, kTol);
    EXPECT_NEAR(M(bdl::BaffleSpacingOut), 28.375f, kTol);
    EXPECT_NEAR(M(bdl::FrontEndLength), 30.f, kTol);
    EXPECT_NEAR(M(bdl::RearEndLength), 30.f, kTol);
    EXPECT_NEAR(s.span, 40.f, kTol);
    EXPECT_NEAR(s.factor, 1.f, kTol);
    EXPECT_NEAR(s.effectiveLength, 40.f, kTol);
    EXPECT_NEAR(M(bdl::InletPlateDistance), 1.5f + 28.375f, kTol);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), current) << "the current component comes back";
}

// With the central span shorter the ends govern: l = SF = 48.375 (front end 50), k 0.8.
TEST_F(Dimensions, EndSpanGoverns) {
    baffled();
    M(cells::general::MiddleReference) = 50.f;
    M(bdl::SpanValue) = 20.f;
    const TubeSpan s = BAFSPC(e(), 1.5f);
    EXPECT_NEAR(s.span, 48.375f, kTol);
    EXPECT_NEAR(s.factor, 0.8f, kTol);
    EXPECT_NEAR(s.effectiveLength, 0.8f * 48.375f, kTol);
}

// U-tube without support plate or bend supports: LR = 0, DR = 30, U = 3.142 x 2,
// SR = DR + U + ER = 30 + 6.284 + 30.
TEST_F(Dimensions, UTubeRearSpan) {
    baffled();
    in(in::RearHeadType) = 7.f;
    M(bdl::LargestBendRadius) = 2.f;
    BAFSPC(e(), 1.5f);
    EXPECT_NEAR(M(bdl::UTubeRearSpan), 66.284f, kTol);
    EXPECT_NEAR(M(bdl::BaffleSpacingOut), 30.f, kTol) << "SO = ER for a U-tube bundle";
    EXPECT_NEAR(M(bdl::LongestTubeSpan), 66.284f, kTol) << "0.8 x 66.284 is above 40";
}

// Two bend supports divide the arc: U = 6.284 / 3, SR = max(DR + U, ER + U) = 32.0947.
TEST_F(Dimensions, UTubeBendSupports) {
    baffled();
    in(in::RearHeadType) = 7.f;
    M(bdl::LargestBendRadius) = 2.f;
    M(bdl::RearArrangementB) = 2.f;
    BAFSPC(e(), 1.5f);
    EXPECT_NEAR(M(bdl::UTubeRearSpan), 30.f + 6.284f / 3.f, kTol);
}

TEST_F(Dimensions, GivenSpanAndFactor) {
    baffled();
    in(in::TubeSpanGiven) = 40.f;
    in(in::SpanFactorGiven) = 0.8f;
    M(bdl::UnbaffledLength) = 240.f;  // whatever the geometry
    const TubeSpan s = BAFSPC(e(), 1.5f);
    EXPECT_NEAR(s.span, 40.f, kTol);
    EXPECT_NEAR(s.factor, 0.8f, kTol);
    EXPECT_NEAR(s.effectiveLength, 32.f, kTol);
}

// Baffle type 5 with a support count of -1 (inlet) and -3 (outlet): counts below 0 count
// as 0, so SF = DF = 48.375 and SR = DR = 28.375; the counts written are 0.
TEST_F(Dimensions, NegativeSupportCounts) {
    baffled();
    M(cells::general::MiddleReference) = 50.f;
    M(bdl::SpanValue) = 0.f;
    M(bdl::BaffleType) = 5.f;
    in(in::Baffle5Value1238) = -1.f;
    in(in::Baffle5Value1237) = -3.f;
    in(in::Baffle5Count) = 2.f;
    const TubeSpan s = BAFSPC(e(), 1.5f);
    EXPECT_TRUE(std::isfinite(s.span));
    EXPECT_NEAR(s.span, 48.375f, kTol);
    EXPECT_EQ(M(bdl::SupportsInlet), 0.f);
    EXPECT_EQ(M(bdl::SupportsOutlet), 0.f);
    EXPECT_EQ(M(bdl::SupportsPerCentral), 2.f);
}

// Two inlet supports divide the front span: SF = 48.375 / 3 = 16.125, 0.8 SF = 12.9 < 20.
TEST_F(Dimensions, InletSupportsDivideFrontSpan) {
    baffled();
    M(cells::general::MiddleReference) = 50.f;
    M(bdl::SpanValue) = 20.f;
    M(bdl::RearEndSpace) = 10.f;
    M(bdl::BaffleType) = 5.f;
    in(in::Baffle5Value1238) = 2.f;
    const TubeSpan s = BAFSPC(e(), 1.5f);
    EXPECT_NEAR(s.span, 20.f, kTol) << "central governs once the front span is divided";
    EXPECT_EQ(M(bdl::SupportsInlet), 2.f);
}

// The fit test: zones summing to 0.99995 L pass, 0.9998 L fail (an F shell applies the
// front spacing only: EF = 1.625 + 20 = 21.625; the failing rear end takes the rest).
struct FitCase {
    float rearEnd, expected;
    const char* why;
};
constexpr FitCase kFits[] = {
    {38.363f, 38.363f, "21.625 + 180 + 38.363 = 239.988 = 0.99995 L: fits, ER kept"},
    {38.327f, 38.375f, "239.952 = 0.9998 L: fails, ER = 240 - 180 - 21.625"},
};
TEST_F(Dimensions, FitTest) {
    for (const auto& c : kFits) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        baffled();
        in(in::ShellType) = 2.f;
        M(bdl::BundleEndSpacing) = 20.f;
        M(bdl::BaffleOutletSpacingGiven) = 25.f;
        M(bdl::RearEndSpace) = c.rearEnd;
        BAFSPC(e(), 1.5f);
        EXPECT_NEAR(M(bdl::RearEndLength), c.expected, 1e-3f);
        EXPECT_NEAR(M(bdl::BaffleSpacingIn), 20.f, kTol);
        EXPECT_NEAR(M(bdl::FrontEndLength), 21.625f, kTol);
        EXPECT_FALSE(test::posted(e(), code::msgno::EndSpacesMismatch));
    }
}

// An inlet spacing of 40 with a central zone of 200 leaves no room (41.625 + 200 + 1.625
// > 240): the end zones are halved to 20, the spacings dropped, message 250 for the baffles.
TEST_F(Dimensions, EndZonesHalved) {
    baffled();
    M(cells::general::MiddleBaffleLength) = 200.f;
    M(nz::ShellInletEnd) = 1.f;
    M(bdl::BundleEndSpacing) = 40.f;
    BAFSPC(e(), 1.5f);
    EXPECT_NEAR(M(bdl::FrontEndLength), 20.f, kTol);
    EXPECT_NEAR(M(bdl::RearEndLength), 20.f, kTol);
    EXPECT_NEAR(M(bdl::BaffleSpacingIn), 18.375f, kTol) << "SI = EF - LF";
    EXPECT_NEAR(M(bdl::BaffleSpacingOut), 18.375f, kTol) << "SO = ER - LR";
    EXPECT_TRUE(test::posted(e(), code::msgno::EndSpacesMismatch, slot::Baffles));
}

// Outlet spacing 50 beyond the rear end left by the front fit (38.375): the support plate
// distance 38.375 - 50 is negative, so it and the rear end length are set to 0 (880).
TEST_F(Dimensions, SupportPlateMisfit) {
    baffled();
    M(nz::ShellInletEnd) = 1.f;
    M(bdl::BundleEndSpacing) = 20.f;
    M(bdl::BaffleOutletSpacingGiven) = 50.f;
    BAFSPC(e(), 1.5f);
    EXPECT_TRUE(test::posted(e(), code::msgno::SupportPlateMisfit, slot::Baffles));
    EXPECT_EQ(M(bdl::RearEndAllowance), 0.f);
}

// ---- KETLEN ----

class KettleLengths : public Dimensions {
  protected:
    void kettle(int units = 1) {
        test::setUnits(e(), units);
        e().run.rc(rc::LengthStep) = 0.f;  // no rounding: the lengths as computed
        M(cells::general::ExchangerKind) = 4.f;
        M(cells::kettle::WeirType) = -1.f;
        M(col::TypeCode, slot::RearHeadCylinder) = 45.f;  // neither U-tube nor floating
    }
    void nozzle(long n, float location, float od) {
        M(col::Material, slot::NozzleNeck(n)) = 1.f;
        M(nz::NozzleLocation, slot::NozzleNeck(n)) = location;
        M(col::OD, slot::NozzleNeck(n)) = od;
    }
    float cylinder() {
        float f21 = 0.f, e21 = 0.f;
        KETLEN(e(), f21, e21, 0.f, 0.f);
        return M(cyl::AxialLength, slot::KettleCylinder);
    }
};

// With rear head code 45 the straight length is 0 and the kettle cylinder is Lv alone.
TEST_F(KettleLengths, VapourLength) {
    struct Case {
        int units;
        bool weir;
        float first, second;  // OD of code-8 nozzles 1 and 2 (0: none)
        float lv;
        const char* why;
    };
    const Case cases[] = {
        {1, false, 0.f, 0.f, 6.f, "no vapour nozzle, no weir: 6 in"},
        {2, false, 0.f, 0.f, 152.4f, "SI: 6 x 25.4 mm"},
        {1, true, 4.f, 0.f, 12.f, "4 in nozzle and the weir: 8 + 4"},
        {1, false, 8.f, 0.f, 16.f, "8 in nozzle: 2 x 8"},
        {1, true, 8.f, 0.f, 20.f, "8 in nozzle and the weir: 16 + 4"},
        {1, false, 2.f, 0.f, 12.f, "2 in nozzle: not below 12 in"},
        {1, false, 8.f, 4.f, 16.f, "8 in then 4 in: the larger sets V"},
        {1, false, 4.f, 8.f, 16.f, "4 in then 8 in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        kettle(c.units);
        if (c.weir) M(cells::kettle::WeirType) = 1.f;
        if (c.first > 0.f) nozzle(1, 8.f, c.first);
        if (c.second > 0.f) nozzle(2, 8.f, c.second);
        EXPECT_NEAR(cylinder(), c.lv, 1e-3f);
    }
}

// Rear head code 75 (U-tube): S = L - 0.5 Pf - Ts + 0.5 OTL - Rl - C6(1) = 116 - 2 - 12 - 6
// = 96; nozzle code 5 at Ts + C6(1) + Rl + 96 / 4 x 1.5 = 56.
TEST_F(KettleLengths, NozzleLocations) {
    kettle();
    M(col::TypeCode, slot::RearHeadCylinder) = 75.f;
    M(bdl::TubeLength) = 116.f;
    M(col::Thickness, slot::FrontTubesheet) = 2.f;
    M(cyl::AxialLength, slot::KettleReducer) = 12.f;
    M(cyl::AxialLength, slot::Shell) = 6.f;
    nozzle(1, 5.f, 6.f);
    nozzle(2, 3.5f, 6.f);
    nozzle(3, 3.f, 6.f);
    nozzle(4, 5.f, 6.f);
    M(nz::AxialLocation, slot::NozzleNeck(4)) = 30.f;  // given: kept
    nozzle(5, 8.f, 4.f);                                   // V = 12
    // A part slot (50 + n) with code 3.5 is not placed: the 3-to-4 rule is for necks only.
    M(col::Material, 52) = 1.f;
    M(nz::PartLocation, 52) = 3.5f;
    M(col::Material, 51) = 1.f;
    M(nz::PartLocation, 51) = 5.f;
    const float kettleLength = cylinder();
    EXPECT_NEAR(kettleLength, 96.f + 12.f, kTol) << "Sr + Lv";
    EXPECT_NEAR(M(nz::AxialLocation, slot::NozzleNeck(1)), 56.f, kTol);
    EXPECT_NEAR(M(nz::AxialLocation, slot::NozzleNeck(2)), 20.f, kTol) << "2 + 6 + 1 x 12";
    EXPECT_NEAR(M(nz::AxialLocation, slot::NozzleNeck(3)), 14.f, kTol) << "2 + 6 + 6";
    EXPECT_NEAR(M(nz::AxialLocation, slot::NozzleNeck(4)), 30.f, kTol);
    EXPECT_NEAR(M(nz::AxialLocation, slot::NozzleNeck(5)), 2.f + 6.f + 12.f + 96.f + 3.f,
                kTol)
        << "code 8: + Sr + Lv / 4";
    EXPECT_EQ(M(nz::AxialLocation, 52), 0.f);
    EXPECT_NEAR(M(nz::AxialLocation, 51), 56.f, kTol);
}

// The kettle lengths: C5(127) = C6(127) + C6(126) + C6(1) + F21 - E21, the faces from it.
TEST_F(KettleLengths, FaceLengths) {
    kettle();
    M(cyl::AxialLength, slot::KettleReducer) = 10.f;
    M(cyl::AxialLength, slot::ShellCover) = 4.f;
    M(col::Thickness, slot::FrontTubesheet) = 2.f;
    e().run.rc(14) = 2.f;  // the standard length of US runs, 2 in
    float f21 = 3.f, e21 = 1.f;
    KETLEN(e(), f21, e21, 0.25f, 0.5f);
    // Lv 6; C6(1) = 3 x 2 (word 14 in US runs); C6(127) = 6.
    EXPECT_NEAR(M(cyl::AxialLength, slot::Shell), 6.f, kTol);
    EXPECT_NEAR(M(cyl::LengthCount, slot::KettleCylinder), 6.f + 10.f + 6.f + 2.f, kTol);
    EXPECT_NEAR(M(cyl::AxialLength, 12), 28.f, kTol) << "C5(127) + C6(7)";
    EXPECT_NEAR(M(cyl::AxialLength, 13), 28.f + 2.f - 0.75f, kTol) << "+ Ts - R - Rf";
}

// ---- V_OVRDIM ----

// Fixed tubesheets, L 240, R = C11(11) = 0.1875: C6(13) = 240 - 0.25 = 239.75 and
// C6(1) = 240 - 0.25 - 3 + 0.375 = 237.125; a given shell of 238 moves C6(13) by the same
// d = 239.75 - 237.125 = 2.625 to 240.625. A given shell of 236, shorter than the 237.125 the
// tubes make between the tubesheets, cannot be built: it is set aside (Warning 3480) and the
// lengths are those of no given shell.
TEST_F(Dimensions, FixedTubesheetLengths) {
    struct Case {
        float given, shell, faces;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 237.125f, 239.75f, "shell length computed"},
        {238.f, 238.f, 240.625f, "shell length given: the faces move with it"},
        {236.f, 237.125f, 239.75f, "shell given shorter than the tubes: set aside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        unit240();
        M(cells::tubesheet::ShellSideRecess, slot::FrontTubesheet) = 0.1875f;
        M(cyl::Length, slot::Shell) = c.given;
        in(in::BaffleType) = 8.f;
        V_OVRDIM(e());
        EXPECT_NEAR(M(cyl::AxialLength, slot::Shell), c.shell, kTol);
        EXPECT_NEAR(M(cyl::AxialLength, 13), c.faces, kTol);
        EXPECT_NEAR(M(cyl::AxialLength, 12), c.faces, kTol);
        EXPECT_NEAR(M(cyl::AxialLength, 16), c.faces, kTol);
        EXPECT_EQ(M(cyl::Length, slot::Shell), c.shell == c.given ? c.given : 0.f);
    }
}

// The baffle keys: written in the listed order when the unit has baffles; none (and no
// span) with baffle type 8.
TEST_F(Dimensions, BaffleKeys) {
    for (const float type : {1.f, 8.f}) {
        SCOPED_TRACE(caseTrace(type == 8.f ? "baffle type 8" : "baffle type 1", "the step"));
        fresh();
        baffled();
        in(in::BaffleType) = type;
        M(bdl::BaffleCount) = 12.f;
        M(bdl::BaffleSpacing) = 18.f;
        M(bdl::BaffleSupportCount) = 3.7f;
        M(bdl::LongestTubeSpan) = -1.f;
        const std::string path = tree_.job + (type == 8.f ? "none.RES" : "keys.RES");
        OpenResultsFile(e(), path.c_str());
        V_OVRDIM(e());
        CloseResultsFile(e());
        const std::string text = test::readFile(path);
        if (type == 8.f) {
            EXPECT_EQ(text.find("Baf"), std::string::npos) << text;
            EXPECT_EQ(M(bdl::LongestTubeSpan), -1.f) << "no spacing call";
            continue;
        }
        const auto first = text.find("BafEndLngAtFrHd,30.000000,0");
        const auto num = text.find("BafNum,12.000000,0");
        EXPECT_NE(first, std::string::npos) << text;
        EXPECT_NE(num, std::string::npos) << text;
        EXPECT_LT(first, num) << "the end lengths come first";
        EXPECT_NE(text.find("BafSpcCC,18.000000,0"), std::string::npos) << text;
        EXPECT_NE(text.find("BafSupNum,3,0"), std::string::npos) << "integer part of 3.7";
        EXPECT_EQ(text.find("BafSupNumIn"), std::string::npos) << "a zero count is left out";
        EXPECT_NEAR(M(bdl::LongestTubeSpan), 40.f, kTol);
    }
}

// The bundle removal space (kinds other than 1): G = 6 in; a W rear head needs L + G.
TEST_F(Dimensions, BundleRemovalSpace) {
    struct Case {
        float rear, given, space;
        const char* why;
    };
    const Case cases[] = {
        {8.f, 0.f, 246.f, "W rear head: 240 + 6"},
        {6.f, 0.f, 246.f + 10.f, "T rear head: L + C6(6) + G, C6(6) = 10"},
        {8.f, 300.f, 300.f, "input 151 given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        unit240();
        M(cells::general::ExchangerKind) = 3.f;
        in(in::RearHeadType) = c.rear;
        in(in::BaffleType) = 8.f;
        in(in::BundleRemovalGiven) = c.given;
        M(cyl::AxialLength, slot::RearCover) = 10.f;
        V_OVRDIM(e());
        EXPECT_NEAR(M(bdl::BundleRemovalSpace), c.space, kTol);
    }
}


// A front head cylinder without a given length: C6(2) = C8(2) + E(17) + E(19). Flange 17 of
// type 41 (thickness 3, hub 1) counts A = 4 but E = 0; flange 19 (thickness 2, column 7
// 0.5) A = E = 1.5. C6(2) = 20 + 0 + 1.5 = 21.5; the cover length C6(5) = C6(2) + C7(5)
// - E(19) + A(19) - E(17) + A(17) = 21.5 + 0 - 1.5 + 1.5 - 0 + 4 = 25.5.
TEST_F(Dimensions, HeadCylinderLength) {
    unit240();
    in(in::BaffleType) = 8.f;
    M(col::Material, slot::FrontHeadCylinder) = 1.f;
    M(cyl::BaseLength, slot::FrontHeadCylinder) = 20.f;
    M(col::TypeCode, slot::FrontCoverFlange) = 41.f;
    M(col::Thickness, slot::FrontCoverFlange) = 3.f;
    M(cells::flange::Value8, slot::FrontCoverFlange) = 1.f;
    M(col::Thickness, slot::FrontHeadFlange) = 2.f;
    M(cells::flange::Value7, slot::FrontHeadFlange) = 0.5f;
    V_OVRDIM(e());
    EXPECT_NEAR(M(cyl::AxialLength, slot::FrontHeadCylinder), 21.5f, kTol);
    EXPECT_NEAR(M(cyl::AxialLength, slot::FrontCover), 25.5f, kTol);
    EXPECT_NEAR(M(cells::cover::FinalLength, slot::FrontCover), 25.5f, kTol);
    EXPECT_NEAR(M(cyl::LengthInsideCover, slot::FrontHeadCylinder), 25.5f, kTol);
    EXPECT_NEAR(M(cyl::AxialLength, 15), 239.75f + 25.5f, kTol) << "C6(13) + C6(5)";
}

// A unit without a tube bundle: the four lengths are the given shell length (0 not given).
TEST_F(Dimensions, NoBundleLengths) {
    for (const float given : {0.f, 120.f}) {
        SCOPED_TRACE(caseTrace("kind 5", "the step's rule"));
        fresh();
        M(cells::general::ExchangerKind) = 5.f;
        in(in::BaffleType) = 8.f;
        M(cyl::Length, slot::Shell) = given;
        V_OVRDIM(e());
        for (long s : {1L, 12L, 13L, 16L}) EXPECT_NEAR(M(cyl::AxialLength, s), given, kTol) << s;
    }
}

// The kettle length check of a fixed-tubesheet kettle (shell code 60): Lk = C5(127) =
// 2 x 10 + 2 x 5 + (236.75 - 20 - 10) = 236.75. Kettle rings covering (1 + 1) x 100 = 200
// post 843; shell rings (0 + 1) x 200 with a shell thinner than the reducer post 845; the
// reducer's 300 covers it (no 844).
TEST_F(Dimensions, KettleLengthCheck) {
    unit240();
    in(in::BaffleType) = 8.f;
    in(in::ShellType) = 6.f;
    e().run.rc(rc::ShellSideExtPressure) = 15.f;
    M(col::TypeCode, slot::Shell) = 60.f;
    M(cyl::AxialLength, slot::Shell) = 10.f;
    M(cyl::AxialLength, slot::KettleReducer) = 5.f;
    M(cyl::RingCount, slot::KettleRings) = 1.f;
    M(cyl::RingSpacing, slot::KettleRings) = 100.f;
    M(cyl::RingSpacing, slot::ShellRings) = 200.f;
    M(cells::kettle::ReducerCheckLength, slot::KettleReducer) = 300.f;
    M(col::Thickness, slot::Shell) = 0.5f;
    M(col::Thickness, slot::KettleReducer) = 0.625f;
    M(col::Thickness, slot::KettleCylinder) = 0.5f;
    V_OVRDIM(e());
    EXPECT_NEAR(M(cyl::LengthCount, slot::KettleCylinder), 236.75f, kTol);
    EXPECT_TRUE(test::posted(e(), code::msgno::KettleCylinderShort, slot::KettleCylinder));
    EXPECT_FALSE(test::posted(e(), code::msgno::KettleReducerShort));
    EXPECT_TRUE(test::posted(e(), code::msgno::KettleFrontShellShort, slot::Shell));
}

}  // namespace dimensions_test
}  // namespace
}  // namespace kalvo
