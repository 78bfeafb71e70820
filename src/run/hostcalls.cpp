#include "run/hostcalls.h"

#include <string>

#include "engine.h"

namespace kalvo {

// Every status line of a run: the first time a text comes it is written; each later time it
// is only counted, and the end of the run gives the count (hostRepeatedLinesSummary). A
// design pass, a lookup or a retried step that writes the same lines again thus leaves them
// once in the log, however often the loop runs.
void hostStatusLine(Engine& e, std::int64_t level, std::string_view text) {
    RunState& run = e.run;
    const std::string key(text);
    if (const auto found = run.repeatedIndex.find(key); found != run.repeatedIndex.end()) {
        ++run.repeatedLines[found->second].count;
        return;
    }
    // Past the bound a text is written as it comes rather than kept.
    if (run.repeatedLines.size() < kMaxRepeatedLines) {
        run.repeatedIndex.emplace(key, run.repeatedLines.size());
        run.repeatedLines.push_back({key, level, 1});
    }
    e.platform.host.log(level, text);
}

void hostStatusLineOnce(Engine& e, std::int64_t level, std::string_view text) {
    hostStatusLine(e, level, text);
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
