// The impact-test exemption curves (Fig. UCS-66) at a governing thickness, the fixed
// temperatures of listed bolting, and the coincident ratio with its temperature reduction
// (Fig. UCS-66.1) of each kind of component, with the ratio details it leaves.
//
// The reduction T(r) = 1529.2113 - 9087.073 r + 22341.002 r^2 - 27460.553 r^3
// + 16699.82 r^4 - 4022.3845 r^5 (0.35 < r <= 1), worked by hand:
//   T(0.36) = 128.2303; T(0.5) = 56.3954; T(0.75) is not needed; T(0.8) = 20.1824;
//   T(1) = 1529.2113 - 9087.073 + 22341.002 - 27460.553 + 16699.82 - 4022.3845 = 0.0228;
//   T(0.6 / 0.875 = 0.685714) = 31.2966 (/ 1.8 = 17.3870);
//   T(0.48 / 0.875 = 0.548571) = 46.6509; T(0.6 / 0.6875 = 0.872727) = 12.6714;
//   T(0.17 / 0.3875 = 0.438710) = 77.0778; T(0.775 / 1.375 = 0.563636) = 44.3669.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "closing/mdmt_curves.h"
#include "closing_bench.h"
#include "core/cells/bundle.h"
#include "core/cells/flange.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/boltedcover.h"
#include "core/records/shellpart.h"
#include "core/slots.h"
#include "run/state.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace mdmt_curves_test {

using test::caseTrace;
using test::show;
namespace cv = code::mdmt;
namespace sp = shellpart;

constexpr float kUnset = 999.f;  // an MDMT a lookup must leave as it was

float curve(Engine& e, float inches, long code) {
    float t = kUnset;
    MDMCRV(e, inches, code, t);
    return t;
}

TEST(ExemptionCurves, QuotedRowsAndInterpolation) {
    struct Case {
        float inches;
        float a, b, c, d;
        const char* why;
    };
    const Case cases[] = {
        {0.25f, 18.f, -20.f, -55.f, -55.f, "the first row"},
        {1.f, 68.f, 31.f, -3.f, -30.f, "a row of the table"},
        // (25 + 32) / 2, (-13 - 7) / 2, (-40 - 32) / 2, D -55 on both rows
        {0.46875f, 28.5f, -10.f, -36.f, -55.f, "halfway between 0.4375 and 0.5"},
        // (106 + 107) / 2, (71 + 73) / 2, (35 + 36) / 2, (5 + 6) / 2
        {2.59375f, 106.5f, 72.f, 35.5f, 5.5f, "halfway between 2.5625 and 2.625"},
        // a quarter of the way: 32 + 5/4, -7 + 6/4, -32 + 6/4, -55 + 4/4
        {0.515625f, 33.25f, -5.5f, -30.5f, -54.f, "a quarter from 0.5 to 0.5625"},
        {6.f, 120.f, 104.f, 66.f, 39.f, "the last row"},
        {7.f, 120.f, 104.f, 66.f, 39.f, "beyond the table: the 6 in row"},
        {0.1f, 18.f, -20.f, -55.f, -55.f, "below the table: the 0.25 in row"},
    };
    test::ClosingBench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(
            caseTrace(c.why, "the quoted rows of Table UCS-66, by hand", {show("x", c.inches)}));
        EXPECT_FLOAT_EQ(curve(b.e, c.inches, cv::CurveA), c.a);
        EXPECT_FLOAT_EQ(curve(b.e, c.inches, cv::CurveB), c.b);
        EXPECT_FLOAT_EQ(curve(b.e, c.inches, cv::CurveC), c.c);
        EXPECT_FLOAT_EQ(curve(b.e, c.inches, cv::CurveD), c.d);
    }
    EXPECT_EQ(b.logsNaming("MDMCRV"), 0) << "no lookup fell between rows not in the data";
}

