// Input values outside the range any exchanger can have: a negative count, pitch, wall,
// size, pressure, stress, speed, force, weight or density (which the later steps would
// silently replace by their default, or design on), a temperature below absolute zero, a
// joint efficiency above 1, a share above 100 percent, a count that is no whole number, more
// tube passes than a layout holds, a flange class above the largest rating, and values of
// every kind far beyond any exchanger. Such a value is not taken: one status-log line names
// the input, the value and the allowed range, a warning on the component the value belongs
// to names the input (value 1) and the value (value 2), and the input is cleared so that the
// default of the later steps stands. A design is never built on the value.
//
// Every input the job-input reference gives a unit kind of a size has the range of its kind
// (the reference's table of unit kinds lists them); the rules below name a component and a
// narrower range for some of them. An input that parts of the engine read with different
// kinds has no range of a kind. Codes, switches, material numbers and texts have none: their
// values are checked against their tables where they are read.
//
// The upper bounds are guards against values no exchanger can have, not design limits:
// 10,000 in for a length (of either sign for an offset), 1,000,000 psi for a pressure or a
// stress, 10,000 F, 10,000,000 for a count or a number of no unit, 1,000 mph, 1e9 lbf for a
// force and 1e9 lb for a weight, 1e13 in-lbf, 100 for a factor, 1,000 lb/ft3 for a density
// (mercury is 849), 1,000 x 10^6 psi for a modulus (diamond is some 150), 1,000 x 10^-6 per
// F for an expansion coefficient (a metal's is below 20, a plastic's some 100), 10^8 in2 (the length guard
// squared) for an area, 10^7 ft2 for a heat-transfer surface and 10,000 ft for a height,
// each in the unit of the job; the other bounds are the physical or tabulated ones named
// below. The guards keep the numbers the formulas make from a value that is taken within
// single precision, so that no report prints an infinite number or NaN for it.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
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
    Count,        // 0 (not given) or a whole number 1 to the count guard: tubes, plies,
                  // convolutions (a fraction of a tube is no count, and 0.4 tubes is not 0)
    Passes,       // 0 or a whole number 1 to 16: the tube layout makes at most 16 passes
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
    Stiffness,    // 0 to the spring-rate guard
    JointType,    // 0 (not given) or a joint type code 1 to 9
    SignedForce,  // a force of either sign (a load): within the force guard
    Moment,       // a moment of either sign: within the force guard times the length guard
    ShellPosition,  // 2.5 to 7.5: a position code on the shell, between the tubesheets
    UnitPosition,   // 0 to 10: a location code along the unit, front head to rear head
    Offset,       // a length of either sign within the length guard
    Number,       // a value of no unit, or of the unit its meaning gives: within the count guard
    Factor,       // 0 to the factor guard: a factor or ratio of no unit
    Percent,      // 0 to 100
    Angle,        // -360 to 360 degrees
    SaddleAngle,  // 0 to 180 degrees: a saddle bears on at most half the shell
    Modulus,      // 0 to the modulus guard
    Expansion,    // 0 to the expansion guard
    Density,      // 0 to the density guard
    Weight,       // 0 to the weight guard
    Area,         // 0 to the length guard squared
    Surface,      // 0 to the surface guard
    Height,       // 0 to the height guard
    GasketFactor,   // 0 to the largest gasket factor m a gasket can have
    GasketSeating,  // 0 (not given) or the least to the largest seating stress y a gasket
                    // can have
    EllipseRatio,   // 0 (not given) or 1 (a hemisphere) to the factor guard: the ratio D/2h
                    // of an ellipsoidal head's axes
    ConeAngle,      // 0 (not given: the default angle) or above 0 to 90 degrees: a cone's
                    // half-apex angle
};

struct RangeRule {
    long id;
    long component;
    RangeKind kind;
    // An input that parts of the engine read with two kinds: the second, whose range joins
    // the first's (a value either reading takes is taken).
    std::optional<RangeKind> also{};
};

