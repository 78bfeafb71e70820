// The decision of the tube layout: pass balance and trimming, the choice between trials, the
// stored layout, the tube grid and the measures of the finished bundle. Every expected value
// is worked by hand; the working is beside it.

#include "bundle/layout_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bundle/layout_trials.h"
#include "bundle/state.h"
#include "core/records/tubelayout.h"
#include "engine.h"
#include "layout_bundle.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layout_choice_test {

using test::caseTrace;

constexpr const char* kHand = "worked by hand";

struct Bench {
    test::FakeHost host;
    std::unique_ptr<Engine> e = test::makeEngine(&host);
    TubeLayout& b = e->tubeLayout;
    LayoutWork& w = e->bundle.layoutWork;
    TubeGrid& g = e->bundle.tubeGrid;
    float word(long k) const { return e->store.out(k); }
};

// The reference bundle: 8.0 shell, 7.5 limit, 0.75 tubes on a 1.0 square pitch, one pass,
// 25 % horizontal cut. Rows y = -3 .. 3: 4, 6, 6, 6, 6, 6, 4 tubes (half rows from 0.5 by 1.0).
TEST(LayoutChoice, TheReferenceBundle) {
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*r.e, a);
    EXPECT_EQ(r.b.tubeNumBest, 38);
    EXPECT_EQ(r.b.tubeCount, 38.f);
    EXPECT_EQ(r.w.bestTrial, 2) << "trial 3 also gives 38: the earlier one stays";
    ASSERT_EQ(r.b.rowNum, 7);
    const std::vector<int> rows = {4, 6, 6, 6, 6, 6, 4};
    for (long i = 1; i <= 7; ++i) {
        EXPECT_EQ(r.b.rowTubeNum(i), rows[static_cast<std::size_t>(i - 1)]) << "row " << i;
        EXPECT_EQ(r.b.tubesPerRow(i), rows[static_cast<std::size_t>(i - 1)]) << "hand-over";
        EXPECT_FLOAT_EQ(r.b.rowY(i), static_cast<float>(i - 4));
    }
    EXPECT_EQ(r.b.rowCount, 7);
    EXPECT_FLOAT_EQ(r.b.rowStartX(1), 0.5f);
    EXPECT_FLOAT_EQ(r.b.rowX(1), 0.5f);
    EXPECT_FLOAT_EQ(r.b.passDeviationPct, 0.f);

    // Tie rods: bottom and top candidates on x = 0 give one entry, the side one a pair.
    const std::vector<float> tx = {0.f, 3.5f, -3.5f, 0.f}, ty = {-3.6875f, 0.f, 0.f, 3.6875f};
    for (long k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        EXPECT_FLOAT_EQ(r.b.tieRodX(k), tx[i]) << "tie rod " << k;
        EXPECT_FLOAT_EQ(r.b.tieRodY(k), ty[i]) << "tie rod " << k;
        EXPECT_FLOAT_EQ(r.b.tieRodLocX(k), tx[i]);
        EXPECT_FLOAT_EQ(r.word(rec39::TieRodX(k)), tx[i]);
        EXPECT_FLOAT_EQ(r.word(rec39::TieRodY(k)), ty[i]);
    }

    // Cut line at 2.0: (4 - 2) / 8 = 0.25.
    EXPECT_FLOAT_EQ(r.b.bafCutFrac1, 0.25f);
    EXPECT_FLOAT_EQ(r.b.bafCutDistance(1), 2.f);

    // Grid: |x| = 2.5 in the 5 rows y = -2..2, 1.5 and 0.5 in all 7.
    EXPECT_EQ(r.g.gridTubeCnt, 38);
    ASSERT_EQ(r.g.colNum, 6);
    const std::vector<long> cols = {5, 7, 7, 7, 7, 5};
    for (long j = 1; j <= 6; ++j) {
        EXPECT_FLOAT_EQ(r.g.colX(j), -3.5f + static_cast<float>(j));
        EXPECT_EQ(r.g.colTubeCnt(j), cols[static_cast<std::size_t>(j - 1)]);
    }
    // Row ends (1.5, +-3): 2 sqrt(2.25 + 9) + 0.75 = 7.458204.
    EXPECT_NEAR(r.g.gridOtlDiam, 7.458204f, 1e-4f);
    EXPECT_FLOAT_EQ(layoutTubeCount(r.b, r.g), 38.f);

    // Outline of the right half: P 1.5 + (1 + 1) + 4 x 1 + (1 + 1) = 9.5, closed with 1.5:
    // 2 x 11 = 22; A 1.5 + 4 x 2.5 + 1.5 = 13, 26 whole; 4 x 26 / 22 = 4.727273.
    EXPECT_NEAR(r.word(rec39::BundleArea), 26.f, 1e-4f);
    EXPECT_NEAR(r.word(rec39::BundleArea2), 26.f, 1e-4f);
    EXPECT_NEAR(r.word(rec39::BundlePerimeter), 22.f, 1e-4f);
    EXPECT_NEAR(r.word(rec39::BundlePerimeter2), 22.f, 1e-4f);
    EXPECT_NEAR(r.b.bundleHydDiam, 4.727273f, 1e-5f);

    // Gaps 4 - 3 - 0.375; word 121 = -3 - 1, word 122 = 3 + 1.
    EXPECT_FLOAT_EQ(r.b.topTubeGap, 0.625f);
    EXPECT_FLOAT_EQ(r.b.bottomTubeGap, 0.625f);
    EXPECT_FLOAT_EQ(r.word(rec39::BelowLowestRow), -4.f);
    EXPECT_FLOAT_EQ(r.word(rec39::AboveTopRow), 4.f);
    EXPECT_FLOAT_EQ(r.word(rec39::PassLaneWidth), r.b.passLaneWidth);
}

