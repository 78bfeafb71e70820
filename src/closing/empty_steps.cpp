// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "closing/steps.h"

namespace kalvo {

void ENDCHK(Engine&) {}
void USRCHK(Engine&) {}
void SUMCHK(Engine&) {}
void ENCHK(Engine&) {}

void RMAWP(Engine&, std::string_view, std::int32_t) {}
void EXMAWP(Engine&, std::string_view, std::int32_t) {}

}  // namespace kalvo
