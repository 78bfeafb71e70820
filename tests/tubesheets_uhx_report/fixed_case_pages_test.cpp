// The load-case pages of the fixed-tubesheet report in the UHX-13 form: the tube force
// factors page, the component break, the list of operating load cases, the gamma values
// given with the load-case option, and the design and operating conditions with the
// warnings of a design temperature below the operating one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/general.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "support/page_markers.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets_uhx_report/fixed_report_fixture.h"

namespace kalvo {
namespace {
namespace fixed_case_pages_test {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;
namespace gen = cells::general;
namespace side = cells::side;
namespace jt = uhxfix::joint;

// V_MB0150 fields: 7 units, then the design row from 7 and the operating row from 21.
constexpr std::size_t kDesign = 7, kOperating = 21;
// Within a row: name, Ps min, "/", Ps max, Pt min, "/", Pt max, Ts, Tt, tube, tubesheet,
// then gamma (three "-" in the design row; min, "/", max in the operating row).
constexpr std::size_t kPsMin = 1, kPsMax = 3, kPtMin = 4, kPtMax = 6, kTs = 7, kTt = 8, kTube = 9,
                      kTsh = 10, kGammaNeg = 11, kGammaPos = 13;

class UhxFixedCasePages : public test::UhxFixedReportTest {
  protected:
    // Operating case c (5 to 13): shell pressure and temperature, tube pressure and
    // temperature, as the joint block keeps them.
    void operating(long c, float ps, float tsT, float pt, float tt) {
        auto& w = e().uhx.joint.words;
        w(jt::ShellPressureBase + c) = ps;
        w(jt::ShellMetalBase + c) = tsT;
        w(jt::TubePressureBase + c) = pt;
        w(jt::TubeMetalBase + c) = tt;
    }
    void gamma(long c, float g, long sideOf = 1) {
        e().uhx.fixed.cases(
            uhxfix::env::caseArrayElement(uhxfix::env::FinalGamma, 1, c, sideOf, 1)) = g;
    }
    void result(long array, long c, float v) {
        e().uhx.fixed.cases(uhxfix::env::caseArrayElement(array, 1, c, 1, 1)) = v;
    }
    void tshTemp(long c, float t) {
        e().uhx.rpt(uhxrpt::caseWord(uhxreport::rpt::CaseTshTemp, c)) = t;
    }
    // The design conditions of the worked example.
    void designConditions() {
        m(side::ShellSideVacuumPressure) = 15.f;
        m(cells::bundle::ShellSideEnteredPressure) = 150.f;
        m(side::TubeSideVacuumPressure) = 0.f;
        m(cells::bundle::TubeSideEnteredPressure) = 100.f;
        m(side::ShellSideDesignTemp) = 300.f;
        m(side::TubeSideDesignTemp) = 250.f;
        m(cells::bundle::TubeDesignTemp) = 0.f;
        m(gen::TubesheetDesignTemp) = 320.f;
    }
    // User load cases: shell temperatures of cases 5 to 13 at most 310, tube temperatures at
    // most 240, shell pressures 80, 120, 0 ..., tube pressures 60, 90, 0 ...; the operating
    // pressures of the input 6128 = 100 (or as given), 6129 = 70; gammas 0.05, -0.02, 0.08.
    void userCases(float shellGiven = 100.f) {
        in(in::GoverningCasePick) = 2.f;
        operating(5, 80.f, 310.f, 60.f, 240.f);
        operating(6, 120.f, 290.f, 90.f, 220.f);
        m(gen::TableShellPressure) = shellGiven;
        m(gen::TableTubePressure) = 70.f;
        gamma(5, 0.05f);
        gamma(6, -0.02f);
        gamma(7, 0.08f);
    }
};

// The design row: Ps,min = -|15| = -15, Ps,max = 150, Pt,min = -|0| = 0, Pt,max = 100,
// Ts 300, Tt 250, tube = max(300, 250) = 300 (cell 2238 is 0), tubesheet 320.
// The operating row of the user cases (US, factor 1): Ps,min = min(0 from the start, 80,
// 120, 0 ..., 100) = 0; Ps,max = max(120, 100) = 120; Pt,min = min(0, 70) = 0; Pt,max =
// max(90, 70) = 90; Ts = max(310, 0, 0) = 310; Tt = max(240, 0, 0) = 240; tube = tubesheet
// = max(310, 240) = 310; gamma -0.02 / 0.08. 300 < 310 posts 790 for component 1; 250 <
// 240 is false, no 792. In SI (factor 10) with 6128 = 10: Ps,max = max(120, 10) x 10 =
// 1200, Pt,max = max(90, 70) x 10 = 900, the minima 0 x 10 = 0.
TEST_F(UhxFixedCasePages, DesignAndOperatingConditionsOfUserCases) {
    struct Case {
        const char* name;
        float unitSystem, shellGiven, psMax, ptMax;
    };
    const Case cases[] = {{"US", 1.f, 100.f, 120.f, 90.f}, {"SI", 2.f, 10.f, 1200.f, 900.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        unit();
        in(in::UnitSystem) = c.unitSystem;
        designConditions();
        userCases(c.shellGiven);
        store({});
        report();
        const auto f = page("V_MB0150");
        ASSERT_EQ(f.size(), 35u);
        EXPECT_EQ(f[kDesign], "Design");
        EXPECT_FLOAT_EQ(number(f[kDesign + kPsMin]), -15.f);
        EXPECT_EQ(f[kDesign + kPsMin + 1], "/");
        EXPECT_FLOAT_EQ(number(f[kDesign + kPsMax]), 150.f);
        EXPECT_FLOAT_EQ(number(f[kDesign + kPtMin]), 0.f);
        EXPECT_EQ(f[kDesign + kPtMin].find('-'), std::string::npos) << "no minus before 0";
        EXPECT_FLOAT_EQ(number(f[kDesign + kPtMax]), 100.f);
        EXPECT_FLOAT_EQ(number(f[kDesign + kTs]), 300.f);
        EXPECT_FLOAT_EQ(number(f[kDesign + kTt]), 250.f);
        EXPECT_FLOAT_EQ(number(f[kDesign + kTube]), 300.f);
        EXPECT_FLOAT_EQ(number(f[kDesign + kTsh]), 320.f);
        EXPECT_EQ(f[kDesign + kGammaNeg], "-");
        EXPECT_EQ(f[kOperating], "Operating");
        EXPECT_FLOAT_EQ(number(f[kOperating + kPsMin]), 0.f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kPsMax]), c.psMax);
        EXPECT_FLOAT_EQ(number(f[kOperating + kPtMin]), 0.f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kPtMax]), c.ptMax);
        EXPECT_FLOAT_EQ(number(f[kOperating + kTs]), 310.f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kTt]), 240.f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kTube]), 310.f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kTsh]), 310.f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kGammaNeg]), -0.02f);
        EXPECT_FLOAT_EQ(number(f[kOperating + kGammaPos]), 0.08f);
        EXPECT_TRUE(test::posted(e(), code::msgno::CaseGroupsShellMetal, 1));
        EXPECT_FALSE(test::posted(e(), code::msgno::CaseGroupsTubeMetal));
        test::expectMarkersMatchFields(e(), log_);
    }
}

