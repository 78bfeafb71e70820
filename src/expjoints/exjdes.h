#pragma once
// Design and check of a thick flanged-and-flued expansion joint for one condition (new or
// corroded): the geometry defaults, the outer cylinder, the moduli and allowables, the
// plate-and-shell analysis, the flange and cylinder checks, the fatigue life, the joint's
// record (key 118 new, key 119 corroded) and the inputs of the external analysis.

#include <array>
#include <cstdint>
#include <functional>

namespace kalvo {

struct Engine;
struct ExjanaArgs;

// The arguments of the single-condition design, in their order. Lengths in the run's length
// unit, stresses and pressures in its stress unit, moduli in millions of the stress unit.
// "in/out" values are written back.
struct FluedDesignArgs {
    std::int64_t option = 0;        // 9: a failed outer-cylinder check also sets flag 6
    float designTemp = 0.f;         // shell-side design temperature
    float material = 0.f;           // joint (flange) material number
    float outerMaterial = 0.f;      // outer-cylinder material number
    float shellMaterial = 0.f;
    float Ds = 0.f;                 // shell outside diameter
    float ts = 0.f;                 // shell thickness
    float odToUse = 0.f;            // outside diameter used when above the required one; 0 none
    float flangeThickness = 0.f;    // > 0 check mode; 0 design mode (minimum thickness)
    float outerThickness = 0.f;     // > 0 given, 0 designed, < 0 no outer cylinder
    float innerKnuckle = 0.f;       // ra: > 0 given, -1 none, else 3 x flange thickness
    float outerKnuckle = 0.f;       // rb: the same
    float innerFlange = 0.f;        // in/out fa: > 0 given, -1 none, 0 one inch
    float outerFlange = 0.f;        // in/out fb: the same
    float shellLength = 0.f;        // shell length between the tubesheets
    float halfWidth = 0.f;          // half width of the outer cylinder; 0 one inch; < 0 none
    float shellModulus = 0.f;       // Es (not read when shell and joint material are one)
    float jointModulus = 0.f;       // Ef; 0 from the material
    float outerModulus = 0.f;       // in/out Eo; 0 from the material
    std::int64_t elements = 1;      // n joint elements in series
    float Ps = 0.f, Pt = 0.f;       // shell-side and tube-side design pressure
    std::array<float, 3> newLoads{};       // Pd, P's, P't of the new condition
    std::array<float, 3> corrodedLoads{};  // Pd, P's, P't of the corroded condition
    float shellCorrosion = 0.f;
    float corrosion = 0.f;          // CA of the joint
    float outerCorrosion = 0.f;     // CAo of the outer cylinder
    float outerAllowable = 0.f;     // So; 0 from the material
    float allowable = 0.f;          // S; 0 from the material
    float requiredCycles = 0.f;     // in/out: not above 0 becomes 2000
    float fatigueFactor = 0.f;      // K; not above 0: 1 for variant below 2, else 4
    float variant = 1.f;            // M: 1 both sides, 2 no inner knuckle, 3/8 no outer, 4/9 none
    float outerIDNew = 0.f;         // in/out: outer-cylinder inside diameter, new
    float outerIDCorroded = 0.f;    // in/out: the same, corroded
    float springNew = 0.f;          // out (new pass)
    float springCorroded = 0.f;     // out (corroded pass)
    float elementLength = 0.f;      // out: axial length of one element
    // Flags 1 the pass limit reached, 2 a flange stress above its allowable, 3 the fatigue
    // life below the required cycles, 6 the outer-cylinder check failed (option 9).
    std::array<std::int64_t, 6> flagsNew{}, flagsCorroded{};
    float flangeHeight = 0.f;       // out: (outer-cylinder ID - shell ID) / 2 of this pass
    std::int64_t pass = 2;          // 2 new condition, 4 corroded condition
};

// The services the design calls and its pass limits; tests replace them.
struct FluedDesignSteps {
    std::function<void(Engine&, std::int64_t, std::int64_t, float)> cylinder;  // V_CYLNDR
    std::function<float(Engine&, const ExjanaArgs&)> analysis;               // V_EXJANA
    long passLimit = 10000;  // design mode: counted passes that end the call with flag 1
    long countLine = 5000;   // design mode: the count is logged at this pass
};
FluedDesignSteps fluedDesignSteps();

// One condition of the flanged-and-flued design (pass 2 new, 4 corroded).
void EXJDES(Engine& e, FluedDesignArgs& a, const FluedDesignSteps& steps);

// What one fatigue-life evaluation gives: the life and its two side outputs (the life
// under the curve of the material, the other 0).
struct FatigueLife {
    double cycles = 0.;
    double carbonSide = 0.;     // type index up to 2
    double austeniticSide = 0.; // type index above 2
};

// EXJFAT: fatigue life of stress range `s` at modulus `E` (full units) for a joint material
// of type index `typeIndex`, fatigue factor K, in unit system `unitSystem` (1 US, else SI or
// metric): x = K s Eref / E, N = b exp((ln x - s0)^2 / c). A stress range or modulus not
// above 0 gives 1e6 directly; the exponent is held below the single-precision range.
FatigueLife EXJFAT(double s, double E, double typeIndex, double K, double unitSystem);

}  // namespace kalvo
