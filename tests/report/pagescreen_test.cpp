// The routines of the interactive page screen: input fields read back and filled, the field
// search over the ring of cells, the key labels, the cell classes, one screen row and the
// text utilities.

#include "report/pagescreen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fakes/recording_device.h"

namespace kalvo {
namespace {
namespace pagescreen_test {

PageCells blankPage() {
    PageCells p;
    p.fill(' ');
    return p;
}
// The 1-based row and column become cell (row - 1) * 80 + col - 1, so row 24, column 1 is cell
// 1840. Nothing stops at column 80: a text too long for its row runs on into the next one, and it
// must end inside the page.
void put(PageCells& p, int row, int col, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        p[static_cast<std::size_t>((row - 1) * 80 + col - 1) + i] = s[i];
}

// Row 1: '#' in cells 1-2 and '@' in cells 5-7.
PageCells twoFields() {
    PageCells t = blankPage();
    put(t, 1, 1, "##");
    put(t, 1, 5, "@@@");
    return t;
}

// The template says which cells are input and the screen what stands in them. Each run of '#' or
// '@' gives one field ended by code 3, and code 25 ends the line. The 'U' of "DOU" turns "ab" into
// "AB"; DN and DF give their letter alone, without fields or end byte.
TEST(PageScreen, CollectPageValues) {
    const PageCells tmpl = twoFields();
    PageCells screen = blankPage();
    put(screen, 1, 1, "ab");
    put(screen, 1, 5, std::string("x\0z", 3));
    EXPECT_EQ(CollectPageValues("DOU", screen, tmpl), std::string("AB\x03X Z\x03\x19"));
    EXPECT_EQ(CollectPageValues("DO ", screen, tmpl), std::string("ab\x03x z\x03\x19"));
    EXPECT_EQ(CollectPageValues("DN ", screen, tmpl), "N");
    EXPECT_EQ(CollectPageValues("DF ", screen, tmpl), "F");
}

TEST(PageScreen, PlaceFieldValuesAndFindField) {
    const PageCells tmpl = twoFields();
    PageCells text = blankPage();
    PlaceFieldValues(std::string("ABC\x03xy\x19"), tmpl, text);
    EXPECT_EQ(std::string(text.data(), 8), "AB  xy  ") << "cut to 2 cells; the rest blank";
    // Fields are numbered from 1 but start is a 0-based cell: field 2 begins in column 5, which is
    // cell 4.
    EXPECT_EQ(FindField(tmpl, 2).start, 4);
    EXPECT_EQ(FindField(tmpl, 2).length, 3);
    EXPECT_EQ(FindField(tmpl, 3).start, -1);
}

// The ring of 1680 cells is 21 rows of 80. Backwards from cell 1, inside the first field, the
// search passes over that field's own start at 0 and comes round to cell 4. A page without fields
// gives -1.
TEST(PageScreen, FieldEdgesOverTheRing) {
    const PageCells tmpl = twoFields();
    EXPECT_EQ(NextFieldEdge(tmpl, 0, 1680), 4);
    EXPECT_EQ(NextFieldEdge(tmpl, 4, 1680), 0) << "round the ring";
    EXPECT_EQ(PreviousFieldStart(tmpl, 5, 1680), 0);
    EXPECT_EQ(PreviousFieldStart(tmpl, 1, 1679), 4);
    EXPECT_EQ(NextFieldEdge(blankPage(), 0, 1680), -1);
}

TEST(PageScreen, KeyLabelsAndCellActions) {
    PageCells text = blankPage();
    put(text, 24, 1, "F1=Help  F10=Save F3=End");
    const int row24 = 23 * 80;
    EXPECT_EQ(FindKeyLabel(text, row24 + 2), 1);
    EXPECT_EQ(FindKeyLabel(text, row24 + 12), 10);
    // Offset 17 is the blank between two labels: "F3" begins one cell further on, at 18, while
    // "F10=Save" began at 9.
    EXPECT_EQ(FindKeyLabel(text, row24 + 17), 3) << "the nearer one";
    std::array<char, 13> flags;
    flags.fill('N');
    PageCells tmpl = twoFields();
    EXPECT_EQ(PageCellAction(tmpl, text, flags, 0), 0) << "an input cell";
    EXPECT_EQ(PageCellAction(tmpl, text, flags, row24 + 2), 0) << "key 1 is off";
    flags[0] = 'Y';
    EXPECT_EQ(PageCellAction(tmpl, text, flags, row24 + 2), 1);
    // A number right of a field is copied into it.
    put(text, 1, 10, "12");
    // Cell 9 holds the first digit of "12". The call changes text, writing the number from the
    // start of the field at cells 4-6, and returns -1 where a key label gives its number.
    EXPECT_EQ(PageCellAction(tmpl, text, flags, 9), -1);
    EXPECT_EQ(std::string(text.data() + 4, 3), "12 ");
}

// Column 80 of each template row holds the row's flag, and the flag decides the class of the row's
// cells. An input cell is Input on an unflagged row but Red on an X row.
TEST(PageScreen, CellClassesFromRowFlags) {
    PageCells tmpl = blankPage();
    put(tmpl, 1, 80, "G");
    put(tmpl, 2, 80, "X");
    put(tmpl, 2, 3, "#");
    put(tmpl, 3, 3, "@");
    put(tmpl, 22, 80, "R");
    put(tmpl, 23, 80, "R");
    PageCells text = tmpl;
    const PageAttributes a = PageScreenAttributes(tmpl, text);
    EXPECT_EQ(a[0], screenclass::Green);
    EXPECT_EQ(a[80 + 2], screenclass::Red) << "an input cell on an X row";
    EXPECT_EQ(text[80 + 2], ' ');
    EXPECT_EQ(a[160 + 2], screenclass::Input);
    EXPECT_EQ(a[21 * 80], screenclass::KeyLines);
    EXPECT_EQ(a[22 * 80], screenclass::KeyLines);
}

TEST(PageScreen, ScreenLineAndTextUtilities) {
    test::RecordingScreen screen;
    ShowScreenLine(screen, 3, std::string("a\0b\nc", 5));
    ASSERT_EQ(screen.rows.size(), 1u);
    EXPECT_EQ(screen.rows[0].text, "a b c" + std::string(75, ' '));
    EXPECT_EQ(screen.rows[0].attribute, 15);
    EXPECT_EQ(TrimBlanks("  ab c  "), "ab c");
    EXPECT_EQ(TrimBlanks("   "), "");
    std::string s = " a b  c";
    EXPECT_EQ(RemoveBlanks(s), 3u);
    EXPECT_EQ(s.substr(0, 3), "abc");
    std::string n("a\0\0b", 4);
    // The count limits the work to the first two characters, so the NUL at index 2 stays.
    BlankNuls(n, 2);
    EXPECT_EQ(n, std::string("a \0b", 4));
}

}  // namespace pagescreen_test
}  // namespace
}  // namespace kalvo
