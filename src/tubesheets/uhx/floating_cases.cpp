// ASME UHX-14 floating-head tubesheets: the pass of the thickness iteration (unsupported tube
// span, pass-lane width, untubed area, the cleared failure table) and the set-up of each load
// case (pressures, property set, d*, p*, mu*, the radius ratios, xs, xt) with the shell and
// channel coefficients beta, k, lambda and delta, the conical channel and the zeroing by
// configuration and by the hinge pass.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace ax = uhxfix::aux;
namespace jw = uhxfix::joint;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kTrianglePitch = 0.866f;    // lane of a triangular pattern: 0.866 p
constexpr long kTriangularPatterns = 2;     // pattern codes up to 2 are triangular
constexpr float kLaneFactor = 0.625f;       // default lane with passes: 0.625 in + dt
constexpr float kLaneFactorClass3 = 0.75f;  // method selector 3: 0.75 in + dt
constexpr long kMethodSelector3 = 3;
constexpr float kLanePitches = 4.f;  // UL at most 4 p
constexpr float kShearFraction = 0.8f;
constexpr float kShearYieldFraction = 0.533f;
constexpr long kDiffPressureMethod = 2;
constexpr long kHingeControl = 2;
constexpr float kOn = 2.f;  // an option input that is on at 2
constexpr long kDesignSetLimit = 4;
constexpr long kAllCasesLimit = 8;
constexpr long kCasesPerSet = 4;  // cases 5 to 8 repeat cases 1 to 4

float deg(float d) {
    return d * kPi / 180.f;
}

// A Cases object holds only references to the engine and is built anew by each of the free
// functions at the end. Whatever must last from one step to the next therefore has to go into
// e.uhx.floating, the record words or the report block; a plain member added here would be lost
// between calls. The steps build on one another: passStart ends in iterationEntry, caseSetUp needs
// the pressures, span and areas these leave behind, and shellChannel needs the moduli and plastic
// factors of the case.
class Cases {
  public:
    explicit Cases(Engine& e)
        : e_(e), m_(e.master), fl_(e.uhx.floating), s_(e.uhx.floating.s), in_(e.input) {}

    bool passStart();
    bool iterationEntry();
    FltTshCase caseSetUp(long n);
    void shellChannel(long n);

  private:
    float& R(long w) { return e_.store.out(w); }
    float& J(long w) { return e_.uhx.joint.words(w); }
    float in(long id) const { return in_.cell(id); }
    float& rcw(long w) { return e_.run.rc(w); }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // Any component other than the front tubesheet counts as the floating one, so no third case is
    // reported here.
    bool stationary() const { return s_.component == slot::FrontTubesheet; }
    // The letters are case-sensitive: 'a' takes the shell radius from the shell diameter, while
    // 'A' uses the channel diameter for both sides.
    char letter() const { return stationary() ? s_.stationaryLetter : s_.floatingLetter; }
    // Picks the element of the current variant and of this tubesheet, so s_.variant must be set
    // before the first use; iterationEntry and caseSetUp both set it to 1.
    float& slice(long j, long n) { return fl_.load(ld::element(j, s_.variant, s_.index, n)); }
    // A status-log line naming the quantity that ends the call before its load cases.
    bool stop(const char* quantity, float value) {
        statusLine(format("TSUFLT: component %ld: %s = %g cannot be analysed; no UHX result",
                          s_.component, quantity, static_cast<double>(value)));
        return false;
    }
    // A term that is not finite goes into the record as 0, with one status-log line a call.
    float finite(float v, const char* name) {
        // The flag is shared with the messages of shellChannel about a modulus that is not
        // positive. Whichever comes first takes the one log line; the replacement by 0 happens
        // either way.
        if (std::isfinite(v)) return v;
        if (!s_.modulusLogged)
            statusLine(
                format("TSUFLT: component %ld: %s is not finite; taken as 0", s_.component, name));
        s_.modulusLogged = true;
        return 0.f;
    }
    float tubeLength() const;
    bool divisors();
    void properties(long n);
    void ligament();

    Engine& e_;
    MasterArray& m_;
    FltTshBlocks& fl_;
    FltTshState& s_;
    InputState& in_;
};

