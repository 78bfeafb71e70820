// Bolting of a bolted flange joint and its design search: the bolting rules worked by hand
// (equivalent pressure Peq = 16 M / (pi G^3) + 4 F / (pi G^2); the bolt count estimate
// Pe = (N y / 2) / (N m + D / 4), t = k (0.5 D sqrt(Pe / Sf) + 0.5), Bmax = 2 d + 6 t /
// (m + 0.5), n_min = 4 int(pi C / (4 Bmax)); flange OD = C + 2 E rounded up to 1/16 in),
// the rating of a given joint after ASME VIII-1 Appendix 2 (Wm2 = pi b G y, H = 0.7854 G^2
// P, Hp = 2 pi b G m P, Am = max(Wm1 / Sb, Wm2 / Sa), W = (Am + Ab) / 2 Sa), the endings
// of a search that cannot go on, and the sampled trace of the search.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/flange.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/boltup.h"
#include "core/records/flangejoint.h"
#include "core/records/flangeload.h"
#include "core/records/flangesizing.h"
#include "core/slots.h"
#include "core/trace.h"
#include "flange_run.h"
#include "flanges/jointbolting.h"
#include "flanges/jointdesign.h"
#include "flanges/jointtrace.h"
#include "flanges/jointwork.h"
#include "materials/prop.h"
#include "platform/propsource/propsource.h"
#include "run/filelayer.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"

namespace kalvo::test {
namespace {
namespace jointbolting_test {

namespace cw = flangejoint::cw;
namespace rw = flangejoint::rec;

class BoltingRun : public FlangeRun {
  protected:
    float& w(long word) { return e().flanges.compWork(word); }
    float out(long word) { return e().store.out(word); }

    // Material 1 a carbon steel plate (group 1, modulus 27.9e6 psi), 1159 a bolting of
    // yield 105000 psi; allowables are given.
    static FakeMaterialLibrary materials() {
        FakeMaterialLibrary lib;
        lib.materials[1].generalData[4] = 1.f;
        lib.materials[1].values[propcode::Modulus] = 27.9f;
        lib.materials[1159].generalData[20] = 105000.f;
        return lib;
    }

    // The call with the materials above in the property source.
    void runWithMaterials() {
        FakeMaterialLibrary lib = materials();
        e().platform.setPropertySource(&lib);
        V_SPCFL(e());
        e().platform.setPropertySource(nullptr);
    }

    // One bolt row of the inch table: 3/4 in, root area 0.302 in^2, E 13/16 in, R 1 1/8 in,
    // minimum spacing 1 3/4 in.
    void oneBoltRow() {
        BoltTable& t = e().materials.boltTable;
        t.count = 1;
        t.size(1) = 0.75f;
        t.rootArea(1) = 0.302f;
        t.edge(1) = 0.8125f;
        t.radial(1) = 1.125f;
        t.spacing(1) = 1.75f;
    }

    // The given joint of the ratings below: rating mode 2, flange OD 11.0, circle 9.5,
    // thickness 1.25, 8 bolts of 3/4 in, the gasket fixed at OD 8.0 and width 0.375.
    void givenJoint() {
        oneBoltRow();
        w(cw::Mode) = 2.f;
        w(cw::FlangeOD1) = 11.0f;
        w(cw::BoltCircle1) = 9.5f;
        w(cw::Thickness1) = 1.25f;
        w(cw::BoltSize) = 0.75f;
        w(cw::BoltCount) = 8.f;
        w(cw::GasketFixed) = 1.f;
        w(cw::GasketOD1) = 8.0f;
        w(cw::GasketWidth1) = 0.375f;
    }

