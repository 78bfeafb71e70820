#pragma once
// The section drivers of the component part of the detailed report in the form that takes
// their page writers as a table of calls. The forms in reports.h pass the real writers;
// each table's members start as the real writers, so a caller replaces only what it needs.

#include <cstdint>
#include <functional>
#include <string_view>

#include "extpress/conjan.h"
#include "component_report/pages.h"
#include "component_report/reports.h"

namespace kalvo {

struct Engine;

// A pressure page (internal or external): code, component, page number, page count, title.
using PressurePage = std::function<void(Engine&, std::string_view, long, std::int64_t, std::int64_t,
                                        std::string_view)>;
// A page writer that takes the page code alone.
using CodePage = std::function<void(Engine&, std::string_view)>;
// A page writer of one component: code, component.
using ComponentPage = std::function<void(Engine&, std::string_view, long)>;
// A cone-to-cylinder junction page: junction record key, code, title.
using JunctionPage = std::function<void(Engine&, long, std::string_view, std::string_view)>;

// The real writers of the pages both the main-component and the nozzle sections call.
namespace realpages {
inline constexpr auto internalPressure = [](Engine& e, std::string_view c, long k, std::int64_t p,
                                            std::int64_t n,
                                            std::string_view t) { RPRSIN(e, c, k, p, n, t); };
inline constexpr auto externalPressure = [](Engine& e, std::string_view c, long k, std::int64_t p,
                                            std::int64_t n,
                                            std::string_view t) { RPRSEX(e, c, k, p, n, t); };
inline constexpr auto junction = [](Engine& e, long key, std::string_view c, std::string_view t) {
    RCONJN(e, key, c, t);
};
}  // namespace realpages

// The page writers of the main-component section (RMAIN).
struct MainComponentPages {
    PressurePage internalPressure = realpages::internalPressure;
    PressurePage externalPressure = realpages::externalPressure;
    // The buckling report under design loads: code, title.
    std::function<void(Engine&, std::string_view, std::string_view)> buckling =
        [](Engine& e, std::string_view c, std::string_view t) { RBKLV2(e, c, t); };
    JunctionPage junction = realpages::junction;
    // The junction analysis in the Division 2 form: code, title, mode.
    std::function<void(Engine&, std::string_view, std::string_view, std::int64_t)>
        junctionDivision2 = [](Engine& e, std::string_view c, std::string_view t,
                               std::int64_t mode) { CONJAN(e, c, t, mode); };
    CodePage component27 = [](Engine& e, std::string_view c) { RCMP27(e, c); };
    CodePage component200 = [](Engine& e, std::string_view c) { RCM200(e, c); };
    ComponentPage flatPlate = [](Engine& e, std::string_view c, long k) { RFLTPL(e, c, k); };
    ComponentPage boltedCover = [](Engine& e, std::string_view c, long k) { RFLCOV(e, c, k); };
    ComponentPage jacketClosure = [](Engine& e, std::string_view c, long k) { RJKTCL(e, c, k); };
    CodePage tubeWelds = [](Engine& e, std::string_view c) { RTJWLD(e, c); };
};

// The page writers of the nozzle section (RNOZZ).
struct NozzleSectionPages {
    PressurePage internalPressure = realpages::internalPressure;
    PressurePage externalPressure = realpages::externalPressure;
    JunctionPage junction = realpages::junction;
    // The reinforcement pages: title, code.
    std::function<void(Engine&, std::string_view, std::string_view)> reinforcement =
        [](Engine& e, std::string_view t, std::string_view c) { RNZREF(e, t, c); };
    // The external loads: code, nozzle slot reached.
    std::function<void(Engine&, std::string_view, std::int64_t&)> loads =
        [](Engine& e, std::string_view c, std::int64_t& slot) { RNZLD(e, c, slot); };
    // The WRC 107 pages: code, printed flag.
    std::function<void(Engine&, std::string_view, std::int64_t&)> wrc =
        [](Engine& e, std::string_view c, std::int64_t& printed) { RWRC(e, c, printed); };
    CodePage localLoads = [](Engine& e, std::string_view c) { RNZMAT(e, c); };
    CodePage flanges = [](Engine& e, std::string_view c) { RNZFLG(e, c); };
    std::function<void(Engine&)> flangeLoadTables = [](Engine& e) { RNZTAB(e); };
};

void RMAIN(Engine& e, std::string_view pageCode, std::int32_t length,
           const MainComponentPages& pages);
void FLDE(Engine& e, std::string_view pageCode, std::int32_t length, const FlangePages& pages);
void RNOZZ(Engine& e, std::string_view pageCode, std::int32_t length, std::int64_t flag,
           const NozzleSectionPages& pages);

}  // namespace kalvo
