#pragma once
// The nozzle driver: the ten nozzles of the unit on one pass of the component loop.

namespace kalvo {

struct Engine;

// Designs nozzles 1 to 10 in turn: host, turn on a multi-pass channel, off-axis geometry, dome
// part (cylinder, its opening, head or cone, cone junction), projection and overall length,
// neck and its opening (twice when asked), flange, the floating-head nozzle joint, the inside
// diameter and the exported sizes; then pads without size lose their material.
void designNozzles(Engine& e);

}  // namespace kalvo
