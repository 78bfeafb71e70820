// The floating tubesheet report in the Division 2 wording, its first calculation pages: the
// pages and page breaks by configuration, the equation groups each letter selects, the
// warning on the effective ligament efficiency, the tubesheet data page's dashes and
// overstress mark, the channel-head factor, the layout case and the form of Pe.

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
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/fakes/page_recorder.h"
#include "support/files.h"
#include "support/page_markers.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace floating_div2_steps_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
using test::fields;
using Fields = std::vector<std::string>;

std::string trimmed(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

class FloatingDiv2Steps : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        e().platform.setPages(&pages_);
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        e().uhx.floating.s.stationaryLetter = 'a';
        e().uhx.floating.s.floatingLetter = 'D';
        word(rec::GoverningCase, 2.f);
        word(rec::ShellDiameter, 24.5f);
        word(rec::ChannelDiameter, 25.25f);
        word(rec::ShellGasketDiameter, 30.5f);
        word(rec::ChannelGasketDiameter, 31.25f);
        word(rec::OuterTubeLimit, 28.125f);
        word(rec::TshOD, 36.f);
        word(rec::GammaB, 0.0625f);
        word(rec::ShellRadiusRatio, 0.875f);
        word(rec::Pe, -120.5f);
        word(rec::EffLigament, 0.3f);
        e().uhx.floating.load(ld::element(ld::ShellPressure, 1, 1, 2)) = 150.f;
        e().uhx.floating.load(ld::element(ld::TubePressure, 1, 1, 2)) = 300.f;
    }
    Engine& e() { return *tree_.e; }
    void word(long n, float v) { e().store.out(n) = v; }
    // Stores the words set as the record of tubesheet 11 (key 15) or 12 (key 16) and runs the
    // Division 2 report of that tubesheet.
    void report(long tubesheet) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, 5,
              tubesheet == slot::FrontTubesheet ? slot::FrontTshValues : slot::RearTshValues,
              status);
        ASSERT_EQ(status, compstore::Done);
        pages_.pages.clear();
        pages_.breaks = 0;
        RTSFL2(e(), "DO ", tubesheet, 1);
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& p : pages_.pages) k.push_back(p.key.substr(0, 8));
        return k;
    }
    // The fields of the page `key` written last.
    Fields page(std::string_view key) const {
        for (auto p = pages_.pages.rbegin(); p != pages_.pages.rend(); ++p)
            if (p->key.substr(0, 8) == key) return fields(p->valueLine);
        ADD_FAILURE() << "no page " << key;
        return {};
    }
    void expectMarkers() {
        std::vector<std::string> lines;
        for (const auto& p : pages_.pages) lines.push_back(p.valueLine);
        test::expectMarkersMatchFields(e(), keys(), lines);
    }

    test::RunTree tree_{test::RunTree::Install::Built};
    test::PageRecorder pages_;
};

// Configuration a, Pe of the form Ps - Pt (floating-head type 1): every page in its full
// form but the gasket moment arm, which does not apply; page breaks after V_RL0057, 0060,
// 0063 and 0066, and the pair counter back at 1 for the pages that follow.
//   V_RL0059: group S of a is Eq. 149 with Ds = 24.5, group C Eq. 152 with Dc = 25.25.
//   V_RL0071: Ps = 150 and Pt = 300 of governing case 2 (one decimal, zeros dropped),
//   Pe = -120.5 (two decimals, zeros dropped) with its unit.
TEST_F(FloatingDiv2Steps, ConfigurationAPagesAndBreaks) {
    e().input.cells(in::RearHeadType) = 1.f;
    report(slot::FrontTubesheet);
    const std::vector<std::string> steps{"V_RL0056", "V_RL0057", "V_RL0058", "V_RL0059",
                                         "V_RL0060", "V_RL0062", "V_RL0063", "V_RL0065",
                                         "V_RL0066", "V_RL0067", "V_RL0068", "V_RL0069",
                                         "V_RL0071"};
    const auto written = keys();
    ASSERT_GE(written.size(), steps.size());
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 13), steps)
        << "the load-case tables follow";
    EXPECT_EQ(pages_.pages.at(12).breaksBefore, 4);
    EXPECT_EQ(page("V_RL0062").size(), 24u);
    EXPECT_EQ(page("V_RL0063").size(), 27u);
    const Fields radii = page("V_RL0059");
    ASSERT_EQ(radii.size(), 21u);
    EXPECT_EQ(Fields(radii.begin() + 5, radii.begin() + 9),
              (Fields{"Ds/2", "a", "149", "24.5"}));
    EXPECT_EQ(Fields(radii.begin() + 10, radii.begin() + 14),
              (Fields{"Dc/2", "a", "152", "25.25"}));
    EXPECT_EQ(page("V_RL0069"), Fields{"a"});
    const Fields pe = page("V_RL0071");
    ASSERT_EQ(pe.size(), 4u);
    EXPECT_EQ(Fields(pe.begin(), pe.begin() + 3), (Fields{"Ps-Pt", "150", "300"}));
    EXPECT_EQ(pe[3].rfind("-120.5 ", 0), 0u) << pe[3];
    EXPECT_EQ(e().uhxReport.floatDiv2.eqNumText, "1") << "the layout case printed last";
    expectMarkers();
}

