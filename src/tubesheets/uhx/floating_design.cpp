// ASME UHX-14 floating-head tubesheets: the design iteration of one call. Each finished load
// case is stored; after the last case the governing case (the largest required thickness) is
// picked; while a check fails the tubesheet (or, by option, the shell band or the channel) is
// thickened and the cases run again; then the result keys and the record of the governing
// case, the messages of a final thickness, the hinge passes, the step-up of h to the
// thickness step, and the close with the tube-joint check and the flange-load keys.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "tubesheets/joint/tjload.h"
#include "tubesheets/uhx/failed_checks.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;
namespace fl = uhxflt::failure;
namespace gv = uhxflt::gov;
namespace dz = uhxflt::design;
namespace tsc = cells::tubesheet;
namespace cyl = cells::cylinder;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPerMillion = 1e6f;
constexpr long kMostReruns = 100;        // re-runs before option 0 switches to stepping
constexpr long kMostReturns = 100;       // returns of h to h_req after an evaluation
constexpr long kMostMemberRaises = 100;  // band or channel raises in one call
constexpr long kMostEvaluations = 5000;  // evaluations of one call, whatever starts them
constexpr float kRunawayRatio = 10.f;    // h at 10 h_req ends the raising
constexpr float kNoteWindow = 0.1f;      // the buckling note: thickness within 0.1
constexpr long kHingeCases = 3;
constexpr long kSteppedCases = 7;
constexpr long kOptionStep = 1, kOptionBand = 2, kOptionChannel = 3;
constexpr long kWeldedChannel = 4, kChannelType3 = 3, kRearWelded = 4;
constexpr float kOn = 2.f;
constexpr float kFactor = 1.5f;  // "TubSh_Factor" = 1.5 max |Fm| / mu*
constexpr float kNewCondition = 2.f;  // the tubesheet's condition cell: 1 corroded, 2 new

// The lists of a finished case, in their order.
enum List : long {
    LPt = 1,
    LPs,
    LGamma,
    LSigma,
    LSigmaAllow,
    LTau,
    LTauMax,
    LTubeO,
    LTubeAllow,
    LH,
    LShell,
    LShellAllow,
    LChannel,
    LChannelAllow,
    LFacts,
    LFactc,
    LFailed,
    LReqBending,
    LReqShear,
    LCompAllow
};

// Where the next evaluation starts.
enum class From { Pass, ThicknessSetUp, PassStart, IterationEntry };
// What the scan of the failure table asks for.
enum class Next { Results, Restart, Finish };

class Design {
  public:
    Design(Engine& e, float& thickness, std::int64_t& status)
        : e_(e),
          m_(e.master),
          fl_(e.uhx.floating),
          s_(e.uhx.floating.s),
          d_(e.uhx.floating.iteration),
          thickness_(thickness),
          status_(status) {}

    void run(float passed);

  private:
    float& R(long w) { return e_.store.out(w); }
    float in(long id) const { return e_.input.cell(id); }
    float& rcw(long w) { return e_.run.rc(w); }
    long c() const { return s_.component; }
    long i() const { return s_.index; }
    float step() { return rcw(rc::LengthStep); }
    bool user() const { return s_.netUserThickness > 0.f; }
    bool stationary() const { return c() == slot::FrontTubesheet; }
    float& slice(long j, long k, long n) { return fl_.load(ld::element(j, k, i(), n)); }
    float& list(long j, long n) { return fl_.caseLists((j - 1) * dz::kListEntries + n); }
    float& saved(long k, long n, long w) {
        return fl_.caseSave(((k - 1) * ld::kCases + (n - 1)) * dz::kSavedWords + w);
    }
    bool failed(long check, long n, long k) const {
        return fl_.failures(fl::entry(check, n, k)) == 1;
    }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    void message(std::int64_t number, std::int64_t kind, float v1 = 0.f, float v2 = 0.f) {
        PUTMSG(e_, number, kind, 0, 0, 0, v1, v2);
    }

    bool evaluate();
    void endOfCase(long n);
    void governing();
    Next scan();
    Next raise(long n);
    Next bandStep();
    Next channelStep();
    Next memberCap(const char* what);
    void results();
    void coneCoefficients();
    void keys();
    void messages();
    void bandCells();
    void bucklingNote();
    bool continuation();
    void finish();
    void newCondition();

