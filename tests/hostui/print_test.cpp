// The report printing: the cell size of the print fonts, the placement of report pages on a
// sheet and their frame, the picture rectangle, the words, values and lines of a page, and
// the reading of the report file into pages, sheets and PDF pages.
//
// The layout tests draw on the recording canvas, whose fonts measure half their height a
// character: the normal print font (height 100) has an average width a = 50 and a height
// h = 100. One page per sheet, face 0: cw = trunc(1.1 x 50) = 55, ch = trunc(1.1 x 100) = 110.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine.h"
#include "hostui/print.h"
#include "hostui/print_layout.h"
#include "report/pictures.h"
#include "support/case_trace.h"
#include "support/fakes/recording_device.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace print_test {

namespace fs = std::filesystem;
using test::caseTrace;
using test::show;

// The recording canvas with a look at every text drawn (the job's state at that moment).
struct WatchedDevice : test::RecordingDevice {
    std::function<void(std::string_view)> onText;
    std::vector<std::string>* keep = nullptr;  // where the calls go when the job closes it
    WatchedDevice() = default;
    WatchedDevice(const WatchedDevice&) = delete;
    WatchedDevice& operator=(const WatchedDevice&) = delete;
    ~WatchedDevice() override {
        if (keep) *keep = calls;
    }
    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        RecordingDevice::textOut(x, y, text);
        if (onText) onText(text);
    }
};

// One report line as the report file holds it: 79 columns of text, a blank, TAB, the
// control character and the 80 columns of the template, CR LF.
std::string reportLine(const std::string& text, char control = ' ', const std::string& tmpl = "") {
    std::string t = text, m = tmpl;
    t.resize(79, ' ');
    m.resize(80, ' ');
    return t + " \t" + control + m + "\r\n";
}

// A report of pages started by '1' lines, each with `extra` text lines after its heading.
std::string pagesReport(int pages, int extra = 1) {
    std::string r;
    for (int p = 1; p <= pages; ++p) {
        r += reportLine("PAGE " + std::to_string(p), '1');
        for (int i = 0; i < extra; ++i) r += reportLine("line " + std::to_string(i));
    }
    return r;
}

class Printing : public ::testing::Test {
  protected:
    test::RunTree tree_{test::RunTree::Install::Empty};
    Engine& e = *tree_.e;
    PrintState& s = e.hostui.print;
    WatchedDevice* dev = nullptr;   // the recording target of the job in hand
    std::vector<std::string> recorded;  // the calls of the last job's target once closed

    Printing() {
        fs::create_directories(tree_.inst);
        fs::create_directories(tree_.job);
    }
    // The job draws on the recording canvas instead of a PDF.
    void record() {
        s.makeTarget = [this](GfxSize size) {
            auto d = std::make_unique<WatchedDevice>();
            d->client = {0, 0, size.cx, size.cy};
            dev = d.get();
            d->keep = &recorded;
            recorded.clear();
            return d;
        };
    }
    // One page per sheet in Arial (cw 55, ch 110, hcw 27, hch 55) with a blank text and
    // template: the target the page-body tests draw on.
    test::RecordingDevice& arialPage() {
        s.cw = 55;
        s.ch = 110;
        s.normalFont = {"Arial", 100, 400, 0};
        s.headingFont = {"Arial", 105, 800, 0};
        s.boldFont = {"Arial", 100, 800, 0};
        s.text.fill(' ');
        s.tmpl.fill(' ');
        return target({4960, 7015});
    }
    void settings(const std::string& output) {
        std::ofstream(tree_.inst + "VMORSCRN.INI") << "[Print Format]\nOutput=" << output << "\n";
    }
    std::string report(const std::string& name, const std::string& content) {
        const std::string path = tree_.job + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    int logged(const std::string& line) const {
        return static_cast<int>(std::count(tree_.host.logs.begin(), tree_.host.logs.end(), line));
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& c : s.printer ? dev->calls : recorded)
            if (c.rfind("textOut ", 0) == 0) out.push_back(c.substr(8));
        return out;
    }
    // A recording canvas of the sheet size set up as a job's target.
    test::RecordingDevice& target(GfxSize size) {
        auto d = std::make_unique<WatchedDevice>();
        d->client = {0, 0, size.cx, size.cy};
        dev = d.get();
        s.printer = std::move(d);
        return *dev;
    }
};

