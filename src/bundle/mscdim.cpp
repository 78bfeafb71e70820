// Dimensions that need several components at once, late in the component loop: pads of
// padless nozzle flanges, tie-rod lengths, stud bolt lengths, the pass partition plates of
// the front and rear heads (TEMA plate formula), lifting-lug defaults, the partition groove
// width, the cross-over flow area of a floating-head cover and the overlap of nozzles on the
// front cover.

#include "bundle/mscdim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bundle/baffle_holes.h"
#include "bundle/partition.h"
#include "bundle/steps.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/tubesheet_made.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/pressure_factor.h"

namespace kalvo {

namespace {

namespace bdl = cells::bundle;
namespace bolt = cells::bolting;
namespace cov = cells::cover;
namespace cyl = cells::cylinder;
namespace flg = cells::flange;
namespace nz = cells::nozzle;
namespace tsh = cells::tubesheet;

constexpr std::int64_t kStatusLevel = 1;

// Pass partition plates: the slots of the pressures they carry.
constexpr long kFrontPlates = slot::FirstPassPartition, kRearPlates = kFrontPlates + 1;
constexpr long kPassArrangement1 = 1, kPassArrangement2 = 2, kPassArrangement3 = 3;
constexpr long kFirstAlloyClass = 3;  // material classes from 3 on are alloys
constexpr float kRearCountShift = 0.6f;

// Partition groove clearance over the plate: 1/8 in, 1/4 in for TEMA class R.
constexpr float kGrooveClearanceIn = 0.125f, kGrooveClearanceClassRIn = 0.25f;
// Lifting-lug defaults: diameter 3 in, thickness 1/2 in.
constexpr float kLugDiameterIn = 3.f, kLugThicknessIn = 0.5f;
constexpr long kLugCount = 3;         // front head, shell and rear head lugs
constexpr float kOnHeadAxis = 360.f;  // nozzle angle of a nozzle on the head's axis

template <std::size_t N>
bool listed(const std::array<long, N>& list, float code) {
    return std::any_of(list.begin(), list.end(),
                       [&](long c) { return code == static_cast<float>(c); });
}

// The plates of one head: the number across the whole head and across half of it.
struct PlateCounts {
    long full = 0, half = 0;
};

// The plate material and what the design needs of it.
struct PlateMaterial {
    float number = 0.f;
    long matClass = 0;
    float allowable = 0.f;
};

class VesselDimensions {
  public:
    explicit VesselDimensions(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        hostStatusLine(e_, kStatusLevel, " V_MSCDIM - Calculating vessel dimensions");
        current() = 0.f;
        pads();
        tieRods();
        studs();
        if (m_.M(cells::side::TubeSidePasses) > 1.f) {
            frontPlates();
            if (m_.M(cells::side::TubeSidePasses) >= 3.f) rearPlates();
        }
        lugs();
        groove();
        if (code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::FloatingHead) &&
            listed(code::kCrossOverCoverTypes, m_.M(col::TypeCode, slot::RearCover))) {
            V_FLAREA(e_, m_.M(bdl::TubeOD), m_.M(bdl::TubeWall), m_.M(bdl::TubeCount),
                     m_.M(col::Thickness, slot::RearCover), m_.M(col::OD, slot::RearCover),
                     m_.M(cov::Dish, slot::RearCover));
        }
        nozzleOverlap();
    }

  private:
    float in(long id) const { return e_.input.cell(id); }
    float& current() { return e_.run.rc(rc::CurrentComponent); }
    float perInch() const { return e_.run.rc(rc::LengthUnitsPerInch); }
    float t(long s) { return m_.M(col::Thickness, s); }
    float d(long s) { return m_.M(col::OD, s); }
    float mat(long s) { return m_.M(col::Material, s); }
    // A body flange's thickness less its recess depth.
    float netFlange(long f) { return t(f) - m_.M(flg::Value7, f); }
    // A backing ring's thickness less its deduction.
    float netRing(long r) { return t(r) - m_.M(flg::BackingValue7, r); }
    float insideDiameter(long s) { return d(s) - 2.f * t(s); }

