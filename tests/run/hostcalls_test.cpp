// The status lines a lookup, a loop or a retried step repeats: the first of each text is
// written where it comes, the later ones only counted, and the end of the run writes one line
// per text that came more than once. Every status line of a run follows the rule.

#include "run/hostcalls.h"

#include <gtest/gtest.h>

#include <string>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace hostcalls_test {

TEST(StatusLineOnce, WritesEachTextOnceAndItsCountAtTheEnd) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    for (int pass = 0; pass < 45; ++pass) {
        hostStatusLineOnce(*e, 2, "TSCHRT: chart data missing: chart 24, curve 2");
        if (pass < 3) hostStatusLineOnce(*e, 2, "TSCHRT: chart data missing: chart 26, curve 1");
        hostStatusLine(*e, 1, "a routine line");
    }
    hostStatusLineOnce(*e, 3, "a line that comes once");
    ASSERT_EQ(host.logs.size(), 4u);
    EXPECT_EQ(host.logs[0], "TSCHRT: chart data missing: chart 24, curve 2");
    EXPECT_EQ(host.logs[1], "TSCHRT: chart data missing: chart 26, curve 1");
    EXPECT_EQ(host.logs[2], "a routine line") << "a routine line comes once too";
    EXPECT_EQ(host.logs[3], "a line that comes once");
    EXPECT_EQ(host.logLevels[0], 2);

    hostRepeatedLinesSummary(*e);
    ASSERT_EQ(host.logs.size(), 7u) << "one line for each text that came more than once";
    EXPECT_EQ(host.logs[4],
              "Written once, came 45 times in this run: TSCHRT: chart data missing: chart 24, "
              "curve 2");
    EXPECT_EQ(host.logs[5],
              "Written once, came 3 times in this run: TSCHRT: chart data missing: chart 26, "
              "curve 1");
    EXPECT_EQ(host.logs[6], "Written once, came 45 times in this run: a routine line");
    EXPECT_EQ(host.logLevels[4], 2) << "at the level of its line";
    EXPECT_EQ(host.logLevels[6], 1);
}

// A design pass that a resizing loop runs 7200 times, three component lines each: three
// lines in the log and three counts at the end, not 21600 lines.
TEST(StatusLineOnce, APassThatRepeatsLeavesItsLinesOnce) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    hostStatusLine(*e, 1, "before the loop");
    for (int pass = 0; pass < 7200; ++pass) {
        hostStatusLine(*e, 1, " EXJDES_New - TEMA type expansion  joint - component:   117");
        hostStatusLine(*e, 1, " V_CYLNDR - Entering - component:   117");
        hostStatusLine(*e, 1, " V_VCYLX - Cylinder calculations - component:   117");
    }
    hostStatusLine(*e, 1, "after the loop");
    ASSERT_EQ(host.logs.size(), 5u);
    EXPECT_EQ(host.logs[1], " EXJDES_New - TEMA type expansion  joint - component:   117");
    EXPECT_EQ(host.logs[4], "after the loop") << "the lines keep their order of first coming";
    hostRepeatedLinesSummary(*e);
    ASSERT_EQ(host.logs.size(), 8u);
    EXPECT_EQ(host.logs[7],
              "Written once, came 7200 times in this run:  V_VCYLX - Cylinder calculations - "
              "component:   117");
}

// More distinct texts than the run keeps: the later ones are written as any other line.
TEST(StatusLineOnce, TextsPastTheBoundAreWrittenEachTime) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    for (std::size_t k = 0; k < kMaxRepeatedLines; ++k)
        hostStatusLineOnce(*e, 1, "text " + std::to_string(k));
    hostStatusLineOnce(*e, 1, "one more");
    hostStatusLineOnce(*e, 1, "one more");
    EXPECT_EQ(host.logs.size(), kMaxRepeatedLines + 2);
    EXPECT_EQ(e->run.repeatedLines.size(), kMaxRepeatedLines);
}

}  // namespace hostcalls_test
}  // namespace
}  // namespace kalvo
