// Calculation section: the set-up of the calculation (host settings, vocabulary, change
// codes, assignment of the input to the master array, defaults and warnings), the
// component loop in its fixed order with its loop-backs, the closing steps and the
// hand-over files of units 63 and 69. The design steps belong to their areas; what this
// driver owns is their order, the conditions under which each runs and the loop-backs
// with their limits.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/export/summary_keys.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "driver/phases.h"
#include "run/console.h"
#include "driver/seams.h"
#include "driver/steps.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "report/vocab.h"
#include "run/fileops.h"
#include "run/handover.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

namespace {

// Returns to the front head from tubesheet checks 3 and 4 over the whole section. A
// tubesheet step that keeps asking for them would otherwise hold the run forever.
constexpr int kTubesheetReturns = 20;
// Repeats of the wind/vertical-support pair counted over the section (6 passes at most).
constexpr int kWindRepeats = 5;
constexpr float kWindAgreement = 0.01f;
// Re-runs of the Zick analysis per saddle criterion: while the counter is at most 2.
constexpr int kSaddleRetries = 2;

// Change-code processing: at once (not after the editing page), over every keyword group.
constexpr std::int64_t kChangeAtOnce = 1;
constexpr std::int64_t kAllKeywordGroups = 7;
// Division classes up to this one go to the material library as class 1.
constexpr float kHighestClassAsOne = 2.f;

// The rules of a design code as the console names them.
std::string_view rulesName(long designCode, bool division2) {
    switch (static_cast<code::DesignCode>(designCode)) {
        case code::DesignCode::Asme:
            return division2 ? "ASME Section VIII, Division 2 forms" : "ASME Section VIII, Division 1";
        case code::DesignCode::Ruvoz: return "the RUVOZ rules";
        case code::DesignCode::RuvozSecond: return "the second RUVOZ-rule path";
        case code::DesignCode::En13445: return "EN 13445";
    }
    return "design code out of its table";
}
// Backing ring of a floating head: the tubesheet is thinned by 3/8 in less one inch.
constexpr float kBackingRingAllowanceIn = 0.375f;
constexpr float kRoundUp = 1.0f;

constexpr std::string_view kEntering = " V_vmain1 - Entering Kalvo calculation section";
constexpr std::string_view kExiting = " V_vmain1 - Exiting Kalvo calculation section";
constexpr std::string_view kFeedbackStopped =
    " V_vmain1 - tubesheet feedback stopped after 20 passes";

// The labels of the section that loop-backs return to.
enum class Label {
    SetUp,       // S1
    LoopStart,   // L0
    FrontHead,   // H1
    RearHead,    // H2
    Tubesheets,  // F1
    NoBundle,    // N1
    Nozzles,     // D1
    AfterLoop,   // C1
    Wind,        // W1
    Zick,        // Z1
    Closing,     // E1
    Done,
};

// Section state: cleared when the section starts, kept through the expansion-joint
// restart, so that its counters count over the whole section.
struct SectionState {
    bool jointRestart = false;           // JointRestartFlag
    std::array<int, 2> saddleRetries{};  // SaddleRetryCounts, one per saddle criterion
    bool windFreeze = false;             // WindFreezeFlag
    bool frontHeadRepass = false;        // FrontHeadRepassFlag
    bool rearHeadRepass = false;         // RearHeadRepassFlag
    int windPassCount = 0;               // WindPassCount
    float shellDemandHigh = 0.f;         // ShellDemandHigh
    bool zickRepeat = false;             // Zick repeat flag
    std::int64_t tubesheetFeedback = 0;  // set by V_TUBSHT
    bool frontEndFlag = false;           // no-bundle head flags and their extra lengths
    bool rearEndFlag = false;
    float frontExtra = 0.f;
    float rearExtra = 0.f;
    long saddleDivision = 0;   // Division 2 saddle selector k
    int tubesheetReturns = 0;  // returns to H1 from tubesheet checks 3 and 4
    bool tubesheetStopLogged = false;
    // Values the steps hand back through their arguments.
    float windLoad = 0.f;      // A of V_WINDQU
    float windChange = 0.f;    // B of V_WINDQU
    float supportValue = 0.f;  // C of V_VERSUP
    float saddleValue = 0.f;   // D of SADSIZ
};

class CalcSection {
  public:
    CalcSection(Engine& e, const CalcSteps& steps) : e_(e), s_(steps) {}

