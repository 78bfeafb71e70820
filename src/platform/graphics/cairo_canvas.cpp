/*
 * Draws device-context style calls onto a cairo surface, with all state in one private struct. The
 * setters for mapping, pen, brush, font and colours only store them; a drawing call reads them at
 * the moment it draws and converts logical coordinates to device units itself, so the cairo matrix
 * carries just the resolution scale. Shapes build a path, fill it, then stroke it, and leave the
 * path empty for the next call. Once the context is missing, in error or finished, drawing calls
 * do nothing. A PNG is encoded by finish(), while PDF and SVG surfaces are opened on their file at
 * construction.
 */
#include "platform/graphics/cairo_canvas.h"

#include "platform/graphics/wmf_player.h"
#include "platform/recfile/recfile.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kalvo {

namespace {

constexpr std::int32_t kMaxSurfaceSide = 32767;
constexpr double kPointsPerInch = 72.0;
constexpr double kDefaultTextPixels = 16.0;  // a font of height 0: the device's default
constexpr double kDotOn = 1.0, kDotOff = 2.0;  // device units of a dotted line
constexpr int kBoldWeight = 600;
constexpr Colour kFrameGrey{160, 160, 160};  // the frame in place of an enhanced metafile
constexpr std::int32_t kNameHeight = 12, kNameInset = 2;
constexpr std::string_view kAverageSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

void source(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// Guards values that divide or become a cairo scale. A zero scale makes the matrix singular, and a
// cairo context keeps its first error for good, so one such call would stop all later drawing.
bool usable(double v) { return std::isfinite(v) && v != 0.0; }

// A PNG image written as every output of the engine is: made whole beside its file and
// renamed over it, and only over a regular file (never through a symbolic link planted
// under the name, never into a FIFO that nobody reads).
bool writePngFile(cairo_surface_t* surface, const std::string& path) {
    std::string bytes;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS) return false;
    return writeFileWhole(path, bytes, true);
}

}  // namespace

struct CairoCanvas::Impl {
    CairoTarget target;
    std::int32_t width = 0, height = 0;
    std::string path;
    double base = 1.0;  // surface units per device unit
    StatusLog log;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool finished = false;

    Mapping mapping;
    Pen pen{};
    Brush brush{};
    Font font{"System", 0, 400, 0};
    bool opaque = true;
    Colour background = kWhite;
    Colour textColour = kBlack;
    TextCodePage codePage = TextCodePage::Oem437;
    double curX = 0, curY = 0;  // the current point, logical

    bool live() const { return cr != nullptr && !finished && cairo_status(cr) == CAIRO_STATUS_SUCCESS; }
    bool mappable() const { return usable(mapping.scaleX()) && usable(mapping.scaleY()); }