// L, the tube length between the inner tubesheet faces.
float Cases::tubeLength() const {
    // Each deduction counts twice, once per tube end, so the h of this tubesheet stands for both.
    // With Lt = 240, h = 2, ctt = 0.125 and a projection of 0.125, L = 240 - 4 - 0.25 - 0.25 =
    // 235.5. L shrinks as the iteration raises h.
    const float Lt = e_.master.M(cells::bundle::TubeLength);
    const float proj = e_.store.out(rec::TubeProjection);
    return Lt - 2.f * s_.h - 2.f * s_.ctt - 2.f * proj;
}

// Divisors of the case terms that come from the input.
bool Cases::divisors() {
    // The count is cut to a whole number first, so an input of 0.6 becomes 0 and stops the call.
    // ligament truncates in the same way.
    const float Nt = std::trunc(m_.M(cells::bundle::TubeCount));
    const float ao = R(rec::OuterTubeLimit) / 2.f;
    const float p = m_.M(cells::bundle::TubePitch);
    // The tests are written as !(x > 0) and not x <= 0 because a NaN fails every comparison; this
    // form stops on NaN as well.
    if (!(s_.h > 0.f)) return stop("tubesheet thickness h", s_.h);
    if (!(Nt > 0.f)) return stop("number of tubes Nt", Nt);
    if (!(ao > 0.f)) return stop("outer tube limit radius ao", ao);
    if (!(s_.tt > 0.f)) return stop("tube wall thickness tt", s_.tt);
    // With tt already known to be positive, this also makes dt positive and keeps the tube bore dt
    // - 2 tt above zero for d* and xt.
    if (!(s_.dt > 2.f * s_.tt)) return stop("tube outside diameter dt (not above 2 tt)", s_.dt);
    if (!(p > 0.f)) return stop("tube pitch p", p);
    // A thickness that has grown too far ends here: with Lt = 10 and h = 5 nothing is left between
    // the tubesheets.
    const float L = tubeLength();
    if (!(L > 0.f)) return stop("tube length between the tubesheets L", L);
    return true;
}

bool Cases::passStart() {
    if (!divisors()) return false;
    R(rec::TubeStressCompressive) = 0.f;
    // The unsupported tube span for this thickness.
    float l = fl_.calls.unsupportedSpan ? fl_.calls.unsupportedSpan(e_, s_.h)
                                        : m_.M(cells::bundle::LongestTubeSpan);
    // A span that is not finite becomes 0, which gives a slenderness of 0 in iterationEntry
    // instead of spreading NaN into the tube terms.
    if (!std::isfinite(l)) l = 0.f;
    s_.unsupportedSpan = l;
    // The pass-lane width UL: none with one tube pass or none, even when given.
    const float p = m_.M(cells::bundle::TubePitch), dt = s_.dt;
    const float passes = m_.M(cells::side::TubeSidePasses);
    float UL = m_.M(cells::bundle::PassLaneWidth);
    // A positive width in the state takes precedence over the input cell; the default below
    // applies only when neither is positive.
    if (s_.passLane > 0.f) UL = s_.passLane;
    // Example for several passes with 25.4 length units per inch and dt = 19.05: UL = 0.625 x 25.4
    // + 19.05 = 34.925, or 0.75 x 25.4 + 19.05 = 38.1 with method selector 3. The 0.625 and 0.75
    // are inches, hence the conversion; dt is already in working units.
    if (!(UL > 0.f)) {
        UL = p;
        if (m_.M(cells::bundle::TubeLayoutCode) <= static_cast<float>(kTriangularPatterns))
            UL = kTrianglePitch * p;
        if (passes > 1.f)
            UL = (toInt(m_.M(cells::general::TshMethodSel)) == kMethodSelector3 ? kLaneFactorClass3
                                                                       : kLaneFactor) *
                     rcw(rc::LengthUnitsPerInch) +
                 dt;
    }
    // The cap also holds for a width given by the user: with p = 1 an input of 6 is cut to 4.
    UL = std::min(UL, kLanePitches * p);
    if (passes <= 1.f) UL = 0.f;
    // UNTBAR gets nothing but the engine, so the lane width is put into the record before it is
    // called.
    R(rec::PassLane) = UL;
    // The untubed area.
    const UntubedLanes u = UNTBAR(e_);
    R(rec::UntubedLimit) = u.limit;
    R(rec::UntubedArea) = u.area;
    R(rec::UntubedAreaUsed) = u.limitedArea;
    // The failure table and this tubesheet's case arrays start clear: a case that this pass
    // skips keeps nothing of an earlier pass.
    for (auto& f : fl_.failures.w) f = 0;
    // The tubesheet index stays fixed, so results of the other tubesheet survive. Every variant is
    // cleared, not just variant 1.
    for (long j = 1; j <= ld::kArrays; ++j)
        for (long k = 1; k <= ld::kVariants; ++k)
            for (long n = 1; n <= ld::kCases; ++n) fl_.load(ld::element(j, k, s_.index, n)) = 0.f;
    // p* of this pass: an untubed area that fills the bundle leaves p.
    const float Do = R(rec::OuterTubeLimit);
    // This only reports; the fallback itself is in ligament, where the same ratio reaches 1.
    // Testing here gives one line a pass instead of one for each load case. For Do = 20 the limit
    // is an untubed area of about 314.16.
    if (4.f * R(rec::UntubedAreaUsed) >= kPi * Do * Do)
        statusLine(
            format("TSUFLT: component %ld: untubed area %g not below the bundle area "
                   "pi Do^2 / 4 = %g; p* = p",
                   s_.component, static_cast<double>(R(rec::UntubedAreaUsed)),
                   static_cast<double>(kPi * Do * Do / 4.f)));
    return iterationEntry();
}

