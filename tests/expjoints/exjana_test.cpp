// Flanged-and-flued joint analysis: the plate-and-foundation model of the worked US joint,
// its load cases, the operating-case option, the knuckle fits and the joints that cannot
// be analysed.

#include "expjoints/exjana.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "core/input_ids.h"
#include "core/records/expjoint.h"
#include "engine.h"
#include "expjoints/opercases.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "support/status_lines.h"

namespace kalvo {
namespace {
namespace exjana_test {

namespace fw = expjrec::FluedRecord;
using test::caseTrace;
using test::show;

// The worked joint (US units): Ds 40, ts 0.5, D 50, tf 0.5, to 0.5, no knuckles or straight
// flanges, Ls 30, h 3, all moduli 28.3e6 psi, one element, Ps 150 psi, no other pressure.
ExjanaArgs workedJoint() {
    ExjanaArgs a;
    a.Ds = 40.f;
    a.ts = 0.5f;
    a.Es = 28.3e6f;
    a.D = 50.f;
    a.tf = 0.5f;
    a.Ef = 28.3e6f;
    a.to = 0.5f;
    a.Ls = 30.f;
    a.h = 3.f;
    a.Eo = 28.3e6f;
    a.n = 1;
    a.Ps = 150.f;
    return a;
}

// The worked joint under every pressure: Ps 100, Pt 50, Pd 7, P's 30, P't 20.
ExjanaArgs pressuredJoint() {
    ExjanaArgs a = workedJoint();
    a.Ps = 100.f;
    a.Pt = 50.f;
    a.Pd = 7.f;
    a.PsEff = 30.f;
    a.PtEff = 20.f;
    return a;
}

class JointAnalysis : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    CompRecord& w() { return e().store.in; }
    float run(const ExjanaArgs& a) {
        tree_.host.logs.clear();
        tree_.host.logLevels.clear();
        w().fill(0.f);
        return V_EXJANA(e(), a);
    }
    bool logged(const std::string& part) const { return tree_.host.logged(part); }
    void allFinite() {
        for (long word = 1; word <= compstore::kBufferWords; ++word)
            ASSERT_TRUE(std::isfinite(w()(word))) << "word " << word;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

struct WordCase {
    long word;
    float expected;
    float relTol;  // relative; 0: exact
    const char* why;
};

void expectWords(const CompRecord& w, std::span<const WordCase> rows) {
    for (const auto& c : rows) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("word", c.word), show("expected", c.expected)}));
        EXPECT_NEAR(w(c.word), c.expected, std::fabs(c.expected) * c.relTol);
    }
}

