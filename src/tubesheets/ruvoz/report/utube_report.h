#pragma once
// Detailed report of a RUVOZ-rule U-tube tubesheet (record 122 loaded in CompRecIn) and the
// selector of the removable-bundle tubesheet reports.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RTSCSL: the U-tube report when the rear-head type code lies in 70..79, else the
// floating-head report.
void RTSCSL(Engine& e, std::string_view pageCode, std::int64_t component);

// RTSCUT: the pages of the U-tube tubesheet from CompRecIn words 1 to 300; `component` is
// accepted and not used. A new report page opens before the 2nd, 4th, ... page.
void RTSCUT(Engine& e, std::string_view pageCode, std::int64_t component);

// RTSCFL: the pages of a floating-head unit's tubesheet (11 stationary, 12 floating) from
// its record in CompRecIn words 1 to 300.
void RTSCFL(Engine& e, std::string_view pageCode, std::int64_t tubesheet);

}  // namespace kalvo
