// Input values outside the range any exchanger can have: a negative count, pitch, wall,
// size, pressure, stress, speed or force (which the later steps would silently replace by
// their default, or design on), a temperature below absolute zero, a joint efficiency above
// 1, more tube passes than a layout holds, a flange class above the largest rating, and
// sizes, pressures, temperatures, stresses, counts, speeds and forces far beyond any
// exchanger. Such a value is not taken: one status-log line names the input, the value and
// the allowed range, a warning on the component the value belongs to names the input
// (value 1) and the value (value 2), and the input is cleared so that the default of the
// later steps stands. A design is never built on the value.
//
// Every input the job-input reference gives a unit kind of a size ("length"), a pressure,
// a temperature, a stress, a count, a joint efficiency, a force or a moment has the range
// of its kind; the rules below name a component and a narrower range for some of them. An
// input that parts of the engine read with different kinds has no range of a kind.
//
// The upper bounds of lengths, pressures, temperatures, stresses, counts, wind speeds,
// forces and moments are guards against values no exchanger can have (10,000 in,
// 1,000,000 psi, 10,000 F, 1,000,000 psi, 10,000,000, 1,000 mph, 1e9 lbf, 1e13 in-lbf, each
// in the unit of the job; loads and moments of either sign), not design limits; the other
// bounds are the physical or tabulated ones named below.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "input/assign.h"
#include "run/inputcheck.h"
#include "run/kmain.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();

