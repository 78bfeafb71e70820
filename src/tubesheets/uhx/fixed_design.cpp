// ASME UHX-13 fixed tubesheets: the design iteration of one call. After the load cases of a
// pass it picks the governing case (the largest required thickness), thickens the
// tubesheet, the shell band or the channel for the failed checks, writes the results and
// stores the record of a converged pass, runs the differential expansion search, moves from
// the corroded to the new condition and on to the final pass at the rounded thickness, runs
// the hinged-joint pass once, and closes with the tube joint check, the envelopes of the
// report, the flange loads, the configuration and the external joint runs.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "run/textutil.h"
#include "tubesheets/joint/tjload.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets/uhx/kettle.h"

namespace kalvo {
namespace {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace env = uhxfix::env;
namespace fl = uhxfix::failure;
namespace tsc = cells::tubesheet;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
// Cases 1 to 4 are the design cases and the rest, up to fl::kCases, are treated as operating
// cases. caseAllowables() and envelopes() both split on this bound, so changing it moves
// allowables and report envelopes together.
constexpr long kDesignCases = 4;
constexpr long kSearchMode = 2;
constexpr long kMostCapRestarts = 10;    // restarts of the thickness cap in one call
constexpr long kMostSearchSteps = 2000;  // steps of one direction of the search
constexpr long kMostPasses = 20000;      // passes of one call, whatever restarts them
constexpr float kWeldLegUs = 0.25f, kWeldLegMetric = 6.f;
constexpr long kFrontHeadWelded = 4, kRearHeadWelded = 3;
// Values of bandOption as scan() reads them. With 1 any failed check thickens the tubesheet; with
// 2 a failed shell check thickens the band; with 3 a failed channel check thickens the channel.
// With 2 and 3 the remaining checks still thicken the tubesheet. With 0 only the shear and bending
// checks can ask for a step.
constexpr long kOptionAny = 1, kOptionBand = 2, kOptionChannel = 3;
constexpr float kOn = 2.f;
constexpr float kFactor = 1.5f;  // "TubSh_Factor" = 1.5 Fm / mu*
constexpr long kFinalRunsOption = 2;

const char* sideName(long c) {
    return c == slot::RearTubesheet ? "rear" : "front";
}

// What the design actions of a pass ask for.
enum class Next { Converged, Restart, Stop };

// Runs the passes of one call. run() repeats set-up, pass start and load cases; governing() and
// scan() judge the failures, and a step function changes one thickness and names the restart point
// in from_. Lasting state sits in the engine and is reached through references, so the object
// holds no results of its own and must not outlive the engine or the arguments.
class Design {
  public:
    Design(Engine& e, FixTshArgs& a)
        : e_(e), a_(a), m_(e.master), fx_(e.uhx.fixed), s_(e.uhx.fixed.s) {}

    void run();

  private:
    // Hands out a reference into the output record, so an assignment through it changes the record
    // that results() later writes to the component store.
    float& R(long w) { return e_.store.out(w); }
    float in(long id) const { return e_.input.cell(id); }
    float& rcw(long w) { return e_.run.rc(w); }
    long c() const { return s_.component; }
    long i() const { return s_.index; }
    float step() { return rcw(rc::LengthStep); }
    bool given() const { return s_.givenThickness > 0.f; }
    // Fixes the tubesheet index to the current one. Code that needs both tubesheets, such as the
    // tube stress search in endOfPass(), has to build the element itself.
    float& load(long j, long s, long n, long k) { return fx_.load(ld::element(j, s, n, i(), k)); }
    // Counts only an entry equal to 1 as a failure, while BRKSTP takes any positive entry. Keep
    // both tests in mind before storing other values in the table.
    bool failed(long check, long n, long k) const {
        return fx_.failures(fl::entry(check, n, k)) == 1;
    }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // Sets the current component before the message goes out and leaves it set, so the component
    // stays changed for whatever runs next.
    void message(std::int64_t number, std::int64_t kind) {
        rcw(rc::CurrentComponent) = static_cast<float>(c());
        PUTMSG(e_, number, kind);
    }
    bool kettle() const {
        return m_.M(cells::general::ExchangerKind) ==
                   static_cast<float>(code::ExchangerKind::FixedTubesheets) &&
               m_.M(cells::cylinder::ShellType) == static_cast<float>(code::kKettleShellCode60);
    }
    // Area of the metal ring from the inside diameter and the wall. For Ds = 24 and ts = 0.5 the
    // radii are 12 and 12.5, which gives pi * (156.25 - 144), about 38.48. Callers pass the plain
    // shell wall, not the band thickness.
    void shellArea(float Ds, float ts) {
        const float ri = Ds / 2.f, ro = (Ds + 2.f * ts) / 2.f;
        R(rec::ShellMetalArea) = kPi * (ro * ro - ri * ri);
    }

    // Steps of a pass.
    void governing();
    Next scan();
    Next tubesheetStep(long n);
    Next bandStep();
    Next channelStep();
    Next capStop(const char* what, float value);
    bool capReached();
    void results();
    void keys();
    void caseAllowables();
    void endOfPass();
    void weld();
    bool searchStep();
    void conditionFlags(long first);
    void endOfCondition1();
    void endOfCondition2();
    void closing();
    void envelopes();

