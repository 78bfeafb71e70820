#pragma once
// Playing a Windows metafile onto a canvas: the records the metafile canvas writes (pens,
// brushes and fonts made, selected and deleted through the object table; background mode
// and colours; lines, arcs, ellipses, rectangles and texts; clipping to a rectangle and its
// removal) drawn in the mapping the caller set up (a placeable metafile's box onto its
// target, or the text mapping): the metafile's own mapping-mode, window and viewport
// records are passed over. Texts are in the Windows ANSI code page. Any other record is
// skipped; the result counts the records skipped. The canvas's pen, brush and font are put
// back at the end.

#include <functional>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace kalvo {

// A rectangle in logical units of the canvas's mapping as device units (for clipping).
using LogicalToDevice = std::function<GfxRect(const GfxRect&)>;

struct MetafilePlay {
    int played = 0;   // records drawn or applied
    int skipped = 0;  // records of kinds not played
    bool truncated = false;  // the records ran past the end of the bits
};

MetafilePlay PlayWindowsMetafile(DeviceContext& dc, const Metafile& m, const LogicalToDevice& toDevice);

}  // namespace kalvo
