// Fixed tubesheet by the RUVOZ rules: the quantities of each trial thickness (corroded
// geometry, ligament efficiencies, stress limits, flanged extension, groove rules) and of
// each load-case evaluation (stiffnesses, effective elastic constants, chart coefficients).
// Every value reaches its record word finite: a quotient whose divisor is 0 or not finite is
// 0, and a non-finite value is written as 0.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/ruvozfix.h"
#include "core/words.h"
#include "engine.h"
#include "run/numeric.h"
#include "tubesheets/ruvoz/chartfit.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/fixed.h"
#include "tubesheets/ruvoz/ruvoz_charts.h"
#include "tubesheets/ruvoz/ruvoz_formulas.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;
namespace bu = cells::bundle;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kPerMillion = 1e6f;
constexpr float kShearFactor = 0.8f;
constexpr float kPressureFactor = 2.f, kThermalFactor = 3.f;      // bending limits / S
constexpr float kPressureFactorExt = 1.5f, kThermalFactorExt = 2.25f;  // configuration 2
// Goes into the record word as a marker when the wall counts; the ligament itself adds the full
// wall, not 0.9 of it.
constexpr float kTubeWallCounts = 0.9f;
constexpr float kHalfModulus = 0.5f;     // tubes softer than half the plate: no wall in mu_ch
constexpr float kChartPoisson = 0.3f;    // Poisson's ratio the charts are drawn for
constexpr float kBandFactor = 1.8f;      // band length 1.8 sqrt((D_s + e_b) e_b)
constexpr float kTriangularLane = 0.866f;
constexpr float kLaneInches = 0.625f, kLaneInchesMethod3 = 0.75f;
constexpr float kLaneCap = 4.f;          // U_L at most 4 p
constexpr float kEquivalentShare = 0.85f;
constexpr float kShellBelow = 0.9f, kShellAbove = 1.1f;
constexpr float kMethod3 = 3.f;
// Takes the place of k when C_3 and C_4 are read from charts 28 and 29 at low X_a.
constexpr float kChartEdgeParameter = 1000.f;
constexpr float kXaLow = 2.f, kXaHigh = 20.f;
constexpr float kTubeLimitFactor = 1.5f, kShellLimitFactor = 3.f;
constexpr float kSquarePattern = 2.f;    // pattern codes above 2 are square
constexpr std::int64_t kUpward = 1;
constexpr long kJointOptionA = 3, kJointOptionB = 8;  // tube wall counts in the ligament

// Zero doubles as "no value" further on: the divisions go through quot and later steps test for >
// 0, so a failed quantity drops out instead of spreading NaN through the records.
float fin(float v) { return std::isfinite(v) ? v : 0.f; }
// a / b, 0 when b is 0 or the quotient is not finite.
float quot(float a, float b) { return b != 0.f ? fin(a / b) : 0.f; }

// Works directly on the engine's fixed-tubesheet state: p_ and t_ are references into it, so what
// plate() stores is still there when a later Terms object runs evaluate(). Only reported_ belongs
// to the object itself.
class Terms {
  public:
    explicit Terms(Engine& e) : e_(e), s_(e.ruvoz.fixed), p_(s_.plate), t_(s_.terms) {}
    void plate(float& h);
    void evaluate(float h, long pass);

  private:
    // Reads are unguarded and return copies. Writes go through setW, A and B, each of which passes
    // the value through fin, so a new record word should be written through them too.
    float W(long w) const { return e_.store.work(w); }
    void setW(long w, float v) { e_.store.work(w) = fin(v); }
    void A(long w, float v) { e_.store.out(w) = fin(v); }
    void B(long w, float v) { e_.store.in(w) = fin(v); }
    float getB(long w) const { return e_.store.in(w); }
    float in(long id) const { return e_.input.cell(id); }
    float rcw(long w) const { return e_.run.rc(w); }
    long config() const { return toInt(W(wk::Configuration)); }
    float passes() const { return in(in::TubePasses); }

    float chart(float number, float x, float c);
    void chartMissing(float number, float c);
    void plateConstants(float h);
    void stiffnesses(float h, long pass);
    void effectiveConstants(float h);
    void chartCoefficients();
    void jointTerms();
    void records(float h, long pass);

    Engine& e_;
    // Must stay declared ahead of p_ and t_, which the constructor binds to parts of s_; members
    // are initialised in declaration order.
    RuvozFixState& s_;
    RuvozFixPlate& p_;
    RuvozFixTerms& t_;
    bool reported_ = false;  // the evaluation's missing-chart line is written
};

// A chart value: the stand-in when one is set, else the engine's charts. A lookup that
// needed data the engine does not hold gives 0 and marks the edge-load values unavailable.
float Terms::chart(float number, float x, float c) {
    // Cleared before the look-up, so that a flag left by an earlier one is not taken for this
    // one's result.
    e_.uhx.ruvozChart.missing = false;
    const float v = s_.chart ? s_.chart(e_, number, x, c) : TSCHRT(e_, number, x, c);
    if (e_.uhx.ruvozChart.missing || !std::isfinite(v)) {
        chartMissing(number, c);
        return 0.f;
    }
    return v;
}

