#pragma once
// Flat partition plates loaded by the pressure difference of two streams: the pass partition
// plates of the channels and the longitudinal baffle of the shell.

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;

// The plate's arguments, in the order of the design routine; lengths in the calculation's
// length unit, pressures and stresses in its pressure unit.
struct PlateArgs {
    float L = 0.f, W = 0.f;          // plate length and width
    float S = 0.f;                   // allowable stress at the design temperature
    std::int64_t matClass = 1;       // material class (type index; above 2 alloy)
    float D = 0.f;                   // nominal size: shell or channel inside diameter
    float material = 0.f;            // material number for the plate rounding (no TEMA class)
    float F = 1.f;                   // length factor (1 or 25.4)
    float thickness = 0.f;           // in: the given thickness (0 none); out: the thickness
    std::array<float, 3> carried{};  // out: the pressure the thickness carries, cases 1-3
    float designCode = 1.f;          // design-code selector (3 with no TEMA class: metric)
    std::int64_t temaClass = 4;      // 1 B, 2 C, 3 R, 4 none
    std::int64_t slot = 0;           // component slot of the plate (44, 45 or 114)
    float c = 0.f;                   // corrosion allowance
    float p = 0.f;                   // in: pressure difference (0 none); out: derived one
    float required = 0.f;            // out: the required thickness
    float factor = 1.f;              // pressure factor applied to p before use
};

// PPLTHK: minimum by size, the TEMA plate formula t = b sqrt(p B / (1.5 S)) + c in three
// edge conditions, at most two roundings to the plate step, messages for a given plate below
// the required or the minimum thickness; stores the plate record under the slot's key.
void PPLTHK(Engine& e, PlateArgs& a);

// Coefficient B of the plate formula for case 1-3 at aspect ratio x (linear between the
// table's breakpoints).
float plateCoefficient(long edgeCase, float x);

}  // namespace kalvo
