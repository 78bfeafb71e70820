#pragma once
// Assembly bolt stress of a body flange joint by the procedure of ASME PCC-1 Appendix O:
// a target gasket stress gives a bolt stress, bounded by the maximum and minimum bolt
// stress and the maximum flange stress, then checked for gasket seating, operating gasket
// stress after relaxation, maximum gasket stress and flange rotation; and the tightening
// torque T = S K Ar d. Stresses and pressures in the job's units, the gasket stresses of
// the gasket table in psi.

#include "flanges/state.h"

namespace kalvo {

struct Engine;

// GSKTGT: the target, minimum seating, minimum operating and maximum gasket stresses (psi)
// of a gasket material of the table; all 0 for a gasket in none of its lists. The answer is
// also kept as the Engine's last gasket stresses.
GasketStresses GSKTGT(Engine& e, float gasketMaterial, float thickness);

// Arguments of BOLTUP, in the order of the body flange design's call.
struct BoltUpArgs {
    float pi = 3.141593f;
    float maxBoltStress = 0.f;    // in/out: replaced by the user's value only
    float minBoltStress = 0.f;    // in/out: replaced by the user's value only
    float totalRootArea = 0.f;    // root area of all bolts
    float gasketArea = 0.f;       // gasket contact area
    float boltDiameter = 0.f;     // nominal bolt diameter
    float rootArea = 0.f;         // root area of one bolt
    float boltCount = 0.f;        // number of bolts (truncated)
    float component = 0.f;        // component number (truncated)
    float gasketMaterial = 0.f;
    float maxFlangeStress = 0.f;  // in/out: replaced by the user's value only
    float gasketThickness = 0.f;
    float gasketID = 0.f;         // gasket inside diameter
    float pressure = 0.f;         // design pressure
};

// BOLTUP: selects and checks the assembly bolt stress and the tightening torque (ft lb in a
// US job, N m otherwise) and stores them in the Engine's BoltUpResults entry of a body
// flange 17 to 23 (flange 22 also in flange 23's entry when that flange exists).
void BOLTUP(Engine& e, BoltUpArgs& a);

}  // namespace kalvo
