// Geometry checks of a bolted flange joint.

#include "flanges/jointcheck.h"

#include <algorithm>
#include <string>

#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "flanges/bodyflange_common.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Messages of the joint checks.
constexpr std::int64_t kMsgSecondGasket = 284;      // Error: gasket 2 needed but not given
constexpr std::int64_t kMsgGasketInsideBore = 215;  // Warning: gasket inside diameter < bore
constexpr std::int64_t kMsgGasketTooLarge = 221;    // Warning: gasket outside diameter too large
constexpr std::int64_t kMsgBoltTooLarge = 210;      // Limit: bolt above every table size
constexpr std::int64_t kMsgWeldCircle = 256;        // Warning: bolt circle does not clear the weld
constexpr std::int64_t kMsgGasketInsideWeld = 257;  // Warning: gasket inside the weld diameter
constexpr std::int64_t kMsgNoWeld = 546;            // Warning: the fillet weld came out as 0
constexpr std::int64_t kMsgSpacing = 211;           // Warning: bolt spacing below the minimum
constexpr std::int64_t kMsgBoltCircle = 232;        // Warning: bolt circle below the minimum
constexpr std::int64_t kMsgClashTema = 259;         // Warning: hub or weld clash, TEMA class
constexpr std::int64_t kMsgClashNoTema = 289;       // Warning: hub or weld clash, no TEMA class
constexpr std::int64_t kMsgHubOrder = 260;          // Warning: no flange 2 and Dh1 < Dh2
constexpr std::int64_t kMsgHubCircle = 258;         // Warning: bolt circle below the hub rule
constexpr std::int64_t kMsgOutsideDiameter = 220;   // Warning: A below C + 2E

constexpr float kPi = 3.1416f;              // the rule's value of pi for the bolt pitch
constexpr float kSizeTolerance = 0.001f;    // in: a bolt this much above a size takes it
constexpr float kCircleTolerance = 0.001f;  // in, off each required diameter
constexpr float kGasketToCircle = 0.5f;     // in: gasket outside diameter below the bolt circle
constexpr float kWeldToBolt = 0.5f;         // in: bolt circle beyond the weld, plus the bolt
constexpr float kHubToBolt = 0.375f;        // in: envelope bolt circle beyond a hub
constexpr float kGasketToHole = 0.125f;     // in: gasket outside diameter below the bolt holes
constexpr float kNoTemaRelief = 0.25f;      // in: relaxation without a TEMA class
constexpr float kRadialForm = 100.f;        // TEMA class selector of the radial-distance form
constexpr float kNoTemaClass = 4.f;
constexpr float kWeldedClass = 2.f;  // class of a flange with a fillet weld to check
constexpr float kIntegralClass = 1.f;
constexpr float kLooseHubClass = 3.f;  // Cx1 takes the radial distance for this class
constexpr float kNoFilletType = 32.f;  // a class-2 type whose hub stays at the neck
constexpr float kNoCircleWarningType = 15.f;

void warn(Engine& e, std::int64_t number, float v1 = 0.f, float v2 = 0.f) {
    PUTMSG(e, number, msg::Warning, 0, 0, 0, v1, v2);
}

// The current component set to another for the time of a scope, put back on every path.
class CurrentComponentScope {
  public:
    CurrentComponentScope(Engine& e, std::int64_t component)
        : word_(e.run.rc(rc::CurrentComponent)), saved_(word_) {
        word_ = static_cast<float>(component);
    }
    ~CurrentComponentScope() { word_ = saved_; }
    CurrentComponentScope(const CurrentComponentScope&) = delete;
    CurrentComponentScope& operator=(const CurrentComponentScope&) = delete;

  private:
    float& word_;
    float saved_;
};

// Gasket inside diameter against the bore, outside diameter against its limit.
void gasketChecks(Engine& e, float go, float gw, float bore, float limit) {
    const float gi = go - 2.f * gw;
    if (bore > 0.f && gi < bore) warn(e, kMsgGasketInsideBore, bore, gi);
    if (go > limit) warn(e, kMsgGasketTooLarge, limit, go);
}

