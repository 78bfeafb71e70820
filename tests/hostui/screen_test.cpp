// The text screen: its geometry, the lines drawn for box characters, the words, values and
// dot leaders of a page, the screen buffers, the colours on the canvas and in the terminal
// view, the word table and the page shown last. The canvas is the recording fake (texts
// measured 10 pixels a character with fonts 20 high) on a client of 960 x 600 pixels:
// cw = 960 / 80 = 12, ch = 600 / 25 = 24, mx = (960 / 2) / 80 = 6, hcw = 6, hch = 12.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "hostui/screen.h"
#include "hostui/terminal.h"
#include "platform/graphics/drawing_canvas.h"
#include "support/case_trace.h"
#include "support/fakes/recording_device.h"
#include "support/files.h"
#include "support/page_tree.h"

namespace kalvo {
namespace {
namespace screen_test {

// cairo and fontconfig keep static caches: released before the program ends.
struct CanvasCaches : ::testing::Environment {
    void TearDown() override { releaseDrawingCaches(); }
};
// The variable exists for its initializer, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object and deletes it, so the bare new must not be
// paired with a delete here.
[[maybe_unused]] ::testing::Environment* const kCaches =
    ::testing::AddGlobalTestEnvironment(new CanvasCaches);

using test::caseTrace;
using test::show;

// Chosen so that 80 columns and 25 rows divide them without remainder. Another size moves nearly
// all the coordinates worked out in the cases below.
constexpr int kW = 960, kH = 600;

// The height of 20 in both fonts matters: it gives the recording canvas its 10 pixels a character,
// on which the expected text positions rest.
ScreenMetrics fakeMetrics() {
    ScreenMetrics m;
    m.textFont = {"Arial", 20, 400, 0};
    m.fieldFont = {"Arial", 20, 700, 0};
    m.width = kW;
    m.height = kH;
    return m;
}

// An engine whose screen draws on the recording canvas.
struct Screen {
    // Declared before e, since members are initialized in this order and e binds to the engine
    // that owner holds.
    std::unique_ptr<Engine> owner = std::make_unique<Engine>();
    Engine& e = *owner;
    // Borrowed: the canvas belongs to the engine after the constructor. The pointer must not be
    // used once another canvas has been set or the engine is gone.
    test::RecordingDevice* dev = nullptr;
    Screen() {
        EXPECT_TRUE(SetScreenMetrics(e, fakeMetrics()));
        auto d = std::make_unique<test::RecordingDevice>();
        // Taken before the move, which leaves d empty.
        dev = d.get();
        SetScreenCanvas(e, std::move(d));
    }
    ScreenState& s() { return e.hostui.screen; }
    // The calls of one kind ("textOut", "moveTo lineTo").
    std::vector<std::string> calls(const std::string& kinds) const {
        std::vector<std::string> out;
        for (const auto& c : dev->calls) {
            const std::string kind = c.substr(0, c.find(' '));
            // Both sides are wrapped in blanks so that whole words are compared: a kind that is
            // just the beginning of a listed one does not match.
            if ((" " + kinds + " ").find(" " + kind + " ") != std::string::npos) out.push_back(c);
        }
        return out;
    }
    // One row of text (blank-padded to 80) painted with attribute a.
    void paintRow(int row, const std::string& text, std::uint8_t a = 0) {
        std::string t = text;
        // A full row is painted, so blanks replace what the row held before. Text beyond column 79
        // is cut and does not run into the next row.
        t.resize(80, ' ');
        const std::vector<std::uint8_t> attrs(80, a);
        DrawScreenText(e, t, attrs, 80, row * 80);
    }
};

// Writes characters straight into the screen buffer from cell p, without drawing and without
// touching the attributes. Nothing checks the range, so p plus the length must stay within the
// buffer.
void put(ScreenState& s, int p, const std::string& text) {
    std::copy(text.begin(), text.end(), s.chars.begin() + p);
}

TEST(ScreenGeometry, CellsAndPoints) {
    Screen sc;
    EXPECT_EQ(sc.s().cw, 12);
    EXPECT_EQ(sc.s().ch, 24);
    EXPECT_EQ(sc.s().mx, 6);
    EXPECT_EQ(CellToPoint(sc.s(), 881), (GfxPoint{18, 264}));  // column 1, row 11: 12 + 6, 11 x 24
    struct Case {
        int x, y, p;
        const char* why;
    };
    // Points left of the first column depend on integer division rounding towards zero: (5 - 6) /
    // 12 is 0, not -1, so the 6-pixel margin still belongs to column 0. Further left the quotient
    // turns negative and the result is 0.
    const Case cases[] = {
        {5, 30, 80, "(5 - 6) / 12 truncates to column 0; 30 / 24 = row 1"},
        {-30, 10, 0, "(-30 - 6) / 12 = -3: a negative position gives 0"},
        {965, 599, 1999, "(965 - 6) / 12 = 79, 599 / 24 = 24"},
        {0, 2147483647, 2147483647, "a row beyond the range of int: its largest value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("x", c.x), show("y", c.y)}));
        EXPECT_EQ(PointToCell(sc.s(), c.x, c.y), c.p);
    }
    ScreenMetrics tiny = fakeMetrics();
    // 79 / 80 is 0 in whole numbers, and a cell width of 0 would later be a divisor in
    // PointToCell.
    tiny.width = 79;  // no room for 80 cells: cw would be 0
    EXPECT_FALSE(SetScreenMetrics(sc.e, tiny));
    tiny.width = 40000;  // more than an image can hold
    EXPECT_FALSE(SetScreenMetrics(sc.e, tiny));
    // Refused metrics leave the earlier ones in force: the cell width is still that of the
    // 960-pixel client.
    EXPECT_EQ(sc.s().cw, 12);
}

TEST(ScreenLines, RunsRulesFramesAndBottomLine) {
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // buffers through their argument.
        void (*setup)(ScreenState&);
        int firstRow, count;
        std::vector<std::string> lines;
        const char* why;
    };
    // A run is drawn when a cell after it, within the cells scanned, closes it. The last two cases
    // show this with the same '|' in rows 1 to 3: scanning five rows reaches the empty row 4,
    // which ends the line at y = 96, while scanning four stops at row 3 with the line still open.
    const Case cases[] = {
        {[](ScreenState& s) { put(s, 400, "|----|"); }, 5, 1,
         {"moveTo 12,132", "lineTo 72,132"},
         "row 5: from x(400) + hcw = 12 to x(406) - hcw = 78 - 6 = 72, at 5 x 24 + 12"},
        {[](ScreenState& s) { put(s, 474, "|-----"); }, 5, 1, {},
         "a run reaching column 79 with '-' there is not closed: not drawn"},
        {[](ScreenState&) {}, 22, 1, {"moveTo 0,551", "lineTo 960,551"},
         "row 22: x(1760) - 6 = 0 to x(1839) + 6 = 954 + 6, at 528 + 24 - 1"},
        {[](ScreenState& s) { s.attrs[239] = 'u'; }, 2, 1, {"moveTo 6,72", "lineTo 948,72"},
         "rule 'u' under row 2: x(160) = 6 to x(239) - hcw = 954 - 6, at 48 + 24"},
        {[](ScreenState& s) { std::fill_n(s.attrs.begin() + 250, 5, 5); }, 3, 1,
         {"moveTo 124,72", "lineTo 186,72", "lineTo 186,96", "lineTo 124,96", "lineTo 124,72"},
         "input field in columns 10-14 of row 3: x(250) - 2 = 124, x(255) = 186, y 72 to 96"},
        {[](ScreenState& s) { s.chars[83] = s.chars[163] = s.chars[243] = '|'; }, 0, 5,
         {"moveTo 48,24", "lineTo 48,96"},
         "vertical run in column 3, rows 1-3: x(83) + hcw = 48, from y(83) = 24 to y(323) = 96"},
        {[](ScreenState& s) { s.chars[83] = s.chars[163] = s.chars[243] = '|'; }, 0, 4, {},
         "the same run reaching the last row scanned: not drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        // A new screen for each case, so that characters and attributes set by one do not add
        // lines to the next.
        Screen sc;
        c.setup(sc.s());
        // The lines are read from the screen buffers, so the setup has to come first. No text is
        // painted in this test.
        DrawScreenLines(sc.e, c.firstRow, c.count);
        EXPECT_EQ(sc.calls("moveTo lineTo"), c.lines);
    }
}

TEST(ScreenText, LeadersStretchToTheNextCell) {
    struct Case {
        const char* text;
        int cw;
        const char* drawn;
        const char* why;
    };
    // Here q counts the characters up to the end of the first run of dots, w is their width and u
    // the width of one dot. The room of q cells less w, divided by u, gives the dots added:
    // "a..b...c" has q = 3, so 6 dots join the first 2 and the later run keeps its 3.
    const Case cases[] = {
        {"ab....cd", 12, "ab.....cd",
         "q = 6, w = 60, q cw = 72, u = 40 / 4 = 10: (72 - 60) / 10 = 1 dot more"},
        {"ab.cd", 12, "ab.cd", "a single dot is no leader"},
        {"ab..cd", 9, "ab..cd", "q = 4, w = 40 > 4 x 9 = 36: a negative stretch leaves it"},
        {"a..b...c", 30, "a........b...c", "only the first run: q = 3, (90 - 30) / 10 = 6 dots more"},
    };
    test::RecordingDevice dev;
    // Gives 10 pixels a character, as on the screen's own canvas; no engine is needed, since the
    // function takes the device and the cell width directly.
    dev.font_.height = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("text", c.text), show("cw", c.cw)}));
        EXPECT_EQ(StretchLeaders(dev, c.text, c.cw), c.drawn);
    }
}

