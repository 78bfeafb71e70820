// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "tubesheets/tema/steps.h"

namespace kalvo {

void V_STSTMA(Engine&, float, float, float, float, float, float, float&, float&, float&, float&,
              std::int64_t&) {}
void TSMAWP(Engine&, float, float, float, float, float) {}
// The RUVOZ-rule fixed tubesheet: no results yet, the three-case count.
void TSCFIX(Engine&, float, float& result1, float& result2, float& cases) {
    result1 = result2 = 0.f;
    cases = 3.f;
}
void V_CRTSMA(Engine&, float, float, float, float, float, float, float&, float&, float&, float&) {}

}  // namespace kalvo
