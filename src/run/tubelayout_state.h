#pragma once
// The tube layout block. The job reader fills the stored-layout switch, the tube map and the
// tie-rod and sealing-strip lists; the bundle's layout steps fill the rest; the drawing
// export reads it at the end of the run. It lies with the run's blocks because the job
// reader, the bundle and the report all reach it.

#include <cstdint>

#include "core/block.h"

namespace kalvo {

// TubeLayout, its fields in the order of the block.
struct TubeLayout {
    static constexpr long kRows = 400;
    static constexpr long kListRoom = 24;  // tie rods, sealing strips
    static constexpr long kBafCuts = 4;
    static constexpr long kPassRibDistances = 16;

    std::int64_t useStoredLayout = 0;      // 1: the layout stored with the job is used
    Block<FixedText<400>, kRows> tubeMap;  // one 400-character row per tube row
    Block<float, kRows> rowX{};            // per-row X position
    Block<float, kRows> rowY{};            // per-row Y position
    std::int64_t rowCount = 0;             // tube rows (up to 400)
    Block<std::int64_t, kRows> tubesPerRow{};
    std::int64_t passRibCount = 0;
    float tubeToTubeX = 0.f;                            // tube-to-tube X distance
    Block<float, kBafCuts> bafCutDistance{};            // baffle-cut distances from the centre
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
    float tubeCount = 0.f;       // total number of tubes
    float passLayoutType = 0.f;  // tube pass layout type
};

}  // namespace kalvo
