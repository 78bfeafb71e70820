// The report file: its name, the marker lines, the rows and picture lines of a page, the
// drawing collection file and the file append utility.

#include "report/reportfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine.h"
#include "support/fakes/recording_rich_text.h"
#include "support/files.h"
#include "support/page_tree.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace reportfile_test {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

class ReportFile : public ::testing::Test, protected test::RunTree {
  protected:
    ReportFile() : RunTree(Install::Empty) {}
    std::string read(const std::string& name) const {
        return fs::exists(job + name) ? readFile(job + name) : std::string("<none>");
    }
    // A page of blank rows with blank flags, and a blank field layout.
    PageCells text = blank(), markers = blank();
    std::array<char, page::kLayoutSize> layout = [] {
        std::array<char, page::kLayoutSize> l;
        l.fill(' ');
        return l;
    }();
    static PageCells blank() {
        PageCells c;
        c.fill(' ');
        return c;
    }
    void setRow(int row, std::string_view t, char flag) {
        std::copy(t.begin(), t.end(), text.begin() + (row - 1) * 80);
        markers[static_cast<std::size_t>((row - 1) * 80 + 79)] = flag;
    }
    int append(std::string_view pictures = "") {
        return AppendPageToReport(*e, text, markers, pictures, layout);
    }
};

// With no run identifier the markers go to OUTPUT.VMO in the job folder, each line ended by
// CR LF.
TEST_F(ReportFile, MarkersOfAnEmptyRunIdentifierGoToOutputVmo) {
    setPaths("");
    EXPECT_EQ(ReportFilePath(*e), job + "OUTPUT.VMO");
    ReportSectionStart(*e, "DetMainComp", 11);
    ReportComponentBreak(*e);
    ReportPageBreak(*e);
    ReportTocBreak(*e);
    ReportSectionEnd(*e);
    EXPECT_EQ(read("OUTPUT.VMO"), "[Section Start] DetMainComp\r\n" + std::string(25, '-') +
                                      " Component Break " + std::string(26, '-') + "\r\n" +
                                      std::string(30, '-') + " Page Break " + std::string(30, '-') +
                                      "\r\n[Section End]\r\n");
}

// The report file is opened once for the run and held: every marker and page is on disk
// when its call returns, byte for byte as a file opened for each write would hold it, and a
// file closed at the run's end is opened again by a later write.
TEST_F(ReportFile, OneHandleForTheRunAndEachWriteOnDisk) {
    setPaths("R7");
    ReportSectionStart(*e, "DetMainComp", 11);
    EXPECT_EQ(read("R7.VMO"), "[Section Start] DetMainComp\r\n");
    std::FILE* const held = e->report.reportFile.file.get();
    ASSERT_NE(held, nullptr);
    setRow(1, "Shell", ' ');
    setRow(2, "", 'X');
    ASSERT_EQ(append(), 0);
    const std::string row = "Shell" + std::string(74, ' ') + " \t \r\n";
    EXPECT_EQ(read("R7.VMO"), "[Section Start] DetMainComp\r\n" + row);
    ReportSectionEnd(*e);
    EXPECT_EQ(read("R7.VMO"), "[Section Start] DetMainComp\r\n" + row + "[Section End]\r\n");
    EXPECT_EQ(e->report.reportFile.file.get(), held) << "one open for the run";

    CloseReportFile(*e);
    EXPECT_EQ(e->report.reportFile.file, nullptr);
    ReportPageBreak(*e);
    EXPECT_EQ(read("R7.VMO"), "[Section Start] DetMainComp\r\n" + row + "[Section End]\r\n" +
                                  std::string(30, '-') + " Page Break " + std::string(30, '-') +
                                  "\r\n");
    CloseReportFile(*e);
}

TEST_F(ReportFile, SectionNamesAreCutToTheirLength) {
    setPaths("R1");
    EXPECT_EQ(ReportFilePath(*e), job + "R1.VMO");
    EXPECT_EQ(DrawingCollectionPath(*e), job + "R1.VFD");
    const std::string longName(300, 'n');
    ReportSectionStart(*e, "DetFlangesAndMore", 10);
    ReportSectionStart(*e, longName, 300);
    ReportSectionStart(*e, "DetFlanges", -1);
    EXPECT_EQ(read("R1.VMO"), "[Section Start] DetFlanges\r\n[Section Start] " +
                                  std::string(255, 'n') + "\r\n[Section Start] \r\n");
}

