// V_BUNDLE: the bundle geometry step of the component loop. Completes the bundle in the
// master array with defaults, checks the U-bend wall, runs the internal layout, stores the
// baffle record, takes the tube count and bundle quantities over and hands the bundle to the
// tube layout component. Lengths in the calculation's length unit.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "bundle/bundle_run.h"
#include "bundle/bundle_step.h"
#include "bundle/dimensions.h"
#include "bundle/layout_choice.h"
#include "bundle/layout_handover.h"
#include "bundle/state.h"
#include "bundle/steps.h"
#include "bundle/tema_defaults.h"
#include "bundle/tublay.h"
#include "bundle/ubend.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/tubelayout.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/pressure_factor.h"
#include "run/results.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

namespace bdl = cells::bundle;
namespace mat = code::bundlemat;

constexpr std::string_view kDebugDump = "DBUG";    // first trace tag: run the debug dump first
constexpr float kUTubeIndex = 7.f;                 // input 202: U-tube rear head
constexpr long kUTubeFirst = 70, kUTubeLast = 79;  // rear head codes of U-tubes
constexpr long kFloatingBoltRear = 60;             // rear codes from 60 on use the bolt size
constexpr float kNoCover = 5.f;                    // rear cover type 5: no cover thickness
constexpr float kBendDiameterTubes = 3.f;          // minimum bend diameter: 3 tube ODs
constexpr long kClassR = 3;
constexpr float kDoubleSegmental = 2.f, kNoTubesInWindow = 5.f, kPlateBaffle = 6.f;
constexpr float kMaxCut = 0.5f;
constexpr float kPercent = 100.f;
constexpr long kDesignCodeAsme = 1;
constexpr float kOwnMaterial = 100.f;  // a selector from this on is a material number
constexpr float kSpacerExtraIn = 0.25f, kSpacerExtraMm = 6.f;
constexpr float kSpacerWallIn = 0.109f;
// The thinnest tie rods of the TEMA bundle defaults.
constexpr float kThinnestTieRodIn = 0.25f, kThinnestTieRodMm = 10.f;
constexpr float kLongBaffleIn = 0.25f, kLongBaffleAlloyIn = 0.125f;
constexpr long kFirstAlloyClass = 3;
constexpr float kShellCode40 = 40.f, kShellCode52 = 52.f;        // two impingement plates
constexpr float kTwoLongBaffles = 4.f, kLongBaffleShellD = 3.f;  // input 203
constexpr float kPattern45 = 4.f;
constexpr float kLaneRule45 = 2.f;
constexpr float kAlloyLaneDeduction = 0.125f;
constexpr long kMaxPasses = 16;
constexpr long kMultiPass = 4;
constexpr float kNoWeir = -1.f;
constexpr float kToleranceIn = 0.01f, kToleranceMm = 1.f;

class BundleStep {
  public:
    explicit BundleStep(Engine& e) : e_(e), m_(e.master), b_(e.tubeLayout) {}

    void run();

  private:
    Engine& e_;
    MasterArray& m_;
    TubeLayout& b_;
    StemaResult stema_;
    float otl_ = 0.f;   // outer tube limit of the step
    float dMin_ = 0.f;  // minimum U-bend diameter of this call
    float cut_ = 0.f;   // baffle cut, fraction
    float passedUBend_ = 0.f;

    float in(long id) const { return e_.input.cell(id); }
    float rc(long w) const { return e_.run.rc(w); }
    float F() const { return rc(rc::LengthUnitsPerInch); }
    bool metricUnits() const { return rc(rc::UnitSystemCopy) >= 2.f; }
    void component(long slot) { e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot); }
    float kind() const { return m_.M(cells::general::ExchangerKind); }
    float shellInside() const {
        return m_.M(cells::cylinder::ShellOD) - 2.f * m_.M(cells::cylinder::ShellThickness);
    }
    float materialClass(float number) {
        float temperature = 0.f;
        PROP(e_, propcode::GeneralData, number, temperature, 0.f, 0.f);
        return e_.materials.matProp.word(matword::PropClass);
    }

    void defaults();
    void uBends();
    void baffleCut();
    float freeDistance(long given, long percent);
    void baffles();
    void tieRodsFit();
    void tieRods();
    void spacers();
    void impingement();
    void longitudinalBaffle();
    void layout(const ShellNozzleLists& lists);
    void uBendSchedule();
    void tubeCount();
    void componentTubesFit();
    void cutsBack();
    void weir();
    void outerLimitCheck();
};