TEST(ScreenText, ValuesOnTheirMarkers) {
    struct Case {
        int row;
        const char* text;
        // The cell on the whole screen, not the column: 280 is row 3, column 40. It must lie in
        // the row painted, or the case tests nothing.
        int marker;
        char kind;
        // Where the marker's value begins in values, counted in bytes, or -1 for a marker that has
        // none. Byte 3 ends a value and byte 0x19 stands after the last one.
        int index;
        const char* values;
        std::vector<std::string> drawn;
        const char* why;
    };
    // A value is drawn by its own width of 10 pixels a character, not on the 12-pixel grid, so its
    // marker fixes one edge or the centre. Cells the value does not cover are drawn as words from
    // their cell's x: "mm" in column 16 lands at 6 + 16 x 12 = 198.
    const Case cases[] = {
        {3, "                                     12.5", 280, '}', 0, "12.5\x03\x19",
         {"textOut 458,72 12.5"}, "right: x(280) = 486, 486 + 12 - 4 x 10 = 458, y = 72"},
        {4, "          7.25  mm", 330, '{', 0, "7.25  mm\x03\x19",
         {"textOut 126,96 7.25", "textOut 198,96 mm "},
         "left: the value cut at its first pair of blanks, at x(330) = 126; 'mm' as words"},
        {5, "", 410, '{', -1, "\x19", {}, "a marker without a value on a blank cell: nothing"},
        {5, "          abc", 410, '{', -1, "\x19", {"textOut 126,120 abc "},
         "a marker without a value on text: no value, the pass goes on, the words drawn"},
        {3, "                                     12.5", 280, '}', 0, "12.5",
         {"textOut 450,72 12.", "textOut 488,72  "},
         "no end byte: the value is one blank at 498 - 10 = 488; 3 cells before it as words"},
        {6, "                                       abc", 520, '~', 0, "abc\x03\x19",
         {"textOut 477,144 abc"},
         "centred: D = 1, at x(520) - (30 - 12) / 2 = 486 - 9 = 477, y = 144"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("text", c.text)}));
        Screen sc;
        // The markers and values must be in place before the row is painted, because painting
        // looks them up by cell in the page shown last.
        ShownPage& page = sc.e.report.pageLayer.shown;
        page.tmpl[static_cast<std::size_t>(c.marker)] = c.kind;
        page.valueIndex[static_cast<std::size_t>(c.marker)] = c.index;
        page.valueText = c.values;
        sc.paintRow(c.row, c.text);
        EXPECT_EQ(sc.calls("textOut"), c.drawn);
    }
}

