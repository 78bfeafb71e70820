// The U-bend schedule: bend diameter 2r, arc pi r (pi = 3.1415926) and U-tube length 2L + pi r.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bundle/ubend.h"
#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace ubend_test {

struct Rows {
    std::vector<float> start, y;
    std::vector<std::int32_t> half, whole;
    UBendRows view() const { return {start, y, half, whole}; }
};

class UBend : public ::testing::Test {
  protected:
    void SetUp() override { tree_.setPaths(); }
    Engine& e() { return *tree_.e; }
    // The results file written by `run`.
    template <typename F>
    std::string results(F run) {
        const std::string path = tree_.job + "ub.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        run();
        CloseResultsFile(e());
        return test::readFile(path);
    }
    // The elements of list `key` ("key,0,n" then n lines), empty elements as 0.
    static std::vector<double> list(const std::string& text, const std::string& key) {
        std::vector<double> v;
        const std::string head = key + ",0,";
        const auto at = text.find(head);
        if (at == std::string::npos) return v;
        std::size_t pos = at + head.size();
        const long n = std::strtol(text.c_str() + pos, nullptr, 10);
        for (long i = 0; i < n; ++i) {
            pos = text.find('\n', pos) + 1;
            v.push_back(std::strtod(text.c_str() + pos, nullptr));
        }
        return v;
    }
    static void expectList(const std::string& text, const std::string& key,
                           const std::vector<double>& want, double tol) {
        const std::vector<double> got = list(text, key);
        ASSERT_EQ(got.size(), want.size()) << key << "\n" << text;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], tol) << key << " element " << i + 1;
    }
    test::RunTree tree_;
};

TEST_F(UBend, TwoPasses) {
    // Rows 3 and 4 of four bend into their mirror rows: r = 0.4375 and 1.25.
    const Rows rows{
        {0.5f, 0.5f, 0.5f, 0.5f}, {-1.25f, -0.4375f, 0.4375f, 1.25f}, {3, 4, 4, 3}, {6, 8, 8, 6}};
    const std::string text =
        results([&] { UBSCHD(e(), rows.view(), 4, 0.5f, 1.f, 2, 0.875f, 120.f); });
    expectList(text, "UBendDia", {0.875, 2.5}, 1e-6);
    expectList(text, "UBendLng", {1.374447, 3.926991}, 2e-6);  // 3.1415926 x 0.4375, x 1.25
    expectList(text, "UTubeLng", {241.374447, 243.926991}, 5e-5);
    expectList(text, "UBendNum", {8, 6}, 0);
    expectList(text, "USchNum", {1, 2}, 0);
}

TEST_F(UBend, MorePassesByLevel) {
    // Level 1: 2 rows on the grid (r 0.5), 2 shifted (r 1.0); level 2: r 1.5 and 2.0;
    // level 3: only the rows of 3 half tubes, r 2.5; level 4: none.
    const Rows rows{{0.5f, 1.f, 0.5f, 1.f}, {-1.5f, -0.5f, 0.5f, 1.5f}, {3, 2, 3, 2}, {6, 4, 6, 4}};
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call == 1 ? "first call" : "second call: the same schedule, not longer");
        const std::string text =
            results([&] { UBSCHD(e(), rows.view(), 4, 0.5f, 1.f, 4, 1.f, 100.f); });
        expectList(text, "UBendDia", {1, 2, 3, 4, 5}, 1e-6);
        expectList(text, "UBendNum", {2, 2, 2, 2, 2}, 0);
        expectList(text, "USchNum", {1, 2, 3, 4, 5}, 0);
    }
}

TEST_F(UBend, OddRowsAndNothingToWrite) {
    // Three rows, two passes: h = 1, rows 2 and 3; the middle row at y 0 has diameter 0.
    const Rows rows{{0.5f, 0.5f, 0.5f}, {-1.f, 0.f, 1.f}, {2, 2, 2}, {4, 4, 4}};
    std::string text = results([&] { UBSCHD(e(), rows.view(), 3, 0.5f, 1.f, 2, 1.f, 10.f); });
    expectList(text, "UBendDia", {0, 2}, 1e-6);
    expectList(text, "UTubeLng", {20, 23.141593}, 1e-5);
    // No rows: no lines; no U-bend diameter: nothing; row counts beyond the tables are cut.
    text = results([&] { UBSCHD(e(), rows.view(), 0, 0.5f, 1.f, 2, 1.f, 10.f); });
    EXPECT_EQ(text, "");
    text = results([&] { UBSCHD(e(), rows.view(), 3, 0.5f, 1.f, 2, 0.f, 10.f); });
    EXPECT_EQ(text, "");
    text = results([&] { UBSCHD(e(), rows.view(), 100000, 0.5f, 1.f, 2, 1.f, 10.f); });
    expectList(text, "UBendDia", {0, 2}, 1e-6);
}

}  // namespace ubend_test
}  // namespace
}  // namespace kalvo
