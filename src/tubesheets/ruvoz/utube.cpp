// U-tube tubesheet by the RUVOZ rules: the set-up from the work record, the material loop
// with the thickness passes, the stress checks of the plate and of the integral cylinders,
// the ring plate of a flanged extension and the tube-joint data, all into record 122.

#include "tubesheets/ruvoz/utube.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/proplookup.h"
#include "core/records/ruvozrb.h"
#include "core/records/ruvozut.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/ruvoz_formulas.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace wk = ruvozrb::wk;
namespace r = ruvozut::rec;
using ruvozut::kCases;

// Designs the tubesheet thickness by repeated trial and then checks stresses at the resulting
// thickness. Inputs come from the work record and results go to the output record, which also
// serves as shared memory between the steps: a step often reads words an earlier one wrote. A run
// sets up properties, diameters and bundle data, then loops over allowables, plate constants and
// thickness passes until the material no longer changes with thickness. Stress checks, extension
// ring, joint data and input copies follow. The order matters, since members such as the design
// diameter and the allowable stress become divisors further on.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.14159f;
constexpr float kPerMillion = 1e6f;    // moduli come in 10^6 stress units
constexpr float kHighClass = 3.f;      // material class codes above 3 are kind 2
constexpr float kSquarePattern = 3.f;  // layout pattern codes from 3 on are square
constexpr float kConvergence = 0.001f;
constexpr float kAmbientUS = 70.f, kAmbientSI = 20.f;

bool oneOf(float v, std::initializer_list<float> codes) {
    return std::find(codes.begin(), codes.end(), v) != codes.end();
}

// Holds one design call. The members cache record words and derived values for the formulas, so a
// change to a record word after its step has run does not reach the cached copy.
class UTube {
  public:
    explicit UTube(Engine& e) : e_(e), m_(e.master) {}
    void run();

  private:
    // W and R return references into the store, so assigning through them changes the record
    // itself; W also fills in missing inputs for later steps.
    float& W(long w) { return e_.store.work(w); }
    float& R(long w) { return e_.store.out(w); }
    float mp(long w) const { return e_.materials.matProp(w); }
    // The answer is read from the shared material words, which the next query reuses. Anything
    // else wanted from the same answer must be taken before another call.
    float prop(std::int64_t code, float material, float temperature, float thickness = 0.f) {
        float t = temperature;
        PROP(e_, code, material, t, thickness, 0.f);
        return mp(matword::PropValue);
    }
    // The general query is made for its side effect; the ratio is then read from a different word
    // than the one prop returns.
    float poisson(float material) {
        prop(propcode::GeneralData, material, 0.f);
        return mp(ruvozrb::kMaterialValue25);
    }
    // Copies three words of the latest material answer, so it has to follow directly on the prop
    // call it belongs to.
    void answerWords(long first) {
        for (long i = 0; i < 3; ++i) R(first + i) = mp(matword::AllowableAnswer2 + i);
    }
    void status(const std::string& text) { ruvozStatusLine(e_, kStatusLevel, "TSCUTB: " + text); }
    // A failed check's warning; none when the RUVOZ rules are only compared with the
    // design code's (their checks are not in the report).
    void warn(std::int64_t number) {
        if (!ruvozComparison(e_)) PUTMSG(e_, number, msg::Warning);
    }
    // a / b, 0 (with one status log line for the call) where b is 0 or the quotient is not
    // finite.
    float quot(float a, float b) {
        const float q = b != 0.f ? a / b : 0.f;
        if (b != 0.f && std::isfinite(q)) return q;
        if (!divisorReported_) status("a stress term has a zero divisor; it is taken as 0");
        divisorReported_ = true;
        return 0.f;
    }
    bool integral1() const { return oneOf(cfg_, {2.f, 4.f}); }  // the shell is cylinder 1
    bool integral2to5() const { return cfg_ >= 2.f && cfg_ <= 5.f; }
    // Together with casePt this defines the load cases: 1 is tube pressure alone, 2 is shell
    // pressure alone, 3 is both.
    float casePs(long k) const { return k == 1 ? 0.f : W_(wk::ShellPressure); }
    float casePt(long k) const { return k == 2 ? 0.f : W_(wk::TubePressure); }
    float W_(long w) const { return e_.store.work(w); }

    void properties();
    void diameters();
    void bundle();
    void tubesheetMaterial();
    void lookUps();
    void plateConstants();
    void pass(bool first);
    bool recheck(bool apply);
    void checks();
    void plateBending();
    void shellAndChannel();
    void cylinder1();
    void ringPlate();
    void closing();
    void joint();
    void copies();

