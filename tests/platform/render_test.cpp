// The drawing renderer on the recording canvas: the transform, arcs, arrows, texts and
// fonts, pens, and the fit of a drawing into a page rectangle. Every expected device value
// is worked by hand from X = trunc(x S) + OX, Y = H + OY - trunc(y S), with 0.017453294
// radians to the degree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/graphics/render.h"
#include "support/fakes/recording_device.h"

namespace kalvo {
namespace {
namespace render_test {

using test::RecordingDevice;

DrawingRecord rec(char letter, std::array<float, 6> f = {}) { return DrawingRecord{letter, f}; }

// The calls between the opening (transparent, solid pen, first font) and the closing (font
// and pen put back) of one record pass.
std::vector<std::string> body(const RecordingDevice& dc) {
    EXPECT_GE(dc.calls.size(), 5u);
    EXPECT_EQ(dc.calls[0], "transparent");
    EXPECT_EQ(dc.calls[1], "pen solid 10");
    EXPECT_EQ(dc.calls[2], "font Arial 100 400 0");
    EXPECT_EQ(dc.calls[dc.calls.size() - 2], "font System 16 400 0") << "the font put back";
    EXPECT_EQ(dc.calls.back(), "pen solid 1") << "the pen put back";
    return {dc.calls.begin() + 3, dc.calls.end() - 2};
}

std::vector<std::string> draw(const std::vector<DrawingRecord>& records, std::int32_t height,
                              float scale, const std::vector<char>& data = {}) {
    DrawingRenderer r;
    RecordingDevice dc;
    DrawRecords(r, dc, records, static_cast<std::int32_t>(records.size()), data, height, 0, 0, scale);
    return body(dc);
}

TEST(DrawRecords, CircularArcs) {
    // C (5, 5), r 2, S 100, H 1000: box left trunc(300) = 300, right 700, top 1000 - 700 =
    // 300, bottom 700. Start 0 deg: (700, 500). End 90 deg = 1.57079646 rad: cos -1.3e-7
    // gives (5 - 2.7e-7) x 100 = 499.99997 -> 499; sin gives 699.99999... -> 699 -> 301.
    struct Case {
        float start, sweep;
        std::vector<std::string> expected;
        const char* why;
    } cases[] = {
        {0, 90, {"brush null", "arc 300,300,700,700 700,500 499,301", "brush solid", "moveTo 499,301"},
         "a quarter counter-clockwise from the start"},
        // End -90 deg: x 499 as above, y (5 - 2) x 100 = 300.0000000000018 -> 300 -> 700.
        {0, -90, {"brush null", "arc 300,300,700,700 499,700 700,500", "brush solid", "moveTo 499,700"},
         "a negative sweep is drawn from its end point"},
        // 360 deg: cos(6.28318584) is 1 within 1e-13, so the end falls on the start.
        {0, 360, {"brush null", "ellipse 300,300,700,700", "brush solid", "moveTo 700,500"},
         "the whole circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(draw({rec('C', {5, 5, 2, c.start, c.sweep, 0})}, 1000, 100.f), c.expected);
    }
}

TEST(DrawRecords, EllipseAndSmallArcSnaps) {
    // E (5, 5), rx 3, ry 1, start 0, sweep 180, S 100, H 1000: box (200, 400, 800, 600);
    // start (800, 500); end at 3.14159292 rad: x (3 cos + 5) 100 = 200.0000...1 -> 200, y
    // (sin 1 x -2.1e-7 ... + 5) 100 = 499.99999998 -> 499 -> 501, within 2 of 500: 500.
    EXPECT_EQ(draw({rec('E', {5, 5, 3, 1, 0, 180})}, 1000, 100.f),
              (std::vector<std::string>{"brush null", "arc 200,400,800,600 800,500 200,500",
                                        "brush solid", "moveTo 200,500"}));
    // r 0.01 at S 100: box 4.99f x 100 = 498.99998 -> 498, 5.01f x 100 -> 501, top 1000 -
    // 501, bottom 1000 - 498. Start (5.00999999978 x 100 -> 500, 500); end x 499.9999999 ->
    // 499, y 500.99999998 -> 500 -> 500: within one unit, the end takes the start's x.
    EXPECT_EQ(draw({rec('C', {5, 5, 0.01f, 0, 90, 0})}, 1000, 100.f)[1],
              "arc 498,499,501,502 500,500 500,500");
}

TEST(DrawRecords, ArrowsHorizontalAndVertical) {
    // Tail (0.004, 1.003), tip (2.004, 1.003), bar 0.25, S 100, H 2000: f = pi (tail on the
    // left). Wing at 190 deg: 2.004 - 0.118177 -> 188, 1.003 - 0.020838 -> 98 -> 1902; at
    // 170 deg y 1.023838 -> 102 -> 1898. Bar through the tip: y 0.753 -> 1925, 1.253 -> 1875.
    EXPECT_EQ(draw({rec('A', {0.004f, 1.003f, 2.004f, 1.003f, 0.25f, 0})}, 2000, 100.f),
              (std::vector<std::string>{"moveTo 0,1900", "lineTo 200,1900", "lineTo 188,1902",
                                        "lineTo 188,1898", "lineTo 200,1900", "moveTo 200,1925",
                                        "lineTo 200,1875"}));
    // Tail (1, 3) above tip (1, 1): f = pi/2, no division. Wings at 100 and 80 deg: x 1 -/+
    // 0.0208 -> 97 and 102, y 1.1182 -> 111 -> 889; bar half 0 gives a bar of length 0.
    EXPECT_EQ(draw({rec('A', {1, 3, 1, 1, 0, 0})}, 1000, 100.f),
              (std::vector<std::string>{"moveTo 100,700", "lineTo 100,900", "lineTo 97,889",
                                        "lineTo 102,889", "lineTo 100,900", "moveTo 100,900",
                                        "lineTo 100,900"}));
}

TEST(DrawRecords, TextsAndTheirFonts) {
    // "S" at (1, 2), height 0.2, S 1000, H 5000: h = trunc(200.0000003) = 200. Angle 90:
    // X0 = trunc(1000 - 240 sin) = 760, Y0 = 5000 - trunc(2000 + 240 x -1.3e-7) = 3001.
    // Angle 0: (1000, 5000 - 2240 = 2760).
    const std::vector<char> data = {'S', 0, 'A', 'B', 0};
    const auto calls = draw({rec('S', {1, 2, 0.2f, 90, 1, 0}), rec('S', {1, 2, 0.2f, 90, 1, 0}),
                             rec('S', {1, 2, 0.2f, 0, 2, 2})},
                            5000, 1000.f, data);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "font Arial 200 400 900", "textOut 760,3001 S", "moveTo 1000,3000",
                         "textOut 760,3001 S", "moveTo 1000,3000",  // same height and angle
                         "font Arial 200 400 0", "textOut 1000,2760 AB", "moveTo 1000,3000"}));
}

TEST(DrawRecords, TextOutsideTheDataBlockDrawsOnlyWhatIsInside) {
    const std::vector<char> data = {'A', 'B', 'C'};
    struct Case {
        float length, offset;
        const char* drawn;  // nullptr: no text at all
    } cases[] = {
        {5, 1, "BC"},      // runs past the end of the block
        {2, 3, nullptr},   // starts at the end
        {2, -1, nullptr},  // before the block
        {1e30f, 0, "ABC"}, // a length beyond any integer
        {2, std::numeric_limits<float>::quiet_NaN(), "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto calls = draw({rec('S', {0, 0, 0.1f, 0, c.length, c.offset})}, 100, 100.f, data);
        const auto text = std::find_if(calls.begin(), calls.end(),
                                       [](const std::string& s) { return s.rfind("textOut", 0) == 0; });
        if (c.drawn == nullptr) {
            EXPECT_EQ(text, calls.end());
        } else {
            ASSERT_NE(text, calls.end()) << "text " << c.drawn;
            EXPECT_EQ(text->substr(text->rfind(' ') + 1), c.drawn);
        }
    }
}

TEST(DrawRecords, PensStopAndUnknownLetters) {
    // L 1.9 truncates to 1: solid; 0 and 2: dotted. Each puts back the caller's pen first.
    EXPECT_EQ(draw({rec('L', {1.9f}), rec('L', {0}), rec('L', {2}), rec('X', {1, 1}),
                    rec('T'), rec('D', {1, 1})},
                   100, 10.f),
              (std::vector<std::string>{"pen solid 1", "pen solid 10", "pen solid 1", "pen dot 1",
                                        "pen solid 1", "pen dot 1"}));
    // A first record "T" draws nothing; the pass still puts back font and pen.
    EXPECT_TRUE(draw({rec('T'), rec('D', {1, 1})}, 100, 10.f).empty());
}

TEST(DrawRecords, CountBeyondTheRecordsAndHugeValuesStayBounded) {
    DrawingRenderer r;
    RecordingDevice dc;
    const float big = 3e38f, nan = std::numeric_limits<float>::quiet_NaN();
    DrawRecords(r, dc, {rec('D', {big, -big}), rec('C', {nan, 0, big, nan, 0, big})}, 1000000, {},
                100, 0, 0, 1e30f);
    EXPECT_EQ(dc.calls[3], "lineTo 2147483647,2147483647") << "both products beyond any integer";
    EXPECT_EQ(dc.calls.back(), "pen solid 1");
}

TEST(FitDrawing, KeepsProportionsWithEqualBands) {
    struct Case {
        GfxRect target;
        std::int32_t ex, ey;
        std::optional<GfxRect> fitted;
    } cases[] = {
        {{0, 0, 1000, 1000}, 2000, 1000, GfxRect{0, 250, 1000, 750}},  // height 1000 / 2
        {{10, 20, 610, 420}, 3000, 1000, GfxRect{10, 120, 610, 320}},  // height 600 / 3
        {{0, 0, 1001, 1000}, 1000, 1000, GfxRect{0, 0, 1001, 1000}},   // 1 unit: unchanged
        {{0, 0, 1000, 500}, 1000, 1000, GfxRect{250, 0, 750, 500}},    // width 500 x 1
        {{0, 0, 1000, 1000}, 0, 1000, std::nullopt},                   // no x extent
        {{0, 0, 1000, 1000}, 1000, 0, std::nullopt},                   // no y extent
        {{5, 5, 5, 100}, 1000, 1000, std::nullopt},                    // empty target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ex);
        EXPECT_EQ(FitDrawing(c.target, c.ex, c.ey), c.fitted);
    }
}

DrawingDescriptor lineDrawing(std::int32_t ex, std::int32_t ey) {
    DrawingDescriptor d;
    d.records = {rec('M', {0, 0}), rec('D', {1, 1})};
    d.count = 2;
    d.data = {0};
    d.extentX = ex;
    d.extentY = ey;
    return d;
}

TEST(DrawDrawing, FitsMapsClipsAndPaints) {
    DrawingRenderer r;
    RecordingDevice dc;
    GfxRect view{}, drawn{};
    DrawDrawing(r, lineDrawing(2000, 1000), view, drawn, dc, {0, 0, 1000, 1000});
    EXPECT_EQ(drawn, (GfxRect{0, 250, 1000, 750}));
    EXPECT_EQ(view, (GfxRect{0, 0, 2000, 1000})) << "the whole drawing";
    const std::vector<std::string> head = {
        "isotropic", "windowOrg 0,0", "windowExt 2000,1000", "viewportOrg 0,250",
        "viewportExt 1000,500", "clip 0,250,1001,751", "pen null 0", "rectangle 0,0,2000,1000",
        "pen solid 1", "transparent"};
    ASSERT_GE(dc.calls.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(dc.calls.begin(), dc.calls.begin() + 10), head);
    // S = 1000, H = EY: (1, 1) -> (1000, 0).
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "lineTo 1000,0"), dc.calls.end());
    EXPECT_EQ(dc.calls.back(), "noclip");

