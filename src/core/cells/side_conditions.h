#pragma once
// The design conditions of the two sides: design, mean metal, cold and vacuum temperatures,
// design, test and vacuum pressures. Names of the side dictionary (cells::side) in a header of
// their own, so that an edit of either rebuilds only its readers.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::side {

// Columns of the side slots: slot::ShellSide, slot::TubeSide (124, 125).
inline constexpr long DesignPressure = 1;     // design pressure with static head
inline constexpr long TestPressure = 2;       // the side's test pressure (given or worked)
inline constexpr long DesignTemp = 5;         // design temperature
inline constexpr long MeanMetalTemp = 9;      // mean metal temperature of the side (under test
                                              //   conditions the test temperature, the shell
                                              //   side's raised by a small offset)
inline constexpr long PressureVsVacuum = 13;  // design pressure less the other side's vacuum
inline constexpr long ColdTemp = 14;          // cold (ambient) temperature
inline constexpr long ExtDesignTemp = 22;     // temperature under external pressure (0: the design
                                              //   temperature)
// Column of the side settings: slot::ShellSideSettings, slot::TubeSideSettings (129, 130).
inline constexpr long ExtPressureInput = 2;  // not 0: the side has an external pressure

// Cells.
inline constexpr MasterCell ShellSideDesignTemp{5, slot::ShellSide};  // cell 924
inline constexpr MasterCell TubeSideDesignTemp{5, slot::TubeSide};    // cell 925
inline constexpr MasterCell ShellSideVacuumPressure{2, 129};          // (129, 2)
inline constexpr MasterCell TubeSideVacuumPressure{2, 130};           // (130, 2)
inline constexpr MasterCell ShellSideTemp587{12, 129};          // (129, 12); meaning not given
inline constexpr MasterCell TubeSideTemp599{12, 130};           // (130, 12); meaning not given
inline constexpr MasterCell ShellSideMeanMetalTemp{9, 124};     // (124, 9)
inline constexpr MasterCell TubeSideMeanMetalTemp{9, 125};      // (125, 9)
inline constexpr MasterCell ShellSidePressurePerUnit{23, 124};  // (124, 23)
inline constexpr MasterCell TubeSidePressurePerUnit{23, 125};   // (125, 23)
inline constexpr MasterCell ShellSideTestPressure{2, 124};      // (124, 2)
inline constexpr MasterCell TubeSideTestPressure{2, 125};       // (125, 2)

}  // namespace kalvo::cells::side