    Engine& e_;
    MasterArray& m_;
    FltTshBlocks& fl_;
    FltTshState& s_;
    FltTshDesign& d_;
    float& thickness_;
    std::int64_t& status_;
    From from_ = From::PassStart;
};

// The start of the evaluation and its load cases; false: the call ends.
bool Design::evaluate() {
    if (from_ == From::Pass || from_ == From::ThicknessSetUp) {
        floatingRestart(e_,
                        from_ == From::Pass ? FltTshRestart::Pass : FltTshRestart::ThicknessSetUp,
                        thickness_);
        d_.bucklingNote = 0.f;
        from_ = From::PassStart;
    }
    const bool ready =
        from_ == From::PassStart ? floatingPassStart(e_) : floatingIterationEntry(e_);
    if (!ready) return false;
    const long cases = std::clamp(s_.loadCases, 0L, ld::kCases);
    for (long n = 1; n <= cases; ++n) {
        s_.caseRuns = 0;
        const bool go = fl_.calls.loadCase ? fl_.calls.loadCase(e_, n) : floatingLoadCase(e_, n);
        if (!go) return false;
        // A skipped case runs nothing and stores nothing.
        if (s_.caseRuns > 0 || fl_.calls.loadCase) endOfCase(n);
    }
    return true;
}

// The case lists, the slices and the record words of a finished case, and its saved copy.
void Design::endOfCase(long n) {
    const float gamma = R(rec::BandThickness) > 0.f ? R(rec::ClearedAtPass173) : R(rec::Gamma);
    const float values[] = {s_.casePt,
                            s_.casePs,
                            gamma,
                            R(rec::BendingStress),
                            R(rec::BendingAllowable),
                            R(rec::ShearStress),
                            R(rec::ShearAllowable),
                            R(rec::TubeStressO),
                            R(rec::TubeCaseAllowable),
                            s_.h,
                            R(rec::ShellStress),
                            R(rec::ShellCaseAllowable),
                            R(rec::ChannelStress),
                            R(rec::ChannelCaseAllowable),
                            R(rec::ShellPlasticFactor),
                            R(rec::ChannelPlasticFactor),
                            s_.caseFailed ? 1.f : 0.f,
                            slice(ld::RequiredBending, 1, n),
                            slice(ld::RequiredShear, 1, n),
                            R(rec::BucklingAllowable)};
    for (long j = LPt; j <= LCompAllow; ++j) list(j, n) = values[j - 1];
    slice(ld::ShellPressure, 1, n) = s_.casePs;
    slice(ld::TubePressure, 1, n) = s_.casePt;
    slice(ld::Gamma, 1, n) = gamma;
    slice(ld::CaseThickness, 1, n) = s_.h;
    R(rec::TubeOD) = s_.dt;
    R(rec::TubeWall) = s_.tt;
    R(rec::TubePitch) = m_.M(cells::bundle::TubePitch);
    R(rec::LargerGasketDiameter) =
        std::max(R(rec::ChannelGasketDiameter), R(rec::ShellGasketDiameter));
    R(rec::TubeCount) = m_.M(cells::bundle::TubeCount);
    R(rec::ShellOutsideDiameter) = R(rec::ShellDiameter) + 2.f * R(rec::ShellThickness);
    R(rec::CaseThickness) = s_.h;
    R(rec::BoltCircle) = s_.boltCircle;
    R(rec::TshMaterial) = m_.M(col::Material, c());
    R(rec::TubeMaterial) = m_.M(cells::bundle::TubeMaterial);
    R(rec::TshDesignTemp) = m_.M(cells::general::TubesheetDesignTemp);
    R(rec::ShellSideDesignTemp) = m_.M(cells::side::ShellSideDesignTemp);
    R(rec::TubeSideDesignTemp) = m_.M(cells::side::TubeSideDesignTemp);
    R(rec::PitchPattern) = m_.M(cells::bundle::TubeLayoutCode);
    R(rec::CaseConfigIndex) = static_cast<float>(s_.configIndex);
    R(rec::CaseFlangeLoad) = e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, i()));
    R(rec::ShellMaterial) = m_.M(col::Material, slot::Shell);
    float channel = m_.M(col::Material, slot::FrontCylinder) > 0.f
                        ? m_.M(col::Material, slot::FrontCylinder)
                        : m_.M(col::Material, slot::FrontCover);
    if (!stationary() && m_.M(col::Material, slot::RearCylinder) > 0.f)
        channel = m_.M(col::Material, slot::RearCylinder);
    R(rec::ChannelMaterial) = channel;
    R(rec::TubeLengthL) = R(rec::TubeLengthBetween);
    R(rec::CaseTubeModulus) = s_.caseTubeModulus;
    thickness_ = s_.h;
    d_.bucklingNote = s_.bucklingThickness;
    for (long w = 1; w <= dz::kSavedWords; ++w) saved(1, n, w) = R(w);
}

