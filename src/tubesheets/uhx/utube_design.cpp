// ASME UHX-12 U-tube tubesheets: the moments and stresses of each load case, the thickness
// iteration over the two states (raise h, thicken the shell band or the channel, reduce the
// shell or channel modulus and repeat), the result stage with the allowable pressures, the
// elastic-plastic reruns, the final thickness step and the final messages and keys.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "tubesheets/uhx/failed_checks.h"
#include "tubesheets/uhx/uhx.h"
#include "tubesheets/uhx/utube.h"

namespace kalvo {
namespace {

namespace ut = utube;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kDegree = kPi / 180.f;
constexpr float kShearLimitFactor = 3.2f;  // shear limit 3.2 S mu h / Do
constexpr float kShearFraction = 0.8f;     // shear thickness against 0.8 S
constexpr float kBendTolerance = 0.01f;    // sigma fails above 2S + 0.01
constexpr float kLengthFactor = 1.8f;      // ls,min = 1.8 sqrt(Ds ts)
constexpr float kAllowFactor = 1.5f;       // shell and channel allowable 1.5 S
constexpr long kPressureSet = 1;
constexpr long kDiffCase = 3;  // the case a differential design counts
constexpr long kTestRunCases = 2;
constexpr long kLoadCases = 4;
constexpr long kRaiseCap = 100;        // shell band or channel raises in one call
constexpr long kPassCap = 5000;        // thickness passes in one call
constexpr long kRecords = 6;           // records of the tubesheet's component store key
constexpr long kOperCases = 3;         // W* of cases 1-3 (operating), 4-6 (gasket seating)
constexpr long kFrontHeadFlat33 = 33;  // front-head type whose delta_c is Dc^2/(8 Ec tc)(1 - nuc)
constexpr long kRuleBoth = 2;          // rule selector 2: the final stage writes nothing

// The element of a case array: (s, set 1, n) as an index of a check table.
std::size_t entry(long s, long n) {
    return static_cast<std::size_t>(ut::caseWord(0, s, kPressureSet, n));
}

bool shellSide(long code) {
    return code == 1 || code == 3;
}
bool channelSide(long code) {
    return code == 2 || code == 3;
}

// What a pass leads to.
enum class Next { Repeat, Restart, Stands, Limit, Done };

class Design {
  public:
    Design(Engine& e, UTubeArgs& a) : e_(e), a_(a), m_(e.master), s_(e.uhx.utubeRun) {}

    void loadCase(long s, long n);
    UTubeEnd run();

  private:
    float& W(long w) { return e_.uhx.utube(w); }
    float& C(long first, long s, long n) { return W(ut::caseWord(first, s, kPressureSet, n)); }
    float in(long id) const { return e_.input.cell(id); }
    float step() const { return e_.run.rc(rc::LengthStep); }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    void post(std::int64_t number, std::int64_t kind, float v1 = 0.f, float v2 = 0.f);
    void keepFailures();
    long cases() const { return s_.testRun ? kTestRunCases : kLoadCases; }
    bool counts(long n) const { return !s_.differential || n == kDiffCase; }
    // A thickness the plate of state s needs, as the corroded plate it stands for: the new
    // plate (state 2) carries both allowances.
    float corrodedEquivalent(long s, float h) const {
        return s == 2 && h > 0.f ? h - (s_.ct + s_.cs) : h;
    }

    void shellTerms(long s, long n, float h);
    void channelTerms(long s, long n, float h);
    void shellStresses(long s, long n, float h, float Do, float F1, float Mp, float dP);
    void channelStresses(long s, long n, float h, float Do, float F1, float Mp, float dP);

    Next afterPass();
    bool shellScan(bool& restart);
    bool channelScan(bool& restart);
    bool thickenBand(long s);
    bool thickenChannel();
    Next decision();
    void raiseReset();
    Next resultStage();
    void allowablePressures(float ha);
    void finalStage();

