// The U-tube tubesheet by the RUVOZ rules: a small SI unit (set out in the fixture), both
// sides gasketed, with made-up materials; the plate formulas and the effective elastic
// constants are the engine's own.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/cells/general.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/ruvozrb.h"
#include "core/records/ruvozut.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/ruvoz/utube.h"

namespace kalvo {
namespace {
namespace utube_test {

namespace wk = ruvozrb::wk;
namespace r = ruvozut::rec;
using test::caseTrace;
using test::show;

constexpr long kTsh = 1101, kTube = 1102, kShell = 1103, kChannel = 1104;

class RuvozUTube : public ::testing::Test {
  public:
    void SetUp() override {
        std::filesystem::remove(results_);
        prepare();
    }
    Engine& e() { return *tree_.e; }
    float& W(long w) { return e().store.work(w); }
    float R(long w) { return e().store.out(w); }

    // SI (mm, MPa), configuration 7: P_s 1.0, P_t 2.0, G_s 840, G_c 830, shell and channel
    // 800 inside, no allowances or groove, 300 tubes 19.05 x 1.65 at pitch 23.8125
    // triangular, outer tube limit 760, one tube pass, joint type 3; S = S_a = 138 (also
    // shell and channel), S_t = 118, all moduli 1.95e5, Poisson's ratios 0.3, material kind 1.
    void prepare() {
        for (long m : {kTsh, kTube, kShell, kChannel}) {
            lib_.materials[m].generalData = {{5, 1.f}, {25, 0.3f}};
            lib_.values[{m, propcode::Allowable}] = m == kTube ? 118.f : 138.f;
            lib_.values[{m, propcode::Modulus}] = 0.195f;
            lib_.values[{m, propcode::Yield}] = 250.f;
        }
        e().platform.setPropertySource(&lib_);
        OpenResultsFile(e(), results_.c_str());
        e().run.rc(rc::LengthStep) = 1.f;
        e().run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e().master.M(cells::general::UnitSystem) = 2.f;
        e().master.M(cells::bundle::TubeLayoutCode) = 1.f;
        e().master.M(cells::bundle::OuterTubeLimit) = 760.f;
        e().master.M(cells::bundle::TubeJointType) = 3.f;
        e().input.cell(in::TubePasses) = 1.f;
        W(wk::Configuration) = 7.f;
        W(wk::ShellPressure) = 1.f;
        W(wk::TubePressure) = 2.f;
        W(wk::ShellGasket) = 840.f;
        W(wk::ChannelGasket) = 830.f;
        W(wk::ShellID) = W(wk::ChannelID) = 800.f;
        W(wk::ShellThickness) = W(wk::ChannelThickness) = 10.f;
        W(wk::TubeCount) = 300.f;
        W(wk::TubeOD) = 19.05f;
        W(wk::TubeWall) = 1.65f;
        W(wk::TubePitch) = 23.8125f;
        W(wk::TshMaterial) = kTsh;
        W(wk::TubeMaterial) = kTube;
        W(wk::ShellMaterial) = kShell;
        W(wk::ChannelMaterial) = kChannel;
        W(wk::ShellTemp) = W(wk::TubeTemp) = W(wk::TshTemp) = W(wk::TshTempAgain) = 100.f;
    }
    // The h/p of every evaluation, from the results file (closing it).
    std::vector<double> ratios() {
        CloseResultsFile(e());
        std::istringstream in(test::readFile(results_));
        std::vector<double> v;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Ratiohp,", 0) == 0) v.push_back(std::stod(line.substr(8)));
        return v;
    }
    std::vector<float> record() {
        std::vector<float> v(250, 0.f);  // v[w] = word w
        for (long w = 1; w < 250; ++w) v[static_cast<std::size_t>(w)] = e().store.out(w);
        return v;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    const std::string results_ = tree_.job + "UTUBE.RES";
};

struct Word {
    long word;
    double want;
    const char* why;
    const char* source;
};

// Worked in python3 (double; the code computes in float, hence the 0.05 % tolerance):
//   D = (840 + 830)/2 = 835; mu = (23.8125 - 19.05)/23.8125 = 0.2
//   d* = 19.05 - 2(1.65)(1)(118/138)(1) = 16.228261; mu* = (23.8125 - d*)/23.8125 = 0.318498
//   after the first evaluation h/p >= 2: nu* = 0.342150, E*/E = 0.305484 (the h/p = 2 curves
//   at mu*, worked by the issue from the curve polynomials)
//   tb(case 1) = sqrt(3 (nu* + 3)/32) (835/760)^(0.39 ln mu*) 835 sqrt(2/(mu* 2 138)) = 67.6011
//   cases 2, 3 with |dP| = 1: 67.6011/sqrt(2) = 47.8012; ts = 760/(4 0.2 0.8 138)|dP|
//   x_s = 1 - 300 (19.05/835)^2 = 0.843851, x_t = 1 - 300 (15.75/835)^2 = 0.893264
//   sigma_t = (P_t (1 - x_t) - P_s (1 - x_s))/(x_t - x_s)
const std::vector<Word> kGasketedBothSides = {
    {r::DesignDiameter, 835.0, "D of configuration 7", "(G_s + G_c)/2"},
    {r::SevenTenthsD, 584.5, "0.7 D", "0.7 x 835"},
    {r::Ligament, 0.2, "mu", "(23.8125 - 19.05)/23.8125"},
    {r::PatternConstant, 0.39, "triangular pattern", "constant"},
    {r::HoleDiameter, 16.2283, "d*", "19.05 - 3.3 x 118/138"},
    {r::LigamentStar, 0.318498, "mu* with p* = p", "(23.8125 - 16.228261)/23.8125"},
    {r::LaneWidth, 0.0, "one tube pass: no lane", "UL = 0"},
    {r::PitchStar, 23.8125, "p* = p without a lane", "p"},
    {r::CaseBending + 1, 67.6011, "bending, tube side only", "formula above, |dP| 2"},
    {r::CaseBending + 2, 47.8012, "bending, shell side only", "67.6011/sqrt 2"},
    {r::CaseBending + 3, 47.8012, "bending, both", "|2 - 1| = 1"},
    {r::CaseShear + 1, 17.2101, "shear, tube side only", "760 x 2/(4 x 0.2 x 0.8 x 138)"},
    {r::CaseShear + 2, 8.60507, "shear, shell side only", "760/(4 x 0.2 x 0.8 x 138)"},
    {r::CaseShear + 3, 8.60507, "shear, both", "as case 2"},
    {r::CaseRequired + 1, 67.6011, "larger of the case", "max(tb, ts)"},
    {r::CaseRequired + 3, 47.8012, "larger of the case", "max(tb, ts)"},
    {r::Required, 67.6011, "governing case", "max of words 111..113"},
    {r::RequiredWithAllowances, 67.6011, "no allowances", "54 + 0 + 0"},
    {r::Rounded, 68.0, "plate step 1", "67.6011 up"},
    {r::Effective, 68.0, "no allowances or groove", "68 - 0 - 0"},
    {r::CheckThickness, 68.0, "the second pass at the rounded thickness", "68 - 0 - 0"},
    {r::Bending, 67.6011, "governing bending", "max of 105..107"},
    {r::Shear, 17.2101, "governing shear", "max of 108..110"},
    {r::ThicknessRatio, 2.85564, "h/p of the checks", "68/23.8125"},
    {r::PoissonStar, 0.342150, "nu* at h/p >= 2", "issue's curve working"},
    {r::ModulusRatio, 0.305484, "E*/E at h/p >= 2", "issue's curve working"},
    {r::CaseTubeAxial + 1, 4.32014, "tube stress, tube side", "2 (1 - x_t)/(x_t - x_s)"},
    {r::CaseTubeAxial + 2, -3.16007, "tube stress, shell side", "-(1 - x_s)/(x_t - x_s)"},
    {r::CaseTubeAxial + 3, 1.16007, "tube stress, both", "sum of the two"},
    {r::TubeAxial, 1.16007, "case 3", "word 220"},
    {r::JointAllowable, 94.4, "joint type 3", "0.8 min(138, 118)"},
    {r::JointLength, 68.0, "expanded length", "rounded thickness"},
    {r::ShearFactor, 0.8, "material kind 1", "class 1"},
    {r::ShearAllowable, 110.4, "0.8 S", "0.8 x 138"},
    {r::RingPressure, 0.0, "no ring-plate check: no pressure (not the pitch)", "sound"},
    {r::RingGasket, 0.0, "no ring-plate check", "0"},
    {r::RingMomentAmbient, 0.0, "configuration 7", "0"},
    {r::RingThk, 0.0, "configuration 7", "0"},
    {r::CylDiameter, 0.0, "no integral cylinder", "0"},
    {r::BendingStress, 0.0, "configuration 7 has no stress check", "0"},
};

void expectWords(const std::vector<float>& rec, const std::vector<Word>& rows) {
    for (const Word& c : rows) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("word", c.word)}));
        EXPECT_NEAR(rec[static_cast<std::size_t>(c.word)], c.want,
                    std::fabs(c.want) * 5e-4 + 1e-6);
    }
}

