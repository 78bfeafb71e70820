#pragma once
// Materials: the steps of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

#include <cstdint>

namespace kalvo {

struct Engine;

// V_PROPDM: loads the user-entered materials (numbers 480 to 499) for the property routines,
// in the unit system given (run control word 11); called with code 0 and two zeros at
// every set-up.
void V_PROPDM(Engine& e, std::int64_t code, float value1, float value2, float unitSystem);

}  // namespace kalvo
