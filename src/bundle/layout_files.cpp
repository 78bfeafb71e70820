// The tube layout work files: unit 73 holds the internal layout results in one unformatted
// sequential record, unit 74 the exported layout and drawing geometry (the tube map included)
// in record 1 of a direct-access file. Both are rewritten whole by every run.

#include "bundle/layout_files.h"

#include <cstdint>
#include <memory>

#include "bundle/state.h"
#include "bundle/steps.h"
#include "core/records/layoutfiles.h"
#include "engine.h"
#include "platform/recfile/recfile.h"
#include "run/filelayer.h"
#include "run/handover.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

namespace lf = layoutfiles;

// Moves the tube layout block and the window counts between the engine and two fixed records, one
// for each unit. One list of items for each record serves both directions, and the flag in Move
// decides which side is written, so saving and loading cannot drift apart. LAYSAV fills and writes
// the records one after the other. LAYLOD reads both into records of its own first and copies them
// into the engine only when both reads succeeded.
constexpr std::int64_t kLocation = 3;  // the temporary folder
constexpr const char* kResultsName = "FORT73";
constexpr const char* kDrawingName = "FORT74";

// One direction of the transfer between the blocks and a record.
struct Move {
    // True copies from the block into the record, false from the record into the block.
    bool save = true;

    // Both arguments must have the same type T, so a block member and a record field of different
    // types fail to compile here instead of being converted silently.
    template <typename T>
    void operator()(T& block, T& rec) const {
        if (save)
            rec = block;
        else
            block = rec;
    }
    // Int8Field is reached through set and get, so plain 8-byte integers need this overload; the
    // general one cannot match two different types.
    void operator()(std::int64_t& block, lf::Int8Field& rec) const {
        if (save)
            rec.set(block);
        else
            block = rec.get();
    }
    // Copies element by element through the integer overload, with indices from 1. N is deduced
    // from both sides, so arrays of unequal length do not compile.
    template <std::size_t N>
    void operator()(Block<std::int64_t, N>& block, Block<lf::Int8Field, N>& rec) const {
        for (long i = 1; i <= static_cast<long>(N); ++i) (*this)(block(i), rec(i));
    }
    // A reserved word: written as 0, read into nothing.
    void reserved(float& rec) const {
        // When loading, the word is skipped, as no block member belongs to it.
        if (save) rec = 0.f;
    }
};

// The 47 items of unit 73, in the record's order.
void resultsItems(const Move& mv, TubeLayout& b, WindowCounts& w, lf::ResultsRecord& r) {
    // Each call names its field, so the place of an item in the file comes from ResultsRecord and
    // not from the order of these calls. An item left out here would be neither saved nor
    // restored.
    mv(b.rowStartX, r.rowStartX);
    mv(b.rowCentreY, r.rowY);
    mv(b.rowHalfNum, r.rowHalfNum);
    mv(b.rowTubeNum, r.rowTubeNum);
    mv(b.bandFirstRow, r.bandFirstRow);
    mv(b.bandRowNum, r.bandRowNum);
    mv(b.bandTubeNum, r.bandTubeNum);
    mv(b.laneY, r.laneY);
    // Not the same item as passLayoutType further down, which goes to tubePassLoutType;
    // finishTubeLayout sets both members from the same arrangement, but they travel separately.
    mv(b.passArrangementType, r.passLoutType);
    mv(b.tubeFieldArea, r.tubeFieldArea);
    mv(b.tieRodX, r.tieRodX);
    mv(b.tieRodY, r.tieRodY);
    mv(b.rowPitchX, r.rowPitchX);
    mv(b.rowPitchY, r.rowPitchY);
    mv(b.otlRadius, r.otlRadius);
    mv(b.tubeRadius, r.tubeRadius);
    mv(b.passNum, r.passNum);
    mv.reserved(r.reserved1);
    mv(b.patternCode, r.patternCode);
    mv(b.gridOffsetX, r.gridOffsetX);
    mv(b.gridOffsetY, r.gridOffsetY);
    mv(b.firstRowShift, r.firstRowShift);
    mv(b.oddBandFlag, r.oddBandFlag);
    mv(b.passBandNum, r.passBandNum);
    mv(b.passDeviation, r.passDeviation);
    mv(b.fullSweepFlag, r.fullSweepFlag);
    mv(b.bafCutLine, r.bafCutLine);
    mv(b.bafCutFrac1, r.bafCutFrac1);
    mv(b.bafOrient, r.bafOrient);
    mv(b.rowNum, r.rowNum);
    mv(b.tubeNumBest, r.tubeNumBest);
    mv(b.baffleDiam, r.baffleDiam);
    mv(b.lanePitch, r.lanePitch);
    mv.reserved(r.reserved2);
    mv(b.tieRodDiam, r.tieRodDiam);
    mv(b.spacerDiam, r.spacerDiam);
    mv(b.passNumIn, r.passNumIn);
    mv(b.patternIn, r.patternIn);
    // These three items come from the window counts, which are kept outside the layout block.
    mv(w.winTubeNum, r.winTubeNum);
    mv(w.winRowNum, r.winRowNum);
    mv(w.rowTubeMax, r.rowTubeMax);
    mv(b.shellID, r.shellID);
    mv(b.tubePitch, r.tubePitch);
    mv(b.shellTypeNo, r.shellTypeNo);
    mv(b.bafTypeNo, r.bafTypeNo);
    mv(b.passLayoutType, r.tubePassLoutType);
    mv(b.tubeOD, r.tubeOD);
}

