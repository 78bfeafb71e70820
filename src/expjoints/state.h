#pragma once
// The expansion-joint state of the run: what the bellows design keeps within a run, the
// allowable stresses of the bellows material and the argument block of the bellows on a
// nozzle carried from call to call.

namespace kalvo {

// The arguments of the bellows design V_BELLEJ, in their order. Lengths in the run's length
// unit, stresses and pressures in its stress unit; "in/out" values are written back.
struct BellowsArgs {
    float designTemp = 0.f;         // design temperature
    float material = 0.f;           // bellows material number
    float ringMaterial = 0.f;       // in/out: reinforcing-member material (forms 4, 6)
    float shellOD = 0.f;            // Ds, of the shell or nozzle neck carrying the bellows
    float shellThickness = 0.f;     // ts
    float givenThickness = 0.f;     // > 0: rating mode
    float callerPressure = 0.f;     // the caller's pressure (the design uses the run's)
    float height = 0.f;             // in/out: w, <= 0: found by the design
    float pitch = 0.f;              // q, <= 0: found by the design
    float insideRadius = 0.f;       // ri
    float ringRadius = 0.f;         // rr, for the default ring area
    float movement = 0.f;           // total axial movement, signed
    float plies = 0.f;              // in/out: n (1 when <= 0)
    float springRateNew = 0.f;      // out
    float springRateCorroded = 0.f; // out
    float givenSpringNew = 0.f;     // > 0 replaces the spring rates
    float givenSpringCorroded = 0.f;
    float convolutions = 0.f;       // N, <= 0: 2
    float form = 0.f;               // in/out: 3 unreinforced, 4 reinforced, 6 toroidal
    float crestDiameter = 0.f;      // out
    float finalHeight = 0.f;        // out: w of the design
    float outsideDiameter = 0.f;    // Do when > 0
    float allowable = 0.f;          // S when > 0
    float crestRadius = 0.f;        // ric
    float rootRadius = 0.f;         // rir
    float tangentLength = 0.f;      // Lt
    float collarThickness = 0.f;    // in/out: tc
    float collarLength = 0.f;       // Lc
    float forming = 0.f;            // 2 annealed, else as formed
    float collarMaterial = 0.f;     // in/out: collar material number
    float toroidalRadius = 0.f;     // r (form 6)
    float toroidalLength = 0.f;     // Lg (form 6)
    float meanDiameter = 0.f;       // Dm when > 0
    float insideDiameter = 0.f;     // Db when > 0
    float meanRadius = 0.f;         // in/out: on return rm = q / 4
    float corrosion = 0.f;          // c of the shell
    float ringTangent = 0.f;        // > 0 replaces Lt + q/2 (forms 4, 6)
};

struct BellowsState {
    float allowable = 0.f;         // S at design temperature, once looked up or given
    float ambientAllowable = 0.f;  // S at ambient temperature
    bool ambientLooked = false;    // the ambient allowable was looked up
    BellowsArgs nozzleBlock{};     // the nozzle bellows' arguments, kept between calls
};

}  // namespace kalvo
