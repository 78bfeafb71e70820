#include "components/walls/endformulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "components/walls/endcharts.h"
#include "components/walls/walls.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/filelayer.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 2;
constexpr float kInchStep = 0.0625f;

// The rounding step of lengths; before the unit set-up 1/16 in in the run's length unit.
float lengthStep(const Engine& e) {
    const float step = e.run.rc(rc::LengthStep);
    return step > 0.f ? step : kInchStep * std::max(1.f, lengthPerInch(e));
}

// The run is under ASME VIII (the design codes at or below it).
bool asmeRun(const Engine& e) {
    return e.run.rc(rc::DesignCodeCopy) <= code::real(code::DesignCode::Asme);
}

// The thickness ratio read log-log from an end chart at P/f = x, on the curve parameter
// held to the chart's curves.
template <std::size_t Curves, std::size_t Values>
float chartThickness(Engine& e, const std::array<float, Values>& pressure,
                     const std::array<float, Values>& thickness,
                     const std::array<float, Curves>& curves, float x, float param) {
    float y = 0.f;
    std::int64_t status = 0;
    NZLCHA(e, pressure, thickness, curves, static_cast<std::int64_t>(Values / Curves),
           static_cast<std::int64_t>(Curves), 4, x,
           std::clamp(param, curves.front(), curves.back()), y, status);
    return y;
}

float torisphericalChart(Engine& e, float x, float ratio) {
    return chartThickness(e, endchart::kTorisphericalPressure, endchart::kTorisphericalThickness,
                          endchart::kTorisphericalCurves, x, ratio);
}

float ellipsoidalChart(Engine& e, float x, float K) {
    return chartThickness(e, endchart::kEllipsoidalPressure, endchart::kEllipsoidalThickness,
                          endchart::kEllipsoidalCurves, x, K);
}

// The thickness fixed for covers 5 to 7: the given thickness, else the actual thickness
// that the head design keeps for a RUVOZ ellipsoidal head; 0 when none.
float fixedThickness(Engine& e) {
    const long comp = toInt(e.run.rc(rc::CurrentComponent));
    if (comp < slot::FrontCover || comp > slot::ShellCover) return 0.f;
    if (e.master.M(col::Thickness, comp) > 0.f) return e.master.M(col::Thickness, comp);
    if (e.master.M(cells::cover::HeadActualThk, comp) > 0.f)
        return e.master.M(cells::cover::HeadActualThk, comp);
    return 0.f;
}


// The most trial steps of one pass of the torispherical iteration: 10000 steps of 1/16 in
// make a wall of 625 in, far beyond any head that can be built.
constexpr long kMaxTrialSteps = 10000;

// Types 2 and 3: the equivalent torispherical end, iterated on the trial thickness.
void torisphericalEnd(Engine& e, float P, float Do, float Di, float f, float z, float c,
                      float shape, long type, float A, float& R, float& r, float& result,
                      EndOutputs& out, float ax) {
    const float step = lengthStep(e);
    float tf = fixedThickness(e);
    bool fixed = tf > 0.f;
    float et = fixed ? tf - A - ax : step;
    if (!(et > 0.f)) et = step;
    const bool ellipsoidal = type == code::value(code::Shape::Ellipsoidal);
    const float K = std::clamp(shape, kMinEllipseRatio, kMaxEllipseRatio);
    TorisphericalEnd t;
    float hc = 0.f;
    for (int pass = 0; pass < 2; ++pass) {
        for (long steps = 0;; ++steps) {
            float Dip = Di, Dc = Di - 2.f * A;
            if (!(Di > 0.f)) {
                Dip = Do - 2.f * et - 2.f * ax;
                Dc = Do - 2.f * et - 2.f * A - 2.f * ax;
            }
            if (ellipsoidal) {
                hc = Dc / (2.f * K) + c;
                r = Dip * (1.f / (2.f * K) - 0.08f);
                R = Dip * (0.44f * K + 0.02f);
            }
            t = ENTORI(e, r, R, P, f, z, Dip, et);
            if (t.noWall) {
                result = noWallThickness(e);
                out.o16 = out.o17 = out.o18 = result;
                return;
            }
            // A trial beyond the crown radius holds no end of this shape: stop there.
            if (!(t.e > et) || et > R) break;
            // A wall that no real head reaches, or a trial too large for one more step to
            // count (a diameter or allowance far beyond any vessel): no wall is possible.
            const float next = et + step;
            if (steps >= kMaxTrialSteps || !(next > et)) {
                result = noWallThickness(e);
                out.o16 = out.o17 = out.o18 = result;
                return;
            }
            et = next;
        }
        result = t.e + A + ax;
        if (fixed) break;
        // Without a fixed thickness the result rounded up to the step becomes the fixed
        // thickness of one more pass, whose trial is that thickness less the allowances, as for
        // a given thickness: the inside diameter of an end given by its outside diameter is
        // then the corroded one, D_o - 2 t_f + 2 A (the whole thickness taken off would leave
        // the uncorroded diameter, 2 A smaller, and an end too thin).
        tf = RNDINC(result, 1.f, step);
        fixed = true;
        et = tf - A - ax;
        if (!(et > 0.f)) break;
    }
    out.o16 = t.es + A + ax;
    out.o17 = t.ey + A + ax;
    if (t.eb > 0.f) out.o18 = t.eb + A + ax;
    out.beta = t.beta;
    if (ellipsoidal) out.o19 = hc;
}

