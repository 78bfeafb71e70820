/*
 * Prints a report file into a PDF, or onto a target the host supplies, as a job of steps:
 * INITIALIZATION opens the target, PRINT lays out one report page, and END closes the job.
 * PrintReportFile runs these steps once per copy of the report, with StartPrintPage and
 * EndPrintPage around each full sheet. The steps share the print state; its open printer is what
 * marks a job as running, and without one the later steps return 0. Failure and cancelling close
 * the job where they are noticed, so the callers above only pass the 0 or false on and read the
 * outcome from flags.
 */
#include "hostui/print.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "hostui/pagereader.h"
#include "hostui/print_layout.h"
#include "platform/graphics/drawing_canvas.h"
#include "platform/settings/settings.h"
#include "report/pictures.h"
#include "run/language.h"

namespace kalvo {

namespace {

constexpr int kWidth = PrintState::kLineChars;
constexpr int kLastPictureLine = 60;  // a stretched drawing ends on line 61

bool equalNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given no end for b. The casts matter as
    // well: toupper is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// A message of the job, titled "Print": on the host's text line and in the status log.
void message(Engine& e, std::string_view text) {
    std::string line = "Print: ";
    bool gap = false;
    for (const char c : text) {
        // A run of line ends becomes one blank, and one at the end of the text vanishes.
        // "printer.\n\nPlease" is shown as "printer. Please".
        if (c == '\n') {
            gap = true;
            continue;
        }
        if (gap) line += ' ';
        gap = false;
        line += c;
    }
    e.platform.host.textLine(line);
    e.platform.host.log(1, line);
}

bool inRange(const PrintState& s, int page) { return page >= s.firstPage && page <= s.lastPage; }

void clearPage(PrintState& s) {
    s.text.fill(' ');
    s.tmpl.fill(' ');
    s.pictures.clear();
}

// The document closed (the sheet in hand kept) and, when no report page went into it, the
// file deleted. A document that could not be written whole (a full disk) is deleted too,
// and so is the document of a cancelled job (aborted, as a printer drops the job): no cut
// document is left that looks like the printed report.
void closeJob(Engine& e) {
    PrintState& s = e.hostui.print;
    // Makes a second call harmless: an abort may already have closed the job.
    if (!s.printer) return;
    bool complete = true;
    // Only a drawing canvas can report an unfinished document; another kind of target counts as
    // complete.
    if (auto* pdf = dynamic_cast<DrawingCanvas*>(s.printer.get())) complete = pdf->finish();
    s.printer.reset();
    // A target supplied through makeTarget has no file here to delete. The printer is released
    // above, before the file is removed.
    if (!s.makeTarget && (!complete || s.cancelled || s.pagesDrawn == 0)) {
        std::error_code ec;
        std::filesystem::remove(s.pdfPath, ec);
        e.platform.host.log(1, !complete    ? "Print: " + s.pdfPath + " could not be written whole; not kept"
                               : s.cancelled ? "Print: the print was cancelled; " + s.pdfPath + " not kept"
                                             : "Print: no report page was printed; " + s.pdfPath + " not kept");
    }
    if (!complete) {
        // Outlives the closed job, so that PrintReportFile can still return -1.
        s.pdfFailed = true;
        message(e, "Printing error occurred.");
    }
}

void abortPrinting(Engine& e, std::string_view text) {
    message(e, text);
    closeJob(e);
}

// One pass over the report file, page by page as the report's reader gives them; false when
// the job is over.
bool printPass(Engine& e, std::FILE* f, std::string_view report) {
    PrintState& s = e.hostui.print;
    // Each pass has its own reader, and both page counts start again, so every copy is numbered
    // and laid out alike.
    ReportPageReader reader(f, report, s.faceMode == 1);
    clearPage(s);
    // running counts all pages of the pass and is compared with the page range. section begins
    // again after a section break and gives the page's place on its sheet.
    int section = 0, running = 0;
    ReportPage page;
    while (reader.next(page)) {
        ++section;
        ++running;
        std::copy(page.text.begin(), page.text.end(), s.text.begin());
        std::copy(page.tmpl.begin(), page.tmpl.end(), s.tmpl.begin());
        s.pictures = std::move(page.pictures);
        // Called for pages outside the range too: they are not drawn, but a cancel request is
        // noticed there as well.
        if (PrintJobStep(e, "PRINT", section, running, page.lineCount) == 0) return false;
        clearPage(s);
        // The last page ends its sheet even when places on it are still free, and no new sheet is
        // started after it.
        if (page.last) return !inRange(s, running) || EndPrintPage(e) != 0;
        // A section break ends the sheet; else the sheet ends when it is full.
        const bool full = page.endsSheet || s.pagesPerSheet == 1 || (s.pagesPerSheet == 2 && section % 2 == 0) ||
                          (s.pagesPerSheet == 4 && section % 4 == 0);
        // With four pages to a sheet and a break after section page 2, the sheet ends half filled.
        // The next page becomes section page 1 and takes the first place of a new sheet.
        if (page.endsSheet) section = 0;
        // EndPrintPage must come before StartPrintPage, since it sets the mark that makes the
        // latter move on. Sheets made up of pages before the range are neither ended nor started.
        if (full && inRange(s, running) && (EndPrintPage(e) == 0 || StartPrintPage(e) == 0)) return false;
        // Nothing beyond the range is needed, so the rest of the file is not read.
        if (running >= s.lastPage) break;
    }
    return true;
}

// The pages one pass prints: the report's pages within the page range, read as a pass reads
// them; -1 when the report cannot be opened.
long pagesOfAPass(std::string_view report, int first, int last, bool fixedFace) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(std::string(report).c_str(), "rb"), &std::fclose);
    if (!f) return -1;
    ReportPageReader reader(f.get(), report, fixedFace);
    ReportPage page;
    long pages = 0;
    for (int running = 1; reader.next(page); ++running) {
        // Uses the same reader and the same inclusive range as printPass, so both count alike. A
        // report of 12 pages with the range 3 to 5 gives 3, and reading stops at page 5.
        if (running >= first && running <= last) ++pages;
        if (page.last || running >= last) break;
    }
    return pages;
}

