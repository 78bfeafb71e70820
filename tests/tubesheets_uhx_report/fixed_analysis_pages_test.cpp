// The analysis pages of the fixed-tubesheet report in the UHX-13 form: the kettle
// applicability verdict, the ligament-efficiency warning, the governing allowable joint
// load, the shell and channel allowables with their over-allowable texts, and the pages a
// kettle or a hemispherical channel brings, each page with a marker for every field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/div2material.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "support/page_markers.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets_uhx_report/fixed_report_fixture.h"

namespace kalvo {
namespace {
namespace fixed_analysis_pages_test {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;
namespace ks = kettleshell;
namespace cyl = cells::cylinder;

class UhxFixedAnalysisPages : public test::UhxFixedReportTest {
  protected:
    // A new run: the engine rebuilt, one load set stored last for both tubesheets, a
    // fixed-tubesheet unit.
    void freshRun() {
        newRun();
        tree_.host.logs.clear();
        unit();
    }
    // The case the report names: given as the reported case (input 295), which the analysis
    // keeps; without it the report takes the record's own governing case.
    void governing(float c) {
        e().uhx.fixed.cases(uhxreport::fixkept::GoverningCase) = c;
        e().input.cells(in::UhxReportedCase) = c;
    }
    std::string vocabS(int n) {
        return test::trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, n));
    }
    // The pages after `from`, up to the next page of the report's end.
    std::vector<std::string> after(const std::string& from) const {
        auto it = std::find(log_.seq.begin(), log_.seq.end(), from);
        return {it == log_.seq.end() ? it : it + 1, log_.seq.end()};
    }
};

// A kettle (fixed unit, shell type 60) with alpha 25, Lc 1500, DS 1000 and DL 2000:
// Lc/DS = 1500/1000 = 1.5 and 2.17 DS = 2.17 * 1000 = 2170. The verdict follows the kettle
// limits flag; a cone never formed (DS 0) prints "-" for the ratio and 2.17 * 0 = 0.
TEST_F(UhxFixedAnalysisPages, KettleApplicabilityVerdictAndRatio) {
    struct Case {
        float ds;
        std::int64_t applies;
        const char* ratio;
        float limit;
        const char *verdict, *use;
    };
    const Case cases[] = {
        {1000.f, 1, "1.5", 2170.f, "meets the conditions of applicability", "can be used"},
        {1000.f, 0, "1.5", 2170.f, "does not meet the conditions of applicability",
         "can not be used"},
        {0.f, 1, "-", 0.f, "meets the conditions of applicability", "can be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        m(cyl::ShellType) = 60.f;
        m(cells::general::DefaultConeAngle) = 25.f;
        store({});
        e().uhx.kettle.byCondition(ks::DS, 1) = c.ds;
        e().uhx.kettle.byCondition(ks::DL, 1) = 2000.f;
        e().uhx.kettle.shell(ks::ReducerLength) = 1500.f;
        e().uhx.kettle.setLimitsFlag(c.applies);
        report();
        const auto f = page("V_MA0152");
        ASSERT_EQ(f.size(), 6u);
        EXPECT_FLOAT_EQ(number(f[0]), 25.f);
        if (std::string(c.ratio) == "-")
            EXPECT_EQ(f[1], "-");
        else
            EXPECT_FLOAT_EQ(number(f[1]), 1.5f);
        EXPECT_FLOAT_EQ(number(f[2]), 2000.f);
        EXPECT_FLOAT_EQ(number(f[3]), c.limit);
        EXPECT_EQ(f[4], c.verdict);
        EXPECT_EQ(f[5], c.use);
    }
    // The kettle pages in their places; Ks is not printed for a kettle.
    const std::vector<std::string> kettlePages = {"V_MA0152", "V_MA0008", "V_TE0010",
                                                  "V_MA0016", "V_TE0011", "V_AC0145"};
    std::size_t at = 0;
    for (const auto& key : log_.seq)
        if (at < kettlePages.size() && key == kettlePages[at]) ++at;
    EXPECT_EQ(at, kettlePages.size()) << "kettle pages in order";
    EXPECT_EQ(page("V_MA0016")[0], "-");
    EXPECT_TRUE(log_.page("V_MA0033").empty()) << "the kettle page takes its place";
    test::expectMarkersMatchFields(e(), log_);
}

// deltas and deltac, (Ds^2 / (4 Es ts)) (1 - nus/2), are a length cubed per force: in3/lbf in
// a US job, mm3/N in an SI job (not a specific volume, ft3/lb or m3/kg).
TEST_F(UhxFixedAnalysisPages, ShellAndChannelDeltasInLengthCubedPerForce) {
    for (const auto& [system, unit] : {std::pair{1, "in3/lbf"}, std::pair{2, "mm3/N"}}) {
        SCOPED_TRACE(unit);
        freshRun();
        e().report.tokens.unitSystem = system;
        store({{rec::DeltaShell, 0.0566722f}, {rec::DeltaChannel, 0.25f}});
        report(11);
        const auto shell = page("V_MA0016");
        ASSERT_FALSE(shell.empty());
        EXPECT_EQ(shell.back(), std::string("0.0566722 ") + unit);
        EXPECT_EQ(page("V_MA0154").back(), std::string("0.25 ") + unit);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// Warning 886 for mu* (word 13) above 0 and outside 0.1 to 0.6, for the tubesheet reported,
// with mu* as its value; the bounds themselves and 0 post nothing.
TEST_F(UhxFixedAnalysisPages, LigamentWarningOutsideItsRange) {
    struct Case {
        float mu;
        long tubesheet;
        bool posted;
    };
    const Case cases[] = {{0.05f, 11, true}, {0.65f, 12, true}, {0.f, 11, false},
                          {0.1f, 11, false}, {0.3f, 11, false}, {0.6f, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mu);
        freshRun();
        store({{rec::EffLigament, c.mu}}, c.tubesheet == 11 ? 15 : 16);
        const std::string lines = test::messagesOf(tree_, [&] { report(c.tubesheet); });
        const auto at = lines.find("; 886;");
        ASSERT_EQ(at != std::string::npos, c.posted) << lines;
        if (!c.posted) continue;
        long number = 0, component = 0;
        float value = 0.f;
        ASSERT_EQ(std::sscanf(lines.c_str() + at, "; %ld;%ld;%f", &number, &component, &value), 3)
            << lines;
        EXPECT_EQ(component, c.tubesheet);
        EXPECT_FLOAT_EQ(value, c.mu);
    }
}

// The governing allowable joint load on V_MA0144 (fields 4 to 8: the weld's load, the joint
// calculation's load, the design- and the test-efficiency load, the least). Joint type 2
// is entry 9 of the order list (10, 9, 8, ...), type 0 and a type past 10 entry 1 (column
// 10). A candidate 0 prints "-" (the test load prints as it is) and counts as 1,000,000.
TEST_F(UhxFixedAnalysisPages, GoverningAllowableJointLoad) {
    struct Case {
        float type, governingCase, option;
        std::vector<std::string> printed;  // fields 4 to 7 as text ("-") or number
        float least;
        const char* logged;  // the status-log line of an index taken as 1, or ""
        const char* why;
    };
    const Case cases[] = {
        {2.f,
         2.f,
         1.f,
         {"-", "5000", "4200", "6100"},
         4200.f,
         "",
         "min(1e6, 5000, 4200, 6100) = 4200"},
        {0.f,
         2.f,
         1.f,
         {"-", "5000", "3000", "0"},
         3000.f,
         "",
         "column 10: min(1e6, 5000, 3000, 1e6)"},
        {12.f,
         2.f,
         1.f,
         {"-", "5000", "3000", "0"},
         3000.f,
         "joint type 12 outside 1 to 10, 1 taken",
         "type 12 taken as 1: column 10"},
        {2.f, 5.f, 2.f, {"-", "7000", "-", "0"}, 7000.f, "", "case 5, option 2: word 902"},
        {2.f, 2.f, 0.f, {"-", "-", "4200", "6100"}, 4200.f, "", "no option: no second candidate"},
        {2.f,
         20.f,
         1.f,
         {"-", "5000", "-", "0"},
         5000.f,
         "joint load case 20 outside 1 to 13, 1 taken",
         "case 20 taken as 1: column 9 of case 1 holds 0; case 1 <= 3: word 899"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        freshRun();
        store({});
        governing(c.governingCase);
        in(in::TubeWeldKind) = c.option;
        auto& jw = e().uhx.joint.words;
        jw(tshjoint::JointType) = c.type;
        jw(tshjoint::TubeStrength) = 5000.f;
        jw(tshjoint::WeldStrengthK) = 7000.f;
        jw(tshjoint::CaseLoadUntested(9, 2)) = 4200.f;
        jw(tshjoint::CaseLoadTested(9, 2)) = 6100.f;
        jw(tshjoint::CaseLoadUntested(10, 2)) = 3000.f;
        report();
        const auto f = page("V_MA0144");
        ASSERT_EQ(f.size(), 9u);
        for (std::size_t i = 0; i < 4; ++i) {
            if (c.printed[i] == "-")
                EXPECT_EQ(f[4 + i], "-") << "field " << 4 + i;
            else
                EXPECT_FLOAT_EQ(number(f[4 + i]), std::stof(c.printed[i])) << "field " << 4 + i;
        }
        EXPECT_FLOAT_EQ(number(f[8]), c.least);
        const auto& logs = tree_.host.logs;
        const bool logged = std::any_of(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find("outside") != std::string::npos;
        });
        EXPECT_EQ(logged, *c.logged != '\0');
        if (*c.logged) {
            EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [&](const std::string& l) {
                return l.find(c.logged) != std::string::npos;
            }));
        }
    }
    // All four 0: the least is 1,000,000.
    freshRun();
    store({});
    governing(1.f);
    report();
    EXPECT_FLOAT_EQ(number(page("V_MA0144")[8]), 1.0e6f);
}

// The shear page prints Sy of the tubesheet's Division 2 material record; under Division 1
// there is none (the shear allowable is 0.8 S alone): "-" rather than 0.
TEST_F(UhxFixedAnalysisPages, ShearPageYieldOnlyFromADivisionTwoRecord) {
    for (const float sy : {32430.f, 0.f}) {
        freshRun();
        store({});
        governing(1.f);
        e().div2.recC(1)(div2w::Yield) = sy;
        report();
        const auto f = page("V_MA0032");
        ASSERT_EQ(f.size(), 11u) << "the dash stands in the field of value and unit";
        EXPECT_EQ(f[6], sy > 0.f ? "32430 psi" : "-");
    }
}

// The shell allowable of V_MA0150 (field 6 the text, 8 the value, 9 the flag): cases up to
// 3 with word 195 = 1 take word 130 and 1.5*S; otherwise word 199 with 2*Sy (word 237 = 2)
// or 3*S. The flag is line 12 for cases up to 3, line 34 above, raised only when |sigma s|
// (word 129) is strictly above the allowable.
TEST_F(UhxFixedAnalysisPages, ShellAllowableTextAndFlag) {
    struct Case {
        float governingCase, factor195, word237, sigma;
        const char* text;
        float allowable;
        int flagLine;  // 0: not raised
    };
    const Case cases[] = {
        {2.f, 1.f, 0.f, 30000.f, "1.5*S", 30000.f, 0},
        {2.f, 1.f, 0.f, 30001.f, "1.5*S", 30000.f, 12},
        {2.f, 0.8f, 0.f, 30001.f, "3*S", 60000.f, 0},
        {5.f, 1.f, 2.f, 60001.f, "2*Sy", 60000.f, 34},
        {5.f, 1.f, 2.f, -60000.f, "2*Sy", 60000.f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.governingCase) + " " + std::to_string(c.sigma));
        store(
            {{195, c.factor195}, {237, c.word237}, {130, 30000.f}, {199, 60000.f}, {129, c.sigma}});
        governing(c.governingCase);
        report();
        const auto f = page("V_MA0150");
        ASSERT_EQ(f.size(), 10u);
        EXPECT_EQ(f[6], c.text);
        EXPECT_FLOAT_EQ(number(f[8]), c.allowable);
        EXPECT_EQ(f[9], c.flagLine ? vocabS(c.flagLine) : "");
    }
}

// V_MA0033 (fields 6 and 7 the compressive stress beyond the band and its allowable, 8 the
// flag of line 34): |sigma s,m| 100 within word 291 = 200, but word 292 = -900 with
// |-900| > 800 (word 293) raises it; a tensile 900 prints "-" "-" and raises nothing;
// |sigma s,m| 201 > 200 raises it alone.
TEST_F(UhxFixedAnalysisPages, ShellMembraneFlag) {
    struct Case {
        float membrane, beyond;
        bool compressive, raised;
    };
    const Case cases[] = {{100.f, -900.f, true, true},
                          {100.f, -800.f, true, false},
                          {100.f, 900.f, false, false},
                          {-201.f, 0.f, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.membrane) + " " + std::to_string(c.beyond));
        store({{127, c.membrane}, {291, 200.f}, {292, c.beyond}, {293, 800.f}});
        report();
        const auto f = page("V_MA0033");
        ASSERT_EQ(f.size(), 9u);
        EXPECT_FLOAT_EQ(number(f[4]), std::fabs(c.membrane));
        if (c.compressive) {
            EXPECT_FLOAT_EQ(number(f[6]), std::fabs(c.beyond));
            EXPECT_FLOAT_EQ(number(f[7]), 800.f);
        } else {
            EXPECT_EQ(f[6], "-");
            EXPECT_EQ(f[7], "-");
        }
        EXPECT_EQ(f[8], c.raised ? vocabS(34) : "");
    }
}

