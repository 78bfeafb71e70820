// UHX-13 fixed tubesheets: the pass of the thickness iteration and the terms of each load
// case, worked by hand from the UHX-13 formulas for one base unit (US customary, corroded
// condition with no allowances, integral configuration).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "engine.h"
#include "materials/prop.h"
#include "platform/propsource/propsource.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets_uhx/fixed_unit.h"

namespace kalvo {
namespace {
namespace fixed_cases_test {

namespace rec = uhxfix::rec;
namespace wk = uhxfix::work;
namespace ld = uhxfix::load;

// Adds nothing to the shared fixture; it only gives these tests their own suite name. Tests that
// need one load case go through runCase(n) and then read record words with R and per-case entries
// with caseArray. Tests that need several cases in one pass, or that end earlier, call the steps
// themselves: fixedSetUp first, then either fixedPassStart with fixedCaseTerms, or fixedPass as a
// whole.
class FixedCases : public test::FixedUnit {};

// One expected record word: its number in the record, the hand value, and the quantity's symbol,
// which is printed when the check fails.
struct WordCase {
    long word;
    float expected;
    const char* why;
};

// d* = 1 - 2 x 0.049 x (13350 / 20000) x 0.909; mu* = (1.25 - d*) / 1.25; ao = 40.25/2 + 0.5;
// rho_s = 21 / ao, rho_c = 21.0625 / ao; xs = 1 - 955 (1 / 41.25)^2,
// xt = 1 - 955 (0.902 / 41.25)^2; L = 240 - 2 x 1.375;
// Ks = pi 0.5625 x 42.5625 x 28.3e6 / L; Kt = pi 0.049 x 0.951 x 28.3e6 / L;
// beta = (12 x 0.91)^(1/4) / sqrt((D + t) t); k = beta E t^3 / (6 x 0.91);
// lambda = 6 D / h^3 k (1 + h beta + (h beta)^2 / 2); delta = D^2 / (4 E t) x 0.85.
constexpr WordCase kCase1[] = {
    {rec::EffHoleDiameter, 0.940538f, "d*"},
    {rec::EffLigament, 0.247570f, "mu*"},
    {rec::EffPitch, 1.25f, "p* = p with AL = 0"},
    {rec::LimitRadius, 20.625f, "ao"},
    {rec::ShellRadiusRatio, 1.018182f, "rho_s"},
    {rec::ChannelRadiusRatio, 1.021212f, "rho_c"},
    {rec::ShellAreaFraction, 0.438751f, "xs"},
    {rec::TubeAreaFraction, 0.543366f, "xt"},
    {rec::TubeLengthBetween, 237.25f, "L"},
    {rec::ShellStiffness, 8.97180e6f, "Ks"},
    {rec::TubeStiffness, 17462.5f, "Kt"},
    {rec::StiffnessRatio, 0.537984f, "Ks,t"},
    {rec::JointFactor, 1.f, "J with no joint"},
    {rec::BetaShell, 0.371519f, "beta_s"},
    {rec::BetaChannel, 0.455350f, "beta_c"},
    {rec::ShellBending, 342722.f, "ks"},
    {rec::ChannelBending, 124461.f, "kc"},
    {rec::LambdaShell, 5.45289e7f, "lambda_s"},
    {rec::LambdaChannel, 2.20491e7f, "lambda_c"},
    {rec::DeltaShell, 2.35477e-5f, "delta_s"},
    {rec::DeltaChannel, 3.55321e-5f, "delta_c"},
};

TEST_F(FixedCases, TermsOfLoadCaseOne) {
    ASSERT_EQ(runCase(1), FixTshCase::Ready);
    // The tolerance is relative because the hand values run from about 2e-5 (delta_s) to 5e7
    // (lambda_s); no single absolute tolerance would suit both ends.
    for (const WordCase& c : kCase1)
        EXPECT_NEAR(R(c.word), c.expected, std::fabs(c.expected) * 5e-4f)
            << "record word " << c.word << ": " << c.why;
    EXPECT_EQ(R(rec::PassLane), 0.f);
    EXPECT_EQ(R(rec::DiffExpansion), 0.f);  // a design case
    EXPECT_EQ(e().uhx.fixed.s.casePs, 0.f);  // Ps,min with no external pressure
    EXPECT_EQ(e().uhx.fixed.s.casePt, 150.f);
    // With a plastic factor of 1 the shell term and its elastic counterpart must agree, so both
    // are held to the same lambda_s.
    EXPECT_NEAR(caseArray(ld::LambdaShell, 1), 5.45289e7f, 5.45289e7f * 5e-4f);
    EXPECT_NEAR(caseArray(ld::LambdaShellElastic, 1), 5.45289e7f, 5.45289e7f * 5e-4f);
    EXPECT_EQ(caseArray(ld::ShellPlasticFactor, 1), 1.f);
    EXPECT_EQ(e().uhx.fixed.cases(uhxfix::env::shellPressureOfVariant(1, 1)), 150.f);
    EXPECT_EQ(e().uhx.fixed.cases(uhxfix::env::tubePressureOfVariant(1, 1)), 150.f);
    // Scans the record far beyond the words in the table, so that a division by zero in a term
    // without a hand value still shows up as an infinity or NaN.
    for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
}

// Differential expansion gamma is formed for operating case 8 and stays 0 for design case 3 at the
// same metal temperatures. In the row with both metals at the ambient 70 the expected gamma is not
// 0: it equals the value for a difference of 1 degree on each side, 2.1e-6 x 237.25 = 4.98e-4.
TEST_F(FixedCases, DifferentialExpansionOfTheOperatingCases) {
    struct Case {
        long n;
        float ttm, tsm;
        float gamma;
        const char* why;
    };
    // gamma = [8.6e-6 (Tt,m - 70) - 6.5e-6 (Ts,m - 70)] 237.25; at Ta: (8.6 - 6.5)e-6 x L.
    const Case cases[] = {
        {8, 300.f, 200.f, 0.268804f, "(1.978e-3 - 0.845e-3) x 237.25"},
        {8, 70.f, 70.f, 4.98225e-4f, "2.1e-6 x 237.25"},
        {3, 300.f, 200.f, 0.f, "a design case"},
    };
    for (const Case& c : cases) {
        // gtest calls SetUp once per test, so each row starts a new run and sets up the base unit
        // again. The row's own values must come after SetUp, since they are changes to that base.
        tree_.e->beginRun();
        SetUp();
        m(cells::side::TubeSideMeanMetalTemp) = c.ttm;
        m(cells::side::ShellSideMeanMetalTemp) = c.tsm;
        ASSERT_EQ(runCase(c.n), FixTshCase::Ready) << c.why;
        // The added 1e-9 gives the design-case row, where gamma is 0, a tolerance above zero.
        EXPECT_NEAR(R(rec::DiffExpansion), c.gamma, c.gamma * 5e-4f + 1e-9f) << c.why;
        // Only one case is worked per row, so the largest expansion so far is that case's own
        // gamma, both in the record and in the master cell.
        EXPECT_NEAR(R(rec::LargestDiffExpansion), c.gamma, c.gamma * 5e-4f + 1e-9f) << c.why;
        EXPECT_NEAR(m(cells::side::LargestDiffExpansion), c.gamma, c.gamma * 5e-4f + 1e-9f)
            << c.why;
    }
}

TEST_F(FixedCases, ShellBand) {
    // ts,1 = 0.75: 1.8 sqrt(42 x 0.75) = 10.1025, rounded up to 10.125;
    // Ks = pi 42.5625 / [(237.25 - 20.25) / (28.3e6 x 0.5625) + 20.25 / (28.3e6 x 0.75)];
    // gamma = 1.978e-3 x 237.25 - 130 [6.5e-6 x 217 + 2 x 7e-6 x 10.125].
    e().store.work(wk::BandThickness) = 0.75f;
    // Entered in millionths per degree: the 7 here is the 7e-6 of the gamma formula above.
    in(in::BandExpansionGiven) = 7.f;
    // An operating case is needed for a gamma other than 0. The metal temperatures are not set
    // here, so the expected value depends on the fixture supplying 300 for the tubes and 200 for
    // the shell (1.978e-3 = 8.6e-6 x 230, and 130 = 200 - 70).
    ASSERT_EQ(runCase(8), FixTshCase::Ready);
    // The required length is kept unrounded in its own word; the rounded 10.125 is the one that
    // enters Ks and gamma, with a band at each end: 237.25 - 2 x 10.125 = 217 of plain shell.
    EXPECT_NEAR(R(rec::BandLengthRequired), 10.1025f, 10.1025f * 5e-4f);
    EXPECT_EQ(R(rec::BandLength), 10.125f);
    EXPECT_NEAR(R(rec::BandShellStiffness), 9.16742e6f, 9.16742e6f * 5e-4f);
    EXPECT_NEAR(R(rec::BandDiffExpansion), 0.267488f, 0.267488f * 5e-4f);
    EXPECT_FALSE(test::posted(e(), code::msgno::ShortShellBand));
}

// A given band length of 8 is less than the required 10.1025. The message is posted, but the given
// length is kept and the case still comes out Ready.
TEST_F(FixedCases, GivenBandLengthShorterThanRequired) {
    e().store.work(wk::BandThickness) = 0.75f;
    e().store.work(wk::BandLength) = 8.f;
    ASSERT_EQ(runCase(1), FixTshCase::Ready);
    EXPECT_TRUE(test::posted(e(), code::msgno::ShortShellBand));
    EXPECT_EQ(R(rec::BandLength), 8.f);
    EXPECT_EQ(R(rec::BandDiffExpansion), 0.f);  // a design case
}

// Covers the joint factor J and the edge terms by configuration. A side that is not integral with
// the tubesheet has no beta or delta, and a gasketed channel moves ac from the channel's inside
// radius, 42.125 / 2 = 21.0625, to half the gasket diameter.
TEST_F(FixedCases, JointAndConfigurations) {
    struct Case {
        float kj, config;
        float J, betaS, betaC, deltaS, deltaC, ac;
        const char* why;
    };
    // J = 1 / (8.97180e6 / 1e6 + 1); configuration b: ac = G / 2 = 21.5.
    const Case cases[] = {
        {1e6f, 1.f, 0.100283f, 0.371519f, 0.455350f, 2.35477e-5f, 3.55321e-5f, 21.0625f,
         "KJ 1e6"},
        {-5.f, 1.f, 1.f, 0.371519f, 0.455350f, 2.35477e-5f, 3.55321e-5f, 21.0625f,
         "negative KJ: J = 1"},
        {0.f, 4.f, 1.f, 0.f, 0.f, 0.f, 0.f, 21.5f, "configuration d"},
        {0.f, 2.f, 1.f, 0.371519f, 0.f, 2.35477e-5f, 0.f, 21.5f, "configuration b"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        a(fixarg::JointStiffness) = c.kj;
        a(fixarg::Configuration) = c.config;
        ASSERT_EQ(runCase(1), FixTshCase::Ready) << c.why;
        // With a purely relative tolerance an expected 0 allows no deviation, so the terms of a
        // side that is not integral must be exactly 0.
        auto near = [&](long w, float x) {
            EXPECT_NEAR(R(w), x, std::fabs(x) * 5e-4f) << c.why << ", record word " << w;
        };
        near(rec::JointFactor, c.J);
        near(rec::BetaShell, c.betaS);
        near(rec::BetaChannel, c.betaC);
        near(rec::DeltaShell, c.deltaS);
        near(rec::DeltaChannel, c.deltaC);
        near(rec::ChannelRadius, c.ac);
    }
}

// With design for differential pressure both sides act together, so the cases that load one side
// alone (1 and 5 the tube side, 2 and 6 the shell side) are skipped, while case 3 takes 150 and
// 100 at once.
TEST_F(FixedCases, DifferentialPressureDesign) {
    in(in::GeneralValue101) = 2.f;
    rc(rc::TubeSideDesignPressure) = 100.f;
    // Cleared first, so that the 50 checked below can only come from the calls under test.
    m(cells::supports::Value102) = 0.f;
    ASSERT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
    ASSERT_TRUE(fixedPassStart(e(), args));
    for (long n : {1L, 2L, 5L, 6L}) {
        EXPECT_EQ(fixedCaseTerms(e(), args, 1, n), FixTshCase::Skipped) << "case " << n;
        for (long j : {ld::ShellPlasticFactor, ld::ShellBending, ld::DeltaChannel})
            EXPECT_EQ(caseArray(j, n), 0.f) << "case " << n;
    }
    ASSERT_EQ(fixedCaseTerms(e(), args, 1, 3), FixTshCase::Ready);
    EXPECT_EQ(m(cells::supports::Value102), 50.f);  // |150 - 100|
    EXPECT_EQ(e().uhx.fixed.s.casePs, 150.f);
    EXPECT_EQ(e().uhx.fixed.s.casePt, 100.f);
    // Shows that a worked case does fill this array, which gives meaning to the zeros expected of
    // the skipped cases.
    EXPECT_GT(caseArray(ld::ShellBending, 3), 0.f);
}

TEST_F(FixedCases, PassLane) {
    struct Case {
        float passes, laneClass, pitch;
        float UL;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 0.f, 1.25f, 1.625f, "0.625 in + dt"},
        {2.f, 3.f, 1.25f, 1.75f, "lane class 3: 0.75 in + dt"},
        {2.f, 0.f, 0.3f, 1.2f, "at most 4 p"},
        {1.f, 0.f, 1.25f, 0.f, "one tube pass"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        a(fixarg::TubePasses) = c.passes;
        a(fixarg::Pitch) = c.pitch;
        e().store.work(wk::LaneClass) = c.laneClass;
        ASSERT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready) << c.why;
        // The lane width is already in the record after the start of the pass, so no load case is
        // worked here.
        ASSERT_TRUE(fixedPassStart(e(), args)) << c.why;
        EXPECT_NEAR(R(rec::PassLane), c.UL, 1e-6f) << c.why;
    }
}

// Bad input: the pass stops in an orderly way before any case is formed.
TEST_F(FixedCases, TubesheetsFillingTheTubeLengthStopTheCall) {
    a(fixarg::TubeLength) = 2.5f;  // L = 2.5 - 2 x 1.375 < 0
    // The set-up still succeeds: L depends on the tubesheet thickness, and the pass is where it is
    // found to be -0.25.
    ASSERT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
    EXPECT_EQ(fixedPass(e(), args), FixTshCase::Stopped);
    // Every per-case word is still 0, which shows that the pass stopped before forming any case.
    for (float w : e().uhx.fixed.load->w) ASSERT_EQ(w, 0.f);
    EXPECT_EQ(logsWith("tube length between the tubesheets L"), 1);
    EXPECT_EQ(a(fixarg::Result), 0.f);
}

TEST_F(FixedCases, OtherDivisorsFromTheInputStopTheCall) {
    struct Case {
        int arg;
        float value;
        const char* quantity;
    };
    // A wall of 0.5 on a tube of diameter 1 leaves no bore, dt - 2 tt = 0; the log line then names
    // dt rather than tt.
    const Case cases[] = {
        {fixarg::TubeCount, 0.f, "number of tubes Nt"},
        {fixarg::TubeWall, 0.f, "tube wall thickness tt"},
        {fixarg::TubeWall, 0.5f, "tube outside diameter dt"},
        {fixarg::ShellThickness, 0.f, "shell thickness ts"},
        {fixarg::LimitDiameter, 0.f, "outer tube limit radius ao"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        // Empties the log so that the count of 1 below covers this row alone.
        tree_.host.logs.clear();
        SetUp();
        a(c.arg) = c.value;
        // A row that the set-up itself turns away never reaches the pass, so the checks of the
        // pass do not apply to it.
        if (fixedSetUp(e(), args) != FixTshSetUp::Ready) continue;
        EXPECT_EQ(fixedPass(e(), args), FixTshCase::Stopped) << c.quantity;
        EXPECT_EQ(logsWith(c.quantity), 1) << c.quantity;
        for (float w : e().uhx.fixed.load->w) ASSERT_EQ(w, 0.f) << c.quantity;
    }
}

// beta_c and delta_c both divide by the channel thickness. Unlike a shell thickness of 0, which
// stops the call, a channel thickness of 0 sets the channel terms to 0, logs it once and lets the
// case go on.
TEST_F(FixedCases, ChannelWithoutThicknessHasNoChannelTerms) {
    a(fixarg::ChannelThickness) = 0.f;
    ASSERT_EQ(runCase(1), FixTshCase::Ready);
    for (long w : {rec::BetaChannel, rec::ChannelBending, rec::LambdaChannel, rec::DeltaChannel})
        EXPECT_EQ(R(w), 0.f) << "record word " << w;
    EXPECT_EQ(logsWith("channel terms are taken as 0"), 1);
    for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
}

TEST_F(FixedCases, KettleShellWithoutSpringRateTakesThePlainShell) {
    m(cells::general::ExchangerKind) = 1.f;
    m(cells::cylinder::ShellType) = 60.f;
    ASSERT_EQ(runCase(1), FixTshCase::Ready);
    // The same Ks as in the table of case 1: without a spring rate the stiffness falls back to
    // that of the plain cylinder.
    EXPECT_NEAR(R(rec::ShellStiffness), 8.97180e6f, 8.97180e6f * 5e-4f);
    EXPECT_EQ(logsWith("Ks of the plain shell"), 1);
}

// p* divides p by sqrt(1 - 4 AL / (pi Do^2)). Here 4 AL = 30 against pi x 1.5^2 = 7.07, so the
// root has a negative argument; p* is left equal to p and a log line says so.
TEST_F(FixedCases, UntubedAreaAsLargeAsTheBundleLeavesThePitch) {
    rc(rc::UnitsSetUp) = 2.f;
    in(in::UntubedAreaGiven) = 10000.f;  // AL = min(4 Do p, 10000)
    a(fixarg::LimitDiameter) = 1.5f;     // 4 AL = 4 x 7.5 > pi 1.5^2
    // A single tube keeps the area fractions positive at this small diameter: xs = 1 - (1 / 1.5)^2
    // = 0.556, where 955 tubes would make it negative.
    a(fixarg::TubeCount) = 1.f;
    ASSERT_EQ(runCase(1), FixTshCase::Ready);
    EXPECT_NEAR(R(rec::UntubedAreaUsed), 7.5f, 1e-5f);  // 4 x 1.5 x 1.25
    EXPECT_EQ(R(rec::EffPitch), 1.25f);
    EXPECT_EQ(logsWith("p* = p"), 1);
}

}  // namespace fixed_cases_test
}  // namespace
}  // namespace kalvo
