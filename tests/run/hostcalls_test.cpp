// The status lines a lookup or a loop repeats: the first of each text is written where it
// comes, the later ones only counted, and the end of the run writes one line per text that
// came more than once.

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
    ASSERT_EQ(host.logs.size(), 48u);
    EXPECT_EQ(host.logs[0], "TSCHRT: chart data missing: chart 24, curve 2");
    EXPECT_EQ(host.logs[1], "TSCHRT: chart data missing: chart 26, curve 1");
    EXPECT_EQ(host.logs[2], "a routine line") << "routine lines stay as they are";
    EXPECT_EQ(host.logLevels[0], 2);

    hostRepeatedLinesSummary(*e);
    ASSERT_EQ(host.logs.size(), 50u) << "one line for each text that came more than once";
    EXPECT_EQ(host.logs[48],
              "Written once, came 45 times in this run: TSCHRT: chart data missing: chart 24, "
              "curve 2");
    EXPECT_EQ(host.logs[49],
              "Written once, came 3 times in this run: TSCHRT: chart data missing: chart 26, "
              "curve 1");
    EXPECT_EQ(host.logLevels[48], 2) << "at the level of its line";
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
