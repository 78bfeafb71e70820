#pragma once
// Master cells of the body flange bolting (slots 101 to 106).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::bolting {

inline constexpr MasterCell BoltingStandard{13, slot::FirstBodyBolting};  // cell 2501: bolting
                                                                          //   standard selector

inline constexpr long Value6 = 6;  // of slots 101..105: from inputs 3204+k, the larger value of
                                   //   the flanges sharing it; meaning not given

}  // namespace kalvo::cells::bolting
