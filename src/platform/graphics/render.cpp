/*
 * Plays the records of a drawing onto a device context. DrawDrawing fits the drawing into the
 * target and sets an isotropic mapping; DrawLoadedDrawing then has DrawRecords work through the
 * records and hand them to the line, arc, arrow and text functions. These share the
 * DrawingRenderer: its scale, height and origin must be set before they run, which DrawRecords
 * does, and its font height and angle remember the last font chosen for a text. Drawing units with
 * y upwards first become whole logical units with y downwards, which the context's mapping then
 * brings to the device.
 */
#include "platform/graphics/render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kalvo {

namespace {

// Logical units: at the loaded scale of 1000 this is a hundredth of a drawing unit, so the line
// thickens and thins with the fit.
constexpr std::int32_t kSolidPenWidth = 10;
constexpr std::int32_t kDottedPenWidth = 1;
constexpr std::int32_t kFirstFontHeight = 100;
constexpr float kLoadedScale = 1000.f;
constexpr double kArrowWing = 0.12;         // drawing units from the tip
constexpr double kArrowWingAngle = 10.0;    // degrees either side of the shaft
constexpr double kArrowStraight = 0.00001;  // tail and tip on one vertical or horizontal
constexpr double kArrowBarSnap = 0.02;
constexpr std::int32_t kArcSnap = 2;        // device units
constexpr double kWholeEllipse = 359.99;    // degrees
constexpr double kTextLift = 1.2;           // character heights from the anchor to the cell top

// A real truncated toward zero into the range of a device coordinate (NaN: 0).
std::int32_t truncDevice(double v) { return planeCoord(v); }

std::int32_t clampSum(std::int64_t v) { return planeCoord(v); }

// X = trunc(x S) + OX and Y = H + OY - trunc(y S), the product in single precision.
std::int32_t deviceX(const DrawingRenderer& r, float x) {
    // The float product is rounded before it is truncated, which can decide the unit: 0.29f times
    // 1000 rounds to 290, while the same product in double precision stays just below and would
    // truncate to 289.
    const float p = x * r.scale;
    return clampSum(std::int64_t{truncDevice(p)} + r.originX);
}
std::int32_t deviceY(const DrawingRenderer& r, float y) {
    // y is subtracted from the height to turn the axis over: with height 2000, origin 0 and scale
    // 1000, y = 0.5 gives 1500.
    const float p = y * r.scale;
    return clampSum(std::int64_t{r.height} + r.originY - truncDevice(p));
}
// The same for a value already scaled (double precision).
std::int32_t deviceXd(const DrawingRenderer& r, double scaled) {
    return clampSum(std::int64_t{truncDevice(scaled)} + r.originX);
}
std::int32_t deviceYd(const DrawingRenderer& r, double scaled) {
    return clampSum(std::int64_t{r.height} + r.originY - truncDevice(scaled));
}

void trace(std::string_view /*label*/, std::int32_t /*x*/, std::int32_t /*y*/) {}

}  // namespace

Pen drawingSolidPen() { return Pen{PenStyle::Solid, kSolidPenWidth, kBlack}; }
Pen drawingDottedPen() { return Pen{PenStyle::Dot, kDottedPenWidth, kBlack}; }

Font drawingFont(std::int32_t height, std::int32_t angle) {
    Font f;
    f.face = "Arial";
    // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart; it ends as
    // the highest one.
    f.height = height < 0 ? clampSum(-std::int64_t{height}) : height;
    f.weight = 400;
    // Whole degrees become tenths: 45 gives 450.
    f.escapement = clampSum(std::int64_t{angle} * 10);
    return f;
}

void DrawMoveTo(DrawingRenderer& r, DeviceContext& dc, float x, float y) {
    const std::int32_t X = deviceX(r, x), Y = deviceY(r, y);
    trace("MOVE TO", X, Y);
    dc.moveTo(X, Y);
}

void DrawLineTo(DrawingRenderer& r, DeviceContext& dc, float x, float y) {
    const std::int32_t X = deviceX(r, x), Y = deviceY(r, y);
    trace("DRAW LINE", X, Y);
    dc.lineTo(X, Y);
}

