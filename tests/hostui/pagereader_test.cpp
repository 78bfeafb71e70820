// The page reader of the report file shared by printing, the page preview and the plain
// copy: what each report line is, where a printed page ends, and a report page longer than
// a printed page going on on the next one under its heading, with nothing left out.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "hostui/pagereader.h"
#include "support/case_trace.h"
#include "support/files.h"

namespace kalvo {
namespace {
namespace pagereader_test {

using test::caseTrace;
using test::show;

// One report line as the report file holds it: 79 columns of text, a blank, TAB, the
// control character and 80 template columns, CR LF.
std::string reportLine(const std::string& text, char control = ' ', const std::string& tmpl = "") {
    std::string t = text, m = tmpl;
    t.resize(79, ' ');
    m.resize(80, ' ');
    return t + " \t" + control + m + "\r\n";
}

const std::string kPageBreak = std::string(30, '-') + " Page Break " + std::string(30, '-');
const std::string kComponentBreak = std::string(25, '-') + " Component Break " + std::string(26, '-');

// The page text of a printed page's line k without its trailing blanks and control column.
std::string lineText(const ReportPage& p, int k) {
    std::string t = p.text.substr(static_cast<std::size_t>(k) * 80, 79);
    return t.substr(0, t.find_last_not_of(' ') + 1);
}

// Every printed page of a report, read as printing reads it.
std::vector<ReportPage> readAll(const std::string& content, bool fixedFace = false) {
    test::TempDir dir;
    test::writeFile(dir.path() / "R1.VMO", content);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen((dir.str() + "R1.VMO").c_str(), "rb"),
                                                      &std::fclose);
    ReportPageReader reader(f.get(), dir.str() + "R1.VMO", fixedFace);
    std::vector<ReportPage> pages;
    for (ReportPage p; reader.next(p);) pages.push_back(p);
    return pages;
}

TEST(ReportPageReader, WhatEachLineIs) {
    struct Case {
        std::string line;
        ReportLineKind kind;
        const char* why;
    };
    const Case cases[] = {
        {"$$$PLAN.VFD  1 10 80 40", ReportLineKind::Picture, "a picture reference"},
        {"[Page break]", ReportLineKind::SectionBreak, "the section break"},
        {"[PAGE BREAK] and more", ReportLineKind::SectionBreak, "in any case, by its first 12 characters"},
        {kPageBreak, ReportLineKind::PageBreak, "the report's page-break marker"},
        {kPageBreak + "   ", ReportLineKind::PageBreak, "trailing blanks do not count"},
        {kComponentBreak, ReportLineKind::Structure, "a component break"},
        {"[Section Start] DetWindSeismic", ReportLineKind::Structure, "a section start with its name"},
        {"[Section Start] ", ReportLineKind::Structure, "a section start without a name"},
        {"[Section End]", ReportLineKind::Structure, "a section end"},
        {std::string(29, '-') + " Page Break " + std::string(30, '-'), ReportLineKind::Text,
         "a line of dashes that is not the marker is page text"},
        {" Shell thickness 0.5 in", ReportLineKind::Text, "page text"},
        {"", ReportLineKind::Text, "an empty line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the line forms of the report file", {show("line", c.line)}));
        EXPECT_EQ(ClassifyReportLine(c.line), c.kind);
    }
}

TEST(ReportPageReader, PagesEndAtBreaksAndMarkersAreNoLines) {
    // Page 1: A, B (ended by a '1' line); page 2: C (ended by the page-break marker, the
    // component break and section lines no lines of it); page 3: D (ended by a section
    // break, which also ends the sheet); page 4: E, the last.
    const std::string content = "[Section Start] DetSupports\r\n" + reportLine(" A", '1') + reportLine(" B") +
                                reportLine(" C", '1') + kComponentBreak + "\r\n" + kPageBreak + "\r\n" +
                                kPageBreak + "\r\n" + reportLine(" D") + "[Page break]\r\n[Section End]\r\n" +
                                reportLine(" E");
    const std::vector<ReportPage> pages = readAll(content);
    ASSERT_EQ(pages.size(), 4u);
    const std::vector<std::vector<std::string>> lines = {{" A", " B"}, {" C"}, {" D"}, {" E"}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(caseTrace("page lines", "the breaks of the report", {show("page", p + 1)}));
        ASSERT_EQ(pages[p].lineCount, static_cast<int>(lines[p].size()));
        for (int k = 0; k < pages[p].lineCount; ++k) EXPECT_EQ(lineText(pages[p], k), lines[p][static_cast<std::size_t>(k)]);
        EXPECT_FALSE(pages[p].continues);
    }
    EXPECT_EQ(pages[0].text[79], '1') << "the control character in column 79";
    EXPECT_FALSE(pages[1].endsSheet) << "the page-break marker ends the page, not the sheet";
    EXPECT_TRUE(pages[2].endsSheet);
    EXPECT_TRUE(pages[3].last);
}

TEST(ReportPageReader, ALongReportPageGoesOnUnderItsHeading) {
    struct Case {
        int lines;             // lines of the report page: a blank line, the heading, L3, L4 ...
        std::vector<int> counts;  // lines of each printed page
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {61, {61}, "61 lines fit", "61 <= 61"},
        {62, {61, 2}, "one line more: the heading and line 62", "61 + (1 + 1)"},
        {130, {61, 61, 10}, "two continuations", "61 + (1 + 60) + (1 + 9): lines 1-61, 62-121, 122-130"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("lines", c.lines)}));
        std::string content = reportLine("", '1') + reportLine(" HEADING  value 2.5 in", ' ', std::string(15, ' ') + "{");
        for (int i = 3; i <= c.lines; ++i) content += reportLine(" L" + std::to_string(i));
        const std::vector<ReportPage> pages = readAll(content);
        std::vector<int> counts;
        for (const ReportPage& p : pages) counts.push_back(p.lineCount);
        EXPECT_EQ(counts, c.counts);
        // Every line of the report page once, in order, besides the repeated headings.
        std::vector<std::string> seen;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].continues, p + 1 < pages.size());
            for (int k = 0; k < pages[p].lineCount; ++k) {
                if (p > 0 && k == 0) {
                    EXPECT_EQ(lineText(pages[p], 0), " HEADING  value 2.5 in (continued)");
                    EXPECT_EQ(pages[p].tmpl.substr(0, 80), std::string(15, ' ') + "{" + std::string(63, ' ') + " ")
                        << "the heading keeps its value markers";
                    continue;
                }
                seen.push_back(lineText(pages[p], k));
            }
        }
        ASSERT_EQ(static_cast<int>(seen.size()), c.lines);
        EXPECT_EQ(seen[1], " HEADING  value 2.5 in");
        EXPECT_EQ(seen.back(), " L" + std::to_string(c.lines));
    }
}

