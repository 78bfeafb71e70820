#pragma once
// The host services the design steps call: the status log line and the switch that says
// whether the ASME material library is asked for the external-pressure chart factors.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// One line to the host's status log at `level`; nothing comes back. A text that came before
// in the run (a lookup, a design pass or a retried step that repeats its lines) is not
// written again, only counted.
void hostStatusLine(Engine& e, std::int64_t level, std::string_view text);

// The same, for the callers that name a line a lookup or a loop repeats.
void hostStatusLineOnce(Engine& e, std::int64_t level, std::string_view text);
// At the end of a run: one line for each text that came more than once, with its count.
void hostRepeatedLinesSummary(Engine& e);

// Non-zero: the external-pressure chart factors come from the ASME material library; 0:
// from the engine's own chart data. The one place that decides it.
std::int64_t hostLibrarySwitch(const Engine& e);

}  // namespace kalvo
