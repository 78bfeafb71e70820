// Reinforcement of one nozzle opening by the pressure-area balance. The capacity
//   C = Afs (fs z - P/2) + (Afb + Afi) (fb En - P/2) + Afp (fp' - P/2)
// of the shell, neck (outside and inside) and pad areas must reach the demand P Ap of the
// pressure-loaded area Ap. When it does not, a pad is sized (thickness, then diameter) or
// the neck is raised to the next pipe wall or plate step; a pad that holds is shrunk to the
// smallest diameter that still holds.

#include "nozzles/rein.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/codes.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/trace.h"
#include "core/words.h"
#include "core/input_ids.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

namespace pw = nozrec;        // pad record words
namespace hw = nozrec::part;  // words of the host and neck records

constexpr std::int64_t kStatusLevel = 1;
constexpr float kNoWall = 9999.f;            // the pipe table's marker: no thicker listed wall
constexpr float kPiCircumference = 3.1415f;  // pi of the circumferential limit
constexpr long kShapeCylinder = 0;
constexpr long kShapeEllipsoidal = code::value(code::Shape::Ellipsoidal);
constexpr long kShapeTorispherical = code::value(code::Shape::Torispherical);
constexpr long kShapeFlat = code::value(code::Shape::Flat);
constexpr long kFormThickened = 1;
constexpr long kFormOwnKind = 2;
constexpr float kSmallOpening = 0.14f;  // d <= 0.14 lso needs no check
constexpr float kAmbientF = 70.f, kAmbientC = 20.f;

// Kinds of reinforcement (pad record word 72).
constexpr float kKindNoPad = 15.f, kKindPad = 16.f, kKindThickened = 17.f, kKindForm2 = 18.f;

void statusLine(Engine& e, const std::string& text) {
    hostStatusLine(e, kStatusLevel,
                   "Nozzle reinforcement, component " +
                       std::to_string(toInt(e.run.rc(rc::CurrentComponent))) + ": " + text);
}

// PROP code 5 (allowable stress) of a material at a temperature.
float allowable(Engine& e, float material, float temperature) {
    PROP(e, propcode::Allowable, material, temperature, 0.f, 0.f);
    return e.materials.matProp(1);
}

// The arcsine of a ratio held to [-1, 1]; a held ratio is logged unless `quiet`.
float heldAsin(Engine& e, float ratio, bool quiet) {
    if (!(ratio <= 1.f)) {
        if (!quiet) statusLine(e, "arcsine argument above 1 held to 1");
        ratio = 1.f;
    } else if (ratio < -1.f) {
        ratio = -1.f;
    }
    return std::asin(ratio);
}

// One call's work values.
class Reinforcement {
  public:
    Reinforcement(Engine& e, ReinArgs& a) : e_(e), a_(a) {}
    void run();

  private:
    enum class Next { PadPass, NeckPass, Finish, Stop };

    void setUp();
    void materialPass();
    void walls();
    void neckPass();
    void padPass();
    Next decide();
    Next raiseNeck();
    bool substitute();
    float balancedPressure() const;
    float newColdPressure() const;
    void results();
    float rc(long w) const { return e_.run.rc(w); }

    Engine& e_;
    ReinArgs& a_;

    // Host and neck.
    float t_ = 0.f, De_ = 0.f, fs_ = 0.f, tr_ = 0.f, c_ = 0.f, hostMat_ = 0.f, K_ = 0.f, ds_ = 0.f,
          Rc_ = 0.f;
    long shape_ = 0;
    float En_ = 0.f, tn_ = 0.f, de_ = 0.f, fnb_ = 0.f, trn_ = 0.f, db_ = 0.f;
    long form_ = 0;
    float inch_ = 1.f, step_ = 0.f;

    // Material pass.
    float m_ = 0.f, fp_ = 0.f, fp0_ = 0.f, fb_ = 0.f, fpp_ = 0.f, ambient_ = kAmbientF;
    long padClass_ = 0;

    // Neck pass.
    float es_ = 0.f, esp_ = 0.f, eb_ = 0.f, d_ = 0.f, ris_ = 0.f, lso_ = 0.f;
    bool small_ = false;

