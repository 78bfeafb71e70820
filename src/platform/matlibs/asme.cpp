/*
 * Lets callers reach the Korlind virtuals without a null test; for chart factors, null answers
 * just as a library without charts does.
 */
#include "platform/matlibs/asme.h"

namespace kalvo {

void KORLIND_SETVESSELDIVCLASSASME(Korlind* library, std::int64_t divisionClass) {
    if (library) library->setVesselDivClassAsme(divisionClass);
}

bool KORLIND_EPUG0(Korlind* library, float doT, float& lOverDo, float& a) {
    // Short-circuits on null, so lOverDo and a keep the caller's values.
    return library && library->factorA(doT, lOverDo, a);
}

std::int64_t KORLIND_EPCHR(Korlind* library, std::int64_t material, float temperature, float& yield,
                           float& a, float& b, float& e, std::array<float, 3>& chartInfo,
                           float chartNumber) {
    if (!library) return kChartNotHandled;
    return library->factorB(material, temperature, yield, a, b, e, chartInfo, chartNumber);
}

}  // namespace kalvo
