/*
 * Decides from a page's text and its marker template which cells belong to rules, how those rules
 * join, and which cells a value covers. The functions keep no state and read cells through at(),
 * so neighbour tests may run off the text. Dashes inside values are the hard case: valueDash tells
 * them from rules, for RulesOnly's copy and, through ruleChar, for the two field scans. FieldText
 * chooses the scans by the key at its cell, while StretchLeaders works apart from the rest, on
 * widths measured by the device context.
 */
#include "hostui/screen_layout.h"

#include <algorithm>

#include "platform/graphics/canvas.h"

namespace kalvo {

namespace {

using screen::kWidth;

// The result is unsigned because 0xC4 held in a signed char would be negative and miss the code
// page 437 comparisons.
unsigned char at(std::span<const char> text, int k) {
    if (k < 0 || k >= static_cast<int>(text.size())) return ' ';
    return static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
}
bool dashOrBar(unsigned char c) { return c == '-' || c == '|'; }
bool blank(std::span<const char> text, int k) { return at(text, k) == ' '; }

// Cell k is a '-' of a value's text: the run of '-' through it (within its row's columns
// 1-79) begins at a '{' of the field layout, ends at a '}' or holds a '~'.
bool valueDash(std::span<const char> text, std::span<const char> tmpl, int k) {
    if (at(text, k) != '-') return false;
    const int row0 = kWidth * (k / kWidth), rowEnd = row0 + kWidth - 1;
    if (k >= rowEnd) return false;
    int first = k, last = k;
    while (first > row0 && at(text, first - 1) == '-') --first;
    while (last + 1 < rowEnd && at(text, last + 1) == '-') ++last;
    if (at(tmpl, first) == '{' || at(tmpl, last) == '}') return true;
    for (int j = first; j <= last; ++j)
        if (at(tmpl, j) == '~') return true;
    return false;
}

// A box character that is not a value's dash.
bool ruleChar(std::span<const char> text, std::span<const char> tmpl, int k, bool chinese) {
    return IsBoxChar(text, k, chinese) && !valueDash(text, tmpl, k);
}

}  // namespace

bool IsBoxChar(std::span<const char> text, int k, bool chinese) {
    const unsigned char c = at(text, k);
    if (c == '-') return dashOrBar(at(text, k + 1)) || (k > 0 && dashOrBar(at(text, k - 1)));
    if (c == '|') return true;
    if (chinese) return false;
    return (c >= 0xB3 && c <= 0xD3) || c == 0xD5 || c == 0xD6 || c == 0xD9 || c == 0xDA || c == 0;
}

std::string RulesOnly(std::span<const char> text, std::span<const char> tmpl) {
    std::string rules(text.begin(), text.end());
    // The test reads the untouched text, not the copy: for "---" with '{' at its first cell, an
    // 'x' already put there would cut the later dashes off from their marker.
    for (int k = 0; k < static_cast<int>(text.size()); ++k)
        if (valueDash(text, tmpl, k)) rules[static_cast<std::size_t>(k)] = 'x';
    return rules;
}

// In "|--|" the first bar starts the line, both dashes pass it on and the last bar ends it.
int HorizontalLineClass(std::span<const char> text, int k, bool chinese) {
    const unsigned char c = at(text, k);
    const bool before = k > 0 && dashOrBar(at(text, k - 1));
    const bool after = dashOrBar(at(text, k + 1));
    if (c == '|') {
        if (at(text, k + 1) == '-') return screen::kLineStarts;
        if (k > 0 && at(text, k - 1) == '-') return screen::kLineEnds;
        return screen::kNoLine;
    }
    if (c == '-') {
        if (before && after) return screen::kLinePasses;
        if (before) return screen::kLineEnds;
        if (after) return screen::kLineStarts;
        return screen::kNoLine;
    }
    if (chinese) return screen::kNoLine;
    switch (c) {
        case 0xB4: case 0xBF: case 0xD9: return screen::kLineEnds;
        case 0xC0: case 0xC3: case 0xDA: return screen::kLineStarts;
        case 0xC1: case 0xC2: case 0xC4: case 0xC5: return screen::kLinePasses;
        default: return screen::kNoLine;
    }
}

int VerticalLineClass(std::span<const char> text, int k, bool chinese) {
    const unsigned char c = at(text, k);
    if (c == '|' || c == '-') {
        const bool above = k >= kWidth && at(text, k - kWidth) == '|';
        const bool below = at(text, k + kWidth) == '|';
        if (above && below) return screen::kLinePasses;
        // A dash beside the cell makes it a junction, so a bar only above ends the vertical line
        // here and a bar only below starts it; with neither, even a '|' gets no vertical line.
        if ((k > 0 && at(text, k - 1) == '-') || at(text, k + 1) == '-') {
            if (above) return screen::kLineEnds;
            if (below) return screen::kLineStarts;
            return screen::kNoLine;
        }
        return c == '|' ? screen::kLinePasses : screen::kNoLine;
    }
    if (chinese) return screen::kNoLine;
    switch (c) {
        case 0xB3: case 0xB4: case 0xC3: case 0xC5: return screen::kLinePasses;
        case 0xBF: case 0xC2: case 0xDA: return screen::kLineStarts;
        case 0xC0: case 0xC1: case 0xD9: return screen::kLineEnds;
        default: return screen::kNoLine;
    }
}

// Scans left from k, moving s to each non-blank cell accepted. With "Total  1 250" at the row's
// start and '}' under the last 0 (k = 11), the single blank at 8 is passed and the double blank at
// 5 and 6 stops the scan, giving 7 and the value "1 250".
int FindFieldStart(std::span<const char> text, std::span<const char> tmpl, int k, bool chinese) {
    const int r0 = kWidth * (k / kWidth);
    const bool equals = at(text, k) == '=';
    int s = k;
    int remembered = -1;  // the last single blank passed
    for (int b = k - 1; b >= r0; --b) {
        const unsigned char c = at(text, b);
        const unsigned char marker = at(tmpl, b);
        if (ruleChar(text, tmpl, b, chinese) || marker == '}') {
            s = b + 1;
            break;
        }
        // Another field's text runs right from this marker, so only what follows the leftmost
        // blank passed is ours; with no blank passed, the field is cell k alone.
        if (marker == '{' || marker == '~') {
            s = (remembered >= 0 ? remembered : k - 1) + 1;
            break;
        }
        if (b > 0 && ((c == ' ' && at(text, b - 1) == ' ') || (c == '.' && at(text, b - 1) == '.'))) {
            s = b + 1;
            break;
        }
        if (c == ' ') {
            // A field ending in '=' may hold one single blank and stops at the second: "Total area
            // =" gives "area =".
            if (equals && remembered >= 0) {
                s = b + 1;
                break;
            }
            remembered = b;
            if (b == r0) s = b + 1;
            continue;
        }
        if (c == '=') {
            s = b + 1;
            break;
        }
        if (b == r0) {
            s = remembered < 0 ? r0 : remembered + 1;
            break;
        }
        if (equals && std::string_view("*+-./^").find(static_cast<char>(c)) != std::string_view::npos)
            return k;  // an operator before the '=': the field is the '=' alone
        s = b;
    }
    // If cell k is blank after a double blank, this moves the start to k + 1, past the end, and
    // FieldText returns an empty text.
    if (blank(text, s)) ++s;
    return s;
}

int FindFieldEnd(std::span<const char> text, std::span<const char> tmpl, int k, bool chinese) {
    const int last = kWidth * (k / kWidth) + kWidth - 1;
    int e = k;
    // Starting at k + 1 makes the field end at k when a '}' or '~' is met before any blank.
    int lastBlank = k + 1;
    for (int i = k + 1; i <= last; ++i) {
        const unsigned char marker = at(tmpl, i);
        if (i == last || ruleChar(text, tmpl, i, chinese) || marker == '{' ||
            (blank(text, i) && blank(text, i + 1))) {
            e = i - 1;
            break;
        }
        // The next value extends left of its marker, so this field stops before the last blank:
        // "12 34" with '{' at 0 and '}' at 4 ends at 1.
        if (marker == '}' || marker == '~') {
            e = lastBlank - 1;
            break;
        }
        if (blank(text, i)) lastBlank = i;
    }
    if (blank(text, e)) --e;
    return e;
}

std::string FieldText(std::span<const char> text, std::span<const char> tmpl, int k, int lower,
                      bool chinese) {
    const char key = at(text, k) == '=' ? '=' : static_cast<char>(at(tmpl, k));
    // This empty range stands for keys that match no branch.
    int first = 0, last = -1;
    if (key == '{') {
        first = k;
        last = FindFieldEnd(text, tmpl, k, chinese);
    } else if (key == '}' || key == '=' || key == '~') {
        first = std::max(FindFieldStart(text, tmpl, k, chinese), lower);
        last = key == '~' ? FindFieldEnd(text, tmpl, k, chinese) : k;
    }
    std::string out;
    for (int i = first; i <= last && static_cast<int>(out.size()) < screen::kMaxValue; ++i)
        out += static_cast<char>(at(text, i));
    return out;
}

std::string StretchLeaders(DeviceContext& dc, std::string_view text, int cellWidth) {
    std::string out(text.substr(0, std::min<std::size_t>(text.size(), screen::kMaxLeaderText)));
    const std::size_t n = out.size();
    std::size_t run = 0;
    while (run + 1 < n && !(out[run] == '.' && out[run + 1] == '.')) ++run;
    if (run + 1 >= n) return out;
    std::size_t lastDot = run;
    while (lastDot + 1 < n && out[lastDot + 1] == '.') ++lastDot;
    const std::size_t q = lastDot + 1;
    // Averaging over four dots loses less to whole-pixel rounding than measuring one.
    const int u = dc.textExtent("....").cx / 4;
    if (u <= 0) return out;
    const int w = dc.textExtent(std::string_view(out).substr(0, q)).cx;
    // With cells 10 wide, "Name....12" has q = 8 and a target of 80; if the first 8 characters
    // measure 50 and a dot 5, 6 dots are added. Text already too wide gives no positive count and
    // stays unchanged.
    const int extra = (static_cast<int>(q) * cellWidth - w) / u;
    if (extra >= 1) {
        // The cut to kMaxLeaderText above keeps n within the limit, so this unsigned subtraction
        // cannot wrap.
        const std::size_t room = screen::kMaxLeaderText - n;
        out.insert(q, std::min<std::size_t>(static_cast<std::size_t>(extra), room), '.');
    }
    return out;
}

}  // namespace kalvo