    // Pad pass.
    float ep_ = 0.f, Dp_ = 0.f, S_ = 0.f, Ro_ = 0.f, Q_ = 0.f;
    float x_ = 0.f, k_ = 1.f, ls_ = 0.f, W_ = 0.f, Afs_ = 0.f, ebp_ = 0.f, lb_ = 0.f, Afb_ = 0.f,
          ebi_ = 0.f, lbi_ = 0.f, Afi_ = 0.f, Afp_ = 0.f, C_ = 0.f, Ap_ = 0.f,
          E_ = 0.f;
    float neckLeg_ = 0.f, inwardLeg_ = 0.f, padNeckLeg_ = 0.f, padShellLeg_ = 0.f;

    // Iteration state: 0 no success yet, 1 the balance held once, 2 a failed shrink undone
    // (or the thickened part raised after success).
    int state_ = 0;
    bool shrinkMark_ = false;
    bool padTried_ = false;      // a trial pad has been set since the last neck pass
    int thickenedFailures_ = 0;  // failed passes of the thickened neck before success
    float raised_ = 0.f;         // neck thickness after the last raise (0: none)
    int padPasses_ = 0, neckRaises_ = 0;
    bool notReinforced_ = false;  // a bound was reached
    bool quiet_ = false;          // a balance checked again: no messages, no log lines
};

void Reinforcement::setUp() {
    const PartRecord& H = a_.host;
    const PartRecord& N = a_.neck;
    t_ = H(hw::Thickness);
    De_ = H(hw::OD);
    fs_ = H(hw::Stress);
    tr_ = H(hw::Required);
    c_ = H(hw::Corrosion);
    hostMat_ = H(hw::Material);
    shape_ = toInt(H(hw::Shape));
    K_ = H(hw::EllipsoidRatio) > 0.f ? H(hw::EllipsoidRatio) : rc(rc::HeadEllipseRatio);
    ds_ = H(hw::Allowance);
    Rc_ = rc(rc::HeadCrownPercent);
    if (Rc_ > 50.f) Rc_ /= 100.f;
    En_ = N(hw::Efficiency);
    tn_ = N(hw::Thickness);
    de_ = N(hw::OD);
    fnb_ = N(hw::Stress);
    trn_ = N(hw::Required);
    db_ = N(hw::Allowance);
    form_ = toInt(a_.form);
    inch_ = rc(rc::LengthUnitsPerInch);
    step_ = rc(rc::LengthStep);
    for (long w = 1; w <= pw::LastClearedOutput; ++w) a_.out(w) = 0.f;
    m_ = a_.padMaterial;
    // The ambient temperature: 70 F under the ASME selector, 20 C otherwise; an SI or
    // metric run under the ASME selector holds temperatures in C, so 70 F is 21.111 C.
    const long units = toInt(rc(rc::UnitSystem));
    if (toInt(rc(rc::DesignCodeCopy)) < 2)
        ambient_ = units == code::value(code::UnitSystem::SI) ||
                           units == code::value(code::UnitSystem::Metric)
                       ? TMPCNV(kAmbientF, 1.f)
                       : kAmbientF;
    else  // 20 C in the job's units (68 F in a US job)
        ambient_ = units == code::value(code::UnitSystem::UsCustomary) ? TMPCNV(kAmbientC, 2.f)
                                                                         : kAmbientC;
}

void Reinforcement::materialPass() {
    state_ = 0;
    thickenedFailures_ = 0;
    float temp = a_.designTemp;
    PROP(e_, propcode::GeneralData, hostMat_, temp, 0.f, 0.f);
    temp = a_.designTemp;
    PROP(e_, propcode::GeneralData, m_, temp, 0.f, 0.f);
    padClass_ = toInt(e_.materials.matProp(matprop::GroupCode));
    fp_ = a_.givenPadStress > 0.f ? a_.givenPadStress : allowable(e_, m_, a_.designTemp);
    fp0_ = allowable(e_, m_, ambient_);
    a_.out(pw::NeckStressRatio) = fs_ > 0.f && fnb_ < fs_ ? fnb_ / fs_ : 1.f;
    a_.out(pw::PadStressRatio) = fs_ > 0.f && fp_ < fs_ ? fp_ / fs_ : 1.f;
    fb_ = std::min(fnb_, fs_);
    fpp_ = form_ == kFormThickened ? fb_ : std::min(fp_, fs_);
    if (De_ < de_) {
        // Value 2 names the nozzle's size input (the current component is its pad or the pad
        // of its dome part).
        const long pad = toInt(e_.run.rc(rc::CurrentComponent));
        const long n = pad >= slot::NozzleDomePad(1) ? pad - slot::NozzleDomePad(0)
                                                     : pad - slot::NozzlePad(0);
        const float size = slot::isNozzlePad(pad) ? static_cast<float>(in::NozzleSize(n)) : 0.f;
        PUTMSG(e_, code::msgno::HostBelowNeck, msg::Error, 0, 0, 0, De_, size);
    }
    a_.out(pw::ShellRequiredNet) = std::max(tr_ - c_ - ds_, 0.f);
    a_.out(pw::NeckRequiredNet) = trn_ - c_ - db_;
}

