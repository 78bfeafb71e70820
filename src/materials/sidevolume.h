#pragma once
// The pressure parts that bound the inside volume of each side of the unit. A volume, an
// outer surface or a fluid weight worked from a part left undesigned (a wall of thickness
// 0, a shell length taken without its tubesheet) is no value: the side's rows print N/D.

namespace kalvo {

struct Engine;

// The first pressure part bounding side `side` (slot::ShellSide or slot::TubeSide) that was
// left undesigned (materials/missing.h); 0 when every one was designed. The shell side is
// bounded by the shell, the shell cover and its cylinder, the kettle reducer and cylinder,
// the tubesheets (the shell's length runs between them) and the tubes (their outside comes
// off it); a floating head inside the shell bounds it by its cylinder and cover. The tube
// side is bounded by the head cylinders, their covers and the tubes' inside. A unit without
// a tube bundle has all its parts on the shell side, and its tube side is always formed.
long SideVolumeStoppedBy(const Engine& e, long side);

// Whether the unit's full (test) weight, and its operating weight, are formed: both sides'
// volumes are, or the input gives the weight (the full weight or its two parts; the full or
// the operating weight). A weight that leaves out a side's water prints N/D and is no result.
bool FullWeightFormed(const Engine& e);
bool OperatingWeightFormed(const Engine& e);

}  // namespace kalvo
