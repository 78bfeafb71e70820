#pragma once
// Master cells that the change-code directives address by number, cell = 200 x (column - 1)
// + slot.

#include <cstdint>

namespace kalvo::chg {

inline constexpr std::int64_t TraceCell = 123;     // "XXXX": trace switch, (123, 1)
inline constexpr std::int64_t UnitsCell = 724;     // "MEAS": unit-conversion request, (124, 4)
inline constexpr std::int64_t LanguageCell = 929;  // "LANG": report language, (129, 5)
// Body-flange entries (cells 17 to 23, flange f = cell - 16) and the supports entry, (121, 13);
// no keyword of the table reaches them.
inline constexpr std::int64_t FirstFlangeCell = 17;
inline constexpr std::int64_t LastFlangeCell = 23;
inline constexpr std::int64_t SupportsCell = 2521;

}  // namespace kalvo::chg
