// The bellows cycle pages of the RUVOZ-rule path: page groups by the page code, paging by
// the page layer's replies, the page counters, the formula text, the marks of the pair
// page, the doubled stresses and that every installed page has a place for each field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/ruvozbelcycle.h"
#include "expjoints/report/expjoint_report.h"
#include "report/vocab.h"
#include "report_fixture.h"

namespace kalvo {
namespace {
namespace rbeldn_test {

namespace bc = ruvozbelcycle;
using test::number;
using Keys = std::vector<std::string>;

class CyclePages : public test::ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        test::setUnits(e(), 2);
        SetCompName(e(), 117, "Bellows joint");
        // Every word w of 201 to 314 holds w / 100, so each page shows where it read.
        for (long w = 201; w <= 314; ++w) e().store.in(w) = static_cast<float>(w) / 100.f;
    }
    void print(const std::string& code = "DO ", const std::string& replies = "") {
        log_.clear(replies);
        RBELDN(e(), code);
    }
    std::vector<std::string> f(const std::string& key, int nth = 0) { return log_.page(key, nth); }
};

const Keys kForward = {"|",        "V_DN0094", "V_DN0095", "|",        "V_DN0096",
                       "V_DN0097", "V_DN0098", "|",        "V_DN0099", "V_DN0100"};

TEST_F(CyclePages, SevenPagesInThreeGroupsWithTheirCounters) {
    print();
    EXPECT_EQ(log_.seq, kForward);
    const Keys keys = log_.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto p = f(keys[i]);
        ASSERT_GE(p.size(), 3u);
        EXPECT_EQ(p.front().substr(0, 4), "Bell") << "first four letters of the joint's name";
        EXPECT_EQ(p[p.size() - 2], std::to_string(i + 1));
        EXPECT_EQ(p.back(), "7");
    }
    // Page 94 starts with word 286 and its length unit; page 97 with word 293.
    EXPECT_NEAR(number(f("V_DN0094").at(1)), 2.86, 1e-6);
    EXPECT_NEAR(number(f("V_DN0097").at(1)), 3., 1e-6) << "word 293 = 2.93 with no decimals";
    expectEveryField();
}

TEST_F(CyclePages, DoubledStressesAndTheFormulaText) {
    struct Case {
        float switchWord;
        const char* text;
    };
    for (const Case c : {Case{2.f, "=1+C*(DSigvges/K-2)+0,1*B"},
                         Case{2.5f, "=1+C*(DSigvges/K-2)+0,1*B"}, Case{1.99f, ""}}) {
        SCOPED_TRACE(c.switchWord);
        e().store.in(bc::FormulaSwitch) = c.switchWord;
        print();
        const auto p = f("V_DN0100");
        ASSERT_EQ(p.size(), 22u);
        EXPECT_EQ(p[10], c.text);
        EXPECT_EQ(p[12], c.text);
        EXPECT_NEAR(number(p[11]), 2.75, 1e-6) << "word 275";
        EXPECT_NEAR(number(p[13]), 2.74, 1e-6) << "word 274";
    }
    // 2 x 259, 2 x 262, 2 x 304, 2 x 306.
    const auto p = f("V_DN0100");
    EXPECT_NEAR(number(p[2]), 2.58, 1e-6);
    const double doubled[] = {5.18, 5.24, 6.08, 6.12};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(number(p[3 + i]), doubled[i], 1e-5);
}

TEST_F(CyclePages, MarkWhereTheSecondValueIsBelowTheFirst) {
    e().store.in(308) = 5.f;  // pair 1: equal, no mark
    e().store.in(309) = 5.f;
    e().store.in(310) = 5.f;  // pair 2: second below
    e().store.in(311) = 4.99f;
    e().store.in(312) = 5.f;  // pair 3: second above
    e().store.in(313) = 6.f;
    print();
    const auto p = f("V_DN0099");
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[3], "");
    EXPECT_EQ(p[6], "*");
    EXPECT_EQ(p[9], "");
}

Keys forwardThen(Keys more) {
    Keys k = kForward;
    k.insert(k.end(), more.begin(), more.end());
    return k;
}

TEST_F(CyclePages, Paging) {
    struct Case {
        const char* code;
        const char* replies;
        Keys seq;
        const char* why;
    };
    const Case cases[] = {
        {"XO ",
         "",
         {"V_DN0094", "V_DN0095", "V_DN0096", "V_DN0097", "V_DN0098", "V_DN0099", "V_DN0100"},
         "no page group without a D code"},
        {"DO ", "3", {"|", "V_DN0094"}, "F3 ends at once"},
        {"DO ",
         "7 ",
         {"|", "V_DN0094", "V_DN0100"},
         "F7 on the first page shows the last; any other reply there ends"},
        {"DO ",
         "78 3",
         {"|", "V_DN0094", "V_DN0100", "V_DN0094", "V_DN0095"},
         "F8 on the last page starts again without a page group"},
        {"DO ", "      8 3", forwardThen({"V_DN0094", "V_DN0095"}), "F8 after paging forward"},
        {"DO ", "      7", forwardThen({"V_DN0099", "V_DN0100"}),
         "F7 on the last page goes back to page 99 without a page group"},
        {"DO ",
         "   7  3",
         {"|", "V_DN0094", "V_DN0095", "|", "V_DN0096", "V_DN0097", "V_DN0096", "V_DN0097",
          "V_DN0098"},
         "back from 97 to 96 opens no group, forward again to 97 neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        print(c.code, c.replies);
        EXPECT_EQ(log_.seq, c.seq);
    }
}

}  // namespace rbeldn_test
}  // namespace
}  // namespace kalvo
