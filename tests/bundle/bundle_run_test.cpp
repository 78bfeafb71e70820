// The longitudinal baffle of the bundle geometry step. Expected values are worked by hand
// from the rules; the working is beside them.

#include "bundle/bundle_run.h"

#include "bundle/steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace bundle_run_test {

namespace bdl = cells::bundle;
using test::caseTrace;

constexpr const char* kHand = "worked by hand";

// Tube length 240, tubesheets 1.5 and 1.5, shell OD 24 with a 0.375 wall (ID 23.25).
TEST(LongitudinalBaffle, WidthLengthAndCount) {
    struct Case {
        float shellType;  // input 203
        float length, count;
        const char* why;
    };
    // The last deduction grows from half the shell OD to one and then two diameters: 12, 24, 48.
    // The outside diameter counts here; half the inside diameter, 11.625, would give 225.375 in
    // the first row.
    const Case cases[] = {
        {2.f, 225.f, 1.f, "L - t1 - t2 - D/2 = 240 - 3 - 12"},
        {3.f, 213.f, 1.f, "input 203 = 3: 240 - 3 - 24"},
        {4.f, 94.5f, 2.f, "input 203 = 4: (240 - 3 - 48) / 2, two baffles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        std::unique_ptr<Engine> e = test::makeEngine();
        MasterArray& m = e->master;
        e->run.rc(rc::LengthUnitsPerInch) = 1.f;
        e->input.cell(in::ShellType) = c.shellType;
        m.M(bdl::TubeLength) = 240.f;
        m.M(cells::tubesheet::FrontTshThickness) = 1.5f;
        m.M(cells::tubesheet::RearTshThickness) = 1.5f;
        m.M(cells::cylinder::ShellOD) = 24.f;
        m.M(cells::cylinder::ShellThickness) = 0.375f;
        // This call both stores width, length and count in the master cells and returns the plate
        // arguments, so it has to come after the inputs above and before the reads below.
        const PlateArgs a = longBaffleArgs(*e);
        EXPECT_FLOAT_EQ(m.M(bdl::LongBaffleWidth), 23.25f);
        EXPECT_FLOAT_EQ(m.M(bdl::LongBaffleLength), c.length);
        EXPECT_FLOAT_EQ(m.M(bdl::LongBaffleCount), c.count);
        // The returned L is the length of one baffle: 94.5 in the third row, not the 189 that the
        // two make together.
        EXPECT_FLOAT_EQ(a.L, c.length);
        EXPECT_FLOAT_EQ(a.W, 23.25f);
    }
}

// The pressure difference reaches the plate design in the stress unit: SI input under the
// second RUVOZ-rule path is entered in that unit already (factor 1); plain SI input in bar
// (factor 0.1).
TEST(LongitudinalBaffle, PressureFactor) {
    struct Case {
        float designCode, factor;
        const char* why;
    };
    const Case cases[] = {
        {3.f, 1.f, "design-code selector 3: pressures in the stress unit, 1.5 stays 1.5"},
        {1.f, 0.1f, "SI under design code 1: 0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        std::unique_ptr<Engine> e = test::makeEngine();
        // 25.4 length units per inch puts the run in millimetres. Unit system 2 is the same in
        // both rows, so only the design-code selector can change the factor.
        e->run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e->input.cell(in::UnitSystem) = 2.f;
        e->input.cell(in::LongBafflePressure) = 1.5f;
        // With both inputs filled, a.p shows which one wins: 1.5 from the line above, where taking
        // this one would give 9.
        e->input.cell(in::LongBafflePressure2) = 9.f;
        e->master.M(cells::general::DesignCodeSpec) = c.designCode;
        const PlateArgs a = longBaffleArgs(*e);
        EXPECT_FLOAT_EQ(a.p, 1.5f) << "input 1215 before input 1218";
        EXPECT_FLOAT_EQ(a.factor, c.factor);
        // 1.5 x 1 = 1.5 in the first row and 1.5 x 0.1 = 0.15 in the second. a.p itself comes back
        // unscaled, so the factor still has to be applied to it.
        EXPECT_FLOAT_EQ(a.p * a.factor, 1.5f * c.factor);
    }
}

// The 8 in shell of the 38-tube job (8.625 OD, 0.3125 wall), class C, M rear head, design
// code 1, baffles of SA-285 C (class 1); no outer tube limit given. The computed limit is
// Ls = 8 - 1/8 - 1/4 = 7.625 (no channel).
void bundle8(Engine& e) {
    // Baseline for the table below: each row starts from these cells and alters only what its case
    // is about, so a value changed here can move the expected numbers of several rows.
    MasterArray& m = e.master;
    // The unit system sits in two run words, and the design code in a run word and a master cell;
    // each pair is set alike so that the step sees one consistent job.
    e.run.rc(rc::UnitSystem) = 1.f;
    e.run.rc(rc::UnitSystemCopy) = 1.f;
    e.run.rc(rc::LengthUnitsPerInch) = 1.f;
    e.run.rc(rc::LengthStep) = 0.0625f;
    e.run.rc(rc::DesignCodeCopy) = 1.f;
    m.M(cells::general::DesignCodeSpec) = 1.f;
    m.M(cells::general::ExchangerKind) = 1.f;
    m.M(cells::cylinder::ShellType) = 10.f;
    m.M(cells::cylinder::RearHeadType) = 21.f;
    m.M(cells::general::TshMethodSel) = 2.f;
    m.M(cells::cylinder::ShellOD) = 8.625f;
    m.M(cells::cylinder::ShellThickness) = 0.3125f;
    // Written directly, so it has to agree with the two lines above: 8.625 - 2 x 0.3125 = 8. The
    // tube limit and baffle diameter expected below are worked from this 8.
    m.M(col::ID, slot::Shell) = 8.f;
    m.M(bdl::TubeOD) = 0.75f;
    m.M(bdl::TubeWall) = 0.083f;
    m.M(bdl::TubePitch) = 1.f;
    m.M(bdl::TubeLayoutCode) = 3.f;
    m.M(cells::side::TubeSidePasses) = 1.f;
    m.M(bdl::TubeLength) = 96.f;
    m.M(bdl::BaffleType) = 1.f;
    m.M(bdl::BaffleCut1229) = 25.f;
    m.M(bdl::BaffleOrientation) = 1.f;
    m.M(bdl::BaffleMaterial) = 1107.f;
    m.M(bdl::BaffleCount) = 12.f;
    m.M(bdl::BaffleSpacing) = 20.f;
}

TEST(BundleStepRun, DefaultsAndMessages) {
    struct Case {
        // Applied after bundle8 and before V_BUNDLE, so it can override a baseline cell; an empty
        // body runs the baseline as it is.
        std::function<void(Engine&)> change;
        std::function<void(const Engine&)> check;
        const char* why;
    };
    const Case cases[] = {
        {[](Engine&) {},
         [](const Engine& e) {
             EXPECT_FLOAT_EQ(e.master.M(bdl::OuterTubeLimit), 7.625f);
             EXPECT_EQ(e.master.M(bdl::TieRodMaterial), 1503.f);
             // 8 in shell, class C: 4 rods of 1/4 in; groups 4 / 2 + 1 = 3 and 1; spacers
             // (4 + 3 - 2) x 6 = 30 of 40 in and 24 of 20 in; spacer OD 0.25 + 0.25.
             EXPECT_FLOAT_EQ(e.master.M(bdl::TieRodCount), 4.f);
             EXPECT_FLOAT_EQ(e.master.M(bdl::TieRodFirstGroup), 3.f);
             EXPECT_FLOAT_EQ(e.master.M(bdl::SpacerCount), 54.f);
             EXPECT_FLOAT_EQ(e.master.M(bdl::SpacerOD), 0.5f);
             EXPECT_FLOAT_EQ(e.master.M(bdl::BaffleDiameter), 7.875f) << "8 - 1/8";
             EXPECT_FLOAT_EQ(e.master.M(bdl::TubeCount), 38.f);
             EXPECT_FALSE(test::posted(e, code::msgno::OuterTubeLimitReduced));
             EXPECT_FALSE(test::posted(e, code::msgno::BaffleCutAboveHalf));
         },
         "defaults of the 8 in shell; the layout's 38 tubes"},
        {[](Engine& e) { e.master.M(bdl::BaffleMaterial) = 1408.f; },
         [](const Engine& e) { EXPECT_EQ(e.master.M(bdl::TieRodMaterial), 1504.f); },
         "baffles of class 3 (SA-213 TP304): tie rods 1504"},
        {[](Engine& e) { e.master.M(bdl::BaffleCut1229) = 55.f; },
         [](const Engine& e) {
             EXPECT_TRUE(test::posted(e, code::msgno::BaffleCutAboveHalf, slot::Baffles));
         },
         "a cut of 55 is 0.55, above 0.5: message 677 for the baffles"},
        {[](Engine& e) { e.master.M(bdl::OuterTubeLimit) = 7.75f; },
         [](const Engine& e) {
             // Two bounds are at work: 7.625 + 0.01 decides the message, and the shell's 8 in
             // decides whether the given value survives. 7.75 lies between them, so the cell stays
             // and the message is still posted; 8.5 in the next row is above both.
             EXPECT_FLOAT_EQ(e.master.M(bdl::OuterTubeLimit), 7.75f) << "fits the shell: kept";
             EXPECT_TRUE(test::posted(e, code::msgno::OuterTubeLimitReduced, slot::Tubes));
         },
         "given 7.75 within the 8 in shell, above 7.625 + 0.01: kept, message 177"},
        {[](Engine& e) { e.master.M(bdl::OuterTubeLimit) = 8.5f; },
         [](const Engine& e) {
             EXPECT_FLOAT_EQ(e.master.M(bdl::OuterTubeLimit), 7.625f);
             EXPECT_TRUE(test::posted(e, code::msgno::OuterTubeLimitReduced, slot::Tubes));
         },
         "given 8.5 above the shell ID: replaced by 7.625, message 177"},
        {[](Engine& e) { e.master.M(bdl::OuterTubeLimit) = 7.63f; },
         [](const Engine& e) { EXPECT_FALSE(test::posted(e, code::msgno::OuterTubeLimitReduced)); },
         "given 7.63: within the 0.01 tolerance of 7.625"},
        {[](Engine& e) {
             e.master.M(cells::cylinder::RearHeadType) = 71.f;
             e.input.cell(in::RearHeadType) = 7.f;
             e.master.M(bdl::MinBendDiameterGiven) = 2.25f;
             e.master.M(bdl::TubeRequiredWall) = 0.04f;
             // Below the baseline's 0.083, which would exceed the 0.046667 needed and so give no
             // cause for the message.
             e.master.M(bdl::TubeWall) = 0.035f;
         },
         [](const Engine& e) {
             EXPECT_FLOAT_EQ(e.master.M(bdl::BendRadius), 1.125f);
             // 4.5 is four times the bend radius of 1.125, which is itself half the given bend
             // diameter of 2.25.
             EXPECT_NEAR(e.master.M(bdl::WallBeforeBending), 0.046667f, 1e-6f)
                 << "0.04 x (0.75 / 4.5 + 1)";
             EXPECT_TRUE(test::posted(e, code::msgno::UBendWallThin, slot::Tubes))
                 << "0.035 below 0.046667";
         },
         "U-tubes: the wall needed before bending"},
        {[](Engine& e) { e.master.M(cells::general::ExchangerKind) = 5.f; },
         [](const Engine& e) {
             EXPECT_EQ(e.master.M(bdl::OuterTubeLimit), 0.f) << "no defaults: not given stays 0";
             EXPECT_EQ(e.master.M(bdl::SpacerMaterial), 0.f);
             // Without the defaults no clearance is taken off: 8 here against 7.875 in the first
             // row.
             EXPECT_FLOAT_EQ(e.master.M(bdl::BaffleDiameter), 8.f)
                 << "cleared defaults: the shell inside diameter";
         },
         "exchanger kind 5 skips the TEMA defaults and the spacer material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        // Each row has its own run tree, since V_BUNDLE changes the engine and posts messages that
        // a later row's check for an absent message could otherwise find.
        test::RunTree tree;
        bundle8(*tree.e);
        // Has to follow bundle8: the other way round the baseline would overwrite the change, for
        // example baffle material 1408 with 1107.
        c.change(*tree.e);
        V_BUNDLE(*tree.e);
        c.check(*tree.e);
    }
}

}  // namespace bundle_run_test
}  // namespace
}  // namespace kalvo
