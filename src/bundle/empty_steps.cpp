// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "bundle/steps.h"

namespace kalvo {

void V_BUNDLE(Engine&) {}

}  // namespace kalvo
