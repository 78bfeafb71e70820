// The D-type high-pressure closure of a front head (type code 34): the flat closure cover
// in the channel with its shear and bending checks, the ring-lip of the channel, and the
// ring with the bolting that holds the closure; the record goes to key 200.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/gasket.h"
#include "core/defaultbolting.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/dclose.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/numeric.h"
#include "run/state.h"
#include "shell/steps.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1416f;
constexpr float kShearFactor = 0.8f;
constexpr float kPlateFactor = 0.3f;  // C of the flat closure
constexpr float kLeverArm = 0.75f;    // in
constexpr float kEdgeWidth = 0.625f;  // in
constexpr float kRingSeat = 0.3125f;  // in, each side of the bore
constexpr float kHoopFactor = 0.6f;
constexpr float kLipFactor = 1.5f;
constexpr float kCombinedFactor = 1.5f;
constexpr float kStartWidth = 0.5f;       // in, first ring width
constexpr float kRootAreaIn = 0.202f;     // in2 per bolt
constexpr float kRootAreaMm = 130.3224f;  // mm2 per bolt
constexpr float kRingMaterial = 1322.f;
constexpr float kAmbientF = 70.f, kAmbientC = 20.f;
constexpr long kCarbonGroups = 2;  // channel groups up to 2 carry the cover's allowance
// Substitutions of the cover and channel materials in one call at most (as the cylinder
// design caps its own); passes of the ring width at most.
constexpr int kMaxSubstitutions = 10;
constexpr int kMaxWidthPasses = 100;

std::string number(float v) {
    return format("%g", static_cast<double>(v));
}

class Closure {
  public:
    explicit Closure(Engine& e) : e_(e), rec_(e.store.out) {}

