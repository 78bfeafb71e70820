// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "shell/shellparts.h"
#include "shell/steps.h"

namespace kalvo {

void V_SHELL(Engine&) {}
void V_FRHEAD(Engine&) {}
void V_REHEAD(Engine&) {}
void V_DCLOSE(Engine&) {}

// ---- Leaf routines' callee: the cylinder design of a whole component ----
void V_CYLNDR(Engine&, std::int64_t, std::int64_t, float) {}
void HDCOMP(Engine&, std::int64_t, std::int64_t) {}
void V_IFHFL(Engine&) {}

}  // namespace kalvo