// Worked from the formulas of the model for the worked joint (R1 = (39 + 0.5)/2,
// R2 = (50 - 0.5)/2, beta = 1.285 / sqrt(R t), D = 0.0916 E t^3, ...).
const WordCase kModel[] = {
    {fw::MeanRadius(1), 19.75f, 1e-6f, "R1"},
    {fw::MeanRadius(2), 24.75f, 1e-6f, "R2"},
    {fw::CylinderLength(1), 6.28490f, 2e-6f, "L1 = 30.25 capped at 2 sqrt(19.75 x 0.5)"},
    {fw::CylinderLength(2), 3.25f, 1e-6f, "L2 = 0.25 + 3"},
    {fw::Beta(1), 0.408916f, 2e-6f, "beta1"},
    {fw::Beta(2), 0.365284f, 2e-6f, "beta2"},
    {fw::Lambda(1), 2.57f, 2e-6f, "lambda1 at its cap 2 x 1.285"},
    {fw::Lambda(2), 1.18717f, 5e-6f, "lambda2"},
    {fw::FoundationCorrection(1), 1.f, 0.f, "f1: thickness and modulus ratios exactly 1"},
    {fw::FoundationCorrection(2), 1.f, 0.f, "f2"},
    {fw::EdgeFlexibility(1), 4.63319e-6f, 2e-5f, "k1"},
    {fw::EdgeFlexibility(2), 4.70785e-6f, 2e-5f, "k2"},
    {fw::PlateM, 1.75309f, 2e-6f, "m = R1^2 / (R2^2 - R1^2)"},
    {fw::PlateQ, 1.25316f, 5e-6f, "q = R2 / R1"},
    {fw::PlateDelta, -7.98777e-9f, 1e-4f, "Delta"},
    {fw::X1, -2.34814f, 1e-4f, "X1"},
    {fw::X2, 2.07153f, 1e-4f, "X2"},
    {fw::PlateB1, 496.484f, 2e-5f, "b1"},
    {fw::PlateB2, -582.146f, 2e-5f, "b2"},
    {fw::PlateB3, 2397.02f, 2e-5f, "b3"},
    {fw::RawStiffnessFactor, 1.f, 0.f, "kappa: no knuckle, both lengths at least 0.075 Di"},
    // The sum X1 b1 + X2 b2 + b3 = 25.3 is a difference of terms near 1200 and 2400: in
    // single precision K1 carries about 1e-4 of relative error.
    {fw::FlangePairStiffness, 1590872.f, 3e-4f, "K1 = |6.283 R1 Dp kappa / sum|"},
    {fw::SpringRate, 795436.f, 3e-4f, "spring rate K1 / (2 n)"},
    {fw::Elements, 1.f, 0.f, "n"},
    {fw::ShellID, 39.f, 0.f, "Di = Ds - 2 ts"},
    // Case 2: P = Ps = 150, Pa = P's = 0.
    {fw::EdgeMomentInner(2), -619.152f, 1e-4f, "Q1, case 2"},
    {fw::EdgeMomentOuter(2), 1109.30f, 1e-4f, "Q2, case 2"},
    {fw::FlangeBendingStress(1, 2), -15316.6f, 1e-4f, "flange at R1, case 2"},
    {fw::FlangeBendingStress(2, 2), 25968.0f, 1e-4f, "flange at R2, case 2"},
    {fw::FlangeBendingStress(3, 2), 25968.0f, 1e-4f,
     "extreme moment: root sqrt(385.555) = 19.6356 < R1, no candidate: at R2"},
    {fw::FlangeRadius(3, 2), 24.75f, 1e-6f, "radius of location 3: R2"},
    // Cylinder points, case 2: w0 = R (P R - 0.3 N) / (E tp), C1 and C2 of the foundation
    // from c, s and q = s^2 + c^2 at lambda, w at z = beta (L - x), stress E (w0 + w) / R.
    {fw::CylinderHoopStress(1, 1, 2), 7359.20f, 2e-4f,
     "cylinder 1 at L1 (z = 0): w0 0.00413494, w = C2 = 0.00100090"},
    {fw::CylinderHoopStress(2, 1, 2), 1348.53f, 1e-3f,
     "cylinder 1 at e1 (z 2.46777): w -0.00319383"},
    {fw::CylinderHoopStress(1, 2, 2), -3588.73f, 2e-4f,
     "cylinder 2 at L2 (z = 0): w0 0.00613980, w = C2 = -0.00927835"},
    {fw::CylinderHoopStress(2, 2, 2), -967.702f, 1e-3f,
     "cylinder 2 at e2 (z 1.09585): w -0.00698611"},
    {fw::InnerFlangeStress(2), 14859.6f, 1e-4f, "straight flange 1: |6 Q1 / 0.25|"},
    {fw::OuterFlangeStress(2), 27971.6f, 1e-4f,
     "straight flange 2: |6 Q2 / 0.25| + |(R2^2 - R1^2) 150 / (2 R2) / 0.5|"},
};

TEST_F(JointAnalysis, WorkedJointModelAndCaseTwo) {
    const float kappa = run(workedJoint());
    EXPECT_EQ(kappa, 1.f);
    expectWords(w(), kModel);
    allFinite();
}

TEST_F(JointAnalysis, CasesWithoutPressureHaveNoThirdLocation) {
    run(workedJoint());
    for (long c : {1L, 3L, 6L}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(w()(fw::CasePressure(c)), 0.f);
        EXPECT_EQ(w()(fw::FlangeRadius(3, c)), 0.f);
        EXPECT_EQ(w()(fw::FlangeBendingStress(3, c)), 0.f);
        EXPECT_EQ(w()(fw::FlangeRadius(1, c)), 19.75f);
        EXPECT_EQ(w()(fw::FlangeRadius(2, c)), 24.75f);
    }
    // Cases 4, 5, 7 carry the same pressure and no axial load here: case 2 again.
    for (long c : {4L, 5L, 7L}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(w()(fw::FlangeBendingStress(3, c)), w()(fw::FlangeBendingStress(3, 2)));
        EXPECT_EQ(w()(fw::EdgeMomentInner(c)), w()(fw::EdgeMomentInner(2)));
    }
}

