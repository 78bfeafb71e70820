#pragma once
// What the U-tube report tests read back: the pages a report hands to the page layer, in
// order with its page breaks, and the field markers of an installed page.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"

namespace kalvo::test {

// Pages in order, "|" for a page break.
struct UtubePageLog final : PageLayer {
    std::vector<std::string> seq, lines;
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6>) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    // The value line of the first page `key`, empty when there is none.
    std::string line(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s == key) return lines[n];
            if (s != "|") ++n;
        }
        return {};
    }
    bool has(const std::string& key) const {
        for (const auto& s : seq)
            if (s == key) return true;
        return false;
    }
};

// The field markers of installed page `key` ("V_MB0124"); -1 when the page is missing.
inline int utubeMarkerCount(Engine& e, const std::string& key) {
    std::array<char, page::kWorkBytes> work;
    if (ReadLanguagePage(e, key.substr(0, 4) + ".ENG", work, std::stoi(key.substr(4))) !=
        page::Read)
        return -1;
    std::string pictures;
    const PageCells body =
        AssemblePage(e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    int n = 0;
    for (const char c : body) n += c == '{' || c == '}' || c == '`' || c == '~';
    return n;
}

}  // namespace kalvo::test