// Step 3: the channel handed to the TEMA defaults and the outer tube limit.
void BundleStep::defaults() {
    const MasterArray& m = m_;
    const bool frontCyl = m.M(col::Material, slot::FrontCylinder) > 0.f;
    const long fs = frontCyl ? slot::FrontCylinder : slot::FrontCover;
    const float frontT = m.M(col::Thickness, fs), frontOD = m.M(col::OD, fs);
    const float frontID = frontOD - 2.f * frontT;
    const bool rearCyl = m.M(col::Material, slot::RearCylinder) > 0.f;
    const long rs = rearCyl ? slot::RearCylinder : slot::RearCover;
    float rearT = m.M(col::Thickness, rs);
    if (!rearCyl && m.M(cells::cover::RearCoverType) == kNoCover) rearT = 0.f;
    const float rearOD = m.M(col::OD, rs);
    const float rearID = rearOD - 2.f * rearT;

    StemaInput s;
    s.ts = m.M(cells::cylinder::ShellThickness);
    s.Ds = m.M(cells::cylinder::ShellOD);
    if (frontID > 0.f && (!(rearID > 0.f) || frontID < rearID)) {
        s.tc = frontT;
        s.Dc = frontOD;
    } else if (rearID > 0.f) {
        s.tc = rearT;
        s.Dc = rearOD;
    }
    const long rear = toInt(m.M(cells::cylinder::RearHeadType));
    s.rearType = rear;
    s.temaClass = toInt(m.M(cells::general::TshMethodSel));
    s.wide = m.M(cells::general::SideOption) > 1.f || s.temaClass == kClassR ? 1 : 0;
    s.gw = m.M(cells::gasket::FloatGasketWidth);
    const bool floating = kind() >= code::real(code::ExchangerKind::FloatingHead);
    s.db = floating && rear >= kFloatingBoltRear ? m.M(cells::bolting::FloatBoltSize) : 0.f;
    s.s = m.M(bdl::BaffleSpacing);
    if (m.M(bdl::BaffleType) == kNoTubesInWindow) s.s /= 2.f;
    s.userTieDia = m.M(bdl::TieRodDiameter);
    s.userTieCount = m.M(bdl::TieRodCount);
    stema_ = V_STEMA(e_, s);

    // A computed limit that is not positive (a shell of no size) replaces nothing.
    float& limit = m_.M(bdl::OuterTubeLimit);
    if (!(limit > 0.f && limit <= shellInside()) && stema_.outerLimit > 0.f)
        limit = stema_.outerLimit;
}

// The tie rods pass the baffles in holes of their own: more rods given (input 1185) than the
// shell's inside holds rod sections, (inside diameter / rod diameter)^2 with the rod given or
// the thinnest of the TEMA defaults, cannot fit, and the TEMA count of the bundle defaults is
// taken.
void BundleStep::tieRodsFit() {
    const float given = in(in::TieRodCountGiven);
    const float rod = m_.M(bdl::TieRodDiameter) > 0.f ? m_.M(bdl::TieRodDiameter)
                                                       : (metricUnits() ? kThinnestTieRodMm : kThinnestTieRodIn * F());
    const float inside = shellInside();
    if (!(given > 0.f && rod > 0.f && inside > 0.f && m_.M(bdl::TieRodCount) == given)) return;
    const float most = std::floor((inside / rod) * (inside / rod));
    if (!(given > most)) return;
    DropUnfittingCount(e_, slot::TieRods, in::TieRodCountGiven,
                       "a shell of inside diameter " + std::to_string(inside) + " holds at most " +
                           std::to_string(std::lround(most)) + " tie rods of diameter " + std::to_string(rod) +
                           "; the TEMA count of the bundle defaults is taken");
    m_.M(bdl::TieRodCount) = 0.f;
}

// Step 5: the minimum bend diameter and the tube wall needed before bending.
void BundleStep::uBends() {
    dMin_ = 0.f;
    const long rear = toInt(m_.M(cells::cylinder::RearHeadType));
    if (rear < kUTubeFirst || rear > kUTubeLast) return;
    const float od = m_.M(bdl::TubeOD);
    dMin_ = m_.M(bdl::MinBendDiameterGiven) > 0.f ? m_.M(bdl::MinBendDiameterGiven)
                                                  : kBendDiameterTubes * od;
    if (!(in(in::RearHeadType) == kUTubeIndex &&
          toInt(m_.M(cells::general::TshMethodSel)) <= kClassR))
        return;
    const float c = m_.M(bdl::Value43_16);
    const bool en = code::is(m_.M(cells::general::DesignCodeSpec), code::DesignCode::En13445);
    const float t = en ? m_.M(bdl::TubeRequiredWall)
                       : std::max(m_.M(bdl::TubeRequiredWall), m_.M(bdl::TubeExtRequiredWall)) - c;
    const float R = dMin_ / 2.f;
    m_.M(bdl::BendRadius) = R;
    // No bend radius (no tube OD): no check.
    if (!(R > 0.f)) return;
    const float need = wallBeforeBending(t, od, R, c);
    m_.M(bdl::WallBeforeBending) = need;
    if (need > m_.M(bdl::TubeWall))
        PUTMSG(e_, code::msgno::UBendWallThin, msg::Warning, 0, 0, 0, m_.M(bdl::TubeWall), need);
}

