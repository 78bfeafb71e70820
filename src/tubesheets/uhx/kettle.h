#pragma once
// The kettle shell of a fixed-tubesheet unit in the UHX-13 analysis, and the external
// analysis of a flanged-and-flued expansion joint as the fixed analysis runs and evaluates
// it.

#include <cstdint>
#include <functional>

namespace kalvo {

struct Engine;

// FFEJLM: whether the kettle reducer (component 126) lies within the conditions of
// applicability of the kettle model. With alpha the half-apex angle (master cell (9, 130)),
// L1 the reducer length, t its thickness (no corrosion allowance), DL its outside diameter
// less 2t (else the kettle inside diameter) and DS its small-end inside diameter (exactly 0:
// the shell OD less 2t), and m the integer of input 1109, the checks in order are
//   m = 2 and alpha > 60 (920), m not 2 and alpha > 30 (919),
//   L1/DS outside 0.5 to 1.5 (958 when m = 2, else 957; a DS of 0 or less fails it),
//   DL > 2.17 DS, the product formed in single precision (960 when m = 2, else 959).
// The first that fails posts its Warning for component 126 (run control word 10 stays 126)
// and gives 0; all passing gives 1. The flag also goes into FixTshShellCom words 41-42.
std::int64_t FFEJLM(Engine& e);

// The arguments of the kettle shell model FFEJKR that it reads and writes.
struct KettleModelArgs {
    float shellExpansion = 0.f;   // alpha s,m
    float tubeExpansion = 0.f;    // alpha t,m
    float shellPoisson = 0.f;     // nu s
    float shellModulus = 0.f;     // Es
    float thickness = 0.f;        // h, the working tubesheet thickness
    std::int64_t springRate = 0;  // out: Ks, a whole number
    float condition = 1.f;        // 1 corroded, 2 new
    float tubeMeanTemp = 0.f;     // Tt,m of the load case
    float referenceTemp = 0.f;    // Ta
    float shellMeanTemp = 0.f;    // Ts,m of the load case
    float shellLength = 0.f;      // L between the inner tubesheet faces
    float gamma = 0.f;            // out: differential axial expansion
    float shellID = 0.f;          // out: e
    float shellThickness = 0.f;   // out: f
    float shellModulusOut = 0.f;  // out: Es
    float effectivePoisson = 0.f;  // out: nu's
    float shellSideTshCorrosion = 0.f;  // in/out: set 0 in the new condition
    float tubeSideTshCorrosion = 0.f;   // out: set 0 in the new condition
};

// FFEJKR: the axial spring rate Ks, the differential expansion gamma and the effective
// Poisson ratio nu's of the kettle shell: two courses of the shell (length u, K3), two
// reducers (L1, K1 with the factor 0.8) and the kettle cylinder (L2, K2) in series,
//   Ks = K1 K2 K3 / (2 K1 K2 + 2 K2 K3 + K3 K1), truncated to a whole number,
//   gamma = at (Tt - Ta) L - a127 (Ts - Ta) L2 - 2 a126 (Ts - Ta) L1 - 2 as (Ts - Ta) u,
// and nu's from the reducer's cone term T. A kettle cylinder length of 0 (cell and input
// 557) takes the tube length less the projections, 2h, 2u, 2 L1 and twice the shell-side
// tubesheet allowance; the new condition remembers it and later corroded calls of the run
// reuse it. Writes FixTshShellCom words 1 to 40 and element `condition` of KettleShellCom.
// Where a length, thickness or modulus of the kettle parts is 0 or less (or a spring rate
// or A is not positive), Ks = 0, gamma the plain shell form at (Tt - Ta) L - as (Ts - Ta) L,
// nu's = nu s, the words that could not be formed stay 0 and a status-log line names
// component 126.
void FFEJKR(Engine& e, KettleModelArgs& a);

// The kettle shell model for the load case in hand of the fixed-tubesheet analysis
// (e.uhx.fixed): FFEJKR with the tubesheet record in CompRecOut (alpha s,m word 51, alpha t,m
// 49, nu s 40, Es 33, L 158), the working thickness h, the condition, Ta and the case's mean
// metal temperatures. The tubesheet allowances (record words 161 and 217) go in and come
// back as the model leaves them (0 in the new condition). Returns the model's arguments:
// Ks, gamma and nu's among them.
KettleModelArgs fixedKettleShell(Engine& e);

// The step that runs the external joint analysis (EJXRUN); a test replaces it.
struct ExtJointSteps {
    std::function<void(Engine&, long set, long rowsFlag)> EJXRUN;
};
ExtJointSteps extJointSteps();

// The spring-rate runs at the start of a front-tubesheet call when input 586 is 2: set 1
// with the joint's corrosion allowance (JointSummaryRec word 46) gives master cell
// (18, 118), set 2 without it gives (17, 118); a positive input 1383 or 1398 replaces the
// rate; the cells go into JointSummaryRec words 52 and 53. A rate that is no number or
// lies beyond the single-precision range gives 0. Nothing when input 586 is not 2.
void jointSpringRuns(Engine& e, const ExtJointSteps& steps = extJointSteps());

// The final runs after the design call when input 586 is 2: input 19 of the component = 1,
// condition 1 with the corrosion allowance and condition 2 without it, each returning its
// rows, then EJSTRS. `condition` is left at 2. Nothing when input 586 is not 2.
void jointFinalRuns(Engine& e, float& condition, const ExtJointSteps& steps = extJointSteps());

// EJSTRS: evaluates the rows of both sets against the joint allowables S (JointSummaryRec
// word 50) and SPS (word 49): values 1 to 6 of a row against its allowable (types 1, 4 to
// 7: SPS; types 2, 3: 1.5 S, or SPS for a knuckle row, "Inner K" or "Outer K" in its second
// text; another type: the allowable of the row before it), values 7 to 10 against SPS,
// each excess a Warning for component 117 (893, 894, 895, 893, 894, 895, 897, 897, 898,
// 898) and a "*" mark; then the envelopes over all 50 rows of both sets, the per-type
// maxima (types 1 to 7, knuckle rows of types 2 and 3 left out) and the per-type summary.
// At most 50 rows are evaluated.
void EJSTRS(Engine& e);

}  // namespace kalvo