    Engine& e_;
    MasterArray& m_;
    float cfg_ = 0.f;
    float ds_ = 0.f, dc_ = 0.f, ts_ = 0.f, tc_ = 0.f;  // D_s, D_c, t_s, t_c
    float d_ = 0.f;                                    // D
    float es_ = 0.f, ec_ = 0.f, nus_ = 0.f, nuc_ = 0.f;
    float d1_ = 0.f, e1_ = 0.f, t1_ = 0.f, nu1_ = 0.f, g_ = 0.f;  // cylinder 1
    float pattern_ = 0.f, k_ = 0.f;                    // layout code, pattern constant
    float mu_ = 0.f, pStar_ = 0.f, rho_ = 0.f, d0_ = 0.f;
    float ambient_ = 0.f;
    float s_ = 0.f, sa_ = 0.f, st_ = 0.f, et_ = 0.f, e_t_ = 0.f;  // S, S_a, S_t, E_t, E
    float muStar_ = 0.f, hg1_ = 0.f;                   // mu*, h'_g
    float nuStar_ = 0.f, eStar_ = 0.f;                 // of the last evaluation
    bool allowableGiven_ = true;
    bool divisorReported_ = false;
    UTubePlateArgs plate_{};  // outputs a configuration does not compute keep their values
};

// Must run before diameters(), which picks the modulus and Poisson ratio of cylinder 1 from the
// values cached here. A modulus answer of 29 is stored as 29,000,000.
void UTube::properties() {
    // Cylinder moduli and Poisson's ratios.
    es_ = R(r::ShellModulus) =
        kPerMillion * prop(propcode::Modulus, W(wk::ShellMaterial), W(wk::ShellTemp));
    ec_ = R(r::ChannelModulus) =
        kPerMillion * prop(propcode::Modulus, W(wk::ChannelMaterial), W(wk::TubeTemp));
    nus_ = R(r::ShellPoisson) = poisson(W(wk::ShellMaterial));
    nuc_ = R(r::ChannelPoisson) = poisson(W(wk::ChannelMaterial));
    R(r::TubePoisson) = poisson(W(wk::TubeMaterial));
}

void UTube::diameters() {
    const float gs = W(wk::ShellGasket), gc = W(wk::ChannelGasket);
    // Corrosion widens the bore on both sides: an inside diameter of 1000 with an allowance of 3
    // becomes 1006. The walls below lose the allowance once.
    ds_ = W(wk::ShellID) + 2.f * W(wk::ShellCorrosion);
    dc_ = W(wk::ChannelID) + 2.f * W(wk::ChannelCorrosion);
    // An integral side works at its corroded bore, a gasketed side at its gasket diameter.
    // Configuration 1 is integral on both sides, 2 and 4 on the shell side, 3 and 5 on the channel
    // side.
    const bool shellIntegral = oneOf(cfg_, {1.f, 2.f, 4.f});
    const bool channelIntegral = oneOf(cfg_, {1.f, 3.f, 5.f});
    R(r::ShellSideDiameter) = shellIntegral ? ds_ : gs;
    if (shellIntegral) R(r::IntegralShellD) = ds_;
    R(r::ChannelSideDiameter) = channelIntegral ? dc_ : gc;
    if (channelIntegral) R(r::IntegralChannelD) = dc_;
    R(r::GasketShell) = gs;
    R(r::GasketChannel) = gc;
    R(r::ShellIDc) = ds_;
    R(r::ChannelIDc) = W(wk::ChannelID) + 2.f * (W(wk::ChannelCorrosion) + W(wk::TubeStd));
    ts_ = R(r::ShellWall) = W(wk::ShellThickness) - W(wk::ShellCorrosion);
    tc_ = R(r::ChannelWall) = W(wk::ChannelThickness) - W(wk::ChannelCorrosion);
    // The design diameter is the mean of the two side diameters. For configuration 2 with a bore
    // of 1006 and a channel gasket diameter of 1050 it is 1028.
    if (cfg_ == 1.f)
        d_ = (R(r::ShellSideDiameter) + R(r::ChannelSideDiameter)) / 2.f;
    else if (integral1())
        d_ = (ds_ + gc) / 2.f;
    else if (integral2to5())
        d_ = (dc_ + gs) / 2.f;
    else
        d_ = (gs + gc) / 2.f;
    R(r::DesignDiameter) = d_;
    // Reduces the two mirrored layouts to one: cylinder 1 is the integral side and g_ the gasket
    // of the opposite side. Elsewhere these members stay 0, and the formulas for configurations 1,
    // 6 and 7 do not read them.
    if (integral2to5()) {
        const bool shell = integral1();
        d1_ = shell ? ds_ : dc_;
        e1_ = shell ? es_ : ec_;
        t1_ = shell ? ts_ : tc_;
        nu1_ = shell ? nus_ : nuc_;
        g_ = shell ? gc : gs;
        R(r::CylDiameter) = d1_;
        R(r::CylModulus) = e1_;
        R(r::CylWall) = t1_;
        R(r::CylPoisson) = nu1_;
        R(r::CylGasket) = g_;
    }
    R(r::SevenTenthsD) = 0.7f * d_;
    R(r::GasketShellLow) = 0.9f * gs;
    R(r::GasketShellHigh) = 1.1f * gs;
    R(r::IntegralShellLow) = 0.9f * R(r::IntegralShellD);
    R(r::IntegralShellHigh) = 1.1f * R(r::IntegralShellD);
    R(r::BoltLoad) = std::max(W(wk::ShellFlangeData), W(wk::ChannelFlangeData));
    // Replaces the larger of the two flange loads written just above, so this block has to come
    // second.
    if (integral2to5()) {
        R(r::CylBoltCircle) = W(wk::BoltValue);
        R(r::BoltLoad) = W(wk::FlangeValue55);
    }
}

