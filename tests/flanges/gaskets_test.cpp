// Gasket rings, wrench clearance, gasket stress and the effective gasket seating width,
// worked by hand from the ring-width bands, the clearance table, S = Ab Sb / (pi/4 (OD^2 -
// ID^2)) and the Table 2-5.2 basic widths with b = 2.5 sqrt(b0) (millimetres) above 6.3 mm.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/input_ids.h"
#include "core/trace.h"
#include "engine.h"
#include "flange_run.h"
#include "flanges/gaskets.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace gaskets_test {

using test::show;

// The material codes are floats because the argument structs and GSKSTS take them that way. The
// expected results split them in two ways: 1389 and 1383 get a guide ring from OUTRNG while 1318
// does not, yet 1389 and 1318 both take the 0.125 allowance in GSKSTS and 1320 takes none.
constexpr float kGuideRingGasket = 1389.f;  // spiral wound with guide and inner rings
constexpr float kRingOnlyGasket = 1318.f;   // a ring-gasket material without a guide ring
constexpr float kPlainGasket = 1320.f;      // flat metal jacketed

// Fixture that gives the tests short access to the engine's master and input cells. Both accessors
// return references, so a test sets up a case by assigning through them before it calls the
// routine.
class Gaskets : public test::FlangeRun {
  protected:
    // GasketStress and TraceTagRestored never call freshRun themselves and rely on this one. The
    // table tests that write cells or switch units call it again for each row, so that one row's
    // settings do not reach the next.
    void SetUp() override { freshRun(); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
};

// The guide-ring joint of the worked example: side 1 gasket 1389 OD 24.5, 7/8 in bolts, bolt
// circle 26.0 by 1/8 in, 1 in from the bolt circle to the flange outside diameter.
GuideRingArgs guideJoint() {
    // These are inch values. Each test overrides the fields it varies, and gasketOD2 and
    // givenBoltCircle are left for the caller to set.
    GuideRingArgs a;
    a.boltDiameter = 0.875f;
    a.material1 = kGuideRingGasket;
    a.gasketOD1 = 24.5f;
    a.material2 = 0.f;
    a.ringWidth2 = -1.f;  // marks: a side without a guide ring keeps its outputs
    a.ringOD2 = -1.f;
    a.boltCircle = 26.f;
    a.edgeDistance = 1.f;
    a.boltCircleStep = 0.125f;
    return a;
}

TEST_F(Gaskets, GuideRingForcesTheBoltCircle) {
    struct Case {
        const char* why;
        float extraFlag, given, wgas, code, material2, od2;
        float width1, ringOD1, boltCircle, flangeOD;
        const char* source;
    };
    // The ring OD is the gasket OD plus two ring widths: 24.5 + 2 x 0.5 = 25.5. The 0.5 in width
    // belongs to the band above 24 in, which GuideRingWidthBands does not sample.
    const Case cases[] = {
        {"24.5 in gasket: 1/2 in ring", 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.5f, 25.5f, 26.5f, 28.5f,
         "25.5 + 0.875 + 0.125 = 26.5 > 26; 26.5 + 2 x 1 = 28.5"},
        {"extra clearance flag: + 1/4 + 1/8", 1.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.5f, 25.5f, 26.875f,
         28.875f, "26.5 + 0.25 + 0.125 = 26.875"},
        {"bolt circle given: kept, OD from it", 0.f, 27.f, 0.f, 1.f, 0.f, 0.f, 0.5f, 25.5f, 26.f,
         28.f, "no requirement; 26 + 2 = 28"},
        {"WGAS under ASME", 0.f, 0.f, 0.75f, 1.f, 0.f, 0.f, 0.75f, 26.f, 27.f, 29.f,
         "26 + 0.875 + 0.125 = 27.0"},
        {"WGAS ignored under RUVOZ rules", 0.f, 0.f, 0.75f, 2.f, 0.f, 0.f, 0.5f, 25.5f, 26.5f,
         28.5f, "DesignCodeSpec 2"},
        {"side 2 larger governs", 0.f, 0.f, 0.f, 1.f, 1383.f, 30.f, 0.5f, 25.5f, 32.f, 34.f,
         "30 + 1 = 31; 31 + 0.875 + 0.125 = 32.0 > 26.5"},
        {"side 2 ring-gasket without guide ring", 0.f, 0.f, 0.f, 1.f, kRingOnlyGasket, 30.f, 0.5f,
         25.5f, 26.5f, 28.5f, "1318 is not a guide-ring material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {show("boltCircle", c.boltCircle)}));
        // The run has to be renewed before the cells are written, because the flag, code and ring
        // width set below belong to this row alone.
        freshRun();
        M(cells::cylinder::FrontSideFlag) = c.extraFlag;
        M(cells::general::DesignCodeSpec) = c.code;
        // The given ring width replaces the band width under code 1 but not under code 2: 0.75
        // gives a ring OD of 24.5 + 1.5 = 26, while the ignored one leaves 25.5.
        in(in::GuideRingWidth) = c.wgas;
        GuideRingArgs a = guideJoint();
        a.material2 = c.material2;
        a.gasketOD2 = c.od2;
        // A positive given value switches off the minimum bolt circle. The row passes 27 here but
        // expects boltCircle to stay at 26 and the flange OD to be 26 + 2 x 1 = 28, so the OD
        // follows boltCircle and not this field.
        a.givenBoltCircle = c.given;
        if (c.given > 0.f) a.boltCircle = 26.f;
        OUTRNG(e(), a);
        EXPECT_FLOAT_EQ(a.ringWidth1, c.width1);
        EXPECT_FLOAT_EQ(a.ringOD1, c.ringOD1);
        EXPECT_FLOAT_EQ(a.boltCircle, c.boltCircle);
        EXPECT_FLOAT_EQ(a.flangeOD, c.flangeOD);
        // The 1383 row is the one where side 2 has a guide ring, so its outputs are written there.
        // In the other rows the -1 marks must survive exactly, which is why the comparison has no
        // tolerance.
        if (c.material2 != 1383.f) {
            EXPECT_EQ(a.ringWidth2, -1.f);
            EXPECT_EQ(a.ringOD2, -1.f);
        }
    }
}

TEST_F(Gaskets, GuideRingWidthBands) {
    struct Case {
        bool mm;
        float od, width;
        const char* source;
    };
    // Rows at a limit and just above it pin the strict comparison: 10 in stays in the 3/8 in band
    // and 10.01 in moves to 7/16 in. The metric rows repeat this at 254 mm, which is exactly 10
    // in, and at 254.1 mm, and also check that the converted width is rounded up.
    const Case cases[] = {
        {false, 10.f, 0.375f, "10 in is not above 10 in"},
        {false, 10.01f, 0.4375f, "above 10 in"},
        {false, 24.f, 0.4375f, "24 in is not above 24 in"},
        {false, 50.5f, 0.625f, "above 50 in"},
        {false, 70.5f, 0.75f, "above 70 in"},
        {true, 254.f, 10.f, "9.525 mm rounded up to 1 mm"},
        {true, 254.1f, 12.f, "7/16 in = 11.1125 mm rounded up"},
        {true, 1778.5f, 20.f, "3/4 in = 19.05 mm rounded up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.source, "ring width bands x u, strictly greater",
                                     {show("od", c.od), show("width", c.width)}));
        freshRun(c.mm);
        GuideRingArgs a = guideJoint();
        a.gasketOD1 = c.od;
        // With bolt circle and edge distance both zero, the row isolates the ring width. It also
        // lets the inch bolt size from guideJoint stand in the metric rows, since no bolt circle
        // result is checked.
        a.boltCircle = 0.f;
        a.edgeDistance = 0.f;
        OUTRNG(e(), a);
        EXPECT_FLOAT_EQ(a.ringWidth1, c.width);
        EXPECT_EQ(a.flangeOD, 0.f);  // no radial distance: no flange OD
    }
}

TEST_F(Gaskets, InnerRing) {
    struct Case {
        float d, wgin, code;
        std::int64_t flag;
        float width, id;
        const char* source;
    };
    // The gasket ID is the ring ID plus two widths, for example 30 + 2 x 0.375 = 30.75. A given
    // width of 0.5 counts under code 1 and gives 31, but under code 4 the band width is used
    // again.
    const Case cases[] = {
        {30.f, 0.f, 1.f, 1, 0.375f, 30.75f, "above 24 in: 3/8; 30 + 0.75"},
        {10.f, 0.f, 1.f, 0, 0.25f, 10.5f, "10 in: 1/4"},
        {60.f, 0.f, 1.f, 1, 0.5f, 61.f, "above 50 in: 1/2"},
        {30.f, 0.5f, 1.f, 1, 0.5f, 31.f, "WGIN under ASME"},
        {30.f, 0.5f, 4.f, 1, 0.375f, 30.75f, "WGIN ignored under EN 13445"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.source, "inner ring bands", {show("d", c.d)}));
        freshRun();
        M(cells::general::DesignCodeSpec) = c.code;
        in(in::InnerRingWidth) = c.wgin;
        InnerRingArgs a;
        a.ringID = c.d;
        a.flag = c.flag;
        // These marks show whether side 2 was written. Flag 1 copies the width and gasket ID to
        // side 2, and flag 0 must leave both at -1.
        a.width2 = -1.f;
        a.gasketID2 = -1.f;
        INRRNG(e(), a);
        EXPECT_FLOAT_EQ(a.width, c.width);
        EXPECT_FLOAT_EQ(a.gasketID, c.id);
        EXPECT_FLOAT_EQ(a.workingID, c.id);
        EXPECT_FLOAT_EQ(a.width2, c.flag == 1 ? c.width : -1.f);
        EXPECT_FLOAT_EQ(a.gasketID2, c.flag == 1 ? c.id : -1.f);
    }
}