    Engine& e_;
    FixTshArgs& a_;
    MasterArray& m_;
    FixTshBlocks& fx_;
    FixTshState& s_;
    // The next entry point into the loop of run(). It starts at OuterLoop so that the first pass
    // goes through the full set-up, and each path that repeats a pass must set it first, or the
    // loop would re-enter at the point of the pass before.
    FixTshRestart from_ = FixTshRestart::OuterLoop;
};

// hctl is the largest required thickness (bending or shear) of the pass; the
// earlier variant, then the earlier load case, wins a tie. With no positive required
// thickness the pass reports its own condition and load case 1 of variant 1.
void Design::governing() {
    FixTshCaseCom& cc = fx_.cases;
    const long s = s_.condition;
    s_.thicknessControl = 0.f;
    R(rec::GoverningVariant) = 0.f;
    s_.governingCase = s_.governingVariant = 0;
    // Defaults for a pass in which no case needs a positive thickness. results() indexes the case
    // records with these words, so they must hold valid numbers even then.
    cc(env::ReportedCase) = 1.f;
    cc(env::ReportedVariant) = 1.f;
    cc(env::ReportedCondition) = static_cast<float>(s);
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long n = 1; n <= fl::kCases; ++n) {
            const float v =
                std::max(load(ld::RequiredBending, s, n, k), load(ld::RequiredShear, s, n, k));
            // The strict comparison keeps the first of equal values: 1.25 from case 2 of variant 1
            // stays when case 5 of variant 3 also gives 1.25. Written as a negation, it also skips
            // a thickness that is not a number.
            if (!(v > s_.thicknessControl)) continue;
            s_.thicknessControl = v;
            s_.governingCase = n, s_.governingVariant = k;
            cc(env::GoverningPs) = load(ld::ShellPressure, s, n, k);
            cc(env::GoverningPt) = load(ld::TubePressure, s, n, k);
            // An input case number replaces only the case that is reported. governingCase keeps
            // the case that really set the thickness, so the two can differ in the results.
            cc(env::ReportedCase) =
                in(in::UhxReportedCase) > 0.f ? in(in::UhxReportedCase) : static_cast<float>(n);
            cc(env::ReportedVariant) =
                in(in::UhxReportedVariant) > 0.f ? in(in::UhxReportedVariant) : 1.f;
            cc(env::ReportedCondition) = static_cast<float>(s);
        }
}

// The failure table by variant, load case and check; the first request that calls
// for a step takes it at once.
Next Design::scan() {
    // The two requests differ: plate is raised only by the shear and bending checks, while any
    // also collects the other checks that the option admits. Line by line the option then decides
    // which of them counts.
    bool any = false, plate = false;
    const long o = s_.bandOption;
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long n = 1; n <= fl::kCases; ++n) {
            for (long j = 1; j <= fl::kChecks; ++j) {
                if (!failed(j, n, k)) continue;
                if (j == fl::ShellCheck) {
                    if (o == kOptionAny) any = true;
                    // Returns at once, before the later checks of this case are read. Once
                    // endOfCondition1() has fixed givenBand the band no longer grows, so a shell
                    // failure in the new condition cannot restart the band design.
                    if (o == kOptionBand && !(s_.givenBand > 0.f)) return bandStep();
                } else if (j == fl::ChannelCheck) {
                    if (o == kOptionAny) any = true;
                    // A positive limit cell for the cylinder on this side blocks the channel step.
                    // The failure then stays in the table and the scan goes on.
                    if (o == kOptionChannel &&
                        !(m_.M(i() == 1 ? cells::cylinder::FrontCylLimit
                                        : cells::cylinder::RearCylLimit) > 0.f))
                        return channelStep();
                } else if (!given()) {
                    any = true;
                }
            }
            if (failed(fl::ShearCheck, n, k) || failed(fl::BendingCheck, n, k)) plate = true;
            const bool request = o != 0 ? any : plate;
            // With a given thickness no step is taken whatever failed. The scan can then end as
            // Converged with failures still in the table, which makes the pass a check of that
            // thickness rather than a design.
            if (request && !given()) return tubesheetStep(n);
        }
    return Next::Converged;
}

// One thickness step of the tubesheet; the load cases run again.
Next Design::tubesheetStep(long n) {
    // The tubesheet grows by a single increment per pass and every load case is judged again, so
    // the search stops at the first thickness on this grid that raises no request, or at the cap.
    s_.h += step();
    if (kettle()) fixedKettleShell(e_);
    const float span = e_.store.work(uhxfix::work::TubeSpan);
    // The span callback is optional. Without it the plain tube span is used, and a result that is
    // not finite becomes 0, so that neither infinity nor NaN reaches the slenderness below.
    float lt = fx_.calls.unsupportedSpan ? fx_.calls.unsupportedSpan(e_, span, s_.h) : span;
    if (!std::isfinite(lt)) lt = 0.f;
    s_.unsupportedSpan = lt;
    R(rec::UnsupportedSpan) = lt;
    R(rec::Slenderness) = R(rec::TubeGyration) > 0.f ? lt / R(rec::TubeGyration) : 0.f;
    // The restart enters at the load cases, so the failures of the thinner plate are cleared here.
    // Left in place, they could ask for another step that the new thickness does not need.
    for (auto& f : fx_.failures.w) f = 0;
    s_.loadCase = n;
    fixedPlateTemperatures(e_, a_);
    from_ = FixTshRestart::LoadCases;
    return Next::Restart;
}

// The cap of a band or channel step: a thickness past the tubesheet cap ends the design as
// the tubesheet cap does.
Next Design::capStop(const char* what, float value) {
    statusLine(
        format("TSUFIX: component %ld (%s tubesheet): the %s thickness %g passed the "
               "thickness cap %g; the design stopped",
               c(), sideName(c()), what, static_cast<double>(value),
               static_cast<double>(fixedThicknessCap(e_, a_))));
    message(code::msgno::UhxThicknessCap, msg::Note);
    // Raises the same expansion joint request as a tubesheet that stops at its cap in
    // capReached(). Stop makes run() return without closing().
    m_.M(cells::expjoint::ExpJointRequest) = 1.f;
    return Next::Stop;
}

// The shell band one step thicker, from the shell thickness rounded up.
Next Design::bandStep() {
    const float ts = a_(fixarg::ShellThickness);
    float& t1 = s_.bandThickness;
    // The first step starts from the shell thickness rounded up to the increment. With ts = 0.40
    // and a step of 0.0625 that is 0.4375, and the step below makes it 0.5. Later steps start from
    // the band itself, because it is then no longer below ts.
    if (t1 < ts) t1 = RNDINC(ts, 1.f, step());
    t1 += step();
    // t1 is a reference into the state, so the state already holds the refused thickness when the
    // cap stops the design. The record word is written only after this test and keeps the last
    // accepted value.
    if (t1 > fixedThicknessCap(e_, a_)) return capStop("shell band", t1);
    R(rec::BandThickness) = t1;
    // Only a band without a material takes over the shell's material and corrosion allowance. A
    // band that already has a material keeps it through all later steps.
    if (!(R(rec::BandMaterial) > 0.f)) {
        s_.bandMaterial = a_(fixarg::ShellMaterial);
        R(rec::BandMaterial) = s_.bandMaterial;
        s_.bandCorrosion = R(rec::ShellCorrosion);
    }
    // The plate design starts over with the thicker band, since the old h was found with the
    // thinner one. A start thickness below half the tube diameter is doubled: 0.25 with a 0.75
    // tube becomes 0.5, while 0.375 stays as it is.
    if (!given()) {
        const float start = rcw(rc::StartThickness);
        s_.h = start < m_.M(cells::bundle::TubeOD) / 2.f ? 2.f * start : start;
    }
    from_ = FixTshRestart::Geometry;
    return Next::Restart;
}

