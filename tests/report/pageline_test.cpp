// The page kit: the fields of a value line as the page layer receives them (each field
// followed by the delimiter, code 3, the line ended by code 25), the page code and key it is
// sent under, the second line it takes along, and the reply that comes back.

#include "report/pageline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "engine.h"
#include "support/fakes/page_recorder.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace pageline_test {

// A view on the kit with a field of its own, built as a report builds one.
class PairPage : public BasicPageLine<PairPage> {
  public:
    using BasicPageLine::BasicPageLine;
    PairPage& pair(float a, float b) { return value("E00L2200", a).value("E00L2200", b); }
};

class PageKit : public ::testing::Test {
  protected:
    void SetUp() override { e_->platform.setPages(&pages_); }
    // The value line of page n as sent, up to its end mark.
    std::string line(std::size_t n) const {
        const std::string& l = pages_.pages.at(n).valueLine;
        return l.substr(0, l.find('\x19') + 1);
    }
    test::PageRecorder pages_;  // outlives the engine that holds it
    std::unique_ptr<Engine> e_ = test::makeEngine();
};

// US units. E00L2200: two decimals at most, trailing zeros and a bare point dropped
// (12.345 -> "12.35", 12.5 -> "12.5", 3 -> "3"); D00L01 the length label "in", D00L28 the
// stress label "psi"; I00L a whole number; W00L10 a text of up to 10 characters.
TEST_F(PageKit, FieldsInTheOrderTheyAreGiven) {
    struct Case {
        const char* why;
        std::function<void(PageLine&)> fields;
        const char* expected;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"numbers without and with a unit label",
         [](PageLine& p) { p.value("E00L2200", 12.345f).value("E00L2200", 12.5f, "D00L01"); },
         "12.35\x03" "12.5\x03" "in\x03\x19"},
        {"a unit label alone", [](PageLine& p) { p.unit("D00L28").value("E00L2200", 3.f); },
         "psi\x03" "3\x03\x19"},
        {"an integer and a text",
         [](PageLine& p) { p.integer("I00L", 42).text("W00L10", "ABC"); },
         "42\x03" "ABC\x03\x19"},
        {"the dash of a value not formed", [](PageLine& p) { p.dash(); }, "-\x03\x19"},
        {"formed or not",
         [](PageLine& p) {
             p.valueOrDash(false, "E00L2200", 7.f).valueOrDash(true, "E00L2200", 7.f, "D00L01");
         },
         "-\x03" "7\x03" "in\x03\x19"},
        {"a value formed when above 0: 0 and no number give the dash",
         [nan](PageLine& p) {
             p.positiveOrDash("E00L2200", 0.f)
                 .positiveOrDash("E00L2200", nan, "D00L01")
                 .positiveOrDash("E00L2200", 2.5f, "D00L01");
         },
         "-\x03" "-\x03" "2.5\x03" "in\x03\x19"},
        {"one token for several values, one value several times",
         [](PageLine& p) { p.values("E00L2200", {1.f, 2.f}).repeat("E00L2200", 3.f, 2); },
         "1\x03" "2\x03" "3\x03" "3\x03\x19"},
        {"an empty line", [](PageLine&) {}, "\x19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        pages_.pages.clear();
        PageLine page(*e_, "DO ");
        c.fields(page.start());
        page.show("V_MB0001");
        ASSERT_EQ(pages_.pages.size(), 1u);
        EXPECT_EQ(line(0), c.expected);
    }
}

// start() opens a new line, so a line object serves page after page; opened() makes a line
// already open.
TEST_F(PageKit, EachPageStartsEmpty) {
    PageLine page(*e_, "DO ");
    page.start().text("W00L10", "FIRST").show("V_MB0001");
    page.start().text("W00L10", "NEXT").show("V_MB0002");
    PageLine::opened(*e_).integer("I00L", 7).show("DO ", "V_MB0003");
    ASSERT_EQ(pages_.pages.size(), 3u);
    EXPECT_EQ(line(0), "FIRST\x03\x19");
    EXPECT_EQ(line(1), "NEXT\x03\x19");
    EXPECT_EQ(line(2), "7\x03\x19");
}

// The page goes under the code of the line (or the one given with the key), with the key;
// the second line goes along only when the line was made for it; the reply comes back.
TEST_F(PageKit, CodeKeySecondLineAndReply) {
    auto& second = e_->report.lines.secondLine;
    second.fill(' ');
    second[0] = 'S';
    pages_.reply = "N2";

    PageLine plain(*e_, "SN");
    EXPECT_EQ(plain.start().dash().show("V_RL0001"), 'N');
    PageLine held(*e_, "SN", SecondLine::Held);
    char reply[5] = {'#', '#', '#', '#', '#'};
    EXPECT_EQ(held.start().dash().handOver("V_RL0002", reply), 'N');
    EXPECT_EQ(std::string(reply, 5), "N2   ");
    plain.start().dash().show("DO ", "V_RL0003");

    ASSERT_EQ(pages_.pages.size(), 3u);
    EXPECT_EQ(pages_.pages[0].code, std::string("SN \0", 4));
    EXPECT_EQ(pages_.pages[0].key, std::string("V_RL0001\0", 9));
    EXPECT_EQ(pages_.pages[0].secondLine, "") << "made without its second line";
    EXPECT_EQ(pages_.pages[1].secondLine.substr(0, 2), "S ") << "the second line as held";
    EXPECT_EQ(pages_.pages[2].code, std::string("DO \0", 4)) << "the code given with the key";
}

// A view keeps the kit's calls and its own in one chain.
TEST_F(PageKit, AViewChainsItsOwnFieldsWithTheKits) {
    PairPage(*e_, "DO ").start().text("W00L10", "AB").pair(1.f, 2.5f).dash().show("V_MB0009");
    ASSERT_EQ(pages_.pages.size(), 1u);
    EXPECT_EQ(line(0), "AB\x03" "1\x03" "2.5\x03" "-\x03\x19");
}

}  // namespace pageline_test
}  // namespace
}  // namespace kalvo
