/*
 * Turns each drawing or state-setting call into one line of text, so a test can compare a whole
 * drawing as a list of strings. Pen, brush and font are stored as well, because their getters
 * return the last one set and text measurement depends on the current font height. Coordinates are
 * written as received: mapping, origin and extent calls are recorded but transform nothing.
 * Getters and measurements leave no line. The screen recorder keeps its rows as structs instead.
 */
#pragma once
// A device context and a text screen that record what is asked of them, one line per call,
// in logical units. Texts are measured as (characters x font height / 2) by the height.

#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace kalvo::test {

struct RecordingDevice : DeviceContext {
    std::vector<std::string> calls;
    // Both clientRect and targetSize answer from this rectangle, so a test changes the two
    // together by setting it.
    GfxRect client{0, 0, 640, 480};
    Pen pen_{};
    Brush brush_{};
    // Height 16 makes each character 8 units wide until a font is set.
    Font font_{"System", 16, 400, 0};

    void setTransparentBackground() override { calls.push_back("transparent"); }
    void setOpaqueBackground() override { calls.push_back("opaque"); }
    void setBackgroundColour(Colour c) override { colour("background", c); }
    void setTextColour(Colour c) override { colour("textColour", c); }
    void setTextCodePage(TextCodePage cp) override {
        // Any code page other than Oem437 is written as "none".
        calls.push_back(cp == TextCodePage::Oem437 ? "codePage 437" : "codePage none");
    }
    void setTextMapping() override { calls.push_back("text"); }
    void setIsotropicMapping() override { calls.push_back("isotropic"); }
    void setAnisotropicMapping() override { calls.push_back("anisotropic"); }
    void setWindowOrigin(std::int32_t x, std::int32_t y) override { add("windowOrg", x, y); }
    void setWindowExtent(std::int32_t x, std::int32_t y) override { add("windowExt", x, y); }
    void setViewportOrigin(std::int32_t x, std::int32_t y) override { add("viewportOrg", x, y); }
    void setViewportExtent(std::int32_t x, std::int32_t y) override { add("viewportExt", x, y); }

    void setPen(const Pen& p) override {
        pen_ = p;
        // Styles other than Solid and Dot read "null". The line holds only style and width; the
        // rest of the pen is available through pen().
        const char* style = p.style == PenStyle::Solid ? "solid" : p.style == PenStyle::Dot ? "dot" : "null";
        calls.push_back(std::string("pen ") + style + " " + std::to_string(p.width));
    }
    Pen pen() const override { return pen_; }
    void setBrush(const Brush& b) override {
        brush_ = b;
        // Any style but Null is written as solid.
        calls.push_back(b.style == BrushStyle::Null ? "brush null" : "brush solid");
    }
    Brush brush() const override { return brush_; }
    void setFont(const Font& f) override {
        font_ = f;
        calls.push_back("font " + f.face + " " + std::to_string(f.height) + " " +
                        std::to_string(f.weight) + " " + std::to_string(f.escapement));
    }
    Font font() const override { return font_; }

    void moveTo(std::int32_t x, std::int32_t y) override { add("moveTo", x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { add("lineTo", x, y); }
    void arc(const GfxRect& box, GfxPoint s, GfxPoint e) override {
        // The two points follow the box in the order passed, as in "arc 0,0,10,10 10,5 5,0".
        calls.push_back("arc " + rect(box) + " " + point(s) + " " + point(e));
    }
    void ellipse(const GfxRect& box) override { calls.push_back("ellipse " + rect(box)); }
    void rectangle(const GfxRect& box) override { calls.push_back("rectangle " + rect(box)); }
    // The brush passed in is neither written to the line nor made the current brush.
    void fillRect(const GfxRect& box, const Brush&) override { calls.push_back("fill " + rect(box)); }
    void setClipRect(const GfxRect& box) override { calls.push_back("clip " + rect(box)); }
    void clearClip() override { calls.push_back("noclip"); }

    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        calls.push_back("textOut " + point({x, y}) + " " + std::string(text));
    }
    GfxSize textExtent(std::string_view text) override {
        // Multiplies before halving, so odd heights round once per text: 3 characters at height 15
        // give 45 / 2 = 22, while three times averageCharWidth gives 21.
        return {static_cast<std::int32_t>(text.size()) * font_.height / 2, font_.height};
    }
    std::int32_t averageCharWidth() override { return font_.height / 2; }
    GfxSize targetSize() override { return {client.right - client.left, client.bottom - client.top}; }
    GfxRect clientRect() override { return client; }
    void playMetafile(const Metafile& m, const GfxRect& t) override {
        // Records the size of the metafile's bits and the target box; its contents are not
        // replayed into `calls`.
        calls.push_back("play " + std::to_string(m.bits.size()) + " " + rect(t));
    }

  private:
    static std::string point(GfxPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    // Writes the four edges, not a width and height: left, top, right, bottom.
    static std::string rect(const GfxRect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
               "," + std::to_string(r.bottom);
    }
    void add(const char* what, std::int32_t x, std::int32_t y) {
        calls.push_back(std::string(what) + " " + point({x, y}));
    }
    void colour(const char* what, Colour c) {
        calls.push_back(std::string(what) + " " + std::to_string(c.r) + "," + std::to_string(c.g) +
                        "," + std::to_string(c.b));
    }
};

struct RecordingScreen final : ScreenSurface {
    struct Row {
        int row;
        std::string text;
        int attribute;
    };
    std::vector<Row> rows;
    void drawScreenText(int row, std::string_view text, int attribute) override {
        // The text is copied because the view need not outlive the call.
        rows.push_back({row, std::string(text), attribute});
    }
};

}  // namespace kalvo::test
