// The trial layouts: rows swept from the bottom and mirrored, cut lines moved onto the grid
// and tie rods placed, on the small bundle of the layout (8 in shell, 7.5 in outer tube limit,
// 0.75 in tubes on a 1.0 in square pitch, one pass, 25 % horizontal cut, four tie rods).
// Every expected value is worked by hand; the working is beside it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bundle/layout_trials.h"
#include "bundle/state.h"
#include "engine.h"
#include "layout_bundle.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layout_trials_test {

using test::caseTrace;

constexpr const char* kHand = "worked by hand";

// The bundle of the layout tests with an L rear head: the sub-steps between two rows then
// follow the window height.
TubLayArgs baseArgs() {
    TubLayArgs a = test::layoutBundleArgs();
    a.rearHeadNo = 1.f;
    return a;
}

// One complete trial as the visitor saw it.
struct Seen {
    TrialInfo info;
    LayoutWork w;
    float ox = 0.f, oy = 0.f, area = 0.f;
    std::int64_t fullSweep = 0;
};

struct Bench {
    test::FakeHost host;
    std::unique_ptr<Engine> e = test::makeEngine(&host);
    std::vector<Seen> trials;
    LayoutWork& w = e->bundle.layoutWork;
    TubeLayout& b = e->tubeLayout;
    void run(TubLayArgs& a) {
        LayoutData d{e->tubeLayout, e->bundle.layoutWork};
        V_TUBLAY(*e, d, a, [this](Engine&, LayoutData& dd, const TrialInfo& info) {
            trials.push_back(Seen{info, dd.work, dd.block.gridOffsetX, dd.block.gridOffsetY,
                                  dd.block.tubeFieldArea, dd.block.fullSweepFlag});
        });
    }
};

// Whole tube count: 2 n - 1 for a row with a tube on the centre line, else 2 n.
long tubes(const LayoutWork& w) {
    long sum = 0;
    for (long i = 1; i <= w.rows; ++i)
        sum += 2 * w.rowHalf(i) - (w.rowStart(i) == 0.f && w.rowHalf(i) > 0 ? 1 : 0);
    return sum;
}

std::vector<int> halves(const LayoutWork& w) {
    std::vector<int> v;
    for (long i = 1; i <= w.rows; ++i) v.push_back(w.rowHalf(i));
    return v;
}

// yc = 3.75 - 0.375 = 3.375; half widths sqrt(11.390625 - y^2): 1.54617 at |y| = 3,
// 2.71857 at 2, 3.22345 at 1, 3.375 at 0; 2.26729 at 2.5, 3.02335 at 1.5, 3.33776 at 0.5.
// n = trunc((w0 - x0 + 0.001) / 1 + 1). Trial 1 starts at n = trunc(3.375 + 1) = 4,
// y0 = -3, then one row spacing lower; the sweep stops above eps - oy; a row on y = 0 is not
// repeated by the mirroring.
// The tie rod at 90 degrees (window -+2.02452 about yT = 3.6875 cos(270 x 0.017453) =
// -0.00029, five sub-steps per gap): trial 1 on row y = 0 at x = 3.6875, 3.6875 - 3 = rmin
// beyond the outermost tube (the grid position 4 lies outside the circle); trial 2 on the grid
// position 3.5 of row y = 0; trials 3 and 4 have no row on y = 0: the candidate y = -0.1 at
// x = sqrt(13.59766 - 0.01) = 3.686144 clears rows -0.5 and 0.5, and y = +0.1 is 0.0003
// farther from yT; a tie rod at 90 degrees off y = 0 makes the rows swept over the whole
// height.
struct TrialCase {
    float ox, oy;
    std::vector<float> y;
    std::vector<int> half;
    float start;
    long tubes;
    float rodX, rodY;
    std::int64_t fullSweep;
    const char* why;
};

