#include "materials/allowable.h"

#include <algorithm>

namespace kalvo {

void ALWSTR(Engine&, float, float, std::int64_t, float, float, std::span<float, 30> result) {
    std::fill(result.begin(), result.end(), 0.f);
}

}  // namespace kalvo
