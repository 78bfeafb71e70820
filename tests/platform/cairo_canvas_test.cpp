// The cairo canvas: files checked by what they are (PNG signature and size, PDF page count,
// SVG view box) and a few pixels where lines and texts must be; glyph widths are never
// checked. The mapping and code page 437 table are checked on their own.

#include "platform/graphics/cairo_canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/render.h"
#include "platform/graphics/wmf_canvas.h"
#include "support/files.h"

namespace kalvo {
namespace {
namespace cairo_canvas_test {

namespace fs = std::filesystem;

// cairo and fontconfig keep static caches: released before the program ends.
struct CanvasCaches : ::testing::Environment {
    void TearDown() override { releaseCanvasCaches(); }
};
[[maybe_unused]] ::testing::Environment* const kCaches =
    ::testing::AddGlobalTestEnvironment(new CanvasCaches);

// A PNG file read back: grey level (0 black .. 255 white) of each pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<int> grey;
    int at(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)]; }
    // The darkest pixel of a square of side 2r + 1 around (x, y).
    int darkestNear(int x, int y, int r) const {
        int d = 255;
        for (int j = std::max(0, y - r); j <= std::min(height - 1, y + r); ++j)
            for (int i = std::max(0, x - r); i <= std::min(width - 1, x + r); ++i) d = std::min(d, at(i, j));
        return d;
    }
    // Any pixel darker than mid-grey in the rectangle [x0, x1) x [y0, y1).
    bool anyDark(int x0, int y0, int x1, int y1) const {
        for (int j = std::max(0, y0); j < std::min(height, y1); ++j)
            for (int i = std::max(0, x0); i < std::min(width, x1); ++i)
                if (at(i, j) < 128) return true;
        return false;
    }
};

Image readPng(const fs::path& p) {
    Image img;
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        img.width = cairo_image_surface_get_width(s);
        img.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < img.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < img.width; ++x) {
                const std::uint32_t v = row[x];
                img.grey.push_back(static_cast<int>(((v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF)) / 3));
            }
        }
    }
    cairo_surface_destroy(s);
    return img;
}

DrawingRecord rec(char letter, std::array<float, 6> f = {}) { return DrawingRecord{letter, f}; }

TEST(CairoCanvas, DrawingFittedIntoAPngImage) {
    test::TempDir dir;
    const fs::path png = dir.path() / "plan.png";
    // Extents 12.5 x 6.0; a line from (1, 1) to (11, 1). Loaded units: (1000, 6000 - 1000) to
    // (11000, 5000); window 12500 x 6000 onto 1250 x 600 pixels: scale 0.1, so device y 500,
    // x 100 to 1100, one pixel wide (width 10 x 0.1).
    DrawingDescriptor d;
    d.records = {rec('M', {1, 1}), rec('D', {11, 1})};
    d.count = 2;
    d.data = {0};
    d.extentX = 12500;
    d.extentY = 6000;
    {
        CairoCanvas c(CairoTarget::Png, 1250, 600, png.string());
        ASSERT_TRUE(c.ok());
        DrawingRenderer r;
        GfxRect view{}, drawn{};
        DrawDrawing(r, d, view, drawn, c, {0, 0, 1250, 600});
        EXPECT_EQ(drawn, (GfxRect{0, 0, 1250, 600}));
        ASSERT_TRUE(c.finish());
    }
    const std::string bytes = test::readFile(png);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    const Image img = readPng(png);
    ASSERT_EQ(img.width, 1250);
    ASSERT_EQ(img.height, 600);
    for (int x = 101; x <= 1099; ++x) {
        SCOPED_TRACE(x);
        EXPECT_LT(std::min(img.at(x, 499), img.at(x, 500)), 128);
    }
    EXPECT_FALSE(img.anyDark(0, 0, 1250, 490)) << "white above the line";
    EXPECT_FALSE(img.anyDark(0, 510, 1250, 600)) << "white below the line";
    EXPECT_FALSE(img.anyDark(0, 490, 95, 510)) << "white before its start";
    EXPECT_FALSE(img.anyDark(1105, 490, 1250, 510)) << "white after its end";
}

