// The U-shaped bellows expansion joint of the RUVOZ-rule fixed tubesheet: the axial
// movement from the differential thermal expansion of shell and tubes, the design (or
// check) of ply thickness, convolution height and number of convolutions by the bellows
// pressure-stress and fatigue rules, the spring rate; and the chart coefficients Cp, Cf, Cd
// of the U-shaped bellows method from their polynomial fits.

#include "tubesheets/uhx/bellows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/expjoint.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/ruvozbellows.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/uhx/bellows_chartdata.h"
#include "tubesheets/uhx/uhxprop.h"

namespace kalvo {
namespace {

namespace rb = ruvozbel;
namespace ej = cells::expjoint;
namespace ts = cells::tubesheet;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1416f;  // the ring area pi L^2
constexpr long kMaxRestarts = 10000;      // thickness, height and convolution restarts of a call
constexpr float kMaxConvolutions = 100.f;  // N at which a short cycle life stops the growth
constexpr float kLifeCap = 1000000.f;      // life where the strain is below the fatigue curve
constexpr float kHighCycles = 40000.f;     // above it: the high-cycle fatigue curve

const char* const kTableNames[BellowsChartTable::kTables] = {"Cp", "Cf", "Cd"};

// The value of row `curve` (0-based) of table `table` at c1: c0 + c1 C1 + ... + c7 C1^7, the
// powers by repeated multiplication.
float polynomial(int table, int curve, float c1) {
    const auto& c = kBellowsChart.coefficients[static_cast<std::size_t>(table)]
                                              [static_cast<std::size_t>(curve)];
    float value = c[0];
    float power = 1.f;
    for (std::size_t i = 1; i < c.size(); ++i) {
        power *= c1;
        value += c[i] * power;
    }
    return value;
}

bool rowPresent(int table, int curve) {
    return kBellowsChart.present[static_cast<std::size_t>(table)]
                                [static_cast<std::size_t>(curve)] != 0;
}

}  // namespace

BellowsChartCoefficients POLCRV(float c1, float c2) {
    BellowsChartCoefficients r;
    const auto& curves = kBellowsChart.curves;
    constexpr int kLast = BellowsChartTable::kCurves - 1;
    if (!std::isfinite(c1) || !std::isfinite(c2)) {
        r.missing = true;
        return r;
    }
    // The upper curve of C2's bracket (0-based); the first bracket reads the curves 0.2 and
    // 0.4, the last the curves 3.5 and 4.0, each line continued beyond its end curve.
    int upper = 1;
    while (upper < kLast && c2 > curves[static_cast<std::size_t>(upper)]) ++upper;
    const int lower = upper - 1;
    const float c2l = curves[static_cast<std::size_t>(lower)];
    const float c2u = curves[static_cast<std::size_t>(upper)];
    r.lowerCurve = c2l;
    r.upperCurve = c2u;
    float* out[BellowsChartTable::kTables] = {&r.cp, &r.cf, &r.cd};
    for (int t = 0; t < BellowsChartTable::kTables; ++t) {
        const bool hasLower = rowPresent(t, lower), hasUpper = rowPresent(t, upper);
        // A C2 on one curve weighs the other curve's row by 0: that row is not needed.
        if (hasLower && hasUpper) {
            const float lo = polynomial(t, lower, c1);
            const float hi = polynomial(t, upper, c1);
            const float slope = (hi - lo) / (c2u - c2l);
            *out[t] = lo + (c2 - c2l) * slope;
        } else if (hasLower && c2 == c2l) {
            *out[t] = polynomial(t, lower, c1);
        } else if (hasUpper && c2 == c2u) {
            *out[t] = polynomial(t, upper, c1);
        } else {
            r.missing = true;
        }
    }
    if (r.missing) r.cp = r.cf = r.cd = 0.f;
    return r;
}

namespace {

// What one pass of the inner loop ends with.
enum class Pass { Finished, RestartInner, RestartOuter, LifeShort, ChartMissing, Invalid };

class BellowsDesign {
  public:
    BellowsDesign(Engine& e, RuvozBellowsArgs& a, BellowsChart chart)
        : e_(e), a_(a), m_(e.master), chart_(chart) {}