    // A ring flange (type 11) with given allowables on a cylinder of outside diameter `od`,
    // wall 1/4 in, configuration 1, one pass, gasket sketch 1 column 2, m 2.75, y 3700,
    // bolts with Sb = Sa = `boltStress`.
    void ringFlange(float od, float pressure, float boltStress) {
        freshRun();
        rc(rc::UnitsSetUp) = 1.f;
        w(cw::Configuration) = 1.f;
        w(cw::TubePasses) = 1.f;
        w(cw::PressureSide1) = pressure;
        w(cw::TemperatureSide1) = 300.f;
        w(cw::Type1) = 11.f;
        w(cw::Material1) = 1.f;
        w(cw::DesignAllowable1) = 20000.f;
        w(cw::AmbientAllowable1) = 20000.f;
        w(cw::Slot1) = 17.f;
        w(cw::BoltingSlot) = 101.f;
        w(cw::BoltMaterial) = 1159.f;
        w(cw::BoltDesignAllowable) = boltStress;
        w(cw::BoltAmbientAllowable) = boltStress;
        w(cw::CylinderID1) = od - 0.5f;
        w(cw::CylinderThickness1) = 0.25f;
        w(cw::CylinderOD1) = od;
        w(cw::CylinderMaterial1) = 1.f;
        w(cw::FacingSketch1) = 1.f;
        w(cw::FacingColumn1) = 2.f;
        w(cw::SeatingStress1) = 3700.f;
        w(cw::GasketFactor1) = 2.75f;
    }
};

TEST(EquivalentPressure, ExternalLoadsOnTheGasket) {
    // 16 x 12000 / (pi 1000) = 61.1155; 4 x 5000 / (pi 100) = 63.6620.
    EXPECT_NEAR(equivalentPressure(12000.f, 5000.f, 10.f), 124.7775f, 1e-3f);
    EXPECT_NEAR(equivalentPressure(0.f, 5000.f, 10.f), 63.6620f, 1e-3f);
    EXPECT_EQ(equivalentPressure(0.f, 0.f, 10.f), 0.f);
    EXPECT_EQ(equivalentPressure(12000.f, 5000.f, 0.f), 0.f);
    EXPECT_EQ(equivalentPressure(12000.f, 5000.f, -3.f), 0.f);
}

TEST_F(BoltingRun, RootAreaOfNoSelectedSize) {
    freshRun();
    oneBoltRow();
    const BoltTable& t = e().materials.boltTable;
    EXPECT_FLOAT_EQ(boltRootArea(e(), t, 0), 0.126f);
    EXPECT_FLOAT_EQ(boltRootArea(e(), t, 1), 0.302f);
    EXPECT_FLOAT_EQ(boltRootArea(e(), t, 2), 0.126f);  // past the table
    freshRun(true);
    oneBoltRow();
    // 0.126 x 25.4^2 = 81.290 mm^2; 0.302 x 645.16 = 194.838 mm^2.
    EXPECT_NEAR(boltRootArea(e(), t, 0), 81.290f, 1e-3f);
    EXPECT_NEAR(boltRootArea(e(), t, 1), 194.838f, 1e-3f);
}

// N 0.375, m 2.75, y 3700, D 10.75, Sf 17500, P 150, d 0.75, C 13.0.
// Pe = 693.75 / 3.71875 = 186.5546; t = 5.375 sqrt(186.5546 / 17500) + 0.5 = 1.05496;
// Bmax = 1.5 + 6 x 1.05496 / 3.25 = 3.44761; pi 13 / 3.44761 = 11.846 -> n_min = 8.
TEST_F(BoltingRun, BoltCountEstimate) {
    freshRun();
    BoltCountArgs a{0.375f, 2.75f, 3700.f, 10.75f, 17500.f, 150.f, 0.75f, 13.f, 10.75f};
    const BoltCountEstimate r = estimateBoltCount(e(), a);
    EXPECT_NEAR(r.pe, 186.5546f, 1e-3f);
    EXPECT_NEAR(r.t, 1.05496f, 1e-4f);
    EXPECT_NEAR(r.bmax, 3.44761f, 1e-4f);
    EXPECT_EQ(r.nMin, 8);

    // Below 50 psi k = 1.2: P 40 keeps Pe 186.551, t = 1.2 x 1.05496 = 1.26595,
    // Bmax = 1.5 + 6 x 1.26595 / 3.25 = 3.83714; pi 13 / 3.83714 = 10.64 -> 8.
    a.P = 40.f;
    EXPECT_NEAR(estimateBoltCount(e(), a).t, 1.26595f, 1e-4f);
    a.P = 150.f;

    // An attached cylinder of at most 2.5 in: 4.
    a.largerCylinderOD = 2.375f;
    EXPECT_EQ(estimateBoltCount(e(), a).nMin, 4);
    // Run control word 176 replaces the count.
    a.largerCylinderOD = 10.75f;
    rc(rc::BoltCountMinimum) = 12.f;
    EXPECT_EQ(estimateBoltCount(e(), a).nMin, 12);
}

// The same joint in millimetres (stresses unchanged): 2.5 in is 63.5 mm, so a 60.3 mm
// cylinder (NPS 2) takes 4 bolts and a 100 mm cylinder the spacing rule's 8.
TEST_F(BoltingRun, SmallCylinderRuleInMillimetres) {
    freshRun(true);
    const float mm = 25.4f;
    BoltCountArgs a{0.375f * mm, 2.75f, 3700.f, 10.75f * mm, 17500.f, 150.f, 0.75f * mm,
                    13.f * mm, 60.3f};
    const BoltCountEstimate r = estimateBoltCount(e(), a);
    EXPECT_NEAR(r.t, 1.05496f, 1e-4f);
    EXPECT_NEAR(r.bmax, 3.44761f * mm, 3e-3f);
    EXPECT_EQ(r.nMin, 4);
    a.largerCylinderOD = 100.f;
    EXPECT_EQ(estimateBoltCount(e(), a).nMin, 8);
}

TEST(BoltCounts, FromAreaAndSpacing) {
    EXPECT_EQ(countFromArea(4.832f, 0.728f), 4);   // 6.6 bolts -> 4 int(1.66) = 4
    EXPECT_EQ(countFromArea(6.04f, 0.302f), 20);   // exactly 20
    EXPECT_EQ(countFromArea(0.f, 0.302f), 0);      // the first size
    EXPECT_EQ(countFromArea(5.f, 0.f), 0);
    // pi 13.125 / 1.75 = 23.56 -> 20.
    EXPECT_EQ(maxBoltCount(13.125f, 1.75f), 20);
    EXPECT_EQ(maxBoltCount(13.125f, 0.f), 0);
    EXPECT_EQ(countFromArea(std::numeric_limits<float>::infinity(), 0.302f), 0);
}

TEST_F(BoltingRun, FlangeOutsideDiameterRoundsUpToTheStep) {
    freshRun();
    struct C { float bc, edge, od; const char* why; };
    constexpr C kCases[] = {
        {30.0f, 0.8125f, 31.625f, "30 + 1.625 = 506/16: stays"},
        {30.1f, 0.8125f, 31.75f, "31.725 = 507.6/16 -> 508/16"},
        {30.0f, 1.25f, 32.5f, "30 + 2 x 1.25"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(flangeOutsideDiameter(e(), c.bc, c.edge), c.od);
    }
}

// Ab Sb / (2 pi b G m + 0.7854 G^2) = 60400 / (24.7032 + 45.6636) = 858.36. A full-face
// gasket (f = hG / hR = 1.71812) loads the bolts with its contact outside the bolt circle as
// well: 60400 / (24.7032 x 2.71812 + 45.6636) = 60400 / 112.8106 = 535.41.
TEST(BoltLimitedPressure, GivenJoint) {
    EXPECT_NEAR(boltLimitedPressure(2.416f, 25000.f, 0.1875f, 7.625f, 2.75f, 0.f), 858.36f, 0.02f);
    EXPECT_NEAR(boltLimitedPressure(2.416f, 25000.f, 0.1875f, 7.625f, 2.75f, 0.f, 1.71812f),
                535.41f, 0.02f);
    EXPECT_EQ(boltLimitedPressure(2.416f, 25000.f, 0.f, 0.f, 0.f, 0.f), 0.f);
}

// A joint short of bolt area: 32 bolts of 6 in (root 26.8 in2), Ab = 857.6 in2, Sb = Sa =
// 18800 psi, G = 96.2518 in, b = 2.1866 in, m = 1, y = 200 psi, pass-partition rib 24.125 in
// long of effective width 0.125 in. Hp + H per psi = 2 pi b G m + 2 x 0.125 x 24.125 x m +
// 0.7854 G^2 = 1322.38 + 6.03 + 7276.27 = 8604.68 in2, so at 2000 psi Am = 17209367 / 18800 =
// 915.39 in2, above Ab; the bolts carry Wm1 / Sb = Ab at 857.6 x 18800 / 8604.68 = 1873.73 psi.
// Wm2 = pi b G y + 0.125 x y x 24.125 = 132841 lbf, 7.07 in2 at Sa: within Ab, that pressure
// stands. Seating areas (or a least area) above Ab leave no pressure at all.
TEST(ShortJointPressure, TheBoltsCarryWm1UnlessSeatingAlreadyAsksMore) {
    const float p = boltLimitedPressure(857.6f, 18800.f, 2.1866f, 96.2518f, 1.f,
                                        2.f * 24.125f * 0.125f * 1.f);
    EXPECT_NEAR(p, 1873.73f, 0.05f);
    struct Case {
        float seating1, seating2, least, expected;
    };
    const Case cases[] = {
        {132841.f, 0.f, 0.f, 1873.73f},           // the gasket seats: Wm1 governs
        {857.6f * 18800.f, 0.f, 0.f, 1873.73f},   // seating area exactly Ab still seats
        {17727531.f, 0.f, 0.f, 0.f},              // 942.96 in2 to seat gasket 1: no pressure
        {132841.f, 16200000.f, 0.f, 0.f},         // gasket 2 asks 861.7 in2 at bolt-up
        {132841.f, 0.f, 900.f, 0.f},              // a least bolt area above Ab
    };
    for (const Case& c : cases)
        EXPECT_NEAR(shortJointPressure(857.6f, 18800.f, c.seating1, c.seating2, c.least, p),
                    c.expected, 0.05f)
            << c.seating1 << " " << c.seating2 << " " << c.least;
    EXPECT_EQ(shortJointPressure(0.f, 18800.f, 0.f, 0.f, 0.f, p), 0.f);
    EXPECT_EQ(shortJointPressure(857.6f, 0.f, 0.f, 0.f, 0.f, p), 0.f);
}

TEST_F(BoltingRun, AlternatingBoltMaterialStopsAfterTenLookups) {
    freshRun();
    FakeMaterialLibrary lib;
    lib.values[{1159, propcode::ForThickness}] = 1287.f;
    lib.values[{1287, propcode::ForThickness}] = 1159.f;
    e().platform.setPropertySource(&lib);
    const BoltMaterialChoice c = boltMaterialAtSize(e(), 1159.f, 0.75f, 70.f);
    EXPECT_EQ(c.lookups, 10);
    EXPECT_TRUE(c.capped);
    EXPECT_EQ(c.material, 1159.f);  // the tenth answer
    // An answer of the material itself settles it.
    lib.values[{1287, propcode::ForThickness}] = 1287.f;
    const BoltMaterialChoice s = boltMaterialAtSize(e(), 1159.f, 0.75f, 70.f);
    EXPECT_EQ(s.material, 1287.f);
    EXPECT_EQ(s.lookups, 2);
    EXPECT_FALSE(s.capped);
    e().platform.setPropertySource(nullptr);
}

// Rating mode 2 with every dimension given: a type-11 flange on a 6.625 in cylinder, 8
// bolts of 3/4 in (root 0.302), gasket fixed at OD 8.0 and width 0.375 (b0 = b = 0.1875,
// G = 8.0 - 0.375 = 7.625), m 2.75, y 3700, P 300, Sa = Sb = 25000.
// Wm2 = pi 0.1875 x 7.625 x 3700 = 16618.5; H = 0.7854 x 58.140625 x 300 = 13699.1;
// Hp = 2 pi 0.1875 x 7.625 x 2.75 x 300 = 7411.0; Wm1 = 21110.1; Am = 21110.1 / 25000 =
// 0.844402; Ab = 8 x 0.302 = 2.416; W = (0.844402 + 2.416) / 2 x 25000 = 40755.0;
// word 71 = 2.416 x 25000 / (24.7032 + 45.6636) = 858.36.
TEST_F(BoltingRun, RatingOfAGivenJoint) {
    ringFlange(6.625f, 300.f, 25000.f);
    oneBoltRow();
    w(cw::Mode) = 2.f;
    w(cw::FlangeOD1) = 11.0f;
    w(cw::BoltCircle1) = 9.5f;
    w(cw::Thickness1) = 1.25f;
    w(cw::BoltSize) = 0.75f;
    w(cw::BoltCount) = 8.f;
    w(cw::GasketFixed) = 1.f;
    w(cw::GasketOD1) = 8.0f;
    w(cw::GasketWidth1) = 0.375f;
    V_SPCFL(e());
    const float rel = 1e-4f;
    EXPECT_FLOAT_EQ(out(rw::Reaction1), 7.625f);
    EXPECT_NEAR(out(90), 16618.5f, 16618.5f * rel);
    EXPECT_NEAR(out(88), 21110.1f, 21110.1f * rel);
    EXPECT_NEAR(out(rw::RequiredArea), 0.844402f, 0.844402f * rel);
    EXPECT_NEAR(out(rw::BoltArea), 2.416f, 1e-5f);
    EXPECT_NEAR(out(rw::DesignBoltLoad), 40755.0f, 40755.0f * rel);
    EXPECT_NEAR(out(71), 858.36f, 0.05f);
    EXPECT_EQ(out(70), 0.f);  // no side 2
    // The given flange OD, circle and count stay; the gasket is neither widened nor slid.
    EXPECT_FLOAT_EQ(out(6), 11.0f);
    EXPECT_FLOAT_EQ(out(7), 9.5f);
    EXPECT_FLOAT_EQ(out(9), 8.f);
    EXPECT_FLOAT_EQ(out(8), 8.0f);
    EXPECT_FLOAT_EQ(out(11), 0.375f);
    // Crushing: Nmin = 60400 / (6.283 x 3700 x 7.625) = 0.340744; no widening.
    EXPECT_NEAR(out(98), 0.340744f, 1e-5f);
    // The gasket block handed to the flange load analysis: b, m, ribs, y of gasket 1.
    const auto& gb = e().flanges.gasket;
    EXPECT_FLOAT_EQ(gb.b, 0.1875f);
    EXPECT_FLOAT_EQ(gb.m, 2.75f);
    EXPECT_FLOAT_EQ(gb.y, 3700.f);
    EXPECT_EQ(gb.ribLength, 0.f);

    // The joint of the front cover flange 17 with the shell flange 21 hands over none.
    w(cw::Slot2) = 21.f;
    V_SPCFL(e());
    EXPECT_EQ(e().flanges.gasket.b, 0.f);
    EXPECT_EQ(e().flanges.gasket.y, 0.f);
}

// The given joint above rated at design conditions with its wall allowables (20000 psi) and
// the rigidity reported only: the flange analysis searches its MAWP at t = 1.25 (word 67).
// Type 11 taken as integral: B = 6.125, g0 = 0.25, weld 0.375 (g1 = 0.625, h = 0.375), K =
// 11/6.125 = 1.795918: T 1.585947, Z 1.898746, Y 3.487102, U 3.831971; h0 = sqrt(6.125 x
// 0.25) = 1.237437, g1/g0 2.5, h/h0 0.303046 give F 0.868440, V 0.266423, f 3.242345 (Table
// 2-7.1), e = F/h0, d = (U/V) h0 g0^2, L = (t e + 1)/T + t^3/d = 2.939490; B < 20 g1, so SH takes
// B1 = B + g0 = 6.375. Per unit of M the limits: SH <= 30000 at M = 67729, (SH + ST)/2 <=
// 20000 at 60526.5 (governs), (SH + SR)/2 at 76913. Mo per psi: HD = 0.7854 x 6.125^2 =
// 29.4646 at hD = (9.5 - 6.125 - 0.625)/2 = 1.375, HT = 0.7854 (7.625^2 - 6.125^2) = 16.1997
// at hT = (19 - 6.125 - 7.625)/4 = 1.3125, Hp = 24.7032 at hG = 0.9375: Mo = 84.9344 P, P =
// 60526.5/84.9344 = 712.63. There Wm1 = 70.3669 P = 50145 gives Am 2.0058 below Ab 2.416, W
// = 55272, Mg = W hG = 51818 below 60526: the operating moment governs. The ring method is
// held to 300 psi (loose limits), so the MAWP is the hub method's. The side-1 words keep
// the flange thickness t (word 3) the analysis worked with.
TEST_F(BoltingRun, RatingOfAGivenJointFindsItsMawp) {
    ringFlange(6.625f, 300.f, 25000.f);
    oneBoltRow();
    e().input.cell(in::RigidityOption) = 1.f;
    w(cw::CylinderAllowable1) = 20000.f;
    w(cw::WallAmbient1) = 20000.f;
    givenJoint();
    V_SPCFL(e());
    EXPECT_NEAR(out(67), 712.63f, 0.1f);
    EXPECT_EQ(out(66), 0.f);  // no side 2
    EXPECT_FLOAT_EQ(out(3), 1.25f);
}

// A design pass of the same joint keeps the bolt areas in the flange's own words, written
// before the side-1 words 101 to 180 are copied to 181 to 260: Am = Wm1 / Sb = 0.844402
// (word 110, and 190 in the side-1 part the flange report prints), Am of gasket 1 (104,
// 184); the flange thickness t = 1.25 in word 3.
TEST_F(BoltingRun, DesignKeepsTheBoltAreasInTheSideOneWords) {
    ringFlange(6.625f, 300.f, 25000.f);
    givenJoint();
    w(cw::Mode) = 0.f;
    V_SPCFL(e());
    const float am = 0.844402f;
    EXPECT_NEAR(out(rw::RequiredArea), am, am * 1e-4f);
    EXPECT_NEAR(out(rw::RequiredArea + rw::kCopyOffset), am, am * 1e-4f);
    EXPECT_NEAR(out(rw::RequiredArea1 + rw::kCopyOffset), am, am * 1e-4f);
    EXPECT_FLOAT_EQ(out(3), 1.25f);
}

// The findings on the gaskets of the given joint above (Ab Sa = 2.416 x 25000 = 60400):
// with y 2000, Nmin = 60400 / (6.283 x 2000 x 7.625) = 0.630377 above N 0.375 (214,
// unless a maximum gasket stress is given); the bolt-up stress 60400 / (pi x 7.625 x
// 0.375) = 6723.82 above a given maximum of 5000 (766).
TEST_F(BoltingRun, FindingsOnTheGivenGasket) {
    struct C { float y, maximum; std::int64_t number; float v1, v2; const char* why; };
    constexpr C kCases[] = {
        {2000.f, 0.f, code::msgno::GasketBelowCrushing, 0.630377f, 0.375f, "narrower than Nmin"},
        {2000.f, 10000.f, 0, 0.f, 0.f, "a maximum stress given: no 214, stress below it"},
        {3700.f, 5000.f, code::msgno::GasketStressAboveMax, 6723.82f, 5000.f, "above the maximum"},
        {3700.f, 0.f, 0, 0.f, 0.f, "Nmin 0.340744 below N: nothing"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange(6.625f, 300.f, 25000.f);
        givenJoint();
        w(cw::SeatingStress1) = c.y;
        w(cw::MaxGasketStress1) = c.maximum;
        const auto posted = posts([&] { V_SPCFL(e()); });
        long found = 0;
        for (const auto& p : posted) {
            if (p.number != code::msgno::GasketBelowCrushing &&
                p.number != code::msgno::GasketStressAboveMax)
                continue;
            ++found;
            EXPECT_EQ(p.number, c.number);
            EXPECT_NEAR(p.v1, c.v1, 0.01f);
            EXPECT_NEAR(p.v2, c.v2, 1e-5f);
        }
        EXPECT_EQ(found, c.number != 0 ? 1 : 0);
    }
}

// A gasket of class 1 (the gasket data's fifth word) warns above 300 psi on gasket 1
// unless the class selector is 3 or 4 (pressure 300 is not above it).
TEST_F(BoltingRun, ClassOneGasketAtHighPressure) {
    struct C { float pressure, selector; bool warned; };
    constexpr C kCases[] = {{400.f, 0.f, true}, {300.f, 0.f, false}, {400.f, 2.f, true},
                            {400.f, 3.f, false}, {400.f, 4.f, false}};
    FakeMaterialLibrary lib = materials();
    lib.materials[1300].secondData = {{1, 2.75f}, {2, 3700.f}, {4, 2.f}, {5, 1.f}};
    for (const C& c : kCases) {
        SCOPED_TRACE(c.pressure + c.selector);
        ringFlange(6.625f, c.pressure, 25000.f);
        e().platform.setPropertySource(&lib);
        oneBoltRow();
        w(cw::ClassSelector) = c.selector;
        w(cw::GasketMaterial1) = 1300.f;
        const auto posted = posts([&] { V_SPCFL(e()); });
        bool warned = false;
        for (const auto& p : posted) warned = warned || p.number == code::msgno::Class1GasketPressure;
        EXPECT_EQ(warned, c.warned);
    }
    e().platform.setPropertySource(nullptr);
}

// A given minimum flange design bolt load raises the load that governs the bolt area. In
// the given joint above Sa = Sb and Wm1 21110.1 exceeds Wm2 16618.5, so Wm1 governs: a
// minimum of 30000 makes Wm1 30000 and Am = 30000 / 25000 = 1.2; Wm2 stays.
TEST_F(BoltingRun, MinimumBoltLoadRaisesTheGoverningLoad) {
    ringFlange(6.625f, 300.f, 25000.f);
    givenJoint();
    w(cw::MinimumBoltLoad) = 30000.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(88), 30000.f);
    EXPECT_NEAR(out(90), 16618.5f, 16618.5f * 1e-4f);
    EXPECT_NEAR(out(rw::RequiredArea), 1.2f, 1e-5f);
}

// A soft gasket (y 1500) under strong bolts (Sa 25000) is widened against crushing: the
// warning comes once per call, with Nmin above the default width 0.375 it replaces.
TEST_F(BoltingRun, CrushingWideningWarnsOnce) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    rc(rc::CrushingNoteOn) = 1.f;
    w(cw::SeatingStress1) = 1500.f;
    const auto posted = posts([&] { V_SPCFL(e()); });
    long count = 0;
    for (const auto& p : posted)
        if (p.number == code::msgno::GasketWidened) {
            ++count;
            EXPECT_GT(p.v1, 0.375f);
            EXPECT_FLOAT_EQ(p.v2, 0.375f);
        }
    EXPECT_EQ(count, 1);
    EXPECT_GT(out(11), 0.375f);
}

// A gasket widened for crushing hands its final G on. The ring flange on a 10.75 in
// cylinder at P 150 with two tube passes, bolts at Sb = Sa = 10000, y 1200 and the gasket
// OD given as 11.75. The count estimate gives 12 bolts of 3/4 in: Ab Sa = 12 x 0.302 x
// 10000 = 36240.
// First trial: N 0.375, b0 = N / 2 = 0.1875 <= 1/4, G = 11.75 - 0.375 = 11.375;
// Nmin = 36240 / (6.283 x 1200 x 11.375) = 0.42256 > N: the gasket widens to 0.4375.
// Final: b0 = 0.21875 <= 1/4, G = 11.75 - 0.4375 = 11.3125 (Nmin = 36240 / (6.283 x 1200 x
// 11.3125) = 0.42490 < 0.4375: no further widening). The rib of the front head (factor
// (2 + 2) / 4 = 1) is as long as the widened gasket's inside diameter 11.75 - 2 x 0.4375 =
// 10.875 (not the first trial's 11.0), 1/4 in wide, 0.125 effective; bolt-up stress =
// 36240 / (pi x 11.3125 x 0.4375 + 10.875 x 0.125) = 36240 / (15.548428 + 1.359375)
// = 2143.38. Am = (0.7854 x 11.3125^2 x 150 + 2 pi 0.21875 x 11.3125 x 2.75 x 150 +
// 2 x 10.875 x 0.125 x 2.75 x 150) / 10000 = 2.26 < Ab = 3.624: the 12 bolts stay.
// The copy of the record words made after the flange load (word 250, which becomes the
// gasket's reaction diameter for the tubesheets) holds the same G as word 170.
TEST_F(BoltingRun, WidenedGasketHandsOnItsFinalReactionDiameter) {
    ringFlange(10.75f, 150.f, 10000.f);
    oneBoltRow();
    w(cw::TubePasses) = 2.f;
    w(cw::SeatingStress1) = 1200.f;
    w(cw::GasketOD1) = 11.75f;
    runWithMaterials();
    EXPECT_FLOAT_EQ(out(9), 12.f);
    EXPECT_FLOAT_EQ(out(8), 11.75f);
    EXPECT_FLOAT_EQ(out(11), 0.4375f);
    EXPECT_FLOAT_EQ(out(rw::Reaction1), 11.3125f);
    EXPECT_FLOAT_EQ(out(rw::GasketColumn9), 11.3125f);
    EXPECT_FLOAT_EQ(out(32), 10.875f);  // rib length
    EXPECT_FLOAT_EQ(out(34), 0.125f);   // rib effective width
    EXPECT_NEAR(out(rw::BoltUpStress1), 2143.38f, 0.05f);
}

// The bolt circle from the gasket: max(cylinder OD + 2 N + 1/2 in + d, W1 + 3/8 in + d) =
// max(10.75 + 2 + 0.5 + 0.75, 11.5 + 0.375 + 0.75) = 14.0 for a given gasket width of 1.0
// and a clearance of 0.1. The gasket (ID 10.875, OD 12.875) fits below 14.0 - 0.75 - 0.1 =
// 13.15, so the circle stays. Without the rule the circle 11.5 + 2 x 0.8125 = 13.125 is too
// small for the gasket and grows to 12.875 + 0.75 + 0.1 = 13.725, up to 13.75.
TEST_F(BoltingRun, BoltCircleFromTheGasket) {
    struct C { float fromGasket, circle; };
    constexpr C kCases[] = {{1.f, 14.0f}, {0.f, 13.75f}};
    for (const C& c : kCases) {
        SCOPED_TRACE(c.fromGasket);
        ringFlange(10.75f, 150.f, 25000.f);
        oneBoltRow();
        w(cw::CircleFromGasket) = c.fromGasket;
        w(cw::GasketWidth1) = 1.0f;
        w(cw::BoltClearance) = 0.1f;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(7), c.circle);
        EXPECT_FLOAT_EQ(out(6), c.circle + 1.625f);
    }
}

// A lap-joint flange (type 31) on the 10.75 in cylinder, g0 1/4 in: the circle is built on
// 10.75 + 2 x 0.25 (slip-on leg) + 2 x 0.5 (least width above N 0.375) + 0.625 + 0.75 -
// 2 x 0.8125 = 12.0, whose weld is the slip-on leg; BC = 12.0 + 1.625 = 13.625, where the
// gasket (ID 10.875 + 0.5, OD 12.125) fits below 13.625 - 0.75 - 0.499.
TEST_F(BoltingRun, LapFlangeBuildsTheCircleOnTheLapRing) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    w(cw::Type1) = 31.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(rw::WeldDiameter1), 12.0f);
    EXPECT_FLOAT_EQ(out(rw::BackWeld1), 0.25f);
    EXPECT_FLOAT_EQ(out(7), 13.625f);
}

