#pragma once
// Test pressures of the two sides: the hydrostatic (or pneumatic) test pressure from the
// lowest stress ratio of each side, with the check of the flange bolting against its yield
// strength. TESTPR itself is declared in closing/steps.h.

#include <string>

namespace kalvo {

struct Engine;

// The test rule of the run's design code: the test pressure is the larger of `ratioFactor` x
// P x St/Sd and `leastFactor` x P (0: no least multiple). ASME VIII-1 (and the RUVOZ rules):
// 1.3 P St/Sd, pneumatic 1.1; VIII-2 8.2.1: max(1.25 P St/Sd, 1.43 P), pneumatic 8.3.1 1.15 P
// St/Sd; EN 13445-5 10.2.3.3: max(1.25 P fa/fT, 1.43 P), pneumatic as VIII-1.
struct TestRule {
    float ratioFactor = 0.f;
    float leastFactor = 0.f;
    // The multiple of the pressure at stress ratio `ratio`.
    float multiple(float ratio) const;
    // The rule as the hydrotest pages print it ("1.3 P St/Sd", "max(1.25 P St/Sd, 1.43 P)").
    std::string text() const;
};
TestRule TestPressureRule(const Engine& e);

// The pressure-unit factor F of a unit system (code::UnitSystem as the cell holds it): from
// its stress unit (psi, N/mm2, kgf/mm2) to its pressure unit (psi, bar, kg/cm2), 1, 10 or
// 100; 1 for a value that is none of the three.
float PressureUnitFactor(float unitSystem);

}  // namespace kalvo
