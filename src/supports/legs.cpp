// Legs and brackets of a vertical unit: the bracket (lug) on the shell, its base plate and
// gusset, and the EN 13445 load limit of one bracket. All values in the job's units.
//
// Bracket height: the shell under the bracket carries 1.25 S less the hoop stress
// sigma_h = P R / ts in local bending, so h = sqrt(6 Do f W e K / ((1.25 S - sigma_h) ts^2)),
// K the curve of the case (pad or none; two supports or more) at beta = b / Do, at most 0.35.
// Bracket thickness: the largest of 0.625 f W / (h SL n) (direct load), 2 f W e / (n SL h^2)
// (bending), 0.5 f W / (l SL n) (load on the projection) and l / 16 (slenderness).
// Base plate: the larger of the compression line load moment q (b + tL)^2 / 8 and the uplift
// moment Fu (b + tL) / 4 against 0.9 S6 over the plate width; the top plate and the gusset
// take the support loads at the lever l less one inch.
// EN 13445 bracket: F = W / n + 4 M / (n (D + 2 (a + e + ep))) against
// F_max = sigma_b,all e^2 b3 K14 / (K13 a1) without a reinforcing pad, or
// sigma_b,all e^2 b2 / (K13 a1) with one.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/general.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/versup.h"
#include "supports/windqu.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;
namespace gen = cells::general;
namespace lw = suprec::legs;
namespace lc = suprec::legcheck;

constexpr float kShellShare = 1.25f;     // the shell takes 1.25 S in local bending
constexpr float kBetaCap = 0.35f;        // largest b / Do of the curves
constexpr float kSettled = 0.01f;        // the wind and support loop agrees within this
constexpr float kDirectLoad = 0.625f;    // thickness for the direct load
constexpr float kProjectionLoad = 0.5f;  // thickness for the load on the projection
constexpr float kSlenderness = 16.f;     // thickness at least l / 16
constexpr float kBasePlateShare = 0.9f;  // allowable base plate stress 0.9 S6
constexpr float kDegreesPerRadian = 57.29578f;
constexpr long kMaxPlateSteps = 100000;      // thickness steps of the base plate in one call

// Curves K(beta) = c0 + c1 beta + c2 beta^2 + c3 beta^3 + c4 beta^4 of the four cases.
using Quartic = std::array<float, 5>;
constexpr std::array<Quartic, 4> kCurves{{
    {0.079967804f, -0.12540855f, -0.035795450f, 0.25f, -0.22727273f},          // no pad, 2 supports
    {0.045517046f, -0.0069237002f, 0.029734848f, -0.40151516f, 0.53030300f},   // pad, 2
    {0.017010417f, -0.055602539f, -0.029791670f, 0.46136364f, -0.62878788f},   // no pad, more
    {0.0087989373f, 0.0034849611f, -0.098121859f, 0.25302669f, -0.38149163f},  // pad, more
}};

float curve(long k, float beta) {
    const Quartic& c = kCurves[static_cast<std::size_t>(k - 1)];
    float sum = 0.f;
    for (std::size_t i = c.size(); i-- > 0;) sum = sum * beta + c[i];
    return sum;
}

// The shared working of the three routines: the record, the cells, the status log and the
// terms whose divisor or root argument leaves no number.
class LegStep {
  public:
    LegStep(Engine& e, std::string_view name) : e_(e), m_(e.master), name_(name) {}

