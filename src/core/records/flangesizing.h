#pragma once
// Words of the body flange record (CompRecOut) that the loose backing ring reads and
// writes (record 2 words 19 to 29 read; record 3 words 84 to 99 and record 4 words 1 and
// 2 written).

namespace kalvo::flgrec {

// Written by the body flange design, read by the ring.
inline constexpr long FlangeLeverArmHG = 119;     // hG of the flange
inline constexpr long SeatingMomentScaled = 127;  // gasket-seating moment of the flange
                                                  //   scaled to the operating allowable
inline constexpr long MomentFactor = 129;         // moment factor of the flange

// Loose backing ring.
inline constexpr long RingInsideDiameter = 284;  // B'
inline constexpr long RingLeverArm = 288;        // hG of the ring
inline constexpr long RingMomentPerB = 289;      // M/B'
inline constexpr long RingGasketDiameter = 290;  // G of the ring
inline constexpr long RingLoad = 291;            // ring load W
inline constexpr long RingK = 292;
inline constexpr long RingY = 293;
inline constexpr long RingMaterial = 299;        // ring material number
inline constexpr long RingMaterialValue4 = 301;  // words 4 and 5 of the ring material's
inline constexpr long RingMaterialValue5 = 302;  //   allowable-stress answer (design code 2)

}  // namespace kalvo::flgrec
