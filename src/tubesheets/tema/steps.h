#pragma once
// Tubesheet drivers: the step of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

#include <cstdint>

namespace kalvo {

struct Engine;

// V_TUBSHT: the tubesheet methods for the exchanger kind and design codes. `feedback` is
// set to 1 when the result asks for the heads to run again; the cells the driver tests
// after it are the expansion joint request, the shell and tubesheet diameter demands, the
// band demands and the fixed-thickness flags of the tubesheets (core/master.h).
void V_TUBSHT(Engine& e, std::int64_t& feedback);

}  // namespace kalvo
