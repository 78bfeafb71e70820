// TEMA tubesheet formula helpers: minimum thickness and bolted extension.

#include "tubesheets/tema/tshformulas.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/cells/cylinder_lengths.h"
#include "core/cells/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshaux.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

// TEMA minimum thickness: breakpoints of the tube diameter and their thicknesses, inches.
constexpr float kBreak1 = 1.f, kBreak2 = 1.25f, kBreak3 = 1.5f;
constexpr float kThkSmall = 0.75f;  // times the tube diameter up to 1 in
constexpr float kThk1 = 0.875f, kThk2 = 1.f, kThk3 = 1.25f;
constexpr float kFloor = 0.75f;
constexpr std::int64_t kClassB = 1, kClassC = 2, kClassR = 3;
// Bolted extension.
constexpr float kExtFactor = 0.98f, kExtLog = 3.71f, kExtK2 = 1.86f;
constexpr std::string_view kExtSkipped =
    " TSEXTK - extension thickness 0 (tubesheet diameter not above the gasket diameter),"
    " component ";

constexpr std::string_view kModSkipped =
    " EFFMOD - kettle shell piece of zero section, modulus not reduced, component ";
constexpr double kMega = 1.0e6;
// Bending factor of a tubesheet integral with a cylinder: (F0, Fmin, Fmax, divisor) of the
// stationary and the U-tube tubesheet, and the constant 17 of (17 - 100 t/G).
struct IntegralF {
    float f0, fmin, fmax, divisor;
};
constexpr IntegralF kStationaryF{1.f, 0.8f, 1.f, 15.f}, kUtubeF{1.25f, 1.f, 1.25f, 12.f};
constexpr float kFConstant = 17.f, kFPercent = 100.f;
constexpr std::string_view kFSkipped =
    " V_STAT - cylinder inside diameter 0, factor F without t/G, component ";
// Ligament efficiency constants: triangular and square patterns.
constexpr float kEtaTriangular = 0.907f, kEtaSquare = 0.785f;
constexpr long kSquarePattern = 3, kRotatedSquarePattern = 4;
constexpr std::string_view kEtaSkipped =
    " V_STAT - tube pitch 0, ligament efficiency 0, component ";

// The component in hand (run-control word 10) for a status-log line.
long currentComponent(const Engine& e) {
    // The rc word is a float. A negative, NaN or 1000-and-above value fails the test and is logged
    // as component 0, so the cast to long stays in range.
    const float current = e.run.rc(rc::CurrentComponent);
    return current >= 0.f && current < 1000.f ? static_cast<long>(current) : 0;
}

}  // namespace

void TSMINT(const Engine& e, std::int64_t& temaClass, float allowance, float tubeOD, float& tmin) {
    const float L = e.run.rc(rc::LengthUnitsPerInch);
    // The class is a reference, so the caller sees the change to 2 as well.
    if (temaClass > kClassR) temaClass = kClassC;
    if (temaClass < kClassB) return;
    float t = tubeOD;
    if (temaClass != kClassR) {
        // The tests run upward and a later one overwrites an earlier one; each limit belongs to
        // the band below it. A tube of exactly 1.25 in keeps 0.875 in, one of 1.3 in gets 1 in,
        // and one of 0.75 in gets 0.75 x 0.75 = 0.5625 in. The breakpoints are scaled by L because
        // tubeOD comes in the run's length unit.
        t = kThkSmall * tubeOD;
        if (tubeOD > kBreak1 * L) t = kThk1 * L;
        if (tubeOD > kBreak2 * L) t = kThk2 * L;
        if (tubeOD > kBreak3 * L) t = kThk3 * L;
    }
    // The floor applies to thickness plus allowance, so the allowance is taken off again. A class
    // B tube of 0.75 in with allowance 0.125 in has 0.5625 + 0.125 = 0.6875, below 0.75, and t
    // becomes 0.625 in.
    if (temaClass != kClassC && t + allowance < kFloor * L) t = kFloor * L - allowance;
    tmin = t;
}

void TSEXTK(Engine& e, float A, float moment1, float moment2, float G, float S, float,
            float& moment, float& stress, float& thickness) {
    moment = moment2 > moment1 ? moment2 : moment1;
    stress = S;
    thickness = 0.f;
    // The negated comparisons also catch NaN. The moment and stress outputs are already set here,
    // so the early return leaves all three outputs defined.
    if (!(A > G) || !(G > 0.f) || !(S > 0.f)) {
        hostStatusLine(e, 1, std::string(kExtSkipped) + std::to_string(currentComponent(e)));
        return;
    }
    // A > G > 0 holds from here on, so K is above 1, its logarithm is positive and the division by
    // A - G below is sound. With A 24, G 20, S 20000 and moment 100000, K is 1.2, value about
    // 0.4805 and the thickness about 0.679.
    const float K = A / G, K2 = K * K;
    const float value =
        moment * (K2 - 1.f + kExtLog * K2 * std::log(K)) / (S * (A - G) * (kExtK2 * K2 + 1.f));
    thickness = value > 0.f && std::isfinite(value) ? kExtFactor * std::sqrt(value) : 0.f;
}

