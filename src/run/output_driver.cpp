#include "engine.h"
#include "run/phases.h"

namespace kalvo {

// Output section: summary results and the detailed report.
void V_vmain2(Engine&) {}

}  // namespace kalvo
