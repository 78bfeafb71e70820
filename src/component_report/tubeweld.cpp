// The tube-to-tubesheet weld pages of the detailed report: the sketch of the weld
// configuration (rich-text report only), the data and strengths of a full- or
// partial-strength weld with its required sizes and joint strength, or the single page of
// a seal weld. Every value comes from the tube record read into CompRecIn.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/master.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "component_report/reports.h"

namespace kalvo {

namespace {

constexpr std::string_view kModeLetters = "abcd";
constexpr std::array<std::string_view, 4> kFormulas = {
    "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd) - 0.75*do",
    "SQRT((0.75*do)**2 + 1.76*t*(do-t)*fw*fd) - 0.75*do",
    "2*(SQRT((0.75*do)**2 + 1.07*t*(do-t)*fw*fd) - 0.75*do)",
    "SQRT((0.75*do)**2 + 2.73*t*(do-t)*fw*fd*ff) - 0.75*do",
};
constexpr std::array<std::string_view, 4> kFormulaKeys = {"EQUATION00129", "EQUATION00130",
                                                          "EQUATION00131", "EQUATION00132"};
// Joint strength labels by weld kind 1 and 2: the first, the second with k = 1 and k = 2.
constexpr std::array<std::array<std::string_view, 3>, 2> kLabels = {{
    {"Ft", "Ft", "2*Ft"},
    {"MIN[(Ff + Fg), Ft]", "MIN[(Ff+Fg),Ft]", "MIN[2*(Ff+Fg),2*Ft]"},
}};
constexpr std::array<std::array<std::string_view, 3>, 2> kLabelKeys = {{
    {"EQUATION00133", "EQUATION00134", "EQUATION00135"},
    {"EQUATION00136", "EQUATION00137", "EQUATION00138"},
}};
// Weld class texts: entries of section 3 of the report vocabulary, first four characters.
constexpr int kClassSection = 3;
constexpr int kFullStrength = 7, kPartialStrength = 8, kSealWeld = 9;
constexpr std::size_t kClassChars = 4;
constexpr float kCladdingGiven = 100.f;
constexpr std::array<std::string_view, 4> kSketchPages = {"V_IM0070", "V_IM0071", "V_IM0072",
                                                          "V_IM0073"};

// A bounded small integer of a record word: `v` when it lies in [lo, hi], else `fallback`.
long bounded(float v, long lo, long hi, long fallback) {
    if (!(v >= static_cast<float>(lo) && v < static_cast<float>(hi + 1))) return fallback;
    return static_cast<long>(v);
}

std::string materialName(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, 60));
}

}  // namespace

