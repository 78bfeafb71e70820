// Cone-to-cylinder junction check under internal pressure.
//
// Large end: the half-apex angle is compared with a limit angle from a chart; the cone and
// the cylinder need the thickness of the junction factor Q (second chart) when the angle is
// above it. Small end: the load on the junction region (pressure on the loaded area) is
// balanced against the capacity of the cone and cylinder areas within the decay lengths.

#include "extpress/conjck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/rc_words.h"
#include "core/records/conework.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace cw = conework;

// Limit angle (degrees) against P/S.
constexpr std::array<float, 17> kLimitX = {0.001f, 0.0012f, 0.002f, 0.003f, 0.004f, 0.006f,
                                           0.008f, 0.01f,   0.012f, 0.02f,  0.03f,  0.04f,
                                           0.05f,  0.06f,   0.07f,  0.075f, 0.1f};
constexpr std::array<float, 17> kLimitAngle = {7.6f,  8.5f,  11.f,  13.4f, 15.3f, 18.5f,
                                               21.3f, 23.5f, 25.4f, 32.2f, 38.6f, 43.8f,
                                               48.1f, 52.3f, 57.1f, 60.f,  60.f};

// Junction factor Q against P/S, eleven curves for alpha 10, 15, ..., 60 of ten points.
constexpr std::array<float, 11> kQAlpha = {10.f, 15.f, 20.f, 25.f, 30.f, 35.f,
                                           40.f, 45.f, 50.f, 55.f, 60.f};
constexpr std::array<float, 110> kQX = {
    0.001f, 0.00162f, 0.003f, 0.005f, 0.01f,  0.02f,    0.03f,   0.05f,   0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.0038f, 0.01f, 0.02f,    0.03f,   0.05f,   0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.007f, 0.02f,    0.03f,   0.05f,   0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.0115f,  0.03f,   0.05f,   0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.0168f,  0.03f,   0.05f,   0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.02f,    0.0235f, 0.05f,   0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.02f,    0.03f,   0.0325f, 0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.02f,    0.03f,   0.0425f, 0.07f,   0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.02f,    0.03f,   0.05f,   0.053f,  0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.02f,    0.03f,   0.05f,   0.0645f, 0.1f,
    0.001f, 0.002f,   0.003f, 0.005f, 0.01f,  0.02f,    0.03f,   0.05f,   0.07f,   0.075f};
constexpr std::array<float, 110> kQ = {
    1.17f, 1.f,   1.f,   1.f,   1.f,   1.f,   1.f,   1.f,   1.f,   1.f,
    1.5f,  1.21f, 1.08f, 1.f,   1.f,   1.f,   1.f,   1.f,   1.f,   1.f,
    1.8f,  1.46f, 1.28f, 1.09f, 1.f,   1.f,   1.f,   1.f,   1.f,   1.f,
    2.1f,  1.68f, 1.48f, 1.27f, 1.04f, 1.f,   1.f,   1.f,   1.f,   1.f,
    2.36f, 1.9f,  1.68f, 1.43f, 1.17f, 1.f,   1.f,   1.f,   1.f,   1.f,
    2.65f, 2.13f, 1.88f, 1.59f, 1.28f, 1.05f, 1.f,   1.f,   1.f,   1.f,
    2.94f, 2.36f, 2.08f, 1.77f, 1.42f, 1.15f, 1.02f, 1.f,   1.f,   1.f,
    3.25f, 2.6f,  2.28f, 1.94f, 1.56f, 1.26f, 1.11f, 1.f,   1.f,   1.f,
    3.59f, 2.86f, 2.51f, 2.13f, 1.7f,  1.36f, 1.21f, 1.03f, 1.f,   1.f,
    3.94f, 3.15f, 2.77f, 2.34f, 1.87f, 1.49f, 1.31f, 1.1f,  1.f,   1.f,
    4.35f, 3.48f, 3.04f, 2.56f, 2.05f, 1.63f, 1.43f, 1.19f, 1.03f, 1.f};

