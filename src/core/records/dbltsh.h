#pragma once
// Words of the double-tubesheet result block DblTshCom (single-precision, 1-based): the
// temperatures and properties of the tubes, the two plates and the element that joins them,
// the design of that element and the gap between the plates.

namespace kalvo::dbltsh {

inline constexpr long kWords = 54;
inline constexpr long Ambient = 1;         // T_amb: 70, or 20 outside US units (not converted)
inline constexpr long TubeOD = 2;          // d
inline constexpr long TubeMaterial = 3;
inline constexpr long TubeTemp = 4;        // Tt, tube design temperature
inline constexpr long InnerMaterial = 5;   // inner (tube-side) plate
inline constexpr long OuterMaterial = 6;   // outer (shell-side) plate
inline constexpr long TubeModulusTt = 7;   // Et at Tt
inline constexpr long TubeYield = 8;       // Sy_t at Tt
inline constexpr long InnerTemp = 9;       // T1
inline constexpr long OuterTemp = 10;      // T2
inline constexpr long OuterTubeLimit = 11;  // OTL
inline constexpr long InnerExpansion = 12;  // alpha1
inline constexpr long OuterExpansion = 13;  // alpha2
inline constexpr long InnerRise = 14;       // T1 - T_amb
inline constexpr long OuterRise = 15;       // T2 - T_amb
inline constexpr long InnerModulus = 16;    // E1
inline constexpr long OuterModulus = 17;    // E2
inline constexpr long InnerNet = 18;        // h1, net inner plate thickness (ring design)
inline constexpr long OuterNet = 19;        // h2
inline constexpr long RadialForce = 20;     // F, per unit length of the ring
inline constexpr long JoinThickness = 21;   // t_c of the joining element (ArDblTubShGapThk)
inline constexpr long ShearStress = 22;     // F / t_c
inline constexpr long PlateAllowable = 23;  // S
inline constexpr long ShearLimit = 24;      // 0.8 S
inline constexpr long JoinMaterial = 25;
inline constexpr long JoinAllowable = 26;   // Sc at T_max
inline constexpr long GapWidth = 27;        // L (ArDblTubShGapWidth)
inline constexpr long JoinTemp = 28;        // Tc
inline constexpr long TubeMetalRise = 29;   // Tm - T_amb
inline constexpr long JoinRise = 30;        // Tc - T_amb
inline constexpr long JoinModulus = 31;     // Ec
inline constexpr long TubeModulusTm = 32;   // Et at Tm
inline constexpr long TubeExpansion = 33;   // alpha_t at Tm
inline constexpr long JoinExpansion = 34;   // alpha_c at Tc
inline constexpr long TubeArea = 35;        // At, metal area of all tubes
inline constexpr long JoinArea = 36;        // Ac
inline constexpr long AxialForce = 37;      // Ft between tubes and joining element
inline constexpr long AxialStress = 38;     // |Ft / Ac|
inline constexpr long RingMoment = 39;      // M = F L / 2
inline constexpr long BendingStress = 40;   // 6 M / t_c^2
inline constexpr long RingStress = 41;      // bending + axial
inline constexpr long RingLimit = 42;       // 1.5 Sc
inline constexpr long Pressure = 43;        // the larger design pressure
inline constexpr long TubeAllowable = 44;   // St at Tt
inline constexpr long BundleDiameter = 45;  // D
inline constexpr long TubePressureStress = 46;
inline constexpr long TubeThermalStress = 47;
inline constexpr long TubeStress = 48;
inline constexpr long RadialGrowth = 49;    // delta
inline constexpr long MinimumGap = 50;      // g
inline constexpr long RoundedGap = 51;      // g rounded up to the thickness step
inline constexpr long MaxTemp = 52;         // T_max
inline constexpr long JoinOD = 53;          // Do of the joining element
inline constexpr long JoinID = 54;          // Di

}  // namespace kalvo::dbltsh
