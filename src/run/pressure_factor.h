#pragma once
// The factor from the input's pressure unit to the stress unit: 1 for US customary input,
// 0.1 for SI and 0.01 for metric input; 1 under the second RUVOZ-rule path, whose pressures
// are entered in the stress unit. The input assignment and the bundle step share it.

#include "core/codes.h"

namespace kalvo {

// `unitInput` is the unit-system input (input id 1), `designCode` the design-code selector.
inline float pressureFactor(float unitInput, float designCode) {
    if (designCode == code::real(code::DesignCode::RuvozSecond)) return 1.f;
    if (unitInput == code::real(code::UnitSystem::SI)) return 0.1f;
    if (unitInput == code::real(code::UnitSystem::Metric)) return 0.01f;
    return 1.f;
}

}  // namespace kalvo
