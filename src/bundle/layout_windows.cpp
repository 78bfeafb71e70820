// The impingement plate under the shell inlet nozzle (type, size, thickness and distance from
// the tubes) and the tubes and tube rows lying in each window of the baffles.

#include "bundle/layout_windows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bundle/state.h"
#include "core/cells/bundle.h"
#include "core/master.h"
#include "core/words.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

constexpr float kNoGap = 0.03f;      // a given gap up to this is no gap
constexpr float kSameValue = 1e-4f;  // listed values closer than this are one
constexpr std::int64_t kEmptyPosition = 1;
constexpr long kMaxBafType = 3;

// A closed band of the coordinate across the cut lines, measured from the shell axis: row heights
// for horizontal cuts, tube x for vertical ones.
struct Zone {
    float lower = 0.f, upper = 0.f;
};

// The window zones of the baffle type across the bundle, from the aligned cut lines.
long windowZones(const TubeLayout& b, std::array<Zone, WindowCounts::kZones>& z) {
    // The shell radius closes the outermost zones, so the cut lines must be given from the same
    // centre.
    const float r = b.shellID / 2.f;
    auto c1 = [&](long j) { return b.bafCutLine(j)(1); };
    auto c2 = [&](long j) { return b.bafCutLine(j)(2); };
    switch (toInt(b.bafTypeNo)) {
        case 2:
            z[0] = {c1(1), c2(1)};
            z[1] = {-r, c1(2)};
            z[2] = {c2(2), r};
            return 3;
        case 3:
            z[0] = {c1(1), c2(1)};
            z[1] = {-r, c1(2)};
            z[2] = {c2(2), r};
            z[3] = {c1(3), c1(4)};
            z[4] = {c2(3), c2(4)};
            return 5;
        // One cut on each side: with a shell of 20 and cut lines at -5 and 5 the zones are -10 to
        // -5 and 5 to 10.
        default:
            z[0] = {-r, c1(1)};
            z[1] = {c2(1), r};
            return 2;
    }
}

}  // namespace

void IMPPRT(TubeLayout& b, const ImpPrtArgs& a, MasterArray* master) {
    const bool inches = !(a.unitSystem > 1.f);
    const float g0 = inches ? 0.125f : 3.0f;
    const float t0 = inches ? 0.25f : 6.0f;
    // The size default: the inlet nozzle (or the second one), within the shell.
    float size = a.secondOD > 0.f ? a.secondOD : a.inletOD;
    // Keeps the default plate inside the shell: a nozzle of 24 in a shell of 23 inches gives
    // 22.875. Given sizes are not limited.
    size = std::min(size, a.shellID - g0);
    float gap = a.gap;
    // The order matters: zero or less asks for the default, so a caller who wants no gap passes a
    // small positive value such as 0.02.
    if (!(gap > 0.f))
        gap = g0;
    else if (gap <= kNoGap)
        gap = 0.f;

    // Stored before the type check, so a type without a plate is still recorded while the plate
    // fields and the master cells stay untouched.
    b.impProtType = a.type;
    const long type = toInt(a.type);
    if (type < 2 || type > 5) return;
    auto given = [](float v, float otherwise) { return v > 0.f ? v : otherwise; };
    if (type == 2 || type == 3) b.impPlateDia = given(a.diameter, type == 2 ? size : a.inletOD);
    if (type == 4 || type == 5) {
        b.impPlateLength = given(a.length, type == 4 ? size : a.inletOD);
        b.impPlateWidth = given(a.width, type == 4 ? size : a.inletOD);
    }
    b.impPlateTks = given(a.thickness, t0);
    // Needs the thickness set just above. With a nozzle gap of 2, a plate of 0.25 and a gap of
    // 0.125 the distance is 1.625. Types 3 and 5 leave the distance as it was.
    if (type == 2 || type == 4)
        b.impPlateDist = given(a.distance, b.nozzleTubeGap(1) - b.impPlateTks - gap);

    if (master == nullptr) return;
    namespace bdl = cells::bundle;
    // All four cells are written whatever the type, so a dimension this type does not set goes out
    // with the value the layout already held.
    master->M(bdl::ImpPlateDiameter) = b.impPlateDia;
    master->M(bdl::ImpPlateThickness) = b.impPlateTks;
    master->M(bdl::ImpPlateWidth) = b.impPlateWidth;
    master->M(bdl::ImpPlateLength) = b.impPlateLength;
}