// A second call of the run (tubesheet 12) whose operating gammas are 0.01 and 0.03 shows its
// own extremes: 0.03 and 0 (no negative gamma), not the first call's 0.08 and -0.02. The
// tube-side design temperature 230 below the operating 240 posts 792 for component 2.
TEST_F(UhxFixedCasePages, ExtremesOfEachCallAreItsOwn) {
    designConditions();
    userCases();
    store({});
    report(11);
    gamma(5, 0.01f, 2);
    gamma(6, 0.03f, 2);
    m(side::TubeSideDesignTemp) = 230.f;
    store({}, 16);
    report(12);
    const auto f = page("V_MB0150");
    ASSERT_EQ(f.size(), 35u);
    EXPECT_FLOAT_EQ(number(f[kOperating + kGammaNeg]), 0.f);
    EXPECT_FLOAT_EQ(number(f[kOperating + kGammaPos]), 0.03f);
    EXPECT_TRUE(test::posted(e(), code::msgno::CaseGroupsTubeMetal, 2));
}

// The list of operating cases, US: case 5 (Ps 80, Ts 310, Pt 60, Tt 200, tubesheet
// temperature 0 -> cell 130 = 280, gamma 0.05); case 6 all four 0 with gamma 0.5 -> seven
// "-"; case 7 (Ps 20, Ts 150, Pt 10, Tt 140, tubesheet 295). Standard cases (1661 not 2):
// rows 1 to 4 are named "Operating 1" ..., and the operating tubesheet temperature of
// V_MB0150 is that of the last printed row, 295. With the user cases the names given
// are kept.
TEST_F(UhxFixedCasePages, OperatingCaseRows) {
    struct Case {
        float pick;
        const char* firstName;
    };
    const Case cases[] = {{0.f, "Operating 1"}, {2.f, "Start-up"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstName);
        newRun();
        unit();
        in(in::GoverningCasePick) = c.pick;
        e().input.exportTexts.caseNames(1).assign("Start-up");
        m(gen::TubesheetMeanMetalTemp) = 280.f;
        operating(5, 80.f, 310.f, 60.f, 200.f);
        operating(7, 20.f, 150.f, 10.f, 140.f);
        tshTemp(7, 295.f);
        gamma(5, 0.05f);
        gamma(6, 0.5f);
        store({});
        report();
        const auto f = page("V_MB0052");
        ASSERT_EQ(f.size(), 69u);
        EXPECT_EQ(f[6], c.firstName);
        const float row1[] = {280.f, 80.f, 310.f, 60.f, 200.f, 0.05f};
        for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(number(f[7 + k]), row1[k]) << k;
        for (std::size_t k = 13; k < 20; ++k) EXPECT_EQ(f[k], "-") << k;
        EXPECT_FLOAT_EQ(number(f[21]), 295.f);
        if (c.pick != 2.f) {
            const auto g = page("V_MB0150");
            ASSERT_EQ(g.size(), 35u);
            EXPECT_FLOAT_EQ(number(g[kOperating + kTsh]), 295.f);
        }
        test::expectMarkersMatchFields(e(), log_);
    }
}

