#pragma once
// The expansion-joint pages of the tubesheet section of the detailed report. Each writer
// takes the three-character page code of the section, handed unchanged to the page layer.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RBELL: the bellows joint of key 118 in the form of the unreinforced (form 3), reinforced
// (form 4) or toroidal (form 6) bellows rules. Reads the key itself; any other form (a key
// never written reads as form 0) gives one page break and no page.
void RBELL(Engine& e, std::string_view pageCode);

// REXJT: the flanged-and-flued joint, new (key 118) then corroded (key 119), with a
// component break after the new joint whatever its status. Returns the store status of the
// key 119 read: 0 when the corroded joint was printed, 1 when it was never written.
std::int64_t REXJT(Engine& e, std::string_view pageCode);

// RBELDN: the seven bellows cycle pages of the RUVOZ-rule path from the words of key 122
// the caller has read into CompRecIn. Pages turn by the page layer's replies; a page code
// beginning with "D" opens page groups before pages 94, 96 and 99 when paging forward.
void RBELDN(Engine& e, std::string_view pageCode);

}  // namespace kalvo