TEST(ExemptionCurves, OtherCurveCodesLeaveTheTemperature) {
    test::ClosingBench b;
    for (const long code : {0L, 1L, 6L, -3L}) EXPECT_EQ(curve(b.e, 1.f, code), kUnset) << code;
    EXPECT_EQ(curve(b.e, std::numeric_limits<float>::quiet_NaN(), cv::CurveA), kUnset);
}

// Between rows that are not in the data the value lies on the straight line between the
// nearest rows that are, and the run's first such lookup names the table, the thickness and
// the rows it reads between.
TEST(ExemptionCurves, GapReadBetweenTheNearestRows) {
    struct Case {
        float inches;
        long curve;
        float expected;
        const char* why;
    };
    const Case cases[] = {
        // B: 15 + (31 - 15) (0.875 - 0.75) / (1 - 0.75) = 15 + 16 x 0.5 = 23
        {0.875f, cv::CurveB, 23.f, "midway between the 0.75 and 1 in rows"},
        // B: 15 + 16 x (0.765625 - 0.75) / 0.25 = 15 + 16 x 0.0625 = 16 (a ring 3.0625 in / 4)
        {0.765625f, cv::CurveB, 16.f, "just above the 0.75 in row"},
        // A: 18 + (25 - 18) (0.3125 - 0.25) / (0.4375 - 0.25) = 18 + 7 / 3 = 20.333333
        {0.3125f, cv::CurveA, 20.333333f, "a missing row: between 0.25 and 0.4375 in"},
        // B: 102 + (104 - 102) (5.875 - 5.75) / 0.25 = 103
        {5.875f, cv::CurveB, 103.f, "between the 5.75 and 6 in rows"},
        // A: 32 + (37 - 32) / 2 = 34.5, both neighbours held
        {0.53125f, cv::CurveA, 34.5f, "neighbours present: no gap"},
    };
    test::ClosingBench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the held rows of Table UCS-66, by hand",
                               {show("x", c.inches), show("curve", c.curve)}));
        EXPECT_NEAR(curve(b.e, c.inches, c.curve), c.expected, 1e-4f);
    }
    EXPECT_EQ(b.logsNaming("MDMCRV"), 1) << "one line per run";
    EXPECT_EQ(b.logsNaming("no rows between 0.75 and 1 in; thickness 0.875 in is read on the "
                           "straight line between them"),
              1);

    b.e.beginRun();
    b.tree.setPaths();
    curve(b.e, 3.5f, cv::CurveA);
    EXPECT_EQ(b.logsNaming("MDMCRV"), 2) << "a new run reports again";
}

TEST(BoltingTemperatures, ListedMaterials) {
    struct Case {
        long material;
        float diameter;
        int units;  // 1 US, 2 SI
        float expected;
        const char* why;
    };
    const Case cases[] = {
        {1159, 2.5f, 1, -55.f, "B7 up to 2.5 in"},
        {1159, 2.51f, 1, -40.f, "B7 above 2.5 in"},
        {1268, 63.5f, 2, -55.f, "SI: 63.5 mm is 2.5 in"},
        {1246, 64.f, 2, -40.f, "SI: 64 mm is above"},
        {1158, 1.f, 1, -20.f, "the -20 F list"},
        {1161, 1.f, 1, -55.f, "1161"},
        {1270, 1.f, 1, 20.f, "the 20 F list"},
        {6511, 1.f, 1, 0.f, "the 0 F list"},
        {6536, 1.f, 1, -100.f, "6536"},
        {6557, 1.f, 1, -150.f, "the -150 F list"},
        {6624, 1.f, 1, -325.f, "the -325 F list"},
        {6614, 1.f, 1, -425.f, "the -425 F list"},
        {1107, 1.f, 1, kUnset, "not a listed bolting material"},
    };
    test::ClosingBench b;
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the bolting table", {show("material", c.material)}));
        test::setUnits(b.e, c.units);
        float t = kUnset;
        MDMBLT(b.e, c.material, t, c.diameter);
        EXPECT_EQ(t, c.expected);
    }
}

