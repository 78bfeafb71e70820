// UHX-13 fixed tubesheets: the set-up of a call and the material properties, worked by
// hand from the UHX-13 formulas with made-up material data.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/expjoint.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/extjoint.h"
#include "core/records/flangejoint.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/bodyflanges.h"
#include "materials/prop.h"
#include "platform/propsource/propsource.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets_uhx/fixed_materials.h"

namespace kalvo {
namespace {
namespace fixed_setup_test {

namespace rec = uhxfix::rec;
namespace jw = uhxfix::joint;

// Material ids are plain keys into the test property source. They travel through float arguments
// and cells, and whole numbers of this size pass through a float unchanged, so the lookups by id
// still match.
constexpr long kShell = 1001, kChannel = 1002, kTube = 1003, kTsh = 1004, kClad = 1005;

using test::Materials;

// Each test starts from this base unit and changes a few inputs. Engine, material source and
// argument block live for the whole test, so a second call() works on whatever the first one left,
// and several tests below rely on that.
class FixedSetUp : public ::testing::Test {
  protected:
    // Tests also call this by hand after beginRun(), which clears the engine's cells. It restores
    // only what it assigns: lib.values is replaced as a whole, but lib.general, lib.notes and
    // arguments not named here (GivenThickness, BoltLoad, SecondPass) keep what the test gave
    // them. Values special to a case must therefore be set after this call, not before it.
    void SetUp() override {
        test::setUsAsmeRun(e());
        rc(rc::UnitSystem) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::StartThickness) = 0.5f;
        e().platform.setPropertySource(&lib);
        // The key is material and property with no temperature, so a material has the same
        // allowable at design and ambient temperature. The test-condition test relies on it when
        // it expects 20000 for both. kClad has no entry here; the clad test adds its own.
        lib.values = {
            {{kTube, propcode::Allowable}, 13350.f}, {{kTube, propcode::Yield}, 30000.f},
            {{kTsh, propcode::Allowable}, 20000.f},  {{kTsh, propcode::Yield}, 32000.f},
            {{kShell, propcode::Allowable}, 17500.f}, {{kShell, propcode::Yield}, 30000.f},
            {{kChannel, propcode::Allowable}, 17500.f}, {{kChannel, propcode::Yield}, 30000.f},
        };
        a(fixarg::ShellDiameter) = 30.f, a(fixarg::ShellThickness) = 0.5f;
        a(fixarg::ShellMaterial) = kShell;
        a(fixarg::ChannelDiameter) = 30.f, a(fixarg::ChannelThickness) = 0.5f;
        a(fixarg::ChannelMaterial) = kChannel;
        a(fixarg::TubeDiameter) = 1.f, a(fixarg::TubeWall) = 0.049f, a(fixarg::Pitch) = 1.25f;
        a(fixarg::TubeCount) = 100.f, a(fixarg::TubeMaterial) = kTube;
        a(fixarg::TshMaterial) = kTsh, a(fixarg::Configuration) = 1.f;
        a(fixarg::TshTemp) = 300.f, a(fixarg::ShellTemp) = 300.f, a(fixarg::ChannelTemp) = 300.f;
        a(fixarg::TubeTemp) = 300.f, a(fixarg::Component) = 11.f;
        m(cells::bundle::TubeJointType) = 3.f;
    }
    // The engine holds a pointer to lib. Members are destroyed in reverse order of declaration, so
    // lib goes before tree_ and its engine; taking the pointer back here keeps the engine from
    // holding a dangling one in between.
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    // Words of the record are numbered from 1. The accessor returns a reference into the engine's
    // shared output store, so it serves for setting as well as reading, and the next call() writes
    // over what is read here.
    float& R(long w) { return e().store.out(w); }
    // Unlike the record, these words carry over from the design call to the test-condition call,
    // so a check on them may be seeing values of an earlier call().
    float& J(long w) { return e().uhx.joint.words(w); }
    float& a(int n) { return args(n); }
    // The set-up writes Result and Status back into args, so args is output as well as input and
    // stays changed for the next call.
    FixTshSetUp call() { return fixedSetUp(e(), args); }
    // Counts log lines that contain the text, not occurrences within a line. The log builds up
    // over all calls of a test, so expected counts are totals, such as the 4 after four calls with
    // a wrong component.
    int logsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    Materials lib;
    FixTshArgs args;
};

// ---- the US design call of the front tubesheet ----

struct WordCase {
    // A 1-based word number of the output record, the same number R() takes.
    long word;
    float expected;
    const char* why;
};
// Ct = sqrt(2 pi^2 28.3e6 / 30000) = sqrt(19.7392088 x 943.3333) = 136.4575;
// rt = sqrt(1^2 + (1 - 2 x 0.049)^2) / 4 = sqrt(1.813604) / 4 = 0.336675.
constexpr WordCase kUsDesign[] = {
    {rec::TshAllowable, 20000.f, "S at T"},
    {rec::TshAllowableCopy, 20000.f, "copy of S"},
    {rec::TubeAllowable, 13350.f, "St at Tt"},
    {rec::TubeModulus, 28.3e6f, "Et = 28.3 x 10^6"},
    {rec::Ligament, 0.2f, "(1.25 - 1) / 1.25"},
    {rec::BucklingCt, 136.4575f, "sqrt(2 pi^2 Et / Sy,t)"},
    {rec::TubeGyration, 0.336675f, "sqrt(dt^2 + (dt - 2 tt)^2) / 4"},
    {rec::ShearAllowable, 16000.f, "0.8 S"},
    {rec::AmbientTemp, 70.f, "US customary ambient"},
    {rec::TubeYield, 30000.f, "Sy,t at Tt"},
    {rec::ShellYield, 30000.f, "Sy,s at Ts"},
    {rec::ShellAllowable, 17500.f, "Ss at Ts"},
    {rec::TubePoisson, 0.3f, "no Poisson's ratio in the data"},
    {rec::TshExpansion, 6.5e-6f, "6.5 / 10^6"},
    {rec::ThicknessCapFactor, 10.f, "RunControl word 233 not given"},
    {rec::CapRatio, 1.5f, ""},
    {rec::CapCount, 3.f, "RunControl word 234 not given"},
};

TEST_F(FixedSetUp, UsDesignCallOfTheFrontTubesheet) {
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    // The tolerance is relative because the expected values run from 6.5e-6 to 28.3e6. For Ct =
    // 136.4575 it comes to about 0.00027. An expected value of 0 would leave no tolerance at all,
    // so zeros need a check of their own.
    for (const WordCase& c : kUsDesign)
        EXPECT_NEAR(R(c.word), c.expected, std::fabs(c.expected) * 2e-6f)
            << "record word " << c.word << ": " << c.why;
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxAllowable, 15), 20000.f);
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxDesignTemp, 15), 300.f);
    // The tubesheet yield over the tube yield, 32000 / 30000. The limited copy is the smaller of
    // this and 1, hence exactly 1 on the next line, and a ratio this high posts no warning.
    EXPECT_NEAR(J(jw::YieldRatio), 32000.f / 30000.f, 1e-6f);  // 1.06667
    EXPECT_EQ(J(jw::YieldRatioLimited), 1.f);
    EXPECT_FALSE(test::posted(e(), code::msgno::LowYieldRatio));
    EXPECT_EQ(a(fixarg::Result), 0.f);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 11.f);
    // A NaN or infinity from a zero divisor anywhere in the record shows up here, even in words
    // without an expected value. ASSERT leaves the test at the first bad word, so a failure prints
    // one word number rather than hundreds.
    for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
}

