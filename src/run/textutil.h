#pragma once
// Text and array helpers: moves, fills and searches over the calculation's flat arrays of
// 4-byte words and fixed-length texts. Positions are 1-based unless a routine says
// otherwise. Every routine keeps to the arrays it is given, whatever counts and positions
// the caller passes: the part of a move or a search that would fall outside an array is
// left out.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace kalvo {

struct Engine;


// The character whose code is the low byte of `code`.
char CHRCOD(std::int32_t code);

// Elements 1 to n get `value`; n <= 0 does nothing.
void FILLR(std::span<float> a, std::int64_t n, float value);

// Words 1 to n get the 4 bytes of `value` unchanged (an integer pattern into a real array
// keeps its bits); n <= 0 does nothing.
template <typename W, typename V>
void fillWords(std::span<W> a, std::int32_t n, V value) {
    static_assert(sizeof(W) == 4 && sizeof(V) == 4, "FILLI moves 4-byte words");
    static_assert(std::is_trivially_copyable_v<W> && std::is_trivially_copyable_v<V>);
    if (n <= 0) return;
    const std::size_t count = std::min(static_cast<std::size_t>(n), a.size());
    const W w = std::bit_cast<W>(value);
    for (std::size_t i = 0; i < count; ++i) a[i] = w;
}
template <typename V>
void FILLI(std::span<float> a, std::int32_t n, V value) {
    fillWords(a, n, value);
}
template <typename V>
void FILLI(std::span<std::int32_t> a, std::int32_t n, V value) {
    fillWords(a, n, value);
}

// Copies count / 4 whole words (integer division) from source word p / 4 onward to
// destination word q / 4 onward, word indexes counted from 0: positions 1, 401 and 1041
// address the words that begin at bytes 0, 400 and 1040. Words are copied one at a time
// from the first, so an overlapping forward move repeats the leading words.
void MOVEW(std::int64_t count, std::span<const float> source, std::int64_t p, std::span<float> dest,
           std::int64_t q);
void MOVEW(std::int64_t count, std::span<const std::int32_t> source, std::int64_t p,
           std::span<std::int32_t> dest, std::int64_t q);

// Position of the last non-blank character among the first n; 0 when they are all blank
// or n <= 0.
std::int64_t LENTRM(std::int64_t n, std::string_view text);

// Searches `text` for the first m characters of `pattern`, trying candidate starts from
// `start` in steps of `step` while the candidate lies wholly within positions 1 to `end`
// (the first candidate is tried whatever `end` says). Returns the matching start, 0 when
// none matches. Step +1 finds the first occurrence at or after start, step -1 the last at
// or before start; a step of 0 tries the first candidate only.
std::int64_t STRFND(std::string_view text, std::int64_t start, std::int64_t end,
                    std::string_view pattern, std::int64_t m, std::int64_t step);

// Copies n characters one at a time, source(sourcePos + i - 1) to dest(destPos + i - 1)
// for i = 1 to n; n <= 0 does nothing. A move of more than 2000 characters is reported on
// the console and still made.
void MOVEC(Engine& e, std::int64_t n, std::string_view source, std::int64_t sourcePos,
           std::span<char> dest, std::int64_t destPos);
// The same with 32-bit counts and positions (the report composer's copy).
void MOVEC4(Engine& e, std::int32_t n, std::string_view source, std::int32_t sourcePos,
            std::span<char> dest, std::int32_t destPos);

// Scans a table of 16-bit numbers (the material databank index) for `value`: from byte
// position firstByte to lastByte in steps of `step` bytes. Returns the byte position of
// the element found (2 x element - 1), 0 when none. An element size other than 2 or a
// step that moves by no whole element is reported on the console and finds nothing.
std::int64_t SSCANH(Engine& e, std::span<const std::int16_t> table, std::int64_t firstByte,
                    std::int64_t lastByte, std::int16_t value, std::int64_t elementSize,
                    std::int64_t step);

// Turns the letters a to z among the first n characters into A to Z.
void UPCASE(std::span<char> text, std::int64_t n);

}  // namespace kalvo
