#pragma once
// Flanges and floating heads: the steps of the calculation section.

namespace kalvo {

struct Engine;

// V_ANSI: standard nozzle flanges; once in every set-up.
void V_ANSI(Engine& e);
// V_FLGS: body flanges (slots 17 to 23) with their gaskets and bolting.
void V_FLGS(Engine& e);
// V_IFHFL: the inside floating head (split-ring floating head) that the shell-side step
// designs after the shell (the step table hands it to V_SHELL).
void V_IFHFL(Engine& e);
// The bevelled backing ring of the inside floating head, settled once the rear tubesheet
// step has fixed its seat (flanges/ifhfl.h).
void settleBevelledBackingRing(Engine& e);

}  // namespace kalvo