// The letter picks the equation groups and the pages that go out with the letter alone (the
// shell-coefficient page of a shell that is not integral: the letter and dashes).
//   d (stationary, word 144 = 4): S Eq. 150 with Gs = 30.5, C Eq. 153 with Gc = 31.25;
//     gamma b by Eq. 180 with Gc, Gs and Do = 28.125, gamma b = 0.0625.
//   D (floating): S Eq. 151 and C Eq. 154, both with A = 36 (one zero kept: "36.0").
TEST_F(FloatingDiv2Steps, LetterSelectsGroupsAndLetterOnlyPages) {
    struct Case {
        char letter;
        long tubesheet;
        Fields groupS, groupC, channelKeyAndFields, gamma;
        const char* gammaKey;
    };
    const Case kCases[] = {
        {'d', slot::FrontTubesheet, {"150", "30.5"}, {"153", "31.25"}, {"V_RL0064", "d"},
         {"d", "(Gc-Gs)/Do", "180", "31.25", "30.5", "28.125", "0.0625"}, "V_RL0070"},
        {'D', slot::RearTubesheet, {"151", "36.0"}, {"154", "36.0"}, {"V_RL0064", "D"},
         {"D"}, "V_RL0069"},
    };
    word(rec::CaseConfigIndex, 4.f);
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(1, c.letter));
        e().uhx.floating.s.stationaryLetter = c.letter;
        e().uhx.floating.s.floatingLetter = c.letter;
        report(c.tubesheet);
        const Fields radii = page("V_RL0059");
        ASSERT_EQ(radii.size(), 21u);
        EXPECT_EQ(Fields(radii.begin() + 7, radii.begin() + 9), c.groupS);
        EXPECT_EQ(Fields(radii.begin() + 12, radii.begin() + 14), c.groupC);
        // The shell is not integral: the letter, then "-" in each of the 23 value fields.
        Fields shell{std::string(1, c.letter)};
        shell.insert(shell.end(), 23, "-");
        EXPECT_EQ(page("V_RL0062"), shell);
        EXPECT_EQ(page(c.channelKeyAndFields[0]), Fields{c.channelKeyAndFields[1]});
        EXPECT_EQ(page(c.gammaKey), c.gamma);
        const auto last = std::find_if(pages_.pages.begin(), pages_.pages.end(),
                                       [](const auto& p) { return p.key.rfind("V_RL0071", 0) == 0; });
        ASSERT_NE(last, pages_.pages.end());
        EXPECT_EQ(last->breaksBefore, 4) << "the breaks of the calculation pages";
    }
}