// The halvings of the chart pressure search and the relative width at which it has settled.
constexpr int kChartPressureSteps = 60;
constexpr float kChartPressureSettled = 1e-6f;

// Type -3: the pressure a torispherical thickness t carries (Pdes the design pressure).
float torisphericalPressure(Engine& e, float t, float Do, float Di, float f, float z, float c,
                            float extra, float A, float R, float& r, float Pdes) {
    const float step = lengthStep(e);
    float De = 0.f, Dip = 0.f;
    if (Do > 0.f) {
        De = Do - 2.f * extra;
        Dip = Do - 2.f * t;
    } else {
        De = Di + 2.f * t;
        Dip = Di;
    }
    if (r + c < 3.f * (t + A)) r = RNDINC(3.f * (t + A), 1.f, step) + c;
    if (!(f > 0.f) || !(R > 0.f) || !(De > 0.f) || !(r > 0.f)) return 0.f;
    const float rho = Dip > 0.f ? std::clamp(r / Dip, 0.06f, 0.2f) : 0.06f;
    // The largest pressure up to twice Pdes whose chart thickness stays within t, found by
    // bisection to the settled width (the chart thickness grows with the pressure): a
    // thickness is never credited with a pressure its chart gives more thickness for. No
    // pressure without a design pressure to seek it around.
    const auto holds = [&](float P) { return torisphericalChart(e, P / f, rho) * R <= t; };
    float lo = 0.f, hi = Pdes > 0.f ? 2.f * Pdes : 0.f;
    if (hi > 0.f && holds(hi)) {
        lo = hi;
    } else {
        for (int i = 0; i < kChartPressureSteps && hi - lo > kChartPressureSettled * hi; ++i) {
            const float mid = 0.5f * (lo + hi);
            (holds(mid) ? lo : hi) = mid;
        }
    }
    const float Py = lo;
    const float Ps = 2.f * f * z * t / (R + 0.5f * t);
    const float Pb =
        f *
        std::pow(t * std::pow(r / De, 0.53f) / (0.044f * De * std::pow(R / De, 0.73f)), 1.492537f);
    return std::min({Ps, Py, Pb});
}

// A welded flat end whose junction the shell can hold: the cubic's leading coefficient a3
// is negative (2A > 0.75 B D/e_s) and its root real. At a3 = 0 e_a grows beyond any end, and
// above it the root turns negative; a negative root below (low pressure) only says that the
// junction does not govern.
bool weldedJunctionHolds(const WeldedFlatEnd& w) {
    return w.a3 < 0.f && std::isfinite(w.ea) && std::isfinite(w.eb);
}

