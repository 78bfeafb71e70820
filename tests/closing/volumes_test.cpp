// Volumes, surface areas and insulation. Expected values are worked by hand from the rules of
// the step, pi = 3.141593: cylinder volume m pi r^2 L and area m pi D L; covers by type; the
// insulation thickness by the temperature table, its weight over the outer area rounded up
// to a whole unit, the second weight 0.8 of the rounded one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "closing/weights_bench.h"
#include "materials/missing.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace volumes_test {

constexpr float kWater = 62.4f / 1728.f;  // lb/in3

// The shell cylinder 24 x 0.5 in over 100 in between the tubesheet faces (r = 11.5 in:
// V = pi 11.5^2 x 100 = 41547.57 in3, A = pi 24 x 100 = 7539.82 in2).
void shell(test::WeightsBench& b) {
    b.M(2, 1) = 1.f, b.M(3, 1) = 24.f, b.M(4, 1) = 0.5f, b.M(6, 12) = 100.f;
}

float key(const test::WeightsBench& b, const std::string& k) {
    const auto v = b.key(k);
    return v.empty() ? -1.f : v[0];
}

// ---- Covers: volume and outer area by type code (cover 5 on the tube side, 7 on the shell
// side), D 24, t 0.5 (r 11.5, R 12), straight flange f 2.
struct CoverCase {
    const char* why;
    long slot;
    float type, depth, volume, area;
    const char* source;
};
const CoverCase kCovers[] = {
    {"ellipsoidal", 5, 2.f, 8.f, 2492.854f, 603.1859f,
     "H = 8 - 2: 2/3 pi 11.5^2 x 6 + pi 11.5^2 x 2; 2 pi 12 x 6 + pi 24 x 2"},
    {"torispherical, crown 24, knuckle 1.5", 5, 3.f, 6.5f, 1895.776f, 490.0885f,
     "q = 24/11.5 - sqrt((24/11.5 - 1)(24/11.5 + 1 - 3/11.5)) = 0.334292: 2 pi 11.5^3 q / 3 + "
     "pi 11.5^2 x 2; H = 4.5: 2 pi 12 x 4.5 + pi 24 x 2"},
    {"spherically dished", 7, 5.f, 4.f, 864.4617f, 301.5929f,
     "pi / 6 x 4 (3 x 11.5^2 + 4^2); 2 pi 12 x 4"},
    {"hemispherical", 7, 7.f, 12.f, 3185.314f, 904.7788f, "2/3 pi 11.5^3; 2 pi 12 x 12"},
    {"flat, not designed", 5, 1.f, 0.f, 0.f, 452.3894f, "no volume; pi 12^2"},
    {"flat, designed", 7, 4.f, 0.f, 0.f, 452.3894f, "no volume; pi 12^2"},
};

TEST(Volumes, CoversByType) {
    test::WeightsBench b;
    for (const auto& c : kCovers) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source,
                                     {test::show("volume", c.volume), test::show("area", c.area)}));
        b.fresh(1.f);
        b.M(1, c.slot) = c.type, b.M(2, c.slot) = 1.f, b.M(3, c.slot) = 24.f;
        b.M(4, c.slot) = 0.5f, b.M(5, c.slot) = 2.f, b.M(7, c.slot) = c.depth;
        b.M(19, c.slot) = 24.f, b.M(20, c.slot) = 1.5f;
        b.volumes();
        const bool tube = c.slot == 5;
        EXPECT_NEAR(b.M(16, tube ? 125 : 124), c.volume, 2e-5f * c.volume);
        EXPECT_NEAR(b.M(19, tube ? 127 : 126), c.area, 2e-5f * c.area);
        EXPECT_NEAR(b.M(19, 125), c.area, 2e-5f * c.area);
    }
}

