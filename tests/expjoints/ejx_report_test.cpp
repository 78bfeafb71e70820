// The report pages of a joint analysed by the outside analysis server: the joint data and
// result summary, and the result rows of one set.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/extjoint.h"
#include "engine.h"
#include "expjoints/ejx_report.h"
#include "report/vocab.h"
#include "support/fakes/page_recorder.h"
#include "support/fakes/recording_rich_text.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"

namespace kalvo {
namespace {
namespace ejx_report_test {

namespace xj = extjoint;
using test::fields;

// Checks what REJXSM and REJXLC print for a joint, without running an analysis. The fixture writes
// the summary, rows, marks and flags straight into the engine's joint blocks, a test calls one of
// the two report routines, and the page recorder keeps every page's key and value line. Tests then
// compare the order of the keys and the fields cut from each value line, so both the data and its
// position on the page are pinned. The recording rich text serves only to count component breaks.
class JointPages : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
        e().platform.setMireth(&rich_);
        rich_.enabled = 1;
        auto& s = e().expjoints.jointSummary;
        s(xj::SummaryAllowable) = 20000.f;
        s(xj::SummarySps) = 60000.f;
        s(xj::SummaryCorrosion) = 0.125f;
        s(xj::SummarySpringNew) = 1500.f;
        s(xj::SummarySpringCorroded) = 1200.f;
        // 1e-20 is positive but far below either limit, so it cannot raise an over mark by itself.
        res().typeSummary.fill(1e-20f);
    }
    // The recorders are declared after tree_ and so are destroyed before the engine; detaching
    // them here keeps the engine from holding dangling pointers.
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
    }
    Engine& e() { return *tree_.e; }
    ExtJointResCom& res() { return e().expjoints.extJointRes; }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        // Only the first eight characters name the page; whatever follows in the key is not
        // compared.
        for (const auto& p : pages_.pages) k.push_back(p.key.substr(0, 8));
        return k;
    }
    std::vector<std::string> page(std::size_t i) const {
        return fields(pages_.pages.at(i).valueLine);
    }
    long componentBreaks() const {
        return std::count(rich_.calls.begin(), rich_.calls.end(), "component_break");
    }
    // Two rows of set 1 and set 2; row 2 is marked in set 1.
    void twoRows() {
        res().header(xj::HeaderRows) = 2.f;
        for (long r = 1; r <= 2; ++r) {
            // Categories 2 and 3 for rows 1 and 2, so a printed category cannot be mistaken for
            // the row index.
            res().row(r).type = static_cast<std::int16_t>(r + 1);
            res().row(r).text2.assign(r == 1 ? "Inner Knuckle" : "Outer cylinder");
            // Each number tells its set, row and column: set 2, row 1, column 1 is 2000 + 10 + 1 =
            // 2011.
            for (long k = 1; k <= 2; ++k)
                for (long j = 1; j <= 10; ++j) res().value(k, r, j) = 1000.f * k + 10.f * r + j;
            res().firstMark(1, r) = r == 2 ? '*' : ' ';
            res().secondMark(1, r) = ' ';
        }
    }

    test::RunTree tree_;
    test::PageRecorder pages_;
    test::RecordingRichText rich_;
};

