// Division 2 analysis of a knuckled large-end junction: the knuckle is compact when its arc
// is shorter than the decay length; pressure, axial force and bending moment are reduced
// to an equivalent pressure on the knuckle's equivalent radius, which gives its hoop and
// meridional membrane stresses.

#include "extpress/conjkn.h"

#include <cmath>

#include "engine.h"
#include "extpress/conjan.h"
#include "extpress/junction_pages.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDecay = 0.7f;  // decay length factor

// P plus the axial force and the moment (sign k) on the equivalent radius Rm at angle theta.
float equivalentPressure(float P, float F, float M, float Rm, float theta, int k) {
    const float ch = std::cos(theta / 2.f);
    const float moment = 2.f * M / (kPi * Rm * Rm * Rm * ch * ch * ch);
    return P + F / (kPi * Rm * Rm * ch * ch) + (k == 0 ? moment : -moment);
}

void analyse(KnuckleJunctionState& s) {
    const float a = s.alphaDeg / 180.f * kPi;
    s.alpha = a;
    s.ratio = s.DL > 0.f ? s.rk / (s.DL / 2.f) : 0.f;
    s.tk3 = 3.f * s.tk;
    const float tc = s.tk;
    const float arm = s.RL - s.rkc;
    s.Lk = 2.f * kDecay * std::sqrt((arm * std::sqrt(std::tan(a) / a) + s.rkc) * s.tk);
    s.arc = a * s.rkc;
    const float Rc = arm / std::cos(a) + s.rkc;
    s.compact = s.arc < s.Lk;  // an undefined comparison is false: not compact
    const float rootL = std::sqrt(s.RL * s.tL);
    for (int i = 0; i < 2; ++i) {
        const float P = s.P[i];
        s.Rc[i] = Rc;
        if (s.compact) {
            const float Rm = arm * std::sqrt(std::tan(a) / a) + s.rkc;
            s.Rm[i] = Rm;
            const float rootC = std::sqrt(Rc * tc);
            for (int k = 0; k < 2; ++k) {
                const float Pe = equivalentPressure(P, s.FL, s.ML, Rm, a, k);
                s.Pe[i][k] = Pe;
                s.stheta[i][k] =
                    (P * kDecay * (s.RL * rootL + Rc * rootC) + a * (P * Rm * s.rkc - 0.5f * Pe * Rm * Rm)) /
                    (kDecay * (s.tL * rootL + tc * rootC) + a * s.tk * s.rkc);
                s.ss[i][k] = Pe * Rm / (2.f * s.tk);
            }
        } else {
            // The compact-case values of an earlier pass do not describe this knuckle.
            s.Rm[i] = 0.f;
            s.Pe[i] = {};
            s.stheta[i] = {};
            s.ss[i] = {};
            s.phi1 = kDecay / s.rkc * std::sqrt(s.RL * s.tk);
            s.Rm1 = arm * std::sqrt(std::tan(s.phi1) / s.phi1) + s.rkc;
            s.phi2 = a - kDecay / s.rkc * std::sqrt(Rc * s.tk);
            s.Rm2 = arm * std::sqrt((std::tan(a) - std::tan(s.phi2)) / (a - s.phi2)) + s.rkc;
            const float phi[2] = {s.phi1, s.phi2};
            const float Rmj[2] = {s.Rm1, s.Rm2};
            const float theta[2] = {s.phi1, (a + s.phi2) / 2.f};
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 2; ++k) {
                    const float Pe = equivalentPressure(P, s.FL, s.ML, Rmj[j], theta[j], k);
                    s.PeN[j][i][k] = Pe;
                    s.sthetaN[j][i][k] =
                        (P * s.RL * kDecay * rootL + phi[j] * (P * Rmj[j] * s.rkc - 0.5f * Pe * Rmj[j] * Rmj[j])) /
                        (kDecay * (s.tL * rootL + s.tk * std::sqrt(Rmj[j] * s.tk)));
                    s.ssN[j][i][k] = Pe * Rmj[j] / (2.f * s.tk);
                }
            }
        }
    }
    s.analysed = true;
}

// A knuckle that is not compact: the stresses at its two ends, the junction with the
// cylinder (j = 1) and with the cone (j = 2), side by side, row by row.
void nonCompactPage(junction::PageWriter& w, const KnuckleJunctionState& s, int i) {
    w.start();
    w.value("E00A2200", s.P[i], "D00L48");
    w.value("E00L4400", s.phi1).value("E00L4400", s.phi2);
    w.value("E00A8100", s.Rm1, "D00L01").value("E00A8100", s.Rm2, "D00L01");
    for (const auto* v : {&s.PeN, &s.sthetaN, &s.ssN})
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 2; ++j) w.value("E00A2200", (*v)[j][i][k], "D00L48");
    w.value("E00A2200", s.S, "D00L48");
    w.show("V_NP0072");
}

void writePages(Engine& e, std::string_view code, std::string_view name) {
    const KnuckleJunctionState& s = e.extpress.knuckleJunction;
    junction::PageWriter w(e, code);
    w.start(name, true);
    for (float v : {s.tk, s.tL, s.rkc, s.tk3}) w.value("E00A8100", v, "D00L01");
    w.value("E00L4400", s.ratio);
    w.value("E00L3300", s.alphaDeg);
    w.show("V_NP0069");

    w.start();
    w.value("E00A0200", s.FL, "D00L55");
    w.value("E00A0200", s.ML, "D00L32");
    w.value("E00L3300", kDecay);
    w.value("E00L4400", s.alpha);
    for (float v : {s.RL - s.rkc, s.rkc, s.RL, s.tk, s.arc, s.Lk}) w.value("E00A8100", v, "D00L01");
    w.show("V_NP0070");

    // A pressure case without pressure and without load on the junction holds nothing but
    // zeros: its page is not printed.
    const bool loads = s.FL != 0.f || s.ML != 0.f;
    for (int i = 0; i < 2; ++i) {
        if (s.P[i] == 0.f && !loads) continue;
        if (!s.compact) {
            nonCompactPage(w, s, i);
            continue;
        }
        w.start();
        w.value("E00A2200", s.P[i], "D00L48");
        w.value("E00A8100", s.Rc[i], "D00L01");
        w.value("E00A8100", s.Rm[i], "D00L01");
        for (int k = 0; k < 2; ++k) w.value("E00A2200", s.Pe[i][k], "D00L48");
        for (int k = 0; k < 2; ++k) w.value("E00A2200", s.stheta[i][k], "D00L48");
        w.value("E00A2200", s.S, "D00L48");
        for (int k = 0; k < 2; ++k) w.value("E00A2200", s.ss[i][k], "D00L48");
        w.value("E00A2200", s.S, "D00L48");
        w.show("V_NP0071");
    }
}

}  // namespace

void CONJKN(Engine& e, std::string_view pageCode, std::string_view name, std::int64_t mode) {
    KnuckleJunctionState& s = e.extpress.knuckleJunction;
    if (mode == kJunctionAnalyse)
        analyse(s);
    else if (mode == kJunctionReport && s.analysed)
        writePages(e, pageCode, name);
}

}  // namespace kalvo
