#pragma once
// Master cells of the kettle: the conical reducer (slot 126) that joins the kettle shell
// cylinder (127) to the shell, and the reducer's small end.

#include <array>

#include "core/kettle.h"
#include "core/master.h"
#include "core/slots.h"

namespace kalvo::kettle {

// Columns of a junction slot the check reads and writes.
inline constexpr long ColJunctionArg6 = 1;    // handed to the check, not used by it
inline constexpr long ColBandMaterial = 2;    // material of a reinforcing band
inline constexpr long ColBandThickness = 4;   // added thickness of the band
inline constexpr long ColJunctionValue5 = 5;  // kept with the junction's cells across the
                                              //   recheck; meaning not given
inline constexpr long ColJunctionZero6 = 6;   // always 0 after a check
inline constexpr long ColJunctionZero7 = 7;
inline constexpr long ColLimitAngle = 8;      // limit angle at the large end (0 small end)
inline constexpr long ColJunctionArg14 = 13;  // handed to the check, not used by it

}  // namespace kalvo::kettle

namespace kalvo::cells::kettle {

// Columns of the reducer (slot 126).
inline constexpr long ReducerLength = 6;          // axial length of the reducer
inline constexpr long ReducerSmallEndOD = 8;      // outside diameter at the small end
inline constexpr long ReducerSmallEndID = 9;      // inside diameter at the small end
inline constexpr long ReducerAllowance = 10;      // corrosion allowance of the reducer
inline constexpr long ReducerHalfApexAngle = 12;  // half-apex angle in degrees
inline constexpr long ReducerSmallEndThk = 23;    // thickness of the small end under external
                                                  //   pressure
inline constexpr long ReducerSmallEndPa = 24;     // allowable external pressure of the small end
inline constexpr long ReducerCheckLength = 28;    // the longest unsupported length of the
                                                  //   reducer's external-pressure check
// Column of the junction slots 183 and 184 (core/kettle.h names the others).
inline constexpr long JunctionValue12 = 12;  // of slots 183, 184: kept with the junction's
                                             //   cells across the recheck; meaning not given
// The columns of each junction slot (183, 184) that the junction recheck keeps as the
// conical-transition design left them, in the order they are kept.
inline constexpr std::array<long, 6> RecheckKeptColumns = {kalvo::kettle::ColBandThickness,
                                                           kalvo::kettle::ColJunctionZero6,
                                                           JunctionValue12,
                                                           kalvo::kettle::ColJunctionValue5,
                                                           col::OD,
                                                           kalvo::kettle::ColBandMaterial};
// Columns of the reducer's small end (slot 120).
inline constexpr long KettleSmallEndAllowance = 16;  // of slot 120: the small end's allowance

// Cells.
inline constexpr MasterCell EnEqualiseOption{19, 120};  // cell 3720: EN option, kEqualiseAlways
                                                        //   equalises the thicknesses whatever
                                                        //   the reducer's angle
inline constexpr long kEqualiseAlways = 2;
inline constexpr MasterCell MinFrontShellLength{21, 26};  // cell 5226: a minimum length of
                                                          //   the front shell (used above 0)
inline constexpr MasterCell OverallLengthsFlag{24, 183};  // cell 4783: above 1 the tube length
                                                          //   less the bands and the cone lengths

inline constexpr long ReducerGivenEfficiency = 11;  // of slot 126: a given joint efficiency of the
                                                    //   reducer (used above 0)

}  // namespace kalvo::cells::kettle

namespace kalvo::cells::kettle {
inline constexpr MasterCell TubeJointTypeGiven{18, 46};  // (46, 18)
inline constexpr MasterCell WeirType{1, 46};  // (46, 1): -1 no weir
inline constexpr MasterCell WeirValue{2, 46};  // (46, 2)
}  // namespace kalvo::cells::kettle
