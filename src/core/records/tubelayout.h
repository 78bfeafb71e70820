#pragma once
// Words of the baffle record (component store key 39, two records of 100 words) that the
// internal tube layout writes into the write buffer.

namespace kalvo::rec39 {

inline constexpr long Key = 39;
inline constexpr long Records = 2;
inline constexpr long ClearedWords = 200;  // words 1-200: the layout clears them first

// Words 1-16: y of pass lane k, k = 1 .. pass bands - 1; 0 in the words after.
inline constexpr long LaneY(long k) {
    return k;
}
// Words 17-24: aligned cut line j (1-4), lower or left and upper or right position.
inline constexpr long CutLineLower(long j) {
    return 15 + 2 * j;
}
inline constexpr long CutLineUpper(long j) {
    return 16 + 2 * j;
}
// Words 25-48 and 49-72: tie-rod centres k = 1 .. 24.
inline constexpr long TieRodX(long k) {
    return 24 + k;
}
inline constexpr long TieRodY(long k) {
    return 48 + k;
}
inline constexpr long BelowLowestRow = 121;  // y of the lowest row with tubes - row spacing
inline constexpr long AboveTopRow = 122;     // y of the topmost row with tubes + row spacing
inline constexpr long CutRefX = 123;         // reference point at the first baffle cut, x
inline constexpr long Word124 = 124;         // meaning not given: moved into word 125
inline constexpr long Word125 = 125;         // set by the final steps of the layout
inline constexpr long Word126 = 126;
inline constexpr long CutRefY = 133;          // reference point at the first baffle cut, y
inline constexpr long Word135 = 135;          // meaning not given: a height snapped to a row
inline constexpr long Word136 = 136;          // meaning not given: a height snapped to a row
inline constexpr long BundleArea = 143;       // bundle area
inline constexpr long BundlePerimeter = 144;  // bundle perimeter
inline constexpr long PassLaneWidth = 145;
inline constexpr long TubesBeforeTrim = 146;  // tubes that fit when a required count was given
inline constexpr long BundleArea2 = 147;
inline constexpr long BundlePerimeter2 = 148;

}  // namespace kalvo::rec39
