#pragma once
// External pressure, buckling and conical transitions: the steps of the calculation
// section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

namespace kalvo {

struct Engine;

// BKMATL: the buckling material records; it decides itself, from the edition and the
// division flag, whether to act.
void BKMATL(Engine& e);
// V_CMBLOD: combined-load buckling checks of the shell (design-load option 2).
void V_CMBLOD(Engine& e);

}  // namespace kalvo
