// ASME UHX-13 fixed tubesheets: the perforated plate of one load case. The effective elastic
// constants, the bundle parameter Xa with the Kelvin terms at the rim, F, Phi, Q1, QZ1, QZ2
// and U, the radial thermal expansion of shell and channel, the equivalent pressure Pe and its
// parts, the moment factors Q2 and Q3, a radial scan of the plate for the largest moment and
// shear factors, and the tubesheet bending and shear stresses with their allowables and the
// thicknesses they require.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/div2material.h"
#include "core/records/kettleshell.h"
#include "core/records/material.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace ax = uhxfix::aux;
namespace fl = uhxfix::failure;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kPerMillion = 1e6f;
// Also taken for an input between 0 and 1, since the scan needs a first point beyond the centre.
constexpr long kDefaultPoints = 50;
// The limit comes from the table type that holds the Kelvin values, so a request that scanPoints()
// accepts stays within that type's own bound.
constexpr long kMostPoints = KelvinScanValues::kMostPoints;
// Equals 4 times 0.8: setting the basic shear stress |Pe| Do / (4 mu h) equal to 0.8 S and solving
// for |Pe| gives 3.2 S mu h / Do. A change to the 0.8 below has to be carried over to this factor.
constexpr float kShearLimitFactor = 3.2f;
constexpr float kShearFraction = 0.8f;
constexpr float kShearYieldFraction = 0.533f;
constexpr float kDesignBending = 1.5f;     // allowable 1.5 S of the design cases
constexpr float kOperatingBending = 3.f;   // allowable 3 S of the operating cases
// A marker, not a multiplier: when it is stored, the bending allowable is SPS itself and not 2 S.
constexpr float kSpsGoverns = 2.f;         // factor word when SPS is the larger
// Option inputs are compared with this value for exact equality, so other values leave the option
// off.
constexpr float kOn = 2.f;
constexpr float kBasicShear = 1.f;
constexpr float kBandsNeeded = 1.f;  // the radial expansion needs an option above this
constexpr long kConfigA = 1, kConfigB = 2, kConfigC = 3, kConfigD = 4;

const char* sideName(long c) { return c == slot::RearTubesheet ? "rear" : "front"; }

// The Kelvin functions at one argument.
struct Kelvin {
    float ber, bei, berp, beip;
    // The array must arrive in the order ber, bei, ber', bei'; both scanKelvin.single() and
    // scanKelvin.at() feed this constructor.
    explicit Kelvin(const std::array<float, 4>& v)
        : ber(v[0]), bei(v[1]), berp(v[2]), beip(v[3]) {}
    // psi1 = bei + (1 - nu*)/x ber', psi2 = ber - (1 - nu*)/x bei'.
    float psi1(float x, float nu) const { return bei + (1.f - nu) / x * berp; }
    // Both psi functions divide by x, so x must not be 0. run() calls them at Xa, which is
    // positive by then, and scan() starts one step away from the centre.
    float psi2(float x, float nu) const { return ber - (1.f - nu) / x * beip; }
};

// One object serves one call for one load case, tubesheet, condition and variant. run() goes from
// elastic constants through Xa, the Kelvin terms, Pe, Q2 and Q3 to the scan, and ends with
// stresses(). Results go to the output record and the case arrays as they are formed, so a stopped
// run leaves the earlier ones written. The members ending in an underscore hand values from run()
// to scan() and stresses(), while c_ keeps the values that outlive the object and are reused by
// later passes of the same tubesheet.
class Plate {
  public:
    // s_.index has to be set before the object is made, because it picks the carried entry here.
    // The index is clamped to 1..2 and shifted by one, so 1 gives entry 0, and 2 or more gives
    // entry 1.
    Plate(Engine& e, FixTshArgs& a)
        : e_(e), a_(a), m_(e.master), fx_(e.uhx.fixed), s_(e.uhx.fixed.s),
          c_(e.uhx.fixed.carried.at(static_cast<std::size_t>(std::clamp(s_.index, 1L, 2L) - 1))) {}

    FixTshCase run();
    void temperatures();

  private:
    // Gives a writable reference, so the same words serve as inputs prepared earlier and as
    // results of this pass. Their order of use therefore matters: temperatures(), for instance,
    // replaces allowables that run() reads afterwards.
    float& R(long w) { return e_.store.out(w); }
    float in(long id) const { return e_.input.cell(id); }
    long cond() const { return s_.condition; }
    long n() const { return s_.loadCase; }
    long config() const { return toInt(a_(fixarg::Configuration)); }
    bool designCase() const { return n() <= s_.designCases; }
    // The elastic pass of the design call.
    bool elasticDesign() const { return !s_.secondPass && !s_.shellPlastic && !s_.channelPlastic; }
    // The element depends on quantity, condition, load case, tubesheet and variant but not on the
    // pass. A later pass therefore overwrites the plain arrays, which is why the elastic results
    // have arrays of their own.
    float& caseArray(long j) {
        return fx_.load(ld::element(j, cond(), n(), s_.index, s_.variant));
    }
    float& shearArray(long j) {
        return fx_.cases(uhxfix::env::shearArrayElement(j, cond(), n(), s_.index, s_.variant));
    }
    // The entry is chosen by check, load case and variant, so a later check with the same three
    // replaces the flag.
    std::int64_t& failure(long check) { return fx_.failures(fl::entry(check, n(), s_.variant)); }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // Ends the case on a value that would spoil what follows. It reports the value, sets the
    // result argument to 0 and returns the code that the caller passes on; words already written
    // are not cleared.
    FixTshCase stop(const char* quantity, float value) {
        statusLine(format("TSUFIX: component %ld (%s tubesheet): %s = %g cannot be analysed; no "
                          "UHX result",
                          s_.component, sideName(s_.component), quantity,
                          static_cast<double>(value)));
        a_(fixarg::Result) = 0.f;
        return FixTshCase::Stopped;
    }
    // PROP leaves its answer in the property word, so the word is read straight after the call,
    // before another look-up can replace it.
    float prop(std::int64_t code, float temperature) {
        float t = temperature;
        PROP(e_, code, a_(fixarg::TshMaterial), t, 0.f, 0.f);
        return e_.materials.matProp(matword::PropValue);
    }

