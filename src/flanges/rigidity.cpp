// Flange rigidity index of Appendix 2-14, its method choice, the thickness raise of a
// flange that is too flexible, and the rigidity-limited pressures.

#include "flanges/rigidity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/flange.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/flangerec_rigidity.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 1;

// Rigidity factors: KI of integral flanges (0.2 for the type codes 18 to 20), KL of loose
// flanges.
constexpr float kKIntegral = 0.3f;
// Applied by range, so each type code from 18 to 20 takes it; an entered integral factor still
// overrides it.
constexpr float kKIntegralTypes18To20 = 0.2f;
constexpr float kKLoose = 0.2f;
// Constants of the two indices.
constexpr float kIntegralConstant = 52.14f;
constexpr float kLooseConstant = 109.4f;
// Input RaisedAllowableOption 2 (test allowables from the yield strength) reports the
// indices only.
constexpr float kRaisedAllowables = 2.f;
constexpr float kOptionReportOnly = 1.f;
constexpr float kOptionActing = 2.f;

// Tolerance taken off a rigidity-limited pressure, by unit system (psi, N/mm2, kgf/mm2); a
// unit system outside 1 to 3 takes the metric one.
float tolerance(float unitSystem) {
    if (unitSystem == 1.f) return 0.1f;
    if (unitSystem == 2.f) return 0.0007f;
    return 0.00007f;
}

// Type codes arrive as floats, so the integer codes are converted for comparison.
constexpr float typeCode(long code) {
    return static_cast<float>(code);
}
// Flange types that have no hub method: only the loose index is formed for them, and their g0 is
// returned as 0.
bool ringOnly(float type) {
    return type == typeCode(code::kFlangeType16) || type == typeCode(code::kFlangeType17) ||
           type == typeCode(code::kFlangeType31) || type == typeCode(code::kFlangeType32);
}

// The current component (run control word 10, truncated); 0 outside the master slots.
long currentComponent(const Engine& e) {
    // The range is tested while the value is still a float, so NaN or an oversized number gives 0
    // and is never cast.
    const float c = std::trunc(e.run.rc(rc::CurrentComponent));
    return c >= 1.f && c <= static_cast<float>(slot::kCount) ? static_cast<long>(c) : 0;
}

// Components whose rigidity cells are kept: the body flanges and the nozzle flanges.
bool keepsRigidity(long comp) {
    return (comp >= slot::FirstBodyFlange && comp <= slot::LastBodyFlange) ||
           (comp >= slot::NozzleFlange(1) && comp <= slot::NozzleFlange(slot::kNozzles));
}

// Factors and option settled once per call, so that FLRIGD and FLRIGM work from the same rules.
struct Constants {
    float ki;
    float kl;
    float option;
    float lnK;
};

// Resolves each factor from its input when that is above 0, else from the built-in value. The
// option falls back to the run's default in the same way.
Constants constants(const Engine& e, const RigidityArgs& a) {
    Constants s{};
    s.ki = a.typeCode >= typeCode(code::kFlangeType18) && a.typeCode <= typeCode(code::kFlangeType20)
               ? kKIntegralTypes18To20 : kKIntegral;
    if (e.input.cell(in::RigidityFactorIntegral) > 0.f) s.ki = e.input.cell(in::RigidityFactorIntegral);
    s.kl = kKLoose;
    if (e.input.cell(in::RigidityFactorLoose) > 0.f) s.kl = e.input.cell(in::RigidityFactorLoose);
    const float given = e.input.cell(in::RigidityOption);
    s.option = std::trunc(given > 0.f ? given : e.run.rc(rc::DefaultRigidityOption));
    // Any value other than 1 acts as 2. The test on raised allowables comes after this line so
    // that it overrides both the input and the default.
    if (s.option != kOptionReportOnly) s.option = kOptionActing;
    if (e.input.cell(in::RaisedAllowableOption) == kRaisedAllowables) s.option = kOptionReportOnly;
    // K of 0 or less gives ln K = 0. The loose divisor is then 0 and the index is marked as
    // unformed.
    s.lnK = a.k > 0.f ? std::log(a.k) : 0.f;
    return s;
}

struct Indices {
    float jsLoose = 0.f;
    float joLoose = 0.f;
    float jsIntegral = 0.f;
    float joIntegral = 0.f;
    // An unformed index of 0 passes the limit of 1, so this mark is the only sign that the flange
    // was not really checked.
    bool unformed = false;  // a divisor was 0 or less: that index is 0
};

// An index M times `factor` over `divisor`; 0, and marked, when the divisor is not
// positive.
float index(float factor, float divisor, bool& unformed) {
    // Written as a negated comparison so that a NaN divisor is caught as well.
    if (!(divisor > 0.f)) {
        unformed = true;
        return 0.f;
    }
    return factor / divisor;
}

Indices loose(const RigidityArgs& a, const Constants& s) {
    Indices j;
    const float t3 = a.t * a.t * a.t;
    j.jsLoose = index(kLooseConstant * a.mg, a.eRoom * t3 * s.lnK * s.kl, j.unformed);
    j.joLoose = index(kLooseConstant * a.mo, a.eDesign * t3 * s.lnK * s.kl, j.unformed);
    return j;
}