void RTJWLD(Engine& e, std::string_view pageCode) {
    using namespace tuberec;
    std::string code(pageCode.substr(0, 3));
    code.resize(3, ' ');
    if (code != "DO ") NEWPAG(e, 1, -2);

    const CompRecord& r = e.store.in;
    const auto& m = e.master;
    const float joint = m.M(cells::bundle::TubeJointType);
    // The weld kind chooses the path as recorded; as an index of the record words it is
    // held to 0 to 3 (any other read as 1).
    const float recordedKind = r(WeldKind);
    const bool full = recordedKind == 1.f, partial = recordedKind == 2.f;
    const long kind = bounded(recordedKind, 0, 3, 1);
    const bool strength = joint == 5.f || joint == 9.f || full || partial;
    if (!strength && r(SealWeld) != 1.f) return;

    const long mode = bounded(r(Mode), 1, 4, 1);
    const std::string letter(1, kModeLetters[static_cast<std::size_t>(mode - 1)]);
    const int entry = !strength ? kSealWeld : (partial ? kPartialStrength : kFullStrength);
    const std::string weldClass(
        VocabText("V_VVOS", e.report.vocab.setS.c, kClassSection, entry).substr(0, kClassChars));
    const bool rich = e.report.rtfFlag == 1;
    PageLine page(e, pageCode, SecondLine::Held);
    const auto heading = [&] {
        return page.start().text("W00L01", letter).text("W00L24", weldClass);
    };

    if (rich) {
        heading().show("V_IM0069");
        page.start().show(kSketchPages[static_cast<std::size_t>(mode - 1)]);
    }

    const std::string tshName = materialName(e, m.M(col::Material, slot::FrontTubesheet));
    const float clad = m.M(cells::tubesheet::FrontTshCladMaterial);
    const bool hasCladding = clad > kCladdingGiven;
    const std::string cladName = hasCladding ? materialName(e, clad) : std::string("-");
    const std::string tubeName = materialName(e, m.M(cells::bundle::TubeMaterial));
    const float defaultSize = m.M(cells::bundle::DefaultWeldSize);
    const std::string_view nameField = strength ? "W00L50" : "W00L40";
    constexpr std::string_view kLength = "D00L01", kStress = "D00L28", kForce = "D00L55",
                               kTemperature = "D00L11";

    heading()
        .text(nameField, tshName)
        .text(hasCladding ? "W00L50" : "W00L01", cladName)
        .text(nameField, tubeName);
    const std::string_view stressToken = strength ? "E00A0300" : "E00A0200";
    page.value(stressToken, r(TshStress), kStress)
        .value(stressToken, r(TubeStress), kStress)
        .value(stressToken, r(WeldStress), kStress);

    // The temperatures and the weld sizes: the default, the fillet leg and the groove depth.
    const auto temperaturesAndSizes = [&]() -> PageLine& {
        return page.value("E00A1100", r(TshTemperature), kTemperature)
            .value("E00A1100", r(TubeTemperature), kTemperature)
            .value("E00A8200", defaultSize, kLength)
            .value("E00A8200", r(FilletLeg), kLength)
            .value("E00A8200", r(GrooveDepth), kLength);
    };
    if (!strength) {
        page.value("E00A8200", r(TubeOD), kLength).value("E00A8200", r(TubeWall), kLength);
        temperaturesAndSizes()
            .value("E00A8200", r(SizeSum), kLength)
            .value("E00A8200", r(TotalSize), kLength)
            .value("E00A0000", r(ThroatShear), kForce)
            .show("V_MB0089");
        return;
    }

    page.value("E00A8200", r(TubeOD), kLength)
        .value("E00A0300", r(TubeProperty6), kStress)
        .value("E00A8200", r(TubeWall), kLength);
    temperaturesAndSizes()
        .value("E00A8200", r(GoverningRequired), kLength)
        .value("E00A8200", r(SizeSum), kLength)
        .value("E00A0000", r(FilletStrength), kForce)
        .value("E00A0000", r(GrooveStrength), kForce)
        .value("E00A0000", r(TubeStrength), kForce)
        .value("E00A0000", r(DesignStrength), kForce)
        .show("V_MB0064");

    const auto at = static_cast<std::size_t>(mode - 1);
    const std::string_view formula = rich ? kFormulaKeys[at] : kFormulas[at];
    page.start()
        .value("E00A0000", r(FilletLoad), kForce)
        .value("E00A0000", r(GrooveLoad), kForce)
        .value("E00L2200", r(StressRatio))
        .value("E00L2200", r(DesignRatio))
        .value("E00L3300", r(GrooveFactor))
        .text("W00L53", formula)
        .value("E00A8200", r(FilletLoad + mode), kLength)
        .value("E00A8200", r(TotalSize), kLength)
        .value("E00A0000", r(ThroatShear), kForce);
    std::string_view first, second;
    if (full || partial) {
        const auto k = static_cast<std::size_t>(full ? 0 : 1);
        const auto& labels = rich ? kLabelKeys[k] : kLabels[k];
        first = labels[0];
        second = r(JointFactor) == 1.f ? labels[1] : labels[2];
    }
    const long valueKind = kind == 0 ? 1 : kind;
    page.text("W00L20", first)
        .value("E00A0000", r(GrooveFactor + valueKind), kForce)
        .text("W00L20", second)
        .value("E00A0000", r(GrooveThroat + valueKind), kForce)
        .value("E00A8200", r(TotalThroat), kLength)
        .show("V_MB0065");
}

}  // namespace kalvo