// What an input is, for its bounds in the unit system of the job.
enum class RangeKind {
    Count,        // 0 to the count guard
    Passes,       // 0 to 16: the tube layout makes at most 16 passes
    Length,       // 0 to the length guard
    Diameter,     // up to the length guard (a diameter below 0 has its own error)
    Pressure,     // 0 to the pressure guard
    Temperature,  // absolute zero to the temperature guard
    Stress,       // 0 to the stress guard
    Efficiency,   // 0 to 1
    WindSpeed,    // 0 to the speed guard
    Force,        // 0 to the force guard
    FlangeClass,  // 0 to 2500, the largest class of the rating table (or a rating index)
    Divisor,      // 0 (not given) or the thinnest wall to the length guard: a ply, a pitch,
                  // a convolution height or a radius the joint formulas divide by
    SignedDivisor,  // as Divisor, or below 0 (a code: no such part)
    SignedLength,   // 0 to the length guard, or below 0 (a code: no such part)
    Pieces,       // 0 (not given) or a whole number 1 to the count guard: plies, convolutions
    Stiffness,    // 0 to the spring-rate guard
    JointType,    // 0 (not given) or a joint type code 1 to 9
    SignedForce,  // a force of either sign (a load): within the force guard
    Moment,       // a moment of either sign: within the force guard times the length guard
    LoadFactor,   // 0 to 100: a factor on a load
    ShellPosition,  // 2.5 to 7.5: a position code on the shell, between the tubesheets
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

// The guards, in US customary units, and those of pressures, temperatures and stresses in
// the other systems, rounded: 1,000,000 psi is 68,948 bar and 70,307 kgf/cm2 (69,000 and
// 70,000 are taken; under the second RUVOZ rules the SI pressures are in N/mm2, where the
// same number guards a tenth of the pressure: still beyond any exchanger), and as a stress
// 6,895 N/mm2 and 703 kgf/mm2 (6,900 and 700); 10,000 F is 5,538 C (5,500).
constexpr float kLengthGuardIn = 10000.f;
constexpr float kPressureGuardPsi = 1e6f, kPressureGuardBar = 69000.f, kPressureGuardKgfCm2 = 70000.f;
constexpr float kTemperatureGuardF = 10000.f, kTemperatureGuardC = 5500.f;
constexpr float kStressGuardPsi = 1e6f, kStressGuardNmm2 = 6900.f, kStressGuardKgfMm2 = 700.f;
constexpr float kCountGuard = 1e7f;
constexpr float kWindGuardMph = 1000.f;
constexpr float kForceGuardLbf = 1e9f;

// The thinnest wall a formula may divide by: 0.001 in (0.0254 mm), below any bellows ply or
// joint plate (a bellows ply is 0.004 in and more) and far enough from 0 that the stresses
// of the joint formulas, which divide by the ply thickness to the second and third power,
// stay within single precision.
constexpr float kThinnestWallIn = 0.001f;
// The spring-rate guard: 1e10 lbf/in, beyond the axial stiffness of any shell (a 100 in
// shell 2 in thick and 100 in long is 2e8 lbf/in); 1e10 lbf/in is 1.75e9 N/mm and
// 1.79e8 kgf/mm (1.75e9 and 1.8e8 are taken).
constexpr float kStiffnessGuardLbfIn = 1e10f, kStiffnessGuardNmm = 1.75e9f,
                kStiffnessGuardKgfMm = 1.8e8f;
// The joint type codes of input 1377: 1, 2, 8 and 9 flanged-and-flued, 3 to 5 the bellows
// forms, 6 and 7 the forms of the other design codes.
constexpr float kLastJointType = 9.f;
// A factor on a load beyond any design; the position codes of the shell, (c - 2.5)/5 of the
// shell length from the front tubesheet (2.5) to the rear one (7.5).
constexpr float kLoadFactorGuard = 100.f;
constexpr float kShellFrontCode = 2.5f, kShellRearCode = 7.5f;
// A load at or below it is the host's mark of a blank load field (read as no load).
constexpr float kBlankLoad = -1.0e35f;

constexpr long kMaxTubePasses = 16;
constexpr float kLargestFlangeClass = 2500.f;

struct Bounds {
    float low, high;
    bool orZero = false;  // 0 (not given) is taken beside the range
    bool whole = false;   // only whole numbers are taken
    bool orBelowZero = false;  // a value below 0 (a code) is taken beside the range
};

Bounds boundsOf(RangeKind kind, code::UnitSystem units) {
    const bool us = units == code::UnitSystem::UsCustomary;
    const bool si = units == code::UnitSystem::SI;
    const float length = us ? kLengthGuardIn : kLengthGuardIn * kMmPerInch;
    switch (kind) {
        case RangeKind::Count: return {0.f, kCountGuard};
        case RangeKind::Passes: return {0.f, static_cast<float>(kMaxTubePasses)};
        case RangeKind::Length: return {0.f, length};
        case RangeKind::Diameter: return {-kOpen, length};
        case RangeKind::Pressure:
            return {0.f, us ? kPressureGuardPsi : si ? kPressureGuardBar : kPressureGuardKgfCm2};
        case RangeKind::Temperature:
            return us ? Bounds{kAbsoluteZeroF, kTemperatureGuardF} : Bounds{kAbsoluteZeroC, kTemperatureGuardC};
        case RangeKind::Stress:
            return {0.f, us ? kStressGuardPsi : si ? kStressGuardNmm2 : kStressGuardKgfMm2};
        case RangeKind::Efficiency: return {0.f, 1.f};
        case RangeKind::WindSpeed: return {0.f, us ? kWindGuardMph : kWindGuardMph * kKmPerMile};
        case RangeKind::Force:
            return {0.f, us ? kForceGuardLbf : kForceGuardLbf * (si ? kNewtonPerLbf : kKgfPerLbf)};
        case RangeKind::FlangeClass: return {0.f, kLargestFlangeClass};
        case RangeKind::Divisor:
        case RangeKind::SignedDivisor:
            return {us ? kThinnestWallIn : kThinnestWallIn * kMmPerInch, length, true, false,
                    kind == RangeKind::SignedDivisor};
        case RangeKind::SignedLength: return {0.f, length, false, false, true};
        case RangeKind::Pieces: return {1.f, kCountGuard, true, true};
        case RangeKind::Stiffness:
            return {0.f, us ? kStiffnessGuardLbfIn : si ? kStiffnessGuardNmm : kStiffnessGuardKgfMm};
        case RangeKind::JointType: return {1.f, kLastJointType, true, true};
        case RangeKind::SignedForce: {
            const float f = boundsOf(RangeKind::Force, units).high;
            return {-f, f};
        }
        case RangeKind::Moment: {
            const float m = boundsOf(RangeKind::Force, units).high * length;
            return {-m, m};
        }
        case RangeKind::LoadFactor: return {0.f, kLoadFactorGuard};
        case RangeKind::ShellPosition: return {kShellFrontCode, kShellRearCode};
    }
    return {-kOpen, kOpen};
}

// The body flanges in the order of the flange input arrays (flange index 1 to 7).
constexpr std::array<long, 7> kFlangesByIndex = {
    slot::FrontHeadFlange,  slot::FrontCoverFlange, slot::FrontShellFlange, slot::RearShellFlange,
    slot::ShellCoverFlange, slot::RearCoverFlange,  slot::RearHeadFlange};

// The inputs with a component of their own or a range other than their kind's.
template <typename Add>
void rangeRules(Add add) {
    add({in::ShellSideDesignTemp, slot::Shell, RangeKind::Temperature});
    add({in::TubeSideDesignTemp, slot::FrontCylinder, RangeKind::Temperature});
    add({in::ShellSideDesignPressure, slot::Shell, RangeKind::Pressure});
    add({in::TubeSideDesignPressure, slot::FrontCylinder, RangeKind::Pressure});
    add({in::ShellSideCorrosion, slot::Shell, RangeKind::Length});
    add({in::TubeSideCorrosion, slot::FrontCylinder, RangeKind::Length});
    add({in::ShellOD, slot::Shell, RangeKind::Length});
    add({in::ShellID, slot::Shell, RangeKind::Length});
    add({in::ShellCylinderLength, slot::Shell, RangeKind::Length});
    add({in::KettleOD, slot::KettleCylinder, RangeKind::Diameter});
    add({in::KettleID, slot::KettleCylinder, RangeKind::Diameter});
    add({in::TubeOD, slot::Tubes, RangeKind::Length});
    add({in::TubeWall, slot::Tubes, RangeKind::Length});
    add({in::TubeCount, slot::Tubes, RangeKind::Count});
    add({in::TubePasses, slot::Tubes, RangeKind::Passes});
    add({in::TubePitch, slot::Tubes, RangeKind::Length});
    add({in::TubeLength, slot::Tubes, RangeKind::Length});
    add({in::BaffleCount, slot::Tubes, RangeKind::Count});
    add({in::TubeSideMeanMetalTemp, slot::FrontTubesheet, RangeKind::Temperature});
    add({in::ShellSideMeanMetalTemp, slot::FrontTubesheet, RangeKind::Temperature});
    add({in::FrontCoverODGiven, slot::FrontCover, RangeKind::Length});
    add({in::FrontCoverIDGiven, slot::FrontCover, RangeKind::Length});
    add({in::RearCoverODGiven, slot::RearCover, RangeKind::Length});
    add({in::RearCoverIDGiven, slot::RearCover, RangeKind::Length});
    // The given allowable stresses and joint efficiencies of the cylinders and covers, on
    // their components (as their values below 0 are).
    constexpr std::array<long, 5> cylinders = {slot::Shell, slot::FrontCylinder, slot::RearCylinder,
                                               slot::ShellCoverCylinder, slot::KettleCylinder};
    constexpr std::array<long, 5> cylinderBases = {in::ShellBase, in::FrontCylinderBase, in::RearCylinderBase,
                                                   in::ShellCoverCylinderBase, in::KettleCylinderBase};
    for (std::size_t i = 0; i < cylinders.size(); ++i) {
        add({in::div2::kCylinders[i].stress, cylinders[i], RangeKind::Stress});
        add({cylinderBases[i] + in::CylinderEfficiencyOffset, cylinders[i], RangeKind::Efficiency});
    }
    constexpr std::array<long, 3> covers = {slot::FrontCover, slot::RearCover, slot::ShellCover};
    constexpr std::array<long, 3> coverBases = {in::FrontCoverBase, in::RearCoverBase, in::ShellCoverBase};
    for (std::size_t i = 0; i < covers.size(); ++i) {
        add({in::div2::kCovers[i].stress, covers[i], RangeKind::Stress});
        add({coverBases[i] + in::CoverEfficiencyOffset, covers[i], RangeKind::Efficiency});
    }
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
    // The expansion joint: the ply thickness (also the flanged-and-flued joint's thickness),
    // the convolution height and pitch, the torus radius, the outer-cylinder thickness, the
    // straight flanges and knuckle radii (each below 0: none), the plies and convolutions,
    // the given spring rates and the joint type.
    add({in::ExpJointPlyThickness, slot::ExpansionJoint, RangeKind::Divisor});
    add({in::ExpJointValue1399, slot::ExpansionJoint, RangeKind::Divisor});
    add({in::ExpJointValue1400, slot::ExpansionJoint, RangeKind::Divisor});
    add({in::ToroidalRadius, slot::ExpansionJoint, RangeKind::Divisor});
    add({in::ExpJointOuterCylThk, slot::ExpansionJoint, RangeKind::SignedDivisor});
    add({in::ExpJointInnerFlange, slot::ExpansionJoint, RangeKind::SignedLength});
    add({in::ExpJointOuterFlange, slot::ExpansionJoint, RangeKind::SignedLength});
    add({in::ExpJointInnerKnuckle, slot::ExpansionJoint, RangeKind::SignedLength});
    add({in::ExpJointOuterKnuckle, slot::ExpansionJoint, RangeKind::SignedLength});
    add({in::BellowsPlies, slot::ExpansionJoint, RangeKind::Pieces});
    add({in::BellowsConvolutions, slot::ExpansionJoint, RangeKind::Pieces});
    add({in::ExpJointRateNewGiven, slot::ExpansionJoint, RangeKind::Stiffness});
    add({in::ExpJointRateCorrodedGiven, slot::ExpansionJoint, RangeKind::Stiffness});
    add({in::ExpJointType, slot::ExpansionJoint, RangeKind::JointType});
    add({in::BasicWindSpeed, 0, RangeKind::WindSpeed});
    add({in::WindForceGiven, 0, RangeKind::Force});
    add({in::SeismicForceGiven, 0, RangeKind::Force});
    // The supports of a vertical unit: their position code on the shell and the load factor
    // of the bracket check.
    add({in::VerticalSupportLocation, slot::FirstSupport, RangeKind::ShellPosition});
    add({in::BracketLoadFactor, slot::FirstSupport, RangeKind::LoadFactor});
}

// The range of a unit kind of the reference; none for a kind without one.
bool kindRange(std::string_view kind, RangeKind& out) {
    constexpr std::pair<std::string_view, RangeKind> kKinds[] = {
        {"length", RangeKind::Length},       {"pressure", RangeKind::Pressure},
        {"temperature", RangeKind::Temperature}, {"stress", RangeKind::Stress},
        {"count", RangeKind::Count},         {"efficiency", RangeKind::Efficiency},
        {"stiffness", RangeKind::Stiffness},
        {"force", RangeKind::SignedForce},   {"moment", RangeKind::Moment},
    };
    for (const auto& [name, k] : kKinds)
        if (name == kind) {
            out = k;
            return true;
        }
    return false;
}

// The inputs that have the range of their kind alone (component 0): each documented id of
// a kind with a range, unless a rule above names it or a part of the engine reads it with
// another kind. Made once from the reference's table, in rising order of the id.
const std::vector<RangeRule>& kindRules() {
    static const std::vector<RangeRule> rules = [] {
        std::vector<long> named;
        rangeRules([&](const RangeRule& r) { named.push_back(r.id); });
        std::sort(named.begin(), named.end());
        std::vector<RangeRule> out;
        const auto inputs = documentedInputs();
        for (const DocumentedInput& d : inputs) {
            RangeKind kind{};
            if (!kindRange(d.kind, kind)) continue;
            for (long id = d.first; id <= d.last; ++id) {
                if (std::binary_search(named.begin(), named.end(), id)) continue;
                const bool mixed = std::any_of(inputs.begin(), inputs.end(), [&](const DocumentedInput& o) {
                    return o.first <= id && id <= o.last && std::string_view(o.kind) != d.kind;
                });
                const bool twice = std::any_of(out.begin(), out.end(), [id](const RangeRule& r) { return r.id == id; });
                if (!mixed && !twice) out.push_back({id, 0, kind});
            }
        }
        return out;
    }();
    return rules;
}

// The design pressure of a side is what every part of the side is designed and tested
// for: one that cannot be taken is not replaced by the default, which would design and test
// the side at 0. It stops the run (a vacuum is given by its own inputs, 9 and 10).
bool stopsTheRun(long id) {
    return id == in::ShellSideDesignPressure || id == in::TubeSideDesignPressure;
}

code::UnitSystem unitsOfTheJob(float unitSystem) {
    if (unitSystem == code::real(code::UnitSystem::SI)) return code::UnitSystem::SI;
    if (unitSystem == code::real(code::UnitSystem::Metric)) return code::UnitSystem::Metric;
    return code::UnitSystem::UsCustomary;
}

}  // namespace

