// Writers that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "reports/components/reports.h"

namespace kalvo {

void RMAIN(Engine&, std::string_view, std::int32_t) {}
void FLDE(Engine&, std::string_view, std::int32_t) {}
void TSDE(Engine&, std::string_view, std::int32_t) {}
void RNOZZ(Engine&, std::string_view, std::int32_t, std::int64_t) {}

}  // namespace kalvo
