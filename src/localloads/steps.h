#pragma once
// Nozzle local loads: the steps of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

namespace kalvo {

struct Engine;

// V_NZLDET: nozzle external loads against the allowable-load tables.
void V_NZLDET(Engine& e);
// V_WRCGEN: WRC 107 local stresses.
void V_WRCGEN(Engine& e);
// NZLFIT: local loads by curve-fitted stress factors.
void NZLFIT(Engine& e);

}  // namespace kalvo
