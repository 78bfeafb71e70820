#pragma once
// Cells, words, keys and message numbers of the kettle shell cylinder (slot 127) and of the
// conical reducer (slot 126) that joins it to the shell, with the junction slots of the
// reducer's two ends.

#include <cstdint>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::kettle {

// ---- Master-array columns of the reducer (slot 126) ----
inline constexpr long ColLargeOD = 3;   // outside diameter at the large end
inline constexpr long ColSmallOD = 8;   // outside diameter at the small end
inline constexpr long ColLargeID = 13;  // inside diameter at the large end
inline constexpr long ColSmallID = 9;   // inside diameter at the small end
inline constexpr long ColLength = 6;    // axial length of the reducer
inline constexpr long ColAngle = 12;    // half-apex angle, degrees
// ---- Master-array columns of the kettle shell cylinder (slot 127) ----
inline constexpr long ColKettleID = 10;      // inside diameter (column 10, not 13)
inline constexpr long ColGivenLength = 9;    // given cylinder length
inline constexpr long ColDesignLength = 12;  // external-pressure design length
// ---- Master-array columns of the shell (slot 1) ----
inline constexpr long ColBandLength = 6;  // the short shell cylinder between tubesheet and reducer

// ---- Single cells ----
inline constexpr MasterCell ShellCoverType{1, slot::ShellCover};
inline constexpr MasterCell ShellCoverStraightFlange{5, slot::ShellCover};
inline constexpr MasterCell ShellCoverDepth{7, slot::ShellCover};
inline constexpr MasterCell EnLengthValue{12, slot::TubeSide};  // below 30: the EN share 0.4
// EN option: 2 equalises the thicknesses whatever the reducer's angle.
inline constexpr MasterCell EnEqualiseOption{19, 120};
inline constexpr long kEqualiseAlways = 2;
inline constexpr MasterCell OverallLengthsFlag{24, 183};  // above 1: the tube length less the
                                                          //   bands and the cone lengths
inline constexpr MasterCell DefaultConeAngle{9, 130};     // the run's default half-apex angle
// Above 0: a shell diameter is cleared after a thickness raise and derived again.
inline constexpr MasterCell ClearDiameterOnRaise{10, slot::GeneralData};

// ---- Junction slots of the reducer's two ends (also the store key of the checks) ----
inline constexpr long LargeEndJunction = 183;  // against the kettle shell
inline constexpr long SmallEndJunction = 184;  // against the shell
inline constexpr long JunctionKey = 183;       // key of the junction record and HeadWork
inline constexpr long kJunctionRecords = 3;    // record 1 the junction, 2 and 3 HeadWork
// Columns of a junction slot the check reads and writes.
inline constexpr long ColJunctionArg6 = 1;   // handed to the check, not used by it
inline constexpr long ColBandMaterial = 2;   // material of a reinforcing band
inline constexpr long ColBandThickness = 4;  // added thickness of the band
inline constexpr long ColJunctionZero6 = 6;  // always 0 after a check
inline constexpr long ColJunctionZero7 = 7;
inline constexpr long ColLimitAngle = 8;      // limit angle at the large end (0 small end)
inline constexpr long ColJunctionArg14 = 13;  // handed to the check, not used by it

// ---- Component-store records ----
inline constexpr long kCylinderRecords = 4;   // a cylinder's key holds 4 records
inline constexpr long kReducerRecords = 5;    // the reducer's key holds 5 records
inline constexpr long kRecordWords = 120;     // words of a record copied into CompWork
inline constexpr long CylinderCalcThk = 3;    // record word: the calculated thickness
inline constexpr long ConeWorkOffset = 120;   // CompWork words 121-240 hold the reducer
inline constexpr long JunctionWordsAt = 120;  // the reducer's key keeps the junction record in
                                              //   words 121-220
inline constexpr long HeadWorkAt = 100;       // key 183 keeps HeadWork in words 101-300
// Junction record words the step reads.
inline constexpr long JunctionConeThk = 22;  // the cone thickness the check reached
inline constexpr long JunctionCylReq = 29;   // the cylinder thickness required (large end)

// ---- Message numbers ----
inline constexpr std::int64_t MsgKettleDiameter = 16;      // Warning: kettle diameter set to 1.2 x
                                                           //   the shell's
inline constexpr std::int64_t MsgThinnerThanKettle = 900;  // Warning (EN): thinner than the
                                                           //   kettle shell

}  // namespace kalvo::kettle
