// Standard nozzle flanges and their external loads. Dimensions are the printed B16.5 values
// of the installation's dimension file (NPS 6 class 150 weld neck: OD 11.0, bolt circle
// 9.5, 8 bolts of 3/4 in, raised face 8.50, flat ring contact (8.50 - 6.62) / 2 = 0.94);
// ratings the printed 285 psig of group 1.1 class 150 at 100 deg F. Load reductions are
// worked by hand from Pe = 16 M / (pi G^3) + 4 F / (pi G^2), allowed = (Fm + 1) Pd - Pe held
// within 0 and Pd: G = 8.75 - 1.0 = 7.75, pi G^3 = 1462.369, pi G^2 = 188.692.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozflange.h"
#include "engine.h"
#include "flanges/nozloads.h"
#include "flanges/steps.h"
#include "run/compstore.h"
#include "support/fakes/fake_material_library.h"
#include "support/record_writer.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nozflanges_test {

namespace nz = cells::nozzle;
namespace sd = cells::side;

constexpr long kGroupWord = 28;  // general data word of the B16.5 material group
constexpr int kMawpDesign = 3, kMawpColdTemp = 4, kMawpCold = 6;  // pressure results arrays

struct Bench {
    test::RunTree tree;
    test::FakeMaterialLibrary lib;
    Engine& e = *tree.e;

    explicit Bench(int units = 1) {
        e.platform.setPropertySource(&lib);
        lib.materials[1211].generalData = {{kGroupWord, 1.f}};  // SA-105: group 1.1
        lib.materials[1301].secondData = {{3, 0.0625f}, {6, 1.f}};  // fibre sheet, flat ring
        e.beginRun();
        tree.setPaths();
        e.run.rc(rc::UnitSystem) = static_cast<float>(units);
        e.run.rc(rc::LengthUnitsPerInch) = units == 1 ? 1.f : 25.4f;
        e.master.M(cells::general::UnitSystem) = static_cast<float>(units);
        e.run.rc(rc::DesignCodeCopy) = 1.f;
    }
    float& M(long c, long s) { return e.master.M(c, s); }
    float& in(long id) { return e.input.cell(id); }

    // A shell-side weld-neck flange of SA-105 on an NPS 6 neck, nozzle n.
    void nps6(long n) {
        M(col::TypeCode, 80 + n) = 54.f;
        M(col::Material, 80 + n) = 1211.f;
        M(col::OD, 60 + n) = 6.625f;
        M(col::Material, 60 + n) = 1211.f;
        M(nz::Host, 60 + n) = 1.f;
    }
    void shellSide(float pressure, float temperature) {
        e.run.rc(rc::ShellSideDesignPressure) = pressure;
        e.master.M(sd::DesignTemp, 124) = temperature;
    }
    // Words of the external-load record of nozzle n (all 0 when none was stored).
    float word(long n, long w) {
        std::int64_t status = 0;
        DSKIO(e, compstore::Read, 0, 1, nozflgrec::KeyBase + n, status);
        return e.store.in(w);
    }
};

TEST(NozzleFlanges, Nps6Class150OnTheShellSide) {
    Bench b;
    b.nps6(1);
    b.shellSide(150.f, 100.f);
    const std::string msgs = test::messagesOf(b.tree, [&] { V_ANSI(b.e); });
    EXPECT_EQ(msgs, "");
    EXPECT_EQ(b.M(nz::FlangeRating, 81), 150.f);
    EXPECT_EQ(b.M(sd::NozzleFlangeClass, 124), 150.f);
    EXPECT_EQ(b.M(nz::FlangeStandard, 81), 2.f);
    EXPECT_NEAR(b.M(col::OD, 81), 11.0f, 1e-4);
    EXPECT_NEAR(b.M(nz::NozzleBoltCircle, 131), 9.5f, 1e-4);
    EXPECT_EQ(b.M(nz::NozzleBoltCount, 131), 8.f);
    EXPECT_NEAR(b.M(col::OD, 131), 0.75f, 1e-4);
    EXPECT_EQ(b.M(col::Material, 171), 1301.f);
    EXPECT_NEAR(b.M(nz::NozzleGasketWidth, 171), 0.94f, 0.005f);
    EXPECT_NEAR(b.M(col::Thickness, 171), 0.0625f, 1e-6);
    EXPECT_NEAR(b.M(col::OD, 171), 8.50f, 1e-4);
    EXPECT_NEAR(b.e.mawp.at(kMawpDesign, 81), 285.f, 0.01f);
    EXPECT_NEAR(b.e.mawp.at(kMawpCold, 81), 285.f, 0.01f);
    EXPECT_EQ(b.e.mawp.at(kMawpColdTemp, 81), 70.f);
    EXPECT_EQ(b.M(nz::ExternalLoadPressure, 51), 0.f);
}

