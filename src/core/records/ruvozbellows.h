#pragma once
// Words of the working record of the bellows design of the RUVOZ-rule fixed tubesheet: the
// first 200 words of the component store's read buffer CompRecIn, stored as two 100-word
// records under key 118 for joint types 93 and 94. Units of the run.

namespace kalvo::ruvozbel {

inline constexpr long kRecords = 2;  // 100-word records stored under key 118
inline constexpr long kStoreKey = 118;

inline constexpr long Allowable = 1;        // S, or the given allowable
inline constexpr long Modulus = 2;          // Eb at the design temperature
inline constexpr long RingModulus = 3;      // Er
inline constexpr long Height = 4;           // w, convolution height
inline constexpr long InsideDiameter = 5;   // Db = Do - 2 x shell thickness
inline constexpr long Ply = 6;              // t
inline constexpr long ThinnedPly = 7;       // tp
inline constexpr long Radius = 8;           // r, inside radius of a convolution
inline constexpr long Pressure = 9;         // P
inline constexpr long Pitch = 10;           // q
inline constexpr long RequiredPly = 11;     // tr
inline constexpr long MetalArea = 12;       // A
inline constexpr long RingArea = 13;        // Ar
inline constexpr long AreaStiffness = 14;   // k = A Eb / (Ar Er)
inline constexpr long RingRequiredPly = 15;  // tr reduced by the rings
inline constexpr long Convolutions = 16;    // N
inline constexpr long MovementPerConv = 17;  // e
inline constexpr long Cr = 18;
inline constexpr long S2 = 19;              // circumferential membrane stress
inline constexpr long S3 = 20;              // meridional membrane stress (plain form)
inline constexpr long Material = 21;
inline constexpr long DesignTemp = 22;
inline constexpr long C2 = 23;
inline constexpr long C1 = 24;
inline constexpr long Cp = 25;
inline constexpr long Cf = 26;
inline constexpr long S4 = 27;              // meridional bending stress (plain form)
inline constexpr long S5 = 28;              // meridional membrane stress from deflection
inline constexpr long AmbientModulus = 29;  // E0
inline constexpr long AmbientTemp = 30;     // temperature of E0
inline constexpr long Cd = 31;
inline constexpr long S6 = 32;              // meridional bending stress from deflection
inline constexpr long Factor15 = 33;        // 1.5
inline constexpr long Factor10 = 34;        // 1.0
inline constexpr long StressRange = 35;     // St (plain form)
inline constexpr long S3PlusS4 = 36;
inline constexpr long BendingLimit = 37;    // 1.5 S
inline constexpr long CycleLife = 38;       // (plain form)
inline constexpr long Strain = 39;          // x (plain form)
inline constexpr long SpringRateOne = 42;   // one convolution (plain form)
inline constexpr long Plies = 43;           // n
inline constexpr long DoPlusW = 44;
inline constexpr long SpringPly = 45;       // tp' = tp sqrt(Do / (Do + w))
inline constexpr long ShellOD = 46;         // Do
inline constexpr long RingRadius = 47;      // L
inline constexpr long AreaStiffnessCopy = 48;  // k
inline constexpr long RingS2 = 49;          // S2 reduced by the rings (form 4)
inline constexpr long RingS3 = 50;
inline constexpr long RingS4 = 51;
inline constexpr long RingS5 = 52;
inline constexpr long RingS6 = 53;
inline constexpr long RingStressRange = 54;
inline constexpr long RingS3PlusS4 = 55;
inline constexpr long RingBendingLimit = 56;  // 3 S
inline constexpr long RingCycleLife = 57;
inline constexpr long RingStrain = 58;
inline constexpr long Factor30 = 60;        // 3.0
inline constexpr long RingFactor10 = 61;    // 1.0
inline constexpr long RingSpringRateOne = 62;
inline constexpr long RingMaterial = 63;
inline constexpr long SpringRateFirst = 92;   // the two spring rates returned
inline constexpr long SpringRateSecond = 93;
inline constexpr long FinalCycleLife = 94;
inline constexpr long FinalConvolutions = 95;
inline constexpr long FinalPly = 96;
inline constexpr long BellowsOD = 97;
inline constexpr long FinalRadius = 98;
inline constexpr long BellowsLength = 99;
inline constexpr long RingStress = 100;
inline constexpr long RingAllowable = 101;  // Sr
inline constexpr long Form = 102;
inline constexpr long FinalThinnedPly = 103;
inline constexpr long RequiredLife = 104;   // Nreq
inline constexpr long SpringRateBellows = 105;      // plain form
inline constexpr long RingSpringRateBellows = 106;  // form 4

// Words cleared at the start of a design: single words and inclusive ranges.
inline constexpr long kClearedWords[] = {6, 7, 19, 20, 27, 28, 32, 35, 64, 100};
inline constexpr long kClearedRanges[][2] = {{38, 41}, {49, 54}, {57, 59}};

}  // namespace kalvo::ruvozbel
