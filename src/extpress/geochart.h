#pragma once
// The geometric chart of the external-pressure rules: factor A against L/Do for 24 values
// of Do/t, a constant of the engine built from data/tables/geo-chart.txt.

#include <array>
#include <cstdint>

namespace kalvo {

struct GeoChartTable {
    static constexpr int kRows = 24;
    static constexpr int kPoints = 21;
    std::int64_t rows;
    std::array<float, kRows> doT;                           // ascending, 4 to 1000
    std::array<std::int64_t, kRows> points;                 // points of each row (9 to 21)
    std::array<std::array<float, kPoints>, kRows> lOverDo;  // strictly ascending, to 50
    std::array<std::array<float, kPoints>, kRows> a;        // non-increasing along a row
};

extern const GeoChartTable kGeoChartTable;

}  // namespace kalvo
