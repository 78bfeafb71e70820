#pragma once
// The body flanges of the exchanger (slots 17 to 23) in the component loop: the rib
// thickness of the pass partitions, the class, rating and dimensions of standard B16.5
// flanges, the order in which the bolted joints are calculated, the blind covers of
// standard size, the groove defaults and the corrosion allowance on flange thicknesses.
// The step itself (V_FLGS) is declared with the other steps in flanges/steps.h.

#include <cstdint>
#include <vector>

namespace kalvo {

struct Engine;

// One call of the flange calculation: the flange in hand (run control word 10), the joint
// case of the case tables (1 to 10), the flag (0 ordinary, 1 rear joint of rear heads 81 to
// 89, 4 rear cover joint of rear heads 41 to 49) and whether the stop flag (run control
// word 12) is read after it.
struct JointCall {
    long component = 0;
    long jointCase = 0;
    long flag = 0;
    bool readsStop = true;
};

// The bolted joints of the exchanger in the order they are calculated, from the flanges
// that exist (material above 0), their types, the head codes and the exchanger kind.
// `skipsCovers` is set when the blind-cover step is left out (double tubesheets of kinds 2
// and 4).
std::vector<JointCall> bodyJointCalls(const Engine& e, bool& skipsCovers);

// The body flange step with the calculation of each joint made by `design` (V_FLG in the
// component loop): V_FLGS is bodyFlangeStep(e, V_FLG).
using JointDesign = void (*)(Engine& e, float jointCase, float flag);
void bodyFlangeStep(Engine& e, JointDesign design);

// Reaction diameter G of the gasket of a standard flange: outside diameter less 2b, b =
// 0.5 sqrt(N / 2) with the width N in inches (u: run's length units per inch), when N is
// above 1/4 in; else outside diameter less N.
float standardReactionDiameter(float gasketOD, float N, float u);

// The side data of a joint that the calculation keeps for its later steps.
struct JointSide {
    float radiography = 0.f;  // radiography class of the joint's side
    float corrosion = 0.f;    // corrosion allowance of the joint's side
};
// The joint's work record (e.flanges.compWork) from the case row of `jointCase` (1 to 10)
// with `flag`: the record cleared, the design code and TEMA class, the pass-partition rib
// width and length, the minimum bolt size, the joint's components, materials and types, and
// the design conditions of the two sides. Returns the side data the later steps use.
JointSide assembleJointWork(Engine& e, long jointCase, float flag);

// The hand-over after the design of joint k (V_SPCFL's five records in the record buffer):
// the records stored under key k, the tubesheet values of flanges 17 and 18 (and of 21 with
// front head code 31) in the tubesheet pairs and the bolt loads of the tubesheet analyses,
// column 18 of k = the design bolt load.
void storeJointDesign(Engine& e, long k);

// V_FLG: the calculation of one bolted joint (case and flag as JointCall says).
void V_FLG(Engine& e, float jointCase, float flag);

// Gasket factor check: the factor n = (1 + sqrt(y / (180 s))) / 2 that goes with the
// seating stress y (s the stress factor, run control word 99), rounded to the nearer
// quarter (ties down). Returns the recommended factor; `apart` is set when it differs from
// m by more than 1/4 and y / s is at least 10100 psi.
struct GasketFactorCheck {
    float recommended = 0.f;
    bool apart = false;
};
GasketFactorCheck gasketFactorCheck(float y, float m, float stressFactor);
// GSKMYC: the check above for the gasket of `gasketSlot`, posting note 869 for it (values the
// recommended factor and m); run control word 10 is restored.
void GSKMYC(Engine& e, float y, float m, long gasketSlot);

// GSKCRC: gasket stresses of a tubesheet clamped between flanges 17 and 21 (joint case 5)
// against the limits of the two flanges. Seating stresses y1, y2 not above 0 take the
// fall-backs; a limit not above 0 checks nothing. Warning 870 for flange 17 (21) when y / s
// is at least 10100 psi and the stress exceeds the limit; run control word 10 stays at the
// flange last named.
struct ClampedGasketCheck {
    long jointCase = 0;
    float stress1 = 0.f, stress2 = 0.f;   // gasket stresses at the two faces
    float y1 = 0.f, y2 = 0.f;             // seating stresses of the two gaskets
    float limit17 = 0.f, limit21 = 0.f;   // gasket stress limits of flanges 17 and 21
    float fallbackY17 = 0.f, fallbackY21 = 0.f;
};
void GSKCRC(Engine& e, const ClampedGasketCheck& c);

}  // namespace kalvo
