// The stresses of a horizontal vessel on two saddles by L. P. Zick's method: the saddle
// loads from the weight and the centre of gravity, the longitudinal bending at mid-span and
// at the saddles, the tangential shear in the shell and in the ends, the circumferential
// stresses at the saddle horn and at the bottom of the shell, and the end used as a
// stiffener, each family against its allowable. Every factor and result goes into words 1
// to 75 of CompRecOut (record 1 of the support record).
//
// Notation: R mean radius of the corroded shell, t = tn - c its corroded thickness, L the
// shell length between the ends, A the distance of a saddle from its end, H the depth of
// that end, Q the saddle load, theta the contact angle, b the saddle width, tw the wear
// plate thickness. With A/R <= 0.5 the end stiffens the shell at the saddle.
//
//   Mm = (Q L / 4) [(1 + 2 (R^2 - H^2) / L^2) / (1 + 4H / 3L) - 4A / L]
//   Ms = -Q [A - (A - A^2 / L + (R^2 - H^2) / 2L) / (1 + 4H / 3L)]
//   T  = Q (L - 2A) / (L + 4H / 3)
//
// Ms is written without a division by A (the same value as the usual form
// -Q A [1 - (1 - A/L + (R^2 - H^2) / (2 A L)) / (1 + 4H / 3L)]), so a saddle at its end is
// no special case. A divisor that is 0 (a zero radius, thickness, length, end thickness or
// end efficiency from the input) gives its term 0 and a status-log line naming the saddle
// or end, so that the record holds defined numbers only.

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "supports/zicana.h"

namespace kalvo {
namespace {

namespace z = suprec::zick;
namespace sup = cells::supports;

constexpr float kPi = 3.1415927f;
constexpr float kDegree = kPi / 180.f;  // radians per degree
constexpr float kModulusUnit = 1.0e6f;  // the material data give E in millions of the stress unit
constexpr float kShearRatio = 0.8f;     // allowable tangential shear over S
constexpr float kHornRatio = 1.25f;     // allowable circumferential (and end) stress over S
constexpr float kBucklingDivisor = 16.f;  // allowable compression t E / (16 R)
constexpr float kAlphaRatio = 0.95f;      // alpha = 0.95 beta
constexpr float kBandFactor = 0.78f;      // shell band 0.78 sqrt(R t) each side of the saddle
constexpr float kStiffened = 0.5f;        // A/R at or below which the end stiffens the shell
constexpr float kFarFromEnd = 1.f;        // A/R from which K6 takes its formula value
constexpr float kLongVessel = 8.f;        // L >= 8 R: the horn stress of a long vessel
constexpr float kK6Stiffened = 4.f;       // K6 / 4 at a saddle stiffened by the end

// K6 for 0.5 < A/R < 1 by contact angle: K6 = a (A/R) + b, the rows 10 degrees apart.
struct K6Row {
    float angle;  // degrees
    float a;
    float b;
};
constexpr std::array<K6Row, 8> kK6Rows{{{100.f, 0.106f, -0.035f},
                                        {110.f, 0.092f, -0.031f},
                                        {120.f, 0.080f, -0.027f},
                                        {130.f, 0.068f, -0.023f},
                                        {140.f, 0.056f, -0.019f},
                                        {150.f, 0.048f, -0.016f},
                                        {160.f, 0.039f, -0.013f},
                                        {170.f, 0.033f, -0.011f}}};
constexpr float kK6RowStep = 10.f;

float square(float x) { return x * x; }

// The slope and intercept of K6 between A/R = 0.5 and 1 at `theta` degrees: the row of that
// angle, else the straight line between the rows on either side. An angle outside the rows
// (below 100 or above 170 degrees) takes the nearest row.
K6Row k6Line(float theta) {
    if (theta <= kK6Rows.front().angle) return kK6Rows.front();
    for (std::size_t j = 0; j < kK6Rows.size(); ++j) {
        const K6Row& row = kK6Rows[j];
        if (theta == row.angle) return row;
        if (row.angle > theta) {
            const K6Row& below = kK6Rows[j - 1];
            const float span = row.angle - theta;
            return {theta, (below.a - row.a) / kK6RowStep * span + row.a,
                    (below.b - row.b) / kK6RowStep * span + row.b};
        }
    }
    return kK6Rows.back();
}

class SaddleStresses {
  public:
    SaddleStresses(Engine& e, ZickRecord shell, ZickRecord endA, ZickRecord endB)
        : e_(e), shell_(shell), ends_{endA, endB} {}

