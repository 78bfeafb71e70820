// The rating of the parts that a failed check of a U-tube or floating-head tubesheet
// analysis names, for every design code.

#include <cstdint>

#include "closing/steps.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace mn = code::msgno;

void postError(Engine& e, long part, std::int64_t number, float v1, float v2) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(part);
    PUTMSG(e, number, msg::Error, 0, 0, 0, v1, v2);
    markNotDesigned(e, part, number);
}

bool open(const Engine& e, long part) {
    return e.master.M(col::Material, part) > 0.f && !notDesignedComponent(e, part);
}

}  // namespace

// A tubesheet whose analysis ends with a failed check (its bending or shear, the shell or
// channel stress at its junction, the tube stress or tube buckling) is rated by a rule that
// scales the thickness margin and knows nothing of that check; the shell, the channel
// cylinder and the tubes are rated by their own rules, which know nothing of the analysis.
// The checks mix both sides' pressures (the tube stress of a floating head falls with the
// tube-side pressure and rises with the shell-side one, a U-tube junction stress follows their
// difference), so a lower pressure at one side does not make them pass and no such pressure
// follows from the failing values. A row below its side's design pressure stands (Warning
// 717, 3300 or 3301 follows); else the part is not rated and its rows print N/D: Error 3222 of
// the tubesheet with the rows it would have, Error 3360 of another part with the worst value
// and its allowable. Made before the steps that read the MAWP.
void RateOnTubesheetChecks(Engine& e) {
    const float shellP = e.run.rc(rc::ShellSideCombinedPressure);
    const float tubeP = e.run.rc(rc::TubeSideCombinedPressure);
    for (const TubesheetCheckFailure& f : e.uhx.failedChecks) {
        if (!open(e, f.part)) continue;
        if (f.part == slot::FrontTubesheet || f.part == slot::RearTubesheet) {
            const long tubeEntry = static_cast<long>(code::fx::kTubeSideEntryFront) +
                                   (f.part - slot::FrontTubesheet);
            const float shell = e.mawp.at(mawp::Design, f.part);
            const float tube = e.mawp.at(mawp::Design, tubeEntry);
            if (shell >= shellP || tube >= tubeP)
                postError(e, f.part, mn::TshFailsCheckAtDesign, shell, tube);
            continue;
        }
        const float design = f.part == slot::Shell ? shellP : tubeP;
        if (e.mawp.at(mawp::Design, f.part) >= design)
            postError(e, f.part, mn::PartFailsCheckAtDesign, f.worst, f.allowable);
    }
}

}  // namespace kalvo
