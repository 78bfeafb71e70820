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
