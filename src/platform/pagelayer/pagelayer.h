#pragma once
// Page layer: what the report writers' page gateway needs of the layer that assembles
// pages into the report. The default drops every page and answers blank.

#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

class PageLayer {
  public:
    virtual ~PageLayer() = default;
    // ShowPage: code (3 characters and a NUL), key (8 characters and a NUL; the page layer
    // may upper-case it in place), the 2000-character value line, the 80-character second
    // line, and the reply area (5 characters, blank, and a NUL).
    virtual void showPage(std::span<const char, 4> code, std::span<char, 9> key,
                          std::string_view valueLine, std::string_view secondLine,
                          std::span<char, 6> reply) = 0;
    // ReportPageBreak: one page break in the report (rich text or the report file).
    virtual void reportPageBreak() = 0;
    // PageHook: called before a new screen page.
    virtual void pageHook() = 0;
    // IsRTFEnabled: non-zero when the report goes to the rich-text document.
    virtual std::int32_t rtfEnabled() = 0;
    // True for the default layer that keeps no pages.
    virtual bool dropsPages() const { return false; }
};

// The default: no page layer; pages and breaks are dropped, replies stay blank.
class NoPageLayer final : public PageLayer {
  public:
    void showPage(std::span<const char, 4>, std::span<char, 9>, std::string_view,
                  std::string_view, std::span<char, 6>) override {}
    void reportPageBreak() override {}
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    bool dropsPages() const override { return true; }
};

}  // namespace kalvo
