// Cover assignment: the 30-id input block of a cover into its slot, and the cells three
// slots above it that hold its inside diameter (column 23) and second thickness (column 19).

#include "input/asgcov.h"

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/messages.h"

namespace kalvo {

namespace {

// Offsets within a cover block.
constexpr long kKind = 0, kMaterial = 1, kCladMaterial = 2, kOD = 4, kID = 5, kThickness = 6,
               kKnuckle = 7, kDish = 8, kEllipse = 9, kShape6 = 10, kDish2 = 12, kLength = 13,
               kType1A = 15, kType1B = 17, kCladThickness = 19, kEfficiency = 26, kOwnFactor = 29;
// The companion slots: s + 3 (inside diameter, thickness again), slot::CladdingRatio(s)
// (slots 28 to 30), s + 113 (cladding, slots 118 to 120).
constexpr long kSideOffset = 3, kCladOffset = 113;
namespace cov = cells::cover;
constexpr float kReducerType = 6.f;
constexpr float kFloatingHeadCover = 8.f;
constexpr float kDiameterFromShell = 1.f;

long baseOf(long s) {
    switch (s) {
        case slot::FrontCover:
            return in::FrontCoverBase;
        case slot::RearCover:
            return in::RearCoverBase;
        case slot::ShellCover:
            return in::ShellCoverBase;
        case slot::KettleReducer:
            return in::KettleReducerBase;
        default:
            return 0;
    }
}

}  // namespace

void ASGCOV(Engine& e, long s) {
    const long b = baseOf(s);
    if (b == 0) return;  // the driver passes 5, 6, 7 and 126 only
    MasterArray& m = e.master;
    auto in = [&](long k) { return e.input.cell(b + k); };
    auto cell = [&](long id) { return e.input.cell(id); };
    const bool reducer = s == slot::KettleReducer;
    const bool cover57 = !reducer;
    const long side = reducer ? slot::KettleReducerSide : s + kSideOffset;

    // 1-3. Design-code selector; the reducer's type; the cover kind under codes above 1.
    const long designCode = toInt(e.run.rc(rc::DesignCodeCopy));
    if (reducer && cell(in::KettleReducerType) <= 1.f) m.M(col::TypeCode, s) = kReducerType;
    if (designCode > 1) m.M(cov::Kind, s) = in(kKind);
    // Material; the reducer takes the kettle shell cylinder's.
    m.M(col::Material, s) = in(kMaterial);
    if (reducer && cell(in::KettleReducerMaterial) <= 0.f)
        m.M(col::Material, s) = m.M(cells::cylinder::KettleCylMaterial);
    // Cladding of covers 5 to 7. The material copy is gated by the cladding switch, which
    // the driver fills only after the covers: in a run that starts clean it reads 0 here.
    if (cover57) {
        const long clad = s + kCladOffset;
        if (m.M(cells::general::CladdingSwitch) != 0.f && in(kCladMaterial) > 0.f &&
            m.M(col::Material, clad) <= 0.f)
            m.M(col::Material, clad) = in(kCladMaterial);
        if (in(kCladThickness) > 0.f && m.M(col::Thickness, clad) <= 0.f)
            m.M(col::Thickness, clad) = in(kCladThickness);
    }
    // Diameters, with defaults for the front and rear covers.
    float& od = m.M(col::OD, s);
    float& id = m.M(cov::PercentDiameter, side);
    od = in(kOD);
    id = in(kID);
    const bool endCover = s == slot::FrontCover || s == slot::RearCover;
    if (endCover && od <= 0.f && id <= 0.f && m.M(col::Material, s) > 0.f &&
        m.M(cells::general::ExchangerKind) != code::real(code::ExchangerKind::FloatingHead)) {
        const long switchId = s == slot::FrontCover ? in::FrontHeadSwitch : in::RearHeadSwitch;
        const long cyl = s - kSideOffset;
        if (cell(switchId) == kDiameterFromShell) {
            od = m.M(col::OD, slot::Shell);
            if (od <= 0.f) id = m.M(col::ID, slot::Shell);
        } else {
            od = m.M(col::OD, cyl);
            if (od <= 0.f) id = m.M(col::ID, cyl);
            if (od <= 0.f && id <= 0.f) {
                od = m.M(col::OD, slot::Shell);
                if (od <= 0.f) id = m.M(col::ID, slot::Shell);
            }
        }
    }
    // Thickness and knuckle radius.
    m.M(col::Thickness, s) = in(kThickness);
    m.M(cov::GivenThicknessAgain, side) = in(kThickness);
    m.M(cov::Knuckle, s) = in(kKnuckle);
    // Slots 28 to 30.
    if (cover57) {
        m.M(cov::KnuckleOverride, slot::CladdingRatio(s)) = cell(in::CoverValue564(s));
        m.M(cov::CrownOverride, slot::CladdingRatio(s)) = in(kDish2);
    }
    // Dish radius; a floating-head cover of type 5 takes neither radius.
    m.M(cov::Dish, s) = in(kDish);
    if (m.M(cov::Dish, s) <= 0.f) m.M(cov::Dish, s) = in(kDish2);
    const float type = m.M(col::TypeCode, s);
    if (s == slot::RearCover && type == 5.f && m.M(cov::Dish, s) > 0.f &&
        m.M(cov::Knuckle, s) > 0.f)
        m.M(cov::Dish, s) = m.M(cov::Knuckle, s) = 0.f;
    // 12-15. The shape value of column 12 by type.
    if ((type == 1.f || type == 4.f) && cover57) {
        const long factor = s == slot::FrontCover  ? in::FrontCoverFactor
                            : s == slot::RearCover ? in::RearCoverFactor
                                                   : in::ShellCoverFactor;
        m.M(cov::ShapeFactor, s) = m.M(cov::ShapeFactorCopy, s) = cell(factor);
        if (s == slot::FrontCover) m.M(cov::LargeOpening, s) = cell(in::FrontCoverValue154);
        if (s == slot::RearCover) m.M(cov::LargeOpening, s) = cell(in::RearCoverValue155);
    }
    if (type == 2.f) m.M(cov::ShapeFactor, s) = in(kEllipse);
    if (type == 4.f) {
        if (cell(in::GeneralFlatCoverFactor) > 0.f)
            m.M(cov::ShapeFactor, s) = cell(in::GeneralFlatCoverFactor);
        if (in(kOwnFactor) > 0.f) m.M(cov::ShapeFactor, s) = in(kOwnFactor);
    }
    // The cone's half-apex angle as given: the design takes it, or refuses a cone steeper
    // than its rules (never the cone of the limit angle in its place).
    if (type == 6.f) m.M(cov::ShapeFactor, s) = in(kShape6);
    // Length; the two values of a type-1 cover.
    m.M(cov::StraightFlange, s) = in(kLength);
    if (type == 1.f) {
        m.M(cov::Type1Value9, s) = in(kType1A);
        m.M(cov::Dish, s) = in(kType1B);
    }
    // Joint efficiency.
    if (cover57) {
        m.M(cells::cylinder::GivenEfficiency, slot::Efficiency(s)) = in(kEfficiency);
        m.M(cov::CoverJointEfficiency, s) = in(kEfficiency);
    } else {
        m.M(cov::Knuckle, s) = cell(in::KettleReducerEfficiency);
    }
    // The dish lever arm of a floating-head cover.
    if (s == slot::RearCover && cell(in::RearCoverKind) == kFloatingHeadCover)
        m.M(cov::Knuckle, s) = cell(in::FloatingHeadLeverArm);
    // The general flat-cover factor.
    if (m.M(cov::GeneralFlatCoverFactor) <= 0.f && cell(in::GeneralFlatCoverFactor) > 0.f)
        m.M(cov::GeneralFlatCoverFactor) = cell(in::GeneralFlatCoverFactor);
}

}  // namespace kalvo
