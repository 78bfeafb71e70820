// The skirt of a vertical unit to EN 13445-3 clause 16.14, in one call:
//   1. the junction of the skirt to the vessel, type A (butt-welded to a head cylinder or the
//      shell), B (on the knuckle of the dished end) or C (lapped on the shell);
//   2. the weight of the parts below the junction, the axial forces with the overturning
//      moment added (case p) and subtracted (case q), the membrane stresses at the junction;
//   3. the junction stresses by type and, for B and C, the combined stresses and their
//      limits f0 (3 - (2/3) (sigma / f)^2);
//   4. the skirt section at its access opening and its buckling stress (16.14-16 to -19, the
//      reference stress of 8.4.2-1 or 8.4.3-1) with the interaction ratio;
//   5. the anchor bolts, the concrete bearing pressure and the base ring, sized together
//      along the bolt table: four bolts more at a time while the bolt pitch allows, then the
//      next bolt size, then a wider ring;
//   6. the base plate and, by arrangement, its gussets, anchor chairs or top ring, and the
//      local bending of the skirt.
// Every value goes into SkirtResults for the skirt report; the design writes the skirt
// location and thickness cells of the support slot and posts messages 916 and 917.
//
// Lengths, forces, moments and stresses are in the job's units (in, lbf, lbf in, psi; mm,
// N, N mm, N/mm2; mm, kgf, kgf mm, kgf/mm2). A value that would divide by a missing material
// value (an allowable stress, the yield strength, the modulus) is 0, and the status log names
// the missing value; no word of SkirtResults is left without a finite number.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "core/tubesheet_made.h"
#include "core/weighing.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/matget.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/skirt.h"
#include "supports/tables.h"
#include "supports/versup.h"

namespace kalvo {
namespace {

namespace sk = suprec::skirt;
namespace gen = cells::general;
namespace sup = cells::supports;
namespace side = cells::side;
namespace tsh = cells::tubesheet;
namespace cyl = cells::cylinder;
namespace cov = cells::cover;
namespace flg = cells::flange;
namespace bdl = cells::bundle;

constexpr float kPi = 3.1415927f;
constexpr float kInch = 25.4f;
constexpr long kStatusLevel = 1;

// Unit systems: US customary when not above 1; SI 2; metric (kgf) otherwise.
constexpr float kSi = 2.f;

// Step 1. Gap g between the skirt and the head, 1/8 in or 3 mm; the skirt height term d,
// 6 in or 152.4 mm; the pressure of the input (psi, bar, kgf/cm2) in the stress unit.
constexpr float kGapUs = 0.125f, kGapMm = 3.f;
constexpr float kHeightUs = 6.f, kHeightMm = 152.4f;
constexpr float kPressureSi = 0.1f, kPressureMetric = 0.01f;
// The part of a dished end's component record cleared before it is read.
constexpr long kHeadValues = 50;
// Step 2. The wind and seismic moments (ft lbf, N m, kgf m) in the moment unit.
constexpr float kMomentUs = 12.f, kMomentMm = 1000.f;
// Step 3. Type B: y = 125 eB / DB; the thin-end limit of eB / DB; the coefficient of the
// knuckle and its reference angle by the end's type code.
constexpr float kYFactor = 125.f;
constexpr float kThinEnd = 0.008f;
constexpr float kEuler = 2.71828f;
constexpr float kEllipsoidalAngle = 40.f, kTorisphericalAngle = 45.f;  // degrees
constexpr float kDegree = kPi / 180.f;
constexpr float kTwoThirds = 2.f / 3.f;
// Step 4. No access opening: width, frame thickness and length of 1e-7.
constexpr float kNoOpening = 1e-7f;
// Step 5. The bolt table rows the sizing walks, the room temperature of the bolt material,
// the ring growth step (1 in, 25 mm), the concrete allowables of grades C20 to C35 (N/mm2)
// and their factors to psi and kgf/mm2, the rounding of the bolt stress of message 916.
constexpr long kBoltRows = 29;
constexpr float kRoomUs = 70.f, kRoomMm = 20.f;  // deg F, deg C
constexpr float kGrowthUs = 1.f, kGrowthMm = 25.f;
constexpr std::array<float, 4> kConcrete{5.9f, 7.4f, 8.9f, 10.4f};
constexpr float kConcretePsi = 145.0326f, kConcreteKgf = 0.101971f;
constexpr float kStressStepUs = 100.f, kStressStepSi = 10.f, kStressStepKgf = 1.f;
constexpr float kFirstBolts = 4.f, kMoreBolts = 4.f;
// Base arrangements: 1 the ring alone, 2 with gussets, 3 anchor chairs, 4 a top ring.
constexpr long kArrangements = 4;
// The bolt strengths: allowable = min(Rp0.2 / 1.65, Rm / 2.0625).
constexpr float kYieldDivisor = 1.65f, kTensileDivisor = 2.0625f;
constexpr float kPreload = 0.5f, kTorque = 0.2f;
// The group of the skirt material whose reference stress is Rp0.2 / 1.25.
constexpr std::int64_t kReducedGroup = 3;
constexpr float kReducedYield = 1.25f;
// Ring and chair proportions in millimetres (divided by u = 25.4 in US jobs).
constexpr float kChairAdd = 30.f, kEdgeAdd = 45.f, kPitchAdd = 10.f;
constexpr float kRingTolerance = 0.01f;
// Washers: bolt size and washer (hole) size, mm.
struct Washer {
    float bolt, size;
};
constexpr std::array<Washer, 15> kWashers{{{16.f, 26.f},
                                           {20.f, 34.f},
                                           {24.f, 40.f},
                                           {30.f, 51.f},
                                           {36.f, 61.f},
                                           {42.f, 72.f},
                                           {48.f, 84.f},
                                           {56.f, 94.f},
                                           {64.f, 105.f},
                                           {72.f, 117.f},
                                           {80.f, 128.f},
                                           {90.f, 145.f},
                                           {100.f, 162.f},
                                           {110.f, 173.f},
                                           {120.f, 190.f}}};
// Limits of the loops that the sizing leaves open: passes of the ring proportions, ring
// growth steps, passes of the whole sizing and bolts on the circle.
constexpr int kRingPasses = 100;
constexpr int kGrowthSteps = 100;
constexpr long kSizingPasses = 10000;
constexpr long kMostBolts = 4000;
// Step 6. Plate factors of the base plate and gussets.
constexpr float kLocalDivisor = 1.25f;

// Coarse thread pitch (mm) by nominal diameter (in), for the thread allowance 0.9743 p.
struct Thread {
    float size, pitch;
};
constexpr std::array<Thread, 24> kThreads{
    {{0.25f, 1.27f},    {0.3125f, 1.411f}, {0.375f, 1.587f}, {0.4375f, 1.814f}, {0.5f, 1.954f},
     {0.5625f, 2.117f}, {0.625f, 2.309f},  {0.75f, 2.54f},   {0.875f, 2.822f},  {1.f, 3.175f},
     {1.125f, 3.628f},  {1.25f, 4.233f},   {1.375f, 4.233f}, {1.5f, 5.08f},     {1.75f, 5.644f},
     {2.f, 5.644f},     {2.25f, 6.35f},    {2.5f, 6.35f},    {2.75f, 6.35f},    {3.f, 6.35f},
     {3.25f, 6.35f},    {3.5f, 6.35f},     {3.75f, 6.35f},   {4.f, 6.35f}}};
constexpr float kThreadFactor = 0.9743f;
// A diameter that is a table size up to the rounding of its conversion to inches.
constexpr float kSizeTolerance = 1e-6f;

// a / b, or 0 when b is 0 or the quotient is no finite number.
float quotient(float a, float b) {
    if (b == 0.f) return 0.f;
    const float q = a / b;
    return std::isfinite(q) ? q : 0.f;
}
float square(float v) {
    return v * v;
}
float cube(float v) {
    return v * v * v;
}
bool usUnits(float units) {
    return !(units > 1.f);
}

enum class Junction { A, B, C };
enum class Outcome { Done, Restart, NextRow };

class SkirtDesign {
  public:
    explicit SkirtDesign(Engine& e)
        : e_(e),
          m_(e.master),
          r_(e.supports.skirt),
          units_(m_.M(gen::UnitSystem)),
          us_(usUnits(units_)),
          u_(us_ ? kInch : 1.f) {}

