// Helpers of the UHX tubesheet analyses: tube expansion depth ratio, untubed pass-lane
// area, thickness of a flanged tubesheet extension, and the tubesheet metal temperatures of
// a load case by a fin model of the tube holes.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

// Derives the geometry, pressure and temperature values that tubesheet calculations need from
// engine inputs, master-array cells and report words. The functions stand alone, except that
// tubesheetSideTemps averages its inlet inputs through flowMeanTemp. Most return their result,
// while TSFLEX and TBFOUN write into shared records. TSFLEX therefore needs loads and allowables
// in the pair beforehand, and TBFOUN stores a metal temperature that its next call can use for the
// conductivity lookup. A zero input mostly means not entered and selects a fallback.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.14159f;

// Tube-to-tubesheet joints without expansion (welded only).
constexpr long kWeldedJointA = 4;
constexpr long kWeldedJointB = 5;
// Condition of the fixed tubesheet analysis: 2 the new (uncorroded) condition.
constexpr float kNewCondition = 2.f;
// Rear-head type index of a U-tube bundle (input 202).
constexpr float kUTubeRearHead = 7.f;
// Input 1105: 2 marks a test-pressure run.
constexpr float kTestPressureRun = 2.f;
constexpr float kFirstLoadCase = 1.f;
constexpr float kLastLoadCase = static_cast<float>(uhxrpt::kLoadCases);
// Thermal conductivity of the tubesheet when the material data have none: W/(m K) in
// metric units, Btu/(h ft F) in inch units.
constexpr float kDefaultConductivityMetric = 52.f;
constexpr float kDefaultConductivityUs = 30.f;

}  // namespace

// Returns the ratio rho and the expanded depth. A given ratio wins over the lengths, and a welded
// joint wins over both. With h = 50, us = 3, ut = 2 and cs = 1, the new condition gives L = 45 and
// rho = 0.9; any other condition gives L = 50 - 2 - 2 = 46 and rho = 0.92.
ExpansionDepth TEXRHO(Engine& e, float givenRatio, float h) {
    MasterArray& m = e.master;
    const long joint = toInt(m.M(cells::bundle::TubeJointType));
    long component = toInt(e.run.rc(rc::CurrentComponent));
    if (component == 0) component = slot::FrontTubesheet;
    float condition = m.M(component == slot::FrontTubesheet ? cells::tubesheet::FrontTshCondition
                                                            : cells::tubesheet::RearTshCondition);
    // An unset condition counts as 1, so the corrosion allowance applies unless condition 2 is
    // stated.
    if (condition == 0.f) condition = 1.f;
    const bool fresh = std::trunc(condition) == kNewCondition;
    float cs = 0.f;
    if (component == slot::FrontTubesheet) cs = m.M(cells::tubesheet::FrontTshCorAllowSS);
    if (component == slot::RearTubesheet) cs = m.M(cells::tubesheet::RearTshCorAllowSS);
    if (fresh) cs = 0.f;

    ExpansionDepth r;
    // The negated test also catches a NaN thickness, which keeps the division by h below valid.
    if (!(h > 0.f)) {
        // No thickness: no ratio to form.
        r = {1.f, 0.f};
    } else if (givenRatio > 0.f && givenRatio <= 1.f) {
        // A given ratio outside the range above 0 to 1 is ignored, and the depth is then built
        // from the lengths.
        r = {givenRatio, givenRatio * h};
    } else {
        const float Lg = e.input.cell(in::ExpandedLength);
        const float ut = std::fabs(e.input.cell(in::UnexpandedLength));
        float us = std::fabs(e.input.cell(in::ShellSideUnexpandedLength));
        // Only an exact zero selects the standard clearance; a negative length was already turned
        // positive.
        if (e.input.cell(in::ShellSideUnexpandedLength) == 0.f)
            us = e.run.rc(rc::StandardClearance);
        // Corrosion on the shell side removes metal from the unexpanded end first, so cs shortens
        // us but never below zero.
        float L = fresh ? h - us - ut : h - std::max(us - cs, 0.f) - ut;
        // The entered expanded length can only shorten the depth, never extend it past what the
        // unexpanded ends leave.
        if (Lg > 0.f && Lg < L) L = Lg;
        r = {L / h, L};
    }
    if (!(r.rho > 0.f) || r.rho > 1.f) r.rho = 1.f;
    // This comes last so that a welded joint reports zero ratio and depth whatever was entered or
    // computed above.
    if (joint == kWeldedJointA || joint == kWeldedJointB) r = {0.f, 0.f};
    return r;
}

