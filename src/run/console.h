#pragma once
// The engine's lines to the outside: the console output (error and trace lines of the
// calculation), the host text line and the progress messages of the message bridge.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// The one route of a console line: to the file connected to the console output unit
// (entry 6 of UnitNos, unit 56), or, when none is (a batch run), to the host's status
// log. Every error and trace line of the calculation takes this route.
void consoleLine(Engine& e, std::string_view line);

// SCRLIN: shows the first `length` characters of text (at most 80) on the host text line.
// Characters past the end of text count as blanks; a length of 0 or less shows an empty
// line.
void SCRLIN(Engine& e, std::string_view text, std::int64_t length);

// ShowHostLine: passes a NUL-terminated text to the host's text-line service.
void ShowHostLine(Engine& e, const char* text);

// WriteMessage: one progress message through the message bridge (the host table's
// write_message service when no bridge is installed). The result is not used.
int WriteMessage(Engine& e, std::string_view text);

}  // namespace kalvo
