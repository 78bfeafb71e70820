// The shell-side component step: the shell cylinder, the shell cover and its cylinder, the
// inside floating head, the jackets and the cylindrical expansion elements, designed in the
// order that the exchanger kind, the rear head and the shell cover call for; the shell's
// actual thickness goes to the results file.

#include "components/designs.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "shell/shellparts.h"
#include "shell/shellstep.h"
#include "shell/steps.h"

namespace kalvo {

namespace {

constexpr float kCoverDepthShare = 0.333f;     // share of a formed cover's dished depth
constexpr float kElementLengthShare = 0.6f;    // element length: 0.6 x tube length
constexpr float kElementDiameterShare = 1.2f;  // element OD: 1.2 x shell OD
constexpr float kUp = 1.f;
constexpr std::int64_t kStatusLevel = 1;
constexpr std::int64_t kShellSide = 0, kTubeSide = 1;

float& rec2(Engine& e, long word) {
    return e.store.out(cylrec::at(2, word));
}

bool exists(const MasterArray& m, long s) {
    return m.M(col::Material, s) > 0.f;
}

bool typeIs(const MasterArray& m, long s, long code) {
    return m.M(col::TypeCode, s) == static_cast<float>(code);
}

// The base value of a design length: the cell as it stood before the step first changed
// it in the run.
float baseLength(float cell, float& base, bool& have) {
    if (!have) {
        base = cell;
        have = true;
    }
    return base;
}

// A cover designed as a cylinder (column 19 of its flag slot is 1) or as a head.
void shellCover(Engine& e, std::int64_t side) {
    if (e.master.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(slot::ShellCover)) == 1.f)
        V_CYLNDR(e, slot::ShellCover, side, 0.f);
    else
        HDCOMP(e, slot::ShellCover, kShellSide);
}

// Kinds 3 and 4 with a floating head inside the shell: the shell, the floating head, the
// shell cover and, for rear heads 60 to 69, the shell cover cylinder whose design length
// takes in part of the cover.
void insideFloatingHead(Engine& e, EngineStep floatingHeadDesign) {
    MasterArray& m = e.master;
    ShellStepState& st = e.shell.step;
    V_CYLNDR(e, slot::Shell, kShellSide, 0.f);
    floatingHeadDesign(e);
    if (exists(m, slot::ShellCover) && !typeIs(m, slot::ShellCover, code::kCoverNotDesigned))
        shellCover(e, kTubeSide);
    if (m.M(col::TypeCode, slot::RearCylinder) >
            static_cast<float>(code::kInsideFloatingCoverCyl) &&
        exists(m, slot::ShellCoverCylinder)) {
        float& length = m.M(cells::cylinder::DesignLength, slot::ShellCoverCylinder);
        const float base = baseLength(length, st.baseL4, st.haveL4);
        length = coverDesignLength(base, m.M(cells::cover::StraightFlange, slot::ShellCover),
                                   m.M(cells::cover::Depth, slot::ShellCover));
        if (e.input.cell(in::ShellCoverCylLength) > 0.f)
            length = e.input.cell(in::ShellCoverCylLength);
        V_CYLNDR(e, slot::ShellCoverCylinder, kShellSide, 0.f);
    }
}

// A flat cover set inside the shell cover cylinder (inside the shell for a U-tube unit):
// the shell first, then the cover's outside diameter and attachment factor, then the cover.
void flatShellCover(Engine& e) {
    MasterArray& m = e.master;
    V_CYLNDR(e, slot::Shell, kShellSide, 0.f);
    const float ts = e.store.out(cylrec::Thickness);
    const float c = e.store.out(cylrec::Corrosion);
    const float tr = e.store.out(cylrec::WallE2);
    const long host = code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::UTube)
                          ? slot::Shell
                          : slot::ShellCoverCylinder;
    m.M(col::OD, slot::ShellCover) = m.M(col::OD, host) - 2.f * m.M(col::Thickness, host);
    flatShellCoverFactor(e, ts, c, tr);
    shellCover(e, kTubeSide);
}

// The shell, with the design length of a U-tube shell closed by a formed cover without a
// rear shell flange.
void shellCylinder(Engine& e) {
    MasterArray& m = e.master;
    ShellStepState& st = e.shell.step;
    if (!exists(m, slot::Shell)) return;
    const bool formedCover = typeIs(m, slot::ShellCover, code::value(code::Shape::Ellipsoidal)) ||
                             typeIs(m, slot::ShellCover, code::value(code::Shape::Torispherical)) ||
                             typeIs(m, slot::ShellCover, code::value(code::Shape::Hemispherical));
    if (!exists(m, slot::RearShellFlange) &&
        code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::UTube) && formedCover) {
        float& length = m.M(cells::cylinder::DesignLength, slot::Shell);
        const float base = baseLength(length, st.baseL1, st.haveL1);
        length = coverDesignLength(base, m.M(cells::cover::StraightFlange, slot::ShellCover),
                                   m.M(cells::cover::Depth, slot::ShellCover));
        if (m.M(cells::cylinder::EnteredDesignLength, slot::Shell) > 0.f)
            length = m.M(cells::cylinder::EnteredDesignLength, slot::Shell);
    }
    V_CYLNDR(e, slot::Shell, kShellSide, 0.f);
}