// The analysis walls of the shell and the neck less the corrosion allowance c_, the opening's
// diameter, the shell's inside radius at the opening and its influence length lso.
void Reinforcement::walls() {
    es_ = t_ - c_ - ds_;
    esp_ = std::max(es_, 0.f);
    eb_ = std::max(tn_ - c_ - db_, 0.f);
    d_ = de_ - 2.f * tn_ + 2.f * c_ + 2.f * db_;
    float span = De_ - es_;
    ris_ = (De_ - 2.f * es_) / 2.f;
    if (shape_ == kShapeEllipsoidal || shape_ == kShapeTorispherical) {
        ris_ = shape_ == kShapeEllipsoidal ? 0.45f * (De_ - 2.f * es_) * K_ : De_ * Rc_ + c_;
        span = 2.f * ris_ + es_;
    }
    const float product = span * esp_;
    lso_ = product > 0.f ? std::sqrt(product) : 0.f;
}

void Reinforcement::neckPass() {
    walls();
    if (!(lso_ > 0.f)) statusLine(e_, "no shell influence length: the shell adds no area");
    if (16.f * lso_ < d_)
        PUTMSG(e_, code::msgno::VeryLargeOpening, msg::Warning, 0, 0, 0, 16.f * lso_);
    small_ = lso_ > 0.f && d_ <= kSmallOpening * lso_;
    a_.out(pw::SmallOpening) = small_ ? 1.f : 0.f;
    // Pad start values.
    ep_ = a_.padThickness;
    Dp_ = a_.padDiameter;
    S_ = 0.f;
    Ro_ = de_;
    Q_ = 0.f;
    if (form_ == kFormThickened) {
        ep_ = 0.f;
        Dp_ = a_.padDiameter > 0.f ? a_.padDiameter : de_;
        Ro_ = Dp_;
        S_ = std::max((a_.padDiameter - de_) / 2.f, 0.f);
        Q_ = a_.padThickness;
    }
    shrinkMark_ = false;
    padTried_ = false;
}

float reinforcementLengthFactorImpl(float x) {
    if (x <= 4.f) return 1.f;
    if (x < 16.f) return 1.0833334f - x / 48.f;
    return 0.75f;
}

