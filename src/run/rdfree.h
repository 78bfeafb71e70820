#pragma once
// Free-format field reader: numbers and words separated by commas or equals signs, out of
// 80-column lines read from a unit (a file or the console) or handed over by the caller
// (unit 0), with repeat counts ("3*2.5") and re-reading of the last field.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// Field types RDFREE returns (errors are negative).
namespace rdfree {
inline constexpr std::int64_t Nothing = 0;  // the line or the unit has nothing more
inline constexpr std::int64_t Number = 1;
inline constexpr std::int64_t Integer = 2;
inline constexpr std::int64_t Word = 3;
inline constexpr std::int64_t Continuation = 4;
inline constexpr std::int64_t Line = 5;
inline constexpr std::int64_t SpreadLine = 6;
inline constexpr std::int64_t Hundredths = 7;
inline constexpr std::int64_t BadRepeat = -1;  // misplaced repeat marker
inline constexpr std::int64_t NoContinuation = -2;
inline constexpr std::int64_t BadCharacter = -3;  // wrong character for the request
inline constexpr std::int64_t SecondPoint = -4;
inline constexpr std::int64_t EmptyField = -5;
inline constexpr float NoValue = -10000.0f;  // a field given only as "*"
}  // namespace rdfree

struct FreeReaderSlot {
    std::int64_t unit = -1;  // -1: free
    std::array<char, 80> line;
    std::int64_t pos = 81;         // last column used; 81: the line is used up
    std::int64_t fieldStart = 81;  // where the last field read began
    // Repeat record of "r*v": what the next requests return without reading.
    std::int64_t repeatLeft = 0;
    std::int64_t repeatType = 0;
    float repeatValue = 0.0f;
    std::int32_t repeatInteger = 0;
    std::array<char, 4> repeatText;

    FreeReaderSlot() {
        line.fill(' ');
        repeatText.fill(' ');
    }
};

struct FreeReaderState {
    std::array<FreeReaderSlot, 5> slots;
    std::int64_t lastUnit = -1;
    std::int64_t continuationLines = 0;  // lines collected by continuation requests this run

    FreeReaderState() {
        slots[0].unit = 5;
        slots[1].unit = 0;
    }
};

// What one request returns besides its type: a real for numbers, a 32-bit integer for the
// integer, hundredths and count requests.
struct FreeValue {
    float real = 0.0f;
    std::int32_t integer = 0;
};

// RDFREE: one request on a unit. request: 0 any field, 1 number, 2 integer, 3 word, 4
// continuation lines, 5 new line, 6 new line spread into 4-character cells, 7 number in
// hundredths, 8 word including "," and "=", 9 raw line of `type` characters, 97 count of
// the fields left, 98 flag the last field as wrong; 100 more reads the last field again;
// a negative request rejects fields silently. `type` is read by requests 9 and 98 and
// returns the field type (negative on an error).
void RDFREE(Engine& e, std::int64_t unit, std::int64_t request, std::int64_t& type,
            FreeValue& value, std::span<char> text);

struct TxtnumResult {
    std::int64_t integer = 0;
    float real = 0.0f;
    int error = 0;
};
// TXTNUM: the number in positions first to last of text (blanks squeezed out of the field
// first, in place). At most 10 digits before and after the point; anything else is an
// error, which gives 0 for both results.
TxtnumResult TXTNUM(std::span<char> text, std::int64_t first, std::int64_t last);

// SQZBLK: squeezes the blanks out of positions first to last (at most 255 characters),
// shifting the rest of the field left; returns the field's new last non-blank position.
std::int64_t SQZBLK(std::span<char> text, std::int64_t first, std::int64_t last);

// BADENT: the re-entry message after a rejected field, when flag is not 0.
void BADENT(Engine& e, std::int64_t flag);

}  // namespace kalvo
