// TEMA bundle defaults by shell size: outer tube limit by rear head family, baffle clearance,
// baffle thickness by nominal size and span, tie rods.

#include <gtest/gtest.h>

#include <string>

#include "bundle/tema_defaults.h"
#include "core/cells/bundle.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/bolting.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace tema_defaults_test {

using test::caseTrace;

// Checks V_STEMA, which turns a StemaInput of shell, channel, rear head, class, spacing and bolt
// size into the outer tube limit, clearance, baffle thickness and tie rods of a StemaResult. The
// fixture holds an engine set up for a US run with an inch bolt table, and shell24() supplies the
// base case that the inch tests vary. Part of the data travels outside the struct: baffle type and
// count, units, design code and bolt table sit in the engine, and the longest-span thickness comes
// back through the master. The table loops therefore call fresh() first and set such cells after
// it.
class TemaDefaults : public ::testing::Test {
  protected:
    // fresh() calls this again after beginRun(), so the setup that a repeated case relies on
    // belongs here and not in a constructor.
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        BOLTAB(e(), e().materials.boltTable, {}, 1.f, 1.f);  // inch bolts
    }
    Engine& e() { return *tree_.e; }
    void fresh() {
        e().beginRun();
        SetUp();
    }
    // 24 in OD x 0.375 in shell and channel (inside 23.25 in), class C, spacing 20, gw 0.5.
    static StemaInput shell24(std::int64_t rear = 10) {
        StemaInput in;
        in.ts = 0.375f;
        in.Ds = 24.f;
        in.tc = 0.375f;
        in.Dc = 24.f;
        in.rearType = rear;
        in.temaClass = 2;
        in.gw = 0.5f;
        in.s = 20.f;
        return in;
    }
    test::RunTree tree_;
};

TEST_F(TemaDefaults, ShellOf24InchesClassC) {
    const StemaResult r = V_STEMA(e(), shell24());
    EXPECT_FLOAT_EQ(r.clearance, 0.1875f);  // 23.25 > 17.5
    EXPECT_EQ(r.tieCount, 6);               // > 15.5: 6 of 3/8
    EXPECT_FLOAT_EQ(r.tieDia, 0.375f);
    EXPECT_FLOAT_EQ(r.baffleThk, 0.375f);  // int(20/6 + 0.99) = 4, size 2 (> 14.5)
    // A second output, written to the master and not to the result. It does not depend on the span
    // of 20: 0.5 is also what the huge-spacing rows of kBaffles reach at the last index for this
    // shell size.
    EXPECT_FLOAT_EQ(e().master.M(cells::bundle::BaffleLongestSpanThickness), 0.5f);
}

// Outer tube limit by rear head family (k = 1/4: Ds 24 is not above 24).
struct FamilyCase {
    // Class codes as the rows use them: 2 is C, 3 is R and 4 is no class. The bolt diameter db is
    // set just for rear type 60, where the limit depends on the bolt's edge distance; the other
    // rows leave it 0.
    std::int64_t rear, temaClass;
    float db, outer;
    const char* why;
};
constexpr FamilyCase kFamilies[] = {
    {10, 2, 0.f, 22.8125f, "L: 23.25 - 0.1875 - 0.25; Lc 23.0 not smaller"},
    {10, 3, 0.f, 22.75f, "L, class R: g 1/2, Lc 22.75 < 22.8125 governs"},
    {50, 2, 0.f, 21.5f, "S: 23.25 - 0.25 - (1 + 0.5)"},
    {40, 2, 0.f, 21.4375f, "P: dP = 23.25 - 0.25 - 0.0625 - 0.75 = 22.1875, less 0.75"},
    {42, 2, 0.f, 21.6875f, "code 42: larger of 21.4375 and 23.25 - 0.25 - 0.0625 - 1 - 0.25"},
    {80, 2, 0.f, 22.5625f, "W: n = 10, a = 1/4: 23.25 - 0.25 - 0.0625 - 0.375"},
    {60, 2, 0.75f, 18.625f, "T: E(3/4) 13/16, C = 21.375, less 0.875 + 0.25 + 0.125 + 1 + 0.5"},
    {60, 2, 0.4f, 19.35f, "T, 0.4 in: E of the 1/2 in bolt 0.625, C = 21.75, less 2.4"},
    {60, 2, 4.5f, 6.66f,
     "T beyond the listed edge distances: the 6 in bolt's 4.92, C = 13.16, less 6.5"},
    {70, 2, 0.f, 22.8125f, "U: as L"},
};

