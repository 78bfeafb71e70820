#pragma once
// The RUVOZ-rule tubesheet methods run under every design code. Under a code other than the
// RUVOZ rules (ASME, EN 13445) their results are a comparison that the report does not
// print: a check of theirs that fails posts no warning, and their status lines say that
// they belong to the comparison and are written once, with their count at the end of the run.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// True when the design code is not one of the RUVOZ-rule paths (design codes 2 and 3).
bool ruvozComparison(const Engine& e);

// A status line of a RUVOZ-rule method: as it stands under the RUVOZ rules; under another
// code marked as the comparison's and written once.
void ruvozStatusLine(Engine& e, std::int64_t level, std::string_view text);
// The same for a line that a chart lookup or a pass repeats: written once in every case.
void ruvozStatusLineOnce(Engine& e, std::int64_t level, std::string_view text);

}  // namespace kalvo
