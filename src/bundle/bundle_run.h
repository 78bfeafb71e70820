#pragma once
// The bundle geometry step's pieces that a test reaches on their own.

#include "bundle/partition.h"

namespace kalvo {

struct Engine;

// The longitudinal baffle of the shell (material in cell 314): its default thickness, width,
// number and length into their cells, and the arguments of the plate design. The pressure
// factor is that of the input's pressure unit (1 under the second RUVOZ-rule path).
PlateArgs longBaffleArgs(Engine& e);

}  // namespace kalvo