    // Shell geometry and the inputs kept as given.
    void geometry(float length, float angle, float width, std::array<float, 2> a,
                  std::array<float, 2> depth, std::array<float, 2> type) {
        l_ = length;
        theta_ = angle;
        b_ = width;
        a_ = a;
        h_ = depth;
        tn_ = shell_[cylrec::Thickness - 1];
        const float c = shell_[cylrec::Corrosion - 1];
        t_ = tn_ - c;
        float di = shell_[cylrec::CorrodedID - 1];
        if (di == 0.f) di = shell_[cylrec::OD - 1] - 2.f * t_;
        r_ = (di + t_) / 2.f;
        w(z::MeanRadius) = r_;
        w(z::ShellLength) = l_;
        w(z::ShellThickness) = tn_;
        w(z::ShellCorrosion) = c;
        w(z::CorrodedThickness) = t_;
        w(z::ContactAngle) = theta_;
        w(z::SaddleWidth) = b_;
        for (long k = 1; k <= 2; ++k) {
            w(z::EndDistance(k)) = a_[k - 1];
            w(z::HeadDepth(k)) = h_[k - 1];
            w(z::HeadType(k)) = type[k - 1];
        }
        type_ = type;
    }

    // The wear plate: as thick as the shell under the standard setting, the given one
    // when there is one; its width runs past the saddle by the margin.
    void wearPlate(float given) {
        tw_ = 0.f;
        if (e_.run.rc(rc::WearPlateAsShell) == 1.f) tw_ = tn_;
        if (given > 0.f) tw_ = given;
        bw_ = tw_ > 0.f ? b_ + e_.run.rc(rc::PadMargin) : 0.f;
        w(z::WearPlateThickness) = tw_;
        w(z::WearPlateSpan) = bw_;
    }

    // The saddle loads by statics: the weight W at x shared by the saddles at x1 and x2,
    // Q2 = W (x - x1) / (x2 - x1), Q1 = W - Q2. A centre of gravity beyond a saddle lifts
    // the other one (a negative load, kept so). A load given in the input replaces its own
    // saddle's share alone.
    void loads(float pressure, float& q1, float& q2) {
        const MasterArray& m = e_.master;
        const float weight = m.M(cells::general::FullWeight);
        const float x = m.M(sup::GravityElevation);
        const float x1 = m.M(sup::SupportADistance);
        const float x2 = m.M(sup::SupportBDistance);
        if (x1 == x2) {
            q2 = weight / 2.f;
            status(" ZICSTR - the two saddles stand at one position: each carries half the weight");
        } else {
            q2 = quotient(weight * (x - x1), x2 - x1, "the saddle positions: x2 - x1");
        }
        q1 = weight - q2;
        if (e_.input.cell(in::FullWeightPart1) > 0.f) q1 = e_.input.cell(in::FullWeightPart1);
        if (e_.input.cell(in::FullWeightPart2) > 0.f) q2 = e_.input.cell(in::FullWeightPart2);
        q_ = {q1, q2};
        w(z::TotalLoad) = q1 + q2;
        w(z::SaddleLoad(1)) = q1;
        w(z::SaddleLoad(2)) = q2;
        p_ = pressure;
        ps_ = quotient(p_ * r_, 2.f * t_, "the shell: 2 t");
        w(z::PressureStress) = ps_;
    }

    // S, the yield strength, E and Sh of the materials at the design temperature.
    void allowables(float temperature, float& yield, float allowable) {
        temperature_ = temperature;
        const float shellMaterial = shell_[cylrec::MaterialUsed - 1];
        s_ = allowable > 0.f ? allowable : property(propcode::Allowable, shellMaterial);
        w(z::ShellAllowable) = s_;
        w(z::ShellAllowable08) = kShearRatio * s_;
        w(z::ShellAllowable125) = kHornRatio * s_;
        if (!(yield > 0.f)) yield = property(propcode::Yield, shellMaterial);
        const float modulus = property(propcode::Modulus, shellMaterial) * kModulusUnit;
        // Sh: the heads' allowable, the smaller of the two ends that have one (an end left
        // undesigned has no material in its record and adds none).
        float sh = 0.f;
        for (const ZickRecord& end : ends_) {
            const float material = end[headrec::MaterialUsed - 1];
            if (!(material > 0.f)) continue;
            const float s = property(propcode::Allowable, material);
            if (s > 0.f && (!(sh > 0.f) || s < sh)) sh = s;
        }
        w(z::HeadAllowable) = sh;
        w(z::HeadAllowable08) = kShearRatio * sh;
        w(z::HeadAllowable125) = kHornRatio * sh;
        w(z::AllowCompressive) = quotient(t_ * modulus, kBucklingDivisor * r_, "the shell: 16 R");
    }

