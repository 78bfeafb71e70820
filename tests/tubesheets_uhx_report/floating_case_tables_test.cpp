// The load-case tables of the floating tubesheet report: the tubesheet check of every case
// with its largest required bending thickness marked, the tube stress table of a stationary
// tubesheet with four cases, the tube, shell and channel stresses with the largest tube
// stress marked, and the elastic-plastic page.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/records/uhxflt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/floating_report_fixture.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_case_tables_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
using test::fields;
using Fields = std::vector<std::string>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class FloatingCaseTables : public test::FloatingReportRun {
  protected:
    void SetUp() override {
        FloatingReportRun::SetUp();
        e().uhx.floating.s.stationaryLetter = 'a';
        e().uhx.floating.s.floatingLetter = 'A';
    }
    // The pages written, less the calculation pages of either form between the first data
    // page (V_RL0056 or V_MA0046) and these tables and the closing pages after them.
    Fields tableKeys() const {
        static const std::set<std::string> kDiv1Steps{
            "V_MA0073", "V_MA0156", "V_MA0047", "V_MA0163", "V_MA0155", "V_MA0157",
            "V_MA0164", "V_MA0049", "V_MA0050", "V_MA0165", "V_MA0051", "V_MA0052",
            "V_MA0053", "V_MA0057", "V_MA0062", "V_MA0134", "V_MA0144", "V_MA0058",
            "V_MA0143", "V_MA0059", "V_MA0060", "V_MA0061", "V_MA0158",
            "V_MA0001", "V_MA0002", "V_MB0001", "V_MB0016", "V_MB0091", "V_MB0121",
            "V_MB0156", "V_MB0157", "V_MB0054"};
        Fields out;
        for (const auto& k : keys())
            if ((k.rfind("V_RL", 0) != 0 || k == "V_RL0056") && kDiv1Steps.count(k) == 0)
                out.push_back(k);
        return out;
    }
    // Stores the record of tubesheet 11 or 12.
    void storeOf(long tubesheet) {
        store(tubesheet == 11 ? slot::FrontTshValues : slot::RearTshValues);
    }
    // Cases 1, 2, ... of array m at variant k.
    void cases(long m, long side, const std::vector<float>& v, long k = 1) {
        for (std::size_t c = 0; c < v.size(); ++c) slice(m, side, static_cast<long>(c) + 1, k) = v[c];
    }
    float& flangeLoad(long c, long side) {
        return e().uhx.caseArrays(uhxcase::flangeLoadWord(c, side));
    }
    // The fields of the page written under `key` (the last one of that key).
    Fields page(const std::string& key) const {
        for (auto p = pages_.pages.rbegin(); p != pages_.pages.rend(); ++p)
            if (p->key.substr(0, 8) == key) return fields(p->valueLine);
        ADD_FAILURE() << key << " was not written";
        return {};
    }
    // Fields [from, from + n) of a page.
    static Fields range(const Fields& f, std::size_t from, std::size_t n) {
        if (from + n > f.size()) return {};
        return Fields(f.begin() + static_cast<long>(from), f.begin() + static_cast<long>(from + n));
    }
};

