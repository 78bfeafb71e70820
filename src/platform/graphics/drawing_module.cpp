// The drawing library's one exported function: the table of its services, the cairo canvas
// and the release of the caches of cairo and fontconfig.

#include <memory>

#include "platform/graphics/cairo_canvas.h"
#include "platform/graphics/drawing_library.h"

namespace kalvo {

namespace {

DrawingCanvas* openCairoCanvas(DrawingTarget target, std::int32_t width, std::int32_t height,
                               const std::string& path, double unitsPerInch,
                               const DrawingCanvas::StatusLog& log) {
    // Owned by the caller from here on: it deletes the canvas through its virtual destructor.
    return std::make_unique<CairoCanvas>(target, width, height, path, unitsPerInch, log).release();
}

constexpr DrawingLibrary kLibrary{kDrawingLibraryInterface, KALVO_VERSION, &openCairoCanvas,
                                  &releaseCanvasCaches};

}  // namespace

}  // namespace kalvo

extern "C" __attribute__((visibility("default"))) const kalvo::DrawingLibrary*
kalvo_drawing_library() {
    return &kalvo::kLibrary;
}