// A given flange thickness of 1.25 in outside the band of material 1: the material the
// library names for that thickness (7, allowable 15000) replaces it, in the record and in
// the work record, and its allowable is the flange's.
TEST_F(BoltingRun, GivenThicknessPicksTheMaterialOfItsBand) {
    FakeMaterialLibrary lib = materials();
    lib.values[{1, propcode::ForThickness}] = 7.f;
    lib.materials[7].values[propcode::AllowableStress] = 15000.f;
    ringFlange(6.625f, 300.f, 25000.f);
    e().platform.setPropertySource(&lib);
    givenJoint();
    w(cw::DesignAllowable1) = 0.f;
    w(cw::AmbientAllowable1) = 0.f;
    V_SPCFL(e());
    EXPECT_EQ(out(rw::FlangeMaterial1), 7.f);
    EXPECT_EQ(w(cw::Material1), 7.f);
    EXPECT_FLOAT_EQ(out(13), 15000.f);
    EXPECT_FLOAT_EQ(out(15), 15000.f);
    e().platform.setPropertySource(nullptr);
}

// A spiral-wound gasket with an outer guide ring (1383): OD 11.625 is above 10 in, so the
// ring is 7/16 wide and its OD 11.625 + 0.875 = 12.5; the bolts move out to 12.5 + 0.75 +
// 1/8 = 13.375 from 11.5 + 2 x 0.8125 = 13.125, the flange OD to 13.375 + 1.625 = 15.0.
TEST_F(BoltingRun, GuideRingPushesTheBoltsOut) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    w(cw::GasketMaterial1) = 1383.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(rw::RingDatum1), 12.5f);
    EXPECT_FLOAT_EQ(out(7), 13.375f);
    EXPECT_FLOAT_EQ(out(6), 15.0f);
    EXPECT_FLOAT_EQ(out(8), 11.625f);  // the gasket is not slid
}