    float groove();
    void radialExpansion();
    void omegas(float h);
    long scanPoints();
    void scan(const Kelvin& ka, float psi1a, float psi2a);
    void stresses();

    Engine& e_;
    FixTshArgs& a_;
    MasterArray& m_;
    FixTshBlocks& fx_;
    FixTshState& s_;
    // Must stay declared after s_: members are initialised in order of declaration, and the
    // constructor reads s_.index to choose this entry.
    FixTshCarried& c_;
    // Quantities of the pass.
    float nuStar_ = 0.f, Xa_ = 0.f, Za_ = 0.f, hgNet_ = 0.f;
    float Q2_ = 0.f, Q3_ = 0.f, Pe_ = 0.f, Fm_ = 0.f, FqMax_ = 0.f;
    float Wstar_ = 0.f;
};

// Groove depth hg of the pass-partition groove and the depth h'g that the bending and shear
// thicknesses keep, for load case n.
float Plate::groove() {
    const float passes = a_(fixarg::TubePasses);
    float hg = m_.M(cells::tubesheet::TubeSideRecess, s_.component);
    // A single pass has no groove, and with two passes the rear tubesheet has none either. With
    // two passes the front therefore keeps its recess while the rear gets 0; from three passes on
    // both keep it.
    if (passes <= 1.f || (s_.component == slot::RearTubesheet && passes <= 2.f)) hg = 0.f;
    R(rec::GrooveDepth) = hg;
    float net = 0.f;
    if (designCase()) {
        const float clad = m_.M(s_.component == slot::RearTubesheet
                                    ? cells::tubesheet::RearTshCladThickness
                                    : cells::tubesheet::FrontTshCladThickness);
        const float allowance = clad > 0.f ? clad : R(rec::TshShellSideCorrosion);
        // The part of the groove deeper than the cladding, or than the corrosion word when there
        // is no cladding, and never negative. A groove of 5 under a cladding of 3 leaves 2; with
        // no cladding and a corrosion of 6 it leaves 0. In the operating cases the net depth stays
        // 0, so the full h counts there.
        net = std::max(hg - allowance, 0.f);
    }
    R(rec::GrooveDepthNet) = net;
    return net;
}

// The tubesheet temperatures of the fin model: in the operating cases T' with the allowable
// and yield there, for every case the temperature of the tubesheet expansion coefficient.
void Plate::temperatures() {
    const bool operating = n() > s_.designCases;
    float t1 = 0.f, t2 = 0.f;
    float caseNo = static_cast<float>(n());
    // caseTtm and caseTsm are handed over in the operating cases, while the design cases pass 0
    // for both. t1 and t2 start at 0, and a 0 afterwards is read below as no temperature found.
    TBFOUN(e_, s_.h, t1, t2, operating ? s_.caseTtm : 0.f, operating ? s_.caseTsm : 0.f, caseNo);
    const float saved = e_.run.rc(rc::CurrentComponent);
    // Set for the property look-ups below and put back at the end. An early return added in
    // between would leave the wrong component current for the code that runs next.
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(s_.component);
    if (n() > 4) {
        // Without a temperature from the fin model the one already in the record stays in force,
        // and the allowable and yield are taken at that.
        if (t2 != 0.f) R(rec::OperatingTshTemp) = t2;
        const float Tp = R(rec::OperatingTshTemp);
        e_.uhx.rpt(uhxrpt::OperatingTshTemp) = Tp;
        float S = prop(propcode::Allowable, Tp);
        float Sy = prop(propcode::Yield, Tp);
        // With this option the operating cases keep the design allowable and the yield of the
        // material record in place of the values just looked up at T'.
        if (in(in::AllCasesDesignSet) == kOn) {
            S = R(rec::TshAllowableCopy);
            Sy = e_.div2.recC(s_.index)(div2w::Yield);
        }
        R(rec::TshAllowable) = S;
        float shear = kShearFraction * S;
        // The shear allowable is the smaller of 0.8 S and 0.533 Sy. With S = 138 and Sy = 200
        // these are 110.4 and 106.6, so yield governs. A yield of 0 counts as unknown and leaves
        // 0.8 S, since otherwise the allowable would drop to 0.
        if (Sy > 0.f) shear = std::min(shear, kShearYieldFraction * Sy);
        R(rec::ShearAllowable) = shear;
    }
    // A temperature entered by the user takes precedence: then neither the temperature nor the
    // coefficient in the record is touched.
    if (t1 != 0.f && in(in::TshExpansionTemp) == 0.f) {
        R(rec::TshExpansionTemp) = t1;
        const float given = in(in::TshExpansionGiven);
        // Both sources are in millionths per degree, so 11.7 becomes 1.17e-5. A positive input
        // coefficient is used in place of the material table.
        R(rec::TshExpansionAtExpTemp) =
            given > 0.f ? given / kPerMillion : prop(propcode::Expansion, t1) / kPerMillion;
    }
    e_.run.rc(rc::CurrentComponent) = saved;
}