void UTube::bundle() {
    const float nt = W(wk::TubeCount), dt = W(wk::TubeOD), tt = W(wk::TubeWall);
    const float p = W(wk::TubePitch);
    // Share of the plate area left outside the tubes. With 500 tubes of diameter 20 and d_ = 1000
    // it is 1 - 500 * 0.0004 = 0.8; with a wall of 2 the next line gives 0.872. Their difference,
    // 0.072, is the tube metal share that pass() divides by.
    R(r::ShellFraction) = 1.f - nt * (dt / d_) * (dt / d_);
    R(r::TubeFraction) = 1.f - nt * ((dt - 2.f * tt) / d_) * ((dt - 2.f * tt) / d_);
    pattern_ = m_.M(cells::bundle::TubeLayoutCode);
    k_ = R(r::PatternConstant) = pattern_ >= kSquarePattern ? 0.32f : 0.39f;
    // Plain ligament efficiency, used for shear: a pitch of 25 and a tube of 20 give 0.2. Bending
    // uses the star value from plateConstants().
    mu_ = R(r::Ligament) = (p - dt) / p;
    // Untubed lane: given (less the tube diameter), or from the layout, or the default of
    // the pattern, or with more than one pass the lane of the pass partitions; at most 4 p,
    // none with one pass.
    float lane = m_.M(cells::bundle::PassLaneGiven) > 0.f
                     ? m_.M(cells::bundle::PassLaneGiven) + dt
                     : m_.M(cells::bundle::PassLaneWidth);
    const float passes = e_.input.cell(in::TubePasses);
    if (!(lane > 0.f)) {
        lane = pattern_ >= kSquarePattern ? p : 0.866f * p;
        if (passes > 1.f) {
            const float f = m_.M(cells::general::TshMethodSel) == 3.f ? 0.75f : 0.625f;
            // With 25.4 length units per inch, a factor of 0.625 and a tube of 20, the lane is
            // 15.875 + 20 = 35.875.
            lane = f * e_.run.rc(rc::LengthUnitsPerInch) + dt;
        }
    }
    lane = std::min(lane, 4.f * p);
    // Comes after the default and the cap so that a single pass overrides even a lane given by the
    // user.
    if (passes <= 1.f) lane = 0.f;
    R(r::LaneWidth) = lane;
    // The diameter also goes into the work record, from which copies() later takes the outer tube
    // limit. As d0_ it is the reference diameter of the plate formulas.
    d0_ = W(wk::TubeFieldDiameter) = m_.M(cells::bundle::OuterTubeLimit);
    // Effective pitch over the lane within the outer tube limit.
    pStar_ = p;
    if (lane > 0.f) {
        const float rest = d0_ > 0.f ? 1.f - 4.f * lane / (kPi * d0_ * d0_) : 0.f;
        // A rest of 0 or less has no usable root, so pStar_ then keeps the plain pitch assigned
        // above.
        if (rest > 0.f && std::isfinite(p / std::sqrt(rest)))
            pStar_ = p / std::sqrt(rest);
        else
            status("the untubed lane leaves no effective pitch within the outer tube limit; "
                   "the tube pitch is used");
    }
    R(r::PitchStar) = pStar_;
    float rho = m_.M(cells::bundle::TubeValue95);
    // Anything outside 0 to 1, and 0 itself, is read as 1. A ratio of 0 therefore comes only from
    // joint types 4 and 5 below.
    if (!(rho > 0.f) || rho > 1.f) rho = 1.f;
    const long joint = toInt(m_.M(cells::bundle::TubeJointType));
    if (joint == 4 || joint == 5) rho = 0.f;
    rho_ = R(r::ExpansionRatio) = rho;
}

void UTube::tubesheetMaterial() {
    // A kind of 0 means not yet decided. The class from the material answer decides it, and the
    // Poisson ratio is taken from that same answer; a kind already present skips the query and
    // leaves both words as they stand.
    if (W(wk::RearKind) == 0.f) {
        prop(propcode::GeneralData, W(wk::TshMaterial), W(wk::TshTemp));
        W(wk::RearKind) = mp(matword::PropClass) > kHighClass ? 2.f : 1.f;
        if (W(wk::MaterialValue25) <= 0.f) W(wk::MaterialValue25) = mp(ruvozrb::kMaterialValue25);
    }
    R(r::TshPoisson) = W(wk::MaterialValue25);
    R(r::TubeYield) = prop(propcode::Yield, W(wk::TubeMaterial), W(wk::TshTempAgain));
    ambient_ = m_.M(cells::general::UnitSystem) == 1.f ? kAmbientUS : kAmbientSI;
}

