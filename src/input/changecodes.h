#pragma once
// Change codes: short keyword=number entries of the job that override single input values
// and switch run options (units, tracing, report language), with include files of further
// entries and data words that fill whole lists.
//
// The interpreter sits above the report area because a line it cannot apply is put on an
// error page through the page gateway.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// V_CHANGE: applies the change-code lines (mode 1 or more at once; 0 or less after the
// editing page) with the keywords of lookup group `group`. `unitChange` is set to 0 and
// receives the unit system of a unit-conversion entry that differs from the run's;
// `unitValue` receives that of every applied unit-conversion entry and is not cleared.
void V_CHANGE(Engine& e, std::int64_t mode, std::int64_t& unitChange, std::int64_t group,
              std::int64_t& unitValue);

// KEYLUK: the first position of lookup group `group` whose keyword is the first four
// characters of `keyword` (upper-cased on a copy). Found: position, interface id and
// master cell; not found: position 0 and id 0, cell left as it was.
void KEYLUK(std::int64_t group, std::string_view keyword, std::int64_t& id, std::int64_t& position,
            std::int64_t& cell);

// KEYATT: the master cell of a position (0 outside the table).
std::int64_t KEYATT(std::int64_t position);

// NXTWRD: the next field of a text whose fields end with byte 3 and whose end is byte 25.
// restart 1 starts at character 1. The field is blank-filled and receives up to 80
// characters; returns their number (0 at the end mark, which also restarts the position).
std::int64_t NXTWRD(Engine& e, std::int64_t restart, std::string_view text,
                    std::span<char, 80> field);

// LNGCHG: mode 1 checks that report language n (1 English ... 6 Chinese) has its data
// file; returns 1 (after the failure page) when it has not or n is outside 1 to 6, else 0.
// Only mode 1 is used in this system; any other mode only checks n.
std::int64_t LNGCHG(Engine& e, std::int64_t mode, std::int64_t language);

// The list entries of the body flanges (master cells 17 to 23) and of the supports (cell
// 2521): up to eight numbers into their master cells.
using ChangeList = std::array<float, 8>;
void applyFlangeList(Engine& e, std::int64_t cell, const ChangeList& numbers);
void applySupportList(Engine& e, const ChangeList& numbers);

}  // namespace kalvo
