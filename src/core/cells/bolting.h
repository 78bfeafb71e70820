#pragma once
// Master cells of the body-flange boltings (slots 101 to 105).

#include "core/master.h"

namespace kalvo::cells::bolting {

inline constexpr long Value6 = 6;  // of slots 101..105: from inputs 3204+k, the larger value of
                                   //   the flanges sharing it; meaning not given

}  // namespace kalvo::cells::bolting
