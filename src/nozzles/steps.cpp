// The nozzle steps of the calculation section that are built.

#include "nozzles/nozdriver.h"
#include "nozzles/steps.h"

namespace kalvo {

void V_NOZZLS(Engine& e) {
    designNozzles(e);
}

}  // namespace kalvo
