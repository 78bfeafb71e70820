#pragma once
// The walls of pressure parts: the work values of the cylinder, head and cover designs,
// kept from one restart of a design to the next within one call and cleared when a call
// begins.

#include <array>
#include <cstdint>

#include "core/block.h"

namespace kalvo {

// Work values of one cylinder design under internal pressure (lengths, stresses and
// temperatures in the run's units).
struct CylinderWork {
    long component = 0;
    bool nozzle = false;
    long host = 0;  // the component a nozzle neck sits on
    long side = 0;  // 1 shell side, 2 tube side, 0 none
    // Material.
    float material = 0.f;         // m, the material number in use
    float plateEquivalent = 0.f;  // m_p
    long cls = 0;                 // material class
    long type = 0;                // material type index
    float thicknessLimit = 0.f;   // L_t: above it the radiography class rises
    bool pipe = false;
    float tol = 0.f;  // 0.875 for pipe, 1 for plate
    // Stresses and temperatures.
    float S = 0.f, Sc = 0.f, S85 = 0.f, Sg = 0.f, Sd = 0.f;
    float Tc = 0.f;
    float data2 = 0.f, data3 = 0.f, data4 = 0.f, data5 = 0.f;  // design code 2 material words
    // Joints.
    float E = 0.f, E2 = 0.f, Ec = 0.f;
    float L = 0.f;  // radiography class
    bool forced = false;
    // Allowances and cladding.
    float c = 0.f, cThk = 0.f, x = 0.f;
    float tcl = 0.f, q = 0.f, Scl = 0.f;
    long cladOption = 0;
    // Geometry.
    float Ro = 0.f, Ri = 0.f, Do = 0.f, Dic = 0.f, Di = 0.f;
    long temaDiameter = 0;  // whole inches
    std::int64_t sizeIndex = 0;
    // Thicknesses.
    float treq = 0.f, treqCold = 0.f, tE2 = 0.f, tT = 0.f, tmin = 0.f, tsel = 0.f, t = 0.f;
    float tpr = 0.f, u = 0.f, tav = 0.f, tstd = 0.f, tUG45 = 0.f, tb3 = 0.f;
    // Pressures.
    float mawp = 0.f, map = 0.f;
    // Restart bookkeeping.
    bool ug16Done = false;  // the UG-16(b) minimum has sent a pipe back to its schedules
    int replacements = 0;   // material replacements in this call
    bool replacementCapped = false;
    bool radiusRestarted = false;  // the Division 2 inside-radius restart has run
    // A Division 2 wall designed from the outside diameter: the passes on the inside radius
    // of a selected wall, the wall whose radius the pass in hand uses, and the least wall
    // (one found to carry its own formula).
    int radiusPasses = 0;
    float radiusWall = 0.f, radiusFloor = 0.f;
};

// Work values of one head or cover design under internal pressure (V_VCOVX); cleared when
// a call begins, kept across the restarts of that call.
struct CoverWork {
    long component = 0;
    float material = 0.f;
    long cls = 0, type = 0;
    float tensile = 0.f, thicknessLimit = 0.f;
    bool pipe = false;
    float tol = 0.f;
    float S = 0.f, S0 = 0.f, Sc = 0.f, Ssh = 0.f, Tc = 0.f, Scl = 0.f, q = 1.f;
    float E = 0.f, L = 0.f, startL = 0.f;
    bool raised = false;  // the joint rules raised the level for the actual thickness
    float c = 0.f, tg = 0.f, ax = 0.f, tcl = 0.f;
    long cladOption = 0;
    float Do = 0.f, Di = 0.f;
    float treq = 0.f, tE1 = 0.f, tsp = 0.f, tmin = 0.f, tT = 0.f, tp = 0.f, t = 0.f, u = 0.f;
    // The end formulas' required thickness (with E and with E = 1) before the ASME rules
    // take the larger, and what the design adds to the required thickness after that.
    float tEnd = 0.f, tEndE1 = 0.f, treqAdded = 0.f;
    float K = 0.f, K1 = 0.f, K2 = 0.f, R = 0.f, r = 0.f, M = 0.f, shape = 0.f;
    float es = 0.f, ey = 0.f, eb = 0.f, aux = 0.f, beta = 0.f;
    float mawp = 0.f, map = 0.f;
    std::int64_t sizeIndex = 0;
    int replacements = 0;
    // Words 2 to 5 of the material data after the allowable-stress look-up (the strength
    // values and their factors under the RUVOZ rules); zeros when the stress was given.
    std::array<float, 4> matWords{};
    // The thickness the torispherical knuckle and chart check reached (before the end rules
    // raised it), and the rules that set the thickness and the MAWP (headrule codes).
    float tCheck = 0.f;
    long rule = 0, mawpRule = 0;
    float ruleT = 0.f, ruleFactor = 0.f, ruleLength = 0.f;
    float ug34P = 0.f, mawpC = 0.f;  // UG-34's pressure of a flat cover and its C there
    // UG-34's C = 0.33 m of a flat cover, m = tr / ts of the cylinder it is welded into, at
    // the pressure the cover is rated at: whether C follows m, the opening factor f, and the
    // cylinder's radii (0: not its formula's), stresses, efficiency E2 and walls ts, hot and
    // corroded or new and cold.
    bool cFollows = false;
    float cOpening = 1.f, cylRo = 0.f, cylRiHot = 0.f, cylRiNew = 0.f, cylS = 0.f, cylSc = 0.f;
    float cylE2 = 1.f, cylTsHot = 0.f, cylTsNew = 0.f;
};

// The values of a flat end welded to its cylinder that the report's formula page of a front
// (5), rear (6) or shell (7) cover prints: the opening diameter, e_a / (D sqrt(P/f_m)), C1 and e_b.
struct FlatEndValues {
    float opening = 0.f, ratio = 0.f, c1 = 0.f, eb = 0.f;
};

// Heads and covers: the work block of the head, cover and cone calculations (word 9 the
// small-end thickness and word 81 the small-end corroded inside diameter of a conical
// cover), the work table of the look-up QQQ, and the once-per-run dump of the welded flat
// end.
struct HeadState {
    CoverWork cover;
    Block<float, 200, "HeadWork"> headWork{};
    static constexpr long kTablePoints = 25;
    Block<float, kTablePoints, "QQQ x"> tableX{};
    Block<float, kTablePoints, "QQQ y"> tableY{};
    bool wefcDumped = false;
    std::array<FlatEndValues, 3> flatEnd{};
};

struct WallState {
    CylinderWork cylinder;
    HeadState heads;
};

}  // namespace kalvo