    void run() {
        clear();
        junction();
        loads();
        junctionStresses();
        opening();
        if (boltMaterial() && sizing()) {
            plateValues();
            baseArrangement();
        }
        if (m_.M(col::Thickness, slot::FirstSupport) == 0.f)
            m_.M(col::Thickness, slot::FirstSupport) = w(sk::SkirtThickness);
        finish();
    }

  private:
    float& w(long n) { return r_(n); }
    float input(long id) const { return e_.input.cell(id); }
    float& rc(long word) { return e_.run.rc(word); }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, " SKIRTD - " + text); }
    std::string number(float v) const {
        const long n = toInt(v);
        return static_cast<float>(n) == v ? std::to_string(n) : std::to_string(v);
    }
    void message(std::int64_t n, std::int64_t kind, float v1, float v2) {
        rc(rc::CurrentComponent) = static_cast<float>(slot::FirstSupport);
        PUTMSG(e_, n, kind, 0, 0, 0, v1, v2);
    }
    float allowable(std::int64_t code, float material, float temperature) {
        PROP(e_, code, material, temperature, 0.f, 0.f);
        return e_.materials.matProp(1);
    }
    void missing(float value, const std::string& what, float material) {
        if (value > 0.f) return;
        status(what + " of material " + number(material) +
               " is missing: the values that divide by it are 0");
    }
    float stressUnit() const {
        if (us_) return 1.f;
        return units_ == kSi ? kPressureSi : kPressureMetric;
    }

    // Every word of the block is set by this design alone (the remembered yield strength is
    // kept outside it).
    void clear() {
        for (long n = 1; n < sk::Size; ++n) w(n) = 0.f;
        r_.endType = 0;
        r_.materialGroup = 0;
    }

    // Step 1: the junction type, the dished end H, the cylinder C, the junction part J, the
    // allowable stresses, the geometry, the pressure and (types A and C) the skirt location.
    void junction() {
        const float type = input(in::SkirtJunctionType);
        junction_ = code::is(type, code::SkirtJunction::B)   ? Junction::B
                    : code::is(type, code::SkirtJunction::C) ? Junction::C
                                                             : Junction::A;
        r_.junction = junction_ == Junction::B ? 'B' : junction_ == Junction::C ? 'C' : 'A';
        front_ = input(in::SkirtEnd) == static_cast<float>(code::kSkirtAtFrontEnd);
        if (front_) {
            head_ = slot::FrontCover;
            cylinder_ =
                m_.M(col::Material, slot::FrontCylinder) > 0.f ? slot::FrontCylinder : slot::Shell;
        } else {
            head_ = slot::RearCover;
            cylinder_ =
                m_.M(col::Material, slot::RearCylinder) > 0.f ? slot::RearCylinder : slot::Shell;
            const float rear = input(in::RearHeadType);
            if (code::is(rear, code::RearHead::U)) {
                head_ = slot::ShellCover;
                cylinder_ = slot::Shell;
            } else if (rear >= code::real(code::RearHead::S)) {
                head_ = slot::ShellCover;
                cylinder_ = slot::ShellCoverCylinder;
            }
        }
        part_ = junction_ == Junction::A   ? cylinder_
                : junction_ == Junction::B ? head_
                                           : slot::Shell;
        w(sk::JunctionMaterial) = m_.M(col::Material, part_);

        const float skirt = m_.M(sup::SupportMaterial);
        w(sk::SkirtMaterial) = skirt;
        if (junction_ == Junction::C) {
            const float t = m_.M(side::ShellSideDesignTemp);
            w(sk::JunctionAllowable) =
                allowable(propcode::Allowable, m_.M(col::Material, slot::Shell), t);
            w(sk::SkirtAllowable) = allowable(propcode::Allowable, skirt, t);
        } else {
            const float t = m_.M(side::TubeSideDesignTemp);
            w(sk::JunctionAllowable) =
                allowable(propcode::Allowable, m_.M(col::Material, part_), t);
            w(sk::SkirtAllowable) = allowable(propcode::Allowable, skirt, t);
            w(sk::SkirtMaterialAgain) = skirt;
            w(sk::SkirtAllowableTube) = allowable(propcode::Allowable, skirt, t);
            missing(w(sk::SkirtAllowableTube),
                    "the allowable stress fT of the skirt at the tube-side temperature", skirt);
        }
        w(sk::LocalAllowable) = w(sk::SkirtAllowable);
        w(sk::GussetAllowable) = w(sk::SkirtAllowable);
        missing(w(sk::JunctionAllowable), "the allowable stress f of the junction part",
                w(sk::JunctionMaterial));
        missing(w(sk::SkirtAllowable), "the allowable stress of the skirt", skirt);

        // Geometry.
        w(sk::JunctionThickness) = m_.M(col::Thickness, part_);
        w(sk::SkirtThickness) = w(sk::JunctionThickness);
        if (input(in::SkirtThicknessGiven) > 0.f)
            w(sk::SkirtThickness) = input(in::SkirtThicknessGiven);
        if (junction_ != Junction::B) {
            w(sk::HeightTerm) = us_ ? kHeightUs : kHeightMm;
            if (input(in::SkirtHeightGiven) > 0.f) w(sk::HeightTerm) = input(in::SkirtHeightGiven);
            w(sk::GussetHeight) = w(sk::HeightTerm);
        }
        w(sk::JunctionOD) = m_.M(col::OD, part_);
        const float walls = junction_ == Junction::A ? 3.f : 1.f;
        w(sk::SkirtOD) = w(sk::JunctionOD) + walls * w(sk::SkirtThickness);
        if (input(in::SkirtODGiven) > 0.f) w(sk::SkirtOD) = input(in::SkirtODGiven);
        w(sk::ShellMeanDiameter) = m_.M(col::OD, slot::Shell) - m_.M(col::Thickness, slot::Shell);
        w(sk::SkirtMeanDiameter) = w(sk::SkirtOD) - w(sk::SkirtThickness);
        di_ = w(sk::SkirtOD) - 2.f * w(sk::SkirtThickness);
        if (junction_ == Junction::B) endRadii();

        // The pressure in the stress unit.
        const float c = stressUnit();
        const bool shellSide =
            junction_ == Junction::C || (junction_ == Junction::A && part_ == slot::Shell);
        w(sk::Pressure) =
            c * m_.M(side::DesignPressure, shellSide ? slot::ShellSide : slot::TubeSide);
        if (junction_ != Junction::B)
            locate(endPosition() - 3.f * w(sk::JunctionThickness) - w(sk::HeightTerm) - gap());
    }