    void run() {
        // The component store reopens its scratch file with its first operation here.
        e_.store.sectionMarker = 0.f;
        std::int64_t runMode = 0;
        FILOPS(e_, 1, {}, {}, {}, runMode);
        st_ = SectionState{};
        Label at = Label::SetUp;
        while (at != Label::Done) at = step(at);
    }

  private:
    Label step(Label at) {
        switch (at) {
            case Label::SetUp:
                return setUp();
            case Label::LoopStart:
                return loopStart();
            case Label::FrontHead:
                return frontHead();
            case Label::RearHead:
                return rearHead();
            case Label::Tubesheets:
                return tubesheets();
            case Label::NoBundle:
                return noBundle();
            case Label::Nozzles:
                return nozzles();
            case Label::AfterLoop:
                return afterLoop();
            case Label::Wind:
                return wind();
            case Label::Zick:
                return zick();
            case Label::Closing:
                return closing();
            case Label::Done:
                break;
        }
        return Label::Done;
    }

    float& in(long id) { return e_.input.cell(id); }
    float& rc(long word) { return e_.run.rc(word); }
    void log(std::string_view line) { e_.platform.host.log(1, line); }

    bool kindIs(code::ExchangerKind k) { return code::is(e_.master.M(cells::general::ExchangerKind), k); }
    bool horizontal() { return e_.master.M(cells::general::Orientation) <= code::real(code::Orientation::Horizontal); }
    bool vertical() { return code::is(e_.master.M(cells::general::Orientation), code::Orientation::Vertical); }
    bool supportPresent() { return e_.master.M(cells::supports::SupportMaterial) > 0.f; }
    bool asmeCode() { return designCode_ <= code::value(code::DesignCode::Asme); }
    void note(std::int64_t number, long component, float value) {
        rc(rc::CurrentComponent) = static_cast<float>(component);
        PUTMSG(e_, number, msg::Note, 0, 0, 0, value);
    }