TEST_F(Gaskets, WrenchClearance) {
    struct Case {
        bool mm;
        float bolt, clearance;
    };
    // The bolt size picks a row in inches and the clearance is scaled back to job units. A 30 mm
    // bolt is 1.18 in, which falls in the 2 in row and gives 50.8 mm; a 20 mm bolt is 0.79 in and
    // gives 1.5 in, or 38.1 mm.
    const Case cases[] = {
        {false, 1.f, 1.5f},       {false, 1.125f, 2.f}, {false, 1.5f, 2.5f},
        {false, 1.875f, 3.0625f}, {false, 2.5f, 3.5f},  {false, 3.f, 4.75f},
        {false, 4.f, 4.75f},      {true, 30.f, 50.8f},  {true, 20.f, 38.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace("clearance table x u", "at least 1-1/8 in: 2 in, ...",
                                     {show("bolt", c.bolt)}));
        freshRun(c.mm);
        EXPECT_NEAR(BLTRAD(e(), c.bolt), c.clearance, 1e-4f);
    }
}

TEST_F(Gaskets, GasketStress) {
    struct Case {
        float id, od, m1, m2, allowance, stress;
        const char* source;
    };
    // The allowance comes off the OD before the area is taken, and a ring-gasket material on
    // either side is enough to trigger it. It can use up a thin gasket: 14.3 - 0.125 = 14.175 is
    // less than the 14.25 ID, so the stress must be 0 and not negative.
    const Case cases[] = {
        {12.75f, 14.25f, kGuideRingGasket, 0.f, 0.125f, 4306.94f,
         "125000 / (0.785398 (14.125^2 - 12.75^2)) = 125000 / 29.0228"},
        {12.75f, 14.25f, kPlainGasket, 0.f, 0.f, 3929.75f,
         "125000 / (0.785398 x 40.5) = 125000 / 31.8086"},
        {12.75f, 14.25f, kPlainGasket, kRingOnlyGasket, 0.125f, 4306.94f,
         "side 2's 1318 is a ring-gasket material"},
        {14.25f, 14.3f, kGuideRingGasket, 0.f, 0.125f, 0.f, "14.175^2 < 14.25^2: no net area"},
        {14.25f, 14.25f, kPlainGasket, 0.f, 0.f, 0.f, "zero net area: no division"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.source, "Ab S / (pi/4 ((OD - allowance)^2 - ID^2))",
                                     {show("stress", c.stress)}));
        // The bolt load is 5 x 25000 = 125000, the numerator in the worked sources above. The
        // inputs that vary all go in as arguments, so the rows can share one run.
        const GasketStress r = GSKSTS(e(), c.id, c.od, 5.f, 25000.f, 0.f, 3.141593f, c.m1, c.m2);
        EXPECT_FLOAT_EQ(r.ringAllowance, c.allowance);
        EXPECT_NEAR(r.stress, c.stress, 0.02f);
    }
}