// The stress limits of the given ring flange (flange allowable 20000): 1.5 x 20000 =
// 30000; the wall 17500 / 1 (a divisor of 0 counts as 1) x 1.5 = 26250, or 35000 / 2 the
// same; an uncorroded rating takes the given ambient wall value 20000: 30000.
// The flange analysis holds the hub to min(1.5 Sfo, 1.5 Sno) with Sno the wall's own
// allowable (the ambient one in the cold rating); Sfo = 20000. The joint: G = 8.0 - 0.375 =
// 7.625, H = 0.7854 G^2 300 = 13699, Hp = 2 (0.1875) pi G 2.75 (300) = 7411, Wm1 = 21110 >
// Wm2 = pi 0.1875 G 3700 = 16619: the operating allowable governs.
TEST_F(BoltingRun, StressLimitsOfTheFlangeAnalysis) {
    struct C { float mode, wall, divisor, ambient, limit, hub; };
    constexpr C kCases[] = {{2.f, 17500.f, 0.f, 0.f, 26250.f, 26250.f},
                            {2.f, 35000.f, 2.f, 20000.f, 26250.f, 26250.f},
                            {1.f, 17500.f, 1.f, 20000.f, 30000.f, 30000.f}};
    for (const C& c : kCases) {
        SCOPED_TRACE(c.wall + c.mode);
        ringFlange(6.625f, 300.f, 25000.f);
        givenJoint();
        w(cw::Mode) = c.mode;
        w(cw::CylinderAllowable1) = c.wall;
        w(cw::CylinderDivisor1) = c.divisor;
        w(cw::WallAmbient1) = c.ambient;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(rw::FlangeStressLimit1), 30000.f);
        EXPECT_FLOAT_EQ(out(rw::WallStressLimit1), c.limit);
        EXPECT_FLOAT_EQ(out(flgrec::AllowableHubStress), c.hub) << "the wall's allowable";
        EXPECT_EQ(out(rw::FlangeStressLimit2), 0.f);
    }
}

// A bolting (1159) whose allowable falls with the temperature asked: 8500 psi from 950 F,
// 25000 psi below (ambient included); every other request goes to the library of the
// fixture.
struct FallingBoltAllowable final : PropertySource {
    FakeMaterialLibrary lib;
    void prop(std::int64_t code, float material, float& temperature, float thickness,
              float second, std::span<float, 30> words, std::span<char, 80> text) override {
        lib.prop(code, material, temperature, thickness, second, words, text);
        if (code == propcode::Allowable && material == 1159.f)
            words[0] = temperature >= 950.f ? 8500.f : 25000.f;
    }
};

// Joints of one run with the same bolting at other temperatures each take the bolt
// allowables of their own temperature, never those of the joint before. The given joint
// rated at 300 psi: G = 8.0 - 0.375 = 7.625, H = 0.7854 G^2 300 = 13699.1, Hp = 2 (0.1875)
// pi G 2.75 (300) = 7410.8, Wm1 = 21109.9, Wm2 = pi 0.1875 G 3700 = 16618.5. At 300 F
// Sb = Sa = 25000: Am = max(21109.9 / 25000, 16618.5 / 25000) = 0.84440. At 950 F Sb = 8500,
// Sa = 25000 (ambient): Am = 21109.9 / 8500 = 2.48352.
TEST_F(BoltingRun, EachJointTakesTheBoltAllowablesOfItsTemperature) {
    struct C { float temperature, sb, am; };
    constexpr C kCases[] = {{300.f, 25000.f, 0.84440f},
                            {950.f, 8500.f, 2.48352f},
                            {300.f, 25000.f, 0.84440f}};
    FallingBoltAllowable source;
    source.lib = materials();
    ringFlange(6.625f, 300.f, 0.f);  // bolt allowables not given: looked up
    givenJoint();
    const auto work = e().flanges.compWork;  // each joint's work record as its caller fills it
    e().platform.setPropertySource(&source);
    for (const C& c : kCases) {
        SCOPED_TRACE(c.temperature);
        e().flanges.compWork = work;
        w(cw::TemperatureSide1) = c.temperature;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(17), c.sb) << "Sb of the flange calculation array";
        EXPECT_FLOAT_EQ(out(18), 25000.f) << "Sa at ambient";
        EXPECT_NEAR(out(rw::RequiredArea), c.am, 1e-4f);
    }
    e().platform.setPropertySource(nullptr);
}

// A bolting (1159) whose allowable is asked below 100 F only at the joint's ambient
// temperature: it keeps the temperature asked and answers 25000 psi.
struct AmbientRecorder final : PropertySource {
    FakeMaterialLibrary lib;
    float ambientAsked = -999.f;
    void prop(std::int64_t code, float material, float& temperature, float thickness,
              float second, std::span<float, 30> words, std::span<char, 80> text) override {
        lib.prop(code, material, temperature, thickness, second, words, text);
        if (code != propcode::Allowable || material != 1159.f) return;
        words[0] = 25000.f;
        if (temperature < 100.f) ambientAsked = temperature;
    }
};

// The joint's bolts are rated cold at 70 F under ASME VIII-1; under the other design codes
// at 20 C, which a US job asks as 20 x 1.8 + 32 = 68 F (not 20 F).
TEST_F(BoltingRun, BoltsAreRatedColdAtTheAmbientOfTheDesignCode) {
    struct C { float designCode; bool millimetres; float ambient; };
    constexpr C kCases[] = {{1.f, false, 70.f}, {2.f, false, 68.f}, {4.f, false, 68.f},
                            {4.f, true, 20.f}};
    for (const C& c : kCases) {
        SCOPED_TRACE(testing::Message() << "design code " << c.designCode << (c.millimetres ? " SI" : " US"));
        AmbientRecorder source;
        source.lib = materials();
        ringFlange(6.625f, 300.f, 0.f);  // bolt allowables not given: looked up
        if (c.millimetres) rc(rc::UnitSystem) = 2.f;
        rc(rc::DesignCodeCopy) = c.designCode;
        givenJoint();
        e().platform.setPropertySource(&source);
        V_SPCFL(e());
        e().platform.setPropertySource(nullptr);
        EXPECT_NEAR(source.ambientAsked, c.ambient, 1e-3f);
        EXPECT_FLOAT_EQ(out(18), 25000.f) << "Sa at ambient";
    }
}

// The bolt allowables of one joint hold only for the material and temperatures they were
// looked up at.
TEST(BoltAllowables, HoldOnlyForTheirMaterialAndTemperatures) {
    BoltAllowables a{.material = 1159.f, .temperature = 300.f, .ambient = 70.f, .sb = 25000.f,
                     .sa = 25000.f};
    EXPECT_TRUE(a.holdFor(1159.f, 300.f, 70.f));
    EXPECT_FALSE(a.holdFor(1159.f, 950.f, 70.f)) << "another temperature";
    EXPECT_FALSE(a.holdFor(1159.f, 300.f, 20.f)) << "another ambient";
    EXPECT_FALSE(a.holdFor(1160.f, 300.f, 70.f)) << "another material";
    a.sb = 0.f;
    EXPECT_FALSE(a.holdFor(1159.f, 300.f, 70.f)) << "no Sb found: looked up again";
}

