// Backing flanges and tubesheets: the backing flanges at the front (slot 24) and rear
// (slot 25, also the backing ring of a floating head S) from their input blocks (ASGBKF),
// and each tubesheet with its second plate, clad layer, pass-partition plate, tube joint
// and the general tubesheet temperatures (ASGTSH).
//
// A value is "given" when positive; a test for "not positive" is written v <= 0, so a cell
// holding no number (NaN) is neither copied nor defaulted.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/assign.h"
#include "run/messages.h"

namespace kalvo {

namespace {

using code::FrontHead;
using code::RearHead;

constexpr long kFrontBacking = 24, kRearBacking = 25;
// Offsets within a backing flange block.
constexpr long kBkOwnMaterial = 1, kBkOD = 4, kBkValue6 = 5, kBkThickness = 6, kBkValue7 = 7,
               kBkValue9 = 8;
constexpr float kTubesheetType2 = 2.f;  // input 1003 of 2: the backing flanges take the
                                        //   shell-side flange material
constexpr float kDefaultRingForm = 2.f;

float givenOr(float v, float dflt) {
    return v > 0.f ? v : dflt;
}

}  // namespace

void ASGBKF(Engine& e, long s) {
    if (s != kFrontBacking && s != kRearBacking) return;  // the driver passes 24 and 25
    MasterArray& m = e.master;
    auto input = [&](long id) { return e.input.cell(id); };
    const bool front = s == kFrontBacking;
    const long b = front ? in::FrontBackingBase : in::RearBackingBase;
    const float shellFlangeMat = givenOr(input(in::ShellSideFlangeMaterial), 1.f);
    const float rear = input(in::RearHeadType);

    // Tubesheet type 2: the shell-side flange material, front heads A to C, rear L and M.
    if (input(in::TubesheetExtension) == kTubesheetType2) {
        if (front && input(in::FrontHeadType) <= code::real(FrontHead::C))
            m.M(col::Material, kFrontBacking) = shellFlangeMat;
        if (!front && rear <= code::real(RearHead::M))
            m.M(col::Material, kRearBacking) = shellFlangeMat;
    }
    // Rear head S: the floating head's backing ring.
    if (code::is(rear, RearHead::S)) {
        m.M(col::Material, kRearBacking) = shellFlangeMat;
        float& form = m.M(cells::flange::BackingRingForm);
        if (input(in::BackingRingForm) > 0.f) form = input(in::BackingRingForm);
        if (form <= 0.f) form = e.run.rc(rc::BackingRingTypeLabel);
        if (form <= 0.f) form = kDefaultRingForm;
        m.M(col::TypeCode, kRearBacking) = givenOr(input(in::BackingRingType), 1.f);
    }
    // Own material.
    float& mat = m.M(col::Material, s);
    if (input(b + kBkOwnMaterial) > 0.f) mat = input(b + kBkOwnMaterial);
    if (!front && input(in::RearBackingMaterial) > 0.f) mat = input(in::RearBackingMaterial);
    // Dimensions, copied as they are.
    m.M(col::OD, s) = input(b + kBkOD);
    m.M(cells::flange::BackingValue6, s) = input(b + kBkValue6);
    m.M(col::Thickness, s) = input(b + kBkThickness);
    m.M(cells::flange::BackingValue7, s) = input(b + kBkValue7);
    m.M(cells::flange::BackingValue9, s) = input(b + kBkValue9);
    // Thickness and diameter given with the body flange at that end.
    const long thk = front ? in::FrontBackingThickness : in::RearBackingThickness;
    const long od = front ? in::FrontBackingOD : in::RearBackingOD;
    if (input(thk) > 0.f) m.M(col::Thickness, s) = input(thk);
    if (input(od) > 0.f) m.M(col::OD, s) = input(od);
    // The ring values, for a backing flange that has a material.
    if (mat > 0.f) {
        if (input(in::BackingRingThickness) > 0.f)
            m.M(cells::flange::BackingRingThicknessGiven, s) = input(in::BackingRingThickness);
        if (input(in::BackingRingValue17) > 0.f)
            m.M(cells::flange::BackingValue17, s) = input(in::BackingRingValue17);
    }
}

namespace {

// Slots that go with each tubesheet: its second plate s + 2, clad layer s + 4 and
// pass-partition plate.
constexpr long kSecondPlateOffset = 2, kCladOffset = 4;
namespace tsh = cells::tubesheet;
// Offsets within a tubesheet block (input b + k).
constexpr long kTsMaterial = 1, kTsOD = 5, kTsThickness = 6, kTsShellRecess = 7, kTsValue8 = 8,
               kTsTubeSideRecess = 11, kTsValue12 = 12, kTsValue13 = 13, kTsValue14 = 14,
               kTsCladThickness = 15, kTsCladValue3 = 16, kTsSecondMaterial = 19,
               kTsSecondThickness = 21, kTsPlate14 = 22, kTsPlate15 = 23;
constexpr float kTypeInputOne = 3.f;  // type input 3 is type code 1
constexpr float kDoubleTubesheet = 2.f;
constexpr float kDefaultJointType = 3.f;
// Tube joint order by joint type 1 to 10.
constexpr std::array<float, 10> kJointOrder = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};

bool nonZero(float v) {
    return v < 0.f || v > 0.f;
}

// The first of the inputs that is not zero, or 0.
float firstNonZero(Engine& e, std::initializer_list<long> ids) {
    for (const long id : ids)
        if (nonZero(e.input.cell(id))) return e.input.cell(id);
    return 0.f;
}

}  // namespace

