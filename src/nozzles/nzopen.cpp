// The opening of one nozzle part in the wall that carries it. The opening of diameter d
// (the corroded bore; for attachment type 13 the neck's outside diameter plus the standard
// clearance and twice the neck's corrosion allowance) gets the reinforcement limits
//   L1 = max(d, d/2 + t + tn) along the shell (L2 = max(0.75 d, d/2 + t + tn)),
// the distance the neighbouring openings leave, the spherical-zone flags of a head, and
// then the stress-index method or the area balance. The part's maximum allowable pressures
// come from the host's pressure formula at the neck's effective wall.

#include "nozzles/nzopen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "components/walls/walls.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "nozzles/nzstix.h"
#include "nozzles/spacing.h"
#include "materials/missing.h"
#include "run/compstore.h"
#include "run/mawp.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace sd = cells::side;
namespace hw = nozrec::part;
namespace pw = nozrec;

// Cylinders carry 0 in the host's shape word. maximumPressures translates it to the cylinder code
// before calling the pressure formula.
constexpr long kShapeCylinder = 0;  // host word 15 of a cylinder
constexpr long kShapeEllipsoidal = code::value(code::Shape::Ellipsoidal);
constexpr long kShapeTorispherical = code::value(code::Shape::Torispherical);
constexpr long kShapeDished = code::value(code::Shape::SphericallyDished);
constexpr long kDesignCodeSecondRuvoz = code::value(code::DesignCode::RuvozSecond);
constexpr long kDesignCodeEn = code::value(code::DesignCode::En13445);
constexpr long kFrontHead = 1, kRearHead = 9;  // position codes of a nozzle on a head
constexpr float kStressIndexMethod = 2.f;      // input 238
constexpr float kLargeBoundary = 60.f;         // in: shells above it take D/3 and 40 in
constexpr float kLargeWide = 40.f, kLargeNarrow = 20.f;
constexpr float kSqrt2 = 1.414f;            // the knuckle's share r / 1.414
constexpr float kSphericalShare = 0.8f;     // spherical part of an ellipsoidal head: 0.8 D
constexpr float kPipeWallShare = 0.875f;    // a class-25 pipe wall counts at 87.5 %
constexpr long kThickenedFirstClass = 100;  // neck material classes of an integrally
constexpr long kThickenedLastClass = 150;   //   thickened neck
constexpr float kFormThickened = 1.f, kFormOwnKind = 2.f;
// Clearing a record stops at this word, so words beyond it keep what they held.
constexpr long kClearedLength = pw::LastClearedPadWord;
constexpr long kPartLength = static_cast<long>(PartRecord::size());

// PROP code 1: the class (group code) of a material.
long materialClass(Engine& e, float material, float temperature) {
    // The answer is left in the shared material properties, so it has to be read before another
    // PROP call.
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    return toInt(e.materials.matProp(matprop::GroupCode));
}

// A value for the records: anything that is no number counts as 0.
float finite(float v) {
    return std::isfinite(v) ? v : 0.f;
}

void clearWords(CompRecord& buffer) {
    std::fill_n(buffer.w.begin(), kClearedLength, 0.f);
}

// The check of one opening. The neck is held by reference, so a raised wall reaches the caller's
// record. Flags and distance start at 0 and are not reset by run(), so each object serves for a
// single run.
class Opening {
  public:
    Opening(Engine& e, long part, long pad, long side, const PartRecord& host, PartRecord& neck,
            ReinforceFn reinforce)
        : e_(e), m_(e.master), N_(part), Pd_(pad), Sd_(side), H_(host), K_(neck),
          reinforce_(reinforce) {}
    void run();

  private:
    // A word of the shared output record. It collects the results of the opening and is also the
    // buffer written to the component store, so its contents must be complete before a write and
    // read before restoreNeck clears it.
    float& out(long w) { return e_.store.out(w); }
    float rc(long w) const { return e_.run.rc(w); }
    void sphericalZone(long companion);
    void maximumPressures();
    void padCells();
    void restoreNeck();

    Engine& e_;
    MasterArray& m_;
    const long N_, Pd_, Sd_;
    const PartRecord& H_;
    PartRecord& K_;
    ReinforceFn reinforce_;

    bool large_ = false;
    // f1_ is set for ellipsoidal heads and f2_ for torispherical and dished ones, both handed to
    // the reinforcement calculation. s_ is the distance left by the neighbouring openings.
    float f1_ = 0.f, f2_ = 0.f, s_ = 0.f;
};

