// Flange attachment thicknesses: after the component loop, each welded body flange records
// the wall of the cylinder (or cover) it is attached to; the floating-head flange is
// checked against the shell cover cylinder, and the floating head's dish values go to the
// results file.

#include <array>

#include "core/cells/cover.h"
#include "core/cells/flange.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/messages.h"
#include "run/results.h"
#include "shell/steps.h"

namespace kalvo {

namespace {

// Flange -> the component whose wall it takes, and the cover that stands in when that
// component has no wall (0: none).
struct Attachment {
    long flange;
    long source;
    long fallback;
};
constexpr std::array<Attachment, 7> kAttachments = {{
    {slot::FrontCoverFlange, slot::FrontCylinder, slot::FrontCover},
    {slot::RearCoverFlange, slot::RearCylinder, slot::RearCover},
    {slot::FrontHeadFlange, slot::FrontCylinder, 0},
    {slot::RearHeadFlange, slot::RearCylinder, 0},
    {slot::FrontShellFlange, slot::Shell, 0},
    {slot::RearShellFlange, slot::Shell, 0},
    {slot::LastBodyFlange, slot::ShellCoverCylinder, slot::ShellCover},
}};

bool attachedType(float type) {
    return type == static_cast<float>(code::kFlangeType11) ||
           type == static_cast<float>(code::kFlangeType16) ||
           type == static_cast<float>(code::kFlangeType17);
}

}  // namespace

void FLGATT(Engine& e) {
    MasterArray& m = e.master;
    // Attached thicknesses.
    for (const Attachment& a : kAttachments) {
        if (!(m.M(col::Material, a.flange) > 0.f) || !attachedType(m.M(col::TypeCode, a.flange)))
            continue;
        float t = m.M(col::Thickness, a.source);
        if (!(t > 0.f) && a.fallback > 0) t = m.M(col::Thickness, a.fallback);
        m.M(cells::flange::AttachedThickness, a.flange) = t;
    }
    // The floating-head flange inside the shell cover cylinder.
    const float flangeOD = m.M(col::OD, slot::RearCoverFlange);
    const float coverID = m.M(col::ID, slot::ShellCoverCylinder);
    if (flangeOD > 0.f && coverID > 0.f && coverID < flangeOD) {
        e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::RearCoverFlange);
        PUTMSG(e, code::msgno::FloatFlangeTooLarge, msg::Warning, 0, 0, 0, flangeOD, coverID);
    }
    // The floating head's dish values.
    WriteResultReal(e, "HdReCovDishRad", m.M(cells::cover::Dish, slot::RearCover));
    WriteResultReal(e, "IFHDishLeverArm", m.M(cells::cover::Knuckle, slot::RearCover));
}

}  // namespace kalvo
