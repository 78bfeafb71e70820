#pragma once
// An input copied into its master cell, as the assignment's copy tables list them.

#include "core/cells/copies.h"
#include "engine.h"

namespace kalvo {

inline void copyInput(Engine& e, const cells::CellFromInput& c) {
    const float v = e.input.cell(c.input);
    if (!c.whenPositive || v > 0.f) e.master.M(c.cell) = v;
}

}  // namespace kalvo
