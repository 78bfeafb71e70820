#pragma once
// The Kelvin functions ber, bei, ber' and bei' at the points of a radial scan of the plate,
// x = step, 2 step, ... summed in single precision. The points follow from the step and the
// point count alone, so a scan with the same step (bit for bit) and count takes the values
// kept from an earlier one exactly: the load cases and passes of one thickness repeat the
// scan of the same plate many times, and the design search goes back and forth between the
// plates of its conditions (corroded and new) and its trial thicknesses, so the last few
// scans are kept, not only the latest.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvo {

struct KelvinScanValues {
    static constexpr long kMostPoints = 1000;
    static constexpr std::size_t kKeptScans = 256;
    struct Scan {
        std::uint32_t stepBits = 0;  // the step's bit pattern (an exact match, NaN included)
        long points = 0;             // 0: nothing kept
        std::uint64_t lastUse = 0;   // when it was last made current (the oldest is replaced)
        std::vector<std::array<float, 4>> values;
    };
    std::array<Scan, kKeptScans> scans{};
    std::size_t current = 0;  // the scan the last prepare made current
    std::uint64_t uses = 0;

    // Makes the current scan that with this step and n points (n from 1 to kMostPoints),
    // computing its values only when no kept scan has the same step and count.
    void prepare(float step, long n);
    const std::array<float, 4>& at(long point) const {
        return scans[current].values[static_cast<std::size_t>(point - 1)];
    }
    // The functions at one argument (the rim of the plate, x = Xa, which the load cases of
    // one plate share), the last few arguments kept.
    struct Single {
        std::uint32_t xBits = 0;
        bool kept = false;
        std::array<float, 4> values{};
    };
    static constexpr std::size_t kKeptSingles = 16;
    std::array<Single, kKeptSingles> singles{};
    std::size_t nextSingle = 0;  // the one a new argument takes (the oldest)
    const std::array<float, 4>& single(float x);

    // The current scan (its point count, its values).
    const Scan& latest() const { return scans[current]; }
    Scan& latest() { return scans[current]; }
};

}  // namespace kalvo