    // Nozzle flanges of the padless types lose their pad.
    void pads() {
        for (long n = 1; n <= slot::kNozzles; ++n)
            if (listed(code::kPadlessFlangeTypes, m_.M(col::TypeCode, slot::NozzleFlange(n))))
                m_.M(col::Material, slot::NozzlePad(n)) = 0.f;
    }

    // Tie rods run from the inlet baffle space over every central space; the second group
    // stops one central space short.
    void tieRods() {
        const float central = m_.M(bdl::BaffleSpacing);
        const float length =
            m_.M(bdl::BaffleSpacingIn) + central * (m_.M(bdl::BaffleCount) - 1.f);
        m_.M(bdl::TieRodLength) = length;
        if (m_.M(bdl::TieRodSecondGroup) > 0.f) m_.M(bdl::TieRodSecondLength) = length - central;
    }

    // A tubesheet as the bolts pass through it: base metal and cladding.
    float tubesheet(long s) { return tubesheet_made::total(m_, s); }

    // The grip of each body-flange joint (flanges, tubesheet, rings, covers and gaskets it
    // clamps) plus four bolt diameters for the nuts, then rounded up to the length step. A
    // clamped tubesheet counts as made, base metal and cladding (its plate by the rule holds
    // only k times the cladding).
    float grip(long studs) {
        const float nuts = 4.f * d(studs);
        const float rearIndex = in(in::RearHeadType);
        switch (studs) {
            case slot::FrontJointBolting:
                return netFlange(slot::FrontCoverFlange) + netFlange(slot::FrontShellFlange) +
                       (tubesheet(slot::FrontTubesheet) -
                        m_.M(tsh::TubeSideRecess, slot::FrontTubesheet) -
                        m_.M(tsh::ShellSideRecess, slot::FrontTubesheet)) +
                       nuts + netRing(slot::FirstLooseRing) +
                       2.f * t(slot::FlangeCompanion(slot::RearCoverFlange));
            case slot::FloatHeadBolting: {
                const float rear =
                    tubesheet(slot::RearTubesheet) - m_.M(tsh::TubeSideRecess, slot::RearTubesheet);
                if (code::is(rearIndex, code::RearHead::S))
                    return netFlange(slot::RearCoverFlange) + rear +
                           netRing(slot::SecondLooseRing) + nuts +
                           t(slot::FlangeCompanion(slot::RearCoverFlange));
                if (code::is(rearIndex, code::RearHead::T))
                    return netFlange(slot::RearCoverFlange) + tubesheet(slot::RearTubesheet) +
                           nuts + t(slot::FlangeCompanion(slot::RearCoverFlange));
                return netFlange(slot::RearCoverFlange) + netFlange(slot::RearShellFlange) +
                       rear + nuts + netRing(slot::SecondLooseRing) +
                       t(slot::FlangeCompanion(slot::RearCoverFlange));
            }
            case slot::FrontHeadBolting:
                return netFlange(slot::FrontHeadFlange) +
                       (t(slot::FrontCover) - m_.M(cov::Type1Value9, slot::FrontCover)) + nuts +
                       t(slot::FlangeCompanion(slot::FrontHeadFlange));
            case slot::RearHeadBolting:
                return netFlange(slot::RearHeadFlange) +
                       (t(slot::RearCover) - m_.M(cov::Type1Value9, slot::RearCover)) + nuts +
                       t(slot::FlangeCompanion(slot::RearHeadFlange));
            case slot::ShellCoverBolting:
                if (m_.M(cov::ShellCoverType) == static_cast<float>(code::kFlatCover1))
                    return netFlange(slot::RearShellFlange) + t(slot::ShellCover) + nuts;
                return t(slot::RearShellFlange) + netFlange(slot::ShellCoverFlange) + nuts +
                       t(slot::FlangeCompanion(slot::RearShellFlange));
            default:
                return m_.M(bolt::StudLength, studs);
        }
    }

