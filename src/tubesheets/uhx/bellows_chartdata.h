#pragma once
// The chart coefficients of the U-shaped bellows of the RUVOZ-rule fixed tubesheet, a
// constant of the engine built from data/tables/bellows-coefficients.txt: three tables (Cp,
// Cf, Cd), each 13 rows of the coefficients c0 to c7 of a polynomial in C1, one row per chart
// curve C2. A row that is not in the data holds 0 and is marked absent.

#include <array>
#include <cstdint>

namespace kalvo {

struct BellowsChartTable {
    static constexpr int kTables = 3;  // Cp, Cf, Cd
    static constexpr int kCurves = 13;
    static constexpr int kTerms = 8;

    std::array<float, kCurves> curves;  // C2 of each row, rising
    std::array<std::array<std::array<float, kTerms>, kCurves>, kTables> coefficients;
    std::array<std::array<std::uint8_t, kCurves>, kTables> present;  // 1 the row is data
};

extern const BellowsChartTable kBellowsChart;

}  // namespace kalvo
