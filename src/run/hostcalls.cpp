#include "run/hostcalls.h"

#include "engine.h"

namespace kalvo {

void hostStatusLine(Engine& e, std::int64_t level, std::string_view text) {
    e.platform.host.log(level, text);
}

std::int64_t hostLibrarySwitch(const Engine&) {
    // The host's service of this number answers the design-code edition year, which is
    // never 0 and says nothing about a material library; and no material library of this
    // system serves chart factors. The engine's own chart data are used.
    return 0;
}

}  // namespace kalvo
