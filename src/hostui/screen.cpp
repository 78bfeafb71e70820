/*
 * Keeps an 80 x 25 text screen as characters and attributes and paints it, with its lines,
 * pictures and caret, on a canvas. SetScreenMetrics has to set the cell size before
 * OpenScreenImage or any drawing. Each operation builds a Painter, which finds the canvas and
 * remembers in ScreenState which font and pen are selected. Without a canvas or metrics nothing is
 * drawn, but cells are still stored. LoadScreen replaces the stored page and calls RepaintScreen,
 * which paints text, lines and pictures in the order the page asks for. Smaller runs go through
 * DrawScreenText and are stored as they are painted.
 */
#include "hostui/screen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>
#include <string>

#include "engine.h"
#include "platform/graphics/drawing_canvas.h"
#include "report/pagelayer.h"
#include "report/pagetext.h"
#include "report/pictures.h"

namespace kalvo {

namespace {

using screen::kScreenSize;
using screen::kWidth;
using Cells = std::array<char, kScreenSize>;

constexpr int kValueRows = 1600;  // value markers count in rows 0 to 19
constexpr int kStatusSplit = 64;  // the status line's text: columns 0-63 and 64-78
constexpr int kStatusTail = 15;
constexpr int kBlankFill = 81;    // blanks that fill a row in its background
constexpr int kFrameLead = 2;     // the frame of an input field starts 2 pixels left
constexpr std::size_t kMaxSplitText = 255;
constexpr std::int32_t kMaxClient = 32767;  // pixels across or down at most
constexpr int kSplitLimit = 20;

// The pens of the window set-up: lines of attributes 1, 2, 3 and of all others, the edges
// of input-field cells and the frames around input fields.
Pen linePen(int penClass) {
    switch (penClass) {
        case 1: return {PenStyle::Solid, 1, {0, 0, 0}};
        case 2: return {PenStyle::Solid, 1, {0, 127, 63}};
        case 3: return {PenStyle::Solid, 1, {127, 63, 0}};
        default: return {PenStyle::Solid, 1, {0, 0, 127}};
    }
}
constexpr Pen kFieldPen{PenStyle::Solid, 1, {0, 0, 0}};
constexpr Pen kFramePen{PenStyle::Solid, 1, {0, 0, 127}};
constexpr Brush kWhiteBrush{BrushStyle::Solid, kWhite};
constexpr Brush kCaretBrush{BrushStyle::Solid, kBlack};

// The drawing of one operation: the screen, its canvas (none: nothing is drawn) and the
// language's conversion of text.
struct Painter {
    // A Painter is made for one operation and owns nothing. Its drawing members use dc without a
    // test, so callers check it first.
    Engine& e;
    ScreenState& s;
    DeviceContext* dc;
    bool zh;