// One row of the ambient temperature choice. A given value of 0 means not given, and then the unit
// system and the design-code family choose the default; any other value, negative ones included,
// is taken as it stands.
struct AmbientCase {
    float unitSystem, family, given;
    float expected;
    const char* why;
};
constexpr AmbientCase kAmbient[] = {
    {1.f, 1.f, 0.f, 70.f, "70 F"},
    {2.f, 1.f, 0.f, 21.1111f, "(70 - 32) / 1.8"},
    {1.f, 2.f, 0.f, 68.f, "design-code family 2 in a US job: 20 C = 68 F"},
    {2.f, 2.f, 0.f, 20.f, "design-code family 2 in an SI job: 20 C"},
    {2.f, 2.f, 15.f, 15.f, "input 1686 overrides"},
    {1.f, 1.f, -5.f, -5.f, "a non-zero input, negative"},
};

// No new run is needed between cases, because each one sets all three cells the choice depends on.
// The tolerance is absolute, as the default 21.1111 is (70 - 32) / 1.8 cut to four decimals.
TEST_F(FixedSetUp, AmbientTemperature) {
    for (const AmbientCase& c : kAmbient) {
        rc(rc::UnitSystem) = c.unitSystem;
        rc(rc::DesignCodeCopy) = c.family;
        in(in::AmbientTempGiven) = c.given;
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_NEAR(R(rec::AmbientTemp), c.expected, 1e-4f) << c.why;
    }
}

// ---- tube and tubesheet allowables ----

TEST_F(FixedSetUp, AllowablesOfTheReducedTypeIndexAndTheGNote) {
    // Type index 11 multiplies the allowable by 0.8 / 6, for tubes and tubesheet alike: 13350
    // becomes 1780 and 20000 becomes 2666.667. Note G24 on the tube material divides the tube
    // allowable by 0.85, and the two combine: 1780 / 0.85 = 2094.118. A given tube allowable
    // bypasses the note, so 12000 stays 12000.
    struct Case {
        float tubeType, tshType;
        const char* tubeNote;
        float tubeGiven;
        float st, s;
        const char* why;
    };
    const Case cases[] = {
        {11.f, 0.f, "", 0.f, 1780.f, 20000.f, "0.13333334 x 13350"},
        {0.f, 11.f, "", 0.f, 13350.f, 2666.667f, "20000 x 0.8 / 6"},
        {0.f, 0.f, "G24", 0.f, 15705.88f, 20000.f, "13350 / 0.85"},
        {0.f, 0.f, "G24", 12000.f, 12000.f, 20000.f, "input 145 stands as given"},
        {11.f, 0.f, "G24", 0.f, 2094.118f, 20000.f, "1780 / 0.85"},
    };
    for (const Case& c : cases) {
        lib.general[kTube] = {{5, c.tubeType}, {29, 1.f}};
        lib.general[kTsh] = {{5, c.tshType}};
        lib.notes[kTube] = c.tubeNote;
        in(in::TubeAllowableGiven) = c.tubeGiven;
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_NEAR(R(rec::TubeAllowable), c.st, c.st * 2e-6f) << c.why;
        EXPECT_NEAR(R(rec::TshAllowable), c.s, c.s * 2e-6f) << c.why;
    }
}

