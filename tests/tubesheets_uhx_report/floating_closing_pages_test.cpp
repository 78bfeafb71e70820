// The closing pages of the floating tubesheet report: the metal-temperature pages, the
// flanged extension, the tube-to-tubesheet joint load table and joint data of the
// stationary tubesheet, the untubed region, and the page breaks between them.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/floating_report_fixture.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_closing_pages_test {

namespace ld = uhxflt::load;
namespace jw = tshjoint;
using Fields = std::vector<std::string>;
using uhxreport::FloatForm;

class FloatingClosingPages : public test::FloatingReportRun {
  protected:
    // The closing pages alone, for tubesheet 11 or 12, `count` pages since the last break.
    void run(FloatForm form, long tubesheet, long count = 0, long govCase = 1) {
        pages_.pages.clear();
        pages_.breaks = 0;
        st_ = FloatRptState{};
        st_.side = tubesheet == slot::FrontTubesheet ? 1 : 2;
        st_.caseCount = caseCount_;
        st_.govCase = govCase;
        st_.govK = 1;
        st_.pages.count = count;
        uhxreport::floatClosingPages(e(), st_, {form, "DO ", tubesheet, 1});
    }
    float& rpt(long n) { return e().uhx.rpt(n); }
    float& joint(long n) { return e().uhx.joint.words(n); }
    float& plate(long n) { return e().tubesheets.report.words(n); }
    std::string summary(int record) {
        const std::string s(VocabLine("V_VVOS", e().report.vocab.setS.c, record));
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    std::string detail(int record) {
        const std::string s(VocabLine("V_VVOD", e().report.vocab.setD.c, record));
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    // The number a field begins with ("425.0 F" -> "425").
    static std::string lead(const std::string& f) { return f.substr(0, f.find_first_of(". ")); }
    static Fields range(const Fields& f, std::size_t from, std::size_t n) {
        if (from + n > f.size()) return {};
        return Fields(f.begin() + static_cast<long>(from), f.begin() + static_cast<long>(from + n));
    }
    // The pages written and the page breaks asked for before each.
    std::vector<std::pair<std::string, int>> breaksBefore() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& p : pages_.pages) out.emplace_back(p.key.substr(0, 8), p.breaksBefore);
        return out;
    }
    void expectMarkersOfAll() {
        std::vector<std::string> lines;
        for (const auto& p : pages_.pages) lines.push_back(p.valueLine);
        test::expectMarkersMatchFields(e(), keys(), lines);
    }

    FloatRptState st_;
    long caseCount_ = 4;
};

