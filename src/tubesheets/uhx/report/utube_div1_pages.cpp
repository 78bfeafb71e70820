// The first data pages of the U-tube report in the Division 1 form: the materials and
// design data, the configuration detail of a tubesheet integral with shell and channel, the
// shell and channel dimensions with the tubesheet thicknesses, and the channel formed by a
// head without a cylinder.

#include <algorithm>
#include <span>
#include <string>

#include "core/cells/flange.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L48";
constexpr std::string_view kDimension = "E00A8200";
constexpr std::int64_t kPageLimit = 2;
constexpr float kDifferential = 2.f, kPerCondition = 2.f;
constexpr int kDifferentialLine = 33;  // V_VVOS: the differential-pressure design
constexpr int kConditionLines = 60;    // V_VVOS 61, 62: the heading of condition 1, 2
constexpr long kConditions = 2;
constexpr float kGasketedBoth = 0.f, kChannelIntegral = 2.f, kBothIntegral = 3.f;

std::string_view vvos(Engine& e, int line) {
    return VocabLine("V_VVOS", std::span<const char>(e.report.vocab.setS.c), line);
}

void count(Engine& e) { countPage(e, e.uhxReport.utube.pages, kPageLimit); }

// A vacuum: its mark and value when below 0, else a blank and "-".
void vacuum(ValueLine& line, const std::string& mark, float v) {
    if (v < 0.f)
        line.text(kBlankToken, mark).value("E00L2300", v);
    else
        line.blank().dash();
}

void designDataPage(Engine& e, std::string_view code) {
    const auto& s = e.uhxReport.utube;
    const auto w = [&](long n) { return utubeWord(e, n); };
    ValueLine line(e);
    line.start()
        .text("W00L24", CompName(e, static_cast<int>(slot::FrontTubesheet)))
        .text("W00L03", s.configText)
        .text("W00L65", s.tsMaterial)
        .text("W00L60", s.tubeMaterial)
        .text("W00L60", s.shellMaterial)
        .text("W00L60", s.channelMaterial);
    if (s.differential == kDifferential)
        line.text("W00L70", vvos(e, kDifferentialLine));
    else
        line.blank();
    line.unit(kStress)
        .text(kBlankToken, s.caseMarks[0]).value("E00L2300", w(utube::Ps))
        .text(kBlankToken, s.caseMarks[1]).value("E00L2300", w(utube::Pt))
        .blank()
        .unit(kStress);
    vacuum(line, s.caseMarks[2], w(utube::PsVac));
    vacuum(line, s.caseMarks[3], w(utube::PtVac));
    line.unit(kTemperature).value("E00L1100", w(utube::ShellTemp))
        .value("E00L1100", w(utube::ChanTemp))
        .value("E00L1100", w(utube::TubeTemp))
        .value("E00L1100", w(utube::TsTemp));
    for (const long n : {utube::TsS, utube::TubeSt, utube::ShellSs, utube::ChanSc, utube::ShellSy,
                         utube::ChanSy})
        line.value("E00A0300", w(n), kStress);
    line.value("E00A0000", w(utube::TsE), kStress)
        .value("E00A0000", w(utube::TubeEt), kStress)
        .value("E00A0300", w(utube::TubeStT), kStress)
        .value("E00A0000", w(utube::TubeEtT), kStress)
        .value("E00A0000", w(utube::Es), kStress)
        .value("E00A0000", w(utube::Ec), kStress)
        .value("E00L2300", w(utube::ShellNu))
        .value("E00L2300", w(utube::ChanNu))
        .show(code, "V_MB0122");
    count(e);
}

// The corner detail of a tubesheet integral with shell and channel; the counter steps
// before the page, which is not counted after it.
void sketchPage(Engine& e, std::string_view code) {
    auto& s = e.uhxReport.utube;
    s.sketchIndex = static_cast<std::int64_t>(e.master.M(cells::flange::CornerWeldType));
    s.sketchLabel = "    ";  // an index without a sketch prints no label of an earlier call
    RTSCFG(s.sketchIndex, s.sketchLabel);
    count(e);
    ValueLine(e).start()
        .text("C00L04", s.sketchLabel)
        .value(kDimension, e.master.M(cells::flange::CornerWeldA), kLength)
        .value(kDimension, e.master.M(cells::flange::CornerWeldB), kLength)
        .positiveOrDash(kDimension, e.master.M(cells::flange::CornerWeldC), kLength)
        .positiveOrDash(kDimension, e.master.M(cells::tubesheet::WeldLegSize), kLength)
        .show(code, "V_MB0145");
}

void dimensionPages(Engine& e, std::string_view code, std::int64_t value) {
    const auto& s = e.uhxReport.utube;
    const float config = utubeWord(e, utube::ConfigCode);
    const auto pair = [&](ValueLine& line, long first) {
        for (long c = 1; c <= kConditions; ++c)
            line.value(kDimension, utubePair(e, first, c), kLength);
    };
    if (config == kGasketedBoth) {
        ValueLine line(e);
        line.start();
        for (const long n : {utube::ShellDs, utube::ChanDc, utube::ShellThk, utube::ChanThk})
            line.value(kDimension, utubePair(e, n, 1), kLength);
        line.show(code, "V_MB0015");
        count(e);
        return;
    }
    // With a flange at the shell the shell band has no minimum length.
    if (config == kChannelIntegral && e.master.M(cells::flange::BodyFlange21Material) > 0.f)
        setUtubeShellBandLen(e, 0.f);
    ValueLine line(e);
    line.start();
    if (e.input.cell(in::LoadSetOption) == kPerCondition) {
        const int condition = value == kConditions ? 2 : 1;
        line.text("W00L80", vvos(e, kConditionLines + condition));
    } else {
        line.blank();
    }
    pair(line, utube::ShellDs);
    pair(line, utube::ChanDc);
    pair(line, utube::ShellThk);
    if (utubeWord(e, utube::ShellBandThk) > 0.f)
        pair(line, ut::ShellBandThkC);
    else
        line.dash().dash();
    pair(line, utube::ChanThk);
    pair(line, utube::TsReqThk);
    // The plate used, for each condition (a dash where the calculation ended before it).
    for (long c = 1; c <= kConditions; ++c)
        line.positiveOrDash(kDimension, utubePair(e, utube::TsThk, c), kLength);
    line.positiveOrDash(kDimension, utubeWord(e, utube::ShellBandLen), kLength)
        .positiveOrDash(kDimension, utubeWord(e, utube::ChanBandLen), kLength)
        .show(code, "V_MB0123");
    count(e);

    if (s.headChannel != 1) return;
    const long c = s.govCondition;
    ValueLine(e).start()
        .value("E00L2200", caseValue(e, e.uhx.utubeHead, ut::HcAngle, c, 1))
        .value(kDimension, utubePair(e, ut::HcLen1, c), kLength)
        .value(kDimension, caseValue(e, e.uhx.utubeHead, ut::HcLen2, c, 1), kLength)
        .value(kDimension, utubePair(e, ut::HcLen3, c), kLength)
        .show(code, "V_MA0156");
    count(e);
}

}  // namespace

void utubeDiv1DataPages(Engine& e, std::string_view pageCode, std::int64_t value) {
    designDataPage(e, pageCode);
    if (utubeWord(e, utube::ConfigCode) == kBothIntegral) sketchPage(e, pageCode);
    dimensionPages(e, pageCode, value);
}

}  // namespace kalvo::uhxreport
