#pragma once
// A planted fault for the cell check: a core/ header outside the cell dictionaries names a
// master column.
namespace kalvo::stray {
inline constexpr long ColPlanted = 5;
}  // namespace kalvo::stray
