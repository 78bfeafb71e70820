#pragma once
// Input assignment and defaults: the steps of the calculation section's set-up.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

namespace kalvo {

struct Engine;

// V_ASSIGN: the input cells into the master array, for every component slot.
void V_ASSIGN(Engine& e);
// MEAS: converts the whole input to the unit system the change codes ask for.
void MEAS(Engine& e);
// V_PLSET: the exchanger kind and the code-dependent defaults.
void V_PLSET(Engine& e);
// V_SETMEA: unit-dependent defaults and rounding steps (run control words 1, 4, 31,
// 100) and the report's unit system.
void V_SETMEA(Engine& e);
// V_JESET: joint efficiencies and radiography classes (design codes 2 and 3).
void V_JESET(Engine& e);
// V_WARN: the input warnings.
void V_WARN(Engine& e);
// V_GENSET: general settings (among them run control word 24).
void V_GENSET(Engine& e);
// V_RTSET: radiography settings.
void V_RTSET(Engine& e);
// V_NZSET: nozzle defaults.
void V_NZSET(Engine& e);
// V_FLSET: flange defaults.
void V_FLSET(Engine& e);

}  // namespace kalvo