  protected:
    float& w(long n) { return e_.store.out(n); }
    float& rc(long word) { return e_.run.rc(word); }
    float input(long id) const { return e_.input.cell(id); }
    void status(const std::string& text) {
        hostStatusLineOnce(e_, kVersupStatusLevel, " " + name_ + " - " + text);
    }
    // num / den; a divisor of 0 (or no number) makes the term 0, named in the status log.
    float divide(float num, float den, std::string_view divisor) {
        if (den != 0.f && std::isfinite(den)) return num / den;
        status(std::string(divisor) + " is 0: the terms divided by it are taken as 0");
        return 0.f;
    }
    // The square root; an argument below 0 makes the term 0, named in the status log.
    float root(float x, std::string_view what) {
        if (x >= 0.f) return std::sqrt(x);
        status(std::string(what) + " is below 0: taken as 0");
        return 0.f;
    }
    // Posts a warning for `component`; the current component is restored when asked.
    void post(std::int64_t number, long component, float v1, float v2, bool restore) {
        const float current = rc(rc::CurrentComponent);
        rc(rc::CurrentComponent) = static_cast<float>(component);
        PUTMSG(e_, number, msg::Warning, 0, 0, 0, v1, v2);
        if (restore) rc(rc::CurrentComponent) = current;
    }
    float lateralMoment() const { return lateralSupportMoment(e_); }

    Engine& e_;
    MasterArray& m_;
    std::string name_;
};

// LUGSIZ: the bracket height and thickness and the combined shell stress.
class BracketSizing : LegStep {
  public:
    explicit BracketSizing(Engine& e) : LegStep(e, "LUGSIZ") {}

    void run(float& pad, float b, float minimum, float g1, float g2) {
        for (long k = 1; k <= 5; ++k) w(lw::RequiredDimension(k)) = 0.f;
        const float givenFactor = input(in::BracketLoadFactor);
        f_ = givenFactor > 0.f ? givenFactor : 1.f;
        w(lw::LoadFactor) = f_;
        padRule(pad);
        W_ = w(lw::VerticalLoad);
        n_ = w(lw::Supports);
        ts_ = w(lw::ShellNetThickness);
        S_ = w(lw::ShellAllowable);
        SL_ = w(lw::SupportAllowable);
        ecc_ = w(lw::LeverLess);
        l_ = w(lw::Projection);
        Do_ = w(lw::ShellOD);
        settled_ = std::fabs(g1 - g2) < kSettled;

        const long curveCase = pad > 0.f ? (n_ > 2.f ? 4 : 2) : (n_ > 2.f ? 3 : 1);
        const float beta = std::min(divide(b, Do_, "the shell outside diameter"), kBetaCap);
        w(lw::HeightRatio) = beta;
        for (long k = 1; k <= 4; ++k) w(lw::CurveFactor(k)) = curve(k, beta);
        K_ = w(lw::CurveFactor(curveCase));
        w(lw::FirstCurveFactor) = K_;

        hoopStress();
        height(minimum);
        thickness();
        combinedStress();
    }

  private:
    // A pad of -1 declines the pad for the rest of the run; a pad of 0 or less otherwise
    // takes the shell thickness less corrosion rounded up to the thickness step.
    void padRule(float& pad) {
        bool& declined = e_.supports.padDeclined;
        if (std::trunc(pad) == -1.f) {
            pad = 0.f;
            declined = true;
        } else if (!(pad > 0.f) && !declined) {
            pad = RNDINC(w(lw::ShellNetThickness), 1.f, rc(rc::LengthStep));
        }
    }

    void hoopStress() {
        const float R = Do_ / 2.f;
        w(lw::ShellRadius) = R;
        w(lw::CheckShellThickness) = ts_;
        const float P = m_.M(cells::side::ShellSidePressurePerUnit);
        w(lw::DesignPressure) = P;
        sigmaH_ = divide(P * R, ts_, "the shell thickness less corrosion");
        w(lw::HoopStress) = sigmaH_;
        w(lw::PressureThickness) =
            divide(P * R, kShellShare * S_, "the allowable stress of the shell");
        const float margin = kShellShare * S_ - sigmaH_;
        if (margin < 0.f) {
            w(lw::HoopLimit) = divide(P * R, w(lw::PressureThickness), "P R / (1.25 S)");
            return;
        }
        for (long k = 1; k <= 5; ++k) {
            const float K = k == 1 ? K_ : w(lw::CurveFactor(k - 1));
            const float x = divide(
                divide(6.f * Do_ * f_ * W_ * ecc_ * K, margin, "1.25 S less the hoop stress"),
                ts_ * ts_, "the shell thickness less corrosion");
            w(lw::RequiredDimension(k)) = root(x, "the square of the required bracket height");
        }
    }

