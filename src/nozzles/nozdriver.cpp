// The nozzle driver: the ten nozzles of the unit on one pass of the component loop.

#include "nozzles/nozdriver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <span>

#include "components/designs.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/gasket.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/conjck.h"
#include "nozzles/nozflange.h"
#include "nozzles/nozgeom.h"
#include "nozzles/nzopen.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace part = nozrec::part;
namespace rj = cells::rearjoint;

// Sizes the nozzles one by one against the part each one sits on, working on engine-wide state:
// the master array's cells, the component store and the run words. For each neck with a material,
// the driver loads the host's stored record and settles angle and off-axis geometry. It then
// designs the optional dome and its cylinder, then the neck with its opening or junction check,
// then the flange. The order matters because a dome's record replaces the host's before the neck
// is designed, and the design routines hand results back through one shared output buffer. Pads
// left without dimensions are cleared after the last nozzle.
constexpr long kFurther = 10, kDome = 10, kFlange = 20, kPad = 30, kDomeCylinder = 90,
               kDomePad = 100, kJunction = 130;
constexpr long kPartLength = static_cast<long>(PartRecord::size());  // words of a part record
constexpr long kFrontHeadPos = 1, kFrontCylPos = 2, kRearCylPos = 8, kRearHeadPos = 9;
// An angle cell holding 360 marks an axial nozzle. It is compared exactly and is distinct from 0,
// which counts as one of the quarter positions in nozzle().
constexpr float kAxial = 360.f;
constexpr float kCone = 6.f, kCoverType6 = 6.f, kFlatCoverType = 1.f, kBonnet = 26.f;
constexpr float kFlatShape1 = 1.f, kFlatShape4 = 4.f;
constexpr float kConeAngle = 30.f;
constexpr long kJunctionKept = 30;  // junction words appended to the cone's record
constexpr long kHeadBlocks = 5;          // blocks of a head's record (as its design stores it)
constexpr float kAllowanceBase = 0.0625f, kAllowance1 = 0.25f, kAllowance2 = 0.09375f;  // in
constexpr float kWeldLegMax = 0.75f, kThroatMax = 0.25f, kThroatFactor = 0.7f;         // in
constexpr float kJointProjectionUs = 11.f, kJointProjectionSi = 280.f;
constexpr float kJointMaterialCode3 = 3021.f, kJointMaterial = 1109.f;
// Bar and kg/cm2 per psi, so dividing by them gives psi: 10 bar / 0.06895 is about 145 psi.
constexpr float kBarPsi = 0.06895f, kKgPsi = 0.070307f;
constexpr float kMmPerIn = 25.4f;

// Saves the record that a design routine has just left in the store's output buffer. Call it
// straight after that routine: the buffer is shared, and junctionCheck, for one, fills it with
// other data.
void copyOut(Engine& e, PartRecord& r) {
    for (long w = 1; w <= kPartLength; ++w) r(w) = e.store.out(w);
}

// Master and input cells hold codes as floats, so they are converted before being compared with an
// integer code.
bool isCode(float v, long code) { return toInt(v) == code; }

// Carries one nozzle at a time through its design. The host and neck records are members because
// the steps pass them on implicitly, so each step relies on the previous one having left the right
// part in them.
class NozzleDriver {
  public:
    explicit NozzleDriver(Engine& e) : e_(e), m_(e.master) {}