TEST(TubeLayoutTrials, ListAOfTheSmallBundle) {
    // clang-format off
    const std::vector<TrialCase> cases = {
        {0.f, 0.f, {-3, -2, -1, 0, 1, 2, 3}, {2, 3, 4, 4, 4, 3, 2}, 0.f, 37, 3.6875f, 0.f, 0,
         "centre tube: 3 + 5 + 7 + 7 + 7 + 5 + 3"},
        {0.5f, 0.f, {-3, -2, -1, 0, 1, 2, 3}, {2, 3, 3, 3, 3, 3, 2}, 0.5f, 38, 3.5f, 0.f, 0,
         "ox = p / 2: n = trunc(w0 + 0.501), whole counts 2 n"},
        {0.f, 0.5f, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}, {3, 4, 4, 4, 4, 3}, 0.f, 38,
         3.686144f, -0.1f, 1,
         "oy = Y / 2: start n = trunc(2.875 + 1) = 3, y0 = -2.5; 5 + 7 + 7 mirrored"},
        {0.5f, 0.5f, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}, {2, 3, 3, 3, 3, 2}, 0.5f, 32,
         3.686144f, -0.1f, 1, "both offsets: 4 + 6 + 6 mirrored"},
    };
    // clang-format on
    Bench r;
    TubLayArgs a = baseArgs();
    r.run(a);
    EXPECT_FALSE(r.w.searchEnded);
    ASSERT_EQ(r.trials.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const TrialCase& c = cases[k];
        const Seen& s = r.trials[k];
        SCOPED_TRACE(caseTrace(c.why, kHand));
        EXPECT_EQ(s.info.list, TrialList::A);
        EXPECT_EQ(s.info.trial, static_cast<long>(k + 1));
        EXPECT_EQ(s.info.series, 1);
        EXPECT_EQ(s.ox, c.ox);
        EXPECT_EQ(s.oy, c.oy);
        EXPECT_EQ(s.fullSweep, c.fullSweep);
        EXPECT_NEAR(s.w.tieRodCandX(2), c.rodX, 2e-6f);
        EXPECT_NEAR(s.w.tieRodCandY(2), c.rodY, 2e-6f);
        ASSERT_EQ(s.w.rows, static_cast<long>(c.y.size()));
        EXPECT_EQ(halves(s.w), c.half);
        for (long i = 1; i <= s.w.rows; ++i) {
            EXPECT_NEAR(s.w.rowY(i), c.y[static_cast<std::size_t>(i - 1)], 1e-5f) << "row " << i;
            EXPECT_EQ(s.w.rowStart(i), c.start) << "row " << i;
        }
        EXPECT_EQ(tubes(s.w), c.tubes);
        // One band of every row.
        EXPECT_EQ(s.w.trialBands, 1);
        EXPECT_EQ(s.w.bandFirstRow(1), 1);
        EXPECT_EQ(s.w.bandRows(1), s.w.rows);
        // Target area per pass: 3.141593 x 3.75^2 / 1.
        EXPECT_NEAR(s.w.targetArea, 44.17865f, 1e-4f);
    }
}

// Cut line at c = R - D f; the lower side c' = -c between two rows below the centre, the
// nearer taken, a tie to the lower; the upper side mirrors in the mirrored mode.
struct CutCase {
    float bafType, cut, orient;
    float lower, upper;
    const char* why;
};
constexpr CutCase kCuts[] = {
    {1, 0.25f, 1, -2.f, 2.f, "c = 2: on the row y = -2"},
    {1, 0.30f, 1, -2.f, 2.f, "c = 1.6: lo = -2 (0.4 away), hi = -1 (0.6 away)"},
    {1, 0.3125f, 1, -2.f, 2.f, "c = 1.5: -2 and -1 equally near, the lower taken"},
    {1, 0.40f, 1, -1.f, 1.f, "c = 0.8 lies above every row below the centre: -1"},
    {1, 0.25f, 2, -2.5f, 2.5f,
     "vertical lines, spacing p = 1, ox = 0.5: k = trunc(-1.5) = -1, hi = -1.5, "
     "lo = -2.5, both 0.5 from -2: the lower"},
    {5, 0.25f, 1, -2.f, 2.f, "no tubes in the window: the cut line stays at -+c1"},
    {4, 0.25f, 1, 0.f, 0.f, "uncut baffle: no cut line"},
};

TEST(TubeLayoutTrials, CutLinesOnTheGridOfTrialTwo) {
    for (const auto& c : kCuts) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.bafType = c.bafType;
        a.bafCut = c.cut;
        a.bafOrient = c.orient;
        r.run(a);
        ASSERT_GE(r.trials.size(), 2u);
        const LayoutWork& w = r.trials[1].w;
        EXPECT_EQ(r.trials[1].ox, 0.5f);
        EXPECT_NEAR(w.cutLine(1)(1), c.lower, 1e-6f);
        EXPECT_NEAR(w.cutLine(1)(2), c.upper, 1e-6f);
    }
}

