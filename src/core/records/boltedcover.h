#pragma once
// Words of the record of a bolted flat cover (type code 1) that the body flange calculation
// stores under the cover's key (slot 5, 6 or 7), as the results export, the MDMT ratio and
// the cover's report page read them.
//
// The cover is a plate bolted at its rim: t = (N P / S)^1/2 with the moment factor
// N = 3 (nu + 3) G^2 / 32 + 3 (G/4 + 2 b m) (C - G), the bolt-up thickness
// (3 (C - G) W / (pi G Sa))^1/2 and, on two or more passes, the deflection thicknesses. The
// pressure thickness lies under the corrosion allowance and the pass-partition groove; the
// MAWP is S (t - c - g)^2 / N and the MAP, new, Sa (t - g)^2 / N.

namespace kalvo::boltedcover {

inline constexpr long Efficiency = 2;   // 1: a plate without a seam
inline constexpr long Required = 3;     // required thickness with the allowance and the groove
inline constexpr long Nominal = 4;      // the cover's thickness
inline constexpr long Corrosion = 13;   // corrosion allowance (0 with a cladding)

inline constexpr long Groove = 61;          // pass-partition groove depth under the allowance
inline constexpr long MomentFactor = 62;    // N
inline constexpr long PressureThk = 63;     // tp = (N P / S)^1/2
inline constexpr long SeatingThk = 64;      // ta, the bolt-up thickness
inline constexpr long DeflectionThk = 65;   // td; 0 where the deflection rules do not run
inline constexpr long TemaThk = 66;         // tT of the TEMA deflection limit; 0 where not run
inline constexpr long FinalThk = 67;        // the largest of tp, ta, td and tT
inline constexpr long Poisson = 68;         // nu
inline constexpr long Reaction = 69;        // G
inline constexpr long BoltCircle = 70;      // C
inline constexpr long SeatingWidth = 71;    // b
inline constexpr long GasketFactor = 72;    // m
inline constexpr long BoltLoad = 73;        // W, the flange design bolt load
inline constexpr long Pressure = 74;        // design pressure P (stress unit)
inline constexpr long Temperature = 75;     // design temperature
inline constexpr long DesignAllowable = 76;   // S at the design temperature
inline constexpr long AmbientAllowable = 77;  // Sa at the ambient temperature
inline constexpr long RatedHot = 78;        // thickness of the MAWP: t - c - g
inline constexpr long RatedNew = 79;        // thickness of the MAP: t - g
inline constexpr long Clad = 80;            // 1: a clad cover, rated whole

}  // namespace kalvo::boltedcover