// Step 6: the baffle cut as a fraction.
void BundleStep::baffleCut() {
    cut_ = m_.M(bdl::BaffleCut1229);
    if (m_.M(bdl::BaffleType) == kDoubleSegmental) {
        const float c1 = m_.M(bdl::BaffleCutPercent), c2 = m_.M(bdl::SecondBaffleCut);
        if (c1 > 0.f) {
            cut_ = c1;
            b_.bafCutFrac1 = c1 > 1.f ? c1 / kPercent : c1;
        }
        if (c2 > 0.f) b_.bafCutFrac2 = c2 > 1.f ? c2 / kPercent : c2;
    }
    if (cut_ > 1.f) cut_ /= kPercent;
    if (cut_ > kMaxCut) {
        component(slot::Baffles);
        PUTMSG(e_, code::msgno::BaffleCutAboveHalf, msg::Warning);
        component(slot::Tubes);
    }
}

// Step 7: a tube-free distance, given or in percent of the shell inside diameter.
float BundleStep::freeDistance(long given, long percent) {
    if (in(given) > 0.f) return in(given);
    if (in(percent) > 0.f) {
        const float sid = m_.M(col::ID, slot::Shell);
        const float d = sid > 0.f ? sid : shellInside();
        return in(percent) / kPercent * d;
    }
    return 0.f;
}

// Step 8: baffle OD and thickness.
void BundleStep::baffles() {
    component(slot::Baffles);
    if (!(m_.M(bdl::BaffleDiameter) > 0.f))
        m_.M(bdl::BaffleDiameter) = shellInside() - stema_.clearance;
    float& t = m_.M(bdl::BaffleThickness);
    if (!(t > 0.f))
        t = m_.M(bdl::BaffleType) == kPlateBaffle
                ? F()
                : ROUG(e_, stema_.baffleThk, 1.f, m_.M(bdl::BaffleMaterial));
    const float twice = 2.f * m_.M(cells::side::ShellSideCorrosion);
    if (!(in(in::BaffleThickness) > 0.f) && rc(rc::BaffleCorrosionRule) > 0.f && t < twice)
        t = RNDINC(twice, 1.f, rc(rc::LengthStep));
}

// Step 9: tie-rod material, size, count and groups.
void BundleStep::tieRods() {
    component(40);
    const float baffle = m_.M(bdl::BaffleMaterial);
    float material = baffle;
    const float sel = in(in::TieRodMaterialSel);
    if (sel >= kOwnMaterial) {
        material = sel;
    } else if (sel > 0.f) {
        material = rc(rc::DesignCodeCopy) <= 1.f
                       ? (sel >= 2.f ? mat::TieRodAlloy : mat::TieRodCarbon)
                       : baffle;
    } else if (toInt(m_.M(cells::general::DesignCodeSpec)) == kDesignCodeAsme) {
        material = materialClass(baffle) >= 2.f ? mat::TieRodAlloy : mat::TieRodCarbon;
    }
    m_.M(bdl::TieRodMaterial) = material;
    if (!(m_.M(bdl::TieRodDiameter) > 0.f)) m_.M(bdl::TieRodDiameter) = stema_.tieDia;
    // A second group cannot hold more rods than there are.
    if (!(m_.M(bdl::TieRodCount) > 0.f))
        m_.M(bdl::TieRodCount) = static_cast<float>(stema_.tieCount);
    if (in(in::TieRodSecondGiven) > m_.M(bdl::TieRodCount))
        DropUnfittingCount(e_, slot::TieRods, in::TieRodSecondGiven,
                           "the second group cannot hold more than the bundle's " +
                               std::to_string(std::lround(m_.M(bdl::TieRodCount))) +
                               " tie rods; the groups are formed from the count");
    const TieRodGroups g = tieRodGroups(m_.M(bdl::TieRodCount));
    m_.M(bdl::TieRodFirstGroup) = g.first;
    m_.M(bdl::TieRodSecondGroup) = g.second;
}