    // ---- set-up, S1 to S17; S1 is also where the expansion-joint restart comes back to
    Label setUp() {
        // Host settings.
        const std::int64_t edition = e_.platform.host.edition();
        e_.master.M(cells::general::Edition) = static_cast<float>(edition);
        e_.master.M(cells::general::HostWord) = static_cast<float>(e_.platform.host.hostWord());
        RTFQRY(e_, e_.report.rtfFlag);

        // Unit system.
        const float units = inputUnitSystem();
        e_.master.M(cells::general::UnitSystem) = units;
        rc(rc::UnitSystemCopy) = units;
        rc(rc::UnitSystem) = units;

        // Division class for the ASME material library.
        float divisionClass = in(in::AsmeDivClass);
        if (divisionClass <= kHighestClassAsOne) divisionClass = 1.f;
        KORLIND_SETVESSELDIVCLASSASME(e_, divisionClass);

        // S4 to S7. Vocabulary, message memory, change codes, assignment.
        VOCLOD(e_, "V_VVOC", "LAN", e_.report.vocab.setC.span());
        PUTMSG(e_, 0, msg::Warning);
        std::int64_t unitChange = 0;
        s_.V_CHANGE(e_, kChangeAtOnce, unitChange, kAllKeywordGroups, e_.run.changeUnitValue);
        s_.V_ASSIGN(e_);
        // An input no design may stand on (a design pressure below 0) refused the job.
        if (e_.run.inputFatal) return Label::Done;
        designCode_ = toInt(e_.master.M(cells::general::DesignCodeSpec));
        // The console names the rules the run takes (the entry's line names the engine).
        WriteMessage(e_, std::string("KALVO -> Design rules: ") +
                             std::string(rulesName(designCode_, in(in::AsmeDivClass) >= 2.f)));

        // Edition and unit notes, of the unit as a whole (component 0: the assignment
        // leaves the current component at the last part it told of, the tubes among them).
        rc(rc::CurrentComponent) = 0.f;
        if (edition == code::kEdition1998 && asmeCode())
            PUTMSG(e_, code::msgno::Edition1998, msg::Note, 0, 0, 0,
                   static_cast<float>(code::kEdition1998));
        if (designCode_ == code::value(code::DesignCode::RuvozSecond) &&
            !code::is(rc(rc::UnitSystemCopy), code::UnitSystem::SI))
            PUTMSG(e_, code::msgno::UnitsForCode3, msg::Warning);

        // Trace line on the console output unit.
        if (e_.run.trace.tracing())
            WRTOK3(e_, e_.files.consoleOutputUnit(), "0", 0, "C01L22", 0,
                   "+++ Tracing option on +++", 0);

        // S10, S11.
        if (unitChange > 0) s_.MEAS(e_);
        // The tubes' material is told on the tubes with its input before any step asks a
        // value of it (the shell's as the flanges are assigned).
        CheckTubeMaterial(e_);
        // Every material input against the design code: one that no databank holds or whose
        // data form no design stress under the code is told with its input, once.
        CheckInputMaterials(e_);
        s_.V_PLSET(e_);
        for (long w : {rc::StopFlag, rc::SetUpCleared29, rc::Unit51Lines}) rc(w) = 0.f;

        // S12, S13. Date, time and job name into the trace control; the status lines.
        std::array<char, TraceCtl::kFieldChars> date, time, job;
        std::int64_t unused = 0;
        FILOPS(e_, 2, date, time, {}, unused);
        FILOPS(e_, 13, job, {}, {}, unused);
        const std::string_view d(date.data(), date.size()), t(time.data(), time.size());
        TraceCtl& trace = e_.run.trace;
        trace.setField(TraceCtl::kDateField, d);
        trace.setField(TraceCtl::kTimeField, t);
        trace.setField(TraceCtl::kJobNameField, std::string_view(job.data(), job.size()));
        log(" Date: " + std::string(d) + " Time: " + std::string(t));
        log(kEntering);

        // A unit without a tube bundle names its flanges and parts by its own names.
        if (kindIs(code::ExchangerKind::NoBundle))
            for (const summary::NameSwap& n : summary::kNoBundleNames)
                SetCommonCompName(e_, static_cast<int>(n.to),
                                  std::string(CommonCompName(e_, static_cast<int>(n.from))));

        // S15 to S17. Defaults, warnings, user materials, standard flanges.
        s_.V_SETMEA(e_);
        if (designCode_ == code::value(code::DesignCode::Ruvoz) ||
            designCode_ == code::value(code::DesignCode::RuvozSecond))
            s_.V_JESET(e_);
        s_.V_WARN(e_);
        s_.V_PROPDM(e_, 0, 0.f, 0.f, rc(rc::UnitSystemCopy));
        s_.V_GENSET(e_);
        const float asked = static_cast<float>(code::kRadiographyAsked);
        const float boiler = static_cast<float>(code::kUnfiredSteamBoiler);
        if (e_.master.M(cells::general::RadiographyOption) == asked || in(in::ShellSideFullRadiography) == asked ||
            in(in::TubeSideFullRadiography) == asked || in(in::ShellSideService) == boiler ||
            in(in::TubeSideService) == boiler)
            s_.V_RTSET(e_);
        s_.V_NZSET(e_);
        // A placed nozzle whose neck has no material is told, naming the input, and not
        // designed (never left out without a word).
        CheckNozzleMaterials(e_);
        s_.V_FLSET(e_);
        rc(rc::FlangeRatingPasses) = 1.f;
        s_.V_ANSI(e_);
        s_.BKMATL(e_);
        return Label::LoopStart;
    }

