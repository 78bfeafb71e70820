// ASME UHX-14 floating-head tubesheets: the moments and stresses of a load case after its
// moment coefficients. The radial scan of the bending moment and of the tube load factor,
// the pass-partition groove, the bending stress of the tubesheet with its allowable and the
// thickness it requires, the shear stress, the axial stresses and the buckling of the tubes,
// the stresses of a shell or channel integral with the tubesheet and the elastic-plastic
// restart of the case with the reduced modulus of that shell or channel.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace fl = uhxflt::failure;
namespace sc = uhxflt::scan;
namespace ax = uhxfix::aux;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr long kDesignCases = 4;
constexpr long kGrooveCases = 3;          // h'g counts in cases 1 to 3 only
constexpr float kDesignBending = 1.5f;    // allowable of sigma in cases 1 to 4: 1.5 S
constexpr float kOperatingBending = 3.f;  // above: the larger of 3 S and the doubled yield
constexpr float kYieldGoverns = 2.f;      // factor word when the doubled yield governs
constexpr float kFsBase = 3.25f, kFsSlope = 0.25f, kFsLower = 1.25f, kFsUpper = 2.f;
constexpr float kPlasticBase = 1.4f, kPlasticSlope = 0.4f;  // f = 1.4 - 0.4 |sigma b| / S*
constexpr float kOn = 2.f;                                  // an option input that is on at 2
constexpr long kCreep = 2;    // creep flag: no elastic-plastic reduction
constexpr long kThermal = 2;  // radial-expansion option: the thermal terms enter
constexpr long kMaxRuns = 3;  // the first run and one restart for shell and for channel

// The extremes of the radial scan.
struct Scan {
    float ftMin = 0.f, ftMax = 0.f, xFtMin = 0.f, xFtMax = 0.f;
    float zwMin = 0.f, zwMax = 0.f;
    float tubeMin = 0.f, tubeMax = 0.f;
};

class Stresses {
  public:
    explicit Stresses(Engine& e) : e_(e), m_(e.master), fl_(e.uhx.floating), s_(e.uhx.floating.s) {}

    FltTshCaseEnd run();

  private:
    float& R(long w) { return e_.store.out(w); }
    float in(long id) const { return e_.input.cell(id); }
    long n() const { return s_.loadCase; }
    float& slice(long j) { return fl_.load(ld::element(j, s_.variant, s_.index, n())); }
    std::int64_t& failure(long check) { return fl_.failures(fl::entry(check, n(), s_.variant)); }
    bool stationary() const { return s_.component == slot::FrontTubesheet; }
    char letter() const { return stationary() ? s_.stationaryLetter : s_.floatingLetter; }
    bool userThickness() const { return s_.userThickness > 0.f; }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // A divisor that is not usable ends the call, with a status-log line naming it.
    bool stop(const char* quantity, float value) {
        statusLine(
            format("TSUFLT: component %ld, load case %ld: %s = %g cannot be analysed; "
                   "no UHX result",
                   s_.component, n(), quantity, static_cast<double>(value)));
        return false;
    }
    // A failed check: the table entry, or with a user thickness the case's failure flag.
    void fails(long check, bool failed) {
        if (!failed)
            failure(check) = 0;
        else if (userThickness())
            s_.caseFailed = true;
        else
            failure(check) = 1;
    }
    // The plate term 6 (1 - nu*^2) / E* (ao / h)^3 (Pe (Zv + Zm Q1) + 2 Zm Q2 / ao^2) of the
    // edge moments of shell and channel, without the lever of the member.
    float plateMoment() {
        const float nu = R(rec::EffPoisson), Es = R(rec::EffModulus);
        const float ao = R(rec::LimitRadius), h = s_.h;
        const float Zv = R(rec::Zv), Zm = R(rec::Zm);
        return 6.f * (1.f - nu * nu) / Es * (ao * ao * ao) / (h * h * h) *
               (R(rec::Pe) * (Zv + Zm * R(rec::Q1)) + 2.f * Zm * R(rec::Q2) / (ao * ao));
    }