// Type 4: the flat end welded to its cylinder (flatEndCylinder).
float flatEnd(Engine& e, float P, float& Di, float f, float fs, float A, float ax) {
    const long comp = toInt(e.run.rc(rc::CurrentComponent));
    const long cyl = flatEndCylinder(e, comp);
    if (cyl < 1 || cyl > slot::kCount) {
        hostStatusLine(e, kStatusLevel,
                       " ENDTHK - flat end without an attached cylinder: allowances only");
        return A + ax;
    }
    const float allowance = e.master.M(cells::cylinder::CylinderAllowance, cyl);
    const float D = e.master.M(col::ID, cyl) + 2.f * allowance;
    const float ecyl = e.master.M(col::Thickness, cyl) - allowance;
    Di = D;
    if (!(P > 0.f) || !(ecyl > 0.f) || !(D > 0.f) || !(f > 0.f)) {
        hostStatusLine(e, kStatusLevel,
                       " ENDTHK - flat end: no pressure or no cylinder wall; allowances only");
        return A + ax;
    }
    // The attached shell's stress counts when it is known.
    const float fm = fs > 0.f ? std::min(f, fs) : f;
    const WeldedFlatEnd w = WEFC(e, D, ecyl, f, fm, P);
    if (comp >= slot::FrontCover && comp <= slot::ShellCover)
        e.walls.heads.flatEnd[static_cast<std::size_t>(comp - slot::FrontCover)] = {
            w.opening, w.ratio, w.c1, w.eb};
    // Beyond the pressure the shell can carry at the junction no end thickness holds it: no
    // wall, never e_b alone.
    if (!weldedJunctionHolds(w)) {
        hostStatusLine(e, kStatusLevel,
                       " ENDTHK - flat end: no thickness holds the junction with this shell; "
                       "no wall");
        return noWallThickness(e);
    }
    return std::max(w.ea + A + ax, w.eb + A + ax);
}

}  // namespace

// ---- The pressure of a welded flat end ----

// Doublings of the bracket and halvings of the pressure search, and the relative width at
// which the pressure has settled.
constexpr float kSettledPressure = 1e-6f;
constexpr int kPressureBracketSteps = 60;
constexpr int kPressureBisectionSteps = 60;

long flatEndCylinder(const Engine& e, long component) {
    if (component < slot::FrontCover || component > slot::ShellCover) return 0;
    const long cyl = component - 3;
    const auto walled = [&](long s) {
        return e.master.M(col::Material, s) > 0.f && e.master.M(col::Thickness, s) > 0.f;
    };
    if (component != slot::ShellCover || walled(cyl)) return cyl;
    if (walled(slot::KettleCylinder)) return slot::KettleCylinder;
    return walled(slot::Shell) ? slot::Shell : cyl;
}

float weldedFlatEndPressure(Engine& e, long component, float t, float f, float fs,
                            bool corroded) {
    const long cyl = flatEndCylinder(e, component);
    if (cyl < 1 || cyl > slot::kCount || !(t > 0.f) || !(f > 0.f)) return 0.f;
    const float allowance =
        corroded ? e.master.M(cells::cylinder::CylinderAllowance, cyl) : 0.f;
    const float D = e.master.M(col::ID, cyl) + 2.f * allowance;
    const float es = e.master.M(col::Thickness, cyl) - allowance;
    if (!(D > 0.f) || !(es > 0.f)) return 0.f;
    const float fm = fs > 0.f ? std::min(f, fs) : f;
    // max(e_a, e_b) grows with P: the pressure is bracketed by doubling, then bisected.
    const auto holds = [&](float P) {
        const WeldedFlatEnd w = WEFC(e, D, es, f, fm, P);
        return weldedJunctionHolds(w) && std::max(w.ea, w.eb) <= t;
    };
    float lo = 0.f, hi = f * 1e-3f;
    for (int n = 0; n < kPressureBracketSteps && holds(hi); ++n) {
        lo = hi;
        hi *= 2.f;
    }
    if (holds(hi)) return hi;
    for (int n = 0; n < kPressureBisectionSteps && hi - lo > kSettledPressure * hi; ++n) {
        const float mid = 0.5f * (lo + hi);
        (holds(mid) ? lo : hi) = mid;
    }
    return lo;
}

// ---- ENTORI, ENBETA ----