TEST_F(FixedSetUp, UserModuliAndPoissonRatios) {
    // A given modulus is scaled by the run's units: 29 becomes 29e6 in US units and 200 becomes
    // 200e3 in SI, while 0 leaves the 28.3e6 of the base unit. For Poisson's ratio the given value
    // comes first, then the data, then 0.3. In the last case the shell takes its given 0.25
    // although the data say 0.28, and the tube, with no given value, takes 0.28.
    struct Case {
        float runUnits, tubeModulus, shellPoisson, dataPoisson;
        float et, nus, nut;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 29.f, 0.f, 0.f, 29e6f, 0.3f, 0.3f, "US: 29 x 10^6; no ratio: 0.3"},
        {2.f, 200.f, 0.f, 0.f, 200e3f, 0.3f, 0.3f, "SI: 200 GPa = 200000 MPa"},
        {1.f, 0.f, 0.25f, 0.28f, 28.3e6f, 0.25f, 0.28f, "a given ratio, the data's ratio"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        // This has to follow SetUp(), which puts the unit system back to 1.
        rc(rc::UnitSystem) = c.runUnits;
        in(in::div2::TubeModulus) = c.tubeModulus;
        in(in::ShellPoissonGiven) = c.shellPoisson;
        lib.general[kTube] = {{25, c.dataPoisson}};
        lib.general[kShell] = {{25, c.dataPoisson}};
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_FLOAT_EQ(R(rec::TubeModulus), c.et) << c.why;
        // The modulus goes into the call's state as well as the record, and the two must agree.
        EXPECT_FLOAT_EQ(e().uhx.fixed.s.operating.tubeModulus, c.et) << c.why;
        EXPECT_FLOAT_EQ(R(rec::ShellPoisson), c.nus) << c.why;
        EXPECT_FLOAT_EQ(R(rec::TubePoisson), c.nut) << c.why;
    }
}

// ---- pressures of the operating-case table ----

TEST_F(FixedSetUp, TablePressuresTakeThePressureFactor) {
    // The factor follows the input unit system, not the run's, which stays 1 throughout this test.
    // With units 2 the shell pressure 15 becomes 1.5 and with units 3 it becomes 0.15. Design code
    // 3 forces the factor to 1 even though the input units are 2.
    struct Case {
        float inputUnits, designCode;
        float shell, tube, entry5Pt, entry5Ps;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 1.f, 1.5f, 3.f, 2.5f, 1.2f, "input units 2: factor 0.1"},
        {3.f, 1.f, 0.15f, 0.3f, 0.25f, 0.12f, "input units 3: factor 0.01"},
        {2.f, 3.f, 15.f, 30.f, 25.f, 12.f, "design code 3: factor 1"},
    };
    rc(rc::ShellSideDesignPressure) = 150.f;
    rc(rc::TubeSideDesignPressure) = 200.f;
    in(in::GoverningCasePick) = 2.f;
    in(in::TableShellPressure) = 15.f;
    in(in::TableTubePressure) = 30.f;
    in(in::CaseShellPressure(1)) = 12.f;
    in(in::CaseTubePressure(1)) = 25.f;
    // All three calls share one run, so the scaling must start from the untouched input each time.
    // Scaling the stored result again would give 1.5 x 0.01 = 0.015 in the second case instead of
    // 0.15.
    for (const Case& c : cases) {
        in(in::UnitSystem) = c.inputUnits;
        m(cells::general::DesignCodeSpec) = c.designCode;
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_NEAR(m(cells::general::TableShellPressure), c.shell, 1e-6f) << c.why;
        EXPECT_NEAR(m(cells::general::TableTubePressure), c.tube, 1e-6f) << c.why;
        // Row 1 of the input table lands in entry 5: row k goes to entry k + 4, after the four
        // design entries. The pressure factor applies to it too, 25 x 0.1 = 2.5 in the first case.
        EXPECT_NEAR(J(jw::TubePressureBase + 5), c.entry5Pt, 1e-6f) << c.why;
        EXPECT_NEAR(J(jw::ShellPressureBase + 5), c.entry5Ps, 1e-6f) << c.why;
        // The design pressures are in run units already.
        EXPECT_EQ(J(jw::TubePressureBase + 1), 200.f) << c.why;
        EXPECT_EQ(J(jw::ShellPressureBase + 2), 150.f) << c.why;
    }
}

