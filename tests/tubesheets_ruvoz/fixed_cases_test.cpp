// Fixed tubesheet by the RUVOZ rules: the load cases and their stress checks, on the SI
// fixture of fixed_fixture.h with p_s 1.0 and p_t 1.5 N/mm2, S_s = S_c = 140, R_e 250,
// l 1000, evaluated directly in pass 1 (q_J = 0). Expected values are worked by hand in
// single precision from the formulas of the rules, with the chart stand-in's C_1 to C_5 = 1.
//
// Working at h 26 (quantities of the evaluation as worked in fixed_test.cpp): L 3948,
// gamma 2.3688, Z_p 0.145220, Y_s 2.017387, Y_t 2.809989, K_w 8.872029, mu* 0.325893,
// Z_1 4.992179, Z_2 8.857997, Z_3 -0.372926, x_s 0.702558, x_t 0.790125, x_a 0.6875,
// X_a 8.54713, k 0.545898, nu* 0.283740, K_ts 1.893939, C_m 1.278620, mu 0.21875.
//  case 6: P_e = 0.145220 (2.017387 x 1 + 8.872029/2 x 2.3688) = 1.818937
//   sigma = P_e / (4 mu* Z_2) (1025/26)^2 = 244.821; tau = P_e/(2 mu) 950/52 = 75.9556
//   t_tau = 950 P_e / (4 mu 112) = 17.6326; t_sigma = 1025 / sqrt(4 mu* Z_2 420 / P_e) = 19.8506
//   sigma_t,o = (0.702558 - 4.992179 P_e)/0.087567 = -95.6743; sigma_t,i = 15.7695
//   sigma_theta = -25/4 = -6.25, sigma_r = -0.5; sigma_eq,t = |-95.6743 + 0.5| = 95.1743
//   sigma_p = 625/184 = 3.396739; sigma_E = pi^2 2e5 (625 + 441)/(16 x 1000^2) = 131.512
//   lambda = sqrt(131.512/250) = 0.725293, f_b = 0.206 lambda (1 - 0.2 lambda) = 0.127737,
//   u = (1.127737 x 250 - 3.736413)/131.512 = 2.11537, sigma_bk,A = 99.0772
//   sigma_s,m = 1025^2/(4 x 12 x 1012) P_e = 39.3409; sigma_eq,s = 1000/24 + 0.5 = 42.1667
//   Z_1' = 0.3533 X_a + 0.2622 = 3.28186, Z_2' = 0.4719 X_a = 4.03339 (k = 100, last points)
//   Z_s = Z_2' (2 Z_1'/(X_a k) + 1 - (1 - nu*)/(X_a k)) = 9.08828
//   sigma_s,b = (1025/24)^2 P_e / Z_s = 365.058; sigma_eq,s1 = 39.3409 + 365.058 = 404.398
//  case 1: P_e = -0.145220 x 2.809989 x 1.5 = -0.612100; sigma -82.3858; tau -25.5602;
//   t_sigma = 1025 sqrt(0.6121/(4 mu* Z_2 280)) = 14.1033; t_tau 5.93364;
//   sigma_c,m = 1000^2/(4 x 12 x 1012) 1.5 = 30.8794, sigma_eq,c = 30.8794 + 1.5 = 32.3794
//   Q = -1.5 x 2.809989/(1.893939 + 1) = -1.456487; sigma_B1 = (-1.185187 + 1.456487)/0.102625
//   = 2.64360; sigma_sB1 = m_s = 500 (1.5 - 1.456487)/24 = 0.906528; k_s' = k_c':
//   sigma_bs = 0.5 x 500^2 Q/(144 x 1.278620) = -988.810; sigma_eq,J = 989.716 > 3 x 140
// At h 25 (L 3950, E*/E 0.361173, nu* 0.280068 from the triangular-pattern curves, X_a
// 8.79893, k 0.595882, Z_1 = (0.5614 + 0.5454)/2 X_a + 0.2622 = 5.13153): case 6 P_e
// 1.78286, sigma_t,o = (0.702558 - 5.13153 P_e)/0.087567 = -96.4546, beyond sigma_j 96.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/cells/tubes.h"
#include "core/records/ruvozfix.h"
#include "engine.h"
#include "support/case_trace.h"
#include "tubesheets/ruvoz/fixed.h"
#include "tubesheets_ruvoz/fixed_fixture.h"