    // The angle factors K1 to K6 of the contact angle.
    void factors() {
        const std::string where = "the contact angle: ";
        delta_ = kDegree * (30.f + 5.f * theta_ / 12.f);
        const float beta = kPi - theta_ * kDegree / 2.f;
        const float alpha = kAlphaRatio * beta;
        w(z::Alpha) = alpha;
        w(z::Beta) = beta;
        w(z::Delta) = delta_;

        const float sd = std::sin(delta_), cd = std::cos(delta_);
        k1_ = quotient(delta_ + sd * cd - quotient(2.f * sd * sd, delta_, where + "delta"),
                       kPi * (quotient(sd, delta_, where + "delta") - cd), where + "K1");

        const float sa = std::sin(alpha), ca = std::cos(alpha);
        const float d = kPi - alpha + sa * ca;
        k2_ = quotient(sa, d, where + "K2 to K5");
        k3_ = quotient(sa / kPi * (alpha - sa * ca), d, where + "K2 to K5");
        k4_ = quotient(3.f / 8.f * sa * sa, d, where + "K2 to K5");
        k5_ = quotient(1.f + ca, d, where + "K2 to K5");

        const float sb = std::sin(beta), cb = std::cos(beta);
        const float s = quotient(sb, beta, where + "beta");
        const float g = s * s - 0.5f - quotient(std::sin(2.f * beta), 4.f * beta, where + "beta");
        k6_ = quotient(0.75f * cb * s * s - 1.25f * quotient(sb * cb * cb, beta, where + "beta") +
                           0.5f * cb * cb * cb - quotient(sb, 4.f * beta, where + "beta") +
                           0.25f * cb - beta * sb * g,
                       2.f * kPi * g, where + "K6");
        w(z::K1) = k1_;
        w(z::K2) = k2_;
        w(z::K3) = k3_;
        w(z::K4) = k4_;
        w(z::K5) = k5_;
        w(z::K6Unadjusted) = k6_;
        w(z::K1Tension) = k1_;
    }

    // The membrane pressure stress of each end, PH = P r / (2 E th), with r the radius of
    // its shape: half its diameter times its ratio D / 2h for an ellipsoidal end, the
    // corroded crown radius of a torispherical one, half the diameter of a hemispherical
    // one. Other ends (a U-tube bundle's or a kettle's front end) carry no pressure stress.
    void endStresses() {
        for (long k = 1; k <= 2; ++k) {
            const ZickRecord end = ends_[k - 1];
            const float th = end[headrec::Thickness - 1] - end[headrec::Corrosion - 1];
            w(z::HeadCorrodedThickness(k)) = th;
            const float type = type_[k - 1];
            float radius = 0.f;
            if (type == code::kZickEndEllipsoidal)
                radius = end[headrec::CorrodedID - 1] * end[headrec::Shape - 1] / 2.f;
            else if (type == code::kZickEndTorispherical)
                radius = end[headrec::CrownRadius - 1] - end[headrec::Corrosion - 1];
            else if (type == code::kZickEndHemispherical)
                radius = end[headrec::CorrodedID - 1] / 2.f;
            else
                continue;
            w(z::HeadPressureStress(k)) =
                quotient(p_ * radius, 2.f * end[headrec::Efficiency - 1] * th,
                         "end " + std::to_string(k) + ": E th");
        }
    }