TEST(RatioReduction, FittedCurveAndItsEnds) {
    struct Case {
        float ratio, expected, tolerance;
        const char* why;
    };
    const Case cases[] = {
        {0.2f, 140.f, 0.f, "below 0.35: the largest reduction"},
        {0.35f, 140.f, 0.f, "at 0.35: the largest reduction, not the curve (137.6)"},
        {0.36f, 128.230f, 0.01f, "the curve"},
        {0.5f, 56.395f, 0.01f, "the curve"},
        {0.8f, 20.182f, 0.01f, "the curve"},
        {1.f, 0.023f, 0.002f, "the curve cancels at 1 (0.0228 in exact arithmetic)"},
        {1.01f, 0.f, 0.f, "above 1: none"},
        {std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f, "no ratio: no credit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("ratio", c.ratio)}));
        EXPECT_NEAR(ratioReduction(c.ratio), c.expected, c.tolerance);
    }
}

class CoincidentRatio : public ::testing::Test {
  protected:
    float ratios(int array, long s) { return b.e.closing.mdmtRatios.at(array, s); }
    void pressures(long s, float mawp, float map) {
        b.e.mawp.at(mawp::Design, s) = mawp;
        b.e.mawp.at(mawp::Ambient, s) = map;
    }
    // The design pressures of the shell side and the tube side.
    void sides(float shell, float tube) {
        b.M(cells::side::DesignPressure, slot::ShellSide) = shell;
        b.M(cells::side::DesignPressure, slot::TubeSide) = tube;
    }
    // The shell's record: tr 0.6, E 1.0, tn 1.0, c 0.125 unless a test says otherwise.
    void shellRecord(float efficiency = 1.f, float corrosion = 0.125f) {
        b.storeRecord(slot::Shell, {{sp::Required, 0.6f},
                                    {sp::Efficiency, efficiency},
                                    {sp::Nominal, 1.f},
                                    {sp::Corrosion, corrosion}});
    }
    void expectDetails(long s, float tr, float e, float tn, float c, float r) {
        EXPECT_FLOAT_EQ(ratios(mdmtratio::Required, s), tr);
        EXPECT_FLOAT_EQ(ratios(mdmtratio::Efficiency, s), e);
        EXPECT_FLOAT_EQ(ratios(mdmtratio::Nominal, s), tn);
        EXPECT_FLOAT_EQ(ratios(mdmtratio::Corrosion, s), c);
        EXPECT_NEAR(ratios(mdmtratio::StressRatio, s), r, 1e-5f);
    }

    test::ClosingBench b;
};

// tr E / (tn - c) = 0.6 x 1 / (1 - 0.125) = 0.685714; the shell takes no pressure ratio
// (its side pressure over its MAWP would be 0.5), and none is kept for the report.
TEST_F(CoincidentRatio, ShellFromItsRecord) {
    shellRecord();
    sides(50.f, 0.f);
    pressures(slot::Shell, 100.f, 200.f);
    const MdmtRatio r = MDMRAT(b.e, slot::Shell);
    expectDetails(slot::Shell, 0.6f, 1.f, 1.f, 0.125f, 0.685714f);
    EXPECT_NEAR(r.ratio, 0.685714f, 1e-5f);
    EXPECT_NEAR(r.reduction, 31.2966f, 0.005f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Mawp, slot::Shell), 0.f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Pressure, slot::Shell), 0.f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::PressureRatio, slot::Shell), 1.f);

    test::setUnits(b.e, 2);
    EXPECT_NEAR(MDMRAT(b.e, slot::Shell).reduction, 17.3870f, 0.003f) << "SI: / 1.8";
}