void Terms::chartMissing(float number, float c) {
    // Set ahead of the early return, so every missing value marks the evaluation while just the
    // first one writes a line.
    t_.edgeLoadAvailable = false;
    if (reported_) return;
    reported_ = true;
    // Every evaluation of every pass meets the same missing chart value: once per run.
    ruvozStatusLineOnce(e_, kStatusLevel,
                        "RUVOZ fixed tubesheet: chart " + std::to_string(static_cast<int>(number)) +
                            ", curve " + std::to_string(c) +
                            ", has no value here; the edge-load values of this evaluation are not "
                            "available");
}

// Fills p_ with the values that depend on geometry and allowables, which evaluate() reads
// afterwards. h is in and out: the flanged extension of configuration 2 may raise it.
void Terms::plate(float& h) {
    const float cs = W(wk::ShellCorrosion), ct = W(wk::TubeCorrosion);
    p_.shellID = W(wk::ShellID) + 2.f * cs;
    // Two inside diameters are kept: shellID grows by corrosion alone, shellIDc by corrosion and
    // tolerance. With a bore of 1000, corrosion 3 and tolerance 0.3 they are 1006 and 1006.6, and
    // a wall of 12 leaves 8.7. The channel follows the same scheme.
    p_.shellIDc = W(wk::ShellID) + 2.f * (cs + W(wk::ShellTolerance));
    p_.shellWall = W(wk::ShellThickness) - cs - W(wk::ShellTolerance);
    p_.channelID = W(wk::ChannelID) + 2.f * ct;
    p_.channelIDc = W(wk::ChannelID) + 2.f * (ct + W(wk::ChannelTolerance));
    p_.channelWall = W(wk::ChannelThickness) - ct - W(wk::ChannelTolerance);
    p_.gasketDiameter = W(wk::GasketDiameter) > 0.f ? W(wk::GasketDiameter) : 0.f;
    if (config() == 1) {
        // The sum of two diameters over 4 is half their mean. The radius takes the diameters with
        // tolerance, the equivalent diameter those without, so it is not exactly twice the radius
        // unless the tolerances are 0.
        p_.radius = (p_.shellIDc + p_.channelIDc) / 4.f;
        p_.equivalentDiameter = (p_.shellID + p_.channelID) / 2.f;
    } else {
        // Outside configuration 1 the channel bore has no part here: the shell alone sets the
        // radius, and the gasket diameter, 0 when none is given, enters the equivalent diameter.
        p_.radius = p_.shellIDc / 2.f;
        p_.equivalentDiameter = (p_.shellID + p_.gasketDiameter) / 2.f;
    }
    B(rb::ShellBelow, kShellBelow * p_.shellID);
    B(rb::ShellAbove, kShellAbove * p_.shellID);
    // Ligament efficiencies: the tube wall counts in the chart ligament only with the joint
    // options that let it and tubes at least half as stiff as the plate.
    const float pitch = W(wk::TubePitch), dt = W(wk::TubeOD), et = W(wk::TubeWall);
    p_.ligament = quot(pitch - dt, pitch);
    const long option = toInt(in(in::TubeJointType));
    // Written as a negated "less than", so tubes at exactly half the plate modulus still count:
    // for a plate of 193000 the wall counts from 96500 upwards.
    const bool wallCounts = (option == kJointOptionA || option == kJointOptionB) &&
                            !(W(wk::TubeModulus) < kHalfModulus * W(wk::TshModulus));
    // For pitch 25, tube diameter 19 and wall 2 the plain ligament is 6/25 = 0.24, and 8/25 = 0.32
    // with the wall counted. The plain value is kept in p_.ligament for its own record word.
    p_.chartLigament = wallCounts ? quot(pitch - dt + et, pitch) : p_.ligament;
    A(ra::TubeWallCounts, wallCounts ? kTubeWallCounts : 0.f);
    // Stress limits.
    const float s = W(wk::TshAllowable);
    // With S = 150 the shear limit is 120 in every configuration. The pressure and thermal limits
    // are 300 and 450, or 225 and 337.5 in configuration 2.
    const bool extension = config() == 2;
    p_.shearLimit = kShearFactor * s;
    p_.pressureLimit = (extension ? kPressureFactorExt : kPressureFactor) * s;
    p_.thermalLimit = (extension ? kThermalFactorExt : kThermalFactor) * s;
    // Flanged extension of configuration 2: an annular plate under the bolted joint's loads.
    p_.extensionRequired = 0.f;
    if (extension) {
        const float pressure = rcw(rc::TubeSideDesignPressure);
        B(rb::ExtensionPressure, pressure);
        AnnularPlateArgs args;
        args.a = W(wk::ExtensionOuterRadius);
        args.b = p_.channelID;
        args.r2 = W(wk::ExtensionLoadRadius);
        args.r1 = p_.gasketDiameter;
        args.nu = W(wk::TshPoisson);
        args.w = W(wk::ExtensionLineLoad);
        args.p = pressure;
        args.s1 = W(wk::TshAllowableRef);
        args.s2 = s;
        args.f = W(wk::ExtensionEdgeForce);
        const AnnularPlateResult r = ANNPLT(e_, args);
        p_.extensionRequired = fin(r.required);
        B(rb::ExtensionT1, r.t1);
        B(rb::ExtensionM1, r.m1);
        B(rb::ExtensionT2, r.t2);
        B(rb::ExtensionM2, r.m2);
        // A trial thickness below the extension's need is raised, and the caller sees it through
        // the reference. A thickness given by the user is left alone; the requirement is then just
        // recorded.
        if (h < p_.extensionRequired && !(W(wk::GivenThickness) > 0.f)) h = p_.extensionRequired;
        A(ra::ExtensionChannelDiameter, p_.channelID);
    }
    B(rb::ExtensionRequired, p_.extensionRequired);
    A(ra::ExtensionRequired, p_.extensionRequired);
    // Groove rules: no groove with one tube pass; the tube-side reduction keeps the groove
    // given; the rear tubesheet of up to two passes has no groove below the allowance.
    const float cts = W(wk::TshTubeSideAllowance);
    float groove = W(wk::GrooveDepth);
    if (passes() <= 1.f) groove = 0.f;
    // Taken before the rear-tubesheet test clears the groove. With a groove of 5, an allowance of
    // 3 and two passes, the rear tubesheet gets a reduction of 5 but a groove, and a groove below
    // the allowance, of 0. With four passes the groove stays 5, and 2 of it lies below the
    // allowance.
    p_.tubeSideReduction = std::max(groove, cts);
    if (s_.k == 2.f && passes() <= 2.f) groove = 0.f;
    p_.grooveBelowAllowance = std::max(groove - cts, 0.f);
    p_.groove = groove;
    setW(wk::GrooveDepth, groove);
    B(rb::TubeSideReduction, p_.tubeSideReduction);
    B(rb::GrooveBelowAllowance, p_.grooveBelowAllowance);
}

