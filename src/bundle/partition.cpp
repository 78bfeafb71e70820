// Flat partition plates (pass partition plates and the longitudinal baffle) by the TEMA pass
// partition plate formula t = b sqrt(p B / (1.5 S)) + c, with the coefficient B of three edge
// conditions by aspect ratio, and the minimum plate thickness by nominal size.

#include "bundle/partition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/partplate.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace pp = partplate;
constexpr std::int64_t kStatusLevel = 1;
constexpr int kMaxRoundings = 2;
constexpr std::int64_t kClassB = code::value(code::TemaClass::B);
constexpr std::int64_t kClassR = code::value(code::TemaClass::R);
constexpr std::int64_t kNoClass = code::value(code::TemaClass::None);
// A given thickness that falls short of the required one by no more than this gets no warning and
// goes on to the rounding step.
constexpr float kRaiseTolerance = 1e-5f;

// Coefficient B: breakpoints of the aspect ratio and B at them.
constexpr std::array<float, 7> kRatio1 = {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f};
constexpr std::array<float, 7> kB1 = {0.02f, 0.081f, 0.173f, 0.307f, 0.539f, 0.657f, 0.718f};
constexpr std::array<float, 6> kRatio23 = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
constexpr std::array<float, 6> kB2 = {0.4182f, 0.4626f, 0.486f, 0.4968f, 0.4971f, 0.4973f};
constexpr std::array<float, 6> kB3 = {0.4182f, 0.5208f, 0.5988f, 0.654f, 0.6912f, 0.7146f};
constexpr float kAbove2 = 0.5f, kAbove3 = 0.75f;

// Both tables share the length K, so a breakpoint without its B does not compile. Case 1 at x =
// 1.25 lies between 1.0 and 1.5: 0.539 - 0.25 / 0.5 * (0.539 - 0.307) = 0.423.
template <std::size_t K>
float interpolate(float x, const std::array<float, K>& X, const std::array<float, K>& Y,
                  float above) {
    // Written as a negation so that a NaN ratio also takes the first value instead of running
    // through the table.
    if (!(x > X[0])) return Y[0];
    if (x > X[K - 1]) return above;
    for (std::size_t i = 1; i < K; ++i)
        if (x <= X[i]) {
            // A ratio exactly on a breakpoint returns the table value itself, free of rounding
            // error.
            if (x == X[i]) return Y[i];
            return Y[i] - (X[i] - x) / (X[i] - X[i - 1]) * (Y[i] - Y[i - 1]);
        }
    return above;
}

// Minimum plate thickness by material class and nominal size D.
float sizeMinimum(const PlateArgs& a) {
    const bool alloy = a.matClass > 2;
    // These sizes and results are used without the length factor. The limits are exclusive, so D =
    // 600 still takes the smallest plate, whereas the inch steps below include 24 and 60.
    if (code::is(a.designCode, code::DesignCode::RuvozSecond) && a.temaClass == kNoClass) {
        if (a.D > 1400.f) return alloy ? 14.f : 16.f;
        if (a.D > 600.f) return alloy ? 10.f : 12.f;
        return alloy ? 6.f : 8.f;
    }
    // D = 635 with F = 25.4 is 25 in, so a plate that is not alloy gets 0.5 in, returned as 12.7.
    const float dIn = a.D / a.F;
    const float inches = dIn >= 60.f   ? (alloy ? 0.5f : 0.625f)
                         : dIn >= 24.f ? (alloy ? 0.375f : 0.5f)
                                       : (alloy ? 0.25f : 0.375f);
    return inches * a.F;
}

bool finite(float v) {
    return std::isfinite(v);
}

// Results of one evaluation, indexed by case - 1: the pressure the current thickness carries, the
// pressure the minimum thickness carries, and the thickness the load requires.
struct Pass {
    std::array<float, 3> q{}, qMin{}, t{};
};

}  // namespace