TEST(ScreenText, AValuesDashesAreTextABoxRuleALine) {
    // Row 4 "Angle      ---  deg" with a '{' at column 11: the "---" of a field without a
    // number; row 5 "|---|" is the page's own rule.
    Screen sc;
    ShownPage& page = sc.e.report.pageLayer.shown;
    // Cell 331 is row 4, column 11, the first dash of the value; a marker further along the run
    // would leave the dashes a rule.
    page.tmpl[331] = '{';
    page.valueIndex[331] = 0;
    page.valueText = "---\x03\x19";
    // Both rows go into the buffer because the line pass below reads it. Row 5 is never painted as
    // text in this test, so this is how its rule gets there.
    put(sc.s(), 320, "Angle      ---  deg");
    put(sc.s(), 400, "|---|");
    sc.paintRow(4, "Angle      ---  deg");
    // "Angle " at x(320) = 6, the value at x(331) = 6 + 11 x 12 = 138, "deg " at x(336) = 198;
    // y = 4 x 24 = 96.
    EXPECT_EQ(sc.calls("textOut"), (std::vector<std::string>{"textOut 6,96 Angle ", "textOut 138,96 ---",
                                                             "textOut 198,96 deg "}));
    // Forgets the calls of the text pass, so that the lines checked next come from the line pass
    // alone.
    sc.dev->calls.clear();
    DrawScreenLines(sc.e, 4, 2);
    // No rule through the value (it would run at y = 96 + hch = 108); the rule of row 5 from
    // x(400) + hcw = 12 to x(405) - hcw = 66 - 6 = 60, at 120 + 12 = 132.
    EXPECT_EQ(sc.calls("moveTo lineTo"), (std::vector<std::string>{"moveTo 12,132", "lineTo 60,132"}));
}