// Joint load table, stationary tubesheet, four cases. Wt (slice 69 at k 1, side 1) of cases
// 1-4 = 0, 120, 300, 300: case 1 prints "-" in all five per-case rows; the largest load is
// 300, first at case 3 (case 4's equal 300 is not above it). Joint type code 2: its row is
// entry 2 of the row list 10, 9, 8, 2, 1, 7, 6, 5, 4, 3, row 9. Row 9's allowable without
// test at case c is word 64 + (9 - 1) + 10 (c - 1): 82, 92, 102 for cases 2, 3, 4 = 210,
// 250, 260; with test word 194 + 8 + 10 (c - 1): 212, 222, 232 = 380, 400, 410. Every
// other row holds 500 and 500 at case 3 and 100 at case 4 (a mark there would show that
// case 4 was compared). Block row 9 (fields 24 + 8 x 6 = 72 to 77): 300 > 250 marks the
// load without test, 300 < 400 leaves the load with test blank. Fields: 2 + 5 x 4 + 2 +
// 10 x 6 = 84. Input 1998 = 2.5 rounds to 3 (record 119), 1109 = 2 gives record 126.
TEST_F(FloatingClosingPages, JointTableComparesTheLargestLoadAtItsFirstCase) {
    const float wt[4] = {0.f, 120.f, 300.f, 300.f};
    for (long c = 1; c <= 4; ++c) slice(ld::TubeLoad, 1, c) = wt[c - 1];
    joint(jw::JointType) = 2.f;
    for (long row = 1; row <= 10; ++row) {
        // Row 3 is admitted only with a test: no efficiency without one.
        joint(jw::FrUntested(row)) = row == 3 ? 0.f : 0.65f;
        joint(jw::FrTested(row)) = 0.85f;
        joint(jw::CaseLoadUntested(row, 3)) = 500.f;
        joint(jw::CaseLoadTested(row, 3)) = 500.f;
        joint(jw::CaseLoadUntested(row, 4)) = 100.f;
        joint(jw::CaseLoadTested(row, 4)) = 100.f;
    }
    joint(82) = 210.f, joint(92) = 250.f, joint(102) = 260.f;
    joint(212) = 380.f, joint(222) = 400.f, joint(232) = 410.f;
    joint(jw::CaseFactor(9, 2)) = 1.f, joint(jw::CaseFactor(9, 3)) = 2.f;
    joint(jw::CaseFullLoad(9, 3)) = 900.f;
    e().input.cell(in::AsmeDivClass) = 2.5f;
    e().input.cell(in::DivisionFlag) = 2.f;
    run(FloatForm::Div2, slot::FrontTubesheet);
    const Fields f = page("V_MB0091");
    ASSERT_EQ(f.size(), 84u);
    EXPECT_EQ(f[0], "Type 2: expanded");
    EXPECT_EQ(f[0], summary(16));
    EXPECT_EQ(range(f, 2, 4), (Fields{"-", "120", "300", "300"})) << "Wt";
    EXPECT_EQ(range(f, 6, 4), (Fields{"-", "210", "250", "260"})) << "allowable without test";
    EXPECT_EQ(range(f, 10, 4), (Fields{"-", "380", "400", "410"})) << "allowable with test";
    EXPECT_EQ(range(f, 14, 4), (Fields{"-", "1", "2", "0"})) << "load factor";
    EXPECT_EQ(range(f, 18, 4), (Fields{"-", "0", "900", "0"})) << "load factor x At St";
    EXPECT_EQ(f[22], summary(119));
    EXPECT_EQ(f[23], summary(126));
    for (long row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        const std::size_t at = 24 + 6 * static_cast<std::size_t>(row - 1);
        EXPECT_EQ(f[at], row == 3 ? "-" : "0.65");
        EXPECT_EQ(f[at + 1], row == 9 ? "250" : row == 3 ? "-" : "500");
        EXPECT_EQ(f[at + 2], row == 9 ? "*" : "");
        EXPECT_EQ(f[at + 4], row == 9 ? "400" : "500");
        EXPECT_EQ(f[at + 5], "");
    }
    expectMarkersOfAll();
}

// Eight cases take page V_MB0016 with rows of eight (2 + 5 x 8 + 2 + 60 = 104 fields). All
// loads 0: every per-case field prints "-", the block compares at case 1 and marks nothing
// (0 is above no allowable of 100). A joint type code of 12 names no vocabulary record and
// no row of the table: "-" for the type, "-" in the four table rows (Wt 75 of case 2 still
// prints), no marks even where the load is above the allowable, and one status-log line.
TEST_F(FloatingClosingPages, EightCasesAndJointTypesWithoutARow) {
    struct Case { float type, wt2; const char* label; const char* allowable2; int logged; };
    const Case kCases[] = {
        {2.f, 0.f, "Type 2: expanded", "-", 0},
        {12.f, 75.f, "-", "-", 1},
    };
    caseCount_ = 8;
    for (long row = 1; row <= 10; ++row) {
        joint(jw::FrUntested(row)) = 0.65f;
        joint(jw::FrTested(row)) = 0.85f;
        joint(jw::CaseLoadUntested(row, 1)) = 100.f;
        joint(jw::CaseLoadTested(row, 1)) = 50.f;
        joint(jw::CaseLoadUntested(row, 2)) = 60.f;
    }
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        joint(jw::JointType) = c.type;
        slice(ld::TubeLoad, 1, 2) = c.wt2;
        const std::string_view line = "RTSFL1 - joint type 12 has no row of the joint table";
        const int before = logged(line);
        run(FloatForm::Div1, slot::FrontTubesheet);
        const Fields f = page("V_MB0016");
        ASSERT_EQ(f.size(), 104u);
        EXPECT_EQ(f[0], c.label);
        EXPECT_EQ(f[3], c.wt2 > 0.f ? "75" : "-");
        EXPECT_EQ(f[2 + 8 + 1], c.allowable2) << "allowable without test of case 2";
        EXPECT_EQ(range(f, 2 + 8 * 5, 2), (Fields{"ASME VIII Division 1", "Division 1"}))
            << "input 1998 and 1109 are 0: the unit is designed to Division 1";
        for (long row = 1; row <= 10; ++row) {
            const std::size_t at = 44 + 6 * static_cast<std::size_t>(row - 1);
            EXPECT_EQ(f[at + 1], c.wt2 > 0.f ? "60" : "100") << "the case of the largest load";
            EXPECT_EQ(f[at + 2], "");
            EXPECT_EQ(f[at + 5], "");
        }
        EXPECT_EQ(logged(line) - before, c.logged);
        expectMarkersOfAll();
    }
}

