#pragma once
// The canvas over a cairo surface: an image written as a PNG file, the pages of a PDF file
// or an SVG file, as the drawing library (libkalvo_drawing.so) that the engine opens on first
// use hands it out (drawing_canvas.h). Device units are the surface's own: pixels of the
// image; for PDF and SVG units of a resolution the caller chooses (e.g. 600 to the inch),
// scaled to the surface's points by 72 / resolution. The mapping of logical onto device
// units is the cairo matrix; lines are drawn without anti-aliasing, as a device context
// draws them.
//
// Fonts come from fontconfig by face name ("Arial" is Liberation Sans where that family is
// installed), sized so that ascent and descent together make the character cell height.
// Windows metafiles are played record by record (wmf_player.h), in the mapping set up by
// the caller; records of other kinds are skipped with one status-log line per picture. An
// enhanced metafile is not played: a thin grey frame with its file name stands in its place,
// with a status-log line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/graphics/drawing_canvas.h"
#include "platform/graphics/graphics.h"

namespace kalvo {

using CairoTarget = DrawingTarget;

class CairoCanvas final : public DrawingCanvas {
  public:
    // A target of width x height device units (each 1 to 32767; other sizes give a canvas
    // that draws nothing and does not finish), written to `path`: a PDF or SVG file is made
    // at once, a PNG image by finish(). The image starts white.
    CairoCanvas(CairoTarget target, std::int32_t width, std::int32_t height, std::string path,
                double unitsPerInch = 600.0, StatusLog log = {});
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // The drawing canvas's own (drawing_canvas.h).
    bool ok() const override;
    void setTitle(const std::string& title) override;
    void showPage() override;
    bool finish() override;
    bool writePng(const std::string& path) override;
    bool writeArea(const std::string& path, const GfxRect& area, bool asSvg) override;
    Colour pixel(std::int32_t x, std::int32_t y) override;

    void setTransparentBackground() override;
    void setOpaqueBackground() override;
    void setBackgroundColour(Colour c) override;
    void setTextColour(Colour c) override;
    void setTextCodePage(TextCodePage cp) override;
    void setTextMapping() override;
    void setIsotropicMapping() override;
    void setAnisotropicMapping() override;
    void setWindowOrigin(std::int32_t x, std::int32_t y) override;
    void setWindowExtent(std::int32_t x, std::int32_t y) override;
    void setViewportOrigin(std::int32_t x, std::int32_t y) override;
    void setViewportExtent(std::int32_t x, std::int32_t y) override;
    void setPen(const Pen& p) override;
    Pen pen() const override;
    void setBrush(const Brush& b) override;
    Brush brush() const override;
    void setFont(const Font& f) override;
    Font font() const override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void arc(const GfxRect& box, GfxPoint start, GfxPoint end) override;
    void ellipse(const GfxRect& box) override;
    void rectangle(const GfxRect& box) override;
    void fillRect(const GfxRect& box, const Brush& b) override;
    void setClipRect(const GfxRect& deviceBox) override;
    void clearClip() override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    GfxSize textExtent(std::string_view text) override;
    std::int32_t averageCharWidth() override;
    GfxSize targetSize() override;
    GfxRect clientRect() override;
    void playMetafile(const Metafile& m, const GfxRect& target) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Releases the static caches of cairo and fontconfig; for a program that has drawn text,
// just before it ends (a leak check counts them otherwise). No canvas may be in use.
void releaseCanvasCaches();

}  // namespace kalvo