// One flange's fillet weld against the bolt circle and its gasket (a class-2 flange).
struct WeldSide {
    float type, dn, go;
    float& w;
    float& dh;
    float& wk;
};
void weldCheck(Engine& e, const FlangeRatingArgs& a, WeldSide f, float L, float rsel,
               bool flange1) {
    if (f.type == kNoFilletType) {
        f.dh = f.dn;
        f.w = 0.f;
        f.wk = 0.f;
        return;
    }
    const float xw = f.dn + 2.f * f.w + 2.f * a.s;  // diameter over the weld and its clearance
    const float cr = xw + kWeldToBolt * L + a.db;   // bolt circle that clears it
    f.dh = cr - 2.f * rsel;
    if (a.C < cr) warn(e, kMsgWeldCircle, cr, a.C);
    if (f.dh < f.dn || a.C < cr) f.dh = f.dn;
    const bool quiet = flange1 && a.Fs != 0.f;
    if (f.go < xw && !quiet) {
        if (flange1)
            warn(e, kMsgGasketInsideWeld, f.go, xw);
        else
            warn(e, kMsgGasketInsideWeld, xw, f.go);
    }
    if (a.C < cr || f.go < xw) f.w = 0.f;
    if (f.w == 0.f && !quiet) warn(e, kMsgNoWeld);
    f.wk = f.w;
}

}  // namespace

