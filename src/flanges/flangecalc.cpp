// The calculation of one bolted joint of the exchanger body (V_FLG): the work record, the
// joint design and its records, then the results written back into the flange, bolting,
// gasket, backing-ring and lap-ring cells, the bolted flat cover, the mating flange, the
// hot and cold rating passes, the gasket checks and the trace.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/boltedcover.h"
#include "core/records/div2material.h"
#include "core/records/flangejoint.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/div2records.h"
#include "flanges/bodyflange_common.h"
#include "flanges/bodyflanges.h"
#include "flanges/jointbolting.h"
#include "flanges/jointdesign.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/console.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

using namespace bodyflange;
namespace fj = flangejoint;
namespace cw = flangejoint::cw;
namespace fl = cells::flange;
namespace gk = cells::gasket;
namespace bo = cells::bolting;
namespace cv = cells::cover;

constexpr float kRoundUp = 1.f;
// Warning: a joint's record holds no bolt area: its bolting has no MAWP (value 1 Am, 2 Ab).
constexpr float kRingAllowableShare = 0.8f;    // lap ring stress limit: 0.8 x allowable
constexpr float kBackingRingClearance = 0.125f;  // in: ring bore over the cylinder
constexpr float kFlagOneRecess = 0.4375f;      // in: recess of the rear joint of heads 81-89
constexpr float kFlagOneRecessMm = 11.f;       // mm: the same in SI and metric runs
// A built flange thicker than its given thickness by more than this share was worked on a
// thickness the given one does not leave.
constexpr float kGivenSettled = 1e-5f;
constexpr float kLeastWeld = 0.1875f;          // in: least fillet weld of a hub flange
constexpr float kLeastWeldMm = 5.f;            // mm: the same in SI and metric runs
constexpr float kLapRingLeast = 0.25f;         // in: least lap ring of a mating flange
// The Division 2 material record of body flange k is record k - 16 of the flange records.
constexpr long kFlangeRecordBase = slot::FirstBodyFlange - 1;

bool between(float v, float lo, float hi) { return v >= lo && v <= hi; }
bool lapType(float t) { return t == 31.f || t == 32.f; }
bool hubType(float t) {
    return between(t, 18.f, 20.f) || between(t, 25.f, 27.f) || between(t, 40.f, 42.f);
}
bool noHubBack(float t) { return t == 31.f || t == 41.f || t == 42.f; }
bool overlayType(float t) { return between(t, 20.f, 29.f); }

long letterIndex(long flange) {
    for (const fj::BodyFlange& f : fj::kBodyFlanges)
        if (f.component == flange) return f.letterIndex;
    return -1;
}

// The joint in hand: the case row, the markers and inside diameters of the call.
struct Joint {
    long jointCase = 0;
    float flag = 0.f;
    long configuration = 0, k = 0, mating = 0, backing = 0, cylinder = 0, second = 0;
    long cover = 0, gasket1 = 0, gasket2 = 0, bolting = 0, sideSelector = 0, recessHead = 0;
    bool g1 = false, g2 = false;  // recess depth given at entry
    float id1 = 0.f, id2 = 0.f;   // inside diameters of the cylinder and the second cylinder
    JointSide side;
    float s31 = 0.f;              // required thickness of k after the design
    float coverAllowance = 0.f;   // cover allowance c of the cover sizing
    float coverGroove = 0.f;      // pass-partition groove below the allowance (0: none)
    float coverRequired = 0.f;    // required cover thickness with c and the groove
    bool boltingShort = false;    // the design found no bolting of the required area
    bool boltsSeat = true;        // a short bolting still seats the gaskets (Wm2 within Ab Sa)
    bool boltsCarry = true;       // the joint's record holds a bolt area (Ab above 0)
    bool coverClad = false;       // the cover took a cladding
};

class JointCalc {
  public:
    JointCalc(Engine& e, Joint& j) : e_(e), m_(e.master), w_(e.flanges.compWork), j_(j) {}

    void results() {
        readRecord();
        boltingArea();
        backingRing();
        if (typeOf(e_, j_.k) < kStandardFirst) {
            flangeInHand();
            lapRingOfK();
            recessOfK();
            hubOfK();
            boreOfK();
            asBuilt();
        }
        if (j_.cover > 0) flatCover();
        if (j_.jointCase == 9 || j_.jointCase == 10) coverFlange();
        if (j_.mating > 0) matingFlange();
        if (typeOf(e_, j_.k) >= kStandardFirst) return;
        if (j_.cover > 0) storeCoverRecord();
        if (rc(rc::FlangeRatingPasses) != 0.f) {
            ratingPass(2.f);
            ratingPass(1.f);
        }
    }

  private:
    float rc(long w) const { return e_.run.rc(w); }
    float u() const { return lengthFactor(e_); }
    float step() const { return rc(rc::LengthStep); }
    float up(float v) const { return RNDINC(v, kRoundUp, step()); }
    float out(long word) const { return e_.store.out(word); }
    bool siRun() const { return rc(rc::UnitSystemCopy) > 1.f; }
    float leastWeld() const { return siRun() ? kLeastWeldMm : kLeastWeld * u(); }
    float coverDepthDefault() const {
        const float g = rc(rc::TshLandLabel);
        return g > 0.f ? up(g * rc(rc::StdLengthFactor)) : 0.f;
    }
    float recessDefault() const {
        const float d = rc(rc::FloatGrooveDepth);
        return d > 0.f ? up(d * rc(rc::StdLengthFactor)) : up(rc(rc::MinWeldSize));
    }
    void post(std::int64_t number, std::int64_t kind, float v1, float v2) {
        PUTMSG(e_, number, kind, 0, 0, 0, v1, v2);
    }
    void postFor(long component, std::int64_t number, std::int64_t kind, float v1, float v2) {
        const float kept = rc(rc::CurrentComponent);
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(component);
        post(number, kind, v1, v2);
        e_.run.rc(rc::CurrentComponent) = kept;
    }

