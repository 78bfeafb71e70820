#pragma once
// Page files for the page layer's tests: a page source built by the installation's own
// builder into an installation's language folder, and an engine whose page layer is the
// engine's own, writing the report to the run tree's job folder.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "report/pagelayer.h"
#include "support/files.h"
#include "support/run_binary.h"
#include "support/run_tree.h"

namespace kalvo::test {

// Builds `source` (the format of data/pages) into <lanFolder>/<family>.<lang> and its index.
inline void buildPages(const std::string& lanFolder, const std::string& family,
                       const std::string& source, const std::string& lang = "ENG") {
    TempDir dir;
    const std::filesystem::path src = dir.path() / (family + ".txt");
    writeFile(src, source);
    const auto r = runProgram(std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild",
                              {"pages", src.string(), lanFolder + family + "." + lang,
                               lanFolder + family + "INDX." + lang});
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

// The lines of a report file, without their CR LF ends.
inline std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// A run tree with an empty installation and the engine's own page layer.
class PageTree : public RunTree {
  public:
    PageTree() : RunTree(Install::Empty) { e->platform.setPages(&layer); }
    ReportPageLayer layer{*e};
    const std::string lan = inst + "DAT/LAN/";

    void pages(const std::string& family, const std::string& source,
               const std::string& lang = "ENG") {
        buildPages(lan, family, source, lang);
    }
    // The page through the page layer; the reply it gives.
    std::string show(std::string_view code, std::string key, std::string_view valueLine = "\x19",
                     std::string_view secondLine = "") {
        std::array<char, 4> c{};
        std::array<char, 9> k{};
        std::array<char, 6> reply{' ', ' ', ' ', ' ', ' ', '\0'};
        std::copy_n(code.begin(), std::min<std::size_t>(code.size(), 3), c.begin());
        std::copy_n(key.begin(), std::min<std::size_t>(key.size(), 8), k.begin());
        layer.showPage(c, k, valueLine, secondLine, reply);
        shownKey = std::string(k.data(), 8);
        return std::string(reply.data(), 5);
    }
    std::string shownKey;  // the key area after the last page: the layer upper-cases it

    std::string reportPath() const { return job + "AB12CD.VMO"; }
    std::string report() const {
        return std::filesystem::exists(reportPath()) ? readFile(reportPath()) : std::string();
    }
    std::vector<std::string> lines() const { return reportLines(report()); }
};

}  // namespace kalvo::test
