#pragma once
// Words of the test-pressure record (component store key 198, one record of 100 words),
// written by the test pressures and read by the hydrotest report and the skirt design.
// Words 27 to 100 are stored as 0. Pressures of words 7 to 10 are in the stress unit of the
// run, the test pressures of words 11 and 12 in its pressure unit.

namespace kalvo::testrec {

inline constexpr long Key = 198;
inline constexpr long Records = 1;
inline constexpr long Size = 100;  // words of the record

// The governing component of a group (shell side, tube side, all sides): the lowest stress
// ratio (ambient over design allowable, at least 1), its slot (0 when no slot of the group
// qualified), its allowable stresses at the design and ambient temperature, and those two
// temperatures.
struct Governing {
    long ratio, slot, designStress, ambientStress, designTemp, ambientTemp;
};
inline constexpr Governing Shell{1, 4, 13, 14, 19, 22};
inline constexpr Governing Tube{2, 5, 15, 16, 20, 23};
inline constexpr Governing All{3, 6, 17, 18, 21, 24};

inline constexpr long ShellMawp = 7;  // lowest MAWP of the shell side
inline constexpr long TubeMawp = 8;   // lowest MAWP of the tube side
inline constexpr long ShellMap = 9;   // lowest MAP (ambient) of the shell side
inline constexpr long TubeMap = 10;   // lowest MAP of the tube side
inline constexpr long ShellTestPressure = 11;
inline constexpr long TubeTestPressure = 12;
// The test rule of the design code: the test pressure is the larger of word 25 x P x the
// stress ratio and word 26 x P (VIII-1: 1.3 and 0, pneumatic 1.1; VIII-2 and EN 13445: 1.25
// and 1.43).
inline constexpr long TestFactor = 25;
inline constexpr long LeastTestFactor = 26;

}  // namespace kalvo::testrec
