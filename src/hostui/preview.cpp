/*
 * Reads a report file into a fixed store of pages and draws sheets of it as a PNG window image or
 * an SVG clipboard file. Loading comes first: the fillers after section breaks are placed for the
 * pagesPerSheet of that moment, so another value needs a new load before a sheet is drawn. Drawing
 * copies one stored page at a time into the page buffer of the print state, which printing uses as
 * well, and hands it to the shared print layout. The window drawn last is kept until an area
 * selection takes it over.
 */
#include "hostui/preview.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine.h"
#include "hostui/pagereader.h"
#include "hostui/print.h"
#include "hostui/print_layout.h"
#include "platform/graphics/drawing_canvas.h"
#include "report/pictures.h"

namespace kalvo {

namespace {

constexpr int kWidth = PrintState::kLineChars;

void statusLine(Engine& e, const std::string& text) { e.platform.host.log(1, "Preview: " + text); }

// The report's name as drawings are named after it: without folder, cut at its first ".".
std::string reportBase(std::string_view report) {
    // Without a folder find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    std::string name(report.substr(std::min(report.size(), report.find_last_of("/\\") + 1)));
    // "out/a.b.VMO" becomes "a" here. ReadReportPages adds ".x" to it because the reader cuts the
    // name it is given at the last "."; that cut then takes away the ".x" and nothing of the base.
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

// The store as it is filled.
struct Store {
    int k = 0;  // entries stored
    // Set by the first page that finds no room, so the message about it is logged once; it also
    // ends the reading loop.
    bool full = false;
};

// A page (or, without one, an empty page) stored as entry k; false when the store is full.
bool storePage(Engine& e, Store& r, ReportPage* page) {
    if (r.k >= PreviewState::kPages) {
        if (!r.full) statusLine(e, "the report has more than 100 pages; the store holds the first 100");
        r.full = true;
        return false;
    }
    StoredPage& p = e.hostui.preview.pages[static_cast<std::size_t>(r.k)];
    p = StoredPage{};
    if (page) {
        // Only the text, the markers and the pictures are moved out, as ReadReportPages still
        // reads endsSheet from the same page afterwards.
        p.lineCount = page->lineCount;
        p.pictures = std::move(page->pictures);
        p.text = std::move(page->text);
        p.tmpl = std::move(page->tmpl);
    }
    ++r.k;
    return true;
}

// The sheet's first entry lies in the store as read last; else a status-log line.
bool sheetStored(Engine& e, int sheet, std::string_view what) {
    const int perSheet = std::clamp(e.hostui.print.pagesPerSheet, 1, 4);
    // The bound on the sheet is tested before the product is formed. With 100 entries and four
    // pages to a sheet, sheet 24 is the highest, and it needs a count above 96.
    if (sheet >= 0 && sheet < PreviewState::kPages / perSheet && sheet * perSheet < e.hostui.preview.count) return true;
    statusLine(e, "sheet " + std::to_string(sheet) + " is not in the page store; nothing " + std::string(what));
    return false;
}

}  // namespace

int ReadReportPages(Engine& e, std::string_view report) {
    PreviewState& st = e.hostui.preview;
    // Nothing of an earlier report stays in the store.
    for (StoredPage& p : st.pages) p = StoredPage{};
    st.count = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(std::string(report).c_str(), "rb"), &std::fclose);
    if (!f) {
        statusLine(e, "File not found: " + std::string(report));
        return 0;
    }
    // Decides the fillers. With four pages to a sheet and a section break after the fifth page, k
    // is 5: entries 5, 6 and 7 become fillers and the next page goes to entry 8, the first of
    // sheet 2.
    const int perSheet = e.hostui.print.pagesPerSheet;
    // The drawings' name: the base and ".VFD".
    ReportPageReader reader(f.get(), reportBase(report) + ".x");
    Store r;
    ReportPage page;
    while (!r.full && reader.next(page)) {
        if (!storePage(e, r, &page)) break;
        // After a section break the next page begins a new sheet.
        if (page.endsSheet)
            while (((perSheet == 2 && r.k % 2 == 1) || (perSheet == 4 && r.k % 4 != 0)) && storePage(e, r, nullptr)) {
            }
    }
    // Fillers are counted too, because sheetStored compares entry numbers with this count.
    st.count = r.k;
    return r.k > 0 ? 1 : 0;
}

int LoadReportPages(Engine& e, std::string_view report) {
    // The setting must be in place before the report is read, since the fillers depend on it. It
    // stays changed when the reading fails, unlike targetKind.
    e.hostui.print.pagesPerSheet = ReadPagesPerSheet(e);
    if (ReadReportPages(e, report) == 0) return 0;
    e.hostui.print.targetKind = 1;
    return 1;
}

int LoadReportPagesSingle(Engine& e, std::string_view report) {
    e.hostui.print.pagesPerSheet = 1;
    // The result is turned round for this caller: 1 from ReadReportPages becomes 0, and 0 becomes
    // -1.
    if (ReadReportPages(e, report) == 0) return -1;
    e.hostui.print.targetKind = 1;
    return 0;
}

// Expects the page's text, markers and pictures in the print state, as DrawSheet puts them there.
// The page number is the store entry plus 1, and its remainder by the pages per sheet gives the
// place on the sheet.
void DrawStoredPage(Engine& e, DeviceContext& dc, int page, int lines) {
    PrintState& s = e.hostui.print;
    CreatePrintFonts(e, dc);
    s.columnOffset = s.rowOffset = 0;
    if (s.pagesPerSheet == 2) {
        s.rowOffset = 3;
        s.columnOffset = page % 2 == 1 ? 6 : 4;
        if (page % 2 == 1) DrawSheetFrame(e, dc);
    } else if (s.pagesPerSheet == 4) {
        // Page 7 gives (7 - 1) % 4 = 2, so it lies in the lower row with offset 2, and being odd
        // it takes column offset 8. The frame is drawn once a sheet, with its first page.
        s.rowOffset = (page - 1) % 4 < 2 ? 3 : 2;
        s.columnOffset = page % 2 == 1 ? 8 : 4;
        if ((page - 1) % 4 == 0) DrawSheetFrame(e, dc);
    }
    // Pictures first; the page's text and lines over them.
    for (const PrintPictureRef& ref : s.pictures) {
        PictureEntry entry;
        if (LoadPicture(e, entry, ref.reference, ref.line * kWidth, ref.serial) != 1) continue;
        // A drawing that reaches the page's last line is stretched to the bottom and keeps its
        // column. On a page of 40 lines, last cell 3199 (row 39, column 79) becomes 61 * 80 + 79 =
        // 4959. The double remainder keeps the column from 0 up even for a negative cell.
        if (entry.kind == kPictureKindDrawing && entry.lastCell / kWidth + 1 >= lines)
            entry.lastCell = preview::kLastLine * kWidth + ((entry.lastCell % kWidth) + kWidth) % kWidth;
        PrintPicture(e, entry, dc, page);
        FreePicture(entry);
    }
    if (!s.pictures.empty()) ClearPictures(e);
    SetSheetMapping(e, dc, page);
    PrintPageBody(e, dc, lines);
}

bool DrawSheet(Engine& e, DeviceContext& dc, int sheet) {
    PrintState& s = e.hostui.print;
    if (!sheetStored(e, sheet, "drawn")) return false;
    const int perSheet = std::clamp(s.pagesPerSheet, 1, 4);
    for (int c = 0; c < perSheet; ++c) {
        const int b = c + sheet * perSheet;
        if (b >= PreviewState::kPages) break;
        const StoredPage& p = e.hostui.preview.pages[static_cast<std::size_t>(b)];
        // Such an entry, as a filler, leaves its place on the sheet blank.
        if (p.lineCount == 0) continue;
        // The stored text covers only the page's own lines, so without the blanks the rest of the
        // page drawn before would stay in the buffer.
        s.text.fill(' ');
        s.tmpl.fill(' ');
        std::copy(p.text.begin(), p.text.end(), s.text.begin());
        std::copy(p.tmpl.begin(), p.tmpl.end(), s.tmpl.begin());
        // Copied, not moved, so that the same sheet can be drawn again from the store.
        s.pictures = p.pictures;
        DrawStoredPage(e, dc, b + 1, p.lineCount);
    }
    s.pictures.clear();
    return true;
}

int DrawSheetToWindow(Engine& e, int sheet, const std::string& png, int width, int height) {
    Engine* engine = &e;
    // Dropped first, so that after a failure no older window is left to select from.
    e.hostui.preview.window.reset();
    auto window = openDrawingCanvas(
        DrawingTarget::Png, width, height, png, 96.0,
        [engine](std::string_view l) { engine->platform.host.log(1, std::string(l)); });
    if (!window || !window->ok()) {
        statusLine(e, "a window of " + std::to_string(width) + " x " + std::to_string(height) + " cannot be made");
        return -1;
    }
    const GfxRect client = window->clientRect();
    window->setClipRect(client);
    window->fillRect(client, Brush{});
    window->rectangle(client);
    const bool stored = DrawSheet(e, *window, sheet);
    window->clearClip();
    if (!window->writePng(png)) return -1;
    e.hostui.preview.window = std::move(window);  // the picture shown, for a selection
    // An image was written in both cases; 1 tells that it shows no stored sheet.
    return stored ? 0 : 1;
}

int SelectWindowArea(Engine& e, const GfxRect& area) {
    PreviewState& st = e.hostui.preview;
    const auto* window = dynamic_cast<DrawingCanvas*>(st.window.get());
    if (!window) return 1;
    const GfxRect client = st.window->clientRect();
    // The edges may touch the window's edges, but the area must be at least one pixel wide and
    // high.
    if (area.left < client.left || area.top < client.top || area.right > client.right ||
        area.bottom > client.bottom || area.right <= area.left || area.bottom <= area.top) {
        statusLine(e, "the selected area is empty or outside the window; nothing selected");
        return 1;
    }
    // The image moves out of the window, so a second selection returns 1 until DrawSheetToWindow
    // has run again.
    st.selection.image = std::move(st.window);
    st.selection.area = area;
    return 0;
}

std::string ClipboardFile(const Engine& e, std::string_view extension) {
    const std::string& chosen = e.hostui.preview.clipboardPath;
    // A chosen path is used as it stands, whatever the extension asked for.
    if (!chosen.empty()) return chosen;
    return e.run.support.jobDir + "CLIPBOARD." + std::string(extension);
}

int CopySheetToClipboard(Engine& e, int sheet) {
    PrintState& s = e.hostui.print;
    if (!sheetStored(e, sheet, "copied")) return -1;
    Engine* engine = &e;
    const auto log = [engine](std::string_view l) { engine->platform.host.log(1, std::string(l)); };
    // The screen stands for the measuring context: 920 x 1140 pixels for the sheet's units.
    const auto screen = openDrawingCanvas(DrawingTarget::Png, preview::kReferenceWidth,
                                          preview::kReferenceHeight, std::string(), 96.0, log);
    if (!screen) return -1;
    screen->setAnisotropicMapping();
    screen->setViewportOrigin(0, 0);
    screen->setViewportExtent(preview::kReferenceWidth, preview::kReferenceHeight);
    screen->setWindowOrigin(0, 0);
    screen->setWindowExtent(preview::kSheetWidth, preview::kSheetHeight);
    // A borrowed pointer to the local screen canvas. It must be set before DrawSheet and cleared
    // before the screen goes out of scope.
    s.referenceDc = screen.get();
    int result = -1;
    {
        // One unit a point: the SVG's view box is the sheet's units.
        const auto picture = openDrawingCanvas(DrawingTarget::Svg, preview::kSheetWidth,
                                               preview::kSheetHeight, ClipboardFile(e, "svg"), 72.0, log);
        if (picture && picture->ok()) {
            DrawSheet(e, *picture, sheet);
            // Success depends on finish(); until then the result stays -1.
            if (picture->finish()) result = 0;
        }
        if (result != 0) statusLine(e, "the clipboard file " + ClipboardFile(e, "svg") + " cannot be written");
    }
    s.referenceDc = nullptr;
    return result;
}

}  // namespace kalvo
