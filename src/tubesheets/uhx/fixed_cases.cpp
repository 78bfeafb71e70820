// ASME UHX-13 fixed tubesheets: the pass of the thickness iteration (pass lane, untubed area,
// unsupported tube span) and, for each variant and load case, the case pressures and metal
// temperatures, the property set and the quantities that come before the effective elastic
// constants: d*, p*, mu*, the radius ratios, xs, xt, L, Ks, Kt, Ks,t, the shell band, the
// conical channel, beta, J, k, lambda, delta and the differential expansion gamma.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/tsfix.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets/uhx/kettle.h"
#include "tubesheets/uhx/kettle_junction.h"
#include "tubesheets/uhx/uhx.h"
#include "tubesheets/uhx/uhxprop.h"

namespace kalvo {
namespace {

namespace rec = uhxfix::rec;
namespace wk = uhxfix::work;
namespace jw = uhxfix::joint;
namespace ld = uhxfix::load;
namespace ax = uhxfix::aux;
namespace cv = cells::cover;

// Works out, at one trial thickness of a fixed tubesheet, the terms of a load case that come
// before the plate and member checks, and drives the cases of a pass. fixedPassStart settles what
// holds for the whole pass and refuses input that would leave a divisor at zero; fixedPassCases
// then takes the load cases of both variants through fixedCase. There fixedCaseTerms sets
// pressures, temperatures, properties and geometry, fixedCasePlate and fixedCaseMembers do the
// checks, and fixedCaseRestart repeats the stiffness terms with reduced moduli. Results pass
// between these steps through the engine's record words and FixTshState, so the order of the calls
// matters.
constexpr std::int64_t kStatusLevel = 1;
constexpr double kPi = 3.14159265358979323846;
constexpr float kPerMillion = 1e6f;
constexpr float kLaneFactor = 0.625f;       // default lane: 0.625 in + dt
constexpr float kLaneFactorClass3 = 0.75f;  // lane class 3: 0.75 in + dt
constexpr long kLaneClass3 = 3;
constexpr float kLanePitches = 4.f;         // UL at most 4 p
constexpr float kUntubedPitches = 4.f;      // the alternative untubed area 4 Do p
constexpr float kAlternativeUntubed = 2.f;  // RunControl word 4 value of that rule
constexpr float kNoJoint = 1e20f;           // KJ not given
constexpr float kBandFactor = 1.8f;         // required band length 1.8 sqrt(Ds ts,1)
constexpr float kShearFraction = 0.8f;
constexpr float kShearYieldFraction = 0.533f;
constexpr float kZeroGamma = 0.000001f;
constexpr float kCapUs = 20.f, kCapMetric = 500.f;
constexpr long kDiffPressureMethod = 2;
constexpr long kSearchKeptFrom = 2;  // a search state above this reads the kept values
constexpr long kDesignSetLimit = 4;
// With the input option on, cases 5 to 13 take the design set too, not only cases 1 to 4.
constexpr long kAllCasesLimit = 13;
constexpr float kOn = 2.f;
constexpr float kElasticOnly = 1.f;

const char* sideName(long c) { return c == slot::RearTubesheet ? "rear" : "front"; }

double deg(double a) { return a * kPi / 180.0; }

// Holds references into the engine and the argument block, not copies. The entry functions at the
// end build a new Pass for each call, so a value that must outlive the call has to go into a
// record word or s_; coneAlpha_ does not survive.
class Pass {
  public:
    Pass(Engine& e, FixTshArgs& a)
        : e_(e), a_(a), m_(e.master), fx_(e.uhx.fixed), s_(e.uhx.fixed.s), in_(e.input) {}

    bool start();
    FixTshCase caseTerms(long k, long n);
    // The elastic-plastic pass of load case n, with the factors fs and fc in record words
    // 195 and 196: L, the stiffnesses, the band, beta, J, k, lambda, delta, gamma and the
    // thickness cap.
    FixTshCase plasticPass(long n);

  private:
    // Gives a reference, so an assignment through R writes the engine's record at once and the
    // later steps read it from there.
    float& R(long w) { return e_.store.out(w); }
    float& J(long w) { return e_.uhx.joint.words(w); }
    float in(long id) const { return in_.cell(id); }
    float& rcw(long w) { return e_.run.rc(w); }
    // An input counts as given only when positive; zero or a negative value falls back to the
    // other value.
    float given(long id, float otherwise) const { return in(id) > 0.f ? in(id) : otherwise; }
    bool front() const { return s_.component == slot::FrontTubesheet; }
    long cond() const { return s_.condition; }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // A status-log line naming the component and the quantity that ends the call.
    bool stop(const char* quantity, float value) {
        statusLine(format("TSUFIX: component %ld (%s tubesheet): %s = %g cannot be analysed; no "
                          "UHX result",
                          s_.component, sideName(s_.component), quantity,
                          static_cast<double>(value)));
        // Returns false so that a caller can write "return stop(...)"; the result is zeroed first
        // so that no thickness of an earlier pass is left in the argument.
        a_(fixarg::Result) = 0.f;
        return false;
    }
    // The element depends on the condition, load case, index and variant held in s_, so caseTerms
    // must have set the variant and case before anything is written through here.
    float& caseArray(long j) {
        return fx_.load(ld::element(j, cond(), s_.loadCase, s_.index, s_.variant));
    }
    bool kettle() const {
        return m_.M(cells::general::ExchangerKind) ==
                   static_cast<float>(code::ExchangerKind::FixedTubesheets) &&
               m_.M(cells::cylinder::ShellType) == static_cast<float>(code::kKettleShellCode60);
    }
    long config() const { return toInt(a_(fixarg::Configuration)); }
    // L between the inner tubesheet faces, and record word 37.
    float tubeLength(float& lessEnds);

    void caseProperties(long n);
    void caseGeometry();
    bool elasticPlastic(long n);
    void conicalChannel();
    void differentialExpansion(long n, float L);

