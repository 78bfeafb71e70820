// The report of the legs or brackets of a vertical unit. The record holds the hand-worked
// values of the base unit of the vertical supports (US, OD 48 in, four supports, size 1):
// anchor bolt offset 6 - 2 = 4 in, bolts grown to 1 1/8 in, net uplift 15000 lbf per
// support. Lengths print with up to four decimals ("4.0" for the fixed kind, "1.125");
// forces without decimals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/master.h"
#include "core/records/support.h"
#include "engine.h"
#include "materials/prop.h"
#include "report_log.h"
#include "run/compstore.h"
#include "support/fakes/fake_material_library.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/records.h"
#include "supports/rvsup.h"

namespace kalvo {
namespace {
namespace rvsup_test {

namespace lw = suprec::legs;

// The kind selects the report: 3 is the ring, 4 the skirt, and 1 and 2 print the leg pages. Design
// code 4 takes the EN path.
constexpr MasterCell kKind{17, 130}, kDesignCode{12, 123};
constexpr long kSupportType = 1301;
// The numbers are keys of the fake library. The record stores them as floats, which hold whole
// numbers of this size exactly.
constexpr long kSupportSteel = 402, kShellSteel = 401, kBoltSteel = 1287;

// The tests fill record_, the fixture's own array. print() stores it through the engine and then
// runs the report, so the values take the same way as in a run: from the support record, not
// straight from the test.
class LegReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        lib_.materials[kSupportSteel].name = "Support steel";
        lib_.materials[kShellSteel].name = "Shell steel";
        lib_.materials[kBoltSteel].name = "Bolt steel";
        e().platform.setPropertySource(&lib_);
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
        // The reports for ring, legs and skirt are replaced by stubs that append a tag to
        // reports_. The ring stub adds the code it was given, so the test also sees that "DO " is
        // passed on.
        calls_.ring = [this](Engine&, std::string_view code, std::int32_t) {
            reports_ += "ring:" + std::string(code) + ";";
        };
        calls_.legCheck = [this](Engine&, std::string_view, std::int32_t) { reports_ += "en;"; };
        calls_.skirt = [this](Engine&, std::string_view, std::int32_t) { reports_ += "skirt;"; };
        W(lw::SupportMaterial) = static_cast<float>(kSupportSteel);
        W(lw::ShellMaterial) = static_cast<float>(kShellSteel);
        W(lw::BoltMaterial) = static_cast<float>(kBoltSteel);
        W(lw::Supports) = 4.f;
        W(lw::LeverArm) = 4.f;
        W(lw::BoltDiameter) = 1.125f;
        W(lw::NetUplift) = 15000.f;
    }
    // The log and the library are members declared after tree_ and are destroyed before it, so the
    // engine must let go of them here.
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
        e().platform.setPropertySource(nullptr);
    }
    Engine& e() { return *tree_.e; }
    // Words are numbered from 1 and the array from 0: W(1) is record_[0] and W(200) the last
    // element.
    float& W(long n) { return record_[static_cast<std::size_t>(n - 1)]; }
    void print() {
        for (long n = 1; n <= 200; ++n) e().store.out(n) = W(n);
        storeSupportRecord(e(), compstore::FromOut, suprec::LegRecords);
        // The input buffer is emptied after storing, so the values on the pages must come from the
        // stored record and not from what the buffer still held.
        e().store.in = {};
        log_.clear();
        reports_.clear();
        RVSUP(e(), "DO ", 3, calls_);
    }
    std::vector<std::string> f(const std::string& key) { return log_.fieldsOf(key); }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
    test::ReportLog log_;
    VerticalReportRoutines calls_;
    std::string reports_;
    std::array<float, 200> record_{};
};

TEST_F(LegReport, FourPagesFromTheRecord) {
    print();
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_MB0036", "V_MB0037", "|", "V_MB0038",
                                                 "V_MB0039"}));
    EXPECT_EQ(reports_, "");
    const auto p = f("V_MB0036");
    ASSERT_EQ(p.size(), 28u);
    EXPECT_EQ(p[0], "Support steel");
    EXPECT_EQ(p[1], "Shell steel");
    EXPECT_EQ(p[16], "4") << "number of supports";
    EXPECT_EQ(p[23], "4.0 in") << "anchor bolt offset";
    // Words that SetUp does not fill stay zero from the initialisation of record_, and an absent
    // dimension prints as "-".
    EXPECT_EQ(p[27], "-") << "no required bracket dimension";
    const auto b = f("V_MB0038");
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[0], "Bolt steel");
    EXPECT_EQ(b[2], "1.125 in");
    EXPECT_EQ(b[11], "15000 lbf");
    test::expectPagesHoldEveryField(e(), log_);
}

TEST_F(LegReport, NoNetUpliftPrintsADash) {
    // Zero means no uplift. The dash replaces the value and its unit together, so the line keeps
    // its number of fields.
    W(lw::NetUplift) = 0.f;
    print();
    EXPECT_EQ(f("V_MB0038").at(11), "-");
}

TEST_F(LegReport, ChoiceOfReport) {
    struct Case {
        float kind, designCode, type;
        std::string reports;
        std::size_t pages;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{
             {3.f, 1.f, 3.f, "ring:DO ;", 0, "ring: only the ring report"},
             {3.f, 4.f, 3.f, "ring:DO ;", 0, "ring on the EN path"},
             {1.f, 4.f, 1.f, "en;", 4, "EN legs: the check first, then the pages"},
             {4.f, 4.f, 4.f, "skirt;", 0, "skirt on the EN path: only the skirt"},
             {4.f, 1.f, 4.f, "skirt;", 0, "skirt"},
             {2.f, 1.f, 2.f, "", 4, "brackets"},
         }) {
        e().master.M(kKind) = c.kind;
        e().master.M(kDesignCode) = c.designCode;
        // The support type is set to the same value as the kind in each case, so the two cells
        // agree.
        e().input.cell(kSupportType) = c.type;
        print();
        EXPECT_EQ(reports_, c.reports) << c.why;
        std::size_t pages = 0;
        // Page keys such as "V_MB0036" have eight characters and the "|" entries one. The
        // comparison adds 1 for a page and 0 for anything else.
        for (const auto& s : log_.seq) pages += s.size() == 8;
        EXPECT_EQ(pages, c.pages) << c.why;
    }
}

}  // namespace rvsup_test
}  // namespace
}  // namespace kalvo