// h_req and the governing case: the first of equal required thicknesses wins.
void Design::governing() {
    d_.required = 0.f;
    d_.governingCase = d_.governingVariant = 0;
    auto& gov = fl_.gov;
    const long k2 = i() - 1;  // 0 for tubesheet 1, 1 for tubesheet 2
    const long cases = std::clamp(s_.loadCases, 0L, ld::kCases);
    for (long k = 1; k <= ld::kVariants; ++k)
        for (long n = 1; n <= cases; ++n) {
            const float v =
                std::max(slice(ld::RequiredBending, k, n), slice(ld::RequiredShear, k, n));
            if (!(v > d_.required)) continue;
            d_.required = v;
            d_.governingCase = n, d_.governingVariant = k;
            R(rec::GoverningCase) = static_cast<float>(n);
            R(rec::GoverningVariant) = static_cast<float>(k);
            gov(gv::ShellPressure) = slice(ld::ShellPressure, k, n);
            gov(gv::TubePressure) = slice(ld::TubePressure, k, n);
            gov(gv::BendingStress + k2) = slice(ld::BendingStress, k, n);
            gov(gv::BendingAllowable + k2) = slice(ld::BendingAllowable, k, n);
            gov(gv::Stiffness + k2) = saved(k, n, rec::EffLigament);
            gov(gv::BendingFactor + k2) = slice(ld::FmMax, k, n);
            gov(gv::TshThickness + k2) = saved(k, n, rec::NetThickness);
            gov(gv::DiameterRatio + k2) = saved(k, n, rec::ShellRadiusRatio);
            gov(gv::Radius) = saved(k, n, rec::LimitRadius);
            gov(gv::AllowableAtDesign) = saved(k, n, rec::TshAllowableCopy);
            gov(gv::AllowableAtRef) = saved(k, n, rec::TshAllowableAtRef);
            gov(gv::GrooveNet) = saved(k, n, rec::GrooveDepthNet);
            // The shear check of the plate: the same for every case of the evaluation.
            gov(gv::ShearAllowable + k2) = saved(k, n, rec::ShearAllowable);
            gov(gv::ShearThickness + k2) = s_.h;
            gov(gv::ShearDiameter + k2) = s_.shearDiameter;
            gov(gv::OuterTubeLimit + k2) = saved(k, n, rec::OuterTubeLimit);
            gov(gv::Ligament + k2) = saved(k, n, rec::Ligament);
            gov(gv::ShearStressLimitS + k2) = saved(k, n, rec::TshAllowable);
            gov(gv::ShearOverDL + k2) = in(in::ShearDiameterChoice) == kOn ? 1.f : 0.f;
            gov(gv::RefAllowable + k2) = saved(k, n, rec::TshAllowableAtRef);
            gov(gv::NewShearThickness + k2) = s_.h + s_.ctt + s_.cst;
        }
    m_.M(tsc::UhxControlThickness, c() + 2) = d_.required;
}

// The scan of the failure table by variant, load case and check.
Next Design::scan() {
    bool mark = false;
    const long cases = std::clamp(s_.loadCases, 0L, ld::kCases);
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long n = 1; n <= cases; ++n)
            for (long j = 1; j <= fl::kChecks; ++j) {
                if (failed(j, n, k)) {
                    const long o = s_.bandOption;
                    if (j == fl::ShellCheck) {
                        if (o == kOptionStep) mark = true;
                        if (o == kOptionBand && !(in(in::ShellBandThickness) > 0.f))
                            return bandStep();
                    } else if (j == fl::ChannelCheck) {
                        if (o == kOptionStep) mark = true;
                        if (o == kOptionChannel && !(s_.cylinderLock > 0.f)) return channelStep();
                    } else if (!user()) {
                        mark = true;
                    }
                }
                if (mark && !user()) {
                    const Next next = raise(n);
                    if (next != Next::Results) return next;
                }
            }
    return Next::Results;
}