// Radial expansion temperatures and pressures P*s, P*c.
void Plate::radialExpansion() {
    const float Tx = R(rec::TshExpansionTemp);
    const float Ts = R(rec::ShellSideTemp), Tc = R(rec::TubeSideTemp), Ta = s_.ambient;
    float Tp = Tx;
    // The rim temperature averages the plate with the parts integral with it. For Tx = 100, Ts =
    // 160 and Tc = 70, configuration A gives 110, B and C give 130, and D keeps 100. The shell and
    // channel junctions then take the mean with their own metal: for A, 135 at the shell and 90 at
    // the channel.
    if (config() == kConfigA)
        Tp = (Tx + Ts + Tc) / 3.f;
    else if (config() == kConfigB || config() == kConfigC)
        Tp = (Tx + Ts) / 2.f;
    const float Tps = (Ts + Tp) / 2.f, Tpc = (Tc + Tp) / 2.f;
    R(rec::RadialTshTemp) = Tp;
    R(rec::RadialShellTemp) = Tps;
    R(rec::RadialChannelTemp) = Tpc;
    const float alpha = R(rec::TshExpansionAtExpTemp);
    const float tc = R(rec::ChannelThickness), ac = R(rec::ChannelRadius);
    const float ts = R(rec::ShellThickness), as = R(rec::ShellRadius);
    // The stiffness E t / a times the difference between the free radial strains of channel and
    // plate. It is positive when the channel would grow more than the plate, and a radius of 0
    // gives 0 instead of a division by zero.
    float Pc = ac > 0.f ? R(rec::ChannelModulusReduced) * tc / ac *
                              (R(rec::ChannelExpansionAtTube) * (Tpc - Ta) - alpha * (Tp - Ta))
                        : 0.f;
    float Ps = as > 0.f ? R(rec::ShellModulusReduced) * ts / as *
                              (R(rec::ShellSideExpansion) * (Tps - Ta) - alpha * (Tp - Ta))
                        : 0.f;
    // These three tests decide which pressures survive: none in a design case or without the
    // option, both in A, the shell's alone in B and C, none in D. They come before the stores, so
    // record and case arrays agree. The temperatures above are recorded in any case.
    if (designCase() || static_cast<float>(s_.radialExpansion) <= kBandsNeeded) Pc = Ps = 0.f;
    if (config() != kConfigA) Pc = 0.f;
    if (config() == kConfigD) Ps = 0.f;
    R(rec::RadialChannelPressure) = Pc;
    R(rec::RadialShellPressure) = Ps;
    caseArray(ld::RadialShellPressure) = Ps;
    caseArray(ld::RadialChannelPressure) = Pc;
}

// The rotation terms of shell and channel: formed on the elastic pass of the design call and
// kept for the other passes and calls of this tubesheet.
void Plate::omegas(float h) {
    // The elastic design pass of a tubesheet has to run before its other passes, because those
    // take whatever c_ holds. The terms are not formed again from their h or reduced moduli.
    if (elasticDesign()) {
        const float ao = R(rec::LimitRadius), ao2 = ao * ao;
        const float rs = R(rec::ShellRadiusRatio), rc = R(rec::ChannelRadiusRatio);
        const float bs = R(rec::BetaShell), bc = R(rec::BetaChannel);
        c_.omegaS = rs * R(rec::ShellBending) * bs * R(rec::DeltaShell) * (1.f + h * bs);
        // With the shell radius equal to ao the ratio is 1, the first part vanishes and the term
        // is just -omegaS.
        c_.omegaStarS = ao2 * (rs * rs - 1.f) * (rs - 1.f) / 4.f - c_.omegaS;
        const float kc = R(rec::ChannelBending), dc = R(rec::DeltaChannel);
        // The conical form divides by bc, hence the test. With c2 and c4 at 1 and zeta at 0 it
        // reduces to the cylindrical form in the other branch.
        if (s_.conicalChannel && bc > 0.f) {
            const long c = cond(), i = s_.index;
            const float c2 = fx_.aux(ax::group(ax::ConeC2, c, i));
            const float c3 = fx_.aux(ax::group(ax::ConeC3, c, i));
            const float c4 = fx_.aux(ax::group(ax::ConeC4, c, i));
            const float c5 = fx_.aux(ax::group(ax::ConeC5, c, i));
            const float zeta = fx_.aux(ax::group(ax::ConeDeltaTerm, c, i));
            c_.omegaC = rc * kc * bc * (dc * (c2 + c4 * h * bc) - zeta * (c3 / bc + c5 * h / 2.f));
        } else {
            c_.omegaC = rc * kc * bc * dc * (1.f + h * bc);
        }
        c_.omegaStarC =
            ao2 * ((rc * rc + 1.f) * (rc - 1.f) / 4.f - (rs - 1.f) / 2.f) - c_.omegaC;
        caseArray(ld::OmegaS) = c_.omegaS;
        caseArray(ld::OmegaStarS) = c_.omegaStarS;
        caseArray(ld::OmegaC) = c_.omegaC;
        caseArray(ld::OmegaStarC) = c_.omegaStarC;
    }
    R(rec::OmegaS) = c_.omegaS;
    R(rec::OmegaStarS) = c_.omegaStarS;
    R(rec::OmegaC) = c_.omegaC;
    R(rec::OmegaStarC) = c_.omegaStarC;
}

// Points of the radial scan: input 1030, 50 when it is not positive or unreasonably large.
long Plate::scanPoints() {
    const float given = in(in::RadialScanPoints);
    long points = given >= 1.f && given <= static_cast<float>(kMostPoints) ? toInt(given) : 0;
    if (given > static_cast<float>(kMostPoints))
        statusLine(format("TSUFIX: component %ld (%s tubesheet): %g radial scan points asked for; "
                          "%ld taken",
                          s_.component, sideName(s_.component), static_cast<double>(given),
                          kDefaultPoints));
    if (points <= 0) points = kDefaultPoints;
    // The count actually used is written back, so the master shows 50 when the input was empty or
    // rejected.
    m_.M(cells::general::RadialScanPoints) = static_cast<float>(points);
    return points;
}