// Limits: A = 1.5 x 20000 = 30000 (categories 2, 3), B = 60000. Category 2 has 29000 and
// 31000: the larger exceeds A, "***"; category 3 reaches A exactly: blank; category 5 has
// 60001 in set 1 only: "***".
TEST_F(JointPages, SummaryMarksCategoriesOverTheirLimit) {
    res().summaryByType(2, 1) = 29000.f;
    res().summaryByType(2, 2) = 31000.f;
    res().summaryByType(3, 1) = 30000.f;
    res().summaryByType(5, 1) = 60001.f;
    res().envelope(1) = 4321.f;
    res().header(xj::HeaderLargestValue10) = 8765.f;
    REJXSM(e(), "DO ");
    ASSERT_EQ(keys(), (std::vector<std::string>{"V_TE0006", "V_TE0007"}));
    EXPECT_EQ(componentBreaks(), 1);

    const auto data = page(0);
    ASSERT_EQ(data.size(), 22u);
    EXPECT_EQ(data[11], data[12]) << "the allowance twice";
    EXPECT_EQ(data[11].substr(0, 5), "0.125");
    EXPECT_EQ(data[20].substr(0, 4), "1500") << "new spring rate first";
    EXPECT_EQ(data[21].substr(0, 4), "1200");

    const auto sum = page(1);
    ASSERT_EQ(sum.size(), 39u);
    EXPECT_EQ(sum[0], "psi");
    EXPECT_EQ(sum[1], "4321");
    EXPECT_EQ(sum[10], "8765");
    auto category = [&](long c) {
        // Eleven leading fields, then four per category: set 1, set 2, limit, mark. Category 2
        // starts at 11 + 4 = 15, and seven categories end the line at 11 + 28 = 39 fields.
        const std::size_t at = 11 + 4 * static_cast<std::size_t>(c - 1);
        return std::vector<std::string>(sum.begin() + static_cast<long>(at),
                                        sum.begin() + static_cast<long>(at) + 4);
    };
    EXPECT_EQ(category(2), (std::vector<std::string>{"29000", "31000", "30000", "***"}));
    EXPECT_EQ(category(3)[2], "30000");
    EXPECT_EQ(category(3)[3], "") << "equal to the limit";
    EXPECT_EQ(category(5)[2], "60000");
    EXPECT_EQ(category(5)[3], "***");
    for (long c : {1L, 4L, 6L, 7L}) EXPECT_EQ(category(c)[3], "") << c;
}

// Set 3 prints set 1; each row a page in each table; the over word from either flag.
TEST_F(JointPages, RowsOfSetOneForAnyOtherSet) {
    twoRows();
    // The flag is raised in the input block here; NoRowsPrintsHeadingsOnly raises the one in the
    // result block instead.
    e().expjoints.extJointIn.setInt2(xj::InOverLimit, 1);
    REJXLC(e(), "DO ", 3);
    // Each table is a heading page followed by its row pages. The ten values of a row are split: 1
    // to 6 with the first mark in V_TE0003, 7 to 10 with the second mark in V_TE0004.
    ASSERT_EQ(keys(), (std::vector<std::string>{"V_TE0001", "V_TE0003", "V_TE0003", "V_TE0002",
                                                "V_TE0004", "V_TE0004"}));
    EXPECT_EQ(page(0), (std::vector<std::string>{"Corr", "30000", "60000", "Over", "psi"}));
    // Row 2, set 1: 1000 + 20 + j.
    EXPECT_EQ(page(2), (std::vector<std::string>{"3", "Outer cylinder", "1021", "1022", "1023",
                                                 "1024", "1025", "1026", "*"}));
    EXPECT_EQ(page(3), (std::vector<std::string>{"Corr", "psi"}));
    EXPECT_EQ(page(4), (std::vector<std::string>{"2", "Inner Knuckle", "1017", "1018", "1019",
                                                 "1020", ""}));
}

TEST_F(JointPages, SetTwoAndNoOverWord) {
    twoRows();
    REJXLC(e(), "DO ", 2);
    EXPECT_EQ(page(0), (std::vector<std::string>{"New", "30000", "60000", "", "psi"}));
    EXPECT_EQ(page(1)[2], "2011") << "row 1, set 2: 2000 + 10 + 1";
    // twoRows writes marks for set 1 only, so a "*" here would mean the marks were taken from the
    // wrong set.
    EXPECT_EQ(page(1)[8], "") << "marks of set 2 are blank";
}

TEST_F(JointPages, NoRowsPrintsHeadingsOnly) {
    // The row count is left unset, so the over word has to come from the flag and not from any
    // row.
    res().overLimit = 1;
    REJXLC(e(), "DO ", 1);
    ASSERT_EQ(keys(), (std::vector<std::string>{"V_TE0001", "V_TE0002"}));
    EXPECT_EQ(page(0)[3], "Over");
}

TEST_F(JointPages, InstalledPagesHoldEveryField) {
    twoRows();
    REJXSM(e(), "DO ");
    REJXLC(e(), "DO ", 1);
    for (std::size_t i = 0; i < pages_.pages.size(); ++i) {
        const std::string key = pages_.pages[i].key.substr(0, 8);
        // The value line must carry exactly as many fields as the installed page has markers, so
        // adding or dropping a field in the report or the page alone fails here.
        EXPECT_EQ(test::markerCount(e(), key), static_cast<int>(page(i).size())) << key;
    }
}

}  // namespace ejx_report_test
}  // namespace
}  // namespace kalvo