// A conical cover: the frustum between the large and the small end, D 30, small end 10.
TEST(Volumes, ConicalCover) {
    test::WeightsBench b;
    b.M(1, 5) = 6.f, b.M(2, 5) = 1.f, b.M(3, 5) = 30.f, b.M(4, 5) = 0.5f, b.M(8, 5) = 10.f;
    b.M(7, 5) = 12.f;
    b.volumes();
    // r = 14.5, rs = 4.5: pi ((14.5 + 4.5) / 2)^2 x 12 = 3402.345; 2 pi 15 x 12 = 1130.973
    EXPECT_NEAR(b.M(16, 125), 3402.345f, 0.01f);
    EXPECT_NEAR(b.M(19, 127), 1130.973f, 0.01f);
}

// The tubes take their outside off the shell side; their inside is the tube side; a unit
// without a bundle reports everything on the shell side.
TEST(Volumes, TubesAndUnitWithoutBundle) {
    test::WeightsBench b;
    const auto set = [&b] {
        shell(b);
        b.M(3, 38) = 1.f, b.M(4, 38) = 0.1f, b.M(5, 38) = 10.f, b.M(7, 38) = 100.f;
    };
    set();
    b.volumes();
    // Vo = pi 0.5^2 x 10 x 100 = 785.398, Vi = pi 0.4^2 x 1000 = 502.655
    EXPECT_NEAR(key(b, "VolSS"), 40762.17f, 0.02f);
    EXPECT_NEAR(key(b, "VolTS"), 502.655f, 0.002f);

    b.fresh(1.f);
    set();
    b.M(4, 125) = 5.f;
    b.volumes();
    EXPECT_NEAR(key(b, "VolSS"), 41264.82f, 0.02f);
    EXPECT_FALSE(b.has("VolTS"));
    EXPECT_FALSE(b.has("SurfaceAreaTS"));
}

// A floating head inside the shell (rear head 55): the rear head cylinder by its outside
// (pi 10^2 x 10 = 3141.593) and an ellipsoidal cover 6 by its outside (0.6665 pi 10^2 x 5 =
// 1046.936) come off the shell side.
TEST(Volumes, FloatingHeadComesOffTheShellSide) {
    test::WeightsBench b;
    shell(b);
    b.M(1, 3) = 55.f;
    b.M(2, 3) = 1.f, b.M(3, 3) = 20.f, b.M(6, 3) = 10.f;
    b.M(1, 6) = 2.f, b.M(3, 6) = 20.f, b.M(7, 6) = 5.f;
    b.volumes();
    EXPECT_NEAR(key(b, "VolSS"), 41547.57f - 4188.529f, 0.02f);
}

// The kettle shell's filled share at the weir height: half the diameter, more than the
// diameter, below 0 (r = (41 - 2 x 0.5) / 2 = 20).
TEST(Volumes, KettleFill) {
    struct Case {
        float weir, fill;
        const char* why;
    };
    constexpr Case kCases[] = {
        {20.f, 0.5f, "h = r: (0 + r^2 acos 0) / (pi r^2)"},
        {45.f, 1.f, "h at most 2r = 40: r^2 acos(-1) / (pi r^2)"},
        {-5.f, 0.f, "below 0: nothing wetted"},
    };
    test::WeightsBench b;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh(1.f);
        b.M(2, 127) = 1.f, b.M(3, 127) = 41.f, b.M(4, 127) = 0.5f, b.M(6, 127) = 100.f;
        b.M(5, 46) = c.weir;
        b.volumes();
        EXPECT_NEAR(b.M(29, 124), c.fill, 1e-5f);
        EXPECT_EQ(b.M(29, 125), 1.f);
    }
}

// ---- Insulation thickness by temperature: the first bound the temperature is below.
struct ThicknessCase {
    float units, shellT, tubeT, overall, shellThk, tubeThk;
    const char* why;
};
const ThicknessCase kThickness[] = {
    {1.f, 300.f, 300.f, 2.5f, 2.5f, 2.5f, "300 F is not below 300: below 400, 2.5 in"},
    {1.f, 299.f, 299.f, 2.f, 2.f, 2.f, "299 F: below 300, 2 in"},
    {1.f, 39.f, 38.9f, 2.f, 2.f, 2.5f,
     "39 F: 2 in; 38.9 F below 39: 2.5 in (overall by the larger)"},
    {1.f, -201.f, -201.5f, 6.f, 6.f, 6.5f, "-201 F below -151: 6 in; -201.5 F: 6.5 in"},
    {1.f, 799.f, 800.f, 6.f, 6.f, 6.f, "799 F below 800: 6 in; 800 F and above: 6 in"},
    {1.f, 100.f, 450.f, 3.5f, 2.f, 3.5f, "overall by the larger temperature, 450 F"},
    {2.f, 150.f, 150.f, 63.5f, 63.5f, 63.5f, "SI: 150 C = 302 F, 2.5 in x 25.4"},
};