// Tie rods of trial 2: Rt = min(3.9375 - 0.25, 3.9375 - 0.125 - 0.125) = 3.6875, rsp = 0.25,
// clr = 1/16 (8 in shell), rmin = 0.375 + 0.25 + 0.0625 = 0.6875. t = 4 / 2 - 1 = 1; 25 %
// is at least L1 = 16 and not above L2 = 28: class 2, start angle 0, m = 3 at 0, 90, 180.
// Bottom: (0, -Rt) lies 0.6875 below row 1, not nearer than rmin: clear at distance 0; the
// next candidate is no better. At 90: window -+3.6875 cos 56.7 = -+2.02452; the first
// candidate of gap 2 (y = -2, x = 3.098) is 0.598 from the tube at 2.5 and fails; the clear
// ones approach y = 0; on row 4 the grid position 0.5 + 3 = 3.5 lies inside x = 3.6875 and is
// taken; the next candidate is farther from 0. Top: the last candidate of the top gap, (0, Rt).
TEST(TubeLayoutTrials, TieRodsOfTrialTwo) {
    for (float rear : {1.f, 6.f}) {
        SCOPED_TRACE(caseTrace(rear > 3.f ? "one candidate per gap (90 degrees, head T)"
                                          : "sub-steps trunc(20 / 4.04904) = 4, made odd: 5",
                               kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.rearHeadNo = rear;
        r.run(a);
        ASSERT_GE(r.trials.size(), 2u);
        const Seen& s = r.trials[1];
        EXPECT_EQ(s.w.tieRodCandX(1), 0.f);
        EXPECT_NEAR(s.w.tieRodCandY(1), -3.6875f, 1e-6f);
        EXPECT_NEAR(s.w.tieRodCandX(2), 3.5f, 1e-6f);
        EXPECT_EQ(s.w.tieRodCandY(2), 0.f);
        EXPECT_EQ(s.w.tieRodCandX(3), 0.f);
        EXPECT_NEAR(s.w.tieRodCandY(3), 3.6875f, 1e-6f);
        for (long k = 4; k <= 12; ++k) {
            EXPECT_EQ(s.w.tieRodCandX(k), 0.f);
            EXPECT_EQ(s.w.tieRodCandY(k), 0.f);
        }
        EXPECT_EQ(halves(s.w), (std::vector<int>{2, 3, 3, 3, 3, 3, 2})) << "no tube removed";
        EXPECT_EQ(s.fullSweep, 0);
    }
}

// The tie-rod plan: table row t, cut class, start angle, positions and edge positions.
struct PlanCase {
    float rods, cut, bafType, orient, shellID, unitSystem;
    long t, cutClass;
    float start, step;
    long positions, k1, k2;
    float clr;
    const char* why;
};
constexpr PlanCase kPlans[] = {
    {4, 0.25f, 1, 1, 8.f, 1, 1, 2, 0.f, 90.f, 3, 0, 0, 0.0625f,
     "25 %: class 2, start 0, m = 3, no edge positions"},
    {4, 0.40f, 1, 1, 8.f, 1, 1, 3, 0.f, 90.f, 3, 2, 2, 0.0625f,
     "40 % above L2 = 28: class 3, k1 = 2 the middle position, k2 = 3 + 1 - 2"},
    {4, 0.10f, 1, 1, 8.f, 1, 1, 1, 45.f, 90.f, 2, 1, 2, 0.0625f,
     "10 % below L1 = 16: class 1, start 45, m = t + 1 = 2"},
    {8, 0.15f, 1, 1, 12.f, 1, 3, 1, 0.f, 45.f, 5, 2, 4, 0.125f,
     "8 rods: t = 3; 15 % below 16: class 1, start 0, m = 5, k1 = 2, k2 = 4"},
    {8, 0.15f, 1, 3, 12.f, 1, 3, 1, 0.f, 45.f, 5, 0, 0, 0.125f,
     "45-degree cut lines: no edge positions"},
    {6, 0.25f, 2, 2, 16.f, 1, 2, 2, 30.f, 60.f, 3, 1, 3, 0.125f,
     "double segmental: class 2; vertical cut: start 30, k1 = 1"},
    {4, 0.25f, 1, 1, 10.f, 1, 1, 2, 0.f, 90.f, 3, 0, 0, 0.0625f, "10 in shell: 1/16 in"},
    {4, 0.25f, 1, 1, 12.f, 1, 1, 2, 0.f, 90.f, 3, 0, 0, 0.125f, "12 in shell: 1/8 in"},
    {4, 0.25f, 1, 1, 254.f, 2, 1, 2, 0.f, 90.f, 3, 0, 0, 1.5875f, "254 mm = 10 in: 0.0625 x 25.4"},
    {4, 0.25f, 1, 1, 304.8f, 2, 1, 2, 0.f, 90.f, 3, 0, 0, 3.175f, "304.8 mm = 12 in: 0.125 x 25.4"},
    {14, 0.25f, 1, 1, 40.f, 1, 5, 2, 0.f, 360.f / 14.f, 7, 3, 5, 0.125f,
     "14 rods: t = 6 limited to 5; start 0, m = 7, k1 = 3"},
};

TEST(TubeLayoutTrials, TieRodPlans) {
    for (const auto& c : kPlans) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        const float u = c.unitSystem >= 2 ? 25.4f : 1.f;
        a.unitSystem = c.unitSystem;
        a.shellID = c.shellID;
        a.otlDiam = c.shellID - 0.5f * u;
        a.tubeOD = 0.75f * u;
        a.tubePitch = 1.f * u;
        a.tieRodCount = c.rods;
        a.bafCut = c.cut;
        a.bafType = c.bafType;
        a.bafOrient = c.orient;
        r.run(a);
        LayoutData d{r.b, r.w};
        const TieRodPlan p = tieRodPlan(d, a);
        EXPECT_EQ(p.t, c.t);
        EXPECT_EQ(p.cutClass, c.cutClass);
        EXPECT_EQ(p.startAngle, c.start);
        EXPECT_NEAR(p.step, c.step, 1e-5f);
        EXPECT_EQ(p.positions, c.positions);
        EXPECT_EQ(p.k1, c.k1);
        EXPECT_EQ(p.k2, c.k2);
        EXPECT_NEAR(p.clr, c.clr, 1e-6f);
    }
}

// Four tie rods, 40 % cut: the cut line at 0.8 aligns to -1 and 1 (trial 1); the middle
// position is held between them: yL = -1 + 0.25, yH = 1 - 0.25, target 0. Eight tie rods at
// 15 %, cut lines at 4 - 1.2 = 2.8, aligned to -3 and 3: position 2 (45 degrees) starts at the
// lower line, yL = yT = -3 + 0.25; position 4 (135 degrees) ends at the upper, yH = yT = 2.75.
TEST(TubeLayoutTrials, EdgePositionsFollowTheCutLines) {
    {
        Bench r;
        TubLayArgs a = baseArgs();
        a.bafCut = 0.40f;
        r.run(a);
        LayoutData d{r.b, r.w};
        r.w = r.trials[0].w;
        const TieRodPlan p = tieRodPlan(d, a);
        const TieRodWindow v = tieRodWindow(d, p, 2);
        EXPECT_EQ(v.angle, 90.f);
        EXPECT_NEAR(v.yL, -0.75f, 1e-6f);
        EXPECT_NEAR(v.yH, 0.75f, 1e-6f);
        EXPECT_EQ(v.yT, 0.f);
        // On row y = 0 of trial 1 the rod sits on the circle, 3.6875 - 3 = rmin beyond the
        // outermost tube.
        EXPECT_NEAR(r.trials[0].w.tieRodCandX(2), 3.6875f, 1e-6f);
        EXPECT_EQ(r.trials[0].w.tieRodCandY(2), 0.f);
    }
    {
        Bench r;
        TubLayArgs a = baseArgs();
        a.tieRodCount = 8.f;
        a.bafCut = 0.15f;
        r.run(a);
        LayoutData d{r.b, r.w};
        r.w = r.trials[0].w;
        EXPECT_EQ(r.w.cutLine(1)(1), -3.f);
        const TieRodPlan p = tieRodPlan(d, a);
        const std::vector<float> angles = {0.f, 45.f, 90.f, 135.f, 180.f};
        for (long k = 1; k <= p.positions; ++k)
            EXPECT_EQ(tieRodWindow(d, p, k).angle, angles[static_cast<std::size_t>(k - 1)]);
        const TieRodWindow low = tieRodWindow(d, p, 2);
        EXPECT_NEAR(low.yL, -2.75f, 1e-6f);
        EXPECT_NEAR(low.yT, -2.75f, 1e-6f);
        const TieRodWindow high = tieRodWindow(d, p, 4);
        EXPECT_NEAR(high.yH, 2.75f, 1e-6f);
        EXPECT_NEAR(high.yT, 2.75f, 1e-6f);
    }
}

// Fields finer than the tables hold end the whole search: no trial reaches the choice.
struct OverflowCase {
    float shellID, otl, tubeOD, pitch, pattern;
    const char* why;
};
constexpr OverflowCase kOverflows[] = {
    {100.f, 99.f, 0.0625f, 0.1f, 3,
     "0.1 in pitch in a 100 in shell: at 4 in above the bottom the half width is about "
     "sqrt(2 x 49.47 x 4) = 19.9 in, a half count near 200; the rows above it hold more"},
    {20.5f, 20.f, 0.025f, 0.05f, 2,
     "60 degrees, 0.05 in pitch: Y = 0.025, about 400 rows below the centre (more than 200), "
     "half counts at most 9.99 / 0.0866 + 1 = 116"},
};

TEST(TubeLayoutTrials, FieldsBeyondTheTablesEndTheSearch) {
    for (const auto& c : kOverflows) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.shellID = c.shellID;
        a.otlDiam = c.otl;
        a.tubeOD = c.tubeOD;
        a.tubePitch = c.pitch;
        a.pattern = c.pattern;
        r.run(a);
        EXPECT_TRUE(r.w.searchEnded);
        EXPECT_TRUE(r.trials.empty());
        EXPECT_LE(r.w.rows, 400);
    }
}