// The channel one step thicker (the caller's channel thickness changes too).
Next Design::channelStep() {
    // A reference to the caller's argument, so the accepted thickness survives the restart and
    // TSUFIX returns it. The cap is tested on a separate value first, which leaves the argument
    // untouched when the design stops.
    float& tc = a_(fixarg::ChannelThickness);
    // Adds the step before rounding, so the result is on the increment grid and above the old
    // value: 0.40 with a step of 0.0625 gives 0.4625, rounded up to 0.5.
    const float next = RNDINC(tc + step(), 1.f, step());
    if (next > fixedThicknessCap(e_, a_)) return capStop("channel", next);
    tc = next;
    // The argument excludes the allowance of the condition in progress and the record includes it.
    // channelAllowance is 0 when the corroded condition is reset and the channel corrosion in the
    // new one.
    R(rec::ChannelThickness) = tc + s_.channelAllowance;
    from_ = FixTshRestart::Geometry;
    return Next::Restart;
}

// The tubesheet passed its cap. Without input 1376 = 1 the design stops;
// with it the design goes on as a check of hctl rounded up, at most 10 times a call.
bool Design::capReached() {
    if (in(in::ExpJointOption) != 1.f) {
        message(code::msgno::UhxThicknessCap, msg::Note);
        m_.M(cells::expjoint::ExpJointRequest) = 1.f;
        return false;
    }
    m_.M(cells::expjoint::ExpJointRequest) = 0.f;
    message(code::msgno::UhxCapFixedCheck, msg::Warning);
    m_.M(cells::expjoint::ExpJointMarginSkip) = 1.f;
    // A positive given thickness makes given() true, so scan() asks for no further plate steps. A
    // required 2.03 with a step of 0.0625 is checked at 2.0625.
    s_.givenThickness = RNDINC(s_.thicknessControl, 1.f, step());
    R(rec::GivenThickness) = s_.givenThickness;
    // Without a positive required thickness there is nothing to check, and given() would stay
    // false, which would let the plate grow to its cap again.
    if (!(s_.givenThickness > 0.f)) return false;
    // Ten restarts go through and the eleventh attempt ends the design. This bounds a loop in
    // which each restart reaches the cap again.
    if (++s_.capCounter > kMostCapRestarts) {
        statusLine(
            format("TSUFIX: component %ld (%s tubesheet): more than %ld restarts at the "
                   "thickness cap; the design stopped",
                   c(), sideName(c()), kMostCapRestarts));
        message(code::msgno::UhxThicknessCap, msg::Note);
        return false;
    }
    return true;
}

// The results of a converged pass.
void Design::results() {
    FixTshCaseCom& cc = fx_.cases;
    const long nStar = toInt(cc(env::ReportedCase));
    const long kStar = toInt(cc(env::ReportedVariant));
    long sStar = toInt(cc(env::ReportedCondition));
    // The condition takes part in the record offset below, so anything other than 1 or 2 falls
    // back to the corroded condition. The value also becomes the current condition, which selects
    // the store slot further down.
    if (sStar < 1 || sStar > 2) sStar = 1;
    s_.condition = sStar;
    if (nStar >= 1 && nStar <= fl::kCases && kStar >= 1 && kStar <= fl::kVariants) {
        const long start = env::recordCopyStart(sStar, i(), kStar, nStar);
        // Replaces the leading words of the output record with the saved record of the reported
        // case. What the last load case left there is lost, so every value that belongs to the
        // pass as a whole has to be written after this copy.
        std::copy_n(&cc(start), env::kRecordCopyWords, &R(1));
    } else if (nStar != 0) {
        statusLine(
            format("TSUFIX: component %ld (%s tubesheet): reported load case %ld, "
                   "variant %ld lie outside 1 to 13 and 1 to 4; the record of the last "
                   "load case is reported",
                   c(), sideName(c()), nStar, kStar));
    }
    // Written after the copy, which may have overwritten these words, and before keys(), which
    // reads the governing case from the record.
    R(rec::GoverningCase) = static_cast<float>(s_.governingCase);
    R(rec::GoverningVariant) = static_cast<float>(s_.governingVariant);
    keys();
    m_.M(tsc::UhxControlThickness, c() + 2) = s_.thicknessControl;
    std::int64_t status = 0;
    const long cellSlot = 14 + i();
    if (s_.condition == 1) {
        DSKIO(e_, compstore::Write, compstore::FromOut, 5,
              i() == 1 ? slot::FrontTshValues : slot::RearTshValues, status);
        m_.M(tsc::UhxStoredCondition, cellSlot) = 1.f;
    } else {
        // The record is stored now, but endOfCondition2() sets this word only later. Without the
        // early value the first stored record of the new condition would lack its required
        // thickness. A positive value from an earlier pass is kept.
        if (!(R(rec::RequiredNew) > 0.f)) R(rec::RequiredNew) = s_.thicknessControl;
        DSKIO(e_, compstore::Write, compstore::FromOut, 5,
              i() == 1 ? slot::FrontTshNewRecord : slot::RearTshNewRecord, status);
        m_.M(tsc::UhxStoredCondition, cellSlot) = 2.f;
    }
    caseAllowables();
    if (R(rec::BandThickness) > 0.f) {
        // Passes the band on as a demand on the shell cylinder. The diameter demand adds the band
        // on both sides: an inside diameter of 24 with a band of 0.75 gives 25.5. Without a band
        // all three cells are cleared, so no demand of an earlier run remains.
        m_.M(cells::cylinder::ShellDemand) = R(rec::BandThicknessGiven);
        m_.M(cells::cylinder::ShellDemandAllowance) = s_.bandCorrosion;
        m_.M(cells::cylinder::TshDiameterDemand) =
            m_.M(col::ID, slot::Shell) + 2.f * R(rec::BandThicknessGiven);
    } else {
        m_.M(cells::cylinder::ShellDemand) = 0.f;
        m_.M(cells::cylinder::ShellDemandAllowance) = 0.f;
        m_.M(cells::cylinder::TshDiameterDemand) = 0.f;
    }
}

