// The kettle shell of a fixed-tubesheet unit: the reducer's applicability limits and the
// spring rate, differential expansion and effective Poisson ratio of the kettle assembly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/kettleshell.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "materials/state.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/kettle.h"

namespace kalvo {
namespace {
namespace kettle_test {

namespace ks = kettleshell;
namespace cyl = cells::cylinder;
namespace ket = cells::kettle;

// The kettle unit worked by hand (inches, psi, deg F): shell OD 25, t 0.5, course 6;
// reducer OD 40, t 0.5, L1 20, small-end ID 24; kettle cylinder t 0.625, ID 39, L2 100;
// all moduli 29e6, all Poisson ratios 0.3; half-apex angle 30.
class Kettle : public ::testing::Test {
  protected:
    void SetUp() override { base(); }
    void base() {
        e().beginRun();
        tree_.host.logs.clear();
        test::setUsAsmeRun(e());
        M(col::OD, slot::Shell) = 25.f;
        M(col::Thickness, slot::Shell) = 0.5f;
        M(cyl::AxialLength, slot::Shell) = 6.f;
        M(col::OD, slot::KettleReducer) = 40.f;
        M(col::Thickness, slot::KettleReducer) = 0.5f;
        M(ket::ReducerLength, slot::KettleReducer) = 20.f;
        M(ket::ReducerSmallEndID, slot::KettleReducer) = 24.f;
        M(col::Thickness, slot::KettleCylinder) = 0.625f;
        M(cyl::KettleID, slot::KettleCylinder) = 39.f;
        M(cyl::AxialLength, slot::KettleCylinder) = 100.f;
        e().master.M(cells::general::DefaultConeAngle) = 30.f;
        e().div2.recA(5)(div2w::Modulus) = 29e6f;
        e().div2.recA(5)(div2w::Poisson) = 0.3f;
        e().div2.recA(5)(div2w::Allowable) = 20000.f;
        e().div2.kettle(div2w::Modulus) = 29e6f;
        e().div2.kettle(div2w::Poisson) = 0.3f;
        e().div2.kettle(div2w::Allowable) = 18000.f;
        input(in::KettleCylinderExpansion) = 6.5f;
        input(in::KettleReducerExpansion) = 6.5f;
    }
    KettleModelArgs args(float condition = 1.f) const {
        KettleModelArgs a;
        a.shellExpansion = 6.5e-6f;
        a.tubeExpansion = 8e-6f;
        a.shellPoisson = 0.3f;
        a.shellModulus = 29e6f;
        a.thickness = 1.5f;
        a.condition = condition;
        a.tubeMeanTemp = 250.f;
        a.referenceTemp = 70.f;
        a.shellMeanTemp = 150.f;
        a.shellLength = 200.f;
        a.shellSideTshCorrosion = 0.125f;
        a.tubeSideTshCorrosion = 0.0625f;
        return a;
    }
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& input(long id) { return e().input.cell(id); }
    float word(long w) { return e().uhx.kettle.shell(w); }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// K1 = 0.8 pi 0.5 (24 + 0.5) 29e6 / 20 = 44642029; K2 = pi 0.625 (39 + 0.625) 29e6 / 100 =
// 22563016; K3 = pi 0.5 (24 + 0.5) 29e6 / 6 = 186008456; Ks = K1K2K3 / (2K1K2 + 2K2K3 +
// K3K1) = 10012681.36 -> 10012681. gamma = 8e-6 180 200 - 6.5e-6 80 (100 + 2 20 + 2 6) =
// 0.288 - 0.07904 = 0.20896. A = 24 24.5 = 588, B = 39 39.625 = 1545.375, Cd = 39 - 24 = 15,
// T = (400 - 0.6 400 - 3 225) / (8 8000) sqrt(225 + 400) = -0.201172,
// nu's = (2 Ks / A) (A 0.3 / K3 + (0.3 - T) 63 24.5 / (5 K1) + B 0.3 / (2 K2)) = 0.500214.
TEST_F(Kettle, WorkedUnitCorroded) {
    KettleModelArgs a = args();
    FFEJKR(e(), a);
    EXPECT_EQ(a.springRate, 10012681);
    EXPECT_NEAR(a.gamma, 0.20896f, 0.20896 * 1e-4);
    EXPECT_NEAR(a.effectivePoisson, 0.500214f, 0.500214 * 1e-4);
    EXPECT_FLOAT_EQ(a.shellID, 24.f);
    EXPECT_FLOAT_EQ(a.shellThickness, 0.5f);
    EXPECT_FLOAT_EQ(a.shellModulusOut, 29e6f);
    EXPECT_FLOAT_EQ(a.shellSideTshCorrosion, 0.125f) << "condition 1 keeps the allowances";
    EXPECT_NEAR(word(ks::ReducerSpring), 44642029.f, 44642029 * 1e-6);
    EXPECT_NEAR(word(ks::CylinderSpring), 22563016.f, 22563016 * 1e-6);
    EXPECT_NEAR(word(ks::CourseSpring), 186008456.f, 186008456 * 1e-6);
    EXPECT_FLOAT_EQ(word(ks::ShellSpring), 10012681.f);
    EXPECT_FLOAT_EQ(word(ks::AreaA), 588.f);
    EXPECT_FLOAT_EQ(word(ks::AreaB), 1545.375f);
    EXPECT_FLOAT_EQ(word(ks::DiameterStep), 15.f);
    EXPECT_FLOAT_EQ(word(ks::LargeEndID), 39.f);
    EXPECT_FLOAT_EQ(word(ks::SmallEndID), 24.f);
    EXPECT_FLOAT_EQ(word(ks::CylinderID), 39.f);
    EXPECT_FLOAT_EQ(word(ks::CylinderLengthCopy), 100.f);
    EXPECT_FLOAT_EQ(word(ks::ReducerExpansion), 6.5e-6f);
    EXPECT_FLOAT_EQ(word(ks::CylinderAllowable), 20000.f);
    EXPECT_FLOAT_EQ(word(ks::ReducerAllowable), 18000.f);
    EXPECT_FLOAT_EQ(e().uhx.kettle.byCondition(ks::Ks, 1), 10012681.f);
    EXPECT_FLOAT_EQ(e().uhx.kettle.byCondition(ks::Ks, 2), 0.f) << "condition 2 untouched";
    EXPECT_NEAR(e().uhx.kettle.byCondition(ks::NuS2, 1), 0.500214f, 0.500214 * 1e-4);
}

// A code edition or division without the material records: the kettle cylinder and the
// reducer take their material's modulus, allowable and Poisson ratio at the shell-side
// design temperature, so the unit worked by hand above gives the same spring rate.
TEST_F(Kettle, PartsWithoutMaterialRecordsTakeTheirMaterialData) {
    test::FakeMaterialLibrary lib;
    lib.materials[7] = {{{matprop::MaterialNumber, 7.f}, {matprop::Poisson, 0.3f}}, "Plate"};
    lib.values[{7, propcode::Modulus}] = 29.f;  // 10^6 psi
    lib.values[{7, propcode::Allowable}] = 17500.f;
    e().platform.setPropertySource(&lib);
    e().div2.recA(5) = {};
    e().div2.kettle = {};
    M(col::Material, slot::KettleCylinder) = 7.f;
    M(col::Material, slot::KettleReducer) = 7.f;
    KettleModelArgs a = args();
    FFEJKR(e(), a);
    EXPECT_EQ(a.springRate, 10012681);
    EXPECT_NEAR(a.effectivePoisson, 0.500214f, 0.500214 * 1e-4);
    EXPECT_FLOAT_EQ(word(ks::CylinderAllowable), 17500.f);
    EXPECT_FLOAT_EQ(word(ks::ReducerAllowable), 17500.f);
    e().platform.setPropertySource(nullptr);
}

// The new condition clears the tubesheet allowances and the kettle allowance: with c = 0.1
// in the corroded condition u = 6.1, t1 = 0.4, f = 0.4; the new condition ignores c.
TEST_F(Kettle, NewConditionIgnoresAllowance) {
    M(ket::KettleSmallEndAllowance, headrec::kKettleSmallEndSlot) = 0.1f;
    KettleModelArgs a = args(2.f);
    FFEJKR(e(), a);
    EXPECT_EQ(a.springRate, 10012681);
    EXPECT_FLOAT_EQ(a.shellSideTshCorrosion, 0.f);
    EXPECT_FLOAT_EQ(a.tubeSideTshCorrosion, 0.f);
    EXPECT_FLOAT_EQ(e().uhx.kettle.byCondition(ks::Ks, 2), 10012681.f);
    a = args(1.f);
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(word(ks::CourseLength), 6.1f);
    EXPECT_FLOAT_EQ(word(ks::ReducerThickness), 0.4f);
    EXPECT_FLOAT_EQ(a.shellThickness, 0.4f);
    EXPECT_FLOAT_EQ(a.shellID, 24.2f) << "25 - 2 x 0.4";
    EXPECT_FLOAT_EQ(word(ks::SmallEndID), 24.2f) << "24 + 2 x 0.1";
    EXPECT_FLOAT_EQ(word(ks::CylinderID), 39.2f);
}

// gamma: equal mean temperatures at Ta give 0, taken as 0.000001; both mean temperatures 0
// give the per-degree form 8e-6 200 - 6.5e-6 (100 + 40 + 12) = 0.0016 - 0.000988 = 0.000612.
TEST_F(Kettle, GammaForms) {
    KettleModelArgs a = args();
    a.tubeMeanTemp = a.shellMeanTemp = a.referenceTemp;
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(a.gamma, 0.000001f);
    a = args();
    a.tubeMeanTemp = a.shellMeanTemp = 0.f;
    FFEJKR(e(), a);
    EXPECT_NEAR(a.gamma, 0.000612f, 0.000612 * 1e-4);
}

// The default kettle length: Lt 240, projections 0.25 each, h 1.5, u 6, L1 20, shell-side
// allowance 0.125: L2 = 240 - 0.5 - 3 - 12 - 40 - 0.25 = 184.25. A corroded call before any
// new-condition call keeps its own default (tube length 205.75: 150); after a new-condition
// call has found 184.25, a corroded call takes that.
TEST_F(Kettle, DefaultCylinderLengthRemembered) {
    M(cyl::AxialLength, slot::KettleCylinder) = 0.f;
    M(cells::bundle::TubeProjFront.column, cells::bundle::TubeProjFront.slot) = 0.25f;
    M(cells::bundle::TubeProjRear.column, cells::bundle::TubeProjRear.slot) = 0.25f;
    float& lt = M(cells::bundle::TubeLength.column, cells::bundle::TubeLength.slot);
    KettleModelArgs a = args(1.f);
    lt = 205.75f;
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(word(ks::CylinderLengthCopy), 150.f) << "nothing remembered yet";
    lt = 240.f;
    a = args(2.f);
    a.shellSideTshCorrosion = 0.125f;
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(word(ks::CylinderLengthCopy), 184.25f + 0.25f)
        << "the new condition clears the allowance before the default: 240 - 55.5";
    a = args(1.f);
    lt = 205.75f;
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(word(ks::CylinderLengthCopy), 184.5f) << "the remembered default";
    // A new run forgets it.
    base();
    M(cyl::AxialLength, slot::KettleCylinder) = 0.f;
    M(cells::bundle::TubeProjFront.column, cells::bundle::TubeProjFront.slot) = 0.25f;
    M(cells::bundle::TubeProjRear.column, cells::bundle::TubeProjRear.slot) = 0.25f;
    M(cells::bundle::TubeLength.column, cells::bundle::TubeLength.slot) = 240.f;
    a = args(1.f);
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(word(ks::CylinderLengthCopy), 184.25f) << "240 - 55.75, nothing remembered";
    // Input 557 replaces the cell.
    input(in::KettleAxialLength) = 120.f;
    a = args(1.f);
    FFEJKR(e(), a);
    EXPECT_FLOAT_EQ(word(ks::CylinderLengthCopy), 120.f);
}

// Parts of zero size: Ks = 0, gamma of the plain shell 8e-6 180 200 - 6.5e-6 80 200 =
// 0.288 - 0.104 = 0.184, nu's = nu s, a status-log line naming component 126, nothing
// that is not a number.
TEST_F(Kettle, ZeroSizedPartsFallBack) {
    struct Case {
        long column, slot;
        float value;
        const char* why;
    };
    const Case cases[] = {
        {ket::ReducerLength, slot::KettleReducer, 0.f, "L1 = 0"},
        {cyl::AxialLength, slot::Shell, -1.f, "u < 0"},
        {col::Thickness, slot::KettleCylinder, 0.f, "t2 = 0"},
        {col::Thickness, slot::KettleReducer, 0.f, "t1 = 0"},
        {col::Thickness, slot::Shell, 0.f, "f = 0"},
        {cyl::AxialLength, slot::KettleCylinder, 0.f, "L2 = 0 and a default of 0 or less"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        base();
        M(c.column, c.slot) = c.value;
        KettleModelArgs a = args();
        FFEJKR(e(), a);
        EXPECT_EQ(a.springRate, 0);
        EXPECT_NEAR(a.gamma, 0.184f, 0.184 * 1e-4);
        EXPECT_FLOAT_EQ(a.effectivePoisson, 0.3f);
        EXPECT_FLOAT_EQ(word(ks::ShellSpring), 0.f);
        for (long w = 1; w <= 40; ++w) EXPECT_TRUE(std::isfinite(word(w))) << "word " << w;
        ASSERT_FALSE(tree_.host.logs.empty());
        EXPECT_NE(tree_.host.logs.back().find("126"), std::string::npos) << tree_.host.logs.back();
    }
    base();
    e().div2.kettle(div2w::Modulus) = 0.f;
    KettleModelArgs a = args();
    FFEJKR(e(), a);
    EXPECT_EQ(a.springRate, 0) << "E126 = 0";
}

// ---- applicability limits ----

TEST_F(Kettle, ReducerLimits) {
    struct Case {
        float angle, division, l1, reducerOD;
        std::int64_t flag, message;
        float v1, v2;
        const char* why;
    };
    // DL = OD - 2 x 0.5; DS = 24; 2.17 x 24 = 52.08 formed in single precision (52.0800018,
    // the float of 53.08 less 1 is the same number; in double the check would fail).
    const Case cases[] = {
        {30.f, 0.f, 20.f, 40.f, 1, 0, 0, 0, "30 degrees passes (strictly greater fails)"},
        {31.f, 0.f, 20.f, 40.f, 0, 919, 31.f, 0.f, "31 degrees"},
        {31.f, 2.f, 20.f, 40.f, 1, 0, 0, 0, "31 degrees under input 1109 = 2"},
        {60.f, 2.f, 20.f, 40.f, 1, 0, 0, 0, "60 degrees under input 1109 = 2"},
        {61.f, 2.f, 20.f, 40.f, 0, 920, 61.f, 0.f, "61 degrees under input 1109 = 2"},
        {30.f, 0.f, 12.f, 40.f, 1, 0, 0, 0, "L1/DS = 0.5 passes"},
        {30.f, 0.f, 36.f, 40.f, 1, 0, 0, 0, "L1/DS = 1.5 passes"},
        {30.f, 0.f, 11.9f, 40.f, 0, 957, 11.9f, 24.f, "L1/DS below 0.5"},
        {30.f, 2.f, 36.5f, 40.f, 0, 958, 36.5f, 24.f, "L1/DS above 1.5, input 1109 = 2"},
        {30.f, 0.f, 20.f, 53.08f, 1, 0, 0, 0, "DL = 2.17 DS passes"},
        {30.f, 0.f, 20.f, 53.1f, 0, 959, 52.1f, 24.f, "DL above 2.17 DS"},
        {30.f, 2.f, 20.f, 53.1f, 0, 960, 52.1f, 24.f, "DL above 2.17 DS, input 1109 = 2"},
        {31.f, 0.f, 11.9f, 53.1f, 0, 919, 31.f, 0.f, "the first failure ends the checks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        base();
        e().master.M(cells::general::DefaultConeAngle) = c.angle;
        input(in::DivisionFlag) = c.division;
        M(ket::ReducerLength, slot::KettleReducer) = c.l1;
        M(col::OD, slot::KettleReducer) = c.reducerOD;
        e().run.rc(rc::CurrentComponent) = 11.f;
        std::int64_t flag = -1;
        const std::string lines = test::messagesOf(tree_, [&] { flag = FFEJLM(e()); });
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(e().uhx.kettle.limitsFlag(), c.flag);
        EXPECT_EQ(e().messages.used, c.message ? 1u : 0u) << lines;
        if (c.message) {
            EXPECT_TRUE(test::posted(e(), c.message, slot::KettleReducer)) << lines;
            EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 126.f);
            EXPECT_NE(lines.find(std::to_string(c.v1).substr(0, 4)), std::string::npos) << lines;
        } else {
            EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 11.f);
        }
    }
}

// A small-end diameter of 0 takes the shell OD less 2t (25 - 1 = 24); a small-end diameter
// that comes out 0 (shell OD 1) fails the length ratio rather than dividing by it.
TEST_F(Kettle, SmallEndFallBacks) {
    M(ket::ReducerSmallEndID, slot::KettleReducer) = 0.f;
    EXPECT_EQ(FFEJLM(e()), 1);
    M(col::OD, slot::Shell) = 1.f;
    EXPECT_EQ(FFEJLM(e()), 0);
    EXPECT_TRUE(test::posted(e(), code::msgno::KettleLengthRatio, slot::KettleReducer));
}

}  // namespace kettle_test
}  // namespace
}  // namespace kalvo
