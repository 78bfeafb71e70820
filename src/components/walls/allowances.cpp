// Two rules the component designs share: whether a component's end seams count as its own
// butt welds (the end-weld flag), and the forming allowance of a formed head.

#include <initializer_list>

#include "components/walls/allowances.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/codes.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr float kMaterialClassLimit = 50.f;  // a class of 50 and above is plate
constexpr float kPercent = 100.f;

bool oneOf(long v, std::initializer_list<long> set) {
    for (long x : set)
        if (v == x) return true;
    return false;
}

struct Cells {
    const MasterArray& m;
    bool exists(long s) const { return m.M(col::Material, s) > 0.f; }
    long type(long s) const { return toInt(m.M(col::TypeCode, s)); }
    // A flange welded without a butt seam of the component: types 41, 42 and 54.
    bool noSeam(long f) const {
        return oneOf(type(f), {code::kFlangeType41, code::kFlangeType42, code::kFlangeType54});
    }
};

// The shell (component 1), material class below 50, by exchanger kind.
float shellFlag(Engine& e, const Cells& k) {
    const MasterArray& m = e.master;
    const long kind = toInt(m.M(cells::general::ExchangerKind));
    float flag = 0.f;
    if (kind == 1) {
        if (toInt(e.run.rc(rc::JointWeldRule)) == code::kSeamRuleOff) return flag;
        for (long s = slot::FirstNoPressureSlot; s <= slot::ExpansionJoint; ++s) {
            const float t = m.M(col::TypeCode, s);
            if (t > 0.f && t < static_cast<float>(code::kNoSeamTypesBelow)) return flag;
        }
        if (k.type(slot::Shell) == headrec::kKettleShellCode) return flag;
    } else if (kind == 5) {
        const long f19 = slot::FrontHeadFlange, f20 = slot::RearHeadFlange,
                   f21 = slot::FrontShellFlange, f22 = slot::RearShellFlange;
        if ((!k.exists(slot::FrontCylinder) && k.type(f19) == code::kFlangeType41) ||
            oneOf(k.type(f19), {code::kFlangeType42, code::kFlangeType54}) ||
            (!k.exists(slot::RearCylinder) && k.type(f20) == code::kFlangeType41) ||
            oneOf(k.type(f20), {code::kFlangeType42, code::kFlangeType54}) ||
            (!k.exists(f19) && !k.exists(f21)) || (!k.exists(f20) && !k.exists(f22)) ||
            k.noSeam(f21) || k.noSeam(f22))
            return flag;
    } else if (kind >= 2 && kind <= 4) {
        if (k.exists(slot::FrontShellFlange) && k.noSeam(slot::FrontShellFlange)) return flag;
        if (!k.exists(slot::RearShellFlange)) {
            if (k.type(slot::ShellCover) != code::value(code::Shape::Flat)) return flag;
            flag = 1.f;
        }
        if (k.noSeam(slot::RearShellFlange) || k.exists(slot::KettleCylinder) ||
            k.exists(slot::FirstJacket))
            return flag;
    } else {
        return flag;
    }
    // The girth-weld test.
    const float girth = m.M(cells::cylinder::ShellGirthWeldE);
    if (girth == 0.f) flag = 1.f;
    if (girth > 0.f) flag = 0.f;
    if (!(flag > 0.f)) PUTMSG(e, code::msgno::GirthWeld, msg::Warning);
    return flag;
}