    Engine& e_;
    UTubeArgs& a_;
    MasterArray& m_;
    UTubeRunState& s_;
};

void Design::post(std::int64_t number, std::int64_t kind, float v1, float v2) {
    float& component = e_.run.rc(rc::CurrentComponent);
    const float saved = component;
    component = static_cast<float>(slot::FrontTubesheet);
    PUTMSG(e_, number, kind, 0, 0, 0, v1, v2);
    component = saved;
}

// ---- The load case ----

// Shell coefficients (configurations 1 and 3): beta_s, ks, lambda_s, delta_s, omega_s.
void Design::shellTerms(long s, long n, float h) {
    const float Ds = W(ut::pairWord(ut::ShellDs, s)), ts = W(ut::StateTs);
    const float nu = W(ut::ShellNu), Es = C(ut::EsStar, s, n);
    const float Ps = C(ut::PsCase, s, n), rho = W(ut::CaseRhoS);
    float beta = 0.f, k = 0.f, lambda = 0.f, delta = 0.f;
    const bool dropped = s_.shellYield && s_.shellDropped;
    if (shellSide(s_.configuration) && !dropped && ts > 0.f && Ds + ts > 0.f && Es > 0.f &&
        h > 0.f) {
        const float root = std::pow(12.f * (1.f - nu * nu), 0.25f);
        beta = root / std::sqrt((Ds + ts) * ts);
        k = beta * Es * ts * ts * ts / (6.f * (1.f - nu * nu));
        lambda = 6.f * Ds / (h * h * h) * k * (1.f + h * beta + h * h * beta * beta / 2.f);
        delta = Ds * Ds / (4.f * Es * ts) * (1.f - nu / 2.f);
    }
    W(ut::CaseBetaS) = beta;
    W(ut::pairWord(ut::BetaS, s)) = beta;
    C(ut::KsCoef, s, n) = k;
    C(ut::LambdaS, s, n) = lambda;
    C(ut::DeltaS, s, n) = delta;
    if (!s_.shellReduced || dropped) C(ut::DeltaSElastic, s, n) = delta;
    C(ut::OmegaS, s, n) = rho * k * beta * delta * (1.f + h * beta);
    const float dPs =
        Es > 0.f && ts > 0.f && beta > 0.f ? (2.f - nu) / 8.f * Ds * Ds / (Es * ts) * Ps : 0.f;
    C(ut::DeltaSPs, s, n) = dPs;
    C(ut::OmegaSPsTerm, s, n) = rho * k * beta * (1.f + h * beta) * dPs;
}

// Channel coefficients (configurations 2 and 3), with the conical channel head's terms.
void Design::channelTerms(long s, long n, float h) {
    const float Dc = W(ut::pairWord(ut::ChanDc, s)), tc = W(ut::StateTc);
    const float nu = W(ut::ChanNu), Ec = C(ut::EcStar, s, n);
    const float Pt = C(ut::PtCase, s, n), rho = W(ut::CaseRhoC);
    float beta = 0.f, k = 0.f, lambda = 0.f, delta = 0.f, omega = 0.f;
    const bool dropped = s_.channelYield && s_.channelDropped;
    const bool active =
        channelSide(s_.configuration) && !dropped && tc > 0.f && Dc > 0.f && Ec > 0.f && h > 0.f;
    const float root = std::pow(12.f * (1.f - nu * nu), 0.25f);
    const float alpha = s_.headAngle * kDegree;
    const float sinA = std::sin(alpha), cosA = std::cos(alpha), tanA = std::tan(alpha);
    const bool head = s_.headOption && sinA > 0.f && cosA > 0.f;
    if (active && head) {
        beta = root / std::sqrt((Dc + tc) * tc * tanA);
        k = beta * Ec * tc * tc * tc / (6.f * (1.f - nu * nu));
        const float rs = std::sqrt(sinA);
        const float A1 = 3.f - 2.f * rs / (beta * Dc);
        const float A2 = tanA / A1, A3 = rs / A1, A4 = tanA * tanA / (A1 * rs);
        const float A5 = tanA * (2.f * rs / (beta * Dc) - 1.f) / A1;
        lambda = 6.f * Dc / (h * h * h) * k *
                 (A3 + h * beta * (A2 + A5) / 2.f + h * h * beta * beta * A4 / 2.f);
        const float B = Dc + tc / cosA;
        delta = (1.f - nu / 2.f) * B * B / (4.f * Ec * tc * cosA) -
                B * cosA / (4.f * k * beta * beta * rs);
        const float Wc = (3.f * tanA / (4.f * Ec * tc * cosA) - 1.f / (4.f * k * beta)) * B;
        omega = rho * k * beta * (delta * (A2 + A4 * h * beta) - Wc * (A3 / beta + A5 * h / 2.f));
        if (n <= ut::kHeadCases) {
            UTubeHeadCom& hc = e_.uhx.utubeHead;
            const float A[] = {A1, A2, A3, A4, A5};
            for (long i = 0; i < 5; ++i) hc(ut::headWord(ut::HeadA1 + i, s, n)) = A[i];
            hc(ut::headWord(ut::HeadWcTerm, s, n)) = Wc;
        }
    } else if (active) {
        beta = root / std::sqrt((Dc + tc) * tc);
        k = beta * Ec * tc * tc * tc / (6.f * (1.f - nu * nu));
        lambda = 6.f * Dc / (h * h * h) * k * (1.f + h * beta + h * h * beta * beta / 2.f);
        delta = toInt(m_.M(cells::cylinder::FrontHeadType)) == kFrontHeadFlat33
                    ? Dc * Dc / (8.f * Ec * tc) * (1.f - nu)
                    : Dc * Dc / (4.f * Ec * tc) * (1.f - nu / 2.f);
        omega = rho * k * beta * delta * (1.f + h * beta);
    }
    W(ut::CaseBetaC) = beta;
    W(ut::pairWord(ut::BetaC, s)) = beta;
    C(ut::KcCoef, s, n) = k;
    C(ut::LambdaC, s, n) = lambda;
    C(ut::DeltaC, s, n) = delta;
    if (!s_.channelReduced || dropped) C(ut::DeltaCElastic, s, n) = delta;
    C(ut::OmegaC, s, n) = omega;
    const float dPt = active ? (2.f - nu) / 8.f * Dc * Dc / (Ec * tc) * Pt : 0.f;
    C(ut::DeltaCPt, s, n) = dPt;
    C(ut::OmegaCPtTerm, s, n) = rho * k * beta * (1.f + h * beta) * dPt;
}

// Shell stresses at the tubesheet; F1 = (1 - nu*)/E*.
void Design::shellStresses(long s, long n, float h, float Do, float F1, float Mp, float dP) {
    if (s_.shellReduced || s_.shellDropped) return;
    const float Ds = W(ut::pairWord(ut::ShellDs, s)), ts = W(ut::StateTs);
    const float len = kLengthFactor * std::sqrt(std::max(Ds * ts, 0.f));
    W(ut::ShellMinLen) = len;
    W(ut::pairWord(ut::ShellMinLenC, s)) = len;
    W(ut::ShellBandLen) = RNDINC(len, 0.f, step());
    if (!(ts > 0.f) || !(h > 0.f)) return;
    const float Ps = C(ut::PsCase, s, n);
    const float Dbr = s_.reducedShellDiameter ? W(ut::JacketDs) : Ds;
    const float den = 4.f * ts * (Dbr + ts);
    const float sm = den != 0.f ? Ds * Ds / den * Ps : 0.f;
    const float beta = W(ut::CaseBetaS);
    const float sb =
        6.f / (ts * ts) * C(ut::KsCoef, s, n) *
        (beta * C(ut::DeltaS, s, n) * Ps +
         6.f * F1 * Do / (h * h * h) * (1.f + h * beta / 2.f) * (Mp + Do * Do / 32.f * dP));
    const float sigma = std::fabs(sm) + std::fabs(sb);
    C(ut::SigmaSm, s, n) = sm;
    C(ut::SigmaSb, s, n) = sb;
    C(ut::SigmaS, s, n) = sigma;
    s_.shellFail[entry(s, n)] = counts(n) && sigma > W(ut::ShellAllow15) ? 1 : 0;
}

void Design::channelStresses(long s, long n, float h, float Do, float F1, float Mp, float dP) {
    if (s_.channelReduced || s_.channelDropped) return;
    const float Dc = W(ut::pairWord(ut::ChanDc, s)), tc = W(ut::StateTc);
    const float len = kLengthFactor * std::sqrt(std::max(Dc * tc, 0.f));
    W(ut::ChanMinLen) = len;
    W(ut::pairWord(ut::ChanMinLenC, s)) = len;
    W(ut::ChanBandLen) = RNDINC(len, 0.f, step());
    if (!(tc > 0.f) || !(h > 0.f)) return;
    const float Pt = C(ut::PtCase, s, n);
    const float beta = W(ut::CaseBetaC), k = C(ut::KcCoef, s, n), delta = C(ut::DeltaC, s, n);
    const float alpha = s_.headAngle * kDegree;
    const float cosA = std::cos(alpha);
    float sm = 0.f, sb = 0.f;
    const float load = Mp + Do * Do / 32.f * dP;
    if (s_.headOption && std::sin(alpha) > 0.f && cosA > 0.f) {
        const UTubeHeadCom& hc = e_.uhx.utubeHead;
        const long hn = std::min(n, ut::kHeadCases);
        const float A2 = hc(ut::headWord(ut::HeadA1 + 1, s, hn));
        const float A3 = hc(ut::headWord(ut::HeadA1 + 2, s, hn));
        const float Wc = hc(ut::headWord(ut::HeadWcTerm, s, hn));
        const float nuStar = W(ut::NuStar);
        const float F2 = F1 != 0.f ? (1.f - nuStar * nuStar) * F1 / (1.f - nuStar) : 0.f;
        sm = Dc * Dc / (4.f * tc * (Dc + tc) * cosA) * Pt;
        sb = 6.f / (tc * tc) * k *
             ((delta * A2 * beta - Wc * A3) * Pt - 6.f * F2 * Do / (h * h * h) * A3 * load);
    } else {
        sm = Dc * Dc / (4.f * tc * (Dc + tc)) * Pt;
        sb = 6.f / (tc * tc) * k *
             (beta * delta * Pt - 6.f * F1 * Do / (h * h * h) * (1.f + h * beta / 2.f) * load);
    }
    const float sigma = std::fabs(sm) + std::fabs(sb);
    C(ut::SigmaCm, s, n) = sm;
    C(ut::SigmaCb, s, n) = sb;
    C(ut::SigmaC, s, n) = sigma;
    s_.channelFail[entry(s, n)] = counts(n) && sigma > W(ut::ChanAllow15) ? 1 : 0;
}

void Design::loadCase(long s, long n) {
    const float S = W(ut::TsS), mu = W(ut::Mu), Do = W(ut::Do);
    const float Ps = C(ut::PsCase, s, n), Pt = C(ut::PtCase, s, n);
    const float dP = Ps - Pt;

    // Shear: the diameter of the check and the thickness it requires.
    const float absDP = std::fabs(dP);
    const float limit = kShearLimitFactor * S * mu * s_.h / Do;
    const float DoShear = absDP > limit || s_.shearUsesDL ? s_.DL : Do;
    C(ut::ShearDiamCase, s, n) = DoShear;
    C(ut::DeltaPCase, s, n) = absDP;
    C(ut::ShearLimP, s, n) = limit;
    if (counts(n))
        C(ut::HReqShear, s, n) =
            RNDINC(DoShear * absDP / (4.f * mu * kShearFraction * S), 0.f, step());
    if (!s_.checkMode && C(ut::HReqShear, s, n) > s_.h) {
        s_.h = C(ut::HReqShear, s, n);
        utubeStateGeometry(e_, a_, s);
    }
    const float h = s_.h;

    // Effective elastic constants of the perforated plate.
    const float muStar = W(ut::pairWord(ut::MuStar, s));
    std::int64_t flag = 1;
    const EffectiveConstants ec = EFFELC(e_, muStar, h, a_(utarg::Pitch), a_(utarg::Pattern), flag);
    W(ut::EStarRatio) = ec.eRatio;
    W(ut::NuStar) = ec.nu;
    W(ut::HOverP) = ec.hOverP;
    s_.stateConstants[static_cast<std::size_t>(s == 2 ? 1 : 0)] = {ec.hOverP, ec.eRatio, ec.nu};
    W(ut::pairWord(ut::HOverPState, s)) = ec.hOverP;
    W(ut::pairWord(ut::EStarRatioState, s)) = ec.eRatio;
    W(ut::pairWord(ut::NuStarState, s)) = ec.nu;
    const float Estar = W(ut::TsE) * ec.eRatio;
    float F1 = 0.f;  // (1 - nu*)/E*
    if (Estar > 0.f) {
        F1 = (1.f - ec.nu) / Estar;
    } else if (!s_.noStiffnessLogged) {
        s_.noStiffnessLogged = true;
        statusLine("V_UTSHT: no effective modulus E* of the tubesheet; its rim terms count 0");
    }

    // Diameter ratios of the shell and channel sides.
    const long code = s_.configuration;
    const float rs = (shellSide(code) ? W(ut::pairWord(ut::ShellDs, s)) : W(ut::GasketGs)) / Do;
    const float rc = (channelSide(code) ? W(ut::pairWord(ut::ChanDc, s)) : W(ut::GasketGc)) / Do;
    W(ut::CaseRhoS) = rs;
    W(ut::CaseRhoC) = rc;
    W(ut::pairWord(ut::RhoS, s)) = rs;
    W(ut::pairWord(ut::RhoC, s)) = rc;
    if (s_.elasticPlastic == 2) {
        if (shellSide(code)) s_.shellYield = true;
        if (channelSide(code)) s_.channelYield = true;
    }

    const float Mts =
        Do * Do / 16.f * ((rs - 1.f) * (rs * rs + 1.f) * Ps - (rc - 1.f) * (rc * rc + 1.f) * Pt);
    C(ut::Mts, s, n) = Mts;
    shellTerms(s, n, h);
    channelTerms(s, n, h);

    // F from the rim stiffness of the shell and channel.
    const float K = W(ut::TsOD) / Do;
    W(ut::KRatio) = K;
    const float lnK = K > 0.f ? std::log(K) : 0.f;
    const float F = F1 * (C(ut::LambdaS, s, n) + C(ut::LambdaC, s, n) + W(ut::TsE) * lnK);
    C(ut::FCoef, s, n) = F;

    // W*, M*, Mp, Mo, M.
    const float Wstar = e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, 1));
    a_(utarg::FlangeLoadOut) = Wstar;
    W(ut::WStarMax) = std::max(W(ut::WStarMax), Wstar);
    const float Gs = W(ut::GasketGs), Gc = W(ut::GasketGc), Cb = s_.C;
    const float arm = 2.f * kPi * Do;
    const float omegaS = C(ut::OmegaS, s, n) * Ps, omegaC = C(ut::OmegaC, s, n) * Pt;
    float Mstar = Mts;
    switch (code) {
        case 0:
            Mstar = Mts + Wstar * (Gc - Gs) / arm;
            break;
        case 1:
            Mstar = Mts - omegaS - Wstar * (Cb - Gc) / arm;
            break;
        case 2:
            Mstar = Mts + omegaC + Wstar * (Cb - Gs) / arm;
            break;
        default:
            Mstar = Mts + omegaC - omegaS;
            break;
    }
    C(ut::MStar, s, n) = Mstar;
    const float Mp = (Mstar - Do * Do / 32.f * F * dP) / (1.f + F);
    const float Mo = Mp + Do * Do / 64.f * (3.f + ec.nu) * dP;
    const float M = s_.shellDropped || s_.channelDropped ? std::fabs(Mo)
                                                         : std::max(std::fabs(Mp), std::fabs(Mo));
    C(ut::Mp, s, n) = Mp;
    C(ut::Mo, s, n) = Mo;
    C(ut::MMax, s, n) = M;