    void studs() {
        const float L = perInch();
        for (long s = slot::FirstBolting; s <= slot::LastBolting; ++s)
            if (mat(s) > 0.f) m_.M(bolt::StudLength, s) = grip(s);
        const bool wide = in(in::BoltWideSpacing) == 2.f;
        // The stud lengths round to the same step as the pad diameters (0.5 in or 10 mm).
        const float step = e_.run.rc(rc::PadDiameterStep);
        for (long s = slot::FirstBolting; s <= slot::LastBolting; ++s) {
            if (!(mat(s) > 0.f)) continue;
            const float allowance = wide ? BLTEXT(d(s), L) : 0.f;
            float& length = m_.M(bolt::StudLength, s);
            length = RNDINC(length, 1.f, step) + in(in::StudLengthAdded) + allowance;
        }
        // Nozzle flange studs: through both flanges and two nuts, not rounded.
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleBolting(n);
            if (mat(s) > 0.f)
                m_.M(nz::NozzleStudLength, s) = 2.f * t(slot::NozzleFlange(n)) + 2.f * d(s);
        }
    }

    // The plate material: the given one, else the head's; a head of pipe or tube material
    // without a plate companion takes the default plate of its class.
    PlateMaterial plateMaterial(long plates, long head) {
        PlateMaterial pm;
        const float given = mat(plates);
        pm.number = given > 0.f ? given : mat(head);
        float temperature = 0.f;
        PROP(e_, propcode::GeneralData, pm.number, temperature, 0.f, 0.f);
        const auto& prop = e_.materials.matProp;
        const float group = prop.word(matword::PropGroup);
        pm.matClass = toInt(prop.word(matword::PropClass));
        const float companion = prop.word(matword::PropCompanion);
        if (!(given > 0.f)) {
            if (companion > 0.f)
                pm.number = companion;
            else if (listed(code::kPipeAndTubeGroups, group))
                pm.number = pm.matClass < kFirstAlloyClass ? code::kPlateEquivalentAsme
                                                           : code::kAlloyPartitionPlateAsme;
        }
        float designTemp = m_.M(cells::side::TubeSideDesignTemp);
        PROP(e_, propcode::Allowable, pm.number, designTemp, 0.f, 0.f);
        pm.allowable = prop.word(matword::PropValue);
        return pm;
    }

    // The plates share the tube-side pressure drop when there are more than three passes.
    float dropShare() const {
        const float passes = in(in::TubePasses);
        return passes > 3.f ? static_cast<float>(toInt(passes / 2.f)) : 1.f;
    }

    // The plate design; its three carried pressures go to slot `carried`.
    PlateArgs design(long plates, long head, float channelDiameter, const PlateMaterial& pm,
                     float a, float b, float p) {
        PlateArgs args;
        args.L = a;
        args.W = b;
        args.S = pm.allowable;
        args.matClass = pm.matClass;
        args.D = channelDiameter;
        args.material = mat(head);
        args.F = perInch();
        args.thickness = t(plates);
        args.designCode = e_.run.rc(rc::DesignCodeCopy);
        args.temaClass = toInt(m_.M(cells::general::TshMethodSel));
        args.slot = plates;
        args.c = std::max(in(in::PlateCorrosion), 0.f);
        args.p = p;
        args.factor = pressureFactor(in(in::UnitSystem), m_.M(cells::general::DesignCodeSpec));
        PPLTHK(e_, args);
        return args;
    }

    void carried(long s, const PlateArgs& args) {
        m_.M(bdl::PlateCarried1, s) = args.carried[0];
        m_.M(bdl::PlateCarried2, s) = args.carried[1];
        m_.M(bdl::PlateCarried3, s) = args.carried[2];
    }

