#include "engine.h"
#include "driver/phases.h"

namespace kalvo {

// Calculation section: set-up, then the component loop.
void V_vmain1(Engine&) {}

}  // namespace kalvo
