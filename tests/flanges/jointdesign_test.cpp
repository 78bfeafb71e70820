// Bolted joint design: the joint-case tables, the flange record, the gasket rules and the
// set-up of a joint. Expected values worked by hand from the rules of ASME VIII-1
// Appendix 2 (Wm1 = H + Hp, Wm2 = pi b G y, H = 0.7854 G^2 P, Hp = 2 pi b G m P).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/records/flangejoint.h"
#include "core/slots.h"
#include "flange_run.h"
#include "flanges/jointdesign.h"
#include "support/case_trace.h"

namespace kalvo::test {
namespace {
namespace jointdesign_test {

namespace fj = flangejoint;
namespace cw = flangejoint::cw;

TEST(JointCases, RowsAsTabled) {
    const fj::JointCase row5{4, 17, 21, 0, 2, 5, 1, 126, 0, 31, 35, 101, 0, 2, 0};
    const fj::JointCase noBundle7{3, 18, 22, 0, 3, 6, 1, 0, 0, 32, 36, 102, 0, 3, 0};
    EXPECT_EQ(fj::FlangeCases[4], row5);
    EXPECT_EQ(fj::FlangeCasesNoBundle[6], noBundle7);
    for (std::size_t i = 7; i < 10; ++i) EXPECT_EQ(fj::FlangeCasesNoBundle[i], fj::JointCase{});
    for (const auto& c : fj::FlangeCases) EXPECT_EQ(c[fj::Spare], 0);
}

TEST(FlangeRecord, FiveHundredWordsWithTheCalculationArrayFirst) {
    EXPECT_EQ(sizeof(fj::FlangeRecord), 2000u);
    EXPECT_EQ(offsetof(fj::FlangeRecord, xfl) + offsetof(fj::FlangeCalcArray, plateReaction), 396u);
    EXPECT_EQ(offsetof(fj::FlangeCalcArray, operatingLoad1), (88u - 1u) * 4u);
    EXPECT_EQ(offsetof(fj::FlangeCalcArray, gasketOD1), (8u - 1u) * 4u);
}

TEST(FlangeClass, ByTypeCode) {
    struct C { float type; int cls; };
    constexpr C kCases[] = {{11, 1}, {17, 1}, {24, 1}, {31, 2}, {19, 3}, {41, 3},
                            {42, 4}, {52, 7}, {53, 8}, {54, 9}, {28, 0}, {0, 0}};
    for (const C& c : kCases) EXPECT_EQ(flangeClass(c.type), c.cls) << c.type;
}

TEST(RibFactor, ByPassesLayoutAndComponent) {
    struct C { float n, code; long comp; float f; const char* why; };
    constexpr C kCases[] = {
        {4, -1, 17, 1.5f, "front (n - 2)/4 + 1"},
        {4, -1, 18, 1.f, "rear (n - 2)/2"},
        {4, -1, 23, 0.f, "shell-side joint: no ribs"},
        {3, -1, 17, 0.8f, "three passes"},
        {4, -2, 19, 2.f, "front n/2"},
        {6, 0, 17, 2.f, "no layout code: (n + 2)/4"},
        {1, -1, 17, 0.f, "one pass"},
        {2, -1, 18, 0.f, "two passes, rear"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(ribFactor({c.n, c.code, c.comp, false, false}), c.f);
    }
    EXPECT_EQ(ribFactor({4, -1, 21, false, false}), 0.f);
    EXPECT_EQ(ribFactor({4, -1, 17, false, true}), 0.f);
}

TEST(GasketLoads, RingFlangeWorkedByHand) {
    // b = 0.1875, G = 11.25, y = 3700, m = 2.75, P = 150.
    const GasketLoads l = gasketLoads({0.1875f, 11.25f, 2.75f, 3700.f, 150.f});
    EXPECT_NEAR(l.wm2, 24519.15f, 24519.15f * 1e-4f);
    EXPECT_NEAR(l.h, 14910.33f, 14910.33f * 1e-4f);
    EXPECT_NEAR(l.hp, 5467.11f, 5467.11f * 1e-4f);
    EXPECT_NEAR(l.wm1, 20377.44f, 20377.44f * 1e-4f);
}

TEST(Crushing, DivisionsGuarded) {
    // Nmin = 100000 / (6.283 x 3700 x 11.25) = 0.38237; stress = 100000/(pi 11.25 0.375).
    const Crushing c = crushingCheck(100000.f, 3700.f, 11.25f, 0.375f, 0.f, 0.f);
    EXPECT_NEAR(c.nmin, 0.38237f, 1e-4f);
    EXPECT_NEAR(c.boltUpStress, 7545.1f, 0.5f);
    const Crushing noY = crushingCheck(100000.f, 0.f, 11.25f, 0.375f, 0.f, 0.f);
    EXPECT_EQ(noY.nmin, 0.f);
    const Crushing noG = crushingCheck(100000.f, 3700.f, 0.f, 0.375f, 0.f, 0.f);
    EXPECT_EQ(noG.nmin, 0.f);
    EXPECT_EQ(noG.boltUpStress, 0.f);
    const Crushing noArea = crushingCheck(100000.f, 3700.f, 11.25f, 0.f, 0.f, 0.f);
    EXPECT_EQ(noArea.boltUpStress, 0.f);
}

TEST(GasketTenth, RoundedToTenths) {
    EXPECT_FLOAT_EQ(roundGasketTenth(101.03f), 101.0f);
    EXPECT_FLOAT_EQ(roundGasketTenth(101.32f), 101.4f);
    EXPECT_FLOAT_EQ(roundGasketTenth(101.3f), 101.3f);
}

class JointDesignRun : public FlangeRun {
  protected:
    float& w(long word) { return e().flanges.compWork(word); }
    float out(long word) { return e().store.out(word); }

    // Side 2: a flange of `type` (material 1, allowable 20000) in slot 21 on a 12.0 in
    // cylinder of ID 11.5.
    void matingSide(float type) {
        w(cw::Slot2) = 21.f;
        w(cw::Type2) = type;
        w(cw::Material2) = 1.f;
        w(cw::DesignAllowable2) = 20000.f;
        w(cw::AmbientAllowable2) = 20000.f;
        w(cw::CylinderID2) = 11.5f;
        w(cw::CylinderThickness2) = 0.25f;
        w(cw::CylinderOD2) = 12.f;
        w(cw::CylinderMaterial2) = 1.f;
    }

    // A ring flange (type 11) of material 1 on a 10.75 in cylinder, configuration 1, one
    // pass, gasket sketch 1 column 2 with m 2.75 and y 3700, P 150 psi.
    void ringFlange() {
        freshRun();
        w(cw::Configuration) = 1.f;
        w(cw::TubePasses) = 1.f;
        w(cw::PressureSide1) = 150.f;
        w(cw::Type1) = 11.f;
        w(cw::Material1) = 1.f;
        w(cw::DesignAllowable1) = 20000.f;
        w(cw::AmbientAllowable1) = 20000.f;
        w(cw::Slot1) = 17.f;
        w(cw::BoltingSlot) = 101.f;
        w(cw::BoltMaterial) = 1159.f;
        w(cw::CylinderID1) = 10.25f;
        w(cw::CylinderThickness1) = 0.25f;
        w(cw::CylinderOD1) = 10.75f;
        w(cw::FacingSketch1) = 1.f;
        w(cw::FacingColumn1) = 2.f;
        w(cw::SeatingStress1) = 3700.f;
        w(cw::GasketFactor1) = 2.75f;
    }
};

TEST_F(JointDesignRun, RingFlangeGasketOne) {
    ringFlange();
    // The fixture loads no bolt table: the design search ends at once with the table-end
    // message and leaves the gasket rules' values.
    const auto posted = posts([&] { V_SPCFL(e()); });
    expectMessages(posted, {{code::msgno::BoltTableEnd, 0.f, 0.f, "Limit"}});
    const float rel = 1e-4f;
    EXPECT_FLOAT_EQ(out(8), 11.625f);    // OD = 10.875 + 2 x 0.375
    EXPECT_FLOAT_EQ(out(11), 0.375f);    // N for D up to 24 in
    EXPECT_FLOAT_EQ(out(49), 0.1875f);   // b0 = N/2
    EXPECT_FLOAT_EQ(out(92), 0.1875f);   // b = b0 up to 1/4 in
    EXPECT_FLOAT_EQ(out(fj::rec::Reaction1), 11.25f);  // G = OD - N
    EXPECT_NEAR(out(90), 24519.15f, 24519.15f * rel);
    EXPECT_NEAR(out(88), 20377.44f, 20377.44f * rel);
    EXPECT_EQ(out(32), 0.f);  // one pass: no ribs
    EXPECT_EQ(e().flanges.slotMaterial(17), 1.f);
    EXPECT_EQ(e().flanges.slotMaterial(101), 1159.f);
}

TEST_F(JointDesignRun, RequiredInsideDiameterOfTheRingFlange) {
    ringFlange();
    GasketSideGeometry s;
    s.type = 11.f;
    s.flangeClass = 1;
    s.cylinderOD = 10.75f;
    EXPECT_FLOAT_EQ(finishGasketID(e(), requiredGasketID1(e(), s)), 10.875f);
    w(cw::BoreAllowance) = 0.05f;  // 10.925 up to the 1/8 in step
    EXPECT_FLOAT_EQ(finishGasketID(e(), requiredGasketID1(e(), s)), 11.0f);
}

TEST_F(JointDesignRun, MaterialZeroEndsWithOnlyTheSlotMaterials) {
    ringFlange();
    w(cw::Material1) = 0.f;
    for (long i = 1; i <= 500; ++i) e().store.out(i) = 7.f;  // a previous call's record
    e().flanges.slotMaterial(17) = 5.f;
    const auto posted = posts([&] { V_SPCFL(e()); });
    expectMessages(posted, {{code::msgno::FlangeWithoutMaterial, 0.f, 0.f, "Error"}});
    for (long i = 1; i <= 500; ++i) ASSERT_EQ(out(i), 0.f) << "word " << i;
    EXPECT_EQ(e().flanges.slotMaterial(17), 0.f);
    EXPECT_EQ(e().flanges.slotMaterial(101), 1159.f);
}

TEST_F(JointDesignRun, FullFaceOrNoSeatingTakesTheOutsideDiameter) {
    ringFlange();
    w(cw::SeatingStress1) = 0.f;
    w(cw::GasketFactor1) = 0.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(fj::rec::Reaction1), 11.625f);
    EXPECT_EQ(out(90), 0.f);  // no seating load
    EXPECT_EQ(crushingCheck(50000.f, 0.f, 11.625f, 0.375f, 0.f, 0.f).nmin, 0.f);
}

TEST_F(JointDesignRun, DefaultWidths) {
    freshRun();
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 30.f, 29.f), 0.5f);
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 24.f, 23.f), 0.375f);
    e().input.cell(in::GasketWidthByBore) = 1.f;
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 41.f, 40.f), 1.25f);
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 61.f, 60.f), 1.5f);
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 30.f, 30.f), 1.0f);
    freshRun(true);
    e().input.cell(in::GasketWidthByBore) = 1.f;
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 720.f, 700.f), 25.f);
    EXPECT_FLOAT_EQ(defaultGasketWidth(e(), 520.f, 500.f), 10.f);
}

