#include "hostui/print.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "hostui/print_layout.h"
#include "platform/graphics/drawing_canvas.h"
#include "platform/settings/settings.h"
#include "report/pictures.h"
#include "run/language.h"

namespace kalvo {

namespace {

constexpr int kWidth = PrintState::kLineChars;
constexpr int kControlAt = kWidth - 1;
constexpr std::size_t kPictureText = 29;  // the characters of a reference after "$$$"
constexpr int kLastPictureLine = 60;      // a stretched drawing ends on line 61

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The report file's own page-break marker.
const std::string& pageBreakMarker() {
    static const std::string marker = std::string(30, '-') + " Page Break " + std::string(30, '-');
    return marker;
}

// A message of the job, titled "Print": on the host's text line and in the status log.
void message(Engine& e, std::string_view text) {
    std::string line = "Print: ";
    bool gap = false;
    for (const char c : text) {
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
// file deleted.
void closeJob(Engine& e) {
    PrintState& s = e.hostui.print;
    if (!s.printer) return;
    bool complete = true;
    if (auto* pdf = dynamic_cast<DrawingCanvas*>(s.printer.get())) complete = pdf->finish();
    s.printer.reset();
    if (s.pagesDrawn == 0 && !s.makeTarget) {
        std::error_code ec;
        std::filesystem::remove(s.pdfPath, ec);
        e.platform.host.log(1, "Print: no report page was printed; " + s.pdfPath + " not kept");
    }
    if (!complete) message(e, "Printing error occured.");
}

void abortPrinting(Engine& e, std::string_view text) {
    message(e, text);
    closeJob(e);
}

}  // namespace

bool ReadReportLine(std::FILE* f, std::string& line) {
    line.clear();
    int c = 0;
    bool any = false;
    while (static_cast<int>(line.size()) < print::kMaxLine && (c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r' && c == '\n') line.pop_back();
    return any;
}

std::string PlacedPictureReference(const std::string& reference, std::string_view report) {
    const std::size_t dot = reference.rfind('.');
    if (dot == std::string::npos || !equalNoCase(std::string_view(reference).substr(dot, 4), ".VFD"))
        return reference;
    std::string name(report.substr(std::min(report.size(), report.find_last_of("/\\") + 1)));
    const std::size_t ext = name.rfind('.');
    if (ext != std::string::npos) name.resize(ext);
    name += ".VFD";
    const std::size_t blank = reference.find(' ');
    return blank == std::string::npos ? name : name + reference.substr(blank);
}

namespace {

// The state of one pass over the report.
struct Pass {
    std::string_view report;
    int lines = 0, section = 0, running = 0, dropped = 0;
    std::int64_t drawings = 0;
    std::vector<std::string> collected;  // picture lines waiting for the next page
};

void logDropped(Engine& e, Pass& p) {
    if (p.dropped > 0)
        e.platform.host.log(1, "Print: page " + std::to_string(p.running) + ": " + std::to_string(p.dropped) +
                                   " lines past the 61st not printed");
    p.dropped = 0;
}

// The page in hand printed. A "[Page break]" line ends its sheet; else the sheet ends when
// it is full. False when the job is over.
bool endPage(Engine& e, Pass& p, bool sectionBreak) {
    PrintState& s = e.hostui.print;
    ++p.section;
    ++p.running;
    logDropped(e, p);
    if (PrintJobStep(e, "PRINT", p.section, p.running, p.lines) == 0) return false;
    const bool full = sectionBreak || s.pagesPerSheet == 1 || (s.pagesPerSheet == 2 && p.section % 2 == 0) ||
                      (s.pagesPerSheet == 4 && p.section % 4 == 0);
    clearPage(s);
    p.lines = 0;
    if (sectionBreak) p.section = 0;
    if (full && inRange(s, p.running) && (EndPrintPage(e) == 0 || StartPrintPage(e) == 0)) return false;
    return true;
}

void storeLine(Engine& e, Pass& p, std::string_view text, std::string_view tmpl, char control) {
    PrintState& s = e.hostui.print;
    if (p.lines >= print::kMaxPageLines) {
        ++p.dropped;
        return;
    }
    const auto put = [&](std::array<char, kWidth * PrintState::kLines>& to, std::string_view from) {
        char* row = to.data() + p.lines * kWidth;
        std::fill(row, row + kWidth, ' ');
        for (std::size_t i = 0; i < std::min<std::size_t>(from.size(), kWidth); ++i)
            row[i] = from[i] == '\0' || from[i] == '\n' ? ' ' : from[i];
        row[kControlAt] = control;
    };
    put(s.text, text);
    put(s.tmpl, tmpl);
    ++p.lines;
}

// A text line: split at its last TAB into text, control character and template.
bool textLine(Engine& e, Pass& p, std::string_view line) {
    PrintState& s = e.hostui.print;
    if (s.faceMode == 1) {
        std::string text(line.substr(0, kWidth));
        std::replace(text.begin(), text.end(), '\t', ' ');
        text.resize(kWidth, ' ');
        const char last = text[kControlAt] == '\0' || text[kControlAt] == '\n' ? ' ' : text[kControlAt];
        storeLine(e, p, text, {}, last);
        return true;
    }
    std::string_view text = line, tmpl;
    char control = ' ';
    const std::size_t tab = line.rfind('\t');
    if (tab != std::string_view::npos) {
        if (tab + 1 < line.size()) control = line[tab + 1];
        if (control == '\0' || control == '\n') control = ' ';
        if (tab >= static_cast<std::size_t>(kWidth)) {
            text = line.substr(0, tab);
            tmpl = line.substr(std::min(line.size(), tab + 2), kWidth);
        }
    }
    if (control == '1' && p.lines > 0 && !endPage(e, p, false)) return false;
    for (const std::string& ref : p.collected) {
        if (s.pictures.size() >= static_cast<std::size_t>(print::kMaxPictures)) break;
        PrintPictureRef r{PlacedPictureReference(ref, p.report), p.lines, 0};
        if (r.reference != ref) r.serial = ++p.drawings;
        s.pictures.push_back(r);
    }
    p.collected.clear();
    storeLine(e, p, text, tmpl, control);
    return true;
}

// One pass over the report file; false when the job is over.
bool printPass(Engine& e, std::FILE* f, std::string_view report) {
    PrintState& s = e.hostui.print;
    Pass p;
    p.report = report;
    clearPage(s);
    std::string line;
    while (ReadReportLine(f, line)) {
        if (line.starts_with("$$$") && p.collected.size() < static_cast<std::size_t>(print::kMaxPictures)) {
            std::string ref = line.substr(3, kPictureText);
            while (!ref.empty() && ref.back() == ' ') ref.pop_back();
            p.collected.push_back(ref);
            continue;
        }
        if (equalNoCase(std::string_view(line).substr(0, std::min<std::size_t>(line.size(), 12)), "[Page break]")) {
            if (p.lines > 0 && !endPage(e, p, true)) return false;
            continue;
        }
        if (line == pageBreakMarker()) {
            if (p.lines > 0 && !endPage(e, p, false)) return false;
            continue;
        }
        if (!textLine(e, p, line)) return false;
        if (p.running >= s.lastPage) {
            p.lines = 0;
            break;
        }
    }
    if (p.lines > 0) {
        ++p.section;
        ++p.running;
        logDropped(e, p);
        if (PrintJobStep(e, "PRINT", p.section, p.running, p.lines) == 0) return false;
        if (inRange(s, p.running) && EndPrintPage(e) == 0) return false;
    }
    return true;
}

std::string pdfPathOf(std::string_view report) {
    std::string path(report);
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    return path + ".pdf";
}

}  // namespace

GfxSize SheetSize(Paper paper, bool landscape) {
    const GfxSize portrait = paper == Paper::Letter ? GfxSize{5100, 6600} : GfxSize{4960, 7015};
    return landscape ? GfxSize{portrait.cy, portrait.cx} : portrait;
}

int ReadPagesPerSheet(Engine& e) {
    const std::string output = iniGet(settingsFilePath(e), "Print Format", "Output", "1 per 1", 80);
    if (equalNoCase(output, "4 per 1")) return 4;
    if (equalNoCase(output, "2 per 1")) return 2;
    return 1;
}

void CancelPrint(Engine& e) { e.hostui.print.cancel.store(true); }

int StartPrintPage(Engine& e) {
    PrintState& s = e.hostui.print;
    if (!s.printer) return 0;
    auto* pdf = dynamic_cast<DrawingCanvas*>(s.printer.get());
    if (s.sheetUsed && pdf) pdf->showPage();
    s.sheetUsed = false;
    if (pdf && !pdf->ok()) {
        abortPrinting(e, "Cann't start a new page");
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
        abortPrinting(e, "Cann't finish current page");
        return 0;
    }
    return 1;
}

int PrintJobStep(Engine& e, std::string_view step, int sectionPage, int runningPage, int lines) {
    PrintState& s = e.hostui.print;
    if (step == "INITIALIZATION") {
        s.cancel.store(false);
        if (s.useDefault) {
            s.copies = 1;
            s.firstPage = 1;
            s.lastPage = 1000;
        } else if (s.copies < 1 || s.firstPage > s.lastPage) {
            message(e, "Incorrect setup for the printer.\n\nPlease try again.");
            return 0;
        }
        const GfxSize sheet = SheetSize(s.paper, s.pagesPerSheet == 2);
        s.pagesDrawn = 0;
        s.sheetUsed = false;
        if (s.makeTarget) {
            s.printer = s.makeTarget(sheet);
        } else {
            Engine* engine = &e;
            auto pdf = openDrawingCanvas(
                DrawingTarget::Pdf, sheet.cx, sheet.cy, s.pdfPath, print::kUnitsPerInch,
                [engine](std::string_view l) { engine->platform.host.log(1, std::string(l)); });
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
        CreatePrintFonts(e, *s.printer);
        return 1;
    }
    if (!s.printer) return 0;
    const auto cancelled = [&] {
        abortPrinting(e, "Print job has been canceled by user.");
        return 0;
    };
    if (step == "PRINT") {
        DeviceContext& dc = *s.printer;
        if (inRange(s, runningPage)) {
            const int n = std::max(sectionPage, 1);
            s.columnOffset = s.rowOffset = 0;
            if (s.pagesPerSheet == 2) {
                s.rowOffset = 3;
                s.columnOffset = n % 2 == 1 ? 5 : 4;
                if (n % 2 == 1) DrawSheetFrame(e, dc);
            } else if (s.pagesPerSheet == 4) {
                s.rowOffset = (n - 1) % 4 < 2 ? 3 : 2;
                s.columnOffset = n % 2 == 1 ? 7 : 4;
                if ((n - 1) % 4 == 0) DrawSheetFrame(e, dc);
            }
            SetSheetMapping(e, dc, n);
            PrintPageBody(e, dc, lines);
            for (const PrintPictureRef& ref : s.pictures) {
                PictureEntry entry;
                if (LoadPicture(e, entry, ref.reference, ref.line * kWidth, ref.serial) != 1) continue;
                if (entry.kind == kPictureKindDrawing && entry.lastCell / kWidth + 1 >= lines)
                    entry.lastCell = kLastPictureLine * kWidth + ((entry.lastCell % kWidth) + kWidth) % kWidth;
                PrintPicture(e, entry, dc, n);
                FreePicture(entry);
            }
            if (!s.pictures.empty()) ClearPictures(e);
            ++s.pagesDrawn;
        }
        if (s.cancel.load()) return cancelled();
        return 1;
    }
    if (step == "END") {
        if (s.cancel.load()) return cancelled();
        closeJob(e);
        return 0;
    }
    return 0;
}

int PrintReportFile(Engine& e, std::string_view report, std::string_view pdf, const PrintOptions& o) {
    PrintState& s = e.hostui.print;
    closeJob(e);  // nothing of an earlier job is carried on
    s.useDefault = o.useDefault;
    s.firstPage = o.firstPage;
    s.lastPage = o.lastPage;
    s.copies = o.copies;
    s.paper = o.paper;
    s.targetKind = 0;
    s.pagesPerSheet = ReadPagesPerSheet(e);
    s.pdfPath = pdf.empty() ? pdfPathOf(report) : std::string(pdf);
    if (PrintJobStep(e, "INITIALIZATION", 0, 0, 0) == 0 || StartPrintPage(e) == 0) return 0;
    for (int copy = 0; copy < s.copies; ++copy) {
        if (copy > 0 && StartPrintPage(e) == 0) return 0;
        --s.copiesLeft;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(std::string(report).c_str(), "rb"), &std::fclose);
        if (!f) {
            e.platform.host.log(1, "Print: Can not open the report file " + std::string(report));
            closeJob(e);
            return 0;
        }
        if (!printPass(e, f.get(), report)) return 0;
    }
    PrintJobStep(e, "END", 0, 0, 0);
    return 0;
}

}  // namespace kalvo