    // The unit system of the input: its whole part when that is 1, 2 or 3; 1 when it is 0
    // or less (not given). Any other value would leave the later steps that pick their
    // factors by unit system without one: it is taken as 1 and the log says so.
    float inputUnitSystem() {
        const float v = in(in::UnitSystem);
        if (v <= 0.f) return code::real(code::UnitSystem::UsCustomary);
        const long u = toInt(v);
        if (u >= code::value(code::UnitSystem::UsCustomary) &&
            u <= code::value(code::UnitSystem::Metric))
            return static_cast<float>(u);
        char line[120];
        std::snprintf(line, sizeof line,
                      " V_vmain1 - unit system %g of the input is not 1, 2 or 3; 1 is used",
                      static_cast<double>(v));
        log(line);
        return code::real(code::UnitSystem::UsCustomary);
    }

    // ---- the component loop
    Label loopStart() {  // L0
        if (kindIs(code::ExchangerKind::NoBundle)) return Label::NoBundle;
        if (st_.windFreeze) return Label::Tubesheets;
        s_.V_SHELL(e_);
        if ((toInt(e_.master.M(cells::cylinder::ShellType)) / 10) % 10 == code::kConicalShellTens ||
            e_.master.M(cells::cylinder::KettleCylMaterial) > 0.f)
            s_.V_CONES(e_);
        s_.TUBES(e_);
        return Label::FrontHead;
    }

    Label frontHead() {  // H1
        s_.V_FRHEAD(e_);
        if (st_.rearHeadRepass) return Label::RearHead;
        if (st_.frontHeadRepass) return Label::AfterLoop;
        return Label::RearHead;
    }

    Label rearHead() {  // H2
        s_.V_REHEAD(e_);
        if (st_.rearHeadRepass) return Label::AfterLoop;
        s_.V_BUNDLE(e_);
        return Label::Tubesheets;
    }

    Label tubesheets() {  // F1
        s_.V_FLGS(e_);
        // Tubesheets left undesigned for want of the tubes' or the shell's material are not
        // analysed at all: an analysis with the tube or shell properties at 0 would give a
        // thickness and a rating that stand on nothing.
        if (!TubesheetsLackMainMaterial(e_)) s_.V_TUBSHT(e_, st_.tubesheetFeedback);

        // Floating head whose backing ring follows the rear tubesheet.
        if (kindIs(code::ExchangerKind::FloatingHead) &&
            e_.master.M(cells::flange::BackingRingForm) == static_cast<float>(code::kBackingRingFollowsTubesheet)) {
            const float perInch = rc(rc::LengthUnitsPerInch);
            const float x = RNDINC(e_.master.M(cells::tubesheet::RearTshThickness) - e_.master.M(cells::tubesheet::RearTshTubeSideRecess) -
                                       kBackingRingAllowanceIn * perInch + perInch,
                                   kRoundUp, rc(rc::LengthStep));
            if (x > e_.master.M(cells::flange::BackingRingThickness) && in(in::BackingRingThickness) <= 0.f) {
                e_.master.M(cells::flange::BackingRingThickness) = 0.f;
                in(in::BackingRingThickness) = x;
                e_.master.M(cells::flange::BackingRingThkInput) = x;
                return Label::LoopStart;
            }
        }

        // A tubesheet that calls for an expansion joint the input lacks: once per
        // section, the whole set-up again with a joint in the input.
        if (e_.master.M(cells::expjoint::ExpJointRequest) == 1.f && !st_.jointRestart &&
            in(in::ExpJointOption) != static_cast<float>(code::kExpJointPresent) &&
            in(in::ExpJointType) == 0.f) {
            in(in::ExpJointOption) = static_cast<float>(code::kExpJointPresent);
            in(in::ExpJointType) = static_cast<float>(code::kExpJointRestartType);
            st_.jointRestart = true;
            e_.master.M(cells::expjoint::ExpJointRequest) = 0.f;
            return Label::SetUp;
        }

        // Tubesheet results that send the design back to the front head.
        const Feedback f = tubesheetFeedback();
        if (f != Feedback::None) {
            if (st_.tubesheetReturns < kTubesheetReturns) {
                ++st_.tubesheetReturns;
                applyFeedback(f);
                return Label::FrontHead;
            }
            if (!st_.tubesheetStopLogged) {
                log(kFeedbackStopped);
                st_.tubesheetStopLogged = true;
            }
        }

        // Notes.
        tubesheetNotes();
        return Label::Nozzles;
    }