bool Cases::iterationEntry() {
    // Checked again although passStart has just done so, because this entry is also used on its
    // own after h was raised, and a larger h shortens L.
    if (!divisors()) return false;
    const float rt = R(rec::TubeGyration);
    // A span of 24 with a gyration radius of 0.25 gives 96; a radius of 0 gives 0 rather than a
    // division by zero.
    R(rec::Slenderness) = rt > 0.f ? s_.unsupportedSpan / rt : 0.f;
    R(rec::UnsupportedSpan) = s_.unsupportedSpan;
    e_.uhx.rpt(uhxrpt::FltShellDesignPressure) = s_.shellPressure;
    e_.uhx.rpt(uhxrpt::FltTubeDesignPressure) = s_.tubePressure;
    e_.uhx.rpt(uhxrpt::FltTubeExtPressure) = s_.tubeExtPressure;
    e_.uhx.rpt(uhxrpt::FltShellExtPressure) = s_.shellExtPressure;
    R(rec::TubeDesignPressure) = s_.tubePressure;
    R(rec::ShellDesignPressure) = s_.shellPressure;
    s_.variant = 1;
    return true;
}

// The property set of load case n: the design set up to the set limit, the operating set
// above it.
void Cases::properties(long n) {
    // Normally cases 1 to 4 use the design set and 5 to 8 the operating set. With the option on,
    // the limit is 8, so n > limit is false for all eight cases and the design set serves
    // throughout.
    const long limit = in(in::AllCasesDesignSet) == kOn ? kAllCasesLimit : kDesignSetLimit;
    s_.operatingSet = n > limit;
    const FltTshProps& set = s_.operatingSet ? s_.operating : s_.design;
    s_.caseTubeModulus = set.tubeModulus;
    R(rec::TshModulus) = set.tshModulus;
    R(rec::ShellModulus) = set.shellModulus;
    R(rec::ShellModulusOperating) = set.shellModulus;
    R(rec::BandModulus) = set.bandModulus;
    // A band modulus replaces the shell modulus used in the coefficients, while
    // ShellModulusOperating keeps the shell's own value. With 29e6 for the shell and 27e6 for the
    // band, the two words hold 27e6 and 29e6. The allowables below follow the same scheme, so the
    // plain assignments must come first.
    if (set.bandModulus > 0.f) R(rec::ShellModulus) = set.bandModulus;
    R(rec::ChannelModulus) = set.channelModulus;
    R(rec::TubeAllowable) = set.tubeAllowable;
    R(rec::TshAllowable) = set.tshAllowable;
    R(rec::ShellAllowable) = set.shellAllowable;
    R(rec::ShellAllowableOperating) = set.shellAllowable;
    R(rec::BandAllowable) = set.bandAllowable;
    if (set.bandAllowable > 0.f) R(rec::ShellAllowable) = set.bandAllowable;
    R(rec::ChannelAllowable) = set.channelAllowable;
    // The smaller of 0.8 S and 0.533 Sy governs: S = 20000 and Sy = 28000 give min(16000, 14924) =
    // 14924. Without a positive yield value only 0.8 S applies.
    float tau = kShearFraction * set.tshAllowable;
    if (set.shearYield > 0.f) tau = std::min(tau, kShearYieldFraction * set.shearYield);
    R(rec::ShearAllowable) = tau;
}

