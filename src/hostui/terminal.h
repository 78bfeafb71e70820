#pragma once
// The text screen in a terminal: the 25 rows of 80 cells as UTF-8 (code page 437; the bytes
// as they are for the Chinese report), each cell in its attribute's colours as 24-bit
// colour escape sequences ("ESC[38;2;r;g;bm" text, "ESC[48;2;r;g;bm" background, given
// again wherever the attribute changes), every row reset ("ESC[0m") and ended by a line
// feed. Zero bytes and other control bytes show as blanks. With a caret placed and shown,
// the cursor is moved back onto its cell at the end.

#include <string>

namespace kalvo {

struct Engine;

std::string ScreenAsAnsi(const Engine& e);

}  // namespace kalvo