void EFFMOD(Engine& e, float L, float E, float& Eeff, long side) {
    namespace cyl = cells::cylinder;
    namespace ket = cells::kettle;
    const MasterArray& m = e.master;
    const float l1 = m.M(cyl::AxialLength, slot::Shell);
    const float t = m.M(col::Thickness, slot::Shell);
    const float d = m.M(col::OD, slot::Shell) - t;
    const float a = m.M(ket::ReducerLength, slot::KettleReducer);
    const float b = m.M(col::Thickness, slot::KettleReducer);
    const float c = m.M(cyl::DesignLength, slot::KettleCylinder);
    const float tk = m.M(col::Thickness, slot::KettleCylinder);
    const float dk = m.M(col::OD, slot::KettleCylinder) - tk;
    const double full = static_cast<double>(E) * kMega;
    double modulus = full;
    // The sum of both mean diameters is twice the cone's mean diameter, which is why the two cones
    // enter the denominator with 4a and not 2a.
    const double coneSection = (static_cast<double>(d) + dk) * b;
    const double kettleSection = static_cast<double>(dk) * tk;
    const double shellSection = static_cast<double>(t) * d;
    bool reduced = false;
    if (coneSection != 0.0 && kettleSection != 0.0) {
        // Each length is scaled by shell section over its own section. If all sections match, the
        // denominator is the plain length: l1 10, a 5 and c 30 give 20 + 10 + 30 = 60, and L = 60
        // then returns the full modulus.
        const double den =
            2.0 * l1 + 4.0 * a * shellSection / coneSection + c * shellSection / kettleSection;
        const double value = full * L / den;
        if (den > 0.0 && std::isfinite(value)) {
            modulus = value;
            reduced = true;
        }
    }
    if (!reduced)
        hostStatusLine(e, 1, std::string(kModSkipped) + std::to_string(currentComponent(e)));
    Eeff = std::isfinite(modulus) ? static_cast<float>(modulus) : 0.f;
    // Eeff is already set, so a call with another side still gets its result.
    if (side != 1 && side != 2) return;
    TshAuxCom& aux = e.tubesheets.aux;
    const auto keep = [&](long first, float v) {
        aux.pair(first, side) = std::isfinite(v) ? v : 0.f;
    };
    keep(tshaux::EffectiveModulus, Eeff);
    keep(tshaux::ShellModulus, static_cast<float>(full));
    keep(tshaux::EndCylLength, l1);
    keep(tshaux::ShellThickness, t);
    keep(tshaux::ShellMeanDiameter, d);
    keep(tshaux::KettleLength, c);
    keep(tshaux::KettleThickness, tk);
    keep(tshaux::KettleMeanDiameter, dk);
    keep(tshaux::ConeLength, a);
    keep(tshaux::ConeThickness, b);
    keep(tshaux::LengthBetweenTsh, L);
}

float temaIntegralFactorF(Engine& e, long configuration, float thickness, float insideDiameter) {
    if (configuration != 0 && configuration != 1) return 1.f;
    const IntegralF& k = configuration == 0 ? kStationaryF : kUtubeF;
    float ratio = 0.f;
    if (insideDiameter > 0.f)
        ratio = thickness / insideDiameter;
    else
        hostStatusLine(e, 1, std::string(kFSkipped) + std::to_string(currentComponent(e)));
    // With t/G = 2/40 this is (17 - 5)/15 = 0.8 for the stationary tubesheet and 12/12 = 1.0 for
    // the U-tube one. A ratio of 0 gives 1.13 or 1.42, which the clamp below brings to 1.0 or
    // 1.25.
    float f = (kFConstant - kFPercent * ratio) / k.divisor;
    if (!std::isfinite(f)) f = k.f0;
    return f < k.fmin ? k.fmin : (f > k.fmax ? k.fmax : f);
}

float temaLigamentEfficiency(Engine& e, long pattern, float pitch, float tubeOD) {
    if (!(pitch > 0.f)) {
        hostStatusLine(e, 1, std::string(kEtaSkipped) + std::to_string(currentComponent(e)));
        return 0.f;
    }
    const float eta0 =
        pattern == kSquarePattern || pattern == kRotatedSquarePattern ? kEtaSquare : kEtaTriangular;
    const float ratio = tubeOD / pitch;
    // A 0.75 tube on pitch 1 gives 1 - 0.907 x 0.5625, about 0.49, or about 0.56 with the square
    // constant.
    const float eta = 1.f - eta0 * ratio * ratio;
    return std::isfinite(eta) ? eta : 0.f;
}

}  // namespace kalvo
