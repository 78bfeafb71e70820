// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "tubesheets/tema/removable.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

void V_FXTSMA(Engine&, float, float, float, float, float&, float&, float&, float&, std::int64_t&) {}
void V_CFTSMA(Engine&, float, float, float, float, float, float, float&, float&, float&, float&) {}

void FLGBLT(Engine&, float, float, float&) {}
void TSCUTB(Engine&) {}
void TSCFLT(Engine&) {}

}  // namespace kalvo
