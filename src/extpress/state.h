#pragma once
// External pressure, buckling and conical transitions: the work blocks and the values the
// steps keep between calls within one run.

#include <array>
#include <cstddef>

namespace kalvo {

// ---- Cone-to-cylinder junctions: work blocks, check state, analysis state ----

// A block of single-precision words numbered from 1, as the design steps address them.
template <std::size_t N>
struct WordBlock {
    std::array<float, N> words{};
    float& w(std::size_t k) { return words.at(k - 1); }
    float w(std::size_t k) const { return words.at(k - 1); }
};

// CompWork: words 1-120 the cylinder's component record, 121-240 the cone's, copied in by
// the caller of a junction check. HeadWork: the head, cover and cone work block (words 98
// to 101 the cone end loads the junction analysis reads). ConeJuncRec: the result record of
// one junction check.
struct CompWorkBlock : WordBlock<480> {};
struct HeadWorkBlock : WordBlock<200> {};
struct ConeJuncRecBlock : WordBlock<100> {};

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
    CompWorkBlock compWork;
    HeadWorkBlock headWork;
    JunctionCheckState junctionCheck;
    ConeJunctionState coneJunction;
    KnuckleJunctionState knuckleJunction;
    // Division 2 record values the junction analysis reads until the buckling material
    // records are joined: Poisson's ratio and allowable stress of the shell (record 1 of the
    // cylinder records) and of the kettle reducer.
    float div2ShellPoisson = 0.f, div2ShellAllowable = 0.f;
    float div2ConePoisson = 0.f, div2ConeAllowable = 0.f;
};

}  // namespace kalvo
