// The set-up of the internal tube layout: defaults by shell size, cut positions, grid
// spacings, tube-free limits, field area and pass arrangement, each worked by hand from the
// rules of the set-up (the working is in each row), and the layouts it refuses.

#include "bundle/tublay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/input_ids.h"
#include "core/records/tubelayout.h"
#include "engine.h"
#include "layout_bundle.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace tublay_setup_test {

using test::caseTrace;

// Hand values are given to five decimals, so this allows for their rounding as well as for float
// arithmetic. Sums of several rounded terms get a wider tolerance where they are checked.
constexpr float kTol = 5e-5f;
constexpr const char* kHand = "worked by hand";

// Returns a fresh copy for each case. V_TUBLAY writes back into its arguments (passArrangement and
// minUBendDiam are checked for this below), so a set used twice would carry one case into the
// next.
TubLayArgs baseArgs() {
    return test::layoutBundleArgs();
}

// One engine per case, with its layout blocks at hand. The member order matters: the engine holds
// a pointer to the host, so the host is built first and destroyed last, and b and w refer into the
// engine, so they must follow e.
struct Bench {
    test::FakeHost host;
    std::unique_ptr<Engine> e = test::makeEngine(&host);
    TubeLayout& b = e->tubeLayout;
    LayoutWork& w = e->bundle.layoutWork;
    // The two-argument call works on the engine's own blocks, which is why b and w show its
    // results. The argument is a non-const reference so that a test can also read what was written
    // back.
    void run(TubLayArgs& a) { V_TUBLAY(*e, a); }
};

// Follows one plain layout through the whole set-up, from the defaults to the pass bands. The
// later tests change a few arguments of this same base, so a failure here usually explains
// failures further down.
TEST(TubeLayoutSetup, TheBundleOfTheLayout) {
    Bench r;
    TubLayArgs a = baseArgs();
    r.run(a);
    // N = trunc(8 + 0.5) = 8: no size rule applies.
    EXPECT_EQ(r.w.shellInches, 8);
    EXPECT_EQ(r.b.tieRodNum, 4.f);
    EXPECT_EQ(r.b.tieRodDiam, 0.25f);
    EXPECT_EQ(r.b.spacerDiam, 0.5f);  // 0.25 in is not above 0.26
    EXPECT_EQ(r.w.clearance, 0.125f);
    EXPECT_EQ(r.b.baffleDiam, 7.875f);  // 8 - 0.125
    EXPECT_EQ(r.b.passLaneWidth, 0.5f);
    EXPECT_EQ(r.b.lanePitch, 1.25f);  // 0.5 + 0.75
    EXPECT_EQ(r.w.halfLanePitch, 0.625f);
    EXPECT_EQ(r.w.halfVerticalLane, 0.625f);
    EXPECT_EQ(r.b.otlRadius, 3.75f);
    EXPECT_EQ(r.b.tubeRadius, 0.375f);
    // Tube centres stay one tube radius inside the outer tube limit: 3.75 - 0.375.
    EXPECT_EQ(r.w.centreLimit, 3.375f);
    EXPECT_EQ(r.b.rowPitchX, 1.f);
    EXPECT_EQ(r.b.rowPitchY, 1.f);
    EXPECT_EQ(r.w.rowShift, 0.f);
    EXPECT_EQ(r.w.cut(1), 2.f);  // 4 - 8 x 0.25
    EXPECT_EQ(r.w.cutLines, 1);
    // The same rule as for a given deviation, percent / 100 + 0.001; here it comes to 5 / 100 +
    // 0.001.
    EXPECT_NEAR(r.w.devMax, 0.051f, 1e-7f);
    EXPECT_NEAR(r.b.tubeFieldArea, 44.17865f, kTol);  // 3.141593 x 3.75^2
    EXPECT_NEAR(r.w.fieldArea, 44.17865f, kTol);
    // With no tube-free distance the shell alone would allow 4 - 0.375 = 3.625, so the smaller
    // centre limit 3.375 governs at the top, bottom and sides.
    EXPECT_EQ(r.w.topLimit, 3.375f);
    EXPECT_EQ(r.w.bottomLimit, -3.375f);
    EXPECT_EQ(r.w.sideLimit, 3.375f);
    EXPECT_EQ(r.w.arrangement, 3);  // fewer than 4 passes
    EXPECT_EQ(r.b.passBandNum, 1);
    EXPECT_EQ(r.b.oddBandFlag, 1);
    EXPECT_EQ(r.w.middleBand, 1);
    EXPECT_EQ(r.w.lanesBelowCentre, 0);  // (1 - 1) / 2
    EXPECT_EQ(r.w.centreLaneBand, 0);
    // With a single band the factor is below zero, and the negative area is the expected result;
    // it is not raised to 0.
    EXPECT_NEAR(r.w.laneArea, -0.84375f, kTol);  // 3.75 x 0.5 x 0.75 x (1 - 1.6)
    EXPECT_EQ(r.b.shellID, 8.f);
    EXPECT_EQ(r.b.otlDiam, 7.5f);
    EXPECT_EQ(r.b.patternIn, 3.f);
    EXPECT_EQ(r.b.patternCode, 3.f);
    // A layout that succeeds logs this one line at level 1. A refused one adds a second line with
    // the reason, which is why the refusal tests look at logs[1].
    EXPECT_EQ(r.host.logs, std::vector<std::string>{" V_TUBLAY - Calculating the tube layout"});
    EXPECT_EQ(r.host.logs[0].size(), 39u);
    EXPECT_EQ(r.host.logLevels, std::vector<std::int64_t>{1});
}

