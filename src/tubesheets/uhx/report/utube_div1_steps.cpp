// The step pages of the U-tube report in the Division 1 form, in the order of the UHX-12
// steps: the tube and layout data with the tubesheet thickness flag, the ligament
// efficiency and diameter ratios with the pressures and MTS of the four loading cases, the
// shell and channel coefficients, K, F, W* and M*, the moments, the bending stress against
// 2S, the shear check and the reduced shell diameter of a jacketed shell.

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kForce = "D00L33";
constexpr std::string_view kStress = "D00L28", kPressure = "D00L48", kFlangeLoad = "D00L55";
constexpr std::string_view kMomentPer = "D00L39";  // with kLength: a moment per length
constexpr std::string_view kDimension = "E00A8200", kRatio = "E00L4400", kWhole = "E00L0000";
constexpr std::string_view kDelta = "E00L5200";
constexpr std::int64_t kPageLimit = 2;
constexpr float kDifferential = 2.f;
constexpr float kMuStarLow = 0.1f, kMuStarHigh = 0.6f;  // the range of mu* that passes
constexpr float kDeltaScale = 1000.f;                   // the pages show 1000 delta
constexpr int kDifferentialLine = 33;                   // V_VVOS: the differential-pressure design
constexpr int kStressFlagLine = 51;                     // the bending stress over 2S
constexpr int kThicknessFlagLine = 52;                  // the tubesheet thinner than required
constexpr std::size_t kNoteChars = 70;
constexpr float kShellIntegral = 1.f, kChannelIntegral = 2.f, kBothIntegral = 3.f;
constexpr long kConditions = 2;

std::string_view vvos(Engine& e, int line) {
    return VocabLine("V_VVOS", std::span<const char>(e.report.vocab.setS.c), line);
}

// The step pages of one call: the printed condition and pressure set of the frame.
class StepPages {
  public:
    StepPages(Engine& e, std::string_view code)
        : e_(e),
          code_(code),
          s_(e.uhxReport.utube),
          cond_(s_.govCondition),
          pset_(s_.govPressureSet),
          differential_(s_.differential == static_cast<std::int64_t>(kDifferential)) {}

    void run() {
        tubesheetDataPage();
        ligamentEfficiencyWarning();
        ligamentPage();
        const float config = word(utube::ConfigCode);
        if (config == kShellIntegral || config == kBothIntegral) shellPage();
        if (config == kChannelIntegral || config == kBothIntegral) channelPage();
        coefficientPage();
        momentPage();
        bendingPage();
        shearPage();
        if ((config == kShellIntegral || config == kBothIntegral) && word(utube::JacketDs) > 0.f)
            reducedDiameterPage();
    }

  private:
    float word(long n) const { return utubeWord(e_, n); }
    float pair(long first) const { return utubePair(e_, first, cond_); }
    float atCase(long first, long loadCase) const {
        return caseValue(e_, e_.uhx.utube, first, cond_, pset_, loadCase);
    }
    auto ofCase(long first) const {
        return [this, first](long c) { return atCase(first, c); };
    }
    auto ofCaseScaled(long first) const {
        return [this, first](long c) { return kDeltaScale * atCase(first, c); };
    }
    void count() { countPage(e_, s_.pages, kPageLimit); }
    // A flag line when the thickness h a condition's cases took is below what they require
    // (each condition against its own plate: the corroded one without its allowances), else
    // one blank (also when the two do not compare).
    void thicknessFlag(ValueLine& line, bool thinner) {
        if (thinner)
            line.text("W00L80", vvos(e_, kThicknessFlagLine));
        else
            line.blank();
    }
    // The largest of the values that the scan meets, counted from 0 (first strict maximum);
    // in differential-pressure design the loading-case-3 value stands after each case.
    float scanMax(float from, long cond, long first, bool onlyPrinted) const {
        float largest = from;
        for (long c = 1; c <= kUtubeTableCases; ++c) {
            const float v = caseValue(e_, e_.uhx.utube, first, cond, pset_, c);
            if (onlyPrinted) {
                if ((!differential_ || c == kDifferentialCase) && v > largest) largest = v;
                continue;
            }
            if (v > largest) largest = v;
            if (differential_)
                largest = caseValue(e_, e_.uhx.utube, first, cond, pset_, kDifferentialCase);
        }
        return largest;
    }

