#pragma once
// Master cells of the supports (slots 47 to 50, 121), wind (128, 129) and the support
// settings (130).

#include <array>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::supports {

// Columns of the support slots 47 to 50.
inline constexpr long BasePlate = 4;       // of slots 47..50: base plate thickness
inline constexpr long Location = 5;        // of slots 47..50: location code
inline constexpr long Distance = 6;        // of slots 47..50: distance of the support
inline constexpr long Angle = 7;           // of slots 47..50: angle of the saddle or support
inline constexpr long Option = 8;          // of slots 47..50: support option (saddle A or B
                                           //   fixed: 1, 2)
inline constexpr long LocationValue = 13;  // of slots 47..50: location value
inline constexpr long Extension = 24;      // of slots 47..50: saddle extension
// Columns of slot 121 (the support dimensions) that numbers 2 to 8 of the supports change
// entry fill, in order; meanings not given.
inline constexpr std::array<long, 7> SupportDataColumns{3, 5, 7, 8, 9, 6, 4};

inline constexpr MasterCell SupportMaterial{2, 47};      // cell 247: above 0 the unit has
                                                         //   supports
inline constexpr MasterCell BasePlateDepth{5, 121};      // cell 921: the saddle sizing re-runs
                                                         //   until it returns this value
inline constexpr MasterCell WindSecondPass{16, 128};     // cell 3128: 1 the wind step asked for
                                                         //   a pass
inline constexpr MasterCell HorizontalSupport{16, 130};  // cell 3130: code::kNoSaddleAnalysis
inline constexpr MasterCell VerticalSupport{17, 130};    // cell 3330: code::VerticalSupport
inline constexpr MasterCell SaddleCheckValue{18, 47};    // cell 3447: saddle value; the Zick
                                                         //   analysis re-runs while above the
                                                         //   limit
inline constexpr MasterCell SaddleFlag{20, 47};          // cell 3847: 1 Warning 46 without
                                                         //   Division 2
inline constexpr MasterCell SaddleCheckLimit{21, 47};    // cell 4047: limit of SaddleCheckValue
inline constexpr MasterCell SkirtWindRepeat{25, 129};    // cell 4929: 1 the skirt design asks
                                                         //   for the wind iteration once more

}  // namespace kalvo::cells::supports