// h one step thicker (option 1) or at h_req; the cases run again unless h has reached
// 10 h_req.
Next Design::raise(long n) {
    // Without a positive h_req (no case gives one) h stays: the counter of the re-runs
    // bounds them and switches option 0 to stepping.
    if (s_.bandOption == kOptionStep)
        s_.h += step();
    else if (d_.required > 0.f)
        s_.h = d_.required;
    fl_.gov(gv::Thickness) = s_.h;
    float l = fl_.calls.unsupportedSpan ? fl_.calls.unsupportedSpan(e_, s_.h)
                                        : m_.M(cells::bundle::LongestTubeSpan);
    if (!std::isfinite(l)) l = 0.f;
    s_.unsupportedSpan = l;
    for (auto& f : fl_.failures.w) f = 0;
    float t1 = 0.f, t2 = 0.f, caseNo = static_cast<float>(n);
    TBFOUN(e_, s_.h, t1, t2, 0.f, 0.f, caseNo);
    if (t1 != 0.f && std::isfinite(t1) && in(in::TshExpansionTemp) == 0.f) {
        R(rec::TshMetalTemp) = t1;
        float t = t1;
        PROP(e_, propcode::Expansion, m_.M(col::Material, c()), t, 0.f, 0.f);
        const float a = e_.materials.matProp(matword::PropValue) / kPerMillion;
        R(rec::TshExpansion) = std::isfinite(a) ? a : 0.f;
    }
    if (s_.reruns > kMostReruns && s_.bandOption == 0 && !user() && !d_.optionSwitched) {
        d_.optionSwitched = true;
        s_.bandOption = kOptionStep;
        statusLine(
            format("TSUFLT: component %ld: more than %ld re-runs at h_req; h now grows "
                   "by the thickness step",
                   c(), kMostReruns));
        from_ = From::Pass;
        return Next::Restart;
    }
    // A required thickness that is no number cannot end the raising: the cap of the call
    // on its evaluations does.
    if (s_.h >= kRunawayRatio * d_.required) {
        rcw(rc::CurrentComponent) = static_cast<float>(c());
        message(code::msgno::FltTshRunaway, msg::Warning);
        return Next::Results;
    }
    ++s_.reruns;
    from_ = From::IterationEntry;
    return Next::Restart;
}

// A raise of the shell band or the channel past its cap of the call: no further raise; the
// call finishes with the failing check reported.
Next Design::memberCap(const char* what) {
    statusLine(
        format("TSUFLT: component %ld: the %s was raised %ld times; it is not raised "
               "again and the failing check is reported",
               c(), what, kMostMemberRaises));
    rcw(rc::CurrentComponent) = static_cast<float>(c());
    message(code::msgno::FltTshRunaway, msg::Warning);
    d_.raiseCapped = true;
    return Next::Finish;
}

// The shell band one step thicker, from the corroded shell thickness rounded up.
Next Design::bandStep() {
    if (d_.bandRaises >= kMostMemberRaises) return memberCap("shell band");
    ++d_.bandRaises;
    float band = R(rec::BandThickness);
    if (band < R(rec::ShellNetThickness)) band = RNDINC(R(rec::ShellNetThickness), 1.f, step());
    R(rec::BandThickness) = band + step();
    if (!(R(rec::BandMaterial) > 0.f)) {
        R(rec::BandMaterial) = m_.M(col::Material, slot::Shell);
        s_.bandCorrosion = s_.cs;
    }
    s_.bandMaterial = R(rec::BandMaterial);
    from_ = From::ThicknessSetUp;
    return Next::Restart;
}

// The channel one step thicker; a welded channel cylinder takes the new thickness.
Next Design::channelStep() {
    if (d_.channelRaises >= kMostMemberRaises) return memberCap("channel");
    ++d_.channelRaises;
    const float tc = R(rec::ChannelThickness) + step();
    R(rec::ChannelThickness) = tc;
    const float total = tc + s_.ct;
    if (stationary() && (s_.frontType == kChannelType3 || s_.frontType == kWeldedChannel)) {
        m_.M(col::Thickness, slot::FrontCylinder) = total;
        m_.M(cyl::FrontCylFeedbackThk) = total;
        if (s_.frontType == kChannelType3) m_.M(col::OD, slot::FrontTubesheet) = 0.f;
        if (m_.M(col::ID, slot::FrontCylinder) > 0.f)
            m_.M(col::OD, slot::FrontCylinder) = m_.M(col::ID, slot::FrontCylinder) + 2.f * total;
        else
            m_.M(col::ID, slot::FrontCylinder) = m_.M(col::OD, slot::FrontCylinder) - 2.f * total;
        status_ = 1;
    }
    if (!stationary() && s_.rearType == kRearWelded) {
        m_.M(col::Thickness, slot::RearCylinder) = total;
        m_.M(cyl::RearCylFeedbackThk) = total;
        status_ = 1;
    }
    from_ = From::ThicknessSetUp;
    return Next::Restart;
}

