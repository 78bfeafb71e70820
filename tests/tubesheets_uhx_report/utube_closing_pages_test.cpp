// The closing steps of the U-tube report: the shell and channel stress checks at the
// tubesheet junction with their pages and warnings, the flanged-extension and
// untubed-segment pages of the front tubesheet, and the channel-length warning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets_uhx_report/utube_pages.h"

namespace kalvo {
namespace {
namespace utube_closing_pages_test {

using test::fields;

constexpr const char* kShellOver = "Shell stress exceeds the allowable stress";
constexpr const char* kChannelOver = "Channel stress exceeds the allowable stress";
constexpr std::int64_t kShellMessage = code::msgno::SummaryShellTotal;      // 793
constexpr std::int64_t kChannelMessage = code::msgno::SummaryChannelTotal;  // 780
constexpr std::int64_t kChannelShort = 971;

float number(const std::string& field) { return std::stof(field); }

// The message lines of number `n` in a results file's message lines
// ("Message,Warning; 793; 1;32000.000000; 0;30000.000000; 0,0").
std::vector<std::string> linesOf(const std::string& lines, std::int64_t n) {
    std::vector<std::string> out;
    const std::string mark = "; " + std::to_string(n) + ";";
    for (std::size_t at = 0; at < lines.size();) {
        const auto eol = lines.find('\n', at);
        const std::string line = lines.substr(at, eol - at);
        if (line.find(mark) != std::string::npos) out.push_back(line);
        at = eol == std::string::npos ? lines.size() : eol + 1;
    }
    return out;
}

class Closing : public test::UtubeReportTest {
  protected:
    void SetUp() override {
        UtubeReportTest::SetUp();
        m(cells::bundle::OuterTubeLimit) = 14.1674f;
    }
    float& at(long first, long k) { return w(utube::caseWord(first, 1, 1, k)); }
    // The report in one form; the message lines of the results file come back.
    std::string print(bool div1 = true) {
        log_ = {};
        e().messages = {};
        return test::messagesOf(tree_, [&] {
            e().platform.setPages(&log_);
            if (div1)
                RTSUT1(e(), "DO ", 11);
            else
                RTSUT2(e(), "DO ", 11);
            e().platform.setPages(nullptr);
        });
    }
    // The shell of the worked example: Es 28.3e6, Es* of cases 1-4 28.3e6, 25e6, 28.3e6,
    // 28.3e6; sigma_s 20000, 31000, 32000, 29000; 1.5 Ss 30000, SPS,s 60000.
    void shellExample() {
        w(utube::ConfigCode) = 1.f;
        w(utube::Es) = 28.3e6f;
        const float modulus[4] = {28.3e6f, 25e6f, 28.3e6f, 28.3e6f};
        const float sigma[4] = {20000.f, 31000.f, 32000.f, 29000.f};
        for (long k = 1; k <= 4; ++k)
            at(utube::EsStar, k) = modulus[k - 1], at(utube::SigmaS, k) = sigma[k - 1];
        w(utube::ShellAllow15) = 30000.f, w(utube::ShellSps) = 60000.f;
        w(utube::pairWord(uhxreport::ut::ShellBandLenC, 1)) = 5.5f;
        w(utube::pairWord(uhxreport::ut::ShellBandLenC, 2)) = 5.25f;
    }
};

// V_MB0132 fields: 1 length unit, 2-3 band lengths, 4 unit, 5-8 membrane, 9 unit, 10-13
// bending, 14 unit, 15-18 total, 19 unit, 20-23 the 1.5 S row, 24-27 the SPS row, 28 verdict.
// Rows: Es* = Es in cases 1, 3, 4 (1.5 S row), case 2 in the SPS row. Pass 1: 20000 <=
// 30000; 32000 > 30000 sets the flag and posts (32000, 30000); case 4, 29000, posts again
// with the flag standing, and the results file keeps the first. Pass 2: 31000 <= 60000.
TEST_F(Closing, ShellCheckRowsFlagAndWarning) {
    shellExample();
    const std::string lines = print();
    const char* const fifteen[4] = {"30000", "-", "30000", "30000"};
    const char* const sps[4] = {"-", "60000", "-", "-"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(field("V_MB0132", 20 + k), fifteen[k]) << "1.5 S row, case " << k + 1;
        EXPECT_EQ(field("V_MB0132", 24 + k), sps[k]) << "SPS row, case " << k + 1;
    }
    EXPECT_FLOAT_EQ(number(field("V_MB0132", 2)), 5.5f);
    EXPECT_FLOAT_EQ(number(field("V_MB0132", 3)), 5.25f);
    EXPECT_FLOAT_EQ(number(field("V_MB0132", 17)), 32000.f);
    EXPECT_EQ(field("V_MB0132", 28), kShellOver);
    EXPECT_EQ(fields(log_.line("V_MB0132")).size(), 28u);
    for (const char* key : {"V_MB0132", "V_MB0133"})
        EXPECT_EQ(test::utubeMarkerCount(e(), key), 28) << key;
    EXPECT_FALSE(log_.has("V_MB0133"));
    EXPECT_TRUE(test::posted(e(), kShellMessage, slot::Shell));
    const auto posts = linesOf(lines, kShellMessage);
    ASSERT_EQ(posts.size(), 1u) << lines;
    EXPECT_NE(posts[0].find("; 793; 1;32000.000000; 0;30000.000000;"), std::string::npos)
        << posts[0];
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 1.f);
    EXPECT_TRUE(linesOf(lines, kChannelMessage).empty());
}

// SimplySuppOpt 2: no band lengths, the whole 1.5 S row "-", every case against SPS 60000:
// the largest, 32000, passes. Differential-pressure design on top: case 3 alone, and case 4
// at 70000 > 60000 is neither compared nor printed. A stress equal to its allowable passes.
TEST_F(Closing, SimplySupportedDifferentialAndEqualStress) {
    shellExample();
    in(in::UhxCaseControl) = 2.f;
    std::string lines = print();
    EXPECT_EQ(field("V_MB0132", 2), "-");
    EXPECT_EQ(field("V_MB0132", 3), "-");
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(field("V_MB0132", 20 + k), "-");
        EXPECT_FLOAT_EQ(number(field("V_MB0132", 24 + k)), 60000.f);
    }
    EXPECT_EQ(field("V_MB0132", 28), "");
    EXPECT_TRUE(linesOf(lines, kShellMessage).empty()) << lines;

