#pragma once
// RUVOZ-rule tubesheets: what the fixed-tubesheet design keeps while it runs. Every word is
// cleared at the entry of each design call; nothing of a previous call is used.

#include <array>
#include <cstdint>
#include <functional>

#include "core/records/ruvozfix.h"

namespace kalvo {

struct Engine;

// The quantities of one trial thickness that the load cases read besides the records.
struct RuvozFixPlate {
    float shellID = 0.f, shellIDc = 0.f;      // D_s (corroded), D_s' (with the tolerance)
    float shellWall = 0.f;                    // e_s'
    float channelID = 0.f, channelIDc = 0.f;  // D_c, D_c'
    float channelWall = 0.f;                  // e_c'
    float radius = 0.f;                       // a
    float equivalentDiameter = 0.f;           // D_e
    float gasketDiameter = 0.f;               // G
    float ligament = 0.f, chartLigament = 0.f;  // mu, mu_ch
    float shearLimit = 0.f;                   // tau_a
    float pressureLimit = 0.f, thermalLimit = 0.f;  // sigma_a,P and sigma_a,T
    float extensionRequired = 0.f;            // t_x
    float groove = 0.f;                       // h_g after the groove rules
    float tubeSideReduction = 0.f;            // h_g'
    float grooveBelowAllowance = 0.f;         // h_r
};

// The values of one load-case evaluation that the stress checks read.
struct RuvozFixTerms {
    float hChart = 0.f;       // h'
    float length = 0.f;       // L
    float gamma = 0.f;        // gamma (with the band when there is one)
    float shellStiffness = 0.f;  // K_s, or K_s,b with a band
    float tubeStiffness = 0.f;   // K_t
    float stiffnessRatio = 0.f;  // K_s,t
    float xa = 0.f, xs = 0.f, xt = 0.f;
    float kwa = 0.f, kw = 0.f;
    float kc = 0.f, ks = 0.f;          // edge stiffnesses of the equivalent-pressure analysis
    float ksEdge = 0.f, kcEdge = 0.f;  // k_s', k_c' of the edge-load analysis
    float laneWidth = 0.f, pitchStar = 0.f, ligamentStar = 0.f;  // U_L, p*, mu*
    float eRatio = 0.f, nuStar = 0.f, rigidity = 0.f;            // E*/E, nu*, D*
    float chartModulus = 0.f, chartPoisson = 0.f, chartRigidity = 0.f;  // E*_ch, nu*_ch, D*_ch
    float beta = 0.f, bigXa = 0.f;     // beta, X_a
    float kts = 0.f, ktsJ = 0.f, qJ = 0.f;
    float k = 0.f;
    float z1 = 0.f, z2 = 0.f, z3 = 0.f;
    std::array<float, 5> c{};  // C_1 to C_5
    float c21 = 0.f, cm = 0.f;
    float as = 0.f, at = 0.f, agamma = 0.f;
    float j = 1.f;
    float zp = 0.f, ys = 0.f, yt = 0.f;
    bool edgeLoadAvailable = true;  // false when a chart the edge-load values need is missing
};

// The values of one load-case evaluation: the equivalent-pressure analysis with its limits
// and the edge-load analysis. The last evaluation's values stay here for the thickness
// iteration and the result keys.
struct RuvozFixCase {
    long number = 0;                        // load case 1 to 7
    float ps = 0.f, pt = 0.f, gamma = 0.f;  // p_s, p_t and gamma_c of the case
    float pe = 0.f;                         // P_e
    float sigma = 0.f, sigmaLimit = 0.f;    // tubesheet bending and its limit
    float tau = 0.f;                        // shear stress (limit tau_a)
    float shearRequired = 0.f, bendingRequired = 0.f;  // t_tau, t_sigma
    float tubeOuter = 0.f, tubeInner = 0.f;            // sigma_t,o, sigma_t,i
    float tubeHoop = 0.f, tubeRadial = 0.f;            // sigma_theta, sigma_r
    float tubeEquivalent = 0.f, tubeLimit = 0.f;       // sigma_eq,t and 1.5 S_t or S_t
    float jointLength = 0.f, jointAllowable = 0.f;     // l_j, sigma_j (0: type not known)
    float pressureStress = 0.f, euler = 0.f;           // sigma_p, sigma_E
    float lambda = 0.f, bucklingFactor = 0.f, u = 0.f;  // lambda, f_b, u
    float bucklingAllowable = 0.f;                     // sigma_bk,A
    float shellMembrane = 0.f, shellCompressive = 0.f;  // sigma_s,m, sigma_s,c
    float shellHoop = 0.f, shellRadial = 0.f;          // sigma_s,theta, sigma_s,r
    float shellEquivalent = 0.f, shellLimit = 0.f;     // sigma_eq,s and 1.5 S_s or S_s
    float stiffZ1 = 0.f, stiffZ2 = 0.f, stiffFactor = 0.f;  // Z_1', Z_2', Z_s
    float shellBending = 0.f, shellEquivalent1 = 0.f, shellBendingLimit = 0.f;
    float channelMembrane = 0.f, channelBending = 0.f;  // sigma_c,m, sigma_c,b
    float channelEquivalent = 0.f, channelLimit = 0.f;  // sigma_eq,c, 3 S_c
    // Edge-load analysis.
    float q = 0.f, q0 = 0.f;                            // Q, Q_0
    std::array<float, 4> tubeB{};                       // sigma_B1 to sigma_B4
    float tubeEqB = 0.f, tubeEqB0 = 0.f;                // sigma_eq,B, sigma_eq,B0
    float buckling = 0.f, bucklingKept = 0.f;           // sigma_bk, max(0, sigma_bk)
    float shellB1 = 0.f, shellEqB1 = 0.f, shellB2 = 0.f, shellEqB2 = 0.f;
    float shellCompressiveB = 0.f;                      // sigma_c,B
    float junctionMembrane = 0.f, junctionBending = 0.f, junctionEq = 0.f;  // m_s, sigma_bs, sigma_eq,J
    float channelJunctionMembrane = 0.f, channelJunctionBending = 0.f, channelJunctionEq = 0.f;
};

// Indices of the ten thickness-driving check flags (F1 to F10) and of the four group flags
// of the edge-load analysis.
enum RuvozFixCheck : long {
    kCheckPlateBending = 0, kCheckPlateShear, kCheckJoint, kCheckTubeEquivalent,
    kCheckShellCompression, kCheckShellEquivalent, kCheckShellBending, kCheckChannel,
    kCheckOuterBuckling, kCheckInnerBuckling
};
enum RuvozFixGroup : long { kGroupTubes = 0, kGroupShell, kGroupShellJunction, kGroupChannelJunction };

struct RuvozFixState {
    // Snapshots of CompRecOut and CompRecIn at the governing load case.
    std::array<float, ruvozfix::kRecordSize> snapshotOut{}, snapshotIn{};
    // The 24 per-case tables and the tube tables (joint allowable, buckling factor, tube
    // pressure stress, Euler stress), seven load cases each.
    std::array<std::array<float, ruvozfix::kCases>, ruvozfix::kCaseTables> caseTables{};
    std::array<std::array<float, ruvozfix::kCases>, 4> tubeTables{};
    // The ten thickness-driving check flags and the governing-case bookkeeping.
    std::array<float, 10> checkFlags{};
    float largestRequired = 0.f;
    float lastIncreaseCase = 0.f;
    float lastIncreaseIndex = 0.f;
    std::int64_t roundedPass = 0;

