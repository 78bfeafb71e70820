// The floating tubesheet report of the ASME UHX-14 analysis, in the Division 2 and the
// Division 1 wording: the head of a call (the record of the tubesheet, the texts and values
// its pages share, the governing bending thicknesses for the results file and the heading
// pictures of the rich-text report), then its pages in order.

#include <algorithm>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "report/pagegateway.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/results.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo {
namespace uhxreport {

namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;

constexpr std::int64_t kStatusLevel = 1;
constexpr std::int64_t kHeaderItem = 1;
constexpr std::int64_t kAlwaysCount = -2;  // the page header always advances the page count
constexpr long kPairLimit = 2;             // a report page holds two counted pages
constexpr long kFirstSide = 1, kSecondSide = 2;
constexpr long kDesignCases = 4;           // cases 1 to 4: design; 5 to 8: operating
constexpr float kOperatingFrom = 3.f;      // a governing case above 3 takes the operating limit
constexpr float kDesignFactor = 1.5f;      // the tubesheet allowable factor of the design cases
constexpr float kYieldFactor = 2.f;        // the factor when the doubled yield governs
constexpr float kOneConfiguration = 1.f;
constexpr float kKindFixed = 1.f;
constexpr float kShearDiamChoice = 2.f;
constexpr float kType25Front = 25.f;
constexpr float kHemiFront = 33.f;
constexpr long kPressWithRhoS = 4, kPressDiffRhoS = 8;  // floating-head types of the texts
constexpr long kTriangularUpTo = 2;
constexpr long kLayoutTriangular = 27, kLayoutSquare = 28;

// The rich-text report prints an equation page's formula in place of its key.
std::string eqn(Engine& e, const char* plain, const char* key) {
    return e.report.rtfFlag >= 1 ? key : plain;
}

std::string trimmedRight(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

float word(const Engine& e, long n) { return e.store.in(n); }
// A code or case of the record or the input as a whole number; one that no integer holds
// (NaN, 1e30) is taken as 0, outside every list.
long truncated(float v) { return toInt(v); }

// The largest of the required thicknesses of array m over the cases first..first+3 of a
// side, over the four variants.
float sideMaximum(Engine& e, long m, long side, long first) {
    float most = 0.f;
    for (long k = 1; k <= ld::kVariants; ++k)
        for (long c = first; c < first + kDesignCases; ++c)
            most = std::max(most, caseValue(e, e.uhx.floating.load, m, k, side, c));
    return most;
}

// The governing bending thicknesses of both tubesheets to the results file; a value of 0
// writes no line. The keys without a side are given no value.
void exportThicknesses(Engine& e) {
    struct Export { const char* key; long array; long side; long firstCase; };
    static constexpr Export kExports[] = {
        {"TubShthkminbend123Fr", ld::RequiredBending, kFirstSide, 1},
        {"TubShthkminbend1232SFr", ld::RequiredBending2S, kFirstSide, 1},
        {"TubShthkminbend4567Fr", ld::RequiredBending, kFirstSide, kDesignCases + 1},
        {"TubShthkminbend123Re", ld::RequiredBending, kSecondSide, 1},
        {"TubShthkminbend1232SRe", ld::RequiredBending2S, kSecondSide, 1},
        {"TubShthkminbend4567Re", ld::RequiredBending, kSecondSide, kDesignCases + 1},
    };
    for (const auto& x : kExports)
        WriteResultReal(e, x.key, sideMaximum(e, x.array, x.side, x.firstCase));
}

// The highest variant whose channel stress is above the channel allowable in a load case.
long channelOverVariant(Engine& e, long side) {
    long k0 = 0;
    for (long k = 1; k <= ld::kVariants; ++k)
        for (long c = 1; c <= ld::kCases; ++c)
            if (caseValue(e, e.uhx.floating.load, ld::ChannelStress, k, side, c) >
                caseValue(e, e.uhx.floating.load, ld::ChannelCaseAllowable, k, side, c))
                k0 = k;
    return k0;
}

// The limit of the tubesheet bending stress in the governing case, named by the factor that
// the analysis took for it (1.5 S in the design cases, 3 S or 2 Sy in the operating ones).
std::string limitText(Engine& e, float govCase, float factor) {
    if (govCase <= kOperatingFrom || factor == kDesignFactor)
        return eqn(e, "1.5*S", "EQUATION00200");
    if (factor == kYieldFactor) return eqn(e, "2*Sy", "EQUATION00201");
    return eqn(e, "3*S", "EQUATION00202");
}

std::string figureLabel(FloatForm form, long tubesheet, char letter) {
    const bool div2 = form == FloatForm::Div2;
    std::string s = tubesheet == slot::FrontTubesheet ? (div2 ? "Fig. 4.18.11(" : "Fig. UHX-14.2(")
                                                      : (div2 ? "Fig. 4.18.12(" : "Fig. UHX-14.3(");
    s += letter;
    s += ')';
    s.resize(16, ' ');
    return s;
}

std::string temperatureText(Engine& e, char letter) {
    switch (letter) {
    case 'a': return eqn(e, "(T'+T's+T'c)/3", "EQUATION00206");
    case 'b':
    case 'c': return eqn(e, "(T'+T's)/2", "EQUATION00207");
    case 'e':
    case 'f':
    case 'A': return eqn(e, "(T'+T'c)/2", "EQUATION00208");
    default: return "-";
    }
}

// The radius texts of the channel and the shell (Division 2 wording).
void radiusTexts(Engine& e, FloatRptState& st, char letter) {
    const std::string_view contact = "bcdBC";
    st.radiusTextC = eqn(e, "Dc/2", "EQUATION00507");
    if (contact.find(letter) != std::string_view::npos)
        st.radiusTextC = eqn(e, "Gc/2", "EQUATION00509");
    else if (letter == 'D')
        st.radiusTextC = eqn(e, "A/2", "EQUATION00511");
    st.radiusTextS = eqn(e, "Ds/2", "EQUATION00508");
    if (std::string_view("def").find(letter) != std::string_view::npos)
        st.radiusTextS = eqn(e, "Gs/2", "EQUATION00510");
    else if (std::string_view("ABC").find(letter) != std::string_view::npos)
        st.radiusTextS = st.radiusTextC;
}

// The ratio text of the configuration; a number and letter that no rule names keep the text
// of the previous call.
void ratioText(Engine& e, FloatRptState& st, FloatForm form, float configuration, char letter) {
    const bool div2 = form == FloatForm::Div2;
    if (configuration == 1.f) st.ratioText = "0";
    if (configuration == 2.f) st.ratioText = eqn(e, "(Gc-C)/Do", "EQUATION00209");
    if (configuration == 3.f) st.ratioText = eqn(e, "(Gc-G1)/Do", "EQUATION00210");
    if (configuration == 4.f) st.ratioText = eqn(e, "(Gc-Gs)/Do", "EQUATION00211");
    if (div2 && configuration == 5.f) st.ratioText = eqn(e, "(C-Gs)/Do", "EQUATION00512");
    if (div2 && configuration == 6.f) st.ratioText = eqn(e, "(G1-Gs)/Do", "EQUATION00513");
    if (div2 && letter == 'A') st.ratioText = "0";
    if (letter == 'B') st.ratioText = eqn(e, "(Gc-C)/Do", "EQUATION00212");
    if (letter == 'C') st.ratioText = eqn(e, "(Gc-G1)/Do", "EQUATION00212");
    if (letter == 'D') st.ratioText = "0";
}

// The page of the configuration's figure, blank for a letter without one.
std::string_view configurationPicture(long tubesheet, char letter) {
    if (tubesheet == slot::FrontTubesheet) {
        switch (letter) {
        case 'a': return "V_IM0010";
        case 'b': return "V_IM0011";
        case 'c': return "V_IM0012";
        case 'd': return "V_IM0013";
        case 'e': return "V_IM0015";
        case 'f': return "V_IM0016";
        default: return {};
        }
    }
    switch (letter) {
    case 'A': return "V_IM0006";
    case 'B': return "V_IM0007";
    case 'C': return "V_IM0008";
    case 'D': return "V_IM0009";
    default: return {};
    }
}

void headingPictures(Engine& e, const FloatRptState& st, const FloatCall& call) {
    ValueLine v(e);
    v.start()
        .text("W00L24", floatHeadingName(e, call))
        .text("W00L16", st.figText)
        .value("E00L0000", word(e, rec::GoverningCase));
    v.show(call.pageCode, call.form == FloatForm::Div2 ? "V_IM0005" : "V_IM0002");
    const auto picture = configurationPicture(call.tubesheet, st.configLetter);
    if (!picture.empty()) v.show(call.pageCode, picture);
}

// The head: everything the pages of the call share, set afresh at every call.
void head(Engine& e, FloatRptState& st, const FloatCall& call) {
    const bool div2 = call.form == FloatForm::Div2;
    const auto& m = e.master;
    const auto in = [&](long id) { return e.input.cells(id); };
    st.side = call.tubesheet - slot::FrontTubesheet + 1;
    st.govCombo = channelOverVariant(e, st.side);
    const bool fixedKind = m.M(cells::general::ExchangerKind) == kKindFixed;
    st.refNumA = fixedKind ? 3.f : 4.f;
    st.refNumB = fixedKind ? 13.7f : 14.8f;
    const float cladding = m.M(st.side == kFirstSide ? cells::tubesheet::FrontTshCladThickness
                                                     : cells::tubesheet::RearTshCladThickness);
    st.hgText = div2 ? std::string()
                     : cladding > 0.f ? eqn(e, "MAX[(hg-clad),(0)]", "EQUATION00198")
                                      : eqn(e, "MAX[(hg-ct),(0)]", "EQUATION00199");
    st.tubeVal29 = m.M(cells::bundle::BundleArea);
    st.tubeVal30 = m.M(cells::bundle::BundlePerimeter);
    st.tubeVal11 = m.M(cells::bundle::ShearReferenceDiameter);
    if (in(in::ShearReferenceDiameter) > 0.f) st.tubeVal11 = in(in::ShearReferenceDiameter);
    st.pages.count = 0;
    st.opt1610 = truncated(in(in::RadialExpansionOption));
    // The record was read by the caller.
    st.head25 = !div2 && word(e, rec::ConfigurationIndex) == kOneConfiguration &&
                st.side == kFirstSide && m.M(cells::cylinder::FrontHeadMaterial) == 0.f &&
                m.M(cells::cylinder::FrontHeadType) == kType25Front;
    st.shearDiam = word(e, rec::OuterTubeLimit);
    if (in(in::ShearDiameterChoice) == kShearDiamChoice) st.shearDiam = st.tubeVal11;
    st.limitText = limitText(e, word(e, rec::GoverningCase), word(e, rec::BendingFactor));
    st.caseCount = word(e, rec::FourCases) == 1.f ? kDesignCases : ld::kCases;
    exportThicknesses(e);
    st.govK = div2 ? 1 : truncated(word(e, rec::GoverningVariant));
    st.govCase = truncated(word(e, rec::GoverningCase));
    st.configLetter = call.tubesheet == slot::FrontTubesheet ? e.uhx.floating.s.stationaryLetter
                                                             : e.uhx.floating.s.floatingLetter;
    st.figText = figureLabel(call.form, call.tubesheet, st.configLetter);
    st.pressTextSet = {eqn(e, "Ps-Pt", "EQUATION00203"),
                       eqn(e, "Ps*(1-Rhos**2)-Pt", "EQUATION00204"),
                       eqn(e, "(Ps-Pt)*(1-Rhos**2)", "EQUATION00205")};
    const long rearType = truncated(in(in::RearHeadType));
    st.pressText = st.pressTextSet[rearType == kPressWithRhoS   ? 1
                                   : rearType == kPressDiffRhoS ? 2
                                                                : 0];
    st.caseMarks.fill("   ");
    st.tempText = temperatureText(e, st.configLetter);
    st.hemiFlag = 0.f;
    st.hemiNum = 1.f;
    if (div2) {
        radiusTexts(e, st, st.configLetter);
        if (st.side == kFirstSide && m.M(cells::cylinder::FrontHeadType) == kHemiFront) {
            st.hemiFlag = 1.f;
            st.hemiNum = 2.f;
        }
    }
    ratioText(e, st, call.form, word(e, rec::CaseConfigIndex), st.configLetter);
    st.layoutTextIdx =
        word(e, rec::PitchPattern) > static_cast<float>(kTriangularUpTo) ? kLayoutSquare
                                                                          : kLayoutTriangular;
    const bool caseOk = st.govCase >= 1 && st.govCase <= ld::kCases;
    st.govPs = div2 && caseOk
                   ? caseValue(e, e.uhx.floating.load, ld::ShellPressure, 1, st.side, st.govCase)
                   : 0.f;
    st.govPt = div2 && caseOk
                   ? caseValue(e, e.uhx.floating.load, ld::TubePressure, 1, st.side, st.govCase)
                   : 0.f;
    if (e.report.rtfFlag >= 1) headingPictures(e, st, call);
}

// The report sections after the first page; until they are built a call ends there.
void calculationPages(Engine& e, FloatRptState& st, const FloatCall& call) {
    if (call.form == FloatForm::Div2) {
        floatDiv2FirstSteps(e, st, call);
        floatDiv2Stresses(e, st, call);
    } else {
        floatDiv1Steps(e, st, call);
        floatDiv1Checks(e, st, call);
    }
}
void closingPages(Engine& e, FloatRptState& st, const FloatCall& call) {
    floatCaseTables(e, st, call);
    floatClosingPages(e, st, call);
}

void floatingReport(Engine& e, FloatRptState& st, const FloatCall& call) {
    const bool div2 = call.form == FloatForm::Div2;
    const std::string form = div2 ? "RTSFL2" : "RTSFL1";
    if (call.tubesheet != slot::FrontTubesheet && call.tubesheet != slot::RearTubesheet) {
        hostStatusLine(e, kStatusLevel,
                       " " + form + " - tubesheet " + std::to_string(call.tubesheet) +
                           " is neither 11 nor 12: no report");
        return;
    }
    std::int64_t status = compstore::Done;
    DSKIO(e, compstore::Read, 0, 0,
          call.tubesheet == slot::FrontTubesheet ? slot::FrontTshValues : slot::RearTshValues,
          status);
    if (status != compstore::Done) {
        // No floating analysis stored its results for this tubesheet: a report of zeros
        // would look like a result.
        hostStatusLine(e, kStatusLevel,
                       " " + form + " - no results of the floating tubesheet analysis for " +
                           trimmedRight(CompName(e, static_cast<int>(call.tubesheet))) +
                           ": no report");
        return;
    }
    head(e, st, call);
    floatFirstPage(e, st, call);
    calculationPages(e, st, call);
    closingPages(e, st, call);
}

}  // namespace

std::string_view floatHeadingName(Engine& e, const FloatCall& call) {
    constexpr int kFixedNameRecord = 172;
    if (call.nameFlag == 1) return CompName(e, static_cast<int>(call.tubesheet));
    return VocabLine("V_VVOS", e.report.vocab.setS.c, kFixedNameRecord);
}

void floatPageEndPair(Engine& e, FloatRptState& st) { countPage(e, st.pages, kPairLimit); }

void floatPageEndCount(FloatRptState& st) {
    if (++st.pages.count >= kPairLimit) st.pages.count = 0;
}

void floatPageEndBreak(Engine& e, FloatRptState& st) {
    NEWPAG(e, kHeaderItem, kAlwaysCount);
    st.pages.count = 0;
}

}  // namespace uhxreport

void RTSFL2(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported) {
    uhxreport::floatingReport(
        e, e.uhxReport.floatDiv2,
        {uhxreport::FloatForm::Div2, pageCode, static_cast<long>(tubesheet), bothReported});
}

void RTSFL1(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported) {
    uhxreport::floatingReport(
        e, e.uhxReport.floatDiv1,
        {uhxreport::FloatForm::Div1, pageCode, static_cast<long>(tubesheet), bothReported});
}

}  // namespace kalvo