TEST_F(JointDesignRun, GivenEffectiveWidth) {
    freshRun();
    // b0 = (2 x 0.2)^2 = 0.16 in against a computed 0.3 in: the note.
    const GivenWidth us = givenEffectiveWidth(e(), 0.3f, 0.2f);
    EXPECT_NEAR(us.b0, 0.16f, 1e-6f);
    EXPECT_TRUE(us.differs);
    const GivenWidth small = givenEffectiveWidth(e(), 0.1875f, 0.1875f);
    EXPECT_FLOAT_EQ(small.b0, 0.1875f);
    EXPECT_FALSE(small.differs);
    freshRun(true);
    // 5.08 mm is 0.2 in: b0 = 0.16 in = 4.064 mm.
    EXPECT_NEAR(givenEffectiveWidth(e(), 7.62f, 5.08f).b0, 4.064f, 1e-4f);
}

TEST_F(JointDesignRun, GivenWidthPostsTheNote) {
    ringFlange();
    w(cw::GasketWidth1) = 0.75f;     // b0 = 0.375 above 1/4 in
    w(cw::EffectiveWidth1) = 0.2f;
    const auto posted = posts([&] { V_SPCFL(e()); });
    expectMessages(posted, {{code::msgno::GivenWidthDiffers, 0.f, 0.f, "Note"},
                            {code::msgno::BoltTableEnd, 0.f, 0.f, "Limit"}});
    EXPECT_NEAR(out(49), 0.16f, 1e-6f);
    EXPECT_FLOAT_EQ(out(92), 0.2f);
    // OD 10.875 + 1.5 = 12.375; the given b makes b0 0.16, not above 1/4 in: G = OD - N.
    EXPECT_FLOAT_EQ(out(fj::rec::Reaction1), 12.375f - 0.75f);
}

