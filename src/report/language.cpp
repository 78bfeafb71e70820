#include "report/language.h"

#include "engine.h"

namespace kalvo {}  // namespace kalvo
