#pragma once
// The change-code keyword table: 800 positions of keyword, interface id (the input cell
// that receives the keyword's number, 0 none) and master cell (the master-array cell,
// 200 x (column - 1) + slot, that also receives it, 0 none). It is built from
// data/tables/change-keywords.txt at build time; positions holding four blanks are
// fillers.

#include <array>
#include <cstdint>

#include "core/records/changecodes.h"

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

// Position of the include directive row; the master cells of the directive rows are in
// core/records/changecodes.h.
inline constexpr long FilePosition = 94;           // "FILE": include file
}  // namespace chg

}  // namespace kalvo