// Runs on each trip of the material loop. Words that already hold a value are kept, so given
// values win over the tables; recheck() clears the tubesheet allowables to force a new lookup
// after a material change.
void UTube::lookUps() {
    const float mat = W(wk::TshMaterial), theta = W(wk::TshTemp);
    const float tubeT = W(wk::TshTempAgain);
    R(r::YieldAmbient) = prop(propcode::Yield, mat, ambient_);
    // Reset on each trip, then cleared if the allowable had to be looked up. recheck() may change
    // the material only in that second case.
    allowableGiven_ = true;
    if (W(wk::TshAllowable) <= 0.f) {
        W(wk::TshAllowable) = prop(propcode::Allowable, mat, theta);
        allowableGiven_ = false;
        answerWords(r::AllowableAnswer);
    }
    R(r::Yield) = prop(propcode::Yield, mat, theta);
    if (W(wk::TshAllowableAmbient) <= 0.f) {
        W(wk::TshAllowableAmbient) = prop(propcode::Allowable, mat, ambient_);
        answerWords(r::AmbientAnswer);
    }
    if (R(r::TubeAllowable) == 0.f) {
        R(r::TubeAllowable) = prop(propcode::Allowable, W(wk::TubeMaterial), tubeT);
        answerWords(r::TubeAnswer);
    }
    s_ = W(wk::TshAllowable);
    sa_ = W(wk::TshAllowableAmbient);
    st_ = R(r::TubeAllowable);
    // The weaker of plate and tube governs the joint; joint() scales this value by joint type.
    R(r::JointBase) = std::min(s_, st_);
    if (R(r::ShellAllowable) == 0.f)
        R(r::ShellAllowable) = prop(propcode::Allowable, W(wk::ShellMaterial), W(wk::ShellTemp));
    if (R(r::ChannelAllowable) == 0.f)
        R(r::ChannelAllowable) =
            prop(propcode::Allowable, W(wk::ChannelMaterial), W(wk::TubeTemp));
    if (W(wk::TubeModulus) <= 0.f)
        W(wk::TubeModulus) = kPerMillion * prop(propcode::Modulus, W(wk::TubeMaterial), theta);
    if (W(wk::TshModulus) <= 0.f)
        W(wk::TshModulus) = kPerMillion * prop(propcode::Modulus, mat, theta);
    et_ = R(r::TubeModulusCopy) = W(wk::TubeModulus);
    e_t_ = R(r::TshModulusCopy) = W(wk::TshModulus);
}

void UTube::plateConstants() {
    const float p = W(wk::TubePitch), dt = W(wk::TubeOD), tt = W(wk::TubeWall);
    // Ligament of the tube holes: counting the tube wall for joint inputs 3 and 8, unless
    // the tubes are much softer than the plate.
    const float jointInput = e_.input.cell(in::TubeJointType);
    const bool wall = oneOf(jointInput, {3.f, 8.f}) && !(et_ < 0.5f * e_t_);
    // For a pitch of 25, a tube of 20 and a wall of 2, counting the wall gives 7 / 25 = 0.28
    // instead of 0.2.
    R(r::LigamentVariant) = wall ? (p - (dt - tt)) / p : (p - dt) / p;
    R(r::LigamentWallFactor) = wall ? 0.9f : 0.f;
    const float factor = W(wk::RearKind) == 1.f ? 0.8f : 0.6f;
    R(r::ShearFactor) = factor;
    R(r::ShearAllowable) = s_ * factor;
    // An expanded tube wall stiffens the hole, so the effective hole is smaller than the tube, but
    // never below its bore. For a tube of 20 with a wall of 2, equal moduli and stresses give 16
    // at full expansion and 20 with none.
    float dStar = std::max(dt - 2.f * tt * (et_ / e_t_) * (st_ / s_) * rho_, dt - 2.f * tt);
    // Also catches the NaN that arises when both moduli are 0, and falls back to the tube
    // diameter.
    if (!(dStar > 0.f)) dStar = dt;
    R(r::HoleDiameter) = dStar;
    muStar_ = R(r::LigamentStar) = (pStar_ - dStar) / pStar_;
    // The tube diameter is the starting thickness of the iteration, set again on each trip so a
    // new material starts from the same point.
    R(r::Rounded) = R(r::CheckThickness) = dt;
    R(r::ShellPressureCopy) = W(wk::ShellPressure);
    R(r::TubePressureCopy) = W(wk::TubePressure);
    R(r::AllowableCopy) = s_;
    // Only the groove depth beyond the tube-side allowance weakens the plate further: a groove of
    // 5 with an allowance of 3 leaves 2, a groove of 3 with an allowance of 5 leaves 0.
    hg1_ = R(r::GrooveBelowAllowance) = std::max(W(wk::Value25) - W(wk::TshTubeAllowance), 0.f);
}