void V_FLGRT(Engine& e, FlangeRatingArgs& a) {
    hostStatusLine(e, 1,
                   " V_FLGRT - Flange rating - component: " +
                       std::to_string(toInt(e.run.rc(rc::CurrentComponent))));
    const float L = lengthPerInch(e);
    const bool fullFace = bodyflange::fullFaceFacing(e);

    // Second gasket: copied from the first unless a separate one is required (arrangement 4
    // with a flange 2 of class 4 or below), checked under flange 2's component.
    if (a.T2 > 0.f) {
        const CurrentComponentScope flange2(e, a.comp2);
        if (a.J != 4 || a.K2 > 4.f) {
            a.Go2 = a.Go1;
            a.gw2 = a.gw1;
        } else if (a.Go2 <= 0.f || a.gw2 <= 0.f) {
            PUTMSG(e, kMsgSecondGasket, msg::Error);
        }
    }

    // Gaskets against the bore and the bolt circle (or the flange outside diameter for a
    // full-face gasket).
    const float gmax = fullFace ? a.A : a.C - kGasketToCircle * L;
    gasketChecks(e, a.Go1, a.gw1, a.Bo, gmax);
    if (a.T2 > 0.f) gasketChecks(e, a.Go2, a.gw2, a.Bo, gmax);

    // Envelope bolt circle over the necks with their gaskets and over the hubs.
    const float ce =
        std::max({a.Dn1 + 2.f * a.gw1 + kGasketToCircle * L + a.db, a.Dh1 + kHubToBolt * L + a.db,
                  a.Dn2 + 2.f * a.gw2 + kGasketToCircle * L + a.db, a.Dh2 + kHubToBolt * L + a.db});

    // Bolt size: the first table size the bolt does not exceed. Without one the index is
    // count + 1, which names no row: its edge and radial distances and spacing are 0.
    const BoltTable& t = e.materials.boltTable;
    const std::int64_t count = std::clamp<std::int64_t>(t.count, 0, BoltTable::kRows);
    a.ib = count + 1;
    for (std::int64_t i = 1; i <= count; ++i) {
        if (a.db / L <= t.size(static_cast<long>(i)) + kSizeTolerance) {
            a.ib = i;
            break;
        }
    }
    const bool sized = a.ib <= count;
    if (!sized) PUTMSG(e, kMsgBoltTooLarge, msg::Limit, 0, 0, 0, a.db, 0.f);
    if (a.Nf == 1.f) return;
    const long row = static_cast<long>(a.ib);
    const float E = sized ? t.edge(row) * L : 0.f;
    const float R = sized ? t.radial(row) * L : 0.f;
    const float rsel = a.J == 1 && a.TC == kRadialForm ? R : E;

    // Fillet welds of class-2 flanges: flange 2, then flange 1.
    if (a.K2 == kWeldedClass)
        weldCheck(e, a, {a.T2, a.Dn2, a.Go2, a.w2, a.Dh2, a.wk2}, L, rsel, false);
    if (a.K1 == kWeldedClass)
        weldCheck(e, a, {a.T1, a.Dn1, a.Go1, a.w1, a.Dh1, a.wk1}, L, rsel, true);

    // Bolt spacing (a joint without bolts has none to check).
    a.Dmax = std::max(a.Dh1, a.Dh2);
    a.Bsp = sized ? t.spacing(row) * L : 0.f;
    if (a.n > 0.f) {
        const float pitch = kPi * a.C / a.n;
        if (pitch < a.Bsp) warn(e, kMsgSpacing, pitch, a.Bsp);
    }

    // Minimum bolt circle.
    float cmin = a.Dmax + 2.f * rsel - kCircleTolerance * L;
    if (a.J == 2 && a.TC == kRadialForm) {
        const float cx1 = a.Dh1 + 2.f * (a.K1 == kLooseHubClass ? R : E);
        cmin = std::max(a.Dh2 + a.db, cx1) - kCircleTolerance * L;
    }
    if (a.Pe > 0.f) cmin = ce;

    // Bolt circle below the minimum: which hub or weld the bolts clash with.
    if (a.C < cmin) {
        if (a.K2 != kIntegralClass) {
            a.Da2 = a.Dh2;
            a.wa2 = a.wk2;
        }
        if (a.K1 != kIntegralClass) {
            a.Da1 = a.Dh1;
            a.wa1 = a.wk1;
        }
        const float dk = std::max(a.Da1, a.Da2);
        if (a.T1 != kNoCircleWarningType) warn(e, kMsgBoltCircle, a.C, cmin);
        const bool clash = (a.K2 == 0.f && a.Da1 >= a.Da2) ||
                           (a.K2 == kIntegralClass && a.Dh1 < a.Da2) ||
                           (a.K1 == kIntegralClass && a.Dh2 < a.Da1);
        if (clash && a.TC < kNoTemaClass) warn(e, kMsgClashTema);
        if (clash && a.TC == kNoTemaClass) warn(e, kMsgClashNoTema);
        if (a.K2 == 0.f && a.Dh1 < a.Dh2) warn(e, kMsgHubOrder);
        const float c2 = dk + 2.f * rsel - kCircleTolerance * L;
        if (a.C < c2 && a.TC < kNoTemaClass) warn(e, kMsgHubCircle, c2, a.C);
        const float relaxed = c2 - kNoTemaRelief * L;
        if (a.C < relaxed && a.TC == kNoTemaClass) warn(e, kMsgHubCircle, relaxed, a.C);
    }

    // Flange outside diameter beyond the bolt holes, and the gaskets inside the holes (gasket
    // 2 is looked at whether or not there is a flange 2).
    const float ar = a.C + 2.f * E - kCircleTolerance * L;
    if (a.A < ar && a.TC < kNoTemaClass) warn(e, kMsgOutsideDiameter, ar, a.A);
    const float arRelaxed = ar - kNoTemaRelief * L;
    if (a.A < arRelaxed && a.TC == kNoTemaClass) warn(e, kMsgOutsideDiameter, arRelaxed, a.A);
    const float gh = fullFace ? a.A : a.C - a.db - kGasketToHole * L;
    if (a.Go1 > gh) warn(e, kMsgGasketTooLarge, gh, a.Go1);
    if (a.Go2 > gh) warn(e, kMsgGasketTooLarge, gh, a.Go2);
}

}  // namespace kalvo
