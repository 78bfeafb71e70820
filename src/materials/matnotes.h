#pragma once
// Material notes: the notes a databank material carries with its allowable-stress table
// (the temperature limit of a T note, the G-note flag).

#include "core/block.h"

namespace kalvo {

struct Engine;

struct MaterialNotes {
    FixedText<3> code;             // the T note found, else blanks
    float temperatureLimit = 0.f;  // limit of the T note in the run's temperature unit, 0: none
    float doubled = 0.f;           // twice `value` where the yield-to-tensile rule applies
    float flag = 0.f;              // 0 none, 1 a G note (S / 0.85), 2 the G9 case
};

// The notes of `material` for a design at `temperature`; `value` is the allowable the
// ratio rule may double (0: only the notes). Not built yet: answers no notes.
MaterialNotes MATNOT(Engine& e, float material, float value, float temperature);

}  // namespace kalvo