// Limits of the tube centres and the field area less the circle segments beyond them:
// segment = Ro^2 acos(c / Ro) - c sqrt(Ro^2 - c^2), Ro = 3.75, c = limit + 0.375.
struct LimitCase {
    // The distances are measured from the shell to the tube edge, the expected limits from the
    // shell centre to the tube centre. Hence a limit is 4 - distance - 0.375, but never beyond
    // 3.375: a distance of 0.2 gives 3.425 and is cut back to 3.375.
    float side, top, bottom, bafType, orient;
    float xs, yt, yb, area;
    const char* why;
};
// The segments are taken off the full circle of 44.17865. A limit left at 3.375 gives c = 3.75 =
// Ro, where the segment is 0, so untouched sides cost no area.
constexpr LimitCase kLimits[] = {
    {0.f, 1.f, 0.f, 1.f, 1.f, 3.375f, 2.625f, -3.375f, 41.87942f,
     "top 1.0: yt = 4 - 1 - 0.375; c = 3: 14.0625 acos 0.8 - 3 x 2.25 = 2.299234"},
    {0.f, 0.2f, 0.2f, 1.f, 1.f, 3.375f, 3.375f, -3.375f, 44.17865f,
     "distances below the 0.25 gap between shell and limit change nothing"},
    {0.f, 1.f, 1.f, 1.f, 1.f, 3.375f, 2.625f, -2.625f, 39.58018f,
     "top and bottom 1.0: the top segment twice, 44.17865 - 2 x 2.299234"},
    {1.f, 0.f, 0.f, 1.f, 1.f, 2.625f, 3.375f, -3.375f, 39.58018f,
     "sides 1.0: the side segment twice"},
    {0.f, 0.f, 0.f, 5.f, 1.f, 3.375f, 1.5f, -1.5f, 26.90470f,
     "no tubes in the window, horizontal cut: e = 2 - 0.375 - 0.125; c = 1.875: "
     "14.0625 acos 0.5 - 1.875 sqrt 10.546875 = 8.636974, twice"},
    {0.f, 0.f, 0.f, 5.f, 2.f, 1.5f, 3.375f, -3.375f, 26.90470f,
     "no tubes in the window, vertical cut: xs = 1.5, the side segment twice"},
};

// Checks the limits before the areas, because the areas follow from them: a wrong limit shows up
// as both failing, a wrong segment formula as the area alone.
TEST(TubeLayoutSetup, TubeFreeLimitsAndFieldArea) {
    for (const auto& c : kLimits) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.sideGap = c.side;
        a.topGap = c.top;
        a.bottomGap = c.bottom;
        a.bafType = c.bafType;
        a.bafOrient = c.orient;
        r.run(a);
        EXPECT_NEAR(r.w.sideLimit, c.xs, kTol);
        EXPECT_NEAR(r.w.topLimit, c.yt, kTol);
        EXPECT_NEAR(r.w.bottomLimit, c.yb, kTol);
        // Wider than kTol because the expected area is itself a difference of rounded values, in
        // some rows with a segment counted twice.
        EXPECT_NEAR(r.w.fieldArea, c.area, 1e-4f);
        EXPECT_NEAR(r.b.tubeFieldArea, c.area, 1e-4f);
    }
}

