// UHX-12 U-tube tubesheets: the moments and stresses of the load cases, the thickness
// iteration, the allowable pressures and the messages, worked by hand from the UHX-12
// formulas on the published AEU bundle of the fixture (configuration code 0, A 19.25,
// Ps 150, Pt 300). E*/E and nu* come from the UHX-11 triangular-pattern polynomials at
// mu* 0.420022: at h/p 1.811 (between the 0.5 and 2.0 curves) 0.447549 and 0.303114; at
// h/p 2 and above (the 2.0 curves alone) 0.439770 and 0.306877.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "tubesheets/uhx/utube.h"
#include "tubesheets_uhx/utube_fixture.h"

namespace kalvo {
namespace {
namespace utube_design_test {

namespace ut = utube;
namespace ts = cells::tubesheet;
namespace mn = code::msgno;

class UTubeDesignTest : public test::UTubeFixture {
  protected:
    void SetUp() override {
        UTubeFixture::SetUp();
        m(ts::FrontTshOD) = 19.25f;
        a(utarg::ShellPressure) = 150.f, a(utarg::TubePressure) = 300.f;
    }
    void checkThickness(float t) {
        m({ts::CheckOnlyThickness, slot::FrontTshValues}) = t;
        a(utarg::GivenThickness) = t;
    }
    // A new engine with the fixture's inputs (one row of a table).
    void fresh() {
        TearDown();
        tree_.e = test::makeEngine(&tree_.host);
        tree_.setPaths();
        tree_.host.logs.clear();
        args = UTubeArgs{};
        SetUp();
    }
    float caseWord(long first, long s, long n) { return W(ut::caseWord(first, s, 1, n)); }
    // The whole call through V_UTSHT; the results file it writes comes back.
    std::string call() {
        const std::string path = tree_.job + "job.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        V_UTSHT(e(), a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11), a(12),
                a(13), a(14), a(15), a(16), a(17), a(18), a(19), a(20), a(21), a(22), a(23), a(24),
                a(25), a(26), a(27), a(28), a(29), a(30), a(31), a(32), a(33), a(34), a(35), a(36),
                a(37), a(38), a(39));
        CloseResultsFile(e());
        return test::readFile(path);
    }
    static long lines(const std::string& results, const std::string& key) {
        long count = 0;
        for (std::size_t p = results.find(key + ","); p != std::string::npos;
             p = results.find(key + ",", p + 1))
            if (p == 0 || results[p - 1] == '\n') ++count;
        return count;
    }
};

// Check mode at h = 1.936 - 0.125 = 1.811, load case 3 (Ps' 150, Pt' 300) of the corroded
// state, worked in single precision from the UHX-12 formulas.
TEST_F(UTubeDesignTest, LoadCaseOfThePublishedBundle) {
    checkThickness(1.936f);
    call();
    struct Row {
        long first;
        float expected;
        const char* source;
    };
    const Row rows[] = {
        {ut::ShearLimP, 2045.26f, "3.2 S mu h / Do = 3.2 (20000)(0.25)(1.811) / 14.1674"},
        {ut::ShearDiamCase, 14.1674f, "dP 150 within the limit: Do"},
        {ut::HReqShear, 0.1875f, "Do dP / (4 mu 0.8 S) = 0.132819, up to the next 1/16"},
        {ut::Mts, -1159.52f,
         "Do^2/16 [(rs - 1)(rs^2 + 1) 150 - (rc - 1)(rc^2 + 1) 300], rs = rc = 17.6/14.1674"},
        {ut::FCoef, 0.477361f, "(1 - 0.303114)/(0.447549 E) E ln(19.25/14.1674)"},
        {ut::MStar, -1159.52f, "Gc = Gs and W* = 0: M* = Mts"},
        {ut::Mp, -480.854f, "(M* - Do^2/32 F (150 - 300)) / (1 + F)"},
        {ut::Mo, -2034.73f, "Mp + Do^2/64 (3 + 0.303114)(150 - 300)"},
        {ut::MMax, 2034.73f, "max(|Mp|, |Mo|)"},
        {ut::SigmaTs, 9610.28f, "6 M / (0.420022 (1.811 - 0.0719)^2)"},
        {ut::HReqBend, 0.924338f, "sqrt(6 M / (40000 x 0.420022)) + 0.0719"},
        {ut::TauCase, 1173.45f, "1/(4 x 0.25) (14.1674/1.811) 150"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_NEAR(caseWord(r.first, 1, 3), r.expected, std::fabs(r.expected) * 1e-3f);
    }
    EXPECT_FALSE(test::posted(e(), mn::TshBendingOver)) << "sigma 9610 within 2S 40000";
    EXPECT_FLOAT_EQ(a(utarg::Result), 1.811f) << "check mode returns h";
}

// Check mode at 2.25 (h 2.125 corroded, 2.25 new): h/p above 2 in both states, so every
// case has the same E*/E 0.439770 and nu* 0.306877. F = (1 - nu*)/(E*/E) ln(19.25/14.1674)
// = 0.483181; case 1 (Ps' 0, Pt' 300) has the largest M: Mts = -2319.04, Mp = -950.551,
// Mo = -4061.84, M = 4061.84. The section under the groove, as the bending check takes it:
// corroded 2.125 - hg' 0.0719 = 2.0531, sigma_a = 6 M / (0.420022 x 2.0531^2) = 13765.2,
// MAWP = 300 x 40000 / 13765.2 = 871.765; new 2.25 - hg 0.1969 = 2.0531 as well (ct 0.125
// is the groove's corrosion and cs 0), S(Ta) = S: MAP = 871.765.
// The largest bending thickness: sqrt(6 M / (40000 x 0.420022)) + 0.0719 = 1.276300.
TEST_F(UTubeDesignTest, AllowablePressuresFromTheLargestMoment) {
    checkThickness(2.25f);
    W(ut::MawpCorroded) = 1.f;
    call();
    EXPECT_NEAR(W(ut::MawpCorroded), 871.765f, 0.9f);
    EXPECT_NEAR(W(ut::MawpNewAmbient), 871.765f, 0.9f);
    EXPECT_EQ(W(ut::MaxPressure), 300.f);
    EXPECT_NEAR(m(ts::FloatingStartThickness), 1.276300f, 1.3e-3f) << "h_control";
}

// Design mode: h starts at dt - ct = 0.625 and fails in bending; method 0 takes h to the
// control thickness: 1.277962 (largest of both states at 0.625 and 0.75), then 1.280375
// (state 1 at h/p 1.278), where every case stands. The final step: 1.280375 + 0.125 =
// 1.405375, up to 1.4375; h = 1.3125, which stands again (worked by hand, the curves read
// at each h/p).
TEST_F(UTubeDesignTest, DesignRaisesToTheControlThicknessThenTheFinalStep) {
    const std::string results = call();
    EXPECT_FLOAT_EQ(a(utarg::Result), 1.3125f);
    EXPECT_FLOAT_EQ(std::max(W(ut::pairWord(ut::TsThk, 1)), W(ut::pairWord(ut::TsThk, 2))),
                    1.4375f);
    EXPECT_NEAR(m(ts::FloatingStartThickness), 1.280375f, 1.3e-3f);
    for (long s = 1; s <= 2; ++s)
        for (long n = 1; n <= 4; ++n)
            EXPECT_LE(caseWord(ut::SigmaTs, s, n), 40000.f) << "state " << s << " case " << n;
    EXPECT_EQ(lines(results, "TubSh_xMuStar"), 2) << "a result stage before and after the step";
    EXPECT_EQ(lines(results, "TubShOptMethod"), 0) << "method 0 writes no integer line";
    EXPECT_EQ(lines(results, "TubSh_h_Control"), 1);
    EXPECT_EQ(lines(results, "TubShConfig"), 1);
    EXPECT_NE(results.find("TubShConfig,\"d\""), std::string::npos) << results;
    EXPECT_FALSE(test::posted(e(), mn::TshBendingOver));
    EXPECT_FALSE(test::posted(e(), mn::ThicknessMargin));
}

// Check mode never changes h: at 1.0 (h 0.875, below the 1.28 the moments need) the
// bending check fails and only the message tells.
TEST_F(UTubeDesignTest, CheckModeKeepsTheThicknessAndReportsTheFailure) {
    checkThickness(1.f);
    call();
    EXPECT_FLOAT_EQ(a(utarg::Result), 0.875f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::StateH, 1)), 0.875f);
    EXPECT_TRUE(test::posted(e(), mn::TshBendingOver));
    EXPECT_FALSE(test::posted(e(), mn::TshIterationLimit));
}

// No pressure: M = 0, the bending thickness is hg' = 0.0719 and the final step gives
// 0.0719 + 0.125 = 0.1969 -> 0.25, h = 0.125. Without a moment there is no allowable
// pressure: words 109 and 112 are 0 (not a division by zero) and a status line says so.
TEST_F(UTubeDesignTest, NoPressureGivesNoAllowablePressure) {
    a(utarg::ShellPressure) = a(utarg::TubePressure) = 0.f;
    W(ut::MawpCorroded) = W(ut::MawpNewAmbient) = 5.f;
    call();
    EXPECT_FLOAT_EQ(a(utarg::Result), 0.125f);
    EXPECT_EQ(W(ut::MawpCorroded), 0.f);
    EXPECT_EQ(W(ut::MawpNewAmbient), 0.f);
    EXPECT_TRUE(tree_.host.logged("no MAWP"));
}

// The allowable pressures take the groove out of the section as the bending check does:
// MAWP = P 2S / (6 M / (mu* (ha - hg')^2)) with M and mu* of the corroded plate, MAP =
// P 2S(Ta) / (6 Mn / (mu*n (ha + ct + cs - hg)^2)) with those of the new plate, and the
// corroded plate at 2S(Ta), which the new plate holds (its MAP is not below it). Rows from
// the BEU of the whole-exchanger case (M 8873.10, mu* 0.362978, ha 2.0, ct = cs = 0.125,
// hg 0.1875, hg' 0.0625, P 300, 2S = 40000), worked by hand.
TEST(UTubeAllowablePressures, GrooveComesOutOfBothSections) {
    struct Row {
        const char* source;
        UTubePlateSection plate;
        float mawp, map;
        bool valid;
        float corrodedCold;  // the corroded plate at 2 S(Ta): P 2S(Ta) / sigma_a
    };
    const Row rows[] = {
        {"grooved, the same moment and mu* in both plates: sigma_a = 53238.6 / (0.362978 x "
         "1.9375^2) = 39071.8, 300 x 40000 / it = 307.127; sigma_n = 53238.6 / (0.362978 x "
         "2.0625^2) = 34479.3, MAP 348.035",
         {300.f, 8873.10f, 0.362978f, 2.f, 0.0625f, 0.25f, 0.1875f, 40000.f, 40000.f, 8873.10f,
          0.362978f},
         307.127f,
         348.035f,
         true,
         307.127f},
        {"the new plate of the BEU (rho = 2.125 / 2.25, mu*n 0.356816, Mn 8861.54): sigma_n = "
         "53169.3 / (0.356816 x 4.253906) = 35029.0, MAP = 300 x 40000 / it = 342.57; the "
         "MAWP keeps the corroded plate's 307.127",
         {300.f, 8873.10f, 0.362978f, 2.f, 0.0625f, 0.25f, 0.1875f, 40000.f, 40000.f, 8861.54f,
          0.356816f},
         307.127f,
         342.573f,
         true,
         307.127f},
        {"no groove: sections 2.0 and 2.25: 327.261 and 414.190",
         {300.f, 8873.10f, 0.362978f, 2.f, 0.f, 0.25f, 0.f, 40000.f, 40000.f, 8873.10f, 0.362978f},
         327.261f,
         414.190f,
         true,
         327.261f},
        {"the new plate draws the larger moment (Mn 9500, no groove, no allowances): sigma_a = "
         "53238.6 / (0.362978 x 4) = 36667.9, MAWP 327.261; sigma_n = 57000 / 1.451912 = "
         "39258.6, the new plate's own 305.666; the corroded plate at 2 S(Ta) carries 327.261",
         {300.f, 8873.10f, 0.362978f, 2.f, 0.f, 0.f, 0.f, 40000.f, 40000.f, 9500.f, 0.362978f},
         327.261f,
         305.666f,
         true,
         327.261f},
        {"cold allowable 2 x 23300: MAP 348.035 x 46600 / 40000 = 405.461",
         {300.f, 8873.10f, 0.362978f, 2.f, 0.0625f, 0.25f, 0.1875f, 40000.f, 46600.f, 8873.10f,
          0.362978f},
         307.127f,
         405.461f,
         true,
         357.803f},
        {"a corroded groove as deep as the plate leaves no section: no pressures",
         {300.f, 8873.10f, 0.362978f, 0.0625f, 0.0625f, 0.25f, 0.1875f, 40000.f, 40000.f, 8873.10f,
          0.362978f},
         0.f,
         0.f,
         false,
         0.f},
        {"no moment: no pressures",
         {300.f, 0.f, 0.362978f, 2.f, 0.0625f, 0.25f, 0.1875f, 40000.f, 40000.f, 0.f, 0.362978f},
         0.f,
         0.f,
         false,
         0.f},
        {"no moment of the new plate: no pressures",
         {300.f, 8873.10f, 0.362978f, 2.f, 0.0625f, 0.25f, 0.1875f, 40000.f, 40000.f, 0.f,
          0.362978f},
         0.f,
         0.f,
         false,
         0.f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        const UTubeAllowablePressures p = utubeAllowablePressures(r.plate);
        EXPECT_EQ(p.valid, r.valid);
        EXPECT_NEAR(p.mawp, r.mawp, 0.02f);
        EXPECT_NEAR(p.map, r.map, 0.02f);
        EXPECT_NEAR(p.corrodedCold, r.corrodedCold, 0.02f);
    }
}

// Raises of the shell band (method 2) and of the channel (method 3) against a side that
// always fails (allowable 1 psi: SPS = 3 psi): at most 100 raises of 1/16 in a call, then
// the failure is kept and reported. A given band cannot grow: no raise at all.
TEST_F(UTubeDesignTest, BandAndChannelRaisesEndAndReport) {
    struct Row {
        float config, method, band;
        float expected;  // the band (net) or the channel thickness after the call
        std::int64_t message;
        const char* why;
    };
    const Row rows[] = {
        {1.f, 2.f, 0.f, 0.375f + 100 * 0.0625f, mn::LoadCaseAboveLimit,
         "band: ts 0.375 on the step, + 100 steps for state-1 failures"},
        {1.f, 2.f, 0.5f, 0.5f, mn::LoadCaseAboveLimit, "a given band keeps its 0.5"},
        {2.f, 3.f, 0.f, 0.375f + 100 * 0.0625f, mn::ChannelAboveSps, "channel: + 100 steps"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        fresh();
        checkThickness(1.936f);
        a(utarg::Configuration) = r.config;
        in(in::TubesheetShellFeedback) = r.method;
        in(in::ShellBandThickness) = r.band;
        in(in::ShellAllowableGiven) = in(in::FrontChannelAllowableGiven) = 1.f;
        call();
        const float got = r.config == 1.f ? W(ut::ShellBandThk) : a(utarg::ChannelThickness);
        EXPECT_FLOAT_EQ(got, r.expected);
        EXPECT_TRUE(test::posted(e(), r.message));
        EXPECT_EQ(tree_.host.logged("raised 100 times"), r.band == 0.f);
    }
}

// Method 1 with a shell that never passes: h rises step by step until it passes twice the
// control thickness; message 247 ends the call with argument 33 as it came.
TEST_F(UTubeDesignTest, TubesheetRaiseEndsAtTwiceTheControlThickness) {
    a(utarg::Configuration) = 1.f;
    in(in::TubesheetShellFeedback) = 1.f;
    in(in::ShellAllowableGiven) = 1.f;
    a(utarg::Result) = 7.f;
    const std::string results = call();
    EXPECT_TRUE(test::posted(e(), mn::TshIterationLimit));
    EXPECT_EQ(a(utarg::Result), 7.f);
    EXPECT_EQ(lines(results, "TubShConfig"), 0);
    EXPECT_EQ(lines(results, "TubSh_xMuStar"), 0);
}

// Configuration 1 (shell integral), check mode h 1.811, Es 28.3e6, nus 0.3, Ds 15.25,
// ts 0.375: beta_s = [12(1 - 0.09)]^(1/4) / sqrt(15.625 x 0.375) = 0.750983; lambda_s from
// ks; F = (1 - nu*)/E* (lambda_s + E ln K) = 1.048887. sigma_s = |sigma_s,m| + |sigma_s,b|:
// case 1 (Ps' 0, Pt' 300): Mp = -168.554, 23754.6; case 2 (150, 0): 1488.4 + 10123.0 =
// 11611.4; case 3 (150, 300): 1488.4 + 13631.6 = 15120.0. With Ss 10000 the cases above
// 1.5 Ss = 15000 but within SPS = 30000 take Es sqrt(15000 / sigma_s) and the states are
// repeated once; the stresses of the first pass stand.
TEST_F(UTubeDesignTest, ShellAboveItsAllowableTakesAReducedModulus) {
    checkThickness(1.936f);
    a(utarg::Configuration) = 1.f;
    in(in::ShellAllowableGiven) = 10000.f;
    const std::string results = call();
    struct Row {
        long first, n;
        float expected;
        const char* source;
    };
    const Row rows[] = {
        {ut::SigmaS, 1, 23754.6f, "case 1, worked by hand"},
        {ut::SigmaS, 2, 11611.4f, "case 2, worked by hand"},
        {ut::SigmaS, 3, 15120.0f, "case 3, worked by hand"},
        {ut::EsStar, 1, 22488359.f, "28.3e6 sqrt(15000 / 23754.6)"},
        {ut::EsStar, 2, 28.3e6f, "case 2 within 15000: Es"},
        {ut::EsStar, 3, 28187432.f, "28.3e6 sqrt(15000 / 15120.0)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_NEAR(caseWord(r.first, 1, r.n), r.expected, std::fabs(r.expected) * 1e-3f);
    }
    EXPECT_FALSE(test::posted(e(), mn::LoadCaseAboveLimit));
    EXPECT_FALSE(test::posted(e(), mn::LoadCaseAboveSecond));
    EXPECT_EQ(lines(results, "TubShOptMethod"), 0) << "the method stays 0";
    EXPECT_FLOAT_EQ(a(utarg::Result), 1.811f);
}

// Design mode, Ps 3000, Pt 0, DL 14.1674: in case 2 of the corroded state the shear limit
// 3.2 (20000)(0.25)(0.625)/14.1674 = 705.9 is exceeded, so Do' = DL and the shear thickness
// 14.1674 x 3000 / 16000 = 2.65639 -> 2.6875 becomes h before the bending check of that
// case: at h/p 2.6875 (the 2.0 curves) M = 10 x 4061.84 and sigma = 6 M / (0.420022
// (2.6875 - 0.0719)^2) = 84812.3; tau = (14.1674 / 2.6875) 3000 = 15814.8.
TEST_F(UTubeDesignTest, ShearRaisesHBeforeTheBendingCheckOfTheCase) {
    a(utarg::ShellPressure) = 3000.f, a(utarg::TubePressure) = 0.f;
    in(in::ShearReferenceDiameter) = 14.1674f;
    ASSERT_EQ(run(), UTubeSetUp::Ready);
    EXPECT_FLOAT_EQ(caseWord(ut::HReqShear, 1, 2), 2.6875f);
    EXPECT_FLOAT_EQ(W(ut::pairWord(ut::StateH, 1)), 2.6875f);
    EXPECT_NEAR(caseWord(ut::SigmaTs, 1, 2), 84812.3f, 85.f);
    EXPECT_NEAR(caseWord(ut::TauCase, 1, 2), 15814.8f, 16.f);
}

// No pressure and a tube-side groove of 0.75: hg' = 0.75 - 0.125 = 0.625 = h, no section
// below the grooves, so the bending check fails while the bending thickness hg' = 0.625
// (M = 0) is no more than h. h takes one step instead of staying put: 0.6875 stands; the
// final step 0.625 + 0.125 = 0.75 (on the step) gives h = 0.625 again, which fails and
// takes the step once more: 0.6875.
TEST_F(UTubeDesignTest, FailingPlateWithoutALargerControlThicknessTakesAStep) {
    a(utarg::ShellPressure) = a(utarg::TubePressure) = 0.f;
    m({ts::TubeSideRecess, slot::FrontTubesheet}) = 0.75f;
    call();
    EXPECT_FLOAT_EQ(a(utarg::Result), 0.6875f);
    EXPECT_TRUE(tree_.host.logged("no tubesheet section"));
    EXPECT_FALSE(test::posted(e(), mn::TshIterationLimit));
}

// The elastic-plastic option (input 1654 = 2) with the shell integral (code 1): the first
// pass sets the shell yield flag (state 2 already checks against SPS = 52500) and stands
// without a shell failure (sigma_s at most 23754.6); the shell is dropped and the pass
// restarts: beta_s, ks, lambda_s are 0 and M = |Mo|. Case 3: rho_s = 15.25/14.1674,
// rho_c = 17.6/14.1674, Mts = -2008.65, F = (1 - 0.303114)/0.447549 ln K = 0.477361,
// Mp = -1055.61, Mo = -2609.49.
TEST_F(UTubeDesignTest, ElasticPlasticRerunDropsTheShell) {
    checkThickness(1.936f);
    a(utarg::Configuration) = 1.f;
    in(in::UhxCaseControl) = 2.f;
    call();
    EXPECT_NEAR(caseWord(ut::Mts, 1, 3), -2008.65f, 2.1f);
    EXPECT_NEAR(caseWord(ut::Mo, 1, 3), -2609.49f, 2.7f);
    EXPECT_NEAR(caseWord(ut::MMax, 1, 3), 2609.49f, 2.7f) << "|Mo| once a side is dropped";
    EXPECT_EQ(caseWord(ut::LambdaS, 1, 3), 0.f);
    EXPECT_EQ(W(ut::ShellBandLen), 0.f);
    EXPECT_EQ(W(ut::ShellAllow15), 52500.f) << "SPS,s = 3 x 17500";
    EXPECT_FALSE(test::posted(e(), mn::LoadCaseAboveSecond));
    EXPECT_FLOAT_EQ(a(utarg::Result), 1.811f);
}

// The channel's delta_c (code 2, Dc 15.25, tc 0.375, Ec 28.3e6, nuc 0.3, case 3 Pt' 300):
// Dc^2/(4 Ec tc)(1 - nuc/2) = 4.656729e-6, or Dc^2/(8 Ec tc)(1 - nuc) = 1.917476e-6 with
// the front-head type 33; the term delta_c Pt' = (2 - nuc)/8 Dc^2/(Ec tc) Pt' = 1.397019e-3
// in both. A channel allowable of 1e6 keeps the channel modulus as it is.
TEST_F(UTubeDesignTest, FrontHeadType33TakesItsOwnDeltaC) {
    struct Row {
        float headType, deltaC;
        const char* why;
    };
    const Row rows[] = {
        {0.f, 4.656729e-6f, "the general delta_c"},
        {33.f, 1.917476e-6f, "type 33"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        fresh();
        checkThickness(1.936f);
        a(utarg::Configuration) = 2.f;
        in(in::FrontChannelAllowableGiven) = 1e6f;
        m(cells::cylinder::FrontHeadType) = r.headType;
        call();
        EXPECT_NEAR(caseWord(ut::DeltaC, 1, 3), r.deltaC, r.deltaC * 1e-4f);
        EXPECT_NEAR(caseWord(ut::DeltaCElastic, 1, 3), r.deltaC, r.deltaC * 1e-4f);
        EXPECT_NEAR(caseWord(ut::DeltaCPt, 1, 3), 1.397019e-3f, 1.4e-7f);
    }
}

// Differential design (input 101 = 2, Ps 150, Pt 300: dP 150, the pressures stay): only
// case 3 sets a bending thickness (0.924338 as in the worked case) and a shear thickness;
// word 31 = |Ps - Pt| = 150.
TEST_F(UTubeDesignTest, DifferentialDesignCountsCase3Only) {
    checkThickness(1.936f);
    in(in::GeneralValue101) = 2.f;
    call();
    EXPECT_NEAR(caseWord(ut::HReqBend, 1, 3), 0.924338f, 1e-3f);
    EXPECT_EQ(caseWord(ut::HReqBend, 1, 1), 0.f);
    EXPECT_EQ(caseWord(ut::HReqShear, 1, 1), 0.f);
    EXPECT_FLOAT_EQ(caseWord(ut::HReqShear, 1, 3), 0.1875f);
    EXPECT_EQ(W(ut::MaxPressure), 150.f);
}

// No method chosen (input 147 = 0), the shell integral (code 1) with Ss 14000 and input
// 1656 = 2 (no modulus reduction): a shell stress above 1.5 Ss = 21000 is a failure that
// switches to method 1. The first pass fails in bending and takes h to the control
// thickness; from there h rises by 1/16 until every case of both states passes the shell
// and bending checks; the final step adds ct, rounds up to 1/16 and takes it off again:
// h = 2.0 (worked by hand in python from the UHX-12 formulas above, the UHX-11 curves read
// at each h/p), the corroded plate whose new plate is 2.0 + ct 0.125 = 2.125. Argument 33
// is that corroded h, whichever state governs (the new plate's 2.125 once came back as the
// corroded thickness, so that the driver's allowances counted twice). Message 785 tells
// that the method was changed.
TEST_F(UTubeDesignTest, ShellFailureSwitchesToMethod1) {
    a(utarg::Configuration) = 1.f;
    in(in::CreepOption) = 2.f;
    in(in::ShellAllowableGiven) = 14000.f;
    const std::string results = call();
    EXPECT_FLOAT_EQ(a(utarg::Result), 2.f);
    EXPECT_FLOAT_EQ(std::max(W(ut::pairWord(ut::TsThk, 1)), W(ut::pairWord(ut::TsThk, 2))), 2.125f)
        << "the plate as built: 2.0 + ct";
    EXPECT_TRUE(test::posted(e(), mn::ThicknessMargin));
    EXPECT_FALSE(test::posted(e(), mn::TshIterationLimit));
    EXPECT_NE(results.find("TubShOptMethod,1"), std::string::npos) << results;
}

// A tubesheet material without a modulus: E* = 0 gives F no rim terms (F = 0, not a
// division by zero); the moments stay finite. Without E the expanded tube wall counts
// nothing: d* = dt - 2 tt = 0.584, mu* = (1.074903 - 0.584)/1.074903 = 0.456695 and nu* at
// h/p 1.811 = 0.299424. Case 3 in check mode: M* = Mts = -1159.52, Mp = M* (F = 0),
// Mo = Mp + Do^2/64 (3 + 0.299424)(-150) = -2711.66.
TEST_F(UTubeDesignTest, NoTubesheetModulusLeavesTheRimTermsOut) {
    lib.values[{test::kUtTsh, propcode::Modulus}] = 0.f;
    checkThickness(1.936f);
    call();
    EXPECT_TRUE(tree_.host.logged("no effective modulus"));
    EXPECT_EQ(caseWord(ut::FCoef, 1, 3), 0.f);
    EXPECT_NEAR(caseWord(ut::Mo, 1, 3), -2711.66f, 2.8f);
    EXPECT_FLOAT_EQ(a(utarg::Result), 1.811f);
}

}  // namespace utube_design_test
}  // namespace
}  // namespace kalvo