// Step 10: spacer material, size, counts and lengths.
void BundleStep::spacers() {
    component(41);
    if (kind() != code::real(code::ExchangerKind::NoBundle)) {
        const float sel = in(in::SpacerMaterialSel);
        const float baffle = m_.M(bdl::BaffleMaterial);
        float material = baffle;
        if (sel >= kOwnMaterial) {
            material = sel;
        } else if (sel > 0.f) {
            material = m_.M(bdl::TubeMaterial);
        } else {
            const long c = toInt(materialClass(baffle));
            const long family = toInt(rc(rc::DesignCodeCopy));
            if (c > 0 && family == 3)
                material = c <= 2   ? mat::SpacerCode3Low
                           : c == 3 ? mat::SpacerCode3Mid
                                    : mat::SpacerCode3High;
            else if (c > 0 && family == 2)
                material = mat::SpacerCode2;
            else if (c >= 1 && c <= static_cast<long>(mat::kSpacerByClass.size()))
                material = mat::kSpacerByClass[static_cast<std::size_t>(c - 1)];
        }
        m_.M(bdl::SpacerMaterial) = material;
    }
    m_.M(bdl::SpacerOD) =
        m_.M(bdl::TieRodDiameter) + (metricUnits() ? kSpacerExtraMm : kSpacerExtraIn);
    m_.M(bdl::SpacerWall) = kSpacerWallIn * F();
    const SpacerGroups g = spacerGroups(m_.M(bdl::BaffleCount), m_.M(bdl::TieRodCount),
                                        m_.M(bdl::TieRodFirstGroup), m_.M(bdl::BaffleSpacing));
    // A spacer sits on a tie rod between two baffles or a baffle and a tubesheet: a group
    // cannot hold more spacers than the rods times the spaces between the baffles.
    const float spaces = m_.M(bdl::TieRodCount) * (std::max(m_.M(bdl::BaffleCount), 0.f) + 1.f);
    if (in(in::SpacerFirstGiven) > spaces)
        DropUnfittingCount(e_, slot::Spacers, in::SpacerFirstGiven,
                           "the bundle's tie rods and baffles hold at most " + std::to_string(std::lround(spaces)) +
                               " spacers; the groups are formed from the tie rods and baffles");
    m_.M(bdl::SpacerFirstCount) = g.firstCount;
    m_.M(bdl::SpacerFirstLength) = g.firstLength;
    m_.M(bdl::SpacerSecondCount) = g.secondCount;
    m_.M(bdl::SpacerSecondLength) = g.secondLength;
    m_.M(bdl::SpacerCount) = g.total;
}

// Step 11: the impingement plate.
void BundleStep::impingement() {
    if (!(m_.M(bdl::ImpingementType) > 1.f)) return;
    component(slot::ImpingementPlate);
    m_.M(bdl::ImpPlateThickness) = m_.M(bdl::BaffleThickness);
    m_.M(bdl::ImpingementMaterial) = m_.M(bdl::BaffleMaterial);
    const float shell = m_.M(cells::cylinder::ShellType);
    m_.M(bdl::ImpPlateCount) = shell == kShellCode40 || shell == kShellCode52 ? 2.f : 1.f;
}

// Step 12: the longitudinal baffle.
void BundleStep::longitudinalBaffle() {
    if (!(m_.M(bdl::LongBaffleMaterial) > 0.f)) return;
    component(slot::LongitudinalBaffle);
    PlateArgs a = longBaffleArgs(e_);
    m_.M(bdl::PlateEdgeCode, slot::LongitudinalBaffle) =
        static_cast<float>(toInt(in(in::LongBaffleEdge)));
    PPLTHK(e_, a);
    m_.M(bdl::PlateCarried1, slot::LongitudinalBaffle) = a.carried[0];
    m_.M(bdl::PlateCarried2, slot::LongitudinalBaffle) = a.carried[1];
    m_.M(bdl::PlateCarried3, slot::LongitudinalBaffle) = a.carried[2];
    if (e_.input.given(in::LongBaffleThk) != 1.f && a.thickness > m_.M(bdl::LongBaffleThickness))
        m_.M(bdl::LongBaffleThickness) = a.thickness;
    m_.M(bdl::LongBaffleRequired) = a.required;
}