// Tie rods, spacers, clearance and lane width by shell size N = trunc(ID / U + 0.5).
struct SizeCase {
    // Lengths are in the unit of the row's shell ID, inches for system 1 and millimetres for 2 and
    // 3. N is always in inches, with U = 25.4 for the metric systems.
    float unitSystem, shellID, temaClass, bafType, alloy, longBaffle;
    float rodDia;
    float rods, spacer, clearance, lane;
    const char* why;
};
// The size limits are strict, so N must exceed them: 16 in passes the rod limit of 15 but not the
// clearance limit of 17. In the metric rows the rules are worked in inches and the result is
// multiplied by 25.4, so rod 0.375 becomes 9.525 and clearance 0.1875 becomes 4.7625.
constexpr SizeCase kSizes[] = {
    {1, 12.f, 2, 1, 0, 0, 0.25f, 4, 0.5f, 0.125f, 0.5f, "12 in: no size rule"},
    {1, 16.f, 2, 1, 0, 0, 0.375f, 6, 0.625f, 0.125f, 0.5f,
     "16 in: N > 15; spacer 0.375 > 0.26; clearance N not > 17"},
    {1, 10.f, 3, 1, 0, 0, 0.375f, 4, 0.625f, 0.125f, 0.625f, "class R, 10 in"},
    {1, 30.f, 2, 1, 0, 0, 0.5f, 6, 0.75f, 0.1875f, 0.625f,
     "30 in: rod N > 27, spacer 0.5 > 0.38, clearance N > 17, lane N > 23"},
    {1, 62.f, 2, 1, 0, 0, 0.625f, 12, 1.0f, 0.3125f, 0.75f,
     "62 in: N > 60; clearance N > 54 not > 69"},
    {1, 90.f, 3, 1, 0, 0, 0.625f, 12, 1.0f, 0.4375f, 0.875f, "90 in class R: N > 84"},
    {1, 12.f, 2, 2, 0, 0, 0.25f, 6, 0.5f, 0.125f, 0.5f, "double segmental: 6 rods"},
    {1, 40.f, 2, 3, 0, 0, 0.5f, 10, 0.75f, 0.25f, 0.625f,
     "triple segmental, N = 40: 8 then 10 rods; clearance N > 39"},
    {1, 12.f, 2, 1, 0.125f, 0, 0.25f, 4, 0.5f, 0.125f, 0.375f, "alloy plates: 0.5 - 0.125"},
    {1, 12.f, 2, 1, 0, 0.5f, 0.25f, 4, 0.5f, 0.125f, 0.625f,
     "longitudinal baffle 0.5: at least 0.5 + 0.125"},
    {1, 12.f, 3, 1, 0, 0.5f, 0.375f, 4, 0.625f, 0.125f, 0.75f,
     "class R, longitudinal baffle 0.5: at least 0.5 + 0.25"},
    {2, 610.f, 2, 1, 0, 0, 9.525f, 6, 15.875f, 4.7625f, 15.875f,
     "610 mm: N = trunc(24.016 + 0.5) = 24; 0.375, 0.625, 0.1875, 0.625 in x 25.4"},
    {3, 610.f, 2, 1, 0.125f, 0, 9.525f, 6, 15.875f, 4.7625f, 12.7f,
     "610 mm, alloy plates: (0.625 - 0.125) x 25.4, the deduction not scaled"},
};

TEST(TubeLayoutSetup, DefaultsByShellSize) {
    for (const auto& c : kSizes) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.unitSystem = c.unitSystem;
        a.shellID = c.shellID;
        // Keeps the tube limit half an inch inside the shell in either unit, 11.5 for 12 in and
        // 597.3 for 610 mm, so that it grows with the shell instead of staying at the base value.
        a.otlDiam = c.shellID - 0.5f * (c.unitSystem >= 2 ? 25.4f : 1.f);
        a.temaClass = c.temaClass;
        a.bafType = c.bafType;
        a.alloyLaneDeduction = c.alloy;
        // The longitudinal baffle thickness is read from the master cell, not from the arguments,
        // so it has to be set before the run. It acts as a lower bound on the lane: 0.5 + 0.125 =
        // 0.625 replaces the default 0.5.
        r.e->master.M(cells::bundle::LongBaffleThickness) = c.longBaffle;
        r.run(a);
        EXPECT_NEAR(r.b.tieRodDiam, c.rodDia, 1e-5f);
        EXPECT_EQ(r.b.tieRodNum, c.rods);
        EXPECT_NEAR(r.b.spacerDiam, c.spacer, 1e-5f);
        EXPECT_NEAR(r.w.clearance, c.clearance, 1e-5f);
        EXPECT_NEAR(r.b.passLaneWidth, c.lane, 1e-5f);
        // Wider than the others because floats near 605, the baffle diameter of the 610 mm rows,
        // lie about 6e-5 apart; 1e-5 would demand an exact match.
        EXPECT_NEAR(r.b.baffleDiam, c.shellID - c.clearance, 1e-4f);
    }
}