void Reinforcement::padPass() {
    const bool thickened = form_ == kFormThickened;
    x_ = lso_ > 0.f ? d_ / lso_ : 0.f;
    k_ = reinforcementLengthFactorImpl(x_);
    const float reach = 2.f * k_ * lso_;
    ls_ = 2.f * a_.available - Ro_;
    if (ls_ <= 0.f || ls_ > reach) ls_ = reach;
    if (!(ls_ > 0.f) && !quiet_)
        PUTMSG(e_, code::msgno::ShellLengthNotPositive, msg::Error, 0, 0, 0, ls_);
    W_ = (reach + Ro_) / 2.f + 0.00001f;
    const float Lc = shape_ == kShapeCylinder ? kPiCircumference * De_ / 2.f - Ro_ : De_ - Ro_;
    if (ls_ > Lc && a_.available <= W_) ls_ = Lc;
    if ((a_.f1 > 0.f && shape_ == kShapeEllipsoidal) ||
        (a_.f2 > 0.f && shape_ == kShapeTorispherical)) {
        const float L80 = 0.8f * De_ - Ro_;
        if (L80 > 0.f && L80 < ls_) ls_ = L80;
    }
    if (Dp_ > 2.f * W_) Dp_ = RNDINC(2.f * W_, -1.f, step_);
    Afs_ = es_ * ls_;
    if (toInt(rc(rc::NoShellArea)) == 1) Afs_ = 0.00001f;
    ebp_ = std::max(eb_ + S_, 0.f);
    const float lboArg = thickened ? (Ro_ - ebp_) * ebp_ : (de_ - eb_) * eb_;
    const float lbo = lboArg > 0.f ? std::sqrt(lboArg) : 0.f;
    lb_ = lbo;
    if (a_.padThickness > lbo) {
        if (!quiet_)
            PUTMSG(e_, code::msgno::PadCutToNeckLength, msg::Warning, 0, 0, 0, lbo,
                   a_.padThickness);
        if (thickened)
            Q_ = lbo;
        else
            ep_ = lbo;
    }
    Afb_ = 2.f * eb_ * (lb_ + esp_);
    if (a_.inwardProjection > 0.f) {
        ebi_ = std::max(ebp_ - c_, 0.f);
        const float Li = Ro_ - 2.f * c_ - (ebp_ - c_);
        const float root = Li * ebi_ > 0.f ? std::sqrt(Li * ebi_) : 0.f;
        lbi_ = std::min(0.5f * root, a_.inwardProjection - c_);
        Afi_ = 2.f * ebi_ * lbi_;
    } else {
        ebi_ = 0.f;
        Afi_ = 0.f;
        lbi_ = a_.inwardProjection;
    }
    // Fillet legs, reported only.
    const float tmin = std::min({es_, eb_, 0.75f * inch_});
    const float throat = std::min(0.7f * tmin, 0.25f * inch_);
    neckLeg_ = 1.41421f * throat;
    inwardLeg_ = a_.inwardProjection > 0.f ? std::min(neckLeg_, lbi_) : 0.f;
    padNeckLeg_ = padShellLeg_ = 0.f;
    if (ep_ > 0.f) {
        padNeckLeg_ = 0.5f * std::min({ep_, eb_, 0.75f * inch_}) / 0.707f;
        padShellLeg_ = 0.5f * std::min({ep_, es_, 0.75f * inch_}) / 0.707f;
    }
    if (!thickened) {
        if (Dp_ <= 0.f && ep_ > 0.f) Dp_ = RNDINC(ls_ + Ro_, 1.f, step_);
        Afp_ = Dp_ > Ro_ ? ep_ * (Dp_ - Ro_) : 0.f;
    } else {
        if (Q_ <= 0.f && S_ > 0.f) Q_ = RNDINC(lb_, 1.f, step_);
        Afp_ = 2.f * S_ * (Q_ + es_);
    }
    Afp_ = std::max(Afp_, 0.f);
    if (toInt(a_.attachmentType) == 2) {
        const float corner = 2.f * esp_ * ebp_;
        Afs_ += corner;
        Afb_ -= corner;
    }
    const float P2 = a_.pressure / 2.f;
    const float z = a_.jointFactor > 0.f && a_.jointFactor <= 1.f ? a_.jointFactor : 1.f;
    const float shellNeck = Afs_ * (fs_ * z - P2) + (Afb_ + Afi_) * (fb_ * En_ - P2);
    C_ = shellNeck + Afp_ * (fpp_ - P2);
    if (shape_ == kShapeCylinder || shape_ == kShapeFlat) {
        Ap_ = d_ * (lb_ + es_) + (De_ - 2.f * es_) / 2.f * (ls_ + 2.f * eb_ + d_ + 2.f * S_);
    } else {
        const float Rm = ris_ + es_ / 2.f;
        const float g = thickened ? Ro_ - ebp_ : de_ - eb_;
        const float thetaD = heldAsin(e_, ris_ > 0.f ? d_ / (2.f * ris_) : 2.f, quiet_);
        const float thetaB = heldAsin(e_, ris_ > 0.f ? g / (2.f * ris_) : 2.f, quiet_);
        const float alpha = (Rm > 0.f ? ls_ / (2.f * Rm) : 0.f) +
                            heldAsin(e_, Rm > 0.f ? (de_ + 2.f * S_) / (2.f * Rm) : 2.f, quiet_) - thetaD;
        const float cosB = std::cos(thetaB);
        const float h =
            lb_ + (cosB > 0.f ? es_ / cosB : 0.f) + ris_ * cosB - ris_ * std::cos(thetaD);
        Ap_ = h * d_ + alpha * ris_ * ris_ + 0.5f * d_ * ris_ * std::cos(thetaD);
    }
    E_ = shape_ == kShapeFlat ? 0.f : a_.pressure * Ap_;
}

