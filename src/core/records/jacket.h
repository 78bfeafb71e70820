#pragma once
// Words of the record of a jacket and its closure (CompRecOut): record 1 by word, record 2 by
// word number within the record.

namespace kalvo::jacketrec {

// Record 1.
inline constexpr long Required = 3;      // calculated thickness
inline constexpr long Thickness = 4;     // jacket thickness tj
inline constexpr long Stress = 6;        // allowable stress S
inline constexpr long ExtRequired = 50;  // thickness required by external pressure
inline constexpr long Trc1 = 35;         // 0.707 j sqrt(P/S) + c
inline constexpr long TwoTrj = 36;       // 2 trj
inline constexpr long Trc = 37;          // required closure thickness
inline constexpr long Tc = 38;           // closure thickness
inline constexpr long Space = 39;        // jacket space j
// Record 2 (word numbers within the record; RecordTwo(w) is its word in the whole record).
inline constexpr long kRecordWords = 100;
inline constexpr long RecordTwo(long w) {
    return kRecordWords + w;
}
inline constexpr long Dimension = 26;
inline constexpr long Weld = 27;
inline constexpr long Trc1Copy = 28;
inline constexpr long ClosureType = 29;
inline constexpr long InsideD = 30;
inline constexpr long OutsideD = 31;
inline constexpr long SpaceCopy = 32;
inline constexpr long Corrosion = 33;
inline constexpr long TrcCopy = 34;
inline constexpr long ClosureUsed = 35;
inline constexpr long kRecords = 4;

}  // namespace kalvo::jacketrec