// Each given value differs from the default for a 12 in shell, so a default that slipped through
// would be seen. The spacer is not given and must follow the given rod diameter, not the default
// one.
TEST(TubeLayoutSetup, GivenValuesReplaceTheDefaults) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.shellID = 12.f;
    a.otlDiam = 11.5f;
    a.tieRodDiam = 0.5f;  // spacer from 0.5 in: above 0.38 -> 0.75
    a.tieRodCount = 7.f;
    a.baffleClearance = 0.2f;
    a.laneWidth = 0.6f;
    a.passDeviation = 10.f;  // 10 / 100 + 0.001
    // Differs on purpose from 12 - 0.2 = 11.8, the diameter the given clearance would lead to.
    a.baffleOD = 11.7f;
    r.run(a);
    EXPECT_EQ(r.b.tieRodDiam, 0.5f);
    EXPECT_EQ(r.b.tieRodNum, 7.f);
    EXPECT_EQ(r.b.spacerDiam, 0.75f);
    EXPECT_EQ(r.w.clearance, 0.2f);
    EXPECT_EQ(r.b.passLaneWidth, 0.6f);
    EXPECT_NEAR(r.w.devMax, 0.101f, 1e-6f);
    EXPECT_EQ(r.b.baffleDiam, 11.7f);

    // A negative tie-rod switch leaves the tie rods alone.
    Bench s;
    // A second engine is needed: the first already holds 7 rods, so zeros there would not show
    // that the switch skips the step.
    TubLayArgs b = baseArgs();
    b.tieRodSwitch = -1.f;
    s.run(b);
    EXPECT_EQ(s.b.tieRodNum, 0.f);
    EXPECT_EQ(s.b.tieRodDiam, 0.f);
}

// Cut positions, 8 in shell (D = 8, R = 4).
struct CutCase {
    // Positions are distances from the shell centre, and those beyond the number of lines must
    // read 0. A cut2 of 0 means that the inner cut comes from the table.
    float bafType, cut, cut2;
    long lines;
    float c1, c2, c3, c4;
    const char* why;
};
// For the double and triple types the first line is R x cut, as in 4 x 0.25 = 1. The double type's
// second line is R - D x D2(i), and i is held within the table. The lines need not ascend: at 45 %
// the second, 1.6, lies inside the first, 1.8. In the triple row m is the middle of c1 and c4,
// (0.6 + 2.8) / 2 = 1.7, and the spread is 8 x 0.17 / 2 = 0.68.
constexpr CutCase kCuts[] = {
    {1, 0.25f, 0, 1, 2.f, 0, 0, 0, "single: 4 - 8 x 0.25"},
    {2, 0.25f, 0, 2, 1.f, 2.32f, 0, 0, "double 25 %: i = trunc(6.5) = 6, D2(6) = 0.21: 4 - 1.68"},
    {2, 0.20f, 0, 2, 0.8f, 2.56f, 0, 0, "double 20 %: i = trunc(1.5) = 1, D2(1) = 0.18"},
    {2, 0.45f, 0, 2, 1.8f, 1.6f, 0, 0, "double 45 %: i = 26 limited to 22, D2(22) = 0.30"},
    {2, 0.25f, 0.3f, 2, 1.f, 1.6f, 0, 0, "double, inner cut given: 4 - 8 x 0.3"},
    {3, 0.15f, 0, 4, 0.6f, 1.02f, 2.38f, 2.8f,
     "triple 15 %: i = 6, D3a 0.17, D3b 0.15; c4 = 4 - 1.2, m = 1.7, m -+ 0.68"},
    {4, 0.25f, 0, 0, 0, 0, 0, 0, "no cut lines"},
    {0, 0.25f, 0, 1, 2.f, 0, 0, 0, "type 0 counts as 1"},
    {9, 0.25f, 0, 0, 0, 0, 0, 0, "above 5 counts as 4"},
};

