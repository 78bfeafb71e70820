#pragma once
// The records of the two tube layout work files: unit 73 (the internal layout results, one
// unformatted sequential record) and unit 74 (the exported layout and drawing geometry,
// record 1 of a direct-access file). Reals are IEEE single precision, integers two's
// complement, little-endian, arrays in element order with the first index running fastest.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/block.h"

namespace kalvo::layoutfiles {

inline constexpr std::int64_t ResultsUnit = 73;
inline constexpr std::int64_t DrawingUnit = 74;
inline constexpr std::int64_t DrawingRecordLength = 180000;  // bytes of record 1 of unit 74

// An 8-byte integer at a 4-byte boundary, as the records place them.
struct Int8Field {
    unsigned char bytes[8];
    void set(std::int64_t v) { std::memcpy(bytes, &v, sizeof v); }
    std::int64_t get() const {
        std::int64_t v = 0;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
};
static_assert(sizeof(Int8Field) == 8 && alignof(Int8Field) == 1);

// Unit 73: 47 items, 7272 bytes.
struct ResultsRecord {
    Block<float, 400> rowStartX;                // "RowStartX"
    Block<float, 400> rowY;                     // "RowY"
    Block<std::int32_t, 400> rowHalfNum;        // "RowHalfNum"
    Block<std::int32_t, 400> rowTubeNum;        // "RowTubeNum"
    Block<Int8Field, 16> bandFirstRow;          // "BandFirstRow"
    Block<Int8Field, 16> bandRowNum;            // "BandRowNum"
    Block<Int8Field, 16> bandTubeNum;           // "BandTubeNum"
    Block<float, 16> laneY;                     // "LaneY"
    float passLoutType;                         // "PassLoutType"
    float tubeFieldArea;                        // "TubeFieldArea"
    Block<float, 24> tieRodX;                   // "TieRodX"
    Block<float, 24> tieRodY;                   // "TieRodY"
    float rowPitchX, rowPitchY;                 // "RowPitchX", "RowPitchY"
    float otlRadius, tubeRadius;                // "OtlRadius", "TubeRadius"
    float passNum;                              // "PassNum"
    float reserved1;                            // always 0
    float patternCode;                          // "PatternCode"
    float gridOffsetX, gridOffsetY;             // "GridOffsetX", "GridOffsetY"
    Int8Field firstRowShift;                    // "FirstRowShift"
    Int8Field oddBandFlag;                      // "OddBandFlag"
    Int8Field passBandNum;                      // "PassBandNum"
    float passDeviation;                        // "PassDeviation"
    Int8Field fullSweepFlag;                    // "FullSweepFlag"
    Block<Block<float, 2>, 4> bafCutLine;       // "BafCutLine" (2, 4)
    float bafCutFrac1;                          // "BafCutFrac1"
    float bafOrient;                            // "BafOrient"
    Int8Field rowNum;                           // "RowNum"
    Int8Field tubeNumBest;                      // "TubeNumBest"
    float baffleDiam;                           // "BaffleDiam"
    float lanePitch;                            // "LanePitch"
    float reserved2;                            // always 0
    float tieRodDiam, spacerDiam;               // "TieRodDiam", "SpacerDiam"
    float passNumIn, patternIn;                 // "PassNumIn", "PatternIn"
    Block<float, 5> winTubeNum;                 // "WinTubeNum"
    Block<float, 5> winRowNum;                  // "WinRowNum"
    float rowTubeMax;                           // "RowTubeMax"
    float shellID, tubePitch, shellTypeNo;      // "ShellID", "TubePitch", "ShellTypeNo"
    float bafTypeNo, tubePassLoutType, tubeOD;  // "BafTypeNo", "TubePassLoutType", "TubeOD"
};
static_assert(std::is_trivially_copyable_v<ResultsRecord>);
static_assert(sizeof(ResultsRecord) == 7272);
static_assert(offsetof(ResultsRecord, firstRowShift) == 7084);
static_assert(offsetof(ResultsRecord, bafCutLine) == 7120);
static_assert(offsetof(ResultsRecord, rowNum) == 7160);
static_assert(offsetof(ResultsRecord, winTubeNum) == 7204);
static_assert(offsetof(ResultsRecord, tubeOD) == 7268);

// Record 1 of unit 74: 27 items, 167376 bytes.
struct DrawingRecord {
    Int8Field useStoredLayout;                // "UseStoredLayout"
    Block<FixedText<400>, 400> tubeMap;       // "TubeMap"
    Block<float, 400> tubeLocX, tubeLocY;     // "TubeLocX", "TubeLocY"
    Int8Field tubeRowNum;                     // "TubeRowNum"
    Block<Int8Field, 400> tubeNumPerRow;      // "TubeNumPerRow"
    Int8Field passBandNumX;                   // "PassBandNumX"
    Block<Int8Field, 16> bandFirstRowX;       // "BandFirstRowX"
    Block<Int8Field, 16> bandRowNumX;         // "BandRowNumX"
    float tubeToTubeXDist;                    // "TubeToTubeXDist"
    Block<float, 4> bafCutDistFromCenter;     // "BafCutDistFromCenter"
    Block<float, 16> passRibDist;             // "PassRibDist"
    float tieRodNum;                          // "TieRodNum"
    Block<float, 24> tieRodLocX, tieRodLocY;  // "TieRodLocX", "TieRodLocY"
    float tieRodDia, spacerDia;               // "TieRodDia", "SpacerDia"
    float impPlateWidth, impPlateLength;      // "ImpPlateWidth", "ImpPlateLength"
    float impPlateDist, impPlateTks;          // "ImpPlateDist", "ImpPlateTks"
    float impProtType, impPlateDia;           // "ImpProtType", "ImpPlateDia"
    Block<float, 24> sealStripAngle;          // "SealStripAngle"
    Block<float, 24> sealStripHeight;         // "SealStripHeight"
    Block<float, 24> sealStripTks;            // "SealStripTks"
    Block<float, 24> sealStripOrient;         // "SealStripOrient"
};
static_assert(std::is_trivially_copyable_v<DrawingRecord>);
static_assert(sizeof(DrawingRecord) == 167376);
static_assert(offsetof(DrawingRecord, tubeLocX) == 160008);
static_assert(offsetof(DrawingRecord, tubeRowNum) == 163208);
static_assert(offsetof(DrawingRecord, tieRodNum) == 166764);
static_assert(offsetof(DrawingRecord, impPlateWidth) == 166968);
static_assert(offsetof(DrawingRecord, sealStripOrient) == 167280);

}  // namespace kalvo::layoutfiles