// The weld overlay of the mating flange 21 counts in its bore by the ratio of the shell's
// cladding allowable to the flange's own allowable (column 20 of slot 21 + 14), at most 1.
// Side 2: type 41 (no mill allowance) on a 12.0 in cylinder, ID 11.5, wall 0.25, overlay
// 0.125. Configuration 3 gives both gaskets the larger inside diameter, the side-2 bore.
TEST_F(JointDesignRun, OverlayOfTheMatingFlangeInItsBore) {
    struct C { float cladding, flangeAllowable, gasketOD; const char* why; };
    constexpr C kCases[] = {
        {10000.f, 20000.f, 12.375f, "r = 0.5: wall 0.1875, B = 11.625, OD = B + 2 x 0.375"},
        {30000.f, 20000.f, 12.25f, "ratio above 1 counts as 1: B = 11.5"},
        {10000.f, 0.f, 12.25f, "divisor 0 counts as 1: B = 11.5"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        w(cw::Configuration) = 3.f;
        w(cw::Slot2) = 21.f;
        w(cw::Type2) = 41.f;
        w(cw::Material2) = 1.f;
        w(cw::DesignAllowable2) = 20000.f;
        w(cw::AmbientAllowable2) = 20000.f;
        w(cw::CylinderID2) = 11.5f;
        w(cw::CylinderThickness2) = 0.25f;
        w(cw::CylinderOD2) = 12.f;
        w(cw::CylinderMaterial2) = 1.f;
        e().master.M(cells::flange::Value11, 21) = 0.125f;
        e().master.M(cells::cylinder::CladdingStress, 1) = c.cladding;
        e().master.M(cells::flange::Div2Allowable, 35) = c.flangeAllowable;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(8), c.gasketOD);
    }
}