TEST(TubeLayoutSetup, CutPositions) {
    for (const auto& c : kCuts) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.bafType = c.bafType;
        a.bafCut = c.cut;
        a.bafCut2 = c.cut2;
        r.run(a);
        EXPECT_EQ(r.w.cutLines, c.lines);
        EXPECT_NEAR(r.w.cut(1), c.c1, 1e-5f);
        EXPECT_NEAR(r.w.cut(2), c.c2, 1e-5f);
        EXPECT_NEAR(r.w.cut(3), c.c3, 1e-5f);
        EXPECT_NEAR(r.w.cut(4), c.c4, 1e-5f);
    }
}

// Pattern codes rotated by the baffle orientation, and the grid spacings of the four.
struct PatternCase {
    // The pitch is the tube pitch p; x and y are the grid spacings and s the shift between
    // neighbouring rows. In these staggered patterns s is half of x, for example 0.9375 / 2 =
    // 0.46875, while the square base layout has a shift of 0.
    float pattern, orient, arrangement, channel, pitch;
    float code, x, y, s;
    const char* why;
};
// Codes 1 and 2 are exchanged by a vertical cut and again by channel value 2 together with
// arrangement 3. Two exchanges cancel, which the row with both shows: 1 stays 1.
constexpr PatternCase kPatterns[] = {
    {1, 1, 0, 0, 0.9375f, 1, 0.9375f, 0.811899f, 0.46875f, "30 degrees: Y = 0.8660254 p"},
    {2, 1, 0, 0, 0.9375f, 2, 1.623798f, 0.46875f, 0.811899f, "60 degrees: X = 2 x 0.8660254 p"},
    {4, 1, 0, 0, 1.f, 4, 1.4142136f, 0.7071068f, 0.7071068f, "45 degrees: Y = 0.7071068 p"},
    {1, 2, 0, 0, 0.9375f, 2, 1.623798f, 0.46875f, 0.811899f, "30 degrees, vertical cut: 60"},
    {2, 2, 0, 0, 0.9375f, 1, 0.9375f, 0.811899f, 0.46875f, "60 degrees, vertical cut: 30"},
    {1, 1, 3, 2, 0.9375f, 2, 1.623798f, 0.46875f, 0.811899f,
     "horizontal cut, channel nozzles at 90/270, horizontal lanes: 30 becomes 60"},
    {1, 2, 3, 2, 0.9375f, 1, 0.9375f, 0.811899f, 0.46875f,
     "vertical cut with those nozzles and lanes: the exchange undone"},
    {3, 3, 0, 0, 1.f, 4, 1.4142136f, 0.7071068f, 0.7071068f, "90 degrees, 45-degree cut: 45"},
};

TEST(TubeLayoutSetup, PatternsAndGridSpacings) {
    for (const auto& c : kPatterns) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.pattern = c.pattern;
        a.bafOrient = c.orient;
        a.passArrangement = c.arrangement;
        a.tubePitch = c.pitch;
        r.e->master.M(cells::bundle::FrontPartitionOrientation) = c.channel;
        r.run(a);
        // The code as given is kept beside the rotated one, so the rotation must not overwrite
        // patternIn.
        EXPECT_EQ(r.b.patternIn, c.pattern);
        EXPECT_EQ(r.b.patternCode, c.code);
        EXPECT_NEAR(r.b.rowPitchX, c.x, 2e-6f);
        EXPECT_NEAR(r.b.rowPitchY, c.y, 2e-6f);
        EXPECT_NEAR(r.w.rowShift, c.s, 2e-6f);
    }
}

