// Every page key that the engine's sources name has its page text in English: a report
// writer cannot ship without its page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"

namespace kalvo {
namespace {
namespace pagekeys_test {

namespace fs = std::filesystem;

// The contents of the string literals of a C++ source (comments and character literals
// passed over).
std::vector<std::string> stringLiterals(const std::string& src) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        // Comments are tested before quotes, so that a quote or apostrophe inside a comment does
        // not open a literal.
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            i = src.find('\n', i);
            // Leaving here matters: npos plus the loop's increment wraps to 0, and the scan would
            // start over without end.
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            // Moves onto the closing slash, which the loop's increment then passes; otherwise that
            // slash could pair with the next character as a new comment.
            ++i;
        } else if (c == '"' || c == '\'') {
            std::string text;
            // Both kinds of quote run through the same loop, so the '"' character literal does not
            // open a string. A newline also ends the literal, which keeps an unpaired quote from
            // swallowing the lines below.
            for (++i; i < src.size() && src[i] != c && src[i] != '\n'; ++i) {
                // Copies the backslash and steps to the escaped character, which the next
                // statement adds unexamined, so \" does not end the literal.
                if (src[i] == '\\' && i + 1 < src.size()) text += src[i++];
                text += src[i];
            }
            if (c == '"') out.push_back(text);
        }
    }
    return out;
}

// Page keys: a page family of four characters and a four-digit page number.
std::set<std::string> pageKeys(const std::string& src) {
    static const std::regex key("[VG]_[A-Z][A-Z0-9][0-9]{4}");
    std::set<std::string> keys;
    for (const std::string& lit : stringLiterals(src))
        for (std::sregex_iterator it(lit.begin(), lit.end(), key), end; it != end; ++it)
            keys.insert(it->str());
    return keys;
}

// The page numbers of a page source ("page N" lines).
std::set<int> sourcePages(const fs::path& source) {
    std::set<int> pages;
    // A file that cannot be opened yields no lines and so an empty set, and then each key of that
    // family fails the test.
    std::ifstream in(source);
    // getline removes only the newline, so the optional \r lets files with CRLF line ends match as
    // well.
    static const std::regex page("^page +([0-9]+) *\r?$");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, page)) pages.insert(std::stoi(m[1]));
    return pages;
}

TEST(PageKeys, TheScanFindsKeysInStringLiteralsOnly) {
    // The last line holds near misses: three digits, lower case letters and a wrong first letter.
    // The '"' before V_MA0065 would turn that key into text outside a literal if it were taken for
    // an opening quote.
    const std::string src =
        "// a comment naming V_RL0001\n"
        "/* and V_RL0002 */\n"
        "PAGEIO(e, \"PPU\", \"V_MA0016\", line, second, reply);\n"
        "show(\"a \\\"quoted\\\" G_MA0058 key\"); char c = '\"'; f(\"V_MA0065\");\n"
        "f(\"V_MA016\", \"V_ma0016\", \"X_MA0016\");\n";
    EXPECT_EQ(pageKeys(src), (std::set<std::string>{"G_MA0058", "V_MA0016", "V_MA0065"}));
}

TEST(PageKeys, EveryKeyOfTheSourcesHasItsEnglishPage) {
    const fs::path srcDir = fs::path(KALVO_SOURCE_DIR) / "src";
    const fs::path pagesDir = fs::path(KALVO_SOURCE_DIR) / "data" / "pages" / "ENG";
    std::map<std::string, std::set<int>> families;
    int files = 0;
    for (const auto& f : fs::recursive_directory_iterator(srcDir)) {
        if (!f.is_regular_file()) continue;
        const std::string ext = f.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        for (const std::string& key : pageKeys(test::readFile(f.path()))) {
            SCOPED_TRACE(f.path().string() + ": " + key);
            const std::string family = key.substr(0, 4);
            // Each family's page file is read once, at its first key, and kept for the later ones.
            if (!families.count(family))
                families[family] = sourcePages(pagesDir / (family + ".txt"));
            // V_MA0016 splits into family V_MA and number 0016; stoi drops the zeros, so it
            // matches the line "page 16" in V_MA.txt.
            EXPECT_TRUE(families[family].count(std::stoi(key.substr(4))))
                << "no page " << key << " in data/pages/ENG/" << family << ".txt";
        }
    }
    // With no source file scanned, the loop would check nothing and the test would pass.
    EXPECT_GT(files, 0) << "the sources were not found";
}

}  // namespace pagekeys_test
}  // namespace
}  // namespace kalvo