// The number of pages of a PDF file and whether its first page is wider than high.
struct PdfPages {
    int count = -1;
    bool landscape = false;
};
PdfPages pdfPages(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PdfPages p;
    std::smatch m;
    if (std::regex_search(bytes, m, std::regex(R"(/Count (\d+))"))) p.count = std::stoi(m[1]);
    if (std::regex_search(bytes, m, std::regex(R"(/MediaBox \[ *0 0 ([0-9.]+) ([0-9.]+))")))
        p.landscape = std::stod(m[1]) > std::stod(m[2]);
    return p;
}

// A document asked to go over the report it prints is not made: the report keeps its
// bytes and the status log says why.
TEST_F(Printing, TheDocumentNeverReplacesItsReport) {
    const std::string content = pagesReport(1);
    const std::string path = report("R1.VMO", content);
    PrintReportFile(e, path, path, {});
    EXPECT_EQ(test::readFile(path), content);
    EXPECT_EQ(logged("Print: " + path + " is the report itself; nothing printed"), 1);
}

TEST_F(Printing, CellSizeOfThePrintFonts) {
    struct Case {
        int perSheet, face, cw, ch;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {1, 0, 55, 110, "one per sheet, proportional face: 1.1 a x 1.1 h", "trunc(1.1 x 50) = 55, trunc(1.1 x 100) = 110"},
        {2, 0, 55, 110, "two per sheet as one", "as above"},
        {4, 0, 50, 100, "four per sheet: a x h", "50, 100"},
        {1, 1, 45, 100, "fixed face: 0.9 a x h", "trunc(0.9 x 50) = 45"},
        {4, 1, 45, 100, "fixed face, four per sheet: 0.9 a x h", "trunc(0.9 x 50) = 45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("per sheet", c.perSheet), show("face", c.face)}));
        s.pagesPerSheet = c.perSheet;
        SetPrintFace(e, c.face);
        test::RecordingDevice dc;
        CreatePrintFonts(e, dc);
        EXPECT_EQ(s.cw, c.cw);
        EXPECT_EQ(s.ch, c.ch);
        EXPECT_EQ(s.normalFont, (Font{c.face == 1 ? "Courier New" : "Arial", 100, 400, 0}));
        EXPECT_EQ(s.headingFont.height, 105);
        EXPECT_EQ(s.boldFont.weight, 800);
        EXPECT_EQ(dc.font_.face, "System") << "the font in use before is put back";
    }
}

TEST_F(Printing, CellToPointOnTheLeftPageOfTwo) {
    // Cell 85 (line 1, column 5), cell 10 x 20, column offset 5, row offset 3:
    // x = 5 x 10 + 10 x 5 = 100, y = 20 x (3 + 1) = 80.
    s.cw = 10;
    s.ch = 20;
    s.columnOffset = 5;
    s.rowOffset = 3;
    EXPECT_EQ(PrintCellToPoint(s, 85), (GfxPoint{100, 80}));
}

TEST_F(Printing, PagesOnTheSheetAndTheFrame) {
    // A4 landscape 7015 x 4960; sx = 7015 / 160 = 43.84375.
    // Two per sheet, sy = 4960 / 62 = 80: 3 sx = 131.5 -> 131, 2 sy = 160, 166 sx = 7278.06
    // -> 7278, 61 sy = 4880, 80 sx = 3507.5 -> 3507. Four per sheet, sy = 40: 5 sx = 219.2
    // -> 219, 122 sy = 4880, H / 2 = 2480.
    s.cw = 55;
    s.ch = 110;
    s.pagesPerSheet = 2;
    test::RecordingDevice& dc = target({7015, 4960});
    SetSheetMapping(e, dc, 2);
    const std::vector<std::string> mapping(dc.calls.end() - 4, dc.calls.end());
    EXPECT_EQ(mapping, (std::vector<std::string>{"windowOrg 0,0", "windowExt 4400,6820", "viewportOrg 3507,0",
                                                 "viewportExt 3507,4960"}))
        << "window 80 cw x 62 ch; the right half of the sheet";
    dc.calls.clear();
    DrawSheetFrame(e, dc);
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "rectangle 131,160,7278,4880"), dc.calls.end());
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "moveTo 3507,160"), dc.calls.end());
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "lineTo 3507,4880"), dc.calls.end());

    s.pagesPerSheet = 4;
    dc.calls.clear();
    DrawSheetFrame(e, dc);
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "rectangle 219,80,7278,4880"), dc.calls.end());
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "moveTo 219,2480"), dc.calls.end());
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "lineTo 7278,2480"), dc.calls.end());

    struct Case {
        int page, row, column, frames;
        const char* origin;
    };
    // Four per sheet: rows 3 on top, 2 below; columns 7 left, 4 right; the frame with page 1;
    // quarters of 3507 x 2480.
    const Case cases[] = {{1, 3, 7, 1, "viewportOrg 0,0"},
                          {2, 3, 4, 0, "viewportOrg 3507,0"},
                          {3, 2, 7, 0, "viewportOrg 0,2480"},
                          {4, 2, 4, 0, "viewportOrg 3507,2480"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace("four pages to a sheet", "offsets and quarters as laid down", {show("page", c.page)}));
        dc.calls.clear();
        EXPECT_EQ(PrintJobStep(e, "PRINT", c.page, c.page, 1), 1);
        EXPECT_EQ(s.rowOffset, c.row);
        EXPECT_EQ(s.columnOffset, c.column);
        EXPECT_EQ(std::count_if(dc.calls.begin(), dc.calls.end(), [](const std::string& x) { return x.rfind("rectangle", 0) == 0; }),
                  c.frames);
        EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), c.origin), dc.calls.end());
    }
}