TEST_F(CoincidentRatio, ShellRecordVariants) {
    // E below 0.8 counts as 0.8: 0.6 x 0.8 / 0.875 = 0.548571.
    shellRecord(0.7f);
    MdmtRatio r = MDMRAT(b.e, slot::Shell);
    expectDetails(slot::Shell, 0.6f, 0.8f, 1.f, 0.125f, 0.548571f);
    EXPECT_NEAR(r.reduction, 46.6509f, 0.005f);

    // Allowances 43 and 49 come off tn, allowance 48 adds to c: tn = 1 - 0.0625 - 0.0625 =
    // 0.875, c = 0.125 + 0.0625 = 0.1875; 0.6 / 0.6875 = 0.872727.
    b.storeRecord(slot::Shell, {{sp::Required, 0.6f},
                                {sp::Efficiency, 1.f},
                                {sp::Nominal, 1.f},
                                {sp::Corrosion, 0.125f},
                                {sp::FirstAllowance, 0.0625f},
                                {sp::SecondAllowance, 0.0625f},
                                {sp::SecondCorrosion, 0.0625f}});
    r = MDMRAT(b.e, slot::Shell);
    expectDetails(slot::Shell, 0.6f, 1.f, 0.875f, 0.1875f, 0.872727f);
    EXPECT_NEAR(r.reduction, 12.6714f, 0.005f);
}

// Sound behaviour: a corrosion allowance above the nominal thickness gives no ratio to take
// a credit from: the ratio 1 (reduction T(1) = 0.0228), and a status-log line.
TEST_F(CoincidentRatio, CorrosionAboveTheWall) {
    shellRecord(1.f, 1.2f);
    const MdmtRatio r = MDMRAT(b.e, slot::Shell);
    EXPECT_EQ(r.ratio, 1.f);
    EXPECT_NEAR(r.reduction, 0.023f, 0.002f);
    EXPECT_EQ(ratios(mdmtratio::StressRatio, slot::Shell), 1.f);
    EXPECT_EQ(b.logsNaming("MDMRAT: component 1: corrosion allowance 1.2"), 1);
}

TEST_F(CoincidentRatio, WithoutARecordTheRatioIsOne) {
    const MdmtRatio r = MDMRAT(b.e, slot::RearCylinder);
    EXPECT_EQ(r.ratio, 1.f);
    expectDetails(slot::RearCylinder, 0.f, 1.f, 0.f, 0.f, 1.f);
    EXPECT_EQ(MDMRAT(b.e, slot::Weir).ratio, 1.f) << "a component the ratio has no terms for";
}

// A flat cover: tr = the larger of its pressure and bolt-up thicknesses, 0.775 (not the
// required thickness with the allowance and groove, 0.9), tn its thickness 1.5 less its
// groove 0; 0.775 / (1.5 - 0.125) = 0.563636. Its pressure ratio, the tube-side design pressure over its corroded MAWP
// (not its MAP 400), 150 / 300 = 0.5, is smaller and governs.
TEST_F(CoincidentRatio, FlatCoverTakesTheSmallerRatio) {
    b.M(col::TypeCode, slot::FrontCover) = 1.f;
    b.M(col::Thickness, slot::FrontCover) = 1.5f;
    b.storeRecord(slot::FrontCover, {{sp::RequiredCorroded, 0.9f},
                                     {sp::Efficiency, 1.f},
                                     {sp::Corrosion, 0.125f},
                                     {boltedcover::PressureThk, 0.775f},
                                     {boltedcover::SeatingThk, 0.7f}});
    sides(20.f, 150.f);
    pressures(slot::FrontCover, 300.f, 400.f);
    MdmtRatio r = MDMRAT(b.e, slot::FrontCover);
    expectDetails(slot::FrontCover, 0.775f, 1.f, 1.5f, 0.125f, 0.563636f);
    EXPECT_FLOAT_EQ(r.ratio, 0.5f);
    EXPECT_NEAR(r.reduction, 56.395f, 0.01f);

    b.M(col::TypeCode, slot::FrontCover) = 2.f;  // a dished cover takes no pressure ratio
    EXPECT_FLOAT_EQ(MDMPRR(b.e, slot::FrontCover), 1.f);
    b.M(col::TypeCode, slot::FrontCover) = 4.f;
    EXPECT_FLOAT_EQ(MDMPRR(b.e, slot::FrontCover), 0.5f);
}