// Effective constants of the perforated plate from the charts (edge-load analysis).
void Terms::plateConstants(float h) {
    // The charts see the plate without its shell-side allowance and tube-side reduction: 50 less 3
    // and 5 is 42, a ratio of 1.68 at pitch 25. A negative remainder is replaced by one length
    // step, so that the cube in the rigidity keeps its sign.
    t_.hChart = h - W(wk::TshShellSideAllowance) - p_.tubeSideReduction;
    if (t_.hChart < 0.f) t_.hChart = rcw(rc::LengthStep);
    const float ratio = quot(t_.hChart, W(wk::TubePitch));
    const bool square = W(wk::TubePattern) > kSquarePattern;
    // The pattern picks the chart pair: 25 and 27 for square layouts, 24 and 26 for the others,
    // modulus first and Poisson's ratio second.
    const float eChart = square ? 25.f : 24.f, nuChart = square ? 27.f : 26.f;
    t_.chartModulus = W(wk::TshModulus) * chart(eChart, p_.chartLigament, ratio);
    // The chart value is scaled by the plate's own ratio over 0.3: a reading of 0.4 stays 0.4 for
    // a plate with 0.3 and becomes 0.36 for one with 0.27.
    t_.chartPoisson = W(wk::TshPoisson) * chart(nuChart, p_.chartLigament, ratio) / kChartPoisson;
    const float den = 12.f * (1.f - t_.chartPoisson * t_.chartPoisson);
    t_.chartRigidity = den > 0.f ? quot(t_.chartModulus * t_.hChart * t_.hChart * t_.hChart, den) : 0.f;
    // Catches a zero rigidity even when both look-ups returned something. The chart named is the
    // Poisson chart if a modulus was found, otherwise the modulus chart; if chart() has already
    // reported, no second line is written.
    if (!(t_.chartRigidity > 0.f)) {
        t_.chartRigidity = 0.f;
        chartMissing(t_.chartModulus > 0.f ? nuChart : eChart, ratio);
    }
}

// Edge stiffness of a cylinder: E e^2.5 / ([12 (1 - nu^2)]^0.75 sqrt(D + e)).
float edgeStiffness(float modulus, float wall, float poisson, float diameter) {
    // A part without wall has no edge stiffness; the test also keeps negative values out of the
    // power and the root. Worked: modulus 200000, wall 10, Poisson's ratio 0.3 and diameter 990
    // give about 333000.
    if (!(wall > 0.f) || !(diameter + wall > 0.f)) return 0.f;
    const float base = 12.f * (1.f - poisson * poisson);
    if (!(base > 0.f)) return 0.f;
    return fin(modulus * std::pow(wall, 2.5f) / (std::pow(base, 0.75f) * std::sqrt(diameter + wall)));
}

