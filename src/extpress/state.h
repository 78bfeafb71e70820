#pragma once
// External pressure, buckling and conical transitions: what the chart factors keep from
// one call to the next within a run, and the Division 2 material records.

#include <array>
#include <cstdint>

#include "extpress/div2records.h"

namespace kalvo {

// ChartRecord: one record of the material chart file V_EXPCHR.PDA (1088 bytes,
// little-endian): the (A, B psi) points of up to 10 curves, 120 points in all, curve 1
// first; the curve parameters (deg F, or yield strength in psi for chart 103); the modulus
// of each curve (10^6 psi; 0: not given); the curve count (0: no data); the points of each
// curve; the B limit (psi).
struct ChartRecord {
    std::array<float, 120> a{};
    std::array<float, 120> b{};
    std::array<float, 10> parameter{};
    std::array<float, 10> modulus{};
    std::int32_t curves = 0;
    std::array<std::int32_t, 10> points{};
    float bLimit = 0.f;
};
static_assert(sizeof(ChartRecord) == 1088);

// The chart factors' memory of the run: the record last read (number 0: none) and the
// chart number of the last call.
struct ChartCache {
    std::int64_t recordNumber = 0;
    ChartRecord record{};
    std::int64_t lastChart = 0;
};

struct ExtPressState {
    ChartCache charts;
};

}  // namespace kalvo
