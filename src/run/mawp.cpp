#include "run/mawp.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/rc_words.h"
#include "engine.h"
#include "core/words.h"
#include "run/console.h"

namespace kalvo {

namespace {


}  // namespace

void MAWP(Engine& e, float component, float designTemp, float designStress, float design,
          float ambientTemp, float ambientStress, float ambient) {
    // Truncated toward zero: 12.9 is slot 12, 0.5 is no slot.
    if (!(component >= 1.f)) return;
    if (!(component < static_cast<float>(MawpState::kEntries + 1))) {
        char line[96];
        std::snprintf(line, sizeof line,
                      "MAWP - component %.0f outside slots 1 to %ld; values not stored",
                      static_cast<double>(std::trunc(component)), MawpState::kEntries);
        e.platform.host.log(1, line);
        return;
    }
    const long n = toInt(component);

    const float values[MawpState::kArrays] = {designTemp,  designStress,  design,
                                              ambientTemp, ambientStress, ambient};
    for (int k = 1; k <= MawpState::kArrays; ++k)
        if (values[k - 1] != 0.f) e.mawp.at(k, n) = values[k - 1];
    // A zero leaves the entry as it stood, but not the pressure of a rating worked at the
    // design temperature (its stress given): a rule that gives no pressure at the thickness
    // built must not leave standing the pressure of an earlier pass (a pass without the
    // corrosion allowances, say). The closing checks name such a part.
    if (designStress != 0.f && design == 0.f) e.mawp.at(mawp::Design, n) = 0.f;

    // The store reads the saved copy of the trace words.
    if (!e.run.trace.traced("MAWP", TraceCtl::Words::Saved)) return;
    char head[64];
    std::snprintf(head, sizeof head, "     EXIT  MAWP - COMPONENT %4.0f",
                  static_cast<double>(e.run.rc(rc::CurrentComponent)));
    consoleLine(e, head);
    char buf[64];
    std::snprintf(buf, sizeof buf, " MAWP %4ld  ", n);
    std::string line = buf;
    for (int k = 1; k <= MawpState::kArrays; ++k) {
        std::snprintf(buf, sizeof buf, "%10.2f", static_cast<double>(e.mawp.at(k, n)));
        line += buf;
    }
    consoleLine(e, line);
}

}  // namespace kalvo
