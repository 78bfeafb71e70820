// The closing steps of the U-tube report: the stress checks of the shell and of the channel
// at their junction with the tubesheet (both forms; printed in the Division 1 form), the
// flanged extension and untubed segment of the front tubesheet, and the length check of the
// channel cylinder next to the tubesheet (Division 1 form).

#include <cstdint>
#include <span>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L28";
constexpr std::string_view kPressure = "D00L48", kFlangeLoad = "D00L55";
constexpr std::string_view kDimension = "E00A8200", kCaseStress = "E00L0200";
constexpr std::string_view kFactor = "E00L3300";
constexpr std::int64_t kPageLimit = 2;
constexpr std::int64_t kSimplySupportedToo = 2;  // the joints are also taken as simply supported
constexpr std::int64_t kDifferential = 2;
constexpr long kConditions = 2;
constexpr float kShellIntegral = 1.f, kChannelIntegral = 2.f, kBothIntegral = 3.f;
constexpr float kNoCodeExtension = 1.f;  // input: the flanged extension is not checked
constexpr float kTableBaffle = 5.f;      // baffle type whose segment page always prints
constexpr float kSegmentPageAlways = 1.f, kSegmentPageNever = 2.f;
constexpr float kSegmentJointEfficiency = 1.f;
// Warning: the channel cylinder is shorter than the minimum length next to the tubesheet.
constexpr std::int64_t kChannelTooShort = 971;
constexpr long kFront = 1, kRear = 2;
// The tubesheet thicknesses the tubesheet driver keeps, front and rear.
constexpr MasterCell kDriverThickness[2] = {
    {cells::tubesheet::CodeThickness, slot::FrontTshValues},
    {cells::tubesheet::CodeThickness, slot::RearTshValues}};

std::string_view vvos(Engine& e, int line) {
    return VocabLine("V_VVOS", std::span<const char>(e.report.vocab.setS.c), line);
}

void count(Engine& e) { countPage(e, e.uhxReport.utube.pages, kPageLimit); }

// One side of the junction: the shell or the channel.
struct Junction {
    long membrane, bending, total;  // per-case stresses
    long modulusStar, modulus;      // the case's modulus and the one at design temperature
    long allow15, sps;              // 1.5 S and SPS
    long bandLength;                // per condition, the minimum length next to the tubesheet
    std::int64_t message;
    long component;
    int verdictLine;  // V_VVOS
    std::string_view key;
};
constexpr Junction kShell{utube::SigmaSm, utube::SigmaSb, utube::SigmaS, utube::EsStar,
                          utube::Es, utube::ShellAllow15, utube::ShellSps, ut::ShellBandLenC,
                          code::msgno::SummaryShellTotal, slot::Shell, 56, "V_MB0132"};
constexpr Junction kChannel{utube::SigmaCm, utube::SigmaCb, utube::SigmaC, utube::EcStar,
                            utube::Ec, utube::ChanAllow15, utube::ChanSps, ut::ChanBandLenC,
                            code::msgno::SummaryChannelTotal, slot::FrontHeadCylinder, 53,
                            "V_MB0133"};

// The cases of the reported condition and pressure set, as the checks see them.
class JunctionCheck {
  public:
    JunctionCheck(Engine& e, const Junction& j) : e_(e), j_(j), s_(e.uhxReport.utube) {}

    float at(long first, long k) const {
        return caseValue(e_, e_.uhx.utube, first, s_.govCondition, s_.govPressureSet, k);
    }
    bool active(long k) const { return s_.differential != kDifferential || k == kDifferentialCase; }
    // The 1.5 S row: the case kept the modulus at design temperature (compared as stored)
    // and the joint is not also taken as simply supported.
    bool ofFifteenRow(long k) const {
        return at(j_.modulusStar, k) == utubeWord(e_, j_.modulus) &&
               s_.simplySupported != kSimplySupportedToo;
    }
    // Both passes, the 1.5 S row first. Once a row's flag is set every later case of the
    // row compared posts again; the results file keeps the first.
    JunctionFlags run() {
        JunctionFlags f;
        pass(true, f.fifteen);
        pass(false, f.sps);
        return f;
    }

  private:
    void pass(bool fifteen, int& flag) {
        const float allow = utubeWord(e_, fifteen ? j_.allow15 : j_.sps);
        for (long k = 1; k <= kUtubeTableCases; ++k) {
            if (!active(k) || ofFifteenRow(k) != fifteen) continue;
            const float stress = at(j_.total, k);
            if (stress > allow) flag = 1;
            if (flag != 1) continue;
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(j_.component);
            PUTMSG(e_, j_.message, msg::Warning, 0, 0, 0, stress, allow);
        }
    }

    Engine& e_;
    const Junction& j_;
    const UhxUtubeReportState& s_;
};

void junctionPage(Engine& e, std::string_view code, const Junction& j) {
    const auto& s = e.uhxReport.utube;
    JunctionCheck check(e, j);
    const JunctionFlags flags = check.run();
    ValueLine line(e);
    line.start().unit(kLength);
    if (s.simplySupported == kSimplySupportedToo) {
        line.dash().dash();
    } else {
        for (long c = 1; c <= kConditions; ++c)
            line.value("E00L8200", utubePair(e, j.bandLength, c));
    }
    for (const long first : {j.membrane, j.bending, j.total}) {
        line.unit(kStress);
        for (long k = 1; k <= kUtubeTableCases; ++k) {
            if (check.active(k))
                line.value(kCaseStress, check.at(first, k));
            else
                line.dash();
        }
    }
    line.unit(kStress);
    for (const bool fifteen : {true, false}) {
        const float allow = utubeWord(e, fifteen ? j.allow15 : j.sps);
        for (long k = 1; k <= kUtubeTableCases; ++k) {
            if (check.active(k) && check.ofFifteenRow(k) == fifteen)
                line.value(kCaseStress, allow);
            else
                line.dash();
        }
    }
    if (flags.fifteen == 1 || flags.sps == 1)
        line.text("W00L80", vvos(e, j.verdictLine));
    else
        line.blank();
    line.show(code, j.key);
    count(e);
}