    void readRecord() { std::memcpy(&x_, e_.store.out.data(), sizeof x_); }

    // A joint whose design found no bolting of the area it needs (Ab below Am at the design
    // pressure) is rated at the pressure its bolts carry: its flanges and bolting are held
    // to it in the rating passes, and the run says so on the bolting (the flange's message
    // names the search that fell short). Where the bolts cannot seat the gaskets at any
    // pressure (Wm2 / Sa, or the least bolt area, above Ab) the flanges and the bolting are
    // not rated.
    void boltingArea() {
        const float am = out(fj::rec::RequiredArea), ab = out(fj::rec::BoltArea);
        j_.boltingShort = j_.bolting > 0 && am > 0.f && ab < am;
        if (!j_.boltingShort) return;
        if (!(ab > 0.f)) {
            // No bolt area in the joint's record at all (a flange outside diameter that
            // stands without a bolt circle, count and size): no bolts hold the flanges
            // together, so neither they nor the bolting carry a pressure. Not rated.
            j_.boltsCarry = false;
            j_.boltsSeat = false;
            notRated(code::msgno::JointWithoutBolts, am, ab);
            return;
        }
        j_.boltsSeat = shortJointPressure(ab, x_.boltAmbientAllowable, x_.seatingLoad1,
                                          x_.seatingLoad2, w_(cw::MinimumBoltArea), 1.f) > 0.f;
        if (j_.boltsSeat) {
            postFor(j_.bolting, code::msgno::JointRatedAtBoltPressure, msg::Warning, am, ab);
            return;
        }
        notRated(code::msgno::JointBoltsCannotSeat, am, ab);
    }

    // The joint's flanges and bolting are not rated: Error `number` (Am, Ab) on each.
    void notRated(std::int64_t number, float am, float ab) {
        for (const long s : {j_.k, j_.mating, j_.bolting})
            if (s > 0) {
                const float kept = rc(rc::CurrentComponent);
                noteNotDesigned(e_, s, number, am, ab);
                e_.run.rc(rc::CurrentComponent) = kept;
            }
    }

    // The loose backing ring of the joint.
    void backingRing() {
        const long r = j_.backing;
        if (r <= 0 || !exists(e_, r)) return;
        const float t = x_.backingRingThickness;
        if (!(m_.M(col::Thickness, r) > 0.f) || m_.M(col::Thickness, r) < t)
            m_.M(col::Thickness, r) = t;
        m_.M(fl::RequiredThickness, r) = t;
        m_.M(col::OD, r) = x_.flangeOD;
        m_.M(fl::Value6, r) = up(w_(cw::CylinderOD2) + kBackingRingClearance * u());
    }

    // The designed flange, its bolting and gasket 1.
    void flangeInHand() {
        const long k = j_.k, b = j_.bolting, g = j_.gasket1;
        m_.M(col::OD, k) = x_.flangeOD;
        if (b > 0) {
            m_.M(bo::Value6, b) = x_.boltCircle;
            m_.M(bo::Value5, b) = x_.boltCount;
            m_.M(col::OD, b) = x_.boltSize;
            m_.M(bo::BoltHole, b) = x_.boltSize + rc(rc::StandardClearance);
        }
        if (g > 0) {
            m_.M(col::OD, g) = x_.gasketOD1;
            m_.M(gk::RingDatum, g) = out(fj::rec::RingDatum1);
            m_.M(col::Thickness, g) = x_.gasketThickness1;
            m_.M(gk::Value6, g) = x_.gasketWidth1;
        }
        m_.M(col::Thickness, k) = x_.requiredThickness1;
        m_.M(fl::RequiredThickness, k) = x_.requiredThickness1;
        j_.s31 = x_.requiredThickness1;
        if (j_.jointCase == 9 || j_.jointCase == 10) {
            float plate = std::max(x_.plate19, x_.plate20);
            if (m_.M(cells::general::TshMethodSel) != 4.f) plate = std::max(plate, x_.plate21);
            x_.plate22 = plate;
            e_.store.out(offsetof(fj::FlangeCalcArray, plate22) / sizeof(float) + 1) = plate;
        }
    }

    // A lap ring's thickness, diameters, material and allowable; warning 865 for flange
    // `named` when the ring stress the design left exceeds the allowable.
    void lapRing(long ring, float thickness, float od, float id, float material, float temperature,
                 long named) {
        m_.M(col::Thickness, ring) = up(thickness);
        m_.M(col::OD, ring) = od;
        m_.M(fl::Value6, ring) = id;
        float t = temperature;
        PROP(e_, propcode::GeneralData, material, t, 0.f, 0.f);
        const float ringMaterial = std::max(material, e_.materials.matProp(7));
        m_.M(col::Material, ring) = ringMaterial;
        t = temperature;
        PROP(e_, propcode::Allowable, ringMaterial, t, 0.f, 0.f);
        const float allowable = kRingAllowableShare * e_.materials.matProp(1);
        m_.M(fl::LapAllowable, ring) = allowable;
        const float stress = m_.M(fl::LapRingStress, ring);
        if (stress > 0.f && allowable > 0.f && stress > allowable)
            postFor(named, code::msgno::LapRingOverstress, msg::Warning, stress, allowable);
    }

    void lapRingOfK() {
        const long k = j_.k;
        if (!lapType(typeOf(e_, k)) && m_.M(fl::FormerType, k + fj::kSideOffset) == 0.f) return;
        const long ring = k + fj::kLapRingOffset;
        const float datum = out(fj::rec::RingDatum1);
        const bool cover = j_.cylinder >= 5 && j_.cylinder <= 7;
        lapRing(ring, w_(cw::CylinderThickness1), datum > 0.f ? datum : x_.lapRingOD1, j_.id1,
                w_(cw::CylinderMaterial1),
                w_(cover ? cw::CoverTemperature1 : cw::CylinderTemperature1), k);
        m_.M(fl::LapCylinderOD, ring) = w_(cw::CylinderOD1);
    }

