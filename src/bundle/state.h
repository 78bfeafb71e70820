#pragma once
// Tube bundle: the state of the bundle steps. The tube layout block they fill is one of the
// run's blocks (run/tubelayout_state.h, e.tubeLayout).

#include <array>
#include <cstdint>
#include <functional>

#include "core/block.h"
#include "platform/memory/zero_paged.h"

namespace kalvo {

struct Engine;

// The work data of the internal tube layout: the trial under way, its bands and tie-rod
// candidates, and the set-up quantities the trials work on. Lengths in the calculation's
// length unit.
struct LayoutWork {
    static constexpr long kRows = 400;
    static constexpr long kBands = 16;
    static constexpr long kCuts = 4;
    static constexpr long kTieRodCandidates = 12;

    // Row tables of the trial under way.
    Block<std::int32_t, kRows> rowHalf{};  // tubes on the positive side
    Block<float, kRows> rowStart{};        // x of the innermost tube on the positive side
    Block<float, kRows> rowY{};
    // Band tables of the trial: rows per band, lane y, first row (band 1 starts at row 1).
    Block<std::int64_t, kBands> bandRows{};
    Block<float, kBands> laneY{};
    Block<std::int64_t, kBands> bandFirstRow{{1}};
    Block<std::int64_t, kBands> bandTubes{};  // tubes per pass of each band
    Block<float, kBands> bandWeight{};        // pass weight of each band
    Block<std::int32_t, kRows> rowWhole{};    // whole count of each row
    Block<float, kCuts> cut{};                // baffle cut positions c1..c4 from the centre
    Block<Block<float, 2>, kCuts> cutLine{};  // aligned cut line j: (1, j) lower, (2, j) upper
    Block<float, kTieRodCandidates> tieRodCandX{}, tieRodCandY{};

    // Set-up quantities.
    float unit = 1.f;                 // U: 1 (inches) or 25.4 (millimetres)
    std::int64_t shellInches = 0;     // N: shell inside diameter in whole inches
    float devMax = 0.f;               // allowed pass deviation, fraction
    std::int64_t rearHead = 0;        // rear head type number (7: U-tubes)
    float uBendDiam = 0.f;            // UBD: minimum U-bend diameter, U-tubes only
    float clearance = 0.f;            // shell-to-baffle diametral clearance
    float laneWidth = 0.f;            // w
    float halfLanePitch = 0.f;        // h
    float halfVerticalLane = 0.f;     // hv
    float verticalLaneSign = 1.f;     // sv
    float eps = 0.f;                  // 0.001 U
    float rowShift = 0.f;             // s: shift of alternate rows
    bool longBaffleShell = false;     // F, G and H shells
    std::int64_t channelNozzles = 0;  // 2: channel nozzles at 90 and 270 degrees
    float shellRadius = 0.f;          // R
    float centreLimit = 0.f;          // yc = Ro - rt
    std::int64_t bafType = 0;         // baffle type 1..5
    std::int64_t cutLines = 0;        // cut lines of the baffle type
    float uBendLane2 = 0.f;           // UB2: horizontal U-bend diameter (two passes)
    float uBendLaneMulti = 0.f;       // UBM: vertical U-bend diameter (more passes)
    float sideLimit = 0.f;            // xs
    float topLimit = 0.f;             // yt
    float bottomLimit = 0.f;          // yb (negative)
    float fieldArea = 0.f;            // A0
    std::int64_t arrangement = 0;     // T: pass arrangement type
    std::int64_t passes = 0;          // NP
    std::int64_t bands = 0;           // NB
    std::int64_t middleBand = 0;
    float laneArea = 0.f;               // LA
    std::int64_t lanesBelowCentre = 0;  // L
    std::int64_t centreLaneBand = 0;
    float bestDeviation = 0.f;

    // The trial under way: the grid position the trial list sets (kept from one trial to the
    // next where a trial does not set it), its rows and bands, its target area per pass.
    float gridX = 0.f, gridY = 0.f;  // ox, oy
    float shift = 1.f;               // first-row shift: +1 or -1
    std::int64_t rows = 0;           // NROW: rows of the trial
    std::int64_t trialBands = 0;     // bands of the trial after the sweep and the mirroring
    float targetArea = 0.f;          // tube field area per pass
    bool searchEnded = false;        // rows beyond the tables or a tie-rod range beyond the
                                     //   tie-rod circle: no further trial is run

    // The chosen layout: kept from the first kept trial on (from call to call).
    std::int64_t bestArrangement = 0;            // pass arrangement type of the kept trial
    float bestGridX = 0.f, bestGridY = 0.f;      // grid offsets ox*, oy* of the kept trial
    std::int64_t bestSeries = 0, bestTrial = 0;  // which trial was kept (0: none in this call)
    float trialDeviation = 0.f;                  // pass deviation of the trial, before trimming
};

// The finished layout expanded to one position and one code per tube, with its counts.
// Rows and tubes are numbered from 1; the tubes of a row from the most negative x on. The
// two tables of every position (1.9 MB together) are kept in zero pages: a layout costs the
// rows it fills.
struct TubeGrid {
    static constexpr long kRows = 400;
    static constexpr long kTubes = 400;       // positions of one row
    static constexpr long kXPositions = 400;  // tube columns

