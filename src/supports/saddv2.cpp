// The ASME Section VIII Division 2 check of a horizontal shell on two saddles (paragraph
// 4.15, Zick's method in the Division 2 form): moments and shear, longitudinal stresses at
// midspan and at the saddles, shear in the shell and in the heads, the additional head
// stress, the circumferential stresses at the shell bottom and at the saddle horn (with or
// without a wear plate), the horizontal force on the saddle and a warning for every stress
// above its allowable. Saddle 1 stands at the front head (component 47), saddle 2 at the
// rear head (component 48). Inputs and results stay in the Engine's support state for the
// report and the summary results of the same run.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/saddle_div2.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;
namespace cyl = cells::cylinder;
namespace cov = cells::cover;
namespace gen = cells::general;
namespace sid = cells::side;

constexpr float kPi = 3.1415927f;
constexpr float kPiK71 = 3.1416f;  // the wear-plate horn coefficient's own value of pi
constexpr std::int64_t kStatusLevel = 1;
constexpr std::int64_t kSaddle1 = 47;  // component of saddle 1; saddle 2 is 48
constexpr long kCompressiveRaised = 2;  // input 1105: K = 1.35 for the compressive allowable
constexpr long kRingInPlane = 2;        // input 1195: a ring in the plane of the saddle
constexpr long kHeadTorispherical = 2;  // head type whose sigma5 takes the Ri / h2 factor
constexpr long kStrongClassLast = 2;    // material classes up to 2 take 0.8 S for shear
constexpr float kBottomFactor = 0.1f;   // k of the shell-bottom stress
constexpr float kUsStep = 0.0625f;      // rounding step of the wear-plate width, in
constexpr float kMetricStep = 1.f;      //   and mm

// Horn coefficient from K6 by the ratio rho = A / Rm; a ratio that fails every comparison
// takes K6.
float hornCoefficient(float k6, float rho) {
    if (rho <= 0.5f) return k6 / 4.f;
    // This branch joins the two plateaus without a step: it gives 0.25 K6 at rho 0.5, 0.625 K6 at
    // 0.75 and reaches K6 at 1.
    if (rho > 0.5f && rho < 1.f) return 1.5f * k6 * rho - 0.5f * k6;
    return k6;
}

// K6 for the half angle beta at the horn.
float coefficientK6(float beta, float pi) {
    // Beta is in radians and must not be 0, since r and several terms divide by it. The caller
    // passes its own pi, so that K6 and the wear-plate coefficient each keep one value of pi
    // throughout.
    const float s = std::sin(beta), c = std::cos(beta), r = s / beta;
    // The bracket x stands in the numerator and the denominator. For a contact angle of 120
    // degrees beta is 2.0944, x is about -0.2257 and K6 comes out near 0.0528.
    const float x = r * r - 0.5f - std::sin(2.f * beta) / (4.f * beta);
    return (0.75f * c * r * r - 5.f * s * c * c / (4.f * beta) + c * c * c / 2.f -
            s / (4.f * beta) + c / 4.f - beta * s * x) /
           (2.f * pi * x);
}

// Stores a 64-bit integer as raw bytes over two neighbouring float words. Neither word means
// anything when read as a float, which is why sweep() has to step over them.
void putInt(SaddleDiv2Results& r, long word, std::int64_t v) {
    r(word + 1);  // both words lie inside the block
    std::memcpy(&r(word), &v, sizeof v);
}

// One analysis of both saddles. The members carry the values from step to step, while in_ and r_
// refer to the engine's own state, so each write there is visible outside at once.
class SaddleDiv2 {
  public:
    explicit SaddleDiv2(Engine& e)
        : e_(e), m_(e.master), in_(e.supports.saddleDiv2Inputs), r_(e.supports.saddleDiv2) {}

    // The order is fixed: geometry() needs the loaded inputs and head data, coefficients() needs
    // theta_ from geometry(), and saddle() needs both. The sweep comes last because it tests the
    // finished words.
    void run() {
        load();
        zeroAtEntry();
        // The negated comparisons also catch a load that is not a number. One positive load is
        // enough to go on, and then both saddles are calculated.
        if (!(q_[0] > 0.f) && !(q_[1] > 0.f)) {
            // No saddle reactions were formed: a check for no load would pass every rule.
            r_.fill(0.f);
            // The component is set before the message is put, in the same order as in saddle().
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(kSaddle1);
            PUTMSG(e_, code::msgno::SaddleLoadsMissing, msg::Warning, 0, 0, 0, q_[0], q_[1], 1.f,
                   1.f);
            status(" SADDV2 - no saddle loads: no Division 2 saddle results");
            return;
        }
        geometry();
        coefficients();
        if (ring_ == kRingInPlane && !(in_(sdv2::RingAreaGiven) > 0.f))
            status(" SADDV2 - ring in the plane of the saddle: no ring data, no ring stresses");
        // Each pass writes its own half of the pair words, but single words such as Tau1Work are
        // shared, so the second saddle overwrites what the first left there.
        for (int n = 0; n < 2; ++n) saddle(n);
        sweep();
    }

