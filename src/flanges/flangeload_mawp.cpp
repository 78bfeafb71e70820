// Maximum allowable working pressure of a flange at its given thickness: the trial
// pressure is bracketed and bisected; at each trial the flange is evaluated with the loads
// of that pressure, its gasket-seating moment and its rigidity are checked, and the trial
// is accepted when every check of the method holds (the stresses of the hub method, or the
// ring's tangential stress, within their allowables, and a rigidity index of the method
// not above 1). The MAWP is the highest accepted trial pressure: every stress and index
// grows with the pressure, so the bisection closes on the pressure where the first check
// reaches its limit.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangeload.h"
#include "engine.h"
#include "flanges/flangeload_work.h"
#include "flanges/rigidity.h"
#include "flanges/welds.h"

namespace kalvo::flload {

namespace {

constexpr float kToleranceFactor = 0.01f;  // psi, times the pressure factor
constexpr float kLn2 = 0.69314f;
// The bracket doubles while the flange passes at its top: at most 20 times (Phi up to 2^21
// P0), so that a flange many times stronger than its design pressure is rated at its own
// limit and not at a bracket fixed by the design pressure.
constexpr int kMaxDoublings = 20;
constexpr float kBracketMargin = 0.5f;     // psi, times the pressure factor
constexpr int kMaxRestarts = 100;
constexpr long kMaxSteps = 200;
constexpr float kTwoPi = 6.2832f;
constexpr float kPi = 3.1416f;
constexpr float kArea = 0.7854f;
constexpr float kSeatingBoltLoad = 2.f;   // WSOPT: W = Ab Sa
constexpr float kDesignCode2 = 2.f;

// Bisection steps of a bracket: int(ln(Phi / tol) / ln 2 + 1), 1 to kMaxSteps.
long stepCount(float phi, float tol) {
    const float ratio = phi / tol;
    if (!(ratio > 1.f)) return 1;
    const float n = std::log(ratio) / kLn2 + 1.f;
    return std::clamp(static_cast<long>(std::min(n, static_cast<float>(kMaxSteps))), 1L, kMaxSteps);
}

}  // namespace

Loads FlangeLoad::trialLoads(float p, bool& ok) {
    ok = true;
    const float p0 = a_.DPRES;
    const FlangeState::GasketBlock& gb = e_.flanges.gasket;
    // A floating head's call stores no gasket block: another joint's block is not read.
    const bool block = a_.IFLG != 3;
    // The joint-contact load of the side's own gasket at the trial pressure: the caller's Hp
    // (formed at the design pressure P0) in proportion to P. The other side's pressure does
    // not load this gasket, so it does not scale Hp either: the MAWP is the same whatever
    // design pressure the search starts from.
    float hp = p / p0 * a_.HGPXI;
    const float G = a_.GMX;
    if (block) {
        const float fromBlock = kTwoPi * gb.b * G * p * gb.m + 2.f * gb.ribWidth * p * gb.ribLength;
        if (fromBlock != 0.f) hp = fromBlock;
    }
    // The end force on the diameter the design took it on: a lap side's load diameter (a
    // rating on G would load the flange with more than its design did), else G.
    const float d = a_.DLOAD > 0.f ? a_.DLOAD : G;
    const float h = kArea * d * d * p;
    // A full-face gasket also bears outside the bolt circle: the share f = hG / hR of its
    // inner contact and seating loads is added, as in the design (the caller's seating load
    // already holds it).
    float ratio = 0.f;
    if (fullFace_) {
        float bore = face_ > 0.f ? face_ : word(flgrec::Bore);
        const LeverArms arms = FFLEVR(e_, a_.SODX, a_.SIDX, static_cast<float>(cls_), a_.TFLTY,
                                      bore, word(flgrec::OutsideDiameter), a_.BCZ);
        ratio = arms.ratio;
    }
    const float wm1 = hp + h + hp * ratio;
    float wm2 = a_.HGYXI;
    if (block) {
        const float fromBlock = kPi * gb.b * G * gb.y + gb.ribWidth * gb.y * gb.ribLength;
        if (fromBlock != 0.f) wm2 = fromBlock * (1.f + ratio);
    }
    const float sb = a_.XSTBOP, sa = a_.XSTBAT;
    if (!(sb > 0.f) || !(sa > 0.f)) {
        ok = false;
        abort(sb > 0.f ? "bolt allowable stress at ambient temperature"
                       : "bolt allowable stress at design temperature",
              sb > 0.f ? sa : sb);
        return {};
    }
    // The bolting of a joint also carries what the rest of the joint asks of it (ARBRQ: the
    // other gasket's area at its own design pressure, and a least area).
    const float am = std::max({wm1 / sb, wm2 / sa, a_.ARBRQ});
    word(flgrec::RequiredBoltArea) = am;
    word(flgrec::RequiredBoltAreaCopy) = am;
    const float ab = word(flgrec::BoltRootArea);
    float w = a_.WSOPT == kSeatingBoltLoad ? ab * sa : (am + ab) / 2.f * sa;
    if (am > ab) w = std::max(wm1, wm2);
    word(flgrec::DesignBoltLoad) = w;
    return {hp, h, wm1, wm2, a_.HGYXI};
}

bool FlangeLoad::seatingCheck() {
    const float sa = a_.XSTBAT, sfo = a_.XSTFOP, sfa = a_.XSTFAT;
    const float ab = word(flgrec::BoltRootArea);
    const float am2 = std::max(word(flgrec::SeatingLoadUsed) / sa, a_.ARBRQ);
    const float ws = (am2 + ab) / 2.f * sa;
    // A full-face gasket reacts the bolt load both inside and outside the bolt circle: its
    // seating moment is the load times hG hR / (hG + hR), as in the design of the same
    // flange. The inner arm hG alone would take the whole bolt load on one side of the
    // circle and leave a flange designed for its pressure without a MAWP.
    const float arm = fullFace_ ? ffHs_ : hG_;
    word(flgrec::SeatingCheckMoment) = ws * arm * sfo / sfa;
    const bool hub = ranHub_;
    // A flange whose method is still open takes the bore B, as the hub method does.
    const float bore = (!hub && s_.evalMethod == kMethodRing) ? Bp_ : B_;
    float ma = word(flgrec::SeatingCheckMoment) / bore;
    const float t = t_;
    if (Bs_ > 2.f * a_.XNDBZ + 6.f * t / (a_.XMFAC + 0.5f)) ma *= word(flgrec::BoltSpacingFactor);
    const float ms = ma * sfa / sfo;
    if (hub) {
        const float g12 = g1_ * g1_;
        s_.m1 = word(flgrec::AllowableHubStress) * lambda_ * g12 / f_;
        s_.m2 = seatAllow_ * lambda_ * g12 / f_;
        if (B_ < 20.f * g1_) {
            s_.m1 *= B1_ / B_;
            s_.m2 *= B1_ / B_;
        }
        s_.m3 = sfo * lambda_ * t * t / beta_;
        s_.m4 = t * t * (sfo + Z_ * word(flgrec::RadialStress)) / Y_;
        return !(cls_ == 1 && (ms > s_.m2 || ma > s_.m1 || ma > s_.m3 || ma > s_.m4));
    }
    s_.mr = t * t * sfo / Yp_;
    return !(cls_ == 1 && ma > s_.mr);
}

FlangeLoad::Decision FlangeLoad::evaluateAt(float p, long method, bool first) {
    bool ok = true;
    const Loads l = trialLoads(p, ok);
    if (!ok) return Decision::Aborted;
    P_ = p;
    s_.hubFails = s_.ringFails = false;
    switch (evaluate(l, method)) {
    case Outcome::Aborted:
        return Decision::Aborted;
    case Outcome::CaseEnded:
        return Decision::NoMawp;
    case Outcome::TrialFails:
        return Decision::Fail;
    case Outcome::Analysed:
        break;
    }
    if ((first || s_.evalMethod == kMethodOpen) && !seatingCheck()) return Decision::NoMawp;

    // The rigidity index of the method the trial was analysed by: the loose index of a
    // flange taken as a ring (as for the ring-only group, with the ring's operating
    // moment), the integral index of one taken with its hub. Its K is the design's: A / B'
    // of a ring-alone flange, A / B of an optional flange rated as a ring.
    const bool ring = !ranHub_;
    RigidityArgs r = rigidityArgs(a_.TKSF, p);
    r.optionalPair = 0;
    if (ring) {
        r.typeCode = static_cast<float>(code::kFlangeType16);
        r.mo = word(flgrec::RingOperatingMoment);
    }
    FLRIGM(e_, r);
    a_.RIGOPT = r.option;
    word(flgrec::HubRadialMean) = (word(flgrec::HubStress) + word(flgrec::RadialStress)) / 2.f;
    word(flgrec::HubTangentialMean) =
        (word(flgrec::HubStress) + word(flgrec::TangentialStress)) / 2.f;
    // The rigidity of Appendix 2-14 holds the flange under the ASME rules only, as in its
    // design; with the rigidity option 1 the indices are reported only.
    const bool rigid = option_ == 1.f || rc(rc::DesignCodeCopy) > 1.f ||
                       !(r.looseSeating > 1.f || r.looseOperating > 1.f);
    const bool stresses = ring ? !s_.ringFails : !s_.hubFails;
    return rigid && stresses ? Decision::Pass : Decision::Fail;
}

bool FlangeLoad::runCase(long method, bool fixed, float& p, bool& aborted) {
    const float p0 = s_.P0;
    float phi = fixed ? p0 : 2.f * p0;
    float P = p;
    bool first = true;
    float best = 0.f;  // the highest accepted trial pressure
    int doublings = 0;
    for (;;) {
        float s = phi / 2.f;
        long n = 1;
        if (!fixed) {
            P = phi / 2.f;
            n = stepCount(phi, s_.tol);
        }
        for (long k = 1; k <= n; ++k) {
            s /= 2.f;
            const Decision d = evaluateAt(P, method, first);
            first = false;
            if (d == Decision::Aborted) {
                aborted = true;
                return false;
            }
            if (d == Decision::NoMawp) return false;
            if (d == Decision::Pass) best = std::max(best, P);
            if (k == n - 1)
                P -= s_.tol;
            else if (k < n - 1)
                P += d == Decision::Pass ? s : -s;
        }
        if (fixed) break;
        if (doublings < kMaxDoublings && best >= phi - kBracketMargin * s_.fp) {
            ++doublings;
            phi *= 2.f;
            continue;
        }
        break;
    }
    p = best;
    return true;
}

void FlangeLoad::mawpSearch() {
    s_.P0 = a_.DPRES;
    a_.DMAWP = 0.f;
    if (!given_) {
        status("No MAWP search: no flange thickness given");
        return;
    }
    if (!(s_.P0 > 0.f)) {
        status("No MAWP search: design pressure " + std::to_string(s_.P0) + " not positive");
        return;
    }
    const float fp = rc(rc::StressFactor);
    s_.fp = fp > 0.f ? fp : 1.f;
    s_.tol = kToleranceFactor * s_.fp;
    long cls = static_cast<long>(std::trunc(a_.AVAN));
    if (cls >= 7) cls -= 6;
    cls_ = cls;
    const float type = a_.TFLTY;
    // An optional flange is rated by the hub method and by the ring method (the ring only
    // within the loose limits), and keeps the higher pressure: the flanges of class 1 but
    // 15 to 17, and the hubbed flanges 25 to 27, which the design may take either way. A
    // single case of no method would end at the loose limits without a pressure.
    const bool optionalHub = cls == 3 && type >= static_cast<float>(code::kFlangeType25) &&
                             type <= static_cast<float>(code::kFlangeType27);
    const bool twoCases = optionalHub ||
                          (cls == 1 &&
                           !(type >= static_cast<float>(code::kFlangeType15) &&
                             type <= static_cast<float>(code::kFlangeType17)) &&
                           rc(rc::DesignCodeCopy) != kDesignCode2);
    const long cases = twoCases ? 2 : 1;
    float p1 = 0.f, p2 = 0.f;
    bool aborted = false;
    for (long c = 1; c <= cases; ++c) {
        const long method = ringOnly_ ? kMethodRing : c;
        float p = 0.f;
        const bool has = runCase(method, false, p, aborted);
        if (aborted) return;
        if (has) (ringOnly_ || c == 2 ? p2 : p1) = p;
        if (++s_.restarts >= kMaxRestarts) break;
    }
    const float mawp = std::max(p1, p2);
    const long governing = (ringOnly_ || p2 > p1) ? kMethodRing : kMethodHub;
    const float again = std::min(mawp, a_.BPSIG);
    if (again > 0.f && s_.restarts < kMaxRestarts) {
        s_.finalMethod = governing;
        float p = again;
        runCase(governing, true, p, aborted);
        if (aborted) return;
        ++s_.restarts;
    }
    a_.OTKAS = 0.f;
    a_.TKAS = a_.TKSF;
    if (governing == kMethodRing) a_.OTKAS = a_.TKSF;
    a_.THACT = a_.TKSF;
    outputStage();
    a_.DMAWP = mawp;
}

}  // namespace kalvo::flload