// With input 1105 = 2 the list is skipped and the operating tubesheet temperature of the
// standard cases is cell 130 (280), not a row of an earlier call. The break still comes.
TEST_F(UhxFixedCasePages, SkippedListGivesTheTubesheetOperatingTemperature) {
    in(in::RaisedAllowableOption) = 2.f;
    m(gen::TubesheetMeanMetalTemp) = 280.f;
    store({});
    report();
    EXPECT_FALSE(shown("V_MB0052"));
    EXPECT_FALSE(shown("V_AC0146"));
    EXPECT_TRUE(shown("C"));
    const auto g = page("V_MB0150");
    ASSERT_EQ(g.size(), 35u);
    EXPECT_FLOAT_EQ(number(g[kOperating + kTsh]), 280.f);
}

// Cell 3328 = 2.7 counts as 2: V_AC0146 instead of the list, and the cases are the standard
// ones for V_MB0150 (operating pressures = the design ones, 150). The pairs replace the
// gamma extremes: upper min(0.05, 0.04) = 0.04, lower max(-0.01, -0.03) = -0.01; with
// 5328 = 0 the upper extreme stays that of the cases (0.08).
TEST_F(UhxFixedCasePages, GivenGammaValues) {
    struct Case {
        float a1, pos;
    };
    for (const auto& c : {Case{0.05f, 0.04f}, Case{0.f, 0.08f}}) {
        SCOPED_TRACE(c.a1);
        newRun();
        unit();
        designConditions();
        userCases();
        m(gen::Value128_17) = 2.7f;
        m(ts::TubeShellValueA1) = c.a1;
        m(ts::TubeShellValueA2) = 0.04f;
        m(ts::TubeShellValueB1) = -0.01f;
        m(ts::TubeShellValueB2) = -0.03f;
        store({});
        report();
        EXPECT_FALSE(shown("V_MB0052"));
        const auto a = page("V_AC0146");
        ASSERT_EQ(a.size(), 5u);
        EXPECT_FLOAT_EQ(number(a[2]), 0.04f);
        const auto g = page("V_MB0150");
        ASSERT_EQ(g.size(), 35u);
        EXPECT_FLOAT_EQ(number(g[kOperating + kPsMax]), 150.f);
        EXPECT_FLOAT_EQ(number(g[kOperating + kGammaPos]), c.pos);
        EXPECT_FLOAT_EQ(number(g[kOperating + kGammaNeg]), -0.01f);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The tube force factors page only for input 1719 exactly 2; the component break follows
// the step either way, before the list of operating cases.
TEST_F(UhxFixedCasePages, TubeForceFactorsPageAndBreak) {
    for (const float option : {2.f, 2.5f}) {
        SCOPED_TRACE(option);
        in(in::ReportOption1719) = option;
        store({{rec::Q3, 0.25f}, {rec::TubeEndDispLarger, 0.5f}});
        report();
        EXPECT_EQ(shown("V_MB0143"), option == 2.f);
        const auto at = std::find(log_.seq.begin(), log_.seq.end(), "V_MB0052");
        ASSERT_NE(at, log_.seq.end());
        auto before = at;
        while (before != log_.seq.begin() && *(before - 1) == "|") --before;
        ASSERT_NE(before, log_.seq.begin());
        EXPECT_EQ(*(before - 1), "C");
        if (option == 2.f) {
            const auto f = page("V_MB0143");
            ASSERT_EQ(f.size(), 13u);
            EXPECT_FLOAT_EQ(number(f[2]), 0.25f);
            EXPECT_FLOAT_EQ(number(f[12]), 0.5f);
            test::expectMarkersMatchFields(e(), log_);
        }
    }
}

// The main table's governing case: h required for bending 1.2, 1.5, 1.5, 0.9 in cases 1 to
// 4 (0 after), for shear 0.4 throughout; max(1.5, 0.4) = 1.5 first in case 2, and case 3's
// equal 1.5 is not strictly larger: "***" at case 2 only. With 2.0 in case 10 the mark goes
// to case 10, which no column of the table shows. The pressures print x 1 (US) and the
// standard table (V_MB0012) has 93 fields, the marks from field 5.
TEST_F(UhxFixedCasePages, MainTableMarksTheLargestRequiredThickness) {
    namespace env = uhxfix::env;
    for (const float case10 : {0.f, 2.f}) {
        SCOPED_TRACE(case10);
        const float bend[] = {1.2f, 1.5f, 1.5f, 0.9f};
        for (long c = 1; c <= 13; ++c) {
            result(env::FinalRequiredBending, c, c <= 4 ? bend[c - 1] : 0.f);
            result(env::FinalRequiredShear, c, 0.4f);
        }
        result(env::FinalRequiredBending, 10, case10);
        result(env::FinalPt, 1, 55.f);
        noReduction();
        store({});
        report();
        EXPECT_FALSE(shown("V_MB0042"));
        const auto f = page("V_MB0012");
        ASSERT_EQ(f.size(), 93u);
        for (std::size_t c = 1; c <= 8; ++c)
            EXPECT_EQ(f[4 + c] == "***", case10 == 0.f && c == 2) << "case " << c;
        EXPECT_FLOAT_EQ(number(f[13]), 55.f);
        const auto& flags = e().uhxReport.fixed.vars.flagA;
        EXPECT_EQ(flags[9], case10 == 2.f ? "***" : "   ");
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The table of the cases as given (1661 = 2, 1105 not 2) has the case temperatures after
// the pressures: 109 fields; Pt of case 1 in SI, 5.5 x 10 = 55; tube temperature of case 1,
// 210, at field 5 + 8 + 16 = 29. With 1105 = 2 the standard table instead.
TEST_F(UhxFixedCasePages, MainTableOfTheCasesAsGiven) {
    for (const float raised : {0.f, 2.f}) {
        SCOPED_TRACE(raised);
        newRun();
        unit();
        in(in::UnitSystem) = 2.f;
        in(in::GoverningCasePick) = 2.f;
        in(in::RaisedAllowableOption) = raised;
        result(uhxfix::env::FinalPt, 1, 5.5f);
        operating(1, 0.f, 0.f, 0.f, 210.f);
        noReduction();
        store({});
        report();
        if (raised == 2.f) {
            EXPECT_FALSE(shown("V_MB0042"));
            EXPECT_EQ(page("V_MB0012").size(), 93u);
            continue;
        }
        const auto f = page("V_MB0042");
        ASSERT_EQ(f.size(), 109u);
        EXPECT_FLOAT_EQ(number(f[13]), 55.f);
        EXPECT_FLOAT_EQ(number(f[29]), 210.f);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// facts = 0.9 in case 2 (the other factors of cases 1 to 3 exactly 1) brings V_MB0013 with
// the stresses of cases 1 to 4; with input 1656 = 2 it does not. A factor other than 1 in
// case 4 only brings no page.
TEST_F(UhxFixedCasePages, ElasticPlasticDesignCasesPage) {
    struct Case {
        long factorCase;
        float creep;
        bool page;
    };
    for (const auto& c : {Case{2, 1.f, true}, Case{2, 2.f, false}, Case{4, 1.f, false}}) {
        SCOPED_TRACE(c.factorCase * 10 + static_cast<long>(c.creep));
        newRun();
        unit();
        in(in::CreepOption) = c.creep;
        noReduction();
        loadArray(uhxreport::fixcase::CaseFactS, c.factorCase, 0.9f);
        loadArray(uhxreport::fixcase::CaseSigma, 2, 180.f);
        store({});
        report();
        EXPECT_EQ(shown("V_MB0013"), c.page);
        if (c.page) {
            const auto f = page("V_MB0013");
            ASSERT_EQ(f.size(), 8u);
            EXPECT_FLOAT_EQ(number(f[1]), 180.f);
            test::expectMarkersMatchFields(e(), log_);
        }
    }
}

// V_MB0076 (107 fields): the shell limit row (fields 67 to 70) prints SPS,s = 150 where the
// case has a shell allowable and 0 in case 2, whose allowable is 0; the channel limit row
// (95 to 98) the same with SPS,c = 160, in configuration a. In configuration b the channel
// block (71 to 98) is 28 "-".
TEST_F(UhxFixedCasePages, StressTableLimitsAndChannelBlock) {
    for (const float config : {1.f, 2.f}) {
        SCOPED_TRACE(config);
        newRun();
        unit();
        noReduction();
        for (long c = 1; c <= 4; ++c)
            loadArray(uhxreport::fixcase::CaseShellAllow, c, c == 2 ? 0.f : 300.f);
        store({{rec::ConfigurationStored, config},
               {rec::Configuration, config},
               {rec::ShellSps, 150.f},
               {rec::ChannelSps, 160.f}});
        report();
        const auto f = page("V_MB0076");
        ASSERT_EQ(f.size(), 107u);
        const float shell[] = {150.f, 0.f, 150.f, 150.f};
        for (std::size_t c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(number(f[67 + c]), shell[c]);
        if (config == 1.f) {
            const float channel[] = {160.f, 0.f, 160.f, 160.f};
            for (std::size_t c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(number(f[95 + c]), channel[c]);
        } else {
            for (std::size_t k = 71; k <= 98; ++k) EXPECT_EQ(f[k], "-") << k;
        }
        EXPECT_EQ(page("V_MB0138").size(), 64u);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// V_MB0139: case 1 compressive (-50, compressive allowable 80: printed -50 and -80), case 2
// tensile (30: "-" in both rows, 30 in the |stress| row). V_MB0142 only with 1719 = 2.
TEST_F(UhxFixedCasePages, ShellMembraneAndTubeDisplacementPages) {
    namespace fc = uhxreport::fixcase;
    noReduction();
    in(in::ReportOption1719) = 2.f;
    loadArray(fc::CaseWord292, 1, -50.f);
    loadArray(fc::CaseWord293, 1, 80.f);
    loadArray(fc::CaseWord292, 2, 30.f);
    loadArray(fc::CaseWord293, 2, 70.f);
    store({});
    report();
    const auto f = page("V_MB0139");
    ASSERT_EQ(f.size(), 34u);
    EXPECT_FLOAT_EQ(number(f[1]), 50.f);
    EXPECT_FLOAT_EQ(number(f[2]), 30.f);
    EXPECT_FLOAT_EQ(number(f[18]), -50.f);
    EXPECT_EQ(f[19], "-");
    EXPECT_FLOAT_EQ(number(f[26]), -80.f);
    EXPECT_EQ(f[27], "-");
    EXPECT_EQ(page("V_MB0142").size(), 51u);
    test::expectMarkersMatchFields(e(), log_);
    in(in::ReportOption1719) = 0.f;
    report();
    EXPECT_FALSE(shown("V_MB0142"));
}

// The expansion-joint page by the joint type as entered: 8 -> V_TE0008, 7 -> V_TE0005; cell
// 2717 = 0 with type 5 prints type 1; Kj 1e20 prints "-", 9.9e19 its value; a kettle shell
// (type 60) has neither page.
TEST_F(UhxFixedCasePages, ExpansionJointPage) {
    struct Case {
        float index, cell2717, kj, shellType;
        const char* key;
        const char* type;
    };
    const Case cases[] = {{8.f, 3.f, 1.0e20f, 0.f, "V_TE0008", "3"},
                          {7.f, 0.f, 9.9e19f, 0.f, "V_TE0005", "1"},
                          {5.f, 0.f, 1.0e20f, 0.f, "V_TE0005", "1"},
                          {0.f, 0.f, 1.0e20f, 0.f, "V_TE0008", "-"},
                          {7.f, 0.f, 1.0e20f, 60.f, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        newRun();
        unit();
        noReduction();
        in(in::ExpJointType) = c.index;
        m(ts::JointValue14) = c.cell2717;
        m(cells::cylinder::ShellType) = c.shellType;
        store({{rec::JointStiffness, c.kj}});
        report();
        if (std::string(c.key).empty()) {
            EXPECT_FALSE(shown("V_TE0005"));
            EXPECT_FALSE(shown("V_TE0008"));
            continue;
        }
        EXPECT_FALSE(shown(std::string(c.key) == "V_TE0005" ? "V_TE0008" : "V_TE0005"));
        const auto f = page(c.key);
        ASSERT_EQ(f.size(), 41u);
        EXPECT_EQ(f[0], c.type);
        if (c.kj >= 1.0e20f)
            EXPECT_EQ(f[2], "-");
        else
            EXPECT_NE(f[2], "-");
        test::expectMarkersMatchFields(e(), log_);
    }
}

}  // namespace fixed_case_pages_test
}  // namespace
}  // namespace kalvo