TEST(NozzleFlanges, ASideClassBelowTheNeedIsKeptWithAWarning) {
    Bench b;
    b.nps6(1);
    b.shellSide(400.f, 100.f);  // above class 150 (285), within class 300
    b.M(sd::NozzleFlangeClass, 124) = 150.f;
    const std::string msgs = test::messagesOf(b.tree, [&] { V_ANSI(b.e); });
    EXPECT_NE(msgs.find("Warning; 724;81;"), std::string::npos) << msgs;
    EXPECT_EQ(b.M(sd::NozzleFlangeClass, 124), 150.f);
    EXPECT_EQ(b.M(nz::FlangeRating, 81), 150.f);
}

TEST(NozzleFlanges, Type50IsTakenAs51AndRetiredGasketsAsTheFibreSheet) {
    Bench b;
    b.nps6(1);
    b.nps6(2);
    b.M(col::TypeCode, 81) = 50.f;
    b.M(col::Material, 171) = 328.f;
    b.M(col::Material, 172) = 1327.f;
    b.shellSide(150.f, 100.f);
    V_ANSI(b.e);
    EXPECT_EQ(b.M(col::TypeCode, 81), 51.f);
    EXPECT_EQ(b.M(col::Material, 171), 1301.f);
    EXPECT_EQ(b.M(col::Material, 172), 1301.f);
}

TEST(NozzleFlanges, AFlangeWithoutAClassGetsNoRating) {
    Bench b;
    b.nps6(1);
    b.shellSide(99999.f, 100.f);
    const std::string msgs = test::messagesOf(b.tree, [&] { V_ANSI(b.e); });
    EXPECT_NE(msgs.find("Limit;  36;81;"), std::string::npos) << msgs;
    EXPECT_EQ(b.M(nz::FlangeRating, 81), 0.f);
    EXPECT_EQ(b.e.mawp.at(kMawpDesign, 81), 0.f);
    EXPECT_EQ(b.e.mawp.at(kMawpCold, 81), 0.f);
    EXPECT_EQ(b.word(1, nozflgrec::RatedDesign), 0.f);
}

TEST(NozzleFlanges, AFlangeWithoutTablesKeepsItsOwnDimensions) {
    Bench b;
    b.nps6(1);
    b.nps6(2);
    b.M(nz::Host, 62) = 2.f;  // tube side
    b.in(in::TubeNozzleFlangeStandard) = 7.f;  // no standard tables
    b.M(sd::NozzleFlangeClass, 125) = 150.f;
    b.M(col::OD, 82) = 12.3f;
    b.shellSide(150.f, 100.f);
    b.e.run.rc(rc::TubeSideDesignPressure) = 150.f;
    b.e.master.M(sd::DesignTemp, 125) = 100.f;
    V_ANSI(b.e);
    EXPECT_NEAR(b.M(col::OD, 81), 11.0f, 1e-4);
    EXPECT_EQ(b.M(col::OD, 82), 12.3f) << "not nozzle 1's flange";
    EXPECT_EQ(b.M(nz::NozzleBoltCount, 132), 0.f);
    EXPECT_EQ(b.M(nz::FlangeStandard, 82), 7.f);
}

TEST(NozzleFlanges, TubeSideLocationsUseTheTubeSideUnlessThereIsNoBundle) {
    for (const float kind : {1.f, 5.f}) {
        SCOPED_TRACE(testing::Message() << "exchanger kind " << kind);
        Bench b;
        b.nps6(1);
        b.M(nz::Host, 61) = 5.f;  // a tube-side location
        b.e.master.M(cells::general::ExchangerKind) = kind;
        b.shellSide(150.f, 100.f);
        b.e.run.rc(rc::TubeSideDesignPressure) = 400.f;  // class 300 (740 psig), above 285
        b.e.master.M(sd::DesignTemp, 125) = 100.f;
        V_ANSI(b.e);
        const bool tube = kind == 1.f;
        EXPECT_EQ(b.M(sd::NozzleFlangeClass, 125), tube ? 300.f : 0.f);
        EXPECT_EQ(b.M(sd::NozzleFlangeClass, 124), tube ? 0.f : 150.f);
        EXPECT_EQ(b.M(nz::FlangeSidePressure, 81), tube ? 400.f : 150.f);
    }
}

