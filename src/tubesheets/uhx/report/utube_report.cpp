// The U-tube tubesheet report: the set-up both forms share (texts chosen by the options and
// the configuration, the governing case, the material names), the heading and figure pages,
// and the two routines that run them.

#include "tubesheets/uhx/report/utube_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo {

namespace {

// Width of every label RTSCFG hands back. The longest entries, "e-1)" and "e-2)", fill it exactly;
// a longer label added to the table would be cut.
constexpr std::size_t kLabelChars = 4;
// Indexed directly by RTSCFG's index. Entry 0 repeats the text of entry 3, so index 0 reads as
// "c)", while 1 to 13 run from "a)" to "l)" with e split in two.
constexpr std::array<std::string_view, 14> kSketchLabels = {
    "c)", "a)", "b)", "c)", "d)", "e-1)", "e-2)", "f)", "g)", "h)", "i)", "j)", "k)", "l)"};

constexpr float kHemisphericalHead = 33.f;     // front head type of a hemispherical channel
constexpr float kHeadWithoutCylinder = 25.f;   // front head type checked with no cylinder
constexpr float kBothBoltLoads = 1.f;          // input 296: W for both sides
constexpr float kPerCondition = 2.f;           // input 331: one report per condition
constexpr float kTriangularLast = 2.f;         // layout codes up to 2 are triangular
constexpr std::int64_t kPerConditionFirst = 1, kPerConditionLast = 2;
constexpr std::size_t kTsNameChars = 65, kNameChars = 60;
constexpr int kTriangularText = 27, kSquareText = 28;
constexpr std::int64_t kHeaderItem = 1, kAlwaysCount = -2;

// Configuration codes of the U-tube block.
enum Config : int { GasketedBoth = 0, ShellIntegral = 1, ChannelIntegral = 2, BothIntegral = 3 };

// Gives exactly n characters: longer text is cut, shorter text is filled with blanks on the right.
std::string padded(std::string_view s, std::size_t n) {
    std::string out(s.substr(0, std::min(s.size(), n)));
    out.resize(n, ' ');
    return out;
}

// Plain-text formulas for one configuration, plus the first of four consecutive equation numbers
// used instead in rich text. The keys follow the order rhoS, rhoC, f, mStar, so a firstKey of 190
// means 190, 191, 192 and 193.
struct ConfigTexts {
    std::string_view letter, rhoS, rhoC, f, mStar;
    int firstKey;  // the four rich-text keys start here
};
// By configuration code 0..3 (configurations d, b, e, a).
constexpr std::array<ConfigTexts, 4> kConfigTexts = {{
    {"d", "Gs / Do", "Gc / Do", "((1-v*)/E*)*E*Ln(K))", "Mts + ((Gc-Gs)/ (2*Pi*Do)) * W*", 190},
    {"b", "Ds / Do", "Gc / Do", "((1-v*)/E*)*(lambdas+E*Ln(K))",
     "Mts - omegas*Ps - ((C-Gc) / (2*Pi*Do)) * W*", 186},
    {"e", "Gs / Do", "Dc / Do", "((1-v*)/E*)*(lambdac+E*Ln(K))",
     "Mts + omegac*Pt + ((C-Gs) / (2*Pi*Do)) * W*", 194},
    {"a", "Ds / Do", "Dc / Do", "((1-v*)/E*)*(lambdas+lambdac+E*Ln(K))",
     "Mts + omegac*Pt - omegas*Ps", 182},
}};

// Builds a key with the number zero-filled to five digits: 170 gives "EQUATION00170". n must not
// be negative or exceed five digits, because the fill length is an unsigned subtraction that would
// wrap.
std::string equationKey(int n) {
    std::string digits = std::to_string(n);
    return "EQUATION" + std::string(5 - digits.size(), '0') + digits;
}

// The effective groove depth formula: rows tested in order, a later row that applies
// replacing an earlier one.
struct GrooveRow {
    // Must equal whether the front tubesheet has cladding thicker than 0, so only one half of the
    // table is ever in play.
    bool clad;
    int hgt, hgs;  // -1 any, 0 exactly 0, 1 above 0
    std::string_view text;
    int key;
};
// Each half opens with a row that accepts any depths. It guarantees a match and supplies the text
// when both grooves are 0; the narrower rows must stay after it to be able to replace it.
constexpr std::array<GrooveRow, 8> kGrooveRows = {{
    {false, -1, -1, "MAX[(hgt-ct),(0)]", 172},
    {false, 1, 1, "MAX[(hgt-ct)+(hgs-cs),(0)]", 173},
    {false, 1, 0, "MAX[(hgt-ct),(0)]", 174},
    {false, 0, 1, "MAX[(hgs-cs),(0)]", 175},
    {true, -1, -1, "MAX[(hgt-clad),(0)]", 176},
    {true, 1, 1, "MAX[(hgt-clad)+(hgs-cs),(0)]", 177},
    {true, 1, 0, "MAX[(hgt-clad),(0)]", 178},
    {true, 0, 1, "MAX[(hgs-cs),(0)]", 179},
}};

// Tests one groove depth against a row's code. A negative depth satisfies only -1, since it is
// neither 0 nor above 0.
bool depthMatches(int want, float v) {
    return want < 0 || (want == 0 && v == 0.f) || (want == 1 && v > 0.f);
}

// PROP leaves the name in the shared matProp text, so the name is copied out before the next
// lookup. At most keep characters are taken, and a shorter name is not padded.
std::string materialName(Engine& e, float material, std::size_t keep) {
    float t = 0.f;
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, keep));
}