// d*, ro, ao, p*, mu*, the radii by configuration and their ratios, xs and xt.
void Cases::ligament() {
    const float dt = s_.dt, tt = s_.tt, h = s_.h;
    // TEXRHO is not passed the component, so the current one is set in the common word before the
    // call.
    rcw(rc::CurrentComponent) = static_cast<float>(s_.component);
    const ExpansionDepth x = TEXRHO(e_, R(rec::JointExpansionData), h);
    R(rec::ExpansionRatio) = x.rho;
    R(rec::ExpandedLength) = x.length;
    // d* with Ett and Stt at the tubesheet design temperature.
    const float E = R(rec::TshModulus), S = R(rec::TshAllowable);
    // The bore is the lower bound of d* and stays the value when E or S is not positive, since
    // both are divisors. With dt = 0.75, tt = 0.065, a modulus ratio of 1, a stress ratio of 0.8
    // and rho = 0.9, the tube wall is credited with 0.13 x 0.72 = 0.0936, so d* = 0.6564, above
    // the bore of 0.62.
    float dStar = dt - 2.f * tt;
    if (E > 0.f && S > 0.f)
        dStar = std::max(dt - 2.f * tt * (R(rec::TubeModulusAtTsh) / E) *
                                  (R(rec::TubeAllowableAtTsh) / S) * x.rho,
                         dt - 2.f * tt);
    // An unusable d* falls back to the full outside diameter, which gives the tube wall no credit.
    // A NaN from the formula passes through std::max, as it stands first there, and is caught
    // here.
    if (!(dStar > 0.f) || !std::isfinite(dStar)) dStar = dt;
    R(rec::EffHoleDiameter) = dStar;
    const float Do = R(rec::OuterTubeLimit);
    const float ao = Do / 2.f;
    R(rec::OuterHoleRadius) = (Do - dt) / 2.f;
    R(rec::LimitRadius) = ao;
    // p* over the untubed area.
    const float p = m_.M(cells::bundle::TubePitch);
    // The share of the bundle circle without tubes widens the pitch. With p = 1 and a share of
    // 0.1, p* = 1 / sqrt(0.9) = 1.054, and d* = 0.6564 then gives mu* = 0.377. From a share of 1
    // the root has no usable value, so p is kept.
    const float share = 4.f * R(rec::UntubedAreaUsed) / (kPi * Do * Do);
    const float pStar = share < 1.f ? p / std::sqrt(1.f - share) : p;
    R(rec::EffPitch) = pStar;
    R(rec::EffLigament) = (pStar - dStar) / pStar;
    // The radii of shell and channel by configuration.
    const float Ds = R(rec::ShellDiameter), Dc = R(rec::ChannelDiameter);
    const float Gc = R(rec::ChannelGasketDiameter), Gs = R(rec::ShellGasketDiameter);
    float as = 0.f, ac = 0.f;
    // For 'A' to 'D' both radii are equal, so the two ratios come out equal too; 'a', 'b' and 'e'
    // mix shell and channel dimensions. An unlisted letter is treated like 'd', with both gasket
    // radii.
    switch (letter()) {
        case 'a':
            ac = Dc / 2.f, as = Ds / 2.f;
            break;
        case 'b':
            ac = Gc / 2.f, as = Ds / 2.f;
            break;
        case 'e':
            ac = Dc / 2.f, as = Gs / 2.f;
            break;
        case 'A':
            ac = as = Dc / 2.f;
            break;
        case 'B':
        case 'C':
            ac = as = Gc / 2.f;
            break;
        case 'D':
            ac = as = R(rec::TshOD) / 2.f;
            break;
        default:
            ac = Gc / 2.f, as = Gs / 2.f;
            break;  // 'd'
    }
    R(rec::ShellRadius) = as;
    R(rec::ChannelRadius) = ac;
    R(rec::ShellRadiusRatio) = as / ao;
    R(rec::ChannelRadiusRatio) = ac / ao;
    const float Nt = std::trunc(m_.M(cells::bundle::TubeCount));
    // ri and rd are the bore and outside radius of a tube relative to ao, so Nt times the square
    // is the part of the circle they cover. For Nt = 200, dt = 0.75, tt = 0.065 and ao = 10 the
    // tube-side fraction is 1 - 0.1922 = 0.8078 and the shell-side fraction 1 - 0.28125 = 0.71875.
    const float ri = (dt - 2.f * tt) / (2.f * ao), rd = dt / (2.f * ao);
    R(rec::TubeAreaFraction) = 1.f - Nt * ri * ri;
    R(rec::ShellAreaFraction) = 1.f - Nt * rd * rd;
}