// The record of the governing case with the case lists, its keys and its store.
void Design::results() {
    const long g = d_.governingCase, k = d_.governingVariant;
    if (g >= 1 && g <= ld::kCases && k >= 1 && k <= ld::kVariants)
        for (long w = 1; w <= dz::kSavedWords; ++w) R(w) = saved(k, g, w);
    R(rec::GoverningCase) = static_cast<float>(g);
    R(rec::GoverningVariant) = static_cast<float>(k);
    for (long w = 0; w < dz::kListWordsKept; ++w) R(rec::CaseListsFirst + w) = fl_.caseLists(w + 1);
    coneCoefficients();
    keys();
    m_.M(tsc::UhxControlThickness, c() + 2) = d_.required;
    std::int64_t status = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, 5,
          stationary() ? slot::FrontTshValues : slot::RearTshValues, status);
}

// The cone factors c1 to c5 and the cone term zeta c of a type-25 channel, formed again from
// the governing case's record: the channel's terms of a later case (or of the evaluation at
// the new condition) are not those of the case that the report prints.
void Design::coneCoefficients() {
    if (!stationary()) return;
    auto& head25 = fl_.head25Data;
    using H = FltTshBlocks::Head25;
    ConeTerms cone;
    if (s_.conicalChannel)
        cone = floatingConeTerms(head25[H::Angle], R(rec::BetaChannel), R(rec::ChannelDiameter),
                                 R(rec::ChannelThickness), R(rec::ChannelPoisson),
                                 R(rec::ChannelModulus), R(rec::ChannelBending));
    const float values[] = {cone.c1, cone.c2, cone.c3, cone.c4, cone.c5, cone.zeta};
    for (std::size_t j = 0; j < std::size(values); ++j)
        head25[H::Coef1 + j] = std::isfinite(values[j]) ? values[j] : 0.f;
}

// The 37 result keys of the governing case (a zero value writes no line).
void Design::keys() {
    const auto real = [&](const char* key, float v) { WriteResultReal(e_, key, v); };
    const auto word = [&](const char* key, long w) { WriteResultReal(e_, key, R(w)); };
    WriteResultInt(e_, "CalcResIndex", static_cast<std::int32_t>(d_.governingCase));
    word("TubSh_Sigma_sm", rec::ShellMembrane);
    word("TubSh_Sigma_sb", rec::ShellBendingStress);
    word("ShellTotalStress", rec::ShellStress);
    word("ShellTotalStress_Max", rec::ShellCaseAllowable);
    word("TubSh_Sigma_cm", rec::ChannelMembrane);
    word("TubSh_Sigma_cb", rec::ChannelBendingStress);
    word("ChannelTotalStress", rec::ChannelStress);
    word("ChannelTotalStress_Max", rec::ChannelCaseAllowable);
    word("TubSh_Pe", rec::Pe);
    word("TubSh_xMuStar", rec::EffLigament);
    word("TubSh_xNuStar", rec::EffPoisson);
    word("TubSh_xMu", rec::Ligament);
    real("TubSh_EquivDia", 2.f * R(rec::LimitRadius));
    real("TubSh_6FmMax", 6.f * R(rec::FmMax));
    word("TubSh_Xa", rec::Xa);
    word("TubSh_thk", rec::NetThickness);
    word("TubSh_Sigma", rec::BendingStress);
    word("TubSh_Sigma_Max", rec::BendingAllowable);
    word("TubSh_Sigma_to", rec::TubeStressO);
    word("TubSh_Sigma_to_Max", rec::TubeCaseAllowable);
    word("TubSh_Sigma_to_Max_Comp", rec::BucklingAllowable);
    // 1.5 max |Fm| / mu*, only with a positive mu*.
    if (R(rec::EffLigament) > 0.f)
        real("TubSh_Factor", kFactor * R(rec::FmMax) / R(rec::EffLigament));
    word("TubSh_SigmaMax", rec::BendingAllowable);
    word("TubSh_Gamma", rec::Gamma);
    word("TubSh_Tau", rec::ShearStress);
    word("TubSh_Tau_Max", rec::ShearAllowable);
    real("TubSh_h_Control", d_.required);
    WriteResultInt(e_, "TubShOptMethod", static_cast<std::int32_t>(s_.bandOptionRaised));
    word("TubShThkUser", rec::NetUserThickness);
    WriteResultInt(e_, "TubShDesMethod",
                   static_cast<std::int32_t>(toInt(m_.M(cells::general::TubesheetCodeSel))));
    word("TubShLoadCaseCrtl", rec::GoverningCase);
    word("TubSh_T_prime", rec::TshMetalTemp);
    word("TubSh_T_prime_s", rec::ShellTempAtTsh);
    word("TubSh_T_prime_c", rec::ChannelTempAtTsh);
    word("TubSh_hg", rec::GrooveDepth);
    word("TubSh_hg_prime", rec::GrooveDepthNet);
}