// Sums lane areas in two parts, AL1 from the layout type and AL2 from lanes across the tube
// circle. An entered area replaces the sum, and limitedArea is the area capped at 4 D0 times the
// pitch.
UntubedLanes UNTBAR(Engine& e) {
    const TubeLayout& t = e.tubeLayout;
    const long passes = toInt(t.passNum);
    const long layoutType = toInt(t.passLayoutType);
    const float D0 = t.otlDiam;
    const float r0 = 0.5f * D0;
    const float A = t.passLaneWidth;  // pass-lane clearance
    const float B = A;                // the clearance of the lane across the pass ribs
    const float w = t.lanePitch;      // lane width: clearance plus tube OD

    UntubedLanes r;
    r.limit = D0 > 0.f ? 4.f * D0 * t.tubePitch : 0.f;
    float AL = 0.f;
    if (D0 > 0.f) {
        float AL1 = 0.f;
        float AL2 = 0.f;
        if (passes == 2) AL2 = D0 * w;
        if (layoutType == 0 || layoutType == 1) {
            // The U-tube bundle counts one clearance here and other heads two. With A = 20 and D0
            // = 1000, AL1 is 20 * 960 = 19200 against 38400.
            const float b = e.input.cell(in::RearHeadType) == kUTubeRearHead ? B : 2.f * B;
            AL1 = b * (D0 - 2.f * A);
            if (passes == 4) AL2 = 2.f * A * D0;
        } else if (layoutType == 2 && passes >= 4) {
            AL1 = 0.5f * D0 * w;
        }
        if (passes > 2) {
            // The cap keeps the loop inside the stored rib distances when there are more passes
            // than the layout can hold.
            const long ribs = std::min(passes - 1, TubeLayout::kPassRibDistances);
            bool zeroSeen = false;
            bool centralLane = false;
            for (long i = 1; i <= ribs; ++i) {
                // The sign only tells the side of the centre, so ribs at +300 and -300 each add
                // their own chord.
                const float x = std::fabs(t.passRibDistance(i));
                if (x == 0.f) {
                    zeroSeen = true;
                } else if (x > 0.f) {
                    // A zero distance counts as a central lane only when a non-zero one follows,
                    // so trailing zeros add nothing. The distances 0, 200 give a central lane;
                    // 200, 0 do not.
                    if (zeroSeen) centralLane = true;
                    // Such a rib is reported and skipped, since the square root below would be
                    // zero or taken of a negative number.
                    if (x >= r0) {
                        hostStatusLine(e, kStatusLevel,
                                       format("UNTBAR: pass rib %ld at %g lies at or beyond the "
                                              "outer tube limit radius %g: no lane chord",
                                              i, static_cast<double>(x), static_cast<double>(r0)));
                        continue;
                    }
                    // Half chord of the D0 circle at distance x from its centre.
                    const float c = std::sqrt(r0 * r0 - x * x);
                    // With r0 = 500 and x = 300 the half chord is 400, so a lane of width 30 adds
                    // 2 * 400 * 30 = 24000.
                    AL2 = AL2 + 2.f * c * w;
                }
            }
            if (centralLane) AL2 = AL2 + D0 * w;
        }
        AL = AL1 + AL2;
    }
    const float given = e.input.cell(in::UntubedLaneArea);
    if (given > 0.f) AL = given;
    // A layout with a non-finite measure has no lane area to report.
    if (!std::isfinite(AL)) AL = 0.f;
    if (!std::isfinite(r.limit)) r.limit = 0.f;
    r.area = AL;
    r.limitedArea = std::min(r.limit, AL);
    return r;
}

