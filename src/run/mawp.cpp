#include "run/mawp.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine.h"

namespace kalvo {

namespace {

// Trace lines of the store go to the host's status log.
void traceLine(Engine& e, const std::string& line) {
    e.host.log(1, line);
}

// Tracing asked for in the saved copy of the trace words (words 21 to 40): the saved
// trace word is "TRAC" and "MAWP" is among the saved words.
bool traced(const TraceCtl& t) {
    if (t.word(21) != "TRAC") return false;
    for (long i = 21; i <= 40; ++i)
        if (t.word(i) == "MAWP") return true;
    return false;
}

}  // namespace

void MAWP(Engine& e, float component, float designTemp, float designStress, float design,
          float ambientTemp, float ambientStress, float ambient) {
    // Truncated toward zero: 12.9 is slot 12, 0.5 is no slot.
    if (!(component >= 1.f)) return;
    if (!(component < static_cast<float>(MawpState::kSlots + 1))) {
        char line[96];
        std::snprintf(line, sizeof line,
                      "MAWP - component %.0f outside slots 1 to %ld; values not stored",
                      static_cast<double>(std::trunc(component)), MawpState::kSlots);
        e.host.log(1, line);
        return;
    }
    const long n = static_cast<long>(component);

    const float values[MawpState::kArrays] = {designTemp,  designStress,  design,
                                              ambientTemp, ambientStress, ambient};
    for (int k = 1; k <= MawpState::kArrays; ++k)
        if (values[k - 1] != 0.f) e.mawp.at(k, n) = values[k - 1];

    if (!traced(e.run.trace)) return;
    char head[64];
    std::snprintf(head, sizeof head, "     EXIT  MAWP - COMPONENT %4.0f",
                  static_cast<double>(e.run.rc(rc::CurrentComponent)));
    traceLine(e, head);
    char buf[64];
    std::snprintf(buf, sizeof buf, " MAWP %4ld  ", n);
    std::string line = buf;
    for (int k = 1; k <= MawpState::kArrays; ++k) {
        std::snprintf(buf, sizeof buf, "%10.2f", static_cast<double>(e.mawp.at(k, n)));
        line += buf;
    }
    traceLine(e, line);
}

}  // namespace kalvo
