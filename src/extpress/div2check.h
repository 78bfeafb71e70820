#pragma once
// The Division 2 external-pressure check of a component (cylinders, cones, tubes, nozzle
// necks and the kettle reducer by the elastic buckling stress with the coefficient Ch;
// covers as spherical shells) and the kettle reducer's geometry for it.

#include <cstdint>

#include "extpress/epblock.h"

namespace kalvo {

struct Engine;

// EPDIV2: checks `component` with the Division 2 material record's E and Fy. Do, t and L
// come in inches and are scaled in place to the run's length unit; R (covers) is in the
// run's unit and, for an ellipsoidal cover, replaced by K x Do. Pass 1 searches the
// thinnest thickness (steps of RunControl word 5) that carries the pressure of block word
// 8; with block word 68 above 0 the given thickness is then checked. Writes the master
// cells of the allowable stress and the safety factor, the block words (27, 45, 48, 3, 21
// under the Division 2 flag; 28 to 34 and 54 for covers) and record 3 of CompRecOut. A
// component without a filled material record is skipped with a status-log line.
void EPDIV2(Engine& e, float& Do, float& t, float& L, float& R, ExtPressBlock& block,
            std::int64_t component);

// The kettle reducer (component 126) as an equivalent cone: its mean diameter over cos a,
// slant length, corroded thickness, axial length and the two outside diameters. `nominal`
// is the reducer's thickness while its master cell holds none (the reducer being designed):
// its inside diameters are then the outside ones less twice that thickness.
struct KettleCone {
    bool ok = false;  // false: no half-angle can be had (nothing else is set)
    float diameter = 0.f, slant = 0.f, thickness = 0.f, axial = 0.f, odLarge = 0.f, odSmall = 0.f;
    float angle = 0.f;  // half-angle, degrees
};
KettleCone KTCONE(Engine& e, float nominal = 0.f);

}  // namespace kalvo

namespace kalvo {

// BKBISC: the root x in 0..1 of x^2 (C^2 + 0.6 C) + x^(2n) - 1 = 0 (the interaction of
// bending and external pressure), by 17 halvings of the bracket [0, 1].
float BKBISC(float c, float n);

}  // namespace kalvo
