// The RUVOZ-rule chart mode of the data builder: the installation's chart source into the
// C++ table the engine is built with, and the faults it stops on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace ruvozcharts_test {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";

struct Built {
    int exitCode = -1;
    std::string err, out;
};

// Runs the real builder as a separate process on a source written to a temporary folder, and hands
// back the table's text rather than its path. `out` stays empty both when no file was written and
// when the file is empty, so the refusal tests can't tell those two apart.
Built build(const std::string& source) {
    TempDir dir;
    const fs::path src = dir.path() / "src.txt";
    const fs::path out = dir.path() / "out.cpp";
    test::writeFile(src, source);
    const auto r = test::runProgram(kBuilder, {"ruvozcharts", src.string(), out.string()});
    // Aggregate initialisation goes by position, so the fields of Built must keep the order exit
    // code, messages, output.
    Built b{r.exitCode, r.err, ""};
    if (fs::exists(out)) b.out = test::readFile(out);
    return b;
}

// The installation's own chart source, with one piece replaced.
std::string chartSource(const std::string& from = "", const std::string& to = "") {
    std::string s = test::readFile(fs::path(KALVO_SOURCE_DIR) / "data/tables/ruvoz-charts.txt");
    if (!from.empty()) {
        // Only the first match is replaced, so a piece that occurs in several charts changes the
        // earliest one.
        const auto at = s.find(from);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't stand in a
        // function that returns a string.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
    }
    return s;
}

TEST(RuvozChartBuilder, TheInstallationsChartsBuild) {
    const Built b = build(chartSource());
    // Stops here on failure, so that the builder's messages are shown instead of misses in an
    // empty table.
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_NE(b.out.find("const RuvozChartTable kRuvozCharts"), std::string::npos);
    EXPECT_NE(b.out.find("0.497f, 0.504f, 0.508f, 0.517f, 0.527f"), std::string::npos)
        << "chart 1, curve 0.45";
}

TEST(RuvozChartBuilder, RefusesACurveThatDiffersFromTheTable) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each `from` must match the chart source to the character, so an edit to that data can break
    // a case here. Dropping "1.05 | 0.504", for instance, leaves curve 0.45 with 4 of its 5
    // points.
    const Case cases[] = {
        {"1.05 | 0.504\n", "", "chart 1 curve 0.45 has 4 points, not 5"},
        {"2 | 1.01\n", "2 | 1.01\n2 | 1.01\n", "has more than 7 points"},
        {"curve 0.6 | M", "curve 0.65 | M", "has the parameter 0.6"},
        {"curve 1000 | missing\n\nchart 29", "\nchart 29", "chart 28 lists 6 curves, not 7"},
        {"chart 2\n", "chart 3\n", "out of order"},
        {"0.4 | 0.54", "0.4 | 1.54", "outside the chart's range"},
        {"0.2 | 0.265", "0.05 | 0.265", "x must rise"},
        {"0.05 | -", "0.06 | -", "leaves the chart's common grid"},
        {"chart 2\ncurve 0.45 | missing\n", "chart 2\ncurve 0.45 | missing\n1 | 0.6\n",
         "a point of a curve marked missing"},
        {"curve 0.45 | M", "curve 0.45 | Q", "not declared"},
        {"1.1 | 0.508", "1.1 | 0.5 | 8", "a point is 'x | y' or 'x | -'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const Built b = build(chartSource(c.from, c.to));
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        EXPECT_TRUE(b.out.empty());
    }
}

TEST(RuvozChartBuilder, RefusesASourceWithoutEveryChart) {
    std::string s = chartSource();
    // Cuts from the first "chart 29" to the end of the text, which leaves 28 charts. Were the
    // heading absent, erase would throw std::out_of_range and fail the test.
    s.erase(s.find("chart 29"));
    const Built b = build(s);
    EXPECT_EQ(b.exitCode, 1);
    EXPECT_NE(b.err.find("the source has 28 charts, not 29"), std::string::npos) << b.err;
    EXPECT_TRUE(b.out.empty());
}

}  // namespace ruvozcharts_test
}  // namespace
}  // namespace kalvo