// A 1 % cut on vertical cut lines: c1 = 4 - 0.08 = 3.92; columns 1 apart from ox = 0:
// k = trunc(-3.92) = -3, hi = -3, lo = -4 (not below -R), -4 the nearer; the edge position of
// four tie rods at class 1 (k1 = 1) reaches x = 4 - 0.25 = 3.75, beyond Rt = 3.6875.
TEST(TubeLayoutTrials, AnEdgeRangeBeyondTheTieRodCircleEndsTheSearch) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.bafOrient = 2.f;
    a.bafCut = 0.01f;
    r.run(a);
    EXPECT_TRUE(r.w.searchEnded);
    EXPECT_TRUE(r.trials.empty());
    EXPECT_EQ(r.w.cutLine(1)(1), -4.f);
    EXPECT_EQ(r.w.cutLine(1)(2), 4.f);
}

// Tie rods on a row table set by hand (four rods, 25 % cut: positions 0, 90, 180; one
// candidate per gap with the T head).
struct Handmade {
    Bench r;
    TubLayArgs a = baseArgs();
    LayoutWork& w = r.w;
    Handmade() {
        a.rearHeadNo = 6.f;
        r.run(a);
    }
    void rows(const std::vector<float>& y, const std::vector<int>& half,
              const std::vector<float>& start) {
        w.rows = static_cast<long>(y.size());
        for (long i = 1; i <= w.rows; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            w.rowY(i) = y[k];
            w.rowHalf(i) = half[k];
            w.rowStart(i) = start[k];
        }
        w.tieRodCandX = {};
        w.tieRodCandY = {};
        r.b.fullSweepFlag = 0;
    }
    bool place() {
        LayoutData d{r.b, r.w};
        return placeTieRods(d, a);
    }
};