    enum class Feedback { None, ShellDemand, PlatesAgain, Diameter };

    // Input 147 as the design reads it: 1 once the tubesheet results asked for the plate to
    // be raised (the job's own input keeps its value).
    float feedbackOption() { return e_.tshFeedback.option(in(in::TubesheetShellFeedback)); }

    Feedback tubesheetFeedback() {
        const float option = feedbackOption();
        if (option == static_cast<float>(code::kTubesheetFeedbackShell) ||
            option == static_cast<float>(code::kTubesheetFeedbackAll)) {
            const float demand = e_.master.M(cells::cylinder::ShellDemand);
            if (demand > 0.f && demand > st_.shellDemandHigh) return Feedback::ShellDemand;
            if (st_.tubesheetFeedback == 1) return Feedback::PlatesAgain;
        }
        const float diameter = e_.master.M(cells::cylinder::TshDiameterDemand);
        if (in(in::TubesheetExtension) == 1.f && diameter > 0.f && !(in(in::FrontTshOD) > 0.f) &&
            diameter > e_.master.M(cells::tubesheet::FrontTshOD))
            return Feedback::Diameter;
        return Feedback::None;
    }

    // Clears a cell the loop is to work out again, unless its input fixes it.
    void clearUnless(MasterCell c, bool fixed) {
        if (!fixed) e_.master.M(c) = 0.f;
    }

    void applyFeedback(Feedback f) {
        switch (f) {
            case Feedback::ShellDemand:
                st_.shellDemandHigh = e_.master.M(cells::cylinder::ShellDemand);
                clearUnless(cells::expjoint::ExpJointOD, in(in::ExpJointOD) > 0.f);
                clearUnless(cells::expjoint::ExpJointCell119, in(in::ExpJointValue1399) > 0.f);
                clearUnless(cells::expjoint::ExpJointCell120, in(in::ExpJointValue1400) > 0.f);
                break;
            case Feedback::PlatesAgain:
                platesAgain();
                break;
            case Feedback::Diameter:
                e_.master.M(cells::tubesheet::FrontTshOD) = e_.master.M(cells::cylinder::TshDiameterDemand);
                break;
            case Feedback::None:
                break;
        }
    }

    // The tubesheet drivers thickened a head cylinder or a plate: the plates not fixed are
    // cleared for the heads, bundle and tubesheets to run again from the front head. With input
    // 147 not given, the design raises the plate from here on.
    void platesAgain() {
        clearUnless(cells::tubesheet::FrontTshThickness, e_.master.M(cells::tubesheet::FrontTshThkFixed) > 0.f);
        clearUnless(cells::tubesheet::RearTshThickness, e_.master.M(cells::tubesheet::RearTshThkFixed) > 0.f);
        if (e_.input.given(in::TubesheetShellFeedback) == 0.f) raisePlate(e_);
        const float rearType = e_.master.M(cells::cylinder::RearHeadType);
        if (rearType >= static_cast<float>(code::kFirstTubeFollowingRearType) &&
            rearType <= static_cast<float>(code::kLastTubeFollowingRearType)) {
            clearUnless(cells::bundle::TubeCount, in(in::TubeCount) > 0.f);
            clearUnless(cells::bundle::OuterTubeLimit, in(in::OuterTubeLimit) > 0.f);
            e_.master.M(cells::flange::BodyFlange22Material) = 0.f;
        }
    }

    void tubesheetNotes() {
        const float band = in(in::ShellBandThickness);
        for (auto [cell, component] : {std::pair{cells::tubesheet::FrontTshBandDemand, slot::FrontTubesheet},
                                       std::pair{cells::tubesheet::RearTshBandDemand, slot::RearTubesheet}}) {
            const float v = e_.master.M(cell);
            if (v > 0.f && v > band) note(code::msgno::TubesheetExceeds, component, v);
        }
        if (feedbackOption() == static_cast<float>(code::kTubesheetFeedbackShell) &&
            e_.master.M(cells::cylinder::ShellDemand) > e_.master.M(cells::cylinder::ShellThickness))
            note(code::msgno::TubesheetExceeds, slot::FrontTubesheet, e_.master.M(cells::cylinder::ShellDemand));
        for (auto [value, limit, component] :
             {std::tuple{cells::cylinder::FrontCylFeedbackThk, cells::cylinder::FrontCylLimit, slot::FrontHeadCylinder},
              std::tuple{cells::cylinder::RearCylFeedbackThk, cells::cylinder::RearCylLimit, slot::RearHeadCylinder}}) {
            const float v = e_.master.M(value);
            if (v > 0.f && (!(e_.master.M(limit) > 0.f) || v > e_.master.M(limit)))
                note(code::msgno::HeadCylinder, component, v);
        }
    }

