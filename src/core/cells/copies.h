#pragma once
// The rows of the input assignment's copy tables: an input copied into a master cell. The
// tables themselves are kept with the cells of their kind.

#include "core/master.h"

namespace kalvo::cells {

// An input copied into a master cell; `whenPositive`: only an input above 0 is copied.
struct CellFromInput {
    long input;
    MasterCell cell;
    bool whenPositive = false;
};

// A cell filled where it is not positive: the first input when positive, else the second
// when positive.
struct CellFromInputs {
    MasterCell cell;
    long first, second;
};

}  // namespace kalvo::cells