    // The height entered (LUGH) or the required one rounded up to the height step, at
    // least the least height of the standard size.
    void height(float minimum) {
        const float entered = m_.M(sup::BasePlateDepth);
        float h = entered;
        if (!(entered > 0.f)) {
            h = RNDINC(w(lw::RequiredDimension(1)), 1.f, rc(rc::StandardClearance));
            if (h < minimum) h = minimum;
        }
        h_ = h;
        w(lw::BracketDimension) = h;
        if (h < w(lw::RequiredDimension(1)) && settled_)
            post(code::msgno::BracketTooLow, slot::ShellSide, h, w(lw::RequiredDimension(1)), true);
    }

    void thickness() {
        constexpr std::string_view kOverHeight =
            "the bracket height, the support allowable stress or the number of supports";
        w(lw::RequiredPlate(1)) = divide(kDirectLoad * f_ * W_, h_ * SL_ * n_, kOverHeight);
        w(lw::RequiredPlate(2)) = divide(2.f * f_ * W_ * ecc_, n_ * SL_ * h_ * h_, kOverHeight);
        w(lw::RequiredPlate(3)) =
            divide(kProjectionLoad * f_ * W_, l_ * SL_ * n_,
                   "the projection, the support allowable stress or the number of supports");
        w(lw::RequiredPlate(4)) = l_ / kSlenderness;
        float required = w(lw::PlateThickness);
        for (long k = 1; k <= 4; ++k) required = std::max(required, w(lw::RequiredPlate(k)));
        if (!(m_.M(sup::SaddleWebThickness) > 0.f))
            w(lw::PlateThickness) = RNDINC(required, 1.f, rc(rc::LengthStep));
        if (required > w(lw::PlateThickness))
            post(code::msgno::BracketTooThin, slot::ShellSide, w(lw::PlateThickness), required,
                 true);
        const float plate = m_.M(sup::BasePlate, slot::FirstSupport);
        if (plate > 0.f && required > plate)
            post(code::msgno::SupportPlateThin, slot::ShellSide, plate, required, true);
    }

    void combinedStress() {
        w(lw::CheckHeight) = h_;
        w(lw::CheckDiameter) = Do_;
        w(lw::CheckLoad) = W_;
        w(lw::CheckLever) = ecc_;
        const float bending =
            divide(divide(6.f * Do_ * f_ * W_ * ecc_ * K_, h_ * h_, "the bracket height"),
                   ts_ * ts_, "the shell thickness less corrosion");
        w(lw::ShellStress125) = (bending + sigmaH_) / kShellShare;
        if (w(lw::ShellStress125) > S_ && settled_)
            post(code::msgno::BracketShellOverstressed, slot::FirstSupport, w(lw::ShellStress125),
                 S_, false);
    }

    float f_ = 1.f, W_ = 0.f, n_ = 0.f, ts_ = 0.f, S_ = 0.f, SL_ = 0.f, ecc_ = 0.f, l_ = 0.f,
          Do_ = 0.f, K_ = 0.f, sigmaH_ = 0.f, h_ = 0.f;
    bool settled_ = false;
};

// LUGPLT: the loads on one support, the base plate, the top plate and the gusset.
class SupportPlates : LegStep {
  public:
    explicit SupportPlates(Engine& e) : LegStep(e, "LUGPLT") {}

