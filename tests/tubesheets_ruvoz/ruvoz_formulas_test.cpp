// Plate formulas of the RUVOZ-rule tubesheet methods: the annular plate and the U-tube
// tubesheet by configuration, worked by hand from their formulas, and the argument sets
// they refuse.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/cells/design_code.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"
#include "support/status_lines.h"
#include "tubesheets/ruvoz/ruvoz_formulas.h"

namespace kalvo {
namespace {
namespace ruvoz_formulas_test {

using test::caseTrace;
using test::show;

class RuvozFormulas : public ::testing::Test {
  protected:
    test::FakeHost host_;
    std::unique_ptr<Engine> e_ = test::makeEngine(&host_);
    Engine& e() { return *e_; }
    // The status lines that came in the run (the log writes a text once and counts it after).
    long logLines() const { return test::StatusLineCount(*e_, host_, true).all(); }
    // Under the RUVOZ rules themselves (not as a comparison beside another code).
    void SetUp() override { e().master.M(cells::general::DesignCodeSpec) = 2.f; }
};

// ---- annular plate ----

// Relative closeness for values of any size.
void expectClose(float got, double want, double rel, const char* what) {
    EXPECT_NEAR(got, want, std::fabs(want) * rel + 1e-6) << what;
}

// a 20, b 15, r2 10, r1 18, nu 0.3, W 1000, p 100, S1 = S2 20000, F 500 (pi = 3.14159):
// K1 = 800/(1.3 x 400 + 0.7 x 225) = 1.180812, L1 = 0.35 x 76/400 + 1.3 ln(20/18) =
// 0.203469; K2 = 800/(520 + 70) = 1.355932, L2 = 0.35 x 300/400 + 1.3 ln 2 = 1.163591;
// M1 = 1000 x 3.75 x (0.240260 - 1.577734) = -5015.60, t1 = sqrt(6 x 5015.60/(pi 15 x
// 20000)) = 0.178691; Q = (pi/16) 15 (324 - 225 + 324 x 1.3 ln(20/18) + 0.175 x (180000 -
// 50625 - 104976)/400) = 453.721; A1 = K1 (45372.1 + 500 x 3.75 x L1) = 54026.4;
// A2 = K2 (25446.9 + 500) 3.75 L2 = 153516; M2 = -99490.0, t2 = sqrt(6 x 99490.0/(pi 15 x
// 20000)) = 0.795848; required = max(t1, t2).
constexpr AnnularPlateArgs kPlate{20.f,   15.f,  10.f,    18.f,    0.3f,
                                  1000.f, 100.f, 20000.f, 20000.f, 500.f};

TEST_F(RuvozFormulas, AnnularPlateWorkedCase) {
    const AnnularPlateResult r = ANNPLT(e(), kPlate);
    expectClose(r.m1, 5015.60, 2e-5, "|M1|");
    expectClose(r.t1, 0.178691, 2e-5, "t1");
    expectClose(r.m2, 99490.0, 2e-5, "|M2|");
    expectClose(r.t2, 0.795848, 2e-5, "t2");
    expectClose(r.required, 0.795848, 2e-5, "required = t2");
    EXPECT_EQ(logLines(), 0);
}

TEST_F(RuvozFormulas, AnnularPlateSpecialSets) {
    // No load at all: nothing to carry.
    AnnularPlateArgs unloaded = kPlate;
    unloaded.w = unloaded.p = unloaded.f = 0.f;
    const AnnularPlateResult none = ANNPLT(e(), unloaded);
    EXPECT_EQ(none.required, 0.f);
    EXPECT_EQ(none.m1, 0.f);
    EXPECT_EQ(none.m2, 0.f);

    // r1 = r2 = b: K1 = K2 and L1 = L2, so M1 = W (b/4)(K1 L1 - K2 L2) = 0. The pressure
    // and edge force then cancel too: with r1 = b, Q = (pi/16) b^3 ((1 + nu) ln(a/b) +
    // (1 - nu)/2 (a^2 - b^2)/a^2) = (pi/16) b^3 L1, so M2 = K1 p (Q - (pi/16) b r1^2 L1) = 0
    // (L1 = 0.527112, Q = 349.306, A1 = 42413.5 before the cancelling: single-precision
    // rounding leaves a few hundredths, t2 below 0.001).
    AnnularPlateArgs same = kPlate;
    same.r1 = same.r2 = same.b = 15.f;
    const AnnularPlateResult r = ANNPLT(e(), same);
    EXPECT_EQ(r.m1, 0.f);
    EXPECT_EQ(r.t1, 0.f);
    EXPECT_NEAR(r.m2, 0.f, 0.05f);
    EXPECT_NEAR(r.required, 0.f, 1e-3f);
    EXPECT_EQ(logLines(), 0);
}

// Radii and allowable stresses of 0 or less, and a Poisson ratio that makes the
// denominator of K1 vanish (a 1, b 3, nu 1.25: 2.25 x 1 - 0.25 x 9 = 0): zero moments and
// thicknesses, one status log line each, never a NaN.
TEST_F(RuvozFormulas, AnnularPlateRefusesWhatItCannotEvaluate) {
    struct Case {
        AnnularPlateArgs in;
        const char* why;
    };
    auto with = [](auto change) {
        AnnularPlateArgs a = kPlate;
        change(a);
        return a;
    };
    const Case cases[] = {
        {with([](AnnularPlateArgs& a) { a.a = 0.f; }), "outer radius 0"},
        {with([](AnnularPlateArgs& a) { a.b = -15.f; }), "negative moment radius"},
        {with([](AnnularPlateArgs& a) { a.r1 = 0.f; }), "first load circle at the centre"},
        {with([](AnnularPlateArgs& a) { a.r2 = -1.f; }), "negative second load circle"},
        {with([](AnnularPlateArgs& a) { a.s1 = 0.f; }), "no allowable stress"},
        {with([](AnnularPlateArgs& a) { a.s2 = -20000.f; }), "negative allowable stress"},
        {with([](AnnularPlateArgs& a) { a.r1 = std::nanf(""); }), "a radius that is no number"},
        {with([](AnnularPlateArgs& a) {
             a.a = 1.f;
             a.b = 3.f;
             a.r1 = a.r2 = 0.5f;
             a.nu = 1.25f;
         }),
         "K1 without a finite value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const long before = logLines();
        const AnnularPlateResult r = ANNPLT(e(), c.in);
        EXPECT_EQ(r.required, 0.f);
        EXPECT_EQ(r.t1, 0.f);
        EXPECT_EQ(r.m1, 0.f);
        EXPECT_EQ(r.t2, 0.f);
        EXPECT_EQ(r.m2, 0.f);
        EXPECT_EQ(logLines(), before + 1);
    }
}

// ---- U-tube tubesheet ----

constexpr float kUntouched = -777.f;

// Every output holds kUntouched, so that what a configuration writes shows.
UTubePlateArgs uTube(float config) {
    UTubePlateArgs a;
    a.config = config;
    a.nu1 = a.nu2 = a.nup = 0.3f;
    a.e1 = a.e2 = 28.3e6f;
    a.ep = 11.32e6f;
    a.t1 = a.t2 = 0.5f;
    a.d1c = a.d2c = a.dp = 30.f;
    a.h = 2.f;
    a.p1 = 150.f;
    a.p2 = 300.f;
    a.l = 29.f;
    a.mu = 0.25f;
    a.kExp = 1.f;
    a.c0 = 0.125f;
    a.mus = 0.2f;
    a.s = 20000.f;
    a.k = a.mw = a.ma = a.mb = a.tb = a.ts = a.i = a.n = a.o = a.mmax = kUntouched;
    return a;
}

struct UTubeOut {
    double k, mw, ma, mb, mmax, tb, ts;
    const char* why;
    const char* source;
};

// Configuration 1. g = 1/(12 x 0.91)^0.75 = 0.166469; s = 28.3e6 x 0.5^2.5/sqrt(30.5) =
// 905861; Wp = 11.32e6/0.7 x 8/30 = 4.31238e6; K = 12 x 2 g s/Wp = 0.839245; x = 1.7/
// sqrt(2.73) = 1.028887. P1 150, P2 300: Mw = 0.125 x 1.028887 x 15 x (300 - 150) =
// 289.374; MA = -(K x 28.125 x 150 + Mw)/(K + 1) = -2082.34; (30/29)^(2 ln 0.25) = 0.910287,
// MB = 0.910287 (MA + 14.0625 x 3.3 x 150) = 4440.92; tb = sqrt(6 x 4440.92/(0.25 x
// 40000)) + 0.125 = 1.757346; ts = 29/(4 x 0.2 x 0.8 x 20000) x 150 = 0.339844.
TEST_F(RuvozFormulas, UTubePlateIntegralWithTwoCylinders) {
    struct Case {
        UTubePlateArgs in;
        UTubeOut want;
    };
    UTubePlateArgs equal = uTube(1.f);
    equal.p2 = 150.f;
    equal.t2 = 0.375f;
    UTubePlateArgs solid = uTube(1.f);
    solid.mu = 1.f;
    const Case cases[] = {
        {uTube(1.f),
         {0.839245, 289.374, -2082.34, 4440.92, 4440.92, 1.757346, 0.339844,
          "pressures 150 and 300", "worked by hand from the configuration 1 formulas"}},
        // t2 0.375: s2 = 28.3e6 x 0.375^2.5/sqrt(30.375) = 442188; K = 12 g (s1 + s2)/Wp =
        // 0.624457; Mw = 0.125 x 1.028887 x 150 x 30 x 0.125 = 72.3436; MA = -Mw/(K + 1) =
        // -44.5340; MB = 0.910287 MA = -40.5387; tb = sqrt(6 x 44.5340/10000) + 0.125 =
        // 0.288464; ts = 0.
        {equal,
         {0.624457, 72.3436, -44.5340, -40.5387, 44.5340, 0.288464, 0.0,
          "equal pressures: MA = -Mw/(K + 1), no shear", "worked by hand"}},
        // mu 1: the factor (Dp/L)^(2k ln 1) is 1; MB = -2082.34 + 14.0625 x 3.3 x 150 =
        // 4878.59; tb = sqrt(6 x 4878.59/40000) + 0.125 = 0.980447.
        {solid,
         {0.839245, 289.374, -2082.34, 4878.59, 4878.59, 0.980447, 0.339844,
          "ligament efficiency 1: no thickness factor", "worked by hand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.want.why, c.want.source));
        UTubePlateArgs a = c.in;
        TSCUTF(e(), a);
        expectClose(a.k, c.want.k, 3e-5, "K");
        expectClose(a.mw, c.want.mw, 3e-5, "Mw");
        expectClose(a.ma, c.want.ma, 3e-5, "MA");
        expectClose(a.mb, c.want.mb, 3e-5, "MB");
        expectClose(a.mmax, c.want.mmax, 3e-5, "Mmax");
        expectClose(a.tb, c.want.tb, 3e-5, "tb");
        expectClose(a.ts, c.want.ts, 3e-5, "ts");
        EXPECT_EQ(a.i, kUntouched) << "ring terms are not written";
        EXPECT_EQ(a.n, kUntouched);
        EXPECT_EQ(a.o, kUntouched);
    }
    EXPECT_EQ(logLines(), 0);
}

// Configurations 2 to 5 with j 1.5, h 2, d1 29, d2 33, d3 31, W 100, L 28, nup 0.3, K1 1.2,
// K2 2.5, K3 1.25, Q1 = P1 150, Q2 = P2 300 (pi 3.1415926): rho = 0.75; O = 2.335 x 0.75 x
// sqrt(3/29) + 2.825 x 0.421875 x sqrt(29/3) + 3.631 x 0.5625 = 6.311146; N = max(32/28,
// 33/28) = 1.178571; I = 0.7/1.2 x (2 x 6.311146 + ln N) = 7.458847; Y = 100 x 31/(2 pi
// 28) x (1 - 33/31) = -1.136821; T2 = 2 (33/28 - 1)((33/28)^2 + 1) 150 = 127.9838; T3 = 2
// (29/28 - 1)((29/28)^2 + 1) 300 = 44.41509; T4 = I (-150) = -1118.827; MA = (Y + 24.5
// (T2 - T3 - T4))/(I + 1) = 3482.456; MB = MA + 12.25 x 3.3 x (-150) = -2581.294; tb =
// sqrt(6 x 3482.456/10000) + 0.125 = 1.570501; ts = 28/12800 x 150 = 0.328125.
TEST_F(RuvozFormulas, UTubePlateWithRing) {
    for (float config : {2.f, 3.f, 4.f, 5.f}) {
        SCOPED_TRACE(
            caseTrace("plate with a ring", "worked by hand", {show("configuration", config)}));
        UTubePlateArgs a = uTube(config);
        a.j = 1.5f;
        a.d1 = 29.f;
        a.d2 = 33.f;
        a.d3 = 31.f;
        a.w = 100.f;
        a.l = 28.f;
        a.k1 = 1.2f;
        a.k2 = 2.5f;
        a.k3 = 1.25f;
        a.q1 = 150.f;
        a.q2 = 300.f;
        TSCUTF(e(), a);
        expectClose(a.o, 6.311146, 3e-5, "O");
        expectClose(a.n, 1.178571, 3e-5, "N");
        expectClose(a.i, 7.458847, 3e-5, "I");
        expectClose(a.ma, 3482.456, 3e-5, "MA");
        expectClose(a.mb, -2581.294, 3e-5, "MB");
        expectClose(a.mmax, 3482.456, 3e-5, "Mmax");
        expectClose(a.tb, 1.570501, 3e-5, "tb");
        expectClose(a.ts, 0.328125, 3e-5, "ts");
        EXPECT_EQ(a.k, kUntouched) << "the cylinder terms are not written";
        EXPECT_EQ(a.mw, kUntouched);
    }
    EXPECT_EQ(logLines(), 0);
}

// Configurations 6 and 7: tb = sqrt(3 x 3.3/32) x (30/29)^(ln 0.25) x 30 x sqrt(150/(0.25
// x 40000)) + 0.125 = 0.556215 x 0.954090 x 30 x 0.122474 + 0.125 = 2.074839; ts as in
// configuration 1; MA, MB and Mmax keep what they held.
TEST_F(RuvozFormulas, UTubePlateAlone) {
    for (float config : {6.f, 7.f}) {
        SCOPED_TRACE(caseTrace("plate alone", "worked by hand", {show("configuration", config)}));
        UTubePlateArgs a = uTube(config);
        TSCUTF(e(), a);
        expectClose(a.tb, 2.074839, 3e-5, "tb");
        expectClose(a.ts, 0.339844, 3e-5, "ts");
        EXPECT_EQ(a.ma, kUntouched);
        EXPECT_EQ(a.mb, kUntouched);
        EXPECT_EQ(a.mmax, kUntouched);
        EXPECT_EQ(a.k, kUntouched);
        EXPECT_EQ(a.mw, kUntouched);
    }
}

TEST_F(RuvozFormulas, UTubeOtherCodesWriteNothing) {
    for (float config : {0.f, 8.f, 9.f, -1.f, 1.5f, std::nanf("")}) {
        SCOPED_TRACE(
            caseTrace("no such configuration", "the formula set", {show("configuration", config)}));
        UTubePlateArgs a = uTube(config);
        TSCUTF(e(), a);
        for (float out : {a.k, a.mw, a.ma, a.mb, a.tb, a.ts, a.i, a.n, a.o, a.mmax})
            EXPECT_EQ(out, kUntouched);
    }
    EXPECT_EQ(logLines(), 0);
}

// A dimension, allowable stress or ligament efficiency of 0 or less, or terms without a
// finite value (a cylinder Poisson ratio of 1 makes 1 - nu^2 vanish): the configuration's
// outputs are 0, the others untouched, one status log line.
TEST_F(RuvozFormulas, UTubeRefusesWhatItCannotEvaluate) {
    struct Case {
        float config;
        void (*change)(UTubePlateArgs&);
        const char* why;
    };
    const Case cases[] = {
        {1.f, [](UTubePlateArgs& a) { a.mu = 0.f; }, "no ligament efficiency"},
        {1.f, [](UTubePlateArgs& a) { a.s = -1.f; }, "negative allowable stress"},
        {1.f, [](UTubePlateArgs& a) { a.dp = 0.f; }, "no plate diameter"},
        {1.f, [](UTubePlateArgs& a) { a.d1c = 0.f; }, "no cylinder diameter"},
        {1.f, [](UTubePlateArgs& a) { a.nu1 = 1.f; }, "cylinder terms without a value"},
        {3.f, [](UTubePlateArgs& a) { a.mus = 0.f; }, "no shear ligament efficiency"},
        {3.f, [](UTubePlateArgs& a) { a.k1 = 0.f; }, "ring modulus term 0"},
        {6.f, [](UTubePlateArgs& a) { a.l = 0.f; }, "no reference diameter"},
        {7.f, [](UTubePlateArgs& a) { a.mu = -0.5f; }, "negative ligament efficiency"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UTubePlateArgs a = uTube(c.config);
        // A ring that configurations 2 to 5 can read.
        a.j = 1.5f;
        a.d1 = 29.f;
        a.d2 = 33.f;
        a.d3 = 31.f;
        a.k1 = 1.2f;
        a.k2 = 2.5f;
        a.k3 = 1.25f;
        c.change(a);
        const long before = logLines();
        TSCUTF(e(), a);
        EXPECT_EQ(a.tb, 0.f);
        EXPECT_EQ(a.ts, 0.f);
        if (c.config <= 5.f) {
            EXPECT_EQ(a.ma, 0.f);
            EXPECT_EQ(a.mb, 0.f);
            EXPECT_EQ(a.mmax, 0.f);
        } else {
            EXPECT_EQ(a.ma, kUntouched);
            EXPECT_EQ(a.mmax, kUntouched);
        }
        if (c.config == 1.f) {
            EXPECT_EQ(a.k, 0.f);
            EXPECT_EQ(a.mw, 0.f);
            EXPECT_EQ(a.i, kUntouched);
        }
        if (c.config == 3.f) {
            EXPECT_EQ(a.i, 0.f);
            EXPECT_EQ(a.k, kUntouched);
        }
        EXPECT_EQ(logLines(), before + 1);
    }
}

}  // namespace ruvoz_formulas_test
}  // namespace
}  // namespace kalvo