TEST(ScreenText, EqualsSignsAlignedTwoRowsApart) {
    // Rows 8 and 10 in one run, '=' in column 11 of both: each field is right-aligned on
    // its '=' cell, x(651) + cw = 150: "Pressure =" (100 wide) at 50, "Temp =" (60) at 90.
    Screen sc;
    // Three rows in one string: offsets 0, 80 and 160 are rows 8, 9 and 10. "Pressure =" at 2 ends
    // at 11 and "Temp =" at 166 ends at 171, which is column 11 again; row 9 between them stays
    // blank.
    std::string text(240, ' ');
    text.replace(2, 10, "Pressure =");
    text.replace(166, 6, "Temp =");
    const std::vector<std::uint8_t> attrs(240, 0);
    DrawScreenText(sc.e, text, attrs, 240, 640);
    EXPECT_EQ(sc.calls("textOut"),
              (std::vector<std::string>{"textOut 50,192 Pressure =", "textOut 90,240 Temp ="}));
}

TEST(ScreenBuffers, StoredRunsAndTheWholeScreen) {
    Screen sc;
    const std::string row(80, 'A');
    std::vector<std::uint8_t> attrs(80, 2);
    // The last cell differs from its neighbour to show that column 79 is stored with the attribute
    // of column 78, and that this is done on a copy.
    attrs[79] = 3;
    DrawScreenText(sc.e, row, attrs, 80, 880);
    EXPECT_EQ(std::string(sc.s().chars.data() + 880, 80), row);  // row 11
    // The cells just before and just after the run are still zero, so the run was stored in its
    // own 80 cells.
    EXPECT_EQ(sc.s().chars[879], '\0');
    EXPECT_EQ(sc.s().chars[960], '\0');
    EXPECT_EQ(sc.s().attrs[958], 2);
    EXPECT_EQ(sc.s().attrs[959], 2) << "column 79 takes the attribute of column 78";
    EXPECT_EQ(attrs[79], 3) << "the caller's attributes are not changed";

    // Placed in column 79 on purpose: if painting the whole screen stored its runs again, this
    // cell would take the attribute of column 78 and the 'u' that asks for a rule would be lost.
    sc.s().attrs[239] = 'u';
    const auto before = sc.s().attrs;
    const auto chars = sc.s().chars;
    PaintWholeScreen(sc.e);
    EXPECT_EQ(sc.s().attrs, before) << "painting from the buffers stores nothing";
    EXPECT_EQ(sc.s().chars, chars);
    EXPECT_FALSE(sc.calls("textOut").empty());

    test::RecordingDevice other;  // a run painted on another device context is stored too
    // The run goes to the device passed in, while the characters still land in the engine's own
    // buffer, from where a later repaint can draw them.
    PaintScreenRun(sc.e, other, std::string(3, 'C'), std::vector<std::uint8_t>(3, 1), 3, 1500);
    EXPECT_EQ(std::string(sc.s().chars.data() + 1500, 3), "CCC");
    EXPECT_FALSE(other.calls.empty());

    DrawScreenCell(sc.e, 'Z', 5, 1000);
    EXPECT_EQ(sc.s().chars[1000], 'Z');
    EXPECT_EQ(sc.s().attrs[1000], 5);
}

