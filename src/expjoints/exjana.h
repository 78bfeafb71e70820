#pragma once
// Analysis of one flanged-and-flued expansion joint element for one condition (new or
// corroded): the annular flange plate between two mean radii, the inner and outer
// cylinders beside it as beams on an elastic foundation of finite length, with fitted
// corrections for the knuckles. Results go to the work record CompRecIn in the
// flanged-and-flued layout (core/records/expjoint.h).

#include <cstdint>

namespace kalvo {

struct Engine;

// The arguments of V_EXJANA, in their order. Lengths in the run's length unit, moduli in
// full units of its stress unit, pressures in its stress unit.
struct ExjanaArgs {
    float Ds = 0.f;   // shell outside diameter
    float ts = 0.f;   // shell thickness
    float Es = 0.f;   // shell modulus
    float D = 0.f;    // joint outside diameter
    float tf = 0.f;   // flange thickness
    float Ef = 0.f;   // joint modulus
    float to = 0.f;   // outer-cylinder thickness
    float ra = 0.f;   // inner knuckle radius, 0 = none
    float rb = 0.f;   // outer knuckle radius, 0 = none
    float fa = 0.f;   // inner straight-flange length
    float fb = 0.f;   // outer straight-flange length
    float Ls = 0.f;   // shell length beside the joint
    float h = 0.f;    // half width of the outer cylinder
    float Eo = 0.f;   // outer-cylinder modulus
    std::int64_t n = 1;  // number of joint elements (1 when not positive)
    float Ps = 0.f;      // shell-side pressure
    float Pt = 0.f;      // tube-side pressure
    float Pd = 0.f;      // thermal (differential expansion) pressure
    float PsEff = 0.f;   // effective shell-side pressure P's
    float PtEff = 0.f;   // effective tube-side pressure P't
    std::int64_t pass = 2;  // 2 new, 4 corroded: picks the operating cases under that option
};

// V_EXJANA: analyses the joint into CompRecIn (which the caller has cleared) and returns
// the stiffness correction factor, clamped to 1..3. A joint that cannot be analysed (outer
// mean radius not above the inner, a thickness, modulus or diameter not positive, a
// negative cylinder length, a value not finite) gets no analysis: the words of the
// analysis are 0, the factor 1, and the status log says why.
float V_EXJANA(Engine& e, const ExjanaArgs& a);

}  // namespace kalvo
