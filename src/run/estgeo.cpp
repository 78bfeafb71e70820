#include "run/estgeo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr std::array<float, 22> kNozzleInches = {
    1, 1.25f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr std::array<float, 22> kNozzleMillimetres = {25,  32,  38,  51,  64,  76,  89,  102,
                                                      127, 152, 203, 254, 305, 356, 406, 457,
                                                      508, 559, 610, 660, 711, 762};

struct NozzleRow {
    int k;
    float flow, location, angle;
};

}  // namespace

float STDNOZ(std::int64_t unitSystem, float d1, float d2) {
    const float x = std::trunc(0.333f * std::max(d1, d2));
    const auto& sizes = unitSystem == 1 ? kNozzleInches : kNozzleMillimetres;
    for (float s : sizes)
        if (s >= x) return s;
    return x;
}

void ESTGEO(Engine& e) {
    auto& c = e.input.cells;
    const bool us = c(1) == 1.0f;
    const float u = us ? 1.0f : 25.4f;     // length units in one inch
    const float step = us ? 0.25f : 1.0f;  // rounding step of diameters
    auto defaultIfZero = [&](long id, float v) {
        if (c(id) == 0.0f) c(id) = v;
    };

    // 1. Defaults, in this order (the pitch uses the tube diameter after its default).
    if (c(202) <= 0.0f) c(202) = 2;  // rear-head type
    if (c(203) <= 0.0f) c(203) = 1;  // shell type
    defaultIfZero(1227, 1);          // baffle type
    const int baffle = static_cast<int>(c(1227));
    if (c(1229) <= 0.0f) {  // baffle cut, percent
        if (baffle == 1)
            c(1229) = 25;
        else if (baffle == 2)
            c(1229) = 35;
        else if (baffle == 3 || baffle == 5)
            c(1229) = 15;
    }
    defaultIfZero(1230, 1);
    defaultIfZero(1152, 4);                // tube passes
    defaultIfZero(1128, 0.75f * u);        // tube OD
    defaultIfZero(1129, 0.065f * u);       // tube wall
    defaultIfZero(1139, 192.0f * u);       // tube length
    defaultIfZero(1154, 1.25f * c(1128));  // tube pitch
    defaultIfZero(1151, 30);               // layout angle, degrees
    defaultIfZero(1127, 1);                // tube type

    const int p = static_cast<int>(c(202));
    const int q = static_cast<int>(c(203));
    const float n = c(1152);
    const int passes = static_cast<int>(n);
    const float d = c(1128), L = c(1139), t = c(1154), angle = c(1151);

    // 2. Tube count from the required area (ft2 or m2 into length units squared); a
    // U-tube bundle has an even count.
    const float area = c(115) * (us ? 144.0f : 1.0e6f);
    if (c(1134) == 0.0f && area > 0.0f) {
        float count = std::trunc(area / (L * 3.1416f * d));
        if (p == 7) count = std::trunc(count / 2.0f) * 2.0f;
        c(1134) = count;
    }

    // 3. Bundle and shell diameters from the tube count.
    if (c(1134) > 0.0f) {
        float tubes = c(1134);
        const float f = (angle == 30.0f || angle == 60.0f) ? 1.0819f : 1.1625f;
        float lane = n <= 1.0f ? 0.0f : (n + 2.0f) * 0.25f;  // pass-lane allowance
        if (p == 7) lane += 2.0f;
        float bundle = RNDINC(t * f * std::sqrt(tubes), 1.0f, step);
        if (lane != 0.0f) {
            // The lanes cost tube places: add them once and size the bundle again.
            tubes += lane * bundle / t;
            bundle = RNDINC(t * f * std::sqrt(tubes), 1.0f, step);
        }

        // Shell-to-bundle gap by rear-head type.
        const float k = std::max(0.004f * (bundle / u - 12.0f) + 0.1f, 0.1f);
        float gap = (k + 0.25f) * u;
        if (p == 4)
            gap = 2.25f * u;
        else if (p == 5)
            gap = 0.1f * bundle;
        else if (p == 6)
            gap = 0.2f * bundle;
        else if (p == 8)
            gap = 1.25f * u;
        if (p == 5 && n >= 4.0f) gap *= 2.0f;
        if (p == 6 && n >= 4.0f) gap *= 1.25f;

        if (!(c(454) > 0.0f) && !(c(455) > 0.0f)) {
            float D = bundle + gap;
            if (p >= 4) {
                if (D < 24.0f * u)
                    D -= 0.5f * u;
                else if (D >= 48.0f * u)
                    D += 0.5f * u;
            }
            if (baffle == 5) {
                // No tubes in the windows: enlarge the shell by the area of its two
                // baffle windows (each a circular segment of the cut height).
                float h = c(1229);
                if (h < 1.0f) h *= 100.0f;
                const float theta = std::acos(1.0f - h / 50.0f);
                const float windows =
                    (D / 2.0f) * (D / 2.0f) * (2.0f * theta - std::sin(2.0f * theta));
                D = std::sqrt((0.7854f * D * D + windows) / 0.7854f);
            }
            c(455) = RNDINC(D, 1.0f, step);
        }
    }

    // 4. Kettle: its large shell follows the port diameter, given or not.
    if (q == 6) c(554) = 1.25f * std::max(c(454), c(455));

    // 5. Baffle dimension, default codes and material numbers, and their copies.
    if (c(1231) <= 0.0f) c(1231) = 0.8f * std::max(c(454), c(455));
    const bool oddPasses = passes % 2 != 0;
    const struct {
        long id;
        bool when;
    } ones[] = {
        {252, true},
        {302, p != 7},
        {352, p == 5 || p == 6 || p == 7},
        {402, q == 6},
        {451, true},
        {476, true},
        {501, p != 7 && oddPasses},
        {526, p == 5},
        {551, q == 6},
        {576, p >= 4},
        {588, true},
        {1126, true},
        {1002, true},
        {1226, baffle != 9},
    };
    for (const auto& o : ones)
        if (o.when) defaultIfZero(o.id, 1);
    defaultIfZero(1801, c(451));
    defaultIfZero(1802, c(451));
    defaultIfZero(1821, c(252));
    defaultIfZero(1822, c(252));
    if (p != 7) defaultIfZero(1077, c(1002));

    // 6. Process nozzles: flow code, location code and angle are always written; a size
    // not given takes the standard size for the shell.
    std::array<NozzleRow, 6> rows{};
    std::size_t count = 0;
    auto add = [&](NozzleRow r) { rows[count++] = r; };
    switch (q) {
        case 1:
            add({1, 1, 7, 180});
            add({2, 2, 3, 0});
            break;
        case 2:
            add({1, 1, 3, 180});
            add({2, 2, 3, 0});
            break;
        case 3:
        case 7:
            add({1, 1, 5, 0});
            add({2, 2, 5, 180});
            break;
        case 4:
            add({1, 1, 4, 0});
            add({2, 2, 4, 180});
            add({5, 1, 6, 0});
            add({6, 2, 6, 180});
            break;
        case 5:
        case 8:
            add({1, 1, 5, 0});
            add({2, 2, 3, 180});
            add({5, 2, 8, 180});
            break;
        case 6:
            add({1, 1, 3, 180});
            add({2, 2, 5, 0});
            break;
        default:
            break;
    }
    add({3, 1, 2, 0});
    add({4, 2, oddPasses ? 8.0f : 2.0f, 180});
    for (std::size_t i = 0; i < count; ++i) {
        const NozzleRow& r = rows[i];
        if (c(1855 + r.k) <= 0.0f)
            c(1855 + r.k) = STDNOZ(static_cast<std::int64_t>(c(1)), c(454), c(455));
        c(1840 + r.k) = r.flow;
        c(1870 + r.k) = r.location;
        c(1885 + r.k) = r.angle;
    }
}

}  // namespace kalvo
