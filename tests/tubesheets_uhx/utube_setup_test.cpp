// UHX-12 U-tube tubesheets: the set-up of a call and the geometry of each state, worked by
// hand from the UHX-12 formulas. The bundle is that of a published AEU 15 in exchanger:
// Do 14.1674, dt 0.75, tt 0.083, p 1 (triangular), Et 27e6, E 28.3e6, St 17100, S 20000.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/utube.h"
#include "tubesheets_uhx/fixed_materials.h"
#include "tubesheets_uhx/utube_fixture.h"

namespace kalvo {
namespace {
namespace utube_setup_test {

namespace ut = utube;
namespace ts = cells::tubesheet;

constexpr long kTsh = test::kUtTsh;

class UTubeSetUpTest : public test::UTubeFixture {};

// d*1 = 0.75 - 2 (0.083)(27/28.3)(17100/20000)(0.93478741) = 0.62342 (above dt - 2tt = 0.584);
// p* = 1 / sqrt(1 - 4 (21.2045) / (3.1415927 x 14.1674^2)) = 1 / sqrt(0.865489) = 1.074903;
// mu* = (1.074903 - 0.62342) / 1.074903 = 0.420022; hg' = 0.1969 - max(0, 0.125) = 0.0719;
// ro = (14.1674 - 0.75) / 2 = 6.7087; 4 Do p = 56.6696.
TEST_F(UTubeSetUpTest, GeometryOfTheStateMatchesThePublishedBundle) {
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    struct {
        long word;
        float expected;
    } const cases[] = {
        {ut::pairWord(ut::DStarExp, 1), 0.623420f},
        {ut::pairWord(ut::DStar, 1), 0.623420f},
        {ut::pairWord(ut::DStar, 2), 0.623420f},
        {ut::DStarWall, 0.584f},
        {ut::PStar, 1.074903f},
        {ut::pairWord(ut::MuStar, 1), 0.420022f},
        {ut::GrooveEff, 0.0719f},
        {ut::Mu, 0.25f},
        {ut::R0, 6.7087f},
        {ut::ALLimit, 56.6696f},
        {ut::UntubedAL, 21.2045f},
        {ut::UntubedALCapped, 21.2045f},
        {ut::TubeEtT, 27e6f},
        {ut::TsE, 28.3e6f},
        {ut::TsShearAllow, 16000.f},
        {ut::TsBendAllow, 40000.f},
        {ut::ShellSps, 52500.f},
        {ut::ShellAllow15, 26250.f},
        {ut::LanePitchUL, 0.866f},
        {ut::ShellNu, 0.3f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(W(c.word), c.expected, std::fabs(c.expected) * 3e-6f) << "word " << c.word;
    EXPECT_EQ(e().master.M(ts::UhxAllowable, slot::FrontTshValues), 20000.f);
    // Design mode: h = dt - ct - cs for the corroded state, + ct + cs for the new one.
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::StateH, 1)), 0.625f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::StateH, 2)), 0.75f);
    EXPECT_EQ(a(utarg::Result), 0.f);
    EXPECT_EQ(statusLines(), 1);
}

TEST_F(UTubeSetUpTest, CheckModeTakesTheGivenThickness) {
    m({ts::CheckOnlyThickness, slot::FrontTshValues}) = 1.936f;  // h 1.811 + ct 0.125
    a(utarg::GivenThickness) = 1.936f;
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::StateH, 1)), 1.811f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::TsThk, 1)), 1.936f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::TsThk, 2)), 2.061f);
    // The given ratio makes rho the same at any h.
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::RhoExp, 1)), 0.93478741f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::ExpLen, 1)), 0.93478741f * 1.811f);
}

TEST_F(UTubeSetUpTest, FlangeLoadOfEachCaseByConfiguration) {
    a(utarg::ChannelBoltLoad) = 5000.f, a(utarg::ShellBoltLoad) = 7000.f;
    struct {
        float code;
        float input296;
        float w[8];
    } const cases[] = {
        {0.f, 1.f, {5000, 7000, 7000, 0, 7000, 7000, 7000, 7000}},
        {1.f, 1.f, {5000, 0, 5000, 5000, 7000, 7000, 7000, 7000}},
        {2.f, 1.f, {0, 7000, 7000, 0, 7000, 7000, 7000, 7000}},
        {3.f, 1.f, {0, 0, 0, 0, 0, 0, 0, 0}},
        // The body-flange loads (words 1 and 3) replace Wc and Ws; Wmax keeps the passed pair.
        {0.f, 0.f, {4000, 6000, 6000, 0, 7000, 7000, 7000, 7000}},
    };
    e().flanges.flgLoad(1) = 4000.f;
    e().flanges.flgLoad(uhxfix::flgload::FrontSecondGasket) = 6000.f;
    for (const auto& c : cases) {
        a(utarg::Configuration) = c.code;
        in(in::UntubedBothLoads) = c.input296;
        ASSERT_EQ(run(), UTubeSetUp::Ready);
        for (long n = 1; n <= 8; ++n)
            EXPECT_EQ(wstar(n), c.w[n - 1]) << "code " << c.code << " case " << n;
    }
}

