#pragma once
// Shells, heads and covers: the work values of the design routines, kept from one restart
// of a design to the next within one call and cleared when a call begins.

#include <cstdint>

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
};

struct ShellState {
    CylinderWork cylinder;
};

}  // namespace kalvo
