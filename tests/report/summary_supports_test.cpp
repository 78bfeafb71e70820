// Summary results of the supports and saddle stresses, the lifting lugs, the fittings
// along the vessel and the lengths; the end-of-run exports of the body flanges and the
// drawing geometry. Records and cells are filled by hand; every expected value is worked
// from the rule it checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/rc_words.h"
#include "engine.h"
#include "report/export_bench.h"
#include "report/exports.h"
#include "report/summary/summary.h"
#include "report/vocab.h"

namespace kalvo {
namespace {
namespace summary_supports_test {

using test::at;
using test::ExportBench;
using test::integer;
using test::kEmpty;
using test::quoted;
using test::real;
using Lines = std::vector<std::string>;

// ---- saddles

// The Division 1 (Zick) lists read the stresses of the saddle record as its page prints them,
// in the run's units (an SI run, word 95 = 2, converts nothing): the bending at the saddle
// and at midspan the larger of the pressure stress less and plus the bending (words 45/47,
// 46/48 and 41/43, 42/44) against S (35); the ring compression (55, 56) against S, negated for
// a negative stress.
TEST(SaddleSummary, ZickStressesInTheRunsUnitsAndTheNegatedAllowable) {
    ExportBench b;
    b.e.run.rc(rc::UnitSystem) = 2.f;
    b.e.run.rc(rc::UnitSystemCopy) = 2.f;
    b.M(8, 123) = 1.f;
    b.store(47, {{45, 22.5f}, {47, 22.75f}, {46, 33.f}, {48, 12.5f}, {35, 137.5f},
                 {41, 13.25f}, {43, 32.5f}, {42, 16.5f}, {44, 29.25f},
                 {55, -11.5f}, {56, -15.f}});
    RESSAD(b.e);
    EXPECT_EQ(b.list("SadStressBendSad"), (Lines{real(22.75), real(33), real(137.5)}));
    EXPECT_EQ(b.list("SadStressBendMid"), (Lines{real(32.5), real(29.25), real(137.5)}));
    EXPECT_EQ(b.list("SadStressRingComp"), (Lines{real(-11.5), real(-15), real(-137.5)}));
}

// The horn stress (53, 54 against 1.25 S, word 37) flags on absolute values and negates a
// positive allowable when a stress is negative; other lists flag on signed values. The
// shell's tangential shear is that of K2 (59, 60) at a saddle whose A/Rm (21, 22) is above
// 0.5, that of K3 (61, 62) where the end stiffens the shell, against 0.8 S (36).
TEST(SaddleSummary, FlagsAndTheHornStress) {
    ExportBench b;
    b.e.run.rc(rc::UnitSystem) = 1.f;
    b.M(8, 123) = 1.f;
    b.store(47, {{53, -160.f}, {54, 10.f}, {37, 150.f}, {21, 0.75f}, {22, 0.5f},
                 {59, -160.f}, {61, 99.f}, {60, 98.f}, {62, 10.f}, {36, 150.f}});
    RESSAD(b.e);
    EXPECT_EQ(b.list("SadStressCircumHorn"), (Lines{real(-160), real(10), real(-150, '*')}));
    EXPECT_EQ(b.list("SadStressTanShear"), (Lines{real(-160), real(10), real(150)}));
}

// Division flag 2: the elements come from the Division 2 results, unconverted; the
// bending at the saddle takes the larger of words 26 and 28 and of 27 and 29, with the
// allowable S F of the longitudinal stresses (word 81), not a word of the Zick record.
TEST(SaddleSummary, DivisionTwoResults) {
    ExportBench b;
    b.e.run.rc(rc::UnitSystem) = 2.f;
    b.M(8, 123) = 1.f;
    b.in(in::SaddleDivision2) = 2.f;
    b.store(47, {{32, 0.05f}});
    auto& d = b.e.supports.saddleDiv2;
    d(81) = 140.f;
    d(26) = 10.f, d(28) = 12.f, d(27) = 9.f, d(29) = 3.f;
    d(45) = -5.f, d(46) = 4.f, d(1) = 100.f;
    RESSAD(b.e);
    EXPECT_EQ(b.list("SadStressBendSad"), (Lines{real(12), real(9), real(140)}));
    EXPECT_EQ(b.list("SadStressRingComp"), (Lines{real(-5), real(4), real(-100)}));
}

// A vertical unit: the support lists and the wear plate of column 15, slot 6, no stress;
// the moments x 12 when word 11 is 1 or less.
TEST(SaddleSummary, VerticalUnitAndMoments) {
    ExportBench b;
    b.M(8, 123) = 2.f;
    b.M(4, 47) = 0.75f, b.M(15, 6) = 0.5f, b.M(4, 121) = 20.f;
    b.M(14, 122) = 1000.f, b.M(15, 122) = 250.f;
    b.e.run.rc(rc::UnitSystemCopy) = 1.f;
    RESSAD(b.e);
    EXPECT_EQ(b.list("SupBasePltThkOut"), Lines{real(0.75)});
    EXPECT_EQ(b.list("SupWearPltThkOut"), Lines{real(0.5)});
    EXPECT_FALSE(b.list("SupBoltHoleCCDistOut")) << "horizontal units only";
    EXPECT_FALSE(b.hasKey("SadStressBendSad"));
    EXPECT_TRUE(b.has("WindMoment,12000.000000,0"));
    EXPECT_TRUE(b.has("SeismicMoment,3000.000000,0"));
}

// Orientation 0 (not yet assigned) is neither horizontal nor vertical: only the common
// support lists, no wear plate, no saddle list, and no record is read.
TEST(SaddleSummary, NoOrientationWritesTheCommonListsOnly) {
    ExportBench b;
    b.M(4, 47) = 0.75f, b.M(15, 6) = 0.5f, b.M(15, 2) = 120.f, b.M(4, 121) = 20.f;
    b.store(47, {{23, 100.f}, {32, 150.f}});
    RESSAD(b.e);
    EXPECT_EQ(b.list("SupBasePltThkOut"), Lines{real(0.75)});
    EXPECT_FALSE(b.hasKey("SupWearPltThkOut"));
    EXPECT_FALSE(b.hasKey("SadShlAngContOut"));
    EXPECT_FALSE(b.hasKey("SupBoltHoleCCDistOut"));
    EXPECT_FALSE(b.hasKey("SadStressBendSad"));
}

// The second RUVOZ path: a horizontal unit without key 47 writes nothing at all; with it,
// a bending stress of -160 against 150 is flagged (absolute values), a shear stress of
// -160 is not (signed values).
TEST(SaddleSummary, SecondRuvozPath) {
    ExportBench none;
    none.M(8, 123) = 1.f;
    none.M(4, 47) = 0.75f, none.M(14, 122) = 1000.f;
    RESSAC(none.e);
    EXPECT_TRUE(none.lines().empty());

    ExportBench b;
    b.M(8, 123) = 1.f;
    b.M(4, 121) = 20.f;
    b.store(47, {{45, -160.f},
                 {46, 10.f},
                 {35, 150.f},
                 {59, -160.f},
                 {60, 10.f},
                 {36, 150.f},
                 {73, 0.375f}});
    RESSAC(b.e);
    EXPECT_EQ(b.list("SadStressBendSad"), (Lines{real(-160), real(10), real(150, '*')}));
    EXPECT_EQ(b.list("SadStressTanShearCO"), (Lines{real(-160), real(10), real(150)}));
    EXPECT_EQ(b.list("SupWearPltThkOut"), Lines{real(0.375)});
    EXPECT_EQ(b.list("SupBoltHoleCCDistOut"), Lines{real(20)});
}

// ---- lifting lugs

// An SI run: a lug thickness of 1 in is written as 25.4 (x word 100); the number of lugs
// is a count and is not scaled. Lug 2 not stored: its elements stay empty.
TEST(LugSummary, LengthsInTheRunsUnits) {
    ExportBench b;
    b.e.run.rc(rc::LengthUnitsPerInch) = 25.4f;
    b.store(8, {{12, 1.f}, {25, 2.f}});
    b.store(10, {{12, 0.5f}});
    RESLUG(b.e);
    EXPECT_EQ(b.list("LiftLugsThkOut"), (Lines{real(25.4), kEmpty, real(12.7)}));
    EXPECT_EQ(b.list("LiftLugsNumUnitOut"), Lines{real(2)});
}

// ---- fittings

// A fitting name as its list element: 24 characters between quotes.
std::string fittingName(std::string n) {
    n.resize(24, ' ');
    return test::quoted(n);
}

// Nozzles A and B (marks "A  ", "B  ", fitting type 0, distances 10 and 50), saddles in
// slots 47 and 48 at 20 and 80, the centre of gravity at 45. R = max(10, 50) = 50; from
// the head nozzle: |10 - 50| = 40, |50 - 50| = 0, |20 - 50| = 30, |80 - 50| = 30, 50 + 45.
TEST(FittingSummary, NozzlesSaddlesAndCentreOfGravity) {
    ExportBench b(test::RunTree::Install::Built);
    VOCLOD(b.e, "V_VVOS", "LAN", b.e.report.vocab.setS.span());
    b.e.input.texts.itemTexts(1).assign("A  ");
    b.e.input.texts.itemTexts(2).assign("B  ");
    b.M(2, 61) = 1.f, b.M(6, 61) = 10.f, b.M(3, 61) = 8.625f;
    b.M(2, 62) = 1.f, b.M(6, 62) = 50.f, b.M(11, 62) = 2.f;
    b.M(2, 47) = 1.f, b.M(6, 47) = 20.f;
    b.M(2, 48) = 1.f, b.M(6, 48) = 80.f;
    b.M(13, 129) = 45.f;
    RESFIT(b.e);
    EXPECT_EQ(b.list("ArCompFittings"),
              (Lines{fittingName("Nozzle+' A  '"), fittingName("Nozzle+' B  '"),
                     fittingName("ShellSupport+' A'"), fittingName("ShellSupport+' B'"),
                     fittingName("CenterGravity")}));
    EXPECT_EQ(b.list("ArFitDistFrTubSh"),
              (Lines{real(10), real(50), real(20), real(80), real(45)}));
    EXPECT_EQ(b.list("ArFitDistFrHeadNoz"),
              (Lines{real(40), kEmpty, real(30), real(30), real(95)}));
    EXPECT_EQ(b.list("ArFitSide"), (Lines{integer(1), integer(2)}));
    EXPECT_EQ(b.list("ArFitOD"), Lines{real(8.625)});
}

// Every slot that can be listed has a material: 10 nozzles, 4 supports, the weir and 3
// belts and the centre of gravity make 19 items, all within the 20 of the lists.
TEST(FittingSummary, AllItemsStayWithinTheLists) {
    ExportBench b(test::RunTree::Install::Built);
    VOCLOD(b.e, "V_VVOS", "LAN", b.e.report.vocab.setS.span());
    for (long k = 61; k <= 70; ++k) b.M(2, k) = 1.f;
    for (long k = 47; k <= 50; ++k) b.M(2, k) = 1.f;
    for (long k = 115; k <= 117; ++k) b.M(2, k) = 1.f;
    b.M(1, 116) = 94.f;
    b.M(2, 46) = 1.f;
    b.M(13, 129) = 45.f;
    RESFIT(b.e);
    const auto names = b.list("ArCompFittings");
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 19u);
    EXPECT_EQ(names->at(14), fittingName("Weir"));
    EXPECT_EQ(names->at(16), fittingName("VaporBelt"));
    EXPECT_EQ(names->at(17), fittingName("ExpansionJoint"));
}

// Without the loaded vocabulary's two words the nozzle test fails and no nozzle is listed.
TEST(FittingSummary, NozzleTestNeedsTheVocabularyWords) {
    ExportBench b;
    b.e.input.texts.itemTexts(1).assign("A  ");
    b.M(2, 61) = 1.f, b.M(6, 61) = 10.f;
    RESFIT(b.e);
    EXPECT_FALSE(b.hasKey("ArCompFittings"));
}

// ---- lengths

// Without the gasket option: no gasket line; the assembly lengths are the plain lengths.
// Each tubesheet's thickness is its plate's total (the front: a plate of 2 and a cladding of
// 0.125 that adds to it, 2.125), never the master cells' plate plus cladding (a plate cell of
// 1.875 here). Front tubesheet: 2.125 - 0.25 - 0.125 = 1.75 (the second recess 0.5 taken off
// too, as neither front flange has a material): 1.25; a stub only at the front.
TEST(LengthSummary, PlainLengthsAndStubs) {
    ExportBench b;
    b.M(13, 5) = 12.f;
    b.e.tubesheets.plates[0].total = 2.125f;
    b.e.tubesheets.plates[1].total = 2.f;
    b.M(4, 11) = 1.875f, b.M(8, 11) = 0.25f, b.M(11, 11) = 0.125f, b.M(4, 15) = 0.125f;
    b.M(12, 11) = 0.5f;
    b.M(4, 12) = 2.f, b.M(11, 12) = -0.25f, b.M(12, 12) = -0.125f;
    b.M(6, 1) = 200.f;
    b.M(6, 14) = 240.f, b.M(6, 15) = 250.f;
    b.M(4, 33) = 0.125f, b.M(2, 33) = 1.f;
    RESLEN(b.e);
    EXPECT_FALSE(b.hasKey("FrHdGaskCov"));
    EXPECT_TRUE(b.has("HdFrLenAssOut,12.000000,0"));
    EXPECT_TRUE(b.has("TubShFrLenOut,1.250000,0"));
    EXPECT_TRUE(b.has("TubShFrThkOut,2.125000,0"));
    EXPECT_TRUE(b.has("TubShFrTSRecOut,0.250000,0"));
    EXPECT_FALSE(b.hasKey("TubShFrStubOut"));
    EXPECT_TRUE(b.has("TubShReStubOut,0.375000,0")) << "0.25 + 0.125";
    EXPECT_TRUE(b.has("TubShReLenOut,2.250000,0")) << "2 - 0 - (-0.25) + 0";
    EXPECT_FALSE(b.hasKey("TubShReSSRecOut")) << "a negative recess";
    EXPECT_TRUE(b.has("ShellLenOut,200.000000,0"));
    EXPECT_TRUE(b.has("OverAllLen,250.000000,0"));
    EXPECT_EQ(b.M(5, 15), 0.f) << "stored only with the gasket option";
}

// With the gasket option (word 258 = 2): the gaskets are written and added, the overall
// length is stored in M(5,15); the second front recess line comes with front head N.
TEST(LengthSummary, GasketOption) {
    ExportBench b;
    b.e.run.rc(258) = 2.f;
    b.M(13, 5) = 12.f;
    for (long g : {31, 33, 35, 36}) b.M(2, g) = 1.f, b.M(4, g) = 0.125f;
    b.M(6, 1) = 200.f, b.M(6, 15) = 250.f;
    b.M(12, 11) = 0.3f;
    b.in(in::FrontHeadType) = 4.f;
    RESLEN(b.e);
    EXPECT_TRUE(b.has("FrHdGaskCov,0.125000,0"));
    EXPECT_TRUE(b.has("HdFrLenAssOut,12.250000,0"));
    EXPECT_TRUE(b.has("ShellLenOut,200.250000,0"));
    EXPECT_TRUE(b.has("OverAllLen,250.500000,0")) << "four gaskets of 0.125";
    EXPECT_EQ(b.M(5, 15), 250.5f);
    EXPECT_TRUE(b.has("TubShFrTSRecOut,0.300000,0"));
    EXPECT_FALSE(b.hasKey("ShCovGaskCov")) << "the rear shell gasket is there";
}

// ---- body flanges at the end of the run

TEST(FlangeExport, KindAndStandardCodes) {
    struct Case {
        long t;
        std::int64_t kind, standard;
    } cases[] = {{12, 1, 1}, {51, 1, 2}, {22, 2, 1}, {53, 3, 2}, {44, 4, 1},
                 {27, 5, 0}, {29, 6, 0}, {8, 1, 0},  {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const FlangeCodes r = flangeCodes(c.t);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.standard, c.standard);
    }
}

// Rear-head type 42: positions 4 and 5 are flanges 27 and 29, both with bolting 105, the
// gasket of position 5 is 36; with kind 5 the bolting and gaskets of its row; flange 22
// of a rear head 81-89 takes bolting 102.
TEST(FlangeExport, SlotsByRearHeadAndKind) {
    struct Case {
        long position, rear, kind;
        FlangeSlots expected;
    } cases[] = {{4, 42, 1, {27, 105, 36}}, {5, 42, 1, {29, 105, 36}}, {5, 11, 1, {18, 102, 32}},
                 {3, 11, 5, {21, 101, 31}}, {4, 85, 1, {22, 102, 36}}, {4, 90, 1, {22, 105, 36}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position * 1000 + c.rear);
        const FlangeSlots s = flangeSlots(c.position, c.rear, c.kind);
        EXPECT_EQ(s.flange, c.expected.flange);
        EXPECT_EQ(s.bolting, c.expected.bolting);
        EXPECT_EQ(s.gasket, c.expected.gasket);
    }
}

// Rear-head type 42 with flanges in every position: all weld heights are 0, hub values
// only for slots 17 and 21 (positions 2 and 3); flange 27's actual thickness is column 21.
TEST(FlangeExport, RearHeadFortyTwo) {
    ExportBench b;
    b.M(1, 3) = 42.f;
    for (long f : {19, 17, 21, 27, 29, 20, 23}) {
        b.M(2, f) = 1.f, b.M(1, f) = 12.f;
        b.M(10, f) = 2.f, b.M(30, f) = 0.5f, b.M(8, f) = 3.f, b.M(4, f) = 1.f;
    }
    b.M(21, 27) = 4.f, b.M(6, 29) = 5.f;
    b.M(6, 105) = 40.f;
    RESFIN(b.e);
    EXPECT_FALSE(b.hasKey("ArFlgWeldHeight"));
    EXPECT_EQ(b.list("ArFlgHubThkg0"), (Lines{kEmpty, real(0.5), real(0.5)}));
    EXPECT_EQ(b.list("ArFlgHubLen"), (Lines{kEmpty, real(3), real(3)}));
    EXPECT_EQ(b.list("ArFlgActTks"),
              (Lines{real(1), real(1), real(1), real(4), real(5), real(1), real(1)}));
    EXPECT_EQ(b.list("ArFlgBoltCir"),
              (Lines{kEmpty, kEmpty, kEmpty, real(40), real(40), kEmpty, real(40)}));
}

// Design code 3: the hub keys are "ArFlgHubLenhA-AD" and "ArFlgHubSF-AD" from columns 14
// and 15 of slot f - 7, never the plain forms.
TEST(FlangeExport, SecondRuvozHubKeys) {
    ExportBench b;
    b.e.run.rc(rc::DesignCodeCopy) = 3.f;
    b.M(2, 17) = 1.f, b.M(8, 17) = 3.f, b.M(14, 10) = 2.5f, b.M(15, 10) = 0.25f;
    RESFIN(b.e);
    EXPECT_EQ(b.list("ArFlgHubLenhA-AD"), (Lines{kEmpty, real(2.5)}));
    EXPECT_EQ(b.list("ArFlgHubSF-AD"), (Lines{kEmpty, real(0.25)}));
    EXPECT_FALSE(b.hasKey("ArFlgHubLen"));
    EXPECT_FALSE(b.hasKey("ArFlgHubSl"));
}

// A bore type (11-15) on flange 27 of a rear head 41-43: slot 27 + 174 lies outside the
// master array, so the flange's own inside diameter is taken.
TEST(FlangeExport, BoreCellOutsideTheArray) {
    ExportBench b;
    b.M(1, 3) = 41.f;
    b.M(2, 27) = 1.f, b.M(1, 27) = 12.f, b.M(6, 27) = 33.f;
    b.M(2, 17) = 1.f, b.M(1, 17) = 12.f, b.M(16, 17 + 174) = 31.f;
    RESFIN(b.e);
    EXPECT_EQ(b.list("ArFlgID"), (Lines{kEmpty, real(31), kEmpty, real(33)}));
}

// ---- drawing geometry

// Every tube row without tubes is dropped and the others keep their order: rows 0, 5, 6,
// 0, 7, 0, 0 give 5, 6, 7 with their own X and Y; 10 rows with 1, 2, 9 and 10 empty give 6,
// the first of them row 3. The new count is stored.
TEST(DrawingExport, RowTrimming) {
    struct Case {
        std::vector<std::int64_t> tubes;
        std::vector<std::int64_t> kept;
        std::vector<float> keptX;
    } cases[] = {
        {{0, 5, 6, 0, 7, 0, 0}, {5, 6, 7}, {2, 3, 5}},
        {{0, 0, 1, 2, 3, 4, 5, 6, 0, 0}, {1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}},
        {{4, 4}, {4, 4}, {1, 2}},
        {{0, 0}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tubes.size());
        TubeLayout l;
        l.rowCount = static_cast<std::int64_t>(c.tubes.size());
        for (std::size_t r = 0; r < c.tubes.size(); ++r) {
            l.tubesPerRow(static_cast<long>(r + 1)) = c.tubes[r];
            l.rowX(static_cast<long>(r + 1)) = static_cast<float>(r + 1);
        }
        EXPECT_EQ(trimTubeRows(l), static_cast<long>(c.kept.size()));
        EXPECT_EQ(l.rowCount, static_cast<std::int64_t>(c.kept.size()));
        for (std::size_t k = 0; k < c.kept.size(); ++k) {
            EXPECT_EQ(l.tubesPerRow(static_cast<long>(k + 1)), c.kept[k]);
            EXPECT_EQ(l.rowX(static_cast<long>(k + 1)), c.keptX[k]);
        }
    }
    // A count outside 0 to 400 is taken within it.
    TubeLayout big;
    big.rowCount = 100000;
    big.tubesPerRow(400) = 1;
    EXPECT_EQ(trimTubeRows(big), 1);
    TubeLayout negative;
    negative.rowCount = -3;
    EXPECT_EQ(trimTubeRows(negative), 0);
}

// The rows, tie rods, strips and pass ribs as written: 24 tie rods off (0, 0) give lists
// of 24; a first rod at (0, 0) gives none; the pass-rib list has count - 1 elements.
TEST(DrawingExport, ListsAndCounts) {
    ExportBench b;
    TubeLayout& l = b.e.tubeLayout;
    l.rowCount = 3;
    l.tubesPerRow(1) = 0, l.tubesPerRow(2) = 5, l.tubesPerRow(3) = 6;
    l.rowX(2) = 1.5f, l.rowY(2) = 0.f, l.rowX(3) = 2.5f, l.rowY(3) = 1.f;
    for (long k = 1; k <= 24; ++k) l.tieRodLocX(k) = static_cast<float>(k);
    l.sealStripHeight(1) = 1.f, l.sealStripTks(1) = 0.25f, l.sealStripAngle(1) = 10.f;
    l.sealStripHeight(2) = 1.f;  // no thickness: the strips end here
    l.sealStripTks(3) = 0.25f, l.sealStripHeight(3) = 1.f;
    l.passRibCount = 3;
    l.passRibDistance(1) = 4.f, l.passRibDistance(2) = 5.f, l.passRibDistance(3) = 6.f;
    l.shellInletOrient = 5000000000;  // beyond 32 bits: saturated
    RESFIN(b.e);
    EXPECT_EQ(b.list("TubeLocX"), (Lines{real(1.5), real(2.5)}));
    EXPECT_EQ(b.list("TubeLocY"), (Lines{real(0), real(1)}));
    EXPECT_EQ(b.list("TubeNumPerRow"), (Lines{integer(5), integer(6)}));
    EXPECT_EQ(l.rowCount, 2);
    EXPECT_EQ(b.list("TieRodLocX")->size(), 24u);
    EXPECT_EQ(b.list("TieRodLocY")->size(), 24u);
    EXPECT_EQ(b.list("SealStripAngle"), Lines{real(10)});
    EXPECT_EQ(b.list("PassRibDist"), (Lines{real(4), real(5)}));
    EXPECT_TRUE(b.has("ShlInletOrient,2147483647,0"));
    EXPECT_TRUE(b.has("ShlOutletOrient,0,0"));

    ExportBench first;
    first.e.tubeLayout.tieRodLocX(2) = 3.f;
    first.e.tubeLayout.passRibCount = 40;  // beyond the 16 distances: 16 written
    RESFIN(first.e);
    EXPECT_FALSE(first.hasKey("TieRodLocX"));
    EXPECT_EQ(first.list("PassRibDist")->size(), 16u);
}

}  // namespace summary_supports_test
}  // namespace
}  // namespace kalvo
