#pragma once
// Not a fault: a record header.
namespace kalvo::rec {
inline constexpr long ColumnWord = 3;
}  // namespace kalvo::rec