// A whole number held in a real, as an index.
std::int64_t whole(float v) { return static_cast<std::int64_t>(std::trunc(v)); }

}  // namespace

// An index outside the table returns early and leaves the caller's label as it was. Index 5 gives
// "e-1)".
void RTSCFG(std::int64_t index, std::string& label) {
    if (index < 0 || index >= static_cast<std::int64_t>(kSketchLabels.size())) return;
    label = padded(kSketchLabels[static_cast<std::size_t>(index)], kLabelChars);
}

namespace uhxreport {

// Fills the shared U-tube report state that the heading pages read, so it has to run before them.
// Fields set for one form only keep their earlier value when the other form is run.
void setUpUtubeReport(Engine& e, UtubeForm form, std::int64_t value) {
    auto& s = e.uhxReport.utube;
    const bool rich = e.report.rtfFlag > 0;
    const auto in = [&](long id) { return e.input.cell(id); };
    const auto word = [&](long w) { return utubeWord(e, w); };
    const float config = word(utube::ConfigCode);
    const float frontHead = e.master.M(cells::cylinder::FrontHeadType);

    s.simplySupported = whole(in(in::UhxCaseControl));
    if (form == UtubeForm::Div1) {
        // The flag needs all three conditions: a channel integral with the tubesheet (code 2 or
        // 3), no front head cylinder material, and head type 25.
        s.headChannel = (config == static_cast<float>(ChannelIntegral) ||
                         config == static_cast<float>(BothIntegral)) &&
                                e.master.M(cells::cylinder::FrontHeadCylMaterial) == 0.f &&
                                frontHead == kHeadWithoutCylinder
                            ? 1 : 0;
    }
    setUtubeBendAllow(e, word(utube::TsAllow2S));

    const bool both = in(in::UntubedBothLoads) == kBothBoltLoads;
    if (rich) {
        s.boltLoadLabels = both ? std::array<std::string, 2>{equationKey(170), equationKey(170)}
                                : std::array<std::string, 2>{equationKey(168), equationKey(169)};
    } else {
        // The short labels carry two trailing blanks so that both variants are four characters
        // wide.
        s.boltLoadLabels = both ? std::array<std::string, 2>{"Ws  ", "Wc  "}
                                : std::array<std::string, 2>{"Wm1s", "Wm1c"};
    }

    // Read before the groove loop because it selects the half of the table; it is also added to
    // the tubesheet thickness further down.
    s.cladding = e.master.M(cells::tubesheet::FrontTshCladThickness);
    const float hgt = word(utube::GrooveT), hgs = word(utube::GrooveS);
    // There is no break, because the last matching row wins. With no cladding, hgt 0 and hgs
    // 0.125, row 172 matches first and row 175 then replaces it, giving MAX[(hgs-cs),(0)].
    for (const auto& row : kGrooveRows) {
        if (row.clad != (s.cladding > 0.f) || !depthMatches(row.hgt, hgt) ||
            !depthMatches(row.hgs, hgs))
            continue;
        s.grooveText = rich ? equationKey(row.key) : std::string(row.text);
    }

    if (form == UtubeForm::Div1) {
        const bool hemi = frontHead == kHemisphericalHead;
        // The hemispherical channel's text as the form has always printed it.
        s.channelDeflText = rich ? equationKey(hemi ? 181 : 180)
                                 : std::string(hemi ? "(Dc**2/(4*Ec*tc))*(1-vc)/2)"
                                                    : "(Dc**2/(4*Ec*tc))*(1-vc/2)");
    }

    s.differential = whole(in(in::GeneralValue101));
    float dl = e.master.M(cells::bundle::ShearReferenceDiameter);
    // An entered diameter replaces the stored one only when it is above 0; zero or a negative
    // entry keeps the stored value.
    if (in(in::ShearReferenceDiameter) > 0.f) dl = in(in::ShearReferenceDiameter);
    setUtubeDo(e, e.master.M(cells::bundle::OuterTubeLimit));
    s.shearDiameter = dl;
    // The page count restarts with each report, whereas div2Calls is left alone here so that it
    // can run on across calls.
    s.pages.count = 0;
    s.setupDone = 0;

    s.govPressureSet = whole(word(uhxreport::ut::GovPCaseCalc));
    s.govCondition = whole(word(uhxreport::ut::GovCondCalc));
    // In this mode the caller's value overrides the calculated governing condition. In other modes
    // this routine does not use value at all.
    if (in(in::LoadSetOption) == kPerCondition) {
        // The value indexes the per-condition arrays: anything but 2 is condition 1.
        s.govCondition = value == kPerConditionLast ? kPerConditionLast : kPerConditionFirst;
    }
    // Zero stands for no governing case found, and the report falls back to pressure set 1 and
    // condition 1.
    if (s.govPressureSet == 0) s.govPressureSet = 1;
    if (s.govCondition == 0) s.govCondition = 1;

    // Marks beside Ps, Pt, the shell-side and the tube-side vacuum; a pressure set outside
    // 1 to 4 marks nothing.
    s.caseMarks = {" ", " ", " ", " "};
    // Set 4 marks both vacuums, set 3 only the shell side, set 2 only the tube side, and set 1
    // neither.
    if (s.govPressureSet == 3 || s.govPressureSet == 4) s.caseMarks[2] = "*";
    if (s.govPressureSet == 2 || s.govPressureSet == 4) s.caseMarks[3] = "*";
    s.setupDone = 1;

    s.thicknessWithCladding = e.master.M(cells::tubesheet::FrontTshThickness) + s.cladding;
    s.tsMaterial = materialName(e, word(utube::TsMatNo), kTsNameChars);
    s.tubeMaterial = materialName(e, word(utube::TubeMatNo), kNameChars);
    s.shellMaterial = materialName(e, word(utube::ShellMatNo), kNameChars);
    s.channelMaterial = materialName(e, word(utube::ChanMatNo), kNameChars);

    // The figure number and the pattern text have to change together: layout code 2 still gives
    // UHX-11.3 with text 27, and 3 gives UHX-11.4 with text 28.
    const bool triangular = word(utube::LayoutCode) <= kTriangularLast;
    s.figureRef = triangular ? "UHX-11.3" : "UHX-11.4";
    s.patternText = triangular ? kTriangularText : kSquareText;

    // A code outside 0 to 3 leaves every configuration text blank (not the last call's).
    s.configLetter = " ", s.configText = "   ";
    s.rhoSText = s.rhoCText = s.fText = s.mStarText = " ";
    // Negative codes count as 0. The other comparisons are exact, so 1.5 or 4 gives -1, which
    // skips the table lookup and keeps the blanks set above.
    const int code = config <= 0.f ? GasketedBoth
                     : config == 1.f ? ShellIntegral
                     : config == 2.f ? ChannelIntegral
                     : config == 3.f ? BothIntegral
                                     : -1;
    if (code >= 0) {
        const auto& t = kConfigTexts[static_cast<std::size_t>(code)];
        s.configLetter = std::string(t.letter);
        s.configText = "(" + std::string(t.letter) + ")";
        if (rich) {
            // For configuration 2 the four keys are 194 to 197, in the same order as the plain
            // texts below.
            s.rhoSText = equationKey(t.firstKey), s.rhoCText = equationKey(t.firstKey + 1);
            s.fText = equationKey(t.firstKey + 2), s.mStarText = equationKey(t.firstKey + 3);
        } else {
            s.rhoSText = std::string(t.rhoS), s.rhoCText = std::string(t.rhoC);
            s.fText = std::string(t.f), s.mStarText = std::string(t.mStar);
        }
    }

    if (form == UtubeForm::Div2) {
        const bool hemi = frontHead == kHemisphericalHead;
        // Uses the governing condition, so this must come after the per-condition override and the
        // fallback to 1. The modulus is the tubesheet's E times the ratio stored for that
        // condition.
        s.eStar = word(utube::TsE) * utubePair(e, utube::EStarRatioState, s.govCondition);
        s.channelHemi = hemi ? 1.f : 0.f;
        s.channelDeflDivisor = hemi ? 2.f : 1.f;
    }
}

// Writes pages only for rich text output; otherwise it returns at once. It relies on the
// configuration letter left by setUpUtubeReport.
void utubeHeadingPages(Engine& e, std::string_view pageCode, UtubeForm form) {
    if (e.report.rtfFlag <= 0) return;
    const auto& s = e.uhxReport.utube;
    const std::string_view name = CompName(e, static_cast<int>(slot::FrontTubesheet));
    // Div2 prints the bare letter and adds the governing load case, while Div1 prints the letter
    // in brackets, such as "(b)".
    if (form == UtubeForm::Div2) {
        ValueLine(e).start().text("W00L24", name).text("W00L01", s.configLetter)
            .value("E00L2300", utubeWord(e, utube::GovLCase)).show(pageCode, "V_IM0017");
    } else {
        ValueLine(e).start().text("W00L24", name).text("W00L03", s.configText)
            .show(pageCode, "V_IM0003");
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFigures = {{
        {"a", "V_IM0010"}, {"b", "V_IM0011"}, {"d", "V_IM0013"}, {"e", "V_IM0015"}}};
    // The letters are distinct, so at most one figure is shown, and a blank letter from an unknown
    // configuration code shows none.
    for (const auto& [letter, key] : kFigures) {
        if (s.configLetter != letter) continue;
        ValueLine(e).start().show(pageCode, key);
    }
}

}  // namespace uhxreport

// Runs the Div1 report. Setup comes first because the heading pages print what it stores, and set
// goes both to the setup and to the data pages.
void RTSUT1(Engine& e, std::string_view pageCode, std::int64_t set) {
    uhxreport::setUpUtubeReport(e, uhxreport::UtubeForm::Div1, set);
    NEWPAG(e, kHeaderItem, kAlwaysCount);
    uhxreport::utubeHeadingPages(e, pageCode, uhxreport::UtubeForm::Div1);
    uhxreport::utubeDiv1DataPages(e, pageCode, set);
    uhxreport::utubeDiv1StepPages(e, pageCode);
    uhxreport::utubeDiv1JunctionPages(e, pageCode);
    uhxreport::utubeClosingPages(e, pageCode, uhxreport::UtubeForm::Div1);
}

// Runs the Div2 report in the same order, but set reaches only the setup; the page routines get no
// condition argument.
void RTSUT2(Engine& e, std::string_view pageCode, std::int64_t set) {
    uhxreport::setUpUtubeReport(e, uhxreport::UtubeForm::Div2, set);
    NEWPAG(e, kHeaderItem, kAlwaysCount);
    // Every second call of the run starts with one more page header.
    uhxreport::countPage(e, e.uhxReport.utube.div2Calls, 2);
    uhxreport::utubeHeadingPages(e, pageCode, uhxreport::UtubeForm::Div2);
    uhxreport::utubeDiv2Pages(e, pageCode);
    uhxreport::utubeClosingPages(e, pageCode, uhxreport::UtubeForm::Div2);
}

}  // namespace kalvo
