// Floating-head exchanger tubesheets by the RUVOZ rules (TSCFLT). Expected values worked by
// hand in python3 from the formulas of the method: mu* = (p - d*)/p, d* = dt - 2 et (Et/E)
// (ft/f) rho; Kt = pi et (dt - et) Et / L, Kw = 8 Nt Kt / (pi D^2), D* = E* e^3 / (12 (1 -
// nu*^2)), Xa = (Kw / D*)^0.25 D / 2; with Q = 0 the fits are Q1 = 0.7109 Xa + 0.2622, Q2 =
// 0.7269 Xa - 0.287 and Q3 from the Xa grid between 5.3 (-0.564) and 5.5 (-0.541); E*/E
// 0.47337 and nu* 0.30236 are the effective-constant curves read at h/p = 30/25.4 = 1.181
// (square pattern, mu* 0.390581); bending dP (D/e)^2 / (4 mu* Q2), shear Do dP / (4 mu0 e).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/ruvozflt.h"
#include "core/records/ruvozrb.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"
#include "tubesheets/ruvoz/floating.h"

namespace kalvo::test {
namespace {
namespace floating_test {

namespace wk = ruvozrb::wk;
namespace res = ruvozrb::res;
namespace r = ruvozflt::rec;

// Chart stand-in: E*/E charts 0.5, nu* charts 0.3, every other chart 1.0; it keeps the
// chart numbers asked for.
std::vector<float> gCharts;
float recordingChart(Engine&, float chart, float, float) {
    gCharts.push_back(chart);
    if (chart == 24.f || chart == 25.f) return 0.5f;
    if (chart == 26.f || chart == 27.f) return 0.3f;
    return 1.f;
}

class RuvozFloating : public ::testing::Test {
  protected:
    FakeHost host_;
    std::unique_ptr<Engine> e_ = makeEngine(&host_);
    Engine& e() { return *e_; }
    float& W(long w) { return e().store.work(w); }
    float& A(long w) { return e().store.out(w); }

