#pragma once
// Weld and lever-arm sizes of a body-flange joint: the corner-joint weld that attaches the
// flange-2 side to its cylinder (CJWELD) and the lever arms of a full-face gasket, which
// reacts inside and outside the bolt circle (FFLEVR). Lengths in the run's length unit.

namespace kalvo {

struct Engine;

// CJWELD: sizes the corner-joint weld. Reads the weld type (input CornerWeldType; when not
// given, 10 for a front tubesheet of type code 1, else 3), the shell thickness at the joint
// (cylinder::ShellDemand less ShellDemandAllowance, when given), the given weld size
// (input CornerWeldSize), the length step and the minimum weld size. Writes the weld type,
// the weld size and the dimensions a, b and c to their master cells.
//   w  in: the fillet-weld size the caller proposes (0: none); out: the weld size
//   ts in: cylinder thickness at the joint less corrosion allowance
//   tr in: required-thickness term of that cylinder
//   a  out; b in/out (0 for weld types 1, 5, 8, 9 and 13); c out (0 below type 9)
//   flag: the joint flag of the body flange design; it selects nothing.
void CJWELD(Engine& e, float& w, float ts, float tr, float& a, float& b, float& c, float flag);

// Lever arms of a full-face gasket.
struct LeverArms {
    float hG = 0.f;     // bolt circle to the centroid of the reaction inside it
    float Gr = 0.f;     // diameter of the inner reaction, C - 2 hG
    float q = 0.f;      // effective gasket width (C - D)/4
    float hR = 0.f;     // bolt circle to the centroid of the reaction outside it
    float ratio = 0.f;  // hG/hR; 0 when hR is 0
    float p = 0.f;      // gasket width (A - D)/2
    float hs = 0.f;     // hG hR/(hG + hR); 0 when hG + hR is 0
};

// FFLEVR: dn neck outside diameter, b bore, k flange class, t flange type code, d the
// inside diameter of the gasket face (in/out: set when not positive on entry), a flange
// outside diameter, c bolt circle. A lever arm whose ring has a diameter sum of 0 or less
// is 0, so that no value comes back infinite or not a number.
LeverArms FFLEVR(const Engine& e, float dn, float b, float k, float t, float& d, float a, float c);

}  // namespace kalvo
