#pragma once
// The flange of one nozzle after its neck design (V_NOZFLG), the bolted joint through which
// the axial rear nozzle of a floating-head unit passes the rear cover (FLGBLT) and the
// bellows in its place (NZBELS).

#include "core/block.h"

namespace kalvo {

struct Engine;

// The record of a designed nozzle neck (words in core/records/nozzle.h, nozrec::part).
using NeckRecord = Block<float, 120, "NeckRecord">;

// Completes the flange of slot f (81 to 90) of the nozzle on side s (124 shell, 125 tube):
// standard and weld-on types get their hub height or weld from the neck; designed types are
// designed by the flange calculation (first pass, second pass on the first pass's
// geometry, test-temperature pass), store their flange record (key f) and pressure results
// and get their flange, bolting and gasket dimensions; a lap joint gets its stub end.
void V_NOZFLG(Engine& e, long f, long s, const NeckRecord& neck);

// Most bolts of the joint: the count grows by 4 while the bolt spacing exceeds the largest.
inline constexpr int kJointMaxBolts = 1024;

// The bolted joint of the axial rear nozzle from the standard tables by the diameter D (in)
// and the pressure P (psi), for a part of diameter d (working length unit) passing through.
// Fills slots 27, 28, 29, 30, 36 and 105, two cells of slot 20 and the joint record (key 27).
void FLGBLT(Engine& e, float D, float P, float d);

// The bellows in place of the bolted joint: the nozzle's outside diameter and neck
// thickness go to the bellows set-up; the shell diameter and side pressures take no part.
void NZBELS(Engine& e, float shellDiameter, float shellPressure, float tubePressure, float d,
            float neckThickness);

}  // namespace kalvo
