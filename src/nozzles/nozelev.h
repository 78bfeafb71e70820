#pragma once
// Nozzle elevations and the default material of the small connections a nozzle carries.

#include <cstdint>

namespace kalvo {

struct Engine;

// Selector 9: when the design code is 1 or less and the last general-data answer of the
// material data names no connection material, the default one of the material's type index
// is filled in (word 9 of the answer). Any other selector changes nothing.
void NZCMAT(Engine& e, std::int64_t& selector);

}  // namespace kalvo