void DrawArc(DrawingRenderer& r, DeviceContext& dc, float cx, float cy, float rx, float ry,
             float start, float sweep) {
    GfxRect box;
    box.left = deviceX(r, cx - rx);
    box.right = deviceX(r, cx + rx);
    box.top = deviceY(r, cy + ry);
    box.bottom = deviceY(r, cy - ry);
    // A negative radius or scale turns the box inside out; the swaps put its edges back in order.
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);

    const double S = r.scale;
    const double a0 = static_cast<double>(start) * kRadiansPerDegree;
    const double a1 = (static_cast<double>(start) + static_cast<double>(sweep)) * kRadiansPerDegree;
    const auto point = [&](double a) {
        return GfxPoint{deviceXd(r, (rx * std::cos(a) + cx) * S),
                        deviceYd(r, (ry * std::sin(a) + cy) * S)};
    };
    const GfxPoint s = point(a0);
    GfxPoint e = point(a1);
    // Ends that differ by a single unit on an axis are made equal on that axis. When both axes
    // agree, start and end share one radial, which arc takes as the whole ellipse.
    if (std::abs(std::int64_t{e.x} - s.x) < kArcSnap) e.x = s.x;
    if (std::abs(std::int64_t{e.y} - s.y) < kArcSnap) e.y = s.y;

    const Brush before = dc.brush();
    // Without a brush the ellipse call leaves what was drawn inside it untouched; the caller's
    // brush is put back below.
    dc.setBrush(Brush{BrushStyle::Null, kWhite});
    // arc runs counter-clockwise only, so a negative sweep is drawn from its end back to its
    // start. A sweep beyond 359.99 degrees either way skips the end points and closes the figure.
    if (std::abs(static_cast<double>(sweep)) > kWholeEllipse)
        dc.ellipse(box);
    else if (sweep >= 0)
        dc.arc(box, s, e);
    else
        dc.arc(box, e, s);
    dc.setBrush(before);
    // arc leaves the current point alone, so it is moved to the end of the sweep; a line record
    // that follows continues from there.
    dc.moveTo(e.x, e.y);
}

void DrawArrow(DrawingRenderer& r, DeviceContext& dc, float tipX, float tipY, float tailX,
               float tailY, float barHalf) {
    const double a = tipX, b = tipY, c = tailX, d = tailY, e = barHalf;
    // f is the direction from the tip back to the tail. atan covers only the right half plane, so
    // pi is added when the tail lies left of the tip: tip (0, 0) and tail (-1, 1) give -45 + 180 =
    // 135 degrees. The first two cases avoid a division by nearly zero and give exact axis
    // directions.
    double f = 0.0;
    if (std::abs(c - a) < kArrowStraight)
        f = d > b ? kDrawingPi / 2 : -kDrawingPi / 2;
    else if (std::abs(d - b) < kArrowStraight)
        f = c > a ? 0.0 : kDrawingPi;
    else
        f = std::atan((d - b) / (c - a)) + (a > c ? kDrawingPi : 0.0);
    const double wing = kArrowWingAngle * kRadiansPerDegree;
    const auto fx = [](double v) { return static_cast<float>(v); };

    DrawMoveTo(r, dc, tailX, tailY);
    DrawLineTo(r, dc, tipX, tipY);
    // From the tip to one wing, across to the other and back: the head is a closed triangle,
    // outlined but not filled.
    DrawLineTo(r, dc, fx(a + kArrowWing * std::cos(f + wing)), fx(b + kArrowWing * std::sin(f + wing)));
    DrawLineTo(r, dc, fx(a + kArrowWing * std::cos(f - wing)), fx(b + kArrowWing * std::sin(f - wing)));
    DrawLineTo(r, dc, tipX, tipY);

    // The bar crosses the tip at right angles to the shaft, barHalf to each side. For a horizontal
    // shaft with f = 0 it runs from (a, b + e) to (a, b - e). Ends closer than 0.02 on an axis are
    // made equal so that truncation cannot tilt a nearly straight bar by a unit.
    double px = a - e * std::sin(f), py = b + e * std::cos(f);
    const double qx = a + e * std::sin(f), qy = b - e * std::cos(f);
    if (std::abs(px - qx) < kArrowBarSnap) px = qx;
    if (std::abs(py - qy) < kArrowBarSnap) py = qy;
    DrawMoveTo(r, dc, fx(px), fx(py));
    DrawLineTo(r, dc, fx(qx), fx(qy));
}

void SelectDrawingFont(DrawingRenderer&, DeviceContext& dc, std::int32_t h, std::int32_t a) {
    dc.setFont(drawingFont(h, a));
}

