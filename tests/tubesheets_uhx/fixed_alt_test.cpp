// The alternative UHX-13 fixed-tubesheet calculation over seven load cases. The base unit:
// US customary, configuration a, one tube pass, no joint, no band, no allowances, every
// temperature at the 70 deg F ambient (so gamma, theta_s and theta_c are 0 in every case and
// load case 4 carries no load at all), given thickness 1.375 in.
//
// Hand values of load case 1 (Ps = 0, Pt = 150) were worked in python3 step by step from the
// formulas of the calculation (d* = max(dt - 2 tt (Et/E)(St/S) rho, dt - 2 tt), ao = (Do -
// dt)/2 + dt/2, ... down to the shell and channel stresses), in double precision, which the
// 0.1 % tolerance covers, with the Kelvin functions by their power series (k up to 10) and
// E*/E = 0.243724, nu* = 0.360300 read from the UHX-11.5.2 curves at mu* = 0.247570,
// h/p = 1.1.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/fxtsma.h"
#include "core/records/tsfix.h"
#include "core/records/uhxalt.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/state.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/fixed_alt.h"
#include "tubesheets_uhx/fixed_materials.h"

namespace kalvo {
namespace {
namespace fixed_alt_test {

namespace rec = uhxalt::rec;
namespace mno = code::msgno;

constexpr long kShell = 1001, kChannel = 1002, kTube = 1003, kTsh = 1004;
constexpr long kFrontKey = 15;

class AltUnit : public ::testing::Test {
  public:
    void TestBody() override {}
    void SetUp() override {
        test::setUsAsmeRun(e());
        rc(rc::UnitSystem) = 1.f;
        rc(rc::LengthUnitsPerInch) = 1.f;
        rc(rc::UhxThicknessCapFactor) = 5.f;
        rc(rc::CurrentComponent) = 11.f;
        e().platform.setPropertySource(&lib);
        // S 20000 for the tubesheet and the shell; the channel's 25000 keeps its check of case
        // 1 (33263 against 1.5 Sc = 37500) from failing; St 13350.
        lib.values = {
            {{kTube, propcode::Allowable}, 13350.f}, {{kTube, propcode::Yield}, 30000.f},
            {{kTsh, propcode::Allowable}, 20000.f},  {{kShell, propcode::Allowable}, 20000.f},
            {{kShell, propcode::Yield}, 30000.f},    {{kChannel, propcode::Allowable}, 25000.f},
            {{kChannel, propcode::Yield}, 30000.f},
        };
        using namespace altarg;
        a(ShellDiameter) = 42.f, a(ShellThickness) = 0.5625f, a(ShellMaterial) = kShell;
        a(ChannelDiameter) = 42.125f, a(ChannelThickness) = 0.375f, a(ChannelMaterial) = kChannel;
        a(GasketDiameter) = 43.f, a(Pattern) = 1.f, a(TubeDiameter) = 1.f, a(TubeWall) = 0.049f;
        a(TubePressure) = 150.f, a(ShellPressure) = 150.f, a(Pitch) = 1.25f, a(TubeCount) = 955.f;
        a(TubeMaterial) = kTube, a(TshMaterial) = kTsh, a(Configuration) = 1.f;
        a(TshTemp) = 70.f, a(ShellTemp) = 70.f, a(ChannelTemp) = 70.f, a(TubeTemp) = 70.f;
        a(TubePasses) = 1.f, a(GivenThickness) = 1.375f, a(LimitDiameter) = 41.25f;
        a(TubeLength) = 240.f, a(ShellExpansion) = 6.5f, a(TubeExpansion) = 8.6f;
        a(LimitLength) = 1.f, a(Component) = 11.f;
        work(uhxfix::work::FrontTshOD) = 43.125f;
        work(uhxfix::work::Value109) = 0.909f;
        work(uhxfix::work::ShellMetalTemp) = 70.f;
        work(tsfix::work::TubeMetalTemp) = 70.f;
        work(tsfix::work::TshMetalTemp) = 70.f;
    }
    void TearDown() override { e().platform.setPropertySource(nullptr); }