// The ratio must suit the case: length over width for case 1, which may be below 1, and longer
// over shorter side for the others. Any number except 1 and 2 is treated as case 3.
float plateCoefficient(long edgeCase, float x) {
    if (edgeCase == 1) return interpolate(x, kRatio1, kB1, kB1.back());
    if (edgeCase == 2) return interpolate(x, kRatio23, kB2, kAbove2);
    return interpolate(x, kRatio23, kB3, kAbove3);
}

// Works in stages: pick a starting thickness, evaluate the three edge cases, derive a pressure if
// none is given, then raise the thickness until the governing case is met. Each way out after the
// slot check stores the plate record, so a plate that cannot be designed still leaves its
// thickness there.
void PPLTHK(Engine& e, PlateArgs& a) {
    auto& rec = e.store.out;
    for (long i = 1; i <= pp::RecordSize; ++i) rec(i) = 0.f;
    a.carried = {};
    // The slot indexes the master array and keys the stored record, so a bad one ends here with
    // nothing stored.
    if (a.slot < 1 || a.slot > MasterArray::kSlots) {
        hostStatusLine(e, kStatusLevel,
                       "PPLTHK: partition plate slot " + std::to_string(a.slot) + " not designed");
        return;
    }
    if (!(a.F > 0.f)) a.F = 1.f;

    // Edge condition: 1-3 the case whose minimum-plate pressure a plate without a given
    // pressure difference takes; anything else the smallest of the three.
    const float codeCell = e.master.M(cells::bundle::PlateEdgeCode, a.slot);
    // The range is checked before the cast, and fractions are cut off: 2.7 selects case 2.
    const long code = codeCell >= 1.f && codeCell < 4.f ? static_cast<long>(codeCell) : 0;
    // Kept apart because `a.thickness` is overwritten with the result, while the later checks need
    // to know what was given.
    const float t0 = a.thickness;
    // A pressure difference has no sign.
    float p = std::fabs(a.p * a.factor);
    const bool temaClass = a.temaClass >= kClassB && a.temaClass <= kClassR;

    float t = sizeMinimum(a);
    // Only a plate without a TEMA class has its minimum rounded here. Its record word for the
    // minimum stays 0, which is why `evaluate` does not read that word for such a plate.
    if (a.temaClass == kNoClass) t = ROUG(e, t, 1.f, a.material);
    if (temaClass) rec(pp::SizeMinimum) = t;
    const float standardClearance = e.run.rc(rc::StandardClearance);
    // A given thickness replaces the minimum. Otherwise a minimum close to the corrosion allowance
    // is raised, since the formula works with t - c and would have almost no net plate left.
    if (t0 > 0.f)
        t = t0;
    else if (std::fabs(t - a.c) < standardClearance)
        t += standardClearance;

    // The longitudinal baffle starts from its own default, not the size table: 0.25 in, or 0.125
    // in for alloy unless the selector cell holds class R. That default is also its minimum in the
    // check below.
    if (a.slot == slot::LongitudinalBaffle) {
        t = (a.matClass > 2 ? 0.125f : 0.25f) * a.F;
        if (code::is(e.master.M(cells::general::TshMethodSel), code::TemaClass::R)) t = 0.25f * a.F;
        t = ROUG(e, t, 1.f, e.master.M(cells::bundle::LongBaffleMaterial));
        rec(pp::LongBaffleDefault) = t;
    }
    const float minimum =
        a.slot == slot::LongitudinalBaffle ? rec(pp::LongBaffleDefault) : rec(pp::SizeMinimum);

    // Set once the below-required warning is out, so that the same plate does not get the
    // below-minimum warning as well.
    bool posted356 = false;
    auto minimumCheck = [&] {
        if (t0 > 0.f && t0 < minimum && temaClass && !posted356) {
            // The current component is switched to the plate's slot just for the message and then
            // restored, so the caller's value survives.
            const float current = e.run.rc(rc::CurrentComponent);
            e.run.rc(rc::CurrentComponent) = static_cast<float>(a.slot);
            PUTMSG(e, code::msgno::PlateBelowMinimum, msg::Warning, 0, 0, 0, t0, minimum);
            e.run.rc(rc::CurrentComponent) = current;
        }
    };
    // `sides` is false on the skip path, where length and width may be zero or not finite; the
    // record then keeps 0 for them.
    auto store = [&](bool sides) {
        if (sides) {
            rec(pp::Length) = a.L;
            rec(pp::Width) = a.W;
        }
        a.thickness = t;
        std::int64_t status = 0;
        DSKIO(e, compstore::Write, compstore::FromOut, pp::Records, a.slot, status);
    };

    // A zero pressure passes here on purpose, because it is derived further down.
    const bool dividable = a.L > 0.f && a.W > 0.f && a.S > 0.f && finite(a.L) && finite(a.W) &&
                           finite(a.S) && finite(p);
    // Sides: case 1 a = L, b = W; cases 2 and 3 a the longer, b the shorter side.
    const bool wide = a.W > a.L;
    const float r1 = dividable ? a.L / a.W : 0.f;
    const float r2 = dividable ? (wide ? a.W / a.L : a.L / a.W) : 0.f;
    // With L = 30 and W = 60, case 1 has ratio 0.5, b = 60 and B = 0.081. Cases 2 and 3 swap the
    // sides: ratio 2, b = 30, B = 0.4973 and 0.7146.
    std::array<float, 3> B{}, ratio{r1, r2, r2}, sideA{a.L, a.L, a.L}, sideB{a.W, a.W, a.W};
    if (wide) {
        sideA[1] = sideA[2] = a.W;
        sideB[1] = sideB[2] = a.L;
    }
    for (long k = 1; k <= pp::Cases; ++k) B[k - 1] = plateCoefficient(k, ratio[k - 1]);

    // q(k) = 1.5 S ((t - c) / b)^2 / B, t(k) = b sqrt(p B / (1.5 S)) + c.
    auto evaluate = [&](float thk, float pressure) {
        // The two formulas are inverses. With S = 20000, c = 0.125, b = 30 and B = 0.5, a 0.625
        // plate has net / b = 1/60 and carries 16.67; putting 16.67 back in requires 0.625.
        Pass r;
        // Without a TEMA class there is no recorded minimum, so the current thickness stands in
        // and qMin equals q.
        const float tMin = temaClass ? rec(pp::SizeMinimum) : thk;
        for (long k = 1; k <= pp::Cases; ++k) {
            const float b = sideB[k - 1], bk = B[k - 1];
            const float net = (thk - a.c) / b, netMin = (tMin - a.c) / b;
            r.q[k - 1] = 1.5f * a.S * net * net / bk;
            r.qMin[k - 1] = 1.5f * a.S * netMin * netMin / bk;
            r.t[k - 1] = b * std::sqrt(pressure * bk / (1.5f * a.S)) + a.c;
        }
        return r;
    };
    auto allFinite = [](const Pass& r) {
        for (long k = 0; k < pp::Cases; ++k)
            if (!finite(r.q[k]) || !finite(r.qMin[k]) || !finite(r.t[k])) return false;
        return true;
    };
    // Called after each accepted evaluation, so the record and `a.carried` describe the latest
    // thickness and pressure.
    auto record = [&](const Pass& r) {
        for (long k = 1; k <= pp::Cases; ++k) {
            rec(pp::Coefficient(k)) = B[k - 1];
            rec(pp::CoefficientCopy(k)) = B[k - 1];
            rec(pp::Ratio(k)) = ratio[k - 1];
            rec(pp::SideA(k)) = sideA[k - 1];
            rec(pp::SideB(k)) = sideB[k - 1];
            rec(pp::CarriedPressure(k)) = r.q[k - 1];
            rec(pp::Required(k)) = r.t[k - 1];
            a.carried[k - 1] = r.q[k - 1];
        }
        rec(pp::Allowable) = a.S;
        rec(pp::Corrosion) = a.c;
        // The pressure keeps its sign and is unscaled; the load beside it is the absolute value
        // after the factor.
        rec(pp::Pressure) = a.p;
        rec(pp::Load) = p;
    };
    auto skip = [&](const char* why) {
        hostStatusLine(e, kStatusLevel,
                       std::string("PPLTHK: partition plate ") + std::to_string(a.slot) + ": " +
                           why + "; the plate keeps its minimum or given thickness");
        for (long k = 1; k <= pp::Cases; ++k) a.carried[k - 1] = 0.f;
        // An earlier evaluation may already have filled these words, so they are cleared to keep
        // half a design out of the record.
        for (long w = pp::Coefficient(1); w <= pp::SideB(pp::Cases); ++w) rec(w) = 0.f;
        rec(pp::Allowable) = finite(a.S) ? a.S : 0.f;
        rec(pp::Corrosion) = a.c;
        rec(pp::Pressure) = finite(a.p) ? a.p : 0.f;
        a.required = a.c;
        minimumCheck();
        store(false);
    };

    if (!dividable) return skip("no plate length, width or allowable stress to design with");
    Pass pass = evaluate(t, p);
    if (!allFinite(pass)) return skip("the plate formula gives no finite value");
    record(pass);

    // The first evaluation ran with zero load, so its required thicknesses are just c; only its
    // qMin values are of use here.
    if (p == 0.f) {
        // The pressure the minimum plate fully uses: the case of the edge code, or with code 0
        // the smallest of the three, so that no case needs more than the minimum.
        const float derived =
            code > 0 ? pass.qMin[code - 1] : std::min({pass.qMin[0], pass.qMin[1], pass.qMin[2]});
        a.p = derived;
        p = std::fabs(a.p * a.factor);
        // Zero comes out when the minimum equals the corrosion allowance, for example. The plate
        // then keeps its thickness and is stored with its sides but without a pressure.
        if (!(p > 0.f) || !finite(p)) {
            hostStatusLine(e, kStatusLevel,
                           "PPLTHK: partition plate " + std::to_string(a.slot) +
                               ": no pressure can be derived from the minimum plate");
            a.p = 0.f;
            rec(pp::Pressure) = 0.f;
            a.required = a.c;
            minimumCheck();
            store(true);
            return;
        }
        // Repeated with the derived pressure so that the required thicknesses and the recorded
        // load match it.
        pass = evaluate(t, p);
        if (!allFinite(pass)) return skip("the plate formula gives no finite value");
        record(pass);
    }

    // The required thickness depends on load, sides and B but not on t, so another evaluation
    // after rounding only updates the carried pressures. The loop ends once t reaches the
    // requirement, and at the latest after two roundings.
    for (int roundings = 0;;) {
        const auto& tk = pass.t;
        // On equal thicknesses case 2 wins over case 1, and case 3 governs only when strictly
        // larger.
        long governing = tk[0] > tk[1] ? 1 : 2;
        if (tk[2] > tk[governing - 1]) governing = 3;
        rec(pp::Governing) = static_cast<float>(governing);
        // The plate must hold in every edge case: the case asking the largest thickness
        // governs, whichever case the edge code names (that code sets only the pressure a
        // plate without a given pressure difference is rated for).
        a.required = tk[governing - 1];
        if (!(a.required > t) || roundings >= kMaxRoundings) break;
        // A given plate that is too thin is reported but not thickened: the loop stops and t is
        // stored as it stands.
        if (t0 > 0.f && t0 < a.required && a.required > t + kRaiseTolerance) {
            const float current = e.run.rc(rc::CurrentComponent);
            e.run.rc(rc::CurrentComponent) = static_cast<float>(a.slot);
            PUTMSG(e, code::msgno::PlateBelowRequired, msg::Warning, 0, 0, 0, t0, a.required);
            e.run.rc(rc::CurrentComponent) = current;
            posted356 = true;
            break;
        }
        t = RNDINC(a.required, 1.f, e.run.rc(rc::LengthStep));
        ++roundings;
        pass = evaluate(t, p);
        if (!allFinite(pass)) return skip("the plate formula gives no finite value");
        record(pass);
    }
    // Must follow the loop, which decides whether the stronger warning has already been posted.
    minimumCheck();
    store(true);
}

}  // namespace kalvo