TEST_F(FixedSetUp, OperatingTableOfTheDesignCall) {
    rc(rc::ShellSideDesignPressure) = 150.f;
    rc(rc::TubeSideDesignPressure) = 200.f;
    // The external pressure is entered as a positive number and becomes the minimum shell pressure
    // with its sign turned, -15. That value is the shell pressure of entry 4.
    rc(rc::ShellSideExtPressure) = 15.f;
    m(cells::side::ShellSideMeanMetalTemp) = 250.f;
    m(cells::side::TubeSideMeanMetalTemp) = 280.f;
    in(in::ShellSideFluidTemp1) = 220.f;
    in(in::TubeSideFluidTemp1) = 260.f;
    in(in::GoverningCasePick) = 2.f;
    in(in::TableShellPressure) = 100.f;
    in(in::TableTubePressure) = 120.f;
    // The metal temperature given for the row goes into entry 6 as it is. The tube-side fluid
    // temperature of 260 set above therefore appears in none of the expected entries.
    in(in::CaseTubeMetalTemp(2)) = 310.f;  // row 2: entry 6
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    struct Entry {
        long n;
        float tm, sm, pt, ps;
    };
    // Entries 1 to 4 from the design values (Ps,min = -15, Pt,min = 0), 5 to 8 by the table.
    const Entry entries[] = {
        {1, 300.f, 300.f, 200.f, 0.f},       {2, 300.f, 300.f, 0.f, 150.f},
        {3, 300.f, 300.f, 200.f, 150.f},     {4, 0.f, 300.f, 0.f, -15.f},
        {5, 70.00001f, 70.f, 0.f, 0.f},      {6, 310.f, 70.f, 120.f, 0.f},
        {7, 220.f, 220.f, 0.f, 100.f},       {8, 280.f, 250.f, 120.f, 100.f},
    };
    // Takes a span so that the same check serves the full table and the shorter list of entries 5
    // to 8 further down. EXPECT_FLOAT_EQ accepts a difference of four units in the last place, so
    // around 70 it treats 70.00001 and 70 as equal.
    auto expectTable = [&](std::span<const Entry> table) {
        for (const Entry& x : table) {
            EXPECT_FLOAT_EQ(J(jw::TubeMetalBase + x.n), x.tm) << "entry " << x.n;
            EXPECT_FLOAT_EQ(J(jw::ShellMetalBase + x.n), x.sm) << "entry " << x.n;
            EXPECT_FLOAT_EQ(J(jw::TubePressureBase + x.n), x.pt) << "entry " << x.n;
            EXPECT_FLOAT_EQ(J(jw::ShellPressureBase + x.n), x.ps) << "entry " << x.n;
        }
    };
    expectTable(entries);
    EXPECT_EQ(J(jw::TubeMetalInputBase + 2), 310.f);  // the input copy
    EXPECT_EQ(R(rec::ShellMinPressure), -15.f);
    EXPECT_EQ(e().uhx.fixed.cases(uhxfix::env::ShellMinPressure), -15.f);
    EXPECT_EQ(e().uhx.fixed.cases(uhxfix::env::ShellDesignPressure), 150.f);

    // The table off: entries 6 to 8 from the design pressures and the mean metal
    // temperatures, 5 to 8 on every call.
    in(in::GoverningCasePick) = 0.f;
    // Marks a test-condition call. With the table off, entries 5 to 8 are rewritten even on such a
    // call. With the table on they keep the design call's values, which the next test checks.
    a(fixarg::SecondPass) = 1.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    const Entry off[] = {{5, 280.f, 250.f, 0.f, 0.f},     {6, 280.f, 250.f, 200.f, 0.f},
                         {7, 280.f, 250.f, 0.f, 150.f},   {8, 280.f, 250.f, 200.f, 150.f}};
    expectTable(off);
}