// A given gasket OD below the required inside diameter is kept, with the warning.
TEST_F(JointDesignRun, GivenOutsideDiameterBelowTheInsideDiameter) {
    ringFlange();
    w(cw::GasketOD1) = 10.5f;
    const auto posted = posts([&] { V_SPCFL(e()); });
    expectMessages(posted, {{code::msgno::GasketODBelowID, 10.875f, 0.f},
                            {code::msgno::BoltTableEnd, 0.f, 0.f, "Limit"}});
    EXPECT_FLOAT_EQ(out(8), 10.5f);
}

// Component 21 whose front cover flange 17 has no material designs its mating side on the
// shell kept in this run; a new run keeps no shell.
TEST_F(JointDesignRun, FlangeOnTheShellMirrorsItsSide) {
    ringFlange();
    rc(rc::CurrentComponent) = 21.f;
    rc(rc::UnitsSetUp) = 1.f;
    w(cw::Slot1) = 21.f;
    e().master.M(col::Material, 21) = 1.f;
    e().flanges.savedShellRecord(1) = 23.f;  // inside diameter
    e().flanges.savedShellRecord(4) = 0.5f;  // thickness
    e().flanges.savedShellRecord(5) = 24.f;  // outside diameter
    V_SPCFL(e());
    // Side 2 is a type-11 flange on the 24 in shell: its back weld is the least fillet
    // 0.354 in up to 3/8 in, so the diameter over it is 24 + 2 x 0.375.
    EXPECT_FLOAT_EQ(out(65), 11.f);
    EXPECT_FLOAT_EQ(out(fj::rec::WeldDiameter2), 24.75f);
    EXPECT_EQ(e().flanges.slotMaterial(21), 1.f);

    // The next run starts without a kept shell: no mating side.
    ringFlange();
    rc(rc::CurrentComponent) = 21.f;
    rc(rc::UnitsSetUp) = 1.f;
    w(cw::Slot1) = 21.f;
    e().master.M(col::Material, 21) = 1.f;
    V_SPCFL(e());
    EXPECT_EQ(out(65), 0.f);
    EXPECT_EQ(out(fj::rec::WeldDiameter2), 0.f);
}

