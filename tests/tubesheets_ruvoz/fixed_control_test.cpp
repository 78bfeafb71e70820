// Fixed tubesheet by the RUVOZ rules: the whole design call (passes, thickness iteration,
// governing case, final stage, result keys and records) on the SI fixture of
// fixed_fixture.h with p_s 1.0 and p_t 1.5 N/mm2, start thickness 12 for both passes, plate
// step 1 mm, no expansion joint, no allowances.
//
// Expected values, worked by hand in single precision from the rules (the working of the
// load cases at h 26 and 25 is set out in fixed_cases_test.cpp):
//  - pass 1 from 12: case 1 fails tubesheet bending at 12 and passes at 13; case 4 fails
//    bending up to 17 and passes at 18; case 6 fails the joint check (|sigma_t,o| above
//    sigma_j = 0.8 min(S, S_t) = 96) up to 25 (sigma_t,o -96.4546 at 25) and passes at 26
//    (sigma_t,o -95.6743); source: the hand model of the rules filed with the design work.
//  - at 26, case 6: P_e 1.818937, X_a 8.54713, sigma 244.821 against 2 x 1.5 x 140 = 420
//    (thermal case), gamma 2.3688, t_tau 17.6326, t_sigma 19.8506, J 1.
//  - pass 2 is skipped (no joint stiffness), pass 3 and the rounded run at
//    T = RNDINC(26 + 0 + 0, up, 1) = 26 raise nothing: case 6 governs again as the case of
//    the last increase.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/rc_words.h"
#include "core/records/ruvozfix.h"
#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/ruvoz/fixed.h"
#include "tubesheets_ruvoz/fixed_fixture.h"

namespace kalvo {
namespace {
namespace fixed_control_test {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;

// One block of result keys: the governing case and its keys with their values.
struct KeyBlock {
    long governing = 0;
    std::map<std::string, double> values;
};

class RuvozFixedCall : public test::RuvozFixed {
  protected:
    test::RunTree tree_;
    Engine& e() override { return *tree_.e; }

    void SetUp() override {
        tree_.setPaths();
        RuvozFixed::SetUp();
        e().run.rc(rc::CurrentComponent) = 11.f;
        W(wk::ShellPressure) = 1.f;
        W(wk::TubePressure) = 1.5f;
        W(wk::StartPass1) = W(wk::StartPass2) = 12.f;
    }