    bool scan();
    bool groove();
    bool bending();
    bool shear();
    void tubes();
    void buckling();
    bool shell();
    bool channel();
    // The check of shell (5) or channel (6) against its allowable; true: the case restarts.
    bool plastic(const char* name, long check, float stress, float bending, float reduced,
                 float sps, long factorWord, long factorSlice, long allowWord, long allowSlice,
                 bool& passFlag);

    Engine& e_;
    MasterArray& m_;
    FltTshBlocks& fl_;
    FltTshState& s_;
    Scan scan_;
    float hgNet_ = 0.f, hNet_ = 0.f;
    float sto_ = 0.f, st1_ = 0.f, st2_ = 0.f;
};

// Step through the plate radius in 50 equal steps of Xa / 50 (x accumulated in single
// precision): the moment factor Fm(x), the tube load factor Ft(x), Zw(x) and the tube stress.
bool Stresses::scan() {
    const float xs = R(rec::ShellAreaFraction), xt = R(rec::TubeAreaFraction);
    if (!(xt - xs > 0.f)) return stop("xt - xs", xt - xs);
    for (long w : {rec::FmMax, rec::FmAtMax, rec::FmMaxX, rec::Psi1AtFmMax, rec::Psi2AtFmMax,
                   rec::QmAtFmMax, rec::QvAtFmMax})
        R(w) = 0.f;
    const float Xa = R(rec::Xa), nuS = R(rec::EffPoisson), Za = R(rec::Za);
    const float psi1a = R(rec::Psi1), psi2a = R(rec::Psi2);
    const float berpA = BERP(Xa), beipA = BEIP(Xa);
    const float Xa2 = Xa * Xa, Xa3 = Xa2 * Xa, Xa4 = Xa2 * Xa2;
    const float Q3 = R(rec::Q3), Pe = R(rec::Pe), Ps = s_.casePs, Pt = s_.casePt;
    const bool tubeStress = in(in::ScanTubeStressOff) != kOn;
    const float step = Xa / static_cast<float>(sc::kPoints);
    s_.scanKelvin.prepare(step, sc::kPoints);
    float x = 0.f;
    for (long i = 1; i <= sc::kPoints; ++i) {
        x += step;
        const auto& [ber, bei, berp, beip] = s_.scanKelvin.at(i);
        const float psi1 = bei + (1.f - nuS) / x * berp;
        const float psi2 = ber - (1.f - nuS) / x * beip;
        const float Qm = (beipA * psi2 - berpA * psi1) / Za;
        const float Qv = (psi1a * psi2 - psi2a * psi1) / (Xa * Za);
        const float Fm = (Qv + Q3 * Qm) / 2.f;
        const float Zd = (psi2a * ber + psi1a * bei) / (Xa3 * Za);
        const float Zw = (berpA * ber + beipA * bei) / (Xa2 * Za);
        const float Ft = (Zd + Q3 * Zw) * Xa4 / 2.f;
        const float st = tubeStress ? (Ps * xs - Pt * xt - Pe * Ft) / (xt - xs) : 0.f;
        fl_.scanFt(i) = Ft;
        fl_.scanTube(sc::tubeStress(i, n())) = st;
        Scan& r = scan_;
        const bool first = i == 1;
        if (first || Ft < r.ftMin) r.ftMin = Ft, r.xFtMin = x;
        if (first || Ft > r.ftMax) r.ftMax = Ft, r.xFtMax = x;
        if (first || Zw < r.zwMin) r.zwMin = Zw;
        if (first || Zw > r.zwMax) r.zwMax = Zw;
        if (first || st < r.tubeMin) r.tubeMin = st;
        if (first || st > r.tubeMax) r.tubeMax = st;
        if (first || std::fabs(Fm) > R(rec::FmMax)) {
            R(rec::FmMax) = std::fabs(Fm);
            R(rec::FmAtMax) = Fm;
            R(rec::FmMaxX) = x;
            R(rec::Psi1AtFmMax) = psi1;
            R(rec::Psi2AtFmMax) = psi2;
            R(rec::QmAtFmMax) = Qm;
            R(rec::QvAtFmMax) = Qv;
        }
    }
    slice(ld::FmMax) = R(rec::FmMax);
    return true;
}

