// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "input/assign.h"
#include "input/steps.h"

namespace kalvo {

void MEAS(Engine&) {}
void V_PLSET(Engine&) {}
void V_SETMEA(Engine&) {}
void V_JESET(Engine&) {}
void V_WARN(Engine&) {}
void V_GENSET(Engine&) {}
void V_RTSET(Engine&) {}
void V_NZSET(Engine&) {}
void V_FLSET(Engine&) {}

void ASGFLG(Engine&, long, long, long) {}
void ASGFLD(Engine&) {}
void ASGBKF(Engine&, long) {}
void ASGTSH(Engine&, long) {}
void ASGNOZ(Engine&) {}
void ASGTST(Engine&) {}
void ASGCMP(Engine&) {}
void AssignShellSideDerivations(Engine&) {}
void AssignDerivations(Engine&) {}

}  // namespace kalvo
