#pragma once
// The canvases that draw into files: an image written as a PNG file, the pages of a PDF file
// or an SVG file. They come from the drawing library (libkalvo_drawing.so, the cairo canvas
// with its fontconfig fonts), a shared library of its own that the engine opens the first
// time a host asks for a drawing: a design run, which draws nothing, loads neither it nor the
// drawing libraries it stands on. It is opened by its full path in the folder of the module
// that holds this code (libkalvo.so, or a test program), never searched for.
//
// Device units are the target's own: pixels of the image; for PDF and SVG units of a
// resolution the caller chooses (e.g. 600 to the inch).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kalvo.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

enum class DrawingTarget { Png, Pdf, Svg };

// The most pixels of an image canvas: a larger one is not made (4 bytes a pixel).
inline constexpr std::int64_t kMostImagePixels = KALVO_MOST_IMAGE_PIXELS;

class DrawingCanvas : public DeviceContext {
  public:
    using StatusLog = std::function<void(std::string_view)>;

    // True while the target and its drawing context are sound.
    virtual bool ok() const = 0;
    // PDF: the document's title (no effect on other targets).
    virtual void setTitle(const std::string& title) = 0;
    // PDF: ends the page in hand and starts the next (no effect on other targets).
    virtual void showPage() = 0;
    // Writes the PNG image or closes the PDF or SVG file; true when the file is complete.
    // Drawing after it does nothing.
    virtual bool finish() = 0;
    // PNG: the image as drawn so far written to `path`, drawing going on afterwards; false
    // for another target or when the file cannot be written.
    virtual bool writePng(const std::string& path) = 0;
    // PNG: the area (in pixels) of the image as drawn so far written to `path`, as a PNG
    // image of its size or as an SVG picture of its size holding it; false for another
    // target, an empty area or a file that cannot be written.
    virtual bool writeArea(const std::string& path, const GfxRect& area, bool asSvg) = 0;
    // PNG: the colour of the image's pixel (x, y) as drawn so far; black outside the image
    // or for another target.
    virtual Colour pixel(std::int32_t x, std::int32_t y) = 0;
};

// A canvas of width x height device units (each 1 to 32767; other sizes give a canvas that
// is not ok(), and an image of more than kMostImagePixels none) written to `path`: a PDF or
// SVG file is made at once, a PNG image by finish(). The image starts white. The drawing library is loaded on the first call; when it
// cannot be, there is no canvas (null) and `log` says why, at every call.
std::unique_ptr<DrawingCanvas> openDrawingCanvas(DrawingTarget target, std::int32_t width,
                                                 std::int32_t height, std::string path,
                                                 double unitsPerInch = 600.0,
                                                 DrawingCanvas::StatusLog log = {});

// Releases the process-wide caches of the drawing libraries (cairo, fontconfig) when the
// drawing library has been loaded; for a host done with drawing. No canvas may be in use.
void releaseDrawingCaches();

}  // namespace kalvo
