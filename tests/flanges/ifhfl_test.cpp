// The inside floating head step around a stand-in floating head design: the input list it
// fills, the cover depth of each cover form, the backing ring's required thickness and
// bevel, the records and pressures it stores, the flange pressure estimate from the
// thickness margin and the even pipe size of the shell cover cylinder. Expected values are
// worked by hand from the formulas; each check carries its working.

#include "flanges/ifhfl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/cover.h"
#include "core/cells/design_code.h"
#include "core/cells/flange.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/fhcover.h"
#include "core/records/flangejoint.h"
#include "core/records/floathead.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace ifhfl_test {

using Words = std::vector<std::pair<long, float>>;

// A stand-in for the floating head design: it keeps every input list it is handed and
// answers with the given cover list, external-pressure block and record words.
struct FakeDesign {
    Words cover, block, record;
    float flangeOD = 30.f;
    std::vector<FhInput> calls;

    FloatHeadDesign design() {
        return [this](Engine& e, const FhInput& in, float& od, CompRecord& a, ExtPressBlock& b) {
            calls.push_back(in);
            od = flangeOD;
            for (const auto& [w, v] : cover) a(w) = v;
            for (const auto& [w, v] : block) b(w) = v;
            for (const auto& [w, v] : record) e.store.out(w) = v;
        };
    }
};

class InsideFloatingHead : public ::testing::Test {
  protected:
    void SetUp() override {
        fake_.calls.clear();
        tree_.setPaths();
        test::setUsAsmeRun(e());
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::MinWeldSize) = 0.1875f;
        rc(rc::HeadStraightFlange) = 2.f;
        M(cells::cylinder::RearHeadType) = 55.f;  // split-ring head
        M(col::TypeCode, slot::RearCover) = 3.f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.125f;
        M(cells::general::DesignCodeSpec) = 1.f;
        fake_.cover = {{fhcover::Thickness, 0.5f}, {fhcover::Diameter5, 36.f},
                       {fhcover::CrownRadius, 36.f}, {fhcover::KnuckleRadius, 2.16f}};
        fake_.record = {{fhrec::RingThickness, 0.8f}, {fhrec::FlangeThickness, 1.5f}};
    }
    void run(const ShellCoverDesign& cylinder = {}) { V_IFHFL(e(), fake_.design(), cylinder); }
    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& input(long id) { return e().input.cell(id); }
    bool logged(const std::string& text) const {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Whether key `key` was stored in this run.
    bool stored(long key) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        return status == compstore::Done;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    FakeDesign fake_;
};

// Cover depth d by cover form, rounded up to 1/16 in; straight flange e = 2 in (0 for flat
// covers). Torispherical: d = L - sqrt((L - r)^2 - (D/2 - r)^2) + e = 36 - sqrt(33.84^2 -
// 15.84^2) + 2 = 36 - 29.9038 + 2 = 8.0962 -> 8.125. Spherically dished (L 30, D 36, t 0.75):
// d = L - sqrt(L^2 - (D/2)^2) + t = 30 - 24 + 0.75 = 6.75; with L 15 below D/2 = 18 the depth
// has no value: 0. Ellipsoidal without a ratio: 2, d = (36 - 1)/(2 x 2) + 0.5 + 2 = 11.25.
// Hemispherical: D/2 = 18. Flat (4): no depth, e = 0.
TEST_F(InsideFloatingHead, CoverDepthByForm) {
    struct Case {
        float type, L, t, depth, straight;
        bool undefined;
    };
    const Case cases[] = {
        {3.f, 36.f, 0.5f, 8.125f, 2.f, false}, {5.f, 30.f, 0.75f, 6.75f, 2.f, false},
        {5.f, 15.f, 0.75f, 0.f, 2.f, true},    {2.f, 36.f, 0.5f, 11.25f, 2.f, false},
        {7.f, 36.f, 0.5f, 18.f, 2.f, false},   {4.f, 36.f, 0.5f, 0.f, 0.f, false},
    };
    for (const Case& c : cases) {
        e().beginRun();
        tree_.host.logs.clear();
        SetUp();
        M(col::TypeCode, slot::RearCover) = c.type;
        fake_.cover = {{fhcover::Thickness, c.t},
                       {fhcover::Diameter5, 36.f},
                       {fhcover::CrownRadius, c.L},
                       {fhcover::KnuckleRadius, c.type == 3.f ? 2.16f : 0.f}};
        run();
        SCOPED_TRACE("type " + std::to_string(c.type) + " L " + std::to_string(c.L));
        EXPECT_FLOAT_EQ(M(cells::cover::Depth, slot::RearCover), c.depth);
        EXPECT_FLOAT_EQ(M(cells::cover::StraightFlange, slot::RearCover), c.straight);
        EXPECT_EQ(logged("below half the cover span"), c.undefined);
        EXPECT_FLOAT_EQ(M(col::Thickness, slot::RearCover), c.t);
        // Cover list word 5 of a cover without an OD of its own becomes its OD.
        EXPECT_FLOAT_EQ(M(col::OD, slot::RearCover), 36.f);
    }
}

