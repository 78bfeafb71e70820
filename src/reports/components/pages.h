#pragma once
// The pressure-component pages of the detailed report, each printing the component record
// its caller has just read into CompRecIn.

#include <cstdint>
#include <functional>
#include <string_view>

namespace kalvo {

struct Engine;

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

}  // namespace kalvo
