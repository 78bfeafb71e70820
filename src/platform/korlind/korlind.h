#pragma once
// The ASME material library (Korlind): properties of the materials below 9000 outside
// 2000 to 3999 when the host reports a design-code edition, the price of a material, and
// the vessel division class of the run.
//
// The engine's own library reads this project's ASME databank (the materials area
// installs it when no other library is set); a test installs a fake in its place.

#include <cstdint>

#include "platform/matlib/matlib.h"

namespace kalvo {

class Korlind : public MaterialLibrary {
  public:
    // The price of the material per unit weight (per unit length for the tube and pipe
    // forms priced by length) in the run's currency and the unit set given; 0 when the
    // library has none.
    virtual float price(std::int64_t material, std::int64_t unitSet) = 0;
    // The ASME division and class of the vessel (1 Division 1, 2 to 4 the Division 2
    // forms), handed over once per run before any request.
    virtual void setVesselDivClassAsme(std::int64_t divisionClass) = 0;
};

// KORLIND_SETVESSELDIVCLASSASME: hands the division class to the installed library. The
// engine's own library (null here) keeps nothing: none of its answers depends on it.
void KORLIND_SETVESSELDIVCLASSASME(Korlind* library, std::int64_t divisionClass);

}  // namespace kalvo
