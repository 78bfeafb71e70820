#pragma once
// Master cells of the cylinders (shell, head cylinders, shell cover cylinder).

#include "core/master.h"

namespace kalvo::cells::cylinder {

inline constexpr long FeedbackThickness = 16;  // of slots 2, 3: the given head-cylinder
                                               //   thickness that tubesheet feedback 3 keeps

}  // namespace kalvo::cells::cylinder
