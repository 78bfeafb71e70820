// Cone-to-cylinder junction check: the two charts, the large and small end, thickening and
// band sizing, and the junction record.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "extpress/conjck.h"
#include "junction_setup.h"

namespace kalvo {
namespace {
namespace conjck_test {

using test::JunctionEngine;

struct Check : JunctionEngine {
    ConjckOut out;
    std::array<float, 100> rec{};
    std::array<float, 1> temp{300.f};
    void run(float mode, float end, float P, float alpha) {
        CONJCK(*e, {.mode = mode,
                    .end = end,
                    .P = P,
                    .temperature = temp,
                    .alpha = alpha,
                    .arg6 = 0.f,
                    .out = out,
                    .arg14 = 0.f,
                    .record = rec,
                    .junction = 183.f});
    }
    float r(int k) const { return rec[static_cast<std::size_t>(k - 1)]; }
};

// Limit angle: logarithmic in P/S between points, end values outside the chart.
TEST(JunctionCharts, LimitAngle) {
    JunctionEngine j;
    struct Case { float x, delta; const char* source; };
    const Case cases[] = {
        {0.005f, 17.0611f, "15.3 + 3.2 ln(1.25)/ln(1.5)"},
        {0.0005f, 7.6f, "below the first point"},
        {0.001f, 7.6f, "first point"},
        {0.01f, 23.5f, "a point"},
        {0.2f, 60.f, "beyond the last point"},
        {0.f, 7.6f, "no pressure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(junctionLimitAngle(*j.e, c.x), c.delta, 1e-3f);
    }
}

// Junction factor: logarithmic in P/S along a curve, linear in alpha between curves, the 10
// and 60 degree curves outside.
TEST(JunctionCharts, JunctionFactor) {
    JunctionEngine j;
    struct Case { float x, alpha, Q; const char* source; };
    const Case cases[] = {
        {0.01f, 30.f, 1.17f, "a point of the 30 curve"},
        {0.004f, 30.f, 1.539208f, "1.68 - 0.25 ln(4/3)/ln(5/3)"},
        {0.005f, 32.5f, 1.51f, "(1.43 + 1.59) / 2"},
        {0.0005f, 30.f, 2.36f, "below the curve: its first value"},
        {0.002f, 8.f, 1.f, "alpha 8 takes the 10 curve, 1 from 0.00162 on"},
        {0.001f, 8.f, 1.17f, "alpha 8, first point of the 10 curve"},
        {0.01f, 70.f, 2.05f, "alpha above 60 takes the 60 curve"},
        {0.2f, 60.f, 1.f, "beyond the last point of the 60 curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(junctionFactorQ(*j.e, c.x, c.alpha), c.Q, 1e-4f);
    }
}

// P 150, S 15000 (x 0.01: limit angle 23.5, Q 1.17 at 30 degrees), OD 36.5, t_s 0.3125,
// c 0.125, t_c 0.5:
//   F1 = 150 * 36.5 * 1.17 / 30150 = 0.212463; G1 = 5475 / (30150 cos 30) = 0.209684
//   t_req,c = 0.337463 < 0.5: the cone stays; F2 = F1, G2 = 5475 / 30150 = 0.181592
//   t_req,s = 0.337463 > 0.3125: one step of 1/16 to 0.375, which holds.
Check::Parts largeEnd() {
    Check::Parts p;
    p.Do = 36.5f;
    p.ts = 0.3125f;
    p.c = 0.125f;
    p.tc = 0.5f;
    p.Ss = p.Sc = 15000.f;
    return p;
}

TEST(JunctionCheck, LargeEndThickensThePlateCylinder) {
    Check k;
    k.load(largeEnd());
    k.run(0.f, 1.f, 150.f, 30.f);
    EXPECT_NEAR(k.out.limitAngle, 23.5f, 1e-4f);
    EXPECT_FLOAT_EQ(k.out.thickened, 0.375f);
    EXPECT_EQ(k.out.bandThickness, 0.f);
    EXPECT_EQ(k.out.unused10, 0.f);
    EXPECT_EQ(k.out.unused11, 0.f);
    const auto& w = k.e->store.work;
    EXPECT_NEAR(w(157), 0.212463f + 0.125f, 1e-5f);
    EXPECT_NEAR(w(158), 0.209684f + 0.125f, 1e-5f);
    EXPECT_NEAR(w(123), 0.337463f, 1e-5f);
    EXPECT_FLOAT_EQ(w(124), 0.5f) << "the cone is thick enough";
    EXPECT_FLOAT_EQ(w(155), 1.17f);
    EXPECT_FLOAT_EQ(w(159), 36.5f);
    EXPECT_FLOAT_EQ(k.r(22), 0.5f);
    EXPECT_FLOAT_EQ(k.r(23), 0.375f);
    EXPECT_FLOAT_EQ(k.r(44), 0.375f);
    EXPECT_NEAR(k.r(29), 0.337463f, 1e-5f);
    EXPECT_NEAR(k.r(15), 0.337463f, 1e-5f);
    EXPECT_NEAR(k.r(16), 0.181592f + 0.125f, 1e-5f);
    EXPECT_FLOAT_EQ(k.r(1), 150.f);
    EXPECT_FLOAT_EQ(k.r(10), 15000.f);
    EXPECT_FLOAT_EQ(k.r(30), 300.f);
    EXPECT_EQ(k.r(17), 0.f) << "small-end words are left as they were";
}

// The same junction in mode 1: the band is the one step of 1/16, the cylinder keeps its own
// thickness.
TEST(JunctionCheck, LargeEndBand) {
    Check k;
    k.load(largeEnd());
    k.run(1.f, 1.f, 150.f, 30.f);
    EXPECT_FLOAT_EQ(k.out.bandMaterial, test::kPlate);
    EXPECT_FLOAT_EQ(k.out.bandDiameter, 36.5f);
    EXPECT_FLOAT_EQ(k.out.bandThickness, 0.0625f);
    EXPECT_EQ(k.out.thickened, 0.f);
    EXPECT_FLOAT_EQ(k.r(23), 0.3125f);
}

// Alpha at or below the limit angle: no junction factor in the cone or cylinder.
TEST(JunctionCheck, AngleAtTheLimitUsesTheMembraneForms) {
    Check k;
    Check::Parts p = largeEnd();
    p.ts = 0.5f;
    k.load(p);
    k.run(0.f, 1.f, 150.f, 23.5f);
    const auto& w = k.e->store.work;
    EXPECT_NEAR(w(157), 0.125f, 1e-6f) << "F1 = 0";
    // G1 = P D_o / ((2 S E_c + P) cos 23.5) = 5475 / (30150 * 0.917060) = 0.198016
    EXPECT_NEAR(w(158), 0.198016f + 0.125f, 1e-5f);
    EXPECT_NEAR(k.r(15), 0.125f, 1e-6f) << "F2 = 0";
    EXPECT_EQ(k.out.thickened, 0.f);
}

// Small end, alpha 30, OD 20, t_s = t_c = 0.5, c 0, S 15000, P 150:
//   C = D = 0.5, E = 20, h = 19.5; J = sqrt(19.5 * 0.5 / cos 30) = 3.355344
//   x_k = 5.811595: k = 1.0833334 - x_k / 48 = 0.962259; L_c = 3.228707; L_s = 3.122499
//   M = N = 0.5; A_s = 1.811250; A_c = 1.864354; R = 9.5
//   A = 9.5 (3.622499 + 3.728707 / cos 30) + 3.728707^2 tan30 / 2 + 9.5^2 tan30 / 2
//     = 75.31636 + 4.013525 + 26.052932 = 105.38282; F = 15807.42
//   K = 3.675604 (15000 - 75) = 54858.4 >= F: adequate.
TEST(JunctionCheck, SmallEndAreaBalance) {
    Check k;
    Check::Parts p;
    p.Do = 20.f;
    p.ts = p.tc = 0.5f;
    p.Ss = p.Sc = 15000.f;
    k.load(p);
    k.rec.fill(-1.f);
    k.run(0.f, 0.f, 150.f, 30.f);
    EXPECT_EQ(k.out.thickened, 0.f);
    EXPECT_EQ(k.out.limitAngle, 0.f);
    EXPECT_NEAR(k.r(17), 3.228707f, 1e-4f);
    EXPECT_NEAR(k.r(18), 3.122499f, 1e-4f);
    EXPECT_NEAR(k.r(19), 3.728707f, 1e-4f);
    EXPECT_NEAR(k.r(20), 3.622499f, 1e-4f);
    EXPECT_FLOAT_EQ(k.r(21), 19.5f);
    EXPECT_NEAR(k.r(25), 1.811250f, 1e-4f);
    EXPECT_NEAR(k.r(24), 1.864354f, 1e-4f);
    EXPECT_NEAR(k.r(26), 105.38282f, 2e-3f);
    EXPECT_NEAR(k.r(28), 15807.42f, 0.5f);
    EXPECT_NEAR(k.r(27), 54858.4f, 1.f);
    EXPECT_FLOAT_EQ(k.r(48), 20.f);
    EXPECT_EQ(k.r(6), -1.f) << "large-end words are left as they were";
    EXPECT_EQ(k.r(49), -1.f) << "words above 48 are not written";
}

// The k factor of the cone decay length: 1 up to x_k = 4, 1.0833 - x_k/48 to 16, 0.75 above.
// x_k = h / sqrt(h D / cos a) = sqrt(h cos a / D); with h = E - C and D = 0.5, alpha 30.
TEST(JunctionCheck, DecayLengthFactor) {
    struct Case { float xk, k; };
    const Case cases[] = {{4.f, 1.f}, {10.f, 0.875f}, {16.f, 0.75f}, {20.f, 0.75f}, {2.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xk);
        Check k;
        Check::Parts p;
        const float h = c.xk * c.xk * 0.5f / std::cos(30.f / 57.29578f);
        p.Do = h + 0.5f;
        p.ts = p.tc = 0.5f;
        p.Ss = p.Sc = 15000.f;
        k.load(p);
        k.run(0.f, 0.f, 1.f, 30.f);
        const float J = std::sqrt(h * 0.5f / std::cos(30.f / 57.29578f));
        EXPECT_NEAR(k.r(17) / J, c.k, 1e-4f);
    }
}

// A small end that does not hold: mode 0 thickens until the capacity covers the load; mode
// 1 sizes the same thickness as a band and puts the cylinder's own thickness back.
TEST(JunctionCheck, SmallEndThickeningAndBand) {
    Check::Parts p;
    p.Do = 20.f;
    p.ts = p.tc = 0.5f;
    p.Ss = p.Sc = 15000.f;
    Check thick;
    thick.load(p);
    thick.run(0.f, 0.f, 3000.f, 30.f);
    EXPECT_GT(thick.out.thickened, 0.5f);
    EXPECT_GE(thick.r(27), thick.r(28)) << "capacity covers the load";
    EXPECT_FLOAT_EQ(thick.r(23), thick.out.thickened);

    Check band;
    band.load(p);
    band.run(1.f, 0.f, 3000.f, 30.f);
    EXPECT_FLOAT_EQ(band.out.bandMaterial, test::kPlate);
    EXPECT_FLOAT_EQ(band.out.bandDiameter, 20.f);
    EXPECT_NEAR(band.out.bandThickness, thick.out.thickened - 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(band.r(23), 0.5f);
    EXPECT_EQ(band.out.thickened, 0.f);
}

// A pipe cylinder above the heaviest listed wall keeps growing by the length step until the
// junction holds (the schedule alone would stand still).
TEST(JunctionCheck, PipeAboveTheHeaviestWallStillGrows) {
    Check k;
    Check::Parts p;
    p.Do = 4.5f;
    p.ts = 1.f;  // above every listed wall of a 4 in pipe
    p.tc = 2.f;
    p.ms = test::kPipe;
    p.Ss = p.Sc = 1000.f;
    k.load(p);
    // x = 0.9: Q = 1 (60 curve end), F2 = 900 * 4.5 / 2900 = 1.396552 > 1.
    k.run(0.f, 1.f, 900.f, 60.f);
    EXPECT_GE(k.out.thickened, 1.396552f);
    EXPECT_LT(k.out.thickened, 1.396552f + 0.0625f + 1e-5f);
}

// A junction no thickness can make hold, or one needing more than 200 steps, ends with a
// status log line; a record without allowable stress is not checked.
TEST(JunctionCheck, BoundsAndNoAllowable) {
    {
        Check k;
        Check::Parts p;
        p.Do = 20.f;
        p.ts = p.tc = 0.5f;
        p.Ss = p.Sc = 15000.f;
        k.load(p);
        k.run(0.f, 0.f, 40000.f, 30.f);  // S E below P / 2: the capacity only falls
        EXPECT_TRUE(k.logged("CONJCK"));
        EXPECT_TRUE(std::isfinite(k.r(23)));
    }
    {
        Check k;
        Check::Parts p = largeEnd();
        p.Do = 200.f;
        k.load(p);
        k.run(0.f, 1.f, 14000.f, 30.f);  // t_req,s near 63.8: far beyond 200 steps
        EXPECT_TRUE(k.logged("CONJCK"));
        EXPECT_NEAR(k.out.thickened, 0.3125f + 200 * 0.0625f, 1e-3f);
    }
    {
        Check k;
        Check::Parts p = largeEnd();
        p.Ss = 0.f;
        k.load(p);
        k.rec.fill(-1.f);
        k.run(0.f, 1.f, 150.f, 30.f);
        EXPECT_TRUE(k.logged("CONJCK"));
        EXPECT_EQ(k.out.limitAngle, 0.f);
        EXPECT_EQ(k.r(1), -1.f);
    }
}

}  // namespace conjck_test
}  // namespace
}  // namespace kalvo