// A spiral-wound gasket with an inner ring: the ring (3/8 in above a 10 in basis) widens
// the basis 10.875 to 11.625, which is the gasket inside diameter; OD = 11.625 + 0.75.
TEST_F(JointDesignRun, InnerRingWidensTheInsideDiameter) {
    ringFlange();
    w(cw::GasketMaterial1) = 1665.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(fj::rec::InnerRingWidth1), 0.375f);
    EXPECT_FLOAT_EQ(out(fj::rec::InnerRingBasis1), 11.625f);
    EXPECT_FLOAT_EQ(out(8), 12.375f);
    EXPECT_EQ(out(fj::rec::InnerRingWidth2), 0.f);
}

// Words that are no number or out of every range neither crash the design nor reach the
// record as infinities or not-a-numbers.
TEST_F(JointDesignRun, BadWordsStayFinite) {
    ringFlange();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    w(cw::FacingSketch1) = nan;
    w(cw::FacingColumn1) = 1e30f;
    w(cw::Slot1) = 0.5f;
    w(cw::BoltingSlot) = nan;
    w(cw::TubePasses) = 1e30f;
    w(cw::RibLength1) = -1.f;
    rc(rc::CurrentComponent) = 5000.f;
    EXPECT_NO_THROW(V_SPCFL(e()));
    for (long i = 1; i <= 500; ++i) ASSERT_TRUE(std::isfinite(out(i))) << "word " << i;
}

// The bolt-area margin factor: the run's, a given one above 1, 1 for none or under the
// raised-allowable option; given external loads go to their words.
TEST_F(JointDesignRun, MarginFactorAndGivenLoads) {
    struct C { float run, given, raised, expected; const char* why; };
    constexpr C kCases[] = {
        {1.5f, 0.f, 0.f, 1.5f, "the run's factor"},
        {1.5f, 2.f, 0.f, 2.f, "a given factor above 1"},
        {1.5f, 1.f, 0.f, 1.5f, "a given factor of 1 is not taken"},
        {0.f, 0.f, 0.f, 1.f, "none: 1"},
        {1.5f, 2.f, 2.f, 1.f, "raised-allowable option: 1"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        rc(rc::BoltAreaMargin) = c.run;
        e().input.cell(in::BoltAreaMarginGiven) = c.given;
        e().input.cell(in::RaisedAllowableOption) = c.raised;
        e().input.cell(in::ExternalForceGiven) = 5000.f;
        e().input.cell(in::ExternalMomentGiven) = 12000.f;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(fj::rec::MarginFactor), c.expected);
        EXPECT_FLOAT_EQ(out(fj::rec::ExternalForce), 5000.f);
        EXPECT_FLOAT_EQ(out(fj::rec::ExternalMoment), 12000.f);
    }
}