TEST_F(UTubeSetUpTest, PressuresOfTheCasesAndTheDifferentialDesign) {
    a(utarg::ShellPressure) = 150.f, a(utarg::TubePressure) = 300.f;
    rc(rc::ShellSideExtPressure) = 15.f;  // positive: taken as -15
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    EXPECT_EQ(W(ut::PsVac), -15.f);
    EXPECT_EQ(W(ut::MaxPressure), 300.f);
    EXPECT_EQ(casePt(1, 1), 300.f);
    EXPECT_EQ(casePs(1, 1), -15.f);
    EXPECT_EQ(casePt(2, 4), 0.f);
    EXPECT_EQ(casePs(2, 4), -15.f);
    EXPECT_EQ(casePs(1, 3), 150.f);
    EXPECT_FALSE(test::posted(e(), code::msgno::DiffPressureVacuum));

    in(in::GeneralValue101) = 2.f;
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    EXPECT_EQ(e().master.M(cells::supports::Value102), 150.f);  // |150 - 300| written back
    EXPECT_EQ(W(ut::MaxPressure), 150.f);
    EXPECT_EQ(W(ut::Ps), 150.f);  // the lower raised to 300 - 150
    EXPECT_TRUE(test::posted(e(), code::msgno::DiffPressureVacuum));
}

TEST_F(UTubeSetUpTest, PitchAcrossThePassLane) {
    struct {
        float passes, input1158, expected;
    } const cases[] = {
        {2.f, 0.f, 2.25f},   // 3 dt
        {2.f, 5.f, 4.f},     // at most 4 p
        {1.f, 0.f, 0.866f},  // 0.866 p of a triangular pattern
    };
    for (const auto& c : cases) {
        a(utarg::TubePasses) = c.passes;
        in(in::LanePitchGiven) = c.input1158;
        ASSERT_EQ(run(), UTubeSetUp::Ready);
        EXPECT_FLOAT_EQ(W(ut::LanePitchUL), c.expected) << c.passes << " passes";
    }
}

TEST_F(UTubeSetUpTest, TestRunComputesTheFirstTwoCasesOnly) {
    in(in::RaisedAllowableOption) = 2.f;
    a(utarg::ShellPressure) = 150.f, a(utarg::TubePressure) = 300.f;
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    EXPECT_EQ(casePt(1, 1), 300.f);
    EXPECT_EQ(casePs(1, 2), 150.f);
    EXPECT_EQ(casePt(1, 3), 0.f);  // a fresh engine: nothing kept from another run
    EXPECT_EQ(casePs(2, 3), 0.f);
}

// Bad input ends the call in order: argument 33 = 0, a status-log line, nothing non-finite.
TEST_F(UTubeSetUpTest, NoTubesheetAllowableEndsTheCall) {
    lib.values[{kTsh, propcode::Allowable}] = 0.f;
    e().master.M(ts::UhxAllowable, slot::FrontTshValues) = 5.f;
    EXPECT_EQ(run(), UTubeSetUp::NoTshAllowable);
    EXPECT_EQ(e().master.M(ts::UhxAllowable, slot::FrontTshValues), 0.f);
    EXPECT_EQ(a(utarg::Result), 0.f);
    EXPECT_TRUE(tree_.host.logged("no tubesheet allowable"));
    EXPECT_EQ(W(ut::pairWord(ut::DStar, 1)), 0.f);
}

TEST_F(UTubeSetUpTest, NoLigamentEndsTheCall) {
    for (float p : {0.75f, 0.5f, 0.f}) {
        a(utarg::Pitch) = p;
        EXPECT_EQ(run(), UTubeSetUp::NoLigament) << p;
    }
    a(utarg::Pitch) = 1.f;
    m(cells::bundle::OuterTubeLimit) = 0.f;
    EXPECT_EQ(run(), UTubeSetUp::NoLigament);
    EXPECT_TRUE(tree_.host.logged("no tube ligament"));
    float a1 = 15.25f, a4 = 15.25f, z = 0.f, a33 = 9.f;
    V_UTSHT(e(), a1, z, z, a4, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z,
            z, z, z, z, z, a33, z, z, z, z, z, z);
    EXPECT_EQ(a33, 0.f);
}

TEST_F(UTubeSetUpTest, UntubedAreaAtTheWholePlateAndThinTubeWalls) {
    // 4 AL >= pi Do^2 has no p*: p* = p. A wall so thick that d* <= 0: d* = dt.
    in(in::UntubedLaneArea) = 200.f;
    e().tubeLayout.tubePitch = 20.f;  // the limit 4 Do p lets the whole area through
    a(utarg::TubeWall) = 0.5f;
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    EXPECT_EQ(W(ut::PStar), 1.f);
    EXPECT_TRUE(tree_.host.logged("p* = p"));
    EXPECT_EQ(W(ut::pairWord(ut::DStar, 1)), 0.75f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::MuStar, 1)), 0.25f);
}

}  // namespace utube_setup_test
}  // namespace
}  // namespace kalvo