    bool facingOne(long s) const { return s > 0 && m_.M(fl::Facing, s) == 1.f; }

    // The recess diameter: the gasket's outside diameter plus the clearance, the gasket
    // itself with face option 3, the spiral-wound ring datum plus the clearance.
    float recessDiameter(float current, float gasketOD, float datum, long flange) const {
        float d = current;
        if (!(d > 0.f)) d = gasketOD + rc(rc::StandardClearance);
        if (e_.input.cell(in::FlangeFaceOption(flange)) == 3.f) d = gasketOD;
        if (datum > 0.f) d = datum + rc(rc::StandardClearance);
        return up(d);
    }

    void recessOfK() {
        const long k = j_.k;
        if (!(facingOne(j_.recessHead) || (j_.gasket1 > 0 && m_.M(gk::SideMark, j_.gasket1) == 1.f)))
            return;
        if (lapType(typeOf(e_, k)) && j_.flag != 4.f) return;
        if (!j_.g1) m_.M(fl::Value7, k) = recessDefault();
        m_.M(fl::Value9, k) =
            recessDiameter(m_.M(fl::Value9, k), x_.gasketOD1, out(fj::rec::RingDatum1), k);
    }

    // Hub length and slope, the weld sizes of a hub flange.
    void hub(long f, float type, float g1, float allowance, float length, float slope) {
        if (overlayType(type) && !(m_.M(fl::Value11, f) > 0.f))
            m_.M(fl::Value11, f) = rc(rc::QuarterInch);
        if (!hubType(type)) return;
        m_.M(fl::Value8, f) = length;
        m_.M(fl::HubWithAllowances, f) = g1 + allowance + m_.M(fl::Value11, f);
        const long c = f + fj::kGasketOffset;
        m_.M(fl::WeldHub, c) = g1;
        m_.M(fl::WeldQuarter, c) = 0.25f * g1;
        m_.M(fl::WeldLeg, c) = std::max(leastWeld(), 0.25f * g1);
        m_.M(fl::WeldAllowance, c) = allowance;
        m_.M(fl::Value12, f) = slope;
        m_.M(fl::OverallLength, f) = m_.M(col::Thickness, f) + m_.M(fl::Value8, f);
    }

    void hubOfK() {
        const long k = j_.k;
        const float type = typeOf(e_, k);
        hub(k, type, x_.hubBack1, out(fj::rec::Corrosion1), x_.hubLength1, x_.hubSlope1);
        m_.M(fl::Value10, k) = noHubBack(type) ? 0.f : out(fj::rec::FlangeColumn10);
        m_.M(fl::WallRounded, k + fj::kSideOffset) = x_.wallRounded1;
    }

    void boreOfK() {
        const long k = j_.k;
        const float type = typeOf(e_, k);
        m_.M(fl::Value6, k) = j_.id1;
        m_.M(fl::CylinderBore, k + fj::kInsideDiameterOffset) = j_.id1;
        const float overCylinder = m_.M(col::OD, j_.cylinder) + rc(rc::StandardClearance);
        if (between(type, 11.f, 13.f) || between(type, 15.f, 24.f)) m_.M(fl::Value6, k) = overCylinder;
        if (lapType(type)) {
            m_.M(fl::Value6, k) = up(overCylinder);
            m_.M(fl::CylinderBore, k + fj::kInsideDiameterOffset) = m_.M(fl::Value6, k);
        }
        float t = w_(cw::CylinderTemperature1);
        PROP(e_, propcode::GeneralData, w_(cw::CylinderMaterial1), t, 0.f, 0.f);
        const float group = e_.materials.matProp(4);
        if (group != 1.f && group != 25.f) m_.M(fl::Value6, k) = up(m_.M(fl::Value6, k));
        const bool type41 = typeOf(e_, 17) == 41.f;
        if (k == 17 && type41 && e_.input.cell(in::FlangeInput(in::FlangeValue6Array, letterIndex(17) + 1)) > 0.f)
            m_.M(fl::Value6, k) = e_.input.cell(in::FlangeInput(in::FlangeValue6Array, letterIndex(17) + 1));
        if (k == 18 && type41 && e_.input.cell(in::FlangeInput(in::FlangeValue6Array, letterIndex(18) + 1)) > 0.f)
            m_.M(fl::Value6, k) = e_.input.cell(in::FlangeInput(in::FlangeValue6Array, letterIndex(18) + 1));
    }

    void markAsBuilt(long slot, bool built) {
        auto& f = e_.flanges.asBuiltThickness;
        if (slot >= 0 && slot < static_cast<long>(f.size())) f[static_cast<std::size_t>(slot)] = built;
    }

    float flagOneRecess() const { return siRun() ? kFlagOneRecessMm : kFlagOneRecess * u(); }

    void asBuilt() {
        const long k = j_.k;
        if (j_.flag == 1.f && !j_.g1) m_.M(fl::Value7, k) = flagOneRecess();
        m_.M(col::Thickness, k) += m_.M(fl::Value7, k) + m_.M(fl::Value11, k);
        markAsBuilt(k, true);
        if (j_.gasket1 > 0) {
            m_.M(gk::RibWidth, j_.gasket1) = 2.f * x_.ribEffWidth;
            m_.M(gk::ReactionDiameter, j_.gasket1) = out(fj::rec::GasketColumn9);
        }
        if (j_.gasket2 > 0) m_.M(gk::ReactionDiameter, j_.gasket2) = out(fj::rec::Reaction2);
    }

