// The fixed-tubesheet report in the UHX-13 form, its set-up and first pages: the record it
// reads for each tubesheet and load set, the page order and page breaks, the temperatures of
// the governing case, the allowable text, the governing-case marks, the labels that blank
// for a code outside their list, and that each page has a marker for every field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo {
namespace {
namespace fixed_report_test {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;

// Pages and report-page breaks in order: a page as its key, a break as "|".
struct PageLog final : PageLayer {
    std::vector<std::string> seq, lines;
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6>) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    std::vector<std::string> line(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s == key) return test::fields(lines[n]);
            if (s != "|") ++n;
        }
        return {};
    }
};

std::string trimmed(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? "" : std::string(s.substr(0, last + 1));
}

class UhxFixedReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        e().platform.setPages(&pages_);
        e().master.M(cells::general::ExchangerKind) = 1.f;
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    float& in(long id) { return e().input.cells(id); }
    // The case the report names: given as the reported case (input 295), which the analysis
    // keeps; without it the report takes the record's own governing case.
    void governing(float c) {
        e().uhx.fixed.cases(uhxreport::fixkept::GoverningCase) = c;
        in(in::UhxReportedCase) = c;
    }
    // Stores a record under `key` with the words given, every other word 0.
    void store(long key, std::initializer_list<std::pair<long, float>> words) {
        e().store.out = {};
        for (const auto& [n, v] : words) e().store.out(n) = v;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, compstore::kMaxRecords, key, status);
    }
    void report(long tubesheet, long both = 1) {
        pages_.seq.clear();
        pages_.lines.clear();
        RTSFX1(e(), "DO ", tubesheet, both);
    }
    float number(const std::string& field) { return std::stof(field); }

    test::RunTree tree_;
    PageLog pages_;
};

// Two load sets, both tubesheets: the toggle goes 0 -> 1 -> 2 -> 1 -> 2, so the four calls
// read keys 15, 120, 16 and 121 (h, word 61, first field of the two-set dimension page,
// holds each record's key). One load set: the set the analysis stored last, 2 for
// tubesheet 12, reads key 121.
TEST_F(UhxFixedReport, EachCallReadsTheRecordOfItsTubesheetAndLoadSet) {
    for (const long key : {15L, 16L, 120L, 121L}) store(key, {{61, static_cast<float>(key)}});
    in(in::LoadSetOption) = 2.f;
    e().master.M(ts::LoadSetToggle) = 0.f;
    const std::pair<long, float> calls[] = {{11, 15.f}, {11, 120.f}, {12, 16.f}, {12, 121.f}};
    for (const auto& [tubesheet, key] : calls) {
        report(tubesheet);
        const auto f = pages_.line("V_MB0105");
        ASSERT_FALSE(f.empty()) << tubesheet;
        EXPECT_FLOAT_EQ(number(f[0]), key) << "tubesheet " << tubesheet;
        // The channel and shell-band page of two load sets has a marker for each of its
        // eight fields.
        EXPECT_EQ(pages_.line("V_MB0049").size(), 8u);
        test::expectMarkersMatchFields(e(), pages_.seq, pages_.lines);
    }
    EXPECT_EQ(e().master.M(ts::LoadSetToggle), 2.f);

    in(in::LoadSetOption) = 1.f;
    e().master.M(ts::UhxStoredCondition, slot::RearTshValues) = 2.f;
    report(12);
    const auto f = pages_.line("V_MB0104");
    ASSERT_FALSE(f.empty());
    EXPECT_FLOAT_EQ(number(f[0]), 121.f);
    // An option neither 1 nor 2 takes the stored set too, not the set of the call before.
    in(in::LoadSetOption) = 3.f;
    report(12);
    EXPECT_FLOAT_EQ(number(pages_.line("V_MB0105")[0]), 121.f);
}

