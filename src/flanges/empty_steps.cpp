// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "flanges/steps.h"

namespace kalvo {

void V_FLGS(Engine&) {}

}  // namespace kalvo
