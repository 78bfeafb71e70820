// Sealing strips: their angles around the bundle and in its tube-free zones, the moves off
// the tie rods and the strip heights. Every expected value is worked by hand from the rules
// of the strips (angles with 57.29747 degrees per radian and 6.283 per turn).

#include "bundle/layout_strips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "bundle/state.h"
#include "bundle/tublay.h"
#include "engine.h"
#include "layout_bundle.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layout_strips_test {

using test::caseTrace;

constexpr const char* kHand = "worked by hand";

struct Bench {
    std::unique_ptr<Engine> e = test::makeEngine();
    TubeLayout& b = e->tubeLayout;
    TubeGrid& g = e->bundle.tubeGrid;
};

// A 24 in shell with a 22 in outer tube limit, 0.9375 in pitch at 30 degrees, a single
// segmental baffle with a horizontal cut 7 in from the centre, 0.5 in spacers, no tie rods.
void pairedBundle(Bench& r) {
    r.b.shellID = 24.f;
    r.g.gridOtlDiam = 22.f;
    r.b.tubePitch = 0.9375f;
    r.b.patternIn = 1.f;
    r.b.bafOrient = 1.f;
    r.b.bafTypeNo = 1.f;
    r.b.bafCutDistance(1) = 7.f;
    r.b.spacerDiam = 0.5f;
}

// Gap 24 - 22 = 2 above 1: pairs. d = 0.866 x 0.9375 = 0.811875, L = 14 - 2d = 12.37625,
// S = 6 p = 5.625, r = 2.20022, m = int(3.19022) = 3, n = 4; phi = 2 asin(6.188125 / 12)
// = 62.0873, steps of 20.6958 from 90 - 31.0436; each strip with its partner at +180.
TEST(SealingStrips, PairsAroundTheBundle) {
    Bench r;
    pairedBundle(r);
    SEALST(r.b, r.g, 1.f, 0.f);
    const float angles[] = {58.956f,  238.956f, 79.652f,  259.652f,
                            100.348f, 280.348f, 121.044f, 301.044f};
    for (long i = 1; i <= 8; ++i) {
        EXPECT_NEAR(r.b.sealStripAngle(i), angles[i - 1], 0.01f) << "strip " << i;
        EXPECT_FLOAT_EQ(r.b.sealStripTks(i), 0.25f) << "strip " << i;
        EXPECT_EQ(r.b.sealStripOrient(i), 0.f);
    }
    for (long i = 9; i <= 24; ++i) {
        EXPECT_EQ(r.b.sealStripAngle(i), 0.f) << "strip " << i;
        EXPECT_EQ(r.b.sealStripTks(i), 0.f) << "strip " << i;
        EXPECT_EQ(r.b.sealStripHeight(i), 0.f) << "strip " << i;
    }
}