// The pass-partition groove: hg, and h'g that counts in cases 1 to 3, less the groove
// allowance when one is given, else less the tube-side corrosion allowance; the new plate
// (the evaluation at the new condition) has its full groove.
bool Stresses::groove() {
    const float passes = m_.M(cells::side::TubeSidePasses);
    float hg = m_.M(cells::tubesheet::TubeSideRecess, s_.component);
    if (passes <= 1.f || (!stationary() && passes <= 2.f)) hg = 0.f;
    R(rec::GrooveDepth) = hg;
    float net = 0.f;
    if (n() <= kGrooveCases && s_.newCondition) {
        net = hg;
    } else if (n() <= kGrooveCases) {
        const float g = m_.M(stationary() ? cells::tubesheet::FrontTshCladThickness
                                          : cells::tubesheet::RearTshCladThickness);
        net = std::max(hg - (g > 0.f ? g : R(rec::TshTubeSideCorrosion)), 0.f);
    }
    hgNet_ = net;
    R(rec::GrooveDepthNet) = net;
    slice(ld::GrooveDepthNet) = net;
    hNet_ = s_.h - net;
    R(rec::NetThickness) = hNet_;
    if (!(hNet_ > 0.f)) return stop("thickness under the groove h - h'g", hNet_);
    return true;
}

// The bending stress of the tubesheet, its allowable, the thickness it requires and check 1.
bool Stresses::bending() {
    const float muStar = R(rec::EffLigament), Fm = R(rec::FmMax);
    const float ao = R(rec::LimitRadius), Pe = R(rec::Pe), Q2 = R(rec::Q2);
    if (!(muStar > 0.f)) return stop("effective ligament efficiency mu*", muStar);
    const float lever = 2.f * ao / hNet_;
    const float sigma = Pe != 0.f ? kDesignBending * Fm / muStar * lever * lever * Pe
                                  : 6.f * Q2 / (muStar * hNet_ * hNet_);
    R(rec::BendingStress) = sigma;
    slice(ld::BendingStress) = sigma;
    const float S = R(rec::TshAllowable);
    float allow = kDesignBending * S;
    if (n() <= kDesignCases) {
        R(rec::BendingFactor) = kDesignBending;
        R(rec::TubeAllowableFactor) = 1.f;
    } else {
        const float yield = R(rec::TshDoubledYield);
        allow = std::max(kOperatingBending * S, yield);
        R(rec::BendingFactor) = yield > kOperatingBending * S ? kYieldGoverns : kOperatingBending;
        R(rec::TubeAllowableFactor) = 2.f;
    }
    R(rec::BendingAllowable) = allow;
    slice(ld::BendingAllowable) = allow;
    if (!(allow > 0.f)) return stop("allowable of the bending stress", allow);
    if (n() <= kDesignCases) s_.twoS = 2.f * S;
    // The required thickness: 2 ao sqrt(1.5 Fm |Pe| / (allowable |mu*|)) + h'g, or with
    // Pe = 0 sqrt(6 |Q2| / (allowable |mu*|)) + h'g; the same at 2 S.
    auto required = [&](float a) {
        if (!(a > 0.f)) return 0.f;
        if (Pe != 0.f)
            return 2.f * ao / std::sqrt(a * muStar / (kDesignBending * Fm * std::fabs(Pe))) +
                   hgNet_;
        return std::sqrt(6.f * std::fabs(Q2) / (a * muStar)) + hgNet_;
    };
    // With no moment at all (Fm = 0) the plate asks for nothing beyond the groove.
    slice(ld::RequiredBending) = Fm > 0.f || Pe == 0.f ? required(allow) : hgNet_;
    slice(ld::RequiredBending2S) = Fm > 0.f || Pe == 0.f ? required(s_.twoS) : hgNet_;
    fails(fl::BendingCheck, std::fabs(sigma) > allow + s_.unitTolerance);
    return true;
}