// Step 14: the internal layout.
void BundleStep::layout(const ShellNozzleLists& lists) {
    TubLayArgs a;
    a.mode = 3;
    a.unitSystem = rc(rc::UnitSystem);
    a.shellTypeNo = static_cast<float>(toInt(m_.M(cells::cylinder::ShellType) / 10.f));
    a.rearHeadNo = m_.M(cells::cylinder::RearHeadType) / 10.f;
    a.temaClass = m_.M(cells::general::TshMethodSel);
    a.shellID = m_.M(col::ID, slot::Shell);
    b_.otlDiam = otl_;
    a.otlDiam = otl_;
    a.tubeOD = m_.M(bdl::TubeOD);
    a.tubePitch = m_.M(bdl::TubePitch);
    a.pattern = m_.M(bdl::TubeLayoutCode);
    a.passes = m_.M(cells::side::TubeSidePasses);
    a.passArrangement = m_.M(bdl::PassPartitionType);
    a.bafType = m_.M(bdl::BaffleType);
    a.bafCut = cut_;
    a.bafCut2 = b_.bafCutFrac2;
    a.bafCut3 = b_.bafCutFrac3;
    a.bafOrient = m_.M(bdl::BaffleOrientation);
    a.baffleOD = m_.M(bdl::BaffleDiameter);
    a.sideGap = m_.M(bdl::TubeFreeSides);
    a.topGap = m_.M(bdl::TubeFreeTop);
    a.bottomGap = m_.M(bdl::TubeFreeBottom);
    a.minUBendDiam = std::max(e_.bundle.keptUBendDiam, dMin_);
    a.baffleClearance = a.shellID - m_.M(bdl::BaffleDiameter);
    a.tieRodSwitch = 0.f;
    a.tieRodDiam = m_.M(bdl::TieRodDiameter);
    a.spacerDiam = m_.M(bdl::SpacerOD);
    a.tubeLength = m_.M(bdl::TubeLength);
    a.requiredTubes = m_.M(bdl::TubeCount);
    a.laneWidth = std::max(in(in::PassLaneWidth), 0.f);
    a.passDeviation = m_.M(bdl::BaffleValue1157);
    a.gridOffsetX = a.gridOffsetY = 0.f;
    a.firstRowShift = in(in::FirstRowShift);
    a.rowOption = in(in::LayoutRowOption);
    a.tieRodCount = m_.M(bdl::TieRodCount);
    const float seal = std::max(in(in::SealStripValue), 0.f);
    a.sealStrips = seal;
    if (seal > 0.f) m_.M(bdl::SealStripValue) = 2.f * seal;
    a.impingement = {lists.inletOD,        0.f,
                     lists.secondInletOD,  in(in::ImpingementType),
                     in(in::ImpGap),       in(in::ImpDiameter),
                     in(in::ImpLength),    in(in::ImpWidth),
                     in(in::ImpThickness), in(in::ImpDistance)};
    // The lane deduction of an alloy partition plate.
    float plate = m_.M(bdl::FrontPassPlateMaterial);
    if (!(plate > 0.f)) {
        plate = m_.M(col::Material, slot::FrontCylinder);
        if (!(plate > 0.f)) plate = m_.M(col::Material, slot::FrontCover);
    }
    a.alloyLaneDeduction = materialClass(plate) > 2.f ? kAlloyLaneDeduction : 0.f;
    a.plateLane = e_.bundle.plateLane;
    if (m_.M(bdl::TubeLayoutCode) == kPattern45 && in(in::LayoutLaneRule45) != kLaneRule45)
        PUTMSG(e_, code::msgno::Pattern45Lanes, msg::Note);
    V_TUBLAY(e_, a);
    passedUBend_ = a.minUBendDiam;
    e_.bundle.keptUBendDiam = a.minUBendDiam;
}

// Step 15: the U-bend schedule of the rows with tubes.
void BundleStep::uBendSchedule() {
    if (!(dMin_ > 0.f)) return;
    std::array<float, TubeLayout::kRows> start{}, y{};
    std::array<std::int32_t, TubeLayout::kRows> half{}, whole{};
    std::size_t n = 0;
    for (long i = 1; i <= TubeLayout::kRows; ++i) {
        if (!(b_.rowTubeNum(i) > 0)) continue;
        start[n] = b_.rowStartX(i);
        y[n] = b_.rowCentreY(i);
        half[n] = b_.rowHalfNum(i);
        whole[n] = b_.rowTubeNum(i);
        ++n;
    }
    const long passes = std::clamp(toInt(m_.M(cells::side::TubeSidePasses)), 0L, kMaxPasses);
    UBSCHD(e_, UBendRows{start, y, half, whole}, static_cast<std::int64_t>(n), b_.gridOffsetX,
           b_.rowPitchX, passes, dMin_, m_.M(bdl::TubeLength));
}

