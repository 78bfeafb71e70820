#pragma once
// Master cells of the covers and heads (slots 5 to 7) and of the cells kept for them in
// other slots.

#include "core/master.h"

namespace kalvo::cells::cover {

inline constexpr long ListedMaterialFlag = 19;  // of slots 48..50 (cover s + 43): 1 when cover s
                                                //   is of a material of the flagged list
inline constexpr long ListedMaterialFlagOffset = 43;  // flag slot = cover slot + 43

}  // namespace kalvo::cells::cover
