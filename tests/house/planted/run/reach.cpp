// A planted fault for the house checks: the run area writes the bundle area's state, which
// lies above it, and names a master column of its own with a local accessor.
#include "engine.h"

namespace kalvo {
constexpr long kColPlanted = 5;
void plantedReach(Engine& e) {
    auto M = [&e](long c, long s) -> float& { return e.master.M(c, s); };
    M(kColPlanted, 1) = 1.f;
    e.bundle.planted = 1.f;
}
}  // namespace kalvo