// The tube count of the layout component (input 3981): the tubes stand within the shell's
// bore, each on at least its own square of the tube diameter, so more than (bore / tube OD)^2
// cannot fit; such a count is not taken and the layout counts its own tubes.
void BundleStep::componentTubesFit() {
    const float given = in(in::ComponentTubeCount);
    const float bore = m_.M(cells::cylinder::ShellOD) - 2.f * m_.M(cells::cylinder::ShellThickness);
    const float tube = m_.M(bdl::TubeOD);
    if (!(given > 0.f && bore > 0.f && tube > 0.f)) return;
    const double most = std::floor(static_cast<double>(bore / tube) * static_cast<double>(bore / tube));
    if (static_cast<double>(given) <= most) return;
    DropUnfittingCount(e_, slot::Tubes, in::ComponentTubeCount,
                       "a bore of " + std::to_string(bore) + " holds at most " + std::to_string(std::llround(most)) +
                           " tubes of " + std::to_string(tube) + "; the layout counts its own tubes");
}

// Step 17: the tube count and the bundle quantities of the layout.
void BundleStep::tubeCount() {
    float& count = m_.M(bdl::TubeCount);
    // A layout laid again with the lane the partition plate asks counts its tubes again.
    if (e_.bundle.plateLane > 0.f && count == e_.bundle.derivedTubeCount) count = 0.f;
    componentTubesFit();
    if (!(count > 0.f)) {
        count = in(in::UseLayoutComponent) == 1.f ? in(in::ComponentTubeCount)
                                                  : layoutTubeCount(b_, e_.bundle.tubeGrid);
        e_.bundle.derivedTubeCount = count;
    }
    const float all = b_.tubeCount;
    // Tubes given whose diameter leaves the layout empty (a diameter in mm in a job in
    // inches): no tube is there to design, to seat in a tubesheet, or to count in the
    // surface and the weight.
    const bool given = in(in::TubeOD) > 0.f || in(in::TubeCount) > 0.f;
    // A shell the job does not give, or leaves undesigned (its own Error), gives the layout no
    // bore: not the tubes' fault.
    const bool shell = in(in::ShellOD) > 0.f || in(in::ShellID) > 0.f;
    if (!(all > 0.f) && given && shell && in(in::UseLayoutComponent) != 1.f &&
        kind() != code::real(code::ExchangerKind::NoBundle) &&
        !notDesignedComponent(e_, slot::Shell) && !notDesignedComponent(e_, slot::Tubes)) {
        noteNotDesigned(e_, slot::Tubes, code::msgno::NoTubeInLayout, m_.M(bdl::TubeOD));
        for (long s : {slot::FrontTubesheet, slot::RearTubesheet})
            if (m_.M(col::Material, s) > 0.f) markNotDesigned(e_, s, code::msgno::NoTubeInLayout);
        count = 0.f;
    } else if (all > 0.f && all < count) {
        component(slot::Tubes);
        // A count the job gives (input 1134) that the layout cannot hold: the tubes that are
        // not there carry no tubesheet, surface or weight; the bundle takes those that fit.
        if (in(in::UseLayoutComponent) != 1.f && in(in::TubeCount) > 0.f) {
            PUTMSG(e_, code::msgno::GivenTubesDoNotFit, msg::Warning, 0, 0, 0, count, all);
            count = all;
        } else if (toInt(m_.M(cells::side::TubeSidePasses)) >= kMultiPass)
            PUTMSG(e_, code::msgno::FewerTubesMultiPass, msg::Warning, 0, 0, 0, count, all);
        else if (in(in::UseLayoutComponent) != 1.f)
            PUTMSG(e_, code::msgno::FewerTubes, msg::Warning, 0, 0, 0, count, all);
    }
    m_.M(bdl::TubeExtraArea) = b_.uBendLenSum;
    m_.M(bdl::ShearReferenceDiameter) = b_.bundleHydDiam;
    m_.M(bdl::BundleArea) = e_.store.out(rec39::BundleArea2);
    m_.M(bdl::BundlePerimeter) = e_.store.out(rec39::BundlePerimeter2);
    m_.M(bdl::LargestBendRadius) = b_.uBendRadiusMax;
}