// The thickness t does not appear here; V, lambda and h0 come from the caller. A raised t
// therefore changes this index only after the caller has run its flange analysis again.
Indices integral(const RigidityArgs& a, const Constants& s) {
    Indices j;
    const float hub = a.lambda * a.g0 * a.g0 * a.h0 * s.ki;
    j.jsIntegral = index(kIntegralConstant * a.v * a.mg, hub * a.eRoom, j.unformed);
    j.joIntegral = index(kIntegralConstant * a.v * a.mo, hub * a.eDesign, j.unformed);
    return j;
}

// The unformed mark covers both methods together, so it can be set by the method that is not
// chosen in the end.
Indices both(const RigidityArgs& a, const Constants& s) {
    Indices j = loose(a, s);
    const Indices i = integral(a, s);
    j.jsIntegral = i.jsIntegral;
    j.joIntegral = i.joIntegral;
    j.unformed = j.unformed || i.unformed;
    return j;
}

// An index of exactly 1 passes.
bool exceeds(float js, float jo) {
    return js > 1.f || jo > 1.f;
}

// Overstress flag of the hub-method thickness, kept by the flange analysis.
bool overstressed(const Engine& e, long comp) {
    // The flag is read from the slot a fixed offset above the component. Without a component, or
    // with that slot past the last one, the flange counts as not overstressed.
    const long s = comp + cells::flange::kRigidityLimitOffset;
    if (comp < 1 || s > slot::kCount) return false;
    return e.master.M(cells::flange::OverstressFlag, s) > 0.f;
}

void statusLine(Engine& e, const char* routine, const char* what, long comp) {
    hostStatusLine(e, kStatusLevel,
                   std::string(" ") + routine + " - " + what + " - component: " +
                       std::to_string(comp));
}

constexpr const char* kUnformed =
    "Rigidity index not formed: modulus, lambda, g0, h0, t or ln K not positive";

// The rigidity-limited pressure of one index: P - tol when it exceeds 1, else (2 - J) P - tol.
float pressureLimit(float j, float p, float tol) {
    // With P = 150 and a tolerance of 0.1, J = 0.8 gives 1.2 x 150 - 0.1 = 179.9 and J = 1.2 gives
    // 149.9.
    return j > 1.f ? p - tol : (2.f - j) * p - tol;
}

}  // namespace