// Needs p_ from plate() and the band values from the set-up. It must run before effectiveConstants
// and jointTerms, which build on its foundation, edge and axial stiffnesses.
void Terms::stiffnesses(float h, long pass) {
    const float tref = W(wk::ReferenceTemp);
    // Expansion coefficients are held in millionths per degree. A tube value of 15 over a rise of
    // 180 degrees gives a strain of 0.0027.
    const float alphaT = W(wk::TubeExpansion) / kPerMillion, alphaS = W(wk::ShellExpansion) / kPerMillion;
    const float epsT = alphaT * (W(wk::TubeMetalTemp) - tref);
    const float epsS = alphaS * (W(wk::ShellMetalTemp) - tref);
    // The rounded total thickness, once there is one, takes precedence over the trial thickness.
    // The length runs between the inner faces, with the shell-side allowance taken off each plate:
    // 5000 with two plates of 53 and allowance 3 leaves 4900.
    const float total = getB(rb::RoundedTotal) > 0.f ? getB(rb::RoundedTotal) : h;
    const float len = W(wk::TubeLength) - 2.f * (total - W(wk::TshShellSideAllowance));
    t_.length = len;
    // Positive when the tubes grow more than the shell. This value without the band keeps its own
    // record word, since a band replaces t_.gamma below.
    t_.gamma = (epsT - epsS) * len;
    B(rb::GammaNoBand, t_.gamma);
    const float es = p_.shellWall, Es = W(wk::ShellModulus), Ds = p_.shellID;
    const float ks = quot(kPi * es * (Ds + es) * Es, len);
    t_.shellStiffness = ks;
    B(rb::ShellStiffness, ks);
    // Shell band: its length, the differential expansion and the shell stiffness with it.
    const float eb = getB(rb::BandWall), Eb = getB(rb::BandModulus);
    const bool band = eb > 0.f;
    if (band) {
        float lb = RNDINC(kBandFactor * std::sqrt(std::max((Ds + eb) * eb, 0.f)), kUpward,
                          rcw(rc::LengthStep));
        // A given band length can lengthen the band but not shorten it. For a diameter of 1000 and
        // a band wall of 20 the formula gives about 257 before rounding, so a given 300 wins and a
        // given 200 does not.
        lb = std::max(fin(lb), in(in::ShellBandLengthGiven));
        const float alphaB = getB(rb::BandExpansion) / kPerMillion;
        // There is a band at each end, hence 2 lb: that part of the shell expands with the band's
        // coefficient and the rest with the shell's own.
        t_.gamma = (W(wk::TubeMetalTemp) - tref) * alphaT * len -
                   (W(wk::ShellMetalTemp) - tref) * (alphaS * (len - 2.f * lb) + alphaB * 2.f * lb);
        // Bands and plain shell act as springs in series, so their compliances add. A band with
        // the shell's wall and modulus gives back the stiffness without a band, a handy check
        // after a change.
        const float compliance = quot(len - 2.f * lb, es * Es) + quot(2.f * lb, eb * Eb);
        t_.shellStiffness = quot(kPi * (Ds + es), compliance);
        B(rb::BandLength, lb);
        B(rb::BandShellStiffness, t_.shellStiffness);
        B(rb::BandGamma, t_.gamma);
    }
    const float nt = W(wk::TubeCount), dt = W(wk::TubeOD), et = W(wk::TubeWall), Et = W(wk::TubeModulus);
    // Axial stiffness of a single tube; the ratio after it compares the shell, band included, with
    // all the tubes together.
    t_.tubeStiffness = quot(kPi * et * (dt - et) * Et, len);
    t_.stiffnessRatio = quot(t_.shellStiffness, nt * t_.tubeStiffness);
    const float de = p_.equivalentDiameter, a = p_.radius;
    // Shares of the plate area left open: xa and xs deduct the tubes' outside area, xt just their
    // bore. For 400 tubes of 20 by 2 in a diameter of 1000, xs is 0.84 and xt is 0.8976.
    t_.xa = 1.f - quot(nt * dt * dt, 4.f * a * a);
    t_.xs = 1.f - nt * quot(dt, de) * quot(dt, de);
    t_.xt = 1.f - nt * quot(dt - 2.f * et, de) * quot(dt - 2.f * et, de);
    // The tube bundle as an elastic foundation under the plate. kwa and kw are the same quantity
    // on different diameters and agree when the equivalent diameter is twice the radius; kwa feeds
    // the edge-load analysis, kw feeds X_a and k.
    t_.kwa = quot(2.f * nt * Et * (dt - et) * et, a * a * len);
    t_.kw = quot(8.f * nt * t_.tubeStiffness, kPi * de * de);
    // Edge stiffnesses of shell (or band) and, integral with the plate, the channel.
    t_.kc = config() == 1 ? 2.f * edgeStiffness(W(wk::ChannelModulus), p_.channelWall,
                                                W(wk::ChannelPoisson), p_.channelID)
                          : 0.f;
    t_.ks = 2.f * (band ? edgeStiffness(Eb, eb, W(wk::ShellPoisson), Ds)
                        : edgeStiffness(Es, es, W(wk::ShellPoisson), Ds));
    // Edge-load analysis: tube-to-shell stiffness terms and the edge stiffnesses.
    const float shellArea = Es * (p_.shellIDc + es) * es;
    // Tube-to-shell axial stiffness; length and pi cancel out. It uses the plain shell wall, so a
    // band does not change it.
    t_.kts = quot(nt * Et * (dt - et) * et, shellArea);
    const float kj = W(wk::JointStiffness);
    // The joint's flexibility enters in pass 2 alone; in other passes it is 0 and ktsJ equals kts.
    // In pass 2 a joint as stiff as the shell doubles kts.
    t_.qJ = pass == 2 && kj > 0.f ? 1.f / kj : 0.f;
    t_.ktsJ = t_.kts * (quot(kPi * shellArea * t_.qJ, len) + 1.f);
    // Unlike t_.ks and t_.kc, these are single rather than doubled, use the diameters with
    // tolerance and leave the band out, so the two sets are not interchangeable.
    t_.ksEdge = edgeStiffness(Es, es, W(wk::ShellPoisson), p_.shellIDc);
    t_.kcEdge = config() == 2 ? 0.f
                              : edgeStiffness(W(wk::ChannelModulus), p_.channelWall,
                                              W(wk::ChannelPoisson), p_.channelIDc);
}

