// Coefficients of the RUVOZ-rule tubesheet methods from their digitised charts: the lookup
// in a family of curves and the chart selection.

#include "tubesheets/ruvoz/ruvoz_charts.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/words.h"
#include "engine.h"
#include "run/numeric.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/ruvoz_chartdata.h"

namespace kalvo {
namespace {

constexpr std::int64_t kStatusLevel = 1;
constexpr std::uint8_t kAbscissaStored = 1;
constexpr std::uint8_t kPointStored = 2;
// INTRP2 scales and direction.
constexpr std::int64_t kLinear = 1;
constexpr std::int64_t kLogOrdinate = 2;
constexpr std::int64_t kLogAbscissa = 3;
constexpr std::int64_t kLogBoth = 4;
constexpr std::int64_t kYFromX = 1;

// The counts of a family fit its arrays: every curve has a point, the points fit the value
// arrays.
bool fits(const CurveFamily& f) {
    if (f.curves < 1 || static_cast<std::uint64_t>(f.curves) > f.parameters.size() ||
        static_cast<std::uint64_t>(f.curves) > f.points.size())
        return false;
    std::uint64_t total = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(f.curves); ++k) {
        if (f.points[k] < 1) return false;
        total += static_cast<std::uint64_t>(f.points[k]);
    }
    return total <= f.x.size() && total <= f.y.size() && total <= f.stored.size();
}

struct CurveValue {
    float y = 0.f;
    bool linearStart = false;
};

// The value of curve k (0-based) at x, or nothing when a point it needs is not data.
std::optional<CurveValue> onCurve(const CurveFamily& f, std::size_t k, std::int64_t mode, float x) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < k; ++i) first += static_cast<std::size_t>(f.points[i]);
    const std::size_t last = first + static_cast<std::size_t>(f.points[k]) - 1;

    // The points around x: the first point twice at or before it, the last twice beyond.
    std::size_t lo = first, hi = first;
    if (f.stored[first] < kAbscissaStored) return std::nullopt;
    if (x > f.x[first]) {
        lo = hi = last;
        for (std::size_t j = first + 1; j <= last; ++j) {
            if (f.stored[j] < kAbscissaStored) return std::nullopt;
            if (x <= f.x[j]) {
                lo = j - 1;
                hi = j;
                break;
            }
        }
    }
    if (f.stored[lo] < kPointStored || f.stored[hi] < kPointStored) return std::nullopt;

    CurveValue v;
    std::int64_t scale = mode;
    // A logarithmic abscissa has no value at 0: a first segment starting there is read
    // with a linear abscissa.
    if ((mode == kLogAbscissa || mode == kLogBoth) && lo != hi && !(f.x[lo] > 0.f)) {
        scale = mode == kLogBoth ? kLogOrdinate : kLinear;
        v.linearStart = true;
    }
    float at = x;
    v.y = f.y[lo];
    INTRP2(f.x[lo], f.y[lo], f.x[hi], f.y[hi], at, v.y, scale, kYFromX);
    return v;
}

}  // namespace

CurveLookup CRVFAM(const CurveFamily& f, std::int64_t mode, float c, float x) {
    CurveLookup r;
    if (!fits(f)) {
        r.missing = true;
        return r;
    }
    // The curves around c: the first curve twice at or below it, the last twice above.
    const std::size_t n = static_cast<std::size_t>(f.curves);
    std::size_t lower = 0, upper = 0;
    if (c > f.parameters[0]) {
        lower = upper = n - 1;
        for (std::size_t k = 1; k < n; ++k) {
            if (c <= f.parameters[k]) {
                lower = k - 1;
                upper = k;
                break;
            }
        }
    }
    const auto yU = onCurve(f, upper, mode, x);
    const auto yL = lower == upper ? yU : onCurve(f, lower, mode, x);
    if (!yU || !yL) {
        r.missing = true;
        r.missingParameter = f.parameters[yU ? lower : upper];
        return r;
    }
    r.linearStart = yU->linearStart || yL->linearStart;
    r.value = yU->y;
    if (lower != upper) {
        float at = c;
        INTRP2(f.parameters[upper], yU->y, f.parameters[lower], yL->y, at, r.value, kLinear,
               kYFromX);
    }
    if (!std::isfinite(r.value)) {
        r.value = 0.f;
        r.missing = true;
    }
    return r;
}

std::int64_t ruvozChartMode(std::int64_t chart) {
    if (chart >= 5 && chart <= 13) return kLogBoth;
    if (chart >= 18 && chart <= 22) return kLogAbscissa;
    return kLinear;
}

CurveFamily ruvozChart(std::int64_t chart) {
    if (chart < 1 || chart > RuvozChartTable::kCharts) return {};
    const RuvozChartTable& t = kRuvozCharts;
    const auto& c = t.charts[static_cast<std::size_t>(chart - 1)];
    const auto curve0 = static_cast<std::size_t>(c.firstCurve);
    const auto curves = static_cast<std::size_t>(c.curves);
    const auto point0 = static_cast<std::size_t>(c.firstPoint);
    std::size_t count = 0;
    for (std::size_t k = curve0; k < curve0 + curves; ++k)
        count += static_cast<std::size_t>(t.points[k]);
    return {std::span(t.x).subspan(point0, count),
            std::span(t.y).subspan(point0, count),
            std::span(t.parameters).subspan(curve0, curves),
            c.curves,
            std::span(t.points).subspan(curve0, curves),
            std::span(t.stored).subspan(point0, count)};
}

float TSCHRT(Engine& e, float chart, float x, float c) {
    RuvozChartFlag& flag = e.uhx.ruvozChart;
    flag.missing = false;
    if (!(chart >= 1.f && chart <= static_cast<float>(RuvozChartTable::kCharts)) ||
        chart != std::floor(chart))
        return 0.f;
    const auto k = static_cast<std::int64_t>(chart);
    const CurveLookup r = CRVFAM(ruvozChart(k), ruvozChartMode(k), c, x);
    // Both lines come on every lookup of the chart: each text once per run, with its count.
    if (r.linearStart)
        ruvozStatusLineOnce(e, kStatusLevel,
                            format("TSCHRT: chart %lld read with a linear abscissa between its "
                                   "first point at 0 and its second point",
                                   static_cast<long long>(k)));
    if (r.missing) {
        flag.missing = true;
        flag.chart = chart;
        flag.curve = r.missingParameter;
        ruvozStatusLineOnce(
            e, kStatusLevel,
            format("TSCHRT: chart data missing: chart %lld, curve %g", static_cast<long long>(k),
                   static_cast<double>(r.missingParameter)));
        return 0.f;
    }
    return r.value;
}

}  // namespace kalvo
