#pragma once
// Leaf routines of the shell-side and head-side component steps: the jacket and its
// closure, the openings of a flat cover, the rear head cylinder of an outside-packed
// floating head and the factor of a flat cover. The flange attachment step FLGATT is a
// step of its own (shell/steps.h).

#include <algorithm>
#include <cstdint>

namespace kalvo {

struct Engine;

// JACKET: the jacket step of slot 115 or 116. A jacket (type 96 and above) without an
// outside diameter gets the shell's plus 12 in; with none at all it is skipped. The jacket
// is designed as a shell-side cylinder; a type-96 jacket then gets its closure (JKTCLS),
// its given jacket and closure thicknesses, and its record rewritten under its key.
void JACKET(Engine& e, std::int64_t s);

// The part of the jacket step that follows the cylinder design: the closure of jacket `s`
// from the jacket's record in the write buffer, the cells it sets and the record written
// under key s (4 records).
void jacketAfterCylinder(Engine& e, std::int64_t s);

// The values of a jacket closure that JKTCLS sets (record 1 words 35 to 39) and the
// closure type it may switch. `j` is an input when positive.
struct JacketClosure {
    float trc1 = 0.f;       // 0.707 j sqrt(P/S) + c (types 4, 6, 7)
    float twoTrj = 0.f;     // 2 trj (types 6, 7)
    float trc = 0.f;        // required closure thickness
    float tc = 0.f;         // closure thickness
    float j = 0.f;          // jacket space
    std::int64_t type = 0;  // closure type 1 to 7, after the switches
};

// JKTCLS: sizes the closure of a jacket of outside diameter Dj and wall tj on a shell of
// outside diameter Ds and wall ts; trj the jacket's required wall, P the shell side's
// design pressure, S the jacket's allowable stress, step the rounding step, c the shell
// side's corrosion allowance, givenTc a given closure thickness (0: none). Fills record 2
// words 26 to 35 of the write buffer; warning 545 when the given closure is thinner than
// the one found. Nothing is set when the jacket material is not positive. With no
// allowable stress that holds the pressure the closure gets the "no wall" thickness.
void JKTCLS(Engine& e, float Ds, float Dj, float ts, float tj, float trj, float material, float P,
            float S, float step, float c, float givenTc, JacketClosure& closure);

// HDOPEN: the nozzles that sit in the flat covers, group 5 (front cover, location 1) and
// group 6 (rear cover, location 9): mean diameter, ratio r to the summed reference
// diameters, factor f = sqrt(0.5 / r) at least 1 (a factor above 1 marks the cover's large
// opening, M(22, group) = 2), the cells of each nozzle and f of the cover asked for.
// Returns 1 when cover `component` (5 or 6) carries a nozzle of its group, else 0.
float HDOPEN(Engine& e, std::int64_t component);

// PHDDIA: the outside diameter of the rear head cylinder of an outside-packed floating
// head (M(3, 3)) from the given diameters, else from the shell's inside diameter less the
// diametral clearance of its size band. A shell without an inside diameter leaves it.
void PHDDIA(Engine& e);

// The factor C of a flat cover welded into a cylinder, from the ratio m of the cylinder's
// required to its available wall: 0.33 m, at least 0.2. A cover whose factor is fixed takes
// the full kFlatCoverFactor.
inline constexpr float kFlatCoverFactor = 0.33f;
inline constexpr float kFlatCoverFactorMin = 0.2f;
inline float flatCoverFactor(float m) {
    return std::max(kFlatCoverFactor * m, kFlatCoverFactorMin);
}

}  // namespace kalvo
