// Every label of the English page texts says what its value is: no label that only holds a
// field's place ("Further force", "Ring dimension", "Dimension 3", a bare "Ratio", "Moment"
// or "Length"). An engineer reading the report cannot check a value whose label does not
// name the quantity.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kalvo {
namespace {
namespace pagelabels_test {

namespace fs = std::filesystem;

// The labels of one text row of a page source ("r" and its flag, "|", the row): the runs of
// text between the field markers, trimmed.
std::vector<std::string> rowLabels(const std::string& row) {
    std::vector<std::string> labels;
    std::string cur;
    const auto flush = [&] {
        const auto a = cur.find_first_not_of(' '), b = cur.find_last_not_of(' ');
        if (a != std::string::npos) labels.push_back(cur.substr(a, b - a + 1));
        cur.clear();
    };
    for (const char c : row) {
        if (c == '{' || c == '}' || c == '~' || c == '`')
            flush();
        else
            cur += c;
    }
    flush();
    return labels;
}

bool placeholder(const std::string& label) {
    static const std::regex kPlaceholder(
        "Further( .*)?|Ring dimension|Dimension( [0-9]+)?|Ratio|Moment|Length");
    return std::regex_match(label, kPlaceholder);
}

struct Found {
    std::string family;
    int page;
    std::string label;
};

std::vector<Found> placeholders(const std::string& family, std::istream& in) {
    static const std::regex kPageLine("^page +([0-9]+) *\r?$");
    static const std::regex kRowLine("^r.\\|(.*?)\r?$");
    std::vector<Found> out;
    int page = 0;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, m, kPageLine)) page = std::stoi(m[1]);
        if (!std::regex_match(line, m, kRowLine)) continue;
        for (const std::string& label : rowLabels(m[1]))
            if (placeholder(label)) out.push_back({family, page, label});
    }
    return out;
}

TEST(PageLabels, TheScanFindsPlaceholdersBetweenFields) {
    std::istringstream src(
        "# Further comment lines are not page text\n"
        "page 7\n"
        "r | Moment Mc         {          Further force {\n"
        "r | Ratio {   Ring dimension {  Dimension 3 }   Length\n"
        "r*| Ratio Di/(2 hi) {  Length L {  Moment at the saddle M1 {\n");
    std::vector<std::string> labels;
    for (const Found& f : placeholders("V_XX", src)) {
        EXPECT_EQ(f.page, 7);
        labels.push_back(f.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Further force", "Ratio", "Ring dimension",
                                                "Dimension 3", "Length"}));
}

// Pages of the flange, floating-head ring, tubesheet, bellows and bolted-joint reports whose
// labels are being renamed with the work on those components; each leaves this list when its
// labels are named.
const std::set<std::pair<std::string, int>> kStillToRename = {};

TEST(PageLabels, EveryLabelNamesItsQuantity) {
    const fs::path pagesDir = fs::path(KALVO_SOURCE_DIR) / "data" / "pages" / "ENG";
    int files = 0;
    std::set<std::pair<std::string, int>> pending;
    for (const auto& f : fs::directory_iterator(pagesDir)) {
        if (f.path().extension() != ".txt") continue;
        ++files;
        std::ifstream in(f.path());
        for (const Found& p : placeholders(f.path().stem().string(), in)) {
            if (kStillToRename.count({p.family, p.page})) {
                pending.insert({p.family, p.page});
                continue;
            }
            ADD_FAILURE() << p.family << " page " << p.page << ": the label \"" << p.label
                          << "\" does not say what its value is";
        }
    }
    EXPECT_GT(files, 0) << "the page texts were not found";
    // A page renamed leaves the list, so that the list never hides a new placeholder.
    for (const auto& k : kStillToRename)
        EXPECT_TRUE(pending.count(k)) << k.first << " page " << k.second
                                      << " has no placeholder left: take it off the list";
}

}  // namespace pagelabels_test
}  // namespace
}  // namespace kalvo