TEST(ReportPageReader, TheMarkOfAFullHeadingAndOfAPageWithoutOne) {
    // A heading that fills columns 0 to 78: the mark " (continued)" (12 characters) takes
    // its last columns, 67 to 78.
    const std::string full(79, 'H');
    std::string content = reportLine(full);
    for (int i = 2; i <= 62; ++i) content += reportLine(" L" + std::to_string(i));
    std::vector<ReportPage> pages = readAll(content);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(lineText(pages[1], 0), std::string(67, 'H') + " (continued)");
    // 61 blank lines and one more: no heading to repeat, the mark alone from column 0.
    content.clear();
    for (int i = 1; i <= 62; ++i) content += reportLine(i == 62 ? " L62" : "");
    pages = readAll(content);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(lineText(pages[1], 0), " (continued)");
    EXPECT_EQ(lineText(pages[1], 1), " L62");
}

TEST(ReportPageReader, PicturesAndAFreshHeadingForEachReportPage) {
    // Report page 1: 61 lines, then a drawing reference and line 62, which goes on page 2
    // under the heading: the drawing is placed at page 2's line 1 with serial 1. Report page
    // 2 (after the marker) is long too: its continuation repeats its own heading.
    std::string content = reportLine(" FIRST");
    for (int i = 2; i <= 61; ++i) content += reportLine(" a" + std::to_string(i));
    content += "$$$plan.vfd  1 10 80 40\r\n" + reportLine(" a62") + kPageBreak + "\r\n" + reportLine(" SECOND");
    for (int i = 2; i <= 62; ++i) content += reportLine(" b" + std::to_string(i));
    const std::vector<ReportPage> pages = readAll(content);
    ASSERT_EQ(pages.size(), 4u);
    ASSERT_EQ(pages[1].pictures.size(), 1u);
    EXPECT_EQ(pages[1].pictures[0].reference, "R1.VFD  1 10 80 40");
    EXPECT_EQ(pages[1].pictures[0].line, 1);
    EXPECT_EQ(pages[1].pictures[0].serial, 1);
    EXPECT_EQ(lineText(pages[1], 0), " FIRST (continued)");
    EXPECT_EQ(lineText(pages[3], 0), " SECOND (continued)");
    EXPECT_EQ(lineText(pages[3], 1), " b62");
}

TEST(ReportPageReader, TheFixedFaceTakesLinesWhole) {
    // The fixed face: a '1' control character starts no page, the TAB is a blank, and the
    // picture lines are not placed; the markers still end pages and stay out.
    const std::string content = "$$$LOGO.WMF 1 1 9 3\r\n" + reportLine(" A", '1') + reportLine(" B", '1') +
                                kComponentBreak + "\r\n" + kPageBreak + "\r\n" + reportLine(" C");
    const std::vector<ReportPage> pages = readAll(content, true);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lineCount, 2);
    EXPECT_TRUE(pages[0].pictures.empty());
    EXPECT_EQ(lineText(pages[1], 0), " C");
}

}  // namespace pagereader_test
}  // namespace
}  // namespace kalvo
