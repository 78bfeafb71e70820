#pragma once
// The eight buffers handed to the tube layout component: their sizes and the elements the
// engine fills or reads (numbered from 1). Reals are single precision, lengths in metres;
// buffer 8 holds 8-byte integers.

namespace kalvo::tlbuf {

inline constexpr float kNoValue = 1e-20f;  // marks an element that holds no value

inline constexpr long kSize1 = 20, kSize2 = 10, kSize3 = 10, kSize4 = 10, kSize6 = 10;
inline constexpr long kSize7 = 20, kSize8 = 20;
inline constexpr long kNozzleRows = 3, kNozzleRowSize = 10;  // buffer 5: a row per shell nozzle
inline constexpr long kMarkedNozzleWords = 5;  // elements 1-5 of a row get the no-value mark

// Buffer 1: the bundle.
namespace b1 {
inline constexpr long BaffleKind = 1;  // 2 no tubes in the window, else 1
inline constexpr long PassLayout = 2;  // pass arrangement type of the layout
inline constexpr long RowOption = 3;
inline constexpr long Option1150 = 4;
inline constexpr long UTube = 5;  // 1 U-tubes
inline constexpr long Zero = 6;
inline constexpr long Passes = 7;
inline constexpr long TubeCount = 8;
inline constexpr long SealStrips = 9;  // input 1177
inline constexpr long TieRodCount = 10;
inline constexpr long ImpGap = 11, ImpWidth = 12, ImpThickness = 13;
inline constexpr long TieRodDiameter = 14, SpacerDiameter = 15;
inline constexpr long Option1171 = 16;
}  // namespace b1
// Buffer 2: the tube-free distances and lanes.
namespace b2 {
inline constexpr long TopFree = 1, SideFree = 2, BottomFree = 3, SideFreeAgain = 4;
inline constexpr long FreeRing = 5;  // shell ID less the outer tube limit
inline constexpr long UBendDiameter = 6, LaneWidth = 7, UBendDiameterAgain = 8;
inline constexpr long Option1173 = 9;
}  // namespace b2
// Buffer 3: the baffles.
namespace b3 {
inline constexpr long BaffleType = 1, Orientation = 2, Thickness = 3, Spacing = 4;
inline constexpr long Clearance = 5;       // shell ID less the baffle OD
inline constexpr long HoleClearance = 6;   // diametral, tube and baffle hole
inline constexpr long Cut1 = 7, Cut2 = 8;  // percent
inline constexpr long Option1172 = 9;
}  // namespace b3
// Buffer 4: the shell.
namespace b4 {
inline constexpr long TemaClass = 1, FrontType = 2, ShellType = 3, RearType = 4;
inline constexpr long ShellID = 5, ShellWall = 6, KettleID = 7, KettleOD = 8;
}  // namespace b4
// Buffer 5, row by row: a shell nozzle.
namespace b5 {
inline constexpr long Function = 1, Impingement = 2, Orientation = 3, Bore = 4, Wall = 5;
constexpr long at(long row, long word) {
    return (row - 1) * kNozzleRowSize + word;
}
}  // namespace b5
// Buffer 6: the tubes.
namespace b6 {
inline constexpr long TubeOD = 1, Pitch = 2, Angle = 3, TubeType = 4;
}  // namespace b6
// Buffer 7: the results the engine uses.
namespace b7 {
inline constexpr long HydDiameter = 4, TubeCount = 14, BundleArea = 19, BundlePerimeter = 20;
}  // namespace b7
// Buffer 8 (8-byte integers).
namespace b8 {
inline constexpr long Option1170 = 1;  // above 1 as given, else 2
}  // namespace b8

}  // namespace kalvo::tlbuf
