// The page kit of the UHX tubesheet reports: how its items fall into the fields of a page,
// that values with unit code 00 print as held in every unit system, that a ninth token
// character is ignored, the rows of per-case values, the page counters and the empty
// second line of every page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine.h"
#include "report/linewriters.h"
#include "support/case_trace.h"
#include "support/fakes/page_recorder.h"
#include "support/run_tree.h"
#include "support/value_fields.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace {
namespace page_kit_test {

using test::fields;
using uhxreport::ValueLine;

class PageKit : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        e().platform.setPages(&pages_);
        SETUNS(e(), 1);
    }
    Engine& e() { return *tree_.e; }
    // The value line of the one page shown.
    std::string line() const { return pages_.pages.empty() ? "" : pages_.pages.back().valueLine; }
    std::vector<std::string> shownFields() const { return fields(line()); }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::PageRecorder pages_;
};

// Fields by the page layer's rule: every item ends with the delimiter, except a value token
// of alignment "A", which is followed by a blank and joins the item after it.
TEST_F(PageKit, ItemsMakeFieldsAsThePageLayerCountsThem) {
    // 2.5 "A" with its unit: one field; 3 "L": one; the dash: one.
    ValueLine(e()).start().value("E00A8200", 2.5f, "D00L01").value("E00L0000", 3.f).dash().show(
        "DO ", "V_MA0152");
    const auto first = shownFields();
    ASSERT_EQ(first.size(), 3u) << line();
    EXPECT_EQ(first[1], "3") << "no decimals: 3";
    EXPECT_EQ(first[2], "-");
    // An "A" value without a unit token merges with the value after it: one field.
    ValueLine(e()).start().value("E00A0200", 1.5f).value("E00L0200", 2.5f).show("DO ", "V_RL0121");
    const auto second = shownFields();
    ASSERT_EQ(second.size(), 1u) << line();
    EXPECT_EQ(second[0], "2 3") << "US units, no decimals: 1.5 and 2.5 round away from zero";
}

TEST_F(PageKit, DashBlankAndOneBlank) {
    // blank(): a field holding a blank; b01(): a field of one blank (both empty once
    // trimmed); each ends with the delimiter.
    ValueLine(e()).start().dash().blank().b01().value("E00L0000", 4.f).show("DO ", "V_MB0001");
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"-", "", "", "4"})) << line();
}

// Unit code 00 is never converted: in SI and metric units the value prints as held, while a
// length token (unit code 01) converts 2.5 in to 2.5 x 25.4 = 63.5 mm.
TEST_F(PageKit, UnitCodeZeroPrintsTheValueAsHeld) {
    struct Case { int system; const char* token; const char* expected; const char* why; };
    const Case kCases[] = {
        {2, "E00L2200", "2.5", "SI, unit code 00: as held"},
        {3, "E00L2200", "2.5", "metric, unit code 00: as held"},
        {2, "E00L2201", "63.5", "SI, unit code 01: 2.5 x 25.4 = 63.5"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand from the token rules"));
        SETUNS(e(), c.system);
        ValueLine(e()).start().value(c.token, 2.5f).show("DO ", "V_MB0001");
        ASSERT_EQ(shownFields().size(), 1u);
        EXPECT_EQ(shownFields()[0], c.expected);
    }
}

// A token of nine characters prints as its first eight: "E00A13000" is "E00A1300" (one
// decimal in US units, three in SI, unit code 00).
TEST_F(PageKit, NinthTokenCharacterIsIgnored) {
    struct Case { int system; const char* expected; };
    // 3.14159 to one decimal: 3.1; to three: 3.142 (the 4th decimal 5 rounds up).
    for (const Case c : {Case{1, "3.1 -"}, Case{2, "3.142 -"}}) {
        SCOPED_TRACE(c.expected);
        SETUNS(e(), c.system);
        ValueLine(e()).start().value("E00A13000", 3.14159f).dash().show("DO ", "V_MB0001");
        const std::string nine = line();
        ValueLine(e()).start().value("E00A1300", 3.14159f).dash().show("DO ", "V_MB0001");
        EXPECT_EQ(nine, line());
        ASSERT_EQ(fields(nine).size(), 1u) << "the A value joins the dash";
        EXPECT_EQ(fields(nine)[0], c.expected);
    }
}

// Case rows: cases 1 to n of a quantity; the U-tube table row in differential-pressure
// design prints only loading case 3 and a dash for cases 1, 2 and 4.
TEST_F(PageKit, CaseRowsAndTheDifferentialDesignRow) {
    const auto tenTimes = [](long c) { return 10.f * static_cast<float>(c); };
    ValueLine(e()).start().caseRow("E00L0000", tenTimes, 3).show("DO ", "V_MB0001");
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"10", "20", "30"}));
    ValueLine(e()).start().ruleDRow("E00L0000", tenTimes, false).show("DO ", "V_MB0001");
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"10", "20", "30", "40"}));
    ValueLine(e()).start().ruleDRow("E00L0000", tenTimes, true).show("DO ", "V_MB0001");
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"-", "-", "30", "-"}));
}

// Every page goes with an empty second line, whatever the report's second line holds.
TEST_F(PageKit, SecondLineGoesEmpty) {
    auto& held = e().report.lines.secondLine;
    std::fill(held.begin(), held.end(), 'X');
    ValueLine(e()).start().value("E00L0000", 1.f).show("DO ", "V_MB0001");
    ASSERT_EQ(pages_.pages.size(), 1u);
    EXPECT_EQ(pages_.pages[0].secondLine.find('X'), std::string::npos);
    EXPECT_EQ(std::string(pages_.pages[0].key.c_str()), "V_MB0001");
}

// A counted page adds 1; at the limit a page header (a report page break) comes and the
// count starts again at 0.
TEST_F(PageKit, CountedPagesBreakAtTheLimit) {
    struct Case {
        std::int64_t start, limit;
        std::vector<int> breaksAfter;  // breaks so far after counted pages 1, 2, ...
        const char* why;
    };
    const Case kCases[] = {
        {0, 2, {0, 1, 1, 2, 2}, "limit 2: a header after every second counted page"},
        {0, 3, {0, 0, 1, 1, 1, 2}, "limit 3: after every third"},
        {-1, 2, {0, 0, 1, 1, 2}, "from -1: the first header one page later"},
        {1, 2, {1, 1, 2}, "from 1: at once"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand from the counting rule"));
        pages_.breaks = 0;
        PageBlockCounter counter{c.start};
        for (std::size_t p = 0; p < c.breaksAfter.size(); ++p) {
            uhxreport::countPage(e(), counter, c.limit);
            EXPECT_EQ(pages_.breaks, c.breaksAfter[p]) << "after counted page " << p + 1;
        }
    }
}

}  // namespace page_kit_test
}  // namespace
}  // namespace kalvo
