#pragma once
// What the expansion-joint report tests share: an engine on the built installation with its
// vocabularies loaded, a page layer that keeps the pages and breaks in one sequence ("|" a
// report page break, "C" a component break) and answers with scripted replies, the fields of
// a kept page and the field markers of an installed page.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "platform/propsource/propsource.h"
#include "platform/richtext/richtext.h"
#include "report/vocab.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"

namespace kalvo::test {

struct PageLog final : PageLayer, RichTextLibrary {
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
    void pageBreak() override {}
    void componentBreak() override { seq.emplace_back("C"); }
    void tocBreak() override {}
    void sectionStart(std::string_view) override {}
    void sectionEnd() override {}
    void clear(const std::string& script = "") {
        seq.clear();
        lines.clear();
        replies = script;
        next = 0;
    }
    // The fields of the n-th showing (from 0) of page `key`; empty when not shown.
    std::vector<std::string> page(const std::string& key, int nth = 0) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s.size() != 8) continue;
            if (s == key && nth-- == 0) return fields(lines[n]);
            ++n;
        }
        return {};
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& s : seq)
            if (s.size() == 8) k.push_back(s);
        return k;
    }
};

// Every material is named "MAT <number>".
struct NamedMaterials final : PropertySource {
    void prop(std::int64_t, float material, float&, float, float, std::span<float, 30>,
              std::span<char, 80> out) override {
        const std::string text = "MAT " + std::to_string(static_cast<long>(material));
        std::fill(out.begin(), out.end(), ' ');
        std::copy(text.begin(), text.end(), out.begin());
    }
};

// The number a field starts with (a value joined with its unit).
inline double number(const std::string& field) {
    return std::stod(field);
}

class ReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
        e().platform.setPropertySource(&materials_);
    }
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
        e().platform.setPropertySource(nullptr);
    }
    Engine& e() { return *tree_.e; }
    // Every page shown has a field marker for each field of its value line.
    void expectEveryField() {
        expectMarkersMatchFields(e(), log_.seq, log_.lines);
        EXPECT_FALSE(log_.lines.empty());
    }

    RunTree tree_;
    PageLog log_;
    NamedMaterials materials_;
};

}  // namespace kalvo::test
