// UHX-14 floating-head tubesheets: the design iteration of a call (governing case, raises of
// the tubesheet, the shell band and the channel, the step-up to the thickness step, keys,
// record, messages and the close). Most tests put a stage in place of the analysis of a load
// case that writes the results the test needs; one runs the stationary unit for real.
// Thickness step 1/16 in (US customary run).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxflt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets_uhx/floating_unit.h"

namespace kalvo {
namespace {
namespace floating_design_test {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace fl = uhxflt::failure;
namespace gv = uhxflt::gov;

constexpr float kStep = 0.0625f;

class FloatingDesign : public fltunit::FloatingUnit {
  protected:
    void SetUp() override {
        fltunit::FloatingUnit::SetUp();
        tree_.setPaths();
        rc(rc::LengthStep) = kStep;
    }
    // Puts a stage in place of the analysis of a load case: it sets Ps = 10 n, Pt = 150,
    // keeps what case 1 sees, then runs `stage`.
    void fake(std::function<void(long n)> stage) {
        stage_ = std::move(stage);
        e().uhx.floating.calls.loadCase = [this](Engine&, long n) {
            s().loadCase = n;
            s().casePs = 10.f * static_cast<float>(n);
            s().casePt = 150.f;
            if (n == 1) {
                seenH.push_back(s().h);
                seenShell.push_back(R(rec::ShellThickness));
                seenChannel.push_back(R(rec::ChannelThickness));
                seenCases.push_back(s().loadCases);
            }
            stage_(n);
            return true;
        };
    }
    float& slice(long j, long n, long i = 1) {
        return e().uhx.floating.load(ld::element(j, 1, i, n));
    }
    void fail(long check, long n) { e().uhx.floating.failures(fl::entry(check, n, 1)) = 1; }
    // The whole call of component c with the results file open; returns the file's text.
    std::string call(std::int64_t c = 11, float t = 0.f) {
        const std::string path = tree_.job + "floating.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        thickness = t;
        status = 0;
        TSUFLT(e(), c, thickness, status);
        CloseResultsFile(e());
        return test::readFile(path);
    }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }

    std::function<void(long)> stage_;
    std::vector<float> seenH, seenShell, seenChannel;
    std::vector<long> seenCases;
    float thickness = 0.f;
    std::int64_t status = 0;
};

// Two cases with the same required thickness: the earlier governs.
TEST_F(FloatingDesign, EarlierOfEqualRequiredThicknessesGoverns) {
    fake([this](long n) {
        if (n == 2 || n == 5) slice(ld::RequiredBending, n) = 1.2f;
    });
    in(in::RadialExpansionOption) = 2.f;  // all eight load cases
    call();
    EXPECT_EQ(R(rec::GoverningCase), 2.f);
    EXPECT_EQ(R(rec::GoverningVariant), 1.f);
    EXPECT_EQ(e().uhx.floating.gov(gv::ShellPressure), 20.f) << "Ps of case 2 = 10 x 2";
    EXPECT_EQ(e().uhx.floating.gov(gv::TubePressure), 150.f);
    EXPECT_EQ(m(MasterCell{cells::tubesheet::UhxControlThickness, 13}), 1.2f);
    EXPECT_EQ(R(rec::CaseListsFirst + 8 + 1), 20.f) << "the Ps list: case 2 in word 184";
}

// A conical channel (type-25 front head, letter a): the cone factors and the cone term of the
// type-25 channel data come from the governing case 2, whatever the later cases leave. Its
// channel data are those of the conical-channel case test: theta 30, beta c 0.612634, Dc 30,
// tc 0.5, nu c 0.3, Ec 28.3e6, kc 396922, giving c1 = 3 - 2 sqrt(sin 30) / (beta c Dc)
// = 2.923053, c2 = tan 30 / c1 = 0.197516, c3 = sqrt(sin 30) / c1 = 0.241907,
// c4 = tan^2 30 / (c1 sqrt(sin 30)) = 0.161271, c5 = tan 30 (2 sqrt(sin 30) / (beta c Dc)
// - 1) / c1 = -0.182318 and zeta c = (3 tan 30 / (4 Ec tc cos 30) - 1 / (4 kc beta c)) D'c
// = -3.03560e-5 (D'c = 30 + 0.5 / cos 30). The other cases carry beta c 0.5.
TEST_F(FloatingDesign, ConeCoefficientsOfTheGoverningCase) {
    in(in::FrontHeadType) = 4.f;  // letter a
    m(col::Material, slot::FrontCylinder) = 0.f;
    m(col::Material, slot::FrontCover) = fltunit::kChannel;
    m(cells::cylinder::FrontHeadType) = 25.f;
    m(cells::cover::FrontConeAngleOrWeight) = 30.f;
    fake([this](long n) {
        R(rec::BetaChannel) = n == 2 ? 0.612634f : 0.5f;
        R(rec::ChannelDiameter) = 30.f, R(rec::ChannelThickness) = 0.5f;
        R(rec::ChannelPoisson) = 0.3f, R(rec::ChannelModulus) = 28.3e6f;
        R(rec::ChannelBending) = 396922.f;
        if (n == 2) slice(ld::RequiredBending, n) = 1.2f;
    });
    call();
    ASSERT_TRUE(s().conicalChannel);
    ASSERT_EQ(R(rec::GoverningCase), 2.f);
    using H = FltTshBlocks::Head25;
    const auto& data = e().uhx.floating.head25Data;
    EXPECT_EQ(data[H::Angle], 30.f);
    const float expected[] = {2.923053f, 0.197516f,  0.241907f,
                              0.161271f, -0.182318f, -3.03560e-5f};
    for (std::size_t j = 0; j < std::size(expected); ++j)
        EXPECT_NEAR(data[H::Coef1 + j], expected[j], std::fabs(expected[j]) * 5e-5f) << j;
}

// The step-up of h to the thickness step at the end: total = h + ctt + cst rounded up to the
// next multiple of 1/16 at or above it, less the allowances; with option 0 h first returns
// to h_req.
struct StepUpCase {
    float start, ctt, option, required, expected;
    const char* why;
};
constexpr StepUpCase kStepUp[] = {
    {1.5f, 0.125f, 1.f, 1.f, 1.5f, "1.5 + 0.125 = 1.625, a multiple, stays: h 1.5"},
    {1.51f, 0.125f, 1.f, 1.f, 1.5625f, "1.51 + 0.125 = 1.635 -> 1.6875: h 1.5625"},
    {1.375f, 0.f, 0.f, 1.2f, 1.25f, "option 0: h returns to h_req 1.2 -> 1.25 (19.2 steps -> 20)"},
};

TEST_F(FloatingDesign, StepUpToTheThicknessStep) {
    for (const StepUpCase& c : kStepUp) {
        SCOPED_TRACE(c.why);
        tree_.e->beginRun();
        SetUp();
        seenH.clear(), seenCases.clear();
        rc(rc::StartThickness) = c.start;
        m(cells::tubesheet::FrontTshCorAllowTS) = c.ctt;
        in(in::TubesheetShellFeedback) = c.option;
        const float required = c.required;
        fake([this, required](long n) { slice(ld::RequiredBending, n) = required; });
        const std::string res = call();
        EXPECT_FLOAT_EQ(thickness, c.expected);
        EXPECT_TRUE(s().stepped);
        ASSERT_FALSE(seenCases.empty());
        EXPECT_EQ(seenCases.back(), 7) << "seven cases after the step-up";
        EXPECT_EQ(count(res, "CalcResIndex,"), static_cast<int>(seenH.size()))
            << "keys at every evaluation";
        std::int64_t st = 0;
        e().store.in(rec::CaseThickness) = 0.f;
        DSKIO(e(), compstore::Read, 0, 0, slot::FrontTshValues, st);
        EXPECT_EQ(st, compstore::Done) << "the record under key 15";
        EXPECT_FLOAT_EQ(e().store.in(rec::CaseThickness), c.expected) << "the last set wins";
    }
}

// The stationary unit for real: case 1 (Ps 0, Pt 150) at h 1.375 fails the bending check;
// with ctt 0.125 (L = 240 - 2h - 0.25) its required thickness is 41.25 / sqrt(30000 x
// 0.24757 / (1.5 max|Fm| 150)) = 1.49581 (+-0.1 %); h becomes h_req, the cases run again
// until the scan passes, then h steps up to the thickness step with seven cases.
TEST_F(FloatingDesign, StationaryUnitRaisesToRequiredThenSteps) {
    m(cells::tubesheet::FrontTshCorAllowTS) = 0.125f;
    std::vector<float> firstRequired;
    e().uhx.floating.calls.loadCase = [&](Engine& en, long n) {
        if (n == 1) {
            seenH.push_back(s().h);
            seenCases.push_back(s().loadCases);
        }
        const bool go = floatingLoadCase(en, n);
        if (n == 1) firstRequired.push_back(slice(ld::RequiredBending, 1));
        return go;
    };
    call();
    ASSERT_GE(seenH.size(), 3u);
    EXPECT_EQ(seenH[0], 1.375f);
    EXPECT_NEAR(firstRequired[0], 1.49581f, 1.5e-3f);
    EXPECT_NEAR(seenH[1], firstRequired[0], 1e-6f) << "option 0: h = h_req";
    EXPECT_EQ(seenCases.back(), 7);
    const float before = seenH[seenH.size() - 2];
    const float stepped = std::ceil((before + 0.125f) / kStep - 1e-4f) * kStep - 0.125f;
    EXPECT_NEAR(thickness, stepped, 1e-5f) << "RNDINC(h + 0.125, 1/16) - 0.125";
    EXPECT_EQ(thickness, seenH.back());
    EXPECT_TRUE(s().stepped);
    EXPECT_EQ(status, 0);
}

// The MAP evaluation: the governing case again at the new condition. Stationary unit with
// two tube passes, a pass groove hg 0.1875 and ctt = cst = 0.125 (hg' = 0.0625); case 1
// (Ps 0, Pt 150) governs and the design ends at h 1.6875. Worked by hand from UHX-14 (mu*
// 0.247570 in both conditions: the expansion depth ratio is given, 0.909; rho s = rho c =
// 21.25/20.625):
// - corroded, h 1.6875, L = 240 - 3.375 - 0.25 = 236.375: h/p 1.35, E*/E 0.235340, nu*
//   0.371047, Xa 6.187359, Q3 0.025963, 50-point scan max |Fm| 0.0483958; h - hg' = 1.625;
// - new, h 1.9375, L = 240 - 3.875 = 236.125: h/p 1.55, E*/E 0.228632, nu* 0.379645, Xa
//   5.609775, Q3 0.024866, max |Fm| 0.0521737; h - hg = 1.9375 - 0.1875 = 1.75.
// What the evaluation writes is put back, and it writes no line of the results file.
TEST_F(FloatingDesign, GoverningCaseAgainAtTheNewCondition) {
    m(cells::tubesheet::FrontTshCorAllowTS) = 0.125f;
    m(cells::tubesheet::FrontTshCorAllowSS) = 0.125f;
    m(cells::side::TubeSidePasses) = 2.f;
    m({cells::tubesheet::TubeSideRecess, slot::FrontTubesheet}) = 0.1875f;
    const std::string results = call();
    const auto& g = e().uhx.floating.gov;
    EXPECT_FLOAT_EQ(thickness, 1.6875f);
    EXPECT_NEAR(g(gv::BendingFactor), 0.0483958f, 2e-6f);
    EXPECT_FLOAT_EQ(g(gv::TshThickness), 1.625f);
    EXPECT_NEAR(g(gv::NewBendingFactor), 0.0521737f, 2e-6f);
    EXPECT_FLOAT_EQ(g(gv::NewTshThickness), 1.75f) << "the full groove of the new plate";
    EXPECT_NEAR(g(gv::NewStiffness), 0.247570f, 1e-6f);
    EXPECT_FLOAT_EQ(R(rec::NetThickness), 1.625f) << "the governing record is back";
    EXPECT_FLOAT_EQ(R(rec::GrooveDepthNet), 0.0625f);
    EXPECT_FLOAT_EQ(s().h, 1.6875f);
    EXPECT_FLOAT_EQ(slice(ld::FmMax, 1), g(gv::BendingFactor)) << "the case arrays are back";
    const auto last = results.rfind("TubShConfig,");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(results.find('\n', last), results.size() - 1) << "nothing written after the close";
}

// A runaway with option 1: check 3 of case 1 fails every time, h_req 0.5. h grows by 1/16 a
// re-run: evaluation m runs at 1.375 + (m - 1)/16; the raise to 5.0 = 10 h_req (after
// evaluation 58) posts 749 and runs no more; the 93 later steps of that scan (checks 4-6 of
// case 1, cases 2-4, variants 2-4: 3 + 18 + 72) each add 1/16: 10.8125, a multiple that the
// step-up keeps; the stepped evaluation (7 cases) adds 1 + 165 (3 + 36 + 126) steps:
// 21.1875, and the call ends.
TEST_F(FloatingDesign, RunawayStopsAtTenTimesTheRequiredThickness) {
    in(in::TubesheetShellFeedback) = 1.f;
    fake([this](long n) {
        slice(ld::RequiredBending, n) = 0.5f;
        if (n == 1) fail(fl::TubeCheck, 1);
    });
    const std::string msgs = test::messagesOf(tree_, [&] {
        std::int64_t c = 11;
        TSUFLT(e(), c, thickness, status);
    });
    EXPECT_EQ(seenH.size(), 59u) << "58 raising evaluations and the stepped one";
    EXPECT_EQ(seenH[57], 4.9375f);
    EXPECT_EQ(seenH[58], 10.8125f);
    EXPECT_EQ(thickness, 21.1875f);
    EXPECT_EQ(count(msgs, " 749;"), 1) << msgs;
}

// Option 0 with a tube check that fails at h_req = h = 1.375: h stays; after 101 re-runs the
// option switches to 1 and the pass starts again from h_req (cell (30, 13)); from then on h
// grows by 1/16 a re-run.
TEST_F(FloatingDesign, OptionZeroSwitchesToSteppingAfterHundredReruns) {
    fake([this](long n) {
        slice(ld::RequiredBending, n) = 1.375f;
        if (n == 1) fail(fl::TubeCheck, 1);
    });
    call();
    ASSERT_GE(seenH.size(), 105u);
    EXPECT_EQ(seenH[101], 1.375f) << "evaluation 102: the 101st re-run, h unchanged";
    EXPECT_EQ(seenH[102], 1.375f) << "the pass again from h_req";
    EXPECT_EQ(seenH[103], 1.4375f) << "then one step a re-run";
    EXPECT_EQ(s().bandOption, 1);
    EXPECT_EQ(logsWith("more than 100 re-runs"), 1);
    EXPECT_GE(thickness, 13.75f) << "raised until 10 h_req";
}

// Hinge passes (case control 2, letter 'a': both hinge options): iterate (8 cases), the
// channel pass (3), the shell pass (3), the step-up (7), the same passes again, finish.
TEST_F(FloatingDesign, HingePassesAroundTheStepUp) {
    in(in::UhxCaseControl) = 2.f;
    in(in::FrontHeadType) = 4.f;
    std::vector<std::pair<bool, bool>> flags;
    fake([this, &flags](long n) {
        slice(ld::RequiredBending, n) = 1.375f;
        if (n == 1) flags.emplace_back(s().channelPass, s().shellPass);
    });
    call();
    EXPECT_EQ(seenCases, (std::vector<long>{8, 3, 3, 7, 3, 3}));
    const std::vector<std::pair<bool, bool>> want = {{false, false}, {true, false}, {true, true},
                                                     {false, false}, {true, false}, {true, true}};
    EXPECT_EQ(flags, want) << "channel pass flag, shell pass flag";
    EXPECT_EQ(thickness, 1.375f);
}

// Option 2 with a shell check that never passes: the band starts at the corroded shell
// thickness 0.5625 - 0.125 = 0.4375 (a multiple of 1/16), rises one step a raise, 100 raises
// at most (0.4375 + 100/16 = 6.6875), then 749 and the finish with the shell message 528.
TEST_F(FloatingDesign, ShellBandRaisesAreCapped) {
    in(in::TubesheetShellFeedback) = 2.f;
    m(cells::side::Corrosion, slot::ShellSide) = 0.125f;
    fake([this](long n) {
        if (n != 1) return;
        fail(fl::ShellCheck, 1);
        slice(ld::ShellStress, 1) = 20000.f;
        slice(ld::ShellCaseAllowable, 1) = 10000.f;
    });
    const std::string msgs = test::messagesOf(tree_, [&] {
        std::int64_t c = 11;
        TSUFLT(e(), c, thickness, status);
    });
    ASSERT_EQ(seenShell.size(), 101u) << "the first evaluation and 100 raises";
    EXPECT_EQ(seenShell[0], 0.4375f) << "no band: the corroded shell";
    EXPECT_EQ(seenShell[1], 0.5f);
    EXPECT_EQ(seenShell[100], 6.6875f);
    EXPECT_EQ(count(msgs, " 749;"), 1) << msgs;
    EXPECT_TRUE(test::posted(e(), code::msgno::LoadCaseAboveSecond, 11)) << "528, as final";
    EXPECT_EQ(m(cells::cylinder::ShellDemand), 6.8125f) << "band + allowance 0.125";
    EXPECT_EQ(m(cells::cylinder::ShellDemandAllowance), 0.125f);
    EXPECT_EQ(m(cells::cylinder::TshDiameterDemand), 55.625f) << "42 + 2 x 6.8125";
}

// Option 3 with a welded channel (front head type 4), tc 0.5 - ct 0.125 = 0.375, Di 42: one
// raise gives tc 0.4375, M(4, 2) = M(16, 2) = 0.5625 and M(3, 2) = 42 + 2 x 0.5625 = 43.125,
// status 1; a channel that always fails stops after 100 raises (tc 0.375 + 100/16 = 6.625,
// M(4, 2) = 6.75, M(3, 2) = 42 + 13.5 = 55.5).
struct ChannelCase {
    long failingEvaluations;
    float tcSecond, thk, od;
    bool capped;
    const char* why;
};
constexpr ChannelCase kChannel[] = {
    {1, 0.4375f, 0.5625f, 43.125f, false, "one raise, the raised tc stays in force"},
    {1000, 0.4375f, 6.75f, 55.5f, true, "100 raises, then 749"},
};

TEST_F(FloatingDesign, ChannelRaisesThickenTheWeldedChannel) {
    for (const ChannelCase& c : kChannel) {
        SCOPED_TRACE(c.why);
        tree_.e->beginRun();
        SetUp();
        seenChannel.clear();
        in(in::TubesheetShellFeedback) = 3.f;
        in(in::FrontHeadType) = 4.f;
        m(cells::side::Corrosion, slot::TubeSide) = 0.125f;
        m(col::Thickness, slot::FrontCylinder) = 0.5f;
        m(col::ID, slot::FrontCylinder) = 42.f;
        const long failing = c.failingEvaluations;
        fake([this, failing](long n) {
            if (n == 1 && static_cast<long>(seenChannel.size()) <= failing)
                fail(fl::ChannelCheck, 1);
        });
        const std::string msgs = test::messagesOf(tree_, [&] {
            std::int64_t comp = 11;
            TSUFLT(e(), comp, thickness, status);
        });
        ASSERT_GE(seenChannel.size(), 2u);
        EXPECT_EQ(seenChannel[0], 0.375f);
        EXPECT_EQ(seenChannel[1], c.tcSecond);
        EXPECT_EQ(m(col::Thickness, slot::FrontCylinder), c.thk);
        EXPECT_EQ(m(cells::cylinder::FrontCylFeedbackThk), c.thk);
        EXPECT_EQ(m(col::OD, slot::FrontCylinder), c.od);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(count(msgs, " 749;"), c.capped ? 1 : 0) << msgs;
    }
}

// The close: operating flange load = the largest W of cases 1-3 (5000, 7000, 7000), gasket
// seating = the largest of cases 4-6 (0, 8000, 8000); the configuration letter of the
// stationary tubesheet for both components.
TEST_F(FloatingDesign, FinishWritesFlangeLoadsAndConfiguration) {
    const float w[] = {5000.f, 7000.f, 7000.f, 0.f, 8000.f, 8000.f, 0.f, 0.f};
    for (std::int64_t comp : {11, 12}) {
        SCOPED_TRACE(comp);
        tree_.e->beginRun();
        SetUp();
        const long i = comp - 10;
        fake([this, &w, i](long n) {
            e().uhx.caseArrays(uhxcase::flangeLoadWord(n, i)) = w[n - 1];
        });
        in(in::RadialExpansionOption) = 2.f;  // all eight load cases
        const std::string res = call(comp, 1.375f);
        EXPECT_EQ(thickness, 1.375f) << "no required thickness: h is not set to 0; 1.375 = 22/16 "
                                        "steps up to itself";
        const std::string side = comp == 11 ? "Fr" : "Re";
        EXPECT_NE(res.find("TubSh" + side + "FlngLoad_Oper,7000"), std::string::npos) << res;
        EXPECT_NE(res.find("TubSh" + side + "FlngLoad_Gskt,8000"), std::string::npos) << res;
        EXPECT_NE(res.find("TubShConfig,\"d\",0"), std::string::npos) << res;
    }
}

// The messages of a final thickness (a user thickness of 1.5) from the slices of case 1:
// 528 shell, 526 channel (component 11, or 12 with letter 'A'), 151 bending above the
// allowable + 0.01, 361 shear, 362 / 363 tubes (component 38, tubesheet 1 only), 286 the
// buckling thickness within 0.1 of the thickness (unless input 2023 = 2).
constexpr std::int64_t kMessages[] = {528, 526, 151, 361, 362, 363, 286};
struct MessageCase {
    std::int64_t comp;
    float rear, sigma, tau, t1, t2, sigmaC, sigmaS, buckling, input2023;
    long expected[7];  // the component of each message of kMessages, 0: not posted
    const char* why;
};
// clang-format off
constexpr MessageCase kMessageCases[] = {
    {11, 6.f, -20000.5f, 16001.f, -500.f, 14000.f, 30000.f, 30000.f, 1.5f, 0.f,
     {11, 11, 11, 11, 38, 38, 11}, "all over their allowables"},
    {11, 6.f, 20000.005f, 16000.f, 13350.f, -400.f, 26250.f, 26250.f, 1.35f, 0.f,
     {0, 0, 0, 0, 0, 0, 0}, "at their allowables (bending within 0.01), buckling 0.15 away"},
    {12, 6.f, -20000.5f, 16001.f, -500.f, 14000.f, 30000.f, 30000.f, 1.5f, 2.f,
     {12, 0, 12, 12, 0, 0, 0}, "floating 'B': no channel or tube messages; 2023 = 2"},
    {12, 4.f, 0.f, 0.f, 0.f, 0.f, 30000.f, 0.f, 0.f, 0.f,
     {0, 12, 0, 0, 0, 0, 0}, "floating 'A': the channel message"},
};
// clang-format on

TEST_F(FloatingDesign, MessagesOfAFinalThickness) {
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.why);
        tree_.e->beginRun();
        SetUp();
        in(in::RearHeadType) = c.rear;
        in(in::UhxMessageComponent) = c.input2023;
        m(cells::tubesheet::CheckOnlyThickness,
          c.comp == 11 ? slot::FrontTshValues : slot::RearTshValues) = 1.5f;
        const MessageCase row = c;
        fake([this, row](long n) {
            if (n != 1) return;
            const std::pair<long, float> values[] = {
                {ld::ShellStress, row.sigmaS},    {ld::ShellCaseAllowable, 26250.f},
                {ld::ChannelStress, row.sigmaC},  {ld::ChannelCaseAllowable, 26250.f},
                {ld::BendingStress, row.sigma},   {ld::BendingAllowable, 20000.f},
                {ld::ShearStress, row.tau},       {ld::ShearAllowable, 16000.f},
                {ld::TubeStress1, row.t1},        {ld::TubeStress2, row.t2},
                {ld::TubeCaseAllowable, 13350.f}, {ld::BucklingAllowable, 400.f}};
            for (const auto& [j, v] : values) slice(j, 1, s().index) = v;
            s().bucklingThickness = row.buckling;
        });
        call(c.comp, 1.5f);
        EXPECT_EQ(thickness, 1.5f) << "the user thickness is not raised";
        for (std::size_t k = 0; k < std::size(kMessages); ++k) {
            SCOPED_TRACE(kMessages[k]);
            const bool want = c.expected[k] > 0;
            EXPECT_EQ(test::posted(e(), kMessages[k], want ? c.expected[k] : -1), want);
        }
        if (c.comp == 12) {
            EXPECT_EQ(rc(rc::CurrentComponent), 12.f) << "the tube messages restore it";
        }
    }
}

}  // namespace floating_design_test
}  // namespace
}  // namespace kalvo