// ---- external loads ----

struct LoadCase {
    float moment;
    float allowed;
    bool message;
    const char* why;
};

TEST(NozzleLoads, RatingsAreLoweredForTheMomentAndForce) {
    const LoadCase cases[] = {
        {40000.f, 168.153f, false, "2.2 x 285 - 458.847"},
        {60000.f, 0.f, true, "656.472 + 21.199 above 2.2 x 285"},
        {10000.f, 285.f, false, "2.2 x 285 - 130.611 above 285"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.nps6(1);
        b.M(col::OD, 171) = 8.75f;
        b.M(nz::NozzleGasketWidth, 171) = 1.0f;
        b.M(nz::FlangeRating, 81) = 150.f;
        b.M(nz::FlangeNeckOD, 81) = 6.625f;
        b.M(nz::FlangeSidePressure, 81) = 150.f;
        b.in(in::NozzleAxialForce(1)) = -1000.f;
        b.in(in::NozzleBendingMoment(1)) = c.moment;
        b.e.run.rc(rc::CurrentComponent) = 81.f;  // as the flange step sets it
        float ad = 0.f, aa = 0.f, pe = 0.f;
        const std::string msgs =
            test::messagesOf(b.tree, [&] { NFEXLD(b.e, 61.f, 285.f, ad, 285.f, aa, pe); });
        EXPECT_NEAR(ad, c.allowed, 0.01f);
        EXPECT_NEAR(aa, c.allowed, 0.01f);
        EXPECT_EQ(msgs.find(" 967;81;") != std::string::npos, c.message) << msgs;
        if (c.message) {
            EXPECT_NE(msgs.find("0.000000; 0;150.000000"), std::string::npos) << msgs;
        }
        if (c.moment == 40000.f) {
            EXPECT_NEAR(pe, 458.847f, 0.01f);
            EXPECT_EQ(b.word(1, nozflgrec::LoadFactor), 1.2f);
            EXPECT_EQ(b.word(1, nozflgrec::Size), 6.f);
            EXPECT_EQ(b.word(1, nozflgrec::AxialForce), 1000.f);
            EXPECT_EQ(b.word(1, nozflgrec::GasketCircle), 7.75f);
            EXPECT_NEAR(b.word(1, nozflgrec::LoadTermDesign), 671000.f, 0.5f);
            EXPECT_EQ(b.word(1, nozflgrec::RatedDesign), 285.f);
        }
    }
}

TEST(NozzleLoads, ANeckWithoutMaterialIsNotChecked) {
    Bench b;
    b.nps6(1);
    b.M(col::Material, 61) = 0.f;
    b.M(col::OD, 171) = 8.75f;
    b.M(nz::NozzleGasketWidth, 171) = 1.0f;
    b.M(nz::FlangeSidePressure, 81) = 150.f;
    b.in(in::NozzleBendingMoment(1)) = 60000.f;
    float ad = 0.f, aa = 0.f, pe = 1.f;
    const std::string msgs =
        test::messagesOf(b.tree, [&] { NFEXLD(b.e, 61.f, 285.f, ad, 285.f, aa, pe); });
    EXPECT_EQ(ad, 285.f);
    EXPECT_EQ(aa, 285.f);
    EXPECT_EQ(pe, 0.f);
    EXPECT_EQ(msgs, "");
    EXPECT_EQ(b.word(1, nozflgrec::RatedDesign), 0.f) << "no record";
    float a2 = 0.f, a3 = 0.f;
    NFEXLD(b.e, 75.f, 285.f, a2, 200.f, a3, pe);  // n = 15: no nozzle
    EXPECT_EQ(a2, 285.f);
    EXPECT_EQ(a3, 200.f);
}

TEST(NozzleLoads, LoadFactorBySizeAndClass) {
    struct Case {
        float cls, size, fm;
    };
    const Case cases[] = {{150.f, 6.625f, 1.2f}, {300.f, 14.f, 0.5f}, {900.f, 14.f, 0.3f},
                          {900.f, 12.f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << ", size " << c.size);
        Bench b;
        b.nps6(1);
        b.M(nz::FlangeRating, 81) = c.cls;
        b.M(nz::FlangeNeckOD, 81) = c.size;
        float ad = 0.f, aa = 0.f, pe = 0.f;
        NFEXLD(b.e, 61.f, 285.f, ad, 285.f, aa, pe);
        EXPECT_EQ(b.word(1, nozflgrec::LoadFactor), c.fm);
    }
}

TEST(NozzleLoads, DefaultLoadsFillOnlyEmptyInputs) {
    Bench b;
    b.nps6(1);
    b.M(nz::FlangeRating, 81) = 150.f;
    b.M(nz::FlangeNeckOD, 81) = 2.375f;  // NPS 2
    b.in(in::Api660) = 2.f;
    b.in(in::NozzleLoadMethod) = 1.f;
    b.in(in::NozzleAxialForce(1)) = 55.f;  // given: kept
    float ad = 0.f, aa = 0.f, pe = 0.f;
    NFEXLD(b.e, 61.f, 285.f, ad, 285.f, aa, pe);
    EXPECT_EQ(b.in(in::NozzleBendingMoment(1)), 2400.f);  // 200 ft*lbf x 12
    EXPECT_EQ(b.in(in::NozzleMoment3850(1)), 3840.f);     // 320 x 12
    EXPECT_EQ(b.in(in::NozzleMoment3840(1)), 3000.f);     // 250 x 12
    EXPECT_EQ(b.in(in::NozzleForce3820(1)), 370.f);
    EXPECT_EQ(b.in(in::NozzleForce3810(1)), 370.f);
    EXPECT_EQ(b.in(in::NozzleAxialForce(1)), 55.f);
}

TEST(NozzleLoads, DefaultLoadsOfSiAndMetricRunsByTheWholePipeSize) {
    Bench si(2);
    NFLDTB(si.e, 150, 609.6f, 61);  // NPS 24
    EXPECT_EQ(si.in(in::NozzleBendingMoment(1)), 33820000.f);  // 33 820 N*m in N*mm
    EXPECT_EQ(si.in(in::NozzleAxialForce(1)), 21360.f);
    Bench metric(3);
    NFLDTB(metric.e, 150, 609.6f, 61);
    EXPECT_NEAR(metric.in(in::NozzleAxialForce(1)), 2178.113f, 0.01f);  // 21360 x 0.1019716
    Bench none(2);
    NFLDTB(none.e, 400, 609.6f, 61);  // no row for class 400
    NFLDTB(none.e, 150, 355.6f, 61);  // NPS 14: no table yet
    EXPECT_EQ(none.in(in::NozzleBendingMoment(1)), 0.f);
    EXPECT_EQ(none.in(in::NozzleAxialForce(1)), 0.f);
}


// The DIN path: with no flange standard given, design codes 3 and 4 take DIN (4) and make
// no B16.5 class search. The installation has no DIN dimension rows, so neither table finds
// a flange: a slip-on neck (type 51) falls back to the weld-neck table and both type codes
// become 54, no DIN marker is set, and no rating reaches the pressure results. Design code 3
// stores the side in column 9 and takes gasket 3307 by default; design code 4 the fibre
// sheet 1301. The cold temperature is 20 under design codes 2 and up.
TEST(NozzleFlanges, DinPathOfDesignCodes3And4) {
    struct Case {
        float designCode, neckType;
        float tubeSideColumn9, gasket;
        const char* why;
    } cases[] = {
        {3.f, 51.f, 1.f, 3307.f, "code 3, slip-on neck: the weld-neck table after it"},
        {3.f, 54.f, 1.f, 3307.f, "code 3, weld neck: the weld-neck table alone"},
        {4.f, 51.f, 0.f, 1301.f, "code 4: no side in column 9, the fibre sheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.e.run.rc(rc::DesignCodeCopy) = c.designCode;
        b.lib.materials[3307].secondData = {{3, 0.125f}, {6, 1.f}};
        for (long n : {1L, 2L}) {
            b.nps6(n);
            b.M(col::TypeCode, 60 + n) = c.neckType;
        }
        b.M(nz::Host, 62) = 2.f;  // tube side
        b.shellSide(150.f, 100.f);
        b.e.run.rc(rc::TubeSideDesignPressure) = 150.f;
        b.e.master.M(sd::DesignTemp, 125) = 100.f;
        const std::string msgs = test::messagesOf(b.tree, [&] { V_ANSI(b.e); });
        EXPECT_EQ(msgs.find(";  36;"), std::string::npos) << msgs;
        for (long n : {1L, 2L}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(b.M(nz::FlangeStandard, 80 + n), 4.f);
            EXPECT_EQ(b.M(col::TypeCode, 60 + n), 54.f);
            EXPECT_EQ(b.M(col::TypeCode, 80 + n), 54.f);
            EXPECT_EQ(b.M(col::Material, 170 + n), c.gasket);
            EXPECT_EQ(b.e.mawp.at(kMawpDesign, 80 + n), 0.f);
            EXPECT_EQ(b.e.mawp.at(kMawpCold, 80 + n), 0.f);
        }
        EXPECT_EQ(b.M(nz::FlangeSide, 81), 0.f);
        EXPECT_EQ(b.M(nz::FlangeSide, 82), c.tubeSideColumn9);
        EXPECT_EQ(b.M(sd::NozzleFlangeClass, 124), 0.f);
        EXPECT_EQ(b.M(sd::DinNozzleFlanges, 124), 0.f);
        EXPECT_EQ(b.M(sd::DinNozzleFlanges, 125), 0.f);
        EXPECT_EQ(b.e.run.rc(rc::ShellSideDinFlanges), 0.f);
        EXPECT_EQ(b.e.run.rc(rc::TubeSideDinFlanges), 0.f);
    }
}

// Long weld-neck flanges (type 56): the neck's outside diameter and bore come from the neck
// table (NPS 6, class 150: OD 8.25 in, bore 5.76 in), and the wall is (8.25 - 5.76) / 2 =
// 1.245 in. An SI run takes both in millimetres as the table gives them (x 25.4: 209.55 and
// 146.304, wall 31.623 mm), without a second length factor on the bore. A wall the user gave
// stays the wall.
TEST(NozzleFlanges, LongWeldNeckTakesItsNeckFromTheTable) {
    struct Case {
        int units;
        float given, od, wall;
        const char* why;
    } cases[] = {
        {1, 0.f, 8.25f, 1.245f, "US: inches"},
        {2, 0.f, 209.55f, 31.623f, "SI: millimetres, the bore as returned"},
        {1, 0.5f, 8.25f, 0.5f, "a wall given by the user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b(c.units);
        const float u = c.units == 1 ? 1.f : 25.4f;
        b.nps6(1);
        b.M(col::OD, 61) = 6.625f * u;
        b.M(col::TypeCode, 61) = 56.f;
        b.M(col::TypeCode, 81) = 56.f;
        b.M(nz::NeckThicknessAsGiven, 61) = c.given;
        b.M(sd::NozzleFlangeClass, 124) = 150.f;  // the side's class, given
        b.shellSide(50.f, c.units == 1 ? 100.f : 37.f);
        V_ANSI(b.e);
        EXPECT_EQ(b.M(nz::FlangeRating, 81), 150.f);
        EXPECT_NEAR(b.M(col::OD, 61), c.od, 1e-3f * u);
        EXPECT_NEAR(b.M(col::Thickness, 61), c.wall, 1e-3f * u);
        EXPECT_EQ(b.M(nz::FlangeHubLength, 81), 0.f);
    }
}


// A weld-neck table of one flange (blocks of 23 records by stage: the first record of the
// third block, PN 16), DN 100 (pipe 114.3 mm) as EN 1092-1 gives it:
// flange OD 220, thickness 16, bolt circle 180, length through hub 52, hub 132, wall 3.6,
// gasket OD 162, 8 bolts of 16 mm.
void writeDn100Pn16(const std::string& path) {
    test::RecordWriter w(92, 184);
    w.reals(23 * 2 + 1, 1, {100.f, 114.3f, 220.f, 16.f, 180.f, 52.f, 132.f, 3.6f, 0.f, 0.f, 162.f, 0.f,
                   8.f, 16.f});
    w.write(path);
}

// A DIN flange under design code 4, US run: nozzle 1 of DN 100 (4.5 in), flange material
// 3003 as strong as the reference material (allowable stress 100 for both).
void dinNozzle(Bench& b) {
    b.e.run.rc(rc::DesignCodeCopy) = 4.f;
    b.lib.values = {{{3003, 5}, 100.f}};
    b.nps6(1);
    b.M(col::Material, 81) = 3003.f;
    b.M(col::OD, 61) = 4.5f;
}

// A DIN weld-neck flange found on the tube side under design code 4 (US run, 150 psi =
// 1.034 MPa, material as strong as the reference: PN 16). The tube side is marked (cell
// 2925 = 4, word 43 = 2), the stage goes to column 11 and raises the tube side's class
// (not the shell side's, which column 9 would name: it is 0 outside design code 3). The
// dimensions are the table's / 25.4; the length through hub is stored as the hub length;
// the gasket width is the DIN one: (162 - (114.3 - 2 x 3.6)) / 2 = 27.45 mm = 1.080709 in.
TEST(NozzleFlanges, ADinFlangeFoundOnTheTubeSide) {
    Bench b;
    writeDn100Pn16(b.tree.inst + "DAT/PDA/V_DINDM.PDA");
    dinNozzle(b);
    b.M(nz::Host, 61) = 2.f;  // tube side
    b.e.run.rc(rc::TubeSideDesignPressure) = 150.f;
    b.e.master.M(sd::DesignTemp, 125) = 100.f;
    b.shellSide(150.f, 100.f);
    V_ANSI(b.e);
    EXPECT_EQ(b.M(nz::FlangeStandard, 81), 4.f);
    EXPECT_EQ(b.M(nz::FlangeRating, 81), 16.f);
    EXPECT_EQ(b.M(sd::NozzleFlangeClass, 125), 16.f);
    EXPECT_EQ(b.M(sd::NozzleFlangeClass, 124), 0.f);
    EXPECT_EQ(b.M(sd::DinNozzleFlanges, 125), 4.f);
    EXPECT_EQ(b.M(sd::DinNozzleFlanges, 124), 0.f);
    EXPECT_EQ(b.e.run.rc(rc::TubeSideDinFlanges), 2.f);
    EXPECT_NEAR(b.M(col::OD, 81), 220.f / 25.4f, 1e-5f);
    EXPECT_NEAR(b.M(col::Thickness, 81), 16.f / 25.4f, 1e-6f);
    EXPECT_NEAR(b.M(nz::FlangeHubLength, 81), 52.f / 25.4f, 1e-6f);
    EXPECT_NEAR(b.M(nz::NozzleBoltCircle, 131), 180.f / 25.4f, 1e-5f);
    EXPECT_EQ(b.M(nz::NozzleBoltCount, 131), 8.f);
    EXPECT_NEAR(b.M(col::OD, 171), 162.f / 25.4f, 1e-5f);
    EXPECT_NEAR(b.M(nz::NozzleGasketWidth, 171), 1.080709f, 1e-5f);
}

// A slip-on DIN plate flange (PN 10 block of 18 records: record 19): DN 100, pipe 114.3 mm,
// bore 116, flange OD 210, thickness 18, bolt circle 175, 8 bolts of 16 mm. At 100 psi =
// 0.689 MPa (above PN 6's 0.6, within PN 10's 1.0) the slip-on table fits: the types stay
// 51, the marker is 1 and the stage 10. A plate flange has no hub: its hub length is 0, not
// 0 - 18 / 25.4.
TEST(NozzleFlanges, ADinSlipOnFlangeHasNoHub) {
    Bench b;
    test::RecordWriter w(72, 36);
    w.reals(19, 1, {100.f, 114.3f, 116.f, 210.f, 18.f, 0.f, 175.f, 8.f, 16.f});
    w.write(b.tree.inst + "DAT/PDA/V_DINSO.PDA");
    dinNozzle(b);
    b.M(col::TypeCode, 61) = 51.f;
    b.M(col::TypeCode, 81) = 51.f;
    b.shellSide(100.f, 100.f);
    V_ANSI(b.e);
    EXPECT_EQ(b.M(col::TypeCode, 61), 51.f);
    EXPECT_EQ(b.M(col::TypeCode, 81), 51.f);
    EXPECT_EQ(b.M(nz::FlangeRating, 81), 10.f);
    EXPECT_EQ(b.M(sd::NozzleFlangeClass, 124), 10.f);
    EXPECT_EQ(b.e.run.rc(rc::ShellSideDinFlanges), 1.f);
    EXPECT_NEAR(b.M(col::OD, 81), 210.f / 25.4f, 1e-5f);
    EXPECT_NEAR(b.M(nz::FlangeBore, 81), 116.f / 25.4f, 1e-5f);
    EXPECT_EQ(b.M(nz::FlangeThroughHub, 81), 0.f);
    EXPECT_EQ(b.M(nz::FlangeHubLength, 81), 0.f);
}

}  // namespace nozflanges_test
}  // namespace
}  // namespace kalvo
