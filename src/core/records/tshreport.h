#pragma once
// Words of the tubesheet report block TshRptCom (the untubed-region rule of the tubesheet
// step, read by the ASME tubesheet reports) and the layout of the load-case tables of the
// fixed-tubesheet analysis that the step checks.

namespace kalvo::tshrpt {

// TshRptCom: single-precision words, 1-based. The table of the block runs to word 33 (the
// rear thickness over the radius), so the block holds 33 words.
inline constexpr long kWords = 33;
inline constexpr long SegmentHeight = 1;  // h
inline constexpr long Radius = 2;         // R
inline constexpr long Chord = 3;
inline constexpr long Perimeter = 4;      // 4 front, 5 rear: pi G
inline constexpr long ShellPressure = 6;  // run control word 76
inline constexpr long TubePressure = 7;   // run control word 77
inline constexpr long PressureUsed = 8;   // P
inline constexpr long LongSpan = 9;
inline constexpr long ShortSpan = 10;   // d
inline constexpr long FactorZRaw = 11;  // Z before its cap
inline constexpr long FactorZ = 12;
inline constexpr long FactorC = 13;
inline constexpr long RadiusAgain = 14;
inline constexpr long ShellID = 15;      // inside diameter of the shell
inline constexpr long FactorZ2Raw = 16;  // Z2 before its cap
inline constexpr long FactorZ2 = 17;
inline constexpr long ThkShortSpan = 20;    // 20 front, 21 rear: t1
inline constexpr long GasketDiameter = 22;  // 22 front, 23 rear: G
inline constexpr long BoltLoad = 24;        // 24 front, 25 rear: W
inline constexpr long LeverArm = 26;        // 26 front, 27 rear: hG
inline constexpr long Allowable = 30;       // 30 front, 31 rear: S
inline constexpr long ThkRadius = 32;       // 32 front, 33 rear: t2
// Word of a per-side quantity: side 1 front, 2 rear.
constexpr long perSide(long first, long side) {
    return first + side - 1;
}

}  // namespace kalvo::tshrpt

namespace kalvo::tshcases {
// Load-case tables of the fixed-tubesheet analysis: each table holds 2 sets x 13 load cases
// x 2 tubesheets x 4 quantities.
inline constexpr long kSets = 2;
inline constexpr long kCases = 13;
inline constexpr long kTubesheets = 2;
inline constexpr long kQuantities = 4;
inline constexpr long kEntries = kSets * kCases * kTubesheets * kQuantities;  // 208
inline constexpr long kTables = 4;  // 1 values, 2 values of reference, 3 and 4 thicknesses
// Entry (1-based) of quantity q, tubesheet t, case c, set s.
constexpr long entry(long q, long t, long c, long s) {
    return 1 + (s - 1) + kSets * ((c - 1) + kCases * ((t - 1) + kTubesheets * (q - 1)));
}
}  // namespace kalvo::tshcases
