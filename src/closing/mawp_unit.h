#pragma once
// The maximum allowable pressures of the unit: per side the lowest MAWP and MAP of the MAWP
// table, the part that governs each, and what leaves a side without a MAWP. The summary
// results (MAWPSumShl, MAWPSumTube) and the page under the MAWP table take the same values.
//
// The tubes carry the shell-side pressure on their outside: where they were rated under
// external pressure, their allowable external pressure bounds the shell side's MAWP as any
// shell-side part does (it has no row of the table: the page names it as the governing part).

#include <string>
#include <string_view>

#include "closing/mawp_table.h"

namespace kalvo {

struct Engine;

struct UnitSideMawp {
    float design = 0.f;   // the side's design pressure (pressure unit)
    float mawp = 0.f;     // lowest MAWP times F; 0 when the side has none
    float map = 0.f;      // lowest MAP times F; 0 when the side has none
    std::string mawpBy;   // the row (or the tubes' external rating) that gives the MAWP
    long mawpSlot = 0;    // the component whose row gives it (0 for none)
    std::string mapBy;    // the row that gives the MAP
    std::string notDesigned;  // the first part of the side left undesigned ("" for none)
};

struct UnitMawp {
    UnitSideMawp shell, tube;
};

// The unit's MAWP and MAP per side from the rows and minima of the table.
UnitMawp BuildUnitMawp(const Engine& e, const MawpTable& t);

// The page under the MAWP table: the unit's MAWP and MAP per side with the part that
// governs each, and the legend of the table's marks and texts.
void WriteUnitMawpPage(Engine& e, std::string_view pageCode, const MawpTable& t);

}  // namespace kalvo
