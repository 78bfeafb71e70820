// The bellows chart-coefficient mode of the data builder: the installation's source into the
// C++ table the engine is built with, and the faults it stops on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace bellowscoef_test {

namespace fs = std::filesystem;
using test::TempDir;

// buildCoefficients fills these members by position, so exitCode, err and out must keep this
// order; err and out are both strings, and a swap of the two would still compile.
struct Built {
    int exitCode = -1;
    std::string err, out;
};

Built buildCoefficients(const std::string& source) {
    TempDir dir;
    const fs::path src = dir.path() / "src.txt";
    const fs::path out = dir.path() / "out.cpp";
    test::writeFile(src, source);
    const auto r = test::runProgram(std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild",
                                    {"bellowscoef", src.string(), out.string()});
    Built b{r.exitCode, r.err, ""};
    // A run that writes no file leaves out empty, which is what the refusal test relies on. A file
    // that exists but holds nothing would look the same here.
    if (fs::exists(out)) b.out = test::readFile(out);
    return b;
}

// The installation's own source, with one piece replaced.
std::string coefficientSource(const std::string& from = "", const std::string& to = "") {
    std::string s =
        test::readFile(fs::path(KALVO_SOURCE_DIR) / "data/tables/bellows-coefficients.txt");
    // An empty from returns the source as it stands; otherwise only the first occurrence is
    // replaced.
    if (!from.empty()) {
        const auto at = s.find(from);
        // The check cannot be an ASSERT, because the function returns a value. When the text is
        // not found the source stays unedited.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
    }
    return s;
}

TEST(BellowsCoefficientBuilder, TheInstallationsRowsBuild) {
    const Built b = buildCoefficients(coefficientSource());
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_NE(b.out.find("const BellowsChartTable kBellowsChart"), std::string::npos);
    EXPECT_NE(b.out.find("{0.9997696f, -0.05500637f, -6.760499f"), std::string::npos)
        << "Cp, curve 0.2";
}

TEST(BellowsCoefficientBuilder, RefusesRowsOutOfShape) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each edit breaks one rule of the row layout. The first drops the row for 0.4, so 0.6 arrives
    // where the second curve is due; the third blanks one number and leaves 7 of the 8
    // coefficients. The from texts must match the installed source character for character, so a
    // change to those rows needs a change here.
    const Case cases[] = {
        {"curve 0.4 | missing\ncurve 0.6", "curve 0.6", "curve 2 is C2 = 0.4"},
        {"table Cf", "table Cd", "table Cd out of order (expected Cf)"},
        {"19.549486", "", "a row has 8 coefficients, not 7"},
        {"| M | 0.9997696", "| X | 0.9997696", "source 'X' is not declared"},
        {"-0.05500637", "nan", "coefficient 'nan' is not a number"},
        {"curve 4.0 | M | 1.000145", "curve 3.9 | M | 1.000145", "curve 13 is C2 = 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Built b = buildCoefficients(coefficientSource(c.from, c.to));
        EXPECT_EQ(b.exitCode, 1);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        EXPECT_TRUE(b.out.empty()) << "no half-built table";
    }
}

}  // namespace bellowscoef_test
}  // namespace
}  // namespace kalvo
