#pragma once
// The engine's own rich-text report library: when the host has named a document, the
// detailed report is written there as an RTF document instead of the plain report file.
// Pages come from the rich page files of the language folder (<FAMILY>.R<LANG>: per page a
// line "@@<page key>" and its 24 body rows with their markers and row flags), are filled
// as the plain report fills them and become paragraphs of one fixed-pitch font; page
// breaks become page breaks, component and table-of-contents breaks and report sections
// become bookmarks.
//
// The document's path is the host's setting and lasts across runs; the document itself
// (made afresh at the run's first call, IsRTFEnabled included), its counters and its open
// sections are the run's (e.report.richDocument).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/richtext/richtext.h"
#include "report/pagetext.h"

namespace kalvo {

struct Engine;

class ReportRichText final : public RichTextLibrary {
  public:
    explicit ReportRichText(Engine& e) : e_(e) {}

    // The document to write; empty turns rich text off.
    void setDocument(std::string_view path) { path_ = std::string(path); }
    const std::string& document() const { return path_; }

    std::int32_t isRTFEnabled() override;
    std::int32_t parseRTF(std::string_view path, std::string_view key,
                          std::string_view valueLine) override;
    void pageBreak() override;
    void componentBreak() override;
    void tocBreak() override;
    void sectionStart(std::string_view name) override;
    void sectionEnd() override;

  private:
    bool write(std::string_view rtf);
    void fault();
    Engine& e_;
    std::string path_;
};

// The 24 body rows of page `key` in the rich page file at `path`, as page cells; false when
// the file or the page is not there.
bool ReadRichPage(std::string_view path, std::string_view key, PageCells& body);

// The value line with every field that is exactly "EQUATION" and five digits replaced by
// the formula text of that key from the equation file (EQUATN.R<LANG> beside the rich page
// file, else the English one); an unknown key stays as it stands.
std::string ReplaceEquationKeys(std::string_view richPagePath, std::string_view valueLine);

}  // namespace kalvo
