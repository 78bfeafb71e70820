// The fixed-tubesheet report in the Division 2 form: the load-case tables and summaries.
// Each page goes out with an empty value line until its values are written here.

#include "engine.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/page_kit.h"

namespace kalvo::uhxreport {

void fixedCaseTables(Engine& e, FixedDiv2Report& r, std::string_view key) {
    ValueLine(e).start().show(r.pageCode, key);
}

}  // namespace kalvo::uhxreport