    // Bending stress of the tubesheet and the thickness it requires. A plate with no
    // section under the grooves fails its check (sigma stays 0 rather than infinite).
    const float hg = W(ut::GrooveEff);
    const float net = h - hg;
    const float twoS = W(ut::TsBendAllow);
    if (net > 0.f && muStar > 0.f) {
        const float sigma = 6.f * M / (muStar * net * net);
        C(ut::SigmaTs, s, n) = sigma;
        s_.tshFail[entry(s, n)] = counts(n) && twoS < sigma - kBendTolerance ? 1 : 0;
    } else {
        C(ut::SigmaTs, s, n) = 0.f;
        s_.tshFail[entry(s, n)] = counts(n) ? 1 : 0;
        if (!s_.noSectionLogged)
            statusLine("V_UTSHT: no tubesheet section below the grooves (h " + std::to_string(h) +
                       ", hg' " + std::to_string(hg) + "); the bending check fails");
        s_.noSectionLogged = true;
    }
    if (counts(n) && muStar > 0.f && twoS > 0.f) {
        const float hb = std::sqrt(6.f * M / (twoS * muStar)) + hg;
        C(ut::HReqBend, s, n) = hb;
        float& stateMax = W(ut::pairWord(ut::TsReqThk, s));
        // The control thickness is a corroded plate: what the new plate of state 2 needs
        // counts less the allowances that plate carries.
        const float hbCorroded = corrodedEquivalent(s, hb);
        if (hbCorroded > s_.hControl) {
            s_.hControl = hbCorroded;
            s_.govCase = n, s_.govState = s, s_.govSet = kPressureSet;
        }
        stateMax = std::max(stateMax, hb);
        s_.hControl = std::max(W(ut::pairWord(ut::TsReqThk, 1)),
                               corrodedEquivalent(2, W(ut::pairWord(ut::TsReqThk, 2))));
    }
    W(ut::GovLCase) = static_cast<float>(s_.govCase);
    W(ut::GovCondLc) = static_cast<float>(s_.govState);
    W(ut::GovPCaseLc) = static_cast<float>(s_.govSet);
    if (!s_.differential)
        s_.maxM = std::max(s_.maxM, M);
    else if (n == kDiffCase)
        s_.maxM = M;
    s_.stateMaxM[static_cast<std::size_t>(s == 2 ? 1 : 0)] = s_.maxM;

