#pragma once
// The layout of a report page on a printed sheet, shared by the report printing and the
// report page preview: the print fonts and the cell size, the page's words, values and box
// lines, the mapping of one, two or four report pages onto a sheet, the frame between them
// and the page pictures in their cell rectangles.
//
// A report page is 80 columns by 62 lines; cell p = line x 80 + column. The target is the
// printer (target kind 0: the whole sheet) or a window's client area (kind 1).

#include <string_view>

#include "hostui/state.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

struct Engine;
struct PictureEntry;

namespace print {
inline constexpr int kMaxValue = 160;     // a value text at its longest
inline constexpr int kHeadingHeight = 105;
inline constexpr int kTextHeight = 100;
inline constexpr int kHeavyWeight = 800;
inline constexpr int kNormalWeight = 400;
}  // namespace print

// SetPrintFace: 0 the proportional face "Arial", 1 the fixed face "Courier New", both 80
// characters per line; other modes are stored and change nothing else.
void SetPrintFace(Engine& e, int mode);

// CreatePrintFonts: the heading (105, weight 800), bold (100, 800) and normal (100, 400)
// fonts of the face in force, and the cell size from the normal font's average character
// width a and height h: one or two pages per sheet, face 0: 1.1 a x 1.1 h, face 1:
// 0.9 a x h; four per sheet: a (0.9 a in face 1) x h; truncated. The font in use stays.
void CreatePrintFonts(Engine& e, DeviceContext& dc);

// PrintCellToPoint: ((p mod 80) + column offset) x cw, (p div 80 + row offset) x ch.
GfxPoint PrintCellToPoint(const PrintState& s, int p);

// GetTargetSize: kind 0 the printable area of the sheet (the target's size less the margin
// on every side) in device units, kind 1 the window's client area. The pages, the frame and
// the pictures are placed from the printable area's corner, the margin in from the sheet's.
GfxSize GetTargetSize(const PrintState& s, DeviceContext& dc);

// PrintPageBody: the page's text and lines (its first `lines` lines) in the normal font and
// a solid black pen of width 1; the font and pen in use before are put back.
void PrintPageBody(Engine& e, DeviceContext& dc, int lines);
void PrintPageText(Engine& e, DeviceContext& dc, int lines);
void PrintPageLines(Engine& e, DeviceContext& dc, int lines);

// SetSheetMapping: report page N of its section mapped onto its part of the sheet (the
// whole sheet, the left or right half, or a quarter), 80 x 62 cells filling it.
void SetSheetMapping(Engine& e, DeviceContext& dc, int sectionPage);
// DrawSheetFrame: the frame around the pages of a sheet of two or four, with the lines
// between them; nothing for one page per sheet.
void DrawSheetFrame(Engine& e, DeviceContext& dc);
// PrintPicture: the picture drawn into the device rectangle of its cells on page N's part
// of the sheet.
void PrintPicture(Engine& e, PictureEntry& entry, DeviceContext& dc, int sectionPage);

}  // namespace kalvo
