#pragma once
// Detailed report of one fixed tubesheet in the ASME VIII Division 2 (4.18) form.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RTSFX2: the report of tubesheet `tubesheet` (11 or 12) for one load set, reading the
// tubesheet's result records itself. `bothReported` is 1 when tubesheet 12 is reported in
// its own right, 0 when tubesheet 11 stands for both.
void RTSFX2(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported);

}  // namespace kalvo
