// UHX-14 floating-head tubesheets: the pass of the thickness iteration and the set-up of each
// load case, worked by hand from the UHX-14 formulas with made-up material data.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets_uhx/floating_unit.h"

namespace kalvo {
namespace {
namespace floating_cases_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace ax = uhxfix::aux;

using fltunit::kChannel;
using fltunit::kTube;
class FloatingCases : public fltunit::FloatingUnit {};

TEST_F(FloatingCases, StationaryLetterDCase1) {
    ASSERT_TRUE(start());
    ASSERT_EQ(s().stationaryLetter, 'd');
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    EXPECT_EQ(s().casePs, 0.f);
    EXPECT_EQ(s().casePt, 150.f);
    struct Word {
        long word;
        float expected, tol;
        const char* why;
    };
    // d* = max(1 - 2 x 0.049 x 1 x (13350 / 20000) x 0.909, 0.902) = 0.940538;
    // mu* = (1.25 - 0.940538) / 1.25 with p* = p (no untubed area); rho s = 21.25 / 20.625;
    // xs = 1 - 955 (1 / 41.25)^2; xt = 1 - 955 (0.902 / 41.25)^2; L = 240 - 2 x 1.375.
    const Word words[] = {
        {rec::ExpansionRatio, 0.909f, 1e-6f, "the given ratio"},
        {rec::EffHoleDiameter, 0.940538f, 1e-6f, "d*"},
        {rec::LimitRadius, 20.625f, 0.f, "ao = Do / 2"},
        {rec::OuterHoleRadius, 20.125f, 0.f, "ro = (Do - dt) / 2"},
        {rec::EffPitch, 1.25f, 0.f, "p* = p"},
        {rec::EffLigament, 0.247570f, 1e-6f, "mu*"},
        {rec::ShellRadius, 21.25f, 0.f, "as = Gs / 2"},
        {rec::ChannelRadius, 21.25f, 0.f, "ac = Gc / 2"},
        {rec::ShellRadiusRatio, 1.030303f, 1e-6f, "rho s"},
        {rec::ChannelRadiusRatio, 1.030303f, 1e-6f, "rho c"},
        {rec::ShellAreaFraction, 0.438751f, 1e-6f, "xs"},
        {rec::TubeAreaFraction, 0.543366f, 1e-6f, "xt"},
        {rec::TubeLengthBetween, 237.25f, 0.f, "L"},
        {rec::TubeLengthLessEnds, 240.f, 0.f, "Lt less allowances and projections"},
        {rec::PassLane, 0.f, 0.f, "one tube pass: UL 0"},
        {rec::TshModulus, 28.3e6f, 0.f, "E of the design set"},
        {rec::ShearAllowable, 16000.f, 0.f, "0.8 S"},
        {rec::TubeDesignPressure, 150.f, 0.f, "Pt,d"},
        {rec::ShellDesignPressure, 0.f, 0.f, "Ps,d"},
    };
    for (const Word& w : words)
        EXPECT_NEAR(R(w.word), w.expected, w.tol) << w.why << " (record word " << w.word << ")";
    // Letter 'd': no shell and no channel terms.
    for (long w : {rec::BetaShell, rec::ShellBending, rec::LambdaShell, rec::DeltaShell,
                   rec::BetaChannel, rec::ChannelBending, rec::LambdaChannel, rec::DeltaChannel})
        EXPECT_EQ(R(w), 0.f) << "record word " << w;
    EXPECT_EQ(e().uhx.rpt(uhxrpt::FltTubeDesignPressure), 150.f);
    EXPECT_EQ(slice(ld::ShellPlasticFactor, 1, 1), 1.f);
    EXPECT_EQ(slice(ld::ChannelPlasticFactor, 1, 1), 1.f);
}

TEST_F(FloatingCases, CasePressuresAndPropertySets) {
    // Letter 'a' (front head 4): eight cases; external pressure 15 on the shell side only.
    in(in::FrontHeadType) = 4.f;
    rc(rc::ShellSideDesignPressure) = 100.f;
    rc(rc::ShellSideExtPressure) = 15.f;
    rc(rc::TubeSideExtPressure) = 0.f;
    struct Case {
        float ps, pt, E;
    };
    // Cases 1-4: (Ps,x, Pt,d), (Ps,d, Pt,x), (Ps,d, Pt,d), (Ps,x, Pt,x); 5-8 repeat them
    // with E at Tmean (27.0e6).
    const Case cases[] = {{-15, 150, 28.3e6f}, {100, 0, 28.3e6f}, {100, 150, 28.3e6f},
                          {-15, 0, 28.3e6f},   {-15, 150, 27e6f}, {100, 0, 27e6f},
                          {100, 150, 27e6f},   {-15, 0, 27e6f}};
    for (float allDesign : {0.f, 2.f}) {
        in(in::AllCasesDesignSet) = allDesign;
        ASSERT_TRUE(start());
        ASSERT_EQ(s().loadCases, 8);
        for (long n = 1; n <= 8; ++n) {
            ASSERT_EQ(floatingCaseSetUp(e(), n), FltTshCase::Ready) << n;
            const Case& c = cases[n - 1];
            EXPECT_EQ(s().casePs, c.ps) << "case " << n;
            EXPECT_EQ(s().casePt, c.pt) << "case " << n;
            EXPECT_EQ(R(rec::TshModulus), allDesign == 2.f ? 28.3e6f : c.E)
                << "case " << n << ", input 156 = " << allDesign;
        }
    }
    // Input 1661 = 2: cases 5 to 8 take rows 1 to 4 of the user table.
    in(in::GoverningCasePick) = 2.f;
    for (long r = 1; r <= 4; ++r) {
        in(in::CaseTubePressure(r)) = 10.f * static_cast<float>(r);
        in(in::CaseShellPressure(r)) = 100.f * static_cast<float>(r);
    }
    ASSERT_TRUE(start());
    for (long n = 5; n <= 8; ++n) {
        ASSERT_EQ(floatingCaseSetUp(e(), n), FltTshCase::Ready);
        EXPECT_EQ(s().casePt, 10.f * static_cast<float>(n - 4)) << n;
        EXPECT_EQ(s().casePs, 100.f * static_cast<float>(n - 4)) << n;
    }
}

TEST_F(FloatingCases, SkipRules) {
    struct Case {
        float front, method, testRun;
        std::vector<long> ready;
        const char* why;
    };
    const Case cases[] = {
        {4, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}, "'a': all eight"},
        {4, 2, 0, {3, 7, 8}, "differential pressure, eight cases"},
        {1, 2, 0, {3}, "differential pressure, four cases ('d')"},
        {4, 0, 2, {1, 2}, "test-pressure run"},
    };
    for (const Case& c : cases) {
        in(in::FrontHeadType) = c.front;
        in(in::GeneralValue101) = c.method;
        in(in::RaisedAllowableOption) = c.testRun;
        ASSERT_TRUE(start()) << c.why;
        EXPECT_EQ(readyCases(), c.ready) << c.why;
    }
}

TEST_F(FloatingCases, SkippedCaseKeepsThePreviousWordsAndNoCaseArrays) {
    in(in::FrontHeadType) = 4.f;
    in(in::GeneralValue101) = 2.f;
    // A value left in case 4's arrays by an earlier pass is cleared by the pass start.
    e().uhx.floating.load(ld::element(ld::ShellPlasticFactor, 1, 1, 4)) = 5.f;
    ASSERT_TRUE(start());
    EXPECT_EQ(slice(ld::ShellPlasticFactor, 1, 4), 0.f);
    ASSERT_EQ(floatingCaseSetUp(e(), 3), FltTshCase::Ready);
    const float dStar = R(rec::EffHoleDiameter), betaS = R(rec::BetaShell);
    ASSERT_GT(betaS, 0.f);
    R(rec::ShellPlasticFactor) = 0.5f;  // as a case's restart leaves it
    ASSERT_EQ(floatingCaseSetUp(e(), 4), FltTshCase::Skipped);
    EXPECT_EQ(R(rec::EffHoleDiameter), dStar);
    EXPECT_EQ(R(rec::BetaShell), betaS);
    EXPECT_EQ(R(rec::ShellPlasticFactor), 0.5f) << "a skipped case sets nothing";
    EXPECT_EQ(slice(ld::ShellPlasticFactor, 1, 3), 1.f);
    EXPECT_EQ(slice(ld::ShellPlasticFactor, 1, 4), 0.f);
}

TEST_F(FloatingCases, ShellAndChannelCoefficientsOfLetterA) {
    in(in::FrontHeadType) = 4.f;
    ASSERT_TRUE(start());
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    // beta = [12 (1 - 0.09)]^(1/4) / sqrt((D + t) t); k = beta E t^3 / (6 x 0.91);
    // lambda = 6 D / h^3 k (1 + h beta + h^2 beta^2 / 2); delta = D^2 / (4 E t) (1 - 0.15);
    // shell Ds 42, ts 0.5625; channel Dc 42.125, tc 0.375; h 1.375.
    struct Word {
        long word;
        float expected;
        const char* why;
    };
    const Word words[] = {
        {rec::BetaShell, 0.371519f, "beta s"},      {rec::BetaChannel, 0.455350f, "beta c"},
        {rec::ShellBending, 342722.f, "ks"},        {rec::ChannelBending, 124461.f, "kc"},
        {rec::LambdaShell, 5.45289e7f, "lambda s"}, {rec::LambdaChannel, 2.20491e7f, "lambda c"},
        {rec::DeltaShell, 2.35477e-5f, "delta s"},  {rec::DeltaChannel, 3.55321e-5f, "delta c"},
    };
    for (const Word& w : words)
        EXPECT_NEAR(R(w.word), w.expected, std::fabs(w.expected) * 2e-5f) << w.why;
    // The restart with facts 0.9: Es* = 0.9 Es, ks = 0.9 x 342722, delta s = 2.35477e-5 / 0.9,
    // lambda s = 0.9 x 5.45289e7; the channel keeps its terms.
    R(rec::ShellPlasticFactor) = 0.9f;
    floatingShellChannel(e(), 1);
    EXPECT_NEAR(R(rec::ShellModulusReduced), 0.9f * 28.3e6f, 1.f);
    EXPECT_NEAR(R(rec::ShellBending), 308450.f, 308450.f * 2e-5f);
    EXPECT_NEAR(R(rec::DeltaShell), 2.61641e-5f, 2.61641e-5f * 2e-5f);
    EXPECT_NEAR(R(rec::LambdaShell), 4.90760e7f, 4.90760e7f * 2e-5f);
    EXPECT_NEAR(R(rec::ChannelBending), 124461.f, 124461.f * 2e-5f);
    EXPECT_NEAR(slice(ld::ShellPlasticFactor, 1, 1), 0.9f, 1e-7f);
    // A factor above 1 is limited to 1.
    R(rec::ChannelPlasticFactor) = 1.5f;
    floatingShellChannel(e(), 1);
    EXPECT_EQ(R(rec::ChannelPlasticFactor), 1.f);
    EXPECT_EQ(slice(ld::ChannelPlasticFactor, 1, 1), 1.f);
}

TEST_F(FloatingCases, TermsAndRadiiByLetterAndHingePass) {
    // Gc of flange 17 40, Gc of flange 18 41, Gs 39; Ds 42, Dc 42.125; A (rear) 43.
    m(cells::gasket::ReactionDiameter, slot::FrontCoverFlange + 14) = 40.f;
    m(cells::gasket::ReactionDiameter, slot::RearCoverFlange + 14) = 41.f;
    m(cells::flange::ConfigDRecordValue) = 39.f;
    // The channel of a rear head of type 4: Dc 42.125, tc 0.375.
    m(cells::flange::RearChannelID) = 42.125f, m(cells::flange::RearChannelThk) = 0.375f;
    struct Case {
        float front, rear;
        bool f17;
        float in214;
        std::int64_t component;
        char letter;
        bool shell, channel;
        float as, ac;
        const char* why;
    };
    const Case cases[] = {
        {4, 6, false, 0, 11, 'a', true, true, 21.f, 21.0625f, "'a': Ds/2, Dc/2"},
        {1, 6, true, 2, 11, 'b', true, false, 21.f, 20.f, "'b': Ds/2, Gc/2"},
        {3, 6, false, 0, 11, 'e', false, true, 19.5f, 21.0625f, "'e': Gs/2, Dc/2"},
        {1, 6, false, 0, 11, 'd', false, false, 19.5f, 20.f, "'d': Gs/2, Gc/2"},
        {4, 4, false, 0, 12, 'A', false, true, 21.0625f, 21.0625f, "'A': as = ac = Dc/2"},
        {4, 6, false, 0, 12, 'B', false, false, 20.5f, 20.5f, "'B': Gc/2 of flange 18"},
        {4, 5, false, 0, 12, 'C', false, false, 20.5f, 20.5f, "'C': Gc/2 of flange 18"},
        {4, 8, false, 0, 12, 'D', false, false, 21.5f, 21.5f, "'D': A/2"},
    };
    for (const Case& c : cases) {
        in(in::FrontHeadType) = c.front, in(in::RearHeadType) = c.rear;
        m(col::Material, slot::FrontCoverFlange) = c.f17 ? 1.f : 0.f;
        in(in::FrontHeadOption214) = c.in214;
        ASSERT_TRUE(start(c.component, 1.375f)) << c.why;
        ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready) << c.why;
        EXPECT_EQ(c.component == 11 ? s().stationaryLetter : s().floatingLetter, c.letter);
        EXPECT_EQ(R(rec::ShellRadius), c.as) << c.why;
        EXPECT_EQ(R(rec::ChannelRadius), c.ac) << c.why;
        EXPECT_EQ(R(rec::ShellRadiusRatio), c.as / 20.625f) << c.why;
        for (long w : {rec::BetaShell, rec::ShellBending, rec::LambdaShell, rec::DeltaShell})
            EXPECT_EQ(R(w) > 0.f, c.shell) << c.why << ", word " << w;
        for (long w :
             {rec::BetaChannel, rec::ChannelBending, rec::LambdaChannel, rec::DeltaChannel})
            EXPECT_EQ(R(w) > 0.f, c.channel) << c.why << ", word " << w;
    }
    // The hinge pass of 'a' (case control 2): the pass flag set zeroes that side's terms
    // in every case; case control 2 does not clear the flags at the case start.
    in(in::FrontHeadType) = 4.f, in(in::RearHeadType) = 6.f;
    m(col::Material, slot::FrontCoverFlange) = 0.f;
    in(in::UhxCaseControl) = 2.f;
    ASSERT_TRUE(start());
    s().shellPass = true;
    for (long n = 1; n <= 2; ++n) {
        ASSERT_EQ(floatingCaseSetUp(e(), n), FltTshCase::Ready);
        EXPECT_EQ(R(rec::BetaShell), 0.f) << n;
        EXPECT_EQ(R(rec::DeltaShell), 0.f) << n;
        EXPECT_GT(R(rec::BetaChannel), 0.f) << n;
    }
    // Without case control 2 the flags are cleared at each case start.
    in(in::UhxCaseControl) = 0.f;
    ASSERT_TRUE(start());
    s().shellHinge = s().shellPass = true;
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    EXPECT_FALSE(s().shellPass);
    EXPECT_GT(R(rec::BetaShell), 0.f);
}