    // Device units: the surface scaled by the resolution.
    void deviceSpace() {
        // Starts from the identity so that repeated calls do not multiply the scale.
        cairo_identity_matrix(cr);
        cairo_scale(cr, base, base);
    }
    double dx(double x) const { return mapping.toDeviceX(x); }
    double dy(double y) const { return mapping.toDeviceY(y); }
    // The pen's width in device units: 0 or 1 logical unit is one device unit.
    double penWidth() const {
        if (pen.width <= 1) return 1.0;
        // A pen has one width but the axes may scale differently, so the mean is used: width 3
        // under scales 2 and 4 gives 9 device units. The floor of 1 keeps a scaled-down pen
        // visible.
        const double s = (std::abs(mapping.scaleX()) + std::abs(mapping.scaleY())) / 2.0;
        return std::max(1.0, pen.width * s);
    }
    // Strokes the path (device coordinates) with the pen; the path is cleared.
    void stroke() {
        // Even an invisible pen has to drop the path, or the next shape would be drawn together
        // with this one.
        if (pen.style == PenStyle::Null) {
            cairo_new_path(cr);
            return;
        }
        // Cairo applies the matrix in force at the stroke to the line width, so it must be the
        // plain device scale here; the path points were fixed when they were added.
        deviceSpace();
        const double w = penWidth();
        cairo_set_line_width(cr, w);
        if (pen.style == PenStyle::Dot) {
            // An opaque background shows in the gaps: a solid line in the background colour goes
            // down first, and the path is kept for the dots on top.
            if (opaque) {
                source(cr, background);
                cairo_set_dash(cr, nullptr, 0, 0);
                cairo_stroke_preserve(cr);
            }
            // Dashes grow with the pen: a 2-unit pen draws 2 on and 4 off.
            const double dashes[2] = {kDotOn * w, kDotOff * w};
            cairo_set_dash(cr, dashes, 2, 0);
        } else {
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        source(cr, pen.colour);
        cairo_stroke(cr);
    }
    void fillPreserve(const Brush& b) {
        if (b.style == BrushStyle::Null) return;
        source(cr, b.colour);
        cairo_fill_preserve(cr);
    }
    void deviceRect(const GfxRect& r) {
        const double l = dx(r.left), t = dy(r.top), rr = dx(r.right), b = dy(r.bottom);
        cairo_rectangle(cr, std::min(l, rr), std::min(t, b), std::abs(rr - l), std::abs(b - t));
    }
    // The ellipse inscribed in the box, in device units: centre and radii.
    struct Oval {
        double cx, cy, rx, ry;
    };
    Oval oval(const GfxRect& box) const {
        const double l = dx(box.left), r = dx(box.right), t = dy(box.top), b = dy(box.bottom);
        return {(l + r) / 2, (t + b) / 2, std::abs(r - l) / 2, std::abs(b - t) / 2};
    }
    // The device height of the font's cell and a face set to it.
    double cellHeight() const {
        // Height 0 skips the mapping and gives 16 device units at any scale. The sign of other
        // heights is dropped: 12 and -12 both give 24 under a scale of 2.
        if (font.height == 0) return kDefaultTextPixels;
        return std::abs(font.height * mapping.scaleY());
    }
    bool setFace() {
        deviceSpace();
        const double h = cellHeight();
        if (!usable(h)) return false;
        cairo_select_font_face(cr, font.face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               font.weight >= kBoldWeight ? CAIRO_FONT_WEIGHT_BOLD
                                                          : CAIRO_FONT_WEIGHT_NORMAL);
        // Measures the face at size 1, then scales by the ratio: if ascent and descent add up to
        // 1.25, a cell of 20 units gives font size 16. A face reporting no height takes the cell
        // height as its size.
        cairo_set_font_size(cr, 1.0);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        const double unit = fe.ascent + fe.descent;
        cairo_set_font_size(cr, unit > 0 ? h / unit : h);
        return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    }
    std::string utf8(std::string_view text) const {
        // Cairo puts the context in an error state on invalid UTF-8, so text that is not code page
        // 437 is checked first.
        return codePage == TextCodePage::Oem437 ? cp437ToUtf8(text) : validUtf8(text);
    }
    // The device advance of a text (the face set).
    double advance(const std::string& u) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, u.c_str(), &te);
        return te.x_advance;
    }
};

CairoCanvas::CairoCanvas(CairoTarget target, std::int32_t width, std::int32_t height,
                         std::string path, double unitsPerInch, StatusLog log)
    : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.target = target;
    m.width = width;
    m.height = height;
    m.path = std::move(path);
    m.log = std::move(log);
    // Leaves surface and context null, so ok() is false and drawing calls are ignored.
    if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return;
    if (target == CairoTarget::Png) {
        m.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    } else {
        if (!(unitsPerInch > 0) || !std::isfinite(unitsPerInch)) return;
        // At 600 units per inch base is 0.12, so a width of 6000 units becomes 720 points, which
        // is 10 inches. A PNG keeps base 1.
        m.base = kPointsPerInch / unitsPerInch;
        const double w = width * m.base, h = height * m.base;
        m.surface = target == CairoTarget::Pdf ? cairo_pdf_surface_create(m.path.c_str(), w, h)
                                               : cairo_svg_surface_create(m.path.c_str(), w, h);
    }
    // Cairo's create calls return an object even on failure, so the status is tested, not the
    // pointer.
    if (cairo_surface_status(m.surface) != CAIRO_STATUS_SUCCESS) return;
    m.cr = cairo_create(m.surface);
    if (cairo_status(m.cr) != CAIRO_STATUS_SUCCESS) return;
    cairo_set_antialias(m.cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(m.cr, CAIRO_LINE_CAP_BUTT);
    if (target == CairoTarget::Png) {
        // A new RGB24 image starts out black.
        source(m.cr, kWhite);
        cairo_paint(m.cr);
    }
}

CairoCanvas::~CairoCanvas() {
    if (impl_->cr) cairo_destroy(impl_->cr);
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
}

bool CairoCanvas::ok() const { return impl_->live(); }

