// Kelvin functions by their power series and the effective elastic constants of the
// perforated tubesheet (UHX-11.5.2 curves).

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "run/hostcalls.h"
#include "run/results.h"
#include "tubesheets/uhx/kelvin_scan.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

constexpr std::int64_t kStatusLevel = 1;

// n! for n = 0 to 30.
constexpr std::array<double, 31> kFactorials = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0,
    25852016738884976640000.0,
    620448401733239439360000.0,
    15511210043330985984000000.0,
    403291461126605635584000000.0,
    10888869450418352160768000000.0,
    304888344611713860501504000000.0,
    8841761993739701954543616000000.0,
    265252859812191058636308480000000.0,
};

// x^n for n >= 0 by repeated squaring in double precision (x^0 = 1, also for x = 0).
double integerPower(double x, int n) {
    double result = (n % 2 != 0) ? x : 1.0;
    for (unsigned m = static_cast<unsigned>(n) >> 1; m != 0; m >>= 1) {
        x = x * x;
        if (m % 2 != 0) result = result * x;
    }
    return result;
}

// x^n rounded to single precision.
float floatPower(float x, int n) { return static_cast<float>(integerPower(x, n)); }

// The shape of the terms of one Kelvin series: term k (kFirst..10) is
// sign(k) * multiplier(k) * y^power(k) / (factorial(k)!)^2, with
//   sign (-1)^(k - signShift), power 4k - powerShift, factorial 2k - factShift,
//   multiplier 2k - factShift when `derivative`, else none.
struct Series {
    int kFirst;
    int signShift;
    int powerShift;
    int factShift;
    bool derivative;
};
constexpr Series kBer{0, 0, 0, 0, false};
constexpr Series kBei{1, 1, 2, 1, false};
constexpr Series kBerp{1, 0, 1, 0, true};
constexpr Series kBeip{1, 1, 3, 1, true};
constexpr int kLastTerm = 10;

// y, y^2, y^4, ... y^32 in double precision, each the square of the one before: the factors
// integerPower multiplies together, so that a power made of them is the same to the bit.
struct Squares {
    std::array<double, 6> sq;
    explicit Squares(double y) {
        sq[0] = y;
        for (std::size_t i = 1; i < sq.size(); ++i) sq[i] = sq[i - 1] * sq[i - 1];
    }
    // y^n for n from 0 to 63, as integerPower(y, n) makes it.
    double power(int n) const {
        double result = (n % 2 != 0) ? sq[0] : 1.0;
        std::size_t i = 1;
        for (unsigned m = static_cast<unsigned>(n) >> 1; m != 0; m >>= 1, ++i)
            if (m % 2 != 0) result = result * sq[i];
        return result;
    }
};

float kelvinSeries(float x, const Series& s) {
    if (std::isnan(x)) return 0.f;
    const float y = x * 0.5f;
    const Squares powers(y);
    double sum = 0.0;
    double last = 0.0;
    for (int k = s.kFirst; k <= kLastTerm; ++k) {
        const float sign = ((k - s.signShift) % 2 == 0) ? 1.f : -1.f;
        const int power = 4 * k - s.powerShift;
        const int order = 2 * k - s.factShift;
        const float f = static_cast<float>(kFactorials[static_cast<std::size_t>(order)]);
        float value = static_cast<float>(powers.power(power));
        if (s.derivative) value = static_cast<float>(order) * value;
        const float term = sign * value / (f * f);
        double wide = term;
        if (!std::isfinite(term)) {
            // Beyond the single-precision range: the same term in double precision.
            double v = powers.power(power);
            if (s.derivative) v = order * v;
            wide = sign * v / (static_cast<double>(f) * static_cast<double>(f));
        }
        sum += wide;
        last = wide;
    }
    const float result = static_cast<float>(sum);
    if (std::isfinite(result)) return result;
    // The sum is beyond single precision (or the terms beyond double, where the highest
    // term decides the sign).
    const double signOf = std::isnan(sum) ? last : sum;
    return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(signOf));
}

// One curve of the effective constants: the ratio h/p at which it holds and the
// coefficients of its polynomial in mu*.
struct Curve {
    float c;
    float b0, b1, b2, b3, b4;
};

// E*/E, triangular pattern.
constexpr std::array<Curve, 4> kModulusTriangular = {{
    {0.1f, 0.0353f, 1.2502f, -0.0491f, 0.3604f, -0.61f},
    {0.25f, 0.0135f, 0.991f, 1.008f, -1.0498f, 0.0184f},
    {0.5f, 0.0054f, 0.5279f, 3.0461f, -4.3657f, 1.9435f},
    {2.0f, -0.0029f, 0.2126f, 3.9906f, -6.173f, 3.4307f},
}};
// nu*, triangular pattern.
constexpr std::array<Curve, 6> kPoissonTriangular = {{
    {0.1f, -0.0958f, 0.6209f, -0.8683f, 2.1099f, -1.6831f},
    {0.15f, 0.8897f, -9.0855f, 36.1435f, -59.5425f, 35.8223f},
    {0.25f, 0.7439f, -4.4989f, 12.5779f, -14.2092f, 5.7822f},
    {0.5f, 0.91f, -4.8901f, 12.4325f, -12.7039f, 4.4298f},
    {1.0f, 0.9923f, -4.8759f, 12.3572f, -13.7214f, 5.7629f},
    {2.0f, 0.9966f, -4.1978f, 9.0478f, -7.9955f, 2.2398f},
}};
// E*/E, square pattern.
constexpr std::array<Curve, 4> kModulusSquare = {{
    {0.1f, 0.0676f, 1.5756f, -1.2119f, 1.7715f, -1.2628f},
    {0.25f, 0.025f, 1.9251f, -3.523f, 6.983f, -5.0017f},
    {0.5f, 0.0394f, 1.3024f, -1.1041f, 2.8714f, -2.3994f},
    {2.0f, 0.0372f, 1.0314f, -0.6402f, 2.6201f, -2.1929f},
}};
// nu*, square pattern.
constexpr std::array<Curve, 6> kPoissonSquare = {{
    {0.1f, -0.0791f, 0.6008f, -0.3468f, 0.4858f, -0.3606f},
    {0.15f, 0.3345f, -2.842f, 10.9709f, -15.8994f, 8.3516f},
    {0.25f, 0.4296f, -2.635f, 8.6864f, -11.5227f, 5.8544f},
    {0.5f, 0.3636f, -0.8057f, 2.0463f, -2.2902f, 1.1862f},
    {1.0f, 0.3527f, -0.2842f, 0.4354f, -0.0901f, -0.159f},
    {2.0f, 0.3341f, 0.126f, -0.692f, 0.6877f, -0.06f},
}};

