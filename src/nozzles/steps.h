#pragma once
// Nozzles and reinforcement: the steps of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

namespace kalvo {

struct Engine;

// V_NOZZLS: nozzle necks and reinforcement of nozzles 1 to 10.
void V_NOZZLS(Engine& e);
// V_FITLOC: fittings and their locations.
void V_FITLOC(Engine& e);
// V_NOZELV: nozzle elevations; it may ask for a final front or rear head pass.
void V_NOZELV(Engine& e);

}  // namespace kalvo
