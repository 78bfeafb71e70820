#include "run/fileops.h"

#include "engine.h"

namespace kalvo {}  // namespace kalvo