    // The thickness of the bolted flat cover (a cladding, when taken, is sized here too).
    void flatCover() {
        const long c = j_.cover;
        const long clad = c + cv::kCladdingSlotOffset;
        m_.M(col::OD, c) = x_.flangeOD;
        float g = 0.f, r = 0.f;
        float allowance = j_.side.corrosion;
        if (m_.M(cells::cylinder::CladdingThickness, c) > 0.f) allowance = 0.f;
        // The pass-partition groove of a channel or rear cover on two or more passes is cut
        // below the allowance: the pressure rules take the plate under both. A groove depth
        // given for the cover is taken as given; a shell cover has no pass partitions.
        const long coverIndex = c - slot::FrontCover;
        const float givenGroove =
            coverIndex <= 1 ? e_.input.cell(in::CoverGrooveGiven(coverIndex)) : 0.f;
        float groove = 0.f;
        const long gasketMark = j_.gasket1 > 0 ? toInt(m_.M(gk::SideMark, j_.gasket1)) : 0;
        if (facingOne(j_.recessHead) || gasketMark == 1) {
            g = rc(rc::QuarterInch);
            if (coverDepthDefault() > 0.f) g = coverDepthDefault();
            const float type = typeOf(e_, j_.k);
            if (between(type, 30.f, 32.f) || gasketMark == 0) g = 0.f;
            r = rc(rc::MinWeldSize);
            if (rc(rc::TshGrooveLabel) > 0.f) r = rc(rc::TshGrooveLabel) * rc(rc::StdLengthFactor);
            g = up(g);
            r = up(r);
            // The channel cover has pass partitions on two or more passes, the rear cover only
            // where its head has them, on three or more (a two-pass unit turns its flow in
            // the rear head without a partition).
            const float passes = m_.M(cells::side::TubePasses, slot::TubeSide);
            if ((coverIndex == 0 && passes != 1.f) || (coverIndex == 1 && passes >= 3.f))
                groove = r;
        }
        if (givenGroove > 0.f) groove = givenGroove;
        // The deflection rules (TEMA) take the thickness at the groove's bottom less the
        // allowance beyond the groove depth: the larger of the two.
        const float deflectionAllowance = std::max(allowance, groove);
        // Cladding of an alloy cover or cylinder, or a cladding slot with a material.
        float cylinderMaterial = w_(cw::CylinderMaterial1);
        float t0 = w_(cw::CylinderTemperature1);
        PROP(e_, propcode::GeneralData, cylinderMaterial, t0, 0.f, 0.f);
        const float cylinderClass = e_.materials.matProp(5);
        float cm = e_.materials.matProp(7) > 0.f ? e_.materials.matProp(7) : cylinderMaterial;
        t0 = w_(cw::CylinderTemperature1);
        PROP(e_, propcode::GeneralData, m_.M(col::Material, c), t0, 0.f, 0.f);
        const float coverClass = e_.materials.matProp(5);
        const bool slotClad = m_.M(col::Material, clad) > 0.f;
        float tc = 0.f;
        j_.coverClad = false;
        float q = x_.plate22;
        if ((coverClass > 2.f || cylinderClass > 2.f || slotClad) &&
            !(m_.M(col::Material, c) == cm && !slotClad)) {
            j_.coverClad = true;
            if (!(m_.M(col::TypeCode, clad) > 0.f)) m_.M(col::TypeCode, clad) = 1.f;
            if (!(m_.M(col::Material, clad) > 0.f)) m_.M(col::Material, clad) = cm;
            m_.M(cells::cylinder::CladdingMaterial, c) = m_.M(col::Material, clad);
            const long n = c - slot::FrontCover;
            float od = m_.M(col::OD, c);
            if (e_.input.cell(in::CoverCladOD(n)) > 0.f) od = e_.input.cell(in::CoverCladOD(n));
            if (!(m_.M(col::OD, clad) > 0.f)) m_.M(col::OD, clad) = od;
            tc = deflectionAllowance + g + rc(rc::StandardClearance);
            if (od < m_.M(col::OD, c)) tc = deflectionAllowance + g;
            if (e_.input.cell(in::CoverCladThickness(n)) > 0.f)
                tc = e_.input.cell(in::CoverCladThickness(n));
            if (!(m_.M(cells::cylinder::CladdingThickness, c) > 0.f)) m_.M(cells::cylinder::CladdingThickness, c) = tc;
            if (!(m_.M(col::Thickness, clad) > 0.f)) m_.M(col::Thickness, clad) = tc;
            if (!(e_.input.cell(in::CladdingOption) > 0.f)) m_.M(cells::general::CladdingKind) = 2.f;
            if (m_.M(cells::cylinder::CladdingThickness, c) > 0.f && m_.M(cells::general::CladdingKind) == 2.f)
                q += tc;
        } else {
            const float t27 = m_.M(cells::cylinder::CladdingThickness, c);
            const auto taken = [&](float allowed) {
                float a = allowed;
                if (t27 > 0.f) {
                    if (allowed > t27) a = allowed - t27;
                    if (t27 > allowed) a = m_.M(cells::general::CladdingKind) <= 1.f ? 0.f : t27;
                }
                return a;
            };
            // The pressure and bolt-up thickness under the allowance and the groove; every
            // thickness (the deflection ones too) under the larger of the two.
            const float stress = std::max(x_.plate19, x_.plate20);
            q = std::max(stress + taken(allowance) + groove, q + taken(deflectionAllowance));
        }
        j_.coverAllowance = allowance;
        j_.coverGroove = j_.coverClad ? 0.f : groove;
        j_.coverRequired = q;
        if (!(m_.M(cv::Type1Value9, c) > 0.f)) m_.M(cv::Type1Value9, c) = r;
        if (!(m_.M(cv::Dish, c) > 0.f)) m_.M(cv::Dish, c) = g;
        float& thickness = m_.M(col::Thickness, c);
        if (!(thickness > 0.f)) q = up(q);
        if (thickness > 0.f && thickness + tc < q)
            postFor(c, code::msgno::BelowRequired, msg::Warning, q, thickness + tc);
        if (!(thickness > 0.f)) thickness = q;
        m_.M(cv::Depth, c) = thickness + m_.M(col::Thickness, clad) - m_.M(cv::Type1Value9, c);
        const float least = std::max(m_.M(cv::CladLeastA, clad), m_.M(cv::CladLeastB, clad));
        if (thickness - g - r < least && !(m_.M(cv::GivenThicknessAgain, c + 3) > 0.f)) {
            thickness = up(least + g + r);
            m_.M(cv::Depth, c) = thickness - m_.M(cv::Type1Value9, c);
        }
    }

