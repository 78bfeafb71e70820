#pragma once
// External-pressure design of one pressure component: the check of the given thickness
// and length, the thinnest thickness that carries the external pressure and the longest
// unsupported length the thickness carries, by the two-factor method (factor A from the
// geometric chart, factor B from the material chart) for cylinders, the equivalent-sphere
// method for spheres and heads (formed heads also by their internal-pressure allowable),
// and equivalent cylinders for cones and the eccentric reducer.

#include <array>
#include <cstdint>

#include "extpress/epblock.h"

namespace kalvo {

struct Engine;

// The caller's data of V_EPCAL, in the caller's unit system (`units`). Members marked
// in/out are written back.
struct EpcalArgs {
    float units = 1.f;        // 1 US customary, 2 SI, 3 metric
    float shape = 1.f;        // 1 cylinder, 2 ellipsoidal, 3 torispherical, 4 flat, 5 dished,
                              // 6 cone, 7 sphere, 8 eccentric reducer
    float tn = 0.f;           // nominal thickness
    float Do = 0.f;           // outside diameter
    float Ds = 0.f, DL = 0.f;  // cone small- and large-end diameters
    float L0 = 0.f;           // design length (in/out)
    float P = 0.f;            // external design pressure (its absolute value is used)
    float T = 0.f;            // design temperature (in/out)
    float material = 0.f;     // material number (in/out)
    float c1 = 0.f, c2 = 0.f;  // inside (in/out) and outside corrosion allowances
    float radiography = 1.f;  // radiography class 1, 2 or 3
    float alpha = 0.f;        // cone half-angle, degrees
    float ellipse = 0.f;      // D/2h (in/out: 2.0 when not positive)
    float crown = 0.f, knuckle = 0.f;  // inside crown and knuckle radii
    float S = 0.f;            // allowable stress (0: from the material)
    float Fy = 0.f;           // yield strength (0: from the material)
    float chart = 0.f;        // chart number override (0: the material's chart)
    float skip = 0.f;         // above 0: the check of the given thickness is skipped for the
                              //   rear cover (6) while its master thickness is not given
    bool noRings = false;     // shell cylinders: no stiffening rings are placed (their check
                              //   did not credit them): the whole design length
    std::int64_t component = 0;
};

// The stiffening rings a given spacing puts along a shell of design length `total`: one
// between each two bays of the spacing that cover the length (0 when the spacing is not
// shorter than the length).
long ringsAtSpacing(float total, float spacing);

// The factor K0 of an ellipsoidal head's equivalent radius K0 x Do at D/2h, linear between
// the points of the table (D/2h descending); outside the table its end points hold.
float ellipseK0(float ratio);

// The highest temperature (deg F) of the external-pressure chart `id` ("CS-3" is read as
// "CS-2"); 0: no limit or an identifier not in the table.
float chartTemperatureLimit(const char* id);

// V_EPCAL: designs the component under external pressure and fills `block`.
void V_EPCAL(Engine& e, EpcalArgs& args, ExtPressBlock& block);

}  // namespace kalvo
