// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "closing/steps.h"

namespace kalvo {

void RMDMT(Engine&, std::string_view, std::int32_t) {}
void RHYDT(Engine&, std::string_view, std::int32_t) {}
void RFSTRN(Engine&, std::string_view, std::int32_t) {}

}  // namespace kalvo