    void run() {
        w(lw::DesignMoment) = 0.f;
        w(lw::TotalMoment) = 0.f;
        w(lw::AddedMoment) = 0.f;
        const float W = w(lw::VerticalLoad), n = w(lw::Supports), h = w(lw::BracketDimension);
        const float tL = w(lw::PlateThickness), l = w(lw::Projection);
        const float b = w(lw::TableDimensionC), Db = w(lw::BoltCircle);
        const float Wmax = std::max(m_.M(gen::FullWeight), W);
        w(lw::LargerLoad) = Wmax;
        w(lw::DesignMoment) = lateralMoment();
        w(lw::AddedMoment) = input(in::AddedOverturningMoment);
        const float moment = w(lw::AddedMoment) + w(lw::DesignMoment);
        w(lw::TotalMoment) = moment;

        // Loads on one support.
        const char* const supports = "the number of supports";
        const char* const circle = "the diameter of the support load circle";
        w(lw::MomentLoad) = divide(divide(4.f * moment, Db, circle), n, supports);
        w(lw::TotalUplift) = divide(4.f * moment, Db, circle);
        w(lw::LargerLoadPerSupport) = divide(Wmax, n, supports);
        const float Fu = w(lw::MomentLoad) - w(lw::LargerLoadPerSupport);
        const float Fc = w(lw::MomentLoad) + w(lw::LargerLoadPerSupport);
        w(lw::NetUplift) = Fu;
        w(lw::MaxCompression) = Fc;

        // The base plate.
        w(lw::PlateThicknessCopy) = tL;
        const float entered = m_.M(sup::BasePlate, slot::FirstSupport);
        float tp = entered > 0.f ? entered : tL;
        const float q =
            divide(Fc, b + 2.f * tL, "the support width plus twice the bracket thickness");
        w(lw::BearingPerLength) = q;
        const float M1 = q * (b + tL) * (b + tL) / 8.f;
        const float M2 = Fu * (b + tL) / 4.f;
        const float Mb = std::max(M1, M2);
        w(lw::BaseMoment) = Mb;
        w(lw::ProjectionCopy) = l;
        const float givenWidth = input(in::LegBasePlateWidthGiven);
        const float wp = givenWidth > 0.f ? givenWidth : RNDINC(0.75f * l, 1.f, rc(rc::LengthStep));
        w(lw::BasePlateWidth) = wp;
        const float allowable = kBasePlateShare * w(lw::SupportYield);
        w(lw::BaseAllowable) = allowable;
        w(lw::BaseStress) = plateStress(Mb, wp, tp);
        if (!(allowable > 0.f)) {
            status(
                "the support material gives no value for the base plate (0.9 S6 not above "
                "0): the base plate thickness is not checked");
        } else if (w(lw::BaseStress) > allowable) {
            if (entered > 0.f) {
                post(code::msgno::LegBasePlateOverstressed, slot::FirstSupport, 0.f, 0.f, false);
            } else if (!(rc(rc::LengthStep) > 0.f)) {
                status(
                    "the thickness step is not above 0: the base plate keeps the bracket "
                    "thickness");
            } else {
                for (long k = 0; k < kMaxPlateSteps && w(lw::BaseStress) > allowable; ++k) {
                    tp += rc(rc::LengthStep);
                    w(lw::BaseStress) = plateStress(Mb, wp, tp);
                }
                if (w(lw::BaseStress) > allowable)
                    status(
                        "the base plate grew " + std::to_string(kMaxPlateSteps) +
                        " thickness steps and is still above 0.9 S6: the last thickness is kept");
            }
        }
        w(lw::BasePlateThickness) = tp;

        // Copies, the top plate and the gusset.
        w(lw::UpliftCopy) = Fu;
        w(lw::CompressionCopy) = Fc;
        w(lw::TableCCopy) = b;
        w(lw::BearingMoment) = M1;
        w(lw::UpliftMoment) = M2;
        const float lever = l - rc(rc::LengthUnitsPerInch);
        w(lw::GussetLever) = lever;
        w(lw::BracketCopy) = h;
        w(lw::HalfProjection) = l / 2.f;
        w(lw::BaseThicknessCopy) = tp;
        const char* const height = "the bracket height";
        w(lw::UpliftGussetLoad) = divide(Fu * lever, h, height);
        w(lw::CompressionGussetLoad) = divide(Fc * lever, h, height);
        w(lw::TopPlateLoad) = divide(w(lw::CompressionGussetLoad), 2.f * tL + b,
                                     "the support width plus twice the bracket thickness");
        const float N = std::trunc(w(lw::TopPlateLoad) * (b + tL) * (b + tL) * 0.125f);
        w(lw::TopPlateMoment) = N;
        w(lw::TopPlateStress) = divide(6.f * N, w(lw::HalfProjection) * w(lw::HalfProjection) * tp,
                                       "the half projection or the base plate thickness");
        const float theta =
            std::atan(divide(l - w(lw::HalfProjection), h, height)) * kDegreesPerRadian;
        w(lw::GussetAngle) = theta;
        w(lw::GussetOffset) = lever - w(lw::HalfProjection);
        const float c = std::cos(theta / kDegreesPerRadian);
        w(lw::GussetStress) =
            divide(0.5f * Fc, l * tL * c * c, "the projection or the bracket thickness") *
            (divide(6.f * lever, l, "the projection") + 1.f);
    }