    void frontPlates() {
        const long k = mat(slot::FrontCylinder) > 0.f ? slot::FrontCylinder : slot::FrontCover;
        const PlateMaterial pm = plateMaterial(kFrontPlates, k);
        const float np = m_.M(cells::side::TubeSidePasses);
        PlateCounts n;
        if (m_.M(bdl::PassPartitionType) == static_cast<float>(kPassArrangement1)) {
            n.full = 1;
            n.half = toInt((np - 2.f) / 2.f);
            current() = static_cast<float>(kFrontPlates);
        } else {
            n.full = toInt(np / 2.f);
        }
        n.full = std::max(n.full, 0L);
        n.half = std::max(n.half, 0L);
        const float headLength =
            m_.M(cyl::AxialLength, slot::FrontCylinder) + m_.M(cov::Depth, slot::FrontCover);
        const float frontIndex = in(in::FrontHeadType);
        if (n.full > 0) {
            if (!(mat(kFrontPlates) > 0.f)) m_.M(col::Material, kFrontPlates) = pm.number;
            m_.M(bdl::FullPlateWidth, kFrontPlates) = insideDiameter(k);
            float& length = m_.M(bdl::FullPlateLength, kFrontPlates);
            length = headLength;
            const float g = code::is(frontIndex, code::FrontHead::B) ? t(slot::FrontCover) : 0.f;
            const auto hubbed = [&](long f) {
                return mat(f) > 0.f &&
                       m_.M(col::TypeCode, f) == static_cast<float>(code::kFlangeType41);
            };
            if (hubbed(slot::FrontCoverFlange))
                length = headLength + m_.M(flg::OverallLength, slot::FrontCoverFlange) - g;
            if (hubbed(slot::FrontHeadFlange)) {
                const float h = code::is(frontIndex, code::FrontHead::A)
                                    ? 0.f
                                    : m_.M(cov::Depth, slot::FrontCover);
                length = m_.M(cyl::AxialLength, slot::FrontCylinder) + h +
                         m_.M(flg::OverallLength, slot::FrontCoverFlange) +
                         m_.M(flg::OverallLength, slot::FrontHeadFlange) - g;
            }
            m_.M(bdl::FullPlateCount, kFrontPlates) = static_cast<float>(n.full);
        }
        if (n.half > 0) {
            m_.M(bdl::HalfPlateWidth, kFrontPlates) = 0.5f * insideDiameter(k);
            m_.M(bdl::HalfPlateLength, kFrontPlates) = headLength;
            m_.M(bdl::HalfPlateCount, kFrontPlates) = static_cast<float>(n.half);
        }
        // Edge condition: as given; a bonnet of a multipass unit takes case 1.
        long edge = toInt(in(in::FrontPlateEdgeCode));
        if (in(in::TubePasses) > 1.f && code::is(frontIndex, code::FrontHead::B) &&
            !(in(in::FrontPlateEdgeCode) > 0.f))
            edge = 1;
        frontEdge_ = edge;
        m_.M(bdl::PlateEdgeCode, kFrontPlates) = static_cast<float>(edge);
        const float width = m_.M(bdl::FullPlateWidth, kFrontPlates);
        const float length = m_.M(bdl::FullPlateLength, kFrontPlates);
        float a = edge == 1 ? width : std::max(width, length);
        float b = edge == 1 ? length : std::min(width, length);
        if (in(in::FrontPlateLengthGiven) > 0.f) a = in(in::FrontPlateLengthGiven);
        if (in(in::FrontPlateWidthGiven) > 0.f) b = in(in::FrontPlateWidthGiven);
        float p = in(in::TubeSidePressureDrop) / dropShare();
        if (in(in::FrontPartitionPressure) > 0.f &&
            e_.input.given(in::FrontPartitionPressure) > 0.f)
            p = in(in::FrontPartitionPressure);
        if (np >= 2.f && mat(kFrontPlates) > 0.f) {
            const float channel =
                k == slot::FrontCover ? insideDiameter(slot::FrontCover) : m_.M(col::ID, k);
            const PlateArgs args = design(kFrontPlates, k, channel, pm, a, b, p);
            carried(slot::FrontPlateResults, args);
            if (!(t(kFrontPlates) > 0.f)) m_.M(col::Thickness, kFrontPlates) = args.thickness;
            m_.M(bdl::PlateRequiredThk, kFrontPlates) = args.required;
        }
    }

