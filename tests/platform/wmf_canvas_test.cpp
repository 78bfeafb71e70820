// The metafile canvas: records as the Windows metafile format lays them out (size in
// words, function, parameters last-first for points and rectangles), the object table of
// pens, brushes and fonts, and 16-bit coordinates.

#include "platform/graphics/wmf_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kalvo {
namespace {
namespace wmf_canvas_test {

std::vector<std::uint16_t> wordsOf(const Metafile& m) {
    std::vector<std::uint16_t> w;
    for (std::size_t i = 0; i + 1 < m.bits.size(); i += 2)
        w.push_back(static_cast<std::uint16_t>(m.bits[i] | m.bits[i + 1] << 8));
    return w;
}

// The records after the 9-word header: function and parameters.
std::vector<std::vector<std::uint16_t>> recordsOf(const Metafile& m) {
    const auto w = wordsOf(m);
    std::vector<std::vector<std::uint16_t>> out;
    std::size_t at = 9;
    while (at + 3 <= w.size()) {
        const std::uint32_t n = w[at] | static_cast<std::uint32_t>(w[at + 1]) << 16;
        if (n < 3 || at + n > w.size()) break;
        out.emplace_back(w.begin() + static_cast<long>(at) + 2, w.begin() + static_cast<long>(at + n));
        at += n;
    }
    return out;
}

TEST(WmfCanvas, RecordsInTheirLayout) {
    WmfCanvas c;
    c.moveTo(1, 2);
    c.lineTo(40000, -40000);  // beyond 16 bits: held at the limits
    c.arc({10, 20, 30, 40}, {30, 30}, {20, 20});
    c.ellipse({10, 20, 30, 40});
    c.textOut(5, 6, "AB\xF8");  // three bytes padded to two words; the degree sign in ANSI
    const Metafile m = c.close();
    EXPECT_EQ(m.kind, MetafileKind::Windows);
    const auto w = wordsOf(m);
    ASSERT_GE(w.size(), 9u);
    EXPECT_EQ(w[0], 1);       // in memory
    EXPECT_EQ(w[1], 9);       // header words
    EXPECT_EQ(w[2], 0x0300);  // version
    EXPECT_EQ(w[3] | w[4] << 16, static_cast<int>(w.size()));
    EXPECT_EQ(w[6] | w[7] << 16, 11) << "the longest record: the arc, 3 + 8 words";
    const std::vector<std::vector<std::uint16_t>> expected = {
        {0x0214, 2, 1},
        {0x0213, static_cast<std::uint16_t>(-32768), 32767},
        {0x0817, 20, 20, 30, 30, 40, 30, 20, 10},
        {0x0418, 40, 30, 20, 10},
        {0x0521, 3, 'A' | 'B' << 8, 0xB0, 6, 5},
        {0x0000},
    };
    EXPECT_EQ(recordsOf(m), expected);
}

TEST(WmfCanvas, PensOnceFontsReplaced) {
    WmfCanvas c;
    const Pen solid{PenStyle::Solid, 10, kBlack};
    c.setPen(solid);
    c.setPen(Pen{PenStyle::Dot, 1, kBlack});
    c.setPen(solid);  // made before: selected again
    c.setFont(Font{"Arial", 200, 400, 900});
    c.setFont(Font{"Arial", 100, 400, 0});
    const auto recs = recordsOf(c.close());
    std::vector<std::vector<std::uint16_t>> kinds;
    for (const auto& r : recs)
        if (r[0] != 0x02FB) kinds.push_back(r);  // fonts looked at below
    const std::vector<std::vector<std::uint16_t>> expected = {
        {0x02FA, 0, 10, 0, 0, 0}, {0x012D, 0},  // solid pen, object 0
        {0x02FA, 2, 1, 0, 0, 0},  {0x012D, 1},  // dotted pen, object 1
        {0x012D, 0},                            // solid again
        {0x012D, 2},                            // first font, object 2
        {0x012D, 3}, {0x01F0, 2},               // second font selected, the first deleted
        {0x0000}};
    EXPECT_EQ(kinds, expected);
    // The first font: height 200, width 0, escapement and orientation 900, weight 400,
    // proof quality (2) in the seventh byte of the flags, face "Arial".
    const auto font = std::find_if(recs.begin(), recs.end(), [](const auto& r) { return r[0] == 0x02FB; });
    ASSERT_NE(font, recs.end());
    ASSERT_EQ(font->size(), 1u + 5 + 4 + 16);
    EXPECT_EQ(std::vector<std::uint16_t>(font->begin() + 1, font->begin() + 10),
              (std::vector<std::uint16_t>{200, 0, 900, 900, 400, 0, 0, 0, 2}));
    EXPECT_EQ((*font)[10], 'A' | 'r' << 8);
}

}  // namespace wmf_canvas_test
}  // namespace
}  // namespace kalvo
