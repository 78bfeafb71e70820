// The last pages of the floating tubesheet report, common to both forms: the tubesheet
// metal temperature from the film coefficients and the temperatures of the governing load
// case, the required thickness of the tubesheet extension that serves as a flange, the
// tube-to-tubesheet joint pages of the stationary tubesheet, and the check of the untubed
// region of the tubesheet as a flat plate.

#include <algorithm>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "engine.h"
#include "tubesheets/uhx/report/closing_fields.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

constexpr std::string_view kLength = "D00L01", kStress = "D00L28", kFlangeLoad = "D00L55";
constexpr std::string_view kDimension = "E00A8200", kPlateFactor = "E00L33000";
constexpr long kCaseTableEntries = uhxrpt::kLoadCases;
constexpr float kTriangularUpTo = 2.f;   // layout codes up to 2 are triangular
constexpr float kNoCodeExtension = 1.f;  // input: the flanged extension is not checked
constexpr float kWideRegion = 0.5f;      // d / R above it: the untubed region is checked
constexpr float kTableBaffle = 5.f;      // baffle type whose untubed-region page always prints
constexpr float kPlateJointEfficiency = 1.f;
// The thickness the tubesheet design required, stationary and floating tubesheet.
constexpr MasterCell kRequiredThickness[2] = {
    {cells::tubesheet::CodeThickness, slot::FrontTshValues},
    {cells::tubesheet::CodeThickness, slot::RearTshValues}};

float rpt(const Engine& e, long n) { return e.uhx.rpt(n); }

// The formula texts of the pitch cell: its metal area and its tube surface, by the layout.
struct CellTexts {
    std::string_view area, surface;
};
CellTexts cellTexts(const Engine& e) {
    // A layout code that is no number takes the square texts.
    const bool triangular = rpt(e, uhxrpt::PatternCode) <= kTriangularUpTo;
    if (e.report.rtfFlag > 0)
        return triangular ? CellTexts{"EQUATION00223", "EQUATION00222"}
                          : CellTexts{"EQUATION00225", "EQUATION00224"};
    return triangular ? CellTexts{"0.433*p**2-Pi/8*d**2", "(Pi*d*L)/2"}
                      : CellTexts{"p**2-Pi/4*d**2", "Pi*d*L"};
}

// The metal-temperature data and the temperatures of the governing case, when both film
// coefficients are given.
void metalTemperaturePages(Engine& e, FloatRptState& st, const FloatCall& call) {
    namespace w = uhxrpt;
    if (!(rpt(e, w::ShellSideFilm) > 0.f && rpt(e, w::TubeSideFilm) > 0.f)) return;
    const CellTexts texts = cellTexts(e);
    floatPageEndPair(e, st);
    ValueLine line(e);
    line.start();
    finModelFields(line, e, {texts.area, texts.surface, w::TubeInsideDiameter2, w::FinEta});
    line.show(call.pageCode, "V_MA0001");

    floatPageEndPair(e, st);
    // The analysis keeps cases 1 to 8; the tables hold 13.
    const long g = std::clamp(st.govCase, 1L, kCaseTableEntries);
    line.start();
    caseTemperatureFields(line, e, g, w::CaseMeanTemp);
    line.show(call.pageCode, "V_MA0002");
}

// The tubesheet extension that serves as a flange: its required thickness under the
// operating and the gasket-seating bolt load.
void flangedExtensionPage(Engine& e, FloatRptState& st, const FloatCall& call) {
    const auto p = [&](long j) { return extensionPair(e, j, st.side); };
    if (!(p(tshpair::ExtensionRequired) > 0.f) ||
        e.input.cell(in::NoCodeFlangedExtension) == kNoCodeExtension)
        return;
    floatPageEndPair(e, st);
    ValueLine line(e);
    line.start();
    flangedExtensionFields(line, e, st.side);
    line.show(call.pageCode, "V_MB0001");
}

// Whether the untubed region is reported: a required thickness of the region above the one
// the tubesheet design required (either tubesheet), in the Division 1 form also a short
// span above half the shell radius; the baffle type of the table always reports it. With no
// radius kept (the check did not run) the span ratio raises nothing.
bool untubedRegionShown(Engine& e, const FloatCall& call) {
    const auto& words = e.tubesheets.report.words;
    bool flag = false;
    const float radius = words(tshrpt::RadiusAgain);
    if (call.form == FloatForm::Div1 && radius > 0.f &&
        words(tshrpt::ShortSpan) / radius > kWideRegion)
        flag = true;
    for (long s = 1; s <= 2; ++s)
        if (words(tshrpt::perSide(tshrpt::ThkShortSpan, s)) >
            e.master.M(kRequiredThickness[s - 1]))
            flag = true;
    return e.master.M(cells::bundle::BaffleType) == kTableBaffle || flag;
}

void untubedRegionPage(Engine& e, FloatRptState& st, const FloatCall& call) {
    if (!untubedRegionShown(e, call)) return;
    const auto& words = e.tubesheets.report.words;
    const auto side = [&](long first) { return untubedSideValue(e, first, st.side); };
    floatPageEndPair(e, st);
    ValueLine(e).start()
        .value(kDimension, words(tshrpt::ShortSpan), kLength)
        .value(kDimension, words(tshrpt::LongSpan), kLength)
        .value("E00A13000", words(tshrpt::PressureUsed), kStress)
        .value("E00A13000", side(tshrpt::Allowable), kStress)
        .value(kPlateFactor, words(tshrpt::FactorC))
        .value(kPlateFactor, kPlateJointEfficiency)
        .value(kPlateFactor, words(tshrpt::FactorZRaw))
        .value(kPlateFactor, words(tshrpt::FactorZ))
        .value(kDimension, side(tshrpt::GasketDiameter), kLength)
        .value(kDimension, side(tshrpt::Perimeter), kLength)
        .value("E00A00000", side(tshrpt::BoltLoad), kFlangeLoad)
        .value(kDimension, side(tshrpt::LeverArm), kLength)
        .value(kDimension, side(tshrpt::ThkShortSpan), kLength)
        .show(call.pageCode, "V_MB0054");
}

}  // namespace

void floatClosingPages(Engine& e, FloatRptState& st, const FloatCall& call) {
    metalTemperaturePages(e, st, call);
    flangedExtensionPage(e, st, call);
    if (call.tubesheet == slot::FrontTubesheet) floatJointPages(e, st, call);
    untubedRegionPage(e, st, call);
}

}  // namespace kalvo::uhxreport