// The joint data page. Method 3: V_MB0121 alone (28 fields); any other: V_MB0156 (26) and
// V_MB0157 (4). Field 27 (V_MB0157 field 3) is 0.58 Symin = 0.58 x 30000 = 17400 (word 19)
// for joint types 1 to 3 of master cell 1638, "-" otherwise; the note (field 28) is the
// detail record 34 when the interface-pressure factor (word 6) is 0 or below and the type is
// not 4 or 5, else blank. The joint temperature (field 15 of V_MB0121, 16 of V_MB0156) is
// (Ts + Tt)/2 of the governing case 3 (word 43 + 3 = 46), or the tubesheet design
// temperature (word 1) when that is 0.
TEST_F(FloatingClosingPages, JointDataPageByMethodAndJointType) {
    struct Case {
        std::int64_t method; float type, factor, mean; Fields keys;
        const char* shear; bool note; const char* temperature;
    };
    const Case kCases[] = {
        {1, 2.f, 0.f, 0.f, {"V_MB0091", "V_MB0156", "V_MB0157"}, "17400", true, "650"},
        {3, 2.f, 0.f, 425.f, {"V_MB0091", "V_MB0121"}, "17400", true, "425"},
        {1, 5.f, 0.f, 425.f, {"V_MB0091", "V_MB0156", "V_MB0157"}, "-", false, "425"},
        {3, 7.f, 0.4f, 425.f, {"V_MB0091", "V_MB0121"}, "-", false, "425"},
    };
    joint(jw::JointType) = 2.f;
    joint(jw::YieldMin) = 30000.f;
    joint(jw::InterfaceLimit) = 17400.f;
    rpt(uhxrpt::TshDesignTemp) = 650.f;
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.type));
        e().uhx.joint.setMethod(c.method);
        e().master.M(cells::bundle::TubeJointType) = c.type;
        joint(jw::ThermalFactor) = c.factor;
        rpt(uhxrpt::caseWord(uhxrpt::CaseMeanTemp, 3)) = c.mean;
        run(FloatForm::Div2, slot::FrontTubesheet, 0, 3);
        ASSERT_EQ(keys(), c.keys);
        const bool one = c.method == 3;
        const Fields data = page(one ? "V_MB0121" : "V_MB0156");
        ASSERT_EQ(data.size(), one ? 28u : 26u);
        EXPECT_EQ(lead(data[one ? 14 : 15]), c.temperature);
        const Fields tail = one ? range(data, 26, 2) : page("V_MB0157");
        ASSERT_EQ(tail.size(), one ? 2u : 4u);
        const std::size_t at = one ? 0 : 2;
        EXPECT_EQ(lead(tail[at]), c.shear);
        EXPECT_EQ(tail[at + 1], c.note ? detail(34) : "");
        expectMarkersOfAll();
    }
    EXPECT_FALSE(detail(34).empty());
}

// Page breaks. The joint table counts to 3, the other pages to 2, and a page opens a report
// page whenever the count reaches 2 or more. From a count of 1 the table leaves 2 (no
// break); the joint data page then opens a new report page (the count is 3, not just 2),
// V_MB0157 follows on it (1) and the untubed page (baffle type 5) opens the next (2). From
// 0: the table leaves 1, V_MB0156 opens a page at 2, V_MB0157 leaves 1, V_MB0054 opens one.
TEST_F(FloatingClosingPages, JointPagesAndUntubedPageBreakAfterTheTable) {
    using Breaks = std::vector<std::pair<std::string, int>>;
    e().uhx.joint.setMethod(1);
    e().master.M(cells::bundle::BaffleType) = 5.f;
    for (const long count : {0L, 1L}) {
        SCOPED_TRACE(count);
        run(FloatForm::Div2, slot::FrontTubesheet, count);
        EXPECT_EQ(breaksBefore(),
                  (Breaks{{"V_MB0091", 0}, {"V_MB0156", 1}, {"V_MB0157", 1}, {"V_MB0054", 2}}));
        EXPECT_EQ(st_.pages.count, 0);
    }
}

