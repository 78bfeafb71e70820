// The impingement plate, the baffle window counts and the list of distinct values. Every
// expected value is worked by hand; the working is beside it.

#include "bundle/layout_windows.h"

#include <gtest/gtest.h>

#include <memory>

#include "bundle/state.h"
#include "bundle/tublay.h"
#include "core/cells/bundle.h"
#include "engine.h"
#include "layout_bundle.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layout_windows_test {

using test::caseTrace;
namespace bdl = cells::bundle;

constexpr const char* kHand = "worked by hand";

struct Bench {
    std::unique_ptr<Engine> e = test::makeEngine();
    TubeLayout& b = e->tubeLayout;
    TubeGrid& g = e->bundle.tubeGrid;
    WindowCounts& w = e->bundle.windows;
};

// The reference bundle (rows y = -3 .. 3 of 4, 6, 6, 6, 6, 6, 4 tubes, cut lines at -2 and 2),
// laid out with a shell inlet of 6 in bore on top and an impingement plate of type 2 under
// a 6.625 in nozzle.
void referenceLayout(Bench& r, float type, float gap) {
    TubLayArgs a = test::layoutBundleArgs();
    r.b.shellInletID = 6.f;
    r.b.shellInletOrient = 0;
    a.impingement = {6.625f, 0.f, 0.f, type, gap, 0.f, 0.f, 0.f, 0.f, 0.f};
    V_TUBLAY(*r.e, a);
}

// Zone 1 is -4 .. -2: row y = -3 lies wholly inside (-3.375 .. -2.625), row y = -2 only
// touches it (-2.375 .. -1.625): 4 + 6 / 2 = 7 tubes, 1.5 rows; zone 2 the mirror.
TEST(WindowCounts, HorizontalCutsCountRows) {
    Bench r;
    referenceLayout(r, 0.f, 0.f);
    EXPECT_FLOAT_EQ(r.b.bafCutLine(1)(1), -2.f);
    EXPECT_FLOAT_EQ(r.b.bafCutLine(1)(2), 2.f);
    const float tubes[] = {7.f, 7.f, 0.f, 0.f, 0.f};
    const float rows[] = {1.5f, 1.5f, 0.f, 0.f, 0.f};
    for (long i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(r.w.winTubeNum(i), tubes[i - 1]) << "zone " << i;
        EXPECT_FLOAT_EQ(r.w.winRowNum(i), rows[i - 1]) << "zone " << i;
    }
    EXPECT_FLOAT_EQ(r.w.rowTubeMax, 6.f);
    EXPECT_EQ(r.b.bafTypeNo, 1.f);
}

// Vertical cuts on the same grid (columns x = -2.5 .. 2.5 of 5, 7, 7, 7, 7, 5 tubes).
TEST(WindowCounts, VerticalCutsCountColumns) {
    struct Case {
        float cut;
        float tubes, columns;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 5.f, 1.f, "column -2.5 wholly inside -4 .. -2, -1.5 beyond"},
        {1.7f, 8.5f, 1.5f, "column -1.5 (-1.875 .. -1.125) touches -4 .. -1.7: 7 halves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        referenceLayout(r, 0.f, 0.f);
        r.b.bafOrient = 2.f;
        r.b.bafCutLine(1)(1) = -c.cut;
        r.b.bafCutLine(1)(2) = c.cut;
        WINCNT(r.b, r.g, r.w);
        EXPECT_FLOAT_EQ(r.w.winTubeNum(1), c.tubes);
        EXPECT_FLOAT_EQ(r.w.winRowNum(1), c.columns);
        EXPECT_FLOAT_EQ(r.w.winTubeNum(2), c.tubes) << "the mirror zone";
        EXPECT_FLOAT_EQ(r.w.winRowNum(2), c.columns);
        EXPECT_FLOAT_EQ(r.w.rowTubeMax, 7.f) << "the fullest column";
    }
}

