#pragma once
// The strain limits of cold-formed parts that depend on the material's standard or UNS
// number. The forming-strain page itself, RFSTRN, is a report writer (closing/steps.h).

#include <string_view>

namespace kalvo {

// FSTLIM: the strain limit (%) of a material by its text or UNS number: 5 % for a material
// text that holds "10028" (the steels of that European pressure-vessel standard), 15 % for
// UNS N06022 and 10 % for the other listed nickel alloys (N06230, N06600, N06601, N06617,
// N06625, N06690, N08800, N08810, N08811). `limit` and `found` (1) are set only when a rule
// applies.
void FSTLIM(std::string_view material, float& limit, std::string_view uns, int& found);

}  // namespace kalvo