    C(ut::TauCase, s, n) = h > 0.f ? 1.f / (4.f * mu) * (DoShear / h) * absDP : 0.f;
    shellStresses(s, n, h, Do, F1, Mp, dP);
    channelStresses(s, n, h, Do, F1, Mp, dP);
}

// ---- After both states ----

// Shell scan over its failing entries; true when the pass restarts (a thicker band).
bool Design::shellScan(bool& restart) {
    if (!shellSide(s_.configuration)) return false;
    const float sps = W(ut::ShellSps);
    for (long s = 1; s <= ut::kStates; ++s)
        for (long n = 1; n <= cases(); ++n) {
            if (s_.shellFail[entry(s, n)] != 1) continue;
            const float sigma = C(ut::SigmaS, s, n);
            bool fails = false;
            if (sigma > sps) {
                s_.shellSigmaMax = std::max(s_.shellSigmaMax, sigma);
                fails = true;
            } else if (!s_.shellRerun && !s_.shellYield) {
                if (s_.shellCreep || s_.elasticPlasticSecond == 2) {
                    fails = true;
                    if (s_.methodUser == 0) s_.method = 1;
                } else if (sigma > 0.f) {
                    C(ut::EsStar, s, n) *= std::sqrt(kAllowFactor * W(ut::ShellSs) / sigma);
                    s_.shellReduced = true;
                }
            }
            if (!fails) continue;
            s_.shellFailure = true;
            if (s_.method == 2 && thickenBand(s)) return restart = true;
        }
    return false;
}

// Channel scan over its failing entries; true when the pass restarts (a thicker channel).
bool Design::channelScan(bool& restart) {
    if (!channelSide(s_.configuration)) return false;
    const float sps = W(ut::ChanSps);
    for (long s = 1; s <= ut::kStates; ++s)
        for (long n = 1; n <= cases(); ++n) {
            if (s_.channelFail[entry(s, n)] != 1) continue;
            const float sigma = C(ut::SigmaC, s, n);
            if (sigma > sps) {
                s_.channelSigmaMax = std::max(s_.channelSigmaMax, sigma);
            } else if (s_.channelRerun || s_.channelYield) {
                continue;
            } else if (!s_.channelCreep && s_.elasticPlasticSecond != 2) {
                if (sigma > 0.f)
                    C(ut::EcStar, s, n) *= std::sqrt(kAllowFactor * W(ut::ChanSc) / sigma);
                s_.channelReduced = true;
                continue;
            } else {
                s_.channelSigmaCreep = sigma;
            }
            s_.channelFailure = true;
            if (s_.methodUser == 0) s_.method = 1;
            if (s_.method == 3 && thickenChannel()) return restart = true;
        }
    return false;
}

