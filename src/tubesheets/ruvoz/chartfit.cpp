// The chart fits of the RUVOZ-rule tubesheet method. The four tables are the fitted chart
// data of the method, kept as single-precision constants.

#include "tubesheets/ruvoz/chartfit.h"

#include <array>
#include <cstddef>

namespace kalvo {
namespace {

// Coefficient Z1: abscissa k and slope s; value s Xa + 0.2622. The last abscissa appears
// twice: the lower point serves k = 8, the upper one every k above it.
constexpr std::array<float, 16> kZ1K = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f,
                                        0.8f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 8.0f, 8.0f};
constexpr std::array<float, 16> kZ1S = {0.7109f, 0.6659f, 0.6314f, 0.6034f, 0.5804f, 0.5614f,
                                        0.5454f, 0.5319f, 0.5199f, 0.5004f, 0.4668f, 0.4457f,
                                        0.4207f, 0.4064f, 0.3819f, 0.3533f};
constexpr float kZ1Offset = 0.2622f;

// Coefficient Z2: abscissa k (with the extra point 0.52) and slope s; value s Xa + c, c =
// -0.287 below k = 0.6.
constexpr std::array<float, 17> kZ2K = {0.0f, 0.1f, 0.2f,  0.3f, 0.4f, 0.5f, 0.52f, 0.6f, 0.7f,
                                        0.8f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 8.0f,  8.0f};
constexpr std::array<float, 17> kZ2S = {0.7269f, 0.8244f, 0.9134f, 0.9949f, 1.0684f, 1.1354f,
                                        1.1194f, 1.0205f, 0.9425f, 0.8835f, 0.801f,  0.6915f,
                                        0.6365f, 0.5815f, 0.554f,  0.513f,  0.4719f};
constexpr float kZ2SoftEdgeOffset = -0.287f;
constexpr float kZ2SoftEdgeLimit = 0.6f;

// Coefficient Z3 for Xa above 13: abscissa k, slope t and offset o; value t Xa - o.
constexpr std::array<float, 12> kZ3K = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                        0.6f, 0.7f, 1.0f, 2.0f, 4.0f, 4.0f};
constexpr std::array<float, 12> kZ3T = {0.04646f, 0.04088f, 0.03678f, 0.03366f,
                                        0.03129f, 0.02937f, 0.02783f, 0.02656f,
                                        0.02385f, 0.01979f, 0.01737f, 0.01473f};
constexpr std::array<float, 12> kZ3O = {0.16435f, 0.14555f, 0.1325f, 0.1233f, 0.11535f, 0.1097f,
                                        0.105f,   0.1012f,  0.09295f, 0.0812f, 0.0741f, 0.067f};
constexpr float kZ3TableLimit = 13.0f;

// Coefficient Z3 for Xa up to 13: rows of Xa by columns of k; the last column (abscissa 4
// again) serves every k of 4 and above.
constexpr std::array<float, 31> kGridXa = {0.0f, 0.5f, 0.8f, 1.0f, 1.3f, 1.5f, 1.8f, 2.0f,
                                           2.3f, 3.0f, 3.3f, 3.5f, 3.8f, 4.0f, 4.2f, 4.3f,
                                           4.4f, 4.5f, 4.6f, 4.8f, 5.0f, 5.3f, 5.5f, 5.8f,
                                           6.0f, 6.3f, 6.5f, 7.0f, 8.0f, 10.0f, 13.0f};
constexpr std::array<float, 10> kGridK = {0.0f, 0.1f, 0.2f, 0.3f, 0.5f,
                                          0.7f, 1.0f, 2.0f, 4.0f, 4.0f};
