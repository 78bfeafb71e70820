// WRC 107 stress factors of an attachment on a spherical shell: the rigid-attachment curves
// SR-2 and SR-3, the nozzle curves SP-n / SM-n (charts and fits) and their interpolation in
// the thickness ratio rho and the nozzle ratio gamma.

#include "localloads/wrcsph.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "core/input_ids.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/numeric.h"

namespace kalvo {
namespace {

constexpr float kGiven = 0.0001f;  // a user factor above this is given; a factor cell at
                                   // or below it is missing
constexpr int kFactors = 18;

// The curve parameter of a single-curve lookup.
constexpr std::array<float, 1> kOneCurve = {1.0f};

bool inRange(float v, float lo, float hi) { return v >= lo && v <= hi; }
std::size_t ix(int k) { return static_cast<std::size_t>(k - 1); }

// ---- Rigid attachment: SR-2 and SR-3 ------------------------------------------------------

constexpr float kRigidUMin = 0.05f, kRigidUMax = 2.2f;
constexpr std::array<float, 8> kRigidGrid = {0.05f, 0.15f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 2.2f};
using RigidCurve = std::array<float, 8>;
constexpr RigidCurve kRigidCurves[] = {
#include <tables/wrc107-sphere-rigid.inc>
};
enum RigidQuantity : int {
    kSr2Nx, kSr2Ny, kSr2Mx, kSr2My, kSr3Nx, kSr3Ny, kSr3Mx, kSr3My
};
static_assert(std::size(kRigidCurves) == 8);

// Factor k of a rigid attachment (index k - 1): its curve quantity, or -1 for the factors
// without a sphere meaning (1.0).
constexpr std::array<int, kFactors> kRigidFactor = {
    kSr2Nx, kSr2Mx, kSr3Nx, kSr3Mx, kSr3Nx, kSr3Mx, -1, -1, -1,
    kSr2Ny, kSr2My, kSr3Ny, kSr3My, kSr3Ny, kSr3My, -1, -1, -1};
// The factors whose user values together release the range test.
constexpr std::array<int, 8> kRigidReleasing = {1, 2, 3, 4, 10, 11, 12, 13};

// ---- Nozzle: SP-n / SM-n -------------------------------------------------------------------

constexpr int kCurves = kWrcSphereCurves;
constexpr int kQuantities = 8;
constexpr float kRhoMin = 0.25f, kRhoMax = 10.0f;
constexpr float kGammaMin = 5.0f, kGammaMax = 50.0f;
constexpr float kUMin = 0.01f, kUMax = 2.2f;

// The four U grids of the charts.
constexpr std::array<float, 10> kGridA = {0.05f, 0.15f, 0.3f, 0.6f, 0.9f,
                                          1.2f,  1.5f,  1.8f, 2.1f, 2.2f};
constexpr std::array<float, 11> kGridB = {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f,
                                          1.2f,  1.5f,  1.8f, 2.1f,  2.2f};
constexpr std::array<float, 12> kGridC = {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f,
                                          1.2f,  1.35f, 1.5f, 1.8f,  2.1f, 2.2f};
constexpr std::array<float, 7> kGridD = {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.9f, 1.1f};
enum Grid : int { kA, kB, kC, kD };
std::span<const float> gridOf(int g) {
    switch (g) {
        case kA: return kGridA;
        case kB: return kGridB;
        case kC: return kGridC;
        default: return kGridD;
    }
}

// Curve n (index n - 1): its gamma, rho, and the grids of its SP and SM quantities.
struct SphereCurveInfo {
    float gamma, rho;
    int spGrid, smGrid;
};
constexpr std::array<SphereCurveInfo, kCurves> kCurveInfo = {{
    {5.f, 0.25f, kA, kB}, {5.f, 1.f, kA, kB},   {5.f, 2.f, kA, kC},   {5.f, 4.f, kD, kD},
    {15.f, 1.f, kA, kB},  {15.f, 2.f, kA, kB},  {15.f, 4.f, kA, kB},  {15.f, 10.f, kC, kC},
    {50.f, 4.f, kA, kB},  {50.f, 10.f, kC, kB},
}};
// The gamma groups: their first and last curve, in increasing rho.
struct GroupSpan {
    int first, last;
};
constexpr std::array<GroupSpan, 3> kGroups = {{{1, 4}, {5, 8}, {9, 10}}};

// Factor k of a nozzle (index k - 1): its quantity, or -1 for the cylinder-only factors.
constexpr std::array<int, kFactors> kNozzleFactor = {
    kSpNx, kSpMx, kSmNx, kSmMx, kSmNx, kSmMx, -1, -1, -1,
    kSpNy, kSpMy, kSmNy, kSmMy, kSmNy, kSmMy, -1, -1, -1};

struct ChartSource {
    int curve;
    float y[8][12];
};
struct FitSource {
    int curve;
    double coef[8][10];
};
constexpr ChartSource kInstalledCharts[] = {
#include <tables/wrc107-sphere-charts.inc>
};
constexpr FitSource kInstalledFits[] = {
#include <tables/wrc107-sphere-fits.inc>
};

// One chart read through a single-curve lookup, linear in U and logarithmic in the ordinate,
// held to the ends of the grid. False when it fails.
bool readChart(Engine& e, std::span<const float> grid, std::span<const float> y, float u,
               float& value) {
    float r = 0.0f;
    std::int64_t status = 0;
    const auto n = static_cast<std::int64_t>(grid.size());
    NZLCHA(e, grid, y.first(grid.size()), kOneCurve, n, 1, 2, u, 1.0f, r, status);
    if (status != 0 || !std::isfinite(r)) return false;
    value = r;
    return true;
}

void readCurveCharts(Engine& e, std::int64_t curve, std::int64_t slot, float u,
                     SphereFlags& flags, SphereSlotValues& values) {
    if (slot < 1 || slot > 4) return;
    loadWrcSphereCurves(e);
    const auto c = static_cast<std::size_t>(curve - 1);
    const WrcSphereCurve& data = e.localLoads.wrcSphere[c];
    const SphereCurveInfo& info = kCurveInfo[c];
    const auto s = static_cast<std::size_t>(slot - 1);
    for (int q = 0; q < kQuantities; ++q) {
        const auto qi = static_cast<std::size_t>(q);
        float v = 0.0f;
        const auto grid = gridOf(q < kSmNx ? info.spGrid : info.smGrid);
        if (data.chartHeld && readChart(e, grid, data.chart[qi], u, v))
            values[qi][s] = v;
        else
            flags[qi] = 1;
    }
}

float fitAt(const std::array<double, 10>& c, float u) {
    std::array<float, 10> k{};
    for (std::size_t i = 0; i < 10; ++i) k[i] = static_cast<float>(c[i]);
    const float u2 = u * u, u3 = u2 * u, u4 = u3 * u, u5 = u4 * u;
    const float num = k[0] + k[2] * u + k[4] * u2 + k[6] * u3 + k[8] * u4;
    const float den = 1.0f + k[1] * u + k[3] * u2 + k[5] * u3 + k[7] * u4 + k[9] * u5;
    return num / den;
}

// The slot's two curves in one group for rho: the first at or above rho (else the last),
// and the one before it (never before the first).
struct CurvePair {
    int lower, upper;
};
CurvePair rhoCurves(const GroupSpan& g, float rho) {
    int upper = g.last;
    for (int n = g.first; n <= g.last; ++n)
        if (kCurveInfo[static_cast<std::size_t>(n - 1)].rho >= rho) {
            upper = n;
            break;
        }
    return {upper > g.first ? upper - 1 : g.first, upper};
}

// Linear interpolation at x between two points; the first point's value when both are the
// same curve.
float linear(float x1, float y1, float x2, float y2, float x) {
    if (x1 == x2) return y1;
    float xx = x, y = y1;
    INTRP2(x1, y1, x2, y2, xx, y, 1, 1);
    return y;
}

// Names a sphere curve whose chart or fit is missing, once per curve and kind in a run.
void reportMissing(Engine& e, int curve, bool fit) {
    LocalLoadsState& ll = e.localLoads;
    auto& logged = (fit ? ll.wrcSphereFitMissingLogged
                        : ll.wrcSphereMissingLogged)[static_cast<std::size_t>(curve - 1)];
    if (logged) return;
    logged = true;
    hostStatusLine(e, 1,
                   " WRCSPH - WRC 107 curve data missing: figures SP-" + std::to_string(curve) +
                       " and SM-" + std::to_string(curve) +
                       (fit ? " (fitted curves)" : " (charts)"));
}

}  // namespace

void loadWrcSphereCurves(Engine& e) {
    LocalLoadsState& ll = e.localLoads;
    if (ll.wrcSphereLoaded) return;
    ll.wrcSphereLoaded = true;
    for (const ChartSource& c : kInstalledCharts) {
        if (c.curve < 1 || c.curve > kCurves) continue;
        WrcSphereCurve& dst = ll.wrcSphere[static_cast<std::size_t>(c.curve - 1)];
        dst.chartHeld = true;
        for (std::size_t q = 0; q < 8; ++q)
            for (std::size_t j = 0; j < 12; ++j) dst.chart[q][j] = c.y[q][j];
    }
    for (const FitSource& c : kInstalledFits) {
        if (c.curve < 1 || c.curve > kCurves) continue;
        WrcSphereCurve& dst = ll.wrcSphere[static_cast<std::size_t>(c.curve - 1)];
        dst.fitHeld = true;
        for (std::size_t q = 0; q < 8; ++q)
            for (std::size_t j = 0; j < 10; ++j) dst.fit[q][j] = c.coef[q][j];
    }
}

void WRCSRG(Engine& e, float u, std::int64_t& outOfRange, const std::array<float, 18>& ufac,
            std::array<float, 18>& f) {
    auto given = [&](int k) { return ufac[ix(k)] > kGiven; };
    // A parameter that is not a number counts as out of range.
    outOfRange = inRange(u, kRigidUMin, kRigidUMax) ? 0 : 1;
    bool allGiven = true;
    for (int k : kRigidReleasing) allGiven = allGiven && given(k);
    if (allGiven) outOfRange = 0;
    if (outOfRange == 1) return;

    // The readings held to the end points of the grid (so also for U beyond them when the
    // range test was released by the user factors).
    const float x = std::isfinite(u) ? u : kRigidUMin;
    for (int k = 1; k <= kFactors; ++k) {
        if (given(k)) {
            f[ix(k)] = ufac[ix(k)];
            continue;
        }
        const int q = kRigidFactor[ix(k)];
        if (q < 0) {
            f[ix(k)] = 1.0f;
            continue;
        }
        float r = 0.0f;
        std::int64_t status = 0;
        NZLCHA(e, kRigidGrid, kRigidCurves[q], kOneCurve, 8, 1, 2, x, 1.0f, r, status);
        f[ix(k)] = status == 0 && std::isfinite(r) ? r : 0.0f;
    }
}

void SPHCRA(Engine& e, std::int64_t curve, std::int64_t slot, float u, SphereFlags& flags,
            SphereSlotValues& values) {
    if (curve < 1 || curve > 5) return;
    readCurveCharts(e, curve, slot, u, flags, values);
}

void SPHCRB(Engine& e, std::int64_t curve, std::int64_t slot, float u, SphereFlags& flags,
            SphereSlotValues& values) {
    if (curve < 6 || curve > 10) return;
    readCurveCharts(e, curve, slot, u, flags, values);
}

void SPHFIT(Engine& e, std::int64_t curve, std::int64_t slot, float u, SphereFlags& flags,
            SphereSlotValues& values) {
    if (curve < 1 || curve > kCurves || slot < 1 || slot > 4) return;
    loadWrcSphereCurves(e);
    const WrcSphereCurve& data = e.localLoads.wrcSphere[static_cast<std::size_t>(curve - 1)];
    const auto s = static_cast<std::size_t>(slot - 1);
    for (std::size_t q = 0; q < kQuantities; ++q) {
        if (!data.fitHeld) {
            flags[q] = 1;
            continue;
        }
        const float v = fitAt(data.fit[q], u);
        if (std::isfinite(v))
            values[q][s] = v;
        else
            flags[q] = 1;
    }
}

void WRCSPH(Engine& e, float gamma, float u, float rho, std::int64_t& outOfRange,
            const std::array<float, 18>& ufac, std::array<float, 18>& f) {
    LocalLoadsState& ll = e.localLoads;
    ll.wrcCurveDataMissing = false;
    ll.wrcMissingFigure = ll.wrcMissingGamma = 0.0f;
    loadWrcSphereCurves(e);
    auto given = [&](int k) { return ufac[ix(k)] > kGiven; };
    auto chartFactor = [](int k) { return kNozzleFactor[ix(k)] >= 0; };

    // Range of the charts; a parameter that is not a number counts as out of range.
    outOfRange = inRange(rho, kRhoMin, kRhoMax) && inRange(gamma, kGammaMin, kGammaMax) &&
                         inRange(u, kUMin, kUMax)
                     ? 0
                     : 1;
    bool allGiven = true;
    for (int k = 1; k <= kFactors; ++k)
        if (chartFactor(k)) allGiven = allGiven && given(k);
    if (allGiven) outOfRange = 0;
    if (outOfRange == 1) return;

    // The gamma groups (1 to 3) and the curves of the four slots; parameters beyond the
    // charts (all factors given) are held to their ends for the readings.
    const float g = std::isfinite(gamma) ? gamma : kGammaMin;
    const float r = std::isfinite(rho) ? rho : kRhoMin;
    const float x = std::isfinite(u) ? u : kUMin;
    int lowGroup = 3, highGroup = 3;
    if (g <= 5.0f)
        lowGroup = highGroup = 1;
    else if (g <= 15.0f)
        lowGroup = 1, highGroup = 2;
    else if (g <= 50.0f)
        lowGroup = 2, highGroup = 3;
    const CurvePair lowPair = rhoCurves(kGroups[static_cast<std::size_t>(lowGroup - 1)], r);
    const CurvePair highPair = rhoCurves(kGroups[static_cast<std::size_t>(highGroup - 1)], r);
    const std::array<int, 4> slotCurve = {lowPair.lower, lowPair.upper, highPair.lower,
                                          highPair.upper};

    // The readings of the four slots; the fits replace the chart values under load method
    // option 6 while the chart flags stay. A quantity resting on a curve the installation
    // does not hold is marked with that curve.
    SphereFlags flags{};
    SphereSlotValues values{};
    bool restsOnMissing = false;
    const bool fits = e.input.cell(in::LoadMethodOption) == 6.0f;
    for (std::int64_t s = 1; s <= 4; ++s) {
        const int n = slotCurve[static_cast<std::size_t>(s - 1)];
        SPHCRA(e, n, s, x, flags, values);
        SPHCRB(e, n, s, x, flags, values);
        const WrcSphereCurve& data = ll.wrcSphere[static_cast<std::size_t>(n - 1)];
        if (fits) SPHFIT(e, n, s, x, flags, values);
        if (!data.chartHeld || (fits && !data.fitHeld)) restsOnMissing = true;
    }

    // Interpolation in rho within each group, then in gamma between the groups.
    std::array<float, kQuantities> result{};
    const SphereCurveInfo& c1 = kCurveInfo[static_cast<std::size_t>(slotCurve[0] - 1)];
    const SphereCurveInfo& c2 = kCurveInfo[static_cast<std::size_t>(slotCurve[1] - 1)];
    const SphereCurveInfo& c3 = kCurveInfo[static_cast<std::size_t>(slotCurve[2] - 1)];
    const SphereCurveInfo& c4 = kCurveInfo[static_cast<std::size_t>(slotCurve[3] - 1)];
    for (std::size_t q = 0; q < kQuantities; ++q) {
        if (flags[q] != 0) continue;  // missing in this call: 0
        const auto& v = values[q];
        const float low = linear(c1.rho, v[0], c2.rho, v[1], r);
        const float high = linear(c3.rho, v[2], c4.rho, v[3], r);
        const float res = linear(c1.gamma, low, c3.gamma, high, g);
        result[q] = std::isfinite(res) ? res : 0.0f;
        if (!std::isfinite(res)) flags[q] = 1;
    }
    for (std::int64_t fl : flags)
        if (fl != 0) outOfRange = 1;

    // The factor cells: chart results, 1.0 for the cylinder-only factors, then the user's.
    for (int k = 1; k <= kFactors; ++k) {
        if (given(k)) continue;
        const int q = kNozzleFactor[ix(k)];
        if (q < 0) {
            f[ix(k)] = 1.0f;
            continue;
        }
        const auto qi = static_cast<std::size_t>(q);
        f[ix(k)] = result[qi];
        if (flags[qi] != 0 && restsOnMissing) {
            ll.wrcCurveDataMissing = true;
            for (int n : slotCurve) {
                const WrcSphereCurve& data = ll.wrcSphere[static_cast<std::size_t>(n - 1)];
                if (ll.wrcMissingFigure == 0.0f && (!data.chartHeld || (fits && !data.fitHeld))) {
                    ll.wrcMissingFigure = static_cast<float>(100 + n);
                    ll.wrcMissingGamma = kCurveInfo[static_cast<std::size_t>(n - 1)].gamma;
                }
                if (!data.chartHeld) reportMissing(e, n, false);
                if (fits && !data.fitHeld) reportMissing(e, n, true);
            }
        }
    }
    for (int k = 1; k <= kFactors; ++k)
        if (given(k)) f[ix(k)] = ufac[ix(k)];

    bool allAbove = true;
    for (int k = 1; k <= kFactors; ++k)
        if (chartFactor(k)) allAbove = allAbove && f[ix(k)] > kGiven;
    if (allAbove) outOfRange = 0;
}

}  // namespace kalvo
