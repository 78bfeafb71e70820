#pragma once
// The value line of one report page as the nozzle pages compose it: the line opened with
// control "5", fields added with "6", and the page handed to the page layer with the reply
// left in RptNav, where the section walkers read it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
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

class ValueLine {
  public:
    ValueLine(Engine& e, std::string_view code3) : e_(e), code_(code3) {}

    Engine& engine() { return e_; }
    void start() { WRTOK2(e_, 99, "5", 0, e_.report.lines.valueLine, 0); }
    void text(std::string_view tok, std::string_view t) {
        const std::string s(t.empty() ? std::string_view(" ") : t);
        WRTOK4(e_, 99, "6", 0, e_.report.lines.valueLine, 0, tok, 0, s, 0);
    }
    void value(std::string_view tok, float v) {
        WRTOK3(e_, 99, "6", 0, e_.report.lines.valueLine, 0, tok, v);
    }
    void value(std::string_view tok, float v, std::string_view unit) {
        WRTOK4(e_, 99, "6", 0, e_.report.lines.valueLine, 0, tok, v, unit, 0);
    }
    // A token that carries no value of its own: a unit name ("D00L28") or blanks ("B01").
    void token(std::string_view tok) { WRTOK3(e_, 99, "6", 0, e_.report.lines.valueLine, 0, tok, 0); }
    void count(std::int32_t n) { WRTOK3(e_, 99, "6", 0, e_.report.lines.valueLine, 0, "I00L", n); }
    void pages(std::int32_t p, std::int32_t n) { count(p), count(n); }

    // Hands the page over; the reply is left in RptNav and returned.
    char handOver(std::string_view key) {
        const auto& lines = e_.report.lines;
        auto& reply = e_.report.nav.reply;
        reply.blank();
        PAGEIO(e_, code_, key, std::string_view(lines.valueLine.data(), lines.valueLine.size()),
               std::string_view(lines.secondLine.data(), lines.secondLine.size()), reply.c);
        return reply.c[0];
    }

  private:
    Engine& e_;
    std::string code_;
};

// The walkers of the nozzle pages stop after this many pages in one call: a reply that keeps
// paging back and forth is capped.
inline constexpr int kMaxPagesPerCall = 1000;

}  // namespace kalvo::pageline