namespace kalvo {
namespace {
namespace fixed_cases_test {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;
namespace tb = ruvozfix::table;
using ruvozfix::perCase;

class RuvozFixedCases : public test::RuvozFixed {
  protected:
    void SetUp() override {
        RuvozFixed::SetUp();
        W(wk::ShellPressure) = 1.f;
        W(wk::TubePressure) = 1.5f;
    }
    // Set-up, trial thickness and one evaluation of case c in pass 1 at h.
    float evaluateCase(float h, long c) {
        EXPECT_TRUE(tscfixSetUp(e(), 1.f));
        tscfixPlate(e(), h);
        return tscfixCase(e(), h, 1, c);
    }
    const RuvozFixCase& last() { return e().ruvoz.fixed.last; }
    float caseTable(long m, long c) {
        return e()
            .ruvoz.fixed.caseTables[static_cast<std::size_t>(m)][static_cast<std::size_t>(c - 1)];
    }
    float tubeTable(long n, long c) {
        return e()
            .ruvoz.fixed.tubeTables[static_cast<std::size_t>(n)][static_cast<std::size_t>(c - 1)];
    }
    float flag(long f) { return e().ruvoz.fixed.checkFlags[static_cast<std::size_t>(f)]; }
    int flagsSet() {
        int n = 0;
        for (float f : e().ruvoz.fixed.checkFlags) n += f != 0.f;
        return n;
    }
    void expectAllFinite() {
        for (long w = 1; w <= ruvozfix::kRecordSize; ++w) {
            EXPECT_TRUE(std::isfinite(A(w))) << "CompRecOut " << w;
            EXPECT_TRUE(std::isfinite(B(w))) << "CompRecIn " << w;
        }
    }
};

struct Value {
    float got;
    double want;
    const char* what;
};
void expectValues(std::initializer_list<Value> values, const char* source) {
    for (const Value& v : values) {
        SCOPED_TRACE(test::caseTrace(v.what, source,
                                     {test::show("got", v.got), test::show("want", v.want)}));
        EXPECT_NEAR(v.got, v.want, std::max(std::abs(v.want) * 5e-4, 1e-5));
    }
}

TEST_F(RuvozFixedCases, Case6At26PassesEveryCheck) {
    const float treq = evaluateCase(26.f, 6);
    const RuvozFixCase& r = last();
    expectValues({{r.pe, 1.818937, "P_e"},
                  {r.sigma, 244.821, "sigma"},
                  {r.sigmaLimit, 420., "3 S in a thermal case"},
                  {r.tau, 75.9556, "tau"},
                  {e().ruvoz.fixed.plate.shearLimit, 112., "tau_a = 0.8 S"},
                  {r.bendingRequired, 19.8506, "t_sigma"},
                  {treq, 19.8506, "t_req returned"},
                  {r.shearRequired, 17.6326, "t_tau"},
                  {r.tubeOuter, -95.6743, "sigma_t,o"},
                  {r.tubeInner, 15.7695, "sigma_t,i"},
                  {r.tubeHoop, -6.25, "sigma_theta"},
                  {r.tubeRadial, -0.5, "sigma_r"},
                  {r.tubeEquivalent, 95.1743, "sigma_eq,t"},
                  {r.tubeLimit, 180., "1.5 S_t with gamma_c > 0"},
                  {r.jointAllowable, 96., "type 3: 0.8 min(140, 120)"},
                  {r.pressureStress, 3.396739, "sigma_p"},
                  {r.euler, 131.512, "sigma_E"},
                  {r.bucklingFactor, 0.127737, "f_b"},
                  {r.bucklingAllowable, 99.0772, "sigma_bk,A"},
                  {r.shellMembrane, 39.3409, "sigma_s,m"},
                  {r.shellEquivalent, 42.1667, "sigma_eq,s"},
                  {r.stiffZ1, 3.28186, "Z_1'"},
                  {r.stiffZ2, 4.03339, "Z_2'"},
                  {r.stiffFactor, 9.08828, "Z_s"},
                  {r.shellBending, 365.058, "sigma_s,b"},
                  {r.shellEquivalent1, 404.398, "sigma_eq,s1"},
                  {r.shellBendingLimit, 420., "3 S_s"},
                  {r.channelMembrane, 0., "sigma_c,m, no p_t"},
                  {r.channelEquivalent, 0., "sigma_eq,c"}},
                 "worked by hand, see the head of this file");
    EXPECT_EQ(flagsSet(), 0);
    // Where the evaluation leaves its values: the thermal t_sigma word, the tables.
    expectValues({{A(perCase(ra::CaseBendingThermal, 6)), 19.8506, "t_sigma, thermal word"},
                  {A(perCase(ra::CaseBendingPressure, 6)), 0., "pressure word 0 in case 6"},
                  {A(perCase(ra::CaseGamma, 6)), 2.3688, "gamma_c"},
                  {B(rb::CaseGammaNow), 2.3688, "gamma_c kept"},
                  {B(rb::StiffFactor), 9.08828, "Z_s"},
                  {B(rb::JointAllowable), 96., "sigma_j"},
                  {B(rb::ShellCompressiveReported), 0., "sigma_s,m > 0: reported allowable 0"},
                  {B(rb::ShellCompressivePressure), 592.885, "sigma_s,c = 12 x 2e5/(4 x 1012)"},
                  {caseTable(tb::EquivalentPressure, 6), 1.818937, "P_e table"},
                  {caseTable(tb::BendingLimit, 6), 420., "sigma_lim table"},
                  {tubeTable(tb::BucklingFactor, 6), 0.127737, "f_b table"},
                  {tubeTable(tb::Euler, 6), 131.512, "sigma_E table"}},
                 "worked by hand, see the head of this file");
}

TEST_F(RuvozFixedCases, Case6At25FailsOnlyTheJoint) {
    evaluateCase(25.f, 6);
    expectValues({{last().pe, 1.78286, "P_e"}, {last().tubeOuter, -96.4546, "sigma_t,o"}},
                 "worked by hand at h 25, see the head of this file");
    EXPECT_EQ(flag(kCheckJoint), 1.f);
    EXPECT_EQ(flagsSet(), 1);
}

TEST_F(RuvozFixedCases, Case1At26PressureAloneAndTheEdgeLoad) {
    evaluateCase(26.f, 1);
    const RuvozFixCase& r = last();
    expectValues({{r.pe, -0.612100, "P_e"},
                  {r.sigma, -82.3858, "sigma"},
                  {r.sigmaLimit, 280., "2 S in a pressure case"},
                  {r.tau, -25.5602, "tau"},
                  {r.bendingRequired, 14.1033, "t_sigma"},
                  {r.shearRequired, 5.93364, "t_tau"},
                  {r.channelEquivalent, 32.3794, "sigma_eq,c"},
                  {r.q, -1.456487, "Q"},
                  {r.q0, -1.456487, "Q_0 = Q without gamma_c"},
                  {r.tubeB[0], 2.64360, "sigma_B1"},
                  {r.shellB1, 0.906528, "sigma_sB1"},
                  {r.junctionBending, -988.810, "sigma_bs"},
                  {r.junctionEq, 989.716, "sigma_eq,J"},
                  {r.tubeEqB, 0., "sigma_eq,B is 0 without gamma_c"},
                  {A(perCase(ra::CaseBendingPressure, 1)), 14.1033, "t_sigma, pressure word"},
                  {A(perCase(ra::CaseEdgeLoad, 1)), -1.456487, "Q word"},
                  {B(perCase(rb::CaseShellB1, 1)), 0.906528, "sigma_sB1 word"},
                  {B(perCase(rb::CaseJunctionEq, 1)), 989.716, "sigma_eq,J word"}},
                 "worked by hand, see the head of this file");
    // The shell junction fails its reporting check; the thickness is not driven by it.
    EXPECT_EQ(B(rb::JunctionFlagJ1), 1.f);
    EXPECT_EQ(e().ruvoz.fixed.groupFlags, (std::array<float, 4>{0.f, 0.f, 1.f, 0.f}));
    EXPECT_EQ(B(rb::ChannelFlagJ2), 0.f) << "configuration 3 has no channel junction";
    EXPECT_EQ(flagsSet(), 0);
}

// Reporting flags are cleared at every evaluation; the thickness-driving flags stay.
TEST_F(RuvozFixedCases, ReportingFlagsClearedThicknessFlagsKept) {
    evaluateCase(25.f, 6);
    ASSERT_EQ(flag(kCheckJoint), 1.f);
    tscfixCase(e(), 26.f, 1, 1);
    ASSERT_EQ(B(rb::JunctionFlagJ1), 1.f);
    e().ruvoz.fixed.tubePressure = 0.f;  // case 1 without its pressure: no load at all
    tscfixCase(e(), 26.f, 1, 1);
    EXPECT_EQ(B(rb::JunctionFlagJ1), 0.f);
    EXPECT_EQ(e().ruvoz.fixed.groupFlags, (std::array<float, 4>{}));
    EXPECT_EQ(flag(kCheckJoint), 1.f) << "F3 of the first evaluation is not cleared here";
}

// A case number outside the table (the reserved eighth, or none) evaluates nothing.
TEST_F(RuvozFixedCases, CaseOutsideTheTableEvaluatesNothing) {
    ASSERT_TRUE(tscfixSetUp(e(), 1.f));
    for (long c : {0L, 8L}) {
        EXPECT_EQ(tscfixCase(e(), 26.f, 1, c), 0.f) << c;
        EXPECT_EQ(last().number, 0) << c;
    }
}

// Joint allowable by joint type from S_m = min(S, S_t), S 140, S_t 120, d_t 25; case 6.
TEST_F(RuvozFixedCases, JointAllowableByType) {
    struct Case {
        float type, h, tubeAllowable, want, wantLength;
        const char* why;
    };
    constexpr Case kCases[] = {
        {1.f, 50.f, 120.f, 72.f, 50.f, "type 1, h = 2 d_t: 0.6 S_m"},
        {1.f, 25.f, 120.f, 60.f, 25.f, "type 1, h = d_t: 0.5 S_m"},
        {2.f, 26.f, 120.f, 72.f, 26.f, "type 2: 0.6 S_m"},
        {7.f, 26.f, 120.f, 72.f, 26.f, "type 7: 0.6 S_m"},
        {8.f, 26.f, 120.f, 96.f, 26.f, "type 8: 0.8 S_m"},
        {4.f, 26.f, 120.f, 120.f, 0.f, "type 4: S_m, no joint length"},
        {5.f, 26.f, 120.f, 120.f, 0.f, "type 5: S_m, no joint length"},
        {6.f, 26.f, 120.f, 120.f, 26.f, "type 6: S_m"},
        {3.f, 26.f, 150.f, 112.f, 26.f, "S_t above S: S_m = S, 0.8 x 140"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("type", c.type)}));
        e().master.M(cells::bundle::TubeJointType) = c.type;
        W(wk::TubeAllowable) = c.tubeAllowable;
        evaluateCase(c.h, 6);
        EXPECT_FLOAT_EQ(last().jointAllowable, c.want);
        EXPECT_FLOAT_EQ(B(rb::JointLength), c.wantLength);
        EXPECT_FLOAT_EQ(tubeTable(tb::JointAllowable, 6), c.want);
    }
}

// A joint type the rules do not know: the joint check is skipped (it would fail at h 25),
// sigma_j is 0, and one status log line per call names the code.
TEST_F(RuvozFixedCases, UnknownJointTypeSkipsTheJointCheck) {
    e().master.M(cells::bundle::TubeJointType) = 9.f;
    evaluateCase(25.f, 6);
    tscfixCase(e(), 25.f, 1, 7);
    EXPECT_EQ(flag(kCheckJoint), 0.f);
    EXPECT_EQ(B(rb::JointAllowable), 0.f);
    int lines = 0;
    for (const std::string& l : host_.logs) lines += l.find("joint type 9") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Case 4 with equal expansions: no equivalent pressure, so no plate stress and no required
// thickness beyond h_r (here: two passes, groove 5, tube-side allowance 1: h_r = 4).
TEST_F(RuvozFixedCases, Case4WithoutDifferentialExpansion) {
    W(wk::TubeMetalTemp) = 100.f;  // T_t = T_s, alpha_t = alpha_s
    twoPasses();
    W(wk::GrooveDepth) = 5.f;
    W(wk::TshTubeSideAllowance) = 1.f;
    const float treq = evaluateCase(26.f, 4);
    const RuvozFixCase& r = last();
    EXPECT_EQ(r.gamma, 0.f);
    EXPECT_EQ(r.pe, 0.f);
    EXPECT_EQ(r.sigma, 0.f);
    EXPECT_EQ(r.tau, 0.f);
    EXPECT_EQ(r.shearRequired, 0.f);
    EXPECT_EQ(r.bendingRequired, 4.f);
    EXPECT_EQ(treq, 4.f);
    EXPECT_EQ(flagsSet(), 0);
    expectAllFinite();
}

// A thermal case whose tubes run colder than the shell (gamma < 0): the tube and shell
// equivalent limits are S_t and S_s, not 1.5 times them.
TEST_F(RuvozFixedCases, NegativeExpansionUsesThePlainLimits) {
    W(wk::TubeMetalTemp) = 50.f;
    evaluateCase(26.f, 7);
    ASSERT_LT(last().gamma, 0.f);
    EXPECT_EQ(last().tubeLimit, 120.f);
    EXPECT_EQ(last().shellLimit, 140.f);
}

// Every comparison is strict. Shell 1000 x 12.5, case 2 (p_s 1 alone): sigma_s,theta =
// 1000/25 = 40 and sigma_s,r = -0.5 exactly, sigma_s,m about 6.3, so sigma_eq,s = 40.5;
// with S_s = 40.5 the shell check passes, with 40.25 it fails.
TEST_F(RuvozFixedCases, StressAtItsLimitPasses) {
    struct Case {
        float allowable, want;
        const char* why;
    };
    constexpr Case kCases[] = {{40.5f, 0.f, "exactly at S_s: passes"},
                               {40.25f, 1.f, "above S_s: fails"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        W(wk::ShellThickness) = W(wk::ShellThickness + 1) = 12.5f;
        W(wk::ShellAllowable) = c.allowable;
        evaluateCase(26.f, 2);
        ASSERT_EQ(last().shellEquivalent, 40.5f);
        EXPECT_EQ(flag(kCheckShellEquivalent), c.want);
    }
}

// Edge-load buckling without a real root: l 5000 gives sigma_E = 131.512/25 = 5.26048;
// case 2 with p_s 83 gives sigma_p = 83 x 625/184 = 281.929; A = (0.91 sigma_E + 1.14 x 250
// + sigma_p)/2 = 285.858, A^2 = 81714.9 < B = 0.91 x 250 (1.26 sigma_p + 0.91 sigma_E) =
// 81903.9: sigma_bk is 0, not a NaN.
TEST_F(RuvozFixedCases, BucklingWithoutRealRootIsZero) {
    W(wk::TubeSpan) = 5000.f;
    W(wk::ShellPressure) = 83.f;
    evaluateCase(26.f, 2);
    expectValues({{last().euler, 5.26048, "sigma_E"}, {last().pressureStress, 281.929, "sigma_p"}},
                 "worked by hand in the test's comment");
    EXPECT_EQ(last().buckling, 0.f);
    EXPECT_EQ(A(perCase(ra::CaseBuckling, 2)), 0.f);
    expectAllFinite();
}

// Zero divisors of the load cases: charts without data (C_21 = 0, C_m = 0) and a shell of
// no modulus (K_ts,J = 0, k = 0) give Q, sigma_bs and Z_s of 0, each said once per call, and
// every record word stays finite over the seven cases.
TEST_F(RuvozFixedCases, ZeroDivisorsGiveZeroOncePerCall) {
    e().ruvoz.fixed.chart = test::zeroChart;
    W(wk::ShellModulus) = 0.f;
    ASSERT_TRUE(tscfixSetUp(e(), 1.f));
    float h = 26.f;
    tscfixPlate(e(), h);
    for (long c = 1; c <= ruvozfix::kCases; ++c) {
        tscfixCase(e(), h, 1, c);
        EXPECT_EQ(last().q, 0.f) << c;
        EXPECT_EQ(last().junctionBending, 0.f) << c;
        EXPECT_EQ(last().stiffFactor, 0.f) << c;
        EXPECT_EQ(last().shellBending, 0.f) << c;
    }
    for (const char* what : {"edge load Q", "junction bending", "stiff-edge factor"}) {
        int lines = 0;
        for (const std::string& l : host_.logs) lines += l.find(what) != std::string::npos;
        EXPECT_EQ(lines, 1) << what;
    }
    expectAllFinite();
    for (const auto& table : e().ruvoz.fixed.caseTables)
        for (float v : table) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace fixed_cases_test
}  // namespace
}  // namespace kalvo
