#pragma once
// Shells, heads and covers: the steps of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

namespace kalvo {

struct Engine;

// A design step of its own area that a step of this area calls in its order (the step
// table hands it over, so that the areas stay in their order).
using EngineStep = void (*)(Engine&);

// V_SHELL: the shell cylinders (slot 1 and the cylinders related to it); the inside
// floating head of kinds 3 and 4 (V_IFHFL, a flange-area design) by floatingHeadDesign.
void V_SHELL(Engine& e, EngineStep floatingHeadDesign);
// V_FRHEAD: the front head cylinder and cover, on the current cells at every pass.
void V_FRHEAD(Engine& e);
// V_REHEAD: the rear head cylinder and cover.
void V_REHEAD(Engine& e);
// Returns of one head step to its restart point when the junctions keep raising a
// thickness; past it the step ends with a status-log line.
inline constexpr int kHeadStepMaxReturns = 10;
// V_CONES: conical transitions and the kettle reducer.
void V_CONES(Engine& e);
// V_DCLOSE: the high-pressure closure (front head type 34).
void V_DCLOSE(Engine& e);
// FLGATT: thickness of the cylinders attached to the body flanges; once at the end.
void FLGATT(Engine& e);

}  // namespace kalvo
