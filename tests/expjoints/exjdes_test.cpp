// The flanged-and-flued joint design: its geometry defaults, the no-outer-cylinder joint,
// the fatigue curves, the new and corroded passes with their records and the inputs of the
// external analysis, and the bounds on bad input. Expected values are worked by hand:
// geometry from tmin = 1/8, 3/16 or 1/4 in + CA, r = 3 tf, f = 1 in and
// D = Ds + 2 (ra + rb) + 2 tf + clearance; fatigue lives from N = b exp((ln x - s0)^2 / c)
// with x = K s Eref / E.

#include "expjoints/exjdes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

#include "core/cells/expjoint.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/records/extjoint.h"
#include "core/records/tsfix.h"
#include "core/slots.h"
#include "engine.h"
#include "expjoints/exjana.h"
#include "expjoints/records.h"
#include "expjoints/state.h"
#include "expjoints/steps.h"
#include "platform/propsource/propsource.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace exjdes_test {

namespace fw = expjrec::FluedRecord;
namespace ej = cells::expjoint;
namespace xj = extjoint;

// Every material: S 20000, Sy 30000, modulus `modulus` (millions), type index `type`,
// Poisson's ratio 0.3, group code 1.
struct JointMaterials final : PropertySource {
    float modulus = 28.3f;
    float type = 1.f;
    void prop(std::int64_t code, float, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        switch (code) {
            case 1:
                words[3] = 1.f;
                words[4] = type;
                words[24] = 0.3f;
                break;
            case 5: words[0] = 20000.f; break;
            case 6: words[0] = 30000.f; break;
            case 8: words[0] = modulus; break;
            default: break;
        }
    }
};

class FluedJoint : public ::testing::Test {
  protected:
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    JointMaterials props;
    int analyses = 0;
    float flangeStress = 0.f;     // put at every flange stress point by the fake analysis
    float cylinderStress = 0.f;   // at every cylinder point
    FluedDesignSteps steps;

    void SetUp() override {
        e.platform.setPropertySource(&props);
        units(1.f, 1.f, 0.0625f, 2.f);
        e.run.rc(rc::CurrentComponent) = 7.f;
        steps.cylinder = [](Engine&, std::int64_t, std::int64_t, float) {};
        steps.analysis = [this](Engine& en, const ExjanaArgs&) {
            ++analyses;
            for (long s = 1; s <= 3; ++s)
                for (long c = 1; c <= fw::kCases; ++c)
                    en.store.in(fw::FlangeBendingStress(s, c)) = flangeStress;
            for (long c = 1; c <= fw::kCases; ++c)
                for (long j = 1; j <= 2; ++j)
                    for (long s = 1; s <= 2; ++s)
                        en.store.in(fw::CylinderHoopStress(s, j, c)) = cylinderStress;
            en.store.in(fw::SpringRate) = 1.e6f;
            return 1.f;
        };
    }
    void units(float system, float inch, float step, float clearance) {
        e.run.rc(rc::UnitSystem) = system;
        e.run.rc(rc::LengthUnitsPerInch) = inch;
        e.run.rc(rc::LengthStep) = step;
        e.run.rc(rc::StandardClearance) = 2.f * step;
        e.run.rc(rc::PadMargin) = clearance;
        e.master.M(cells::general::UnitSystem) = system;
    }
    // A design-mode joint on a 24 in shell: no allowance, every geometry value defaulted.
    static FluedDesignArgs designMode(float Ds) {
        FluedDesignArgs a;
        a.material = 5000.f;
        a.outerMaterial = 5000.f;
        a.shellMaterial = 5000.f;
        a.Ds = Ds;
        a.ts = 0.5f;
        a.shellLength = 200.f;
        a.Ps = 150.f;
        return a;
    }
    float word(long w) { return e.store.in(w); }
};

struct GeometryCase {
    const char* name;
    float system, inch, step, clearance, Ds;
    float D, tf, r, f;
};

