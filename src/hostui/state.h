#pragma once
// The host utilities' text screen: 80 columns by 25 rows of characters (code page 437) and
// attributes, the canvas it is drawn on, its metrics, fonts and pens in use, the caret, the
// status-line colours, the word table of the last split and the host's quit request.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"

namespace kalvo {

// What the host hands in: the text font (ordinary text), the field font (input fields, the
// status line, shaded rows and edited cells) and the client size in pixels.
struct ScreenMetrics {
    Font textFont{};
    Font fieldFont{};
    std::int32_t width = 0, height = 0;
};

struct ScreenState {
    ScreenState() noexcept = default;
    std::array<char, 2000> chars{};          // ScreenChars, zero bytes at first
    std::array<std::uint8_t, 2000> attrs{};  // ScreenAttrs
    ScreenMetrics metrics;
    int cw = 0, ch = 0, mx = 0;  // cell width and height, left margin (pixels)
    int fontIndicator = 0;       // 0 none, 1 text font, 2 field font
    int linePenAttribute = 255;  // attribute of the line pen selected last; 255 none
    int caretWidth = 0, caretHeight = 0;
    int caretPosition = -1;  // the cell the caret was placed on; -1 none
    bool caretShown = false;
    // The caption colours as read last (black before the first read) and attribute 6.
    bool captionsRead = false;
    Colour activeCaption{}, activeCaptionText{}, inactiveCaption{}, inactiveCaptionText{};
    Colour statusText{255, 255, 255}, statusBackground{0, 0, 125};
    std::string splitBuffer;      // the words of the last SplitWords point into it
    bool quitRequested = false;   // QuitProgram asked the host to end
    std::unique_ptr<DeviceContext> canvas;  // the window's device context; none: nothing drawn
};

// The report printing: the settings of the layout, the page buffer of the report page in
// hand and the print job (its target, range, copies and cancel flag). The report page
// preview shares the page buffer, the pages per sheet and the target kind.
enum class Paper { A4, Letter };
struct PrintPictureRef {
    std::string reference;  // "NAME c1 r1 c2 r2"
    int line = 0;           // the page line at which it was met
    std::int64_t serial = 0;  // drawings: the serial number in the combined drawing file
};
struct PrintState {
    static constexpr int kLineChars = 80;
    static constexpr int kLines = 62;
    PrintState() noexcept = default;
    // Layout settings.
    int pagesPerSheet = 1;  // 1, 2 or 4
    int faceMode = 0;       // 0 the proportional face, 1 the fixed face
    std::string faceName = "Arial";
    int charsPerLine = 80;
    int targetKind = 0;  // 0 the printer (the PDF), 1 a window's client area
    // The printer's printable area: the sheet less this margin on every side, in target
    // units (0 for a window). The pages are laid out inside it, as a printer's device
    // origin is the corner of its printable area.
    int margin = 0;
    DeviceContext* referenceDc = nullptr;  // measures texts the target cannot
    Font headingFont{}, boldFont{}, normalFont{};
    bool fontsMade = false;
    int cw = 0, ch = 0;                    // the cell size in target units
    int columnOffset = 0, rowOffset = 0;  // the sheet offsets in cells
    // The page buffer: 62 lines of 80 text characters and their template lines.
    std::array<char, kLineChars * kLines> text{};
    std::array<char, kLineChars * kLines> tmpl{};
    std::vector<PrintPictureRef> pictures;
    // The print job.
    bool useDefault = true;
    int firstPage = 1, lastPage = 1000;
    int copies = 1, copiesLeft = 0;
    Paper paper = Paper::A4;
    std::string pdfPath;
    std::unique_ptr<DeviceContext> printer;
    bool sheetUsed = false;  // the sheet in hand was ended: the next start begins a new one
    int pagesDrawn = 0;      // report pages drawn into the document
    bool pdfFailed = false;  // the document could not be written whole (and is not kept)
    bool cancelled = false;  // the job was cancelled: the document is aborted (not kept)
    std::atomic<bool> cancel{false};
    // Makes the target of a job of W x H units instead of the PDF (tests).
    std::function<std::unique_ptr<DeviceContext>(GfxSize)> makeTarget;
};

// The report page preview: the pages of the report read last, fillers included, and the
// file that stands for the clipboard.
struct StoredPage {
    int lineCount = 0;  // 0: an empty page (a filler)
    std::vector<PrintPictureRef> pictures;
    std::string text, tmpl;  // lineCount x 80 characters each
};
// A selected area of a picture shown by the preview or the screen: the picture as an image
// canvas (none: nothing selected), the area in its pixels and the two tracking flags.
struct PictureSelection {
    std::unique_ptr<DeviceContext> image;
    GfxRect area{};
    bool tracking = false, dragging = false;
};
struct PreviewState {
    static constexpr int kPages = 100;
    PreviewState() noexcept = default;
    std::array<StoredPage, kPages> pages{};
    int count = 0;  // entries stored by the latest read
    std::string clipboardPath;  // none: the work folder's CLIPBOARD.svg or CLIPBOARD.png
    std::unique_ptr<DeviceContext> window;  // the sheet drawn last in the window
    PictureSelection selection;
};

struct HostUiState {
    ScreenState screen;
    PrintState print;
    PreviewState preview;
    // Files the latest deletion of temporary files found and could not delete (-1: a folder
    // it could not read).
    int filesLeft = 0;
};

}  // namespace kalvo
