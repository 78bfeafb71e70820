#pragma once
// External pressure, buckling and conical transitions: what the chart factors keep from
// one call to the next within a run, and the Division 2 material records.

#include <array>
#include <cstdint>

#include "extpress/div2records.h"

namespace kalvo {

// ChartRecord: one record of the material chart file V_EXPCHR.PDA (1088 bytes,
// little-endian): the (A, B psi) points of up to 10 curves, 120 points in all, curve 1
// first; the curve parameters (deg F, or yield strength in psi for chart 103); the modulus
// of each curve (10^6 psi; 0: not given); the curve count (0: no data); the points of each
// curve; the B limit (psi).
struct ChartRecord {
    std::array<float, 120> a{};
    std::array<float, 120> b{};
    std::array<float, 10> parameter{};
    std::array<float, 10> modulus{};
    std::int32_t curves = 0;
    std::array<std::int32_t, 10> points{};
    float bLimit = 0.f;
};
static_assert(sizeof(ChartRecord) == 1088);

// The chart factors' memory of the run: the record last read (number 0: none) and the
// chart number of the last call.
struct ChartCache {
    std::int64_t recordNumber = 0;
    ChartRecord record{};
    std::int64_t lastChart = 0;
};

// The shell's buckling check under the combined design loads: what the Division 2
// buckling report prints. Combination c = 1..8 at index c - 1, pressure case j at index
// j - 1 (1 internal, 2 external), bending sign s at index s - 1 (1 +, 2 -).
struct CombinedLoadResults {
    template <typename T>
    using PerCase = std::array<std::array<T, 2>, 8>;                     // [c][j]
    using PerSign = std::array<std::array<std::array<float, 2>, 2>, 8>;  // [c][j][s]
    using PerComb = std::array<float, 8>;  // [c]: the external-pressure case

