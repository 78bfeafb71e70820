#pragma once
// TEMA fixed tubesheets: the differential thermal expansion of the operating cases and the
// thickness of both tubesheets over the design conditions without expansion joint.

#include <array>
#include <cstdint>
#include <functional>

namespace kalvo {

struct Engine;
struct BellowsArgs;

// The arguments of the flanged-and-flued expansion-joint design EXJDES_New, in their order.
// Lengths in the run's length unit, pressures in its pressure unit.
struct FlangedJointArgs {
    float shellOD = 0.f, shellThickness = 0.f;
    float outsideDiameter = 0.f;     // Dej
    float outsideDiameterMax = 0.f;  // Dej,max
    float thickness = 0.f;           // tj
    float outerThickness = 0.f;      // outer-cylinder thickness
    std::array<float, 8> dimensions{};  // the joint dimensions of work words 62 to 69
    float shellModulus = 0.f;        // Es, 10^6 of the pressure unit
    float elements = 0.f;            // n
    float shellPressure = 0.f, tubePressure = 0.f;
    std::array<float, 2> pd{}, psEff{}, ptEff{};  // Pd, Ps', Pt' of conditions 2 and 4
    // Out: the inside diameters and spring rates (uncorroded, corroded), the failure flags of
    // condition 2 and of condition 4, and the two values kept in the tubesheet record.
    std::array<float, 2> insideDiameter{}, springRate{};
    std::array<std::array<float, 6>, 2> flags{};
    float value44 = 0.f, value87 = 0.f;
};

// The steps of other areas that the fixed-tubesheet design calls; tsFixSteps() holds the
// engine's, a test replaces some of them.
struct TsFixSteps {
    // External-pressure chart factor B (psi) of a material at a temperature in deg F and A.
    std::function<float(Engine&, float material, float temperatureF, float a)> chartB;
    std::function<bool(Engine&, BellowsArgs&)> V_BELLEJ;
    std::function<void(Engine&, FlangedJointArgs&)> EXJDES_New;
    std::function<void(Engine&)> EJXOPN, EJXCLS;
};
TsFixSteps tsFixSteps();

// EXJDES_New, EJXOPN, EJXCLS: the flanged-and-flued joint design and the opening and
// release of the in-process analysis component. Until they are built they do nothing: the
// joint design returns spring rates 0, inside diameters 0 and no failure flag.
void EXJDES_New(Engine& e, FlangedJointArgs& a);
void EJXOPN(Engine& e);
void EJXCLS(Engine& e);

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

}  // namespace kalvo
