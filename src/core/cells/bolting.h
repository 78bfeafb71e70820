#pragma once
// Master cells of the body flange bolting (slots 101 to 106).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::bolting {

inline constexpr MasterCell BoltingStandard{13, slot::FirstBodyBolting};  // cell 2501: bolting
                                                                          //   standard selector

}  // namespace kalvo::cells::bolting