    struct Out {
        float without = -1.f, with = -1.f, passCount = -1.f;
    };
    // The call with the results file open; the key blocks it wrote, in order.
    Out call(float k = 1.f) {
        const std::string path = tree_.job + "tscfix.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        Out o;
        TSCFIX(e(), k, o.without, o.with, o.passCount);
        CloseResultsFile(e());
        blocks_.clear();
        std::string text = test::readFile(path);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t eol = std::min(text.find('\n', at), text.size());
            const std::string line = text.substr(at, eol - at);
            at = eol + 1;
            const std::size_t comma = line.find(',');
            if (comma == std::string::npos) continue;
            const std::string key = line.substr(0, comma);
            if (key != "CalcResIndex" && key.rfind("TubSh_", 0) != 0) continue;  // messages
            const double value = std::stod(line.substr(comma + 1));
            if (key == "CalcResIndex")
                blocks_.push_back({static_cast<long>(value), {}});
            else if (!blocks_.empty())
                blocks_.back().values[key] = value;
        }
        return o;
    }
    long messages(std::int64_t number) const {
        const MessageState& m = tree_.e->messages;
        return std::count(m.number.begin(), m.number.begin() + static_cast<long>(m.used), number);
    }
    long logLines(const std::string& part) const {
        return std::count_if(
            tree_.host.logs.begin(), tree_.host.logs.end(),
            [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::int64_t records(long key) const { return tree_.e->store.index.count(key); }

    std::vector<KeyBlock> blocks_;
};

TEST_F(RuvozFixedCall, BaseCaseRaisesInThreeCasesAndCase6Governs) {
    const Out o = call();
    EXPECT_FLOAT_EQ(o.without, 26.f);
    EXPECT_FLOAT_EQ(o.with, 12.f) << "pass 2 skipped: its start thickness";
    EXPECT_FLOAT_EQ(o.passCount, 3.f);
    EXPECT_EQ(e().ruvoz.fixed.raises, 1 + 5 + 8);
    // A block at every governing case: after each raise, then pass 3 and the rounded run.
    struct Gov {
        long c;
        double h;
    };
    const std::vector<Gov> want = {{1, 13}, {4, 18}, {6, 26}, {6, 26}, {6, 26}};
    ASSERT_EQ(blocks_.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(blocks_[i].governing, want[i].c) << "block " << i;
        EXPECT_DOUBLE_EQ(blocks_[i].values["TubSh_thk"], want[i].h) << "block " << i;
    }
    struct Key {
        const char* key;
        double value;
    };
    const Key last[] = {{"TubSh_Pe", 1.818937},   {"TubSh_Xa", 8.54713},
                        {"TubSh_Sigma", 244.821}, {"TubSh_Sigma_Max", 420.},
                        {"TubSh_Gamma", 2.3688},  {"TubSh_Sigma_to_Max", 96.},
                        {"TubSh_J", 1.},          {"TubSh_Sigma_to", -95.6743}};
    for (const Key& k : last)
        test::expectNear(static_cast<float>(blocks_.back().values[k.key]), k.value, k.key);
    EXPECT_EQ(blocks_.back().values.count("TubSh_Sigma_sm_Max_Comp"), 0u)
        << "sigma_s,m 39.3409 > 0: the limit is 0 and is not written";
    struct Word {
        long w;
        double value;
        const char* what;
    };
    const Word words[] = {{rb::GoverningCase, 6., "governing case"},
                          {rb::GoverningMarker, 2., "marker"},
                          {rb::GoverningPressure, 1.818937, "P_e"},
                          {rb::GoverningThickness, 26., "h at the governing case"},
                          {rb::RoundedTotal, 26., "T"},
                          {rb::RequiredBending, 19.8506, "largest t_sigma"},
                          {rb::RequiredShear, 17.6326, "largest t_tau"},
                          {rb::PassShearRequired + 1, 17.6326, "largest t_tau of pass index 1"},
                          {rb::TubeAllowable233, 120., "S_t"},
                          {rb::ShellLimit241, 420., "3 S_s"}};
    for (const Word& w : words) test::expectNear(B(w.w), w.value, w.what);
    EXPECT_EQ(B(rb::PassShearRequired + 2), 0.f) << "skipped pass";
    EXPECT_FLOAT_EQ(A(ra::ThicknessWord), 26.f) << "h at the governing case";
    EXPECT_EQ(A(ra::GivenThicknessCopy), 0.f) << "no given thickness";
    test::expectNear(A(ra::RequiredNet), 19.8506, "required thickness less allowance and groove");
    // Of the words 201 to 314 of this record that the bellows design-values page would print,
    // the design writes t_sigma of load cases 4 and 6 in 264 and 268 and the reserved case
    // words 296, 298 and 302 (always 0); 269, 273, 283, 291, 293, 297, 301 and 303 never.
    for (const long c : {4L, 6L})
        EXPECT_EQ(A(ruvozfix::perCase(ra::CaseBendingThermal, c)),
                  B(ruvozfix::caseTable(ruvozfix::table::BendingRequired, c)))
            << "t_sigma of case " << c;
    test::expectNear(A(268), 19.8506, "t_sigma of case 6, the governing and largest");
    for (const long w : {269L, 273L, 283L, 291L, 293L, 296L, 297L, 298L, 301L, 302L, 303L})
        EXPECT_EQ(A(w), 0.f) << "word " << w;
    EXPECT_EQ(records(ruvozfix::key::FrontOut), 6);
    EXPECT_EQ(records(ruvozfix::key::FrontIn), 6);
    EXPECT_EQ(messages(code::msgno::RuvozFixThin), 0);
}

// The pass flags of the final pass are set after its last snapshot: the record keeps them.
TEST_F(RuvozFixedCall, PassFlagsOfTheFinalPassReachTheRecord) {
    call();
    const auto& g = e().ruvoz.fixed.groupFlags;
    ASSERT_TRUE(std::any_of(g.begin(), g.end(), [](float f) { return f != 0.f; }))
        << "the fixture's case 7 sets an edge-load group flag";
    for (std::size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(A(ra::PassFlagTubes + 1 + 2 * static_cast<long>(i)), g[i]) << "group " << i;
        EXPECT_EQ(A(ra::PassFlagTubes + 2 + 2 * static_cast<long>(i)), 0.f) << "pass 2 skipped";
    }
}

// With a joint stiffness the pass with the joint's flexibility is evaluated. With the joint
// flagged the design ends with it (pass count 2); without, pass count 2 only when pass 1
// sets the tube or shell group flag, else pass 1 is repeated (pass count 3).
TEST_F(RuvozFixedCall, JointStiffnessRunsThePassWithTheJointsFlexibility) {
    for (const float present : {1.f, 0.f}) {
        SCOPED_TRACE(present == 1.f ? "joint flagged" : "joint stiffness alone");
        tree_.e->beginRun();
        SetUp();
        W(wk::JointPresent) = present;
        W(wk::JointStiffness) = 1.0e5f;
        const Out o = call();
        EXPECT_GT(o.with, 0.f);
        EXPECT_GT(B(rb::PassShearRequired + 2), 0.f) << "pass index 2 evaluated";
        const bool pass1Flags = A(ra::PassFlagTubes + 1) == 1.f || A(ra::PassFlagShell + 1) == 1.f;
        const float count = present == 1.f || pass1Flags ? 2.f : 3.f;
        EXPECT_FLOAT_EQ(o.passCount, count);
        EXPECT_FLOAT_EQ(A(ra::PassIndex), count == 2.f ? 2.f : 1.f)
            << "the record is that of the final pass";
    }
}

TEST_F(RuvozFixedCall, StartAboveTheNeedIsKeptAndTheLargestBendingCaseGoverns) {
    W(wk::StartPass1) = W(wk::StartPass2) = 30.f;
    const Out o = call();
    EXPECT_FLOAT_EQ(o.without, 30.f) << "never reduced";
    EXPECT_EQ(e().ruvoz.fixed.raises, 0);
    ASSERT_FALSE(blocks_.empty());
    EXPECT_EQ(blocks_.back().governing, 6);
    EXPECT_FLOAT_EQ(B(rb::RoundedTotal), 30.f);
    // t_sigma of case 6 at 30, from P_e, X_a and Z_2 at 30: source the hand model of the rules.
    test::expectNear(B(rb::RequiredBending), 21.6510, "largest t_sigma at 30");
}

TEST_F(RuvozFixedCall, GivenThicknessIsCheckedNotRaised) {
    W(wk::GivenThickness) = 20.f;
    const Out o = call();
    EXPECT_FLOAT_EQ(o.without, 20.f);
    EXPECT_FLOAT_EQ(o.with, 20.f);
    EXPECT_EQ(e().ruvoz.fixed.raises, 0);
    EXPECT_EQ(e().ruvoz.fixed.roundedPass, 0) << "no rounded re-run";
    EXPECT_EQ(messages(code::msgno::RuvozFixThin), 1) << "case 6 fails the joint check at 20";
    EXPECT_TRUE(test::posted(e(), code::msgno::RuvozFixThin, 11));
    EXPECT_FLOAT_EQ(B(rb::RoundedTotal), 20.f);
    EXPECT_FLOAT_EQ(A(ra::ThicknessWord), 20.f);
    EXPECT_FLOAT_EQ(A(ra::GivenThicknessCopy), 20.f);
    EXPECT_EQ(A(ra::PassGivenTooThin + 1), 1.f);
    EXPECT_EQ(A(ra::PassGivenTooThin + 2), 0.f) << "pass 2 skipped";
    // Required thickness less the allowances (none): the larger of t_sigma and t_tau.
    EXPECT_FLOAT_EQ(A(ra::RequiredNet), std::max(B(rb::RequiredBending), B(rb::RequiredShear)));
    EXPECT_EQ(records(ruvozfix::key::FrontOut), 6);
}

// A check that fails at every thickness (the tube hoop stress alone above S_t) ends the
// raises at its bound, keeps the thickness reached and says so.
struct BoundCase {
    float tubePressure, tubeLength, step, h;
    const char* why;
    const char* source;
};
constexpr BoundCase kBounds[] = {
    {25.f, 4000.f, 1.f, 1000.f, "up to the corroded shell inside diameter D_s 1000",
     "sigma_theta = (25 x 21 - 1 x 25)/(2 x 2) = 125 > S_t 120 at every h; 1001 > D_s"},
    {25.f, 1500.f, 1.f, 749.f, "while the tube length between the tubesheets stays positive",
     "L = 1500 - 2 x 750 = 0 at the next raise"},
    {25.f, 4000.f, 0.f, 12.f, "a zero plate step raises nothing", "12 + 0 does not grow"},
    {25.f, 4000.f, 0.25f, 512.f, "2000 raises at most", "12 + 2000 x 0.25 = 512"},
};

TEST_F(RuvozFixedCall, RaisesEndAtTheirBound) {
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
        W(wk::TubePressure) = c.tubePressure;
        W(wk::TubeLength) = c.tubeLength;
        e().run.rc(rc::LengthStep) = c.step;
        const Out o = call();
        EXPECT_NEAR(o.without, c.h, 1e-3f);
        EXPECT_TRUE(e().ruvoz.fixed.raisesStopped);
        EXPECT_EQ(messages(code::msgno::RuvozFixThin), 1);
        EXPECT_EQ(logLines("thickness raises stopped"), 1);
        EXPECT_EQ(logLines("load case 1 still fails"), 1);
        EXPECT_EQ(logLines("tube equivalent stress"), 1);
        EXPECT_EQ(records(ruvozfix::key::FrontIn), 6) << "the records are written as usual";
    }
}

// Two materials that name each other at every thickness: 10 changes, then the last stands.
TEST_F(RuvozFixedCall, MaterialChangesEndAfterTen) {
    W(wk::TshAllowable) = 0.f;  // looked up: the thickness-dependent check is armed
    W(wk::TshMaterial) = 1001.f;
    W(wk::GivenThickness) = 30.f;
    e().ruvoz.fixed.materialFor = [](Engine&, float material, float) {
        return material == 1001.f ? 1002.f : 1001.f;
    };
    call();
    EXPECT_EQ(e().ruvoz.fixed.materialChanges, 10);
    EXPECT_FLOAT_EQ(W(wk::TshMaterial), 1001.f) << "ten changes from 1001 end on 1001";
    EXPECT_EQ(logLines("material 1001 stands, material 1002 is not taken"), 1);
    EXPECT_EQ(records(ruvozfix::key::FrontOut), 6);
}

TEST_F(RuvozFixedCall, RearTubesheetTakesTheFrontTotalAndItsOwnKeys) {
    W(wk::LowerTotalBound) = 28.f;
    call(2.f);
    EXPECT_FLOAT_EQ(B(rb::RoundedTotal), 28.f) << "26 raised to the front's 28";
    EXPECT_EQ(records(ruvozfix::key::RearOut), 6);
    EXPECT_EQ(records(ruvozfix::key::RearIn), 6);
    EXPECT_EQ(records(ruvozfix::key::FrontOut), 0);
}

}  // namespace fixed_control_test
}  // namespace
}  // namespace kalvo
