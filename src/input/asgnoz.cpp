// Nozzle assignment: the ten nozzles A to J with their necks, flanges, pads, bolting,
// gaskets, dome parts and further parts; the side of each nozzle, its neck type code and
// default mark; the flange ratings of both sides and the jackets of nozzles A and B.
//
// A value is given when positive; a test for "not positive" is written v <= 0, so that a
// cell holding no number is neither copied by a rule for positive values nor defaulted.

#include "input/assign.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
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

// Flange ratings by index 1 to 22: class 150 to 2500, then the PN stages.
constexpr std::array<float, 22> kRatings = {150, 300, 400, 600, 900, 1500, 2500, 10, 16, 20,  25,
                                            40,  50,  100, 6,   10,  16,   25,   40, 64, 100, 160};

// Default marks: entry c (1 to 15) is characters 2c-1 and 2c.
constexpr std::string_view kShellMarks = "S1S2S3S4S5S6S7S8S9S1S1S1S1S1S1";
constexpr std::string_view kTubeMarks = "T1T2T3T4T5T6T7T8T9T1T1T1T1T1T1";
constexpr std::size_t kMarkWidth = 3;

// Neck type code by the type table index 1 to 11 (type selector 1); the second row under
// the RUVOZ rules (run control word 24 = 2).
constexpr std::array<float, 11> kTypeTable = {32, 31, 16, 17, 42, 41, 15, 11, 12, 13, 14};
constexpr std::array<float, 11> kTypeTableRuvoz = {32, 31, 16, 17, 42, 41, 15, 16, 16, 16, 15};
constexpr float kTypeNoIndex = 11.f;

// Neck type codes: the input adds 50; the derived defaults.
constexpr float kNeckTypeOffset = 50.f;
constexpr float kNeckDefault = 51.f, kNeckEn = 54.f, kNeckAlloy = 53.f, kNeckLarge = 11.f;
constexpr float kNeck58 = 58.f, kNeck59 = 59.f, kNeck48 = 48.f, kNeck49 = 49.f;
constexpr long kAlloyTypeIndex = 3;  // type index 3 and above: alloy necks
constexpr float kLargeNozzleIn = 24.f;
constexpr float kMmPerInch = 25.4f;
constexpr float kSizeRule = 0.f, kTypeTableRule = 1.f;  // type selector values
constexpr float kJacketKind = 4.f, kJacketType = 96.f;
constexpr float kDomeOffset = 60.f, kDomeKind11 = 11.f, kDomeKind12 = 12.f;
constexpr float kDome61 = 61.f, kDome62 = 62.f;
constexpr float kPartTypeOffset = 70.f;
constexpr float kAngleFloor = 0.00001f;
constexpr float kUndefinedTableValue = -1e35f;  // the mark of an undefined table value
constexpr float kOffsetFloor = -1000000.f;
constexpr float kFullCircle = 360.f;
constexpr float kShellMaterialLimit = 99.f;
constexpr long kPlateGroup = 51;
constexpr float kPartMaterialCarbon = 1211.f, kPartMaterialAlloy = 1216.f;
constexpr long kDomeNozzles = 3;                              // nozzles A to C may carry dome parts
constexpr long kJackets = 2;                                  // nozzles A and B may carry jackets
constexpr float kShellFrontEnd = 2.5f, kShellRearEnd = 7.5f;  // location codes of the shell's ends
constexpr float kRearHead = 8.f;            // location code of the rear head cylinder
constexpr float kRearEnd = 9.f;             // location code of the rear head's end (axial)
constexpr float kRearJointBellows = 2.f;    // rear nozzle joint selector: the bellows
constexpr float kRearCylinderOnShell = 26.f;  // rear head cylinder type whose nozzles sit on it

namespace nz = cells::nozzle;
namespace cyl = cells::cylinder;