// The rows of trial 1 with the bottom row lowered to -3.5. No candidate of the bottom window
// clears it: (0, -3.6875) is 0.1875 from its centre tube; the first candidate of gap 1 lies
// 1.1609 - 1 = 0.16 beyond its outermost tube.
TEST(TubeLayoutTrials, ABottomRowInTheWayGivesUpATube) {
    {
        // Its centre tube gives way: row start X, one tube less; the rod at (0, -3.5).
        Handmade m;
        m.rows({-3.5f, -2, -1, 0, 1, 2, 3}, {2, 3, 4, 4, 4, 3, 2}, {0, 0, 0, 0, 0, 0, 0});
        EXPECT_TRUE(m.place());
        EXPECT_EQ(m.w.tieRodCandX(1), 0.f);
        EXPECT_EQ(m.w.tieRodCandY(1), -3.5f);
        EXPECT_EQ(m.w.rowStart(1), 1.f);
        EXPECT_EQ(m.w.rowHalf(1), 1);
    }
    {
        // No centre tube: (0, -3.6875) is sqrt(0.25 + 0.035) = 0.534 from (0.5, -3.5); the gap
        // 0.5 - 0.375 - 0.25 between the innermost tubes is below 1/16; fewer than 20 rows:
        // the innermost pair gives way, the row starts at 1.5.
        Handmade m;
        m.rows({-3.5f, -2, -1, 0, 1, 2, 3}, {2, 3, 4, 4, 4, 3, 2}, {0.5f, 0, 0, 0, 0, 0, 0});
        EXPECT_TRUE(m.place());
        EXPECT_EQ(m.w.tieRodCandX(1), 0.f);
        EXPECT_EQ(m.w.tieRodCandY(1), -3.5f);
        EXPECT_EQ(m.w.rowStart(1), 1.5f);
        EXPECT_EQ(m.w.rowHalf(1), 1);
    }
}

// Rows 0.5 apart from -2.5 to 2.5, five tubes a side from x = 0 (outermost at 4, beyond the
// tie-rod circle), the row on y = 0 empty. In the window of 90 degrees every first candidate
// fails: on a row with tubes it lies inside the row; on the empty row (x = 3.6875) the tubes
// at (4, -+0.5) are sqrt(0.3125^2 + 0.25) = 0.59 away. The failure nearest the target is on
// the empty row, which has no tube to give: no tie rod there, no half count below 0.
TEST(TubeLayoutTrials, NoTubeToGiveNoTieRod) {
    Handmade m;
    std::vector<float> y;
    std::vector<int> half;
    for (int i = -5; i <= 5; ++i) {
        y.push_back(0.5f * static_cast<float>(i));
        half.push_back(i == 0 ? 0 : 5);
    }
    m.rows(y, half, std::vector<float>(y.size(), 0.f));
    EXPECT_TRUE(m.place());
    EXPECT_EQ(m.w.tieRodCandX(2), 0.f);
    EXPECT_EQ(m.w.tieRodCandY(2), 0.f);
    EXPECT_EQ(m.w.rowHalf(6), 0);
    for (long i = 1; i <= 11; ++i) {
        if (i != 6) {
            EXPECT_EQ(m.w.rowHalf(i), 5) << "row " << i;
        }
    }
}

