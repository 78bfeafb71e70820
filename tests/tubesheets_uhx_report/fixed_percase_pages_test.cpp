// The per-case pages of the fixed-tubesheet report in the UHX-13 form after the
// expansion-joint page: the shell band, the elastic-plastic limits, the tables of load cases
// 1 to 8 (pressures, effective pressures, tubesheet, tube, kettle, shell and channel
// stresses), the recalculated design cases and the design cases of the expansion-joint pass,
// with the page headers of the counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/cells/expjoint.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets_uhx_report/fixed_report_fixture.h"

namespace kalvo {
namespace {
namespace fixed_percase_pages_test {

namespace rec = uhxfix::rec;
namespace fc = uhxreport::fixcase;

class UhxFixedPerCasePages : public test::UhxFixedReportTest {
  protected:
    void SetUp() override {
        UhxFixedReportTest::SetUp();
        noReduction();
    }
    // The record of tubesheet 11 (or 12), load set 1, in configuration a unless given.
    void store(std::initializer_list<std::pair<long, float>> words, float config = 1.f,
               long key = 15) {
        UhxFixedReportTest::store(words, key, config);
    }
    // The pages of this group alone, with the page counter at `count` on entry, after a
    // whole report has made the set-up.
    void groupAlone(std::int64_t count) {
        report();
        e().uhxReport.fixed.pages.count = count;
        log_.clear();
        uhxreport::fixedPerCasePages(uhxreport::FixedPages(e(), "DO ", 11, 1));
    }
};

// Band thickness 0, facts 1.2, factc 1, input 1667 = 0, not a kettle, factors of design
// cases 1 to 3 all 1, cell 3119 = 0; the counter at 0 on entry:
//   V_MB0092 (limit 2): 0 + 1 = 1;  V_MB0093 (2): 2 >= 2 -> header, 0;  V_MB0094 (3): 1;
//   V_MB0051 (3): 2;  V_MA0044 (3): 3 >= 3 -> header, 0;  V_MB0097 (3): 1.
// V_MB0092: 13.7; facts 1.2 and min(1.2, 1) = 1; factc 1 and min(1, 1) = 1.
TEST_F(UhxFixedPerCasePages, PagesAndHeadersOfAUnitWithoutBand) {
    store({{rec::ShellPlasticFactor, 1.2f}});
    groupAlone(0);
    const std::vector<std::string> expected = {"V_MB0092", "|", "V_MB0093", "V_MB0094",
                                               "V_MB0051", "|", "V_MA0044", "V_MB0097"};
    EXPECT_EQ(log_.seq, expected);
    const auto f = page("V_MB0092");
    ASSERT_EQ(f.size(), 15u);
    EXPECT_FLOAT_EQ(number(f[0]), 13.7f);
    EXPECT_FLOAT_EQ(number(f[9]), 1.2f);
    EXPECT_FLOAT_EQ(number(f[10]), 1.f);
    EXPECT_FLOAT_EQ(number(f[11]), 1.f);
    EXPECT_FLOAT_EQ(number(f[12]), 1.f);
    const auto g = page("V_MB0093");
    ASSERT_EQ(g.size(), 55u);
    EXPECT_EQ(g[0], "") << "no band: a blank mark";
    EXPECT_EQ(page("V_MB0097").size(), 72u);
    test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
}

// V_MB0092 only when a factor is not exactly 1; a factor that is no number is not 1. The
// yield is the band's (word 218) when above 0, else the shell's (136); the allowable the
// band's (192) when above 0, else the shell's (191). A factor below 1 is taken as it is:
// min(0.8, 1) = 0.8.
TEST_F(UhxFixedPerCasePages, ElasticPlasticLimits) {
    struct Case {
        float facs, facc, bandYield, bandAllow;
        bool page;
        float yield, allowable, facsTaken;
        const char* why;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {1.f, 1.f, 0.f, 0.f, false, 0.f, 0.f, 0.f, "both factors 1: no page"},
        {1.2f, 1.f, 0.f, 0.f, true, 38000.f, 20000.f, 1.f, "the shell's yield and allowable"},
        {1.f, 0.8f, 36000.f, 18000.f, true, 36000.f, 18000.f, 1.f, "the band's"},
        {0.8f, 1.f, 0.f, 0.f, true, 38000.f, 20000.f, 0.8f, "a factor below 1 as it is"},
        {nan, 1.f, 0.f, 0.f, true, 38000.f, 20000.f, nan, "a factor that is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        store({{rec::ShellPlasticFactor, c.facs},
               {rec::ChannelPlasticFactor, c.facc},
               {rec::ShellYield, 38000.f},
               {rec::BandYield, c.bandYield},
               {rec::ShellAllowablePlain, 20000.f},
               {rec::BandAllowable, c.bandAllow},
               {rec::ChannelYield, 30000.f}});
        report();
        EXPECT_EQ(shown("V_MB0092"), c.page);
        if (!c.page) continue;
        const auto f = page("V_MB0092");
        ASSERT_EQ(f.size(), 15u);
        EXPECT_FLOAT_EQ(number(f[1]), c.yield);
        EXPECT_FLOAT_EQ(number(f[2]), 30000.f);
        EXPECT_FLOAT_EQ(number(f[3]), c.allowable);
        if (!std::isnan(c.facsTaken)) {
            EXPECT_FLOAT_EQ(number(f[10]), c.facsTaken);
        }
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

// A shell band 0.5 thick: V_MB0077 and V_MB0078 before V_MB0093, whose mark is "*". The
// band's expansion coefficient is held divided by 1e6: 6.5e-6 x 1e6 = 6.5; the tube's
// 8.2e-6 -> 8.2. K*s (word 170) 2.4e6 as held. V_MB0078 opens with the common title.
TEST_F(UhxFixedPerCasePages, ShellBandPages) {
    store({{rec::BandThickness, 0.5f},
           {rec::BandExpansion, 6.5e-6f},
           {rec::TubeMeanExpansion, 8.2e-6f},
           {rec::BandLength, 4.f},
           {rec::BandShellStiffness, 2.4e6f},
           {rec::BandDiffExpansion, 0.012f},
           {rec::ChannelSps, 51000.f}});
    report();
    const auto keys = log_.keys();
    const auto at = std::find(keys.begin(), keys.end(), "V_MB0077");
    ASSERT_NE(at, keys.end());
    ASSERT_LT(at + 2, keys.end());
    EXPECT_EQ(*(at + 1), "V_MB0078");
    EXPECT_EQ(*(at + 2), "V_MB0093");
    const auto a = page("V_MB0077");
    ASSERT_EQ(a.size(), 16u);
    EXPECT_FLOAT_EQ(number(a[7]), 6.5f);
    EXPECT_FLOAT_EQ(number(a[9]), 8.2f);
    EXPECT_FLOAT_EQ(number(a[10]), 0.5f);
    EXPECT_FLOAT_EQ(number(a[14]), 4.f);
    EXPECT_FLOAT_EQ(number(a[15]), 2.4e6f);
    const auto b = page("V_MB0078");
    ASSERT_EQ(b.size(), 8u);
    EXPECT_FLOAT_EQ(number(b[1]), 0.012f);
    EXPECT_FLOAT_EQ(number(b[7]), 51000.f);
    EXPECT_EQ(page("V_MB0093")[0], "*");
    test::expectMarkersMatchFields(e(), log_.seq, log_.lines);

    store({});
    report();
    EXPECT_FALSE(shown("V_MB0077"));
    EXPECT_FALSE(shown("V_MB0078"));
}

// V_MB0093, case 3 (fields 7 + 2 x 6 = 19 to 24): Ps 150, Pt 75, gamma 0.0123, P*s 12.5,
// P*c 3.5 (pressures to one decimal in US units), W* of (side, case 3). W* is kept per
// side: tubesheet 11 reads side 1 (41000), tubesheet 12 side 2 (52000).
TEST_F(UhxFixedPerCasePages, PressureTableWithFlangeLoad) {
    for (const long tubesheet : {11L, 12L}) {
        SCOPED_TRACE(tubesheet);
        const long side = tubesheet - 10;
        loadArray(fc::CasePs, 3, 150.f, 1, side);
        loadArray(fc::CasePt, 3, 75.f, 1, side);
        loadArray(fc::CaseGamma, 3, 0.0123f, 1, side);
        loadArray(fc::CasePStarS, 3, 12.5f, 1, side);
        loadArray(fc::CasePStarC, 3, 3.5f, 1, side);
        e().uhx.caseArrays(uhxcase::flangeLoadWord(3, 1)) = 41000.f;
        e().uhx.caseArrays(uhxcase::flangeLoadWord(3, 2)) = 52000.f;
        store({}, 1.f, tubesheet == 11 ? 15 : 16);
        report(tubesheet);
        const auto f = page("V_MB0093");
        ASSERT_EQ(f.size(), 55u);
        const float expected[] = {150.f, 75.f, 0.0123f,
                                  12.5f, 3.5f, tubesheet == 11 ? 41000.f : 52000.f};
        for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(number(f[19 + k]), expected[k]) << k;
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

// Input 1667 = 1 (basic shear): V_MA0043, 4 + 8 x 7 = 60 fields, Q3 to three decimals
// (0.12345 -> 0.123) and no FQ; any other value: V_MB0051, 4 + 8 x 8 = 68 fields, Q3 to four
// decimals (0.1235 rounded) and FQ (case 1 field 4 + 5 = 9: 0.75) before tau (field 10: 900).
TEST_F(UhxFixedPerCasePages, MomentPageByShearFormula) {
    struct Case {
        float option;
        const char *key, *other;
        std::size_t fields, tau;
        const char* q3;
    };
    const Case cases[] = {{1.f, "V_MA0043", "V_MB0051", 60u, 9u, "0.123"},
                          {0.f, "V_MB0051", "V_MA0043", 68u, 10u, "0.1235"},
                          {2.f, "V_MB0051", "V_MA0043", 68u, 10u, "0.1235"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        in(in::BasicShearFormula) = c.option;
        loadArray(fc::CaseQ3Orig, 1, 0.12345f);
        loadArray(fc::CaseFQOrig, 1, 0.75f);
        loadArray(fc::CaseTauOrig, 1, 900.f);
        store({});
        report();
        EXPECT_FALSE(shown(c.other));
        const auto f = page(c.key);
        ASSERT_EQ(f.size(), c.fields);
        EXPECT_EQ(f[5], c.q3);
        EXPECT_FLOAT_EQ(number(f[c.tau]), 900.f);
        if (c.fields == 68u) {
            EXPECT_FLOAT_EQ(number(f[9]), 0.75f);
        }
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

// V_MA0044: case 2 with Fs 0 and Stb 0 prints "-" for both (fields 4 + 7 = 11 and 17);
// case 1 with Fs 1.25 and Stb 9000 prints them (fields 4 and 10); a negative Stb is "-".
TEST_F(UhxFixedPerCasePages, TubeStressesDashForFactorsNotFormed) {
    loadArray(fc::CaseFs, 1, 1.25f);
    loadArray(fc::CaseStbAllow, 1, 9000.f);
    loadArray(fc::CaseFs, 2, 0.f);
    loadArray(fc::CaseStbAllow, 2, 0.f);
    loadArray(fc::CaseFs, 3, 2.f);
    loadArray(fc::CaseStbAllow, 3, -5.f);
    loadArray(fc::CaseSigmaFtMax, 2, 1500.f);
    store({});
    report();
    const auto f = page("V_MA0044");
    ASSERT_EQ(f.size(), 60u);
    EXPECT_FLOAT_EQ(number(f[4]), 1.25f);
    EXPECT_FLOAT_EQ(number(f[10]), 9000.f);
    EXPECT_EQ(f[11], "-");
    EXPECT_FLOAT_EQ(number(f[15]), 1500.f);
    EXPECT_EQ(f[17], "-");
    EXPECT_FLOAT_EQ(number(f[18]), 2.f);
    EXPECT_EQ(f[24], "-");
    test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
}

// V_MB0097: in configuration a case 2 (fields 8 + 8 = 16 to 23) ends with the channel's
// sigma c,m 410, sigma c,b 620, sigma c 1030 and limit 40000; in configuration b every case
// ends with four "-", 8 + 8 x 8 = 72 fields either way.
TEST_F(UhxFixedPerCasePages, ShellAndChannelTable) {
    for (const float config : {1.f, 2.f}) {
        SCOPED_TRACE(config);
        loadArray(fc::CaseSigmaSm, 2, 300.f);
        loadArray(fc::CaseSigmaCm, 2, 410.f);
        loadArray(fc::CaseSigmaCb, 2, 620.f);
        loadArray(fc::CaseSigmaC, 2, 1030.f);
        loadArray(fc::CaseChannelAllow, 2, 40000.f);
        store({}, config);
        report();
        const auto f = page("V_MB0097");
        ASSERT_EQ(f.size(), 72u);
        EXPECT_FLOAT_EQ(number(f[16]), 300.f);
        for (long c = 1; c <= 8; ++c) {
            const std::size_t end = 8 + 8 * static_cast<std::size_t>(c);
            for (std::size_t k = end - 4; k < end; ++k) {
                if (config == 2.f)
                    EXPECT_EQ(f[k], "-") << "case " << c;
                else
                    EXPECT_NE(f[k], "-") << "case " << c;
            }
        }
        if (config == 1.f) {
            const float channel[] = {410.f, 620.f, 1030.f, 40000.f};
            for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(number(f[20 + k]), channel[k]);
        }
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

// A kettle (exchanger kind 1, shell type 60): V_MB0158 with the four kettle stresses of each
// case; case 2, stress 3 at field 4 + 4 + 2 = 10 (2750). Not a kettle: no page.
TEST_F(UhxFixedPerCasePages, KettleStresses) {
    for (const float shellType : {60.f, 0.f}) {
        SCOPED_TRACE(shellType);
        m(cells::cylinder::ShellType) = shellType;
        e().uhx.kettle.shell(kettleshell::caseStressWord(1, 2, 1, 3)) = 2750.f;
        store({});
        report();
        EXPECT_EQ(shown("V_MB0158"), shellType == 60.f);
        if (shellType != 60.f) continue;
        const auto f = page("V_MB0158");
        ASSERT_EQ(f.size(), 36u);
        EXPECT_FLOAT_EQ(number(f[10]), 2750.f);
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

// The recalculated design cases: factc 0.85 in case 3 brings V_MA0045 (90 fields); sigma of
// case 4 is the last field (2 + 28 + 28 + 4 + 3 x 7 + 6 = 89): 21000; factc of case 3 at
// field 2 + 2 x 7 + 1 = 17. With creep (1656 = 2), or a factor off 1 only in case 4, no page.
TEST_F(UhxFixedPerCasePages, RecalculatedDesignCases) {
    struct Case {
        long factorCase;
        float creep;
        bool page;
    };
    for (const auto& c : {Case{3, 0.f, true}, Case{3, 2.f, false}, Case{4, 0.f, false}}) {
        SCOPED_TRACE(c.factorCase * 10 + static_cast<long>(c.creep));
        newRun();
        unit();
        noReduction();
        in(in::CreepOption) = c.creep;
        loadArray(fc::CaseFactC, c.factorCase, 0.85f);
        loadArray(fc::CaseSigma, 4, 21000.f);
        store({});
        report();
        EXPECT_EQ(shown("V_MA0045"), c.page);
        if (!c.page) continue;
        const auto f = page("V_MA0045");
        ASSERT_EQ(f.size(), 90u);
        EXPECT_FLOAT_EQ(number(f[17]), 0.85f);
        EXPECT_FLOAT_EQ(number(f[89]), 21000.f);
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

// Cell 3119 = 2: V_MA0149 reads the second pass: Pe of the joint of case 1 in pass 2 (8.5;
// pass 1 holds 99), and the last field of case 1 (1 + 20 + 24 + 4 = 49) is -(5000) = -5000.
// The report then stays on pass 2. In configuration b sigma c and its limit of case 1
// (fields 45, 46) are "-". Cell 3119 = 1: no page, the pass stays 1.
TEST_F(UhxFixedPerCasePages, ExpansionJointPass) {
    namespace env = uhxfix::env;
    struct Case {
        float option, config;
        bool page;
    };
    for (const auto& c : {Case{2.f, 1.f, true}, Case{2.f, 2.f, true}, Case{1.f, 1.f, false}}) {
        SCOPED_TRACE(c.option * 10 + c.config);
        m(cells::expjoint::ZeroStiffnessJointForm) = c.option;
        auto& cases = e().uhx.fixed.cases;
        cases(env::shearArrayElement(env::ZeroJointPeArray, 1, 1, 1, 1)) = 99.f;
        cases(env::shearArrayElement(env::ZeroJointPeArray, 1, 1, 1, 2)) = 8.5f;
        loadArray(fc::CaseWord293, 1, 5000.f, 2);
        loadArray(fc::CaseSigmaC, 1, 700.f, 2);
        store({}, c.config);
        report();
        EXPECT_EQ(shown("V_MA0149"), c.page);
        EXPECT_EQ(e().uhxReport.fixed.vars.caseColumn, c.page ? 2 : 1);
        if (!c.page) continue;
        const auto f = page("V_MA0149");
        ASSERT_EQ(f.size(), 65u);
        EXPECT_FLOAT_EQ(number(f[1]), 8.5f);
        EXPECT_FLOAT_EQ(number(f[49]), -5000.f);
        if (c.config == 2.f) {
            EXPECT_EQ(f[45], "-");
            EXPECT_EQ(f[46], "-");
        } else {
            EXPECT_FLOAT_EQ(number(f[45]), 700.f);
        }
        test::expectMarkersMatchFields(e(), log_.seq, log_.lines);
    }
}

}  // namespace fixed_percase_pages_test
}  // namespace
}  // namespace kalvo
