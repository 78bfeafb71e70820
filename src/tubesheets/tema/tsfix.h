#pragma once
// TEMA fixed tubesheets: the differential thermal expansion of the operating cases and the
// thickness of both tubesheets over the design conditions without expansion joint.

#include <array>
#include <cstdint>
#include <functional>

#include "expjoints/steps.h"

namespace kalvo {

struct Engine;
struct BellowsArgs;

// The steps of other areas that the fixed-tubesheet design calls; tsFixSteps() holds the
// engine's, a test replaces some of them.
struct TsFixSteps {
    // External-pressure chart factor B (psi) of a material at a temperature in deg F and A.
    std::function<float(Engine&, float material, float temperatureF, float a)> chartB;
    std::function<bool(Engine&, BellowsArgs&)> V_BELLEJ;
    std::function<void(Engine&, FlangedJointArgs&)> EXJDES_New;
    // EJXOPN opens the joint's analysis server; true when an instance is held.
    std::function<bool(Engine&)> EJXOPN;
    std::function<void(Engine&)> EJXCLS;
};
TsFixSteps tsFixSteps();

// DIFEXP: material data and shell-tube differential expansion of the three standard and ten
// user operating cases into e.expjoints.expJointCases, for the reference temperature `T0`
// and the tube length `L`. When the governing-case pick is asked for (input 1661 = 2 and
// input 1105 not 2), the shell and tube metal temperatures of the case with the largest
// shell-tube difference (the first of equal ones) come back in `shellMetal`, `tubeMetal`.
// Given expansion coefficients (inputs 1290, 1495) are taken in 10^-6 per degree, as the
// material data give them.
void DIFEXP(Engine& e, float& shellMetal, float& tubeMetal, float T0, float L);

// V_TSFIX: TEMA fixed tubesheets from the work record CompWork (filled by the fixed-tubesheet
// driver): ligament efficiency, F factors, K, Fq, Pd, the effective pressures and the
// bending and shear thicknesses iterated with the length between the tubesheets, for the
// uncorroded and corroded conditions without expansion joint, bounded below by the TEMA
// minimum and the flanged extension. Stores keys 11 (front) and 12 (rear) and the master
// cells of the TEMA thicknesses. A non-positive tube or tubesheet allowable ends the call at
// once with nothing stored; so does geometry that leaves a formula without meaning (a zero
// diameter, section, modulus or ligament), with a status-log line naming the quantity. The
// thickness iteration stops after 50 passes (message 247) with the larger of the last two
// required thicknesses; a material re-pick restarts the design at most 10 times.
void V_TSFIX(Engine& e);
// V_TSFIX with the given steps.
void tsFix(Engine& e, const TsFixSteps& steps);
// V_TSFIX for one set of plates of a double tubesheet whose plates are each designed alone:
// `plateSet` 1 the tube-side plates (slots and keys 11, 12; tube-side pressure only, design
// temperature from work word 119), 2 the shell-side second plates (13, 14; shell-side pressure
// only, work word 118, outside diameter of the shell, no flange moments). The expansion joint is
// designed only for set 2; the allowables of the material data (never divided under design
// code 3) go to the plates' allowable column, and at the end the plate temperatures and the
// smaller allowable of each set to TshAuxCom. Any other `plateSet` ends the call with a
// status-log line.
void V_TSFIX(Engine& e, std::int64_t plateSet);
void tsFix(Engine& e, const TsFixSteps& steps, std::int64_t plateSet);

}  // namespace kalvo