// Edge-position cut lines 0.3 apart with 0.5 in spacers (class 3 at 40 %, the middle
// position): the window -0.15 + 0.25 .. 0.15 - 0.25 has no height: no candidate, nothing
// remembered, no tie rod. Lines 0.500001 apart leave a window 1e-6 high: the sub-steps are
// capped at 1001, the rod found on row y = 0 at x = 3.6875.
TEST(TubeLayoutTrials, NarrowEdgeWindows) {
    struct Case {
        float low, high, rodX;
    };
    for (const Case c : {Case{-0.15f, 0.15f, 0.f}, Case{-0.25f, 0.250001f, 3.6875f}}) {
        Handmade m;
        m.a.bafCut = 0.40f;
        m.w.rearHead = 1;  // sub-steps by the window height
        m.rows({-3, -2, -1, 0, 1, 2, 3}, {2, 3, 4, 4, 4, 3, 2}, {0, 0, 0, 0, 0, 0, 0});
        m.w.cutLine(1)(1) = c.low;
        m.w.cutLine(1)(2) = c.high;
        EXPECT_TRUE(m.place());
        EXPECT_EQ(m.w.tieRodCandX(2), c.rodX);
        EXPECT_EQ(m.w.tieRodCandY(2), 0.f);
        EXPECT_EQ(halves(m.w), (std::vector<int>{2, 3, 4, 4, 4, 3, 2}));
    }
}

struct ListCase {
    std::int64_t passes, arrangement;
    TrialList list;
};
constexpr ListCase kLists[] = {
    {1, 3, TrialList::A}, {3, 3, TrialList::A}, {2, 3, TrialList::B},  {4, 1, TrialList::C},
    {6, 2, TrialList::C}, {8, 1, TrialList::C}, {4, 2, TrialList::D},  {6, 1, TrialList::D},
    {4, 3, TrialList::E}, {6, 3, TrialList::E}, {8, 3, TrialList::E},  {8, 2, TrialList::E},
    {5, 3, TrialList::E}, {7, 3, TrialList::E}, {12, 1, TrialList::E}, {16, 3, TrialList::E},
    {2, 1, TrialList::A},
};

TEST(TubeLayoutTrials, TrialListByPassesAndArrangement) {
    for (const auto& c : kLists) {
        EXPECT_EQ(trialList(c.passes, c.arrangement), c.list)
            << c.passes << " passes, arrangement " << c.arrangement;
    }
}

// One complete trial, its rows and bands.
struct RowsCase {
    long series, trial;
    TrialList list;
    std::vector<float> y;
    std::vector<int> half;
    float start;
    std::vector<long> bandRows;
    std::vector<float> laneY;
    float area;
};

void expectRows(const Seen& s, const RowsCase& c) {
    EXPECT_EQ(s.info.series, c.series);
    EXPECT_EQ(s.info.trial, c.trial);
    EXPECT_EQ(s.info.list, c.list);
    ASSERT_EQ(s.w.rows, static_cast<long>(c.y.size()));
    EXPECT_EQ(halves(s.w), c.half);
    for (long i = 1; i <= s.w.rows; ++i) {
        EXPECT_NEAR(s.w.rowY(i), c.y[static_cast<std::size_t>(i - 1)], 1e-5f) << "row " << i;
        EXPECT_EQ(s.w.rowStart(i), c.start) << "row " << i;
    }
    const auto nb = static_cast<long>(c.bandRows.size());
    EXPECT_EQ(s.w.trialBands, nb);
    long first = 1;
    for (long k = 1; k <= nb; ++k) {
        EXPECT_EQ(s.w.bandRows(k), c.bandRows[static_cast<std::size_t>(k - 1)]) << "band " << k;
        EXPECT_EQ(s.w.bandFirstRow(k), first) << "band " << k;
        first += s.w.bandRows(k);
        if (k < nb) {
            EXPECT_NEAR(s.w.laneY(k), c.laneY[static_cast<std::size_t>(k - 1)], 1e-5f)
                << "lane " << k;
        }
    }
    EXPECT_NEAR(s.area, c.area, 1e-4f);
}