    RuvozBellowsEnd run() {
        clearRecord();
        gather();
        if (form_ != code::kBellowsUnreinforced && form_ != code::kBellowsReinforced) {
            status(format("TSCDAT: bellows form %g is neither 3 nor 4: no bellows design",
                          static_cast<double>(a_.form)));
            return RuvozBellowsEnd::UnknownForm;
        }
        if (!positiveInputs()) return RuvozBellowsEnd::InvalidInput;
        long restarts = 0;
        bool lifeShort = false;
        for (bool outer = true; outer;) {
            outer = false;
            if (!outerSetUp()) return RuvozBellowsEnd::InvalidInput;
            lifeAtLastN_ = -1.f;
            for (;;) {
                if (++restarts > kMaxRestarts) {
                    status(format("TSCDAT: the bellows design passed %ld restarts; the last "
                                  "design is kept",
                                  kMaxRestarts));
                    postLifeShort();
                    lifeShort = true;
                    break;
                }
                const Pass p = innerPass();
                if (p == Pass::RestartInner) continue;
                if (p == Pass::RestartOuter) {
                    outer = true;
                    break;
                }
                if (p == Pass::ChartMissing) return RuvozBellowsEnd::ChartMissing;
                if (p == Pass::Invalid) return RuvozBellowsEnd::InvalidInput;
                lifeShort = p == Pass::LifeShort;
                break;
            }
        }
        results();
        return lifeShort ? RuvozBellowsEnd::LifeShort : RuvozBellowsEnd::Designed;
    }

  private:
    float& R(long w) { return e_.store.in(w); }
    float& rc(long w) { return e_.run.rc(w); }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    bool metric() { return rc(rc::UnitSystem) >= 2.f; }
    bool ringForm() const { return form_ == code::kBellowsReinforced; }

    void clearRecord() {
        for (const long w : rb::kClearedWords) R(w) = 0.f;
        for (const auto& range : rb::kClearedRanges)
            for (long w = range[0]; w <= range[1]; ++w) R(w) = 0.f;
    }

    // The expansion coefficient of `material` at `temperature`, looked up while none is held.
    float heldAlpha(bool& held, float& alpha, float material, float temperature) {
        if (!held && material > 0.f) {
            alpha = uhxProp(e_, propcode::Expansion, material, temperature);
            held = true;
        }
        return held ? alpha : 0.f;
    }