// The search of the thickness whose own beta it carries: doublings of the upper bound, halvings
// of the bracket, and the relative width at which the thickness has settled.
constexpr int kBracketSteps = 40;
constexpr int kBisectionSteps = 60;
constexpr float kSettled = 1e-6f;

// The knuckle buckling form of the equivalent end: P = 111 f (e / (0.75 R + 0.2 Di))^1.5
// (r / Di)^0.825.
constexpr float kBucklingFactor = 111.f;
constexpr float kBucklingPower = 1.5f;
constexpr float kBucklingExponent = 0.825f;

TorisphericalEnd ENTORI(const Engine& e, float r, float R, float P, float f, float z, float Di,
                        float et) {
    TorisphericalEnd t;
    const float crown = 2.f * f * z - 0.5f * P;
    if (!(crown > 0.f) || !(f > 0.f)) {
        t.noWall = true;
        t.e = t.es = t.ey = t.eb = noWallThickness(e);
        return t;
    }
    t.es = P * R / crown;
    const float lever = 0.75f * R + 0.2f * Di;
    // e_b = (0.75 R + 0.2 Di) (P / (111 f) (Di / r)^0.825)^(1/1.5).
    t.eb = r > 0.f ? lever * std::pow(P / (kBucklingFactor * f) * std::pow(Di / r, kBucklingExponent),
                                      1.f / kBucklingPower)
                   : 0.f;
    // beta and e_y at the thickness e: Y = min(e/R, 0.04), Z = log10(1/Y),
    // N = 1.006 - 1/(6.2 + (90Y)^4).
    const auto knuckle = [&](float x, float& beta) {
        const float Y = R > 0.f ? std::min(x / R, 0.04f) : 0.04f;
        const float Z = std::log10(1.f / Y);
        const float N = 1.006f - 1.f / (6.2f + std::pow(90.f * Y, 4.f));
        beta = ENBETA(r, Di, Y, Z, N);
        return beta * P * lever / f;
    };
    // EN 13445-3 7.5.3.5 takes Y of the thickness being found, e = max(e_s, e_y(e), e_b): a
    // trial thickness above it gives a smaller beta and a thin knuckle. The root of
    // h(e) = max(e_s, e_y(e), e_b) - e lies at or above max(e_s, e_b), where h >= 0; it is
    // bracketed and found by bisection. Without a bracket (no pressure) the trial stands.
    const float lo0 = std::max(t.es, t.eb);
    const auto h = [&](float x) {
        float beta = 0.f;
        return std::max(lo0, knuckle(x, beta)) - x;
    };
    float found = et > 0.f ? et : lo0;
    if (lo0 > 0.f && R > 0.f) {
        float lo = lo0, hi = std::max(lo0, lo0 + h(lo0));
        for (int n = 0; n < kBracketSteps && h(hi) > 0.f; ++n) hi *= 2.f;
        if (!(h(hi) > 0.f)) {
            for (int n = 0; n < kBisectionSteps && hi - lo > kSettled * hi; ++n) {
                const float mid = 0.5f * (lo + hi);
                (h(mid) > 0.f ? lo : hi) = mid;
            }
            found = hi;
        }
    }
    t.ey = knuckle(found, t.beta);
    t.e = std::max({t.es, t.ey, t.eb});
    return t;
}

// The halvings of the pressure search of the equivalent end.
constexpr int kEndPressureSteps = 60;

float equivalentEndPressure(const Engine& e, float et, float Di, float f, float z, float shape,
                            long type, float R, float r) {
    if (!(et > 0.f) || !(Di > 0.f) || !(f > 0.f) || !(z > 0.f)) return 0.f;
    if (type == code::value(code::Shape::Ellipsoidal)) {
        const float K = std::clamp(shape, kMinEllipseRatio, kMaxEllipseRatio);
        r = Di * (1.f / (2.f * K) - 0.08f);
        R = Di * (0.44f * K + 0.02f);
    } else if (type != code::value(code::Shape::Torispherical)) {
        return 0.f;
    }
    if (!(R > 0.f)) return 0.f;
    const auto holds = [&](float P) { return ENTORI(e, r, R, P, f, z, Di, et).e <= et; };
    // The crown alone, e_s = P R / (2 f z - 0.5 P) = et, bounds the pressure from above.
    float lo = 0.f, hi = 2.f * f * z * et / (R + 0.5f * et);
    if (holds(hi)) return hi;
    for (int n = 0; n < kEndPressureSteps && hi - lo > kSettled * hi; ++n) {
        const float mid = 0.5f * (lo + hi);
        (holds(mid) ? lo : hi) = mid;
    }
    return lo;
}