Reinforcement::Next Reinforcement::decide() {
    const bool thickened = form_ == kFormThickened;
    if (small_) return Next::Finish;
    if (C_ >= E_) {
        if (state_ == 0) state_ = 1;
        if (state_ == 2 || thickened || a_.padDiameter > 0.f || ep_ <= 0.f || shrinkMark_)
            return Next::Finish;
        if (Dp_ - Ro_ > rc(rc::PadMargin)) {
            Dp_ -= rc(rc::PadDiameterStep);
        } else {
            Dp_ = RNDINC(Ro_ + rc(rc::PadMargin), 1.f, rc(rc::PadDiameterStep));
            shrinkMark_ = true;
        }
        return Next::PadPass;
    }
    if (state_ > 0 && !thickened) {
        Dp_ = RNDINC(Dp_ + rc(rc::PadDiameterStep), 1.f, rc(rc::PadDiameterStep));
        state_ = 2;
        return Next::PadPass;
    }
    if (state_ > 0) {
        Q_ += rc(rc::MinWeldSize);
        state_ = 2;
        return Next::PadPass;
    }
    if (Afp_ > 0.f && a_.padThickness > 0.f && a_.padDiameter > 0.f) return raiseNeck();
    if (thickened) {
        Q_ = a_.padThickness > 0.f ? a_.padThickness : 0.f;
        const bool keepGiven = a_.padDiameter > 0.f && thickenedFailures_ == 0;
        if (!keepGiven) {
            if (!(a_.padDiameter > 0.f) && Dp_ <= de_)
                Dp_ = de_ + 2.f * step_;
            else
                Dp_ += 2.f * step_;
        }
        ++thickenedFailures_;
        Dp_ = RNDINC(Dp_, 1.f, step_);
        Ro_ = Dp_;
        S_ = (Ro_ - de_) / 2.f;
        return Next::PadPass;
    }
    // Trial pad.
    Dp_ = a_.padDiameter > 0.f ? a_.padDiameter : 0.f;
    float et =
        rc(rc::StdPadThickness) > 0.f ? rc(rc::StdPadThickness) * rc(rc::StdLengthFactor) : 0.f;
    if (toInt(rc(rc::PadAsHostWall)) == 1) et = t_;
    if (padClass_ > code::kLastPipeClass) et = ROUG(e_, et, 1.f, m_);
    if (!padTried_)
        ep_ = a_.padThickness > 0.f ? a_.padThickness : et;
    else
        ep_ += step_;
    padTried_ = true;
    if (ep_ <= 1.5f * t_) return Next::PadPass;
    return raiseNeck();
}

Reinforcement::Next Reinforcement::raiseNeck() {
    if (neckRaises_ >= kMaxNeckRaises) {
        notReinforced_ = true;
        return Next::Stop;
    }
    ++neckRaises_;
    float temp = a_.designTemp;
    PROP(e_, propcode::GeneralData, a_.neck(hw::Material), temp, 0.f, 0.f);
    const long neckClass = toInt(e_.materials.matProp(matprop::GroupCode));
    const long typeIndex = toInt(e_.materials.matProp(matprop::TypeIndex));
    Afp_ = 0.f;
    if (neckClass < code::kLastPipeClass) {
        float od = 0.f;
        std::int64_t size = 0;
        PIPSIZ(e_, de_, 1, od, size);
        float wall = kNoWall;
        V_PIPSC(e_, typeIndex, size, 0, a_.neck(hw::Thickness) + 0.01f, wall);
        if (!(wall < kNoWall)) {
            statusLine(e_, "no thicker listed pipe wall: the neck keeps its wall");
            return Next::Stop;
        }
        a_.neck(hw::Thickness) = wall;
        tn_ = wall;
    } else {
        tn_ = ROUG(e_, tn_ + step_, 1.f, hostMat_);
    }
    raised_ = tn_;
    return Next::NeckPass;
}

bool Reinforcement::substitute() {
    if (a_.givenPadStress > 0.f) return false;
    float temp = a_.designTemp;
    PROP(e_, propcode::AboveBand, m_, temp, ep_, 0.f);
    const float other = e_.materials.matProp(1);
    if (!(other > 0.f) || other == m_) return false;
    m_ = other;
    a_.padMaterial = other;
    return true;
}