  private:
    // Bending stress of the base plate, 6 Mb / (wp tp^2).
    float plateStress(float Mb, float wp, float tp) {
        return divide(divide(6.f * Mb, wp, "the base plate width"), tp * tp,
                      "the base plate thickness");
    }
};

// ENBRCK: the EN 13445 load limit of one bracket, in LegCheckResults.
class EnBracketCheck : LegStep {
  public:
    explicit EnBracketCheck(Engine& e) : LegStep(e, "ENBRCK"), B_(e.supports.legCheck) {}

    void run() {
        B_(lc::Moment) = input(in::AddedOverturningMoment) + lateralMoment();
        const Div2MatRecA& shell = e_.div2.recA(1);
        const float P = shell(div2w::DesignPressure);
        // The nominal design stress f and its temperature: the Division 2 material step
        // gives them where it runs (code editions from 2011, Division 2 jobs); elsewhere, as
        // under EN 13445, the shell's allowable stress at its design temperature that the
        // support record holds, so that the check does not run on a stress of 0.
        const bool recorded = shell(div2w::Allowable) > 0.f;
        const float f = recorded ? shell(div2w::Allowable) : w(lw::ShellAllowable);
        B_(lc::NominalStress) = f;
        B_(lc::StressTemperature) =
            recorded ? shell(div2w::AllowableTemperature) : w(lw::DesignTemperature);
        const float D = shell(div2w::InsideDiameter) + 2.f * shell(div2w::CorrosionAllowance);
        B_(lc::Diameter) = D;
        B_(lc::ShellDiameter) = D;
        const float e = shell(div2w::NetThickness);
        B_(lc::ShellThickness) = e;
        B_(lc::ShellLength) = shell(div2w::Length);

        B_(lc::LoadCopy) = B_(lc::VerticalLoad);
        const float W = B_(lc::VerticalLoad), n = B_(lc::Supports);
        const float ep = m_.M(sup::WearPlate);
        B_(lc::PadThickness) = ep;
        const float a = m_.M(sup::AnchorBoltOffset);
        B_(lc::LoadDistance) = a;

        const char* const supports = "the number of supports";
        const float F = divide(W, n, supports) + divide(divide(4.f * B_(lc::Moment), n, supports),
                                                        D + 2.f * (a + e + ep),
                                                        "the diameter of the bracket loads");
        B_(lc::BracketLoad) = F;
        B_(lc::HorizontalShare) = divide(B_(lc::HorizontalForce), n, supports);

        const float b3 = B_(lc::BracketDimension);
        B_(lc::BracketHeight) = b3;
        const float b2 = b3 + rc(rc::PadMargin);
        B_(lc::PadHeight) = b2;
        const float tL = B_(lc::PlateThickness);
        B_(lc::PlateUsed) = tL;
        const float b = B_(lc::TableDimensionC);
        B_(lc::BracketWidth) = b + tL;
        B_(lc::WidthWithPlates) = B_(lc::BracketWidth) + 3.f * tL;
        B_(lc::PadWidth) = RNDINC(B_(lc::BracketWidth) + tL + 0.5f * b, 1.f, rc(rc::LengthStep));
        B_(lc::SupportsCopy) = n;
        B_(lc::LengthRatio) = divide(B_(lc::ShellLength), D, "the shell diameter");
        B_(lc::WidthRatio) = divide(B_(lc::BracketWidth), b3, "the bracket height");

        for (long k = lc::CheckFirst; k <= lc::CheckLast; ++k) B_(k) = 0.f;
        if (!(D > 0.f && e > 0.f && f > 0.f)) {
            status(
                "the shell's diameter, thickness or nominal design stress is not known: "
                "the bracket load limit is not checked");
        } else {
            check(ep > 0.f, P, f, D, e, a, ep, F, b2);
        }
        clean();
    }

