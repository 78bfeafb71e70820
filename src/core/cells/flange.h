#pragma once
// Master cells of the body flanges (slots 17 to 23) and of the cells kept for them.

#include "core/master.h"

namespace kalvo::cells::flange {

inline constexpr long Value8 = 8;    // of slots 17..23: from inputs 3224+k, meaning not given
inline constexpr long Value12 = 12;  // of slots 17..23: from inputs 3234+k, meaning not given
inline constexpr long Value23 = 23;  // of slots 17..23: from inputs 3394+k, meaning not given
inline constexpr long FormerType = 24;      // of slots 24..30 (flange s + 7): type 31 or 32
                                            //   before the flange became type 18
inline constexpr long FormerTypeOffset = 7;  // former-type slot = flange slot + 7

}  // namespace kalvo::cells::flange