// The rich-text report carries the equation keys of the texts it chooses: the failed kettle
// verdict, the kettle's two gamma lines, the effective-pressure sum with the radial term and
// the shell allowable of a design case (word 195 = 1).
TEST_F(UhxFixedAnalysisPages, RichTextCarriesTheEquationKeys) {
    e().report.rtfFlag = 1;
    m(cyl::ShellType) = 60.f;
    in(in::RadialExpansionOption) = 2.f;
    store({{195, 1.f}});
    governing(2.f);
    report();
    const auto verdict = page("V_MA0152");
    ASSERT_EQ(verdict.size(), 6u);
    EXPECT_EQ(verdict[4], "EQUATION00562");
    EXPECT_EQ(verdict[5], "EQUATION00563");
    const auto gamma = page("V_MA0026");
    ASSERT_EQ(gamma.size(), 5u);
    EXPECT_EQ(gamma[0], "EQUATION00560");
    EXPECT_EQ(gamma[2], "EQUATION00561");
    const auto pe = page("V_MA0029");
    ASSERT_EQ(pe.size(), 9u);
    EXPECT_EQ(pe[7], "EQUATION00156");
    const auto shell = page("V_MA0150");
    ASSERT_EQ(shell.size(), 10u);
    EXPECT_EQ(shell[6], "EQUATION00160");
}

