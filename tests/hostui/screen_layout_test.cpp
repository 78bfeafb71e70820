// The shared text-layout rules of report pages: box characters, the line classes of a cell
// in its row and column, and the extent of a value field, each on small texts of 80-column
// rows worked by hand.

#include <gtest/gtest.h>

#include <string>

#include "hostui/screen_layout.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace screen_layout_test {

using test::caseTrace;
using test::show;

// Rows of text, each padded with blanks to 80 columns.
std::string rows(std::initializer_list<std::string> lines) {
    std::string out;
    for (std::string l : lines) {
        // Resizing also cuts a line longer than 80, so the text for row r begins at cell 80 r
        // whatever the lengths, and a cell is row x 80 + column. Case texts longer than a row
        // would lose their tail here.
        l.resize(80, ' ');
        out += l;
    }
    return out;
}

// The three questions are put to the same cell of the same text, because a cell can be a box
// character and still have no line class: the zero byte is blanked as one, yet gives -99 both
// ways.
TEST(ScreenLayout, BoxCharactersAndLineClasses) {
    struct Case {
        std::string text;
        int k;
        bool chinese;
        bool box;
        // Expected line classes: -1 where a line starts, 0 where it passes through, 1 where it
        // ends, and -99 where the cell has no line in that direction.
        int across, down;
        const char* why;
    };
    // Three rows with '|' in column 0. Cell 80 is the middle one, so it has a neighbour at cell 0
    // above and at cell 160 below.
    const std::string column = rows({"|", "|", "|"});
    const Case cases[] = {
        {"|--|", 0, false, true, -1, -99, "'|' before '-' starts a line across"},
        {"|--|", 1, false, true, 0, -99, "'-' between line characters passes through"},
        {"|--|", 3, false, true, 1, -99, "'|' after '-' ends it"},
        {"a-b", 1, false, false, -99, -99, "a lone '-' is a hyphen"},
        {"\xC4", 0, false, true, 0, -99, "code page 437 single line across"},
        {"\xDA", 0, false, true, -1, -1, "top-left corner: starts right and down"},
        {"\xD9", 0, false, true, 1, 1, "bottom-right corner: ends from left and above"},
        {"\xD4", 0, false, false, -99, -99, "0xD4 is not drawn as a line"},
        {"\xC4", 0, true, false, -99, -99, "the Chinese report has no code page 437 box characters"},
        {std::string(1, '\0'), 0, false, true, -99, -99, "a zero byte is blanked as a box character"},
        {column, 80, false, true, -99, 0, "'|' with '|' above and below passes down"},
        {rows({"|", "|-"}), 80, false, true, -1, 1, "'|' beside '-' with '|' above ends there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the rules worked by hand", {show("k", c.k)}));
        EXPECT_EQ(IsBoxChar(c.text, c.k, c.chinese), c.box);
        EXPECT_EQ(HorizontalLineClass(c.text, c.k, c.chinese), c.across);
        EXPECT_EQ(VerticalLineClass(c.text, c.k, c.chinese), c.down);
    }
}

// The template shares the text's cell numbering: the marker at cell k of tmpl decides in which
// direction the field is read from cell k of text. The '=' cases have a blank template, since
// there the character in the text itself is the anchor.
TEST(ScreenLayout, FieldText) {
    struct Case {
        std::string text, tmpl;
        // k is the cell of the marker or of the '='; lower is the first cell that a leftward
        // search may take. In "Pressure 150.0" the value fills columns 9 to 13, so a bound of 11
        // leaves columns 11 to 13, "0.0".
        int k, lower;
        const char* field;
        const char* why;
    };
    const Case cases[] = {
        {rows({"     12.5  mm"}), rows({"     {"}), 5, 0, "12.5", "'{': up to the pair of blanks"},
        {rows({"     SA 516 70   x"}), rows({"     {"}), 5, 0, "SA 516 70",
         "'{': single blanks belong to the field"},
        {rows({"Pressure 150.0"}), rows({"             }"}), 13, 0, "150.0",
         "'}': back to the first blank past the row's start"},
        {rows({"Pressure 150.0"}), rows({"             }"}), 13, 11, "0.0",
         "'}': not before the lower bound"},
        {rows({"  Pressure ="}), rows({""}), 11, 0, "Pressure =",
         "'=': back to the second blank passed"},
        {rows({"  a+="}), rows({""}), 4, 0, "=", "'=' after an operator: the '=' alone"},
        {rows({"Length ....... 12"}), rows({"                }"}), 16, 0, "12",
         "'}': a dot leader bounds the field"},
        {rows({"ab"}), rows({" x"}), 1, 0, "", "no marker: no field"},
        {rows({"Angle      ---  deg"}), rows({"           {"}), 11, 0, "---",
         "'{': a value's dashes are its text, not a rule"},
        {rows({"| Angle     --- |"}), rows({"              }"}), 14, 0, "---",
         "'}': back over a value's dashes to the blank before them"},
        {rows({"|     -     |"}), rows({"      ~"}), 6, 0, "-", "'~': a single dash centred"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the rules worked by hand", {show("k", c.k)}));
        EXPECT_EQ(FieldText(c.text, c.tmpl, c.k, c.lower, false), c.field);
    }
}

TEST(ScreenLayout, ValueDashesAreNoRules) {
    // A run of '-' is a value's text when it begins at a '{', ends at a '}' or holds a '~'
    // of the field layout: it reads 'x' in the copy the box tests take; every other '-'
    // stays as it is.
    struct Case {
        // rules is the whole copy expected back, of the same length as text, so a dash changed in
        // the wrong place fails the case just as a missed one does.
        std::string text, tmpl, rules;
        const char* why;
    };
    // The marker's place within the run decides. In the two-row case the first row's dashes fill
    // columns 1 to 5 with '{' at 3, so they stay; the second row's dashes begin at column 2, right
    // on their '{', and become 'x'.
    const Case cases[] = {
        {rows({"Angle ---  deg"}), rows({"      {"}), rows({"Angle xxx  deg"}), "'{' at the run's start"},
        {rows({"|Angle  ---|"}), rows({"          }"}), rows({"|Angle  xxx|"}), "'}' at the run's end"},
        {rows({"|  -  |"}), rows({"   ~"}), rows({"|  x  |"}), "'~' on the dash"},
        {rows({"|-----|"}), rows({""}), rows({"|-----|"}), "a box rule stays"},
        {rows({"|-----|", "  ---"}), rows({"   {", "  {"}), rows({"|-----|", "  xxx"}),
         "a marker inside a rule's run is not at its start: the rule stays"},
        {rows({"----{"}), rows({"    {"}), rows({"----{"}), "a rule up to a marker cell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string rules = RulesOnly(c.text, c.tmpl);
        EXPECT_EQ(rules, c.rules);
        // The expected copy tells which cells were a value's dashes. These are put through the box
        // tests again, to show that the copy does its job there: no box character and no line
        // across. The rule cases hold no 'x' and rest on the comparison above.
        for (int k = 0; k < static_cast<int>(c.text.size()); ++k)
            if (c.rules[static_cast<std::size_t>(k)] == 'x') {
                EXPECT_FALSE(IsBoxChar(rules, k, false)) << k;
                EXPECT_EQ(HorizontalLineClass(rules, k, false), -99) << k;
            }
    }
}

}  // namespace screen_layout_test
}  // namespace
}  // namespace kalvo
