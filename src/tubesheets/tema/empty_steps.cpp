// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "tubesheets/tema/removable.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

void FLGBLT(Engine&, float, float, float&) {}
void TSCUTB(Engine&) {}
void TSCFLT(Engine&) {}
// The RUVOZ-rule fixed tubesheet: no results yet, the three-case count.
void TSCFIX(Engine&, float, float& result1, float& result2, float& cases) {
    result1 = result2 = 0.f;
    cases = 3.f;
}

}  // namespace kalvo