// Unit factors of the job's input: US customary (in, mph, lbf, deg F), SI (mm, km/h, N,
// deg C) and metric (mm, km/h, kgf, deg C), by exact definitions of the units.
constexpr float kMmPerInch = 25.4f;
constexpr float kKmPerMile = 1.609344f;
constexpr float kNewtonPerLbf = 4.4482216f;
constexpr float kKgfPerLbf = 0.45359237f;
constexpr float kAbsoluteZeroF = -459.67f;
constexpr float kAbsoluteZeroC = -273.15f;
constexpr float kMetrePerFoot = 0.3048f;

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
// The guards of the kinds of no dimension of force or length: a factor of 100 (on a load
// too, beyond any design), 100 percent, a full turn of either sign; a number of no unit is
// bounded as a count is.
constexpr float kFactorGuard = 100.f;
constexpr float kPercentGuard = 100.f;
constexpr float kFullTurnDeg = 360.f, kHalfTurnDeg = 180.f;
// A weight of 1e9 lb (the force guard's weight, 4.54e8 kg); a density of 1,000 lb/ft3
// (16,018 kg/m3; 16,000 is taken), above every liquid (mercury is 849 lb/ft3); a modulus
// of 1,000 x 10^6 psi (6,895 x 10^3 N/mm2 and 703 x 10^3 kgf/mm2; 6,900 and 700 are taken,
// as for the stresses); a mean expansion coefficient of 1,000 x 10^-6 per F (1,800 x 10^-6
// per C); a heat-transfer surface of 10^7 ft2 and a height of 10,000 ft, in square metres
// and metres by the exact foot.
constexpr float kWeightGuardLb = 1e9f;
constexpr float kDensityGuardLbFt3 = 1000.f, kDensityGuardKgM3 = 16000.f;
constexpr float kModulusGuardMpsi = 1000.f, kModulusGuardGpa = 6900.f, kModulusGuardKgfMm2 = 700.f;
constexpr float kExpansionGuardPerF = 1000.f, kExpansionGuardPerC = 1800.f;
constexpr float kSurfaceGuardFt2 = 1e7f;
constexpr float kHeightGuardFt = 10000.f;
// A gasket: the gasket factor m and the seating stress y of the gasket tables reach 6.5 and
// 26,000 psi (solid flat metal and ring joints of stainless steel); 10 and 100,000 psi (690
// N/mm2, 70 kgf/mm2; a seating stress above the yield strength of every gasket metal) are
// beyond any gasket. A larger m or y makes a bolt load that no bolting carries: the bolt
// loads, the moments and the joint's thickness leave single precision. A y of 0 is the
// gasket's own (not given); the least y of the tables above 0 is 200 psi (soft rubber), and
// one below 10 psi (0.07 N/mm2, 0.007 kgf/mm2) seats nothing: the least gasket width against
// crushing, which divides by y, and the loads of the bolt-up check leave single precision.
constexpr float kGasketFactorGuard = 10.f;
constexpr float kGasketSeatingGuardPsi = 1e5f, kGasketSeatingGuardNmm2 = 690.f,
                kGasketSeatingGuardKgfMm2 = 70.f;
constexpr float kGasketSeatingLeastPsi = 10.f, kGasketSeatingLeastNmm2 = 0.07f,
                kGasketSeatingLeastKgfMm2 = 0.007f;