// Two passes (list B): lane pitch a = 0.5 + 0.75 = 1.25, h = 0.625 = oy. Start
// n = trunc(3.375 - 0.625 + 1) = 3, y0 = -(0.625 + 2) = -2.625; half widths sqrt(4.5) =
// 2.12132, sqrt(8.75) = 2.95804, sqrt(11) = 3.31662. The lane lies on y = 0. Trial 2 with
// ox = 0.5; trial 3 with the field area less LA = 3.75 x 0.5 x 0.75 x (2 - 1.6) = 0.5625;
// trial 4 with shift +1 (no shift in the 90-degree pattern).
TEST(TubeLayoutTrials, TwoPassesLaneOnTheCentre) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.passes = 2.f;
    a.tieRodSwitch = -1.f;
    r.run(a);
    const std::vector<float> y = {-2.625f, -1.625f, -0.625f, 0.625f, 1.625f, 2.625f};
    const std::vector<RowsCase> cases = {
        {1, 1, TrialList::B, y, {3, 3, 4, 4, 3, 3}, 0.f, {3, 3}, {0.f}, 44.17865f},
        {1, 2, TrialList::B, y, {2, 3, 3, 3, 3, 2}, 0.5f, {3, 3}, {0.f}, 44.17865f},
        {1, 3, TrialList::B, y, {2, 3, 3, 3, 3, 2}, 0.5f, {3, 3}, {0.f}, 43.61615f},
        {1, 4, TrialList::B, y, {2, 3, 3, 3, 3, 2}, 0.5f, {3, 3}, {0.f}, 43.61615f},
    };
    ASSERT_EQ(r.trials.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(caseTrace("trial " + std::to_string(k + 1), kHand));
        expectRows(r.trials[k], cases[k]);
        EXPECT_EQ(r.trials[k].fullSweep, 0);
    }
    EXPECT_EQ(r.trials[0].oy, 0.625f);
}

// Four passes, no arrangement given. Series 1, split bands (T = 1, list C): NB = 2, ox = hv =
// 0.625, oy = 0.625; the middle band is not lane-tested: rows as with two passes from
// x0 = 0.625 (n = trunc(w0 - 0.624 + 1): 2, 3, 3); trial 2 ends the list (90 degrees).
// Series 2, outer bands whole (T = 2, list D): NB = 3, L = 5 / 4 = 1, target 44.17865 / 4 =
// 11.04466, lane rise 4 h / (4 + 2) = 0.41667. Trial 1 (oy 0): n = trunc(3.375 - 1.25 + 2) =
// 4, y0 = -(2 + 1.25) = -3.25. Band 1 (whole, strips doubled): yB = -2.83333, xB =
// sqrt(14.0625 - 8.02778) = 2.45657, strip 0.54167 x 1.22829 x 2 = 1.33065; row -3.25
// (w0 = 0.91002: n 1); yB = -1.83333, xB = 3.27130, strip 1 x 2.86394 x 2, area 7.05853; row
// -2.25 (w0 = 2.51558: n 2); yB = -0.83333, xB = 3.65623, strip 1 x 3.46377 x 2, area
// 13.98606 above the target: lane at -2.25 + 0.625 = -1.625, next row -1 (n 3); band 2 is
// the middle band: row 0 (n 3), then y = 1 completes the lower half; the row on y = 0 is not
// repeated. Trial 2 (oy = p / 2): n = trunc(3.625) = 3, y0 = -2.75; area 3.05796 + 6.4406
// after row -2.75 (n 2), 16.7387 after row -1.75 (n 3): lane at -1.125, row -0.5 (n 3).
TEST(TubeLayoutTrials, FourPassesSplitThenOuterBandsWhole) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.passes = 4.f;
    a.tieRodSwitch = -1.f;
    r.run(a);
    const std::vector<RowsCase> cases = {
        {1,
         1,
         TrialList::C,
         {-2.625f, -1.625f, -0.625f, 0.625f, 1.625f, 2.625f},
         {2, 3, 3, 3, 3, 2},
         0.625f,
         {3, 3},
         {0.f},
         44.17865f},
        {2,
         1,
         TrialList::D,
         {-3.25f, -2.25f, -1.f, 0.f, 1.f, 2.25f, 3.25f},
         {1, 2, 3, 3, 3, 2, 1},
         0.625f,
         {2, 3, 2},
         {-1.625f, 1.625f},
         44.17865f},
        {2,
         2,
         TrialList::D,
         {-2.75f, -1.75f, -0.5f, 0.5f, 1.75f, 2.75f},
         {2, 3, 3, 3, 3, 2},
         0.625f,
         {2, 2, 2},
         {-1.125f, 1.125f},
         44.17865f},
    };
    ASSERT_EQ(r.trials.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(caseTrace("trial " + std::to_string(k + 1), kHand));
        expectRows(r.trials[k], cases[k]);
    }
    EXPECT_EQ(r.w.arrangement, 2);
    EXPECT_EQ(r.b.passBandNum, 3);
}

