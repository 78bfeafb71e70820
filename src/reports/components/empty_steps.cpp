// Writers that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "reports/components/pages.h"
#include "reports/components/reports.h"

namespace kalvo {

void RCMP27(Engine&, std::string_view) {}
void RCM200(Engine&, std::string_view) {}
void RFLTPL(Engine&, std::string_view, long) {}
void RJKTCL(Engine&, std::string_view, long) {}
void RNZTAB(Engine&) {}

}  // namespace kalvo
