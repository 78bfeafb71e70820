// kalvo drawing: the drawing file utilities through the command-line host, with its exit
// codes (0 written, 1 usage or a refused name, 2 no drawing in the source, 3 not written).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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