    // The stationary tubesheet of a floating-head unit, SI (mm, N/mm2), configuration 7:
    // Psd 1.0, Ptd 1.6, Gs 0, Gc 900, Do 860, tubes 19.05 x 2.11, 400 at 25.4 square,
    // 6000 long, span 800; f = f20 = 130, ft 110, Ry 200, E = Et = 1.95e5, nu 0.3; no
    // allowances or groove, one pass, joint type 3, joint input 0, plate step 1.
    void SetUp() override {
        gCharts.clear();
        e().ruvoz.floating.chart = recordingChart;
        e().run.rc(rc::LengthStep) = 1.f;
        e().run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e().run.rc(rc::CurrentComponent) = 11.f;
        e().master.M(cells::bundle::TubeJointType) = 3.f;
        e().master.M(cells::bundle::OuterTubeLimit) = 860.f;
        e().input.cell(in::TubePasses) = 1.f;
        e().input.cell(in::TubeJointType) = 0.f;
        W(wk::Configuration) = 7.f;
        W(wk::RearKind) = 1.f;
        W(wk::TubeWall) = 2.11f;
        W(wk::TubeOD) = 19.05f;
        W(wk::TubeCount) = 400.f;
        W(wk::TubePitch) = 25.4f;
        W(wk::TubeFieldDiameter) = 860.f;
        W(wk::ChannelID) = W(wk::ShellID) = 880.f;
        W(wk::ChannelGasket) = 900.f;
        W(wk::ShellPressure) = 1.0f;
        W(wk::TubePressure) = 1.6f;
        W(wk::TshAllowable) = W(wk::TshAllowableAmbient) = 130.f;
        W(wk::TubeModulus) = W(wk::TshModulus) = 1.95e5f;
        W(wk::MaterialValue25) = 0.3f;
        W(wk::Cleared60) = 110.f;
        W(wk::Cleared64) = 200.f;
        W(wk::Pattern) = 3.f;
        W(wk::TubeLength) = 6000.f;
        W(wk::TubeSpan) = 800.f;
        W(wk::ChannelThkAgain) = W(wk::ShellThkAgain) = 10.f;
    }
    void TearDown() override { e().ruvoz.floating.chart = nullptr; }
};

struct WordCase {
    long word;
    float expected;
    const char* why;
    const char* source;
};

void expectWords(Engine& e, const std::vector<WordCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        const float got = e.store.out(c.word);
        EXPECT_NEAR(got, c.expected, std::max(5e-4f * std::fabs(c.expected), 1e-4f))
            << "word " << c.word;
    }
}

// The designed stationary tubesheet: raised from dt = 19.05 to 30.05 (case 2 bending at
// 29.05, L = 5941.9: -264.84 > 260; at 30.05, L = 5939.9: -254.357), required 29.7221 ->
// RNDINC 30, then the confirming pass at e = 30 (L = 6000 - 2 x 30 = 5940).
TEST_F(RuvozFloating, StationaryDesignAndConfirmingPass) {
    TSCFLT(e());
    const std::vector<WordCase> cases = {
        {r::Diameter, 900.f, "D = (Gs + Gc) / 2 with Gs taken as Gc", "by hand"},
        {r::ShellGasketUsed, 900.f, "Gs 0 replaced by Gc", "by hand"},
        {r::SeventyD, 630.f, "0.7 D", "0.7 x 900"},
        {r::LimitFactor, 2.f, "configuration 7, stationary", "by hand"},
        {r::BendingLimit, 260.f, "2 f", "2 x 130"},
        {r::ShearLimit, 104.f, "0.8 f", "0.8 x 130"},
        {r::Mu0, 0.25f, "mu0 = (p - dt) / p", "6.35 / 25.4"},
        {r::DStar, 15.4792f, "d* = 19.05 - 4.22 x 110/130", "by hand"},
        {r::MuStar, 0.390581f, "p* = p with one pass", "(25.4 - 15.4792) / 25.4"},
        {r::Q, 0.f, "no integral shell or channel", "ks = kc = 0"},
        {r::Z, 0.f, "Xa Q = 0", "by hand"},
        {r::ShellBending + 3, 0.f, "Z = 0", "by hand"},
        {r::ChannelBending + 3, 0.f, "Z = 0", "by hand"},
        {r::RequiredShear, 13.2308f, "Do |dP| / (3.2 mu0 f)", "860 x 1.6 / (3.2 x 0.25 x 130)"},
        {r::RequiredBending, 29.7021f, "after the confirming pass, Q2 3.61647",
         "900 sqrt(1.6 / (4 x 0.390581 x 3.61647 x 260))"},
        {r::RequiredOverall, 29.7021f, "largest of 71, 72, 73", "by hand"},
        {res::Face, 30.f, "RNDINC(29.7221, up, 1)", "by hand"},
        {res::Thickness, 30.f, "253 - c1 - c2", "by hand"},
        {res::Required, 30.f, "e held at word 183", "by hand"},
        {res::Check, 0.f, "no thickness given", "by hand"},
        {r::TubeLengthBetween, 5940.f, "Lt - 2 x word 253", "6000 - 60"},
        {r::Xa, 5.37002f, "(Kw / D*)^0.25 x 450", "python3 from the formulas above"},
        {r::Q1, 4.07975f, "0.7109 Xa + 0.2622", "by hand"},
        {r::Q1 + 1, 3.61647f, "0.7269 Xa - 0.287", "by hand"},
        {r::Q1 + 2, -0.55595f, "grid 5.3 .. 5.5 at k = 0", "-0.564 + 0.35 x 0.023"},
        {r::ERatio, 0.47337f, "square pattern, h/p 1.181", "curves at mu* 0.390581"},
        {r::NuStar, 0.30236f, "square pattern, h/p 1.181", "curves at mu* 0.390581"},
        {r::Bending + 1, 159.289f, "case 1", "1.0 x 30^2 / (4 x 0.390581 x 3.61647)"},
        {r::Bending + 2, -254.863f, "case 2", "-1.6 x 30^2 / (4 x 0.390581 x 3.61647)"},
        {r::Bending + 3, -95.5735f, "case 3", "-0.6 x 30^2 / (4 x 0.390581 x 3.61647)"},
        {r::Shear + 1, 28.6667f, "case 1", "860 x 1.0 / (4 x 0.25 x 30)"},
        {r::Shear + 2, -45.8667f, "case 2", "860 x -1.6 / 30"},
        {r::Shear + 3, -17.2f, "case 3", "860 x -0.6 / 30"},
        {r::AxialPressureStress + 3, 0.077051f, "sp of case 3",
         "(19.05^2 - 1.6 x 14.83^2) / (19.05^2 - 14.83^2)"},
        {r::Hoop + 3, 1.10853f, "sh of case 3", "(1.6 x 14.83 - 19.05) / 4.22"},
        {r::Radial + 3, -1.3f, "sr of case 3", "-(1.0 + 1.6) / 2"},
        {r::Euler, 109.541f, "sE", "pi^2 x 1.95e5 (19.05^2 + 14.83^2) / (16 x 800^2)"},
        {r::TubeStress0 + 3, -8.57512f, "st0 of case 3, xs 0.820789, xt 0.891393",
         "(0.820789 - 1.6 x 0.891393) / (0.891393 - 0.820789)"},
        {r::JointAllowable + 1, 88.f, "joint type 3: 0.8 fmin", "0.8 x 110"},
        {r::ChartShearThk + 2, 13.2308f, "Do |dP| / (4 mu 0.8 f)", "1376 / (4 x 0.25 x 104)"},
        {r::ChartModulus, 97500.f, "stand-in chart 0.5 x E", "0.5 x 1.95e5"},
        {r::ChartTubeStress1 + 1, 9.16844f, "st1c with F1 = 0, xo 0.803730",
         "0.803730 / (0.891393 - 0.803730)"},
        {r::ChartBuckling + 3, 70.6237f, "S - sqrt(S^2 - T)", "S = (0.91 sE + 1.14 Ry + sp) / 2"},
    };
    expectWords(e(), cases);
    // The stationary tubesheet reads no floating-head chart: F1 = F2 = 0.
    for (long k = 1; k <= 3; ++k) {
        EXPECT_EQ(A(r::CoeffF1 + k), 0.f);
        EXPECT_EQ(A(r::CoeffF2 + k), 0.f);
    }
    for (float c : gCharts) EXPECT_TRUE(c == 25.f || c == 27.f || c == 4.f || c == 6.f) << c;
    for (long w = 1; w <= 300; ++w) EXPECT_TRUE(std::isfinite(A(w))) << "word " << w;
}

// A given thickness is only checked: one pass at e = 25 (case 2 fails), no raise, flag 127.
TEST_F(RuvozFloating, GivenThicknessIsCheckedOnly) {
    struct GivenCase {
        float given, check;
        const char* why;
    };
    const GivenCase cases[] = {
        {25.f, 1.f, "too thin: case 2 bending above 260 at 25 (about -370)"},
        {40.f, 0.f, "thick enough: every case within its limits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        e().store.out.w.fill(0.f);
        W(wk::GivenThickness) = c.given;
        TSCFLT(e());
        EXPECT_EQ(A(res::Required), c.given);
        EXPECT_EQ(A(r::CaseThickness + 2), c.given);
        EXPECT_EQ(A(res::Thickness), 0.f);
        EXPECT_EQ(A(res::Check), c.check);
    }
}

// D and the flanged extension of the floating tubesheet by kind and configuration.
TEST_F(RuvozFloating, FloatingTubesheetDiameterAndExtension) {
    for (long w = wk::ChannelFlangeData; w < wk::ChannelFlangeData + 4; ++w) W(w) = 5000.f;
    W(wk::FlangeOD) = 1000.f;
    W(wk::BoltValue) = 960.f;
    W(wk::ShellGasket) = 950.f;
    e().run.rc(rc::CurrentComponent) = 12.f;
    struct KindCase {
        float fh, cfg, d, factor;
        bool ring;
        const char* why;
    };
    const KindCase cases[] = {
        {1.f, 3.f, 900.f, 1.5f, true, "fh 1, configuration 3: D = Gc, extension on Do"},
        {2.f, 2.f, 900.f, 1.5f, false, "fh 2, configuration 2: no flange data, no extension"},
        {2.f, 7.f, 925.f, 2.f, false, "fh 2, configuration 7: D = (Gs + Gc) / 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        e().store.out.w.fill(0.f);
        W(wk::FloatingKind) = c.fh;
        W(wk::Configuration) = c.cfg;
        TSCFLT(e());
        EXPECT_EQ(A(r::Diameter), c.d);
        if (c.cfg != 7.f) {
            EXPECT_EQ(A(r::ChannelGasketUsed), 900.f);
        }
        EXPECT_EQ(A(r::LimitFactor), c.factor);
        for (long w : {r::RingT1, r::RingT2, r::RingFirstValue, r::RingA4, r::RingPressure,
                       r::RingM1, r::RingM2})
            EXPECT_EQ(A(w) != 0.f, c.ring) << "word " << w;
        EXPECT_TRUE(std::isfinite(A(r::Bending + 3)));
    }
}

// The engine's own charts lack most curves: the chart-method words are 0, the Q method
// stands as with any chart, one status log line names the chart.
TEST_F(RuvozFloating, MissingChartLeavesChartMethodOut) {
    e().ruvoz.floating.chart = nullptr;
    TSCFLT(e());
    EXPECT_TRUE(host_.logged("has no data"));
    EXPECT_EQ(A(res::Face), 30.f);
    EXPECT_NEAR(A(r::RequiredBending), 29.7021f, 0.015f);
    for (long w = 1; w <= 300; ++w) EXPECT_TRUE(std::isfinite(A(w))) << "word " << w;
    for (long w = r::FlagFirst; w <= r::FlagLast; ++w) EXPECT_EQ(A(w), 0.f) << "flag " << w;
}

// Bounds and guards: a thickness held at the confirmed word is raised there, at most 100
// times; no allowable stress designs nothing.
TEST_F(RuvozFloating, HeldThicknessRaisesAndBounds) {
    struct HeldCase {
        float held, step, expected;
        const char* log;
        const char* why;
    };
    const HeldCase cases[] = {
        {20.f, 1.f, 30.f, nullptr, "held at 20: raised to 30 (29 fails case 2, -266)"},
        {1.f, 0.1f, 0.f, "confirming thickness raised",
         "100 raises of 0.1 from 1 reach 11, still too thin: the run ends with the bound's line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        e().store.out.w.fill(0.f);
        A(res::Thickness) = c.held;
        e().run.rc(rc::LengthStep) = c.step;
        TSCFLT(e());
        if (c.expected > 0.f) {
            EXPECT_NEAR(A(res::Thickness), c.expected, 1e-3f);
        }
        if (c.log) {
            EXPECT_TRUE(host_.logged(c.log));
        }
    }
}

TEST_F(RuvozFloating, NoAllowableDesignsNothing) {
    W(wk::TshAllowable) = -1.f;
    TSCFLT(e());
    EXPECT_TRUE(host_.logged("no allowable stress"));
    EXPECT_EQ(A(res::Required), 0.f);
    EXPECT_EQ(A(res::Face), 0.f);
    EXPECT_EQ(A(r::TubeOD), 19.05f);
}

// The tube-joint allowable by joint type at a given thickness of 30 (fmin = min(130, 110)).
TEST_F(RuvozFloating, JointAllowableByType) {
    W(wk::GivenThickness) = 30.f;
    struct JointCase {
        float type, allowable;
        const char* why;
        const char* source;
    };
    const JointCase cases[] = {
        {1.f, 66.f, "l / (2 dt) = 30 / 38.1 above 0.6", "0.6 x 110"},
        {7.f, 66.f, "0.6 fmin", "0.6 x 110"},
        {8.f, 88.f, "0.8 fmin", "0.8 x 110"},
        {5.f, 110.f, "no expansion: fmin, l = 0", "110"},
        {9.f, 0.f, "a type without a rule: 0, not an earlier value", "by hand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        e().store.out.w.fill(0.f);
        A(r::JointAllowable + 2) = 999.f;
        e().master.M(cells::bundle::TubeJointType) = c.type;
        TSCFLT(e());
        for (long k = 1; k <= 3; ++k) EXPECT_NEAR(A(r::JointAllowable + k), c.allowable, 1e-3f);
    }
}

// Equal design pressures: case 3 has dP = 0, so its stresses, its required thicknesses (hg'
// = 0 here) and its chart abscissa are 0. An outer tube limit of 0 leaves no tube field:
// p* = p with a status log line, and no word is infinite.
TEST_F(RuvozFloating, EqualPressuresAndNoTubeField) {
    W(wk::GivenThickness) = 30.f;
    W(wk::TubePressure) = 1.0f;
    TSCFLT(e());
    for (long w :
         {r::Bending + 3, r::Shear + 3, r::RequiredBendingCase + 3, r::RequiredShearCase + 3,
          r::Abscissa + 3, r::ChartBendingThk + 3, r::ChartShearThk + 3})
        EXPECT_EQ(A(w), 0.f) << "word " << w;
    e().store.out.w.fill(0.f);
    e().master.M(cells::bundle::OuterTubeLimit) = 0.f;
    TSCFLT(e());
    EXPECT_TRUE(host_.logged("p* = p"));
    EXPECT_EQ(A(r::PStar), 25.4f);
    for (long w = 1; w <= 300; ++w) EXPECT_TRUE(std::isfinite(A(w))) << "word " << w;
}

// Words 1 and 2: the design pressures as entered, x 0.1, or x 0.09807 for metric input.
TEST_F(RuvozFloating, EnteredPressuresByUnitSystem) {
    W(wk::GivenThickness) = 30.f;
    W(wk::ShellDesignPressure) = 10.f;
    W(wk::TubeDesignPressure) = 16.f;
    struct UnitCase {
        float units, shell, tube;
        const char* why;
    };
    const UnitCase cases[] = {
        {2.f, 1.f, 1.6f, "SI input: x 0.1"},
        {3.f, 0.9807f, 1.56912f, "metric input: 10 x 0.09807, 16 x 0.09807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        e().input.cell(in::UnitSystem) = c.units;
        TSCFLT(e());
        EXPECT_NEAR(A(r::EnteredShellPressure), c.shell, 1e-5f);
        EXPECT_NEAR(A(r::EnteredTubePressure), c.tube, 1e-5f);
    }
}

}  // namespace floating_test
}  // namespace
}  // namespace kalvo::test
