#pragma once
// ASME Section VIII Division 1 UHX-14: the analysis of the stationary or the floating
// tubesheet of a floating-head exchanger. The state it keeps within a run lives in
// e.uhx.floating (floating_state.h).

#include <cstdint>

namespace kalvo {

struct Engine;

// How the set-up of a call ended: ready for the thickness iteration, or no analysis of a
// floating tubesheet whose rear head (input 202) is none of 4, 5, 6, 8 (the thickness stays
// as passed, status 0, a status-log line).
enum class FltTshSetUp { Ready, NoFloatingLetter, NoComponent };

// The set-up of one call for component 11 (stationary) or 12 (floating; below 1 taken as
// 11): the entry steps (units, the user operating-case table, design pressures, the
// configuration letters, the number of load cases, the flange load of each case and its
// result key), the start of the first pass (corrosion allowances, temperatures, shell band)
// and the first thickness set-up (geometry, material properties of the design and operating
// sets, tube-joint and buckling data, the starting thickness in e.uhx.floating.s.h). The
// thickness is the argument of the call (in for component 12; set to 0 for 11).
FltTshSetUp floatingSetUp(Engine& e, std::int64_t component, float& thickness,
                          std::int64_t& status);

// TSUFLT: one tubesheet of a floating-head exchanger by UHX-14. The set-up runs; the load
// cases and the design iteration follow, and until they are built the call returns after
// the set-up with the thickness as passed and status 0.
void TSUFLT(Engine& e, std::int64_t& component, float& thickness, std::int64_t& status);

}  // namespace kalvo