TEST_F(FluedJoint, GeometryDefaultsFollowTheMinimumThicknessSteps) {
    // US 24: 0.125 -> D 27.75 > 18 -> 0.1875, r 0.5625 -> D = 24 + 2.25 + 0.375 + 2 = 28.625.
    // US 30: D 33.75 > 30 -> 0.25, r 0.75 -> D = 30 + 3 + 0.5 + 2 = 35.5.
    // SI 609.6: 3.175 -> 4 mm, D 715.6 > 457.2 -> 4.7625 -> 5 mm, r 15, f 25.4 -> 25,
    //   D = 609.6 + 60 + 10 + 50 = 729.6.
    const GeometryCase cases[] = {
        {"US 24", 1.f, 1.f, 0.0625f, 2.f, 24.f, 28.625f, 0.1875f, 0.5625f, 1.f},
        {"US 30", 1.f, 1.f, 0.0625f, 2.f, 30.f, 35.5f, 0.25f, 0.75f, 1.f},
        {"SI 609.6", 2.f, 25.4f, 1.f, 50.f, 609.6f, 729.6f, 5.f, 15.f, 25.f},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        units(c.system, c.inch, c.step, c.clearance);
        FluedDesignArgs a = designMode(c.Ds);
        EXJDES(e, a, steps);
        EXPECT_NEAR(word(fw::JointOD), c.D, 1e-3f);
        EXPECT_FLOAT_EQ(word(fw::FlangeThickness), c.tf);
        EXPECT_FLOAT_EQ(word(fw::InnerKnuckleRadius), c.r);
        EXPECT_FLOAT_EQ(word(fw::OuterKnuckleRadius), c.r);
        EXPECT_FLOAT_EQ(word(fw::InnerFlangeLength), c.f);
        EXPECT_FLOAT_EQ(word(fw::OuterFlangeLength), c.f);
    }
}

TEST_F(FluedJoint, GivenDiameterKnuckleAndCyclesDefaults) {
    FluedDesignArgs a = designMode(24.f);
    a.innerKnuckle = -1.f;
    a.odToUse = 40.f;  // above the 25.5 required (24 + 2 x 0.5625 + 2 x 0.1875)
    EXJDES(e, a, steps);
    EXPECT_EQ(word(fw::InnerKnuckleRadius), 0.f);
    EXPECT_EQ(word(fw::InnerFlangeLength), 0.f);
    EXPECT_EQ(a.innerFlange, -1.f);
    EXPECT_EQ(a.requiredCycles, 2000.f);
    EXPECT_EQ(word(fw::RequiredCycles), 2000.f);
    EXPECT_EQ(word(fw::JointOD), 40.f);
    EXPECT_EQ(word(fw::FatigueReduction), 1.f);
    EXPECT_EQ(e.run.rc(rc::CurrentComponent), 7.f);  // put back
}

TEST_F(FluedJoint, JointWithoutOuterCylinderIsAnalysedOnce) {
    // A designed outer cylinder whose check fails is capped and analysed again, unless the
    // joint has no outer cylinder.
    cylinderStress = 1.e6f;
    for (const bool noOuter : {false, true}) {
        SCOPED_TRACE(noOuter ? "no outer cylinder" : "outer cylinder");
        e.input.cell(in::ExpJointNoOuterCylinder) = noOuter ? 1.f : 0.f;
        e.master.M(ej::BellowsConvolutedLength) = 6.f;
        analyses = 0;
        FluedDesignArgs a = designMode(24.f);
        a.outerModulus = 29.f;
        a.halfWidth = 3.f;
        EXJDES(e, a, steps);
        EXPECT_EQ(analyses, noOuter ? 1 : 2);
        if (noOuter) {
            EXPECT_EQ(word(fw::OuterThickness), 0.f);
            EXPECT_EQ(word(fw::OuterHalfWidth), 0.f);
            EXPECT_EQ(e.master.M(ej::BellowsConvolutedLength), 0.f);
            EXPECT_EQ(a.outerModulus, 0.f);
            EXPECT_EQ(word(fw::OuterFlangeCycles), 0.f);
        }
    }
}

struct FatigueCase {
    const char* name;
    double s, E, type, unitSystem, expected, relTol;
};