    void run() {
        status(" V_DCLOSE - High pressure closures");
        for (long w = 1; w <= dclose::kWords; ++w) rec_(w) = 0.f;
        geometry();
        materials();
        ringLip();
        ringAndBolts();
        results();
        coverPressures();
        std::int64_t st = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, dclose::kRecords, dclose::kKey, st);
    }

  private:
    Engine& e_;
    CompRecord& rec_;
    float u_ = 1.f;
    float P_ = 0.f, T_ = 0.f, D_ = 0.f, H_ = 0.f, w_ = 0.f;

    float& w(long n) { return rec_(n); }
    float rc(long n) const { return e_.run.rc(n); }
    float& cell(MasterCell c) { return e_.master.M(c); }
    float up(float v) const { return RNDINC(v, 1.f, rc(rc::LengthStep)); }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // a / b, or 0 with a status-log line when b is not positive.
    float divided(float a, float b, const char* what) {
        if (b > 0.f) return a / b;
        status(std::string(" V_DCLOSE - ") + what + " is " + number(b) +
               ": the value that needs it is left 0");
        return 0.f;
    }

    void geometry() {
        const float u0 = rc(rc::LengthUnitsPerInch);
        u_ = u0 > 0.f ? u0 : 1.f;
        // The tube-side design pressure with its static head, in the stress unit.
        P_ = rc(rc::TubeSideDesignPressure);
        w(dclose::Pressure) = P_;
        T_ = e_.master.M(cells::side::TubeSideDesignTemp);
        w(dclose::Temperature) = T_;
        w(dclose::LeverArm) = kLeverArm * u_;
        w(dclose::EdgeWidth) = kEdgeWidth * u_;
        w(dclose::BoreDiameter) =
            e_.master.M(col::ID, slot::FrontHeadCylinder) + rc(rc::QuarterInch);
        D_ = w(dclose::BoreDiameter);
        w(dclose::Diameter) = D_;
        w(dclose::HalfDiameter) = D_ / 2.f;
        w(dclose::RingSeatDiameter) = D_ + 2.f * kRingSeat * u_;
        w(dclose::ShoulderStep) = kEdgeWidth * u_ + rc(rc::StandardClearance) + rc(rc::LengthStep);
        w(dclose::ShoulderDiameter) = w(dclose::RingSeatDiameter) + 2.f * w(dclose::ShoulderStep);
        w(dclose::ShoulderRadius) = w(dclose::ShoulderDiameter) / 2.f;
    }

    // Property `code` of `material` at T (0 when the material is not given).
    float property(std::int64_t code, float material) {
        if (!(material > 0.f)) return 0.f;
        float t = T_;
        PROP(e_, code, material, t, 0.f, 0.f);
        return e_.materials.matProp(1);
    }

    // Property `code` of `material` at the temperature `t`.
    float propertyAt(std::int64_t code, float material, float t) {
        if (!(material > 0.f)) return 0.f;
        PROP(e_, code, material, t, 0.f, 0.f);
        return e_.materials.matProp(1);
    }

    // The material that applies at the cover thickness in place of `material`; 0 for none.
    float replacement(float material) {
        float t0 = 0.f;
        PROP(e_, propcode::BandMaterial, material, t0, w(dclose::BuiltThickness), 0.f);
        const float other = e_.materials.matProp(1);
        return other > 0.f && other != material ? other : 0.f;
    }

    void materials() {
        float m5 = e_.master.M(col::Material, slot::FrontCover);
        float m2 = e_.master.M(col::Material, slot::FrontHeadCylinder);
        bool coverAgain = true;
        for (int substitutions = 0;;) {
            if (coverAgain) {
                w(dclose::CoverAllowable) = property(propcode::Allowable, m5);
                w(dclose::CoverYield) = property(propcode::Yield, m5);
            }
            long group = 0;
            if (m2 > 0.f) {
                float t = T_;
                PROP(e_, propcode::GeneralData, m2, t, 0.f, 0.f);
                group = toInt(e_.materials.matProp(matprop::TypeIndex));
                w(dclose::ChannelAllowable) = property(propcode::Allowable, m2);
                w(dclose::ChannelYield) = property(propcode::Yield, m2);
            }
            cover(group);
            // Replaces `m` by the material its band names at the cover thickness; false when
            // there is none or when the substitutions are used up (then `refused`).
            bool refused = false;
            auto substitute = [&](float& m) {
                const float r = m > 0.f ? replacement(m) : 0.f;
                if (!(r > 0.f)) return false;
                if (substitutions >= kMaxSubstitutions) {
                    refused = true;
                    return false;
                }
                m = r;
                ++substitutions;
                return true;
            };
            coverAgain = substitute(m5);
            if (coverAgain) continue;
            e_.master.M(col::Material, slot::FrontCover) = m5;
            if (substitute(m2)) continue;
            e_.master.M(col::Material, slot::FrontHeadCylinder) = m2;
            if (refused)
                status(" V_DCLOSE - material substitutions stopped after " +
                       std::to_string(kMaxSubstitutions) + "; cover " + number(m5) +
                       " and channel " + number(m2) + " stand");
            return;
        }
    }

    // The cover and channel words of one pass of the materials.
    void cover(long channelGroup) {
        const float S = w(dclose::CoverAllowable);
        w(dclose::Allowable) = S;
        const float t = e_.master.M(col::Thickness, slot::FrontHeadCylinder);
        w(dclose::ChannelThickness) = t;
        w(dclose::ChannelOD) = e_.master.M(col::OD, slot::FrontHeadCylinder);
        w(dclose::CoverCorrosion) = channelGroup <= kCarbonGroups
                                        ? e_.master.M(cells::side::Corrosion, slot::TubeSide)
                                        : 0.f;
        w(dclose::HoopStress) = t > 0.f ? P_ * w(dclose::ShoulderRadius) / t + kHoopFactor * P_
                                        : divided(0.f, t, "the channel thickness");
        H_ = kPi / 4.f * D_ * D_ * P_;
        w(dclose::EndForce) = H_;
        w(dclose::ShearThickness) =
            divided(H_, kPi * D_ * S * kShearFactor, "the cover allowable stress term");
        w(dclose::ShearRounded) = up(w(dclose::ShearThickness));
        w(dclose::PlateFactor) = kPlateFactor;
        const float ratio = divided(kPlateFactor * P_, S, "the cover allowable stress");
        w(dclose::FlatThickness) = D_ * std::sqrt(std::max(0.f, ratio));
        w(dclose::CoverThickness) = up(w(dclose::FlatThickness) + w(dclose::CoverCorrosion));
        // A given cover is the cover as built, allowance inside it: it is rated, and its
        // material taken, at that thickness, whatever the rule asks (the head step warns
        // of a given cover thinner than required).
        const float given = e_.master.M(cells::cover::GivenThicknessAgain,
                                        slot::CoverCopy(slot::FrontCover));
        w(dclose::BuiltThickness) = given > 0.f ? given : w(dclose::CoverThickness);
    }

    void ringLip() {
        const float e = w(dclose::LeverArm);
        const float Ds = w(dclose::ShoulderDiameter);
        const float v =
            divided(6.f * H_ * e * kLipFactor, kShearFactor * w(dclose::ChannelYield) * kPi * Ds,
                    "the channel yield strength term");
        w(dclose::LipThickness) = std::sqrt(std::max(0.f, v));
        w(dclose::LipRounded) = up(w(dclose::LipThickness));
        const float lip = w(dclose::LipRounded);
        w(dclose::BendingStress) =
            divided(6.f * H_ * e, lip * lip * kPi * Ds, "the ring-lip thickness term");
        const float s11 = w(dclose::HoopStress), s25 = w(dclose::BendingStress);
        w(dclose::CombinedStress) = kCombinedFactor * std::sqrt(s11 * s11 + s25 * s25);
    }

    void ringAndBolts() {
        w(dclose::RingMaterial) = kRingMaterial;
        const float bolt = defaultbolting::kJoint;  // under every design code
        w(dclose::BoltMaterial) = bolt;
        float ambient = rc(rc::UnitSystemCopy) >= 2.f ? kAmbientC : kAmbientF;
        PROP(e_, propcode::SecondData, kRingMaterial, ambient, 0.f, 0.f);
        const float y = e_.materials.matProp(2);
        w(dclose::RingSeating) = y;
        w(dclose::RingThickness) = e_.materials.matProp(3);

        w_ = kStartWidth * u_;
        float n = 0.f, area = 0.f;
        const float root = rc(rc::UnitSystemCopy) >= 2.f ? kRootAreaMm : kRootAreaIn;
        for (int pass = 0;; ++pass) {
            w(dclose::HalfWidth) = w_ / 2.f;
            w(dclose::RingLoad) = w(dclose::HalfWidth) * kPi * D_ * y;
            const float Sb = property(propcode::Allowable, bolt);
            w(dclose::BoltAllowable) = Sb;
            w(dclose::BoltRootArea) = root;
            if (!(Sb > 0.f) || !(y > 0.f)) {
                status(" V_DCLOSE - bolt allowable stress " + number(Sb) + " or ring y " +
                       number(y) + " not positive: no bolting designed");
                break;
            }
            w(dclose::RequiredBoltArea) = w(dclose::RingLoad) / Sb;
            while (area < w(dclose::RequiredBoltArea)) {
                n += 4.f;
                area = n * root;
            }
            w(dclose::BoltCount) = n;
            w(dclose::BoltArea) = n * root;
            const float denominator = (y + y) * kPi * D_;
            w(dclose::RequiredWidth) =
                divided(w(dclose::BoltArea) * Sb + H_, denominator, "the ring seating term");
            if (!(w_ < w(dclose::RequiredWidth))) break;
            if (pass + 1 >= kMaxWidthPasses) {
                status(" V_DCLOSE - ring width passes stopped at " + number(w_));
                break;
            }
            w_ = up(w(dclose::RequiredWidth));
        }
        w(dclose::RingWidth) = w_;
    }

    void results() {
        e_.master.M(col::Material, slot::ClosureRing) = kRingMaterial;
        w(dclose::RingOD) = D_ + w_;
        e_.master.M(col::OD, slot::ClosureRing) = w(dclose::RingOD);
        w(dclose::RingID) = e_.master.M(col::OD, slot::ClosureRing) - 2.f * w_;
        cell(cells::gasket::ClosureRingInsideDiameter) = w(dclose::RingID);
        e_.master.M(col::Thickness, slot::ClosureRing) = w(dclose::RingThickness);
        cell(cells::gasket::ClosureRingLip) = w(dclose::LipRounded);
        cell(cells::gasket::ClosureRingShear) = w(dclose::ShearRounded);
        cell(cells::cover::ClosureCalcThk) = w(dclose::FlatThickness);
        cell(cells::cover::ClosureActualThk) = w(dclose::BuiltThickness);
        e_.master.M(col::Thickness, slot::FrontCover) = w(dclose::BuiltThickness);
        e_.master.M(col::TypeCode, slot::FrontCover) =
            static_cast<float>(code::value(code::Shape::Flat));
        e_.master.M(col::OD, slot::FrontCover) = D_ + rc(rc::StandardClearance);
        cell(cells::cylinder::ClosureChannelMaterial) =
            e_.master.M(col::Material, slot::FrontHeadCylinder);
    }

    // The maximum allowable pressures of the closure's flat cover as built (the given
    // thickness, else the one designed here), by its thickness rule t = D sqrt(C P / S)
    // turned round: P = S ((t - c) / D)^2 / C hot and corroded, Sc (t / D)^2 / C new and
    // cold. They replace the entry of the cover design that ran before the closure took the
    // cover over; a cover with no allowable stress or no diameter carries none.
    void coverPressures() {
        const long s = slot::FrontCover;
        const float t = w(dclose::BuiltThickness);
        const float c = w(dclose::CoverCorrosion);
        const float S = w(dclose::CoverAllowable);
        // The cold temperature of the cover's entry, else room temperature.
        const float stored = e_.mawp.at(mawp::AmbientTemp, s);
        const float Tc = stored != 0.f                      ? stored
                         : rc(rc::UnitSystemCopy) >= 2.f ? kAmbientC
                                                         : kAmbientF;
        const float Sc = propertyAt(propcode::Allowable,
                                    e_.master.M(col::Material, slot::FrontCover), Tc);
        const auto carried = [&](float stress, float thickness) {
            if (!(stress > 0.f) || !(D_ > 0.f) || !(thickness > 0.f)) return 0.f;
            const float ratio = thickness / D_;
            return stress * ratio * ratio / kPlateFactor;
        };
        const float hot = carried(S, t - c);
        const float cold = carried(Sc, t);
        w(dclose::CoverPressure) = hot;
        // Every entry is written, a 0 included: nothing of the earlier cover stands.
        e_.mawp.at(mawp::DesignTemp, s) = T_;
        e_.mawp.at(mawp::DesignStress, s) = S;
        e_.mawp.at(mawp::Design, s) = hot;
        e_.mawp.at(mawp::AmbientTemp, s) = Tc;
        e_.mawp.at(mawp::AmbientStress, s) = Sc;
        e_.mawp.at(mawp::Ambient, s) = cold;
        MAWP(e_, static_cast<float>(s), T_, S, hot, Tc, Sc, cold);
    }
};

}  // namespace

void V_DCLOSE(Engine& e) {
    Closure(e).run();
}

}  // namespace kalvo
