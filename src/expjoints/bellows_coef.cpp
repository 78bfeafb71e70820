// Shape coefficients of bellows expansion joints (ASME VIII-1 Appendix 26): Cp, Cf and Cd
// of U-shaped bellows, B1, B2 and B3 of toroidal bellows.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine.h"
#include "expjoints/bellows.h"
#include "run/hostcalls.h"

namespace kalvo {
namespace {

constexpr std::int64_t kStatusLevel = 1;

// ---- U-shaped bellows ----
// The C2 knots; row i of each table holds a0..a5 of the coefficient at knot i as a
// polynomial in C1.
constexpr std::size_t kKnots = 13;
constexpr std::array<float, kKnots> kC2Knots = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f,
                                                1.6f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
using Poly = std::array<float, 6>;
using CoefTable = std::array<Poly, kKnots>;

// Cp for C1 up to 0.3.
constexpr CoefTable kCpLow = {{
    {1.001f, -0.448f, -1.244f, 1.932f, -0.398f, -0.291f},
    {0.999f, -0.735f, 0.106f, -0.585f, 1.787f, -1.022f},
    {0.961f, -1.146f, 3.023f, -7.488f, 8.824f, -3.634f},
    {0.955f, -2.708f, 7.279f, 14.212f, -104.242f, 133.333f},
    {0.95f, -2.524f, 10.402f, -93.848f, 423.636f, -613.333f},
    {0.95f, -2.296f, 1.63f, 16.03f, -113.939f, 240.f},
    {0.95f, -2.477f, 7.823f, -49.394f, 141.212f, -106.667f},
    {0.95f, -2.027f, -5.264f, 48.303f, -139.394f, 160.f},
    {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f},
    {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f},
    {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f},
    {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f},
    {0.95f, -2.073f, -3.622f, 29.136f, -49.394f, 13.333f},
}};

// Cp for C1 above 0.3.
constexpr CoefTable kCpHigh = {{
    {1.001f, -0.448f, -1.244f, 1.932f, -0.398f, -0.291f},
    {0.999f, -0.735f, 0.106f, -0.585f, 1.787f, -1.022f},
    {0.961f, -1.146f, 3.023f, -7.488f, 8.824f, -3.634f},
    {0.622f, 1.685f, -9.347f, 18.447f, -15.991f, 5.119f},
    {0.201f, 2.317f, -5.956f, 7.594f, -4.945f, 1.299f},
    {0.598f, -0.99f, 3.741f, -6.453f, 5.107f, -1.527f},
    {0.473f, -0.029f, -0.015f, -0.03f, 0.016f, 0.016f},
    {0.477f, -0.146f, -0.018f, 0.037f, 0.097f, -0.067f},
    {0.935f, -3.613f, 9.456f, -13.228f, 9.355f, -2.613f},
    {1.575f, -8.646f, 24.368f, -35.239f, 25.313f, -7.157f},
    {1.464f, -7.098f, 17.875f, -23.778f, 15.953f, -4.245f},
    {1.495f, -6.904f, 16.024f, -19.6f, 12.069f, -2.944f},
    {2.037f, -11.037f, 28.276f, -37.655f, 25.213f, -6.716f},
}};

constexpr CoefTable kCf = {{
    {1.006f, 2.375f, -3.977f, 8.297f, -8.394f, 3.194f},
    {1.007f, 1.82f, -1.818f, 2.981f, -2.43f, 0.87f},
    {1.003f, 1.993f, -5.055f, 12.896f, -14.429f, 5.897f},
    {1.003f, 1.338f, -1.717f, 1.908f, 0.02f, -0.55f},
    {0.997f, 0.621f, -0.907f, 2.429f, -2.901f, 1.361f},
    {1.f, 0.112f, -1.41f, 3.483f, -3.044f, 1.013f},
    {1.f, -0.285f, -1.309f, 3.662f, -3.467f, 1.191f},
    {1.001f, -0.494f, -1.879f, 4.959f, -4.569f, 1.543f},
    {1.002f, -1.061f, -0.715f, 3.103f, -3.016f, 0.99f},
    {1.f, -1.31f, -0.829f, 4.116f, -4.36f, 1.555f},
    {0.999f, -1.521f, -0.039f, 2.121f, -2.215f, 0.77f},
    {0.998f, -1.896f, 1.839f, -2.047f, 1.852f, -0.664f},
    {1.f, -2.007f, 1.62f, -0.538f, -0.261f, 0.249f},
}};

constexpr CoefTable kCd = {{
    {1.f, 1.151f, 1.685f, -4.414f, 4.564f, -1.645f},
    {0.999f, 1.31f, 0.909f, -2.407f, 2.273f, -0.706f},
    {1.003f, 2.189f, -3.192f, 5.928f, -5.576f, 2.07f},
    {1.005f, 1.263f, 5.184f, -13.929f, 13.828f, -4.83f},
    {1.001f, 0.953f, 3.924f, -8.773f, 10.444f, -4.749f},
    {1.002f, 0.602f, 2.11f, -3.625f, 5.166f, -2.312f},
    {0.998f, 0.309f, 1.135f, -1.04f, 1.296f, -0.087f},
    {0.999f, 0.122f, 0.351f, -0.178f, 0.942f, -0.115f},
    {1.f, -0.133f, -0.46f, 1.596f, -1.521f, 0.877f},
    {1.f, -0.323f, -1.118f, 3.73f, -4.453f, 2.055f},
    {1.f, -0.545f, -0.42f, 1.457f, -1.561f, 0.71f},
    {1.f, -0.704f, -0.179f, 0.946f, -1.038f, 0.474f},
    {1.001f, -0.955f, 0.577f, -0.462f, 0.181f, 0.08f},
}};

// Cp switches from its first table to its second above this C1.
constexpr float kCpTableSwitch = 0.3f;

// a0 + a1 x + ... + a5 x^5.
float poly(const Poly& a, float x) {
    float v = a[5];
    for (std::size_t i = 5; i-- > 0;) v = v * x + a[i];
    return v;
}

// Which way the value leaves the band of its two knots.
enum class Side { Within, Below, Above };

// The coefficient of `table` at (c1, c2) in the band from knot lo to knot lo + 1.
float coefficient(const CoefTable& table, float c1, float c2, std::size_t lo, Side side) {
    const float kLo = kC2Knots[lo], kHi = kC2Knots[lo + 1];
    const float vLo = poly(table[lo], c1), vHi = poly(table[lo + 1], c1);
    const float slope = (vHi - vLo) / (kHi - kLo);
    switch (side) {
        case Side::Below: return vLo - std::fabs(kLo - c2) * slope;
        case Side::Above: return vHi - std::fabs(kHi - c2) * slope;
        case Side::Within: break;
    }
    return vLo + std::fabs(kLo - c2) * slope;
}

// ---- Toroidal bellows ----
constexpr std::size_t kTorPoints = 21;  // X = 0, 1, ..., 20
using TorTable = std::array<float, kTorPoints>;
constexpr TorTable kB1 = {1.0f,  1.1f,  1.4f,  2.0f,  2.8f,  3.6f,  4.6f,
                          5.7f,  6.8f,  8.0f,  9.2f,  10.6f, 12.0f, 13.2f,
                          14.7f, 16.0f, 17.4f, 18.9f, 20.3f, 21.9f, 23.3f};
constexpr TorTable kB2 = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 1.2f, 1.4f, 1.5f, 1.6f,
                          1.7f, 1.8f, 2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.6f, 2.7f, 2.8f};
constexpr TorTable kB3 = {1.0f, 1.1f, 1.3f, 1.5f, 1.9f, 2.3f, 2.8f, 3.3f, 3.8f, 4.4f, 4.9f,
                          5.4f, 5.9f, 6.4f, 6.9f, 7.4f, 7.9f, 8.5f, 9.0f, 9.5f, 10.0f};

}  // namespace

