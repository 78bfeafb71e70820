// Status lines and checks of the RUVOZ-rule tubesheet methods run as a comparison.

#include "tubesheets/ruvoz/comparison.h"

#include <cmath>
#include <string>

#include "core/cells/design_code.h"
#include "core/master.h"
#include "engine.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

// Sorts a run by its design code and words the status lines of the RUVOZ-rule methods to match.
// Both line writers ask the same predicate first, so a marked line takes the write-once path
// whichever writer was called.
constexpr float kRuvozCodeFirst = 2.f, kRuvozCodeLast = 3.f;
constexpr std::string_view kComparisonMark =
    "RUVOZ-rule comparison (not the design code's rules, not in the report): ";

}  // namespace

bool ruvozComparison(const Engine& e) {
    // Truncation drops a fraction before the range test: 3.9 counts as code 3, while 1.9 becomes 1
    // and is a comparison.
    const float code = std::trunc(e.master.M(cells::general::DesignCodeSpec));
    return code < kRuvozCodeFirst || code > kRuvozCodeLast;
}

void ruvozStatusLine(Engine& e, std::int64_t level, std::string_view text) {
    if (ruvozComparison(e))
        hostStatusLineOnce(e, level, std::string(kComparisonMark) + std::string(text));
    else
        hostStatusLine(e, level, text);
}

void ruvozStatusLineOnce(Engine& e, std::int64_t level, std::string_view text) {
    if (ruvozComparison(e))
        hostStatusLineOnce(e, level, std::string(kComparisonMark) + std::string(text));
    else
        hostStatusLineOnce(e, level, text);
}

}  // namespace kalvo