// Finds the required thickness of the three load cases. With first set, each case iterates on its
// own bending thickness; otherwise each is evaluated once at the check thickness. It writes
// Rounded but leaves CheckThickness to the caller.
void UTube::pass(bool first) {
    const float p = W(wk::TubePitch);
    const float xs = R(r::ShellFraction), xt = R(r::TubeFraction);
    for (long k = 1; k <= kCases; ++k) {
        const float ps = casePs(k), pt = casePt(k);
        R(r::CaseShellPressure + k) = ps;
        R(r::CaseTubePressure + k) = pt;
        if (integral1()) {
            R(r::GasketSidePressure) = pt;
            R(r::IntegralSidePressure) = ps;
        } else if (integral2to5()) {
            R(r::GasketSidePressure) = ps;
            R(r::IntegralSidePressure) = pt;
        }
        // Each case starts from the same thickness, not from where the previous case ended.
        float h = R(r::CheckThickness);
        for (long n = 1; n <= ruvozut::kMaxEvaluations; ++n) {
            // The curve flag belongs to the engine state rather than this object, so it outlasts
            // the call.
            const EffectiveConstants c =
                EFFELC(e_, muStar_, h, p, pattern_, e_.ruvoz.utube.curveFlag);
            R(r::ModulusRatio) = c.eRatio;
            R(r::ThicknessRatio) = c.hOverP;
            nuStar_ = c.nu;
            eStar_ = c.eRatio * e_t_;
            UTubePlateArgs& a = plate_;
            // Fills the arguments of all configurations, and TSCUTF uses what the code calls for.
            // Here p1 is the tube pressure and p2 the shell pressure, while q1 and q2 follow the
            // gasketed and the integral side. mu gets the star ligament, mus the plain one.
            a.config = cfg_;
            a.nu1 = nus_, a.nu2 = nuc_, a.e1 = es_, a.e2 = ec_, a.ep = eStar_;
            a.t1 = ts_, a.t2 = tc_, a.d1c = ds_, a.d2c = dc_, a.h = h, a.dp = d_;
            a.nup = nuStar_, a.p1 = pt, a.p2 = ps, a.l = d0_, a.mu = muStar_, a.kExp = k_;
            a.c0 = hg1_, a.mus = mu_, a.s = s_;
            a.d1 = d1_, a.d2 = g_, a.d3 = W(wk::BoltValue), a.w = W(wk::FlangeValue55);
            a.q1 = R(r::GasketSidePressure), a.q2 = R(r::IntegralSidePressure);
            a.j = t1_, a.k1 = c.eRatio, a.k2 = e1_, a.k3 = e_t_;
            TSCUTF(e_, a);
            R(r::Bending) = a.tb;
            R(r::Shear) = a.ts;
            R(r::StiffnessRatio) = a.k;
            // A bending thickness of 0, as after a refused argument set, ends the iteration at
            // once; otherwise 0 would become the next trial thickness. If the evaluation limit is
            // reached, the last result stands.
            if (!first || !(a.tb > 0.f) || std::fabs(a.tb - h) <= kConvergence) break;
            h = a.tb;
        }
        const UTubePlateArgs& a = plate_;
        R(r::CaseBending + k) = a.tb;
        R(r::CaseShear + k) = a.ts;
        R(r::CaseRequired + k) = std::max(a.tb, a.ts);
        R(r::CaseEdge + k) = a.mw;
        R(r::CaseMomentA + k) = a.ma;
        R(r::CaseMomentB + k) = a.mb;
        R(r::RingRatio) = a.n;
        R(r::CaseShape + k) = a.o;
        R(r::CaseInteraction + k) = a.i;
        R(r::CaseGasketSide + k) = R(r::GasketSidePressure);
        R(r::CaseIntegralSide + k) = R(r::IntegralSidePressure);
        // Pressure forces on the tube bores and the plate outside the tubes, divided by the tube
        // metal share. With the fractions 0.8 and 0.872, a tube pressure of 1 alone gives 0.128 /
        // 0.072 = 1.78.
        R(r::CaseTubeAxial + k) = quot(pt * (1.f - xt) - ps * (1.f - xs), xt - xs);
    }
    // Read before Rounded is rewritten at the end of this method, so the rigidity refers to the
    // thickness the pass started with: the tube diameter in the first pass, the first rounded
    // thickness in the second.
    const float h53 = R(r::Rounded);
    R(r::Rigidity) = eStar_ * h53 * h53 * h53 / (12.f * (1.f - nuStar_ * nuStar_));
    const float c1 = W(wk::TshShellAllowance), c2 = W(wk::TshTubeAllowance);
    R(r::GrooveOrAllowance) = std::max(W(wk::Value25), c2);
    R(r::PoissonStar) = nuStar_;
    R(r::ModulusStar) = eStar_;
    // The largest case governs, and both allowances are added before rounding: 41.2 with
    // allowances of 3 and 3 sends 47.2 to the rounding step.
    R(r::Required) = std::max({R(r::CaseRequired + 1), R(r::CaseRequired + 2),
                               R(r::CaseRequired + 3)});
    R(r::RequiredWithAllowances) = R(r::Required) + c1 + c2;
    R(r::Rounded) = RNDINC(R(r::RequiredWithAllowances), 1.f, e_.run.rc(rc::LengthStep));
}

// The material valid at the rounded thickness, when the allowable was looked up: true when
// it replaced the tubesheet material (the loop starts again). Without `apply` (the changes of
// the call are used up) a change found is not made and a status log line says so.
bool UTube::recheck(bool apply) {
    if (allowableGiven_) return false;
    const float mat = W(wk::TshMaterial);
    // This query answers with a material number, not a property; 0 or the same number means the
    // current material holds at this thickness.
    const float found = prop(propcode::ForSize, mat, W(wk::TshTemp), R(r::Rounded));
    if (!(found > 0.f) || found == mat) return false;
    if (!apply) {
        status("the tubesheet material changed with its thickness " +
               std::to_string(ruvozut::kMaxMaterialChanges) +
               " times; the material reached stands");
        return false;
    }
    W(wk::TshMaterial) = found;
    // Zero marks both allowables as missing, so the next lookUps() fetches them for the new
    // material.
    W(wk::TshAllowable) = W(wk::TshAllowableAmbient) = 0.f;
    return true;
}