// Stationary tubesheet, eight cases. Required bending thickness (slice 46) of cases 1-8 =
// 1.10, 1.30, 1.30, 0.90, 1.25, 0, 0, 0: 1.30 > 1.10 marks case 2; case 3's 1.30 is not
// strictly above it; 1.25 < 1.30. W of every case 12000 -> 12000 x 0.001 = 12 in both
// forms, except that the Division 1 form with input 1105 = 2 prints "0" from case 3 on.
// Page 1 fields: 2 units + header = 3, marks and 15 rows of 8 cases = 128 - 8 = 120, the
// overstress field 1 -> 124. Marks at fields 4-11, W* at fields 20-27.
TEST_F(FloatingCaseTables, EightCaseTableMarksTheLargestBendingThicknessAndScalesW) {
    struct Case { bool div2; float option1105; Fields w; const char* first; };
    const Fields twelve(8, "12");
    const Case kCases[] = {
        {true, 2.f, twelve, "V_RL0056"},
        {false, 0.f, twelve, "V_MA0046"},
        {false, 2.f, {"12", "12", "0", "0", "0", "0", "0", "0"}, "V_MA0046"},
    };
    cases(ld::RequiredBending, 1, {1.10f, 1.30f, 1.30f, 0.90f, 1.25f, 0.f, 0.f, 0.f});
    for (long c = 1; c <= 8; ++c) flangeLoad(c, 1) = 12000.f;
    word(rec::ShellPlasticFactor, 1.f);
    word(rec::ChannelPlasticFactor, 1.f);
    storeOf(11);
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.div2 ? "Division 2" : "Division 1") + ", input 1105 " +
                     std::to_string(c.option1105));
        pages_.pages.clear();
        e().input.cells(in::RaisedAllowableOption) = c.option1105;
        (c.div2 ? RTSFL2 : RTSFL1)(e(), "DO ", 11, 1);
        ASSERT_EQ(tableKeys(), (Fields{c.first, "V_MB0116", "V_MA0065"}));
        const Fields f = page("V_MB0116");
        ASSERT_EQ(f.size(), 124u);
        EXPECT_EQ(f[2], "W* x 10-3");
        EXPECT_EQ(range(f, 3, 8), (Fields{"", "***", "", "", "", "", "", ""}));
        EXPECT_EQ(range(f, 19, 8), c.w);
        EXPECT_EQ(range(f, 83, 3), (Fields{"1.1", "1.3", "1.3"})) << "the bending thicknesses";
        EXPECT_EQ(f[123], "") << "no overstress: sigma 0 is not above its allowable 0";
        expectMarkers();
    }
}

// Floating tubesheet, four cases (word 349 = 1), configuration B: page 1 only, 52 fields
// (2 units + header 3, the marks and 11 rows of 4 = 48, the overstress field 1), no shear
// rows, W* unscaled and the header empty; all bending thicknesses 0 mark case 1. The overstress text when |word 110| > word 108:
// |-30000| = 30000 > 25000 writes it, 25000 = 25000 does not, nor a sigma that is no number.
TEST_F(FloatingCaseTables, FourCaseFloatingTableHasNoShearRows) {
    struct Case { float sigma, allowable; bool over; };
    const Case kCases[] = {{-30000.f, 25000.f, true}, {25000.f, 25000.f, false}, {kNaN, 25000.f, false}};
    e().uhx.floating.s.floatingLetter = 'B';
    word(rec::FourCases, 1.f);
    flangeLoad(1, 2) = 12000.f;
    flangeLoad(1, 1) = 99.f;  // the stationary side's load is not this page's
    cases(ld::CaseThickness, 2, {1.5f, 1.5f, 1.5f, 1.5f});
    const std::string over(VocabLine("V_VVOS", e().report.vocab.setS.c, 51));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sigma);
        pages_.pages.clear();
        word(rec::BendingStress, c.sigma);
        word(rec::BendingAllowable, c.allowable);
        storeOf(12);
        RTSFL1(e(), "DO ", 12, 1);
        ASSERT_EQ(tableKeys(), (Fields{"V_MA0046", "V_MA0064"}));
        const Fields f = page("V_MA0064");
        ASSERT_EQ(f.size(), 52u);
        EXPECT_EQ(f[2], "") << "no scale note with four cases";
        EXPECT_EQ(range(f, 3, 4), (Fields{"***", "", "", ""}));
        EXPECT_EQ(f[11], "12000") << "W* of case 1, side 2, unscaled";
        EXPECT_EQ(range(f, 47, 4), Fields(4, "1.5")) << "h, right after the bending rows";
        EXPECT_EQ(f[51], c.over ? over.substr(0, over.find_last_not_of(' ') + 1) : "");
        expectMarkers();
    }
    EXPECT_NE(over.find("bending stress"), std::string::npos);
}