void postNotTaken(Engine& e, std::int64_t message, long component, long id, float value) {
    PostEach(e, message, msg::Warning, component, static_cast<float>(id), value);
}

void screenInputRanges(Engine& e) {
    const code::UnitSystem units = unitsOfTheJob(e.input.cell(in::UnitSystem));
    std::string refused;  // the host line of a value that stops the run
    const auto screen = [&](const RangeRule& r) {
        float& cell = e.input.cell(r.id);
        const float v = cell;
        const Bounds b = boundsOf(r.kind, units);
        // A cell that holds no number is left to the later steps, which take it as not
        // given; nor is the input phase's mark of a key given as zero a value, nor 0 (not
        // given: the default), nor the host's mark of a blank load field.
        const bool outside = (v < b.low || v > b.high) && !(b.orZero && v == 0.f) &&
                             !(b.orBelowZero && v < 0.f);
        const bool fraction = b.whole && std::isfinite(v) && v != std::floor(v);
        if (!(outside || fraction) || heldAsGivenZero(e, r.id) || v == 0.f) return;
        const bool load = r.kind == RangeKind::SignedForce || r.kind == RangeKind::Moment;
        if (load && v <= kBlankLoad) return;
        if (stopsTheRun(r.id)) {
            e.platform.host.log(1, inputRangeNote(r.id, v, b.low, b.high, b.orZero, b.whole,
                                                  "a design pressure that cannot be taken stops the run"));
            PostEach(e, code::msgno::DesignPressureRefused, msg::Error, 0, static_cast<float>(r.id), v);
            if (refused.empty())
                refused = "KALVO - Design pressure input " + std::to_string(r.id) + " = " +
                          inputValueText(v) + " is not taken: the job did not run";
            return;
        }
        e.platform.host.log(1, inputRangeNote(r.id, v, b.low, b.high, b.orZero, b.whole));
        postNotTaken(e, code::msgno::InputOutOfRange, r.component, r.id, v);
        cell = 0.f;
        e.input.given(r.id) = 0.f;
    };
    rangeRules(screen);
    for (const RangeRule& r : kindRules()) screen(r);
    if (!refused.empty()) RefuseInput(e, refused);
}

}  // namespace kalvo
