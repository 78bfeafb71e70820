#pragma once
// A page layer and rich-text library that keep what a report writer hands them, in order:
// the page keys, "|" for a page break of the page layer, "T" a contents break and "C" a
// component break of the rich-text library. Each page is answered with the next scripted
// reply (blank once the script is used up). Also: the number of field markers of an
// installed page.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "platform/richtext/richtext.h"
#include "report/pagetext.h"
#include "support/value_fields.h"

namespace kalvo::test {

struct ReportLog final : PageLayer, RichTextLibrary {
    std::vector<std::string> seq, lines;
    std::string replies;
    std::size_t next = 0;

    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6> reply) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
        reply[0] = next < replies.size() ? replies[next++] : ' ';
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    std::int32_t isRTFEnabled() override { return 1; }
    std::int32_t parseRTF(std::string_view, std::string_view, std::string_view) override {
        return 1;
    }
    void pageBreak() override { seq.emplace_back("P"); }
    void componentBreak() override { seq.emplace_back("C"); }
    void tocBreak() override { seq.emplace_back("T"); }
    void sectionStart(std::string_view) override {}
    void sectionEnd() override {}

    void clear(const std::string& script = "") {
        seq.clear();
        lines.clear();
        replies = script;
        next = 0;
    }
    // The fields of the first page `key` shown.
    std::vector<std::string> fieldsOf(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s == key) return fields(lines[n]);
            if (s.size() == 8) ++n;
        }
        return {};
    }
};

// The number of field markers of an installed page (-1 when the page cannot be read).
inline int installedMarkers(Engine& e, const std::string& key) {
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

// Every page the log holds has as many field markers as its value line has fields.
inline void expectPagesHoldEveryField(Engine& e, const ReportLog& log) {
    std::size_t n = 0;
    for (const auto& key : log.seq) {
        if (key.size() != 8) continue;
        EXPECT_EQ(installedMarkers(e, key), static_cast<int>(fields(log.lines[n++]).size()))
            << key;
    }
}

}  // namespace kalvo::test