    void tubesheetDataPage() {
        const auto& m = e_.master;
        const bool uhx10 = m.M(cells::tubesheet::FrontTshJoinedDiameter) > 0.f;
        ValueLine line(e_);
        line.start();
        utubeTubeDataFields(e_, line, cond_);
        line.value(kDimension, uhx10 ? m.M(cells::tubesheet::FrontTshOD) : word(utube::TsOD),
                   kLength)
            .value(kDimension, s_.shearDiameter, kLength)
            .value("E00A2200", m.M(cells::bundle::BundleArea), kArea)
            .value(kDimension, m.M(cells::bundle::BundlePerimeter), kLength);
        if (uhx10) {
            line.text("W00L22", "UHX-10 Tubesheet OD")
                .text("W00L03", "A = ")
                .value(kDimension, word(utube::TsOD), kLength)
                .text("W00L36", "UHX-10 diameter used in calculations");
        } else {
            line.blank().blank().blank().blank();
        }
        // h as the printed condition's cases took it: the corroded plate less both
        // allowances, the new plate whole; beside it the plate as built.
        line.value(kDimension, pair(utube::StateH), kLength)
            .value(kDimension, s_.thicknessWithCladding, kLength);
        // Both conditions are scanned, whatever condition the call prints.
        bool thinner = false;
        for (long c = 1; c <= kConditions; ++c)
            thinner = thinner || utubePair(e_, utube::StateH, c) <
                                     scanMax(0.f, c, utube::HReqBend, false);
        thicknessFlag(line, thinner);
        line.value(kRatio, word(utube::Mu))
            .value(kDimension, pair(utube::DStarExp), kLength)
            .value(kDimension, word(utube::DStarWall), kLength)
            .value(kDimension, pair(utube::DStar), kLength)
            .value("E00A2200", word(utube::ALLimit), kArea)
            .show(code_, "V_MB0124");
        count();
    }

    // mu* outside 0.1 to 0.6 is flagged for the front tubesheet, whatever component the
    // messages of the call before were posted for.
    void ligamentEfficiencyWarning() {
        const float muStar = pair(utube::MuStar);
        if (!(muStar > 0.f && (muStar > kMuStarHigh || muStar < kMuStarLow))) return;
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
        PUTMSG(e_, code::msgno::LigamentEfficiencyOutside, msg::Warning, 0, 0, 0, muStar);
    }

    void ligamentPage() {
        ValueLine(e_)
            .start()
            .value("E00A2200", word(utube::UntubedAL), kArea)
            .value(kDimension, word(utube::PStar), kLength)
            .value(kRatio, pair(utube::MuStar))
            .text("W00L14", s_.rhoSText)
            .value(kRatio, pair(utube::RhoS))
            .text("W00L14", s_.rhoCText)
            .value(kRatio, pair(utube::RhoC))
            .unit(kStress)
            .ruleDRow("E00L2200", ofCase(utube::PsCase), differential_)
            .unit(kStress)
            .ruleDRow("E00L2200", ofCase(utube::PtCase), differential_)
            .unit(kMomentPer)
            .unit(kLength)
            .ruleDRow(kWhole, ofCase(utube::Mts), differential_)
            .text("W00L08", s_.figureRef)
            .value(kRatio, pair(utube::HOverPState))
            .value(kRatio, pair(utube::EStarRatioState))
            .value(kRatio, pair(utube::NuStarState))
            .show(code_, "V_MB0125");
        count();
    }

    // The shell coefficients print all four cases, also in differential-pressure design.
    void shellPage() {
        ValueLine(e_)
            .start()
            .value(kRatio, pair(utube::BetaS))
            .unit(kStress)
            .caseRow(kWhole, ofCase(utube::EsStar), kUtubeTableCases)
            .caseRow(kWhole, ofCase(utube::KsCoef), kUtubeTableCases)
            .caseRow(kWhole, ofCase(utube::LambdaS), kUtubeTableCases)
            .caseRow(kDelta, ofCaseScaled(ut::DeltaSRep), kUtubeTableCases)
            .caseRow(kDelta, ofCase(utube::OmegaS), kUtubeTableCases)
            .show(code_, "V_MB0130");
        count();
    }

    // A channel formed by a head without a cylinder has its own page, without the formula
    // of delta_c.
    void channelPage() {
        const bool head = s_.headChannel == 1;
        ValueLine line(e_);
        line.start().value(kRatio, pair(utube::BetaC));
        if (!head) line.text("W00L27", s_.channelDeflText);
        line.unit(kStress)
            .ruleDRow(kWhole, ofCase(utube::EcStar), differential_)
            .ruleDRow(kWhole, ofCase(utube::KcCoef), differential_)
            .ruleDRow(kWhole, ofCase(utube::LambdaC), differential_)
            .ruleDRow(kDelta, ofCaseScaled(utube::DeltaC), differential_)
            .ruleDRow(kDelta, ofCase(utube::OmegaC), differential_)
            .show(code_, head ? "V_MB0159" : "V_MB0131");
        count();
    }

    // F of the governing load case in the printed condition, whose F row the page shows; an
    // index the calculation never set (0, or anything outside its range) is taken as 1.
    float governingF() const {
        const float v = std::trunc(word(utube::GovLCase));
        const long n = v >= 1.f && v <= static_cast<float>(utube::kLoadCases)
                           ? static_cast<long>(v) : 1L;
        return atCase(utube::FCoef, n);
    }

    void coefficientPage() {
        ValueLine(e_)
            .start()
            .value(kRatio, word(utube::KRatio))
            .text("W00L47", s_.fText)
            .value(kRatio, governingF())
            .caseRow(kDelta, ofCase(utube::FCoef), kUtubeTableCases)
            .text("W00L48", s_.mStarText)
            .unit(kFlangeLoad)
            .ruleDRow(
                kWhole, [this](long c) { return caseValue(e_, e_.uhx.caseArrays, c, 1); },
                differential_)
            .unit(kMomentPer)
            .unit(kLength)
            .ruleDRow(kWhole, ofCase(utube::MStar), differential_)
            .show(code_, "V_MB0126");
        count();
    }