TEST_F(FloatingCases, ConicalChannel) {
    // Front cone of 30 degrees on letter 'a'; Dc 30, tc 0.5, nu 0.3, Ec 28.3e6, h 0.5:
    // beta c = [12 x 0.91]^(1/4) / sqrt(30.5 x 0.5 x tan 30) = 0.612634;
    // kc = beta c Ec tc^3 / (6 x 0.91) = 396922; c1 = 3 - 2 sqrt(sin 30) / (beta c Dc)
    // = 2.923053, c2 = tan 30 / c1 = 0.197516, c3 = sqrt(sin 30) / c1 = 0.241907,
    // c4 = tan^2 30 / (c1 sqrt(sin 30)) = 0.161271, c5 = tan 30 (2 sqrt(sin 30) / (beta c Dc)
    // - 1) / c1 = -0.182318; lambda c = 6 Dc / h^3 kc (c3 + h beta c (c2 + c5) / 2
    // + h^2 beta c^2 c4 / 2) = 1.439211e8; D'c = 30 + 0.5 / cos 30;
    // delta c = 0.85 D'c^2 / (4 Ec tc cos 30) - D'c cos 30 / (4 kc beta c^2 sqrt(sin 30))
    // = -4.66328e-5; the cone term (3 tan 30 / (4 Ec tc cos 30) - 1 / (4 kc beta c)) D'c
    // = -3.03560e-5.
    in(in::FrontHeadType) = 4.f;
    rc(rc::StartThickness) = 0.5f;
    m(col::Material, slot::FrontCylinder) = 0.f;
    m(cells::cylinder::FrontHeadType) = 25.f;
    m(col::Material, slot::FrontCover) = kChannel;
    m(col::ID, slot::FrontCylinder) = 30.f, m(col::Thickness, slot::FrontCylinder) = 0.5f;
    m(cells::cover::FrontConeAngleOrWeight) = 30.f;
    ASSERT_TRUE(start());
    ASSERT_TRUE(s().conicalChannel);
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    const UhxAuxCom& aux = e().uhx.fixed.aux;
    struct Value {
        float got, expected;
        const char* why;
    };
    const Value values[] = {
        {R(rec::BetaChannel), 0.612634f, "beta c with f = tan 30"},
        {R(rec::ChannelBending), 396922.f, "kc"},
        {aux(ax::ConeC1), 2.923053f, "c1"},
        {aux(ax::ConeC2), 0.197516f, "c2"},
        {aux(ax::ConeC3), 0.241907f, "c3"},
        {aux(ax::ConeC4), 0.161271f, "c4"},
        {aux(ax::ConeC5), -0.182318f, "c5"},
        {R(rec::LambdaChannel), 1.439211e8f, "lambda c, cone form"},
        {R(rec::DeltaChannel), -4.66328e-5f, "delta c, cone form"},
        {aux(ax::ConeDeltaTerm), -3.03560e-5f, "the cone term"},
    };
    for (const Value& v : values)
        EXPECT_NEAR(v.got, v.expected, std::fabs(v.expected) * 5e-5f) << v.why;
}