// An ellipsoidal head's ratio D/2h of its axes: 1 is a hemisphere; a smaller ratio is a head
// deeper than a hemisphere, which no head rule forms (their tables run from 1 to 3).
constexpr float kHemisphereRatio = 1.f;
// A cone's half-apex angle lies above 0 and reaches at most a right angle (a flat plate); a
// negative angle is no cone, and the cone step would take it as not given. The design takes
// a cone up to the largest angle its rules cover (60 degrees) and refuses a steeper one with
// its own Error, which names the angle.
constexpr float kRightAngleDeg = 90.f;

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
// The position codes of the shell, (c - 2.5)/5 of the shell length from the front
// tubesheet (2.5) to the rear one (7.5).
constexpr float kShellFrontCode = 2.5f, kShellRearCode = 7.5f;
// The location codes along the unit: 0 the front end, 10 the rear end.
constexpr float kUnitFrontCode = 0.f, kUnitRearCode = 10.f;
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
    // A given stress (si: N/mm2; metric: kgf/mm2) by its US customary guard and those of the
    // other systems.
    const auto stress = [&](float psi, float nmm2, float kgfmm2) { return us ? psi : si ? nmm2 : kgfmm2; };
    switch (kind) {
        case RangeKind::Count: return {1.f, kCountGuard, true, true};
        case RangeKind::Passes: return {1.f, static_cast<float>(kMaxTubePasses), true, true};
        case RangeKind::Length: return {0.f, length};
        case RangeKind::Diameter: return {-kOpen, length};
        case RangeKind::Pressure:
            return {0.f, us ? kPressureGuardPsi : si ? kPressureGuardBar : kPressureGuardKgfCm2};
        case RangeKind::Temperature:
            return us ? Bounds{kAbsoluteZeroF, kTemperatureGuardF} : Bounds{kAbsoluteZeroC, kTemperatureGuardC};
        case RangeKind::Stress: return {0.f, stress(kStressGuardPsi, kStressGuardNmm2, kStressGuardKgfMm2)};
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
        case RangeKind::ShellPosition: return {kShellFrontCode, kShellRearCode};
        case RangeKind::UnitPosition: return {kUnitFrontCode, kUnitRearCode};
        case RangeKind::Offset: return {-length, length};
        case RangeKind::Number: return {-kCountGuard, kCountGuard};
        case RangeKind::Factor: return {0.f, kFactorGuard};
        case RangeKind::Percent: return {0.f, kPercentGuard};
        case RangeKind::Angle: return {-kFullTurnDeg, kFullTurnDeg};
        case RangeKind::SaddleAngle: return {0.f, kHalfTurnDeg};
        case RangeKind::Modulus: return {0.f, stress(kModulusGuardMpsi, kModulusGuardGpa, kModulusGuardKgfMm2)};
        case RangeKind::Expansion: return {0.f, us ? kExpansionGuardPerF : kExpansionGuardPerC};
        case RangeKind::Density: return {0.f, us ? kDensityGuardLbFt3 : kDensityGuardKgM3};
        case RangeKind::Weight: return {0.f, us ? kWeightGuardLb : kWeightGuardLb * kKgfPerLbf};
        case RangeKind::Area: return {0.f, length * length};
        case RangeKind::Surface:
            return {0.f, us ? kSurfaceGuardFt2 : kSurfaceGuardFt2 * kMetrePerFoot * kMetrePerFoot};
        case RangeKind::Height: return {0.f, us ? kHeightGuardFt : kHeightGuardFt * kMetrePerFoot};
        case RangeKind::GasketFactor: return {0.f, kGasketFactorGuard};
        case RangeKind::GasketSeating:
            return {stress(kGasketSeatingLeastPsi, kGasketSeatingLeastNmm2, kGasketSeatingLeastKgfMm2),
                    stress(kGasketSeatingGuardPsi, kGasketSeatingGuardNmm2, kGasketSeatingGuardKgfMm2), true};
        case RangeKind::EllipseRatio: return {kHemisphereRatio, kFactorGuard, true};
        case RangeKind::ConeAngle: return {0.f, kRightAngleDeg};
    }
    return {-kOpen, kOpen};
}