TEST(Insulation, ThicknessByTemperature) {
    test::WeightsBench b;
    for (const auto& c : kThickness) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        b.M(5, 124) = c.shellT, b.M(5, 125) = c.tubeT;
        b.in(178) = 2.f;
        b.volumes();
        EXPECT_NEAR(b.M(20, 124), c.overall, 1e-4f);
        EXPECT_NEAR(b.M(26, 124), c.shellThk, 1e-4f);
        EXPECT_NEAR(b.M(26, 125), c.tubeThk, 1e-4f);
    }
}

// ---- Densities: by type (lb/ft3, times 16.01846 in SI and metric jobs), as given, or 8.
struct DensityCase {
    float units, shellType, tubeType, shellGiven, tubeGiven, overall, tube;
    const char* why;
};
const DensityCase kDensity[] = {
    {1.f, 2.f, 0.f, 0.f, 0.f, 13.f, 13.f, "type 2: 13; the tube side takes the shell's type"},
    {2.f, 2.f, 0.f, 0.f, 0.f, 208.24f, 208.24f, "SI type 2: 13 x 16.01846"},
    {1.f, 7.f, 5.f, 0.f, 0.f, 8.f, 2.f, "no type 7: 8; tube type 5: 2"},
    {1.f, 0.f, 6.f, 10.f, 0.f, 10.f, 1.75f, "a given shell-side density; tube type 6: 1.75"},
    {3.f, 4.f, 3.f, 0.f, 90.f, 136.1569f, 90.f, "metric type 4: 8.5 x 16.01846; tube given 90"},
};

TEST(Insulation, DensityByType) {
    test::WeightsBench b;
    for (const auto& c : kDensity) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        b.in(178) = 2.f;
        b.in(179) = c.shellType, b.in(1785) = c.tubeType;
        b.in(176) = c.shellGiven, b.in(1786) = c.tubeGiven;
        b.volumes();
        EXPECT_NEAR(key(b, "DensityIns"), c.overall, 1e-3f);
        EXPECT_NEAR(key(b, "DensityIns_TS"), c.tube, 1e-3f);
        EXPECT_NEAR(b.M(27, 124), c.overall, 1e-3f);
    }
}

// ---- Insulation weights and the options. The shell (A = pi 24 x 100 = 7539.822 in2) and a
// front head cylinder 24 x 0.5 in over 50 in (A = pi 24 x 50 = 3769.911 in2), both at 300 F
// (2.5 in), calcium silicate (13 lb/ft3): shell 7539.822 x 2.5 x 13 / 1728 = 141.81 -> 142,
// second 113.6 -> 114; tube side 70.90 -> 71, second 56.8 -> 57.
void twoSides(test::WeightsBench& b) {
    shell(b);
    b.M(2, 2) = 1.f, b.M(3, 2) = 24.f, b.M(4, 2) = 0.5f, b.M(6, 5) = 50.f;
    b.M(5, 124) = 300.f, b.M(5, 125) = 300.f;
    b.in(179) = 2.f;
}

struct OptionCase {
    float defaultOption, shellOption, tubeOption, shellWeight, tubeWeight;
    const char* why;
};
const OptionCase kOptions[] = {
    {0.f, 2.f, 0.f, 142.f, 71.f, "shell insulated, tube side not given: insulated too"},
    {0.f, 2.f, 1.f, 142.f, 0.f, "tube side turned off"},
    {0.f, 1.f, 2.f, 0.f, 71.f, "the tube side alone"},
    {2.f, 0.f, 0.f, 142.f, 71.f, "both from the installation's default"},
    {0.f, 0.f, 0.f, 0.f, 0.f, "nothing insulated"},
};