TEST(LayoutChoice, TheReferenceBundleInMillimetres) {
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    a.unitSystem = 2.f;
    a.shellID = 203.2f;
    a.otlDiam = 190.5f;
    a.tubeOD = 19.05f;
    a.tubePitch = 25.4f;
    V_TUBLAY(*r.e, a);
    EXPECT_EQ(r.b.tubeNumBest, 38);
    EXPECT_NEAR(r.b.rowStartX(1), 12.7f, 1e-4f);
    // 2 sqrt(38.1^2 + 76.2^2) + 19.05 = 2 x 85.19419 + 19.05 = 189.4384.
    EXPECT_NEAR(r.g.gridOtlDiam, 189.4384f, 2e-3f);
}

// A trial built by hand: bands of rows, each row a half count and a row start.
struct RowSpec {
    int n;
    float x0;
};
struct Hand {
    Bench r;
    TubLayArgs a;
    LayoutData d{r.b, r.w, &r.g};

    Hand(const std::vector<std::vector<RowSpec>>& bands, std::int64_t arrangement,
         std::int64_t passes) {
        a = test::layoutBundleArgs();
        a.passes = static_cast<float>(passes);
        LayoutWork& w = r.w;
        w.devMax = 0.051f;
        w.passes = passes;
        w.arrangement = arrangement;
        w.bands = static_cast<std::int64_t>(bands.size());
        w.shellRadius = 4.f;
        w.bafType = 1;
        r.b.rowPitchX = 1.f;
        std::int64_t row = 0;
        for (std::size_t k = 0; k < bands.size(); ++k) {
            const auto band = static_cast<long>(k + 1);
            w.bandFirstRow(band) = row + 1;
            w.bandRows(band) = static_cast<std::int64_t>(bands[k].size());
            for (const RowSpec& s : bands[k]) {
                ++row;
                w.rowHalf(row) = s.n;
                w.rowStart(row) = s.x0;
                w.rowY(row) = static_cast<float>(row);
            }
        }
        w.rows = row;
    }
    TrialOutcome run() { return balanceAndChoose(*r.e, d, a); }
};

std::vector<RowSpec> rowsOf(long count, int n, float x0) {
    return std::vector<RowSpec>(static_cast<std::size_t>(count), RowSpec{n, x0});
}

