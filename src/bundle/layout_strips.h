#pragma once
// Sealing strips: the strips that close the bypass gap between the shell wall and the tube
// bundle, their number and angular positions, moved off the tie rods, with their thickness
// and height. Angles in degrees on the shell circle from the top (+y) towards +x: a point at
// angle a lies at x = R sin a, y = R cos a. Lengths in the layout's length unit.

#include <cstdint>

namespace kalvo {

struct TubeLayout;
struct TubeGrid;

// SEALST: the strip fields of the finished layout (up to 24 strips; the entries past the last
// strip are 0). `unitSystem` 1 is inches, else millimetres; `pairs` the requested number of
// strip pairs (0: automatic). Rewrites the baffle orientation of baffle types 4, 6 and 7
// from the shell inlet's orientation.
void SEALST(TubeLayout& b, const TubeGrid& g, float unitSystem, float pairs);

// SSTROD: the angle of a strip moved off the tie rods of the layout. `unit` is the length
// unit factor (1 inches, 25.4 millimetres); `orient` the strip orientation (always 0).
float SSTROD(const TubeLayout& b, float unit, float angle, float orient = 0.f);

// SSHGHT: the height of a strip at `angle`: code 1 at the top, 2 at the bottom, 3 on the +x
// side, 4 on the -x side; `pitch` the tube pitch, `ligament` pitch less tube OD.
float SSHGHT(const TubeLayout& b, const TubeGrid& g, std::int64_t code, float orient, float angle,
             float pitch, float ligament);

}  // namespace kalvo