    // The stresses at saddle k (1 or 2) and its words of the record.
    void saddle(long k) {
        const std::string where = "saddle " + std::to_string(k) + ": ";
        const float a = a_[k - 1], h = h_[k - 1], q = q_[k - 1];
        const float th = w(z::HeadCorrodedThickness(k));
        w(z::LastSaddleLoad) = q;
        const float ratio = quotient(a, r_, where + "R");
        w(z::ARatio(k)) = ratio;
        const bool free = ratio > kStiffened;  // the end does not stiffen the shell here
        if (free) w(z::HeadPressureStress(k)) = 0.f;

        const float r2h2 = square(r_) - square(h);
        const float endTerm = 1.f + quotient(4.f * h, 3.f * l_, where + "L");
        const float mm =
            q * l_ / 4.f *
            (quotient(1.f + quotient(2.f * r2h2, square(l_), where + "L"), endTerm,
                      where + "1 + 4H/(3L)") -
             quotient(4.f * a, l_, where + "L"));
        const float ring = kPi * square(r_) * t_;  // pi R^2 t
        const float sigmaM = quotient(mm, ring, where + "pi R^2 t");

        const float ms =
            -q * (a - quotient(a - quotient(a * a, l_, where + "L") +
                                   quotient(r2h2, 2.f * l_, where + "L"),
                               endTerm, where + "1 + 4H/(3L)"));
        float sigmaS = 0.f, sigmaSt = 0.f;
        if (ratio >= kStiffened) {
            sigmaS = quotient(ms, k1_ * ring, where + "K1 pi R^2 t");
            sigmaSt = quotient(ms, k1_ * ring, where + "K1* pi R^2 t");
        } else {
            sigmaS = sigmaSt = quotient(ms, ring, where + "pi R^2 t");
        }

        const float shear = quotient(q * (l_ - 2.f * a), l_ + 4.f * h / 3.f, where + "L + 4H/3");
        const float tauR = quotient(shear, kPi * r_ * t_, where + "pi R t");
        float tau2 = 0.f, tau3 = 0.f, tauH = 0.f, sigmaH = 0.f;
        if (free) {
            tau2 = quotient(k2_ * shear, r_ * t_, where + "R t");
        } else {
            tau3 = quotient(k3_ * q, r_ * t_, where + "R t");
            tauH = quotient(k3_ * q, r_ * th, where + "R th");
            sigmaH = quotient(k4_ * q, r_ * th, where + "R th");
        }

        const float k6 = k6Used(ratio);
        const float tc = free ? t_ : t_ + tw_;
        const float x = kBandFactor * root(r_ * tc, where + "R tc");
        const float band = b_ + 2.f * x;  // effective width b + 2x
        const float tt = t_ + tw_;
        const float s5w = quotient(-k5_ * q, tt * band, where + "(t + tw)(b + 2x)");
        float s5 = 0.f, s4 = 0.f;
        if (free) {
            const float direct = tw_ > 0.f ? quotient(-q, 4.f * tt * bw_, where + "(t + tw) bw")
                                           : quotient(-q, 4.f * t_ * band, where + "t (b + 2x)");
            s5 = tw_ > 0.f ? quotient(-k5_ * q, tt * bw_, where + "(t + tw) bw")
                           : quotient(-k5_ * q, t_ * band, where + "t (b + 2x)");
            s4 = l_ >= kLongVessel * r_
                     ? direct - quotient(3.f * k6 * q, 2.f * square(tt), where + "(t + tw)^2")
                     : direct - quotient(12.f * k6 * q * r_, l_ * square(tt),
                                         where + "L (t + tw)^2");
        }

        w(z::HornK6(k)) = k6;
        w(z::SaddleMoment(k)) = ms;
        w(z::MidspanMoment(k)) = mm;
        w(z::SaddleShearForce(k)) = shear;
        w(z::MidspanLessBending(k)) = ps_ - sigmaM;
        w(z::MidspanPlusBending(k)) = ps_ + sigmaM;
        w(z::SaddleLessBending(k)) = ps_ - sigmaS;
        w(z::SaddlePlusBending(k)) = ps_ + sigmaSt;
        w(z::HeadStress(k)) = w(z::HeadPressureStress(k)) + sigmaH;
        w(z::RingCompression(k)) = s5;
        w(z::HornStress(k)) = s4;
        w(z::RingCompressionWithPlate(k)) = s5w;
        w(z::ShellShearWithoutK2(k)) = tauR;
        w(z::ShellShearFar(k)) = tau2;
        w(z::ShellShearNear(k)) = tau3;
        w(z::HeadShear(k)) = tauH;
    }

