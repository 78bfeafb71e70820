#include "report/exports.h"

#include "engine.h"

namespace kalvo {

void RESFIN(Engine&) {}

}  // namespace kalvo
