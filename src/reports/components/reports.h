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

// RTJWLD: the tube-to-tubesheet weld pages of the tube record in CompRecIn (key 38): the
// sketch of the weld configuration in a rich-text report, then the strength-weld pages
// "V_MB0064" and "V_MB0065" or the seal-weld page "V_MB0089"; a code other than "DO "
// starts a new report page first (reports/components/tubeweld.cpp).
void RTJWLD(Engine& e, std::string_view pageCode);

}  // namespace kalvo
