#pragma once
// The side of every component slot: shell side, tube side or both. Each user starts from its
// own copy of the slot side table and resolves a slot's class in place when it visits the
// slot: a nozzle part takes the side of its nozzle, a flange bolting the side of its joint,
// and a unit without a tube bundle has only a shell side.

#include <cstdint>

#include "core/block.h"
#include "core/codes.h"
#include "core/master.h"

namespace kalvo {

// Side classes (code::SideClass) of the slots 1 to 200.
using SlotSides = Block<std::int32_t, MasterArray::kSlots, "SlotSides">;

// The users of the slot side table, each with its own copy: the test pressures; the MAWP
// report table (the tubesheets 11 to 14 and their tube-side entries 124 and 125 on both
// sides); the MAWP summary results (the second tubesheet plates 13 and 14 on the shell side).
enum class SideTableUser { TestPressures, MawpTable, MawpSummary };

// SlotSideTable: the initial side classes of the copy of `user`.
SlotSides SlotSideTable(SideTableUser user);

// The slot side rule: resolves the class of slot `s` in `sides` in place and returns it.
// ByNozzle: the tube side when the nozzle of the part (slot mod 10, 10 for 0) sits on a head
// cylinder or cover (location code 2, 3, 5 or 6), else the shell side. ByBolting: the shell
// side, but the bolting of the front cover joint (101) is on the tube side when that joint has
// a cover flange (17 with a material), and then also gives slot 121 the shell side when the
// shell has its flange (21); the floating head bolting (102) is on the tube side with a rear
// cover flange (18), else takes no part; 103 and 104 are on the tube side. Without a tube
// bundle (exchanger kind 5) a tube-side class becomes a shell-side one.
code::SideClass ResolveSlotSide(const MasterArray& m, SlotSides& sides, long s);

// The slot carries a pressure part: a nozzle pad (91 to 100) whose neck has a material, a
// dome pad (161 to 170) whose dome part has one, or any slot with a material number that is
// not 0. The tube-side tubesheet entries 124 and 125 are their users' to add.
bool SlotHasPressurePart(const MasterArray& m, long s);

}  // namespace kalvo