// The external loads on the joint from the supports' wind and seismic loads by the run's
// choice: force 800 (wind) or 1200 (seismic), moment 50 or 30 (x 12 in a US run, x 1000
// in others); a given force replaces the chosen one; a cell that is no number counts 0.
TEST_F(JointDesignRun, ExternalLoadsFromTheSupports) {
    namespace su = cells::supports;
    struct C { float choice, system, givenForce, force, moment; const char* why; };
    constexpr C kCases[] = {
        {1.f, 1.f, 0.f, 1200.f, 600.f, "larger of both: 1200, 50 x 12"},
        {3.f, 1.f, 0.f, 800.f, 600.f, "wind: 800, 50 x 12"},
        {4.f, 1.f, 0.f, 1200.f, 360.f, "seismic: 1200, 30 x 12"},
        {0.f, 1.f, 0.f, 0.f, 0.f, "no choice: none"},
        {1.f, 2.f, 0.f, 1200.f, 50000.f, "SI moment: 50 x 1000"},
        {4.f, 1.f, 5000.f, 5000.f, 360.f, "a given force replaces it"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        rc(rc::UnitSystemCopy) = c.system;
        e().master.M(su::WindSupportLoad) = 800.f;
        e().master.M(su::SeismicSupportLoad) = 1200.f;
        e().master.M(su::WindMoment) = 50.f;
        e().master.M(su::SeismicMoment) = 30.f;
        e().input.cell(in::ExternalLoadChoice) = c.choice;
        e().input.cell(in::ExternalForceGiven) = c.givenForce;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(fj::rec::ExternalForce), c.force);
        EXPECT_FLOAT_EQ(out(fj::rec::ExternalMoment), c.moment);
    }
    ringFlange();
    e().master.M(su::WindSupportLoad) = std::numeric_limits<float>::quiet_NaN();
    e().input.cell(in::ExternalLoadChoice) = 3.f;
    V_SPCFL(e());
    EXPECT_EQ(out(fj::rec::ExternalForce), 0.f);
}

// The hub's small end g0 of a clad cylinder: side 1 (the front head cylinder, slot 2) with
// 1/16 in cladding at a strength ratio of 0.5: g0 = 0.25 - 0.0625 + 0.03125 = 0.21875;
// cladding of the second kind leaves 0.25. A shell band on side 2 (the shell's ID 23.0):
// band 0.5 gives side 2 an OD of 24.0 and g0 = 0.5 - 0.125 corrosion = 0.375; the tubesheet's
// shell thickness 0.625 then gives OD 24.25 and g0 0.5; on component 19 neither applies.
TEST_F(JointDesignRun, CladdingAndShellBandInTheHub) {
    namespace cy = cells::cylinder;
    ringFlange();
    w(cw::CylinderMaterial1) = 1.f;
    e().master.M(cy::CladdingThickness, 2) = 0.0625f;
    e().master.M(cy::CladdingRatio, slot::CladdingRatio(2)) = 0.5f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(28), 0.21875f);
    e().master.M(cells::general::CladdingKind) = 2.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(28), 0.25f);

    // Diameter over the back weld g0 / 0.707 (at least 0.354) up to the 1/16 in step:
    // 0.375 / 0.707 = 0.530 -> 9/16; 0.5 / 0.707 = 0.707 -> 3/4; 0.354 -> 3/8.
    struct C { float band, demand, component, g0, weldDiameter; const char* why; };
    constexpr C kCases[] = {
        {0.5f, 0.f, 17.f, 0.375f, 24.f + 1.125f, "band given"},
        {0.5f, 0.625f, 17.f, 0.5f, 24.25f + 1.5f, "the tubesheet's shell thickness"},
        {0.5f, 0.625f, 19.f, 0.25f, 12.f + 0.75f, "rear flange: the cylinder"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        rc(rc::CurrentComponent) = c.component;
        matingSide(11.f);
        w(cw::CylinderCorrosion2) = 0.125f;
        e().master.M(col::ID, 1) = 23.f;
        e().input.cell(in::ShellBandThickness) = c.band;
        e().master.M(cy::ShellDemand) = c.demand;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(27), c.g0);
        EXPECT_FLOAT_EQ(out(fj::rec::WeldDiameter2), c.weldDiameter);
    }
}

