#pragma once
// The page writer of the junction report pages: each page starts its value line with a
// control-"5" call, continues with "6" calls, and goes to the page layer after its last
// field.

#include <span>
#include <string>
#include <string_view>

#include "engine.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"

namespace kalvo::junction {

inline constexpr std::int64_t kPageUnit = 99;

class PageWriter {
  public:
    PageWriter(Engine& e, std::string_view code) : e_(e), code_(code) {}

    // Starts a page; the first page of a report also carries the component name.
    void start(std::string_view name = {}, bool withName = false) {
        e_.report.lines.valueLine.fill(' ');
        if (withName)
            WRTOK(e_, kPageUnit, "5", 0, line(), 0, "W00L24", 0, std::string(name), 0);
        else
            WRTOK(e_, kPageUnit, "5", 0, line(), 0);
    }
    // One value with its unit label in one call.
    void value(std::string_view token, float v, std::string_view label) {
        WRTOK(e_, kPageUnit, "6", 0, line(), 0, token, v, label, 0);
    }
    void value(std::string_view token, float v) { WRTOK(e_, kPageUnit, "6", 0, line(), 0, token, v); }
    void label(std::string_view label) { WRTOK(e_, kPageUnit, "6", 0, line(), 0, label, 0); }
    void finish(std::string_view key) {
        std::array<char, 6> reply{};
        PAGEIO(e_, code_, key, std::string_view(e_.report.lines.valueLine.data(),
                                                e_.report.lines.valueLine.size()),
               std::string_view(e_.report.lines.secondLine.data(),
                                e_.report.lines.secondLine.size()),
               reply);
    }

  private:
    std::span<char> line() { return std::span<char>(e_.report.lines.valueLine); }
    Engine& e_;
    std::string code_;
};

}  // namespace kalvo::junction
