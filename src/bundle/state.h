#pragma once
// Tube bundle: the state of the bundle steps. The tube layout block they fill is one of the
// run's blocks (run/tubelayout_state.h, e.tubeLayout).

#include <cstdint>

#include "core/block.h"

namespace kalvo {

// Nothing is kept between the bundle steps yet.
struct BundleState {};

}  // namespace kalvo
