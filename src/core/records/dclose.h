#pragma once
// The record of the D-type high-pressure closure (a front head of type code 34): words 1 to
// 200 of CompRecOut, stored under key 200 in two records. Word numbers are 1-based.

namespace kalvo::dclose {

inline constexpr long kKey = 200;     // component-store key of the closure
inline constexpr long kRecords = 2;   // records of the key
inline constexpr long kWords = 200;   // words of the record

inline constexpr long Pressure = 1;          // P, tube-side design pressure (stress unit)
inline constexpr long Diameter = 2;          // D, closure diameter
inline constexpr long HalfDiameter = 3;      // D / 2
inline constexpr long Temperature = 4;       // tube-side design temperature
inline constexpr long CoverAllowable = 5;    // cover material: allowable stress at T
inline constexpr long CoverYield = 6;        //   and yield strength
inline constexpr long ChannelAllowable = 7;  // channel material: allowable stress at T
inline constexpr long ChannelYield = 8;      //   and yield strength
inline constexpr long Allowable = 9;         // S = word 5
inline constexpr long ChannelThickness = 10;  // channel thickness
inline constexpr long HoopStress = 11;       // P D_s/2 / t + 0.6 P
inline constexpr long EndForce = 12;         // H = pi/4 D^2 P
inline constexpr long ShearThickness = 13;   // H / (pi D S 0.8)
inline constexpr long FlatThickness = 14;    // D sqrt(C P / S)
inline constexpr long LeverArm = 15;         // e = 3/4 in
inline constexpr long LipThickness = 16;     // sqrt(6 H e 1.5 / (0.8 Sy pi D_s))
inline constexpr long CoverCorrosion = 17;   // corrosion allowance of the cover
inline constexpr long ShoulderDiameter = 18;  // D_s = word 21 + 2 word 20
inline constexpr long BoreDiameter = 19;     // channel inside diameter + 1/4 in
inline constexpr long ShoulderStep = 20;     // 5/8 in + 1/8 in + 1/16 in
inline constexpr long RingSeatDiameter = 21;  // word 19 + 2 x 5/16 in
inline constexpr long ChannelOD = 22;        // channel outside diameter
inline constexpr long ShoulderRadius = 24;   // D_s / 2
inline constexpr long BendingStress = 25;    // 6 H e / (t_lip^2 pi D_s)
inline constexpr long LipRounded = 26;       // word 16 rounded up
inline constexpr long CoverThickness = 27;   // word 14 + word 17, rounded up
inline constexpr long CombinedStress = 28;   // 1.5 sqrt(word 11^2 + word 25^2)
inline constexpr long EdgeWidth = 29;        // 5/8 in
inline constexpr long BoltCount = 30;        // n, bolts in fours
inline constexpr long BoltRootArea = 31;     // root area of one bolt
inline constexpr long BoltAllowable = 32;    // bolt allowable stress at T
inline constexpr long RingMaterial = 33;     // ring material number
inline constexpr long BoltMaterial = 34;     // bolt material number
inline constexpr long RingSeating = 35;      // y of the ring material
inline constexpr long RingWidth = 36;        // ring width w
inline constexpr long RequiredWidth = 37;    // (word 40 word 32 + H) / (2 y pi D)
inline constexpr long RingLoad = 38;         // w/2 pi D y
inline constexpr long RequiredBoltArea = 39;  // word 38 / word 32
inline constexpr long BoltArea = 40;         // n x word 31
inline constexpr long HalfWidth = 41;        // w / 2
inline constexpr long ShearRounded = 42;     // word 13 rounded up
inline constexpr long RingOD = 43;           // D + w
inline constexpr long RingID = 44;           // word 43 - 2 w
inline constexpr long RingThickness = 45;    // word 3 of the ring material's data
inline constexpr long PlateFactor = 46;      // C = 0.3
inline constexpr long BuiltThickness = 47;   // cover as built: the given thickness, else word 27
inline constexpr long CoverPressure = 48;    // S ((word 47 - c) / D)^2 / C, hot and corroded

}  // namespace kalvo::dclose
