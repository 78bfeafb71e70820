// The rating of the parts that a failed check of a U-tube or floating-head tubesheet
// analysis, or of the TEMA fixed-tubesheet rules with an expansion joint, names, for every
// design code.

#include <cstdint>

#include "closing/steps.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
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

// Error: the fixed-tubesheet analysis of the design code asks a thicker plate than the one
// built.
constexpr std::int64_t kCodeTubesheetAboveBuilt = 3390;

void postError(Engine& e, long part, std::int64_t number, float v1, float v2) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(part);
    PUTMSG(e, number, msg::Error, 0, 0, 0, v1, v2);
    markNotDesigned(e, part, number);
}

bool open(const Engine& e, long part) {
    return e.master.M(col::Material, part) > 0.f && !notDesignedComponent(e, part);
}

// Under the RUVOZ-rule codes a fixed unit's plate may be built to the other rules selected
// (the TEMA plate under tubesheet rules 2), while the code's own fixed-tubesheet analysis asks
// its own thickness, net of the allowances, of the same plate. A built plate thinner than
// that net thickness fails the code's analysis whatever its allowances: it is not adequate and
// no rating of it follows from the analysis (its raises are of the plate, not of a pressure),
// so it is not rated (Error 3390 with the thickness asked and the plate built, rows N/D).
// A built plate whose net part alone falls below it is not caught here.
void codeThicknessAboveBuilt(Engine& e) {
    const long designCode = toInt(e.master.M(cells::general::DesignCodeSpec));
    if ((designCode != code::value(code::DesignCode::Ruvoz) &&
         designCode != code::value(code::DesignCode::RuvozSecond)) ||
        e.master.M(cells::general::ExchangerKind) !=
            code::real(code::ExchangerKind::FixedTubesheets))
        return;
    for (long i = 0; i < 2; ++i) {
        const long tsh = slot::FrontTubesheet + i;
        const float asked =
            e.master.M(cells::tubesheet::CodeThickness, slot::FrontTshValues + i);
        const float built = e.master.M(col::Thickness, tsh);
        if (open(e, tsh) && built > 0.f && asked > built)
            postError(e, tsh, kCodeTubesheetAboveBuilt, asked, built);
    }
}

}  // namespace

// A tubesheet whose analysis ends with a failed check (its bending or shear, the shell or
// channel stress at its junction, the tube stress or tube buckling) is rated by a rule that
// scales the thickness margin and knows nothing of that check; the shell, the channel
// cylinder and the tubes are rated by their own rules, which know nothing of the analysis,
// nor of the shell and tube stresses of the TEMA fixed-tubesheet rules after the design of
// an expansion joint. The checks mix both sides' pressures (the tube stress of a floating
// head falls with the tube-side pressure and rises with the shell-side one, a U-tube junction
// stress follows their difference; the fixed unit's stresses add the differential thermal
// expansion, which does not fall with them), so a lower pressure at one side does not make
// them pass and no such pressure follows from the failing values. A row below its side's
// design pressure stands (Warning 717, 3300 or 3301 follows); else the part is not rated and
// its rows print N/D: Error 3222 of the tubesheet with the rows it would have, Error 3360 of
// another part with the worst value and its allowable. Made before the steps that read the
// MAWP.
void RateOnTubesheetChecks(Engine& e) {
    codeThicknessAboveBuilt(e);
    const float shellP = e.run.rc(rc::ShellSideCombinedPressure);
    const float tubeP = e.run.rc(rc::TubeSideCombinedPressure);
    for (const TubesheetCheckFailure& f : e.uhx.failedChecks) {
        // The checks of the TEMA fixed-tubesheet rules after the expansion joint's design are
        // told here, those of the last design alone.
        if (f.message == mn::JointCompression || f.message == mn::JointTension) {
            e.run.rc(rc::CurrentComponent) = static_cast<float>(f.part);
            if (f.message == mn::JointCompression)
                PUTMSG(e, mn::JointCompression, msg::Warning, 0, 0, 0, f.worst, f.allowable);
            else
                PUTMSG(e, mn::JointTension, msg::Warning, 0, 0, 0, f.worst, f.allowable);
        }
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
