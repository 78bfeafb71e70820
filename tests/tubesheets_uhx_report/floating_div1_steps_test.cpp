// The floating tubesheet report in the Division 1 wording, its calculation steps: the pages
// and page breaks with and without a type-25 channel and the operating-temperature page, the
// dashes of the type-25 channel's values that the analysis did not form, the texts the head
// chose, and the warning on the effective ligament efficiency.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "support/floating_report_fixture.h"
#include "support/result_messages.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_div1_steps_test {

namespace rec = uhxflt::rec;
using test::fields;
using Fields = std::vector<std::string>;

const Fields kStepKeys{"V_MA0073", "V_MA0156", "V_MA0047", "V_MA0163", "V_MA0155", "V_MA0157",
                       "V_MA0164", "V_MA0049", "V_MA0050", "V_MA0165", "V_MA0051", "V_MA0052"};

bool isStep(const std::string& key) {
    return std::find(kStepKeys.begin(), kStepKeys.end(), key) != kStepKeys.end();
}

class FloatingDiv1Steps : public test::FloatingReportRun {
  protected:
    void SetUp() override {
        FloatingReportRun::SetUp();
        e().uhx.floating.s.stationaryLetter = 'a';
        e().uhx.floating.s.floatingLetter = 'B';
        word(rec::GoverningCase, 2.f);
        word(rec::CaseConfigIndex, 1.f);
        word(rec::OuterTubeLimit, 28.125f);
        word(rec::ShellRadiusRatio, 0.875f);
        word(rec::GammaB, 0.0625f);
        word(rec::EffLigament, 0.3f);
    }
    // The Division 1 report of tubesheet 11 or 12 from the words set.
    void report(long tubesheet) {
        store(tubesheet == slot::FrontTubesheet ? slot::FrontTshValues : slot::RearTshValues);
        pages_.pages.clear();
        pages_.breaks = 0;
        RTSFL1(e(), "DO ", tubesheet, 1);
    }
    // The calculation-step pages written, in order, with the page breaks asked for since the
    // first of them.
    struct Step { std::string key; int breaks; };
    std::vector<Step> steps() const {
        std::vector<Step> out;
        int first = -1;
        for (const auto& p : pages_.pages) {
            const std::string key = p.key.substr(0, 8);
            if (!isStep(key)) continue;
            if (first < 0) first = p.breaksBefore;
            out.push_back({key, p.breaksBefore - first});
        }
        return out;
    }
    Fields stepKeys() const {
        Fields k;
        for (const auto& s : steps()) k.push_back(s.key);
        return k;
    }
    void type25Channel() {
        word(rec::ConfigurationIndex, 1.f);
        e().master.M(cells::cylinder::FrontHeadMaterial) = 0.f;
        e().master.M(cells::cylinder::FrontHeadType) = 25.f;
    }
};

