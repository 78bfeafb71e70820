#pragma once
// The general-data cell of the run's unit system (code::UnitSystem: 1 US customary, 2 SI,
// 3 metric).
// Nearly every area reads it, so it keeps a header of its own: an edit of the other
// general-data names rebuilds only their users.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::general {

inline constexpr MasterCell UnitSystem{4, slot::ShellSide};  // cell 724: code::UnitSystem
}  // namespace kalvo::cells::general
