// The calculation of one bolted body joint: the joint designed from the work record the
// calculation assembles, its records and hand-over, the results written back into the
// flange, bolting and gasket cells, the bore, the rating pass and the gasket checks.
//
// The joint of the tests: flange 17 (ring type 11) against the front tubesheet (case 1) on
// a front cylinder of 6.625 in OD and 1/4 in wall, tube side 300 psi at 300 F, one pass;
// given geometry OD 11.0, bolt circle 9.5, thickness 1.25, 8 bolts of 3/4 in (root area
// 0.302 in^2), gasket OD 8.0 and width 0.375 on facing sketch 1 with m 2.75 and y 3700;
// bolt allowables 25000 psi at design and ambient temperature.
//
// Worked by hand (ASME VIII-1 App. 2):
//   b0 = N / 2 = 0.1875 (not above 1/4 in: b = b0), G = 8.0 - 0.375 = 7.625
//   Wm2 = pi b G y = pi 0.1875 x 7.625 x 3700 = 16618.5
//   H = 0.7854 G^2 P = 0.7854 x 58.140625 x 300 = 13699.1
//   Hp = 2 pi b G m P = 2 pi 0.1875 x 7.625 x 2.75 x 300 = 7411.0
//   Wm1 = H + Hp = 21110.1; Am = Wm1 / Sb = 0.844402; Ab = 8 x 0.302 = 2.416
//   W = (Am + Ab) / 2 x Sa = (0.844402 + 2.416) / 2 x 25000 = 40755.0
//   bolt pressure = Ab Sa / (H / P + Hp / P) = 60400 / (45.6636 + 24.7032) = 858.36

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/records/tshpairs.h"
#include "core/trace.h"
#include "engine.h"
#include "flanges/bodyflanges.h"
#include "flanges/flange_run.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/state.h"
#include "support/fakes/fake_material_library.h"

namespace kalvo::test {
namespace {
namespace flangecalc_test {

namespace fj = flangejoint;
namespace fl = cells::flange;
namespace gk = cells::gasket;
namespace bo = cells::bolting;
namespace sd = cells::side;

constexpr float kSteel = 1.f, kBolting = 1159.f;
constexpr long kLetter17 = 1;  // per-letter index of flange 17

class JointCalcRun : public FlangeRun {
  protected:
    MasterArray& m() { return e().master; }

    void SetUp() override {
        lib_.materials[1].generalData[4] = 1.f;  // group 1
        lib_.materials[1].generalData[5] = 1.f;  // material class 1
        lib_.materials[1].values[propcode::Modulus] = 27.9f;
        lib_.materials[1].values[propcode::Allowable] = 20000.f;
        lib_.materials[1159].generalData[20] = 105000.f;
        lib_.materials[1159].values[propcode::Allowable] = 25000.f;
    }
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    // The stored record of a cylinder: thickness 0.25, OD 6.625, material, 300 F.
    void storeCylinderRecord(long key) {
        for (long i = 1; i <= 500; ++i) e().store.out(i) = 0.f;
        e().store.out(4) = 0.25f;
        e().store.out(5) = 6.625f;
        e().store.out(14) = kSteel;
        e().store.out(18) = 300.f;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, 1, key, status);
    }