// The neck of a type-41 flange: the wall of a cylinder at the bore, P R / (S E - 0.6 P) +
// c (ASME), with P 150, R = 10.25 / 2 = 5.125 (no mill allowance for type 41), S 20000, c
// 0.0625: E 0.7 gives 768.75 / 13910 + 0.0625 = 0.117766; E 0.85 (radiography class 2)
// 768.75 / 16910 + 0.0625 = 0.107961; a cover efficiency of 1.0 used 768.75 / 19910 +
// 0.0625 = 0.101111. The nominal neck is g0 + c = 0.3125, or the
// given one, whose g0 is given - c; below the required it posts 803.
TEST_F(JointDesignRun, NeckThicknessOfAWeldingNeck) {
    namespace fl = cells::flange;
    struct C {
        float radiography, efficiency, given, required, nominal, g0;
        bool warned;
        const char* why;
    };
    constexpr C kCases[] = {
        {0.f, 0.f, 0.f, 0.117766f, 0.3125f, 0.25f, false, "E 0.7, nominal g0 + c"},
        {0.f, 0.f, 0.1f, 0.117766f, 0.1f, 0.0375f, true, "given neck below the required"},
        {2.f, 0.f, 0.f, 0.107961f, 0.3125f, 0.25f, false, "radiography class 2: E 0.85"},
        {0.f, 1.f, 0.125f, 0.101111f, 0.125f, 0.0625f, false, "the cover's efficiency 1.0"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        w(cw::Type1) = 41.f;
        w(cw::CylinderMaterial1) = 1.f;
        w(cw::CylinderCorrosion1) = 0.0625f;
        e().master.M(cells::side::TubeSideRadiographyClass) = c.radiography;
        e().master.M(cells::cylinder::EfficiencyUsed, slot::Efficiency(5)) = c.efficiency;
        e().master.M(fl::Value23, 17) = c.given;
        const auto posted = posts([&] { V_SPCFL(e()); });
        bool warned = false;
        for (const auto& p : posted)
            if (p.number == code::msgno::NeckBelowRequired) {
                warned = true;
                EXPECT_NEAR(p.v1, c.given, 1e-6f);
                EXPECT_NEAR(p.v2, c.required, 1e-5f);
            }
        EXPECT_EQ(warned, c.warned);
        EXPECT_NEAR(out(fj::rec::NeckRequired1), c.required, 1e-5f);
        EXPECT_FLOAT_EQ(e().master.M(fl::NominalNeckThickness, 17), c.nominal);
        EXPECT_FLOAT_EQ(e().master.M(fl::HubThicknessFloor, 17), c.g0);
        EXPECT_FLOAT_EQ(out(28), c.g0);
        EXPECT_NEAR(e().master.M(fl::RequiredNeckThickness, 31), std::max(c.required, c.nominal), 1e-5f);
    }
    // A rating sizes no neck: the required stays 0, and the companion keeps the required
    // neck its design formed (0.4 here), which a rating pass once overwrote with the nominal.
    ringFlange();
    w(cw::Type1) = 41.f;
    w(cw::CylinderMaterial1) = 1.f;
    w(cw::Mode) = 2.f;
    e().master.M(fl::RequiredNeckThickness, 31) = 0.4f;
    V_SPCFL(e());
    EXPECT_EQ(out(fj::rec::NeckRequired1), 0.f);
    EXPECT_FLOAT_EQ(e().master.M(fl::RequiredNeckThickness, 31), 0.4f);
}

// Gasket 2 of a two-pass shell carries the rib of the longitudinal baffle. Configuration 3
// with side 2 a type-41 flange of bore 11.5 (no mill allowance): both gaskets take the
// inside diameter 11.5, so the rib is 11.5 long; the baffle 1/2 in thick makes the rib 0.5
// wide (also gasket 1's rib width word), 0.25 effective.
TEST_F(JointDesignRun, RibOfGasketTwo) {
    namespace bu = cells::bundle;
    struct C { float shell, component, length, effWidth, givenLength, givenWidth, ribWidth; const char* why; };
    constexpr C kCases[] = {
        {2.f, 17.f, 11.5f, 0.25f, 0.f, 0.f, 0.5f, "two-pass shell"},
        {2.f, 17.f, 10.f, 0.3f, 10.f, 0.3f, 0.5f, "given rib length and width"},
        {2.f, 22.f, 0.f, 0.f, 0.f, 0.f, 0.f, "the shell's rear flange: none"},
        {1.f, 17.f, 0.f, 0.f, 0.f, 0.f, 0.f, "one-pass shell: none"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        rc(rc::CurrentComponent) = c.component;
        w(cw::Configuration) = 3.f;
        matingSide(41.f);
        w(cw::RibLength2) = c.givenLength;
        w(cw::RibEffWidth2) = c.givenWidth;
        e().input.cell(in::ShellType) = c.shell;
        e().master.M(bu::LongBaffleMaterial) = 1.f;
        e().master.M(bu::LongBaffleThickness) = 0.5f;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(fj::rec::RibLength2), c.length);
        EXPECT_FLOAT_EQ(out(fj::rec::RibEffWidth2), c.effWidth);
        EXPECT_FLOAT_EQ(out(fj::rec::RibWidth), c.ribWidth);
    }
}

// The diameter over the weld at the back of side 1, on a 10.75 in cylinder: a ring flange
// takes g0 / 0.707 (0.25 / 0.707 = 0.354 -> 3/8), a type-15 flange g0 / 4 up to the 1/16 in
// step, at least 1/4 in, or its given weld; a class-4 flange (type 42) the cylinder OD.
TEST_F(JointDesignRun, DiameterOverTheBackWeld) {
    struct C { float type, cylinderID, givenWeld, diameter; const char* why; };
    constexpr C kCases[] = {
        {11.f, 10.25f, 0.f, 11.5f, "ring flange: 10.75 + 2 x 0.375"},
        {15.f, 10.25f, 0.f, 11.25f, "g0 / 4 = 0.0625, at least 0.25"},
        {15.f, 8.25f, 0.f, 11.375f, "g0 1.25: 0.3125"},
        {15.f, 10.25f, 0.5f, 11.75f, "given weld 0.5"},
        {42.f, 10.25f, 0.f, 10.75f, "class 4: the cylinder"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        w(cw::Type1) = c.type;
        w(cw::CylinderID1) = c.cylinderID;
        w(cw::CylinderMaterial1) = 1.f;
        w(cw::BackWeld1) = c.givenWeld;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(fj::rec::WeldDiameter1), c.diameter);
    }
}

// In configurations 3 and 4 a gasket OD given for gasket 2 alone serves gasket 1 as well;
// configuration 1 has no gasket 2 to share with (OD 10.875 + 2 x 0.375).
TEST_F(JointDesignRun, PairedFlangesShareTheGivenGasketOD) {
    struct C { float configuration, od1; };
    constexpr C kCases[] = {{3.f, 13.f}, {4.f, 13.f}, {1.f, 11.625f}};
    for (const C& c : kCases) {
        SCOPED_TRACE(c.configuration);
        ringFlange();
        w(cw::Configuration) = c.configuration;
        matingSide(41.f);
        w(cw::GasketOD2) = 13.f;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(8), c.od1);
    }
}

