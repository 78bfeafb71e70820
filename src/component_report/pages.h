#pragma once
// Page writers of the main-component and nozzle sections of the detailed report. Each takes
// the page code of its section ("DO ": every page in turn) as the section driver passes it;
// the titles are the components' 24-character names.
//
// Until a writer is built its body is empty (empty_steps.cpp) and it prints nothing.

#include <cstdint>
#include <functional>
#include <string_view>

namespace kalvo {

struct Engine;

// RPRSIN: the internal-pressure page of the component record in CompRecIn (two pages for an
// ellipsoidal head): design data, material, allowances, the thickness formula of its shape
// with its clause, and the required and nominal thicknesses. `code` goes to the page layer as
// it is; with "DO" an odd page number opens a new report page first. `key` is the component's
// store key, `page` and `count` its page number within the section and the page count printed
// beside it, `title` its 24-character name line (component_report/pressure_pages.cpp).
void RPRSIN(Engine& e, std::string_view code, std::int64_t key, std::int64_t page,
            std::int64_t count, std::string_view title);
// RPRSEX: the external-pressure page of component `component` (its record in CompRecIn):
// design data, the geometry ratios, the chart factors A and B with the chart and curve,
// the allowable external pressure and its formula; after the shell's page, the stiffening
// ring page when the shell has rings. `pageNumber` and `pageCount` print in the page's
// last two fields; a page code "DO " with an odd page number starts a new report page.
void RPRSEX(Engine& e, std::string_view mode, std::int64_t component, std::int64_t pageNumber,
            std::int64_t pageCount, std::string_view title);
// The same with the ring page's writer given (RSTRNG in the first form): mode, page number
// and page count.
using RingPage = std::function<void(Engine&, std::string_view, std::int64_t, std::int64_t)>;
void RPRSEX(Engine& e, std::string_view mode, std::int64_t component, std::int64_t pageNumber,
            std::int64_t pageCount, std::string_view title, const RingPage& ringPage);

// RCONJN: the three pages of a cone-to-cylinder junction in the RUVOZ form (design data with
// the required cylinder thickness Ecyl, reinforcement data, areas and forces) from the
// junction record of store key `key`, already in CompRecIn. A code beginning with "D"
// prints the three in order on a new report page; any other code pages by the replies.
void RCONJN(Engine& e, std::int64_t key, std::string_view code, std::string_view title);
// RBKLV2: the buckling report under the user's design loads.
void RBKLV2(Engine& e, std::string_view pageCode, std::string_view title);
// RCMP27: the page of the bolted joint of component 27.
void RCMP27(Engine& e, std::string_view pageCode);
// RCM200: the pages of the high-pressure closure, component 200.
void RCM200(Engine& e, std::string_view pageCode);
// RFLCOV: the page of a bolted flat cover (component 5, 6 or 7 of type code 1): its
// thicknesses by each rule, the allowance and pass-partition groove under them, and its
// MAWP and MAP at the plate under them.
void RFLCOV(Engine& e, std::string_view pageCode, long cover);
// RFLTPL: the flat plate page of component 44, 45 or 114.
void RFLTPL(Engine& e, std::string_view pageCode, long component);
// RJKTCL: the jacket closure page of component 115 or 116.
void RJKTCL(Engine& e, std::string_view pageCode, long component);
// RNZTAB: the flange load tables of the nozzle flanges that carry external loads.
void RNZTAB(Engine& e);

}  // namespace kalvo
