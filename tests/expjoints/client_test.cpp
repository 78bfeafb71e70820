// The client of the expansion joint's outside analysis server: creation and release of the
// instance, the 21 inputs put, the spring rate and rows read back, and what a run without
// a server leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/rc_words.h"
#include "core/records/analysisslots.h"
#include "core/records/extjoint.h"
#include "engine.h"
#include "expjoints/client.h"
#include "expjoints/steps.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "test_server.h"

namespace kalvo {
namespace {
namespace client_test {

namespace xj = extjoint;
namespace slot = analysisslot;

// The slot through which input `n` (1 to 21) is put.
long slotOf(std::size_t n) { return slot::InputPuts[n - 1].slot; }

class Client : public ::testing::Test {
  protected:
    void SetUp() override { e().platform.setAnalysisServers(&servers_); }
    void TearDown() override { e().platform.setAnalysisServers(nullptr); }
    Engine& e() { return *tree_.e; }
    ExtJointClient& client() { return e().expjoints.client; }
    ExtJointInCom& in() { return e().expjoints.extJointIn; }
    ExtJointResCom& res() { return e().expjoints.extJointRes; }
    test::TestAnalysisServer& server() { return servers_.server; }
    long logsWith(const std::string& part) const {
        return std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != l.npos; });
    }
    long messages(std::int64_t number) {
        long n = 0;
        for (std::size_t i = 0; i < e().messages.used; ++i)
            n += e().messages.number[i] == number ? 1 : 0;
        return n;
    }
    // Rows of category 2 whose labels are 70 characters.
    void threeRows() {
        for (int i = 1; i <= 3; ++i) {
            test::TestAnalysisServer::Row r;
            r.category = 2;
            r.label1 = std::string(60, 'A') + std::string(10, 'a');
            r.label2 = std::string(60, static_cast<char>('0' + i)) + std::string(10, 'z');
            for (std::size_t j = 0; j < 10; ++j) r.values[j] = 100.0 * i + static_cast<double>(j);
            server().rows.push_back(r);
        }
        server().rows[0].values[0] = 0.1;
        server().rows[0].values[1] = 123456.789;
        server().rows[1].label2 = "Inner Knuckle";
    }

    // The factory outlives the engine, whose client releases the instance at its end.
    test::TestAnalysisServers servers_;
    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST_F(Client, OpenTwiceCreatesOneInstanceAndCloseReleasesIt) {
    EJXCLS(e());
    EXPECT_EQ(server().releases, 0) << "nothing held, nothing released";
    EJXOPN(e());
    EJXOPN(e());
    EXPECT_EQ(servers_.creations, 1);
    EXPECT_EQ(client().useCount, 1);
    EJXCLS(e());
    EJXCLS(e());
    EXPECT_EQ(server().releases, 1);
    EXPECT_EQ(client().useCount, 0);
    EXPECT_EQ(client().server, nullptr);
}

// The default binding: no server can be made. The run posts 896 for component 117 once,
// puts back the current component and leaves the spring rate as it was; one creation is
// tried in the run and one status-log line says so.
TEST_F(Client, NoServerPostsWarningAndKeepsSpringRate) {
    e().platform.setAnalysisServers(nullptr);
    e().run.rc(rc::CurrentComponent) = 11.f;
    in().setReal8(xj::InSpringRate, 250000.5);
    EJXRUN(e(), 1, 0);
    EJXRUN(e(), 2, 0);
    EJXRUN(e(), 1, 1);
    EXPECT_TRUE(test::posted(e(), code::msgno::JointNoRows, 117));
    EXPECT_EQ(messages(code::msgno::JointNoRows), 1);
    EXPECT_FLOAT_EQ(e().run.rc(rc::CurrentComponent), 11.f);
    EXPECT_DOUBLE_EQ(in().real8(xj::InSpringRate), 250000.5);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 0.f);
    EXPECT_EQ(logsWith("joint analysis server not created"), 1);
    EXPECT_EQ(client().useCount, 0);
}

// A failing creation is tried once per run: three runs, one attempt; a new run tries again.
TEST_F(Client, FailedCreationTriedOncePerRun) {
    servers_.status = kServerNotAvailable;
    for (long set : {1L, 2L, 1L}) EJXRUN(e(), set, 0);
    EJXOPN(e());
    EXPECT_EQ(servers_.creations, 1);
    EXPECT_EQ(client().failures, 4) << "the failed creation and three puts without instance";
    e().beginRun();
    EJXRUN(e(), 1, 0);
    EXPECT_EQ(servers_.creations, 2);
    EXPECT_TRUE(test::posted(e(), code::msgno::JointNoRows, 117)) << "posted again in the new run";
}

TEST_F(Client, ReadsRowsOfOneSet) {
    threeRows();
    server().springRate = 98765.4321;
    in().setInt4(xj::InRunMode, 5);
    in().setInt4(xj::InElementsFlag, 0);
    in().setReal8(xj::InShellID, 40.25);
    in().setReal8(xj::InCorrosion, 0.125);
    in().setInt4(xj::InFinalRun, 1);
    in().setInt4(xj::InFinalRun + 1, 0);
    EJXRUN(e(), 1, 0);

    // The puts: slots in input order, input 20 handed over as 2 whatever was stored,
    // inputs 17 and 20 as 32-bit, 19 as 64-bit integers.
    std::vector<long> order;
    for (const auto& p : slot::InputPuts) order.push_back(p.slot);
    EXPECT_EQ(server().putSlots, order);
    EXPECT_EQ(server().ints32.at(slotOf(20)), 2);
    EXPECT_EQ(server().ints32.at(slotOf(17)), 0);
    EXPECT_EQ(server().ints64.at(slotOf(19)), 1);
    EXPECT_EQ(server().doubles.size(), 18u);
    EXPECT_DOUBLE_EQ(server().doubles.at(slotOf(1)), 40.25);
    EXPECT_DOUBLE_EQ(server().doubles.at(slotOf(21)), 0.125);
    EXPECT_EQ(server().runs, 1);
    EXPECT_EQ(client().runResult, 1);
    EXPECT_EQ(client().failedPuts, 0);

    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 3.f);
    EXPECT_DOUBLE_EQ(in().real8(xj::InSpringRate), 98765.4321);
    for (long r = 1; r <= 3; ++r) {
        EXPECT_EQ(res().row(r).type, 2);
        EXPECT_EQ(res().row(r).text1.view(), std::string(60, 'A')) << "cut to 60";
    }
    EXPECT_EQ(res().row(1).text2.view(), std::string(60, '1'));
    EXPECT_EQ(res().row(2).text2.view(), "Inner Knuckle" + std::string(47, ' ')) << "padded";
    // Single precision: 0.1 to the nearest float; 123456.789 lies between the floats
    // 123456.7890625 and 123456.78125 (spacing 2^-7), nearer the first.
    EXPECT_EQ(res().value(1, 1, 1), 0.1f);
    EXPECT_EQ(res().value(1, 1, 2), 123456.7890625f);
    EXPECT_EQ(res().value(1, 3, 10), 309.f);
    EXPECT_EQ(res().value(2, 1, 1), 0.f) << "set 2 untouched";
}