    // Cases 9 and 10: the flange of a front or rear head cover takes the cover thickness, or
    // the given overall thickness less the recess and the overlay.
    void coverFlange() {
        const long k = j_.k;
        markAsBuilt(k, false);  // the cover's or the given net thickness
        if (j_.cover > 0) m_.M(col::Thickness, k) = m_.M(col::Thickness, j_.cover);
        const float overall = m_.M(fl::GivenThickness, k + fj::kSideOffset);
        if (!(overall > 0.f)) return;
        const float t = overall - m_.M(fl::Value7, k) - m_.M(fl::Value11, k);
        if (t < m_.M(col::Thickness, k))
            postFor(k, code::msgno::GivenFlangeThin, msg::Warning, m_.M(col::Thickness, k), 0.f);
        m_.M(col::Thickness, k) = t;
    }

    void matingFlange() {
        const long k = j_.k, t3 = j_.mating;
        const float type = typeOf(e_, t3);
        const bool designed = typeOf(e_, k) < kStandardFirst;
        if (e_.input.cell(in::FrontTubesheetType2) != 1.f)
            m_.M(fl::TshFlangeLoad, t3) = out(fj::rec::FlangeColumn18);
        if (designed) {
            std::int64_t status = 0;
            DSKIO(e_, compstore::Write, compstore::FromOut, fj::kDesignRecords, t3, status);
            m_.M(fl::TshFlangeLoad, t3) = out(fj::rec::FlangeColumn18);
            m_.M(col::OD, t3) = x_.flangeOD;
            m_.M(col::Thickness, t3) = x_.requiredThickness2;
            m_.M(fl::RequiredThickness, t3) = x_.requiredThickness2;
            if (j_.gasket2 > 0) {
                m_.M(gk::Value6, j_.gasket2) = x_.gasketWidth2;
                m_.M(col::OD, j_.gasket2) = x_.gasketOD2;
                m_.M(gk::RingDatum, j_.gasket2) = out(fj::rec::RingDatum2);
                m_.M(col::Thickness, j_.gasket2) = x_.gasketThickness2;
            }
        }
        if (lapType(type) || type == 53.f) {
            const float datum = out(fj::rec::RingDatum2);
            float shell = m_.M(col::Material, slot::Shell);
            lapRing(t3 + fj::kLapRingOffset,
                    std::max(w_(cw::CylinderThickness2), kLapRingLeast * u()),
                    datum > 0.f ? datum : x_.lapRingOD2, j_.id2, shell,
                    w_(cw::CylinderTemperature1 + cw::kCylinderStride), k);
        }
        if (type >= kStandardFirst) return;
        if (!lapType(type) && type != 53.f) matingRecess(t3);
        hub(t3, type, x_.loadSide2c, out(fj::rec::Corrosion2), x_.hubLength2, x_.hubSlope2);
        m_.M(fl::Value10, t3) = noHubBack(type) ? 0.f : out(fj::rec::MatingColumn10);
        m_.M(fl::WallRounded, t3 + fj::kSideOffset) = x_.wallRounded2;
        m_.M(col::Thickness, t3) += m_.M(fl::Value7, t3) + m_.M(fl::Value11, t3);
        markAsBuilt(t3, true);
        m_.M(fl::Value6, t3) = j_.id2;
        m_.M(fl::CylinderBore, t3 + fj::kInsideDiameterOffset) = j_.id2;
        const float overCylinder =
            (j_.second > 0 ? m_.M(col::OD, j_.second) : 0.f) + rc(rc::StandardClearance);
        if (between(type, 11.f, 13.f) || type == 15.f || type == 16.f || between(type, 21.f, 23.f))
            m_.M(fl::Value6, t3) = overCylinder;
        if (lapType(type)) {
            m_.M(fl::Value6, t3) = up(overCylinder);
            m_.M(fl::CylinderBore, t3 + fj::kInsideDiameterOffset) = m_.M(fl::Value6, t3);
        }
        m_.M(fl::Value6, t3) = up(m_.M(fl::Value6, t3));
    }

    void matingRecess(long t3) {
        const float datum = out(fj::rec::RingDatum2);
        float d = recessDiameter(m_.M(fl::Value9, t3), x_.gasketOD2, datum, t3);
        if (t3 == 22 && datum > 0.f) d = up(datum);
        const long kind = kindOf(e_);
        if ((kind == 3 && t3 == 22 && j_.flag != 1.f) || (kind == 5 && (t3 == 21 || t3 == 22)))
            d = m_.M(fl::Value9, j_.k) - rc(rc::StandardClearance);
        m_.M(fl::Value9, t3) = d;
        float depth = rc(rc::QuarterInch);
        if (coverDepthDefault() > 0.f) depth = coverDepthDefault();
        if (t3 == 21 && kind != 5) depth = recessDefault();
        depth = up(depth);
        const bool face2 = j_.gasket2 > 0 && m_.M(gk::SideMark, j_.gasket2) == 1.f;
        if (!j_.g2 && (facingOne(j_.recessHead) || face2)) m_.M(fl::Value7, t3) = depth;
        if (j_.flag == 1.f) {
            if (!j_.g1) m_.M(fl::Value7, j_.k) = flagOneRecess();
            if (!j_.g2) m_.M(fl::Value7, t3) = flagOneRecess();
            if (j_.gasket2 > 0 && m_.M(fl::Value7, t3) > 0.f) m_.M(gk::SideMark, j_.gasket2) = 1.f;
        }
    }

    // The cover thickness a rating takes: the plate under the groove, and hot and corroded
    // also less the allowance; a clad cover whole (its cladding takes the allowance).
    float coverRatedThickness(bool hot) const {
        const float t = m_.M(col::Thickness, j_.cover);
        if (j_.coverClad) return t;
        return t - j_.coverGroove - (hot ? j_.coverAllowance : 0.f);
    }