TEST(LayoutChoice, PassesOutOfBalanceAreTrimmedToTheTarget) {
    // Two whole bands of 100 (10 rows of 10) and 90 (9 rows of 10): dev = 95 / 90 - 1 = 0.0556,
    // above 0.051; target = trunc(1.102 x 90) = 99; band 1 from its first row: one pair, 98.
    Hand h({rowsOf(10, 5, 0.5f), rowsOf(9, 5, 0.5f)}, 3, 2);
    EXPECT_EQ(h.run(), TrialOutcome::Kept);
    EXPECT_NEAR(h.r.w.bestDeviation, 95.f / 90.f - 1.f, 1e-6f);
    EXPECT_NEAR(h.r.b.passDeviationPct, 5.5556f, 1e-3f);
    EXPECT_EQ(h.r.b.bandTubeNum(1), 98);
    EXPECT_LE(h.r.b.bandTubeNum(1), 99);
    EXPECT_EQ(h.r.b.bandTubeNum(2), 90);
    EXPECT_EQ(h.r.b.rowTubeNum(1), 8);
    EXPECT_EQ(h.r.b.tubeNumBest, 188);
    EXPECT_EQ(h.r.word(rec39::TubesBeforeTrim), 0.f) << "no tube count required";
}

TEST(LayoutChoice, ARequiredCountIsReachedByTheLevelRule) {
    // Two whole bands of 260 (13 rows of 20): 520 fit, 500 required; excess 20; the level
    // falls to 250 (2 x (260 - 250) = 20), below the target trunc(1.102 x 260) = 286: exact.
    // Band 1 loses 5 pairs from its first row up, band 2 5 pairs from its last row down.
    Hand h({rowsOf(13, 10, 0.5f), rowsOf(13, 10, 0.5f)}, 3, 2);
    h.a.requiredTubes = 500.f;
    EXPECT_EQ(h.run(), TrialOutcome::Kept);
    EXPECT_EQ(h.r.word(rec39::TubesBeforeTrim), 520.f);
    EXPECT_EQ(h.r.b.tubeNumBest, 500);
    EXPECT_EQ(h.r.b.bandTubeNum(1), 250);
    EXPECT_EQ(h.r.b.bandTubeNum(2), 250);
    EXPECT_EQ(h.r.b.rowTubeNum(1), 10);
    EXPECT_EQ(h.r.b.rowTubeNum(26), 10);
    EXPECT_EQ(h.r.b.rowTubeNum(2), 20);
}

TEST(LayoutChoice, ARequiredCountBeyondTheTrialTrimsNothing) {
    // The two bands of 260 of the test above (520 fit, dev 0, below 0.051) with a count of
    // 600 and of 1e30 required: the count is above the trial's, so there is no excess to
    // remove (no difference is turned into an integer) and the whole trial of 520 is kept,
    // with no count before trimming recorded.
    for (const float required : {600.f, 1e30f}) {
        SCOPED_TRACE(required);
        Hand h({rowsOf(13, 10, 0.5f), rowsOf(13, 10, 0.5f)}, 3, 2);
        h.a.requiredTubes = required;
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        EXPECT_EQ(h.r.b.tubeNumBest, 520);
        EXPECT_EQ(h.r.b.bandTubeNum(1), 260);
        EXPECT_EQ(h.r.b.bandTubeNum(2), 260);
        EXPECT_EQ(h.r.word(rec39::TubesBeforeTrim), 0.f);
    }
}

