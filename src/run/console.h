#pragma once
// The host text line: one line of text shown in the host window.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// SCRLIN: shows the first `length` characters of text (at most 80) on the host text line.
// Characters past the end of text count as blanks; a length of 0 or less shows an empty
// line.
void SCRLIN(Engine& e, std::string_view text, std::int64_t length);

// ShowHostLine: passes a NUL-terminated text to the host's text-line service.
void ShowHostLine(Engine& e, const char* text);

}  // namespace kalvo