TEST_F(RuvozUTube, BothSidesGasketed) {
    TSCUTB(e());
    expectWords(record(), kGasketedBothSides);
    EXPECT_EQ(R(r::TshMaterial), static_cast<float>(kTsh));
    EXPECT_FALSE(test::posted(e(), 533) || test::posted(e(), 534) || test::posted(e(), 529) ||
                 test::posted(e(), 532));
    // Case 1 of the first pass: the first evaluation of the run reads the h/p = 2 curves at
    // h = d_t (h/p 0.8), the second at h = 67.6011 gives the same thickness and ends the
    // case; case 2 starts again at d_t.
    const std::vector<double> hp = ratios();
    ASSERT_GE(hp.size(), 3u);
    EXPECT_NEAR(hp[0], 0.8, 1e-5);
    EXPECT_NEAR(hp[1], 67.6011 / 23.8125, 1e-4);
    EXPECT_NEAR(hp[2], 0.8, 1e-5);
}

// The curve flag is run state: a second design in the same run reads the actual h/p from
// its first evaluation on; a new run starts from the h/p = 2 curves again.
TEST_F(RuvozUTube, EveryRunStartsWithTheSameCurves) {
    TSCUTB(e());
    const std::vector<float> first = record();
    EXPECT_EQ(e().ruvoz.utube.curveFlag, 1);
    prepare();
    TSCUTB(e());
    EXPECT_NE(record()[r::CaseBending + 1], 0.f);
    e().beginRun();
    prepare();
    TSCUTB(e());
    EXPECT_EQ(record(), first);
}

