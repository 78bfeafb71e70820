#pragma once
// Detailed reports of the UHX tubesheets in the ASME Division 1 form and of the U-tube and
// floating tubesheets in both forms, as the tubesheet section of the report calls them.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RTSFX1: the fixed-tubesheet report in the Division 1 (UHX-13) form; the arguments are those
// of RTSFX2 (tubesheet 11 or 12, the both-reported flag). It reads its records itself.
void RTSFX1(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported);

// RTSUT2, RTSUT1: the U-tube tubesheet report in the Division 2 and the Division 1 form from
// what the U-tube calculation kept. `set` is the load set 1 or 2 when two sets are printed,
// else 11 (the governing set).
void RTSUT2(Engine& e, std::string_view pageCode, std::int64_t set);
void RTSUT1(Engine& e, std::string_view pageCode, std::int64_t set);

// RTSFL2, RTSFL1: the floating tubesheet report in the Division 2 and the Division 1 form of
// tubesheet 11 (stationary) or 12 (floating), reading its records itself; the caller passes
// `bothReported` as 1.
void RTSFL2(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported);
void RTSFL1(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported);

}  // namespace kalvo
