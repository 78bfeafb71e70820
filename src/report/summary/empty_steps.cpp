// Exporters that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "report/summary/summary.h"

namespace kalvo {

void RESSAD(Engine&) {}
void RESSAC(Engine&) {}
void RESLUG(Engine&) {}
void RESFIT(Engine&) {}
void RESLEN(Engine&) {}

}  // namespace kalvo
