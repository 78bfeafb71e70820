// Writers that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "reports/components/pages.h"
#include "reports/components/reports.h"

namespace kalvo {

void TSDE(Engine&, std::string_view, std::int32_t) {}
void RFLG(Engine&, long, float, std::span<const float>, std::span<const float>,
          std::span<const float>, std::span<const float>, std::string_view, std::string_view) {}
void RPRSIN(Engine&, std::string_view, long, std::int64_t, std::int64_t, std::string_view) {}
void RPRSEX(Engine&, std::string_view, long, std::int64_t, std::int64_t, std::string_view) {}
void RBKLV2(Engine&, std::string_view, std::string_view) {}
void RCONJN(Engine&, long, std::string_view, std::string_view) {}

}  // namespace kalvo
