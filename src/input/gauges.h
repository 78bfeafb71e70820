#pragma once
// Birmingham wire gauge (BWG) tube walls: the gauges the input reference lists for a tube
// wall given by its gauge (input 1284, or a whole number at input 1129), with the wall in
// inches and in millimetres.

#include <array>
#include <optional>

namespace kalvo {

struct BwgGauge {
    long number;
    float inch, mm;
};

inline constexpr std::array<BwgGauge, 16> kBwgGauges = {{{7, 0.180f, 4.572f},
                                                         {8, 0.165f, 4.191f},
                                                         {9, 0.148f, 3.759f},
                                                         {10, 0.134f, 3.404f},
                                                         {11, 0.120f, 3.048f},
                                                         {12, 0.109f, 2.769f},
                                                         {13, 0.095f, 2.413f},
                                                         {14, 0.083f, 2.108f},
                                                         {15, 0.072f, 1.829f},
                                                         {16, 0.065f, 1.651f},
                                                         {17, 0.058f, 1.473f},
                                                         {18, 0.049f, 1.245f},
                                                         {20, 0.035f, 0.889f},
                                                         {22, 0.028f, 0.711f},
                                                         {24, 0.022f, 0.559f},
                                                         {26, 0.018f, 0.457f}}};

// The wall of gauge `gauge`, in inches when `inches`, else in millimetres; none for a number
// the table does not list.
inline std::optional<float> bwgWall(long gauge, bool inches) {
    for (const BwgGauge& g : kBwgGauges)
        if (g.number == gauge) return inches ? g.inch : g.mm;
    return std::nullopt;
}

}  // namespace kalvo
