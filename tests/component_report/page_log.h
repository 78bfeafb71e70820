#pragma once
// A page layer and rich-text library for the report writer tests: the pages by key and the
// breaks in one sequence ("|" a new report page, "C" a component break), the value line of
// each page, and a scripted reply per page (a blank when the script is used up); and the
// fixture of the report writer tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "platform/richtext/richtext.h"
#include "report/vocab.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"

namespace kalvo::test {

struct PageLog final : PageLayer, RichTextLibrary {
    std::vector<std::string> seq, lines;
    std::deque<char> replies;
    std::function<void()> onPage;  // called as each page arrives

    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6> reply) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
        if (onPage) onPage();
        reply[0] = ' ';
        if (!replies.empty()) {
            reply[0] = replies.front();
            replies.pop_front();
        }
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

    // The page keys alone, in order.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& s : seq)
            if (s.size() == 8) out.push_back(s);
        return out;
    }
    // The fields of the `nth` page (from 0) with this key; empty when there is none.
    std::vector<std::string> page(const std::string& key, int nth = 0) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s.size() != 8) continue;
            if (s == key && nth-- == 0) return fields(lines[n]);
            ++n;
        }
        return {};
    }
    void clear() {
        seq.clear();
        lines.clear();
        replies.clear();
    }
};

inline void expectMarkersMatchFields(Engine& e, const PageLog& log) {
    expectMarkersMatchFields(e, log.seq, log.lines);
}

// A report writer test: a run tree with US units and the vocabulary sets loaded, the log as
// page layer and rich-text library.
class PageWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
    }
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
    }
    Engine& e() { return *tree_.e; }
    // A fresh run on the same tree and page layer.
    void newRun() {
        e().beginRun();
        log_.clear();
        SetUp();
    }

    RunTree tree_;
    PageLog log_;
};

// A text without its leading and trailing blanks, as a value line field shows it.
inline std::string trimmed(std::string_view s) {
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b + 1 - a));
}

}  // namespace kalvo::test
