// Standard support dimensions: the standard saddle by vessel diameter (two tables, a
// tolerance of 1 mm, the largest saddle with a Suggestion beyond them) and the standard
// radial offsets of a vertical unit's supports by the load on one support, q = 1.1 W / n,
// compared in pounds in every unit system.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "supports/supdim.h"
#include "supports/windqu.h"

namespace kalvo {
namespace {
namespace stdsupports_test {

constexpr MasterCell kFromAxis{13, 47}, kShellOD{3, 1};
constexpr long kBasePlateOffsetGiven = 1409;  // input id

class StandardSupports : public ::testing::Test {
  protected:
    void SetUp() override { tree_.setPaths(); }
    Engine& e() { return *tree_.e; }
    long logsNaming(const std::string& part) const {
        return std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// The rows as the tables give them: width, bolt spacing, depth, edge = depth / 2, gussets,
// gusset thickness, bolt hole, base plate thickness.
TEST_F(StandardSupports, SaddleByDiameter) {
    struct Case {
        float d;
        StandardSaddle row;
        const char* why;
    };
    const Case cases[] = {
        {220.f, {200, 150, 120, 60, 1, 8, 18.5f, 8}, "219 row: within the 1 mm tolerance"},
        {221.f, {240, 190, 120, 60, 1, 8, 18.5f, 8}, "beyond 220: the 273 row"},
        {100.f, {200, 150, 120, 60, 1, 8, 18.5f, 8}, "small vessel: the first row"},
        {509.f, {420, 350, 120, 60, 1, 8, 18.5f, 8}, "508 row, still the first table"},
        {510.f, {500, 350, 120, 60, 2, 8, 24, 8}, "above 509: the 600 row of the second table"},
        {600.f, {500, 350, 120, 60, 2, 8, 24, 8}, "600 row"},
        {601.f, {500, 350, 120, 60, 2, 8, 24, 8}, "601: still the 600 row"},
        {1150.f, {900, 750, 160, 80, 2, 10, 24, 10}, "1200 row"},
        {1401.f, {1150, 1000, 200, 100, 2, 12, 24, 12}, "1400 row"},
        {2001.f, {1450, 1300, 200, 100, 2, 12, 24, 12}, "2000 row, no message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the tables", {test::show("D", c.d)}));
        const StandardSaddle s = SADSTD(e(), c.d);
        EXPECT_EQ(s.width, c.row.width);
        EXPECT_EQ(s.boltSpacing, c.row.boltSpacing);
        EXPECT_EQ(s.length, c.row.length);
        EXPECT_EQ(s.edge, c.row.edge);
        EXPECT_EQ(s.ribs, c.row.ribs);
        EXPECT_EQ(s.web, c.row.web);
        EXPECT_EQ(s.boltHole, c.row.boltHole);
        EXPECT_EQ(s.plate, c.row.plate);
    }
    EXPECT_FALSE(test::posted(e(), 125));
}

// Beyond 2001 mm: the 2000 row and Suggestion 125 for the first support; word 10 put back.
TEST_F(StandardSupports, SaddleBeyondTheTables) {
    e().run.rc(rc::CurrentComponent) = 1.f;
    StandardSaddle s;
    const std::string lines = test::messagesOf(tree_, [&] { s = SADSTD(e(), 2100.f); });
    EXPECT_EQ(s.width, 1450.f);
    EXPECT_EQ(s.boltSpacing, 1300.f);
    EXPECT_EQ(s.length, 200.f);
    EXPECT_EQ(s.edge, 100.f);
    EXPECT_EQ(s.ribs, 2.f);
    EXPECT_EQ(s.boltHole, 24.f);
    EXPECT_TRUE(test::posted(e(), 125, 47));
    EXPECT_NE(lines.find("Message,Suggestion; 125;47;"), std::string::npos) << lines;
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 1.f);
}

// q = 1.1 W / n; the first row whose limit is above q (23500, 45000, 70000, 100000 lbf):
// c1, c2 = (4, 6), (4, 6), (5, 7), (6, 8) in, times 25.4 for SI and metric jobs.
TEST_F(StandardSupports, OffsetsByLoad) {
    struct Case {
        long units;
        float w;
        long n;
        float c1, c2;
        const char* why;
    };
    const Case cases[] = {
        {1, 81818.f, 2, 4.f, 6.f, "q = 44999.9 lbf: row 2"},
        {1, 81819.f, 2, 5.f, 7.f, "q = 45000.45 lbf: row 3"},
        {1, 450000.f, 11, 5.f, 7.f, "q = 45000 exactly moves to row 3"},
        {1, 999990.f, 11, 6.f, 8.f, "q = 99999 lbf: row 4"},
        {1, 81819.f, 0, 5.f, 7.f, "no supports counted: 2"},
        {1, 81819.f, -3, 5.f, 7.f, "a negative count: 2"},
        {2, 190058.f, 2, 101.6f, 152.4f,
         "SI: q = 104531.9 N = 23499.8 lbf: row 1 (not beyond the table)"},
        {2, 2500000.f, 11, 127.f, 177.8f, "SI: q = 250000 N = 56202.5 lbf: row 3"},
        {3, 250000.f, 11, 127.f, 177.8f, "metric: q = 25000 kgf = 55114.6 lbf: row 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand",
                                     {test::show("W", c.w), test::show("n", c.n)}));
        float c1 = -1.f, c2 = -1.f;
        SUPLOD(e(), c.units, c.w, c.n, c1, c2);
        EXPECT_NEAR(c1, c.c1, 1e-4f);
        EXPECT_NEAR(c2, c.c2, 1e-4f);
    }
    EXPECT_EQ(logsNaming(" SUPLOD - "), 0);
}

// A load per support at or beyond 100000 lbf takes the last row, with a status-log line
// (the bolt circle must lie outside the shell).
TEST_F(StandardSupports, OffsetsBeyondTheLastRow) {
    struct Case {
        float w;
        long n;
        const char* why;
    };
    const Case cases[] = {
        {1000000.f, 11, "q = 100000 lbf exactly"},
        {1200000.f, 11, "q = 120000 lbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the sound behaviour"));
        tree_.host.logs.clear();
        float c1 = -1.f, c2 = -1.f;
        SUPLOD(e(), 1, c.w, c.n, c1, c2);
        EXPECT_EQ(c1, 6.f);
        EXPECT_EQ(c2, 8.f);
        EXPECT_EQ(logsNaming(" SUPLOD - load per support"), 1);
    }
}

// A given base plate extent replaces c2; a support dimension from the vessel axis replaces
// it again: |700 - 1000/2| = 200, |300 - 500| = 200.
TEST_F(StandardSupports, GivenBasePlateOffset) {
    struct Case {
        float given, fromAxis, c2;
        const char* why;
    };
    const Case cases[] = {
        {150.f, 0.f, 150.f, "input 1409 alone"},
        {150.f, 700.f, 200.f, "M(13,47) wins over input 1409"},
        {0.f, 300.f, 200.f, "M(13,47) inside the shell radius: the magnitude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        e().input.cell(kBasePlateOffsetGiven) = c.given;
        e().master.M(kFromAxis) = c.fromAxis;
        e().master.M(kShellOD) = 1000.f;
        float c1 = -1.f, c2 = -1.f;
        SUPLOD(e(), 1, 81818.f, 2, c1, c2);
        EXPECT_EQ(c1, 4.f);
        EXPECT_EQ(c2, c.c2);
    }
}

}  // namespace stdsupports_test
}  // namespace
}  // namespace kalvo
