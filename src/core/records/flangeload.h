#pragma once
// Words of the body or floating-head flange record (CompRecOut) that the flange load
// analysis reads and writes: the bolt loads, the end forces, lever arms and moments, the
// shape and hub factors, the stresses, and the words of the loose-ring geometry (primed).

namespace kalvo::flgrec {

inline constexpr long RequiredBoltArea = 104;      // Am = max(Am1, Am2)
inline constexpr long SeatingLoadUsed = 107;       // Wm2, bolt load for gasket seating
inline constexpr long GasketLoadUsed = 108;        // Hp, gasket compression load
inline constexpr long EndForceUsed = 109;          // H, hydrostatic end force
inline constexpr long RequiredBoltAreaCopy = 110;  // Am again
inline constexpr long BoltRootArea = 111;          // Ab, actual bolt root area (the caller's)
inline constexpr long DesignBoltLoad = 112;        // W, gasket-seating design bolt load
inline constexpr long OperatingLoadUsed = 113;     // Wm1, bolt load of the operating condition
inline constexpr long TwentyG1 = 114;              // 20 g1
inline constexpr long BoreEndForce = 115;          // HD = 0.7854 B^2 P
inline constexpr long GasketForce = 116;           // HG = Wm1 - H
inline constexpr long FaceEndForce = 117;          // HT = H - HD
inline constexpr long ArmHD = 118;                 // hD
inline constexpr long ArmHG = 119;                 // hG
inline constexpr long ArmHT = 120;                 // hT
inline constexpr long MomentMD = 121;              // MD = HD hD
inline constexpr long MomentMG = 122;              // MG = HG hG
inline constexpr long MomentMT = 123;              // MT = HT hT
inline constexpr long OperatingMoment = 124;       // Mo = MD + MT + MG
inline constexpr long SeatingMoment = 125;         // Mg = W hG
inline constexpr long HubDesignMoment = 126;       // M, design moment of the hub method
inline constexpr long ScaledSeatingMoment = 127;   // Mg Sfo / Sfa
inline constexpr long MomentPerBore = 128;         // M / B, times the bolt-spacing factor
inline constexpr long BoltSpacingFactor = 129;     // bolt-spacing correction factor
inline constexpr long ShapeK = 130;                // K = A / B
inline constexpr long ShapeT = 131;                // T
inline constexpr long ShapeZ = 132;                // Z
inline constexpr long ShapeY = 133;                // Y
inline constexpr long ShapeU = 134;                // U
inline constexpr long HubRatio = 135;              // g1 / g0
inline constexpr long FactorD = 136;               // d = (U / V) h0 g0^2
inline constexpr long HubParameter = 137;          // h0 = sqrt(B g0)
inline constexpr long HubLengthRatio = 138;        // h / h0
inline constexpr long FactorF = 139;               // F
inline constexpr long FactorV = 140;               // V
inline constexpr long FactorSmallF = 141;          // f, hub stress correction (at least 1)
inline constexpr long FactorE = 142;               // e = F / h0
inline constexpr long Alpha = 143;                 // t e + 1
inline constexpr long Beta = 144;                  // 1.333 t e + 1
inline constexpr long Gamma = 145;                 // alpha / T
inline constexpr long Delta = 146;                 // t^3 / d
inline constexpr long Lambda = 147;                // gamma + delta
inline constexpr long HubStress = 148;             // SH, longitudinal hub stress
inline constexpr long RadialStress = 149;          // SR
inline constexpr long TangentialStress = 150;      // ST
inline constexpr long HubRadialMean = 151;         // (SH + SR) / 2
inline constexpr long HubTangentialMean = 152;     // (SH + ST) / 2
inline constexpr long RingBoreEndForce = 153;      // HD' = 0.7854 B'^2 P
inline constexpr long RingFaceEndForce = 154;      // HT' = H - HD'
inline constexpr long RingArmHD = 155;             // hD' = (C - B') / 2
inline constexpr long RingArmHT = 156;             // hT'
inline constexpr long RingMomentMD = 157;          // MD' = HD' hD'
inline constexpr long RingMomentMT = 158;          // MT' = HT' hT'
inline constexpr long RingOperatingMoment = 159;   // Mo' = MG + MD' + MT'
inline constexpr long RingDesignMoment = 160;      // design moment of the ring method
inline constexpr long RingMomentPerBore = 161;     // word 160 / B'
inline constexpr long RingShapeY = 162;            // Y' of K'
inline constexpr long RingShapeK = 163;            // K' = A / B'
inline constexpr long HubSmallEnd = 164;           // g0
inline constexpr long HubBackEnd = 165;            // g1
inline constexpr long RadialDistance = 166;        // R = (C - D1) / 2
inline constexpr long SecondFlangeBore = 167;      // B of the second flange of a pair
inline constexpr long FirstFlangeBore = 168;       // B of the first flange (or floating head)
inline constexpr long RingThicknessUnrounded = 171;  // required ring thickness before rounding
inline constexpr long Bore = 172;                  // B
inline constexpr long RingBore = 173;              // B', bore of the loose ring
inline constexpr long HubLengthUsed = 174;         // weld size or hub length h
inline constexpr long SeatingCheckMoment = 175;    // Mg Sfo / Sfa of the MAWP seating check
inline constexpr long AllowableHubStress = 176;    // allowable SH
inline constexpr long B1 = 177;                    // B1, the bore of the SH moment scaling
inline constexpr long RingTangentialStress = 178;  // ST of the ring method
inline constexpr long RingThickness = 179;         // thickness of the ring method
inline constexpr long OutsideDiameter = 180;       // A
// Reverse pressure of a split-ring floating head.
inline constexpr long ReverseEndForce = 189;       // H of the reverse pressure
inline constexpr long ReverseBoreForce = 195;      // HD of the reverse pressure
inline constexpr long ReverseFaceForce = 197;      // HT of the reverse pressure
inline constexpr long ReverseMoment = 204;         // reverse moment of the hub geometry
inline constexpr long ReverseMomentBore = 221;     // its term HD_rev (hD - hG)
inline constexpr long ReverseMomentFace = 222;     // its term HT_rev (hT - hG)
inline constexpr long ReverseRingBoreForce = 233;  // HD' of the reverse pressure
inline constexpr long ReverseRingFaceForce = 234;  // HT' of the reverse pressure
inline constexpr long ReverseRingMoment = 239;     // reverse moment of the ring geometry
// Full-face gasket, vacuum and external loads.
inline constexpr long SecondEndForce = 363;        // a second end force for the full-face
                                                   //   reaction (the caller's)
inline constexpr long VacuumBoreForce = 365;       // HD under vacuum
inline constexpr long VacuumRingBoreForce = 366;   // HD' under vacuum
inline constexpr long VacuumFaceForce = 367;       // HT under vacuum
inline constexpr long SeatingMomentCopy = 368;     // copy of Mg
inline constexpr long VacuumMoment = 369;          // moment under vacuum
inline constexpr long VacuumRingFaceForce = 371;   // HT' under vacuum
inline constexpr long VacuumRingMoment = 372;      // moment under vacuum, ring geometry
inline constexpr long ExternalMoment = 407;        // ME, the caller's
inline constexpr long ExternalAxialForce = 408;    // FA, the caller's
inline constexpr long OptionalPairMark = 411;      // 1: the flange may be integral or loose
inline constexpr long RingMethodMark = 412;        // 1: the ring moment feeds the rigidity step
inline constexpr long BoltHoleDiameter = 430;      // a + the diametral clearance

}  // namespace kalvo::flgrec
