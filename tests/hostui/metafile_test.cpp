// A drawing of the work folder drawn into a placeable Windows metafile file: the frame,
// scale and origin worked by hand, the placeable header byte for byte, the metafile's
// records read back, and the drawings whose extents or frame cannot make a metafile.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "hostui/drawfiles.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace metafile_test {

namespace fs = std::filesystem;

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    test::writeFile(path, text);
}

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    const std::string s = test::readFile(path);
    return {s.begin(), s.end()};
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return le16(b, at) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

// The records of the metafile after the placeable header: function and parameter words.
struct Record {
    std::uint16_t function;
    std::vector<std::uint16_t> params;
};
std::vector<Record> recordsOf(const std::vector<std::uint8_t>& b) {
    std::vector<Record> out;
    std::size_t at = 22 + 18;
    while (at + 6 <= b.size()) {
        const std::uint32_t words = le32(b, at);
        if (words < 3 || at + 2 * words > b.size()) break;
        Record r{le16(b, at + 4), {}};
        for (std::uint32_t i = 3; i < words; ++i) r.params.push_back(le16(b, at + 2 * i));
        out.push_back(r);
        at += 2 * words;
    }
    return out;
}

class DrawingMetafile : public ::testing::Test {
  protected:
    DrawingMetafile() { tree_.e->run.support.jobDir = tree_.job; }
    Engine& e() { return *tree_.e; }
    fs::path file(const std::string& name) const { return fs::path(tree_.job) / name; }
    const std::vector<std::string>& logs() const { return tree_.host.logs; }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST_F(DrawingMetafile, FrameScaleOriginAndPlaceableHeader) {
    // Points (1, 1), (11, 1) and (12.5, 6): extents 12.5 x 6.0, EX 12500, EY 6000.
    writeLines(file("PLAN.VMD"), {"M   10000   10000 0", "D  110000   10000 0",
                                  "M  125000   60000 0", "T       0       0 0"});
    ASSERT_EQ(DrawingToMetafile(e(), "PLAN.VMD", "PLAN.WMF", 9800, 4000), DrawingOutcome::Written);
    const auto b = bytesOf(file("PLAN.WMF"));
    ASSERT_GE(b.size(), 40u);
    // H = trunc(5000 / 12500 x 9800) = 3920 (0x0F50); 9800 = 0x2648; 1000 = 0x03E8.
    // Checksum: CDD7 ^ 9AC6 ^ 2648 ^ 0F50 ^ 03E8 = 7DE1.
    const std::vector<std::uint8_t> placeable = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x48,
                                                 0x26, 0x50, 0x0F, 0xE8, 0x03, 0, 0, 0, 0, 0xE1, 0x7D};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 22), placeable);
    // The metafile header: in memory (1), 9 header words, version 0x0300, size in words.
    EXPECT_EQ(le16(b, 22), 1);
    EXPECT_EQ(le16(b, 24), 9);
    EXPECT_EQ(le16(b, 26), 0x0300);
    EXPECT_EQ(le32(b, 28) * 2, b.size() - 22);

    const auto recs = recordsOf(b);
    ASSERT_GE(recs.size(), 5u);
    // Anisotropic (8), transparent (1), window origin (0, 0), window extent (y 4000, x 9800).
    EXPECT_EQ(recs[0].function, 0x0103);
    EXPECT_EQ(recs[0].params, std::vector<std::uint16_t>{8});
    EXPECT_EQ(recs[1].function, 0x0102);
    EXPECT_EQ(recs[1].params, std::vector<std::uint16_t>{1});
    EXPECT_EQ(recs[2].function, 0x020B);
    EXPECT_EQ(recs[3].function, 0x020C);
    EXPECT_EQ(recs[3].params, (std::vector<std::uint16_t>{4000, 9800}));
    EXPECT_EQ(recs.back().function, 0x0000) << "the end record";
    // S = 9800000 / 12500 = 784, origin (80, 784): (1, 1) -> (784 + 80, 3920 + 784 - 784) =
    // (864, 3920); (11, 1) -> (8704, 3920); (12.5, 6) -> (9880, 0). Parameters y first.
    std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> moves;
    for (const Record& r : recs)
        if (r.function == 0x0214 || r.function == 0x0213) moves.emplace_back(r.function, r.params);
    const std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> expected = {
        {0x0214, {3920, 864}}, {0x0213, {3920, 8704}}, {0x0214, {0, 9880}}};
    EXPECT_EQ(moves, expected);
    // The solid pen: style 0, width 10, black.
    bool solidPen = false;
    for (const Record& r : recs)
        solidPen |= r.function == 0x02FA && r.params == std::vector<std::uint16_t>{0, 10, 0, 0, 0};
    EXPECT_TRUE(solidPen);
}

TEST_F(DrawingMetafile, DrawingsThatMakeNoFrameWriteNothing) {
    struct Case {
        std::vector<std::string> lines;
        DrawingOutcome outcome;
        const char* why;
    } cases[] = {
        {{"M       0   10000 0", "D       0   20000 0"}, DrawingOutcome::Refused,
         "all points on x 0: EX 0"},
        {{"M       0       0 0", "D  100000    5000 0"}, DrawingOutcome::Refused,
         "EY 500: a frame below one unit"},
        {{"M       0       0 0", "D   10000   50000 0"}, DrawingOutcome::Refused,
         "EX 1000, EY 5000: 4000 / 1000 x 9800 = 39200, past 16 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        writeLines(file("BAD.VMD"), c.lines);
        const auto before = logs().size();
        EXPECT_EQ(DrawingToMetafile(e(), "BAD.VMD", "BAD.WMF", 100, 100), c.outcome);
        EXPECT_FALSE(fs::exists(file("BAD.WMF")));
        EXPECT_EQ(logs().size(), before + 1) << "one status-log line";
    }
    EXPECT_EQ(DrawingToMetafile(e(), "NONE.VMD", "NONE.WMF", 100, 100), DrawingOutcome::NothingToWrite);
    EXPECT_FALSE(fs::exists(file("NONE.WMF")));
    EXPECT_EQ(DrawingToMetafile(e(), "BAD.VMD", "../OUT.WMF", 100, 100), DrawingOutcome::Refused);
    EXPECT_EQ(DrawingToMetafile(e(), "BAD.VMD", "sub/OUT.WMF", 100, 100), DrawingOutcome::Refused);
}

}  // namespace metafile_test
}  // namespace
}  // namespace kalvo
