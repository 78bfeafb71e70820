// The lifting lug report. The lug record is in inches, psi and pounds-force; the tokens
// convert: in an SI run 0.5 in = 12.7 mm, 10000 lbf x 4.4482216 = 44482.216 N -> "44482".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/lug.h"
#include "engine.h"
#include "report/vocab.h"
#include "report_log.h"
#include "run/compstore.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/steps.h"

namespace kalvo {
namespace {
namespace rlugs_test {

namespace lr = lugrec;

// Runs RLUGS over lug records written to the component store and checks the pages it shows:
// fields, units, the overload mark, paging replies and the case of no lug. A test adjusts the
// shared record through W, store writes it to a slot, and print runs the report into log_, where f
// finds the fields. A change made through W reaches the report only with the next store.
constexpr long kLugSteel = 403;

class LugReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        lib_.materials[kLugSteel].name = "Lug steel";
        e().platform.setPropertySource(&lib_);
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
        W(lr::LugMaterial) = static_cast<float>(kLugSteel);
        W(lr::Thickness) = 0.5f;
        W(lr::LugCount) = 2.f;
        // Capacity starts equal to the load, the boundary at which no mark is printed.
        W(lr::Capacity) = 10000.f;
        W(lr::LoadPerLug) = 10000.f;
    }
    void TearDown() override {
        // The engine holds pointers to log_ and lib_, which are destroyed before tree_ because
        // tree_ is declared first, so they are detached here while both still exist.
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
        e().platform.setPropertySource(nullptr);
    }
    Engine& e() { return *tree_.e; }
    // Record words count from 1: word n sits at index n - 1, and n must stay within 1 to 100.
    float& W(long n) { return record_[static_cast<std::size_t>(n - 1)]; }
    // Stores the record as the lug of slot s.
    void store(long s) {
        e().store.out = {};
        for (long n = 1; n <= 100; ++n) e().store.out(n) = W(n);
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, 1, s, status);
        ASSERT_EQ(status, compstore::Done);
    }
    void print(const std::string& replies = "") {
        // No test stores a 9, so values left in the read buffer cannot pass for values read from
        // the store.
        e().store.in.fill(9.f);
        log_.clear(replies);
        RLUGS(e(), "DO ", 3);
    }
    std::vector<std::string> f(const std::string& key) { return log_.fieldsOf(key); }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
    test::ReportLog log_;
    std::array<float, 100> record_{};
};

TEST_F(LugReport, OnlyTheShellLug) {
    store(9);
    print();
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_MA0104", "V_MA0105", "C"}));
    const auto p = f("V_MA0104");
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[0], "Lifting lug, shell");
    EXPECT_EQ(p[1], "Lug steel");
    EXPECT_EQ(p[2], "-") << "no pad";
    EXPECT_EQ(p[3], "0.5 in");
    EXPECT_EQ(p[14], "0.5 in") << "the fixed length of a US run";
    EXPECT_EQ(p[15], "2");
    EXPECT_EQ(p[18], "10000 lbf");
    EXPECT_EQ(p[19], "") << "capacity equal to the load: no mark";
    test::expectPagesHoldEveryField(e(), log_);
}

TEST_F(LugReport, CapacityBelowTheLoadIsMarked) {
    // One pound below the load of 10000 is enough to bring the mark.
    W(lr::Capacity) = 9999.f;
    store(8);
    print();
    EXPECT_EQ(f("V_MA0104").at(19), "Lug capacity is less than the load");
    EXPECT_EQ(f("V_MA0104").at(0), "Lifting lug, front head");
}

TEST_F(LugReport, SiValuesConverted) {
    test::setUnits(e(), 2);
    e().report.tokens.unitSystem = 2;
    store(10);
    print();
    const auto p = f("V_MA0104");
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(p[3], "12.70 mm");
    EXPECT_EQ(p[14], "12.70 mm") << "the fixed length, unconverted";
    EXPECT_EQ(p[18], "44482 N");
}

TEST_F(LugReport, Replies) {
    // Both slots get the same record, so every unbroken run shows two lugs, each with its own page
    // break.
    store(8);
    store(9);
    const std::string a = "V_MA0104", b = "V_MA0105";
    struct Case {
        std::string replies;
        std::vector<std::string> seq;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{
             {"3", {"|", a}, "3 on the first page ends at once, no break"},
             {" 3", {"|", a, b}, "3 on the second page ends"},
             {"7", {"|", a, a, b, "C", "|", a, b, "C"}, "7 on the first page repeats it"},
             {" 7", {"|", a, b, a, b, "C", "|", a, b, "C"}, "7 on the second page goes back"},
         }) {
        // The stored lugs stay from case to case; only the log and the script start afresh. With "
        // 7" the blank passes the first page and the 7 sends the second back; blanks then finish
        // both lugs.
        print(c.replies);
        EXPECT_EQ(log_.seq, c.seq) << c.why;
    }
}

TEST_F(LugReport, EndlessRepeatsStopAtTheCap) {
    store(9);
    print(std::string(1000, '7'));
    // 1 first showing + 100 repeats of the first page, then the second page, whose 7 is
    // taken as going on: 102 pages, then the break.
    ASSERT_EQ(log_.seq.size(), 104u);
    // Entry 0 is the page break and entries 1 to 101 are the first page, which puts the second
    // page at 102.
    EXPECT_EQ(log_.seq[102], "V_MA0105");
    EXPECT_EQ(log_.seq[103], "C");
}

TEST_F(LugReport, NoLugsNoPages) {
    print();
    EXPECT_TRUE(log_.seq.empty());
}

}  // namespace rlugs_test
}  // namespace
}  // namespace kalvo
