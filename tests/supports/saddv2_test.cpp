// The Division 2 (paragraph 4.15) saddle checks. Expected values are worked by hand from
// the rules for the unit below (US units): Do 48, tn 0.5, c 0, L 240, theta 120 deg, b 8,
// Q = 20000 and A = 24 at both saddles, P 100, S 20000, E 28.3e6:
//   t 0.5, Rm = (48 - 0.5) / 2 = 23.75, x1 = x2 = 0.78 sqrt(Rm t) = 2.68789,
//   sigma_m = P Rm / 2t = 2375;
//   M1 = -Q A (1 - (1 - A/L + Rm^2/(2 A L))) = -24497.4,
//   M2 = Q L / 4 (1 + 2 Rm^2 / L^2 - 4 A / L) = 743502.6, T = Q (L - 2A) / L = 16000;
//   Delta = pi/6 + 5 theta/12, alpha = 0.95 (pi - theta/2), beta = pi - theta/2 and the
//   coefficients K1 .. K11 of the 4.15 forms; rho = A / Rm = 1.01053 >= 1: K7 = K6;
//   sigma1,2 = sigma_m -+ M2 / (pi Rm^2 t); sigma3,4 = sigma_m -+ M1 / (K1(*) pi Rm^2 t);
//   Sc = t E / (16 Rm); tau2 = K2 T / (Rm t); sigma6 = -K5 Q k / (t (b + x1 + x2));
//   sigma7 = -Q / (4 t (b + x1 + x2)) - 3 K7 Q / (2 t^2) (L >= 8 Rm = 190); Fh = K11 Q.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/div2material.h"
#include "core/records/saddle_div2.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/saddle_div2_unit.h"
#include "supports/steps.h"

namespace kalvo {
namespace {
namespace saddv2_test {

using namespace test::div2unit;

float tol(float expected) {
    return 5e-5f * std::max(1.f, std::fabs(expected));
}

struct Message {
    long number, component;
    float value1, value2;
};

class SaddleDiv2Checks : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float r(long w) { return e().supports.saddleDiv2(w); }
    float in(long w) { return e().supports.saddleDiv2Inputs(w); }

    void SetUp() override { unit(20000.f); }

    // The unit of the header, with the shell's Division 2 record as the materials step
    // leaves it (class 1, F = 1).
    void unit(float allowable) { setUnit(e(), allowable); }

    void nextRun() {
        e().beginRun();
        tree_.setPaths();
        tree_.host.logs.clear();
    }

    std::vector<Message> run() {
        const std::string lines = test::messagesOf(tree_, [&] { SADDV2(e()); });
        std::vector<Message> out;
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t eol = lines.find('\n', at);
            const std::string line = lines.substr(at, eol - at);
            at = eol + 1;
            long number = 0, component = 0, i1 = 0;
            float v1 = 0.f, v2 = 0.f;
            const std::size_t semi = line.find(';');
            if (std::sscanf(line.c_str() + semi, ";%ld;%ld;%f;%ld;%f", &number, &component, &v1,
                            &i1, &v2) == 5)
                out.push_back({number, component, v1, v2});
        }
        return out;
    }

