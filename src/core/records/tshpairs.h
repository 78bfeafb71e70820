#pragma once
// Pairs of TshPairs, the tubesheet values of the front (element 1) and rear (element 2)
// tubesheet that the body-flange calculation and the tubesheet analyses leave, and the
// block itself (the Engine's tshPairs, below both the flange and the tubesheet areas).

#include "core/block.h"

namespace kalvo::tshpair {

inline constexpr long GasketDiameter = 1;      // G, gasket load reaction diameter
inline constexpr long BoltCircle = 2;          // C of the flange bolted to the tubesheet
inline constexpr long OperatingBoltLoad = 3;   // W1 (flange record word 113)
inline constexpr long SeatingBoltLoad = 4;     // W2
inline constexpr long GasketArm = 5;           // hG
inline constexpr long DesignAllowable = 6;     // tubesheet allowable at the design temperature
inline constexpr long AmbientAllowable = 7;    // tubesheet allowable at the ambient temperature
inline constexpr long ExtensionOperating = 8;  // flanged-extension thickness, operating
inline constexpr long ExtensionSeating = 9;    // flanged-extension thickness, gasket seating
inline constexpr long ExtensionRequired = 10;  // the larger of the two
inline constexpr long DesignTemp = 11;
inline constexpr long AmbientTemp = 12;

}  // namespace kalvo::tshpair

namespace kalvo {

// TshPairs: twelve pairs of single-precision values, element 1 the front (stationary)
// tubesheet, element 2 the rear; pair j is words 2j - 1 and 2j. Pair 10 (words 19 and
// 20) holds the ASME code flanged-extension thickness of each tubesheet.
struct TshPairs {
    static constexpr long kPairs = 12;
    Block<float, 2 * kPairs, "TshPairs"> words{};
    // Element `side` (1 front, 2 rear) of pair j.
    float& pair(long j, long side) { return words(2 * (j - 1) + side); }
    float pair(long j, long side) const { return words(2 * (j - 1) + side); }
};

}  // namespace kalvo