// A test-condition call works with what the design call left.
TEST_F(FixedSetUp, TestConditionCallLeavesTheDesignCallsValues) {
    in(in::UnitSystem) = 2.f;
    in(in::GoverningCasePick) = 2.f;
    in(in::TableShellPressure) = 15.f;
    in(in::TableTubePressure) = 30.f;
    in(in::CaseShellPressure(1)) = 12.f;
    in(in::CaseTubePressure(1)) = 25.f;
    a(fixarg::Configuration) = 2.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    // p refers to the live pairs in the engine, while the copy named pairs below is taken before
    // the second call. Comparing the two afterwards shows whether that call wrote to them.
    const TshPairs& p = e().tshPairs;
    EXPECT_EQ(p.pair(tshpair::DesignAllowable, 1), 20000.f);
    EXPECT_EQ(p.pair(tshpair::AmbientAllowable, 1), 20000.f);
    EXPECT_EQ(p.pair(tshpair::DesignTemp, 1), 300.f);
    EXPECT_EQ(p.pair(tshpair::AmbientTemp, 1), 70.f);
    const auto table = e().uhx.joint.words.w;
    const TshPairs pairs = p;

    // The test-condition call: ambient temperatures, other inputs and materials.
    a(fixarg::SecondPass) = 1.f;
    // At this point the second call differs from the first in its temperatures, and the lines
    // below change an input pressure and the material data too. Anything recomputed by mistake
    // would then show: 99 in row 1 would turn entry 5 into 9.9 instead of 2.5.
    a(fixarg::TshTemp) = a(fixarg::ShellTemp) = a(fixarg::ChannelTemp) = 70.f;
    in(in::CaseTubePressure(1)) = 99.f;
    // With tubes of yield 30000 this would make the ratio 0.5, low enough to post the warning for
    // joint type 3. The checks below expect the design call's 1.06667 and no message, so the
    // second call must not form the ratio again.
    lib.values[{kTsh, propcode::Yield}] = 15000.f;
    lib.values[{kTsh, propcode::Allowable}] = 18000.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    // The master cells keep the design call's allowable and temperature, while the record holds
    // 18000 from the current call. Code that needs the design values after a test-condition call
    // has to read the cells.
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxAllowable, 15), 20000.f);
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxDesignTemp, 15), 300.f);
    EXPECT_EQ(R(rec::TshAllowable), 18000.f);  // the record is this call's
    EXPECT_EQ(pairs.words.w, p.words.w);
    EXPECT_NEAR(J(jw::TubePressureBase + 5), 2.5f, 1e-6f);
    EXPECT_NEAR(J(jw::YieldRatio), 32000.f / 30000.f, 1e-6f);
    EXPECT_EQ(J(jw::YieldRatioLimited), 1.f);
    // Runs from the first tube metal entry to the last shell pressure entry and so covers
    // everything laid out between them. Words count from 1 and the array from 0, hence w - 1.
    for (long w = jw::TubeMetalBase + 1; w <= jw::ShellPressureBase + jw::kTableEntries; ++w)
        EXPECT_EQ(J(w), table[static_cast<std::size_t>(w - 1)]) << "table word " << w;
    EXPECT_FALSE(test::posted(e(), code::msgno::LowYieldRatio));
}

// ---- the yield ratio of tubesheet and tubes ----

TEST_F(FixedSetUp, YieldRatioWarning) {
    // The warning needs both a low ratio and joint type 3: 15000 / 30000 = 0.5 warns with joint 3
    // but not with 4, 5 or 9, and 18000 / 30000 = 0.6 does not warn even with joint 3. The limited
    // ratio is capped at 1, so 1.5 becomes 1 while the plain ratio keeps 1.5.
    struct Case {
        float tshYield, joint;
        bool warned;
        float ratio, limited;
    };
    const Case cases[] = {
        {15000.f, 3.f, true, 0.5f, 0.5f},   {15000.f, 4.f, false, 0.5f, 0.5f},
        {15000.f, 5.f, false, 0.5f, 0.5f},  {15000.f, 9.f, false, 0.5f, 0.5f},
        {18000.f, 3.f, false, 0.6f, 0.6f},  {45000.f, 3.f, false, 1.5f, 1.f},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        // Set after SetUp(), which has just put the yield back to 32000 and the joint type back to
        // 3.
        lib.values[{kTsh, propcode::Yield}] = c.tshYield;
        m(cells::bundle::TubeJointType) = c.joint;
        ASSERT_EQ(call(), FixTshSetUp::Ready);
        EXPECT_EQ(test::posted(e(), code::msgno::LowYieldRatio, 11), c.warned)
            << c.tshYield << " joint " << c.joint;
        EXPECT_NEAR(J(jw::YieldRatio), c.ratio, 1e-6f);
        EXPECT_NEAR(J(jw::YieldRatioLimited), c.limited, 1e-6f);
    }
    tree_.e->beginRun();
    SetUp();
    lib.values[{kTsh, propcode::Yield}] = 15000.f;
    // Checks the message as written out: the component 11 and the ratio with six decimals are
    // fields of the line, so a change in their order or format fails here.
    const std::string lines = test::messagesOf(tree_, [&] { call(); });
    EXPECT_NE(lines.find(" 794;11;0.500000;"), std::string::npos) << lines;
}

// ---- the early ends without allowables ----

TEST_F(FixedSetUp, NoTubeAllowableEndsTheCallBeforeTheTubesheetAllowable) {
    // The tube allowable is tested before the tubesheet's is looked up. The odd values 0.75, 123,
    // 456 and 9 are markers: the cells must still hold theirs after the early end, while Result
    // must be cleared.
    lib.values[{kTube, propcode::Allowable}] = 0.f;
    m(cells::tubesheet::FrontCladFactor) = 0.75f;
    e().master.M(cells::tubesheet::UhxAllowable, 15) = 123.f;
    e().master.M(cells::tubesheet::UhxDesignTemp, 15) = 456.f;
    a(fixarg::Result) = 9.f;
    EXPECT_EQ(call(), FixTshSetUp::NoTubeAllowable);
    EXPECT_EQ(a(fixarg::Result), 0.f);
    EXPECT_EQ(a(fixarg::Status), 0.f);
    EXPECT_EQ(logsWith("no tube allowable stress"), 1);
    EXPECT_EQ(logsWith("component 11"), 1);
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxAllowable, 15), 123.f);
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxDesignTemp, 15), 456.f);
    EXPECT_EQ(m(cells::tubesheet::FrontCladFactor), 0.75f);
    EXPECT_EQ(R(rec::TshAllowable), 0.f);
    EXPECT_EQ(R(rec::BucklingCt), 0.f);

    // A tube allowable at T alone carries the call on.
    in(in::TubeAllowableAtTshTemp) = 10000.f;
    // The material data still give no tube allowable here. One at the tubesheet temperature is
    // enough, so the early end applies only when both are absent.
    EXPECT_EQ(call(), FixTshSetUp::Ready);
}