// Every backing ring form takes w1 = record word 5 = 0.8 as its required thickness t_r,
// whatever input 159 says (no second required thickness is worked out anywhere: the rules
// that would take it get w1 too) and whatever the TEMA class. The thickness the design gives
// the ring, with c_r = 2 x 0.125 = 0.25 on both faces: form 1 (no lip) and the further form
// 5: 0.8 + max(0, 0.125) + 0.125 = 1.05 -> 1.0625; form 2 (lip RC 19 = 3/16): 0.8 + 0.1875 +
// 0.125 = 1.1125 -> 1.125; the bevelled forms 3 and 4: 0.8 + 0.25 = 1.05 -> 1.0625 (their seat
// beside the tubesheet rim is added once the rear tubesheet fixes it). A form outside 1 to 5
// (7) takes w1 as well. No message: each ring is as thick as it needs.
TEST_F(InsideFloatingHead, RingThicknessEveryFormAndRule) {
    struct Case {
        float form, rule, tema, lip, thickness;
    };
    const Case cases[] = {
        {1.f, 0.f, 3.f, 0.f, 1.0625f},     {2.f, 0.f, 3.f, 0.1875f, 1.125f},
        {2.f, 1.f, 3.f, 0.1875f, 1.125f},  {2.f, 3.f, 3.f, 0.1875f, 1.125f},
        {2.f, 4.f, 3.f, 0.1875f, 1.125f},  {2.f, 7.f, 3.f, 0.1875f, 1.125f},
        {1.f, 1.f, 4.f, 0.f, 1.0625f},     {3.f, 0.f, 3.f, 0.f, 1.0625f},
        {4.f, 0.f, 3.f, 0.f, 1.0625f},     {5.f, 0.f, 3.f, 0.f, 1.0625f},
        {7.f, 0.f, 3.f, 0.f, 1.0625f},
    };
    for (const Case& c : cases) {
        e().beginRun();
        SetUp();
        M(cells::flange::BackingRingForm) = c.form;
        M(cells::general::TshMethodSel) = c.tema;
        input(in::BackingRingThicknessRule) = c.rule;
        SCOPED_TRACE("form " + std::to_string(c.form) + ", rule " + std::to_string(c.rule));
        run();
        EXPECT_FLOAT_EQ(M(cells::flange::BackingRingRequired), 0.8f);
        EXPECT_FLOAT_EQ(M(cells::flange::GivenCalcThk), 0.8f);
        EXPECT_FLOAT_EQ(M(cells::flange::BackingRingLip), c.lip);
        EXPECT_FLOAT_EQ(M(cells::flange::BackingRingThickness), c.thickness);
        EXPECT_FALSE(test::posted(e(), code::msgno::BackingRingThin));
    }
}