TEST(CairoCanvas, ArcsRunCounterClockwiseAsShown) {
    test::TempDir dir;
    const fs::path png = dir.path() / "arc.png";
    {
        CairoCanvas c(CairoTarget::Png, 400, 400, png.string());
        c.setPen(Pen{PenStyle::Solid, 1, kBlack});
        // From the radial to the right to the radial upwards: the upper right quarter.
        c.arc({100, 100, 300, 300}, {300, 200}, {200, 100});
        // The same radial twice: the whole ellipse, 50 x 25 around (200, 350).
        c.arc({150, 325, 250, 375}, {250, 350}, {250, 350});
        ASSERT_TRUE(c.finish());
    }
    const Image img = readPng(png);
    ASSERT_EQ(img.width, 400);
    // Centre (200, 200), radius 100: 45 degrees up right at (270.7, 129.3).
    EXPECT_LT(img.darkestNear(271, 129, 2), 128) << "upper right";
    EXPECT_EQ(img.darkestNear(271, 271, 3), 255) << "lower right";
    EXPECT_EQ(img.darkestNear(129, 129, 3), 255) << "upper left";
    EXPECT_LT(img.darkestNear(150, 350, 2), 128) << "whole ellipse, left";
    EXPECT_LT(img.darkestNear(200, 375, 2), 128) << "whole ellipse, bottom";
}

TEST(CairoCanvas, TextSitsBelowAndRightOfItsPointAndTurnsWithTheEscapement) {
    test::TempDir dir;
    const fs::path png = dir.path() / "text.png";
    {
        CairoCanvas c(CairoTarget::Png, 400, 400, png.string());
        c.setTransparentBackground();
        c.setFont(Font{"Arial", 40, 400, 0});
        c.textOut(200, 50, "\xDB\xDB");  // two full blocks (U+2588)
        c.setFont(Font{"Arial", 40, 400, 900});
        c.textOut(100, 350, "\xDB\xDB");  // upwards from (100, 350)
        // Bytes that are no UTF-8 passed through come out as '?', and the canvas stays sound.
        c.setTextCodePage(TextCodePage::PassThrough);
        c.textOut(300, 300, "\xFF\xFE");
        EXPECT_TRUE(c.ok());
        const GfxSize s = c.textExtent("W");
        EXPECT_EQ(s.cy, 40) << "the cell height in logical units";
        EXPECT_GT(s.cx, 0);
        ASSERT_TRUE(c.finish());
    }
    const Image img = readPng(png);
    ASSERT_EQ(img.width, 400);
    EXPECT_TRUE(img.anyDark(200, 50, 300, 90)) << "the cell below and right of the point";
    EXPECT_FALSE(img.anyDark(0, 0, 400, 48)) << "nothing above the first cell";
    EXPECT_FALSE(img.anyDark(0, 50, 198, 90)) << "nothing left of it";
    // Turned 90 degrees counter-clockwise: the text runs up and its cell lies to the right
    // of the line x = 100 (the cell's top edge), above y = 350.
    EXPECT_TRUE(img.anyDark(100, 250, 140, 350));
    EXPECT_FALSE(img.anyDark(60, 240, 98, 360)) << "nothing left of the turned cell";
    EXPECT_FALSE(img.anyDark(60, 352, 160, 400)) << "nothing below its start";
}

TEST(CairoCanvas, PdfPagesAndSvgViewBox) {
    test::TempDir dir;
    const fs::path pdf = dir.path() / "sheets.pdf";
    const fs::path svg = dir.path() / "plan.svg";
    {
        // 8.5 x 11 inches at 600 units to the inch: 612 x 792 points.
        CairoCanvas c(CairoTarget::Pdf, 5100, 6600, pdf.string(), 600.0);
        ASSERT_TRUE(c.ok());
        c.moveTo(600, 600);
        c.lineTo(4500, 600);
        c.showPage();
        c.ellipse({600, 600, 1200, 1200});
        ASSERT_TRUE(c.finish());
        c.lineTo(0, 0);  // after the end: nothing, no fault
    }
    const std::string p = test::readFile(pdf);
    EXPECT_EQ(p.rfind("%PDF-", 0), 0u);
    EXPECT_NE(p.find("/Count 2"), std::string::npos) << "two pages";
    EXPECT_NE(p.find("0 0 612 792"), std::string::npos) << "the page box in points";
    {
        // 1200 x 600 units at 600 to the inch: 144 x 72 points.
        CairoCanvas c(CairoTarget::Svg, 1200, 600, svg.string(), 600.0);
        c.rectangle({100, 100, 500, 300});
        ASSERT_TRUE(c.finish());
    }
    EXPECT_NE(test::readFile(svg).find("viewBox=\"0 0 144 72\""), std::string::npos);
}

