#pragma once
// Geometry checks of a bolted flange joint (one flange, or a flange with its mating flange
// 2): the gaskets against the bore and the bolt circle, the bolt size against the bolting
// table, the bolts' clearance from the hubs and fillet welds, the bolt spacing, the minimum
// bolt circle and the flange outside diameter. Lengths are in the run's length unit; every
// fixed allowance is in inches times the length factor L (run control word 100).

#include <cstdint>

namespace kalvo {

struct Engine;

// The values of one joint, in the order the rating takes them. Class codes of the flanges:
// 1 integral, 2 with a fillet weld to check, 3 and 4 further kinds, 7 to 9 loose; 0 none.
struct FlangeRatingArgs {
    float T1 = 0.f;       // type code of flange 1
    float T2 = 0.f;       // type code of flange 2; 0: no flange 2
    float A = 0.f;        // flange outside diameter
    float C = 0.f;        // bolt-circle diameter
    float n = 0.f;        // number of bolts
    float db = 0.f;       // bolt diameter
    float Pe = 0.f;       // above 0: the minimum bolt circle is the envelope value Ce
    float Nf = 0.f;       // 1: end right after the bolt-size lookup
    float Dn1 = 0.f;      // outside diameter of the neck of flange 1
    float Dn2 = 0.f;      // outside diameter of the neck of flange 2
    float Dmax = 0.f;     // out: the larger of Dh1 and Dh2
    float Dh1 = 0.f;      // in/out: hub diameter of flange 1 at its back
    float Dh2 = 0.f;      // in/out: hub diameter of flange 2 at its back
    float wk1 = 0.f;      // out: fillet weld of flange 1 after its weld check
    float wk2 = 0.f;      // out: fillet weld of flange 2 after its weld check
    float Da1 = 0.f;      // in/out: attachment diameter of flange 1 (hub or weld the bolts clear)
    float Da2 = 0.f;      // in/out: attachment diameter of flange 2
    float w1 = 0.f;       // in/out: fillet-weld size of flange 1
    float w2 = 0.f;       // in/out: fillet-weld size of flange 2
    float K1 = 0.f;       // class of flange 1
    float K2 = 0.f;       // class of flange 2
    float wa1 = 0.f;      // out: weld size of flange 1 at the attachment
    float wa2 = 0.f;      // out: weld size of flange 2 at the attachment
    std::int64_t J = 1;   // joint arrangement code, 1 to 4
    float TC = 0.f;       // TEMA class selector: 1 to 3 a class, 4 none, 100 the radial form
    float s = 0.f;        // radial clearance outside a fillet weld
    float spare27 = 0.f;  // two further values of the caller, not used
    float spare28 = 0.f;
    float Go1 = 0.f;         // outside diameter of gasket 1
    float Go2 = 0.f;         // in/out: outside diameter of gasket 2
    float gw1 = 0.f;         // width of gasket 1
    float gw2 = 0.f;         // in/out: width of gasket 2
    std::int64_t ib = 0;     // out: row of the bolt size in the bolting table (count + 1: none)
    std::int64_t comp2 = 0;  // component number of flange 2
    float Fs = 0.f;          // non-zero: warnings 257 and 546 of flange 1 are not posted
    float Bo = 0.f;          // bore of flange 1
    float Bsp = 0.f;         // out: minimum bolt spacing of the bolt size, times L
};

// V_FLGRT: checks the joint against the bolting and gasket layout rules of the run's
// bolting table (e.materials.boltTable), posting each finding for the current component,
// and derives the dimensions marked out above. With no table size large enough for the
// bolt, `ib` is count + 1 and is not a row of the table: a caller must not read the
// bolting table with it.
void V_FLGRT(Engine& e, FlangeRatingArgs& a);

}  // namespace kalvo
