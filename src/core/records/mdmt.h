#pragma once
// The MDMT record (component-store key 130): up to 100 entries of five single-precision
// words, entry k in words 5 (k - 1) + 1 to 5 k, filled in slot order without gaps; the words
// after the last entry are 0, and a reader stops at the first entry whose slot word is 0.

namespace kalvo::mdmtrec {

inline constexpr long Key = 130;
inline constexpr long kRecords = 5;  // of 100 words
inline constexpr long kWords = 500;
inline constexpr long kEntries = 100;
inline constexpr long kEntryWords = 5;

// Words of an entry.
inline constexpr long Mdmt = 1;       // MDMT without the reduction, whole °F (°C in SI and
                                      //   metric runs), truncated toward zero
inline constexpr long Curve = 2;      // code::mdmt curve code; 0 when a fixed rule gave it
inline constexpr long Slot = 3;       // component slot, negative under the thin-section
                                      //   exemption of P-No. 1
inline constexpr long Ratio = 4;      // the coincident ratio; 0 when there is no reduction
inline constexpr long Reduction = 5;  // the reduction in whole degrees, held so that the MDMT
                                      //   less it is not colder than the limit; 0 for none

// Word w of entry k (from 1).
constexpr long word(long entry, long w) {
    return kEntryWords * (entry - 1) + w;
}

}  // namespace kalvo::mdmtrec