TEST_F(FluedJoint, FatigueCurves) {
    // US carbon: x = 30000 x 3e7 / 28.3e6 = 31802; (ln x - 15.18)^2 / 2.317 = 9.9966 ->
    //   12.26 e^9.9966 = 269136. US austenitic: x = 30000, (10.3090 - 14.12)^2 / 1.023 =
    //   14.198 -> 47.11 e^14.198 = 6.90e7. SI carbon: x = 200 x 207000 / 195000 = 212.3,
    //   (5.3581 - 10.203)^2 / 2.317 = 10.131 -> 12.26 e^10.131 = 307861.
    const FatigueCase cases[] = {
        {"US carbon", 30000., 28.3e6, 1., 1., 269136., 1e-5},
        {"US austenitic", 30000., 28.3e6, 3., 1., 6.90e7, 2e-3},
        {"SI carbon", 200., 195000., 1., 2., 307861., 1e-5},
        {"no stress", 0., 28.3e6, 1., 1., 1.e6, 0.},
        {"no modulus", 30000., 0., 1., 1., 1.e6, 0.},
    };
    for (const FatigueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FatigueLife f = EXJFAT(c.s, c.E, c.type, 1., c.unitSystem);
        EXPECT_NEAR(f.cycles, c.expected, c.expected * c.relTol);
        EXPECT_EQ(c.type > 2. ? f.austeniticSide : f.carbonSide, f.cycles);
        EXPECT_EQ(c.type > 2. ? f.carbonSide : f.austeniticSide, 0.);
    }
}

TEST_F(FluedJoint, FatigueLifeCappedAndZeroModulusTermSkipped) {
    // Austenitic joint, every flange stress 30000 at E = 28.3e6: 6.90e7 cycles, capped.
    props.type = 3.f;
    flangeStress = 30000.f;
    FluedDesignArgs a = designMode(24.f);
    a.flangeThickness = 0.5f;
    EXJDES(e, a, steps);
    EXPECT_EQ(word(fw::FlangeCycles), 1.e6f);
    EXPECT_EQ(word(fw::CycleLife), 1.e6f);
    EXPECT_EQ(a.flagsNew[2], 0);

    // No modulus from the material: that term gives 0 and the life comes from the others.
    props.modulus = 0.f;
    FluedDesignArgs b = designMode(24.f);
    b.flangeThickness = 0.5f;
    b.outerModulus = 29.f;
    b.shellModulus = 29.f;
    b.shellMaterial = 6000.f;
    EXJDES(e, b, steps);
    EXPECT_EQ(word(fw::FlangeCycles), 0.f);
    EXPECT_EQ(word(fw::InnerFlangeCycles), 1.e6f);  // no stress
    EXPECT_EQ(word(fw::CycleLife), 1.e6f);
    EXPECT_TRUE(tree.host.logged("no joint modulus"));
}

TEST_F(FluedJoint, FlangeOverstressAndShortLifeFlagTheirCondition) {
    // Check mode, S 20000: a flange stress of 40000 is above 1.5 S = 30000; its carbon-steel
    // life at E = 28.3e6 is 12.26 e^((ln 42403 - 15.18)^2 / 2.317) = 84422 cycles, below
    // 100000 required.
    flangeStress = 40000.f;
    FluedDesignArgs a = designMode(24.f);
    a.flangeThickness = 0.5f;
    a.requiredCycles = 100000.f;
    a.pass = 4;
    EXJDES(e, a, steps);
    EXPECT_NEAR(word(fw::FlangeCycles), 84422.f, 20.f);
    EXPECT_EQ(a.flagsCorroded[1], 1);
    EXPECT_EQ(a.flagsCorroded[2], 1);
    EXPECT_EQ(a.flagsNew[1], 0);
    EXPECT_EQ(word(fw::FlangeStressAllowable(1, 2)), 30000.f);
    EXPECT_EQ(word(fw::FlangeStressAllowable(1, 1)), 60000.f);  // 3 S
}