void Terms::effectiveConstants(float h) {
    // Untubed lane: given, or from the pass-partition lane, or the pattern's default; none
    // with one tube pass, at most 4 p.
    const float pitch = W(wk::TubePitch), dt = W(wk::TubeOD);
    float lane = e_.master.M(bu::PassLaneWidth);
    // A given lane is a clear width, so one tube diameter is added to it.
    if (e_.master.M(bu::PassLaneGiven) > 0.f) lane = e_.master.M(bu::PassLaneGiven) + dt;
    if (!(lane > 0.f)) {
        lane = W(wk::TubePattern) > kSquarePattern ? pitch : kTriangularLane * pitch;
        if (passes() > 1.f) {
            const float f = e_.master.M(cells::general::TshMethodSel) == kMethod3
                                ? kLaneInchesMethod3
                                : kLaneInches;
            // With 25.4 length units to the inch and tubes of 19 the lane is 15.875 + 19 = 34.875,
            // or 38.05 with method 3.
            lane = f * rcw(rc::LengthUnitsPerInch) + dt;
        }
    }
    // fin comes first because std::min would hand a NaN through. At pitch 25 the lane stops at
    // 100.
    lane = std::min(fin(lane), kLaneCap * pitch);
    if (passes() <= 1.f) lane = 0.f;
    t_.laneWidth = lane;
    // Effective pitch over the untubed lane within the outer tube limit D_o.
    const float dOuter = e_.master.M(bu::OuterTubeLimit);
    const float rest = dOuter > 0.f ? 1.f - quot(4.f * lane, kPi * dOuter * dOuter) : 0.f;
    // With one tube pass the lane is 0, rest is 1 and the pitch stays as it is. Without an outer
    // tube limit rest is 0, which leads to the fallback and its status line.
    if (rest > 0.f && std::isfinite(pitch / std::sqrt(rest))) {
        t_.pitchStar = pitch / std::sqrt(rest);
    } else {
        t_.pitchStar = pitch;
        ruvozStatusLine(e_, kStatusLevel,
                        "RUVOZ fixed tubesheet: the untubed lane leaves no effective pitch within "
                        "the outer tube limit; the tube pitch is used");
    }
    // The hole diameter comes from the set-up, where tube expansion has been allowed for. An
    // effective pitch of 25 and a hole of 17 give a ligament of 0.32.
    const float dstar = getB(rb::HoleDiameter);
    t_.ligamentStar = quot(t_.pitchStar - dstar, t_.pitchStar);
    std::int64_t flag = 1;
    const EffectiveConstants c = EFFELC(e_, t_.ligamentStar, h, pitch, W(wk::TubePattern), flag);
    t_.eRatio = fin(c.eRatio);
    t_.nuStar = fin(c.nu);
    B(rb::ThicknessRatio, c.hOverP);
    const float eStar = W(wk::TshModulus) * t_.eRatio;
    B(rb::EffectiveModulus, eStar);
    // This rigidity takes the full trial thickness, whereas chartRigidity is built on the reduced
    // hChart; beta belongs to the latter, X_a and k to this one.
    t_.rigidity = quot(eStar * h * h * h, 12.f * (1.f - t_.nuStar * t_.nuStar));
    t_.beta = t_.chartRigidity > 0.f ? fin(std::pow(quot(t_.kwa, t_.chartRigidity), 0.25f)) : 0.f;
    // Dimensionless plate parameter that chooses the charts below: kw over rigidity of 1.6e-7 has
    // the fourth root 0.02, and with an equivalent diameter of 1000 X_a is 10.
    t_.bigXa = t_.rigidity > 0.f
                   ? fin(std::pow(std::max(quot(t_.kw, t_.rigidity), 0.f), 0.25f) * p_.equivalentDiameter / 2.f)
                   : 0.f;
    const float den = std::pow(std::max(t_.kw, 0.f), 0.25f) * std::pow(std::max(t_.rigidity, 0.f), 0.75f);
    t_.k = quot(t_.ks + t_.kc, den);
    // Fills z1, z2 and z3 from X_a and k; jointTerms needs z1, so it has to run later.
    TSCFIT(t_.bigXa, t_.k, t_.z1, t_.z2, t_.z3);
}