TEST_F(ReportFile, RichTextTakesTheMarkersAndTheFileIsNotTouched) {
    test::RecordingRichText rich;
    rich.enabled = 1;
    e->platform.setMireth(&rich);
    ReportSectionStart(*e, "DetNozzles", 3);
    ReportPageBreak(*e);
    ReportComponentBreak(*e);
    ReportTocBreak(*e);
    ReportSectionEnd(*e);
    EXPECT_EQ(rich.calls,
              (std::vector<std::string>{"section_start:DetNozzles", "page_break", "component_break",
                                        "toc_break", "section_end"}));
    EXPECT_EQ(read("AB12CD.VMO"), "<none>");
}

// A run identifier that would name a file outside the job folder writes nothing anywhere.
TEST_F(ReportFile, ARunIdentifierWithAFolderWritesNoReport) {
    for (const char* id : {"../R1", "a/b", "a\\b", "c:x"}) {
        SCOPED_TRACE(id);
        setPaths(id);
        EXPECT_EQ(ReportFilePath(*e), "");
        ReportPageBreak(*e);
        EXPECT_EQ(append(), -1);
    }
    EXPECT_TRUE(fs::is_empty(job));
    EXPECT_FALSE(fs::exists(root.str() + "R1.VMO"));
}

std::string rowLine(std::string_view t, char flag, std::string_view overlay = "") {
    std::string r(t);
    r.resize(79, ' ');
    return r + " \t" + flag + std::string(overlay);
}

TEST_F(ReportFile, RowFlags) {
    setRow(1, "one", ' ');
    setRow(2, "two", '*');
    setRow(3, "three", '*');
    setRow(4, "four", 'x');
    setRow(5, "five", '-');
    setRow(6, "", 'U');
    setRow(7, "seven", '0');
    setRow(8, "", '*');
    setRow(9, "nine", ' ');
    EXPECT_EQ(append(), 0);
    EXPECT_EQ(test::reportLines(read("AB12CD.VMO")),
              (std::vector<std::string>{rowLine("one", ' '), rowLine("two", '*'),
                                        rowLine("three", '*'), rowLine("five", '-'),
                                        std::string(80, ' ') + "\t ", rowLine("seven", '0')}))
        << "'x' always leaves its row out; '-' and 'U' only a blank one; '*' on a blank row "
           "ends the page";
}

// The overlay of a row keeps '{', '}' and '~' of the page template; a NUL ends it.
TEST_F(ReportFile, FieldOverlay) {
    setRow(2, "", 'X');
    const std::string t1 = "a { b } c ` d ~ e";
    std::copy(t1.begin(), t1.end(), layout.begin());
    EXPECT_EQ(append(), 0);
    setRow(1, "", 'X');
    EXPECT_EQ(append(), 0) << "a page that stops at its first row writes nothing";
    const std::string nul = std::string("  {  ") + '\0' + "  }";
    std::copy(nul.begin(), nul.end(), layout.begin());
    setRow(1, "", ' ');
    EXPECT_EQ(append(), 0);
    EXPECT_EQ(
        test::reportLines(read("AB12CD.VMO")),
        (std::vector<std::string>{rowLine("", ' ', "  {   }       ~"), rowLine("", ' ', "  {  ")}));
}

struct PictureCase {
    std::string list;
    std::vector<std::string> lines;
    const char* why;
};