// One load set, configuration b, no kettle, cladding, given diameter or joint page: the
// material page, the channel page, the dimensions and the geometry. With the general pages
// on (selector 0) the counter starts at 1: a break before the material page (2) and before
// the dimensions (0 -> 1 -> 2); with selector 1 it starts at -1: the first break comes
// before the dimensions (-1 -> 0, then 1, 2). Either way the count is 1 after V_MB0050, so
// the analysis pages break alike: before V_MA0008 (2), V_MA0020, V_MA0026, V_MA0030,
// V_MA0032, V_MA0144, V_MA0143 and V_MA0150; the channel pages V_MA0154 and V_MA0159 and the
// shell membrane page V_MA0033 share the block of the page before them.
TEST_F(UhxFixedReport, PageOrderAndBreaksByTheTubesheetCodeSelector) {
    store(15, {{rec::ConfigurationStored, 2.f}, {rec::Configuration, 2.f}});
    in(in::LoadSetOption) = 1.f;
    struct Case {
        float selector;
        std::vector<std::string> seq;
    };
    const std::vector<std::string> analysis = {
        "|", "V_MA0008", "V_MA0016", "V_MA0154", "|", "V_MA0020", "V_MA0021", "|", "V_MA0026",
        "V_MA0159", "V_MA0029", "|", "V_MA0030", "V_MA0031", "|", "V_MA0032", "V_MA0134", "|",
        "V_MA0144", "V_MA0142", "|", "V_MA0143", "V_MA0033", "|", "V_MA0150"};
    const Case cases[] = {
        {0.f, {"|", "V_MB0048", "V_MB0049", "|", "V_MB0104", "V_MB0050"}},
        {1.f, {"V_MB0048", "V_MB0049", "|", "V_MB0104", "V_MB0050"}},
    };
    for (const auto& c : cases) {
        e().master.M(cells::general::TubesheetCodeSel) = c.selector;
        report(11);
        auto seq = c.seq;
        seq.insert(seq.end(), analysis.begin(), analysis.end());
        // The pages up to the analysis pages; the load-case pages follow them.
        ASSERT_GE(pages_.seq.size(), seq.size());
        EXPECT_EQ(
            std::vector<std::string>(pages_.seq.begin(),
                                     pages_.seq.begin() + static_cast<std::ptrdiff_t>(seq.size())),
            seq)
            << "selector " << c.selector;
    }
    const auto& v = e().uhxReport.fixed.vars;
    EXPECT_EQ(v.gammaBText, "(Gc-C)/Do");
    EXPECT_EQ(v.trText, "(T'+T's)/2");
    EXPECT_EQ(pages_.line("V_MB0048")[1], "b");
    test::expectMarkersMatchFields(e(), pages_.seq, pages_.lines);
}

// The temperatures of V_MB0048 (items 5, 14, 23, 33 are fields 4, 13, 22, 32; the note item
// 12 is field 11) by the governing case that the analysis kept.
TEST_F(UhxFixedReport, TemperaturesAndNoteOfTheGoverningCase) {
    store(15, {{rec::TshDesignTemp, 400.f}, {rec::ShellDesignTemp, 410.f},
               {rec::ChannelDesignTemp, 420.f}, {rec::TubeDesignTemp, 430.f},
               {rec::OperatingTshTemp, 350.f}, {rec::ShellMetalTemp, 300.f},
               {rec::TubeMetalTemp, 320.f}, {rec::ChannelOperatingTemp, 310.f}});
    in(in::LoadSetOption) = 1.f;
    in(in::AllCasesDesignSet) = 1.f;
    const std::string note = trimmed(VocabLine("V_VVOD", e().report.vocab.setD.c, 33));
    ASSERT_FALSE(note.empty());
    struct Case {
        float governing;
        float tsh, shell, tube, channel;
        bool noted;
        const char* why;
    };
    const Case cases[] = {
        {5.f, 350.f, 300.f, 320.f, 310.f, true, "case 5: words 207, 154, 155, 298"},
        {4.f, 400.f, 410.f, 430.f, 420.f, true, "case 4: words 139, 140, 142, 141; 350 < 400"},
        {3.f, 400.f, 410.f, 430.f, 420.f, false, "case 3: no note"},
    };
    for (const auto& c : cases) {
        governing(c.governing);
        report(11);
        const auto f = pages_.line("V_MB0048");
        ASSERT_EQ(f.size(), 34u) << c.why;
        EXPECT_FLOAT_EQ(number(f[4]), c.tsh) << c.why;
        EXPECT_FLOAT_EQ(number(f[13]), c.shell) << c.why;
        EXPECT_FLOAT_EQ(number(f[22]), c.tube) << c.why;
        EXPECT_FLOAT_EQ(number(f[32]), c.channel) << c.why;
        EXPECT_EQ(f[11], c.noted ? note : "") << c.why;
        EXPECT_FLOAT_EQ(number(f[2]), c.governing) << "title: the governing case";
    }
    // Operating tubesheet temperature equal to T: no note, even in case 5.
    store(15, {{rec::TshDesignTemp, 400.f}, {rec::OperatingTshTemp, 400.f}});
    governing(5.f);
    report(11);
    EXPECT_EQ(pages_.line("V_MB0048")[11], "");
}