// The bounds of a rule: those of its kind, and for an input of two kinds the least range
// that holds both.
Bounds boundsOf(const RangeRule& r, code::UnitSystem units) {
    Bounds b = boundsOf(r.kind, units);
    if (!r.also) return b;
    const Bounds o = boundsOf(*r.also, units);
    const float low = std::min(b.low, o.low), high = std::max(b.high, o.high);
    return {low, high, (b.orZero || o.orZero) && !(low <= 0.f && 0.f <= high), b.whole && o.whole,
            b.orBelowZero || o.orBelowZero};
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
    add({in::BellowsPlies, slot::ExpansionJoint, RangeKind::Count});
    add({in::BellowsConvolutions, slot::ExpansionJoint, RangeKind::Count});
    add({in::ExpJointRateNewGiven, slot::ExpansionJoint, RangeKind::Stiffness});
    add({in::ExpJointRateCorrodedGiven, slot::ExpansionJoint, RangeKind::Stiffness});
    add({in::ExpJointType, slot::ExpansionJoint, RangeKind::JointType});
    add({in::BasicWindSpeed, 0, RangeKind::WindSpeed});
    add({in::WindForceGiven, 0, RangeKind::Force});
    add({in::SeismicForceGiven, 0, RangeKind::Force});
    // The supports of a vertical unit: their position code on the shell and the load factor
    // of the bracket check.
    add({in::VerticalSupportLocation, slot::FirstSupport, RangeKind::ShellPosition});
    add({in::BracketLoadFactor, slot::FirstSupport, RangeKind::Factor});
    // The saddles of a horizontal unit and the expansion joint: their location codes along
    // the unit; the saddles' contact angle.
    add({in::SaddleALocation, slot::FirstSupport, RangeKind::UnitPosition});
    add({in::SaddleBLocation, slot::FirstSupport + 1, RangeKind::UnitPosition});
    add({in::SaddleContactAngle, slot::FirstSupport, RangeKind::SaddleAngle});
    add({in::ExpJointValue1378, slot::ExpansionJoint, RangeKind::UnitPosition});
    // The gasket factor m and seating stress y given for a body flange's gasket (the
    // flange names the warning) and for the pass-partition ribs of the gaskets.
    for (long k = 1; k <= static_cast<long>(kFlangesByIndex.size()); ++k) {
        const long flange = kFlangesByIndex[static_cast<std::size_t>(k - 1)];
        add({in::FlangeInput(in::GasketValue10Array, k), flange, RangeKind::GasketFactor});
        add({in::FlangeInput(in::GasketValue11Array, k), flange, RangeKind::GasketSeating});
    }
    add({in::SupportValue963, 0, RangeKind::GasketFactor});
    add({in::SupportValue962, 0, RangeKind::GasketSeating});
    // The ellipse ratios of the front, rear and shell covers; the lifting lugs' thickness
    // (below 0: no lugs), which their capacity is worked from.
    add({in::FrontCoverEllipseRatio, slot::FrontCover, RangeKind::EllipseRatio});
    add({in::RearCoverEllipseRatio, slot::RearCover, RangeKind::EllipseRatio});
    add({in::ShellCoverEllipseRatio, slot::ShellCover, RangeKind::EllipseRatio});
    add({in::LugThickness, 0, RangeKind::SignedDivisor});
    // The half-apex angles of the conical front, rear and shell covers and of the kettle
    // reducer.
    add({in::FrontConeAngleGiven, slot::FrontCover, RangeKind::ConeAngle});
    add({in::RearConeAngleGiven, slot::RearCover, RangeKind::ConeAngle});
    add({in::ShellCoverConeAngleGiven, slot::ShellCover, RangeKind::ConeAngle});
    add({in::ConeAngleGiven, slot::KettleReducer, RangeKind::ConeAngle});
}

// The range of a unit kind of the reference; none for a kind without one.
bool kindRange(std::string_view kind, RangeKind& out) {
    constexpr std::pair<std::string_view, RangeKind> kKinds[] = {
        {"length", RangeKind::Length},         {"offset", RangeKind::Offset},
        {"pressure", RangeKind::Pressure},     {"temperature", RangeKind::Temperature},
        {"stress", RangeKind::Stress},         {"modulus", RangeKind::Modulus},
        {"expansion", RangeKind::Expansion},   {"area", RangeKind::Area},
        {"surface", RangeKind::Surface},       {"stiffness", RangeKind::Stiffness},
        {"height", RangeKind::Height},         {"force", RangeKind::SignedForce},
        {"moment", RangeKind::Moment},         {"density", RangeKind::Density},
        {"weight", RangeKind::Weight},         {"angle", RangeKind::Angle},
        {"percent", RangeKind::Percent},       {"factor", RangeKind::Factor},
        {"efficiency", RangeKind::Efficiency}, {"count", RangeKind::Count},
        {"number", RangeKind::Number},
        // The tube length of input 1135 (feet in a US job): the guard of a length is far
        // beyond any tube in feet as well.
        {"tube-length", RangeKind::Length},
    };
    for (const auto& [name, k] : kKinds)
        if (name == kind) {
            out = k;
            return true;
        }
    return false;
}