TEST_F(Printing, PictureRectangleOnTheSheet) {
    // A4 portrait 4960 x 7015, one per sheet, cell 55 x 110: fx = 4960 / 4400, fy = 7015 / 6820.
    // Cell 85 -> (275, 110) -> (310.0, 113.1) -> (310, 113); cell 840 (line 10, column 40)
    // -> (2200, 1100) -> (2480, 1131.45) -> (2480, 1131).
    s.cw = 55;
    s.ch = 110;
    test::RecordingDevice& dc = target({4960, 7015});
    PictureEntry entry;
    entry.kind = 3;  // a plain Windows metafile, played into the rectangle
    entry.metafile = Metafile{MetafileKind::Windows, std::vector<std::uint8_t>(18, 0), "P.WMF"};
    entry.firstCell = 85;
    entry.lastCell = 840;
    PrintPicture(e, entry, dc, 1);
    EXPECT_EQ(dc.calls.back(), "play 18 310,113,2480,1131");
    EXPECT_EQ(e.report.drawingRenderer.sheetPlacementFlag, 0) << "set only while the picture is drawn";
}

TEST_F(Printing, PictureCellsAtTheEndsOfTheIntegerRangeAreHeldToThePlane) {
    // A picture line's cells held at -2147483648 and 2147483647 (as the picture table holds
    // them), cell 55 x 110 on A4 portrait as above. First cell: column -2147483648 mod 80 =
    // -48, x = -48 x 55 = -2640 -> floor(-2640 x 4960 / 4400) = -2976; row -26843545,
    // y = 110 x -26843545 = -2952789950, held at -2147483648 and so is its scaled value.
    // Last cell: column 47, x = 2585 -> 2585 x 4960 / 4400 = 2914; row 26843545, y held at
    // 2147483647, scaled beyond the plane and held there. Nothing wraps.
    s.cw = 55;
    s.ch = 110;
    test::RecordingDevice& dc = target({4960, 7015});
    PictureEntry entry;
    entry.kind = 3;
    entry.metafile = Metafile{MetafileKind::Windows, std::vector<std::uint8_t>(18, 0), "P.WMF"};
    entry.firstCell = std::numeric_limits<std::int32_t>::min();
    entry.lastCell = std::numeric_limits<std::int32_t>::max();
    PrintPicture(e, entry, dc, 1);
    EXPECT_EQ(dc.calls.back(), "play 18 -2976,-2147483648,2914,2147483647");
    EXPECT_EQ(PrintCellToPoint(s, entry.firstCell), (GfxPoint{-2640, std::numeric_limits<std::int32_t>::min()}));
    EXPECT_EQ(PrintCellToPoint(s, entry.lastCell), (GfxPoint{2585, std::numeric_limits<std::int32_t>::max()}));
}

