#include "engine.h"
#include "driver/phases.h"

namespace kalvo {

// Output section: summary results and the detailed report.
void V_vmain2(Engine&) {}

}  // namespace kalvo
