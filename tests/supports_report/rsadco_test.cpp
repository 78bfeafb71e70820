// The saddle report of a horizontal unit in the notation of the RUVOZ saddle rules: the
// formula texts chosen by the record words, the "---" groups, the moment scaling of an SI
// run, the rich-text keys, the paging replies, and that every installed page has a place
// for each field of its value line.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/cells/design_code.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "supports/records.h"
#include "supports/steps.h"
#include "supports_report/page_log.h"

namespace kalvo {
namespace {
namespace rsadco_test {

namespace z = suprec::zick;

using test::markerCount;
using test::PageLog;
using test::fields;

class SaddleReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), 1);
        rules(2.f);  // the RUVOZ rules, whose clauses the formulas name
        e().run.rc(rc::UnitsSetUp) = 1.f;
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
        // The base case: A/Rm 0.5 at saddle 1 and 0.3 at saddle 2, no wear plate, L = 8 Rm,
        // no head pressure stress, a dished head at end 1.
        W(z::MeanRadius) = 100.f;
        W(z::ShellLength) = 800.f;
        W(z::TotalLoad) = 1000.f;
        W(z::ARatio(1)) = 0.5f;
        W(z::ARatio(2)) = 0.3f;
        W(z::HeadType(1)) = 1.f;
        W(z::HeadType(2)) = 2.f;
        W(z::SaddleMoment(1)) = 2.5e6f;
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    void rules(float code) { e().master.M(cells::general::DesignCodeSpec) = code; }
    Engine& e() { return *tree_.e; }
    float& W(long word) { return record_[static_cast<std::size_t>(word - 1)]; }
    void print(const std::string& replies = "") {
        for (long w = 1; w <= suprec::RecordSize; ++w) e().store.out(w) = W(w);
        storeSupportRecord(e(), compstore::FromOut, suprec::HorizontalRecords);
        e().store.in = {};
        pages_.clear(replies);
        RSADCO(e(), "DO ", 3);
    }
    std::vector<std::string> f(const std::string& key) { return fields(pages_.line(key)); }

    test::RunTree tree_;
    PageLog pages_;
    std::array<float, suprec::RecordSize> record_{};
};

TEST_F(SaddleReport, BaseCaseFormulaTextsAndDashes) {
    print();
    EXPECT_EQ(pages_.seq, (std::vector<std::string>{"|", "V_CO0041", "V_CO0042", "|",
                                                    "V_CO0043", "V_CO0044", "V_CO0045"}));
    const auto p1 = f("V_CO0041");
    ASSERT_EQ(p1.size(), 32u);
    EXPECT_EQ(p1[0], "Horizontal Supports");
    EXPECT_EQ(p1[16], "Sfp = P*Di*(Di/2*h2)/(4*zfond*ef)") << "word 25 = 1";
    EXPECT_EQ(p1[17], "---") << "word 13 = 0";
    EXPECT_EQ(p1[19], "Sfp = P*Ri/(2*zfond*ef)") << "word 26 = 2";
    EXPECT_EQ(p1[20], "---") << "word 14 = 0";
    EXPECT_EQ(p1[30], "1");
    EXPECT_EQ(p1[31], "5");
    EXPECT_EQ(f("V_CO0042").at(0), "Shell") << "the whole shell name, not its first 4 letters";
    const auto p3 = f("V_CO0043");
    ASSERT_EQ(p3.size(), 19u);
    EXPECT_EQ(p3[9], "S3  = Sp - M1/(K1 *Pi*Rm*Rm*e)  C9.1.4.2b1") << "A/Rm exactly 0.5";
    EXPECT_EQ(p3[13], "S4  = Sp + M1/(Pi*Rm*Rm*e)      C9.1.4.2a2") << "A/Rm 0.3";
    const auto p4 = f("V_CO0044");
    ASSERT_EQ(p4.size(), 29u);
    EXPECT_EQ(p4[13], "S6  = -K5*Q / (e*(b+1.56(Rm*e)**0.5)");
    EXPECT_NE(pages_.line("V_CO0044").find("S6  = -K5*Q / (e*(b+1.56(Rm*e)**0.5)      \x03"),
              std::string::npos)
        << "the S6 text is blank-filled to 42 characters";
    EXPECT_EQ(p4[18], "S7A = -Q / (4*e*(b+1.56(Rm*e)**0.5))") << "no wear plate";
    EXPECT_EQ(p4[19], "S7B = -3*K7*Q / (2*(e+er)**2)") << "L exactly 8 Rm";
    EXPECT_EQ(std::vector<std::string>(p4.begin() + 14, p4.begin() + 17),
              std::vector<std::string>(3, "---"))
        << "no compression at the saddle";
}