void BELCOF(Engine& e, float c1, float& cp, float& cf, float& cd, float c2) {
    if (!std::isfinite(c1) || !std::isfinite(c2)) {
        cp = cf = cd = 0.f;
        hostStatusLine(e, kStatusLevel,
                       " BELCOF - bellows ratio C1 or C2 is not a number: Cp, Cf, Cd set to 0");
        return;
    }
    // The band: the first knot at or above C2 is its upper knot; below the first knot the
    // first band is extended downwards, above the last knot the last band upwards.
    std::size_t upper = 0;
    while (upper < kKnots && c2 > kC2Knots[upper]) ++upper;
    Side side = Side::Within;
    if (upper == 0) {
        upper = 1;
        side = Side::Below;
    } else if (upper == kKnots) {
        upper = kKnots - 1;
        side = Side::Above;
    }
    const std::size_t lo = upper - 1;
    cp = coefficient(c1 <= kCpTableSwitch ? kCpLow : kCpHigh, c1, c2, lo, side);
    cf = coefficient(kCf, c1, c2, lo, side);
    cd = coefficient(kCd, c1, c2, lo, side);
}

void BELTOR(float x, float& b1, float& b2, float& b3) {
    // k = X truncated toward zero; X below 1 (or not a number) takes the values at 0.
    constexpr float kLast = static_cast<float>(kTorPoints - 1);
    if (!(x >= 1.f)) {
        b1 = kB1.front(), b2 = kB2.front(), b3 = kB3.front();
        return;
    }
    if (x >= kLast) {
        b1 = kB1.back(), b2 = kB2.back(), b3 = kB3.back();
        return;
    }
    const auto k = static_cast<std::size_t>(x);
    const float f = x - static_cast<float>(k);
    b1 = kB1[k] + (kB1[k + 1] - kB1[k]) * f;
    b2 = kB2[k] + (kB2[k + 1] - kB2[k]) * f;
    b3 = kB3[k] + (kB3[k + 1] - kB3[k]) * f;
}

}  // namespace kalvo
