#pragma once
// The canvas the page pictures, the drawings, the text screen and the printing draw on: a
// device context with the platform's mapping of logical onto device units, pens, brushes,
// fonts, lines, elliptic arcs, rectangles, clipping and rotated text. Its backends are a
// cairo surface (PNG image, PDF page, SVG file), a Windows metafile in memory, and the
// recording fake of the tests.
//
// Texts reach a canvas as bytes of code page 437 (the report's characters) and are turned
// into UTF-8 by one table, unless the canvas is told to pass them through (the Chinese
// report, whose bytes are not code page 437).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kalvo {

struct GfxRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const GfxRect&) const = default;
};
struct GfxPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const GfxPoint&) const = default;
};
struct GfxSize {
    std::int32_t cx = 0, cy = 0;
    bool operator==(const GfxSize&) const = default;
};

// A coordinate worked in a wider type, held to the 32-bit plane of the canvas (a real is
// truncated toward zero; NaN gives 0): a value beyond the plane lies far off any page and
// is never wrapped or converted out of range.
inline std::int32_t planeCoord(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
inline std::int32_t planeCoord(double v) {
    if (std::isnan(v)) return 0;
    if (v <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (v >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// A pen: solid or dotted lines of a width in logical units (0 or 1: one device pixel), or
// none at all.
enum class PenStyle { Solid, Dot, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    std::int32_t width = 1;
    Colour colour = kBlack;
    bool operator==(const Pen&) const = default;
};
// A brush: what fills a closed figure; none leaves its inside as it is.
enum class BrushStyle { Solid, Null };
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = kWhite;
    bool operator==(const Brush&) const = default;
};
// A font: face name, character cell height in logical units, weight (400 normal, 700 bold)
// and escapement (the angle of the text line in tenths of a degree, counter-clockwise).
struct Font {
    std::string face = "Arial";
    std::int32_t height = 0;
    std::int32_t weight = 400;
    std::int32_t escapement = 0;
    bool operator==(const Font&) const = default;
};

// ---- Mapping of logical onto device units ----

// Text: one logical unit is one device unit, y downwards. Anisotropic: the window (origin
// and extent, logical) maps onto the viewport (origin and extent, device). Isotropic: as
// anisotropic, with one scale for both axes: the smaller of the two wins and the viewport
// extent of the other axis shrinks to it, its sign kept.
enum class MapMode { Text, Isotropic, Anisotropic };
struct Mapping {
    MapMode mode = MapMode::Text;
    GfxPoint windowOrg{}, viewportOrg{};
    GfxSize windowExt{1, 1}, viewportExt{1, 1};

    // The viewport extent in force (isotropic: shrunk to the common scale).
    GfxSize effectiveViewportExtent() const;
    // Device units per logical unit along x and y (signed).
    double scaleX() const;
    double scaleY() const;
    // A logical point in device units (not truncated).
    double toDeviceX(double x) const;
    double toDeviceY(double y) const;
};

// ---- Text ----

enum class TextCodePage { Oem437, PassThrough };
// The UTF-8 text of code page 437 bytes (the unicode.org table).
std::string cp437ToUtf8(std::string_view bytes);
// The UTF-8 text of Windows ANSI bytes, as a metafile's texts hold them: Latin-1, with
// 0x83 the florin and the rest of the 0x80 row '?'.
std::string ansiToUtf8(std::string_view bytes);
// The text itself where it is valid UTF-8; every byte that does not start or continue a
// valid sequence becomes '?'.
std::string validUtf8(std::string_view bytes);

// ---- The device context ----

struct Metafile;

class DeviceContext {
  public:
    virtual ~DeviceContext() = default;

    // Background of text cells and of the gaps of dotted lines: left as it is (transparent)
    // or painted in the background colour (opaque).
    virtual void setTransparentBackground() = 0;
    virtual void setOpaqueBackground() = 0;
    virtual void setBackgroundColour(Colour c) = 0;
    virtual void setTextColour(Colour c) = 0;
    virtual void setTextCodePage(TextCodePage cp) = 0;

    virtual void setTextMapping() = 0;
    virtual void setIsotropicMapping() = 0;
    virtual void setAnisotropicMapping() = 0;
    virtual void setWindowOrigin(std::int32_t x, std::int32_t y) = 0;
    virtual void setWindowExtent(std::int32_t x, std::int32_t y) = 0;
    virtual void setViewportOrigin(std::int32_t x, std::int32_t y) = 0;
    virtual void setViewportExtent(std::int32_t x, std::int32_t y) = 0;

    // The objects in use; a selection replaces the one before, which the caller may keep to
    // put it back.
    virtual void setPen(const Pen& p) = 0;
    virtual Pen pen() const = 0;
    virtual void setBrush(const Brush& b) = 0;
    virtual Brush brush() const = 0;
    virtual void setFont(const Font& f) = 0;
    virtual Font font() const = 0;

    // Figures, in logical units. lineTo draws from the current point and moves it. arc: the
    // part of the ellipse inside the box from the radial through `start` to the radial
    // through `end`, counter-clockwise as shown on the device (one radial for both: the
    // whole ellipse); the current point does not move. ellipse and rectangle: outlined with
    // the pen and filled with the brush.
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    virtual void arc(const GfxRect& box, GfxPoint start, GfxPoint end) = 0;
    virtual void ellipse(const GfxRect& box) = 0;
    virtual void rectangle(const GfxRect& box) = 0;
    virtual void fillRect(const GfxRect& box, const Brush& b) = 0;
    // Drawing limited to a rectangle in device units (right and bottom excluded), and the
    // limit removed.
    virtual void setClipRect(const GfxRect& deviceBox) = 0;
    virtual void clearClip() = 0;

    // Text with the top left of its cell at the point, along the font's escapement.
    virtual void textOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // Width and height of the text's cells, and the average character width, in logical
    // units.
    virtual GfxSize textExtent(std::string_view text) = 0;
    virtual std::int32_t averageCharWidth() = 0;

    // The size of the target (image, page) in device units, and the client rectangle.
    virtual GfxSize targetSize() = 0;
    virtual GfxRect clientRect() = 0;
    virtual void playMetafile(const Metafile& m, const GfxRect& target) = 0;
};

}  // namespace kalvo