constexpr std::int64_t kLogX = 3;            // logarithmic in x, linear in the value
constexpr int kMaxSteps = 200;               // thickening steps of one check at most
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kPlateClassAbove = 50.f;     // material classes above it are plate

void logLine(Engine& e, const std::string& text) { e.platform.host.log(1, text); }

bool finite(float v) { return std::isfinite(v); }

// The thicknesses the large end asks, less the allowances: of the cone F1 (the junction
// factor's formula) and G1 (the cone's own formula), of the cylinder F2 and G2. Steeper than
// the limit angle the junction factor Q enters on the diameter E of the junction; else the
// two parts take their own formulas on their own diameters (on the inside diameter with
// - P, whose denominator may leave no wall: hopeless).
struct LargeEndNeeds {
    float F1 = 0.f, G1 = 0.f, F2 = 0.f, G2 = 0.f;
    bool hopeless = false;
};
struct LargeEndGeometry {
    float E, Do, Di;  // the junction's diameter E and the cylinder's diameters
    float Es, Ec;     // joint efficiencies of the cylinder and the cone
    float bs, bc;     // diameter bases (1: the outside diameter)
    float cs;         // cos(alpha)
};
LargeEndNeeds largeEndNeeds(float P, float S, float Q, bool steep, const LargeEndGeometry& g) {
    LargeEndNeeds n;
    if (steep) {
        n.F1 = P * g.E * Q / (2.f * S + P);
        n.G1 = P * g.E / ((2.f * S * g.Ec + P) * g.cs);
        n.F2 = n.F1;
        n.G2 = P * g.E / (2.f * S * g.Es + P);
        return n;
    }
    const float denC = g.bc == 1.f ? (2.f * S * g.Ec + P) : (2.f * S * g.Ec - P);
    n.G1 = denC > 0.f ? P * (g.bc == 1.f ? g.Do : g.Di) / (denC * g.cs) : 0.f;
    const float denS = g.bs == 1.f ? (2.f * S * g.Es + P) : (2.f * S * g.Es - P);
    n.G2 = denS > 0.f ? P * (g.bs == 1.f ? g.E : g.Di) / denS : 0.f;
    n.hopeless = !(denC > 0.f) || !(denS > 0.f);
    return n;
}

// The small end's reinforcement: the lengths counted on the cone (Lc + M) and on the
// cylinder (Ls + N), the cone's and the cylinder's areas, the pressure area A, and the
// lengths they come from, for a cylinder of net wall C and a cone of net wall D on the
// junction diameter E.
struct SmallEndAreas {
    float Lc = 0.f, Ls = 0.f, M = 0.f, N = 0.f, h = 0.f;
    float cone = 0.f, cylinder = 0.f, A = 0.f;
};
SmallEndAreas smallEndAreas(float E, float C, float D, float as, float ac, float sn, float cs,
                            float tn) {
    SmallEndAreas a;
    a.h = E - C;
    const float J = std::sqrt(std::max(0.f, a.h * D / cs));
    float k = 1.f;
    const float xk = J > 0.f ? a.h / J : 0.f;
    if (xk > 16.f)
        k = 0.75f;
    else if (xk > 4.f)
        k = 1.0833334f - xk / 48.f;
    a.Lc = k * J;
    a.Ls = std::sqrt(std::max(0.f, a.h * C));
    a.M = D / (2.f * tn) - 0.5f * ((D / cs - C) / sn - D * tn);
    a.N = C / (2.f * tn) + 0.5f * (D / cs - C) / tn;
    a.cylinder = (C - as) * (a.Ls + a.N);
    a.cone = (D - ac) * (a.Lc + a.M);
    const float R = (E - 2.f * C) / 2.f;
    a.A = R * (a.Ls + a.N + (a.Lc + a.M) / cs) + (a.Lc + a.M) * (a.Lc + a.M) * tn / 2.f +
          R * R * tn / 2.f;
    return a;
}

