// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "input/steps.h"

namespace kalvo {

void V_ASSIGN(Engine&) {}
void MEAS(Engine&) {}
void V_PLSET(Engine&) {}
void V_SETMEA(Engine&) {}
void V_JESET(Engine&) {}
void V_WARN(Engine&) {}
void V_GENSET(Engine&) {}
void V_RTSET(Engine&) {}
void V_NZSET(Engine&) {}
void V_FLSET(Engine&) {}

}  // namespace kalvo
