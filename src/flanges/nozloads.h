#pragma once
// External loads on a standard nozzle flange: the bending moment and axial force of the
// nozzle turned into an equivalent pressure on the gasket circle, and the flange's rated
// pressures lowered by it; default loads by nominal pipe size and class.

namespace kalvo {

struct Engine;

// Lowers the rated pressures of the flange of the nozzle whose neck is slot `neckSlot`
// (60 + n) for the nozzle's moment M (input 3830 + n) and axial force F (|input 3800 + n|):
// Pe = 16 M / (pi G^3) + 4 F / (pi G^2) on the gasket circle G = gasket OD - width, and
// each allowed pressure is (Fm + 1) x rated - Pe held within 0 and the rated pressure
// (Fm 1.2 for class 150 and below, 0.3 above class 600 when the size is above NPS 12.75,
// else 0.5). With G or Pe 0 the allowed pressures are the rated ones. Stores the check
// record under key 170 + n and posts 967 when the allowed pressure at design temperature
// is below the side's design pressure. Without a nozzle material or with n outside 1 to
// 10 nothing is checked: the allowed pressures are the rated ones, Pe is 0, nothing is
// stored or posted.
void NFEXLD(Engine& e, float neckSlot, float ratedDesign, float& allowedDesign, float ratedCold,
            float& allowedCold, float& equivalentPressure);

// Default loads of the nozzle of neck slot `neckSlot` for flange class `flangeClass` and
// a flange on a pipe of outside diameter `diameter` (run's length unit): the nominal pipe
// size is the whole part of diameter / length factor + 0.01. Each load of the size's and
// class's table row goes into its input only when that input holds exactly 0 (moments in
// in*lbf in US runs, N*mm in SI, kgf*mm in metric runs; forces in lbf, N, kgf). A size or
// class without a row writes nothing.
void NFLDTB(Engine& e, long flangeClass, float diameter, long neckSlot);

}  // namespace kalvo
