// TEMA tubesheet formula helpers: minimum thickness and bolted extension.

#include "tubesheets/tema/tshformulas.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/rc_words.h"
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

}  // namespace

void TSMINT(const Engine& e, std::int64_t& temaClass, float allowance, float tubeOD, float& tmin) {
    const float L = e.run.rc(rc::LengthUnitsPerInch);
    if (temaClass > kClassR) temaClass = kClassC;
    if (temaClass < kClassB) return;
    float t = tubeOD;
    if (temaClass != kClassR) {
        t = kThkSmall * tubeOD;
        if (tubeOD > kBreak1 * L) t = kThk1 * L;
        if (tubeOD > kBreak2 * L) t = kThk2 * L;
        if (tubeOD > kBreak3 * L) t = kThk3 * L;
    }
    if (temaClass != kClassC && t + allowance < kFloor * L) t = kFloor * L - allowance;
    tmin = t;
}

void TSEXTK(Engine& e, float A, float moment1, float moment2, float G, float S, float,
            float& moment, float& stress, float& thickness) {
    moment = moment2 > moment1 ? moment2 : moment1;
    stress = S;
    thickness = 0.f;
    if (!(A > G) || !(G > 0.f) || !(S > 0.f)) {
        const float current = e.run.rc(rc::CurrentComponent);
        const long component = current >= 0.f && current < 1000.f ? static_cast<long>(current) : 0;
        hostStatusLine(e, 1, std::string(kExtSkipped) + std::to_string(component));
        return;
    }
    const float K = A / G, K2 = K * K;
    const float value =
        moment * (K2 - 1.f + kExtLog * K2 * std::log(K)) / (S * (A - G) * (kExtK2 * K2 + 1.f));
    thickness = value > 0.f && std::isfinite(value) ? kExtFactor * std::sqrt(value) : 0.f;
}

}  // namespace kalvo
