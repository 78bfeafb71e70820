#pragma once
// Words of the cone-to-cylinder junction record (ConeJuncRec) that the head-side steps read,
// and the component-store layout of the junction key and of the cover key that takes the
// junction record.

namespace kalvo::conejunc {

inline constexpr long ConeThk = 22;      // cone thickness reached
inline constexpr long CylRequired = 29;  // cylinder thickness required at the junction
inline constexpr long LargeEndCyl = 44;  // cylinder thickness reached at the large end
inline constexpr long kWords = 100;

// Component-store records.
inline constexpr long kJunctionRecords = 3;      // junction key: record, then HeadWork
inline constexpr long kCylinderRecords = 4;      // a cylinder's key
inline constexpr long kShellRecordWords = 50;    // shell words that stand for a head cylinder
inline constexpr long kCoverRewriteWords = 120;  // key words 1-120: the cover, 121-220: the
                                                 //   junction record

}  // namespace kalvo::conejunc
