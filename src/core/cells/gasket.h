#pragma once
// Master cells of the gaskets (slots 31 to 37) and of the seal values kept with them.

#include "core/master.h"

namespace kalvo::cells::gasket {

inline constexpr long SideMark = 5;  // of slots 31..37: 1 the gasket carries its side's mark
                                     //   (rear head P sets it on gasket 34)
inline constexpr long Value6 = 6;    // of slots 31..37: from inputs 3274+k, meaning not given
inline constexpr long ReactionDiameter = 9;  // of slots 31, 32: gasket load reaction diameter G
inline constexpr long Value10 = 10;  // of slots 31..37: from inputs 3414+k, meaning not given
inline constexpr long Value11 = 11;  // of slots 31..37: from inputs 3424+k, meaning not given
inline constexpr long Value19 = 19;  // of slots 31..37 (flange slot + 14): cleared by
                                     //   the flange set-up; meaning not given
inline constexpr long FlangeThickness = 28;  // of slots 31..37 (flange slot + 14): the thickness
                                             //   of its body flange
// The ring of the D-type high-pressure closure (slot 33).
inline constexpr MasterCell ClosureRingInsideDiameter{6, 33};  // cell 1033: ring inside diameter
inline constexpr MasterCell ClosureRingLip{14, 33};    // cell 2633: ring-lip thickness, rounded
inline constexpr MasterCell ClosureRingShear{15, 33};  // cell 2833: shear thickness, rounded
inline constexpr MasterCell SealValue1605{18, 28};  // cell 5428: from input 1605, meaning not given
inline constexpr MasterCell SealValue1606{18, 29};  // cell 5429: from input 1606, meaning not given

// The gasket of the inside floating head (slot 32).
inline constexpr MasterCell FloatGasketOD{3, 32};         // cell 432: gasket outside diameter
inline constexpr MasterCell FloatGasketThickness{4, 32};  // cell 632
inline constexpr MasterCell FloatGasketWidth{6, 32};      // cell 1032: gasket width N
inline constexpr MasterCell FloatGasketValue8{8, 32};     // cell 1432: meaning not given
inline constexpr MasterCell FloatGasketReaction{9, 32};   // cell 1632: reaction diameter G
inline constexpr MasterCell FloatGasketFactor{10, 32};    // cell 1832: gasket factor m
inline constexpr MasterCell FloatGasketSeating{11, 32};   // cell 2032: seating stress y
inline constexpr MasterCell FloatGasketValue14{14, 32};   // cell 2632: design code 3: word 68
                                                          //   of the cover's external-pressure
                                                          //   block; meaning not given
}  // namespace kalvo::cells::gasket

// ---- Body flange joints: the gasket columns the flange calculation writes back ----
namespace kalvo::cells::gasket {
inline constexpr long RibWidth = 7;     // of slots 31..36: pass-partition rib width
inline constexpr long RingDatum = 16;   // of slots 31..36: spiral-wound ring datum
}  // namespace kalvo::cells::gasket

namespace kalvo::cells::gasket {
inline constexpr MasterCell FirstGasketMaterial{2, 31};  // (31, 2)
}  // namespace kalvo::cells::gasket
