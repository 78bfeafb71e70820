#pragma once
// Component presence: the set of components made consistent with the head and shell types,
// the exchanger kind and the cover types (ASGCMP, declared in input/assign.h), and the flag
// of the covers whose material is one of a listed set.

#include <cstdint>

namespace kalvo {

struct Engine;

// CMPFLG: when `material` is one of the listed cover materials, master cell
// (43 + cover, 19) = 1; otherwise nothing is written.
void CMPFLG(Engine& e, std::int64_t material, std::int64_t cover);

}  // namespace kalvo