FltTshCase Cases::caseSetUp(long n) {
    // Written before the skip rules, so after a skipped case loadCase names that case while
    // pressures, properties and coefficients are still those of the last case that ran.
    s_.loadCase = n;
    s_.variant = 1;
    // The skip rules: a skipped case does nothing and leaves the words of the case before.
    const long base = n > kCasesPerSet ? n - kCasesPerSet : n;
    // Under this method cases 3, 7 and 8 remain. The raised-allowable rule below drops everything
    // from case 3 on, so the two together leave no case to run.
    if (s_.pressureMethod == kDiffPressureMethod &&
        (n == 1 || n == 2 || n == 4 || n == 5 || n == 6))
        return FltTshCase::Skipped;
    if (in(in::RaisedAllowableOption) == kOn && n >= 3) return FltTshCase::Skipped;
    s_.caseFailed = false;
    // Under hinge control the pass flags are kept, because shellChannel reads them to zero the
    // hinged side; otherwise each case starts without them.
    if (s_.caseControl != kHingeControl) s_.shellPass = s_.channelPass = false;
    // A case before may have ended with a reduced modulus, so the factors go back to 1 before the
    // coefficients are formed.
    R(rec::ShellPlasticFactor) = 1.f;
    R(rec::ChannelPlasticFactor) = 1.f;
    // The pressures of the case.
    float Pt = s_.tubePressure, Ps = s_.shellPressure;
    // For cases 5 to 8 the option takes the pressures of the matching case 1 to 4 from the input
    // words; without it they repeat the pressures of cases 1 to 4. Base case 3 matches no branch
    // and keeps both design pressures. With Pt = 150, Ps = 100 and external values stored as -15,
    // the pairs Pt/Ps are 150/-15, -15/100, 150/100 and -15/-15.
    if (n > kCasesPerSet && in(in::GoverningCasePick) == kOn) {
        Pt = J(jw::TubePressureInputBase + base);
        Ps = J(jw::ShellPressureInputBase + base);
    } else if (base == 1) {
        Ps = s_.shellExtPressure;
    } else if (base == 2) {
        Pt = s_.tubeExtPressure;
    } else if (base == 4) {
        Ps = s_.shellExtPressure;
        Pt = s_.tubeExtPressure;
    }
    s_.casePs = Ps;
    s_.casePt = Pt;
    // The order matters: ligament reads the tubesheet modulus and allowable that properties
    // stores, and shellChannel reads its shell and channel moduli.
    properties(n);
    ligament();
    shellChannel(n);
    return FltTshCase::Ready;
}

