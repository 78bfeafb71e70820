// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "extpress/steps.h"

namespace kalvo {}  // every step of the area is built
