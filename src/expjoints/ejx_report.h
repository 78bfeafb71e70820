#pragma once
// The report pages of a flanged-and-flued joint analysed by the outside analysis server:
// the joint data and the result summary (REJXSM), and the result rows of one set (REJXLC).

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// REJXSM: "V_TE0006" (joint data), "V_TE0007" (the largest values, the category maxima of
// both sets against their limits, "***" where the larger of the two exceeds its limit),
// then a component break. `code` is the caller's page code.
void REJXSM(Engine& e, std::string_view code);

// REJXLC: the rows of set 2 when `set` is 2, else of set 1: "V_TE0001" with one
// "V_TE0003" per row (values 1 to 6), then on a new page "V_TE0002" with one "V_TE0004"
// per row (values 7 to 10).
void REJXLC(Engine& e, std::string_view code, std::int64_t set);

}  // namespace kalvo
