#pragma once
// Page writers of the main-component and nozzle sections of the detailed report. Each takes
// the page code of its section ("DO ": every page in turn) as the section driver passes it;
// the titles are the components' 24-character names.
//
// Until a writer is built its body is empty (empty_steps.cpp) and it prints nothing.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RPRSIN: the internal-pressure page of the component record in CompRecIn (two pages for an
// ellipsoidal head): design data, material, allowances, the thickness formula of its shape
// with its clause, and the required and nominal thicknesses. `code` goes to the page layer as
// it is; with "DO" an odd page number opens a new report page first. `key` is the component's
// store key, `page` and `count` its page number within the section and the page count printed
// beside it, `title` its 24-character name line (reports/components/pressure_pages.cpp).
void RPRSIN(Engine& e, std::string_view code, std::int64_t key, std::int64_t page,
            std::int64_t count, std::string_view title);
// RPRSEX: the external-pressure page of `component`, as RPRSIN.
void RPRSEX(Engine& e, std::string_view pageCode, long component, std::int64_t page,
            std::int64_t count, std::string_view title);
// RBKLV2: the buckling report under the user's design loads.
void RBKLV2(Engine& e, std::string_view pageCode, std::string_view title);
// RCONJN: the cone-to-cylinder junction page of the junction record `key`, which the caller
// has just read into CompRecIn.
void RCONJN(Engine& e, long key, std::string_view pageCode, std::string_view title);
// RCMP27: the page of the bolted joint of component 27.
void RCMP27(Engine& e, std::string_view pageCode);
// RCM200: the pages of the high-pressure closure, component 200.
void RCM200(Engine& e, std::string_view pageCode);
// RFLTPL: the flat plate page of component 44, 45 or 114.
void RFLTPL(Engine& e, std::string_view pageCode, long component);
// RJKTCL: the jacket closure page of component 115 or 116.
void RJKTCL(Engine& e, std::string_view pageCode, long component);
// RNZTAB: the flange load tables of the nozzle flanges that carry external loads.
void RNZTAB(Engine& e);

}  // namespace kalvo
