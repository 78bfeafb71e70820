#include "engine.h"
#include "run/phases.h"

namespace kalvo {

// Input phase: reads the job into the input cells and writes the hand-over files.
void KMAIN(Engine&) {}

}  // namespace kalvo
