#pragma once
// The opening that one nozzle part (the neck, or the dome cylinder) cuts into the wall
// that carries it: large or not, the reinforcement limits, the spacing of the openings,
// the spherical zone of a head, the stress-index method or the area balance, the pad
// record, the pad cells and the maximum allowable pressures of the part.

#include "nozzles/rein.h"

namespace kalvo {

struct Engine;

// The reinforcement design the opening check calls (REIN; a test may count the calls).
using ReinforceFn = void (*)(Engine&, ReinArgs&);

// NZOPEN: checks the opening of part slot `part` (a neck 61..70 or a dome cylinder
// 151..160) with pad slot `pad`, on side slot `side` (124 shell side, 125 tube side). `host`
// is the record of the wall that carries the opening; `neck` the part's cylinder record,
// whose thickness (word 4) takes a raise of the reinforcement. Writes the pad record under
// key `pad` (none when a neighbouring opening leaves no room), the pad cells, the pad's
// SlotMaterial entry and the MawpStore entry of the part, and, after a raise, the part's
// record under key `part` again (not under EN 13445).
void NZOPEN(Engine& e, long part, long pad, long side, const PartRecord& host, PartRecord& neck,
            ReinforceFn reinforce = REIN);

}  // namespace kalvo
