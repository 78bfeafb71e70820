#pragma once
// Supports, wind and seismic loads: the steps of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// V_SUPDIM: support dimensions of a horizontal vessel with supports.
void V_SUPDIM(Engine& e);
// V_WINDQU: wind and seismic loads; `load` is the value the driver compares with that of
// V_VERSUP, `change` is 1 when the step asks for one more pass of the component loop.
void V_WINDQU(Engine& e, float& load, float& change);
// V_VERSUP: vertical supports for the anchor bolt offset `used` of V_WINDQU; `found` (legs
// and brackets only) the offset of the support geometry, compared with it.
void V_VERSUP(Engine& e, float used, float& found);
// V_ZICANA: Zick analysis of a horizontal vessel on saddles.
void V_ZICANA(Engine& e);
// SADSIZ: saddle and wear-plate sizing; the driver re-runs the Zick analysis while
// `value` differs from the base plate depth cell.
void SADSIZ(Engine& e, float& value);
// SADDV2: ASME Division 2 saddle checks.
void SADDV2(Engine& e);
// SADK71: horn coefficient K7,1 at the edge of a wear plate of angle theta1 (radians) for
// the ratio rho = A / Rm.
void SADK71(float rho, float theta1, float& k71);
// V_LIFTGE: lifting lugs.
void V_LIFTGE(Engine& e);


// Report writers of the detailed report; each takes the page code ("DO ") and its length.
// RVSUP: vertical supports.
void RVSUP(Engine& e, std::string_view pageCode, std::int32_t length);
// RSADV2: Division 2 saddle checks.
void RSADV2(Engine& e, std::string_view pageCode, std::int32_t length);
// RSADCO: saddles.
void RSADCO(Engine& e, std::string_view pageCode, std::int32_t length);
// RWIND: wind and seismic loads.
void RWIND(Engine& e, std::string_view pageCode, std::int32_t length);
// RLUGS: lifting lugs.
void RLUGS(Engine& e, std::string_view pageCode, std::int32_t length);

}  // namespace kalvo
