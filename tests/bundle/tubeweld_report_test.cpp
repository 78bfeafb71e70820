// The tube-to-tubesheet weld pages of the detailed report, printed from a tube record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundle/tubes.h"
#include "core/cells/tubes.h"
#include "core/master.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "support/fakes/page_recorder.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "weld_example.h"

namespace kalvo {
namespace {
namespace tubeweld_report_test {

namespace tr = tuberec;

using test::fields;

// Checks which pages RTJWLD prints for a tube record and what their value lines hold. The record
// is either designed by TJWELD through fullStrengthRecord() or filled word by word in the store;
// the joint type comes from the master. A page recorder takes the place of the printer, keys()
// gives the page sequence and fields() splits a value line. The vocabulary has to be loaded and
// the recorder attached before the report runs.
class WeldPages : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
    }
    // Members are destroyed in reverse order, so pages_ goes before tree_. Detaching it here keeps
    // the engine from holding a pointer to a dead recorder.
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }

    // The tube record of the worked full-strength weld (do 0.75, t 0.083, Sa = St =
    // 10000, joint type 5, kind 1, configuration 1), read as the report reads it.
    void fullStrengthRecord() {
        TubeWeld w = test::workedWeld(e());
        TJWELD(e(), w);
        // TJWELD leaves its record in the output buffer, while the report reads the input buffer.
        // The copy replaces the whole input record, so a test that alters single words must do so
        // after this call.
        e().store.in = e().store.out;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& p : pages_.pages) k.push_back(p.key.substr(0, 8));
        return k;
    }

    test::RunTree tree_;
    test::PageRecorder pages_;
};

TEST_F(WeldPages, StrengthWeldPlainReport) {
    fullStrengthRecord();
    RTJWLD(e(), "DO ");
    // An assertion and not an expectation, because the lines below index into the pages; the field
    // counts are asserted for the same reason.
    ASSERT_EQ(keys(), (std::vector<std::string>{"V_MB0064", "V_MB0065"}));
    EXPECT_EQ(pages_.breaks, 0);
    const auto first = fields(pages_.pages[0].valueLine);
    ASSERT_EQ(first.size(), 22u);
    EXPECT_EQ(first[0], "a");
    EXPECT_EQ(first[1], "Full");
    EXPECT_EQ(first[3], "-");  // no cladding
    const auto second = fields(pages_.pages[1].valueLine);
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(second[5], "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd) - 0.75*do");
    EXPECT_EQ(second[9], "Ft");
    // Just the leading digits are compared, which leaves the number of printed decimals open.
    EXPECT_EQ(second[10].substr(0, 4), "1739");  // Ft = 1739.22
    EXPECT_EQ(second[11], "2*Ft");
    EXPECT_EQ(second[12].substr(0, 4), "3478");  // 2 Ft = 3478.43
}

TEST_F(WeldPages, RichTextSketchAndFormulaKeys) {
    fullStrengthRecord();
    e().report.rtfFlag = 1;
    RTJWLD(e(), "D  ");
    ASSERT_EQ(keys(),
              (std::vector<std::string>{"V_IM0069", "V_IM0070", "V_MB0064", "V_MB0065"}));
    // The two sketch pages come first, so the second weld page is at index 3 here and not 1. The
    // fields are the same as in the plain report, with equation keys in place of the formula
    // texts.
    const auto second = fields(pages_.pages[3].valueLine);
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(second[5], "EQUATION00129");
    EXPECT_EQ(second[9], "EQUATION00133");
    EXPECT_EQ(second[11], "EQUATION00135");
}

TEST_F(WeldPages, SealWeldOnePage) {
    // No weld is designed here: joint type, kind and seal flag are set by hand, and they are
    // enough to select the single seal weld page.
    e().master.M(cells::bundle::TubeJointType) = 4.f;
    e().store.in(tr::WeldKind) = 3.f;
    e().store.in(tr::SealWeld) = 1.f;
    e().store.in(tr::Mode) = 9.f;  // out of range: printed as configuration a
    RTJWLD(e(), "DO ");
    ASSERT_EQ(keys(), (std::vector<std::string>{"V_MB0089"}));
    const auto f = fields(pages_.pages[0].valueLine);
    ASSERT_EQ(f.size(), 18u);
    EXPECT_EQ(f[0], "a");
    EXPECT_EQ(f[1], "Seal");
}

// Joint type 5 with a recorded kind other than 1 or 2: the strength path with the
// full-strength class and no labels; kind 3 prints words 156 and 160, a kind outside 0 to 3
// words 154 and 158.
TEST_F(WeldPages, StrengthPathOtherKinds) {
    struct Case {
        float kind;
        long first, second;
    };
    for (const Case c : {Case{3.f, tr::FilletThroat, tr::ModeRequired},
                         Case{7.f, tr::JointTubeStrength, tr::JointTubeStrengthK}}) {
        SCOPED_TRACE(c.kind);
        // The recorder collects over both rounds; without this, keys() would return four pages in
        // the second one.
        pages_.pages.clear();
        fullStrengthRecord();
        e().store.in(tr::WeldKind) = c.kind;
        // Marker values show which words were printed: 111 has to appear in field 10 and 222 in
        // field 12, where the labelled strengths stand for kind 1.
        e().store.in(c.first) = 111.f;
        e().store.in(c.second) = 222.f;
        RTJWLD(e(), "DO ");
        ASSERT_EQ(keys(), (std::vector<std::string>{"V_MB0064", "V_MB0065"}));
        EXPECT_EQ(fields(pages_.pages[0].valueLine)[1], "Full");
        const auto second = fields(pages_.pages[1].valueLine);
        ASSERT_EQ(second.size(), 14u);
        EXPECT_EQ(second[9], "");
        EXPECT_EQ(second[10].substr(0, 3), "111");
        EXPECT_EQ(second[11], "");
        EXPECT_EQ(second[12].substr(0, 3), "222");
    }
}

TEST_F(WeldPages, NothingForAnUnweldedRecord) {
    // The same joint type as the seal weld case; with kind and seal flag both 0, no page may
    // appear.
    e().master.M(cells::bundle::TubeJointType) = 4.f;
    e().store.in(tr::WeldKind) = 0.f;
    e().store.in(tr::SealWeld) = 0.f;
    RTJWLD(e(), "DO ");
    EXPECT_TRUE(pages_.pages.empty());
}

}  // namespace tubeweld_report_test
}  // namespace
}  // namespace kalvo
