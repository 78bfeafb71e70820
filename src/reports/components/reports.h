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

// RNZREF: the three opening-reinforcement pages of one nozzle part ("V_CO0036" carrying
// component, "V_CO0037" neck and pad, "V_CO0038"/"V_CO0039"/"V_CO0040" areas) from the record
// set in CompRecIn: host words 1-120, neck words 1-50 at 121, pad words 1-80 at 171. `name`
// heads every page (reports/components/nozzle_reinforcement.cpp).
void RNZREF(Engine& e, std::string_view name, std::string_view pageCode);

// RNZMAT: for every nozzle with a material and a curve-fit local-load record, a page break
// and the seven pages "V_MA0135" to "V_MA0141"; a component break follows when the next
// nozzle slot has a material (reports/components/nozzle_localloads.cpp).
void RNZMAT(Engine& e, std::string_view pageCode);

}  // namespace kalvo
