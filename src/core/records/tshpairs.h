#pragma once
// Pairs of TshPairs, the tubesheet values of the front (element 1) and rear (element 2)
// tubesheet that the body-flange calculation and the tubesheet analyses leave.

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
