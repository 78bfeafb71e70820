// Reports that are not built yet: each prints nothing. The change that builds one removes its
// line here.

#include "tubesheets/uhx/report/fixed_div2_report.h"
#include "tubesheets/uhx/report/report_forms.h"

namespace kalvo {

void RTSFX2(Engine&, std::string_view, std::int64_t, std::int64_t) {}
void RTSFX1(Engine&, std::string_view, std::int64_t, std::int64_t) {}
void RTSUT2(Engine&, std::string_view, std::int64_t) {}
void RTSUT1(Engine&, std::string_view, std::int64_t) {}

}  // namespace kalvo
