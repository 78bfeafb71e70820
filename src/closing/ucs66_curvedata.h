#pragma once
// The impact-test exemption curves A to D of carbon and low-alloy steels, a constant of the
// engine built from data/tables/ucs66-curves.txt: the exemption temperature (whole °F) of
// each curve at the governing thicknesses 0.25 in to 6 in by 1/16 in. A row that is not in
// the data holds 0 and is marked absent; the first and the last row are always data.

#include <array>
#include <cstdint>

namespace kalvo {

struct Ucs66CurveTable {
    static constexpr int kRows = 93;
    static constexpr int kCurves = 4;  // A, B, C, D

    std::array<float, kRows> thickness;                         // in, rising by 1/16 in
    std::array<std::array<float, kCurves>, kRows> temperature;  // °F, curves A to D
    std::array<std::uint8_t, kRows> present;                    // 1 the row is data
};

extern const Ucs66CurveTable kUcs66Curves;

}  // namespace kalvo
