#pragma once
// Words of a property look-up's answer (MatProp) that a design copies to its record.

namespace kalvo::matword {

// Words 2 to 4 of the answer of an allowable-stress look-up, copied as they come; meaning
// not given.
inline constexpr long AllowableAnswer2 = 2;
inline constexpr long AllowableAnswer3 = 3;
inline constexpr long AllowableAnswer4 = 4;

}  // namespace kalvo::matword