// The messages of a final thickness, case by case.
// Each failure is also kept for the closing step's rating: the tubesheet for every check of
// its analysis, the shell, the channel cylinder of the stationary tubesheet and the tubes for
// the checks that name them.
void Design::messages() {
    namespace mn = code::msgno;
    const auto fails = [&](long part, std::int64_t number, float value, float allowable) {
        uhxchecks::note(e_, c(), part, number, value, allowable);
        if (part != c()) uhxchecks::note(e_, c(), c(), number, value, allowable);
    };
    const long cases = std::clamp(s_.loadCases, 0L, ld::kCases);
    for (long k = 1; k <= ld::kVariants; ++k)
        for (long n = 1; n <= cases; ++n) {
            const auto v = [&](long j) { return slice(j, k, n); };
            if (v(ld::ShellStress) > v(ld::ShellCaseAllowable)) {
                message(mn::LoadCaseAboveSecond, msg::Warning);
                fails(stationary() ? slot::Shell : c(), mn::LoadCaseAboveSecond,
                      v(ld::ShellStress), v(ld::ShellCaseAllowable));
            }
            if ((stationary() || s_.floatingLetter == 'A') &&
                v(ld::ChannelStress) > v(ld::ChannelCaseAllowable)) {
                message(mn::ChannelStressOver, msg::Warning, v(ld::ChannelStress),
                        v(ld::ChannelCaseAllowable));
                fails(stationary() ? slot::FrontHeadCylinder : c(), mn::ChannelStressOver,
                      v(ld::ChannelStress), v(ld::ChannelCaseAllowable));
            }
            const float bending = std::fabs(v(ld::BendingStress));
            if (bending > v(ld::BendingAllowable) + s_.unitTolerance) {
                message(mn::TshBendingOver, msg::Warning);
                fails(c(), mn::TshBendingOver, bending, v(ld::BendingAllowable));
            }
            const float shear = std::fabs(v(ld::ShearStress));
            if (shear > v(ld::ShearAllowable)) {
                message(mn::TshShearOver, msg::Warning);
                fails(c(), mn::TshShearOver, shear, v(ld::ShearAllowable));
            }
            if (i() != 1) continue;
            const float kept = rcw(rc::CurrentComponent);
            rcw(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
            const float t1 = v(ld::TubeStress1), t2 = v(ld::TubeStress2);
            const float allow = v(ld::TubeCaseAllowable), comp = v(ld::BucklingAllowable);
            if (std::fabs(t1) > allow || std::fabs(t2) > allow) {
                message(mn::TubeAxialStressOver, msg::Warning);
                fails(slot::Tubes, mn::TubeAxialStressOver,
                      std::max(std::fabs(t1), std::fabs(t2)), allow);
            }
            if ((t1 < 0.f && -t1 > comp) || (t2 < 0.f && -t2 > comp)) {
                message(mn::TubeBucklingOver, msg::Warning);
                fails(slot::Tubes, mn::TubeBucklingOver, std::max(-t1, -t2), comp);
            }
            rcw(rc::CurrentComponent) = kept;
        }
}

// The shell band of the stationary tubesheet into the shell cells.
void Design::bandCells() {
    if (!stationary()) return;
    const float band = R(rec::BandThickness);
    if (band > 0.f) {
        const float u = s_.bandCorrosion;
        m_.M(cyl::ShellDemand) = band + u;
        m_.M(cyl::ShellDemandAllowance) = u;
        m_.M(cyl::TshDiameterDemand) = m_.M(col::ID, slot::Shell) + 2.f * (band + u);
    } else {
        m_.M(cyl::ShellDemand) = m_.M(cyl::ShellDemandAllowance) = 0.f;
        m_.M(cyl::TshDiameterDemand) = 0.f;
    }
}

// The note that the thickness found is the one at which the tubes buckle.
void Design::bucklingNote() {
    if (in(in::UhxMessageComponent) == kOn) return;
    if (std::fabs(d_.bucklingNote - thickness_) < kNoteWindow)
        message(code::msgno::TubeBucklingGoverns, msg::Note);
}

// The next evaluation after the results; false: the call finishes.
bool Design::continuation() {
    if (s_.channelHinge && !s_.channelPass) {
        s_.loadCases = kHingeCases;
        s_.channelPass = true;
        from_ = From::IterationEntry;
        return true;
    }
    if (s_.shellHinge && !s_.shellPass) {
        s_.loadCases = kHingeCases;
        s_.shellPass = true;
        from_ = From::IterationEntry;
        return true;
    }
    if (user() || s_.stepped) return false;
    // h returns to h_req only when there is one: h 0 cannot be analysed.
    if (s_.bandOption == 0 && stationary() && s_.h > d_.required && d_.required > 0.f &&
        s_.steps <= kMostReturns) {
        s_.h = d_.required;
        thickness_ = s_.h;
        fl_.gov(gv::Thickness) = s_.h;
        ++s_.steps;
        from_ = From::IterationEntry;
        return true;
    }
    const float allowances = s_.ctt + s_.cst;
    s_.h = RNDINC(s_.h + allowances, 1.f, step()) - allowances;
    fl_.gov(gv::Thickness) = s_.h;
    s_.stepped = true;
    s_.shellPass = s_.channelPass = false;
    s_.loadCases = kSteppedCases;
    from_ = From::PassStart;
    return true;
}

// The tube-joint check, the flange-load keys and the configuration letter.
void Design::finish() {
    if (stationary()) {
        float load = 0.f;
        for (long k = 1; k <= ld::kVariants; ++k)
            for (long n = 1; n <= kSteppedCases; ++n)
                load = std::max(load, std::fabs(slice(ld::TubeLoad, k, n)));
        rcw(rc::CurrentComponent) = static_cast<float>(c());
        TubeJointArgs j;
        j.jointType = static_cast<float>(s_.tubeJointType);
        j.tubeOD = s_.dt;
        j.wall = s_.tt;
        j.fy = e_.uhx.joint.words(uhxfix::joint::YieldRatioLimited);
        j.tubeYield = R(rec::TubeYield);
        j.tshYield = s_.tshYield;
        j.allowable = R(rec::TubeAllowable);
        j.load = load;
        j.expandedLength = R(rec::ExpandedLength);
        TJLOAD(e_, e_.uhx.joint, j);
        if (j.overUntested == 1.f || j.overTested == 1.f)
            rcw(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
    }
    const auto W = [&](long n) { return e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, i())); };
    const float oper = std::max({W(1), W(2), W(3)}), seat = std::max({W(4), W(5), W(6)});
    WriteResultReal(e_, stationary() ? "TubShFrFlngLoad_Oper" : "TubShReFlngLoad_Oper", oper);
    WriteResultReal(e_, stationary() ? "TubShFrFlngLoad_Gskt" : "TubShReFlngLoad_Gskt", seat);
    WriteResultText(e_, "TubShConfig", std::string(1, s_.stationaryLetter));
    thickness_ = s_.h;
}