// The 45-degree lane rule: lane pitch a = 0.5 + 0.75 = 1.25; X = 1.4142136, Y = 0.7071068.
TEST(TubeLayoutSetup, LanesOfThe45DegreeLayout) {
    {
        Bench r;
        TubLayArgs a = baseArgs();
        a.bafOrient = 3.f;  // 90 laid out as 45
        r.run(a);
        // g = Y + k Y >= 1.25: k = 1, g = 1.4142136; h = g / 2; the lane pitch becomes g.
        EXPECT_NEAR(r.b.lanePitch, 1.4142136f, 2e-6f);
        // The half pitch is taken again from the widened lane pitch. Left at the set-up value it
        // would still be 0.625, and the lanes would no longer fall on the grid.
        EXPECT_NEAR(r.w.halfLanePitch, 0.7071068f, 2e-6f);
        EXPECT_EQ(r.w.halfVerticalLane, 0.625f);  // no U-bend lane: hv stays h of the set-up
        EXPECT_EQ(r.w.verticalLaneSign, -1.f);
    }
    {
        Bench r;
        TubLayArgs a = baseArgs();
        a.bafOrient = 3.f;
        a.rearHeadNo = 7.f;
        a.passes = 4.f;
        a.minUBendDiam = 2.f;  // UBM = 2
        // The rule is switched by an input cell, so it must be set on the engine before the run.
        // One X step, 1.4142136, meets the lane width of 1.25 but not the U-bend minimum of 2, so
        // two steps are needed.
        r.e->input.cell(in::LayoutLaneRule45) = 2.f;
        r.run(a);
        // b = k X >= 2 and >= 1.25: k = 2, 2.8284272, hv = 1.4142136. U-tubes with the rule:
        // q = 2 Y = 1.4142136 >= 1.25 at once; the U-bend diameter at least 4 Y = 2.8284272.
        EXPECT_NEAR(r.w.halfVerticalLane, 1.4142136f, 2e-6f);
        EXPECT_NEAR(r.w.halfLanePitch, 0.7071068f, 2e-6f);
        // Written back to the caller's arguments: the 2.0 that went in comes out raised.
        EXPECT_NEAR(a.minUBendDiam, 2.8284272f, 2e-6f);
        EXPECT_NEAR(r.b.lanePitch, 1.4142136f, 2e-6f);
    }
    {
        // A pitch so fine that the lane needs more than 1000 grid steps: no layout.
        Bench r;
        TubLayArgs a = baseArgs();
        a.bafOrient = 3.f;
        // Y is then about 0.0007071, and even 1000 steps reach only about 0.71, short of the 1.25
        // the lane needs.
        a.tubePitch = 0.001f;
        r.run(a);
        EXPECT_EQ(r.b.passBandNum, 0);
        // ASSERT rather than EXPECT, since the next line indexes logs[1] and would read past the
        // end if the reason was not logged.
        ASSERT_EQ(r.host.logs.size(), 2u);
        EXPECT_EQ(r.host.logs[1], " V_TUBLAY - pass lane beyond 1000 grid steps: no layout");
    }
}

// Pass arrangement and bands.
struct ArrangeCase {
    // t, np and nb are the arrangement, passes and bands actually laid out, which can differ from
    // those asked for. arrangementOut is what the caller finds in its argument afterwards.
    float shellType, passes, arrangement, rowOption, rearInput;
    std::int64_t t, np, nb, odd, lanesBelow, centreBand;
    // In the rows laid out as type 3 the factor is NB - 1.6, so 16 bands give 14.4; in those of
    // type 2 it is NB - 0.3, so 5 bands give 4.7.
    float f;  // lane area factor
    float arrangementOut;
    const char* why;
};
// The divisions for L drop the fraction: 9 / 4 gives 2, 7 / 2 gives 3. Only the F shell row with
// type 2 changes the caller's argument; a 0 stays 0 although type 3 is laid out. An F shell with
// one pass still needs two bands, yet its pass count stays 1 or becomes 2 as laid out, here 2.
constexpr ArrangeCase kArrangements[] = {
    {1, 4, 1, 0, 0, 1, 4, 2, 0, 0, 0, 2.f, 1, "4 passes split: NB = 2, L = (4 - 2) / 4"},
    {1, 4, 1, 1, 0, 1, 4, 2, 0, 0, 1, 2.f, 1, "row option 1: a centre lane in band L + 1"},
    {1, 4, 1, 0, 7, 1, 4, 2, 0, 0, 1, 2.f, 1, "rear head input 7: the same"},
    {1, 8, 2, 0, 0, 2, 8, 5, 1, 2, 0, 4.7f, 2, "8 passes, type 2: NB = 5, L = 9 / 4"},
    {3, 6, 1, 0, 0, 2, 6, 4, 0, 1, 0, 3.7f, 1, "G shell, 6 passes: type 2, L = 7 / 4"},
    {2, 8, 2, 0, 0, 3, 8, 8, 0, 3, 0, 6.4f, 3,
     "F shell, 8 passes of type 2: type 3 and argument 12 set to 3; L = 7 / 2"},
    {1, 5, 1, 0, 0, 3, 5, 5, 1, 2, 0, 3.4f, 1, "odd passes: type 3"},
    {2, 1, 0, 0, 0, 3, 2, 2, 0, 0, 0, 0.4f, 0, "F shell, one pass: laid out as 2, one lane"},
    {1, 0, 0, 0, 0, 3, 1, 1, 1, 0, 0, -0.6f, 0, "no passes count as 1"},
    {1, 16, 3, 0, 0, 3, 16, 16, 0, 7, 0, 14.4f, 3, "16 passes: the largest layout"},
};