// The radial scan of the moment factor Fm(x), the tube factor Ft(x), the tube stress
// sigma_t(x) and the shear factor Fq(x) from the centre to the rim.
void Plate::scan(const Kelvin& ka, float psi1a, float psi2a) {
    const long N = scanPoints();
    s_.plate.points = N;
    const float Xa = Xa_, Za = Za_, nu = nuStar_, Q3 = Q3_, Pe = Pe_;
    const float Xa2 = Xa * Xa, Xa3 = Xa2 * Xa, Xa4 = Xa2 * Xa2;
    const float xs = R(rec::ShellAreaFraction), xt = R(rec::TubeAreaFraction);
    const float Ps = s_.casePs, Pt = s_.casePt;
    const float Nt = std::trunc(a_(fixarg::TubeCount));
    const float ao = R(rec::LimitRadius);
    // Twice the axial stiffness of the bundle per unit of plate area. It turns a difference in
    // foundation pressure into the displacement w1 below.
    const float stiff = 2.f * Nt * R(rec::TubeStiffness) / (kPi * ao * ao);
    // Ft carried from ao out to the shell radius. When the two radii are equal it matches Ft at
    // the last scan point.
    const float rim = Xa4 / 2.f * (R(rec::ZwShell) * Q3 + R(rec::ZdShell));
    // The stress below divides by xt - xs, so equal area fractions give 0 stress just as the
    // switch does.
    const bool noTubeStress = in(in::ScanTubeStressOff) == kOn || xt == xs;
    const float step = Xa / static_cast<float>(N);
    // The table must be filled before at(j) is used. x below grows by this same step, which keeps
    // the Kelvin values and x on the same point. Xa = 4 with 50 points gives steps of 0.08, from
    // 0.08 up to 4.
    s_.scanKelvin.prepare(step, N);
    // The extremes are kept in locals through the scan and stored once at its end.
    struct AtMoment {
        float Fm, x, psi1, psi2, Qm, Qv;
    } atM{};
    struct AtShear {
        float Fq, x, Qa, Qb;
    } atQ{};
    float stMin = 0.f, stMax = 0.f, fmMax = 0.f, fqMax = 0.f;
    float x = 0.f;
    FixTshPlate& p = s_.plate;
    for (long j = 1; j <= N; ++j) {
        x += step;
        const Kelvin k(s_.scanKelvin.at(j));
        const float psi1 = k.psi1(x, nu), psi2 = k.psi2(x, nu);
        // At the rim Qm is 1 and Qv is 0, so Fm ends at Q3 / 2. This is a quick check after a
        // change to the formulas.
        const float Qm = (ka.beip * psi2 - ka.berp * psi1) / Za;
        const float Qv = (psi1a * psi2 - psi2a * psi1) / (Xa * Za);
        const float Fm = (Qv + Q3 * Qm) / 2.f;
        const float Zd = (psi2a * k.ber + psi1a * k.bei) / (Xa3 * Za);
        const float Zw = (ka.berp * k.ber + ka.beip * k.bei) / (Xa2 * Za);
        const float Ft = (Zd + Q3 * Zw) * Xa4 / 2.f;
        const float st = noTubeStress ? 0.f : (Ps * xs - Pt * xt - Pe * Ft) / (xt - xs);
        const float Qa = Xa * (ka.berp * k.beip - ka.beip * k.berp) / Za;
        const float Qb = (psi2a * k.beip - psi1a * k.berp) / Za;
        // At the rim Qa is 0 and Qb is 1, so Fq ends at 1 whatever Q3 is. The largest |Fq| is
        // therefore at least about 1, apart from rounding.
        const float Fq = Q3 * Qa + Qb;
        // The first point sets all extremes, so a stress that is negative throughout keeps a
        // negative maximum instead of the initial 0. The comparisons are strict, so of two equal
        // points the one nearer the centre stays.
        const bool first = j == 1;
        if (first) p.w1 = stiff > 0.f ? (rim - Ft) * Pe / stiff : 0.f;
        if (first || Ft < p.ftMin) p.ftMin = Ft, p.xFtMin = x;
        if (first || Ft > p.ftMax) p.ftMax = Ft, p.xFtMax = x;
        if (first || st < stMin) stMin = st;
        if (first || st > stMax) stMax = st;
        if (first || std::fabs(Fm) > fmMax) {
            fmMax = std::fabs(Fm);
            atM = {Fm, x, psi1, psi2, Qm, Qv};
        }
        if (first || std::fabs(Fq) > fqMax) {
            fqMax = std::fabs(Fq);
            atQ = {Fq, x, Qa, Qb};
        }
    }
    if (N < 1) return;
    R(rec::TubeStressMin) = stMin;
    R(rec::TubeStressMax) = stMax;
    // The magnitude goes on to the stresses, while the signed value is stored beside the terms of
    // its own point. The sign of the bending stress thus comes from Pe.
    Fm_ = fmMax;
    R(rec::FmSigned) = atM.Fm;
    R(rec::MomentX) = atM.x;
    R(rec::Psi1AtMomentX) = atM.psi1;
    R(rec::Psi2AtMomentX) = atM.psi2;
    R(rec::QmAtMomentX) = atM.Qm;
    R(rec::QvAtMomentX) = atM.Qv;
    FqMax_ = fqMax;
    R(rec::FqSigned) = atQ.Fq;
    R(rec::QaAtShearX) = atQ.Qa;
    R(rec::QbAtShearX) = atQ.Qb;
    R(rec::ShearX) = atQ.x;
}

