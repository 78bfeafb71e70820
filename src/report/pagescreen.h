#pragma once
// The routines of the interactive page screen: the colour class of each page cell, the
// input fields ('#' and '@' runs of the page template) read back into a value line and
// filled from one, the field search, what a click on a cell means, one screen row, and
// three text utilities. None of them runs during a calculation run.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "report/pagetext.h"

namespace kalvo {

// Colour classes of the page screen.
namespace screenclass {
inline constexpr std::uint8_t Plain = 0;
inline constexpr std::uint8_t Heading = 1;   // row flags 0 1 7 W w x
inline constexpr std::uint8_t Green = 2;     // row flags ' G g
inline constexpr std::uint8_t Red = 3;       // row flags 2 R r X
inline constexpr std::uint8_t Yellow = 4;    // row flags 9 Y y
inline constexpr std::uint8_t Input = 5;     // an input cell
inline constexpr std::uint8_t KeyLines = 7;  // the function-key rows at the foot
}  // namespace screenclass

using PageAttributes = std::array<std::uint8_t, page::kScreenSize>;

// PageScreenAttributes: the class of every cell from its row's flag (column 80 of the
// template); "u" and "v" keep their letter. An "X" on row 21 or 22, or "R" on both rows 22
// and 23, gives rows 22 and 23 (and the "X" row) class 7. A template '#', '@' or grave
// accent is an input cell (class 5), except on a row flagged "X", where it takes the row's
// class and is blanked in `text`.
PageAttributes PageScreenAttributes(const PageCells& tmpl, PageCells& text);

// CollectPageValues: the screen characters of the input fields (the first 1915 cells), each
// field followed by the byte 3, then the byte 25; a NUL reads as a blank; upper-cased when
// the code's third letter is "U" or "F". A code whose second letter is "N" or "F" gives that
// letter alone.
std::string CollectPageValues(std::string_view code, const PageCells& screen, const PageCells& tmpl);

// PlaceFieldValues: the fields of a value line (byte 3 between, byte 25 at the end) into the
// successive input fields of the page text, each cut to its field's length (the rest of a
// field is blank).
void PlaceFieldValues(std::string_view valueLine, const PageCells& tmpl, PageCells& text);

// FindField: start cell and length of input field n (from 1); start -1 when there is none.
struct FieldSpan {
    int start = -1;
    int length = 0;
};
FieldSpan FindField(const PageCells& tmpl, int n);

// NextFieldEdge: the start of the next input field after `cell`; PreviousFieldStart: the
// start of the field before the one at or after `cell`. The page is a ring of `ringCells`
// cells (1679 or 1680; other values count as 1680). -1 when the page has no field.
int NextFieldEdge(const PageCells& tmpl, int cell, int ringCells);
int PreviousFieldStart(const PageCells& tmpl, int cell, int ringCells);

// FindKeyLabel: the number 1 to 12 of the function-key label ("F1" to "F12" followed by
// '=') nearest to `cell` on its row; 0 when the row has none.
int FindKeyLabel(const PageCells& text, int cell);

// PageCellAction: what a click on `cell` means: 0 on an input cell; the number of the key
// label nearest on the row unless its header flag is "N"; -1 when a link's target or a
// clicked number was copied into an input field of `text`; otherwise 13, 7 or 8 when that
// header flag is not "N", or the position of the first header flag "F" or "H", else 0.
int PageCellAction(const PageCells& tmpl, PageCells& text,
                   std::span<const char, page::kHeaderFlags> headerFlags, int cell);

// ShowScreenLine: the text padded to 80 characters, NUL and line feed shown as blanks, on
// screen row `row` with attribute 15.
void ShowScreenLine(ScreenSurface& screen, int row, std::string_view text);

// TrimBlanks: the text without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text);
// RemoveBlanks: removes every blank in place; the new length.
std::size_t RemoveBlanks(std::span<char> text);
// BlankNuls: NULs become blanks over the first `length` characters.
void BlankNuls(std::span<char> text, std::size_t length);

}  // namespace kalvo
