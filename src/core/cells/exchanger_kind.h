#pragma once
// The general-data cells of the exchanger kind (fixed tubesheet, U-tube, floating head, ...)
// and the orientation of the unit.
// Nearly every area reads the exchanger kind, so this group keeps a header of its own: an edit of
// the other general-data names rebuilds only their users.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::general {

inline constexpr MasterCell ExchangerKind{4, slot::TubeSide};  // cell 725: code::ExchangerKind
inline constexpr MasterCell Orientation{8, 123};               // cell 1523: code::Orientation
}  // namespace kalvo::cells::general
