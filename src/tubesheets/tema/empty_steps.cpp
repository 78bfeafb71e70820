// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "tubesheets/tema/steps.h"

namespace kalvo {

void V_FXTSMA(Engine&, float, float, float, float, float&, float&, float&, float&, std::int64_t&) {}
void V_CFTSMA(Engine&, float, float, float, float, float, float, float&, float&, float&, float&) {}
void V_STSTMA(Engine&, float, float, float, float, float, float, float&, float&, float&, float&,
              std::int64_t&) {}
void TSMAWP(Engine&, float, float, float, float, float) {}
void V_CRTSMA(Engine&, float, float, float, float, float, float, float&, float&, float&, float&) {}

}  // namespace kalvo
