// The Zick analysis of a horizontal vessel on two saddles: the angle factors, the K6 rule,
// the saddle loads by statics, the stresses of one worked unit, the wear plate, the ends,
// the eight checks with their one warning, the material lookups, the sound ends of zero
// divisors, and the saddle loads that the driver hands to the saddle sizing.
//
// The worked unit (US): shell Di 96, tn 0.5, c 0 (t 0.5); hemispherical ends Di 96, E 1.0,
// th 0.5; P 100, L 480, theta 120, b 8, no wear plate, A1 = A2 = 60, H1 = H2 = 24;
// W 60000 at x 300 between saddles at 60 and 540; S 17500, E 29.0e6. By hand:
//   R = (96 + 0.5) / 2 = 48.25; PS = 100 x 48.25 / (2 x 0.5) = 4825
//   Q2 = 60000 (300 - 60) / (540 - 60) = 30000; Q1 = 30000
//   t E / (16 R) = 0.5 x 29e6 / 772 = 18782.38; A/R = 60 / 48.25 = 1.24352
//   R^2 - H^2 = 2328.0625 - 576 = 1752.0625; 1 + 4H/(3L) = 1 + 96/1440 = 1.066667
//   Mm = 3.6e6 [(1 + 3504.125/230400) / 1.066667 - 0.5] = 3.6e6 x 0.451758 = 1626330
//   sigma_m = 1626330 / (pi x 2328.0625 x 0.5 = 3656.890) = 444.728
//   Ms = -30000 [60 - (60 - 7.5 + 1752.0625/960) / 1.066667] = -30000 x 9.070251 = -272107.5
//   sigma_s = -272107.5 / (0.106611 x 3656.890) = -697.949
//   T = 30000 x 360 / 512 = 21093.75; tau_r = T / (pi x 48.25 x 0.5) = 278.315
//   tau2 = 1.17069 T / 24.125 = 1023.60
//   x = 0.78 sqrt(24.125) = 3.83114; b + 2x = 15.66228
//   S5 = S5w = -0.760258 x 30000 / (0.5 x 15.66228) = -2912.44
//   sigma_q = -30000 / (4 x 0.5 x 15.66228) = -957.715
//   S4 (L = 480 >= 8R = 386) = -957.715 - 3 x 0.0528517 x 30000 / (2 x 0.25) = -10471.03

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/status_lines.h"
#include "supports/records.h"
#include "supports/steps.h"
#include "supports/zicana.h"

namespace kalvo {
namespace {
namespace zick_test {

constexpr MasterCell kWeight{6, 123}, kGravity{13, 129}, kSaddle1At{6, 47}, kSaddle2At{6, 48},
    kQ1{22, 129}, kQ2{23, 129};
constexpr long kLoad1 = 116, kLoad2 = 117;  // input ids: given saddle loads
constexpr long kShellSteel = 311;
constexpr long kEndSteel = 312;
constexpr long kOtherEndSteel = 313;
constexpr long kSaddleSteel = 314;
constexpr long kBoltSteel = 315;

// The arguments of one call.
struct Unit {
    std::array<float, 50> shell{}, endA{}, endB{};
    float p = 100.f, temperature = 200.f, length = 480.f, angle = 120.f, width = 8.f,
          wear = 0.f, a1 = 60.f, a2 = 60.f, yield = 0.f, allowable = 0.f, depthA = 24.f,
          depthB = 24.f, typeA = 3.f, typeB = 3.f;
};

// A shell or end record: Di, E, tn, c and material (words 1, 2, 4, 13, 14).
std::array<float, 50> record(float di, float efficiency, float tn, float c, long material) {
    std::array<float, 50> r{};
    r[0] = di;
    r[1] = efficiency;
    r[3] = tn;
    r[12] = c;
    r[13] = static_cast<float>(material);
    return r;
}

class ZickAnalysis : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        lib_.values[{kShellSteel, propcode::Allowable}] = 17500.f;
        lib_.values[{kShellSteel, propcode::Yield}] = 30000.f;
        lib_.values[{kShellSteel, propcode::Modulus}] = 29.0f;
        lib_.values[{kEndSteel, propcode::Allowable}] = 17500.f;
        lib_.values[{kOtherEndSteel, propcode::Allowable}] = 99999.f;
        e().platform.setPropertySource(&lib_);
        e().run.rc(rc::PadMargin) = 2.f;
        e().run.rc(rc::WearPlateAsShell) = 0.f;
        M(kWeight) = 60000.f;
        M(kGravity) = 300.f;
        M(kSaddle1At) = 60.f;
        M(kSaddle2At) = 540.f;
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    float w(long n) { return e().store.out(n); }