// A thicker shell band for a failing entry of state s; false when the band cannot grow (a
// given band, or the raises of the call are used up).
bool Design::thickenBand(long s) {
    if (in(in::ShellBandThickness) > 0.f) return false;
    if (s_.bandRaises >= kRaiseCap) return false;
    if (++s_.bandRaises == kRaiseCap)
        statusLine("V_UTSHT: the shell band was raised " + std::to_string(kRaiseCap) +
                   " times; it is raised no further in this call");
    const float ts = a_(utarg::ShellThickness);
    if (s_.band < ts) s_.band = RNDINC(ts, 0.f, step());
    s_.band += step();
    if (s == 2) s_.band += s_.bandCorrosion + step();
    if (!(s_.bandMaterial > 0.f)) {
        s_.bandMaterial = a_(utarg::ShellMaterial);
        s_.bandCorrosion = W(ut::pairWord(ut::ShellThk, 2)) - W(ut::pairWord(ut::ShellThk, 1));
    }
    W(ut::ShellBandThk) = s_.band;
    return true;
}

// The channel one thickness step thicker; false when the raises of the call are used up.
bool Design::thickenChannel() {
    if (s_.channelRaises >= kRaiseCap) return false;
    if (++s_.channelRaises == kRaiseCap)
        statusLine("V_UTSHT: the channel was raised " + std::to_string(kRaiseCap) +
                   " times; it is raised no further in this call");
    W(ut::pairWord(ut::ChanThk, 1)) += step();
    W(ut::pairWord(ut::ChanThk, 2)) += step();
    a_(utarg::ChannelThickness) = W(ut::pairWord(ut::ChanThk, 1));
    W(ut::ChanThickened) = W(ut::pairWord(ut::ChanThk, 1));
    return true;
}

// The modulus and rerun flags start again when h changes.
void Design::raiseReset() {
    s_.tshFail = {};
    s_.shellReduced = s_.channelReduced = s_.shellRerun = s_.channelRerun = false;
}

Next Design::decision() {
    const bool failed = s_.shellFailure || s_.channelFailure;
    if (!failed || s_.method != 1 || s_.checkMode) {
        if (!s_.shellFailure && s_.shellReduced && !s_.shellRerun) {
            s_.shellRerun = true;
        } else if (!s_.channelFailure && s_.channelReduced && !s_.channelRerun) {
            s_.channelRerun = true;
        } else {
            return Next::Stands;
        }
        W(ut::pairWord(ut::TsReqThk, 1)) = W(ut::pairWord(ut::TsReqThk, 2)) = 0.f;
        return Next::Repeat;
    }
    s_.h += step();
    if (s_.h > 2.f * s_.hControl) {
        post(code::msgno::TshIterationLimit, msg::Limit);
        return Next::Limit;
    }
    raiseReset();
    return Next::Repeat;
}

Next Design::afterPass() {
    s_.tshFailure =
        std::any_of(s_.tshFail.begin(), s_.tshFail.end(), [](std::int64_t v) { return v == 1; });
    s_.shellFailure = s_.channelFailure = s_.shearFailure = false;
    s_.shellSigmaMax = s_.channelSigmaMax = s_.channelSigmaCreep = 0.f;
    if (!s_.tshFailure || s_.checkMode) {
        for (long s = 1; s <= ut::kStates; ++s)
            for (long n = 1; n <= cases(); ++n)
                if (C(ut::HReqShear, s, n) > s_.h) s_.shearFailure = true;
        bool restart = false;
        if (shellScan(restart) || channelScan(restart)) return Next::Restart;
        return decision();
    }
    // A failing tubesheet in design mode: one step with method 1, else the control
    // thickness; a control thickness not above h would change nothing: one step then.
    if (s_.method == 1 || !(s_.hControl > s_.h))
        s_.h += step();
    else
        s_.h = s_.hControl;
    raiseReset();
    return Next::Repeat;
}

// ---- The result stage ----

// Allowable pressures from the largest moments at the reported thickness ha, with the
// groove taken out of the section as the bending check takes it: the MAWP of the corroded
// plate (state 1), the MAP of the new plate (state 2, its own rho in mu*). The shear check
// limits both as well: |Ps - Pt| where tau = (1/(4 mu)) (D/h) |Ps - Pt| reaches its
// allowable, at ha (T, S) and at ha with both allowances (Ta, Sa); the plate carries the
// smaller of the two pressures.
void Design::allowablePressures(float ha) {
    const UTubeAllowablePressures p = utubeAllowablePressures(
        {W(ut::MaxPressure), s_.stateMaxM[0], W(ut::pairWord(ut::MuStar, 1)), ha, W(ut::GrooveEff),
         s_.ct + s_.cs, W(ut::GrooveSum), W(ut::TsBendAllow), 2.f * W(ut::TsSAmbient),
         s_.stateMaxM[1], W(ut::pairWord(ut::MuStar, 2))});
    const float S = W(ut::TsS), Sa = W(ut::TsSAmbient);
    const float tauHot = W(ut::TsShearAllow) > 0.f ? W(ut::TsShearAllow) : kShearFraction * S;
    // The new plate at Ta: 0.8 Sa, and no more than a yield limit the hot allowable took
    // (the yield at Ta is not below the yield at T).
    float tauCold = kShearFraction * Sa;
    if (tauHot < kShearFraction * S) tauCold = std::min(tauCold, tauHot);
    UhxShearSection shear{tauHot, S, W(ut::Mu), ha, W(ut::Do), s_.DL, s_.shearUsesDL};
    const float shearHot = uhxShearPressure(shear);
    shear.allowable = tauCold;
    shear.S = Sa;
    const float shearCorrodedCold = uhxShearPressure(shear);
    shear.h = ha + s_.ct + s_.cs;
    const float shearCold = uhxShearPressure(shear);
    W(ut::pairWord(ut::PressureBending, 1)) = p.mawp;
    W(ut::pairWord(ut::PressureBending, 2)) = p.map;
    W(ut::pairWord(ut::PressureShear, 1)) = shearHot;
    W(ut::pairWord(ut::PressureShear, 2)) = shearCold;
    const auto smaller = [](float bending, float shearP) {
        return shearP > 0.f && bending > 0.f ? std::min(bending, shearP) : bending;
    };
    W(ut::MawpCorroded) = smaller(p.mawp, shearHot);
    // The new plate rated by its own state (the uncorroded shell and channel hold its edge
    // stiffer and draw a larger moment into it) may rate below the corroded plate; the new
    // plate holds the corroded one, whose bending and shear at Ta are its least.
    W(ut::MawpNewAmbient) = NewPartPressure(smaller(p.map, shearCold),
                                            smaller(p.corrodedCold, shearCorrodedCold));
    if (!p.valid)
        statusLine("V_UTSHT: no moment or section for the allowable pressures (M " +
                   std::to_string(s_.stateMaxM[0]) + " / " + std::to_string(s_.stateMaxM[1]) +
                   ", ha " + std::to_string(ha) + ", hg' " + std::to_string(W(ut::GrooveEff)) +
                   "); no MAWP from the tubesheet");
}

