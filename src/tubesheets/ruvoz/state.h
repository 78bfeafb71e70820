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

    // The chart lookup the evaluation uses; empty: the engine's charts (TSCHRT). Tests put
    // a stand-in here. Not cleared at entry.
    std::function<float(Engine&, float chart, float x, float c)> chart;
};

struct RuvozState {
    RuvozFixState fixed{};
};

}  // namespace kalvo