TEST(ScreenBuffers, LimitsAreKept) {
    Screen sc;
    // A run past the screen's end is cut at cell 1999; nothing is written beyond it.
    const std::string text(2100, 'B');
    const std::vector<std::uint8_t> attrs(2100, 1);
    // From cell 1990 there is room for 10 of the 2100 characters. The check of cell 1989 shows
    // that the run is cut at its end and not shifted back to fit.
    DrawScreenText(sc.e, text, attrs, 2100, 1990);
    EXPECT_EQ(std::string(sc.s().chars.data() + 1990, 10), std::string(10, 'B'));
    EXPECT_EQ(sc.s().chars[1989], '\0');
    DrawScreenText(sc.e, text, attrs, 5, 2000);  // starts past the screen: nothing
    // A negative count must store nothing either; cell 0, still zero, shows it.
    DrawScreenText(sc.e, text, attrs, -1, 0);
    EXPECT_EQ(sc.s().chars[0], '\0');

    // A value of 300 characters is drawn with its first 175, right-aligned on its marker
    // at x(100) + cw - 175 x 10 = 246 + 12 - 1750; a text whose leaders would stretch past
    // 599 characters stops there.
    sc.dev->calls.clear();
    ShownPage& page = sc.e.report.pageLayer.shown;
    // Cell 100 is row 1, column 20, where the painted row has its 'v': the text cell under the
    // marker is not blank.
    page.tmpl[100] = '}';
    page.valueIndex[100] = 0;
    page.valueText = std::string(300, 'v') + "\x03\x19";
    sc.paintRow(1, std::string(20, ' ') + "v");
    EXPECT_EQ(sc.calls("textOut"), (std::vector<std::string>{"textOut -1492,24 " + std::string(175, 'v')}));
    test::RecordingDevice dev;
    dev.font_.height = 2;  // 1 pixel a character: the leaders would take 990 dots more
    // The text has 503 characters before stretching, so 96 dots bring it to the limit of 599 and
    // the rest are dropped.
    EXPECT_EQ(StretchLeaders(dev, "a.." + std::string(500, 'x'), 330).size(), 599u);
}

TEST(ScreenBuffers, FreshBuffersDrawNoGlyphs) {
    // Zero bytes count as box characters: painted blank, and stored as they were.
    Screen sc;
    // Painted without storing anything first, so the buffers hold their initial zero bytes. Drawn
    // as characters, these would show up as textOut calls.
    PaintWholeScreen(sc.e);
    EXPECT_TRUE(sc.calls("textOut").empty());
    EXPECT_EQ(sc.s().chars[0], '\0');
}