TEST_F(FixedSetUp, NoTubesheetAllowableWritesTheCopiesWithoutCladCredit) {
    // This end comes later than the one for the tubes: the cell copies are already written, 0 for
    // the allowable and 300 for the temperature. The clad factor is a quotient with S below the
    // line, so it must be left at 0 when S is 0, even though the clad has an allowable of 15000.
    lib.values[{kTsh, propcode::Allowable}] = 0.f;
    m(cells::tubesheet::FrontTshCladMaterial) = kClad;
    lib.values[{kClad, propcode::Allowable}] = 15000.f;
    EXPECT_EQ(call(), FixTshSetUp::NoTshAllowable);
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxAllowable, 15), 0.f);
    EXPECT_EQ(e().master.M(cells::tubesheet::UhxDesignTemp, 15), 300.f);
    EXPECT_EQ(m(cells::tubesheet::FrontCladFactor), 0.f);
    EXPECT_EQ(a(fixarg::Result), 0.f);
    EXPECT_EQ(logsWith("no tubesheet allowable stress"), 1);
    EXPECT_EQ(R(rec::BucklingCt), 0.f);

    // With an allowable the clad credit is min(1, 15000 / S).
    lib.values[{kTsh, propcode::Allowable}] = 20000.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    // 15000 / 20000 = 0.75. With S = 10000 the quotient would be 1.5, and the cap brings it to 1.
    EXPECT_FLOAT_EQ(m(cells::tubesheet::FrontCladFactor), 0.75f);
    lib.values[{kTsh, propcode::Allowable}] = 10000.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(m(cells::tubesheet::FrontCladFactor), 1.f);
}

TEST_F(FixedSetUp, NoTubeYieldGivesNoBucklingConstant) {
    // A missing yield does not end the call, unlike a missing allowable. The set-up goes on to
    // Ready with the constant left at 0 and one log line, because both the constant and the yield
    // ratio would divide by the yield.
    lib.values[{kTube, propcode::Yield}] = 0.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(R(rec::BucklingCt), 0.f);
    EXPECT_EQ(logsWith("no tube yield strength"), 1);
    EXPECT_FALSE(test::posted(e(), code::msgno::LowYieldRatio));  // no ratio to form

    // The stored tube yield stands in: Ct = sqrt(2 pi^2 28.3e6 / 40000) = 118.1753.
    m(cells::bundle::TubeYieldStored) = 40000.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_NEAR(R(rec::BucklingCt), 118.1753f, 1e-3f);
}

// ---- the component, the corrosion allowances and the routines reached by hook ----

TEST_F(FixedSetUp, ComponentOtherThanATubesheetWritesNothing) {
    // The component must equal 11 or 12 exactly. Cutting 11.5 to an integer would pass it off as
    // 11, and NaN compares unequal to every number, so it gets through a test written as a list of
    // wrong values but not through one for the right ones.
    for (float c : {0.f, 13.f, 11.5f, NAN}) {
        a(fixarg::Component) = c;
        EXPECT_EQ(call(), FixTshSetUp::NoComponent);
        EXPECT_EQ(R(rec::TshAllowable), 0.f);
    }
    EXPECT_EQ(logsWith("is no tubesheet"), 4);
}

TEST_F(FixedSetUp, TubesheetCorrosionAllowancesBySide) {
    m(cells::tubesheet::FrontTshCorAllowSS) = 0.125f,
    m(cells::tubesheet::FrontTshCorAllowTS) = 0.0625f;
    m(cells::tubesheet::RearTshCorAllowSS) = 0.25f,
    m(cells::tubesheet::RearTshCorAllowTS) = 0.1875f;
    a(fixarg::GivenThickness) = 2.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(R(rec::TshShellSideCorrosion), 0.125f);
    EXPECT_EQ(R(rec::TshTubeSideCorrosion), 0.0625f);
    // These thicknesses are sums of powers of two and exact in a float, so plain equality holds.
    EXPECT_EQ(e().uhx.fixed.s.h, 1.8125f);  // 2 - 0.125 - 0.0625 in the corroded condition
    a(fixarg::Component) = 12.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(R(rec::TshShellSideCorrosion), 0.25f);
    EXPECT_EQ(R(rec::TshTubeSideCorrosion), 0.1875f);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 12.f);
    // A value in this cell replaces the tubesheet's own shell-side allowance, 0.3 for 0.25. The
    // tube side has no part in it and stays at 0.1875.
    m(cells::side::ShellSideTshCorrosion) = 0.3f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(R(rec::TshShellSideCorrosion), 0.3f);
    EXPECT_EQ(R(rec::TshTubeSideCorrosion), 0.1875f);
}

