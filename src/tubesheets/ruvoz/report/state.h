#pragma once
// Tubesheet report blocks: what they keep between the blocks of one run.

#include <cstdint>

namespace kalvo {

struct TshReportState {
    // Places the pages of the tube-to-tubesheet joint block two to a report page; it runs
    // on from the block of one tubesheet to the next within a run and starts at 0 in each.
    std::int64_t jointPagePairing = 0;
};

}  // namespace kalvo