void Terms::chartCoefficients() {
    const float xa = t_.bigXa, k = t_.k;
    auto& c = t_.c;  // C_1 to C_5 in c[0] to c[4]
    // The limits belong to the lower range: X_a of exactly 20 takes the middle set, exactly 2 the
    // last one. Note the argument order: charts 18 to 21 are read along k with X_a as the curve,
    // the others along X_a.
    if (xa > kXaHigh) {
        c[0] = chart(18.f, k, xa);
        c[1] = chart(20.f, k, xa);
        c[2] = chart(15.f, xa, k);
        c[3] = chart(17.f, xa, k);
        c[4] = chart(23.f, xa, k);
    } else if (xa > kXaLow) {
        c[0] = chart(19.f, k, xa);
        c[1] = chart(21.f, k, xa);
        c[2] = chart(15.f, xa, k);
        c[3] = chart(17.f, xa, k);
        c[4] = chart(22.f, xa, k);
    } else {
        c[0] = chart(28.f, xa, k);
        c[1] = chart(29.f, xa, k);
        c[2] = chart(28.f, xa, kChartEdgeParameter);
        c[3] = chart(29.f, xa, kChartEdgeParameter);
        c[4] = chart(22.f, xa, k);
    }
    // C_1 divides C_2 in the next step, so a zero here means no usable ratio: c21 becomes 0 and
    // the edge-load values are marked unavailable.
    if (c[0] == 0.f) chartMissing(xa > kXaLow ? (xa > kXaHigh ? 18.f : 19.f) : 28.f, xa > kXaLow ? xa : k);
    t_.c21 = quot(c[1], c[0]);
    const float kx = k * xa;
    // With k 0.5, X_a 10, C_3 0.4, C_4 0.3 and Poisson's ratio 0.3, kx is 5 and the result is 0.12
    // + 0.4 * 0.86 = 0.464. Without edge stiffness kx is 0 and so is the coefficient.
    t_.cm = kx > 0.f ? fin(2.f * c[3] / kx + c[2] * (1.f - (1.f - W(wk::TshPoisson)) / kx)) : 0.f;
}

void Terms::jointTerms() {
    // Expansion joint diameters: outside (the shell's when not given) and inside.
    float djo = W(wk::JointOD);
    if (!(djo > 0.f)) {
        djo = W(wk::ShellOD);
        // Written back so that records() copies the diameter actually used.
        setW(wk::JointOD, djo);
    }
    A(ra::JointMeanDiameter, (djo + W(wk::ShellOD)) / 2.f);
    // The ply from a bellows design, when there is one, otherwise the shell's uncorroded
    // thickness.
    const float wall = s_.jointWall > 0.f ? s_.jointWall : W(wk::ShellThickness);
    const float dji = djo - 2.f * wall;
    A(ra::JointInnerDiameter, dji);
    const float wj = getB(rb::JointHeight);
    const float Et = W(wk::TubeModulus), nuT = W(wk::TubePoisson), nuS = W(wk::ShellPoisson);
    const float dsc = p_.shellIDc;
    // The last term carries the joint's flexibility and vanishes outside pass 2, where qJ is 0.
    t_.as = t_.xa + 2.f * nuT * (1.f - t_.xa) + 2.f * nuS * t_.kts -
            quot(kPi * (t_.xt - t_.xa) * Et * wj * (dji * dji - dsc * dsc) * t_.qJ, 8.f * t_.length);
    t_.at = t_.xt + 2.f * nuT * (1.f - t_.xt) + t_.ktsJ;
    t_.agamma = t_.kwa / 2.f;
    const float kj = W(wk::JointStiffness);
    // The factor is 1 without a joint, and falls as the joint gets softer than the shell: shell
    // 900 and joint 100 give 0.1. The shell stiffness includes the band.
    t_.j = W(wk::JointPresent) < 1.f || !(kj > 0.f) ? 1.f : quot(1.f, 1.f + quot(t_.shellStiffness, kj));
    const float jk = t_.j * t_.stiffnessRatio;
    t_.zp = quot(jk, jk * t_.z1 + 1.f);
    const float ds = p_.shellID;
    const float dj = getB(rb::JointID) + 2.f * wj;
    // The joint's diameter matters through 1 - j, so with j = 1 the last term is 0 whatever
    // diameter and height the record holds.
    t_.ys = t_.xs + 2.f * nuT * (1.f - t_.xs) + 2.f * nuS * quot(1.f, t_.stiffnessRatio) -
            quot(1.f - t_.j, 2.f * jk) * quot(dj * dj - ds * ds, ds * ds);
    t_.yt = t_.xt + 2.f * nuT * (1.f - t_.xt) + quot(1.f, jk);
}