TEST_F(RuvozUTube, GivenThicknessIsTheThicknessOfTheChecks) {
    W(wk::GivenThickness) = 50.f;
    TSCUTB(e());
    // No second pass: 2 evaluations for case 1, then cases 2 and 3 (the h/p of 68 never
    // appears).
    for (double v : ratios()) EXPECT_GT(std::fabs(v - 68.0 / 23.8125), 1e-3) << v;
    expectWords(record(), {{r::CheckThickness, 50.0, "given thickness", "50 - 0 - 0"},
                           {r::ThicknessRatio, 2.09974, "h/p of the checks", "50/23.8125"},
                           {r::Rounded, 68.0, "calculated thickness kept", "67.6011 up"},
                           {r::Effective, 68.0, "the driver's thickness", "68 - 0 - 0"}});
}

TEST_F(RuvozUTube, GivenThicknessBendingCheckOfAnIntegralShell) {
    W(wk::GivenThickness) = 50.f;
    W(wk::Configuration) = 2.f;
    W(wk::BoltValue) = 900.f;         // bolt-circle diameter
    W(wk::FlangeValue55) = 2.0e5f;    // bolt load
    W(wk::FlangeOD) = 950.f;
    W(wk::RingWidth) = 800.f;
    TSCUTB(e());
    const float h = 50.f, mmax = R(r::MomentMax);
    ASSERT_GT(mmax, 0.f);
    // sigma_b = 6 M_max/(mu* h^2) with h the given thickness and no groove.
    EXPECT_NEAR(R(r::BendingStress), 6.f * mmax / (R(r::LigamentStar) * h * h),
                R(r::BendingStress) * 1e-5f);
    EXPECT_EQ(R(r::CylDiameter), 800.f);  // D_s of the integral shell
}