TEST(Insulation, OptionsOfTheSides) {
    test::WeightsBench b;
    for (const auto& c : kOptions) {
        SCOPED_TRACE(c.why);
        b.fresh(1.f);
        twoSides(b);
        b.e().run.rc(rc::DefaultInsulationOption) = c.defaultOption;
        b.in(178) = c.shellOption, b.in(1784) = c.tubeOption;
        b.volumes();
        EXPECT_EQ(b.M(28, 124), c.shellWeight);
        EXPECT_EQ(b.M(28, 125), c.tubeWeight);
        EXPECT_EQ(b.M(24, 128), c.shellWeight > 0.f ? 114.f : 0.f);
        EXPECT_EQ(b.M(24, 127), c.tubeWeight > 0.f ? 57.f : 0.f);
        EXPECT_EQ(b.M(26, 125) > 0.f, c.tubeWeight > 0.f);
    }
}

// The second weight is 0.8 of the rounded weight: the shell over 120 in (A = pi 24 x 120 =
// 9047.788 in2) with 1 in and 2.33 lb/ft3 given: 9047.788 x 2.33 / 1728 = 12.1999 ->
// 13; 0.8 x 13 = 10.4 -> 11 (from the unrounded weight it would be 10).
TEST(Insulation, SecondWeightFromTheRoundedOne) {
    test::WeightsBench b;
    shell(b);
    b.M(6, 12) = 120.f;
    b.in(178) = 2.f, b.in(177) = 1.f, b.in(176) = 2.33f;
    b.volumes();
    EXPECT_EQ(key(b, "WeightIns"), 13.f);
    EXPECT_EQ(key(b, "WeightInsEx"), 11.f);
    EXPECT_EQ(key(b, "InsulationThk"), 1.f);
}

// ---- Full and operating weights: the flags of the insulation, the given weights. Empty
// weight 1000; shell side full of water: 41547.57 x 62.4 / 1728 = 1500.329; shell-side
// insulation 142 + 114 = 256, tube side none.
struct WeightCase {
    const char* why;
    void (*set)(test::WeightsBench&);
    float empty, full, operating;
};
const WeightCase kWeights[] = {
    {"all flags 0: the insulation counts in the operating weight alone", [](test::WeightsBench&) {},
     1000.f, 2500.329f, 2756.329f},
    {"empty and full weights with the shell side's insulation",
     [](test::WeightsBench& b) { b.in(1790) = 1.f, b.in(1792) = 1.f; }, 1256.f, 2756.329f,
     2756.329f},
    {"flag 1794 exactly 1 leaves it out of the operating weight",
     [](test::WeightsBench& b) { b.in(1794) = 1.f; }, 1000.f, 2500.329f, 2500.329f},
    {"flag 1794 of 2 does not", [](test::WeightsBench& b) { b.in(1794) = 2.f; }, 1000.f, 2500.329f,
     2756.329f},
    {"three further weights always in the operating weight",
     [](test::WeightsBench& b) { b.in(180) = 10.f, b.in(181) = 20.f, b.in(182) = 30.f; }, 1000.f,
     2500.329f, 2816.329f},
    {"a given full weight, also the operating weight before the insulation",
     [](test::WeightsBench& b) { b.in(1765) = 4000.f; }, 1000.f, 4000.f, 4256.f},
    {"a given operating weight", [](test::WeightsBench& b) { b.in(1285) = 3000.f; }, 1000.f,
     2500.329f, 3256.f},
    {"the two parts of the full weight",
     [](test::WeightsBench& b) { b.in(116) = 1800.f, b.in(117) = 900.f; }, 1000.f, 2700.f,
     2756.329f},
    {"no fluid: the operating weight is the full weight",
     [](test::WeightsBench& b) { b.M(30, 124) = 0.f; }, 1000.f, 2500.329f, 2756.329f},
};