// Configuration a, front tubesheet, front head of type 25 without a cylinder: a
// hemispherical channel. Its coefficient pages V_MA0155 and V_MA0160 (zeta-c of the stored
// load set first), then after the shell pages V_MA0157 and the channel page in one block,
// V_MA0162 with the radial term (input 1610 = 2), V_MA0158 without. Channel allowable: case
// 2 with word 196 = 1 takes word 134 (1.5*S) and 20001 > 20000 raises line 13; case 5
// takes word 200 with 3*S (word 237 not 2), and 50000 is not above it. The count is 1 after
// V_MB0050 and a header comes whenever it reaches 2; the counted pages from V_MA0008 to
// V_MA0143 are 14 with V_MA0027 (radial term) and 13 without, the shell blocks 2 more:
// 1 + 14 + 2 = 17, odd, leaves the count at 1 after V_MA0150 and the channel block starts
// with a header; 1 + 13 + 2 = 16, even, leaves it at 0 and the block goes on without one.
TEST_F(UhxFixedAnalysisPages, HemisphericalChannelPagesAndChannelAllowable) {
    struct Case {
        float radial, governingCase, sigma;
        const char *key, *text;
        float allowable;
        int flagLine;
        std::vector<std::string> channelBlock;
    };
    const Case cases[] = {
        {2.f, 2.f, 20001.f, "V_MA0162", "1.5*S", 20000.f, 13, {"|", "V_MA0157", "V_MA0162"}},
        {1.f, 5.f, 50000.f, "V_MA0158", "3*S", 50000.f, 0, {"V_MA0157", "V_MA0158"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        freshRun();
        m(cyl::FrontHeadType) = 25.f;
        in(in::RadialExpansionOption) = c.radial;
        e().uhx.fixed.aux(uhxfix::aux::group(uhxfix::aux::ConeDeltaTerm, 1, 1)) = 0.25f;
        store({{rec::ConfigurationStored, 1.f},
               {rec::Configuration, 1.f},
               {196, 1.f},
               {134, 20000.f},
               {200, 50000.f},
               {133, c.sigma}});
        governing(c.governingCase);
        report();
        EXPECT_TRUE(log_.page("V_MA0154").empty());
        EXPECT_EQ(page("V_MA0155").size(), 4u);
        const auto zeta = page("V_MA0160");
        ASSERT_EQ(zeta.size(), 5u);
        EXPECT_FLOAT_EQ(number(zeta[0]), 0.25f);
        // The channel block; the load-case pages follow it.
        const auto next = after("V_MA0150");
        ASSERT_GE(next.size(), c.channelBlock.size());
        EXPECT_EQ(std::vector<std::string>(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(
                                                                            c.channelBlock.size())),
                  c.channelBlock);
        const auto f = page(c.key);
        ASSERT_EQ(f.size(), 7u);
        EXPECT_EQ(f[3], c.text);
        EXPECT_FLOAT_EQ(number(f[5]), c.allowable);
        EXPECT_EQ(f[6], c.flagLine ? vocabS(c.flagLine) : "");
        test::expectMarkersMatchFields(e(), log_);
    }
}

}  // namespace fixed_analysis_pages_test
}  // namespace
}  // namespace kalvo
