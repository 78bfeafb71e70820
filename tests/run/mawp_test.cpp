// Pressure results store: entries per component slot, zeros leave entries alone.

#include "run/mawp.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace mawp_test {

using test::FakeHost;
using Six = std::array<float, 6>;

// Feeds sets of six values to MAWP under a floating-point component number and checks what the
// store then holds. A slot is read back through entries, which copies first indices 1 to 6 of
// e.mawp into an array that can be compared whole. Calls made on the same engine build on one
// another, so the order of calls in a case is part of what is tested. The trace tests compare
// finished text lines, taken from the host's log or from the console file.
Six entries(const Engine& e, long slot) {
    Six out{};
    for (int k = 1; k <= 6; ++k) out[static_cast<std::size_t>(k - 1)] = e.mawp.at(k, slot);
    return out;
}

TEST(MawpStore, ZeroArgumentsLeaveEntriesAlone) {
    struct Call {
        float component;
        Six values;
    };
    struct Case {
        const char* why;
        std::vector<Call> calls;
        long slot;
        Six expected;
    };
    const Case kCases[] = {
        {"a later call names only the MAWP",
         {{12.f, {300, 15, 180, 70, 20, 320}}, {12.f, {0, 0, 250, 0, 0, 0}}},
         12,
         {300, 15, 250, 70, 20, 320}},
        {"design values and ambient values in two calls",
         {{61.f, {650, 17100, 285, 0, 0, 0}}, {61.f, {0, 0, 0, 70, 20000, 375}}},
         61,
         {650, 17100, 285, 70, 20000, 375}},
        {"12.9 is slot 12", {{12.9f, {1, 2, 3, 4, 5, 6}}}, 12, {1, 2, 3, 4, 5, 6}},
        {"a negative value is stored", {{5.f, {-20, 0, 0, 0, 0, 0}}}, 5, {-20, 0, 0, 0, 0, 0}},
        {"the last non-zero value stays",
         {{124.f, {0, 0, 150, 0, 0, 0}}, {124.f, {0, 0, 140, 0, 0, 0}}, {124.f, {}}},
         124,
         {0, 0, 140, 0, 0, 0}},
        {"slot 200 is the last", {{200.f, {1, 1, 1, 1, 1, 1}}}, 200, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // A new engine for each case keeps values stored by one case out of the next, so an
        // expected 0 means the slot was not written.
        auto e = test::makeEngine();
        // The calls share one engine and run in order. In the first case the second call carries
        // 250 in the third place and zeros elsewhere, so 180 becomes 250 and the other five stay.
        for (const auto& k : c.calls)
            MAWP(*e, k.component, k.values[0], k.values[1], k.values[2], k.values[3], k.values[4],
                 k.values[5]);
        EXPECT_EQ(entries(*e, c.slot), c.expected);
    }
}

TEST(MawpStore, ComponentsOutsideTheSlotsStoreNothing) {
    for (float component :
         {0.5f, 0.f, -3.f, 201.f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(component);
        FakeHost host;
        auto e = test::makeEngine(&host);
        MAWP(*e, component, 1, 2, 3, 4, 5, 6);
        // The whole store is scanned, not one slot, because a component such as NaN or 1e9 has no
        // slot of its own where a stray write could be expected.
        for (long s = 1; s <= MawpState::kEntries; ++s) ASSERT_EQ(entries(*e, s), Six{}) << s;
        // Below slot 1 the call is ignored; above the store it is refused in the log.
        EXPECT_EQ(host.logs.size(), component >= 201.f ? 1u : 0u);
    }
}

// Trace lines are console lines: to the console output unit's file when one is connected,
// else (a batch run) to the host's status log.
TEST(MawpStore, TraceLinesShowTheEntriesAfterTheUpdate) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    e->run.rc(rc::CurrentComponent) = 12.f;
    MAWP(*e, 12.f, 300, 15, 180, 70, 20, 320);
    EXPECT_TRUE(host.logs.empty()) << "no tracing asked for";

    e->run.trace.setWord(1, "TRAC");  // live words only: the store reads the saved copy
    e->run.trace.setWord(2, "MAWP");
    MAWP(*e, 12.f, 0, 0, 250, 0, 0, 0);
    EXPECT_TRUE(host.logs.empty());

    e->run.trace.setWord(21, "TRAC");
    e->run.trace.setWord(22, "ROUG");
    MAWP(*e, 12.f, 0, 0, 250, 0, 0, 0);
    EXPECT_TRUE(host.logs.empty()) << "MAWP not among the saved words";

    e->run.trace.setWord(23, "MAWP");
    // The arguments are mostly zeros, yet the expected line shows 300, 15, 70, 20 and 320 from the
    // first call: the trace prints the stored entries, not the arguments.
    MAWP(*e, 12.f, 0, 0, 250, 0, 0, 0);
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0], "     EXIT  MAWP - COMPONENT   12");
    EXPECT_EQ(host.logs[1],
              " MAWP   12      300.00     15.00    250.00     70.00     20.00    320.00");
}

TEST(MawpStore, TraceLinesGoToTheConsoleFileWhenOneIsConnected) {
    test::RunTree tree(test::RunTree::Install::Empty);
    Engine& e = *tree.e;
    const std::string console = tree.tmp + "console.txt";
    ASSERT_EQ(tree.connectText(e.files.consoleOutputUnit(), console), 0);
    e.run.rc(rc::CurrentComponent) = 61.f;
    e.run.trace.setWord(21, "TRAC");
    e.run.trace.setWord(40, "MAWP");
    MAWP(e, 61.f, 650, 17100, 285, 0, 0, 0);
    // The unit is released before the file is read, so the lines are in the file by then.
    e.files.units.release(e.files.consoleOutputUnit());
    EXPECT_EQ(test::readFile(console),
              "     EXIT  MAWP - COMPONENT   61\n"
              " MAWP   61      650.00  17100.00    285.00      0.00      0.00      0.00\n");
    EXPECT_TRUE(tree.host.logs.empty());
}

}  // namespace mawp_test
}  // namespace
}  // namespace kalvo
