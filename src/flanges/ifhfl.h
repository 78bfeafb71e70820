#pragma once
// The inside floating head step of a floating-head unit (kinds 3 and 4, rear head codes 51
// to 69): fills the input list of the floating head design from the master array, runs
// it for the design and, under design codes 1 and 2, for the ratings new-and-cold and at
// the design temperature, takes the results back into the cells of the cover (slot 6),
// the flange (18), the backing ring (25), the gasket (32) and the bolting (102), stores
// the records of keys 18 and 6 with the pressures of 102, 25 and 18, and sizes the shell
// cover cylinder (slot 4) that must pass over a split-ring head.

#include <functional>

#include "flanges/floathead.h"

namespace kalvo {

struct Engine;

// The floating head design the step runs: the input list, the floating head outside
// diameter it returns, the cover list and the cover's external-pressure block.
using FloatHeadDesign =
    std::function<void(Engine&, const FhInput&, float&, CompRecord&, ExtPressBlock&)>;

// The cylinder design the step runs for the shell cover cylinder (slot 4).
using ShellCoverDesign = std::function<void(Engine&)>;

// Larger standard shell cover cylinder sizes tried at most before the design settles on
// the last one with a warning.
inline constexpr int kShellCoverRaises = 10;

// The even whole-inch pipe size above the diameter `minimum` (lengths in the run's unit,
// `inch` the length of one inch): n = the whole inches of `minimum` rounded up, then the
// next even size above n.
float nextEvenPipeSize(float minimum, float inch);

// The split backing ring of a bevelled form (3 or 4) once the rear tubesheet has fixed the
// seat of the ring beside the tubesheet rim (master cell (7, 25)): a designed ring is made
// thick enough to carry its moment beyond that seat, a given one that is not posts message
// 164 (Error) with its thickness and the thickness it needs, and the ring's maximum
// allowable pressures are rated again at the thickness that carries the moment.
void settleBevelledBackingRing(Engine& e);

// V_IFHFL with the floating head design `design` and the shell cover cylinder design
// `cylinder` (empty: the cylinder design of the components).
void V_IFHFL(Engine& e, const FloatHeadDesign& design, const ShellCoverDesign& cylinder = {});

}  // namespace kalvo
