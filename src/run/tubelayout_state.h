#pragma once
// The tube layout block. The job reader fills the stored-layout switch, the tube map and the
// tie-rod and sealing-strip lists; the bundle's layout steps fill the rest; the drawing
// export reads it at the end of the run. It lies with the run's blocks because the job
// reader, the bundle and the report all reach it.
//
// Part A (up to the nozzle clearances) is the drawing and hand-over part, copied from the
// layout result (part B, from rowHalfNum on). Lengths are in the calculation's length unit.

#include <cstdint>
#include <type_traits>

#include "core/block.h"

namespace kalvo {

// TubeLayout, its fields in the order of the block.
struct TubeLayout {
    static constexpr long kRows = 400;
    static constexpr long kListRoom = 24;  // tie rods, sealing strips
    static constexpr long kBafCuts = 4;
    static constexpr long kPassRibDistances = 16;
    static constexpr long kBands = 16;  // pass bands, pass lanes

    // ---- part A: drawing and hand-over
    std::int64_t useStoredLayout = 0;             // 1: the layout stored with the job is used
    Block<FixedText<400>, kRows> tubeMap;         // one 400-character row per tube row
    Block<float, kRows> rowX{};                   // "TubeLocX": row start of each row
    Block<float, kRows> rowY{};                   // "TubeLocY": y of each row
    std::int64_t rowCount = 0;                    // "TubeRowNum": tube rows (up to 400)
    Block<std::int64_t, kRows> tubesPerRow{};     // "TubeNumPerRow": whole count of each row
    std::int64_t passRibCount = 0;                // "PassBandNumX": pass bands
    Block<std::int64_t, kBands> bandFirstRowX{};  // first row of band k
    Block<std::int64_t, kBands> bandRowNumX{};    // rows of band k
    float tubeToTubeX = 0.f;                      // "TubeToTubeXDist": tube spacing along a row
    Block<float, kBafCuts> bafCutDistance{};      // baffle-cut distances from the centre
    Block<float, kPassRibDistances> passRibDistance{};  // the first passRibCount - 1 used
    Block<float, kListRoom> tieRodLocX{};               // "TieRodLocX"
    Block<float, kListRoom> tieRodLocY{};               // "TieRodLocY"
    float tieRodDia = 0.f, spacerDia = 0.f, impProtType = 0.f, impPlateDia = 0.f,
          impPlateWidth = 0.f, impPlateLength = 0.f, impPlateDist = 0.f, impPlateTks = 0.f;
    Block<float, kListRoom> sealStripAngle{};   // "SealStripAngle"
    Block<float, kListRoom> sealStripHeight{};  // "SealStripHeight"
    Block<float, kListRoom> sealStripTks{};     // "SealStripTks"
    Block<float, kListRoom> sealStripOrient{};  // "SealStripOrient"
    float shellInletID = 0.f, shellOutletID = 0.f;
    std::int64_t shellInletOrient = 0, shellOutletOrient = 0;
    Block<float, 2> nozzleScanWords{};  // two words of the nozzle-clearance routine
    Block<float, 2> nozzleTubeGap{};    // shell wall to the first tube under the inlet (1) and
                                        //   the outlet (2) nozzle

    // ---- part B: the layout result
    Block<std::int32_t, kRows> rowHalfNum{};  // tubes on the positive side of each row
    Block<std::int32_t, kRows> rowTubeNum{};  // whole count of each row
    Block<std::int64_t, kBands> bandFirstRow{}, bandRowNum{}, bandTubeNum{};  // tubes per pass
    std::int64_t firstRowShift = 0;    // +1 or -1: the first row of a trial is the shifted one
    std::int64_t oddBandFlag = 0;      // 1: an odd number of pass bands
    std::int64_t passBandNum = 0;      // pass bands
    std::int64_t fullSweepFlag = 0;    // 1: rows over the whole height; 0: lower half mirrored
    std::int64_t rowNum = 0;           // rows of the chosen layout
    std::int64_t tubeNumBest = 0;      // tube count of the chosen layout
    Block<float, kRows> rowStartX{};   // x of the innermost tube on the positive side
    Block<float, kRows> rowCentreY{};  // "RowY": y of each row
    Block<float, kBands> laneY{};      // y of pass lane k
    float passArrangementType = 0.f;   // "PassLoutType": argument 12 in, the chosen type out
    float tubeFieldArea = 0.f;         // area of the tube field
    Block<float, kListRoom> tieRodX{}, tieRodY{};   // tie-rod centres of the chosen layout
    float rowPitchX = 0.f, rowPitchY = 0.f;         // spacing along a row; spacing of rows
    float otlRadius = 0.f, tubeRadius = 0.f;        // outer tube limit / 2; tube OD / 2
    float passNum = 0.f;                            // tube passes, set after the layout
    float patternCode = 0.f;                        // 1 30, 2 60, 3 90, 4 45 degrees, rotated
    float gridOffsetX = 0.f, gridOffsetY = 0.f;     // of the trial last run
    float passDeviation = 0.f;                      // of the trial last run
    Block<Block<float, 2>, kBafCuts> bafCutLine{};  // (1, j) lower or left, (2, j) upper or right
    float bafCutFrac1 = 0.f, bafCutFrac2 = 0.f, bafCutFrac3 = 0.f;  // cuts after alignment
    float bafOrient = 0.f;  // 1 horizontal, 2 vertical, 3 45-degree cut lines
    float tubeCount = 0.f;  // "TubeNumForAll": tube count of the chosen layout
    float baffleDiam = 0.f;
    float lanePitch = 0.f;  // centre distance of the rows beside a pass lane: lane + tube OD
    float tieRodNum = 0.f, tieRodDiam = 0.f, spacerDiam = 0.f;
    float passNumIn = 0.f, patternIn = 0.f;  // tube passes and pattern code as passed
    float shellID = 0.f, tubePitch = 0.f, shellTypeNo = 0.f, bafTypeNo = 0.f, tubeOD = 0.f;
    float passLayoutType = 0.f;  // "TubePassLoutType": pass arrangement of the chosen layout
    float topTubeGap = 0.f, bottomTubeGap = 0.f;  // shell wall to the topmost / lowest tube
    float impingeGap = 0.f;
    float passDeviationPct = 0.f;  // pass deviation of the chosen layout, percent
    float bundleHydDiam = 0.f;     // 4 x bundle area / bundle perimeter
    float otlDiam = 0.f;           // outer tube limit diameter
    float uBendLenSum = 0.f;       // U-tubes: sum of the U-bend arc lengths
    float passLaneWidth = 0.f;
    float uBendRadiusMax = 0.f;  // U-tubes: largest U-bend radius
};
static_assert(std::is_trivially_copyable_v<TubeLayout>);

}  // namespace kalvo