// The metal-temperature pages need both film coefficients above 0. The formula texts of the
// pitch cell follow the layout code (word 20): up to 2 triangular, above square; a code that
// is no number takes the square texts; the rich-text report prints their equation keys.
TEST_F(FloatingClosingPages, MetalTemperaturePagesAndTheirFormulaTexts) {
    struct Case { float hs, ht, layout; std::int64_t rtf; const char* area; const char* surface; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case kCases[] = {
        {0.f, 120.f, 2.f, 0, nullptr, nullptr},
        {120.f, 0.f, 2.f, 0, nullptr, nullptr},
        {100.f, 120.f, 2.f, 0, "0.433*p**2-Pi/8*d**2", "(Pi*d*L)/2"},
        {100.f, 120.f, 3.f, 0, "p**2-Pi/4*d**2", "Pi*d*L"},
        {100.f, 120.f, nan, 0, "p**2-Pi/4*d**2", "Pi*d*L"},
        {100.f, 120.f, 2.f, 1, "EQUATION00223", "EQUATION00222"},
        {100.f, 120.f, 4.f, 1, "EQUATION00225", "EQUATION00224"},
    };
    rpt(uhxrpt::LigamentArea) = 0.25f;
    rpt(uhxrpt::HoleSurface) = 3.5f;
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.hs) + " " + std::to_string(c.layout));
        rpt(uhxrpt::ShellSideFilm) = c.hs;
        rpt(uhxrpt::TubeSideFilm) = c.ht;
        rpt(uhxrpt::PatternCode) = c.layout;
        e().report.rtfFlag = c.rtf;
        run(FloatForm::Div2, slot::RearTubesheet);
        if (c.area == nullptr) {
            EXPECT_EQ(keys(), Fields{});
            continue;
        }
        ASSERT_EQ(keys(), (Fields{"V_MA0001", "V_MA0002"}));
        const Fields f = page("V_MA0001");
        ASSERT_EQ(f.size(), 14u);
        EXPECT_EQ(lead(f[0]), std::to_string(static_cast<int>(c.hs)));
        EXPECT_EQ(f[8], c.area);
        EXPECT_EQ(f[10], c.surface);
        EXPECT_EQ(f[9].substr(0, 4), "0.25");
        EXPECT_EQ(f[11].substr(0, 3), "3.5");
        if (c.rtf == 0) expectMarkersOfAll();
    }
}

// Page 2 prints the governing case's entry of nine case tables, entry c of the table at
// first word s being word s + c - 1: case 5 reads words 61 (Ts), 74 (Tt), 100, 87, 113,
// 48, 126, 139, 152; case 0 is taken as 1 (57, 70, 96, 83, 109, 44, 122, 135, 148); a case
// beyond the thirteen entries is taken as 13 (69, 82, 108, 95, 121, 56, 134, 147, 160).
// Every word holds its own number.
TEST_F(FloatingClosingPages, GoverningCaseTemperaturesReadTheCaseEntries) {
    struct Case { long govCase; Fields words; };
    const Case kCases[] = {
        {5, {"61", "74", "100", "87", "113", "48", "126", "139", "152"}},
        {0, {"57", "70", "96", "83", "109", "44", "122", "135", "148"}},
        {20, {"69", "82", "108", "95", "121", "56", "134", "147", "160"}},
    };
    for (long n = 44; n <= 160; ++n) rpt(n) = static_cast<float>(n);
    rpt(uhxrpt::ShellSideFilm) = 100.f;
    rpt(uhxrpt::TubeSideFilm) = 120.f;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.govCase);
        run(FloatForm::Div1, slot::RearTubesheet, 0, c.govCase);
        const Fields f = page("V_MA0002");
        ASSERT_EQ(f.size(), 9u);
        Fields got;
        for (const auto& x : f) got.push_back(lead(x));
        EXPECT_EQ(got, c.words);
        expectMarkersOfAll();
    }
}

// The flanged-extension page: only with a required thickness (pair 10) above 0 and input
// 1638 other than 1; it prints the pairs of the tubesheet's own side.
TEST_F(FloatingClosingPages, FlangedExtensionPageOfTheSide) {
    struct Case { long tubesheet; float required, option; bool written; };
    const Case kCases[] = {
        {slot::RearTubesheet, 0.f, 0.f, false},
        {slot::RearTubesheet, 1.75f, 1.f, false},
        {slot::RearTubesheet, 1.75f, 2.f, true},
    };
    e().tshPairs.pair(tshpair::GasketDiameter, 1) = 30.f;
    e().tshPairs.pair(tshpair::GasketDiameter, 2) = 40.f;
    e().tshPairs.pair(tshpair::SeatingBoltLoad, 2) = 125000.f;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.required);
        e().tshPairs.pair(tshpair::ExtensionRequired, 2) = c.required;
        e().input.cell(in::NoCodeFlangedExtension) = c.option;
        run(FloatForm::Div2, c.tubesheet);
        ASSERT_EQ(keys(), c.written ? Fields{"V_MB0001"} : Fields{});
        if (!c.written) continue;
        const Fields f = page("V_MB0001");
        ASSERT_EQ(f.size(), 11u);
        EXPECT_EQ(lead(f[0]), "40");
        EXPECT_EQ(lead(f[7]), "125000");
        EXPECT_EQ(lead(f[10]), "1");
        expectMarkersOfAll();
    }
}