// Stationary configuration d with four cases: pages 1 and 2, not 3 nor 4. Page 2 rows
// (8 rows of 4): Stb (slice 24) = 900, 0, -5, 700 prints 900, "-", "-", 700. The variant
// of the table (GovK): a buckling tube (sigma t,o < 0, Stb > 0, |sigma t,o| > Stb) at
// k = 2 wins over a tube stress above its allowable at k = 3; the latter alone gives 3;
// equal values qualify nowhere and k stays 1. The page prints the chosen k's values.
TEST_F(FloatingCaseTables, TubeStressTableTakesTheVariantOfTheFailingTube) {
    struct Case { const char* why; long kBuckle; long kTension; float margin; long govK; };
    const Case kCases[] = {
        {"buckling over tension", 2, 3, 1.f, 2},
        {"tension alone", 0, 3, 1.f, 3},
        {"equal is not above", 2, 3, 0.f, 1},
    };
    e().uhx.floating.s.stationaryLetter = 'd';
    word(rec::FourCases, 1.f);
    storeOf(11);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        pages_.pages.clear();
        for (long k = 1; k <= 4; ++k)
            for (const long m : {ld::TubeStressO, ld::BucklingAllowable, ld::TubeCaseAllowable})
                cases(m, 1, std::vector<float>(4, 0.f), k);
        cases(ld::BucklingAllowable, 1, {900.f, 0.f, -5.f, 700.f});
        for (long k = 1; k <= 4; ++k) slice(ld::TubePressure, 1, 1, k) = 100.f * static_cast<float>(k);
        if (c.kBuckle > 0) {
            slice(ld::TubeStressO, 1, 2, c.kBuckle) = -(800.f + c.margin);
            slice(ld::BucklingAllowable, 1, 2, c.kBuckle) = 800.f;
            slice(ld::TubeCaseAllowable, 1, 2, c.kBuckle) = 5000.f;
        }
        slice(ld::TubeStressO, 1, 4, c.kTension) = 2000.f + c.margin;
        slice(ld::TubeCaseAllowable, 1, 4, c.kTension) = 2000.f;
        RTSFL2(e(), "DO ", 11, 1);
        ASSERT_EQ(tableKeys(), (Fields{"V_RL0056", "V_MB0002", "V_MB0003"}));
        EXPECT_EQ(e().uhxReport.floatDiv2.govK, c.govK);
        const Fields f = page("V_MB0003");
        ASSERT_EQ(f.size(), 32u);
        EXPECT_EQ(f[0], std::to_string(100 * c.govK)) << "Pt of case 1 at the chosen k";
        if (c.govK == 1) {
            EXPECT_EQ(range(f, 28, 4), (Fields{"900", "-", "-", "700"}));
        }
        expectMarkers();
    }
}

// Page 3 of a stationary tubesheet with four cases (configuration a, word 349 = 1): the
// page text has eight case columns, so each per-case row is closed with four blank cells
// and the next row starts in its own place: 90 fields as with eight cases. sigma t,o of
// cases 1-4 = 10, 20, 30, 40 at fields 10-13, blanks at 14-17, sigma t,1 from field 18;
// Stb 42-45 and blanks 46-49; facs (cases 1-4 only) 66-69; sigma c from field 70.
TEST_F(FloatingCaseTables, FourCaseMemberTableKeepsItsRowsInTheirColumns) {
    word(rec::FourCases, 1.f);
    cases(ld::TubeStressO, 1, {10.f, 20.f, 30.f, 40.f});
    cases(ld::TubeStress1, 1, {11.f, 21.f, 31.f, 41.f});
    cases(ld::BucklingAllowable, 1, {900.f, 800.f, 700.f, 600.f});
    cases(ld::ShellPlasticFactor, 1, {1.f, 1.f, 1.f, 1.f});
    cases(ld::ChannelStress, 1, {5.f, 6.f, 7.f, 8.f});
    word(rec::ShellPlasticFactor, 1.f);
    word(rec::ChannelPlasticFactor, 1.f);
    storeOf(11);
    RTSFL1(e(), "DO ", 11, 1);
    const Fields f = page("V_MA0065");
    ASSERT_EQ(f.size(), 90u);
    EXPECT_EQ(range(f, 2, 8), (Fields{"", "", "", "***", "", "", "", ""}))
        << "marks of cases 1-4 (the largest |sigma t,1| is case 4's 41), then blanks";
    EXPECT_EQ(range(f, 10, 8), (Fields{"10", "20", "30", "40", "", "", "", ""}));
    EXPECT_EQ(range(f, 18, 4), (Fields{"11", "21", "31", "41"}));
    EXPECT_EQ(range(f, 42, 8), (Fields{"900", "800", "700", "600", "", "", "", ""}));
    EXPECT_EQ(range(f, 66, 4), Fields(4, "1"));
    EXPECT_EQ(range(f, 70, 8), (Fields{"5", "6", "7", "8", "", "", "", ""}));
    expectMarkers();
}