TEST_F(ReportFile, PictureLines) {
    const std::string name255(255, 'p');
    const std::vector<PictureCase> cases = {
        {"<PIC.EMF 1 2 3 4>", {"$$$PIC.EMF  1  2  3  4"}, "each number in two places"},
        {"<A 1 2 3>", {}, "a list of 10 characters or fewer writes nothing"},
        {"<AB 1 2 3 4>", {"$$$AB  1  2  3  4"}, "12 characters"},
        {"<A.EMF 100 -2 3 4>", {"$$$A.EMF 100 -2  3  4"}, "wider numbers keep their digits"},
        {"<A.EMF 1 2 3 4><B.EMF 5 6 7 8>{C.EMF 9 9 9 9}",
         {"$$$A.EMF  1  2  3  4", "$$$B.EMF  5  6  7  8", "$$$C.EMF  9  9  9  9"},
         "angle brackets first, then braces"},
        {"<PIC.EMF 1 2>", {}, "a reference without four numbers"},
        {"<PIC.EMF 1 x 3 4><B.EMF 5 6 7 8>",
         {"$$$B.EMF  5  6  7  8"},
         "a faulty reference is passed over"},
        {"<PIC.EMF 1 2 3 99999999999>", {}, "a number beyond an integer"},
        {"<" + name255 + " 1 2 3 4>", {"$$$" + name255 + "  1  2  3  4"}, "a name of 255"},
        {"<" + name255 + "p 1 2 3 4>", {}, "a name of 256"},
        {"<PIC.EMF 1 2 3 4 more>", {"$$$PIC.EMF  1  2  3  4"}, "text after the numbers"},
        {"<PIC.EMF 1 2 3 4", {}, "no closing bracket"},
    };
    setRow(1, "", 'X');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CloseReportFile(*e);  // each case a report of its own, as a run ends and another starts
        fs::remove(job + "AB12CD.VMO");
        EXPECT_EQ(append(c.list), 0);
        const std::string r = read("AB12CD.VMO");
        EXPECT_EQ(test::reportLines(r == "<none>" ? "" : r), c.lines);
    }
}

// A drawing that a page references is appended to the run's drawing collection, which the
// picture line then names; a missing drawing, or a name that is not a bare file name,
// appends an empty drawing of 104 zero bytes, so that the collection keeps one drawing per
// reference.
TEST_F(ReportFile, DrawingsGoToTheCollectionFile) {
    setPaths("R1");
    setRow(1, "", 'X');
    writeFile(job + "D1.VFD", "DRAWING1");
    fs::create_directories(job + "sub");
    writeFile(job + "sub/D3.VFD", "IN A SUB-FOLDER");
    EXPECT_EQ(append("<D1.VFD 1 1 10 5>"), 0);
    EXPECT_EQ(append("<d2.vfd 1 1 2 2>"), 0);
    EXPECT_EQ(append("<sub/D3.VFD 1 1 2 2>"), 0);
    EXPECT_EQ(append("<D1.VFDX 3 3 4 4>"), 0) << "an extension that begins .VFD";
    EXPECT_EQ(test::reportLines(read("R1.VMO")),
              (std::vector<std::string>{"$$$R1.VFD  1  1 10  5", "$$$R1.VFD  1  1  2  2",
                                        "$$$R1.VFD  1  1  2  2", "$$$R1.VFD  3  3  4  4"}));
    EXPECT_EQ(read("R1.VFD"),
              "DRAWING1" + std::string(104, '\0') + std::string(104, '\0') + std::string(104, '\0'))
        << "D1.VFDX is not D1.VFD: it is missing too";
}

TEST_F(ReportFile, AppendFileModes) {
    const std::string src = job + "SRC", dst = job + "DST";
    std::string big(70000, ' ');  // more than one block of 65280 bytes
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
    writeFile(src, big);
    writeFile(dst, "old");
    EXPECT_EQ(AppendFile(*e, src, dst, appendfile::Append), 0);
    EXPECT_EQ(readFile(dst), "old" + big);
    EXPECT_EQ(AppendFile(*e, src, dst, appendfile::Replace), 0);
    EXPECT_EQ(readFile(dst), big);

    EXPECT_EQ(AppendFile(*e, job + "MISSING", dst, appendfile::Append), -1);
    EXPECT_EQ(AppendFile(*e, job + "MISSING", job + "NEW", appendfile::Replace), -1);
    EXPECT_FALSE(fs::exists(job + "NEW")) << "nothing is made without a source";
    EXPECT_EQ(AppendFile(*e, job + "MISSING", job + "NEW", appendfile::Drawing), 0);
    EXPECT_EQ(readFile(job + "NEW"), std::string(104, '\0'));
    EXPECT_EQ(AppendFile(*e, src, dst, 4), -1) << "no such mode";
    EXPECT_TRUE(host.logs.empty());

    EXPECT_EQ(AppendFile(*e, src, job + "no/DST", appendfile::Append), -1);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_NE(host.logs[0].find("Can not copy file"), std::string::npos) << host.logs[0];
    EXPECT_NE(host.logs[0].find(job + "no/DST"), std::string::npos) << host.logs[0];
    EXPECT_EQ(JoinPath("a/b/", "C.VFD"), "a/b/C.VFD");
}

}  // namespace reportfile_test
}  // namespace
}  // namespace kalvo
