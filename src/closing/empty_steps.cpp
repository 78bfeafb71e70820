// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "closing/steps.h"

namespace kalvo {

void V_MASS2(Engine&) {}
void PWHTCK(Engine&) {}
void V_MNDTMP(Engine&) {}
void TESTPR(Engine&) {}
void ENDCHK(Engine&) {}
void USRCHK(Engine&) {}
void SUMCHK(Engine&) {}
void ENCHK(Engine&) {}

}  // namespace kalvo