// The allowable pressure of the opening is the P at which the balance is exact. Every area
// carries its stress less P/2, so C(P) = K - P A/2 with A the sum of the areas and K = C + P0
// A/2 at the design pressure P0: P Ap = K - P A/2 gives P = K / (Ap + A/2). (C / Ap with C
// taken at P0 overstates it whenever the opening holds with a margin.) No number when the
// opening has no pressure-loaded area.
float Reinforcement::balancedPressure() const {
    const float areas = Afs_ + Afb_ + Afi_ + Afp_;
    const float balanced = Ap_ + areas / 2.f;
    if (Ap_ == 0.f || balanced == 0.f) return std::numeric_limits<float>::quiet_NaN();
    return (C_ + a_.pressure / 2.f * areas) / balanced;
}

// The allowable pressure of the opening new and cold: the balance of the opening as designed
// (its neck, its pad) on the walls without the corrosion allowance, every area at its
// allowable stress at the ambient temperature: the shell's and the neck's as their records
// keep them (at the side's cold temperature; at the ambient temperature from the material
// data when a record keeps none), the pad's fp0.
float Reinforcement::newColdPressure() const {
    Reinforcement cold(*this);
    cold.quiet_ = true;
    auto ambient = [&](float kept, float material) {
        return kept > 0.f ? kept : allowable(e_, material, ambient_);
    };
    const float fs0 = ambient(a_.host(hw::ColdStress), hostMat_);
    const float fn0 = ambient(a_.neck(hw::ColdStress), a_.neck(hw::Material));
    cold.fs_ = fs0;
    cold.fb_ = std::min(fn0, fs0);
    cold.fpp_ = form_ == kFormThickened ? cold.fb_ : std::min(fp0_, fs0);
    cold.c_ = 0.f;
    cold.walls();
    cold.padPass();
    return cold.balancedPressure();
}

void Reinforcement::results() {
    const bool thickened = form_ == kFormThickened;
    ReinforcementWords& o = a_.out;
    if (const float hot = balancedPressure(); std::isfinite(hot)) {
        o(pw::OpeningMawp) = hot;
        o(pw::OpeningMawpCold) = newColdPressure();
    }
    const bool dished = shape_ == kShapeEllipsoidal || shape_ == kShapeTorispherical;
    const float meanDiameter = dished ? 2.f * ris_ + es_ : De_ - es_;
    // Minimum wall of the neck: f es by the opening ratio rho = d / (De - es).
    if (meanDiameter != 0.f && form_ != kFormOwnKind) {
        const float rho = d_ / meanDiameter;
        const float f = rho < 0.2f ? 2.f : rho <= 0.6f ? 2.5f * (1.f - rho) : 1.f;
        const float tlim = f * esp_;
        const bool above = thickened ? tn_ > tlim : (ebp_ > tlim || ebi_ > tlim);
        if (above) PUTMSG(e_, code::msgno::NeckAboveMinimumWall, msg::Warning, 0, 0, 0, tlim);
    } else if (meanDiameter == 0.f) {
        statusLine(e_, "no shell mean diameter: the neck's minimum wall is not checked");
    }
    o(pw::PadNeckWeld) = padNeckLeg_;
    o(pw::PadShellWeld) = padShellLeg_;
    o(pw::NeckShellWeld) = padNeckLeg_ > 0.f ? 0.f : neckLeg_;
    o(pw::PadThickness) = thickened && S_ > 0.f ? Q_ : ep_;
    o(pw::PadDiameter) = Dp_ > 0.f && o(pw::PadThickness) > 0.f ? Dp_ : 0.f;
    o(pw::NeckSideDiameter) = ep_ == 0.f && Q_ == 0.f ? 0.f : (thickened && S_ > 0.f ? de_ : Ro_);
    o(pw::ShellArea) = Afs_ / 2.f;
    o(pw::NeckArea) = Afb_ / 2.f;
    o(pw::WeldArea) = 0.f;
    o(pw::PressureForce) = a_.pressure * Ap_ / 2.f;
    o(pw::PadArea) = Afp_ / 2.f;
    o(pw::InwardWeld) = inwardLeg_;
    o(pw::NeckLengthCounted) = lb_;
    o(pw::ZoneHalfWidthNeck) = (ls_ + (thickened ? Ro_ : de_)) / 2.f;
    o(pw::NeckRaisedThickness) = raised_;
    o(pw::PadMaterialUsed) = m_;
    o(pw::PadStress) = fp_;
    o(pw::ZoneHalfWidth) = (ls_ + Ro_) / 2.f;
    o(pw::InwardLength) = lbi_;
    o(pw::SmallOpening) = small_ ? 1.f : 0.f;
    o(pw::InwardArea) = Afi_ / 2.f;
    o(pw::ShellMeanDiameter) = meanDiameter;
    o(pw::ShellAnalysisThk) = esp_;
    o(pw::NeckMeanDiameter) = thickened ? Ro_ - ebp_ : de_ - eb_;
    o(pw::NeckAnalysisThk) = ebp_;
    const bool inward = a_.inwardProjection > 0.f;
    o(pw::InwardMeanDiameter) = inward ? Ro_ - 2.f * c_ - ebi_ : 0.f;
    o(pw::InwardThk) = inward ? ebi_ : 0.f;
    o(pw::ReinforcementForm) = static_cast<float>(form_);
    o(pw::Capacity) = C_ / 2.f;
    o(pw::HalfPressureArea) = Ap_ / 2.f;
    o(pw::SmallOpeningLimit) = kSmallOpening * lso_;
    o(pw::LengthFactor) = k_;
    o(pw::OpeningRatio) = x_;
    o(pw::ReinforcementKind) = form_ == kFormThickened ? kKindThickened
                               : form_ == kFormOwnKind ? kKindForm2
                               : ep_ > 0.f             ? kKindPad
                                                       : kKindNoPad;
    o(pw::AttachmentType) = a_.attachmentType;
    bool clean = true;
    for (long w = 1; w <= pw::LastReinforcementOutput; ++w)
        if (!std::isfinite(o(w))) {
            o(w) = 0.f;
            clean = false;
        }
    if (!clean) statusLine(e_, "a result that is no number was set to 0");
    if (notReinforced_)
        statusLine(e_, "opening not reinforced (pad slot " +
                           std::to_string(toInt(e_.run.rc(rc::CurrentComponent))) + ")");
    // An opening without a pad area is held by the shell and the neck alone: the pad's
    // allowable stresses do not characterise it, so none is stored with its pressures.
    const bool pad = Afp_ > 0.f;
    if (!small_ && std::isfinite(o(pw::OpeningMawp)) && std::isfinite(o(pw::OpeningMawpCold)))
        MAWP(e_, e_.run.rc(rc::CurrentComponent), a_.designTemp, pad ? fp_ : 0.f,
             o(pw::OpeningMawp), ambient_, pad ? fp0_ : 0.f, o(pw::OpeningMawpCold));
}