    // Gathering: the arguments, the movement, the steps, the materials, w and t.
    void gather() {
        a_.designTemp = m_.M(cells::side::ShellSideDesignTemp);
        a_.material = m_.M(col::Material, slot::ExpansionJoint);
        if (a_.material <= 0.f) {
            a_.material = m_.M(col::Material, slot::Shell);
            float t = a_.designTemp;
            PROP(e_, propcode::GeneralData, a_.material, t, 0.f, 0.f);
            const float companion = e_.materials.matProp(matword::PropCompanion);
            if (companion > 0.f) a_.material = companion;
        }
        a_.ringMaterial = m_.M(ts::JointRingMaterial);
        const bool ringGiven = a_.ringMaterial > 0.f;
        // A ring without a material takes the plate of the design code's defaults (1109
        // under ASME; 2203, 3021, 24000 under codes 2 to 4), a material its databank holds:
        // 1176 is in none, and its lookup left the joint and the tubesheets undesigned.
        if (!ringGiven) {
            constexpr float kPlateByCode[] = {1109.f, 2203.f, 3021.f, 24000.f};
            const long dc = toInt(m_.M(cells::general::DesignCodeSpec));
            a_.ringMaterial = dc >= 1 && dc <= 4 ? kPlateByCode[dc - 1] : kPlateByCode[0];
        }
        a_.shellOD = m_.M(col::OD, slot::Shell);
        a_.shellThickness = m_.M(col::Thickness, slot::Shell);
        a_.ply = a_.givenThickness > 0.f ? a_.givenThickness : m_.M(ej::BellowsPlyThickness);
        a_.pressure = rc(rc::ShellSideCombinedPressure);
        a_.givenPitch = m_.M(ej::ExpJointCell120);
        a_.radiusA = m_.M(ts::JointRadiusA);
        a_.radiusB = m_.M(ts::JointRadiusB);
        a_.givenRadius = std::max(a_.radiusA, a_.radiusB);
        a_.givenConvolutions = m_.M(ts::JointConvolutions);
        a_.form = m_.M(ej::BellowsFormSelector);
        if (a_.form <= 0.f) a_.form = static_cast<float>(code::kBellowsUnreinforced);
        form_ = std::isfinite(a_.form) && a_.form == std::floor(a_.form) &&
                        std::fabs(a_.form) < 100.f
                    ? static_cast<long>(a_.form)
                    : 0;
        a_.bellowsOD = m_.M(ej::ExpJointOD);

        // Axial movement of the joint from the differential expansion of shell and tubes.
        float ambient = 70.f;
        if (metric()) ambient = TMPCNV(70.f, 1.f);
        // Under design codes 2 and up the ambient is 20 C (68 F in a US job).
        if (rc(rc::DesignCodeCopy) >= 2.f) ambient = metric() ? 20.f : TMPCNV(20.f, 2.f);
        auto& held = e_.uhx.ruvozBellows;
        const float shellTemp = m_.M(cells::side::ShellSideMeanMetalTemp);
        const float tubeTemp = m_.M(cells::side::TubeSideMeanMetalTemp);
        const float alphaS = heldAlpha(held.shellHeld, held.shellAlpha,
                                       m_.M(col::Material, slot::Shell), shellTemp);
        const float alphaT = heldAlpha(held.tubeHeld, held.tubeAlpha,
                                       m_.M(col::Material, slot::Tubes), tubeTemp);
        a_.movement = -((alphaS * (shellTemp - ambient) - alphaT * (tubeTemp - ambient)) *
                        m_.M(cells::bundle::TubeLength) / 1.0e6f);

        if (a_.plies <= 0.f) a_.plies = 1.f;
        heightStep_ = metric() ? 1.f : 0.125f;
        thicknessStep_ = metric() ? 0.1f : 0.01f;
        const float defaultHeight = metric() ? 25.f : 1.f;

        // A bellows or ring material without data is named on the expansion joint that
        // holds it, not on the tubesheet whose design runs the bellows.
        const float tubesheet = rc(rc::CurrentComponent);
        rc(rc::CurrentComponent) = static_cast<float>(slot::ExpansionJoint);
        s_ = uhxProp(e_, propcode::Allowable, a_.material, a_.designTemp);
        if (a_.givenAllowable > 0.f) s_ = a_.givenAllowable;
        eb_ = uhxProp(e_, propcode::Modulus, a_.material, a_.designTemp) * 1.0e6f;
        e0Temp_ = metric() ? 20.f : 70.f;
        e0_ = uhxProp(e_, propcode::Modulus, a_.material, e0Temp_) * 1.0e6f;
        // Only the reinforced form has rings: the plain U-shaped bellows asks nothing of a
        // ring material (its k and tr' stay 0), so a default ring material that the
        // installation does not hold raises no error on a bellows without rings.
        er_ = sr_ = 0.f;
        if (ringForm()) {
            if (!ringGiven)
                hostStatusLineOnce(e_, kStatusLevel,
                                   format("TSCDAT: no ring material given (input 1380): the "
                                          "reinforced bellows takes the default ring material %g",
                                          static_cast<double>(a_.ringMaterial)));
            er_ = uhxProp(e_, propcode::Modulus, a_.ringMaterial, a_.designTemp) * 1.0e6f;
            sr_ = uhxProp(e_, propcode::Allowable, a_.ringMaterial, a_.designTemp);
        }
        rc(rc::CurrentComponent) = tubesheet;
        // A bellows whose material lacks a value has no stiffness to give: the tubesheet whose
        // design needs it is not designed and says so (its rows print N/D).
        const bool lacking = !(s_ > 0.f) || !(eb_ > 0.f) || !(e0_ > 0.f) ||
                             (ringForm() && !(er_ > 0.f && sr_ > 0.f));
        if (lacking && lackingValue(e_, slot::ExpansionJoint).has_value())
            noteNotDesigned(e_, static_cast<long>(tubesheet), code::msgno::BellowsDataMissing);

        w_ = a_.givenHeight > 0.f ? a_.givenHeight : defaultHeight;
        t_ = a_.ply;
        given_ = a_.ply > 0.f || m_.M(ej::BellowsPlyThickness) > 0.f;
        if (t_ <= 0.f) t_ = m_.M(ej::BellowsPlyThickness);
        if (t_ <= 0.f) t_ = metric() ? 1.f : 0.04f;

        R(rb::Allowable) = s_;
        R(rb::Modulus) = eb_;
        R(rb::RingModulus) = er_;
        R(rb::AmbientModulus) = e0_;
        R(rb::AmbientTemp) = e0Temp_;
        R(rb::RingAllowable) = sr_;
        R(rb::Plies) = a_.plies;
        R(rb::Pressure) = a_.pressure;
    }