// Message 886 when mu* is above 0 and outside 0.1 to 0.6, in single precision (0.6f itself
// is inside); it names the tubesheet reported and leaves the run's current component as it
// was. "%f" of 0.61f = 0.610000, of 0.0999f = 0.099900.
TEST_F(FloatingDiv2Steps, LigamentWarningNamesTheTubesheet) {
    struct Case { float muStar; long tubesheet; const char* line; };
    const Case kCases[] = {
        {0.61f, slot::FrontTubesheet, "Message,Warning; 886;11;0.610000; 0;0.000000; 0,0\n"},
        {0.6f, slot::FrontTubesheet, ""},
        {0.1f, slot::FrontTubesheet, ""},
        {0.f, slot::FrontTubesheet, ""},
        {0.0999f, slot::RearTubesheet, "Message,Warning; 886;12;0.099900; 0;0.000000; 0,0\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.muStar);
        e().messages = MessageState{};
        e().run.rc(rc::CurrentComponent) = 5.f;
        word(rec::EffLigament, c.muStar);
        EXPECT_EQ(test::messagesOf(tree_, [&] { report(c.tubesheet); }), c.line);
        EXPECT_EQ(e().run.rc(rc::CurrentComponent), 5.f);
    }
}

// V_RL0057: 39 fields whatever prints "-". Field 25 is the overstress text when |sigma| is
// above its allowable (|-25001| > 25000), one blank when equal; field 30 is alpha's x 10^6 =
// 6.5e-6 x 10^6 = 6.5 with T's = 300, "-" with T's = 0; field 2 is "-" for no tube
// corrosion allowance (value and unit in one field), 0.0625 in otherwise.
TEST_F(FloatingDiv2Steps, TubesheetDataDashesAndOverstressMark) {
    struct Case { float sigma, shellTemp, tubeCorrosion; bool over; const char* alpha; };
    const Case kCases[] = {
        {-25001.f, 300.f, 0.f, true, "6.5"},
        {25000.f, 0.f, 0.0625f, false, "-"},
    };
    const std::string overstress =
        trimmed(VocabLine("V_VVOS", e().report.vocab.setS.c, 51));
    ASSERT_FALSE(overstress.empty());
    word(rec::BendingAllowable, 25000.f);
    word(rec::ShellExpansion, 6.5e-6f);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sigma);
        word(rec::BendingStress, c.sigma);
        word(rec::ShellTempAtTsh, c.shellTemp);
        e().input.cells(in::TubeWallReduction) = c.tubeCorrosion;
        report(slot::FrontTubesheet);
        const Fields f = page("V_RL0057");
        ASSERT_EQ(f.size(), 39u);
        EXPECT_EQ(f[24], c.over ? overstress : "");
        EXPECT_EQ(f[29], c.alpha);
        if (c.tubeCorrosion > 0.f)
            EXPECT_EQ(f[1].rfind("0.0625 ", 0), 0u) << f[1];
        else
            EXPECT_EQ(f[1], "-");
        expectMarkers();
    }
}

// The channel-head factor of V_RL0063 (fields 20, 25) and its equation number (field 21):
// 2.0 and 167 for a stationary tubesheet behind a hemispherical front head (type 33), else
// 1.0 and 166. The layout case of V_RL0065 (field 6): 1 for a name beginning "Tria"
// (pitch pattern 1, item 27), 2 for pattern 3 (item 28).
TEST_F(FloatingDiv2Steps, HeadFactorAndLayoutCase) {
    struct Case { float frontType, pattern; const char* factor; const char* eq; const char* layout; };
    const Case kCases[] = {
        {33.f, 1.f, "2.0", "167", "1"},
        {1.f, 3.f, "1.0", "166", "2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.eq);
        e().master.M(cells::cylinder::FrontHeadType) = c.frontType;
        word(rec::PitchPattern, c.pattern);
        report(slot::FrontTubesheet);
        const Fields channel = page("V_RL0063");
        ASSERT_EQ(channel.size(), 27u);
        EXPECT_EQ(channel[19], c.factor);
        EXPECT_EQ(channel[20], c.eq);
        EXPECT_EQ(channel[24], c.factor);
        const Fields layout = page("V_RL0065");
        ASSERT_EQ(layout.size(), 20u);
        EXPECT_EQ(layout[5], c.layout);
        const std::string name =
            trimmed(VocabText("V_VVOD", e().report.vocab.setD.c, 3, c.pattern > 2.f ? 28 : 27));
        EXPECT_EQ(layout[0], name);
    }
    EXPECT_EQ(page("V_RL0065")[0].rfind("Tria", 0), std::string::npos);
}

// The form of Pe by the floating-head type: 4 puts rho s = 0.875 between Ps and Pt
// (V_RL0072), 8 after both (V_RL0073).
TEST_F(FloatingDiv2Steps, EffectivePressureForms) {
    struct Case { float rearType; const char* key; Fields head; };
    const Case kCases[] = {
        {4.f, "V_RL0072", {"Ps*(1-Rhos**2)-Pt", "150", "0.875", "300"}},
        {8.f, "V_RL0073", {"(Ps-Pt)*(1-Rhos**2)", "150", "300", "0.875"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        e().input.cells(in::RearHeadType) = c.rearType;
        report(slot::FrontTubesheet);
        const auto written = keys();
        EXPECT_NE(std::find(written.begin(), written.end(), c.key), written.end());
        const Fields f = page(c.key);
        ASSERT_EQ(f.size(), 5u);
        EXPECT_EQ(Fields(f.begin(), f.begin() + 4), c.head);
        expectMarkers();
    }
}

}  // namespace floating_div2_steps_test
}  // namespace
}  // namespace kalvo