TEST_F(SaddleReport, WearPlateAndShortShellChooseTheOtherTexts) {
    W(z::WearPlateThickness) = 10.f;
    W(z::ShellLength) = 799.f;
    W(z::ARatio(1)) = 0.49f;
    W(z::ARatio(2)) = 0.5f;
    print();
    const auto p3 = f("V_CO0043");
    EXPECT_EQ(p3[9], "S3  = Sp - M1/(Pi*Rm*Rm*e)      C9.1.4.2a1");
    EXPECT_EQ(p3[13], "S4  = Sp + M1/(K'1*Pi*Rm*Rm*e)  C9.1.4.2b2");
    const auto p4 = f("V_CO0044");
    EXPECT_EQ(p4[13], "S6  = -K5*Q / ((e+er)*b1)       C9.1.6.1c1");
    EXPECT_EQ(p4[18], "S7A = -Q / (4*(e+er)*b1)");
    EXPECT_EQ(p4[19], "S7B = -6*K7*Q*Rm / ((e+er)**2*L/2)") << "L 799 < 8 x 100";
}

TEST_F(SaddleReport, SiMomentsInTheLargerUnit) {
    test::setUnits(e(), 2);
    e().report.tokens.unitSystem = 2;
    print();
    // 2.5e6 N-mm / 1000 = 2500 N-m.
    EXPECT_EQ(std::stof(f("V_CO0042").at(4)), 2500.f);
}

// The rich-text report reads the same page texts as the plain one: each page keeps its
// fields, a formula's key standing in the field of the formula with its clause after it.
TEST_F(SaddleReport, RichTextKeysAndClauseFields) {
    print();
    std::vector<std::size_t> plain;
    for (const char* k : {"V_CO0041", "V_CO0043", "V_CO0044"}) plain.push_back(f(k).size());
    e().report.rtfFlag = 1;
    print();
    const auto p1 = f("V_CO0041");
    EXPECT_EQ(p1[16], "EQUATION00466");
    EXPECT_EQ(p1[19], "EQUATION00467");
    const auto p3 = f("V_CO0043");
    EXPECT_EQ(p3[9], "EQUATION00469  C9.1.4.2b1");
    EXPECT_EQ(p3[13], "EQUATION00470  C9.1.4.2a2");
    const auto p4 = f("V_CO0044");
    EXPECT_EQ(p4[13], "EQUATION00472") << "the bare-shell S6 has no clause";
    EXPECT_EQ(p4[18], "EQUATION00474");
    EXPECT_EQ(p4[19], "EQUATION00476");
    EXPECT_EQ((std::vector<std::size_t>{p1.size(), p3.size(), p4.size()}), plain)
        << "as many fields as the plain pages";
}

// An ASME job takes the same Zick analysis, but no ASME paragraph holds its formulas: the
// clause of a referenced formula prints "-", in the plain and the rich-text report alike,
// and never a clause of the RUVOZ rules.
TEST_F(SaddleReport, ClauseOfAnotherCodeIsADash) {
    rules(1.f);
    print();
    const auto p3 = f("V_CO0043");
    EXPECT_EQ(p3[9], "S3  = Sp - M1/(K1 *Pi*Rm*Rm*e)  -");
    EXPECT_EQ(p3[13], "S4  = Sp + M1/(Pi*Rm*Rm*e)      -");
    e().report.rtfFlag = 1;
    print();
    const auto r3 = f("V_CO0043");
    EXPECT_EQ(r3[9], "EQUATION00469  -");
    EXPECT_EQ(pages_.line("V_CO0043").find("C9."), std::string::npos);
}