// Every quantity of the evaluation in its record word.
void Terms::records(float h, long pass) {
    auto wcopy = [&](long to, long from) { A(to, W(from)); };
    // The same two codes the set-up writes to this word; change them in both places.
    A(ra::LayoutCode, config() == 1 ? 16.f : 14.f);
    wcopy(ra::ShellPressure, wk::ShellPressure);
    wcopy(ra::TubePressure, wk::TubePressure);
    wcopy(ra::SecondShellPressure, wk::SecondShellPressure);
    wcopy(ra::SecondTubePressure, wk::SecondTubePressure);
    wcopy(ra::ShellDesignTemp, wk::ShellDesignTemp);
    wcopy(ra::ChannelDesignTemp, wk::ChannelDesignTemp);
    wcopy(ra::TshDesignTemp, wk::TshDesignTemp);
    wcopy(ra::ShellMetalTemp, wk::ShellMetalTemp);
    wcopy(ra::TubeMetalTemp, wk::TubeMetalTemp);
    wcopy(ra::ShellCorrosion, wk::ShellCorrosion);
    wcopy(ra::TubeCorrosion, wk::TubeCorrosion);
    wcopy(ra::TshShellSideAllowance, wk::TshShellSideAllowance);
    wcopy(ra::TshTubeSideAllowance, wk::TshTubeSideAllowance);
    wcopy(ra::ShellTolerance, wk::ShellTolerance);
    wcopy(ra::ChannelTolerance, wk::ChannelTolerance);
    A(ra::GrooveDepth, p_.groove);
    wcopy(ra::ShellExpansion, wk::ShellExpansion);
    wcopy(ra::TubeExpansion, wk::TubeExpansion);
    wcopy(ra::TshAllowableRef, wk::TshAllowableRef);
    wcopy(ra::TshAllowable, wk::TshAllowable);
    wcopy(ra::TubeAllowable, wk::TubeAllowable);
    wcopy(ra::TubeYield, wk::TubeYield);
    // Shell and channel allowables are read from where the set-up put them, not from the work
    // record: the test data set replaces these copies and leaves the work words as they were.
    A(ra::ShellAllowable, getB(rb::ShellAllowable322));
    A(ra::ChannelAllowable, s_.channelAllowable);
    wcopy(ra::TshMaterial, wk::TshMaterial);
    wcopy(ra::ShellMaterial, wk::ShellMaterial);
    wcopy(ra::ChannelMaterial, wk::ChannelMaterial);
    wcopy(ra::TubeMaterial, wk::TubeMaterial);
    wcopy(ra::TshModulus, wk::TshModulus);
    wcopy(ra::ShellModulus, wk::ShellModulus);
    wcopy(ra::ChannelModulus, wk::ChannelModulus);
    wcopy(ra::TubeModulus, wk::TubeModulus);
    wcopy(ra::TshPoisson, wk::TshPoisson);
    wcopy(ra::ShellPoisson, wk::ShellPoisson);
    wcopy(ra::ChannelPoisson, wk::ChannelPoisson);
    wcopy(ra::TubePoisson, wk::TubePoisson);
    A(ra::ChartModulus, t_.chartModulus);
    A(ra::ChartPoisson, t_.chartPoisson);
    for (long w : {ra::ShellDiameter, ra::ShellDiameter2}) A(w, p_.shellIDc);
    for (long w : {ra::ChannelDiameter, ra::ChannelDiameter2}) A(w, p_.channelIDc);
    for (long w : {ra::ShellWall, ra::ShellWall2}) A(w, p_.shellWall);
    for (long w : {ra::ChannelWall, ra::ChannelWall2}) A(w, p_.channelWall);
    wcopy(ra::TubeOD, wk::TubeOD);
    wcopy(ra::TubeWall, wk::TubeWall);
    wcopy(ra::TubeCount, wk::TubeCount);
    wcopy(ra::TubePitch, wk::TubePitch);
    A(ra::TubeLengthInner, t_.length);
    A(ra::GasketDiameter, p_.gasketDiameter);
    wcopy(ra::JointOD, wk::JointOD);
    wcopy(ra::TubeSpan, wk::TubeSpan);
    wcopy(ra::JointStiffness, wk::JointStiffness);
    A(ra::PlateRadius, p_.radius);
    A(ra::ChartLigament, p_.chartLigament);
    A(ra::ChartRigidity, t_.chartRigidity);
    A(ra::AreaRatioA, t_.xa);
    A(ra::AreaRatioT, t_.xt);
    A(ra::FoundationA, t_.kwa);
    A(ra::Beta, t_.beta);
    A(ra::Xa, t_.bigXa);
    A(ra::Kts, t_.kts);
    A(ra::KtsJ, t_.ktsJ);
    A(ra::ShellEdgeStiffness, t_.ksEdge);
    A(ra::ChannelEdgeStiffness, t_.kcEdge);
    A(ra::RotationRatio, t_.k);
    A(ra::Gamma, t_.gamma);
    A(ra::C1, t_.c[0]);
    A(ra::C2, t_.c[1]);
    A(ra::C3, t_.c[2]);
    A(ra::C4, t_.c[3]);
    A(ra::C5, t_.c[4]);
    A(ra::C21, t_.c21);
    A(ra::Cm, t_.cm);
    A(ra::JointHeight, getB(rb::JointHeight));
    A(ra::ThermalLimit, p_.thermalLimit);
    A(ra::PressureLimit, p_.pressureLimit);
    A(ra::ShearLimit, p_.shearLimit);
    const float st = W(wk::TubeAllowable);
    A(ra::TubeAllowable364, st);
    A(ra::TubeLimit, kTubeLimitFactor * st);
    A(ra::ConfigurationCopy, W(wk::Configuration));
    A(ra::PassIndex, static_cast<float>(pass));
    wcopy(ra::ThirdShellPressure, wk::ThirdShellPressure);
    wcopy(ra::ThirdTubePressure, wk::ThirdTubePressure);
    wcopy(ra::TubeLength, wk::TubeLength);
    A(ra::ChartRatio, quot(t_.hChart, W(wk::TubePitch)));
    A(ra::ShearFactor, kShearFactor);
    const bool extension = config() == 2;
    A(ra::PressureFactor, extension ? kPressureFactorExt : kPressureFactor);
    A(ra::ThermalFactor, extension ? kThermalFactorExt : kThermalFactor);
    // Written in configuration 2 alone; otherwise these words keep their earlier content, which is
    // 0 from the set-up's clearing.
    if (extension) {
        wcopy(ra::ExtensionOuterRadius, wk::ExtensionOuterRadius);
        wcopy(ra::ExtensionLoadRadius, wk::ExtensionLoadRadius);
        A(ra::ExtensionGasketDiameter, p_.gasketDiameter);
        wcopy(ra::ExtensionLineLoad, wk::ExtensionLineLoad);
        wcopy(ra::ExtensionLineLoad + 1, wk::ExtensionData66);
        wcopy(ra::ExtensionLineLoad + 2, wk::ExtensionData67);
        wcopy(ra::ExtensionLineLoad + 3, wk::ExtensionData68);
    }
    // CompRecIn.
    const float ss = getB(rb::ShellAllowable322), sc = s_.channelAllowable;
    B(rb::ShellAllowable33, ss);
    // Limits are 1.5 and 3 times the allowable: 110 gives 165 and 330. Several words repeat a
    // value under another number, so a change to one factor reaches them all through the
    // constants.
    B(rb::ShellLimit69, kTubeLimitFactor * ss);
    B(rb::ShellLimit119, kShellLimitFactor * ss);
    // Zero unless the channel is integral with the plate, while ChannelLimit242 gets the same
    // product in every configuration.
    B(rb::ChannelLimit169, config() == 1 ? kShellLimitFactor * sc : 0.f);
    B(rb::TubeAllowable233, st);
    B(rb::TubeLimit236, kTubeLimitFactor * st);
    B(rb::ShellAllowable237, ss);
    B(rb::ShellLimit240, kTubeLimitFactor * ss);
    B(rb::ShellLimit241, kShellLimitFactor * ss);
    B(rb::ChannelLimit242, kShellLimitFactor * sc);
    B(rb::ShellCorrodedID, p_.shellID);
    B(rb::ChannelCorrodedID, p_.channelID);
    B(rb::GasketDiameter, p_.gasketDiameter);
    B(rb::JointStiffness, W(wk::JointStiffness));
    B(rb::StiffnessRatio, t_.stiffnessRatio);
    B(rb::TubeStiffness, t_.tubeStiffness);
    B(rb::Foundation, t_.kw);
    B(rb::EquivalentDiameter, p_.equivalentDiameter);
    B(rb::JointFactor, t_.j);
    B(rb::ChannelRotation, t_.kc);
    B(rb::ShellRotation, t_.ks);
    B(rb::ShellModulus, W(wk::ShellModulus));
    B(rb::ChannelModulus, W(wk::ChannelModulus));
    B(rb::ShellWall, p_.shellWall);
    B(rb::ChannelWall, p_.channelWall);
    B(rb::ShellPoisson, W(wk::ShellPoisson));
    B(rb::ChannelPoisson, W(wk::ChannelPoisson));
    B(rb::TubeCount, W(wk::TubeCount));
    B(rb::TubeLengthInner, t_.length);
    B(rb::Thickness, h);
    B(rb::TubeLength, W(wk::TubeLength));
    B(rb::AreaRatioS, t_.xs);
    B(rb::AreaRatioT, t_.xt);
    B(rb::Xa, t_.bigXa);
    B(rb::PlateRigidity, t_.rigidity);
    B(rb::ModulusRatio, t_.eRatio);
    B(rb::TubePattern, W(wk::TubePattern));
    B(rb::EffectiveLigament, t_.ligamentStar);
    B(rb::TubePitch, W(wk::TubePitch));
    B(rb::RotationRatio, t_.k);
    B(rb::LaneWidth, t_.laneWidth);
    B(rb::OuterTubeLimit, e_.master.M(bu::OuterTubeLimit));
    B(rb::EffectivePitch, t_.pitchStar);
    B(rb::EffectivePoisson, t_.nuStar);
    B(rb::TshModulus, W(wk::TshModulus));
    B(rb::ShearLimit, p_.shearLimit);
    B(rb::Zp, t_.zp);
    B(rb::Ys, t_.ys);
    B(rb::Yt, t_.yt);
    B(rb::Ligament, p_.ligament);
    B(rb::Z1, t_.z1);
    B(rb::Z2, t_.z2);
    B(rb::Z3, t_.z3);
    B(rb::EquivalentShare, kEquivalentShare * p_.equivalentDiameter);
    B(rb::TubeSpan, W(wk::TubeSpan));
    B(rb::ExtensionEdgeForce, W(wk::ExtensionEdgeForce));
}

void Terms::evaluate(float h, long pass) {
    // Starts each evaluation from default terms, so neither old values nor an old "unavailable"
    // mark carry over. p_ is not touched and must already hold the plate() results; the steps
    // below each use terms of the earlier ones, and records() comes last to copy them.
    t_ = RuvozFixTerms{};
    h = fin(h);
    plateConstants(h);
    stiffnesses(h, pass);
    effectiveConstants(h);
    chartCoefficients();
    jointTerms();
    records(h, pass);
}

}  // namespace

// Call after the set-up and before tscfixTerms, and go on with the h it leaves, which may be
// larger than the one passed in.
void tscfixPlate(Engine& e, float& h) {
    Terms t(e);
    t.plate(h);
}

// The new object lets each evaluation report a missing chart afresh; repeats within a run are held
// back by ruvozStatusLineOnce.
void tscfixTerms(Engine& e, float h, long pass) {
    Terms t(e);
    t.evaluate(h, pass);
}

}  // namespace kalvo
