#pragma once
// Estimating runs: a complete, plausible exchanger geometry for the input cells that an
// estimate leaves open.

#include <cstdint>

namespace kalvo {

struct Engine;

// Fills the geometry cells an estimating job did not give (tube size and length, pitch,
// tube count from the required area, bundle and shell diameters, default codes and
// material numbers, process nozzles).
void ESTGEO(Engine& e);

// Standard process nozzle size for a shell of diameters d1 and d2: the first standard
// size not below a third of the larger diameter (inches for unit system 1, else mm).
float STDNOZ(std::int64_t unitSystem, float d1, float d2);

}  // namespace kalvo