void ASGTSH(Engine& e, long s) {
    if (s != slot::FrontTubesheet && s != slot::RearTubesheet) return;
    MasterArray& m = e.master;
    auto input = [&](long id) { return e.input.cell(id); };
    const bool front = s == slot::FrontTubesheet;
    const long b = front ? in::FrontTshBase : in::RearTshBase;
    const long second = s + kSecondPlateOffset, clad = s + kCladOffset;
    const long plate = front ? slot::FirstPassPartition : slot::FirstPassPartition + 1;
    const float frontHead = input(in::FrontHeadType), rear = input(in::RearHeadType);

    // Double-tubesheet type and material.
    m.M(cells::general::DoubleTubesheetType) = input(in::DoubleTubesheetType);
    m.M(col::Material, s) = input(in::TubesheetMaterial);
    // Type code.
    const float typeIn = input(in::TubesheetExtension);
    float& type = m.M(col::TypeCode, s);
    type = typeIn == kTypeInputOne ? 1.f : typeIn;
    if (typeIn <= 0.f) {
        if (front) {
            if (rear >= code::real(RearHead::P)) type = 2.f;
            if (code::is(frontHead, FrontHead::C)) type = 1.f;
            if (m.M(cells::general::ExchangerKind) <=
                    code::real(code::ExchangerKind::FixedTubesheets) &&
                (code::is(frontHead, FrontHead::A) || code::is(frontHead, FrontHead::B)))
                type = 1.f;
            if (input(in::FrontTubesheetType2) != 1.f) type = 1.f;
        } else {
            if (code::is(rear, RearHead::S))
                type = 2.f;
            else if (code::is(rear, RearHead::T) || code::is(rear, RearHead::M) ||
                     code::is(rear, RearHead::L))
                type = 1.f;
            if (!code::is(rear, RearHead::S) && input(in::RearBackingKeep1014) == 0.f)
                m.M(col::Material, kRearBacking) = 0.f;
        }
    }
    // Clad layer and second plate; a double tubesheet's second plate defaults to the
    // tubesheet material.
    m.M(col::Material, clad) = input(in::TubesheetCladMaterial);
    m.M(col::Material, second) = input(in::SecondPlateMaterial);
    if (input(in::DoubleTubesheetType) >= kDoubleTubesheet) {
        if (input(in::SecondPlateMaterial) <= 0.f)
            m.M(col::Material, second) = input(in::TubesheetMaterial);
        m.M(col::TypeCode, second) = 1.f;
    }
    // Mean metal temperatures of the two sides, from the first source that has one.
    if (m.M(cells::side::TubeSideMeanMetalTemp) == 0.f) {
        m.M(cells::side::TubeSideMeanMetalTemp) = firstNonZero(
            e, {in::TubeSideMeanMetalTemp, in::TubeSideMeanMetalTemp2, in::TubeSideMeanMetalTemp3});
        // The note says where the temperature came from: only when the third source is the
        // one taken (the first two not given), never beside a temperature of input 1007.
        if (front && nonZero(input(in::TubeSideMeanMetalTemp3)) &&
            !nonZero(input(in::TubeSideMeanMetalTemp)) &&
            !nonZero(input(in::TubeSideMeanMetalTemp2)))
            PUTMSG(e, code::msgno::MeanMetalTempAlternative, msg::Note);
    }
    if (m.M(cells::side::ShellSideMeanMetalTemp) == 0.f)
        m.M(cells::side::ShellSideMeanMetalTemp) = firstNonZero(
            e,
            {in::ShellSideMeanMetalTemp, in::ShellSideMeanMetalTemp2, in::ShellSideMeanMetalTemp3});
    // Tubesheet mean metal temperature: given, else the larger of the two sides.
    float& tshMetal = m.M(cells::general::TubesheetMeanMetalTemp);
    if (tshMetal == 0.f) tshMetal = input(in::TubesheetMeanMetalTemp);
    if (tshMetal <= 0.f)
        tshMetal = std::max(m.M(cells::side::ShellSideMeanMetalTemp),
                            m.M(cells::side::TubeSideMeanMetalTemp));
    // Corrosion allowances of the tubesheets.
    m.M(cells::side::ShellSideTshCorrosion) = input(in::ShellSideTshCorrosion);
    m.M(cells::side::TubeSideTshCorrosion) = input(in::TubeSideTshCorrosion);
    // Tube joint type and its place in the joint order. A type outside 1 to 10 has no
    // place in the table: its order is 0.
    const float joint = input(in::TubeJointType);
    m.M(cells::bundle::TubeJointType) = joint;
    if (joint > 0.f) m.M(cells::kettle::TubeJointTypeGiven) = joint;
    if (joint <= 0.f) m.M(cells::bundle::TubeJointType) = kDefaultJointType;
    const long order = toInt(m.M(cells::bundle::TubeJointType));
    m.M(cells::bundle::TubeJointOrder) =
        order >= 1 && order <= static_cast<long>(kJointOrder.size())
            ? kJointOrder[static_cast<std::size_t>(order - 1)]
            : 0.f;
    // Tubesheet design temperature: given, else the larger of the side temperatures.
    float& tshDesign = m.M(cells::general::TubesheetDesignTemp);
    tshDesign = input(in::TubesheetDesignTemp);
    if (tshDesign <= 0.f)
        tshDesign = std::max(m.M(cells::side::DesignTemp, slot::ShellSide),
                             m.M(cells::side::DesignTemp, slot::TubeSide));
    m.M(cells::general::TubesheetVacuumTemp) = input(in::TubesheetVacuumTemp);
    m.M(tsh::TubeSideRecess, s) = input(in::TubesheetValue1019);
    // The tubesheet's own block.
    auto blk = [&](long k) { return input(b + k); };
    if (blk(kTsMaterial) > 0.f) m.M(col::Material, s) = blk(kTsMaterial);
    m.M(col::OD, s) = blk(kTsOD);
    m.M(col::Thickness, s) = blk(kTsThickness);
    m.M(tsh::Value13, clad) = blk(kTsThickness);
    m.M(tsh::GivenThickness, s) = blk(kTsThickness);
    m.M(tsh::ShellSideRecess, s) = blk(kTsShellRecess);
    m.M(tsh::Value13, s) = blk(kTsValue8);
    if (blk(kTsTubeSideRecess) > 0.f) m.M(tsh::TubeSideRecess, s) = blk(kTsTubeSideRecess);
    m.M(tsh::Value10, s) = blk(kTsValue12);
    m.M(tsh::Value7, s) = blk(kTsValue13);
    m.M(tsh::Value9, s) = blk(kTsValue14);
    m.M(col::Thickness, clad) = blk(kTsCladThickness);
    m.M(col::OD, clad) = blk(kTsCladValue3);
    if (blk(kTsSecondMaterial) > 0.f) m.M(col::Material, second) = blk(kTsSecondMaterial);
    m.M(col::Thickness, second) = blk(kTsSecondThickness);
    m.M(tsh::PlateValue14, plate) = blk(kTsPlate14);
    m.M(tsh::PlateValue15, plate) = blk(kTsPlate15);
    // The rear head's own parts: W (slot 26) and the materials of a rear head P.
    if (!front && code::is(rear, RearHead::W)) {
        for (std::size_t i = 0; i < tsh::RearHeadWColumns.size(); ++i)
            m.M(tsh::RearHeadWColumns[i], slot::RearHeadWParts) =
                input(in::FirstRearHeadWValue + static_cast<long>(i));
        for (const long c : {col::TypeCode, col::Material})
            if (m.M(c, slot::RearHeadWParts) <= 0.f) m.M(c, slot::RearHeadWParts) = 1.f;
    }
    if (!front && code::is(rear, RearHead::P)) {
        float& flangeMat = m.M(col::Material, slot::RearHeadPFlangeMaterial);
        float& coverMat = m.M(col::Material, slot::RearHeadPCoverMaterial);
        if (m.M(cells::flange::BodyFlange22Material) > 0.f)
            flangeMat = m.M(cells::flange::BodyFlange22Material);
        if (m.M(col::Material, slot::RearCoverFlange) > 0.f)
            coverMat = m.M(col::Material, slot::RearCoverFlange);
        for (float* mat : {&flangeMat, &coverMat})
            if (*mat <= 0.f) *mat = 1.f;
    }
    // Tube value and the clad-layer marks of both tubesheets.
    m.M(cells::bundle::TubeValue95) = input(in::TubeValue95);
    if (m.M(tsh::FrontTshThickness) > 0.f) m.M(tsh::FrontCladMark) = 1.f;
    if (m.M(tsh::RearTshThickness) > 0.f) m.M(tsh::RearCladMark) = 1.f;
}

}  // namespace kalvo
