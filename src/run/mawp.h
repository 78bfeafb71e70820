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

}  // namespace kalvo
