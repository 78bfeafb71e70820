// The closing pages of the fixed-tubesheet report in the Division 2 form: which of them go
// out and in which order, the joint type with its column of the joint tables, the largest
// tube load and its marks, the expanded-joint pages with their page counter kept over the
// reports of a run, the formulas of the temperature page, the untubed region, and the user
// load cases with their marks, dashes and names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "tubesheets_uhx_report/fixed_div2_fixture.h"

namespace kalvo {
namespace {
namespace fixed_div2_closing_pages_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
using Fields = std::vector<std::string>;
using Keys = std::vector<std::string>;

float number(const std::string& field) { return std::stof(field.substr(0, field.find(' '))); }

// The joint table order of the joint type codes 1 to 10 (words 626 to 635).
constexpr float kOrder[] = {10.f, 9.f, 8.f, 2.f, 1.f, 7.f, 6.f, 5.f, 4.f, 3.f};
// V_MB0016: the first field of the rows of joint type j (fields 45 on, six per type).
std::size_t typeRow(long j) { return 44 + 6 * static_cast<std::size_t>(j - 1); }

class FixedDiv2Closing : public test::FixedDiv2Fixture {
  protected:
    void SetUp() override {
        FixedDiv2Fixture::SetUp();
        governing(2);
        e().master.M(col::ID, slot::Shell) = 100.f;
        for (long t = 1; t <= 10; ++t)
            joint(tshjoint::FirstJointTypeEntry - 1 + t) = kOrder[t - 1];
    }
    float& joint(long n) { return e().uhx.joint.words(n); }
    void method(std::int64_t m) {
        std::memcpy(&e().uhx.joint.words(tshjoint::Method), &m, sizeof m);
    }
    // Every word of the four joint tables (64 to 193, 194 to 323, 637 to 766, 767 to 896)
    // holds its own number.
    void numberedTables() {
        for (long n = tshjoint::CaseLoadUntested(1, 1); n <= tshjoint::CaseLoadTested(10, 13); ++n)
            joint(n) = static_cast<float>(n);
        for (long n = tshjoint::CaseFactor(1, 1); n <= tshjoint::CaseFullLoad(10, 13); ++n)
            joint(n) = static_cast<float>(n);
    }
    void userCasesOn() {
        e().input.cells(in::GoverningCasePick) = 2.f;
        e().input.cells(in::RaisedAllowableOption) = 1.f;
        joint(599) = 1.f;  // entry 6 of the table of words 594 to 603
    }
    // The keys from V_RL0055 on, with the breaks among them.
    Keys closing() const {
        const auto from = std::find(log_.seq.begin(), log_.seq.end(), "V_RL0055");
        return Keys(from, log_.seq.end());
    }
    long logsNaming(const std::string& part) const {
        return std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

// The closing pages in their order with the page breaks among them, and every page fills
// the markers of its text (V_MB0001 and V_MB0054 have texts shared with the other UHX
// reports, written with theirs; they are left out of the marker count here).
//  - joint method 2, the modulus factors of cases 1 to 3 all 1, no extension, no film
//    coefficients, no untubed-region reason: V_RL0055, V_MB0097, V_MB0016 and the pair.
//  - joint method 3, the factors 0 (not 1), extension 0.5 on this side, both film
//    coefficients, baffle type 5 and the user cases on: every page of the group, V_MB0121
//    in place of the pair.
TEST_F(FixedDiv2Closing, PagesInTheirOrderFillTheirMarkers) {
    const struct {
        bool all;
        Keys keys;
    } rows[] = {
        {false, {"V_RL0055", "V_MB0097", "V_MB0016", "V_MB0156", "V_MB0157"}},
        {true,
         {"V_RL0055", "V_MB0097", "V_MA0045", "V_MB0016", "V_MB0121", "V_MB0001", "V_MA0001", "V_MA0002",
          "V_MB0054", "V_MB0057", "V_MB0095", "V_MB0096", "V_MB0146"}},
    };
    for (const auto& row : rows) {
        newRun();
        if (row.all) {
            method(3);
            e().tshPairs.pair(tshpair::ExtensionRequired, 1) = 0.5f;
            e().uhx.rpt(uhxrpt::ShellSideFilm) = 100.f;
            e().uhx.rpt(uhxrpt::TubeSideFilm) = 200.f;
            e().master.M(cells::bundle::BaffleType) = 5.f;
            userCasesOn();
        } else {
            for (long c = 1; c <= 3; ++c) {
                load(ld::ShellPlasticFactor, 1, 1, c, 1) = 1.f;
                load(ld::ChannelPlasticFactor, 1, 1, c, 1) = 1.f;
            }
        }
        report();
        SCOPED_TRACE(row.all ? "every page" : "the fewest pages");
        Keys keys, lines;
        std::size_t n = 0;
        bool in = false;
        for (const std::string& s : log_.seq) {
            if (s.size() != 8) continue;
            in = in || s == "V_RL0055";
            if (in) keys.push_back(s);
            if (in && s != "V_MB0001" && s != "V_MB0054") lines.push_back(log_.lines[n]);
            ++n;
        }
        EXPECT_EQ(keys, row.keys);
        Keys counted;
        for (const std::string& k : keys)
            if (k != "V_MB0001" && k != "V_MB0054") counted.push_back(k);
        test::expectMarkersMatchFields(e(), counted, lines);
    }
}

// The joint type label (first 40 characters of its V_VVOS item) and the table column m of
// the type, entry jt of the order list 10, 9, 8, 2, 1, 7, 6, 5, 4, 3; field 11 of V_MB0016 is
// the table-1 load of column m in case 1, word 64 + (m - 1), every table word holding its
// own number:
//  - code 1: item 15, m = 10 -> word 73;  code 10: item 103, m = 3 -> word 66;
//  - code 0: item 14, jt taken as 1 -> m = 10, word 73;  code 4.7: item int(18.7) = 18,
//    jt 4 -> m = 2, word 65;
//  - code 12 (beyond the list): blank label, no column, 0;  code -1: blank label, jt 1,
//    word 73.
TEST_F(FixedDiv2Closing, JointTypeLabelAndTableColumn) {
    const struct {
        float code;
        std::string label;
        float load;
    } rows[] = {{1.f, "Type 1: expanded", 73.f},
                {10.f, "Type 10: seal welded and expanded", 66.f},
                {0.f, "Type 0: not given", 73.f},
                {4.7f, "Type 4: seal welded", 65.f},
                {12.f, "", 0.f},
                {-1.f, "", 73.f}};
    for (const auto& row : rows) {
        newRun();
        numberedTables();
        joint(tshjoint::JointType) = row.code;
        userCasesOn();
        report();
        SCOPED_TRACE(std::to_string(row.code));
        const Fields f = page("V_MB0016");
        ASSERT_EQ(f.size(), 104u);
        EXPECT_EQ(test::trimmed(f[0]), row.label);
        EXPECT_FLOAT_EQ(number(f[10]), row.load);
        // V_MB0146 prints the same label and, for case 9, word 64 + 80 + (m - 1).
        const Fields u = page("V_MB0146");
        ASSERT_EQ(u.size(), 32u);
        EXPECT_EQ(test::trimmed(u[0]), row.label);
        EXPECT_FLOAT_EQ(number(u[12]), row.load == 0.f ? 0.f : row.load + 80.f);
    }
}

// The largest tube load Wmax of cases 1 to 8 and the marks of the joint table:
//  - all loads 0: Wmax 0, the rows show case 1 (type 1 untested: word 64, tested: word
//    194), and no "*";
//  - W(4) = 5200 is the largest: the rows show case 4; the table-1 load of type 1 at case 4
//    (word 64 + 30 = 94) set to 5000 is below it: "*"; the tested 6000 (word 224) is not;
//  - the same with the design-code selector 3: "-" on both marks.
TEST_F(FixedDiv2Closing, LargestTubeLoadMarksTheJointTable) {
    const struct {
        float w4, selector;
        float untested, tested;
        std::string mark1, mark2;
    } rows[] = {{0.f, 0.f, 64.f, 194.f, "", ""},
                {5200.f, 0.f, 5000.f, 6000.f, "*", ""},
                {5200.f, 3.f, 5000.f, 6000.f, "-", "-"}};
    for (const auto& row : rows) {
        newRun();
        numberedTables();
        load(ld::TubeLoad, 1, 1, 2, 1) = 3000.f;
        load(ld::TubeLoad, 1, 1, 4, 1) = row.w4;
        if (row.w4 == 0.f) load(ld::TubeLoad, 1, 1, 2, 1) = 0.f;
        joint(94) = 5000.f;
        joint(224) = 6000.f;
        for (long n = 1; n <= tshjoint::kEntries; ++n) {
            joint(tshjoint::FrUntested(n)) = 0.8f;
            joint(tshjoint::FrTested(n)) = 1.f;
        }
        e().run.rc(rc::DesignCodeCopy) = row.selector;
        report();
        SCOPED_TRACE(std::to_string(row.w4) + " " + std::to_string(row.selector));
        const Fields f = page("V_MB0016");
        ASSERT_EQ(f.size(), 104u);
        EXPECT_FLOAT_EQ(number(f[2 + 3]), row.w4) << "W of case 4";
        const std::size_t t1 = typeRow(1);
        EXPECT_FLOAT_EQ(number(f[t1 + 1]), row.untested);
        EXPECT_EQ(test::trimmed(f[t1 + 2]), row.mark1);
        EXPECT_FLOAT_EQ(number(f[t1 + 4]), row.tested);
        EXPECT_EQ(test::trimmed(f[t1 + 5]), row.mark2);
    }
}

// Joint method 3: V_MB0121 alone, with the expanded length of record word 3.42 and T'g of
// the governing case 2 (UhxRptCom word 43 + 2). Method 2 on three reports of one run: a new
// report page before V_MB0157 on the second only (the counter 1, 0, 1); a new run starts
// the counter again at 0. T'g 0 falls back to the heading's tubesheet temperature (design
// temperature, word 139, for case 2).
TEST_F(FixedDiv2Closing, ExpandedJointPagesAndTheirCounter) {
    method(3);
    word(rec::ExpandedLength) = 1.75f;
    e().uhx.rpt(uhxrpt::CaseMeanTemp + 2) = 150.f;
    report();
    EXPECT_EQ(std::count(log_.seq.begin(), log_.seq.end(), "V_MB0156"), 0);
    Fields f = page("V_MB0121");
    ASSERT_EQ(f.size(), 28u);
    // St is a stress, At St (area times stress) a force: each with its own unit.
    EXPECT_NE(f[1].find("psi"), std::string::npos) << f[1];
    EXPECT_NE(f[2].find("lbf"), std::string::npos) << f[2];
    EXPECT_FLOAT_EQ(number(f[12]), 1.75f);
    EXPECT_FLOAT_EQ(number(f[14]), 150.f);

    for (int run = 0; run < 2; ++run) {
        newRun();
        e().uhx.rpt(uhxrpt::CaseMeanTemp + 2) = 0.f;
        word(rec::TshDesignTemp) = 400.f;
        for (int n = 0; n < (run == 0 ? 3 : 1); ++n) report();
        std::vector<bool> breaks;
        for (std::size_t i = 1; i < log_.seq.size(); ++i)
            if (log_.seq[i] == "V_MB0157") breaks.push_back(log_.seq[i - 1] == "|");
        const std::vector<bool> expected =
            run == 0 ? std::vector<bool>{false, true, false} : std::vector<bool>{false};
        EXPECT_EQ(breaks, expected);
        f = page("V_MB0156");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_FLOAT_EQ(number(f[15]), 400.f);
        EXPECT_EQ(page("V_MB0157").size(), 4u);
    }
}

// The close of the expanded-joint page (V_MB0121 fields 27 and 28): tube joint type codes 1
// to 3 print the shear limit 0.58 Sy,min (word 19, 17400); code 4 "-" and no note; code 2
// without thermal factor (word 6 = 0) the note, with fT 0.9 a blank.
TEST_F(FixedDiv2Closing, ShearLimitAndNoteCloseTheJointPage) {
    const struct {
        float type, thermal;
        bool limit, note;
    } rows[] = {{2.f, 0.f, true, true}, {2.f, 0.9f, true, false}, {4.f, 0.f, false, false}};
    for (const auto& row : rows) {
        newRun();
        method(3);
        e().master.M(cells::bundle::TubeJointType) = row.type;
        joint(tshjoint::InterfaceLimit) = 17400.f;
        joint(tshjoint::ThermalFactor) = row.thermal;
        report();
        SCOPED_TRACE(std::to_string(row.type) + " " + std::to_string(row.thermal));
        const Fields f = page("V_MB0121");
        ASSERT_EQ(f.size(), 28u);
        if (row.limit)
            EXPECT_FLOAT_EQ(number(f[26]), 17400.f);
        else
            EXPECT_EQ(f[26], "-");
        EXPECT_EQ(test::trimmed(f[27]).empty(), !row.note);
    }
}

// The formulas of the temperature page by the tube layout code: up to 2 half a tube per
// pitch cell, otherwise (3, or no number) a whole one; with the rich-text flag the keys of
// the formulas.
TEST_F(FixedDiv2Closing, TemperaturePageFormulasByLayout) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float layout;
        int rich;
        std::string area, perimeter;
    } rows[] = {{2.f, 0, "0.433*p**2-Pi/8*d**2", "(Pi*d*L)/2"},
                {3.f, 0, "p**2-Pi/4*d**2", "Pi*d*L"},
                {nan, 0, "p**2-Pi/4*d**2", "Pi*d*L"},
                {1.f, 1, "EQUATION00165", "EQUATION00164"},
                {4.f, 1, "EQUATION00167", "EQUATION00166"}};
    for (const auto& row : rows) {
        newRun();
        e().uhx.rpt(uhxrpt::ShellSideFilm) = 100.f;
        e().uhx.rpt(uhxrpt::TubeSideFilm) = 200.f;
        e().uhx.rpt(uhxrpt::PatternCode) = row.layout;
        e().report.rtfFlag = row.rich;
        report();
        SCOPED_TRACE(std::to_string(row.layout));
        const Fields f = page("V_MA0001");
        ASSERT_EQ(f.size(), 14u);
        EXPECT_EQ(test::trimmed(f[8]), row.area);
        EXPECT_EQ(test::trimmed(f[10]), row.perimeter);
        EXPECT_EQ(page("V_MA0002").size(), 9u);
    }
}

// The untubed region: baffle type 5 alone sends V_MB0054 with E = 1.0; the segment height 10
// over a shell of 50 (0.2 > 0.15) sends it, over 100 (0.1) not; over a shell diameter of 0
// the ratio is not formed: no page and one status line naming the tubesheet. Tubesheet 11
// reported with the other one starts a new report page after the page.
TEST_F(FixedDiv2Closing, UntubedRegionPage) {
    const struct {
        float baffle, shellID;
        bool page;
        long statusLines;
    } rows[] = {{5.f, 100.f, true, 0}, {0.f, 50.f, true, 0}, {0.f, 100.f, false, 0},
                {0.f, 0.f, false, 1}};
    for (const auto& row : rows) {
        newRun();
        e().master.M(cells::bundle::BaffleType) = row.baffle;
        e().master.M(col::ID, slot::Shell) = row.shellID;
        e().tubesheets.report.words(tshrpt::SegmentHeight) = 10.f;
        report(11, 1);
        SCOPED_TRACE(std::to_string(row.baffle) + " " + std::to_string(row.shellID));
        const Fields f = page("V_MB0054");
        EXPECT_EQ(!f.empty(), row.page);
        if (row.page) {
            ASSERT_EQ(f.size(), 13u);
            EXPECT_FLOAT_EQ(number(f[5]), 1.f);
            const auto at = std::find(log_.seq.begin(), log_.seq.end(), "V_MB0054");
            ASSERT_NE(at + 1, log_.seq.end());
            EXPECT_EQ(*(at + 1), "|");
        }
        EXPECT_EQ(logsNaming("tubesheet 11: shell inside diameter"), row.statusLines);
    }
    // Tubesheet 12: no new report page after it.
    newRun();
    e().master.M(cells::bundle::BaffleType) = 5.f;
    report(12, 1);
    const auto at = std::find(log_.seq.begin(), log_.seq.end(), "V_MB0054");
    ASSERT_NE(at, log_.seq.end());
    EXPECT_TRUE(at + 1 == log_.seq.end() || *(at + 1) != "|");
}

// The user load cases: the four pages only with input 1661 = 2, 1105 not 2 and an entry 5
// to 10 of the user tables; the governing case 11 marked, and with word 2.77 above 0 also a
// case whose check failed on the given thickness (case 12). Zero pressures print "-"; a
// blank name prints blank on V_MB0057 and "-" on V_MB0096 and V_MB0146. Pt of case 9 = 1.5
// times the unit factor 1: 1.5.
TEST_F(FixedDiv2Closing, UserLoadCases) {
    const struct {
        float pick, raised, entry, given;
        bool pages;
        std::vector<std::string> marks;  // cases 9 to 13
    } rows[] = {{2.f, 1.f, 1.f, 0.f, true, {"", "", "***", "", ""}},
                {2.f, 1.f, 1.f, 2.f, true, {"", "", "***", "***", ""}},
                {1.f, 1.f, 1.f, 0.f, false, {}},
                {2.f, 2.f, 1.f, 0.f, false, {}},
                {2.f, 1.f, 0.f, 0.f, false, {}}};
    for (const auto& row : rows) {
        newRun();
        governing(11);
        e().input.cells(in::GoverningCasePick) = row.pick;
        e().input.cells(in::RaisedAllowableOption) = row.raised;
        joint(599) = row.entry;
        word(rec::GivenThickness) = row.given;
        e().uhx.fixed.cases(uhxfix::env::caseArrayElement(uhxfix::env::FinalGivenFailed, 1, 12,
                                                          1, 1)) = 1.f;
        load(ld::TubePressure, 1, 1, 9, 1) = 1.5f;
        e().input.exportTexts.caseNames(5).assign("Startup case");
        report();
        SCOPED_TRACE(std::to_string(row.pick) + " " + std::to_string(row.raised) + " " +
                     std::to_string(row.entry) + " " + std::to_string(row.given));
        const Keys k = log_.keys();
        for (const char* key : {"V_MB0057", "V_MB0095", "V_MB0096", "V_MB0146"})
            EXPECT_EQ(std::count(k.begin(), k.end(), key), row.pages ? 1 : 0) << key;
        if (!row.pages) continue;
        const Fields f = page("V_MB0057");
        ASSERT_EQ(f.size(), 75u);
        for (std::size_t c = 0; c < 5; ++c) EXPECT_EQ(test::trimmed(f[5 + c]), row.marks[c]);
        EXPECT_EQ(test::trimmed(f[10]), "Startu");
        EXPECT_EQ(test::trimmed(f[11]), "");
        EXPECT_FLOAT_EQ(number(f[15]), 1.5f) << "Pt of case 9";
        EXPECT_EQ(f[16], "-") << "Pt of case 10";
        EXPECT_EQ(f[20], "-") << "Ps of case 9";
        const Fields s = page("V_MB0096");
        ASSERT_EQ(s.size(), 27u);
        EXPECT_EQ(test::trimmed(s[1]), "Startu");
        EXPECT_EQ(s[2], "-");
        const Fields j = page("V_MB0146");
        ASSERT_EQ(j.size(), 32u);
        EXPECT_EQ(s[2], "-");
        EXPECT_EQ(j[2], "-");
        // The names, the row of tube marks the shared page text holds, then ten rows of five.
        EXPECT_EQ(page("V_MB0095").size(), 60u);
    }
}

// The shell's axial membrane stress of the user cases on V_MB0096: case 9 at -1200 prints
// 1200 as its magnitude, -1200, and the compressive allowable 900 with its sign changed,
// -900; case 10 at +800 prints 800 and "-" twice.
TEST_F(FixedDiv2Closing, UserCaseShellCompression) {
    userCasesOn();
    load(ld::ShellBeyondBand, 1, 1, 9, 1) = -1200.f;
    load(ld::ShellBeyondBand, 1, 1, 10, 1) = 800.f;
    load(ld::BandCompressiveAllowable, 1, 1, 9, 1) = 900.f;
    load(ld::BandCompressiveAllowable, 1, 1, 10, 1) = 900.f;
    report();
    const Fields f = page("V_MB0096");
    ASSERT_EQ(f.size(), 27u);
    EXPECT_FLOAT_EQ(number(f[6]), 1200.f);
    EXPECT_FLOAT_EQ(number(f[7]), 800.f);
    EXPECT_FLOAT_EQ(number(f[17]), -1200.f);
    EXPECT_EQ(f[18], "-");
    EXPECT_FLOAT_EQ(number(f[22]), -900.f);
    EXPECT_EQ(f[23], "-");
}

// V_MB0097: configuration 1 prints the channel stresses; configurations 2 to 4 four "-" in
// their place. Case 3 with sigma s = 1100 and sigma c = 2100: fields 9 + 8 (3 - 1) + 2 and
// + 6.
TEST_F(FixedDiv2Closing, ChannelStressesOnlyForAnIntegralChannel) {
    for (const float config : {1.f, 2.f, 4.f}) {
        newRun();
        word(rec::Configuration) = config;
        load(ld::ShellStress, 1, 1, 3, 1) = 1100.f;
        load(ld::ChannelStress, 1, 1, 3, 1) = 2100.f;
        report();
        SCOPED_TRACE(std::to_string(config));
        const Fields f = page("V_MB0097");
        ASSERT_EQ(f.size(), 72u);
        const std::size_t at = 8 + 8 * 2;
        EXPECT_FLOAT_EQ(number(f[at + 2]), 1100.f);
        if (config == 1.f)
            EXPECT_FLOAT_EQ(number(f[at + 6]), 2100.f);
        else
            for (std::size_t n = 4; n < 8; ++n) EXPECT_EQ(f[at + n], "-");
    }
}

// V_MA0045 goes out when a modulus factor of cases 1 to 3 is not 1, unless creep (input 1656
// = 2) rules the reduction out. Its fields: two units, then cases 1 to 4 of seven fields
// three times with four units before the third: facts of case 2 at 2 + 7 = 9, lambda c of
// case 3 at 30 + 7 (3 - 1) = 44, sigma of case 4 at 62 + 7 (4 - 1) + 6 = 89.
TEST_F(FixedDiv2Closing, ReducedModuliPage) {
    for (const float creep : {1.f, 2.f}) {
        newRun();
        for (long c = 1; c <= 4; ++c) {
            load(ld::ShellPlasticFactor, 1, 1, c, 1) = c == 2 ? 0.8f : 1.f;
            load(ld::ChannelPlasticFactor, 1, 1, c, 1) = 1.f;
        }
        load(ld::LambdaChannel, 1, 1, 3, 1) = 25.f;
        load(ld::BendingStress, 1, 1, 4, 1) = 18000.f;
        e().input.cells(in::CreepOption) = creep;
        report();
        SCOPED_TRACE(std::to_string(creep));
        const Fields f = page("V_MA0045");
        if (creep == 2.f) {
            EXPECT_TRUE(f.empty());
            continue;
        }
        ASSERT_EQ(f.size(), 90u);
        EXPECT_FLOAT_EQ(number(f[9]), 0.8f);
        EXPECT_FLOAT_EQ(number(f[44]), 25.f);
        EXPECT_FLOAT_EQ(number(f[89]), 18000.f);
    }
}

// V_RL0055: the division title of input 1998 taken to the nearest whole number (2.5 -> 3,
// V_VVOS item 123, "ASME VIII Division 2, Class 1"); Fs and Stb print "-" when not above 0. Case 1: Fs 1.25, Stb 0; case 2:
// Fs 0, Stb 9000.
TEST_F(FixedDiv2Closing, TubeStressPageDashesAndTitle) {
    e().input.cells(in::AsmeDivClass) = 2.5f;
    load(ld::BucklingFs, 1, 1, 1, 1) = 1.25f;
    load(ld::BucklingAllowable, 1, 1, 2, 1) = 9000.f;
    report();
    const Fields f = page("V_RL0055");
    ASSERT_EQ(f.size(), 61u);
    EXPECT_EQ(f[0], "ASME VIII Division 2, Cl") << "its first 24 characters";
    EXPECT_FLOAT_EQ(number(f[5]), 1.25f);
    EXPECT_EQ(f[11], "-");
    EXPECT_EQ(f[12], "-");
    EXPECT_FLOAT_EQ(number(f[18]), 9000.f);
}

// V_MA0002 reads the temperatures of the governing case g (here 5): word 56 + 5 is the
// shell-side fluid temperature, 43 + 5 the mean T', 147 + 5 the larger metal temperature.
TEST_F(FixedDiv2Closing, TemperaturesOfTheGoverningCase) {
    governing(5);
    e().uhx.rpt(uhxrpt::ShellSideFilm) = 100.f;
    e().uhx.rpt(uhxrpt::TubeSideFilm) = 200.f;
    e().uhx.rpt(61) = 300.f;
    e().uhx.rpt(48) = 250.f;
    e().uhx.rpt(152) = 275.f;
    report();
    const Fields f = page("V_MA0002");
    ASSERT_EQ(f.size(), 9u);
    EXPECT_FLOAT_EQ(number(f[0]), 300.f);
    EXPECT_FLOAT_EQ(number(f[5]), 250.f);
    EXPECT_FLOAT_EQ(number(f[8]), 275.f);
}

// The flanged extension of tubesheet 12 prints the pairs of side 2: hr 0.8, G 30.
TEST_F(FixedDiv2Closing, FlangedExtensionOfItsOwnSide) {
    e().tshPairs.pair(tshpair::ExtensionRequired, 1) = 0.4f;
    e().tshPairs.pair(tshpair::ExtensionRequired, 2) = 0.8f;
    e().tshPairs.pair(tshpair::GasketDiameter, 2) = 30.f;
    report(12, 1);
    const Fields f = page("V_MB0001");
    ASSERT_EQ(f.size(), 11u);
    EXPECT_FLOAT_EQ(number(f[0]), 30.f);
    EXPECT_FLOAT_EQ(number(f[10]), 0.8f);
}

}  // namespace fixed_div2_closing_pages_test
}  // namespace
}  // namespace kalvo