    explicit Painter(Engine& eng) : Painter(eng, eng.hostui.screen.canvas.get()) {}
    Painter(Engine& eng, DeviceContext* target)
        : e(eng), s(eng.hostui.screen), dc(target), zh(ChineseReport(eng)) {
        if (dc && s.cw <= 0) dc = nullptr;  // no metrics: no cells to draw
        if (dc) dc->setTextCodePage(zh ? TextCodePage::PassThrough : TextCodePage::Oem437);
    }
    GfxPoint cell(int p) const { return CellToPoint(s, p); }
    // The font is selected only when the indicator changes. 1 is the text font and other numbers
    // the field font; 0 in the state means that nothing is selected yet. Code that calls setFont
    // directly must update the indicator or call restoreFont, or the next call here may wrongly do
    // nothing.
    void font(int indicator) {
        if (s.fontIndicator == indicator) return;
        s.fontIndicator = indicator;
        dc->setFont(indicator == 1 ? s.metrics.textFont : s.metrics.fieldFont);
    }
    // The font the indicator names, selected again after something else was selected.
    void restoreFont() { dc->setFont(s.fontIndicator == 1 ? s.metrics.textFont : s.metrics.fieldFont); }
    void colours(int attribute) {
        const CellColours c = AttributeColours(s, attribute);
        dc->setOpaqueBackground();
        dc->setBackgroundColour(c.background);
        dc->setTextColour(c.text);
    }
    // Attributes other than 1 to 3 share pen class 0. The class is remembered, so a row of lines
    // with one attribute selects its pen once.
    void linePenOf(int attribute) {
        const int cls = attribute >= 1 && attribute <= 3 ? attribute : 0;
        if (s.linePenAttribute == cls) return;
        s.linePenAttribute = cls;
        dc->setPen(linePen(cls));
    }
    void otherPen(const Pen& p) {
        // 255 is no pen class, so the next linePenOf is sure to select its pen again.
        s.linePenAttribute = 255;
        dc->setPen(p);
    }
    void line(int x0, int y0, int x1, int y1) {
        dc->moveTo(x0, y0);
        dc->lineTo(x1, y1);
    }
    void text(GfxPoint at, std::string_view t) {
        if (!t.empty()) dc->textOut(at.x, at.y, t);
    }
    // DrawTextWithLeaders: n cells of the working copy from P, leaders stretched.
    void words(const Cells& work, int p, int n) {
        if (n <= 0) return;
        // The count is cut at the end of the screen, so a piece near the last cell does not read
        // past the working copy.
        n = std::min(n, kScreenSize - p);
        text(cell(p), StretchLeaders(*dc, std::string_view(work.data() + p, static_cast<std::size_t>(n)), s.cw));
    }
};

// ScreenValueText: the value of marker cell P of the page shown last.
std::string screenValueText(const ShownPage& page, int p) {
    // A negative index means that the marker has no value and gives an empty text. An index past
    // the value line, or a value without its end mark, gives one blank instead, which callers
    // treat as a value of length 1.
    const int at = page.valueIndex[static_cast<std::size_t>(p)];
    if (at < 0) return {};
    const std::string& line = page.valueText;
    if (static_cast<std::size_t>(at) >= line.size()) return " ";
    const std::size_t end = line.find(page::FieldEnd, static_cast<std::size_t>(at));
    if (end == std::string::npos) return " ";
    std::string v = line.substr(static_cast<std::size_t>(at), end - static_cast<std::size_t>(at));
    // A left-aligned value ends at its first double blank: "AB  CD" gives "AB". Without a double
    // blank the whole value stays.
    if (page.tmpl[static_cast<std::size_t>(p)] == '{') v = v.substr(0, v.find("  "));
    if (v.size() > static_cast<std::size_t>(screen::kMaxValue)) v.resize(screen::kMaxValue);
    return v;
}

// The field markers of the page shown last, in the rows that carry values.
std::span<const char> valueMarkers(const Engine& e) {
    return std::span<const char>(e.report.pageLayer.shown.tmpl).first(kValueRows);
}

// Another '=' in the same column one or two rows away, within the run.
bool alignedEquals(const Cells& work, int k, int first, int end) {
    // Cells outside the run being painted do not count, even if the stored screen has an '='
    // there. The tests on k keep the neighbours inside the 2000 cells.
    const auto eq = [&](int j) { return j >= first && j < end && work[static_cast<std::size_t>(j)] == '='; };
    return (k < 1920 && eq(k + 80)) || (k < 1840 && eq(k + 160)) || (k > 79 && eq(k - 80)) ||
           (k > 159 && eq(k - 160));
}

// The word-and-field pass over the segment of L cells from screen position first.
void wordsAndFields(Painter& pt, const Cells& given, const Cells& work, int runFirst, int runEnd,
                    int first, int L) {
    const ShownPage& page = pt.e.report.pageLayer.shown;
    const std::span<const char> tmpl(page.tmpl);
    const auto blankAt = [&](int k) { return work[static_cast<std::size_t>(k)] == ' '; };
    // t, lastEnd and i count from the start of the segment, while k is a screen position.
    // `pending` marks a text waiting from t, and `ended` says that its end is known.
    int t = 0, lastEnd = 0;
    bool pending = false, ended = false;
    const auto drawn = [&] { pending = ended = false; };
    for (int i = 0; i < L - 1; ++i) {
        int k = first + i;
        if (!blankAt(k) && !pending) {
            t = i;
            pending = true;
        }
        if ((blankAt(k) && blankAt(k + 1)) || IsBoxChar(given, k, pt.zh)) {
            if (pending) ended = true;
            // Of two true blanks the second is skipped. A box character is blank in `work` but not
            // in `given`, so after one the pass goes on cell by cell.
            if (given[static_cast<std::size_t>(k)] == ' ') k = first + ++i;
        }
        // The loop stops before the last cell of the segment. This step moves onto it early, so
        // that a field marker there is still handled; in a segment of 80 cells, i goes from 78 to
        // 79.
        if (i == L - 2) {
            if (pending) ended = true;
            k = first + ++i;
        }
        const int P = k;
        // Below row 19 no markers are read, so those rows hold plain words and aligned '=' signs.
        const char marker = P < kValueRows ? page.tmpl[static_cast<std::size_t>(P)] : ' ';
        const bool filled = !blankAt(k);
        const int before = i;
        if (marker == '{' && filled && (k % kWidth == 0 || blankAt(k - 1) || work[static_cast<std::size_t>(k - 1)] == '=')) {
            if (pending && i - t > 0) {
                pt.words(work, first + t, i - t);
                drawn();
            }
            t = i;
            // The length is held to the rest of the segment, so a value does not spill into cells
            // of another attribute, which are painted in other colours.
            const int m = std::min(static_cast<int>(screenValueText(page, P).size()), L - i);
            if (m > 0) {
                pt.words(work, first + t, m);
                drawn();
            }
            // The pass always moves on: a marker without a value is passed over.
            i = std::max(i + m - 1, before);
            lastEnd = i;
        } else if ((marker == '}' && filled) ||
                   (work[static_cast<std::size_t>(k)] == '=' && alignedEquals(work, k, runFirst, runEnd))) {
            // A marked value comes from the page's value line. An '=' has no entry there, so its
            // text is gathered from the working copy, no further back than the end of the last
            // piece.
            const std::string v = marker == '}' ? screenValueText(page, P)
                                                : FieldText(work, tmpl, k, lastEnd + first, pt.zh);
            const int m = static_cast<int>(v.size());
            // The words stop before the first cell of the value. With t = 0, i = 30 and 6
            // characters in cells 25 to 30, 25 cells are drawn, 0 to 24.
            if (pending && i - t - m + 1 > 0) {
                pt.words(work, first + t, i - t - m + 1);
                drawn();
            }
            if (m > 0) {
                const int w = pt.dc->textExtent(v).cx;
                const GfxPoint c = pt.cell(P);
                // The text ends at the right edge of the marker's cell, whatever its width in a
                // proportional font, so numbers below each other line up on the right.
                pt.text({c.x + pt.s.cw - w, c.y}, v);
                drawn();
            }
            lastEnd = i;
        } else if (marker == '~' && filled) {
            const std::string v = screenValueText(page, P);
            const int m = static_cast<int>(v.size());
            const auto matches = [&](int from) {
                if (from < 0 || from + m > kScreenSize) return false;
                return std::string_view(work.data() + from, static_cast<std::size_t>(m)) == v;
            };
            // The value is searched for in the working copy around its marker, because an even or
            // odd length can shift its start by one. For k = 40 and 5 characters the starts are
            // 38, 37 and 39; with no match it counts as starting at k.
            const int D = matches(k - m / 2) ? m / 2
                          : matches(k - m / 2 - 1) ? m / 2 + 1
                          : matches(k - m / 2 + 1) ? m / 2 - 1
                                                   : 0;
            if (pending && i - t - D > 0) {
                pt.words(work, first + t, i - t - D);
                drawn();
            }
            if (m > 0) {
                const int w = pt.dc->textExtent(v).cx;
                const GfxPoint c = pt.cell(P);
                pt.text({c.x - (w - pt.s.cw) / 2, c.y}, v);
                drawn();
            }
            // lastEnd is the cell after the value: i = 40, 5 characters and D = 2 give 43, and the
            // pass goes on from 42. For an empty value lastEnd - 1 lies before i; without the max
            // the loop would return to the same cell for ever.
            lastEnd = i + m - D;
            i = std::max(lastEnd - 1, before);
        }
        if (pending && ended) {
            pt.words(work, first + t, i - t);
            lastEnd = i;
            drawn();
        }
    }
}

// One segment: L cells from screen position first, all of attribute A.
void paintSegment(Painter& pt, const Cells& given, const Cells& work, int runFirst, int runEnd,
                  int first, int L, int A) {
    DeviceContext& dc = *pt.dc;
    ScreenState& s = pt.s;
    const GfxPoint c = pt.cell(first);
    pt.colours(A);
    if (A == screen::kInputField) {
        // An input field is written cell for cell in the field font, with no search for words or
        // values. The upper and lower edges are drawn after the text, whose opaque background
        // could cover them. The frame with its sides comes from DrawScreenLines.
        pt.font(2);
        pt.text(c, std::string_view(work.data() + first, static_cast<std::size_t>(L)));
        pt.otherPen(kFieldPen);
        const int right = c.x + (L - 1) * s.cw + s.cw;
        pt.line(c.x, c.y, right, c.y);
        pt.line(c.x, c.y + s.ch, right, c.y + s.ch);
        return;
    }
    const std::string fill(kBlankFill, ' ');
    if (A == screen::kStatusLine) {
        dc.setFont(s.metrics.fieldFont);
        // Blanks on an opaque background colour the whole row. They start half a cell to the left,
        // so that the margin before column 0 is covered too.
        pt.text({c.x - s.cw / 2, c.y}, fill);
        dc.setFont(s.metrics.textFont);
        // The two fonts were set without going through font(), so the indicator is brought into
        // line here.
        s.fontIndicator = 1;
        // The status text goes out unconverted in every language; the page's own code page is put
        // back before returning.
        dc.setTextCodePage(TextCodePage::PassThrough);
        const int head = std::min(kStatusSplit, runEnd - first);
        pt.text(c, std::string_view(work.data() + first, static_cast<std::size_t>(std::max(head, 0))));
        // The second part is placed at its own cell, so the width of the first cannot move it. For
        // a whole row 80 - 64 = 16 cells are left, of which 15 are written, columns 64 to 78.
        const int tail = std::min(kStatusTail, runEnd - first - kStatusSplit);
        if (tail > 0)
            pt.text(pt.cell(screen::kStatusRow * kWidth + kStatusSplit),
                    std::string_view(work.data() + first + kStatusSplit, static_cast<std::size_t>(tail)));
        dc.setTextCodePage(pt.zh ? TextCodePage::PassThrough : TextCodePage::Oem437);
        return;
    }
    if (A == screen::kShadedRow) {
        pt.font(2);
        // The fill starts at column 0 of the row, wherever the segment itself starts. It uses the
        // field font, so the text font is selected again below.
        pt.text({pt.cell(kWidth * (first / kWidth)).x - s.cw / 2, c.y}, fill);
    }
    pt.font(1);
    wordsAndFields(pt, given, work, runFirst, runEnd, first, L);
}

// PaintScreenRun on the painter's canvas; the buffers stored for a run under 2000 cells.
void paintRun(Painter& pt, std::span<const char> text, std::span<const std::uint8_t> attributes,
              int n, int p0) {
    if (n < 0 || p0 < 0 || p0 >= kScreenSize) return;
    // The shortest of the screen's rest and the two inputs wins, so short spans are painted as far
    // as they go and not read past their end.
    n = std::min({n, kScreenSize - p0, static_cast<int>(text.size()), static_cast<int>(attributes.size())});
    // The attributes are worked on in a copy: the caller's stay as they are.
    std::array<std::uint8_t, kScreenSize> a{};
    std::copy_n(attributes.begin(), n, a.begin());
    // Column 79 takes the attribute of column 78, because its own may be a rule letter and not a
    // colour. Without this the last cell would become a segment of its own.
    for (int b = 1; b < n; ++b)
        if ((p0 + b + 1) % kWidth == 0) a[static_cast<std::size_t>(b)] = a[static_cast<std::size_t>(b - 1)];
    if (pt.dc) {
        // The run's text and its working copy at their screen positions; cells outside the
        // run read as blanks.
        // The box tests read the run with a value's dashes taken out (the '---' of a field
        // without a number is text, not a rule).
        Cells given, work;
        given.fill(' ');
        std::copy_n(text.begin(), n, given.begin() + p0);
        const std::string rules = RulesOnly(given, valueMarkers(pt.e));
        std::copy(rules.begin(), rules.end(), given.begin());
        work.fill(' ');
        std::copy_n(text.begin(), n, work.begin() + p0);
        for (int k = p0; k < p0 + n; ++k)
            if (IsBoxChar(given, k, pt.zh)) work[static_cast<std::size_t>(k)] = ' ';
        pt.font(1);
        int d = 0;
        // A segment ends where the attribute changes or a new row begins; b = n closes the last
        // one. A run of 20 equal cells from position 70 gives two segments of 10, 70 to 79 and 80
        // to 89.
        for (int b = 1; b <= n; ++b) {
            if (b < n && a[static_cast<std::size_t>(b - 1)] == a[static_cast<std::size_t>(b)] && (p0 + b) % kWidth != 0)
                continue;
            paintSegment(pt, given, work, p0, p0 + n, p0 + d, b - d, a[static_cast<std::size_t>(d)]);
            d = b;
        }
    }
    // A run over the whole screen is painted but not stored. Storing it would put the copied
    // attributes in place of the rule letters in column 79, which DrawScreenLines still has to
    // read.
    if (n < kScreenSize) {
        std::copy_n(text.begin(), n, pt.s.chars.begin() + p0);
        std::copy_n(a.begin(), n, pt.s.attrs.begin() + p0);
    }
}

void drawCaret(Painter& pt) {
    ScreenState& s = pt.s;
    // A caret with only one of its sizes at zero passes this test; it is the pair of zeros that
    // means no caret.
    if (!pt.dc || !s.caretShown || s.caretPosition < 0 || (s.caretWidth == 0 && s.caretHeight == 0))
        return;
    const GfxPoint c = pt.cell(s.caretPosition);
    // The caret stands on the bottom of its cell: with ch 20 and a height of 3 it fills pixel rows
    // 17 to 19 of the cell.
    pt.dc->fillRect({c.x, c.y + s.ch - s.caretHeight, c.x + s.caretWidth, c.y + s.ch}, kCaretBrush);
}

}  // namespace

bool ChineseReport(const Engine& e) {
    constexpr int kChinese = 6;
    return GetLanguageIndex(e) == kChinese;
}

// Attribute 6 takes its colours from the state, so the same cells look different after
// DrawStatusLine or ReadCaptionColours. Numbers outside 1 to 8 fall back to dark blue on white.
CellColours AttributeColours(const ScreenState& s, int attribute) {
    constexpr Colour kDarkBlue{0, 0, 127}, kBrown{127, 63, 0};
    switch (attribute) {
        case 1: return {{0, 0, 0}, kWhite};
        case 2: return {{0, 127, 63}, kWhite};
        case 3: return {kBrown, kWhite};
        case 4: return {{255, 0, 0}, kWhite};
        case 5: return {{0, 0, 0}, {0, 255, 255}};
        case 6: return {s.statusText, s.statusBackground};
        case 7: return {kBrown, {192, 192, 192}};
        case 8: return {kBrown, {127, 127, 127}};
        default: return {kDarkBlue, kWhite};
    }
}

bool SetScreenMetrics(Engine& e, const ScreenMetrics& m) {
    // A smaller client would give cells of zero pixels, which the rest of the code reads as "no
    // metrics". When a size is refused, the metrics in force stay.
    if (m.width < kWidth || m.height < screen::kRows || m.width > kMaxClient || m.height > kMaxClient) {
        e.platform.host.log(1, "Text screen: a client of " + std::to_string(m.width) + " x " +
                                   std::to_string(m.height) +
                                   " pixels is not 80 x 25 to 32767 x 32767; metrics not taken");
        return false;
    }
    if (std::int64_t{m.width} * m.height > kMostImagePixels) {
        e.platform.host.log(1, "Text screen: a client of " + std::to_string(m.width) + " x " +
                                   std::to_string(m.height) + " pixels is more than " +
                                   std::to_string(kMostImagePixels) + " pixels; metrics not taken");
        return false;
    }
    ScreenState& s = e.hostui.screen;
    s.metrics = m;
    // The divisions drop the remainder. For 1000 x 600 pixels the cells are 12 x 24 and mx is 500
    // / 80 = 6, a left margin of about half a cell; the 80 columns then end at 966.
    s.cw = m.width / kWidth;
    s.ch = m.height / screen::kRows;
    s.mx = (m.width / 2) / kWidth;
    // A font height of 0 stands for the height of a cell.
    if (s.metrics.textFont.height == 0) s.metrics.textFont.height = s.ch;
    if (s.metrics.fieldFont.height == 0) s.metrics.fieldFont.height = s.ch;
    // The fonts may have changed, so the remembered selection is dropped and the next operation
    // selects its font and pen anew.
    s.fontIndicator = 0;
    s.linePenAttribute = 255;
    return true;
}

bool OpenScreenImage(Engine& e) {
    ScreenState& s = e.hostui.screen;
    // The image takes its size from the metrics, so SetScreenMetrics has to succeed first.
    if (s.cw <= 0) return false;
    Engine* engine = &e;
    auto canvas = openDrawingCanvas(
        DrawingTarget::Png, s.metrics.width, s.metrics.height, std::string(), 600.0,
        [engine](std::string_view line) { engine->platform.host.log(1, std::string(line)); });
    // A canvas that could not be set up is dropped here, and the one in use before stays in place.
    if (!canvas || !canvas->ok()) return false;
    SetScreenCanvas(e, std::move(canvas));
    return true;
}

// The screen takes ownership and the previous canvas is destroyed. A new canvas knows nothing of
// the old selections, so font and pen are marked as not selected. A null canvas is allowed and
// turns drawing off.
void SetScreenCanvas(Engine& e, std::unique_ptr<DeviceContext> canvas) {
    ScreenState& s = e.hostui.screen;
    s.canvas = std::move(canvas);
    s.fontIndicator = 0;
    s.linePenAttribute = 255;
}

bool WriteScreenPng(Engine& e, const std::string& path) {
    // A canvas that is not a DrawingCanvas cannot write an image; that case, and no canvas at all,
    // return false.
    auto* image = dynamic_cast<DrawingCanvas*>(e.hostui.screen.canvas.get());
    return image && image->writePng(path);
}

void CloseScreenImage(Engine& e) {
    // The stored characters and attributes survive, so a canvas opened later can be filled by
    // RepaintScreen.
    e.hostui.screen.canvas.reset();
    releaseDrawingCaches();
}

GfxPoint CellToPoint(const ScreenState& s, int p) {
    // In 64 bits, held to the plane: a picture cell at the end of the integer range.
    return {planeCoord(std::int64_t{p % kWidth} * s.cw + s.mx), planeCoord(std::int64_t{p / kWidth} * s.ch)};
}

int PointToCell(const ScreenState& s, int x, int y) {
    if (s.cw <= 0 || s.ch <= 0) return 0;
    // This is the reverse of CellToPoint: (66, 24) in cells of 12 x 24 with mx 6 gives 80 + 5 =
    // 85. Points in the left margin round to column 0. The result is not held to the screen, so
    // callers have to check it against the number of cells.
    const std::int64_t p = std::int64_t{y / s.ch} * kWidth + (std::int64_t{x} - s.mx) / s.cw;
    return static_cast<int>(std::clamp<std::int64_t>(p, 0, std::numeric_limits<int>::max()));
}

void DrawScreenText(Engine& e, std::span<const char> text, std::span<const std::uint8_t> attrs,
                    int n, int p0) {
    Painter pt(e);
    paintRun(pt, text, attrs, n, p0);
}

// Only the drawing goes to the canvas given; a run shorter than the screen is also stored in the
// screen's own buffers.
void PaintScreenRun(Engine& e, DeviceContext& dc, std::span<const char> text,
                    std::span<const std::uint8_t> attrs, int n, int p0) {
    Painter pt(e, &dc);
    paintRun(pt, text, attrs, n, p0);
}

void DrawScreenCell(Engine& e, char c, std::uint8_t attribute, int p) {
    if (p < 0 || p >= kScreenSize) return;
    Painter pt(e);
    if (pt.dc) {
        // The cell gets the look of a one-cell input field. The edges follow the text, because its
        // opaque background could cover them.
        pt.font(2);
        pt.colours(attribute);
        const GfxPoint at = pt.cell(p);
        pt.text(at, std::string_view(&c, 1));
        pt.otherPen(kFieldPen);
        pt.line(at.x, at.y, at.x + pt.s.cw, at.y);
        pt.line(at.x, at.y + pt.s.ch, at.x + pt.s.cw, at.y + pt.s.ch);
    }
    // The cell is stored even when there is no canvas to draw it on.
    pt.s.chars[static_cast<std::size_t>(p)] = c;
    pt.s.attrs[static_cast<std::size_t>(p)] = attribute;
}

void PaintWholeScreen(Engine& e) {
    const ScreenState& s = e.hostui.screen;
    const Cells chars = s.chars;
    const auto attrs = s.attrs;
    DrawScreenText(e, chars, attrs, kScreenSize, 0);
}

void PaintScreenWindow(Engine& e) { PaintWholeScreen(e); }

void RepaintScreen(Engine& e) {
    // What is painted later lies on top. With the flag at 1 the words and lines go over the
    // pictures, otherwise the pictures cover them.
    if (e.report.pageLayer.shown.pictureUnderText == 1) {
        DrawScreenPictures(e);
        PaintWholeScreen(e);
        DrawScreenLines(e, 0, screen::kRows);
    } else {
        PaintWholeScreen(e);
        DrawScreenLines(e, 0, screen::kRows);
        DrawScreenPictures(e);
    }
    ScreenState& s = e.hostui.screen;
    // The caret comes last, so that nothing paints over it. Having a size is enough to make it
    // visible from here on.
    if (s.caretWidth != 0 || s.caretHeight != 0) {
        s.caretShown = true;
        Painter pt(e);
        drawCaret(pt);
    }
}

void LoadScreen(Engine& e, std::span<const char, screen::kPageSize> text,
                std::span<const std::uint8_t, screen::kPageSize> attrs) {
    ScreenState& s = e.hostui.screen;
    // Both buffers are filled before painting, because the text, line and picture passes all rely
    // on the stored page. The attributes go in unchanged, with any rule letters in column 79.
    std::copy(text.begin(), text.end(), s.chars.begin());
    std::copy(attrs.begin(), attrs.end(), s.attrs.begin());
    RepaintScreen(e);
}

void DrawScreenLines(Engine& e, int firstRow, int count) {
    Painter pt(e);
    if (!pt.dc) return;
    ScreenState& s = pt.s;
    const int r1 = std::clamp(firstRow, 0, screen::kRows);
    // Rows outside the screen are cut off and a negative count gives none. Row 20 with a count of
    // 10 covers rows 20 to 24.
    const int r2 = std::clamp(firstRow + std::max(count, 0), r1, screen::kRows);  // rows r1 to r2 - 1
    // The line classes read the screen with a value's dashes taken out.
    const std::string rules = RulesOnly(s.chars, valueMarkers(e));
    const std::span<const char> chars(rules);
    const auto attrOf = [&](int p) { return static_cast<int>(s.attrs[static_cast<std::size_t>(p)]); };
    const int hcw = s.cw / 2, hch = s.ch / 2;

    // A run of line cells, ended by the first cell without a line.
    struct Run {
        int first = -1, startInset = 0, endInset = 0;
    };
    const auto collect = [](Run& run, int p, int cls, int inset) {
        if (run.first < 0) run = {p, 0, 0};
        if (cls == screen::kLineStarts) run.startInset = inset;
        if (cls == screen::kLineEnds) run.endInset = inset;
    };

    for (int r = r1; r < r2; ++r) {
        pt.linePenOf(0);
        const int row0 = r * kWidth;
        const int y = r * s.ch;
        const int rowEnd = row0 + kWidth - 1;
        // This row gets one line across its full width on its lowest pixel row, and its cells are
        // not searched for line characters.
        if (r == screen::kUnderlinedRow) {
            pt.line(pt.cell(row0).x - hcw, y + s.ch - 1, pt.cell(rowEnd).x + hcw, y + s.ch - 1);
            continue;
        }
        // The rule lies on the top edge and is drawn only while the row has the shaded attribute;
        // otherwise the row is searched for lines like the others.
        if (r == screen::kShadedRuleRow &&
            s.attrs[static_cast<std::size_t>(row0)] == screen::kShadedRow) {
            pt.line(pt.cell(row0).x - hcw, y, pt.cell(rowEnd).x + hcw, y);
            continue;
        }
        Run run;
        for (int p = row0; p < row0 + kWidth; ++p) {
            const int cls = HorizontalLineClass(chars, p, pt.zh);
            if (cls != screen::kNoLine) {
                collect(run, p, cls, hcw);
                continue;
            }
            if (run.first < 0) continue;
            // The whole run takes the colour of its first cell, even if the attribute changes
            // further on.
            pt.linePenOf(attrOf(run.first));
            pt.line(pt.cell(run.first).x + run.startInset, y + hch, pt.cell(p).x - run.endInset, y + hch);
            run = {};
        }
    }

    pt.linePenOf(0);
    for (int r = r1; r < r2; ++r) {
        // On the screen the rule letter stands in the attribute of column 79, whereas the printed
        // page has it in the text. 'u' runs as far as column 79 and 'v' to column 60, both ending
        // half a cell short of that column's middle edge.
        const std::uint8_t rule = s.attrs[static_cast<std::size_t>(r * kWidth + 79)];
        if (rule != 'u' && rule != 'v') continue;
        const int y = r * s.ch + s.ch;
        pt.line(pt.cell(r * kWidth).x, y, pt.cell(r * kWidth + (rule == 'u' ? 79 : 60)).x - hcw, y);
    }

    pt.otherPen(kFieldPen);
    pt.otherPen(kFramePen);
    for (int r = r1; r < r2; ++r) {
        const int y = r * s.ch;
        int first = -1;
        for (int p = r * kWidth; p < (r + 1) * kWidth; ++p) {
            if (attrOf(p) == screen::kInputField) {
                if (first < 0) first = p;
                continue;
            }
            if (first < 0) continue;
            // Neighbouring input cells share one frame. It starts two pixels further left, so that
            // its side does not run through the first character; each lineTo goes on from the end
            // of the one before and the last closes the frame.
            const int x0 = pt.cell(first).x - kFrameLead, x1 = pt.cell(p).x;
            pt.line(x0, y, x1, y);
            pt.dc->lineTo(x1, y + s.ch);
            pt.dc->lineTo(x0, y + s.ch);
            pt.dc->lineTo(x0, y);
            first = -1;
        }
    }

    for (int col = 0; col < kWidth - 1; ++col) {
        Run run;
        for (int r = r1; r < r2; ++r) {
            const int p = r * kWidth + col;
            const int cls = VerticalLineClass(chars, p, pt.zh);
            if (cls != screen::kNoLine) {
                collect(run, p, cls, hch);
                continue;
            }
            if (run.first < 0) continue;
            pt.linePenOf(attrOf(run.first));
            const GfxPoint a = pt.cell(run.first);
            // Vertical lines run through the middle of their column and horizontal ones through
            // the middle of their row, which is why the corners meet.
            pt.line(a.x + hcw, a.y + run.startInset, a.x + hcw, pt.cell(p).y - run.endInset);
            run = {};
        }
    }
    if (s.fontIndicator != 0) pt.restoreFont();
}

void DrawScreenPictures(Engine& e) {
    Painter pt(e);
    if (!pt.dc) return;
    ScreenState& s = pt.s;
    PictureTable& table = e.report.pictures;
    for (int i = 0; i < std::min(table.count, PictureTable::kEntries); ++i) {
        PictureEntry& entry = table.entries[static_cast<std::size_t>(i)];
        const int f = entry.firstCell, l = entry.lastCell;
        GfxRect target;
        // A picture over whole rows takes the full client width, including the margins the cell
        // division leaves. With 1000 pixels and cells of 12 x 24, cells 160 to 399 give x 0 to
        // 1000 and y 48 to 120.
        if (f % kWidth == 0 && l % kWidth == kWidth - 1) {
            target = {0, s.ch * (f / kWidth), s.metrics.width, s.ch * (l / kWidth + 1)};
        } else {
            // Here the right and bottom edges are the upper left corner of the last cell, so that
            // cell itself stays outside the picture.
            const GfxPoint a = pt.cell(f), b = pt.cell(l);
            target = {a.x, a.y, b.x, b.y};
        }
        DrawPicture(entry, *pt.dc, target, e.report.drawingRenderer);
        // Back to the screen's own mapping and opaque text.
        pt.dc->setTextMapping();
        pt.dc->setOpaqueBackground();
        // Drawing a picture may leave another pen selected, so the remembered one no longer
        // counts.
        s.linePenAttribute = 255;
    }
    if (s.fontIndicator != 0) pt.restoreFont();
}

void DrawStatusLine(Engine& e, bool active) {
    ScreenState& s = e.hostui.screen;
    // The colours have to be in the state before the row is painted, because AttributeColours
    // reads them from there.
    s.statusBackground = active ? s.activeCaption : s.inactiveCaption;
    s.statusText = active ? s.activeCaptionText : s.inactiveCaptionText;
    // paintRun stores the run in the very arrays it comes from, so it is given copies to read.
    const Cells chars = s.chars;
    const auto attrs = s.attrs;
    constexpr int kRow = screen::kStatusRow * kWidth;
    DrawScreenText(e, std::span(chars).subspan(kRow), std::span(attrs).subspan(kRow), kWidth, kRow);
}

// This sets the colours but paints nothing; the status line shows them when it is next drawn.
void ReadCaptionColours(Engine& e, bool active) {
    ScreenState& s = e.hostui.screen;
    s.activeCaption = {0, 0, 125};
    s.activeCaptionText = {255, 255, 255};
    s.inactiveCaption = {128, 128, 128};
    s.inactiveCaptionText = {192, 192, 192};
    s.captionsRead = true;
    s.statusBackground = active ? s.activeCaption : s.inactiveCaption;
    s.statusText = active ? s.activeCaptionText : s.inactiveCaptionText;
}

void EraseScreenCells(Engine& e, int p, int n) {
    Painter pt(e);
    if (!pt.dc || n <= 0 || p < 0 || p >= kScreenSize) return;
    // Only pixels are cleared. The stored cells stay, so a repaint brings the text back. With cw
    // 12 and mx 6, five cells from column 10 cover x 126 to 186.
    const GfxPoint a = pt.cell(p), b = pt.cell(p + std::min(n, kScreenSize - p) - 1);
    pt.dc->fillRect({a.x, a.y, b.x + pt.s.cw, b.y + pt.s.ch}, kWhiteBrush);
}

void SetCaretSize(Engine& e, int width, int height) {
    ScreenState& s = e.hostui.screen;
    // Negative sizes count as 0. The new size shows when the caret is next drawn, by PlaceCaret or
    // RepaintScreen.
    s.caretWidth = std::max(width, 0);
    s.caretHeight = std::max(height, 0);
}

void PlaceCaret(Engine& e, int p) {
    if (p < 0 || p >= kScreenSize) return;
    // The position is kept even if the caret is not shown yet; RepaintScreen then draws it there.
    e.hostui.screen.caretPosition = p;
    Painter pt(e);
    drawCaret(pt);
}

void DrawTextAtPoint(Engine& e, int x, int y, std::string_view text) {
    Painter pt(e);
    if (!pt.dc) return;
    // The font is set without changing the indicator, so the font it names is selected again
    // afterwards. The colours are those left by the last operation.
    pt.dc->setFont(pt.s.metrics.textFont);
    pt.text({x, y}, text);
    if (pt.s.fontIndicator != 0) pt.restoreFont();
}

std::int64_t GetScreenWindow(const Engine& e) { return e.run.hostWindow; }

void SetLanguageByNumber(Engine& e, int number) {
    static constexpr std::array<std::string_view, 6> kNames = {"ENGLISH", "FRENCH",  "GERMAN",
                                                               "SPANISH", "ITALIAN", "CHINESE"};
    if (number < 1 || number > 6) return;
    const std::string_view name = kNames[static_cast<std::size_t>(number - 1)];
    const FixedText<3>& current = e.report.pageLayer.languageCode;
    // One letter is enough to compare, since the six names all start differently. If the language
    // is already in force, nothing is set again.
    if (current.view().substr(0, 1) == name.substr(0, 1)) return;
    setPageLanguage(e, name);
}

SplitWordsResult SplitWords(Engine& e, std::string_view text) {
    SplitWordsResult r;
    std::string& buffer = e.hostui.screen.splitBuffer;
    // The words returned are views into this buffer, not copies. They hold until the next call
    // overwrites it, and text past 255 characters is dropped.
    buffer.assign(text.substr(0, std::min(text.size(), kMaxSplitText)));
    if (buffer.empty()) return r;
    // Words are stored from index 1, so count is one more than their number and at most 19 fit. "a
    // bc" gives "a" at 1, "bc" at 2 and a count of 3; repeated blanks make no empty words.
    r.count = 1;
    std::size_t pos = 0;
    while (pos < buffer.size() && r.count < kSplitLimit) {
        const std::size_t end = std::min(buffer.find(' ', pos), buffer.size());
        if (end > pos) r.words[static_cast<std::size_t>(r.count++)] = std::string_view(buffer).substr(pos, end - pos);
        pos = end + 1;
    }
    return r;
}

JobNameAndRunId GetJobNameAndRunId(const Engine& e) {
    return {e.run.support.jobName, e.run.support.runId};
}

void ScreenBeep(Engine&) {
    // The bell goes out only when stderr is a terminal, so that a log file does not collect
    // control characters.
    if (::isatty(STDERR_FILENO)) std::fputc('\a', stderr);
}

// This only records the request and returns; the program goes on until something reads the flag.
void QuitProgram(Engine& e) { e.hostui.screen.quitRequested = true; }

bool ShowPageOnScreen(Engine& e, std::string_view key, std::string_view valueLine) {
    ScreenPage page;
    // If the page cannot be made, the function returns before LoadScreen, so the stored screen is
    // not replaced by a half-filled page.
    if (!ShowScreenPage(e, key, valueLine, page)) return false;
    LoadScreen(e, std::span<const char, screen::kPageSize>(page.text.data(), screen::kPageSize),
               std::span<const std::uint8_t, screen::kPageSize>(page.attributes.data(), screen::kPageSize));
    return true;
}

}  // namespace kalvo