// A given ring thickness below the thickness the design would give it posts message 164 as
// an Error for the ring, with the given and the needed thickness: form 2, given 1.1 against
// 0.8 + 0.1875 + 0.125 = 1.1125 (the lip takes the allowance of its face; 1.1 would pass the
// bare t_r + c_r = 1.05). Two split rings: w1 is the thickness each ring needs for its
// share, t_r = 0.8; the first ring 0.8 + 0.1875 + 0.125 = 1.1125 -> 1.125, the second (no
// lip) 0.8 + 0.25 (its allowance on both faces) = 1.05 -> 1.0625.
TEST_F(InsideFloatingHead, ThinRingAndTwoRings) {
    M(cells::flange::BackingRingForm) = 2.f;
    M(cells::flange::BackingRingThickness) = 1.1f;
    const std::string lines = test::messagesOf(tree_, [&] { run(); });
    EXPECT_NE(lines.find("Message,Error; 164;25;1.100000; 0;1.112500;"), std::string::npos)
        << lines;

    e().beginRun();
    SetUp();
    M(cells::flange::BackingRingForm) = 2.f;
    M(col::TypeCode, slot::FloatHeadBackingRing) = 2.f;
    run();
    EXPECT_FLOAT_EQ(M(cells::flange::BackingRingRequired), 0.8f);
    EXPECT_FLOAT_EQ(M(cells::flange::SecondRingThickness), 1.0625f);
    EXPECT_FLOAT_EQ(M(cells::flange::BackingRingThickness), 1.125f);
    EXPECT_FLOAT_EQ(fake_.calls.at(0)(fhin::RingArrangement), 2.f);
}

// A bevelled ring (form 3) once the rear tubesheet has set its seat beside the tubesheet rim,
// M(7, 25) = 1.125: the designed ring (0.8 + 0.25 -> 1.0625) carries its moment beyond the
// seat only over 1.0625 - 1.125 < 0, so it is made 1.125 + 0.4 (the record's required
// thickness Tr = 0.4 of one ring) + 0.25 = 1.775 -> 1.8125, its overhang beyond the tubesheet
// 1.8125 - 1.125 = 0.6875. A given ring of 1.5 stays and posts message 164 (Error) with 1.5
// and 1.775. A form-2 ring is left alone.
TEST_F(InsideFloatingHead, BevelledRingSettledOnItsSeat) {
    fake_.record.push_back({fhrec::RingRequired, 0.4f});
    M(cells::flange::BackingRingForm) = 3.f;
    run();
    EXPECT_FLOAT_EQ(M(cells::flange::BackingRingThickness), 1.0625f);
    M(cells::flange::BackingRingLip) = 1.125f;
    settleBevelledBackingRing(e());
    EXPECT_FLOAT_EQ(M(cells::flange::BackingRingThickness), 1.8125f);
    EXPECT_FLOAT_EQ(M(cells::flange::BackingOverhang, slot::FloatHeadBackingRing), 0.6875f);
    EXPECT_FALSE(test::posted(e(), code::msgno::BackingRingThin));

    e().beginRun();
    SetUp();
    fake_.record.push_back({fhrec::RingRequired, 0.4f});
    M(cells::flange::BackingRingForm) = 3.f;
    M(cells::flange::BackingRingThickness) = 1.5f;
    run();
    M(cells::flange::BackingRingLip) = 1.125f;
    const std::string lines = test::messagesOf(tree_, [&] { settleBevelledBackingRing(e()); });
    EXPECT_NE(lines.find("Message,Error; 164;25;1.500000; 0;1.775000;"), std::string::npos)
        << lines;
    EXPECT_FLOAT_EQ(M(cells::flange::BackingRingThickness), 1.5f);

    e().beginRun();
    SetUp();
    M(cells::flange::BackingRingForm) = 2.f;
    run();
    M(cells::flange::BackingRingLip) = 1.125f;
    settleBevelledBackingRing(e());
    EXPECT_FLOAT_EQ(M(cells::flange::BackingRingThickness), 1.125f);
}

// The ratings take the thickness that carries the moment. The ring of form 2 (1.125 thick,
// lip 0.1875, c_r 0.25): new and cold 1.125 - 0.1875 = 0.9375, corroded 1.125 - max(0.1875,
// 0.125) - 0.125 = 0.8125. The flange (made 2.5 with its groove 0.1875 (rear side flag),
// c_f = 0.125): new and cold 2.5 - 0.1875 = 2.3125, the whole flange with every allowance
// (the rating takes none off); corroded 2.3125 - 0.125 = 2.1875 (the rating takes its own
// flange allowance off as well).
TEST_F(InsideFloatingHead, RatingThicknesses) {
    rc(rc::FlangeRatingPasses) = 1.f;
    M(cells::flange::BackingRingForm) = 2.f;
    M(cells::cylinder::RearSideFlag) = 1.f;
    M(cells::flange::FloatFlangeGroove) = 0.1875f;
    M(col::Thickness, slot::RearCoverFlange) = 2.5f;
    run();
    ASSERT_EQ(fake_.calls.size(), 3u);
    EXPECT_FLOAT_EQ(fake_.calls[1](fhin::RatingRingThickness), 0.9375f);
    EXPECT_FLOAT_EQ(fake_.calls[2](fhin::RatingRingThickness), 0.8125f);
    EXPECT_FLOAT_EQ(fake_.calls[1](fhin::FlangeThickness), 2.3125f);
    EXPECT_FLOAT_EQ(fake_.calls[2](fhin::FlangeThickness), 2.1875f);
}

