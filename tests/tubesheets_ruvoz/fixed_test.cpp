// Fixed tubesheet by the RUVOZ rules: the set-up of a call and the quantities of one
// evaluation, checked against values worked by hand from the method's formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/ruvozfix.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"
#include "tubesheets/ruvoz/fixed.h"
#include "tubesheets_ruvoz/fixed_fixture.h"

namespace kalvo {
namespace {
namespace fixed_test {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;
namespace bu = cells::bundle;
using test::RuvozFixed;
using test::expectNear;
using test::zeroChart;

TEST_F(RuvozFixed, GivenThicknessLessBothAllowancesStartsBothPasses) {
    W(wk::GivenThickness) = 12.5f;
    W(wk::TshShellSideAllowance) = W(wk::TshTubeSideAllowance) = 0.125f;
    ASSERT_TRUE(tscfixSetUp(e(), 1.f));
    EXPECT_FLOAT_EQ(e().ruvoz.fixed.startPass1, 12.25f);
    EXPECT_FLOAT_EQ(e().ruvoz.fixed.startPass2, 12.25f);
    EXPECT_FLOAT_EQ(B(rb::ShellSideAllowance), 0.125f);
    EXPECT_FLOAT_EQ(B(rb::TubeSideAllowance), 0.125f);
}

// Expansion ratio and effective hole diameter d* = max(d_t - 2 e_t (E_t/E)(S_t/S) rho,
// d_t - 2 e_t) with d_t 25, e_t 2.
TEST_F(RuvozFixed, ExpansionRatioAndEffectiveHoleDiameter) {
    struct Case {
        float rho, joint, tubeModulus, tubeAllowable, wantRho, wantDstar;
        const char* why;
    };
    constexpr Case cases[] = {
        {1.5f, 3.f, 2.0e5f, 140.f, 1.f, 21.f, "above 1: taken as 1; E_t = E, S_t = S: 25 - 4"},
        {-1.f, 3.f, 2.0e5f, 140.f, 1.f, 21.f, "negative: taken as 1"},
        {0.7f, 4.f, 2.0e5f, 140.f, 0.f, 25.f, "joint type 4, rho 0: max(d_t, d_t - 2 e_t) = d_t"},
        {0.7f, 5.f, 2.0e5f, 140.f, 0.f, 25.f, "joint type 5 likewise"},
        {0.5f, 3.f, 1.2e5f, 140.f, 0.5f, 23.8f, "E_t 0.6 E, S_t = S, rho 0.5: d_t - 0.6 e_t"},
    };
    for (const Case& c : cases) {
        W(wk::ExpansionRatio) = c.rho;
        e().master.M(bu::TubeJointType) = c.joint;
        W(wk::TubeModulus) = c.tubeModulus;
        W(wk::TubeAllowable) = c.tubeAllowable;
        ASSERT_TRUE(tscfixSetUp(e(), 1.f)) << c.why;
        EXPECT_FLOAT_EQ(B(rb::ExpansionRatio), c.wantRho) << c.why;
        EXPECT_NEAR(B(rb::HoleDiameter), c.wantDstar, 1e-4f) << c.why;
    }
}

TEST_F(RuvozFixed, NoShellBandLeavesTheBandWordsZero) {
    evaluate(26.f);
    for (long w = rb::BandModulus; w <= rb::BandGamma; ++w) EXPECT_EQ(B(w), 0.f) << w;
}

// A thickness-dependent material look-up that answers no replacement (0) keeps the material.
TEST_F(RuvozFixed, NoReplacementMaterialKeepsTheTubesheetMaterial) {
    W(wk::TshMaterial) = 5.f;
    W(wk::TshAllowable) = 0.f;
    float t = 0.f;
    PROP(e(), propcode::ForSize, 5.f, t, 0.f, 0.f);
    ASSERT_LE(e().materials.matProp(1), 0.f);
    ASSERT_TRUE(tscfixSetUp(e(), 1.f));
    EXPECT_EQ(W(wk::TshMaterial), 5.f);
    EXPECT_TRUE(e().ruvoz.fixed.thicknessCheckArmed);
}

// Groove rules: none with one tube pass; the tube-side reduction max(h_g, c_ts,t) keeps the
// groove, the rear tubesheet of up to two passes has none below the allowance.
TEST_F(RuvozFixed, GrooveRules) {
    struct Case {
        float k, passes, wantGroove, wantReduction, wantBelow;
        const char* why;
    };
    constexpr Case cases[] = {
        {1.f, 1.f, 0.f, 1.f, 0.f, "one pass: no groove, the allowance 1 alone"},
        {1.f, 4.f, 5.f, 5.f, 4.f, "front, four passes: 5 - 1 below the allowance"},
        {2.f, 2.f, 0.f, 5.f, 0.f, "rear, two passes: the reduction keeps the groove"},
        {2.f, 4.f, 5.f, 5.f, 4.f, "rear, four passes"},
    };
    for (const Case& c : cases) {
        W(wk::GrooveDepth) = 5.f;
        W(wk::TshTubeSideAllowance) = 1.f;
        e().input.cell(in::TubePasses) = c.passes;
        ASSERT_TRUE(tscfixSetUp(e(), c.k));
        float h = 26.f;
        tscfixPlate(e(), h);
        EXPECT_EQ(W(wk::GrooveDepth), c.wantGroove) << c.why;
        EXPECT_EQ(B(rb::TubeSideReduction), c.wantReduction) << c.why;
        EXPECT_EQ(B(rb::GrooveBelowAllowance), c.wantBelow) << c.why;
    }
}

// Stress limits with S 140: shear 0.8 S; bending 2 S and 3 S, or 1.5 S and 2.25 S in
// configuration 2.
TEST_F(RuvozFixed, StressLimitsByConfiguration) {
    struct Case {
        float config, pressure, thermal;
    };
    constexpr Case cases[] = {{3.f, 280.f, 420.f}, {1.f, 280.f, 420.f}, {2.f, 210.f, 315.f}};
    for (const Case& c : cases) {
        W(wk::Configuration) = c.config;
        evaluate(26.f);
        EXPECT_FLOAT_EQ(A(ra::ShearLimit), 112.f) << c.config;
        EXPECT_FLOAT_EQ(A(ra::PressureLimit), c.pressure) << c.config;
        EXPECT_FLOAT_EQ(A(ra::ThermalLimit), c.thermal) << c.config;
        EXPECT_EQ(A(ra::LayoutCode), c.config == 1.f ? 16.f : 14.f) << c.config;
    }
}

// Untubed lane and effective pitch p* = p / sqrt(1 - 4 U_L / (pi D_o^2)), p 32, D_o 950,
// d_t 25, one inch 25.4.
TEST_F(RuvozFixed, UntubedLaneAndEffectivePitch) {
    struct Case {
        float passes, method, given, wantLane, wantPitch;
        const char* why;
    };
    constexpr Case cases[] = {
        {2.f, 0.f, 0.f, 40.875f, 32.000923f, "0.625 x 25.4 + 25"},
        {2.f, 3.f, 0.f, 44.05f, 32.000994f, "method 3: 0.75 x 25.4 + 25"},
        {1.f, 0.f, 0.f, 0.f, 32.f, "one pass: no lane"},
        {2.f, 0.f, 160.f, 128.f, 32.002890f, "a given lane of 5 p is capped at 4 p"},
    };
    for (const Case& c : cases) {
        e().input.cell(in::TubePasses) = c.passes;
        e().master.M(cells::general::TshMethodSel) = c.method;
        e().master.M(bu::PassLaneWidth) = c.given;
        evaluate(26.f);
        EXPECT_NEAR(B(rb::LaneWidth), c.wantLane, 1e-4f) << c.why;
        EXPECT_NEAR(B(rb::EffectivePitch), c.wantPitch, 2e-5f) << c.why;
    }
}

// One evaluation at h = 26, pass 1, worked by hand (see the fixture).
TEST_F(RuvozFixed, EvaluationOfTheBaseCase) {
    evaluate(26.f);
    const RuvozFixTerms& t = e().ruvoz.fixed.terms;
    struct Word {
        float got;
        double want;
        const char* what;
    };
    const Word words[] = {
        {B(rb::TubeLengthInner), 3948., "L = 4000 - 2 x 26"},
        {A(ra::Gamma), 2.3688, "gamma = 12e-6 (130 - 80) L"},
        {B(rb::ShellStiffness), 1932700., "K_s = pi 12 x 1012 x 2e5 / L"},
        {B(rb::TubeStiffness), 7320.83, "K_t = pi 2 x 23 x 2e5 / L"},
        {B(rb::StiffnessRatio), 0.52800, "K_s,t"},
        {B(rb::Foundation), 8.87203, "K_w"},
        {A(ra::FoundationA), 9.32118, "K_wa"},
        {B(rb::ShellRotation), 1044133., "k_s"},
        {A(ra::AreaRatioA), 0.68750, "x_a"},
        {B(rb::AreaRatioS), 0.702558, "x_s"},
        {B(rb::AreaRatioT), 0.790125, "x_t"},
        {B(rb::HoleDiameter), 21.5714, "d* = 25 - 4 (120/140)"},
        {B(rb::EffectiveLigament), 0.325893, "mu*"},
        {B(rb::ModulusRatio), 0.359996, "E*/E"},
        {B(rb::EffectivePoisson), 0.283740, "nu*"},
        {B(rb::PlateRigidity), 1.14688e8, "D*"},
        {B(rb::Xa), 8.54713, "X_a"},
        {A(ra::Xa), 8.54713, "X_a"},
        {B(rb::RotationRatio), 0.545898, "k"},
        {B(rb::Z1), 4.99218, "Z1"},
        {B(rb::Z2), 8.85800, "Z2"},
        {B(rb::Z3), -0.372926, "Z3"},
        {B(rb::Zp), 0.145220, "Z_p"},
        {B(rb::Ys), 2.01739, "Y_s"},
        {B(rb::Yt), 2.80999, "Y_t"},
        {A(ra::Kts), 1.89394, "K_ts"},
        {t.as, 2.01136, "A_s"},
        {t.at, 2.80999, "A_t"},
        {A(ra::C21), 1., "C_21"},
        {A(ra::Cm), 1.27862, "C_m"},
        {A(ra::ChartRigidity), 1.60952e8, "D*_ch = 1e5 x 26^3 / (12 x 0.91)"},
        {A(ra::Beta), 0.0155129, "beta"},
    };
    for (const Word& w : words) expectNear(w.got, w.want, w.what);
    EXPECT_EQ(A(ra::LayoutCode), 14.f);
    EXPECT_EQ(e().ruvoz.fixed.passCount, 3);
}

// Charts without data: no value of the records is infinite or not a number, C_21 is 0 and
// one status log line says the edge-load values are not available.
TEST_F(RuvozFixed, MissingChartsLeaveFiniteRecords) {
    e().ruvoz.fixed.chart = zeroChart;
    ASSERT_TRUE(tscfixSetUp(e(), 1.f));
    float h = 26.f;
    tscfixPlate(e(), h);
    const std::size_t before = host_.logs.size();
    tscfixTerms(e(), h, 1);
    EXPECT_EQ(host_.logs.size(), before + 1);
    EXPECT_TRUE(host_.logged("edge-load values"));
    for (long w = 1; w <= ruvozfix::kRecordSize; ++w) {
        EXPECT_TRUE(std::isfinite(A(w))) << "CompRecOut " << w;
        EXPECT_TRUE(std::isfinite(B(w))) << "CompRecIn " << w;
    }
    EXPECT_EQ(A(ra::C21), 0.f);
    EXPECT_EQ(A(ra::Beta), 0.f);
    expectNear(B(rb::Xa), 8.54713, "the equivalent-pressure values stand");
}

// The engine's own charts: a lookup that needs a curve the engine does not hold sets the
// missing-data flag, and the records stay finite.
TEST_F(RuvozFixed, EngineChartsKeepTheRecordsFinite) {
    e().ruvoz.fixed.chart = nullptr;
    evaluate(26.f);
    for (long w = 1; w <= ruvozfix::kRecordSize; ++w) {
        EXPECT_TRUE(std::isfinite(A(w))) << "CompRecOut " << w;
        EXPECT_TRUE(std::isfinite(B(w))) << "CompRecIn " << w;
    }
}

TEST_F(RuvozFixed, NoOuterTubeLimitKeepsThePitch) {
    twoPasses();
    e().master.M(bu::OuterTubeLimit) = 0.f;
    evaluate(26.f);
    EXPECT_EQ(B(rb::EffectivePitch), 32.f);
    EXPECT_TRUE(host_.logged("effective pitch"));
}

// An expansion joint whose stiffness is neither given nor designed stops the design of the
// tubesheet with an Error; a given stiffness serves and adds the pass with the joint.
// A joint present runs the bellows design of the joint; one with no material data here gives
// no stiffness, and without a given one the tubesheet is not designed.
TEST_F(RuvozFixed, ExpansionJointNeedsItsStiffness) {
    W(wk::JointPresent) = 1.f;
    EXPECT_FALSE(tscfixSetUp(e(), 1.f));
    EXPECT_TRUE(e().ruvoz.fixed.stopped);
    EXPECT_TRUE(host_.logged("TSCDAT: the bellows"));
    EXPECT_TRUE(host_.logged("the expansion joint has no axial stiffness"));
    const auto& m = e().messages;
    EXPECT_TRUE(std::find(m.number.begin(), m.number.begin() + static_cast<long>(m.used),
                          code::msgno::BellowsDataMissing) != m.number.begin() + static_cast<long>(m.used));

    W(wk::JointStiffness) = 5.0e5f;
    EXPECT_TRUE(tscfixSetUp(e(), 1.f));
    EXPECT_FALSE(e().ruvoz.fixed.stopped);
    EXPECT_EQ(e().ruvoz.fixed.passCount, 2);
    EXPECT_EQ(B(rb::JointStiffness), 5.0e5f);
}

TEST_F(RuvozFixed, TestDataSetReplacesMaterialValuesAndSaysSo) {
    e().run.trace.setWord(TraceCtl::kTraceWord, "41kq");
    ASSERT_TRUE(tscfixSetUp(e(), 1.f));
    EXPECT_EQ(W(wk::TshAllowable), 150.f);
    EXPECT_EQ(W(wk::TubeAllowable), 133.f);
    EXPECT_EQ(B(rb::MeanAllowable), 133.f);
    EXPECT_EQ(W(wk::TshModulus), 193000.f);
    EXPECT_EQ(B(rb::ExpansionRatio), 0.f);
    EXPECT_TRUE(host_.logged("test data"));
}

}  // namespace fixed_test
}  // namespace
}  // namespace kalvo