// The slots of nozzle n by their offset: 50 + n further part, 60 + n neck, 70 + n dome
// part, 80 + n flange, 90 + n pad, 130 + n bolting, 140 + n fitting, 150 + n second dome
// part, 160 + n dome pad, 170 + n gasket.
constexpr long kPart = 50, kNeck = 60, kDome = 70, kFlange = 80, kPad = 90, kBolting = 130,
               kFitting = 140, kDome2 = 150, kDomePad = 160, kGasket = 170;

// One copy: cell (offset + n, column) = input base + n. Plain copies take whatever the
// input holds (a negative value taken as 0 for Floor); Positive copies only a given value.
enum class Kind { Plain, Floor, Positive };
struct Copy {
    long offset, column, base;
    Kind kind;
};
namespace nb = in::nozblock;
namespace db = in::domeblock;
namespace ns = in::nozside;
// The neck and pad values after the thickness, in their order.
constexpr Copy kNeckAndPad[] = {
    {kNeck, nz::GivenNeckThickness, nb::GivenNeckThickness, Kind::Plain},
    {kNeck, nz::NeckValue31, nb::NeckValue31, Kind::Plain},
    {kPad, col::OD, nb::PadDiameter, Kind::Plain},
    {kPad, col::Thickness, nb::PadThickness, Kind::Floor},
    {kNeck, nz::GivenZoneLimit, nb::NeckProjection, Kind::Floor},
    {kNeck, nz::NeckValue27, nb::NeckValue27, Kind::Plain},
    {kPad, nz::GivenNeckWeld, nb::PadValue10, Kind::Plain},
    {kPad, nz::GivenPadNeckWeld, nb::PadValue10, Kind::Plain},
    {kPad, nz::PadValue11, nb::PadValue11, Kind::Plain},
    {kPad, nz::GivenPadShellWeld, nb::PadValue11, Kind::Plain},
    {kPad, nz::InwardProjection, nb::PadValue9, Kind::Plain},
    {kNeck, nz::NeckAttachmentType, nb::NeckValue16, Kind::Plain},
    {kPad, nz::AttachmentType, nb::PadValue12, Kind::Plain},
    {kPad, nz::ShellJointFactor, nb::PadValue26, Kind::Plain},
    {kPad, nz::PadValue27, nb::PadValue27, Kind::Plain},
    {kNeck, nz::GivenNeckEfficiency, nb::NeckValue22, Kind::Plain},
    {kNeck, nz::AxialLocation, nb::NeckValue6, Kind::Plain},
    {kNeck, nz::NeckValue23, nb::NeckValue6, Kind::Plain},
};
// The flange, bolting, gasket and fitting values at the end, in their order.
constexpr Copy kFlangeRest[] = {
    {kFlange, nz::FlangeValue5, nb::FlangeValue2, Kind::Positive},
    {kFlange, col::OD, nb::FlangeValue3, Kind::Plain},
    {kFlange, nz::FlangeValue6, nb::FlangeValue6, Kind::Plain},
    {kFlange, col::Thickness, nb::FlangeValue4, Kind::Plain},
    {kBolting, nz::BoltingValue6, nb::BoltingValue6, Kind::Plain},
    {kFlange, nz::FlangeValue8, nb::FlangeValue8, Kind::Plain},
    {kFlange, nz::FlangeHubSlope, nb::FlangeValue12, Kind::Plain},
    {kBolting, nz::BoltingValue5, nb::BoltingValue5, Kind::Plain},
    {kBolting, col::OD, nb::BoltingValue3, Kind::Plain},
    {kGasket, col::OD, nb::GasketValue3, Kind::Plain},
    {kGasket, nz::GasketValue6, nb::GasketValue6, Kind::Plain},
    {kGasket, col::Thickness, nb::GasketValue4, Kind::Plain},
    {kFitting, col::OD, nb::FittingValue3, Kind::Plain},
    {kFitting, col::Thickness, nb::FittingValue4, Kind::Plain},
    {kFlange, nz::FlangeValue13, nb::FlangeValue13, Kind::Plain},
};
// The dome-part inputs of nozzles A to C, after the two materials.
constexpr Copy kDomeParts[] = {
    {kDomePad, col::Material, db::PadMaterial, Kind::Plain},
    {kDomePad, nz::AttachmentType, db::PadValue12, Kind::Plain},
    {kDome, col::OD, db::OD, Kind::Positive},
    {kDome, nz::NozzleLocation, db::Location, Kind::Positive},
    {kDome, nz::NozzleAngle, db::Angle, Kind::Positive},
    {kDome, col::Thickness, db::Thickness, Kind::Positive},
    {kDome2, col::Thickness, db::SecondThickness, Kind::Positive},
    {kDomePad, col::OD, db::PadDiameter, Kind::Positive},
    {kDomePad, col::Thickness, db::PadThickness, Kind::Positive},
    {kDomePad, nz::GivenNeckWeld, db::PadValue10, Kind::Plain},
    {kDomePad, nz::PadValue11, db::PadValue11, Kind::Plain},
    {kDome2, nz::DomeCylinderLength, db::SecondValue12, Kind::Positive},
};