// Bevelled ring (form 3), seat diameter 30, bore 26: bevel depth (30 - 26)/2 / tan a,
// a held within 45 to 75 degrees: 30 -> 45: 2; 80 -> 75: 2/3.7320508 = 0.5359 -> 0.5625;
// 60: 2/1.7320508 = 1.1547 -> 1.1875.
TEST_F(InsideFloatingHead, BevelAngleHeld) {
    const std::pair<float, float> cases[] = {{30.f, 2.f}, {80.f, 0.5625f}, {60.f, 1.1875f}};
    for (const auto& [angle, depth] : cases) {
        e().beginRun();
        SetUp();
        M(cells::flange::BackingRingForm) = 3.f;
        input(in::BackingRingSeat) = 30.f;
        input(in::BackingRingBore) = 26.f;
        input(in::BevelAngleType3) = angle;
        run();
        EXPECT_FLOAT_EQ(M(cells::flange::BackingRecess, slot::FloatHeadBackingRing), depth)
            << angle;
    }
}

// A pull-through head (rear code 61): no ring material, ring arrangement 0, head form 9;
// both records stored. Design code 4 stores no flange record and enters no pressures of the
// flange, ring and bolting; the cover, rated there too, keeps its record for its page.
TEST_F(InsideFloatingHead, PullThroughAndCodeFour) {
    M(cells::cylinder::RearHeadType) = 61.f;
    M(col::Material, slot::FloatHeadBackingRing) = 301.f;
    M(col::TypeCode, slot::FloatHeadBackingRing) = 2.f;
    rc(rc::FlangeRatingPasses) = 1.f;
    run();
    const FhInput& in = fake_.calls.at(0);
    EXPECT_EQ(in(fhin::RingMaterial), 0.f);
    EXPECT_EQ(in(fhin::RingArrangement), 0.f);
    EXPECT_EQ(in(fhin::HeadForm), 9.f);
    EXPECT_TRUE(stored(fhstore::FlangeKey));
    EXPECT_TRUE(stored(fhstore::CoverKey));

    e().beginRun();
    SetUp();
    fake_.calls.clear();
    M(cells::general::DesignCodeSpec) = 4.f;
    rc(rc::FlangeRatingPasses) = 1.f;
    fake_.record.push_back({fhrec::BoltPressure, 500.f});
    run();
    EXPECT_EQ(fake_.calls.size(), 1u);
    EXPECT_FALSE(stored(fhstore::FlangeKey));
    EXPECT_TRUE(stored(fhstore::CoverKey));
    EXPECT_EQ(e().mawp.at(mawp::Design, slot::FloatHeadBolting), 0.f);
}

// Differential pressure design (input 101 = 2, design code 1): tube side 300 over shell side
// 150 gives word 2 = 150 and word 1 = 1e-5 (or the shell-side external pressure when given);
// shell side 300 over tube side 100 gives word 1 = 200, word 2 = 1e-4.
TEST_F(InsideFloatingHead, DifferentialPressure) {
    struct Case {
        float ps, pt, external, w1, w2;
    };
    const Case cases[] = {{150.f, 300.f, 0.f, 1e-5f, 150.f},
                          {150.f, 300.f, 15.f, 15.f, 150.f},
                          {300.f, 100.f, 0.f, 200.f, 1e-4f}};
    for (const Case& c : cases) {
        e().beginRun();
        SetUp();
        input(in::GeneralValue101) = 2.f;
        rc(rc::ShellSideDesignPressure) = c.ps;
        rc(rc::TubeSideDesignPressure) = c.pt;
        rc(rc::ShellSideExtPressure) = c.external;
        fake_.calls.clear();
        run();
        const FhInput& in = fake_.calls.at(0);
        EXPECT_FLOAT_EQ(in(fhin::ShellPressure), c.w1);
        EXPECT_FLOAT_EQ(in(fhin::TubePressure), c.w2);
    }
}

