#pragma once
// The bellows words of the RUVOZ-rule fixed-tubesheet record (key 122, words 201 to 314) as
// the bellows cycle pages print them, page by page in print order. What each word holds is
// fixed by the tubesheet design that writes the key; the pages print the words as stored.

#include <array>

namespace kalvo::ruvozbelcycle {

inline constexpr long kKey = 122;  // read by the tubesheet report dispatch before the pages

// Page 94: four lengths with the length unit, then three rows of twelve plain values.
inline constexpr std::array<long, 4> kDimensions = {286, 285, 284, 289};
inline constexpr std::array<long, 12> kGeometryRow = {251, 250, 249, 254, 253, 252,
                                                      257, 256, 255, 225, 226, 227};
inline constexpr long kFirstTableRow = 201;  // words 201 to 212, then 213 to 224
inline constexpr long kSecondTableRow = 213;
inline constexpr long kTableRowWords = 12;
// Page 95: words 228 to 239; page 96: words 240 to 248.
inline constexpr long kSecondPageFirst = 228;
inline constexpr long kSecondPageWords = 12;
inline constexpr long kThirdPageFirst = 240;
inline constexpr long kThirdPageWords = 9;

// Page 97: the words of the design values page. What key 122 holds there: the fixed-tubesheet
// design writes 314 (the required thickness less the shell-side allowance c_ts,s and the
// groove reduction h_g'), 264 and 268 (t_sigma of load cases 4 and 6) and the reserved case
// words 296, 298 and 302 (cases 1, 2 and 4, only ever 0); 283, 291, 293, 297, 269, 273, 301
// and 303 it never writes (they print 0).
inline constexpr long Word293 = 293;       // not written; with the stress unit, no decimals
inline constexpr long RequiredNet = 314;   // with the length unit, 4 decimals
inline constexpr long Word297 = 297;       // not written; with the stress unit
inline constexpr long Word291 = 291;       // not written; with the pressure unit
inline constexpr std::array<long, 4> kRatios = {283, 264, 296, 273};
inline constexpr std::array<long, 2> kFactors = {268, 269};  // 3 decimals
inline constexpr long Reserved298 = 298;                     // 0; with the length unit
inline constexpr long Word303 = 303;                         // not written; with the moment unit
inline constexpr long Reserved302 = 302;                     // 0; with the length unit, 4 decimals
inline constexpr long Word301 = 301;                         // not written; no decimals

// Stress words shared by pages 98 and 100.
inline constexpr long Stress258 = 258;
inline constexpr long Stress259 = 259;
inline constexpr long Stress262 = 262;
inline constexpr long Stress304 = 304;
inline constexpr long Stress306 = 306;
// Page 98: then three counts and two 4-decimal factors.
inline constexpr std::array<long, 3> kCounts = {260, 263, 305};
inline constexpr std::array<long, 2> kFine = {307, 261};

// Page 99: three pairs, the second of each marked when below the first.
inline constexpr std::array<std::array<long, 2>, 3> kPairs = {{{308, 309}, {310, 311}, {312, 313}}};

// Page 100.
inline constexpr std::array<long, 3> kCycleFactors = {270, 271, 272};
inline constexpr long FormulaSwitch = 272;  // 2 or more: the cycle formula text is printed
inline constexpr long FirstCycleValue = 275;
inline constexpr long SecondCycleValue = 274;
inline constexpr std::array<long, 2> kCycleFine = {277, 276};
inline constexpr long CycleCount = 280;
inline constexpr long CycleFine281 = 281;
inline constexpr std::array<long, 2> kCycleCounts = {282, 299};

}  // namespace kalvo::ruvozbelcycle