// The 43 result keys of the converged pass (a zero value writes no line).
void Design::keys() {
    const auto real = [&](const char* key, float v) { WriteResultReal(e_, key, v); };
    // Reads the record at the moment of the call, so the keys describe the reported case that
    // results() has just copied in, not necessarily the governing one.
    const auto word = [&](const char* key, long w) { WriteResultReal(e_, key, R(w)); };
    WriteResultInt(e_, "CalcResIndex",
                   static_cast<std::int32_t>(toInt(fx_.cases(env::ReportedCase))));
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
    real("TubSh_6FmMax", 6.f * R(rec::Fm));
    word("TubSh_Xa", rec::Xa);
    word("TubSh_thk", rec::NetThickness);
    word("TubSh_Sigma", rec::BendingStress);
    word("TubSh_Sigma_Max", rec::BendingAllowable);
    word("TubSh_Sigma_to", rec::TubeStressFq);
    word("TubSh_Sigma_to_Max", rec::TubeCaseAllowable);
    word("TubSh_Sigma_to_Max_Comp", rec::BucklingAllowable);
    // 1.5 Fm / mu*, only with a positive mu*.
    if (R(rec::EffLigament) > 0.f) real("TubSh_Factor", kFactor * R(rec::Fm) / R(rec::EffLigament));
    word("TubSh_SigmaMax", rec::BendingAllowable);
    word("TubSh_J", rec::JointFactor);
    word("TubSh_Gamma", rec::DiffExpansion);
    word("TubSh_Tau", rec::ShearStress);
    word("TubSh_Tau_Max", rec::ShearAllowable);
    real("TubSh_h_Control", s_.thicknessControl);
    WriteResultInt(e_, "TubShOptMethod", static_cast<std::int32_t>(s_.bandOptionRaised));
    word("TubShThkUser", rec::GivenThickness);
    WriteResultInt(e_, "TubShDesMethod",
                   static_cast<std::int32_t>(toInt(m_.M(cells::general::TubesheetCodeSel))));
    word("TubShLoadCaseCrtl", rec::GoverningCase);
    word("TubSh_T_prime", rec::TshExpansionTemp);
    word("TubSh_T_prime_s", rec::ShellSideTemp);
    word("TubSh_T_prime_c", rec::TubeSideTemp);
    word("TubSh_T", rec::TshDesignTemp);
    word("TubSh_hg", rec::GrooveDepth);
    word("TubSh_hg_prime", rec::GrooveDepthNet);
    real("ChannelMaxStr4567", s_.channelAllowableOperating);
    real("ShellMaxStr4567", s_.shellAllowableOperating);
    word("TubShModElast_E", rec::TshModulus);
    word("TubShModElast_E_Star", rec::EffModulus);
}

// The shell and channel allowables of each case and the flags of the members that
// exceed them.
void Design::caseAllowables() {
    const long s = s_.condition;
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long n = 1; n <= fl::kCases; ++n) {
            // The stress tables are indexed from zero, by case and then variant, while the loops
            // count from one. The checked access throws on a wrong index instead of reading a
            // neighbour.
            const auto nk = [&](const auto& table) {
                return table.at(static_cast<std::size_t>(n - 1))
                    .at(static_cast<std::size_t>(k - 1));
            };
            // The operating allowable is the default. A design case gets the design allowable only
            // when its plastic factor is exactly 1, so a design case with any other factor is held
            // to the operating value.
            float shell = s_.shellAllowableOperating;
            if (n <= kDesignCases && load(ld::ShellPlasticFactor, s, n, k) == 1.f)
                shell = s_.shellAllowableDesign;
            fx_.caseAllow(uhxfix::stress::element(1, s, n, i(), k)) = shell;
            const float sigmaS = nk(s_.shellStress);
            if (sigmaS > shell) {
                rcw(rc::CurrentComponent) = static_cast<float>(slot::Shell);
                if (!(sigmaS > s_.shellAllowableOperating)) fx_.flags(6) = 1;
            }
            float channel = s_.channelAllowableOperating;
            if (n <= kDesignCases && load(ld::ChannelPlasticFactor, s, n, k) == 1.f)
                channel = s_.channelAllowableDesign;
            fx_.caseAllow(uhxfix::stress::element(2, s, n, i(), k)) = channel;
            if (nk(s_.channelStress) > channel) {
                rcw(rc::CurrentComponent) = static_cast<float>(i() + 1);
                fx_.flags(5) = 1;
            }
        }
}

// The end of every pass: the component of messages, the case arrays kept or restored, the
// largest tube stress and the attachment weld.
void Design::endOfPass() {
    if (in(in::UhxMessageComponent) != kOn && !s_.secondPass &&
        std::fabs(s_.bucklingFailThickness - s_.finalThickness) <= step())
        rcw(rc::CurrentComponent) = static_cast<float>(c());
    const std::size_t kSaved = fx_.loadSave.size();
    // A first pass saves the load arrays and a second pass puts them back, so its own case values
    // do not reach the code that runs after it. The early return then also leaves the tube stress
    // result and the weld of the first pass alone.
    if (!s_.secondPass)
        std::copy_n(fx_.load.data(), kSaved, fx_.loadSave.data());
    else
        std::copy_n(fx_.loadSave.data(), kSaved, fx_.load.data());
    if (s_.secondPass) return;
    float largest = 0.f;
    // Takes both tubesheets, so the tube maximum does not depend on which one is being designed.
    // The magnitude counts: a stress of -9000 outweighs one of 8000.
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long ii = 1; ii <= 2; ++ii)
            for (long n = 1; n <= fl::kCases; ++n)
                largest = std::max(
                    largest,
                    std::fabs(fx_.load(ld::element(ld::TubeStressFq, s_.condition, n, ii, k))));
    WriteResultReal(e_, "TubesLongStrMaxCalc", largest);
    weld();
}