// The pressure runs (design code 1, rating passes on): run 2 new and cold, run 3 hot.
// The flange's rule gives no MAWP (the record holds none) at the tube side's 300: the flange
// is not rated (Error 3400, rows N/D), not rated from its thickness margin. With no
// tube-side pressure the margin estimate stands: required thickness max(1.0, 1.2, 0.9) =
// 1.2, t = 1.5, P = max(250, 0) = 250: r1 = (1.5 - 1.2)/1.5 + 1 = 1.2, P_hot = 300;
// P_cold = 1.2 x 250 x 20000 / 17500 = 342.857. With word 31 = 0 no estimate is entered.
TEST_F(InsideFloatingHead, PressureRunsAndFlangeEstimate) {
    const long f = slot::RearCoverFlange;
    for (const float tube : {300.f, 0.f}) {
        e().beginRun();
        SetUp();
        rc(rc::FlangeRatingPasses) = 1.f;
        M(col::TypeCode, f) = 11.f;
        rc(rc::ShellSideCombinedPressure) = 250.f;
        rc(rc::TubeSideCombinedPressure) = tube;
        M(cells::side::TubeSideDesignTemp) = 400.f;
        fake_.record = {{fhrec::DishFlangeRequired, 1.f},   {fhrec::SecondFlangeRequired, 1.2f},
                        {fhrec::FormedFlangeRequired, 0.9f}, {fhrec::FlangeThickness, 1.5f},
                        {fhrec::FlangeDesignAllowable, 17500.f}, {fhrec::FlangeAmbientAllowable, 20000.f},
                        {fhrec::BoltPressure, 500.f},       {fhrec::DesignTemperature, 400.f}};
        run();
        ASSERT_EQ(fake_.calls.size(), 3u);
        EXPECT_EQ(fake_.calls[1](fhin::Mode), 1.f);
        EXPECT_EQ(fake_.calls[2](fhin::Mode), 2.f);
        // The ratings analyse the flange type the design used (18's type code, 11 here).
        EXPECT_EQ(fake_.calls[1](fhin::FlangeType), 11.f);
        EXPECT_EQ(fake_.calls[2](fhin::FlangeType), 11.f);
        EXPECT_FLOAT_EQ(fake_.calls[1](fhin::TubeTemperature), 70.f);
        EXPECT_FLOAT_EQ(e().mawp.at(mawp::Design, slot::FloatHeadBolting), 500.f);
        if (tube > 0.f) {
            EXPECT_EQ(designStoppedBy(e(), f), code::msgno::FloatFlangeNoPressure);
            EXPECT_EQ(e().mawp.at(mawp::Design, f), 0.f);
            EXPECT_EQ(e().mawp.at(mawp::Ambient, f), 0.f);
            continue;
        }
        EXPECT_EQ(designStoppedBy(e(), f), 0);
        EXPECT_NEAR(e().mawp.at(mawp::Design, f), 300.f, 0.01f);
        EXPECT_NEAR(e().mawp.at(mawp::Ambient, f), 342.857f, 0.01f);
        EXPECT_FLOAT_EQ(e().mawp.at(mawp::AmbientTemp, f), 70.f);
    }

    e().beginRun();
    SetUp();
    tree_.host.logs.clear();
    rc(rc::FlangeRatingPasses) = 1.f;
    fake_.record = {{fhrec::FlangeDesignAllowable, 17500.f}};
    run();
    EXPECT_EQ(e().mawp.at(mawp::Design, slot::RearCoverFlange), 0.f);
    EXPECT_TRUE(logged("no estimated flange pressures"));
}

// The floating head's bolt loads reach the tubesheet analyses as the body flanges' do for
// the flange bolted to the rear tubesheet (flange 18): the operating load Wm1 (record word
// 88) and the design bolt load W as the flange ring left it (word 112 before the backing
// ring's words, kept at 192), not the backing ring's word 112 (T2).
TEST_F(InsideFloatingHead, BoltLoadsForTheFloatingTubesheet) {
    fake_.record.push_back({fhrec::OperatingLoad, 150598.f});
    fake_.record.push_back({fhrec::DesignBoltLoad + fhrec::kCopyOffset, 156099.f});
    fake_.record.push_back({fhrec::DesignBoltLoad, 2.5f});
    run();
    const auto& loads = e().flanges.flgLoad;
    EXPECT_FLOAT_EQ(loads(flangejoint::flgload::Operating18), 150598.f);
    EXPECT_FLOAT_EQ(loads(flangejoint::flgload::Seating18), 156099.f);
    EXPECT_EQ(loads(flangejoint::flgload::Operating17), 0.f) << "flange 17's words are not its";
    EXPECT_EQ(loads(flangejoint::flgload::Second18), 0.f) << "one gasket: no second load";
}

