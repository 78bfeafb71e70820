// Input values outside the range any exchanger can have: a negative count, pitch, wall,
// size, pressure, speed or force (which the later steps would silently replace by their
// default), a design temperature below absolute zero, more tube passes than a layout holds,
// a flange class above the largest rating, and sizes, speeds and forces far beyond any
// exchanger. Such a value is not taken: one status-log line names the input, the value and
// the allowed range, a warning on the component the value belongs to names the input
// (value 1) and the value (value 2), and the input is cleared so that the default of the
// later steps stands. A design is never built on the value.
//
// The upper bounds of lengths, wind speeds and forces are guards against values no
// exchanger can have (10,000 in, 1,000 mph, 1e9 lbf, each in the unit of the job), not
// design limits; the other bounds are the physical or tabulated ones named below.

#include <array>
#include <cmath>
#include <limits>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "input/assign.h"
#include "run/inputcheck.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();

// What an input is, for its bounds in the unit system of the job.
enum class RangeKind {
    Count,        // 0 and above
    Passes,       // 0 to 16: the tube layout makes at most 16 passes
    Length,       // 0 to the length guard
    Diameter,     // up to the length guard (a diameter below 0 has its own error)
    Pressure,     // 0 and above
    Temperature,  // absolute zero and above
    WindSpeed,    // 0 to the speed guard
    Force,        // 0 to the force guard
    FlangeClass,  // 0 to 2500, the largest class of the rating table (or a rating index)
};

struct RangeRule {
    long id;
    long component;
    RangeKind kind;
};

// Unit factors of the job's input: US customary (in, mph, lbf, deg F), SI (mm, km/h, N,
// deg C) and metric (mm, km/h, kgf, deg C), by exact definitions of the units.
constexpr float kMmPerInch = 25.4f;
constexpr float kKmPerMile = 1.609344f;
constexpr float kNewtonPerLbf = 4.4482216f;
constexpr float kKgfPerLbf = 0.45359237f;
constexpr float kAbsoluteZeroF = -459.67f;
constexpr float kAbsoluteZeroC = -273.15f;

// The guards, in US customary units.
constexpr float kLengthGuardIn = 10000.f;
constexpr float kWindGuardMph = 1000.f;
constexpr float kForceGuardLbf = 1e9f;

constexpr long kMaxTubePasses = 16;
constexpr float kLargestFlangeClass = 2500.f;

struct Bounds {
    float low, high;
};

Bounds boundsOf(RangeKind kind, code::UnitSystem units) {
    const bool us = units == code::UnitSystem::UsCustomary;
    const float length = us ? kLengthGuardIn : kLengthGuardIn * kMmPerInch;
    switch (kind) {
        case RangeKind::Count: return {0.f, kOpen};
        case RangeKind::Passes: return {0.f, static_cast<float>(kMaxTubePasses)};
        case RangeKind::Length: return {0.f, length};
        case RangeKind::Diameter: return {-kOpen, length};
        case RangeKind::Pressure: return {0.f, kOpen};
        case RangeKind::Temperature: return {us ? kAbsoluteZeroF : kAbsoluteZeroC, kOpen};
        case RangeKind::WindSpeed: return {0.f, us ? kWindGuardMph : kWindGuardMph * kKmPerMile};
        case RangeKind::Force:
            return {0.f, us ? kForceGuardLbf
                            : kForceGuardLbf * (units == code::UnitSystem::SI ? kNewtonPerLbf
                                                                              : kKgfPerLbf)};
        case RangeKind::FlangeClass: return {0.f, kLargestFlangeClass};
    }
    return {-kOpen, kOpen};
}

// The body flanges in the order of the flange input arrays (flange index 1 to 7).
constexpr std::array<long, 7> kFlangesByIndex = {
    slot::FrontHeadFlange,  slot::FrontCoverFlange, slot::FrontShellFlange, slot::RearShellFlange,
    slot::ShellCoverFlange, slot::RearCoverFlange,  slot::RearHeadFlange};

template <typename Add>
void rangeRules(Add add) {
    add({in::ShellSideDesignTemp, slot::Shell, RangeKind::Temperature});
    add({in::TubeSideDesignTemp, slot::FrontCylinder, RangeKind::Temperature});
    add({in::ShellSideDesignPressure, slot::Shell, RangeKind::Pressure});
    add({in::TubeSideDesignPressure, slot::FrontCylinder, RangeKind::Pressure});
    add({in::KettleOD, slot::KettleCylinder, RangeKind::Diameter});
    add({in::KettleID, slot::KettleCylinder, RangeKind::Diameter});
    add({in::TubeOD, slot::Tubes, RangeKind::Length});
    add({in::TubeWall, slot::Tubes, RangeKind::Length});
    add({in::TubeCount, slot::Tubes, RangeKind::Count});
    add({in::TubePasses, slot::Tubes, RangeKind::Passes});
    add({in::TubePitch, slot::Tubes, RangeKind::Length});
    add({in::BaffleCount, slot::Tubes, RangeKind::Count});
    for (long k = 1; k <= static_cast<long>(kFlangesByIndex.size()); ++k) {
        const long flange = kFlangesByIndex[static_cast<std::size_t>(k - 1)];
        add({in::FlangeInput(in::FlangeClassArray, k), flange, RangeKind::FlangeClass});
        add({in::FlangeInput(in::FlangeThicknessArray, k), flange, RangeKind::Length});
    }
    for (long n = 1; n <= slot::kNozzles; ++n) {
        add({in::NozzleSize(n), slot::NozzleNeck(n), RangeKind::Length});
        add({in::NozzleNeckNominal(n), slot::NozzleNeck(n), RangeKind::Length});
        add({in::NozzleID(n), slot::NozzleNeck(n), RangeKind::Length});
    }
    add({in::BasicWindSpeed, 0, RangeKind::WindSpeed});
    add({in::WindForceGiven, 0, RangeKind::Force});
    add({in::SeismicForceGiven, 0, RangeKind::Force});
}

code::UnitSystem unitsOfTheJob(float unitSystem) {
    if (unitSystem == code::real(code::UnitSystem::SI)) return code::UnitSystem::SI;
    if (unitSystem == code::real(code::UnitSystem::Metric)) return code::UnitSystem::Metric;
    return code::UnitSystem::UsCustomary;
}

}  // namespace

void screenInputRanges(Engine& e) {
    const code::UnitSystem units = unitsOfTheJob(e.input.cell(in::UnitSystem));
    float& current = e.run.rc(rc::CurrentComponent);
    const float kept = current;
    rangeRules([&](const RangeRule& r) {
        float& cell = e.input.cell(r.id);
        const float v = cell;
        const Bounds b = boundsOf(r.kind, units);
        // A cell that holds no number is left to the later steps, which take it as not given.
        if (!(v < b.low || v > b.high)) return;
        e.platform.host.log(1, inputRangeNote(r.id, v, b.low, b.high));
        current = static_cast<float>(r.component);
        PUTMSG(e, code::msgno::InputOutOfRange, msg::Warning, 0, 0, 0, static_cast<float>(r.id), v);
        cell = 0.f;
        e.input.given(r.id) = 0.f;
    });
    current = kept;
}

}  // namespace kalvo
