#pragma once
// Message bridge: the run's progress messages reach the host's progress display through
// the host table's write_message callback.

#include <string_view>

namespace kalvo {

struct Engine;

// Posts one progress message; the result is not used by the engine.
int WriteMessage(Engine& e, std::string_view text);

}  // namespace kalvo