void flangedExtensionPage(Engine& e, std::string_view code) {
    if (e.tshPairs.pair(tshpair::ExtensionRequired, kFront) <= 0.f ||
        e.input.cell(in::NoCodeFlangedExtension) == kNoCodeExtension)
        return;
    const auto p = [&](long j) { return e.tshPairs.pair(j, kFront); };
    ValueLine(e).start()
        .value(kDimension, p(tshpair::GasketDiameter), kLength)
        .value(kDimension, p(tshpair::GasketArm), kLength)
        .value("E00A0200", p(tshpair::AmbientAllowable), kPressure)
        .value("E00A0200", p(tshpair::DesignAllowable), kPressure)
        .value("E00A1100", p(tshpair::AmbientTemp), kTemperature)
        .value("E00A1100", p(tshpair::DesignTemp), kTemperature)
        .value("E00A0100", p(tshpair::OperatingBoltLoad), kFlangeLoad)
        .value("E00A0100", p(tshpair::SeatingBoltLoad), kFlangeLoad)
        .value(kDimension, p(tshpair::ExtensionOperating), kLength)
        .value(kDimension, p(tshpair::ExtensionSeating), kLength)
        .value(kDimension, p(tshpair::ExtensionRequired), kLength)
        .show(code, "V_MB0001");
    count(e);
}

bool segmentPageShown(Engine& e, UtubeForm form) {
    const auto& rpt = e.tubesheets.report.words;
    const float option = e.master.M(cells::tubesheet::TshCheckMode);
    bool flag = rpt(tshrpt::ThkShortSpan) > e.master.M(kDriverThickness[0]) ||
                rpt(tshrpt::ThkShortSpan + 1) > e.master.M(kDriverThickness[1]);
    if (form == UtubeForm::Div1 && option == kSegmentPageAlways) flag = true;
    if (option == kSegmentPageNever) flag = false;
    return e.master.M(cells::bundle::BaffleType) == kTableBaffle || flag;
}

void untubedSegmentPage(Engine& e, std::string_view code, UtubeForm form) {
    if (!segmentPageShown(e, form)) return;
    const auto& rpt = e.tubesheets.report.words;
    const auto side = [&](long first) { return untubedSideValue(e, first, kFront); };
    ValueLine(e).start()
        .value(kDimension, rpt(tshrpt::ShortSpan), kLength)
        .value(kDimension, rpt(tshrpt::LongSpan), kLength)
        .value("E00A1300", rpt(tshrpt::PressureUsed), kStress)
        .value("E00A1300", side(tshrpt::Allowable), kStress)
        .value(kFactor, rpt(tshrpt::FactorC))
        .value(kFactor, kSegmentJointEfficiency)
        .value(kFactor, rpt(tshrpt::FactorZRaw))
        .value(kFactor, rpt(tshrpt::FactorZ))
        .value(kDimension, side(tshrpt::GasketDiameter), kLength)
        .value(kDimension, side(tshrpt::Perimeter), kLength)
        .value("E00A0000", side(tshrpt::BoltLoad), kFlangeLoad)
        .value(kDimension, side(tshrpt::LeverArm), kLength)
        .value(kDimension, side(tshrpt::ThkShortSpan), kLength)
        .show(code, "V_MB0054");
    count(e);
}

// The channel cylinder against the minimum length the calculation asks next to an
// integral channel joint, per condition.
void channelLengthCheck(Engine& e) {
    const auto& s = e.uhxReport.utube;
    const float config = utubeWord(e, utube::ConfigCode);
    if (s.simplySupported == kSimplySupportedToo ||
        (config != kChannelIntegral && config != kBothIntegral) ||
        e.master.M(cells::cylinder::FrontHeadCylMaterial) <= 0.f)
        return;
    const float length = e.master.M(cells::cylinder::AxialLength, slot::FrontHeadCylinder);
    e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontHeadCylinder);
    for (long c = 1; c <= kConditions; ++c) {
        const float minimum = utubePair(e, ut::ChanBandLenC, c);
        if (length > 0.f && length < minimum)
            PUTMSG(e, kChannelTooShort, msg::Warning, 0, 0, 0, length, minimum);
    }
}

}  // namespace

JunctionChecks utubeJunctionChecks(Engine& e) {
    return {JunctionCheck(e, kShell).run(), JunctionCheck(e, kChannel).run()};
}

void utubeDiv1JunctionPages(Engine& e, std::string_view pageCode) {
    const float config = utubeWord(e, utube::ConfigCode);
    if (config == kShellIntegral || config == kBothIntegral) junctionPage(e, pageCode, kShell);
    if (config == kChannelIntegral || config == kBothIntegral)
        junctionPage(e, pageCode, kChannel);
}

void utubeClosingPages(Engine& e, std::string_view pageCode, UtubeForm form) {
    if (form == UtubeForm::Div2) count(e);
    flangedExtensionPage(e, pageCode);
    untubedSegmentPage(e, pageCode, form);
    if (form == UtubeForm::Div1) channelLengthCheck(e);
}

}  // namespace kalvo::uhxreport