// Needs s_ from the spacing check. Nozzles that do not sit on a head leave both flags at 0.
void Opening::sphericalZone(long companion) {
    const long position = toInt(m_.M(nz::NozzleLocation, N_));
    if (position != kFrontHead && position != kRearHead) return;
    const float offset = m_.M(nz::PartOffset, companion);
    // Reach of the reinforcement zone from the head's axis: the available distance plus the
    // nozzle's offset, if it has one.
    const float edge = offset > 0.f ? s_ + offset : s_;
    const long shape = toInt(H_(hw::Shape));
    // Under this design code the shape alone sets the flag, wherever the edge lies.
    if (toInt(rc(rc::DesignCodeCopy)) == kDesignCodeSecondRuvoz) {
        if (shape == kShapeEllipsoidal) f1_ = 1.f;
        if (shape == kShapeTorispherical) f2_ = 1.f;
    }
    if (shape == kShapeDished) f2_ = 1.f;
    // For a head of 100 outside diameter the limit is 0.8 x 50 = 40, so an offset of 20 with a
    // distance of 15 counts as spherical, and one with a distance of 25 does not.
    if (shape == kShapeEllipsoidal && edge < kSphericalShare * H_(hw::OD) * 0.5f) f1_ = 1.f;
    if (shape == kShapeTorispherical) {
        const float r = H_(hw::KnuckleRadius);
        out(pw::KnuckleShare) = r / kSqrt2;
        // With an outside diameter of 100 and r = 10, the limit is 50 - 10 + 7.07 = 47.07. The
        // knuckle share is stored whether or not the edge stays inside it.
        if (edge < H_(hw::OD) / 2.f - r + r / kSqrt2) f2_ = 1.f;
    }
}

void Opening::maximumPressures() {
    const float tr = H_(hw::Required);
    if (!(tr > 0.f)) return;
    // Pressures are set only when the neck's standard wall, less corrosion and under-tolerance,
    // reaches the host's required thickness. The negated form also turns away a value that is no
    // number.
    if (!(K_(hw::NeckStdWall) - K_(hw::Corrosion) - K_(hw::UnderTolerance) >= tr)) return;
    // The current component is switched to the nozzle part for the pressure calls and put back at
    // the end. Both early returns come before the switch, so they leave it untouched.
    const float kept = rc(rc::CurrentComponent);
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(N_);
    float te = K_(hw::Thickness) - K_(hw::Corrosion);
    // The reduction for pipe applies to the full wall and the corrosion comes off afterwards: 0.5
    // with 0.0625 corrosion gives 0.4375 - 0.0625 = 0.375.
    if (materialClass(e_, m_.M(col::Material, N_), m_.M(sd::DesignTemp, Sd_)) ==
        code::kPipeGroupB)
        te = kPipeWallShare * K_(hw::Thickness) - K_(hw::Corrosion);
    // The formula is never entered with less than the host's required thickness.
    te = std::max(te, tr);
    const long shape = toInt(H_(hw::Shape));
    const float formula =
        shape == kShapeCylinder ? static_cast<float>(code::value(code::Shape::Cylinder))
                                : static_cast<float>(shape);
    float hot = 0.f, cold = 0.f;
    const MawpArgs hotArgs{formula,
                           H_(hw::HotStress),
                           1.f,
                           te,
                           H_(hw::HeadGeometry17),
                           H_(hw::OD),
                           0.f,
                           H_(hw::EllipsoidRatio),
                           H_(hw::Thickness) + H_(hw::CrownRadius),
                           H_(hw::CrownRadius) + H_(hw::Corrosion),
                           H_(hw::HeadGeometry20),
                           H_(hw::KnuckleRadius),
                           hot};
    MAWPCO(e_, hotArgs);
    // The cold case uses the cold stress and adds the corrosion allowance back to the wall. The
    // geometry is taken from the hot case so that the two cannot differ.
    MawpArgs coldArgs = {formula,
                         H_(hw::ColdStress),
                         1.f,
                         te + K_(hw::Corrosion),
                         hotArgs.a5,
                         hotArgs.Do,
                         0.f,
                         hotArgs.K,
                         hotArgs.a9,
                         hotArgs.R,
                         hotArgs.a11,
                         hotArgs.r,
                         cold};
    MAWPCO(e_, coldArgs);
    // The hot result is raised to the neck pressure if lower, then capped by the neck's own MAWP:
    // 180 with a neck pressure of 200 gives 200 under a cap of 250, but 190 under a cap of 190.
    // The cold result has only the cap.
    const float mawp = std::min(std::max(finite(hot), K_(hw::NeckPressure)), K_(hw::NeckMawp));
    const float map = std::min(finite(cold), K_(hw::NeckMap));
    MAWP(e_, static_cast<float>(N_), m_.M(sd::DesignTemp, Sd_), K_(hw::HotStress), finite(mawp),
         m_.M(sd::ColdTemp, Sd_), K_(hw::ColdStress), finite(map));
    e_.run.rc(rc::CurrentComponent) = kept;
}