Next Design::resultStage() {
    // The shell band.
    MasterCell bandCells[] = {cells::cylinder::ShellDemand, cells::cylinder::ShellDemandAllowance,
                              cells::cylinder::TshDiameterDemand};
    if (s_.band > 0.f) {
        const float full = s_.band + s_.bandCorrosion;
        m_.M(bandCells[0]) = full;
        m_.M(bandCells[1]) = s_.bandCorrosion;
        m_.M(bandCells[2]) = m_.M(col::ID, slot::Shell) + 2.f * full;
        W(ut::BandThk) = s_.band;
        W(ut::BandThkWithAllowance) = full;
    } else {
        for (const MasterCell& c : bandCells) m_.M(c) = 0.f;
    }

    // The largest bending thickness of all cases, and the pressures U, V of its case (a
    // case without pressure still needs hg', so "the last case with a thickness" would
    // take the pressures of case 4, 0 and 0, for every grooved plate).
    float largest = 0.f;
    for (long s = 1; s <= ut::kStates; ++s)
        for (long j = 1; j <= ut::kPressureSets; ++j)
            for (long n = 1; n <= ut::kLoadCases; ++n) {
                const float v = corrodedEquivalent(s, W(ut::caseWord(ut::HReqBend, s, j, n)));
                if (v > largest) {
                    largest = v;
                    W(ut::GovBendPressureSet) = static_cast<float>(j);
                    W(ut::GovBendState) = static_cast<float>(s);
                    s_.U = W(ut::caseWord(ut::PsCase, s, j, n));
                    s_.V = W(ut::caseWord(ut::PtCase, s, j, n));
                }
            }
    m_.M(cells::tubesheet::FloatingStartThickness) = s_.hControl;
    const long govState = toInt(W(ut::GovBendState)) == 2 ? 2 : 1;

    // The reported thickness and the allowable pressures.
    const float tema = a_(utarg::TemaThickness);
    float ha = std::max(s_.h, tema);
    const long rule = toInt(m_.M(cells::general::TubesheetCodeSel));
    if (rule == 1) ha = s_.h;
    if (rule == 2) ha = tema;
    if (s_.checkMode) ha = W(ut::GivenThkNet);
    if (!(s_.U > 0.f) || !(s_.V > 0.f)) W(ut::MaxPressure) = std::fabs(s_.U) + std::fabs(s_.V);
    allowablePressures(ha);

    // The result is a corroded thickness: the h of the new plate, when that governs, less
    // the allowances it carries.
    float thickness =
        s_.method == 1 ? corrodedEquivalent(govState, W(ut::pairWord(ut::StateH, govState))) : s_.h;
    if (toInt(a_(utarg::ResultSwitch)) != 0)
        thickness = s_.h;
    else
        a_(utarg::Result) = thickness;

    // Report copies.
    const struct {
        long word;
        float value;
    } copies[] = {
        {ut::TsMatNo, a_(utarg::TshMaterial)},
        {ut::TubeMatNo, a_(utarg::TubeMaterial)},
        {ut::ShellMatNo, a_(utarg::ShellMaterial)},
        {ut::ChanMatNo, a_(utarg::ChannelMaterial)},
        {ut::ShellTemp, a_(utarg::ShellTemp)},
        {ut::ChanTemp, a_(utarg::ChannelTemp)},
        {ut::LastDs, a_(utarg::ShellDiameter)},
        {ut::TubeDt, a_(utarg::TubeDiameter)},
        {ut::TubeCount, a_(utarg::TubeCount)},
        {ut::Pitch, a_(utarg::Pitch)},
        {ut::LastDc, a_(utarg::ChannelDiameter)},
        {ut::TubeTt, a_(utarg::TubeWall)},
        {ut::GasketGMax, a_(utarg::GasketMax)},
        {ut::ConfigCode, static_cast<float>(s_.configuration)},
        {ut::BoltCircleC, s_.C},
        {ut::LayoutCode, a_(utarg::Pattern)},
        {ut::ShellFlgLoad, s_.Ws},
        {ut::ChanFlgLoad, s_.Wc},
        {ut::TubeTemp, a_(utarg::TubeTemp)},
        {ut::TsTemp, a_(utarg::TshTemp)},
    };
    for (const auto& c : copies) W(c.word) = c.value;

    // The tubesheet record: the write buffer as the driver left it.
    if (toInt(a_(utarg::StoreRecord)) == 1) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, kRecords, slot::FrontTshValues, status);
    }

    // The keys of each result stage; the effective constants are those of the governing
    // state's plate, as its mu* is (the last case computed belongs to the new plate).
    const UTubeRunState::PlateConstants& pc =
        s_.stateConstants[static_cast<std::size_t>(govState - 1)];
    if (pc.eRatio > 0.f) {
        W(ut::HOverP) = pc.hOverP;
        W(ut::EStarRatio) = pc.eRatio;
        W(ut::NuStar) = pc.nu;
    }
    const float muGov = W(ut::pairWord(ut::MuStar, govState));
    WriteResultReal(e_, "TubSh_xMuStar", muGov);
    WriteResultReal(e_, "TubSh_xNuStar", W(ut::NuStar));
    WriteResultReal(e_, "TubSh_xMu", W(ut::Mu));
    WriteResultInt(e_, "TubShOptMethod", static_cast<std::int32_t>(s_.method));
    WriteResultReal(e_, "TubSh_thk", thickness - W(ut::GrooveEff));
    WriteResultReal(e_, "TubSh_hg", W(ut::GrooveSum));
    WriteResultReal(e_, "TubSh_hg_prime", W(ut::GrooveEff));
    WriteResultReal(e_, "TubShFrFlngLoad_W", a_(utarg::FlangeLoadOut));

    // The tubesheet extension bolted as a flange.
    if (s_.configuration == 2 || s_.flangeOption == 2) {
        TshPairs& p = e_.tshPairs;
        p.pair(tshpair::DesignAllowable, 1) = W(ut::TsS);
        p.pair(tshpair::AmbientAllowable, 1) = W(ut::TsSAmbient);
        p.pair(tshpair::DesignTemp, 1) = a_(utarg::TshTemp);
        p.pair(tshpair::AmbientTemp, 1) = W(ut::AmbientTemp);
        TSFLEX(p, 1);
    }

    // The elastic-plastic reruns: the channel dropped first, then the shell.
    if (s_.channelYield && !s_.channelDropped &&
        (!s_.channelFailure || !(s_.channelSigmaMax > 0.f))) {
        s_.channelDropped = true;
        W(ut::ChanBandLen) = 0.f;
        return Next::Restart;
    }
    if (s_.shellYield && !s_.shellDropped && !s_.shellFailure) {
        s_.shellDropped = true;
        W(ut::ShellBandLen) = 0.f;
        return Next::Restart;
    }

    // A shear check of the final pass may raise h past the thickness the pass began with:
    // the thickness used is then that h with its allowances.
    if (s_.finalStep && !s_.checkMode) {
        for (long s = 1; s <= ut::kStates; ++s) {
            float& used = W(ut::pairWord(ut::TsThk, s));
            used = std::max(used, s_.h + s_.ct + s_.cs);
        }
    }
    if (s_.checkMode || s_.finalStep) {
        finalStage();
        return Next::Done;
    }
    // The final step: the thickness with its allowances to the next thickness step.
    const float t = RNDINC(
        (s_.method == 1 ? s_.h : W(ut::pairWord(ut::TsReqThk, 1))) + s_.ct + s_.cs, 0.f, step());
    // One plate serves both conditions: each condition's thickness used is that plate.
    for (long s = 1; s <= ut::kStates; ++s) W(ut::pairWord(ut::TsThk, s)) = t;
    s_.h = t - s_.ct - s_.cs;
    s_.finalStep = true;
    return Next::Repeat;
}

