// Weights and centre of gravity. The default materials carry no density, so every part
// weighs with the default steel density: 0.283 lb/in3 (US customary), 7.698495e-5 N/mm3
// (SI). Expected values are worked by hand from the weight table of the step, pi = 3.141593;
// with the rounding step of the centre of gravity at 0 (RNDINC leaves the value) the cell of
// the centre of gravity shows the unrounded X of a single weighed part.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "closing/weights_bench.h"
#include "core/input_ids.h"
#include "core/trace.h"
#include "materials/state.h"
#include "run/filelayer.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"

namespace kalvo {
namespace {
namespace weights_test {

constexpr float kRho = 0.283f;

// The cells the tests read and set, as (column, slot).
constexpr long kSum[] = {15, 1}, kCg[] = {13, 129}, kEmpty[] = {5, 123}, kBundle[] = {7, 123};

float cell(test::WeightsBench& b, const long (&c)[2]) {
    return b.M(c[0], c[1]);
}

// ---- One weighed part: its weight is the total, its X the centre of gravity. ----
// 100 tubes 0.75 x 0.065 in, 120 in long.
void tubes(test::WeightsBench& b) {
    b.M(2, 38) = 1.f, b.M(3, 38) = 0.75f, b.M(4, 38) = 0.065f, b.M(7, 38) = 120.f;
    b.M(5, 38) = 100.f;
}
// Five baffles 24.5 x 0.25 in around 100 holes of 0.75 in (the tubes not weighed), the first
// at 10 in, 20 in apart.
void baffles(test::WeightsBench& b) {
    b.M(2, 39) = 1.f, b.M(3, 39) = 24.5f, b.M(4, 39) = 0.25f, b.M(5, 39) = 5.f;
    b.M(3, 38) = 0.75f, b.M(5, 38) = 100.f;
    b.M(9, 39) = 10.f, b.M(10, 39) = 20.f;
}
struct PartCase {
    const char* why;
    void (*set)(test::WeightsBench&);
    float weight, x;
    const char* source;
};

const PartCase kParts[] = {
    {"shell cylinder",
     [](test::WeightsBench& b) {
         b.M(2, 1) = 1.f, b.M(3, 1) = 24.f, b.M(4, 1) = 0.5f, b.M(6, 1) = 120.f;
         b.M(4, 11) = 2.f, b.M(4, 21) = 1.f, b.M(8, 21) = 3.f;
     },
     1253.590f, 66.f, "pi 23.5 x 120 x 0.5 x 0.283; X = 2 + 1 + 3 + 60"},
    {"ellipsoidal front cover, blank (D + 4 in)",
     [](test::WeightsBench& b) {
         b.M(1, 5) = 2.f, b.M(2, 5) = 1.f, b.M(3, 5) = 24.f, b.M(4, 5) = 0.5f;
         b.M(6, 5) = 10.f, b.M(7, 5) = 6.f;
     },
     120.9202f, -7.f, "1.09 x 28^2 x 0.5 x 0.283; X = -(10 - 3)"},
    {"torispherical shell cover",
     [](test::WeightsBench& b) {
         b.M(1, 7) = 3.f, b.M(2, 7) = 1.f, b.M(3, 7) = 24.f, b.M(4, 7) = 0.5f;
         b.M(6, 12) = 100.f, b.M(6, 7) = 8.f, b.M(7, 7) = 6.f;
     },
     120.0328f, 105.f, "1.082 x 28^2 x 0.5 x 0.283; X = 100 + 8 - 3"},
    {"spherically dished rear cover, no blank allowance",
     [](test::WeightsBench& b) {
         b.M(1, 6) = 5.f, b.M(2, 6) = 1.f, b.M(3, 6) = 20.f, b.M(4, 6) = 0.5f;
         b.M(6, 12) = 100.f, b.M(6, 6) = 4.f, b.M(7, 6) = 2.f;
     },
     51.9588f, 103.f, "0.918 x 20^2 x 0.5 x 0.283; X = 100 + 4 - 1"},
    {"conical front cover, a frustum",
     [](test::WeightsBench& b) {
         b.M(1, 5) = 6.f, b.M(2, 5) = 1.f, b.M(3, 5) = 30.f, b.M(4, 5) = 0.5f;
         b.M(8, 5) = 10.f, b.M(7, 5) = 12.f, b.M(6, 5) = 20.f;
     },
     106.6885f, -14.f, "1/2 pi (30 + 10) x 0.5 x 12 x 0.283; X = -(20 - 6)"},
    {"front tubesheet less the tube holes",
     [](test::WeightsBench& b) {
         b.M(2, 11) = 1.f, b.M(3, 11) = 30.f, b.M(4, 11) = 2.f;
         b.M(5, 38) = 100.f, b.M(3, 38) = 0.75f, b.M(4, 15) = 0.5f;
     },
     375.0768f, 1.5f, "(pi 15^2 x 2 - 100 pi 0.375^2 x 2) x 0.283; X = 0.5 + 1"},
    {"front shell flange with its hub on the shell wall",
     [](test::WeightsBench& b) {
         b.M(2, 21) = 1.f, b.M(3, 21) = 30.f, b.M(4, 21) = 2.f, b.M(6, 21) = 24.f;
         b.M(8, 21) = 3.f, b.M(4, 1) = 0.5f;
     },
     191.1058f, 1.f,
     "1.1 pi (15^2 - 12^2) x 2 x 0.283 = 158.4324, hub (24 + 0.5) pi 0.5 x 3 x 0.283 = "
     "32.6734; X = 2 / 2"},
    {"loose ring 24: no hub",
     [](test::WeightsBench& b) {
         b.M(2, 24) = 1.f, b.M(3, 24) = 30.f, b.M(4, 24) = 2.f, b.M(6, 24) = 24.f;
         b.M(8, 24) = 3.f, b.M(4, 11) = 3.f;
     },
     158.4324f, 4.f, "1.1 pi (15^2 - 12^2) x 2 x 0.283; X = 3 + 2 / 2"},
    {"body flange bolting",
     [](test::WeightsBench& b) {
         b.M(2, 101) = 1.f, b.M(3, 101) = 0.75f, b.M(7, 101) = 6.f, b.M(5, 101) = 20.f;
     },
     15.00307f, 0.f, "pi 0.375^2 x 6 x 20 x 0.283; no flange of its joint has a thickness: X = 0"},
    {"body flange bolting at its joint: between flanges 17 and 21",
     [](test::WeightsBench& b) {
         b.M(2, 101) = 1.f, b.M(3, 101) = 0.75f, b.M(7, 101) = 6.f, b.M(5, 101) = 20.f;
         b.M(4, 17) = 2.f, b.M(4, 21) = 2.f, b.M(4, 11) = 3.f;
     },
     15.00307f, 1.5f,
     "pi 0.375^2 x 6 x 20 x 0.283; flange 17 at -2 / 2 = -1, flange 21 at the tubesheet face 3 "
     "+ 2 / 2 = 4: X = (-1 + 4) / 2"},
    {"plain tubes at half the tubesheet distance",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(1, 38) = 1.f, b.M(6, 12) = 124.f;
     },
     475.0305f, 62.f, "pi (0.75 - 0.065) 0.065 x 120 x 100 x 0.283; X = 124 / 2"},
    {"minimum-wall tubes: the wall times 1.08",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(13, 37) = 2.f, b.M(6, 12) = 124.f;
     },
     509.1384f, 62.f, "tw = 0.0702: pi (0.75 - 0.0702) 0.0702 x 12000 x 0.283"},
    {"low-fin tubes, 19 fins per inch: h = 0.0625",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(1, 38) = 19.f;
     },
     530.9837f, 0.f, "w = 0.065 + 0.33 h = 0.085625: pi ((0.75 - 1.33 h) - w) w x 12000 x 0.283"},
    {"low-fin tubes, 28 fins per inch: h = 0.037",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(1, 38) = 28.f;
     },
     513.6690f, 0.f, "w = 0.07721: pi ((0.75 - 0.04921) - w) w x 12000 x 0.283"},
    {"low-fin tubes, 30 fins per inch: h = 0.032",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(1, 38) = 30.f;
     },
     509.3827f, 0.f, "w = 0.07556: pi ((0.75 - 0.04256) - w) w x 12000 x 0.283"},
    {"U-tubes: half the count, twice the length plus the mean bend",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(10, 38) = 1000.f, b.M(1, 3) = 75.f;
         b.M(3, 1) = 25.f, b.M(4, 1) = 0.5f;
     },
     514.6164f, 66.f,
     "N 50, b 1000 / 50 = 20, L 260: pi 0.685 x 0.065 x 260 x 50 x 0.283; X = 60 + 24 / 4"},
    {"U-tubes with no tubes: no mean bend, nothing weighed",
     [](test::WeightsBench& b) {
         tubes(b);
         b.M(5, 38) = 0.f, b.M(10, 38) = 1000.f, b.M(1, 3) = 75.f, b.M(6, 12) = 124.f;
     },
     0.f, 0.f, "N = 0: no division by 0, weight 0"},
    {"segmental baffles, cut 25 %",
     [](test::WeightsBench& b) {
         baffles(b);
         b.M(10, 40) = 25.f;
     },
     121.0119f, 60.f,
     "a = 1.1509 x 25 - 8.8375 = 19.935: (pi 12.25^2 - 100 pi 0.375^2) 0.25 x 0.283 x 5 x "
     "(1 - 0.19935); X = 10 + 5 x 20 / 2"},
    {"segmental baffles, cut given as the fraction 0.25",
     [](test::WeightsBench& b) {
         baffles(b);
         b.M(10, 40) = 0.25f;
     },
     121.0119f, 60.f, "0.25 x 100 = 25: the same as the row before"},
    {"tie rods of two groups",
     [](test::WeightsBench& b) {
         b.M(2, 40) = 1.f, b.M(3, 40) = 0.5f, b.M(8, 40) = 100.f, b.M(6, 40) = 4.f;
         b.M(7, 40) = 2.f, b.M(9, 40) = 50.f;
     },
     27.78346f, 37.5f, "pi 0.25^2 (100 x 4 + 2 x 50) 0.283; X = (100 + 50) / 4"},
    {"weir plate",
     [](test::WeightsBench& b) {
         b.M(2, 46) = 1.f, b.M(3, 46) = 40.f, b.M(5, 46) = 20.f, b.M(4, 46) = 0.5f;
         b.M(6, 46) = 150.f;
     },
     88.296f, 150.f, "40 x 20 x 0.78 x 0.5 x 0.283; X = 150"},
    {"cladding plate of the front cover (slot 118), at the cover",
     [](test::WeightsBench& b) {
         b.M(2, 118) = 1.f, b.M(3, 118) = 20.f, b.M(4, 118) = 0.125f;
         b.M(6, 5) = 4.f, b.M(7, 5) = 2.f;
     },
     11.11341f, -3.f, "pi 10^2 x 0.125 x 0.283; X = -(4 - 2 / 2) (the cover itself unweighed)"},
    {"nozzle neck on the front head: negative X",
     [](test::WeightsBench& b) {
         b.M(2, 61) = 1.f, b.M(3, 61) = 8.625f, b.M(4, 61) = 0.5f, b.M(12, 61) = 10.f;
         b.M(6, 61) = 20.f, b.M(11, 61) = 2.f;
     },
     36.11850f, -20.f, "pi (8.625 - 0.5) 10 x 0.5 x 0.283; X = -20"},
    {"nozzle neck on the rear head of a fixed unit: at its own location",
     [](test::WeightsBench& b) {
         b.M(2, 61) = 1.f, b.M(3, 61) = 8.625f, b.M(4, 61) = 0.5f, b.M(12, 61) = 10.f;
         b.M(6, 61) = 20.f, b.M(11, 61) = 1.f, b.M(5, 61) = 8.f, b.M(4, 125) = 1.f;
         b.M(7, 38) = 100.f;
     },
     36.11850f, 20.f,
     "location 8 on kind 1: the axial location is measured from the front tubesheet face "
     "and already lies beyond the shell: X = 20, no tube length added"},
    {"dome part of type 61",
     [](test::WeightsBench& b) {
         b.M(1, 71) = 61.f, b.M(2, 71) = 1.f, b.M(3, 71) = 10.f, b.M(4, 71) = 0.5f;
     },
     38.52338f, 0.f, "B = 1.2 x 10 + 4 + 0.5 = 16.5: 16.5^2 x 0.5 x 0.283; no neck weighed: X 0"},
    {"dome part of a type without a blank factor: 1.0",
     [](test::WeightsBench& b) {
         b.M(1, 71) = 64.f, b.M(2, 71) = 1.f, b.M(3, 71) = 10.f, b.M(4, 71) = 0.5f;
     },
     29.75038f, 0.f, "B = 10 + 4 + 0.5 = 14.5: 14.5^2 x 0.5 x 0.283"},
    {"nozzle flange with its hub on the neck wall and a blind",
     [](test::WeightsBench& b) {
         b.M(2, 81) = 1.f, b.M(3, 81) = 15.f, b.M(4, 81) = 1.f, b.M(6, 81) = 8.7f;
         b.M(8, 81) = 3.f, b.M(4, 61) = 0.5f, b.M(8, 61) = 6.f;
     },
     95.46620f, 0.f,
     "pi (7.5^2 - 4.35^2) x 1 x 0.283 + (8.7 + 0.5) pi 0.5 x 3 x 0.283 + pi 7.5^2 x 1 x 0.283"},
    {"companion ring of flange 17, at the flange",
     [](test::WeightsBench& b) {
         b.M(2, 107) = 1.f, b.M(3, 107) = 30.f, b.M(4, 107) = 2.f, b.M(6, 107) = 24.f;
         b.M(4, 17) = 3.f;
     },
     144.0295f, -1.5f, "pi (15^2 - 12^2) x 2 x 0.283, no factor 1.1; X = -3 / 2"},
    {"expansion joint",
     [](test::WeightsBench& b) {
         b.M(2, 117) = 1.f, b.M(3, 117) = 30.f, b.M(4, 117) = 0.25f, b.M(9, 117) = 6.f;
         b.M(6, 117) = 50.f, b.M(3, 1) = 24.f;
     },
     75.68215f, 50.f, "(2 pi (15^2 - 12^2) 0.25 + pi (30 - 0.25) 6 x 0.25) 0.283; X = 50"},
    {"kettle reducer",
     [](test::WeightsBench& b) {
         b.M(2, 126) = 1.f, b.M(3, 126) = 36.f, b.M(4, 126) = 0.5f, b.M(5, 126) = 1.f;
         b.M(6, 126) = 20.f, b.M(3, 1) = 24.f, b.M(6, 1) = 100.f;
     },
     286.2907f, 110.f,
     "0.66 x 1 x 0.5 (36 + 0.449 x 12 + 0.75)(72 + 0.75) 0.283; X = 50 + 100 / 2 + 20 / 2"},
    {"spacers of the first and third group, at the tie rods (not weighed: 0)",
     [](test::WeightsBench& b) {
         b.M(2, 41) = 1.f, b.M(3, 41) = 1.f, b.M(4, 41) = 0.1f;
         b.M(6, 41) = 4.f, b.M(6, 42) = 10.f, b.M(8, 41) = 2.f, b.M(8, 42) = 5.f;
     },
     4.000819f, 0.f, "(4 x 10 + 2 x 5) (pi 0.5^2 - pi 0.4^2) 0.283"},
};