// Covers the basic width b0 for the facing sketches, the step from b0 to the effective width b,
// and the corrections EGWI writes back to its arguments.
TEST_F(Gaskets, EffectiveWidth) {
    struct Case {
        bool mm;
        float N;
        std::int64_t sketch, column;
        float w, T, type;
        float b0, b, wOut;
        std::int64_t sketchOut, columnOut;
        const char* source;
    };
    // At exactly 1/4 in both rules agree, as 0.5 sqrt(0.25) = 0.25, so the inch limit is probed at
    // 0.24 and 0.26. At 6.3 mm they differ, 2.5 sqrt(6.3) = 6.275, so that row does show which
    // side the limit belongs to. The metric factor is rounded: 9.525 mm gives 7.71565 mm, not 25.4
    // x 0.306186 = 7.777.
    const Case cases[] = {
        {false, 0.75f, 1, 2, 0.f, 0.125f, 0.f, 0.375f, 0.306186f, 0.f, 1, 2,
         "inch job: N/2 = 0.375 in > 1/4 in: 0.5 sqrt(0.375) = 0.306186 in"},
        {true, 19.05f, 1, 2, 0.f, 3.f, 0.f, 9.525f, 7.71565f, 0.f, 1, 2, "the same in mm"},
        {false, 0.48f, 1, 1, 0.f, 0.125f, 0.f, 0.24f, 0.24f, 0.f, 1, 1, "0.24 in <= 1/4 in"},
        {false, 1.f, 2, 1, 0.f, 0.125f, 0.f, 0.5f, 0.353553f, 0.f, 2, 1,
         "0.5 in: 0.5 sqrt(0.5)"},
        {false, 0.52f, 1, 2, 0.f, 0.125f, 0.f, 0.26f, 0.254951f, 0.f, 1, 2,
         "0.26 in, just above 1/4 in: 0.5 sqrt(0.26)"},
        {true, 12.4f, 1, 2, 0.f, 3.f, 0.f, 6.2f, 6.2f, 0.f, 1, 2,
         "mm job: 6.2 mm, above 6 but not above 6.3, keeps b0"},
        {true, 12.6f, 1, 2, 0.f, 3.f, 0.f, 6.3f, 6.3f, 0.f, 1, 2, "exactly 6.3 mm keeps b0"},
        {true, 16.f, 1, 2, 0.f, 3.f, 0.f, 8.f, 7.07107f, 0.f, 1, 2, "2.5 sqrt(8)"},
        {false, 0.75f, 3, 1, 1.f, 0.125f, 0.f, 0.375f, 0.306186f, 0.75f, 3, 1,
         "w cut to N; min((0.75+0.125)/2, (0.75+0.75)/4) = 0.375"},
        {false, 0.125f, 3, 2, 0.f, 0.f, 0.f, 0.0625f, 0.0625f, 0.125f, 3, 2,
         "tongue width and gasket thickness not given: w = N, min((0.125+0)/2, "
         "(0.125+0.125)/4) = 0.0625, not a gasket of no width"},
        {false, 0.5f, 5, 2, 0.4f, 0.125f, 0.f, 0.21875f, 0.21875f, 0.25f, 5, 2,
         "w cut to N/2; (0.25 + 1.5)/8"},
        {false, 0.5f, 5, 1, 0.2f, 0.125f, 0.f, 0.175f, 0.175f, 0.2f, 5, 1, "(0.2 + 0.5)/4"},
        {false, 0.5f, 6, 1, 0.f, 0.125f, 0.f, 0.125f, 0.125f, 0.f, 6, 1, "N/4"},
        {false, 0.5f, 7, 2, 0.f, 0.125f, 0.f, 0.21875f, 0.21875f, 0.f, 7, 2, "7N/16"},
        {false, 0.5f, 8, 2, 0.f, 0.125f, 0.f, 0.1875f, 0.1875f, 0.f, 8, 2, "3N/8"},
        {false, 0.5f, 0, 2, 0.f, 0.125f, 0.f, 0.25f, 0.25f, 0.f, 1, 2,
         "sketch 0 works as 1 (0.25 in, not above 1/4 in: b = b0)"},
        {false, 0.5f, 10, 1, 0.f, 0.125f, 0.f, 0.25f, 0.25f, 0.f, 1, 1,
         "sketch 10 works as 1 (0.25 in, not above 1/4 in: b = b0)"},
        {false, 0.5f, 9, 2, 0.f, 0.125f, 0.f, 0.25f, 0.25f, 0.f, 1, 2,
         "invalid 92: sketch 1, column 2, N/2 (0.25 in: b = b0)"},
        {false, 0.5f, 1, 3, 0.f, 0.125f, 0.f, 0.25f, 0.25f, 0.f, 1, 2,
         "invalid 13: N/2 (0.25 in: b = b0)"},
        {false, 0.5f, 1, 2, 0.f, 0.125f, 3.f, 0.0625f, 0.0625f, 0.5f, 9, 1,
         "ring joint without nubbin: w = N, b0 = N/8"},
        {false, 0.5f, 1, 2, 0.25f, 0.125f, 3.f, 0.03125f, 0.03125f, 0.25f, 9, 1, "ring joint: w/8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.source, "Table 2-5.2 basic and effective widths",
                                     {show("N", c.N), show("b", c.b)}));
        freshRun(c.mm);
        // EGWI takes sketch, column and w by reference and may change them: an invalid facing
        // falls back to sketch 1 column 2, type 3 forces sketch 9 column 1, and w is cut to its
        // limit or filled from N. Local copies keep the const row intact for the checks below.
        std::int64_t sketch = c.sketch, column = c.column;
        float w = c.w;
        const EffectiveGasketWidth r = EGWI(e(), c.N, sketch, column, w, c.T, c.type);
        // Millimetre widths are about 25 times larger and their expected values carry fewer
        // decimals, so they get the wider tolerance. It is still far below the 0.025 mm gap
        // between the two rules near 6.3 mm.
        const float tol = c.mm ? 1e-3f : 2e-6f;
        EXPECT_NEAR(r.b0, c.b0, tol);
        EXPECT_NEAR(r.b, c.b, tol);
        EXPECT_FLOAT_EQ(w, c.wOut);
        EXPECT_EQ(sketch, c.sketchOut);
        EXPECT_EQ(column, c.columnOut);
    }
}