void Design::finalStage() {
    if (s_.configuration == 3) {
        TSGROV(e_, {W(ut::pairWord(ut::ShellThk, 1)), W(ut::pairWord(ut::ShellThk, 2))},
               {W(ut::pairWord(ut::ChanThk, 1)), W(ut::pairWord(ut::ChanThk, 2))});
    }
    if (toInt(m_.M(cells::general::TubesheetCodeSel)) != kRuleBoth) {
        namespace mn = code::msgno;
        if (s_.shellFailure) {
            if (s_.shellSigmaMax > W(ut::ShellSps))
                post(mn::LoadCaseAboveLimit, msg::Warning, s_.shellSigmaMax, W(ut::ShellSps));
            else
                post(mn::LoadCaseAboveSecond, msg::Warning);
        }
        if (s_.channelFailure) {
            if (s_.channelCreep && s_.channelSigmaCreep > W(ut::ChanAllow15))
                post(mn::ChannelCreepOver, msg::Warning, s_.channelSigmaCreep, W(ut::ChanAllow15));
            if (s_.channelSigmaMax > W(ut::ChanSps))
                post(mn::ChannelAboveSps, msg::Warning, s_.channelSigmaMax, W(ut::ChanSps));
            else if (s_.channelSigmaMax > 0.f)
                post(mn::ChannelStressOver, msg::Warning, s_.channelSigmaMax, W(ut::ChanSps));
        }
        if (s_.tshFailure) post(mn::TshBendingOver, msg::Warning);
        if (s_.shearFailure) post(mn::TshShearOver, msg::Warning);
        keepFailures();
        auto largest = [&](long first, long last) {
            float w = e_.uhx.caseArrays(uhxcase::flangeLoadWord(first, 1));
            for (long n = first + 1; n <= last; ++n)
                w = std::max(w, e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, 1)));
            return w;
        };
        WriteResultReal(e_, "TubSh_h_Control", s_.hControl);
        WriteResultReal(e_, "TubShFrFlngLoad_Oper", largest(1, kOperCases));
        WriteResultReal(e_, "TubShFrFlngLoad_Gskt", largest(kOperCases + 1, 2 * kOperCases));
        WriteResultText(e_, "TubShConfig", std::string(1, s_.letter));
        W(ut::ShellCreep) = s_.shellCreep ? 1.f : 0.f;
        W(ut::ChanCreep) = s_.channelCreep ? 1.f : 0.f;
        W(ut::TsCreep) = s_.tshCreep ? 1.f : 0.f;
    }
    if (s_.methodUser == 0 && s_.method == 1 && !s_.checkMode)
        post(code::msgno::ThicknessMargin, msg::Warning, s_.h, s_.hControl);
}

