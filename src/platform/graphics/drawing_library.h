#pragma once
// What the drawing library (libkalvo_drawing.so) hands to the engine that opens it: one C
// function, kalvo_drawing_library, giving a table of its services. The table carries the
// interface version and the version of the build, and the engine takes it only when both
// are its own: the canvases cross between the two as C++ objects, which only a library of
// the same build lays out alike.

#include <cstdint>
#include <string>

#include "platform/graphics/drawing_canvas.h"

namespace kalvo {

inline constexpr int kDrawingLibraryInterface = 1;
inline constexpr const char* kDrawingLibraryFile = "libkalvo_drawing.so";
inline constexpr const char* kDrawingLibraryEntry = "kalvo_drawing_library";

struct DrawingLibrary {
    int interfaceVersion;  // kDrawingLibraryInterface
    const char* buildVersion;  // KALVO_VERSION of the build
    // A new canvas (see openDrawingCanvas), owned by the caller.
    DrawingCanvas* (*open)(DrawingTarget target, std::int32_t width, std::int32_t height,
                           const std::string& path, double unitsPerInch,
                           const DrawingCanvas::StatusLog& log);
    void (*releaseCaches)();
};

// The type of kalvo_drawing_library, the library's one exported symbol.
using DrawingLibraryEntry = const DrawingLibrary* (*)();

}  // namespace kalvo