void apply(Engine& e, const Copy& c, long n) {
    const float v = e.input.cell(c.base + n);
    float& cell = e.master.M(c.column, c.offset + n);
    switch (c.kind) {
        case Kind::Plain:
            cell = v;
            break;
        case Kind::Floor:
            cell = v < 0.f ? 0.f : v;
            break;
        case Kind::Positive:
            if (v > 0.f) cell = v;
            break;
    }
}

// The rating of a whole index 1 to 22, or 0 for any other index.
float ratingOf(float index) {
    const long i = toInt(index);
    return i >= 1 && i <= static_cast<long>(kRatings.size())
               ? kRatings[static_cast<std::size_t>(i - 1)]
               : 0.f;
}

struct MaterialClass {
    float typeIndex;
    long group;
};
MaterialClass classOf(Engine& e, float material) {
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    return {e.materials.matProp(matprop::TypeIndex),
            toInt(e.materials.matProp(matprop::GroupCode))};
}

// The neck type code from the side's type selector: the size rule (0) or the table (1).
void typeBySelector(Engine& e, long n, long side, float od) {
    float& type = e.master.M(col::TypeCode, kNeck + n);
    const float selector = e.input.cell(in::NozzleSideInput(side, in::nozside::TypeSelector));
    if (selector == kSizeRule) {
        const float u = e.master.M(cells::general::UnitSystem) >= 2.f ? kMmPerInch : 1.f;
        if (e.master.M(cells::general::DesignCodeSpec) !=
                code::real(code::DesignCode::RuvozSecond) &&
            od > kLargeNozzleIn * u && type >= kNeckDefault)
            type = kNeckLarge;
    } else if (selector == kTypeTableRule) {
        const float index = e.input.cell(in::NozzleSideInput(side, in::nozside::TypeTableIndex));
        const bool ruvoz = e.run.rc(rc::DesignCodeCopy) == code::real(code::DesignCode::Ruvoz);
        if (index <= 0.f) {
            type = kTypeNoIndex;
        } else {
            for (std::size_t k = 0; k < kTypeTable.size(); ++k)
                if (index == static_cast<float>(k + 1))
                    type = ruvoz ? kTypeTableRuvoz[k] : kTypeTable[k];
        }
    }
}

