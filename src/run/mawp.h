#pragma once
// Pressure results store: per component slot, the design and ambient temperatures, the
// allowable stresses at both and the maximum allowable pressures at both, as the
// component routines work them out (in the calculation's units).

#include <array>
#include <cstdint>

#include "run/blocks.h"

namespace kalvo {

struct Engine;

// MawpStore: six arrays of one entry per component slot 1 to 200.
struct MawpState {
    static constexpr long kSlots = 200;
    static constexpr int kArrays = 6;
    std::array<Block<float, kSlots>, kArrays> store{};

    // Entry `slot` of array `array` (1 to 6).
    float& at(int array, long slot) {
        if (array < 1 || array > kArrays) blockIndexFault("MawpStore", array);
        return store[static_cast<std::size_t>(array - 1)](slot);
    }
    float at(int array, long slot) const {
        if (array < 1 || array > kArrays) blockIndexFault("MawpStore", array);
        return store[static_cast<std::size_t>(array - 1)](slot);
    }
};

namespace mawp {
inline constexpr int DesignTemp = 1;     // design temperature
inline constexpr int DesignStress = 2;   // allowable stress at the design temperature
inline constexpr int Design = 3;         // maximum allowable working pressure (MAWP)
inline constexpr int AmbientTemp = 4;    // ambient (test) temperature
inline constexpr int AmbientStress = 5;  // allowable stress at the ambient temperature
inline constexpr int Ambient = 6;        // maximum allowable pressure at ambient temperature
}  // namespace mawp

// Enters the values of one component (its slot given as a real, truncated toward zero).
// A value of exactly 0 leaves its entry as it was, so a routine may enter the design
// values and the ambient values in two calls. A slot below 1 is ignored; a slot above 200
// is refused with a status log line.
void MAWP(Engine& e, float component, float designTemp, float designStress, float design,
          float ambientTemp, float ambientStress, float ambient);

}  // namespace kalvo