// The order of the steps is fixed by what they read from the record and from c_. A value that
// would make a later division or root meaningless ends the case through stop().
FixTshCase Plate::run() {
    const float h = s_.h;
    const float muStar = R(rec::EffLigament), mu = R(rec::Ligament);
    // The tests are written as "not greater than zero" so that a NaN stops the case too; a plain
    // "<= 0" would let it through.
    if (!(mu > 0.f)) return stop("ligament efficiency mu", mu);
    if (!(muStar > 0.f)) return stop("effective ligament efficiency mu*", muStar);
    hgNet_ = groove();
    const float hNet = h - hgNet_;
    R(rec::NetThickness) = hNet;
    if (!(hNet > 0.f)) return stop("thickness under the groove h - h'g", hNet);

    // Effective elastic constants.
    std::int64_t flag = 1;
    const EffectiveConstants ec =
        EFFELC(e_, muStar, h, a_(fixarg::Pitch), e_.tubeLayout.patternCode, flag);
    const float nu = ec.nu, nuT = R(rec::TshPoisson);
    nuStar_ = nu;
    R(rec::EffModulusRatio) = ec.eRatio;
    R(rec::EffPoisson) = nu;
    R(rec::HOverP) = ec.hOverP;
    R(rec::PlateModulusTerm) = ec.eRatio * (1.f - nuT * nuT) / (1.f - nu * nu);
    const float E = R(rec::TshModulus);
    const float Estar = E * ec.eRatio;
    R(rec::EffModulus) = Estar;

    // Bundle parameter Xa.
    const float Nt = std::trunc(a_(fixarg::TubeCount));
    const float Et = s_.caseTubeModulus, tt = s_.tt, dt = s_.dt;
    const float ao = R(rec::LimitRadius), ao2 = ao * ao, L = R(rec::TubeLengthBetween);
    // Ratio of bundle stiffness to plate stiffness. It uses the full h, not the thickness under
    // the groove. At equal E*, doubling h divides Xa^4 by 8 and Xa by about 1.68. A zero length or
    // modulus makes it infinite or NaN, which the next test catches.
    const float xa4 =
        24.f * (1.f - nu * nu) * Nt * Et * tt * (dt - tt) * ao2 / (Estar * L * h * h * h);
    if (!(xa4 > 0.f) || !std::isfinite(xa4)) return stop("bundle parameter Xa^4", xa4);
    const float Xa = std::sqrt(std::sqrt(xa4));
    Xa_ = Xa;
    R(rec::Xa) = Xa;

    // F, the rotation term and Phi.
    const float Do = R(rec::LimitDiameter), A = R(rec::TshOutsideDiameter);
    const float K = A / Do;
    R(rec::DiameterRatio) = K;
    if (!(K > 0.f)) return stop("diameter ratio K = A/Do", K);
    const float lamS = R(rec::LambdaShell), lamC = R(rec::LambdaChannel);
    // The rim adds E ln K, which is 0 for K = 1, when the plate ends at the limit diameter. Shell
    // and channel come in through their lambda terms.
    const float F = (1.f - nu) / Estar * (lamS + lamC + E * std::log(K));
    R(rec::FFactor) = F;
    const float bs = R(rec::BetaShell), bc = R(rec::BetaChannel);
    const float ts = R(rec::ShellThickness), tc = R(rec::ChannelThickness);
    const float nus = R(rec::ShellPoisson), nuc = R(rec::ChannelPoisson);
    const float as = R(rec::ShellRadius), ac = R(rec::ChannelRadius);
    const float EsR = R(rec::ShellModulusReduced), EcR = R(rec::ChannelModulusReduced);
    const float rot =
        2.f / (E * h * h * h) *
        (bs * ts * ts * ts * EsR * as / (1.f - nus * nus) * (bs * h + 1.f + bs * bs * h * h / 2.f) +
         bc * tc * tc * tc * EcR * ac / (1.f - nuc * nuc) * (bc * h + 1.f + bc * bc * h * h / 2.f));
    // Kept for the record and the case array; F and Phi are formed from the lambda terms and do
    // not use it. A value that is not finite is stored as 0.
    R(rec::RotationTerm) = std::isfinite(rot) ? rot : 0.f;
    const float Phi = (1.f + nu) * F;
    R(rec::Phi) = Phi;

    // Normalised rotation terms.
    const float rs = R(rec::ShellRadiusRatio), rc = R(rec::ChannelRadiusRatio);
    const float wsN = bs * bs * ts * ts * rs * rs * rs * (bs * h + 1.f) / (6.f * (1.f - nus * nus)) *
                      (1.f - nus / 2.f);
    const float wcN = bc * bc * tc * tc * rc * rc * rc * (bc * h + 1.f) / (6.f * (1.f - nuc * nuc)) *
                      (1.f - nuc / 2.f);
    R(rec::OmegaSNorm) = wsN;
    R(rec::OmegaCNorm) = wcN;
    R(rec::OmegaStarSNorm) = (rs * rs - 1.f) * (rs - 1.f) / 4.f - wsN;
    R(rec::OmegaStarCNorm) = (rc * rc + 1.f) * (rc - 1.f) / 4.f - (rs - 1.f) / 2.f - wcN;

    // Kelvin terms at Xa.
    const Kelvin ka(s_.scanKelvin.single(Xa));
    const float psi1a = ka.psi1(Xa, nu), psi2a = ka.psi2(Xa, nu);
    R(rec::Psi1AtXa) = psi1a;
    R(rec::Psi2AtXa) = psi2a;

    // Has to come before radialExpansion(), which reads the expansion temperature and coefficient
    // set here, and before S is read for the shear limit, since the operating cases replace the
    // allowable.
    temperatures();
    radialExpansion();

    // gamma_b.
    float gb = 0.f;
    const float Gc = s_.gasketDiameter;
    // A signed lever arm over Do, which stays 0 in configuration A. For Gc = 1000, a bolt circle
    // of 1080 and Do = 950 it is -80 / 950 = -0.084.
    if (config() == kConfigB) gb = (Gc - a_(fixarg::BoltCircle)) / Do;
    if (config() == kConfigC) gb = (Gc - R(rec::ChannelGasketDiameter)) / Do;
    if (config() == kConfigD) gb = (Gc - s_.shellGasketDiameter) / Do;
    R(rec::GammaB) = gb;

    // The Z coefficients at Xa.
    const float Za = ka.beip * psi2a - ka.berp * psi1a;
    Za_ = Za;
    R(rec::Za) = Za;
    // All Z coefficients below divide by Za, and so do the Qm, Qv and Ft terms of the scan.
    if (Za == 0.f || !std::isfinite(Za)) return stop("Kelvin coefficient Za", Za);
    const float Xa2 = Xa * Xa, Xa4 = Xa2 * Xa2;
    const float Zd = (ka.ber * psi2a + ka.bei * psi1a) / (Xa2 * Xa * Za);
    const float Zv = (ka.berp * psi2a + ka.beip * psi1a) / (Xa2 * Za);
    const float Zm = (ka.berp * ka.berp + ka.beip * ka.beip) / (Xa * Za);
    const float Zw = (ka.berp * ka.ber + ka.beip * ka.bei) / (Xa2 * Za);
    R(rec::Zd) = Zd;
    R(rec::Zv) = Zv;
    R(rec::Zm) = Zm;
    R(rec::Zw) = Zw;
    // The factor rs - 1 moves the coefficients from the edge of the perforated region to the shell
    // radius; with rs = 1 they equal Zw and Zd.
    R(rec::ZwShell) = Zw + (rs - 1.f) * Zm;
    R(rec::ZdShell) = Zd + (rs - 1.f) * Zv;
    // The divisor shared by Q1, U and Q2. It measures how far the rim restrains the rotation of
    // the plate edge.
    const float den = 1.f + Phi * Zm;
    if (den == 0.f || !std::isfinite(den)) return stop("divisor 1 + Phi Zm", den);
    const float Q1 = (rs - 1.f - Phi * Zv) / den;
    const float QZ1 = (Zd + Q1 * Zw) * Xa4 / 2.f;
    const float QZ2 = (Zv + Q1 * Zm) * Xa4 / 2.f;
    const float U = (Zw + (rs - 1.f) * Zm) * Xa4 / den;
    R(rec::Q1) = Q1;
    R(rec::QZ1) = QZ1;
    R(rec::QZ2) = QZ2;
    R(rec::UFactor) = U;
    if (elasticDesign()) c_.q1 = Q1;

    // Needed before Pw and Q2, which read the starred terms from c_.
    omegas(h);

    // The parts of the equivalent pressure.
    const float Ps = s_.casePs, Pt = s_.casePt;
    const float Pw = -U / ao2 * (c_.omegaStarS * Ps - c_.omegaStarC * Pt);
    R(rec::OmegaPressure) = Pw;
    // Cases above 4 take the seating load and the others the operating load. Configuration A has
    // no flange load here, and B and C drop it in case 2 unless the input asks for both loads.
    float W = n() > 4 ? s_.seatingLoad : s_.operatingLoad;
    if (config() == kConfigA) W = 0.f;
    if ((config() == kConfigB || config() == kConfigC) && n() == 2 &&
        in(in::UntubedBothLoads) != 1.f)
        W = 0.f;
    Wstar_ = W;
    e_.uhx.caseArrays(uhxcase::flangeLoadWord(n(), std::clamp(s_.index, 1L, 2L))) = W;
    const float PW = -U * gb * W / (2.f * kPi * ao2);
    R(rec::FlangePressure) = PW;
    const float PsR = R(rec::RadialShellPressure), PcR = R(rec::RadialChannelPressure);
    // Recorded for the report arrays. The radial expansion reaches Pe through the term kept in
    // c_.prim, not through this one.
    const float radial = U * (PsR * wsN - PcR * wcN);
    R(rec::RadialRotationPressure) = radial;
    const float Kt = R(rec::TubeStiffness);
    const float gamma = R(rec::BandThickness) > 0.f ? R(rec::BandDiffExpansion) : R(rec::DiffExpansion);
    // The axial force of the whole bundle for the differential expansion gamma, spread over the
    // area of radius ao. Shells with thickened bands use the band value of gamma.
    const float Pg = Nt * Kt / (kPi * ao2) * gamma;
    R(rec::GammaPressure) = Pg;
    const float xs = R(rec::ShellAreaFraction), xt = R(rec::TubeAreaFraction);
    const float nut = R(rec::TubePoisson), J = R(rec::JointFactor), Kst = R(rec::StiffnessRatio);
    const float JK = J * Kst;
    // Both effective pressures below divide by J Ks,t, so it must be positive and finite.
    if (!(JK > 0.f) || !std::isfinite(JK)) return stop("joint and stiffness product J Ks,t", JK);
    const float Ptp = (xt + 2.f * (1.f - xt) * nut + 1.f / JK) * Pt;
    R(rec::TubeSidePressureEff) = Ptp;
    float nusEff = nus;
    const bool kettle =
        m_.M(cells::general::ExchangerKind) ==
            static_cast<float>(code::ExchangerKind::FixedTubesheets) &&
        m_.M(col::TypeCode, slot::Shell) == static_cast<float>(code::kKettleShellCode60);
    if (kettle) {
        // nu's of the kettle shell model's latest call (nu s when it could not form one).
        const float v = e_.uhx.kettle.shell(kettleshell::EffectivePoisson);
        if (std::isfinite(v) && v > 0.f) nusEff = v;
        // An input Poisson's ratio wins over the kettle model, which in turn wins over the plain
        // shell value.
        if (in(in::ShellPoissonGiven) > 0.f) nusEff = in(in::ShellPoissonGiven);
    }
    const float Ds = R(rec::ShellDiameter), DJ = R(rec::BellowsDiameter);
    // With rs = 1 the term in rs squared vanishes, and with J = 1 so does the bellows term, which
    // leaves the area and Poisson parts.
    const float Psp = (xs + 2.f * (1.f - xs) * nut + 2.f / Kst * (Ds / Do) * (Ds / Do) * nusEff -
                       (rs * rs - 1.f) / JK - (1.f - J) / (2.f * JK) * (DJ * DJ - Ds * Ds) / (Do * Do)) *
                      Ps;
    R(rec::ShellSidePressureEff) = Psp;
    const float peDen = 1.f + JK * (QZ1 + (rs - 1.f) * QZ2);
    if (peDen == 0.f || !std::isfinite(peDen))
        return stop("divisor of the equivalent pressure", peDen);
    const float sum = Psp - Ptp + Pg + PW + Pw;
    float Pe = JK / peDen * sum;
    // A joint without axial stiffness in the second variant of the design cases.
    if (m_.M(col::TypeCode, slot::ExpansionJoint) == code::uhx::kJointType91 &&
        m_.M(col::Material, slot::ExpansionJoint) > 0.f && designCase() && s_.variant == 2 &&
        elasticDesign() && m_.M(cells::expjoint::ZeroStiffnessJointForm) == kOn &&
        (Ps != 0.f || Pt != 0.f)) {
        // This is the general formula in the limit of J Ks,t going to 0: the expansion, flange and
        // rotation parts fade out, and only those parts of the pressures divided by J Ks,t remain.
        // For rs = 1 and dj = 1.1 it gives Pe = -0.105 Ps - Pt.
        const float dj = DJ / Do;
        Pe = (1.f - 0.5f * (rs * rs + dj * dj)) * Ps - Pt;
        shearArray(uhxfix::env::ZeroJointPeArray) = Pe;
    }
    // Formed on the elastic design pass and reused by the others, like the rotation terms. It is 0
    // when the radial pressures are.
    if (elasticDesign())
        c_.prim = static_cast<float>(s_.radialExpansion) <= kBandsNeeded
                      ? 0.f
                      : U / ao2 * (c_.omegaS * PsR - c_.omegaC * PcR);
    R(rec::Prim) = c_.prim;
    if (s_.radialExpansion == 2) Pe = JK / peDen * (sum + c_.prim);
    if (!std::isfinite(Pe)) return stop("equivalent pressure Pe", Pe);
    Pe_ = Pe;
    R(rec::Pe) = Pe;
    if (elasticDesign()) c_.pe = Pe;

    // Shear diameter.
    const float S = R(rec::TshAllowable);
    const float limit = kShearLimitFactor * S * mu * h / Do;
    R(rec::ShearPressureLimit) = limit;
    // Up to the limit the shear is taken at Do, above it at the shear diameter, unless the option
    // asks for that diameter throughout. With S = 138, mu = 0.25, h = 50 and Do = 1000 the limit
    // is 5.52.
    const float Dtau = (std::fabs(Pe) <= limit && in(in::ShearDiameterChoice) != kOn)
                           ? Do
                           : s_.shearDiameter;
    // stresses() reads the diameter back from this array, so it has to be stored before that call.
    shearArray(uhxfix::env::ShearDiameterArray) = Dtau;
    shearArray(uhxfix::env::AbsPeArray) = std::fabs(Pe);
    shearArray(uhxfix::env::ShearLimitArray) = limit;

    // Q2 and Q3.
    float q2sum = c_.omegaStarS * Ps - c_.omegaStarC * Pt + gb * W / (2.f * kPi);
    if (s_.radialExpansion == 2) q2sum -= c_.omegaS * PsR - c_.omegaC * PcR;
    const float Q2 = q2sum / den;
    Q2_ = Q2;
    R(rec::Q2) = Q2;
    if (elasticDesign()) c_.q2 = Q2;
    // Without a Pe the ratio has no meaning; Q3 is set to 0 and stresses() works from Q2 directly.
    Q3_ = Pe != 0.f ? Q1 + 2.f * Q2 / (Pe * ao2) : 0.f;
    R(rec::Q3) = Q3_;

    // The radial scan: its extremes start at 0 and stay there without a Pe.
    Fm_ = FqMax_ = 0.f;
    // Cleared first because the record and the plate state are shared between cases: a case with
    // Pe = 0 skips the scan and would otherwise show the extremes of the case before it.
    s_.plate.ftMin = s_.plate.ftMax = s_.plate.xFtMin = s_.plate.xFtMax = s_.plate.w1 = 0.f;
    s_.plate.points = 0;
    for (long w : {rec::TubeStressMin, rec::TubeStressMax, rec::FmSigned, rec::MomentX,
                   rec::Psi1AtMomentX, rec::Psi2AtMomentX, rec::QmAtMomentX, rec::QvAtMomentX,
                   rec::FqSigned, rec::QaAtShearX, rec::QbAtShearX, rec::ShearX})
        R(w) = 0.f;
    if (Pe != 0.f) scan(ka, psi1a, psi2a);
    R(rec::Fm) = Fm_;
    R(rec::FqMax) = FqMax_;

    FixTshPlate& p = s_.plate;
    p.Xa = Xa, p.Pe = Pe, p.Q1 = Q1, p.Q2 = Q2, p.Q3 = Q3_, p.Fm = Fm_;

    // Case arrays of the terms.
    caseArray(ld::ShellSidePressureEff) = Psp;
    caseArray(ld::TubeSidePressureEff) = Ptp;
    caseArray(ld::GammaPressure) = Pg;
    caseArray(ld::RadialRotationPressure) = radial;
    caseArray(ld::FlangePressure) = PW;
    caseArray(ld::OmegaPressure) = Pw;
    caseArray(ld::Pe) = Pe;
    caseArray(ld::Q3) = Q3_;
    caseArray(ld::Fm) = Fm_;
    caseArray(ld::GrooveDepthNet) = hgNet_;
    caseArray(ld::RotationTerm) = R(rec::RotationTerm);
    caseArray(ld::Phi) = Phi;
    caseArray(ld::Q1) = Q1;
    caseArray(ld::QZ1) = QZ1;
    caseArray(ld::UFactor) = U;
    caseArray(ld::QZ2) = QZ2;
    caseArray(ld::Q2) = Q2;
    caseArray(ld::FFactor) = F;
    caseArray(ld::Prim) = c_.prim;
    // Copies that later plastic passes leave alone, so the elastic results stay readable after the
    // plain arrays have been overwritten.
    if (elasticDesign()) {
        caseArray(ld::PeElastic) = Pe;
        caseArray(ld::FFactorElastic) = F;
        caseArray(ld::PhiElastic) = Phi;
        caseArray(ld::Q1Elastic) = Q1;
        caseArray(ld::QZ1Elastic) = QZ1;
        caseArray(ld::QZ2Elastic) = QZ2;
        caseArray(ld::UFactorElastic) = U;
        caseArray(ld::FlangePressureElastic) = PW;
        caseArray(ld::OmegaPressureElastic) = Pw;
        caseArray(ld::Q2Elastic) = Q2;
        caseArray(ld::Q3Elastic) = Q3_;
        caseArray(ld::FmElastic) = Fm_;
    }
    stresses();
    // stresses() leaves before the shear part on this same condition, so the two tests must stay
    // alike: the returned code tells the caller that this case ended without shear results.
    if (s_.hingedJoint && designCase() && (s_.shellPlastic || s_.channelPlastic))
        return FixTshCase::HingedEnd;
    return FixTshCase::Ready;
}

