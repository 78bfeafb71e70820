// Kelvin coefficient tables of the perforated tubesheet on an elastic foundation, and the
// chart of the coefficient of the plate solution against the bundle parameter.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "engine.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "tubesheets/uhx/state.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

// Tabulates the plate coefficients at X = 1, 2, ... for 17 moment ratios, and reads the chart
// coefficient for a given x and q. KELTAB runs fillColumn over the X values, then reduces the
// profiles left in e.uhx.kelvin to extremes and summaries, so the columns have to be filled first.
// fillColumn takes the rim values from rimCoefficients, combines them with the Kelvin functions at
// each station and calls QCOEFT once per moment ratio. A column with an unusable number is zeroed
// as a whole, so the summaries read finite values.
constexpr std::int64_t kStatusLevel = 1;

// Straight lines -a x - b of the chart above x = 13, by the argument q.
struct LineRow {
    float q, a, b;
};
// Rows must stay in ascending q, because QCOEFT walks them from the top. They nearly meet the
// chart at x = 13: for q = 0 the line gives -0.04646 * 13 - 0.16435 = -0.768, where the chart has
// -0.771.
constexpr std::array<LineRow, 12> kLines{{
    {0.f, 0.04646f, 0.16435f},
    {0.1f, 0.04088f, 0.14555f},
    {0.2f, 0.03678f, 0.1325f},
    {0.3f, 0.03366f, 0.1233f},
    {0.4f, 0.03129f, 0.11535f},
    {0.5f, 0.02937f, 0.1097f},
    {0.6f, 0.02783f, 0.105f},
    {0.7f, 0.02656f, 0.1012f},
    {1.f, 0.02385f, 0.09295f},
    {2.f, 0.01979f, 0.0812f},
    {4.f, 0.01737f, 0.0741f},
    {1000000.f, 0.01473f, 0.067f},
}};

// The chart for x from 0 to 13: ten curves labelled by q (1000000 for an unbounded q),
// read at 31 values of x.
constexpr std::size_t kCurves = 10;
// Descending, the reverse of kLines, so the search over these labels tests the other way round.
// The order is also the column order of ChartRow::v.
constexpr std::array<float, kCurves> kCurveLabels{1000000.f, 4.f, 2.f, 1.f, 0.7f,
                                                  0.5f,      0.3f, 0.2f, 0.1f, 0.f};
