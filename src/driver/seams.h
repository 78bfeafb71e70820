#pragma once
// The routines that a design step reaches in an area above its own: the calculation
// section puts them in place at the start of a run, so that every step calls them exactly
// where it needs them (tests of a single area put stand-ins in their place).

namespace kalvo {

struct Engine;

// Connects, for the run in hand:
//  - the baffle spacing fit of the bundle (BAFSPC) with the tubesheet thickness of the
//    moment, for the fixed-tubesheet design driver (span and end factor), the removable-
//    bundle driver (after its front tubesheet), and the UHX fixed and floating analyses
//    (the unsupported tube span k l of their tube buckling checks).
void connectRunSeams(Engine& e);

}  // namespace kalvo
