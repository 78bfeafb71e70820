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
// ratio rule may double (0: only the notes). Only under ASME rules; a material without
// notes (0, the RUVOZ-rule and private databanks) gets blanks and zeros. Publishes the
// room-temperature strengths (NoteStrengths) and the G5 flag; may mark a tubesheet whose
// temperature lies above its T-note limit; leaves the MatProp text field blank.
MaterialNotes MATNOT(Engine& e, float material, float value, float temperature);

}  // namespace kalvo