// A lap-joint flange (type 31) on a 10.75 in cylinder, g0 1/4 in: slip-on leg 0.25 x 0.7 /
// 0.707 up to 1/4; lap inside diameter L = 10.75 + 1/8 = 10.875 (or the given 11.0);
// gasket ID L + 2 x 0.25, OD ID + 0.75; the lap ring reaches L + 0.5 + 2 x 0.5 (the least
// width 1/2 in above N 0.375); the pressure force acts on (L + 0.5 + ring) / 2:
// H = 0.7854 x 11.875^2 x 150 = 16613.05, Hp = 2 pi 0.1875 x 11.75 x 2.75 x 150 = 5710.09.
TEST_F(JointDesignRun, LapRingAndLoadDiameter) {
    struct C { float type, lapID, ring, load, wm1; const char* why; };
    constexpr C kCases[] = {
        {31.f, 0.f, 12.375f, 11.875f, 22323.14f, "lap on the cylinder"},
        {31.f, 11.f, 12.5f, 12.f, 22735.48f, "given lap inside diameter 11.0"},
        {11.f, 0.f, 0.f, 0.f, 20377.44f, "ring flange: no lap"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange();
        w(cw::Type1) = c.type;
        w(cw::Bore1) = c.lapID;
        w(cw::CylinderMaterial1) = 1.f;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(54), c.ring);
        EXPECT_FLOAT_EQ(out(fj::rec::LoadDiameter1), c.load);
        EXPECT_NEAR(out(88), c.wm1, c.wm1 * 1e-4f);
    }
}

}  // namespace jointdesign_test
}  // namespace
}  // namespace kalvo::test