TEST_F(FluedJoint, NewThenCorrodedPassThroughTheFixedTubesheetCall) {
    // A 40 in shell, ts 0.5, joint 50 in OD, tf 0.5, outer cylinder 0.5, CA 0.125, the real
    // analysis and cylinder design.
    e.store.work(tsfix::work::JointCorrosion) = 0.125f;
    e.master.M(col::Material, slot::ExpansionJoint) = 5000.f;
    e.master.M(col::Material, slot::Shell) = 5000.f;
    e.input.cell(in::ShellSideOption586) = 2.f;
    e.expjoints.extJointIn.setInt4(xj::InFinalRun, 1);
    FlangedJointArgs a;
    a.shellOD = 40.f;
    a.shellThickness = 0.5f;
    a.outsideDiameter = 50.f;
    a.thickness = 0.5f;
    a.outerThickness = 0.5f;
    a.dimensions[4] = 60.f;
    a.dimensions[5] = 3.f;
    a.elements = 1.f;
    a.shellPressure = 150.f;
    EXJDES_New(e, a);

    ASSERT_EQ(readJointRecord(e, expjrec::JointKey), 0);
    const float spring = e.store.in(fw::SpringRate);
    const float tf = e.store.in(fw::FlangeThickness), to = e.store.in(fw::OuterThickness);
    const float rb = e.store.in(fw::OuterKnuckleRadius);
    EXPECT_EQ(spring, a.springRate[0]);
    EXPECT_GT(spring, 0.f);
    EXPECT_EQ(tf, 0.5f);
    EXPECT_FLOAT_EQ(rb, 1.5f);  // 3 tf
    EXPECT_FLOAT_EQ(e.store.in(fw::OuterIDNew), 50.f - 2.f * to);
    ASSERT_EQ(readJointRecord(e, expjrec::CorrodedJointKey), 0);
    EXPECT_EQ(e.store.in(fw::FlangeThickness), tf);
    EXPECT_EQ(e.store.in(fw::OuterThickness), to);
    EXPECT_EQ(e.store.in(fw::OuterKnuckleRadius), rb);
    EXPECT_EQ(e.store.in(fw::SpringRate), a.springRate[1]);
    EXPECT_FLOAT_EQ(e.master.M(ej::FluedCorrodedFlangeThk), 0.375f);
    EXPECT_FLOAT_EQ(e.master.M(ej::FluedCorrodedOuterThk), to - 0.125f);
    EXPECT_FLOAT_EQ(a.insideDiameter[1], 50.f - 2.f * (to - 0.125f));

    const ExtJointInCom& in = e.expjoints.extJointIn;
    EXPECT_EQ(in.real8(xj::InCorrosion), 0.125);
    EXPECT_EQ(in.int4(xj::InFinalRun), 0);
    EXPECT_EQ(in.real8(xj::InShellID), 39.);
    const auto& summary = e.expjoints.jointSummary;
    EXPECT_EQ(summary(xj::SummaryCorrosion), 0.125f);
    EXPECT_EQ(summary(xj::SummarySps), 60000.f);  // 3 S, no doubled yield
    EXPECT_EQ(summary(xj::SummaryAllowable), 20000.f);
    const auto& dia = e.expjoints.expJointCases.jointDiameters;
    EXPECT_EQ(dia(1), 39.f);
    EXPECT_EQ(dia(2), 39.f);  // no shell allowance
    EXPECT_EQ(e.master.M(ej::BellowsRequiredCycles), 2000.f);
}

TEST_F(FluedJoint, PassLimitEndsTheCallWithItsRecord) {
    steps.passLimit = 1;
    FluedDesignArgs a = designMode(24.f);
    EXJDES(e, a, steps);
    EXPECT_EQ(a.flagsNew[0], 1);
    EXPECT_EQ(a.flagsCorroded[0], 1);
    EXPECT_TRUE(test::posted(e, code::msgno::FluedPassLimit, slot::ExpansionJoint));
    EXPECT_EQ(e.run.rc(rc::CurrentComponent), 7.f);
    EXPECT_EQ(readJointRecord(e, expjrec::JointKey), 0);
    EXPECT_EQ(analyses, 0);
}

TEST_F(FluedJoint, BadInputStaysFinite) {
    FluedDesignArgs a = designMode(std::nanf(""));
    a.ts = std::numeric_limits<float>::infinity();
    a.Ps = std::nanf("");
    a.elements = -3;
    a.shellLength = -10.f;  // no shell left beside the joint: 1 in and warning 95
    steps = fluedDesignSteps();
    steps.cylinder = [](Engine&, std::int64_t, std::int64_t, float) {};
    EXJDES(e, a, steps);
    for (long w = 1; w <= fw::kSize; ++w) ASSERT_TRUE(std::isfinite(word(w))) << "word " << w;
    EXPECT_EQ(word(fw::ShellLength), 1.f);
    EXPECT_EQ(word(fw::Elements), 1.f);
    EXPECT_TRUE(test::posted(e, code::msgno::FluedShortShell, slot::ExpansionJoint));
}

}  // namespace exjdes_test
}  // namespace
}  // namespace kalvo