    Label noBundle() {  // N1
        st_.frontEndFlag = st_.rearEndFlag = false;
        st_.frontExtra = st_.rearExtra = 0.f;
        const auto lengthens = [](float type) {
            return type == static_cast<float>(code::kLengtheningCoverA) ||
                   type == static_cast<float>(code::kLengtheningCoverB);
        };
        const auto baseLength = [this] {
            e_.master.M(cells::cylinder::ShellLength) = std::max(e_.master.M(cells::cylinder::ShellLengthA), e_.master.M(cells::cylinder::ShellLengthB));
        };

        if (lengthens(e_.master.M(cells::cover::FrontEnd.coverType)) || lengthens(e_.master.M(cells::cover::RearEnd.coverType))) {
            if (e_.master.M(cells::cylinder::ShellLengthFixed) <= 0.f) baseLength();
            s_.V_SHELL(e_);
        }
        s_.V_FRHEAD(e_);
        s_.V_REHEAD(e_);

        // The shell length from the ends.
        if (e_.master.M(cells::cylinder::ShellLengthFixed) <= 0.f) {
            baseLength();
            endLength(cells::cover::FrontEnd, st_.frontEndFlag, st_.frontExtra);
            endLength(cells::cover::RearEnd, st_.rearEndFlag, st_.rearExtra);
        }
        if (st_.frontEndFlag || st_.rearEndFlag)
            e_.master.M(cells::cylinder::ShellLength) += st_.frontExtra + st_.rearExtra;

        // The shell again, then the ends that take the shell thickness.
        s_.V_SHELL(e_);
        if (st_.frontEndFlag) {
            endFromShell(cells::cover::FrontEnd);
            s_.V_FRHEAD(e_);
        }
        if (st_.rearEndFlag) {
            endFromShell(cells::cover::RearEnd);
            s_.V_REHEAD(e_);
        }

        s_.V_FLGS(e_);
        return Label::Nozzles;
    }

    // One end's share of the shell length of a unit without a tube bundle.
    void endLength(const cells::cover::EndCells& c, bool& flag, float& extra) {
        if (e_.master.M(c.flangeMaterial) > 0.f) return;
        const float type = e_.master.M(c.coverType);
        if (std::any_of(code::kDishedCoverTypes.begin(), code::kDishedCoverTypes.end(),
                        [type](long t) { return type == static_cast<float>(t); }))
            e_.master.M(cells::cylinder::ShellLength) +=
                e_.master.M(c.coverCol5) +
                (e_.master.M(c.coverCol7) - e_.master.M(c.coverCol5) - e_.master.M(c.coverThickness) + e_.master.M(c.coverCol17)) / 3.f;
        if (type == static_cast<float>(code::kLengtheningCoverB) &&
            e_.master.M(c.headKeep) != static_cast<float>(code::kCoverKeptApart)) {
            extra = e_.master.M(c.coverCol7);
            if (e_.master.M(c.headCol31) <= 0.f) e_.master.M(cells::cylinder::ShellThickness) = 0.f;
            flag = true;
        }
    }

    void endFromShell(const cells::cover::EndCells& c) {
        if (e_.master.M(c.headCol19) <= 0.f) e_.master.M(c.headCol26) = e_.master.M(cells::cylinder::ShellThickness);
        e_.master.M(c.headCol27) = e_.master.M(c.headKeep);
    }