    long logsNaming(const std::string& part) const {
        return std::count_if(
            tree_.host.logs.begin(), tree_.host.logs.end(),
            [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    struct WordCase {
        long word;
        float expected;
        const char* why;
    };
    void expectResults(std::initializer_list<WordCase> cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("word", c.word)}));
            EXPECT_NEAR(r(c.word), c.expected, tol(c.expected));
        }
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST_F(SaddleDiv2Checks, WorkedUnitOnTwoSaddles) {
    const auto messages = run();
    EXPECT_TRUE(messages.empty());
    EXPECT_NEAR(in(sdv2::MeanRadius), 23.75f, tol(23.75f));
    EXPECT_NEAR(in(sdv2::Thickness), 0.5f, tol(0.5f));
    EXPECT_NEAR(in(sdv2::Rho), 1.01053f, tol(1.01053f));
    EXPECT_NEAR(in(sdv2::Rho + 1), 1.01053f, tol(1.01053f));
    // b1m = min(8 + 1.56 sqrt(Rm t), 2 x 24) = 13.3758, rounded up to 1/16 in: 13.4375.
    EXPECT_NEAR(in(sdv2::WearWidthMin), 13.3758f, tol(13.3758f));
    EXPECT_FLOAT_EQ(in(sdv2::WearWidth), 13.4375f);
    EXPECT_EQ(in(sdv2::WearAngleDegrees), 0.f);  // no wear plate
    for (long n = 0; n < 2; ++n) {
        SCOPED_TRACE(n == 0 ? "saddle 1" : "saddle 2");
        expectResults({
            {sdv2::MomentSaddle + n, -24497.4f, "M1"},
            {sdv2::MomentMidspan + n, 743502.6f, "M2"},
            {sdv2::ShearForce + n, 16000.f, "T"},
            {sdv2::HornK7 + n, 0.0528517f, "K7 = K6 (rho >= 1)"},
            {sdv2::Sigma1 + n, 1535.86f, "sigma1"},
            {sdv2::Sigma2 + n, 3214.14f, "sigma2"},
            {sdv2::Sigma3 + n, 2634.34f, "governing sigma3: the K1 pair (rho >= 0.5)"},
            {sdv2::Sigma4 + n, 2231.26f, "governing sigma4"},
            {sdv2::Tau + n, 1577.36f, "tau = tau2"},
            {sdv2::Tau2 + n, 1577.36f, "tau2"},
            {sdv2::Sigma6 + n, -227.354f, "sigma6"},
            {sdv2::Sigma6Governing + n, -227.354f, "governing sigma6"},
            {sdv2::Sigma7 + n, -7089.83f, "sigma7, L >= 8 Rm"},
            {sdv2::Sigma7Governing + n, -7089.83f, "governing sigma7"},
            {sdv2::SaddleForce + n, 4070.44f, "Fh = K11 Q"},
            {sdv2::HornMoment + n, 25104.f, "Mh = K7 Q Rm = 25104.57, truncated"},
            {sdv2::HeadShearAllowable + n, 0.f, "no head"},
        });
    }
    expectResults({
        {sdv2::ShellBottomAllowable, 20000.f, "S6a = S"},
        {sdv2::SigmaM, 2375.f, "P Rm / 2t"},
        {sdv2::Spread1, 2.68789f, "x1"},
        {sdv2::Theta, 2.09440f, "theta"},
        {sdv2::Delta, 1.39626f, "Delta"},
        {sdv2::Alpha, 1.98968f, "alpha"},
        {sdv2::Beta, 2.09440f, "beta"},
        {sdv2::K1, 0.106611f, "K1"},
        {sdv2::K1Star, 0.192348f, "K1*"},
        {sdv2::K2, 1.17069f, "K2"},
        {sdv2::K3, 0.879904f, "K3"},
        {sdv2::K4, 0.401056f, "K4"},
        {sdv2::K5, 0.760258f, "K5"},
        {sdv2::K6, 0.0528517f, "K6"},
        {sdv2::K8, 0.340474f, "K8"},
        {sdv2::K11, 0.203522f, "K11"},
        {sdv2::CompressiveAllowable, 37236.8f, "Sc = t E / 16 Rm"},
        {sdv2::CompressiveFactor, 1.f, "K without input 1105 = 2"},
        {sdv2::ShearAllowable, 16000.f, "tau_a = 0.8 S (class 1)"},
        {sdv2::HornAllowable, 25000.f, "1.25 S"},
        {sdv2::HornLengthLimit, 190.f, "8 Rm"},
        {sdv2::LongitudinalAllowable, 20000.f, "S F"},
        {sdv2::BottomFactor, 0.1f, "k"},
        {sdv2::Tau3Work, 0.f, "tau3 zeroed: tau2 governs"},
        {sdv2::Tau1Work, 0.f, "tau1 zeroed: tau2 governs"},
    });
    // The words the summary results read.
    expectResults({{14, 1535.86f, "sigma1"},
                   {26, 2634.34f, "sigma3"},
                   {111, 1577.36f, "tau2"},
                   {45, -227.354f, "sigma6"},
                   {51, -7089.83f, "sigma7"},
                   {141, 25000.f, "1.25 S"},
                   {1, 20000.f, "S6a"},
                   {125, 16000.f, "tau_a"}});
}

TEST_F(SaddleDiv2Checks, StressesAboveALowAllowableWarnForEachSaddle) {
    unit(2000.f);
    const auto messages = run();
    // sigma1 1535.86 and |sigma6| 227.354 stay below 2000; tau2 1577.36 is below 0.8 S 1600.
    struct Expected {
        long number;
        float value1, value2;
    };
    const std::vector<Expected> perSaddle{{829, 3214.14f, 2000.f},
                                          {830, 2634.34f, 2000.f},
                                          {831, 2231.26f, 2000.f},
                                          {840, -7089.83f, 2500.f}};
    ASSERT_EQ(messages.size(), 2 * perSaddle.size());
    for (long n = 0; n < 2; ++n) {
        for (std::size_t k = 0; k < perSaddle.size(); ++k) {
            const Message& m = messages[static_cast<std::size_t>(n) * perSaddle.size() + k];
            SCOPED_TRACE(m.number);
            EXPECT_EQ(m.number, perSaddle[k].number);
            EXPECT_EQ(m.component, 47 + n);
            EXPECT_NEAR(m.value1, perSaddle[k].value1, tol(perSaddle[k].value1));
            EXPECT_NEAR(m.value2, perSaddle[k].value2, tol(perSaddle[k].value2));
        }
    }
}

TEST_F(SaddleDiv2Checks, AStressEqualToItsAllowablePostsNothing) {
    run();
    const float sigma1 = r(sdv2::Sigma1);
    nextRun();
    unit(sigma1);  // S = sigma1 exactly; sigma1 does not depend on S
    run();
    EXPECT_FALSE(test::posted(e(), 828));
    EXPECT_TRUE(test::posted(e(), 829, 47));
}

TEST_F(SaddleDiv2Checks, CompressiveOptionRaisesSc) {
    e().input.cell(in::RaisedAllowableOption) = 2.f;
    run();
    EXPECT_NEAR(r(sdv2::CompressiveAllowable), 1.35f * 37236.8f, tol(1.35f * 37236.8f));
}

TEST_F(SaddleDiv2Checks, ThickWearPlateTakesTheEdgeHornStress) {
    // tr = 1.5 > 2t, no wear-plate material: eta = 0, te = t. theta1 = 130 deg,
    // beta1 = 3.1416 - theta1/2, K7,1 = K6,1 = 0.0449215 (rho >= 1);
    // sigma7,1 = -Q / (4 t (b1 + 2 x1)) - 3 K7,1 Q / (2 t^2), b1 = 13.4375: -5922.12;
    // sigma6,r = -K5 Q k / (b1m te) with b1m = b + 2 x1: the same as sigma6.
    M(kWearPlate) = 1.5f;
    run();
    EXPECT_NEAR(in(sdv2::WearAngleDegrees), 130.f, tol(130.f));
    expectResults({{sdv2::Sigma6Wear, -227.354f, "sigma6,r"},
                   {sdv2::Sigma6Governing, -227.354f, "governing sigma6"},
                   {sdv2::Sigma7Wear, -7089.83f, "sigma7,r"},
                   {sdv2::Sigma71, -5922.12f, "sigma7,1"},
                   {sdv2::Sigma7Governing, -5922.12f, "governing sigma7"},
                   {sdv2::Sigma71 + 1, -5922.12f, "saddle 2"}});
    float k71 = 0.f;
    SADK71(1.01053f, 130.f * 3.1415927f / 180.f, k71);
    EXPECT_NEAR(k71, 0.0449215f, tol(0.0449215f));
}

TEST_F(SaddleDiv2Checks, NoShellThicknessGivesNoStressAndAWarningForEachSaddle) {
    e().div2.recA(1)(div2w::CorrosionAllowance) = 0.5f;  // t = tn - c = 0
    const auto messages = run();
    // Each saddle that cannot be checked is reported, not passed with zero stresses.
    ASSERT_EQ(messages.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(messages[k].number, 3031);
        EXPECT_EQ(messages[k].component, 47 + static_cast<long>(k));
    }
    for (long w : {sdv2::Sigma1, sdv2::Sigma2, sdv2::Sigma3, sdv2::Sigma7Governing,
                   sdv2::MomentSaddle, sdv2::Tau})
        for (long n = 0; n < 2; ++n) EXPECT_EQ(r(w + n), 0.f) << "word " << w + n;
    for (long w = 1; w <= sdv2::ResultSize; ++w)
        EXPECT_TRUE(std::isfinite(r(w))) << "word " << w;
    EXPECT_EQ(logsNaming("component 47"), 1);
    EXPECT_EQ(logsNaming("component 48"), 1);
}

TEST_F(SaddleDiv2Checks, MissingSaddleLoadsWarnAndGiveNoResult) {
    M(kLoad1) = M(kLoad2) = 0.f;
    const auto messages = run();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].number, 3005);
    EXPECT_EQ(messages[0].component, 47);
    for (long w = 1; w <= sdv2::ResultSize; ++w) EXPECT_EQ(r(w), 0.f) << "word " << w;
    EXPECT_EQ(logsNaming("no saddle loads"), 1);
}