TEST_F(Gaskets, InvalidFacingWarnings) {
    // Sketch 9 with column 2 is invalid when the gasket type is not the ring joint. It posts 621
    // with the rejected sketch and column as values, and 328 as well.
    std::int64_t sketch = 9, column = 2;
    float w = 0.f;
    auto got = posts([&] { EGWI(e(), 0.5f, sketch, column, w, 0.125f, 0.f); });
    test::expectMessages(got, {{621, 9.f, 2.f}, {328}});

    freshRun();
    // Both arguments must be set again, because the call before replaced them with the fallback
    // facing. A bad column on a valid sketch posts 328 without 621.
    sketch = 1;
    column = 3;
    got = posts([&] { EGWI(e(), 0.5f, sketch, column, w, 0.125f, 0.f); });
    test::expectMessages(got, {{328}});

    freshRun();
    // Sketch 4 with column 2 is a valid facing, so nothing may be posted.
    sketch = 4;
    column = 2;
    got = posts([&] { EGWI(e(), 0.5f, sketch, column, w, 0.125f, 0.f); });
    EXPECT_TRUE(got.empty());
}

TEST_F(Gaskets, TraceTagRestored) {
    // The word stands for the caller's tag. It must read the same after EGWI returns, or the
    // caller would go on under a tag that is not its own.
    e().run.trace.setWord(TraceCtl::kCurrentTag, "SPCF");
    std::int64_t sketch = 9, column = 2;  // the warning path
    float w = 0.f;
    EGWI(e(), 0.5f, sketch, column, w, 0.125f, 0.f);
    EXPECT_EQ(e().run.trace.word(TraceCtl::kCurrentTag), "SPCF");
    // A valid facing takes the route without warnings, so the tag is checked on that way out too.
    sketch = 1;
    column = 2;
    EGWI(e(), 0.5f, sketch, column, w, 0.125f, 0.f);
    EXPECT_EQ(e().run.trace.word(TraceCtl::kCurrentTag), "SPCF");
}

}  // namespace gaskets_test
}  // namespace
}  // namespace kalvo
