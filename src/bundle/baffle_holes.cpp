// Tube and tie-rod holes of the baffles and tubesheets, and the maximum unsupported span of
// the tubes (TEMA RCB-4.52), corrected for low-fin tubes and for temperatures above the
// limit of the tube material's class.

#include "bundle/baffle_holes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bundle/steps.h"
#include "bundle/tubes.h"
#include "core/cells/bundle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"

namespace kalvo {

namespace {

namespace bdl = cells::bundle;

constexpr std::int64_t kStatusLevel = 1;

// Diametral clearance of a tube in its baffle hole: close on long spans of small tubes.
constexpr float kLongSpanIn = 36.f;       // spans above 36 in
constexpr float kSmallTubeIn = 1.25f;     //   of tubes up to 1.25 in
constexpr float kCloseClearanceIn = 0.015625f, kCloseClearanceMm = 0.4f;  // 1/64 in
constexpr float kWideClearanceIn = 0.03125f, kWideClearanceMm = 0.8f;     // 1/32 in
// Tie-rod hole: the rod plus 1/16 in or 2 mm.
constexpr float kTieRodPlayIn = 0.0625f, kTieRodPlayMm = 2.f;

// Low-fin tubes: fin height by fin density.
constexpr float kFinHeight = 0.0625f;
constexpr float kFinHeight28 = 0.037f, kFinHeight30 = 0.032f;
constexpr float kFinsPerInchPerMetre = 0.0254f;
constexpr float kPi = 3.1416f;

// Temperature limit (deg F) of the span table by material class 1 to 20.
constexpr std::array<float, 20> kClassLimit = {750.f,  850.f,  750.f,  850.f,  9999.f,
                                               9999.f, 1000.f, 9999.f, 850.f,  600.f,
                                               9999.f, 9999.f, 9999.f, 9999.f, 9999.f,
                                               9999.f, 9999.f, 9999.f, 9999.f, 9999.f};
constexpr float kNoLimit = 9999.f;

}  // namespace

float maxSpanTable(float d, bool group2) {
    constexpr std::array<float, 10> od = {0.25f, 0.375f, 0.5f, 0.625f, 0.75f,
                                          0.875f, 1.0f,  1.25f, 1.5f,  2.0f};
    constexpr std::array<float, 10> g1 = {26.f, 35.f, 44.f, 52.f, 60.f,
                                          69.f, 74.f, 88.f, 100.f, 125.f};
    constexpr std::array<float, 10> g2 = {22.f, 30.f, 38.f, 45.f, 52.f,
                                          60.f, 64.f, 76.f, 87.f, 110.f};
    const auto& span = group2 ? g2 : g1;
    constexpr float kNear = 0.01f;
    long found = -1;
    for (std::size_t i = 0; i < od.size(); ++i)
        if (std::fabs(od[i] - d) <= kNear) found = static_cast<long>(i);
    if (found < 0)
        for (std::size_t i = 1; i < od.size(); ++i)
            if (od[i - 1] < d && d < od[i]) found = static_cast<long>(i);
    if (found >= 0) return span[static_cast<std::size_t>(found)];
    // Outside the table: the line through the two nearest entries, so that a tube below
    // 1/4 in never gets a longer span than the 1/4 in tube.
    const std::size_t a = d < od.front() ? 0 : od.size() - 2;
    return LININT(d, od[a], od[a + 1], span[a], span[a + 1]);
}

float finSpanFactor(float d, float t, float finsPerInch, float& rootDiameter, bool& defined) {
    const long n = std::lround(finsPerInch);
    const float h = n == 28 ? kFinHeight28 : n == 30 ? kFinHeight30 : kFinHeight;
    rootDiameter = d - 2.f * h;
    const float web = t + 0.33f * h;
    const float i1 = (d - 1.33f * h - web) * kPi * web;
    const float i2 = (rootDiameter - t) * kPi * t;
    defined = i1 > 0.f && i2 >= 0.f;
    return defined ? std::pow(i2 / i1, 0.25f) : 1.f;
}

float MaxUnsupportedSpan(Engine& e) {
    MasterArray& m = e.master;
    const auto& input = e.input;
    const float l = e.run.rc(rc::LengthUnitsPerInch);
    const float material = m.M(bdl::TubeMaterial);
    if (!(material > 0.f && l > 0.f)) return 0.f;
    const float d = m.M(bdl::TubeOD) / l;
    // Low-fin correction: the fin density in fins per inch (per metre in SI and metric
    // runs) snapped to the whole number, the span table entered at the root diameter.
    float fk = 1.f, x = d;
    const float fins = m.M(bdl::TubeType);
    if (fins > 1.f) {
        const float u = e.run.rc(rc::UnitSystem) >= 2.f ? kFinsPerInchPerMetre : 1.f;
        bool defined = true;
        fk = finSpanFactor(d, m.M(bdl::TubeWall) / l, fins * u, x, defined);
        if (!defined)
            hostStatusLine(e, kStatusLevel,
                           " BAFHOL - fin height too large for the tube wall, fk = 1");
    }
    // Material class, its temperature limit and its span group.
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
    const long cls = std::max(toInt(e.materials.matProp.word(matword::PropClass)), 1L);
    float limit = cls <= static_cast<long>(kClassLimit.size())
                      ? kClassLimit[static_cast<std::size_t>(cls - 1)]
                      : kNoLimit;
    const bool group2 = cls == 5 || cls == 6 || cls == 8 || cls == 10;
    float t = m.M(cells::side::TubeSideMeanMetalTemp);
    if (t == 0.f) t = m.M(cells::side::TubeSideDesignTemp);
    if (e.run.rc(rc::UnitSystem) >= 2.f) limit = TMPCNV(limit, 1.f);
    float ft = 1.f;
    if (limit < t) {
        float et = input.cell(in::div2::TubeModulus);
        if (!(et > 0.f)) {
            float at = t;
            PROP(e, propcode::Modulus, material, at, 0.f, 0.f);
            et = e.materials.matProp.word(matword::PropValue);
        }
        float atLimit = limit;
        PROP(e, propcode::Modulus, material, atLimit, 0.f, 0.f);
        const float eLimit = e.materials.matProp.word(matword::PropValue);
        if (et > 0.f && eLimit > 0.f) {
            ft = std::pow(et / eLimit, 0.25f);
        } else {
            hostStatusLine(e, kStatusLevel, " BAFHOL - no elastic modulus, fT = 1");
        }
    }
    return maxSpanTable(x, group2) * fk * ft * l;
}

void BAFHOL(Engine& e) {
    MasterArray& m = e.master;
    const auto& input = e.input;
    const float l = e.run.rc(rc::LengthUnitsPerInch);
    const float od = m.M(bdl::TubeOD);
    const float material = m.M(bdl::TubeMaterial);
    const bool us = !(m.M(cells::general::UnitSystem) > 1.f);
    if (material > 0.f && l > 0.f) {
        e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
        // Baffle holes.
        const float span = m.M(bdl::LongestTubeSpan);
        const float d = od / l;
        const bool close = span / l > kLongSpanIn && !(d > kSmallTubeIn);
        float clearance = close ? (us ? kCloseClearanceIn : kCloseClearanceMm)
                                : (us ? kWideClearanceIn : kWideClearanceMm);
        if (input.cell(in::BaffleHoleClearanceGiven) > 0.f)
            clearance = input.cell(in::BaffleHoleClearanceGiven);
        m.M(bdl::BaffleHoleClearance) = clearance;
        const float holeGiven = input.cell(in::BaffleHoleGiven);
        m.M(bdl::BaffleHoleDiameter) = holeGiven > 0.f ? holeGiven : od + clearance;
        WriteResultReal(e, "BafTubeHoleDiam", m.M(bdl::BaffleHoleDiameter));
        WriteResultReal(e, "ClrBafTube", m.M(bdl::BaffleHoleClearance));

        // Tubes refused by their own Error have no span to hold against the largest one.
        if (!notDesignedComponent(e, slot::Tubes)) {
            const float smax = MaxUnsupportedSpan(e);
            bool bendPosted = false;
            const float bendSpan = m.M(bdl::UTubeRearSpan);
            if (code::is(input.cell(in::RearHeadType), code::RearHead::U) && smax < bendSpan) {
                PUTMSG(e, code::msgno::BendSpanAboveMax, msg::Warning, 0, 0, 0, bendSpan, smax);
                bendPosted = true;
            }
            if (smax < span && !bendPosted)
                PUTMSG(e, code::msgno::SpanAboveMax, msg::Warning, 0, 0, 0, span, smax);
        }
    }
    e.run.rc(rc::CurrentComponent) = 0.f;
    // Tube holes of the tubesheets.
    const TubeHole hole = tubeHole(od, us, input.cell(in::TubeHoleFit) == 2.f);
    m.M(bdl::TubeHoleClearance) = hole.clearance;
    const float holeGiven = input.cell(in::TubeHoleGiven);
    m.M(bdl::TubeHoleDiameter) = holeGiven > 0.f ? holeGiven : hole.diameter;
    // Tie-rod holes of the baffles.
    const float rod = m.M(bdl::TieRodDiameter);
    m.M(bdl::TieRodHoleDiameter) = rod + (us ? kTieRodPlayIn : kTieRodPlayMm);
    m.M(bdl::TieRodDiameterAgain) = rod;
}

}  // namespace kalvo
