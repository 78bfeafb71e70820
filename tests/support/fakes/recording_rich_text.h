#pragma once
// A rich-text report library that answers the switch it is given and records every call
// the engine makes of it, in order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/richtext.h"

namespace kalvo::test {

// Calls: "page:<path>|<key>|<value line>", "page_break", "component_break", "toc_break",
// "section_start:<name>", "section_end".
struct RecordingRichText final : RichTextLibrary {
    std::int32_t enabled = 0;  // answered to IsRTFEnabled
    std::vector<std::string> calls;

    std::int32_t isRTFEnabled() override { return enabled; }
    std::int32_t parseRTF(std::string_view path, std::string_view key,
                          std::string_view valueLine) override {
        calls.push_back("page:" + std::string(path) + "|" + std::string(key) + "|" +
                        std::string(valueLine));
        return 1;
    }
    void pageBreak() override { calls.emplace_back("page_break"); }
    void componentBreak() override { calls.emplace_back("component_break"); }
    void tocBreak() override { calls.emplace_back("toc_break"); }
    void sectionStart(std::string_view name) override {
        calls.push_back("section_start:" + std::string(name));
    }
    void sectionEnd() override { calls.emplace_back("section_end"); }
};

}  // namespace kalvo::test
