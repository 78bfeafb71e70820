#pragma once
// Master cells of the shell-side and tube-side data (slots 124 and 125) and of the
// per-side settings kept in other slots.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::side {

inline constexpr long NozzleCorrosionOnAlloy = 25;  // of slots 124/125: corrosion of a
                                                    //   carbon-steel neck on an alloy host

inline constexpr MasterCell ShellSideDesignTemp{5, slot::ShellSide};        // cell 924
inline constexpr MasterCell TubeSideDesignTemp{5, slot::TubeSide};          // cell 925
inline constexpr MasterCell ShellSideRadiographyClass{7, slot::ShellSide};  // cell 1324: 1 none,
                                                                            //   2 spot, 3 full
inline constexpr MasterCell TubeSideRadiographyClass{7, slot::TubeSide};    // cell 1325
inline constexpr MasterCell EnLengthValue{12, slot::TubeSide};  // cell 2325: below 30 the EN
                                                                //   share 0.4
inline constexpr MasterCell TubeSideCladdingOption{24, 10};   // cell 4610: code::kCladdingNoCredit
inline constexpr MasterCell ShellSideCladdingOption{25, 10};  // cell 4810

}  // namespace kalvo::cells::side