TEST(LayoutChoice, OnePassIsTrimmedFromTopAndBottom) {
    // Five rows of 9 (half 5 on the centre line): 45; 40 required: excess 5, level 40, exact.
    struct Case {
        const char* what;
        float rowOption;
        std::vector<int> rows;  // whole counts after trimming
    };
    const std::vector<Case> cases = {
        {"alternating: top, bottom, top (removed 6): 7, 9, 9, 9, 5", 0.f, {7, 9, 9, 9, 5}},
        {"top rows only: the top row three times: 9, 9, 9, 9, 3", 2.f, {9, 9, 9, 9, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.what, kHand));
        Hand h({rowsOf(5, 5, 0.f)}, 3, 1);
        h.a.requiredTubes = 40.f;
        h.a.rowOption = c.rowOption;
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        for (long i = 1; i <= 5; ++i)
            EXPECT_EQ(h.r.b.rowTubeNum(i), c.rows[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(h.r.b.tubeNumBest, 39);
    }
}

TEST(LayoutChoice, TrimmingStopsWhenItCannotFinish) {
    // No count required below 1: a negative count trims nothing.
    {
        Hand h({rowsOf(5, 5, 0.f)}, 3, 1);
        h.a.requiredTubes = -5.f;
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        EXPECT_EQ(h.r.b.tubeNumBest, 45);
        EXPECT_EQ(h.r.word(rec39::TubesBeforeTrim), 0.f);
    }
    // One pass of one row of 3 (half 2 on the centre line), 1 required: excess 2, level 1;
    // one pair leaves the centre tube, TPB 1: done.
    {
        Hand h({{{2, 0.f}}}, 3, 1);
        h.a.requiredTubes = 1.f;
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        EXPECT_EQ(h.r.b.tubeNumBest, 1);
        EXPECT_EQ(h.r.b.rowHalfNum(1), 1);
    }
    // Inner band 2 of four whole bands: rows of half 10 and 1 (22 per pass), the others 10.
    // dev = 16 / 10 - 1 = 0.6; target 11; e = 11, r = (11 / 2) / 2 = 2, remainder 3. From
    // the band's last row down: the small row owes 3 but holds 1, the 2 left pass on to the
    // big row, which gives 2 + 1 + 2 = 5: half 5. No row goes below 0.
    {
        Hand h(
            {rowsOf(1, 5, 0.5f), {{10, 0.5f}, {1, 0.5f}}, rowsOf(1, 5, 0.5f), rowsOf(1, 5, 0.5f)},
            3, 4);
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        EXPECT_EQ(h.r.b.rowHalfNum(3), 0);
        EXPECT_EQ(h.r.b.rowHalfNum(2), 5);
        EXPECT_EQ(h.r.b.bandTubeNum(2), 10);
        EXPECT_EQ(h.r.b.tubeNumBest, 40);
    }
}

TEST(LayoutChoice, TwoUTubePassesEndOnTheTarget) {
    // Band 1: rows of 4 (half 2 from 0.5) and 19 (half 10 on the centre line): 23; band 2: 20.
    // dev = 21.5 / 20 - 1 = 0.075; target trunc(1.102 x 20) = 22. A pair from row 1 leaves 21,
    // below 22 while band 2 holds 20: U-tubes take the centre tube of row 2 instead (half 9
    // from x = 1.0: 18 tubes), band 1 = 22, 42 in all; other bundles take the pair: 21, 41.
    struct Case {
        const char* what;
        std::int64_t rearHead;
        std::int64_t band1, row1, row2;
        float row2Start;
    };
    const std::vector<Case> cases = {
        {"U-tubes: the centre tube of the next row", 7, 22, 4, 18, 1.f},
        {"T rear head: the outer pair", 6, 21, 2, 19, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.what, kHand));
        Hand h({{{2, 0.5f}, {10, 0.f}}, rowsOf(1, 10, 0.5f)}, 3, 2);
        h.r.w.rearHead = c.rearHead;
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        EXPECT_EQ(h.r.b.bandTubeNum(1), c.band1);
        EXPECT_EQ(h.r.b.rowTubeNum(1), c.row1);
        EXPECT_EQ(h.r.b.rowTubeNum(2), c.row2);
        EXPECT_FLOAT_EQ(h.r.b.rowStartX(2), c.row2Start);
        EXPECT_EQ(h.r.b.tubeNumBest, c.band1 + 20);
    }
}

TEST(LayoutChoice, UBendsOfTwoPassesRiseFromTheLane) {
    // Rows y = 1 .. 4 of 4 tubes, lane at 2.5: the upper rows bend with radii 0.5 and 1.5;
    // sum = 3.141593 x (0.5 x 4 + 1.5 x 4) = 25.13274, the largest 1.5 (the top row).
    Hand h({rowsOf(2, 2, 0.5f), rowsOf(2, 2, 0.5f)}, 3, 2);
    h.r.w.rearHead = 7;
    h.r.w.laneY(1) = 2.5f;
    ASSERT_EQ(h.run(), TrialOutcome::Kept);
    h.r.w.bestTrial = 1;
    finishTubeLayout(*h.r.e, h.d, h.a, false);
    EXPECT_NEAR(h.r.b.uBendLenSum, 25.13274f, 1e-4f);
    EXPECT_FLOAT_EQ(h.r.b.uBendRadiusMax, 1.5f);
}

TEST(LayoutChoice, TiesBetweenTrials) {
    // Without a required count the earlier trial stays; with one, an equal distance and a
    // deviation not larger let the later trial in.
    struct Case {
        const char* what;
        float required;
        TrialOutcome second;
    };
    const std::vector<Case> cases = {
        {"no count required: 20 = 20, dev 0 not below 0", 0.f, TrialOutcome::Passed},
        {"18 required: |18 - 18| = |18 - 18|, dev 0 <= 0", 18.f, TrialOutcome::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.what, kHand));
        // Two bands of 10, one row each; 18 required: both trials are trimmed to 18.
        Hand h({rowsOf(1, 5, 0.5f), rowsOf(1, 5, 0.5f)}, 3, 2);
        h.a.requiredTubes = c.required;
        EXPECT_EQ(h.run(), TrialOutcome::Kept);
        // The same trial again.
        Hand again({rowsOf(1, 5, 0.5f), rowsOf(1, 5, 0.5f)}, 3, 2);
        h.r.w.rowHalf = again.r.w.rowHalf;
        EXPECT_EQ(h.run(), c.second);
    }
}

