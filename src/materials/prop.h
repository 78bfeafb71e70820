#pragma once
// Material property requests: one property of one material at one temperature.

#include <cstdint>

#include "materials/state.h"

namespace kalvo {

struct Engine;

// Material property codes the calculation asks for.
namespace propcode {
inline constexpr std::int64_t GeneralData = 1;  // words 1-30: general data block
inline constexpr std::int64_t Name = 3;         // material name into the text field
inline constexpr std::int64_t AllowableStress = 5;  // allowable stress at the temperature
inline constexpr std::int64_t ForThickness = 11;  // replacement material valid for a thickness
                                                  //   and size (word 1; 0: none)
inline constexpr std::int64_t ForSize = 12;       // a further replacement of that kind
}  // namespace propcode

// Asks for property `code` of material `materialNumber` at `temperature` (which a few
// requests overwrite), `thickness` and `secondDim`. The answer is left in
// e.materials.matProp: word 1 the value for a numeric property, 0 or less when there is
// none; for code 1 the material's general data block. Before the request the result
// words are cleared (and the text field blanked for the name requests 3, 4 and 13), so
// a request nobody can answer leaves word 1 = 0, the way a missing property reads.
void PROP(Engine& e, std::int64_t code, float materialNumber, float& temperature, float thickness,
          float secondDim);

}  // namespace kalvo