  private:
    float input(long id) const { return e_.input.cell(id); }
    // A ring in the plane of the saddle stiffens the shell only when it has a section: with
    // input 1195 = 2 and no ring area, the shell's shear, circumferential and horn stresses
    // are those of the bare shell (no ring-stiffened tau1).
    bool ringActs() const {
        return ring_ == kRingInPlane && in_(sdv2::RingAreaGiven) > 0.f;
    }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }

    // The inputs of the analysis.
    void load() {
        // Cell values are read as floats, so codes and options pass through toInt before they are
        // compared.
        const float unitCell = m_.M(gen::UnitSystem);
        unit_ = toInt(unitCell);
        in_(sdv2::Kind) = m_.M(gen::ExchangerKind);
        in_(sdv2::AngleDegrees) = m_.M(sup::SaddleAngle);
        in_(sdv2::SaddleWidth) = m_.M(sup::BasePlateDepth);
        in_(sdv2::WearThickness) = m_.M(sup::SaddleWearPlate);
        // This distance only caps the least wear-plate width in geometry(); the moments and
        // stresses use the two distances in a_.
        as_ = m_.M(sup::Distance, slot::FirstSupport);
        const float wearMaterial = m_.M(sup::WearPlateMaterial);
        if (wearMaterial > 0.f) {
            float temperature = m_.M(sid::ShellSideDesignTemp);
            // PROP hands its result back through matProp(1), so it is read right after the call.
            PROP(e_, propcode::Allowable, wearMaterial, temperature, 0.f, 0.f);
            in_(sdv2::WearAllowable) = e_.materials.matProp(1);
        }
        pd_ = m_.M(sid::DesignPressure, slot::ShellSide);
        // A kettle cylinder with a positive outside diameter takes the place of the shell for
        // diameter, thickness and length together, so the three always describe the same cylinder.
        long shell = slot::Shell;
        if (m_.M(col::OD, slot::KettleCylinder) > 0.f) shell = slot::KettleCylinder;
        do_ = m_.M(col::OD, shell);
        tn_ = m_.M(col::Thickness, shell);
        in_(sdv2::Length) = m_.M(cyl::AxialLength, shell);
        const Div2MatRecA& mat = e_.div2.recA(1);
        c_ = mat(div2w::CorrosionAllowance);
        s_ = mat(div2w::Allowable);
        modulus_ = mat(div2w::Modulus);
        shellClass_ = mat.typeCode();
        in_(sdv2::ShellMaterial) = static_cast<float>(mat.material());
        factor_ = m_.M(cyl::EfficiencyUsed, slot::Efficiency(slot::Shell));
        // Index 0 is saddle 1 and index 1 is saddle 2, here and in the other two-element arrays.
        q_ = {m_.M(sup::SaddleLoad1), m_.M(sup::SaddleLoad2)};
        a_ = {m_.M(sup::SaddleEnd1), m_.M(sup::SaddleEnd2)};
        const float kopt = input(in::RaisedAllowableOption);
        kopt_ = toInt(kopt);
        const float ring = input(in::SaddleShearOption);
        ring_ = toInt(ring);
        if (input(in::SaddleWearPlateWidth) > 0.f)
            in_(sdv2::WearWidthGiven) = input(in::SaddleWearPlateWidth);
    }

    // The results that only some inputs set start each analysis at zero.
    void zeroAtEntry() {
        const auto zero = [this](long first, long count) {
            for (long w = first; w < first + count; ++w) r_(w) = 0.f;
        };
        // A depth of 0 stands for a saddle without head data. In saddle() it turns the head term
        // into 1, so the moments become those of a shell with flat ends.
        for (long w : {sdv2::HeadDepth, sdv2::HeadDepth + 1}) in_(w) = 0.f;
        zero(sdv2::HeadType, 2);
        zero(sdv2::HeadThickness, 2);
        zero(sdv2::Tau1, 4);  // tau1 and tau3 pairs
        zero(sdv2::Tau, 2);
        zero(sdv2::Tau1Work, 6);  // tau1, the tau2 pair, tau3 and the tau3* pair
        zero(sdv2::ShearAllowable, 3);
        zero(sdv2::Sigma3Stiff, 4);
        zero(sdv2::Sigma5, 2);
        zero(sdv2::Sigma5Copy, 2);
        zero(sdv2::Sigma6, 2);
        zero(sdv2::Sigma6Ring, 4);  // with ring, and the governing pair
        zero(sdv2::Sigma7Short, 4);  // sigma7* and the governing pair
        zero(sdv2::RingStresses, 2 * sdv2::RingStressPairs);
        // A head thickness of 0 makes saddle() leave out the head shear and sigma5.
        th_ = {0.f, 0.f};
        headClass_ = {0, 0};
        // The head radii and allowables stay as an earlier analysis of the run left them.
        ri_ = {r_(sdv2::HeadRadius), r_(sdv2::HeadRadius + 1)};
        sh_ = {r_(sdv2::HeadAllowable), r_(sdv2::HeadAllowable + 1)};
        // The head data must follow the zeroing, because it fills some of the words just cleared.
        headData();
    }

    // Head data of the saddles: the shell cover at the rear, then the heads of a unit
    // without tube bundle.
    void headData() {
        const float rearEnd = input(in::RearHeadType);
        // Only the rear entry is set here; the depth of the shell cover then enters the moments
        // and the shear force of saddle 2.
        if (toInt(rearEnd) == code::value(code::RearHead::U)) {
            const Div2MatRecB& cover = e_.div2.recB(3);
            in_(sdv2::HeadDepth + 1) = m_.M(cyl::AxialLength, slot::ShellCover);
            // The radius is that of the corroded head: an inside diameter of 1000 with an
            // allowance of 3 gives 503.
            ri_[1] = cover(div2w::CoverInsideDiameter) / 2.f + cover(div2w::CoverCorrosion);
            r_(sdv2::HeadType + 1) = m_.M(col::TypeCode, slot::ShellCover);
            headClass_[1] = e_.div2.recB(2).typeCode();
        }
        // This block runs second, so for a unit without bundle its values replace those the shell
        // cover may have set at the rear.
        if (code::is(in_(sdv2::Kind), code::ExchangerKind::NoBundle)) {
            const std::array<long, 2> covers{slot::FrontCover, slot::RearCover};
            for (std::size_t n = 0; n < 2; ++n) {
                const Div2MatRecB& rec = e_.div2.recB(static_cast<long>(n) + 1);
                const long c = covers[n];
                in_(sdv2::HeadDepth + static_cast<long>(n)) = m_.M(cov::FinalLength, c);
                ri_[n] = rec(div2w::CoverInsideDiameter) / 2.f + rec(div2w::CoverCorrosion);
                r_(sdv2::HeadType + static_cast<long>(n)) = m_.M(col::TypeCode, c);
                // The thickness is taken after corrosion, to match the enlarged radius.
                th_[n] = m_.M(col::Thickness, c) - rec(div2w::CoverCorrosion);
                sh_[n] = rec(div2w::Allowable);
                headClass_[n] = rec.typeCode();
            }
        }
        // The working arrays are copied to the results in one place, after both branches, so that
        // the stored words agree with what saddle() calculates from.
        for (long n = 0; n < 2; ++n) {
            const auto i = static_cast<std::size_t>(n);
            r_(sdv2::HeadThickness + n) = th_[i];
            r_(sdv2::HeadRadius + n) = ri_[i];
            r_(sdv2::HeadAllowable + n) = sh_[i];
            r_(sdv2::HeadClass + n) = static_cast<float>(headClass_[i]);
        }
    }

    // Geometry and allowables of the shell, once for both saddles.
    void geometry() {
        // Corrosion is taken off the inside, so the outside diameter stays. With a diameter of
        // 1000, a thickness of 12 and an allowance of 2, t_ is 10 and rm_ is 495.
        t_ = tn_ - c_;
        rm_ = (do_ - t_) / 2.f;
        in_(sdv2::Thickness) = t_;
        in_(sdv2::MeanRadius) = rm_;
        const float rt = rm_ * t_;
        // This is the length of shell on each side of the saddle that helps to carry the load,
        // about 54.9 for radius 495 and thickness 10. The guard keeps a negative product away from
        // the square root.
        const float spread = rt > 0.f ? 0.78f * std::sqrt(rt) : 0.f;
        x_ = spread;
        const float b = in_(sdv2::SaddleWidth);
        // The factor 1.56 is twice 0.78, one spread for each side. A saddle 200 wide with the
        // spread above gives about 309.8, unless twice the support distance is smaller.
        const float b1m = std::min(b + 1.56f * (rt > 0.f ? std::sqrt(rt) : 0.f), 2.f * as_);
        in_(sdv2::WearWidthMin) = b1m;
        const float step = unit_ <= code::value(code::UnitSystem::UsCustomary) ? kUsStep
                                                                               : kMetricStep;
        const float b1u = in_(sdv2::WearWidthGiven);
        // A given width is used as it stands; only the derived one is rounded. The unrounded
        // minimum stays in its own word, because the stresses with the wear plate use that one.
        in_(sdv2::WearWidth) = b1u > 0.f ? b1u : RNDINC(b1m, 1.f, step);
        theta_ = in_(sdv2::AngleDegrees) * kPi / 180.f;
        // The wear plate reaches past the saddle by a twelfth of the contact angle, so 120 degrees
        // become 130.
        theta1_ = theta_ + theta_ / 12.f;
        tr_ = in_(sdv2::WearThickness);
        in_(sdv2::WearAngleDegrees) = tr_ > 0.f ? theta1_ * 180.f / kPi : 0.f;
        float fp = 1.f;
        // The pressure is scaled to the unit of the stresses, since sigmaM_ is added to them. In
        // SI a pressure of 10 becomes 1, and with radius 495 and thickness 10 sigmaM_ is 24.75.
        if (unit_ == code::value(code::UnitSystem::SI)) fp = 0.1f;
        if (unit_ == code::value(code::UnitSystem::Metric)) fp = 0.01f;
        p_ = fp * pd_;
        sigmaM_ = t_ > 0.f ? p_ * rm_ / (2.f * t_) : 0.f;
        const float sr = in_(sdv2::WearAllowable);
        // With allowables for both shell and wear plate the weaker one limits the shell bottom;
        // without one for the plate the shell's own applies.
        sigma6a_ = s_ > 0.f && sr > 0.f ? std::min(s_, sr) : s_;
        ratio_ = s_ > 0.f ? sr / s_ : 0.f;
        // The cap gives no credit for a plate stronger than the shell. Allowables of 120 and 150
        // give 0.8, and a plate without an allowable gives 0 and so adds no thickness.
        eta_ = std::min(ratio_, 1.f);

        r_(sdv2::ShellBottomAllowable) = sigma6a_;
        r_(sdv2::SigmaM) = sigmaM_;
        r_(sdv2::LongitudinalAllowable) = s_ * factor_;
        putInt(r_, sdv2::CompressiveOption, kopt_);
        k_ = kopt_ == kCompressiveRaised ? 1.35f : 1.f;
        r_(sdv2::CompressiveFactor) = k_;
        r_(sdv2::Modulus) = modulus_;
        // The limit rises with thickness over radius: 10 over 495 with a modulus of 200000 gives
        // about 252.5, or 340.9 with the raised factor.
        sc_ = rm_ > 0.f ? k_ * t_ * modulus_ / (16.f * rm_) : 0.f;
        r_(sdv2::CompressiveAllowable) = sc_;
        r_(sdv2::Factor) = factor_;
        r_(sdv2::Allowable) = s_;
        r_(sdv2::WearAllowableCopy) = sr;
        putInt(r_, sdv2::RingOption, ring_);
        r_(sdv2::ShellClass) = static_cast<float>(shellClass_);
        r_(sdv2::Spread1) = x_;
        r_(sdv2::Spread2) = x_;
        r_(sdv2::SpreadSource) = spread;
        r_(sdv2::SpreadSource + 1) = spread;
        r_(sdv2::HornLengthLimit) = 8.f * rm_;
        r_(sdv2::WearRatio) = ratio_;
        r_(sdv2::WearRatioCapped) = eta_;
        r_(sdv2::HornAllowable) = 1.25f * s_;
        r_(sdv2::RingHornAllowable) = 1.25f * in_(sdv2::RingAllowable);
        r_(sdv2::BottomFactor) = kBottomFactor;
        // This takes any option above 1, while ringActs() asks for exactly 2. With another option
        // above 1 the ring stresses are still formed, but longitudinal stress and shear stay those
        // of the bare shell.
        r_(sdv2::RingAreaUsed) = ring_ > 1 ? in_(sdv2::RingAreaGiven) : 0.f;
    }

    // The angles and coefficients of the saddle: the same for both saddles.
    void coefficients() {
        const float th = theta_;
        // The angles are in radians. A contact angle of 120 degrees gives delta 80, alpha 114 and
        // beta 120 degrees.
        const float delta = kPi / 6.f + 5.f * th / 12.f;
        const float alpha = 0.95f * (kPi - th / 2.f);
        const float beta = kPi - th / 2.f;
        const float gamma = (7.8668f * in_(sdv2::AngleDegrees) - 158.58f) * kPi / 180.f;
        r_(sdv2::Theta) = th;
        r_(sdv2::Delta) = delta;
        r_(sdv2::Alpha) = alpha;
        r_(sdv2::Beta) = beta;

        const float sd = std::sin(delta), cd = std::cos(delta);
        // K1 and K1* share this numerator and differ in the divisor. At 120 degrees they are about
        // 0.107 and 0.192, so a bare shell resists the saddle moment with only a part of its
        // section.
        const float top = delta + sd * cd - 2.f * sd * sd / delta;
        r_(sdv2::K1) = top / (kPi * (sd / delta - cd));
        r_(sdv2::K1Star) = top / (kPi * (1.f - sd / delta));

        const float sa = std::sin(alpha), ca = std::cos(alpha);
        // K2 to K5 all divide by this term. At 120 degrees it is about 0.780, which gives K2
        // 1.171, K3 0.880, K4 0.401 and K5 0.760.
        const float d = kPi - alpha + sa * ca;
        r_(sdv2::K2) = sa / d;
        r_(sdv2::K3) = (sa / kPi) * (alpha - sa * ca) / d;
        r_(sdv2::K4) = 0.375f * sa * sa / d;
        r_(sdv2::K5) = (1.f + ca) / d;

        const float sb = std::sin(beta), cb = std::cos(beta), rb = sb / beta;
        // K8 uses the same bracket as coefficientK6(), so a change to one must be made in the
        // other.
        const float x = rb * rb - 0.5f - std::sin(2.f * beta) / (4.f * beta);
        r_(sdv2::K6) = coefficientK6(beta, kPi);
        r_(sdv2::K8) = cb *
                           (1.f - std::cos(2.f * beta) / 4.f + 9.f * sb * cb / (4.f * beta) -
                            3.f * rb * rb) /
                           (2.f * kPi * x) +
                       beta * sb / (2.f * kPi);
        const float cot = cb / sb;
        const float sg = std::sin(gamma), cg = std::cos(gamma);
        r_(sdv2::K9) = (((kPi - beta) * cot - 0.5f) * cg + gamma * sg) / (2.f * kPi);
        r_(sdv2::K10) =
            (gamma * sg + cg * ((kPi - beta) * cot + 1.5f) - (kPi - beta) / sb) / (2.f * kPi);
        // K11 is the share of the load that pushes the saddle apart, about 0.204 at 120 degrees.
        r_(sdv2::K11) = (cb + 1.f - 0.5f * sb * sb) / (kPi - beta + sb * cb);
    }

    // Clears every pair word of saddle n (0 or 1).
    void clearSaddle(long n) {
        for (long w : {sdv2::MomentSaddle,    sdv2::MomentMidspan, sdv2::ShearForce,
                       sdv2::Load,            sdv2::Distance,      sdv2::HornK7,
                       sdv2::Sigma1,          sdv2::Sigma2,        sdv2::Sigma3Stiff,
                       sdv2::Sigma4Stiff,     sdv2::Sigma3Plain,   sdv2::Sigma4Plain,
                       sdv2::Sigma3,          sdv2::Sigma4,        sdv2::Sigma5,
                       sdv2::Tau1,            sdv2::Tau3,          sdv2::Tau,
                       sdv2::Sigma6,          sdv2::Sigma6Wear,    sdv2::Sigma6Ring,
                       sdv2::Sigma6Governing, sdv2::Sigma7,        sdv2::Sigma7Short,
                       sdv2::Sigma7Governing, sdv2::Sigma7Wear,    sdv2::Sigma7WearShort,
                       sdv2::Sigma71,         sdv2::Sigma71Short,  sdv2::SaddleForce,
                       sdv2::Tau2,            sdv2::TauHead,       sdv2::Sigma5Copy,
                       sdv2::HeadAllowable125, sdv2::HeadShearAllowable, sdv2::HornMoment})
            r_(w + n) = 0.f;
        for (long p = 0; p < sdv2::RingStressPairs; ++p) r_(sdv2::RingStresses + 2 * p + n) = 0.f;
        in_(sdv2::Rho + n) = 0.f;
    }

    void saddle(int index) {
        const long n = index;
        const auto i = static_cast<std::size_t>(index);
        const std::int64_t component = kSaddle1 + n;
        const float q = q_[i], a = a_[i], l = in_(sdv2::Length);
        // The test also turns away infinities and values that are not numbers, so the divisions by
        // radius, length and thickness below have usable divisors.
        const auto positive = [](float v) { return v > 0.f && std::isfinite(v); };
        if (!positive(t_) || !positive(rm_) || !positive(l) || !positive(a) || !positive(s_)) {
            // Without this the words could still show an earlier analysis. Only this saddle is
            // given up; the other one gets its own test.
            clearSaddle(n);
            status(" SADDV2 - component " + std::to_string(component) +
                   ": no shell thickness, radius, length, saddle distance or allowable;"
                   " no saddle stresses");
            // A saddle that is not checked is reported, not passed with zero stresses.
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(component);
            PUTMSG(e_, code::msgno::SaddleCheckNotRun, msg::Warning, 0, 0, 0, a, t_, 1.f, 1.f);
            return;
        }
        const float h2 = in_(sdv2::HeadDepth + n), rm = rm_, t = t_;
        const float rr = rm * rm - h2 * h2;
        // Worked case without head depth: load 100000, distance 600, length 6000 and radius 495
        // give m1 near -3.96 million, m2 near 92.0 million and tf 80000.
        const float headTerm = 1.f + 4.f * h2 / (3.f * l);
        const float m1 = -q * a * (1.f - (1.f - a / l + rr / (2.f * a * l)) / headTerm);
        const float m2 = (q * l / 4.f) * ((1.f + 2.f * rr / (l * l)) / headTerm - 4.f * a / l);
        const float tf = q * (l - 2.f * a) / (l + 4.f * h2 / 3.f);
        r_(sdv2::MomentSaddle + n) = m1;
        r_(sdv2::MomentMidspan + n) = m2;
        r_(sdv2::ShearForce + n) = tf;
        r_(sdv2::Load + n) = q;
        r_(sdv2::Distance + n) = a;

        // Despite its name this is the section modulus of the thin shell, not a stiffening ring. A
        // positive midspan moment lowers sigma1 and raises sigma2 by the same amount around the
        // pressure stress.
        const float ring = kPi * rm * rm * t;
        const float s1 = sigmaM_ - m2 / ring, s2 = sigmaM_ + m2 / ring;
        r_(sdv2::Sigma1 + n) = s1;
        r_(sdv2::Sigma2 + n) = s2;
        // Both forms are kept: the stiffened pair uses the full section, the plain pair the
        // section reduced by K1 and K1*. The choice between them comes further down, once rho is
        // known.
        r_(sdv2::Sigma3Stiff + n) = sigmaM_ - m1 / ring;
        r_(sdv2::Sigma4Stiff + n) = sigmaM_ + m1 / ring;
        r_(sdv2::Sigma3Plain + n) = sigmaM_ - m1 / (r_(sdv2::K1) * ring);
        r_(sdv2::Sigma4Plain + n) = sigmaM_ + m1 / (r_(sdv2::K1Star) * ring);

        const float rho = a / rm;
        in_(sdv2::Rho + n) = rho;
        const float k7 = hornCoefficient(r_(sdv2::K6), rho);
        r_(sdv2::HornK7 + n) = k7;

        // All three shears are formed first; the branches near the end keep one of them as the
        // governing tau.
        const float tau1 = tf / (kPi * rm * t);
        const float tau2 = r_(sdv2::K2) * tf / (rm * t);
        const float tau3 = r_(sdv2::K3) * q / (rm * t);
        r_(sdv2::Tau1Work) = tau1;
        r_(sdv2::Tau3Work) = tau3;

        const float th = th_[i], ri = ri_[i];
        // The head takes part only when it has a thickness and the saddle stands within half a
        // radius of it. At exactly 0.5 these head stresses appear together with tau2 in the shell.
        if (th > 0.f && rho <= 0.5f) {
            r_(sdv2::TauHead + n) = r_(sdv2::K3) * q / (rm * th);
            float s5 = r_(sdv2::K4) * q / (rm * th) + p_ * ri / (2.f * th);
            // For this head type the pressure term grows by ri over h2: a radius of 500 and a
            // depth of 250 double it.
            if (toInt(r_(sdv2::HeadType + n)) == kHeadTorispherical)
                s5 = r_(sdv2::K4) * q / (rm * th) + (p_ * ri / (2.f * th)) * (ri / h2);
            r_(sdv2::Sigma5 + n) = s5;
            r_(sdv2::Sigma5Copy + n) = s5;
        }
        r_(sdv2::HeadAllowable125 + n) = 1.25f * sh_[i];
        // The moment is cut to a whole number toward zero, so 7.9 is stored as 7.
        r_(sdv2::HornMoment + n) = std::trunc(k7 * q * rm);

        const float k5qk = r_(sdv2::K5) * q * kBottomFactor;
        const float b = in_(sdv2::SaddleWidth), bx = b + 2.f * x_;
        // From a length of eight radii on, the horn stress no longer depends on the length. For a
        // radius of 495 the limit is 3960.
        const bool longShell = l >= 8.f * rm;
        r_(sdv2::Sigma6 + n) = -k5qk / (t * bx);
        r_(sdv2::Sigma6Governing + n) = r_(sdv2::Sigma6 + n);
        // Direct compression and bending are both negative for a positive load, so the check takes
        // the absolute value. The two forms meet at the limit: with l = 8 rm, the factor 12 rm / l
        // becomes 3 / 2.
        const auto horn = [&](float thick, float width, float k) {
            const float direct = -q / (4.f * thick * width);
            return longShell ? direct - 3.f * k * q / (2.f * thick * thick)
                             : direct - 12.f * k * q * rm / (l * thick * thick);
        };
        const long hornWord = longShell ? sdv2::Sigma7 : sdv2::Sigma7Short;
        r_(hornWord + n) = horn(t, bx, k7);
        r_(sdv2::Sigma7Governing + n) = r_(hornWord + n);
        // With a wear plate the governing words move from the bare shell to shell and plate
        // together. A shell of 10 and a plate of 10 with eta 0.8 act as 18.
        if (tr_ > 0.f) {
            const float te = t + eta_ * tr_, b1m = in_(sdv2::WearWidthMin);
            r_(sdv2::Sigma6Wear + n) = -k5qk / (b1m * te);
            r_(sdv2::Sigma6Governing + n) = r_(sdv2::Sigma6Wear + n);
            const long wearWord = longShell ? sdv2::Sigma7Wear : sdv2::Sigma7WearShort;
            r_(wearWord + n) = horn(te, b1m, k7);
            r_(sdv2::Sigma7Governing + n) = r_(wearWord + n);
            // A plate more than twice as thick as the shell calls for a check at its edge, where
            // the shell stands alone: shell thickness, the plate's wider angle and the plate width
            // plus both spreads. This result becomes the governing one.
            if (tr_ > 2.f * t) {
                float k71 = 0.f;
                SADK71(rho, theta1_, k71);
                const long edgeWord = longShell ? sdv2::Sigma71 : sdv2::Sigma71Short;
                r_(edgeWord + n) = horn(t, in_(sdv2::WearWidth) + 2.f * x_, k71);
                r_(sdv2::Sigma7Governing + n) = r_(edgeWord + n);
            }
        }
        // This must follow the wear-plate step, because a ring replaces the governing shell-bottom
        // stress set there.
        ringStresses(n, q, k5qk, b);

        r_(sdv2::SaddleForce + n) = r_(sdv2::K11) * q;
        const auto shearShare = [](std::int64_t cls) { return cls <= kStrongClassLast ? 0.8f : 0.6f; };
        r_(sdv2::ShearAllowable) = s_ * shearShare(shellClass_);
        r_(sdv2::HeadShearAllowable + n) = sh_[i] * shearShare(headClass_[i]);

        // The reduced section applies only when neither a nearby head nor a ring stiffens the
        // shell.
        const bool plain = rho >= 0.5f && !ringActs();
        r_(sdv2::Sigma3 + n) = r_((plain ? sdv2::Sigma3Plain : sdv2::Sigma3Stiff) + n);
        r_(sdv2::Sigma4 + n) = r_((plain ? sdv2::Sigma4Plain : sdv2::Sigma4Stiff) + n);

        // An acting ring gives tau1, a saddle far from the head tau2 and one near the head tau3.
        // The work words of the shears not chosen are set to 0, so only the one in use is left
        // there.
        if (ringActs()) {
            r_(sdv2::Tau + n) = tau1;
            r_(sdv2::Tau1 + n) = tau1;
            r_(sdv2::Tau2 + n) = 0.f;
            r_(sdv2::Tau3Work) = 0.f;
        } else if (rho >= 0.5f) {
            r_(sdv2::Tau + n) = tau2;
            r_(sdv2::Tau2 + n) = tau2;
            r_(sdv2::Tau3Work) = 0.f;
            r_(sdv2::Tau1Work) = 0.f;
        } else {
            r_(sdv2::Tau + n) = tau3;
            r_(sdv2::Tau3 + n) = tau3;
            r_(sdv2::Tau2 + n) = 0.f;
            r_(sdv2::Tau1Work) = 0.f;
        }
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(component);
        // The warnings read the words written above, so they have to come after all of them.
        warnings(n);
    }

    // Stresses of a stiffening ring in the plane of the saddle.
    void ringStresses(long n, float q, float k5qk, float b) {
        const float ar = r_(sdv2::RingAreaUsed), ir = in_(sdv2::RingInertia);
        // Without an area the bare-shell or wear-plate value stays in force. With an area but no
        // inertia only the shell-bottom stress of the ring is written, since the bending terms
        // divide by the inertia.
        if (!(ar > 0.f)) return;
        r_(sdv2::Sigma6Ring + n) = -k5qk / ar;
        r_(sdv2::Sigma6Governing + n) = r_(sdv2::Sigma6Ring + n);
        if (!(ir > 0.f)) return;
        const float c1 = in_(sdv2::RingFibre1), c2 = in_(sdv2::RingFibre2), rm = rm_;
        // These locals are no longer the bare coefficients: k6 and k10 are bending stress per unit
        // of fibre distance, k8 and k9 direct stress over the ring area.
        const float k6 = r_(sdv2::K6) * q * rm / ir, k8 = r_(sdv2::K8) * q / ar;
        const float k10 = r_(sdv2::K10) * q * rm / ir, k9 = r_(sdv2::K9) * q / ar;
        // The position in this array decides the result word of each stress, so reordering it
        // would move values to words that are read for something else.
        const std::array<float, sdv2::RingStressPairs> s{
            -k8 - k6 * c1,  k6 * c2 - k8,   k6 * c1 - k8,   -k8 - k6 * c2,
            -k5qk / (t_ * (b + 2.f * x_)),  k10 * c1 - k9, -k9 - k10 * c2,
            -k9 - k10 * c1, k10 * c2 - k9};
        for (long p = 0; p < sdv2::RingStressPairs; ++p)
            r_(sdv2::RingStresses + 2 * p + n) = s[static_cast<std::size_t>(p)];
    }

    void warn(std::int64_t number, bool exceeded, float v1, float v2) {
        if (exceeded) PUTMSG(e_, number, msg::Warning, 0, 0, 0, v1, v2, 1.f, 1.f);
    }

    void warnings(long n) {
        namespace mn = code::msgno;
        // Each longitudinal stress is tested twice: its size against the tensile allowable
        // whatever its sign, then, only when negative, against the compressive limit. One stress
        // can therefore raise two warnings.
        const float s = s_, sc = sc_;
        const float s1 = r_(sdv2::Sigma1 + n), s2 = r_(sdv2::Sigma2 + n);
        const float s3 = r_(sdv2::Sigma3 + n), s4 = r_(sdv2::Sigma4 + n);
        warn(mn::SaddleSigma1, std::fabs(s1) > s, std::fabs(s1), s);
        warn(mn::SaddleSigma2, std::fabs(s2) > s, std::fabs(s2), s);
        warn(mn::SaddleSigma3, std::fabs(s3) > s, std::fabs(s3), s);
        warn(mn::SaddleSigma4, std::fabs(s4) > s, std::fabs(s4), s);
        warn(mn::SaddleSigma1Sc, s1 < 0.f && std::fabs(s1) > sc, s1, sc);
        warn(mn::SaddleSigma2Sc, s2 < 0.f && std::fabs(s2) > sc, s2, sc);
        warn(mn::SaddleSigma3Sc, s3 < 0.f && std::fabs(s3) > sc, s3, sc);
        warn(mn::SaddleSigma4Sc, s4 < 0.f && std::fabs(s4) > sc, s4, sc);
        const float tau = r_(sdv2::Tau + n), taua = r_(sdv2::ShearAllowable);
        warn(mn::SaddleShellShear, std::fabs(tau) > taua, std::fabs(tau), taua);
        const float tauh = r_(sdv2::TauHead + n), tauah = r_(sdv2::HeadShearAllowable + n);
        warn(mn::SaddleHeadShear, std::fabs(tauh) > tauah, std::fabs(tauh), tauah);
        const float s5 = r_(sdv2::Sigma5 + n), sh = r_(sdv2::HeadAllowable125 + n);
        // Without head data both sides are 0 or the stress is 0, and the strict comparison then
        // gives no warning.
        warn(mn::SaddleHeadStress, s5 > sh, s5, sh);
        const float s6 = r_(sdv2::Sigma6Governing + n);
        // The stress is negative under load, so its size is compared, while the message receives
        // the signed value.
        warn(mn::SaddleShellBottom, std::fabs(s6) > sigma6a_, s6, sigma6a_);
        const float s7 = r_(sdv2::Sigma7Governing + n), s125 = r_(sdv2::HornAllowable);
        const bool ring = ringActs();
        // An acting ring takes over the horn: this check is switched off and the two ring checks
        // below, one against the shell's limit and one against the ring's, are switched on.
        warn(mn::SaddleHorn, !ring && std::fabs(s7) > s125, s7, s125);
        const float f1 = std::fabs(r_(sdv2::RingFibreChecked + n));
        const float f2 = std::fabs(r_(sdv2::RingFibreRing + n));
        const float sring = r_(sdv2::RingHornAllowable);
        warn(mn::SaddleRingShell, ring && f1 > s125, f1, s125);
        warn(mn::SaddleRingFibre, ring && f2 > sring, f2, sring);
    }

    // A value that is no number (a head depth of 0 under Ri / h2, a contact angle of 0 in
    // the coefficients) is not kept: the word is cleared and the status log says so.
    void sweep() {
        long cleared = 0;
        for (long w = 1; w <= sdv2::ResultSize; ++w) {
            // These four words hold the two integers from putInt(). A stored -1 has all its bits
            // set, which reads as no number in float form and would be wiped here.
            if (w == sdv2::CompressiveOption || w == sdv2::CompressiveOption + 1 ||
                w == sdv2::RingOption || w == sdv2::RingOption + 1)
                continue;
            // The comma joins clearing and counting under the one condition. Infinite values are
            // cleared as well, and the words count from 1.
            if (!std::isfinite(r_(w))) r_(w) = 0.f, ++cleared;
        }
        for (long w = 1; w <= sdv2::InputSize; ++w)
            if (!std::isfinite(in_(w))) in_(w) = 0.f, ++cleared;
        if (cleared > 0)
            status(" SADDV2 - " + std::to_string(cleared) +
                   " values that are no number set to 0");
    }

    // The references stay valid only as long as the engine lives; the object is built and used
    // within a single call.
    Engine& e_;
    MasterArray& m_;
    SaddleDiv2Inputs& in_;
    SaddleDiv2Results& r_;
    long unit_ = 0, ring_ = 0;
    std::int64_t kopt_ = 0, shellClass_ = 0;
    std::array<std::int64_t, 2> headClass_{};
    std::array<float, 2> q_{}, a_{}, th_{}, ri_{}, sh_{};
    float as_ = 0.f, pd_ = 0.f, do_ = 0.f, tn_ = 0.f, c_ = 0.f, s_ = 0.f, modulus_ = 0.f;
    float factor_ = 0.f, t_ = 0.f, rm_ = 0.f, x_ = 0.f, theta_ = 0.f, theta1_ = 0.f, tr_ = 0.f;
    float p_ = 0.f, sigmaM_ = 0.f, sigma6a_ = 0.f, ratio_ = 0.f, eta_ = 0.f, k_ = 1.f, sc_ = 0.f;
};

}  // namespace

// This is the horn coefficient at the edge of the wear plate. Theta1 is in radians: 130 degrees
// give a half angle beta1 of 115, and the ratio rho then scales the result as it does for K7.
void SADK71(float rho, float theta1, float& k71) {
    const float beta1 = kPiK71 - theta1 / 2.f;
    k71 = hornCoefficient(coefficientK6(beta1, kPiK71), rho);
}

// Each call builds a new object, so nothing in its members carries over; only the engine's input
// and result words last from one analysis to the next.
void SADDV2(Engine& e) {
    SaddleDiv2(e).run();
}

}  // namespace kalvo