TEST_F(JointAnalysis, ExtremeMomentBetweenTheMeanRadii) {
    // The worked joint with D 80 and t_f 2 (R2 39.75), case 2: 2 C r^4 + D r^2 - 2 B = 0
    // has the root z1 = 621.726 (r = 24.9344, between R1 and R2) and z2 = -314.03 (none):
    // location 3 is at r = 24.9344 with 6 M(r) / t_f^2 = -14355.0, beside -9799.30 at R1
    // and 7933.67 at R2.
    ExjanaArgs a = workedJoint();
    a.D = 80.f;
    a.tf = 2.f;
    run(a);
    const WordCase rows[] = {
        {fw::FlangeRadius(3, 2), 24.9344f, 2e-5f, "root z1 qualifies"},
        {fw::FlangeBendingStress(3, 2), -14355.0f, 2e-4f, "stress at the root"},
        {fw::FlangeBendingStress(1, 2), -9799.30f, 2e-4f, "stress at R1"},
        {fw::FlangeBendingStress(2, 2), 7933.67f, 2e-4f, "stress at R2"},
    };
    expectWords(w(), rows);
}

TEST_F(JointAnalysis, StatusLineCarriesThicknessAndDiameter) {
    run(workedJoint());
    ASSERT_FALSE(tree_.host.logs.empty());
    EXPECT_EQ(tree_.host.logs.front(),
              " V_EXJANA - TEMA expansion joint, Thk and OD:       0.5000     50.0000");
    EXPECT_EQ(tree_.host.logLevels.front(), 3);
    EXPECT_EQ(tree_.host.logs.size(), 1u) << "a sound joint logs nothing else";
}

// Load cases: Ps 100, Pt 50, Pd 7, P's 30, P't 20.
struct LoadCase {
    float P, Pa;
};
constexpr LoadCase kLoads[] = {{0.f, -7.f},   {100.f, 30.f}, {0.f, 30.f}, {100.f, 60.f},
                               {100.f, 23.f}, {0.f, 23.f},   {100.f, 53.f}};

TEST_F(JointAnalysis, LoadCaseTable) {
    run(pressuredJoint());
    for (long c = 1; c <= fw::kCases; ++c) {
        SCOPED_TRACE(caseTrace("pressure and axial load pressure of the case", "worked by hand",
                               {show("case", c)}));
        EXPECT_EQ(w()(fw::CasePressure(c)), kLoads[c - 1].P);
        EXPECT_EQ(w()(fw::AxialLoadPressure(c)), kLoads[c - 1].Pa);
        EXPECT_FLOAT_EQ(w()(fw::AxialLineLoad(c)), 19.75f * kLoads[c - 1].Pa / 2.f);
    }
    allFinite();
}

// The operating cases of the fixed-tubesheet design: Pd of case m for pass k, condition i
// = 10 k + m + 0.5 i (distinct), shell-side pressures of cases 3 and 4 = 300 and 400.
class OperatingCases : public JointAnalysis {
  protected:
    void SetUp() override {
        ExpJointCaseCom& x = e().expjoints.expJointCases;
        for (long m = 1; m <= tsfix::kCases; ++m)
            for (long k = 1; k <= tsfix::kConditions; ++k)
                for (long i = 1; i <= tsfix::kGeometries; ++i)
                    x.pd(ExpJointCaseCom::at(m, k, i)) = 10.f * k + m + 0.5f * i;
        x.head(tsfix::HeaderShellPressure, tsfix::kStandardCases + 3) = 300.f;
        x.head(tsfix::HeaderShellPressure, tsfix::kStandardCases + 4) = 400.f;
    }
    static float pd(long m, long k, long i) { return 10.f * k + m + 0.5f * i; }
};

TEST_F(OperatingCases, AccessorReadsTheStateInPlace) {
    const FixedOperCases oper(e().expjoints.expJointCases);
    EXPECT_EQ(oper.thermalPressure(3, 4, 2), pd(3, 4, 2));
    EXPECT_EQ(oper.shellPressure(4), 400.f);
    // No copy: a later write is seen.
    e().expjoints.expJointCases.pd(ExpJointCaseCom::at(3, 4, 2)) = -5.f;
    EXPECT_EQ(oper.thermalPressure(3, 4, 2), -5.f);
    // Outside the table: 0, no fault.
    EXPECT_EQ(oper.thermalPressure(0, 2, 1), 0.f);
    EXPECT_EQ(oper.thermalPressure(11, 2, 1), 0.f);
    EXPECT_EQ(oper.thermalPressure(1, 5, 1), 0.f);
    EXPECT_EQ(oper.thermalPressure(1, 2, 3), 0.f);
    EXPECT_EQ(oper.shellPressure(0), 0.f);
    EXPECT_EQ(oper.shellPressure(11), 0.f);
}