    Label nozzles() {  // D1
        s_.V_OVRDIM(e_);
        if (horizontal() && supportPresent()) s_.V_SUPDIM(e_);
        s_.V_NOZZLS(e_);
        s_.V_FITLOC(e_);
        nozzleLoads();
        s_.V_NOZELV(e_);
        if (e_.master.M(cells::nozzle::FinalFrontPassA) > 0.f && e_.master.M(cells::nozzle::FinalFrontPassB) > 0.f)
            st_.frontHeadRepass = true;
        if (e_.master.M(cells::nozzle::FinalRearPassA) > 0.f && e_.master.M(cells::nozzle::FinalRearPassB) > 0.f)
            st_.rearHeadRepass = true;
        if (st_.frontHeadRepass) return Label::FrontHead;
        if (st_.rearHeadRepass) return Label::RearHead;
        return Label::AfterLoop;
    }

    // The nozzle load method: the input's method when above 0, else the method option
    // when given, else the shop's default.
    void nozzleLoads() {
        using namespace code;
        const float method = in(in::NozzleLoadMethod);
        if (method > 0.f) {
            const long m = toInt(method);
            if (m == 0 || m == kLoadTables || m == kLoadCurveFit) s_.V_NZLDET(e_);
            if (m == kLoadWrc107 || m == kLoadTablesAndFit) s_.V_WRCGEN(e_);
            if (m >= kLoadCurveFit) s_.NZLFIT(e_);
            return;
        }
        long m = e_.input.given(in::LoadMethodOption) == 1.f ? toInt(in(in::LoadMethodOption)) : 0;
        if (m == 0) m = toInt(rc(rc::DefaultLoadMethod));
        if (m == kLoadTables || m == kLoadTablesAndFit) s_.V_NZLDET(e_);
        if (m == kLoadWrc107 || m == kLoadWrcAndFit || m == kLoadWrcFitted) {
            if (m == kLoadWrcFitted) e_.master.M(cells::nozzle::WrcFittedCurves) = 1.f;
            s_.V_WRCGEN(e_);
        }
        if (m == kLoadCurveFit || m == kLoadTablesAndFit || m == kLoadWrcAndFit) s_.NZLFIT(e_);
    }

    // ---- after the loop
    Label afterLoop() {  // C1
        // Tube checks held by a pass that did not reach the bundle step (bundle/tubes.cpp).
        ReleaseHeldMessages(e_, !notDesignedComponent(e_, slot::Tubes));
        s_.BAFHOL(e_);
        s_.V_MSCDIM(e_);
        // The layout's own pass lane too narrow for the partition plate the run designed: the
        // bundle laid again with the wider lane, and what stands on the layout with it.
        if (e_.bundle.laneRelay) {
            e_.bundle.laneRelay = false;
            s_.V_BUNDLE(e_);
            if (!TubesheetsLackMainMaterial(e_)) s_.V_TUBSHT(e_, st_.tubesheetFeedback);
            s_.BAFHOL(e_);
            s_.V_MSCDIM(e_);
        }
        s_.V_MASS2(e_);
        st_.zickRepeat = false;
        return Label::Wind;
    }

    Label wind() {  // W1 to W3
        if (!st_.windFreeze) s_.V_WINDQU(e_, st_.windLoad, st_.windChange);
        if (vertical() && supportPresent()) {
            s_.V_VERSUP(e_, st_.windLoad, st_.supportValue);
            const float kind = e_.master.M(cells::supports::VerticalSupport);
            if (!code::is(kind, code::VerticalSupport::Ring) &&
                !code::is(kind, code::VerticalSupport::Skirt)) {
                ++st_.windPassCount;
                if (std::fabs(st_.windLoad - st_.supportValue) > kWindAgreement &&
                    st_.windPassCount <= kWindRepeats)
                    return Label::Wind;
            }
        }
        if (st_.windChange == 1.f && !st_.windFreeze) {
            st_.windFreeze = true;
            e_.master.M(cells::supports::WindSecondPass) = 1.f;
            return Label::LoopStart;
        }
        if (in(in::DesignLoadOption) == static_cast<float>(code::kCombinedLoads)) s_.V_CMBLOD(e_);
        return Label::Zick;
    }