// The governing case evaluated again at the new, cold condition, for the MAP that the
// tubesheet MAWP step forms as the U-tube MAP is formed: the plate with both allowances,
// the shell and channel walls and diameters without their corrosion, the tube length
// between the new faces, the new plate's tube expansion depth and its full pass-partition
// groove (Fm, mu* and the section of the new plate, where scaling the corroded values by
// the thickness would keep the corroded groove and Fm). Its mu*, largest |Fm| and h - hg
// go to the governing block; everything else it writes is put back, and it writes no line
// of the results file.
void Design::newCondition() {
    auto& gov = fl_.gov;
    const long k2 = i() - 1;
    gov(gv::NewStiffness + k2) = gov(gv::NewBendingFactor + k2) = 0.f;
    gov(gv::NewTshThickness + k2) = 0.f;
    const long g = d_.governingCase;
    if (g < 1 || g > ld::kCases) return;

    const CompRecord keptOut = e_.store.out;
    const auto keptLoad = std::make_unique<FltTshLoadCom>(fl_.load.get());
    const FltTshFailures keptFailures = fl_.failures;
    const FltTshScanFt keptFt = fl_.scanFt;
    const auto keptTube = std::make_unique<FltTshScanTube>(fl_.scanTube);
    const auto keptState = std::make_unique<FltTshState>(s_);
    const auto keptJoint = std::make_unique<TshJointCom>(e_.uhx.joint);
    const auto keptRpt = e_.uhx.rpt;
    const UhxAuxCom keptAux = e_.uhx.fixed.aux;
    const float keptComponent = rcw(rc::CurrentComponent);
    float& condition = m_.M(stationary() ? tsc::FrontTshCondition : tsc::RearTshCondition);
    const float keptCondition = condition;

    bool done = false;
    float mu = 0.f, fm = 0.f, net = 0.f;
    {
        ResultsSetAside quiet(e_);
        s_.h += s_.ctt + s_.cst;
        s_.ctt = s_.cst = 0.f;
        R(rec::ShellDiameter) -= 2.f * s_.cs;
        R(rec::ChannelDiameter) -= 2.f * s_.ct;
        R(rec::ShellThickness) += R(rec::BandThickness) > 0.f ? s_.bandCorrosion : s_.cs;
        R(rec::ChannelThickness) += s_.ct;
        condition = kNewCondition;
        s_.newCondition = true;
        done = floatingLoadCase(e_, g) && s_.caseRuns > 0;
        mu = R(rec::EffLigament), fm = R(rec::FmMax), net = R(rec::NetThickness);
    }

    e_.store.out = keptOut;
    fl_.load.get() = *keptLoad;
    fl_.failures = keptFailures;
    fl_.scanFt = keptFt;
    fl_.scanTube = *keptTube;
    s_ = *keptState;
    e_.uhx.joint = *keptJoint;
    e_.uhx.rpt = keptRpt;
    e_.uhx.fixed.aux = keptAux;
    rcw(rc::CurrentComponent) = keptComponent;
    condition = keptCondition;

    if (done && mu > 0.f && fm > 0.f && net > 0.f && std::isfinite(mu + fm + net)) {
        gov(gv::NewStiffness + k2) = mu;
        gov(gv::NewBendingFactor + k2) = fm;
        gov(gv::NewTshThickness + k2) = net;
    } else {
        statusLine(format("TSUFLT: component %ld: load case %ld at the new condition gives no "
                          "moment or section (mu* %g, Fm %g, h - hg %g); no MAP from the "
                          "analysis",
                          c(), g, static_cast<double>(mu), static_cast<double>(fm),
                          static_cast<double>(net)));
    }
}

