#pragma once
// A page layer that records every call the page gateway and the line output make of it.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pagelayer/pagelayer.h"

namespace kalvo::test {

struct PageRecorder final : PageLayer {
    struct Page {
        std::string code, key;  // the areas as handed over, NUL included
        std::string valueLine, secondLine;
        int breaksBefore = 0;  // report page breaks asked for before this page
    };
    std::vector<Page> pages;
    int breaks = 0;
    int hooks = 0;
    std::int32_t rtf = 0;  // answered to the rich-text query
    std::string reply;     // written into the reply area when not empty

    // Keeps the pages and, as the real layer does, upper-cases the key in place.
    void showPage(std::span<const char, 4> code, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view secondLine, std::span<char, 6> replyArea) override {
        pages.push_back({std::string(code.data(), code.size()), std::string(key.data(), key.size()),
                         std::string(valueLine), std::string(secondLine), breaks});
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::copy_n(reply.begin(), std::min<std::size_t>(reply.size(), replyArea.size()),
                    replyArea.begin());
    }
    void reportPageBreak() override { ++breaks; }
    void pageHook() override { ++hooks; }
    std::int32_t rtfEnabled() override { return rtf; }
};

}  // namespace kalvo::test