    void givenJoint() {
        freshRun();
        e().platform.setPropertySource(&lib_);
        rc(rc::UnitsSetUp) = 1.f;
        rc(rc::StressFactor) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::TubeSideDesignPressure) = 300.f;
        m().M(cells::general::ExchangerKind) = 1.f;
        m().M(cells::general::DesignCodeSpec) = 1.f;
        m().M(sd::DesignTemp, slot::TubeSide) = 300.f;
        m().M(sd::TubePasses, slot::TubeSide) = 1.f;
        // The front cylinder and its stored record (thickness, OD, material, temperature).
        m().M(col::Material, slot::FrontCylinder) = kSteel;
        m().M(col::OD, slot::FrontCylinder) = 6.625f;
        m().M(col::Thickness, slot::FrontCylinder) = 0.25f;
        storeCylinderRecord(slot::FrontCylinder);
        // Flange 17, its bolting and gasket.
        m().M(col::TypeCode, 17) = 11.f;
        m().M(col::Material, 17) = kSteel;
        m().M(col::OD, 17) = 11.f;
        m().M(col::Thickness, 17) = 1.25f;
        m().M(fl::Facing, 17) = 1.f;
        m().M(col::Material, 101) = kBolting;
        m().M(col::OD, 101) = 0.75f;
        m().M(bo::Value5, 101) = 8.f;
        m().M(bo::Value6, 101) = 9.5f;
        m().M(col::OD, 31) = 8.f;
        m().M(gk::Value6, 31) = 0.375f;
        m().M(gk::Value10, 31) = 2.75f;
        m().M(gk::Value11, 31) = 3700.f;
        e().input.cell(in::FlangeDesignAllowableArray + kLetter17) = 20000.f;
        e().input.cell(in::FlangeAmbientAllowableArray + kLetter17) = 20000.f;
        e().input.cell(in::BoltDesignAllowableArray + kLetter17) = 25000.f;
        e().input.cell(in::BoltAmbientAllowableArray + kLetter17) = 25000.f;
        BoltTable& t = e().materials.boltTable;
        t.count = 1;
        t.size(1) = 0.75f;
        t.rootArea(1) = 0.302f;
        t.edge(1) = 0.8125f;
        t.radial(1) = 1.125f;
        t.spacing(1) = 1.75f;
    }

    // The shell-side joint of case 6 instead: flange 22 (letter index 3) on the shell with
    // the bolted flat cover 7 (1.5 in given), bolting 105 and gasket 36, shell side 300 psi
    // at 300 F.
    void shellCoverJoint() {
        givenJoint();
        rc(rc::ShellSideDesignPressure) = 300.f;
        m().M(sd::DesignTemp, slot::ShellSide) = 300.f;
        m().M(col::Material, slot::Shell) = kSteel;
        m().M(col::OD, slot::Shell) = 6.625f;
        m().M(col::Thickness, slot::Shell) = 0.25f;
        storeCylinderRecord(slot::Shell);
        auto move = [&](long column, long from, long to) {
            m().M(column, to) = m().M(column, from);
            m().M(column, from) = 0.f;
        };
        for (long c : {col::TypeCode, col::Material, col::OD, col::Thickness, fl::Facing})
            move(c, 17, 22);
        for (long c : {col::Material, col::OD, bo::Value5, bo::Value6}) move(c, 101, 105);
        for (long c : {col::OD, gk::Value6, gk::Value10, gk::Value11}) move(c, 31, 36);
        constexpr long kLetter22 = 3;
        for (long base : {in::FlangeDesignAllowableArray, in::FlangeAmbientAllowableArray,
                          in::BoltDesignAllowableArray, in::BoltAmbientAllowableArray})
            e().input.cell(base + kLetter22) = e().input.cell(base + kLetter17);
        m().M(col::TypeCode, slot::ShellCover) = 1.f;
        m().M(col::Material, slot::ShellCover) = kSteel;
        m().M(col::Thickness, slot::ShellCover) = 1.5f;
    }

    // Word `w` of the records stored under `key`.
    float stored(long key, long w) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        EXPECT_EQ(status, 0) << "records of key " << key;
        return e().store.in(w);
    }

  private:
    FakeMaterialLibrary lib_;
};