    static Unit worked() {
        Unit u;
        u.shell = record(96.f, 0.f, 0.5f, 0.f, kShellSteel);
        u.endA = record(96.f, 1.f, 0.5f, 0.f, kEndSteel);
        u.endB = record(96.f, 1.f, 0.5f, 0.f, kEndSteel);
        return u;
    }
    // One call as the driver makes it: the write buffer cleared first.
    void run(Unit& u) {
        e().store.out.fill(0.f);
        const std::array<std::int64_t, 2> flags{};
        ZICSTR(e(), u.shell, u.endA, u.endB, u.p, u.temperature, u.length, u.angle, u.width,
               u.wear, u.a1, u.a2, q1_, q2_, 0.f, u.yield, u.allowable, u.depthA, u.depthB,
               u.typeA, u.typeB, flags);
    }
    int warnings46() const {
        const MessageState& m = tree_.e->messages;
        return static_cast<int>(
            std::count(m.number.begin(), m.number.begin() + static_cast<long>(m.used), 46));
    }
    // The status lines naming `part` that came since the last clearLogs (the log writes a
    // text once in a run and counts it after).
    long logsNaming(const std::string& part) const { return came_.with(part); }
    void clearLogs() {
        tree_.host.logs.clear();
        came_.mark();
    }
    bool recordFinite() {
        for (long n = 1; n <= 75; ++n)
            if (!std::isfinite(w(n))) return false;
        return true;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::StatusLineCount came_{*tree_.e, tree_.host, true};
    test::FakeMaterialLibrary lib_;
    float q1_ = -1.f, q2_ = -1.f;
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};

TEST_F(ZickAnalysis, WorkedUnit) {
    Unit u = worked();
    run(u);
    const WordCase cases[] = {
        {1, 48.25f, "R = (96 + 0.5) / 2"},
        {2, 480.f, "L"},
        {3, 0.5f, "tn"},
        {4, 0.f, "c"},
        {5, 0.5f, "t = tn - c"},
        {6, 30000.f, "Q of saddle 2, processed last"},
        {7, 120.f, "theta"},
        {11, 4825.f, "PS = 100 x 48.25 / 1"},
        {12, 60000.f, "Q1 + Q2"},
        {13, 0.f, "PH of end 1 cleared: A/R > 0.5"},
        {14, 0.f, "PH of end 2 cleared"},
        {15, 0.5f, "th of end 1"},
        {17, 60.f, "A1"},
        {19, 24.f, "H1"},
        {21, 1.24352f, "A/R = 60 / 48.25"},
        {22, 1.24352f, "A/R of saddle 2"},
        {23, 0.0528517f, "K6 from its formula: A/R >= 1"},
        {24, 0.0528517f, "the same at saddle 2"},
        {25, 3.f, "end code 1"},
        {33, 0.106611f, "K1* = K1"},
        {34, 18782.38f, "t E / (16 R) = 0.5 x 29e6 / 772"},
        {35, 17500.f, "S of the shell material"},
        {36, 14000.f, "0.8 S"},
        {37, 21875.f, "1.25 S"},
        {38, 17500.f, "Sh of end 1's material"},
        {41, 4380.27f, "PS - sigma_m = 4825 - 444.728"},
        {42, 4380.27f, "the same at saddle 2"},
        {43, 5269.73f, "PS + sigma_m"},
        {45, 5522.95f, "PS - sigma_s = 4825 + 697.949"},
        {47, 4127.05f, "PS + sigma_s*"},
        {49, 0.f, "PH + sigma_h: neither at A/R > 0.5"},
        {51, -2912.44f, "S5 = -K5 Q / (t (b + 2x))"},
        {53, -10471.03f, "S4 = sigma_q - 3 K6 Q / (2 t^2)"},
        {55, -2912.44f, "S5w, no wear plate"},
        {57, 278.315f, "tau_r = T / (pi R t)"},
        {59, 1023.60f, "tau2 = K2 T / (R t)"},
        {61, 0.f, "tau3 only at A/R <= 0.5"},
        {62, 0.f, "tau3 of saddle 2"},
        {63, 0.f, "tau_h only at A/R <= 0.5"},
        {64, 0.f, "tau_h of saddle 2"},
        {65, -272107.5f, "Ms"},
        {67, 1626330.f, "Mm"},
        {69, 21093.75f, "T = 30000 x 360 / 512"},
        {71, 30000.f, "Q1"},
        {72, 30000.f, "Q2"},
        {73, 0.f, "no wear plate"},
        {74, 8.f, "b"},
        {75, 0.f, "no wear plate width"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand",
                                     {test::show("word", c.word), test::show("expected", c.expected)}));
        EXPECT_NEAR(w(c.word), c.expected, std::max(5e-5f * std::fabs(c.expected), 1e-6f));
    }
    EXPECT_FLOAT_EQ(q1_, 30000.f);
    EXPECT_FLOAT_EQ(q2_, 30000.f);
    EXPECT_FLOAT_EQ(u.yield, 30000.f) << "the yield strength looked up and handed back";
    EXPECT_EQ(warnings46(), 0) << "every check passes";
    EXPECT_TRUE(recordFinite());
}

// S = 5000 given: word 45 (5522.95) is above it, and so are others (word 53 above 1.25 S):
// one Warning 46, posted for the shell, with the current component put back.
TEST_F(ZickAnalysis, OverstressPostsOneWarningForTheShell) {
    Unit u = worked();
    u.allowable = 5000.f;
    e().run.rc(rc::CurrentComponent) = 47.f;
    const std::string lines = test::messagesOf(tree_, [&] { run(u); });
    EXPECT_FLOAT_EQ(w(35), 5000.f) << "the given S, not looked up";
    EXPECT_EQ(warnings46(), 1);
    EXPECT_TRUE(test::posted(e(), 46, 1));
    EXPECT_NE(lines.find("Message,Warning;  46; 1;"), std::string::npos) << lines;
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 47.f);
}

// The angle factors by hand from their formulas (Delta = (pi/180)(30 + 5 theta / 12),
// beta = pi - theta/2, alpha = 0.95 beta), within 0.05 %.
TEST_F(ZickAnalysis, AngleFactors) {
    struct Case {
        float theta;
        std::array<float, 6> k;  // K1 to K6
    };
    const Case cases[] = {
        {120.f, {0.10661f, 1.17069f, 0.87990f, 0.40106f, 0.76026f, 0.052852f}},
        {150.f, {0.16067f, 0.79885f, 0.48513f, 0.29524f, 0.67329f, 0.031675f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace("K1 to K6", "worked by hand", {test::show("theta", c.theta)}));
        Unit u = worked();
        u.angle = c.theta;
        run(u);
        for (long i = 0; i < 6; ++i)
            EXPECT_NEAR(w(27 + i), c.k[static_cast<std::size_t>(i)],
                        5e-4f * c.k[static_cast<std::size_t>(i)])
                << "K" << i + 1;
    }
    // At 120 degrees: Delta = (pi/180) x 80 = 1.396263, beta = pi - pi/3 = 2.094395,
    // alpha = 0.95 beta = 1.989675.
    Unit u = worked();
    run(u);
    EXPECT_NEAR(w(10), 1.396263f, 1e-5f);
    EXPECT_NEAR(w(9), 2.094395f, 1e-5f);
    EXPECT_NEAR(w(8), 1.989675f, 1e-5f);
}

// K6 by A/R: the formula from 1, a quarter of it at 0.5 and below, the line of the angle
// between (a row, or the line between the rows on either side; outside 100 to 170 degrees
// the nearest row). R = 48.25: A = 24.125 (0.5), 28.95 (0.6), 36.1875 (0.75), 38.6 (0.8),
// 48.25 (1).
TEST_F(ZickAnalysis, K6Rule) {
    struct Case {
        float theta, a1, a2, k6a, k6b;
        const char* why;
    };
    const Case cases[] = {
        {120.f, 36.1875f, 60.f, 0.033f, 0.0528517f, "row 120: 0.080 x 0.75 - 0.027"},
        {125.f, 36.1875f, 28.95f, 0.0305f, 0.0194f,
         "between 120 and 130: a = 0.0012 x 5 + 0.068 = 0.074, b = -0.0004 x 5 - 0.023 = "
         "-0.025; 0.074 x 0.75 - 0.025 and 0.074 x 0.6 - 0.025, each saddle its own"},
        {135.f, 38.6f, 60.f, 0.0286f, 0.0412939f,
         "between 130 and 140: a = 0.062, b = -0.021; 0.062 x 0.8 - 0.021 (saddle 2: the "
         "formula at 135)"},
        {120.f, 48.25f, 24.125f, 0.0528517f, 0.0132129f,
         "A/R = 1 takes the formula; A/R = 0.5 takes K6 / 4 = 0.0528517 / 4"},
        {100.f, 36.1875f, 60.f, 0.0445f, 0.0716334f, "row 100: 0.106 x 0.75 - 0.035"},
        {90.f, 36.1875f, 60.f, 0.0445f, 0.0826057f, "below 100 degrees: the row of 100"},
        {180.f, 36.1875f, 60.f, 0.01375f, 0.0174363f,
         "above 170 degrees: the row of 170, 0.033 x 0.75 - 0.011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("theta", c.theta)}));
        Unit u = worked();
        u.angle = c.theta;
        u.a1 = c.a1;
        u.a2 = c.a2;
        run(u);
        EXPECT_NEAR(w(23), c.k6a, 1e-4f * c.k6a);
        EXPECT_NEAR(w(24), c.k6b, 1e-4f * c.k6b);
    }
}

// Saddle loads by statics, Q2 = W (x - x1) / (x2 - x1), Q1 = W - Q2, with given loads in
// their place; W = 60000, saddles at 60 and 540.
TEST_F(ZickAnalysis, SaddleLoads) {
    struct Case {
        float x, x1, x2, given1, given2, q1, q2;
        const char* why;
    };
    const Case cases[] = {
        {300.f, 60.f, 540.f, 0.f, 0.f, 30000.f, 30000.f, "centre of gravity midway"},
        {30.f, 60.f, 540.f, 0.f, 0.f, 63750.f, -3750.f,
         "outside the saddles: 60000 (30 - 60) / 480 = -3750; saddle 2 is lifted"},
        {30.f, 60.f, 540.f, 40000.f, 0.f, 40000.f, -3750.f, "Q1 given: Q2 keeps its share"},
        {300.f, 60.f, 540.f, 40000.f, 0.f, 40000.f, 30000.f, "Q1 given, centre midway"},
        {180.f, 60.f, 540.f, 0.f, 25000.f, 45000.f, 25000.f,
         "Q2 given: Q1 = 60000 - 60000 x 120/480 = 45000 keeps its share"},
        {100.f, 300.f, 300.f, 0.f, 0.f, 30000.f, 30000.f, "both saddles at one place: W / 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("x", c.x)}));
        M(kGravity) = c.x;
        M(kSaddle1At) = c.x1;
        M(kSaddle2At) = c.x2;
        in(kLoad1) = c.given1;
        in(kLoad2) = c.given2;
        Unit u = worked();
        run(u);
        EXPECT_FLOAT_EQ(q1_, c.q1);
        EXPECT_FLOAT_EQ(q2_, c.q2);
        EXPECT_FLOAT_EQ(w(71), c.q1);
        EXPECT_FLOAT_EQ(w(72), c.q2);
        EXPECT_FLOAT_EQ(w(12), c.q1 + c.q2);
        EXPECT_FLOAT_EQ(w(6), c.q2);
    }
    EXPECT_EQ(logsNaming(" ZICSTR - the two saddles stand at one position"), 1);
}

// A lifted saddle keeps its negative load in the stresses: at Q2 = -3750 every saddle-2
// value is -3750/30000 = -1/8 of the worked one: Mm = -203291.2, Ms = 34013.44,
// S4 = 1308.88 (sigma_q 119.714 + 1189.16).
TEST_F(ZickAnalysis, LiftedSaddleKeepsItsSign) {
    M(kGravity) = 30.f;
    Unit u = worked();
    run(u);
    EXPECT_NEAR(w(68), -203291.2f, 0.5f);
    EXPECT_NEAR(w(66), 34013.44f, 0.05f);
    EXPECT_NEAR(w(54), 1308.88f, 0.01f);
    EXPECT_NEAR(w(60), -127.950f, 1e-3f);
}

// A/R = 0.5 exactly (A = 24.125): the end stiffens the shell. tau3 = tau_h = K3 Q / (R t)
// = 0.879904 x 30000 / 24.125 = 1094.18; sigma_h = 0.401056 x 30000 / 24.125 = 498.722;
// PH = 100 x 48 / (2 x 1 x 0.5) = 4800 stays, word 49 = 5298.72; sigma_s with K1:
// Ms = -30000 [24.125 - (24.125 - 1.212533 + 1.825065) / 1.066667] = -28006.90,
// sigma_s = -28006.90 / 389.857 = -71.8387, word 45 = 4896.84; tau2, S4 and S5 stay 0;
// S5w = -2912.44 (tc = t + tw = 0.5).
TEST_F(ZickAnalysis, SaddleAtHalfTheRadius) {
    Unit u = worked();
    u.a1 = 24.125f;
    run(u);
    const WordCase cases[] = {
        {21, 0.5f, "A/R"},          {13, 4800.f, "PH of end 1 stays"},
        {61, 1094.18f, "tau3"},     {63, 1094.18f, "tau_h"},
        {49, 5298.72f, "PH + sigma_h"}, {45, 4896.84f, "PS - sigma_s with K1"},
        {59, 0.f, "no tau2"},       {53, 0.f, "no S4"},
        {51, 0.f, "no S5"},         {55, -2912.44f, "S5w always"},
        {23, 0.0132129f, "K6 / 4"}, {14, 0.f, "saddle 2 at A/R 1.24 clears PH of end 2"},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("word", c.word)}));
        EXPECT_NEAR(w(c.word), c.expected, std::max(5e-5f * std::fabs(c.expected), 1e-6f));
    }
}

// The wear plate: under the standard setting as thick as the shell, a given one wins; its
// width is b + 2 = 10. With tw = 0.5: sigma_q = -30000 / (4 x 1 x 10) = -750,
// S5 = -0.760258 x 30000 / 10 = -2280.77, S4 = -750 - 3 x 0.0528517 x 30000 / 2 = -3128.33,
// S5w = -22807.74 / (1 x 15.66228) = -1456.22 (tc = t at A/R > 0.5). With tw = 0.75:
// sigma_q = -30000 / 50 = -600, S5 = -22807.74 / 12.5 = -1824.62, S4 = -600 - 4756.66 /
// 3.125 = -2122.13, S5w = -22807.74 / (1.25 x 15.66228) = -1164.98.
TEST_F(ZickAnalysis, WearPlate) {
    struct Case {
        float standard, given, tw, bw, s5, s4, s5w;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 0.f, 0.5f, 10.f, -2280.77f, -3128.33f, -1456.22f, "standard: tw = tn"},
        {1.f, 0.75f, 0.75f, 10.f, -1824.62f, -2122.13f, -1164.98f, "the given one wins"},
        {0.f, 0.75f, 0.75f, 10.f, -1824.62f, -2122.13f, -1164.98f, "given alone"},
        {0.f, 0.f, 0.f, 0.f, -2912.44f, -10471.03f, -2912.44f, "none: starts afresh at 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("tw", c.tw)}));
        e().run.rc(rc::WearPlateAsShell) = c.standard;
        Unit u = worked();
        u.wear = c.given;
        run(u);
        EXPECT_FLOAT_EQ(w(73), c.tw);
        EXPECT_FLOAT_EQ(w(75), c.bw);
        EXPECT_NEAR(w(51), c.s5, 0.01f);
        EXPECT_NEAR(w(53), c.s4, 0.01f);
        EXPECT_NEAR(w(55), c.s5w, 0.01f);
    }
}

// L = 300 < 8R = 386: S4 = sigma_q - 12 K6 Q R / (L t^2) = -957.715 - 12 x 0.0528517 x
// 30000 x 48.25 / (300 x 0.25) = -957.715 - 12240.46 = -13198.18.
TEST_F(ZickAnalysis, ShortVesselHornStress) {
    Unit u = worked();
    u.length = 300.f;
    run(u);
    EXPECT_NEAR(w(53), -13198.18f, 0.05f);
}

// End pressure stresses PH = P r / (2 E th) at A/R <= 0.5 (A = 20): ellipsoidal with ratio
// 2, r = 96 x 2 / 2 = 96, PH = 9600; torispherical, crown 96, c 0.125, th 0.375, E 0.85:
// r = 95.875, PH = 9587.5 / 0.6375 = 15039.2; hemispherical r = 48, PH = 4800; code 98 none
// (word 49 is sigma_h alone: K4 Q / (R th) with A = 20 and th = 0.5 = 498.722).
TEST_F(ZickAnalysis, EndPressureStresses) {
    struct Case {
        float type;
        std::array<float, 50> end;
        float th, ph;
        const char* why;
    };
    std::array<float, 50> ellipsoidal = record(96.f, 1.f, 0.5f, 0.f, kEndSteel);
    ellipsoidal[20] = 2.f;
    std::array<float, 50> torispherical = record(96.f, 0.85f, 0.5f, 0.125f, kEndSteel);
    torispherical[17] = 96.f;
    const Case cases[] = {
        {1.f, ellipsoidal, 0.5f, 9600.f, "ellipsoidal"},
        {2.f, torispherical, 0.375f, 15039.2f, "torispherical"},
        {3.f, record(96.f, 1.f, 0.5f, 0.f, kEndSteel), 0.5f, 4800.f, "hemispherical"},
        {98.f, record(96.f, 1.f, 0.5f, 0.f, kEndSteel), 0.5f, 0.f, "U-tube front end: none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("type", c.type)}));
        Unit u = worked();
        u.a1 = u.a2 = 20.f;
        u.endA = u.endB = c.end;
        u.typeA = u.typeB = c.type;
        run(u);
        EXPECT_FLOAT_EQ(w(15), c.th);
        EXPECT_NEAR(w(13), c.ph, 0.05f);
        EXPECT_NEAR(w(14), c.ph, 0.05f);
        if (c.type == 98.f) {
            EXPECT_NEAR(w(49), 498.722f, 0.01f) << "sigma_h alone";
        }
    }
}

// Each check alone fails the design (one Warning 46) or none does.
TEST_F(ZickAnalysis, EachCheck) {
    struct Case {
        const char* why;
        float p, modulus, allowable, endAllowable, a1, typeA;
        bool fails;
    };
    const Case cases[] = {
        {"worked unit: all pass", 100.f, 29.f, 0.f, 17500.f, 60.f, 3.f, false},
        {"1: P = 300: word 45 = 14475 + 697.95 = 15172.95 above S = 15000 (S4 below 18750)",
         300.f, 29.f, 15000.f, 17500.f, 60.f, 3.f, true},
        {"2: P = 0, E = 1e6: word 47 = -697.95 beyond t E / (16 R) = 647.67", 0.f, 1.f, 0.f,
         17500.f, 60.f, 3.f, true},
        {"2 passes with E = 29e6", 0.f, 29.f, 0.f, 17500.f, 60.f, 3.f, false},
        {"4: tau_h = 1094.18 above 0.8 Sh = 800 (code 98: word 49 = 498.72 below 1250)", 100.f,
         29.f, 0.f, 1000.f, 24.125f, 98.f, true},
        {"5: word 49 = 5298.72 above 1.25 Sh = 5000 (tau_h below 3200)", 100.f, 29.f, 0.f,
         4000.f, 24.125f, 3.f, true},
        {"8: S4 = -10471.03 beyond 1.25 S = 8750 (word 45 below 7000)", 100.f, 29.f, 7000.f,
         17500.f, 60.f, 3.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        e().beginRun();
        SetUp();
        lib_.values[{kShellSteel, propcode::Modulus}] = c.modulus;
        lib_.values[{kEndSteel, propcode::Allowable}] = c.endAllowable;
        Unit u = worked();
        u.p = c.p;
        u.allowable = c.allowable;
        u.a1 = c.a1;
        u.typeA = c.typeA;
        run(u);
        EXPECT_EQ(warnings46(), c.fails ? 1 : 0);
    }
}

// The material lookups: a given S is not looked up, a given yield strength is kept, Sh is
// always end 1's, E on every call; a second call with the same inputs gives the same record.
TEST_F(ZickAnalysis, MaterialLookupsAndRepeatedCalls) {
    Unit u = worked();
    u.endB = record(96.f, 1.f, 0.5f, 0.f, kOtherEndSteel);
    u.yield = 40000.f;
    u.allowable = 16000.f;
    run(u);
    EXPECT_FLOAT_EQ(u.yield, 40000.f);
    EXPECT_FLOAT_EQ(w(35), 16000.f);
    EXPECT_FLOAT_EQ(w(38), 17500.f) << "end 1's material, not end 2's";
    std::array<float, 75> first{};
    for (long n = 1; n <= 75; ++n) first[static_cast<std::size_t>(n - 1)] = w(n);
    const auto modulusCalls = [&] {
        return std::count_if(lib_.calls.begin(), lib_.calls.end(),
                             [](const auto& c) { return c.code == propcode::Modulus; });
    };
    const auto shellAllowableCalls = std::count_if(
        lib_.calls.begin(), lib_.calls.end(), [](const auto& c) {
            return c.code == propcode::Allowable && c.material == static_cast<float>(kShellSteel);
        });
    EXPECT_EQ(shellAllowableCalls, 0);
    EXPECT_EQ(modulusCalls(), 1);
    run(u);
    EXPECT_EQ(modulusCalls(), 2) << "E looked up again";
    for (long n = 1; n <= 75; ++n) EXPECT_EQ(w(n), first[static_cast<std::size_t>(n - 1)]) << n;
}

// Zero divisors from the input: the terms that divide by them are 0, the record holds
// finite numbers only, and the status log names the saddle, end or shell.
TEST_F(ZickAnalysis, ZeroDivisors) {
    struct Case {
        const char* why;
        void (*change)(Unit&);
        const char* named;
    };
    const Case cases[] = {
        {"t = 0 (c = tn)", [](Unit& u) { u.shell[12] = 0.5f; }, "the shell: 2 t is 0"},
        {"R = 0 (Di = -t)", [](Unit& u) { u.shell[0] = -0.5f; }, "saddle 1: R is 0"},
        {"L = 0", [](Unit& u) { u.length = 0.f; }, "saddle 1: L is 0"},
        {"th of end 1 = 0 at A/R 0.4",
         [](Unit& u) {
             u.endA[12] = 0.5f;
             u.a1 = 19.3f;
         },
         "end 1: E th is 0"},
        {"E of end 2 = 0", [](Unit& u) { u.endB[1] = 0.f; }, "end 2: E th is 0"},
        {"b = 0 and t = 0: no effective width",
         [](Unit& u) {
             u.width = 0.f;
             u.shell[12] = 0.5f;
         },
         "saddle 1: (t + tw)(b + 2x) is 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the sound behaviour"));
        clearLogs();
        Unit u = worked();
        c.change(u);
        run(u);
        EXPECT_TRUE(recordFinite());
        EXPECT_EQ(logsNaming(std::string(" ZICSTR - ") + c.named), 1);
    }
    // th of end 1 = 0: tau_h and sigma_h of saddle 1 are 0, tau3 = 0.879904 x 30000 /
    // 24.125 = 1094.18 is not.
    Unit u = worked();
    u.endA[12] = 0.5f;
    u.a1 = 19.3f;
    run(u);
    EXPECT_EQ(w(63), 0.f);
    EXPECT_EQ(w(49), 0.f);
    EXPECT_NEAR(w(61), 1094.18f, 0.01f);
}

// A saddle at its end (A = 0): Ms needs no division by A. Ms = -30000 (0 - 1.825065 /
// 1.066667) = 51329.97; no status line.
TEST_F(ZickAnalysis, SaddleAtItsEnd) {
    Unit u = worked();
    u.a1 = 0.f;
    run(u);
    EXPECT_NEAR(w(65), 51329.97f, 0.05f);
    EXPECT_TRUE(recordFinite());
    EXPECT_EQ(logsNaming(" ZICSTR - "), 0);
}

// Through the driver: a unit with a weight gets its saddle loads into the master cells, and
// the saddle sizing that follows designs a saddle for them. Shell 24 in OD, 200 in long,
// front tubesheet 1.5 in, b = 8 in, margin 2 in: Amin = 6, A1 = A2 = 12, the saddles at
// 13.5 and 189.5. W = 20000 at 57.5: Q2 = 20000 (57.5 - 13.5) / 176 = 5000, Q1 = 15000.
// The sizing takes Q = 15000 and a standard saddle as given (B = 20, E = 8): bearing
// pressure Q / (B E) = 15000 / 160 = 93.75.
TEST_F(ZickAnalysis, SaddleLoadsReachTheSizing) {
    test::setUsAsmeRun(e());
    e().run.rc(rc::StandardClearance) = 0.125f;
    e().run.rc(rc::LengthUnitsPerInch) = 1.f;
    e().run.rc(rc::StandardSaddles) = 1.f;
    constexpr MasterCell kOrientation{8, 123}, kShellOD{3, 1}, kShellLength{6, 1},
        kTubesheet{4, 11}, kWidth{5, 121}, kBase{3, 121}, kWeb{8, 121}, kRibs{7, 121},
        kHeight{2, 121}, kBaseThk{4, 47}, kBoltMat{21, 48};
    M(kOrientation) = 1.f;
    M(kShellOD) = 24.f;
    M(kShellLength) = 200.f;
    M(kTubesheet) = 1.5f;
    M(kWidth) = 8.f;
    M(kBase) = 20.f;
    M(kWeb) = 0.375f;
    M(kRibs) = 1.f;
    M(kHeight) = 30.f;
    M(kBaseThk) = 0.5f;
    M({2, 47}) = M({2, 48}) = static_cast<float>(kSaddleSteel);
    M(kBoltMat) = static_cast<float>(kBoltSteel);
    lib_.values[{kSaddleSteel, propcode::Yield}] = 36000.f;
    lib_.values[{kBoltSteel, propcode::Allowable}] = 20000.f;
    M(kWeight) = 20000.f;
    M(kGravity) = 57.5f;
    M(kSaddle1At) = M(kSaddle2At) = 0.f;
    // The shell record the analysis reads (key 1): Di 23, tn 0.5.
    e().store.out.fill(0.f);
    e().store.out(1) = 23.f;
    e().store.out(4) = 0.5f;
    e().store.out(14) = static_cast<float>(kShellSteel);
    std::int64_t status = 0;
    DSKIO(e(), compstore::Write, compstore::FromOut, 1, 1, status);
    ASSERT_EQ(status, compstore::Done);

    V_ZICANA(e());
    EXPECT_FLOAT_EQ(M(kSaddle1At), 13.5f);
    EXPECT_FLOAT_EQ(M(kSaddle2At), 189.5f);
    EXPECT_FLOAT_EQ(M(kQ1), 15000.f);
    EXPECT_FLOAT_EQ(M(kQ2), 5000.f);
    float width = -1.f;
    SADSIZ(e(), width);
    EXPECT_EQ(logsNaming("no saddle loads"), 0);
    ASSERT_TRUE(readSupportRecord(e()));
    EXPECT_FLOAT_EQ(e().store.in(100 + 49), 15000.f) << "the design load Q";
    EXPECT_NEAR(e().store.in(100 + 70), 93.75f, 1e-3f) << "Q / (B E)";
    EXPECT_FLOAT_EQ(e().store.in(71), 15000.f) << "the analysis' record kept as record 1";
}

}  // namespace zick_test
}  // namespace
}  // namespace kalvo