TEST(Volumes, FullAndOperatingWeights) {
    test::WeightsBench b;
    for (const auto& c : kWeights) {
        SCOPED_TRACE(c.why);
        b.fresh(1.f);
        shell(b);
        b.M(5, 124) = 300.f, b.M(5, 125) = 300.f;
        b.M(30, 124) = kWater, b.M(30, 128) = kWater;
        b.in(178) = 2.f, b.in(179) = 2.f, b.in(1784) = 1.f;
        b.M(5, 123) = 1000.f;
        c.set(b);
        b.volumes();
        EXPECT_NEAR(b.M(5, 123), c.empty, 0.01f);
        EXPECT_NEAR(b.M(6, 123), c.full, 0.01f);
        EXPECT_NEAR(b.M(19, 124), c.operating, 0.01f);
    }
}

// ---- A side bounded by a part left undesigned has no volume, surface or fluid weight; the
// unit has no total surface and no operating weight, and the full weight keeps the side that
// is formed. The shell 24 x 0.5 over 100 (41547.57 in3) less 10 tubes 1 x 0.1 over 100
// (Vo = 785.398, Vi = 502.655): shell side 40762.17, tube side 502.655; empty weight 1000,
// water 62.4 / 1728 lb/in3. A -1 volume: the key is left out.
struct StoppedCase {
    const char* why;
    long part;
    float shellSide, tubeSide, full;
    std::vector<std::int64_t> warnings;  // on the part: 3180 shell side, 3181 tube side
    float rearHead = 0.f;
};
const StoppedCase kStopped[] = {
    {"the shell: 1000 + 502.655 x 62.4 / 1728", 1, -1.f, 502.655f, 1018.151f, {3180}},
    {"the front tubesheet, between whose faces the shell's length runs", 11, -1.f, 502.655f,
     1018.151f, {3180}},
    {"the front cover: 1000 + 40762.17 x 62.4 / 1728", 5, 40762.17f, -1.f, 2471.967f, {3181}},
    {"the tubes bound both sides: the empty weight alone", 38, -1.f, -1.f, 1000.f, {3180, 3181}},
    {"the rear cover of a floating head inside the shell (rear head 55) bounds both sides", 6,
     -1.f, -1.f, 1000.f, {3180, 3181}, 55.f},
    {"the same cover of a rear head outside the shell (rear head 45): the tube side alone", 6,
     40762.17f, -1.f, 2471.967f, {3181}, 45.f},
};

TEST(Volumes, SideBoundedByAnUndesignedPart) {
    test::WeightsBench b;
    for (const auto& c : kStopped) {
        SCOPED_TRACE(c.why);
        b.fresh(1.f);
        shell(b);
        b.M(3, 38) = 1.f, b.M(4, 38) = 0.1f, b.M(5, 38) = 10.f, b.M(7, 38) = 100.f;
        b.M(30, 124) = kWater, b.M(30, 125) = kWater, b.M(30, 128) = kWater;
        b.M(5, 123) = 1000.f;
        b.M(1, 3) = c.rearHead;
        markNotDesigned(b.e(), c.part, 3164);
        b.volumes();
        for (const auto& [k, v] : {std::pair{"VolSS", c.shellSide}, std::pair{"VolTS", c.tubeSide}}) {
            EXPECT_EQ(b.has(k), v > 0.f) << k;
            if (v > 0.f) {
                EXPECT_NEAR(key(b, k), v, 2e-5f * v) << k;
            }
        }
        EXPECT_EQ(b.has("SurfaceAreaSS"), c.shellSide > 0.f);
        EXPECT_FALSE(b.has("SurfaceArea"));
        EXPECT_FALSE(b.has("WeightOper"));
        EXPECT_EQ(b.M(18, 124) > 0.f, c.shellSide > 0.f);
        EXPECT_EQ(b.M(18, 125) > 0.f, c.tubeSide > 0.f);
        EXPECT_NEAR(b.M(6, 123), c.full, 0.01f);
        const MessageState& m = b.e().messages;
        std::vector<std::int64_t> posted;
        for (std::size_t i = 0; i < m.used; ++i)
            if (m.component[i] == c.part) posted.push_back(m.number[i]);
        EXPECT_EQ(posted, c.warnings);
    }
}

