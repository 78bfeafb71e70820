// Bundle assignment: tubes (slot 38) with their kind, fin density, diameter, wall and
// length; the finned-tube root geometry (slot 40); layout angle and passes; the
// pass-partition plates (44, 45); the baffles (39) with their defaults and cut checks; the
// plate of slot 114; the tube projections (37).

#include <array>

#include "core/cells/bundle.h"
#include "core/cells/copies.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/words.h"
#include "engine.h"
#include "input/assign.h"
#include "input/cellcopy.h"
#include "input/fingeo.h"
#include "input/gauges.h"
#include "materials/prop.h"
#include "materials/state.h"
#include "run/kmain.h"
#include "run/messages.h"

namespace kalvo {

namespace {

// Fin density of tube kinds 2 to 10: fins per inch (US) and per metre (SI, metric).
struct FinDensity {
    float kind, perInch, perMetre;
};
constexpr std::array<FinDensity, 9> kFinDensities = {{{2.f, 19.f, 748.f},
                                                      {3.f, 26.f, 1024.f},
                                                      {4.f, 28.f, 1102.f},
                                                      {5.f, 30.f, 1181.f},
                                                      {6.f, 36.f, 1417.f},
                                                      {7.f, 43.f, 1692.f},
                                                      {8.f, 19.f, 748.f},
                                                      {9.f, 26.f, 1024.f},
                                                      {10.f, 40.f, 1575.f}}};

// A fin density converted from per metre snaps to the catalogue value inside its open band.
struct Snap {
    float low, high, to;
};
constexpr std::array<Snap, 7> kSnaps = {{{18.f, 20.f, 19.f},
                                         {25.f, 27.f, 26.f},
                                         {27.f, 29.f, 28.f},
                                         {29.f, 31.f, 30.f},
                                         {35.f, 37.f, 36.f},
                                         {39.f, 41.f, 40.f},
                                         {42.f, 44.f, 43.f}}};
constexpr float kInchPerMetre = 0.0254f;

// Default walls by material class: above class 2 (the alloys) the thinner one.
constexpr float kAlloyWallIn = 0.065f, kAlloyWallMm = 1.651f;
constexpr float kCarbonWallIn = 0.083f, kCarbonWallMm = 2.108f;
constexpr float kInchesPerFoot = 12.f;

// Layout angle codes: 30 degrees (and anything else) 1, 60 2, 90 3, 45 4.
constexpr float kAngle60 = 60.f, kAngle90 = 90.f, kAngle45 = 45.f;

constexpr float kRearU = 7.f;
constexpr float kShellE = 1.f;
constexpr float kShellF = 2.f, kShellG = 3.f, kShellH = 4.f;  // a longitudinal baffle
constexpr float kNoBaffles = 8.f;
constexpr float kTubeJointNoProjection = 2.f;
constexpr float kProjectionIn = 0.125f, kProjectionMm = 3.f;
// Cut range of a triple-segmental baffle (percent): above 0 and below 10, or above 20.
constexpr float kTripleCutLow = 10.f, kTripleCutHigh = 20.f;

bool longitudinalBaffleShell(float shellType) {
    return shellType == kShellF || shellType == kShellG || shellType == kShellH;
}

float snapDensity(float n) {
    for (const Snap& s : kSnaps)
        if (n > s.low && n < s.high) return s.to;
    return n;
}

}  // namespace

void ASGBDL(Engine& e) {
    MasterArray& m = e.master;
    auto in = [&](long id) -> float& { return e.input.cell(id); };
    const bool usInput = in(in::UnitSystem) == code::real(code::UnitSystem::UsCustomary);
    const bool metricRun = m.M(cells::general::UnitSystem) > 1.f;

    // Tube kind and fin density.
    const float kind = in(in::TubeKind);
    m.M(cells::bundle::TubeMaterial) = in(in::TubeMaterial);
    m.M(cells::bundle::TubeKindFin) = kind;
    for (const MasterCell c : {cells::bundle::TubeKindCopy, cells::bundle::TubeType}) {
        m.M(c) = kind;
        if (kind <= 0.f) m.M(c) = 1.f;
    }
    if (kind > 1.f) {
        for (const FinDensity& d : kFinDensities)
            if (kind == d.kind) m.M(cells::bundle::TubeType) = metricRun ? d.perMetre : d.perInch;
        if (in(in::TubeFinDensity) > 0.f) m.M(cells::bundle::TubeType) = in(in::TubeFinDensity);
    }
    // Diameter and wall: the gauge, else the default by material class.
    m.M(cells::bundle::TubeOD) = in(in::TubeOD);
    m.M(cells::bundle::TubeWall) = in(in::TubeWall);
    const float gauge = in(in::TubeGauge);
    if (in(in::TubeWall) <= 0.f && gauge > 0.f) {
        if (const auto wall = bwgWall(toInt(gauge), usInput)) m.M(cells::bundle::TubeWall) = *wall;
    }
    if (m.M(cells::bundle::TubeWall) <= 0.f) {
        float temperature = 0.f;
        PROP(e, propcode::GeneralData, m.M(cells::bundle::TubeMaterial), temperature, 0.f, 0.f);
        const bool alloy = e.materials.matProp(matprop::TypeIndex) > 2.f;
        m.M(cells::bundle::TubeWall) = alloy ? (usInput ? kAlloyWallIn : kAlloyWallMm)
                              : (usInput ? kCarbonWallIn : kCarbonWallMm);
        if (gauge > 0.f) PUTMSG(e, code::msgno::GaugeNotFound, msg::Warning);
    }
    // Tube count and length (a length in feet in US input).
    m.M(cells::bundle::TubeToleranceMark) = in(in::TubeValue1130);
    m.M(cells::bundle::TubeCount) = in(in::TubeCount);
    m.M(cells::bundle::TubeLength) = in(in::TubeLength);
    if (m.M(cells::bundle::TubeLength) <= 0.f) {
        if (usInput) {
            m.M(cells::bundle::TubeLength) = kInchesPerFoot * in(in::TubeLengthFeet);
            in(in::TubeLength) = m.M(cells::bundle::TubeLength);
        } else {
            m.M(cells::bundle::TubeLength) = in(in::TubeLengthFeet);
        }
    }
    // Finned tubes: fins per inch, then the root geometry unless both values are given.
    if (m.M(cells::bundle::TubeType) > 1.f) {
        float fins = m.M(cells::bundle::TubeType);
        if (metricRun && fins > 2.f) fins = snapDensity(fins * kInchPerMetre);
        float root = in(in::FinRootDiameter), wallUnder = in(in::FinRootWall);
        if (!(root > 0.f && wallUnder > 0.f)) {
            const FinGeometry g = FINGEO(e, m.M(cells::bundle::TubeOD),
                                         m.M(cells::bundle::TubeWall), fins, in(in::TubeFinHeight));
            root = g.root;
            wallUnder = g.wallUnder;
        }
        m.M(cells::bundle::FinRootDiameter) = root;
        m.M(cells::bundle::FinRootWall) = wallUnder;
    }
    // Layout angle.
    const float angle = in(in::LayoutAngle);
    m.M(cells::bundle::TubeLayoutCode) = angle == kAngle60   ? 2.f
                          : angle == kAngle90 ? 3.f
                          : angle == kAngle45 ? 4.f
                                              : 1.f;
    // Passes; a U-tube bundle has at least two.
    const bool rearU = in(in::RearHeadType) == kRearU;
    m.M(cells::side::TubeSidePasses) = in(in::TubePasses) < 1.f ? 1.f : in(in::TubePasses);
    if (rearU && in(in::TubePasses) < 2.f)
        in(in::TubePasses) = m.M(cells::side::TubeSidePasses) = 2.f;
    const float passes = m.M(cells::side::TubeSidePasses);
    // Pass-partition plate materials.
    if (passes == 2.f && in(in::PassPlateMaterial) > 0.f)
        m.M(cells::bundle::FrontPassPlateMaterial) = in(in::PassPlateMaterial);
    if (passes > 2.f) {
        if (in(in::PassPlateMaterial) > 0.f)
            m.M(cells::bundle::FrontPassPlateMaterial) = in(in::PassPlateMaterial);
        if (in(in::PassPlateMaterial2) > 0.f)
            m.M(cells::bundle::RearPassPlateMaterial) = in(in::PassPlateMaterial2);
    }
    // Pass-partition type.
    float& ppType = m.M(cells::bundle::PassPartitionType);
    ppType = in(in::PassPartitionType);
    if (rearU && passes >= 4.f && ppType > 1.f) {
        ppType = 1.f;
        PUTMSG(e, code::msgno::PassPartitionForced, msg::Warning);
    }
    if (ppType <= 0.f && passes >= 4.f)
        ppType = rearU ? 1.f : longitudinalBaffleShell(in(in::ShellType)) ? 3.f : 2.f;
    // Single copies.
    m.M(cells::bundle::RearPlateValue10) = m.M(cells::bundle::BaffleValue1157);
    for (const cells::CellFromInput& c : cells::bundle::kBundleCopies) copyInput(e, c);
    // Baffle type, material and orientation as entered.
    m.M(cells::bundle::BaffleType) = in(in::BaffleType);
    m.M(cells::bundle::BaffleCut1229) = in(in::BaffleCut);
    m.M(cells::bundle::BaffleOrientation) = in(in::BaffleOrientation);
    m.M(cells::bundle::BaffleMaterial) = in(in::BaffleMaterial);
    if (in(in::BaffleMaterial) == 0.f) m.M(cells::bundle::BaffleMaterial) = 1.f;
    if (in(in::BaffleType) == kNoBaffles) m.M(cells::bundle::BaffleMaterial) = 0.f;
    // The plate of slot 114 in shells F, G and H.
    if (longitudinalBaffleShell(in(in::ShellType))) {
        if (m.M(cells::bundle::LongBaffleMaterial) <= 0.f)
            m.M(cells::bundle::LongBaffleMaterial) = m.M(cells::bundle::BaffleMaterial);
        if (in(in::Plate114Material) > 0.f)
            m.M(cells::bundle::LongBaffleMaterial) = in(in::Plate114Material);
    }
    // Baffle orientation.
    const float type = m.M(cells::bundle::BaffleType);
    if (m.M(cells::bundle::BaffleMaterial) > 0.f) {
        float& orient = m.M(cells::bundle::BaffleOrientation);
        if (type == code::real(code::Baffle::NoCutLines)) {
            orient = 0.f;
            m.M(cells::bundle::BaffleCutPercent) = 0.f;
        } else if (type == code::real(code::Baffle::DoubleSegmental) ||
                   type == code::real(code::Baffle::TripleSegmental)) {
            if (orient <= 0.f) orient = 2.f;
        } else {
            if (orient <= 0.f && in(in::ShellType) == kShellE) orient = 1.f;
            if (orient <= 0.f) orient = 2.f;
        }
    }
    // Count and spacings; the spacing divides the tube length evenly when not given.
    for (const cells::CellFromInput& c : cells::bundle::kBaffleCopies) copyInput(e, c);
    if (m.M(cells::bundle::BaffleSpacing) <= 0.f && m.M(cells::bundle::BaffleCount) > 0.f)
        m.M(cells::bundle::BaffleSpacing) =
            m.M(cells::bundle::TubeLength) / (m.M(cells::bundle::BaffleCount) + 1.f);
    // Cuts of double- and triple-segmental baffles.
    if (type == code::real(code::Baffle::DoubleSegmental)) {
        m.M(cells::bundle::BaffleCutPercent) = in(in::DoubleBaffleCut1);
        m.M(cells::bundle::SecondBaffleCut) = in(in::DoubleBaffleCut2);
    } else if (type == code::real(code::Baffle::TripleSegmental)) {
        m.M(cells::bundle::BaffleCutPercent) = in(in::TripleBaffleCut1);
        m.M(cells::bundle::SecondBaffleCut) = in(in::TripleBaffleCut2);
        m.M(cells::bundle::ThirdBaffleCut) = in(in::TripleBaffleCut3);
        bool outOfRange = false;
        for (const MasterCell c : {cells::bundle::BaffleCutPercent, cells::bundle::SecondBaffleCut,
                                   cells::bundle::ThirdBaffleCut}) {
            const float cut = m.M(c);
            outOfRange |= (cut > 0.f && cut < kTripleCutLow) || cut > kTripleCutHigh;
        }
        if (outOfRange) PUTMSG(e, code::msgno::BaffleCutRange, msg::Warning);
    }
    // Baffle diameter and thickness; the tube joint option.
    for (const cells::CellFromInput& c : cells::bundle::kBaffleDimensionCopies) copyInput(e, c);
    // Tube projections: 1/8 in (3 mm) when not given; none with tube joint option 2. The
    // rear tubesheet takes the front projection unless its own is given: a positive value,
    // or zero (the user's "flush at the rear", which the front value must not replace).
    float& front = m.M(cells::bundle::TubeProjFront);
    float& rear = m.M(cells::bundle::TubeProjRear);
    front = in(in::FrontTubeProjection);
    if (front == kGivenAsZero)
        front = 0.f;
    else if (front == 0.f)
        front = metricRun ? kProjectionMm : kProjectionIn;
    if (m.M(cells::bundle::TubeJointOption) == kTubeJointNoProjection) {
        front = rear = 0.f;
        in(in::FrontTubeProjection) = in(in::RearTubeProjection) = 0.f;
    }
    if (m.M(cells::tubesheet::RearTshMaterial) > 0.f) rear = front;
    if (in(in::RearTubeProjection) > 0.f) rear = in(in::RearTubeProjection);
    if (in(in::RearTubeProjection) == kGivenAsZero) rear = 0.f;
}

}  // namespace kalvo
