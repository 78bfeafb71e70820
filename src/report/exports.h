#pragma once
// End-of-run exports to the results file.

namespace kalvo {

struct Engine;

// RESFIN: the per-flange result arrays and the drawing geometry keys.
void RESFIN(Engine& e);

}  // namespace kalvo
