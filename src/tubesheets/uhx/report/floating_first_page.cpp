// The first data page of the floating tubesheet report: the tubesheet, its figure and
// governing case, the five materials and the design data that the calculation pages build on.

#include <cmath>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/master.h"
#include "core/input_ids.h"
#include "core/records/uhxflt.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxflt::rec;

// Longer material names are cut to this many characters before they are stored in the shared
// state.
constexpr std::size_t kMaterialChars = 60;
constexpr int kDivisionTextBase = 120;  // summary record 120 + n names ASME division/class n
constexpr long kDivisionClasses = 4;
constexpr std::string_view kTemperature = "D00L11";
constexpr std::string_view kLength = "D00L01";
constexpr std::string_view kStress = "D00L48";

// Reads the tubesheet record held in the store, so the record must have been read in before the
// first page is built; floatingReport does that and stops when the read fails.
float word(const Engine& e, long n) { return e.store.in(n); }

// PROP leaves the name in the engine's material text, and the number it returns in t is not used.
// The result is an owned copy, so it does not depend on that shared text when the next material is
// looked up.
std::string materialName(Engine& e, long n) {
    float t = 0.f;
    PROP(e, propcode::Name, word(e, n), t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kMaterialChars));
}

// An empty string counts as blank too, since the search then finds nothing.
bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A temperature that the analysis left at exactly 0 was not formed: "-".
ValueLine& temperatureOrDash(ValueLine& v, float t) {
    // The comparison is exact: -0 also gives the dash, while 0.01 is printed as a value.
    return t == 0.f ? v.dash() : v.value("E00A1100", t, kTemperature);
}

}  // namespace

// Runs after head, which sets the figure text and zeroes the page count that are used here.
void floatFirstPage(Engine& e, FloatRptState& st, const FloatCall& call) {
    // The order here is the order of st.materials and of the printed names. The band must stay
    // last, because only the last entry may print as a dash.
    static constexpr long kMaterialWords[] = {rec::TshMaterial, rec::TubeMaterial,
                                              rec::ShellMaterial, rec::ChannelMaterial,
                                              rec::BandMaterial};
    // The state outlives a call, so each entry is written again here and no name of an earlier
    // report remains.
    for (std::size_t i = 0; i < st.materials.size(); ++i)
        st.materials[i] = materialName(e, kMaterialWords[i]);
    const auto& m = e.master;
    const auto w = [&](long n) { return word(e, n); };

    ValueLine v(e);
    v.start().text("W00L24", floatHeadingName(e, call));
    if (call.form == FloatForm::Div2) {
        // The ASME division and class of the input, rounded; a value without a text: "-".
        const long n = std::lround(e.input.cells(in::AsmeDivClass));
        // An input of 2.6 rounds to 3 and takes record 123; 0.4 rounds to 0 and 4.5 to 5, and both
        // give the dash. Either branch adds one field, which keeps the later fields in place.
        if (n >= 1 && n <= kDivisionClasses)
            v.text("W00L24", VocabLine("V_VVOS", e.report.vocab.setS.c,
                                       kDivisionTextBase + static_cast<int>(n)));
        else
            v.dash();
    }
    v.text("W00L16", st.figText).value("E00L0000", w(rec::GoverningCase));
    // Stops one short of the end, as the last material is handled below.
    for (std::size_t i = 0; i + 1 < st.materials.size(); ++i) v.text("W00L60", st.materials[i]);
    if (blank(st.materials.back()))
        v.dash();
    else
        v.text("W00L60", st.materials.back());
    // These four are printed even when 0, unlike the three temperatures after them.
    for (const long t : {rec::TshDesignTemp, rec::TubeDesignTemp, rec::ShellSideDesignTemp,
                         rec::TubeSideDesignTemp})
        v.value("E00A1100", w(t), kTemperature);
    temperatureOrDash(v, w(rec::ShellTempAtTsh));
    temperatureOrDash(v, w(rec::ChannelTempAtTsh));
    temperatureOrDash(v, w(rec::TshMetalTemp));
    // The tube modulus of the joint and the three span values come from the engine's joint data
    // and master cells, the rest from the tubesheet record.
    v.value("E00A8200", w(rec::TshOD), kLength)
        .value("E00A0000", w(rec::TshModulus), kStress)
        .value("E00A0000", w(rec::ShellModulusOperating), kStress)
        .value("E00A0000", w(rec::ChannelModulus), kStress)
        .value("E00A0000", w(rec::CaseTubeModulus), kStress)
        .value("E00A0200", w(rec::TshAllowable), kStress)
        .value("E00A0000", e.uhx.joint.words(tshjoint::TubeModulus), kStress)
        .value("E00A0200", w(rec::TubeYield), kStress)
        .value("E00A0200", w(rec::TubeAllowable), kStress)
        .value("E00L3300", w(rec::ExpansionRatio))
        .value("E00A0200", w(rec::TubeAllowableAtTsh), kStress)
        .value("E00A8200", w(rec::ExpandedLength), kLength)
        .value("E00A8200", w(rec::GrooveDepthNet), kLength)
        .value("E00A8200", w(rec::CaseThickness), kLength)
        .value("E00A8200", m.M(cells::bundle::LongestTubeSpan), kLength)
        .value("E00L2200", m.M(cells::bundle::TubeSpanFactor))
        .value("E00A8200", m.M(cells::bundle::TubeEffectiveLength), kLength)
        .value("E00A8200", w(rec::PassLane), kLength)
        .value("E00A8200", w(rec::TubePitch), kLength)
        .value("E00A8200", w(rec::GrooveDepth), kLength)
        .value("E00A8200", w(rec::TubeOD), kLength)
        .value("E00A8200", w(rec::TshTubeSideCorrosion), kLength)
        .value("E00A8200", w(rec::TshShellSideCorrosion), kLength);
    // The Division 2 line carries one field more, the division and class, so each form needs its
    // own page key.
    v.show(call.pageCode, call.form == FloatForm::Div2 ? "V_RL0056" : "V_MA0046");
    floatPageEndPair(e, st);
}

}  // namespace kalvo::uhxreport
