#pragma once
// Report writers of the main components, flanges, tubesheets and nozzles in the detailed
// report. Each takes the page code ("DO ": print every page without a paging reply) and
// its length.
//
// Until a writer is built its body is empty (empty_steps.cpp) and it prints nothing.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RMAIN: shell, heads, covers and tubes.
void RMAIN(Engine& e, std::string_view pageCode, std::int32_t length);
// FLDE: body flanges.
void FLDE(Engine& e, std::string_view pageCode, std::int32_t length);
// TSDE: tubesheets.
void TSDE(Engine& e, std::string_view pageCode, std::int32_t length);
// RNOZZ: nozzles; `flag` 1 prints every nozzle.
void RNOZZ(Engine& e, std::string_view pageCode, std::int32_t length, std::int64_t flag);

}  // namespace kalvo