TEST_F(FixedSetUp, SpanHookAndTheJointSpringRates) {
    e().store.work(uhxfix::work::TubeSpan) = 40.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(R(rec::UnsupportedSpan), 40.f);  // no hook: the driver's span
    // The hook receives the driver's span and the current thickness h, here 0.5, and its result
    // replaces the span. The slenderness checked below is formed from the replaced value, 48.5 /
    // 0.336675, not from 40.
    e().uhx.fixed.calls.unsupportedSpan = [](Engine&, float span, float h) {
        return span * 1.2f + h;
    };
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_FLOAT_EQ(R(rec::UnsupportedSpan), 48.5f);  // 40 x 1.2 + 0.5
    EXPECT_NEAR(R(rec::Slenderness), 48.5f / 0.336675f, 1e-2f);

    // The front tubesheet's call runs the external joint analysis for both conditions (no
    // analysis server here: the given rates stand) and hands the rates to the joint summary.
    in(in::ShellSideOption586) = 2.f;
    in(in::ExpJointRateCorrodedGiven) = 5.f;
    in(in::ExpJointRateNewGiven) = 7.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(m(cells::expjoint::JointSpringRateCorroded), 5.f);
    EXPECT_EQ(m(cells::expjoint::JointSpringRateNew), 7.f);
    EXPECT_EQ(e().expjoints.jointSummary(extjoint::SummarySpringCorroded), 5.f);
    EXPECT_EQ(e().expjoints.jointSummary(extjoint::SummarySpringNew), 7.f);
    // The rear tubesheet does not run it.
    m(cells::expjoint::JointSpringRateCorroded) = 0.f;
    // Both cells are cleared first, since the front tubesheet's call filled them. Only then does a
    // 0 after the rear call show that it wrote nothing.
    m(cells::expjoint::JointSpringRateNew) = 0.f;
    a(fixarg::Component) = 12.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    EXPECT_EQ(m(cells::expjoint::JointSpringRateCorroded), 0.f);
    EXPECT_EQ(m(cells::expjoint::JointSpringRateNew), 0.f);
}

// ---- flange loads and the shell band ----

TEST_F(FixedSetUp, FlangeLoadsOfTheReport) {
    // Flag 1 takes the bolt load argument for both loads, flag 0 the stored flange loads. A given
    // W then replaces both, and a given Wg replaces the seating load. With flag 0 and no W, Wg
    // alone is ignored and the stored 500 and 700 stand.
    struct Case {
        float component, onlyLarger, wGiven, wgGiven;
        float wo, wg;
        const char* why;
    };
    const Case cases[] = {
        {11, 1, 0, 0, 1000, 1000, "W for both"},
        {11, 1, 900, 800, 900, 800, "inputs 96 and 244"},
        {11, 0, 0, 800, 500, 700, "the flange loads; input 244 alone does not apply"},
        {11, 0, 900, 0, 900, 900, "input 96 replaces both"},
        {11, 0, 900, 800, 900, 800, "input 96, then 244 for Wg"},
        {12, 0, 0, 0, 550, 750, "rear: words 2 and 6"},
    };
    auto& f = e().flanges.flgLoad;
    // Words 1 and 2 are the operating loads of the front and rear tubesheet, 5 and 6 their seating
    // loads.
    f(1) = 500.f, f(2) = 550.f, f(5) = 700.f, f(6) = 750.f;
    a(fixarg::BoltLoad) = 1000.f;
    for (const Case& c : cases) {
        a(fixarg::Component) = c.component;
        in(in::UntubedBothLoads) = c.onlyLarger;
        in(in::UntubedLoadGiven) = c.wGiven;
        in(in::FlangeSeatingLoadGiven) = c.wgGiven;
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.operatingLoad, c.wo) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.seatingLoad, c.wg) << c.why;
    }
}

// The bolt loads the body-flange calculation stores for flange 17 (record words 88 and 112)
// are the operating and gasket-seating loads of the front tubesheet, and those of flange 18
// of the rear: the analysis reads the block the flanges fill.
TEST_F(FixedSetUp, FlangeLoadsOfTheStoredBodyFlanges) {
    struct Case {
        long flange;
        float component;
        const char* why;
    };
    const Case cases[] = {{17, 11, "flange 17 at the front tubesheet"},
                          {18, 12, "flange 18 at the rear tubesheet"}};
    a(fixarg::BoltLoad) = 1000.f;
    for (const Case& c : cases) {
        auto& out = e().store.out;
        // The set-up writes its record into the same output store that storeJointDesign reads, so
        // the first case's call leaves words behind. Clearing them makes the second case store
        // only the two loads set here.
        for (long w = 1; w <= 500; ++w) out(w) = 0.f;
        out(flangejoint::rec::OperatingLoad1) = 123000.f;
        out(flangejoint::rec::DesignBoltLoad) = 178000.f;
        storeJointDesign(e(), c.flange);
        a(fixarg::Component) = c.component;
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.operatingLoad, 123000.f) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.seatingLoad, 178000.f) << c.why;
    }
}

