// The load-case pages of the fixed-tubesheet report in the Division 2 form: the user's
// operating cases, the tables of load cases 1 to 8 with the governing mark, the
// elastic-plastic pages, the stress summary with and without the channel, the shell's
// compressive check, the expansion-joint table, the shell band pages and the per-case
// pressure and moment tables. Every value is set in the analysis's blocks and read back
// where the page prints it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "tubesheets/uhx/report/fixed_div2_state.h"
#include "tubesheets_uhx_report/fixed_div2_fixture.h"

namespace kalvo {
namespace {
namespace fixed_div2_case_tables_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace jt = uhxfix::joint;
using Fields = std::vector<std::string>;

// The number of a field (a value joined to its unit keeps only the value).
float number(const std::string& field) { return std::stof(field.substr(0, field.find(' '))); }

class FixedDiv2CaseTables : public test::FixedDiv2Fixture {
  protected:
    void SetUp() override {
        FixedDiv2Fixture::SetUp();
        governing(2);
        // No elastic-plastic reduction unless a test asks for one.
        for (long c = 1; c <= uhxreport::kFixedCases; ++c) {
            load(ld::ShellPlasticFactor, 1, 1, c, 1) = 1.f;
            load(ld::ChannelPlasticFactor, 1, 1, c, 1) = 1.f;
        }
        word(rec::ShellPlasticFactor) = 1.f;
        word(rec::ChannelPlasticFactor) = 1.f;
    }
    // Element (variant 1, side 1, case c, load set 1) of case array j.
    float& at(long j, long c) { return load(j, 1, 1, c, 1); }
    float& joint(long base, long c) { return e().uhx.joint.words(base + c); }
    void userCases() {
        e().input.cells(in::GoverningCasePick) = 2.f;
        e().input.cells(in::RaisedAllowableOption) = 1.f;
    }
    // Input unit system 2: pressures print times 10.
    void unitFactor10() { e().input.cells(in::UnitSystem) = 2.f; }
    std::vector<std::string> keys() const { return log_.keys(); }
    // The pages of `group` that were sent fill the markers of their texts.
    void expectMarkers(const std::vector<std::string>& group) {
        std::vector<std::string> pages, lines;
        std::size_t n = 0;
        for (const std::string& s : log_.seq) {
            if (s.size() != 8) continue;
            if (std::find(group.begin(), group.end(), s) != group.end()) {
                pages.push_back(s);
                lines.push_back(log_.lines[n]);
            }
            ++n;
        }
        test::expectMarkersMatchFields(e(), pages, lines);
    }
};

// User cases given, unit factor 10. User case 1 (load case 5): Ps 1.5, Ts,m 120, Pt 2.5,
// Tt,m 180, T' 150, gamma 0.25: the row prints Ps 1.5 x 10 = 15 and Pt 2.5 x 10 = 25.
// User case 3 (load case 7) is all 0: seven "-". User case 4 (load case 8) has only Pt
// 0.01 (x 10 = 0.1, not 0) and no name: the row prints with a blank name. Then V_MB0042 (the
// table with the mean metal temperatures), not V_RL0052.
TEST_F(FixedDiv2CaseTables, UserCasesAndTheirTable) {
    userCases();
    unitFactor10();
    e().input.exportTexts.caseNames(1).assign("START-UP");
    joint(jt::ShellPressureBase, 5) = 1.5f;
    joint(jt::ShellMetalBase, 5) = 120.f;
    joint(jt::TubePressureBase, 5) = 2.5f;
    joint(jt::TubeMetalBase, 5) = 180.f;
    e().uhx.rpt(uhxrpt::caseWord(uhxrpt::CaseMeanTemp, 5)) = 150.f;
    at(ld::FinalGamma, 5) = 0.25f;
    joint(jt::TubePressureBase, 8) = 0.01f;
    // Load cases 1 and 5 of the table: Pt 3 and 4 (x 10), Tt,m of case 5 180.
    at(ld::TubePressure, 1) = 3.f;
    at(ld::TubePressure, 5) = 4.f;
    report();
    const Fields u = page("V_MB0052");
    ASSERT_EQ(u.size(), 69u);
    const std::size_t first = 6, row = 7;
    EXPECT_EQ(u[first], "START-UP");
    const float expected[] = {150.f, 15.f, 120.f, 25.f, 180.f, 0.25f};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(number(u[first + 1 + k]), expected[k]);
    for (std::size_t k = 0; k < row; ++k) EXPECT_EQ(u[first + 2 * row + k], "-") << k;
    EXPECT_EQ(u[first + 3 * row], "");
    EXPECT_FLOAT_EQ(number(u[first + 3 * row + 4]), 0.1f);

    const Fields t = page("V_MB0042");
    ASSERT_EQ(t.size(), 109u);
    EXPECT_FALSE(shown("V_RL0052"));
    // Rows from field 13: Pt, Ps, Tt,m, ...; case 1 Pt 3 x 10 = 30, case 5 Pt 40, Tt,m 180.
    EXPECT_FLOAT_EQ(number(t[13]), 30.f);
    EXPECT_FLOAT_EQ(number(t[13 + 4]), 40.f);
    EXPECT_FLOAT_EQ(number(t[13 + 2 * 8 + 4]), 180.f);
    EXPECT_EQ(t[5 + 1], "***") << "case 2 governs";
}

// Without user cases V_RL0052 alone. The governing case is the larger required thickness,
// the earlier of equal ones; a governing case above 8 leaves the eight marks blank.
TEST_F(FixedDiv2CaseTables, GoverningMarkOfTheCaseTable) {
    const struct {
        const char* what;
        std::vector<std::pair<long, float>> bending, shear;  // (case, thickness)
        long marked;  // 0: no mark among cases 1 to 8
    } rows[] = {
        {"case 3 by shear", {{2, 0.5f}}, {{3, 0.7f}}, 3},
        {"tie of cases 4 and 6", {{4, 0.9f}, {6, 0.9f}}, {}, 4},
        {"case 9", {{9, 1.2f}, {1, 1.0f}}, {}, 0},
        {"no positive thickness", {}, {}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        newRun();
        governing(0);
        for (const auto& [c, h] : r.bending) at(ld::RequiredBending, c) = h;
        for (const auto& [c, h] : r.shear) at(ld::RequiredShear, c) = h;
        report();
        EXPECT_FALSE(shown("V_MB0052"));
        const Fields t = page("V_RL0052");
        ASSERT_EQ(t.size(), 94u);
        for (long c = 1; c <= 8; ++c)
            EXPECT_EQ(t[static_cast<std::size_t>(5 + c)], c == r.marked ? "***" : "") << c;
        expectMarkers({"V_RL0052"});
    }
}

// The title of V_RL0052 is the division and class text (V_VVOS record 120 + 3) up to the
// 33 characters of its token: "ASME VIII Division 2, Class 1" (29) prints whole, not cut to
// the length of the token's name.
TEST_F(FixedDiv2CaseTables, CaseTableTitleWhole) {
    e().input.cells(in::AsmeDivClass) = 3.f;
    report();
    const Fields t = page("V_RL0052");
    ASSERT_EQ(t.size(), 94u);
    EXPECT_EQ(t[0], "ASME VIII Division 2, Class 1");
}

// The values of V_RL0052 for case 2 (unit factor 10): Pt 1.2 -> 12, Ps 0.8 -> 8, gamma,
// sigma of the first pass (not the final one), its allowable, hmin,b, tau, 0.8 S, hmin,s and
// the thickness used.
TEST_F(FixedDiv2CaseTables, CaseTableRows) {
    unitFactor10();
    at(ld::TubePressure, 2) = 1.2f;
    at(ld::ShellPressure, 2) = 0.8f;
    at(ld::FinalGamma, 2) = -0.04f;
    at(ld::BendingStressElastic, 2) = 21000.f;
    at(ld::BendingStress, 2) = 19000.f;
    at(ld::BendingAllowable, 2) = 30000.f;
    at(ld::RequiredBending, 2) = 1.75f;
    at(ld::ShearStress, 2) = 4000.f;
    at(ld::ShearAllowable, 2) = 16000.f;
    at(ld::RequiredShear, 2) = 0.5f;
    e().uhx.fixed.cases(uhxfix::env::caseArrayElement(uhxfix::env::FinalThickness, 1, 2, 1, 1)) =
        2.f;
    report();
    const Fields t = page("V_RL0052");
    ASSERT_EQ(t.size(), 94u);
    const float expected[] = {12.f, 8.f, -0.04f, 21000.f, 30000.f, 1.75f, 4000.f, 16000.f,
                              0.5f, 2.f};
    for (std::size_t r = 0; r < 10; ++r)
        EXPECT_FLOAT_EQ(number(t[14 + 8 * r + 1]), expected[r]) << "row " << r + 1;
}

// V_MB0013 follows a modulus factor of cases 1 to 3 other than 1, unless input 1656 is 2;
// it lists the final sigma and its allowable of cases 1 to 4. A factor of case 4 alone
// does not bring it.
TEST_F(FixedDiv2CaseTables, ElasticPlasticStressPage) {
    const struct {
        long factorCase;
        float creep;
        bool sent;
    } rows[] = {{2, 1.f, true}, {2, 2.f, false}, {4, 1.f, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.factorCase) + " " + std::to_string(r.creep));
        newRun();
        at(ld::ShellPlasticFactor, r.factorCase) = 0.95f;
        e().input.cells(in::CreepOption) = r.creep;
        at(ld::BendingStress, 4) = 17500.f;
        at(ld::BendingAllowable, 4) = 30000.f;
        report();
        ASSERT_EQ(shown("V_MB0013"), r.sent);
        if (!r.sent) continue;
        const Fields f = page("V_MB0013");
        ASSERT_EQ(f.size(), 8u);
        EXPECT_FLOAT_EQ(number(f[3]), 17500.f);
        EXPECT_FLOAT_EQ(number(f[7]), 30000.f);
    }
}

// The stress summary: integral with the channel (configuration code 1) the channel part
// holds its marks, rows and SPS,c; configurations b to d (code 2 to 4) put 28 "-" there. The
// factors of cases 1 to 4 close the page either way.
TEST_F(FixedDiv2CaseTables, StressSummaryWithAndWithoutTheChannel) {
    for (const float config : {1.f, 2.f}) {
        SCOPED_TRACE(config);
        newRun();
        word(rec::Configuration) = config;
        word(rec::ChannelSps) = 45000.f;
        word(rec::ShellSps) = 40000.f;
        at(ld::ChannelStress, 1) = 31000.f;
        at(ld::ShellStress, 3) = 27000.f;
        at(ld::ChannelPlasticFactor, 4) = 0.8f;
        report();
        const Fields f = page("V_RL0053");
        ASSERT_EQ(f.size(), 107u);
        EXPECT_FLOAT_EQ(number(f[51 + 2]), 27000.f);  // sigma s of case 3
        EXPECT_FLOAT_EQ(number(f[67]), 40000.f);      // SPS,s
        const Fields channel(f.begin() + 71, f.begin() + 99);
        if (config == 2.f) {
            EXPECT_EQ(channel, Fields(28, "-"));
        } else {
            EXPECT_EQ(channel[0], "***") << "case 1 has the largest channel stress";
            EXPECT_FLOAT_EQ(number(channel[8]), 31000.f);
            EXPECT_FLOAT_EQ(number(channel[24]), 45000.f);
        }
        EXPECT_FLOAT_EQ(number(f[106]), 0.8f);  // factc of case 4
        expectMarkers({"V_RL0053"});
    }
}

// The shell's axial membrane stress: case 3 sm -12000 with the compressive allowable
// (word 3.93) 15000 prints |sm| 12000, and in the compressive rows -12000 and -15000; case 1
// with sm 0 and case 2 with sm 500 print "-" in both.
TEST_F(FixedDiv2CaseTables, CompressiveCheckOfTheShell) {
    at(ld::ShellBeyondBand, 3) = -12000.f;
    at(ld::BandCompressiveAllowable, 3) = 15000.f;
    at(ld::ShellBeyondBand, 2) = 500.f;
    at(ld::BandCompressiveAllowable, 2) = 15000.f;
    at(ld::BandStressAllowable, 3) = 20000.f;
    e().master.M(cells::tubesheet::BandJointFactor) = 0.85f;
    report();
    const Fields f = page("V_MB0139");
    ASSERT_EQ(f.size(), 34u);
    EXPECT_FLOAT_EQ(number(f[1 + 2]), 12000.f);
    EXPECT_FLOAT_EQ(number(f[9 + 2]), 20000.f);
    EXPECT_FLOAT_EQ(number(f[17]), 0.85f);
    EXPECT_FLOAT_EQ(number(f[18 + 2]), -12000.f);
    EXPECT_FLOAT_EQ(number(f[26 + 2]), -15000.f);
    for (const std::size_t c : {0u, 1u}) {
        EXPECT_EQ(f[18 + c], "-");
        EXPECT_EQ(f[26 + c], "-");
    }
}

// The tube-end displacements (input 1719 = 2): wmax = max(|w1|, |w2|) = max(0.3, 0.2) = 0.3
// for w1 -0.3 and w2 0.2 of case 1. Without the option the page is left out.
TEST_F(FixedDiv2CaseTables, TubeEndDisplacements) {
    at(ld::TubeEndDispMin, 1) = -0.3f;
    at(ld::TubeEndDispMax, 1) = 0.2f;
    at(ld::TubeEndDispFirst, 1) = 0.05f;
    e().input.cells(in::ReportOption1719) = 2.f;
    report();
    const Fields f = page("V_MB0142");
    ASSERT_EQ(f.size(), 51u);
    EXPECT_FLOAT_EQ(number(f[1]), -0.3f);
    EXPECT_FLOAT_EQ(number(f[18]), 0.2f);
    EXPECT_FLOAT_EQ(number(f[35]), 0.05f);
    EXPECT_FLOAT_EQ(number(f[43]), 0.3f);
    newRun();
    report();
    EXPECT_FALSE(shown("V_MB0142"));
}

// The expansion-joint table (input 586 = 2): the joint cell of 0 prints 1, a cell of 3
// prints 3; Ps and Pt of each case print as stored even with unit factor 10; the joint's
// axial displacement is its case array.
TEST_F(FixedDiv2CaseTables, ExpansionJointTable) {
    for (const float cell : {0.f, 3.f}) {
        SCOPED_TRACE(cell);
        newRun();
        unitFactor10();
        e().input.cells(in::ShellSideOption586) = 2.f;
        e().master.M(cells::tubesheet::JointValue14) = cell;
        at(ld::ShellPressure, 2) = 1.5f;
        at(ld::TubePressure, 2) = 2.5f;
        at(ld::JointDisplacement, 2) = 0.125f;
        report();
        const Fields f = page("V_TE0005");
        ASSERT_EQ(f.size(), 41u);
        EXPECT_FLOAT_EQ(number(f[0]), cell > 0.f ? cell : 1.f);
        EXPECT_EQ(f[3], "-");
        EXPECT_EQ(f[4], "-");
        EXPECT_FLOAT_EQ(number(f[13]), 1.5f);
        EXPECT_FLOAT_EQ(number(f[14]), 2.5f);
        EXPECT_FLOAT_EQ(number(f[16]), 0.125f);
    }
}

// The shell band: without one (ts,1 0) neither band page prints and the mark on V_RL0054
// is blank; with one (ts,1 0.5) both print and the mark is "*".
TEST_F(FixedDiv2CaseTables, ShellBandPagesAndMark) {
    for (const float band : {0.f, 0.5f}) {
        SCOPED_TRACE(band);
        newRun();
        word(rec::BandThickness) = band;
        word(rec::BandShellStiffness) = 2.5e6f;
        report();
        EXPECT_EQ(shown("V_MB0077"), band > 0.f);
        EXPECT_EQ(shown("V_MB0078"), band > 0.f);
        const Fields f = page("V_RL0054");
        ASSERT_EQ(f.size(), 56u);
        EXPECT_EQ(f[1], band > 0.f ? "*" : "");
        if (band == 0.f) continue;
        const Fields d = page("V_MB0077");
        ASSERT_EQ(d.size(), 16u);
        EXPECT_FLOAT_EQ(number(d[10]), 0.5f);
        EXPECT_FLOAT_EQ(number(d[15]), 2.5e6f);
        EXPECT_EQ(page("V_MB0078").size(), 8u);
    }
}

// V_RL0054 per case: Ps, Pt, gamma, P*s, P*c and W of this tubesheet's side (UhxCaseArrays
// element (side, case)): tubesheet 11 reads side 1, tubesheet 12 side 2.
TEST_F(FixedDiv2CaseTables, CasePressuresAndBoltLoadOfTheSide) {
    for (const long tubesheet : {11L, 12L}) {
        SCOPED_TRACE(tubesheet);
        newRun();
        const long side = tubesheet - 10;
        load(ld::RadialShellPressure, 1, side, 3, 1) = 0.3f;
        load(ld::RequiredBending, 1, side, 2, 1) = 1.f;
        e().uhx.caseArrays(uhxcase::flangeLoadWord(3, 1)) = 1000.f;
        e().uhx.caseArrays(uhxcase::flangeLoadWord(3, 2)) = 2000.f;
        report(tubesheet);
        const Fields f = page("V_RL0054");
        ASSERT_EQ(f.size(), 56u);
        const std::size_t c3 = 8 + 6 * 2;
        EXPECT_FLOAT_EQ(number(f[c3 + 3]), 0.3f);
        EXPECT_FLOAT_EQ(number(f[c3 + 5]), tubesheet == 11 ? 1000.f : 2000.f);
    }
}

// The elastic-plastic page of the governing case: facts 1.2 prints as stored and capped at
// 1; factc 0.9 twice. The band's yield strength of 0 falls back to Sy,s (30000); the band's
// allowable 18000 stands for Ss. With both factors 1 the page is left out.
TEST_F(FixedDiv2CaseTables, PlasticFactorsOfTheGoverningCase) {
    word(rec::ShellPlasticFactor) = 1.2f;
    word(rec::ChannelPlasticFactor) = 0.9f;
    word(rec::ShellYield) = 30000.f;
    word(rec::BandYield) = 0.f;
    word(rec::BandAllowable) = 18000.f;
    word(rec::ShellAllowablePlain) = 20000.f;
    report();
    const Fields f = page("V_MB0092");
    ASSERT_EQ(f.size(), 15u);
    EXPECT_FLOAT_EQ(number(f[0]), 13.7f);
    EXPECT_FLOAT_EQ(number(f[1]), 30000.f);
    EXPECT_FLOAT_EQ(number(f[3]), 18000.f);
    const float factors[] = {1.2f, 1.f, 0.9f, 0.9f};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(number(f[9 + k]), factors[k]);
    newRun();
    report();
    EXPECT_FALSE(shown("V_MB0092"));
}

// The moment table: FQ (eight fields per case) unless input 1667 is 1 (seven per case).
// Case 2: Q2 2.5 (its form has one decimal), Q3 -0.02, Fm 0.25, sigma 21000, allowable 30000, FQ 0.6, tau 4000, 0.8 S
// 16000.
TEST_F(FixedDiv2CaseTables, MomentTableWithAndWithoutFq) {
    for (const float basic : {0.f, 1.f}) {
        SCOPED_TRACE(basic);
        newRun();
        e().input.cells(in::BasicShearFormula) = basic;
        at(ld::Q2Elastic, 2) = 2.5f;
        at(ld::Q3Elastic, 2) = -0.02f;
        at(ld::FmElastic, 2) = 0.25f;
        at(ld::BendingStressElastic, 2) = 21000.f;
        at(ld::BendingAllowable, 2) = 30000.f;
        at(ld::FqMaxCopy, 2) = 0.6f;
        at(ld::ShearStress, 2) = 4000.f;
        at(ld::ShearAllowable, 2) = 16000.f;
        report();
        const bool withFq = basic != 1.f;
        EXPECT_EQ(shown("V_MB0051"), withFq);
        EXPECT_EQ(shown("V_MA0043"), !withFq);
        const Fields f = page(withFq ? "V_MB0051" : "V_MA0043");
        ASSERT_EQ(f.size(), withFq ? 68u : 60u);
        std::vector<float> expected{2.5f, -0.02f, 0.25f, 21000.f, 30000.f, 0.6f, 4000.f, 16000.f};
        if (!withFq) expected.erase(expected.begin() + 5);
        const std::size_t c2 = 4 + expected.size();
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_FLOAT_EQ(number(f[c2 + k]), expected[k]) << k;
        expectMarkers({"V_MB0051", "V_MA0043"});
    }
}

// Every page of the group, with user cases, a band, the reduction, both options and the
// joint page, fills the markers of its text; the pages follow in the order of the report.
TEST_F(FixedDiv2CaseTables, EveryPageFillsItsText) {
    userCases();
    word(rec::BandThickness) = 0.5f;
    word(rec::ShellPlasticFactor) = 0.9f;
    at(ld::ShellPlasticFactor, 1) = 0.9f;
    e().input.cells(in::ReportOption1719) = 2.f;
    e().input.cells(in::ShellSideOption586) = 2.f;
    report();
    const std::vector<std::string> group{
        "V_MB0052", "V_MB0042", "V_MB0013", "V_RL0053", "V_MB0138", "V_MB0142", "V_MB0139",
        "V_TE0005", "V_MB0077", "V_MB0078", "V_MB0092", "V_RL0054", "V_MB0094", "V_MB0051"};
    const auto k = keys();
    const auto start = std::find(k.begin(), k.end(), group.front());
    ASSERT_NE(start, k.end());
    ASSERT_GE(static_cast<std::size_t>(k.end() - start), group.size());
    EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(group.size())), group);
    expectMarkers(group);
}

}  // namespace fixed_div2_case_tables_test
}  // namespace
}  // namespace kalvo