    // The tube pass count and design code are read once here, before the loop, because nozzle()
    // and junctionCheck() depend on them.
    void run() {
        beginNozzlePass(e_);
        passes_ = toInt(m_.M(cells::side::TubePasses, slot::TubeSide));
        code_ = toInt(m_.M(cells::general::DesignCodeSpec));
        for (long n = 1; n <= slot::kNozzles; ++n) nozzle(slot::NozzleNeck(n));
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long p = slot::NozzlePad(n);
            // A positive material is what marks a part as present throughout this driver, so a pad
            // with neither thickness nor OD loses its material. This waits until all nozzles are
            // done, since pad cells are still in use during their design.
            if (!(m_.M(col::Thickness, p) > 0.f) && !(m_.M(col::OD, p) > 0.f))
                m_.M(col::Material, p) = 0.f;
        }
    }

  private:
    float& rc(long w) { return e_.run.rc(w); }

    // Fills host_ from the component store through the store's input buffer, replacing any change
    // made to the copy in memory.
    void readHost(long host) {
        if (host <= 0) {  // no host slot: an empty record, never the last one read
            host_ = {};
            return;
        }
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, host, status);
        for (long w = 1; w <= kPartLength; ++w) host_(w) = e_.store.in(w);
    }

    // Takes the neck's slot k; the related parts sit at fixed distances from it: dome at k + 10,
    // flange at k + 20, pad at k + 30, dome cylinder at k + 90, its pad at k + 100 and cone
    // junction at k + 130. More cells of the same nozzle are kept at k - 10. A neck without
    // material is skipped whole, so its other parts are not designed either.
    void nozzle(long k) {
        if (!(m_.M(col::Material, k) > 0.f)) return;
        const float L = rc(rc::LengthUnitsPerInch);
        rc(rc::CurrentComponent) = static_cast<float>(k);
        // A nozzle placed on an expansion joint that has no material is moved to the shell. The
        // change is written to the master cell, so neckSequence, which reads the host again, sees
        // it too.
        if (isCode(m_.M(nz::Host, k), slot::ExpansionJoint) &&
            !(m_.M(col::Material, slot::ExpansionJoint) > 0.f))
            m_.M(nz::Host, k) = static_cast<float>(slot::Shell);
        // Clamping keeps the slot within the array for the lookups below; a negative host becomes
        // 0, which gives an empty host record.
        const long host = std::clamp(toInt(m_.M(nz::Host, k)), 0L,
                                     MasterArray::kSlots);
        readHost(host);
        const float theta0 = m_.M(nz::NozzleAngle, k);
        const long pos = toInt(m_.M(nz::NozzleLocation, k));
        const long duty = toInt(m_.M(nz::NozzleKind, k));
        // Only a nozzle standing exactly on a quarter position goes to NZANGL, and only with four
        // or more tube passes and partition type 1. An angle such as 45 is left alone.
        if ((host == slot::FrontCylinder || host == slot::RearCylinder) &&
            (pos == kFrontCylPos || pos == kRearCylPos) && duty <= 2 && passes_ >= 4 &&
            m_.M(cells::bundle::PassPartitionType) == 1.f &&
            (theta0 == 0.f || theta0 == 90.f || theta0 == 180.f || theta0 == 270.f))
            NZANGL(e_, k);
        // Keeps the angle read before NZANGL ran. The design below uses the cell's current value,
        // which is read again into theta after the off-axis step.
        m_.M(nz::AngleAsGiven, k - kFurther) = theta0;

        // Off-axis geometry.
        const OffAxis geo = nozzleOffAxis(
            e_, k, {host_(part::OD), host_(part::Shape), host_(part::CrownRadius)});
        const float h = geo.h;
        const float theta = m_.M(nz::NozzleAngle, k);
        const float d = m_.M(col::OD, k);
        // Nonzero when the nozzle is on a head end whose cylinder has type 26. The neck is then
        // calculated for its flange but gets no junction or opening check, and its material is
        // cleared at the end.
        long bonnet = 0;
        if (pos == kFrontHeadPos && m_.M(col::TypeCode, slot::FrontCylinder) == kBonnet) bonnet = 1;
        if (pos == kRearHeadPos && m_.M(col::TypeCode, slot::RearCylinder) == kBonnet) bonnet = 2;

        // Side and design data.
        const float kind = m_.M(cells::general::ExchangerKind);
        // 0 selects the shell side and 1 the tube side, and the value is added to shell-side
        // indices to reach the tube-side cell. Front and rear cylinders and covers are tube side,
        // except on a unit without a bundle, where everything is side 0.
        long side = (host == slot::FrontCylinder || host == slot::RearCylinder ||
                     host == slot::FrontCover || host == slot::RearCover)
                        ? 1
                        : 0;
        if (isCode(kind, static_cast<long>(code::ExchangerKind::NoBundle))) side = 0;
        const long sideSlot = slot::ShellSide + side;
        const float P = rc(rc::ShellSideDesignPressure + side);
        const float service = e_.input.cell(in::ShellSideService + side);
        // The allowances are in inches and are scaled to the run's length unit below: the steam
        // boiler value 0.25 becomes 6.35 when the unit is the millimetre.
        float allowance = kAllowanceBase;
        if (service == static_cast<float>(headrec::kServiceSteamBoiler)) allowance = kAllowance1;
        if (service == static_cast<float>(headrec::kServiceAirSteamWater)) allowance = kAllowance2;
        const std::array<float, 3> junctionData = {m_.M(cells::side::DesignTemp, sideSlot),
                                                   rc(rc::ShellSideExtPressure + side),
                                                   allowance * L};
        readHost(host);
        // For a flat cover the OD comes from the slot three below it. Only the copy in memory
        // changes, so this must follow the read above, which would undo it.
        if (host >= slot::FrontCover && host <= slot::FrontCover + 2 &&
            m_.M(col::TypeCode, host) == kFlatCoverType)
            host_(part::OD) = m_.M(col::OD, host - 3);

        const long oneTubePass = passes_ == 1;
        const bool rearAxialFloating = pos == kRearHeadPos && theta == kAxial && kind >= 3.f &&
                                       oneTubePass;
        const bool cone = m_.M(col::TypeCode, k + kDome) == kCone;
        float required = 0.f;
        if (m_.M(col::Material, k + kDome) > 0.f) {
            // The cone's small end has to match the neck's OD, and it is set before HDCOMP designs
            // the cone.
            if (cone) m_.M(nz::ConeSmallEnd, k + kDome) = d;
            const float tb = host_(part::Required);
            V_CYLNDR(e_, k + kDomeCylinder, side, tb);
            copyOut(e_, neck_);
            const float Dd = neck_(part::OD);
            // Half the host's diameter and the dome cylinder's OD give the distance c from the
            // host's axis to the chord that the cylinder spans. With a host OD of 40 and a
            // cylinder of 24, q = 1600 - 576 = 1024, c = 16 and the height s below is 20 - 16 = 4.
            // A cylinder as wide as the host or wider gives c = 0 and s = R, which avoids the root
            // of a negative number.
            const float R = host_(part::OD) / 2.f;
            const float q = 4.f * R * R - Dd * Dd;
            const float c = q > 0.f ? 0.5f * std::sqrt(q) : 0.f;
            NZOPEN(e_, k + kDomeCylinder, k + kDomePad, sideSlot, host_, neck_);
            // This must come before HDCOMP, which takes the side. The new value also applies to
            // the neck and the exported sizes, while P and sideSlot keep what was chosen earlier.
            if (rearAxialFloating && m_.M(rj::Selector) == 2.f) side = 1;
            HDCOMP(e_, k + kDome, side);
            // From here on host_ is the dome, not the part named by the nozzle's host cell, so the
            // neck is designed against the dome. R was taken from the old record beforehand for
            // that reason.
            copyOut(e_, host_);
            const float s = R - c;
            m_.M(nz::HostSurfaceHeight, k + kDomeCylinder) = s;
            // Without a given length the cylinder must cover the height s plus the head's straight
            // flange. It is then designed a second time, because the first run had no length to
            // work with.
            if (!(m_.M(nz::DomeCylinderLength, k + kDomeCylinder) > 0.f)) {
                m_.M(nz::DomeCylinderLength, k + kDomeCylinder) =
                    RNDINC(s, 1.f, rc(rc::LengthStep)) + rc(rc::HeadStraightFlange);
                V_CYLNDR(e_, k + kDomeCylinder, side, tb);
            }
            if (cone) {
                rc(rc::CurrentComponent) = static_cast<float>(k + kJunction);
                // Cleared before the cone's first check only. The check at the neck end later
                // receives the contents that this one leaves.
                junction_ = {};
                // The end value 1 checks the cone against the dome cylinder, whose record is in
                // neck_ at this point. A positive result is the thickness to adopt.
                required = junctionCheck(k, 1.f, P, junctionData, true);
                if (required > 0.f) {
                    neck_(part::Thickness) = required;
                    m_.M(col::Thickness, k + kDomeCylinder) = required;
                }
                if (junction_[nozrec::JunctionRequiredThk - 1] > neck_(part::CalculatedThk))
                    neck_(part::CalculatedThk) = junction_[nozrec::JunctionRequiredThk - 1];
            }
        }

        nozzleProjection(e_, k, h);

        // Neck.
        const bool coverSix =
            theta == kAxial &&
            ((pos == kFrontHeadPos && m_.M(col::TypeCode, slot::FrontCover) == kCoverType6) ||
             (pos == kRearHeadPos && m_.M(col::TypeCode, slot::RearCover) == kCoverType6));
        // An axial nozzle on a type 6 cover bypasses neckSequence, so it gets no opening check
        // here. One design code calculates the neck afresh; otherwise the record already stored
        // under k is used. Both branches leave neck_ filled for the flange below.
        if (coverSix) {
            if (toInt(rc(rc::DesignCodeCopy)) ==
                static_cast<long>(code::DesignCode::RuvozSecond)) {
                V_CYLNDR(e_, k, side, host_(part::Required));
                copyOut(e_, neck_);
            } else {
                std::int64_t status = 0;
                DSKIO(e_, compstore::Read, 0, 0, k, status);
                for (long w = 1; w <= kPartLength; ++w) neck_(w) = e_.store.in(w);
            }
        } else {
            neckSequence(k, pos, side, sideSlot, bonnet, geo.axial, cone, P, junctionData);
        }

        rc(rc::CurrentComponent) = 0.f;
        if (m_.M(col::Material, k + kFlange) > 0.f) {
            NeckRecord neck{};
            for (long w = 1; w <= kPartLength; ++w) neck(w) = neck_(w);
            V_NOZFLG(e_, k + kFlange, sideSlot, neck);
        }
        // Cleared after the flange, which has just used the neck's record. While the material
        // stays zero, a later call skips this nozzle at the top of nozzle().
        if (bonnet != 0) {
            m_.M(col::Material, k) = 0.f;
            m_.M(col::Material, k + kPad) = 0.f;
        }
        if (!isCode(kind, static_cast<long>(code::ExchangerKind::NoBundle)) &&
            !isCode(e_.input.cell(in::RearHeadType), static_cast<long>(code::RearHead::W)) &&
            rearAxialFloating)
            floatingJoint(k, d);
        exportNozzleSizes(e_, k, side);
    }

    // The junction check of a conical dome part; the junction record is stored under key
    // k + 130 (and the cone's record rewritten under design code 2).
    float junctionCheck(long k, float end, float P, const std::array<float, 3>& data,
                        bool cells) {
        // Lays the two parts out side by side in the work area before CONJCK: the cylinder or neck
        // in the first half, the cone in the second.
        for (long w = 1; w <= kPartLength; ++w) {
            e_.store.work(w) = neck_(w);
            e_.store.work(kPartLength + w) = host_(w);
        }
        const long j = k + kJunction;
        ConjckOut out;
        CONJCK(e_, {.mode = 0.f,
                    .end = end,
                    .P = P,
                    .temperature = data,
                    .alpha = kConeAngle,
                    .arg6 = cells ? m_.M(nz::JunctionValue1, j) : 0.f,
                    .out = out,
                    .arg14 = cells ? m_.M(nz::JunctionValue13, j) : 0.f,
                    .record = std::span<float, 100>(junction_.data(), 100),
                    .junction = static_cast<float>(j)});
        // Only the check at the dome cylinder exchanges values with the master cells. The check at
        // the neck passes zeros and leaves the cells of the first check untouched.
        if (cells) {
            m_.M(nz::JunctionResult2, j) = out.bandMaterial;
            m_.M(nz::JunctionResult3, j) = out.bandDiameter;
            m_.M(nz::JunctionResult4, j) = out.bandThickness;
            m_.M(nz::JunctionResult6, j) = out.unused10;
            m_.M(nz::JunctionResult7, j) = out.unused11;
            m_.M(nz::JunctionResult8, j) = out.limitAngle;
        }
        // The output buffer counts from 1 and junction_ from 0, hence the shift. Head work words
        // follow the junction results, and the buffer must be complete before the write. Both
        // checks of a cone use key j, so the later one replaces the stored record.
        for (long w = 1; w <= nozrec::LastJunctionResult; ++w) e_.store.out(w) = junction_[w - 1];
        for (long w = 1; w <= nozrec::LastHeadWork - nozrec::LastJunctionResult; ++w)
            e_.store.out(nozrec::LastJunctionResult + w) = e_.walls.heads.headWork(w);
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, nozrec::kJunctionBlocks, j, status);
        if (code_ == static_cast<long>(code::DesignCode::Ruvoz)) {
            for (long w = 1; w <= kPartLength; ++w)
                e_.store.out(w) = cells ? e_.store.work(kPartLength + w) : host_(w);
            for (long w = 1; w <= kJunctionKept; ++w) e_.store.out(kPartLength + w) = junction_[w - 1];
            if (cells) DSKIO(e_, compstore::Write, compstore::FromOut, kHeadBlocks, k + kDome, status);
        }
        return out.thickened;
    }

    // Designs the neck, then chooses one of three ends: nothing more for a bonnet, a junction
    // check for a cone, or flat-host limits and the opening calculation for the rest. The opening
    // calculation can ask for one repeat through SecondPassRequest; after the second pass the loop
    // ends whatever that cell holds.
    void neckSequence(long k, long pos, long side, long sideSlot, long bonnet, bool axial,
                      bool cone, float P, const std::array<float, 3>& data) {
        const float L = rc(rc::LengthUnitsPerInch);
        const long host = toInt(m_.M(nz::Host, k));
        for (int pass = 0; pass < 2; ++pass) {
            V_CYLNDR(e_, k, side, host_(part::Required));
            copyOut(e_, neck_);
            if (bonnet != 0) return;
            rc(rc::CurrentComponent) = static_cast<float>(k + kPad);
            if (cone) {
                for (long w = 1; w <= kPartLength; ++w) {
                    e_.store.work(w) = neck_(w);
                    e_.store.work(kPartLength + w) = host_(w);
                }
                e_.walls.heads.headWork(headrec::kHeadWorkSmallEndThk) = host_(part::CalculatedThk);
                // The end value 0 checks the cone against the neck itself. When a thickness is
                // adopted, the neck's stored record is rewritten as well, and the output buffer is
                // refilled first because junctionCheck has left junction data in it.
                const float required = junctionCheck(k, 0.f, P, data, false);
                if (required > 0.f) {
                    neck_(part::Thickness) = required;
                    m_.M(col::Thickness, k) = required;
                    for (long w = 1; w <= kPartLength; ++w) e_.store.out(w) = neck_(w);
                    std::int64_t status = 0;
                    DSKIO(e_, compstore::Write, compstore::FromOut, nozrec::kPartBlocks, k, status);
                }
                return;
            }
            bool stop = false;
            const float shape = host_(part::Shape);
            if (shape == kFlatShape4 || shape == kFlatShape1) {
                // The reference diameter of a flat host: the OD for shape 4, the corroded ID for
                // shape 1. With a head flange present, shape 1 uses the companion slot's OD less
                // its Value6 instead, and a zero result falls back to the OD.
                float Df = host_(part::CorrodedID);
                if (shape == kFlatShape4) Df = host_(part::OD);
                if (shape == kFlatShape1) {
                    if (pos == kFrontHeadPos && m_.M(col::Material, slot::FrontHeadFlange) > 0.f) {
                        const long g = slot::FlangeCompanion(slot::FrontHeadFlange);
                        Df = m_.M(col::OD, g) - m_.M(cells::gasket::Value6, g);
                    }
                    if (pos == kRearHeadPos && m_.M(col::Material, slot::RearHeadFlange) > 0.f) {
                        const long g = slot::FlangeCompanion(slot::RearHeadFlange);
                        Df = m_.M(col::OD, g) - m_.M(cells::gasket::Value6, g);
                    }
                    if (Df == 0.f) Df = host_(part::OD);
                }
                // With a reference diameter of 30, a corroded neck ID of 15 still passes and 15.5
                // draws the warning and skips NZOPEN.
                if (neck_(part::CorrodedID) > 0.5f * Df) {
                    PUTMSG(e_, code::msgno::NeckOnFlatHostTooLarge, msg::Warning);
                    stop = true;
                }
                // The host was read here without the clamp used in nozzle(), so its range is
                // checked before it is used as an index.
                if (host >= 1 && host <= MasterArray::kSlots &&
                    m_.M(cells::cover::LargeOpening, host) == 2.f && axial) {
                    PUTMSG(e_, code::msgno::AxialNozzleNoOpeningCheck, msg::Note);
                    stop = true;
                    float& leg = m_.M(nz::PadWeld, k + kPad);
                    const float given = m_.M(nz::GivenPadNeckWeld, k + kPad);
                    if (given > 0.f && leg == 0.f) {
                        leg = given;
                    } else {
                        // The limits are inches scaled by L. With L = 1 and a thinner part of 0.3,
                        // the throat is 0.7 x 0.3 = 0.21 and the leg 0.3; with 0.5 the throat
                        // stops at 0.25 and the leg is about 0.357.
                        const float tmin = std::min(host_(part::Required), neck_(part::Required));
                        const float a = std::min(kWeldLegMax * L, tmin);
                        const float throat = std::min(kThroatMax * L, kThroatFactor * a);
                        leg = throat / kThroatFactor;
                    }
                }
            }
            // Sits before the stop test, so a missing length is filled in as twice the part offset
            // even when the opening calculation is skipped: an offset of 3 gives 6.
            if (m_.M(nz::HillsideLength16, k - kFurther) > 0.f &&
                !(m_.M(nz::HillsideLength17, k - kFurther) > 0.f))
                m_.M(nz::HillsideLength17, k - kFurther) =
                    2.f * m_.M(nz::PartOffset, k - kFurther);
            if (stop) return;
            NZOPEN(e_, k, k + kPad, sideSlot, host_, neck_);
            if (m_.M(nz::SecondPassRequest, k) != 1.f) return;
        }
    }

    // Prepares the joint of an axial rear nozzle on a one-pass unit, after its neck and flange are
    // done. Selector 1 sizes a bolted joint through FLGBLT, selector 2 goes to NZBELS, and other
    // values do nothing.
    void floatingJoint(long k, float d) {
        const float L = rc(rc::LengthUnitsPerInch);
        const long units = toInt(rc(rc::UnitSystemCopy));
        const bool us = units <= static_cast<long>(code::UnitSystem::UsCustomary);
        const float selector = m_.M(rj::Selector);
        if (selector == 1.f) {
            float P = m_.M(cells::side::DesignPressure, slot::ShellSide);
            if (!us) {
                // The run's stress unit per psi turns the shell-side pressure into psi.
                const float perPsi = rc(rc::StressFactor);
                // A stress factor that is not positive cannot be divided by, so the pressure cell
                // is then converted with the fixed bar or kg/cm2 factor instead.
                P = perPsi > 0.f ? rc(rc::ShellSideDesignPressure) / perPsi
                                 : P / (units == static_cast<long>(code::UnitSystem::SI) ? kBarPsi
                                                                                          : kKgPsi);
            }
            FLGBLT(e_, d / L, P, d);
            const float def = toInt(rc(rc::DesignCodeCopy)) ==
                                      static_cast<long>(code::DesignCode::RuvozSecond)
                                  ? kJointMaterialCode3
                                  : kJointMaterial;
            // The default fills only empty material cells, so a material already given is kept.
            if (!(m_.M(col::Material, rj::JointFlange) > 0.f)) m_.M(col::Material, rj::JointFlange) = def;
            if (!(m_.M(col::Material, rj::JointRing) > 0.f)) m_.M(col::Material, rj::JointRing) = def;
            // A quarter of the rear cover's OD plus a fixed length in the run's units: an OD of 24
            // in gives 6 + 11 = 17 in, and 600 mm gives 150 + 280 = 430 mm.
            m_.M(nz::NeckStandardProjection, k) =
                0.25f * m_.M(col::OD, slot::RearCover) + (us ? kJointProjectionUs : kJointProjectionSi);
        } else if (selector == 2.f) {
            // The shell's ID stands in when no OD is set. Metric diameters are turned into inches,
            // so 610 mm becomes about 24.0.
            float D = m_.M(col::OD, slot::Shell);
            if (!(D > 0.f)) D = m_.M(col::ID, slot::Shell);
            if (!us) D /= kMmPerIn;
            NZBELS(e_, D, m_.M(cells::side::DesignPressure, slot::ShellSide),
                   m_.M(cells::side::DesignPressure, slot::TubeSide), d, m_.M(col::Thickness, k));
        }
    }

    Engine& e_;
    MasterArray& m_;
    long passes_ = 0;
    long code_ = 0;
    // host_ starts as the host's record and becomes the dome's once a dome is designed; neck_
    // holds the dome cylinder first and the neck afterwards.
    PartRecord host_{}, neck_{};
    std::array<float, 100> junction_{};
};

}  // namespace

// Each call builds a new driver, so results pass from one call to the next only through the
// engine.
void designNozzles(Engine& e) {
    NozzleDriver(e).run();
}

}  // namespace kalvo