TEST_F(SaddleReport, PagingReplies) {
    const std::string k1 = "V_CO0041", k2 = "V_CO0042", k3 = "V_CO0043", k4 = "V_CO0044",
                      k5 = "V_CO0045";
    struct Case {
        std::string replies;
        std::vector<std::string> seq;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"  77", {"|", k1, k2, "|", k3, k2, k1, k2, "|", k3, k4, k5}, "back twice from page 3"},
        {"    8", {"|", k1, k2, "|", k3, k4, k5, k1, k2, "|", k3, k4, k5}, "8 on page 5 restarts"},
        {"7", {"|", k1, k1, k2, "|", k3, k4, k5}, "7 on page 1 shows page 1 again"},
        {"   7", {"|", k1, k2, "|", k3, k4, k3, k4, k5}, "page 3 from 4: no break"},
        {" 3", {"|", k1, k2}, "3 ends at once"},
        {"8", {"|", k1, k2, "|", k3, k4, k5}, "8 before page 5 goes on"},
    };
    for (const Case& c : cases) {
        print(c.replies);
        EXPECT_EQ(pages_.seq, c.seq) << c.why;
    }
}

TEST_F(SaddleReport, EndlessPagingBackStopsAtTheCap) {
    print(std::string(500, '7'));
    EXPECT_EQ(pages_.seq.size(), 101u) << "one break and 100 pages";
    long lines = 0;
    for (const std::string& l : tree_.host.logs)
        lines += l.find("Saddle report: page limit reached") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SaddleReport, NothingWithoutRecordOrWithNegativeLoad) {
    RSADCO(e(), "DO ", 3);
    EXPECT_TRUE(pages_.seq.empty()) << "record never written";
    W(z::TotalLoad) = -1.f;
    print();
    EXPECT_TRUE(pages_.seq.empty());
}

TEST_F(SaddleReport, ZeroRecordPrintsNoNaN) {
    // Every word 0 but the mean radius: the divisions of the pages meet zeros.
    record_ = {};
    W(z::MeanRadius) = 100.f;
    print();
    ASSERT_EQ(pages_.lines.size(), 5u);
    for (const auto& l : pages_.lines) {
        EXPECT_EQ(l.find("nan"), std::string::npos);
        EXPECT_EQ(l.find("inf"), std::string::npos);
    }
}

TEST_F(SaddleReport, AnAnalysisThatDidNotRunIsSaidToBeNotCalculated) {
    // A record stored without a shell (mean radius 0, every load 0): the stress analysis of
    // the shell on its saddles did not run. One page says so after the page break, in place
    // of five pages of zeros; it takes no field.
    struct Case {
        float meanRadius, totalLoad;
        std::vector<std::string> seq;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 0.f, {"|", "V_CO0046"}, "an all-zero record: not calculated"},
        {0.f, 1000.f, {"|", "V_CO0046"}, "a load without a shell is no analysis either"},
        {100.f, 0.f, {"|", "V_CO0041", "V_CO0042", "|", "V_CO0043", "V_CO0044", "V_CO0045"},
         "a shell without load: the analysis ran, its pages are printed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        record_ = {};
        W(z::MeanRadius) = c.meanRadius;
        W(z::TotalLoad) = c.totalLoad;
        print();
        EXPECT_EQ(pages_.seq, c.seq);
    }
    EXPECT_EQ(fields(pages_.line("V_CO0041")).size(), 32u);
    record_ = {};
    print();
    EXPECT_TRUE(fields(pages_.line("V_CO0046")).empty());
    EXPECT_EQ(markerCount(e(), "V_CO0046"), 0) << "the installed page has no field";
}

TEST_F(SaddleReport, InstalledPagesHoldEveryField) {
    print();
    std::size_t n = 0;
    for (const auto& key : pages_.seq) {
        if (key == "|") continue;
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(pages_.lines[n++]).size()))
            << key;
    }
    EXPECT_EQ(n, 5u);
}

}  // namespace rsadco_test
}  // namespace
}  // namespace kalvo