TEST(LayoutChoice, AnFShellWithOnePassIsOneBand) {
    // Laid out as two passes of 3 rows of 6 (balanced: no trimming); stored as one band of
    // every row: 6 rows, 36 tubes.
    Hand h({rowsOf(3, 3, 0.5f), rowsOf(3, 3, 0.5f)}, 3, 2);
    h.a.shellTypeNo = 2.f;
    h.a.passes = 1.f;
    EXPECT_EQ(h.run(), TrialOutcome::Kept);
    EXPECT_EQ(h.r.b.tubeNumBest, 36);
    EXPECT_EQ(h.r.b.bandTubeNum(1), 36);
    EXPECT_EQ(h.r.b.bandRowNum(1), 6);
    EXPECT_EQ(h.r.b.bandFirstRow(1), 1);
    EXPECT_EQ(h.r.b.bandTubeNum(2), 0);
    EXPECT_EQ(h.r.b.laneY(1), 0.f);
}

TEST(LayoutChoice, AStoredLayoutMapAndTheNozzleClearances) {
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*r.e, a);
    r.b.useStoredLayout = 1;
    r.b.tubeMap(1).at(1) = '1';  // row 1, x = -1.5: no tube
    r.b.tubeMap(2).at(1) = '2';  // a tube like a blank
    r.b.tubeMap(3).at(6) = '3';
    r.b.shellInletID = 4.f;
    r.b.shellInletOrient = 0;
    r.b.shellOutletID = 4.f;
    r.b.shellOutletOrient = 90;
    TUBGRD(*r.e, r.b, r.g);
    EXPECT_EQ(r.g.gridTubeCnt, 37);
    EXPECT_EQ(r.g.rowTubeCnt(1), 3);
    EXPECT_EQ(r.g.rowTubeCnt(2), 6);
    EXPECT_EQ(r.g.tubeCode(1)(1), 1);
    EXPECT_EQ(r.g.tubeCode(2)(1), 2);
    EXPECT_EQ(r.g.colTubeCnt(2), 6) << "column x = -1.5 loses the tube of row 1";
    // The other end of row 1 (1.5, -3) still counts: 7.458204.
    EXPECT_NEAR(r.g.gridOtlDiam, 7.458204f, 1e-4f);
    EXPECT_FLOAT_EQ(layoutTubeCount(r.b, r.g), 37.f);
    // Inlet on top: 4 - 3 - 0.375; outlet at 90 degrees, column 2.5: 4 - 2.5 - 0.375.
    EXPECT_FLOAT_EQ(r.b.nozzleTubeGap(1), 0.625f);
    EXPECT_FLOAT_EQ(r.b.nozzleTubeGap(2), 1.125f);

    // Without a stored layout the map is blanked and every position is a tube.
    r.b.useStoredLayout = 0;
    r.b.shellInletOrient = 45;
    r.b.shellOutletID = 0.f;
    TUBGRD(*r.e, r.b, r.g);
    EXPECT_EQ(r.g.gridTubeCnt, 38);
    EXPECT_TRUE(r.b.tubeMap(1).isBlank());
    EXPECT_EQ(r.b.nozzleTubeGap(1), 0.f) << "orientation 45";
    EXPECT_EQ(r.b.nozzleTubeGap(2), 0.f) << "no bore";
}