    // The design loops need positive values of S, Eb, E0 and P (and Er for the rings).
    bool positiveInputs() {
        const struct {
            float value;
            const char* what;
        } needed[] = {{s_, "allowable stress S"},
                      {eb_, "modulus Eb"},
                      {e0_, "ambient modulus E0"},
                      {a_.pressure, "pressure P"},
                      {ringForm() ? er_ : 1.f, "ring modulus Er"}};
        for (const auto& n : needed)
            if (!(n.value > 0.f) || !std::isfinite(n.value)) {
                status(format("TSCDAT: the bellows %s is %g, not positive: no bellows design",
                              n.what, static_cast<double>(n.value)));
                return false;
            }
        return true;
    }

    // Steps 6 to 12: radius, diameters, height from a given diameter, pitch, convolutions.
    bool outerSetUp() {
        r_ = a_.givenRadius > 0.f ? a_.givenRadius : 3.f * t_;
        db_ = a_.shellOD - 2.f * a_.shellThickness;
        dout_ = a_.bellowsOD > 0.f ? a_.bellowsOD : m_.M(ej::ExpJointOD);
        const bool fromDiameter = dout_ > 0.f && a_.givenHeight <= 0.f;
        if (fromDiameter) w_ = RNDINC((dout_ - a_.shellOD) / 2.f, 1.f, 1.f);
        if (dout_ <= 0.f) dout_ = db_ + 2.f * t_ + 2.f * w_;
        a_.innerDiameter = fromDiameter ? dout_ - 2.f * t_ : db_ + 2.f * w_;
        q_ = a_.givenPitch > 0.f ? a_.givenPitch : 4.f * r_ + 2.f * t_;
        n_ = a_.givenConvolutions > 0.f ? a_.givenConvolutions : 2.f;
        e_conv_ = a_.movement / n_;
        length_ = 2.f * q_;
        if (m_.M(ej::BellowsConvolutedLength) > 0.f) {
            length_ = m_.M(ej::BellowsConvolutedLength);
            r_ = (length_ / n_ - 2.f * t_) / 4.f;
            q_ = 4.f * r_ + 2.f * t_;
        }
        R(rb::InsideDiameter) = db_;
        R(rb::Height) = w_;
        R(rb::Ply) = t_;
        R(rb::Radius) = r_;
        R(rb::Pitch) = q_;
        R(rb::Convolutions) = n_;
        R(rb::MovementPerConv) = e_conv_;
        R(rb::ShellOD) = a_.shellOD;
        if (!(q_ > 0.f) || !(db_ > 0.f) || !(w_ > 0.f) || !std::isfinite(q_ + db_ + w_)) {
            status(format("TSCDAT: bellows pitch q %g, inside diameter Db %g or height w %g "
                          "is not positive: no bellows design",
                          static_cast<double>(q_), static_cast<double>(db_),
                          static_cast<double>(w_)));
            return false;
        }
        return true;
    }

    // The chart rows a lookup needed and the data do not hold, on the status log.
    void chartMissing(const BellowsChartCoefficients& c, float c1, float c2) {
        std::string rows;
        a_.missingCurve = 0.f;
        a_.neededC2 = c2;
        for (int t = 0; t < BellowsChartTable::kTables; ++t)
            for (int k = 0; k < BellowsChartTable::kCurves; ++k) {
                const float curve = kBellowsChart.curves[static_cast<std::size_t>(k)];
                if ((curve == c.lowerCurve || curve == c.upperCurve) && !rowPresent(t, k)) {
                    rows += format("%s%s %g", rows.empty() ? "" : ", ", kTableNames[t],
                                   static_cast<double>(curve));
                    if (!(a_.missingCurve > 0.f)) a_.missingCurve = curve;
                }
            }
        if (!(a_.missingCurve > 0.f)) a_.missingCurve = c.lowerCurve;
        if (rows.empty())
            rows = format("C2 %g and %g", static_cast<double>(c.lowerCurve),
                          static_cast<double>(c.upperCurve));
        status(format("TSCDAT: bellows chart rows missing: %s (C1 %g, C2 %g): no bellows design",
                      rows.c_str(), static_cast<double>(c1), static_cast<double>(c2)));
    }

