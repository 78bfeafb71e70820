#pragma once
// Line input and output: one 80-column text line between the engine and a record unit.
//
// The console units: the console input unit is entry 5 of UnitNos (unit 55, or 0 when
// the run mode turns prompts off); the screen unit and the report unit are both the
// console output unit, entry 6 (unit 56). A report line to the screen unit is shown on the
// host's text line and then written to the report unit. Records for the console output
// unit go to the file connected to it, or, when none is (a batch run), to the host's
// status log, one line each.

#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

std::int64_t ConsoleInputUnit(const Engine& e);
std::int64_t ScreenUnit(const Engine& e);
std::int64_t ReportUnit(const Engine& e);

// The mark a report line carries after its last field (code 25).
inline constexpr char kLineEndMark = '\x19';

// LINEIO modes.
inline constexpr std::int64_t kLineRead = 1;    // below 2: read a line
inline constexpr std::int64_t kLinePlain = 2;   // write a plain line
inline constexpr std::int64_t kLineReport = 3;  // above 2: a report line with carriage control

// LINEIO: reads (mode below 2), writes a plain line (mode 2) or a report line (above 2)
// with carriage control `cc` ("1" page break, "-" new screen page then as "0", "0" a blank
// record first, " " the line, "=" the line and the next prompt is ">", "?" shown on the
// screen only and the next typed line is not echoed).
// A read fills `line` (80 characters, blank-padded) and sets `length` to the position of
// its last non-blank character (0 for a blank line and at end of file); a read from unit 0
// leaves `length` as it was. A report line receives the line end mark (code 25) after its
// last non-blank character. Returns -1 at end of file, else 0.
int LINEIO(Engine& e, std::int64_t unit, std::int64_t mode, std::int64_t& length,
           std::span<char> line, char cc);

// Whether the unit's reading stopped at the room of lines it may hand out while a further
// line is there (a read then ends as at the end of the file, and the status log says so).
bool lineRoomReached(Engine& e, std::int64_t unit);

}  // namespace kalvo
