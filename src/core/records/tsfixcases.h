#pragma once
// The case header of the operating-case block ExpJointCaseCom: its columns and the elements
// of the standard cases.

namespace kalvo::tsfix {

inline constexpr long HeaderTubeTemp = 1;       // tube metal temperature
inline constexpr long HeaderShellTemp = 2;      // shell metal temperature
inline constexpr long HeaderTubePressure = 3;   // tube-side pressure
inline constexpr long HeaderShellPressure = 4;  // shell-side pressure
inline constexpr long kStandardCases = 3;       // elements 1-3: tube side only, shell side
                                                //   only, both; the user cases follow

}  // namespace kalvo::tsfix