  private:
    // Both forms: without a pad on the bracket height b3, with one on the pad height b2.
    void check(bool pad, float P, float f, float D, float e, float a, float ep, float F, float b2) {
        constexpr float kK2 = 1.25f;
        constexpr float kThird = 1.f / 3.f;
        const float b3 = B_(lc::BracketHeight);
        const float lambda = divide(pad ? b2 : b3, std::sqrt(D * e), "sqrt(D e)");
        const float lin = pad ? 0.50f : 0.40f, quad = pad ? 0.50f : 0.02f;
        const float K13 =
            divide(1.f, root(0.36f + lin * lambda + quad * lambda * lambda, "K13"), "the K13 root");
        const float nu1 = std::min(0.08f * lambda, pad ? 0.40f : 0.30f);
        const float sigmaM = P * D / (2.f * e);
        const float nu2 = sigmaM / (kK2 * f);
        const float c = kThird + nu1 * nu2;
        const float K1 =
            divide(1.f - nu2 * nu2, c + root(c * c + (1.f - nu2 * nu2) * nu1 * nu1, "the K1 root"),
                   "the denominator of K1");
        const float sigmaB = K1 * kK2 * f;
        const float share =
            divide(B_(lc::HorizontalShare) * (B_(lc::Projection) / 2.f), F, "the bracket load");
        float Fmax = 0.f;
        if (pad) {
            const float a1 = a + ep + share;
            Fmax = divide(sigmaB * e * e * b2, K13 * a1, "K13 a1");
        } else {
            const float a1 = a + share;
            const float K14 = std::min(1.f, B_(lc::WidthRatio) + 0.5f);
            Fmax = divide(sigmaB * e * e * b3 * K14, K13 * a1, "K13 a1");
        }
        if (F > Fmax) PUTMSG(e_, code::msgno::BracketOverLimit, msg::Warning, 0, 0, 0, F, Fmax);
        B_(lc::K13) = K13;
        B_(lc::Lambda) = lambda;
        B_(lc::Nu1) = nu1;
        B_(lc::Nu2) = nu2;
        B_(lc::MembraneStress) = sigmaM;
        B_(lc::K1) = K1;
        B_(lc::AllowableBending) = sigmaB;
        B_(lc::LoadLimit) = Fmax;
    }

    // No word of the block is left without a number (input out of range).
    void clean() {
        long bad = 0;
        for (long k = 1; k <= lc::Size; ++k)
            if (!std::isfinite(B_(k))) {
                B_(k) = 0.f;
                ++bad;
            }
        if (bad > 0)
            status(std::to_string(bad) +
                   " values of the bracket check were no finite number: taken as 0");
    }

    LegCheckResults& B_;
};

}  // namespace

void LUGSIZ(Engine& e, float& pad, float c, float minimum, float used, float found) {
    BracketSizing(e).run(pad, c, minimum, used, found);
}

void LUGPLT(Engine& e) {
    SupportPlates(e).run();
}

void ENBRCK(Engine& e) {
    EnBracketCheck(e).run();
}

}  // namespace kalvo
