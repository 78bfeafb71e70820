#include "platform/ini.h"

namespace kalvo {}  // namespace kalvo
