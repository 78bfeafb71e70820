#pragma once
// The page layer of the saddle report tests: it keeps the pages shown ("|" for a page
// break) with their value and second lines and answers each page with the next scripted
// reply. The field markers of an installed page are counted by support/page_markers.h.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "support/page_markers.h"

namespace kalvo::test {

struct PageLog final : PageLayer {
    std::vector<std::string> seq, lines, seconds;
    std::string replies;
    std::size_t next = 0;
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view secondLine, std::span<char, 6> reply) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
        seconds.emplace_back(secondLine);
        reply[0] = next < replies.size() ? replies[next++] : ' ';
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    void clear(const std::string& script = "") {
        seq.clear();
        lines.clear();
        seconds.clear();
        replies = script;
        next = 0;
    }
    // The value line of the first page shown under `key` (empty when none was).
    std::string line(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s == key) return lines[n];
            if (s != "|") ++n;
        }
        return {};
    }
};

}  // namespace kalvo::test
