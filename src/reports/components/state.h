#pragma once
// Component report writers: what they keep while a component is printed.

#include "core/records/flangereport.h"

namespace kalvo {

struct ComponentReportState {
    // The flange report block of the flange being printed: filled from its record, then read
    // by its page writer. A block of its own, so that no store write between the two can
    // touch it and the calculation's write buffer is left alone.
    flgrpt::Block flangeBlock;
};

}  // namespace kalvo
