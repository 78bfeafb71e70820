#pragma once
// The bolting rules of a bolted flange joint: the bolt material and its allowables, the
// equivalent pressure of external loads, the bolt root areas, the bolt count limits from
// the bolt spacing, the flange outside diameter from the bolt circle and the pressure the
// bolts of a given joint carry. Lengths are in the run's length unit; a constant stated in
// inches is multiplied by the length factor u (run control word 100), an area by u^2, a
// stress in psi by the stress factor (run control word 99).

#include <cstdint>

namespace kalvo {

struct Engine;
struct BoltTable;

// Equivalent pressure of an external moment M and axial force F on a gasket of reaction
// diameter G: Peq = 16 M / (pi G^3) + 4 F / (pi G^2). 0 when neither load is positive or G
// is not positive.
float equivalentPressure(float moment, float force, float G);

// Root area of one bolt of row `index` of the bolt table, in the run's area unit; the
// placeholder 0.126 in^2 while no size is selected (index 0) or the row is outside the
// table.
float boltRootArea(const Engine& e, const BoltTable& table, long index);

// The estimate that bounds the bolt count of a bolt size.
struct BoltCountArgs {
    float N = 0.f, m = 0.f, y = 0.f;  // width, gasket factor and seating stress of gasket 1
    float D = 0.f;                    // the larger weld or hub outside diameter
    float Sf = 0.f;                   // flange allowable at the design temperature
    float P = 0.f;                    // governing design pressure
    float d = 0.f;                    // nominal bolt diameter
    float boltCircle = 0.f;           // bolt circle
    float largerCylinderOD = 0.f;     // the larger attached cylinder outside diameter
};
struct BoltCountEstimate {
    float pe = 0.f;    // Pe = (N y / 2) / (N m + D / 4), at least P
    float t = 0.f;     // estimated flange thickness, in inches (at least 0.75)
    float bmax = 0.f;  // largest bolt spacing, in the run's length unit
    long nMin = 4;     // least bolt count, a multiple of 4, at least 4
};
// Pe, t = k (0.5 D sqrt(Pe / Sf) + 0.5 in) / (1 in) with k 1.2 below 50 psi (1.0 else),
// Bmax = (2 d / (1 in) + 6 t / (m + 0.5)) in, n_min = 4 int(pi C / (4 Bmax)); 4 when the
// larger attached cylinder is at most 2.5 in across; run control word 176 above 0
// replaces n_min. A divisor that is not positive leaves n_min at 4.
BoltCountEstimate estimateBoltCount(const Engine& e, const BoltCountArgs& a);

// The bolt count the area of the previous bolt size asks for: 4 int(Ab_prev / (4 root)),
// 0 when the root area is not positive.
long countFromArea(float previousArea, float rootArea);

// The largest bolt count the minimum spacing allows: 4 int(pi C / (4 spacing)); 0 when
// the spacing is not positive.
long maxBoltCount(float boltCircle, float minSpacing);

// Flange outside diameter BC + 2 E, rounded up to the length step.
float flangeOutsideDiameter(const Engine& e, float boltCircle, float edge);

// The pressure the bolts of a given joint carry on gasket 1 (or 2):
// Ab Sb / ((2 pi b G m + ribTerm)(1 + f) + 0.7854 G^2), f = hG / hR of a full-face gasket
// (its contact outside the bolt circle loads the bolts too, as in the design's Wm1; 0 for
// any other gasket); 0 when the divisor is not positive.
float boltLimitedPressure(float Ab, float Sb, float b, float G, float m, float ribTerm,
                          float leverFactor = 0.f);

// The pressure a joint whose bolting is short of its required area Am (Ab below Am at the
// design pressure) is rated at: of Am = max(Wm1 / Sb, Wm2 / Sa, least area), only Wm1 =
// H + Hp grows with the pressure, so the bolts carry the pressure at which Wm1 / Sb = Ab
// (`boltPressure`, of boltLimitedPressure) while the parts that do not grow with it, the
// seating loads Wm2 of the joint's gaskets at Sa and the least bolt area, are within Ab.
// Where one of them is above Ab no pressure seats the joint: 0.
float shortJointPressure(float Ab, float Sa, float seating1, float seating2, float leastArea,
                         float boltPressure);

// The bolting material at a bolt size: PROP code 11 is asked again with each answer until
// it answers 0 or the material it was asked about; after 10 questions the last answer
// stands. The material asked first comes back when the first answer is 0.
struct BoltMaterialChoice {
    float material = 0.f;
    long lookups = 0;    // questions asked
    bool capped = false; // the answers never settled
};
BoltMaterialChoice boltMaterialAtSize(Engine& e, float material, float size, float temperature);

// The allowables of a bolting material looked up for one joint: Sb at the joint's bolt
// temperature and Sa at ambient (PROP code 5, 0 when not positive), with words 2 to 5 of
// the ambient answer, which the joint's record keeps. They hold for the material and the
// two temperatures they were looked up at and for nothing else: a joint at another
// temperature looks its own up.
struct BoltAllowables {
    float material = 0.f, temperature = 0.f, ambient = 0.f;  // what they were looked up at
    float sb = 0.f, sa = 0.f;
    float ambientWords[4] = {0.f, 0.f, 0.f, 0.f};  // words 2 to 5 of the ambient answer
    // These are the allowables of `m` at `t` (ambient `ta`), Sb found.
    bool holdFor(float m, float t, float ta) const {
        return sb > 0.f && m == material && t == temperature && ta == ambient;
    }
};
BoltAllowables lookUpBoltAllowables(Engine& e, float material, float temperature, float ambient);

}  // namespace kalvo