    // The cover record (one record of 100 words under the cover's key): the words the
    // results, the MDMT ratio and the cover's page read. Word 2 is the efficiency of a plate
    // without a seam and word 3 the thickness the cover needs with its allowance and groove,
    // as a head's record holds them.
    void storeCoverRecord() {
        namespace bc = boltedcover;
        const long c = j_.cover;
        std::array<float, 100> r{};
        const auto put = [&r](long word, float v) { r[static_cast<std::size_t>(word - 1)] = v; };
        r[0] = w_(cw::CylinderOD1) - 2.f * w_(cw::CylinderThickness1);
        r[1] = 1.f;
        r[2] = j_.coverRequired;
        r[3] = m_.M(col::Thickness, c);
        r[4] = x_.flangeOD;
        r[5] = x_.plate23;
        r[7] = 1.f;
        r[8] = x_.plate23;
        r[9] = r[2];
        r[11] = j_.side.radiography;
        r[12] = m_.M(cells::cylinder::CladdingThickness, c) > 0.f ? 0.f : j_.side.corrosion;
        r[13] = m_.M(col::Material, c);
        r[14] = 1.f;
        r[22] = x_.plate74;
        r[29] = x_.material60;
        r[30] = x_.material61;
        r[31] = x_.material62;
        r[32] = x_.material63;
        r[33] = x_.plateReaction;
        put(bc::Groove, j_.coverGroove);
        put(bc::MomentFactor, x_.plate72);
        put(bc::PressureThk, x_.plate19);
        put(bc::SeatingThk, x_.plate20);
        put(bc::DeflectionThk, x_.plate78);
        put(bc::TemaThk, x_.plate21);
        put(bc::FinalThk, x_.plate22);
        put(bc::Poisson, x_.plate77);
        put(bc::Reaction, x_.plateReaction);
        put(bc::BoltCircle, x_.boltCircle);
        put(bc::SeatingWidth, x_.effectiveWidth1);
        put(bc::GasketFactor, x_.gasketFactor1);
        put(bc::BoltLoad, out(fj::rec::DesignBoltLoad));
        put(bc::Pressure, out(fj::rec::Pressure1));
        put(bc::Temperature, w_(cw::TemperatureSide1));
        put(bc::DesignAllowable, x_.plate23);
        put(bc::AmbientAllowable, x_.plate24);
        put(bc::RatedHot, coverRatedThickness(true));
        put(bc::RatedNew, coverRatedThickness(false));
        put(bc::Clad, j_.coverClad ? 1.f : 0.f);
        // The joint's records stay in the write buffer for the rating passes and the trace.
        std::array<float, fj::kRecordSize> kept{};
        std::memcpy(kept.data(), e_.store.out.data(), sizeof kept);
        for (long i = 1; i <= fj::kRecordSize; ++i) e_.store.out(i) = 0.f;
        std::memcpy(e_.store.out.data(), r.data(), sizeof r);
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, 1, c, status);
        std::memcpy(e_.store.out.data(), kept.data(), sizeof kept);
    }

    // A rating pass of the finished joint: hot (mode 2) or cold (mode 1).
    void ratingPass(float mode) {
        const long k = j_.k, t3 = j_.mating;
        const bool coverFlangeCase = j_.jointCase == 9 || j_.jointCase == 10;
        w_(cw::Mode) = mode;
        if (mode == 2.f) {
            w_(cw::Thickness1) = coverFlangeCase ? j_.s31
                                                 : m_.M(col::Thickness, k) - m_.M(fl::Value7, k) -
                                                       m_.M(fl::Value11, k);
            w_(cw::FlangeOD1) = m_.M(col::OD, k);
            if (j_.bolting > 0) {
                w_(cw::BoltCircle1) = m_.M(bo::Value6, j_.bolting);
                w_(cw::BoltCount) = m_.M(bo::Value5, j_.bolting);
                w_(cw::BoltSize) = m_.M(col::OD, j_.bolting);
            }
            w_(cw::HubLength1) = m_.M(fl::Value8, k);
            w_(cw::HubSlope1) = m_.M(fl::Value12, k);
            // A ring flange is rated with the fillet weld it is built with (the design's,
            // on the corroded wall), not with one sized afresh on the new wall of the cold
            // rating, which would credit it with a hub it does not have.
            if (flangeClass(typeOf(e_, k)) == 1 && m_.M(fl::Value10, k) > 0.f)
                w_(cw::BackWeld1) = m_.M(fl::Value10, k);
            if (j_.gasket1 > 0) {
                w_(cw::GasketWidth1) = m_.M(gk::Value6, j_.gasket1);
                w_(cw::GasketOD1) = lapType(typeOf(e_, k)) ? m_.M(col::OD, k + fj::kLapRingOffset)
                                                           : m_.M(col::OD, j_.gasket1);
            }
            if (j_.gasket2 > 0) {
                w_(cw::GasketWidth2) = m_.M(gk::Value6, j_.gasket2);
                const float mt = t3 > 0 ? typeOf(e_, t3) : 0.f;
                w_(cw::GasketOD2) = t3 > 0 && (lapType(mt) || mt == 53.f)
                                        ? m_.M(col::OD, t3 + fj::kLapRingOffset)
                                        : m_.M(col::OD, j_.gasket2);
            }
            if (t3 > 0) {
                w_(cw::Thickness2) =
                    m_.M(col::Thickness, t3) - m_.M(fl::Value7, t3) - m_.M(fl::Value11, t3);
                w_(cw::HubLength2) = m_.M(fl::Value8, t3);
                w_(cw::HubSlope2) = m_.M(fl::Value12, t3);
                if (flangeClass(typeOf(e_, t3)) == 1 && m_.M(fl::Value10, t3) > 0.f)
                    w_(cw::BackWeld2) = m_.M(fl::Value10, t3);
            }
            if (j_.backing > 0) {
                const long r = j_.backing;
                w_(cw::BackingThickness) = m_.M(fl::BackingRingThicknessGiven, r) > 0.f
                                               ? m_.M(fl::BackingRingThicknessGiven, r) -
                                                     m_.M(fl::BackingValue17, r)
                                               : m_.M(col::Thickness, r) - m_.M(fl::BackingValue7, r);
            }
            if (j_.cover > 0) w_(cw::CoverThickness) = coverRatedThickness(true);
        } else {
            float cold = ambientTemperature(e_);
            const float shellCold = m_.M(cells::general::ShellSideRefTemperature);
            const float tubeCold = m_.M(cells::general::TubeSideRefTemperature);
            const float shellT = shellCold != 0.f ? shellCold : cold;
            const float tubeT = tubeCold != 0.f ? tubeCold : cold;
            // Each face at its own side's cold temperature, as the design pass sides them.
            w_(cw::TemperatureSide2) = j_.sideSelector == 1 ? tubeT : shellT;
            w_(cw::TemperatureSide1) = j_.sideSelector == 0 ? tubeT : shellT;
            if (j_.configuration == 1) w_(cw::TemperatureSide2) = 0.f;
            if (j_.cover > 0) w_(cw::CoverThickness) = coverRatedThickness(false);
        }
        for (long i = 1; i <= fj::kRecordSize; ++i) e_.store.out(i) = 0.f;
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        V_SPCFL(e_);
        readRecord();
        storeRatings(mode == 2.f);
    }

    void storeRatings(bool hot) {
        const long k = j_.k;
        const float t2 = w_(cw::TemperatureSide2), t1 = w_(cw::TemperatureSide1);
        if (hot) {
            hotRatings_ = {};
            hotBoltAllowable_ = x_.boltDesignAllowable;
        }
        // The bolts' allowable at the test temperature not below the design temperature's:
        // with it, a part whose own allowable is not lower either carries its MAWP corroded at
        // the test temperature (the hot pass runs first).
        const bool boltsNotLower = x_.boltDesignAllowable >= hotBoltAllowable_;
        auto enter = [&](long component, float temperature, float stress, float pressure) {
            if (component <= 0) return;
            if (hot) {
                for (Rating& r : hotRatings_)
                    if (r.component == 0 || r.component == component) {
                        r = {component, stress, pressure};
                        break;
                    }
                MAWP(e_, static_cast<float>(component), temperature, stress, pressure, 0.f, 0.f, 0.f);
                return;
            }
            // The new joint at the test temperature: Appendix 2 rates a new hub lower than the
            // corroded one where its thicker neck draws a larger share of the moment (d, and
            // with it L, grows with g0^2, f with a smaller g1/g0), so the corroded joint's
            // rating there stands as its least.
            float corroded = 0.f;
            for (const Rating& r : hotRatings_)
                if (r.component == component && boltsNotLower && stress >= r.stress)
                    corroded = r.pressure;
            MAWP(e_, static_cast<float>(component), 0.f, 0.f, 0.f, temperature, stress,
                 NewPartPressure(pressure, corroded));
        };
        // A joint short of bolt area: each side's flange at most at the pressure the bolts
        // carry on that side's gasket (gasket 2 where the joint rates one, else gasket 1).
        const bool held = j_.boltingShort && j_.boltsCarry;
        const float bolts1 = x_.boltPressure1;
        const float bolts2 = x_.boltPressure2 > 0.f ? x_.boltPressure2 : bolts1;
        const auto heldTo = [held](float mawp, float bolts) {
            return held ? std::min(mawp, bolts) : mawp;
        };
        if (!j_.boltsSeat) {
            // Not rated (its Error is posted): the joint's other parts are rated as before.
        } else if (j_.jointCase != 9 && j_.jointCase != 10) {
            if (k == 21 && hot)
                enter(k, t2, x_.designAllowable2, heldTo(x_.mawp1, bolts1));
            else
                enter(k, t1, x_.designAllowable1, heldTo(x_.mawp1, bolts1));
            enter(j_.mating, t2, x_.designAllowable2, heldTo(x_.mawp2, bolts2));
        } else {
            // The flange of a head with a flat cover (type 35) is rated at the thickness its
            // design gave it, as any body flange: its row carries that MAWP.
            enter(k, t1, x_.designAllowable1, heldTo(x_.mawp1, bolts1));
        }
        enter(j_.backing, t1, x_.backingAllowable, x_.backingPressure);
        enter(j_.cover, t1, x_.plate23, x_.mawpPlate);
        // A given cover whose corroded plate carries no pressure (nothing left under its
        // allowance and groove, or a plate below the bolt-up thickness) has no MAWP: a row of
        // N/A would leave its side rated without it. It is not rated.
        if (hot && j_.cover > 0 && x_.plate72 > 0.f && !(x_.mawpPlate > 0.f))
            noteNotDesigned(e_, j_.cover, code::msgno::CoverCarriesNothing,
                            m_.M(col::Thickness, j_.cover), j_.coverRequired);
        if (!j_.boltsSeat || !j_.boltsCarry) return;
        const float boltT = std::max(t1, t2);
        enter(j_.bolting, boltT, x_.boltDesignAllowable, x_.boltPressure1);
        if (x_.boltPressure2 > 0.f && j_.bolting == slot::FirstBodyBolting && kindOf(e_) != 1 &&
            e_.input.cell(in::FrontHeadType) != 3.f)
            enter(fj::kShellSideBoltingEntry, boltT, x_.boltDesignAllowable, x_.boltPressure2);
    }

    Engine& e_;
    MasterArray& m_;
    Block<float, 280, "CompWork">& w_;
    Joint& j_;
    fj::FlangeCalcArray x_{};
    // The hot pass's ratings of the joint's parts (component, allowable, MAWP) and its bolts'
    // allowable, for the cold pass.
    struct Rating {
        long component = 0;
        float stress = 0.f, pressure = 0.f;
    };
    std::array<Rating, 8> hotRatings_{};
    float hotBoltAllowable_ = 0.f;
};