// Works on pair k, 1 or 2, and ignores other indexes. W = 1000000, hG = 20, S = 100 and G = 950
// give sqrt(400) = 20.
void TSFLEX(TshPairs& pairs, long k) {
    if (k != 1 && k != 2) return;
    const float G = pairs.pair(tshpair::GasketDiameter, k);
    const float hG = pairs.pair(tshpair::GasketArm, k);
    // t = sqrt(1.9 W hG / (S G)); a negative load or arm gives no thickness.
    auto thickness = [&](float W, float S) {
        return std::sqrt(std::max(1.9f * W * hG / (S * G), 0.f));
    };
    const float S1 = pairs.pair(tshpair::DesignAllowable, k);
    const float S2 = pairs.pair(tshpair::AmbientAllowable, k);
    // Each check guards the division by S G. When it fails, the stored thickness stays as it was
    // and still enters the maximum below.
    if (S1 > 0.f && G > 0.f)
        pairs.pair(tshpair::ExtensionOperating, k) =
            thickness(pairs.pair(tshpair::OperatingBoltLoad, k), S1);
    if (S2 > 0.f && G > 0.f)
        pairs.pair(tshpair::ExtensionSeating, k) =
            thickness(pairs.pair(tshpair::SeatingBoltLoad, k), S2);
    pairs.pair(tshpair::ExtensionRequired, k) =
        std::max(pairs.pair(tshpair::ExtensionOperating, k), pairs.pair(tshpair::ExtensionSeating, k));
}

// Finds the pressure at which ligament shear reaches the allowable, or 0 when a needed measure is
// not positive. With mu = 0.25, h = 50, S = 100, Do = 1000 and an allowable of 80, capacity is
// 4000 and the limit is 4. DL = 800 raises the result to 4000 / 800 = 5.
float uhxShearPressure(const UhxShearSection& s) {
    constexpr float kLimitFactor = 3.2f;    // 3.2 S mu h / Do
    constexpr float kFullFraction = 0.8f;   // tau_allow = 0.8 S: no failure over Do
    constexpr float kRounding = 1e-5f;      // 0.8 S formed in another order
    if (!(s.mu > 0.f) || !(s.h > 0.f) || !(s.allowable > 0.f) || !(s.Do > 0.f)) return 0.f;
    const float capacity = 4.f * s.mu * s.h * s.allowable;  // |P| D at tau = tau_allow
    const float DL = s.DL > 0.f ? s.DL : s.Do;
    if (s.overDL) return capacity / DL;
    // Below the full 0.8 S the pressure is taken over Do: an allowable of 60 in the same example
    // gives 3000 / 1000 = 3. The tolerance keeps a rounded 0.8 S from falling into this branch.
    if (s.allowable < kFullFraction * s.S * (1.f - kRounding)) return capacity / s.Do;
    const float limit = kLimitFactor * s.S * s.mu * s.h / s.Do;
    return std::max(limit, capacity / DL);
}

// An entered zero counts as a temperature through the given flag: 0 entered with 100 averages to
// 50, while a blank with 100 gives 100. A result of 0 can mean no input or a true zero.
float flowMeanTemp(const Engine& e, long id1, long id2) {
    const auto counts = [&](long id) {
        return e.input.cell(id) != 0.f || e.input.given(id) != 0.f;
    };
    const bool has1 = counts(id1), has2 = counts(id2);
    if (has1 && has2) return (e.input.cell(id1) + e.input.cell(id2)) / 2.f;
    if (has1) return e.input.cell(id1);
    if (has2) return e.input.cell(id2);
    return 0.f;
}

