#pragma once
// Words of the run control block RunControl (604 single-precision words, saved whole to
// the unit 69 hand-over file), by the numbers the calculation gives them.

namespace kalvo::rc {

inline constexpr long LengthStep = 1;         // basic rounding step of lengths
inline constexpr long UnitsSetUp = 4;         // 1 once the unit set-up has run
inline constexpr long CurrentComponent = 10;  // component slot every message is posted for
inline constexpr long UnitSystemCopy = 11;    // unit system as set by the calculation driver
inline constexpr long HandbackClear = 22;     // cleared by the input phase before the save
inline constexpr long DesignCodeCopy = 24;    // working copy of the design-code selector
inline constexpr long UnitSystem = 95;        // 1 US customary, 2 SI, 3 metric
inline constexpr long LengthUnitsPerInch = 100;  // 1 in US runs, 25.4 in SI and metric runs
inline constexpr long StdLabFirst = 101;      // record 1 of N_STDLAB lands in words 101-300
inline constexpr long StdLabLast = 300;
// Word n of the standard label record lies in run control word 100 + n.
constexpr long StdLab(long n) { return StdLabFirst - 1 + n; }
inline constexpr long StainlessPipeMinSchedule = StdLab(69);  // 1: not below 10S
inline constexpr long CarbonPipeMinSchedule = StdLab(80);     // 0: 20, 2: STD, 3: 40
inline constexpr long StdMtlFirst = 301;      // fifteen 20-word groups of N_STDMTL, 301-600
inline constexpr long StdMtlLast = 600;
// Thickness group g (1 to 11) of material type index i (1 to 20) is run control word
// 300 + 20 (g - 1) + i.
constexpr long ThicknessGroup(long g, long type) { return StdMtlFirst - 1 + 20 * (g - 1) + type; }
inline constexpr long StdOpr305 = 601;        // word 305 of N_STDOPR record 1
inline constexpr long StdOpr255 = 602;        // word 255 of N_STDOPR record 1

}  // namespace kalvo::rc
