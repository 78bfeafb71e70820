// UHX-13 fixed tubesheets: the design iteration of a call. The load cases of the base unit
// run for real; a hook after the load cases of each pass puts the failures and required
// thicknesses of the case in hand in place, so that each action of the iteration is seen on
// its own. Thickness step 1/16 in (US customary run).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets_uhx/fixed_unit.h"

namespace kalvo {
namespace {
namespace fixed_design_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace env = uhxfix::env;
namespace fl = uhxfix::failure;
namespace tsc = cells::tubesheet;

// BRKSTP alone, step 0.001, condition 1 (limits in master cells (27, 128) and (28, 128)).
struct SearchCase {
    long state;
    float value;
    bool failure;
    long stateAfter;
    float valueAfter, upper, lower;
    const char* why;
};
constexpr SearchCase kSearch[] = {
    {1, 0.003f, false, 1, 0.004f, 0.f, 0.f, "no failure: one step up"},
    {1, 0.003f, true, 2, 0.f, 0.002f, 0.f, "failure upward: upper = 0.003 - 0.001, value 0"},
    {2, -0.002f, true, 3, -0.002f, 0.f, -0.001f, "failure downward: lower = -0.002 + 0.001"},
    {2, -0.002f, false, 2, -0.003f, 0.f, 0.f, "no failure: one step down"},
    {3, 0.005f, true, 3, 0.005f, 0.f, 0.f, "state 3: nothing changes"},
    {1, 0.f, true, 2, 0.f, -0.001f, 0.f, "failure at gamma 0: upper = -step"},
};

class FixedDesign : public test::FixedUnit {
  protected:
    void SetUp() override {
        test::FixedUnit::SetUp();
        e().store.work(uhxfix::work::FrontTshOD) = 43.125f;
        e().store.work(uhxfix::work::RearTshOD) = 43.125f;
        e().uhx.fixed.calls.unsupportedSpan = [](Engine&, float, float) { return 48.f; };
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::StartThickness) = 0.5f;
        m(cells::bundle::TubeOD) = 1.f;
        e().uhx.fixed.calls.afterPass = [this](Engine& en) { afterPass(en); };
    }
    // What each pass saw, and the failures and required thicknesses it is given: the
    // failure of `check` in load case 1 of variant 1 on the first `failingPasses` passes,
    // required thickness `required[s - 1]` in load case 1 of variant 1 (all others 0).
    void afterPass(Engine& en) {
        FixTshState& s = en.uhx.fixed.s;
        passes.push_back({s.h, s.bandThickness, s.condition, s.hingedJoint});
        for (auto& f : en.uhx.fixed.failures.w) f = 0;
        if (static_cast<long>(passes.size()) <= failingPasses)
            en.uhx.fixed.failures(fl::entry(check, 1, 1)) = 1;
        for (long n = 1; n <= 13; ++n)
            for (long k = 1; k <= 4; ++k) {
                en.uhx.fixed.load(ld::element(ld::RequiredBending, s.condition, n, 1, k)) = 0.f;
                en.uhx.fixed.load(ld::element(ld::RequiredShear, s.condition, n, 1, k)) = 0.f;
            }
        en.uhx.fixed.load(ld::element(ld::RequiredBending, s.condition, 1, 1, 1)) =
            required[static_cast<std::size_t>(s.condition - 1)];
    }
    // The whole call with the results file open; returns the file's text.
    std::string design() {
        const std::string path = tree_.job + "fixed.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        if (fixedEntry(e(), args) == FixTshSetUp::Ready) fixedDesign(e(), args);
        CloseResultsFile(e());
        return test::readFile(path);
    }
    // The condition of the record last stored for the front tubesheet (0: none stored).
    float stored() { return m(MasterCell{tsc::UhxStoredCondition, 15}); }
    struct Seen {
        float h, band;
        long condition;
        bool hinged;
    };
    std::vector<Seen> passes;
    long check = fl::TubeCheck;
    long failingPasses = 0;
    std::array<float, 2> required{0.4f, 0.4f};
};

TEST_F(FixedDesign, SearchStepWorkedCases) {
    for (const SearchCase& c : kSearch) {
        tree_.e->beginRun();
        Engine& en = e();
        FixTshFailures table{};
        if (c.failure) table(fl::entry(fl::TubeCheck, 13, 2)) = 1;
        long state = c.state;
        float value = c.value;
        BRKSTP(en, table, state, 13, value, 0.001f, 1);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(state, c.stateAfter);
        EXPECT_NEAR(value, c.valueAfter, 1e-6f);
        EXPECT_NEAR(en.master.M(cells::general::FrontSearchGamma, 128), c.upper, 1e-6f);
        EXPECT_NEAR(en.master.M(cells::general::RearSearchGamma, 128), c.lower, 1e-6f);
    }
}

// The search of design mode 2 with a fixed thickness. Condition 1: gamma 0.001, 0.002 pass;
// the third pass is made to find the upward direction at its cap of steps, so its limit is
// the last value tried, 0.002 (status-log line), and the downward direction starts at 0 and
// fails at once: lower limit 0 + 0.001. Condition 2 fails at gamma 0 in both directions:
// upper -0.001, lower +0.001.
TEST_F(FixedDesign, SearchStopsADirectionAtItsCap) {
    m(cells::general::Value128_17) = 2.f;
    m(tsc::FrontTshThkFixed) = 1.375f;
    args(fixarg::GivenThickness) = 1.375f;
    long count = 0;
    e().uhx.fixed.calls.afterPass = [&count](Engine& en) {
        ++count;
        for (auto& f : en.uhx.fixed.failures.w) f = 0;
        if (count == 3) en.uhx.fixed.s.searchSteps = 2000;
        if (count >= 4) en.uhx.fixed.failures(fl::entry(fl::TubeCheck, 1, 1)) = 1;
    };
    design();
    EXPECT_NEAR(m(MasterCell{cells::general::FrontSearchGamma, 128}), 0.002f, 1e-6f);
    EXPECT_NEAR(m(MasterCell{cells::general::RearSearchGamma, 128}), 0.001f, 1e-6f);
    EXPECT_NEAR(m(MasterCell{cells::general::FrontSearchGamma, 129}), -0.001f, 1e-6f);
    EXPECT_NEAR(m(MasterCell{cells::general::RearSearchGamma, 129}), 0.001f, 1e-6f);
    EXPECT_EQ(e().uhx.fixed.s.searchState, 3);
    EXPECT_EQ(logsWith("steps of the differential expansion search"), 1);
}

// The first step each band option takes for a failed check (the second pass shows it).
struct ActionCase {
    long option, check;
    float h2, band2, tc;  // h and ts,1 of the second pass, argument 5 at the end
    const char* why;
};
constexpr ActionCase kActions[] = {
    {0, fl::TubeCheck, 0.5f, 0.f, 0.375f, "option 0, tube check only: converged, no step"},
    {1, fl::TubeCheck, 0.5625f, 0.f, 0.375f, "option 1: h 0.5 + 1/16, the load cases again"},
    {2, fl::ShellCheck, 0.5f, 0.625f, 0.375f,
     "option 2, shell check: ts 0.5625 rounded up stays 0.5625, + 1/16 = 0.625; h back to the "
     "start 0.5 (0.5 >= dt/2 = 0.5, not doubled)"},
    {3, fl::ChannelCheck, 0.5f, 0.f, 0.4375f,
     "option 3, channel check, cell (19, 2) 0: tc 0.375 + 1/16 = 0.4375"},
};

TEST_F(FixedDesign, FirstStepOfEachBandOption) {
    for (const ActionCase& c : kActions) {
        SCOPED_TRACE(c.why);
        tree_.e->beginRun();
        passes.clear();
        SetUp();
        in(in::TubesheetShellFeedback) = static_cast<float>(c.option);
        check = c.check;
        failingPasses = 1;
        const std::string res = design();
        ASSERT_GE(passes.size(), 2u);
        EXPECT_FLOAT_EQ(passes[1].h, c.h2);
        EXPECT_FLOAT_EQ(passes[1].band, c.band2);
        EXPECT_FLOAT_EQ(args(fixarg::ChannelThickness), c.tc);
        EXPECT_NE(res.find("CalcResIndex"), std::string::npos);
        EXPECT_NE(res.find("TubSh_Sigma_to,"), std::string::npos) << "the tube stress key";
        EXPECT_FLOAT_EQ(stored(), 1.f);
    }
}

// The cap min(10 x 0.1, 20) = 1.0 with a tube check that always fails: h 0.5, 0.5625, ...,
// 1.0 pass the cap test, 1.0625 does not. hctl 1.03 rounded up to 1/16: 17/16 = 1.0625.
struct CapCase {
    long option, check;
    float option1376;
    bool stopped;
    float hLast, bandLast, tcLast;  // h, ts,1 and tc of the last pass
    const char* why;
};
constexpr CapCase kCaps[] = {
    {1, fl::TubeCheck, 0.f, true, 1.0625f, 0.f, 0.375f,
     "band option 1: message 786, the design stopped"},
    {2, fl::TubeCheck, 0.f, true, 1.0625f, 0.f, 0.375f,
     "band option 2 thickens h for the tube check: the same cap stops it"},
    {2, fl::ShellCheck, 0.f, true, 0.5f, 1.f, 0.375f,
     "band option 2, shell check: ts,1 0.625 ... 1.0; the step to 1.0625 passes the cap"},
    {3, fl::ChannelCheck, 0.f, true, 0.5f, 0.f, 1.f,
     "band option 3, channel check: tc 0.4375 ... 1.0; the step to 1.0625 passes the cap"},
    {0, fl::TubeCheck, 0.f, false, 0.5f, 0.f, 0.375f,
     "band option 0 takes no step for a tube check: converged"},
    {1, fl::TubeCheck, 1.f, false, 1.0625f, 0.f, 0.375f,
     "input 1376 = 1: message 149, a check of hctl 1.03 rounded up, 1.0625"},
};

TEST_F(FixedDesign, ThicknessCap) {
    for (const CapCase& c : kCaps) {
        SCOPED_TRACE(c.why);
        tree_.e->beginRun();
        passes.clear();
        SetUp();
        in(in::TubesheetShellFeedback) = static_cast<float>(c.option);
        in(in::ExpJointOption) = c.option1376;
        check = c.check;
        args(fixarg::TemaThickness) = 0.1f;
        rc(rc::UhxThicknessCapFactor) = 10.f;
        failingPasses = 100000;
        required = {1.03f, 1.03f};
        design();
        EXPECT_EQ(test::posted(e(), code::msgno::UhxThicknessCap, 11), c.stopped);
        EXPECT_FLOAT_EQ(m(cells::expjoint::ExpJointRequest), c.stopped ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(stored(), c.stopped ? 0.f : 1.f);
        // A tubesheet at 1.0625 stops at the first load case of its pass.
        EXPECT_FLOAT_EQ(passes.back().h, c.hLast);
        EXPECT_FLOAT_EQ(passes.back().band, c.bandLast);
        EXPECT_FLOAT_EQ(args(fixarg::ChannelThickness), c.tcLast);
        if (c.option1376 == 1.f) {
            EXPECT_TRUE(test::posted(e(), code::msgno::UhxCapFixedCheck, 11));
            EXPECT_FLOAT_EQ(m(cells::expjoint::ExpJointMarginSkip), 1.f);
            EXPECT_FLOAT_EQ(e().uhx.fixed.s.givenThickness, 1.0625f);
        }
    }
}

// Condition 1 converges at h 0.9 with tubesheet allowances 0.125 + 0.125; condition 2 starts
// at 0.9 + 0.25 = 1.15 and converges there. Condition 1 governs with equal hctl: the final
// pass runs at ceil16(1.15) - 0.25 = 1.1875 - 0.25 = 0.9375; a larger hctl of condition 2
// makes it govern at ceil16(1.15) = 1.1875.
struct ConditionCase {
    float hctl2, hFinal, newGoverns;
    long finalCondition;
    const char* why;
};
constexpr ConditionCase kConditions[] = {
    {0.8f, 0.9375f, 0.f, 1, "equal hctl: condition 1 governs"},
    {0.85f, 1.1875f, 1.f, 2, "hctl2 0.85 > hctl1 0.8: condition 2 governs"},
};

TEST_F(FixedDesign, ConditionsAndFinalPass) {
    for (const ConditionCase& c : kConditions) {
        SCOPED_TRACE(c.why);
        tree_.e->beginRun();
        passes.clear();
        SetUp();
        rc(rc::StartThickness) = 0.9f;
        m(cells::side::ShellSideTshCorrosion) = 0.125f;
        m(cells::side::TubeSideTshCorrosion) = 0.125f;
        required = {0.8f, c.hctl2};
        design();
        ASSERT_EQ(passes.size(), 3u);
        EXPECT_FLOAT_EQ(passes[0].h, 0.9f);
        EXPECT_EQ(passes[1].condition, 2);
        EXPECT_FLOAT_EQ(passes[1].h, 1.15f);
        EXPECT_EQ(passes[2].condition, c.finalCondition);
        EXPECT_NEAR(passes[2].h, c.hFinal, 1e-6f);
        EXPECT_FLOAT_EQ(m(MasterCell{tsc::UhxNewGoverns, 15}), c.newGoverns);
        EXPECT_FLOAT_EQ(m(MasterCell{tsc::UhxReferenceDesign, 15}), 0.8f);
        EXPECT_FLOAT_EQ(m(MasterCell{tsc::UhxReferenceAmbient, 15}), c.hctl2);
        EXPECT_FLOAT_EQ(stored(), static_cast<float>(c.finalCondition));
    }
}

// No positive required thickness: the pass reports load case 1, variant 1 of its own
// condition (not what an earlier pass left).
TEST_F(FixedDesign, NoRequiredThicknessReportsCaseOne) {
    required = {0.f, 0.f};
    FixTshCaseCom& cc = e().uhx.fixed.cases;
    cc(env::ReportedCase) = 7.f, cc(env::ReportedVariant) = 2.f, cc(env::ReportedCondition) = 2.f;
    design();
    EXPECT_FLOAT_EQ(cc(env::ReportedCase), 1.f);
    EXPECT_FLOAT_EQ(cc(env::ReportedVariant), 1.f);
    EXPECT_FLOAT_EQ(cc(env::ReportedCondition), 1.f);
    EXPECT_EQ(passes.back().condition, 1);
}

// Attachment weld, front, head type 4, configuration 2 with no given leg, tc = ts = 0.5:
// w = min(0.5, 0.5, 0.25) = 0.25, (31, 13) = 0.25 + 0.5 + 0.5 = 1.25; g = 0.5 tmax = 0.25;
// leg 1 = 0.5 + 0.25 = 0.75, leg 2 = 2 x 0.5 - 0.75 = 0.25. The keys begin with
// "CalcResIndex" and end with "TubShModElast_E_Star"; a test-condition call writes the
// configuration letter alone.
TEST_F(FixedDesign, AttachmentWeldKeysAndConfiguration) {
    args(fixarg::ShellThickness) = 0.5f;
    args(fixarg::ChannelThickness) = 0.5f;
    in(in::FrontHeadType) = 4.f;
    in(in::CornerWeldType) = 2.f;
    const std::string res = design();
    EXPECT_FLOAT_EQ(m(tsc::CornerJointDepth), 1.25f);
    EXPECT_FLOAT_EQ(m(cells::flange::CornerWeldA), 0.75f);
    EXPECT_FLOAT_EQ(e().uhx.rpt(uhxrpt::HoleSurface), 0.75f);
    EXPECT_FLOAT_EQ(m(cells::flange::CornerWeldB), 0.25f);
    EXPECT_FLOAT_EQ(m(tsc::WeldLegSize), 0.25f);
    EXPECT_FLOAT_EQ(m(cells::flange::CornerWeldType), 2.f);
    const auto first = res.find("CalcResIndex,");
    const auto last = res.find("TubShModElast_E_Star,", first);
    ASSERT_NE(last, std::string::npos);
    EXPECT_LT(res.find("TubShModElast_E,", first), last);
    EXPECT_GT(res.find("CalcResIndex,", first + 1), last);
    // One block of at most 43 key lines, the last of them E*.
    EXPECT_LT(std::count(res.begin() + static_cast<long>(first),
                         res.begin() + static_cast<long>(last), '\n'),
              43);
    EXPECT_NE(res.find("TubShConfig,\"a\",0"), std::string::npos);

    args(fixarg::SecondPass) = 1.f;
    const std::string check = design();
    EXPECT_EQ(check.find("CalcResIndex"), std::string::npos);
    EXPECT_NE(check.find("TubShConfig,\"a\",0"), std::string::npos);
}

// A hinge option set during the call (case control 2, integral configuration): after the
// final pass the whole design runs once more as the hinged-joint pass, from the starting
// thickness: corroded, new and final pass twice.
TEST_F(FixedDesign, HingedJointPassRunsOnce) {
    in(in::UhxCaseControl) = 2.f;
    design();
    ASSERT_EQ(passes.size(), 6u);
    EXPECT_FALSE(passes[2].hinged);
    EXPECT_TRUE(passes[3].hinged);
    EXPECT_EQ(passes[3].condition, 1);
    EXPECT_FLOAT_EQ(passes[3].h, 0.5f);
    EXPECT_TRUE(passes[5].hinged);
}

// The envelopes keep the value of largest magnitude and the smallest tube stress with its
// Stb; a test-condition call leaves case arrays 1 to 103 as the design call left them.
TEST_F(FixedDesign, EnvelopesAndTheTestConditionCall) {
    auto plain = e().uhx.fixed.calls.afterPass;
    e().uhx.fixed.calls.afterPass = [plain](Engine& en) {
        plain(en);
        auto& l = en.uhx.fixed.load;
        l(ld::element(ld::BendingStress, 1, 1, 1, 1)) = -5000.f;
        l(ld::element(ld::TubeStress2, 1, 6, 1, 1)) = -800.f;
        l(ld::element(ld::TubeStress1Copy, 1, 6, 1, 1)) = -900.f;
        l(ld::element(ld::BucklingAllowableCopy, 1, 6, 1, 1)) = 1200.f;
    };
    design();
    FixTshCaseCom& cc = e().uhx.fixed.cases;
    EXPECT_FLOAT_EQ(cc(env::envelopeElement(env::EnvBendingDesign, 1, 1, 1, 1)), -5000.f);
    EXPECT_FLOAT_EQ(cc(env::envelopeElement(env::EnvTubeOperating, 1, 6, 1, 1)), -900.f)
        << "|-900| > |-800|";
    EXPECT_FLOAT_EQ(cc(env::envelopeElement(env::EnvTubeSmallest, 1, 6, 1, 1)), -900.f);
    EXPECT_FLOAT_EQ(cc(env::envelopeElement(env::EnvTubeSmallestStb, 1, 6, 1, 1)), 1200.f);

    const std::vector<float> before(e().uhx.fixed.load.data(),
                                    e().uhx.fixed.load.data() + e().uhx.fixed.loadSave.size());
    args(fixarg::SecondPass) = 1.f;
    design();
    const std::vector<float> after(e().uhx.fixed.load.data(),
                                   e().uhx.fixed.load.data() + e().uhx.fixed.loadSave.size());
    EXPECT_EQ(before, after);
    EXPECT_FLOAT_EQ(cc(env::envelopeElement(env::EnvBendingDesign, 1, 1, 1, 1)), -5000.f)
        << "nothing clears the envelopes within the run";
}

}  // namespace fixed_design_test
}  // namespace
}  // namespace kalvo
