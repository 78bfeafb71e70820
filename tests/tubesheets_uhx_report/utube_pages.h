#pragma once
// What the U-tube report tests read back: the pages a report hands to the page layer, in
// order with its page breaks, and the field markers of an installed page; and the fixture
// the page tests share.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/master.h"
#include "core/records/utube.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "report/vocab.h"
#include "support/run_tree.h"
#include "support/value_fields.h"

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
    // Field n (from 1) of the first page `key`; "<none>" when it has no such field.
    std::string field(const std::string& key, std::size_t n) const {
        const auto f = fields(line(key));
        return n >= 1 && n <= f.size() ? f[n - 1] : std::string("<none>");
    }
};

// An installed tree with the report vocabulary (V_VVOS) and the U-tube block's 2S = 40000;
// the pages a report writes go to `log_` when a test hands it to the page layer.
class UtubeReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        w(utube::TsAllow2S) = 40000.f;
    }
    Engine& e() { return *tree_.e; }
    float& w(long word) { return e().uhx.utube(word); }
    float& m(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    std::string field(const std::string& key, std::size_t n) const { return log_.field(key, n); }

    RunTree tree_;
    UtubePageLog log_;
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
