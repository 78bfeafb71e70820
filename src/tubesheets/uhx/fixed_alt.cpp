// The alternative UHX-13 fixed-tubesheet calculation: seven load cases over one geometry,
// the thickness stepped up inside each case until its checks pass, the elastic-plastic
// reduction of the shell and channel moduli, and one record set stored for the tubesheet.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/fxtsma.h"
#include "core/records/material.h"
#include "core/records/tsfix.h"
#include "core/records/uhxalt.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/textutil.h"
#include "tubesheets/uhx/fixed_alt.h"
#include "tubesheets/uhx/uhx.h"
#include "tubesheets/uhx/uhxprop.h"

namespace kalvo {
namespace {

namespace rec = uhxalt::rec;
namespace wk = uhxfix::work;
namespace tw = tsfix::work;
namespace mno = code::msgno;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kPerMillion = 1e6f;
constexpr float kAmbientF = 70.f;
constexpr float kAmbientC = 20.f;
constexpr float kAmbientUsF = 68.f;  // the same 20 C in deg F: 20 x 1.8 + 32
constexpr float kToCelsius = 1.f;  // TMPCNV direction: deg F to deg C
constexpr float kRoundUp = 1.f;    // RNDINC direction
// Stands in when the run word for the factor is not positive. The factor times the LimitLength
// argument is the largest thickness a case may reach.
constexpr float kLimitFactorDefault = 5.f;
constexpr float kDesignShellFactor = 1.5f;
constexpr float kOperatingShellFactorDefault = 1.5f;
constexpr float kDesignBending = 1.5f, kOperatingBending = 3.f;
constexpr float kDesignTubeFactor = 1.f, kOperatingTubeFactor = 2.f;
constexpr float kShearFactor = 0.8f;
constexpr float kSpsFactor = 3.f;
constexpr float kYieldCap = 1.5f;
// Factor 1.4 - 0.4 x |bending| / yield: bending equal to the yield gives 1.0, twice the yield
// gives 0.6, and from 3.5 times the yield the result is 0 or less and plasticFactor rejects it.
constexpr float kPlasticA = 1.4f, kPlasticB = 0.4f;
constexpr float kSquareLane = 1.f, kTriangularLane = 0.866f;
constexpr float kLaneFactor = 0.625f, kLaneFactorClass3 = 0.75f;
constexpr float kLaneClass3 = 3.f;
constexpr float kLanePitches = 4.f;
constexpr float kLastTriangular = 2.f;
constexpr float kBandLength = 1.8f;
// Largest Xa accepted. A pass above it thickens the tubesheet before it goes on to the Kelvin
// functions.
constexpr float kXaLimit = 16.f;
constexpr int kScanPoints = 10;
// Buckling factor 3.25 - 0.5 Fq, held between 1.25 and 2. Fq = 3 gives 1.75, Fq = 2 gives 2.25 cut
// to 2, and Fq = 5 gives 0.75 lifted to 1.25.
constexpr float kFsBase = 3.25f, kFsSlope = 0.5f, kFsMin = 1.25f, kFsMax = 2.f;
constexpr float kBucklingGovernsGap = 0.01f;
constexpr float kJointNoExpansion1 = 4.f, kJointNoExpansion2 = 5.f;
constexpr float kAmbientWorkSelector = 2.f;  // work word 97 = 2: the ambient is 20
constexpr float kQuietMessages = 2.f;        // input 2023 = 2: no message 286
constexpr float kMethodSelector = 2.f;
constexpr float kSmallClassLast = 2.f;  // band classes up to 2 lose the shell allowance
constexpr long kDesignCases = 3;
// Bounds both the pass loop of runCase and the inner Xa loop of pass, so a case whose checks do
// not come right with more thickness still ends.
constexpr long kPassCap = 10000;  // passes of one load case (and raises of h for Xa) at most

// Array numbers of the per-case entries (record words 175 to 293).
enum CaseArray : long {
    // Numbering starts at 1, so entry_ has one slot more than there are arrays and its slot 0
    // stays unused. The order fixes the place in the stored record: 17 arrays of 7 cases fill the
    // 119 words 175 to 293.
    ArrPt = 1,
    ArrPs,
    ArrGamma,
    ArrSigma,
    ArrSigmaAllow,
    ArrTau,
    ArrTauAllow,
    ArrTube,
    ArrTubeAllow,
    ArrThickness,
    ArrShell,
    ArrShellAllow,
    ArrChannel,
    ArrChannelAllow,
    ArrFs,
    ArrFc,
    ArrWarning
};

// One material property set (design or operating).
struct PropSet {
    // Moduli are held in full units, already multiplied by a million. Es1 and Ss1 belong to the
    // shell band, and 0 there makes pass() fall back to Es and Ss.
    float Et = 0.f, E = 0.f, Es = 0.f, Es1 = 0.f, Ec = 0.f;
    float St = 0.f, S = 0.f, Ss = 0.f, Ss1 = 0.f, Sc = 0.f;
};

// How a pass of a load case ended.
enum class PassEnd { Done, Raise, Limit, Stopped };

// Works one tubesheet for one call. run() reads the inputs once in setUp, then runCase takes each
// load case from its own starting thickness and repeats pass() until the checks hold, the limit is
// reached or a divisor fails. The cases share the output record as scratch space, so endCase
// copies it aside whenever a case governs, and finish puts that copy back before storing it.
class Alt {
  public:
    Alt(Engine& e, AltTshArgs& a) : e_(e), a_(a) {}
    void run();