TEST_F(SaddleDiv2Checks, NoValueOfAnEarlierRunIsKept) {
    e().input.cell(in::SaddleWearPlateWidth) = 14.f;
    run();
    EXPECT_EQ(in(sdv2::WearWidthGiven), 14.f);
    EXPECT_EQ(in(sdv2::WearWidth), 14.f);
    nextRun();
    unit(20000.f);
    run();
    EXPECT_EQ(in(sdv2::WearWidthGiven), 0.f);
    EXPECT_FLOAT_EQ(in(sdv2::WearWidth), 13.4375f);
}

TEST_F(SaddleDiv2Checks, RingOptionWithoutRingDataKeepsTheBareShellAndLogsIt) {
    // Input 1195 = 2 with no ring section: no ring stiffens the shell, so the results are
    // those of the unit above (rho = 1.01053 >= 0.5): tau = tau2 = K2 T / (Rm t) =
    // 1.17069 x 16000 / 11.875 = 1577.36 and sigma3 by the K1 pair, 2634.34; tau1 unused.
    e().input.cell(in::SaddleShearOption) = 2.f;
    const auto messages = run();
    EXPECT_TRUE(messages.empty());
    expectResults({{sdv2::Tau, 1577.36f, "tau = tau2"},
                   {sdv2::Tau2, 1577.36f, "tau2 pair"},
                   {sdv2::Tau1, 0.f, "no tau1 without a ring"},
                   {sdv2::Sigma3, 2634.34f, "sigma3 by the K1 pair"},
                   {sdv2::RingStresses, 0.f, "no ring data"}});
    EXPECT_EQ(logsNaming("no ring data"), 1);
}

TEST_F(SaddleDiv2Checks, RingWithASectionStiffensTheShell) {
    // A ring with a section in the plane of the saddle: tau1 = T / (pi Rm t) =
    // 16000 / 37.3064 = 428.881; sigma3/4 take K1 = 1: sigma3 = sigma_m - M1 / (pi Rm^2 t) =
    // 2375 + 24497.4 / 886.028 = 2402.65.
    e().input.cell(in::SaddleShearOption) = 2.f;
    e().supports.saddleDiv2Inputs(sdv2::RingAreaGiven) = 6.f;
    run();
    expectResults({{sdv2::Tau, 428.881f, "tau = tau1"},
                   {sdv2::Tau1, 428.881f, "tau1 pair"},
                   {sdv2::Sigma3, 2402.65f, "sigma3 with K1 = 1"},
                   {sdv2::Tau2, 0.f, "tau2 not governing"}});
    EXPECT_EQ(logsNaming("no ring data"), 0);
}

}  // namespace saddv2_test
}  // namespace
}  // namespace kalvo