// Step 18: the cuts back in percent and the largest tube-free gap.
void BundleStep::cutsBack() {
    float& c1 = m_.M(bdl::BaffleCutPercent);
    if (!(c1 > 0.f)) c1 = b_.bafCutFrac1 * kPercent;
    if (!(c1 > 0.f)) c1 = cut_ * kPercent;
    if (!(m_.M(bdl::SecondBaffleCut) > 0.f)) m_.M(bdl::SecondBaffleCut) = b_.bafCutFrac2 * kPercent;
    if (!(m_.M(bdl::ThirdBaffleCut) > 0.f)) m_.M(bdl::ThirdBaffleCut) = b_.bafCutFrac3 * kPercent;
    float& gap = m_.M(cells::tubesheet::UntubedHeight);
    if (e_.bundle.plateLane > 0.f && gap == e_.bundle.derivedUntubedHeight) gap = 0.f;
    if (!(gap > 0.f)) {
        gap = std::max({b_.topTubeGap, b_.bottomTubeGap, b_.impingeGap});
        e_.bundle.derivedUntubedHeight = gap;
    }
}

// Step 19: the kettle weir; the bundle area, lane pitch and lane width of the layout.
void BundleStep::weir() {
    if (kind() == code::real(code::ExchangerKind::Kettle) &&
        m_.M(cells::kettle::WeirType) != kNoWeir) {
        component(46);
        float& material = m_.M(cells::kettle::WeirValue);
        if (!(material > 0.f)) material = m_.M(bdl::BaffleMaterial);
        m_.M(bdl::WeirWidth) = in(in::WeirWidthGiven) > 0.f
                                   ? in(in::WeirWidthGiven)
                                   : m_.M(cells::cylinder::KettleShellOD) -
                                         2.f * m_.M(col::Thickness, slot::KettleCylinder);
        m_.M(bdl::WeirThickness) = in(in::WeirThicknessGiven) > 0.f
                                       ? in(in::WeirThicknessGiven)
                                       : ROUG(e_, stema_.baffleThk, 1.f, material);
        m_.M(bdl::WeirHeight) = in(in::WeirHeightGiven) > 0.f
                                    ? in(in::WeirHeightGiven)
                                    : RNDINC(otl_ + F(), 1.f, rc(rc::LengthStep));
    }
    m_.M(cells::tubesheet::PackingAreaGiven) = e_.store.out(rec39::BundleArea);
    m_.M(bdl::PassLaneWidth) = m_.M(cells::side::TubeSidePasses) > 1.f ? b_.lanePitch : 0.f;
    m_.M(bdl::PartitionGrooveWidth) = e_.store.out(rec39::PassLaneWidth);
}

// Step 20: the outer tube limit at entry against the computed one.
void BundleStep::outerLimitCheck() {
    if (kind() == code::real(code::ExchangerKind::NoBundle)) return;
    const float tol = toInt(rc(rc::UnitSystem)) <= 1 ? kToleranceIn : kToleranceMm;
    const float computed = stema_.outerLimit, entry = e_.bundle.keptOuterLimit;
    if (computed > 0.f && entry > computed + tol) {
        component(slot::Tubes);
        PUTMSG(e_, code::msgno::OuterTubeLimitReduced, msg::Warning, 0, 0, 0, entry, computed);
    }
}

void BundleStep::run() {
    if (e_.run.trace.word(TraceCtl::kFirstTag) == kDebugDump) DBGDMP(e_);
    stema_ = StemaResult{};
    if (m_.M(bdl::OuterTubeLimit) > 0.f) e_.bundle.keptOuterLimit = m_.M(bdl::OuterTubeLimit);
    if (kind() != code::real(code::ExchangerKind::NoBundle)) {
        DefaultBaffles(e_);
        tieRodsFit();
        defaults();
    }
    otl_ = m_.M(bdl::OuterTubeLimit);
    component(slot::Tubes);
    uBends();
    baffleCut();
    m_.M(bdl::TubeFreeTop) = freeDistance(in::TubeFreeTop, in::TubeFreeTopPct);
    m_.M(bdl::TubeFreeBottom) = freeDistance(in::TubeFreeBottom, in::TubeFreeBottomPct);
    m_.M(bdl::TubeFreeSides) = freeDistance(in::TubeFreeSides, in::TubeFreeSidesPct);
    baffles();
    tieRods();
    spacers();
    impingement();
    longitudinalBaffle();
    const ShellNozzleLists lists = shellNozzleLists(e_, b_);
    component(slot::Tubes);
    layout(lists);
    uBendSchedule();
    std::int64_t status = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, rec39::Records, rec39::Key, status);
    tubeCount();
    // The tube checks held since the tube step are posted now that the layout holds tubes;
    // tubes it stopped (no tube fits) get none of them.
    ReleaseHeldMessages(e_, !notDesignedComponent(e_, slot::Tubes));
    cutsBack();
    weir();
    outerLimitCheck();

    fillLayoutCompData(e_, lists, passedUBend_);
    LayoutBuffers buffers;
    TLPACK(e_, e_.bundle.layoutComp, b_, buffers);
    handOverLayout(e_, buffers);
    // The plate length goes with its key, the plate width with its own.
    WriteResultReal(e_, "ImpPltDiam", m_.M(bdl::ImpPlateDiameter));
    WriteResultReal(e_, "ImpPltTks", m_.M(bdl::ImpPlateThickness));
    WriteResultReal(e_, "ImpPltLeng", m_.M(bdl::ImpPlateLength));
    WriteResultReal(e_, "ImpPltWidth", m_.M(bdl::ImpPlateWidth));
    checkComponentTubeCount(e_, buffers);
}

}  // namespace