TEST_F(Printing, WordsValuesRulesAndBoxLinesOfAPage) {
    test::RecordingDevice& dc = arialPage();
    const auto put = [&](int line, const std::string& text, char control) {
        std::copy(text.begin(), text.end(), s.text.begin() + line * 80);
        s.text[static_cast<std::size_t>(line * 80 + 79)] = control;
    };
    put(0, "Shell t             0.500", 'u');  // the value ends at column 24
    s.tmpl[24] = '}';
    put(1, "|---|", ' ');
    PrintPageBody(e, dc, 2);
    const std::vector<std::string> t = texts();
    // Words: "Shell t" ends at the double blank of columns 7 and 8: 8 cells from column 0.
    // Line 0 is in the heading font (height 105: 5 x 105 / 2 = 262 wide for "0.500"), the value
    // right-aligned on cell 24: 24 x 55 + 55 - 262 = 1113.
    EXPECT_EQ(t, (std::vector<std::string>{"0,0 Shell t ", "1113,0 0.500"}));
    const auto has = [&](const std::string& c) { return std::find(dc.calls.begin(), dc.calls.end(), c) != dc.calls.end(); };
    EXPECT_TRUE(has("font Arial 105 800 0")) << "the first line with a control character: heading font";
    // Rule 'u' under line 0: from (0, 110) to the x of column 79 less hcw: 4345 - 27 = 4318.
    EXPECT_TRUE(has("moveTo 0,110"));
    EXPECT_TRUE(has("lineTo 4318,110"));
    // "|---|" on line 1: from column 0 + hcw = 27 to column 5 - hcw = 248, at 110 + 55 = 165.
    EXPECT_TRUE(has("moveTo 27,165"));
    EXPECT_TRUE(has("lineTo 248,165"));
}

TEST_F(Printing, AValuesDashesPrintAsTextABoxRuleAsALine) {
    test::RecordingDevice& dc = arialPage();
    const auto put = [&](int line, const std::string& text) {
        std::copy(text.begin(), text.end(), s.text.begin() + line * 80);
    };
    put(0, "Angle      ---  deg");  // a field without a number: "---" from its marker on
    s.tmpl[11] = '{';
    put(1, "|---|");
    PrintPageBody(e, dc, 2);
    // "Angle " (its double blank ends it), the value at column 11: 11 x 55 = 605, "deg " at
    // column 16: 16 x 55 = 880.
    EXPECT_EQ(texts(), (std::vector<std::string>{"0,0 Angle ", "605,0 ---", "880,0 deg "}));
    const auto has = [&](const std::string& c) { return std::find(dc.calls.begin(), dc.calls.end(), c) != dc.calls.end(); };
    // No rule through the value: it would run at 55 from column 11 + hcw = 632.
    EXPECT_FALSE(has("moveTo 632,55"));
    for (const auto& c : dc.calls) EXPECT_EQ(c.find(",55"), std::string::npos) << c;
    // "|---|" on line 1 stays a rule: from 27 to column 5 - hcw = 248, at 110 + 55 = 165.
    EXPECT_TRUE(has("moveTo 27,165"));
    EXPECT_TRUE(has("lineTo 248,165"));
}

