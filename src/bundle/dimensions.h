#pragma once
// Axial dimensions of the unit: the baffle spacing with the longest unsupported tube span,
// and the kettle lengths. The overall dimension step itself (V_OVRDIM) is declared with the
// other steps in bundle/steps.h.

namespace kalvo {

struct Engine;

// The longest unsupported tube span l, its end-condition factor k and the effective
// buckling length k l.
struct TubeSpan {
    float span = 0.f;
    float factor = 0.f;
    float effectiveLength = 0.f;
};

// BAFSPC: fits the front and rear end zones of the baffled bundle to the tube length with
// the tubesheet thickness `t` (used for both tubesheets), derives the inlet and outlet
// baffle spacings, the end spans and the U-bend span, and picks the governing span. Writes
// the spacing, end-length, support-count and span cells of the baffles and tubes; posts
// its fit messages for the baffles (component 39) and restores the current component.
TubeSpan BAFSPC(Engine& e, float t);

// The baffles of a baffled bundle whose count (input 1228) is not given, before the bundle
// step sizes them: the count that keeps the spacing within the one given (input 1231), else
// within the spacing whose central span is the unsupported span given (input 1241), else
// the maximum unsupported span of the tubes; a spacing not given then divides the tube
// length evenly. A Note says which (values: the count and the spacing taken); a span that
// cannot be formed is an Error on the baffles. The baffle zone is derived anew with them
// (through the bundle state's deriveBaffleZone).
void DefaultBaffles(Engine& e);

// KETLEN: the axial lengths of a kettle unit: vapour space, kettle cylinder, front shell,
// the lengths between the tubesheet faces and the unplaced nozzle locations. `f21` and
// `e21` (the axial allowance of flange 21 and its outer part) are rounded up in place;
// `r` and `rf` are the front shell-side and tube-side allowances.
void KETLEN(Engine& e, float& f21, float& e21, float r, float rf);

}  // namespace kalvo
