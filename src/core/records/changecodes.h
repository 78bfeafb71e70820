#pragma once
// Master cells that the change-code directives address by number, cell = 200 x (column - 1)
// + slot.

#include <array>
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
// The gasket slot and the bolting slot of body flange f = cell - 16 (1 to 7).
inline constexpr std::array<long, 7> FlangeGasketSlot{31, 32, 33, 34, 35, 36, 36};
inline constexpr std::array<long, 7> FlangeBoltingSlot{101, 102, 103, 104, 101, 105, 105};
// The master cells that positions 2 to 18 of an "XR" data word fill.
inline constexpr std::array<std::int64_t, 17> XRCells{
    601, 1601, 402, 602, 1602, 403, 603, 1603, 404, 604, 1604, 405, 605, 406, 606, 407, 607};

}  // namespace kalvo::chg