// The cone forms by themselves, with the data of the test above (beta c 0.612634, kc 396922,
// the same hand values); a divisor that is not positive forms nothing.
TEST(FloatingConeTerms, FormsAndDivisors) {
    const ConeTerms t = floatingConeTerms(30.f, 0.612634f, 30.f, 0.5f, 0.3f, 28.3e6f, 396922.f);
    ASSERT_TRUE(t.formed);
    const float got[] = {t.c1, t.c2, t.c3, t.c4, t.c5, t.deltaC, t.zeta};
    const float expected[] = {2.923053f, 0.197516f,   0.241907f,  0.161271f,
                              -0.182318f, -4.66328e-5f, -3.03560e-5f};
    for (std::size_t j = 0; j < std::size(got); ++j)
        EXPECT_NEAR(got[j], expected[j], std::fabs(expected[j]) * 5e-5f) << j;
    struct Case {
        float betaC, Dc, tc, Ec, kc;
        const char* why;
    };
    const Case kUnformed[] = {
        {0.f, 30.f, 0.5f, 28.3e6f, 396922.f, "beta c 0 (channel terms off)"},
        {0.612634f, 0.f, 0.5f, 28.3e6f, 396922.f, "Dc 0"},
        {0.612634f, 30.f, 0.f, 28.3e6f, 396922.f, "tc 0"},
        {0.612634f, 30.f, 0.5f, 0.f, 396922.f, "Ec 0"},
        {0.612634f, 30.f, 0.5f, 28.3e6f, -1.f, "kc negative"},
    };
    for (const Case& c : kUnformed) {
        const ConeTerms u = floatingConeTerms(30.f, c.betaC, c.Dc, c.tc, 0.3f, c.Ec, c.kc);
        EXPECT_FALSE(u.formed) << c.why;
        EXPECT_EQ(u.c1, 0.f) << c.why;
        EXPECT_EQ(u.zeta, 0.f) << c.why;
    }
}

