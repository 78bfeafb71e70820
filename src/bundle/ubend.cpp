// The U-bend schedule: bend diameter 2r, bend arc pi r and developed U-tube length 2L + pi r
// per group of U-tubes on one bend radius. With two passes each row above the horizontal
// centre lane bends into its mirror row (r = row y); with more passes the tubes bend across
// the vertical lane, level by level outward from the centre (r = x0 + (m - 1) px for rows
// starting on the grid, half a pitch more for shifted rows).

#include "bundle/ubend.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine.h"
#include "run/results.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.1415926f;
constexpr std::size_t kLines = 400;
constexpr std::int64_t kMaxRows = 400;
constexpr std::int64_t kMaxPasses = 16;
constexpr std::int32_t kMaxLevels = 200;

// The schedule of one call.
struct Schedule {
    std::array<float, kLines> dia{}, arc{}, length{};
    std::array<std::int64_t, kLines> count{}, line{};
    std::size_t lines = 0;

    void add(float r, std::int64_t tubes, float L) {
        if (lines >= kLines) return;
        dia[lines] = 2.f * r;
        arc[lines] = kPi * r;
        length[lines] = 2.f * L + kPi * r;
        count[lines] = tubes;
        line[lines] = static_cast<std::int64_t>(lines) + 1;
        ++lines;
    }
};

}  // namespace

void UBSCHD(Engine& e, const UBendRows& rows, std::int64_t n, float x0, float px,
            std::int64_t passes, float dMin, float L) {
    if (!(dMin > 0.f)) return;
    const std::int64_t tables = static_cast<std::int64_t>(
        std::min({rows.start.size(), rows.y.size(), rows.half.size(), rows.whole.size()}));
    n = std::clamp<std::int64_t>(n, 0, std::min(kMaxRows, tables));
    passes = std::clamp<std::int64_t>(passes, 0, kMaxPasses);
    const auto row = [](auto table, std::int64_t j) {
        return table[static_cast<std::size_t>(j - 1)];
    };

    Schedule s;
    if (passes <= 2) {
        for (std::int64_t j = n / 2 + 1; j <= n; ++j) s.add(row(rows.y, j), row(rows.whole, j), L);
    } else {
        float r1 = x0, r2 = x0 + px / 2.f;
        for (std::int32_t m = 1; m <= kMaxLevels; ++m) {
            std::int64_t c1 = 0, c2 = 0;
            for (std::int64_t j = 1; j <= n; ++j) {
                if (row(rows.half, j) < m) continue;
                if (row(rows.start, j) <= x0)
                    ++c1;
                else
                    ++c2;
            }
            if (c1 == 0 && c2 == 0) break;
            if (c1 > 0) s.add(r1, c1, L);
            if (c2 > 0) s.add(r2, c2, L);
            r1 += px;
            r2 += px;
        }
    }

    const auto reals = [&](const std::array<float, kLines>& v) {
        return std::span<const float>(v.data(), s.lines);
    };
    const auto ints = [&](const std::array<std::int64_t, kLines>& v) {
        return std::span<const std::int64_t>(v.data(), s.lines);
    };
    WriteResultRealArray(e, "UBendDia", reals(s.dia));
    WriteResultRealArray(e, "UBendLng", reals(s.arc));
    WriteResultRealArray(e, "UTubeLng", reals(s.length));
    WriteResultIntList(e, "UBendNum", ints(s.count));
    WriteResultIntList(e, "USchNum", ints(s.line));
}

}  // namespace kalvo
