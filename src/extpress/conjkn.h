#pragma once
// Division 2 analysis of a knuckled large-end junction of the kettle reducer.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// Mode 1 analyses the knuckle from the inputs CONJAN copied into the state; mode 2 writes
// the knuckle pages. Called by CONJAN only.
void CONJKN(Engine& e, std::string_view pageCode, std::string_view name, std::int64_t mode);

}  // namespace kalvo
