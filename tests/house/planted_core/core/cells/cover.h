#pragma once
// Not a fault: the cell dictionaries and the record headers name columns and words.
namespace kalvo::cells::cover {
inline constexpr long ColdValue = 4;
}  // namespace kalvo::cells::cover