float endWeldFlag(Engine& e, long s) {
    const MasterArray& m = e.master;
    const Cells k{m};
    // Components without end seams of their own, and the codes that take none.
    if (m.M(cells::general::DesignCodeSpec) > 1.f ||
        oneOf(s, {slot::ShellCoverCylinder, slot::FirstJacket, slot::SecondJacket,
                  slot::ExpansionJoint, slot::KettleReducer, slot::KettleCylinder}) ||
        (s >= slot::NozzleDomeSecond(1) && s <= slot::NozzleDomeSecond(slot::kNozzles)))
        return 0.f;
    // Covers 5 to 7: a formed cover on its flange without a cylinder between.
    if (s >= slot::FrontCover && s <= slot::ShellCover) {
        const long flange = s == slot::FrontCover  ? slot::FrontCoverFlange
                            : s == slot::RearCover ? slot::RearCoverFlange
                                                   : slot::LastBodyFlange;
        return !oneOf(k.type(s),
                      {code::value(code::Shape::Flat), code::value(code::Shape::Conical)}) &&
                       !k.exists(slot::CylinderOfCover(s)) && k.exists(flange) && !k.noSeam(flange)
                   ? 1.f
                   : 0.f;
    }
    // Other components by their material class.
    const bool neck = s >= slot::NozzleNeck(1) && s <= slot::NozzleNeck(slot::kNozzles);
    auto neckRule = [&] {
        const long f = slot::NeckFlange(s);  // the nozzle's flange
        return f <= slot::kCount && !k.noSeam(f) ? 1.f : 0.f;
    };
    float T = 0.f;
    PROP(e, propcode::GeneralData, m.M(col::Material, s), T, 0.f, 0.f);
    if (!(e.materials.matProp(matprop::GroupCode) < kMaterialClassLimit))
        return neck ? neckRule() : 0.f;
    if (s == slot::Shell) return shellFlag(e, k);
    if (s == slot::FrontCylinder || s == slot::RearCylinder) {
        const long cover = slot::CoverOfCylinder(s);
        return !oneOf(
                   k.type(cover),
                   {code::value(code::Shape::Ellipsoidal), code::value(code::Shape::Torispherical),
                    code::value(code::Shape::SphericallyDished), code::value(code::Shape::Conical),
                    code::value(code::Shape::Hemispherical)}) &&
                       (k.type(cover) == code::value(code::Shape::Flat) ||
                        !k.noSeam(slot::ShellFlangeOfCylinder(s))) &&
                       !k.noSeam(slot::CoverFlangeOfCylinder(s))
                   ? 1.f
                   : 0.f;
    }
    return neckRule();
}

}  // namespace

float ENDWLD(Engine& e, std::int64_t component) {
    const long s = static_cast<long>(component);
    // A slot outside the master array has no cells to judge by.
    const float flag = s >= 1 && s <= slot::kCount ? endWeldFlag(e, s) : 0.f;
    if (s == slot::Shell) e.run.rc(rc::ShellSeamFlag) = flag;
    return flag;
}

float FRMALW(Engine& e, float t) {
    const long c = toInt(e.run.rc(rc::CurrentComponent));
    // A percentage of the thickness, at least the minimum.
    float a = 0.f;
    if (e.run.rc(rc::FormingPercent) > 0.f) a = e.run.rc(rc::FormingPercent) / kPercent * t;
    const float minimum = e.run.rc(rc::FormingMinimum) * e.run.rc(rc::StdLengthFactor);
    if (e.run.rc(rc::FormingMinimum) > 0.f && a < minimum) a = minimum;
    // 3-5. A formed cover's own thinning percentage or given allowance. A thinning of 100 %
    // or more leaves no wall to form from and is not taken.
    const bool cover = c >= slot::FrontCover && c <= slot::ShellCover;
    const bool formed = cover && oneOf(toInt(e.master.M(col::TypeCode, c)),
                                       {code::value(code::Shape::Ellipsoidal),
                                        code::value(code::Shape::Torispherical),
                                        code::value(code::Shape::SphericallyDished),
                                        code::value(code::Shape::Hemispherical)});
    if (formed) {
        const float p = e.input.cell(in::CoverThinningPercent(c));
        if (p > 0.f && p < kPercent) a = t / (1.f - p / kPercent) - t;
        const float given = e.input.cell(in::CoverFormingAllowance(c));
        if (given > 0.f) a = given;
    }
    // Kept for the cover.
    if (cover) e.master.M(cells::cover::FormingAllowance, c) = a;
    return a;
}

}  // namespace kalvo