// Finned tubes (type code 2) are read from the record of their plain ends.
TEST_F(CoincidentRatio, FinnedTubesReadTheirOwnKey) {
    b.M(col::TypeCode, slot::Tubes) = 2.f;
    b.storeRecord(slot::FinRootKey,
                  {{sp::Required, 0.03f}, {sp::Efficiency, 0.9f}, {sp::Nominal, 0.065f}});
    MDMRAT(b.e, slot::Tubes);
    // 0.03 x 0.9 / 0.065 = 0.415385
    expectDetails(slot::Tubes, 0.03f, 0.9f, 0.065f, 0.f, 0.415385f);
}

// E* of UCS-66.1 is the joint efficiency the wall was sized with, never below 0.8 and never
// above 1. A record without one (a bolted flat cover stores none) or with a word that is no
// efficiency is a plate without a seam, E = 1: the largest ratio, the smallest reduction.
TEST(RatioEfficiency, JointEfficiencyHeldBetween08And1) {
    struct Case {
        float stored, expected;
        const char* why;
    };
    const Case cases[] = {
        {0.85f, 0.85f, "spot radiography: as sized"},
        {1.f, 1.f, "full radiography"},
        {0.7f, 0.8f, "below 0.8: 0.8"},
        {0.f, 1.f, "none stored: a seamless plate"},
        {-1.f, 1.f, "no efficiency: a seamless plate"},
        {14.25f, 1.f, "a word above 1 is no efficiency"},
        {std::numeric_limits<float>::quiet_NaN(), 1.f, "no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "UCS-66.1, E* not less than 0.80", {show("E", c.stored)}));
        EXPECT_FLOAT_EQ(ratioEfficiency(c.stored), c.expected);
    }
}

// A flat cover whose record carries no efficiency: E* = 1, tr = its bolt-up thickness 0.775
// (above its pressure thickness 0.6) over tn - c = 1.5 - 0.125: 0.775 / 1.375 = 0.563636
// (with E* 0.8 it would read 0.450909).
TEST_F(CoincidentRatio, FlatCoverWithoutAnEfficiency) {
    b.M(col::TypeCode, slot::FrontCover) = 1.f;
    b.M(col::Thickness, slot::FrontCover) = 1.5f;
    b.storeRecord(slot::FrontCover, {{sp::RequiredCorroded, 0.9f},
                                     {sp::Corrosion, 0.125f},
                                     {boltedcover::PressureThk, 0.6f},
                                     {boltedcover::SeatingThk, 0.775f}});
    MDMRAT(b.e, slot::FrontCover);
    expectDetails(slot::FrontCover, 0.775f, 1.f, 1.5f, 0.125f, 0.563636f);
}

// Nozzle neck: tr word 10 = 0.2, E 0.85, tn = 0.5 - 0.05 = 0.45, c 0.0625; 0.17 / 0.3875.
TEST_F(CoincidentRatio, NozzleNeck) {
    const long neck = slot::NozzleNeck(1);
    b.storeRecord(neck, {{sp::NozzleRequired, 0.2f},
                         {sp::Efficiency, 0.85f},
                         {sp::Nominal, 0.5f},
                         {sp::FirstAllowance, 0.05f},
                         {sp::Corrosion, 0.0625f},
                         {sp::SecondCorrosion, 0.5f}});
    const MdmtRatio r = MDMRAT(b.e, neck);
    expectDetails(neck, 0.2f, 0.85f, 0.45f, 0.0625f, 0.438710f);
    EXPECT_NEAR(r.reduction, 77.0778f, 0.01f);
}

TEST_F(CoincidentRatio, TubesheetRequiredThicknessBySelector) {
    namespace ts = cells::tubesheet;
    struct Case {
        float selector, t1, t2, expected;
        const char* why;
    };
    const Case cases[] = {
        {3.f, 1.2f, 1.5f, 1.5f, "3: the larger"},
        {4.f, 1.2f, 1.5f, 1.2f, "4: the smaller"},
        {0.f, 1.2f, 1.5f, 1.2f, "0: the smaller"},
        {1.f, 1.2f, 1.5f, 1.5f, "1: the UHX thickness"},
        {2.f, 1.2f, 1.5f, 1.2f, "2: the TEMA thickness"},
        {1.f, 1.2f, 0.f, 1.2f, "1 without a UHX thickness: the larger"},
        {3.f, 0.f, 1.5f, 1.5f, "3 with one thickness: the larger"},
    };
    b.M(col::Thickness, slot::FrontTubesheet) = 2.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the selector rule", {show("selector", c.selector)}));
        b.M(cells::general::TubesheetCodeSel) = c.selector;
        b.M(ts::TemaThickness, slot::FrontTshValues) = c.t1;
        b.M(ts::UhxControlThickness, slot::FrontSecondPlate) = c.t2;
        MDMRAT(b.e, slot::FrontTubesheet);
        EXPECT_FLOAT_EQ(ratios(mdmtratio::Required, slot::FrontTubesheet), c.expected);
        EXPECT_FLOAT_EQ(ratios(mdmtratio::Efficiency, slot::FrontTubesheet), 1.f);
    }
}