// A top limit of 4 - 1 - 0.375 = 2.625: the field is swept over its whole height from
// n = trunc(2.625 + 3.375 + 1) = 7, y0 = 2.625 - 6 = -3.375; half widths sqrt(11.390625 -
// y^2): 0 at -3.375 (n 1), 2.39792, 3.08221, 3.35410, 3.31662, 2.95804, 2.12132. Trial 3
// needs equal limits: trials 1, 2 and 4. The upper cut line is searched from the top: c = 2
// lies between rows 1.625 and 2.625, the lower; below, -2 lies between -2.375 and -1.375.
TEST(TubeLayoutTrials, UnequalLimitsSweepTheWholeHeight) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.topGap = 1.f;
    a.tieRodSwitch = -1.f;
    r.run(a);
    const std::vector<float> y = {-3.375f, -2.375f, -1.375f, -0.375f, 0.625f, 1.625f, 2.625f};
    const std::vector<float> above(y.begin() + 1, y.end());  // no tube at -3.375 from 0.5
    const std::vector<RowsCase> cases = {
        {1, 1, TrialList::A, y, {1, 3, 4, 4, 4, 3, 3}, 0.f, {7}, {}, 41.87942f},
        {1, 2, TrialList::A, above, {2, 3, 3, 3, 3, 2}, 0.5f, {6}, {}, 41.87942f},
        {1, 4, TrialList::A, above, {2, 3, 3, 3, 3, 2}, 0.5f, {6}, {}, 41.87942f},
    };
    ASSERT_EQ(r.trials.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(caseTrace("trial " + std::to_string(k + 1), kHand));
        expectRows(r.trials[k], cases[k]);
        EXPECT_EQ(r.trials[k].fullSweep, 1);
    }
    EXPECT_EQ(tubes(r.trials[0].w), 37);  // 1 + 5 + 7 + 7 + 7 + 5 + 5
    EXPECT_EQ(r.trials[0].w.cutLine(1)(1), -2.375f);
    EXPECT_EQ(r.trials[0].w.cutLine(1)(2), 1.625f);
}

// List E: field area A0 = 1 and lane area 0.6: trial 2 leaves 0.4; trials 3 and 4 would
// leave 0.4 - 0.6 < 0 and are passed over; trial 5 starts again from A0 with shift -1; trial
// 9 needs an odd band count; 13 ends the list. List C: trials 3 and 4 only while the best
// pass deviation is 0.051 or more; trial 2 ends the list in the 90-degree pattern.
TEST(TubeLayoutTrials, TrialsPassedOverOrEndingTheList) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.pattern = 1.f;
    r.run(a);
    LayoutData d{r.b, r.w};
    r.w.fieldArea = 1.f;
    r.w.laneArea = 0.6f;
    r.w.bands = 4;
    r.w.arrangement = 3;
    struct Step {
        long k;
        TrialStep step;
        float area, shift;
    };
    const Step listE[] = {
        {1, TrialStep::Run, 1.f, 1.f},    {2, TrialStep::Run, 0.4f, 1.f},
        {3, TrialStep::Skip, 0.4f, 1.f},  {4, TrialStep::Skip, 0.4f, 1.f},
        {5, TrialStep::Run, 1.f, -1.f},   {6, TrialStep::Run, 0.4f, -1.f},
        {9, TrialStep::Skip, 0.4f, -1.f}, {13, TrialStep::End, 0.4f, -1.f},
    };
    for (const Step& st : listE) {
        EXPECT_EQ(setTrial(TrialList::E, st.k, d, a), st.step) << "trial " << st.k;
        EXPECT_NEAR(r.b.tubeFieldArea, st.area, 1e-6f) << "trial " << st.k;
        EXPECT_EQ(r.w.shift, st.shift) << "trial " << st.k;
    }
    r.w.bestDeviation = 0.05f;
    EXPECT_EQ(setTrial(TrialList::C, 2, d, a), TrialStep::Run);
    EXPECT_EQ(setTrial(TrialList::C, 3, d, a), TrialStep::Skip);
    r.w.bestDeviation = 0.051f;
    EXPECT_EQ(setTrial(TrialList::C, 3, d, a), TrialStep::Run);
    EXPECT_NEAR(r.b.tubeFieldArea, -0.2f, 1e-6f);  // 0.4 - 0.6: list C does not test it
    EXPECT_EQ(setTrial(TrialList::C, 5, d, a), TrialStep::End);
    r.b.patternCode = 3.f;
    EXPECT_EQ(setTrial(TrialList::C, 2, d, a), TrialStep::End);
}

}  // namespace layout_trials_test
}  // namespace
}  // namespace kalvo
