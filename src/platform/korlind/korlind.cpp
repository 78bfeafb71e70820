/*
 * Forwards the division class unchanged; a null library makes it a no-op.
 */
#include "platform/korlind/korlind.h"

namespace kalvo {

void KORLIND_SETVESSELDIVCLASSASME(Korlind* library, std::int64_t divisionClass) {
    if (library) library->setVesselDivClassAsme(divisionClass);
}

}  // namespace kalvo