TEST_F(JointCalcRun, JointDesignedStoredAndWrittenBack) {
    givenJoint();
    V_FLG(e(), 1.f, 0.f);
    const float rel = 1e-4f;
    // The design of the joint, stored under the flange's key.
    EXPECT_NEAR(stored(17, fj::rec::Reaction1), 7.625f, 1e-5f);
    EXPECT_NEAR(stored(17, 90), 16618.5f, 16618.5f * rel);
    EXPECT_NEAR(stored(17, fj::rec::OperatingLoad1), 21110.1f, 21110.1f * rel);
    EXPECT_NEAR(stored(17, fj::rec::BoltArea), 2.416f, 1e-5f);
    EXPECT_NEAR(stored(17, fj::rec::DesignBoltLoad), 40755.0f, 40755.0f * rel);
    // Handed to the front tubesheet: W and the gasket diameter.
    EXPECT_NEAR(e().tshPairs.pair(tshpair::SeatingBoltLoad, 1), 40755.0f, 40755.0f * rel);
    EXPECT_NEAR(e().tshPairs.pair(tshpair::GasketDiameter, 1), 7.625f, 1e-5f);
    EXPECT_NEAR(e().flanges.flgLoad(fj::flgload::Seating17), 40755.0f, 40755.0f * rel);
    // The bolting as designed: 8 bolts of 3/4 in on 9.5, holes 3/4 + 1/8 = 7/8 in.
    EXPECT_FLOAT_EQ(m().M(bo::Value5, 101), 8.f);
    EXPECT_FLOAT_EQ(m().M(col::OD, 101), 0.75f);
    EXPECT_FLOAT_EQ(m().M(bo::Value6, 101), 9.5f);
    EXPECT_FLOAT_EQ(m().M(bo::BoltHole, 101), 0.875f);
    EXPECT_FLOAT_EQ(m().M(col::OD, 17), 11.f);
    EXPECT_FLOAT_EQ(m().M(col::OD, 31), 8.f);
    EXPECT_FLOAT_EQ(m().M(gk::Value6, 31), 0.375f);
    EXPECT_NEAR(m().M(gk::ReactionDiameter, 31), 7.625f, 1e-5f);
    // Ring flange bore: cylinder OD + 1/8 in clearance = 6.75 (group 1: not rounded); the
    // cylinder's inside diameter 6.625 - 2 x 0.25 = 6.125.
    EXPECT_FLOAT_EQ(m().M(fl::Value6, 17), 6.75f);
    EXPECT_FLOAT_EQ(m().M(fl::CylinderBore, 17 + fj::kInsideDiameterOffset), 6.125f);
    // No recess and no overlay: the thickness as built is the required one.
    EXPECT_GT(m().M(fl::RequiredThickness, 17), 0.f);
    EXPECT_FLOAT_EQ(m().M(col::Thickness, 17), m().M(fl::RequiredThickness, 17));
}

TEST_F(JointCalcRun, RatingPassesEnterTheBoltingPressure) {
    givenJoint();
    rc(rc::FlangeRatingPasses) = 1.f;
    V_FLG(e(), 1.f, 0.f);
    // Bolting 101 hot at the larger face temperature (300 F): 858.36 psi.
    EXPECT_NEAR(e().mawp.at(mawp::Design, 101), 858.36f, 0.05f);
    EXPECT_NEAR(e().mawp.at(mawp::DesignTemp, 101), 300.f, 1e-4f);
    // Cold at 70 F (cell 2528 not given) with the same allowables: the same pressure.
    EXPECT_NEAR(e().mawp.at(mawp::Ambient, 101), 858.36f, 0.05f);
    EXPECT_NEAR(e().mawp.at(mawp::AmbientTemp, 101), 70.f, 1e-4f);
    // The records stored are those of the design pass.
    EXPECT_NEAR(stored(17, fj::rec::DesignBoltLoad), 40755.0f, 40755.0f * 1e-4f);
}

TEST_F(JointCalcRun, NoRatingPassesStoreNoPressure) {
    givenJoint();
    V_FLG(e(), 1.f, 0.f);
    EXPECT_EQ(e().mawp.at(mawp::Design, 101), 0.f);
    EXPECT_EQ(e().mawp.at(mawp::Design, 17), 0.f);
}

// A shell-side joint rated cold takes the shell side's cold temperature for its own face.
TEST_F(JointCalcRun, ColdRatingTakesEachSidesOwnColdTemperature) {
    givenJoint();
    rc(rc::FlangeRatingPasses) = 1.f;
    m().M(cells::general::ShellSideRefTemperature) = -20.f;
    m().M(cells::general::TubeSideRefTemperature) = 0.f;
    V_FLG(e(), 1.f, 0.f);  // a tube-side joint: its own face at the tube side's 70 F
    EXPECT_NEAR(e().mawp.at(mawp::AmbientTemp, 101), 70.f, 1e-4f);
    m().M(cells::general::TubeSideRefTemperature) = 40.f;
    V_FLG(e(), 1.f, 0.f);
    EXPECT_NEAR(e().mawp.at(mawp::AmbientTemp, 101), 40.f, 1e-4f)
        << "the larger face temperature: tube side 40 F against the shell side's -20 F";
}