// A required thickness 2 ao / sqrt(allowable |mu*| / (1.5 |Fm| |Pe|)) + h'g; h'g without a
// moment or pressure, 0 without an allowable.
float bendingThickness(float allowable, float ao, float muStar, float Fm, float Pe, float hg) {
    if (Fm == 0.f || Pe == 0.f) return hg;
    if (!(allowable > 0.f)) return 0.f;
    // The bending stress formula solved for the thickness, with Fm and Pe held at their values for
    // the present h. For an allowable of 207, mu* = 0.4, Fm = 0.2, Pe = 3 and ao = 500 the root is
    // 9.59 and the thickness 104.3, plus the groove.
    const float r = 2.f * ao / std::sqrt(allowable * std::fabs(muStar) /
                                          (1.5f * std::fabs(Fm) * std::fabs(Pe))) +
                    hg;
    return std::isfinite(r) ? r : 0.f;
}

void Plate::stresses() {
    const float h = s_.h, hNet = h - hgNet_;
    const float muStar = R(rec::EffLigament), mu = R(rec::Ligament);
    const float ao = R(rec::LimitRadius);
    const float Pe = Pe_, Fm = Fm_;
    // With a Pe the stress follows from Fm. Without one only the edge moment bends the plate,
    // giving 6 Q2 / (mu* h^2). Both use the thickness under the groove.
    const float sigma = Pe != 0.f ? 1.5f * Fm / muStar * (2.f * ao / hNet) * (2.f * ao / hNet) * Pe
                                  : 6.f * Q2_ / (muStar * hNet * hNet);
    R(rec::BendingStress) = sigma;
    if (!s_.secondPass) caseArray(ld::BendingStress) = sigma;
    if (elasticDesign()) caseArray(ld::BendingStressElastic) = sigma;
    const float S = R(rec::TshAllowable);
    float allowable = kDesignBending * S;
    if (designCase()) {
        R(rec::BendingFactor) = kDesignBending;
        R(rec::TubeAllowableFactor) = 1.f;
        // Stored in the design cases and read below in the operating cases too, so a design case
        // of this tubesheet must have run first.
        c_.designDouble = 2.f * S;
    } else {
        const float sps = R(rec::TshDoubledYield);
        // For S = 138 the value 3 S is 414. An SPS of 400 leaves 414 with factor word 3, while an
        // SPS of 450 raises the allowable to 450 with factor word 2.
        allowable = std::max(kOperatingBending * S, sps);
        R(rec::BendingFactor) = sps > kOperatingBending * S ? kSpsGoverns : kOperatingBending;
        R(rec::TubeAllowableFactor) = 2.f;
    }
    R(rec::BendingAllowable) = allowable;
    caseArray(ld::BendingAllowable) = allowable;
    const float reqBending = bendingThickness(allowable, ao, muStar, Fm, Pe, hgNet_);
    const float reqDouble = bendingThickness(c_.designDouble, ao, muStar, Fm, Pe, hgNet_);
    caseArray(ld::RequiredBending) = reqBending;
    caseArray(ld::RequiredBendingDouble) = reqDouble;
    const bool givenOnDesign = s_.givenThickness > 0.f && !s_.secondPass;
    if (std::fabs(sigma) > allowable) {
        // For a thickness given by the user, overstress outside the second pass is noted in
        // givenThicknessFailed, and the bending flag keeps its earlier value. Otherwise the flag
        // itself is set.
        if (givenOnDesign)
            s_.givenThicknessFailed = 1.f;
        else
            failure(fl::BendingCheck) = 1;
    } else {
        failure(fl::BendingCheck) = 0;
    }
    if (elasticDesign()) {
        caseArray(ld::RequiredBendingElastic) = reqBending;
        caseArray(ld::RequiredBendingDoubleElastic) = reqDouble;
    }
    if (s_.hingedJoint && designCase() && (s_.shellPlastic || s_.channelPlastic)) return;

    // Shear.
    const float Dtau = fx_.cases(
        uhxfix::env::shearArrayElement(uhxfix::env::ShearDiameterArray, cond(), n(), s_.index,
                                       s_.variant));
    // Both shear stresses use the full h. They differ by the factor FqMax_, so the force-based one
    // is normally no smaller than the basic one; with Pe = 0 both are 0.
    const float tau0 = 1.f / (4.f * mu) * (Dtau / h) * Pe;
    const float tauq = FqMax_ / (4.f * mu) * (Dtau / h) * Pe;
    const float tau = in(in::BasicShearFormula) == kBasicShear ? tau0 : tauq;
    R(rec::ShearStressBasic) = tau0;
    R(rec::ShearStress) = tau;
    caseArray(ld::ShearStressBasic) = tau0;
    caseArray(ld::ShearStressForce) = tauq;
    caseArray(ld::ShearStress) = tau;
    const float tauAllow = R(rec::ShearAllowable);
    caseArray(ld::ShearAllowable) = tauAllow;
    float reqShear = hgNet_;
    // The basic formula solved for h, without FqMax_. Dtau = 1000, |Pe| = 3, mu = 0.25 and an
    // allowable of 110.4 need 27.2 plus the groove. No pressure leaves the groove depth, and no
    // allowable gives 0.
    if (Pe != 0.f) reqShear = tauAllow > 0.f ? Dtau * std::fabs(Pe) / (4.f * mu * tauAllow) + hgNet_ : 0.f;
    if (!std::isfinite(reqShear)) reqShear = 0.f;
    caseArray(ld::RequiredShear) = reqShear;
    // The larger of the two requirements is filed by condition: condition 1 is the corroded one,
    // any other counts as new.
    R(cond() == 1 ? rec::RequiredCorroded : rec::RequiredNew) = std::max(reqBending, reqShear);
    if (std::fabs(tau) > tauAllow) {
        failure(fl::ShearCheck) = 1;
        // Unlike in the bending check, the shear flag is set as well when the thickness was given.
        if (givenOnDesign) s_.givenThicknessFailed = 1.f;
    } else {
        failure(fl::ShearCheck) = 0;
    }
}

}  // namespace

// A new object per call starts the pass quantities at 0, so what one call leaves for the next
// passes through the engine's state and c_.
FixTshCase fixedCasePlate(Engine& e, FixTshArgs& a) { return Plate(e, a).run(); }

// Runs the temperature step by itself. It needs s_.h, the case number and the component to be set,
// but none of the results of run().
void fixedPlateTemperatures(Engine& e, FixTshArgs& a) { Plate(e, a).temperatures(); }

}  // namespace kalvo