// Jacket k (1 or 2) of nozzle A or B.
void assignJacket(Engine& e, long k, long shellGroup) {
    auto in = [&](long base) { return e.input.cell(base + k); };
    MasterArray& m = e.master;
    if (in(db::Kind) != kJacketKind) return;
    const long j = slot::FirstJacket + k - 1, pair = slot::JacketGiven(j);
    m.M(col::TypeCode, j) = kJacketType;
    m.M(col::OD, j) = in(db::OD);
    m.M(nz::NozzleLocation, j) = in(db::Location);
    m.M(col::Material, j) = in(db::SecondMaterial);
    m.M(cyl::JacketValue7, j) = in(db::Material);
    if (m.M(col::Material, j) <= 0.f) {
        const float shell = m.M(col::Material, slot::Shell);
        m.M(col::Material, j) =
            (shell > 0.f && shell < kShellMaterialLimit) || shellGroup == kPlateGroup ? shell : 1.f;
    }
    m.M(col::Thickness, j) = in(db::SecondThickness);
    m.M(cyl::JacketPairThickness, pair) = in(db::SecondThickness);
    m.M(cyl::JacketGivenClosureThk, pair) = in(db::Thickness);
    m.M(cyl::JacketValue9, j) = in(db::SecondValue12);
    m.M(cyl::JacketClosureType, j) = in(db::JacketClosureType);
}

}  // namespace