// Double segmental: zone 1 between the first cut lines (-1.2 .. 1.2: row 0 inside, rows -1
// and 1 touch: 6 + 3 + 3 tubes, 2 rows), zone 2 -4 .. -2.7 (row -3 reaches -2.625: 2
// tubes, half a row), zone 3 the mirror. Types outside 1 .. 3 become 1.
TEST(WindowCounts, BaffleTypes) {
    Bench r;
    referenceLayout(r, 0.f, 0.f);
    r.b.bafTypeNo = 2.f;
    r.b.bafCutLine(1)(1) = -1.2f;
    r.b.bafCutLine(1)(2) = 1.2f;
    r.b.bafCutLine(2)(1) = -2.7f;
    r.b.bafCutLine(2)(2) = 2.7f;
    WINCNT(r.b, r.g, r.w);
    EXPECT_FLOAT_EQ(r.w.winTubeNum(1), 12.f);
    EXPECT_FLOAT_EQ(r.w.winRowNum(1), 2.f);
    EXPECT_FLOAT_EQ(r.w.winTubeNum(2), 2.f);
    EXPECT_FLOAT_EQ(r.w.winRowNum(2), 0.5f);
    EXPECT_FLOAT_EQ(r.w.winTubeNum(3), 2.f);
    EXPECT_FLOAT_EQ(r.w.winTubeNum(4), 0.f);
    for (const float type : {0.f, 4.f, 5.f, 7.f}) {
        r.b.bafTypeNo = type;
        WINCNT(r.b, r.g, r.w);
        EXPECT_EQ(r.b.bafTypeNo, 1.f) << type;
    }
}

TEST(WindowCounts, DistinctValues) {
    DistinctValues list;
    EXPECT_EQ(UNQLST(list, 2, 1.f), 1);
    EXPECT_EQ(UNQLST(list, 2, 1.00005f), 0) << "within 1e-4";
    EXPECT_EQ(UNQLST(list, 2, 1.0002f), 1);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(UNQLST(list, 1, 0.f), 0);
    EXPECT_EQ(list.count, 0);
    for (long i = 1; i <= 400; ++i) EXPECT_EQ(UNQLST(list, 2, static_cast<float>(i)), 1);
    EXPECT_EQ(list.count, 400);
    // A full list: a new value counts as new and is not stored, so it stays new.
    EXPECT_EQ(UNQLST(list, 2, 1000.f), 1);
    EXPECT_EQ(UNQLST(list, 2, 1000.f), 1);
    EXPECT_EQ(UNQLST(list, 2, 400.f), 0);
    EXPECT_EQ(list.count, 400);
}