TEST(CairoCanvas, BadSizesMetafilesAndFailedWrites) {
    test::TempDir dir;
    for (const auto& [w, h] : {std::pair{0, 10}, {10, -1}, {40000, 10}}) {
        CairoCanvas c(CairoTarget::Png, w, h, (dir.path() / "bad.png").string());
        EXPECT_FALSE(c.ok());
        c.lineTo(5, 5);
        c.textOut(1, 1, "A");
        EXPECT_FALSE(c.finish());
    }
    EXPECT_FALSE(fs::exists(dir.path() / "bad.png"));
    std::vector<std::string> logs;
    CairoCanvas c(CairoTarget::Png, 10, 10, (dir.path() / "none" / "x.png").string(), 600.0,
                  [&](std::string_view s) { logs.emplace_back(s); });
    c.playMetafile(Metafile{MetafileKind::Enhanced, {1, 2, 3}}, {0, 0, 10, 10});
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("shown as a frame"), std::string::npos);
    EXPECT_FALSE(c.finish()) << "a folder that does not exist";
}

TEST(Mapping, IsotropicTakesTheSmallerScale) {
    struct Case {
        GfxSize window, viewport, effective;
    } cases[] = {
        {{2000, 1000}, {1000, 1000}, {1000, 500}},   // x scale 0.5 wins
        {{1000, 2000}, {1000, 1000}, {500, 1000}},   // y scale 0.5 wins
        {{2000, 1000}, {1000, -1000}, {1000, -500}}, // the sign kept
        {{1000, 1000}, {300, 300}, {300, 300}},
    };
    for (const Case& c : cases) {
        Mapping m;
        m.mode = MapMode::Isotropic;
        m.windowExt = c.window;
        m.viewportExt = c.viewport;
        EXPECT_EQ(m.effectiveViewportExtent(), c.effective);
        m.mode = MapMode::Anisotropic;
        EXPECT_EQ(m.effectiveViewportExtent(), c.viewport);
    }
    Mapping m;
    m.mode = MapMode::Anisotropic;
    m.windowOrg = {100, 200};
    m.windowExt = {1000, 1000};
    m.viewportOrg = {10, 20};
    m.viewportExt = {100, 50};
    EXPECT_DOUBLE_EQ(m.toDeviceX(600), 60.0);  // (600 - 100) x 0.1 + 10
    EXPECT_DOUBLE_EQ(m.toDeviceY(600), 40.0);  // (600 - 200) x 0.05 + 20
}

TEST(CodePage437, TableAndValidUtf8) {
    EXPECT_EQ(cp437ToUtf8("A\xB3\xC4\xF8\xFD"), "A\u2502\u2500\u00B0\u00B2");
    EXPECT_EQ(cp437ToUtf8("\x80\xE1\xE3\xFF"), "\u00C7\u00DF\u03C0\u00A0");
    // Into ANSI: ° and ² keep their Latin-1 codes, box lines become '|' '-' '+', π has none.
    EXPECT_EQ(cp437ToAnsi("A\xF8\xFD\xB3\xC4\xDA\xE3\x9F"), "A\xB0\xB2|-+?\x83");
    EXPECT_EQ(validUtf8("ok \u00B0 \xFF x\xC3"), "ok \u00B0 ? x?");
    EXPECT_EQ(validUtf8("\xC0\xAF"), "??") << "an overlong form";
}

}  // namespace cairo_canvas_test
}  // namespace
}  // namespace kalvo
