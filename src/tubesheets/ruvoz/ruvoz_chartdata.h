#pragma once
// The 29 digitised charts of the RUVOZ-rule tubesheet methods, a constant of the engine built
// from data/tables/ruvoz-charts.txt. Every chart is a family of curves; its curves lie one
// after the other in the value arrays, each curve's abscissae rising. What the chart data
// does not hold is 0 in the value arrays, and each point says what of it is data: 0 nothing
// (a curve not in the data), 1 its abscissa alone, 2 its abscissa and its ordinate.

#include <array>
#include <cstdint>

namespace kalvo {

struct RuvozChartTable {
    static constexpr int kCharts = 29;
    static constexpr int kCurves = 148;
    static constexpr int kPoints = 2088;

    // Where chart k (1-based) lies: its first curve in the curve arrays, its number of
    // curves, its first point in the value arrays.
    struct Chart {
        std::int64_t firstCurve;
        std::int64_t curves;
        std::int64_t firstPoint;
    };
    std::array<Chart, kCharts> charts;
    std::array<float, kCurves> parameters;     // rising within a chart
    std::array<std::int64_t, kCurves> points;  // the point count of each curve
    std::array<float, kPoints> x;              // abscissae
    std::array<float, kPoints> y;              // ordinates
    std::array<std::uint8_t, kPoints> stored;  // 0, 1 or 2 as above
};

extern const RuvozChartTable kRuvozCharts;

}  // namespace kalvo