// The stop flag after the design: no results are written back, the records stay stored.
TEST_F(JointCalcRun, StopAfterTheDesignWritesNothingBack) {
    givenJoint();
    m().M(bo::BoltHole, 101) = 0.f;
    rc(rc::StopFlag) = 1.f;
    V_FLG(e(), 1.f, 0.f);
    EXPECT_EQ(m().M(bo::BoltHole, 101), 0.f);
    EXPECT_NEAR(stored(17, fj::rec::DesignBoltLoad), 40755.0f, 40755.0f * 1e-4f);
}

// A re-design marker clears the geometry of a designed joint, so nothing given reaches the
// design; without one the geometry is handed over.
TEST_F(JointCalcRun, RedesignClearsTheGivenGeometry) {
    givenJoint();
    m().M(cells::cylinder::FrontCylFeedbackThk) = 1.f;
    assembleJointWork(e(), 1, 0.f);
    const auto& w = e().flanges.compWork;
    EXPECT_EQ(w(fj::cw::FlangeOD1), 0.f);
    EXPECT_EQ(w(fj::cw::BoltCount), 0.f);
    EXPECT_EQ(m().M(col::OD, 17), 0.f);
    EXPECT_EQ(m().M(bo::Value5, 101), 0.f);
    EXPECT_EQ(m().M(col::OD, 31), 0.f);
    givenJoint();
    assembleJointWork(e(), 1, 0.f);
    EXPECT_FLOAT_EQ(w(fj::cw::FlangeOD1), 11.f);
    EXPECT_FLOAT_EQ(w(fj::cw::BoltCount), 8.f);
    EXPECT_FLOAT_EQ(w(fj::cw::BoltCircle1), 9.5f);
    EXPECT_FLOAT_EQ(w(fj::cw::GasketOD1), 8.f);
    // The cylinder record: outside diameter and thickness.
    EXPECT_FLOAT_EQ(w(fj::cw::CylinderOD1), 6.625f);
    EXPECT_FLOAT_EQ(w(fj::cw::CylinderThickness1), 0.25f);
    // Allowable of the cylinder material at ambient temperature (no G note).
    EXPECT_FLOAT_EQ(w(fj::cw::WallAmbient1), 20000.f);
    EXPECT_FLOAT_EQ(w(fj::cw::TubePasses), 1.f);
}

// A repeated pass of the same joint (no re-design marker) hands the design the flange's
// thickness without the recess (3/16 in given) and the overlay (1/8 in given) that the first
// pass added to it, so the thickness as built stays where it was instead of growing by
// 3/16 + 1/8 = 0.3125 on every pass.
TEST_F(JointCalcRun, RepeatedPassKeepsTheThicknessAsBuilt) {
    givenJoint();
    m().M(fl::Value7, 17) = 0.1875f;
    m().M(fl::Value11, 17) = 0.125f;
    V_FLG(e(), 1.f, 0.f);
    const float first = m().M(col::Thickness, 17);
    ASSERT_GT(first, 0.3125f);
    assembleJointWork(e(), 1, 0.f);
    EXPECT_FLOAT_EQ(e().flanges.compWork(fj::cw::Thickness1), first - 0.3125f);
    V_FLG(e(), 1.f, 0.f);
    EXPECT_FLOAT_EQ(m().M(col::Thickness, 17), first);
    V_FLG(e(), 1.f, 0.f);
    EXPECT_FLOAT_EQ(m().M(col::Thickness, 17), first);
}

