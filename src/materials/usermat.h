#pragma once
// User-entered materials, numbers 480 to 499, defined through the material dialog.

#include <cstdint>

namespace kalvo {

struct Engine;

// V_PROPDM: code below 1 collects the user materials that the component slots name; code
// 1 to 17 answers property `code` of user material `material` at `temperature` into
// MatProp. Not built yet: it leaves MatProp as the caller cleared it.
void V_PROPDM(Engine& e, std::int64_t code, float material, float temperature, float unitSystem);

}  // namespace kalvo
