#pragma once
// Detailed report of the RUVOZ-rule fixed tubesheets: up to seventeen pages for each of the
// two tubesheets, every number a word of the two result records the fixed-tubesheet design
// leaves (design and input record, key 122 front / 124 rear; results record, key 123 / 125).

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RTSCOD: the pages of one tubesheet. `secondTubesheet` is set to 1 first of all. Component
// 11 reads records 122 and 123, component 12 records 124 and 125; the design record is
// copied to CompRecOut and the results record left in CompRecIn, then RTSCFX writes the
// pages. A missing design record, or any other component number, writes nothing.
void RTSCOD(Engine& e, std::string_view pageCode, std::int64_t component,
            std::int64_t& secondTubesheet);

// RTSCFX: the pages themselves from the design record in CompRecOut and the results record
// in CompRecIn; `component` (11 or 12) only picks the tubesheet's name.
void RTSCFX(Engine& e, std::string_view pageCode, std::int64_t component);

}  // namespace kalvo