    void momentPage() {
        ValueLine line(e_);
        line.start().text("W00L24", CompName(e_, static_cast<int>(slot::FrontTubesheet)));
        for (const long first : {utube::Mp, utube::Mo, utube::MMax})
            line.unit(kMomentPer).unit(kLength).ruleDRow(kWhole, ofCase(first), differential_);
        line.show(code_, "V_MB0127");
        count();
    }

    // Only the printed condition is scanned here, and only the printed cases.
    void bendingPage() {
        const float twoS = word(utube::TsBendAllow);
        const float sigmaMax = scanMax(0.f, cond_, utube::SigmaTs, true);
        const float required = scanMax(0.f, cond_, utube::HReqBend, true);
        ValueLine line(e_);
        line.start()
            .unit(kStress)
            .ruleDRow("E00L0200", ofCase(utube::SigmaTs), differential_)
            .unit(kStress)
            .ruleDRow(
                "E00L0200", [twoS](long) { return twoS; }, differential_);
        if (twoS < sigmaMax)
            line.text("W00L80", vvos(e_, kStressFlagLine));
        else
            line.blank();
        line.unit(kLength).ruleDRow("E00L8200", ofCase(utube::HReqBend), differential_);
        thicknessFlag(line, pair(utube::StateH) < required);
        if (differential_)
            line.text("W00L70", vvos(e_, kDifferentialLine).substr(0, kNoteChars));
        else
            line.blank();
        line.show(code_, "V_MB0128");
        count();
    }

    void shearPage() {
        const float allow = word(utube::TsShearAllow);
        ValueLine(e_)
            .start()
            .value("E00A0200", word(utube::TsS), kPressure)
            // Sy of the Division 2 material record: none under Division 1, whose shear
            // allowable is 0.8 S alone.
            .positiveOrDash("E00A0200", div2TshYield(e_, 1), kPressure)
            .value("E00A0200", allow, kPressure)
            .unit(kPressure)
            .ruleDRow("E00L1200", ofCase(utube::DeltaPCase), differential_)
            .ruleDRow("E00L1200", ofCase(utube::ShearLimP), differential_)
            .unit(kLength)
            .ruleDRow("E00L8200", ofCase(utube::ShearDiamCase), differential_)
            .unit(kStress)
            .ruleDRow("E00L0200", ofCase(utube::TauCase), differential_)
            .unit(kStress)
            .ruleDRow(
                "E00L0200", [allow](long) { return allow; }, differential_)
            .unit(kLength)
            .ruleDRow("E00L8200", ofCase(utube::HReqShear), differential_)
            .show(code_, "V_MB0129");
        count();
    }

    // Not counted.
    void reducedDiameterPage() {
        ValueLine(e_)
            .start()
            .value("E00L2200", word(utube::JacketPct))
            .value(kDimension, pair(utube::JacketDsState), kLength)
            .show(code_, "V_MB0141");
    }

    Engine& e_;
    std::string_view code_;
    UhxUtubeReportState& s_;
    long cond_, pset_;
    bool differential_;
};

}  // namespace

void utubeTubeDataFields(Engine& e, ValueLine& line, long cond) {
    const UhxUtubeReportState& s = e.uhxReport.utube;
    const auto word = [&](long n) { return utubeWord(e, n); };
    line.value(kDimension, word(utube::TubeDt), kLength)
        .value(kDimension, word(utube::TubeTt), kLength)
        .value(kWhole, word(utube::TubeCount))
        .value(kDimension, word(utube::Pitch), kLength)
        .value(kDimension, word(utube::Do), kLength)
        .value(kDimension, word(utube::R0), kLength)
        .value("E00L3300", utubePair(e, utube::RhoExp, cond))
        .value(kDimension, utubePair(e, utube::ExpLen, cond), kLength);
    for (const long n : {utube::GasketGs, utube::GasketGc, utube::LanePitchUL, utube::GasketGMax,
                         utube::CorrCt, utube::GrooveT, utube::CorrCs, utube::GrooveS})
        line.value(kDimension, word(n), kLength);
    line.positiveOrDash(kDimension, e.input.cell(in::TubeWallReduction), kLength)
        .text("W00L39", s.grooveText)
        .value(kDimension, word(utube::GrooveEff), kLength)
        .positiveOrDash(kDimension, word(utube::BoltCircleC), kLength)
        .positiveOrDash("E00A0000", word(utube::WStarMax), kForce)
        .text("W00L14", s.boltLoadLabels[0])
        .positiveOrDash("E00A0000", word(utube::ShellFlgLoad), kForce)
        .text("W00L14", s.boltLoadLabels[1])
        .positiveOrDash("E00A0000", word(utube::ChanFlgLoad), kForce);
}

void utubeDiv1StepPages(Engine& e, std::string_view pageCode) {
    StepPages(e, pageCode).run();
}

}  // namespace kalvo::uhxreport