void Reinforcement::run() {
    setUp();
    for (int restart = 0;; ++restart) {
        materialPass();
        Next next = Next::NeckPass;
        while (next == Next::NeckPass) {
            neckPass();
            next = Next::PadPass;
            while (next == Next::PadPass) {
                if (padPasses_ >= kMaxPadPasses) {
                    notReinforced_ = true;
                    next = Next::Stop;
                    break;
                }
                ++padPasses_;
                padPass();
                next = decide();
            }
        }
        if (next == Next::Stop || !substitute()) break;
        if (restart + 1 >= kMaxMaterialRestarts) {
            statusLine(e_, "pad material substituted " + std::to_string(kMaxMaterialRestarts) +
                               " times: the last material stands");
            break;
        }
    }
    results();
}

}  // namespace

float reinforcementLengthFactor(float x) {
    return reinforcementLengthFactorImpl(x);
}

void REIN(Engine& e, ReinArgs& a) {
    const TraceCtl& trace = e.run.trace;
    if (trace.tracing() && trace.word(TraceCtl::kFirstTag) == "REIN") {
        consoleLine(
            e, format(" REINF %g %g %g %g %g %g %g %g %g %g %g %g %g %lld %g %g %g %g %g "
                      "%g %g %g %g",
                      double(a.givenPadStress), double(a.neckLimit2), double(a.inwardProjection),
                      double(a.available), double(a.neckLimit1), double(a.padThickness),
                      double(a.padDiameter), double(a.padMaterial), double(a.designTemp),
                      double(a.selector), double(a.nominalLeg), double(a.f1), double(a.f2),
                      static_cast<long long>(a.integer16), double(a.generalCell17),
                      double(a.designCode18), double(a.pressure), double(a.form), double(a.value21),
                      double(a.radialOffset), double(a.attachmentType), double(a.jointFactor),
                      double(a.generalCell25)));
    }
    TraceScope scope(e.run.trace, "REIN");
    Reinforcement(e, a).run();
}

}  // namespace kalvo