// The rates-only run reads the count and the spring rate, not the rows.
TEST_F(Client, RatesOnlyLeavesRows) {
    threeRows();
    server().springRate = 1500.;
    res().row(1).type = 6;
    res().value(1, 1, 1) = 7.f;
    EJXRUN(e(), 1, 1);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 3.f);
    EXPECT_DOUBLE_EQ(in().real8(xj::InSpringRate), 1500.);
    EXPECT_EQ(res().row(1).type, 6);
    EXPECT_FLOAT_EQ(res().value(1, 1, 1), 7.f);
}

// 60 rows: 50 read, the count 50, one status-log line; a later run of 2 rows leaves none
// of the 50 behind.
TEST_F(Client, SixtyRowsThenTwo) {
    test::TestAnalysisServer::Row r;
    r.category = 1;
    r.values[0] = 5.0;
    server().rows.assign(60, r);
    EJXRUN(e(), 2, 0);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 50.f);
    EXPECT_FLOAT_EQ(res().value(2, 50, 1), 5.f);
    EXPECT_EQ(logsWith("joint analysis returned 60 rows, 50 evaluated"), 1);
    server().rows.resize(2);
    EJXRUN(e(), 2, 0);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 2.f);
    EXPECT_FLOAT_EQ(res().value(2, 2, 1), 5.f);
    EXPECT_FLOAT_EQ(res().value(2, 3, 1), 0.f);
    EXPECT_FLOAT_EQ(res().value(2, 50, 1), 0.f);
}

// A count the server cannot back with rows, and a negative count: rows it cannot give read
// as zeros, a negative count reads no row and posts 896.
TEST_F(Client, CountBeyondRowsAndNegativeCount) {
    threeRows();
    server().count = 5;
    EJXRUN(e(), 1, 0);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 5.f);
    EXPECT_FLOAT_EQ(res().value(1, 5, 1), 0.f);
    server().count = -4;
    EJXRUN(e(), 1, 0);
    EXPECT_FLOAT_EQ(res().header(xj::HeaderRows), 0.f);
    EXPECT_TRUE(test::posted(e(), code::msgno::JointNoRows, 117));
}

// A new run releases the instance the last one held and clears the over flags.
TEST_F(Client, NewRunReleasesInstanceAndClearsFlags) {
    EJXOPN(e());
    res().overLimit = 1;
    in().setInt2(xj::InOverLimit, 1);
    e().beginRun();
    EXPECT_EQ(server().releases, 1);
    EXPECT_EQ(client().useCount, 0);
    EXPECT_EQ(res().overLimit, 0);
    EXPECT_EQ(in().int2(xj::InOverLimit), 0);
    EJXRUN(e(), 1, 1);
    EXPECT_EQ(servers_.creations, 2) << "the next run creates its own";
}

}  // namespace client_test
}  // namespace
}  // namespace kalvo
