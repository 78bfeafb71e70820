#pragma once
// Rich-text report library: when it is switched on, the detailed report is built as a
// rich-text document instead of the plain report file. The engine only tells it which
// page text to use with which values, and where page, component and table-of-contents
// breaks and report sections fall; the rich page texts and the document are the
// library's. The default library is switched off: it answers 0 to IsRTFEnabled and
// does nothing else.

#include <cstdint>
#include <string_view>

namespace kalvo {

class RichTextLibrary {
  public:
    virtual ~RichTextLibrary() = default;
    // IsRTFEnabled: non-zero when the report goes to the rich-text document. Asked afresh
    // before every page and every marker.
    virtual std::int32_t isRTFEnabled() = 0;
    // ParseRTF: the full path of the rich page file, the page key and the value line (the
    // fields, each followed by the byte 3). The result is not examined.
    virtual std::int32_t parseRTF(std::string_view path, std::string_view key,
                                  std::string_view valueLine) = 0;
    virtual void pageBreak() = 0;       // PageBreak: ends the current page
    virtual void componentBreak() = 0;  // ComponentBreak: the next component's pages start
    virtual void tocBreak() = 0;        // TOCBreak: a break of the table of contents
    virtual void sectionStart(std::string_view name) = 0;  // SectionStart: a named section
    virtual void sectionEnd() = 0;                         // SectionEnd: closes it
};

// The default: rich text off; nothing is ever handed to it.
class NoRichText final : public RichTextLibrary {
  public:
    std::int32_t isRTFEnabled() override { return 0; }
    std::int32_t parseRTF(std::string_view, std::string_view, std::string_view) override {
        return 0;
    }
    void pageBreak() override {}
    void componentBreak() override {}
    void tocBreak() override {}
    void sectionStart(std::string_view) override {}
    void sectionEnd() override {}
};

}  // namespace kalvo
