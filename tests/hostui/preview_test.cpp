// The report page preview and the report copies: the store of pages read from a report
// (fillers, page ends, the 61-line limit, drawing references), the placement of stored
// pages on a sheet, the sheet as a window image and as the clipboard's SVG picture, the
// plain copy of a report, appending reports and releasing the print fonts.
//
// The recording canvas measures a character half its height: the normal print font (100)
// has a = 50, h = 100. Two per sheet: cw = trunc(1.1 x 50) = 55, ch = trunc(1.1 x 100) =
// 110; four per sheet: cw = 50, ch = 100.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "hostui/copies.h"
#include "hostui/preview.h"
#include "support/case_trace.h"
#include "support/fakes/recording_device.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace preview_test {

namespace fs = std::filesystem;
using test::caseTrace;
using test::show;

// One report line: 79 columns of text, a blank, TAB, the control character and 80 template
// columns, CR LF.
std::string reportLine(const std::string& text, char control = ' ') {
    std::string t = text;
    t.resize(79, ' ');
    return t + " \t" + control + std::string(80, ' ') + "\r\n";
}

// `pages` pages started by '1' lines, each with `extra` text lines after its heading.
std::string pages(int count, int extra = 1, int first = 1) {
    std::string r;
    for (int p = first; p < first + count; ++p) {
        r += reportLine("PAGE " + std::to_string(p), '1');
        for (int i = 0; i < extra; ++i) r += reportLine("line " + std::to_string(i));
    }
    return r;
}