// Later assignments win in atTsh, so a rear tubesheet without its own input uses the front one:
// mean 150, front 120 and rear 0 give 120.
TshSideTemps tubesheetSideTemps(const Engine& e, bool rear, float shellFluidMean,
                                float tubeFluidMean, float shellFallback, float tubeFallback) {
    const auto cell = [&](long id) { return e.input.cell(id); };
    // The temperature at the tubesheet: the fluid mean, the front input, the rear input of
    // a rear tubesheet, each when non-zero, then the fallback.
    const auto atTsh = [&](float mean, long front, long rearId, float fallback) {
        float t = mean;
        if (cell(front) != 0.f) t = cell(front);
        if (rear && cell(rearId) != 0.f) t = cell(rearId);
        return t == 0.f ? fallback : t;
    };
    TshSideTemps t;
    t.shell = atTsh(shellFluidMean, in::ShellSideTempFront, in::ShellSideTempRear, shellFallback);
    t.channel = atTsh(tubeFluidMean, in::TubeSideTempFront, in::TubeSideTempRear, tubeFallback);
    // The operating channel temperature averages both ends, so it is the same for the front and
    // rear tubesheets.
    float op = flowMeanTemp(e, in::TubeSideTempFront, in::TubeSideTempRear);
    if (op == 0.f) op = tubeFluidMean;
    t.channelOperating = op == 0.f ? tubeFallback : op;
    return t;
}