void ASGNOZ(Engine& e) {
    MasterArray& m = e.master;
    auto input = [&](long id) -> float& { return e.input.cell(id); };
    constexpr long kShell = 1, kTube = 2;
    auto sideIn = [&](long side, long offset) { return input(in::NozzleSideInput(side, offset)); };

    // Flange ratings of the sides and the side values.
    for (const long side : {kShell, kTube}) {
        const float r = ratingOf(sideIn(side, in::nozside::RatingIndex));
        if (r > 0.f)
            m.M(side == kShell ? cells::side::ShellNozzleRating : cells::side::TubeNozzleRating) =
                r;
    }
    m.M(cells::side::NozzleSideValue1806) = sideIn(kShell, in::nozside::SideValue6);
    m.M(cells::side::NozzleSideValue1826) = sideIn(kTube, in::nozside::SideValue6);
    m.M(cells::side::ShellPartMaterial) = input(in::NozzlePartMaterial(kShell));
    m.M(cells::side::TubePartMaterial) = input(in::NozzlePartMaterial(kTube));

    // Type indices of the shell material and the front-head material.
    const MaterialClass shellClass = classOf(e, m.M(col::Material, slot::Shell));
    const float frontMaterial = m.M(col::Material, slot::FrontCylinder) > 0.f
                                    ? m.M(col::Material, slot::FrontCylinder)
                                    : m.M(col::Material, slot::FrontCover);
    const float frontType = classOf(e, frontMaterial).typeIndex;
    auto typeIndexOf = [&](long side) { return side == kShell ? shellClass.typeIndex : frontType; };

    // Jackets of nozzles A and B.
    for (long k = 1; k <= kJackets; ++k) assignJacket(e, k, shellClass.group);

    const float rear = input(in::RearHeadType);
    const bool rearSTU = code::is(rear, code::RearHead::S) || code::is(rear, code::RearHead::T) ||
                         code::is(rear, code::RearHead::U);
    const bool noBundle =
        code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    long count[3] = {0, 0, 0};  // present nozzles of each side so far
    // The side a default mark names. A nozzle at the rear end of an S, T or U rear head is on
    // the shell side by its location, and takes the shell side's materials; but with an odd
    // number of tube passes the outlet through the shell cover belongs to the floating head
    // cover (tube side) unless its joint is the bellows, and the pressure tables show it so.
    // Its default mark then carries the tube side's letter, so that its name and its
    // rows agree.
    const float passes = m.M(cells::side::TubeSidePasses);
    const bool rearOutletTubeSide =
        rearSTU && !noBundle &&
        (((passes == 1.f || passes == 3.f) &&
          m.M(cells::rearjoint::Selector) != kRearJointBellows) ||
         m.M(col::TypeCode, slot::RearHeadCylinder) == kRearCylinderOnShell);

    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long neck = kNeck + n;
        // The nozzle is present with a size and a location.
        float w = 0.f;
        float od = input(in::NozzleSize(n)), id = input(in::NozzleID(n));
        const float loc = input(in::NozzleLocation(n));
        if ((od > 0.f || id > 0.f) && loc == 0.f) {
            od = id = 0.f;
            // The message names the nozzle itself, so that each nozzle without a location is
            // reported once.
            const float current = e.run.rc(rc::CurrentComponent);
            e.run.rc(rc::CurrentComponent) = static_cast<float>(neck);
            PUTMSG(e, code::msgno::NozzleWithoutLocation, msg::Suggestion);
            e.run.rc(rc::CurrentComponent) = current;
        }
        const bool present = od > 0.f || id > 0.f;
        const float wall = od > 0.f && id > 0.f ? (od - id) / 2.f : 0.f;
        if (present) {
            // Side, materials and the neck type code.
            const bool shellSide = (rearSTU && loc > kShellFrontEnd) ||
                                   (!rearSTU && loc > kShellFrontEnd && loc < kShellRearEnd) ||
                                   noBundle;
            const long side = shellSide ? kShell : kTube;
            // An even number of tube passes turns the tube-side flow in the rear head and
            // brings it back to the front head: an inlet or outlet placed at the rear end
            // (rear head or rear cover) has no flow to carry.
            const float flow = input(in::NozzleFlow(n));
            if (side == kTube && loc >= kRearHead && passes >= 2.f &&
                std::fmod(passes, 2.f) == 0.f &&
                (code::is(flow, code::NozzleFlow::Inlet) ||
                 code::is(flow, code::NozzleFlow::Outlet))) {
                const float current = e.run.rc(rc::CurrentComponent);
                e.run.rc(rc::CurrentComponent) = static_cast<float>(neck);
                PUTMSG(e, code::msgno::TubeFlowAtReturnHead, msg::Warning, 0, 0, 0, passes, 0.f);
                e.run.rc(rc::CurrentComponent) = current;
            }
            float neckMat = sideIn(side, ns::NeckMaterial);
            if (neckMat <= 0.f) neckMat = 1.f;
            float flangeMat = sideIn(side, ns::FlangeMaterial);
            if (flangeMat <= 0.f) flangeMat = 1.f;
            m.M(col::Material, neck) = neckMat;
            m.M(col::Material, kFlange + n) = flangeMat;
            m.M(col::Material, kGasket + n) = sideIn(side, ns::GasketMaterial);
            m.M(col::Material, kBolting + n) = sideIn(side, ns::BoltingMaterial);
            m.M(nz::FlangeValue5, kFlange + n) = sideIn(side, ns::FlangeValue);
            float& type = m.M(col::TypeCode, neck);
            const float neckType = sideIn(side, ns::NeckType);
            if (!(neckType <= 0.f)) {
                type = neckType + kNeckTypeOffset;  // given, or no number
            } else {
                type = kNeckDefault;
                if (input(in::DesignCode) == code::real(code::DesignCode::En13445)) type = kNeckEn;
                if (typeIndexOf(side) >= static_cast<float>(kAlloyTypeIndex)) type = kNeckAlloy;
            }
            if (type <= kNeckTypeOffset) type = kNeckDefault;
            if (type == kNeck58) type = kNeck48;
            if (type == kNeck59) type = kNeck49;
            w = sideIn(side, ns::DomeValue);
            // Default mark from the side's count.
            const long markSide = loc == kRearEnd && rearOutletTubeSide ? kTube : side;
            // A nozzle placed on the rear head or rear cover of an S, T or U rear head stands
            // on the shell cover: a shell-side nozzle, which the user is told (a tube-side
            // nozzle placed there by mistake would be designed for the other side unseen).
            if (rearSTU && !noBundle && loc >= kRearHead && markSide == kShell) {
                const float current = e.run.rc(rc::CurrentComponent);
                e.run.rc(rc::CurrentComponent) = static_cast<float>(neck);
                PUTMSG(e, code::msgno::NozzleOnShellCover, msg::Warning, 0, 0, 0,
                       static_cast<float>(in::NozzleLocation(n)), loc);
                e.run.rc(rc::CurrentComponent) = current;
            }
            const long c = ++count[markSide];
            auto& text = e.input.texts.itemTexts(n);
            if (trimRight(text.view().substr(0, kMarkWidth)).empty()) {
                const std::string_view marks = markSide == kShell ? kShellMarks : kTubeMarks;
                const std::string_view mark =
                    marks.substr(static_cast<std::size_t>(2 * (c - 1)), 2);
                for (std::size_t k = 0; k < kMarkWidth; ++k)
                    text.at(k + 1) = k < mark.size() ? mark[k] : ' ';
            }
            // Type selector.
            typeBySelector(e, n, side, od);
        }

        // Every position, present or not.
        m.M(col::TypeCode, kFlange + n) = m.M(col::TypeCode, neck);
        m.M(nz::NozzleKind, neck) = input(in::NozzleFlow(n));
        const float size = input(in::NozzleSize(n));
        m.M(col::OD, neck) = size < 0.f ? 0.f : size;
        m.M(nz::NozzleID, neck) = input(in::NozzleID(n));
        m.M(nz::NeckLengthGiven, kDome + n) = input(nb::DomeValue25 + n);
        m.M(nz::NozzleLocation, neck) = loc;
        if (code::is(rear, code::RearHead::U) &&
            code::is(m.M(nz::NozzleLocation, neck), code::NozzleLocation::RearHead) &&
            !code::is(input(in::ShellType), code::Shell::K))
            m.M(nz::NozzleLocation, neck) = code::real(code::NozzleLocation::ShellRearEnd);
        float& angle = input(in::NozzleAngle(n));
        m.M(nz::PartAngle, kPart + n) = angle;
        m.M(nz::NozzleAngle, neck) = angle;
        if (angle < kAngleFloor) m.M(nz::NozzleAngle, neck) = angle = 0.f;
        if (w > 0.f) m.M(nz::DomeProjection, kDome + n) = w;
        if (input(nb::DomeValue + n) > 0.f)
            m.M(nz::DomeProjection, kDome + n) = input(nb::DomeValue + n);
        if (input(nb::NeckMaterial + n) > 0.f)
            m.M(col::Material, neck) = input(nb::NeckMaterial + n);

        // Dome parts of nozzles A to C.
        if (n <= kDomeNozzles) {
            const float d = input(db::Kind + n);
            float& domeType = m.M(col::TypeCode, kDome + n);
            if (d > 0.f && d != kJacketKind) {
                domeType = d + kDomeOffset;
                if (d == kDomeKind11) domeType = kDome62;
                if (d == kDomeKind12) domeType = kDome61;
            }
            if (input(db::OD + n) > 0.f && input(db::Location + n) > 0.f && d != kJacketKind &&
                domeType <= 0.f)
                domeType = kDome61;
            if (domeType > 0.f) {
                float& second = m.M(col::Material, kDome2 + n);
                second = m.M(col::Material, neck);
                if (input(db::SecondMaterial + n) > 0.f) second = input(db::SecondMaterial + n);
                float& part = m.M(col::Material, kDome + n);
                part = m.M(col::Material, slot::Shell);
                if (input(db::Material + n) > 0.f) part = input(db::Material + n);
                for (const Copy& c : kDomeParts) apply(e, c, n);
            }
        }

        // The remaining copies.
        m.M(col::Material, kPad + n) = input(nb::PadMaterial + n);
        const float thickness = input(nb::NeckThickness + n);
        m.M(col::Thickness, neck) = thickness < 0.f ? 0.f : thickness;
        m.M(nz::NeckThicknessAsGiven, neck) = thickness;
        if (m.M(col::Thickness, neck) <= 0.f && wall > 0.f)
            m.M(col::Thickness, neck) = m.M(nz::NeckThicknessAsGiven, neck) = wall;
        for (const Copy& c : kNeckAndPad) apply(e, c, n);
        const float at = m.M(nz::NozzleLocation, neck);
        const bool headNozzle = code::is(at, code::NozzleLocation::FrontCover) ||
                                code::is(at, code::NozzleLocation::RearCover);
        if (headNozzle) {
            if (input(nb::HeadOffsetX + n) != kUndefinedTableValue)
                m.M(nz::PartOffsetX, kPart + n) = input(nb::HeadOffsetX + n);
            if (input(nb::HeadOffsetY + n) != kUndefinedTableValue)
                m.M(nz::PartOffsetY, kPart + n) = input(nb::HeadOffsetY + n);
        }
        float& offset = input(nb::Offset + n);
        if (offset < kOffsetFloor) offset = 0.f;
        m.M(nz::PartOffset, kPart + n) = std::fabs(offset);
        m.M(nz::PartSignedOffset, kPart + n) = offset;
        if (headNozzle && m.M(nz::NozzleAngle, neck) == kFullCircle &&
            m.M(nz::PartOffset, kPart + n) == 0.f)
            m.M(nz::PartOffset, kPart + n) =
                std::sqrt(m.M(nz::PartOffsetX, kPart + n) * m.M(nz::PartOffsetX, kPart + n) +
                          m.M(nz::PartOffsetY, kPart + n) * m.M(nz::PartOffsetY, kPart + n));
        if (input(nb::FlangeMaterial + n) > 0.f) {
            m.M(col::Material, kFlange + n) = input(nb::FlangeMaterial + n);
            if (m.M(col::Material, neck) <= 0.f) m.M(col::Material, kFlange + n) = 0.f;
        }
        if (m.M(col::Material, kBolting + n) <= 0.f)
            m.M(col::Material, kBolting + n) = input(nb::BoltingMaterial + n);
        for (const Copy& c : {Copy{kGasket, col::Material, nb::GasketMaterial, Kind::Positive},
                              Copy{kNeck, col::TypeCode, nb::NeckTypeCode, Kind::Positive},
                              Copy{kFlange, nz::FlangeValue5, nb::FlangeValue, Kind::Positive},
                              Copy{kNeck, col::TypeCode, nb::NeckTypeCode2, Kind::Positive}})
            apply(e, c, n);
        if (input(nb::FlangeRating + n) > 0.f) {
            const float r = ratingOf(input(nb::FlangeRating + n));
            if (r > 0.f)
                m.M(nz::FlangeRatingAgain, kFlange + n) = m.M(nz::FlangeRating, kFlange + n) = r;
        }
        BoltCountFit(e, nb::BoltingValue5 + n, input(nb::BoltingValue6 + n), input(nb::BoltingValue3 + n),
                     kBolting + n);
        for (const Copy& c : kFlangeRest) apply(e, c, n);

        // The further part of the nozzle (slot 50 + n).
        const long part = kPart + n;
        m.M(col::Material, part) = input(nb::PartMaterial + n);
        if (input(nb::PartType + n) > 0.f)
            m.M(col::TypeCode, part) = input(nb::PartType + n) + kPartTypeOffset;
        m.M(nz::PartLocation, part) = input(nb::PartLocation + n);
        m.M(nz::PartValue7, part) = input(nb::PartValue7 + n);
        m.M(col::OD, part) = input(nb::PartOD + n);
        if (m.M(col::OD, part) > 0.f && m.M(col::Material, part) <= 0.f) {
            const float partLoc = input(nb::PartLocation + n);
            const long side =
                (partLoc > kShellFrontEnd && partLoc < kShellRearEnd) || noBundle ? kShell : kTube;
            float material = input(in::NozzlePartMaterial(side));
            if (e.run.rc(rc::DesignCodeCopy) <= 1.f && material <= 0.f)
                material = typeIndexOf(side) <= static_cast<float>(code::kLastCarbonTypeIndex)
                               ? kPartMaterialCarbon
                               : kPartMaterialAlloy;
            m.M(col::Material, part) = material;
        }
    }
    // The nozzle rating value.
    if (input(in::NozzleRatingValue) > 0.f)
        m.M(cells::general::NozzleDistanceRule) = input(in::NozzleRatingValue);
}

}  // namespace kalvo