// The 27 items of record 1 of unit 74, in the record's order.
void drawingItems(const Move& mv, TubeLayout& b, lf::DrawingRecord& r) {
    mv(b.useStoredLayout, r.useStoredLayout);
    mv(b.tubeMap, r.tubeMap);
    // The row items here are the copies that LAYCPY makes from rowStartX, rowCentreY, rowNum and
    // rowTubeNum, so LAYCPY must have run after the last change to the rows for both files to
    // agree.
    mv(b.rowX, r.tubeLocX);
    mv(b.rowY, r.tubeLocY);
    mv(b.rowCount, r.tubeRowNum);
    mv(b.tubesPerRow, r.tubeNumPerRow);
    mv(b.passRibCount, r.passBandNumX);
    mv(b.bandFirstRowX, r.bandFirstRowX);
    mv(b.bandRowNumX, r.bandRowNumX);
    mv(b.tubeToTubeX, r.tubeToTubeXDist);
    mv(b.bafCutDistance, r.bafCutDistFromCenter);
    mv(b.passRibDistance, r.passRibDist);
    mv(b.tieRodNum, r.tieRodNum);
    mv(b.tieRodLocX, r.tieRodLocX);
    mv(b.tieRodLocY, r.tieRodLocY);
    mv(b.tieRodDia, r.tieRodDia);
    mv(b.spacerDia, r.spacerDia);
    mv(b.impPlateWidth, r.impPlateWidth);
    mv(b.impPlateLength, r.impPlateLength);
    mv(b.impPlateDist, r.impPlateDist);
    mv(b.impPlateTks, r.impPlateTks);
    mv(b.impProtType, r.impProtType);
    mv(b.impPlateDia, r.impPlateDia);
    mv(b.sealStripAngle, r.sealStripAngle);
    mv(b.sealStripHeight, r.sealStripHeight);
    mv(b.sealStripTks, r.sealStripTks);
    mv(b.sealStripOrient, r.sealStripOrient);
}

// Returns the result of FILOPN, where the callers take 0 as opened. Saving and loading pass
// different open codes.
int openDrawing(Engine& e, const char* openCode) {
    return FILOPN(e, 1, lf::DrawingUnit, kDrawingName, "TMP", kLocation, lf::DrawingRecordLength, 0,
                  openCode);
}
// The same FILOPN call serves for closing, with 2 in place of 1 as its first number.
void close(Engine& e, std::int64_t unit, const char* name, const char* openCode) {
    FILOPN(e, 2, unit, name, "TMP", kLocation, 0, 0, openCode);
}

}  // namespace

// Each record is filled completely before its unit is touched, and the two files are written
// independently: a drawing file that does not open leaves the results already handed over.
void LAYSAV(Engine& e) {
    const Move save{true};
    auto results = std::make_unique<lf::ResultsRecord>();
    resultsItems(save, e.tubeLayout, e.bundle.windows, *results);
    // The file layer reports a unit that does not open; nothing is written on it.
    writeHandover(e, lf::ResultsUnit, 0, "DUSVNWZZ", {{bytesOf(*results)}});

    auto drawing = std::make_unique<lf::DrawingRecord>();
    drawingItems(save, e.tubeLayout, *drawing);
    // The record is written only after a successful open, while the close below runs in either
    // case.
    if (openDrawing(e, "DUDVNWZZ") == 0)
        e.files.units.writeDirect(lf::DrawingUnit, 1, bytesOf(*drawing));
    close(e, lf::DrawingUnit, kDrawingName, "DUDVNWZZ");
}

int LAYLOD(Engine& e) {
    constexpr int kNotRead = 1;
    auto results = std::make_unique<lf::ResultsRecord>();
    auto drawing = std::make_unique<lf::DrawingRecord>();

    // The read is tried only when the open returned 0, and any status other than Ok counts as not
    // read.
    bool read =
        FILOPN(e, 1, lf::ResultsUnit, kResultsName, "TMP", kLocation, 0, 0, "DUSVOWZZ") == 0 &&
        e.files.units.readRecord(lf::ResultsUnit, writableBytesOf(*results)).status == recstat::Ok;
    // Closing comes before the test, so a failed read does not leave the unit open.
    close(e, lf::ResultsUnit, kResultsName, "DUSVOWZZ");
    // Unit 74 is not opened at all once unit 73 has failed.
    if (!read) return kNotRead;
    read = openDrawing(e, "DUDVOWZZ") == 0 &&
           e.files.units.readDirect(lf::DrawingUnit, 1, writableBytesOf(*drawing)) == recstat::Ok;
    close(e, lf::DrawingUnit, kDrawingName, "DUDVOWZZ");
    if (!read) return kNotRead;

    const Move load{false};
    // The engine changes only from here on, when both records are complete, so a failure cannot
    // leave results from one run beside drawing data from another state.
    resultsItems(load, e.tubeLayout, e.bundle.windows, *results);
    drawingItems(load, e.tubeLayout, *drawing);
    return 0;
}

}  // namespace kalvo