void CairoCanvas::setTitle(const std::string& title) {
    if (!impl_->live() || impl_->target != CairoTarget::Pdf) return;
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

void CairoCanvas::showPage() {
    if (!impl_->live() || impl_->target != CairoTarget::Pdf) return;
    cairo_show_page(impl_->cr);
}

bool CairoCanvas::finish() {
    Impl& m = *impl_;
    if (!m.live()) return false;
    // Set before writing, so a second call returns false and nothing draws afterwards, even if
    // writing fails.
    m.finished = true;
    if (m.target == CairoTarget::Png) {
        cairo_surface_flush(m.surface);
        return writePngFile(m.surface, m.path);
    }
    cairo_surface_finish(m.surface);
    return cairo_surface_status(m.surface) == CAIRO_STATUS_SUCCESS;
}

// Saves a snapshot without setting finished, so drawing can go on and finish() still writes the
// canvas's own file.
bool CairoCanvas::writePng(const std::string& path) {
    Impl& m = *impl_;
    if (!m.live() || m.target != CairoTarget::Png) return false;
    cairo_surface_flush(m.surface);
    return writePngFile(m.surface, path);
}

bool CairoCanvas::writeArea(const std::string& path, const GfxRect& area, bool asSvg) {
    Impl& m = *impl_;
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (!m.live() || m.target != CairoTarget::Png || w < 1 || h < 1) return false;
    cairo_surface_flush(m.surface);
    cairo_surface_t* out = asSvg ? cairo_svg_surface_create(path.c_str(), w, h)
                                 : cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    // Shifts the source so the area's corner lands at 0,0: with left 100 and top 50, canvas pixel
    // (130, 60) goes to (30, 10).
    cairo_set_source_surface(cr, m.surface, -area.left, -area.top);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    bool done = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (asSvg) {
        // The SVG is written out when its surface is finished, so success is judged after that.
        cairo_surface_finish(out);
        done = done && cairo_surface_status(out) == CAIRO_STATUS_SUCCESS;
    } else {
        done = done && writePngFile(out, path);
    }
    cairo_surface_destroy(out);
    return done;
}

Colour CairoCanvas::pixel(std::int32_t x, std::int32_t y) {
    Impl& m = *impl_;
    // Other targets have no pixels to read; they and points outside the image give black, the same
    // as a real black pixel.
    if (!m.live() || m.target != CairoTarget::Png || x < 0 || y < 0 || x >= m.width || y >= m.height)
        return kBlack;
    cairo_surface_flush(m.surface);
    const unsigned char* row = cairo_image_surface_get_data(m.surface) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(m.surface);
    std::uint32_t v = 0;
    std::memcpy(&v, row + 4 * x, 4);  // RGB24: 0x00RRGGBB in native order
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

void CairoCanvas::setTransparentBackground() { impl_->opaque = false; }
void CairoCanvas::setOpaqueBackground() { impl_->opaque = true; }
void CairoCanvas::setBackgroundColour(Colour c) { impl_->background = c; }
void CairoCanvas::setTextColour(Colour c) { impl_->textColour = c; }
void CairoCanvas::setTextCodePage(TextCodePage cp) { impl_->codePage = cp; }
// Only the mode changes: extents stay stored for a later switch back, and the origins still apply
// in text mode.
void CairoCanvas::setTextMapping() { impl_->mapping.mode = MapMode::Text; }
void CairoCanvas::setIsotropicMapping() { impl_->mapping.mode = MapMode::Isotropic; }
void CairoCanvas::setAnisotropicMapping() { impl_->mapping.mode = MapMode::Anisotropic; }
void CairoCanvas::setWindowOrigin(std::int32_t x, std::int32_t y) { impl_->mapping.windowOrg = {x, y}; }
void CairoCanvas::setWindowExtent(std::int32_t x, std::int32_t y) {
    // An extent of 0 is refused, as the platform refuses it.
    if (x != 0 && y != 0) impl_->mapping.windowExt = {x, y};
}
void CairoCanvas::setViewportOrigin(std::int32_t x, std::int32_t y) { impl_->mapping.viewportOrg = {x, y}; }
void CairoCanvas::setViewportExtent(std::int32_t x, std::int32_t y) {
    if (x != 0 && y != 0) impl_->mapping.viewportExt = {x, y};
}
void CairoCanvas::setPen(const Pen& p) { impl_->pen = p; }
Pen CairoCanvas::pen() const { return impl_->pen; }
void CairoCanvas::setBrush(const Brush& b) { impl_->brush = b; }
Brush CairoCanvas::brush() const { return impl_->brush; }
void CairoCanvas::setFont(const Font& f) { impl_->font = f; }
Font CairoCanvas::font() const { return impl_->font; }

void CairoCanvas::moveTo(std::int32_t x, std::int32_t y) {
    // Kept in logical units and mapped when a line is drawn, so a mapping change in between moves
    // the line's start.
    impl_->curX = x;
    impl_->curY = y;
}

void CairoCanvas::lineTo(std::int32_t x, std::int32_t y) {
    Impl& m = *impl_;
    if (m.live() && m.mappable()) {
        m.deviceSpace();
        cairo_move_to(m.cr, m.dx(m.curX), m.dy(m.curY));
        cairo_line_to(m.cr, m.dx(x), m.dy(y));
        m.stroke();
    }
    // Moves even when nothing could be drawn, so a chain of lines continues from the right point.
    m.curX = x;
    m.curY = y;
}

void CairoCanvas::arc(const GfxRect& box, GfxPoint start, GfxPoint end) {
    Impl& m = *impl_;
    if (!m.live() || !m.mappable()) return;
    const auto o = m.oval(box);
    if (!usable(o.rx) || !usable(o.ry)) return;
    // Angles on the unit circle the ellipse is scaled from, y downwards: counter-clockwise
    // as shown is towards smaller angles.
    const double a0 = std::atan2((m.dy(start.y) - o.cy) / o.ry, (m.dx(start.x) - o.cx) / o.rx);
    // Dividing by the radii turns points into angles on the unit circle: for a box 100 wide and 50
    // high at 0,0 under a scale of 1, start (100, 25) gives 0 and end (50, 0) gives minus a
    // quarter turn, so the upper right quarter is drawn.
    const double a1 = std::atan2((m.dy(end.y) - o.cy) / o.ry, (m.dx(end.x) - o.cx) / o.rx);
    m.deviceSpace();
    cairo_new_path(m.cr);
    cairo_save(m.cr);
    cairo_translate(m.cr, o.cx, o.cy);
    cairo_scale(m.cr, o.rx, o.ry);
    // Equal angles mean the whole ellipse; the negative arc would cover nothing.
    if (a0 == a1)
        cairo_arc(m.cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    else
        cairo_arc_negative(m.cr, 0, 0, 1, a0, a1);
    // The path survives the restore, and the pen is not stretched with the circle.
    cairo_restore(m.cr);
    m.stroke();
}

void CairoCanvas::ellipse(const GfxRect& box) {
    Impl& m = *impl_;
    if (!m.live() || !m.mappable()) return;
    const auto o = m.oval(box);
    if (!usable(o.rx) || !usable(o.ry)) return;
    m.deviceSpace();
    cairo_new_path(m.cr);
    cairo_save(m.cr);
    cairo_translate(m.cr, o.cx, o.cy);
    cairo_scale(m.cr, o.rx, o.ry);
    cairo_arc(m.cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(m.cr);
    m.fillPreserve(m.brush);
    m.stroke();
}

void CairoCanvas::rectangle(const GfxRect& box) {
    Impl& m = *impl_;
    if (!m.live() || !m.mappable()) return;
    m.deviceSpace();
    cairo_new_path(m.cr);
    m.deviceRect(box);
    m.fillPreserve(m.brush);
    m.stroke();
}

void CairoCanvas::fillRect(const GfxRect& box, const Brush& b) {
    Impl& m = *impl_;
    if (!m.live() || !m.mappable()) return;
    m.deviceSpace();
    cairo_new_path(m.cr);
    m.deviceRect(box);
    m.fillPreserve(b);
    // No stroke follows to clear the path that the fill kept.
    cairo_new_path(m.cr);
}

void CairoCanvas::setClipRect(const GfxRect& d) {
    Impl& m = *impl_;
    if (!m.live()) return;
    m.deviceSpace();
    // A cairo clip intersects with the one in force, so the old one is removed first. The box
    // skips the mapping; reversed edges become an empty box, which hides all drawing.
    cairo_reset_clip(m.cr);
    cairo_new_path(m.cr);
    cairo_rectangle(m.cr, d.left, d.top, std::max(0, d.right - d.left), std::max(0, d.bottom - d.top));
    cairo_clip(m.cr);
}

void CairoCanvas::clearClip() {
    if (impl_->live()) cairo_reset_clip(impl_->cr);
}

void CairoCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view text) {
    Impl& m = *impl_;
    if (!m.live() || !m.mappable() || text.empty() || !m.setFace()) return;
    const std::string u = m.utf8(text);
    cairo_font_extents_t fe;
    cairo_font_extents(m.cr, &fe);
    // Escapement counts tenths of a degree counter-clockwise, while cairo turns clockwise with y
    // downwards: 900 becomes -90 degrees and the text runs upwards.
    const double angle = -m.font.escapement / 10.0 * std::numbers::pi / 180.0;
    cairo_save(m.cr);
    cairo_translate(m.cr, m.dx(x), m.dy(y));
    cairo_rotate(m.cr, angle);
    if (m.opaque) {
        cairo_new_path(m.cr);
        cairo_rectangle(m.cr, 0, 0, m.advance(u), fe.ascent + fe.descent);
        source(m.cr, m.background);
        cairo_fill(m.cr);
    }
    source(m.cr, m.textColour);
    // The text point is the top of the cell, while cairo places text by its baseline, one ascent
    // lower.
    cairo_move_to(m.cr, 0, fe.ascent);
    cairo_show_text(m.cr, u.c_str());
    cairo_new_path(m.cr);
    cairo_restore(m.cr);
}

GfxSize CairoCanvas::textExtent(std::string_view text) {
    Impl& m = *impl_;
    if (!m.live() || !m.mappable() || !m.setFace()) return {};
    const double w = m.advance(m.utf8(text)) / std::abs(m.mapping.scaleX());
    const double h = m.cellHeight() / std::abs(m.mapping.scaleY());
    const auto whole = [](double v) {
        return static_cast<std::int32_t>(std::clamp(std::round(v), 0.0, 2147483647.0));
    };
    return {whole(w), whole(h)};
}

std::int32_t CairoCanvas::averageCharWidth() {
    const GfxSize s = textExtent(kAverageSample);
    // Adding half the 52 letters rounds to nearest: a sample width of 390 gives (390 + 26) / 52 =
    // 8.
    return (s.cx + static_cast<std::int32_t>(kAverageSample.size()) / 2) /
           static_cast<std::int32_t>(kAverageSample.size());
}

GfxSize CairoCanvas::targetSize() { return {impl_->width, impl_->height}; }
GfxRect CairoCanvas::clientRect() { return {0, 0, impl_->width, impl_->height}; }

void CairoCanvas::playMetafile(const Metafile& m, const GfxRect& target) {
    Impl& me = *impl_;
    if (!me.live()) return;
    const TextCodePage codePage = me.codePage;
    const std::string name = m.name.empty() ? std::string("(unnamed)") : m.name;
    if (m.kind == MetafileKind::Enhanced) {
        // Not played: a thin grey frame with the file's name stands in its place.
        const Pen pen = me.pen;
        const Brush brush = me.brush;
        const Font font = me.font;
        const bool opaque = me.opaque;
        // Borrows the ordinary drawing calls with temporary settings, so each one changed here has
        // to be put back below.
        me.pen = {PenStyle::Solid, 1, kFrameGrey};
        me.brush = {BrushStyle::Null, kWhite};
        rectangle(target);
        me.font = {"Arial", kNameHeight, 400, 0};
        me.opaque = false;
        me.codePage = TextCodePage::PassThrough;
        textOut(target.left + kNameInset, target.top + kNameInset, validUtf8(name));
        me.pen = pen;
        me.brush = brush;
        me.font = font;
        me.opaque = opaque;
        me.codePage = codePage;
        if (me.log) me.log("Enhanced metafile picture " + name + " shown as a frame: this canvas cannot play enhanced metafiles");
        return;
    }
    // The player gets boxes in device units, with edges ordered even under a negative scale and
    // clamped so the cast to 32 bits stays in range.
    const MetafilePlay r = PlayWindowsMetafile(*this, m, [&me](const GfxRect& b) {
        const auto dev = [](double v) { return static_cast<std::int32_t>(std::clamp(v, -2.0e9, 2.0e9)); };
        return GfxRect{dev(std::min(me.dx(b.left), me.dx(b.right))), dev(std::min(me.dy(b.top), me.dy(b.bottom))),
                       dev(std::max(me.dx(b.left), me.dx(b.right))), dev(std::max(me.dy(b.top), me.dy(b.bottom)))};
    });
    me.codePage = codePage;
    if (me.log && (r.skipped > 0 || r.truncated))
        me.log("Windows metafile picture " + name + ": " + std::to_string(r.skipped) +
               " record(s) of kinds this canvas does not play skipped" +
               (r.truncated ? "; its records end early" : ""));
}

void releaseCanvasCaches() {
    // Cairo's cached fonts hold fontconfig objects, so cairo lets go before fontconfig shuts down.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace kalvo
