// What every page step of the UHX-13 fixed-tubesheet report shares: the tubesheet's record
// words as the set-up left them, the page counter and the title items of each page.

#include <cstdint>
#include <string>

#include "core/records/uhxfix.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo {

namespace rec = uhxfix::rec;

namespace uhxreport {

UhxFixedReportVars& FixedPages::vars() const { return e_.uhxReport.fixed.vars; }

float FixedPages::w(long n) const { return fixedRecordWord(e_, n); }

void FixedPages::count(std::int64_t limit) const {
    countPage(e_, e_.uhxReport.fixed.pages, limit);
}

ValueLine FixedPages::line() const {
    ValueLine l(e_);
    l.start();
    return l;
}

std::string FixedPages::titleText() const {
    constexpr int kCommonTitle = 178;
    if (both_ == 1) return std::string(CompName(e_, static_cast<int>(tubesheet_)));
    return std::string(VocabLine("V_VVOS", e_.report.vocab.setS.c, kCommonTitle));
}

ValueLine& FixedPages::title(ValueLine& l) const {
    return l.text("W00L24", titleText())
        .text("W00L01", vars().configLetter)
        .value("E00L0000", w(rec::GoverningCase));
}

}  // namespace uhxreport

}  // namespace kalvo
