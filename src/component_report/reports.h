#pragma once
// Report writers of the main components, flanges, tubesheets and nozzles in the detailed
// report. Each takes the page code ("DO ": print every page without a paging reply) and
// its length.
//
// Until a writer is built its body is empty (empty_steps.cpp) and it prints nothing.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// The section drivers: each reads back the records of the components present, gives each its
// 24-character name as title and calls its page writers in a fixed order, a component break
// after each component (component_report/drivers.cpp; drivers.h has the forms that take
// the page writers as a table of calls).
// RMAIN: shell, heads, covers, expansion joint, kettle parts, jackets, tubes, plates and the
// high-pressure closure.
void RMAIN(Engine& e, std::string_view pageCode, std::int32_t length);
// FLDE: body flanges in the order 19, 17, 21, 22, 18, 20, 23; a code other than "DO " pages
// by the replies.
void FLDE(Engine& e, std::string_view pageCode, std::int32_t length);
// TSDE: the tubesheet section: the general tubesheet pages, the tubesheet report in the form
// the exchanger kind, design code and ASME division call for, the expansion-joint reports, the
// summaries of removable bundles and the double-tubesheet pages, separated by component and
// page breaks. At its end the thicknesses the tubesheet step kept become those of tubesheets
// 11 and 12 where they are positive (component_report/tubesheet_section.cpp).
void TSDE(Engine& e, std::string_view pageCode, std::int32_t length);
// The report routines TSDE calls, one member each; the first form of TSDE calls the engine's
// own. The both-reported flag of RTSCOD comes back set.
struct TubesheetReports {
    using Tubesheet = std::function<void(Engine&, std::string_view, std::int64_t, std::int64_t)>;
    using Numbered = std::function<void(Engine&, std::string_view, std::int64_t)>;
    using Plain = std::function<void(Engine&, std::string_view)>;
    Tubesheet RTSGEN;
    std::function<void(Engine&, std::string_view, std::int64_t, std::int64_t&)> RTSCOD;
    Tubesheet RTSFX2, RTSFX1, RTSFL2, RTSFL1;
    Numbered RTSCSL, RTSUT2, RTSUT1, RTSSUM;
    Plain RTSDBL, RBELL, RBELDN;
    std::function<std::int64_t(Engine&, std::string_view)> REXJT;
    Plain REJXSM;
    Numbered REJXLC;
};
void TSDE(Engine& e, std::string_view pageCode, std::int32_t length,
          const TubesheetReports& reports);
// RNOZZ: nozzles with their dome parts, reinforcement, loads and flanges; `flag` is not used
// (the section sets its own copy to 0).
void RNOZZ(Engine& e, std::string_view pageCode, std::int32_t length, std::int64_t flag);

// RTJWLD: the tube-to-tubesheet weld pages of the tube record in CompRecIn (key 38): the
// sketch of the weld configuration in a rich-text report, then the strength-weld pages
// "V_MB0064" and "V_MB0065" or the seal-weld page "V_MB0089"; a code other than "DO "
// starts a new report page first (component_report/tubeweld.cpp).
void RTJWLD(Engine& e, std::string_view pageCode);

// RNZREF: the three opening-reinforcement pages of one nozzle part ("V_CO0036" carrying
// component, "V_CO0037" neck and pad, "V_CO0038"/"V_CO0039"/"V_CO0040" areas) from the record
// set in CompRecIn: host words 1-120, neck words 1-50 at 121, pad words 1-80 at 171. `name`
// heads every page (component_report/nozzle_reinforcement.cpp).
void RNZREF(Engine& e, std::string_view name, std::string_view pageCode);

// RNZMAT: for every nozzle with a material and a curve-fit local-load record, a page break
// and the seven pages "V_MA0135" to "V_MA0141"; a component break follows when the next
// nozzle slot has a material (component_report/nozzle_localloads.cpp).
void RNZMAT(Engine& e, std::string_view pageCode);

// EXLD: the external-load pages of nozzle slot `slot` (61-70) from the allowable-load block of
// its neck record, through RNZLDP; a component break after them when they were written
// (component_report/nozzle_loads_report.cpp).
void EXLD(Engine& e, std::string_view pageCode, long slot);
// RNZLDP: the pages "V_AC0033", "V_AC0034" and "V_AC0035" of the load block now in words 1-50
// of CompRecIn; `nozzle` and `host` are the 24-character names. `written` is 1 when the pages
// were written, 0 when the block has no pressure or no host diameter.
void RNZLDP(Engine& e, std::string_view pageCode, std::string_view nozzle, std::string_view host,
            std::int64_t& written);
// RNZLD: EXLD for every nozzle with a material, following the paging replies; `slot` is left
// at the slot reached (71 when every nozzle was passed). The second form takes the page writer
// of one nozzle in place of EXLD.
using NozzleLoadPages = std::function<void(Engine&, std::string_view, long)>;
void RNZLD(Engine& e, std::string_view pageCode, std::int64_t& slot);
void RNZLD(Engine& e, std::string_view pageCode, std::int64_t& slot, const NozzleLoadPages& pages);

// RFLG: the detailed pages of one flange: its store key, the part selector, the record words
// 1-100, 261-360, 101-260 and 361-500 (each its own array), its 24-character name and the page
// code. Leaves the last reply in RptNav.
void RFLG(Engine& e, long key, float selector, std::span<const float> words1,
          std::span<const float> words261, std::span<const float> words101,
          std::span<const float> words361, std::string_view name, std::string_view pageCode);
using FlangePages =
    std::function<void(Engine&, long, float, std::span<const float>, std::span<const float>,
                       std::span<const float>, std::span<const float>, std::string_view,
                       std::string_view)>;
// RNZFLG: the nozzle flange summary "V_AC0041" (a row per nozzle) and the detailed pages of
// every nozzle flange of type below 49 through RFLG, or through `pages` in the second form
// (component_report/nozzle_flange_summary.cpp).
void RNZFLG(Engine& e, std::string_view pageCode);
void RNZFLG(Engine& e, std::string_view pageCode, const FlangePages& pages);

// RWRC: the WRC 107 pages of every nozzle with a stored local-stress record (input,
// parameters, stresses by direction, totals, shear and intensities); `printed` is 1 when a
// nozzle was printed. A component break goes between two printed nozzles
// (component_report/wrc_report.cpp).
void RWRC(Engine& e, std::string_view pageCode, std::int64_t& printed);

}  // namespace kalvo
