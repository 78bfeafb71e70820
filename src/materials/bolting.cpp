// Bolting tables. Each standard lists its bolt sizes with the root area of the thread (the
// tensile stress area for standard 3), the minimum bolt spacing on the bolt circle, the
// minimum radial distance from the bolt circle to the hub and the edge distance from the
// bolt circle to the flange rim. A row whose values the standard data do not give holds
// its size and zeros: it is not a usable bolt (boltRowAtLeast answers "not found").

#include "materials/bolting.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"

namespace kalvo {

namespace {

struct BoltRow {
    float size, rootArea, spacing, radial, edge;
};
// A size of the standard whose dimensions the standard data do not give.
constexpr BoltRow sizeOnly(float size) {
    return {size, 0.f, 0.f, 0.f, 0.f};
}

// Standard 1: inch bolts 1/2 to 6 in (in, in2). Root areas of the coarse thread (UNC) up
// to 1 in and of the 8-thread series above; minimum bolt spacing B, minimum radial distance
// R and edge distance E of the TEMA bolting table as exact sixteenths (reference
// tema_bolting.csv, columns B_exact_in, R_exact_in, E_exact_in: Moss, Pressure Vessel
// Design Manual, Table 2-5a / 3-3, which gives the quantities of the TEMA table; 3-1/4 to
// 4 in from a second transcription of the TEMA table, B, R and E only). A second source
// disagrees on B for 2 to 3 in (4-1/4, 4-3/4, 5-1/4, 5-3/4, 6-1/4 in) and on E for 2-1/2 in
// (2-1/2 in); the first source's values stand until a TEMA copy settles them. The spacing
// of 1-7/8 in (4 in, the same as 2 in) stands as the data give it. Not in the data: the
// root area of 3 to 4 in (so these rows are not usable bolts) and everything of 4-1/4 to
// 5-3/4 in. Row 29 (6 in) is the engine's own last row.
constexpr std::array<BoltRow, 29> kInchBolts = {{
    {0.5f, 0.126f, 1.25f, 0.8125f, 0.625f},
    {0.625f, 0.202f, 1.5f, 0.9375f, 0.75f},
    {0.75f, 0.302f, 1.75f, 1.125f, 0.8125f},
    {0.875f, 0.419f, 2.0625f, 1.25f, 0.9375f},
    {1.f, 0.551f, 2.25f, 1.375f, 1.0625f},
    {1.125f, 0.728f, 2.5f, 1.5f, 1.125f},
    {1.25f, 0.929f, 2.8125f, 1.75f, 1.25f},
    {1.375f, 1.155f, 3.0625f, 1.875f, 1.375f},
    {1.5f, 1.405f, 3.25f, 2.f, 1.5f},
    {1.625f, 1.68f, 3.5f, 2.125f, 1.625f},
    {1.75f, 1.98f, 3.75f, 2.25f, 1.75f},
    {1.875f, 2.304f, 4.f, 2.375f, 1.875f},
    {2.f, 2.652f, 4.f, 2.5f, 2.f},
    {2.25f, 3.423f, 4.5f, 2.75f, 2.25f},
    {2.5f, 4.292f, 5.f, 3.0625f, 2.375f},
    {2.75f, 5.259f, 5.5f, 3.375f, 2.625f},
    {3.f, 0.f, 6.f, 3.625f, 2.875f},
    {3.25f, 0.f, 6.625f, 3.75f, 3.f},
    {3.5f, 0.f, 7.125f, 4.125f, 3.25f},
    {3.75f, 0.f, 7.625f, 4.4375f, 3.5f},
    {4.f, 0.f, 8.125f, 4.625f, 3.625f},
    sizeOnly(4.25f),
    sizeOnly(4.5f),
    sizeOnly(4.75f),
    sizeOnly(5.f),
    sizeOnly(5.25f),
    sizeOnly(5.5f),
    sizeOnly(5.75f),
    {6.f, 26.8f, 13.f, 6.378f, 4.92f},
}};

// Standards 2 and 3: metric bolts M16 to M150 (mm, mm2), the first two rows the same M16
// bolt; the root-area column of standard 2 is the thread root area, that of standard 3 the
// tensile stress area up to M80 (the two are equal from M85 on). Only the rows the engine
// has always carried are known (1 to 3 and 36); the bolting data hold no metric rows.
struct MetricBoltRow {
    float size, rootArea, stressArea, spacing, radial, edge;
};
constexpr MetricBoltRow metricSizeOnly(float size) {
    return {size, 0.f, 0.f, 0.f, 0.f, 0.f};
}
constexpr std::array<MetricBoltRow, 36> kMetricBolts = {{
    {16.f, 144.f, 157.f, 38.f, 24.f, 19.f},
    {16.f, 144.f, 157.f, 38.f, 24.f, 19.f},
    {18.f, 175.f, 192.f, 44.f, 26.f, 20.f},
    metricSizeOnly(20.f),
    metricSizeOnly(22.f),
    metricSizeOnly(24.f),
    metricSizeOnly(27.f),
    metricSizeOnly(30.f),
    metricSizeOnly(33.f),
    metricSizeOnly(36.f),
    metricSizeOnly(39.f),
    metricSizeOnly(42.f),
    metricSizeOnly(45.f),
    metricSizeOnly(48.f),
    metricSizeOnly(52.f),
    metricSizeOnly(56.f),
    metricSizeOnly(60.f),
    metricSizeOnly(64.f),
    metricSizeOnly(68.f),
    metricSizeOnly(72.f),
    metricSizeOnly(76.f),
    metricSizeOnly(80.f),
    metricSizeOnly(85.f),
    metricSizeOnly(90.f),
    metricSizeOnly(95.f),
    metricSizeOnly(100.f),
    metricSizeOnly(105.f),
    metricSizeOnly(110.f),
    metricSizeOnly(115.f),
    metricSizeOnly(120.f),
    metricSizeOnly(125.f),
    metricSizeOnly(130.f),
    metricSizeOnly(135.f),
    metricSizeOnly(140.f),
    metricSizeOnly(145.f),
    {150.f, 16800.f, 16800.f, 330.f, 162.f, 125.f},
}};

// Standard 4: metric bolts M12 to M100 (mm, mm2); first and last rows only.
constexpr std::array<BoltRow, 16> kMetricBolts4 = {{
    {12.f, 72.398f, 31.75f, 20.64f, 15.88f},
    sizeOnly(16.f),
    sizeOnly(20.f),
    sizeOnly(22.f),
    sizeOnly(24.f),
    sizeOnly(27.f),
    sizeOnly(30.f),
    sizeOnly(36.f),
    sizeOnly(42.f),
    sizeOnly(48.f),
    sizeOnly(56.f),
    sizeOnly(64.f),
    sizeOnly(72.f),
    sizeOnly(80.f),
    sizeOnly(90.f),
    {100.f, 6651.528f, 207.96f, 119.06f, 93.66f},
}};

// Standard 5: metric bolts M10 to M100 (mm, mm2); first and last rows only.
constexpr std::array<BoltRow, 26> kMetricBolts5 = {{
    {10.f, 52.3f, 31.75f, 20.64f, 15.88f},
    sizeOnly(12.f),
    sizeOnly(14.f),
    sizeOnly(16.f),
    sizeOnly(18.f),
    sizeOnly(20.f),
    sizeOnly(22.f),
    sizeOnly(24.f),
    sizeOnly(27.f),
    sizeOnly(30.f),
    sizeOnly(33.f),
    sizeOnly(36.f),
    sizeOnly(39.f),
    sizeOnly(42.f),
    sizeOnly(45.f),
    sizeOnly(48.f),
    sizeOnly(52.f),
    sizeOnly(56.f),
    sizeOnly(64.f),
    sizeOnly(70.f),
    sizeOnly(72.f),
    sizeOnly(76.f),
    sizeOnly(82.f),
    sizeOnly(90.f),
    sizeOnly(95.f),
    {100.f, 7102.f, 207.96f, 119.06f, 93.66f},
}};

// Standard 6 (the EN 13445 default): metric bolts M10 to M100 (mm, mm2); first and last
// rows only.
constexpr std::array<BoltRow, 23> kMetricBolts6 = {{
    {10.f, 52.3f, 31.75f, 20.64f, 15.88f},
    sizeOnly(12.f),
    sizeOnly(14.f),
    sizeOnly(16.f),
    sizeOnly(18.f),
    sizeOnly(20.f),
    sizeOnly(22.f),
    sizeOnly(24.f),
    sizeOnly(27.f),
    sizeOnly(30.f),
    sizeOnly(33.f),
    sizeOnly(36.f),
    sizeOnly(39.f),
    sizeOnly(42.f),
    sizeOnly(45.f),
    sizeOnly(48.f),
    sizeOnly(52.f),
    sizeOnly(56.f),
    sizeOnly(64.f),
    sizeOnly(72.f),
    sizeOnly(80.f),
    sizeOnly(90.f),
    {100.f, 6994.52f, 207.96f, 119.06f, 93.66f},
}};

// Wide bolt spacing (in): spacing and radial distance for rows 1 to 21 of whichever list is
// loaded, row by row. First and last rows only; the rows between are not known (0).
struct WideRow {
    float spacing, radial;
};
constexpr std::array<WideRow, 21> kWideSpacing = {{
    {2.0625f, 1.375f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f},
    {0.f, 0.f},        {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f},
    {0.f, 0.f},        {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {8.125f, 4.625f},
}};

constexpr long kWideRows = static_cast<long>(kWideSpacing.size());

// True when every row of a list gives its root area, spacing, radial and edge distance.
template <std::size_t N>
constexpr bool everyRowKnown(const std::array<BoltRow, N>& rows) {
    for (const BoltRow& r : rows)
        if (!(r.rootArea > 0.f && r.spacing > 0.f && r.radial > 0.f && r.edge > 0.f)) return false;
    return true;
}
constexpr float kMmPerInch = 25.4f;
constexpr float kMm2PerIn2 = 645.16f;
// A standard number no integer holds reads as one above the last standard: nothing loads.
constexpr long kNoStandard = std::numeric_limits<long>::max();

// Writes rows 1 to `count` of the list into the table; metric lists are converted to
// inches, the wide-spacing values are taken as they are.
void fill(BoltTable& t, std::span<const BoltRow> rows, bool metric, long count, bool wide) {
    const float length = metric ? kMmPerInch : 1.f;
    const float area = metric ? kMm2PerIn2 : 1.f;
    for (long i = 1; i <= count; ++i) {
        const BoltRow& r = rows[static_cast<std::size_t>(i - 1)];
        t.size(i) = r.size / length;
        t.rootArea(i) = r.rootArea / area;
        t.edge(i) = r.edge / length;
        if (wide) {
            const WideRow& w = kWideSpacing[static_cast<std::size_t>(i - 1)];
            t.spacing(i) = w.spacing;
            t.radial(i) = w.radial;
        } else {
            t.spacing(i) = r.spacing / length;
            t.radial(i) = r.radial / length;
        }
    }
    t.count = count;
}

}  // namespace

void BOLTAB(Engine& e, BoltTable& table, std::span<const float> label, float selector,
            float designCode) {
    std::int64_t& last = e.materials.flangeTables.lastBoltStandard;
    const float labelDefault =
        label.size() >= static_cast<std::size_t>(stdlab::DefaultBoltingStandard)
            ? label[stdlab::DefaultBoltingStandard - 1]
            : 0.f;
    std::int64_t s = last;
    if (selector > 0.f)
        s = toInt(selector, kNoStandard);
    else if (labelDefault > 0.f)
        s = toInt(labelDefault, kNoStandard);
    // EN 13445 takes standard 6 unless the job names a standard (a selector that holds no
    // number names none, but is not "0 or below" either), once every size of standard 6
    // carries its dimensions. The installation holds them for M10 and M100 alone (the
    // bolting data give no metric row between): on that list a joint design steps from M10,
    // too small, straight to M100, and a 24 in body flange at 20 bar got 8 bolts of 100 mm.
    // Until the rows are sourced the run keeps the standard of any other design code.
    if (code::is(designCode, code::DesignCode::En13445) && selector <= 0.f &&
        everyRowKnown(kMetricBolts6))
        s = 6;
    last = s;

    const bool wide = e.input.cells(in::BoltWideSpacing) == 2.f;
    const auto rows = [&](auto& list) { return wide ? kWideRows : static_cast<long>(list.size()); };
    if (s <= 1) {
        fill(table, kInchBolts, false, rows(kInchBolts), wide);
    } else if (s <= 3) {
        std::array<BoltRow, kMetricBolts.size()> list{};
        for (std::size_t i = 0; i < list.size(); ++i) {
            const MetricBoltRow& m = kMetricBolts[i];
            list[i] = {m.size, s == 3 ? m.stressArea : m.rootArea, m.spacing, m.radial, m.edge};
        }
        fill(table, list, true, rows(list), wide);
    } else if (s == 4) {
        fill(table, kMetricBolts4, true, static_cast<long>(kMetricBolts4.size()), wide);
    } else if (s == 5) {
        fill(table, kMetricBolts5, true, rows(kMetricBolts5), wide);
    } else if (s == 6) {
        fill(table, kMetricBolts6, true, rows(kMetricBolts6), wide);
    }
    // 7 or more: no standard; the table stays as it is.
}

namespace {

// The row (1 to count) of the first bolt of at least `minSize` inches, 0 when there is none.
long firstRowAtLeast(const BoltTable& table, float minSize) {
    const long n = static_cast<long>(std::min<std::int64_t>(table.count, BoltTable::kRows));
    for (long i = 1; i <= n; ++i)
        if (table.size(i) >= minSize) return i;
    return 0;
}

}  // namespace

long boltRowAtLeast(const BoltTable& table, float minSize) {
    const long i = firstRowAtLeast(table, minSize);
    if (i == 0) return 0;
    const bool known = table.rootArea(i) > 0.f && table.spacing(i) > 0.f &&
                       table.radial(i) > 0.f && table.edge(i) > 0.f;
    return known ? i : 0;
}

float temaMinimumBoltDiameter(long temaClass) {
    // Bolt diameters below which TEMA class B, C and R bolting is too small, in.
    constexpr std::array<float, 3> kMinimum = {0.625f, 0.5f, 0.75f};
    if (temaClass < 1 || temaClass > static_cast<long>(kMinimum.size())) return 0.f;
    return kMinimum[static_cast<std::size_t>(temaClass - 1)];
}

long boltRowOfSize(const BoltTable& table, float minSize) {
    const long i = firstRowAtLeast(table, minSize);
    return i != 0 && table.rootArea(i) > 0.f ? i : 0;
}

}  // namespace kalvo
