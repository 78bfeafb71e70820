// The exemption-curve mode of the data builder: the installation's source into the C++
// table the engine is built with, and the faults it stops on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace ucs66curves_test {

namespace fs = std::filesystem;
using test::TempDir;

struct Built {
    int exitCode = -1;
    std::string err, out;
};

// Takes the source as text and returns what the builder left behind: exit code, messages and the
// generated table. A missing output file is no error here; `out` then stays empty, which the
// refusal test relies on.
Built buildCurves(const std::string& source) {
    TempDir dir;
    const fs::path src = dir.path() / "src.txt";
    const fs::path out = dir.path() / "out.cpp";
    test::writeFile(src, source);
    const auto r = test::runProgram(std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild",
                                    {"ucs66curves", src.string(), out.string()});
    Built b{r.exitCode, r.err, ""};
    if (fs::exists(out)) b.out = test::readFile(out);
    return b;
}

// The installation's own source, with one piece replaced.
std::string curveSource(const std::string& from = "", const std::string& to = "") {
    std::string s = test::readFile(fs::path(KALVO_SOURCE_DIR) / "data/tables/ucs66-curves.txt");
    if (!from.empty()) {
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // Without this guard a piece that isn't found would make replace throw. With it the
        // failure is recorded above and the source goes on unchanged.
        if (at != std::string::npos) s.replace(at, from.size(), to);
    }
    return s;
}

TEST(ExemptionCurveBuilder, TheInstallationsRowsBuild) {
    const Built b = buildCurves(curveSource());
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_NE(b.out.find("const Ucs66CurveTable kUcs66Curves"), std::string::npos);
    // One braced group per thickness, each whole-degree temperature written as a float literal:
    // the source's "120 104 66 39" for row 6 becomes the group checked next.
    EXPECT_NE(b.out.find("{18.0f, -20.0f, -55.0f, -55.0f, }"), std::string::npos) << "0.25 in";
    EXPECT_NE(b.out.find("{120.0f, 104.0f, 66.0f, 39.0f, }"), std::string::npos) << "6 in";
}

TEST(ExemptionCurveBuilder, RefusesRowsOutOfShape) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Pieces replace only their own characters, so the rest of the row stays: "68" to "68.5" gives
    // "row 1 | U | 68.5 31 -3 -30". The two row 6 cases differ in this way: one keeps the row but
    // marks it missing, the other removes the line with its line feed, leaving 92 rows.
    const Case cases[] = {
        {"row 0.3125 | missing\n", "", "row 2 is T = 0.3125 in"},
        {"row 1 | U | 68 31 -3 -30", "row 1 | U | 68 31 -3", "a row has 4 temperatures, not 3"},
        {"row 1 | U | 68", "row 1 | U | 68.5", "temperature '68.5' is not whole degrees"},
        {"row 1 | U | 68", "row 1 | X | 68", "source 'X' is not declared"},
        {"row 1 | U | 68 31", "row 1 | U | 68 11", "curve B falls from 0.75 in to 1 in"},
        {"row 6 | U | 120 104 66 39", "row 6 | missing", "the first and the last row must be data"},
        {"row 6 | U | 120 104 66 39\n", "", "the table has 92 rows, not 93"},
    };
    for (const auto& c : cases) {
        // Traced by message, since two cases share the same `from` text.
        SCOPED_TRACE(c.message);
        const Built b = buildCurves(curveSource(c.from, c.to));
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        EXPECT_TRUE(b.out.empty()) << "no half-built table";
    }
}

}  // namespace ucs66curves_test
}  // namespace
}  // namespace kalvo
