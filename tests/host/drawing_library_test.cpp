// The drawing library (libkalvo_drawing.so, with cairo, fontconfig and the libraries they
// bring in) as the programs meet it: a design run never loads it; the first drawing a host
// asks for opens it from the folder of libkalvo.so, and from nowhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace drawing_library_test {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempDir;

const std::string kExample = std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT";
const std::string kInstall = KALVO_BUILD_DIR;

// The dynamic loader's account of every file it maps (glibc's LD_DEBUG=files), on standard
// error beside the program's own lines.
const std::map<std::string, std::string> kLoaderTrace{{"LD_DEBUG", "files"}};

bool mentions(const std::string& text, const char* name) { return text.find(name) != std::string::npos; }

TEST(DrawingLibrary, ADesignRunLoadsNoneAndTheFirstDrawingLoadsIt) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--temp", temp.str(), "-q"},
                        kLoaderTrace);
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    ASSERT_TRUE(mentions(r.err, "libkalvo.so")) << "the loader's trace is there to read";
    for (const char* name : {"libkalvo_drawing", "libcairo", "libfontconfig", "libfreetype",
                             "libpixman", "libpng", "libX11", "libxcb"})
        EXPECT_FALSE(mentions(r.err, name)) << name << " mapped by a design run";

    r = runProgram(KALVO_BIN, {"screen", "--page", "G_MA0016", "--png", dir.str() + "s.png"},
                   kLoaderTrace);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readFile(dir.path() / "s.png").substr(1, 3), "PNG");
    const std::string beside = fs::path(KALVO_LIB).parent_path().string() + "/libkalvo_drawing.so";
    EXPECT_TRUE(mentions(r.err, ("file=" + beside + " [0];  dynamically loaded by").c_str()))
        << "opened by its path beside libkalvo.so";
    EXPECT_TRUE(mentions(r.err, "libcairo")) << "and cairo with it";
}

// A program whose libkalvo.so has no drawing library beside it still runs jobs; a drawing
// fails with the reason, though a drawing library lies on the library search path: the
// engine never searches for it.
TEST(DrawingLibrary, NotBesideTheEngineNoDrawingAndRunsGoOn) {
    TempDir bare, planted, dir, temp;
    fs::copy_file(KALVO_BIN, bare.path() / "kalvo");
    fs::copy_file(KALVO_LIB, bare.path() / "libkalvo.so");
    fs::copy_file(fs::path(KALVO_LIB).parent_path() / "libkalvo_drawing.so",
                  planted.path() / "libkalvo_drawing.so");
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    const std::string program = bare.str() + "kalvo";
    const std::map<std::string, std::string> searchPath{{"LD_LIBRARY_PATH", planted.str()}};

    auto r = runProgram(program, {"run", dir.str() + "E101.VMT", "--install", kInstall, "--temp",
                                  temp.str(), "-q"}, searchPath);
    EXPECT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    EXPECT_TRUE(fs::exists(dir.path() / "E101.RES"));

    r = runProgram(program, {"screen", "--page", "G_MA0016", "--png", dir.str() + "s.png",
                             "--install", kInstall}, searchPath);
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_TRUE(mentions(r.err, ("Drawing library not loaded: " + bare.str() + "libkalvo_drawing.so").c_str()))
        << r.err;
    EXPECT_FALSE(fs::exists(dir.path() / "s.png"));
    // The terminal view draws nothing and needs no drawing library.
    r = runProgram(program, {"screen", "--page", "G_MA0016", "--ansi", "--install", kInstall}, searchPath);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace drawing_library_test
}  // namespace
}  // namespace kalvo