// Copies the pad results from the output record to the pad's slot. It has to run before
// restoreNeck, which clears that record.
void Opening::padCells() {
    // A pad diameter already in the slot is kept, and the calculated one fills only an empty cell.
    if (!(m_.M(col::OD, Pd_) > 0.f)) m_.M(col::OD, Pd_) = out(pw::PadDiameter);
    m_.M(col::Thickness, Pd_) = out(pw::PadThickness);
    m_.M(nz::PadWeld, Pd_) =
        out(pw::PadNeckWeld) > 0.f ? out(pw::PadNeckWeld) : out(pw::NeckShellWeld);
    m_.M(nz::PadShellWeld, Pd_) = out(pw::PadShellWeld);
    m_.M(nz::PadInnerDiameter, Pd_) = out(pw::NeckSideDiameter);
    m_.M(nz::PadValue11, Pd_) = 0.f;
    // Tests the thickness just stored above: a pad that ended without thickness also loses its
    // material.
    if (!(m_.M(col::Thickness, Pd_) > 0.f)) m_.M(col::Material, Pd_) = 0.f;
    m_.M(nz::ZoneHalfWidth, Pd_) = out(pw::ZoneHalfWidth);
}

// Brings the stored record and the master cells of the neck in line with its raised wall. The
// stored record is read first, its kept words are carried over, and the neck's current words are
// laid on top before it is written back under the same key.
void Opening::restoreNeck() {
    CompRecord& in = e_.store.in;
    CompRecord& o = e_.store.out;
    clearWords(in);
    std::int64_t status = 0;
    DSKIO(e_, compstore::Read, 0, nozrec::kPadBlocks, N_, status);
    clearWords(o);
    for (long w = pw::FirstKeptOnRestore; w <= pw::LastKeptOnRestore; ++w) o(w) = in(w);
    for (long w = 1; w <= kPartLength; ++w) o(w) = K_(w);
    DSKIO(e_, compstore::Write, compstore::FromOut, nozrec::kPadBlocks, N_, status);
    m_.M(col::Thickness, N_) = K_(hw::Thickness);
    // With a given inside diameter the bore is held and the outside grows with the wall: 10 inside
    // with a wall of 0.5 gives 11.
    if (m_.M(nz::NozzleID, N_) > 0.f)
        m_.M(col::OD, N_) = m_.M(nz::NozzleID, N_) + 2.f * m_.M(col::Thickness, N_);
}

