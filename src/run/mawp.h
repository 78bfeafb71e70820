#pragma once
// Pressure results store: maximum allowable working pressures per component.

namespace kalvo {

struct MawpState {};

}  // namespace kalvo
