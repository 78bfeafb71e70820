#pragma once
// The change-code keyword table: 800 positions of keyword, interface id (the input cell
// that receives the keyword's number, 0 none) and master cell (the master-array cell,
// 200 x (column - 1) + slot, that also receives it, 0 none). It is built from
// data/tables/change-keywords.txt at build time; positions holding four blanks are
// fillers.

#include <array>
#include <cstdint>

namespace kalvo {

inline constexpr long kChangeKeywordPositions = 800;

struct ChangeKeyword {
    std::array<char, 4> keyword;
    std::int64_t id;
    std::int64_t cell;
};

// ChangeKeywords, position p at index p - 1.
extern const std::array<ChangeKeyword, kChangeKeywordPositions> kChangeKeywordTable;

namespace chg {
// Lookup groups: first and last position (KeywordGroups). Group 7 is the whole table.
struct GroupBounds {
    long first;
    long last;
};
inline constexpr std::array<GroupBounds, 7> kKeywordGroups{
    {{1, 200}, {201, 300}, {301, 500}, {501, 600}, {601, 700}, {701, 800}, {1, 800}}};
inline constexpr std::int64_t AllGroups = 7;

// Positions and master cells of the directive rows.
inline constexpr long FilePosition = 94;           // "FILE": include file
inline constexpr std::int64_t UnitsCell = 724;     // "MEAS": unit-conversion request
inline constexpr std::int64_t TraceCell = 123;     // "XXXX": trace switch (change code 123)
inline constexpr std::int64_t LanguageCell = 929;  // "LANG": report language
// Body-flange entries (cells 17 to 23, flange f = cell - 16) and the supports entry; no
// keyword of the table reaches them.
inline constexpr std::int64_t FirstFlangeCell = 17;
inline constexpr std::int64_t LastFlangeCell = 23;
inline constexpr std::int64_t SupportsCell = 2521;
}  // namespace chg

}  // namespace kalvo