TEST_F(CoincidentRatio, TubesheetCorrosionAndPressureRatio) {
    namespace ts = cells::tubesheet;
    b.M(cells::general::TubesheetCodeSel) = 3.f;
    b.M(ts::TemaThickness, slot::RearTshValues) = 1.2f;
    b.M(ts::UhxControlThickness, slot::RearSecondPlate) = 1.5f;
    b.M(col::Thickness, slot::RearTubesheet) = 2.f;
    b.M(ts::RearTshCorAllowSS) = 0.125f;
    b.M(ts::RearTshCorAllowTS) = 0.0625f;
    // Shell side 75 over its MAWP 150 (MAP 300) = 0.5; tube side 80 over 200 (MAP 500) = 0.4:
    // the larger of the two sides, 0.5.
    sides(75.f, 80.f);
    pressures(slot::RearTubesheet, 150.f, 300.f);
    pressures(slot::RearTshTubeEntry, 200.f, 500.f);
    MdmtRatio r = MDMRAT(b.e, slot::RearTubesheet);
    // c = 0.125 + 0.0625; 1.5 / (2 - 0.1875) = 0.827586; the pressure ratio 0.5 governs.
    expectDetails(slot::RearTubesheet, 1.5f, 1.f, 2.f, 0.1875f, 0.827586f);
    EXPECT_FLOAT_EQ(r.ratio, 0.5f);
    EXPECT_NEAR(r.reduction, 56.395f, 0.01f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Mawp, slot::RearTubesheet), 150.f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Pressure, slot::RearTubesheet), 75.f);
    // Tube side 120 over 200 = 0.6 now governs the pressure ratio.
    sides(75.f, 120.f);
    EXPECT_FLOAT_EQ(MDMPRR(b.e, slot::RearTubesheet), 0.6f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Mawp, slot::RearTubesheet), 200.f);

    // SI: the side cells hold bar, the MAWP store N/mm2. Shell side 5.17 bar = 0.517 N/mm2
    // over 1.034 N/mm2 = 0.5; tube side 12 bar = 1.2 N/mm2 over 2.0 N/mm2 = 0.6, the larger.
    // A shell side of 10.34 bar alone over 1.034 N/mm2 (= 10.34 bar) is 1.0, not 10.
    // Metric: 150 kg/cm2 = 1.5 kg/mm2 over 2.0 = 0.75.
    test::setUnits(b.e, 2);
    pressures(slot::RearTubesheet, 1.034f, 3.f);
    pressures(slot::RearTshTubeEntry, 2.f, 5.f);
    sides(5.17f, 12.f);
    EXPECT_NEAR(MDMPRR(b.e, slot::RearTubesheet), 0.6f, 1e-6f);
    EXPECT_NEAR(ratios(mdmtratio::Pressure, slot::RearTubesheet), 1.2f, 1e-6f)
        << "the pressure kept for the report is in the MAWP's unit";
    sides(10.34f, 0.f);
    EXPECT_NEAR(MDMPRR(b.e, slot::RearTubesheet), 1.f, 1e-6f);
    test::setUnits(b.e, 3);
    sides(0.f, 150.f);
    EXPECT_NEAR(MDMPRR(b.e, slot::RearTubesheet), 0.75f, 1e-6f);
    test::setUnits(b.e, 1);

    // A tube-side recess holds the pass-partition groove, not the corrosion: the plate still
    // loses both allowances.
    b.M(ts::RearTshTubeSideRecess) = 0.25f;
    MDMRAT(b.e, slot::RearTubesheet);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Corrosion, slot::RearTubesheet), 0.1875f);
    b.M(ts::RearTshCladThickness) = 0.1875f;  // clad: no allowance
    MDMRAT(b.e, slot::RearTubesheet);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::Corrosion, slot::RearTubesheet), 0.f);
    // 1.5 / 2 = 0.75
    EXPECT_FLOAT_EQ(ratios(mdmtratio::StressRatio, slot::RearTubesheet), 0.75f);
}