TEST(Weights, OnePartWeighsAndLiesWhereTheTableSays) {
    test::WeightsBench b;
    for (const auto& c : kParts) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source,
                                     {test::show("weight", c.weight), test::show("x", c.x)}));
        b.fresh(1.f);
        c.set(b);
        b.weigh();
        EXPECT_NEAR(cell(b, kSum), c.weight, 2e-5f * std::fmax(1.f, c.weight));
        EXPECT_NEAR(cell(b, kCg), c.x, 1e-4f);
    }
}

// A nozzle pad at its neck's position: both weigh.
TEST(Weights, PadLiesAtItsNeck) {
    test::WeightsBench b;
    b.M(2, 61) = 1.f, b.M(3, 61) = 8.625f, b.M(4, 61) = 0.5f, b.M(12, 61) = 10.f;
    b.M(6, 61) = 30.f, b.M(11, 61) = 1.f;
    b.M(2, 91) = 1.f, b.M(3, 91) = 16.f, b.M(4, 91) = 0.5f, b.M(7, 91) = 8.625f;
    b.weigh();
    // neck 36.11850; pad pi (8^2 - 4.3125^2) 0.5 x 0.283 = 20.18295
    EXPECT_NEAR(cell(b, kSum), 56.30145f, 1e-3f);
    EXPECT_NEAR(cell(b, kCg), 30.f, 1e-4f);
}

