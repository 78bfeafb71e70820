#pragma once
// Pressure results store: per component slot, the design and ambient temperatures, the
// allowable stresses at both and the maximum allowable pressures at both, as the
// component routines work them out (in the calculation's units).

#include <array>
#include <cstdint>

#include "core/block.h"

namespace kalvo {

struct Engine;


// Enters the values of one component (its slot given as a real, truncated toward zero).
// A value of exactly 0 leaves its entry as it was, so a routine may enter the design
// values and the ambient values in two calls. A slot below 1 is ignored; a slot above 200
// is refused with a status log line.
void MAWP(Engine& e, float component, float designTemp, float designStress, float design,
          float ambientTemp, float ambientStress, float ambient);

// The maximum allowable pressure of a part new at the test temperature (the MAP) is at least
// what the same part carries there corroded: the new part holds the corroded one and its
// allowances. Where a rule rates the new part lower (a thicker new wall that draws a larger
// share of the load, a reaction that moves with the corroded bore), the corroded part's rating
// at the test temperature stands. `corrodedAtTest` is that rating, or, where it is not worked
// out, the MAWP when every allowable the rating takes at the test temperature is at least its
// value at the design temperature (no rating rule lowers a pressure for a higher allowable,
// so the corroded part carries its MAWP there); 0 where neither holds.
inline float NewPartPressure(float map, float corrodedAtTest) {
    return corrodedAtTest > map ? corrodedAtTest : map;
}

}  // namespace kalvo
