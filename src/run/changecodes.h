#pragma once
// Change codes: short keyword=number entries of the job that override single input values
// and switch run options.

#include <cstdint>

namespace kalvo {

struct Engine;

// V_CHANGE: applies the change-code lines (mode 1 or more at once; 0 or less after the
// editing page) with the keywords of lookup group `group`. `unitChange` is set to 0 and
// receives the unit system of a unit-conversion entry that differs from the run's;
// `unitValue` receives that of every applied unit-conversion entry and is not cleared.
void V_CHANGE(Engine& e, std::int64_t mode, std::int64_t& unitChange, std::int64_t group,
              std::int64_t& unitValue);

}  // namespace kalvo