    // Message `number` for the expansion joint, the current component put back afterwards.
    void postForJoint(std::int64_t number) {
        const float saved = rc(rc::CurrentComponent);
        rc(rc::CurrentComponent) = static_cast<float>(slot::ExpansionJoint);
        PUTMSG(e_, number, msg::Warning);
        rc(rc::CurrentComponent) = saved;
    }

    void postLifeShort() {
        PUTMSG(e_, code::msgno::RuvozBellowsLife, msg::Error, 0, 0, 0, life_, nreq_);
    }

    // Steps 13 to 24.
    Pass innerPass() {
        const float p = a_.pressure;
        tp_ = t_ * std::sqrt(db_ / (db_ + w_));
        if (metric()) tp_ = std::max(tp_, 1.f);
        const float tr = p * (db_ + w_) / (s_ * (4.f * w_ / q_ + 1.14f));
        const float area = (0.571f * q_ + 2.f * w_) * tp_;
        ringRadius_ = a_.givenRingRadius > 0.f ? a_.givenRingRadius : r_;
        ar_ = kPi * ringRadius_ * ringRadius_;
        k_ = ar_ > 0.f && er_ > 0.f ? area * eb_ / (ar_ * er_) : 0.f;
        const float trRing = k_ > 0.f ? tr * k_ / (k_ + 1.f) : 0.f;
        R(rb::Height) = w_;
        R(rb::Ply) = t_;
        R(rb::ThinnedPly) = tp_;
        R(rb::RequiredPly) = tr;
        R(rb::MetalArea) = area;
        R(rb::RingArea) = ar_;
        R(rb::AreaStiffness) = k_;
        R(rb::AreaStiffnessCopy) = k_;
        R(rb::RingRequiredPly) = trRing;
        R(rb::RingRadius) = ringRadius_;
        R(rb::Convolutions) = n_;
        R(rb::MovementPerConv) = e_conv_;
        if (ringForm() && !(k_ > 0.f)) {
            status("TSCDAT: the ring area of the reinforced bellows is 0: no bellows design");
            return Pass::Invalid;
        }
        if (tp_ < (ringForm() ? trRing : tr) && !given_) {
            grow();
            dout_ = db_ + 2.f * t_ + 2.f * w_;
            return Pass::RestartInner;
        }

        const float cr = 0.3f - std::pow(100.f / (0.6f * std::pow(p, 1.5f) + 320.f), 2.f);
        const float c2 = q_ / (2.2f * std::sqrt((db_ + w_) * tp_));
        const float c1 = q_ / (2.f * w_);
        const BellowsChartCoefficients c = chart_(c1, c2);
        R(rb::Cr) = cr;
        R(rb::C2) = c2;
        R(rb::C1) = c1;
        R(rb::Cp) = c.cp;
        R(rb::Cf) = c.cf;
        R(rb::Cd) = c.cd;
        if (c.missing) {
            chartMissing(c, c1, c2);
            return Pass::ChartMissing;
        }
        if (!(c.cf != 0.f) || !(c.cd != 0.f)) {
            status("TSCDAT: bellows chart coefficient Cf or Cd is 0: no bellows design");
            return Pass::Invalid;
        }

        const float s2 = p * (db_ + w_) / (tp_ * (4.f * w_ / q_ + 1.14f));
        const float doPlusW = a_.shellOD + w_;
        tpSpring_ = tp_ * std::sqrt(a_.shellOD / doPlusW);
        R(rb::S2) = s2;
        R(rb::DoPlusW) = doPlusW;
        R(rb::SpringPly) = tpSpring_;

        float depth = w_;  // w, or the effective height h of the reinforced form
        float s2Check = s2;
        if (ringForm()) {
            s2Check = s2 * k_ / (k_ + 1.f);
            const float ringStress = p * q_ * (db_ + w_) / (2.f * ar_) * (1.f / (k_ + 1.f));
            R(rb::RingS2) = s2Check;
            R(rb::RingStress) = ringStress;
            if (std::fabs(ringStress) > sr_)
                PUTMSG(e_, code::msgno::RuvozBellowsRingStress, msg::Warning);
            depth = w_ - cr * q_;
            if (depth <= 0.f) {
                w_ = 2.f * cr * q_;
                return Pass::RestartInner;
            }
        }
        const float s3 = p * depth / (2.f * tp_);
        const float s4 = ringForm() ? p / 2.f * (depth / tp_) * (depth / tp_) * c.cp
                                    : p * depth * depth * c.cp / (2.f * tp_ * tp_);
        const float s5 = e0_ * tp_ * tp_ * e_conv_ / (2.f * depth * depth * depth * c.cf);
        const float s6 = 5.f * e0_ * tp_ * e_conv_ / (3.f * depth * depth * c.cd);
        const float st = 0.7f * (s3 + s4) + s5 + s6;
        const float limitFactor = ringForm() ? 3.f : 1.5f;

        nreq_ = m_.M(ej::BellowsRequiredCycles);
        if (!(nreq_ > 0.f)) {
            nreq_ = code::ruvozbel::kDefaultRequiredLife;
            m_.M(ej::BellowsRequiredCycles) = nreq_;
        }
        R(rb::RequiredLife) = nreq_;
        float x = 0.f;
        if (nreq_ > kHighCycles) {
            x = std::fabs((ringForm() ? 14.59f : 18.5f) * st / eb_);
            life_ = x > 0.024f ? std::pow(4.38f / (x - 0.02f), 2.f) : kLifeCap;
        } else {
            x = std::fabs((ringForm() ? 11.67f : 14.78f) * st / eb_);
            // At or below 0.02 the lower curve has no finite life: the cap of the upper one.
            life_ = x > 0.02f ? std::pow(2.72f / (x - 0.02f), 2.f) : kLifeCap;
        }
        const float rate = 1.7f * doPlusW * eb_ * tpSpring_ * tpSpring_ * tpSpring_ *
                           a_.plies / (depth * depth * depth * c.cf);
        rateBellows_ = rate / n_;
        if (ringForm()) {
            R(rb::RingS3) = s3;
            R(rb::RingS4) = s4;
            R(rb::RingS5) = s5;
            R(rb::RingS6) = s6;
            R(rb::RingStressRange) = st;
            R(rb::RingS3PlusS4) = s3 + s4;
            R(rb::RingBendingLimit) = limitFactor * s_;
            R(rb::RingCycleLife) = life_;
            R(rb::RingStrain) = x;
            R(rb::Factor30) = 3.f;
            R(rb::RingFactor10) = 1.f;
        } else {
            R(rb::S3) = s3;
            R(rb::S4) = s4;
            R(rb::S5) = s5;
            R(rb::S6) = s6;
            R(rb::StressRange) = st;
            R(rb::S3PlusS4) = s3 + s4;
            R(rb::BendingLimit) = limitFactor * s_;
            R(rb::CycleLife) = life_;
            R(rb::Strain) = x;
            R(rb::Factor15) = 1.5f;
            R(rb::Factor10) = 1.f;
        }

        // Pressure-stress checks: the thickness grows, or a given thickness is reported.
        const bool fails[3] = {std::fabs(s2Check) > s_, std::fabs(s3) > s_,
                               std::fabs(s3 + s4) > limitFactor * s_};
        const std::int64_t messages[2][3] = {
            {code::msgno::RuvozBellowsS2, code::msgno::RuvozBellowsS3,
             code::msgno::RuvozBellowsS3S4},
            {code::msgno::RuvozBellowsRingS2, code::msgno::RuvozBellowsRingS3,
             code::msgno::RuvozBellowsRingS3S4}};
        for (int i = 0; i < 3; ++i) {
            if (!fails[i]) continue;
            if (!given_) {
                t_ += thicknessStep_;
                return Pass::RestartOuter;
            }
            postForJoint(messages[ringForm() ? 1 : 0][i]);
        }

        R(ringForm() ? rb::RingSpringRateOne : rb::SpringRateOne) = rate;
        R(ringForm() ? rb::RingSpringRateBellows : rb::SpringRateBellows) = rateBellows_;

        if (life_ < nreq_) {
            if (given_) {
                postLifeShort();
                return Pass::LifeShort;
            }
            // More convolutions lower only the deflection stresses: stop at 100 or when the
            // life no longer grows, and keep this design.
            if (n_ >= kMaxConvolutions || (lifeAtLastN_ >= 0.f && !(life_ > lifeAtLastN_))) {
                status(format("TSCDAT: the bellows cycle life %g stays below the required %g "
                              "at N = %g; the design stops there",
                              static_cast<double>(life_), static_cast<double>(nreq_),
                              static_cast<double>(n_)));
                postLifeShort();
                return Pass::LifeShort;
            }
            lifeAtLastN_ = life_;
            n_ += 1.f;
            e_conv_ = a_.movement / n_;
            return Pass::RestartInner;
        }
        return Pass::Finished;
    }

