#pragma once
// Flange load analysis of one bolted flange by ASME VIII-1 Appendix 2: bolt loads, end
// forces, lever arms and moments of the operating, gasket-seating, reverse-pressure and
// vacuum conditions, the shape and hub factors, and the longitudinal hub, radial and
// tangential stresses; then the thickness is designed (stepped until every stress check
// passes), a given thickness is checked, or (MAWP mode) the highest pressure the flange
// carries at its given thickness is searched. Values in the run's units.

#include <cstdint>

namespace kalvo {

struct Engine;

// The arguments of one call, in the order the analysis takes them. `out` marks a value the
// analysis writes, `in/out` one it reads and writes.
struct FlangeLoadArgs {
    float HGPXI = 0.f;    // Hp, gasket compression load of the operating condition
    float GMX = 0.f;      // G, diameter of the gasket load reaction
    float SIDX = 0.f;     // inside diameter of the attached cylinder
    float DPRES = 0.f;    // design pressure of the flange's side
    float SODX = 0.f;     // outside diameter of the attached cylinder
    float AVAN = 0.f;     // flange class 1 to 4; 7 to 10 the same class forced to loose factors
    float XSTFOP = 0.f;   // Sfo, flange allowable stress at the design temperature
    float WELODX = 0.f;   // D1, diameter at the back of the flange (hub or weld)
    float TKNM = 0.f;     // not used
    float HYDXI = 0.f;    // H, hydrostatic end force at the design pressure
    std::int64_t IFLG = 0;  // 0 first flange, 1 second, 2 second without bore pressure,
                            //   3 split-ring floating head
    float XSTFAT = 0.f;   // Sfa, flange allowable stress at the ambient temperature
    float XMFAC = 0.f;    // m, gasket factor (bolt-spacing limit)
    float HVALX = 0.f;    // h, hub length
    float TKAS = 0.f;     // in/out: t, flange thickness of the hub method
    float OTKAS = 0.f;    // in/out: thickness of the ring method of an optional flange
    float HGYXI = 0.f;    // Wm2, bolt load for gasket seating
    float WOPX = 0.f;     // Wm1, bolt load of the operating condition
    float GIFX = 0.f;     // out: g1, hub thickness at the back of the flange
    float ATKZ = 0.f;     // in/out: g0, hub thickness at the small end (defaulted when 0)
    float FDZ = 0.f;      // A, flange outside diameter
    float BCZ = 0.f;      // C, bolt circle diameter
    float XNDBZ = 0.f;    // a, nominal bolt diameter
    float XNOBZ = 0.f;    // n, number of bolts
    float CTPSIG = 0.f;   // not used
    float XSTBOP = 0.f;   // Sb, bolt allowable stress at the design temperature
    float XSTBAT = 0.f;   // Sa, bolt allowable stress at the ambient temperature
    float TDTEMP = 0.f;   // design temperature of the flange's side
    float SDPSIG = 0.f;   // pressure on the other side of the flange (reverse pressure)
    float SDTEMP = 0.f;   // design temperature of the other side
    float TKSF = 0.f;     // in/out: given thickness (above 0: check only); 0 at exit when
                          //   it was not positive at entry
    float ARBRQ = 0.f;    // required bolt area of the caller (least Am of the MAWP search)
    float THACT = 0.f;    // out: the final (reported) flange thickness
    float HUBLG = 0.f;    // out: 1 when B does not exceed 20 g1
    float TKGES = 0.f;    // in/out: starting thickness of the hub method when positive
    float ZZ169 = 0.f;    // above 0: A is taken as C - a
    float CFL = 0.f;      // out: bolt-spacing correction factor
    float FLAG = 0.f;     // not used
    float BPSIG = 0.f;    // upper bound of the MAWP re-evaluation pressure
    float VESSTO = 0.f;   // Sno, allowable stress of the attached cylinder, design temperature
    float VESSTA = 0.f;   // Sna, allowable stress of the attached cylinder, ambient
    float TFLTY = 0.f;    // flange type code
    float DMAWP = 0.f;    // out: flange MAWP (MAWP mode)
    float XMAWP = 0.f;    // above 0: MAWP mode
    float EMODDES = 0.f;  // modulus of elasticity at the design temperature
    float EMODRMTEMP = 0.f;  // modulus of elasticity at room temperature
    float HO = 0.f;       // out: h0 = sqrt(B g0)
    float CA = 0.f;       // corrosion allowance
    float VACPRES = 0.f;  // vacuum (external) pressure
    float VACHYD = 0.f;   // hydrostatic end force under vacuum
    float WSOPT = 0.f;    // 2: gasket-seating design bolt load W = Ab Sa
    float RIGOPT = 0.f;   // out: rigidity option in force (1 or 2)
    float DLAPR = 0.f;    // reaction diameter of a loose ring
    float DLOAD = 0.f;    // diameter of the pressure end force of a lap side (0: G)
    float FFA = 0.f;      // out: full-face gasket: A
    float FFB = 0.f;      // in/out: full-face gasket: the diameter its face ends at inside
                          //   (above 0 at entry: the gasket's own; else the bore B)
    float FFHG = 0.f;     // out: full-face gasket: hG
    float FFHR = 0.f;     // out: full-face gasket: hR
    float FFHE = 0.f;     // out: full-face gasket: hG hR / (hG + hR)
    float FFG = 0.f;      // out: full-face gasket: C - 2 hG
    float FFQB = 0.f;     // out: full-face gasket: (C - B) / 4
    float FFHGP = 0.f;    // out: full-face gasket: reaction load H'G
    float FFSTB = 0.f;    // out: full-face gasket: bending stress at the bolt circle
};

// V_FLLOAD: analyses one flange. The caller fills words 111 (Ab), 112 (W, design mode), 172
// (B), 173 (B'), 363, 407 and 408 of CompRecOut first; the results go to the arguments
// marked out and to the words of core/records/flangeload.h. Geometry or allowables that
// make the rules meaningless (B or n not positive, A not above B, Sfo, Sfa, Sb or Sa not
// positive, g0 not positive at the hub method) end the analysis with one status-log line:
// the thickness arguments keep their entry values.
void V_FLLOAD(Engine& e, FlangeLoadArgs& a);

// FFBCST: bending stress of a full-face flange across the bolt-hole section,
// S = 6 M / (t^2 (pi C - n d)). False (and S untouched) when t or pi C - n d is not
// positive.
bool FFBCST(float m, float t, float pi, float c, float n, float d, float& s);

// The external loads of a flange under the Division 2 rules: moment ME and axial force FA.
struct ExternalLoadArgs {
    float t = 0.f;       // flange thickness (0 while designing)
    float g1 = 0.f;      // hub thickness at the back of the flange
    float g0 = 0.f;      // hub thickness at the small end
    float h = 0.f;       // hub length
    float B = 0.f;       // bore
    float A = 0.f;       // outside diameter
    float C = 0.f;       // bolt circle
    float h0 = 0.f;      // hub length parameter
    float lambda = 0.f;  // flange factor lambda
    float V = 0.f;       // hub factor V
    float ME = 0.f;      // external moment
    float FA = 0.f;      // external axial force
    float hD = 0.f;      // lever arm of HD
};
struct ExternalMoment {
    float MOE = 0.f;   // moment of the external loads
    float Mo = 0.f;    // operating moment with MOE added (when MOE > 0)
    float M = 0.f;     // design moment max(Mo, Mg')
    float MB = 0.f;    // M / B
};
// EXTMOM: MOE = 4 ME (I / (0.3846 Ip + I)) (hD / (C - 2 hD)) + FA hD with the flange
// section's torsional constant Ip and I = 0.0874 lambda g0^2 h0 B / V; a term whose divisor
// is not positive is 0. With MOE > 0 the operating moment mo grows by it; M and M/B follow.
ExternalMoment EXTMOM(const ExternalLoadArgs& x, float mo, float mgScaled, float mPrev);

}  // namespace kalvo
