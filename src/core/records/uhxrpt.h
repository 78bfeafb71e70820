#pragma once
// Words of UhxRptCom, the report block of the UHX tubesheet analyses (200 single-precision
// words): the tubesheet metal-temperature calculation of the fin model of the tube holes,
// with its values per load case (1 to 13); the other words belong to the analyses.

namespace kalvo::uhxrpt {

inline constexpr long kWords = 200;
inline constexpr long kLoadCases = 13;

inline constexpr long TshDesignTemp = 1;         // tubesheet design temperature
inline constexpr long TubeDesignTemp = 2;        // tube design temperature
inline constexpr long ShellSideDesignTemp = 3;
inline constexpr long TubeSideDesignTemp = 4;
inline constexpr long ShellMeanMetalTemp = 5;
inline constexpr long TubeMeanMetalTemp = 6;
inline constexpr long ShellSideFilmInput = 7;    // hs as given
inline constexpr long TubeSideFilmInput = 8;     // ht as given
inline constexpr long ShellSideTemp = 9;         // Ts used
inline constexpr long TubeSideTemp = 10;         // Tt used
inline constexpr long ShellSideFilm = 11;        // hs used
inline constexpr long TubeSideFilm = 12;         // ht used
inline constexpr long MeanDesignTemp = 13;       // (shell-side + tube-side design temperature)/2
inline constexpr long Conductivity = 14;         // k used
inline constexpr long UnitSystem = 15;
inline constexpr long ThicknessFtOrM = 16;       // h' in ft (inch units) or m (metric units)
inline constexpr long TubeInsideDiameter = 17;   // di
inline constexpr long TubeInsideDiameter2 = 18;  // di again
inline constexpr long Pitch = 19;                // p
inline constexpr long PatternCode = 20;
inline constexpr long HoleSurface = 21;          // a, tube-hole surface term
inline constexpr long LigamentArea = 22;         // Ac
inline constexpr long ConductanceKt = 23;        // Kt = k / h'
inline constexpr long FinM = 24;                 // m
inline constexpr long FinBeta = 25;              // beta
inline constexpr long FinPhi = 26;               // phi
inline constexpr long FinEta = 27;               // eta
inline constexpr long T1 = 28;
inline constexpr long T2 = 29;
inline constexpr long T3 = 30;
inline constexpr long T4 = 31;                   // mean metal temperature of the fin model
inline constexpr long ShellSideFluidTemp1 = 32;  // the four fluid temperature inputs
inline constexpr long TubeSideFluidTemp1 = 33;
inline constexpr long ShellSideFluidTemp2 = 34;
inline constexpr long TubeSideFluidTemp2 = 35;
inline constexpr long T5 = 36;
inline constexpr long T6 = 37;
inline constexpr long T7 = 38;
// The design pressures of the floating-head analysis at each entry of its iteration.
inline constexpr long FltShellDesignPressure = 39;  // Ps,d
inline constexpr long FltTubeDesignPressure = 40;   // Pt,d
inline constexpr long FltTubeExtPressure = 41;      // Pt,x
inline constexpr long FltShellExtPressure = 42;     // Ps,x
inline constexpr long Thickness = 43;            // h as passed

// Per-load-case words: word base + n for load case n (1 to 13).
inline constexpr long CaseMeanTemp = 43;     // out2, (Ts + Tt) / 2
inline constexpr long CaseShellTemp = 56;    // Ts
inline constexpr long CaseTubeTemp = 69;     // Tt
inline constexpr long CaseT2 = 82;
inline constexpr long CaseT1 = 95;
inline constexpr long CaseT3 = 108;
inline constexpr long CaseT5 = 121;
inline constexpr long CaseT6 = 134;
inline constexpr long CaseT7 = 147;
inline constexpr long CaseMetalTemp = 160;  // out1, T7 (0 when the fin model was skipped)
constexpr long caseWord(long base, long loadCase) { return base + loadCase; }

inline constexpr long OperatingTshTemp = 174;  // T', the tubesheet temperature of the
                                              //   operating cases of the fixed analysis

}  // namespace kalvo::uhxrpt