TEST_F(OperatingCases, ThermalTermsOfThePass) {
    struct Row {
        float pick, raised;
        std::int64_t pass;
        bool applies;
        const char* why;
    };
    const Row rows[] = {
        {2.f, 0.f, 2, true, "new joint: pass 2, condition 1"},
        {2.f, 0.f, 4, true, "corroded joint: pass 4, condition 2"},
        {2.f, 2.f, 2, false, "test-condition allowables: the table's terms"},
        {1.f, 0.f, 2, false, "option off: the table's terms"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(caseTrace(r.why, "load-case rules"));
        e().input.cell(in::GoverningCasePick) = r.pick;
        e().input.cell(in::RaisedAllowableOption) = r.raised;
        ExjanaArgs a = pressuredJoint();
        a.pass = r.pass;
        run(a);
        const long k = static_cast<long>(r.pass), i = r.pass == 2 ? 1 : 2;
        for (long c = 1; c <= fw::kCases; ++c) {
            SCOPED_TRACE(c);
            LoadCase want = kLoads[c - 1];
            if (r.applies) {
                if (c == 1) want.Pa = -pd(1, k, i);
                if (c == 5) want = {300.f, 30.f - pd(3, k, i)};
                if (c == 6) want.Pa = 50.f - 20.f - pd(2, k, i);
                if (c == 7) want = {400.f, 50.f - 20.f + 30.f - pd(4, k, i)};
            }
            EXPECT_FLOAT_EQ(w()(fw::CasePressure(c)), want.P);
            EXPECT_FLOAT_EQ(w()(fw::AxialLoadPressure(c)), want.Pa);
        }
    }
}

TEST_F(JointAnalysis, KnuckleFitsOfTheInnerFlange) {
    // Inner knuckle ra 1 with t_f 1: cylinder 1 is the straight flange (t1 = 1, E1 = Ef).
    // y1 = ts / t1 = 0.5 (second set of fits), e1 = Ef / Es = 2, x1 = 1.5 / sqrt(20 x 1)
    // = 0.335 raised to 0.4: a 0.1651426, b 0.464062, c 0.2691172, d 0.0656578,
    // g = (b/x^2 - c/x^3 + d/x^4 - a) / 2^0.2 = 0.953292, f = 2.718^g = 2.59398.
    // Cylinder 2 (no outer knuckle) is the outer cylinder: y2 = e2 = 1, f2 = 1; with the
    // first set at y = 1: g2 = -0.166620.
    ExjanaArgs a = workedJoint();
    a.ra = 1.f;
    a.tf = 1.f;
    a.Es = 14.15e6f;
    run(a);
    const WordCase rows[] = {
        {fw::Thickness(1), 1.f, 0.f, "t1 = t_f"},
        {fw::KnuckleLengthRatio(1), 0.4f, 0.f, "x1 raised to 0.4"},
        {fw::ThicknessRatio(1), 0.5f, 0.f, "y1"},
        {fw::ModulusRatio(1), 2.f, 0.f, "e1"},
        {fw::FitA(1), 0.1651426f, 1e-5f, "a, second set"},
        {fw::FitB(1), 0.464062f, 1e-5f, "b"},
        {fw::FitC(1), 0.2691172f, 1e-5f, "c"},
        {fw::FitD(1), 0.0656578f, 1e-4f, "d"},
        {fw::CorrectionExponent(1), 0.953292f, 1e-4f, "g1"},
        {fw::FoundationCorrection(1), 2.59398f, 1e-4f, "f1 = 2.718^g1"},
        {fw::CorrectionExponent(2), -0.166620f, 1e-4f, "g2, first set at y = 1"},
        {fw::FoundationCorrection(2), 1.f, 0.f, "f2: y2 and e2 exactly 1"},
    };
    expectWords(w(), rows);
    EXPECT_GT(w()(fw::SpringRate), 0.f);
    allFinite();
}

TEST_F(JointAnalysis, NoOuterModulusLeavesTheOuterCorrectionAtOne) {
    // Outer knuckle: cylinder 2 is the joint's flange (E2 = Ef), and with Eo = 0 there is
    // no modulus ratio: g2 = 0, f2 = 1.
    ExjanaArgs a = workedJoint();
    a.rb = 1.f;
    a.Eo = 0.f;
    run(a);
    EXPECT_EQ(w()(fw::ModulusRatio(2)), 0.f);
    EXPECT_EQ(w()(fw::CorrectionExponent(2)), 0.f);
    EXPECT_EQ(w()(fw::FoundationCorrection(2)), 1.f);
    EXPECT_GT(w()(fw::SpringRate), 0.f);
    allFinite();
}

TEST_F(JointAnalysis, CylinderOfNoLengthIsARigidEdge) {
    // Ls = -e1 makes L1 = 0: lambda1 = 0, sinh + sin = 0, the ratios stay unset and the
    // edge flexibility is 0.
    ExjanaArgs a = workedJoint();
    a.Ls = -0.25f;
    run(a);
    EXPECT_EQ(w()(fw::CylinderLength(1)), 0.f);
    EXPECT_EQ(w()(fw::SinhPlusSin(1)), 0.f);
    EXPECT_EQ(w()(fw::CoshPlusCosRatio(1)), 0.f);
    EXPECT_EQ(w()(fw::SinhMinusSinRatio(1)), 0.f);
    EXPECT_EQ(w()(fw::CoshMinusCosRatio(1)), 0.f);
    EXPECT_EQ(w()(fw::EdgeFlexibility(1)), 0.f);
    EXPECT_TRUE(logged("rigid"));
    EXPECT_GT(w()(fw::SpringRate), 0.f);
    allFinite();
}

TEST_F(JointAnalysis, OverflowingPlateSystemGivesZeroSpringRateAndStresses) {
    // Thickness ratios of 100 drive both knuckle corrections to their cap, the edge
    // flexibilities to about 1e32 and the determinant past the single-precision range.
    ExjanaArgs a = workedJoint();
    a.Ds = 400.f;
    a.ts = 50.f;
    a.D = 500.f;
    a.to = 50.f;
    a.ra = 1.f;
    a.rb = 1.f;
    run(a);
    EXPECT_EQ(w()(fw::SpringRate), 0.f);
    EXPECT_EQ(w()(fw::PlateDelta), 0.f);
    for (long c = 1; c <= fw::kCases; ++c) {
        for (long s = 1; s <= 3; ++s) EXPECT_EQ(w()(fw::FlangeBendingStress(s, c)), 0.f);
        EXPECT_EQ(w()(fw::InnerFlangeStress(c)), 0.f);
        EXPECT_EQ(w()(fw::OuterFlangeStress(c)), 0.f);
    }
    EXPECT_TRUE(logged("spring rate and stresses 0"));
    allFinite();
}

TEST_F(JointAnalysis, JointsThatCannotBeAnalysed) {
    struct Row {
        float D, tf, Es, Ps, Ls;
        const char* reason;
        const char* why;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {40.f, 0.5f, 28.3e6f, 150.f, 30.f, "outer mean radius", "joint OD = shell OD: R2 = R1"},
        {30.f, 0.5f, 28.3e6f, 150.f, 30.f, "outer mean radius", "joint OD below the shell"},
        {50.f, 0.f, 28.3e6f, 150.f, 30.f, "thickness", "no flange thickness"},
        {50.f, 0.5f, 0.f, 150.f, 30.f, "modulus", "no shell modulus"},
        {50.f, 0.5f, 28.3e6f, nan, 30.f, "finite", "a pressure not a number"},
        {50.f, 0.5f, 28.3e6f, 150.f, -10.f, "length", "a shell length below -e1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(caseTrace(r.why, "sound behaviour"));
        tree_.host.logs.clear();
        const test::StatusLineCount came(e(), tree_.host);
        ExjanaArgs a = workedJoint();
        a.D = r.D;
        a.tf = r.tf;
        a.Es = r.Es;
        a.Ps = r.Ps;
        a.Ls = r.Ls;
        w().fill(7.f);
        EXPECT_EQ(V_EXJANA(e(), a), 1.f);
        for (long word = 1; word <= fw::SpringRate; ++word) ASSERT_EQ(w()(word), 0.f) << word;
        for (long word = fw::InnerKnuckleMean; word <= fw::kLastDefined; ++word)
            ASSERT_EQ(w()(word), 0.f) << word;
        EXPECT_EQ(w()(fw::InnerFlangeStress(2)), 0.f);
        EXPECT_GE(came.with(r.reason), 1);
        EXPECT_GE(came.with("not analysed"), 1);
        EXPECT_EQ(w()(fw::JointOD), r.D);
        EXPECT_EQ(w()(fw::ShellPressure), std::isfinite(r.Ps) ? r.Ps : 0.f)
            << "an argument not finite is kept as 0";
        allFinite();
    }
}

TEST_F(JointAnalysis, ElementsNotPositiveCountAsOne) {
    ExjanaArgs a = workedJoint();
    a.n = 0;
    run(a);
    EXPECT_EQ(w()(fw::Elements), 1.f);
    EXPECT_NEAR(w()(fw::SpringRate), 795436.f, 240.f);
    a.n = 2;
    run(a);
    EXPECT_NEAR(w()(fw::SpringRate), 795436.f / 2.f, 120.f) << "K1 / (2 n)";
}

}  // namespace exjana_test
}  // namespace
}  // namespace kalvo