    // Every family of stresses against its allowable; one Warning 46 for the shell when any
    // is exceeded. A comparison with a number that is not defined does not fail.
    void checks() {
        bool fails = false;
        const auto above = [&](long first, long last, float limit) {
            for (long n = first; n <= last; ++n)
                if (std::fabs(w(n)) > limit) fails = true;
        };
        above(z::MidspanLessBending(1), z::SaddlePlusBending(2), w(z::ShellAllowable));
        for (long n = z::MidspanLessBending(1); n <= z::SaddlePlusBending(2); ++n)
            if (w(n) < 0.f && std::fabs(w(n)) > w(z::AllowCompressive)) fails = true;
        above(z::ShellShearWithoutK2(1), z::ShellShearNear(2), w(z::ShellAllowable08));
        // Without an allowable of the heads (neither end designed) their stresses are not
        // checked: they do not fail against 0.
        if (w(z::HeadAllowable) > 0.f) {
            for (long k = 1; k <= 2; ++k)
                if (w(z::HeadShear(k)) > w(z::HeadAllowable08)) fails = true;
            above(z::HeadStress(1), z::HeadStress(2), w(z::HeadAllowable125));
        }
        above(z::RingCompression(1), z::RingCompression(2), w(z::ShellAllowable));
        above(z::RingCompressionWithPlate(1), z::RingCompressionWithPlate(2), w(z::ShellAllowable));
        above(z::HornStress(1), z::HornStress(2), w(z::ShellAllowable125));
        if (!fails) return;
        float& component = e_.run.rc(rc::CurrentComponent);
        const float saved = component;
        component = static_cast<float>(slot::Shell);
        PUTMSG(e_, code::msgno::SaddleFlagged, msg::Warning);
        component = saved;
    }

  private:
    float& w(long n) { return e_.store.out(n); }
    void status(const std::string& text) { hostStatusLine(e_, kZickStatusLevel, text); }

    // Word 1 of property `code` of `material` at the design temperature (a fresh copy for
    // every request: the material data may move the temperature they are given).
    float property(std::int64_t code, float material) {
        float temperature = temperature_;
        PROP(e_, code, material, temperature, 0.f, 0.f);
        return e_.materials.matProp(1);
    }

    // K6 at a saddle of ratio A/R: the formula value from A/R = 1, a quarter of it at a
    // saddle stiffened by the end, the line of the contact angle between.
    float k6Used(float ratio) const {
        if (ratio >= kFarFromEnd) return k6_;
        if (ratio <= kStiffened) return k6_ / kK6Stiffened;
        const K6Row line = k6Line(theta_);
        return line.a * ratio + line.b;
    }

    // num / den; a zero divisor, or a quotient that is no finite number, gives 0 and one
    // status-log line naming the divisor.
    float quotient(float num, float den, const std::string& what) {
        const float q = den != 0.f ? num / den : 0.f;
        if (den != 0.f && std::isfinite(q)) return q;
        if (logged_.insert(what).second)
            status(" ZICSTR - " + what + " is 0 or gives no finite value: its terms are taken as 0");
        return 0.f;
    }
    float root(float x, const std::string& what) {
        if (x >= 0.f && std::isfinite(x)) return std::sqrt(x);
        if (logged_.insert(what).second)
            status(" ZICSTR - " + what + " has no real root: the band is taken as 0");
        return 0.f;
    }

    Engine& e_;
    ZickRecord shell_;
    std::array<ZickRecord, 2> ends_;
    std::array<float, 2> a_{}, h_{}, type_{}, q_{};
    float l_ = 0.f, theta_ = 0.f, b_ = 0.f, tn_ = 0.f, t_ = 0.f, r_ = 0.f;
    float tw_ = 0.f, bw_ = 0.f, p_ = 0.f, ps_ = 0.f, s_ = 0.f, temperature_ = 0.f;
    float delta_ = 0.f, k1_ = 0.f, k2_ = 0.f, k3_ = 0.f, k4_ = 0.f, k5_ = 0.f, k6_ = 0.f;
    std::set<std::string> logged_;  // divisors already named in the status log
};

}  // namespace

void ZICSTR(Engine& e, ZickRecord shell, ZickRecord endA, ZickRecord endB, float pressure,
            float temperature, float length, float angle, float width, float wearPlate,
            float a1, float a2, float& q1, float& q2, float /*kept*/, float& yield,
            float allowable, float depthA, float depthB, float typeA, float typeB,
            std::span<const std::int64_t, 2> /*flags*/) {
    SaddleStresses z(e, shell, endA, endB);
    z.geometry(length, angle, width, {a1, a2}, {depthA, depthB}, {typeA, typeB});
    z.wearPlate(wearPlate);
    z.loads(pressure, q1, q2);
    z.allowables(temperature, yield, allowable);
    z.factors();
    z.endStresses();
    z.saddle(1);
    z.saddle(2);
    z.checks();
}

}  // namespace kalvo
