#pragma once
// Cells, words, keys and message numbers of the kettle shell cylinder (slot 127) and of the
// conical reducer (slot 126) that joins it to the shell, with the junction slots of the
// reducer's two ends.

#include <cstdint>

namespace kalvo::kettle {

// ---- Junction slots of the reducer's two ends (also the store key of the checks) ----
inline constexpr long LargeEndJunction = 183;  // against the kettle shell
inline constexpr long SmallEndJunction = 184;  // against the shell
inline constexpr long JunctionSlots[] = {LargeEndJunction, SmallEndJunction};
inline constexpr long JunctionKey = 183;     // key of the junction record and HeadWork
inline constexpr long kJunctionRecords = 3;  // record 1 the junction, 2 and 3 HeadWork
// The columns of the junction slots are named in core/cells/kettle.h.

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