// The gasket step works on the gaskets it is handed and nothing else: the given gasket of
// the rating above (OD 8.0, N 0.375, sketch 1 column 2: b0 = N / 2 = 0.1875 <= 1/4 in, so
// b = b0 and G = OD - N), m 2.75, y 3700, at P 300 (Appendix 2: H = 0.7854 G^2 P,
// Hp = 2 pi b G m P, Wm1 = H + Hp, Wm2 = pi b G y).
//   G 7.625: H = 0.7854 x 58.140625 x 300 = 13699.09, Hp = 7410.97, Wm1 = 21110.07,
//            Wm2 = 3.1415927 x 0.1875 x 7.625 x 3700 = 16618.53;
//   the same gasket slid to OD 8.5, G 8.125: H = 0.7854 x 66.015625 x 300 = 15554.60,
//            Hp = 2 pi x 0.1875 x 8.125 x 2.75 x 300 = 7896.93, Wm1 = 23451.53,
//            Wm2 = 3.1415927 x 0.1875 x 8.125 x 3700 = 17708.27;
// and a second forming after the slid one gives the first values again.
TEST_F(BoltingRun, GasketStepTakesItsGasketsAndReturnsTheirLoads) {
    ringFlange(6.625f, 300.f, 25000.f);
    givenJoint();
    e().store.out(rw::Pressure1) = 300.f;
    jointwork::GasketStepArgs a;
    a.s1.present = true;
    a.s1.type = 11.f;
    a.s1.cls = 1;
    a.s1.cylinderOD = 6.625f;
    a.s1.cylinderID = 6.125f;
    a.s1.bore = 6.625f;
    struct C { float od, G, h, hp, wm1, wm2; };
    const auto check = [](const jointwork::GasketResult& r, const C& c) {
        const float rel = 1e-5f;
        EXPECT_FLOAT_EQ(r.g1.b, 0.1875f);
        EXPECT_FLOAT_EQ(r.g1.od, c.od);
        EXPECT_FLOAT_EQ(r.g1.G, c.G);
        EXPECT_NEAR(r.loads[0].h, c.h, c.h * rel);
        EXPECT_NEAR(r.loads[0].hp, c.hp, c.hp * rel);
        EXPECT_NEAR(r.loads[0].wm1, c.wm1, c.wm1 * rel);
        EXPECT_NEAR(r.loads[0].wm2, c.wm2, c.wm2 * rel);
    };
    constexpr C kGiven{8.0f, 7.625f, 13699.09f, 7410.97f, 21110.07f, 16618.53f};
    constexpr C kSlid{8.5f, 8.125f, 15554.60f, 7896.93f, 23451.53f, 17708.27f};
    const jointwork::GasketResult given = jointwork::formGaskets(e(), a);
    check(given, kGiven);
    jointwork::GasketResult slid = given;
    slid.g1.od = 8.5f;
    check(jointwork::evaluateGaskets(e(), a, slid), kSlid);
    check(jointwork::formGaskets(e(), a), kGiven);
}

// A given count of 4 below n_min grows while Ab < Am. The ring flange on a 10.75 in
// cylinder, P 150, bolts at 5000 psi: G 11.25, Wm2 = 24519.15 governs, Am = 4.90383.
// D = 10.75 + 2 x 3/8 (back weld) = 11.5; C = 11.5 + 2 x 0.8125 = 13.125;
// Pe = 693.75 / (1.03125 + 2.875) = 177.6; t = 5.75 sqrt(177.6 / 20000) + 0.5 = 1.0419;
// Bmax = 1.5 + 6 x 1.0419 / 3.25 = 3.4234; pi 13.125 / 3.4234 = 12.04 -> n_min 12;
// n_max = 4 int(pi 13.125 / (4 x 1.75)) = 20. 12 bolts: 3.624 < Am, 16: 4.832 < Am,
// 20: 6.04 >= Am (a gasket slid out to the largest OD, 11.875, needs Am at most
// pi 0.1875 x 11.5 x 3700 / 5000 = 5.013). Flange OD = 13.125 + 1.625 = 14.75.
TEST_F(BoltingRun, GivenCountRaisedToTheMinimumGrowsByFour) {
    ringFlange(10.75f, 150.f, 5000.f);
    oneBoltRow();
    w(cw::BoltCount) = 4.f;
    FakeMaterialLibrary lib = materials();
    e().platform.setPropertySource(&lib);
    const auto posted = posts([&] { V_SPCFL(e()); });
    e().platform.setPropertySource(nullptr);
    EXPECT_TRUE(posted.empty());
    EXPECT_FLOAT_EQ(out(9), 20.f);
    EXPECT_FLOAT_EQ(out(10), 0.75f);
    EXPECT_FLOAT_EQ(out(7), 13.125f);
    EXPECT_FLOAT_EQ(out(6), 14.75f);
    EXPECT_NEAR(out(rw::BoltArea), 6.04f, 1e-4f);
    EXPECT_GE(out(rw::BoltArea), out(rw::RequiredArea));
    EXPECT_GT(out(31), 0.f);  // the flange load analysis sized the flange
    // The best gasket lies between the required one and the largest that fits.
    EXPECT_GE(out(8), 11.625f);
    EXPECT_LE(out(8), 11.875f);
}

// Searches that cannot go on end without hanging, with the table end's message.
TEST_F(BoltingRun, EmptyTableEndsTheSearch) {
    struct C { float note; std::int64_t message; const char* why; };
    constexpr C kCases[] = {
        {0.f, code::msgno::BoltTableEnd, "message 1"},
        {1.f, code::msgno::BoltTableEndNumbered, "run control word 168 = 1: message 936"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange(10.75f, 150.f, 25000.f);
        rc(rc::BoltTableEndNote) = c.note;
        const auto posted = posts([&] { V_SPCFL(e()); });
        expectMessages(posted, {{c.message, 0.f, 0.f, "Limit"}});
        EXPECT_EQ(out(9), 0.f);
        EXPECT_EQ(out(rw::BoltArea), 0.f);
    }
}

// A bolting material without an allowable at the design temperature: message 244 with
// Am 0 and Ab 0, and the call ends before any area is divided by it.
TEST_F(BoltingRun, ZeroBoltAllowablePosts244) {
    ringFlange(10.75f, 150.f, 0.f);
    w(cw::BoltAmbientAllowable) = 25000.f;
    oneBoltRow();
    FakeMaterialLibrary lib;
    lib.materials[1159] = {};
    e().platform.setPropertySource(&lib);
    const auto posted = posts([&] { V_SPCFL(e()); });
    e().platform.setPropertySource(nullptr);
    expectMessages(posted, {{code::msgno::NoFeasibleBolting, 0.f, 0.f, "Limit"}});
    for (long i = 1; i <= 500; ++i) ASSERT_TRUE(std::isfinite(out(i))) << "word " << i;
    EXPECT_EQ(out(rw::RequiredArea), 0.f);
}

// Gasket and length steps of 0 from the standard data: the gasket slides by 1/16 in and
// the search ends with a design.
TEST_F(BoltingRun, ZeroStepsStillEnd) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    rc(rc::GasketDiameterStep) = 0.f;
    rc(rc::LengthStep) = 0.f;
    V_SPCFL(e());
    EXPECT_GE(out(9), 4.f);
    EXPECT_GE(out(rw::BoltArea), out(rw::RequiredArea));
    for (long i = 1; i <= 500; ++i) ASSERT_TRUE(std::isfinite(out(i))) << "word " << i;
}

// The flange material by its required thickness (PROP code 11). A -> B -> A: the third
// evaluation finds the first material again and keeps it (two questions). A -> B -> C ->
// B -> C ...: the eleventh design of the call keeps its material (C) with a status line.
TEST_F(BoltingRun, MaterialByThicknessRestarts) {
    struct C {
        float toB, fromB, fromC;  // code-11 answers of materials 1, 2 and 3
        float kept;
        long questions;
        bool capped;
        const char* why;
    };
    constexpr C kCases[] = {
        {2.f, 1.f, 0.f, 1.f, 2, false, "A -> B -> A: the first material again"},
        {2.f, 3.f, 2.f, 3.f, 11, true, "A -> B -> C -> B ...: ten restarts"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        ringFlange(10.75f, 150.f, 25000.f);
        oneBoltRow();
        w(cw::DesignAllowable1) = 0.f;
        w(cw::AmbientAllowable1) = 0.f;
        FakeMaterialLibrary lib = materials();
        for (long m : {1L, 2L, 3L}) lib.materials[m].values[propcode::Allowable] = 20000.f;
        lib.values[{1, propcode::ForThickness}] = c.toB;
        lib.values[{2, propcode::ForThickness}] = c.fromB;
        lib.values[{3, propcode::ForThickness}] = c.fromC;
        e().platform.setPropertySource(&lib);
        const std::size_t logsBefore = host().logs.size();
        V_SPCFL(e());
        e().platform.setPropertySource(nullptr);
        EXPECT_EQ(e().flanges.slotMaterial(17), c.kept);
        long questions = 0;
        for (const auto& call : lib.calls)
            if (call.code == propcode::ForThickness && call.material != 1159.f) ++questions;
        EXPECT_EQ(questions, c.questions);
        bool line = false;
        for (std::size_t i = logsBefore; i < host().logs.size(); ++i)
            if (host().logs[i].find("did not settle") != std::string::npos) line = true;
        EXPECT_EQ(line, c.capped);
    }
}

// A design with a given flange OD takes the given geometry: no bolt-size trial, no
// bolt-circle pass and no gasket slide.
TEST_F(BoltingRun, GivenOutsideDiameterSkipsTheSearch) {
    ringFlange(10.75f, 150.f, 5000.f);
    oneBoltRow();
    e().run.trace.setWord(TraceCtl::kFirstTag, "SPFL");
    w(cw::FlangeOD1) = 15.f;
    w(cw::BoltCircle1) = 13.125f;
    w(cw::BoltSize) = 0.75f;
    w(cw::BoltCount) = 20.f;
    runWithMaterials();
    for (const long p : e().flanges.searchTrace.passes) EXPECT_EQ(p, 0);
    EXPECT_FLOAT_EQ(out(6), 15.f);
    EXPECT_FLOAT_EQ(out(7), 13.125f);
    EXPECT_FLOAT_EQ(out(9), 20.f);
    EXPECT_FLOAT_EQ(out(8), 11.625f);  // the gasket of the rules, not slid
    EXPECT_FLOAT_EQ(out(rw::EdgeLever), 0.9375f);  // (15 - 13.125) / 2
    EXPECT_NEAR(out(rw::BoltArea), 6.04f, 1e-4f);
}

// A given bolt circle below the rules' circle 13.125 (weld diameter 11.5 + 2 x 0.8125).
TEST_F(BoltingRun, GivenCircleBelowTheRulesPosts232) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    w(cw::BoltCircle1) = 12.5f;
    FakeMaterialLibrary lib = materials();
    e().platform.setPropertySource(&lib);
    const auto posted = posts([&] { V_SPCFL(e()); });
    e().platform.setPropertySource(nullptr);
    bool found = false;
    for (const Posted& p : posted)
        if (p.number == code::msgno::BoltCircleBelowMinimum) {
            found = true;
            EXPECT_NEAR(p.v1, 12.5f, 1e-4f);
            EXPECT_NEAR(p.v2, 13.125f, 1e-4f);
        }
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(out(7), 12.5f);  // the given circle stays
}