// Page 3 marks the case of the largest |sigma t,1| or |sigma t,2| (slices 65, 66):
// cases 1-4 = 5000, -9000, 3000, 8000 and 4000, 2000, -9500, 100: case 2 raises the
// maximum to 9000, case 3 to 9500 (9500 > 9000), case 4's 8000 does not: case 3. A case
// whose sigma t,1 is no number takes its sigma t,2 (case 1: NaN and 4000 gives 4000, still
// beaten by case 3). Floating configuration A, eight cases: V_MA0067 with 34 fields
// (2 + 3 rows of 8 + 2 rows of 4); facc (slice 36) of cases 1-4 = 1.0, 0.97, 1.0, 0.97:
// the allowable (slice 34, 27000) of case 2 is "-", case 4 prints it though its facc is
// 0.97, and cases 5-8 with facc 0 print it too.
TEST_F(FloatingCaseTables, ConfigurationAChannelTableMarksTheLargestTubeStress) {
    struct Case { float first; Fields marks; };
    const Case kCases[] = {
        {5000.f, {"", "", "***", "", "", "", "", ""}},
        {kNaN, {"", "", "***", "", "", "", "", ""}},
    };
    cases(ld::TubeStress2, 2, {4000.f, 2000.f, -9500.f, 100.f});
    cases(ld::ChannelCaseAllowable, 2, std::vector<float>(8, 27000.f));
    cases(ld::ChannelPlasticFactor, 2, {1.f, 0.97f, 1.f, 0.97f});
    storeOf(12);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        pages_.pages.clear();
        cases(ld::TubeStress1, 2, {c.first, -9000.f, 3000.f, 8000.f});
        RTSFL2(e(), "DO ", 12, 1);
        ASSERT_EQ(tableKeys(), (Fields{"V_RL0056", "V_MB0117", "V_MA0067", "V_MB0092"}));
        const Fields f = page("V_MA0067");
        ASSERT_EQ(f.size(), 34u);
        EXPECT_EQ(f[1], "Fig. 4.18.12(A)");
        EXPECT_EQ(range(f, 2, 8), c.marks);
        EXPECT_EQ(range(f, 18, 8),
                  (Fields{"27000", "-", "27000", "27000", "27000", "27000", "27000", "27000"}));
        EXPECT_EQ(range(f, 26, 4), Fields(4, "27000"));
        EXPECT_EQ(range(f, 30, 4), (Fields{"1", "0.97", "1", "0.97"}));
        expectMarkers();
    }
}

// The common page 3 (V_MA0065, 90 fields: 2 + 8 + 7 x 8 + 4 + 2 x 8 + 4): the channel rows
// at the variant whose channel stress passed its allowable (GovCombo): sigma c = 500 above
// 400 at k = 2 in case 1 makes it 2, and the rows print 500 and 400 there; Stb of 0 is "-".
// Fields: sigma t,o 10-17, Stb 42-49, facs 66-69, sigma c 70-77, allowable 78-85.
TEST_F(FloatingCaseTables, MemberTableReadsTheChannelAtTheFailingVariant) {
    slice(ld::ChannelStress, 1, 1, 2) = 500.f;
    slice(ld::ChannelCaseAllowable, 1, 1, 2) = 400.f;
    slice(ld::ChannelStress, 1, 1) = 100.f;  // k = 1, not printed
    cases(ld::BucklingAllowable, 1, {0.f, 3000.f});
    cases(ld::ShellPlasticFactor, 1, {1.f, 0.9f, 1.f, 1.f, 0.5f});
    word(rec::ShellPlasticFactor, 1.f);
    word(rec::ChannelPlasticFactor, 1.f);
    word(rec::GoverningVariant, 3.f);  // the head's k; the marked tables leave k = 1
    storeOf(11);
    RTSFL1(e(), "DO ", 11, 1);
    ASSERT_EQ(tableKeys(), (Fields{"V_MA0046", "V_MB0116", "V_MA0065"}));
    EXPECT_EQ(e().uhxReport.floatDiv1.govCombo, 2);
    const Fields f = page("V_MA0065");
    ASSERT_EQ(f.size(), 90u);
    EXPECT_EQ(f[1], "Fig. UHX-14.2(a)");
    EXPECT_EQ(range(f, 42, 2), (Fields{"-", "3000"}));
    EXPECT_EQ(range(f, 66, 4), (Fields{"1", "0.9", "1", "1"})) << "facs of cases 1-4 only";
    EXPECT_EQ(f[70], "500");
    EXPECT_EQ(f[78], "400");
    EXPECT_EQ(e().uhxReport.floatDiv1.govK, 1);
    expectMarkers();
}