TEST(TubeLayoutSetup, PassArrangement) {
    for (const auto& c : kArrangements) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        TubLayArgs a = baseArgs();
        a.shellTypeNo = c.shellType;
        a.passes = c.passes;
        a.passArrangement = c.arrangement;
        a.rowOption = c.rowOption;
        // This is the rear head type of the input, a separate value from the argument rearHeadNo;
        // either this 7 or row option 1 brings the centre lane.
        r.e->input.cell(in::RearHeadType) = c.rearInput;
        r.run(a);
        EXPECT_EQ(r.w.arrangement, c.t);
        EXPECT_EQ(r.w.passes, c.np);
        EXPECT_EQ(r.b.passBandNum, c.nb);
        EXPECT_EQ(r.w.middleBand, (c.nb + 1) / 2);
        EXPECT_EQ(r.b.oddBandFlag, c.odd);
        EXPECT_EQ(r.w.lanesBelowCentre, c.lanesBelow);
        EXPECT_EQ(r.w.centreLaneBand, c.centreBand);
        // Shell, tube limit and lane width are the base ones in every row, so the constant part is
        // 1.40625 and only the factor varies.
        EXPECT_NEAR(r.w.laneArea, 3.75f * 0.5f * 0.75f * c.f, 1e-5f);
        EXPECT_EQ(a.passArrangement, c.arrangementOut);
    }
}

// Layouts the set-up refuses: an empty layout, one line on the status log, no trial.
struct RefusalCase {
    float passes, pitch, pattern, shellID, topGap;
    const char* line;
    const char* why;
};
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// The rows include values that pass careless checks. Comparisons such as x <= 0 are false for a
// NaN, and converting 1e30 to an integer is undefined in C++, so the pass limit has to be applied
// to the float itself.
const RefusalCase kRefusals[] = {
    {17, 1, 3, 8, 0, " V_TUBLAY - more than 16 tube passes: no layout", "17 passes"},
    {1e30f, 1, 3, 8, 0, " V_TUBLAY - more than 16 tube passes: no layout",
     "passes no integer holds"},
    {1, 0, 3, 8, 0, " V_TUBLAY - the tube geometry holds no layout", "pitch 0"},
    {1, 1, 3, kNaN, 0, " V_TUBLAY - the tube geometry holds no layout", "shell ID not a number"},
    {1, 1, 3, 1e30f, 0, " V_TUBLAY - the tube geometry holds no layout", "shell ID 1e30"},
    {1, 1, 3, -8.f, 0, " V_TUBLAY - the tube geometry holds no layout", "shell ID negative"},
    {1, 1, 7, 8, 0, " V_TUBLAY - layout pattern code not 1 to 4: no layout", "pattern 7"},
    {1, 1, 3, 8, 7.5f, " V_TUBLAY - the tube-free distances leave no tube field",
     "top 7.5: yt = 4 - 7.5 - 0.375 = -3.875 below yb = -3.375"},
};

TEST(TubeLayoutSetup, RefusedLayoutsAreEmpty) {
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        // The layout of an earlier call, to be cleared.
        r.b.rowNum = 12;
        // Marks are set at high indices, such as row 12 and band 2, so that clearing only the
        // counts or the first elements would leave them behind.
        r.b.rowHalfNum(12) = 5;
        r.b.rowCentreY(12) = 3.f;
        r.b.passBandNum = 2;
        r.b.bandRowNum(2) = 6;
        r.b.laneY(1) = 0.5f;
        r.b.tieRodX(3) = 2.f;
        r.w.rowHalf(12) = 5;
        TubLayArgs a = baseArgs();
        a.passes = c.passes;
        a.tubePitch = c.pitch;
        a.pattern = c.pattern;
        a.shellID = c.shellID;
        a.topGap = c.topGap;
        r.run(a);
        EXPECT_EQ(r.b.rowNum, 0);
        EXPECT_EQ(r.b.rowHalfNum(12), 0);
        EXPECT_EQ(r.b.rowCentreY(12), 0.f);
        EXPECT_EQ(r.b.passBandNum, 0);
        EXPECT_EQ(r.b.bandRowNum(2), 0);
        EXPECT_EQ(r.b.laneY(1), 0.f);
        EXPECT_EQ(r.b.tieRodX(3), 0.f);
        EXPECT_EQ(r.w.rowHalf(12), 0);
        // The empty state is not all zeros: the first band starts at row 1 even when there are no
        // rows.
        EXPECT_EQ(r.w.bandFirstRow(1), 1);
        ASSERT_EQ(r.host.logs.size(), 2u);
        EXPECT_EQ(r.host.logs[1], c.line);
    }
}

