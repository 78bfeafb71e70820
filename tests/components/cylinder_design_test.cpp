// Design of one whole cylindrical component: the work values gathered from the cells, the
// internal-pressure design, the external-pressure check with its one re-design, the cells
// set afterwards and the records stored. Expected values are worked by hand from the wall
// formulas (t = P Ro / (S E + 0.5 P) from the outside radius, t = P Ri / (S E - 0.5 P)
// from the inside one, rounded up to 1/16 in) and, under external pressure with a given
// factor B, t = 3 P Do / (4 B) and Pa = 4 B / (3 Do/t); each case carries its working.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "components/designs.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/record_writer.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace cylinder_design_test {

using test::caseTrace;

constexpr long kPlate = 201;       // class 51 plate, carbon steel, 20000 psi
constexpr long kNoStress = 205;    // class 51 without an allowable stress
constexpr long kChartPlate = 207;  // kPlate on external-pressure chart 201

class CylinderComponent : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addPlate(lib_, kPlate, 20000.f);
        test::addPlate(lib_, kNoStress, 0.f);
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::QuarterInch) = 0.25f;
        M(col::Material, slot::GeneralData) = 4.f;  // TEMA selector 4: no TEMA minimum
        M(5, slot::ShellSide) = M(5, slot::TubeSide) = 100.f;
    }
    Engine& e() { return *tree_.e; }
    // A new run on the same tree.
    void fresh() {
        e().beginRun();
        tree_.setPaths();
        SetUp();
    }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float word(long w) { return e().store.out(w); }
    // The record stored under `key`, read back: word `w`.
    float stored(long key, long w) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, key, status);
        EXPECT_EQ(status, compstore::Done) << "key " << key;
        return e().store.in(w);
    }
    // The message lines a design posts.
    template <typename F>
    std::string messages(F run) {
        return test::messagesOf(tree_, run);
    }

    // The shell of a unit without bundle: OD 30, plate, S 20000, E 1, P 250, c 1/16.
    void usShell() {
        e().master.M(cells::general::ExchangerKind) = 5.f;
        M(col::OD, 1) = 30.f;
        M(col::Material, 1) = kPlate;
        in(in::ShellAllowableGiven) = 20000.f;
        M(cells::cylinder::GivenEfficiency, 101) = 1.f;
        rc(rc::ShellSideDesignPressure) = 250.f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.0625f;
    }
    // The shell under vacuum: Do 48, P 15 inside and out, S 17500, no allowance, the
    // user's factor B 2410, design length 119.259.
    void vacuumShell() {
        usShell();
        M(col::OD, 1) = 48.f;
        in(in::ShellAllowableGiven) = 17500.f;
        rc(rc::ShellSideDesignPressure) = 15.f;
        rc(rc::ShellSideExtPressure) = 15.f;
        M(cells::side::ExtPressureInput, slot::ShellSideSettings) = 15.f;
        M(cells::cylinder::DesignLength, 1) = 119.259f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.f;
        in(in::ExtPressShellB) = 2410.f;
        // An edition before the Division 2 buckling rules, so that the governing pressure
        // is that of the two-factor method alone.
        e().master.M(cells::general::Edition) = 2007.f;
    }

    // Material kChartPlate of chart 201 and the chart file with its one test curve at
    // 100 F (record 11): (1e-5, 145), (1e-4, 1450), (1e-3, 12000), (1e-2, 16000).
    void chartMaterial() {
        test::RecordWriter w(1088, 85);
        const float a[] = {1e-5f, 1e-4f, 1e-3f, 1e-2f}, b[] = {145.f, 1450.f, 12000.f, 16000.f};
        for (std::size_t i = 0; i < 4; ++i) {
            w.real(11, 1 + i, a[i]);
            w.real(11, 121 + i, b[i]);
        }
        w.real(11, 241, 100.f);
        w.real(11, 251, 29.f);
        w.int32(11, 261, 1);
        w.int32(11, 262, 4);
        w.write(std::filesystem::path(tree_.inst) / "DAT" / "PDA" / "V_EXPCHR.PDA");
        lib_.materials[kChartPlate] = lib_.materials[kPlate];
        lib_.materials[kChartPlate].generalData[18] = 201.f;
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// The shell leaves in its material record what the EN check of legs or brackets takes:
// the new inside diameter 30 - 2 x 0.25 = 29.5 (with the allowance 0.0625 of word 8 the
// corroded 29.625), the thickness less corrosion 0.25 - 0.0625 = 0.1875, the shell-side
// design pressure 250 and the shell cylinder length 120.
TEST_F(CylinderComponent, ShellLeavesWhatTheBracketCheckTakes) {
    usShell();
    M(cells::cylinder::AxialLength, slot::Shell) = 120.f;
    V_CYLNDR(e(), 1, 0, 0.f);
    const Div2MatRecA& r = e().div2.recA(1);
    EXPECT_EQ(r(div2w::InsideDiameter), 29.5f);
    EXPECT_EQ(r(div2w::CorrosionAllowance), 0.0625f);
    EXPECT_EQ(r(div2w::NetThickness), 0.1875f);
    EXPECT_EQ(r(div2w::DesignPressure), 250.f);
    EXPECT_EQ(r(div2w::Length), 120.f);
}

// t_req + c = 250 x 15 / (20000 + 0.4 x 250) + 0.0625 = 3750/20100 + 0.0625 = 0.249067
// (outside radius 15, ASME Appendix 1-1);
// 0.25 after rounding to 1/16. ID = 30 - 2 x 0.25 = 29.5.
TEST_F(CylinderComponent, ShellUnderInternalPressure) {
    usShell();
    M(col::Material, slot::ShellRings) = 5.f;
    M(cells::cylinder::RingMaterialGiven, slot::ShellRings) = 150.f;
    V_CYLNDR(e(), 1, 0, 0.f);
    EXPECT_EQ(rc(rc::CurrentComponent), 1.f);
    EXPECT_EQ(M(col::Thickness, 1), 0.25f);
    EXPECT_EQ(M(col::ID, 1), 29.5f);
    EXPECT_EQ(M(col::OD, 1), 30.f);
    EXPECT_EQ(M(cells::cylinder::CylinderAllowance, 1), 0.0625f);
    EXPECT_EQ(e().div2.recA(1)(div2w::CorrosionAllowance), 0.0625f);
    EXPECT_EQ(M(cells::cylinder::EfficiencyUsed, 101), 1.f);
    EXPECT_EQ(e().compMatList(1), static_cast<float>(kPlate));
    // No ring: the ring cells are cleared and the ring material taken from column 9.
    EXPECT_EQ(M(col::Material, slot::ShellRings), 150.f);
    // The record: 4 records under key 1, no external-pressure block.
    EXPECT_EQ(e().store.index.count(1), 4);
    EXPECT_NEAR(stored(1, 3), 0.249067f, 1e-5f);
    EXPECT_EQ(stored(1, 4), 0.25f);
    EXPECT_EQ(stored(1, 8), 1.f) << "E2 of a side without one given";
    // Word 44 = word 3 - word 43 - word 13 = 0.249067 - 0 - 0.0625.
    EXPECT_NEAR(stored(1, 44), 0.186567f, 1e-5f);
    for (long w = 51; w <= 119; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(stored(1, w), 0.f);
    }
    ASSERT_FALSE(tree_.host.logs.empty());
    EXPECT_EQ(tree_.host.logs.front(),
              std::string(" V_CYLNDR - Entering - component:     1") + std::string(41, ' '));
}

// Internal: 15 x 24 / (17500 + 7.5) = 0.02056 -> 0.0625. External: 3 x 15 x 48 / (4 x 2410)
// = 0.22407 -> 0.225 (0.005 steps): the designed 0.0625 is thinner, so the shell is
// designed once more with 0.225 as its minimum -> 0.25. With t = 0.25: Do/t = 192,
// Pa = 4 x 2410 / (3 x 192) = 16.736.
TEST_F(CylinderComponent, ExternalPressureRedesignsOnce) {
    vacuumShell();
    const std::string lines = messages([&] { V_CYLNDR(e(), 1, 0, 0.f); });
    EXPECT_EQ(M(col::Thickness, 1), 0.25f);
    EXPECT_EQ(stored(1, 4), 0.25f);
    EXPECT_NEAR(stored(1, 50), 0.225f, 1e-4f);
    EXPECT_NEAR(stored(1, 95), 16.736f, 1e-3f);
    EXPECT_NEAR(stored(1, 70), 119.259f, 1e-4f);
    EXPECT_EQ(lines.find("720"), std::string::npos) << lines;
}

// The same shell with 0.1875 given: kept, and warning 720 (given 0.1875, needed 0.225).
TEST_F(CylinderComponent, GivenThicknessBelowTheExternalRequirement) {
    vacuumShell();
    M(col::Thickness, 1) = 0.1875f;
    const std::string lines = messages([&] { V_CYLNDR(e(), 1, 0, 0.f); });
    EXPECT_EQ(M(col::Thickness, 1), 0.1875f);
    EXPECT_EQ(stored(1, 4), 0.1875f);
    EXPECT_NE(lines.find("Message,Warning; 720; 1;0.187500; 0;0.225000; 0,0"), std::string::npos)
        << lines;
}

// A given wall that carries the vacuum by a small margin is not reported too thin, in any
// unit system; 10 % thinner it is. With the user's B 2410 psi on Do 48 in (1219.2 mm):
// Pa = 4 x 2410 t / (3 x 48) = 66.9444 t psi. US 0.2245 in: Pa 15.029 > 15 (by 0.19 %);
// SI and metric 5.7 mm (0.224409 in): Pa 15.023 > 15 (by 0.15 %). 0.20205 in and 5.13 mm:
// Pa 13.53 < 15, and the wall the pressure needs is the first thickness step above
// 3 P Do / (4 B) = 0.22407 in: 0.225 in (0.005 in steps), 0.23 in = 5.842 mm (0.01 in).
TEST_F(CylinderComponent, GivenWallCarryingTheVacuumIsNotTooThin) {
    constexpr float kStress[] = {1.f, 0.006894757f, 0.00070307f};  // stress unit per psi
    struct Case {
        int units;
        float tn;
        bool thin;
        float need;
        const char* why;
    };
    constexpr Case kCases[] = {
        {1, 0.2245f, false, 0.f, "US, carries"},
        {2, 5.7f, false, 0.f, "SI, carries"},
        {3, 5.7f, false, 0.f, "metric, carries"},
        {1, 0.20205f, true, 0.225f, "US, 10 % thinner"},
        {2, 5.13f, true, 5.842f, "SI, 10 % thinner"},
        {3, 5.13f, true, 5.842f, "metric, 10 % thinner"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        fresh();
        vacuumShell();
        const float sf = kStress[c.units - 1], lf = c.units == 1 ? 1.f : 25.4f;
        test::setUnits(e(), c.units);
        rc(rc::UnitSystemCopy) = static_cast<float>(c.units);
        rc(rc::StressFactor) = rc(rc::PressureFactor) = sf;
        M(col::OD, 1) = 48.f * lf;
        M(cells::cylinder::DesignLength, 1) = 119.259f * lf;
        in(in::ShellAllowableGiven) = 17500.f * sf;
        rc(rc::ShellSideDesignPressure) = rc(rc::ShellSideExtPressure) = 15.f * sf;
        M(cells::side::ExtPressureInput, slot::ShellSideSettings) = 15.f * sf;
        in(in::ExtPressShellB) = 2410.f * sf;
        M(col::Thickness, 1) = c.tn;
        const std::string lines = messages([&] { V_CYLNDR(e(), 1, 0, 0.f); });
        EXPECT_EQ(M(col::Thickness, 1), c.tn);
        EXPECT_EQ(test::posted(e(), code::msgno::BelowExternal, 1), c.thin) << lines;
        if (c.thin) {
            EXPECT_NEAR(stored(1, 98), c.need, 1e-4f * lf);
        }
    }
}

// Two rings given on the vacuum shell: the ring inputs (height 4 from input 92, width 0.5
// from input 91) reach the ring words of the record, the rings are sized, the ring note
// goes to the shell they stiffen (component 184 shares its name with a kettle reducer
// junction), and the shell's own messages are posted for the shell again.
TEST_F(CylinderComponent, StiffeningRingsOfTheShell) {
    vacuumShell();
    M(col::Thickness, 1) = 0.1875f;
    M(cells::cylinder::GivenRingCount, slot::ShellRings) = 2.f;
    M(col::Material, slot::ShellRings) = kPlate;
    in(in::ShellRingHeight) = 4.f;
    in(in::ShellRingWidth) = 0.5f;
    V_CYLNDR(e(), 1, 0, 0.f);
    EXPECT_EQ(stored(1, cylrec::R2RingCount), 2.f);
    EXPECT_EQ(stored(1, cylrec::R2RingMaterial), static_cast<float>(kPlate));
    EXPECT_EQ(stored(1, cylrec::R2RingHeight), 4.f);
    EXPECT_EQ(stored(1, cylrec::R2RingWidth), 0.5f);
    EXPECT_GT(stored(1, 123), 0.f) << "a ring spacing was found";
    EXPECT_EQ(M(cells::cylinder::RingDesignLength, slot::ShellRings), stored(1, 57));
    EXPECT_EQ(M(cells::cylinder::RingSpacing, slot::ShellRings), stored(1, 99));
    EXPECT_TRUE(test::posted(e(), code::msgno::RingNote, slot::Shell));
    EXPECT_TRUE(test::posted(e(), code::msgno::BelowExternal, 1)) << "0.1875 below 0.225";
    EXPECT_EQ(rc(rc::CurrentComponent), 1.f);
    EXPECT_EQ(M(col::Material, slot::ShellRings), static_cast<float>(kPlate)) << "ring cells kept";
}

// The design length of a nozzle neck under external pressure (record word 57, the length
// the external-pressure design was handed): the first positive of M(24, s + 10),
// M(14, s + 10) and M(25, s + 10), else 6 in (150 mm in an SI run). The neck is of a chart
// material (chart 201: a test chart in record 11 of the chart file, one curve at 100 F).
TEST_F(CylinderComponent, NozzleNeckDesignLength) {
    struct Case {
        int units;
        float m24, m14, m25;
        float length;
        const char* why;
    } cases[] = {
        {1, 0.f, 0.f, 0.f, 6.f, "US run, no length: 6 in"},
        {1, 10.f, 12.f, 14.f, 10.f, "M(24, 71) first"},
        {1, 0.f, 12.f, 14.f, 12.f, "then M(14, 71)"},
        {1, 0.f, 0.f, 14.f, 14.f, "then M(25, 71)"},
        {2, 0.f, 0.f, 0.f, 150.f, "SI run, no length: 150 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        chartMaterial();
        const bool si = c.units == 2;
        if (si) {
            test::setUnits(e(), 2);
            rc(rc::UnitSystemCopy) = 2.f;
            rc(rc::LengthStep) = 1.f;
            M(5, slot::ShellSide) = 37.7778f;  // 100 F
        }
        M(col::Material, 61) = kChartPlate;
        M(col::OD, 61) = si ? 219.075f : 8.625f;
        M(cells::nozzle::Host, 61) = 1.f;
        rc(rc::ShellSideDesignPressure) = si ? 1.f : 150.f;
        rc(rc::ShellSideExtPressure) = si ? 0.1f : 15.f;
        M(cells::side::ExtPressureInput, slot::ShellSideSettings) = si ? 0.1f : 15.f;
        M(cells::nozzle::NeckLengthOutside, 71) = c.m24;
        M(cells::nozzle::DomeProjection, 71) = c.m14;
        M(cells::nozzle::NeckLengthGiven, 71) = c.m25;
        V_CYLNDR(e(), 61, 0, 0.f);
        EXPECT_EQ(stored(61, 57), c.length);
        EXPECT_GT(stored(61, 50), 0.f) << "an external-pressure wall was found";
    }
}

// A nozzle on the floating head's axis (location 9, angle 360) of a floating-head unit with
// the floating-head mark M(8, 125) = 1 is checked under external pressure without any
// external design pressure input, at the shell side's 150 + |tube-side vacuum 15| = 165
// (record word 58); with M(1, 29) = 2 it is not.
TEST_F(CylinderComponent, FloatingHeadNozzleUnderTheShellSidePressure) {
    for (float clear : {0.f, 2.f}) {
        SCOPED_TRACE(clear);
        fresh();
        chartMaterial();
        e().master.M(cells::general::ExchangerKind) = 3.f;
        M(cells::side::TubePasses, slot::TubeSide) = 1.f;
        M(cells::rearjoint::Selector) = clear;
        M(col::Material, 61) = kChartPlate;
        M(col::OD, 61) = 8.625f;
        M(cells::nozzle::Host, 61) = 6.f;
        M(cells::nozzle::NozzleLocation, 61) = 9.f;
        M(cells::nozzle::NozzleAngle, 61) = 360.f;
        rc(rc::TubeSideDesignPressure) = 150.f;
        rc(rc::ShellSideDesignPressure) = 150.f;
        rc(rc::TubeSideExtPressure) = -15.f;
        V_CYLNDR(e(), 61, 1, 0.f);
        EXPECT_EQ(stored(61, 58), clear == 0.f ? 165.f : 0.f);
    }
}

// The rear cylinder of an outside-packed floating head (rear type 41): at least the wall
// the internal-pressure design kept in M(18, 27) plus 5/16 in. OD 30, tube side P 250,
// S 20000, E 1, c 1/16: 250 x 15 / (20000 + 125) + 0.0625 = 0.248835, the plate selected
// 0.25 (kept in M(18, 27)), so tmin = 0.5625 and ID = 30 - 2 x 0.5625 = 28.875; with a
// given rear wall (input 506) the designed 0.25 stays.
TEST_F(CylinderComponent, RearCylinderOfAnOutsidePackedHead) {
    struct Case {
        float given506, t, id;
        const char* why;
    } cases[] = {
        {0.f, 0.5625f, 28.875f, "raised to the kept wall + 5/16"},
        {0.5f, 0.25f, 29.5f, "a given rear wall (input 506) leaves the design"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        M(col::TypeCode, 3) = 41.f;
        M(col::OD, 3) = 30.f;
        M(col::Material, 3) = kPlate;
        in(in::RearChannelAllowableGiven) = 20000.f;
        in(in::RearCylinderThkGiven) = c.given506;
        M(cells::cylinder::GivenEfficiency, 103) = 1.f;
        rc(rc::TubeSideDesignPressure) = 250.f;
        M(cells::side::Corrosion, slot::TubeSide) = 0.0625f;
        V_CYLNDR(e(), 3, 1, 0.f);
        EXPECT_NEAR(M(col::Thickness, 3), c.t, 1e-5f);
        EXPECT_NEAR(stored(3, 4), c.t, 1e-5f);
        EXPECT_NEAR(M(col::ID, 3), c.id, 1e-4f);
    }
}

// The kettle shell cylinder 127 from its inside diameter M(10, 127) = 40 with its given
// efficiency M(11, 127) = 1: P 100, S 20000 (the material's), c 0:
// t = 100 x 20 / (20000 - 0.6 x 100) = 2000/19940 = 0.100301 -> 0.125, OD 40.25; the efficiency used goes to
// M(21, 127) and the ring cells of 183 are cleared without rings.
TEST_F(CylinderComponent, KettleShellCylinder) {
    M(col::Material, 127) = kPlate;
    M(cells::cylinder::KettleID, 127) = 40.f;
    M(cells::cylinder::GivenEfficiency, 127) = 1.f;
    M(cells::cylinder::RingCount, slot::KettleRings) = 3.f;
    rc(rc::ShellSideDesignPressure) = 100.f;
    V_CYLNDR(e(), 127, 0, 0.f);
    EXPECT_EQ(stored(127, 2), 1.f);
    EXPECT_EQ(e().master.M(cells::cylinder::KettleEfficiencyUsed), 1.f);
    EXPECT_NEAR(stored(127, 3), 0.100301f, 1e-5f);
    EXPECT_EQ(M(col::Thickness, 127), 0.125f);
    EXPECT_EQ(M(col::OD, 127), 40.25f);
    EXPECT_EQ(M(cells::cylinder::RingCount, slot::KettleRings), 0.f);
}

// A cover designed as a cylinder keeps its own key free: component 7 with M(19, 50) = 1 is
// stored under 227, and key 7 stays unwritten.
TEST_F(CylinderComponent, CoverDesignedAsCylinderStoredApart) {
    usShell();
    M(col::OD, 7) = 30.f;
    M(col::Material, 7) = kPlate;
    M(cells::cover::CoverAsCylinder, 50) = 1.f;
    V_CYLNDR(e(), 7, 0, 0.f);
    EXPECT_EQ(e().store.index.count(227), 4);
    EXPECT_EQ(e().store.index.count(7), 0);
    // No E given for a cover: the joint rules' 0.85 (word 2); S 20000 from the material:
    // 250 x 15 / (0.85 x 20000 + 125) + 0.0625 = 0.28148 -> 0.3125.
    EXPECT_EQ(stored(227, 2), 0.85f);
    EXPECT_EQ(stored(227, 4), 0.3125f);
    EXPECT_EQ(e().master.M(col::Thickness, 7), 0.3125f);
}

// Front cylinder of a high-pressure closure: ID 20, no OD, tube side P 150, S 20000, E 1,
// c 0. Allowance sum c = 1/4 + 2 x 5/16 + 2 (5/8 + 1/8 + 1/16) = 2.5; designed for ID 22.5:
// t = 150 x 11.25 / (20000 - 75) = 0.08469 -> 0.125, OD 22.75; then measured from the given
// ID: (22.75 - 20) / 2 = 1.375.
TEST_F(CylinderComponent, HighPressureClosureFrontCylinder) {
    M(col::TypeCode, 2) = 34.f;
    M(col::ID, 2) = 20.f;
    M(col::Material, 2) = kPlate;
    in(in::FrontChannelAllowableGiven) = 20000.f;
    M(cells::cylinder::GivenEfficiency, 102) = 1.f;
    rc(rc::TubeSideDesignPressure) = 150.f;
    V_CYLNDR(e(), 2, 1, 0.f);
    EXPECT_EQ(word(cylrec::DiameterAllowance), 2.5f);
    EXPECT_EQ(M(col::OD, 2), 22.75f);
    EXPECT_EQ(M(col::ID, 2), 20.f);
    EXPECT_EQ(M(col::Thickness, 2), 1.375f);
    EXPECT_EQ(stored(2, 4), 1.375f);
}

// The band of a fixed-tubesheet shell with a kettle: ID 60, wall 0.5, no allowance:
// 1.8 sqrt(60 x 0.5) = 9.859 -> 9.875. A given shell length of 8 wins and is warned of.
TEST_F(CylinderComponent, ShellBandLengthGiven) {
    struct Case {
        float given457;
        float band, design;
        bool warned;
        const char* why;
    } cases[] = {
        {0.f, 9.875f, 9.875f, false, "1.8 sqrt(30) = 9.859 rounded up to 1/16"},
        {8.f, 8.f, 8.f, true, "the given length below the band: 963 (8, 9.875)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        usShell();
        e().master.M(cells::general::ExchangerKind) = 1.f;
        M(col::Material, slot::KettleCylinder) = kPlate;
        M(col::OD, 1) = 0.f;
        M(col::ID, 1) = 60.f;
        M(col::Thickness, 1) = 0.5f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.f;
        in(in::ShellCylinderLength) = c.given457;
        const std::string lines = messages([&] { V_CYLNDR(e(), 1, 0, 0.f); });
        EXPECT_EQ(M(cells::cylinder::ShellLengthA), c.band);
        EXPECT_EQ(M(cells::cylinder::DesignLength, 1), c.design);
        EXPECT_EQ(M(cells::cylinder::ShellBandLengthGiven), c.band);
        EXPECT_EQ(lines.find("963; 1;8.000000; 0;9.875000") != std::string::npos, c.warned)
            << lines;
    }
}

// A cylinder 2 of type 26 is stored also for its cover (key 5, word 15 = 8), whose
// diameter and thickness it sets.
TEST_F(CylinderComponent, Type26CylinderStoredForItsCover) {
    M(col::TypeCode, 2) = 26.f;
    M(col::OD, 2) = 30.f;
    M(col::Material, 2) = kPlate;
    in(in::FrontChannelAllowableGiven) = 20000.f;
    M(cells::cylinder::GivenEfficiency, 102) = 1.f;
    rc(rc::TubeSideDesignPressure) = 250.f;
    M(cells::side::Corrosion, slot::TubeSide) = 0.0625f;
    V_CYLNDR(e(), 2, 1, 0.f);
    EXPECT_EQ(stored(2, 15), 0.f);
    EXPECT_EQ(stored(5, 15), 8.f);
    EXPECT_EQ(stored(5, 4), 0.25f);
    EXPECT_EQ(M(col::OD, 5), 30.f);
    EXPECT_EQ(M(col::Thickness, 5), 0.25f);
}

// The ring note: with the ring option of input 1195 at 2 the note 488 goes to the shell
// (not to component 184, whose name is a kettle reducer junction's), and the current
// component is the shell again afterwards.
TEST_F(CylinderComponent, RingNoteOnTheRingComponent) {
    usShell();
    in(in::SaddleShearOption) = 2.f;
    M(col::Material, slot::ShellRings) = 5.f;
    V_CYLNDR(e(), 1, 0, 0.f);
    EXPECT_TRUE(test::posted(e(), code::msgno::RingNote, slot::Shell));
    EXPECT_FALSE(test::posted(e(), code::msgno::RingNote, slot::ShellRings));
    EXPECT_EQ(rc(rc::CurrentComponent), 1.f);
    EXPECT_EQ(M(col::Material, slot::ShellRings), 5.f) << "cells kept";
}

// Tubes OD 0.75, wall 0.065 given, S 20000 (input 145), E 1: the internal pressure of the
// tubes by the pressure rules, t_req = P x 0.375 / (20000 + 0.4 P) (ASME, outside radius);
// the design temperature
// the larger of the two sides' (300).
TEST_F(CylinderComponent, TubePressureRules) {
    struct Case {
        float p70, p71, p74, p75, mode, given10;
        float wv3, pe;
        const char* why;
    } cases[] = {
        {100.f, 300.f, 10.f, 0.f, 0.f, 0.f, 310.f, 100.f,
         "normal: tube side + |shell-side vacuum| = 310; shell side + |tube-side vacuum|"},
        {100.f, 300.f, 0.f, 0.f, 2.f, 0.f, 200.f, 1e-5f,
         "difference, tube side higher: 300 - 100; the least outside pressure 1e-5"},
        {300.f, 100.f, 0.f, 0.f, 2.f, 0.f, 1e-4f, 200.f,
         "difference, shell side higher: outside 300 - 100, inside the least 1e-4"},
        {100.f, 300.f, 0.f, 0.f, 2.f, 150.f, 150.f, 1e-5f,
         "difference with a given tube pressure of 150 in M(18, 10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        M(col::Material, slot::Tubes) = kPlate;
        M(col::OD, slot::Tubes) = 0.75f;
        M(col::Thickness, slot::Tubes) = 0.065f;
        M(cells::bundle::TubeLength) = 120.f;
        M(5, slot::ShellSide) = 300.f;
        M(5, slot::TubeSide) = 200.f;
        in(in::TubeAllowableGiven) = 20000.f;
        rc(rc::ShellSideDesignPressure) = c.p70;
        rc(rc::TubeSideDesignPressure) = c.p71;
        rc(rc::ShellSideExtPressure) = c.p74;
        rc(rc::TubeSideExtPressure) = c.p75;
        in(in::GeneralValue101) = c.mode;
        M(cells::supports::TubeSidePressure293) = c.given10;
        V_CYLNDR(e(), slot::Tubes, 1, 0.f);
        EXPECT_NEAR(stored(slot::Tubes, 17), c.wv3, c.wv3 * 1e-5f) << "design pressure";
        EXPECT_EQ(stored(slot::Tubes, 18), 300.f) << "design temperature";
        const float treq = c.wv3 * 0.375f / (20000.f + 0.4f * c.wv3);
        EXPECT_NEAR(M(cells::bundle::TubeRequiredWall), treq, 1e-6f);
        if (c.mode == 2.f) {
            EXPECT_NEAR(M(cells::supports::TubeSidePressure293), c.wv3, c.wv3 * 1e-5f);
            EXPECT_NEAR(M(cells::supports::ShellSidePressure292), c.pe, c.pe * 1e-5f);
        }
    }
}

// Tubes with a corrosion allowance (input 1491 = 0.01) are designed from their inside
// diameter 0.75 - 2 x 0.065 = 0.62; the allowance is copied to M(16, 43).
TEST_F(CylinderComponent, TubesWithAllowanceFromTheirInsideDiameter) {
    M(col::Material, slot::Tubes) = kPlate;
    M(col::OD, slot::Tubes) = 0.75f;
    M(col::Thickness, slot::Tubes) = 0.065f;
    in(in::TubeAllowableGiven) = 20000.f;
    in(in::TubeWallReduction) = 0.01f;
    rc(rc::TubeSideDesignPressure) = 300.f;
    V_CYLNDR(e(), slot::Tubes, 1, 0.f);
    EXPECT_EQ(M(cells::bundle::Value43_16), 0.01f);
    EXPECT_EQ(stored(slot::Tubes, 47), 2.f) << "designed from the inside diameter";
    EXPECT_EQ(stored(slot::Tubes, 13), 0.01f);
    EXPECT_NEAR(stored(slot::Tubes, 5), 0.75f, 1e-6f);
}

// The tubes' temperature limit M(16, 41): warning 765 (limit, T) when the design
// temperature (100) is below it in size, unless input 1105 is 2.
TEST_F(CylinderComponent, TubeTemperatureLimitMessage) {
    struct Case {
        float limit, option;
        bool posted;
        const char* why;
    } cases[] = {
        {500.f, 0.f, true, "|100| < |500|"},
        {50.f, 0.f, false, "|100| above |50|"},
        {500.f, 2.f, false, "input 1105 = 2"},
        {-500.f, 0.f, false, "a negative limit with a positive temperature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        M(col::Material, slot::Tubes) = kPlate;
        M(col::OD, slot::Tubes) = 0.75f;
        M(col::Thickness, slot::Tubes) = 0.065f;
        in(in::TubeAllowableGiven) = 20000.f;
        M(cells::bundle::TubeHoleValueFront) = c.limit;
        in(in::RaisedAllowableOption) = c.option;
        const std::string lines = messages([&] { V_CYLNDR(e(), slot::Tubes, 1, 0.f); });
        const std::string line = "Message,Warning; 765;38;" +
                                 std::string(c.limit > 0.f ? "500.000000" : "") + "; 0;100.000000";
        EXPECT_EQ(lines.find("765;") != std::string::npos, c.posted) << lines;
        if (c.posted) {
            EXPECT_NE(lines.find(line), std::string::npos) << lines;
        }
    }
}

// Nozzle neck 61 on the shell, OD 8.625, P 500, c 1/16, no radiography, its flange of type
// 41 (no seam of its own): E 0.85. With the shell's material the neck takes the shell's
// given stress 17500: 500 x 4.3125 / (0.85 x 17500 + 0.4 x 500) + 0.0625 = 2156.25 / 15075
// + 0.0625 = 0.205535 -> 0.25; of another material, the neck's own 20000: 2156.25 / (17000 +
// 200) + 0.0625 = 0.187863 -> 0.25 (just above 3/16).
// Corroded ID = 8.625 - 2 t + 2 x 0.0625.
TEST_F(CylinderComponent, NozzleNeckTakesItsHostsStress) {
    struct Case {
        long hostMaterial;
        float t, required;
        const char* why;
    } cases[] = {
        {kPlate, 0.25f, 0.205535f, "same material as the shell: input 1287"},
        {kNoStress, 0.25f, 0.187863f, "another material: the neck's data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        M(col::Material, 1) = static_cast<float>(c.hostMaterial);
        in(in::ShellAllowableGiven) = 17500.f;
        M(col::Material, 61) = kPlate;
        M(col::OD, 61) = 8.625f;
        M(cells::nozzle::Host, 61) = 1.f;
        M(col::TypeCode, 81) = 41.f;
        M(col::Material, 81) = kPlate;
        M(cells::side::RadiographyClass, slot::ShellSide) = 1.f;
        M(cells::side::Corrosion, slot::ShellSide) = 0.0625f;
        M(cells::side::ShellSideGivenE2) = 0.9f;
        rc(rc::ShellSideDesignPressure) = 500.f;
        V_CYLNDR(e(), 61, 0, 0.f);
        EXPECT_EQ(stored(61, 2), 0.85f);
        EXPECT_NEAR(stored(61, 3), c.required, 1e-5f);
        EXPECT_EQ(M(col::Thickness, 61), c.t);
        EXPECT_EQ(M(cells::nozzle::NeckCorrosion, 61), 0.0625f);
        EXPECT_EQ(M(cells::nozzle::OpeningDiameter, 61), 8.625f - 2.f * c.t + 0.125f);
        EXPECT_EQ(stored(61, 8), 1.f) << "a neck's E2 is 1 without the mark of slot 91";
    }
    // With the mark M(26, 91) = 1 the side's E2 stays.
    M(cells::nozzle::ShellJointFactor, 91) = 1.f;
    V_CYLNDR(e(), 61, 0, 0.f);
    EXPECT_EQ(stored(61, 8), 0.9f);
}

// Finned tubes (kind 2) with a root diameter 0.625 and root wall 0.049: the root is designed
// as well and stored under key 211; the tube cells take the smaller of the two. Tube side
// P 300, S 20000, E 1, c 0; outside the shell side's 100 with the user's tube B 10000.
// Internal (ASME, outside radius): main 300 x 0.375 / (20000 + 0.4 x 300) = 112.5 / 20120 =
// 0.0055915, root 300 x 0.3125 / 20120 = 0.0046595. External (t = 3 P Do / (4 B), 0.001 steps below 5 in): main 0.005625 -> 0.006,
// root 0.0046875 -> 0.005. The main tube's check at 0.065: Pa = 4 x 10000 / (3 x 0.75 /
// 0.065) = 1155.56; its longest length reaches the search bound max(51 Do, 3 L) = 360.
TEST_F(CylinderComponent, FinnedTubesWithTheirRoot) {
    M(col::TypeCode, slot::Tubes) = 2.f;
    M(col::Material, slot::Tubes) = kPlate;
    M(col::OD, slot::Tubes) = 0.75f;
    M(col::Thickness, slot::Tubes) = 0.065f;
    M(cells::bundle::TubeLength) = 120.f;
    M(cells::bundle::FinRootDiameter) = 0.625f;
    M(cells::bundle::FinRootWall) = 0.049f;
    in(in::TubeAllowableGiven) = 20000.f;
    in(in::ExtPressTubeB) = 10000.f;
    rc(rc::TubeSideDesignPressure) = 300.f;
    rc(rc::ShellSideDesignPressure) = 100.f;
    e().master.M(cells::general::Edition) = 2007.f;
    V_CYLNDR(e(), slot::Tubes, 1, 0.f);
    EXPECT_NEAR(stored(slot::Tubes, 3), 0.0055915f, 1e-6f);
    EXPECT_NEAR(stored(slot::FinRootKey, 3), 0.0046595f, 1e-6f);
    EXPECT_NEAR(stored(slot::FinRootKey, 4), 0.049f, 1e-6f);
    EXPECT_NEAR(stored(slot::FinRootKey, 50), 0.005f, 1e-5f) << "word 50 = its word 98";
    EXPECT_NEAR(stored(slot::Tubes, 50), 0.006f, 1e-5f);
    EXPECT_NEAR(M(cells::bundle::TubeRequiredWall), 0.0046595f, 1e-6f);
    EXPECT_NEAR(M(cells::bundle::TubeExtRequiredWall), 0.005f, 1e-5f);
    EXPECT_NEAR(M(cells::bundle::TubeMaxPressLimit), 1155.56f, 0.05f);
    EXPECT_NEAR(M(cells::bundle::TubeMinThkLimit), 0.006f, 1e-5f);
    EXPECT_NEAR(M(cells::bundle::TubeMaxLengthLimit), 360.f, 1e-3f);
}

// Under the RUVOZ rules (design-code selector 2) the shell takes the side's option
// efficiency (option word 5) and, when no RUVOZ efficiency is given for the shell side,
// that efficiency becomes M(15, 129); the record's radiography class is the shell side's.
TEST_F(CylinderComponent, RuvozEfficiencyOfTheShell) {
    struct Case {
        float given;
        float after;
        const char* why;
    } cases[] = {
        {0.f, 0.85f, "none given: the efficiency used"},
        {0.7f, 0.7f, "given: kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        usShell();
        M(cells::cylinder::GivenEfficiency, 101) = 0.f;
        e().master.M(cells::general::DesignCodeSpec) = 2.f;
        rc(rc::DesignCodeCopy) = 2.f;
        e().run.optionValues.options(5) = 0.85f;
        M(cells::side::RadiographyClass, slot::ShellSide) = 2.f;
        M(cells::side::RadiographyClass, slot::TubeSide) = 3.f;
        M(cells::side::RuvozEfficiency, slot::ShellSideSettings) = c.given;
        V_CYLNDR(e(), 1, 0, 0.f);
        EXPECT_EQ(stored(1, 2), 0.85f);
        EXPECT_EQ(stored(1, 12), 2.f);
        EXPECT_EQ(M(cells::side::RuvozEfficiency, slot::ShellSideSettings), c.after);
    }
}

// Tubes without any allowable stress keep no record; a component or side outside the
// cells designs nothing.
TEST_F(CylinderComponent, NothingStoredWithoutStressOrCells) {
    M(col::Material, slot::Tubes) = kNoStress;
    M(col::OD, slot::Tubes) = 0.75f;
    M(cells::bundle::TubeLength) = 120.f;
    V_CYLNDR(e(), slot::Tubes, 1, 0.f);
    EXPECT_EQ(e().store.index.count(slot::Tubes), 0);

    usShell();
    V_CYLNDR(e(), 1, 2, 0.f);
    V_CYLNDR(e(), 0, 0, 0.f);
    V_CYLNDR(e(), 250, 0, 0.f);
    EXPECT_EQ(e().store.index.count(1), 0);
    EXPECT_EQ(M(col::Thickness, 1), 0.f);
}

}  // namespace cylinder_design_test
}  // namespace
}  // namespace kalvo