float ENBETA(float r, float Di, float Y, float Z, float N) {
    const float X = Di > 0.f ? std::clamp(r / Di, 0.06f, 0.2f) : 0.06f;
    const float b06 = N * (-0.3635f * Z * Z * Z + 2.2124f * Z * Z - 3.2937f * Z + 1.8873f);
    const float b10 = N * (-0.1833f * Z * Z * Z + 1.0383f * Z * Z - 1.2943f * Z + 0.837f);
    const float b20 = std::max(0.532f - 1.843f * Y - 78.375f * Y * Y, 0.5f);
    if (X == 0.06f) return b06;
    if (X < 0.1f) return 25.f * ((0.1f - X) * b06 + (X - 0.06f) * b10);
    if (X == 0.1f) return b10;
    if (X < 0.2f) return 10.f * ((0.2f - X) * b10 + (X - 0.1f) * b20);
    return b20;
}

// ---- ENDTHK ----

void ENDTHK(Engine& e, const EndThicknessArgs& a) {
    const float P = a.P, Do = a.Do, f = a.f, z = a.z, c = a.c, shape = a.shape, extra = a.extra,
                fs = a.fs, ax = a.ax;
    const long type = a.type;
    float& Di = a.Di;
    float& R = a.R;
    float& r = a.r;
    float& result = a.result;
    EndOutputs& out = a.out;
    out = EndOutputs{};
    const float A = c + extra;
    switch (type) {
        case endtype::PressureMode:
            result = torisphericalPressure(e, P, Do, Di, f, z, c, extra, A, R, r, result);
            return;
        case code::value(code::Shape::Ellipsoidal):
        case code::value(code::Shape::Torispherical):
            torisphericalEnd(e, P, Do, Di, f, z, c, shape, type, A, R, r, result, out, ax);
            return;
        case code::value(code::Shape::Flat):
            result = flatEnd(e, P, Di, f, fs, A, ax);
            return;
        case code::value(code::Shape::SphericallyDished): {
            // The dish as a sphere: P R / (2 f - k P), k = 0.2 under ASME VIII-1 (UG-27(d)),
            // 0.5 under the other codes.
            const float dish = 2.f * f - (asmeRun(e) ? 0.2f : 0.5f) * P;
            out.o16 = f > 0.f ? 5.f * P * R / (6.f * f) + A + ax : noWallThickness(e);
            out.o17 = dish > 0.f ? P * R / dish + A + ax : noWallThickness(e);
            result = std::max(out.o16, out.o17);
            return;
        }
        case code::value(code::Shape::Conical): {
            // e = P D / (cos a (2 f z -+ P)); under ASME VIII-1 UG-32(g) on the inside
            // diameter, P D / (2 cos a (S E - 0.6 P)), and Appendix 1-4(e) on the outside,
            // P Do / (2 cos a (S E + 0.4 P)).
            const float cosA = std::cos(shape / 57.29578f);
            const bool asme = asmeRun(e);
            float th = 0.f;
            if (Di > 0.f) {
                const float den = cosA * (2.f * f * z - (asme ? 1.2f : 1.f) * P);
                th = den > 0.f ? P * Di / den : noWallThickness(e);
                out.o19 = Di;
            } else if (Do > 0.f) {
                const float den = cosA * (2.f * f * z + (asme ? 0.8f : 1.f) * P);
                th = den > 0.f ? P * Do / den : noWallThickness(e);
                out.o19 = Do;
            }
            result = out.o16 = th + A + ax;
            out.o17 = th;
            return;
        }
        case code::value(code::Shape::Hemispherical): {
            float th = 0.f;
            if (Di > 0.f) {
                const float den = 2.f * f * z - 0.5f * P;
                th = den > 0.f ? P * (Di / 2.f) / den : noWallThickness(e);
            } else if (Do > 0.f) {
                const float den = 2.f * f * z + 0.5f * P;
                th = den > 0.f ? P * (Do / 2.f) / den : noWallThickness(e);
            }
            result = th + A + ax;
            return;
        }
        case endtype::EllipsoidalChart:
            if (f > 0.f) result = ellipsoidalChart(e, P / f, shape) * Di;
            return;
        case endtype::TorisphericalChart:
            if (f > 0.f && Di > 0.f) result = torisphericalChart(e, P / f, r / Di) * R;
            return;
        default:
            return;
    }
}

