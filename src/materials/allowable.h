#pragma once
// Allowable stress at temperature from the tensile and yield strengths and the safety
// factors of the material's group and class.

#include <cstdint>
#include <span>

namespace kalvo {

struct Engine;

// ALWSTR: the allowable stress of `material` at `temperature` (in the unit set's scale)
// into result word 1 (0 or less when none results), the safety factors into words 2 and 3
// and the strengths used into words 4 and 5. Not built yet: it answers 0 in every word.
void ALWSTR(Engine& e, float unitSet, float currency, std::int64_t material, float temperature,
            float designCode, std::span<float, 30> result);

}  // namespace kalvo
