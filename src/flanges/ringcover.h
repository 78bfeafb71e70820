#pragma once
// Material-dependent sizing steps of a body flange joint: the partner material whose
// allowable stress sizes the neck of a flange (MATPAR), the loose backing ring of a
// lap-joint flange with its rigidity check (LRING), and the bolted flat cover designed for
// pressure, bolt-up, deflection and the TEMA channel-cover deflection limit or rated for a
// given thickness (FLCOVR). Lengths, stresses and pressures in the run's units.

namespace kalvo {

struct Engine;

// MATPAR: the pair a flange material belongs to (first/second member); 0/0 when it is in
// no pair. A caller takes the first member's allowable for the neck when both are above 0
// and the material is not the first member.
struct MaterialPair {
    float first = 0.f;
    float second = 0.f;
};
MaterialPair MATPAR(float material);

// Arguments of LRING, in the order of the ring design's call.
struct LooseRingArgs {
    float x = 0.f;         // not used
    float t = 0.f;         // design temperature
    float dn = 0.f;        // neck outside diameter of flange 2
    float thickness = 0.f; // in/out: ring thickness; above 0 on entry it is rated
    float go = 0.f;        // gasket outside diameter
    float a = 0.f;         // flange outside diameter
    float c = 0.f;         // bolt circle
    float w = 0.f;         // in/out: ring load (written when rated)
    float s = 0.f;         // out: allowable stress at the design temperature
    float hg = 0.f;        // out: lever arm hG
    float mb = 0.f;        // out: ring moment per unit diameter M/B'
    float weld = 0.f;      // fillet-weld size of flange 2
    float sg = 0.f;        // given allowable stress (0: none)
    float material = 0.f;  // in/out: ring material
    float kc = 0.f;        // above 0: K from the bolt circle instead of the outside diameter
    float tu = 0.f;        // out: thickness before stepping
    float sa = 0.f;        // out: allowable at the ambient temperature
    float nr = 0.f;        // 0: run the rigidity check
};
// LRING: ASME VIII-1 Appendix 2 loose-flange thickness t = sqrt(M Y / (S B')) of the ring,
// the ring record words of CompRecOut, and the rigidity index J = 109.4 M0 / (E t^3 ln K
// KL) kept in the Engine's RingRigidity.
void LRING(Engine& e, LooseRingArgs& a);

// Arguments of FLCOVR, in the order of the cover design's call.
struct FlatCoverArgs {
    float p = 0.f;           // in/out: design pressure (the allowable one when rated)
    float t = 0.f;           // design temperature
    float e = 0.f;           // out: modulus of elasticity
    float tp = 0.f;          // in/out: pressure thickness; above 0 on entry it is rated
    float ta = 0.f;          // out: bolt-up (assembly) thickness
    float tTema = 0.f;       // out: TEMA deflection thickness
    float tf = 0.f;          // out: final thickness
    float g = 0.f;           // gasket reaction diameter G
    float unused9 = 0.f;
    float wm = 0.f;          // bolt load
    float b = 0.f;           // effective gasket width
    float hg = 0.f;          // lever arm hG
    float db = 0.f;          // bolt diameter
    float ab = 0.f;          // bolt area
    float s = 0.f;           // out: allowable at the design temperature
    float sa = 0.f;          // out: allowable at the ambient temperature
    float material = 0.f;    // in/out: cover material
    float sg = 0.f;          // given allowable at the design temperature
    float sag = 0.f;         // given allowable at the ambient temperature
    float eg = 0.f;          // given modulus, 10^6 stress units (0: from the material)
    float material0 = 0.f;   // material used when the cover material is 0 or less
    float d = 0.f;           // deflection switch (0: no deflection rules)
    float tc = 0.f;          // TEMA class selector (4: none)
    float n = 0.f;           // out: moment factor N
    float value2 = 0.f;      // out: words 2 to 5 of the allowable-stress answer at the
    float value3 = 0.f;      //   design temperature
    float value4 = 0.f;
    float value5 = 0.f;
    float sb = 0.f;          // bolt allowable stress
    float gd = 0.f;          // diameter of the deflection limit
    float delta = 0.f;       // out: TEMA deflection
    float j = 0.f;           // out: TEMA deflection limit
    float tTema2 = 0.f;      // out: copy of the TEMA deflection thickness
    float c = 0.f;           // bolt circle
    float m = 0.f;           // gasket factor
    float nu = 0.f;          // out: Poisson's ratio
    float ambientValue5 = 0.f;  // out: word 5 of the allowable-stress answer at ambient
    float td = 0.f;          // out: deflection thickness
    float unused39 = 0.f;
    float unused40 = 0.f;
    float tg = 0.f;          // the given thickness (tp on entry)
    float pa = 0.f;          // out: allowable pressure of a rated cover
};
// FLCOVR: bolted flat cover t = sqrt(N P / S), N = 3 (nu + 3) G^2 / 32 + 3 (G/4 + 2 b m)
// (C - G); bolt-up t = sqrt(3 (C - G) Wm / (pi G Sa)); the deflection thickness and the
// TEMA channel-cover deflection limit; or Pa = t^2 S / N for a given thickness (none below
// the bolt-up thickness).
void FLCOVR(Engine& e, FlatCoverArgs& a);

}  // namespace kalvo
