// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "tubesheets/tema/removable.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {}  // every step of the area is built