void DrawSymbol(DrawingRenderer& r, DeviceContext& dc, float x, float y, std::string_view text,
                float height, float angle) {
    // The text ends at the length limit or at its first NUL, whichever comes first.
    text = text.substr(0, std::min<std::size_t>(text.size(), kMaxSymbolChars));
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    const std::int32_t h = truncDevice(height * r.scale);
    const std::int32_t a = truncDevice(angle);
    // The font is selected only when its truncated height or angle changes. This holds as long as
    // nothing else changes the context's font between texts, so DrawRecords resets the remembered
    // pair at its start.
    if (h != r.fontHeight || a != r.fontAngle) {
        r.fontHeight = h;
        r.fontAngle = a;
        SelectDrawingFont(r, dc, h, a);
    }
    const double rad = a * kRadiansPerDegree;
    // The text is placed by the top left of its cell, so the anchor is moved 1.2 heights along the
    // font's upward direction. With h = 100 that is 120 units up at angle 0, and 120 units to the
    // left at 90 degrees.
    const double lift = kTextLift * h;
    const std::int32_t X0 =
        deviceXd(r, static_cast<double>(x) * r.scale - lift * std::sin(rad));
    const std::int32_t Y0 =
        deviceYd(r, static_cast<double>(y) * r.scale + lift * std::cos(rad));
    trace("SYMBOL", X0, Y0);
    if (!text.empty()) dc.textOut(X0, Y0, text);
    // Even an empty text leaves the current point at the anchor, not at the end of the text.
    DrawMoveTo(r, dc, x, y);
}

void DrawRecords(DrawingRenderer& r, DeviceContext& dc, const std::vector<DrawingRecord>& records,
                 std::int32_t count, const std::vector<char>& data, std::int32_t height,
                 std::int32_t originX, std::int32_t originY, float scale) {
    // No font is remembered yet. The starting font selected below is not recorded here either, so
    // a first text of height 100 at angle 0 still selects its own.
    r.fontHeight = -1;
    r.fontAngle = -1;
    dc.setTransparentBackground();
    r.height = height;
    r.originX = originX;
    r.originY = originY;
    r.scale = scale;
    // The caller's pen and font are put back after the loop; the transparent background and the
    // current point stay as the records leave them.
    const Pen pen = dc.pen();
    dc.setPen(drawingSolidPen());
    const Font font = dc.font();
    SelectDrawingFont(r, dc, kFirstFontHeight, 0);

    // The count may be larger than the vector or negative; the smaller number wins and a negative
    // count draws nothing.
    const std::size_t n = std::min<std::size_t>(records.size(), count > 0 ? std::size_t(count) : 0);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawingRecord& rec = records[i];
        const auto& v = rec.f;
        bool stop = false;
        switch (rec.letter) {
            case 'M': DrawMoveTo(r, dc, v[0], v[1]); break;
            case 'D': DrawLineTo(r, dc, v[0], v[1]); break;
            // A circle is an ellipse with the third value as both radii, which moves its start and
            // sweep one field forward compared with 'E'.
            case 'C': DrawArc(r, dc, v[0], v[1], v[2], v[2], v[3], v[4]); break;
            case 'E': DrawArc(r, dc, v[0], v[1], v[2], v[3], v[4], v[5]); break;
            // The record holds the tail before the tip, while DrawArrow takes the tip first.
            case 'A': DrawArrow(r, dc, v[2], v[3], v[0], v[1], v[4]); break;
            case 'S': {
                // The text from byte trunc(value 6), trunc(value 5) characters long: the
                // part of it that lies inside the data block.
                const std::int64_t from = truncDevice(v[5]);
                const std::int64_t length = truncDevice(v[4]);
                std::string_view text;
                if (from >= 0 && length > 0 && from < static_cast<std::int64_t>(data.size())) {
                    // A text that runs past the block is cut: from 7 with length 5 in 10 bytes
                    // gives 3 characters.
                    const auto avail = static_cast<std::int64_t>(data.size()) - from;
                    text = std::string_view(data.data() + from,
                                            static_cast<std::size_t>(std::min(length, avail)));
                }
                DrawSymbol(r, dc, v[0], v[1], text, v[2], v[3]);
                break;
            }
            // A first value from 1 up to but not including 2 gives the solid pen, any other the
            // dotted one. The choice holds until the next 'L' or the end of the records.
            case 'L':
                dc.setPen(pen);
                dc.setPen(truncDevice(v[0]) == 1 ? drawingSolidPen() : drawingDottedPen());
                break;
            // A break here leaves only the switch, so the flag is needed to end the loop. Unknown
            // letters are passed over and the records after them still drawn.
            case 'T': stop = true; break;
            default: break;
        }
        if (stop) break;
    }
    dc.setFont(font);
    dc.setPen(pen);
}

void DrawLoadedDrawing(DrawingRenderer& r, DeviceContext& dc,
                       const std::vector<DrawingRecord>& records, std::int32_t count,
                       const std::vector<char>& data) {
    // The scale of 1000 matches extents kept in thousandths. With an extent of 8 units the height
    // is 8000, so y = 8 lands at 0 and y = 0 at 8000. preparedExtentY must be set before this
    // call.
    DrawRecords(r, dc, records, count, data, r.preparedExtentY, 0, 0, kLoadedScale);
}