    // Type B: the crown and knuckle radii of the dished end, from its component record or
    // else from its Division 2 material record.
    void endRadii() {
        for (long n = 1; n <= kHeadValues; ++n) e_.store.in(n) = 0.f;
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, head_, status);
        w(sk::CrownRadius) = e_.store.in(headrec::BucklingCrown);
        w(sk::KnuckleRadius) = e_.store.in(headrec::BucklingKnuckle);
        const Div2MatRecB& b = e_.div2.recB(head_ - slot::FrontCover + 1);
        if (w(sk::CrownRadius) == 0.f) w(sk::CrownRadius) = b(div2w::CoverCrownRadius);
        if (w(sk::KnuckleRadius) == 0.f) w(sk::KnuckleRadius) = b(div2w::CoverKnuckleRadius);
    }

    float gap() const { return us_ ? kGapUs : kGapMm; }
    // The axial position e of the end the skirt carries.
    float endPosition() const {
        if (front_) return m_.M(cyl::AxialLength, slot::FrontCylinder);
        float e = 0.f;
        for (const long t : {slot::FrontTubesheet, slot::RearTubesheet})
            e += tubesheet_made::total(m_, t) - m_.M(tsh::TubeSideRecess, t) -
                 m_.M(tsh::ShellSideRecess, t);
        e += m_.M(cyl::AxialLength, slot::Shell);
        if (part_ != slot::Shell) e += m_.M(cyl::AxialLength, slot::RearCylinder);
        return e;
    }
    // The skirt location; a new one asks the wind loads for one more pass.
    void locate(float location) {
        if (!std::isfinite(location)) {
            status("the skirt location is no finite number: the support position is kept");
            return;
        }
        if (m_.M(sup::SupportADistance) == location) return;
        m_.M(sup::SupportADistance) = location;
        m_.M(sup::SkirtWindRepeat) = 1.f;
    }

    // Step 2: weights, the overturning moment, the axial forces and the membrane stresses.
    void loads() {
        float lower = 0.f;
        for (const long s : lowerParts()) {
            if (s == 0) break;
            CMPWGT(e_, s, lower);
        }
        w(sk::LowerWeight) = lower;
        w(sk::EmptyWeight) = m_.M(gen::EmptyWeight);
        w(sk::ContentsWeight) = m_.M(gen::FullWeight) - m_.M(gen::EmptyWeight);
        w(sk::UpperWeight) = w(sk::EmptyWeight) - w(sk::LowerWeight);

        const float option = input(in::DesignLoadSelection);
        const float wind = m_.M(sup::WindMoment), seismic = m_.M(sup::SeismicMoment);
        float moment = std::max(wind, seismic);
        if (option == 2.f) moment = 0.f;
        if (option == 3.f) moment = wind;
        if (option == 4.f) moment = seismic;
        w(sk::Moment) = std::trunc(moment) * (us_ ? kMomentUs : kMomentMm);

        const float dz = w(sk::SkirtMeanDiameter), db = w(sk::ShellMeanDiameter);
        const float eb = w(sk::JunctionThickness), ez = w(sk::SkirtThickness);
        const float weight = -w(sk::UpperWeight) - w(sk::EmptyWeight) - w(sk::ContentsWeight);
        const float bending = quotient(4.f * w(sk::Moment), dz);
        w(sk::AxialForceP) = weight + bending;
        w(sk::AxialForceQ) = weight - bending;
        const float p = w(sk::Pressure), f = w(sk::JunctionAllowable);
        const float below = w(sk::LowerWeight) + w(sk::ContentsWeight);
        const float pressure = quotient(p * db, 4.f * eb);
        for (const int k : {0, 1}) {
            const float q = k == 0 ? w(sk::AxialForceP) : w(sk::AxialForceQ);
            w(sk::JunctionStressP + k) = quotient(q + below, kPi * db * eb) + pressure;
            w(sk::JunctionRequiredP + k) =
                quotient(quotient(q + below, kPi * db) + 0.25f * p * db, f);
            w(sk::SkirtStressP + k) = quotient(q, kPi * dz * ez);
            w(sk::SkirtRequiredP + k) = quotient(std::fabs(q), kPi * dz * w(sk::SkirtAllowable));
        }
        w(sk::ContentsStress) = quotient(below, kPi * db * eb) + pressure;
        w(sk::ContentsRequired) = quotient(quotient(below, kPi * db) + 0.25f * p * db, f);
    }
    // The parts below the junction, in the order they are weighed (0 ends the list).
    std::array<long, 7> lowerParts() const {
        if (part_ == slot::Shell) {
            if (head_ == slot::FrontCover)
                return {head_,
                        slot::FrontHeadFlange,
                        slot::FrontCylinder,
                        slot::FrontCoverFlange,
                        slot::FrontTshValues,
                        slot::FrontSecondPlate,
                        slot::FrontTubesheet};
            if (head_ == slot::RearCover)
                return {head_,
                        slot::RearHeadFlange,
                        slot::RearCylinder,
                        slot::RearCoverFlange,
                        slot::RearTshValues,
                        slot::RearSecondPlate,
                        slot::RearTubesheet};
            return {head_,
                    slot::ShellCoverFlange,
                    slot::ShellCoverCylinder,
                    slot::RearShellFlange,
                    0,
                    0,
                    0};
        }
        if (part_ == slot::FrontCylinder || part_ == slot::FrontCover)
            return {head_, slot::FrontHeadFlange, 0, 0, 0, 0, 0};
        if (part_ == slot::RearCylinder || part_ == slot::RearCover)
            return {head_, slot::RearHeadFlange, 0, 0, 0, 0, 0};
        return {head_, slot::ShellCoverFlange, 0, 0, 0, 0, 0};
    }

    // Step 3: the junction by type; for B and C the combined stresses and their limits.
    void junctionStresses() {
        const float dz = w(sk::SkirtMeanDiameter), db = w(sk::ShellMeanDiameter);
        const float eb = w(sk::JunctionThickness), ez = w(sk::SkirtThickness);
        if (junction_ == Junction::B) {
            typeB(dz, db, eb, ez);
        } else {
            for (const int k : {0, 1})
                w(sk::JunctionMomentP + k) =
                    0.5f * (dz - db) * (k == 0 ? w(sk::AxialForceP) : w(sk::AxialForceQ));
        }
        if (junction_ == Junction::A) {
            typeA(dz, db, eb, ez);
            return;
        }
        if (junction_ == Junction::C) {
            for (const int k : {0, 1}) {
                const float moment = w(sk::JunctionMomentP + k);
                w(sk::JunctionBendingP + k) = quotient(3.f * moment, kPi * db * eb * eb);
                w(sk::SkirtBendingP + k) = quotient(6.f * moment, kPi * dz * ez * ez);
            }
            w(sk::KnuckleStress) = 0.f;
        }
        w(sk::JunctionBendingCopyP) = w(sk::JunctionBendingP);
        w(sk::JunctionBendingCopyQ) = w(sk::JunctionBendingQ);
        combined();
    }

    // Type A: the capacity terms of the ring, the junction part and the skirt (section
    // moduli), the latter two scaled by f / fT where the skirt is the stronger.
    void typeA(float dz, float db, float eb, float ez) {
        const float f = w(sk::JunctionAllowable), fs = w(sk::SkirtAllowable);
        const float ft = w(sk::SkirtAllowableTube);
        const float ratio = quotient(f, ft);
        for (const long first : {sk::CapacityFirstP, sk::CapacityFirstQ}) {
            const bool p = first == sk::CapacityFirstP;
            const float em1 = w(p ? sk::JunctionRequiredP : sk::JunctionRequiredQ);
            const float em3 = w(p ? sk::SkirtRequiredP : sk::SkirtRequiredQ);
            const float em2 = w(sk::ContentsRequired);
            const float ring = (dz + ez - db - eb) * square(w(sk::HeightTerm));
            float part = (2.f * eb * eb - em1 * em1 - em2 * em2) * db;
            if (f < ft) part *= ratio;
            float skirt = 0.5f * (ez * ez - em3 * em3) * dz;
            if (fs < ft) skirt *= ratio;
            w(first + sk::CapacityRing) = ring;
            w(first + sk::CapacityJunction) = part;
            w(first + sk::CapacitySkirt) = skirt;
            w(first + sk::CapacitySum) = kPi / 4.f * (ring + part + skirt);
        }
    }

    // Type B: the lever arm on the knuckle, the bending stresses, the knuckle coefficient by
    // the type code of the dished end and its additional membrane stress; then the location.
    void typeB(float dz, float db, float eb, float ez) {
        const float knuckle = w(sk::KnuckleRadius);
        w(sk::KnuckleCosine) = 1.f - quotient(db + eb - dz + ez, 2.f * (knuckle + eb));
        w(sk::LeverArm) =
            0.5f * std::sqrt(eb * eb + ez * ez + 2.f * eb * ez * w(sk::KnuckleCosine));
        w(sk::TypeBFactor) = 0.63f - 0.057f * square(quotient(eb, ez));
        for (const int k : {0, 1}) {
            const float moment =
                w(sk::LeverArm) * (k == 0 ? w(sk::AxialForceP) : w(sk::AxialForceQ));
            w(sk::JunctionMomentP + k) = moment;
            const float six = w(sk::TypeBFactor) * 6.f * moment;
            w(sk::JunctionBendingP + k) = quotient(six, kPi * db * eb * eb);
            w(sk::SkirtBendingP + k) = quotient(six, kPi * dz * ez * ez);
        }
        const float y = quotient(kYFactor * eb, db);
        w(sk::ThicknessRatio) = y;
        const float type = m_.M(col::TypeCode, head_);
        r_.endType = toInt64(type);
        const bool thick = quotient(eb, db) > kThinEnd;
        float degrees = 0.f;
        if (code::is(type, code::Shape::Ellipsoidal)) {
            degrees = kEllipsoidalAngle;
            w(sk::KnuckleCoefficient) =
                thick ? 4.2f - 0.2f * y : 1.51861f * std::pow(kEuler, -4.2335f * y) + 3.994f;
        } else if (code::is(type, code::Shape::Torispherical)) {
            degrees = kTorisphericalAngle;
            w(sk::KnuckleCoefficient) = thick ? 9.3341f - 2.2877f * y + 0.33714f * y * y
                                              : 6.37181f * std::pow(kEuler, -16.1f * y) +
                                                    3.6366f * std::pow(kEuler, -1.61536f * y) +
                                                    6.6736f;
        } else {
            status("the dished end of type code " + number(type) +
                   " has no knuckle coefficient: its additional membrane stress is 0");
        }
        w(sk::JunctionAngle) = std::acos(w(sk::KnuckleCosine));
        w(sk::ReferenceAngle) = degrees * kDegree;
        w(sk::TestPressure) = stressUnit() * m_.M(side::TubeSideTestPressure);
        if (degrees > 0.f)
            w(sk::KnuckleStress) =
                quotient((w(sk::Pressure) + w(sk::TestPressure)) * db, 4.f * eb) *
                (w(sk::JunctionAngle) / w(sk::ReferenceAngle) * w(sk::KnuckleCoefficient) - 1.f);
        locate(endPosition() +
               std::sin(w(sk::JunctionAngle)) * (knuckle + m_.M(col::Thickness, head_)) - gap());
    }

    // Types B and C: the twelve combined stresses with the third stress X = 0 and their limits.
    void combined() {
        const float x = 0.f;
        const float extra = w(sk::KnuckleStress);
        const float b1 = w(sk::JunctionBendingP), b2 = w(sk::JunctionBendingQ);
        const float c1 = w(sk::JunctionBendingCopyP), c2 = w(sk::JunctionBendingCopyQ);
        const float s1 = w(sk::SkirtBendingP), s2 = w(sk::SkirtBendingQ);
        const float m1 = w(sk::JunctionStressP), m2 = w(sk::JunctionStressQ);
        const float z1 = w(sk::SkirtStressP), z2 = w(sk::SkirtStressQ);
        const std::array<float, sk::Combinations> sigma{
            m1 - b1 + extra, m1 + b1 - extra, m2 - b2 + extra, m2 + b2 - extra,
            x + c1 + extra,  x - c1 - extra,  x + c2 + extra,  x - c2 - extra,
            z1 - s1,         z1 + s1,         z2 - s2,         z2 + s2};
        const float f = w(sk::JunctionAllowable), fs = w(sk::SkirtAllowable);
        const std::array<float, sk::Combinations> limit{
            lim(m1, f), lim(m1, f), lim(m2, f),  lim(m2, f),  lim(x, f),   lim(x, f),
            lim(x, f),  lim(x, f),  lim(z1, fs), lim(z1, fs), lim(z2, fs), lim(z2, fs)};
        for (long k = 1; k <= sk::Combinations; ++k) {
            w(sk::Combined(k)) = sigma[static_cast<std::size_t>(k - 1)];
            w(sk::CombinedLimit(k)) = limit[static_cast<std::size_t>(k - 1)];
        }
    }
    // f0 (3 - (2/3) (sigma / f)^2); 0 without the junction part's allowable f.
    float lim(float sigma, float f0) {
        const float f = w(sk::JunctionAllowable);
        if (!(f > 0.f)) return 0.f;
        return f0 * (3.f - kTwoThirds * square(sigma / f));
    }

    // Step 4: the skirt section at its access opening and its buckling stress.
    void opening() {
        const float dz = w(sk::SkirtMeanDiameter), ez = w(sk::SkirtThickness);
        if (input(in::SkirtOpeningSwitch) == static_cast<float>(code::kSkirtNoOpening)) {
            w(sk::OpeningWidth) = w(sk::FrameThickness) = w(sk::FrameLength) = kNoOpening;
        } else {
            w(sk::OpeningWidth) = input(in::SkirtOpeningWidth);
            w(sk::FrameThickness) = input(in::SkirtFrameThickness);
            w(sk::FrameLength) = input(in::SkirtFrameLength);
        }
        if (!(w(sk::OpeningWidth) > 0.f)) w(sk::OpeningWidth) = dz / 3.f;
        const float b = w(sk::OpeningWidth);
        const float angle = std::asin(quotient(b, dz));
        w(sk::OpeningHalfAngle) = angle;
        const float least = std::min(w(sk::SkirtRequiredP), w(sk::SkirtRequiredQ));
        const float plate = rc(rc::StandardClearance);
        const float t = ez > least ? ez : RNDINC(least, 1.f, plate);
        w(sk::OpeningThickness) = t;
        if (!(w(sk::FrameLength) > 0.f)) w(sk::FrameLength) = 2.f * t;
        if (!(w(sk::FrameThickness) > 0.f)) w(sk::FrameThickness) = RNDINC(t, 1.f, plate);
        const float lf = w(sk::FrameLength), tf = w(sk::FrameThickness);

        w(sk::CutShellArea) = (kPi - angle) * dz * t;
        w(sk::FrameArea) = 2.f * lf * tf;
        w(sk::OpeningArea) = w(sk::CutShellArea) + w(sk::FrameArea);
        w(sk::HalfFrameLength) = 0.5f * lf;
        const float chord = 0.5f * dz * std::cos(angle);
        w(sk::FrameLever) = chord + w(sk::HalfFrameLength) - 0.5f * lf;
        w(sk::AxisShift) =
            quotient(0.5f * dz * t * b - 2.f * lf * tf * w(sk::FrameLever), w(sk::OpeningArea));
        w(sk::FibreFrame) = std::fabs(chord + w(sk::HalfFrameLength) + w(sk::AxisShift));
        w(sk::FibreShell) = std::fabs(0.5f * dz - w(sk::AxisShift));
        w(sk::FibreLarger) = std::max(w(sk::FibreFrame), w(sk::FibreShell));
        w(sk::CutInertia) = (kPi - angle - std::sin(angle) * std::cos(angle)) * t * cube(dz / 2.f);
        w(sk::OpeningModulus) = quotient(
            w(sk::CutInertia) + w(sk::FrameArea) * (square(w(sk::FrameLever)) + lf * lf / 12.f) -
                w(sk::OpeningArea) * square(w(sk::AxisShift)),
            w(sk::FibreLarger));
        w(sk::OpeningWeight) = m_.M(gen::FullWeight);
        w(sk::OpeningMoment) = w(sk::Moment);
        buckling();
    }

    void buckling() {
        const float skirt = w(sk::SkirtMaterial);
        const float t = m_.M(side::ShellSideDesignTemp);
        w(sk::Yield) = allowable(propcode::Yield, skirt, t);
        w(sk::ReferenceStress) = w(sk::Yield);
        allowable(propcode::GeneralData, skirt, t);
        r_.materialGroup = toInt64(std::trunc(e_.materials.matProp(matprop::TypeIndex)));
        if (r_.materialGroup == kReducedGroup)
            w(sk::ReferenceStress) = w(sk::Yield) / kReducedYield;
        w(sk::Modulus) = allowable(propcode::Modulus, skirt, t) * 1.0e6f;
        missing(w(sk::ReferenceStress), "the yield strength of the skirt", skirt);
        missing(w(sk::Modulus), "the modulus of elasticity of the skirt", skirt);

        const float dz = w(sk::SkirtMeanDiameter), ez = w(sk::SkirtThickness);
        const float slender = quotient(dz, ez);
        w(sk::BucklingK) = quotient(1.21f * w(sk::Modulus) * ez, w(sk::ReferenceStress) * dz);
        const float alpha0 = slender <= 424.f ? 0.83f : 0.7f;
        w(sk::Alpha) = alpha0 / std::sqrt(1.f + 0.005f * slender);
        const float ak = w(sk::Alpha) * w(sk::BucklingK);
        w(sk::Reduction) =
            ak < 0.5f ? 0.75f * ak / 1.5f : (1.f - quotient(0.4123f, std::pow(ak, 0.6f))) / 1.5f;
        w(sk::CompressiveAllowable) = w(sk::ReferenceStress) * w(sk::Reduction);
        w(sk::AllowableForce) = kPi * dz * ez * w(sk::CompressiveAllowable);
        w(sk::AllowableMoment) = kPi / 4.f * dz * dz * ez * w(sk::CompressiveAllowable);

        const float t89 = w(sk::OpeningThickness);
        w(sk::ForceFactor) = std::min(1.f, quotient(w(sk::OpeningArea), kPi * dz * t89));
        w(sk::MomentFactor) =
            std::min(1.f, quotient(4.f * w(sk::OpeningModulus), kPi * dz * dz * t89));
        const float weight = w(sk::OpeningWeight);
        w(sk::Interaction) =
            quotient(weight, w(sk::ForceFactor) * w(sk::AllowableForce)) +
            quotient(std::fabs(w(sk::OpeningMoment)) + weight * std::fabs(w(sk::AxisShift)),
                     w(sk::MomentFactor) * w(sk::AllowableMoment));
    }

    // Step 5.1: the anchor bolt material and its allowable stress; the remembered yield
    // strength of the skirt. False when the bolts have no allowable stress.
    bool boltMaterial() {
        float material = m_.M(sup::LegAnchorBoltMaterial);
        if (!(material > 0.f)) material = input(in::LegAnchorBoltMaterial);
        if (!(material > 0.f)) material = defaultAnchorBoltMaterial(rc(rc::DesignCodeCopy));
        const float temperature = rc(rc::UnitSystem) < kSi ? kRoomUs : kRoomMm;
        w(sk::BoltAllowable) = allowable(propcode::Allowable, material, temperature);
        std::array<std::array<float, 30>, 4> result{};
        std::array<char, 80> text{};
        const std::array<long, 4> positions{recpos::GeneralData, tablepos::Tensile, tablepos::Yield,
                                            tablepos::Strength};
        for (std::size_t i = 0; i < positions.size(); ++i)
            MATGET(e_, {.position = static_cast<float>(positions[i]),
                        .mode = 0.f,
                        .unitSet = rc(rc::UnitSystem),
                        .textVariant = rc(rc::TextVariant),
                        .currency = rc(rc::CurrencyIndex),
                        .material = toInt64(material),
                        .temperature = temperature,
                        .result = result[i],
                        .text = text});
        float tensile = result[1][0];
        if (!(tensile > 0.f)) tensile = result[0][static_cast<std::size_t>(matprop::Tensile - 1)];
        const float yield = result[2][0];
        w(sk::BoltMaterialAllowable) = std::min(yield / kYieldDivisor, tensile / kTensileDivisor);
        if (input(in::SkirtBoltAllowableGiven) > 0.f)
            w(sk::BoltMaterialAllowable) = input(in::SkirtBoltAllowableGiven);
        w(sk::BoltAllowable) = w(sk::BoltMaterialAllowable);

        float& remembered = e_.supports.skirtYield;
        if (w(sk::Yield) > 0.f && remembered == 0.f) remembered = w(sk::Yield);
        if (!(w(sk::Yield) > 0.f)) w(sk::Yield) = remembered;

        if (w(sk::BoltAllowable) > 0.f) return true;
        status("anchor bolt material " + number(material) +
               " has no strengths and no allowable stress is given: no bolts, concrete or base "
               "ring are designed");
        return false;
    }

    // Bolt table rows 1 to 29: a usable row gives a size, spacing, radial and edge distance.
    long lastRow() const {
        return std::min<long>(kBoltRows, static_cast<long>(e_.materials.boltTable.count));
    }
    bool usable(long r) const {
        const BoltTable& t = e_.materials.boltTable;
        if (r < 1 || r > lastRow()) return false;
        for (const float v : {t.size(r), t.spacing(r), t.radial(r), t.edge(r)})
            if (!(v > 0.f) || !std::isfinite(v)) return false;
        return true;
    }
    long usableFrom(long r) const {
        for (r = std::max(r, 1L); r <= lastRow(); ++r)
            if (usable(r)) return r;
        return 0;
    }

    // A choice 1 to `count` of the input: not given (0 or less) is 1; any other value is 1
    // too, with a status line naming it.
    float choice(long id, long count, const std::string& what) {
        const float value = input(id);
        if (!(value > 0.f)) return 1.f;
        for (long k = 1; k <= count; ++k)
            if (value == static_cast<float>(k)) return value;
        status(what + " " + number(value) + " is not one of 1 to " + std::to_string(count) + ": " +
               what + " 1 taken");
        return 1.f;
    }

    // The concrete grade 1 to 4 and its allowable bearing pressure in the stress unit.
    void concreteGrade() {
        const float grade =
            choice(in::SkirtConcreteGrade, static_cast<long>(kConcrete.size()), "concrete grade");
        grade_ = grade;
        const float f = us_ ? kConcretePsi : units_ == kSi ? 1.f : kConcreteKgf;
        concrete_ = kConcrete[static_cast<std::size_t>(toInt(grade) - 1)] * f;
    }

    // Steps 5.2 to 5.8: bolts, concrete and base ring sized together. False when the bolt
    // table has no usable row.
    bool sizing() {
        if (usableFrom(1) == 0) {
            status(
                "the bolt table holds no usable bolt size: no bolts, concrete or base ring "
                "are designed");
            return false;
        }
        concreteGrade();
        arrangement_ = choice(in::SkirtBaseArrangement, kArrangements, "base arrangement");
        const float growth = us_ ? kGrowthUs : kGrowthMm;
        long r = usableFrom(e_.supports.skirtBoltRow);
        if (r == 0) r = usableFrom(1);
        float x = 0.f;
        int grown = 0;
        bool searchFailed = false;
        bool settled = false;
        for (long passes = 0; passes < kSizingPasses; ++passes) {
            r = usableFrom(r);
            if (r == 0) {
                if (grown == kGrowthSteps) break;
                x += growth;
                ++grown;
                r = usableFrom(1);
            }
            pass(r, x);
            long found = 0;
            const Outcome next = boltLoop(found, searchFailed);
            if (next == Outcome::Done) {
                settled = true;
                break;
            }
            r = next == Outcome::Restart ? found : r + 1;
        }
        e_.supports.skirtBoltRow = searchFailed ? 1 : std::max(r, 1L);
        if (!settled) {
            status(
                "the anchor bolts and the base ring found no size that carries the loads "
                "within " +
                std::to_string(kGrowthSteps) + " ring growth steps: the last sizes are kept");
            message(code::msgno::SkirtBoltStress, msg::Note, boltStressRounded(), 0.f);
        }
        w(sk::BoltPitch) = kPi * w(sk::BoltCircle) / bolts_;
        baseGeometryFlag();
        return true;
    }

    // Steps 5.3 to 5.6 for bolt row r and ring growth x.
    void pass(long r, float x) {
        const BoltTable& t = e_.materials.boltTable;
        const float inch = rc(rc::LengthUnitsPerInch), step = rc(rc::LengthStep);
        db_ = t.size(r) * inch;
        w(sk::BoltDiameter) = db_;
        spacing_ = t.spacing(r) * inch;
        float radial = t.radial(r) * inch;
        const float edge = t.edge(r) * inch;
        const float ez = w(sk::SkirtThickness), od = w(sk::SkirtOD);
        const float circle = RNDINC(di_ + 2.f * ez + 2.f * radial, 1.f, step);
        radial = (circle - di_ - 2.f * ez) / 2.f;
        float outside = RNDINC(x + circle + 2.f * edge + 2.f * inch, 1.f, step);
        const float inside = RNDINC(od - 2.f * ez - 2.f * radial - inch, 1.f, step);
        ringLoop(outside, inside, circle);
        bolts_ = kFirstBolts;
        w(sk::BoltCircle) = circle;
        w(sk::RingMeanDiameter) = inside + w(sk::RingWidth);
        w(sk::BoltWeight) = m_.M(gen::FullWeight);
        w(sk::BoltMoment) = w(sk::Moment);
    }

    // Step 5.5: the ring width, its projection, the chair width and the bolt projection.
    void ringLoop(float& outside, float inside, float circle) {
        const float od = w(sk::SkirtOD), step = rc(rc::LengthStep);
        for (int i = 1;; ++i) {
            w(sk::RingWidth) = (outside - inside) / 2.f;
            w(sk::RingProjection) = (outside - od) / 2.f;
            w(sk::BoltProjection) = (circle - od) / 2.f;
            w(sk::ChairWidth) = w(sk::RingProjection) + rc(rc::StandardClearance);
            chair_ = 2.f * db_ + kChairAdd / u_;
            if (w(sk::ChairWidth) < chair_) w(sk::ChairWidth) = RNDINC(chair_ + step, 1.f, step);
            edge_ = std::min(db_ + kEdgeAdd / u_, 1.5f * db_ + kPitchAdd / u_);
            const float room =
                std::max(w(sk::RingProjection), w(sk::ChairWidth)) - (db_ + kPitchAdd / u_);
            if (room < w(sk::BoltProjection))
                w(sk::BoltProjection) = RNDINC(room - step, 1.f, step);
            if (w(sk::BoltProjection) < edge_)
                w(sk::BoltProjection) = RNDINC(edge_ + step, 1.f, step);
            if (arrangement_ > 2.f) return;
            const float projection = w(sk::RingProjection);
            const bool wide =
                chair_ <= projection || std::fabs(chair_ - projection) <= kRingTolerance;
            if (wide && projection <= kTwoThirds * w(sk::RingWidth)) return;
            if (i == kRingPasses) {
                if (!ringUnsettled_)
                    status("the base ring proportions did not settle in " +
                           std::to_string(kRingPasses) + " passes: the last ring is kept");
                ringUnsettled_ = true;
                return;
            }
            outside = wide ? od + 2.f * kTwoThirds * w(sk::RingWidth) : od + 2.f * chair_;
        }
    }

    // Step 5.7: the bolt loads, the required diameter, the bolt stress and the bearing
    // pressure, four bolts more at a time.
    Outcome boltLoop(long& found, bool& searchFailed) {
        const float circle = w(sk::BoltCircle), mean = w(sk::RingMeanDiameter);
        const float weight = w(sk::BoltWeight), moment = w(sk::BoltMoment);
        const float allowed = w(sk::BoltAllowable), inch = rc(rc::LengthUnitsPerInch);
        for (;;) {
            w(sk::UpliftPerBolt) = (quotient(4.f * moment, circle) - weight) / bolts_;
            w(sk::RingLoad) = quotient(4.f * moment, mean) + weight;
            w(sk::ThreadAllowance) = THRALW(db_, units_);
            w(sk::BoltRequired) =
                std::sqrt(quotient(4.f * std::fabs(w(sk::UpliftPerBolt)), kPi * allowed)) +
                w(sk::ThreadAllowance);
            if (w(sk::BoltRequired) > db_ - w(sk::ThreadAllowance)) {
                found = 0;
                for (long i = 1; i <= lastRow() && found == 0; ++i) {
                    if (!usable(i)) continue;
                    const float d = e_.materials.boltTable.size(i) * inch;
                    if (w(sk::BoltRequired) < d - THRALW(d, units_)) found = i;
                }
                searchFailed = found == 0;
                if (found != 0) return Outcome::Restart;
            }
            w(sk::PreloadFactor) = kPreload;
            w(sk::TorqueFactor) = kTorque;
            w(sk::StressDiameter) = db_ - w(sk::ThreadAllowance);
            w(sk::StressArea) = kPi / 4.f * square(w(sk::StressDiameter));
            w(sk::Preload) = kPreload * w(sk::StressArea) * w(sk::BoltMaterialAllowable);
            w(sk::Torque) = kTorque * w(sk::Preload) * db_;
            w(sk::BoltDesignLoad) = std::max(w(sk::Preload), w(sk::UpliftPerBolt));
            w(sk::RingDesignLoad) = std::max(bolts_ * w(sk::Preload), w(sk::RingLoad));
            w(sk::BoltStress) = quotient(w(sk::BoltDesignLoad), w(sk::StressArea));
            w(sk::BearingPressure) = quotient(w(sk::RingDesignLoad), kPi * mean * w(sk::RingWidth));
            // An overstressed trial is not noted here: more bolts or the next size may still
            // carry the loads. Note 916 is posted once, by sizing(), when none does.
            w(sk::ConcreteGrade) = grade_;
            w(sk::ConcreteAllowable) = concrete_;
            w(sk::RingWidthRequired) = quotient(w(sk::RingDesignLoad), kPi * mean * concrete_);
            if (w(sk::BoltStress) <= allowed && w(sk::BearingPressure) <= concrete_)
                return Outcome::Done;
            const float more = bolts_ + kMoreBolts;
            if (more > static_cast<float>(kMostBolts) || !(kPi * circle / more >= spacing_))
                return Outcome::NextRow;
            bolts_ = more;
        }
    }
    float boltStressRounded() {
        const float step = us_ ? kStressStepUs : units_ == kSi ? kStressStepSi : kStressStepKgf;
        return RNDINC(w(sk::BoltStress), 1.f, step);
    }

    // Step 5.8: message 917 when the ring or chair is outside its proportions.
    void baseGeometryFlag() {
        const float projection = w(sk::RingProjection), chair = w(sk::ChairWidth);
        const float bolt = w(sk::BoltProjection);
        bool outside = false;
        if (arrangement_ > 2.f)
            outside = chair < chair_ || chair < projection || bolt < edge_ ||
                      std::max(projection, chair) - (db_ + kPitchAdd / u_) < bolt;
        else
            outside = (projection < chair_ && std::fabs(chair_ - projection) > kRingTolerance) ||
                      projection > kTwoThirds * w(sk::RingWidth);
        if (outside) message(code::msgno::SkirtBaseGeometry, msg::Warning, 0.f, 0.f);
    }

    // Step 5.9: the values of the base plate common to every arrangement.
    void plateValues() {
        w(sk::PlateAllowable) = w(sk::SkirtAllowable);
        const float mm = us_ ? db_ * kInch : db_;
        float washer = 0.f;
        for (const Washer& row : kWashers)
            if (row.bolt < mm * (1.f - kSizeTolerance)) washer = row.size;
        if (us_) washer /= kInch;
        w(sk::BoltField) = 1.f;
        w(sk::GussetHeight) = 2.f * w(sk::RingProjection);
        if (input(in::SkirtHeightGiven) > 0.f) w(sk::GussetHeight) = input(in::SkirtHeightGiven);
        w(sk::FieldSpan1) = w(sk::FieldSpan2) = w(sk::ChairPitch) = w(sk::BoltPitch);
        w(sk::FieldProjection) = arrangement_ == 4.f ? w(sk::ChairWidth) : w(sk::RingProjection);
        w(sk::FieldHole) = washer;
        plateFactors();
        w(sk::TopPlateAllowable) = w(sk::SkirtAllowable);
    }
    void plateFactors() {
        const float r3 = cube(quotient(w(sk::RingProjection), w(sk::FieldSpan1)));
        w(sk::PlateFactor1) = square((1.f + 1.81f * r3) / (1.f + 2.97f * r3));
        const float b = quotient(w(sk::FieldProjection), w(sk::FieldSpan2));
        const float hole = 1.f - quotient(w(sk::FieldHole), w(sk::FieldSpan2));
        w(sk::PlateFactor2) = std::sqrt(quotient(3.f * b * hole, hole + b * b));
    }

    // Step 6: the base plate, gussets, chairs or top ring, and the local bending of the skirt.
    void baseArrangement() {
        if (arrangement_ == 1.f) plainRing();
        if (arrangement_ == 2.f) gussets();
        if (arrangement_ == 3.f || arrangement_ == 4.f) chairs();
        w(sk::Bolts) = bolts_;
    }
    float bearing() { return quotient(3.f * w(sk::BearingPressure), w(sk::PlateAllowable)); }
    float rounded(float v) { return RNDINC(v, 1.f, rc(rc::LengthStep)); }

    void plainRing() {
        const float b = w(sk::RingProjection), q = w(sk::BearingPressure);
        const float uplift = w(sk::UpliftPerBolt);
        const float bolts = bolts_ * uplift * w(sk::BoltProjection);
        if (uplift > 0.f) {
            w(sk::PlateRequiredUplift) =
                std::max(b * std::sqrt(bearing()),
                         std::sqrt(quotient(4.f * bolts, kPi * di_ * w(sk::PlateAllowable))));
            const float t = rounded(w(sk::PlateRequiredUplift));
            w(sk::PlateThickness) = t;
            w(sk::PlateBearingTerm) = quotient(3.f * q * b * b, t * t);
            w(sk::PlateUpliftTerm) = quotient(4.f * bolts, kPi * di_ * t * t);
            w(sk::PlateStressUplift) = std::max(w(sk::PlateBearingTerm), w(sk::PlateUpliftTerm));
        } else {
            w(sk::PlateRequired) = b * std::sqrt(bearing());
            const float t = rounded(w(sk::PlateRequired));
            w(sk::PlateThickness) = t;
            w(sk::PlateStress) = quotient(3.f * q * b * b, t * t);
        }
    }

    void gussets() {
        const float b = w(sk::RingProjection), q = w(sk::BearingPressure);
        const float uplift = w(sk::UpliftPerBolt), f1 = w(sk::PlateFactor1);
        const float f2 = w(sk::PlateFactor2), fp = w(sk::PlateAllowable);
        if (uplift > 0.f) {
            w(sk::PlateRequiredUplift) =
                std::max(f1 * b * std::sqrt(bearing()), f2 * std::sqrt(quotient(uplift, fp)));
            const float t = rounded(w(sk::PlateRequiredUplift));
            w(sk::PlateThickness) = t;
            w(sk::PlateStress2Uplift) = std::max(quotient(f1 * f1 * 3.f * q * b * b, t * t),
                                                 quotient(f2 * f2 * uplift, t * t));
        } else {
            w(sk::PlateRequired) = f1 * b * std::sqrt(bearing());
            const float t = rounded(w(sk::PlateRequired));
            w(sk::PlateThickness) = t;
            w(sk::PlateStress2) = quotient(f1 * f1 * 3.f * q * b * b, t * t);
        }
        // Gussets of height h between the bolts.
        const float h = w(sk::GussetHeight), fg = w(sk::GussetAllowable);
        w(sk::FieldFactor) = quotient(2.f, quotient(2.f * b, w(sk::BoltPitch)) + 1.f);
        const float v = square(quotient(b, h));
        w(sk::GussetFactor1) = std::sqrt(square(3.f * v + 1.f) + 3.f * v);
        w(sk::GussetFactor2) =
            quotient(fg, w(sk::Modulus)) * 1.8f * square(quotient(h, b)) * square(1.f + v);
        const float load = quotient(q, fg) * w(sk::FieldFactor);
        w(sk::GussetRequired) =
            b * std::max(load * w(sk::GussetFactor1), std::cbrt(load * w(sk::GussetFactor2)));
        const float tg = rounded(w(sk::GussetRequired));
        w(sk::GussetThickness) = tg;
        const float ratio = quotient(b, tg);
        w(sk::GussetStress) = q * ratio * w(sk::FieldFactor) *
                              std::max(w(sk::GussetFactor1), ratio * ratio * w(sk::GussetFactor2));
        // Local bending of the skirt at the gussets.
        const float t89 = w(sk::OpeningThickness);
        const float lambda = quotient(h, std::sqrt(di_ * t89));
        w(sk::LocalFactor(1)) = lambda;
        w(sk::LocalFactor(2)) = 1.f / (1.2f * std::sqrt(0.06f * lambda * lambda + 1.f));
        w(sk::LocalFactor(3)) = 1.f / (0.6f * std::sqrt(0.03f * lambda * lambda + 1.f));
        w(sk::LocalFactor(4)) = std::min(0.08f * lambda, 0.2f);
        w(sk::LocalFactor(5)) = 3.f / (std::sqrt(9.f * square(w(sk::LocalFactor(4))) + 1.f) + 1.f);
        w(sk::LocalFactor(6)) = kLocalDivisor;
        w(sk::LocalStress) = q * square(quotient(b, t89)) * quotient(b, h) * w(sk::FieldFactor) *
                             quotient(6.f * w(sk::LocalFactor(2)) + w(sk::LocalFactor(3)),
                                      4.f * w(sk::LocalFactor(5)) * kLocalDivisor);
    }

    // Arrangements 3 (anchor chairs) and 4 (top ring).
    void chairs() {
        const bool chair = arrangement_ == 3.f;
        const float db = db_;
        if (chair) {
            w(sk::FieldSpan2) = 4.f * db;
            w(sk::ChairLength1) = w(sk::FieldSpan2) + 2.f * db;
            w(sk::ChairPitch) = w(sk::BoltPitch) - w(sk::ChairLength1);
            w(sk::FieldSpan1) = std::max(w(sk::FieldSpan2), w(sk::ChairPitch));
            w(sk::FieldProjection) = w(sk::ChairWidth);
            w(sk::ChairLength2) = w(sk::FieldSpan2);
            plateFactors();
        } else {
            w(sk::PlateDivisor) = 1.f;
        }
        const float b = w(sk::RingProjection), q = w(sk::BearingPressure);
        const float f1 = w(sk::PlateFactor1), f2 = w(sk::PlateFactor2);
        const float load = w(sk::BoltDesignLoad), fg = w(sk::GussetAllowable);
        w(sk::ChairPlateRequired) = f1 * b * std::sqrt(bearing());
        w(sk::PlateThickness) = rounded(w(sk::ChairPlateRequired));
        w(sk::ChairPlateStress) =
            quotient(f1 * f1 * 3.f * q * b * b, square(w(sk::PlateThickness)));
        w(sk::TopPlateRequired) = f2 * std::sqrt(quotient(load, w(sk::TopPlateAllowable)));
        w(sk::TopPlateThickness) = rounded(w(sk::TopPlateRequired));
        w(sk::TopPlateStress) = quotient(f2 * f2 * load, square(w(sk::TopPlateThickness)));
        float t = std::min(w(sk::PlateThickness), w(sk::TopPlateThickness));
        const auto factor = [&](float thickness) {
            return quotient(fg, w(sk::Modulus)) * 2.5f * square(quotient(b, thickness));
        };
        w(sk::ChairFactor) = factor(t);
        w(sk::GussetRequired) =
            quotient(load, 2.f * b * fg) * std::sqrt(square(w(sk::ChairFactor)) + 1.f);
        if (t < w(sk::GussetRequired)) {
            t = rounded(w(sk::GussetRequired));
            w(sk::ChairFactor) = factor(t);
        }
        w(sk::GussetThickness) = t;
        const float z = chair ? 2.f : w(sk::PlateDivisor);
        w(sk::GussetStress) =
            quotient(load, z * b * t) * std::sqrt(square(w(sk::ChairFactor)) + 1.f);
        // Local bending of the skirt under the chair or ring.
        const float t89 = w(sk::OpeningThickness);
        const float length = chair ? w(sk::ChairLength1) : w(sk::BoltPitch);
        const float lambda = quotient(length, std::sqrt(di_ * t89));
        w(sk::LocalFactor(1)) = lambda;
        w(sk::LocalFactor(2)) = 1.f / (1.2f * std::sqrt(0.6f * lambda * lambda + 1.f));
        w(sk::LocalFactor(4)) = std::min(0.08f * lambda, 0.3f);
        w(sk::LocalFactor(6)) = kLocalDivisor;
        const float beta = w(sk::LocalFactor(4));
        const float nu = quotient(bolts_ * w(sk::UpliftPerBolt),
                                  kPi * di_ * t89 * w(sk::LocalAllowable) * kLocalDivisor);
        w(sk::LocalLoadFactor) = nu;
        const float h = beta * nu + 1.f / 3.f;
        w(sk::LocalFactor(5)) =
            quotient(1.f - nu * nu, h + std::sqrt(h + (1.f - nu * nu) * beta * beta));
        w(sk::LocalStress) = quotient(w(sk::UpliftPerBolt), t89 * t89) *
                             quotient(w(sk::BoltProjection), w(sk::GussetHeight)) *
                             quotient(w(sk::LocalFactor(2)), w(sk::LocalFactor(5)) * kLocalDivisor);
    }

    // No word of the block without a finite number.
    void finish() {
        long bad = 0;
        for (long n = 1; n < sk::Size; ++n) {
            if (std::isfinite(w(n))) continue;
            w(n) = 0.f;
            ++bad;
        }
        if (bad > 0)
            status(std::to_string(bad) +
                   " skirt values were no finite number (input out of range): taken as 0");
    }

    Engine& e_;
    MasterArray& m_;
    SkirtResults& r_;
    float units_;
    bool us_;
    float u_;  // millimetres of the proportions: 25.4 in US jobs, else 1
    Junction junction_ = Junction::A;
    bool front_ = false;
    long head_ = slot::RearCover, cylinder_ = slot::RearCylinder, part_ = slot::RearCylinder;
    float di_ = 0.f;  // skirt inside diameter
    float arrangement_ = 1.f;
    float grade_ = 1.f, concrete_ = 0.f;
    float db_ = 0.f, spacing_ = 0.f;  // bolt size and least spacing of the row in hand
    float bolts_ = kFirstBolts;
    float chair_ = 0.f, edge_ = 0.f;  // least chair width and least bolt projection
    bool ringUnsettled_ = false;      // the status line of an unsettled ring is written
};

}  // namespace

