#pragma once
// The engine's page layer: behind the page gateway (PAGEIO), every page of the detailed
// report is looked up by its key in the language page file of its family, filled with
// the fields of its value line and appended to the report file, or handed to the
// rich-text library when that is on. Every engine of a host has it installed; a test may
// put a recorder in its place.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pagelayer/pagelayer.h"
#include "report/pagescreen.h"
#include "report/pagetext.h"

namespace kalvo {

struct Engine;

// SetLanguage (the settings file and ReportLanguageCode) with the page layer's language
// and screen language codes made the language's code; 1 when the language was taken.
int setPageLanguage(Engine& e, std::string_view text);

// ShowPage: code (3 characters and a NUL), key (8 characters and a NUL, upper-cased in
// place), value line, second line (80 characters; its picture references are kept) and
// reply (5 characters, preset blank).
//   "S.." switches the report language to the key's first three characters (when its data
//         file exists) and replies "S";
//   "DN"  nothing; "DL" clears the pictures; "D.." otherwise produces the page ("DF" with
//         the input cells of the marker layer blanked);
//   any other code does nothing.
// A page missing in the report language is taken from English; missing there too, it is
// left out and the status log says so.
void ShowPage(Engine& e, std::span<const char, 4> code, std::span<char, 9> key,
              std::string_view valueLine, std::string_view secondLine, std::span<char, 6> reply);

// ShowRichPage: hands the page to the rich-text library with the full path of its rich
// page file (family, ".R", language code) in the language folder, or of the English one
// when the language has none. -1 when neither exists (nothing is handed over; the status
// log says so), else 1. The value line handed over is its fields up to the end byte
// (NULs as blanks), NUL-terminated; a line without its end byte before index 1999 is the
// end byte alone.
int ShowRichPage(Engine& e, std::string_view richFileName, std::string_view key,
                 std::string_view valueLine);

// The text and cell attributes of a page for the text screen (rows 0 to 23).
struct ScreenPage {
    PageCells text{};
    PageAttributes attributes{};
};

// ShowScreenPage: the page of the key (upper-cased; the report language, else English)
// filled from the value line for the text screen: the page shown last (template markers
// '{', '}', '~' of rows 0 to 22, value offsets, value text, pictures loaded for it and kept
// until the next page, pictures under the text unless named in braces) and its text and
// attributes in `out`. False, with a status-log line and nothing changed, when neither
// language has the page.
bool ShowScreenPage(Engine& e, std::string_view key, std::string_view valueLine, ScreenPage& out);

class ReportPageLayer final : public PageLayer {
  public:
    explicit ReportPageLayer(Engine& e) : e_(e) {}
    void showPage(std::span<const char, 4> code, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view secondLine, std::span<char, 6> reply) override;
    void reportPageBreak() override;
    void pageHook() override {}  // PageHook: nothing to do before a new screen page
    std::int32_t rtfEnabled() override;

  private:
    Engine& e_;
};

}  // namespace kalvo