constexpr float kFirstCurve = 0.1f;
constexpr float kLastCurve = 2.0f;

float curveValue(const Curve& c, float mu) {
    return (((c.b0 + c.b1 * mu) + c.b2 * (mu * mu)) + c.b3 * floatPower(mu, 3)) +
           c.b4 * floatPower(mu, 4);
}

// The curve index (0-based) for a ratio: the first curve whose ratio is not below it, the
// last curve above them all.
template <std::size_t N>
std::size_t curveIndex(const std::array<Curve, N>& curves, float hp) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (hp <= curves[i].c) return i;
    return N - 1;
}

// The constant at ratio hp from curve `i` and the one below it; the curve alone at or
// beyond the first and last curves.
template <std::size_t N>
float readCurves(const std::array<Curve, N>& curves, std::size_t i, float hp, float mu) {
    const float high = curveValue(curves[i], mu);
    if (hp <= kFirstCurve || hp >= kLastCurve || i == 0) return high;
    const float low = curveValue(curves[i - 1], mu);
    const float difference = low - high;
    const float spacing = curves[i].c - curves[i - 1].c;
    const float slope = difference / spacing;
    return high + (curves[i].c - hp) * slope;
}

}  // namespace

double FACTRL(long n) {
    if (n < 0) n = 0;
    if (n > 30) n = 30;
    return kFactorials[static_cast<std::size_t>(n)];
}

void KelvinScanValues::prepare(float step, long n) {
    n = std::clamp(n, 0L, kMostPoints);
    const auto bits = std::bit_cast<std::uint32_t>(step);
    ++uses;
    std::size_t oldest = 0;
    for (std::size_t i = 0; i < scans.size(); ++i) {
        Scan& s = scans[i];
        if (s.lastUse > 0 && s.points == n && s.stepBits == bits) {
            s.lastUse = uses;
            current = i;
            return;
        }
        if (s.lastUse < scans[oldest].lastUse) oldest = i;
    }
    Scan& s = scans[oldest];
    s.stepBits = bits;
    s.lastUse = uses;
    s.values.resize(static_cast<std::size_t>(n));
    float x = 0.f;
    for (long j = 0; j < n; ++j) {
        x += step;
        s.values[static_cast<std::size_t>(j)] = {BER(x), BEI(x), BERP(x), BEIP(x)};
    }
    s.points = n;
    current = oldest;
}

const std::array<float, 4>& KelvinScanValues::single(float x) {
    const auto bits = std::bit_cast<std::uint32_t>(x);
    for (const Single& s : singles)
        if (s.kept && s.xBits == bits) return s.values;
    Single& s = singles[nextSingle];
    nextSingle = (nextSingle + 1) % singles.size();
    s = {bits, true, {BER(x), BEI(x), BERP(x), BEIP(x)}};
    return s.values;
}

float BER(float x) { return kelvinSeries(x, kBer); }
float BEI(float x) { return kelvinSeries(x, kBei); }
float BERP(float x) { return kelvinSeries(x, kBerp); }
float BEIP(float x) { return kelvinSeries(x, kBeip); }

EffectiveConstants EFFELC(Engine& e, float muStar, float h, float p, float pattern,
                          std::int64_t& flag) {
    const bool triangular = pattern <= 2.f;
    const auto& modulus = triangular ? kModulusTriangular : kModulusSquare;
    const auto& poisson = triangular ? kPoissonTriangular : kPoissonSquare;

    float hp = h / p;
    std::size_t iE = modulus.size() - 1;
    std::size_t iNu = poisson.size() - 1;
    if (!(p > 0.f) || !std::isfinite(hp)) {
        // No ratio to read the curves at: the thick-plate curves.
        hostStatusLine(e, kStatusLevel,
                       "EFFELC: no finite ratio of thickness to tube pitch, the h/p = 2.0 "
                       "curves are used");
        hp = kLastCurve;
    } else {
        WriteResultReal(e, "Ratiohp", hp);
        if (flag == 0) {
            hp = kLastCurve;
        } else {
            iE = curveIndex(modulus, hp);
            iNu = curveIndex(poisson, hp);
        }
    }
    flag = 1;
    return {readCurves(modulus, iE, hp, muStar), readCurves(poisson, iNu, hp, muStar), hp};
}

}  // namespace kalvo