    void rearPlates() {
        current() = static_cast<float>(kRearPlates);
        const long k = d(slot::RearCylinder) > 0.f ? slot::RearCylinder : slot::RearCover;
        if (!(mat(k) > 0.f)) return;
        const PlateMaterial pm = plateMaterial(kRearPlates, k);
        const float np = m_.M(cells::side::TubeSidePasses);
        // Counts of this call alone: an arrangement without rear plates has none.
        PlateCounts n;
        const float arrangement = m_.M(bdl::PassPartitionType);
        if (arrangement == static_cast<float>(kPassArrangement2)) {
            n.full = 1;
            n.half = toInt(np / 2.f);
        } else if (arrangement == static_cast<float>(kPassArrangement1) ||
                   arrangement == static_cast<float>(kPassArrangement3)) {
            n.full = toInt((np - 2.f) / 2.f + kRearCountShift);
        }
        n.full = std::max(n.full, 0L);
        n.half = std::max(n.half, 0L);
        if (!(t(kRearPlates) > 0.f)) m_.M(col::Thickness, kRearPlates) = t(kFrontPlates);
        if (!(mat(kRearPlates) > 0.f)) m_.M(col::Material, kRearPlates) = pm.number;
        const float headLength =
            m_.M(cyl::AxialLength, slot::RearCylinder) + m_.M(cov::Depth, slot::RearCover);
        if (n.full > 0) {
            m_.M(bdl::FullPlateWidth, kRearPlates) = insideDiameter(k);
            m_.M(bdl::FullPlateLength, kRearPlates) = headLength;
            m_.M(bdl::FullPlateCount, kRearPlates) = static_cast<float>(n.full);
        }
        if (n.half > 0) {
            m_.M(bdl::HalfPlateWidth, kRearPlates) = 0.5f * insideDiameter(k);
            m_.M(bdl::HalfPlateLength, kRearPlates) = headLength;
            m_.M(bdl::HalfPlateCount, kRearPlates) = static_cast<float>(n.half);
        }
        float p = in(in::TubeSidePressureDrop) / dropShare();
        if (in(in::RearPartitionPressure) > 0.f) p = in(in::RearPartitionPressure);
        // Edge condition: as given; a floating head with backing device of a multipass unit
        // takes case 1; else the front plates' case.
        long edge = frontEdge_;
        if (in(in::RearPlateEdgeCode) > 0.f)
            edge = toInt(in(in::RearPlateEdgeCode));
        else if (code::is(in(in::RearHeadType), code::RearHead::S) && in(in::TubePasses) > 1.f)
            edge = 1;
        m_.M(bdl::PlateEdgeCode, kRearPlates) = static_cast<float>(edge);
        const float width = m_.M(bdl::FullPlateWidth, kRearPlates);
        const float length = m_.M(bdl::FullPlateLength, kRearPlates);
        float a = std::max(width, length);
        float b = std::min(width, length);
        if (in(in::RearPlateLengthGiven) > 0.f) a = in(in::RearPlateLengthGiven);
        if (in(in::RearPlateWidthGiven) > 0.f) b = in(in::RearPlateWidthGiven);
        const float channel =
            k == slot::RearCover ? insideDiameter(slot::RearCover) : m_.M(col::ID, k);
        const PlateArgs args = design(kRearPlates, k, channel, pm, a, b, p);
        carried(slot::RearPlateResults, args);
        m_.M(col::Thickness, kRearPlates) = args.thickness;
        m_.M(bdl::PlateRequiredThk, kRearPlates) = args.required;
    }

