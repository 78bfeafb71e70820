// The external analysis of a flanged-and-flued joint in the fixed-tubesheet analysis: the
// spring-rate runs, the final runs and the evaluation of the joint's rows.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/expjoint.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/extjoint.h"
#include "engine.h"
#include "expjoints/steps.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/kettle.h"

namespace kalvo {
namespace {
namespace extjoint_test {

namespace xj = extjoint;

JointRowResult row(std::int16_t type, std::string_view text2,
                   std::initializer_list<std::pair<int, double>> values) {
    JointRowResult r;
    r.type = type;
    r.text1 = "row";
    r.text2 = text2;
    for (const auto& [j, v] : values) r.values[static_cast<std::size_t>(j - 1)] = v;
    return r;
}

class ExtJoint : public ::testing::Test {
  protected:
    void SetUp() override { base(); }
    void base() {
        e().beginRun();
        tree_.host.logs.clear();
        input(in::ShellSideOption586) = 2.f;
        summary(xj::SummarySps) = 60000.f;
        summary(xj::SummaryAllowable) = 20000.f;
        summary(xj::SummaryCorrosion) = 0.125f;
    }
    // A joint analysis that returns `rows` in both sets, and records what it was given.
    ExtJointSteps returning(std::vector<JointRowResult> rows, std::array<double, 2> rates = {}) {
        ExtJointSteps s;
        s.EJXRUN = [this, rows, rates](Engine& en, long set, long flag) {
            calls.push_back({set, flag, en.expjoints.extJointIn.real8(xj::InCorrosion)});
            storeJointRun(en, set, flag, rates[static_cast<std::size_t>(set - 1)], rows);
        };
        return s;
    }
    struct Call {
        long set, flag;
        double corrosion;
    };
    std::vector<Call> calls;
    Engine& e() { return *tree_.e; }
    float& input(long id) { return e().input.cell(id); }
    float& summary(long w) { return e().expjoints.jointSummary(w); }
    ExtJointResCom& res() { return e().expjoints.extJointRes; }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// S 20000, SPS 60000. Row 1 (type 2, "Outer K" knuckle): allowable SPS, 35000 passes. Row 2
// (type 3): allowable 1.5 S = 30000: value 1 35000 posts 893 (35000, 30000), value 7 61000
// above SPS posts 897 (61000, 60000); both marks and both over-limit flags.
TEST_F(ExtJoint, FinalRunsEvaluateTheRows) {
    const ExtJointSteps steps = returning({row(2, "Outer K knuckle", {{1, 35000}}),
                                           row(3, "Bellows root", {{1, 35000}, {7, 61000}})});
    e().run.rc(rc::CurrentComponent) = 11.f;
    float condition = 0.f;
    const std::string lines =
        test::messagesOf(tree_, [&] { jointFinalRuns(e(), condition, steps); });
    EXPECT_FLOAT_EQ(condition, 2.f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].set, 1);
    EXPECT_EQ(calls[0].flag, 0);
    EXPECT_DOUBLE_EQ(calls[0].corrosion, 0.125);
    EXPECT_EQ(calls[1].set, 2);
    EXPECT_DOUBLE_EQ(calls[1].corrosion, 0.0);
    EXPECT_EQ(e().expjoints.extJointIn.int4(xj::InFinalRun), 1);
    EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 11.f) << "component put back";
    EXPECT_TRUE(test::posted(e(), code::msgno::JointPrimaryMembrane, 117));
    EXPECT_TRUE(test::posted(e(), code::msgno::JointSecondary, 117));
    EXPECT_EQ(e().messages.used, 2u) << lines;
    EXPECT_NE(lines.find("35000"), std::string::npos) << lines;
    EXPECT_NE(lines.find("30000"), std::string::npos) << lines;
    EXPECT_NE(lines.find("61000"), std::string::npos) << lines;
    EXPECT_FLOAT_EQ(res().header(xj::HeaderAllowable), 20000.f);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderSps), 60000.f);
    for (long k = 1; k <= 2; ++k) {
        EXPECT_EQ(res().firstMark(k, 1), ' ');
        EXPECT_EQ(res().secondMark(k, 1), ' ');
        EXPECT_EQ(res().firstMark(k, 2), '*');
        EXPECT_EQ(res().secondMark(k, 2), '*');
        EXPECT_FLOAT_EQ(res().allowableB(ExtJointResCom::perRow(k, 1)), 60000.f);
        EXPECT_FLOAT_EQ(res().allowableB(ExtJointResCom::perRow(k, 2)), 30000.f);
        EXPECT_FLOAT_EQ(res().maxByType(2, 1, k), 1e-20f) << "the knuckle row is left out";
        EXPECT_FLOAT_EQ(res().maxByType(3, 1, k), 35000.f);
        EXPECT_FLOAT_EQ(res().maxByType(3, 7, k), 61000.f);
        EXPECT_FLOAT_EQ(res().summaryByType(3, k), 35000.f) << "values 1 to 6 only";
        EXPECT_FLOAT_EQ(res().summaryByType(1, k), 1e-20f);
    }
    EXPECT_EQ(res().overLimit, 1);
    EXPECT_EQ(e().expjoints.extJointIn.int2(xj::InOverLimit), 1);
    EXPECT_FLOAT_EQ(res().envelope(1), 35000.f);
    EXPECT_FLOAT_EQ(res().envelope(7), 61000.f);
}