// Sets the limits and the spacing first, then tries the stress-index method and falls back on the
// area balance. Storing, pressures, pad cells and the neck follow in that order, since each step
// reads what the earlier ones left in the output record or the neck.
void Opening::run() {
    const long designCode = toInt(m_.M(cells::general::DesignCodeSpec));
    // Words left by the previous opening would otherwise pass as given welds or as a raised neck
    // wall.
    clearWords(e_.store.out);
    const float P = rc(Sd_ == slot::TubeSide ? rc::TubeSideDesignPressure
                                             : rc::ShellSideDesignPressure);
    const float inch = rc(rc::LengthUnitsPerInch);

    // Large opening in a cylinder: above 60 in, d > D/3 or 40 in; else d > D/2 or 20 in.
    if (toInt(H_(hw::Shape)) == kShapeCylinder) {
        const float D = H_(hw::CorrodedID), d = K_(hw::CorrodedID);
        // In a 72 in shell an opening is large above 72 / 3 = 24 in. In a 48 in shell the 20 in
        // limit decides, because it lies below 48 / 2 = 24 in.
        large_ = D > kLargeBoundary * inch ? (d > D / 3.f || d > kLargeWide * inch)
                                           : (d > D / 2.f || d > kLargeNarrow * inch);
    }

    const float PT = m_.M(nz::AttachmentType, Pd_) > 0.f ? m_.M(nz::AttachmentType, Pd_) : 0.f;
    float t = H_(hw::Thickness) - H_(hw::Corrosion);
    if (H_(hw::CladThickness) > 0.f && H_(hw::Corrosion) == 0.f &&
        m_.M(cells::general::CladdingKind) == static_cast<float>(code::kCladdingNoCredit))
        t = H_(hw::CladThickness);
    const float tn = K_(hw::Thickness) - K_(hw::Corrosion);
    float d = K_(hw::CorrodedID);
    if (toInt(PT) == code::kAttachmentType13)
        d = K_(hw::OD) + rc(rc::StandardClearance) + 2.f * K_(hw::Corrosion);

    // With d = 10, t = 0.5 and tn = 0.4, L1 = max(10, 5.9) = 10 and L2 = max(7.5, 5.9) = 7.5. For
    // a bore of 1 the walls decide and both are 1.4. The second term uses the neck's bore even
    // when d was enlarged for type 13.
    float L1 = std::max(d, K_(hw::CorrodedID) / 2.f + t + tn);
    const float L2 = std::max(0.75f * d, K_(hw::CorrodedID) / 2.f + t + tn);
    m_.M(nz::ZoneLimitL1, N_) = finite(L1);

    const SpacingResult spacing = NZSPAC(e_, N_, L1, m_.M(nz::GivenZoneLimit, N_));
    s_ = spacing.limit;
    // A flagged spacing result ends the check here: the pad loses its material, and no record,
    // pressures or pad cells are written.
    if (spacing.flag != 0) {
        m_.M(col::Material, Pd_) = 0.f;
        return;
    }

    // The companion slot of the part: the further cells of the nozzle for the neck, the
    // bolting slot for the dome cylinder; both hold the offset of the opening in column 13.
    const long n = slot::NozzleOfPart(N_);
    const bool isNeck = N_ == slot::NozzleNeck(n);
    const long companion = isNeck ? slot::NozzleConnection(n) : slot::NozzleBolting(n);
    // Has to come after s_ is set and before a thickened neck sets it back to 0 below.
    sphericalZone(companion);
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(Pd_);

    float radialOffset = std::fabs(m_.M(nz::PartOffset, companion));
    // A neck whose nozzle has a dome material counts as having no offset in the calculation. The
    // zone flags above have already used the stored offset.
    if (isNeck && m_.M(col::Material, slot::NozzleDome(n)) > 0.f) radialOffset = 0.f;
    float inward = rc(rc::StdInwardProjection);
    if (m_.M(nz::InwardProjection, Pd_) > 0.f) inward = m_.M(nz::InwardProjection, Pd_);

    const float designTemp = m_.M(sd::DesignTemp, Sd_);
    const long neckClass = materialClass(e_, m_.M(col::Material, N_), designTemp);
    const long type = toInt(m_.M(col::TypeCode, N_));
    float form = 0.f;
    // Set before the thickened test, which overrides it: a nozzle of type 55 to 57 with a
    // thickened neck ends with form 1.
    if (type >= code::kNozzleType55 && type <= code::kNozzleType57) form = kFormOwnKind;
    if ((neckClass >= kThickenedFirstClass && neckClass <= kThickenedLastClass &&
         toInt(rc(rc::SpecialNeckMaterial)) == 1) ||
        type == code::kNozzleType48) {
        // The reinforcement calculation then receives no available distance along the wall.
        s_ = 0.f;
        form = kFormThickened;
    }

    // Given welds are put into the output record before the calculation, which receives them as
    // its starting words.
    if (m_.M(nz::GivenPadNeckWeld, Pd_) > 0.f) out(pw::PadNeckWeld) = m_.M(nz::GivenPadNeckWeld, Pd_);
    if (m_.M(nz::GivenPadShellWeld, Pd_) > 0.f)
        out(pw::PadShellWeld) = m_.M(nz::GivenPadShellWeld, Pd_);
    if (m_.M(nz::GivenNeckWeld, Pd_) > 0.f) out(pw::NeckShellWeld) = m_.M(nz::GivenNeckWeld, Pd_);
    // The pad-to-neck weld comes last and wins over a given neck weld: with 0.25 for the neck and
    // 0.375 for the pad, both words become 0.375.
    if (m_.M(nz::GivenPadNeckWeld, Pd_) > 0.f)
        out(pw::NeckShellWeld) = m_.M(nz::GivenPadNeckWeld, Pd_);
    if (m_.M(nz::NeckAttachmentType, N_) > 0.f)
        out(pw::AttachmentType) = m_.M(nz::NeckAttachmentType, N_);
    m_.M(nz::AttachmentTypeCopy, Pd_) = PT;
    float z = m_.M(nz::ShellJointFactor, Pd_);
    // A joint factor that is missing, negative or above 1 counts as 1.
    if (!(z > 0.f) || z > 1.f) z = 1.f;

    bool accepted = false;
    if (e_.input.cell(in::Option238) == kStressIndexMethod) {
        StressIndexArgs sa;
        sa.nozzle = N_;
        sa.required = H_(hw::Required);
        sa.radialOffset = radialOffset;
        sa.materialClass = static_cast<float>(neckClass);
        sa.host = &H_;
        sa.neck = &K_;
        sa.large = large_;
        sa.attachmentType = PT;
        NZSTIX(e_, sa);
        accepted = m_.M(nz::StressIndexAccepted, N_) == 1.f;
    }

    // The area balance is run when the stress-index method was not chosen or did not accept the
    // opening.
    if (!accepted) {
        ReinArgs a;
        a.host = H_;
        a.neck = K_;
        a.inwardProjection = inward;
        a.available = s_;
        a.padThickness = m_.M(col::Thickness, Pd_);
        a.padDiameter = std::max(m_.M(col::OD, Pd_), 0.f);
        a.padMaterial = m_.M(col::Material, Pd_);
        a.designTemp = designTemp;
        a.f1 = f1_;
        a.f2 = f2_;
        a.pressure = P;
        a.form = form;
        a.radialOffset = radialOffset;
        a.attachmentType = PT;
        a.jointFactor = z;
        a.limitL1 = L1;
        a.limitL2 = L2;
        a.nozzleSlot = static_cast<float>(N_);
        for (long w = 1; w <= pw::LastReinforcementOutput; ++w) a.out(w) = out(w);
        reinforce_(e_, a);
        // The results return to the shared record with anything that is no number set to 0, so it
        // does not spread to the stored record and the pad cells.
        for (long w = 1; w <= pw::LastReinforcementOutput; ++w) out(w) = finite(a.out(w));
        // The calculation may change the pad material, so the slot takes the value it returns.
        m_.M(col::Material, Pd_) = a.padMaterial;
        e_.flanges.slotMaterial(Pd_) = out(pw::PadMaterialUsed);
    }

    // The neck is copied into the pad's record before its wall is raised below, so the stored copy
    // does not carry the raise made here.
    for (long w = 1; w <= kPartLength; ++w) out(pw::FirstPartCopy - 1 + w) = K_(w);
    std::int64_t status = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, nozrec::kPadBlocks, Pd_, status);
    // Raised before the pressures are calculated, so that they are based on the new wall.
    if (out(pw::NeckRaisedThickness) > 0.f) K_(hw::Thickness) = out(pw::NeckRaisedThickness);

    maximumPressures();
    padCells();
    // Last, because restoreNeck clears the output record that this test and padCells read. For the
    // EN code the neck's stored record and master cells are left as they are.
    if (out(pw::NeckRaisedThickness) > 0.f && designCode != kDesignCodeEn) restoreNeck();
}

}  // namespace

void NZOPEN(Engine& e, long part, long pad, long side, const PartRecord& host, PartRecord& neck,
            ReinforceFn reinforce) {
    // A part that belongs to no nozzle, or a pad slot that is not a nozzle pad, ends the call
    // before any record is touched.
    if (slot::NozzleOfPart(part) == 0 || !slot::isNozzlePad(pad)) return;
    // A host left undesigned (its own Error says why) has no wall to balance the opening in:
    // the opening is not checked, and its rows print N/D with the host's.
    if (part >= slot::NozzleNeck(1) && part <= slot::NozzleNeck(slot::kNozzles)) {
        const long h = toInt(e.master.M(cells::nozzle::Host, part));
        // A neck that names itself as host is not tested for a missing design and goes on to the
        // check.
        if (h != part && notDesignedComponent(e, h)) return;
    }
    // Any other side number counts as the shell side, so the pressure and temperature cells are
    // read from a valid slot.
    if (side != slot::ShellSide && side != slot::TubeSide) side = slot::ShellSide;
    // Without a reinforcement function from the caller, REIN does the area balance.
    Opening(e, part, pad, side, host, neck, reinforce != nullptr ? reinforce : REIN).run();
}

}  // namespace kalvo