std::string pdfPathOf(std::string_view report) {
    std::string path(report);
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    // A dot counts only after the last slash: "runs.v2/out" becomes "runs.v2/out.pdf", not
    // "runs.pdf".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    return path + ".pdf";
}

}  // namespace

GfxSize SheetSize(Paper paper, bool landscape) {
    // Paper sizes at 600 units to the inch: Letter is 8.5 x 11 inches, so 5100 x 6600. A4 is 210 x
    // 297 mm, with the fractions of a unit cut off.
    const GfxSize portrait = paper == Paper::Letter ? GfxSize{5100, 6600} : GfxSize{4960, 7015};
    return landscape ? GfxSize{portrait.cy, portrait.cx} : portrait;
}

int ReadPagesPerSheet(Engine& e) {
    // A missing entry reads as "1 per 1", and an unknown value also ends as one page to a sheet.
    const std::string output = iniGet(settingsFilePath(e), "Print Format", "Output", "1 per 1", 80);
    if (equalNoCase(output, "4 per 1")) return 4;
    if (equalNoCase(output, "2 per 1")) return 2;
    return 1;
}

// Only sets a flag, which the PRINT and END steps test. INITIALIZATION clears it, so a request
// made before that step has no effect.
void CancelPrint(Engine& e) { e.hostui.print.cancel.store(true); }

int StartPrintPage(Engine& e) {
    PrintState& s = e.hostui.print;
    if (!s.printer) return 0;
    auto* pdf = dynamic_cast<DrawingCanvas*>(s.printer.get());
    // The move to a new sheet is made here and not in EndPrintPage. The first sheet of a job has
    // sheetUsed false, so nothing is moved on for it.
    if (s.sheetUsed && pdf) pdf->showPage();
    s.sheetUsed = false;
    // Checked after showPage, so that an error in putting out the finished sheet ends the job
    // here.
    if (pdf && !pdf->ok()) {
        abortPrinting(e, "Cannot start a new page");
        return 0;
    }
    return 1;
}