    Label zick() {  // Z1, Z2
        if ((horizontal() &&
             e_.master.M(cells::supports::HorizontalSupport) == static_cast<float>(code::kNoSaddleAnalysis)) ||
            vertical())
            return Label::Closing;
        s_.V_ZICANA(e_);
        if (e_.master.M(cells::supports::SkirtWindRepeat) == 1.f && !st_.zickRepeat) {
            st_.zickRepeat = true;
            return Label::Wind;
        }
        if (asmeCode() && horizontal() && supportPresent()) {
            s_.SADSIZ(e_, st_.saddleValue);
            if (st_.saddleValue != e_.master.M(cells::supports::BasePlateDepth) &&
                st_.saddleRetries[0] <= kSaddleRetries) {
                ++st_.saddleRetries[0];
                return Label::Zick;
            }
            const float value = e_.master.M(cells::supports::SaddleCheckValue), limit = e_.master.M(cells::supports::SaddleCheckLimit);
            if (value > 0.f && limit > 0.f && value > limit &&
                st_.saddleRetries[1] <= kSaddleRetries) {
                ++st_.saddleRetries[1];
                return Label::Zick;
            }
        }

        // Z2. Division 2 saddle checks.
        if (in(in::VesselOrientation) <= code::real(code::Orientation::Horizontal)) {
            st_.saddleDivision = toInt(std::max(in(in::SaddleDivision2), in(in::DivisionFlag)));
            if (st_.saddleDivision == code::value(code::DivisionFlag::Division2)) s_.SADDV2(e_);
        }
        if (asmeCode() && supportPresent() && horizontal() &&
            st_.saddleDivision != code::value(code::DivisionFlag::Division2) &&
            e_.master.M(cells::supports::SaddleFlag) == 1.f)
            PUTMSG(e_, code::msgno::SaddleFlagged, msg::Warning);
        return Label::Closing;
    }

    Label closing() {  // E1 to E3
        s_.RateTubesheetsOnLoadCases(e_);
        if (e_.master.M(cells::general::DesignCodeSpec) <= code::real(code::DesignCode::Asme)) s_.PWHTCK(e_);
        if (asmeCode()) s_.V_MNDTMP(e_);
        s_.TESTPR(e_);
        if (in(in::LugThickness) != static_cast<float>(code::kNoLiftingLugs)) s_.V_LIFTGE(e_);
        if (e_.master.M(cells::cylinder::FrontHeadType) == static_cast<float>(code::kHighPressureClosure))
            s_.V_DCLOSE(e_);
        s_.ENDCHK(e_);
        s_.USRCHK(e_);

        saveHandover();

        s_.LAYSAV(e_);
        s_.FLGATT(e_);
        if (asmeCode()) s_.SUMCHK(e_);
        if (designCode_ == code::value(code::DesignCode::En13445)) s_.ENCHK(e_);
        log(kExiting);
        return Label::Done;
    }

    // E2. Unit 63: the trace control words 1 to 100 and the master array in one record;
    // then unit 69 (the input phase's file): the run control block. A failed save skips
    // the rest and is logged: the host must not take a run without them for a clean one.
    static_assert(sizeof(RunControl) == 2416);

    void saveHandover() {
        if (!writeTraceAndMaster(e_)) {
            log(" V_vmain1 - hand-over file of unit 63 could not be written");
            return;
        }
        if (!writeHandover(e_, 69, static_cast<std::int64_t>(sizeof(RunControl)), "DUSVOWZZ",
                           {{blockBytes(e_.run.rc)}}))
            log(" V_vmain1 - hand-over file of unit 69 could not be written");
    }

    Engine& e_;
    const CalcSteps& s_;
    SectionState st_;
    long designCode_ = 0;  // integer part of DesignCodeSpec, taken after every V_ASSIGN
};

}  // namespace

void runCalculationSection(Engine& e, const CalcSteps& steps) {
    CalcSection(e, steps).run();
}

void V_vmain1(Engine& e) {
    connectRunSeams(e);
    runCalculationSection(e, defaultSteps());
}

}  // namespace kalvo