    // Under the sheet printing: neither the entry's rectangles nor clip and background.
    RecordingDevice sheet;
    GfxRect view2{0, 0, 500, 500}, drawn2{};
    r.sheetPlacementFlag = 1;
    DrawDrawing(r, lineDrawing(2000, 1000), view2, drawn2, sheet, {0, 0, 1000, 1000});
    EXPECT_EQ(drawn2, GfxRect{});
    EXPECT_EQ(view2, (GfxRect{0, 0, 500, 500}));
    EXPECT_EQ(sheet.calls[2], "windowExt 2000,1000");
    EXPECT_EQ(std::count(sheet.calls.begin(), sheet.calls.end(), "noclip"), 0);
}

TEST(DrawDrawing, TheFitFollowsTargetAndProportions) {
    DrawingRenderer r;
    RecordingDevice dc;
    GfxRect view{}, drawn{};
    DrawDrawing(r, lineDrawing(2000, 1000), view, drawn, dc, {0, 0, 1000, 1000});
    // Same target, a drawing three times as wide as high: fitted afresh (height 333.3 -> 334).
    GfxRect view2{}, drawn2{};
    DrawDrawing(r, lineDrawing(3000, 1000), view2, drawn2, dc, {0, 0, 1000, 1000});
    EXPECT_EQ(drawn2, (GfxRect{0, 333, 1000, 667}));
}

TEST(DrawDrawing, NothingToDrawDrawsNothing) {
    struct Case {
        DrawingDescriptor d;
        GfxRect target;
        const char* why;
    } cases[] = {
        {lineDrawing(0, 1000), {0, 0, 100, 100}, "all points on one vertical line"},
        {lineDrawing(1000, 0), {0, 0, 100, 100}, "all points on one horizontal line"},
        {lineDrawing(1000, 1000), {0, 0, 0, 100}, "an empty target"},
        {DrawingDescriptor{}, {0, 0, 100, 100}, "no records"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.why);
        DrawingRenderer r;
        RecordingDevice dc;
        GfxRect view{}, drawn{};
        DrawDrawing(r, c.d, view, drawn, dc, c.target);
        EXPECT_TRUE(dc.calls.empty());
    }
}

}  // namespace render_test
}  // namespace
}  // namespace kalvo
