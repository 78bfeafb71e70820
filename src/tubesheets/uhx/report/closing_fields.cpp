// Value-line fields shared by the closing pages of the fixed and floating tubesheet reports.

#include "tubesheets/uhx/report/closing_fields.h"

#include "core/records/tshpairs.h"
#include "core/records/uhxrpt.h"
#include "engine.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

// Appends fixed sequences of fields to a value line that the caller owns and goes on using. Each
// function fetches its values from the report record or the tubesheet pairs and adds them with a
// format token and, for most, a unit token. The order of the calls is the order of the fields on
// the page, so moving one shifts values under the wrong captions.
constexpr std::string_view kDimension = "E00A8200", kTemperatureValue = "E00A1100",
                           kFactor = "E00L3300", kAreaValue = "E00A3300",
                           kPressureValue = "E00A0200", kLoadValue = "E00A0100";
constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kArea = "D00L03",
                           kFilm = "D00L22", kPressure = "D00L48", kFlangeLoad = "D00L55";

}  // namespace

// Values common to all forms come from fixed words of the report record; only the bore and fin
// words are taken from the form. Each formula text goes in directly before the area it explains,
// and the last two factors carry no unit label.
void finModelFields(ValueLine& l, Engine& e, const FinModelForm& form) {
    const auto r = [&](long n) { return e.uhx.rpt(n); };
    l.value(kTemperatureValue, r(uhxrpt::ShellSideFilm), kFilm)
        .value(kTemperatureValue, r(uhxrpt::TubeSideFilm), kFilm)
        .value(kTemperatureValue, r(uhxrpt::Conductivity), "D00L19")
        .value("E00A8500", r(uhxrpt::ThicknessFtOrM), "D00L09")
        .value(kDimension, r(uhxrpt::Thickness), kLength)
        .value(kDimension, r(uhxrpt::Pitch), kLength)
        .value(kDimension, r(form.bore), kLength)
        .value(kTemperatureValue, r(uhxrpt::ConductanceKt), kFilm)
        .text("W00L20", form.area)
        .value(kAreaValue, r(uhxrpt::LigamentArea), kArea)
        .text("W00L14", form.surface)
        .value(kAreaValue, r(uhxrpt::HoleSurface), kArea)
        .value(kFactor, r(uhxrpt::FinM))
        .value(kFactor, r(form.fin));
}

// Every entry in the list is the base of a table, from which rptCaseValue picks the value of case
// g. The caller's table takes the sixth place, between T3 and T5.
void caseTemperatureFields(ValueLine& l, Engine& e, long g, long sixth) {
    for (const long base : {uhxrpt::CaseShellTemp, uhxrpt::CaseTubeTemp, uhxrpt::CaseT1,
                            uhxrpt::CaseT2, uhxrpt::CaseT3, sixth, uhxrpt::CaseT5,
                            uhxrpt::CaseT6, uhxrpt::CaseT7})
        l.value(kTemperatureValue, rptCaseValue(e, base, g), kTemperature);
}

// One lambda binds the side, so all fields describe the same tubesheet. The order within the pairs
// differs: ambient comes before design, but operating comes before seating.
void flangedExtensionFields(ValueLine& l, Engine& e, long side) {
    const auto p = [&](long j) { return extensionPair(e, j, side); };
    l.value(kDimension, p(tshpair::GasketDiameter), kLength)
        .value(kDimension, p(tshpair::GasketArm), kLength)
        .value(kPressureValue, p(tshpair::AmbientAllowable), kPressure)
        .value(kPressureValue, p(tshpair::DesignAllowable), kPressure)
        .value(kTemperatureValue, p(tshpair::AmbientTemp), kTemperature)
        .value(kTemperatureValue, p(tshpair::DesignTemp), kTemperature)
        .value(kLoadValue, p(tshpair::OperatingBoltLoad), kFlangeLoad)
        .value(kLoadValue, p(tshpair::SeatingBoltLoad), kFlangeLoad)
        .value(kDimension, p(tshpair::ExtensionOperating), kLength)
        .value(kDimension, p(tshpair::ExtensionSeating), kLength)
        .value(kDimension, p(tshpair::ExtensionRequired), kLength);
}

}  // namespace kalvo::uhxreport
