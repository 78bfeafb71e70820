#pragma once
// Value-line fields that the closing pages of the fixed (both forms) and floating tubesheet
// reports print alike: the fin model of the tubesheet metal temperature (V_MA0001), the
// temperatures of the governing case (V_MA0002) and the flanged extension (V_MB0001). Each
// report keeps its own conditions, counting and page key; the words that differ between
// the forms are the caller's.

#include <string_view>

#include "tubesheets/uhx/report/page_kit.h"

namespace kalvo {

struct Engine;

namespace uhxreport {

// What the forms print differently on V_MA0001: the formula texts of the pitch cell (its
// metal area and its tube surface, plain or as equation keys) and the UhxRptCom words of
// the tube bore and of the fin coefficient.
struct FinModelForm {
    std::string_view area, surface;
    long bore = 0, fin = 0;
};
// The fourteen fields of V_MA0001: film coefficients, conductivity, thickness in feet (or
// metres) and in inches (or millimetres), pitch, bore, conductance, the pitch-cell area and
// tube surface with their formulas, the fin parameter and the fin coefficient.
void finModelFields(ValueLine& l, Engine& e, const FinModelForm& form);

// The nine temperatures of load case g on V_MA0002: Ts, Tt, the shell-side, tube-side and
// larger faces of the tubed region, the case table `sixth` (the form's tubesheet temperature
// of the case), and the shell-side, tube-side and larger faces of the untubed rim.
void caseTemperatureFields(ValueLine& l, Engine& e, long g, long sixth);

// The eleven fields of V_MB0001 for tubesheet side 1 (front) or 2 (rear): gasket diameter
// and arm, the allowables and temperatures at ambient and design, the operating and seating
// bolt loads and the required thicknesses of the extension.
void flangedExtensionFields(ValueLine& l, Engine& e, long side);

}  // namespace uhxreport
}  // namespace kalvo
