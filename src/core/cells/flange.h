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

inline constexpr long Value8 = 8;    // of slots 17..23: from inputs 3224+k, meaning not given
inline constexpr long Value12 = 12;  // of slots 17..23: from inputs 3234+k, meaning not given
inline constexpr long Value23 = 23;  // of slots 17..23: from inputs 3394+k, meaning not given
inline constexpr long FormerType = 24;      // of slots 24..30 (flange s + 7): type 31 or 32
                                            //   before the flange became type 18
inline constexpr long FormerTypeOffset = 7;  // former-type slot = flange slot + 7

}  // namespace kalvo::cells::flange