// Body flange 17 (tube side): tr column 14 = 1.5, tn = 2 - 0.125 = 1.875: 0.8; the tube-side
// design pressure 243 over its MAWP 270 = 0.9 (its MAP 300 takes no part).
TEST_F(CoincidentRatio, BodyFlangeAndPassPartition) {
    const long f = slot::FirstBodyFlange;
    b.M(cells::flange::RequiredThickness, f) = 1.5f;
    b.M(col::Thickness, f) = 2.f;
    b.M(cells::flange::Value7, f) = 0.125f;
    sides(100.f, 243.f);
    pressures(f, 270.f, 300.f);
    MdmtRatio r = MDMRAT(b.e, f);
    expectDetails(f, 1.5f, 1.f, 1.875f, 0.f, 0.8f);
    EXPECT_NEAR(r.ratio, 0.8f, 1e-6f);
    EXPECT_NEAR(r.reduction, 20.182f, 0.01f);
    EXPECT_FLOAT_EQ(ratios(mdmtratio::PressureRatio, f), 0.9f);

    // Pass-partition plate: tr column 11 = 0.3, tn 0.5, c input 93 = 0.125: 0.3 / 0.375.
    const long plate = slot::FirstPassPartition;
    b.M(cells::bundle::PlateRequiredThk, plate) = 0.3f;
    b.M(col::Thickness, plate) = 0.5f;
    b.in(in::PlateCorrosion) = 0.125f;
    r = MDMRAT(b.e, plate);
    expectDetails(plate, 0.3f, 1.f, 0.5f, 0.125f, 0.8f);
}

TEST_F(CoincidentRatio, NozzleFlangeSidePressure) {
    const long f = slot::NozzleFlange(3);
    b.M(cells::nozzle::FlangeSidePressure, f) = 50.f;
    pressures(f, 0.f, 0.f);
    EXPECT_EQ(MDMPRR(b.e, f), 1e35f) << "no MAWP: the stress ratio decides";
    EXPECT_EQ(ratios(mdmtratio::Mawp, f), 0.f);

    pressures(f, 40.f, 400.f);
    EXPECT_FLOAT_EQ(MDMPRR(b.e, f), 1.25f) << "50 over the MAWP 40, not the MAP 400";
    EXPECT_EQ(ratios(mdmtratio::Pressure, f), 50.f);
    EXPECT_EQ(ratios(mdmtratio::Mawp, f), 40.f);
    // Without a side pressure: the design pressure of the nozzle's side (nozzle 3 on no head
    // cylinder or cover: the shell side), 30 / 40 = 0.75.
    b.M(cells::nozzle::FlangeSidePressure, f) = 0.f;
    sides(30.f, 90.f);
    EXPECT_FLOAT_EQ(MDMPRR(b.e, f), 0.75f);
    EXPECT_EQ(ratios(mdmtratio::Pressure, f), 30.f);
}

}  // namespace mdmt_curves_test
}  // namespace
}  // namespace kalvo
