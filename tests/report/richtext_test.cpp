// The rich-text report: pages from the rich page files filled as the plain report fills
// them, row flags, equation keys, escaping, the markers as page breaks and bookmarks, the
// document made afresh at the run's first call and complete after every call, and a
// document that cannot be written.

#include "report/richtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "report/reportfile.h"
#include "support/files.h"
#include "support/page_tree.h"
#include "support/rtf_reader.h"

namespace kalvo {
namespace {
namespace richtext_test {

namespace fs = std::filesystem;

class RichTextTest : public ::testing::Test, protected test::PageTree {
  protected:
    RichTextTest() {
        rich.setDocument(doc);
        e->platform.setMireth(&rich);
    }
    ReportRichText rich{*e};
    const std::string doc = job + "AB12CD.RTF";

    // Builds a page source with the installation's builder, rich page file included.
    void richPages(const std::string& family, const std::string& source,
                   const std::string& lang = "ENG") {
        test::TempDir dir;
        const fs::path src = dir.path() / (family + ".txt");
        test::writeFile(src, source);
        const auto r =
            test::runProgram(std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild",
                             {"pages", src.string(), lan + family + "." + lang,
                              lan + family + "INDX." + lang, lan + family + ".R" + lang});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    test::RtfDocument read() const {
        const auto d = test::readRtf(test::readFile(doc));
        EXPECT_TRUE(d.wellFormed) << d.fault;
        return d;
    }
};

// '}' at column 30 of row 2 takes "1234" into columns 27-30; the row's leading blanks stay.
TEST_F(RichTextTest, ValueEndsAtItsMarkerAndLeadingBlanksStay) {
    richPages("V_TT", "page 1\nr |  TITLE\nr |" + std::string(29, ' ') + "}\n");
    show("DO ", "V_TT0001", "1234\x03\x19");
    const auto d = read();
    ASSERT_GE(d.paragraphs.size(), 2u);
    EXPECT_EQ(d.paragraphs[0], "  TITLE");
    EXPECT_EQ(d.paragraphs[1], std::string(26, ' ') + "1234");
    EXPECT_EQ(d.paragraphs.size(), 24u) << "blank rows are empty paragraphs";
    EXPECT_EQ(d.paragraphs[2], "");
    EXPECT_FALSE(fs::exists(reportPath())) << "no plain report";
}

TEST_F(RichTextTest, RowFlagsAsInThePlainReport) {
    richPages("V_TT",
              "page 1\nr |row 1\nrx|row 2\nrU|\nrU|row 4\nr0|row 5\nr-|\nr*|row 7\nr*|\n"
              "r |row 9\n");
    show("DO ", "V_TT0001");
    EXPECT_EQ(read().paragraphs, (std::vector<std::string>{"row 1", "row 4", "", "row 5", "row 7"}))
        << "x leaves out, U/- a blank row, 0 a blank line first, * ends at a blank row";
}

TEST_F(RichTextTest, TextIsEscapedAndAnUnknownKeyWritesNothing) {
    richPages("V_TT", "page 1\nr |{\n");
    show("DO ", "V_TT0001", "a\\b{c}\xe9\x03\x19");
    const std::string text = test::readFile(doc);
    EXPECT_NE(text.find("a\\\\b\\{c\\}\\'e9"), std::string::npos) << text;
    EXPECT_EQ(read().paragraphs[0], "a\\b{c}\xe9");
    const std::string before = test::readFile(doc);
    show("DO ", "V_TT0009", "x\x03\x19");
    EXPECT_EQ(test::readFile(doc), before) << "page 9 is not in the file";
}

// A value field "EQUATION" + 5 digits prints the formula of that key; an unknown key, or a
// field that only looks like one, prints as it stands.
TEST_F(RichTextTest, EquationKeysPrintTheirFormula) {
    richPages("V_TT", "page 1\nr |{\nr |{\nr |{\n");
    test::writeFile(lan + "EQUATN.RENG", "EQUATION00007|t = P R / (S E - 0.6 P)\n");
    show("DO ", "V_TT0001",
         "EQUATION00007\x03"
         "EQUATION00008\x03"
         "EQUATION0007\x03\x19");
    const auto d = read();
    EXPECT_EQ(d.paragraphs[0], "t = P R / (S E - 0.6 P)");
    EXPECT_EQ(d.paragraphs[1], "EQUATION00008");
    EXPECT_EQ(d.paragraphs[2], "EQUATION0007");
}

// Markers: \page, bookmarks Component<n> and Toc<n> counted in the run, sections kept on a
// stack; an end with none open is ignored. The plain report file is never touched.
TEST_F(RichTextTest, MarkersBecomePageBreaksAndBookmarks) {
    ReportSectionStart(*e, "DetMAWP-MDMT-HY", 15);
    ReportComponentBreak(*e);
    ReportComponentBreak(*e);
    ReportPageBreak(*e);
    ReportTocBreak(*e);
    ReportSectionStart(*e, "Inner", 5);
    ReportSectionEnd(*e);
    ReportSectionEnd(*e);
    ReportSectionEnd(*e);  // none open
    const auto d = read();
    EXPECT_EQ(d.bookmarks, (std::vector<std::string>{
                               "start:DetMAWP-MDMT-HY", "start:Component1", "end:Component1",
                               "start:Component2", "end:Component2", "start:Toc1", "end:Toc1",
                               "start:Inner", "end:Inner", "end:DetMAWP-MDMT-HY"}));
    EXPECT_EQ(d.pageBreaks, 1);
    EXPECT_TRUE(d.paragraphs.empty()) << "markers show nothing";
    EXPECT_FALSE(fs::exists(reportPath()));
}

// The document is made afresh at the run's first call (an earlier run's document goes) and
// is complete after every call.
TEST_F(RichTextTest, DocumentIsMadeAfreshAndCompleteAfterEveryCall) {
    test::writeFile(doc, "{\\rtf1 an earlier run}");
    richPages("V_TT", "page 1\nr |row 1\n");
    ReportSectionStart(*e, "DetMainComp", 11);
    EXPECT_EQ(test::readFile(doc).find("earlier"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        show("DO ", "V_TT0001");
        EXPECT_TRUE(read().wellFormed);
        ReportPageBreak(*e);
        EXPECT_EQ(test::readFile(doc).back(), '}');
    }
    ReportSectionEnd(*e);
    const auto d = read();
    EXPECT_EQ(d.pageBreaks, 3);
    EXPECT_EQ(d.paragraphs.size(), 3u * 24u) << "every page with its 24 rows";
    EXPECT_EQ(std::count(d.paragraphs.begin(), d.paragraphs.end(), "row 1"), 3);
    EXPECT_EQ(d.paragraphs[24], "row 1");
    EXPECT_EQ(test::readFile(doc).rfind("{\\rtf1", 0), 0u);
}

// On while a document is named; the run's first question already makes the document.
TEST_F(RichTextTest, OnWhileADocumentIsNamed) {
    rich.setDocument("");
    EXPECT_EQ(rich.isRTFEnabled(), 0);
    EXPECT_FALSE(fs::exists(doc));
    rich.setDocument(doc);
    EXPECT_EQ(rich.isRTFEnabled(), 1);
    EXPECT_TRUE(read().wellFormed) << "an empty, complete document";
}

TEST_F(RichTextTest, DocumentThatCannotBeWrittenIsToldOnce) {
    const std::string bad = job + "no/such/folder/X.RTF";
    rich.setDocument(bad);
    ReportPageBreak(*e);
    ReportComponentBreak(*e);
    ReportSectionStart(*e, "DetMainComp", 11);
    int told = 0;
    for (const auto& l : host.logs) told += l.find("Rich-text report - the document " + bad) != std::string::npos;
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(fs::exists(reportPath())) << "the pages are lost, not put elsewhere";
    // The run is told once too: a file of the run not written whole, which the host hears of
    // as of a file that could not be opened, and the run does not end as done.
    EXPECT_TRUE(e->run.fileWriteFailed);
    EXPECT_EQ(std::count(host.failedOpens.begin(), host.failedOpens.end(), bad), 1);
}

// ShowRichPage: the value line up to its end byte, NUL-terminated; the rich page file of
// the report language, else the English one; neither: left out, with a status-log line.
TEST_F(RichTextTest, ShowRichPageFallsBackToEnglish) {
    struct Seen : RichTextLibrary {
        std::string path, key, line;
        bool terminated = false;
        std::int32_t isRTFEnabled() override { return 1; }
        std::int32_t parseRTF(std::string_view p, std::string_view k, std::string_view l) override {
            path = p;
            key = k;
            line = l;
            terminated = l.data()[l.size()] == '\0';
            return 1;
        }
        void pageBreak() override {}
        void componentBreak() override {}
        void tocBreak() override {}
        void sectionStart(std::string_view) override {}
        void sectionEnd() override {}
    } seen;
    e->platform.setMireth(&seen);
    test::writeFile(lan + "V_RL.RENG", "@@V_RL0001\n");
    EXPECT_EQ(ShowRichPage(*e, "V_RL.RGER", "V_RL0001",
                           "1.5\x03"
                           "ABC\x03\x19 after"),
              1);
    EXPECT_EQ(seen.path, lan + "V_RL.RENG");
    EXPECT_EQ(seen.key, "V_RL0001");
    EXPECT_EQ(seen.line,
              "1.5\x03"
              "ABC\x03");
    EXPECT_TRUE(seen.terminated);
    EXPECT_TRUE(host.logs.empty());

    EXPECT_EQ(ShowRichPage(*e, "V_QQ.RGER", "V_QQ0001", "\x19"), -1);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_NE(host.logs[0].find("V_QQ0001"), std::string::npos);
    EXPECT_EQ(host.logLevels[0], 2);
}

}  // namespace richtext_test
}  // namespace
}  // namespace kalvo