TEST_F(TemaDefaults, OuterTubeLimitByRearFamily) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        fresh();
        StemaInput in = shell24(c.rear);
        in.temaClass = c.temaClass;
        in.db = c.db;
        // The limits are chains of float subtractions, so they are compared with a tolerance and
        // not for equality.
        EXPECT_NEAR(V_STEMA(e(), in).outerLimit, c.outer, 1e-4f);
    }
}

// Span index and size index of the baffle table (shell 23.25: size 2).
struct BaffleCase {
    std::int64_t temaClass;
    // The spacing s is not always the span that selects the row: types 4 and 5 can halve it, as 20
    // becomes 10. The count is nonzero just in the type 5 rows. Classes C and R round differently:
    // a span of 20 gives int(3.3333 + 0.99) = 4 for C but int(3.3323) = 3 for R.
    float s, bafType, count1236, thickness;
    const char* why;
};
// The 1e30 rows guard the index limit: 1e30 / 6 fits no integer type, and converting it to one is
// undefined in C++, so the limit has to act before the conversion.
constexpr BaffleCase kBaffles[] = {
    {2, 5.f, 1.f, 0.f, 0.125f, "C: int(0.8333 + 0.99) = 1"},
    {3, 5.f, 1.f, 0.f, 0.1875f, "R: int(0.8323) = 0, limited to 1"},
    {3, 20.f, 1.f, 0.f, 0.375f, "R: int(3.3323) = 3"},
    {2, 20.f, 4.f, 0.f, 0.1875f, "type 4: span 10, int(1.6667 + 0.99) = 2"},
    {2, 20.f, 5.f, 1.f, 0.1875f, "type 5, N 1: span 10, index 2"},
    {2, 20.f, 5.f, -1.f, 0.375f, "type 5, N -1 taken as 0: span 20, index 4"},
    {2, 1e30f, 1.f, 0.f, 0.5f, "huge spacing: index limited to 6"},
    {4, 1e30f, 1.f, 0.f, 0.5f, "no class, huge spacing: index limited to 5"},
};

TEST_F(TemaDefaults, BaffleThicknessBySpan) {
    for (const auto& c : kBaffles) {
        SCOPED_TRACE(caseTrace(c.why, "baffle thickness tables, worked by hand"));
        fresh();
        // Type and count reach V_STEMA through the engine, so they are set after fresh() has begun
        // the new run.
        e().master.M(cells::bundle::BaffleType) = c.bafType;
        e().input.cell(in::Baffle5Count) = c.count1236;
        StemaInput in = shell24();
        in.temaClass = c.temaClass;
        in.s = c.s;
        EXPECT_FLOAT_EQ(V_STEMA(e(), in).baffleThk, c.thickness);
    }
}

// An inside diameter exactly on a band edge still belongs to the band below: 18.25 - 2 x 0.375 =
// 17.5 takes 0.125, while the 23.25 of the base case takes 0.1875.
TEST_F(TemaDefaults, BandsStartAboveTheirValue) {
    StemaInput in = shell24();
    in.Ds = 18.25f;  // inside 17.5
    in.Dc = 0.f;     // no channel: the shell-side limit stands
    in.tc = 0.f;
    StemaResult r = V_STEMA(e(), in);
    EXPECT_FLOAT_EQ(r.clearance, 0.125f);
    EXPECT_FLOAT_EQ(r.outerLimit, 17.5f - 0.125f - 0.25f);
    // Tie rod count and diameter given by the user come back unchanged, whatever the table holds
    // for the larger shell of 72 in.
    in.userTieCount = 7.f;
    in.userTieDia = 0.5f;
    in.Ds = 72.f;
    r = V_STEMA(e(), in);
    EXPECT_EQ(r.tieCount, 7);
    EXPECT_FLOAT_EQ(r.tieDia, 0.5f);
}