constexpr float kGrid[31][10] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.998f, 0.999f, 0.999f, 0.999f},
    {0.986f, 0.987f, 0.987f, 0.988f, 0.988f, 0.989f, 0.99f, 0.991f, 0.993f, 0.996f},
    {0.966f, 0.968f, 0.969f, 0.97f, 0.973f, 0.974f, 0.976f, 0.98f, 0.984f, 0.99f},
    {0.905f, 0.911f, 0.916f, 0.92f, 0.927f, 0.932f, 0.938f, 0.949f, 0.957f, 0.971f},
    {0.837f, 0.848f, 0.857f, 0.865f, 0.877f, 0.886f, 0.896f, 0.914f, 0.928f, 0.949f},
    {0.683f, 0.707f, 0.726f, 0.742f, 0.766f, 0.784f, 0.803f, 0.836f, 0.861f, 0.896f},
    {0.546f, 0.582f, 0.61f, 0.633f, 0.668f, 0.693f, 0.719f, 0.766f, 0.8f, 0.846f},
    {0.3f, 0.357f, 0.401f, 0.436f, 0.489f, 0.526f, 0.565f, 0.632f, 0.681f, 0.745f},
    {-0.306f, -0.21f, -0.137f, -0.08f, -0.005f, 0.065f, 0.128f, 0.234f, 0.309f, 0.408f},
    {-0.507f, -0.407f, -0.331f, -0.27f, -0.181f, -0.118f, -0.053f, 0.059f, 0.138f, 0.242f},
    {-0.608f, -0.51f, -0.434f, -0.374f, -0.286f, -0.224f, -0.159f, -0.048f, -0.031f, 0.135f},
    {-0.708f, -0.616f, -0.546f, -0.491f, -0.408f, -0.35f, -0.289f, -0.185f, -0.111f, -0.013f},
    {-0.741f, -0.657f, -0.592f, -0.541f, -0.465f, -0.411f, -0.354f, -0.258f, -0.189f, -0.098f},
    {-0.751f, -0.675f, -0.617f, -0.571f, -0.502f, -0.454f, -0.403f, -0.315f, -0.253f, -0.17f},
    {-0.748f, -0.677f, -0.622f, -0.579f, -0.514f, -0.468f, -0.42f, -0.338f, -0.279f, -0.201f},
    {-0.74f, -0.674f, -0.623f, -0.582f, -0.522f, -0.479f, -0.434f, -0.357f, -0.302f, -0.228f},
    {-0.728f, -0.666f, -0.619f, -0.581f, -0.525f, -0.485f, -0.443f, -0.372f, -0.321f, -0.252f},
    {-0.711f, -0.655f, -0.611f, -0.576f, -0.525f, -0.488f, -0.449f, -0.383f, -0.336f, -0.273f},
    {-0.669f, -0.622f, -0.585f, -0.557f, -0.514f, -0.483f, -0.451f, -0.396f, -0.357f, -0.304f},
    {-0.618f, -0.577f, -0.548f, -0.525f, -0.491f, -0.466f, -0.441f, -0.397f, -0.365f, -0.323f},
    {-0.564f, -0.52f, -0.489f, -0.467f, -0.44f, -0.424f, -0.407f, -0.378f, -0.357f, -0.33f},
    {-0.541f, -0.494f, -0.462f, -0.438f, -0.408f, -0.39f, -0.376f, -0.356f, -0.342f, -0.323f},
    {-0.521f, -0.471f, -0.436f, -0.41f, -0.376f, -0.355f, -0.337f, -0.315f, -0.307f, -0.299f},
    {-0.515f, -0.463f, -0.426f, -0.399f, -0.363f, -0.34f, -0.32f, -0.293f, -0.282f, -0.276f},
    {-0.514f, -0.459f, -0.42f, -0.391f, -0.352f, -0.327f, -0.304f, -0.272f, -0.256f, -0.244f},
    {-0.516f, -0.46f, -0.42f, -0.39f, -0.348f, -0.322f, -0.298f, -0.263f, -0.245f, -0.23f},
    {-0.529f, -0.469f, -0.426f, -0.394f, -0.35f, -0.321f, -0.294f, -0.254f, -0.232f, -0.21f},
    {-0.564f, -0.499f, -0.452f, -0.417f, -0.368f, -0.336f, -0.306f, -0.26f, -0.234f, -0.205f},
    {-0.642f, -0.567f, -0.512f, -0.471f, -0.414f, -0.377f, -0.342f, -0.289f, -0.257f, -0.224f},
    {-0.771f, -0.68f, -0.613f, -0.563f, -0.494f, -0.449f, -0.405f, -0.341f, -0.302f, -0.261f},
};

// The stepwise lookup by k shared by the three point tables: point 1 for k <= 0, the last
// point above the last abscissa, the point itself on an abscissa and the plain mean of the
// two neighbouring points strictly between two abscissae (a chart band, not a linear
// interpolation).
template <std::size_t N, typename Value>
float lookupByK(const std::array<float, N>& ks, float k, Value value) {
    if (k <= 0.0f) return value(0);
    if (k > ks[N - 1]) return value(N - 1);
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (k == ks[i]) return value(i);
        if (ks[i] < k && k < ks[i + 1]) return (value(i) + value(i + 1)) / 2.0f;
    }
    return value(N - 1);
}

// The last index of an ascending list whose abscissa does not exceed x (x >= list[0]).
template <std::size_t N>
std::size_t lastNotAbove(const std::array<float, N>& list, float x) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (list[i] <= x) found = i;
    }
    return found;
}

// Z3 for Xa up to 13: linear in Xa within a column, then linear in k to the next column;
// the last column (k of 4 and above) and the last row stand alone in their direction.
float gridZ3(float xa, float k) {
    const std::size_t row = lastNotAbove(kGridXa, xa);
    const std::size_t col = lastNotAbove(kGridK, k);
    auto inColumn = [&](std::size_t c) {
        if (row + 1 >= kGridXa.size()) return kGrid[row][c];
        const float f = (xa - kGridXa[row]) / (kGridXa[row + 1] - kGridXa[row]);
        return kGrid[row][c] + (kGrid[row + 1][c] - kGrid[row][c]) * f;
    };
    const float here = inColumn(col);
    if (col + 1 >= kGridK.size()) return here;
    const float next = inColumn(col + 1);
    const float f = (k - kGridK[col]) / (kGridK[col + 1] - kGridK[col]);
    return here + (next - here) * f;
}

}  // namespace

void TSCFIT(float xa, float k, float& z1, float& z2, float& z3) {
    // Outside the callers' domain (negative or not a number): the soft-edge, zero-stiffness
    // end of the charts, so that every search stays inside its table.
    if (!(xa >= 0.0f)) xa = 0.0f;
    if (!(k >= 0.0f)) k = 0.0f;

    z1 = lookupByK(kZ1K, k, [&](std::size_t i) { return kZ1S[i] * xa + kZ1Offset; });
    if (z1 > 15.0f) z1 = 15.0f;
    if (z1 < 1.0f) z1 = 1.0f;

    const float c = k < kZ2SoftEdgeLimit ? kZ2SoftEdgeOffset : 0.0f;
    z2 = lookupByK(kZ2K, k, [&](std::size_t i) { return kZ2S[i] * xa + c; });

    if (xa > kZ3TableLimit) {
        z3 = lookupByK(kZ3K, k, [&](std::size_t i) { return kZ3T[i] * xa - kZ3O[i]; });
    } else {
        z3 = gridZ3(xa, k);
    }
}

}  // namespace kalvo