int EndPrintPage(Engine& e) {
    PrintState& s = e.hostui.print;
    if (!s.printer) return 0;
    s.sheetUsed = true;
    auto* pdf = dynamic_cast<DrawingCanvas*>(s.printer.get());
    if (pdf && !pdf->ok()) {
        abortPrinting(e, "Cannot finish the current page");
        return 0;
    }
    return 1;
}

// INITIALIZATION must succeed before the other steps. They return 0 without a printer, and so does
// a step of an unknown name.
int PrintJobStep(Engine& e, std::string_view step, int sectionPage, int runningPage, int lines) {
    PrintState& s = e.hostui.print;
    if (step == "INITIALIZATION") {
        s.cancel.store(false);
        // The default job overwrites the range and the copies of the state, so the loop in
        // PrintReportFile, which runs later, sees one copy.
        if (s.useDefault) {
            s.copies = 1;
            s.firstPage = 1;
            s.lastPage = 1000;
        } else if (s.copies < 1 || s.firstPage > s.lastPage) {
            message(e, "Incorrect setup for the printer.\n\nPlease try again.");
            return 0;
        }
        const GfxSize sheet = SheetSize(s.paper, s.pagesPerSheet == 2);
        s.margin = print::kSheetMargin;
        s.pagesDrawn = 0;
        s.sheetUsed = false;
        if (s.makeTarget) {
            s.printer = s.makeTarget(sheet);
        } else {
            Engine* engine = &e;
            auto pdf = openDrawingCanvas(
                DrawingTarget::Pdf, sheet.cx, sheet.cy, s.pdfPath, print::kUnitsPerInch,
                [engine](std::string_view l) { engine->platform.host.log(1, std::string(l)); });
            // A PDF that did not open is not taken over; the printer stays empty and the test
            // below reports it.
            if (pdf && pdf->ok()) {
                pdf->setTitle(std::string(print::kDocumentTitle));
                s.printer = std::move(pdf);
            }
        }
        if (!s.printer) {
            message(e, "Can not start the print job.");
            return 0;
        }
        s.copiesLeft = s.copies;
        // The fonts are made for the target's device context, so the target has to exist first.
        CreatePrintFonts(e, *s.printer);
        return 1;
    }
    if (!s.printer) return 0;
    const auto cancelled = [&] {
        // Set before the abort, because closeJob reads it to decide that the document is deleted.
        s.cancelled = true;
        abortPrinting(e, "Print job has been canceled by user.");
        return 0;
    };
    if (step == "PRINT") {
        DeviceContext& dc = *s.printer;
        if (inRange(s, runningPage)) {
            // Keeps n at 1 or more, so that the remainders below never turn negative.
            const int n = std::max(sectionPage, 1);
            s.columnOffset = s.rowOffset = 0;
            if (s.pagesPerSheet == 2) {
                s.rowOffset = 3;
                s.columnOffset = n % 2 == 1 ? 5 : 4;
                if (n % 2 == 1) DrawSheetFrame(e, dc);
            } else if (s.pagesPerSheet == 4) {
                // With n = 6, (6 - 1) % 4 = 1: the upper row with row offset 3, and as an even
                // page column offset 4. Only n = 1, 5, 9 and so on draw the frame.
                s.rowOffset = (n - 1) % 4 < 2 ? 3 : 2;
                s.columnOffset = n % 2 == 1 ? 7 : 4;
                if ((n - 1) % 4 == 0) DrawSheetFrame(e, dc);
            }
            SetSheetMapping(e, dc, n);
            // The text is drawn before the pictures here, the other way round than in the
            // preview's DrawStoredPage.
            PrintPageBody(e, dc, lines);
            for (const PrintPictureRef& ref : s.pictures) {
                PictureEntry entry;
                if (LoadPicture(e, entry, ref.reference, ref.line * kWidth, ref.serial) != 1) continue;
                // A drawing that reaches the last line is stretched to row 60, counted from 0, in
                // the same column. On a page of 40 lines, last cell 3199 becomes 60 * 80 + 79 =
                // 4879.
                if (entry.kind == kPictureKindDrawing && entry.lastCell / kWidth + 1 >= lines)
                    entry.lastCell = kLastPictureLine * kWidth + ((entry.lastCell % kWidth) + kWidth) % kWidth;
                PrintPicture(e, entry, dc, n);
                FreePicture(entry);
            }
            if (!s.pictures.empty()) ClearPictures(e);
            // closeJob deletes a PDF for which this is still 0.
            ++s.pagesDrawn;
        }
        // Tested after the page is drawn, and for skipped pages too, so a request takes effect at
        // the end of the page in hand.
        if (s.cancel.load()) return cancelled();
        return 1;
    }
    if (step == "END") {
        // A request that comes after the last page still drops the whole document.
        if (s.cancel.load()) return cancelled();
        closeJob(e);
        return 0;
    }
    return 0;
}