    // Fixed once per call.
    float k = 1.f;                  // 1 front, 2 rear
    float startPass1 = 0.f, startPass2 = 0.f;
    std::int64_t passCount = 3;     // 3 without, 2 with the expansion joint's pass
    std::int64_t jointType = 0;     // tube-to-tubesheet joint type code
    bool thicknessCheckArmed = false;  // the material may change with the thickness
    float jointWall = 0.f;          // t_J of the expansion joint (0: not known)
    float channelAllowable = 0.f, shellPressure = 0.f, tubePressure = 0.f;
    bool stopped = false;           // the design of this tubesheet cannot go on

    RuvozFixPlate plate{};
    RuvozFixTerms terms{};
    RuvozFixCase last{};  // the last load-case evaluation
    // The edge-load group flags (tubes, shell, shell junction, channel junction) of the last
    // evaluation, 1 when set.
    std::array<float, 4> groupFlags{};
    // Status log lines written once per call: an unknown joint type, and each kind of zero
    // divisor of the load cases (bit per kind).
    bool jointTypeReported = false;
    std::uint32_t divisorsReported = 0;

    // The thickness iteration of the call: thickness raises made, thickness-dependent
    // material changes made, and whether either reached its bound (then the thickness or
    // the material reached stands).
    std::int64_t raises = 0;
    std::int64_t materialChanges = 0;
    bool raisesStopped = false;
    bool materialsStopped = false;

    // The chart lookup the evaluation uses; empty: the engine's charts (TSCHRT). Tests put
    // a stand-in here. Not cleared at entry.
    std::function<float(Engine&, float chart, float x, float c)> chart;
    // The material valid for a tubesheet of the material and effective thickness given
    // (0 or the same number: no change); empty: the material data (PROP). Tests put a
    // stand-in here. Not cleared at entry.
    std::function<float(Engine&, float material, float thickness)> materialFor;
};

// The U-tube tubesheet design: the curve flag handed to the effective elastic constants. 0
// at the start of a run, so that the first evaluation of the run reads the h/p = 2 curves
// and every later one the actual h/p; a run's later designs keep it.
struct RuvozUTubeState {
    std::int64_t curveFlag = 0;
};

// The floating-head tubesheet design keeps nothing from one call to the next: its marks
// (confirming pass, material-based allowable) live in the call. Only the chart lookup is
// kept; empty: the engine's charts (TSCHRT). Tests put a stand-in here.
struct RuvozFloatState {
    std::function<float(Engine&, float chart, float x, float c)> chart;
    // The maximum allowable pressures of the plate the design ended on, per tubesheet (0 the
    // stationary, 1 the floating one) and side (0 shell, 1 tube): the MAWP of the corroded
    // plate at the design temperature and the MAP of the new plate at the ambient
    // temperature, each the smallest of the bending and the shear pressure of the load
    // cases and, on the side whose pressure loads it, the pressure the flanged extension
    // carries. All 0 when no design ran.
    struct Rating {
        float designTemp = 0.f, allowable = 0.f;
        float ambientTemp = 0.f, ambientAllowable = 0.f;
        std::array<float, 2> mawp{}, map{};
    };
    std::array<Rating, 2> rating{};
};

struct RuvozState {
    RuvozFixState fixed{};
    RuvozUTubeState utube{};
    RuvozFloatState floating{};
};

}  // namespace kalvo
