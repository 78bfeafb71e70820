#include "engine.h"
#include "run/phases.h"

namespace kalvo {

// End-of-run exports: per-flange result arrays and drawing geometry keys.
void RESFIN(Engine&) {}

}  // namespace kalvo
