// The stress summary of an ASME job: the load cases of the fixed-tubesheet analysis reduced
// to one warning per kind, the tube geometry checks and the centre of gravity against the
// saddles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing/steps.h"
#include "closing_bench.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "materials/missing.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace sumchk_test {

using test::PostedMessage;
namespace ld = uhxfix::load;
namespace mn = code::msgno;

struct Want {
    long number, component;
    float value1, value2;
    std::string kind = "Warning";
};

// The Note that follows the Warnings of the analysis's load cases.
const Want kPagesNote{mn::SummaryAnalysisPages, 0, 0.f, 0.f, "Note"};

void expectWarnings(const std::vector<PostedMessage>& got, const std::vector<Want>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i + 1));
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].number, want[i].number);
        EXPECT_EQ(got[i].component, want[i].component);
        EXPECT_NEAR(got[i].value1, want[i].value1, 1e-3f);
        EXPECT_NEAR(got[i].value2, want[i].value2, 1e-3f);
    }
}

std::vector<PostedMessage> summary(test::ClosingBench& b) {
    return test::postedMessages(b.results([&] { SUMCHK(b.e); }));
}

// The tube compressive stress 2 and the compressive allowable of one case (group k,
// tubesheet t, load case c, condition s).
void tubeCase(test::ClosingBench& b, long k, long t, long c, long s, float stress, float allow) {
    b.e.uhx.fixed.load(ld::element(ld::TubeStress2, s, c, t, k)) = stress;
    b.e.uhx.fixed.load(ld::element(ld::BucklingAllowable, s, c, t, k)) = allow;
}