TEST_F(TemaDefaults, MetricTable) {
    // Design code 3, no TEMA class, millimetres: Dsi 590 -> row 2, s 500 -> int(3.33 + 1) = 4.
    test::setUnits(e(), 2);
    // The metric baffle table is reached with the units, this design code and class 4 together.
    // The span index then counts steps of 150 mm, as 500 / 150 = 3.33.
    e().run.rc(rc::DesignCodeCopy) = 3.f;
    StemaInput in;
    in.ts = 10.f;
    in.Ds = 610.f;
    in.tc = 10.f;
    in.Dc = 610.f;
    in.rearType = 10;
    in.temaClass = 4;
    in.s = 500.f;
    const StemaResult r = V_STEMA(e(), in);
    EXPECT_FLOAT_EQ(r.baffleThk, 8.f);
    EXPECT_FLOAT_EQ(e().master.M(cells::bundle::BaffleLongestSpanThickness), 10.f);
    EXPECT_FLOAT_EQ(r.clearance, 4.f);  // from 450
    EXPECT_EQ(r.tieCount, 6);           // from 250: 6 of 12
    EXPECT_FLOAT_EQ(r.tieDia, 12.f);
    // Ls = 590 - 4 - 6.35 = 579.65; Lc = 590 - 12 = 578 governs.
    EXPECT_NEAR(r.shellLimit, 579.65f, 1e-3f);
    // The result keeps both values: shellLimit stays at the shell-side 579.65 although the smaller
    // channel-side 578 becomes the outer limit.
    EXPECT_FLOAT_EQ(r.outerLimit, 578.f);
}

TEST_F(TemaDefaults, FloatingHeadBoltLimits) {
    const std::string small = test::messagesOf(tree_, [&] {
        StemaInput in = shell24(60);
        in.db = 0.4f;
        V_STEMA(e(), in);
    });
    EXPECT_NE(small.find("Message,Limit; 240;"), std::string::npos) << small;
    EXPECT_NE(small.find("0.400000"), std::string::npos) << small;
    // A new run for the second bolt, so that the check for the absence of 240 below concerns the
    // large bolt alone.
    fresh();
    const std::string large = test::messagesOf(tree_, [&] {
        StemaInput in = shell24(60);
        in.db = 4.5f;
        V_STEMA(e(), in);
    });
    EXPECT_NE(large.find("Message,Limit; 210;"), std::string::npos) << large;
    EXPECT_NE(large.find("4.500000"), std::string::npos) << large;
    EXPECT_EQ(large.find(" 240;"), std::string::npos) << large;
}

TEST_F(TemaDefaults, NoBoltTableTakesTheSplitRingLimit) {
    // An empty table offers no edge distance for the bolt. The same 0.75 in bolt gives 18.625 when
    // the table is loaded.
    e().materials.boltTable = BoltTable{};
    StemaInput in = shell24(60);
    in.db = 0.75f;
    // Cleared so that the count below covers this call alone: the fallback has to leave exactly
    // one log line.
    tree_.host.logs.clear();
    EXPECT_FLOAT_EQ(V_STEMA(e(), in).outerLimit, 21.5f);  // the S limit
    EXPECT_EQ(tree_.host.logs.size(), 1u);
}

TEST_F(TemaDefaults, TraceLines) {
    // Both words are needed to name the traced routine; the trace is then read back from the host
    // log.
    e().run.trace.setWord(1, "TRAC");
    e().run.trace.setWord(2, "STEM");
    tree_.host.logs.clear();
    V_STEMA(e(), shell24());
    // Stops the test here when nothing was logged, since front() on an empty container is
    // undefined.
    ASSERT_FALSE(tree_.host.logs.empty());
    EXPECT_EQ(tree_.host.logs.front().rfind("+++ Enter V_STEMA +++ Component", 0), 0u);
    bool exitLine = false;
    // The enter line must be the very first one, but the exit line may stand anywhere, as other
    // lines can follow it. A result of 0 from rfind with position 0 means that the line starts
    // with the text.
    for (const auto& l : tree_.host.logs)
        if (l.rfind("--- Exit V_STEMA --- Component", 0) == 0) exitLine = true;
    EXPECT_TRUE(exitLine);
}

}  // namespace tema_defaults_test
}  // namespace
}  // namespace kalvo