    ZeroPaged<Block<Block<float, kTubes>, kRows>> tubeX;            // TubeX(k, r): x of tube k of row r
    ZeroPaged<Block<Block<std::int64_t, kTubes>, kRows>> tubeCode;  // 1 empty position, 0 2 3 a tube
    Block<std::int64_t, kRows> rowTubeCnt{};               // tubes of row r (code not 1)
    std::int64_t gridTubeCnt = 0;                          // tubes of the grid (code not 1)
    std::int64_t colNum = 0;                               // distinct tube x positions
    Block<float, kXPositions> colX{};                      // x of column j, ascending
    Block<std::int64_t, kXPositions> colTubeCnt{};         // tubes of column j (code not 1)
    float gridOtlDiam = 0.f;                               // outer tube limit of the grid
};

// A list of distinct values: a value within 1e-4 of a listed one is not new.
struct DistinctValues {
    static constexpr long kRoom = 400;
    Block<float, kRoom> value{};
    long count = 0;  // values listed (at most kRoom)
};

// The tubes and tube rows (tube columns for vertical cuts) in each baffle window zone,
// partly lying ones counting half, and the largest number of tubes in one row (column).
struct WindowCounts {
    static constexpr long kZones = 5;
    Block<float, kZones> winTubeNum{};
    Block<float, kZones> winRowNum{};
    float rowTubeMax = 0.f;
    DistinctValues columns;  // the tube columns met in the zone under way
};

// The bundle step's record for the tube layout component: the shell nozzles and the
// bundle's codes and lengths (calculation length unit) before the packing into the buffers.
struct LayoutCompData {
    static constexpr long kNozzles = 3;
    std::array<std::int64_t, kNozzles> nozzleFunction{};  // 1 inlet, 2 outlet
    std::array<std::int64_t, kNozzles> nozzleOrient{};    // 1 to 5
    std::array<float, kNozzles> nozzleBore{}, nozzleWall{};
    std::int64_t bafType = 0;     // baffle type as passed to the layout (cell 39 truncated)
    std::int64_t baffleKind = 0;  // 2 no tubes in the window, else 1
    std::int64_t rowOption = 0, option1150 = 0, uTube = 0;
    std::int64_t option1170 = 0, option1171 = 0, option1172 = 0, option1173 = 0;
    std::int64_t temaClass = 0, frontType = 0, rearType = 0;
    float shellWall = 0.f, kettleID = 0.f, kettleOD = 0.f;
    std::int64_t tubeType = 0;
    float topFree = 0.f, sideFree = 0.f, bottomFree = 0.f;
    float freeRing = 0.f;   // shell ID less the outer tube limit
    float laneWidth = 0.f;  // pass lane width of the layout
    float uBendDiam = 0.f;  // minimum U-bend diameter passed to the layout, else the lane width
    float bafOrient = 0.f, bafThickness = 0.f, bafSpacing = 0.f;
    float bafClearance = 0.f;   // shell ID less the baffle OD
    float holeClearance = 0.f;  // diametral, tube and baffle hole
    float cut1 = 0.f, cut2 = 0.f;  // baffle cuts, percent
};

// The turnaround flow area of the floating-head cover as the cross-over check worked it
// (words in core/records/flowarea.h; all 0 where the cover geometry gives no area).
using FlowAreaBlock = Block<float, 17, "FlowAreaBlock">;

struct BundleState {
    LayoutWork layoutWork;  // the run's internal tube layout
    TubeGrid tubeGrid;      // the run's layout expanded tube by tube
    WindowCounts windows;   // the run's baffle window counts
    LayoutCompData layoutComp;  // the hand-over record of the last bundle step
    // Kept for the loop-backs of the run: the minimum U-bend diameter last passed to the
    // layout and the last positive outer tube limit found at entry of the bundle step.
    float keptUBendDiam = 0.f;
    float keptOuterLimit = 0.f;
    // The pass lane the partition plate of the run asks when the layout's default lane is
    // too narrow for it (0 until the plate is designed); set, the bundle and the tubesheets
    // are worked once more (laneRelay) with the lane that wide. The tube count and untubed
    // height the layout itself gave the last time are worked again with it.
    float plateLane = 0.f;
    bool laneRelay = false;
    float derivedTubeCount = 0.f;
    float derivedUntubedHeight = 0.f;
    FlowAreaBlock flowArea;  // the last cross-over check of the floating-head cover
    // The baffle zone of the input derivations worked anew for baffles the bundle step
    // counts itself (the calculation section hands it in; empty: none is worked).
    std::function<void(Engine&)> deriveBaffleZone;
};

}  // namespace kalvo