// A printed page lies inside the printable area of the sheet, 1/2 in (300 units at 600 to
// the inch) in from every edge: its 80 x 62 cells map onto the area, from the area's corner.
// A4 portrait 4960 x 7015: area 4960 - 600 = 4360 by 7015 - 600 = 6415 at (300, 300).
// Letter 5100 x 6600: 4500 by 6000. Two per sheet on A4 landscape 7015 x 4960: area 6415 by
// 4360, each page half of it, 6415 / 2 = 3207 (whole units), page 2 from 300 + 3207 = 3507;
// the frame, whose right edge lies past the area, is drawn clipped to it: (300, 300) to
// (300 + 6415, 300 + 4360) = (6715, 4660).
TEST_F(Printing, EveryPageLiesInsideThePrintableAreaOfTheSheet) {
    record();
    const std::string path = report("R.VMO", pagesReport(2));
    const auto has = [&](const std::string& call) {
        return std::find(recorded.begin(), recorded.end(), call) != recorded.end();
    };
    struct Case {
        std::string output;
        Paper paper;
        std::vector<std::string> calls;
        const char* why;
    };
    const Case cases[] = {
        {"", Paper::A4, {"viewportOrg 300,300", "viewportExt 4360,6415"}, "A4, one page to a sheet"},
        {"", Paper::Letter, {"viewportOrg 300,300", "viewportExt 4500,6000"}, "Letter, one page to a sheet"},
        {"2 per 1",
         Paper::A4,
         {"viewportOrg 300,300", "viewportOrg 3507,300", "viewportExt 3207,4360", "clip 300,300,6715,4660"},
         "A4 landscape, two pages to a sheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        settings(c.output);
        PrintOptions o;
        o.useDefault = false;
        o.lastPage = 2;
        o.paper = c.paper;
        EXPECT_EQ(PrintReportFile(e, path, "", o), 0);
        for (const std::string& call : c.calls) EXPECT_TRUE(has(call)) << call;
        EXPECT_FALSE(has("viewportOrg 0,0")) << "no page at the sheet's corner";
    }
}

TEST_F(Printing, PagesSheetsAndPdfPages) {
    struct Case {
        std::string output;
        int pdfPages;
        bool landscape;
        const char* why;
    };
    const Case cases[] = {
        {"", 3, false, "no setting: one page per sheet, portrait"},
        {"2 PER 1", 2, true, "two per sheet in any case: pages 1-2 and 3 on landscape sheets"},
        {"4 per 1", 1, false, "four per sheet: one portrait sheet"},
        {"3 per 1", 3, false, "any other text: one per sheet"},
    };
    const std::string path = report("R1.VMO", pagesReport(3));
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "three pages started by '1' lines", {show("Output", c.output)}));
        settings(c.output);
        const std::string pdf = tree_.job + "R1.pdf";
        EXPECT_EQ(PrintReportFile(e, path, "", PrintOptions{}), 0);
        const PdfPages p = pdfPages(pdf);
        EXPECT_EQ(p.count, c.pdfPages);
        EXPECT_EQ(p.landscape, c.landscape);
        EXPECT_FALSE(s.printer) << "the document is closed";
        fs::remove(pdf);
    }
}

TEST_F(Printing, ReadingTheReportIntoPages) {
    record();
    struct Case {
        std::string content;
        PrintOptions options;
        int drawn;
        const char* why;
    };
    PrintOptions range;
    range.useDefault = false;
    range.firstPage = 2;
    range.lastPage = 3;
    PrintOptions copies;
    copies.useDefault = false;
    copies.copies = 2;
    PrintOptions ignored = range;
    ignored.useDefault = true;
    const std::string marker = std::string(30, '-') + " Page Break " + std::string(30, '-') + "\r\n";
    const Case cases[] = {
        {"[Page break]\r\n" + pagesReport(2), {}, 2, "a page break before any text is ignored"},
        {reportLine("A") + "[PAGE BREAK]\r\n[page break]\r\n" + reportLine("B"), {}, 2,
         "page breaks in any case; two in a row give one page"},
        {reportLine("A") + marker + reportLine("B") + marker, {}, 2, "the report's page-break marker ends a page"},
        {marker + reportLine("A"), {}, 1, "a marker before any line ends nothing"},
        {pagesReport(5), range, 2, "pages 2 to 3"},
        {pagesReport(5), ignored, 5, "the default printing prints all, once"},
        {pagesReport(3), copies, 6, "two copies: two passes"},
        {"", {}, 0, "an empty report: no page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "pages counted by the reading rules", {show("drawn", c.drawn)}));
        recorded.clear();
        PrintReportFile(e, report("R1.VMO", c.content), "", c.options);
        EXPECT_EQ(s.pagesDrawn, c.drawn);
        for (const std::string& t : texts()) EXPECT_EQ(t.find("Page Break"), std::string::npos) << t;
    }
}

TEST_F(Printing, ALongReportPageGoesOnOnTheNextPrintedPage) {
    record();
    // A report page of a heading and 84 more lines (85 in all): printed page 1 holds the
    // heading and lines 2 to 61; printed page 2 the heading marked as continued and the
    // remaining 24 lines 62 to 85, 25 lines in all.
    std::string content = reportLine(" HEAD", '1');
    for (int i = 2; i <= 85; ++i) content += reportLine("L" + std::to_string(i));
    std::vector<int> linesPerPage;
    s.makeTarget = [&, make = s.makeTarget](GfxSize size) {
        auto d = make(size);
        static_cast<WatchedDevice&>(*d).onText = [&](std::string_view) {
            if (linesPerPage.size() < static_cast<std::size_t>(s.pagesDrawn + 1)) linesPerPage.push_back(0);
            ++linesPerPage.back();
        };
        return d;
    };
    PrintReportFile(e, report("R1.VMO", content), "", {});
    EXPECT_EQ(s.pagesDrawn, 2);
    EXPECT_EQ(linesPerPage, (std::vector<int>{61, 25})) << "one text per line of these pages";
    std::vector<std::string> words;
    for (const std::string& t : texts()) words.push_back(t.substr(t.find(' ') + 1));
    ASSERT_EQ(words.size(), 86u);
    EXPECT_EQ(words[60], "L61 ");
    EXPECT_EQ(words[61], "HEAD (continued) ") << "the heading repeated at the top of the next page";
    EXPECT_EQ(words[62], "L62 ");
    EXPECT_EQ(words.back(), "L85 ") << "nothing is left out";
}

TEST_F(Printing, DrawingReferencesNamedAfterTheReport) {
    record();
    std::vector<std::vector<std::pair<std::string, std::int64_t>>> seen;
    const std::string content = "$$$plan.vfd 1 10 80 40\r\n$$$LOGO.WMF 1 1 9 3\r\n" + reportLine("A", '1') +
                                "$$$other.VfD 2 2 20 20\r\n" + reportLine("B", '1');
    s.makeTarget = [&, make = s.makeTarget](GfxSize size) {
        auto d = make(size);
        static_cast<WatchedDevice&>(*d).onText = [&](std::string_view) {
            std::vector<std::pair<std::string, std::int64_t>> refs;
            for (const auto& r : s.pictures) refs.emplace_back(r.reference, r.serial);
            seen.push_back(refs);
        };
        return d;
    };
    PrintReportFile(e, report("R1.VMO", content), "", {});
    using Refs = std::vector<std::pair<std::string, std::int64_t>>;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Refs{{"R1.VFD 1 10 80 40", 1}, {"LOGO.WMF 1 1 9 3", 0}}));
    EXPECT_EQ(seen[1], (Refs{{"R1.VFD 2 2 20 20", 2}}));
}