TEST(LayoutChoice, MapCodes) {
    EXPECT_EQ(MAPCOD('1'), 1.f);
    EXPECT_EQ(MAPCOD('2'), 2.f);
    EXPECT_EQ(MAPCOD('3'), 3.f);
    EXPECT_EQ(MAPCOD(' '), 0.f);
    EXPECT_EQ(MAPCOD('X'), 0.f);
}

TEST(LayoutChoice, ColumnsBeyondTheListAndRowCountsOutOfRange) {
    Bench r;
    TubeLayout& b = r.b;
    // Two rows of 400 tubes, the second shifted by half a pitch: 800 distinct x positions.
    b.rowCount = 2;
    b.tubeToTubeX = 1.f;
    b.rowX(1) = 0.5f;
    b.rowX(2) = 1.f;
    b.rowY(1) = -0.5f;
    b.rowY(2) = 0.5f;
    b.tubesPerRow(1) = b.tubesPerRow(2) = 400;
    b.shellID = 500.f;
    b.tubeOD = 0.75f;
    TUBGRD(*r.e, b, r.g);
    EXPECT_EQ(r.g.gridTubeCnt, 800);
    EXPECT_EQ(r.g.colNum, 400);
    long inColumns = 0;
    for (long j = 1; j <= 400; ++j) {
        inColumns += r.g.colTubeCnt(j);
        if (j > 1) {
            EXPECT_LT(r.g.colX(j - 1), r.g.colX(j)) << j;
        }
    }
    EXPECT_EQ(inColumns, 400) << "the first row fills the list";
    EXPECT_EQ(r.host.logs.empty(), false);

    for (const std::int64_t rows : {std::int64_t{-5}, std::int64_t{100000}}) {
        b.rowCount = rows;
        TUBGRD(*r.e, b, r.g);
        EXPECT_EQ(r.g.gridTubeCnt, rows < 0 ? 0 : 800) << rows;
    }
}

TEST(LayoutChoice, ASecondCallWithEveryTrialDiscardedLeavesNoLayout) {
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    V_TUBLAY(*r.e, a);
    ASSERT_EQ(r.b.tubeNumBest, 38);
    // Every trial of the second call loses the tubes of its bands.
    LayoutData d{r.b, r.w, &r.g};
    V_TUBLAY(*r.e, d, a, [](Engine&, LayoutData& dd, const TrialInfo&) { dd.work.rowHalf = {}; });
    EXPECT_EQ(r.w.bestTrial, 0);
    EXPECT_EQ(r.b.tubeNumBest, 0);
    EXPECT_EQ(r.b.rowNum, 0);
    EXPECT_EQ(r.b.rowCount, 0);
    EXPECT_EQ(r.b.tieRodLocX(2), 0.f);
    EXPECT_EQ(r.word(rec39::BundleArea), 0.f);
    EXPECT_EQ(r.word(rec39::BundlePerimeter), 0.f);
    EXPECT_EQ(r.b.bundleHydDiam, 0.f);
    EXPECT_EQ(r.b.topTubeGap, 0.f);
    EXPECT_EQ(r.b.bottomTubeGap, 0.f);
    EXPECT_EQ(r.word(rec39::BelowLowestRow), 0.f);
    EXPECT_EQ(r.word(rec39::AboveTopRow), 0.f);
}

TEST(LayoutChoice, ImpingeGapIsTheWallToTheTubeSurface) {
    // Baffle type 5 with vertical cuts: cut at 4 - 8 x 0.25 = 2, side limit 2 - 0.375 - 0.125
    // = 1.5 inside 3.375; no gap given: 4 - 1.5 - 0.375 = 2.125.
    Bench r;
    TubLayArgs a = test::layoutBundleArgs();
    a.bafType = 5.f;
    a.bafOrient = 2.f;
    V_TUBLAY(*r.e, a);
    EXPECT_FLOAT_EQ(r.w.sideLimit, 1.5f);
    EXPECT_FLOAT_EQ(r.b.impingeGap, 2.125f);
}

}  // namespace layout_choice_test
}  // namespace
}  // namespace kalvo