PlateArgs longBaffleArgs(Engine& e) {
    MasterArray& m = e.master;
    const auto& input = e.input;
    auto in = [&](long id) { return input.cell(id); };
    const float F = e.run.rc(rc::LengthUnitsPerInch);
    float material = m.M(bdl::LongBaffleMaterial);
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    std::int64_t cls = toInt(e.materials.matProp.word(matword::PropClass));
    const long tema = toInt(m.M(cells::general::TshMethodSel));
    float t = (cls >= kFirstAlloyClass ? kLongBaffleAlloyIn : kLongBaffleIn) * F;
    if (tema == kClassR) t = kLongBaffleIn * F;
    t = ROUG(e, t, 1.f, material);
    if (input.given(in::LongBaffleThk) == 1.f) t = in(in::LongBaffleThk);
    m.M(bdl::LongBaffleThickness) = t;
    const float shellID =
        m.M(cells::cylinder::ShellOD) - 2.f * m.M(cells::cylinder::ShellThickness);
    m.M(bdl::LongBaffleWidth) = shellID;
    const float arrangement = in(in::ShellType);
    m.M(bdl::LongBaffleCount) = arrangement == kTwoLongBaffles ? 2.f : 1.f;
    const float L = m.M(bdl::TubeLength), t1 = m.M(cells::tubesheet::FrontTshThickness),
                t2 = m.M(cells::tubesheet::RearTshThickness), D = m.M(cells::cylinder::ShellOD);
    float length = L - t1 - t2 - D / 2.f;
    if (arrangement == kLongBaffleShellD) length = L - t1 - t2 - D;
    if (arrangement == kTwoLongBaffles) length = (L - t1 - t2 - 2.f * D) / 2.f;
    m.M(bdl::LongBaffleLength) = length;

    PlateArgs a;
    a.L = in(in::LongBaffleLength) > 0.f ? in(in::LongBaffleLength) : length;
    a.W = in(in::LongBaffleWidth) > 0.f ? in(in::LongBaffleWidth) : shellID;
    float designTemp = m.M(cells::side::ShellSideDesignTemp);
    PROP(e, propcode::Allowable, material, designTemp, 0.f, 0.f);
    a.S = e.materials.matProp.word(matword::PropValue);
    if (a.S == 0.f) {
        // No allowable: the shell material stands in.
        material = m.M(col::Material, slot::Shell);
        m.M(bdl::LongBaffleMaterial) = material;
        designTemp = m.M(cells::side::ShellSideDesignTemp);
        PROP(e, propcode::Allowable, material, designTemp, 0.f, 0.f);
        a.S = e.materials.matProp.word(matword::PropValue);
    }
    a.matClass = cls;
    a.D = m.M(col::ID, slot::Shell);
    a.material = m.M(col::Material, slot::Shell);
    a.F = F;
    // Only a given baffle thickness is one the plate design checks and keeps; the default
    // is the design's own starting plate, raised where the formula asks more.
    a.thickness = input.given(in::LongBaffleThk) == 1.f ? t : 0.f;
    a.designCode = m.M(cells::general::DesignCodeSpec);
    a.temaClass = tema;
    a.slot = slot::LongitudinalBaffle;
    a.c = std::max(in(in::LongBaffleCorrosion), 0.f);
    a.p =
        in(in::LongBafflePressure) > 0.f ? in(in::LongBafflePressure) : in(in::LongBafflePressure2);
    a.factor = pressureFactor(in(in::UnitSystem), m.M(cells::general::DesignCodeSpec));
    return a;
}

void V_BUNDLE(Engine& e) {
    BundleStep(e).run();
}

}  // namespace kalvo
