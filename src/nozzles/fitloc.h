#pragma once
// Fittings locations: the axial places of the shell fittings, the small connections and
// their common locations, and the clearance of large nozzles from welded tubesheets.

namespace kalvo {

struct Engine;

// Places the shell fittings (distribution belts and expansion joint), the small
// connections, the common locations of connections and nozzles by position code, and runs
// NZTSDS. The nozzle and support placing rules are not part of it yet.
void placeFittings(Engine& e);

// On fixed-tubesheet units keeps the edge of a large nozzle at least 1.8 sqrt(D t) from a
// tubesheet welded to its cylinder: a nozzle with a given location draws warning 966, one
// without is moved.
void NZTSDS(Engine& e);

}  // namespace kalvo