// Fills the report words and the columns of one load case; out1 is the higher face temperature of
// the plain wall and out2 the mean fluid temperature. A test-pressure run returns first and leaves
// all arguments untouched.
void TBFOUN(Engine& e, float h, float& out1, float& out2, float tubeSideTemp,
            float shellSideTemp, float& loadCase) {
    if (e.input.cell(in::RaisedAllowableOption) == kTestPressureRun) return;
    // The clamp writes through the reference, so the caller sees the corrected case, and n stays
    // within the report columns.
    if (!(loadCase > 0.f)) loadCase = kFirstLoadCase;
    if (loadCase > kLastLoadCase) loadCase = kLastLoadCase;
    const long n = toInt(loadCase);

    MasterArray& m = e.master;
    auto& w = e.uhx.rpt;
    const auto cell = [&](long id) { return e.input.cell(id); };
    out1 = 0.f;
    out2 = 0.f;
    const float desSS = m.M(cells::side::ShellSideDesignTemp);
    const float desTS = m.M(cells::side::TubeSideDesignTemp);
    w(uhxrpt::TshDesignTemp) = m.M(cells::general::TubesheetDesignTemp);
    w(uhxrpt::TubeDesignTemp) = m.M(cells::bundle::TubeDesignTemp);
    w(uhxrpt::ShellSideDesignTemp) = desSS;
    w(uhxrpt::TubeSideDesignTemp) = desTS;
    w(uhxrpt::ShellMeanMetalTemp) = m.M(cells::side::ShellSideMeanMetalTemp);
    w(uhxrpt::TubeMeanMetalTemp) = m.M(cells::side::TubeSideMeanMetalTemp);
    w(uhxrpt::ShellSideFilmInput) = cell(in::ShellSideFilmCoefficient);
    w(uhxrpt::TubeSideFilmInput) = cell(in::TubeSideFilmCoefficient);
    w(uhxrpt::ShellSideFluidTemp1) = cell(in::ShellSideFluidTemp1);
    w(uhxrpt::TubeSideFluidTemp1) = cell(in::TubeSideFluidTemp1);
    w(uhxrpt::ShellSideFluidTemp2) = cell(in::ShellSideFluidTemp2);
    w(uhxrpt::TubeSideFluidTemp2) = cell(in::TubeSideFluidTemp2);

    // Fluid temperatures: the larger input of each side, an override, the design
    // temperature of the side when none is given.
    float Ts = std::max(cell(in::ShellSideFluidTemp1), cell(in::ShellSideFluidTemp2));
    if (shellSideTemp != 0.f) Ts = shellSideTemp;
    float Tt = std::max(cell(in::TubeSideFluidTemp1), cell(in::TubeSideFluidTemp2));
    if (tubeSideTemp != 0.f) Tt = tubeSideTemp;
    if (Ts == 0.f) Ts = desSS;
    if (Tt == 0.f) Tt = desTS;

    // Thermal conductivity of the tubesheet at its mean metal temperature (or the mean of
    // the shell and tube metal temperatures, or of the design temperatures).
    const bool metric = m.M(cells::general::UnitSystem) > 1.f;
    float k = cell(in::TubesheetConductivity);
    if (!(k > 0.f)) {
        // This cell may hold T4 from an earlier call, so the conductivity can depend on the call
        // order.
        float T = m.M(cells::general::TubesheetMeanMetalTemp);
        if (T == 0.f)
            T = (m.M(cells::side::ShellSideMeanMetalTemp) +
                 m.M(cells::side::TubeSideMeanMetalTemp)) /
                2.f;
        if (T == 0.f) T = (desSS + desTS) / 2.f;
        PROP(e, propcode::Conductivity, m.M(col::Material, slot::FrontTubesheet), T, 0.f, 0.f);
        k = e.materials.matProp(1);
    }
    float hPrime = 0.f;
    if (metric) {
        // Thickness goes to metres or feet to match the length unit of k: 50 mm and k = 52 give Kt
        // = 52 / 0.05 = 1040.
        hPrime = h / 1000.f;
        if (!(k > 0.f)) k = kDefaultConductivityMetric;
    } else {
        hPrime = h / 12.f;
        if (!(k > 0.f)) k = kDefaultConductivityUs;
    }

    // Fin model of the tube holes: hole surface a and ligament area Ac per tube.
    const float di = m.M(col::OD, slot::Tubes) - 2.f * m.M(col::Thickness, slot::Tubes);
    const float p = m.M(cells::bundle::TubePitch);
    const float pattern = m.M(cells::bundle::TubeLayoutCode);
    float a = 0.f;
    float Ac = 0.f;
    // The square cell holds one whole hole, the triangular one half a hole in 0.433 p squared.
    // Only the ratio a / Ac enters the model, so the half cell is consistent. For p = 25, di = 20
    // and h = 50 the ratio is about 10.1 square and 13.8 triangular.
    if (pattern > 2.f) {
        a = kPi * di * h;
        Ac = p * p - (kPi / 4.f) * di * di;
    } else {
        a = 0.5f * kPi * di * h;
        Ac = 0.433f * p * p - (kPi / 8.f) * di * di;
    }
    const float Kt = k / hPrime;
    const float hs = cell(in::ShellSideFilmCoefficient);
    const float ht = cell(in::TubeSideFilmCoefficient);
    w(uhxrpt::ShellSideTemp) = Ts;
    w(uhxrpt::TubeSideTemp) = Tt;
    w(uhxrpt::ShellSideFilm) = hs;
    w(uhxrpt::TubeSideFilm) = ht;
    w(uhxrpt::MeanDesignTemp) = (desSS + desTS) / 2.f;
    w(uhxrpt::Conductivity) = k;
    w(uhxrpt::UnitSystem) = m.M(cells::general::UnitSystem);
    w(uhxrpt::ThicknessFtOrM) = hPrime;
    w(uhxrpt::TubeInsideDiameter) = di;
    w(uhxrpt::TubeInsideDiameter2) = di;
    w(uhxrpt::Pitch) = p;
    w(uhxrpt::PatternCode) = pattern;
    w(uhxrpt::HoleSurface) = a;
    w(uhxrpt::LigamentArea) = Ac;
    w(uhxrpt::ConductanceKt) = std::isfinite(Kt) ? Kt : 0.f;
    w(uhxrpt::Thickness) = h;

    // Both film coefficients are needed, because the formulas divide by hs and a zero ht would
    // make mm zero and beta infinite.
    if (ht > 0.f && hs > 0.f) {
        if (!(a > 0.f) || !(Ac > 0.f) || !(Kt > 0.f) || !std::isfinite(Kt)) {
            hostStatusLine(e, kStatusLevel,
                           format("TBFOUN: no fin model of the tube holes (hole surface %g, "
                                  "ligament area %g, conductance %g): no metal temperature",
                                  static_cast<double>(a), static_cast<double>(Ac),
                                  static_cast<double>(Kt)));
        } else {
            const float aAc = a / Ac;
            const float mm = std::sqrt(aAc * (ht / Kt));
            const float beta = a / (Ac * mm);
            const float th = std::tanh(mm);
            const float eta = beta * (beta * th + 1.f) / (beta + th);
            const float phi = 1.f / (std::cosh(mm) + mm * (Ac / a) * std::sinh(mm));
            const float R = eta * (ht / hs) + 1.f;
            const float T1 = Tt + (Ts - Tt) / R;
            // Since cosh(mm) exceeds 1, phi is below 1 and T2 lies closer to the tube-side fluid
            // than T1. With Tt = 100, Ts = 300, R = 4 and phi = 0.1, T1 is 150 and T2 is 105.
            const float T2 = Tt + phi * (Ts - Tt) / R;
            // The mean metal temperature follows from a heat balance: heat entering at T1 less
            // heat leaving the tube-side face equals the heat given up in the holes.
            const float T4 = Tt + (Ts - Tt) * (eta - phi) / (aAc * R);
            // T5 and T6 are the shell-side and tube-side faces of a wall without holes, with both
            // films and the metal in series. For ht = hs = Kt, Tt = 100 and Ts = 400 they are 300
            // and 200.
            const float T5 = Tt + (Ts - Tt) / ((ht / hs) / (ht / Kt + 1.f) + 1.f);
            const float T6 = Tt + (Ts - Tt) / (ht / Kt + 1.f + ht / hs);
            w(uhxrpt::FinM) = mm;
            w(uhxrpt::FinBeta) = beta;
            w(uhxrpt::FinPhi) = phi;
            w(uhxrpt::FinEta) = eta;
            w(uhxrpt::T1) = T1;
            w(uhxrpt::T2) = T2;
            w(uhxrpt::T3) = std::max(T1, T2);
            w(uhxrpt::T4) = T4;
            w(uhxrpt::T5) = T5;
            w(uhxrpt::T6) = T6;
            w(uhxrpt::T7) = std::max(T5, T6);
            const float given = cell(in::TubesheetMeanMetalTemp);
            // An entered metal temperature takes precedence over T4 in the shared cell, though the
            // report word keeps the computed T4.
            m.M(cells::general::TubesheetMeanMetalTemp) = given != 0.f ? given : T4;
            out1 = w(uhxrpt::T7);
        }
    }
    out2 = (Ts + Tt) / 2.f;

    using uhxrpt::caseWord;
    // The general report words are overwritten by each call, so the values are copied into the
    // columns of case n to survive the next case.
    w(caseWord(uhxrpt::CaseMeanTemp, n)) = out2;
    w(caseWord(uhxrpt::CaseShellTemp, n)) = Ts;
    w(caseWord(uhxrpt::CaseTubeTemp, n)) = Tt;
    w(caseWord(uhxrpt::CaseT2, n)) = w(uhxrpt::T2);
    w(caseWord(uhxrpt::CaseT1, n)) = w(uhxrpt::T1);
    w(caseWord(uhxrpt::CaseT3, n)) = w(uhxrpt::T3);
    w(caseWord(uhxrpt::CaseT5, n)) = w(uhxrpt::T5);
    w(caseWord(uhxrpt::CaseT6, n)) = w(uhxrpt::T6);
    w(caseWord(uhxrpt::CaseT7, n)) = w(uhxrpt::T7);
    w(caseWord(uhxrpt::CaseMetalTemp, n)) = out1;
}

}  // namespace kalvo