TEST(ScreenCanvas, EraseCaretAndPictures) {
    Screen sc;
    // The second number is a count of cells, so this covers 881 and 882.
    EraseScreenCells(sc.e, 881, 2);
    // From CellToPoint(881) = (18, 264) to CellToPoint(882) + (cw, ch) = (30 + 12, 264 + 24).
    EXPECT_EQ(sc.calls("fill"), (std::vector<std::string>{"fill 18,264,42,288"}));

    SetCaretSize(sc.e, 12, 3);
    PlaceCaret(sc.e, 881);
    // The one fill recorded is that of the erasing above: setting the caret's size and place draws
    // nothing by itself.
    EXPECT_EQ(sc.calls("fill").size(), 1u) << "no caret before the screen is repainted";
    // The caret is drawn after the rest of the screen, so its bar is the last fill recorded.
    RepaintScreen(sc.e);
    // A bar on the cell's bottom edge: y 264 + 24 - 3 = 285 to 288, x 18 to 18 + 12.
    EXPECT_EQ(sc.calls("fill").back(), "fill 18,285,30,288");
    // The view ends by putting the terminal's cursor on the caret. After 25 line ends it stands
    // below the last row, so 14 up reaches row 11, and terminal columns count from 1. The two
    // sequences take 5 + 4 = 9 bytes.
    const std::string view = ScreenAsAnsi(sc.e);
    EXPECT_EQ(view.substr(view.size() - 9), "\x1b[14A\x1b[2G") << "25 - 11 rows up, column 1 + 1";

    struct Case {
        int first, last, underText;
        const char* played;
        const char* why;
    };
    // The two rectangles end differently. A picture over the full width covers its last row, down
    // to 120. Otherwise the rectangle stops at the top-left corner of the last cell: 330 is row 4,
    // column 10, which gives 126,96, so that cell itself lies outside.
    const Case cases[] = {
        {160, 399, 1, "play 3 0,48,960,120", "columns 0-79: whole rows 2-4, 2 x 24 to 5 x 24"},
        {165, 330, 0, "play 3 66,48,126,96", "from CellToPoint(165) to CellToPoint(330)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        Screen pic;
        // One character on the screen gives one textOut, which makes the order of text and picture
        // readable from two calls.
        pic.s().chars[0] = 'A';
        PictureTable& t = pic.e.report.pictures;
        t.count = 1;
        t.entries[0].kind = 2;
        t.entries[0].firstCell = c.first;
        t.entries[0].lastCell = c.last;
        t.entries[0].metafile = Metafile{MetafileKind::Windows, {1, 2, 3}};
        pic.e.report.pageLayer.shown.pictureUnderText = c.underText;
        RepaintScreen(pic.e);
        const auto drawn = pic.calls("play textOut");
        // Must stop the test when it fails, since the next check indexes the list.
        ASSERT_EQ(drawn.size(), 2u) << ::testing::PrintToString(drawn);
        EXPECT_EQ(drawn[c.underText == 1 ? 0 : 1], c.played) << "pictures under or over the text";
    }
}

TEST(ScreenColours, AttributeTable) {
    // A default state is enough here: the colours are looked up without an engine or a canvas. The
    // background of attribute 6 depends on this state, as the status line test below shows.
    ScreenState s;
    struct Case {
        int attribute;
        Colour text, background;
    };
    const Case cases[] = {
        {0, {0, 0, 127}, kWhite},       {1, {0, 0, 0}, kWhite},
        {2, {0, 127, 63}, kWhite},      {3, {127, 63, 0}, kWhite},
        {4, {255, 0, 0}, kWhite},       {5, {0, 0, 0}, {0, 255, 255}},
        {6, kWhite, {0, 0, 125}},       {7, {127, 63, 0}, {192, 192, 192}},
        {8, {127, 63, 0}, {127, 127, 127}}, {9, {0, 0, 127}, kWhite},
        {'u', {0, 0, 127}, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace("the table of attribute colours", "attribute table",
                               {show("attribute", c.attribute)}));
        const CellColours got = AttributeColours(s, c.attribute);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.background, c.background);
    }
}