// The shear stress over Do, or over DL when |Pe| exceeds 3.2 S mu h / Do or input 89 asks
// for it; the thickness it requires and check 2.
bool Stresses::shear() {
    const float mu = R(rec::Ligament), Pe = R(rec::Pe), h = s_.h;
    if (!(mu > 0.f)) return stop("ligament efficiency mu", mu);
    const float tauMax = R(rec::ShearAllowable);
    if (!(tauMax > 0.f)) return stop("shear allowable", tauMax);
    const bool overDL =
        std::fabs(Pe) > R(rec::ShearLimitPressure) || in(in::ShearDiameterChoice) == kOn;
    const float D = overDL ? s_.shearDiameter : R(rec::OuterTubeLimit);
    const float tau = 1.f / (4.f * mu) * (D / h) * Pe;
    R(rec::ShearStress) = tau;
    slice(ld::ShearStress) = tau;
    slice(ld::ShearAllowable) = tauMax;
    slice(ld::RequiredShear) = D * std::fabs(Pe) / (4.f * mu * tauMax) + hgNet_;
    fails(fl::ShearCheck, std::fabs(tau) > tauMax);
    return true;
}

// Fs, the axial tube stresses at the rim (sigma t,o) and at the extremes of Ft(x), the tube
// load of the stationary tubesheet and check 3.
void Stresses::tubes() {
    const float Pe = R(rec::Pe), Q1 = R(rec::Q1), Q2 = R(rec::Q2), Q3 = R(rec::Q3);
    const float Xa = R(rec::Xa), Xa4 = Xa * Xa * Xa * Xa, ao = R(rec::LimitRadius);
    const float Zd = R(rec::Zd), Zv = R(rec::Zv), Zw = R(rec::Zw);
    const float Fs =
        Pe != 0.f
            ? std::min(std::max(kFsBase - kFsSlope * (Zd + Q3 * Zw) * Xa4, kFsLower), kFsUpper)
            : kFsLower;
    R(rec::BucklingFs) = Fs;
    slice(ld::BucklingFs) = Fs;
    const float xs = R(rec::ShellAreaFraction), xt = R(rec::TubeAreaFraction), dx = xt - xs;
    const float base = s_.casePs * xs - s_.casePt * xt;
    const float sto =
        (2.f * base - Xa4 * (Pe * (Zd + Zv * Q1) + 2.f * Q2 * Zv / (ao * ao))) / (2.f * dx);
    R(rec::TubeStressO) = sto;
    const float allow = R(rec::TubeAllowableFactor) * R(rec::TubeAllowable);
    R(rec::TubeCaseAllowable) = allow;
    slice(ld::TubeCaseAllowable) = allow;
    // With Pe = 0 the load term is Q2 Xa^4 Zw / ao^2 at the extremes of Zw(x).
    const Scan& r = scan_;
    const float termMin = Pe != 0.f ? Pe * r.ftMin : Q2 * Xa4 * r.zwMin / (ao * ao);
    const float termMax = Pe != 0.f ? Pe * r.ftMax : Q2 * Xa4 * r.zwMax / (ao * ao);
    const float st1 = (base - termMin) / dx, st2 = (base - termMax) / dx;
    if (st1 < 0.f || st2 < 0.f) R(rec::TubeStressCompressive) = std::min(st1, st2);
    const bool firstRun = !s_.shellPass && !s_.channelPass;
    if (stationary() && firstRun) {
        const float larger = std::max(std::fabs(st1), std::fabs(st2));
        const float load = larger * kPi * s_.tt * (s_.dt - s_.tt);
        R(rec::TubeStressLargest) = larger;
        R(rec::TubeLoad) = load;
        R(rec::TubeLoadCopy) = load;
        slice(ld::TubeLoad) = std::fabs(load);
        e_.uhx.joint.words(uhxfix::joint::caseTubeLoad(1, n(), s_.index, s_.variant)) =
            std::fabs(load);
    }
    fails(fl::TubeCheck,
          std::fabs(sto) > allow || std::fabs(st1) > allow || std::fabs(st2) > allow);
    if (firstRun) {
        slice(ld::TubeStressO) = sto;
        slice(ld::ScanTubeStressMin) = r.tubeMin;
        slice(ld::ScanTubeStressMax) = r.tubeMax;
        slice(ld::TubeFactorMin) = r.ftMin;
        slice(ld::TubeFactorMax) = r.ftMax;
        slice(ld::TubeStress1) = st1;
        slice(ld::TubeStress2) = st2;
        slice(ld::TubeFactorMinX) = r.xFtMin;
        slice(ld::TubeFactorMaxX) = r.xFtMax;
        R(rec::TubeFactorMin) = r.ftMin;
        R(rec::TubeFactorMax) = r.ftMax;
        R(rec::TubeStress1) = st1;
        R(rec::TubeStress2) = st2;
    }
    sto_ = sto, st1_ = st1, st2_ = st2;
}

