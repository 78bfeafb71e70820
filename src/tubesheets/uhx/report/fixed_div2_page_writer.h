#pragma once
// The common ground of the page groups of the fixed-tubesheet report in the Division 2 form:
// a group is a class with one member function per page, listed in a table by page key; the
// writer opens the value line, lets the page of the key fill it and sends it. It also gives
// the groups the words they all read: the tubesheet record of the governing case and the
// pressures the analysis kept for that case.

#include <cstddef>
#include <string_view>

#include "core/records/uhxreport.h"
#include "engine.h"
#include "tubesheets/uhx/report/fixed_div2_state.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

// The row of governing-case marks: set for cases 1 to 13 by the load-case tables, which find
// the governing case again, and printed there for cases 1 to 8 (the first row of marks the
// frame leaves free).
inline constexpr CaseMarkRow kGoverningMarks = CaseMarkRow::Fourth;

// `Pages` derives from this writer; `Report` is `const FixedDiv2Report` for groups that only
// read the report state and `FixedDiv2Report` for those that set marks in it.
template <class Pages, class Report = const FixedDiv2Report>
class Div2PageWriter {
  public:
    struct Page {
        std::string_view key;
        void (Pages::*fields)();
    };

    Div2PageWriter(Engine& e, Report& r) : e_(e), r_(r), l_(e) {}

  protected:
    // The value line of the page `key`: opened, filled by the page of that key in `pages`
    // (a key without an entry sends the line empty) and sent.
    template <std::size_t N>
    void writePage(const Page (&pages)[N], std::string_view key) {
        l_.start();
        for (const Page& p : pages)
            if (p.key == key) (static_cast<Pages*>(this)->*p.fields)();
        l_.show(r_.pageCode, key);
    }

    // Word n of the tubesheet record of the governing case.
    float w(long n) const { return fixedRecordWord(e_, n); }
    // Ps and Pt of the load case whose record the pages print: the governing case, or the
    // case input 295 names (the kept governing pressures would pair that case's record with
    // another case's pressures).
    float ps() const { return w(uhxfix::rec::CasePs); }
    float pt() const { return w(uhxfix::rec::CasePt); }

    Engine& e_;
    Report& r_;
    ValueLine l_;
};

}  // namespace kalvo::uhxreport
