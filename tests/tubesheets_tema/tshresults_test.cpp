// The tubesheet step's thickness results: method selectors, joint length, joint-type
// minimum, untubed region, load-case tables, repeats. Values worked by hand from the rules
// t = a + s + N, rounded up to the length step.

#include <cmath>

#include "core/cells/expjoint.h"
#include "core/cells/kettle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/records/tshreport.h"
#include "tsh_run.h"

namespace kalvo::test {
namespace {
namespace tshresults_test {

namespace mn = code::msgno;

constexpr std::int64_t kStepMessages[] = {
    mn::GrooveDepthsDiffer,  mn::FixedBelowJointLength, mn::TshCheckOnlyNote,
    mn::RaisedToAnalysisMin, mn::AnalysisMinAboveFixed, mn::RaisedForJointLength,
    mn::FixedJointTooShort,  mn::FixedTshDiffer,        mn::ShortSpanAboveHalf,
    mn::UntubedGoverns,      mn::FixedBelowUntubed,     mn::CheckOnlyBelowUntubed,
    mn::FixedBelowJointType, mn::RaisedToJointType,     mn::LoadCaseAboveLimit,
    mn::LoadCaseAboveSecond, mn::ThicknessMargin,       mn::TubeToShellNote};

// Base unit: s = 0.125, c = 0.125, groove e = 0.1875, so g = a = 0.1875 and x = 0;
// TEMA T = 1.2, code C = 1.0: A = 1.2 + 0.1875 + 0.125 = 1.5125, B = 1.0 + 0.125 + 0.125 =
// 1.25.
TEST_F(TshRun, BaseCaseTakesTheLargerThickness) {
    baseUnit();
    step(fakes(1.2f, 1.0f));
    // N = max(T + x, C) = 1.2; t = 0.1875 + 0.125 + 1.2 = 1.5125 -> 1.5625.
    EXPECT_FLOAT_EQ(M(4, 11), 1.5625f);
    EXPECT_FLOAT_EQ(M(4, 12), 1.5625f);
    EXPECT_FLOAT_EQ(M(10, 15), 1.2f);
    EXPECT_FLOAT_EQ(M(10, 16), 1.2f);
    EXPECT_FLOAT_EQ(M(11, 15), 1.0f);
    EXPECT_FLOAT_EQ(M(11, 16), 1.0f);
    EXPECT_FLOAT_EQ(M(22, 11), 0.1875f);
    EXPECT_FLOAT_EQ(M(23, 11), 0.125f);
    EXPECT_FLOAT_EQ(M(25, 15), 1.5625f);
    EXPECT_FLOAT_EQ(M(26, 15), 1.5625f);
    EXPECT_FLOAT_EQ(M(25, 16), 1.5625f);
    EXPECT_FLOAT_EQ(M(6, 129), 0.125f);  // front allowances stored
    EXPECT_FLOAT_EQ(M(6, 130), 0.125f);
    EXPECT_FLOAT_EQ(M(7, 129), 0.125f);  // rear takes the front's (kind 1)
    // None of the step's messages (the empty installation's material-lookup message 108
    // is not the step's).
    for (std::int64_t n : kStepMessages) EXPECT_FALSE(posted(n)) << n;
    EXPECT_EQ(calls.fx, 1);
    EXPECT_EQ(calls.cf, 1);
}

struct SelectorCase {
    float sel, cls, tema, code, expected;
    const char* why;
};
constexpr SelectorCase kSelectors[] = {
    {0.f, 3.f, 1.2f, 1.0f, 1.5625f, "selector 0: N = 1.2, a = g; 1.5125 -> 1.5625"},
    {3.f, 3.f, 1.2f, 1.0f, 1.5625f, "selector 3 as 0"},
    {4.f, 3.f, 1.2f, 1.0f, 1.25f, "selector 4: N = min = 1.0, B < A so a = c; 1.25"},
    {1.f, 3.f, 1.2f, 1.0f, 1.25f, "selector 1: N = C = 1.0, a falls back to c; 1.25"},
    {0.f, 4.f, 1.2f, 1.0f, 1.3125f, "class selector 4: N = C = 1.0, a = 0.1875; 1.3125"},
    {2.f, 3.f, 1.2f, 1.0f, 1.5625f, "selector 2: N = T = 1.2; 1.5125 -> 1.5625"},
    {2.f, 3.f, 0.f, 1.0f, 1.3125f,
     "selector 2, no TEMA thickness: N = max(T + x, C) = 1.0; 0.3125 + 1.0"},
    {1.f, 3.f, 1.2f, 0.f, 1.5f, "selector 1, no code thickness: N = 1.2, a = c; 1.45 -> 1.5"},
};

TEST_F(TshRun, MethodSelectorsPickTheNetThickness) {
    for (const auto& c : kSelectors) {
        SCOPED_TRACE(c.why);
        baseUnit();
        e().master.M(cells::general::TubesheetCodeSel) = c.sel;
        e().master.M(cells::general::TshMethodSel) = c.cls;
        step(fakes(c.tema, c.code));
        EXPECT_NEAR(M(4, 11), c.expected, 1e-5f);
    }
}

TEST_F(TshRun, JointLengthRaisesBothAndRepeatsOnce) {
    baseUnit();
    step(fakes(1.2f, 1.0f, 1.5f));
    // E = 1.5125 - 0.1875 = 1.325 < 1.5: shortfall 0.175 (US, not rounded); 1.6875. The
    // repeat pass: E = 1.6875 - 0.1875 = 1.5 = J.
    EXPECT_FLOAT_EQ(M(4, 11), 1.6875f);
    EXPECT_FLOAT_EQ(M(4, 12), 1.6875f);
    EXPECT_FLOAT_EQ(M(31, 11), 1.6875f);
    EXPECT_FLOAT_EQ(M(31, 12), 1.6875f);
    EXPECT_TRUE(posted(mn::RaisedForJointLength, 11));
    EXPECT_TRUE(posted(mn::RaisedForJointLength, 12));
    EXPECT_FALSE(posted(mn::FixedJointTooShort));
    EXPECT_EQ(calls.fx, 2);  // one repeat
}

TEST_F(TshRun, JointLengthShortfallRoundedInSi) {
    baseUnit(true);
    // SI: no allowances, no groove; T = 30, joint length 33.4: E = 30 < 33.4, shortfall
    // 3.4 -> 4 mm at the front (rounded), 3.4 at the rear (not rounded): 34 and 33.4 -> 34.
    step(fakes(30.f, 20.f, 33.4f));
    EXPECT_FLOAT_EQ(M(4, 11), 34.f);
    EXPECT_FLOAT_EQ(M(4, 12), 34.f);
}

struct JointTypeCase {
    float jointType, checkOnly, sel, expected;
    std::int64_t message;
    const char* why;
};
constexpr JointTypeCase kJointTypes[] = {
    {3.f, 0.f, 0.f, 24.f, mn::RaisedToJointType, "type 3: 3 x 6 + 2 x 3 = 24 mm, raised"},
    {8.f, 0.f, 0.f, 24.f, mn::RaisedToJointType, "type 8 as 3"},
    {2.f, 0.f, 0.f, 20.f, 0, "type 2: 2 x 6 + 3 = 15 mm, below 20"},
    {5.f, 0.f, 0.f, 20.f, 0, "type 5: no minimum"},
    {3.f, 20.f, 0.f, 20.f, mn::FixedBelowJointType, "fixed front: Warning 810, stays"},
    {3.f, 20.f, 2.f, 20.f, 0, "fixed front under selector 2: stays, no warning"},
};

TEST_F(TshRun, JointTypeMinimumInSi) {
    for (const auto& c : kJointTypes) {
        SCOPED_TRACE(c.why);
        baseUnit(true);
        e().master.M(cells::bundle::TubeJointType) = c.jointType;
        e().master.M(cells::general::TubesheetCodeSel) = c.sel;
        if (c.checkOnly > 0.f) {
            M(13, 15) = c.checkOnly;
            M(31, 11) = M(4, 11) = c.checkOnly;
        }
        // T = 20 mm, C = 15 mm, no allowances: the front is 20 mm before the rule.
        step(fakes(20.f, 15.f));
        EXPECT_FLOAT_EQ(M(4, 11), c.expected);
        if (c.message == mn::RaisedToJointType) {
            EXPECT_FLOAT_EQ(M(31, 11), 24.f);
            EXPECT_FLOAT_EQ(M(4, 12), 24.f);
        }
        for (std::int64_t n : {mn::RaisedToJointType, mn::FixedBelowJointType})
            EXPECT_EQ(posted(n, 0), n == c.message) << n;
    }
}

TEST_F(TshRun, JointTypeNoteCarriesTheCodeThickness) {
    baseUnit(true);
    e().master.M(cells::bundle::TubeJointType) = 3.f;
    const std::string lines = messagesOf(tree(), [&] { step(fakes(20.f, 15.f)); });
    // Note 809 with K = 15 and m = 24.
    EXPECT_NE(lines.find("Message,Note; 809; 0;15.000000"), std::string::npos) << lines;
    EXPECT_NE(lines.find(";24.000000"), std::string::npos) << lines;
}

// Untubed region: h = 4, R = 20, chord = 2 sqrt(4 x 36) = 24; Z = min(3.4 - 2.4 x 4/24,
// 2.5); Z2 = 3.4 - 2.4 x 20/40 = 2.2; P = 300, S = 20000, C = 0.33.
TEST_F(TshRun, UntubedRegionReportWords) {
    baseUnit();
    M(14, 186) = 4.f;
    M(13, 1) = 40.f;
    rc(rc::ShellSideCombinedPressure) = 300.f;
    rc(rc::TubeSideCombinedPressure) = 150.f;
    M(21, 15) = 20000.f;
    step(fakes(1.2f, 1.0f));
    const auto& w = e().tubesheets.report.words;
    EXPECT_FLOAT_EQ(w(1), 4.f);
    EXPECT_FLOAT_EQ(w(2), 20.f);
    EXPECT_FLOAT_EQ(w(3), 24.f);
    EXPECT_FLOAT_EQ(w(8), 300.f);
    EXPECT_FLOAT_EQ(w(9), 24.f);
    EXPECT_FLOAT_EQ(w(10), 4.f);
    EXPECT_NEAR(w(11), 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(w(12), 2.5f);
    EXPECT_FLOAT_EQ(w(13), 0.33f);
    EXPECT_NEAR(w(16), 2.2f, 1e-5f);
    EXPECT_NEAR(w(17), 2.2f, 1e-5f);
    EXPECT_NEAR(w(20), 0.44497f, 5e-5f);  // 4 sqrt(2.5 x 0.33 x 300 / 20000)
    EXPECT_NEAR(w(32), 2.08710f, 5e-5f);  // 20 sqrt(2.2 x 0.33 x 300 / 20000)
    // U = 0.445 -> 0.5 below K = 1.0: the thickness stays.
    EXPECT_FLOAT_EQ(M(4, 11), 1.5625f);
}

TEST_F(TshRun, UntubedRegionWithFlangeLoad) {
    baseUnit();
    M(14, 186) = 4.f;
    M(13, 1) = 40.f;
    rc(rc::ShellSideCombinedPressure) = 300.f;
    M(21, 15) = 20000.f;
    auto& p = e().tshPairs;
    p.pair(2, 1) = 40.f;
    p.pair(3, 1) = 100000.f;
    p.pair(5, 1) = 1.5f;
    step(fakes(1.2f, 1.0f));
    const auto& w = e().tubesheets.report.words;
    EXPECT_FLOAT_EQ(w(13), 0.3f);
    // 4 sqrt(0.01125 + 6 x 1e5 x 1.5 / (20000 pi 40 x 16)) = 0.733552
    EXPECT_NEAR(w(20), 0.73355f, 5e-5f);
}

struct UntubedEdge {
    float h;
    float word1, word3, word10, word20, word32;
    const char* why;
};
constexpr UntubedEdge kUntubedEdges[] = {
    {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, "no untubed segment: nothing written"},
    {50.f, 40.f, 0.f, 0.f, 0.f, 2.08710f, "h above 2R taken as 2R: chord 0, short span 0"},
};

TEST_F(TshRun, UntubedRegionEdgesStayFinite) {
    for (const auto& c : kUntubedEdges) {
        SCOPED_TRACE(c.why);
        baseUnit();
        M(14, 186) = c.h;
        M(13, 1) = 40.f;
        rc(rc::ShellSideCombinedPressure) = 300.f;
        M(21, 15) = 20000.f;
        step(fakes(1.2f, 1.0f));
        const auto& w = e().tubesheets.report.words;
        for (long k = 1; k <= tshrpt::kWords; ++k) EXPECT_TRUE(std::isfinite(w(k))) << k;
        EXPECT_NEAR(w(1), c.word1, 1e-5f);
        EXPECT_NEAR(w(3), c.word3, 1e-5f);
        EXPECT_NEAR(w(10), c.word10, 1e-5f);
        EXPECT_NEAR(w(20), c.word20, 5e-5f);
        EXPECT_NEAR(w(32), c.word32, 5e-5f);
        EXPECT_FLOAT_EQ(M(4, 11), 1.5625f);
    }
}

TEST_F(TshRun, UntubedRegionRaisesAThinTubesheet) {
    baseUnit();
    M(14, 186) = 4.f;
    M(13, 1) = 40.f;
    rc(rc::ShellSideCombinedPressure) = 300.f;
    M(21, 15) = 20000.f;
    // T = 0.1, C = 0.2: t = 0.1875 + 0.125 + 0.2 (B = 0.45 > A = 0.4125: the code governs,
    // a stays 0.1875) = 0.5125 -> 0.5625. U = 0.445 -> 0.5, K = 0.2: T* = 0.5, not above.
    step(fakes(0.1f, 0.2f));
    EXPECT_FLOAT_EQ(M(4, 11), 0.5625f);
    // With P = 3000: U = 4 sqrt(0.12375) = 1.40712 -> 1.4375 > K: raised, Note 775.
    baseUnit();
    M(14, 186) = 4.f;
    M(13, 1) = 40.f;
    rc(rc::ShellSideCombinedPressure) = 3000.f;
    M(21, 15) = 20000.f;
    step(fakes(0.1f, 0.2f));
    EXPECT_FLOAT_EQ(M(4, 11), 1.4375f);
    EXPECT_FLOAT_EQ(M(31, 11), 1.4375f);
    EXPECT_TRUE(posted(mn::UntubedGoverns, 11));
}

TEST_F(TshRun, ExpansionJointRequestReturnsAtOnce) {
    baseUnit();
    TshDrivers d = fakes(1.2f, 1.0f);
    d.V_FXTSMA = [](Engine& en, float, float, float, float, float& t1, float& t2, float&, float&,
                    std::int64_t&) {
        t1 = t2 = 1.2f;
        en.master.M(cells::expjoint::ExpJointRequest) = 1.f;
    };
    step(d);
    EXPECT_FLOAT_EQ(M(4, 11), 0.f);
    EXPECT_FLOAT_EQ(M(25, 15), 0.f);
    EXPECT_EQ(calls.cf, 0);
}

TEST_F(TshRun, LoadCaseSwitchOnceThenWarning) {
    baseUnit();
    auto& lc = e().tubesheets.loadCases;
    lc.limit = 2.f;
    lc.values(tshcases::entry(1, 1, 1, 1)) = 5.f;
    lc.values(tshcases::entry(2, 2, 13, 2)) = 1.f;  // below the limit, above its reference
    lc.reference(tshcases::entry(2, 2, 13, 2)) = 0.5f;
    in(in::TubesheetShellFeedback) = 2.f;  // the user's band option
    step(fakes(1.2f, 1.0f));
    EXPECT_FLOAT_EQ(in(in::TubesheetShellFeedback), 2.f) << "the job's own input keeps its value";
    EXPECT_TRUE(e().tshFeedback.raisePlate);
    EXPECT_FLOAT_EQ(e().tshFeedback.option(in(in::TubesheetShellFeedback)), 1.f) << "as the design reads it";
    EXPECT_EQ(calls.fx, 2);  // the pass the load cases asked for, then no more
    EXPECT_TRUE(posted(mn::LoadCaseAboveLimit, 1));
    EXPECT_TRUE(posted(mn::LoadCaseAboveSecond, 1));
    EXPECT_FLOAT_EQ(lc.limitExceeded, 1.f);
    EXPECT_FLOAT_EQ(M(4, 11), 1.5625f);  // designed again after the switch
}

// The thickness-margin check of the closing records (Warning 785) runs when the design
// raises the plate: after the load cases asked for it, or when the user's input 147 is 1.
// F = 1.0 (the largest analysis thickness) < 0.9 x 1.5625 = 1.406.
TEST_F(TshRun, ThicknessMarginFollowsTheRaisedPlate) {
    struct Case {
        float excess, input147;
        bool margin, raised;
        const char* why;
    };
    const Case cases[] = {
        {5.f, 0.f, true, true, "the load cases asked for fresh plates"},
        {0.f, 0.f, false, false, "no value above the limit, option 0"},
        {0.f, 1.f, true, false, "the user's own option 1"},
        {0.f, 2.f, false, false, "the user's band option"},
    };
    for (const Case& c : cases) {
        baseUnit();
        auto& lc = e().tubesheets.loadCases;
        lc.limit = 2.f;
        lc.values(tshcases::entry(1, 1, 1, 1)) = c.excess;
        lc.thickness1(1) = 1.f;
        in(in::TubesheetShellFeedback) = c.input147;
        step(fakes(1.2f, 1.0f));
        EXPECT_EQ(posted(mn::ThicknessMargin), c.margin) << c.why;
        EXPECT_EQ(e().tshFeedback.raisePlate, c.raised) << c.why;
        EXPECT_FLOAT_EQ(in(in::TubesheetShellFeedback), c.input147) << "the job's own input: " << c.why;
        EXPECT_FLOAT_EQ(e().tshFeedback.option(c.input147), c.raised ? 1.f : c.input147) << c.why;
    }
}

TEST_F(TshRun, RepeatsAreCapped) {
    baseUnit();
    e().master.M(cells::general::DoubleTubesheetType) = 2.f;
    e().master.M(cells::bundle::TubeJointType) = 2.f;  // minimum 0.625 in
    TshDrivers d = fakes(1.2f, 1.0f);
    // A double-tubesheet step that thins the front every time: the joint-type minimum
    // raises it again and asks for a repeat, without end.
    d.DBLTSH = [this](Engine& en) {
        ++calls.dbl;
        en.master.M(col::Thickness, slot::FrontTubesheet) = 0.1f;
        en.master.M(cells::tubesheet::FrontTshThkFixed) = 0.f;
    };
    step(d);
    EXPECT_EQ(calls.dbl, 21);
    EXPECT_TRUE(host().logged("V_TUBSHT"));
}

TEST_F(TshRun, CladRecords) {
    baseUnit();
    M(4, 15) = 0.25f;  // cladding thickness given: the tube-side corrosion becomes 0
    M(31, 9) = 0.5f;   // credit factor k
    step(fakes(1.2f, 1.0f));
    // c = 0, so the groove 0.1875 is all excess: x = 0.1875, N = max(1.2 + 0.1875, 1.0) =
    // 1.3875; t = 0.1875 + 0.125 + 1.3875 = 1.7 -> 1.75.
    EXPECT_FLOAT_EQ(M(4, 11), 1.75f);
    // base = 1.75 - 0.5 x 0.25 = 1.625; credit 0.125; total = 1.625 + 0.25 = 1.875.
    EXPECT_FLOAT_EQ(M(26, 15), 1.625f);
    EXPECT_FLOAT_EQ(M(27, 15), 0.125f);
    EXPECT_FLOAT_EQ(M(25, 15), 1.875f);
    baseUnit();
    M(4, 15) = 0.25f;
    in(in::CladdingRecordMode) = 2.f;
    step(fakes(1.2f, 1.0f));
    EXPECT_FLOAT_EQ(M(26, 15), 1.75f);
    EXPECT_FLOAT_EQ(M(27, 15), 0.25f);
    EXPECT_FLOAT_EQ(M(25, 15), 2.0f);
}

}  // namespace tshresults_test
}  // namespace
}  // namespace kalvo::test
