#pragma once
// The text-layout rules of report pages that the text screen and the report printing share:
// which characters are box characters (drawn as lines, not as glyphs), how a box character
// joins the lines of its row and column, where a value field begins and ends, and the dot
// leaders stretched so that the text after them starts at its own cell.
//
// A text is row-major, 80 characters to a row; a template is the marker text aligned with
// it ('{' a value starting at the cell, '}' one ending at it, '~' one centred on it). A cell
// outside a text reads as a blank. With the Chinese report (`chinese`) only '-' and '|' are
// box characters: the bytes are not code page 437.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kalvo {

class DeviceContext;

namespace screen {
inline constexpr int kWidth = 80;
inline constexpr int kRows = 25;
inline constexpr int kScreenSize = kWidth * kRows;  // 2000
inline constexpr int kMaxValue = 175;            // a value text at its longest
inline constexpr int kMaxLeaderText = 599;       // a text with stretched leaders at its longest
// Line classes: the line starts at the cell's centre and runs on, passes through, comes in
// and ends at the centre; no line.
inline constexpr int kLineStarts = -1;
inline constexpr int kLinePasses = 0;
inline constexpr int kLineEnds = 1;
inline constexpr int kNoLine = -99;
// Rows with lines of their own: row 22 is underlined across the screen, row 20 ruled above
// when its first cell is shaded.
inline constexpr int kUnderlinedRow = 22;
inline constexpr int kShadedRuleRow = 20;
}  // namespace screen

// IsBoxChar: '-' beside another '-' or a '|'; '|'; unless `chinese`, the code page 437 box
// characters 0xB3 to 0xD3, 0xD5, 0xD6, 0xD9, 0xDA and the zero byte.
bool IsBoxChar(std::span<const char> text, int k, bool chinese);
// RulesOnly: `text` with the dashes of value fields taken out of the box tests: each '-' of
// a run of '-' (within a row's columns 1-79) that begins at a '{' of the field layout
// `tmpl`, ends at a '}' or holds a '~' becomes 'x', so that a value such as the "---" of a
// field without a number is printed as text and not taken for a rule. The box tests and
// line classes read this copy; the text drawn keeps its dashes.
std::string RulesOnly(std::span<const char> text, std::span<const char> tmpl);
// HorizontalLineClass and VerticalLineClass of cell k (screen::kLine... or kNoLine).
int HorizontalLineClass(std::span<const char> text, int k, bool chinese);
int VerticalLineClass(std::span<const char> text, int k, bool chinese);
// FindFieldStart: the first cell of a field that ends at k; FindFieldEnd: the last cell of
// a field that starts at k. Both stay within k's row.
int FindFieldStart(std::span<const char> text, std::span<const char> tmpl, int k, bool chinese);
int FindFieldEnd(std::span<const char> text, std::span<const char> tmpl, int k, bool chinese);
// FieldText: the text of the field at k by its key ('=' when the text holds '=' there, else
// the template's marker): '{' from k to the field's end, '}' and '=' from its start (not
// before `lower`) to k, '~' from that start to its end; empty for any other key. At most
// screen::kMaxValue characters.
std::string FieldText(std::span<const char> text, std::span<const char> tmpl, int k, int lower,
                      bool chinese);

// The text to draw for `text` starting at a cell of x `cellX`, with cells `cellWidth` wide:
// the first run of dots (two or more) is stretched by as many dots as the width of "...."/4
// goes into the gap between the measured width of the text up to the run's last dot and the
// x of the cell after it, so that the text after the run starts at its own cell. At most
// screen::kMaxLeaderText characters.
std::string StretchLeaders(DeviceContext& dc, std::string_view text, int cellWidth);

}  // namespace kalvo
