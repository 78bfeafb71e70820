#include "materials/usermat.h"

namespace kalvo {

void V_PROPDM(Engine&, std::int64_t, float, float, float) {}

}  // namespace kalvo
