#pragma once
// Test pressures of the two sides: the hydrostatic (or pneumatic) test pressure from the
// lowest stress ratio of each side, with the check of the flange bolting against its yield
// strength. TESTPR itself is declared in closing/steps.h.

namespace kalvo {

// The pressure-unit factor F of a unit system (code::UnitSystem as the cell holds it): from
// its stress unit (psi, N/mm2, kgf/mm2) to its pressure unit (psi, bar, kg/cm2), 1, 10 or
// 100; 1 for a value that is none of the three.
float PressureUnitFactor(float unitSystem);

}  // namespace kalvo
