// The rich-text report's data: the rich page file that the page mode writes beside the page
// file, and the equation mode.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace richpages_test {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";
const fs::path kLan = fs::path(KALVO_BUILD_DIR) / "DAT" / "LAN";

// Per page "@@<family><4 digits>" and its 24 rows in their record form: markers kept,
// trailing blanks dropped except before a flag in column 80; header lines left out; only
// the pages the source holds.
TEST(RichPageBuilder, PagesUnderTheirKeysWithTheirRows) {
    TempDir dir;
    const fs::path src = dir.path() / "V_TT.txt";
    test::writeFile(src, "page 3\nh1|<PIC.EMF 1 1 2 2>\nr | TITLE   \nrX|  }\npage 12\nr |{\n");
    const fs::path rich = dir.path() / "V_TT.RENG";
    const auto r = test::runProgram(kBuilder, {"pages", src.string(), dir.str() + "V_TT.ENG",
                                               dir.str() + "V_TTINDX.ENG", rich.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string expected = "@@V_TT0003\n TITLE\n  }" + std::string(76, ' ') + "X\n" +
                           std::string(22, '\n') + "@@V_TT0012\n{\n" + std::string(23, '\n');
    EXPECT_EQ(test::readFile(rich), expected);
}

TEST(RichPageBuilder, EquationSource) {
    TempDir dir;
    const fs::path src = dir.path() / "EQUATION.txt";
    const fs::path out = dir.path() / "EQUATN.RENG";
    test::writeFile(src,
                    "# formulas\n\nEQUATION00001 | t = P R / (S E - 0.6 P)  \nEQUATION00002|A\n");
    auto r = test::runProgram(kBuilder, {"equations", src.string(), out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readFile(out), "EQUATION00001|t = P R / (S E - 0.6 P)\nEQUATION00002|A\n");

    struct Fault {
        const char* source;
        const char* message;
    };
    const Fault faults[] = {
        {"EQUATION0001 | x\n", "EQUATION.txt:1: an equation key is EQUATION and five digits"},
        {"EQUATION00001 x\n", "EQUATION.txt:1: expected EQUATIONnnnnn | formula text"},
        {"EQUATION00001|a\nEQUATION00001|b\n", "EQUATION.txt:2: EQUATION00001 is already given"},
        {"EQUATION00001|caf\xc3\xa9\n", "EQUATION.txt:1: an equation line holds printable ASCII"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.source);
        fs::remove(out);
        test::writeFile(src, f.source);
        r = test::runProgram(kBuilder, {"equations", src.string(), out.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

// The installation holds the rich page files of the English families and the (empty)
// English equation file.
TEST(RichPageBuilder, TheInstallationHoldsTheRichFiles) {
    for (const char* family : {"V_MA", "G_MA"}) {
        const std::string text = test::readFile(kLan / (std::string(family) + ".RENG"));
        EXPECT_EQ(text.rfind(std::string("@@") + family, 0), 0u) << family;
    }
    EXPECT_TRUE(fs::is_regular_file(kLan / "EQUATN.RENG"));
    EXPECT_FALSE(fs::exists(kLan / "EQUATION.ENG")) << "not a page family";
}

}  // namespace richpages_test
}  // namespace
}  // namespace kalvo