float THRALW(float diameter, float unitSystem) {
    const bool us = usUnits(unitSystem);
    const float inches = us ? diameter : diameter / kInch;
    std::size_t row = 0;
    for (std::size_t i = 1; i < kThreads.size(); ++i)
        if (inches >= kThreads[i].size * (1.f - kSizeTolerance)) row = i;
    const float pitch = kThreads[row].pitch;
    return kThreadFactor * (us ? pitch / kInch : pitch);
}

void CMPWGT(Engine& e, std::int64_t slotNumber, float& sum) {
    if (slotNumber < 1 || slotNumber > slot::kCount) return;
    const long s = static_cast<long>(slotNumber);
    const MasterArray& m = e.master;
    const float material = m.M(col::Material, s);
    if (!(material > 0.f)) return;
    const float units = m.M(gen::UnitSystem);
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    float rho = e.materials.matProp(matprop::Density);
    if (units == kSi) rho *= weighing::kGravity;
    const bool code3Metric = code::is(m.M(gen::DesignCodeSpec), code::DesignCode::RuvozSecond) &&
                             code::is(units, code::UnitSystem::Metric);
    if (!(rho > 0.f) || code3Metric) rho = weighing::defaultSteelDensity(toInt(units));

    // Tubesheets 11 and 12 weigh by their base metal; their claddings (15, 16) by their own.
    const bool tubesheet = s == slot::FrontTubesheet || s == slot::RearTubesheet;
    const float d = m.M(col::OD, s);
    const float t = tubesheet ? tubesheet_made::baseMetal(m, s) : m.M(col::Thickness, s);
    float weight = 0.f;
    if (s <= slot::ShellCoverCylinder) {
        weight = kPi * (d - t) * m.M(cyl::AxialLength, s) * t * rho;
        const float reducers = m.M(cyl::LengthCount, slot::KettleReducer);
        if (s == slot::Shell && reducers > 0.f) weight *= reducers;
    } else if (s <= slot::ShellCover) {
        const float type = m.M(col::TypeCode, s);
        if (code::is(type, code::Shape::Conical)) {
            weight = kPi * 0.5f * (d + m.M(cov::ConeSmallEndID, s)) * t * m.M(cov::Depth, s) * rho;
        } else {
            const long typeCode = toInt(type);
            const float k = weighing::coverBlankFactor(typeCode);
            const float a =
                weighing::coverBlankAllowance(typeCode)
                    ? weighing::kCoverBlankAllowanceIn * e.run.rc(rc::LengthUnitsPerInch)
                    : 0.f;
            weight = k * square(d + a) * t * rho;
        }
    } else if (s >= slot::FrontTubesheet && s <= slot::RearTshValues) {
        const float holes = m.M(bdl::TubeCount) * kPi * square(m.M(bdl::TubeOD) / 2.f) * t;
        weight = (kPi * square(d / 2.f) * t - holes) * rho;
    } else if (s >= slot::FirstBodyFlange && s <= slot::LastBodyFlange) {
        const float bore = m.M(flg::Value6, s), hub = m.M(flg::Value8, s);
        const float wall = m.M(col::Thickness, weighing::bodyFlangeHubCylinder(s));
        weight =
            kPi * (square(d / 2.f) - square(bore / 2.f)) * t * weighing::kBodyFlangeFactor * rho +
            (bore + wall) * kPi * wall * hub * rho;
    }
    sum += weight;
}

void SKIRTD(Engine& e) {
    SkirtDesign(e).run();
}

}  // namespace kalvo
