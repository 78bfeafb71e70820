#pragma once
// Impact-test exemption by ASME VIII-1 Part UCS: the exemption temperature of curves A to D
// at a governing thickness (Fig. UCS-66), the fixed temperatures of listed bolting, and the
// coincident ratio of a component with the temperature reduction of Fig. UCS-66.1. The
// ratio steps leave every quantity of the ratio in e.closing.mdmtRatios.

namespace kalvo {

struct Engine;

// RunControl word 100, the run's length units per inch (1 in US runs, 25.4 in SI and metric
// runs); 1 when it is not positive.
float inchUnits(const Engine& e);

// MDMCRV: the exemption temperature (°F) of curve `curve` (code::mdmt::CurveA to CurveD) at
// the governing thickness `inches`, into `mdmt`; any other curve code leaves `mdmt` as it
// was. Between two rows of the curve table the value is interpolated on a straight line; a
// thickness beyond the table takes the end row. A thickness whose neighbouring rows are not
// in the data is read on the straight line between the nearest rows that are, and the first
// such lookup of a run says so in the status log.
void MDMCRV(Engine& e, float inches, long curve, float& mdmt);

// MDMBLT: the fixed exemption temperature (°F) of a listed bolting material into `mdmt`;
// the temperature of materials 1159, 1160, 1246 and 1268 depends on whether the bolt
// diameter (the run's length unit) exceeds 2.5 in. Other materials leave `mdmt` as it was.
void MDMBLT(Engine& e, long material, float& mdmt, float boltDiameter);

// The temperature reduction (°F) of Fig. UCS-66.1 for a coincident ratio: 140 at 0.35 and
// below, the fitted curve above it, 0 above 1; held between 0 and 140.
float ratioReduction(float ratio);

struct MdmtRatio {
    float ratio = 1.f;      // the smaller of the stress ratio and the pressure ratio
    float reduction = 0.f;  // °F difference, °C difference in SI and metric runs
};

// E* of the stress ratio tr E* / (tn - c): the joint efficiency the component's wall was
// sized with, not below 0.8; a stored value that is no efficiency (not above 0, or above 1:
// a bolted flat cover stores none) counts as 1, a plate without a seam.
float ratioEfficiency(float stored);

// MDMRAT: the coincident ratio of component `slot` and its temperature reduction. The
// required and nominal thickness, joint efficiency and corrosion allowance come from the
// component's store record (shells, heads, tubes, nozzle parts; read into CompRecIn) or
// its master cells (tubesheets, body flanges, pass-partition plates); any other component
// has the ratio 1.
MdmtRatio MDMRAT(Engine& e, long slot);

// MDMPRR: the pressure ratio of component `slot` by Fig. UCS-66.1, the design pressure of its
// side over its MAWP at the design temperature in the corroded condition (a component with
// an entry on each side: the larger of the two), for the covers of type code 1 or 4, the
// tubesheets, the body flanges and the nozzle flanges (a nozzle flange with a side pressure:
// that pressure over its MAWP, 1e35 without one); 1 for every other component and for a
// component without a MAWP. A ratio above 1 gives no reduction.
float MDMPRR(Engine& e, long slot);

}  // namespace kalvo
