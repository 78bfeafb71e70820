#pragma once
// Words of the body-flange record (key 17, 18 or 21) that the removable-bundle tubesheet
// drivers read: the flange word W7, the flange type, the two design bolt loads, the gasket
// arm of the extension check, the flange moments and the gasket diameter. Record r, word w
// of the buffer is word 100 (r - 1) + w.

namespace kalvo::rbflange {

inline constexpr long FlangeWord7 = 7;        // record 1 word 7: W7, the bolt-circle value the
                                              //   U-tube analysis and the extension check take
inline constexpr long FlangeType = 64;        // record 1 word 64: flange type code
inline constexpr long kLooseRingType = 16;    // type whose moment B lies in record 3 word 39
inline constexpr long BoltMaterial = 92;      // record 1 words 92 to 95: bolt data handed to
inline constexpr long BoltAllowable = 93;     //   the RUVOZ-rule method
inline constexpr long BoltAmbient = 94;
inline constexpr long BoltSize = 95;
inline constexpr long BoltCount = 88;         // record 1 word 88
inline constexpr long Record2Value8 = 108;    // record 2 word 8; meaning not given
inline constexpr long BoltLoadSeating = 192;  // record 2 word 92: design bolt load
inline constexpr long BoltLoadOperating = 193;  // record 2 word 93: design bolt load
inline constexpr long GasketArm = 199;        // record 2 word 99: hG of the extension check
inline constexpr long MomentB = 204;          // record 3 word 4: flange moment B
inline constexpr long MomentA = 205;          // record 3 word 5: flange moment A
inline constexpr long GasketWidth = 209;      // record 3 word 9
inline constexpr long MomentBRing = 239;      // record 3 word 39: B of the loose-ring type
inline constexpr long GasketMean = 249;       // record 3 word 49: mean gasket diameter
inline constexpr long GasketDiameter = 250;   // record 3 word 50: gasket reaction diameter G
inline constexpr long FaceValue = 253;        // record 3 word 53

}  // namespace kalvo::rbflange