// Type 2 on the reference layout: nozzle gap 4 - 3 - 0.375 = 0.625 under the inlet on top;
// plate 6.625 (the nozzle, below 8 - 0.125), 0.25 thick, 0.625 - 0.25 - 0.125 = 0.25 from
// the tubes; a gap of 0.02 is none: 0.375.
TEST(ImpingementPlate, UnderTheInletOfTheLayout) {
    struct Case {
        float gap, distance;
        const char* why;
    };
    const Case cases[] = {{0.f, 0.25f, "the default gap 1/8"}, {0.02f, 0.375f, "no gap"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        referenceLayout(r, 2.f, c.gap);
        EXPECT_FLOAT_EQ(r.b.nozzleTubeGap(1), 0.625f);
        EXPECT_FLOAT_EQ(r.b.impProtType, 2.f);
        EXPECT_FLOAT_EQ(r.b.impPlateDia, 6.625f);
        EXPECT_FLOAT_EQ(r.b.impPlateTks, 0.25f);
        EXPECT_FLOAT_EQ(r.b.impPlateDist, c.distance);
        EXPECT_FLOAT_EQ(r.e->master.M(bdl::ImpPlateDiameter), 6.625f);
        EXPECT_FLOAT_EQ(r.e->master.M(bdl::ImpPlateThickness), 0.25f);
    }
}

// The plate by type from the arguments: shell 24, inlet 6.625, second nozzle 8.625 (the
// size default), nozzle gap 2 preset; 9 in every plate field before the call.
TEST(ImpingementPlate, ByType) {
    struct Case {
        ImpPrtArgs a;
        float dia, length, width, tks, dist;
        const char* why;
    };
    const auto args = [](float type) {
        ImpPrtArgs a;
        a.shellID = 24.f;
        a.inletOD = 6.625f;
        a.secondOD = 8.625f;
        a.type = type;
        return a;
    };
    ImpPrtArgs given = args(2.f);
    given.diameter = 10.f;
    given.thickness = 0.5f;
    given.distance = 1.f;
    ImpPrtArgs width5 = args(5.f);
    width5.width = 5.f;
    ImpPrtArgs si = args(2.f);
    si.unitSystem = 2.f;
    si.shellID = 600.f;
    si.inletOD = 168.3f;
    si.secondOD = 0.f;
    ImpPrtArgs small = args(2.f);
    small.shellID = 6.f;
    small.secondOD = 0.f;
    ImpPrtArgs none = args(4.f);
    none.inletOD = none.secondOD = 0.f;
    const Case cases[] = {
        {args(2.f), 8.625f, 9.f, 9.f, 0.25f, 1.625f, "2 - 0.25 - 0.125"},
        {args(3.f), 6.625f, 9.f, 9.f, 0.25f, 9.f, "the inlet nozzle, no distance"},
        {args(4.f), 9.f, 8.625f, 8.625f, 0.25f, 1.625f, "length and width by the size"},
        {width5, 9.f, 6.625f, 5.f, 0.25f, 9.f, "type 5: the inlet nozzle, width given"},
        {given, 10.f, 9.f, 9.f, 0.5f, 1.f, "all given"},
        {si, 168.3f, 9.f, 9.f, 6.f, 41.f, "millimetres: 50 - 6 - 3"},
        {small, 5.875f, 9.f, 9.f, 0.25f, 1.625f, "limited to 6 - 0.125"},
        {none, 9.f, 0.f, 0.f, 0.25f, 1.625f, "no nozzle: 0"},
        {args(1.f), 9.f, 9.f, 9.f, 9.f, 9.f, "type 1 sets no plate field"},
        {args(6.f), 9.f, 9.f, 9.f, 9.f, 9.f, "type 6 sets no plate field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        Bench r;
        r.b.impPlateDia = r.b.impPlateLength = r.b.impPlateWidth = 9.f;
        r.b.impPlateTks = r.b.impPlateDist = 9.f;
        r.b.nozzleTubeGap(1) = c.a.unitSystem > 1.f ? 50.f : 2.f;
        IMPPRT(r.b, c.a, &r.e->master);
        EXPECT_FLOAT_EQ(r.b.impProtType, c.a.type);
        EXPECT_FLOAT_EQ(r.b.impPlateDia, c.dia);
        EXPECT_FLOAT_EQ(r.b.impPlateLength, c.length);
        EXPECT_FLOAT_EQ(r.b.impPlateWidth, c.width);
        EXPECT_FLOAT_EQ(r.b.impPlateTks, c.tks);
        EXPECT_FLOAT_EQ(r.b.impPlateDist, c.dist);
        const bool sets = c.a.type >= 2.f && c.a.type <= 5.f;
        EXPECT_FLOAT_EQ(r.e->master.M(bdl::ImpPlateDiameter), sets ? c.dia : 0.f);
        EXPECT_FLOAT_EQ(r.e->master.M(bdl::ImpPlateThickness), sets ? c.tks : 0.f);
        EXPECT_FLOAT_EQ(r.e->master.M(bdl::ImpPlateWidth), sets ? c.width : 0.f);
        EXPECT_FLOAT_EQ(r.e->master.M(bdl::ImpPlateLength), sets ? c.length : 0.f);
    }
}

// A layout of its own writes no cell of the run.
TEST(ImpingementPlate, NoCellsWithoutTheRunsLayout) {
    Bench r;
    ImpPrtArgs a;
    a.shellID = 24.f;
    a.inletOD = 6.625f;
    a.type = 2.f;
    TubeLayout own{};
    IMPPRT(own, a, nullptr);
    EXPECT_FLOAT_EQ(own.impPlateDia, 6.625f);
    EXPECT_EQ(r.e->master.M(bdl::ImpPlateDiameter), 0.f);
}

}  // namespace layout_windows_test
}  // namespace
}  // namespace kalvo
