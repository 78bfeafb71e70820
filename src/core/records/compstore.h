#pragma once
// The component store file: its keys and the layout of its records.

namespace kalvo::compstore {

inline constexpr long kKeys = 300;         // keys 1 to 300
inline constexpr long kRecordWords = 100;  // single-precision words of a file record
inline constexpr long kRecordBytes = 400;
inline constexpr long kMaxRecords = 6;  // records of one key
inline constexpr long kBufferWords = kRecordWords * kMaxRecords;
inline constexpr long kMissingZeroWords = 500;  // words of CompRecIn a missing key clears

}  // namespace kalvo::compstore
