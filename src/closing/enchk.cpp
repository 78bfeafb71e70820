// The end checks of an EN 13445 job: the tubesheet and tube cases of the EN tubesheet block
// against their limits, and the temperature limit of body flanges of type 11.

#include <cmath>
#include <cstdint>

#include "closing/steps.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace mn = code::msgno;

// The highest design temperature of a type-11 body flange, °C.
constexpr float kType11LimitC = 370.f;
constexpr float kFahrenheitToCelsius = 0.f;  // TMPCNV direction

void post(Engine& e, long component, std::int64_t number, float v1 = 0.f) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(component);
    PUTMSG(e, number, msg::Warning, 0, 0, 0, v1, 0.f);
}

// The seven cases of the EN tubesheet block. P and Q belong to the tubesheet, R and S to
// the tubes.
void caseScan(Engine& e) {
    const EnTubesheetCases& b = e.closing.enCases;
    for (long i = 1; i <= encase::kCases; ++i) {
        const float R = b.at(encase::R, i), T = b.at(encase::T, i);
        if (std::fabs(b.at(encase::P, i)) > b.at(encase::PLimit, i))
            post(e, slot::FrontTubesheet, mn::EnTshBending);
        if (std::fabs(b.at(encase::Q, i)) > b.at(encase::QLimit, i))
            post(e, slot::FrontTubesheet, mn::EnTshShear);
        if (std::fabs(R) > b.at(encase::RLimit, i)) post(e, slot::FrontTubesheet, mn::EnTubeAxial);
        if (R < 0.f && (std::fabs(R) > T || std::fabs(b.at(encase::S, i)) > T))
            post(e, slot::Tubes, mn::EnTubeBuckling);
    }
}

// Body flanges of type 11 above their temperature limit.
void type11Flanges(Engine& e) {
    const MasterArray& m = e.master;
    const bool us = toInt(m.M(cells::general::UnitSystem)) ==
                    code::value(code::UnitSystem::UsCustomary);
    for (long p = slot::FirstBodyFlange; p <= slot::LastBodyFlange; ++p) {
        if (!(m.M(col::Material, p) > 0.f)) continue;
        float t = e.div2.recFlg(p - slot::FirstBodyFlange + 1)(div2w::FlangeTemperature);
        if (us) t = TMPCNV(t, kFahrenheitToCelsius);
        if (t > kType11LimitC && m.M(col::TypeCode, p) == code::sumchk::kEnType11)
            post(e, p, mn::EnFlangeType11Hot, t);
    }
}

}  // namespace

void ENCHK(Engine& e) {
    caseScan(e);
    type11Flanges(e);
}

}  // namespace kalvo
