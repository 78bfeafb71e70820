#pragma once
// Coefficients of the RUVOZ-rule tubesheet methods read from their 29 digitised charts
// (tubesheets/ruvoz/ruvoz_chartdata.h): a curve family per chart, looked up by abscissa and
// curve parameter with the chart's axis scales, never extrapolated.

#include <cstdint>
#include <span>

namespace kalvo {

struct Engine;

// A family of curves: curve k (1-based) holds points s_k + 1 to s_k + m_k of the value
// arrays, m_k its point count and s_k the points of curves 1 to k - 1. `stored` says per
// point what of it is data (0 nothing, 1 the abscissa, 2 the abscissa and the ordinate).
struct CurveFamily {
    std::span<const float> x;
    std::span<const float> y;
    std::span<const float> parameters;  // one per curve, rising
    std::int64_t curves = 0;
    std::span<const std::int64_t> points;
    std::span<const std::uint8_t> stored;
};

// What a lookup found. `missing`: a curve or point the lookup needed is not data (value 0;
// `missingParameter` is the parameter of that curve, the upper one when both lack). `linear
// Start`: the abscissa fell between a first point at 0 (or below) and the second point of a
// logarithmic abscissa, and that segment was read with a linear abscissa.
struct CurveLookup {
    float value = 0.f;
    bool missing = false;
    float missingParameter = 0.f;
    bool linearStart = false;
};

// CRVFAM: the curves around c (curve 1 twice at or below the first parameter, curve n twice
// above the last, else the first curve k with c <= parameter(k) and curve k - 1), on each the
// points around x (the end point twice outside the curve) interpolated by INTRP2 in `mode`
// (1 linear, 3 logarithmic abscissa, 4 both logarithmic), then linear in c between the two
// curves; the upper curve's value alone when both are one curve. A family whose counts do not
// fit its arrays is missing data.
CurveLookup CRVFAM(const CurveFamily& family, std::int64_t mode, float c, float x);

// The family of chart k (1 to 29) of the engine's chart data, and its axis mode: 1 for
// charts 1 to 4, 14 to 17 and 23 to 29, 4 for charts 5 to 13, 3 for charts 18 to 22.
CurveFamily ruvozChart(std::int64_t chart);
std::int64_t ruvozChartMode(std::int64_t chart);

// TSCHRT: the value of chart `chart` (a whole number 1 to 29, else 0 is returned) at
// abscissa x on curve parameter c. Each lookup sets e.uhx.ruvozChart: `missing` says
// whether it needed chart data that the engine does not hold (the value is then 0, not
// to be used, and a status log line names the chart and the curve). A lookup whose first
// segment of a logarithmic abscissa starts at 0 writes a status log line too.
float TSCHRT(Engine& e, float chart, float x, float c);

}  // namespace kalvo