struct ChartRow {
    float x;
    std::array<float, kCurves> v;
};
// Rows must ascend in x; their spacing is uneven, so the row is found by search and not computed
// from x.
constexpr std::array<ChartRow, 31> kChart{{
    {0.f, {1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f}},
    {0.5f, {0.999f, 0.999f, 0.999f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f}},
    {0.8f, {0.996f, 0.993f, 0.991f, 0.99f, 0.989f, 0.988f, 0.988f, 0.987f, 0.987f, 0.986f}},
    {1.f, {0.99f, 0.984f, 0.98f, 0.976f, 0.974f, 0.973f, 0.97f, 0.969f, 0.968f, 0.966f}},
    {1.3f, {0.971f, 0.957f, 0.949f, 0.938f, 0.932f, 0.927f, 0.92f, 0.916f, 0.911f, 0.905f}},
    {1.5f, {0.949f, 0.928f, 0.914f, 0.896f, 0.886f, 0.877f, 0.865f, 0.857f, 0.848f, 0.837f}},
    {1.8f, {0.896f, 0.861f, 0.836f, 0.803f, 0.784f, 0.766f, 0.742f, 0.726f, 0.707f, 0.683f}},
    {2.f, {0.846f, 0.8f, 0.766f, 0.719f, 0.693f, 0.668f, 0.633f, 0.61f, 0.582f, 0.546f}},
    {2.3f, {0.745f, 0.681f, 0.632f, 0.565f, 0.526f, 0.489f, 0.436f, 0.401f, 0.357f, 0.3f}},
    {3.f, {0.408f, 0.309f, 0.234f, 0.128f, 0.065f, 0.005f, -0.08f, -0.137f, -0.21f, -0.306f}},
    {3.3f,
     {0.242f, 0.138f, 0.059f, -0.053f, -0.118f, -0.181f, -0.27f, -0.331f, -0.407f, -0.507f}},
    {3.5f,
     {0.135f, 0.031f, -0.048f, -0.159f, -0.224f, -0.286f, -0.374f, -0.434f, -0.51f, -0.608f}},
    {3.8f,
     {-0.013f, -0.111f, -0.185f, -0.289f, -0.35f, -0.408f, -0.491f, -0.546f, -0.616f, -0.708f}},
    {4.f,
     {-0.098f, -0.189f, -0.258f, -0.354f, -0.411f, -0.465f, -0.541f, -0.592f, -0.657f, -0.741f}},
    {4.2f,
     {-0.17f, -0.253f, -0.315f, -0.403f, -0.454f, -0.502f, -0.571f, -0.617f, -0.675f, -0.751f}},
    {4.3f,
     {-0.201f, -0.279f, -0.338f, -0.42f, -0.468f, -0.514f, -0.579f, -0.622f, -0.677f, -0.748f}},
    {4.4f,
     {-0.228f, -0.302f, -0.357f, -0.434f, -0.479f, -0.522f, -0.582f, -0.623f, -0.674f, -0.74f}},
    {4.5f,
     {-0.252f, -0.321f, -0.372f, -0.443f, -0.485f, -0.525f, -0.581f, -0.619f, -0.666f, -0.728f}},
    {4.6f,
     {-0.273f, -0.336f, -0.383f, -0.449f, -0.488f, -0.525f, -0.576f, -0.611f, -0.655f, -0.711f}},
    {4.8f,
     {-0.304f, -0.357f, -0.396f, -0.451f, -0.483f, -0.514f, -0.557f, -0.585f, -0.622f, -0.669f}},
    {5.f,
     {-0.323f, -0.365f, -0.397f, -0.441f, -0.466f, -0.491f, -0.525f, -0.548f, -0.577f, -0.618f}},
    {5.3f,
     {-0.33f, -0.357f, -0.378f, -0.407f, -0.424f, -0.44f, -0.467f, -0.489f, -0.52f, -0.564f}},
    {5.5f,
     {-0.323f, -0.342f, -0.356f, -0.376f, -0.39f, -0.408f, -0.438f, -0.462f, -0.494f, -0.541f}},
    {5.8f,
     {-0.299f, -0.307f, -0.315f, -0.337f, -0.355f, -0.376f, -0.41f, -0.436f, -0.471f, -0.521f}},
    {6.f,
     {-0.276f, -0.282f, -0.293f, -0.32f, -0.34f, -0.363f, -0.399f, -0.426f, -0.463f, -0.515f}},
    {6.3f,
     {-0.244f, -0.256f, -0.272f, -0.304f, -0.327f, -0.352f, -0.391f, -0.42f, -0.459f, -0.514f}},
    {6.5f,
     {-0.23f, -0.245f, -0.263f, -0.298f, -0.322f, -0.348f, -0.39f, -0.42f, -0.46f, -0.516f}},
    {7.f,
     {-0.21f, -0.232f, -0.254f, -0.294f, -0.321f, -0.35f, -0.394f, -0.426f, -0.469f, -0.529f}},
    {8.f,
     {-0.205f, -0.234f, -0.26f, -0.306f, -0.336f, -0.368f, -0.417f, -0.452f, -0.499f, -0.564f}},
    {10.f,
     {-0.224f, -0.257f, -0.289f, -0.342f, -0.377f, -0.414f, -0.471f, -0.512f, -0.567f, -0.642f}},
    {13.f,
     {-0.261f, -0.302f, -0.341f, -0.405f, -0.449f, -0.494f, -0.563f, -0.613f, -0.68f, -0.771f}},
}};
constexpr float kChartEnd = 13.f;  // above it the straight lines

// Moment ratios Q = -0.8 to 0.8 in steps of 0.1.
constexpr std::array<float, KelvinTables::kQCount> kMomentRatios{
    -0.8f, -0.7f, -0.6f, -0.5f, -0.4f, -0.3f, -0.2f, -0.1f, 0.f,
    0.1f,  0.2f,  0.3f,  0.4f,  0.5f,  0.6f,  0.7f,  0.8f};
constexpr float kNuStar = 0.4f;  // effective Poisson's ratio of the grid

// A chart argument the lookup can read: NaN or negative becomes 0, +Inf the largest float.
void clearArgument(float& v) {
    // Written as a negated test because a comparison with NaN is false; v < 0 would let NaN
    // through.
    if (!(v >= 0.f)) v = 0.f;
    if (v > std::numeric_limits<float>::max()) v = std::numeric_limits<float>::max();
}