TEST_F(FloatingCases, PassLaneWidth) {
    struct Case {
        float passes, selector, laneCell, dt, p, expected;
        const char* why;
    };
    const Case cases[] = {
        {2, 0, 0, 1.f, 1.25f, 1.625f, "0.625 + dt"},
        {2, 3, 0, 1.f, 1.25f, 1.75f, "method selector 3: 0.75 + dt"},
        {2, 0, 6, 1.f, 1.25f, 5.f, "the layout's 6 limited to 4 p"},
        {2, 0, 0, 0.1875f, 0.2f, 0.8f, "0.8125 limited to 4 x 0.2"},
        {1, 0, 6, 1.f, 1.25f, 0.f, "one pass: none"},
    };
    for (const Case& c : cases) {
        m(cells::side::TubeSidePasses) = c.passes;
        m(cells::general::TshMethodSel) = c.selector;
        m(cells::bundle::PassLaneWidth) = c.laneCell;
        m(cells::bundle::TubeOD) = c.dt, m(cells::bundle::TubePitch) = c.p;
        ASSERT_TRUE(start()) << c.why;
        EXPECT_NEAR(R(rec::PassLane), c.expected, 1e-6f) << c.why;
    }
}

TEST_F(FloatingCases, SpanAndUntubedArea) {
    // The span of the baffle fit for h: l / rt with rt = sqrt(1 + 0.902^2) / 4 = 0.336675.
    e().uhx.floating.calls.unsupportedSpan = [](Engine&, float h) { return 40.f + h; };
    // Layout D0 40, p 1.25: limit 4 x 40 x 1.25 = 200; given area 50.
    e().tubeLayout.otlDiam = 40.f, e().tubeLayout.tubePitch = 1.25f;
    in(in::UntubedLaneArea) = 50.f;
    ASSERT_TRUE(start());
    EXPECT_EQ(R(rec::UnsupportedSpan), 41.375f);
    EXPECT_NEAR(R(rec::Slenderness), 41.375f / 0.336675f, 1e-3f);
    EXPECT_EQ(R(rec::UntubedLimit), 200.f);
    EXPECT_EQ(R(rec::UntubedAreaUsed), 50.f);
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    // p* = 1.25 / sqrt(1 - 4 x 50 / (pi 41.25^2)) = 1.274061.
    EXPECT_NEAR(R(rec::EffPitch), 1.274061f, 2e-6f);
    EXPECT_EQ(logsWith("p* = p"), 0);
    // An untubed area of the whole bundle: Do 5, pi Do^2 / 4 = 19.63 below the area 50.
    m(cells::bundle::OuterTubeLimit) = 5.f;
    m(cells::bundle::TubeCount) = 10.f;
    ASSERT_TRUE(start());
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    EXPECT_EQ(R(rec::EffPitch), 1.25f);
    EXPECT_TRUE(std::isfinite(R(rec::EffLigament)));
    EXPECT_EQ(logsWith("p* = p"), 1);
}

