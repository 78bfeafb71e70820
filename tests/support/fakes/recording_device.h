#pragma once
// A device context and a text screen that record what is asked of them, one line per call.

#include <string>
#include <vector>

#include "platform/graphics/graphics.h"

namespace kalvo::test {

struct RecordingDevice final : DeviceContext {
    std::vector<std::string> calls;
    GfxRect client{0, 0, 640, 480};

    void setTransparentBackground() override { calls.push_back("transparent"); }
    void setTextMapping() override { calls.push_back("text"); }
    void setAnisotropicMapping() override { calls.push_back("anisotropic"); }
    void setWindowOrigin(std::int32_t x, std::int32_t y) override { add("windowOrg", x, y); }
    void setWindowExtent(std::int32_t x, std::int32_t y) override { add("windowExt", x, y); }
    void setViewportOrigin(std::int32_t x, std::int32_t y) override { add("viewportOrg", x, y); }
    void setViewportExtent(std::int32_t x, std::int32_t y) override { add("viewportExt", x, y); }
    GfxRect clientRect() override { return client; }
    void playMetafile(const Metafile& m, const GfxRect& t) override {
        calls.push_back("play " + std::to_string(m.bits.size()) + " " + std::to_string(t.left) +
                        "," + std::to_string(t.top) + "," + std::to_string(t.right) + "," +
                        std::to_string(t.bottom));
    }

  private:
    void add(const char* what, std::int32_t x, std::int32_t y) {
        calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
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
        rows.push_back({row, std::string(text), attribute});
    }
};

}  // namespace kalvo::test