int UNQLST(DistinctValues& list, std::int64_t operation, float value) {
    if (operation == 1) {
        // Only the count is reset; old values stay in place but are not compared again.
        list.count = 0;
        return 0;
    }
    // Keeps a count outside the list's room from leading the search past its storage.
    const long n = std::clamp(list.count, 0L, DistinctValues::kRoom);
    for (long i = 1; i <= n; ++i)
        if (std::fabs(list.value(i) - value) < kSameValue) return 0;
    if (n < DistinctValues::kRoom) {
        list.value(n + 1) = value;
        list.count = n + 1;
    }
    return 1;
}

void WINCNT(TubeLayout& b, const TubeGrid& g, WindowCounts& w) {
    // The zone loops add to these totals, so a repeated call must start from zero.
    w.winTubeNum = {};
    w.winRowNum = {};
    w.rowTubeMax = 0.f;
    // Written back to the layout before the zones are chosen, so later readers see the corrected
    // type too.
    if (b.bafTypeNo > static_cast<float>(kMaxBafType) || b.bafTypeNo < 1.f) b.bafTypeNo = 1.f;
    std::array<Zone, WindowCounts::kZones> zones{};
    const long nz = windowZones(b, zones);
    const float t = b.tubeRadius;
    const long rows = static_cast<long>(std::clamp<std::int64_t>(b.rowNum, 0, TubeGrid::kRows));

    if (toInt(b.bafOrient) == 1) {
        // Horizontal cuts: rows of tubes.
        for (long i = 1; i <= nz; ++i) {
            const Zone z = zones[static_cast<std::size_t>(i - 1)];
            for (long r = 1; r <= rows; ++r) {
                const float n = static_cast<float>(g.rowTubeCnt(r));
                const float y = b.rowCentreY(r);
                // A row that merely touches the zone's edge still belongs to it; rows without
                // tubes add nothing, not even to the row count.
                if (!(n > 0.f) || !(y - t <= z.upper && z.lower <= y + t)) continue;
                // A row cut by the zone's edge counts half. With tube radius 0.375 and an upper
                // edge at -5, a row of 20 tubes at -5.2 reaches up to -4.825, so it adds 10 tubes
                // and 0.5 row.
                const float part = z.lower <= y - t && y + t <= z.upper ? 1.f : 0.5f;
                w.winTubeNum(i) += part * n;
                w.winRowNum(i) += part;
            }
        }
        // The largest row is sought over rowCount rows, whereas the zones above are counted over
        // rowNum rows.
        const long all =
            static_cast<long>(std::clamp<std::int64_t>(b.rowCount, 0, TubeGrid::kRows));
        for (long r = 1; r <= all; ++r)
            w.rowTubeMax = std::max(w.rowTubeMax, static_cast<float>(g.rowTubeCnt(r)));
        return;
    }

    // Vertical cuts: tubes one by one, the rows of the window are the tube columns.
    for (long i = 1; i <= nz; ++i) {
        const Zone z = zones[static_cast<std::size_t>(i - 1)];
        // Emptied for each zone, so a column shared by many rows counts once per zone yet can
        // count again in another zone.
        UNQLST(w.columns, 1, 0.f);
        for (long r = 1; r <= rows; ++r) {
            const long n = std::clamp<long>(b.rowTubeNum(r), 0, TubeGrid::kTubes);
            for (long k = 1; k <= n; ++k) {
                // Skipped before its x is listed, so a column made up only of empty positions is
                // never counted.
                if (g.tubeCode(r)(k) == kEmptyPosition) continue;
                const float x = g.tubeX(r)(k);
                const bool fresh = UNQLST(w.columns, 2, x) == 1;
                // Leaves the rest of the row, which relies on x not falling as k rises.
                if (x - t > z.upper) break;
                if (!(z.lower <= x + t)) continue;
                const float part = z.lower <= x - t && x + t <= z.upper ? 1.f : 0.5f;
                w.winTubeNum(i) += part;
                // The column takes the share of the first tube found in it; later tubes at that x
                // add only to the tube count.
                if (fresh) w.winRowNum(i) += part;
            }
        }
    }
    // For vertical cuts the tube columns stand in for rows, so rowTubeMax holds the fullest
    // column.
    const long cols =
        static_cast<long>(std::clamp<std::int64_t>(g.colNum, 0, TubeGrid::kXPositions));
    for (long j = 1; j <= cols; ++j)
        w.rowTubeMax = std::max(w.rowTubeMax, static_cast<float>(g.colTubeCnt(j)));
}

}  // namespace kalvo
