// The fixed-tubesheet report in the Division 2 form, its frame: the governing load case, the
// load set of each call, the ligament-efficiency warning, the page sequence with its breaks,
// and the per-case lists and thickness maxima in the results file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "tubesheets_uhx_report/fixed_div2_fixture.h"
#include "tubesheets/uhx/report/fixed_div2_report.h"

namespace kalvo {
namespace {
namespace fixed_div2_report_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
using Keys = std::vector<std::string>;

class FixedDiv2Report : public test::FixedDiv2Fixture {
  protected:
    void SetUp() override {
        FixedDiv2Fixture::SetUp();
        // Required bending thickness of side 1, set 1, variant 1 for cases 1 to 5; shear 0.5.
        const float bend[] = {0.8f, 1.1f, 1.1f, 0.9f, 1.0f};
        for (long c = 1; c <= 5; ++c) load(ld::RequiredBending, 1, 1, c, 1) = bend[c - 1];
        for (long c = 1; c <= 13; ++c) load(ld::RequiredShear, 1, 1, c, 1) = 0.5f;
    }
    // The results-file lines of `run`, each ended by "\n".
    std::string results(const std::function<void()>& run) {
        const std::string path = tree_.job + "job.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        run();
        CloseResultsFile(e());
        return test::readFile(path);
    }
};

bool has(const Keys& k, const std::string& key) {
    return std::find(k.begin(), k.end(), key) != k.end();
}

// Governing case: the largest max(h_bend, h_shear); case 2 and 3 tie at 1.1 and the earlier
// wins. With case 7 at 1.2 it governs; the cases above 4 print the second page of each pair.
TEST_F(FixedDiv2Report, GoverningCaseIsTheEarliestLargestThickness) {
    report();
    EXPECT_EQ(e().store.in(rec::GoverningCase), 2.f) << "1.1 of case 2 before 1.1 of case 3";
    EXPECT_TRUE(has(log_.keys(), "V_RL0027"));
    EXPECT_FALSE(has(log_.keys(), "V_RL0028"));
    newRun();
    load(ld::RequiredBending, 1, 1, 7, 1) = 1.2f;
    report();
    EXPECT_EQ(e().store.in(rec::GoverningCase), 7.f);
    EXPECT_TRUE(has(log_.keys(), "V_RL0028"));
    EXPECT_TRUE(has(log_.keys(), "V_RL0037"));
}

// No positive thickness: no governing case (0), and the pairs take their page of cases 1-4.
TEST_F(FixedDiv2Report, NoPositiveThicknessGivesCaseZero) {
    for (long c = 1; c <= 13; ++c)
        load(ld::RequiredBending, 1, 1, c, 1) = load(ld::RequiredShear, 1, 1, c, 1) = 0.f;
    report();
    EXPECT_EQ(e().store.in(rec::GoverningCase), 0.f);
    EXPECT_TRUE(has(log_.keys(), "V_RL0027"));
}

// Two load sets: the toggle steps 0 -> 1 -> 2, the first call reads key 15, the second 120;
// the next tubesheet starts again at set 1 (2 -> 0 -> 1) and reads key 16.
TEST_F(FixedDiv2Report, TwoLoadSetsStepTheToggle) {
    e().input.cells(in::LoadSetOption) = 2.f;
    float& toggle = e().master.M(cells::tubesheet::LoadSetToggle);
    toggle = 0.f;
    const struct {
        std::int64_t tubesheet;
        float key, toggleAfter;
    } rows[] = {{11, 15.f, 1.f}, {11, 120.f, 2.f}, {12, 16.f, 1.f}};
    for (const auto& row : rows) {
        report(row.tubesheet, 1);
        EXPECT_EQ(e().store.in(1), row.key) << "tubesheet " << row.tubesheet;
        EXPECT_EQ(toggle, row.toggleAfter);
    }
}

// A variant the analysis hands over outside 1 to 4 reads variant 1 (case 2 governs as above).
TEST_F(FixedDiv2Report, VariantOutsideItsRangeReadsVariantOne) {
    e().uhx.fixed.cases(uhxfix::env::ReportedVariant) = 7.f;
    report();
    EXPECT_EQ(e().store.in(rec::GoverningCase), 2.f);
}

// mu* 0.65 is above 0.6: warning 886 with mu*; 0.6 is not outside 0.1 .. 0.6.
TEST_F(FixedDiv2Report, LigamentEfficiencyWarning) {
    word(rec::EffLigament) = 0.65f;
    const std::string lines = test::messagesOf(tree_, [&] { report(); });
    EXPECT_TRUE(test::posted(e(), code::msgno::LigamentEfficiencyOutside));
    EXPECT_NE(lines.find("886"), std::string::npos) << lines;
    EXPECT_NE(lines.find("0.65"), std::string::npos) << "mu* is the first value: " << lines;
    newRun();
    word(rec::EffLigament) = 0.6f;
    report();
    EXPECT_FALSE(test::posted(e(), code::msgno::LigamentEfficiencyOutside));
}

// Rich text off, configuration d, no joint stiffness, Pe 1 above the limit 0.5, case 2, one
// load set, joint method 2.
TEST_F(FixedDiv2Report, PageSequenceOfConfigurationD) {
    report();
    const Keys expected{
        "V_RL0001", "V_RL0002", "V_RL0003", "V_RL0004", "V_RL0006", "V_RL0007", "V_RL0018",
        "V_RL0010", "V_RL0012", "V_RL0013", "V_RL0014", "V_RL0015", "V_RL0016", "V_RL0017",
        "V_RL0019", "V_RL0021", "V_RL0022", "V_RL0023", "V_RL0024", "V_RL0025", "V_RL0027",
        "V_RL0029", "V_RL0031", "V_RL0032", "V_RL0033", "V_RL0035", "V_RL0036", "V_RL0038",
        "V_RL0039", "V_RL0040", "V_RL0042", "V_RL0044", "V_RL0045"};
    const Keys all = log_.keys();
    ASSERT_GE(all.size(), expected.size());
    EXPECT_EQ(Keys(all.begin(), all.begin() + static_cast<long>(expected.size())), expected);
    // The stress part ends with the component break right after V_RL0045.
    const auto last = std::find(log_.seq.begin(), log_.seq.end(), "V_RL0045");
    ASSERT_NE(last, log_.seq.end());
    EXPECT_EQ(*(last + 1), "C");
    const Keys k = log_.keys();
    const auto at = std::find(k.begin(), k.end(), "V_MB0156");
    ASSERT_NE(at, k.end());
    EXPECT_EQ(*(at + 1), "V_MB0157");
    EXPECT_FALSE(has(k, "V_MB0121"));
}

// Tubesheet 11: the lists; values only at (1, 1, c, 1), c = 1..5, of sigma_t,o: the list ends
// at element 1 + 8 (5 - 1) = 33. Bending maxima: 1.25 at (1,1,3,1) and 1.40 at (2,2,7,2),
// element 2 + 4 + 48 + 104 = 158: 1.40; shear 0.5 everywhere it was set.
TEST_F(FixedDiv2Report, ResultListsAndThicknessMaxima) {
    for (long c = 1; c <= 5; ++c) load(ld::TubeStressFq, 1, 1, c, 1) = 10.f * c;
    load(ld::RequiredBending, 1, 1, 3, 1) = 1.25f;
    load(ld::RequiredBending, 2, 2, 7, 2) = 1.40f;
    const std::string front = results([&] { report(11); });
    EXPECT_NE(front.find("Ar_Sigma_To,0,33"), std::string::npos) << front;
    EXPECT_NE(front.find("TubShThkMinBendMax,1.400000,0"), std::string::npos) << front;
    EXPECT_NE(front.find("TubShThkMinShearMax,0.500000,0"), std::string::npos) << front;
    const std::string rear = results([&] { report(12, 1); });
    EXPECT_EQ(rear.find("Ar_Sigma_To"), std::string::npos) << rear;
    EXPECT_NE(rear.find("TubShThkMinBendMax,1.400000,0"), std::string::npos) << rear;
    EXPECT_NE(rear.find("TubShThkMinShearMax"), std::string::npos) << rear;
}

}  // namespace fixed_div2_report_test
}  // namespace
}  // namespace kalvo
