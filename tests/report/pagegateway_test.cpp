// Page gateway: what reaches the page layer, what comes back, page breaks and the
// rich-text query.

#include "report/pagegateway.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine.h"
#include "report/linewriters.h"
#include "support/fakes/page_recorder.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace pagegateway_test {

// An engine whose page layer records every call the gateway makes of it.
class PageGateway : public ::testing::Test {
  protected:
    void SetUp() override { e_->platform.setPages(&pages_); }
    // Members are destroyed in reverse order of declaration, so the engine, which is handed only a
    // pointer to this recorder, goes first. Keep this line above e_.
    test::PageRecorder pages_;  // outlives the engine that holds it
    test::PageRecorder* rec_ = &pages_;
    std::unique_ptr<Engine> e_ = test::makeEngine();
};

TEST_F(PageGateway, CodeAndKeyReachThePageLayerPaddedAndTerminated) {
    auto& lines = e_->report.lines;
    // The 'x' differs from the blank expected at the end, so the last check shows that the gateway
    // wrote to the area.
    std::array<char, 1> reply{'x'};
    PAGEIO(*e_, "SN", "ENG", {lines.valueLine.data(), lines.valueLine.size()},
           {lines.secondLine.data(), lines.secondLine.size()}, reply);
    PAGEIO(*e_, "DO ", "v_rl0001TOO", {}, {}, reply);
    ASSERT_EQ(rec_->pages.size(), 2u);
    // The lengths 4 and 9 are spelled out because a string built from the bare literal would stop
    // at the NUL. "SN" arrives as two letters, one blank and the NUL; "ENG" as three letters, five
    // blanks and the NUL.
    EXPECT_EQ(rec_->pages[0].code, std::string("SN \0", 4));
    EXPECT_EQ(rec_->pages[0].key, std::string("ENG     \0", 9));
    EXPECT_EQ(rec_->pages[0].valueLine.size(), 2000u);
    EXPECT_EQ(rec_->pages[0].secondLine.size(), 80u);
    EXPECT_EQ(rec_->pages[1].code, std::string("DO \0", 4));
    EXPECT_EQ(rec_->pages[1].key, std::string("v_rl0001\0", 9)) << "a longer key is cut at 8";
    EXPECT_EQ(reply[0], ' ') << "an untouched reply area comes back blank";
}

TEST_F(PageGateway, TheValueLineOfTheWritersIsHandedOver) {
    auto& lines = e_->report.lines;
    WRTOK5(*e_, 99, "5", 0, lines.valueLine, 0, "I00L", 42, "C00L02", 0, "OK", 0);
    PAGEIO(*e_, "DO ", "V_MA0104", {lines.valueLine.data(), lines.valueLine.size()},
           {lines.secondLine.data(), lines.secondLine.size()}, e_->report.nav.reply.c);
    ASSERT_EQ(rec_->pages.size(), 1u);
    // Seven characters: 42, the delimiter (code 3), OK, the delimiter again, and the end mark
    // (code 25, hex 19).
    EXPECT_EQ(rec_->pages[0].valueLine.substr(0, 7), "42\x03OK\x03\x19");
}

TEST_F(PageGateway, RepliesAreCutAtFiveAndBlankPadded) {
    struct Case {
        const char* pageReply;
        std::size_t callerLength;
        const char* expected;
        const char* why;
    };
    constexpr Case kCases[] = {
        {"S", 1, "S", "the language switch answers S"},
        {"S1234", 8, "S1234   ", "at most 5 characters, then blanks"},
        {"ABCDE", 3, "ABC", "as many as the caller's reply holds"},
        {"", 4, "    ", "no answer: blanks"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        rec_->reply = c.pageReply;
        // The '#' filling exposes every position the gateway fails to overwrite: with "S1234" and
        // a length of 8, the last three must turn from '#' to blank.
        std::string reply(c.callerLength, '#');
        PAGEIO(*e_, "SN", "FRE", {}, {}, reply);
        EXPECT_EQ(reply, c.expected);
    }
    // A page layer that writes a C string leaves a NUL in the area: it reads as a blank.
    rec_->reply = std::string("S\0", 2);
    std::string reply(3, '#');
    PAGEIO(*e_, "SN", "FRE", {}, {}, reply);
    EXPECT_EQ(reply, "S  ");
}

TEST_F(PageGateway, PageBreaksHooksAndRichText) {
    NEWPAG(*e_, 1, -2);
    EXPECT_EQ(rec_->breaks, 1) << "one page break per call";
    NEWPAG(*e_, 117, 0);
    EXPECT_EQ(rec_->breaks, 2) << "the arguments change nothing";
    PAGNOP(*e_);
    EXPECT_EQ(rec_->hooks, 1);

    // Starting from -1, a 0 can only come from the query itself.
    std::int64_t flag = -1;
    RTFQRY(*e_, flag);
    EXPECT_EQ(flag, 0);
    rec_->rtf = 7;
    RTFQRY(*e_, flag);
    EXPECT_EQ(flag, 1) << "any non-zero answer means rich text is on";
}

TEST(PageGatewayWithoutPageLayer, PagesAreDroppedWithOneStatusLinePerRun) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    // Counts afresh at each call, over the whole log and by exact match, so the figures below are
    // totals since the engine was made.
    auto dropped = [&] {
        return std::count(host.logs.begin(), host.logs.end(), std::string(kDroppedPagesLine));
    };
    std::array<char, 2> reply{'x', 'y'};
    PAGEIO(*e, "DO ", "V_RL0001", {}, {}, reply);
    EXPECT_EQ(std::string(reply.data(), 2), "  ");
    NEWPAG(*e, 1, -2);
    PAGEIO(*e, "DO ", "V_RL0002", {}, {}, reply);
    PAGNOP(*e);
    std::int64_t flag = -1;
    RTFQRY(*e, flag);
    EXPECT_EQ(flag, 0);
    // Two pages, a break and a hook call had no page layer to go to, yet the line stands in the
    // log once.
    EXPECT_EQ(dropped(), 1) << "said once in the run";

    // Beginning a run makes the gateway ready to report again, so the next dropped break raises
    // the total from 1 to 2.
    e->beginRun();
    NEWPAG(*e, 1, -2);
    EXPECT_EQ(dropped(), 2) << "and again in the next run";
}

TEST_F(PageGateway, APageLayerThatKeepsThePagesIsNotReported) {
    test::FakeHost host;
    e_ = test::makeEngine(&host);
    // SetUp connected the recorder to the engine just replaced. The new one has to be given it
    // too, or its pages would be dropped and the status line logged.
    e_->platform.setPages(&pages_);
    PAGEIO(*e_, "DO ", "V_RL0001", {}, {}, e_->report.nav.reply.c);
    NEWPAG(*e_, 1, -2);
    EXPECT_TRUE(std::find(host.logs.begin(), host.logs.end(), std::string(kDroppedPagesLine)) ==
                host.logs.end());
}

}  // namespace pagegateway_test
}  // namespace
}  // namespace kalvo