// The attachment weld of a tubesheet welded to shell and channel.
void Design::weld() {
    const float tc = R(rec::ChannelThickness), ts = R(rec::ShellThickness);
    const float leg = e_.uhx.rpt(uhxrpt::UnitSystem) > 1.f ? kWeldLegMetric : kWeldLegUs;
    // The weld leg is limited by the thinner wall and by the fixed leg of the unit system. With tc
    // = 0.5, ts = 0.375 and a limit of 0.25, w is 0.25 and the depth w + tc + ts starts at 1.125.
    const float w = std::min({tc, ts, leg});
    const float tmax = std::max(tc, ts);
    const long config = toInt(in(in::CornerWeldType));
    const bool extends = toInt(in(in::TubesheetExtension)) == 1;
    if (i() == 1 && (in(in::FrontHeadType) == kFrontHeadWelded || extends)) {
        float& depth = m_.M(tsc::CornerJointDepth);
        depth = w + tc + ts;
        float leg1 = 0.f, leg2 = 0.f, g = 0.f;
        bool legs = true;
        switch (config) {
            case 1:
            case 5:
            case 7:
                depth = 0.f, leg1 = 2.f * tmax;
                break;
            case 2:
                // A size that is not zero is taken from the input, otherwise half the thicker
                // wall. With tmax = 0.5 the default g is 0.25, leg 1 is 0.75 and leg 2 takes the
                // remaining 0.25 of twice tmax. A g above tmax would make that remainder negative,
                // hence the floor at zero.
                g = in(in::CornerWeldSize) != 0.f ? in(in::CornerWeldSize) : 0.5f * tmax;
                m_.M(tsc::WeldLegSize) = g;
                leg1 = tmax + g;
                leg2 = std::max(2.f * tmax - leg1, 0.f);
                break;
            case 3:
            case 4:
                leg1 = leg2 = tmax;
                break;
            case 6:
                depth = 0.f, leg1 = leg2 = tmax;
                break;
            case 8:
                depth = 0.f;
                g = in(in::CornerWeldSize) != 0.f ? in(in::CornerWeldSize) : tmax;
                m_.M(tsc::WeldLegSize) = g;
                leg1 = std::max(2.f * g, 2.f * tmax);
                break;
            default:
                // An unknown configuration leaves the leg cells and the report word as they were.
                // The joint depth and the configuration number are still written.
                legs = false;
                break;
        }
        if (legs) {
            // UhxRptCom word 21 carries leg 1 of the weld for the report.
            e_.uhx.rpt(uhxrpt::HoleSurface) = leg1;
            m_.M(cells::flange::CornerWeldA) = leg1;
            m_.M(cells::flange::CornerWeldB) = leg2;
        }
        m_.M(cells::flange::CornerWeldType) = static_cast<float>(config);
    }
    if (i() == 2 && (in(in::RearHeadType) == kRearHeadWelded || extends))
        m_.M(tsc::RearCornerJointDepth) = config == 1 ? 0.f : w + tc + ts;
}

// One step of the differential expansion search; false when the search
// is over (or off). A direction that has not failed in its cap of steps takes the last
// value tried as its limit.
bool Design::searchStep() {
    if (s_.designMode != kSearchMode || s_.secondPass) return false;
    // State 1 searches upward, state 2 downward, and any other value means that the search is off
    // or finished.
    if (s_.searchState != 1 && s_.searchState != 2) return false;
    const long before = s_.searchState;
    if (++s_.searchSteps > kMostSearchSteps) {
        statusLine(
            format("TSUFIX: component %ld (%s tubesheet): no failed check after %ld "
                   "steps of the differential expansion search; its limit is the last "
                   "value tried, %g",
                   c(), sideName(c()), kMostSearchSteps, static_cast<double>(s_.searchedGamma)));
        // The same slot rule as in BRKSTP: 128 holds the corroded condition and 129 the new one.
        // Both places must change together.
        const long sl = 127 + s_.condition;
        if (s_.searchState == 1) {
            m_.M(cells::general::FrontSearchGamma, sl) = s_.searchedGamma;
            // The downward search starts from zero again, not from the upper limit.
            s_.searchedGamma = 0.f;
        } else {
            m_.M(cells::general::RearSearchGamma, sl) = s_.searchedGamma;
        }
        ++s_.searchState;
    } else {
        BRKSTP(e_, fx_.failures, s_.searchState, s_.loadCases, s_.searchedGamma, s_.gammaStep,
               s_.condition);
    }
    // Each direction gets its own count of steps, so a long upward search does not shorten the
    // downward one.
    if (s_.searchState != before) s_.searchSteps = 0;
    // Each value of the search is judged on its own failures.
    for (auto& f : fx_.failures.w) f = 0;
    // Also true when the state has just moved past 2. One more pass then runs from the load cases,
    // and only the next call reports the end of the search.
    return true;
}

// The shell and channel check flags of a condition (first = 0 corroded, 2 new) and their
// FixTshFlags from checks 5 and 6 of the last pass.
void Design::conditionFlags(long first) {
    // The corroded condition uses entries 0 and 1 and the new condition 2 and 3, shell before
    // channel; the FixTshFlags words are the same numbers plus one. closing() reads all the
    // entries, so a condition clears and fills only its own pair.
    const auto f = static_cast<std::size_t>(first);
    s_.checkFlags[f] = s_.checkFlags[f + 1] = false;
    fx_.flags(first + 1) = fx_.flags(first + 2) = 0;
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long n = 1; n <= fl::kCases; ++n) {
            if (failed(fl::ShellCheck, n, k)) s_.checkFlags[f] = true, fx_.flags(first + 1) = 1;
            if (failed(fl::ChannelCheck, n, k))
                s_.checkFlags[f + 1] = true, fx_.flags(first + 2) = 1;
        }
}