// Page 4: skipped when words 335 and 336 are both exactly 1.0. With 335 = 1.25 and 336 =
// 0.97: fields 10-13 = 1.25, min(1.25, 1) = 1 (printed "1.0" by its token), 0.97, 0.97. Word 339 (SPS,s) = 0 prints "-"
// in place of value and unit; word 337 = -1 likewise; word 332 = 0 takes Ss (word 331,
// 20000); 332 = 18000 prints itself. Field 1: RefNumB 14.8 (exchanger kind not 1).
TEST_F(FloatingCaseTables, ElasticPlasticPageCapsTheFactors) {
    struct Case { float facs, facc, band; bool written; const char* allowable; };
    const Case kCases[] = {
        {1.f, 1.f, 0.f, false, ""},
        {1.25f, 0.97f, 0.f, true, "20000"},
        {1.25f, 0.97f, 18000.f, true, "18000"},
    };
    word(rec::ShellAllowableOperating, 20000.f);
    word(rec::ShellSps, 0.f);
    word(rec::ShellReducedYield, -1.f);
    word(rec::ChannelSps, 40000.f);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.facs);
        pages_.pages.clear();
        word(rec::ShellPlasticFactor, c.facs);
        word(rec::ChannelPlasticFactor, c.facc);
        word(rec::BandAllowable, c.band);
        storeOf(11);
        RTSFL2(e(), "DO ", 11, 1);
        ASSERT_EQ(tableKeys().back() == "V_MB0092", c.written);
        if (!c.written) continue;
        const Fields f = page("V_MB0092");
        ASSERT_EQ(f.size(), 15u);
        EXPECT_EQ(f[0], "14.8");
        EXPECT_EQ(f[3].substr(0, 6), std::string(c.allowable) + " ");
        EXPECT_EQ(f[5], "-");
        EXPECT_EQ(f[6].substr(0, 6), "40000 ");
        EXPECT_EQ(f[7], "-");
        EXPECT_EQ(range(f, 9, 4), (Fields{"1.25", "1.0", "0.97", "0.97"}));
        expectMarkers();
    }
}

// Page 1 of the Division 2 form always starts a report page; the Division 1 form counts it
// as the second of a pair. From a count of 0: Division 2 writes a page break and leaves 0;
// Division 1 writes none and leaves 1. Floating configuration C writes page 1 only.
TEST_F(FloatingCaseTables, FirstTableStartsAPageOnlyInTheDivision2Form) {
    struct Case { uhxreport::FloatForm form; int breaks; long count; };
    const Case kCases[] = {{uhxreport::FloatForm::Div2, 1, 0}, {uhxreport::FloatForm::Div1, 0, 1}};
    e().uhx.floating.s.floatingLetter = 'C';
    for (const auto& c : kCases) {
        pages_.pages.clear();
        pages_.breaks = 0;
        FloatRptState st;
        st.side = 2;
        st.caseCount = 8;
        st.caseMarks.fill("   ");
        uhxreport::floatCaseTables(e(), st, {c.form, "DO ", 12, 1});
        EXPECT_EQ(keys(), Fields{"V_MB0117"});
        EXPECT_EQ(pages_.breaks, c.breaks);
        EXPECT_EQ(st.pages.count, c.count);
    }
}

}  // namespace floating_case_tables_test
}  // namespace
}  // namespace kalvo