    Engine& e_;
    FixTshArgs& a_;
    MasterArray& m_;
    FixTshBlocks& fx_;
    FixTshState& s_;
    InputState& in_;
    // In degrees. It stays 0 unless conicalChannel accepts the cone; sine and tangent are then 0
    // and the cone branches are not entered.
    float coneAlpha_ = 0.f;
};

// Takes the thickness, shell-side corrosion and projection off at both ends. With Lt = 240, h = 2,
// corrosion 0.125 and projection 0.125, L = 240 - 4 - 0.25 - 0.25 = 235.5, and lessEnds, which
// leaves the thickness in, is 239.5.
float Pass::tubeLength(float& lessEnds) {
    const float Lt = a_(fixarg::TubeLength);
    const float proj = m_.M(front() ? cells::bundle::TubeProjFront : cells::bundle::TubeProjRear);
    R(rec::TubeProjection) = proj;
    const float cs = R(rec::TshShellSideCorrosion);
    float L = Lt - 2.f * s_.h - 2.f * cs - 2.f * proj;
    lessEnds = Lt - 2.f * cs - 2.f * proj;
    // A kept thickness for the condition, once positive, takes the place of the trial h, so L then
    // no longer follows the thickness iteration.
    if (cond() == 1 && R(rec::CorrodedThicknessKept) > 0.f)
        L = Lt - 2.f * proj - 2.f * cs - 2.f * R(rec::CorrodedThicknessKept);
    if (cond() == 2) {
        lessEnds = Lt - 2.f * proj;
        if (R(rec::NewThicknessKept) > 0.f)
            L = Lt - 2.f * proj - 2.f * R(rec::NewThicknessKept);
    }
    return L;
}

// Must run once for each trial thickness before its load cases. The span, lane and area words are
// written before the divisor checks, so they are set even when the pass is then stopped.
bool Pass::start() {
    // The thickness of the pass.
    if (s_.givenThickness > 0.f)
        s_.h = cond() == 1 ? s_.givenThickness - R(rec::TshShellSideCorrosion) -
                                 R(rec::TshTubeSideCorrosion)
                           : s_.givenThickness;
    // Unsupported tube span for this thickness.
    const float span = e_.store.work(wk::TubeSpan);
    // The span function is optional; without it the span from the work record is used whatever the
    // thickness. A result that is not finite becomes 0, which also makes the slenderness 0.
    float lt = fx_.calls.unsupportedSpan ? fx_.calls.unsupportedSpan(e_, span, s_.h) : span;
    if (!std::isfinite(lt)) lt = 0.f;
    s_.unsupportedSpan = lt;
    R(rec::UnsupportedSpan) = lt;
    R(rec::Slenderness) = R(rec::TubeGyration) > 0.f ? lt / R(rec::TubeGyration) : 0.f;
    // Pass lane UL: none with one tube pass, even when given.
    const float dt = s_.dt, p = a_(fixarg::Pitch);
    // The lane of s_ goes before the master value, and the default applies only when neither is
    // positive and there is more than one tube pass. For dt = 0.75 in and a lane class other than
    // 3 the default is 0.625 + 0.75 = 1.375 in; the factor per inch brings the constant to the
    // run's length unit.
    float UL = m_.M(cells::bundle::PassLaneWidth);
    if (s_.passLane > 0.f) UL = s_.passLane;
    const float passes = a_(fixarg::TubePasses);
    if (!(UL > 0.f) && passes > 1.f)
        UL = (toInt(a_(fixarg::LaneClass)) == kLaneClass3 ? kLaneFactorClass3 : kLaneFactor) *
                 rcw(rc::LengthUnitsPerInch) +
             dt;
    // The cap acts on given lanes as well as on the default: with p = 0.9375 nothing above 3.75 is
    // used.
    UL = std::min(UL, kLanePitches * p);
    if (passes <= 1.f) UL = 0.f;
    R(rec::PassLane) = UL;
    // Untubed area.
    const UntubedLanes u = UNTBAR(e_);
    R(rec::UntubedLimit) = u.limit;
    R(rec::UntubedArea) = u.area;
    R(rec::UntubedAreaUsed) = u.limitedArea;
    const float Do = a_(fixarg::LimitDiameter);
    // This rule replaces all three words just taken from UNTBAR. With Do = 40 and p = 1 the limit
    // is 160, so a given area of 200 counts as 160 and one of 100 stays 100.
    if (rcw(rc::UnitsSetUp) == kAlternativeUntubed) {
        const float limit = kUntubedPitches * Do * p;
        R(rec::UntubedLimit) = limit;
        R(rec::UntubedArea) = in(in::UntubedAreaGiven);
        R(rec::UntubedAreaUsed) = std::min(limit, in(in::UntubedAreaGiven));
    }
    // Failures and the largest expansion belong to one thickness. Without the reset, marks of a
    // thinner trial would remain, and differentialExpansion would compare with a gamma of the
    // previous pass.
    for (auto& f : fx_.failures.w) f = 0;
    R(rec::LargestDiffExpansion) = 0.f;
    if (kettle()) JNCSWP(e_);

    // Divisors of the case terms that come from the input: stop in an orderly way.
    float lessEnds = 0.f;
    const float L = tubeLength(lessEnds);
    const float Ds = R(rec::ShellDiameter), ts = R(rec::ShellThickness);
    // Equals Do / 2, formed in the same two steps as in caseGeometry so that both get the same
    // rounded value.
    const float ao = (Do - dt) / 2.f + dt / 2.f;
    const float Nt = std::trunc(a_(fixarg::TubeCount));
    // The checks are written as "not above 0" so that a NaN stops the pass too, which "h <= 0"
    // would let through.
    if (!(s_.h > 0.f)) return stop("tubesheet thickness h", s_.h);
    if (!(L > 0.f)) return stop("tube length between the tubesheets L", L);
    if (!(Ds > 0.f)) return stop("shell inside diameter Ds", Ds);
    if (!(ts > 0.f)) return stop("shell thickness ts", ts);
    // The thickness as passed is tested apart from the record's ts because the shell band sum in
    // elasticPlastic divides by it.
    if (!(a_(fixarg::ShellThickness) > 0.f))
        return stop("shell thickness as passed", a_(fixarg::ShellThickness));
    if (!(ao > 0.f)) return stop("outer tube limit radius ao", ao);
    if (!(Nt > 0.f)) return stop("number of tubes Nt", Nt);
    if (!(s_.tt > 0.f)) return stop("tube wall thickness tt", s_.tt);
    // The tube must have a bore: dt = 0.75 with tt = 0.375 is refused, since the two are then just
    // equal.
    if (!(dt > 2.f * s_.tt)) return stop("tube outside diameter dt (not above 2 tt)", dt);
    if (!(p > 0.f)) return stop("tube pitch p", p);
    // A channel without thickness or diameter in the integral configuration: no channel
    // terms in this call, as in the gasketed configurations.
    s_.channelTermsOff = false;
    if (config() == 1 && (!(R(rec::ChannelThickness) > 0.f) || !(R(rec::ChannelDiameter) > 0.f))) {
        s_.channelTermsOff = true;
        statusLine(format("TSUFIX: component %ld (%s tubesheet): channel tc = %g, Dc = %g; the "
                          "channel terms are taken as 0",
                          s_.component, sideName(s_.component),
                          static_cast<double>(R(rec::ChannelThickness)),
                          static_cast<double>(R(rec::ChannelDiameter))));
    }
    return true;
}

// Copies one property set into the record words that the later steps read. It has to come before
// caseGeometry, whose d* uses the moduli and allowables of the case.
void Pass::caseProperties(long n) {
    const long limit = in(in::AllCasesDesignSet) == kOn ? kAllCasesLimit : kDesignSetLimit;
    const FixTshProps& set = n <= limit ? s_.design : s_.operating;
    R(rec::TshModulus) = set.tshModulus;
    R(rec::ShellModulus) = set.shellModulus;
    R(rec::ShellModulusPlain) = set.shellModulus;
    R(rec::BandModulus) = set.bandModulus;
    // With a band in place its modulus stands for the shell at the tubesheet. ShellModulusPlain
    // keeps the shell's own modulus, which elasticPlastic needs for the length between the bands.
    if (set.bandModulus > 0.f && s_.bandThickness > 0.f) R(rec::ShellModulus) = set.bandModulus;
    R(rec::ChannelModulus) = set.channelModulus;
    R(rec::TubeAllowable) = set.tubeAllowable;
    R(rec::TshAllowable) = set.tshAllowable;
    R(rec::ShellAllowable) = set.bandAllowable > 0.f ? set.bandAllowable : set.shellAllowable;
    R(rec::ShellAllowablePlain) = set.shellAllowable;
    R(rec::BandAllowable) = set.bandAllowable;
    R(rec::ChannelAllowable) = set.channelAllowable;
    R(rec::TubeAllowableAtTsh) = set.tubeAllowableAtTsh;
    R(rec::TshDoubledYield) = set.tshDoubledYield;
    R(rec::ShellYield) = set.shellYield;
    s_.shellDoubledYield = set.shellDoubledYield;
    s_.caseTubeModulus = set.tubeModulus;
    s_.bandDoubledYield = set.bandDoubledYield;
    s_.channelDoubledYield = set.channelDoubledYield;
    R(rec::ShearAllowable) = fixedShearAllowable(e_, s_.index, set.tshAllowable);
}

// Needs the properties of the case and the untubed area from start. It leaves the radii, ratios
// and area fractions that elasticPlastic and the later steps read.
void Pass::caseGeometry() {
    const float dt = s_.dt, tt = s_.tt, p = a_(fixarg::Pitch);
    // Tube expansion depth ratio, for this component and condition.
    const float saved = rcw(rc::CurrentComponent);
    // The run word names this component only while TEXRHO runs and is put back afterwards; the
    // condition cell in the master array keeps its new value.
    rcw(rc::CurrentComponent) = static_cast<float>(s_.component);
    m_.M(front() ? cells::tubesheet::FrontTshCondition : cells::tubesheet::RearTshCondition) =
        static_cast<float>(cond());
    const ExpansionDepth x = TEXRHO(e_, R(rec::DriverValue109), s_.h);
    R(rec::ExpansionRatio) = x.rho;
    R(rec::ExpandedLength) = x.length;
    rcw(rc::CurrentComponent) = saved;
    // d* with Et at T and St at T.
    const float E = R(rec::TshModulus), S = R(rec::TshAllowable);
    // The hole diameter is reduced by the part of the tube wall that counts, but not below the
    // bore. With dt = 0.75, tt = 0.065, equal moduli and allowables and a depth ratio of 0.9, d* =
    // 0.75 - 0.117 = 0.633, above the bore of 0.62. When E or S is not positive the bore itself is
    // used.
    float dStar = dt - 2.f * tt;
    if (E > 0.f && S > 0.f)
        dStar = std::max(dt - 2.f * tt * (s_.tubeModulusAtTsh / E) *
                                  (R(rec::TubeAllowableAtTsh) / S) * x.rho,
                         dt - 2.f * tt);
    // Also catches a NaN from the property ratios; d* = dt then gives the tube wall no credit.
    if (!(dStar > 0.f)) dStar = dt;
    R(rec::EffHoleDiameter) = dStar;
    const float Do = a_(fixarg::LimitDiameter);
    R(rec::LimitDiameter) = Do;
    const float ro = (Do - dt) / 2.f, ao = ro + dt / 2.f;
    R(rec::OuterHoleRadius) = ro;
    R(rec::LimitRadius) = ao;
    // p* over the untubed area; an area as large as the bundle leaves p.
    const float AL = R(rec::UntubedAreaUsed);
    // The share of the bundle circle without tubes widens the pitch. For an area of 100, Do = 40
    // and p = 1 the share is 400 / 5026.5 = 0.080 and p* = 1 / sqrt(0.920) = 1.042; with d* =
    // 0.633 the ligament efficiency is then 0.393.
    const float share = static_cast<float>(4.0 * AL / (kPi * Do * Do));
    float pStar = p;
    if (share < 1.f) {
        pStar = p / std::sqrt(1.f - share);
    } else {
        statusLine(format("TSUFIX: component %ld (%s tubesheet): untubed area %g not below the "
                          "bundle area pi Do^2 / 4; p* = p",
                          s_.component, sideName(s_.component), static_cast<double>(AL)));
    }
    R(rec::EffPitch) = pStar;
    R(rec::EffLigament) = (pStar - dStar) / pStar;
    // Radii by configuration, the creep tests and the hinge options.
    const float Ds = R(rec::ShellDiameter), Dc = R(rec::ChannelDiameter);
    const float G = a_(fixarg::GasketDiameter);
    // Both sides start from their inside diameters, which configuration 1 keeps. Configurations 2
    // and 3 move the channel radius to the gasket, and configuration 4 replaces both radii.
    float as = Ds / 2.f, ac = Dc / 2.f;
    s_.gasketDiameter = G;
    if (config() == 1) {
        // A temperature limit of 0 turns the test off. Flag 2 makes elasticPlastic hold both
        // plastic factors at 1; this function sets the flag but does not clear it.
        if (s_.channelTempLimit > 0.f && a_(fixarg::ChannelTemp) >= s_.channelTempLimit)
            s_.creepFlag = 2;
        if (s_.caseControl == 2) s_.shellHinge = s_.channelHinge = true;
    } else if (config() == 2 || config() == 3) {
        const float Ts = a_(fixarg::ShellTemp);
        if ((s_.shellTempLimit > 0.f && Ts >= s_.shellTempLimit) ||
            (s_.bandTempLimit > 0.f && Ts >= s_.bandTempLimit))
            s_.creepFlag = 2;
        ac = G / 2.f;
        const float gc = m_.M(front() ? cells::flange::FrontChannelGasketDiameter
                                      : cells::flange::RearChannelGasketDiameter);
        R(rec::ChannelGasketDiameter) = gc > 0.f ? gc : G;
        if (s_.caseControl == 2) s_.shellHinge = true;
    } else {
        as = R(rec::ConfigDValue) / 2.f;
        ac = G / 2.f;
        s_.shellGasketDiameter = R(rec::ConfigDValue);
    }
    R(rec::ShellRadius) = as;
    R(rec::ChannelRadius) = ac;
    R(rec::ShellRadiusRatio) = as / ao;
    R(rec::ChannelRadiusRatio) = ac / ao;
    const float Nt = std::trunc(a_(fixarg::TubeCount));
    // Tube radii relative to ao, so that Nt times the square is the area share of the tubes. With
    // Nt = 500, dt = 0.75, tt = 0.065 and ao = 10, ri = 0.031 and rd = 0.0375, giving 0.5195 on
    // the tube side and 0.2969 on the shell side.
    const float ri = (dt - 2.f * tt) / (2.f * ao), rd = dt / (2.f * ao);
    R(rec::TubeAreaFraction) = 1.f - Nt * ri * ri;
    R(rec::ShellAreaFraction) = 1.f - Nt * rd * rd;
}

void Pass::conicalChannel() {
    // Cleared before any return, so that a cone found for another component or case does not carry
    // over.
    s_.conicalChannel = false;
    if (config() != 1 || s_.channelTermsOff) return;
    const long head = front() ? slot::FrontHeadCylinder : slot::RearHeadCylinder;
    const float headType =
        m_.M(front() ? cells::cylinder::FrontHeadType : cells::cylinder::RearHeadType);
    // A material in the head cylinder's own slot, or another head type, leaves the channel a
    // cylinder.
    if (m_.M(col::Material, head) != 0.f || headType != code::uhx::kConicalHead) return;
    const long cone = front() ? cv::FrontConeData : cv::RearConeData;
    const float cc = cond() == 2 ? 0.f : m_.M(cv::ConeCorrosion, cone);
    float alpha = 0.f;
    if (front()) {
        alpha = given(in::FrontConeAngleGiven, m_.M(cv::FrontConeAngleOrWeight));
    } else {
        // The rear takes the angle the cone step settled on, whatever input 311 holds.
        alpha = m_.M(cv::RearConeAngleUsed);
    }
    // Both ends are shut out because later terms divide by the cosine, which vanishes at 90
    // degrees, and by the root of the sine, which vanishes at 0. A NaN fails the test as well.
    if (!(alpha > 0.f && alpha < 90.f)) {
        statusLine(format("TSUFIX: component %ld (%s tubesheet): cone angle %g outside 0 to 90 "
                          "degrees; the channel is taken as cylindrical",
                          s_.component, sideName(s_.component), static_cast<double>(alpha)));
        return;
    }
    s_.conicalChannel = true;
    coneAlpha_ = alpha;
    const float second = m_.M(cv::ConeSecondValue, cone);
    // Corrosion opens the small end by its depth on both sides, 20 + 2 x 0.125 = 20.25; in
    // condition 2 cc is 0 and the diameter stays.
    const float D2 = m_.M(cv::ConeSmallEndDiameter, cone) + 2.f * cc;
    const float Dc = R(rec::ChannelDiameter), tc = R(rec::ChannelThickness);
    const double ca = std::cos(deg(alpha));
    // For Dc = 40, D2 = 20, tc = 0.5 and 30 degrees the two roots are 4.81 and 3.40, and the decay
    // length is 0.7 x 8.20 = 5.74.
    const float decay = static_cast<float>(
        0.7 * (std::sqrt(std::max(Dc * tc / ca, 0.0)) + std::sqrt(std::max(D2 * tc / ca, 0.0))));
    const long c = cond(), i = s_.index;
    fx_.aux(ax::group(ax::ConeAngle, c, i)) = alpha;
    fx_.aux(ax::group(ax::ConeSecond, c, i)) = second;
    fx_.aux(ax::group(ax::ConeSmallEnd, c, i)) = D2;
    fx_.aux(ax::group(ax::ConeDecay, c, i)) = decay;
    fx_.aux(ax::group(front() ? ax::FrontConeCorrosion : ax::RearConeCorrosion, c, i)) = cc;
}

// Gamma is the free growth of the tubes less that of the shell, so it is positive when the tubes
// grow more. With coefficients 7e-6 and 6.5e-6, metal at 300 and 200, ambient 70 and L = 235.5,
// gamma = (0.00161 - 0.000845) x 235.5 = 0.180.
void Pass::differentialExpansion(long n, float L) {
    const float at = R(rec::TubeMeanExpansion), as = R(rec::ShellMeanExpansion);
    const float Ta = s_.ambient, Ttm = s_.caseTtm, Tsm = s_.caseTsm;
    float gamma = 0.f;
    if (s_.searchState <= 0) {
        gamma = (Ttm == Ta && Tsm == Ta) ? (at - as) * L
                                         : (at * (Ttm - Ta) - as * (Tsm - Ta)) * L;
        // An exact zero is replaced by a very small value, so an operating case computed here
        // keeps a non-zero gamma; design cases are still set to 0 further down.
        if (gamma == 0.f) gamma = kZeroGamma;
        if (kettle()) {
            const float g = fixedKettleShell(e_).gamma;
            if (std::isfinite(g)) gamma = g;
        }
    } else {
        // While a search is on, gamma is imposed and not computed from the temperatures. Above
        // state 2 the kept values are read from slot 128 for condition 1 and 129 for condition 2;
        // the front takes only a positive one, the rear any that is not 0.
        gamma = s_.searchedGamma;
        if (s_.searchState > kSearchKeptFrom) {
            const long sl = 127 + cond();
            const float f = m_.M(cells::general::FrontSearchGamma, sl);
            const float r = m_.M(cells::general::RearSearchGamma, sl);
            if (front() && f > 0.f) gamma = f;
            if (!front() && r != 0.f) gamma = r;
        }
    }
    // Design cases carry no thermal term. Each one worked also clears the running largest value,
    // so the search for it begins again when the second variant returns to the first cases.
    if (n <= s_.designCases) {
        // Gamma is cleared after the search branch, so an imposed value does not reach a design
        // case either.
        gamma = 0.f;
        R(rec::LargestDiffExpansion) = 0.f;
    } else if (!s_.secondPass && std::fabs(gamma) > std::fabs(R(rec::LargestDiffExpansion))) {
        R(rec::LargestDiffExpansion) = gamma;
        // The comparison is by size but the sign is kept: -0.20 replaces 0.15 and is stored as
        // -0.20. The second pass leaves the stored value alone.
        m_.M(cells::side::LargestDiffExpansion) = gamma;
    }
    R(rec::DiffExpansion) = gamma;
}

// One pass of the elastic-plastic loop: L, the stiffnesses, the band, beta, J, k, lambda,
// delta and gamma. False: a divisor of the tube stiffness is not positive.
bool Pass::elasticPlastic(long n) {
    // Any one of the three conditions rules out a plastic reduction; factors below 1 written by an
    // earlier step are then put back to 1.
    const bool forceElastic =
        s_.creepFlag == 2 || m_.M(cells::tubesheet::AboveNoteLimit, s_.component + 2) == kElasticOnly ||
        s_.hingedJoint;
    // A factor can only lower a modulus, so values above 1 are cut to 1.
    float fs = std::min(R(rec::ShellPlasticFactor), 1.f);
    float fc = std::min(R(rec::ChannelPlasticFactor), 1.f);
    if (forceElastic) fs = fc = 1.f;
    R(rec::ShellPlasticFactor) = fs;
    R(rec::ChannelPlasticFactor) = fc;
    caseArray(ld::ShellPlasticFactor) = fs;
    caseArray(ld::ChannelPlasticFactor) = fc;
    const float Es = R(rec::ShellModulus), Ec = R(rec::ChannelModulus);
    // The reduced moduli serve the bending stiffnesses ks and kc. The axial stiffness Ks and the
    // shell's pressure term delta go on using the full modulus.
    R(rec::ShellModulusReduced) = Es * fs;
    R(rec::ChannelModulusReduced) = Ec * fc;
    caseArray(ld::ShellModulusReduced) = Es * fs;
    caseArray(ld::ChannelModulusReduced) = Ec * fc;

    float lessEnds = 0.f;
    const float L = tubeLength(lessEnds);
    R(rec::TubeLengthBetween) = L;
    R(rec::TubeLengthLessEnds) = lessEnds;
    if (!(L > 0.f)) return stop("tube length between the tubesheets L", L);
    const float Ds = R(rec::ShellDiameter), ts = R(rec::ShellThickness);
    const float ts0 = a_(fixarg::ShellThickness);
    // Axial stiffness of the shell wall: for Ds = 40, ts = 0.5, Es = 28e6 and L = 235.5, pi x 0.5
    // x 40.5 x 28e6 / 235.5 is about 7.56e6.
    float Ks = static_cast<float>(kPi * ts * (Ds + ts) * Es / L);
    if (kettle()) {
        // A spring rate of 0 means that the kettle model has none, and the plain shell value above
        // stays in force.
        const std::int64_t rate = fixedKettleShell(e_).springRate;
        bool& reported = fx_.s.kettleNoRateReported[s_.index == 2 ? 1 : 0];
        if (rate != 0) {
            Ks = static_cast<float>(rate);
        } else if (!reported) {
            // One flag per index keeps this line from being written again for further load cases
            // and thicknesses.
            reported = true;
            statusLine(format("TSUFIX: component %ld (%s tubesheet): the kettle shell model gives "
                              "no spring rate; Ks of the plain shell",
                              s_.component, sideName(s_.component)));
        }
    }
    R(rec::ShellStiffness) = Ks;
    R(rec::ShellStiffnessGiven) = static_cast<float>(kPi * ts0 * (Ds + ts0) * Es / L);
    const float dt = s_.dt, tt = s_.tt, Et = s_.caseTubeModulus;
    // Stiffness of a single tube, hence the factor Nt below. With dt = 0.75, tt = 0.065, Et = 28e6
    // and L = 235.5 it is about 16,600; 500 such tubes against a shell of 7.56e6 give a ratio of
    // about 0.91.
    const float Kt = static_cast<float>(kPi * tt * (dt - tt) * Et / L);
    R(rec::TubeStiffness) = Kt;
    const float Nt = std::trunc(a_(fixarg::TubeCount));
    const float ao = R(rec::LimitRadius);
    // The tube dimensions were checked in start, so this mainly catches a missing tube modulus
    // before the ratio divides by Kt.
    if (!(Kt > 0.f)) return stop("tube axial stiffness Kt", Kt);
    R(rec::TubeStiffnessDensity) = static_cast<float>(2.0 * Nt * Kt / (kPi * ao * ao));
    R(rec::StiffnessRatio) = Ks / (Nt * Kt);

    // The shell band.
    const float ts1 = R(rec::BandThickness);
    // The stiffness that goes into the joint factor J: Ks as it stands, or the combined value when
    // a band is worked below.
    float KsJoint = Ks;
    if (ts1 > 0.f) {
        // For Ds = 40 and a band of 0.75 the length needed is 1.8 x sqrt(30) = 9.86.
        const float need = kBandFactor * std::sqrt(Ds * ts1);
        R(rec::BandLengthRequired) = need;
        float l1 = RNDINC(need, 1.f, rcw(rc::LengthStep));
        const float givenLength = m_.M(cells::side::ShellBandLengthGiven);
        if (givenLength > 0.f) {
            if (need > givenLength)
                PUTMSG(e_, code::msgno::ShortShellBand, msg::Warning, 0, 0, 0, givenLength, need);
            // A given length is used as it stands, even when shorter than needed; the message is
            // then the only consequence here.
            l1 = givenLength;
        }
        R(rec::BandLength) = l1;
        if (!(R(rec::BandModulus) > 0.f)) R(rec::BandModulus) = R(rec::ShellModulusPlain);
        const float Esp = R(rec::ShellModulusPlain), Es1 = R(rec::BandModulus);
        // Shell and two end bands act as springs in series, so their flexibilities add. With L =
        // 235.5, bands of 10 x 0.75, a shell of 0.5 and E = 28e6 throughout, den = 1.539e-5 +
        // 0.095e-5 and the stiffness for Ds = 40 is about 7.78e6. Bands longer together than L
        // make the first term negative, which is why den is tested.
        const double den = (L - 2.0 * l1) / (static_cast<double>(Esp) * ts0) +
                           2.0 * l1 / (static_cast<double>(Es1) * ts1);
        if (den > 0.0 && std::isfinite(den)) {
            KsJoint = static_cast<float>(kPi * (Ds + ts0) / den);
            R(rec::BandShellStiffness) = KsJoint;
            R(rec::StiffnessRatio) = KsJoint / (Nt * Kt);
        } else {
            statusLine(format("TSUFIX: component %ld (%s tubesheet): the band of length %g leaves "
                              "no shell stiffness; Ks of the plain shell",
                              s_.component, sideName(s_.component), static_cast<double>(l1)));
        }
        float bandGamma = 0.f;
        if (n > s_.designCases) {
            const float at = R(rec::TubeMeanExpansion), as = R(rec::ShellMeanExpansion);
            const float a1 = R(rec::BandExpansion), Ta = s_.ambient;
            // Replaces the shell coefficient times L by a sum over the lengths, the bands with
            // their own coefficient.
            const float shellPart = as * (L - 2.f * l1) + 2.f * a1 * l1;
            bandGamma = (s_.caseTtm == Ta && s_.caseTsm == Ta)
                            ? at * L - shellPart
                            : at * (s_.caseTtm - Ta) * L - (s_.caseTsm - Ta) * shellPart;
        }
        R(rec::BandDiffExpansion) = bandGamma;
    }

    // beta of shell and channel.
    conicalChannel();
    const float nus = R(rec::ShellPoisson), nuc = R(rec::ChannelPoisson);
    const float Dc = R(rec::ChannelDiameter), tc = R(rec::ChannelThickness);
    const float f = s_.conicalChannel ? static_cast<float>(std::tan(deg(coneAlpha_))) : 1.f;
    // Decay factor of the edge bending, in 1 / length: for Ds = 40, ts = 0.5 and Poisson's ratio
    // 0.3, 1.818 / sqrt(40.5 x 0.5) = 0.404.
    float betaS = std::pow(12.f * (1.f - nus * nus), 0.25f) / std::sqrt((Ds + ts) * ts);
    float betaC = 0.f;
    // This one test guards the channel divisions here and in kc and delta below, so a channel
    // without diameter or thickness yields zeros and not infinities.
    const bool channel = !s_.channelTermsOff && Dc > 0.f && tc > 0.f && f > 0.f;
    if (channel) betaC = std::pow(12.f * (1.f - nuc * nuc), 0.25f) / std::sqrt((Dc + tc) * tc * f);
    const bool designCase = n <= s_.designCases;
    // In a design case a hinged side gives the tubesheet no edge restraint. A zero beta makes the
    // bending stiffness and lambda zero as well; operating cases keep the full values.
    if (s_.hingedJoint && designCase) {
        if (s_.channelHinge) betaC = 0.f;
        if (s_.shellHinge) betaS = 0.f;
    }
    // Cone factors.
    float c2 = 0.f, c3 = 0.f, c4 = 0.f, c5 = 0.f;
    const double sa = std::sin(deg(coneAlpha_)), ta = std::tan(deg(coneAlpha_));
    const bool cone = s_.conicalChannel && betaC > 0.f;
    if (cone) {
        const long c = cond(), i = s_.index;
        const double rs = std::sqrt(sa);
        const double c1 = 3.0 - 2.0 * rs / (betaC * Dc);
        // When c1 vanishes the other four factors stay 0, which also takes lambda of the conical
        // channel to 0.
        if (c1 != 0.0) {
            c2 = static_cast<float>(ta / c1);
            c3 = static_cast<float>(rs / c1);
            c4 = static_cast<float>(ta * ta / (c1 * rs));
            c5 = static_cast<float>(ta * (2.0 * rs / (betaC * Dc) - 1.0) / c1);
        }
        fx_.aux(ax::group(ax::ConeC1, c, i)) = static_cast<float>(c1);
        fx_.aux(ax::group(ax::ConeC2, c, i)) = c2;
        fx_.aux(ax::group(ax::ConeC3, c, i)) = c3;
        fx_.aux(ax::group(ax::ConeC4, c, i)) = c4;
        fx_.aux(ax::group(ax::ConeC5, c, i)) = c5;
    }
    // Done after the cone factors, which divide by betaC. A side that is not integral with the
    // tubesheet has no edge stiffness, so its k and lambda become 0 through beta.
    if (config() == 4) betaS = betaC = 0.f;
    if (config() == 2 || config() == 3) betaC = 0.f;
    R(rec::BetaShell) = betaS;
    R(rec::BetaChannel) = betaC;

    // The expansion-joint factor J.
    float KJ = a_(fixarg::JointStiffness);
    // The very large stiffness makes J = 1, the value for a shell without a joint.
    if (KJ == 0.f) KJ = kNoJoint;
    if (!s_.secondPass) {
        namespace exj = cells::expjoint;
        const float component = m_.M(cond() == 1 ? cells::expjoint::JointSpringRateCorroded
                                                  : cells::expjoint::JointSpringRateNew);
        const float own = m_.M(cond() == 1 ? exj::BellowsSpringRateCorroded
                                           : exj::BellowsSpringRateNew);
        // The component rate, with the option on, goes before the bellows' own rate, and both go
        // before the argument. In the second pass neither is looked at and the argument alone
        // decides.
        if (in(in::ShellSideOption586) == kOn && component > 0.f)
            KJ = component;
        else if (own > 0.f)
            KJ = own;
    }
    s_.jointStiffness = KJ;
    // J falls as the joint softens: 7.56e6 against a joint of 1e5 gives 1 / 76.6 = 0.013. A
    // negative rate counts as no joint.
    const float Jf = KJ > 0.f ? 1.f / (KsJoint / KJ + 1.f) : 1.f;
    R(rec::JointFactor) = Jf;

    // k, lambda and delta of shell and channel.
    const float h = s_.h;
    const float EsR = R(rec::ShellModulusReduced), EcR = R(rec::ChannelModulusReduced);
    // With beta = 0.404, a modulus of 28e6, ts = 0.5 and Poisson's ratio 0.3, ks = 0.404 x 28e6 x
    // 0.125 / 5.46, about 259,000.
    const float ks = betaS * EsR * ts * ts * ts / (6.f * (1.f - nus * nus));
    const float kc = channel ? betaC * EcR * tc * tc * tc / (6.f * (1.f - nuc * nuc)) : 0.f;
    const float h3 = h * h * h;
    // Carried on from the ks example with h = 2 and Ds = 40: 240 / 8 x 259,000 x (1 + 0.808 +
    // 0.326), about 16.6 million. Dividing by the cube of h makes the restraint count for less as
    // the tubesheet thickens.
    const float lamS = 6.f * Ds / h3 * ks * (1.f + h * betaS + h * h * betaS * betaS / 2.f);
    float lamC = 6.f * Dc / h3 * kc * (1.f + h * betaC + h * h * betaC * betaC / 2.f);
    if (cone)
        lamC = 6.f * Dc / h3 * kc *
               (c3 + h * betaC * (c2 + c5) / 2.f + h * h * betaC * betaC * c4 / 2.f);
    if (!channel) lamC = 0.f;
    // Radial growth of the shell per unit of pressure; 1600 / (4 x 28e6 x 0.5) x 0.85 = 2.43e-5 in
    // the same example.
    float deltaS = Es > 0.f ? Ds * Ds / (4.f * Es * ts) * (1.f - nus / 2.f) : 0.f;
    float deltaC = 0.f;
    if (channel && Ec > 0.f) {
        const float headType =
            m_.M(front() ? cells::cylinder::FrontHeadType : cells::cylinder::RearHeadType);
        // The two head forms differ only in the Poisson factor: at 0.3 it is 0.7 / 2 = 0.35 for
        // this head code and 0.85 otherwise.
        deltaC = headType == static_cast<float>(code::kHeadCode33)
                     ? Dc * Dc / (4.f * Ec * tc) * (1.f - nuc) / 2.f
                     : Dc * Dc / (4.f * Ec * tc) * (1.f - nuc / 2.f);
        // The cone form divides by kc, so a kc of 0 leaves the cylinder value just computed.
        if (cone && kc > 0.f) {
            const double ca = std::cos(deg(coneAlpha_));
            const double Dk = Dc + tc / ca;
            deltaC = static_cast<float>((1.0 - nuc / 2.0) * Dk * Dk / (4.0 * Ec * tc * ca) -
                                        Dk * ca / (4.0 * kc * betaC * betaC * std::sqrt(sa)));
            fx_.aux(ax::group(ax::ConeDeltaTerm, cond(), s_.index)) = static_cast<float>(
                (3.0 * ta / (4.0 * Ec * tc * ca) - 1.0 / (4.0 * kc * betaC)) * Dk);
        }
    }
    // The pressure growth is dropped for the same sides and cases as beta above, so that a hinge
    // passes on neither stiffness nor displacement.
    if (s_.hingedJoint && designCase) {
        if (s_.channelHinge) deltaC = 0.f;
        if (s_.shellHinge) deltaS = 0.f;
    }
    if (config() != 1) deltaC = 0.f;
    if (config() == 4) deltaS = 0.f;
    R(rec::ShellBending) = ks;
    R(rec::ChannelBending) = kc;
    R(rec::LambdaShell) = lamS;
    R(rec::LambdaChannel) = lamC;
    R(rec::DeltaShell) = deltaS;
    R(rec::DeltaChannel) = deltaC;
    caseArray(ld::ShellBending) = ks;
    caseArray(ld::ChannelBending) = kc;
    caseArray(ld::LambdaShell) = lamS;
    caseArray(ld::LambdaChannel) = lamC;
    caseArray(ld::DeltaShell) = deltaS;
    caseArray(ld::DeltaChannel) = deltaC;
    // Kept only while no plastic flag is set, so a restart with reduced moduli does not overwrite
    // the elastic values of the case.
    if (!s_.secondPass && !s_.shellPlastic && !s_.channelPlastic) {
        caseArray(ld::ShellBendingElastic) = ks;
        caseArray(ld::ChannelBendingElastic) = kc;
        caseArray(ld::LambdaShellElastic) = lamS;
        caseArray(ld::LambdaChannelElastic) = lamC;
    }
    differentialExpansion(n, L);
    return true;
}

// Order matters: the operating table may replace pressures and temperatures, the properties feed
// the geometry, and plasticPass needs all of them. A skipped case returns before any of this and
// leaves the property and geometry words of the case before it.
FixTshCase Pass::caseTerms(long k, long n) {
    s_.variant = k;
    s_.loadCase = n;
    s_.shellPlastic = s_.channelPlastic = false;
    s_.givenThicknessFailed = 0.f;
    s_.caseValue = 0.f;
    R(rec::TubeStressCompressive) = 0.f;
    const float psMax = s_.shellDesignPressure, ptMax = s_.tubeDesignPressure;
    float Pt = ptMax, Ps = psMax;
    float Ttm = R(rec::TubeMetalTemp), Tsm = R(rec::ShellMetalTemp);
    const bool method2 = s_.pressureMethod == kDiffPressureMethod;
    // Only the lower pressure is moved. With Pt = 300, Ps = 150 and a difference of 200, Ps
    // becomes 100; with no difference given, dP = 150 and both stay as they were.
    if (method2) {
        float dP = s_.diffPressure;
        if (!(dP > 0.f)) dP = std::fabs(Pt - Ps);
        if (Pt > Ps)
            Ps = Pt - dP;
        else
            Pt = Ps - dP;
        // A value already in the master cell is kept, whereas the state takes dP in any case and
        // later load cases find it there.
        if (!(m_.M(cells::supports::Value102) > 0.f)) m_.M(cells::supports::Value102) = dP;
        s_.diffPressure = dP;
    }
    // Cases 1, 2, 5 and 6 set one side to its minimum or to zero with the other at its full value,
    // which would override the pair tied together by dP.
    if (method2 && (n == 1 || n == 2 || n == 5 || n == 6)) return FixTshCase::Skipped;
    if (in(in::RaisedAllowableOption) == kOn && n >= 3) return FixTshCase::Skipped;
    // Cases 1 to 4 combine the maximum and minimum pressures; 5 to 8 repeat the pattern with 0 as
    // the minimum.
    switch (n) {
        case 1: Ps = s_.shellMinPressure, Pt = ptMax; break;
        case 2: Ps = psMax, Pt = s_.tubeMinPressure; break;
        case 3:
        case 7:
            // With the differential method the pair computed above must stand, so the full design
            // pressures are not restored.
            if (!method2) Ps = psMax, Pt = ptMax;
            break;
        case 4: Ps = s_.shellMinPressure, Pt = s_.tubeMinPressure; break;
        case 5: Ps = 0.f, Pt = ptMax; break;
        case 6: Ps = psMax, Pt = 0.f; break;
        case 8: Ps = 0.f, Pt = 0.f; break;
        default: break;
    }
    // The operating-case table.
    if (in(in::GoverningCasePick) == kOn && in(in::RaisedAllowableOption) != kOn &&
        n > s_.designCases) {
        Ttm = J(jw::TubeMetalBase + n);
        Tsm = J(jw::ShellMetalBase + n);
        // Only a temperature still at 0 is filled in, so these words take the first value they are
        // given and not that of each case in turn.
        if (R(rec::TubeMetalTemp) == 0.f) R(rec::TubeMetalTemp) = Ttm;
        if (R(rec::TubeSideTemp) == 0.f) R(rec::TubeSideTemp) = Ttm;
        if (R(rec::ShellMetalTemp) == 0.f) R(rec::ShellMetalTemp) = Tsm;
        if (R(rec::ShellSideTemp) == 0.f) R(rec::ShellSideTemp) = Tsm;
        // Renews the mean expansion coefficients at the metal temperatures of this case; it must
        // precede plasticPass, where gamma is formed from them.
        fixedCaseExpansion(e_, a_, Ttm, Tsm);
        Pt = J(jw::TubePressureBase + n);
        Ps = J(jw::ShellPressureBase + n);
    }
    s_.casePs = Ps, s_.casePt = Pt, s_.caseTsm = Tsm, s_.caseTtm = Ttm;
    caseProperties(n);
    caseGeometry();
    // Each case starts elastic; otherwise the factors reduced for the previous case would carry
    // into this one.
    R(rec::ShellPlasticFactor) = 1.f;
    R(rec::ChannelPlasticFactor) = 1.f;
    return plasticPass(n);
}

// Redoes only what depends on the plastic factors. Pressures, properties, d*, p* and the radii
// stay as caseTerms left them in the records.
FixTshCase Pass::plasticPass(long n) {
    if (!elasticPlastic(n)) return FixTshCase::Stopped;
    R(rec::JointDimension) = given(in::JointDimensionGiven, a_(fixarg::JointDimension));
    if (cond() == 1) {
        const float w = fx_.aux(ax::BellowsCorroded);
        R(rec::BellowsDiameter) = w > 0.f ? w : fx_.aux(ax::BellowsCorrodedDefault);
    } else {
        const float w = fx_.aux(ax::BellowsNew);
        R(rec::BellowsDiameter) = w > 0.f ? w : fx_.aux(ax::BellowsNewDefault);
    }
    R(rec::ClearedPerCase) = 0.f;
    // The cap of the thickness iteration, for every band option: options 0, 2 and 3 would
    // otherwise thicken without end while a check fails that thickness cannot cure.
    if (!(s_.givenThickness > 0.f) && s_.h > fixedThicknessCap(e_, a_))
        return FixTshCase::ThicknessCap;
    return FixTshCase::Ready;
}

}  // namespace

// The smaller of a multiple of the TEMA thickness and a fixed bound. With a factor of 3 and bound
// 20, a TEMA thickness of 2 gives 6, while 8 would give 24 and is held at 20. A unit system above
// 1 takes the bound of 500.
float fixedThicknessCap(Engine& e, const FixTshArgs& a) {
    const float cap = e.master.M(cells::general::UnitSystem) > 1.f ? kCapMetric : kCapUs;
    return std::min(e.store.out(rec::ThicknessCapFactor) * a(fixarg::TemaThickness), cap);
}

// For S = 20,000 the first limit is 16,000; a yield of 28,000 in the record lowers it to 14,924.
// Without a positive yield the first limit stands alone.
float fixedShearAllowable(Engine& e, long index, float S) {
    float shear = kShearFraction * S;
    const float div2Yield = e.div2.recC(index)(div2w::Yield);
    if (div2Yield > 0.f) shear = std::min(shear, kShearYieldFraction * div2Yield);
    return shear;
}

bool fixedPassStart(Engine& e, FixTshArgs& a) { return Pass(e, a).start(); }

void fixedCaseExpansion(Engine& e, const FixTshArgs& a, float tubeMetal, float shellMetal) {
    const InputState& input = e.input;
    const auto coefficient = [&](long givenId, float material, float temperature, long word) {
        float alpha = input.cell(givenId);
        // A given coefficient goes before the material property. Both are in millionths, 6.5
        // meaning 6.5e-6, and a value that is not finite or not positive leaves the word as it
        // was.
        if (!(alpha > 0.f)) alpha = uhxProp(e, propcode::Expansion, material, temperature);
        if (std::isfinite(alpha) && alpha > 0.f) e.store.out(word) = alpha / kPerMillion;
    };
    coefficient(in::TubeExpansionGiven, a(fixarg::TubeMaterial), tubeMetal,
                uhxfix::rec::TubeMeanExpansion);
    coefficient(in::ShellExpansionGiven, a(fixarg::ShellMaterial), shellMetal,
                uhxfix::rec::ShellMeanExpansion);
}

FixTshCase fixedCaseTerms(Engine& e, FixTshArgs& a, long variant, long loadCase) {
    FixTshState& s = e.uhx.fixed.s;
    if (variant == 1) {
        FixTshCaseCom& c = e.uhx.fixed.cases;
        // The design pressures are recorded under the index of this call; they are the same for
        // each case, so writing them again with each case of variant 1 changes nothing.
        c(uhxfix::env::shellPressureOfVariant(s.index, 1)) = s.shellDesignPressure;
        c(uhxfix::env::tubePressureOfVariant(s.index, 1)) = s.tubeDesignPressure;
    }
    return Pass(e, a).caseTerms(variant, loadCase);
}

// Works on the load case last set by fixedCaseTerms, so it may only follow that call, with the
// reduced factors already written.
FixTshCase fixedCaseRestart(Engine& e, FixTshArgs& a) {
    return Pass(e, a).plasticPass(e.uhx.fixed.s.loadCase);
}

FixTshCase fixedCase(Engine& e, FixTshArgs& a, long variant, long loadCase) {
    FixTshCase r = fixedCaseTerms(e, a, variant, loadCase);
    // Each restart sets an elastic-plastic flag that no later pass of the case clears, and
    // a flag already set asks for no restart: at most three passes.
    constexpr int kMostPasses = 3;
    for (int pass = 1; pass <= kMostPasses && r == FixTshCase::Ready; ++pass) {
        r = fixedCasePlate(e, a);
        // Leaves with whatever the plate step reported, so the caller can tell a skipped or
        // stopped case from a finished one.
        if (r != FixTshCase::Ready) break;
        if (fixedCaseMembers(e, a) == FixTshMembers::Final) return FixTshCase::Ready;
        // Can itself end the case, with Stopped or ThicknessCap; the loop condition then lets that
        // result through to the caller.
        r = fixedCaseRestart(e, a);
    }
    return r;
}

FixTshCase fixedPass(Engine& e, FixTshArgs& a) {
    if (!fixedPassStart(e, a)) return FixTshCase::Stopped;
    return fixedPassCases(e, a);
}

FixTshCase fixedPassCases(Engine& e, FixTshArgs& a) {
    constexpr long kVariants = 2;
    for (long k = 1; k <= kVariants; ++k)
        for (long n = 1; n <= e.uhx.fixed.s.loadCases && n <= uhxfix::failure::kCases; ++n) {
            // Only a stop or the thickness cap ends the pass, since a missing divisor or an
            // exhausted thickness would not improve with the next case. Any other result, Skipped
            // among them, moves on.
            const FixTshCase r = fixedCase(e, a, k, n);
            if (r == FixTshCase::Stopped || r == FixTshCase::ThicknessCap) return r;
        }
    return FixTshCase::Ready;
}

}  // namespace kalvo
