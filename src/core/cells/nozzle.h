#pragma once
// Master cells of the nozzles: necks (slot::NozzleNeck), dome parts (slot::NozzleDome),
// pads, and the cells the nozzle step hands to the head steps.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::nozzle {

// Columns.
inline constexpr long NozzleAxial = 5;           // of a nozzle neck: 1 front, 9 rear axial nozzle
inline constexpr long NozzleAngle = 7;           // of a nozzle neck: 360 on the head's axis
inline constexpr long NozzleKind = 8;            // of a nozzle neck: code::kNozzleKindExempt
inline constexpr long Host = 11;                 // of a nozzle neck: the component it sits on
inline constexpr long NozzleID = 17;             // of a nozzle neck: its inside diameter
inline constexpr long NeckFormingStrain = 17;    // of slot::NozzleDome(n): the neck's forming
                                                 //   strain
inline constexpr long GivenNeckEfficiency = 22;  // of a nozzle neck in neck mode: a given
                                                 //   efficiency
inline constexpr long NeckCalculatedThk = 26;    // of slot::NozzleDome(n): the calculated neck
                                                 //   wall when the given one is too thin

// Cells.
inline constexpr MasterCell FinalFrontPassA{16, 49};  // cell 3049: both above 0, the nozzle
inline constexpr MasterCell FinalFrontPassB{17, 49};  // cell 3249:   step asks for a final
                                                      //   front head pass
inline constexpr MasterCell FinalRearPassA{16, 50};   // cell 3050: both above 0, a final rear
inline constexpr MasterCell FinalRearPassB{17, 50};   // cell 3250:   head pass
// Pad option of a nozzle pad without a standard wall: the larger of the first two, or the
// third when it is above 0.
inline constexpr MasterCell PadOption1{18, 28};            // cell 3428
inline constexpr MasterCell PadOption2{18, 29};            // cell 3429
inline constexpr MasterCell PadOption3{18, 30};            // cell 3430
inline constexpr MasterCell SphericalWrcFactors{20, 130};  // cell 3930: 1 nozzle load method 6

}  // namespace kalvo::cells::nozzle
