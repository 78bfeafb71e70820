#include "materials/missing.h"

namespace kalvo {

void supplyMissingValue(Engine&, std::int64_t, float, float&, float, float) {}

}  // namespace kalvo