// The flat cover (type code 1) also leaves its weight in column 12 of its slot.
TEST(Weights, FlatCoverLeavesItsWeight) {
    test::WeightsBench b;
    b.M(1, 6) = 1.f, b.M(2, 6) = 1.f, b.M(3, 6) = 20.f, b.M(4, 6) = 1.f;
    b.M(6, 12) = 100.f, b.M(6, 6) = 5.f, b.M(7, 6) = 2.f;
    b.weigh();
    // 0.7854 x 20^2 x 1 x 0.283 = 88.90728; X = 100 + 5 - 1; rear head lug weight
    EXPECT_NEAR(b.M(12, 6), 88.90728f, 1e-3f);
    EXPECT_NEAR(cell(b, kCg), 104.f, 1e-4f);
    EXPECT_NEAR(b.M(7, 10), 88.90728f, 1e-3f);
    EXPECT_EQ(b.M(7, 8), 0.f);
}

// The worked US example: the shell and one accessory; the volume step follows.
void usExample(test::WeightsBench& b) {
    b.M(2, 1) = 1.f, b.M(3, 1) = 24.f, b.M(4, 1) = 0.5f, b.M(6, 1) = 120.f;
    b.M(6, 12) = 120.f;
    b.M(5, 124) = 300.f, b.M(5, 125) = 300.f;
    b.M(30, 124) = 62.4f / 1728.f, b.M(30, 128) = 62.4f / 1728.f;
    b.e().run.rc(rc::PadDiameterStep) = 0.5f;
    b.in(3035) = 200.f, b.in(3045) = 500.f;  // accessory 1
    b.in(3046) = 300.f;                      // accessory 2: a weight at distance 0
    b.in(178) = 2.f, b.in(179) = 2.f;        // insulated, calcium silicate
}

