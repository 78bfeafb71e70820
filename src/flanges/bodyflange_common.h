#pragma once
// What the body flange step and the calculation of one bolted joint both ask of the run:
// whether a component exists, its type, the exchanger kind, the unit factors and the
// ambient temperature.

#include "core/cells/exchanger_kind.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "run/numeric.h"

namespace kalvo::bodyflange {

inline constexpr float kStandardFirst = 50.f, kStandardLast = 54.f;  // B16.5 flange type codes
inline constexpr float kFrontHeadRing = 31.f;  // front head code whose shell flange bolts to 101
inline constexpr float kCrushingSeating = 10100.f;  // psi: the seating stress from which the
                                                    //   gasket factor and clamped-gasket checks
                                                    //   apply

inline bool exists(const Engine& e, long k) { return e.master.M(col::Material, k) > 0.f; }
inline float typeOf(const Engine& e, long k) { return e.master.M(col::TypeCode, k); }
inline long kindOf(const Engine& e) {
    const float k = e.master.M(cells::general::ExchangerKind);
    return k >= 0.f && k <= 99.f ? static_cast<long>(k) : 0;
}
inline bool noBundle(const Engine& e) {
    return kindOf(e) == static_cast<long>(code::ExchangerKind::NoBundle);
}
inline float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}
inline float stressFactor(const Engine& e) {
    const float s = e.run.rc(rc::StressFactor);
    return s > 0.f ? s : 1.f;
}
// Input 961 = 1 asks the gaskets of the body flanges to cover the face out to the flange OD;
// the body flange step refuses it for a joint whose gasket cannot (a metal one).
inline bool fullFaceFacing(const Engine& e) {
    return e.input.cell(in::FullFaceGasket) == 1.f && !e.flanges.fullFaceRefused;
}
// 70 deg F in the run's temperature unit, or 20 deg C under the other design codes (68 deg F
// in a US job).
inline float ambientTemperature(const Engine& e) {
    const bool us = e.run.rc(rc::UnitSystem) < 2.f;
    float t = code::fx::kAmbientF;
    if (!us) t = TMPCNV(t, 1.f);
    if (e.run.rc(rc::DesignCodeCopy) >= 2.f)
        t = us ? TMPCNV(code::fx::kAmbientOtherCodes, 2.f) : code::fx::kAmbientOtherCodes;
    return t;
}

}  // namespace kalvo::bodyflange