// ---- QQQ ----

float QQQ(Engine& e, float x, std::int64_t n, std::int64_t& mode) {
    TraceScope scope(e.run.trace, "QQQ ");
    HeadState& h = e.walls.heads;
    const long points = static_cast<long>(std::clamp<std::int64_t>(n, 0, HeadState::kTablePoints));
    const std::int64_t m = mode;
    mode = 0;
    if (x < -20.f) x = -20.f;
    if (points < 1 || x < h.tableX(1)) {
        if (m == 1) return 0.908f;
        if (m == 2) return 0.55f;
        return 0.f;
    }
    for (long i = 1; i <= points; ++i) {
        const float xi = h.tableX(i);
        if (xi < x) continue;
        if (xi == x || i == 1) return h.tableY(i);
        const float x0 = h.tableX(i - 1), y0 = h.tableY(i - 1), y1 = h.tableY(i);
        if (y0 == y1) return y1;
        return y0 + (y1 - y0) * (x - x0) / (xi - x0);
    }
    if (m == 3) return 1.f;
    if (m == 2) return 0.08f;
    if (m == 1) return 0.625f;
    return 0.f;
}

// ---- DSHBKL ----

void DSHBKL(Engine& e, const KnuckleBucklingArgs& a) {
    const float t0 = a.t, L = a.L, r = a.r, D = a.D, material = a.material,
                temperature = a.temperature, P = a.P, c = a.c, forming = a.forming,
                available = a.available;
    float& required = a.required;
    float& rounded = a.rounded;
    CompRecord& rec = a.rec;
    auto r3 = [&](long word) -> float& { return rec(cylrec::at(3, word)); };
    if (!(r > 0.f) || !(L > r) || !(D > 0.f)) {
        hostStatusLine(e, kStatusLevel,
                       " DSHBKL - no knuckle geometry (radius or diameter missing): no check");
        return;
    }
    const float step = e.run.rc(rc::UnitSystem) > 1.f ? 0.1f : 0.01f;
    float t = available > 0.f ? available : t0;
    if (!(t > 0.f)) t = step;
    const float rD = r / D;
    const float C1 = rD <= 0.08f ? 9.31f * rD - 0.086f : 0.692f * rD + 0.605f;
    const float C2 = rD <= 0.08f ? 1.25f : 1.46f - 2.6f * rD;
    float T = temperature;
    PROP(e, propcode::Modulus, material, T, 0.f, 0.f);
    const float E = e.materials.matProp(1) * 1000000.f;
    T = temperature;
    PROP(e, propcode::Yield, material, T, 0.f, 0.f);
    const float Sy = e.materials.matProp(1);

    constexpr long kMaxTrials = 10000;
    bool failed = false;
    float beta = 0.f, phi = 0.f, Rth = 0.f, Peth = 0.f, Py = 0.f, G = 0.f, Pck = 0.f, Pa = 0.f;
    for (long n = 0;; ++n) {
        beta = std::acos(std::clamp((0.5f * D - r) / (L - r), -1.f, 1.f));
        phi = std::sqrt(L * t) / r;
        Rth = phi < beta ? (0.5f * D - r) / std::cos(beta - phi) + r : 0.5f * D;
        const float knuckle = C2 * Rth * (Rth / (2.f * r) - 1.f);
        Peth = knuckle != 0.f ? C1 * E * t * t / (knuckle * r) : 0.f;
        Py = knuckle != 0.f ? Sy * t / knuckle : 0.f;
        G = Py != 0.f ? Peth / Py : 0.f;
        if (G <= 1.f)
            Pck = 0.6f * Peth;
        else if (G > 8.29f)
            Pck = 2.f * Py;
        else
            Pck = 0.408f * Py + 0.192f * Peth;
        Pa = Pck / 1.5f;
        if (Pa >= P) break;
        failed = true;
        // An available thickness that fails, or no thickness up to the knuckle radius.
        if (available > 0.f || t >= r || n >= kMaxTrials) {
            PUTMSG(e, 706, msg::Warning, 0, 0, 0, 0.f, 0.f);
            break;
        }
        t += step;
    }
    if (failed) {
        required = t + c + forming;
        rounded = RNDINC(required, 1.f, lengthStep(e));
    }
    const float words[] = {r,
                           t,
                           D,
                           P,
                           Sy,
                           E,
                           t / L,
                           rD,
                           C1,
                           C2,
                           C1 * E * t / r,
                           0.5f * D - r,
                           L - r,
                           Rth - r,
                           beta,
                           phi,
                           Rth,
                           required,
                           Peth,
                           Py,
                           G,
                           Pck,
                           Pa};
    long w = headrec::r3::BuckleFirst;
    for (const float v : words) r3(w++) = v;
}