TEST(Weights, WorkedUsExample) {
    test::WeightsBench b;
    usExample(b);
    b.weigh();
    // FWT(1) = pi 23.5 x 120 x 0.5 x 0.283 = 1253.590 at X 60; + 500 at 200.
    EXPECT_NEAR(cell(b, kSum), 1753.590f, 2e-3f);
    // CG = (1253.590 x 60 + 100000) / 1753.590 = 99.918, up to the next 0.5.
    EXPECT_FLOAT_EQ(cell(b, kCg), 100.f);
    EXPECT_NEAR(cell(b, kEmpty), 1753.590f, 2e-3f);
    EXPECT_NEAR(b.M(7, 9), 1753.590f, 2e-3f);
    EXPECT_EQ(b.key("ArWeightAccessories"), std::vector<float>{500.f});
    EXPECT_EQ(b.key("ArWeightDist"), std::vector<float>{200.f});
    // Full weight: V = pi 11.5^2 x 120 = 49857.08, x 62.4 / 1728 = 1800.39, + 1753.59.
    EXPECT_NEAR(b.M(6, 123), 3553.98f, 0.01f);
    EXPECT_NEAR(b.M(18, 124), 1800.39f, 0.01f);
    // Operating: 3553.98 + the shell side's insulation 171 + 137 (all flags 0).
    EXPECT_NEAR(b.M(19, 124), 3861.98f, 0.01f);
    ASSERT_EQ(b.key("WeightOper").size(), 1u);
    EXPECT_NEAR(b.key("WeightOper")[0], 3861.98f, 0.01f);
    // The volume and area keys: no tube side, so "VolTS" is not written; the outer area
    // pi 24 x 120 = 9047.79 under three names. Insulation at 300 F: 2.5 in, type 2: 13 lb/ft3,
    // 9047.79 x 2.5 x 13 / 1728 = 170.17 -> 171, 0.8 x 171 = 136.8 -> 137.
    const auto one = [&b](const char* k) {
        const auto v = b.key(k);
        return v.size() == 1 ? v[0] : -1.f;
    };
    EXPECT_NEAR(one("VolSS"), 49857.08f, 0.01f);
    EXPECT_FALSE(b.has("VolTS"));
    for (const char* k : {"SurfaceArea", "Tube_HTSA", "SurfaceAreaSS"}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(one(k), 9047.79f, 0.01f);
    }
    EXPECT_EQ(one("InsulationThk"), 2.5f);
    EXPECT_EQ(one("DensityIns"), 13.f);
    EXPECT_EQ(one("WeightIns"), 171.f);
    EXPECT_EQ(one("WeightInsEx"), 137.f);
    // The empty weight keeps the insulation out (flag 1790 is 0).
    EXPECT_NEAR(cell(b, kEmpty), 1753.590f, 2e-3f);
}

