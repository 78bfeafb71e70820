#pragma once
// Master cells of the tubesheets (slots 11 and 12) and their second plates (13 and 14).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::tubesheet {

// Columns.
inline constexpr long AboveNoteLimit = 28;  // of slot 13 or 14 (tubesheet 11 or 12 + 2): 1 when
                                            //   the design temperature is above the limit of
                                            //   the tubesheet material's T note

// Cells.
inline constexpr MasterCell FrontTshCladMaterial{2, 15};  // cell 215: cladding material of the
                                                          //   front tubesheet, above 100 given
inline constexpr MasterCell FrontTshOD{3, 11};           // cell 411
inline constexpr MasterCell FrontTshThickness{4, 11};    // cell 611
inline constexpr MasterCell RearTshThickness{4, 12};     // cell 612
inline constexpr MasterCell RearTshCol8{8, 12};          // cell 1412: taken off the backing ring
                                                         //   thickness; meaning not given
inline constexpr MasterCell FrontTshBandDemand{30, 11};  // cell 5811: band thickness the
inline constexpr MasterCell RearTshBandDemand{30, 12};   // cell 5812:   tubesheets call for
                                                         //   (Note 524)
inline constexpr MasterCell FrontTshThkFixed{31, 11};    // cell 6011: above 0 the thickness is
inline constexpr MasterCell RearTshThkFixed{31, 12};     // cell 6012:   the user's and stays

}  // namespace kalvo::cells::tubesheet