TEST(StressSummary, TubeCompressionKeepsWorstValueAndLargestAllowable) {
    struct Case {
        float laterStress;
        Want want;
        const char* why;
    };
    // First failing case (k 1, t 1, c 3, s 2): |-30000| > 20000, the second condition, 876.
    // Later case (k 1, t 1, c 4, s 1) against 26000: 25000 holds and changes nothing;
    // 27000 fails and turns the kind to 782 with max(30000, 27000) = 30000 and
    // max(20000, 26000) = 26000.
    const Case cases[] = {
        {-25000.f, {mn::SummaryTubeCompressionSecond, slot::Tubes, 30000.f, 20000.f},
         "the later case holds"},
        {-27000.f, {mn::SummaryTubeCompression, slot::Tubes, 30000.f, 26000.f},
         "the later case fails in the first condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        tubeCase(b, 1, 1, 3, 2, -30000.f, 20000.f);
        tubeCase(b, 1, 1, 4, 1, c.laterStress, 26000.f);
        expectWarnings(summary(b), {c.want, kPagesNote});
    }
}

TEST(StressSummary, ShellTotalSuppressedAfterTheTubesheetLimit) {
    // Shell total 30000 against 25000 on the rear tubesheet (t 2), load case 5: 793.
    for (const float flag : {0.f, 1.f}) {
        test::ClosingBench b;
        const long w = uhxfix::stress::element(uhxfix::stress::ShellArray, 1, 5, 2, 1);
        b.e.uhx.fixed.caseStress(w) = 30000.f;
        b.e.uhx.fixed.caseAllow(w) = 25000.f;
        b.e.tubesheets.loadCases.limitExceeded = flag;
        if (flag == 1.f)
            EXPECT_TRUE(summary(b).empty());
        else
            expectWarnings(summary(b),
                           {{mn::SummaryShellTotal, slot::Shell, 30000.f, 25000.f}, kPagesNote});
    }
}

TEST(StressSummary, JointLoadAgainstItsColumn) {
    // Joint type 2 sits at entry 2 of the order list 10, 9, 8, ...: column 9. Load 5000 of
    // case 3 against the untested 4000 (posts) and the tested 6000 (holds).
    test::ClosingBench b;
    auto& j = b.e.uhx.joint.words;
    j(tshjoint::JointType) = 2.f;
    j(uhxfix::joint::caseTubeLoad(1, 3, 1, 1)) = 5000.f;
    j(tshjoint::CaseLoadUntested(9, 3)) = 4000.f;
    j(tshjoint::CaseLoadTested(9, 3)) = 6000.f;
    j(tshjoint::CaseLoadUntested(2, 3)) = 1000.f;  // another column: not read
    expectWarnings(summary(b),
                   {{mn::SummaryJointUntested, slot::Tubes, 5000.f, 4000.f}, kPagesNote});
}

TEST(StressSummary, TubesheetNotRatedAtOrAboveAFailingCase) {
    struct Case {
        float rearShell, rearTube;
        bool notRated;
        const char* why;
    };
    // Design pressures 150 (shell side) and 300 (tube side). A tube compression of the rear
    // tubesheet (t 2) fails: -3500 against 3470. A row of it at or above its design pressure
    // is not backed by the failed check: the rear tubesheet is not rated (N/D), with the
    // Warning naming the rows it would have. The front's rows, 225 and 450, stand above both,
    // but its cases pass: no Warning on it. The summary's own Warnings are SUMCHK's.
    const Case cases[] = {
        {206.25f, 412.5f, true, "both rows above"},
        {150.f, 310.f, true, "the tube side alone above"},
        {150.f, 300.f, true, "at the design pressures"},
        {140.f, 290.f, false, "both rows below their design pressures: they stand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.rc(rc::ShellSideCombinedPressure) = 150.f;
        b.rc(rc::TubeSideCombinedPressure) = 300.f;
        for (const long t : {slot::FrontTubesheet, slot::RearTubesheet})
            b.M(col::Material, t) = 1211.f;
        const long tubeFront = static_cast<long>(code::fx::kTubeSideEntryFront);
        b.e.mawp.at(mawp::Design, slot::FrontTubesheet) = 225.f;
        b.e.mawp.at(mawp::Design, tubeFront) = 450.f;
        b.e.mawp.at(mawp::Design, slot::RearTubesheet) = c.rearShell;
        b.e.mawp.at(mawp::Design, tubeFront + 1) = c.rearTube;
        tubeCase(b, 1, 2, 5, 1, -3500.f, 3470.f);
        const auto posted =
            test::postedMessages(b.results([&] { RateTubesheetsOnLoadCases(b.e); }));
        std::vector<Want> want;
        if (c.notRated)
            want.push_back(
                {mn::TshFailsCheckAtDesign, slot::RearTubesheet, c.rearShell, c.rearTube, "Error"});
        expectWarnings(posted, want);
        EXPECT_EQ(designStoppedBy(b.e, slot::RearTubesheet),
                  c.notRated ? mn::TshFailsCheckAtDesign : 0);
        EXPECT_EQ(designStoppedBy(b.e, slot::FrontTubesheet), 0);
    }
}

TEST(StressSummary, PartsNamedByAFailedUtubeOrFloatingCheck) {
    struct Case {
        long designCode;
        float tubes, cylinder, frontShell, frontTube;
        bool tubesOut, cylinderOut, tubesheetOut;
        const char* why;
    };
    // Design pressures 150 (shell side) and 300 (tube side). The front tubesheet's analysis
    // ends with the tubes buckling (-4304.6 against 3603.0) and the channel stress above its
    // allowable (69845.7 against 68433.2): a part whose row is at or above its side's design
    // pressure is not rated (N/D) with its Error, under every design code; a row below stands.
    const Case cases[] = {
        {1, 2501.2f, 410.f, 300.2f, 300.2f, true, true, true, "ASME: all rows above"},
        {2, 300.f, 300.f, 150.f, 290.f, true, true, true, "RUVOZ rules: at the design pressures"},
        {4, 290.f, 299.f, 140.f, 290.f, false, false, false, "EN: every row below: they stand"},
        {3, 290.f, 400.f, 140.f, 310.f, false, true, true, "the tubes below, the others above"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.M(cells::general::DesignCodeSpec) = static_cast<float>(c.designCode);
        b.rc(rc::ShellSideCombinedPressure) = 150.f;
        b.rc(rc::TubeSideCombinedPressure) = 300.f;
        for (const long p : {slot::FrontTubesheet, slot::Tubes, slot::FrontHeadCylinder})
            b.M(col::Material, p) = 1211.f;
        const long tubeFront = static_cast<long>(code::fx::kTubeSideEntryFront);
        b.e.mawp.at(mawp::Design, slot::FrontTubesheet) = c.frontShell;
        b.e.mawp.at(mawp::Design, tubeFront) = c.frontTube;
        b.e.mawp.at(mawp::Design, slot::Tubes) = c.tubes;
        b.e.mawp.at(mawp::Design, slot::FrontHeadCylinder) = c.cylinder;
        auto& f = b.e.uhx.failedChecks;
        f.push_back({slot::Tubes, slot::FrontTubesheet, 363, 4304.6f, 3603.0f});
        f.push_back({slot::FrontTubesheet, slot::FrontTubesheet, 363, 4304.6f, 3603.0f});
        f.push_back({slot::FrontHeadCylinder, slot::FrontTubesheet, 526, 69845.7f, 68433.2f});
        const auto posted =
            test::postedMessages(b.results([&] { RateTubesheetsOnLoadCases(b.e); }));
        std::vector<Want> want;
        if (c.tubesOut)
            want.push_back({mn::PartFailsCheckAtDesign, slot::Tubes, 4304.6f, 3603.0f, "Error"});
        if (c.tubesheetOut)
            want.push_back({mn::TshFailsCheckAtDesign, slot::FrontTubesheet, c.frontShell,
                            c.frontTube, "Error"});
        if (c.cylinderOut)
            want.push_back({mn::PartFailsCheckAtDesign, slot::FrontHeadCylinder, 69845.7f,
                            68433.2f, "Error"});
        expectWarnings(posted, want);
        EXPECT_EQ(designStoppedBy(b.e, slot::Tubes), c.tubesOut ? mn::PartFailsCheckAtDesign : 0);
        EXPECT_EQ(designStoppedBy(b.e, slot::FrontHeadCylinder),
                  c.cylinderOut ? mn::PartFailsCheckAtDesign : 0);
        EXPECT_EQ(designStoppedBy(b.e, slot::FrontTubesheet),
                  c.tubesheetOut ? mn::TshFailsCheckAtDesign : 0);
    }
}

TEST(StressSummary, PartsNamedByAFailedTemaJointCheck) {
    // The TEMA fixed-tubesheet rules after the joint's design keep the shell's compressive
    // stress (Warning 135, 104.861 against 20.7021) and the tube tension (Warning 134, 114.681
    // against 92.3897) of their last design: the closing step tells each on its part and, with
    // the part's row at or above its side's design pressure (150 shell side, 300 tube side),
    // leaves it not rated (Error 3360) and the tubesheet rated (the checks are not its own).
    struct Case {
        float shell, tubes;
        bool shellOut, tubesOut;
        const char* why;
    };
    const Case cases[] = {
        {150.f, 300.f, true, true, "both rows at their design pressures: both N/D"},
        {149.f, 310.f, false, true, "the shell row below: it stands (Warning 3300 follows)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.rc(rc::ShellSideCombinedPressure) = 150.f;
        b.rc(rc::TubeSideCombinedPressure) = 300.f;
        for (const long p : {slot::FrontTubesheet, slot::Shell, slot::Tubes})
            b.M(col::Material, p) = 1211.f;
        b.e.mawp.at(mawp::Design, slot::FrontTubesheet) = 400.f;
        b.e.mawp.at(mawp::Design, static_cast<long>(code::fx::kTubeSideEntryFront)) = 400.f;
        b.e.mawp.at(mawp::Design, slot::Shell) = c.shell;
        b.e.mawp.at(mawp::Design, slot::Tubes) = c.tubes;
        auto& f = b.e.uhx.failedChecks;
        f.push_back({slot::Shell, slot::FrontTubesheet, mn::JointCompression, 104.861f, 20.7021f});
        f.push_back({slot::Tubes, slot::FrontTubesheet, mn::JointTension, 114.681f, 92.3897f});
        const auto posted =
            test::postedMessages(b.results([&] { RateTubesheetsOnLoadCases(b.e); }));
        std::vector<Want> want = {{mn::JointCompression, slot::Shell, 104.861f, 20.7021f}};
        if (c.shellOut)
            want.push_back({mn::PartFailsCheckAtDesign, slot::Shell, 104.861f, 20.7021f, "Error"});
        want.push_back({mn::JointTension, slot::Tubes, 114.681f, 92.3897f});
        if (c.tubesOut)
            want.push_back({mn::PartFailsCheckAtDesign, slot::Tubes, 114.681f, 92.3897f, "Error"});
        expectWarnings(posted, want);
        EXPECT_EQ(designStoppedBy(b.e, slot::Shell), c.shellOut ? mn::PartFailsCheckAtDesign : 0);
        EXPECT_EQ(designStoppedBy(b.e, slot::Tubes), c.tubesOut ? mn::PartFailsCheckAtDesign : 0);
        EXPECT_EQ(designStoppedBy(b.e, slot::FrontTubesheet), 0);
    }
}

TEST(StressSummary, TubeGeometry) {
    struct Case {
        float wall, pitch, jointType;
        std::vector<Want> want;
        const char* why;
    };
    // Tube OD 1: OD / (OD - 2 t) = 1 / 0.4 = 2.5 with t = 0.3; 1 / 0.8 = 1.25 with t = 0.1;
    // 1 / 0.96 = 1.0417 with t = 0.02. OD + 2 t = 1.6 with t = 0.3.
    const Case cases[] = {
        {0.3f, 2.f, 2.f, {{mn::TubeDiameterRatio, slot::Tubes, 2.5f, 0.f}}, "ratio 2.5"},
        {0.1f, 2.f, 2.f, {}, "ratio 1.25"},
        {0.02f, 2.f, 7.f, {{mn::TubeDiameterRatio, slot::Tubes, 1.0417f, 0.f}}, "ratio 1.04"},
        {0.3f, 1.25f, 2.f,
         {{mn::TubePitchBelowWalls, slot::Tubes, 1.25f, 1.6f},
          {mn::TubeDiameterRatio, slot::Tubes, 2.5f, 0.f}},
         "pitch 1.25 below 1.6"},
        {0.3f, 1.25f, 4.f, {}, "joint type 4 is not checked"},
        {0.5f, 2.f, 2.f, {},
         "a wall of half the diameter leaves no bore and no ratio: Error 141 of the input step "
         "tells it, not a Warning of a ratio 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.M(col::OD, slot::Tubes) = 1.f;
        b.M(col::Thickness, slot::Tubes) = c.wall;
        b.M(cells::bundle::TubePitch) = c.pitch;
        b.M(cells::bundle::TubeJointType) = c.jointType;
        expectWarnings(summary(b), c.want);
    }
}

TEST(StressSummary, NoTubeDiameterNoTubeGeometryCheck) {
    // A wall without a diameter (the tubes not worked out): nothing to hold them against.
    test::ClosingBench b;
    b.M(col::Thickness, slot::Tubes) = 0.3f;
    b.M(cells::bundle::TubeJointType) = 2.f;
    EXPECT_TRUE(summary(b).empty());
}

TEST(StressSummary, DesignCasesAgainstOperatingCases) {
    // Shell-side pressures of the design cases 1-4 up to 100 against 150 of the operating
    // cases 5-8: 789 (100, 150). Shell metal 300.00005 against 300.0001 differ by less than
    // 0.0001: no 790. Tube-side pressures 200 against 180: no 791. Tube metal 400 against
    // 450: 792 (400, 450).
    test::ClosingBench b;
    b.in(in::GoverningCasePick) = 2.f;
    auto& j = b.e.uhx.joint.words;
    namespace jw = uhxfix::joint;
    j(jw::ShellPressureBase + 2) = 100.f;
    j(jw::ShellPressureBase + 7) = 150.f;
    j(jw::ShellMetalBase + 1) = 300.f;
    j(jw::ShellMetalBase + 5) = 300.00005f;
    j(jw::TubePressureBase + 4) = 200.f;
    j(jw::TubePressureBase + 8) = 180.f;
    j(jw::TubeMetalBase + 1) = 400.f;
    j(jw::TubeMetalBase + 6) = 450.f;
    expectWarnings(summary(b), {{mn::CaseGroupsShellPressure, 0, 100.f, 150.f},
                                {mn::CaseGroupsTubeMetal, 0, 400.f, 450.f}});
    test::ClosingBench raised;  // at the raised allowables the groups are not compared
    raised.in(in::GoverningCasePick) = 2.f;
    raised.in(in::RaisedAllowableOption) = 2.f;
    raised.e.uhx.joint.words(jw::ShellPressureBase + 7) = 150.f;
    EXPECT_TRUE(summary(raised).empty());
}

TEST(StressSummary, FloatingTubesheetAgainstTheOuterTubeLimit) {
    struct Case {
        float diameter;
        bool warned;
        const char* why;
    };
    // Outer tube limit 20, clearance step 0.125: a diameter within 2 x 0.125 = 0.25 of it,
    // or below it, is warned.
    const Case cases[] = {
        {20.2f, true, "0.2 apart"},
        {20.5f, false, "0.5 apart"},
        {19.f, true, "below the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.rc(rc::StandardClearance) = 0.125f;
        b.in(in::RearHeadType) = 5.f;
        b.M(cells::tubesheet::GrooveID, slot::RearTubesheet) = c.diameter;
        b.M(cells::bundle::OuterTubeLimit) = 20.f;
        if (c.warned)
            expectWarnings(summary(b), {{mn::FloatTshClearance, slot::RearTubesheet, 20.f, c.diameter}});
        else
            EXPECT_TRUE(summary(b).empty());
    }
}

TEST(StressSummary, CentreOfGravityOutsideTheSaddles) {
    struct Case {
        float cg;
        std::vector<Want> want;
        const char* why;
    };
    // Saddles at 60 and 540.
    const Case cases[] = {
        {30.f, {{mn::GravityOutsideSaddles, slot::FirstSupport, 30.f, 60.f}}, "before saddle 1"},
        {600.f, {{mn::GravityOutsideSaddles, slot::FirstSupport + 1, 600.f, 540.f}},
         "beyond saddle 2"},
        {300.f, {}, "between the saddles"},
        {0.f, {}, "not computed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.M(cells::general::Orientation) = 1.f;
        b.M(cells::supports::GravityElevation) = c.cg;
        b.M(cells::supports::SupportADistance) = 60.f;
        b.M(cells::supports::SupportBDistance) = 540.f;
        expectWarnings(summary(b), c.want);
    }
}

TEST(StressSummary, PassPartitionFlanges) {
    struct Case {
        float passes;
        std::vector<Want> want;
        const char* why;
    };
    // Flanges 17, 19, 20 and 21 of type 52.
    const Case cases[] = {
        {2.f,
         {{mn::PassPartitionFlange, 17, 0.f, 0.f}, {mn::PassPartitionFlange, 19, 0.f, 0.f}},
         "two passes: 17 and 19 only"},
        {4.f,
         {{mn::PassPartitionFlange, 17, 0.f, 0.f},
          {mn::PassPartitionFlange, 19, 0.f, 0.f},
          {mn::PassPartitionFlange, 20, 0.f, 0.f}},
         "four passes: all but 21"},
        {1.f, {}, "one pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.M(cells::side::TubeSidePasses) = c.passes;
        for (const long p : {17L, 19L, 20L, 21L}) {
            b.M(col::Material, p) = 1107.f;
            b.M(col::TypeCode, p) = 52.f;
        }
        expectWarnings(summary(b), c.want);
    }
}

TEST(StressSummary, BoltDiameterByTemaClass) {
    struct Case {
        float cls, kind;
        std::vector<Want> want;
        const char* why;
    };
    // Bolting 101 and 102 of 0.5625 in: below 0.625 (class B) and 0.75 (class R).
    const Case cases[] = {
        {1.f, 2.f, {{mn::BoltBelowTemaMinimum, 101, 0.5625f, 0.625f},
                    {mn::BoltBelowTemaMinimum, 102, 0.5625f, 0.625f}}, "class B"},
        {2.f, 2.f, {}, "class C: 0.5"},
        {3.f, 3.f, {{mn::BoltBelowTemaMinimum, 101, 0.5625f, 0.75f}},
         "class R, floating head bolting of kind 3 exempt"},
        {4.f, 2.f, {}, "no TEMA class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::ClosingBench b;
        b.M(cells::general::TshMethodSel) = c.cls;
        b.M(cells::general::ExchangerKind) = c.kind;
        for (const long p : {101L, 102L}) {
            b.M(col::Material, p) = 1107.f;
            b.M(col::OD, p) = 0.5625f;
        }
        expectWarnings(summary(b), c.want);
    }
}

}  // namespace sumchk_test
}  // namespace
}  // namespace kalvo