// The keys of the step in their order; the text lists echo the job's texts.
TEST(Weights, ResultListsInOrder) {
    test::WeightsBench b;
    usExample(b);
    b.e().input.exportTexts.weightItems(1).assign("Platform");
    b.e().input.exportTexts.nozzleDesc(2).assign("Vent");
    b.weigh();
    const auto& k = b.order();
    ASSERT_GE(k.size(), 4u);
    EXPECT_EQ(k[0], "ArWeightAccessories");
    EXPECT_EQ(k[1], "ArWeightDist");
    EXPECT_EQ(k[2], "ArWeightAccDes");
    EXPECT_EQ(k[3], "Nozzle_Desc");
    ASSERT_EQ(b.texts("ArWeightAccDes").size(), 1u);
    EXPECT_EQ(b.texts("ArWeightAccDes")[0].substr(0, 8), "Platform");
    ASSERT_EQ(b.texts("Nozzle_Desc").size(), 2u);
    EXPECT_EQ(b.texts("Nozzle_Desc")[1].substr(0, 4), "Vent");
}

// The insulation counts once in the empty weight however often the step runs.
TEST(Weights, InsulationCountsOnceOverPasses) {
    test::WeightsBench b;
    usExample(b);
    b.in(1790) = 1.f;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        b.weigh();
        // 1753.59 + 171 + 137
        EXPECT_NEAR(cell(b, kEmpty), 2061.59f, 0.01f);
        EXPECT_NEAR(b.M(7, 9), 2061.59f, 0.01f);
        EXPECT_NEAR(b.M(6, 123), 3553.98f, 0.01f);
        EXPECT_NEAR(b.M(19, 124), 3861.98f, 0.01f);
        EXPECT_NEAR(cell(b, kSum), 1753.590f, 2e-3f);
    }
}

