// UHX-14 floating-head tubesheets: the moments and stresses of a load case (radial scan,
// groove, bending, shear, tubes, buckling, shell and channel with the elastic-plastic
// restart), worked by hand from the UHX-14 formulas on the stationary unit of the case tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "engine.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets_uhx/floating_unit.h"

namespace kalvo {
namespace {
namespace floating_stresses_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace fl = uhxflt::failure;
using fltunit::kChannel;
using fltunit::kShell;
using fltunit::kTsh;

class FloatingStresses : public fltunit::FloatingUnit {
  protected:
    std::int64_t failure(long check, long n) {
        return e().uhx.floating.failures(fl::entry(check, n, 1));
    }
    // Set-up and plate of load case n, then its moments and stresses (one run).
    FltTshCaseEnd runOnce(long n) {
        EXPECT_EQ(floatingCaseSetUp(e(), n), FltTshCase::Ready);
        EXPECT_TRUE(floatingCasePlate(e()));
        return floatingCaseStresses(e());
    }
    // A whole TSUFLT call of component 11 at h 0.75: false when a status line names `what`.
    void callEndsWith(const char* what) {
        std::int64_t comp = 11, status = 5;
        float h = 0.75f;
        TSUFLT(e(), comp, h, status);
        EXPECT_EQ(h, 0.75f) << what;
        EXPECT_EQ(status, 0) << what;
        EXPECT_EQ(logsWith(what), 1) << what;
    }
};

struct Word {
    long word;
    float expected, tol;
    const char* why;
};

TEST_F(FloatingStresses, StationaryUnitCase1) {
    // Letter 'd', h 1.375, case 1 (Ps 0, Pt 150), nu* 0.360300, Xa 7.16134, Za from the
    // Kelvin series, Q3 0.0272328, mu* 0.247570, ao 20.625, xs 0.438751, xt 0.543366
    // (python, single-precision x steps of Xa / 50): max |Fm| 0.0434136 at point 43,
    // x = 6.15875; sigma = 1.5 x 0.0434136 / 0.247570 x (41.25 / 1.375)^2 x (-150)
    // = -35510.1 against 1.5 x 20000; required 41.25 / sqrt(30000 x 0.24757 / (1.5 x 0.0434136
    // x 150)) = 1.49595, at 2 S 1.29553; tau = 1 / (4 x 0.2) x (41.25 / 1.375) x (-150)
    // = -5625 (Do: 150 <= 426.667) against 0.8 x 20000; Fs = max(3.25 - 0.25 (Zd + Q3 Zw)
    // Xa^4, 1.25) = 1.25 (raw 0.2276); sigma t,o = [2 (0 - 150 xt) - Xa^4 (Pe (Zd + Zv Q1)
    // + 2 Q2 Zv / ao^2)] / (2 (xt - xs)) = 7888.06; Ft,min -0.668840 at point 28
    // (x 4.01035), Ft,max 6.04474 at point 50 (x = Xa); sigma t,1 = (-150 xt + 150 Ft,min) /
    // (xt - xs) = -1738.10, sigma t,2 = 7888.05; tube load 7888.05 pi 0.049 x 0.951 = 1154.77.
    ASSERT_TRUE(start());
    ASSERT_TRUE(floatingLoadCase(e(), 1));
    EXPECT_EQ(s().caseRuns, 1);
    const Word words[] = {
        {rec::FmMax, 0.0434136f, 5e-5f, "max |Fm|"},
        {rec::FmMaxX, 6.15875f, 1e-4f, "x at point 43"},
        {rec::GrooveDepthNet, 0.f, 0.f, "one pass: no groove"},
        {rec::NetThickness, 1.375f, 0.f, "h - h'g"},
        {rec::BendingStress, -35510.1f, 36.f, "sigma"},
        {rec::BendingAllowable, 30000.f, 0.f, "1.5 S"},
        {rec::BendingFactor, 1.5f, 0.f, "design case"},
        {rec::TubeAllowableFactor, 1.f, 0.f, "design case"},
        {rec::ShearStress, -5625.f, 6.f, "tau over Do"},
        {rec::BucklingFs, 1.25f, 0.f, "Fs at its floor"},
        {rec::TubeStressO, 7888.06f, 8.f, "sigma t,o"},
        {rec::TubeCaseAllowable, 13350.f, 0.f, "St"},
        {rec::TubeFactorMin, -0.668840f, 7e-4f, "Ft,min"},
        {rec::TubeFactorMax, 6.04474f, 6e-3f, "Ft,max"},
        {rec::TubeStress1, -1738.10f, 1.8f, "sigma t,1"},
        {rec::TubeStress2, 7888.05f, 8.f, "sigma t,2"},
        {rec::TubeStressCompressive, -1738.10f, 1.8f, "the compressive one"},
        {rec::TubeLoad, 1154.77f, 1.2f, "larger |sigma t| x pi tt (dt - tt)"},
        {rec::MemberFactor, 1.5f, 0.f, "design factor of case 1"},
        {rec::ShellStress, 0.f, 0.f, "'d' ends after the tubes: no shell"},
        {rec::ChannelStress, 0.f, 0.f, "no channel"},
    };
    for (const Word& w : words)
        EXPECT_NEAR(R(w.word), w.expected, w.tol) << w.why << " (record word " << w.word << ")";
    const Word slices[] = {
        {ld::FmMax, 0.0434136f, 5e-5f, "max |Fm|"},
        {ld::RequiredBending, 1.49595f, 1.5e-3f, "by bending at 1.5 S"},
        {ld::RequiredBending2S, 1.29553f, 1.3e-3f, "by bending at 2 S"},
        {ld::ShearAllowable, 16000.f, 0.f, "0.8 S"},
        {ld::RequiredShear, 0.483398f, 5e-6f, "41.25 x 150 / (4 x 0.2 x 16000)"},
        {ld::TubeFactorMinX, 4.01035f, 1e-4f, "x at Ft,min"},
        {ld::TubeFactorMaxX, 7.16134f, 1e-4f, "x at Ft,max = Xa"},
        {ld::TubeLoad, 1154.77f, 1.2f, "tube load"},
        {ld::BucklingAllowable, 13350.f, 0.f, "no span: Johnson 24000, at most St"},
    };
    for (const Word& w : slices)
        EXPECT_NEAR(slice(w.word, 1, 1), w.expected, w.tol) << w.why << " (slice " << w.word << ")";
    EXPECT_EQ(e().uhx.joint.words(324), slice(ld::TubeLoad, 1, 1)) << "TshJointCom word 324";
    EXPECT_EQ(e().uhx.floating.scanFt(50), R(rec::TubeFactorMax));
    const std::int64_t checks[] = {1, 0, 0, 0, 0, 0};
    for (long c = 1; c <= 6; ++c) EXPECT_EQ(failure(c, 1), checks[c - 1]) << "check " << c;
    EXPECT_FALSE(s().caseFailed);
    // The same with a user thickness: the bending failure sets the case flag, not the table.
    m(cells::tubesheet::CheckOnlyThickness, slot::FrontTshValues) = 1.375f;
    ASSERT_TRUE(start());
    ASSERT_TRUE(floatingLoadCase(e(), 1));
    EXPECT_TRUE(s().caseFailed);
    EXPECT_EQ(failure(fl::BendingCheck, 1), 0);
}

TEST_F(FloatingStresses, EqualPressuresNoDivisionByPe) {
    // Ps = Pt = 150, rear head 6, case 3: Pe = 0, rho s = rho c so Q2 = 0 up to rounding;
    // sigma = 6 Q2 / (mu* h^2) ~ 0, Fs 1.25, sigma t = (150 xs - 150 xt) / (xt - xs) = -150.
    rc(rc::ShellSideDesignPressure) = 150.f;
    ASSERT_TRUE(start());
    ASSERT_EQ(runOnce(3), FltTshCaseEnd::Done);
    EXPECT_EQ(R(rec::Pe), 0.f);
    EXPECT_EQ(R(rec::Q3), 0.f);
    EXPECT_LT(std::fabs(R(rec::BendingStress)), 1.f);
    EXPECT_EQ(R(rec::BucklingFs), 1.25f);
    for (long w : {rec::TubeStressO, rec::TubeStress1, rec::TubeStress2})
        EXPECT_NEAR(R(w), -150.f, 0.2f) << "record word " << w;
    EXPECT_LT(slice(ld::RequiredBending, 1, 3), 0.01f);
    EXPECT_EQ(R(rec::ShearStress), 0.f);
}

TEST_F(FloatingStresses, GrooveAndBendingAllowable) {
    // hg of tubesheet 11 0.1875 with two passes; S 20000 in both sets; letter 'a' for its
    // eight cases. h'g = hg - ctt (0) in cases 1 to 3, hg - g with a groove allowance g, 0
    // from case 4 on. Allowable of sigma: 1.5 S to case 4, max(3 S, doubled yield) above.
    in(in::FrontHeadType) = 4.f;
    m(cells::side::TubeSidePasses) = 2.f;
    m(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet) = 0.1875f;
    m(cells::tubesheet::TubeSideRecess, slot::RearTubesheet) = 0.1875f;
    struct Case {
        std::int64_t component;
        float passes, g, yield;
        long n;
        float hg, hgNet, allow, factor;
        const char* why;
    };
    const Case cases[] = {
        {11, 2, 0, 0, 1, 0.1875f, 0.1875f, 30000.f, 1.5f, "case 1: hg - ctt"},
        {11, 2, 0.0625f, 0, 3, 0.1875f, 0.125f, 30000.f, 1.5f, "case 3: hg - g"},
        {11, 2, 0, 0, 4, 0.1875f, 0.f, 30000.f, 1.5f, "case 4: no groove, still 1.5 S"},
        {11, 2, 0, 0, 5, 0.1875f, 0.f, 60000.f, 3.f, "case 5: 3 S"},
        {11, 2, 0, 70000.f, 5, 0.1875f, 0.f, 70000.f, 2.f, "case 5: the doubled yield"},
        {11, 1, 0, 0, 1, 0.f, 0.f, 30000.f, 1.5f, "one pass: no groove"},
        {12, 2, 0, 0, 1, 0.f, 0.f, 30000.f, 1.5f, "floating, two passes: no groove"},
    };
    for (const Case& c : cases) {
        m(cells::side::TubeSidePasses) = c.passes;
        m(cells::tubesheet::FrontTshCladThickness) = c.g;
        ASSERT_TRUE(start(c.component, 1.375f)) << c.why;
        R(rec::TshDoubledYield) = c.yield;
        ASSERT_EQ(floatingCaseSetUp(e(), c.n), FltTshCase::Ready) << c.why;
        ASSERT_TRUE(floatingCasePlate(e())) << c.why;
        floatingCaseStresses(e());
        EXPECT_EQ(R(rec::GrooveDepth), c.hg) << c.why;
        EXPECT_EQ(R(rec::GrooveDepthNet), c.hgNet) << c.why;
        EXPECT_EQ(R(rec::NetThickness), 1.375f - c.hgNet) << c.why;
        EXPECT_EQ(R(rec::BendingAllowable), c.allow) << c.why;
        EXPECT_EQ(R(rec::BendingFactor), c.factor) << c.why;
        EXPECT_EQ(R(rec::TubeAllowableFactor), c.n <= 4 ? 1.f : 2.f) << c.why;
    }
}

TEST_F(FloatingStresses, ShearDiameter) {
    // tau = D Pe / (4 mu h), mu 0.2, h 1.375; DL 40 (input 1168); 3.2 S mu h / Do = 426.667.
    in(in::ShearReferenceDiameter) = 40.f;
    struct Case {
        float pt, choice, tau, required;
        std::int64_t check;
        const char* why;
    };
    const Case cases[] = {
        {150.f, 0.f, -5625.f, 0.483398f, 0, "|Pe| 150 <= 426.667: Do"},
        {150.f, 2.f, -5454.55f, 0.46875f, 0, "input 89 = 2: DL"},
        {500.f, 0.f, -18181.8f, 1.5625f, 1, "|Pe| 500 > 426.667: DL, above 16000"},
    };
    for (const Case& c : cases) {
        rc(rc::TubeSideDesignPressure) = c.pt;
        in(in::ShearDiameterChoice) = c.choice;
        ASSERT_TRUE(start()) << c.why;
        runOnce(1);
        EXPECT_NEAR(R(rec::ShearStress), c.tau, std::fabs(c.tau) * 1e-5f) << c.why;
        EXPECT_NEAR(slice(ld::RequiredShear, 1, 1), c.required, 1e-5f) << c.why;
        EXPECT_EQ(failure(fl::ShearCheck, 1), c.check) << c.why;
    }
}

TEST_F(FloatingStresses, BucklingRemembersTheThicknessOnly) {
    // Span 200: l / rt = 200 / 0.336675 = 594.044 above Ct = sqrt(2 pi^2 28.3e6 / 30000)
    // = 136.458: Euler Ftc = pi^2 28.3e6 / (1.25 x 594.044^2) = 633.197 below St; sigma t,1
    // -1738.10 is beyond it: h is remembered, check 4 stays clear; with a user thickness
    // nothing is remembered.
    e().uhx.floating.calls.unsupportedSpan = [](Engine&, float) { return 200.f; };
    for (float user : {0.f, 1.375f}) {
        m(cells::tubesheet::CheckOnlyThickness, slot::FrontTshValues) = user;
        ASSERT_TRUE(start());
        ASSERT_TRUE(floatingLoadCase(e(), 1));
        EXPECT_NEAR(R(rec::BucklingEuler), 633.197f, 0.7f);
        EXPECT_NEAR(R(rec::BucklingAllowable), 633.197f, 0.7f);
        EXPECT_EQ(s().bucklingThickness, user > 0.f ? 0.f : 1.375f) << user;
        EXPECT_EQ(failure(fl::BucklingCheck, 1), 0) << user;
    }
}

TEST_F(FloatingStresses, UnusableDivisorsEndTheCall) {
    struct Case {
        const char* what;
        float passes, recess, pitch, S;
    };
    const Case cases[] = {
        {"thickness under the groove h - h'g", 2.f, 2.f, 1.25f, 20000.f},  // hg 2 > h 1.375
        {"ligament efficiency mu", 1.f, 0.f, 1.f, 20000.f},  // p = dt; mu* stays positive
        {"allowable of the bending stress", 1.f, 0.f, 1.25f, 0.f},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
        m(cells::side::TubeSidePasses) = c.passes;
        m(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet) = c.recess;
        m(cells::bundle::TubePitch) = c.pitch;
        lib.base.values[{kTsh, propcode::Allowable}] = c.S;
        callEndsWith(c.what);
        EXPECT_EQ(R(rec::TubeStressO), 0.f) << c.what << ": nothing of the tubes";
    }
}

// Shell and channel of letter 'a' (front head 4), case 1, with allowables Ss = Sc = 1 (1.5
// exceeded) and a doubled yield of 1e9 (SPS = 1e9, so min(Sy, SPS / 2) = Sy). The yields are
// set against the bending stresses of a probe run: Sy = k |sigma b| gives
// f = 1.4 - 0.4 |sigma b| / Sy = 1.4 - 0.4 / k.
class FloatingMembers : public FloatingStresses {
  protected:
    void SetUp() override {
        FloatingStresses::SetUp();
        in(in::FrontHeadType) = 4.f;
    }
    // The shell and channel bending stresses of case 1 with allowables too high to fail.
    std::pair<float, float> probe() {
        lib.base.values[{kShell, propcode::Allowable}] = 1e9f;
        lib.base.values[{kChannel, propcode::Allowable}] = 1e9f;
        EXPECT_TRUE(start());
        EXPECT_EQ(runOnce(1), FltTshCaseEnd::Done);
        return {std::fabs(R(rec::ShellBendingStress)), std::fabs(R(rec::ChannelBendingStress))};
    }
    void weak(float shellYield, float channelYield) {
        lib.base.values[{kShell, propcode::Allowable}] = 1.f;
        lib.base.values[{kChannel, propcode::Allowable}] = 1.f;
        lib.base.values[{kShell, propcode::Yield}] = shellYield;
        lib.base.values[{kChannel, propcode::Yield}] = channelYield;
        ASSERT_TRUE(start());
        s().shellDoubledYield = s().channelDoubledYield = 1e9f;
    }
};

TEST_F(FloatingMembers, ShellFactorDecides) {
    const auto [sb, cb] = probe();
    ASSERT_GT(sb, 0.f);
    ASSERT_GT(cb, 0.f);
    // Membrane stresses of case 1 (Ps 0, Pt 150, Pe -150): the shell's ao^2 / (ts (2 as + ts))
    // [Pe + (rho s^2 - 1)(0 - 150)] + as^2 / (ts (2 as + ts)) 150 = 0, since ao^2 rho s^2 =
    // as^2 (as 21, ts 0.5625); the channel's ac^2 / (tc (Dc + tc)) 150 = 21.0625^2 / (0.375 x
    // 42.5) x 150 = 4175.33.
    EXPECT_NEAR(R(rec::ShellMembrane), 0.f, 0.02f);
    EXPECT_NEAR(R(rec::ChannelMembrane), 4175.33f, 0.05f);
    EXPECT_EQ(R(rec::MemberFactor), 1.5f);
    struct Case {
        float k;  // Sy,s = k |sigma s,b|
        float f;
        std::int64_t check;
        int logs;
        const char* why;
    };
    const Case cases[] = {
        {0.8f, 0.9f, 1, 0, "f = 1.4 - 0.5 = 0.9: restart"},
        {2.f, 1.2f, 0, 0, "f = 1.4 - 0.2 = 1.2 > 1: cleared, on to the channel"},
        {0.1f, -2.6f, 1, 1, "f = 1.4 - 4 <= 0: failed without restart"},
        {0.f, 1.f, 1, 1, "no yield: no factor, failed without restart"},
    };
    for (const Case& c : cases) {
        tree_.host.logs.clear();
        weak(c.k * sb, 1e9f);  // the channel's f = 1.4 - 0.4 cb / 1e9 passes
        const FltTshCaseEnd end = runOnce(1);
        EXPECT_NEAR(R(rec::ShellPlasticFactor), c.f, 1e-4f * std::fabs(c.f)) << c.why;
        EXPECT_EQ(failure(fl::ShellCheck, 1), c.check) << c.why;
        EXPECT_EQ(logsWith("shell"), c.logs) << c.why;
        EXPECT_EQ(end, c.f > 0.f && c.f < 1.f ? FltTshCaseEnd::Restart : FltTshCaseEnd::Done)
            << c.why;
        EXPECT_EQ(s().shellPass, end == FltTshCaseEnd::Restart) << c.why;
        const bool factor = c.k > 0.f;
        EXPECT_EQ(R(rec::ShellCaseAllowable), factor ? 1e9f : 1.5f)
            << c.why << ": SPS,s once a factor is formed, else 1.5 Ss";
        EXPECT_EQ(R(rec::ShellReducedYield), c.k * sb) << c.why;
        EXPECT_EQ(R(rec::ShellSpsFactor), 2.f) << c.why;
    }
}

TEST_F(FloatingMembers, BothMembersRestartAtMostThreeRuns) {
    const auto [sb, cb] = probe();
    // Sy = |sigma b| / 1.5: f = 1.4 - 0.6 = 0.8 for the shell; the channel's bending stress
    // after the shell restart stays near the probe's, so its f is near 0.8 as well.
    weak(sb / 1.5f, cb / 1.5f);
    ASSERT_TRUE(floatingLoadCase(e(), 1));
    EXPECT_EQ(s().caseRuns, 3) << "the first run and one restart each for shell and channel";
    EXPECT_TRUE(s().shellPass);
    EXPECT_TRUE(s().channelPass);
    EXPECT_NEAR(R(rec::ShellPlasticFactor), 0.8f, 1e-5f);
    EXPECT_NEAR(R(rec::ShellModulusReduced), 0.8f * R(rec::ShellModulus),
                1e-5f * R(rec::ShellModulus));
    EXPECT_LT(R(rec::ChannelPlasticFactor), 1.f);
    EXPECT_GT(R(rec::ChannelPlasticFactor), 0.f);
    EXPECT_EQ(slice(ld::ShellPlasticFactor, 1, 1), R(rec::ShellPlasticFactor));
    // Case control 2 (creep flag 2, hinge options): no factor, one run.
    in(in::UhxCaseControl) = 2.f;
    weak(sb / 1.5f, cb / 1.5f);
    ASSERT_TRUE(floatingLoadCase(e(), 1));
    EXPECT_EQ(s().caseRuns, 1);
    EXPECT_FALSE(s().shellPass);
    EXPECT_EQ(R(rec::ShellPlasticFactor), 1.f);
}

TEST_F(FloatingMembers, ConicalChannelMembrane) {
    // A front cone of 30 degrees on letter 'a': Dc 30, tc 0.5, ac 15, Pt 150, h 0.5:
    // sigma c,m = ac^2 / (tc (Dc + tc) cos 30) Pt = 225 / (0.5 x 30.5 x 0.866025) x 150.
    rc(rc::StartThickness) = 0.5f;
    m(col::Material, slot::FrontCylinder) = 0.f;
    m(cells::cylinder::FrontHeadType) = 25.f;
    m(col::Material, slot::FrontCover) = kChannel;
    m(col::ID, slot::FrontCylinder) = 30.f, m(col::Thickness, slot::FrontCylinder) = 0.5f;
    m(cells::cover::FrontConeAngleOrWeight) = 30.f;
    lib.base.values[{kShell, propcode::Allowable}] = 1e9f;  // the shell does not restart
    ASSERT_TRUE(start());
    ASSERT_TRUE(s().conicalChannel);
    EXPECT_NE(runOnce(1), FltTshCaseEnd::Stop);
    EXPECT_NEAR(R(rec::ChannelMembrane), 2555.48f, 0.03f);
    EXPECT_GT(R(rec::ChannelStress), 0.f);
    EXPECT_TRUE(std::isfinite(R(rec::ChannelBendingStress)));
}

}  // namespace floating_stresses_test
}  // namespace
}  // namespace kalvo