TEST_F(FloatingCases, DivisorsFromTheInputEndTheCall) {
    struct Case {
        MasterCell cell;
        float value;
        const char* quantity;
    };
    const Case cases[] = {
        {cells::bundle::TubeLength, 2.f, "tube length between the tubesheets L"},
        {cells::bundle::TubeCount, 0.5f, "number of tubes Nt"},
        {cells::bundle::OuterTubeLimit, 0.f, "outer tube limit radius ao"},
        {cells::bundle::TubeWall, 0.f, "tube wall thickness tt"},
        {cells::bundle::TubeWall, 0.5f, "tube outside diameter dt (not above 2 tt)"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
        m(c.cell) = c.value;
        std::int64_t comp = 11, status = 5;
        float h = 0.75f;
        TSUFLT(e(), comp, h, status);
        EXPECT_EQ(h, 0.75f) << c.quantity;
        EXPECT_EQ(status, 0) << c.quantity;
        EXPECT_EQ(logsWith(c.quantity), 1) << c.quantity;
        EXPECT_EQ(R(rec::EffHoleDiameter), 0.f) << "no case set up: " << c.quantity;
        EXPECT_EQ(R(rec::UnsupportedSpan), 0.f) << "nothing of the pass: " << c.quantity;
    }
    // A sound unit runs its cases and returns the thickness found, above the required
    // thickness 1.49595 of case 1 at the starting h 1.375 (worked in the stresses tests).
    tree_.e->beginRun();
    SetUp();
    std::int64_t comp = 11, status = 5;
    float h = 0.75f;
    TSUFLT(e(), comp, h, status);
    EXPECT_GT(h, 1.49595f);
    EXPECT_NEAR(R(rec::EffHoleDiameter), 0.940538f, 1e-6f);
}

TEST_F(FloatingCases, PlateOfTheStationaryUnitCase1) {
    // Letter 'd', case 1 (Ps 0, Pt 150), h 1.375: UHX-14 with the effective constants of the
    // curves at mu* 0.247570, h/p 1.1 (worked by hand, +-0.1 %): Xa = [24 (1 - nu*^2) Nt Et tt
    // (dt - tt) ao^2 / (E* L h^3)]^(1/4); F = (1 - nu*) / E* x E ln K with no shell or channel
    // terms; the Kelvin functions at Xa; Q2 = -omega c* 150 / (1 + Phi Zm) with
    // omega c* = ao^2 [(rho^2 + 1)(rho - 1)/4 - (rho - 1)/2] = 0.198272 and gamma b = 0 (Gc = Gs).
    ASSERT_TRUE(start());
    ASSERT_EQ(floatingCaseSetUp(e(), 1), FltTshCase::Ready);
    ASSERT_TRUE(floatingCasePlate(e()));
    struct Word {
        long word;
        float expected;
        const char* why;
    };
    const Word words[] = {
        {rec::EffModulusRatio, 0.243724f, "E*/E"},
        {rec::EffPoisson, 0.360300f, "nu*"},
        {rec::Xa, 7.16134f, "Xa"},
        {rec::DiameterRatioK, 1.045455f, "K = 43.125 / 41.25"},
        {rec::FactorF, 0.116672f, "F"},
        {rec::Phi, 0.158709f, "Phi"},
        {rec::Zd, 0.00405929f, "Zd"},
        {rec::Zv, 0.0197278f, "Zv"},
        {rec::Zm, 0.201619f, "Zm"},
        {rec::Q1, 0.0263295f, "Q1"},
        {rec::OmegaStarS, 0.198272f, "omega s* = ao^2 (rho^2 - 1)(rho - 1)/4"},
        {rec::OmegaStarC, 0.198272f, "omega c*"},
        {rec::Q2, -28.8186f, "Q2"},
        {rec::Pe, -150.f, "Pe = Ps - Pt"},
        {rec::Q3, 0.0272328f, "Q3 = Q1 + 2 Q2 / (Pe ao^2)"},
        {rec::ShearLimitPressure, 426.667f, "3.2 x 20000 x 0.2 x 1.375 / 41.25"},
    };
    for (const Word& w : words)
        EXPECT_NEAR(R(w.word), w.expected, std::fabs(w.expected) * 1e-3f) << w.why;
    EXPECT_EQ(R(rec::GammaB), 0.f);
    EXPECT_EQ(R(rec::LambdaSum), 0.f) << "letter 'd': no shell or channel terms";
    EXPECT_NEAR(slice(ld::Q2, 1, 1), -28.8186f, 0.03f);
    EXPECT_NEAR(slice(ld::FactorF, 1, 1), 0.116672f, 1.2e-4f);
}

TEST_F(FloatingCases, EquivalentPressureByRearHead) {
    // Case 3 with Ps 100, Pt 150 and rho s = 21.25 / 20.625 = 1.030303 (1 - rho s^2 =
    // -0.0615243): type 4 Pe = 100 (1 - rho s^2) - 150; type 8 (Ps - Pt)(1 - rho s^2);
    // type 6 Ps - Pt. Equal pressures (type 6): Pe = 0 and Q3 = 0.
    rc(rc::ShellSideDesignPressure) = 100.f;
    struct Case {
        float rear, ps, pe;
        const char* why;
    };
    const Case cases[] = {
        {4, 100.f, -156.152f, "rear head 4"},
        {8, 100.f, 3.07622f, "rear head 8"},
        {6, 100.f, -50.f, "rear head 6"},
        {6, 150.f, 0.f, "equal pressures"},
    };
    for (const Case& c : cases) {
        in(in::RearHeadType) = c.rear;
        rc(rc::ShellSideDesignPressure) = c.ps;
        ASSERT_TRUE(start()) << c.why;
        ASSERT_EQ(floatingCaseSetUp(e(), 3), FltTshCase::Ready) << c.why;
        ASSERT_TRUE(floatingCasePlate(e())) << c.why;
        EXPECT_NEAR(R(rec::Pe), c.pe, 2e-4f * std::fabs(c.pe)) << c.why;
        EXPECT_EQ(slice(ld::Pe, 1, 3), R(rec::Pe)) << c.why;
        if (c.pe == 0.f) {
            EXPECT_EQ(R(rec::Q3), 0.f) << c.why;
            // omega s* = omega c*: Q2 = omega s* (Ps - Pt) / (1 + Phi Zm) = 0.
            EXPECT_NEAR(R(rec::Q2), 0.f, 1e-3f) << c.why;
        }
    }
}

TEST_F(FloatingCases, JointTemperaturesAndThermalTerms) {
    // T' 300 (input 138), T's 260 (input 80), T'c 100 (input 82), Ta 70, every expansion
    // coefficient 6.5e-6, every modulus 28.3e6.
    in(in::TshExpansionTemp) = 300.f;
    in(in::ShellSideTempFront) = 260.f;
    in(in::TubeSideTempFront) = 100.f;
    struct Case {
        float front;
        long n;
        float rim, shellJoint, channelJoint, shellTerm, channelTerm;
        const char* why;
    };
    // 'a': rim (300 + 260 + 100)/3 = 220, shell joint (260 + 220)/2 = 240, channel joint
    // (100 + 220)/2 = 160. Case 5: shell term 28.3e6 x 0.5625 / 21 x 6.5e-6 x
    // ((240 - 70) - (220 - 70)) = 98.5446; channel term 28.3e6 x 0.375 / 21.0625 x 6.5e-6 x
    // ((160 - 70) - (220 - 70)) = -196.505. Case 1: both 0. 'b': rim (300 + 260)/2 = 280,
    // shell joint 270, channel joint kept (7). 'e': rim (300 + 100)/2 = 200, channel joint 150,
    // shell joint kept (7).
    const Case cases[] = {
        {4, 5, 220.f, 240.f, 160.f, 98.5446f, -196.505f, "'a', operating case"},
        {4, 1, 220.f, 240.f, 160.f, 0.f, 0.f, "'a', design case"},
        {1, 1, 280.f, 270.f, 7.f, 0.f, 0.f, "'b'"},
        {3, 1, 200.f, 7.f, 150.f, 0.f, 0.f, "'e'"},
    };
    for (const Case& c : cases) {
        in(in::FrontHeadType) = c.front;
        m(col::Material, slot::FrontCoverFlange) = c.front == 1 ? 1.f : 0.f;
        in(in::FrontHeadOption214) = c.front == 1 ? 2.f : 0.f;
        ASSERT_TRUE(start()) << c.why;
        R(rec::ShellJointTemp) = R(rec::ChannelJointTemp) = 7.f;
        ASSERT_EQ(floatingCaseSetUp(e(), c.n), FltTshCase::Ready) << c.why;
        ASSERT_TRUE(floatingCasePlate(e())) << c.why;
        EXPECT_NEAR(R(rec::RimTemp), c.rim, 1e-3f) << c.why;
        EXPECT_NEAR(R(rec::ShellJointTemp), c.shellJoint, 1e-3f) << c.why;
        EXPECT_NEAR(R(rec::ChannelJointTemp), c.channelJoint, 1e-3f) << c.why;
        EXPECT_NEAR(R(rec::ShellThermalTerm), c.shellTerm, 2e-3f * std::fabs(c.shellTerm)) << c.why;
        EXPECT_NEAR(R(rec::ChannelThermalTerm), c.channelTerm, 2e-3f * std::fabs(c.channelTerm))
            << c.why;
        EXPECT_EQ(slice(ld::ShellThermal, 1, c.n), R(rec::ShellThermalTerm)) << c.why;
    }
}

TEST_F(FloatingCases, UnusablePlateDivisorsEndTheCall) {
    struct Case {
        float pitch, tubeModulus;
        const char* quantity;
    };
    // p 0.9 below d* 0.9405: mu* < 0; a tube modulus of 0: Xa = 0.
    const Case cases[] = {
        {0.9f, 28.3f, "effective ligament efficiency mu*"},
        {1.25f, 0.f, "Xa (tube modulus Et)"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
        m(cells::bundle::TubePitch) = c.pitch;
        lib.base.values[{kTube, propcode::Modulus}] = c.tubeModulus;
        std::int64_t comp = 11, status = 5;
        float h = 0.75f;
        TSUFLT(e(), comp, h, status);
        EXPECT_EQ(h, 0.75f) << c.quantity;
        EXPECT_EQ(status, 0) << c.quantity;
        EXPECT_EQ(logsWith(c.quantity), 1) << c.quantity << ": the first case ends the call";
        EXPECT_EQ(R(rec::Q1), 0.f) << c.quantity;
    }
}

}  // namespace floating_cases_test
}  // namespace
}  // namespace kalvo
