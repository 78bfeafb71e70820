#pragma once
// The design charts of formed ends, read log-log: the thickness formulas read the thickness
// ratio against P/f, the maximum allowable pressures read P/S against the thickness ratio.

#include <array>

namespace kalvo::endchart {

// Torispherical ends: five curves of seven points, by knuckle ratio 0.06 to 0.2.
inline constexpr std::array<float, 5> kTorisphericalCurves = {0.06f, 0.1f, 0.14f, 0.18f, 0.2f};
// P/S of each point.
inline constexpr std::array<float, 35> kTorisphericalPressure = {
    0.001f, 0.002f, 0.004f, 0.01f, 0.02f, 0.05f, 0.081f,  //
    0.001f, 0.002f, 0.004f, 0.01f, 0.02f, 0.05f, 0.086f,  //
    0.001f, 0.002f, 0.004f, 0.01f, 0.02f, 0.05f, 0.091f,  //
    0.001f, 0.002f, 0.004f, 0.01f, 0.02f, 0.05f, 0.096f,  //
    0.001f, 0.002f, 0.004f, 0.01f, 0.02f, 0.05f, 0.1f,    //
};
// t/R of each point.
inline constexpr std::array<float, 35> kTorisphericalThickness = {
    0.00176f, 0.0031f,  0.0054f,  0.0109f,  0.0183f, 0.0355f, 0.05f,  // r/R = 0.06
    0.0013f,  0.00241f, 0.0044f,  0.00945f, 0.0164f, 0.033f,  0.05f,  // 0.1
    0.001f,   0.00191f, 0.0036f,  0.008f,   0.0144f, 0.0305f, 0.05f,  // 0.14
    0.00079f, 0.00154f, 0.00295f, 0.0068f,  0.0125f, 0.0281f, 0.05f,  // 0.18
    0.00071f, 0.00139f, 0.00264f, 0.0063f,  0.0117f, 0.0265f, 0.05f,  // 0.2
};

// Ellipsoidal ends: two curves of ten points, at D/2h = 1.9 and 2.0.
inline constexpr std::array<float, 2> kEllipsoidalCurves = {1.9f, 2.0f};
// P/S of each point.
inline constexpr std::array<float, 20> kEllipsoidalPressure = {
    0.001f, 0.00138f, 0.00155f, 0.003f, 0.006f, 0.01f, 0.02f, 0.04f, 0.06f, 0.1f,
    0.001f, 0.00138f, 0.00155f, 0.003f, 0.006f, 0.01f, 0.02f, 0.04f, 0.06f, 0.1f,
};
// t/D of each point.
inline constexpr std::array<float, 20> kEllipsoidalThickness = {
    0.001f, 0.001f, 0.001f,   0.00187f, 0.0036f, 0.00575f, 0.0105f, 0.0198f, 0.028f, 0.043f,
    0.001f, 0.001f, 0.00113f, 0.00212f, 0.004f,  0.00635f, 0.0118f, 0.0215f, 0.03f,  0.046f,
};

}  // namespace kalvo::endchart