void Design::run(float passed) {
    uhxchecks::drop(e_, c());
    d_ = FltTshDesign{};
    s_.reruns = s_.steps = 0;
    s_.stepped = false;
    from_ = From::PassStart;
    for (;;) {
        if (++d_.evaluations > kMostEvaluations) {
            statusLine(
                format("TSUFLT: component %ld: more than %ld evaluations; the design "
                       "stopped at h %g",
                       c(), kMostEvaluations, static_cast<double>(s_.h)));
            rcw(rc::CurrentComponent) = static_cast<float>(c());
            message(code::msgno::FltTshRunaway, msg::Warning);
            break;
        }
        if (!evaluate()) {
            thickness_ = passed;
            return;
        }
        governing();
        const Next next = scan();
        if (next == Next::Restart) continue;
        results();
        rcw(rc::CurrentComponent) = static_cast<float>(c());
        if (user() || s_.stepped || d_.raiseCapped) messages();
        bandCells();
        bucklingNote();
        if (next == Next::Finish || !continuation()) break;
    }
    finish();
    newCondition();
}

}  // namespace

void TSUFLT(Engine& e, std::int64_t& component, float& thickness, std::int64_t& status) {
    const float passed = thickness;
    if (floatingSetUp(e, component, thickness, status) != FltTshSetUp::Ready) {
        thickness = passed;
        status = 0;
        return;
    }
    Design(e, thickness, status).run(passed);
}

}  // namespace kalvo