bool finite(float v) { return std::isfinite(v); }

// Minimum and maximum of a profile by strict comparisons (the first station wins a tie).
KelvinTables::ProfileSummary summarize(const KelvinTables::Profile& v,
                                       const KelvinTables::Profile& r) {
    // Both indices start at station 0, so a cleared column of zeros yields minimum and maximum 0
    // at station 1, with that station's radius.
    KelvinTables::ProfileSummary s;
    std::size_t iMin = 0;
    std::size_t iMax = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] < v[iMin]) iMin = i;
        if (v[i] > v[iMax]) iMax = i;
    }
    s.rim = v.back();
    s.min = v[iMin];
    s.max = v[iMax];
    // Station numbers are stored from 1, while the arrays count from 0.
    s.stationMin = static_cast<int>(iMin) + 1;
    s.stationMax = static_cast<int>(iMax) + 1;
    s.rMin = r[iMin];
    s.rMax = r[iMax];
    return s;
}

// The coefficients at the rim X of the plate.
struct RimCoefficients {
    float ber = 0.f, bei = 0.f, berp = 0.f, beip = 0.f;
    float psi1 = 0.f, psi2 = 0.f;
    float za = 0.f, zv = 0.f, zm = 0.f, zd = 0.f, zw = 0.f;
    bool usable = false;
};

RimCoefficients rimCoefficients(float x) {
    RimCoefficients c;
    c.ber = BER(x);
    c.bei = BEI(x);
    c.berp = BERP(x);
    c.beip = BEIP(x);
    // Divides by x, so x must not be 0; fillColumn passes ix + 1, which is at least 1. At X = 2
    // this is 0.6 / 2 = 0.3.
    const float k = (1.f - kNuStar) / x;
    c.psi1 = c.bei + k * c.berp;
    c.psi2 = c.ber - k * c.beip;
    // Common divisor of the rim coefficients below and of the station profiles in fillColumn.
    c.za = c.beip * c.psi2 - c.berp * c.psi1;
    const double x2 = static_cast<double>(x) * x;
    const double x3 = x2 * x;
    // Leaves before the divisions, with usable still false and the remaining coefficients at 0.
    if (!finite(c.za) || c.za == 0.f) return c;
    c.zv = static_cast<float>((c.berp * c.psi2 + c.beip * c.psi1) / (x2 * c.za));
    // Formed wholly in single precision, unlike its neighbours, whose double powers of x widen the
    // division.
    c.zm = (c.berp * c.berp + c.beip * c.beip) / (x * c.za);
    c.zd = static_cast<float>((c.psi2 * c.ber + c.psi1 * c.bei) / (x3 * c.za));
    c.zw = static_cast<float>((c.berp * c.ber + c.beip * c.bei) / (x2 * c.za));
    // zm is also tested against 0 because fillColumn divides zv by it.
    c.usable = finite(c.psi1) && finite(c.psi2) && finite(c.zv) && finite(c.zm) &&
               c.zm != 0.f && finite(c.zd) && finite(c.zw);
    return c;
}

// Clears every quantity of grid column ix (the station radii stay).
void clearColumn(KelvinTables& t, std::size_t ix) {
    t.za[ix] = t.zv[ix] = t.zm[ix] = t.zvOverZm[ix] = t.zw[ix] = t.zd[ix] = 0.f;
    for (std::size_t iq = 0; iq < t.q.size(); ++iq) {
        // The moment ratio is the row's label and not a result, so it is written back instead of
        // zeroed.
        t.q[iq][ix] = kMomentRatios[iq];
        t.qPlusZvOverZm[iq][ix] = t.chartArg[iq][ix] = t.chartValue[iq][ix] = t.fq[iq][ix] = 0.f;
        t.gByQ[iq][ix].fill(0.f);
        t.gPerX[ix][iq].fill(0.f);
    }
    t.zwR[ix].fill(0.f);
    t.qmR[ix].fill(0.f);
    t.qvR[ix].fill(0.f);
    t.gR[ix].fill(0.f);
}