// The corroded condition is done; the new condition starts with h plus both
// tubesheet allowances and the geometry with its allowances.
void Design::endOfCondition1() {
    conditionFlags(0);
    R(rec::RequiredCorroded) = s_.thicknessControl;
    // Kept before the allowances are added, because endOfCondition2() returns to this thickness
    // when the corroded condition governs.
    R(rec::CorrodedThicknessKept) = s_.h;
    m_.M(tsc::UhxReferenceDesign, c() + 4) = s_.thicknessControl;
    s_.h += R(rec::TshTubeSideCorrosion) + R(rec::TshShellSideCorrosion);
    // A thickness given by the caller replaces the one in force, which capReached() may have set
    // during the corroded passes.
    if (a_(fixarg::GivenThickness) > 0.f) s_.givenThickness = a_(fixarg::GivenThickness);
    R(rec::NewThicknessKept) = s_.h;
    // The caller's wall is the corroded one and its diameter the new one. For a wall of 0.375, an
    // allowance of 0.125 and a diameter of 24, the new shell is 24 by 0.5 and the corroded one
    // 24.25 by 0.375. The outside radius is 12.5 in both.
    const float ts = a_(fixarg::ShellThickness) + R(rec::ShellCorrosion);
    R(rec::ShellThickness) = R(rec::ShellThicknessNew) = R(rec::ShellThicknessCopy) = ts;
    if (R(rec::BandThickness) > 0.f) {
        // The corroded band is kept before its allowance is added. Both endOfCondition2() and the
        // hinged-joint restart take it back from this word; without it the allowance would be
        // counted twice.
        R(rec::BandThicknessCopy) = s_.bandThickness;
        s_.bandThickness += s_.bandCorrosion;
        if (!(R(rec::BandThicknessGiven) > 0.f)) {
            // The first band to get here is frozen as the given band. Later passes check it, and
            // scan() takes no further band step under the band option.
            R(rec::BandThicknessGiven) = s_.bandThickness;
            s_.givenBand = s_.bandThickness;
        }
        R(rec::BandThickness) = s_.bandThickness;
        R(rec::ShellThickness) = s_.bandThickness;
    }
    s_.channelAllowance = R(rec::ChannelCorrosion);
    R(rec::ChannelThickness) = R(rec::ChannelThicknessNew) =
        a_(fixarg::ChannelThickness) + s_.channelAllowance;
    const float Ds = a_(fixarg::ShellDiameter);
    R(rec::ShellDiameter) = Ds;
    shellArea(Ds, ts);
    R(rec::ChannelDiameter) = a_(fixarg::ChannelDiameter);
    s_.newConditionStarted = true;
    s_.condition = 2;
    // Switches the search off for the move to the new condition; searchStep() does nothing until
    // the state is 1 or 2 again.
    s_.searchState = 0;
    s_.searchedGamma = 0.f;
    from_ = FixTshRestart::Materials;
}

// The new condition is done; the governing condition runs its final pass at the
// rounded thickness.
void Design::endOfCondition2() {
    R(rec::RequiredNew) = s_.thicknessControl;
    if (s_.h > R(rec::NewThicknessKept)) R(rec::NewThicknessKept) = s_.h;
    m_.M(tsc::UhxReferenceAmbient, c() + 4) = R(rec::RequiredNew);
    conditionFlags(2);
    m_.M(tsc::UhxNewGoverns, c() + 4) = 0.f;
    const float cs = R(rec::TshShellSideCorrosion), ct = R(rec::TshTubeSideCorrosion);
    const bool band = R(rec::BandThickness) > 0.f;
    // The new condition governs if its shell or channel check failed, or if it needs the thicker
    // plate. Equal thicknesses without such a failure go to the corroded condition.
    if (s_.checkFlags[2] || s_.checkFlags[3] || R(rec::RequiredNew) > R(rec::RequiredCorroded)) {
        s_.h = R(rec::NewThicknessKept);
        const float ts = a_(fixarg::ShellThickness) + R(rec::ShellCorrosion);
        // The final pass restarts at PassStart, past the set-up that run() does for earlier
        // restart points. The geometry of the chosen condition therefore has to be written here,
        // in both branches.
        R(rec::ShellThickness) = R(rec::ShellThicknessCopy) = R(rec::ShellThicknessNew) = ts;
        // Follows the line for the plain shell on purpose: with a band the shell thickness word
        // holds the band, while the other two words keep the plain shell.
        if (band) s_.bandThickness = R(rec::ShellThickness) = s_.givenBand;
        s_.channelAllowance = R(rec::ChannelCorrosion);
        R(rec::ChannelThickness) = R(rec::ChannelThicknessNew) =
            a_(fixarg::ChannelThickness) + s_.channelAllowance;
        R(rec::ShellDiameter) = a_(fixarg::ShellDiameter);
        shellArea(R(rec::ShellDiameter), ts);
        R(rec::ChannelDiameter) = a_(fixarg::ChannelDiameter);
        s_.h = RNDINC(s_.h, 1.f, step());
        m_.M(tsc::UhxNewGoverns, c() + 4) = 1.f;
        s_.condition = 2;
    } else {
        s_.h = R(rec::CorrodedThicknessKept);
        if (a_(fixarg::GivenThickness) > 0.f) s_.givenThickness = a_(fixarg::GivenThickness);
        const float ts = a_(fixarg::ShellThickness);
        R(rec::ShellThickness) = R(rec::ShellThicknessCopy) = ts;
        if (band) s_.bandThickness = R(rec::ShellThickness) = R(rec::BandThicknessCopy);
        s_.channelAllowance = 0.f;
        R(rec::ChannelThickness) = a_(fixarg::ChannelThickness);
        R(rec::ShellDiameter) = a_(fixarg::ShellDiameter) + 2.f * R(rec::ShellCorrosion);
        shellArea(R(rec::ShellDiameter), ts);
        R(rec::ChannelDiameter) = a_(fixarg::ChannelDiameter) + 2.f * R(rec::ChannelCorrosion);
        // The rounding is done on the new thickness, the one with both allowances, and the
        // allowances come off again. For h = 1.03, two allowances of 0.125 and a step of 0.0625,
        // 1.28 becomes 1.3125 and the pass runs at 1.0625. Rounding h alone could leave the full
        // thickness off the increment.
        s_.h = RNDINC(s_.h + cs + ct, 1.f, step()) - cs - ct;
        s_.condition = 1;
    }
    // Keeps run() from entering either end-of-condition step again, so the pass that follows is
    // the last unless a check, the search or the hinged-joint run asks for more.
    s_.finalPassStarted = true;
    from_ = FixTshRestart::PassStart;
}