// Settles the constants, takes one of three branches (optional, ring only, integral) to get the
// governing pair js and jo, then fills the record and the component's master cells. When it
// returns with rerun at 1, t has been raised and the caller has to repeat the analysis with it.
void FLRIGD(Engine& e, RigidityArgs& a) {
    CompRecord& rec = e.store.out;
    const long comp = currentComponent(e);
    // Cleared on entry because the caller may pass the same arguments again after a rerun.
    a.rerun = 0.f;
    const float tol = tolerance(e.master.M(cells::general::UnitSystem));
    const Constants s = constants(e, a);
    rec(flgrec::RigidityKL) = s.kl;
    rec(flgrec::RigidityKI) = s.ki;
    a.option = s.option;
    a.method = 0;
    rec(flgrec::RigiditySeating) = 0.f;
    rec(flgrec::RigidityOperating) = 0.f;

    // The thickness may change only under the acting option and when the user has not fixed it;
    // otherwise a failing index is just reported.
    const bool raiseAllowed = s.option == kOptionActing && !(a.thicknessGiven > 0.f);
    auto raise = [&] {
        if (!raiseAllowed) return;
        a.t += e.run.rc(rc::LengthStep);
        a.rerun = 1.f;
    };

    float js = 0.f;
    float jo = 0.f;
    bool unformed = false;
    if (a.optionalPair == 1) {
        const Indices j = both(a, s);
        unformed = j.unformed;
        // The loose indices go back to the caller even when the integral method is chosen below.
        a.looseSeating = j.jsLoose;
        a.looseOperating = j.joLoose;
        const bool looseFails = exceeds(j.jsLoose, j.joLoose);
        if (exceeds(j.jsIntegral, j.joIntegral) || looseFails) {
            // A failing or overstressed hub goes to the loose method when that passes;
            // when both fail it stays integral and is raised.
            if (exceeds(j.jsIntegral, j.joIntegral) || overstressed(e, comp)) {
                // A hub that passes but is overstressed gets here only because the loose method
                // fails, so it too stays integral and is raised.
                a.method = looseFails ? kRigidityIntegral : kRigidityLoose;
                if (looseFails) raise();
            } else {
                a.method = kRigidityIntegral;
            }
        } else {
            // Both methods pass, so the thinner design wins and a tie goes to the hub. A ring
            // thickness of 0 means there is nothing to compare, which also selects integral.
            a.method = a.tHub <= a.tRing || !(a.tRing > 0.f) ? kRigidityIntegral : kRigidityLoose;
        }
        // After a raise these are still the indices of the thickness before it; the rerun brings
        // the new ones.
        js = a.method == kRigidityIntegral ? j.jsIntegral : j.jsLoose;
        jo = a.method == kRigidityIntegral ? j.joIntegral : j.joLoose;
    } else if (ringOnly(a.typeCode)) {
        a.g0 = 0.f;
        // The loose index depends directly on t, so it can be formed again here after each raise.
        // From t = 1.5 with J = 1.38, steps of 0.125 give 1.08 and then 0.87, and the loop ends at
        // t = 1.75.
        for (int raises = 0;; ++raises) {
            const Indices j = loose(a, s);
            unformed = unformed || j.unformed;
            js = a.looseSeating = j.jsLoose;
            jo = a.looseOperating = j.joLoose;
            if (!exceeds(js, jo) || !raiseAllowed) break;
            // Bounds the loop when the step is 0 or too small to bring the index down. The last t
            // and its index are kept.
            if (raises == kMaxRigidityRaises) {
                statusLine(e, "FLRIGD", "Rigidity raises stopped at their limit", comp);
                break;
            }
            raise();
        }
    } else {
        const Indices j = integral(a, s);
        unformed = j.unformed;
        js = j.jsIntegral;
        jo = j.joIntegral;
        // One step only, since the integral index cannot be formed again here; further steps come
        // from further reruns.
        if (exceeds(js, jo)) raise();
    }
    rec(flgrec::RigiditySeating) = js;
    rec(flgrec::RigidityOperating) = jo;
    if (unformed) statusLine(e, "FLRIGD", kUnformed, comp);

    rec(flgrec::RigidityMo) = a.mo;
    rec(flgrec::RigidityMg) = a.mg;
    rec(flgrec::RigidityV) = a.v;
    rec(flgrec::RigidityLambda) = a.lambda;
    rec(flgrec::RigidityEDesign) = a.eDesign;
    rec(flgrec::RigidityERoom) = a.eRoom;
    rec(flgrec::RigidityG0) = a.g0;
    rec(flgrec::RigidityH0) = a.h0;
    rec(flgrec::RigidityTypeCode) = a.typeCode;
    rec(flgrec::RigidityThickness) = a.t;
    rec(flgrec::RigidityK) = a.k;
    rec(flgrec::RigidityCorrosion) = a.corrosion;
    // Without a valid component the record is still filled, but there is no master slot to write
    // to.
    if (comp == 0) return;
    e.master.M(cells::flange::LooseMethodFlag, comp) = static_cast<float>(a.looseFlag);
    // The report-only option leaves the index and pressure limit cells untouched, while the
    // loose-method flag above is stored under either option.
    if (!keepsRigidity(comp) || s.option == kOptionReportOnly) return;
    e.master.M(cells::flange::RigidityOperatingIndex, comp) = jo;
    const float operating = pressureLimit(jo, a.pressure, tol);
    const float seating = pressureLimit(js, a.pressure, tol);
    // The lower limit goes to the component's own slot and the higher one to the offset slot. With
    // limits of 179.9 operating and 149.9 seating, the component holds 149.9.
    e.master.M(cells::flange::RigidityPressureLimit, comp) = std::min(operating, seating);
    e.master.M(cells::flange::RigidityPressureLimit, comp + cells::flange::kRigidityLimitOffset) =
        std::max(operating, seating);
}

// Forms the indices at the given thickness and chooses a method, without raising t, asking for a
// rerun or writing to the record or master cells.
void FLRIGM(Engine& e, RigidityArgs& a) {
    const long comp = currentComponent(e);
    const Constants s = constants(e, a);
    a.option = s.option;
    a.method = 0;
    const Indices j = both(a, s);
    bool unformed = false;
    if (a.optionalPair == 1) {
        unformed = j.unformed;
        a.method = kRigidityIntegral;
        // Integral stands unless the hub fails or is overstressed and the loose method passes;
        // when both fail it stays integral.
        if (exceeds(j.jsIntegral, j.joIntegral) || overstressed(e, comp)) {
            if (!exceeds(j.jsLoose, j.joLoose)) a.method = kRigidityLoose;
        }
        const bool isIntegral = a.method == kRigidityIntegral;
        // Here the two loose fields carry the indices of whichever method was chosen, so the
        // caller must read them together with the method.
        a.looseSeating = isIntegral ? j.jsIntegral : j.jsLoose;
        a.looseOperating = isIntegral ? j.joIntegral : j.joLoose;
    } else if (ringOnly(a.typeCode)) {
        // Formed again only for its own unformed mark: the mark in j also covers the integral
        // index, whose missing hub data would be reported for a ring that does not use it.
        unformed = loose(a, s).unformed;
        a.looseSeating = j.jsLoose;
        a.looseOperating = j.joLoose;
        a.g0 = 0.f;
    } else {
        unformed = integral(a, s).unformed;
        a.looseSeating = j.jsIntegral;
        a.looseOperating = j.joIntegral;
    }
    if (unformed) statusLine(e, "FLRIGM", kUnformed, comp);
}

}  // namespace kalvo