void UTube::plateBending() {
    float mmax = 0.f;
    // One sweep covers both moment tables, which relies on CaseMomentB lying behind CaseMomentA
    // with nothing but moments between them. Slots count from 1.
    for (long w = r::CaseMomentA + 1; w <= r::CaseMomentB + kCases; ++w)
        mmax = std::max(mmax, std::fabs(R(w)));
    R(r::MomentMax) = mmax;
    const float h = R(r::CheckThickness);
    // Inverse of the thickness formula. A moment of 1000, a ligament of 0.3, a thickness of 12 and
    // an excess groove of 2 give 6000 / 30 = 200, exactly the limit for an allowable of 100; being
    // equal raises no warning.
    R(r::BendingStress) = quot(6.f * mmax, muStar_ * (h - hg1_) * (h - hg1_));
    R(r::BendingLimit) = 2.f * s_;
    if (R(r::BendingStress) > R(r::BendingLimit)) warn(code::msgno::RuvozUTubeBending);
}

void UTube::shellAndChannel() {
    const float h = R(r::CheckThickness), kk = R(r::StiffnessRatio);
    const float f = quot(1.f - nuStar_, eStar_) * std::pow(quot(d_, h), 3.f);
    R(r::ShellDecay) = 1.8f * std::sqrt((ds_ + ts_) * ts_);
    R(r::ChannelDecay) = 1.8f * std::sqrt((dc_ + tc_) * tc_);
    R(r::ShellLimit) = 1.5f * R(r::ShellAllowable);
    R(r::ChannelLimit) = 1.5f * R(r::ChannelAllowable);
    // Carries record word numbers beside the dimensions, so a single loop body fills the tables of
    // both cylinders. The sign is +1 for the shell and -1 for the channel, because the same plate
    // rotation bends the two opposite ways.
    struct Cyl {
        float d, t, e, nu, sign;
        long membrane, bending, stress, limit;
        std::int64_t message;
    };
    const Cyl cyls[] = {
        {ds_, ts_, es_, nus_, 1.f, r::CaseShellMembrane, r::CaseShellBending,
         r::CaseShellStress, r::ShellLimit, code::msgno::RuvozUTubeShell},
        {dc_, tc_, ec_, nuc_, -1.f, r::CaseChannelMembrane, r::CaseChannelBending,
         r::CaseChannelStress, r::ChannelLimit, code::msgno::RuvozUTubeChannel}};
    for (long k = 1; k <= kCases; ++k) {
        const float ps = casePs(k), pt = casePt(k);
        const float q = quot(32.f, d_ * d_) * R(r::CaseEdge + k) - (ps - pt);
        for (const Cyl& c : cyls) {
            // Each cylinder feels only the pressure of its own side, while q above uses the
            // difference across the plate.
            const float pk = c.sign > 0.f ? ps : pt;
            const float cc = c.sign * 2.25f / std::pow(12.f * (1.f - c.nu * c.nu), 0.75f);
            const float ks = quot(c.e * std::sqrt(c.t), std::sqrt(c.d + c.t) * (kk + 1.f));
            const float as = 0.75f * (2.f - c.nu) / std::sqrt(3.f * (1.f - c.nu * c.nu));
            // Longitudinal stress from pressure: a diameter of 1000 and a wall of 10 give 1000000
            // / 40400, about 24.75 times the pressure.
            const float sm = quot(c.d * c.d, 4.f * c.t * (c.d + c.t)) * pk;
            const float sb = cc * f * ks * q - as * quot(c.d, c.t) * pk;
            R(c.membrane + k) = sm;
            R(c.bending + k) = sb;
            // Takes the worse of the two wall surfaces, with the pressure added on one of them.
            // For sm = 24.75, sb = -50 and a pressure of 1 the surfaces give 75.75 and 25.25, so
            // 75.75 is kept.
            R(c.stress + k) = std::max(std::fabs(sm - sb + pk), std::fabs(sm + sb));
            if (R(c.stress + k) > R(c.limit)) warn(c.message);
        }
    }
}

// Checks the single integral cylinder of configurations 2 to 5. It depends on the side pressures
// and first plate moments that pass() stored per case, and on the cylinder values chosen in
// diameters().
void UTube::cylinder1() {
    const float h = R(r::CheckThickness);
    R(r::CylAllowable) = integral1() ? R(r::ShellAllowable) : R(r::ChannelAllowable);
    // For a diameter of 1000 and a wall of 10 this is 1.8 * sqrt(10100), about 180.9.
    R(r::CylDecay) = 1.8f * std::sqrt((d1_ + t1_) * t1_);
    const float root = std::pow(3.f * (1.f - nu1_ * nu1_), 0.25f);
    const float beta = quot(1.f - nuStar_, eStar_) * std::sqrt(3.f / (1.f - nu1_ * nu1_)) *
                       quot(t1_, h) * quot(t1_, h) * quot(e1_, d1_) * d0_ *
                       (quot(std::sqrt(2.f * d1_ * t1_), root * h) + 1.f);
    R(r::CylBeta) = beta;
    R(r::CylLimit) = 1.5f * R(r::CylAllowable);
    const float a1 = 0.75f * (2.f - nu1_) / std::sqrt(3.f * (1.f - nu1_ * nu1_));
    for (long k = 1; k <= kCases; ++k) {
        // These names differ from those in the plate arguments: p1 is the integral side and p2 the
        // gasketed side, whichever of shell and tube that is.
        const float p1 = R(r::CaseIntegralSide + k), p2 = R(r::CaseGasketSide + k);
        const float sm = quot(d1_ * d1_, 4.f * t1_ * (d1_ + t1_)) * p1;
        const float sb = a1 * quot(d1_, t1_) * p1 -
                         6.f * quot(beta, t1_ * t1_) *
                             (R(r::CaseMomentA + k) + d0_ * d0_ / 32.f * (p2 - p1));
        R(r::CaseCylMembrane + k) = sm;
        R(r::CaseCylBending + k) = sb;
        R(r::CaseCylStress + k) = std::max(std::fabs(sm - sb + p1), std::fabs(sm + sb));
        if (R(r::CaseCylStress + k) > R(r::CylLimit)) warn(code::msgno::RuvozUTubeCylinder);
    }
}

