// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "shell/shellparts.h"
#include "shell/steps.h"

namespace kalvo {

void V_DCLOSE(Engine&) {}

// ---- The inside floating head of the shell step ----
void V_IFHFL(Engine&) {}

}  // namespace kalvo
