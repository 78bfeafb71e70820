#pragma once
// Flange rigidity of ASME VIII-1 Appendix 2-14: the rigidity index of an integral flange,
// J = 52.14 V M / (lambda E g0^2 h0 KI), and of a loose flange, J = 109.4 M / (E t^3 ln K KL),
// each for the operating moment with the modulus at the design temperature and for the
// gasket-seating moment with the modulus at room temperature. A flange passes when J does
// not exceed 1. FLRIGD serves the design of a flange (method choice, thickness raise,
// stored indices and rigidity-limited pressures); FLRIGM the MAWP search (indices and
// method choice only).

namespace kalvo {

struct Engine;

// Arguments, in the order of the flange analysis's call.
struct RigidityArgs {
    float mo = 0.f;            // operating moment
    float mg = 0.f;            // gasket-seating moment
    float v = 0.f;             // integral flange factor V
    float lambda = 0.f;        // flange factor lambda
    float eDesign = 0.f;       // modulus of elasticity at the design temperature
    float eRoom = 0.f;         // modulus of elasticity at room temperature
    float g0 = 0.f;            // in/out: hub thickness at the small end (0 for a ring)
    float h0 = 0.f;            // hub length parameter
    float typeCode = 0.f;      // flange type code
    float t = 0.f;             // in/out: flange thickness (raised by FLRIGD)
    float k = 0.f;             // ratio K of flange outside to inside diameter
    float corrosion = 0.f;     // corrosion allowance
    float mawpSwitch = 0.f;    // MAWP switch of the caller (not used)
    float rerun = 0.f;         // out: 1 when t was raised and the analysis must run again
    float thicknessGiven = 0.f;  // 1: the thickness is the user's and is never raised
    float pressure = 0.f;      // design pressure P
    float option = 0.f;        // out: the rigidity option (1 reported only, 2 acting)
    long looseFlag = 0;        // loose-method flag of the caller
    long optionalPair = 0;     // 1: the flange may be taken as integral or loose
    long method = 0;           // out: 1 integral, 2 loose, 0 no choice made
    float looseSeating = 0.f;   // out: the loose seating index (FLRIGM: the chosen method's)
    float looseOperating = 0.f; // out: the loose operating index (FLRIGM: the chosen method's)
    float tHub = 0.f;          // thickness by the hub method
    float tRing = 0.f;         // thickness by the ring method
};

inline constexpr long kRigidityIntegral = 1;
inline constexpr long kRigidityLoose = 2;
// Raises of a ring-only flange in one call at most.
inline constexpr int kMaxRigidityRaises = 200;

// FLRIGD: indices, method choice, thickness raise, record words 309 to 324 of CompRecOut,
// and the rigidity cells of the current component (run control word 10).
void FLRIGD(Engine& e, RigidityArgs& a);
// FLRIGM: indices and method choice; writes g0, option, method and the two indices only.
void FLRIGM(Engine& e, RigidityArgs& a);

}  // namespace kalvo