// The untubed-region gate: d = 6 over R = 10 (0.6 > 0.5) writes the page in the Division 1
// form only; d/R of exactly 0.5 in neither; R = 0 raises nothing (no division); a required
// thickness of side 1 above master cell 2015 writes it in both forms, and so does baffle
// type 5 whatever the rest. The floating tubesheet prints its side-2 words: S 31, bolt
// circle diameter 23, L 5, W 25, hG 27, t 21.
TEST_F(FloatingClosingPages, UntubedRegionGateAndTheSideWords) {
    struct Case { float d, r, t1, baffle; bool div1, div2; const char* why; };
    const Case kCases[] = {
        {6.f, 10.f, 0.f, 1.f, true, false, "d/R 0.6"},
        {5.f, 10.f, 0.f, 1.f, false, false, "d/R exactly 0.5"},
        {6.f, 0.f, 0.f, 1.f, false, false, "no radius"},
        {1.f, 10.f, 2.5f, 1.f, true, true, "t of side 1 above the required 2.0"},
        {1.f, 10.f, 0.f, 5.f, true, true, "baffle type 5"},
    };
    e().master.M(cells::tubesheet::CodeThickness, slot::FrontTshValues) = 2.f;
    e().master.M(cells::tubesheet::CodeThickness, slot::RearTshValues) = 2.f;
    for (long n = 20; n <= 31; ++n) plate(n) = 10.f * static_cast<float>(n);
    plate(tshrpt::ThkShortSpan + 1) = 1.5f;  // t of side 2, below the required 2.0
    plate(tshrpt::Perimeter + 1) = 50.f;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        plate(tshrpt::ShortSpan) = c.d;
        plate(tshrpt::RadiusAgain) = c.r;
        plate(tshrpt::ThkShortSpan) = c.t1;
        e().master.M(cells::bundle::BaffleType) = c.baffle;
        for (const FloatForm form : {FloatForm::Div1, FloatForm::Div2}) {
            run(form, slot::RearTubesheet);
            const bool expected = form == FloatForm::Div1 ? c.div1 : c.div2;
            ASSERT_EQ(keys(), expected ? Fields{"V_MB0054"} : Fields{});
        }
    }
    const Fields f = page("V_MB0054");
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(lead(f[3]), "310") << "S, word 31";
    EXPECT_EQ(f[5].substr(0, 1), "1") << "E";
    EXPECT_EQ(lead(f[8]), "230") << "bolt circle diameter, word 23";
    EXPECT_EQ(lead(f[9]), "50") << "L, word 5";
    EXPECT_EQ(lead(f[10]), "250") << "W, word 25";
    EXPECT_EQ(lead(f[11]), "270") << "hG, word 27";
    EXPECT_EQ(lead(f[12]), "1") << "t, word 21 (1.5)";
    expectMarkersOfAll();
}

// A whole stationary report in either form ends with the closing group, and its pages fit
// their page texts.
TEST_F(FloatingClosingPages, WholeStationaryReportEndsWithTheClosingGroup) {
    e().uhx.floating.s.stationaryLetter = 'a';
    e().uhx.joint.setMethod(3);
    e().master.M(cells::bundle::BaffleType) = 5.f;
    word(uhxflt::rec::FourCases, 1.f);
    store(slot::FrontTshValues);
    for (const auto report : {RTSFL2, RTSFL1}) {
        pages_.pages.clear();
        report(e(), "DO ", 11, 1);
        const Fields k = keys();
        ASSERT_GE(k.size(), 3u);
        EXPECT_EQ(Fields(k.end() - 3, k.end()), (Fields{"V_MB0091", "V_MB0121", "V_MB0054"}));
        std::vector<std::string> lines;
        for (auto p = pages_.pages.end() - 3; p != pages_.pages.end(); ++p)
            lines.push_back(p->valueLine);
        test::expectMarkersMatchFields(e(), Fields(k.end() - 3, k.end()), lines);
    }
}

}  // namespace floating_closing_pages_test
}  // namespace
}  // namespace kalvo
