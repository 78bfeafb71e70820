#pragma once
// Input assignment: the input cells into the master array at the start of the calculation
// section. V_ASSIGN (declared in input/steps.h) runs the steps below in their fixed order.

#include <cstdint>

namespace kalvo {

struct Engine;

// ASGGEN: general design data (selectors, pressures with their static heads, temperatures,
// test conditions) into the general slots and the side pressure words of RunControl.
void ASGGEN(Engine& e);
// ASGKD5: a front head D forces a U-tube arrangement (message 941 when the input differs).
void ASGKD5(Engine& e);
// Input values outside the range any exchanger can have are not taken: a status-log line
// and a warning (message InputOutOfRange) name each, and the default stands.
void screenInputRanges(Engine& e);
// A given value not taken: a warning of number `message` on `component` that names the
// input (value 1) and the value (value 2). Every such value gets its own warning line in the
// results file, also where the component has one of that number already (the poster keeps
// one message of a number per component).
void postNotTaken(Engine& e, std::int64_t message, long component, long id, float value);

// Steps of the assignment built elsewhere (body flanges, backing flanges, tubesheets,
// bundle, supports, expansion joint, nozzles, test data, component presence, and the
// derivations that need several components). Until built each changes no cell.
void ASGFLG(Engine& e, long flangeSlot, long boltingSlot, long gasketSlot);
void ASGFLD(Engine& e);
void ASGBKF(Engine& e, long slot);
void ASGTSH(Engine& e, long slot);
void ASGBDL(Engine& e);
void ASGSUP(Engine& e);
void ASGEXJ(Engine& e);
void ASGNOZ(Engine& e);
void ASGTST(Engine& e);
void ASGCMP(Engine& e);
void AssignShellSideDerivations(Engine& e);
void AssignDerivations(Engine& e);
// A bolt count given by input `id` for the joint of bolting slot `slot` that cannot fit is
// not taken (Warning 3324), and the joint counts its own bolts: 1,000,000 bolts or more,
// which the joint design never takes, or, on a bolt circle given (`circle`, with the bolt
// size given, `size`), more bolts side by side than its circumference holds.
void BoltCountFit(Engine& e, long id, float circle, float size, long slot);
// The baffle zone of the derivations (central length, end spaces, spans) from the baffle
// count and spacing in the master array: for a count set after the input phase.
void DeriveBaffleZone(Engine& e);

}  // namespace kalvo
