#include "run/hostcalls.h"

#include <string>

#include "engine.h"

namespace kalvo {

void hostStatusLine(Engine& e, std::int64_t level, std::string_view text) {
    e.platform.host.log(level, text);
}

void hostStatusLineOnce(Engine& e, std::int64_t level, std::string_view text) {
    auto& lines = e.run.repeatedLines;
    for (RepeatedLine& r : lines)
        if (r.text == text) {
            ++r.count;
            return;
        }
    // A run writes a few distinct texts this way; past a bound, a text is written as any
    // other line rather than kept.
    if (lines.size() < kMaxRepeatedLines) lines.push_back({std::string(text), level, 1});
    e.platform.host.log(level, text);
}

void hostRepeatedLinesSummary(Engine& e) {
    for (const RepeatedLine& r : e.run.repeatedLines)
        if (r.count > 1)
            e.platform.host.log(r.level, "Written once, came " + std::to_string(r.count) +
                                             " times in this run: " + r.text);
}

std::int64_t hostLibrarySwitch(const Engine&) {
    // The host's service of this number answers the design-code edition year, which is
    // never 0 and says nothing about a material library; and no material library of this
    // system serves chart factors. The engine's own chart data are used.
    return 0;
}

}  // namespace kalvo
