#pragma once
// The general-data cells of the design code, its edition year and the host's standard variant.
// Nearly every area reads the design code, so this group keeps a header of its own: an edit of the
// other general-data names rebuilds only their users.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::general {

inline constexpr MasterCell DesignCodeSpec{12, slot::GeneralData};  // cell 2323: code::DesignCode
inline constexpr MasterCell Edition{30, 8};   // cell 5808: design-code edition year
inline constexpr MasterCell HostWord{30, 9};  // cell 5809: the host's word (standard
                                              //   variant)
}  // namespace kalvo::cells::general