// Bad input and the bounds of the call.
TEST_F(RuvozUTube, InputsThatLeaveNoDesign) {
    struct Case {
        void (*spoil)(RuvozUTube&);
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {[](RuvozUTube& t) { t.lib_.values[{kTsh, propcode::Allowable}] = 0.f; },
         "no allowable stress of the tubesheet", "divisor of the thickness formulas"},
        {[](RuvozUTube& t) { t.W(wk::ShellGasket) = t.W(wk::ChannelGasket) = 0.f; },
         "configuration 7 without gasket diameters: D = 0", "divisor of x_s, x_t"},
        {[](RuvozUTube& t) { t.W(wk::TubePitch) = 0.f; }, "no tube pitch", "divisor of mu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {}));
        e().beginRun();
        tree_.host.logs.clear();
        prepare();
        c.spoil(*this);
        TSCUTB(e());
        EXPECT_TRUE(tree_.host.logged("no thickness is designed"));
        EXPECT_EQ(R(r::Effective), 0.f);
        EXPECT_EQ(R(r::TubeOD), 19.05f) << "the input copies are written";
        for (float v : record()) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(RuvozUTube, LaneWithoutOuterTubeLimitKeepsThePitch) {
    e().input.cell(in::TubePasses) = 2.f;
    e().master.M(cells::bundle::OuterTubeLimit) = 0.f;
    TSCUTB(e());
    // UL = 0.625 x 25.4 + 19.05 = 34.925, within 4 p = 95.25.
    EXPECT_NEAR(R(r::LaneWidth), 34.925f, 1e-4f);
    EXPECT_EQ(R(r::PitchStar), 23.8125f);
    EXPECT_TRUE(tree_.host.logged("no effective pitch"));
}

TEST_F(RuvozUTube, MaterialChangesAreBounded) {
    // The tubesheet material valid at any thickness is always another one.
    for (long m = kTsh; m < kTsh + 12; ++m) {
        lib_.materials[m].generalData = {{5, 1.f}, {25, 0.3f}};
        lib_.values[{m, propcode::Allowable}] = 138.f;
        lib_.values[{m, propcode::Modulus}] = 0.195f;
        lib_.values[{m, propcode::ForSize}] = static_cast<float>(m + 1);
    }
    TSCUTB(e());
    EXPECT_EQ(R(r::TshMaterial), static_cast<float>(kTsh + 10));
    EXPECT_TRUE(tree_.host.logged("the material reached stands"));
}

// min(S, S_t) = 118 throughout; the rounded thickness is at least d_t = 19.05, so
// l/(2 d_t) >= 0.5 and type 1 takes min(l/(2 d_t), 0.6).
TEST_F(RuvozUTube, TubeJointByType) {
    struct Case {
        float type, allowable, rho;
        bool expanded;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {2.f, 70.8f, 1.f, true, "type 2", "0.6 x 118"},
        {8.f, 94.4f, 1.f, true, "type 8", "0.8 x 118"},
        {4.f, 118.f, 0.f, false, "no expansion: l = 0, rho = 0", "min(S, S_t)"},
        {5.f, 118.f, 0.f, false, "no expansion", "min(S, S_t)"},
        {6.f, 0.f, 1.f, true, "a type without a rule", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("type", c.type)}));
        e().beginRun();
        prepare();
        e().master.M(cells::bundle::TubeJointType) = c.type;
        TSCUTB(e());
        EXPECT_NEAR(R(r::JointAllowable), c.allowable, 1e-4f);
        EXPECT_EQ(R(r::ExpansionRatio), c.rho);
        EXPECT_EQ(R(r::JointLength), c.expanded ? R(r::Rounded) : 0.f);
        // No expansion: d* = max(19.05 - 0, 19.05 - 3.3) = 19.05.
        if (!c.expanded) {
            EXPECT_NEAR(R(r::HoleDiameter), 19.05f, 1e-5f);
        }
    }
}

// Every configuration the driver makes designs a tubesheet with finite record words, and
// only the checks of its configuration run.
TEST_F(RuvozUTube, EveryConfigurationDesigns) {
    struct Case {
        float config;
        bool bending, shellChannel, cylinder;
        const char* why;
    };
    const Case cases[] = {
        {1.f, true, true, false, "shell and channel integral"},
        {2.f, true, false, true, "shell integral"},
        {3.f, true, false, true, "channel integral"},
        {4.f, true, false, true, "as 2 with the extra flange"},
        {5.f, true, false, true, "as 3 with the extra flange"},
        {7.f, false, false, false, "both sides gasketed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "checks by configuration", {show("cfg", c.config)}));
        e().beginRun();
        prepare();
        tree_.host.logs.clear();
        W(wk::Configuration) = c.config;
        W(wk::BoltValue) = 900.f;
        W(wk::FlangeValue55) = 2.0e5f;
        W(wk::FlangeOD) = 950.f;
        W(wk::RingWidth) = 800.f;
        TSCUTB(e());
        for (float v : record()) EXPECT_TRUE(std::isfinite(v));
        EXPECT_GT(R(r::Effective), 0.f);
        EXPECT_EQ(R(r::BendingLimit) > 0.f, c.bending);
        EXPECT_EQ(R(r::ShellLimit) > 0.f, c.shellChannel);
        EXPECT_EQ(R(r::CylLimit) > 0.f, c.cylinder);
        EXPECT_EQ(R(r::RingGasket) > 0.f, c.config == 2.f || c.config == 3.f);
        EXPECT_TRUE(tree_.host.logs.empty()) << "no formula set refused its arguments";
    }
}

}  // namespace utube_test
}  // namespace
}  // namespace kalvo
