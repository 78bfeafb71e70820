#pragma once
// The fixed-tubesheet report in the UHX-13 form (RTSFX1, declared in report_forms.h): what
// its steps share. The frame (fixed_report.cpp) loads the tubesheet's record for the load
// set, makes the set-up choices (e.uhxReport.fixed.vars) and runs the page steps in order;
// each page step writes its pages through a FixedPages (fixed_pages.cpp), which depends on
// no page step and not on the frame.

#include <cstdint>
#include <string>
#include <string_view>

#include "tubesheets/uhx/report/page_kit.h"

namespace kalvo {

struct Engine;
struct UhxFixedReportVars;

namespace uhxreport {

// One call of the report: the page code and the title of its pages.
class FixedPages {
  public:
    FixedPages(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
               std::int64_t bothReported)
        : e_(e), code_(pageCode), tubesheet_(tubesheet), both_(bothReported) {}

    Engine& engine() const { return e_; }
    UhxFixedReportVars& vars() const;
    std::int64_t tubesheet() const { return tubesheet_; }
    // 1 when the report covers both tubesheets, the rear one after this.
    std::int64_t bothReported() const { return both_; }
    // Word n of the tubesheet's record as the set-up left it.
    float w(long n) const;

    // A page counted with limit 2 or 3: the counter steps (a page header at the limit).
    void count(std::int64_t limit = 2) const;
    // A new value line; title() appends the three title items (the tubesheet's name or the
    // common title, the configuration letter, the governing case).
    ValueLine line() const;
    ValueLine& title(ValueLine& l) const;
    // The first title item: the tubesheet's name, or the common title when the report
    // covers one tubesheet for both.
    std::string titleText() const;
    void show(ValueLine& l, std::string_view key) const { l.show(code_, key); }

  private:
    Engine& e_;
    std::string_view code_;
    std::int64_t tubesheet_, both_;
};

// The page steps, in the order the frame runs them.
void fixedDataPages(const FixedPages& p);  // figure, materials, dimensions, geometry, head
// Kettle applicability, ligament efficiencies, rigidities, shell and channel coefficients,
// effective constants, Kelvin terms, differential expansion (posts the ligament warning).
void fixedCoefficientPages(const FixedPages& p);
// Effective pressure, tubesheet bending and shear, tube stresses, joint load, buckling.
void fixedTubesheetPages(const FixedPages& p);
// Shell membrane and total stresses; the channel's for configuration a.
void fixedShellPages(const FixedPages& p);
// The tube force factors of the governing case, the operating load cases, and the design and
// operating conditions (posts the warnings of a design temperature below the operating one);
// the main load-case table and the elastic-plastic design cases.
void fixedCaseListPages(const FixedPages& p);
// The shell band and elastic-plastic limits, the tables of load cases 1 to 8 (pressures,
// effective pressures, tubesheet, tube, kettle, shell and channel stresses), the recalculated
// design cases, and the design cases of the expansion-joint pass (which switches the rest of
// the call to that pass).
void fixedPerCasePages(const FixedPages& p);

// The tube joint loads and joint data, the flanged extension, the nozzles too close to the
// tubesheet, the tubesheet temperature and the untubed segment.
void fixedCheckPages(const FixedPages& p);
// The per-case arrays to the results file (front tubesheet), the user load-case pages and
// the two largest required thicknesses as result keys.
void fixedUserCasePages(const FixedPages& p);

}  // namespace uhxreport
}  // namespace kalvo