TEST_F(Printing, CancelDuringThePageInHand) {
    record();
    s.makeTarget = [&, make = s.makeTarget](GfxSize size) {
        auto d = make(size);
        static_cast<WatchedDevice&>(*d).onText = [&](std::string_view text) {
            if (text.starts_with("PAGE 3")) CancelPrint(e);
        };
        return d;
    };
    EXPECT_EQ(PrintReportFile(e, report("R1.VMO", pagesReport(5)), "", {}), print::kCancelled)
        << "a cancelled print is not a print done";
    EXPECT_EQ(logged("Print: Print job has been canceled by user."), 1);
    EXPECT_EQ(s.pagesDrawn, 3) << "no page after the one in hand";
    EXPECT_FALSE(s.printer) << "the document is closed";
    EXPECT_EQ(tree_.host.texts.size(), 1u) << "the message is on the host's text line too";
}

TEST_F(Printing, JobsThatDoNotStart) {
    const std::string path = report("R1.VMO", pagesReport(1));
    struct Case {
        std::string report, pdf;
        int copies, first, last;
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {path, "", 0, 1, 1, "Print: Incorrect setup for the printer. Please try again.", "no copies"},
        {path, "", 1, 3, 2, "Print: Incorrect setup for the printer. Please try again.", "first page above the last"},
        {path, tree_.job + "missing/R1.pdf", 1, 1, 9, "Print: Can not start the print job.", "the PDF cannot be made"},
        {tree_.job + "NONE.VMO", "", 1, 1, 9, "Print: Can not open the report file ", "no report"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the messages of the print job", {}));
        tree_.host.logs.clear();
        PrintOptions o;
        o.useDefault = false;
        o.copies = c.copies;
        o.firstPage = c.first;
        o.lastPage = c.last;
        EXPECT_EQ(PrintReportFile(e, c.report, c.pdf, o), 0);
        ASSERT_FALSE(tree_.host.logs.empty());
        EXPECT_EQ(tree_.host.logs.front().rfind(c.line, 0), 0u) << tree_.host.logs.front();
        EXPECT_FALSE(s.printer);
        EXPECT_FALSE(fs::exists(tree_.job + "R1.pdf")) << "no PDF without a page";
        EXPECT_FALSE(fs::exists(tree_.job + "NONE.pdf"));
    }
}

}  // namespace print_test
}  // namespace
}  // namespace kalvo
