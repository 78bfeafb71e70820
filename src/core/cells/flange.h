#pragma once
// Master cells of the body flanges (slots 17 to 23) and the backing ring (25).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::flange {

// Columns.
inline constexpr long Div2Allowable = 20;  // of slot::Div2FlangeStress(f), flanges 1 to 7: the
                                           //   Division 2 allowable stress

// Cells.
inline constexpr MasterCell BodyFlange22Material{2, 22};  // cell 222: material of the shell's
                                                          //   rear body flange
inline constexpr MasterCell BackingRingThickness{4, 25};  // cell 625
inline constexpr MasterCell BackingRingForm{5, 25};       // cell 825:
                                                          //   code::kBackingRingFollowsTubesheet
inline constexpr MasterCell BackingRingThkInput{16, 25};  // cell 3025: given backing ring
                                                          //   thickness

}  // namespace kalvo::cells::flange