// ---- WEFC ----

namespace {

// The real roots of y^3 + q2 y^2 + q1 y + q0 = 0 (with Q = q1/3 - q2^2/9 and
// Rc = q0/2 - q2 q1/6 + q2^3/27 the reduced cubic is z^3 + 3Q z + 2Rc = 0, y = z - q2/3).
std::vector<double> cubicRoots(double q2, double Q, double Rc) {
    std::vector<double> z;
    const double disc = Q * Q * Q + Rc * Rc;
    if (disc > 0.0) {
        const double s = std::sqrt(disc);
        z.push_back(std::cbrt(-Rc + s) + std::cbrt(-Rc - s));
    } else if (Q == 0.0) {
        z.push_back(0.0);
    } else {
        // Three real roots (two equal when disc = 0): the trigonometric form.
        const double m = 2.0 * std::sqrt(-Q);
        const double theta = std::acos(std::clamp(-Rc / std::sqrt(-Q * Q * Q), -1.0, 1.0));
        for (int k = 0; k < 3; ++k)
            z.push_back(m * std::cos((theta - 2.0 * std::numbers::pi * k) / 3.0));
    }
    for (double& v : z) v -= q2 / 3.0;
    return z;
}

// The list-directed form of a line of reals.
std::string listLine(std::initializer_list<float> values) {
    std::string line;
    for (const float v : values) {
        char field[32];
        std::snprintf(field, sizeof field, " %14.7G", static_cast<double>(v));
        line += field;
    }
    return line;
}

}  // namespace