// Without a reported case given (input 295), the heading names the governing case of the
// tubesheet's own record; the kept case belongs to the tubesheet the analysis ran last.
TEST_F(UhxFixedReport, GoverningCaseOfTheTubesheetsOwnRecord) {
    in(in::LoadSetOption) = 1.f;
    store(15, {{rec::GoverningCase, 5.f}});
    e().uhx.fixed.cases(uhxreport::fixkept::GoverningCase) = 1.f;
    report(11);
    EXPECT_FLOAT_EQ(number(pages_.line("V_MB0048")[2]), 5.f);
    governing(7.f);
    report(11);
    EXPECT_FLOAT_EQ(number(pages_.line("V_MB0048")[2]), 7.f) << "input 295 names the case";
}

// The allowable of the governing case: 1.5 S (word 202) for cases 1 to 3, else word 203
// with 3 S, or 2 Sy when word 205 is 2.
TEST_F(UhxFixedReport, AllowableTextAndWordOfTheGoverningCase) {
    in(in::LoadSetOption) = 1.f;
    struct Case {
        float governing, word205;
        const char* text;
        float allowable;
    };
    const Case cases[] = {{3.f, 0.f, "1.5*S", 150.f}, {4.f, 0.f, "3*S", 300.f},
                          {4.f, 2.f, "2*Sy", 300.f}};
    for (const auto& c : cases) {
        store(15, {{202, 150.f}, {203, 300.f}, {rec::BendingFactor, c.word205}});
        governing(c.governing);
        report(11);
        EXPECT_EQ(e().uhxReport.fixed.vars.allowText, c.text);
        EXPECT_EQ(e().store.in(uhxreport::fixrec::GoverningBendingAllowable), c.allowable);
    }
}

// The shell stress of cases 1 to 13 (pass 1, front, set 1): 0, 5, 9, 9, 0, ... gives "***"
// at case 3 alone (the first of the equal largest); all 0 or below: no mark. A second call
// with configuration code 7 prints a blank letter, not the first call's "b".
TEST_F(UhxFixedReport, GoverningMarksAndLabelsOutsideTheirList) {
    in(in::LoadSetOption) = 1.f;
    store(15, {{rec::ConfigurationStored, 2.f}});
    auto& load = e().uhx.fixed.load;
    const float shell[] = {0.f, 5.f, 9.f, 9.f, 0.f};
    for (long c = 1; c <= 5; ++c)
        load(uhxfix::load::element(uhxfix::load::ShellStress, 1, c, 1, 1)) = shell[c - 1];
    report(11);
    const auto& v = e().uhxReport.fixed.vars;
    for (std::size_t c = 0; c < 13; ++c)
        EXPECT_EQ(v.shellFlag[c], c == 2 ? "***" : "   ") << "case " << c + 1;
    for (const auto& f : v.channelFlag) EXPECT_EQ(f, "   ") << "all 0: no mark";
    EXPECT_EQ(v.configLetter, "b");

    store(15, {{rec::ConfigurationStored, 7.f}});
    report(11);
    EXPECT_EQ(v.configLetter, "");
    EXPECT_EQ(v.gammaBText, "");
    EXPECT_EQ(pages_.line("V_MB0048")[1], "");
}

// A tubesheet other than 11 or 12 writes nothing.
TEST_F(UhxFixedReport, UnknownTubesheetWritesNothing) {
    report(13);
    EXPECT_TRUE(pages_.seq.empty());
}

}  // namespace fixed_report_test
}  // namespace
}  // namespace kalvo
