// The page mode of the data builder: page sources into language page files and their
// indexes, and the page files of the installation tree.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace pages_test {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";
const fs::path kLan = fs::path(KALVO_BUILD_DIR) / "DAT" / "LAN";

struct Built {
    int exitCode = -1;
    std::string err;
    std::string pages, index;  // the files' bytes; empty when not written
    bool written = false;
};

Built build(const std::string& source) {
    TempDir dir;
    const fs::path src = dir.path() / "FAM.txt";
    const fs::path pages = dir.path() / "FAM.ENG";
    const fs::path index = dir.path() / "FAMINDX.ENG";
    test::writeFile(src, source);
    const auto r =
        test::runProgram(kBuilder, {"pages", src.string(), pages.string(), index.string()});
    Built b;
    b.exitCode = r.exitCode;
    // The messages without the temporary folder: "FAM.txt:line: message".
    b.err = r.err;
    for (std::size_t at; (at = b.err.find(dir.str())) != std::string::npos;)
        b.err.erase(at, dir.str().size());
    b.written = fs::exists(pages) || fs::exists(index);
    if (fs::exists(pages)) b.pages = test::readFile(pages);
    if (fs::exists(index)) b.index = test::readFile(index);
    return b;
}

std::vector<std::int32_t> entries(const std::string& index) {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i + 4 <= index.size(); i += 4) {
        std::uint32_t v = 0;
        for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(index[i + b]);
        out.push_back(static_cast<std::int32_t>(v));
    }
    return out;
}

// Each record is 2 header lines and 24 rows, each ended by a line feed: 26 bytes when all
// are empty. Page k takes bytes 26(k-1) to 26k-1, so the index holds E[0] = 0 and the
// last bytes of pages 1 and 2: 25 and 51.
TEST(PageBuilder, ThreeEmptyPagesMakeThreeRecordsOfLineFeeds) {
    const Built b = build("page 1\npage 2\npage 3\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(b.pages, std::string(78, '\n'));
    EXPECT_EQ(b.index.size(), 12u);
    EXPECT_EQ(entries(b.index), (std::vector<std::int32_t>{0, 25, 51}));
}

// A page record as the source gives it: header lines and rows without trailing blanks, a
// row flag in column 80; a page number missing below the highest one gets a record that
// prints nothing (its first row flagged 'X').
TEST(PageBuilder, RecordsKeepTheTextAndPutTheRowFlagInColumn80) {
    const std::string source =
        "# a family of one page\r\n"
        "page 2\r\n"
        "h1|<PIC.EMF 1 2 3 4>   \n"
        "h2|NNY\n"
        "r | Title   \n"
        "r |\n"
        "#  a comment between rows\n"
        "rX|end\n";
    const Built b = build(source);
    ASSERT_EQ(b.exitCode, 0) << b.err;
    const std::string missing = "\n\n" + std::string(79, ' ') + "X\n" + std::string(23, '\n');
    const std::string page2 = "<PIC.EMF 1 2 3 4>\nNNY\n Title\n\nend" + std::string(76, ' ') +
                              "X\n" + std::string(21, '\n');
    EXPECT_EQ(b.pages, missing + page2);
    EXPECT_EQ(entries(b.index), (std::vector<std::int32_t>{0, 105}))
        << "page 1 is 2 + 81 + 23 = 106 bytes, its last byte at offset 105";
}

struct Fault {
    const char* source;
    int line;
    const char* message;
};

const std::string kFullRow = "r |" + std::string(79, 'a') + "\n";
const std::string kFlaggedRow = "rX|" + std::string(79, 'a') + "\n";

std::string rows(int n, const std::string& row) {
    std::string s;
    for (int i = 0; i < n; ++i) s += row;
    return s;
}

TEST(PageBuilder, StopsOnAFaultySourceNamingTheLine) {
    const std::string longHeader = "page 1\nh1|" + std::string(81, 'h') + "\n";
    const std::string longRow = "page 1\nr |" + std::string(80, 'r') + "\n";
    const std::string tooMany = "page 1\n" + rows(25, kFullRow);
    // 2 header lines of 80 and 24 flagged rows: 2 x 81 + 24 x 81 = 2106 bytes.
    const std::string tooBig = "page 1\nh1|" + std::string(80, 'h') + "\nh2|" +
                               std::string(80, 'h') + "\n" + rows(24, kFlaggedRow);
    const std::vector<Fault> faults = {
        {"page 0\n", 1, "'page' needs a page number from 1 to 200"},
        {"page 201\n", 1, "from 1 to 200"},
        {"page x\n", 1, "from 1 to 200"},
        {"page 1\npage 1\n", 2, "page 1 is given twice (first on line 1)"},
        {"page 1\nh1|a\nh1|b\n", 3, "more than 2 header lines"},
        {longHeader.c_str(), 2, "a header line holds at most 80 characters, not 81"},
        {longRow.c_str(), 2, "a row holds at most 79 characters before its flag, not 80"},
        {tooMany.c_str(), 26, "more than 24 rows on a page"},
        {"page 1\nr |caf\xc3\xa9\n", 2, "ASCII characters only"},
        {"page 1\nr |a\tb\n", 2, "printable ASCII only"},
        {tooBig.c_str(), 1, "page 1 makes a record of 2106 bytes; at most 2048 fit"},
        {"r |before a page\n", 1, "must follow a 'page' line"},
        {"page 1\nrow 1\n", 2, "not a page source line"},
        {"# nothing but a comment\n", 0, "the source holds no page"},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.source);
        const Built b = build(c.source);
        EXPECT_EQ(b.exitCode, 1);
        const std::string where = c.line ? "FAM.txt:" + std::to_string(c.line) + ": " : "FAM.txt: ";
        EXPECT_NE(b.err.find(where), std::string::npos) << b.err;
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        EXPECT_FALSE(b.written) << "a faulty source writes nothing";
    }
}

TEST(PageBuilder, UsageOfThePageMode) {
    TempDir dir;
    const auto r = test::runProgram(
        kBuilder, {"pages", (dir.path() / "none.txt").string(), (dir.path() / "A.ENG").string(),
                   (dir.path() / "AINDX.ENG").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("none.txt: cannot be read"), std::string::npos) << r.err;
    EXPECT_EQ(test::runProgram(kBuilder, {"pages", "only-a-source"}).exitCode, 2);
}

// The installation holds every family of data/pages/ENG as a page file and its index, the
// index ending where the file ends.
TEST(PageBuilder, TheInstallationHoldsTheEnglishPageFiles) {
    for (const char* family : {"V_MA", "G_MA"}) {
        SCOPED_TRACE(family);
        const fs::path pages = kLan / (std::string(family) + ".ENG");
        const fs::path index = kLan / (std::string(family) + "INDX.ENG");
        ASSERT_TRUE(fs::is_regular_file(pages));
        ASSERT_TRUE(fs::is_regular_file(index));
        const auto e = entries(test::readFile(index));
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e.front(), 0);
        EXPECT_LT(static_cast<std::uintmax_t>(e.back()), fs::file_size(pages));
    }
}

}  // namespace pages_test
}  // namespace
}  // namespace kalvo
