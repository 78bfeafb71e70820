#pragma once
// The report page preview: the whole report file read into a store of at most 100 pages
// (fillers included), any sheet of it (one, two or four pages side by side, laid out as the
// printed sheet, target kind 1) drawn into the host's window or copied to the clipboard as
// a picture. On this host the window is a canvas image saved as PNG and the clipboard is a
// file: an SVG picture of 14960 x 19964 units for a sheet.

#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"

namespace kalvo {

struct Engine;

namespace preview {
inline constexpr int kSheetWidth = 14960;   // 80 columns of 187 units
inline constexpr int kSheetHeight = 19964;  // 62 lines of 322 units
inline constexpr int kReferenceWidth = 920, kReferenceHeight = 1140;
inline constexpr int kLastLine = 61;  // a stretched drawing ends on the page's 62nd line
}  // namespace preview

// LoadReportPages: the pages per sheet from the settings file, then ReadReportPages; on
// success the target kind becomes 1. 1 when a page was stored, else 0.
int LoadReportPages(Engine& e, std::string_view report);
// LoadReportPagesSingle: one page per sheet; 0 on success, -1 when no page was stored.
int LoadReportPagesSingle(Engine& e, std::string_view report);
// ReadReportPages: the store emptied, then filled from the report; 1 when a page was stored.
int ReadReportPages(Engine& e, std::string_view report);

// DrawSheet: the stored pages of sheet s (from 0) drawn onto the device context. A sheet
// below 0 or beyond the store draws nothing (status-log line); false then.
bool DrawSheet(Engine& e, DeviceContext& dc, int sheet);
// DrawStoredPage: the page in the page buffer as page N (from 1) of its sheet.
void DrawStoredPage(Engine& e, DeviceContext& dc, int page, int lines);
// DrawSheetToWindow: a white window of width x height pixels, outlined, with the sheet
// drawn in it, saved as the PNG image `png`. 0; 1 when the sheet is not in the page store
// (the window is saved white, and a host that shows it knows it is no sheet of the
// report); -1 when the image cannot be made.
int DrawSheetToWindow(Engine& e, int sheet, const std::string& png, int width, int height);
// SelectWindowArea: the area (pixels) of the window drawn last becomes the selection, the
// window's image going with it. 0, or 1 (nothing selected) without a window or for an area
// that is empty or not inside it.
int SelectWindowArea(Engine& e, const GfxRect& area);
// CopySheetToClipboard: the sheet recorded at 14960 x 19964 and written to the clipboard
// file as SVG. 0, or -1 when nothing was written.
int CopySheetToClipboard(Engine& e, int sheet);
// ClipboardFile: the file that stands for the clipboard, for a picture of the extension
// ("svg" or "png").
std::string ClipboardFile(const Engine& e, std::string_view extension);

}  // namespace kalvo
