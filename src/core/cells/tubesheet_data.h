#pragma once
// General-data cells that select and describe the tubesheet analysis: the method selector
// (also the TEMA class code), the tubesheet code, the double tubesheet, and the tubesheet
// temperatures. Nearly every tubesheet and flange step reads them, so they have a header of
// their own.

#include "core/master.h"

namespace kalvo::cells::general {

inline constexpr MasterCell TshMethodSel{2, 123};  // (123, 2): the tubesheet method selector,
                                                   //   the TEMA class code (code::TemaClass:
                                                   //   1 B, 2 C, 3 R, 4 none)
inline constexpr MasterCell TubesheetCodeSel{14, 123};     // (123, 14): the tubesheet code
inline constexpr MasterCell DoubleTubesheetType{14, 126};  // (126, 14): the double tubesheet
                                                           //   type (0: none)
inline constexpr MasterCell TubesheetDesignTemp{1, 129};   // cell 129: tubesheet design
                                                           //   temperature
inline constexpr MasterCell TubesheetMeanMetalTemp{1, 130};  // cell 130: tubesheet mean metal
                                                             //   temperature (T0 under test
                                                             //   conditions); the first
                                                             //   fall-back of the tube joint
                                                             //   temperature (then cell 129)
inline constexpr MasterCell TubesheetVacuumTemp{22, 126};  // (126, 22): the tubesheet
                                                           //   temperature under vacuum

}  // namespace kalvo::cells::general