// Configurations 6 and 7 get no stress check here, since their formulas produce thicknesses but no
// moments.
void UTube::checks() {
    if (cfg_ >= 1.f && cfg_ <= 5.f) plateBending();
    if (cfg_ == 1.f) shellAndChannel();
    if (integral2to5()) cylinder1();
}

// The tubesheet extension bolted as a flange, a ring plate (configurations 2 and 3: the
// gasketed channel or shell side).
void UTube::ringPlate() {
    R(r::ExtensionOther) = R(r::RingPlate) = 0.f;
    R(r::RingPressure) = R(r::RingGasket) = 0.f;
    // The flanged side is the gasketed one: the channel for configuration 2, the shell for 3. For
    // the others the zeros set above remain, and no extension thickness is required.
    if (cfg_ == 2.f || cfg_ == 3.f) {
        const bool channel = cfg_ == 2.f;
        const long data = channel ? wk::ChannelFlangeData : wk::ShellFlangeData;
        AnnularPlateArgs a;
        a.a = W(wk::FlangeOD);
        a.b = W(wk::RingWidth);
        a.r2 = W(wk::BoltValue);
        a.r1 = channel ? W(wk::ChannelGasket) : W(wk::ShellGasket);
        a.nu = W(wk::MaterialValue25);
        a.w = W(data);
        a.p = channel ? W(wk::TubePressure) : W(wk::ShellPressure);
        // The first moment comes from the line load alone and is judged at the ambient allowable;
        // the second contains the pressure and edge force and is judged at the design temperature
        // allowable.
        a.s1 = sa_;
        a.s2 = s_;
        a.f = W(wk::FlangeValue54);
        const AnnularPlateResult res = ANNPLT(e_, a);
        R(r::RingPlate) = res.required;
        R(r::RingThkAmbient) = res.t1;
        R(r::RingMomentAmbient) = res.m1;
        R(r::RingThk) = res.t2;
        R(r::RingMoment) = res.m2;
        R(r::RingGasket) = a.r1;
        R(r::RingPressure) = a.p;
    }
    R(r::ExtensionRequired) = std::max(R(r::ExtensionOther), R(r::RingPlate));
    R(r::FlangeLoad) = W(wk::FlangeValue54);
}

void UTube::closing() {
    // pass() leaves the values of its last evaluation in these two words; they are replaced by the
    // largest of the three cases.
    R(r::Bending) = std::max({R(r::CaseBending + 1), R(r::CaseBending + 2), R(r::CaseBending + 3)});
    R(r::Shear) = std::max({R(r::CaseShear + 1), R(r::CaseShear + 2), R(r::CaseShear + 3)});
    const float c1 = W(wk::TshShellAllowance);
    const float rest = std::max(W(wk::Value25), W(wk::TshTubeAllowance));
    // Takes off the deeper of groove and tube-side allowance. With 50 rounded, a groove of 5 and
    // allowances of 3 and 3 this is 42, the same as the check thickness of 44 less the excess
    // groove of 2.
    R(r::Effective) = R(r::Rounded) - c1 - rest;
    R(r::TotalAllowance) = c1 + rest;
}

void UTube::joint() {
    const long type = toInt(m_.M(cells::bundle::TubeJointType));
    const bool unexpanded = type == 4 || type == 5;
    const float l = unexpanded ? 0.f : R(r::Rounded);
    R(r::JointLength) = l;
    const float base = R(r::JointBase);
    float allowable = 0.f;
    // The share grows with the joint length up to 0.6. For a tube of 20, a length of 20 gives 0.5
    // of the base and a length of 50 would give 1.25, cut to 0.6. A type not listed in this chain
    // leaves the allowable at 0.
    if (type == 1)
        allowable = std::min(quot(l, 2.f * W(wk::TubeOD)), 0.6f) * base;
    else if (type == 2 || type == 7)
        allowable = 0.6f * base;
    else if (type == 3 || type == 8)
        allowable = 0.8f * base;
    else if (unexpanded)
        allowable = base;
    R(r::JointAllowable) = allowable;
    // Case 3, with both pressures acting, supplies the reported axial stress.
    R(r::TubeAxial) = R(r::CaseTubeAxial + 3);
}

