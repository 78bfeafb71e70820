#pragma once
// TEMA tubesheet formula helpers: the TEMA minimum thickness by tube diameter and class, the
// thickness of an extension bolted as a flange and the effective axial modulus of a kettle
// shell.

#include <cstdint>

namespace kalvo {

struct Engine;

// TSMINT: TEMA minimum tubesheet thickness for tube outside diameter `tubeOD` and TEMA
// class `temaClass` (1 B, 2 C, 3 R; above 3 becomes 2 in the caller's variable; below 1
// leaves `tmin` as it is). For classes B and R the thickness with `allowance` is at least
// 3/4 in.
void TSMINT(const Engine& e, std::int64_t& temaClass, float allowance, float tubeOD, float& tmin);

// TSEXTK: thickness of a tubesheet extension bolted as a flange: outside diameter A, the
// two bolting moments, gasket reaction diameter G, allowable stress S; `unused` has no
// effect. Out: the larger moment (M1 when equal), S and the thickness. With A not above G
// (or S, G not above 0) the thickness is 0 with a status-log line.
void TSEXTK(Engine& e, float A, float moment1, float moment2, float G, float S, float unused,
            float& moment, float& stress, float& thickness);

// EFFMOD: effective axial modulus `Eeff` (full units) of a shell of two plain end cylinders,
// the two cones of the kettle reducer and the kettle cylinder, over the length `L` between
// the tubesheets; `E` is the shell modulus in units of 10^6. Side 1 or 2 keeps the data in
// TshAuxCom for the reports; other sides keep nothing. A piece of zero section (or a
// denominator not above 0) gives E x 10^6 unreduced with a status-log line.
void EFFMOD(Engine& e, float L, float E, float& Eeff, long side);

// TEMA bending factor F of a removable-bundle tubesheet of configuration 0 (stationary) or 1
// (U-tube) integral with a cylinder of thickness `thickness` and inside diameter
// `insideDiameter`: (17 - 100 t/G)/15 within 0.8..1.0, or /12 within 1.0..1.25. Other
// configurations: 1.0. An inside diameter not above 0 drops the t/G term (status-log line).
float temaIntegralFactorF(Engine& e, long configuration, float thickness, float insideDiameter);

// TEMA ligament efficiency 1 - eta0 (do/p)^2, eta0 0.785 for square patterns (3 90 deg,
// 4 45 deg) and 0.907 for the others. A pitch not above 0 gives 0 (status-log line).
float temaLigamentEfficiency(Engine& e, long pattern, float pitch, float tubeOD);

}  // namespace kalvo
