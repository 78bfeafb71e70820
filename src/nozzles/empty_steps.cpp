// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "nozzles/steps.h"

namespace kalvo {

}  // namespace kalvo