  private:
    // A reference straight into the output record. Later passes and cases overwrite these words,
    // so what survives to the end is what endCase saved in copy_.
    float& R(long w) { return e_.store.out(w); }
    float cw(long w) const { return e_.store.work(w); }
    float& rcw(long w) { return e_.run.rc(w); }
    float in(long id) const { return e_.input.cell(id); }
    float arg(int n) const { return a_(n); }
    float prop(std::int64_t code, float material, float t) {
        return uhxProp(e_, code, material, t);
    }
    void status(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // "Tubesheet 11, load case n: " (without the case before the first).
    std::string where() const;
    // A given thickness turns the checks into warnings while messages are on. Without one, a
    // failed check raises the thickness.
    bool given() const { return arg(altarg::GivenThickness) > 0.f; }
    bool quiet() const { return a_.quiet != 0; }
    // Cases 1 to 3 are design cases and the later ones operating cases. This picks the property
    // set, the allowable factors, the thermal terms and whether the moduli may be reduced.
    bool operating() const { return n_ > kDesignCases; }
    // A divisor of the case's terms that is 0 (or not above 0 where `positive`): the case ends.
    bool bad(float v, const char* what, bool positive = false);

    void setUp();
    void properties();
    void runCase();
    bool caseTerms();
    PassEnd pass();
    void endCase(bool worked);
    void finish();
    // A failed check: post `number` and raise the warning flag for a given thickness with
    // messages on; otherwise the thickness is raised (true).
    bool failed(std::int64_t number);
    float plasticFactor(float bending, float yield, const char* member);

    Engine& e_;
    AltTshArgs& a_;
    PropSet design_, oper_;
    // Values read once.
    float step_ = 0.f, Ta_ = 0.f, Ds_ = 0.f, Dc_ = 0.f, ts_ = 0.f, tc_ = 0.f, dt_ = 0.f, tt_ = 0.f,
          p_ = 0.f, Nt_ = 0.f, G_ = 0.f, A_ = 0.f, Wstar_ = 0.f;
    float T_ = 0.f, Ts_ = 0.f, Tc_ = 0.f, Tt_ = 0.f, Tsm_ = 0.f, Ttm_ = 0.f, Top_ = 0.f;
    float Tps_ = 0.f, Tpc_ = 0.f;
    float nus_ = 0.f, nuc_ = 0.f, nut_ = 0.f, nu_ = 0.f;
    float alphaTs_ = 0.f, alphaPs_ = 0.f, alphaPc_ = 0.f, alphaS1_ = 0.f;
    float alphaSm_ = 0.f, alphaTm_ = 0.f;
    // Ct_, Ft_ and mu_ come from the design properties and the uncorrected pitch, so setUp finds
    // them once for all cases.
    float Syt_ = 0.f, Sys_ = 0.f, Syc_ = 0.f, Ct_ = 0.f, Ft_ = 0.f, mu_ = 0.f;
    float ts1_ = 0.f, l1_ = 0.f;
    int config_ = 1;
    // State of the calculation and of the current case.
    long n_ = 0;
    // h_ is the trial thickness of the current case and hGov_ that of the governing case so far.
    // hb_ is the thickness a buckling failure last asked for, and hbGov_ is its value when the
    // governing case was saved. finish compares the two governing values.
    float h_ = 0.f, hGov_ = 0.f, hb_ = 0.f, hbGov_ = 0.f, fs_ = 1.f, fc_ = 1.f, warn_ = 0.f;
    float Pt_ = 0.f, Ps_ = 0.f, L_ = 0.f;
    bool saved_ = false;
    // The output record as it stood at the end of the governing case. saved_ tells whether it has
    // been filled.
    std::array<float, rec::kWords> copy_{};
    // Laid out array by array, with the cases side by side inside an array, the order in which
    // finish writes them to the record.
    std::array<float, rec::kCaseArrays * rec::kCases> arrays_{};
    // Filled as a pass goes along, so a check that raises the thickness leaves partial entries
    // which the next pass overwrites. endCase moves them into arrays_.
    std::array<float, rec::kCaseArrays + 1> entry_{};  // entries of the current case
    // Terms of the current case.
    const PropSet* set_ = nullptr;
    float ro_ = 0.f, ao_ = 0.f, muStar_ = 0.f, as_ = 0.f, ac_ = 0.f, rhoS_ = 0.f, rhoC_ = 0.f,
          xt_ = 0.f, xs_ = 0.f;
};

std::string Alt::where() const {
    const float c = arg(altarg::Component);
    std::string text = "Tubesheet ";
    // Any component number other than the rear one is reported as 11.
    text += c == static_cast<float>(slot::RearTubesheet) ? "12" : "11";
    if (n_ > 0) text += ", load case " + std::to_string(n_);
    return text + ": ";
}

bool Alt::bad(float v, const char* what, bool positive) {
    // Infinity and NaN are rejected as well as zero, so an earlier overflow is caught here too.
    // Without `positive` a negative value passes.
    if (std::isfinite(v) && (positive ? v > 0.f : v != 0.f)) return false;
    status(where() + what + " leaves no solution; the case is not worked");
    return true;
}

void Alt::setUp() {
    const float limitFactor = rcw(rc::UhxThicknessCapFactor);
    R(rec::ThicknessLimitFactor) = limitFactor > 0.f ? limitFactor : kLimitFactorDefault;
    R(rec::ShellDesignFactor) = kDesignShellFactor;
    // The factor for the operating cases comes from this run word, with 1.5 in its place when the
    // word is not positive. The design factor is fixed.
    const float k = rcw(rc::UhxCapCount);
    R(rec::ShellOperatingFactor) = k > 0.f ? k : kOperatingShellFactorDefault;
    R(rec::PassCount) = 1.f;
    R(rec::GivenThickness) = arg(altarg::GivenThickness);
    // Cleared here because pass() writes these two words on the band path alone.
    R(rec::BandShellStiffness) = 0.f;
    R(rec::BandDiffExpansion) = 0.f;
    R(rec::TemaSecond) = arg(altarg::TemaSecond);
    a_.status = 0;
    // Copied from the work word into the argument before the cases run, because caseTerms reads
    // the lane class back from the argument.
    a_(altarg::LaneClass) = cw(wk::LaneClass);

    dt_ = arg(altarg::TubeDiameter), tt_ = arg(altarg::TubeWall), p_ = arg(altarg::Pitch);
    // The count arrives as a float. Any fraction is dropped, so the stiffness and area terms work
    // with whole tubes.
    Nt_ = std::trunc(arg(altarg::TubeCount));
    G_ = arg(altarg::GasketDiameter);
    A_ = cw(wk::FrontTshOD);
    // A positive load from the input replaces the bolt load argument.
    Wstar_ = in(in::UntubedLoadGiven) > 0.f ? in(in::UntubedLoadGiven) : arg(altarg::BoltLoad);
    const float config = arg(altarg::Configuration);
    // Anything outside 2 to 4 is worked as configuration 1, and a fraction is cut off, so 2.5
    // becomes 2.
    config_ = config >= 2.f && config <= 4.f ? static_cast<int>(config) : 1;
    // Has to run before the buckling constants below, which need the tube yield and the design
    // tube modulus, and before caseTerms, which needs the shell thickness it may replace by the
    // band's.
    properties();
    const float cs = cw(wk::ShellCorrosion), cc = cw(wk::ChannelCorrosion);
    // The corrosion allowance is lost from the radius, hence twice on the diameter: 40 with an
    // allowance of 0.125 becomes 40.25.
    Ds_ = arg(altarg::ShellDiameter) + 2.f * cs;
    Dc_ = arg(altarg::ChannelDiameter) + 2.f * cc;
    R(rec::ShellDiameter) = Ds_;
    R(rec::ChannelDiameter) = Dc_;
    tc_ = arg(altarg::ChannelThickness);
    // Tube buckling constants and the ligament efficiency.
    Ct_ = Syt_ > 0.f ? std::sqrt(2.f * kPi * kPi * design_.Et / Syt_) : 0.f;
    R(rec::BucklingCt) = Ct_;
    const float di = dt_ - 2.f * tt_;
    // Radius of gyration of the tube section. A tube of diameter 1 and wall 0.1 has a bore of 0.8
    // and gives sqrt(1.64) / 4 = 0.320.
    const float rt = std::sqrt(dt_ * dt_ + di * di) / 4.f;
    R(rec::TubeGyration) = rt;
    const float lt = cw(wk::TubeSpan);
    R(rec::UnsupportedSpan) = lt;
    Ft_ = rt > 0.f ? lt / rt : 0.f;
    R(rec::Slenderness) = Ft_;
    // Plain ligament efficiency for the shear check: pitch 1.25 and diameter 1 give 0.2. A pitch
    // of 0 gives 0 here and caseTerms then ends the case.
    mu_ = p_ > 0.f ? (p_ - dt_) / p_ : 0.f;
    R(rec::Ligament) = mu_;
    R(rec::ShearAllowable) = kShearFactor * design_.S;
    hGov_ = hb_ = hbGov_ = 0.f;
}

void Alt::properties() {
    const float tube = arg(altarg::TubeMaterial), tsh = arg(altarg::TshMaterial);
    const float shell = arg(altarg::ShellMaterial), channel = arg(altarg::ChannelMaterial);
    T_ = arg(altarg::TshTemp), Ts_ = arg(altarg::ShellTemp), Tc_ = arg(altarg::ChannelTemp);
    // Without a tube temperature the tubes take the channel's design temperature.
    Tt_ = arg(altarg::TubeTemp) > 0.f ? arg(altarg::TubeTemp) : Tc_;
    Tsm_ = cw(wk::ShellMetalTemp), Ttm_ = cw(tw::TubeMetalTemp), Top_ = cw(tw::TshMetalTemp);
    const bool rear = rcw(rc::CurrentComponent) == static_cast<float>(slot::RearTubesheet);
    const float shellSide = in(rear ? in::ShellSideTempRear : in::ShellSideTempFront);
    const float tubeSide = in(rear ? in::TubeSideTempRear : in::TubeSideTempFront);
    // The shell and channel temperatures at the rim come from the inputs for this end of the
    // exchanger. Where none is given, the mean metal temperature of the shell or the tubes is
    // used.
    Tps_ = shellSide > 0.f ? shellSide : Tsm_;
    Tpc_ = tubeSide > 0.f ? tubeSide : Ttm_;
    // The operating channel temperature is the mean of the front and rear tube-side inputs, so 200
    // and 300 give 250. A mean that is not positive yields to the tube metal temperature.
    const float tcOpInput = (in(in::TubeSideTempFront) + in(in::TubeSideTempRear)) / 2.f;
    const float TcOp = tcOpInput > 0.f ? tcOpInput : Ttm_;
    // Ambient temperature.
    Ta_ = kAmbientF;
    if (rcw(rc::UnitSystem) >= 2.f) Ta_ = TMPCNV(kAmbientF, kToCelsius);
    // Under design codes 2 and up the test is at 20 C, which a US job states as 68 F.
    if (rcw(rc::DesignCodeCopy) >= 2.f)
        Ta_ = rcw(rc::UnitSystem) >= 2.f ? kAmbientC : kAmbientUsF;

    // The shell band: material, thickness and length.
    float band = cw(wk::BandMaterial);
    ts_ = arg(altarg::ShellThickness);
    ts1_ = 0.f;
    l1_ = cw(wk::BandLength);
    if (cw(wk::BandThickness) > 0.f) {
        // A band with a thickness but no material of its own is taken to be of the shell material.
        if (!(band > 0.f)) band = shell;
        // The returned ratio is dropped. The call stands directly before the property class is
        // read from e_.materials, so the two lines belong together and no other material may be
        // looked up between them.
        uhxPoisson(e_, band, Ts_);
        const float cls = e_.materials.matProp(matword::PropClass);
        // Materials of class 1 or 2 lose the shell corrosion allowance from the band, while higher
        // classes keep the full thickness.
        ts1_ = cw(wk::BandThickness) - (cls <= kSmallClassLast ? cw(wk::ShellCorrosion) : 0.f);
        // From here on the band thickness is the shell thickness, so the shell radius, the beta
        // term and the shell stresses are those of the band next to the tubesheet.
        ts_ = ts1_;
    }
    const bool hasBand = band > 0.f;

    using namespace propcode;
    auto modulus = [&](float m, float t) { return prop(Modulus, m, t) * kPerMillion; };
    // A given tube modulus is stated in millions, like the property values, and is scaled the same
    // way. It replaces the design value alone; the operating set below looks its modulus up.
    design_.Et = cw(tw::TubeModulusGiven) > 0.f ? cw(tw::TubeModulusGiven) * kPerMillion
                                                : modulus(tube, Tt_);
    design_.E = modulus(tsh, T_);
    design_.Es = modulus(shell, Ts_);
    design_.Es1 = hasBand ? modulus(band, Ts_) : 0.f;
    design_.Ec = modulus(channel, Tc_);
    // As with the modulus, a given tube allowable enters the design set and not the operating set.
    design_.St =
        cw(tw::TubeAllowableGiven) > 0.f ? cw(tw::TubeAllowableGiven) : prop(Allowable, tube, Tt_);
    design_.S = prop(Allowable, tsh, T_);
    design_.Ss = prop(Allowable, shell, Ts_);
    design_.Ss1 = hasBand ? prop(Allowable, band, Ts_) : 0.f;
    design_.Sc = prop(Allowable, channel, Tc_);
    oper_.Et = modulus(tube, Ttm_);
    oper_.E = modulus(tsh, Top_);
    oper_.Es = modulus(shell, Tsm_);
    oper_.Es1 = hasBand ? modulus(band, Tsm_) : 0.f;
    oper_.Ec = modulus(channel, TcOp);
    oper_.St = prop(Allowable, tube, Ttm_);
    oper_.S = prop(Allowable, tsh, Top_);
    oper_.Ss = prop(Allowable, shell, Tsm_);
    oper_.Ss1 = hasBand ? prop(Allowable, band, Tsm_) : 0.f;
    oper_.Sc = prop(Allowable, channel, TcOp);

    nus_ = uhxPoisson(e_, shell, Ts_);
    nuc_ = uhxPoisson(e_, channel, Tc_);
    nut_ = uhxPoisson(e_, tube, Tt_);
    nu_ = uhxPoisson(e_, tsh, T_);
    // The property routine returns expansion in millionths per degree, and so do the two expansion
    // arguments further down. All are brought to strain per degree here.
    alphaTs_ = prop(Expansion, tsh, Top_) / kPerMillion;
    alphaPs_ = prop(Expansion, shell, Tps_) / kPerMillion;
    alphaPc_ = prop(Expansion, channel, Tpc_) / kPerMillion;
    alphaS1_ = hasBand ? prop(Expansion, band, Tsm_) / kPerMillion : 0.f;
    alphaSm_ = arg(altarg::ShellExpansion) / kPerMillion;
    alphaTm_ = arg(altarg::TubeExpansion) / kPerMillion;
    Sys_ = prop(Yield, shell, Tps_);
    Syc_ = prop(Yield, channel, Tpc_);
    Syt_ = prop(Yield, tube, Tt_);
    // Taken from the unit selector of the work record and not from Ta_, so the allowable is looked
    // up at 20 or 70 whatever the design code.
    const float ambient =
        cw(fxtsma::work::UnitSystem) == kAmbientWorkSelector ? kAmbientC : kAmbientF;
    R(rec::TshAmbientAllowable) = prop(Allowable, tsh, ambient);
}

// Steps of a case before its first pass; false when a divisor ends the case.
bool Alt::caseTerms() {
    const PropSet& s = *set_;
    float rho = cw(wk::Value109);
    // A ratio that is missing, negative or above 1 counts as fully expanded.
    if (!(rho > 0.f) || rho > 1.f) rho = 1.f;
    const float joint = e_.master.M(cells::bundle::TubeJointType);
    // Joint types 4 and 5 give the tube no credit for expansion. The test follows the default
    // above so that it overrides a ratio from the work word.
    if (joint == kJointNoExpansion1 || joint == kJointNoExpansion2) rho = 0.f;
    R(rec::ExpansionRatio) = rho;
    if (bad(s.E, "the tubesheet modulus E", true) || bad(s.S, "the tubesheet allowable S", true) ||
        bad(p_, "the tube pitch p", true))
        return false;
    // The expanded tube wall stiffens the hole, so the effective hole lies between the bore and
    // the outside diameter. With diameter 1, wall 0.1 and equal materials, rho = 1 gives 0.8, rho
    // = 0.5 gives 0.9 and rho = 0 gives 1.
    float dStar = std::max(dt_ - 2.f * tt_ * (s.Et / s.E) * (s.St / s.S) * rho, dt_ - 2.f * tt_);
    if (!(dStar > 0.f)) dStar = dt_;
    R(rec::EffHoleDiameter) = dStar;
    // Half of the limit circle less half a tube at its edge. A limit diameter of 41 with tubes of
    // 1 gives ro = 20 and ao = 20.5.
    ro_ = (arg(altarg::LimitDiameter) - dt_) / 2.f;
    ao_ = ro_ + dt_ / 2.f;
    R(rec::OuterHoleRadius) = ro_;
    R(rec::LimitRadius) = ao_;
    if (bad(ao_, "the outer tube limit radius ao", true)) return false;
    // Pass lane UL.
    float UL = e_.master.M(cells::bundle::PassLaneWidth);
    // The input is the clear lane width, so one tube diameter is added to get the distance between
    // tube centres. It takes precedence over the stored lane width.
    if (in(in::PassLaneWidth) > 0.f) UL = in(in::PassLaneWidth) + dt_;
    const float passes = arg(altarg::TubePasses);
    if (!(UL > 0.f)) {
        // With no lane width known, a single pass takes the normal row distance, and more passes
        // take 0.625 or 0.75 inch, in the length unit of the job, plus a tube diameter.
        UL = (arg(altarg::Pattern) <= kLastTriangular ? kTriangularLane : kSquareLane) * p_;
        if (passes > 1.f)
            UL = (arg(altarg::LaneClass) == kLaneClass3 ? kLaneFactorClass3 : kLaneFactor) *
                     rcw(rc::LengthUnitsPerInch) +
                 dt_;
    }
    UL = std::min(UL, kLanePitches * p_);
    // A single pass has no untubed lane. Placed after the defaults and the cap so that it
    // overrides them.
    if (passes <= 1.f) UL = 0.f;
    R(rec::PassLane) = UL;
    // Spreads the untubed lane area over the pitch. With ro = 20, ao = 20.5 and UL = 1.5 the root
    // is 1 - 60 / 1320.3 = 0.9546, so a pitch of 1.25 becomes 1.279; with a hole of 0.8, mu* is
    // then 0.375.
    const float root = 1.f - 2.f * ro_ * UL / (kPi * ao_ * ao_);
    if (bad(root, "the untubed lane term of p*", true)) return false;
    const float pStar = p_ / std::sqrt(root);
    R(rec::EffPitch) = pStar;
    muStar_ = 1.f - dStar / pStar;
    R(rec::EffLigament) = muStar_;
    if (bad(muStar_, "the effective ligament efficiency mu*", true)) return false;
    // Radii of shell and channel by configuration.
    as_ = (Ds_ + ts_) / 2.f, ac_ = (Dc_ + tc_) / 2.f;
    // Where the channel is bolted on, the gasket diameter sets its radius. In configuration 4 the
    // same holds for the shell, so both radii are then equal.
    if (config_ >= 2) ac_ = G_ / 2.f;
    if (config_ == 4) as_ = G_ / 2.f;
    R(rec::ShellRadius) = as_;
    R(rec::ChannelRadius) = ac_;
    if (bad(as_, "the shell radius as", true) || bad(ac_, "the channel radius ac", true))
        return false;
    rhoS_ = as_ / ao_, rhoC_ = ac_ / ao_;
    R(rec::ShellRadiusRatio) = rhoS_;
    R(rec::ChannelRadiusRatio) = rhoC_;
    const float ri = (dt_ - 2.f * tt_) / (2.f * ao_), ro = dt_ / (2.f * ao_);
    // Fractions of the bundle circle left after taking out the tube bores (xt) or the full tubes
    // (xs). 500 tubes of diameter 1 and wall 0.1 with ao = 20.5 give 0.810 and 0.703. The
    // difference, 0.107, is the tube metal, which divides the tube stress in pass().
    xt_ = 1.f - Nt_ * ri * ri;
    xs_ = 1.f - Nt_ * ro * ro;
    R(rec::TubeAreaFraction) = xt_;
    R(rec::ShellAreaFraction) = xs_;
    if (bad(xt_ - xs_, "xt - xs")) return false;
    // A case starts elastic. The factors are reset here and not in pass(), so a reduction found in
    // one pass carries into the next pass of the same case.
    fs_ = fc_ = 1.f;
    return true;
}

float Alt::plasticFactor(float bending, float yield, const char* member) {
    // A yield that is not positive gives 0 and so ends in the unreduced modulus with a status
    // line, not in a division by zero.
    const float f = yield > 0.f ? kPlasticA - kPlasticB * std::fabs(bending) / yield : 0.f;
    if (f > 0.f) return f;
    status(where() + "the elastic-plastic factor of the " + member +
           " is not above 0; its modulus is not reduced");
    return 1.f;
}

bool Alt::failed(std::int64_t number) {
    // With a given thickness and messages on, the failure is posted and the pass continues, so the
    // remaining checks are still worked. In quiet mode a given thickness is merely the starting
    // value, and a failure raises it.
    if (given() && !quiet()) {
        PUTMSG(e_, number, msg::Warning);
        warn_ = 1.f;
        return false;
    }
    return true;
}

// One evaluation of the current case at thickness h_. The steps build on one another down to the
// equivalent pressure Pe, from which the checks of plate, tubes, shell and channel follow. The
// first check that asks for more thickness ends the pass with Raise, and the later checks wait for
// the next one.
PassEnd Alt::pass() {
    const PropSet& s = *set_;
    const float Lt = arg(altarg::TubeLength);
    const float Et = s.Et, E = s.E;
    const float Es = s.Es1 > 0.f ? s.Es1 : s.Es;
    const float Ss = s.Ss1 > 0.f ? s.Ss1 : s.Ss;
    // 1-2: moduli and stiffnesses.
    fs_ = std::min(fs_, 1.f), fc_ = std::min(fc_, 1.f);
    const float EsStar = Es * fs_, EcStar = s.Ec * fc_;
    R(rec::ShellModulusReduced) = EsStar;
    R(rec::ChannelModulusReduced) = EcStar;
    // The length argument runs over both outer faces, so the free tube length shrinks by twice the
    // thickness as h_ grows.
    L_ = Lt - 2.f * h_;
    R(rec::TubeLengthBetween) = L_;
    if (bad(L_, "the tube length between the tubesheets L", true)) return PassEnd::Stopped;
    float Ks = kPi * ts_ * (Ds_ + ts_) * EsStar / L_;
    const float Kt = kPi * tt_ * (dt_ - tt_) * Et / L_;
    R(rec::ShellStiffness) = Ks;
    R(rec::TubeStiffness) = Kt;
    if (bad(Nt_ * Kt, "the tube stiffness Nt Kt")) return PassEnd::Stopped;
    float Kst = Ks / (Nt_ * Kt);
    // 3: the shell band.
    float gammaBand = 0.f;
    if (ts1_ > 0.f) {
        if (!(l1_ > 0.f)) {
            // A missing band length becomes 1.8 sqrt(Ds ts1), rounded up to the length step: Ds =
            // 40 and ts1 = 0.625 give 9 before rounding. The value stays in l1_, so later passes
            // and cases find it already set.
            l1_ = RNDINC(kBandLength * std::sqrt(Ds_ * ts1_), kRoundUp, step_);
            R(rec::BandLengthRequired) = l1_;
        }
        // The plain shell and the two end bands act as springs in series, so their flexibilities
        // add up. The stiffness from this sum replaces Ks and the ratio built on it.
        const float denom = (L_ - 2.f * l1_) / (EsStar * ts_) + 2.f * l1_ / (s.Es1 * ts1_);
        if (bad(denom, "the band stiffness term")) return PassEnd::Stopped;
        Ks = kPi * (Ds_ + ts_) / denom;
        R(rec::BandShellStiffness) = Ks;
        Kst = Ks / (Nt_ * Kt);
        if (operating())
            gammaBand = (Ttm_ - Ta_) * alphaTm_ * L_ -
                        (Tsm_ - Ta_) * (alphaSm_ * (L_ - 2.f * l1_) + 2.f * alphaS1_ * l1_);
        R(rec::BandDiffExpansion) = gammaBand;
    }
    R(rec::StiffnessRatio) = Kst;
    if (bad(Kst, "the stiffness ratio Ks,t")) return PassEnd::Stopped;
    // 4: shell and channel parameters.
    auto beta = [](float nu, float t, float D) {
        return std::pow(3.f * (1.f - nu * nu), 0.25f) / std::sqrt(t * (D + t) / 2.f);
    };
    // A member that is not integral with the tubesheet gets a beta of 0. That removes its share of
    // the rotation and omega terms and its bending stress.
    const float betaS = config_ == 4 ? 0.f : beta(nus_, ts_, Ds_);
    const float betaC = config_ >= 2 ? 0.f : beta(nuc_, tc_, Dc_);
    R(rec::BetaShell) = betaS;
    R(rec::BetaChannel) = betaC;
    // 5-6: joint factor and differential expansion.
    const float KJ = arg(altarg::JointStiffness);
    // The share of the shell stiffness left by an expansion joint. A joint as stiff as the shell
    // gives 0.5, and no joint gives 1.
    const float J = KJ > 0.f ? 1.f / (1.f + Ks / KJ) : 1.f;
    R(rec::JointFactor) = J;
    R(rec::LambdaShell) = R(rec::LambdaChannel) = 0.f;
    float gamma = 0.f;
    if (operating()) {
        gamma = (alphaTm_ * (Ttm_ - Ta_) - alphaSm_ * (Tsm_ - Ta_)) * L_;
        // With a band, the expansion summed over its lengths and the plain shell replaces the
        // uniform-shell value.
        if (gammaBand != 0.f) gamma = gammaBand;
    }
    R(rec::DiffExpansion) = gamma;
    R(rec::JointDimension) = arg(altarg::JointDimension);
    R(rec::Cleared47) = 0.f;
    entry_[ArrGamma] = gamma;
    // 7: the thickness limit.
    const float limit = R(rec::ThicknessLimitFactor) * arg(altarg::LimitLength);
    // Ends the case once the thickness passes the limit: it posts the message and sets the
    // tubesheet code selector to 2. It is tested at the start of a pass and again after each raise
    // for Xa.
    auto beyond = [&] {
        if (!(h_ > limit)) return false;
        PUTMSG(e_, mno::UhxCapFixedCheck, msg::Warning, 0, 0, 0, R(rec::ThicknessLimitFactor));
        e_.master.M(cells::general::TubesheetCodeSel) = kMethodSelector;
        return true;
    };
    if (beyond()) return PassEnd::Limit;
    // 8: effective elastic constants.
    std::int64_t flag = 1;
    const EffectiveConstants ec = EFFELC(e_, muStar_, h_, p_, arg(altarg::Pattern), flag);
    R(rec::EffModulusRatio) = ec.eRatio;
    R(rec::EffPoisson) = ec.nu;
    R(rec::HOverP) = ec.hOverP;
    const float nuS2 = 1.f - ec.nu * ec.nu;
    const float w18 = ec.eRatio * (1.f - nu_ * nu_) / nuS2;
    R(rec::PlateModulusTerm) = w18;
    const float EStar = E * ec.eRatio;
    R(rec::EffModulus) = EStar;
    if (bad(w18, "the plate modulus term") || bad(EStar, "the effective modulus E*", true))
        return PassEnd::Stopped;
    // 9: the bundle parameter, with h raised while it is above 16.
    const float ao2 = ao_ * ao_;
    // Reads h_ and L_ at the time of the call, so L_ has to be renewed after a raise before this
    // is evaluated again.
    auto bundle = [&] {
        return std::pow(
            24.f * nuS2 * Nt_ * Et * tt_ * (dt_ - tt_) * ao2 / (EStar * L_ * h_ * h_ * h_), 0.25f);
    };
    float Xa = bundle();
    // Xa falls roughly with h to the power 3/4, so bringing 20 down to 16 takes about 35 % more
    // thickness. These raises also apply to a given thickness.
    for (long raised = 0; Xa > kXaLimit; ++raised) {
        if (raised == kPassCap) {
            status(where() + "Xa stays above 16 after " + std::to_string(kPassCap) +
                   " steps; the case ends");
            // Ends as Limit, so the case is still recorded with the thickness reached.
            return PassEnd::Limit;
        }
        h_ += step_;
        L_ = Lt - 2.f * h_;
        R(rec::TubeLengthBetween) = L_;
        PUTMSG(e_, mno::UhxBundleParameterHigh, msg::Note);
        if (beyond()) return PassEnd::Limit;
        if (bad(L_, "the tube length between the tubesheets L", true)) return PassEnd::Stopped;
        Xa = bundle();
    }
    R(rec::Xa) = Xa;
    if (bad(Xa, "the bundle parameter Xa", true)) return PassEnd::Stopped;
    // 10-12: rotation term, Phi and the omega terms (divided by ao^2).
    const float h = h_, h3 = h * h * h;
    const float rot = 2.f / (E * h3) *
                      (betaS * ts_ * ts_ * ts_ * EsStar * as_ *
                           (1.f + betaS * h + betaS * betaS * h * h / 2.f) / (1.f - nus_ * nus_) +
                       betaC * tc_ * tc_ * tc_ * EcStar * ac_ *
                           (1.f + betaC * h + betaC * betaC * h * h / 2.f) / (1.f - nuc_ * nuc_));
    R(rec::RotationTerm) = rot;
    // The logarithm in Phi needs a positive ratio of the outside diameter to the bundle diameter.
    if (bad(A_ / (2.f * ao_), "the tubesheet outside diameter A", true)) return PassEnd::Stopped;
    const float Phi = (1.f - nu_ * nu_) / w18 * (std::log(A_ / (2.f * ao_)) + rot);
    R(rec::Phi) = Phi;
    const float omS = betaS * betaS * ts_ * ts_ * rhoS_ * rhoS_ * rhoS_ * (1.f + betaS * h) /
                      (6.f * (1.f - nus_ * nus_));
    const float omSStar = (rhoS_ * rhoS_ - 1.f) * (rhoS_ - 1.f) / 4.f - omS;
    const float omC = betaC * betaC * tc_ * tc_ * rhoC_ * rhoC_ * rhoC_ * (1.f + betaC * h) /
                      (6.f * (1.f - nuc_ * nuc_));
    const float omCStar =
        (rhoC_ * rhoC_ - 1.f) * (rhoC_ - 1.f) / 4.f - (rhoC_ * rhoC_ * rhoC_ - rhoS_) / 2.f + omC;
    R(rec::OmegaS) = omS;
    R(rec::OmegaStarS) = omSStar;
    R(rec::OmegaC) = omC;
    R(rec::OmegaStarC) = omCStar;
    // 13: Kelvin functions at Xa.
    const float ber = BER(Xa), bei = BEI(Xa), berp = BERP(Xa), beip = BEIP(Xa);
    const float nuTerm = 1.f - ec.nu;
    // Psi functions at the edge of the bundle. The coefficients below and the scan of the moment
    // factor both use them, which is why Xa must be final by this point.
    const float psi1 = bei + nuTerm / Xa * berp, psi2 = ber - nuTerm / Xa * beip;
    R(rec::Psi1AtXa) = psi1;
    R(rec::Psi2AtXa) = psi2;
    // 14: rim temperatures and the radial terms.
    const float Tr = (Top_ + Tps_ + Tpc_) / 3.f;
    const float Trs = (Tps_ + Tr) / 2.f, Trc = (Tpc_ + Tr) / 2.f;
    R(rec::RimTemp) = Tr;
    R(rec::RimShellTemp) = Trs;
    R(rec::RimChannelTemp) = Trc;
    float thetaC = 0.f, thetaS = 0.f;
    // Design cases carry no thermal load, so both terms stay 0 there and drop out of Prim, Q3 and
    // the bending stresses.
    if (operating()) {
        thetaC = EcStar * tc_ / ac_ * (alphaPc_ * (Trc - Ta_) - alphaTs_ * (Tr - Ta_));
        thetaS = EsStar * ts_ / as_ * (alphaPs_ * (Trs - Ta_) - alphaTs_ * (Tr - Ta_));
    }
    R(rec::ThetaChannel) = thetaC;
    R(rec::ThetaShell) = thetaS;
    // 15: gamma_b.
    float gammaB = 0.f;
    // Lever arm of the flange load relative to the bundle radius. Configuration 1 has no bolted
    // flange, so the value stays 0 and W* has no effect.
    if (config_ == 2) gammaB = rhoC_ - arg(altarg::ConfigDiameter) / (2.f * ao_);
    if (config_ == 3) gammaB = rhoC_;
    if (config_ == 4) gammaB = rhoC_ - rhoS_;
    R(rec::GammaB) = gammaB;
    // 16-17: plate coefficients.
    const float Za = beip * psi2 - berp * psi1;
    R(rec::Za) = Za;
    // Zd, Zv, Zm and the scan factors all divide by Za.
    if (bad(Za, "Za")) return PassEnd::Stopped;
    const float X2 = Xa * Xa, X4 = X2 * X2;
    const float Zd = (ber * psi2 + bei * psi1) / (X2 * Xa * Za);
    const float Zv = (berp * psi2 + beip * psi1) / (X2 * Za);
    const float Zm = (berp * berp + beip * beip) / (Xa * Za);
    R(rec::Zd) = Zd;
    R(rec::Zv) = Zv;
    R(rec::Zm) = Zm;
    const float onePhiZm = 1.f + Phi * Zm;
    if (bad(onePhiZm, "1 + Phi Zm")) return PassEnd::Stopped;
    const float Q1 = (rhoS_ - 1.f - Phi * Zv) / onePhiZm;
    R(rec::Q1) = Q1;
    R(rec::Q2) = 0.f;
    const float QZ1 = (Zd + Q1 * Zv) * X4 / 2.f, QZ2 = (Zv + Q1 * Zm) * X4 / 2.f;
    const float U = (Zv + (rhoS_ - 1.f) * Zm) * X4 / onePhiZm;
    R(rec::QZ1) = QZ1;
    R(rec::QZ2) = QZ2;
    R(rec::UFactor) = U;
    // 18-21: the equivalent pressure.
    const float Pt = Pt_, Ps = Ps_;
    // The load on the plate is gathered as equivalent pressures: from shell and channel pressure
    // at the rim, the flange load, the rim temperatures and the difference in expansion. In the
    // design cases the last two are 0.
    const float Pomega = -U * (Ps * omSStar + Pt * omCStar);
    const float PW = -U * gammaB * Wstar_ / (2.f * kPi * ao2);
    const float Prim = U * (thetaS * omS - thetaC * omC);
    const float Pgamma = Nt_ * Kt * gamma / (kPi * ao2);
    R(rec::OmegaPressure) = Pomega;
    R(rec::FlangePressure) = PW;
    R(rec::RimPressure) = Prim;
    R(rec::GammaPressure) = Pgamma;
    const float JK = J * Kst;
    const float Ptp =
        (xt_ + Nt_ * nut_ * (dt_ - tt_) * (dt_ - 2.f * tt_) / (2.f * ao2) + 1.f / JK) * Pt;
    const float X = arg(altarg::JointDimension);
    const float Psp =
        (xs_ + Nt_ * nut_ * (dt_ - tt_) * dt_ / (2.f * ao2) + 2.f * rhoS_ * rhoS_ * nus_ / Kst -
         (rhoS_ * rhoS_ - 1.f) / JK - (1.f - J) / JK * (as_ * X / ao2) * (Ds_ + X) / Ds_) *
        Ps;
    R(rec::TubeSidePressureEff) = Ptp;
    R(rec::ShellSidePressureEff) = Psp;
    const float peDen = 1.f + JK * (QZ1 + (rhoS_ - 1.f) * QZ2);
    if (bad(peDen, "the denominator of Pe")) return PassEnd::Stopped;
    const float Pe = JK / peDen * (Psp - Ptp + Pgamma + Prim + PW + Pomega);
    R(rec::Pe) = Pe;
    // A zero load cannot be worked either, because Q3 below divides by Pe.
    if (bad(Pe, "the equivalent pressure Pe")) return PassEnd::Stopped;
    const float Q3 = Q1 + (2.f * (Pt * omCStar + thetaC * omC + Ps * omSStar + thetaS * omS) +
                           Wstar_ * gammaB / (kPi * ao2)) /
                              (Pe * onePhiZm);
    R(rec::Q3) = Q3;
    // 23: the radial scan of the moment factor.
    float x = 0.f, FmAbs = 0.f;
    for (int i = 1; i <= kScanPoints; ++i) {
        x += Xa / static_cast<float>(kScanPoints);
        const float bx = BER(x), ix = BEI(x), bpx = BERP(x), ipx = BEIP(x);
        const float p1 = ix + nuTerm / x * bpx, p2 = bx - nuTerm / x * ipx;
        const float Qm = (beip * p2 - berp * p1) / Za;
        const float Qv = (psi1 * p2 - psi2 * p1) / (Xa * Za);
        const float Fm = (Qv + Q3 * Qm) / 2.f;
        // The first point is accepted without comparison, so the record words are filled for this
        // pass even when the factor is 0.
        if (i == 1 || std::fabs(Fm) > FmAbs) {
            FmAbs = std::fabs(Fm);
            R(rec::Fm) = FmAbs;
            R(rec::FmSigned) = Fm;
            R(rec::MomentX) = x;
            R(rec::Psi1AtMomentX) = p1;
            R(rec::Psi2AtMomentX) = p2;
            R(rec::QmAtMomentX) = Qm;
            R(rec::QvAtMomentX) = Qv;
        }
    }
    // 24: effective thickness.
    float hEff = h;
    const bool rear = arg(altarg::Component) == static_cast<float>(slot::RearTubesheet);
    const long tshSlot = rear ? slot::RearTubesheet : slot::FrontTubesheet;
    float hg = e_.master.M(cells::tubesheet::TubeSideRecess, tshSlot);
    // The pass partition groove exists with more than one tube pass.
    if (e_.master.M(cells::side::TubePasses, slot::TubeSide) <= 1.f) hg = 0.f;
    const float cg = e_.master.M(rear ? cells::tubesheet::RearTshCorAllowTS
                                      : cells::tubesheet::FrontTshCorAllowTS);
    R(rec::GrooveDepth) = hg;
    R(rec::GrooveAllowance) = cg;
    // Only the part of the groove deeper than the corrosion allowance weakens the plate. With h =
    // 2, a groove of 0.1875 and an allowance of 0.125, 1.9375 is left. Operating cases use the
    // full thickness.
    if (!operating()) hEff = h - std::max(hg - cg, 0.f);
    R(rec::EffThickness) = hEff;
    if (bad(hEff, "the effective thickness h'", true)) return PassEnd::Stopped;
    // 25: bending of the tubesheet.
    const float bendFactor = operating() ? kOperatingBending : kDesignBending;
    const float tubeFactor = operating() ? kOperatingTubeFactor : kDesignTubeFactor;
    const float sigma = 1.5f * (FmAbs / muStar_) * (2.f * ao_ / hEff) * (2.f * ao_ / hEff) * Pe;
    const float sigmaAllow = bendFactor * s.S;
    R(rec::BendingStress) = sigma;
    R(rec::BendingFactor) = bendFactor;
    R(rec::BendingAllowable) = sigmaAllow;
    R(rec::TubeFactor) = tubeFactor;
    entry_[ArrSigma] = std::fabs(sigma);
    entry_[ArrSigmaAllow] = sigmaAllow;
    // The order of the two conditions matters: failed() posts a message and sets the warning flag,
    // so it may run only when the stress is over its allowable.
    if (std::fabs(sigma) > sigmaAllow && failed(mno::TshBendingOver)) return PassEnd::Raise;
    // 26: shear.
    if (bad(mu_, "the ligament efficiency mu", true)) return PassEnd::Stopped;
    const float tau = 1.f / (2.f * mu_) * (ao_ / h) * Pe;
    const float tauAllow = kShearFactor * s.S;
    R(rec::ShearStress) = tau;
    entry_[ArrTau] = std::fabs(tau);
    entry_[ArrTauAllow] = tauAllow;
    if (std::fabs(tau) > tauAllow && failed(mno::TshShearOver)) return PassEnd::Raise;
    // 27: tube axial stress.
    const float Fq = (Zd + Q3 * Zv) * X4 / 2.f;
    // The end pressure forces and the share of Pe, spread over the tube metal. Positive is
    // tension, and a negative value brings on the buckling check below.
    const float sigmaT = (Ps * xs_ - Pt * xt_ - Pe * Fq) / (xt_ - xs_);
    const float tubeAllow = tubeFactor * s.St;
    R(rec::TubeFq) = Fq;
    R(rec::TubeStress) = sigmaT;
    R(rec::TubeAllowable) = tubeAllow;
    entry_[ArrTube] = std::fabs(sigmaT);
    entry_[ArrTubeAllow] = tubeAllow;
    if (std::fabs(sigmaT) > tubeAllow && failed(mno::TubeAxialStressOver)) return PassEnd::Raise;
    // 28: tube buckling.
    if (sigmaT < 0.f) {
        const float Fs = std::min(std::max(kFsBase - kFsSlope * Fq, kFsMin), kFsMax);
        R(rec::BucklingFs) = Fs;
        float Stb = 0.f;
        if (Ct_ <= Ft_) {
            // A slenderness of 0 would divide by zero, so the plain tube allowable stands in.
            Stb = Ft_ > 0.f ? kPi * kPi * Et / (Fs * Ft_ * Ft_) : s.St;
            R(rec::BucklingEuler) = Stb;
        } else {
            // For stockier tubes the allowable falls linearly from the yield. With Ct = 120, Ft =
            // 60, a yield of 30000 and Fs = 2 it is 15000 x 0.75 = 11250.
            Stb = Syt_ / Fs * (1.f - Ft_ / (2.f * Ct_));
            R(rec::BucklingInelastic) = Stb;
        }
        // Capped at the basic tube allowable, without the operating factor of 2 that the axial
        // check uses.
        Stb = std::min(Stb, s.St);
        R(rec::BucklingAllowable) = Stb;
        if (std::fabs(sigmaT) > Stb && failed(mno::TubeBucklingOver)) {
            // The thickness the coming raise will give. If the case ends at it, buckling was the
            // last thing to ask for more, and finish reports that.
            hb_ = h_ + step_;
            return PassEnd::Raise;
        }
    }
    // 29-31: shell and channel.
    const float Fz = (Zv + Q3 * Zm) * X4 / 2.f;
    R(rec::RimMomentFactor) = Fz;
    // Edge moment of the plate, shared by the two bending stresses. It enters the shell with a
    // plus sign and the channel with a minus sign.
    const float plate = (ao2 * ao_ / (h3 * X4)) * Pe * Fz / w18;
    const float k = operating() ? R(rec::ShellOperatingFactor) : R(rec::ShellDesignFactor);
    R(rec::MemberFactor) = k;
    // The decision of a member over its allowable: true when the thickness is raised.
    auto member = [&](float total, float bending, float S, float yield, float& f, long factorWord,
                      const char* name) {
        if (!(total > k * S)) return false;
        // An operating case between k S and 3 S gets a reduced modulus for its next pass. With S =
        // 20000, a total of 40000 lies between 30000 and 60000; bending of 36000 against a yield
        // of 30000 gives 1.4 - 0.48 = 0.92.
        if (!operating() && total < kSpsFactor * S) {
            f = plasticFactor(bending, yield, name);
            R(factorWord) = f;
        }
        // The thickness is raised even when the modulus has just been reduced, so the next pass
        // has both changes. A given thickness is kept here, in quiet mode too, where failed()
        // would raise it.
        if (!given()) return true;
        if (!quiet()) {
            PUTMSG(e_, mno::UhxAltShellChannel, msg::Warning);
            warn_ = 1.f;
        }
        return false;
    };
    const float sigSm = ao2 * Pe / (2.f * as_ * ts_) + as_ * Pt / (2.f * ts_) +
                        (Ps - Pt) / 2.f * (ao_ / (rhoS_ * ts_)) * (rhoS_ * rhoS_ - 1.f);
    const float sigSb =
        12.f * (1.f + betaS * h / 2.f) * (EsStar / E) * (betaS * ts_) * plate +
        (Ps - nus_ * sigSm * ts_ / as_ + thetaS) / (1.f - nus_ * nus_) * betaS * betaS * as_ * as_;
    const float shellTotal = std::fabs(sigSm) + std::fabs(sigSb);
    R(rec::ShellMembrane) = sigSm;
    R(rec::ShellBending) = sigSb;
    R(rec::ShellStress) = shellTotal;
    R(rec::ShellAllowable) = k * Ss;
    R(rec::ShellSps) = kSpsFactor * Ss;
    // The yield used for the reduction is held to 1.5 times the allowable.
    const float yS = std::min(Sys_, kYieldCap * Ss);
    R(rec::ShellReducedYield) = yS;
    entry_[ArrShell] = shellTotal;
    entry_[ArrShellAllow] = k * Ss;
    if (member(shellTotal, sigSb, Ss, yS, fs_, rec::ShellPlasticFactor, "shell"))
        return PassEnd::Raise;
    const float sigCm = Pt * ac_ / (2.f * tc_);
    const float sigCb =
        -12.f * (1.f + betaC * h / 2.f) * (EcStar / E) * (betaC * tc_) * plate +
        ((1.f - nuc_ / 2.f) * Pt + thetaC) / (1.f - nuc_ * nuc_) * betaC * betaC * ac_ * ac_;
    const float channelTotal = std::fabs(sigCm) + std::fabs(sigCb);
    R(rec::ChannelMembrane) = sigCm;
    R(rec::ChannelBending) = sigCb;
    R(rec::ChannelStress) = channelTotal;
    R(rec::ChannelAllowable) = k * s.Sc;
    R(rec::ChannelSps) = kSpsFactor * s.Sc;
    const float yC = std::min(Syc_, kYieldCap * s.Sc);
    R(rec::ChannelReducedYield) = yC;
    entry_[ArrChannel] = channelTotal;
    entry_[ArrChannelAllow] = k * s.Sc;
    if (member(channelTotal, sigCb, s.Sc, yC, fc_, rec::ChannelPlasticFactor, "channel"))
        return PassEnd::Raise;
    return PassEnd::Done;
}

void Alt::runCase() {
    warn_ = 0.f;
    entry_.fill(0.f);
    // A case starts anew from the given thickness or, without one, from the tube diameter. It does
    // not start from the result of the case before, so the cases stay independent and the thickest
    // governs.
    h_ = given() ? arg(altarg::GivenThickness) : dt_;
    Pt_ = arg(altarg::TubePressure), Ps_ = arg(altarg::ShellPressure);
    // Pressure pattern of the cases: 1 and 5 tube side alone, 2 and 6 shell side alone, 3 and 7
    // both, 4 none. Case 4 thus has the thermal terms and the flange load alone.
    if (n_ == 1 || n_ == 5) Ps_ = 0.f;
    if (n_ == 2 || n_ == 6) Pt_ = 0.f;
    if (n_ == 4) Pt_ = Ps_ = 0.f;
    set_ = operating() ? &oper_ : &design_;
    if (!caseTerms()) return endCase(false);
    for (long passNo = 1;; ++passNo) {
        if (passNo > kPassCap) {
            status(where() + "no thickness passed within " + std::to_string(kPassCap) +
                   " steps; the case ends");
            // Recorded like a finished case, with the last thickness tried.
            return endCase(true);
        }
        switch (pass()) {
            case PassEnd::Done:
            // Reaching the thickness limit also records the case, so its thickness can govern.
            case PassEnd::Limit:
                return endCase(true);
            case PassEnd::Stopped:
                return endCase(false);
            case PassEnd::Raise:
                // The geometry terms and the plastic factors carry over, and pass() works out
                // everything that depends on h_ afresh.
                h_ += step_;
                break;
        }
    }
}

void Alt::endCase(bool worked) {
    if (!worked) return;  // a case that a divisor ended keeps its entries at 0
    entry_[ArrPt] = Pt_;
    entry_[ArrPs] = Ps_;
    entry_[ArrThickness] = h_;
    entry_[ArrFs] = fs_;
    entry_[ArrFc] = fc_;
    entry_[ArrWarning] = warn_;
    // Array j of case n goes to place 7 (j - 1) + n - 1, so array 2 of case 3 lands at 9.
    for (long j = 1; j <= rec::kCaseArrays; ++j)
        arrays_[static_cast<std::size_t>(rec::kCases * (j - 1) + n_ - 1)] =
            entry_[static_cast<std::size_t>(j)];
    // A case governs when it is thicker than those before it or carries a warning. A warned case
    // therefore replaces the saved record even at equal thickness, while an equal case without a
    // warning leaves the earlier one in place.
    if (!(h_ > hGov_) && warn_ == 0.f) return;
    hGov_ = h_;
    hbGov_ = hb_;
    R(rec::Pitch) = p_;
    R(rec::GasketDiameter) = G_;
    R(rec::TubeOD) = dt_;
    R(rec::TubeWall) = tt_;
    R(rec::IterationValue) = arg(altarg::IterationValue);
    R(rec::JointStiffness) = arg(altarg::JointStiffness);
    R(rec::TubeLength) = arg(altarg::TubeLength);
    R(rec::TubeCount) = Nt_;
    R(rec::CasePt) = Pt_;
    R(rec::CasePs) = Ps_;
    R(rec::ConfigDiameter) = arg(altarg::ConfigDiameter);
    R(rec::TemaFirst) = arg(altarg::TemaFirst);
    R(rec::TemaSecondCopy) = arg(altarg::TemaSecond);
    R(rec::TshMaterial) = arg(altarg::TshMaterial);
    R(rec::TubeMaterial) = arg(altarg::TubeMaterial);
    R(rec::ShellMaterial) = arg(altarg::ShellMaterial);
    R(rec::ChannelMaterial) = arg(altarg::ChannelMaterial);
    R(rec::TshDesignTemp) = T_;
    R(rec::ShellDesignTemp) = Ts_;
    R(rec::ChannelDesignTemp) = Tc_;
    R(rec::PitchPattern) = arg(altarg::Pattern);
    R(rec::Configuration) = arg(altarg::Configuration);
    R(rec::FlangeLoad) = Wstar_;
    R(rec::Thickness) = hGov_;
    R(rec::ShellOutsideDiameter) = Ds_ + 2.f * ts_;
    // Uses L_ as the last pass left it, which matches the thickness saved with it.
    R(rec::GoverningL) = L_;
    R(rec::GoverningEt) = set_->Et;
    R(rec::GoverningCase) = static_cast<float>(n_);
    a_(altarg::Result) = hGov_;
    // The count is in bytes, four for a word. It must follow the assignments above, or the copy
    // would hold their values from an earlier case.
    MOVEW(rec::kWords * 4, e_.store.out.w, 1, copy_, 1);
    saved_ = true;
}

void Alt::finish() {
    if (!quiet()) {
        // Brings back the record of the governing case over whatever later cases left there. The
        // case arrays are written after it, since the copy covers the whole record and would
        // otherwise wipe them out.
        if (saved_) MOVEW(rec::kWords * 4, copy_, 1, e_.store.out.w, 1);
        for (std::size_t i = 0; i < arrays_.size(); ++i)
            R(rec::CaseArraysStart + static_cast<long>(i)) = arrays_[i];
        const float c = arg(altarg::Component);
        const std::int64_t key =
            c == static_cast<float>(slot::FrontTubesheet)  ? slot::FrontTshValues
            : c == static_cast<float>(slot::RearTubesheet) ? slot::RearTshValues
                                                           : 0;
        std::int64_t st = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, rec::kStoredRecords, key, st);
    }
    // Buckling is named as governing when the saved thickness is within 0.01 of the one its
    // failure asked for. If buckling asked for 1.625 and another check then led to 1.75, no
    // message follows.
    if (in(in::UhxMessageComponent) != kQuietMessages && hGov_ > 0.f &&
        std::fabs(hGov_ - hbGov_) < kBucklingGovernsGap)
        PUTMSG(e_, mno::TubeBucklingGoverns, msg::Note);
}

void Alt::run() {
    // Set before the step test, so a call that ends early, or in which no case can be worked,
    // returns 0.
    a_(altarg::Result) = 0.f;
    step_ = rcw(rc::LengthStep);
    // Both raising loops depend on a positive step. With 0 they would repeat the same thickness up
    // to their cap.
    if (!(step_ > 0.f)) {
        status(where() + "the thickness step is not positive; the tubesheet is not calculated");
        return;
    }
    setUp();
    // The loop counter is the member itself, because operating(), where() and the pressure pattern
    // read the case number from it.
    for (n_ = 1; n_ <= rec::kCases; ++n_) runCase();
    finish();
}

}  // namespace

// A new Alt for each call, so nothing carries over between tubesheets except what is written to
// the engine and the arguments. Both are held by reference and must outlive the call to run().
void TSUALT(Engine& e, AltTshArgs& a) {
    Alt(e, a).run();
}

}  // namespace kalvo
