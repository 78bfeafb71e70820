#pragma once
// Master cells of the tubesheets (slots 11 and 12) and their second plates (13 and 14).

#include <array>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::tubesheet {

// Columns.
// Columns of the tubesheet slots 11, 12 (and of their clad layers 15, 16), from the
// tubesheet blocks; meanings not given unless stated.
inline constexpr long Value7 = 7;
inline constexpr long TubeSideRecess = 8;  // tube-side recess (groove) depth
inline constexpr long Value9 = 9;
inline constexpr long Value10 = 10;
inline constexpr long ShellSideRecess = 11;  // shell-side recess (groove) depth
inline constexpr long AltTubeSideRecess = 12;  // the alternative tube-side recess
inline constexpr long Value13 = 13;          // of 11, 12: from the block's eighth value; of the
                                             //   clad layers 15, 16: the tubesheet thickness
inline constexpr long GivenThickness = 31;   // above 0: the thickness is the user's and stays
                                             //   (FrontTshThkFixed, RearTshThkFixed)
// Columns of the pass-partition plates (slots 44, 45) from the tubesheet blocks.
inline constexpr long PlateValue14 = 14;
inline constexpr long PlateValue15 = 15;
// Rear head W: inputs 1275 to 1282 go to these columns of slot 26, in order.
inline constexpr std::array<long, 8> RearHeadWColumns = {1, 2, 3, 6, 4, 5, 8, 7};
inline constexpr long AboveNoteLimit = 28;  // of slot 13 or 14 (tubesheet 11 or 12 + 2): 1 when
                                            //   the design temperature is above the limit of
                                            //   the tubesheet material's T note

// Cells.
inline constexpr MasterCell FrontTshCladMaterial{2, 15};  // cell 215: cladding material of the
                                                          //   front tubesheet, above 100 given
inline constexpr MasterCell FrontTshOD{3, 11};           // cell 411
inline constexpr MasterCell FrontTshThickness{4, 11};    // cell 611
inline constexpr MasterCell RearTshThickness{4, 12};     // cell 612
inline constexpr MasterCell FrontTshCladThickness{4, 15};  // cell 615: front tubesheet
inline constexpr MasterCell RearTshCladThickness{4, 16};   // cell 616:   cladding thickness
inline constexpr MasterCell RearTshTubeSideRecess{8, 12};  // cell 1412: TubeSideRecess of the
                                                           //   rear tubesheet
inline constexpr MasterCell FrontTshBandDemand{30, 11};  // cell 5811: band thickness the
inline constexpr MasterCell RearTshBandDemand{30, 12};   // cell 5812:   tubesheets call for
                                                         //   (Note 524)
inline constexpr MasterCell FrontTshCondition{30, 15};  // cell 5815: condition of the fixed
inline constexpr MasterCell RearTshCondition{30, 16};   // cell 5816:   tubesheet analysis of
                                                        //   tubesheet 11 / 12 (1 corroded, 2 new;
                                                        //   0 taken as 1)
inline constexpr MasterCell FrontTshThkFixed{31, 11};    // cell 6011: above 0 the thickness is
inline constexpr MasterCell RearTshThkFixed{31, 12};     // cell 6012:   the user's and stays

}  // namespace kalvo::cells::tubesheet
