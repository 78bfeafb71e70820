// The floating tubesheet report, head and first page: the governing bending thicknesses in
// the results file, the texts the head chooses, the heading pictures of the rich-text report,
// the first data page of both forms, and the calls that write nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/fakes/page_recorder.h"
#include "support/floating_report_fixture.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_report_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
using test::fields;

std::string trimmed(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

class FloatingReport : public test::FloatingReportRun {
  protected:
    void SetUp() override {
        FloatingReportRun::SetUp();
        e().uhx.floating.s.stationaryLetter = 'd';
        e().uhx.floating.s.floatingLetter = 'B';
    }
    std::vector<std::string> fieldsOf(std::size_t page) const {
        return fields(pages_.pages.at(page).valueLine);
    }
    // The pages of the head and the first data page match their page texts (the calculation
    // pages after them have tests of their own; some go out with the letter alone).
    void expectMarkers() {
        std::vector<std::string> lines, heading;
        for (const auto& p : pages_.pages) {
            lines.push_back(p.valueLine);
            heading.push_back(p.key.substr(0, 8));
            if (heading.back() == "V_RL0056" || heading.back() == "V_MA0046") break;
        }
        test::expectMarkersMatchFields(e(), heading, lines);
    }
    int logged(std::string_view part) const {
        int n = 0;
        for (const auto& l : tree_.host.logs) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Exports: slice 46 at k 1, side 1, cases 1-8 = 1.20, 1.35, 0, 1.10, 1.40, 0, 0, 0; side 2
// cases 1-4 = 0.90, 0.95, 0, 0; slice 70 side 1 cases 1-4 = 1.05, 0, 0, 0. By hand:
//   123Fr  = max(1.20, 1.35, 0, 1.10) = 1.35;  1232SFr = max(1.05, 0, 0, 0) = 1.05
//   4567Fr = max(1.40, 0, 0, 0) = 1.40;        123Re   = max(0.90, 0.95, 0, 0) = 0.95
//   1232SRe, 4567Re and the keys without side: 0, no line. Both calls write the same four.
TEST_F(FloatingReport, BothCallsExportTheGoverningBendingThicknesses) {
    const float side1[8] = {1.20f, 1.35f, 0.f, 1.10f, 1.40f, 0.f, 0.f, 0.f};
    for (long c = 1; c <= 8; ++c) slice(ld::RequiredBending, 1, c) = side1[c - 1];
    slice(ld::RequiredBending, 2, 1) = 0.90f;
    slice(ld::RequiredBending, 2, 2) = 0.95f;
    slice(ld::RequiredBending2S, 1, 1) = 1.05f;
    word(rec::GoverningCase, 2.f);
    store(slot::FrontTshValues);
    store(slot::RearTshValues);
    const std::string path = tree_.job + "results.txt";
    OpenResultsFile(e(), path.c_str());
    RTSFL2(e(), "DO ", 11, 1);
    const std::string once =
        "TubShthkminbend123Fr,1.350000,0\nTubShthkminbend1232SFr,1.050000,0\n"
        "TubShthkminbend4567Fr,1.400000,0\nTubShthkminbend123Re,0.950000,0\n";
    ASSERT_EQ(keys().front(), "V_RL0056") << "no picture without rich text";
    const auto f = fieldsOf(0);
    ASSERT_EQ(f.size(), 39u);
    EXPECT_EQ(f[3], "2") << "field 4: the governing case";
    // The first page counts 1; the calculation pages of the Division 2 form then break four
    // times up to Pe and four times after it (configuration d: the moment terms, the shear
    // page, the tube pages and the shell and channel step, which has no page for d), and the
    // load-case table (eight cases: that table only) opens a report page of its own. The joint
    // pages of the stationary tubesheet close the report: the joint table counts 1, the joint
    // data page opens a report page at 2 and the second joint data page leaves 1.
    EXPECT_EQ(keys().front(), "V_RL0056");
    const std::vector<std::string> written = keys();
    ASSERT_GE(written.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(written.end() - 4, written.end()),
              (std::vector<std::string>{"V_MB0116", "V_MB0016", "V_MB0156", "V_MB0157"}));
    EXPECT_EQ(e().uhxReport.floatDiv2.pages.count, 1);
    EXPECT_EQ(pages_.breaks, 10);
    RTSFL2(e(), "DO ", 12, 1);
    CloseResultsFile(e());
    EXPECT_EQ(test::readFile(path), once + once);
    expectMarkers();
}

// The limit text follows the factor the analysis took: 1.5 S in cases 1 to 3 and wherever
// the factor is 1.5 (case 4), 2 Sy when it is 2, else 3 S.
TEST_F(FloatingReport, LimitTextNamesTheFactorOfTheGoverningCase) {
    struct Case { float govCase, factor; std::int64_t rtf; const char* text; };
    const Case kCases[] = {
        {3.f, 1.5f, 0, "1.5*S"},        {4.f, 1.5f, 0, "1.5*S"},
        {6.f, 2.f, 0, "2*Sy"},          {6.f, 3.f, 0, "3*S"},
        {3.f, 1.5f, 1, "EQUATION00200"}, {6.f, 2.f, 1, "EQUATION00201"},
        {6.f, 3.f, 1, "EQUATION00202"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        e().report.rtfFlag = c.rtf;
        word(rec::GoverningCase, c.govCase);
        word(rec::BendingFactor, c.factor);
        store(slot::FrontTshValues);
        RTSFL2(e(), "DO ", 11, 1);
        EXPECT_EQ(e().uhxReport.floatDiv2.limitText, c.text);
    }
}

// Pressure text by the floating-head type truncated, the groove-depth text by the cladding.
TEST_F(FloatingReport, PressureAndGrooveTexts) {
    struct Case { float rearType, cladding; const char* press; const char* groove; };
    const Case kCases[] = {
        {4.9f, 0.f, "Ps*(1-Rhos**2)-Pt", "MAX[(hg-ct),(0)]"},
        {8.f, 0.1f, "(Ps-Pt)*(1-Rhos**2)", "MAX[(hg-clad),(0)]"},
        {5.f, 0.f, "Ps-Pt", "MAX[(hg-ct),(0)]"},
    };
    store(slot::FrontTshValues);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.press);
        e().input.cells(in::RearHeadType) = c.rearType;
        e().master.M(cells::tubesheet::FrontTshCladThickness) = c.cladding;
        RTSFL1(e(), "DO ", 11, 1);
        EXPECT_EQ(e().uhxReport.floatDiv1.pressText, c.press);
        EXPECT_EQ(e().uhxReport.floatDiv1.hgText, c.groove);
    }
}

// Rich text: the heading page, then the configuration's figure with the same three fields.
TEST_F(FloatingReport, RichTextWritesTheHeadingPictures) {
    struct Case { bool div2; long tubesheet; char letter; std::vector<std::string> keys;
                  const char* label; };
    const Case kCases[] = {
        {true, 11, 'e', {"V_IM0005", "V_IM0015", "V_RL0056"}, "Fig. 4.18.11(e)"},
        {false, 12, 'C', {"V_IM0002", "V_IM0008", "V_MA0046"}, "Fig. UHX-14.3(C)"},
    };
    e().report.rtfFlag = 1;
    word(rec::GoverningCase, 3.f);
    store(slot::FrontTshValues);
    store(slot::RearTshValues);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        pages_.pages.clear();
        e().uhx.floating.s.stationaryLetter = c.letter;
        e().uhx.floating.s.floatingLetter = c.letter;
        (c.div2 ? RTSFL2 : RTSFL1)(e(), "DO ", c.tubesheet, 1);
        const auto written = keys();
        ASSERT_GE(written.size(), c.keys.size());
        EXPECT_EQ(std::vector<std::string>(written.begin(),
                                           written.begin() + static_cast<long>(c.keys.size())),
                  c.keys) << "the pictures, then the first page";
        const std::string name = trimmed(CompName(e(), static_cast<int>(c.tubesheet)));
        for (std::size_t p = 0; p < 2; ++p)
            EXPECT_EQ(fieldsOf(p), (std::vector<std::string>{name, c.label, "3"}));
        expectMarkers();
    }
}

// First page: the division text only in the Division 2 form (id 1998 rounded, halves away
// from zero: 2.5 -> 3, record 123; 2.4 -> 2, record 122; 7 names no record: "-"); T's of
// exactly 0 prints "-" in place of value and unit, -10 prints; a blank shell band name "-".
TEST_F(FloatingReport, FirstPageFields) {
    lib_.materials[1101].name = "SA-516 70";
    word(rec::TshMaterial, 1101.f);
    word(rec::BandMaterial, 1102.f);  // no name in the library
    word(rec::ShellTempAtTsh, 0.f);
    store(slot::FrontTshValues);
    RTSFL1(e(), "DO ", 11, 1);
    auto f = fieldsOf(0);
    ASSERT_EQ(f.size(), 38u);
    EXPECT_EQ(f[3], "SA-516 70");
    EXPECT_EQ(f[7], "-") << "field 9 of the Division 2 page: shell band";
    EXPECT_EQ(f[12], "-") << "T's";
    struct Case { float id1998; std::string text; };
    const auto record = [&](int n) {
        return trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, n).substr(0, 24));
    };
    const Case kCases[] = {{2.5f, record(123)}, {2.4f, record(122)}, {7.f, "-"}};
    word(rec::ShellTempAtTsh, -10.f);
    store(slot::FrontTshValues);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id1998);
        pages_.pages.clear();
        e().input.cells(in::AsmeDivClass) = c.id1998;
        RTSFL2(e(), "DO ", 11, 1);
        f = fieldsOf(0);
        ASSERT_EQ(f.size(), 39u);
        EXPECT_EQ(f[1], c.text);
        EXPECT_NE(f[13], "-") << "T's of -10 prints its value";
        expectMarkers();
    }
    EXPECT_NE(record(123), record(122));
}

// A record never stored, or a tubesheet other than 11 or 12: one status-log line, no page,
// no results line.
TEST_F(FloatingReport, NothingToReportWritesNothing) {
    slice(ld::RequiredBending, 1, 1) = 1.2f;
    const std::string path = tree_.job + "results.txt";
    OpenResultsFile(e(), path.c_str());
    RTSFL2(e(), "DO ", 11, 1);
    RTSFL1(e(), "DO ", 13, 1);
    CloseResultsFile(e());
    EXPECT_TRUE(pages_.pages.empty());
    EXPECT_EQ(test::readFile(path), "");
    EXPECT_EQ(logged("RTSFL2 - no results of the floating tubesheet analysis"), 1);
    EXPECT_EQ(logged("RTSFL1 - tubesheet 13"), 1);
}

}  // namespace floating_report_test
}  // namespace
}  // namespace kalvo