  public:
    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& work(long w) { return e().store.work(w); }
    float& a(int n) { return args(n); }
    // Runs the calculation; returns its message lines.
    std::string run() {
        return test::messagesOf(tree_, [&] { TSUALT(e(), args); });
    }
    // The stored record of the front tubesheet into CompRecIn; the read status.
    std::int64_t readStored() {
        std::int64_t st = -1;
        DSKIO(e(), compstore::Read, 0, 0, kFrontKey, st);
        return st;
    }
    float stored(long w) { return e().store.in(w); }
    int logsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    static int count(const std::string& lines, std::string_view what) {
        int n = 0;
        for (auto p = lines.find(what); p != std::string::npos; p = lines.find(what, p + 1)) ++n;
        return n;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::Materials lib;
    AltTshArgs args;
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};
constexpr const char* kCase1Source = "python3, the formulas of the calculation, load case 1";
constexpr WordCase kCase1[] = {
    {rec::EffHoleDiameter, 0.940538f, "d* = 1 - 0.098 x 0.6675 x 0.909"},
    {rec::EffLigament, 0.247570f, "mu* = 1 - d*/p, one pass: p* = p"},
    {rec::ShellRadiusRatio, 1.031818f, "rho_s = 21.28125 / 20.625"},
    {rec::ChannelRadiusRatio, 1.030303f, "rho_c = 21.25 / 20.625"},
    {rec::BetaShell, 0.371519f, "beta_s = 2.73^(1/4) / sqrt(0.5625 x 42.5625 / 2)"},
    {rec::BetaChannel, 0.455350f, "beta_c"},
    {rec::EffModulusRatio, 0.243724f, "E*/E from the curves"},
    {rec::EffPoisson, 0.360300f, "nu* from the curves"},
    {rec::PlateModulusTerm, 0.254876f, "(E*/E)(1 - nu^2)/(1 - nu*^2)"},
    {rec::Xa, 7.16134f, "Xa, L = 240 - 2 x 1.375"},
    {rec::RotationTerm, 2.73868f, "(lambda_s + lambda_c)/E"},
    {rec::Phi, 9.93679f, "Phi = 0.91/w18 [ln(43.125/41.25) + w68]"},
    {rec::OmegaS, 0.0132752f, "omega_s / ao^2"},
    {rec::OmegaStarS, -0.0127610f, "omega*_s / ao^2"},
    {rec::OmegaC, 0.00949740f, "omega_c / ao^2"},
    {rec::OmegaStarC, -0.0209733f, "omega*_c / ao^2"},
    {rec::Q1, -0.0546746f, "Q1"},
    {rec::QZ1, 3.91979f, "QZ1"},
    {rec::QZ2, 11.4467f, "QZ2"},
    {rec::UFactor, 22.8934f, "U"},
    {rec::OmegaPressure, 72.0226f, "P omega = -U Pt omega*_c"},
    {rec::TubeSidePressureEff, 403.653f, "P't with the Nt nu_t term"},
    {rec::ShellSidePressureEff, 0.f, "P's: Ps = 0 in case 1"},
    {rec::Pe, -53.9869f, "Pe"},
    {rec::Q3, -0.0158703f, "Q3"},
    {rec::Fm, 0.0286350f, "largest |Fm| of the ten points"},
    {rec::MomentX, 5.72907f, "at point 8 of 10"},
    {rec::BendingStress, -8429.87f, "sigma = 1.5 (|Fm|/mu*)(2ao/h)^2 Pe"},
    {rec::ShearStress, -2024.51f, "tau = (1/(2 x 0.2))(20.625/1.375) Pe"},
    {rec::TubeStress, 1763.25f, "sigma_t = (-Pt xt - Pe Fq)/(xt - xs)"},
    {rec::ShellStress, 21234.5f, "|sigma_s,m| + |sigma_s,b|"},
    {rec::ChannelStress, 33263.4f, "|sigma_c,m| + |sigma_c,b|, sigma_c,m = 150 x 21.25/0.75"},
    {rec::Thickness, 1.375f, "h_gov, the given thickness"},
    {rec::GoverningCase, 1.f, "no case warns: case 1 is the first with h above 0"},
    {rec::CasePt, 150.f, "Pt of case 1"},
    {rec::CasePs, 0.f, "Ps of case 1"},
    // The per-case arrays, entry 1.
    {rec::caseEntry(1, 1), 150.f, "Pt"},
    {rec::caseEntry(4, 1), 8429.87f, "|sigma|"},
    {rec::caseEntry(5, 1), 30000.f, "1.5 S"},
    {rec::caseEntry(6, 1), 2024.51f, "|tau|"},
    {rec::caseEntry(7, 1), 16000.f, "0.8 S"},
    {rec::caseEntry(8, 1), 1763.25f, "|sigma_t|"},
    {rec::caseEntry(9, 1), 13350.f, "1 x St"},
    {rec::caseEntry(10, 1), 1.375f, "h"},
    {rec::caseEntry(12, 1), 30000.f, "1.5 Ss"},
    {rec::caseEntry(14, 1), 37500.f, "1.5 Sc"},
    {rec::caseEntry(15, 1), 1.f, "fs"},
    {rec::caseEntry(17, 1), 0.f, "no warning"},
    // Case 2 (Pt = 0, Ps = 150) and case 5 (case 1 in the operating set, 3 S and 2 St).
    {rec::caseEntry(4, 2), 11186.35f, "|sigma| of case 2"},
    {rec::caseEntry(8, 2), 992.987f, "|sigma_t| of case 2, compressive"},
    {rec::caseEntry(5, 5), 60000.f, "3 S"},
    {rec::caseEntry(9, 5), 26700.f, "2 St"},
    {rec::caseEntry(4, 5), 8429.87f, "|sigma| of case 5 = case 1"},
    // Case 4 carries no load: Pe = 0 ends it with its entries at 0.
    {rec::caseEntry(10, 4), 0.f, "case 4 not worked"},
};

TEST_F(AltUnit, GivenThicknessWorksLoadCaseOne) {
    const std::string lines = run();
    EXPECT_EQ(lines, "") << "no check fails at 1.375 in";
    EXPECT_FLOAT_EQ(a(altarg::Result), 1.375f);
    EXPECT_EQ(args.status, 0);
    ASSERT_EQ(readStored(), compstore::Done);
    for (const auto& c : kCase1) {
        SCOPED_TRACE(test::caseTrace(c.why, kCase1Source));
        EXPECT_NEAR(stored(c.word), c.expected, std::fabs(c.expected) * 1e-3f + 1e-6f)
            << "word " << c.word;
    }
    EXPECT_EQ(logsWith("load case 4"), 1) << "the case without load";
}

// Pass-lane width UL and p* = p / sqrt(1 - 2 ro UL / (pi ao^2)), ro 20.125, ao 20.625.
struct LaneCase {
    float passes, laneClass, laneInput, laneCell, UL, pStar;
    const char* why;
};
constexpr LaneCase kLanes[] = {
    {2.f, 0.f, 0.f, 0.f, 1.625f, 1.281759f, "0.625 x 1 + dt"},
    {2.f, 3.f, 0.f, 0.f, 1.75f, 1.284304f, "lane class 3: 0.75 x 1 + dt"},
    {2.f, 0.f, 4.5f, 0.f, 5.f, 1.356287f, "input 4.5 + dt limited to 4p"},
    {2.f, 0.f, 0.f, 0.8f, 0.8f, 1.265337f, "the master cell's lane"},
    {1.f, 0.f, 0.f, 0.8f, 0.f, 1.25f, "one pass: no lane"},
};

TEST_F(AltUnit, PassLaneWidth) {
    a(altarg::GivenThickness) = 0.f;
    args.quiet = 1;
    for (const auto& c : kLanes) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand in python3"));
        a(altarg::TubePasses) = c.passes;
        work(uhxfix::work::LaneClass) = c.laneClass;
        e().input.cell(in::PassLaneWidth) = c.laneInput;
        e().master.M(cells::bundle::PassLaneWidth) = c.laneCell;
        TSUALT(e(), args);
        EXPECT_FLOAT_EQ(a(altarg::LaneClass), c.laneClass);
        EXPECT_NEAR(e().store.out(rec::PassLane), c.UL, 1e-5f);
        EXPECT_NEAR(e().store.out(rec::EffPitch), c.pStar, 2e-6f);
    }
}

// Tube span 200 in: Ft = 200 / 0.336674 = 594.05 above Ct = 136.46, Euler branch
// Stb = pi^2 28.3e6 / (1.60974 x 594.05^2) = 491.7, below |sigma_t| = 992.99 of cases 2 and 6
// (Fs = 3.25 - 0.5 Fq, Fq = 3.28052); cases 1, 3, 5, 7 have the tubes in tension.
TEST_F(AltUnit, GivenThicknessFailingTubeBuckling) {
    work(uhxfix::work::TubeSpan) = 200.f;
    const std::string lines = run();
    EXPECT_EQ(count(lines, "Message,"), 1) << lines;
    EXPECT_TRUE(test::posted(e(), mno::TubeBucklingOver, 11));
    ASSERT_EQ(readStored(), compstore::Done);
    for (long n = 1; n <= 7; ++n)
        EXPECT_FLOAT_EQ(stored(rec::caseEntry(17, n)), n == 2 || n == 6 ? 1.f : 0.f) << n;
    EXPECT_FLOAT_EQ(stored(rec::caseEntry(17, 2)), stored(288));
    EXPECT_FLOAT_EQ(stored(rec::GoverningCase), 6.f) << "the last case that warned";
    EXPECT_FLOAT_EQ(stored(rec::CasePt), 0.f);
    EXPECT_FLOAT_EQ(a(altarg::Result), 1.375f);
}

// With argument 46 set, the failing buckling check raises the given thickness of cases 2 and
// 6, nothing is posted (message 286 aside: the governing thickness is the raised one) and
// nothing is stored.
TEST_F(AltUnit, QuietCallRaisesAGivenThickness) {
    work(uhxfix::work::TubeSpan) = 200.f;
    args.quiet = 1;
    const std::string lines = run();
    EXPECT_FALSE(test::posted(e(), mno::TubeBucklingOver));
    EXPECT_TRUE(test::posted(e(), mno::TubeBucklingGoverns)) << lines;
    EXPECT_GT(a(altarg::Result), 1.375f);
    EXPECT_FLOAT_EQ(std::fmod(a(altarg::Result) - 1.375f, 0.0625f), 0.f);
    EXPECT_EQ(readStored(), compstore::NotStored);
}

// A designed thickness starts at dt = 1 and rises in steps of 1/16 in until the checks pass;
// no check message is posted.
TEST_F(AltUnit, DesignedThicknessRisesInSteps) {
    a(altarg::GivenThickness) = 0.f;
    const std::string lines = run();
    EXPECT_EQ(lines.find("Warning"), std::string::npos) << lines;
    const float h = a(altarg::Result);
    EXPECT_GE(h, 1.f);
    EXPECT_FLOAT_EQ(std::fmod(h - 1.f, 0.0625f), 0.f);
    ASSERT_EQ(readStored(), compstore::Done);
    float largest = 0.f;
    for (long n = 1; n <= 7; ++n) largest = std::max(largest, stored(rec::caseEntry(10, n)));
    EXPECT_FLOAT_EQ(largest, h);
    EXPECT_FLOAT_EQ(stored(rec::Thickness), h);
}

// Argument 42 = 0: every case ends at its first pass with message 149 (value 5) and the
// tubesheet method selector 2.
TEST_F(AltUnit, ThicknessLimit) {
    a(altarg::LimitLength) = 0.f;
    const std::string lines = run();
    EXPECT_TRUE(test::posted(e(), mno::UhxCapFixedCheck, 11));
    EXPECT_EQ(count(lines, "Message,"), 1) << lines;
    EXPECT_NE(lines.find(";5.000000;"), std::string::npos) << lines;
    EXPECT_FLOAT_EQ(e().master.M(cells::general::TubesheetCodeSel), 2.f);
    ASSERT_EQ(readStored(), compstore::Done);
    for (long n = 1; n <= 7; ++n) EXPECT_FLOAT_EQ(stored(rec::caseEntry(10, n)), 1.375f) << n;
}

// Xa above 16 at h = 0.25 (Xa ~ 7.16 (1.375/0.25)^(3/4) ~ 26): h rises with message 89 until
// the limit 5 x 0.08 = 0.4 in ends each case with message 149.
TEST_F(AltUnit, BundleParameterRaiseStopsAtTheLimit) {
    a(altarg::GivenThickness) = 0.25f;
    a(altarg::LimitLength) = 0.08f;
    run();
    EXPECT_TRUE(test::posted(e(), mno::UhxBundleParameterHigh));
    EXPECT_TRUE(test::posted(e(), mno::UhxCapFixedCheck));
    EXPECT_NEAR(a(altarg::Result), 0.4375f, 1e-6f) << "the first h above 0.4";
}

// The elastic-plastic factor of the shell in case 1 with Ss = 12000: the total 21234.5 lies
// between 1.5 Ss and 3 Ss; fs = 1.4 - 0.4 x 19528.5 / min(Sy,s, 18000).
struct PlasticCase {
    float yield, fs;
    int logs;
    const char* why;
};
constexpr PlasticCase kPlastic[] = {
    {30000.f, 0.966033f, 0, "1.4 - 0.4 x 19528.5 / 18000"},
    {5000.f, 1.f, 1, "1.4 - 0.4 x 19528.5 / 5000 < 0: kept at 1"},
};

TEST_F(AltUnit, ShellElasticPlasticFactor) {
    for (const auto& c : kPlastic) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        lib.values[{kShell, propcode::Allowable}] = 12000.f;
        lib.values[{kShell, propcode::Yield}] = c.yield;
        const int before = logsWith("elastic-plastic");
        const std::string lines = run();
        EXPECT_TRUE(test::posted(e(), mno::UhxAltShellChannel, 11)) << lines;
        ASSERT_EQ(readStored(), compstore::Done);
        EXPECT_NEAR(stored(rec::caseEntry(15, 1)), c.fs, 1e-5f);
        EXPECT_FLOAT_EQ(stored(rec::caseEntry(17, 1)), 1.f);
        EXPECT_EQ(logsWith("elastic-plastic") - before, c.logs);
    }
}

// Operating cases carry the thermal terms: Tt,m 370, Ts,m 270, T' 70, every expansion
// coefficient 6.5e-6 but alpha_t,m 8.6e-6. gamma = (8.6e-6 x 300 - 6.5e-6 x 200) x 237.25 =
// 0.30368 in cases 4 to 7, 0 in 1 to 3; Tr = (70 + 270 + 370)/3 = 236.667, Tr,s = 253.333,
// Tr,c = 303.333; theta_s = (28.3e6 x 0.5625 / 21.28125) 6.5e-6 (Tr,s - Tr) = 81.035,
// theta_c = (28.3e6 x 0.375 / 21.25) 6.5e-6 (Tr,c - Tr) = 216.412.
TEST_F(AltUnit, ThermalTermsOfTheOperatingCases) {
    work(uhxfix::work::ShellMetalTemp) = 270.f;
    work(tsfix::work::TubeMetalTemp) = 370.f;
    run();
    ASSERT_EQ(readStored(), compstore::Done);
    for (long n = 1; n <= 7; ++n)
        EXPECT_NEAR(stored(rec::caseEntry(3, n)), n > 3 ? 0.303680f : 0.f, 2e-6f) << n;
    EXPECT_NEAR(stored(rec::caseEntry(10, 4)), 1.375f, 1e-6f) << "case 4 now has a load";
    ASSERT_GE(stored(rec::GoverningCase), 4.f) << "an operating case governs";
    EXPECT_NEAR(stored(rec::RimTemp), 236.6667f, 1e-3f);
    EXPECT_NEAR(stored(rec::RimShellTemp), 253.3333f, 1e-3f);
    EXPECT_NEAR(stored(rec::RimChannelTemp), 303.3333f, 1e-3f);
    EXPECT_NEAR(stored(rec::ThetaShell), 81.035f, 0.01f);
    EXPECT_NEAR(stored(rec::ThetaChannel), 216.412f, 0.02f);
}

// A shell band of 0.75 in, band material the shell's: ts,1 = 0.75 replaces ts; its length
// 1.8 sqrt(42 x 0.75) = 10.1025 rounded up to 10.125; with one modulus
// Ks = pi (Ds + ts) / [(L - 2 l1)/(Es ts) + 2 l1/(Es ts)] = pi 42.75 x 0.75 x 28.3e6 / 237.25.
TEST_F(AltUnit, ShellBand) {
    work(uhxfix::work::BandThickness) = 0.75f;
    args.quiet = 1;
    TSUALT(e(), args);
    EXPECT_NEAR(e().store.out(rec::TubeLengthBetween), 237.25f, 1e-4f);
    EXPECT_NEAR(e().store.out(rec::BandLengthRequired), 10.125f, 1e-5f);
    EXPECT_NEAR(e().store.out(rec::BandShellStiffness), 12015102.f, 12.f);
    EXPECT_NEAR(e().store.out(rec::ShellRadius), 21.375f, 1e-5f) << "(42 + 0.75)/2";
    EXPECT_FLOAT_EQ(e().store.out(rec::BandDiffExpansion), 0.f) << "all at the ambient";
}

// A thickness step too small to change h (1e-30 in): the raise of h while Xa is above 16 and
// the passes of a failing case end at their caps with a status-log line per case.
TEST_F(AltUnit, StepBelowTheResolutionOfH) {
    rc(rc::LengthStep) = 1e-30f;
    a(altarg::GivenThickness) = 0.25f;
    run();
    EXPECT_EQ(logsWith("Xa stays above 16"), 7);
    EXPECT_TRUE(test::posted(e(), mno::UhxBundleParameterHigh));

    a(altarg::GivenThickness) = 1.375f;
    work(uhxfix::work::TubeSpan) = 200.f;  // buckling fails in cases 2 and 6
    args.quiet = 1;
    run();
    EXPECT_EQ(logsWith("no thickness passed"), 2);
    EXPECT_FLOAT_EQ(a(altarg::Result), 1.375f);
}

// Inputs that leave a divisor of a case at 0 (or a logarithm without argument): each such case
// ends with a status-log line naming the quantity and its entries at 0; no word of the stored
// record is infinite or NaN.
struct DivisorCase {
    void (*set)(AltUnit&);
    const char* text;
    int cases;  // cases that end
    const char* why;
};

TEST_F(AltUnit, DivisorsAtZero) {
    const DivisorCase kRows[] = {
        {[](AltUnit& u) { u.a(altarg::TubeWall) = 0.f; }, "xt - xs", 7, "tt = 0: xt = xs"},
        {[](AltUnit& u) {
             u.lib.values[{kShell, propcode::Modulus}] = 0.f;
         },
         "Ks,t", 7, "no shell modulus: Ks = 0"},
        {[](AltUnit& u) {
             u.a(altarg::TubePasses) = 2.f;
             u.e().master.M(cells::side::TubePasses, slot::TubeSide) = 2.f;
             u.e().master.M(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet) = 2.f;
         },
         "h'", 3, "groove 2 in deeper than h in cases 1 to 3"},
        {[](AltUnit& u) {
             u.lib.values[{kTsh, propcode::Allowable}] = 0.f;
         },
         "tubesheet allowable S", 7, "no tubesheet allowable"},
        {[](AltUnit& u) { u.work(uhxfix::work::FrontTshOD) = 0.f; }, "outside diameter A", 7,
         "ln(A / 2ao) without argument"},
        {[](AltUnit& u) {
             u.lib.values[{kTube, propcode::Yield}] = 0.f;
         },
         "no such line", 0, "no tube yield: Ct = 0, the Euler branch with Ft = 0 gives St"},
    };
    for (const auto& c : kRows) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        AltUnit u;
        u.SetUp();
        c.set(u);
        u.run();
        EXPECT_EQ(u.logsWith(c.text), c.cases);
        ASSERT_EQ(u.readStored(), compstore::Done);
        for (long w = 1; w <= 400; ++w) EXPECT_TRUE(std::isfinite(u.stored(w))) << w;
        if (c.cases == 7) {
            EXPECT_FLOAT_EQ(u.a(altarg::Result), 0.f);
        }
        u.TearDown();
    }
}

// Faults of the input: a thickness step of 0 does nothing; a pitch below d* leaves every case
// without a ligament (mu* < 0), nothing governs and no note 286 is posted.
TEST_F(AltUnit, NoStepAndNoLigament) {
    rc(rc::LengthStep) = 0.f;
    a(altarg::Result) = 9.f;
    EXPECT_EQ(run(), "");
    EXPECT_FLOAT_EQ(a(altarg::Result), 0.f);
    EXPECT_EQ(logsWith("thickness step"), 1);
    EXPECT_EQ(readStored(), compstore::NotStored);

    rc(rc::LengthStep) = 0.0625f;
    a(altarg::Pitch) = 0.9f;
    EXPECT_EQ(run(), "");
    EXPECT_FLOAT_EQ(a(altarg::Result), 0.f);
    EXPECT_EQ(logsWith("mu*"), 7);
    ASSERT_EQ(readStored(), compstore::Done);
    EXPECT_FLOAT_EQ(stored(rec::caseEntry(10, 1)), 0.f);
}

}  // namespace fixed_alt_test
}  // namespace
}  // namespace kalvo
