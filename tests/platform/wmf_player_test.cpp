// Windows metafiles played onto a canvas: the records the metafile canvas writes come back
// as the same calls, in the caller's mapping; other records are counted as skipped; on the
// cairo canvas a placeable metafile fills its target and an enhanced one shows as a frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/cairo_canvas.h"
#include "platform/graphics/wmf_canvas.h"
#include "platform/graphics/wmf_player.h"
#include "support/fakes/recording_device.h"

namespace kalvo {
namespace {
namespace wmf_player_test {

GfxRect same(const GfxRect& r) { return r; }

TEST(WmfPlayer, RecordsComeBackAsTheirCalls) {
    WmfCanvas mf;
    mf.setAnisotropicMapping();
    mf.setWindowExtent(100, 100);
    mf.setPen({PenStyle::Dot, 1, {1, 2, 3}});
    mf.moveTo(10, 20);
    mf.lineTo(30, -40);
    mf.setTextColour({255, 0, 0});
    mf.textOut(5, 6, "caf\x82");  // code page 437 e-acute: 0xE9 in the metafile
    mf.setClipRect({1, 2, 3, 4});
    mf.clearClip();
    mf.arc({0, 0, 8, 8}, {8, 4}, {0, 4});

    test::RecordingDevice dev;
    const MetafilePlay r = PlayWindowsMetafile(dev, mf.close(), same);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_FALSE(r.truncated);
    const std::vector<std::string> expected = {
        "codePage none", "pen dot 1", "moveTo 10,20", "lineTo 30,-40", "textColour 255,0,0",
        "textOut 5,6 caf\xC3\xA9", "clip 1,2,3,4", "noclip", "arc 0,0,8,8 8,4 0,4",
        // the canvas's own pen, brush and font put back
        "pen solid 1", "brush solid", "font System 16 400 0"};
    EXPECT_EQ(dev.calls, expected) << "mapping records are left to the caller's mapping";
}

TEST(WmfPlayer, OtherRecordsAreSkippedAndShortOnesStop) {
    // Header (9 words, 1 object), MoveTo (y 2, x 1), a record of another kind (0x0626, one
    // parameter), then a record claiming 50 words that are not there.
    const std::vector<std::uint16_t> words = {1, 9, 0x0300, 0, 0, 1, 5, 0, 0,
                                              5, 0, 0x0214, 2, 1,
                                              4, 0, 0x0626, 7,
                                              50, 0, 0x0213, 1};
    Metafile m;
    for (const auto w : words) {
        m.bits.push_back(static_cast<std::uint8_t>(w & 0xFF));
        m.bits.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    test::RecordingDevice dev;
    const MetafilePlay r = PlayWindowsMetafile(dev, m, same);
    EXPECT_EQ(r.played, 1);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(dev.calls[1], "moveTo 1,2");
}

TEST(WmfPlayer, PlacedOnTheCairoImageAndEnhancedAsAFrame) {
    WmfCanvas mf;
    mf.setPen({PenStyle::Null, 0, kBlack});
    mf.setBrush({BrushStyle::Solid, kBlack});
    mf.rectangle({0, 0, 100, 100});
    std::vector<std::string> logs;
    CairoCanvas c(CairoTarget::Png, 200, 200, "", 600.0, [&](std::string_view s) { logs.emplace_back(s); });
    // The picture's box (0, 0)-(100, 100) onto the target (50, 50)-(150, 150).
    c.setAnisotropicMapping();
    c.setWindowExtent(100, 100);
    c.setViewportOrigin(50, 50);
    c.setViewportExtent(100, 100);
    c.playMetafile(mf.close(), {50, 50, 150, 150});
    EXPECT_EQ(c.pixel(100, 100), kBlack);
    EXPECT_EQ(c.pixel(20, 20), kWhite);
    EXPECT_TRUE(logs.empty());

    c.setTextMapping();
    c.setViewportOrigin(0, 0);
    c.playMetafile(Metafile{MetafileKind::Enhanced, {1}, "HEAD.EMF"}, {10, 160, 190, 195});
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("HEAD.EMF"), std::string::npos);
    // A one-pixel line along y = 160 lights the row of pixels just above or below it.
    const Colour above = c.pixel(100, 159), edge = c.pixel(100, 160);
    EXPECT_TRUE(above == (Colour{160, 160, 160}) || edge == (Colour{160, 160, 160}))
        << "the frame's top edge";
    EXPECT_EQ(c.pixel(100, 177), kWhite) << "inside the frame: not filled";
}

}  // namespace wmf_player_test
}  // namespace
}  // namespace kalvo