// One column of the grid: the coefficients, the chart values and the profiles at X.
// False when the coefficients at X are not usable (the column is then cleared).
bool fillColumn(KelvinTables& t, std::size_t ix) {
    const float x = static_cast<float>(ix + 1);
    const RimCoefficients c = rimCoefficients(x);

    // Station radii by accumulation, r_0 = 0: r_50 is X up to rounding.
    float r = 0.f;
    // Filled before the test of c.usable, since summarize reads the radii of a cleared column too.
    for (float& ri : t.r[ix]) {
        r = r + x / static_cast<float>(KelvinTables::kStations);
        ri = r;
    }
    if (!c.usable) {
        clearColumn(t, ix);
        return false;
    }

    const double x2 = static_cast<double>(x) * x;
    const double x4 = x2 * x2;
    bool ok = true;
    // Each profile combines the functions at ri with those at the rim. At ri = X the formulas
    // reduce to qm = 1, qv = 0, g = 0 and zw = c.zw, which is a handy check on the last station,
    // apart from the rounding of the summed radius.
    for (std::size_t i = 0; i < t.r[ix].size(); ++i) {
        const float ri = t.r[ix][i];
        const float ber = BER(ri), bei = BEI(ri), berp = BERP(ri), beip = BEIP(ri);
        const float k = (1.f - kNuStar) / ri;  // ri >= X/50 > 0
        const float psi1 = bei + k * berp;
        const float psi2 = ber - k * beip;
        const float zw = static_cast<float>((c.berp * ber + c.beip * bei) / (x2 * c.za));
        const float qm = (c.beip * psi2 - c.berp * psi1) / c.za;
        const float qv = (c.psi1 * psi2 - c.psi2 * psi1) / (x * c.za);
        const float g = x * (c.berp * beip - c.beip * berp) / c.za;
        // A bad station only lowers the flag; the loop runs on and the column is cleared at the
        // end.
        ok = ok && finite(zw) && finite(qm) && finite(qv) && finite(g);
        t.zwR[ix][i] = zw;
        t.qmR[ix][i] = qm;
        t.qvR[ix][i] = qv;
        t.gR[ix][i] = g;
    }

    t.za[ix] = c.za;
    t.zv[ix] = c.zv;
    t.zm[ix] = c.zm;
    t.zvOverZm[ix] = c.zv / c.zm;
    t.zw[ix] = c.zw;
    t.zd[ix] = c.zd;
    for (std::size_t iq = 0; iq < kMomentRatios.size(); ++iq) {
        const float qr = kMomentRatios[iq];
        t.q[iq][ix] = qr;
        t.qPlusZvOverZm[iq][ix] = qr + t.zvOverZm[ix];
        const float den = qr * c.zm + c.zv;
        // A zero divisor gives argument 0. With Q = -0.8, X = 4 and den = 0.5 the argument is 0.2
        // / 0.5 = 0.4; with Q = 0.8 and the same den it is -0.4, which QCOEFT turns into 0.
        float arg = (den != 0.f) ? -(qr / x) / den : 0.f;
        if (!finite(arg)) arg = 0.f;
        t.chartArg[iq][ix] = arg;
        // QCOEFT may change both arguments. The copy protects x, while chartArg is passed directly
        // so that the table holds the argument the chart was really read at.
        float xv = x;
        t.chartValue[iq][ix] = QCOEFT(xv, t.chartArg[iq][ix]);
        // x4 is double, so the product is formed in double and rounded once on storing. For Q = 0
        // it reduces to zd * X^4 / 2.
        t.fq[iq][ix] = static_cast<float>((c.zd + qr * c.zv) * x4 / 2.0);
        ok = ok && finite(t.qPlusZvOverZm[iq][ix]) && finite(t.fq[iq][ix]);
        // The g profile does not depend on Q, so the same stations are copied to each ratio, in
        // both index orders.
        t.gByQ[iq][ix] = t.gR[ix];
        t.gPerX[ix][iq] = t.gR[ix];
    }
    // One non-finite value discards the whole column, including the entries already stored.
    if (!ok) clearColumn(t, ix);
    return ok;
}

}  // namespace

