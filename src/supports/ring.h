#pragma once
// The support ring of a vertical unit: a ring girder round the shell that carries the whole
// unit on m equally spaced supports or, with m = 0, on a continuous bearing. The design
// (VDVSRING, declared in supports/versup.h) enlarges the free dimensions pass by pass from
// the checks of one analysis (RNGANA) of the ring's cross-section (RNGSEC).
//
// Cross-section types: 1 a solid rectangular bar; 2 a closed box of two horizontal plates,
// the shell wall and an outer vertical plate; 3 a channel of two horizontal plates and the
// shell wall; 4 one horizontal plate with a vertical plate at its outer edge. Types 2 to 4
// carry gussets between the plates. Lengths, forces and stresses are in the job's units.

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;

// The checks of one ring analysis, set to 1 when the check fails (flag n is element n - 1;
// the caller clears them). Each posts Warning 471 + n for the ring after the last pass.
using RingFlags = std::array<std::int64_t, 9>;
namespace ringflag {
inline constexpr int Load = 1;        // Q above the allowable load QA
inline constexpr int Bending = 2;     // largest bending moment above the allowable
inline constexpr int Torsion = 3;     // largest torsional moment above the allowable
inline constexpr int Shear = 4;       // largest shear force above the allowable
inline constexpr int Gusset = 5;      // load per gusset above the allowable gusset load
inline constexpr int PlateRatio = 6;  // b / t1 above its limit
inline constexpr int Proportion = 7;  // min(h', w') not above 5 times the thickest plate
inline constexpr int LoadLine = 8;    // load-line eccentricity ratio above 0.2
inline constexpr int ShellLine = 9;   // shell eccentricity ratio above 0.2
}  // namespace ringflag

// The arguments of one ring analysis, in the order of its argument list. `type` and `m`
// are whole numbers held as reals.
struct RingAnalysisArgs {
    float type = 0.f;
    float Q = 0.f;         // equivalent vertical load
    float S = 0.f;         // allowable stress of the ring material
    float E = 0.f;         // modulus of elasticity
    float T = 0.f;         // design temperature
    float P = 0.f;         // shell-side design pressure
    float F = 0.f;         // divisor of the allowable stress
    float A = 0.f;         // overall height
    float B = 0.f;         // width beyond the shell
    float b = 0.f;         // gusset width
    float c = 0.f;         // gusset height
    float t1 = 0.f;        // horizontal plate(s)
    float t2 = 0.f;        // shell wall (types 2, 3) or vertical plate (type 4)
    float t3 = 0.f;        // outer vertical plate (type 2)
    float g = 0.f;         // gusset thickness
    float IDc = 0.f;       // corroded inside diameter of the shell
    float OD = 0.f;        // shell outside diameter
    float Dload = 0.f;     // load-line diameter
    float m = 0.f;         // number of supports (below 1: a continuous bearing)
    float ng = 0.f;        // number of gussets
    float W = 0.f;         // flooded weight
    float distance = 0.f;  // support distance from the tubesheet face (carried only)
    float M0 = 0.f;        // moment added to the vertical load
};

// The centreline height h' and width w' of the section.
struct RingCentreline {
    float h = 0.f;
    float w = 0.f;
};
RingCentreline ringCentreline(long type, float A, float B, float t1, float t2, float t3);

// RNGANA: one analysis of the ring; stores its inputs and results as words 1 to 63 of the
// support record (suprec::ring) and sets the flags of the failed checks. A divisor that the
// input leaves at 0 gives its term 0 and fails its check, with a status-log line.
void RNGANA(Engine& e, const RingAnalysisArgs& a, RingFlags& flags);

// RNGSEC: section value `code` of a section of `type` with centreline width w and height h
// (width first): 1 torsion value c1, 2 bending value c2, 3 shear value c3 (an area), 4
// centroid offset c4, 5 area AT. 0 for a code outside 1 to 5 or a type outside 1 to 4.
float RNGSEC(std::int64_t code, std::int64_t type, float w, float h, float t1, float t2, float t3);

}  // namespace kalvo