    // Step 15's growth of height and thickness.
    void grow() {
        w_ += heightStep_;
        t_ += thicknessStep_;
    }

    // Steps 25 to 29.
    void results() {
        a_.height = w_;
        a_.springRate1 = a_.givenSpringRate1 > 0.f ? a_.givenSpringRate1 : rateBellows_;
        a_.springRate2 = a_.givenSpringRate1 > 0.f ? a_.givenSpringRate2 : rateBellows_;
        m_.M(col::Thickness, slot::ExpansionJoint) = t_;
        m_.M(ej::ExpJointOD) = dout_;
        m_.M(ej::BellowsAllowableCycles) = life_;
        m_.M(ej::ExpJointCell119) = w_;
        m_.M(ej::ExpJointCell120) = q_;
        m_.M(ej::BellowsConvolutions) = n_;
        if (m_.M(ej::BellowsSpringRateNew) <= 0.f) m_.M(ej::BellowsSpringRateNew) = a_.springRate1;
        if (m_.M(ej::BellowsSpringRateCorroded) <= 0.f)
            m_.M(ej::BellowsSpringRateCorroded) = a_.springRate2;
        m_.M(ej::BellowsLengthOut) = length_;

        R(rb::Material) = a_.material;
        R(rb::DesignTemp) = a_.designTemp;
        R(rb::Plies) = a_.plies;
        R(rb::ShellOD) = a_.shellOD;
        R(rb::RingRadius) = ringRadius_;
        R(rb::RingMaterial) = a_.ringMaterial;
        R(rb::SpringRateFirst) = a_.springRate1;
        R(rb::SpringRateSecond) = a_.springRate2;
        R(rb::FinalCycleLife) = life_;
        R(rb::FinalConvolutions) = n_;
        R(rb::FinalPly) = t_;
        R(rb::BellowsOD) = dout_;
        R(rb::FinalRadius) = r_;
        R(rb::BellowsLength) = length_;
        R(rb::Form) = a_.form;
        R(rb::FinalThinnedPly) = tp_;

        const float type = m_.M(col::TypeCode, slot::ExpansionJoint);
        if (type >= code::ruvozbel::kStoredTypeFirst && type <= code::ruvozbel::kStoredTypeLast &&
            type == std::floor(type)) {
            std::int64_t st = 0;
            DSKIO(e_, compstore::Write, compstore::FromIn, rb::kRecords, rb::kStoreKey, st);
        }
        if (a_.bellowsOD <= 0.f) a_.bellowsOD = dout_;
        if (a_.insideDiameter <= 0.f) a_.insideDiameter = db_;
    }

    Engine& e_;
    RuvozBellowsArgs& a_;
    MasterArray& m_;
    BellowsChart chart_;
    long form_ = 0;
    bool given_ = false;
    float heightStep_ = 0.f, thicknessStep_ = 0.f;
    float s_ = 0.f, eb_ = 0.f, e0_ = 0.f, e0Temp_ = 0.f, er_ = 0.f, sr_ = 0.f;
    float w_ = 0.f, t_ = 0.f, r_ = 0.f, db_ = 0.f, dout_ = 0.f, q_ = 0.f, n_ = 0.f;
    float e_conv_ = 0.f, length_ = 0.f, tp_ = 0.f, tpSpring_ = 0.f;
    float ringRadius_ = 0.f, ar_ = 0.f, k_ = 0.f;
    float life_ = 0.f, nreq_ = 0.f, lifeAtLastN_ = -1.f, rateBellows_ = 0.f;
};

}  // namespace

RuvozBellowsEnd TSCDAT(Engine& e, RuvozBellowsArgs& a, BellowsChart chart) {
    return BellowsDesign(e, a, chart ? chart : POLCRV).run();
}

}  // namespace kalvo
