#pragma once
// Printing the plain report file ("<run id>.VMO") page by page with the layout of the text
// screen, one, two or four report pages to a sheet as the settings file says ([Print
// Format] Output: "2 per 1", "4 per 1", else one). The printer is a PDF document of A4 or
// Letter sheets (landscape for two pages to a sheet) in units of 600 to the inch, titled
// "VMOR Output"; the options stand for the print dialog, and a cancel request for the
// abort dialog's button.
//
// The report file is read page by page through the report's page reader (pagereader.h):
// "$$$" lines are the pictures of the page line that follows, a "[Page break]" line ends a
// page and its sheet, the report's page-break marker or a line whose control character
// (after its last TAB) is '1' starts a new page, and the structure markers (component and
// section lines) are left out. A printed page holds 61 lines; a longer report page goes on
// on the next printed page under its heading marked "(continued)". Each message of the job
// goes to the host's text line and to the status log, titled "Print".

#include <cstdio>
#include <string>
#include <string_view>

#include "hostui/state.h"

namespace kalvo {

struct Engine;

// What the print dialog would give: with useDefault the whole report once; else the page
// range (pages counted as they are printed, 1 the first) and the copies.
struct PrintOptions {
    bool useDefault = true;
    int firstPage = 1, lastPage = 1000;
    int copies = 1;
    Paper paper = Paper::A4;
};

namespace print {
inline constexpr int kUnitsPerInch = 600;
inline constexpr std::string_view kDocumentTitle = "VMOR Output";
// The printable area of a sheet: 1/2 in in from every edge (12.7 mm), inside what printers
// of A4 and Letter sheets print (their unprinted edge is some 4 to 6.4 mm) with a margin to
// spare. A report page is laid out in it, never at the sheet's edge.
inline constexpr int kSheetMargin = kUnitsPerInch / 2;
// The most pages one print makes (the report pages of the range times the copies): a text
// page of the document takes about a kilobyte, so a print stays within some ten megabytes
// and seconds. A larger print is refused before anything is made.
inline constexpr long kMostPrintedPages = 10000;
// PrintReportFile's result for a print refused as larger than kMostPrintedPages.
inline constexpr int kTooManyPages = -2;
// PrintReportFile's result for a print cancelled by CancelPrint.
inline constexpr int kCancelled = -3;
}  // namespace print

// The sheet in target units: A4 4960 x 7015, Letter 5100 x 6600, turned for landscape.
GfxSize SheetSize(Paper paper, bool landscape);
// The pages per sheet of the settings file of the installation: 4, 2 or 1.
int ReadPagesPerSheet(Engine& e);

// PrintReportFile: prints the report into the PDF `pdf` (empty: the report's path with
// ".pdf" in place of its extension). 0, or -1 when the PDF could not be written whole (a
// full disk): it is then deleted, so that no cut document stands for the report;
// print::kTooManyPages, with a status-log line, when the print would make more than
// print::kMostPrintedPages pages (nothing is made); print::kCancelled when the job was
// cancelled: the document is aborted and deleted, so that the pages printed before the
// cancel never stand for the report.
int PrintReportFile(Engine& e, std::string_view report, std::string_view pdf, const PrintOptions& o);
// CancelPrint: the cancel request (any thread); the next page step ends the job.
void CancelPrint(Engine& e);

// PrintJobStep: "INITIALIZATION", "PRINT" (report page N of its section as the running
// page, its first `lines` lines) or "END"; 1 to go on, 0 when the job is over.
int PrintJobStep(Engine& e, std::string_view step, int sectionPage, int runningPage, int lines);
// StartPrintPage, EndPrintPage: a sheet begun and ended; 0 (the job aborted) on failure.
int StartPrintPage(Engine& e);
int EndPrintPage(Engine& e);

}  // namespace kalvo