// An outer tube limit no wider than the tube leaves no place for a tube centre:
// yc = 0.25 - 0.375 < 0.
TEST(TubeLayoutSetup, ALimitNarrowerThanATubeIsRefused) {
    Bench r;
    TubLayArgs a = baseArgs();
    // Only the tube limit is changed. The 8 in shell, the tube and the pitch remain valid, so the
    // refusal can come from nothing else.
    a.otlDiam = 0.5f;
    r.run(a);
    EXPECT_EQ(r.b.passBandNum, 0);
    ASSERT_EQ(r.host.logs.size(), 2u);
    EXPECT_EQ(r.host.logs[1], " V_TUBLAY - the tube geometry holds no layout");
}

// Two layouts on one engine without a new run between them. The first asks for a top gap of 2.0,
// the second for 1.0, and afterwards the gap reads 1.0, as measured on the second layout.
TEST(TubeLayoutSetup, TubeGapsKeepTheLargerWithinARunOnly) {
    Bench r;
    TubLayArgs a = baseArgs();
    a.topGap = 2.f;
    a.bottomGap = 0.5f;
    r.run(a);
    a.topGap = 1.f;
    a.bottomGap = 0.75f;
    r.run(a);
    // The finished layout measures its gaps: rows from the top limit 4 - 1 - 0.375 = 2.625
    // down by 1.0 to the first row above the bottom limit -4 + 0.75 + 0.375 = -2.875, that is
    // -2.375; top gap 4 - 2.625 - 0.375 = 1.0, bottom gap 4 - 2.375 - 0.375 = 1.25.
    EXPECT_FLOAT_EQ(r.b.topTubeGap, 1.f);
    EXPECT_FLOAT_EQ(r.b.bottomTubeGap, 1.25f);
    // Starting a run sets both gaps back to 0, so nothing measured in one run reaches the next.
    r.e->beginRun();
    EXPECT_EQ(r.e->tubeLayout.topTubeGap, 0.f);
    EXPECT_EQ(r.e->tubeLayout.bottomTubeGap, 0.f);
}

TEST(TubeLayoutSetup, TheBaffleRecordHoldsNoOtherComponentsWords) {
    Bench r;
    // Fills the output area with a value the layout would not leave by chance, one word past the
    // expected end, so that both uncleared words and clearing too far can be seen.
    for (long k = 1; k <= 201; ++k) r.e->store.out(k) = 9.f;
    TubLayArgs a = baseArgs();
    r.run(a);
    // Covers the words strictly between the last tie-rod position and BelowLowestRow; these two
    // carry layout values and are left out.
    for (long k = rec39::TieRodY(24) + 1; k < rec39::BelowLowestRow; ++k)
        EXPECT_EQ(r.e->store.out(k), 0.f) << "word " << k;
    // The last cleared word and the one after it are checked together, which pins the end from
    // both sides.
    EXPECT_EQ(r.e->store.out(rec39::ClearedWords), 0.f);
    EXPECT_EQ(r.e->store.out(rec39::ClearedWords + 1), 9.f) << "the second record ends at 200";
}

// Uses the overload that takes the blocks to work on. The results appear in own and work, so d
// refers to them and they must outlive it.
TEST(TubeLayoutSetup, ALayoutOfItsOwnLeavesTheRunsBlocksAlone) {
    Bench r;
    auto own = std::make_unique<TubeLayout>();
    auto work = std::make_unique<LayoutWork>();
    LayoutData d{*own, *work};
    TubLayArgs a = baseArgs();
    a.topGap = 1.f;
    V_TUBLAY(*r.e, d, a);
    // The same area as the first row of the limit cases, top distance 1.0, which shows that the
    // full set-up ran on the separate blocks.
    EXPECT_NEAR(work->fieldArea, 41.87942f, 1e-4f);
    EXPECT_EQ(own->topTubeGap, 1.f);
    // The engine's blocks must still hold their starting zeros; a single write that went to them
    // instead of to d would show here.
    EXPECT_EQ(r.e->tubeLayout.topTubeGap, 0.f);
    EXPECT_EQ(r.e->tubeLayout.passBandNum, 0);
    EXPECT_EQ(r.e->bundle.layoutWork.fieldArea, 0.f);
}

}  // namespace tublay_setup_test
}  // namespace
}  // namespace kalvo