// A special flange (type 51, class 7) with bore 10.0 and hub 0.5: no flange load analysis,
// the ring moments instead. C = 11.5 + 2 x 0.8125 = 13.125, 12 bolts (n_min), the given
// gasket OD 11.625 (G 11.25) does not slide. ID = 10 + 2 x 0.5 = 11; HD = 0.7854 x 100 x 150 = 11781.0, hD = (13.125 -
// 11)/2 + 0.5 = 1.5625; HG = Wm1 - H = Hp = 5467.11, hG = 0.9375; HT = 14910.33 - 11781 =
// 3129.33, hT = (1.0625 + 0.5 + 0.9375)/2 = 1.25; Mo = 18407.81 + 5125.41 + 3911.66 =
// 27444.89; W = (0.980766 + 3.624)/2 x 25000 = 57559.57, Mg = W hG = 53962.10.
TEST_F(BoltingRun, SpecialClassRingMoments) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    w(cw::Type1) = 51.f;
    w(cw::StandardHub) = 0.5f;
    w(cw::StandardBore) = 10.f;
    w(cw::GasketOD1) = 11.625f;  // the rules give no gasket inside diameter for class 7
    FakeMaterialLibrary lib = materials();
    e().platform.setPropertySource(&lib);
    V_SPCFL(e());
    e().platform.setPropertySource(nullptr);
    struct C { long word; float expected; const char* why; };
    constexpr C kCases[] = {
        {115, 11781.0f, "HD"}, {116, 5467.11f, "HG"}, {117, 3129.33f, "HT"},
        {118, 1.5625f, "hD"}, {119, 0.9375f, "hG"}, {120, 1.25f, "hT"},
        {121, 18407.81f, "MD"}, {122, 5125.41f, "MG"}, {123, 3911.66f, "MT"},
        {124, 27444.89f, "Mo"}, {125, 53962.10f, "W hG"}, {129, 1.f, "marker"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(out(c.word), c.expected, std::fabs(c.expected) * 2e-5f + 1e-4f);
    }
    EXPECT_FLOAT_EQ(out(9), 12.f);
    EXPECT_EQ(out(31), 0.f);
    EXPECT_FLOAT_EQ(out(rw::WeldDiameter1), 11.f);
}

// An integral flange (type 41) with a given hub length and a free slope: ten cycles of
// the hub search with the slopes 0.325, 0.300, ..., 0.100 (0.025 less while slope - 0.024
// is at least 0.1), then one more with the best cycle's slope: eleven bolt-size trials
// with the one-row table.
TEST_F(BoltingRun, HubSearchRunsElevenCycles) {
    ringFlange(10.75f, 150.f, 25000.f);
    oneBoltRow();
    w(cw::Type1) = 41.f;
    w(cw::HubLength1) = 1.5f;
    e().run.trace.setWord(TraceCtl::kFirstTag, "SPFL");
    FakeMaterialLibrary lib = materials();
    e().platform.setPropertySource(&lib);
    V_SPCFL(e());
    e().platform.setPropertySource(nullptr);
    EXPECT_EQ(e().flanges.searchTrace.passes[0], 11);
    EXPECT_FLOAT_EQ(out(30), 1.5f);
    const float slope = out(45);
    bool oneOfTheCycles = false;
    for (int k = 0; k < 10; ++k)
        if (std::fabs(slope - (0.325f - 0.025f * static_cast<float>(k))) < 1e-5f)
            oneOfTheCycles = true;
    EXPECT_TRUE(oneOfTheCycles) << slope;
    // The diameter over the hub at the back of the flange: 10.75 + 2 x 1.5 x slope.
    EXPECT_NEAR(out(rw::WeldDiameter1), 10.75f + 3.f * slope, 1e-4f);
}

// ---- The sampled trace ----