// Given empty and bundle weights stay (the insulation added once to the given one); the
// weighed total still goes to its own cell and into the centre of gravity.
TEST(Weights, GivenWeightsStay) {
    test::WeightsBench b;
    usExample(b);
    b.in(in::EmptyWeight) = 5000.f;
    b.in(in::BundleWeight) = 800.f;
    b.in(1790) = 1.f;
    b.M(5, 123) = 5000.f, b.M(7, 123) = 800.f;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        b.weigh();
        EXPECT_NEAR(cell(b, kEmpty), 5308.f, 1e-3f);
        EXPECT_EQ(cell(b, kBundle), 800.f);
        EXPECT_NEAR(cell(b, kSum), 1753.590f, 2e-3f);
        EXPECT_FLOAT_EQ(cell(b, kCg), 100.f);
    }
}

// Nothing weighed and no accessory: no division by 0, the centre of gravity reads 0 ("not
// computed") and the status log says why.
TEST(Weights, NothingWeighed) {
    test::WeightsBench b;
    b.M(13, 129) = 55.f;
    b.M(2, 21) = 1.f, b.M(3, 21) = 30.f, b.M(6, 21) = 24.f;  // a flange of thickness 0
    b.weigh();
    EXPECT_EQ(cell(b, kSum), 0.f);
    EXPECT_EQ(cell(b, kCg), 0.f);
    EXPECT_TRUE(b.logged("no centre of gravity"));
    EXPECT_TRUE(b.logged(" V_MASS2 - Calculating the weight and center of gravity"));
}

// The removable bundle and the heads' weights. Front head type 31 puts the front cover in
// the bundle; rear head 61 to 70 the rear cover.
TEST(Weights, BundleAndHeadGroups) {
    test::WeightsBench b;
    const auto set = [&b] {
        // front cover 120.9202 (see the part table), rear cover 51.9588, tubesheet 375.0768
        b.M(1, 5) = 2.f, b.M(2, 5) = 1.f, b.M(3, 5) = 24.f, b.M(4, 5) = 0.5f;
        b.M(1, 6) = 5.f, b.M(2, 6) = 1.f, b.M(3, 6) = 20.f, b.M(4, 6) = 0.5f;
        b.M(2, 11) = 1.f, b.M(3, 11) = 30.f, b.M(4, 11) = 2.f;
        b.M(5, 38) = 100.f, b.M(3, 38) = 0.75f;
    };
    set();
    b.weigh();
    EXPECT_NEAR(cell(b, kBundle), 375.0768f, 2e-3f);
    EXPECT_NEAR(b.M(7, 8), 120.9202f, 2e-3f);
    EXPECT_NEAR(b.M(7, 10), 51.9588f, 2e-3f);

    b.fresh(1.f);
    set();
    b.M(1, 2) = 31.f, b.M(1, 3) = 65.f;
    b.weigh();
    EXPECT_NEAR(cell(b, kBundle), 375.0768f + 120.9202f + 51.9588f, 3e-3f);
    EXPECT_NEAR(b.M(7, 8), 120.9202f, 2e-3f);
    EXPECT_NEAR(b.M(7, 10), 51.9588f, 2e-3f);
}

