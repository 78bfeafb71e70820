#pragma once
// The allowable-load block of a nozzle: the radial load and the moment that the junction of
// the nozzle with the shell or head carrying it may take, from the host's yield strength,
// the pressure membrane stress and three stress coefficients, with the applied loads and
// their straight-line interaction. The block is words 151 to 200 of the neck record (key:
// the neck slot); the calculation first leaves it in words 81 to 130 of the write buffer
// CompRecOut (record word w at buffer word w - kBufferShift). Words not named hold 0.
// Lengths, loads and stresses are in the run's units.

namespace kalvo::nozload {

// ---- The block in the neck record ----
inline constexpr long FirstWord = 151;
inline constexpr long LastWord = 200;
inline constexpr long kBufferShift = 70;  // record word w is buffer word w - 70 first

inline constexpr long RadialLoad = 151;        // applied radial load P
inline constexpr long CircMoment = 153;        // applied circumferential moment Mc
inline constexpr long HostThickness = 154;     // host thickness used t' (0.875 t for pipe)
inline constexpr long LongMoment = 155;        // applied longitudinal moment ML
inline constexpr long Corrosion = 156;         // corrosion allowance c
inline constexpr long PadThickness = 157;      // pad thickness tp
inline constexpr long NozzleOD = 158;          // nozzle outside diameter do
inline constexpr long Pressure = 159;          // design pressure used p'
inline constexpr long MeanRadius = 160;        // host mean radius Rm
inline constexpr long DesignTemp = 161;        // design temperature
inline constexpr long EffectiveThk = 162;      // effective thickness T = t' - c + tp
inline constexpr long Unity = 163;             // 1.0
inline constexpr long NozzleRadius = 164;      // nozzle outside radius ro
inline constexpr long Allowable = 165;         // host allowable stress S
inline constexpr long Gamma = 166;             // gamma = Rm / T
inline constexpr long Yield = 167;             // host yield strength Sy
inline constexpr long Beta = 168;              // beta = 0.875 ro / Rm
inline constexpr long RadialCoef = 169;        // C1, radial load
inline constexpr long MomentCoef = 170;        // C2, moment against the yield strength
inline constexpr long MomentCoefNet = 171;     // C3, moment against Sy less the pressure stress
inline constexpr long MomentFactor = 172;      // 1.0
inline constexpr long HostMaterial = 173;      // host material number
inline constexpr long PressureStress = 174;    // pressure membrane stress sigma_p
inline constexpr long StressUsed = 175;        // sigma' = the smaller of sigma_p and S
inline constexpr long RadialAsComputed = 176;  // Pa0 = Rm^2 (Sy - sigma') / C1
inline constexpr long MomentByYield = 177;     // Ma1 = Rm^2 ro Sy / C2
inline constexpr long MomentByNet = 178;       // Ma2 = Rm^2 ro (Sy - sigma') / C3
inline constexpr long RadialAllowed = 179;     // allowable radial load Pa (Pa0, not below 0)
inline constexpr long MomentAllowed = 180;     // allowable moment Ma (smaller of Ma1, Ma2, >= 0)
inline constexpr long GivenHostOD = 181;       // a host diameter printed in place of Do when
                                               //   above 0 (the allowable-load step leaves 0)
inline constexpr long HostOD = 182;            // host outside diameter Do
inline constexpr long NotCalculated = 184;     // 1.0: the nozzle was not calculated
inline constexpr long MomentWithLoad = 185;    // moment allowed together with P: MP
inline constexpr long RadialWithCirc = 186;    // radial load allowed together with Mc: PMc
inline constexpr long RadialWithLong = 187;    // radial load allowed together with ML: PML

// ---- CompWork: what the nozzle loop hands the calculation of one nozzle ----
namespace work {
inline constexpr long kCleared = 100;     // words cleared before each nozzle
inline constexpr long UnitSystem = 1;     // unit system of the run (code::UnitSystem)
inline constexpr long HostOD = 3;         // host outside diameter Do
inline constexpr long HostThickness = 4;  // host thickness t
inline constexpr long Corrosion = 5;      // corrosion allowance of the side (-1: given as 0)
inline constexpr long PadThickness = 6;   // pad thickness tp
inline constexpr long NozzleOD = 7;       // nozzle outside diameter do
inline constexpr long Pressure = 8;       // design pressure of the side
inline constexpr long DesignTemp = 9;     // design temperature of the side
inline constexpr long HostMaterial = 12;  // host material number
inline constexpr long RadialLoad = 13;    // P
inline constexpr long CircMoment = 14;    // Mc
inline constexpr long LongMoment = 15;    // ML
inline constexpr long Host = 20;          // the host's component slot
}  // namespace work

}  // namespace kalvo::nozload
