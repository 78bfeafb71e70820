#pragma once
// Drawing rendering: the records of a drawing (lines, circular and elliptic arcs, arrows,
// texts) drawn onto a canvas, through a transform of drawing units (y upwards) into device
// units (y downwards), and a drawing fitted into a page rectangle with its proportions kept.
//
// A drawing point (x, y) maps to X = trunc(x S) + OX, Y = H + OY - trunc(y S), the products
// in single precision; arc end points and text origins are worked in double precision.
// Angles are in degrees, 0.017453294 radians to the degree.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace kalvo {

// What the renderer keeps between calls: the transform and text font of the record pass in
// hand, the target and fitted rectangle of the last fit, the extents of the drawing last
// prepared and the placement flag of the sheet printing. It lives in the engine.
struct DrawingRenderer {
    // The transform of the record pass in hand.
    std::int32_t height = 0;
    std::int32_t originX = 0, originY = 0;
    float scale = 1.f;
    // The height and angle of the last font made for a text (-1: none yet).
    std::int32_t fontHeight = -1, fontAngle = -1;
    // The solid pen (width 10) and the dotted pen (width 1) are made.
    bool pensMade = false;
    // The last target rectangle and the rectangle fitted into it.
    bool fitted = false;
    GfxRect fitTarget{}, fitRect{};
    // The extents (thousandths of drawing units) of the drawing last prepared.
    std::int32_t preparedExtentX = 0, preparedExtentY = 0;
    // Set (1) by the sheet printing while it draws a page picture into a sheet.
    int sheetPlacementFlag = 0;
};

inline constexpr double kRadiansPerDegree = 0.017453294;
inline constexpr double kDrawingPi = 3.1415929;
inline constexpr int kMaxSymbolChars = 99;

// The two pens of the drawings.
Pen drawingSolidPen();
Pen drawingDottedPen();
// The text font of a height (device units) and an angle (whole degrees).
Font drawingFont(std::int32_t height, std::int32_t angle);

// Primitives, in drawing units under the transform in hand.
void DrawMoveTo(DrawingRenderer& r, DeviceContext& dc, float x, float y);
void DrawLineTo(DrawingRenderer& r, DeviceContext& dc, float x, float y);
void DrawArc(DrawingRenderer& r, DeviceContext& dc, float cx, float cy, float rx, float ry,
             float start, float sweep);
void DrawArrow(DrawingRenderer& r, DeviceContext& dc, float tipX, float tipY, float tailX,
               float tailY, float barHalf);
void DrawSymbol(DrawingRenderer& r, DeviceContext& dc, float x, float y, std::string_view text,
                float height, float angle);
// A new text font of height h (device units) and angle a (whole degrees) in place of the
// one made before.
void SelectDrawingFont(DrawingRenderer& r, DeviceContext& dc, std::int32_t h, std::int32_t a);

// DrawRecords: records 0 to count - 1 (at most as many as there are) drawn in order under
// the transform (height H, origin (OX, OY), scale S); a "T" record ends the pass. The pen and
// font of the canvas are put back at the end.
void DrawRecords(DrawingRenderer& r, DeviceContext& dc, const std::vector<DrawingRecord>& records,
                 std::int32_t count, const std::vector<char>& data, std::int32_t height,
                 std::int32_t originX, std::int32_t originY, float scale);

// DrawLoadedDrawing: the records in thousandths of drawing units (S = 1000, origin (0, 0)),
// y turned over within the height of the drawing last prepared.
void DrawLoadedDrawing(DrawingRenderer& r, DeviceContext& dc,
                       const std::vector<DrawingRecord>& records, std::int32_t count,
                       const std::vector<char>& data);

// The rectangle a drawing of extents (EX, EY) takes in the target: the drawing's
// proportions kept and the rest left as equal bands on both sides (none for a difference of
// one device unit); none when an extent is below one thousandth or the target is empty.
std::optional<GfxRect> FitDrawing(const GfxRect& target, std::int32_t extentX, std::int32_t extentY);

// DrawDrawing: the drawing fitted into the target rectangle and drawn there, the view
// window (thousandths; right 0 = not set: the whole drawing) mapped isotropically onto the
// fitted rectangle. Outside the sheet printing the fitted rectangle is stored in `drawn`,
// drawing is clipped to it and the view window is painted with the brush first. A drawing
// without records, with an extent below one thousandth, or an empty target draws nothing.
void DrawDrawing(DrawingRenderer& r, const DrawingDescriptor& d, GfxRect& viewWindow,
                 GfxRect& drawn, DeviceContext& dc, const GfxRect& target);

}  // namespace kalvo
