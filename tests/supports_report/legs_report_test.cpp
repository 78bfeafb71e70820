// The report of the EN 13445 bracket check, in SI units: the block holds the hand-worked
// check of one bracket (D 1000 mm, e2 3000, b 150, tL 12, b3 200, no pad; F 10000 N,
// F_max 26902.2 N), with a pad width of 249.26 and a width ratio of 0.812345 to show the
// rounding. Lengths print with up to one decimal, ratios with up to four, the factors of
// the check with up to three (trailing zeros dropped); the two products of the first page
// are formed here: 1.5 b3 = 300 and 0.6 b2 = 0.6 x 250 = 150.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "report/linewriters.h"
#include "report_log.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/rvsup.h"

namespace kalvo {
namespace {
namespace legs_report_test {

class BracketReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), 2);
        SETUNS(e(), 2);
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
        const std::pair<long, float> words[] = {
            {1, 1000.f},     {2, 3000.f},     {3, 3.f},      {4, 162.f},      {5, 200.f},
            {6, 0.812345f},  {7, 0.f},        {8, 198.f},    {9, 249.26f},    {10, 250.f},
            {11, 12.f},      {18, 40000.f},   {19, 10000.f}, {20, 0.f},       {21, 4.f},
            {22, 8.f},       {23, 1000.f},    {24, 100.f},   {27, 0.859255f}, {28, 2.23607f},
            {29, 0.178885f}, {30, 0.362319f}, {31, 62.5f},   {32, 1.04692f},  {33, 180.593f},
            {34, 26902.2f},  {35, 138.f},     {36, 150.f}};
        for (const auto& [n, v] : words) e().supports.legCheck(n) = v;
    }
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
    }
    Engine& e() { return *tree_.e; }
    void print() {
        log_.clear();
        RSPLEG(e(), "DO ", 3);
    }
    std::vector<std::string> f(const std::string& key) { return log_.fieldsOf(key); }

    test::RunTree tree_;
    test::ReportLog log_;
};

TEST_F(BracketReport, WithoutAPadThePagesOfTheBareBracket) {
    print();
    EXPECT_EQ(log_.seq,
              (std::vector<std::string>{"V_EN0051", "V_EN0121", "|", "V_EN0124", "V_EN0125", "C"}));
    const auto g = f("V_EN0051");
    ASSERT_EQ(g.size(), 21u);
    EXPECT_EQ(g[0], "1000 mm") << "D";
    EXPECT_EQ(g[9], "249.3 mm") << "pad width";
    EXPECT_EQ(g[10], "4") << "number of brackets";
    EXPECT_EQ(g[12], "3") << "e2 / D";
    EXPECT_EQ(g[13], "0.8123") << "(b + tL) / b3";
    EXPECT_EQ(g[14], "mm") << "the length unit alone";
    EXPECT_EQ(g[15], "0") << "pad thickness";
    EXPECT_EQ(g[18], "300") << "1.5 b3";
    EXPECT_EQ(g[19], "249.3") << "pad width";
    EXPECT_EQ(g[20], "150") << "0.6 b2";
    const auto l = f("V_EN0121");
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[5], "0 N") << "H: no step sets it";
    EXPECT_EQ(l[6], "10000 N") << "F";
    EXPECT_EQ(l[7], "0 N") << "H / n";
    const auto c = f("V_EN0124");
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0], "2.236") << "lambda";
    EXPECT_EQ(c[1], "0.859") << "K13";
    const auto m = f("V_EN0125");
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[2], "10000 N") << "F";
    test::expectPagesHoldEveryField(e(), log_);
}

TEST_F(BracketReport, APadSelectsThePagesOfThePaddedBracket) {
    for (const float pad : {10.f, 0.001f}) {
        e().supports.legCheck(7) = pad;
        print();
        EXPECT_EQ(log_.seq, (std::vector<std::string>{"V_EN0051", "V_EN0121", "|", "V_EN0122",
                                                      "V_EN0123", "C"}))
            << pad;
        test::expectPagesHoldEveryField(e(), log_);
    }
}

// The reply of the page layer is not examined: a reply that would page back changes
// nothing.
TEST_F(BracketReport, TheReplyIsNotExamined) {
    log_.clear("7777");
    RSPLEG(e(), "DO ", 3);
    EXPECT_EQ(log_.seq,
              (std::vector<std::string>{"V_EN0051", "V_EN0121", "|", "V_EN0124", "V_EN0125", "C"}));
}

}  // namespace legs_report_test
}  // namespace
}  // namespace kalvo
