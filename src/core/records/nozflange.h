#pragma once
// The external-load check of a standard nozzle flange: words 1 to 20 of the record that
// the check stores under key 170 + n for nozzle n (the other words are not set).

namespace kalvo::nozflgrec {

inline constexpr long KeyBase = 170;  // key of nozzle n: KeyBase + n
inline constexpr long EquivalentPressure = 1;  // Pe of the moment and axial force
inline constexpr long AllowedDesign = 2;       // allowed pressure at design temperature
inline constexpr long AllowedCold = 3;         // allowed pressure at the cold temperature
inline constexpr long LoadFactor = 4;          // Fm
inline constexpr long FlangeClass = 5;         // class
inline constexpr long Size = 6;                // size D, whole length units
inline constexpr long AxialForce = 7;          // |F|
inline constexpr long BendingMoment = 8;       // M
inline constexpr long NozzleType = 9;          // nozzle type code
inline constexpr long GasketOD = 10;           // gasket outside diameter
inline constexpr long GasketWidth = 11;        // gasket width
inline constexpr long GasketCircle = 12;       // G = gasket OD - width
inline constexpr long ReducedDesign = 13;      // (Fm + 1) Pd - Pe before limiting
inline constexpr long ReducedCold = 14;        // (Fm + 1) Pa - Pe before limiting
inline constexpr long LoadTermDesign = 15;     // 16 M + 4 F G
inline constexpr long MarginDesign = 16;       // pi G^3 ((Pd - allowed) + Fm Pd)
inline constexpr long LoadTermCold = 17;       // 16 M + 4 F G
inline constexpr long MarginCold = 18;         // pi G^3 ((Pa - allowed) + Fm Pa)
inline constexpr long RatedDesign = 19;        // Pd
inline constexpr long RatedCold = 20;          // Pa

}  // namespace kalvo::nozflgrec