// The first pressure above 0 at which `holds` fails, for a check whose demand grows with the
// pressure; `scale` a pressure of the order of the answer (the allowable stress). Infinity
// when none up to a million times the scale fails.
template <typename Holds>
float firstFailure(Holds holds, float scale) {
    float lo = 0.f, hi = scale > 0.f ? scale : 1.f;
    for (int n = 0; holds(hi); ++n) {
        if (n >= 20) return std::numeric_limits<float>::infinity();
        lo = hi;
        hi *= 2.f;
    }
    for (int n = 0; n < 60 && hi - lo > 1e-6f * hi; ++n) {
        const float mid = 0.5f * (lo + hi);
        (holds(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

float junctionLimitAngle(Engine& e, float x) {
    // Below the first point and beyond the last the end values hold.
    if (!(x > kLimitX.front())) return kLimitAngle.front();
    if (x >= kLimitX.back()) return kLimitAngle.back();
    const float curve[] = {0.f};
    float r = kLimitAngle.front();
    std::int64_t status = 0;
    NZLCHA(e, kLimitX, kLimitAngle, curve, 17, 1, kLogX, x, 0.f, r, status);
    return r;
}

float junctionFactorQ(Engine& e, float x, float alpha) {
    // Angles below the first curve take the 10-degree curve, above the last the 60-degree
    // curve; x outside a curve takes its end values.
    const float a = std::clamp(alpha, kQAlpha.front(), kQAlpha.back());
    float r = 1.f;
    std::int64_t status = 0;
    const float xx = x > 0.f ? x : kQX.front();
    NZLCHA(e, kQX, kQ, kQAlpha, 10, 11, kLogX, xx, a, r, status);
    return r;
}

JunctionCarries junctionCarries(Engine& e, float end, float alpha, float ts, float tc) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    const auto& w = e.store.work;
    const float Di = w(cw::CylInsideDia), Es = w(cw::CylJointEff), Do = w(cw::CylOutsideDia);
    const float c = w(cw::CylCorrosion), as = w(cw::CylAllowance), bs = w(cw::CylBasis);
    const float Ec = w(cw::ConeJointEff), ac = w(cw::ConeAllowance), bc = w(cw::ConeBasis);
    if (!(alpha > 0.f) || alpha >= 90.f) return {kNone, kNone};
    const float ar = alpha / kDegreesPerRadian;
    const float sn = std::sin(ar), cs = std::cos(ar), tn = std::tan(ar);
    // The junction's diameter as the check takes it: the outside diameter of a cylinder
    // given by it, else the inside diameter and two corroded walls (the same outside
    // diameter), new or corroded alike.
    const float E = bs == 1.f ? Do : Di + 2.f * (ts - c);
    const auto carries = [&](float Ss, float Sc, float cc) {
        // Without an allowable stress the check is not made (as CONJCK): no bound.
        if (!(std::min(Sc, Ss) > 0.f)) return kNone;
        if (end != 1.f) {
            // K = Ac (Sc Ec - P/2) + As (Ss Es - P/2) >= F = A P, linear in P.
            const SmallEndAreas a = smallEndAreas(E, ts - cc, tc - cc, as, ac, sn, cs, tn);
            if (!(tc - cc > 0.f)) return 0.f;
            const float capacity = a.cone * Sc * Ec + a.cylinder * Ss * Es;
            const float perP = a.A + 0.5f * (a.cone + a.cylinder);
            if (!(capacity > 0.f)) return 0.f;
            return perP > 0.f ? capacity / perP : kNone;
        }
        const float S = std::min(Sc, Ss);
        const LargeEndGeometry g{E, Do, Di, Es, Ec, bs, bc, cs};
        const auto holds = [&](float P, bool steep) {
            const float x = P / S;
            const LargeEndNeeds n = largeEndNeeds(P, S, junctionFactorQ(e, x, alpha), steep, g);
            return !n.hopeless && std::max(n.F2, n.G2) + cc + as <= ts &&
                   std::max(n.F1, n.G1) + cc + ac <= tc;
        };
        // Up to the pressure at which the limit angle reaches the cone's angle the junction
        // takes the factor Q; above it the parts' own formulas.
        const float steepEnds =
            firstFailure([&](float P) { return alpha > junctionLimitAngle(e, P / S); }, S);
        const float steepFails = firstFailure([&](float P) { return holds(P, true); }, S);
        if (steepFails < steepEnds) return steepFails;
        return std::max(steepEnds, firstFailure([&](float P) { return holds(P, false); }, S));
    };
    const float coldS = w(cw::CylColdStress) > 0.f ? w(cw::CylColdStress) : w(cw::CylAllowable);
    const float coldC =
        w(cw::ConeColdStress) > 0.f ? w(cw::ConeColdStress) : w(cw::ConeAllowable);
    return {carries(w(cw::CylAllowable), w(cw::ConeAllowable), c), carries(coldS, coldC, 0.f)};
}

void CONJCK(Engine& e, const ConeJunctionArgs& a) {
    const float mode = a.mode, end = a.end, P = a.P, alpha = a.alpha;
    const std::span<const float> temperature = a.temperature;
    const std::span<float, 100> record = a.record;
    ConjckOut& out = a.out;
    auto& w = e.store.work;
    auto& st = e.extpress.junctionCheck;
    out = ConjckOut{};
    const bool large = end == 1.f;
    const bool band = mode == 1.f;

    const float Di = w(cw::CylInsideDia), Es = w(cw::CylJointEff);
    float ts = w(cw::CylThk);
    const float Do = w(cw::CylOutsideDia), Ss = w(cw::CylAllowable);
    const float c = w(cw::CylCorrosion), ms = w(cw::CylMaterial);
    const float as = w(cw::CylAllowance), bs = w(cw::CylBasis);
    const float Ec = w(cw::ConeJointEff), Sc = w(cw::ConeAllowable);
    const float ac = w(cw::ConeAllowance), bc = w(cw::ConeBasis);
    float tc = w(cw::ConeThk);
    const float step = e.run.rc(rc::LengthStep);

    // Band material and the cylinder material's class.
    float temp = temperature.empty() ? 0.f : temperature[0];
    PROP(e, 1, ms, temp, 0.f, 0.f);
    float mb = e.materials.matProp.word(7);
    const float cls = std::trunc(e.materials.matProp.word(4));
    if (mb == 0.f || !band) mb = ms;

    const float S = std::min(Sc, Ss);
    if (!(S > 0.f) || !(alpha > 0.f) || alpha >= 90.f) {
        logLine(e, " CONJCK - junction not checked: no allowable stress or no cone angle");
        return;
    }
    const float x = P / S;
    const float ar = alpha / kDegreesPerRadian;
    const float sn = std::sin(ar), cs = std::cos(ar), tn = std::tan(ar);

    float delta = 0.f;
    if (large) {
        delta = junctionLimitAngle(e, x);
        out.limitAngle = delta;
        w(cw::LimitAngle) = delta;
    }

    int v = 0;  // band steps
    float Q = 0.f, C = 0.f, D = 0.f, E = 0.f, h = 0.f;
    float F2 = 0.f, G2 = 0.f;
    float Lc = 0.f, Ls = 0.f, M = 0.f, N = 0.f, As = 0.f, A = 0.f, F = 0.f, K = 0.f;
    for (int steps = 0;; ++steps) {
        C = ts - c;
        D = tc - c;
        E = bs == 1.f ? Do : Di + 2.f * C;
        h = E - C;
        Q = junctionFactorQ(e, x, alpha);
        bool adequate = false;
        bool hopeless = false;  // no thickness of the cylinder can make it hold
        if (large) {
            const LargeEndNeeds n =
                largeEndNeeds(P, S, Q, alpha > delta, {E, Do, Di, Es, Ec, bs, bc, cs});
            hopeless = n.hopeless;
            const float treqc = std::max(n.F1, n.G1) + c + ac;
            w(cw::ConeReqThk) = std::max(w(cw::ConeReqThk), treqc);
            if (w(cw::ConeReqThk) > tc) {
                tc = ROUG(e, treqc, 1.f, mb);
                w(cw::ConeThk) = tc;
            }
            w(cw::JunctionQ) = Q;
            w(cw::ConeF1) = n.F1 + c + ac;
            w(cw::ConeG1) = n.G1 + c + ac;
            w(cw::CylDiameterE) = E;
            F2 = n.F2;
            G2 = n.G2;
            st.tReqS = std::max(F2, G2) + c + as;
            adequate = st.tReqS <= ts;
        } else {
            const SmallEndAreas a = smallEndAreas(E, C, D, as, ac, sn, cs, tn);
            h = a.h;
            Lc = a.Lc;
            Ls = a.Ls;
            M = a.M;
            N = a.N;
            As = a.cylinder;
            st.coneArea = a.cone;
            A = a.A;
            F = A * P;
            K = st.coneArea * (Sc * Ec - 0.5f * P) + As * (Ss * Es - 0.5f * P);
            adequate = K >= F;
            if (!(D > 0.f) || !(Sc * Ec > 0.5f * P && Ss * Es > 0.5f * P)) hopeless = !adequate;
        }

        if (band) {
            if (adequate) {
                if (v > 0) {
                    out.bandMaterial = mb;
                    out.bandDiameter = E;
                    out.bandThickness = ts - st.t0;
                    ts = st.t0;
                }
                break;
            }
        } else if (adequate) {
            break;
        }
        if (hopeless || steps >= kMaxSteps || !finite(ts)) {
            logLine(e, " CONJCK - junction not adequate after " + std::to_string(steps) +
                           " thickening steps; the thickness reached stands");
            if (band && v > 0) {
                out.bandMaterial = mb;
                out.bandDiameter = E;
                out.bandThickness = ts - st.t0;
                ts = st.t0;
            }
            break;
        }
        if (band) {
            if (++v == 1) st.t0 = ts;
            ts = ROUG(e, ts + step, 1.f, mb);
        } else {
            const float raised = ts + step;
            if (cls > kPlateClassAbove) {
                ts = ROUG(e, raised, 1.f, ms);
            } else {
                float od = 0.f;
                std::int64_t size = 0;
                PIPSIZ(e, Do, 1, od, size);
                float wall = raised;
                V_PIPSC(e, 0, size, 0, raised, wall);
                // Above the heaviest listed wall the schedule gives the required wall back.
                ts = std::max(wall, raised);
            }
            out.thickened = ts;
        }
    }

    // The junction record.
    auto r = [&](std::size_t k) -> float& { return record[k - 1]; };
    r(1) = P;
    r(2) = alpha;
    r(3) = w(cw::LimitAngle);
    r(4) = c;
    r(5) = Q;
    r(7) = Sc;
    r(11) = Ec;
    r(22) = tc;
    r(23) = ts;
    r(24) = st.coneArea;
    r(29) = st.tReqS;
    r(30) = temperature.empty() ? 0.f : temperature[0];
    r(33) = Ec;
    r(34) = w(cw::ConeWord13);
    r(35) = w(cw::ConeWord48);
    r(36) = ac;
    r(43) = w(cw::ConeMaterial);
    if (large) {
        r(6) = Q;
        r(8) = Ss;
        r(10) = S;
        r(12) = Es;
        r(14) = E;
        r(15) = F2 + c + as;
        r(16) = G2 + c + as;
        r(31) = w(cw::CylWord48);
        r(32) = w(cw::CylWord44);
        r(40) = w(cw::CylRadiography);
        r(42) = ms;
        r(44) = ts;
        r(45) = bs;
        r(46) = Di;
        r(47) = as;
    } else {
        r(9) = Ss;
        r(13) = Es;
        r(17) = Lc;
        r(18) = Ls;
        r(19) = Lc + M;
        r(20) = Ls + N;
        r(21) = h;
        r(25) = As;
        r(26) = A;
        r(27) = K;
        r(28) = F;
        r(37) = c;
        r(38) = w(cw::CylWord48);
        r(39) = as;
        r(41) = ms;
        r(48) = Do;
    }
}

}  // namespace kalvo