// The compressive allowable of the tubes (Johnson form when Ct > l/rt, else Euler), at most
// St; a compressive tube stress beyond it remembers h as the thickness at tube buckling.
// Buckling never fails the case: check 4 is only ever cleared.
void Stresses::buckling() {
    const float Ct = R(rec::BucklingCt), Fx = R(rec::Slenderness);
    const float Fs = R(rec::BucklingFs), St = R(rec::TubeAllowable);
    float Ftc = 0.f;
    if (Ct > Fx) {
        Ftc = R(rec::TubeYield) / Fs * (1.f - Fx / (2.f * Ct));
        R(rec::BucklingInelastic) = Ftc;
    } else {
        // A tube without slenderness (no span) has no buckling limit below St.
        Ftc = Fx > 0.f ? kPi * kPi * s_.caseTubeModulus / (Fs * Fx * Fx) : St;
        R(rec::BucklingEuler) = Ftc;
    }
    const float allow = std::min(Ftc, St);
    R(rec::BucklingAllowable) = allow;
    slice(ld::BucklingAllowable) = allow;
    auto beyond = [&](float st) { return st < 0.f && -st > allow; };
    if ((beyond(sto_) || beyond(st1_) || beyond(st2_)) && !userThickness())
        s_.bucklingThickness = s_.h;
    else
        failure(fl::BucklingCheck) = 0;
}

// The check of a shell or channel stress against its allowable. Over it in a design case
// (creep flag not 2, pass flag not set) the factor f = 1.4 - 0.4 |sigma b| / min(Sy, SPS / 2)
// is formed and the allowable becomes SPS; f <= 1 sets the pass flag and restarts the case
// with the modulus reduced by f, f > 1 passes. Without a yield strength, or with f <= 0
// (|sigma b| at or above 3.5 min(Sy, SPS / 2)), the check fails without restart.
bool Stresses::plastic(const char* name, long check, float stress, float bending, float reduced,
                       float sps, long factorWord, long factorSlice, long allowWord,
                       long allowSlice, bool& passFlag) {
    if (!(stress > R(allowWord))) {
        failure(check) = 0;
        return false;
    }
    failure(check) = 1;
    if (n() > kDesignCases || s_.creepFlag == kCreep || passFlag) return false;
    if (!(reduced > 0.f)) {
        statusLine(
            format("TSUFLT: component %ld, load case %ld: %s stress %g above its "
                   "allowable %g with min(Sy, SPS/2) = %g; no elastic-plastic restart",
                   s_.component, n(), name, static_cast<double>(stress),
                   static_cast<double>(R(allowWord)), static_cast<double>(reduced)));
        return false;
    }
    const float f = kPlasticBase - kPlasticSlope * std::fabs(bending) / reduced;
    R(factorWord) = f;
    slice(factorSlice) = f;
    R(allowWord) = sps;
    slice(allowSlice) = sps;
    if (!(f > 0.f)) {
        statusLine(
            format("TSUFLT: component %ld, load case %ld: %s factor %g not positive "
                   "(bending stress %g at or above 3.5 min(Sy, SPS/2) = %g); the check "
                   "fails without restart",
                   s_.component, n(), name, static_cast<double>(f), static_cast<double>(bending),
                   static_cast<double>(3.5f * reduced)));
        return false;
    }
    if (f <= 1.f) {
        passFlag = true;
        return true;
    }
    failure(check) = 0;
    return false;
}