// The order of the calls is what is tested: the same DrawStatusLine call leaves attribute 6 with a
// black background before the caption colours are read and with 0,0,125 after.
TEST(ScreenColours, StatusLineBlackUntilTheCaptionsAreRead) {
    Screen sc;
    DrawStatusLine(sc.e, true);
    EXPECT_EQ(AttributeColours(sc.s(), 6).background, kBlack);
    // With false both colours of attribute 6 turn grey; the DrawStatusLine call with true further
    // down brings the blue background back.
    ReadCaptionColours(sc.e, false);
    EXPECT_EQ(AttributeColours(sc.s(), 6).background, (Colour{128, 128, 128}));
    EXPECT_EQ(AttributeColours(sc.s(), 6).text, (Colour{192, 192, 192}));
    DrawStatusLine(sc.e, true);
    EXPECT_EQ(AttributeColours(sc.s(), 6).background, (Colour{0, 0, 125}));
}

TEST(ScreenColours, PaintedCellsOnTheRecordingCanvas) {
    Screen sc;
    sc.paintRow(0, "x y", 9);
    // The colours are searched for anywhere among the calls, so the test does not depend on how
    // many cells or runs set them, or in which order.
    const auto& calls = sc.dev->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "textColour 0,0,127"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "background 255,255,255"), calls.end());
}

TEST(ScreenImage, InputFieldBackgroundOnThePng) {
    Engine e;
    ScreenMetrics m;
    m.width = kW;
    m.height = kH;
    m.fieldFont.weight = 700;
    // The metrics come before the image is opened, and both must succeed, since the drawing and
    // the pixels read below depend on them.
    ASSERT_TRUE(SetScreenMetrics(e, m));
    ASSERT_TRUE(OpenScreenImage(e));
    const std::string blanks(10, ' ');
    const std::vector<std::uint8_t> field(10, 5);
    DrawScreenText(e, blanks, field, 10, 170);  // row 2, columns 10-19
    // The state holds its canvas through a base type; reading pixels back needs the concrete
    // drawing canvas, and the cast gives null if another kind was opened.
    auto* image = dynamic_cast<DrawingCanvas*>(e.hostui.screen.canvas.get());
    ASSERT_NE(image, nullptr);
    // Inside the first cell: x(170) = 126 + 3, y = 48 + 12 (clear of the field's edges).
    EXPECT_EQ(image->pixel(129, 60), (Colour{0, 255, 255}));
    // The same x in row 0, which was not painted: the field's colour has stayed in its own row.
    EXPECT_EQ(image->pixel(129, 12), kWhite);
    test::TempDir dir;
    const std::string png = (dir.path() / "screen.png").string();
    ASSERT_TRUE(WriteScreenPng(e, png));
    // A PNG file begins with the byte 0x89 followed by these three letters, hence the offset of 1.
    EXPECT_EQ(test::readFile(png).substr(1, 3), "PNG");
}

TEST(ScreenWords, SplitAtBlanks) {
    Engine e;
    std::string many;
    // Five words more than the 20 places counted, to reach the limit.
    for (int i = 1; i <= 25; ++i) many += "w" + std::to_string(i) + " ";
    SplitWordsResult r = SplitWords(e, many);
    // Words are stored from index 1 and index 0 stays empty, so a count of 20 means 19 words, w1
    // to w19; the rest are dropped. For text with words the count is one past the last index: "a
    // b" gives 3, its two blanks parting the words once. Empty text gives 0.
    EXPECT_EQ(r.count, 20);
    EXPECT_EQ(r.words[1], "w1");
    EXPECT_EQ(r.words[19], "w19");
    EXPECT_TRUE(r.words[0].empty());
    r = SplitWords(e, "a  b");
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.words[2], "b");
    EXPECT_EQ(SplitWords(e, "").count, 0);
    r = SplitWords(e, std::string(300, 'x'));
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.words[1].size(), 255u) << "at most 255 characters are split";
}

