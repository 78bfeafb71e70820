#pragma once
// The text screen of 80 columns by 25 rows drawn on the host window's canvas: report pages
// as the page layer composed them (words at their cells, values aligned on their markers,
// dot leaders stretched, box characters drawn as lines through the cell centres, page
// pictures), single lines and edited cells, a status line (row 24) and a caret.
//
// Positions are p = row x 80 + column. Cells are cw = W / 80 wide and ch = H / 25 high,
// the left margin mx = (W / 2) / 80. The characters are code page 437, shown converted
// unless the report is Chinese (language 6). Without a canvas (no metrics, or none made)
// nothing is drawn, but the screen buffers change as they would.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "hostui/screen_layout.h"
#include "hostui/state.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

struct Engine;

namespace screen {
// Attributes with a role of their own; every other value draws as attribute 0.
inline constexpr std::uint8_t kInputField = 5;
inline constexpr std::uint8_t kStatusLine = 6;
inline constexpr std::uint8_t kShadedRow = 7;
inline constexpr int kStatusRow = 24;
inline constexpr int kPageSize = 1920;  // rows 0 to 23: a page
}  // namespace screen

// The report is Chinese (language 6): its bytes are not code page 437.
bool ChineseReport(const Engine& e);

// AttributeColours: text and background colour of an attribute (6: the status-line colours
// in force).
struct CellColours {
    Colour text;
    Colour background;
};
CellColours AttributeColours(const ScreenState& s, int attribute);

// SetScreenMetrics: the two fonts (a height of 0 means ch) and the client size; the
// current-font indicator back to 0. A client under 80 x 25 pixels (no cells) or over 32767
// pixels across or down is refused, with a status-log line, and nothing changes.
bool SetScreenMetrics(Engine& e, const ScreenMetrics& m);
// The canvas of the window: an image of W x H (white) of the drawing library, made for the
// metrics in force (false when there are none or the image cannot be made, the drawing
// library not loaded among the reasons), or one given (tests).
bool OpenScreenImage(Engine& e);
void SetScreenCanvas(Engine& e, std::unique_ptr<DeviceContext> canvas);
// The image of the screen canvas written as a PNG file; false when there is no image or it
// cannot be written.
bool WriteScreenPng(Engine& e, const std::string& path);
// The screen image dropped and the drawing libraries' process-wide caches released (a host
// done with the screen; nothing may be drawn on another canvas at the same time).
void CloseScreenImage(Engine& e);

GfxPoint CellToPoint(const ScreenState& s, int p);
// PointToCell: column (x - mx) / cw and row y / ch, truncated toward zero; a negative
// position gives 0 (and one past the range of int its largest value).
int PointToCell(const ScreenState& s, int x, int y);

// DrawScreenText, PaintScreenRun: n cells from p0 painted (a run is cut to the 2000 cells
// of the screen and to the texts given); a run shorter than 2000 cells is stored into the
// screen buffers, with the cell of column 79 taking the attribute of column 78. The
// caller's attributes are not changed.
void DrawScreenText(Engine& e, std::span<const char> text, std::span<const std::uint8_t> attrs,
                    int n, int p0);
// PaintScreenRun: the same on another device context (a printer's, a preview's).
void PaintScreenRun(Engine& e, DeviceContext& dc, std::span<const char> text,
                    std::span<const std::uint8_t> attrs, int n, int p0);
void DrawScreenCell(Engine& e, char c, std::uint8_t attribute, int p);
void PaintWholeScreen(Engine& e);
void PaintScreenWindow(Engine& e);
void RepaintScreen(Engine& e);
// LoadScreen: rows 0 to 23 into the buffers (row 24 keeps its content), then RepaintScreen.
void LoadScreen(Engine& e, std::span<const char, screen::kPageSize> text,
                std::span<const std::uint8_t, screen::kPageSize> attrs);
void DrawScreenLines(Engine& e, int firstRow, int count);
void DrawScreenPictures(Engine& e);
void DrawStatusLine(Engine& e, bool active);
// ReadCaptionColours: the caption colours of this platform, which has no system colours:
// active caption 0, 0, 125 with text 255, 255, 255; inactive 128, 128, 128 with text
// 192, 192, 192.
void ReadCaptionColours(Engine& e, bool active);
// EraseScreenCells: the cells' rectangle from p to p + n - 1 (cut to the screen) filled
// with white.
void EraseScreenCells(Engine& e, int p, int n);
// The caret: its size (0, 0: none) and its cell; drawn as a filled bar on the cell's
// bottom edge once the screen has been repainted with a caret size.
void SetCaretSize(Engine& e, int width, int height);
void PlaceCaret(Engine& e, int p);
void DrawTextAtPoint(Engine& e, int x, int y, std::string_view text);
std::int64_t GetScreenWindow(const Engine& e);
// SetLanguageByNumber: 1 ENGLISH ... 6 CHINESE made the report language when its first
// letter differs from the current one; other numbers do nothing.
void SetLanguageByNumber(Engine& e, int number);

// SplitWords: the text (at most 255 characters) cut at blanks; words[1] on, at most 19;
// count = words + 1, or 0 for an empty text. The words stay valid until the next call.
struct SplitWordsResult {
    int count = 0;
    std::array<std::string_view, 20> words{};
};
SplitWordsResult SplitWords(Engine& e, std::string_view text);

struct JobNameAndRunId {
    std::string jobName, runId;
};
JobNameAndRunId GetJobNameAndRunId(const Engine& e);
void ScreenBeep(Engine& e);
// QuitProgram: the host is asked to end (a library never ends its host's process).
void QuitProgram(Engine& e);

// ShowPageOnScreen: the page of the key filled from the value line, made the page shown
// last and loaded onto the screen; false when the page is not found.
bool ShowPageOnScreen(Engine& e, std::string_view key, std::string_view valueLine);

}  // namespace kalvo