// Requested pairs: 6 is above the automatic 4, so L stays and the step is 62.0873 / 5;
// 2 is below it: L = 14 - 2d int(0.5 int((14 - max(5.625, 14 - 2c)) / d + 0.99)) with
// c = 3d: (14 - 9.12875) / d = 6 -> L = 14 - 6d = 9.12875, phi = 2 asin(4.564375 / 12)
// = 44.7139; a count no integer holds is the automatic one.
TEST(SealingStrips, RequestedPairs) {
    struct Case {
        float q;
        long first;  // strip checked
        float angle;
        long last;  // the last strip placed
        const char* why;
    };
    const Case cases[] = {
        {6.f, 3, 71.374f, 12, "six pairs, 12.4175 apart"},
        {6.f, 11, 121.044f, 12, "the last pair at 90 + 31.0436"},
        {2.f, 1, 67.643f, 4, "two pairs over the narrowed span"},
        {2.f, 3, 112.357f, 4, "two pairs over the narrowed span"},
        {1e30f, 7, 121.044f, 8, "beyond any integer: automatic"},
        {2e9f, 23, 90.f - 31.0436f, 24, "a huge count stops at 24 strips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        pairedBundle(r);
        SEALST(r.b, r.g, 1.f, c.q);
        EXPECT_NEAR(r.b.sealStripAngle(c.first), c.angle, 0.01f);
        EXPECT_FLOAT_EQ(r.b.sealStripTks(c.last), 0.25f);
        if (c.last < 24) {
            EXPECT_EQ(r.b.sealStripTks(c.last + 1), 0.f);
        }
    }
}

// SSTROD in millimetres: R 300, spacer 12.7 mm, one rod at (290, 5), strip at 90 degrees.
// |5 - 0| <= 12.7 and |290 - 300| = 10 < 3 x 25.4: y' = 5 - 12.7 = -7.7, acos(-7.7 / 300)
// = 1.596468 rad = 91.4735 degrees. Second pass: psi = atan(290 / 5) = 89.015, 2.46 away,
// above 12.7 / 25.4 = 0.5. The same in inches gives the same angle.
TEST(SealingStrips, AStripMovesOffATieRodInEitherUnit) {
    struct Case {
        float unit, shellID, spacer, x, y;
        const char* why;
    };
    const Case cases[] = {
        {25.4f, 600.f, 12.7f, 290.f, 5.f, "millimetres"},
        {1.f, 23.622f, 0.5f, 11.4173f, 0.19685f, "inches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        r.b.shellID = c.shellID;
        r.b.spacerDiam = c.spacer;
        r.b.bafOrient = 1.f;
        r.b.tieRodNum = 1.f;
        r.b.tieRodLocX(1) = c.x;
        r.b.tieRodLocY(1) = c.y;
        EXPECT_NEAR(SSTROD(r.b, c.unit, 90.f), 91.4735f, 2e-3f);
    }
}

// The second pass: a rod at (5, 0) lies 7 from the strip at 90.3 (beyond the 3 in reach) but
// at psi = 90: 90.3 is above 90, so the strip goes to psi - 0.5 = 89.5 (psi + 0.5 with
// vertical cuts). A second rod at psi = atan(5 / 0.069815) = 89.2026 then sees 89.5, within
// 0.5 and up to 90: 89.7026. Alone it would not have moved 90.3 (1.097 away).
TEST(SealingStrips, EachRodSeesTheAngleAsTheRodsBeforeMovedIt) {
    Bench r;
    r.b.shellID = 24.f;
    r.b.spacerDiam = 0.5f;
    r.b.bafOrient = 1.f;
    r.b.tieRodNum = 1.f;
    r.b.tieRodLocX(1) = 5.f;
    r.b.tieRodLocY(1) = 0.f;
    EXPECT_NEAR(SSTROD(r.b, 1.f, 90.3f), 89.5f, 1e-4f);
    r.b.bafOrient = 2.f;
    r.b.tieRodLocY(1) = 0.f;
    EXPECT_NEAR(SSTROD(r.b, 1.f, 90.3f), 90.5f, 1e-4f) << "vertical cuts";
    r.b.bafOrient = 1.f;
    r.b.tieRodNum = 2.f;
    r.b.tieRodLocX(2) = 5.f;
    r.b.tieRodLocY(2) = 0.069815f;
    EXPECT_NEAR(SSTROD(r.b, 1.f, 90.3f), 89.7026f, 2e-3f);
    r.b.tieRodLocX(1) = 0.f;  // a rod at the centre has no angle
    EXPECT_NEAR(SSTROD(r.b, 1.f, 90.3f), 90.3f, 1e-4f);
}

// Arguments beyond -1 .. 1 are clamped: a rod of a 1 in shell at (0.4, 0.45) under a strip at
// 0 gives y' = 0.45 + 0.5 = 0.95 and 0.95 / 0.5 = 1.9: acos(1) = 0. A cut wider than the
// shell gives a span of asin(1): 2 x 90.0027 degrees, the strips from -0.0027 + 90.
TEST(SealingStrips, InverseTrigonometryIsClamped) {
    Bench r;
    r.b.shellID = 1.f;
    r.b.spacerDiam = 0.5f;
    r.b.bafOrient = 1.f;
    r.b.tieRodNum = 1.f;
    r.b.tieRodLocX(1) = 0.4f;
    r.b.tieRodLocY(1) = 0.45f;
    EXPECT_EQ(SSTROD(r.b, 1.f, 0.f), 0.f);

    Bench w;
    pairedBundle(w);
    w.b.bafCutDistance(1) = 20.f;
    SEALST(w.b, w.g, 1.f, 0.f);
    for (long i = 1; i <= 24; ++i) {
        EXPECT_TRUE(std::isfinite(w.b.sealStripAngle(i))) << i;
        EXPECT_TRUE(std::isfinite(w.b.sealStripHeight(i))) << i;
    }
    // L = 40 - 2d = 38.376, r = 6.82 -> m = 7, n = 8; phi = 180.0053; first at -0.0027 -> 359.997.
    EXPECT_NEAR(w.b.sealStripAngle(1), 359.9973f, 0.01f);
    EXPECT_NEAR(w.b.sealStripAngle(2), 179.9973f, 0.01f);
}

// Heights on the reference bundle (rows y = -3 .. 3 of 4, 6, 6, 6, 6, 6, 4 tubes on a 1.0
// square pitch; R 4, tube radius 0.375, ligament 0.25; gap floor (8 - 7.458204) / 2).
TEST(SealingStrips, HeightsFromTheNearestTubes) {
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*r.e, a);
    ASSERT_EQ(r.b.rowCount, 7);
    struct Case {
        std::int64_t code;
        float angle, ligament, height;
        const char* why;
    };
    const Case cases[] = {
        {1, 0.f, 0.25f, 0.375f, "top: row y = 3, |4 - 3| - 0.375 - 0.25"},
        {2, 180.f, 0.25f, 0.375f, "bottom: row y = -3"},
        {2, 180.f, 0.5f, 0.270898f, "0.125 raised to the gap floor 0.270898"},
        {3, 90.f, 0.25f, 0.875f, "side: row y = 0, x 2.5: |4 - 2.5| - 0.625"},
        {4, 270.f, 0.25f, 0.875f, "other side: x -2.5"},
        {3, 45.f, 0.25f, -0.17164f,
         "row y = 3 at x 1.5, the inner row reaches 2.5: |2.82833 - 2.5| - 0.375 - 0.125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        EXPECT_NEAR(SSHGHT(r.b, r.g, c.code, 0.f, c.angle, 1.f, c.ligament), c.height, 1e-3f);
    }
}

// A bundle filling the shell (gap 0.5418 not above 1): strips only in tube-free zones.
TEST(SealingStrips, ABundleFillingTheShell) {
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*r.e, a);
    // Horizontal cuts and no side zone: no strips.
    EXPECT_EQ(r.b.impingeGap, 0.f);
    for (long i = 1; i <= 24; ++i) EXPECT_EQ(r.b.sealStripTks(i), 0.f) << i;

    // Vertical cuts with a top zone 1.5 deep: chord 2 sqrt(16 - 6.25) = 6.245 above w = 4,
    // L = 4 - 2 x 3 < 0 -> 4; phi = 2 asin(0.5) = 60.0018, arc 4.18879 over S 6: n = 1, at 0.
    // The tie rod at (0, 3.6875) lies within 0.5 of x = 0 and 0.3125 below the strip: x' =
    // 0.5, asin(0.5 / 4) = 7.18097; height by the top row: |4 cos 7.181 - 3| - 0.625 =
    // 0.343627. The bottom zone (0.625) is not deeper than 1.
    r.b.bafOrient = 2.f;
    r.b.topTubeGap = 1.5f;
    SEALST(r.b, r.g, 1.f, 0.f);
    EXPECT_NEAR(r.b.sealStripAngle(1), 7.18097f, 1e-3f);
    EXPECT_NEAR(r.b.sealStripHeight(1), 0.343627f, 1e-3f);
    EXPECT_FLOAT_EQ(r.b.sealStripTks(1), 0.25f);
    EXPECT_EQ(r.b.sealStripTks(2), 0.f);

    // A half pitch: S 3, n = int(1.396 + 0.99) = 2, at +-30.0009 (not brought into 0 .. 360).
    r.b.tubePitch = 0.5f;
    SEALST(r.b, r.g, 1.f, 0.f);
    EXPECT_NEAR(r.b.sealStripAngle(1), 30.0009f, 1e-3f);
    EXPECT_NEAR(r.b.sealStripAngle(2), -30.0009f, 1e-3f);
    EXPECT_EQ(r.b.sealStripTks(3), 0.f);
}

// Baffle types 4, 6 and 7 take the orientation from the shell inlet.
TEST(SealingStrips, UncutBafflesTakeTheInletOrientation) {
    for (const float type : {4.f, 6.f, 7.f}) {
        Bench r;
        pairedBundle(r);
        r.b.bafTypeNo = type;
        r.b.shellInletOrient = 90;
        SEALST(r.b, r.g, 1.f, 0.f);
        EXPECT_EQ(r.b.bafOrient, 2.f) << type;
        r.b.shellInletOrient = 0;
        SEALST(r.b, r.g, 1.f, 0.f);
        EXPECT_EQ(r.b.bafOrient, 1.f) << type;
    }
    Bench r;
    pairedBundle(r);
    r.b.bafTypeNo = 8.f;
    SEALST(r.b, r.g, 1.f, 0.f);
    EXPECT_EQ(r.b.sealStripTks(1), 0.f) << "no strips for a baffle type beyond 7";
}

}  // namespace layout_strips_test
}  // namespace
}  // namespace kalvo
