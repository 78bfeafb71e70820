#pragma once
// Allowable stress at temperature from the tensile and yield strengths and the safety
// factors of the material's group and class.

#include <cstdint>
#include <span>

namespace kalvo {

struct Engine;

// ALWSTR: the allowable stress of `material` at `temperature` (in the unit set's scale)
// from its tensile and yield strengths into result word 1, the safety factors into words 2
// and 3 and the strengths used into words 4 and 5; words 6 to 30 keep the general data
// block. Where no allowable results, the run's cache or the user (value dialog) gives it;
// a dialog refused leaves word 1 at 0 and the component undesigned (noteLackingValue).
void ALWSTR(Engine& e, float unitSet, float currency, std::int64_t material, float temperature,
            float designCode, std::span<float, 30> result);

// SAFAC (mode 2): the tensile and yield safety factors of a material of `group` and
// `materialClass` on the current component's side, the defaults (given flag 0) replaced by
// the run's option values where they give one. Another mode leaves the factors as they are.
void SAFAC(Engine& e, std::int64_t mode, std::int64_t material, std::int64_t group,
           std::int64_t materialClass, std::int64_t variant, float givenFlag, float& tensileFactor,
           float& yieldFactor);

}  // namespace kalvo
