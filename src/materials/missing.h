#pragma once
// Missing material values: the value of a property that the material data lack, from the
// input, the run's earlier answers, the user or the fallback material 1107.

#include <cstdint>

namespace kalvo {

struct Engine;

// Supplies word 1 of MatProp for property `code` (5, 6, 7, 8 or 10) of `material` when the
// lookup left it at 0 or less. Not built yet: word 1 stays as it is.
void supplyMissingValue(Engine& e, std::int64_t code, float material, float& temperature,
                        float thickness, float secondDim);

}  // namespace kalvo
