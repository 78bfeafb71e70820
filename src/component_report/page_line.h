#pragma once
// The nozzle report pages: their page codes, the component names they print, and the
// page of the page kit they are composed on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"

namespace kalvo::pageline {

// A page code of three characters, blank-padded or cut.
inline std::string code3(std::string_view code) {
    std::string c(code.substr(0, std::min<std::size_t>(code.size(), 3)));
    c.resize(3, ' ');
    return c;
}

// The page code "DO ": every page printed in turn, without a paging reply.
inline bool printsAll(std::string_view code3) { return code3 == "DO "; }
// A code that begins with "D" pages forward without reading the reply.
inline bool pagesForward(std::string_view code3) { return code3[0] == 'D'; }

// The component name of `slot` as a plain name line composes it (ComposedCompName).
inline std::string componentName(Engine& e, long slot, std::size_t keep) {
    return ComposedCompName(e, slot, keep);
}

// A page of the nozzle reports on the page kit: its second line goes as the report holds
// it, its reply stays in RptNav, where the section walkers read it, and it carries its
// page number and page count.
class NozzlePage : public BasicPageLine<NozzlePage> {
  public:
    NozzlePage(Engine& e, std::string_view code3)
        : BasicPageLine(e, code3, SecondLine::Held) {}
    NozzlePage& pages(std::int32_t page, std::int32_t count) {
        return integer("I00L", page).integer("I00L", count);
    }
    char handOver(std::string_view key) {
        return BasicPageLine::handOver(key, engine().report.nav.reply.c);
    }
};

// The walkers of the nozzle pages stop after this many pages in one call: a reply that keeps
// paging back and forth is capped.
inline constexpr int kMaxPagesPerCall = 1000;

// Walks a component's list of pages. Under "DO " every page is printed in turn, `perSheet` to a
// report page; otherwise the reply of each page pages back ('7'), forward ('8') or ends the
// walk. A page for which `opensSheet(number)` holds begins a report page of its own. `send`
// builds page `number` at list position `position` (1-based) of `count` and gives the reply.
template <class OpensSheet, class Send>
void walkPageList(Engine& e, std::string_view code3, const std::vector<long>& list, int perSheet,
                  OpensSheet opensSheet, Send send) {
    if (list.empty()) return;
    const bool all = printsAll(code3);
    const long count = static_cast<long>(list.size());
    int counter = 0;
    long position = 1;
    for (int sent = 0; sent < kMaxPagesPerCall; ++sent) {
        const long number = list[static_cast<std::size_t>(position - 1)];
        bool broken = false;
        if (all) {
            if (++counter > perSheet) counter = 1;
            broken = counter == 1;
            if (broken) NEWPAG(e, 1, -2);
        }
        if (!broken && opensSheet(number)) {
            NEWPAG(e, 1, -2);
            counter = 1;
        }
        const char reply = send(number, position, count);
        if (reply == '7') {
            if (position == 1) return;
            --position;
        } else if (reply == '8' || all) {
            if (position == count) return;
            ++position;
        } else {
            return;
        }
    }
}

// The radiography text of a component page: the 24-character entry int(code + 19) of the
// third section of the report vocabulary (codes 1 to 3 give entries 20 to 22); a code whose
// entry lies outside the section's 50 texts gives blanks.
inline std::string radiographyText(const Engine& e, float code) {
    constexpr int kSection = 3, kOffset = 19, kTexts = 50;
    const float entry = code + static_cast<float>(kOffset);
    if (!(entry >= 1.f && entry < static_cast<float>(kTexts + 1))) return std::string(24, ' ');
    std::string text(VocabText("V_VVOS", e.report.vocab.setS.c, kSection, static_cast<int>(entry)));
    text.resize(24, ' ');
    return text;
}

}  // namespace kalvo::pageline
