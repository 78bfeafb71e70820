#pragma once
// ASME UHX tubesheets: the blocks the analyses keep within a run.

#include "core/block.h"
#include "core/records/uhxrpt.h"

namespace kalvo {

struct UhxState {
    // UhxRptCom: the report block shared by the analyses (core/records/uhxrpt.h), with the
    // tubesheet metal temperatures of each load case.
    Block<float, uhxrpt::kWords, "UhxRptCom"> rpt{};
};

}  // namespace kalvo