TEST(ScreenTerminal, AnsiRowsInTheCellColours) {
    Engine e;
    ScreenState& s = e.hostui.screen;
    // Two neighbouring cells with different attributes, so the view has to change colours between
    // them: cell 0 is red on white, cell 1 keeps the attribute 0 of a fresh screen.
    s.attrs[0] = 4;
    s.chars[0] = 'A';
    s.chars[1] = '\xC4';  // a code page 437 box line
    const std::string view = ScreenAsAnsi(e);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // view begins with the colours of cell 0 and its character.
    EXPECT_EQ(view.rfind("\x1b[38;2;255;0;0m\x1b[48;2;255;255;255mA", 0), 0u);
    EXPECT_EQ(view.find("\x1b[38;2;0;0;127m\x1b[48;2;255;255;255m\u2500"), 35u) << "15 + 19 bytes of colour codes and the A";
    EXPECT_EQ(std::count(view.begin(), view.end(), '\n'), 25);
    // The colours are reset before a line ends, so that the background does not run on in the
    // terminal.
    EXPECT_NE(view.find("\x1b[0m\n"), std::string::npos);
}

TEST(ScreenHost, QuitIsARequestAndLanguageNumbers) {
    Engine e;
    // The call returns and leaves a flag behind; the process must go on, or the rest of this test
    // would not run.
    QuitProgram(e);
    EXPECT_TRUE(e.hostui.screen.quitRequested);
    SetLanguageByNumber(e, 7);
    EXPECT_TRUE(e.report.pageLayer.languageCode.isBlank());
    // Set directly, so that the next check can tell a code left as it was from one that the call
    // has cleared.
    e.report.pageLayer.languageCode.assign("ENG");
    SetLanguageByNumber(e, 1);
    EXPECT_EQ(e.report.pageLayer.languageCode.view(), "ENG");
}

TEST(ScreenPage, ShownLastWithItsMarkersValuesAndPictureOrder) {
    test::PageTree t;
    std::string source = "page 1\nh1|{NONE.EMF 1 1 10 2}\nr |Design pressure         }\nr |Material   {\n";
    // Rows 0 and 1 are written above; these are the empty rows 2 to 22, so that the next line
    // becomes row 23, with its '{' at cell 23 x 80 = 1840.
    for (int r = 2; r < 23; ++r) source += "r |\n";
    source += "r |{\n";
    t.pages("V_XS", source);
    // The page is asked for in lower case although it was stored under V_XS, so the name is
    // matched without regard to case. The values go to the markers in order: the first to the '}'
    // and the second to the '{'.
    ASSERT_TRUE(ShowPageOnScreen(*t.e, "v_xs0001", "150.0\x03SA-516\x03\x19"));
    // A reference into the engine, not a copy: the last check of this test reads through it what
    // the failed call left behind.
    const ShownPage& p = t.e->report.pageLayer.shown;
    EXPECT_EQ(p.tmpl[24], '}');
    EXPECT_EQ(p.tmpl[91], '{');
    EXPECT_EQ(p.tmpl[1840], ' ') << "markers of row 23 are not kept";
    EXPECT_EQ(p.valueIndex[24], 0);
    // Offsets into valueText: "150.0" starts at 0, and its 5 characters and end byte put "SA-516"
    // at 6. Cells without a marker hold -1.
    EXPECT_EQ(p.valueIndex[91], 6);
    EXPECT_EQ(p.valueIndex[0], -1);
    EXPECT_EQ(p.valueText, "150.0\x03SA-516\x03\x19");
    EXPECT_EQ(p.pictureUnderText, 0) << "pictures named in braces are drawn over the text";
    const ScreenState& s = t.e->hostui.screen;
    // The '}' in column 24 is the value's last cell, so its 5 characters begin at 20; the '{' at
    // cell 91 is the first cell of the other value.
    EXPECT_EQ(std::string(s.chars.data() + 20, 5), "150.0");
    EXPECT_EQ(std::string(s.chars.data() + 91, 6), "SA-516");

    EXPECT_FALSE(ShowPageOnScreen(*t.e, "V_XS0002", "\x19"));
    EXPECT_EQ(p.valueText, "150.0\x03SA-516\x03\x19") << "a missing page changes nothing";
}

}  // namespace screen_test
}  // namespace
}  // namespace kalvo