// Reads straight lines above x = 13 and the chart up to and including 13. Both arguments are
// references and are clamped in place, so the caller sees the values actually used.
float QCOEFT(float& x, float& q) {
    clearArgument(x);
    clearArgument(q);

    if (x > kChartEnd) {
        // Finds the first row with a label above q, stopping at the last row. For q = 0.65 the
        // walk ends at j = 7, so the rows 0.6 and 0.7 bracket it; q = 0.1 falls between 0.1 and
        // 0.2.
        std::size_t j = 0;
        while (j + 1 < kLines.size() && q >= kLines[j].q) ++j;
        if (j == 0) j = 1;
        const LineRow& lo = kLines[j - 1];
        const LineRow& hi = kLines[j];
        const float a = LININT(q, lo.q, hi.q, lo.a, hi.a);
        const float b = LININT(q, lo.q, hi.q, lo.b, hi.b);
        // For q = 1 and x = 20 this is -0.02385 * 20 - 0.09295 = -0.570.
        return -a * x - b;
    }

    // Steps past labels not below q: q = 0.65 passes 0.7 and stops at 0.5, so c = 5 and the
    // columns 4 and 5 are used.
    std::size_t c = 0;
    while (c + 1 < kCurves && !(kCurveLabels[c] < q)) ++c;
    // A q above 1000000 stops the walk at once; moving to 1 keeps column c - 1 in range.
    if (c == 0) c = 1;
    // x = 13 ends at the last row, between 10 and 13; x = 0 uses the first two rows.
    std::size_t j = 0;
    while (j + 1 < kChart.size() && x >= kChart[j].x) ++j;
    if (j == 0) j = 1;
    const ChartRow& lo = kChart[j - 1];
    const ChartRow& hi = kChart[j];
    // Two readings along x on the neighbouring curves, then one across q between them.
    const float before = LININT(x, lo.x, hi.x, lo.v[c - 1], hi.v[c - 1]);
    const float after = LININT(x, lo.x, hi.x, lo.v[c], hi.v[c]);
    const float value = LININT(q, kCurveLabels[c - 1], kCurveLabels[c], before, after);
    // Holds the result at 1, the highest value in the chart.
    return value > 1.f ? 1.f : value;
}

// Fills all tables in e.uhx.kelvin and returns the radius of the largest g at the last X.
float KELTAB(Engine& e) {
    KelvinTables& t = e.uhx.kelvin;
    float last = 0.f;
    // fillColumn depends on ix alone, so the passes store equal results, and a failed column is
    // reported once per pass.
    for (std::size_t pass = 0; pass < KelvinTables::kPasses; ++pass) {
        for (std::size_t ix = 0; ix < KelvinTables::kXCount; ++ix) {
            if (!fillColumn(t, ix)) {
                hostStatusLine(e, kStatusLevel,
                               "KELTAB: the Kelvin coefficients at X = " +
                                   std::to_string(ix + 1) +
                                   " are not finite or divide by 0; that column holds 0");
            }
        }
        for (std::size_t ix = 0; ix < KelvinTables::kXCount; ++ix) {
            const KelvinTables::ProfileSummary g = summarize(t.gR[ix], t.r[ix]);
            for (std::size_t iq = 0; iq < KelvinTables::kQCount; ++iq) {
                KelvinTables::GExtremes& ext = t.extremes[iq][ix];
                ext.g = g;
                // Compares magnitudes but keeps the signs; a tie goes to the minimum. With min
                // -0.3 and max 0.2, larger is -0.3 and other is 0.2.
                const bool minLarger = std::fabs(g.min) >= std::fabs(g.max);
                ext.larger = minLarger ? g.min : g.max;
                ext.other = minLarger ? g.max : g.min;
                const float fq = t.fq[iq][ix];
                const float excess = std::fabs(fq) - std::fabs(ext.larger);
                // Differences of up to 0.01 in magnitude count as none: 0.008 is stored as 0,
                // while -0.05 keeps its sign.
                ext.excess = std::fabs(excess) > 0.01f ? excess : 0.f;
                // An exact comparison of the two magnitudes, without the tolerance used for
                // excess.
                ext.equalsOther = std::fabs(fq) == std::fabs(ext.other) ? 1 : 0;
                t.passes[pass][iq][ix] = {g, fq};
            }
            t.zwSummary[ix] = summarize(t.zwR[ix], t.r[ix]);
            t.qmSummary[ix] = summarize(t.qmR[ix], t.r[ix]);
            t.gSummary[ix] = g;
            last = g.rMax;
        }
    }
    return last;
}

}  // namespace kalvo
