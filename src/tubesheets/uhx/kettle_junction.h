#pragma once
// The recheck of a kettle reducer's two cone-to-cylinder junctions under the shell pressure
// of each design load case of the fixed tubesheet analysis: the large end against the
// kettle cylinder (junction 183), the small end against the shell (junction 184).

#include <functional>
#include <span>

#include "core/headrec.h"
#include "core/records/kettleshell.h"
#include "extpress/conjck.h"

namespace kalvo {

struct Engine;

// The junction check the recheck runs at each end, with the arguments of CONJCK.
using KettleJunctionCheck = std::function<void(Engine&, const ConeJunctionArgs&)>;

// KETJNC: rechecks both junctions under the shell pressure `Ps` of design load case `n`
// (1 to 4), stores their results under key 183 (the junction record, then HeadWork) and
// copies them into case record n of FixTshShellCom. CompRecIn, CompWork and CompRecOut are
// as they were at the call; RunControl word 10 is left at the reducer (126). A case outside
// 1 to 4 does nothing. When the reducer, the kettle cylinder or the shell was never stored,
// or Ps is not a finite number, neither end is checked, record 183 and the case record stay
// as they were and a status log line says so.
void KETJNC(Engine& e, float Ps, long n);
// The same with a junction check of the caller's in place of CONJCK.
void KETJNC(Engine& e, float Ps, long n, const KettleJunctionCheck& check);

// JNCSAV: words 5 to 39 of case record n (1 to 4) of FixTshShellCom from the junction
// record, HeadWork, FixTshShellCom words 43 and 44 and the cell (24, 183); words 6 and 9 are
// 0. A case outside 1 to 4 does nothing.
void JNCSAV(Engine& e, std::span<const float, kettleshell::kJunctionRecordSize> record,
            std::span<const float, headrec::kHeadWorkWords> headWork, long n);

// JNCSWP: at its first call in a run keeps the cells (columns 4, 6, 12, 5, 3, 2) of the
// junction slots 183 and 184; at every later call puts them back and clears HeadWork words
// 115 and 116, so that every pass of the thickness iteration rechecks the junctions of the
// conical-transition design.
void JNCSWP(Engine& e);

}  // namespace kalvo