// The shell stresses at the tubesheet; true: the case restarts.
bool Stresses::shell() {
    const float Ps = s_.casePs, Pt = s_.casePt, Pe = R(rec::Pe), h = s_.h;
    const float ao = R(rec::LimitRadius), as = R(rec::ShellRadius), ts = R(rec::ShellThickness);
    const float rs = R(rec::ShellRadiusRatio);
    const float den = ts * (2.f * as + ts);
    const float sm =
        den > 0.f ? ao * ao / den * (Pe + (rs * rs - 1.f) * (Ps - Pt)) + as * as / den * Pt : 0.f;
    const float bs = R(rec::BetaShell), ks = R(rec::ShellBending), ds = R(rec::DeltaShell);
    const float Es = R(rec::ShellModulus);
    float thermal = 0.f;
    if (s_.radialExpansion >= kThermal && Es * ts > 0.f)
        thermal = bs * (as * as / (Es * ts)) * R(rec::ShellThermalTerm);
    const float sb = ts > 0.f ? 6.f * ks / (ts * ts) *
                                    (bs * ds * Ps + thermal + plateMoment() * (1.f + h * bs / 2.f))
                              : 0.f;
    const float sigma = std::fabs(sm) + std::fabs(sb);
    R(rec::ShellMembrane) = sm;
    R(rec::ShellBendingStress) = sb;
    R(rec::ShellStress) = sigma;
    slice(ld::ShellMembrane) = sm;
    slice(ld::ShellBendingStress) = sb;
    slice(ld::ShellStress) = sigma;
    // SPS,s and the allowable.
    const float Ss = R(rec::ShellAllowable), op = R(rec::CapCount);
    const float sps = std::max(op * Ss, s_.shellDoubledYield);
    R(rec::ShellSps) = sps;
    R(rec::ShellSpsFactor) = s_.shellDoubledYield > op * Ss ? kYieldGoverns : op;
    const float reduced = std::min(R(rec::ShellYield), sps / 2.f);
    R(rec::ShellReducedYield) = reduced;
    float allow =
        n() <= kDesignCases && R(rec::ShellPlasticFactor) == 1.f ? R(rec::CapRatio) * Ss : sps;
    if (s_.shellHinge) allow = sps;
    R(rec::ShellCaseAllowable) = allow;
    slice(ld::ShellCaseAllowable) = allow;
    return plastic("shell", fl::ShellCheck, sigma, sb, reduced, sps, rec::ShellPlasticFactor,
                   ld::ShellPlasticFactor, rec::ShellCaseAllowable, ld::ShellCaseAllowable,
                   s_.shellPass);
}