// The shell cover cylinder over the floating head of OD 30 in with the clearance 0.5 in:
// D_min = 30.5 in, a pipe of n = 31 in, size 32 in. A cylinder design whose inside diameter
// never reaches the minimum raises the size by 2 in at most ten times (34, 36, ... 52 in:
// D_min 50.5, n 51, size 52) and then warns with the last OD; a given OD is warned about at
// once; a passing cylinder is designed once and hands its OD to the shell cover.
TEST_F(InsideFloatingHead, ShellCoverCylinderSizes) {
    struct Case {
        float givenOD, wall;  // the fake cylinder's wall (0: as thick as the OD, so that the
                              //   inside diameter is never reached)
        std::vector<float> ods;
        bool warned;
        float warnedOD;
    };
    std::vector<float> raised;
    for (float od = 32.f; od <= 52.f; od += 2.f) raised.push_back(od);
    const Case cases[] = {{0.f, 0.25f, {32.f}, false, 0.f},
                          {0.f, 0.f, raised, true, 52.f},
                          {31.f, 0.f, {31.f}, true, 31.f}};
    for (const Case& c : cases) {
        e().beginRun();
        SetUp();
        test::FakeMaterialLibrary lib;
        test::addPlate(lib, 301, 17500.f).generalData[matprop::GroupCode] = 1.f;  // a pipe
        e().platform.setPropertySource(&lib);
        M(col::Material, slot::ShellCoverCylinder) = 301.f;
        M(col::OD, slot::ShellCoverCylinder) = c.givenOD;
        std::vector<float> ods;
        const std::string lines = test::messagesOf(tree_, [&] {
            run([&](Engine& en) {
                const float od = en.master.M(col::OD, slot::ShellCoverCylinder);
                ods.push_back(od);
                en.store.out(cylrec::OD) = od;
                en.store.out(cylrec::Thickness) = c.wall > 0.f ? c.wall : od;
                en.store.out(cylrec::Radiography) = 3.f;
            });
        });
        SCOPED_TRACE("given OD " + std::to_string(c.givenOD));
        ASSERT_EQ(ods.size(), c.ods.size());
        for (std::size_t i = 0; i < ods.size(); ++i) EXPECT_FLOAT_EQ(ods[i], c.ods[i]) << i;
        EXPECT_EQ(test::posted(e(), code::msgno::ShellCoverCylTooSmall, slot::ShellCoverCylinder),
                  c.warned);
        EXPECT_FLOAT_EQ(M(cells::side::ShellSideRadiographyClass), 3.f);
        EXPECT_FLOAT_EQ(M(col::OD, slot::ShellCover), c.ods.back());
        if (c.warned) {
            char expected[64];
            std::snprintf(expected, sizeof expected, " 116; 4;%.6f;", static_cast<double>(c.warnedOD));
            EXPECT_NE(lines.find(expected), std::string::npos) << lines;
        }
    }
}

// The shell cover cylinder's pipe size: whole inches up, then the next even size above:
// 25.3 in: n = 26, size 28 in; 24.6 in: n = 25, size 26 in; in an SI run 642.62 mm
// (25.3 in) gives 28 x 25.4 = 711.2 mm.
TEST(ShellCoverPipe, NextEvenSize) {
    EXPECT_FLOAT_EQ(nextEvenPipeSize(25.3f, 1.f), 28.f);
    EXPECT_FLOAT_EQ(nextEvenPipeSize(24.6f, 1.f), 26.f);
    EXPECT_FLOAT_EQ(nextEvenPipeSize(26.f, 1.f), 28.f);
    EXPECT_NEAR(nextEvenPipeSize(642.62f, 25.4f), 711.2f, 1e-3f);
}

}  // namespace ifhfl_test
}  // namespace
}  // namespace kalvo