// The record words that copy the inputs.
void UTube::copies() {
    R(r::ShellPressure) = W(wk::ShellPressure);
    R(r::TubePressure) = W(wk::TubePressure);
    R(r::ShellTemp) = W(wk::ShellTemp);
    R(r::TubeTemp) = W(wk::TubeTemp);
    R(r::ShellCorrosion) = W(wk::ShellCorrosion);
    R(r::ChannelCorrosion) = W(wk::ChannelCorrosion);
    R(r::ShellSideAllowance) = W(wk::TshShellAllowance);
    R(r::TubeSideAllowance) = W(wk::TshTubeAllowance);
    R(r::Groove) = W(wk::Value25);
    R(r::AllowableAmbient) = W(wk::TshAllowableAmbient);
    R(r::Allowable) = W(wk::TshAllowable);
    R(r::TshMaterial) = W(wk::TshMaterial);
    R(r::ShellMaterial) = W(wk::ShellMaterial);
    R(r::ChannelMaterial) = W(wk::ChannelMaterial);
    R(r::TubeMaterial) = W(wk::TubeMaterial);
    R(r::TubeOD) = W(wk::TubeOD);
    R(r::TubeWall) = W(wk::TubeWall);
    R(r::TubeCount) = W(wk::TubeCount);
    R(r::TubePitch) = W(wk::TubePitch);
    R(r::OuterTubeLimit) = W(wk::TubeFieldDiameter);
    // Design pressures as entered, into the pressure unit of the record.
    const float f = e_.input.cell(in::UnitSystem) == 3.f ? 0.09807f : 0.1f;
    R(r::ShellDesignPressure) = W(wk::ShellDesignPressure) * f;
    R(r::ShellVacuum) = W(wk::ShellVacuum);
    R(r::TubeDesignPressure) = W(wk::TubeDesignPressure) * f;
    R(r::TubeVacuum) = W(wk::TubeVacuum);
    R(r::FlangeOD) = W(wk::FlangeOD);
    R(r::FlangeID) = W(wk::RingWidth);
    R(r::BoltCircle) = W(wk::BoltValue);
    R(r::ShellGasket) = W(wk::ShellGasket);
    R(r::ChannelGasket) = W(wk::ChannelGasket);
    for (long i = 0; i < 4; ++i) {
        R(r::ShellFlangeData + i) = W(wk::ShellFlangeData + i);
        R(r::ChannelFlangeData + i) = W(wk::ChannelFlangeData + i);
    }
    R(r::ShellOD) = W(wk::ShellOD);
    R(r::ChannelOD) = W(wk::ChannelOD);
    R(r::TshTemp) = W(wk::TshTemp);
    R(r::TubeModulus) = W(wk::TubeModulus);
    R(r::TshModulus) = W(wk::TshModulus);
    R(r::ShellStd) = W(wk::ShellStd);
    R(r::TubeStd) = W(wk::TubeStd);
}

// Each stage uses results of the one before it, and the two early returns stop the design before a
// zero could be used as a divisor.
void UTube::run() {
    cfg_ = R(r::Configuration) = W(wk::Configuration);
    properties();
    diameters();
    // Written as a negated comparison so that NaN is refused as well; bundle() divides by both
    // values.
    if (!(d_ > 0.f) || !(W(wk::TubePitch) > 0.f)) {
        status("the design diameter or the tube pitch is not above 0; no thickness is "
               "designed");
        copies();
        return;
    }
    bundle();
    tubesheetMaterial();
    for (long changes = 0;; ++changes) {
        lookUps();
        // The hole diameter and the thickness formulas divide by this stress, so it is tested
        // after each lookup, also for a replaced material.
        if (!(s_ > 0.f)) {
            status("the tubesheet allowable stress is not above 0; no thickness is designed");
            copies();
            return;
        }
        plateConstants();
        pass(true);
        // Without a given thickness, a second pass evaluates all cases at one common thickness,
        // the rounded one less both allowances: 50 with 3 and 3 gives 44. The checks later use
        // this value.
        if (W(wk::GivenThickness) <= 0.f) {
            R(r::CheckThickness) =
                R(r::Rounded) - W(wk::TshShellAllowance) - W(wk::TshTubeAllowance);
            pass(false);
        }
        // Ends the loop when the material holds. Once the permitted changes are used up, recheck()
        // only reports and returns false, so the loop cannot run on between two materials.
        if (!recheck(changes < ruvozut::kMaxMaterialChanges)) break;
    }
    // A given thickness, less both allowances, is the thickness the checks are made at.
    if (W(wk::GivenThickness) > 0.f)
        R(r::CheckThickness) =
            W(wk::GivenThickness) - W(wk::TshShellAllowance) - W(wk::TshTubeAllowance);
    R(r::ThicknessRatio) = R(r::CheckThickness) / W(wk::TubePitch);
    checks();
    ringPlate();
    // Needs the final Rounded value and the case tables, so it follows the loop; joint() likewise
    // takes its length from Rounded.
    closing();
    joint();
    copies();
}

}  // namespace

// A new object for each call starts the cached values, the plate arguments and the one-time
// divisor report afresh.
void TSCUTB(Engine& e) { UTube(e).run(); }

}  // namespace kalvo