void Cases::shellChannel(long n) {
    const float fs = std::min(R(rec::ShellPlasticFactor), 1.f);
    const float fc = std::min(R(rec::ChannelPlasticFactor), 1.f);
    R(rec::ShellPlasticFactor) = fs;
    R(rec::ChannelPlasticFactor) = fc;
    // The factor is also kept per case; when a case restarts, the reduced value overwrites the 1
    // of its first run.
    slice(ld::ShellPlasticFactor, n) = fs;
    slice(ld::ChannelPlasticFactor, n) = fc;
    const float Es = R(rec::ShellModulus), Ec = R(rec::ChannelModulus);
    // The cylinder forms below use the reduced moduli. k and lambda scale with the factor and
    // delta with its inverse: 0.8 gives 80 % and 125 %. beta does not depend on the modulus.
    const float EsR = Es * fs, EcR = Ec * fc;
    R(rec::ShellModulusReduced) = EsR;
    R(rec::ChannelModulusReduced) = EcR;
    const float Lt = m_.M(cells::bundle::TubeLength);
    const float proj = R(rec::TubeProjection);
    R(rec::TubeLengthBetween) = tubeLength();
    // Unlike L, this length does not subtract the tubesheet thicknesses, so raising h leaves it
    // unchanged.
    R(rec::TubeLengthLessEnds) = Lt - 2.f * s_.ctt - 2.f * proj;

    // h cubed divides both lambdas. No check is made here; the positive h comes from divisors at
    // the pass or iteration entry.
    const float h = s_.h, h3 = h * h * h;
    const char l = letter();
    // Shell.
    const float Ds = R(rec::ShellDiameter), ts = R(rec::ShellThickness);
    const float nus = R(rec::ShellPoisson);
    float betaS = 0.f, ks = 0.f, lamS = 0.f, deltaS = 0.f;
    // Of the letters that ligament lists, 'a' and 'b' keep the shell terms. A hinge removes them
    // only when the hinge option and its pass flag are both set, so the first run still sees the
    // full stiffness.
    const bool shellOff = l == 'd' || l == 'e' || l == 'A' || l == 'B' || l == 'C' || l == 'D' ||
                          (s_.shellHinge && s_.shellPass) || s_.shellTermsOff;
    if (!shellOff && ts > 0.f && Ds + ts > 0.f) {
        // Example: Ds = 20, ts = 0.5, nu = 0.3 give beta = 1.818 / sqrt(10.25) = 0.568. With Es* =
        // 29e6, k is about 3.77e5, and h = 2 gives lambda of about 1.57e7.
        betaS = std::pow(12.f * (1.f - nus * nus), 0.25f) / std::sqrt((Ds + ts) * ts);
        ks = betaS * EsR * ts * ts * ts / (6.f * (1.f - nus * nus));
        lamS = 6.f * Ds / h3 * ks * (1.f + h * betaS + h * h * betaS * betaS / 2.f);
        // A modulus of 0 simply makes k and lambda 0, but delta divides by it, so delta is formed
        // only for a positive value.
        if (EsR > 0.f) {
            deltaS = Ds * Ds / (4.f * EsR * ts) * (1.f - nus / 2.f);
        } else if (!s_.modulusLogged) {
            statusLine(
                format("TSUFLT: component %ld: shell modulus Es* = %g not positive; "
                       "delta s = 0",
                       s_.component, static_cast<double>(EsR)));
            s_.modulusLogged = true;
        }
    }
    // Channel, with the cone factor f = tan theta of a conical channel.
    const float Dc = R(rec::ChannelDiameter), tc = R(rec::ChannelThickness);
    const float nuc = R(rec::ChannelPoisson);
    // f multiplies tc under the root of beta, so f = 4 halves beta c and f = 1 is the plain
    // cylinder. If the cone factor is not positive, all channel terms stay 0.
    const float f = s_.conicalChannel ? s_.coneFactor : 1.f;
    float betaC = 0.f, kc = 0.f, lamC = 0.f, deltaC = 0.f;
    // Here 'a', 'e' and 'A' keep the channel terms, so 'A' has a channel but no shell contribution
    // and 'b' the reverse.
    const bool channelOff = l == 'b' || l == 'd' || l == 'B' || l == 'C' || l == 'D' ||
                            (s_.channelHinge && s_.channelPass) || s_.channelTermsOff;
    if (!channelOff && tc > 0.f && Dc + tc > 0.f && f > 0.f) {
        betaC = std::pow(12.f * (1.f - nuc * nuc), 0.25f) / std::sqrt((Dc + tc) * tc * f);
        kc = betaC * EcR * tc * tc * tc / (6.f * (1.f - nuc * nuc));
        lamC = 6.f * Dc / h3 * kc * (1.f + h * betaC + h * h * betaC * betaC / 2.f);
        if (EcR > 0.f) {
            deltaC = Dc * Dc / (4.f * EcR * tc) * (1.f - nuc / 2.f);
        } else if (!s_.modulusLogged) {
            statusLine(
                format("TSUFLT: component %ld: channel modulus Ec* = %g not positive; "
                       "delta c = 0",
                       s_.component, static_cast<double>(EcR)));
            s_.modulusLogged = true;
        }
        // The conical channel: lambda c and delta c in their cone forms, with Ec unreduced.
        if (s_.conicalChannel && betaC > 0.f && kc > 0.f && Dc > 0.f && Ec > 0.f) {
            UhxAuxCom& aux = e_.uhx.fixed.aux;
            // Ec is passed unreduced, but kc was formed with Ec*, so a plastic factor still
            // reaches the cone's delta c through kc. The cylinder values computed above remain
            // when no cone terms are formed.
            const ConeTerms cone =
                floatingConeTerms(aux(ax::ConeAngle), betaC, Dc, tc, nuc, Ec, kc);
            if (cone.formed) {
                // Same build as the cylinder form, with the weights 1, 1 and 1 of its three terms
                // replaced by c3, (c2 + c5) / 2 and c4.
                lamC = 6.f * Dc / h3 * kc *
                       (cone.c3 + h * betaC * (cone.c2 + cone.c5) / 2.f +
                        h * h * betaC * betaC * cone.c4 / 2.f);
                deltaC = cone.deltaC;
                aux(ax::ConeC1) = cone.c1;
                aux(ax::ConeC2) = cone.c2;
                aux(ax::ConeC3) = cone.c3;
                aux(ax::ConeC4) = cone.c4;
                aux(ax::ConeC5) = cone.c5;
                aux(ax::ConeDeltaTerm) = finite(cone.zeta, "the cone term of delta c");
            } else if (!s_.coneLogged) {
                statusLine(
                    format("TSUFLT: component %ld: cone factor c1 = 0; lambda c and "
                           "delta c of the cylinder",
                           s_.component));
                s_.coneLogged = true;
            }
        }
    }
    // All eight words are written even when a side is switched off, so its zeros replace the
    // values of the case before. A Poisson's ratio above 1 makes the fourth root NaN, which is
    // stored as 0 here.
    R(rec::BetaShell) = finite(betaS, "beta s");
    R(rec::ShellBending) = finite(ks, "ks");
    R(rec::LambdaShell) = finite(lamS, "lambda s");
    R(rec::DeltaShell) = finite(deltaS, "delta s");
    R(rec::BetaChannel) = finite(betaC, "beta c");
    R(rec::ChannelBending) = finite(kc, "kc");
    R(rec::LambdaChannel) = finite(lamC, "lambda c");
    R(rec::DeltaChannel) = finite(deltaC, "delta c");
}

}  // namespace