std::optional<GfxRect> FitDrawing(const GfxRect& target, std::int32_t extentX,
                                  std::int32_t extentY) {
    if (extentX < 1 || extentY < 1) return std::nullopt;
    const std::int64_t w = std::int64_t{target.right} - target.left;
    const std::int64_t h = std::int64_t{target.bottom} - target.top;
    if (w <= 0 || h <= 0) return std::nullopt;
    const double q = static_cast<double>(extentX) / static_cast<double>(extentY);
    const double wh = static_cast<double>(w) / static_cast<double>(h);
    std::int64_t fw = w, fh = h;
    // Both at most the target's own side: no overflow.
    if (wh > q) fw = static_cast<std::int64_t>(std::ceil(static_cast<double>(h) * q));
    if (wh < q) fh = static_cast<std::int64_t>(std::ceil(static_cast<double>(w) / q));
    GfxRect f = target;
    // A difference of one unit comes from rounding up and is ignored; the target's side is then
    // kept.
    if (std::abs(fw - w) > 1) {
        f.left = clampSum(target.left + (w - fw) / 2);
        f.right = clampSum(std::int64_t{f.left} + fw);
    } else if (std::abs(fh - h) > 1) {
        f.top = clampSum(target.top + (h - fh) / 2);
        f.bottom = clampSum(std::int64_t{f.top} + fh);
    }
    return f;
}

void DrawDrawing(DrawingRenderer& r, const DrawingDescriptor& d, GfxRect& viewWindow,
                 GfxRect& drawn, DeviceContext& dc, const GfxRect& target) {
    if (d.records.empty() || d.count <= 0) return;
    const std::int32_t EX = d.extentX, EY = d.extentY;
    // The fit is kept for the same target and the same proportions of drawing.
    if (!r.fitted || !(r.fitTarget == target) || r.preparedExtentX != EX ||
        r.preparedExtentY != EY) {
        const auto fit = FitDrawing(target, EX, EY);
        // Leaves before anything is changed: the earlier fit, the caller's rectangles and the
        // context stay as they were.
        if (!fit) return;
        r.fitted = true;
        r.fitTarget = target;
        r.fitRect = *fit;
    }
    r.pensMade = true;
    // Stored only after the comparison above, which needs the extents of the previous drawing, and
    // before DrawLoadedDrawing, which takes its height from here.
    r.preparedExtentX = EX;
    r.preparedExtentY = EY;
    const GfxRect fit = r.fitRect;
    const GfxRect whole{0, 0, EX, EY};
    const bool sheet = r.sheetPlacementFlag != 0;
    GfxRect view = whole;
    if (!sheet) {
        drawn = fit;
        // A right edge of 0 marks a window not yet set; the caller's rectangle is then filled with
        // the whole drawing. An empty or inverted window is left alone, and the whole drawing is
        // shown instead.
        if (viewWindow.right == 0) viewWindow = whole;
        if (viewWindow.right > viewWindow.left && viewWindow.bottom > viewWindow.top)
            view = viewWindow;
    }
    // The view is mapped onto the fitted rectangle, and this mapping stays in force after the
    // return. A view 8000 wide on a fit 800 wide gives 0.1 device units per logical unit, so the
    // solid pen of 10 is one device unit wide.
    dc.setIsotropicMapping();
    dc.setWindowOrigin(view.left, view.top);
    dc.setWindowExtent(view.right - view.left, view.bottom - view.top);
    dc.setViewportOrigin(fit.left, fit.top);
    dc.setViewportExtent(fit.right - fit.left, fit.bottom - fit.top);
    if (!sheet) {
        // The clip excludes its right and bottom edges, so one unit is added to keep lines lying
        // exactly on the fit's border.
        dc.setClipRect(GfxRect{fit.left, fit.top, clampSum(std::int64_t{fit.right} + 1),
                               clampSum(std::int64_t{fit.bottom} + 1)});
        const Pen pen = dc.pen();
        // Without a pen the rectangle only fills the view with the caller's current brush. It has
        // to come before the records, which it would otherwise cover.
        dc.setPen(Pen{PenStyle::Null, 0, kBlack});
        dc.rectangle(view);
        dc.setPen(pen);
    }
    DrawLoadedDrawing(r, dc, d.records, d.count, d.data);
    // Removes the limit altogether; a clip the caller had set before is not brought back.
    if (!sheet) dc.clearClip();
}

}  // namespace kalvo