// Case 6 (shell-side flange 22 with the flat cover 7): the cover takes the flange's outside
// diameter and keeps its given thickness; its record holds the shell's inside diameter
// 6.625 - 2 x 0.25 = 6.125, the thickness 1.5, the outside diameter 11.0 and the markers 1.
// Rated cold with cell 2328 = -20 and cell 2528 = 0, the flange's own (shell) face is at the
// shell side's -20 F.
TEST_F(JointCalcRun, ShellCoverJointRatedColdAtTheShellSidesTemperature) {
    shellCoverJoint();
    rc(rc::FlangeRatingPasses) = 1.f;
    m().M(cells::general::ShellSideRefTemperature) = -20.f;
    m().M(cells::general::TubeSideRefTemperature) = 0.f;
    rc(rc::CurrentComponent) = 22.f;
    V_FLG(e(), 6.f, 0.f);
    EXPECT_NEAR(e().mawp.at(mawp::AmbientTemp, 22), -20.f, 1e-4f);
    EXPECT_NEAR(e().mawp.at(mawp::DesignTemp, 22), 300.f, 1e-4f);
    EXPECT_FLOAT_EQ(m().M(col::OD, slot::ShellCover), 11.f);
    EXPECT_FLOAT_EQ(m().M(col::Thickness, slot::ShellCover), 1.5f);
    EXPECT_FLOAT_EQ(stored(slot::ShellCover, 1), 6.125f);
    EXPECT_FLOAT_EQ(stored(slot::ShellCover, 4), 1.5f);
    EXPECT_FLOAT_EQ(stored(slot::ShellCover, 5), 11.f);
    EXPECT_FLOAT_EQ(stored(slot::ShellCover, 8), 1.f);
    EXPECT_FLOAT_EQ(stored(slot::ShellCover, 15), 1.f);
    EXPECT_FLOAT_EQ(stored(slot::ShellCover, 14), kSteel);
    // The joint's bolting is written back as for any designed flange: holes 3/4 + 1/8.
    EXPECT_FLOAT_EQ(m().M(bo::BoltHole, 105), 0.875f);
}

// A lap-joint flange (type 31): its ring takes the cylinder wall rounded up to 1/16 in
// (0.25), the cylinder's inside diameter 6.125 and outside diameter 6.625, the cylinder
// material and 0.8 x 20000 = 16000 as its allowable; the bore is the cylinder OD plus the
// clearance, 6.75, rounded up to 1/16 in (6.75), also kept as the cylinder bore.
TEST_F(JointCalcRun, LapJointFlangeRingAndBore) {
    givenJoint();
    m().M(col::TypeCode, 17) = 31.f;
    V_FLG(e(), 1.f, 0.f);
    const long ring = 17 + fj::kLapRingOffset;
    EXPECT_FLOAT_EQ(m().M(col::Thickness, ring), 0.25f);
    EXPECT_FLOAT_EQ(m().M(fl::Value6, ring), 6.125f);
    EXPECT_FLOAT_EQ(m().M(fl::LapCylinderOD, ring), 6.625f);
    EXPECT_FLOAT_EQ(m().M(col::Material, ring), kSteel);
    EXPECT_FLOAT_EQ(m().M(fl::LapAllowable, ring), 16000.f);
    EXPECT_FLOAT_EQ(m().M(fl::Value6, 17), 6.75f);
    EXPECT_FLOAT_EQ(m().M(fl::CylinderBore, 17 + fj::kInsideDiameterOffset), 6.75f);
}

// The trace of a joint asked for with "FLGA": the exit line, the component line and the 100
// words five to a line in 15-character fields; words 6 to 10 are the given flange OD 11,
// circle 9.5, gasket OD 8, 8 bolts of 0.75.
TEST_F(JointCalcRun, TraceOfTheJointsArray) {
    givenJoint();
    e().run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    e().run.trace.setWord(TraceCtl::kFirstTag, "FLGA");
    V_FLG(e(), 1.f, 0.f);
    const auto& logs = host().logs;
    auto at = std::find(logs.begin(), logs.end(), " --- Exit V_FLG ---");
    ASSERT_NE(at, logs.end());
    ASSERT_GE(logs.end() - at, 22);
    EXPECT_EQ(at[1], " XFL(100) Array  - Component=        17");
    EXPECT_EQ(at[3], std::string(" ") + "             11" + "            9.5" + "              8" +
                         "              8" + "           0.75");
}

}  // namespace flangecalc_test
}  // namespace
}  // namespace kalvo::test
