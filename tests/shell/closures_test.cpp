// The D-type high-pressure closure: closure diameter and shoulder, channel hoop stress
// P D_s/2 / t + 0.6 P, end force H = 3.1416/4 D^2 P, shear thickness H/(3.1416 D S 0.8),
// flat thickness D sqrt(0.3 P/S), ring lip sqrt(6 H e 1.5/(0.8 Sy 3.1416 D_s)), bolts in
// fours for the ring load, the record of key 200. Expected values are worked by hand; each
// check carries its working.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/gasket.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/dclose.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/state.h"
#include "shell/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace closures_test {

constexpr long kCover = 301;    // S = 20000 psi
constexpr long kChannel = 302;  // S = 20000 psi, yield 38000 psi, class 1
constexpr long kOther = 303;    // a cover material another band names
constexpr long kRing = 1322;
constexpr long kBolt = 1159;

class Closure : public ::testing::Test {
  protected:
    void SetUp() override { prepare(); }
    void prepare() {
        lib_ = {};
        test::addPlate(lib_, kCover, 20000.f);
        test::addPlate(lib_, kOther, 20000.f);
        auto& ch = test::addPlate(lib_, kChannel, 20000.f);
        ch.values[propcode::Yield] = 38000.f;
        lib_.materials[kRing].secondData = {{1, 5.5f}, {2, 18000.f}};
        lib_.materials[kBolt].values[propcode::Allowable] = 25000.f;
        e().platform.setPropertySource(&lib_);
        tree_.setPaths();
        test::setUsAsmeRun(e());
        rc(rc::StressFactor) = 1.f;
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::QuarterInch) = 0.25f;
        rc(rc::TubeSideDesignPressure) = 1000.f;
        M(col::Material, slot::FrontCover) = kCover;
        M(col::Material, slot::FrontHeadCylinder) = kChannel;
        M(col::ID, slot::FrontHeadCylinder) = 20.f;
        M(col::Thickness, slot::FrontHeadCylinder) = 1.f;
        M(col::OD, slot::FrontHeadCylinder) = 22.f;
        M(cells::side::Corrosion, slot::TubeSide) = 0.125f;
        e().master.M(cells::side::TubeSideDesignTemp) = 300.f;
    }
    void fresh() {
        e().beginRun();
        tree_.host.logs.clear();
        prepare();
    }
    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& M(long c, long s) { return e().master.M(c, s); }
    float word(long w) { return e().store.out(w); }
    // Word `w` of key 200 as stored; NaN when the key was never written.
    float stored(long w) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, dclose::kKey, status);
        return status == compstore::Done ? e().store.in(w) : std::nanf("");
    }
    bool logged(const std::string& text) const {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    void expectFinite() {
        for (long w = 1; w <= dclose::kWords; ++w)
            ASSERT_TRUE(std::isfinite(word(w))) << "word " << w;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
};

// Channel ID 20, t 1.0, OD 22; S 20000, channel yield 38000, c 0.125, P 1000 psi.
// D = 20 + 1/4 = 20.25; word 20 = 0.625 + 0.125 + 0.0625 = 0.8125; word 21 = 20.25 + 0.625
// = 20.875; D_s = 20.875 + 1.625 = 22.5. Word 11 = 1000 x 11.25 / 1 + 600 = 11850;
// H = 0.7854 x 20.25^2 x 1000 = 322063.1; word 13 = H/(3.1416 x 20.25 x 20000 x 0.8) =
// 0.316406 -> 0.375; word 14 = 20.25 sqrt(0.015) = 2.480108; word 27 = 2.605108 -> 2.625;
// word 16 = sqrt(6 H 0.75 x 1.5/(0.8 x 38000 x 3.1416 x 22.5)) = 1.005817 -> 1.0625;
// word 25 = 6 H 0.75/(1.0625^2 x 3.1416 x 22.5) = 18161.94; word 28 = 1.5 sqrt(11850^2 +
// 18161.94^2) = 32528.86. Ring (y 18000) and bolts (25000): w = 0.5, load 0.25 x 3.1416 x
// 20.25 x 18000 = 286278.3, area 11.4511 in2: 60 bolts (56 give 11.312), 12.12 in2;
// required width (12.12 x 25000 + H)/(36000 x 3.1416 x 20.25) = 0.27292 below 0.5.
TEST_F(Closure, UsWorkedCase) {
    for (long w = 1; w <= dclose::kWords; ++w) e().store.out(w) = 7.f;  // another record
    V_DCLOSE(e());
    struct Word {
        long w;
        float expected;
        float tol;
    };
    const Word words[] = {
        {dclose::Pressure, 1000.f, 0.f},
        {dclose::Diameter, 20.25f, 1e-5f},
        {dclose::ShoulderDiameter, 22.5f, 1e-5f},
        {dclose::ShoulderRadius, 11.25f, 1e-5f},
        {dclose::HoopStress, 11850.f, 0.01f},
        {dclose::EndForce, 322063.1f, 0.1f},
        {dclose::ShearThickness, 0.316406f, 1e-5f},
        {dclose::ShearRounded, 0.375f, 0.f},
        {dclose::FlatThickness, 2.480108f, 1e-5f},
        {dclose::CoverThickness, 2.625f, 0.f},
        {dclose::LipThickness, 1.005817f, 1e-5f},
        {dclose::LipRounded, 1.0625f, 0.f},
        {dclose::BendingStress, 18161.94f, 0.05f},
        {dclose::CombinedStress, 32528.86f, 0.1f},
        {dclose::CoverCorrosion, 0.125f, 0.f},
        {dclose::BoltCount, 60.f, 0.f},
        {dclose::RingWidth, 0.5f, 0.f},
        {dclose::RequiredWidth, 0.27292f, 2e-5f},
        {dclose::RingOD, 20.75f, 1e-5f},
        {dclose::RingID, 19.75f, 1e-5f},
        {dclose::RingMaterial, 1322.f, 0.f},
        {dclose::BoltMaterial, 1159.f, 0.f},
        // No cover given: the cover built is the one designed, rated as in the test below.
        {dclose::BuiltThickness, 2.625f, 0.f},
        {dclose::CoverPressure, 1016.11f, 0.01f},
    };
    for (const Word& w : words) {
        SCOPED_TRACE(test::caseTrace("record word " + std::to_string(w.w), "worked by hand"));
        EXPECT_NEAR(word(w.w), w.expected, w.tol);
        EXPECT_NEAR(stored(w.w), w.expected, w.tol);
    }
    EXPECT_EQ(M(col::Thickness, slot::FrontCover), 2.625f);
    EXPECT_EQ(M(col::TypeCode, slot::FrontCover), 4.f);
    EXPECT_NEAR(M(col::OD, slot::FrontCover), 20.375f, 1e-5f);
    EXPECT_NEAR(e().master.M(cells::cover::ClosureCalcThk), 2.480108f, 1e-5f);
    EXPECT_EQ(e().master.M(cells::gasket::ClosureRingShear), 0.375f);
    EXPECT_EQ(e().master.M(cells::gasket::ClosureRingLip), 1.0625f);
    EXPECT_EQ(e().master.M(cells::cylinder::ClosureChannelMaterial), kChannel);
    // The record holds no word of the buffer's earlier content.
    EXPECT_EQ(stored(23), 0.f);
    for (long w = 49; w <= dclose::kWords; ++w) ASSERT_EQ(stored(w), 0.f) << "word " << w;
}

// The closure's cover replaces the pressure results of the cover designed before it (an
// entry of 135.6 psi at a 1.0 in cover, cold at 70 F). By the thickness rule turned round,
// with t = 2.625, c = 0.125, D = 20.25, S = Sc = 20000, C = 0.3: hot and corroded
// 20000 x (2.5 / 20.25)^2 / 0.3 = 20000 x 0.01524158 / 0.3 = 1016.11 psi; new and cold at the
// entry's 70 F 20000 x (2.625 / 20.25)^2 / 0.3 = 20000 x 0.01680384 / 0.3 = 1120.26 psi. A
// cover without an allowable stress carries none: the earlier entry goes, it does not stand.
// A cover given at 2.0 in is the cover built, rated at that thickness below the 2.625 in the
// rule asks: 20000 x (1.875 / 20.25)^2 / 0.3 = 20000 x 0.00857339 / 0.3 = 571.56 psi hot,
// 20000 x (2.0 / 20.25)^2 / 0.3 = 20000 x 0.00975461 / 0.3 = 650.31 psi cold.
TEST_F(Closure, CoverPressuresReplaceTheEarlierCover) {
    struct Case {
        const char* why;
        bool allowable;
        float given;
        float hot, cold;
    };
    const Case cases[] = {
        {"cover designed by the closure", true, 0.f, 1016.11f, 1120.26f},
        {"cover allowable 0", false, 0.f, 0.f, 0.f},
        {"cover given at 2.0 in", true, 2.f, 571.56f, 650.31f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        fresh();
        if (!c.allowable) lib_.materials[kCover].values[propcode::Allowable] = 0.f;
        e().master.M(cells::cover::GivenThicknessAgain, slot::CoverCopy(slot::FrontCover)) = c.given;
        MawpState& store = e().mawp;
        store.at(mawp::DesignTemp, slot::FrontCover) = 300.f;
        store.at(mawp::DesignStress, slot::FrontCover) = 20000.f;
        store.at(mawp::Design, slot::FrontCover) = 135.6f;
        store.at(mawp::AmbientTemp, slot::FrontCover) = 70.f;
        store.at(mawp::AmbientStress, slot::FrontCover) = 20000.f;
        store.at(mawp::Ambient, slot::FrontCover) = 160.f;
        V_DCLOSE(e());
        EXPECT_NEAR(store.at(mawp::Design, slot::FrontCover), c.hot, 0.01f);
        EXPECT_NEAR(store.at(mawp::Ambient, slot::FrontCover), c.cold, 0.01f);
        EXPECT_EQ(store.at(mawp::DesignTemp, slot::FrontCover), 300.f);
        EXPECT_EQ(store.at(mawp::AmbientTemp, slot::FrontCover), 70.f);
        EXPECT_EQ(store.at(mawp::DesignStress, slot::FrontCover), c.allowable ? 20000.f : 0.f);
        if (c.given > 0.f) {
            EXPECT_EQ(M(col::Thickness, slot::FrontCover), c.given);
            EXPECT_EQ(word(dclose::CoverThickness), 2.625f);  // what the rule asks
        }
    }
}

// A bolt allowable stress of 0 leaves the bolting undesigned with a status-log line.
TEST_F(Closure, NoBoltAllowableEndsTheBolting) {
    lib_.materials[kBolt].values[propcode::Allowable] = 0.f;
    V_DCLOSE(e());
    EXPECT_TRUE(logged("no bolting designed"));
    EXPECT_EQ(word(dclose::BoltCount), 0.f);
    expectFinite();
}

// A required bolt area of 1.0 in2 (the bolt allowable equal to the ring load at w = 0.5,
// 0.25 x 3.1416 x 20.25 x 18000 = 286278.3): 4 bolts give 0.808 in2, 8 give 1.616 in2.
TEST_F(Closure, BoltsInFours) {
    lib_.materials[kBolt].values[propcode::Allowable] = 286278.3f;
    V_DCLOSE(e());
    EXPECT_NEAR(word(dclose::RequiredBoltArea), 1.f, 1e-5f);
    EXPECT_EQ(word(dclose::BoltCount), 8.f);
}

// Under the design-code family 3 in an SI run the pressure is RunControl word 71 as it
// stands (in the stress unit), and the bolting is SA-193 B7 (1159, the engine's bolting under
// every design code: the 25CrMo4 of the code has no data) with 130.3224 mm2 a bolt.
TEST_F(Closure, DesignCodeThreeSiTakesWord71) {
    test::setUnits(e(), 2);
    rc(rc::UnitSystemCopy) = 2.f;
    rc(rc::DesignCodeCopy) = 3.f;
    rc(rc::TubeSideDesignPressure) = 6.894757f;
    lib_.materials[1159].values[propcode::Allowable] = 172.f;
    V_DCLOSE(e());
    EXPECT_EQ(word(dclose::Pressure), 6.894757f);
    EXPECT_EQ(word(dclose::BoltMaterial), 1159.f);
    EXPECT_EQ(word(dclose::BoltRootArea), 130.3224f);
}

// Zero divisors leave their words 0 with a status-log line: a channel thickness of 0
// (word 11), a cover allowable of 0 (words 13, 14), a channel yield of 0 (word 16).
TEST_F(Closure, ZeroDivisorsLeaveWordsZero) {
    struct Case {
        const char* why;
        int what;
        long zeroWord;
    };
    const Case cases[] = {
        {"channel thickness 0", 0, dclose::HoopStress},
        {"cover allowable 0", 1, dclose::ShearThickness},
        {"cover allowable 0", 1, dclose::FlatThickness},
        {"channel yield 0", 2, dclose::LipThickness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        fresh();
        if (c.what == 0) M(col::Thickness, slot::FrontHeadCylinder) = 0.f;
        if (c.what == 1) lib_.materials[kCover].values[propcode::Allowable] = 0.f;
        if (c.what == 2) lib_.materials[kChannel].values[propcode::Yield] = 0.f;
        V_DCLOSE(e());
        EXPECT_EQ(word(c.zeroWord), 0.f);
        EXPECT_TRUE(logged("is left 0"));
        expectFinite();
    }
}

// A channel of class 3 gives the cover no corrosion allowance: word 27 = 2.480108 -> 2.5.
TEST_F(Closure, AlloyChannelCarriesNoAllowance) {
    lib_.materials[kChannel].generalData[matprop::TypeIndex] = 3.f;
    V_DCLOSE(e());
    EXPECT_EQ(word(dclose::CoverCorrosion), 0.f);
    EXPECT_EQ(word(dclose::CoverThickness), 2.5f);
}

// A cover material whose band names another at the designed thickness: the cover is
// designed again and M(2, 5) shows the new number. Two materials naming each other stop
// after 10 substitutions with a status-log line.
TEST_F(Closure, CoverMaterialSubstitution) {
    lib_.values[{kCover, propcode::BandMaterial}] = kOther;
    V_DCLOSE(e());
    EXPECT_EQ(M(col::Material, slot::FrontCover), kOther);

    fresh();
    lib_.values[{kCover, propcode::BandMaterial}] = kOther;
    lib_.values[{kOther, propcode::BandMaterial}] = kCover;
    V_DCLOSE(e());
    EXPECT_TRUE(logged("material substitutions stopped after 10"));
}

}  // namespace closures_test
}  // namespace
}  // namespace kalvo
