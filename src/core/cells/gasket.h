#pragma once
// Master cells of the gaskets (slots 31 to 37) and of the seal values kept with them.

#include "core/master.h"

namespace kalvo::cells::gasket {

inline constexpr long Value5 = 5;  // of slots 31..37: meaning not given (rear head P sets
                                   //   (34, 5) = 1)
inline constexpr MasterCell SealValue1605{18, 28};  // cell 5428: from input 1605, meaning not given
inline constexpr MasterCell SealValue1606{18, 29};  // cell 5429: from input 1606, meaning not given

}  // namespace kalvo::cells::gasket
