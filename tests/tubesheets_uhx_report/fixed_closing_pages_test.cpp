// The closing pages of the fixed-tubesheet report in the UHX-13 form: the joint loads against
// the allowable loads of the joint type, the joint data with the interface pressures and
// their own page counter, the flanged extension, the nozzles close to the tubesheet, the
// tubesheet temperature, the untubed segment and its page break; then the per-case result
// lists, the user load-case pages and the two largest required thicknesses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/files.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets_uhx_report/fixed_report_fixture.h"

namespace kalvo {
namespace {
namespace fixed_closing_pages_test {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;
namespace jw = tshjoint;
namespace fc = uhxreport::fixcase;

// V_MB0151: the joint-type text, 8 marks, the load unit, 5 rows of 8 cases, then per table
// row j: fr, allowable, mark, fr,test, allowable, mark.
constexpr std::size_t kMarks = 1, kDesignRow = 18, kTable = 50;
std::size_t tableField(long j, std::size_t item) { return kTable + 6 * (j - 1) + item; }

class UhxFixedClosingPages : public test::UhxFixedReportTest {
  protected:
    float& joint(long word) { return e().uhx.joint.words(word); }
    // What the report wrote to the results file.
    std::string results(long tubesheet, std::int64_t both = 0) {
        const std::string path = tree_.job + "closing.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        report(tubesheet, both);
        CloseResultsFile(e());
        return test::readFile(path);
    }
    void loadArray(const uhxreport::FixLoadArray& a, long c, float v, long side = 1, long set = 1,
                   long k = 1) {
        e().uhx.fixed.load(uhxfix::load::element(a.j, set, c, side, k)) = v;
    }
    void result(long array, long c, float v) {
        e().uhx.fixed.cases(uhxfix::env::caseArrayElement(array, 1, c, 1, 1)) = v;
    }
    // Each of these pages has a field marker for every field of its line.
    void expectMarkers(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            EXPECT_EQ(test::markerCount(e(), key), static_cast<int>(page(key).size())) << key;
    }
};

// Joint type 3: text line 17 of V_VVOS, table column JointTypeOrder(3) = 8. Cases 1 to 4
// against the design allowable of column 8 (1000 each), cases 5 to 8 against its test
// allowable (1400 each): 900 no, 1200 > 1000 "*", 800 no, 1000 not above 1000, 1500 > 1400
// "*", 0 no (three times). The other allowable of each case is set so that a wrong pick
// changes a mark: test 1400 for cases 1-4 (1200 would pass it), design 2000 for cases 5-8
// (1500 passes it: case 5 is marked on its test allowable alone). JointMaxDesign = max(900, 1200,
// 800, 1000) = 1200. Table, load case 1: design allowables 1000 + 50 j (column 8: 1000),
// so 1050, 1100, 1150 and 1000 (j = 1, 2, 3, 8) lie below 1200 and are marked, 1200 (j = 4)
// is not; test allowables 1100 + 50 j (column 8: 1400): only 1150 (j = 1) is below 1200.
// With the design-code selector 3 all twenty table marks are "-"; the case marks stay.
TEST_F(UhxFixedClosingPages, JointLoadsAgainstTheAllowablesOfTheJointType) {
    for (const float selector : {1.f, 3.f}) {
        SCOPED_TRACE(selector);
        freshRun();
        joint(jw::JointType) = 3.f;
        const float loads[8] = {900.f, 1200.f, 800.f, 1000.f, 1500.f, 0.f, 0.f, 0.f};
        for (long c = 1; c <= 8; ++c) {
            loadArray(fc::CaseJointLoad, c, loads[c - 1]);
            joint(jw::CaseLoadUntested(8, c)) = c <= 4 ? 1000.f : 2000.f;
            joint(jw::CaseLoadTested(8, c)) = 1400.f;
        }
        for (long j = 1; j <= 10; ++j) {
            // Row 3 (type 10) is admitted only with a test: no efficiency without one.
            joint(jw::FrUntested(j)) = j == 3 ? 0.f : 0.65f;
            joint(jw::FrTested(j)) = 0.85f;
            if (j == 8) continue;
            joint(jw::CaseLoadUntested(j, 1)) = 1000.f + 50.f * static_cast<float>(j);
            joint(jw::CaseLoadTested(j, 1)) = 1100.f + 50.f * static_cast<float>(j);
        }
        store({});
        e().run.rc(rc::DesignCodeCopy) = selector;
        report();
        const auto f = page("V_MB0151");
        ASSERT_EQ(f.size(), 110u);
        EXPECT_EQ(f[0], "Type 3: expanded");
        const char* marks[8] = {"", "*", "", "", "*", "", "", ""};
        for (std::size_t c = 0; c < 8; ++c) EXPECT_EQ(f[kMarks + c], marks[c]) << c + 1;
        EXPECT_FLOAT_EQ(number(f[kDesignRow]), 1000.f);  // column 8, case 1
        for (long j = 1; j <= 10; ++j) {
            const bool design = j <= 2 || j == 8, test = j == 1;
            EXPECT_EQ(f[tableField(j, 2)], selector == 3.f ? "-" : design ? "*" : "") << j;
            EXPECT_EQ(f[tableField(j, 5)], selector == 3.f ? "-" : test ? "*" : "") << j;
        }
        // Row 3: no untested efficiency or load to print, and no mark against them.
        EXPECT_EQ(f[tableField(3, 0)], "-");
        EXPECT_EQ(f[tableField(3, 1)], "-");
        EXPECT_FLOAT_EQ(number(f[tableField(3, 4)]), 1250.f) << "the load with a test stays";
        EXPECT_FLOAT_EQ(number(f[tableField(4, 1)]), 1200.f);
        expectMarkers({"V_MB0151"});
    }
}

// The joint-type text and column: type 0 prints line 14 ("not given") and reads column
// JointTypeOrder(1) = 10; type 10 prints line 103; a type of 12, outside the table, is taken
// as type 1 (line 15, column 10) with a status-log line.
TEST_F(UhxFixedClosingPages, JointTypeTextAndColumn) {
    struct Case {
        float type;
        const char* text;
        long column;
        bool logged;
    };
    const Case cases[] = {{0.f, "Type 0: not given", 10, false},
                          {10.f, "Type 10: seal welded and expanded", 3, false},
                          {12.f, "Type 1: expanded", 10, true},
                          {3.f, "Type 3: expanded", 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        freshRun();
        joint(jw::JointType) = c.type;
        joint(jw::CaseLoadUntested(c.column, 1)) = 777.f;
        store({});
        report();
        const auto f = page("V_MB0151");
        ASSERT_EQ(f.size(), 110u);
        EXPECT_EQ(f[0], c.text);
        EXPECT_FLOAT_EQ(number(f[kDesignRow]), 777.f);
        EXPECT_EQ(tree_.host.logged("joint type 12"), c.logged);
    }
}

// The joint data: JointMethod 2 prints V_MB0156 then V_MB0157; over two calls of a run the
// second V_MB0157 follows a page header of its own counter, the first does not.
TEST_F(UhxFixedClosingPages, SecondPageOfTheJointDataBreaksEverySecondPrint) {
    e().uhx.joint.setMethod(2);
    store({});
    store({}, 16);
    std::vector<std::string> seq;
    report(11);
    seq = log_.seq;
    report(12);
    seq.insert(seq.end(), log_.seq.begin(), log_.seq.end());
    std::vector<std::string> before;
    for (std::size_t i = 1; i < seq.size(); ++i)
        if (seq[i] == "V_MB0157") before.push_back(seq[i - 1]);
    EXPECT_EQ(before, (std::vector<std::string>{"V_MB0156", "|"}));
    EXPECT_FALSE(shown("V_MB0121"));
    EXPECT_EQ(page("V_MB0156").size(), 26u);
    EXPECT_EQ(page("V_MB0157").size(), 4u);
    expectMarkers({"V_MB0156", "V_MB0157"});
}

// The friction method (3): one page V_MB0121. The temperature of the joint is that of the
// governing case (1) from the fin model, 350; with 0 there it is the tubesheet design
// temperature of the material page, 400. Tube joint type 2 (cell 1638) with fT = 0 prints
// the shear limit 0.58 x 30000 = 17400 and the note of V_VVOD line 34; type 5 prints "-" and
// a blank.
TEST_F(UhxFixedClosingPages, FrictionMethodPageWithShearLimitAndNote) {
    struct Case {
        float finTemp, expectedTemp, jointType;
        bool shear;
    };
    const Case cases[] = {{350.f, 350.f, 2.f, true}, {0.f, 400.f, 5.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jointType);
        freshRun();
        e().uhx.joint.setMethod(3);
        joint(jw::InterfaceLimit) = 17400.f;
        joint(jw::ThermalFactor) = 0.f;
        m(cells::bundle::TubeJointType) = c.jointType;
        e().uhx.rpt(uhxrpt::caseWord(uhxreport::rpt::CaseTshTemp, 1)) = c.finTemp;
        governing(1.f);
        store({{rec::TshDesignTemp, 400.f}});
        report();
        const auto f = page("V_MB0121");
        ASSERT_EQ(f.size(), 28u);
        EXPECT_FLOAT_EQ(number(f[14]), c.expectedTemp);
        if (c.shear) {
            EXPECT_FLOAT_EQ(number(f[26]), 17400.f);
            EXPECT_EQ(f[27], "Interface pressure of the expanded joint is not credited");
        } else {
            EXPECT_EQ(f[26], "-");
            EXPECT_EQ(f[27], "");
        }
        EXPECT_FALSE(shown("V_MB0156"));
        expectMarkers({"V_MB0121"});
    }
}

// The flanged extension of the reported side: printed when its required thickness is above
// 0 and input 1638 is not 1; the rear tubesheet prints the rear pair.
TEST_F(UhxFixedClosingPages, FlangedExtensionOfTheReportedSide) {
    e().tshPairs.pair(tshpair::ExtensionRequired, 1) = 0.75f;
    e().tshPairs.pair(tshpair::ExtensionRequired, 2) = 0.5f;
    store({}, 16);
    report(12);
    const auto f = page("V_MB0001");
    ASSERT_EQ(f.size(), 11u);
    EXPECT_FLOAT_EQ(number(f[10]), 0.5f);
    in(in::NoCodeFlangedExtension) = 1.f;
    report(12);
    EXPECT_FALSE(shown("V_MB0001"));
    in(in::NoCodeFlangedExtension) = 0.f;
    e().tshPairs.pair(tshpair::ExtensionRequired, 2) = 0.f;
    report(12);
    EXPECT_FALSE(shown("V_MB0001"));
}

// Nozzle clearance: a clear distance of class 3 above 0 prints V_NP0106, outside the page
// counter; all four 0 print nothing.
TEST_F(UhxFixedClosingPages, NozzleClearancePageWhenANozzleIsTooClose) {
    store({});
    report();
    EXPECT_FALSE(shown("V_NP0106"));
    const auto countWithout = e().uhxReport.fixed.pages.count;
    e().nozzles.bands.edge[2] = 1.25f;
    e().nozzles.bands.diameter[0] = 40.f;
    report();
    const auto f = page("V_NP0106");
    ASSERT_EQ(f.size(), 26u);
    EXPECT_FLOAT_EQ(number(f[0]), 40.f);
    EXPECT_FLOAT_EQ(number(f[10 + 12 + 2]), 1.25f);  // the clear distances from field 22
    EXPECT_EQ(e().uhxReport.fixed.pages.count, countWithout);
    expectMarkers({"V_NP0106"});
}

// The tubesheet temperature pages need both film coefficients. Square pitch (layout code 3)
// with rich text prints the equation keys 00167 (metal area) and 00166 (heat area); a
// triangular pitch without rich text prints the formulas. V_MA0002 shows the governing
// case's temperatures (case 2: 310 as the tubesheet temperature).
TEST_F(UhxFixedClosingPages, TubesheetTemperaturePages) {
    struct Case {
        float pattern;
        std::int64_t rtf;
        const char *metal, *heat;
    };
    const Case cases[] = {{3.f, 1, "EQUATION00167", "EQUATION00166"},
                          {1.f, 0, "0.433*p**2-Pi/8*d**2", "(Pi*d*L)/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        freshRun();
        auto& r = e().uhx.rpt;
        r(uhxrpt::ShellSideFilm) = 100.f;
        r(uhxrpt::TubeSideFilm) = 200.f;
        r(uhxrpt::PatternCode) = c.pattern;
        r(uhxrpt::caseWord(uhxreport::rpt::CaseTshTemp, 2)) = 310.f;
        e().report.rtfFlag = c.rtf;
        governing(2.f);
        store({});
        report();
        const auto f = page("V_MA0001");
        ASSERT_EQ(f.size(), 14u);
        EXPECT_EQ(f[8], c.metal);
        EXPECT_EQ(f[10], c.heat);
        const auto t = page("V_MA0002");
        ASSERT_EQ(t.size(), 9u);
        EXPECT_FLOAT_EQ(number(t[5]), 310.f);
        expectMarkers({"V_MA0001", "V_MA0002"});
    }
    e().uhx.rpt(uhxrpt::ShellSideFilm) = 0.f;
    report();
    EXPECT_FALSE(shown("V_MA0001"));
    EXPECT_FALSE(shown("V_MA0002"));
}

// The untubed segment. Tubesheet 12 reported with the front tubesheet's required 1.2 above
// the 1.0 the driver kept (cell 2015): V_MB0054 with the rear side's values (its t = 0.8).
// A shell inside diameter of 0 with a segment height of 5 skips the height test: no page
// (and no Inf); with 40 the ratio 5 / 40 = 0.125 is not above 0.15, with 30 it is 0.167.
TEST_F(UhxFixedClosingPages, UntubedSegmentPage) {
    auto& rpt = e().tubesheets.report.words;
    rpt(tshrpt::SegmentHeight) = 5.f;
    rpt(tshrpt::perSide(tshrpt::ThkShortSpan, 2)) = 0.8f;
    e().master.M(ts::CodeThickness, slot::FrontTshValues) = 1.f;
    e().master.M(ts::CodeThickness, slot::RearTshValues) = 1.f;
    store({}, 16);
    for (const float id : {0.f, 40.f}) {
        e().master.M(col::ID, slot::Shell) = id;
        report(12);
        EXPECT_FALSE(shown("V_MB0054")) << id;
    }
    e().master.M(col::ID, slot::Shell) = 30.f;
    report(12);
    EXPECT_TRUE(shown("V_MB0054"));
    e().master.M(col::ID, slot::Shell) = 0.f;
    rpt(tshrpt::perSide(tshrpt::ThkShortSpan, 1)) = 1.2f;
    report(12);
    const auto f = page("V_MB0054");
    ASSERT_EQ(f.size(), 13u);
    EXPECT_FLOAT_EQ(number(f[12]), 0.8f);
}

// After V_MB0054 of the front tubesheet with both tubesheets reported, one page header that
// leaves the page counter as it was: the counter ends the call where it ends without it.
TEST_F(UhxFixedClosingPages, BreakAfterTheFrontSegmentPageLeavesTheCounter) {
    m(cells::bundle::BaffleType) = 5.f;
    store({});
    report(11, 0);
    const auto count = e().uhxReport.fixed.pages.count;
    const auto seq = log_.seq;
    const auto page = std::find(seq.begin(), seq.end(), "V_MB0054");
    ASSERT_NE(page, seq.end());
    EXPECT_TRUE(page + 1 == seq.end() || *(page + 1) != "|");
    report(11, 1);
    const auto at = std::find(log_.seq.begin(), log_.seq.end(), "V_MB0054");
    ASSERT_NE(at, log_.seq.end());
    ASSERT_NE(at + 1, log_.seq.end());
    EXPECT_EQ(*(at + 1), "|");
    EXPECT_EQ(e().uhxReport.fixed.pages.count, count);
}

// The result lists, tubesheet 11: CaseSigmaTo all 0 writes no list; CasePs element 9 =
// 104 (1 - 1) + 8 (2 - 1) + 4 (1 - 1) + 1 (pass 1, side 1, case 2, set 1) = 150 and every
// later element 0: the header with 9 elements, eight empty elements, then 150. Bending
// thicknesses 2.1 (pass 1, side 1, case 6, set 1) and 2.4 (pass 1, side 2, case 3, set 2):
// the largest, 2.4, whatever the call; the shear thicknesses all 0: no shear key. Tubesheet
// 12 writes no list but the key.
TEST_F(UhxFixedClosingPages, ResultListsAndThicknessMaxima) {
    loadArray(fc::CasePs, 2, 150.f);
    loadArray(fc::CaseHBend, 6, 2.1f);
    loadArray(fc::CaseHBend, 3, 2.4f, 2, 2);
    store({});
    store({}, 16);
    std::string expectedList = "ArPressCasesSS,0,9\n";
    for (int i = 0; i < 8; ++i) expectedList += " , \n";
    expectedList += "150.000000, \n";
    const std::string front = results(11);
    EXPECT_NE(front.find(expectedList), std::string::npos) << front;
    EXPECT_EQ(front.find("Ar_Sigma_To"), std::string::npos);
    EXPECT_NE(front.find("TubShThkMinBendMax,2.400000,0\n"), std::string::npos);
    EXPECT_EQ(front.find("TubShThkMinShearMax"), std::string::npos);
    const std::string rear = results(12);
    EXPECT_EQ(rear.find("ArPressCasesSS"), std::string::npos);
    EXPECT_NE(rear.find("TubShThkMinBendMax,2.400000,0\n"), std::string::npos);
}

// The user load-case pages: only entry 9 given (shell pressure 5), input 1661 = 2 and 1105 =
// 0: the four pages in order. The mark of V_MB0057 without a given thickness (word 177 = 0)
// goes to the governing case 11; with a given thickness (2) to the failed case 10 only. A
// blank name of case 10 is "-" on V_MB0057, V_MB0096 and V_MB0146 and blank on V_MB0095.
TEST_F(UhxFixedClosingPages, UserLoadCasePages) {
    struct Case {
        float given;
        long marked;
    };
    for (const Case c : {Case{0.f, 11}, Case{2.f, 10}}) {
        SCOPED_TRACE(c.given);
        freshRun();
        in(in::GoverningCasePick) = 2.f;
        in(in::RaisedAllowableOption) = 0.f;
        joint(uhxfix::joint::ShellPressureInputBase + 9) = 5.f;
        auto& names = e().input.exportTexts.caseNames;
        for (long r = 5; r <= 9; ++r) names(r).assign(r == 6 ? "" : "Startup");
        result(uhxfix::env::FinalGivenFailed, 10, 1.f);
        governing(11.f);
        store({{rec::GivenThickness, c.given}});
        report();
        std::vector<std::string> keys;
        for (const auto& k : log_.keys())
            if (k == "V_MB0057" || k == "V_MB0095" || k == "V_MB0096" || k == "V_MB0146")
                keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"V_MB0057", "V_MB0095", "V_MB0096", "V_MB0146"}));
        const auto f = page("V_MB0057");
        ASSERT_EQ(f.size(), 75u);
        for (long k = 9; k <= 13; ++k)
            EXPECT_EQ(f[5 + static_cast<std::size_t>(k - 9)], k == c.marked ? "***" : "") << k;
        EXPECT_EQ(f[10], "Startu");  // a name field of six characters
        EXPECT_EQ(f[11], "-");
        EXPECT_EQ(f[15], "-");  // Pt of case 9, exactly 0
        EXPECT_FLOAT_EQ(number(f[15 + 7 * 5]), 0.f);  // h for bending printed even when 0
        EXPECT_EQ(page("V_MB0095")[1], "");
        EXPECT_EQ(page("V_MB0096")[2], "-");
        EXPECT_EQ(page("V_MB0146")[2], "-");
        expectMarkers({"V_MB0057", "V_MB0095", "V_MB0096", "V_MB0146"});
    }
}

// No user pages: values only in entries 1 to 4 (cases 5 to 8), or input 1105 = 2.
TEST_F(UhxFixedClosingPages, NoUserPagesWithoutUserCasesNine) {
    in(in::GoverningCasePick) = 2.f;
    joint(uhxfix::joint::ShellPressureInputBase + 4) = 5.f;
    store({});
    report();
    EXPECT_FALSE(shown("V_MB0057"));
    joint(uhxfix::joint::TubeMetalInputBase + 5) = 300.f;
    in(in::RaisedAllowableOption) = 2.f;
    report();
    EXPECT_FALSE(shown("V_MB0057"));
    in(in::RaisedAllowableOption) = 0.f;
    report();
    EXPECT_TRUE(shown("V_MB0057"));
}

}  // namespace fixed_closing_pages_test
}  // namespace
}  // namespace kalvo
