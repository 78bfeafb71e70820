// The keyword mode of the data builder: the change-code keyword source into the C++ table
// the engine is built with, and the faults it stops on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/case_trace.h"
#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace keywords_test {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";

struct Built {
    int exitCode = -1;
    std::string err, cpp;
};

Built build(const std::string& source) {
    TempDir dir;
    const fs::path src = dir.path() / "kw.txt";
    const fs::path out = dir.path() / "kw.cpp";
    test::writeFile(src, source);
    const auto r = test::runProgram(kBuilder, {"keywords", src.string(), out.string()});
    Built b{r.exitCode, r.err, ""};
    for (std::size_t at; (at = b.err.find(dir.str())) != std::string::npos;)
        b.err.erase(at, dir.str().size());
    if (fs::exists(out)) b.cpp = test::readFile(out);
    return b;
}

TEST(KeywordBuilder, RunsAndPinsExpandIntoPositions) {
    const Built b = build(
        "group 1\n"
        "BOLT | 1768 | 2501\n"
        "@4 MEAS | 1 | 724 | unit request\n"
        "NNTA-NNTC | 2835-2837 | 671-673\n"
        "group 6\n"
        "EL61-EL63 | 2261-2263 | 0\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Position 1, a filler at 2 and 3, the pin at 4, the run after it at 5 to 7.
    EXPECT_NE(b.cpp.find("{{'B', 'O', 'L', 'T'}, 1768, 2501},\n"
                         "    {{' ', ' ', ' ', ' '}, 0, 0},\n"
                         "    {{' ', ' ', ' ', ' '}, 0, 0},\n"
                         "    {{'M', 'E', 'A', 'S'}, 1, 724},\n"
                         "    {{'N', 'N', 'T', 'A'}, 2835, 671},\n"
                         "    {{'N', 'N', 'T', 'B'}, 2836, 672},\n"
                         "    {{'N', 'N', 'T', 'C'}, 2837, 673},\n"),
              std::string::npos)
        << b.cpp;
    // A single number stays the same over a run of digits.
    EXPECT_NE(b.cpp.find("{{'E', 'L', '6', '3'}, 2263, 0},"), std::string::npos);
}

TEST(KeywordBuilder, FaultsStopTheBuildWithTheirLine) {
    struct Case {
        const char* source;
        const char* message;
        const char* why;
    };
    const Case cases[] = {
        {"group 1\nNZTA-NZTJ | 2046-2054 | 661-670\n", "kw.txt:2: a run's letters or digits",
         "nine ids for ten keywords"},
        {"group 1\nBOLT | 1 | 2\n@1 DIFF | 3 | 4\n", "kw.txt:3: position 1 is taken twice",
         "a pin on a taken position"},
        {"group 2\n@150 BOLT | 1 | 2\n", "kw.txt:2: position 150 lies outside group 2",
         "a pin below its group"},
        {"group 1\n@128 NZTA-NZTB | 1-2 | 3-4\n", "kw.txt:2: position 128 lies outside group 1",
         "a run past the group's last used position"},
        {"group 1\nBOLT | 1 | 2\ngroup 4\nBOLT | 1 | 3\n",
         "kw.txt:4: the second copy of BOLT differs", "a second copy with another cell"},
        {"group 1\nbolt | 1 | 2\n", "kw.txt:2: a keyword is 4 characters", "lower case"},
        {"group 1\nBOL | 1 | 2\n", "kw.txt:2: a keyword is 4 characters", "three characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Built b = build(c.source);
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        EXPECT_TRUE(b.cpp.empty()) << "no table is written from a faulty source";
    }
}

// The shipped source builds, and its last rows land where the lookup expects them.
TEST(KeywordBuilder, ShippedTableBuilds) {
    const Built b = build(
        test::readFile(fs::path(KALVO_SOURCE_DIR) / "data" / "tables" / "change-keywords.txt"));
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_NE(b.cpp.find("{{'X', 'L', 'E', 'N'}, 2184, 2184},"), std::string::npos);
}

}  // namespace keywords_test
}  // namespace
}  // namespace kalvo
