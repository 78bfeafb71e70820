// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "tubesheets/tema/steps.h"

namespace kalvo {

void V_TUBSHT(Engine&, std::int64_t&) {}

}  // namespace kalvo