    bool computed = false;
    // Design pressures (stress units) and loads as the combinations take them: the
    // internal design pressure, its static head, the external pressure (negative; 0: no
    // external-pressure case); the axial loads 1, 2, 5 and 6 (load 1 the dead load) and
    // the moments 3 and 4.
    float P = 0.f, Ps = 0.f, Pe = 0.f;
    std::array<float, 4> axialLoads{};
    std::array<float, 2> designMoments{};
    float S = 0.f;      // allowable stress of the equivalent-stress check
    float theta = 0.f;  // angle of the point checked (degrees)
    // Combination loads.
    PerCase<float> pressure{}, force{}, moment{}, torsion{}, shear{};
    // Stresses.
    PerSign hoop{}, axial{}, tau{}, sigma1{}, sigma2{}, sigma3{}, equivalent{};
    PerCase<float> fa{}, fb{}, fv{};
    // Allowable stresses and their factors.
    float Fxa1 = 0.f, Fxa = 0.f, Fxe = 0.f, Fca = 0.f, Fba = 0.f, Fve = 0.f, Fva = 0.f;
    float lambdaC = 0.f, Cx = 0.f, Cxe = 0.f, Cv = 0.f, alphaV = 0.f, etaV = 0.f, gamma = 0.f;
    float FS = 0.f, Fha = 0.f;
    // External-pressure interaction and interaction ratios (external pressure case).
    float C2 = 0.f, Fe = 0.f;
    PerComb C1{}, C3{}, C4{}, C5{}, Fxha{}, Fhxa{}, Fah{}, Fbha{}, Fhba{}, Fvha{}, Fhva{};
    PerComb Ks{}, delta{}, ratio{}, ratioNoPressure{};
    PerComb fx{};  // axial compressive stress that enters Fxha
    // The interaction ratio by the form it was taken from (0: lambdaC <= 0.15; 1 and 2:
    // 0.15 < lambdaC <= 1.2 with fa/(Ks Fah) at or above 0.2, and below; 0 where the form
    // does not apply) and fa/(Ks Fah); the same with Fxa or Fca and Fba.
    std::array<PerComb, 3> ratioForm{}, ratioFormNoPressure{};
    PerComb axialRatio{}, axialRatioNoPressure{};
    // Governing values: per family (Fah, Fbha, Fhba, Fvha, Fhva) and pressure case the
    // maximum and the combinations that reach it; per sign and pressure case the
    // combination with the largest equivalent stress.
    struct Governing {
        std::array<float, 2> max{};
        std::array<std::array<bool, 8>, 2> reached{};
    };
    std::array<Governing, 5> governing{};
    std::array<std::array<int, 2>, 2> equivalentCombination{};  // [j][s]: 1..8
    // [j][s][c]: c + 1 where combination c's equivalent stress is the largest, else 0.
    std::array<std::array<std::array<int, 8>, 2>, 2> equivalentMarks{};
    // Geometry.
    float Do = 0.f, t = 0.f, c = 0.f, D = 0.f, Dc = 0.f, tc = 0.f, R = 0.f, Rm = 0.f;
    float reinforcement1 = 0.f, reinforcement2 = 0.f, A = 0.f, Z = 0.f, fh = 0.f, fxp = 0.f;
    float rg = 0.f, Mx = 0.f, K = 0.f, Lu = 0.f, Ew = 0.f;
    float RiOverT = 0.f;      // inside radius of the component data over t
    float DoT = 0.f;          // Do / tc
    float MxLimit = 0.f;      // 4.347 Do/tc, the bound of Mx for Cv
    float slenderness = 0.f;  // K Lu / rg
    float FxeOverFS = 0.f, FveOverSy = 0.f, Ey = 0.f;
    // Shape tolerance (for the report only).
    float c1 = 0.f, d1 = 0.f, n = 0.f, Lec = 0.f, ec = 0.f, e = 0.f, e0 = 0.f, Le = 0.f, Fq = 0.f,
          FqValue = 0.f;
};

// ---- Cone-to-cylinder junctions: check state, analysis state ----
// (The component work record is e.store.work, the head work block e.walls.heads.headWork.)

// What one junction check keeps for the next: the cylinder thickness required at the
// latest large end, the cone area of the latest small end, the cylinder thickness at the
// start of a band sizing.
struct JunctionCheckState {
    float tReqS = 0.f;
    float coneArea = 0.f;
    float t0 = 0.f;
};

// Per pressure case i and sign j of the equivalent line load.
using CaseSign = std::array<std::array<float, 2>, 2>;

// The forces and stresses of one side of one junction end (cylinder or cone).
struct JunctionSide {
    std::array<float, 2> MP{}, QP{};  // pressure moment and shear per case
    float beta = 0.f;                 // shell parameter
    float Kpc = 0.f;                  // bending factor (1.0)
    float Rc = 0.f;                   // cone radius (cone sides)
    CaseSign MX{}, M{}, QX{}, Q{}, Qc{}, Ns{}, Ntheta{};
    CaseSign sm{}, sb{}, smPlus{}, smMinus{}, tm{}, tb{}, tmPlus{}, tmMinus{};
};

// The Division 2 analysis of the two junctions of the kettle reducer.
struct ConeJunctionState {
    // Reloaded at every call.
    float rk = 0.f, rf = 0.f;       // knuckle radii at the large and small end
    std::array<float, 2> P{};       // pressures of cases 1 and 2
    float nu = 0.f, S = 0.f, S3 = 0.f;     // cylinders
    float nuc = 0.f, Sc = 0.f, Sc3 = 0.f;  // cone
    float DL = 0.f, DS = 0.f;
    float coneThk = 0.f, largeThk = 0.f, smallThk = 0.f;
    float alpha = 0.f;  // degrees, at least 10
    float c = 0.f;
    float tc = 0.f, tL = 0.f, tS = 0.f, RL = 0.f, RS = 0.f;
    // Analysis (mode 1).
    bool analysed = false;  // a mode-1 analysis ran in this run
    float Lmin = 0.f, Lc = 0.f;
    float RLtL = 0.f, tctL = 0.f, RStS = 0.f, tctS = 0.f;
    float HL = 0.f, HS = 0.f, B = 0.f;
    float FL = 0.f, ML = 0.f, FS = 0.f, MS = 0.f;
    CaseSign XL{}, XS{};
    std::array<std::array<float, 11>, 8> rows{};  // sets A to H, rows c1 to c11
    float CLPM = 0.f, CLPQ = 0.f, CLXM = 0.f, CLXQ = 0.f;
    float CSPM = 0.f, CSPQ = 0.f, CSXM = 0.f, CSXQ = 0.f;
    JunctionSide largeCyl, largeCone, smallCyl, smallCone;
};

// The knuckled large-end junction analysis.
struct KnuckleJunctionState {
    bool analysed = false;
    float alphaDeg = 0.f, alpha = 0.f;  // degrees and radians
    float DL = 0.f, c = 0.f, rk = 0.f, rkc = 0.f;  // r_k and r_k' = r_k + c
    float tk = 0.f, tL = 0.f, RL = 0.f;
    float FL = 0.f, ML = 0.f;
    float S = 0.f;
    float Lk = 0.f, arc = 0.f;  // L_k and alpha r_k'
    float tk3 = 0.f, ratio = 0.f;  // 3 t_k and r_k / (D_L / 2)
    bool compact = false;
    std::array<float, 2> P{}, Rc{};
    // Compact case.
    std::array<float, 2> Rm{};
    CaseSign Pe{}, stheta{}, ss{};
    // Non-compact case.
    float phi1 = 0.f, phi2 = 0.f, Rm1 = 0.f, Rm2 = 0.f;
    std::array<CaseSign, 2> PeN{}, sthetaN{}, ssN{};  // per junction j: [j][i][k]
};

struct ExtPressState {
    ChartCache charts;
    CombinedLoadResults combinedLoads;
    JunctionCheckState junctionCheck;
    ConeJunctionState coneJunction;
    KnuckleJunctionState knuckleJunction;
};

}  // namespace kalvo
