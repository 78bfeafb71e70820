// kalvo drawing: the drawing file utilities through the command-line host, with its exit
// codes (0 written, 1 usage or a refused name, 2 no drawing in the source, 3 not written).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace drawing_test {

namespace fs = std::filesystem;
using test::runProgram;

TEST(HostDrawing, ConvertAppendAndWrap) {
    test::TempDir dir;
    {
        // M (0, 0), D (1, 1): 104 + 2 x 25 = 154 bytes as a binary drawing.
        std::ofstream out(dir.path() / "LINES.VMD", std::ios::binary);
        out << "M       0       0 0\r\nD   10000   10000 0\r\nT       0       0 0\r\n";
    }
    const std::string job = dir.str() + "J1.VMT";  // names the folder; need not exist
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* file;  // the file to look at afterwards
        std::uintmax_t size;
        const char* why;
    } cases[] = {
        {{"convert", "LINES"}, 0, "LINES.VFD", 154, "LINES.VMD written as LINES.VFD"},
        {{"append", "LINES.VMD", "BOOK.VFD", "--title", "Plan"}, 0, "BOOK.VFD", 154,
         "the first drawing of a new file"},
        {{"append", "LINES.VFD", "BOOK.VFD"}, 0, "BOOK.VFD", 308, "a second drawing"},
        // 104 + 25 + 63 bytes of the command file (three lines of 19 characters and CR LF).
        {{"wrap", "LINES.VMD", "BOOK.VFD", "--title", "raw"}, 0, "BOOK.VFD", 500, "wrapped"},
        {{"convert", "NONE"}, 2, "NONE.VFD", 0, "no NONE.VMD"},
        {{"append", "LINES", "BOOK.VFD"}, 1, "BOOK.VFD", 500, "a source without extension"},
        {{"wrap", "../x", "BOOK.VFD"}, 1, "BOOK.VFD", 500, "a name outside the folder"},
        {{"wrap", "LINES.VMD", "BOOK.VFD", "--run-id", "a/b"}, 1, "BOOK.VFD", 500,
         "a run identifier the host refuses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> args = {"drawing"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--job", job});
        const auto r = runProgram(KALVO_BIN, args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        std::error_code ec;
        EXPECT_EQ(fs::exists(dir.path() / c.file, ec) ? fs::file_size(dir.path() / c.file) : 0,
                  c.size);
    }
}

TEST(HostDrawing, Metafile) {
    test::TempDir dir;
    {
        // (0, 0) to (9.8, 4.9): EX 9800, EY 4900: S = 1000, frame 9800 x trunc(3900 / 9800 x
        // 9800) = 3900 units.
        std::ofstream out(dir.path() / "PLAN.VMD", std::ios::binary);
        out << "M       0       0 0\r\nD   98000   49000 0\r\n";
        std::ofstream flat(dir.path() / "FLAT.VMD", std::ios::binary);
        flat << "M       0       0 0\r\nD   98000       0 0\r\n";
    }
    const std::string job = dir.str() + "J1.VMT";
    auto r = runProgram(KALVO_BIN, {"drawing", "metafile", "PLAN.VMD", "PLAN.WMF", "--job", job});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dir.path() / "PLAN.WMF", std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(b.size(), 22u);
    EXPECT_EQ(b[0], 0xD7);
    EXPECT_EQ(b[12] | b[13] << 8, 3900) << "the frame's height in the placeable box";
    // --width and --height are the window extent of the metafile's mapping (its record
    // SetWindowExt, 5 words: size 5, function 0x020C, y, x), 9800 x 9800 by default; the
    // frame of the placeable box stays the drawing's 9800 x 3900.
    const auto windowExtent = [](const std::vector<unsigned char>& m) {
        for (std::size_t i = 22; i + 10 <= m.size(); i += 2)
            if (m[i] == 5 && m[i + 1] == 0 && m[i + 2] == 0 && m[i + 3] == 0 && m[i + 4] == 0x0C && m[i + 5] == 0x02)
                return std::pair<int, int>{m[i + 8] | m[i + 9] << 8, m[i + 6] | m[i + 7] << 8};
        return std::pair<int, int>{-1, -1};
    };
    EXPECT_EQ(windowExtent(b), (std::pair<int, int>{9800, 9800}));
    r = runProgram(KALVO_BIN, {"drawing", "metafile", "PLAN.VMD", "WIDE.WMF", "--job", job, "--width", "19600",
                               "--height", "7800"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream wide(dir.path() / "WIDE.WMF", std::ios::binary);
    const std::vector<unsigned char> w((std::istreambuf_iterator<char>(wide)), std::istreambuf_iterator<char>());
    EXPECT_EQ(windowExtent(w), (std::pair<int, int>{19600, 7800}));
    ASSERT_GE(w.size(), 22u);
    EXPECT_EQ(w[10] | w[11] << 8, 9800) << "the placeable box is the drawing's frame";
    EXPECT_EQ(w[12] | w[13] << 8, 3900);
    // An extent no 16-bit record holds is a usage error: nothing written.
    r = runProgram(KALVO_BIN, {"drawing", "metafile", "PLAN.VMD", "HUGE.WMF", "--job", job, "--width", "40000"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_FALSE(fs::exists(dir.path() / "HUGE.WMF"));
    // A drawing with no height is refused: exit 1, nothing written.
    r = runProgram(KALVO_BIN, {"drawing", "metafile", "FLAT.VMD", "FLAT.WMF", "--job", job});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("extent below one thousandth"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir.path() / "FLAT.WMF"));
}

TEST(HostDrawing, UsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"drawing"}, {"drawing", "convert", "X"},
          {"drawing", "convert", "--job", "/nonexistent-folder/J.VMT", "X"}}) {
        const auto r = runProgram(KALVO_BIN, args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("kalvo: drawing"), std::string::npos) << r.err;
    }
}

}  // namespace drawing_test
}  // namespace
}  // namespace kalvo