// The inputs that have the range of their kind alone (component 0): each documented id of
// a kind with a range, unless a rule above names it. An input that parts of the engine read
// with two kinds has the least range that holds both; one read with a kind of no range (a
// code, a material) or with more kinds has none. Made once from the reference's table, in
// rising order of the id; the ids beyond the given flags (the texts, lists and curves of
// the job file) are no values.
const std::vector<RangeRule>& kindRules() {
    static const std::vector<RangeRule> rules = [] {
        std::vector<long> named;
        rangeRules([&](const RangeRule& r) { named.push_back(r.id); });
        std::sort(named.begin(), named.end());
        const auto inputs = documentedInputs();
        // The kinds every entry of the reference gives each id (an id in several entries
        // has the kinds of them all), and whether each of them has a range.
        struct Kinds {
            bool ranged = true;
            std::vector<RangeKind> kinds;
        };
        const auto ids = [](const DocumentedInput& d) {
            return std::pair{std::max(d.first, 0L), std::min(d.last, in::LastGivenId)};
        };
        std::vector<Kinds> byId(static_cast<std::size_t>(in::LastGivenId) + 1);
        for (const DocumentedInput& o : inputs) {
            const auto [first, last] = ids(o);
            for (long id = first; id <= last; ++id) {
                Kinds& k = byId[static_cast<std::size_t>(id)];
                RangeKind kind{};
                k.ranged = k.ranged && kindRange(o.kind, kind);
                if (std::find(k.kinds.begin(), k.kinds.end(), kind) == k.kinds.end())
                    k.kinds.push_back(kind);
            }
        }
        std::vector<RangeRule> out;
        // Ids already looked at (each is taken once, under the first entry that holds it).
        std::vector<bool> seen(static_cast<std::size_t>(in::LastGivenId) + 1, false);
        for (const DocumentedInput& d : inputs) {
            const auto [first, last] = ids(d);
            for (long id = first; id <= last; ++id) {
                if (seen[static_cast<std::size_t>(id)]) continue;
                seen[static_cast<std::size_t>(id)] = true;
                if (std::binary_search(named.begin(), named.end(), id)) continue;
                const Kinds& k = byId[static_cast<std::size_t>(id)];
                if (!k.ranged || k.kinds.size() > 2) continue;
                RangeRule r{id, 0, k.kinds.front()};
                if (k.kinds.size() == 2) r.also = k.kinds.back();
                out.push_back(r);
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
        const Bounds b = boundsOf(r, units);
        // A cell that holds no number is left to the later steps, which take it as not
        // given; nor is the input phase's mark of a key given as zero a value, nor 0 (not
        // given: the default); the host's mark of a blank load field is cleared.
        const bool outside = (v < b.low || v > b.high) && !(b.orZero && v == 0.f) &&
                             !(b.orBelowZero && v < 0.f);
        const bool fraction = b.whole && std::isfinite(v) && v != std::floor(v);
        if (!(outside || fraction) || heldAsGivenZero(e, r.id) || v == 0.f) return;
        const auto isLoad = [](RangeKind k) {
            return k == RangeKind::SignedForce || k == RangeKind::Moment || k == RangeKind::Force;
        };
        const bool load = isLoad(r.kind) || (r.also && isLoad(*r.also));
        // A blank load field is no load: it is cleared here, once, so that no later step
        // reads the mark as a load (a force of -3e38 on a flange page) or divides by it.
        if (load && v <= kBlankLoad) {
            cell = 0.f;
            e.input.given(r.id) = 0.f;
            return;
        }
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
    // A coded input takes only the codes of its table, as a ranged one takes only its range:
    // another value (a fraction, a code of no table, 1e30) is not taken and the default
    // stands, so that no part is designed for a kind the engine does not know (supports of
    // neither orientation, a rear head of no type) and no code reaches an integer it cannot
    // be.
    for (const DocumentedInput& d : documentedInputs()) {
        if (!d.check || d.table < 0) continue;
        for (long id = std::max(d.first, 1L); id <= std::min(d.last, in::LastGivenId); ++id) {
            float& cell = e.input.cell(id);
            const float v = cell;
            // A cell that holds no number is left to the later steps, as above.
            if (v == 0.f || std::isnan(v) || heldAsGivenZero(e, id)) continue;
            const auto note = inputCodeNote(id, v);
            if (!note) continue;
            e.platform.host.log(1, *note);
            postNotTaken(e, code::msgno::InputOutOfRange, 0, id, v);
            cell = 0.f;
            e.input.given(id) = 0.f;
        }
    }
    if (!refused.empty()) RefuseInput(e, refused);
}

}  // namespace kalvo
