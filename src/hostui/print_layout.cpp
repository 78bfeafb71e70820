/*
 * Draws a report page, held as 80 x 62 character cells, on a device context for a printer or a
 * window. CreatePrintFonts has to come first, because its cell size cw x ch is what
 * PrintCellToPoint multiplies by and what SetSheetMapping fits to the sheet. PrintPageBody then
 * draws words, values and box lines in those logical units. DrawSheetFrame installs a mapping of
 * its own, so a page body drawn after it needs SetSheetMapping again. PrintPicture works out
 * device coordinates itself, with the same scale and page placement. All of them share the
 * PrintState in the engine.
 */
#include "hostui/print_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine.h"
#include "hostui/screen.h"
#include "hostui/screen_layout.h"
#include "report/pictures.h"

namespace kalvo {

namespace {

constexpr int kWidth = PrintState::kLineChars;
constexpr int kPageSize = PrintState::kLineChars * PrintState::kLines;
constexpr int kLastTextAt = 78;  // the last column of words; column 79 is the control character

bool blank(char c) { return c == ' '; }

// Controls that print the line in the normal font; every other one in the bold font.
bool normalControl(char c) { return std::string_view(" -/:;buv").find(c) != std::string_view::npos; }

// The width of a text: measured on the target, else on the reference device context, else
// 2 cw for "...." and cw a character.
int measure(PrintState& s, DeviceContext& dc, std::string_view text) {
    // A width of zero or less for a text that is not empty counts as not measured and leads to the
    // next way. With cw 10 and no measurement at all, "12.5" comes out as 40 and "...." as 20.
    int w = dc.textExtent(text).cx;
    if (w <= 0 && !text.empty() && s.referenceDc) w = s.referenceDc->textExtent(text).cx;
    if (w <= 0 && !text.empty()) w = text == "...." ? 2 * s.cw : s.cw * static_cast<int>(text.size());
    return w;
}

// The words of `count` working-copy cells from cell p, dot leaders stretched.
void printWords(PrintState& s, DeviceContext& dc, const std::array<char, kPageSize>& work, int p,
                int count) {
    // The count stops at the end of the row that p lies in, so a text never runs into the next
    // line. For p = 150 and a count of 20, 80 x 2 - 150 leaves 10 cells.
    count = std::min(count, kWidth * (p / kWidth + 1) - p);
    if (count <= 0) return;
    const std::string t = StretchLeaders(dc, std::string_view(work.data() + p, static_cast<std::size_t>(count)), s.cw);
    const GfxPoint at = PrintCellToPoint(s, p);
    dc.textOut(at.x, at.y, t);
}

// A value field's text, cut to its longest.
std::string valueText(std::span<const char> work, std::span<const char> tmpl, int k, int lower, bool zh) {
    std::string v = FieldText(work, tmpl, k, lower, zh);
    if (v.size() > static_cast<std::size_t>(print::kMaxValue)) v.resize(print::kMaxValue);
    return v;
}

// Another '=' in the same column one or two lines away; lines past the page's last are blank.
bool alignedEquals(const std::array<char, kPageSize>& work, int k, int lines) {
    // The limit is the number of lines being printed, so an '=' below them does not count. For k =
    // 165 the cells looked at are 245, 325, 85 and 5.
    const auto eq = [&](int j) { return j >= 0 && j < lines * kWidth && work[static_cast<std::size_t>(j)] == '='; };
    return (k < 4960 && eq(k + 80)) || (k < 4880 && eq(k + 160)) || (k > 79 && eq(k - 80)) ||
           (k > 159 && eq(k - 160));
}

// The word-and-field pass over one line; `page` is the page's text as the box tests read it
// (RulesOnly).
void wordsAndFields(PrintState& s, DeviceContext& dc, const std::array<char, kPageSize>& work,
                    std::span<const char> page, int line, int lines, bool zh) {
    const std::span<const char> tmpl(s.tmpl), w(work);
    const int row0 = line * kWidth;
    // t is the column where the text not yet drawn starts and lastEnd the column after the last
    // piece drawn, handed to FieldText as its lower bound. `pending` says that such a text exists,
    // `ended` that its end has been found.
    int t = 0, lastEnd = 0;
    bool pending = false, ended = false;
    const auto drawn = [&] { pending = ended = false; };
    const auto words = [&](int count) {
        printWords(s, dc, work, row0 + t, count);
        drawn();
    };
    const auto at = [&](int k) { return work[static_cast<std::size_t>(k)]; };
    for (int col = 0; col <= kLastTextAt; ++col) {
        int k = row0 + col;
        if (!blank(at(k)) && !pending) {
            t = col;
            pending = true;
        }
        // One blank belongs to the text, two end it. The second is skipped, so for words in
        // columns 5 to 9 col becomes 11 and columns 5 to 10 are drawn.
        if (blank(at(k)) && blank(at(k + 1))) {
            if (pending) ended = true;
            ++col;
        } else if (IsBoxChar(page, k, zh)) {
            if (pending) ended = true;
        } else {
            const char marker = s.tmpl[static_cast<std::size_t>(k)];
            const int lower = lastEnd + row0;
            // '{' marks the first cell of a left-aligned value. It is taken only at the start of a
            // row or after a blank or '=', so that a marker in the middle of a word does not split
            // it.
            if (marker == '{' && !blank(at(k)) && (k % kWidth == 0 || blank(at(k - 1)) || at(k - 1) == '=')) {
                if (pending && col - t > 0) words(col - t);
                t = col;
                // Only the length of the value is used; the cells themselves are printed from the
                // working copy. A value of 4 in column 10 covers 10 to 13, leaves col at 13 and
                // sets lastEnd to 14.
                const int m = static_cast<int>(valueText(w, tmpl, k, lower, zh).size());
                if (m > 0) {
                    words(m);
                    col += m - 1;
                }
                // '}' marks the last cell of a right-aligned value. An '=' with another above or
                // below it is handled the same way, so that the signs stay in one column although
                // the characters before them differ in width.
                lastEnd = col + 1;
            } else if (marker == '}' || (at(k) == '=' && alignedEquals(work, k, lines))) {
                const std::string v = valueText(w, tmpl, k, lower, zh);
                const int m = static_cast<int>(v.size());
                // The words in front stop where the value begins. With t = 2, col = 20 and a value
                // of 5 characters in columns 16 to 20, 14 cells are drawn, columns 2 to 15.
                if (pending && col - t - m + 1 > 0) words(col - t - m + 1);
                if (m > 0) {
                    const GfxPoint c = PrintCellToPoint(s, k);
                    // The right edge of the value is put on the right edge of cell k. With the
                    // cell at x = 200, cw 10 and a width of 37, the text starts at 173 and ends at
                    // 210.
                    dc.textOut(c.x + s.cw - measure(s, dc, v), c.y, v);
                    drawn();
                }
                lastEnd = col + 1;
            } else if (marker == '~' && !blank(at(k))) {
                const std::string v = valueText(w, tmpl, k, lower, zh);
                const int m = static_cast<int>(v.size());
                const auto matches = [&](int from) {
                    return from >= 0 && from + m <= kPageSize &&
                           std::string_view(work.data() + from, static_cast<std::size_t>(m)) == v;
                };
                // D is the number of cells the centred value starts before its marker. For k = 20
                // and 4 characters the starts tried are 18, 17 and 19; if the value stands at none
                // of them, D is 0.
                const int D = matches(k - m / 2)       ? m / 2
                              : matches(k - m / 2 - 1) ? m / 2 + 1
                              : matches(k - m / 2 + 1) ? m / 2 - 1
                                                       : 0;
                if (pending && col - t - D > 0) words(col - t - D);
                if (m > 0) {
                    const GfxPoint c = PrintCellToPoint(s, k);
                    // The middle of the text goes on the middle of the cell: with the cell at x =
                    // 200, cw 10 and a width of 50 it runs from 180 to 230, around 205.
                    dc.textOut(c.x - (measure(s, dc, v) - s.cw) / 2, c.y, v);
                    drawn();
                }
                // This moves to the last cell of the value. With D = 2 and 4 characters, col 20
                // becomes 21. An empty value, or one lying wholly before the marker, leaves col
                // where it is, so the pass never steps back.
                if (D < m) col += m - D - 1;
                lastEnd = col + 1;
            }
        }
        if (pending) {
            // A text that reaches column 78 has no blanks after it to end it. The extra step makes
            // the count include column 78: from t = 70, 9 cells are drawn.
            if (col >= kLastTextAt && !ended) {
                ended = true;
                ++col;
            }
            if (ended) {
                words(col - t);
                lastEnd = col + 1;
            }
        }
    }
}

// A run of line cells, ended by the first cell without a line.
struct Run {
    // A `first` of -1 means that no run is open. The insets shorten the line by half a cell at a
    // corner, so that horizontal and vertical lines meet in the middle of the corner cell.
    int first = -1, startInset = 0, endInset = 0;
    void add(int p, int cls, int inset) {
        if (first < 0) *this = {p, 0, 0};
        if (cls == screen::kLineStarts) startInset = inset;
        if (cls == screen::kLineEnds) endInset = inset;
    }
};

void line(DeviceContext& dc, int x0, int y0, int x1, int y1) {
    dc.moveTo(x0, y0);
    dc.lineTo(x1, y1);
}

constexpr Pen kBlackPen{PenStyle::Solid, 1, kBlack};

}  // namespace

// The fonts and the cell size do not follow until the next CreatePrintFonts, which reads both the
// name and the mode.
void SetPrintFace(Engine& e, int mode) {
    PrintState& s = e.hostui.print;
    s.faceMode = mode;
    if (mode == 0) s.faceName = "Arial";
    if (mode == 1) s.faceName = "Courier New";
    if (mode == 0 || mode == 1) s.charsPerLine = kWidth;
}

void CreatePrintFonts(Engine& e, DeviceContext& dc) {
    PrintState& s = e.hostui.print;
    s.headingFont = {s.faceName, print::kHeadingHeight, print::kHeavyWeight, 0};
    s.boldFont = {s.faceName, print::kTextHeight, print::kHeavyWeight, 0};
    s.normalFont = {s.faceName, print::kTextHeight, print::kNormalWeight, 0};
    s.fontsMade = true;
    const Font previous = dc.font();
    dc.setFont(s.normalFont);
    // The factors multiply before they divide, because 9 / 10 alone would be 0 in integers. For a
    // = 50 and h = 100 on a sheet of one page, face 0 gives 55 x 110 and any other mode 45 x 100.
    const int a = dc.averageCharWidth();
    const int h = dc.textExtent("X").cy;
    if (s.pagesPerSheet == 4) {
        s.cw = s.faceMode == 1 ? a * 9 / 10 : a;
        s.ch = h;
    } else if (s.faceMode == 0) {
        s.cw = a * 11 / 10;
        s.ch = h * 11 / 10;
    } else {
        s.cw = a * 9 / 10;
        s.ch = h;
    }
    dc.setFont(previous);
}

GfxPoint PrintCellToPoint(const PrintState& s, int p) {
    // In 64 bits, held to the 32-bit plane: a picture cell at the end of the integer range
    // (a hostile picture line) lies far off the page but never wraps.
    const std::int64_t x = std::int64_t{p % kWidth} * s.cw + std::int64_t{s.cw} * s.columnOffset;
    const std::int64_t y = std::int64_t{s.ch} * (std::int64_t{s.rowOffset} + p / kWidth);
    return {planeCoord(x), planeCoord(y)};
}

GfxSize GetTargetSize(const PrintState& s, DeviceContext& dc) {
    if (s.targetKind == 1) {
        const GfxRect r = dc.clientRect();
        return {r.right - r.left, r.bottom - r.top};
    }
    const GfxSize sheet = dc.targetSize();
    // A margin wider than half the sheet would make the size negative. The floor of 1 keeps the
    // extents usable: 100 units with a margin of 60 give 1, not -20.
    return {std::max(sheet.cx - 2 * s.margin, 1), std::max(sheet.cy - 2 * s.margin, 1)};
}

namespace {
// The corner of the printable area on the target: the margin in from the sheet's corner.
GfxPoint printableOrigin(const PrintState& s) {
    return s.targetKind == 1 ? GfxPoint{0, 0} : GfxPoint{s.margin, s.margin};
}
}  // namespace

void PrintPageBody(Engine& e, DeviceContext& dc, int lines) {
    PrintState& s = e.hostui.print;
    const Font font = dc.font();
    const Pen pen = dc.pen();
    // In face 1 PrintPageText selects no font of its own, so the one set here is what prints. In
    // the other modes it changes the font for each line.
    dc.setFont(s.normalFont);
    dc.setPen(kBlackPen);
    PrintPageText(e, dc, lines);
    PrintPageLines(e, dc, lines);
    dc.setFont(font);
    dc.setPen(pen);
}

void PrintPageText(Engine& e, DeviceContext& dc, int lines) {
    PrintState& s = e.hostui.print;
    const bool zh = ChineseReport(e);
    lines = std::clamp(lines, 0, PrintState::kLines);
    dc.setTextCodePage(zh ? TextCodePage::PassThrough : TextCodePage::Oem437);
    // The working copy with its box characters blanked, each tested on the copy as blanked
    // so far (of a run of '-' the last one stays); a value's dashes are no box characters.
    const std::string rules = RulesOnly(s.text, s.tmpl);
    // Two copies are blanked together: `tested` answers the next box test, `work` keeps the dashes
    // of values and is what gets printed. `rules` stays whole, so that wordsAndFields still sees
    // where a rule cuts a text.
    std::string tested = rules;
    std::array<char, kPageSize> work = s.text;
    for (int k = 0; k < kPageSize; ++k)
        if (IsBoxChar(tested, k, zh)) {
            tested[static_cast<std::size_t>(k)] = ' ';
            work[static_cast<std::size_t>(k)] = ' ';
        }
    for (int l = 0; l < lines; ++l) {
        if (s.faceMode == 1) {
            const GfxPoint at = PrintCellToPoint(s, l * kWidth);
            dc.textOut(at.x, at.y, std::string_view(work.data() + l * kWidth, kWidth));
            continue;
        }
        const char control = s.text[static_cast<std::size_t>(l * kWidth + kWidth - 1)];
        dc.setFont(l == 0 && control != ' ' ? s.headingFont : normalControl(control) ? s.normalFont : s.boldFont);
        wordsAndFields(s, dc, work, rules, l, lines, zh);
    }
}

void PrintPageLines(Engine& e, DeviceContext& dc, int lines) {
    PrintState& s = e.hostui.print;
    const bool zh = ChineseReport(e);
    // One line less than the page holds, because the vertical pass below also reads the line after
    // the last. With 61 lines it reaches cell 61 x 80 + 78 = 4958, still inside the page's 4960.
    lines = std::clamp(lines, 0, PrintState::kLines - 1);
    const std::string rules = RulesOnly(s.text, s.tmpl);
    const std::span<const char> page(rules);
    const int hcw = s.cw / 2, hch = s.ch / 2;
    for (int l = 0; l < lines; ++l) {
        const char rule = s.text[static_cast<std::size_t>(l * kWidth + kWidth - 1)];
        if (rule != 'u' && rule != 'v') continue;
        const GfxPoint a = PrintCellToPoint(s, l * kWidth);
        // The rule lies on the bottom edge of the line. With cw 10 and no offset, 'u' ends at 785
        // and 'v' at 595.
        line(dc, a.x, a.y + s.ch, PrintCellToPoint(s, l * kWidth + (rule == 'u' ? 79 : 60)).x - hcw, a.y + s.ch);
    }
    for (int l = 0; l < lines; ++l) {
        Run run;
        for (int p = l * kWidth; p < (l + 1) * kWidth; ++p) {
            const int cls = HorizontalLineClass(page, p, zh);
            if (cls != screen::kNoLine) {
                run.add(p, cls, hcw);
                continue;
            }
            if (run.first < 0) continue;
            const int y = PrintCellToPoint(s, run.first).y + hch;
            // Cell p is the first one after the run, so its left edge is the run's right end. With
            // cw 10, a box side from column 2 to 9 with both corners goes from 25 to 95.
            line(dc, PrintCellToPoint(s, run.first).x + run.startInset, y, PrintCellToPoint(s, p).x - run.endInset, y);
            run = {};
        }
    }
    // One line past the last, which is blank, closes every run.
    for (int col = 0; col <= kLastTextAt; ++col) {
        Run run;
        for (int l = 0; l <= lines; ++l) {
            const int p = l * kWidth + col;
            const int cls = VerticalLineClass(page, p, zh);
            if (cls != screen::kNoLine) {
                run.add(p, cls, hch);
                continue;
            }
            if (run.first < 0) continue;
            const GfxPoint a = PrintCellToPoint(s, run.first);
            line(dc, a.x + hcw, a.y + run.startInset, a.x + hcw, PrintCellToPoint(s, p).y - run.endInset);
            run = {};
        }
    }
}

void SetSheetMapping(Engine& e, DeviceContext& dc, int sectionPage) {
    const PrintState& s = e.hostui.print;
    dc.setTransparentBackground();
    const GfxSize size = GetTargetSize(s, dc);
    // Pages count from 1; zero and negative numbers are placed like page 1.
    const int W = size.cx, H = size.cy, n = std::max(sectionPage, 1) - 1;
    GfxPoint org{0, 0};
    GfxSize ext{W, H};
    if (s.pagesPerSheet == 2) {
        ext = {W / 2, H};
        org = {(W / 2) * (n % 2), 0};
    } else if (s.pagesPerSheet == 4) {
        ext = {W / 2, H / 2};
        // Pages go left to right, then down. Page 7 has n = 6, which gives the left column and the
        // lower row; on an area of 1000 x 800 its corner is (0, 400).
        org = {(W / 2) * (n % 2), (n % 4) / 2 * (H / 2)};
    }
    const GfxPoint corner = printableOrigin(s);
    dc.setAnisotropicMapping();
    dc.setWindowOrigin(0, 0);
    // The page is stretched to its part of the sheet separately in each direction, so its
    // proportions follow the paper and not the font.
    dc.setWindowExtent(s.cw * kWidth, s.ch * PrintState::kLines);
    dc.setViewportOrigin(corner.x + org.x, corner.y + org.y);
    dc.setViewportExtent(ext.cx, ext.cy);
}

void DrawSheetFrame(Engine& e, DeviceContext& dc) {
    const PrintState& s = e.hostui.print;
    if (s.pagesPerSheet != 2 && s.pagesPerSheet != 4) return;
    dc.setTransparentBackground();
    const GfxSize size = GetTargetSize(s, dc);
    const int W = size.cx, H = size.cy;
    const GfxPoint corner = printableOrigin(s);
    dc.setAnisotropicMapping();
    dc.setWindowOrigin(0, 0);
    // Window and viewport have the same extent, so the frame is drawn in device units from the
    // printable corner.
    dc.setWindowExtent(W, H);
    dc.setViewportOrigin(corner.x, corner.y);
    dc.setViewportExtent(W, H);
    const Pen pen = dc.pen();
    const Brush brush = dc.brush();
    dc.setPen(kBlackPen);
    dc.setBrush({BrushStyle::Null, kWhite});
    // The frame's right edge lies beyond the printable area, which cuts it off as a printer
    // does.
    if (s.targetKind != 1) dc.setClipRect({corner.x, corner.y, corner.x + W, corner.y + H});
    // The frame is laid out in cells of the whole sheet: two pages of 80 columns across, and 62 or
    // 124 lines down. For W = 1600, column 80 falls on 800 and column 166 on 1660, past the edge.
    const double sx = W / 160.0;
    const auto X = [&](int n) { return static_cast<std::int32_t>(n * sx); };
    if (s.pagesPerSheet == 2) {
        const double sy = H / 62.0;
        const auto Y = [&](int n) { return static_cast<std::int32_t>(n * sy); };
        dc.rectangle({X(3), Y(2), X(166), Y(61)});
        line(dc, X(80), Y(2), X(80), Y(61));
    } else {
        const double sy = H / 124.0;
        const auto Y = [&](int n) { return static_cast<std::int32_t>(n * sy); };
        dc.rectangle({X(5), Y(2), X(166), Y(122)});
        line(dc, X(80), Y(2), X(80), Y(122));
        line(dc, X(5), H / 2, X(166), H / 2);
    }
    if (s.targetKind != 1) dc.clearClip();
    dc.setPen(pen);
    dc.setBrush(brush);
}

void PrintPicture(Engine& e, PictureEntry& entry, DeviceContext& dc, int sectionPage) {
    const PrintState& s = e.hostui.print;
    // The cell size divides below, so without CreatePrintFonts no picture is drawn.
    if (s.cw <= 0 || s.ch <= 0) return;
    const GfxPoint a = PrintCellToPoint(s, entry.firstCell), b = PrintCellToPoint(s, entry.lastCell);
    const GfxSize size = GetTargetSize(s, dc);
    const std::int64_t W = size.cx, H = size.cy;
    // The scale W / (80 cw) and H / (62 ch), halved for the pages of a sheet of two or four;
    // products first, so that whole results stay whole.
    std::int64_t dx = std::int64_t{s.cw} * kWidth, dy = std::int64_t{s.ch} * PrintState::kLines;
    const GfxPoint corner = printableOrigin(s);
    std::int64_t ox = corner.x, oy = corner.y;
    const int n = std::max(sectionPage, 1);
    if (s.pagesPerSheet == 2 || s.pagesPerSheet == 4) {
        // Doubling the divisor halves the scale. Even pages go to the right half, as in
        // SetSheetMapping; the two must agree, or the pictures leave their text.
        dx *= 2;
        if (n % 2 == 0) ox += W / 2;
    }
    if (s.pagesPerSheet == 4) {
        dy *= 2;
        if ((n - 1) % 4 / 2 == 1) oy += H / 2;
    }
    const auto fx = [&](std::int32_t v) {
        return planeCoord(std::floor(static_cast<double>(v * W) / static_cast<double>(dx)) + static_cast<double>(ox));
    };
    const auto fy = [&](std::int32_t v) {
        return planeCoord(std::floor(static_cast<double>(v * H) / static_cast<double>(dy)) + static_cast<double>(oy));
    };
    // With cw 10 and W 1600, x = 200 becomes 400 on a sheet of one page, and on page 2 of a sheet
    // of two 200 + 800 = 1000, before the margin. The right and bottom edges come from the upper
    // left corner of the last cell.
    const GfxRect target{fx(a.x), fy(a.y), fx(b.x), fy(b.y)};
    DrawingRenderer& renderer = e.report.drawingRenderer;
    // The renderer is shared through the engine, so the flag is set for this one call and cleared
    // again.
    renderer.sheetPlacementFlag = 1;
    DrawPicture(entry, dc, target, renderer);
    renderer.sheetPlacementFlag = 0;
}

}  // namespace kalvo