// SI supports on a 609.6 mm shell: the plate steps are inches (609.6 / 25.4 = 24, not above
// 24): 0.375 in = 9.525 mm. hc = 1/2 sqrt(609.6^2 - 500^2) = 174.3647, H = 500 - hc =
// 325.6353, A = 500 x 200 + 500 H + 200 H x 2 = 393071.8 mm2; FWT(47) = A x 9.525 x
// 7.698495e-5 = 288.2323 N. Support 48 of another material adds the 6.35 mm wear plate of
// shell material: 500 x 200 x 6.35 x 7.698495e-5 = 48.88544 N. CG = (288.2323 x 1000 +
// 337.1177 x 3000) / 625.3500 = 2078.17 mm, up to the next 10 mm: 2080.
TEST(Weights, SiSupportsAndWearPlate) {
    test::WeightsBench b;
    b.fresh(2.f);
    b.e().run.rc(rc::PadDiameterStep) = 10.f;
    b.M(2, 1) = 1.f, b.M(3, 1) = 609.6f;
    b.M(2, 47) = 1.f, b.M(6, 47) = 1000.f;
    b.M(2, 48) = 2.f, b.M(6, 48) = 3000.f;
    b.M(3, 121) = 500.f, b.M(5, 121) = 200.f, b.M(2, 121) = 500.f, b.M(7, 121) = 2.f;
    b.weigh();
    EXPECT_NEAR(cell(b, kSum), 625.3500f, 0.01f);
    EXPECT_FLOAT_EQ(cell(b, kCg), 2080.f);
}

// The material data's density: a mass density times 9.807 in SI jobs; a metric job keeps
// it, except under design code 3, where every part takes 7.85e-6 kg/mm3.
TEST(Weights, MaterialDensityByUnitSystem) {
    test::FakeMaterialLibrary lib;
    lib.materials[2000].generalData[matprop::Density] = 8.0e-6f;
    test::WeightsBench b;
    b.e().platform.setPropertySource(&lib);
    struct Case {
        float units, code, expected;
        const char* why;
    };
    // pi 590 x 2000 x 10 = 37070797 mm3
    constexpr Case kCases[] = {
        {2.f, 1.f, 2908.4265f, "SI: x 8.0e-6 x 9.807 = 7.8456e-5 N/mm3"},
        {3.f, 1.f, 296.56638f, "metric: x 8.0e-6 kg/mm3"},
        {3.f, 3.f, 291.00576f, "metric, design code 3: x 7.85e-6 kg/mm3"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        b.fresh(c.units);
        b.M(12, 123) = c.code;
        b.M(2, 1) = 2000.f, b.M(3, 1) = 600.f, b.M(4, 1) = 10.f, b.M(6, 1) = 2000.f;
        b.weigh();
        EXPECT_NEAR(cell(b, kSum), c.expected, 2e-5f * c.expected);
    }
    b.e().platform.setPropertySource(nullptr);
}

// The trace dump: a work file of the temporary folder, made anew by the first call of the
// run and added to by the later ones.
TEST(Weights, TraceDumpGrowsOverTheRun) {
    test::WeightsBench b;
    b.M(2, 1) = 1.f, b.M(3, 1) = 24.f, b.M(4, 1) = 0.5f, b.M(6, 1) = 120.f;
    b.e().run.trace.setWord(TraceCtl::kTraceWord, "CEGR");
    const auto file = b.tree().tempFile(15);
    const auto count = [&file] {
        const std::string text = test::readFile(file);
        std::size_t n = 0;
        for (auto p = text.find(" ICOMP="); p != std::string::npos; p = text.find(" ICOMP=", p + 1))
            ++n;
        return n;
    };
    b.weigh();
    EXPECT_EQ(count(), 1u);
    EXPECT_NE(test::readFile(file).find("CGLONG="), std::string::npos);
    b.weigh();
    EXPECT_EQ(count(), 2u);
}

}  // namespace weights_test
}  // namespace
}  // namespace kalvo