WeldedFlatEnd WEFC(Engine& e, float D, float es, float f, float fm, float P) {
    TraceScope scope(e.run.trace, "WEFC");
    WeldedFlatEnd w;
    const long comp = toInt(e.run.rc(rc::CurrentComponent));
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long s = slot::NozzleNeck(n);
        if (e.master.M(col::Material, s) > 0.f && toInt(e.master.M(cells::nozzle::Host, s)) == comp)
            w.opening = e.master.M(col::OD, s);
    }
    constexpr float nu = 0.3f;
    const float De = D + es;
    const float X = D / De;
    const float rho = w.opening / De;
    const float rho2 = rho * rho;
    const float k = std::pow(12.f * (1.f - nu * nu), 0.25f) * std::sqrt(es / De);
    const float A = 3.f * fm / P - D * D / (4.f * De * es) - 1.f;
    const float B = 2.f * (2.f - nu * X) / std::sqrt(3.f * (1.f - nu * nu));
    const float F =
        0.5f * ((nu + 3.f) - (2.f * (nu + 3.f) * rho2 * rho2 + (1.f - nu * nu) * (1.f - rho2)) /
                                 ((1.f - nu) + (1.f + nu) * rho2));
    const float G = (1.f - nu) * (1.f - rho2) / ((1.f - nu) + (1.f + nu) * rho2);
    const float X2 = X * X;
    const float H = F - 2.f * (1.f - X2) + 0.5f * (1.f - nu + (1.f + nu) * G) * (1.f - X2 * X2) +
                    2.f * (1.f + nu) * (1.f - G) * X2 * std::log(X);
    const float sr = es / De;
    const float a3 = (0.75f * B * D / es - 2.f * A) * (1.f + nu) * (G + (1.f - nu) * sr);
    w.a3 = a3;
    const float a2 = ((0.375f * B * D / es - A) * k * k - 1.5f * (2.f - nu * X) * X) * k;
    const float a1 = k * k * (0.375f * B * X + 0.1875f * H * De / es - 2.f * A * sr) -
                     3.f * (2.f - nu * X) * X * sr;
    const float a0 = (0.375f * H - 2.f * A * sr * sr) * k;

    float q2 = 0.f, q1 = 0.f, q0 = 0.f, Q = 0.f, Rc = 0.f, S = 0.f, U = 0.f;
    if (a3 != 0.f) {
        q2 = a2 / a3;
        q1 = a1 / a3;
        q0 = a0 / a3;
        Q = q1 / 3.f - q2 * q2 / 9.f;
        Rc = q0 / 2.f - q2 * q1 / 6.f + q2 * q2 * q2 / 27.f;
        if (Rc != 0.f) {
            S = Q * Q * Q / (Rc * Rc);
            if (S + 1.f >= 0.f) {
                const float root = std::cbrt(std::fabs(Rc) * (1.f + std::sqrt(S + 1.f)));
                U = Rc >= 0.f ? root : -root;
            }
        }
        // The smallest positive root of the cubic in y = e_a / (D + e_s).
        double y = 0.0;
        for (const double v : cubicRoots(q2, Q, Rc))
            if (v > 0.0 && (y == 0.0 || v < y)) y = v;
        w.ea = static_cast<float>(De * y);
    }
    if (!(w.ea > 0.f)) {
        w.ea = 0.f;
        hostStatusLine(e, kStatusLevel,
                       " WEFC - the junction equation has no positive root: e_b governs");
    }
    const float root = std::sqrt(P / fm);
    w.ratio = D * root > 0.f ? w.ea / (D * root) : 0.f;
    const float A1 = 1.f - 3.f * (f / P) * sr * sr + 0.1875f * std::pow(D / De, 4.f) * P / f -
                     0.75f * (2.f * D + es) * es * es / (De * De * De);
    const float A2 = A1 * (1.f - A1 * es / (2.f * De));
    const float cand1 =
        (De / D) * (A2 * (0.40825f + 0.14f * rho + 0.38f * rho2) + 0.075f * rho - 0.285f * rho2);
    const float cand2 = 0.299f * (1.f + 1.7f * (es / D) * (1.f + 0.303f * rho));
    w.c1 = std::max(cand1, cand2);
    w.eb = w.c1 * D * std::sqrt(P / f);

    // The working of the first traced call of the run, to a work file of the temporary
    // folder.
    HeadState& h = e.walls.heads;
    if (e.run.trace.traced("WEFC") && !h.wefcDumped) {
        h.wefcDumped = true;
        constexpr std::int64_t kDumpUnit = 15;
        if (FILOPN(e, 1, kDumpUnit, "WEFC", "TMP", 2, 0, 0, "DFSVNWZZ") == 0) {
            e.files.units.writeLine(kDumpUnit,
                                    listLine({X, nu, k, A, B, rho, F, G, H, a3, a2, a1}));
            e.files.units.writeLine(kDumpUnit, listLine({a0, q2, q1, q0, Q, Rc, S, U}));
            e.files.units.writeLine(kDumpUnit,
                                    listLine({w.ea, w.ratio, A1, A2, cand1, cand2, w.c1, w.eb}));
            FILOPN(e, 2, kDumpUnit, "WEFC", "TMP", 2, 0, 0, "DFSVNWZZ");
        }
    }
    return w;
}

}  // namespace kalvo