// Stationary tubesheet, configuration a, no type-25 channel, option 1610 not 2. The pair
// counter is 1 after the first data page: V_MA0073 takes no step; V_MA0047 makes it 2 (a
// break, 0), V_MA0163 1, V_MA0164 none, V_MA0049 2 (a break, 0), V_MA0050 1, V_MA0052 2 (a
// break, 0): breaks before V_MA0047, V_MA0049 and V_MA0052.
//   V_MA0047: Do = 28.125 with its unit first, the groove-depth text without cladding.
//   V_MA0050: 8 fields; ratio text "0" (word 144 = 1), gamma b = 0.0625, "Ps-Pt".
TEST_F(FloatingDiv1Steps, StationaryPagesAndBreaks) {
    report(slot::FrontTubesheet);
    const std::vector<std::pair<std::string, int>> expected{
        {"V_MA0073", 0}, {"V_MA0047", 1}, {"V_MA0163", 1}, {"V_MA0164", 1},
        {"V_MA0049", 2}, {"V_MA0050", 2}, {"V_MA0052", 3}};
    const auto written = steps();
    ASSERT_EQ(written.size(), expected.size()) << ::testing::PrintToString(stepKeys());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(written[i].key, expected[i].first);
        EXPECT_EQ(written[i].breaks, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(page("V_MA0073").size(), 39u);
    const Fields dims = page("V_MA0047");
    ASSERT_EQ(dims.size(), 18u);
    EXPECT_EQ(dims[0].rfind("28.125 ", 0), 0u) << dims[0];
    EXPECT_EQ(dims[7], "MAX[(hg-ct),(0)]");
    EXPECT_EQ(dims[10], "0.875");
    const Fields rotation = page("V_MA0050");
    ASSERT_EQ(rotation.size(), 8u);
    EXPECT_EQ(rotation[4], "0");
    EXPECT_EQ(rotation[5], "0.0625");
    EXPECT_EQ(rotation[6], "Ps-Pt");
    EXPECT_EQ(page("V_MA0164").size(), 8u);
    EXPECT_EQ(page("V_MA0049").size(), 11u);
    EXPECT_EQ(page("V_MA0052").size(), 2u);
    expectMarkers();
}

// A type-25 channel (word 346 = 1, stationary, no channel material, front head 25) whose ten
// values the analysis left at 0: V_MA0156 with four "-", V_MA0155 in place of V_MA0163,
// V_MA0157 with five "-", V_MA0165 (9 fields, the head's coefficient "-" third) in place of
// V_MA0050, and one status-log line. Counter from 1: V_MA0156 2 (break, 0), V_MA0047 1,
// V_MA0155 2 (break, 0), V_MA0157 and V_MA0164 none, V_MA0049 1, V_MA0165 2 (break, 0),
// V_MA0052 1. The floating tubesheet of the same unit has none of these pages.
TEST_F(FloatingDiv1Steps, TypeTwentyFiveChannelNotFormed) {
    type25Channel();
    report(slot::FrontTubesheet);
    const std::vector<std::pair<std::string, int>> expected{
        {"V_MA0073", 0}, {"V_MA0156", 1}, {"V_MA0047", 1}, {"V_MA0155", 2}, {"V_MA0157", 2},
        {"V_MA0164", 2}, {"V_MA0049", 2}, {"V_MA0165", 3}, {"V_MA0052", 3}};
    const auto written = steps();
    ASSERT_EQ(written.size(), expected.size()) << ::testing::PrintToString(stepKeys());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(written[i].key, expected[i].first);
        EXPECT_EQ(written[i].breaks, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(page("V_MA0156"), Fields(4, "-"));
    EXPECT_EQ(page("V_MA0157"), Fields(5, "-"));
    const Fields rotation = page("V_MA0165");
    ASSERT_EQ(rotation.size(), 9u);
    EXPECT_EQ(rotation[2], "-");
    EXPECT_EQ(rotation[6], "0.0625");
    EXPECT_EQ(logged("type-25 front head are not formed"), 1);
    expectMarkers();

    report(slot::RearTubesheet);
    EXPECT_EQ(stepKeys(), (Fields{"V_MA0073", "V_MA0047", "V_MA0163", "V_MA0164", "V_MA0049",
                                  "V_MA0050", "V_MA0052"}));
    EXPECT_EQ(logged("type-25 front head are not formed"), 1);
}

// A formed value prints itself (the diameter 12.5 with its unit); the others stay "-", and
// no status line is written since the data are not all 0.
TEST_F(FloatingDiv1Steps, TypeTwentyFiveChannelValuePrintsItself) {
    type25Channel();
    e().uhx.floating.head25Data[1] = 12.5f;
    report(slot::FrontTubesheet);
    const Fields f = page("V_MA0156");
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], "-");
    EXPECT_EQ(f[1].rfind("12.5 ", 0), 0u) << f[1];
    EXPECT_EQ(f[2], "-");
    EXPECT_EQ(logged("type-25 front head are not formed"), 0);
    expectMarkers();
}

// The operating-temperature page, called directly with the pair counter at 1: option 1610 =
// 2 writes it for b (with "(T'+T's)/2") and for the floating B, not for d; option 1 never.
// With it the counter ends at 1 (V_MA0051 makes 2 and a break, V_MA0052 1), without it at 0.
TEST_F(FloatingDiv1Steps, OperatingTemperaturePage) {
    struct Case { long option; char letter; long tubesheet; bool written; long count; };
    const Case kCases[] = {
        {2, 'b', slot::FrontTubesheet, true, 1},
        {2, 'd', slot::FrontTubesheet, false, 0},
        {2, 'B', slot::RearTubesheet, true, 1},
        {1, 'b', slot::FrontTubesheet, false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(1, c.letter) + " option " + std::to_string(c.option));
        pages_.pages.clear();
        pages_.breaks = 0;
        FloatRptState st;
        st.pages.count = 1;
        st.opt1610 = c.option;
        st.configLetter = c.letter;
        st.tempText = "(T'+T's)/2";
        st.layoutTextIdx = 27;
        uhxreport::floatDiv1Steps(e(), st, {uhxreport::FloatForm::Div1, "DO ", c.tubesheet, 1});
        const auto k = stepKeys();
        EXPECT_EQ(std::find(k.begin(), k.end(), "V_MA0051") != k.end(), c.written);
        EXPECT_EQ(st.pages.count, c.count);
        EXPECT_EQ(pages_.breaks, 3);
        if (c.written) {
            const Fields f = page("V_MA0051");
            ASSERT_EQ(f.size(), 6u);
            EXPECT_EQ(f[0], "(T'+T's)/2");
        }
    }
}

// Message 886 in this form too, for the tubesheet reported: mu* = 0.61 posts it with its
// value ("%f": 0.610000), 0.6 in single precision does not.
TEST_F(FloatingDiv1Steps, LigamentWarning) {
    struct Case { float muStar; const char* line; };
    const Case kCases[] = {
        {0.61f, "Message,Warning; 886;11;0.610000; 0;0.000000; 0,0\n"},
        {0.6f, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.muStar);
        e().messages = MessageState{};
        e().run.rc(rc::CurrentComponent) = 5.f;
        word(rec::EffLigament, c.muStar);
        EXPECT_EQ(test::messagesOf(tree_, [&] { report(slot::FrontTubesheet); }), c.line);
        EXPECT_EQ(e().run.rc(rc::CurrentComponent), 5.f);
    }
}

}  // namespace floating_div1_steps_test
}  // namespace
}  // namespace kalvo
