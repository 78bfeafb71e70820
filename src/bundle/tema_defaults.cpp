// TEMA defaults of the tube bundle by shell size: outer tube limit (shell side by rear head
// family, channel side by the channel allowance), baffle-to-shell clearance, baffle thickness
// by nominal size and unsupported span (TEMA R-4.41 / CB-4.41 style tables) and tie rods.

#include "bundle/tema_defaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/cells/bundle.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 1;

using code::RearHead;
constexpr std::int64_t kClassB = code::value(code::TemaClass::B);
constexpr std::int64_t kClassC = code::value(code::TemaClass::C);
constexpr std::int64_t kClassR = code::value(code::TemaClass::R);
constexpr std::int64_t kNoClass = code::value(code::TemaClass::None);
constexpr std::int64_t kSplitPCode = 42;  // the rear head code of the P family treated apart

// Baffle thickness, classes B and C, inches: row the span index 1-6, column the size 1-5.
constexpr std::array<std::array<float, 5>, 6> kBafflesBC = {{
    {0.125f, 0.125f, 0.1875f, 0.25f, 0.25f},
    {0.125f, 0.1875f, 0.25f, 0.25f, 0.375f},
    {0.1875f, 0.25f, 0.3125f, 0.375f, 0.5f},
    {0.25f, 0.375f, 0.375f, 0.5f, 0.625f},
    {0.375f, 0.375f, 0.5f, 0.625f, 0.75f},
    {0.375f, 0.5f, 0.625f, 0.625f, 0.75f},
}};
// Class R and no TEMA class, inches: span index 1-5.
constexpr std::array<std::array<float, 5>, 5> kBafflesR = {{
    {0.125f, 0.1875f, 0.25f, 0.25f, 0.375f},
    {0.1875f, 0.25f, 0.3125f, 0.375f, 0.5f},
    {0.25f, 0.375f, 0.375f, 0.5f, 0.625f},
    {0.375f, 0.375f, 0.5f, 0.625f, 0.75f},
    {0.375f, 0.5f, 0.625f, 0.625f, 0.75f},
}};
// Metric, mm: row by the shell inside diameter, column the spacing band 1-6. The 0 is left
// to the plate rounding of the caller.
constexpr std::array<std::array<float, 6>, 4> kBafflesMetric = {{
    {4.f, 4.f, 4.f, 5.f, 8.f, 8.f},
    {4.f, 5.f, 5.f, 8.f, 8.f, 10.f},
    {5.f, 6.f, 6.f, 8.f, 10.f, 12.f},
    {0.f, 6.f, 8.f, 10.f, 12.f, 12.f},
}};

// int(x) limited to lo..hi, the limit taken before the conversion (a NaN gives lo).
long boundedIndex(float x, long lo, long hi) {
    if (!(x >= static_cast<float>(lo))) return lo;
    if (x >= static_cast<float>(hi)) return hi;
    return static_cast<long>(x);
}

// The first value whose band starts below x ("above the listed value"), else `first`.
template <typename V, std::size_t K>
V byBands(float x, V first, const std::array<std::pair<float, V>, K>& bands) {
    V v = first;
    for (const auto& [from, value] : bands)
        if (x > from) v = value;
    return v;
}

std::string fmt(const char* f, double a, double b = 0, double c = 0, double d = 0) {
    char buf[200];
    std::snprintf(buf, sizeof buf, f, a, b, c, d);
    return buf;
}

void traceArguments(Engine& e, const char* head, const StemaInput& in, const StemaResult& r) {
    const long component = static_cast<long>(e.run.rc(rc::CurrentComponent));
    hostStatusLine(e, kStatusLevel, std::string(head) + " Component " + std::to_string(component));
    hostStatusLine(e, kStatusLevel, fmt("  ts %g Ds %g tc %g Dc %g", in.ts, in.Ds, in.tc, in.Dc));
    hostStatusLine(
        e, kStatusLevel,
        fmt("  rear type %g TEMA class %g wide %g gw %g", static_cast<double>(in.rearType),
            static_cast<double>(in.temaClass), static_cast<double>(in.wide), in.gw));
    hostStatusLine(e, kStatusLevel,
                   fmt("  db %g spacing %g tie rods given %g x %g", in.db, in.s, in.userTieCount,
                       in.userTieDia));
    hostStatusLine(e, kStatusLevel,
                   fmt("  outer tube limit %g Ls %g Lc %g clearance %g", r.outerLimit, r.shellLimit,
                       r.channelLimit, r.clearance));
    hostStatusLine(e, kStatusLevel,
                   fmt("  baffle thickness %g tie rods %g x %g", r.baffleThk,
                       static_cast<double>(r.tieCount), r.tieDia));
}