TEST_F(FixedSetUp, ShellBand) {
    // A given band counts less the shell corrosion, 1 - 0.125 = 0.875, and comes before the
    // demand. Option 1 otherwise takes the demand less its allowance, 0.75 - 0.25 = 0.5, and is
    // raised to 2 once there is a band. Option 2 makes no band from the demand. Where a band
    // exists it becomes the shell thickness used; at 0.25 - 0.25 = 0 there is none and 0.375
    // stays.
    struct Case {
        float demand, option, given;
        float band, shellUsed;
        long raised;
        const char* why;
    };
    // Shell allowance 0.125 (work word 13); ts = 0.375; M(21, 1) = 0.25.
    const Case cases[] = {
        {0.75f, 1, 0, 0.5f, 0.5f, 2, "ts,1 = 0.75 - 0.25; option 1 raised to 2"},
        {0.75f, 2, 0, 0.f, 0.375f, 2, "option 2 without a given band: none"},
        {0.25f, 1, 1.f, 0.875f, 0.875f, 2, "given 1.0 less the shell allowance"},
        {0.25f, 1, 0, 0.f, 0.375f, 1, "no band: option 1 stays"},
    };
    a(fixarg::ShellThickness) = 0.375f;
    e().store.work(uhxfix::work::ShellCorrosion) = 0.125f;
    m(cells::cylinder::ShellDemandAllowance) = 0.25f;
    for (const Case& c : cases) {
        m(cells::tubesheet::FrontTshBandDemand) = c.demand;
        in(in::TubesheetShellFeedback) = c.option;
        e().store.work(uhxfix::work::BandThickness) = c.given;
        ASSERT_EQ(call(), FixTshSetUp::Ready) << c.why;
        EXPECT_FLOAT_EQ(R(rec::BandThickness), c.band) << c.why;
        EXPECT_FLOAT_EQ(R(rec::BandThicknessCopy), c.band) << c.why;
        EXPECT_FLOAT_EQ(R(rec::ShellThickness), c.shellUsed) << c.why;
        // The copy keeps the shell's own thickness even when the band has replaced it in the other
        // word.
        EXPECT_EQ(R(rec::ShellThicknessCopy), 0.375f) << c.why;
        EXPECT_EQ(e().uhx.fixed.s.bandOptionRaised, c.raised) << c.why;
    }
    // The band material defaults to the shell material.
    EXPECT_EQ(e().master.M(cells::tubesheet::ShellBandMaterial), static_cast<float>(kShell));
}

// ---- TSUFIX and the run boundary ----

TEST_F(FixedSetUp, TsufixEndsAfterItsSetUpWithNoThickness) {
    // The entry point takes fifty separate floats and writes results back through them, so the
    // test passes elements of a copy and reads them afterwards. Argument numbers start at 1 and
    // the array at 0, hence the - 1. The presets 7, 3 and 9 are markers: the first two must come
    // back as 0, and the third must be replaced by the 2 from the work word.
    std::array<float, 50> v = args.v;
    v[fixarg::Result - 1] = 7.f;
    v[fixarg::Status - 1] = 3.f;
    v[fixarg::LaneClass - 1] = 9.f;
    e().store.work(uhxfix::work::LaneClass) = 2.f;
    auto& x = v;
    TSUFIX(e(), x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12],
           x[13], x[14], x[15], x[16], x[17], x[18], x[19], x[20], x[21], x[22], x[23], x[24],
           x[25], x[26], x[27], x[28], x[29], x[30], x[31], x[32], x[33], x[34], x[35], x[36],
           x[37], x[38], x[39], x[40], x[41], x[42], x[43], x[44], x[45], x[46], x[47], x[48],
           x[49]);
    EXPECT_EQ(v[fixarg::Result - 1], 0.f);
    EXPECT_EQ(v[fixarg::Status - 1], 0.f);
    EXPECT_EQ(v[fixarg::LaneClass - 1], 2.f);
    EXPECT_EQ(R(rec::TshAllowable), 20000.f);
    EXPECT_EQ(v[fixarg::TshTemp - 1], 300.f);  // inputs come back as they went
}

TEST_F(FixedSetUp, NothingSurvivesTheRun) {
    in(in::GoverningCasePick) = 2.f;
    in(in::TableTubePressure) = 30.f;
    ASSERT_EQ(call(), FixTshSetUp::Ready);
    // The entry must hold something before the new run begins; otherwise the zero expected
    // afterwards would prove nothing.
    ASSERT_NE(J(jw::TubePressureBase + 6), 0.f);
    ASSERT_EQ(e().uhx.fixed.s.component, 11);
    // No SetUp() follows here, so the checks see the state exactly as beginRun() leaves it.
    tree_.e->beginRun();
    EXPECT_EQ(J(jw::TubePressureBase + 6), 0.f);
    EXPECT_EQ(J(jw::YieldRatio), 0.f);
    EXPECT_EQ(e().uhx.fixed.s.component, 0);
    EXPECT_EQ(e().uhx.fixed.cases(uhxfix::env::TubeDesignPressure), 0.f);
    EXPECT_FALSE(static_cast<bool>(e().uhx.fixed.calls.unsupportedSpan));
}

}  // namespace fixed_setup_test
}  // namespace
}  // namespace kalvo
