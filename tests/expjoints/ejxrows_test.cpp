// What one run of the external joint analysis returned, stored in the joint blocks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/records/extjoint.h"
#include "engine.h"
#include "expjoints/steps.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace ejxrows_test {

namespace xj = extjoint;

class JointRows : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    ExtJointResCom& res() { return e().expjoints.extJointRes; }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST_F(JointRows, StoresTypesTextsAndValues) {
    const std::string longText(70, 'L');
    JointRowResult r;
    r.type = 4;
    r.text1 = "Inner cylinder";
    r.text2 = longText;
    r.values = {1.5, -2.25, std::nan(""), 1e40, -std::numeric_limits<double>::infinity(),
                6, 7, 8, 9, 10};
    storeJointRun(e(), 2, 0, 98765.25, std::vector{r});
    EXPECT_EQ(res().row(1).type, 4);
    EXPECT_EQ(res().row(1).text1.trimmed(), "Inner cylinder");
    EXPECT_EQ(res().row(1).text2.view(), std::string(60, 'L'));
    const float expected[] = {1.5f, -2.25f, 0.f, 0.f, 0.f, 6.f, 7.f, 8.f, 9.f, 10.f};
    for (long j = 1; j <= 10; ++j) EXPECT_FLOAT_EQ(res().value(2, 1, j), expected[j - 1]) << j;
    EXPECT_FLOAT_EQ(res().value(1, 1, 1), 0.f) << "set 1 untouched";
    EXPECT_DOUBLE_EQ(e().expjoints.extJointIn.real8(xj::InSpringRate), 98765.25);
}

// The rates-only run and a set outside 1 and 2 read no rows; the count and rate still come.
TEST_F(JointRows, RatesOnlyReadsNoRows) {
    JointRowResult r;
    r.type = 1;
    r.values[0] = 5.0;
    storeJointRun(e(), 1, 1, 10.0, std::vector{r});
    EXPECT_EQ(res().row(1).type, 0);
    EXPECT_FLOAT_EQ(res().value(1, 1, 1), 0.f);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 1.f);
    storeJointRun(e(), 3, 0, 10.0, std::vector{r});
    EXPECT_EQ(res().row(1).type, 0);
}

// No analysis server can be made (the default): the run keeps the spring rate it had, reads
// no rows (the count of a new run is 0) and still sets input 20 to 2.
TEST_F(JointRows, RunWithoutServerKeepsSpringRate) {
    res().header(xj::HeaderRows) = 7.f;
    e().expjoints.extJointIn.setReal8(xj::InSpringRate, 5.0);
    EJXRUN(e(), 1, 0);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 0.f);
    EXPECT_DOUBLE_EQ(e().expjoints.extJointIn.real8(xj::InSpringRate), 5.0);
    EXPECT_EQ(e().expjoints.extJointIn.int4(xj::InRunMode), 2);
}

}  // namespace ejxrows_test
}  // namespace
}  // namespace kalvo