    void lugs() {
        const float L = perInch();
        for (long s = slot::FirstLiftingLug; s < slot::FirstLiftingLug + kLugCount; ++s) {
            current() = static_cast<float>(s);
            if (!(mat(s) > 0.f)) continue;
            m_.M(col::OD, s) = kLugDiameterIn * L;
            m_.M(col::Thickness, s) = kLugThicknessIn * L;
        }
    }

    // The partition groove must take the plate with its clearance.
    void groove() {
        if (!(mat(kFrontPlates) > 0.f)) return;
        const bool classR = code::is(m_.M(cells::general::TshMethodSel), code::TemaClass::R);
        const float clearance =
            (classR ? kGrooveClearanceClassRIn : kGrooveClearanceIn) * perInch();
        const float width = m_.M(bdl::PartitionGrooveWidth);
        if (!(width > 0.f) || !(t(kFrontPlates) > 0.f)) return;
        const float plate =
            in(in::RibEffectiveWidth) > 0.f ? in(in::RibEffectiveWidth) : t(kFrontPlates);
        if (!(width < plate + clearance)) return;
        // A lane the job does not give is the layout's own: it is laid again, once, wide
        // enough for the plate the run designed and its clearance.
        const bool given = in(in::PassLaneWidth) > 0.f;
        if (!given && !(e_.bundle.plateLane > 0.f)) {
            e_.bundle.plateLane = plate + clearance;
            e_.bundle.laneRelay = true;
            return;
        }
        current() = static_cast<float>(kFrontPlates);
        if (given)
            PUTMSG(e_, code::msgno::GrooveTooNarrow, msg::Warning, 0, 0, 0, width,
                   plate + clearance);
        else
            PUTMSG(e_, code::msgno::DefaultLaneTooNarrow, msg::Warning, 0, 0, 0, width,
                   plate + clearance);
    }

    // Nozzles on the front cover's axis placed by coordinates must not overlap: each takes
    // the largest outside diameter of its neck, dome part, flange and pad.
    void nozzleOverlap() {
        current() = 0.f;
        std::array<long, slot::kNozzles> candidates{};
        std::size_t count = 0;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long neck = slot::NozzleNeck(n);
            if (code::is(m_.M(nz::NozzleLocation, neck), code::NozzleLocation::FrontCover) &&
                m_.M(nz::NozzleAngle, neck) == kOnHeadAxis)
                candidates[count++] = n;
        }
        const auto radius = [&](long n) {
            return 0.5f * std::max({d(slot::NozzleNeck(n)), d(slot::NozzleDome(n)),
                                    d(slot::NozzleFlange(n)), d(slot::NozzlePad(n))});
        };
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = i + 1; j < count; ++j) {
                const long a = slot::NozzleConnection(candidates[i]);
                const long b = slot::NozzleConnection(candidates[j]);
                const float dx = m_.M(nz::PartOffsetX, a) - m_.M(nz::PartOffsetX, b);
                const float dy = m_.M(nz::PartOffsetY, a) - m_.M(nz::PartOffsetY, b);
                if (std::sqrt(dx * dx + dy * dy) < radius(candidates[i]) + radius(candidates[j])) {
                    PUTMSG(e_, code::msgno::NozzlesOverlap, msg::Warning);
                    return;
                }
            }
    }

    Engine& e_;
    MasterArray& m_;
    long frontEdge_ = 0;  // edge condition of the front plates in this call
};

}  // namespace

float BLTEXT(float boltDiameter, float lengthFactor) {
    constexpr std::array<float, 5> kFrom = {1.125f, 1.5f, 1.875f, 2.5f, 3.0f};
    constexpr std::array<float, 6> kAllowance = {2.9375f, 3.5f, 4.1875f, 4.6875f, 5.375f, 6.375f};
    std::size_t band = 0;
    for (std::size_t i = 0; i < kFrom.size(); ++i)
        if (boltDiameter >= kFrom[i] * lengthFactor) band = i + 1;
    return kAllowance[band] * lengthFactor;
}

void V_MSCDIM(Engine& e) {
    VesselDimensions(e).run();
}

}  // namespace kalvo
