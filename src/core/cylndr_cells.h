#pragma once
// Cells of the design of one whole cylindrical component that are still named here: the
// tube, fin and side-pressure cells and the given neck wall.

namespace kalvo::cylndr {

inline constexpr long ColNeckGivenThk = 19;   // of a nozzle neck: its given wall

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

}  // namespace kalvo::cylndr
