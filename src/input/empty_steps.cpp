// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "input/assign.h"
#include "input/steps.h"

namespace kalvo {


void ASGFLG(Engine&, long, long, long) {}
void ASGFLD(Engine&) {}
void ASGBKF(Engine&, long) {}
void ASGTSH(Engine&, long) {}
void ASGBDL(Engine&) {}
void ASGSUP(Engine&) {}
void ASGEXJ(Engine&) {}
void ASGNOZ(Engine&) {}
void ASGTST(Engine&) {}
void ASGCMP(Engine&) {}
void AssignShellSideDerivations(Engine&) {}
void AssignDerivations(Engine&) {}

}  // namespace kalvo