// The channel stresses at the tubesheet (the cone forms for a conical channel); true: the
// case restarts.
bool Stresses::channel() {
    const float Pt = s_.casePt, h = s_.h;
    const float ac = R(rec::ChannelRadius), tc = R(rec::ChannelThickness);
    const float Dc = R(rec::ChannelDiameter);
    const UhxAuxCom& aux = e_.uhx.fixed.aux;
    const bool cone = s_.conicalChannel;
    const float ca = cone ? std::cos(aux(ax::ConeAngle) * kPi / 180.f) : 1.f;
    const float den = tc * (Dc + tc) * ca;
    const float sm = den > 0.f ? ac * ac / den * Pt : 0.f;
    const float bc = R(rec::BetaChannel), kc = R(rec::ChannelBending), dc = R(rec::DeltaChannel);
    const float Ec = R(rec::ChannelModulus);
    float pressure = bc * dc * Pt;
    float lever = 1.f + h * bc / 2.f;
    if (cone) {
        const float c2 = aux(ax::ConeC2), c3 = aux(ax::ConeC3);
        pressure = (bc * dc * c2 - aux(ax::ConeDeltaTerm) * c3) * Pt;
        lever = c3 + h * bc * c2 / 2.f;
    }
    float thermal = 0.f;
    if (s_.radialExpansion >= kThermal && Ec * tc > 0.f)
        thermal = bc * (ac * ac / (Ec * tc)) * R(rec::ChannelThermalTerm);
    const float sb =
        tc > 0.f ? 6.f * kc / (tc * tc) * (pressure + thermal - plateMoment() * lever) : 0.f;
    const float sigma = std::fabs(sm) + std::fabs(sb);
    R(rec::ChannelMembrane) = sm;
    R(rec::ChannelBendingStress) = sb;
    R(rec::ChannelStress) = sigma;
    slice(ld::ChannelMembrane) = sm;
    slice(ld::ChannelBendingStress) = sb;
    slice(ld::ChannelStress) = sigma;
    // SPS,c and the allowable.
    const float Sc = R(rec::ChannelAllowable), op = R(rec::CapCount);
    const float sps = std::max(op * Sc, s_.channelDoubledYield);
    R(rec::ChannelSps) = sps;
    R(rec::ChannelSpsFactor) = s_.channelDoubledYield > op * Sc ? kYieldGoverns : op;
    const float reduced = std::min(R(rec::ChannelYield), sps / 2.f);
    R(rec::ChannelReducedYield) = reduced;
    float allow =
        n() <= kDesignCases && R(rec::ChannelPlasticFactor) == 1.f ? R(rec::CapRatio) * Sc : sps;
    if (s_.channelHinge) allow = sps;
    R(rec::ChannelCaseAllowable) = allow;
    slice(ld::ChannelCaseAllowable) = allow;
    return plastic("channel", fl::ChannelCheck, sigma, sb, reduced, sps, rec::ChannelPlasticFactor,
                   ld::ChannelPlasticFactor, rec::ChannelCaseAllowable, ld::ChannelCaseAllowable,
                   s_.channelPass);
}

FltTshCaseEnd Stresses::run() {
    if (!scan() || !groove() || !bending()) return FltTshCaseEnd::Stop;
    const char l = letter();
    const bool shellHingePass = s_.shellHinge && s_.shellPass;
    if (!shellHingePass) {
        if (s_.channelHinge && s_.channelPass) return FltTshCaseEnd::Done;
        if (!shear()) return FltTshCaseEnd::Stop;
        tubes();
        buckling();
        // The factor of the shell and channel allowables.
        const bool operating = n() > kDesignCases || (!stationary() && s_.channelHinge);
        R(rec::MemberFactor) = operating ? R(rec::CapCount) : R(rec::CapRatio);
        if (l == 'd' || l == 'B' || l == 'C' || l == 'D') return FltTshCaseEnd::Done;
        if (l != 'e' && l != 'A' && shell()) return FltTshCaseEnd::Restart;
    }
    if (l == 'b' || (s_.channelHinge && s_.channelPass)) return FltTshCaseEnd::Done;
    return channel() ? FltTshCaseEnd::Restart : FltTshCaseEnd::Done;
}

}  // namespace

FltTshCaseEnd floatingCaseStresses(Engine& e) {
    return Stresses(e).run();
}

bool floatingLoadCase(Engine& e, long loadCase) {
    FltTshState& s = e.uhx.floating.s;
    s.caseRuns = 0;
    if (floatingCaseSetUp(e, loadCase) == FltTshCase::Skipped) return true;
    for (long run = 1; run <= kMaxRuns; ++run) {
        if (run > 1) floatingShellChannel(e, loadCase);
        s.caseRuns = run;
        if (!floatingCasePlate(e)) return false;
        const FltTshCaseEnd end = floatingCaseStresses(e);
        if (end == FltTshCaseEnd::Stop) return false;
        if (end == FltTshCaseEnd::Done) return true;
    }
    hostStatusLine(e, kStatusLevel,
                   format("TSUFLT: component %ld, load case %ld: the elastic-plastic restarts "
                          "stop after %ld runs",
                          s.component, loadCase, kMaxRuns));
    return true;
}

}  // namespace kalvo
