#pragma once
// Words of the wind and seismic record (component store key 129: 2 records of 100 words,
// word n of the record being word n of CompRecOut and CompRecIn). The wind and seismic step
// fills words 1 to 125 and stores words 1 to 200; words it does not name carry nothing a
// reader uses. A run that stored no record reads zeros.
//
// Units by the run's unit system (US customary | SI | metric), as each word's comment says:
//   in  inch in every system
//   Lr  run length: in | mm | mm          Lb  lever length: ft | m | m
//   A   area: ft2 | m2 | m2               As  small area: in2 | mm2 | mm2
//   F   force: lbf | N | kgf              M   moment: F x Lb
//   q   velocity pressure: lbf/ft2 | N/m2 | kgf/m2
//   V   wind speed: mph | km/h | km/h     p   NBC pressure: psi | N/mm2 | kgf/mm2
//   g   acceleration of gravity (spectral values); -  no unit

namespace kalvo::windrec {

inline constexpr long Key = 129;  // component store key: the wind and seismic slot
inline constexpr long Records = 2;
inline constexpr long Filled = 125;  // words the step fills

// ---- Wind by the ASCE 7 method ----
inline constexpr long ShellOD = 1;             // in: shell outside diameter D
inline constexpr long WindLength = 2;          // Lr: length of the unit exposed to wind L
inline constexpr long EffectiveDiameter = 3;   // in: De
inline constexpr long ProjectedArea = 4;       // A: Af = De L
inline constexpr long WindImportance = 5;      // -: I
inline constexpr long ExposureKz = 6;          // -: velocity pressure exposure coefficient
inline constexpr long WindSpeed = 7;           // V: basic wind speed
inline constexpr long VelocityPressure = 8;    // q: qz
inline constexpr long GustFactor = 9;          // -: G
inline constexpr long ForceCoefficient = 10;   // -: Cf
inline constexpr long WindForce = 11;          // F: design wind force (word 122, or 123 given)
inline constexpr long WindMoment = 12;         // M: word 11 x word 13
inline constexpr long WindLever = 13;          // Lb: wind lever arm
inline constexpr long SeismicLever = 14;       // Lb: seismic lever arm (vertical unit with
                                               //   supports: support to centre of gravity)
inline constexpr long UnitHeight = 20;         // Lb: hn
inline constexpr long PressureConstant = 31;   // -: 0.00256, 0.04727 or 0.00482
inline constexpr long TopographicKzt = 48;     // -: Kzt
inline constexpr long DirectionalityKd = 64;   // -: Kd
inline constexpr long WindForceComputed = 122;  // F: qz G Cf Af
inline constexpr long WindForceGiven = 123;     // F: given in the input, else 0

// ---- Seismic by the ASCE 7 method ----
inline constexpr long OperatingWeight = 19;     // F: W
inline constexpr long ResponseR = 50;           // -: response modification coefficient R
inline constexpr long SeismicForce = 54;        // F: design seismic force (word 124, or 125)
inline constexpr long SeismicMoment = 55;       // M: word 54 x word 14
inline constexpr long SiteClass = 66;           // -: 1 to 6 (A to F)
inline constexpr long S1 = 67;                  // g
inline constexpr long Ss = 68;                  // g
inline constexpr long SeismicImportance = 70;   // -: Ie
inline constexpr long SiteFa = 71;              // -: Fa
inline constexpr long SiteFv = 72;              // -: Fv
inline constexpr long Sms = 73;                 // g: Fa Ss
inline constexpr long Sm1 = 74;                 // g: Fv S1
inline constexpr long Sds = 75;                 // g: 2/3 SMS
inline constexpr long Sd1 = 76;                 // g: 2/3 SM1
inline constexpr long SeismicRisk = 80;         // -: seismic risk category 1 to 4
inline constexpr long WindRisk = 81;            // -: wind risk category 1 to 4
inline constexpr long Amplification = 82;       // -: ap
inline constexpr long FpLimited = 83;           // F: Fp within [word 86, word 85]
inline constexpr long Fp = 84;                  // F: 0.4 ap SDS W (1 + 2 z/h) / (R / Ie)
inline constexpr long FpUpper = 85;             // F: 1.6 SDS Ie W
inline constexpr long FpLower = 86;             // F: 0.3 SDS Ie W
inline constexpr long HeightRatio = 117;        // -: z/h
inline constexpr long VerticalSeismic = 118;    // F: 0.2 SDS W
inline constexpr long SeismicComputed = 124;    // F: equal to word 83
inline constexpr long SeismicGiven = 125;       // F: given in the input, else 0

// ---- Support loads of a horizontal unit with supports ----
namespace horizontal {
inline constexpr long EndArea = 34;              // A: pi/4 De^2
inline constexpr long LongitudinalWind = 35;     // F: qz G Cf x word 34
inline constexpr long SaddleSpacing = 36;        // Lb
inline constexpr long LongSeismicPerSaddle = 37;  // F
inline constexpr long LongWindPerSaddle = 38;     // F
inline constexpr long GoverningLoad = 39;         // F: larger of words 58 and 61
inline constexpr long SideArea = 41;              // A: De L
inline constexpr long TransverseWindHalf = 42;    // F: half of qz G Cf x word 41
inline constexpr long SaddleBaseWidth = 43;       // Lb
inline constexpr long TransverseSeismic = 44;     // F
inline constexpr long TransverseWind = 45;        // F
inline constexpr long WindOnSaddle = 58;          // F: larger of words 38 and 45
inline constexpr long SeismicOnSaddle = 61;       // F: larger of words 87 and 88
inline constexpr long LeverHeight = 62;           // Lb: equal to word 14
inline constexpr long SeismicPlusVertical = 87;   // F: larger of words 37, 44, + word 118
inline constexpr long SeismicLessVertical = 88;   // F: larger of words 37, 44, - word 118
}  // namespace horizontal

// ---- Support loads of a vertical unit with supports ----
namespace vertical {
inline constexpr long GoverningLoad = 39;      // F: larger of words 58 and 61
inline constexpr long SideArea = 41;           // A: De L
inline constexpr long WindForce = 42;          // F: qz G Cf x word 41
inline constexpr long HalfHeightDistance = 57;  // Lb: support level to half the shell length
inline constexpr long WindOnSupport = 58;      // F: word 42 x word 63 / word 62
inline constexpr long SeismicUsed = 59;        // F: equal to word 83
inline constexpr long VerticalSeismic = 60;    // F: 0.2 SDS W
inline constexpr long SeismicOnSupport = 61;   // F: word 60 + word 59 x word 63 / word 62
inline constexpr long BoltCircle = 62;         // Lb: anchor bolt circle diameter
inline constexpr long GravityDistance = 63;    // Lb: support level to the centre of gravity
}  // namespace vertical

// ---- NBC method ----
namespace nbc {
constexpr long SeismicInput(long i) { return 88 + i; }  // words 89 to 96: inputs 1622 to 1629
inline constexpr long Inputs = 8;
inline constexpr long ReferencePressure = 97;   // p: input 1630 / 1, 10 or 100
inline constexpr long Ce = 98;                  // -
inline constexpr long Cg = 99;                  // -
inline constexpr long Cp = 100;                 // -
inline constexpr long ElasticSeismic = 101;     // F: words 89 x 96 x 92 x 93 x W
inline constexpr long SeismicForce = 102;       // F: word 101 / word 94 x word 95 (0 when
                                                //   word 94 <= 0)
inline constexpr long SideWind = 103;           // F: wind force on the side area
inline constexpr long Diameter = 104;           // Lr: diameter for the areas
inline constexpr long WindFactor = 105;         // -: input 1666, 1.5 by default
inline constexpr long Insulation = 106;         // Lr: insulation thickness
inline constexpr long LongSeismicPerSaddle = 107;  // F
inline constexpr long LongWindPerSaddle = 108;     // F
inline constexpr long TransverseSeismic = 109;     // F
inline constexpr long TransverseWind = 110;        // F
inline constexpr long GoverningLoad = 111;         // F
inline constexpr long EndWind = 112;               // F: on the end area
inline constexpr long HalfSideWind = 113;          // F: half of word 103
inline constexpr long WindOnSaddle = 114;          // F: larger of words 108 and 110
inline constexpr long EndArea = 115;               // As: pi/4 x word 116^2
inline constexpr long InsulatedDiameter = 116;     // Lr: word 104 + 2 x word 106
inline constexpr long WindMoment = 119;            // M: word 103 x word 14
inline constexpr long SeismicMoment = 120;         // M: word 121 x word 14
inline constexpr long GoverningSeismic = 121;      // F: larger of words 101 and 102
}  // namespace nbc

}  // namespace kalvo::windrec