// Envelopes over all rows of both sets: value 4 takes the largest signed value (200, not
// |-500|); value 10 goes to header word 1 as its largest absolute value (|-700|).
TEST_F(ExtJoint, Envelopes) {
    storeJointRun(e(), 1, 0, 0.0,
                  std::vector{row(1, "a", {{2, -40}, {4, -500}, {10, -700}}), row(1, "b", {{4, 200}})});
    storeJointRun(e(), 2, 0, 0.0, std::vector{row(1, "a", {{2, 30}, {9, -8}})});
    EJSTRS(e());
    EXPECT_FLOAT_EQ(res().envelope(2), 40.f);
    EXPECT_FLOAT_EQ(res().envelope(4), 200.f);
    EXPECT_FLOAT_EQ(res().envelope(9), 8.f);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderLargestValue10), 700.f);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 1.f) << "the count of the last run";
}

// A row type outside 1 to 7 takes the allowable of the row before it and has no per-type
// entry; in a new run there is no row before it: its allowable is 0.
TEST_F(ExtJoint, UnknownTypeTakesPreviousAllowable) {
    storeJointRun(e(), 1, 0, 0.0,
                  std::vector{row(1, "a", {{1, 100}}), row(9, "odd", {{1, 59000}})});
    EJSTRS(e());
    EXPECT_FALSE(test::posted(e(), code::msgno::JointPrimaryMembrane))
        << "59000 against the SPS of row 1";
    EXPECT_EQ(res().firstMark(1, 2), ' ');
    base();
    storeJointRun(e(), 1, 0, 0.0, std::vector{row(9, "odd", {{1, 5}})});
    EJSTRS(e());
    EXPECT_TRUE(test::posted(e(), code::msgno::JointPrimaryMembrane, 117)) << "5 above 0";
    EXPECT_EQ(res().firstMark(1, 1), '*');
    for (long t = 1; t <= 7; ++t) EXPECT_FLOAT_EQ(res().maxByType(t, 1, 1), 1e-20f);
}

// More than 50 rows: the first 50 are kept, the count says 50, a status-log line.
TEST_F(ExtJoint, MoreThanFiftyRows) {
    std::vector<JointRowResult> rows(55, row(1, "x", {{3, 1}}));
    rows[50].values[2] = 1e9;
    storeJointRun(e(), 1, 0, 0.0, rows);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 50.f);
    ASSERT_FALSE(tree_.host.logs.empty());
    EXPECT_EQ(tree_.host.logs.back(), "joint analysis returned 55 rows, 50 evaluated");
    EJSTRS(e());
    EXPECT_FLOAT_EQ(res().envelope(3), 1.f) << "row 51 was not read";
}

// A shorter later read of a set clears the rows the earlier read left; no rows posts 896.
TEST_F(ExtJoint, ShorterReadClearsOldRows) {
    storeJointRun(e(), 1, 0, 0.0, std::vector(3, row(1, "x", {{1, 900}})));
    storeJointRun(e(), 1, 0, 0.0, std::vector{row(1, "x", {{1, 10}})});
    EJSTRS(e());
    EXPECT_FLOAT_EQ(res().envelope(1), 10.f);
    e().run.rc(rc::CurrentComponent) = 11.f;
    storeJointRun(e(), 2, 0, 0.0, {});
    EXPECT_TRUE(test::posted(e(), code::msgno::JointNoRows, 117));
    EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 11.f);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 0.f);
}

// The spring-rate runs: set 1 with the joint's corrosion allowance into (18, 118), set 2
// without it into (17, 118); a given rate (input 1398) replaces the new one; both go to the
// summary record. Input 586 not 2: no run.
TEST_F(ExtJoint, SpringRateRuns) {
    input(in::ExpJointSpringRateNew) = 500000.f;
    jointSpringRuns(e(), returning({}, {123456.5, 234567.0}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].flag, 1);
    EXPECT_DOUBLE_EQ(calls[0].corrosion, 0.125);
    EXPECT_DOUBLE_EQ(calls[1].corrosion, 0.0);
    EXPECT_FLOAT_EQ(e().master.M(cells::expjoint::JointSpringRateCorroded), 123456.5f);
    EXPECT_FLOAT_EQ(e().master.M(cells::expjoint::JointSpringRateNew), 500000.f);
    EXPECT_FLOAT_EQ(summary(xj::SummarySpringCorroded), 123456.5f);
    EXPECT_FLOAT_EQ(summary(xj::SummarySpringNew), 500000.f);
    base();
    jointSpringRuns(e(), returning({}, {1e300, 0.0}));
    EXPECT_FLOAT_EQ(e().master.M(cells::expjoint::JointSpringRateCorroded), 0.f)
        << "beyond single precision";
    calls.clear();
    base();
    input(in::ShellSideOption586) = 1.f;
    jointSpringRuns(e(), returning({}, {1.0, 1.0}));
    float condition = 1.f;
    jointFinalRuns(e(), condition, returning({}));
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(condition, 1.f);
}

// The engine's own step until the component exists: no rows, spring rate 0, input 20 = 2.
TEST_F(ExtJoint, EmptyStep) {
    jointSpringRuns(e());
    EXPECT_FLOAT_EQ(e().master.M(cells::expjoint::JointSpringRateCorroded), 0.f);
    EXPECT_EQ(e().expjoints.extJointIn.int4(xj::InRunMode), 2);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 0.f);
}

}  // namespace extjoint_test
}  // namespace
}  // namespace kalvo
