#pragma once
// The ASME material library (Korlind): properties of the materials below 9000 outside
// 2000 to 3999 when the host reports a design-code edition, the price of a material, and
// the vessel division class of the run.
//
// The engine's own library reads this project's ASME databank (the materials area
// installs it when no other library is set); a test installs a fake in its place.

#include <array>
#include <cstdint>

#include "platform/matlibs/matlib.h"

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

    // ---- External-pressure chart factors ----
    // Factor A of the geometric chart (EPUG0) and factor B with the modulus of a material
    // chart (EPCHR), when the library holds the charts. A library without charts answers
    // "not handled" (false; status kChartNotHandled) and changes nothing.
    virtual bool factorA(float /*doT*/, float& /*lOverDo*/, float& /*a*/) { return false; }
    virtual std::int64_t factorB(std::int64_t /*material*/, float /*temperature*/, float& /*yield*/,
                                 float& /*a*/, float& /*b*/, float& /*e*/,
                                 std::array<float, 3>& /*chartInfo*/, float /*chartNumber*/) {
        return 0;
    }
};

// Status of KORLIND_EPCHR: 1 to 4 the library's answer stands; any other (0: not handled)
// sends the caller on to its own charts.
inline constexpr std::int64_t kChartNotHandled = 0;

// KORLIND_SETVESSELDIVCLASSASME: hands the division class to the installed library. The
// engine's own library (null here) keeps nothing: none of its answers depends on it.
void KORLIND_SETVESSELDIVCLASSASME(Korlind* library, std::int64_t divisionClass);

// KORLIND_EPUG0: factor A from the installed library; the engine's own library (null) holds
// no charts: false, nothing changed.
bool KORLIND_EPUG0(Korlind* library, float doT, float& lOverDo, float& a);
// KORLIND_EPCHR: factor B, the modulus and the chart information from the installed
// library; the engine's own library (null): kChartNotHandled, nothing changed.
std::int64_t KORLIND_EPCHR(Korlind* library, std::int64_t material, float temperature, float& yield,
                           float& a, float& b, float& e, std::array<float, 3>& chartInfo,
                           float chartNumber);

}  // namespace kalvo