class SearchTrace : public BoltingRun {
  protected:
    void traced() {
        freshRun();
        e().run.trace.setWord(TraceCtl::kFirstTag, "SPFL");
    }
    std::filesystem::path dump() {
        return std::string(e().run.paths.tempDir.trimmed()) + WorkFileName(e(), 15);
    }
    std::string dumpText() {
        std::ifstream f(dump());
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST(SearchTraceBlock, FixedFieldsOfTenWithFourDecimals) {
    const SearchTraceValues v{0.75f, 13.125f, 0.375f, 11.625f, 0.5f, 12.f, 11.875f};
    EXPECT_EQ(searchTraceBlock(SearchPoint::B, v),
              " After label 150\n"
              "  XNDB=     0.7500 BC=    13.1250 GWT=     0.3750 GASODT=    11.6250\n"
              "  GWS=     0.5000 GASODS=    12.0000\n");
    EXPECT_EQ(searchTraceBlock(SearchPoint::A, v).substr(0, 17), " After label 110\n");
    EXPECT_EQ(searchTraceBlock(SearchPoint::C, v),
              " After label 210\n"
              "  GASODT=    11.6250 GODMAX=    11.8750\n"
              "  GASODS=    12.0000 GODMAX=    11.8750\n");
}

TEST_F(SearchTrace, EveryHundredAndFirstPassInTheTemporaryFolder) {
    traced();
    const SearchTraceValues v{0.75f, 13.125f, 0.375f, 11.625f, 0.f, 0.f, 11.875f};
    for (int i = 0; i < 100; ++i) traceSearchPoint(e(), SearchPoint::B, v);
    EXPECT_FALSE(std::filesystem::exists(dump()));
    traceSearchPoint(e(), SearchPoint::B, v);
    ASSERT_TRUE(std::filesystem::exists(dump()));
    EXPECT_EQ(dumpText(), searchTraceBlock(SearchPoint::B, v));
    EXPECT_FALSE(std::filesystem::exists("SPFL.TMP"));  // never the current folder
    EXPECT_EQ(e().flanges.searchTrace.passes[1], 0);
    // Unit 15 is free again for the other dumps.
    EXPECT_EQ(FILOPN(e(), 1, 15, "WEFC", "TMP", 2, 0, 0, "DFSVUWAZ"), 0);
    FILOPN(e(), 2, 15, "WEFC", "TMP", 2, 0, 0, "DFSVUWAZ");

    // A second run counts from 0 again: its 100 passes write nothing more.
    const std::string before = dumpText();
    traced();
    EXPECT_EQ(e().flanges.searchTrace.passes[1], 0);
    for (int i = 0; i < 100; ++i) traceSearchPoint(e(), SearchPoint::B, v);
    EXPECT_EQ(dumpText(), before);
}

TEST_F(SearchTrace, SwitchedOffCountsNothing) {
    freshRun();
    e().run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    e().run.trace.setWord(TraceCtl::kFirstTag, "WEFC");
    e().run.trace.setWord(TraceCtl::kFirstTag + 1, "SPFL");  // not the first tag
    for (int i = 0; i < 150; ++i) traceSearchPoint(e(), SearchPoint::A, {});
    EXPECT_EQ(e().flanges.searchTrace.passes[0], 0);
    EXPECT_FALSE(std::filesystem::exists(dump()));
}

// A rated joint with a bolted flat cover and a loose backing flange, both of given
// thickness and given allowables (the given joint above: G 7.625, b 0.1875, m 2.75,
// C 9.5, A 11.0, gasket OD 8.0, H + Hp = 21110.1, P 300).
// Cover: N = 3 (0.3 + 3) 7.625^2 / 32 + 3 (7.625 / 4 + 2 x 0.1875 x 2.75)(9.5 - 7.625)
//   = 17.98725 + 16.52344 = 34.51069; Pa = 1.5^2 x 20000 / N = 1303.94 (word 68).
// Ring (loose-flange rule, t 1.0, S 20000, side-2 cylinder 6.625, no weld): B' = 6.75,
//   K = 11 / 6.75 = 1.62963, Y = [0.66845 + 5.7169 K^2 log10 K / (K^2 - 1)] / (K - 1)
//   = 4.150468, M/B' = t^2 S / Y = 4818.733 (word 289); G' = (8.0 + 6.75) / 2 = 7.375,
//   hG' = (9.5 - 7.375) / 2 = 1.0625; ring load W = (M/B') B' / (factor hG'), and
//   word 69 = W / ((H + Hp) / P).
// The given overall ring thickness 0.9 less its deduction 0.1 = 0.8 is the ring's
// (word 5), below the ring minimum 1.0 (word 81): message 707.
TEST_F(BoltingRun, RatedCoverAndBackingFlange) {
    FakeMaterialLibrary lib = materials();
    lib.materials[1].generalData[25] = 0.3f;  // Poisson's ratio
    ringFlange(6.625f, 300.f, 25000.f);
    e().platform.setPropertySource(&lib);
    givenJoint();
    w(cw::CoverAllowable) = 20000.f;
    w(cw::CoverAmbientAllowable) = 20000.f;
    w(cw::CoverThickness) = 1.5f;
    w(cw::BackingMaterial) = 1.f;
    w(cw::BackingAllowable) = 20000.f;
    w(cw::BackingThickness) = 1.0f;
    w(cw::CylinderOD2) = 6.625f;
    e().master.M(cells::flange::BackingRingThicknessGiven, slot::FirstLooseRing) = 0.9f;
    e().master.M(cells::flange::BackingValue17, slot::FirstLooseRing) = 0.1f;
    const auto posted = posts([&] { V_SPCFL(e()); });
    e().platform.setPropertySource(nullptr);
    EXPECT_NEAR(out(68), 1303.94f, 0.02f);
    EXPECT_FLOAT_EQ(out(23), 20000.f);
    EXPECT_FLOAT_EQ(out(16), 20000.f);
    EXPECT_NEAR(out(flgrec::RingMomentPerB), 4818.733f, 0.01f);
    const float factor = out(flgrec::MomentFactor);
    ASSERT_GT(factor, 0.f);
    const float ringLoad = 4818.733f * 6.75f / (factor * 1.0625f);
    EXPECT_NEAR(out(69), ringLoad / (21110.1f / 300.f), 0.05f);
    EXPECT_FLOAT_EQ(out(81), 1.0f);
    EXPECT_FLOAT_EQ(out(5), 0.8f);
    int thin = 0;
    for (const auto& p : posted) thin += p.number == code::msgno::BackingFlangeThin ? 1 : 0;
    EXPECT_EQ(thin, 1);
    // A rating writes no load circle of the ring.
    EXPECT_EQ(e().master.M(cells::flange::BackingLoadCircle, slot::FirstLooseRing), 0.f);
}

// The same joint designed with its given flange OD, a flat cover and a backing flange
// of given allowables (no given thicknesses): W = (Am + Ab) / 2 Sa = 40755.0 as rated.
// Cover: tp = sqrt(N P / S) = sqrt(34.51069 x 300 / 20000) = 0.719486 (word 19);
// ta = sqrt(3 (C - G) W / (3.1415 G Sa)) = sqrt(3 x 1.875 x 40755 / (3.1415 x 7.625 x
// 20000)) = 0.691749 (word 20); one tube pass and no deflection rule: tf = tp (word 22).
// Ring: the load circle G' = (8.0 + 6.75) / 2 = 7.375 (word 290) goes to column 18 of
// ring 24; word 37 = W (G' - G) / 2 = 40755 x (7.375 - 7.625) / 2 = -5094.38, G of gasket 1
// in the copied block (word 250).
TEST_F(BoltingRun, DesignedCoverAndBackingFlange) {
    FakeMaterialLibrary lib = materials();
    lib.materials[1].generalData[25] = 0.3f;  // Poisson's ratio
    ringFlange(6.625f, 300.f, 25000.f);
    e().platform.setPropertySource(&lib);
    givenJoint();
    w(cw::Mode) = 0.f;
    w(cw::CoverAllowable) = 20000.f;
    w(cw::CoverAmbientAllowable) = 20000.f;
    w(cw::BackingMaterial) = 1.f;
    w(cw::BackingAllowable) = 20000.f;
    w(cw::CylinderOD2) = 6.625f;
    V_SPCFL(e());
    e().platform.setPropertySource(nullptr);
    const float rel = 1e-4f;
    EXPECT_NEAR(out(rw::DesignBoltLoad), 40755.0f, 40755.0f * rel);
    EXPECT_NEAR(out(19), 0.719486f, 1e-5f);
    EXPECT_NEAR(out(20), 0.691749f, 1e-5f);
    EXPECT_FLOAT_EQ(out(22), out(19));
    EXPECT_FLOAT_EQ(out(flgrec::RingGasketDiameter), 7.375f);
    EXPECT_FLOAT_EQ(e().master.M(cells::flange::BackingLoadCircle, slot::FirstLooseRing), 7.375f);
    EXPECT_FLOAT_EQ(out(rw::GasketColumn9), 7.625f);
    EXPECT_NEAR(out(37), -5094.38f, 0.5f);
    EXPECT_EQ(out(69), 0.f);  // no given ring thickness: no ring pressure
}

// A gasket covering the flange face (input 961 = 1) of a design with a given flange OD:
// type 11 on a bore of 14 (a cylinder material without mill under-tolerance), A 20, C 18,
// the face from D = B = 14.
// hG = (18 - 14)(28 + 18) / (6 x 32) = 0.958333, hR = (20 - 18)(40 + 18) / (6 x 38)
// = 0.508772, f = hG / hR = 1.883621; G = 18 - 2 hG = 16.083333, b = (18 - 14) / 4 = 1.0,
// gasket OD = A = 20, width (20 - 14) / 2 = 3.0.
// f Wm2 = f pi b G y = 1.883621 x pi x 16.083333 x 3700 = 352144.7 (word 440);
// f Hp = f 2 pi b G m P = 1.883621 x 2 pi x 16.083333 x 2.75 x 150 = 78518.7 (word 438).
// The assembly bolt stress of flange 17 takes the gasket area pi G N = 151.5818 with the
// 8 bolts of 3/4 in.
TEST_F(BoltingRun, FullFaceGasketOfAGivenFlange) {
    FakeMaterialLibrary lib = materials();
    lib.materials[1].generalData[4] = 60.f;  // a group without mill under-tolerance
    ringFlange(14.5f, 150.f, 25000.f);
    e().platform.setPropertySource(&lib);
    oneBoltRow();
    e().input.cell(in::FullFaceGasket) = 1.f;
    w(cw::FlangeOD1) = 20.f;
    w(cw::BoltCircle1) = 18.f;
    w(cw::BoltSize) = 0.75f;
    w(cw::BoltCount) = 8.f;
    V_SPCFL(e());
    e().platform.setPropertySource(nullptr);
    EXPECT_FLOAT_EQ(out(rw::FullFaceOD1), 20.f);
    EXPECT_FLOAT_EQ(out(rw::FullFaceID1), 14.f);
    EXPECT_NEAR(out(rw::FullFaceHG1), 0.958333f, 1e-5f);
    EXPECT_NEAR(out(rw::Reaction1), 16.083333f, 1e-4f);
    EXPECT_NEAR(out(92), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(out(8), 20.f);
    EXPECT_FLOAT_EQ(out(11), 3.f);
    EXPECT_NEAR(out(rw::Wm2Share1), 352144.7f, 352144.7f * 1e-5f);
    EXPECT_NEAR(out(rw::HpShare1), 78518.7f, 78518.7f * 1e-5f);
    const BoltUpResults& bu = e().flanges.boltUp;
    EXPECT_EQ(bu.boltCount(1), 8);
    EXPECT_FLOAT_EQ(bu.value(boltup::BoltDiameter)(1), 0.75f);
    EXPECT_NEAR(bu.value(boltup::GasketArea)(1), 151.5818f, 1e-3f);
}

// The lap ring of a lap-joint flange (type 31, slot 17 + 90 of thickness 0.5) carries the
// larger operating load Wm1 of the gaskets before a given minimum bolt load raises it
// (column 8) at the stress Wm1 / (pi L t) (column 9), L = cylinder OD + 1/8 in = 6.75.
TEST_F(BoltingRun, LapRingLoadAndStress) {
    struct C {
        float minimumLoad;
        const char* why;
        const char* source;
    };
    constexpr C kCases[] = {
        {0.f, "no minimum: column 8 is word 88", "Wm1 / (pi 6.75 x 0.5)"},
        {1.0e6f, "a minimum above Wm1 raises word 88, not column 8", "Wm1 / (pi 6.75 x 0.5)"}};
    for (const C& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        ringFlange(6.625f, 300.f, 25000.f);
        oneBoltRow();
        w(cw::Type1) = 31.f;
        w(cw::FlangeOD1) = 11.f;
        w(cw::BoltCircle1) = 9.5f;
        w(cw::BoltSize) = 0.75f;
        w(cw::BoltCount) = 8.f;
        w(cw::MinimumBoltLoad) = c.minimumLoad;
        const long ring = 17 + flangejoint::kLapRingOffset;
        e().master.M(col::Thickness, ring) = 0.5f;
        V_SPCFL(e());
        const float load = e().master.M(cells::flange::LapRingLoad, ring);
        ASSERT_GT(load, 0.f);
        if (c.minimumLoad > 0.f) EXPECT_LT(load, out(88));
        else EXPECT_FLOAT_EQ(load, out(88));
        EXPECT_NEAR(e().master.M(cells::flange::LapRingStress, ring),
                    load / (3.1415927f * 6.75f * 0.5f), 1e-3f);
    }
}

// The side-2 slip-on leg of configuration 2 (side 2 a type-11 flange on a 6.625 x 0.25
// cylinder, g0 0.25: 0.7 g0 / 0.707 = 0.2475 -> 0.25) is sized by the corner-joint rule
// when the pressure arrangement is 1, the standard data ask for it (word 118 = 2) and the
// call designs, or always at a C front head; the given corner weld 7/16 in then stands.
// The weld diameter over side 2 is the cylinder OD + 2 legs.
TEST_F(BoltingRun, CornerWeldRefinesTheSideTwoLeg) {
    struct C {
        float arrangement, rule, frontHead, leg;
        const char* why;
        const char* source;
    };
    constexpr C kCases[] = {
        {1.f, 2.f, 1.f, 0.4375f, "arrangement 1 and word 118 = 2: the corner-joint weld",
         "the given corner weld size replaces the rule's"},
        {2.f, 2.f, 1.f, 0.25f, "another arrangement keeps 0.7 g0 / 0.707",
         "0.7 x 0.25 / 0.707 = 0.2475 up to 1/16 in"},
        {1.f, 0.f, 1.f, 0.25f, "not asked by the standard data nor the shell joint",
         "0.7 x 0.25 / 0.707 = 0.2475 up to 1/16 in"},
        {2.f, 0.f, 3.f, 0.4375f, "a C front head always refines the leg",
         "the given corner weld size replaces the rule's"},
    };
    for (const C& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        ringFlange(6.625f, 150.f, 25000.f);
        oneBoltRow();
        w(cw::Configuration) = 2.f;
        w(cw::PressureArrangement) = c.arrangement;
        rc(rc::JointWeldRule) = c.rule;
        e().input.cell(in::FrontHeadType) = c.frontHead;
        e().input.cell(in::CornerWeldSize) = 0.4375f;
        w(cw::Type2) = 11.f;
        w(cw::Material2) = 1.f;
        w(cw::DesignAllowable2) = 20000.f;
        w(cw::AmbientAllowable2) = 20000.f;
        w(cw::CylinderID2) = 6.125f;
        w(cw::CylinderThickness2) = 0.25f;
        w(cw::CylinderOD2) = 6.625f;
        w(cw::CylinderMaterial2) = 1.f;
        w(cw::FlangeOD1) = 11.f;
        w(cw::BoltCircle1) = 9.5f;
        w(cw::BoltSize) = 0.75f;
        w(cw::BoltCount) = 8.f;
        V_SPCFL(e());
        EXPECT_FLOAT_EQ(out(rw::WeldDiameter2), 6.625f + 2.f * c.leg);
    }
}

// Design code 2 keeps words 2 to 5 of the side-1 flange material's allowable-stress answer
// at the design temperature in words 60-63 and words 4 and 5 of its answer at ambient in
// words 301, 302 (this fake answers alike at every temperature: 2, 3, 4, 5).
TEST_F(BoltingRun, DesignCodeTwoMaterialData) {
    FakeMaterialLibrary lib = materials();
    lib.materials[1].codeWords[propcode::Allowable] = {{2, 2.f}, {3, 3.f}, {4, 4.f}, {5, 5.f}};
    for (const float code : {1.f, 2.f}) {
        SCOPED_TRACE(code);
        ringFlange(6.625f, 300.f, 25000.f);
        e().platform.setPropertySource(&lib);
        givenJoint();
        w(cw::DesignCode) = code;
        V_SPCFL(e());
        const float k = code == 2.f ? 1.f : 0.f;
        EXPECT_EQ(out(60), 2.f * k);
        EXPECT_EQ(out(63), 5.f * k);
        EXPECT_EQ(out(rw::AmbientData1), 4.f * k);
        EXPECT_EQ(out(rw::AmbientData1 + 1), 5.f * k);
        EXPECT_EQ(out(rw::DesignData2), 0.f);  // no side 2
    }
    e().platform.setPropertySource(nullptr);
}

// A given neck thicker than the cylinder's g0 widens the hub's cylinder by twice the
// difference: type 18 (integral) on 6.625 x 0.25 (g0 0.25), no mill allowance, no
// corrosion, a given neck of 0.5 (g0 becomes 0.5, +0.25); the default hub length 0.75 and
// slope 0.325 give the diameter over the hub 6.625 + 2 x 0.25 + 2 x 0.75 x 0.325 = 7.6125.
TEST_F(BoltingRun, GivenNeckWidensTheHub) {
    FakeMaterialLibrary lib = materials();
    lib.materials[1].generalData[4] = 60.f;  // no mill under-tolerance
    struct C {
        float neck, diameter;
        const char* why;
        const char* source;
    };
    constexpr C kCases[] = {
        {0.f, 7.1125f, "no given neck", "6.625 + 2 x 0.75 x 0.325"},
        {0.5f, 7.6125f, "a neck 0.25 thicker than g0", "6.625 + 2 x 0.25 + 2 x 0.75 x 0.325"}};
    for (const C& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        ringFlange(6.625f, 300.f, 25000.f);
        e().platform.setPropertySource(&lib);
        givenJoint();
        w(cw::Type1) = 18.f;
        e().master.M(cells::flange::Value23, 17) = c.neck;
        V_SPCFL(e());
        EXPECT_NEAR(out(rw::WeldDiameter1), c.diameter, 1e-5f);
    }
    e().platform.setPropertySource(nullptr);
}

// In the alternative run mode (run control word 4 = 2) inputs 530 and 531 give the flange
// moduli in 10^6 stress units; the material's 27.9e6 stands otherwise. Twice the modulus
// halves the operating rigidity index J = 52.14 V M0 / (lambda E g0^2 KI h0) of the
// flange (column 24 of its slot), which the check of the given joint stores (a rating pass
// searches the flange's MAWP instead and stores no index).
TEST_F(BoltingRun, ModuliOfTheAlternativeMode) {
    struct C {
        float mode, given, ratio;
        const char* why;
        const char* source;
    };
    constexpr C kCases[] = {
        {1.f, 55.8f, 1.f, "ordinary mode: the inputs are not moduli", "E = 27.9e6 as before"},
        {2.f, 55.8f, 0.5f, "alternative mode", "J ~ 1 / E: 27.9e6 / 55.8e6"},
        {2.f, 0.f, 1.f, "alternative mode, no input: the material's", "E = 27.9e6 as before"}};
    float reference = 0.f;
    for (const C& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        FakeMaterialLibrary lib = materials();
        ringFlange(6.625f, 300.f, 25000.f);
        e().platform.setPropertySource(&lib);
        givenJoint();
        w(cw::Mode) = 0.f;
        w(cw::Type1) = 18.f;
        rc(rc::UnitsSetUp) = c.mode;
        e().input.cell(in::AltFlangeModulusDesign) = c.given;
        V_SPCFL(e());
        e().platform.setPropertySource(nullptr);
        const float j = e().master.M(cells::flange::RigidityOperatingIndex, 17);
        if (reference == 0.f) reference = j;
        ASSERT_GT(reference, 0.f);
        EXPECT_NEAR(j / reference, c.ratio, 1e-5f);
    }
}

// A design with a given flange OD forms the guide ring of a ringed gasket (1383; 3/8 in up
// to 10 in of gasket OD: 8.0 + 2 x 0.375 = 8.75, word 375) and keeps the given flange OD
// and bolt circle.
TEST_F(BoltingRun, GuideRingOfAGivenFlange) {
    ringFlange(6.625f, 300.f, 25000.f);
    givenJoint();
    w(cw::Mode) = 0.f;
    w(cw::GasketMaterial1) = 1383.f;
    V_SPCFL(e());
    EXPECT_FLOAT_EQ(out(rw::RingDatum1), 8.75f);
    EXPECT_FLOAT_EQ(out(6), 11.f);
    EXPECT_FLOAT_EQ(out(7), 9.5f);
}

// Input 171 = 2 adds bolts while the bolt-up gasket stress of gasket 1 (word 377) is below
// its y (20000 psi); the design without it leaves the stress below y (the seating load
// pi b G y with b = N / 2 spreads over the whole width N).
TEST_F(BoltingRun, BoltUpGasketCheckAddsBolts) {
    float count[2] = {}, stress[2] = {};
    for (int i = 0; i < 2; ++i) {
        ringFlange(10.75f, 150.f, 25000.f);
        oneBoltRow();
        w(cw::SeatingStress1) = 20000.f;
        e().input.cell(in::BoltUpGasketCheck) = i == 0 ? 0.f : 2.f;
        V_SPCFL(e());
        count[i] = out(9);
        stress[i] = out(rw::NetGasketStress);
    }
    ASSERT_LT(stress[0], 20000.f);
    EXPECT_GT(count[1], count[0]);
    EXPECT_GE(stress[1], 20000.f);
}

// The yield stress of the bolting (1159: 105000 psi) and the limit 0.9 x 105000 = 94500
// go to columns 17 and 21 of a body-flange bolting slot (101 to 106) and, at the call's
// first bolting evaluation, of a nozzle bolting slot (131 to 140); to no other slot.
TEST_F(BoltingRun, BoltYieldIntoTheBoltingSlot) {
    struct C {
        float slot;
        bool written;
        const char* why;
        const char* source;
    };
    constexpr C kCases[] = {{101.f, true, "body-flange bolting", "0.9 x 105000 = 94500"},
                            {131.f, true, "nozzle bolting", "0.9 x 105000 = 94500"},
                            {120.f, false, "no bolting slot of the rule", "left at 0"}};
    for (const C& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        FakeMaterialLibrary lib = materials();
        ringFlange(6.625f, 300.f, 25000.f);
        e().platform.setPropertySource(&lib);
        givenJoint();
        w(cw::BoltingSlot) = c.slot;
        V_SPCFL(e());
        e().platform.setPropertySource(nullptr);
        const long s = static_cast<long>(c.slot);
        EXPECT_EQ(e().master.M(cells::bolting::BoltYieldStress, s), c.written ? 105000.f : 0.f);
        EXPECT_EQ(e().master.M(cells::bolting::BoltStressLimit, s), c.written ? 94500.f : 0.f);
    }
}

}  // namespace jointbolting_test
}  // namespace
}  // namespace kalvo::test

namespace kalvo::test {
namespace {
namespace jointbolting_test {

// The default bolting of design-code family 3, 3703, is in the installation's databank as
// the same 25CrMo4 bolting as 3701 (group 165 bolting, class 2 low-alloy steel).
TEST(DefaultBolting, FamilyThreeBoltingIsInTheDatabank) {
    for (const float material : {3701.f, 3703.f}) {
        SCOPED_TRACE(material);
        RunTree tree;
        Engine& e = *tree.e;
        e.run.rc(rc::UnitSystemCopy) = 2.f;
        e.run.rc(rc::UnitSystem) = 2.f;
        e.run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e.run.rc(rc::DesignCodeCopy) = 3.f;
        float t = 20.f;
        PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
        EXPECT_EQ(e.materials.matProp(4), 165.f);
        EXPECT_EQ(e.materials.matProp(5), 2.f);
    }
}

}  // namespace jointbolting_test
}  // namespace
}  // namespace kalvo::test