    in(in::GeneralValue101) = 2.f;
    at(utube::SigmaS, 4) = 70000.f;
    lines = print();
    for (const std::size_t n : {15u, 16u, 18u, 24u, 25u, 27u}) EXPECT_EQ(field("V_MB0132", n), "-");
    EXPECT_FLOAT_EQ(number(field("V_MB0132", 17)), 32000.f);
    EXPECT_FLOAT_EQ(number(field("V_MB0132", 26)), 60000.f);
    EXPECT_EQ(field("V_MB0132", 28), "");
    EXPECT_TRUE(linesOf(lines, kShellMessage).empty()) << lines;

    in(in::GeneralValue101) = 0.f, in(in::UhxCaseControl) = 0.f;
    at(utube::SigmaS, 3) = 30000.f;
    at(utube::SigmaS, 4) = 30000.f;
    lines = print();
    EXPECT_EQ(field("V_MB0132", 28), "");
    EXPECT_TRUE(linesOf(lines, kShellMessage).empty()) << lines;
}

// Channel integral (code 2): only the channel page; sigma_c of case 2, 45000 > 1.5 Sc
// 40000: 780 for the channel (component 2) with 45000 and 40000. Code 3 prints both pages.
TEST_F(Closing, ChannelCheckAndBothPages) {
    w(utube::ConfigCode) = 2.f;
    w(utube::Ec) = 27e6f;
    for (long k = 1; k <= 4; ++k) at(utube::EcStar, k) = 27e6f;
    at(utube::SigmaC, 1) = 10000.f, at(utube::SigmaC, 2) = 45000.f;
    w(utube::ChanAllow15) = 40000.f, w(utube::ChanSps) = 80000.f;
    std::string lines = print();
    EXPECT_FALSE(log_.has("V_MB0132"));
    EXPECT_EQ(field("V_MB0133", 28), kChannelOver);
    EXPECT_EQ(fields(log_.line("V_MB0133")).size(), 28u);
    EXPECT_TRUE(test::posted(e(), kChannelMessage, slot::FrontHeadCylinder));
    const auto posts = linesOf(lines, kChannelMessage);
    ASSERT_EQ(posts.size(), 1u) << lines;
    EXPECT_NE(posts[0].find("; 780; 2;45000.000000; 0;40000.000000;"), std::string::npos)
        << posts[0];

    w(utube::ConfigCode) = 3.f;
    print();
    EXPECT_TRUE(log_.has("V_MB0132"));
    EXPECT_TRUE(log_.has("V_MB0133"));
    w(utube::ConfigCode) = 0.f;
    lines = print();
    EXPECT_FALSE(log_.has("V_MB0132"));
    EXPECT_FALSE(log_.has("V_MB0133"));
    EXPECT_TRUE(linesOf(lines, kChannelMessage).empty()) << lines;
}

// Division 2 form, code 1: both checks run and print nothing; the shell fails (793 with
// 32000 and 30000), the channel arrays are all 0 (0 is not above 0): no 780.
TEST_F(Closing, DivisionTwoRunsBothChecksSilently) {
    shellExample();
    const std::string lines = print(false);
    EXPECT_FALSE(log_.has("V_MB0132"));
    EXPECT_FALSE(log_.has("V_MB0133"));
    const auto posts = linesOf(lines, kShellMessage);
    ASSERT_EQ(posts.size(), 1u) << lines;
    EXPECT_NE(posts[0].find("; 793; 1;32000.000000; 0;30000.000000;"), std::string::npos)
        << posts[0];
    EXPECT_TRUE(linesOf(lines, kChannelMessage).empty()) << lines;

    const auto flags = uhxreport::utubeJunctionChecks(e());
    EXPECT_EQ(flags.shell.fifteen, 1);
    EXPECT_EQ(flags.shell.sps, 0);
    EXPECT_EQ(flags.channel.fifteen, 0);
    EXPECT_EQ(flags.channel.sps, 0);
}

// The flanged extension: hr 0.8 of the front tubesheet and input 1638 = 0 print the page
// with hr last; 1638 = 1, or hr 0, do not.
TEST_F(Closing, FlangedExtensionPage) {
    e().tshPairs.pair(tshpair::ExtensionOperating, 1) = 0.75f;
    e().tshPairs.pair(tshpair::ExtensionSeating, 1) = 0.8f;
    e().tshPairs.pair(tshpair::ExtensionRequired, 1) = 0.8f;
    e().tshPairs.pair(tshpair::ExtensionRequired, 2) = 0.9f;  // the rear side is not read
    for (const bool div1 : {true, false}) {
        print(div1);
        ASSERT_TRUE(log_.has("V_MB0001"));
        EXPECT_EQ(fields(log_.line("V_MB0001")).size(), 11u);
        EXPECT_FLOAT_EQ(number(field("V_MB0001", 9)), 0.75f);
        EXPECT_FLOAT_EQ(number(field("V_MB0001", 11)), 0.8f);
    }
    in(in::NoCodeFlangedExtension) = 1.f;
    print();
    EXPECT_FALSE(log_.has("V_MB0001"));
    in(in::NoCodeFlangedExtension) = 0.f;
    e().tshPairs.pair(tshpair::ExtensionRequired, 1) = 0.f;
    print();
    EXPECT_FALSE(log_.has("V_MB0001"));
}

// The untubed segment: cell 3037 = 2 suppresses the page for a thickness above the front
// tubesheet's unless the baffle type is 5; 3037 = 1 prints it in the Division 1 form only;
// a required thickness equal to the tubesheet's does not print it.
TEST_F(Closing, UntubedSegmentPage) {
    const MasterCell frontThk{cells::tubesheet::CodeThickness, slot::FrontTshValues};
    auto& rpt = e().tubesheets.report.words;
    m(frontThk) = 1.5f;
    rpt(tshrpt::ThkShortSpan) = 1.6f;
    struct Case { float option, required, baffle; bool div1, shown; const char* why; };
    const Case kCases[] = {
        {2.f, 1.6f, 1.f, true, false, "3037 = 2 wins over the thickness"},
        {2.f, 1.6f, 5.f, true, true, "baffle type 5 always"},
        {1.f, 0.f, 1.f, true, true, "3037 = 1, Division 1"},
        {1.f, 0.f, 1.f, false, false, "3037 = 1, Division 2, no thickness above"},
        {0.f, 1.6f, 1.f, false, true, "thickness 1.6 above 1.5"},
        {0.f, 1.5f, 1.f, true, false, "thickness equal"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        m(cells::tubesheet::TshCheckMode) = c.option;
        m(cells::bundle::BaffleType) = c.baffle;
        rpt(tshrpt::ThkShortSpan) = c.required;
        print(c.div1);
        EXPECT_EQ(log_.has("V_MB0054"), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(fields(log_.line("V_MB0054")).size(), 13u);
        EXPECT_FLOAT_EQ(number(field("V_MB0054", 6)), 1.f);  // E
    }
}

// The channel cylinder, code 2 with a cylinder (material 1), 300 long; minimum lengths
// 280 (condition 1) and 320 (condition 2): 300 < 320 only for condition 2, 971 for the
// channel with 300 and 320. A length of 0, or SimplySuppOpt 2, posts nothing.
TEST_F(Closing, ChannelLengthWarning) {
    w(utube::ConfigCode) = 2.f;
    m(cells::cylinder::FrontHeadCylMaterial) = 1.f;
    float& length = e().master.M(cells::cylinder::AxialLength, slot::FrontHeadCylinder);
    length = 300.f;
    w(utube::pairWord(uhxreport::ut::ChanBandLenC, 1)) = 280.f;
    w(utube::pairWord(uhxreport::ut::ChanBandLenC, 2)) = 320.f;
    std::string lines = print();
    EXPECT_TRUE(test::posted(e(), kChannelShort, slot::FrontHeadCylinder));
    auto posts = linesOf(lines, kChannelShort);
    ASSERT_EQ(posts.size(), 1u) << lines;
    EXPECT_NE(posts[0].find("; 971; 2;300.000000; 0;320.000000;"), std::string::npos)
        << posts[0];
    // Division 2 form: no length check.
    lines = print(false);
    EXPECT_TRUE(linesOf(lines, kChannelShort).empty()) << lines;
    length = 0.f;
    lines = print();
    EXPECT_TRUE(linesOf(lines, kChannelShort).empty()) << lines;
    length = 300.f;
    in(in::UhxCaseControl) = 2.f;
    lines = print();
    EXPECT_TRUE(linesOf(lines, kChannelShort).empty()) << lines;
}

}  // namespace utube_closing_pages_test
}  // namespace
}  // namespace kalvo