// The envelopes of the report and the smallest tube stress with its Stb.
void Design::envelopes() {
    FixTshCaseCom& cc = fx_.cases;
    const auto keep = [&](long first, long j, long n, long k, float v) {
        float& held = cc(env::envelopeElement(first, j, n, i(), k));
        // Compares magnitudes but stores the signed value, so a held 12000 gives way to -15000 and
        // the report still shows the sign.
        if (std::fabs(v) > std::fabs(held)) held = v;
    };
    for (long k = 1; k <= fl::kVariants; ++k)
        for (long n = 1; n <= fl::kCases; ++n)
            for (long j = 1; j <= 2; ++j) {
                const bool design = n <= kDesignCases;
                const auto nk = [&](const auto& table) {
                    return table.at(static_cast<std::size_t>(n - 1))
                        .at(static_cast<std::size_t>(k - 1));
                };
                keep(design ? env::EnvBendingDesign : env::EnvBendingOperating, j, n, k,
                     load(ld::BendingStress, j, n, k));
                keep(design ? env::EnvShearDesign : env::EnvShearOperating, j, n, k,
                     load(ld::ShearStress, j, n, k));
                keep(design ? env::EnvShellDesign : env::EnvShellOperating, j, n, k,
                     nk(s_.shellStress));
                keep(design ? env::EnvChannelDesign : env::EnvChannelOperating, j, n, k,
                     nk(s_.channelStress));
                const long tube = design ? env::EnvTubeDesign : env::EnvTubeOperating;
                keep(tube, j, n, k, load(ld::TubeStress2, j, n, k));
                keep(tube, j, n, k, load(ld::TubeStress1Copy, j, n, k));
                float& least = cc(env::envelopeElement(env::EnvTubeSmallest, j, n, i(), k));
                float& stb = cc(env::envelopeElement(env::EnvTubeSmallestStb, j, n, i(), k));
                for (long source : {ld::TubeStress2, ld::TubeStress1Copy})
                    if (load(source, j, n, k) < least) {
                        least = load(source, j, n, k);
                        stb = load(ld::BucklingAllowableCopy, j, n, k);
                    }
            }
}

