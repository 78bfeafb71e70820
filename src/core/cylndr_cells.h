#pragma once
// Cells, words, input ids and message numbers of the design of one whole cylindrical
// component (shell, head cylinders, shell cover cylinder, kettle shell, a cover designed as
// a cylinder, jackets and expansion elements, tubes, nozzle necks and dome parts): its side
// data, the work values handed to the internal-pressure design, the external-pressure block
// and the stiffening-ring cells, and its component record.

namespace kalvo::cylndr {

// ---- Side data: slot = base + side (side 0 shell side, 1 tube side) ----
inline constexpr long SideSlotBase = 124;         // 124 shell side, 125 tube side
inline constexpr long SideSettingsBase = 129;     // 129, 130: external pressure input, category
inline constexpr long SideToleranceBase = 131;    // 131, 132: mill under-tolerance
inline constexpr long SideGirthEBase = 185;       // 185, 186: given E2 of the side

// Columns of the component slots.
inline constexpr long ColBandLengthA = 8;     // of slot 1: the band length
inline constexpr long ColLength = 9;          // of 115 to 117: the design length
inline constexpr long ColGivenE = 11;         // of 101 to 104 (components 1 to 4) and 127
inline constexpr long ColDesignLength = 12;   // external-pressure design length
inline constexpr long ColCorrodedID = 15;     // of nozzles 61 to 80 and 151 to 160
inline constexpr long ColEUsed = 16;          // of 101 to 104: joint efficiency used
inline constexpr long ColAllowanceUsed = 17;  // of 1 to 4: corrosion allowance used
inline constexpr long ColNeckGivenThk = 19;   // of a nozzle neck: its given wall
inline constexpr long ColNeckID = 17;         // of a nozzle neck: its inside diameter
inline constexpr long ColCladdingMaterial = 25;
inline constexpr long ColNeckAllowance = 26;      // of 61 to 70: corrosion allowance used
inline constexpr long ColGivenDesignLength = 23;  // of slot 1
inline constexpr long ColBandLength = 6;          // of slot 1: the shell band length
inline constexpr long ColKettleID = 10;           // of 127: its inside diameter
inline constexpr long ColKettleEUsed = 21;        // of 127: joint efficiency used
inline constexpr long ColKettleExtWall = 22;      // of 127: external-pressure wall less allowances
inline constexpr long ColRearCylID = 6;           // of 27: inside diameter of component 27
inline constexpr long ColCoverAsCylinder = 19;    // of slots 48 to 50 (covers 5 to 7)
inline constexpr long CoverFlagOffset = 43;       //   cover c: slot c + 43
inline constexpr long ColNeckE2Mark = 26;         // of slot s + 30 of neck s: 1 keeps word 8
inline constexpr long NeckE2MarkOffset = 30;
inline constexpr long ColFloatAxial = 5;      // of a neck: 9 on the rear head's axis
inline constexpr long ColFloatAngle = 7;      // of a neck: 360
inline constexpr long ColNozzleLengthA = 24;  // of slot s + 10 of neck s: design lengths
inline constexpr long ColNozzleLengthB = 14;  //   in this order
inline constexpr long ColNozzleLengthC = 25;
inline constexpr long NozzleLengthOffset = 10;

// Tubes and fins.
inline constexpr long ColTubeDesignTemp = 12;   // of 38: a given design temperature
inline constexpr long ColTubeLength = 7;        // of 38: the tube length
inline constexpr long ColTubeRequired = 21;     // of 38: required wall, internal pressure
inline constexpr long ColTubeExtRequired = 22;  // of 38: required wall, external pressure
inline constexpr long ColTubeLimitTemp = 16;    // of slot 41: the tube's temperature limit
inline constexpr long TubeLimitSlot = 41;
inline constexpr long ColFinRootDiameter = 20;  // of slot 40
inline constexpr long ColFinRootWall = 21;      // of slot 40
inline constexpr long FinSlot = 40;
inline constexpr long ColFinResult = 23;          // of slots 40 to 42: words 95, 98, 99
inline constexpr long ColTubeAllowanceCopy = 16;  // of slot 43: the tubes' allowance
inline constexpr long ColTubeToleranceCopy = 17;  // of slot 43: the tubes' extra allowance
inline constexpr long TubeCopySlot = 43;
inline constexpr long ColTubeToleranceMark = 13;  // of slot 37: 1 takes 10 % of the wall
inline constexpr long TubeToleranceMarkSlot = 37;
inline constexpr long ColDiffPressure = 18;  // of slots 10 (tube design) and 9 (external)
inline constexpr long DiffTubeSlot = 10;
inline constexpr long DiffExtSlot = 9;
inline constexpr long ColFloatingClearMark = 1;  // of 29: 2 clears the nozzle flag
inline constexpr long FloatingClearSlot = 29;
inline constexpr long ColExpansionRadiography = 13;  // of 116: radiography of 117
inline constexpr long ColExpansionAllowance = 5;     // of 130: allowance of 117

// Stiffening rings (slot::ShellRings, slot::KettleRings).
inline constexpr long ColRingMaterialAlt = 9;  // a material number above 100
inline constexpr long ColRingLength = 16;      // of 184: external-pressure word 57

// ---- Slots and components ----
inline constexpr long RearCyl27 = 27;
inline constexpr long FirstNeck = 61, LastNeck = 70;
inline constexpr long LastNozzleSlot = 80;  // 61 to 80 keep their corroded inside diameter
inline constexpr long FirstDome = 151, LastDome = 160;
inline constexpr long FinRootKey = 211;
inline constexpr long CoverKeyOffset = 220;
inline constexpr long GivenEBase = 100;         // M(11, 100 + s), M(16, 100 + s)
inline constexpr long ShellEOverrideSlot = 50;  // M(14, 50): given E of the shell
inline constexpr long ColShellEOverride = 14;
inline constexpr long TubeEOverrideSlot = 130;  // M(15, 130): given E of 2 and 3

// ---- Record words (CompRecOut; record 2 word w is word 100 + w) ----
inline constexpr long WCorrodedID = 1, WEfficiency = 2, WRequired = 3, WThickness = 4, WOD = 5,
                      WStress = 6, WE2 = 8, WRadiography = 12, WCorrosion = 13, WCoverMark = 15,
                      WAllowanceSum = 19, WTemaMinimum = 23, WRequiredTol = 24,
                      WSecondRequired = 26, WExtRequiredBare = 40, WExtra = 43, WNet = 44,
                      WHostType = 46, WExtRequired = 50;
inline constexpr long WBlockFirst = 51;  // the external-pressure block: words 51 to 119
inline constexpr long kBlockOffset = 50;
// External-pressure words by their record number.
inline constexpr long WRingLength = 57, WTubeCheck58 = 58, WDesignLength = 70, WTubeCheck77 = 77,
                      WGoverningPa = 95, WExtTotal = 98, WLongest = 99;
inline constexpr long R2ExtBare = 113;    // record 2 word 13
inline constexpr long R2Tolerance = 114;  // record 2 word 14
inline constexpr long R2Word15 = 115;     // record 2 word 15
inline constexpr long R2GivenThk = 118;   // record 2 word 18
inline constexpr long R2RingCount = 119;  // record 2 word 19
inline constexpr long R2RingMaterial = 120;
inline constexpr long R2RingHeight = 150;  // record 2 word 50
inline constexpr long R2RingWidth = 151;
inline constexpr long kClearWords = 500;
inline constexpr long kRecords = 4;
inline constexpr long kTubeDiv2Allowable = 11;  // word of the tubes' Division 2 record

}  // namespace kalvo::cylndr