// The trace of the joint: the exit line and the first 100 words of the last pass.
void traceJoint(Engine& e) {
    const TraceCtl& t = e.run.trace;
    if (!t.tracing()) return;
    consoleLine(e, " --- Exit V_FLG ---");
    for (long tag = TraceCtl::kFirstTag; tag <= 20; ++tag) {
        if (t.word(tag) != "FLGA") continue;
        char head[64];
        std::snprintf(head, sizeof head, " XFL(100) Array  - Component=%10ld",
                      toInt(e.run.rc(rc::CurrentComponent)));
        consoleLine(e, head);
        for (long i = 1; i <= 100; i += 5) {
            std::string line = " ";
            for (long j = i; j < i + 5; ++j) {
                char field[32];
                std::snprintf(field, sizeof field, "%15.5g", static_cast<double>(e.store.out(j)));
                line += field;
            }
            consoleLine(e, line);
        }
    }
}

}  // namespace

void V_FLG(Engine& e, float jointCase, float flag) {
    const long row = jointCase >= 1.f && jointCase <= 10.f ? static_cast<long>(jointCase) : 0;
    if (row == 0) return;  // no such case: nothing to calculate
    const bool fromNoBundle = noBundle(e) || flag == 1.f;
    const fj::JointCase& t =
        (fromNoBundle ? fj::FlangeCasesNoBundle : fj::FlangeCases)[static_cast<std::size_t>(row - 1)];
    if (t[fj::FlangeInHand] == 0) return;  // an empty row of the table
    MasterArray& m = e.master;
    Joint j;
    j.jointCase = row;
    j.flag = flag;
    auto field = [&](fj::JointField f) { return static_cast<long>(t[f]); };
    j.configuration = field(fj::Configuration);
    j.k = field(fj::FlangeInHand);
    j.mating = field(fj::MatingFlange);
    j.backing = field(fj::BackingRing);
    j.cylinder = field(fj::AttachedCylinder);
    if (!exists(e, j.cylinder) && field(fj::CoverOnSide) > 0) j.cylinder = field(fj::CoverOnSide);
    j.second = field(fj::SecondCylinder);
    if (m.M(col::TypeCode, slot::Shell) == 60.f && j.mating == 22) j.second = slot::KettleReducer;
    j.cover = field(fj::FlatCover);
    j.gasket1 = field(fj::GasketOne);
    j.gasket2 = field(fj::GasketTwo);
    j.bolting = field(fj::Bolting);
    j.sideSelector = field(fj::SideSelector);
    j.recessHead = field(fj::RecessHead);
    j.g1 = m.M(fl::Value7, j.k) > 0.f;
    j.g2 = j.mating > 0 && m.M(fl::Value7, j.mating) > 0.f;

    auto& w = e.flanges.compWork;
    // The design and its records.
    const auto design = [&] {
        j.side = assembleJointWork(e, row, flag);
        j.id1 = w(cw::CylinderOD1) - 2.f * w(cw::CylinderThickness1);
        j.id2 = w(cw::CylinderOD2) - 2.f * w(cw::CylinderThickness2);
        w(cw::Mode) = 0.f;
        V_SPCFL(e);
        storeJointDesign(e, j.k);
        if (e.run.rc(rc::StopFlag) != 1.f) {
            JointCalc calc(e, j);
            calc.results();
        }
    };
    design();
    // A given flange thickness is the flange as built, its recess and overlay inside it. The
    // design takes the given thickness less the recess and overlay it knows; where the
    // results then set a recess or overlay of their own (a first design of the joint), the
    // flange was worked thicker than built: it is worked once more on what the given
    // thickness leaves under them.
    const auto thickerThanGiven = [&](long f) {
        if (f <= 0 || f >= static_cast<long>(e.flanges.asBuiltThickness.size())) return false;
        const float given = m.M(fl::GivenThickness, f + fj::kSideOffset);
        return given > 0.f && e.flanges.asBuiltThickness[static_cast<std::size_t>(f)] &&
               m.M(col::Thickness, f) > given * (1.f + kGivenSettled);
    };
    if (e.run.rc(rc::StopFlag) != 1.f && (thickerThanGiven(j.k) || thickerThanGiven(j.mating))) {
        j.g1 = m.M(fl::Value7, j.k) > 0.f;
        j.g2 = j.mating > 0 && m.M(fl::Value7, j.mating) > 0.f;
        design();
    }

    // Gasket factor checks of the joint's gaskets (seating stress y and factor m given).
    if (j.gasket1 > 0 && w(cw::SeatingStress1) > 0.f && w(cw::GasketFactor1) > 0.f)
        GSKMYC(e, w(cw::SeatingStress1), w(cw::GasketFactor1), j.gasket1);
    if (j.gasket2 > 0 && w(cw::SeatingStress2) > 0.f && w(cw::GasketFactor2) > 0.f)
        GSKMYC(e, w(cw::SeatingStress2), w(cw::GasketFactor2), j.gasket2);
    ClampedGasketCheck c;
    c.jointCase = row;
    c.stress1 = e.store.out(fj::rec::BoltUpStress1);
    c.stress2 = e.store.out(fj::rec::BoltUpStress2);
    c.y1 = w(cw::SeatingStress1);
    c.y2 = w(cw::SeatingStress2);
    c.limit17 = e.div2.recFlg(17 - kFlangeRecordBase)(div2w::Yield);
    c.limit21 = e.div2.recFlg(21 - kFlangeRecordBase)(div2w::Yield);
    c.fallbackY17 = e.div2.recFlg(17 - kFlangeRecordBase)(div2w::GasketValue2);
    c.fallbackY21 = e.div2.recFlg(21 - kFlangeRecordBase)(div2w::GasketValue2);
    GSKCRC(e, c);
    traceJoint(e);
}

}  // namespace kalvo