// A cylindrical expansion element (types 94 and 95) of a unit other than fixed tubesheets:
// its length and, for slot 117, its diameter by default, then its design.
void expansionElement(Engine& e, long s) {
    MasterArray& m = e.master;
    if (code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets)) return;
    if (!exists(m, s) ||
        !(typeIs(m, s, code::kExpansionElement94) || typeIs(m, s, code::kExpansionElement95)))
        return;
    if (m.M(cells::cylinder::Length, s) <= 0.f)
        m.M(cells::cylinder::Length, s) = kElementLengthShare * m.M(cells::bundle::TubeLength);
    if (s == slot::ExpansionJoint && m.M(col::OD, s) <= 0.f) {
        m.M(col::OD, s) = RNDINC(kElementDiameterShare * m.M(col::OD, slot::Shell), kUp,
                                 e.run.rc(rc::LengthStep));
        // The warning names the element, not the component designed before it.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        PUTMSG(e, code::msgno::ExpansionDiameter, msg::Warning);
    }
    V_CYLNDR(e, s, kShellSide, 0.f);
}

}  // namespace

float coverDesignLength(float base, float straightFlange, float depth) {
    return base + straightFlange + kCoverDepthShare * (depth - straightFlange);
}

float flatShellCoverFactor(Engine& e, float ts, float c, float tr) {
    MasterArray& m = e.master;
    ShellStepState& st = e.shell.step;
    float& cell = m.M(cells::cover::ShapeFactor, slot::ShellCover);
    const float given = baseLength(cell, st.givenC, st.haveC);
    const float entered = e.input.cell(in::ShellCoverAttachment);
    const float a = entered > 0.f ? entered : static_cast<float>(code::kAttachDefault);
    rec2(e, headrec::r2::Attachment) = a;
    float C = kFlatCoverFactor;
    float ratio = 1.f;
    // The shell whose ratio m forms C, so that C = 0.33 m follows the pressure the cover is
    // rated at (0: C given or fixed).
    float follows = 0.f;
    if (a != static_cast<float>(code::kAttachFixedC)) {
        // A shell whose wall does not exceed its allowance leaves no ratio: m = 1, the
        // largest factor of the rule.
        if (ts - c > 0.f) {
            ratio = tr / (ts - c);
            follows = static_cast<float>(slot::Shell);
        }
        C = flatCoverFactor(ratio);
        if (e.run.rc(rc::FlatCoverFactor) > 0.f) {
            C = e.run.rc(rc::FlatCoverFactor);
            follows = 0.f;
        }
    }
    rec2(e, headrec::r2::FlatRatio) = ratio;
    rec2(e, headrec::r2::OpeningFactor) = 1.f;
    rec2(e, headrec::r2::FactorCylinder) = given > 0.f ? 0.f : follows;
    cell = given > 0.f ? given : C;
    return cell;
}

void V_SHELL(Engine& e, EngineStep floatingHeadDesign) {
    MasterArray& m = e.master;
    // Status line; the exchanger kind.
    hostStatusLine(e, kStatusLevel, " V_SHELL - Calculating shell components");
    const float kind = m.M(cells::general::ExchangerKind);
    const float rear = m.M(col::TypeCode, slot::RearCylinder);
    const bool floatingKind = code::is(kind, code::ExchangerKind::FloatingHead) ||
                              code::is(kind, code::ExchangerKind::FloatingHeadOther);
    if (floatingKind && rear > static_cast<float>(code::kInsideFloatingBelow) &&
        rear < static_cast<float>(code::kInsideFloatingAbove)) {
        // A floating head inside the shell.
        insideFloatingHead(e, floatingHeadDesign);
    } else if (!exists(m, slot::ShellCover) ||
               typeIs(m, slot::ShellCover, code::kCoverNotDesigned)) {
        // No shell cover to design: the shell alone.
        shellCylinder(e);
    } else if (typeIs(m, slot::ShellCover, code::value(code::Shape::Flat))) {
        // A flat cover set inside a cylinder (the shell is designed with it).
        flatShellCover(e);
    } else {
        // 5, 6. Any other shell cover, on the tube side unless the rear head is a U-bundle's,
        // then the shell.
        const std::int64_t side =
            code::is(e.input.cell(in::RearHeadType), code::RearHead::U) ? kShellSide : kTubeSide;
        shellCover(e, side);
        shellCylinder(e);
    }
    // Jackets.
    for (long s : {slot::FirstJacket, slot::SecondJacket})
        if (exists(m, s) && typeIs(m, s, code::kJacket)) JACKET(e, s);
    // 8, 9. Cylindrical expansion elements, 117 first.
    expansionElement(e, slot::ExpansionJoint);
    expansionElement(e, slot::SecondJacket);
    // The shell's actual thickness (nothing when 0).
    WriteResultReal(e, "ShlCylActThk", m.M(col::Thickness, slot::Shell));
}

}  // namespace kalvo