// The close of the call: the tube joint check, the component of messages, the envelopes,
// the flange loads, the configuration letter, the external joint runs and the band length.
void Design::closing() {
    const bool design = !s_.secondPass;
    // The operating cases left their own coefficients in the record; the record keeps those
    // of the metal temperatures it prints (words 155 and 154).
    if (in(in::GoverningCasePick) == kOn && in(in::RaisedAllowableOption) != kOn)
        fixedCaseExpansion(e_, a_, R(rec::TubeMetalTemp), R(rec::ShellMetalTemp));
    if (design && c() == slot::FrontTubesheet) {
        float Wt = 0.f;
        for (long k = 1; k <= fl::kVariants; ++k)
            for (long n = 1; n <= fl::kCases; ++n)
                Wt = std::max(Wt, load(ld::TubeLoad, s_.condition, n, k));
        // Set before the joint check and moved to the tubes only when the check reports an
        // overload. The check flags below run later and can set the tubesheet again, so a failed
        // shell or channel check wins over the tubes.
        rcw(rc::CurrentComponent) = static_cast<float>(c());
        TubeJointArgs j;
        j.jointType = static_cast<float>(s_.tubeJointType);
        j.tubeOD = s_.dt;
        j.wall = s_.tt;
        j.fy = e_.uhx.joint.words(uhxfix::joint::YieldRatioLimited);
        j.tubeYield = s_.tubeYield;
        // The tubesheet yield at the design temperature, the one of the yield ratio fy (not
        // that of the property set the last load case happened to leave).
        j.tshYield = s_.design.tshYield;
        j.allowable = R(rec::TubeAllowable);
        j.load = Wt;
        j.expandedLength = R(rec::ExpandedLength);
        TJLOAD(e_, e_.uhx.joint, j);
        if (j.overUntested == 1.f || j.overTested == 1.f)
            rcw(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
    }
    if (design) {
        for (bool flag : s_.checkFlags)
            if (flag) rcw(rc::CurrentComponent) = static_cast<float>(c());
        envelopes();
        // The clamps keep the lookup inside the 13 cases and two tubesheets whatever value the
        // load case counter was left with.
        const float W = e_.uhx.caseArrays(
            uhxcase::flangeLoadWord(std::clamp(s_.loadCase, 1L, 13L), std::clamp(i(), 1L, 2L)));
        const bool front = c() == slot::FrontTubesheet;
        WriteResultReal(e_, front ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", W);
        WriteResultReal(e_, front ? "TubShFrFlngLoad_Oper" : "TubShReFlngLoad_Oper",
                        s_.operatingLoad);
        WriteResultReal(e_, front ? "TubShFrFlngLoad_Gskt" : "TubShReFlngLoad_Gskt",
                        s_.seatingLoad);
    }
    WriteResultText(e_, "TubShConfig", std::string(1, s_.configLetter));
    if (design && c() == slot::FrontTubesheet && in(in::ShellSideOption586) == kFinalRunsOption) {
        float condition = static_cast<float>(s_.condition);
        jointFinalRuns(e_, condition);
    }
    // Fills the band length only while the cell is zero, so a length that is already there is not
    // replaced by the calculated one.
    if (R(rec::BandThickness) > 0.f && m_.M(cells::side::ShellBandLengthGiven) == 0.f)
        m_.M(cells::side::ShellBandLengthGiven) = R(rec::BandLength);
}

void Design::run() {
    // The usual path is the corroded passes, endOfCondition1(), the new passes, endOfCondition2()
    // and the final pass. A hinged joint takes that whole path a second time. Every return inside
    // the loop skips closing(), so a stopped design writes none of the closing results.
    for (long pass = 1;; ++pass) {
        if (pass > kMostPasses) {
            statusLine(
                format("TSUFIX: component %ld (%s tubesheet): more than %ld passes; the "
                       "design stopped",
                       c(), sideName(c()), kMostPasses));
            message(code::msgno::UhxThicknessCap, msg::Note);
            return;
        }
        // Relies on the order of the FixTshRestart enumerators. A value up to Materials goes
        // through the set-up and then the pass start; PassStart skips the set-up. Inserting or
        // reordering enumerators changes which work a restart repeats.
        if (from_ <= FixTshRestart::Materials) {
            if (fixedRestart(e_, a_, from_) != FixTshSetUp::Ready) return;
            from_ = FixTshRestart::PassStart;
        }
        if (from_ == FixTshRestart::PassStart && !fixedPassStart(e_, a_)) return;
        const FixTshCase r = fixedPassCases(e_, a_);
        // The hook runs before the outcome is examined, so it also sees passes that stopped or
        // reached the cap.
        if (fx_.calls.afterPass) fx_.calls.afterPass(e_);
        if (r == FixTshCase::Stopped) return;
        if (r == FixTshCase::ThicknessCap) {
            if (!capReached()) return;
            from_ = FixTshRestart::GivenThickness;
            continue;
        }
        // A second pass only recalculates: it picks no governing case, changes no thickness and
        // stores no record. As none of the repeats below apply to it either, the loop ends after
        // that one pass.
        if (!s_.secondPass) {
            governing();
            const Next next = scan();
            if (next == Next::Stop) return;
            if (next == Next::Restart) continue;
            results();
        }
        endOfPass();
        // The search must finish before the condition changes, because its limits are stored by
        // condition and endOfCondition1() resets its state.
        if (searchStep()) {
            from_ = FixTshRestart::LoadCases;
            continue;
        }
        if (!s_.finalPassStarted && !s_.secondPass) {
            if (!s_.newConditionStarted)
                endOfCondition1();
            else
                endOfCondition2();
            continue;
        }
        // hingedJoint is set on entry, so this restart happens once. Clearing the two progress
        // flags makes the corroded, new and final passes all run again, with h back at zero and
        // the design starting from the outer loop.
        if (!s_.hingedJoint && !s_.secondPass && (s_.shellHinge || s_.channelHinge)) {
            s_.hingedJoint = true;
            s_.finalPassStarted = s_.newConditionStarted = false;
            s_.condition = 1;
            s_.h = 0.f;
            s_.channelAllowance = 0.f;
            // The corroded band thickness again (the new condition added its allowance).
            if (R(rec::BandThickness) > 0.f) s_.bandThickness = R(rec::BandThicknessCopy);
            from_ = FixTshRestart::OuterLoop;
            continue;
        }
        break;
    }
    closing();
}

}  // namespace

// Moves the search by one value after a pass. Without a failure the value goes up in state 1 and
// down in state 2. On a failure the limit is the value one step earlier: with a step of 0.1, a
// failure at 0.3 stores 0.2. The upward search then hands over to the downward one at zero. In any
// other state nothing changes.
void BRKSTP(Engine& e, const FixTshFailures& table, long& state, long cases, float& value,
            float step, long condition) {
    if (state != 1 && state != 2) return;
    bool failure = false;
    // Only the cases that were run are read, held within the table. A count of zero finds no
    // failure, and the search simply moves on.
    const long last = std::clamp(cases, 0L, fl::kCases);
    for (long j = 1; j <= fl::kChecks && !failure; ++j)
        for (long n = 1; n <= last && !failure; ++n)
            for (long k = 1; k <= fl::kVariants; ++k)
                if (table(fl::entry(j, n, k)) > 0) failure = true;
    const long sl = 127 + condition;
    if (failure) {
        if (state == 1) {
            e.master.M(cells::general::FrontSearchGamma, sl) = value - step;
            value = 0.f;
        } else {
            e.master.M(cells::general::RearSearchGamma, sl) = value + step;
        }
        ++state;
    } else {
        value += state == 1 ? step : -step;
    }
}

void fixedDesign(Engine& e, FixTshArgs& a) {
    Design(e, a).run();
}

void TSUFIX(Engine& e, float& a1, float& a2, float& a3, float& a4, float& a5, float& a6, float& a7,
            float& a8, float& a9, float& a10, float& a11, float& a12, float& a13, float& a14,
            float& a15, float& a16, float& a17, float& a18, float& a19, float& a20, float& a21,
            float& a22, float& a23, float& a24, float& a25, float& a26, float& a27, float& a28,
            float& a29, float& a30, float& a31, float& a32, float& a33, float& a34, float& a35,
            float& a36, float& a37, float& a38, float& a39, float& a40, float& a41, float& a42,
            float& a43, float& a44, float& a45, float& a46, float& a47, float& a48, float& a49,
            float& a50) {
    // The list must have exactly kCount entries. A larger kCount would leave null pointers at the
    // end, and the copy loop below dereferences every one.
    float* const refs[fixarg::kCount] = {
        &a1,  &a2,  &a3,  &a4,  &a5,  &a6,  &a7,  &a8,  &a9,  &a10, &a11, &a12, &a13,
        &a14, &a15, &a16, &a17, &a18, &a19, &a20, &a21, &a22, &a23, &a24, &a25, &a26,
        &a27, &a28, &a29, &a30, &a31, &a32, &a33, &a34, &a35, &a36, &a37, &a38, &a39,
        &a40, &a41, &a42, &a43, &a44, &a45, &a46, &a47, &a48, &a49, &a50};
    FixTshArgs a;
    // The design works on a copy numbered from 1, while the pointers are numbered from 0. Changes
    // to the other arguments stay in the copy, so a new output needs its own line at the end.
    for (int n = 1; n <= fixarg::kCount; ++n) a(n) = *refs[n - 1];
    // The copy back below also runs when the entry step is not ready, so the caller then receives
    // whatever that step left in the four outputs.
    if (fixedEntry(e, a) == FixTshSetUp::Ready) fixedDesign(e, a);
    // The outputs: the channel thickness (raised by the channel step), the lane class, the
    // thickness found and the status.
    a5 = a(fixarg::ChannelThickness);
    a24 = a(fixarg::LaneClass);
    a43 = a(fixarg::Result);
    a47 = a(fixarg::Status);
}

}  // namespace kalvo
