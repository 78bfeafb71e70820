// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "materials/steps.h"

namespace kalvo {

void V_PROPDM(Engine&, std::int64_t, float, float, float) {}

}  // namespace kalvo