// Edge distance of the floating-head bolt b (inches): the first size of the bolt table with
// b at most size + 0.001; beyond the table the largest size's. A size whose edge distance the
// standard data do not give (0) is not a usable bolt and is passed over. False: no usable row.
bool edgeDistance(const BoltTable& t, float b, float& edge) {
    const long n = static_cast<long>(std::clamp<std::int64_t>(t.count, 0, BoltTable::kRows));
    bool found = false;
    for (long i = 1; i <= n; ++i) {
        if (!(t.edge(i) > 0.f)) continue;
        edge = t.edge(i);
        found = true;
        if (b <= t.size(i) + 0.001f) break;
    }
    return found;
}

}  // namespace

StemaResult V_STEMA(Engine& e, const StemaInput& in) {
    namespace bc = cells::bundle;
    StemaResult r;
    const bool traced = e.run.trace.traced("STEM");
    if (traced) traceArguments(e, "+++ Enter V_STEMA +++", in, r);

    const float rawF = e.run.rc(rc::LengthUnitsPerInch);
    const float F = rawF > 0.f ? rawF : 1.f;
    const bool metric = code::is(e.run.rc(rc::DesignCodeCopy), code::DesignCode::RuvozSecond) &&
                        in.temaClass == kNoClass;
    const RearHead family = static_cast<RearHead>(in.rearType / 10);  // the tens digit

    const float Dsi = in.Ds - 2.f * in.ts;
    const float Dci = in.Dc - 2.f * in.tc;
    const float DsIn = in.Ds / F, DsiIn = Dsi / F;

    const float k = F * byBands<float, 2>(DsIn, 0.25f, {{{24.f, 0.375f}, {48.f, 0.5f}}});
    const float w = F * (DsIn > 24.f ? 0.5f : 0.375f);
    const float dP = Dsi - k - F / 16.f - 2.f * w;

    float g = F * (in.temaClass >= kClassR || in.wide > 0 ? 0.5f : 0.25f);
    if (metric && family != RearHead::W) {
        if (Dci < 1000.f)
            g = 12.f;
        else if (Dci < 1200.f)
            g = 16.f;
    }

    if (metric) {
        r.clearance = Dsi >= 1001.f ? 6.f : Dsi >= 450.f ? 4.f : 3.f;
        r.tieCount = Dsi >= 1400.f ? 12 : Dsi >= 600.f ? 8 : Dsi >= 250.f ? 6 : 4;
        r.tieDia = Dsi >= 1400.f ? 16.f : Dsi >= 250.f ? 12.f : 10.f;
    } else {
        r.clearance = F * byBands<float, 5>(DsiIn, 0.125f,
                                            {{{17.5f, 0.1875f},
                                              {39.5f, 0.25f},
                                              {54.5f, 0.3125f},
                                              {69.5f, 0.375f},
                                              {84.5f, 0.4375f}}});
        r.tieCount = byBands<std::int64_t, 4>(DsiIn, 4,
                                              {{{15.5f, 6}, {33.5f, 8}, {48.5f, 10}, {60.5f, 12}}});
        r.tieDia = F * byBands<float, 3>(DsiIn, in.temaClass >= kClassR ? 0.375f : 0.25f,
                                         {{{15.5f, 0.375f}, {27.5f, 0.5f}, {60.5f, 0.625f}}});
    }
    if (in.userTieDia > 0.f) r.tieDia = in.userTieDia;
    if (in.userTieCount > 0.f) r.tieCount = boundedIndex(in.userTieCount, 1, 1000000);

    // Unsupported span in inches: halved for baffles without cut lines, shared by the N
    // intermediate supports of the no-tubes-in-window baffle.
    float span = in.s / F;
    const float bafType = e.master.M(bc::BaffleType);
    if (code::is(bafType, code::Baffle::NoCutLines)) span /= 2.f;
    if (code::is(bafType, code::Baffle::NoTubesInWindow)) {
        const long n = boundedIndex(e.input.cell(in::Baffle5Count), 0, 1000000);
        span /= static_cast<float>(n + 1);
    }
    const long size =
        byBands<long, 4>(DsiIn, 1, {{{14.5f, 2}, {28.5f, 3}, {38.5f, 4}, {60.5f, 5}}});

    if (metric) {
        const long row = Dsi >= 1100.f ? 4 : Dsi >= 800.f ? 3 : Dsi >= 400.f ? 2 : 1;
        const long band = boundedIndex(in.s / 150.f + 0.999999f, 1, 6);
        r.baffleThk = kBafflesMetric[row - 1][band - 1];
        e.master.M(bc::BaffleLongestSpanThickness) = kBafflesMetric[row - 1][5];
    } else if (in.temaClass == kClassB || in.temaClass == kClassC) {
        const long idx = boundedIndex(span / 6.f + 0.99f, 1, 6);
        r.baffleThk = F * kBafflesBC[idx - 1][size - 1];
        e.master.M(bc::BaffleLongestSpanThickness) = F * kBafflesBC[5][size - 1];
    } else {
        const long idx = boundedIndex(span / 6.f - 0.001f, 1, 5);
        r.baffleThk = F * kBafflesR[idx - 1][size - 1];
        e.master.M(bc::BaffleLongestSpanThickness) = F * kBafflesR[4][size - 1];
    }

    const float sFamily = Dsi - k - (2.f * in.gw + 0.5f * F);
    switch (family) {
        case RearHead::P:
            r.shellLimit = dP - 0.75f * F;
            if (in.rearType == kSplitPCode)
                r.shellLimit = std::max(r.shellLimit, Dsi - k - F / 16.f - 2.f * in.gw - g);
            break;
        case RearHead::S:
            r.shellLimit = sFamily;
            break;
        case RearHead::T: {
            const float b = in.db / F;
            if (b < 0.5f) PUTMSG(e, code::msgno::FloatBoltSmall, msg::Limit, 0, 0, 0, b);
            if (b > 4.1f) PUTMSG(e, code::msgno::FloatBoltLarge, msg::Limit, 0, 0, 0, b);
            float edge = 0.f;
            if (edgeDistance(e.materials.boltTable, b, edge)) {
                const float C = Dsi - k - 2.f * edge * F;
                r.shellLimit = C - (in.db + F / 8.f) - F / 4.f - F / 8.f - 2.f * in.gw - 0.5f * F;
            } else {
                hostStatusLine(
                    e, kStatusLevel,
                    "V_STEMA: no bolt table loaded; the outer tube limit of the pull-through "
                    "head is taken as for a split-ring head");
                r.shellLimit = sFamily;
            }
            break;
        }
        case RearHead::W: {
            const long n = boundedIndex((DsIn - 4.f) / 2.f, -1, 1000000);
            const float a = n > 10   ? 0.375f
                            : n >= 5 ? 0.25f
                            : n == 4 ? 0.145f
                            : n == 3 ? 0.125f
                            : n == 2 ? 0.105f
                                     : 0.065f;
            const float last = n > 10 ? 0.5f : n > 4 ? 0.375f : 0.3125f;
            r.shellLimit = Dsi - a * F - F / 16.f - last * F;
            break;
        }
        default:
            r.shellLimit = Dsi - r.clearance - 0.25f * F;
            break;
    }

    r.channelLimit = Dci - g;
    r.outerLimit = r.shellLimit;
    if (r.channelLimit > 0.f && r.channelLimit < r.shellLimit) r.outerLimit = r.channelLimit;

    if (traced) traceArguments(e, "--- Exit V_STEMA ---", in, r);
    return r;
}

}  // namespace kalvo