ConeTerms floatingConeTerms(float theta, float betaC, float Dc, float tc, float nuc, float Ec,
                            float kc) {
    ConeTerms t;
    // Returns the default-initialised terms, all 0 with formed false. The positive form of the
    // test rejects NaN as well.
    if (!(betaC > 0.f && Dc > 0.f && tc > 0.f && Ec > 0.f && kc > 0.f)) return t;
    const float th = deg(theta);
    const float sn = std::sin(th), tn = std::tan(th), cs = std::cos(th);
    // theta has to lie above 0 and below 90 degrees: this root divides c4 and delta c, and the
    // cosine divides Dk, delta c and zeta.
    const float rs = std::sqrt(sn);
    // For theta = 30 and beta c Dc = 10: c1 = 3 - 0.1414 = 2.859, c2 = 0.202, c3 = 0.247, c4 =
    // 0.165 and c5 = -0.173. c1 divides the other four, hence the exit at 0.
    const float c1 = 3.f - 2.f * rs / (betaC * Dc);
    if (c1 == 0.f) return t;
    t.formed = true;
    t.c1 = c1;
    t.c2 = tn / c1, t.c3 = rs / c1, t.c4 = tn * tn / (c1 * rs);
    t.c5 = tn * (2.f * rs / (betaC * Dc) - 1.f) / c1;
    // The diameter is enlarged by the wall measured across the slope: Dc = 20, tc = 0.5 and theta
    // = 30 give 20.577.
    const float Dk = Dc + tc / cs;
    t.deltaC = (1.f - nuc / 2.f) * Dk * Dk / (4.f * Ec * tc * cs) -
               Dk * cs / (4.f * kc * betaC * betaC * rs);
    t.zeta = (3.f * tn / (4.f * Ec * tc * cs) - 1.f / (4.f * kc * betaC)) * Dk;
    return t;
}

bool floatingPassStart(Engine& e) {
    return Cases(e).passStart();
}

bool floatingIterationEntry(Engine& e) {
    return Cases(e).iterationEntry();
}

FltTshCase floatingCaseSetUp(Engine& e, long loadCase) {
    return Cases(e).caseSetUp(loadCase);
}

// Entry for an elastic-plastic restart. caseSetUp must have run for the same case, and the reduced
// factor must already be in the record; going through caseSetUp again would reset it to 1 and lose
// the reduction.
void floatingShellChannel(Engine& e, long loadCase) {
    Cases(e).shellChannel(loadCase);
}

}  // namespace kalvo