int PrintReportFile(Engine& e, std::string_view report, std::string_view pdf, const PrintOptions& o) {
    PrintState& s = e.hostui.print;
    closeJob(e);  // nothing of an earlier job is carried on
    s.pdfFailed = false;
    s.cancelled = false;
    s.useDefault = o.useDefault;
    s.firstPage = o.firstPage;
    s.lastPage = o.lastPage;
    s.copies = o.copies;
    s.paper = o.paper;
    s.targetKind = 0;
    s.pagesPerSheet = ReadPagesPerSheet(e);
    s.pdfPath = pdf.empty() ? pdfPathOf(report) : std::string(pdf);
    // A document made over the report it prints (the same file under any name) would empty
    // the report before it is read.
    std::error_code ec;
    // The overload with an error code does not throw. When the PDF does not exist yet the result
    // is false and the print goes on.
    if (std::filesystem::equivalent(std::filesystem::path(std::string(report)), std::filesystem::path(s.pdfPath), ec)) {
        e.platform.host.log(1, "Print: " + s.pdfPath + " is the report itself; nothing printed");
        return 0;
    }
    // A print is bounded: the pages of a pass times the copies.
    const int copies = s.useDefault ? 1 : s.copies;
    const int first = s.useDefault ? 1 : s.firstPage, last = s.useDefault ? 1000 : s.lastPage;
    // 400 pages in 25 copies make 10000 and are printed; 26 copies make 10400 and are refused. A
    // report that cannot be opened counts as -1 and passes on to the loop below, which logs it.
    // Copies below 1 are left to INITIALIZATION, which turns them down.
    if (const long pages = pagesOfAPass(report, first, last, s.faceMode == 1); pages > 0 && copies > 0 &&
                                                          pages * copies > print::kMostPrintedPages) {
        e.platform.host.log(1, "Print: " + std::to_string(pages) + " pages x " + std::to_string(copies) +
                                   " copies make " + std::to_string(pages * copies) +
                                   " pages, more than a print makes (" +
                                   std::to_string(print::kMostPrintedPages) + "); nothing printed");
        return print::kTooManyPages;
    }
    // 0, -1 when the document could not be written whole, print::kCancelled when the job
    // was cancelled (neither document is kept).
    const auto ended = [&s] { return s.pdfFailed ? -1 : s.cancelled ? print::kCancelled : 0; };
    if (PrintJobStep(e, "INITIALIZATION", 0, 0, 0) == 0 || StartPrintPage(e) == 0) return ended();
    for (int copy = 0; copy < s.copies; ++copy) {
        // The first copy's sheet was started before the loop; each later copy starts on a sheet of
        // its own.
        if (copy > 0 && StartPrintPage(e) == 0) return ended();
        --s.copiesLeft;
        // Opened anew for each copy, so that every pass reads from the beginning.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(std::string(report).c_str(), "rb"), &std::fclose);
        if (!f) {
            e.platform.host.log(1, "Print: Can not open the report file " + std::string(report));
            closeJob(e);
            return ended();
        }
        // The step that failed has already closed the job, so only the result is left to return.
        if (!printPass(e, f.get(), report)) return ended();
    }
    PrintJobStep(e, "END", 0, 0, 0);
    return ended();
}

}  // namespace kalvo
