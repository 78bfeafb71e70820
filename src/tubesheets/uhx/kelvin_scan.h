#pragma once
// The Kelvin functions ber, bei, ber' and bei' at the points of a radial scan of the plate,
// x = step, 2 step, ... summed in single precision. The points follow from the step and the
// point count alone, so a scan with the same step (bit for bit) and count takes the values
// kept from the last one exactly: the load cases and passes of one thickness repeat the scan
// of the same plate many times.

#include <array>
#include <cstdint>

namespace kalvo {

struct KelvinScanValues {
    static constexpr long kMostPoints = 1000;
    std::uint32_t stepBits = 0;  // the step's bit pattern (an exact match, NaN included)
    long points = 0;             // 0: nothing kept
    std::array<std::array<float, 4>, kMostPoints> values{};

    // Makes values[0 .. n - 1] those of the scan with this step and n points (n from 1 to
    // kMostPoints), computing them only when the kept ones are of another scan.
    void prepare(float step, long n);
    const std::array<float, 4>& at(long point) const {
        return values[static_cast<std::size_t>(point - 1)];
    }
};

}  // namespace kalvo