// ---- Tube areas. 100 tubes of 0.75 in (100.7 counts 100): P = 100 pi 0.75 = 235.6195;
// L 120, tubesheets 2 in, projections 0.25 in, option 1 removing 5 in:
// Le = 120 - 2 - 0.25 - 5 - 2 - 0.25 = 110.5.
TEST(TubeAreas, EffectiveLengthAndTubesheets) {
    test::WeightsBench b;
    b.M(3, 38) = 0.75f, b.M(5, 38) = 100.7f, b.M(7, 38) = 120.f;
    b.M(4, 11) = 2.f, b.M(4, 12) = 2.f, b.M(12, 37) = 0.25f, b.M(14, 37) = 0.25f;
    b.in(297) = 1.f, b.in(298) = 5.f, b.in(203) = 1.f;
    b.volumes();
    EXPECT_NEAR(b.M(27, 130), 471.2389f, 1e-3f);
    EXPECT_NEAR(b.M(28, 130), 26035.95f, 0.01f);
    EXPECT_NEAR(b.M(29, 130), 1178.097f, 1e-3f);
    EXPECT_NEAR(b.M(30, 130), 471.2389f, 1e-3f);
    EXPECT_EQ(b.M(31, 130), 0.f);
}

// U-bends: Ri = (20 - 1) / 2 = 9.5, d = 1; bend radii 1.5 to 7.5 (below 8.5), tubes per row
// int(2 (sqrt(9.5^2 - rb^2) - 2)): 14, 14, 13, 12, 11, 9, 7 = 80 tubes; sum of n rb = 327:
// pi^2 x 327 = 3227.361, scaled to 100 / 2 U-tubes: x 50 / 80 = 2017.101. The effective
// length keeps the rear tubesheet.
TEST(TubeAreas, UBends) {
    test::WeightsBench b;
    b.M(3, 1) = 20.f, b.M(4, 1) = 0.5f;
    b.M(3, 38) = 1.f, b.M(5, 38) = 100.f, b.M(7, 38) = 120.f, b.M(4, 11) = 2.f;
    b.M(4, 12) = 2.f;
    b.in(202) = 7.f;
    b.volumes();
    EXPECT_NEAR(b.M(31, 130), 2017.101f, 0.01f);
    // P = 100 pi = 314.1593; Le = 120 - 2
    EXPECT_NEAR(b.M(28, 130), 37070.80f, 0.05f);

    // A tube of no diameter: no rows, no endless loop.
    b.fresh(1.f);
    b.M(3, 1) = 20.f, b.M(4, 1) = 0.5f, b.M(5, 38) = 100.f;
    b.in(202) = 7.f;
    b.volumes();
    EXPECT_EQ(b.M(31, 130), 0.f);
}

// Every key, in the order of the step, when every value is non-zero.
TEST(Volumes, KeysInOrder) {
    test::WeightsBench b;
    twoSides(b);
    b.M(16, 126) = 50.f, b.M(16, 127) = 60.f;
    b.in(178) = 2.f, b.in(1785) = 3.f;
    b.volumes();
    const std::vector<std::string> expected = {
        "VolSS",          "VolTS",         "ArVolVess",        "DensitySS",      "DensityTS",
        "ArDenVess",      "Tube_HTSA",     "SurfaceArea",      "SurfaceAreaSS",  "SurfaceAreaTS",
        "ArSurfAreaVess", "InsulationThk", "InsulationThk_TS", "ArInsThk",       "InsulationType",
        "ArInsType",      "DensityIns",    "DensityIns_TS",    "ArInsDensity",   "WeightIns",
        "WeightIns_TS",   "ArWtIns",       "WeightInsEx",      "WeightInsEx_TS", "ArWtInsEx",
        "WeightOper"};
    EXPECT_EQ(b.order(), expected);
    // The total outer area under both names: 7539.822 + 3769.911
    EXPECT_NEAR(key(b, "Tube_HTSA"), 11309.73f, 0.01f);
    EXPECT_EQ(key(b, "Tube_HTSA"), key(b, "SurfaceArea"));
    EXPECT_EQ(b.key("ArInsType"), (std::vector<float>{2.f, 3.f}));
    EXPECT_EQ(key(b, "InsulationType"), 2.f);
}

}  // namespace volumes_test
}  // namespace
}  // namespace kalvo