// `count` pages of a heading and one line each, as the engine writes them: each page after
// the report's page-break marker, the whole inside a section, a component break after each.
std::string marked(int count) {
    const std::string pageBreak = std::string(30, '-') + " Page Break " + std::string(30, '-') + "\r\n";
    const std::string componentBreak = std::string(25, '-') + " Component Break " + std::string(26, '-') + "\r\n";
    std::string r = "[Section Start] DetSupports\r\n";
    for (int p = 1; p <= count; ++p)
        r += pageBreak + reportLine(" PAGE " + std::to_string(p)) + reportLine(" line") + componentBreak;
    return r + "[Section End]\r\n";
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Preview : public ::testing::Test {
  protected:
    test::RunTree tree_{test::RunTree::Install::Empty};
    Engine& e = *tree_.e;
    PreviewState& st = e.hostui.preview;

    Preview() {
        fs::create_directories(tree_.inst);
        fs::create_directories(tree_.job);
    }
    void settings(const std::string& output) {
        std::ofstream(tree_.inst + "VMORSCRN.INI") << "[Print Format]\nOutput=" << output << "\n";
    }
    std::string file(const std::string& name, const std::string& content) {
        const std::string path = tree_.job + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::vector<int> lineCounts(int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(st.pages[static_cast<std::size_t>(i)].lineCount);
        return out;
    }
    int logsWith(const std::string& part) const {
        return static_cast<int>(std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

TEST_F(Preview, PagesOfTheStore) {
    struct Case {
        const char* output;
        std::string report;
        int result, count;
        std::vector<int> lines;  // the line counts of the first entries
        const char* why;
    };
    const std::string brk = "[Page break]\r\n";
    const Case cases[] = {
        {"4 per 1", pages(3) + brk + pages(2, 1, 4), 1, 6, {2, 2, 2, 0, 2, 2, 0},
         "k = 3 after the break, not a multiple of 4: a filler at 3; the next pages at 4 and 5"},
        {"2 per 1", pages(2) + brk + pages(1, 1, 3), 1, 3, {2, 2, 2, 0}, "k = 2 after the break: no filler"},
        {"1 per 1", pages(1, 69), 1, 2, {61, 10, 0},
         "70 text lines: 61, then the heading marked as continued and lines 62 to 70"},
        {"1 per 1", marked(4), 1, 4, {2, 2, 2, 2, 0},
         "pages ended by the report's page-break marker; the structure markers are no lines"},
        {"4 per 1", marked(4), 1, 4, {2, 2, 2, 2, 0}, "a page-break marker ends no sheet: no filler"},
        {"1 per 1", brk + "$$$LOGO.EMF 1 1 10 5\r\n" + brk, 0, 0, {0}, "no text line: no page"},
        {"2 per 1", "[PAGE BREAK] x\r\n" + pages(1), 1, 1, {2, 0}, "a break before any line is ignored, in any case"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "page store rules", {show("output", c.output)}));
        settings(c.output);
        EXPECT_EQ(LoadReportPages(e, file("R1.VMO", c.report)), c.result);
        EXPECT_EQ(st.count, c.count);
        EXPECT_EQ(lineCounts(static_cast<int>(c.lines.size())), c.lines);
    }
    // A page's text and its control character in column 79.
    settings("1 per 1");
    ASSERT_EQ(LoadReportPages(e, file("R1.VMO", pages(1))), 1);
    EXPECT_EQ(st.pages[0].text.substr(0, 6), "PAGE 1");
    EXPECT_EQ(st.pages[0].text[79], '1');
    EXPECT_EQ(e.hostui.print.targetKind, 1);
}

TEST_F(Preview, ANewReadLeavesNothingOfTheLastOne) {
    settings("1 per 1");
    ASSERT_EQ(LoadReportPages(e, file("A.VMO", pages(6))), 1);
    ASSERT_EQ(LoadReportPages(e, file("B.VMO", pages(2))), 1);
    EXPECT_EQ(lineCounts(6), (std::vector<int>{2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(LoadReportPagesSingle(e, file("C.VMO", "")), -1);
    EXPECT_EQ(lineCounts(1), (std::vector<int>{0}));
    EXPECT_EQ(LoadReportPages(e, tree_.job + "MISSING.VMO"), 0);
    EXPECT_EQ(logsWith("File not found"), 1);
}

TEST_F(Preview, MoreThanAHundredPages) {
    settings("1 per 1");
    EXPECT_EQ(LoadReportPages(e, file("BIG.VMO", pages(103))), 1);
    EXPECT_EQ(st.count, 100);
    EXPECT_EQ(st.pages[99].text.substr(0, 8), "PAGE 100");
    EXPECT_EQ(logsWith("more than 100 pages"), 1);
}

TEST_F(Preview, DrawingReferencesNamedAfterTheReport) {
    settings("1 per 1");
    const std::string report = "$$$PLAN.vfd 1 10 80 40\r\n" + reportLine("PAGE 1", '1') +
                               "$$$OTHER.VFD 1 1 80 20\r\n$$$LOGO.EMF 1 1 10 5\r\n" + reportLine("text");
    ASSERT_EQ(LoadReportPages(e, file("R1.VMO", report)), 1);
    const auto& p = st.pages[0].pictures;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].reference, "R1.VFD 1 10 80 40");
    EXPECT_EQ(p[0].serial, 1);
    EXPECT_EQ(p[0].line, 0);
    EXPECT_EQ(p[1].reference, "R1.VFD 1 1 80 20");
    EXPECT_EQ(p[1].serial, 2);
    EXPECT_EQ(p[1].line, 1);
    EXPECT_EQ(p[2].reference, "LOGO.EMF 1 1 10 5") << "not a drawing: unchanged";
    EXPECT_EQ(p[2].serial, 0);
}

TEST_F(Preview, StoredPagesOnTheSheet) {
    struct Case {
        const char* output;
        int pagesRead, sheet;
        std::vector<std::string> texts;  // "x,y PAGE n" of each page drawn
        int frames;
        const char* why;
    };
    // Two per sheet (55 x 110): page 1 at column 6, row 3 -> (330, 330); page 2 at column 4
    // -> (220, 330). Four per sheet (50 x 100): page 1 at (8 x 50, 3 x 100) = (400, 300),
    // page 2 (200, 300), page 3 (400, 200), page 4 (200, 200); sheet 1 holds page 5.
    const Case cases[] = {
        {"2 per 1", 2, 0, {"330,330 PAGE 1", "220,330 PAGE 2"}, 1, "two per sheet, frame with page 1"},
        {"4 per 1", 4, 0, {"400,300 PAGE 1", "200,300 PAGE 2", "400,200 PAGE 3", "200,200 PAGE 4"}, 1,
         "four per sheet"},
        {"4 per 1", 5, 1, {"400,300 PAGE 5"}, 1, "the second sheet starts with entry 4"},
        {"2 per 1", 3, 1, {"330,330 PAGE 3"}, 1, "an empty second place: only the left page and the frame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "sheet offsets", {show("output", c.output), show("sheet", c.sheet)}));
        settings(c.output);
        ASSERT_EQ(LoadReportPages(e, file("R1.VMO", pages(c.pagesRead))), 1);
        test::RecordingDevice dc;
        dc.client = {0, 0, 7015, 4960};
        EXPECT_TRUE(DrawSheet(e, dc, c.sheet));
        std::vector<std::string> texts;
        for (const auto& call : dc.calls)
            if (call.rfind("textOut ", 0) == 0 && call.find("PAGE") != std::string::npos)
                texts.push_back(call.substr(8, call.find("PAGE") + 6 - 8));
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(std::count_if(dc.calls.begin(), dc.calls.end(), [](const std::string& x) { return x.rfind("rectangle", 0) == 0; }),
                  c.frames);
    }
}

TEST_F(Preview, SheetAsWindowAndClipboardPicture) {
    settings("1 per 1");
    ASSERT_EQ(LoadReportPages(e, file("R1.VMO", pages(3))), 1);
    st.clipboardPath = tree_.job + "CLIP.svg";
    EXPECT_EQ(CopySheetToClipboard(e, 0), 0);
    EXPECT_NE(slurp(st.clipboardPath).find("viewBox=\"0 0 14960 19964\""), std::string::npos)
        << "80 x 187 by 62 x 322 units";
    EXPECT_EQ(e.hostui.print.referenceDc, nullptr) << "the measuring context is cleared";
    fs::remove(st.clipboardPath);
    struct Case {
        int sheet;
        const char* why;
    };
    for (const Case c : {Case{9, "beyond the 3 pages read"}, Case{-1, "below 0"}}) {
        SCOPED_TRACE(caseTrace(c.why, "refused sheets", {show("sheet", c.sheet)}));
        const int before = logsWith("not in the page store");
        EXPECT_EQ(CopySheetToClipboard(e, c.sheet), -1);
        EXPECT_FALSE(fs::exists(st.clipboardPath));
        EXPECT_EQ(logsWith("not in the page store"), before + 1);
    }
    const std::string png = tree_.job + "WINDOW.png";
    EXPECT_EQ(DrawSheetToWindow(e, 0, png, 400, 300), 0);
    EXPECT_TRUE(fs::exists(png));
    EXPECT_EQ(DrawSheetToWindow(e, 0, png, 0, 300), -1) << "no window of width 0";
    // A sheet the store does not hold: the white window is saved and the caller told so.
    for (const int sheet : {9, -1}) {
        SCOPED_TRACE(sheet);
        const int before = logsWith("not in the page store");
        EXPECT_EQ(DrawSheetToWindow(e, sheet, png, 40, 30), 1);
        EXPECT_EQ(logsWith("not in the page store"), before + 1);
    }
    st.clipboardPath.clear();
    e.run.support.jobDir = tree_.job;
    EXPECT_EQ(ClipboardFile(e, "png"), tree_.job + "CLIPBOARD.png");
}

// A plain copy asked to go over its own report (by the same name or by a hard link) makes
// nothing: the report keeps its bytes and the status log says why.
TEST_F(Preview, APlainCopyNeverReplacesItsReport) {
    const std::string content = "HEAD LINE\t1" + std::string(80, '}') + "\r\n";
    const std::string source = file("R1.VMO", content);
    fs::create_hard_link(source, tree_.job + "SAME.VMX");
    for (const std::string& copy : {source, tree_.job + "SAME.VMX"}) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(WritePlainReport(e, source, copy), -1);
        EXPECT_EQ(slurp(source), content);
    }
    EXPECT_EQ(logsWith("is the report itself; no plain copy made"), 2);
}

TEST_F(Preview, PlainCopyOfTheReport) {
    // The structure markers (section start and end, component break) and the report's
    // page-break marker are not page text: they stay out of the copy.
    const std::string markers = "[Section Start] DetMainComp\r\n" + std::string(25, '-') + " Component Break " +
                                std::string(26, '-') + "\r\n" + std::string(30, '-') + " Page Break " +
                                std::string(30, '-') + "\r\n[Section End]\r\n";
    const std::string source =
        file("R1.VMO", "HEAD LINE\t1" + std::string(80, '}') + "\r\n$$$PLAN.VMD 1 1 80 20\r\n[Page break]\r\n" +
                           markers + "[Page Break]\r\nend\r\n" + std::string(300, 'x') + "\n");
    const std::string copy = tree_.job + "R1.VMX";
    EXPECT_EQ(WritePlainReport(e, source, copy), 0);
    EXPECT_EQ(slurp(copy), "HEAD LINE\n[Page Break]\nend\n" + std::string(254, 'x') + "\n" + std::string(46, 'x') + "\n")
        << "a line of 300 read as pieces of 254 and 46";
    EXPECT_EQ(WritePlainReport(e, tree_.job + "NONE.VMO", copy), 0);
    EXPECT_EQ(slurp(copy), "") << "a missing source: an empty copy";
    EXPECT_EQ(WritePlainReport(e, source, tree_.job + "no/such/R1.VMX"), -1);
    EXPECT_EQ(logsWith("cannot open"), 1);

    const auto outputDone = [&] {
        return std::count(tree_.host.events.begin(), tree_.host.events.end(), "output_done");
    };
    fs::remove(copy);
    EXPECT_EQ(WritePlainReportCopy(e, tree_.job + "R1", ""), 0);
    EXPECT_EQ(outputDone(), 1);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(WritePlainReportCopy(e, tree_.job + "R2", tree_.job + "R1"), 0);
    EXPECT_EQ(slurp(tree_.job + "R2.VMX").substr(0, 10), "HEAD LINE\n");

    e.run.support.jobDir = tree_.job;
    e.run.support.runId = "R1";
    e.run.support.jobName = "E101";
    EXPECT_EQ(WritePlainReportForRun(e), 0);
    EXPECT_EQ(slurp(tree_.job + "E101.VMX").substr(0, 10), "HEAD LINE\n");
}

TEST_F(Preview, AppendingReportsAndReleasingTheFonts) {
    const std::string source = file("R1.VMO", "one\r\n");
    AppendReportFile(e, source, tree_.job + "./R1.VMO");
    EXPECT_EQ(slurp(source), "one\r\n") << "the same file under another spelling";
    file("ALL.VFD", "old drawings");
    AppendReportFile(e, source, tree_.job + "ALL.VMO");
    EXPECT_FALSE(fs::exists(tree_.job + "ALL.VFD"));
    EXPECT_EQ(slurp(tree_.job + "ALL.VMO"), "one\r\n");

    PrintState& s = e.hostui.print;
    s.fontsMade = true;
    FinishPrinting(e, tree_.job + "ALL", tree_.job + "MISSING", true);
    EXPECT_TRUE(s.fontsMade) << "a missing source: the fonts stay";
    FinishPrinting(e, tree_.job + "ALL", tree_.job + "R1", true);
    EXPECT_FALSE(s.fontsMade);
    EXPECT_EQ(slurp(tree_.job + "ALL.VMO"), "one\r\none\r\n");
    EXPECT_EQ(std::count(tree_.host.events.begin(), tree_.host.events.end(), "output_done"), 2);
}

TEST_F(Preview, SelectedAreaToTheClipboard) {
    PictureSelection& sel = st.selection;
    sel.tracking = sel.dragging = true;
    EXPECT_EQ(CopySelectionToClipboard(e, true), 1) << "nothing selected";
    EXPECT_FALSE(sel.tracking || sel.dragging);
    // A window of 40 x 30 pixels, the area (5, 2) to (17, 9): 12 x 7.
    settings("1 per 1");
    ASSERT_EQ(LoadReportPages(e, file("R1.VMO", pages(1))), 1);
    ASSERT_EQ(DrawSheetToWindow(e, 0, tree_.job + "W.png", 40, 30), 0);
    EXPECT_EQ(SelectWindowArea(e, {5, 2, 41, 9}), 1) << "past the window's right edge";
    EXPECT_EQ(SelectWindowArea(e, {5, 2, 5, 9}), 1) << "an empty area";
    EXPECT_EQ(SelectWindowArea(e, {5, 2, 17, 9}), 0);
    EXPECT_FALSE(st.window) << "the window's image went with the selection";
    st.clipboardPath = tree_.job + "CLIP.svg";
    EXPECT_EQ(CopySelectionToClipboard(e, false), 0);
    EXPECT_NE(slurp(st.clipboardPath).find("viewBox=\"0 0 12 7\""), std::string::npos);
    EXPECT_TRUE(sel.image) << "a picture copy keeps the selection";
    st.clipboardPath = tree_.job + "no/CLIP.png";
    EXPECT_EQ(CopySelectionToClipboard(e, true), -1);
    EXPECT_TRUE(sel.image) << "nothing went to the clipboard";
    st.clipboardPath = tree_.job + "CLIP.png";
    EXPECT_EQ(CopySelectionToClipboard(e, true), 0);
    EXPECT_FALSE(sel.image) << "the image belongs to the clipboard";
    // The PNG header: width and height as 4-byte big-endian numbers at bytes 16 and 20.
    const std::string png = slurp(st.clipboardPath);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x0c\0\0\0\x07", 8));
}

}  // namespace preview_test
}  // namespace
}  // namespace kalvo