// The failures of the final thickness, kept for the closing step's rating: the tubesheet for
// every check, the shell and the channel cylinder for their junction stresses (the largest
// failing stress of the cases, against SPS where it is above it, else against 1.5 S).
void Design::keepFailures() {
    if (s_.testRun) return;
    namespace mn = code::msgno;
    const auto fails = [&](long part, std::int64_t number, float value, float allowable) {
        uhxchecks::note(e_, slot::FrontTubesheet, part, number, value, allowable);
        if (part != slot::FrontTubesheet)
            uhxchecks::note(e_, slot::FrontTubesheet, slot::FrontTubesheet, number, value,
                            allowable);
    };
    const auto largest = [&](const auto& flags, long word) {
        float v = 0.f;
        for (long s = 1; s <= ut::kStates; ++s)
            for (long n = 1; n <= cases(); ++n)
                if (flags[entry(s, n)] == 1) v = std::max(v, C(word, s, n));
        return v;
    };
    const auto junction = [&](long part, float high, long allow15, long sps) {
        const float allowable = high > W(sps) ? W(sps) : W(allow15);
        fails(part, high > W(sps) ? mn::LoadCaseAboveLimit : mn::LoadCaseAboveSecond, high,
              allowable);
    };
    if (s_.shellFailure)
        junction(slot::Shell, std::max(s_.shellSigmaMax, largest(s_.shellFail, ut::SigmaS)),
                 ut::ShellAllow15, ut::ShellSps);
    if (s_.channelFailure)
        junction(slot::FrontHeadCylinder,
                 std::max({s_.channelSigmaMax, s_.channelSigmaCreep,
                           largest(s_.channelFail, ut::SigmaC)}),
                 ut::ChanAllow15, ut::ChanSps);
    if (s_.tshFailure)
        fails(slot::FrontTubesheet, mn::TshBendingOver, largest(s_.tshFail, ut::SigmaTs),
              W(ut::TsBendAllow));
    if (s_.shearFailure) {
        float asked = 0.f;
        for (long s = 1; s <= ut::kStates; ++s)
            for (long n = 1; n <= cases(); ++n) asked = std::max(asked, C(ut::HReqShear, s, n));
        fails(slot::FrontTubesheet, mn::TshShearOver, asked, s_.h);
    }
}

UTubeEnd Design::run() {
    if (!s_.testRun) uhxchecks::drop(e_, slot::FrontTubesheet);
    // The state of the iteration starts afresh in every call.
    s_.tshFail = s_.shellFail = s_.channelFail = {};
    s_.shellReduced = s_.channelReduced = s_.shellRerun = s_.channelRerun = false;
    s_.shellDropped = s_.channelDropped = s_.finalStep = false;
    s_.govCase = s_.govState = s_.govSet = 0;
    s_.stateConstants = {};
    s_.bandRaises = s_.channelRaises = s_.passes = 0;
    s_.noStiffnessLogged = s_.noSectionLogged = false;
    bool restart = true;
    for (;;) {
        if (++s_.passes > kPassCap) {
            statusLine("V_UTSHT: the thickness iteration did not settle in " +
                       std::to_string(kPassCap) + " passes; no UHX-12 result");
            post(code::msgno::TshIterationLimit, msg::Limit);
            return UTubeEnd::Limit;
        }
        if (restart) {
            utubePassStart(e_, a_);
            s_.shellReduced = s_.channelReduced = s_.shellRerun = s_.channelRerun = false;
            restart = false;
        }
        utubeStates(e_, a_);
        Next next = afterPass();
        if (next == Next::Stands) next = resultStage();
        switch (next) {
            case Next::Restart:
                restart = true;
                break;
            case Next::Limit:
                return UTubeEnd::Limit;
            case Next::Done:
                return UTubeEnd::Done;
            default:
                break;
        }
    }
}

}  // namespace

UTubeAllowablePressures utubeAllowablePressures(const UTubePlateSection& p) {
    UTubeAllowablePressures r;
    const float hot = p.ha - p.grooveCorroded;
    const float cold = p.ha + p.allowances - p.grooveNew;
    if (!(p.moment > 0.f) || !(p.muStar > 0.f) || !(p.momentNew > 0.f) || !(p.muStarNew > 0.f) ||
        !(hot > 0.f) || !(cold > 0.f))
        return r;
    const float sigmaHot = 6.f * p.moment / (p.muStar * hot * hot);
    const float sigmaCold = 6.f * p.momentNew / (p.muStarNew * cold * cold);
    if (!(sigmaHot > 0.f) || !(sigmaCold > 0.f) || !std::isfinite(sigmaHot) ||
        !std::isfinite(sigmaCold))
        return r;
    r.mawp = p.pressure * p.allowHot / sigmaHot;
    r.map = p.pressure * p.allowCold / sigmaCold;
    r.corrodedCold = p.pressure * p.allowCold / sigmaHot;
    r.valid = true;
    return r;
}

void utubeLoadCase(Engine& e, UTubeArgs& a, long s, long n) {
    Design(e, a).loadCase(s, n);
}

UTubeEnd utubeDesign(Engine& e, UTubeArgs& a) {
    if (utubeSetUp(e, a) != UTubeSetUp::Ready) return UTubeEnd::SetUpEnded;
    return Design(e, a).run();
}

void V_UTSHT(Engine& e, float& a1, float& a2, float& a3, float& a4, float& a5, float& a6, float& a7,
             float& a8, float& a9, float& a10, float& a11, float& a12, float& a13, float& a14,
             float& a15, float& a16, float& a17, float& a18, float& a19, float& a20, float& a21,
             float& a22, float& a23, float& a24, float& a25, float& a26, float& a27, float& a28,
             float& a29, float& a30, float& a31, float& a32, float& a33, float& a34, float& a35,
             float& a36, float& a37, float& a38, float& a39) {
    float* const refs[utarg::kCount] = {&a1,  &a2,  &a3,  &a4,  &a5,  &a6,  &a7,  &a8,  &a9,  &a10,
                                        &a11, &a12, &a13, &a14, &a15, &a16, &a17, &a18, &a19, &a20,
                                        &a21, &a22, &a23, &a24, &a25, &a26, &a27, &a28, &a29, &a30,
                                        &a31, &a32, &a33, &a34, &a35, &a36, &a37, &a38, &a39};
    UTubeArgs a;
    for (int n = 1; n <= utarg::kCount; ++n) a(n) = *refs[n - 1];
    const float given33 = a33;
    const UTubeEnd end = utubeDesign(e, a);
    // The outputs: the diameters of the last state, the channel thickness, W* of the last
    // case, the given-thickness switch and the thickness (unchanged after the limit).
    a1 = a(utarg::ShellDiameter);
    a4 = a(utarg::ChannelDiameter);
    a5 = a(utarg::ChannelThickness);
    a17 = a(utarg::FlangeLoadOut);
    a27 = a(utarg::GivenThickness);
    a33 = end == UTubeEnd::Limit ? given33 : a(utarg::Result);
}

}  // namespace kalvo
