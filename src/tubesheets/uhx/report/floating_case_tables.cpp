// The load-case tables of the floating tubesheet report, common to both forms: the tubesheet
// check of every load case side by side with the case of the largest required bending
// thickness marked, the tube stresses of a stationary tubesheet with the design cases only,
// the tube, shell and channel stresses with the case of the largest tube stress marked, and
// the elastic-plastic page when the analysis reduced a shell or channel modulus.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/input_ids.h"
#include "core/records/uhxflt.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;

constexpr long kFirstSide = 1, kSecondSide = 2;
constexpr long kDesignCases = 4;    // cases 1 to 4: design; 5 to 8: operating
constexpr long kCasesPerPageRow = 8;  // cases a row of the stress-table page texts holds
constexpr long kFirstOperatingCase = 4;  // the channel allowable prints from case 4 on
constexpr float kThousands = 0.001f;     // W* of the eight-case table, in thousands
constexpr float kZeroAfterCase2 = 2.f;   // raised-allowable option: W* of cases 3 on is 0
constexpr float kFullFactor = 1.f;       // an elastic-plastic factor that reduced nothing
constexpr int kOverstressLine = 51;      // summary vocabulary: the bending overstress
constexpr std::string_view kMark = "***";
constexpr std::string_view kNoMark = "   ";
constexpr std::string_view kStressUnit = "D00L48";

float word(const Engine& e, long n) { return e.store.in(n); }

// The tables read the per-case arrays of the tubesheet in hand: 1 stationary, 2 floating.
long caseSide(const FloatRptState& st) {
    return st.side == kFirstSide || st.side == kSecondSide ? st.side : kFirstSide;
}

// Array `slice` of the floating analysis at variant k of the tubesheet in hand.
float at(Engine& e, const FloatRptState& st, long slice, long c, long k = 1) {
    return caseValue(e, e.uhx.floating.load, slice, k, caseSide(st), c);
}

// Marks the case whose value `of(case)` is the largest above 0 (the first of equal ones;
// case 1 when none is above 0). A value that is no number never becomes the largest.
template <class F>
void markLargest(FloatRptState& st, F&& of) {
    float most = 0.f;
    long marked = 1;
    for (long c = 1; c <= st.caseCount; ++c) {
        const float v = of(c);
        if (v > most) {
            most = v;
            marked = c;
        }
    }
    st.caseMarks.fill(std::string(kNoMark));
    if (marked < 1 || marked > static_cast<long>(st.caseMarks.size())) marked = 1;
    st.caseMarks[static_cast<std::size_t>(marked - 1)] = kMark;
    st.govK = 1;
}

// The larger of two magnitudes; one that is no number counts as absent.
float larger(float a, float b) { return std::isnan(a) ? b : (b > a ? b : a); }

ValueLine& marksRow(ValueLine& v, const FloatRptState& st) {
    for (long c = 1; c <= st.caseCount; ++c)
        v.text("W00L03", st.caseMarks[static_cast<std::size_t>(c - 1)]);
    return v;
}

ValueLine& caseRow(ValueLine& v, Engine& e, const FloatRptState& st, std::string_view token,
                   long slice, long k = 1) {
    return v.caseRow(token, [&](long c) { return at(e, st, slice, c, k); }, st.caseCount);
}

// Stb of every case, "-" where the tube has no buckling allowable.
ValueLine& bucklingRow(ValueLine& v, Engine& e, const FloatRptState& st, long k) {
    for (long c = 1; c <= st.caseCount; ++c)
        v.positiveOrDash("E00L0200", at(e, st, ld::BucklingAllowable, c, k));
    return v;
}

// Blank cells for the columns past the last case: the stress-table texts have eight case
// columns, so a table of the four design cases leaves the rest of each row empty instead of
// running the next row into it.
ValueLine& padColumns(ValueLine& v, const FloatRptState& st) {
    for (long c = std::max(st.caseCount, 0L); c < kCasesPerPageRow; ++c) v.blank();
    return v;
}

// A quantity of the design cases 1 to 4, whatever the number of cases of the table.
ValueLine& designRow(ValueLine& v, Engine& e, const FloatRptState& st, std::string_view token,
                     long slice) {
    return v.caseRow(token, [&](long c) { return at(e, st, slice, c); }, kDesignCases);
}

// Page 1: the tubesheet check of every load case, the case of the largest required bending
// thickness marked.
void loadCaseTable(Engine& e, FloatRptState& st, const FloatCall& call) {
    const bool div2 = call.form == FloatForm::Div2;
    if (div2)
        floatPageEndBreak(e, st);
    else
        floatPageEndPair(e, st);
    const bool eight = st.caseCount != kDesignCases;
    const float scale = eight ? kThousands : 1.f;
    markLargest(st, [&](long c) { return at(e, st, ld::RequiredBending, c); });
    // In the Division 1 form the raised-allowable option takes no flange load after case 2.
    const bool loadsOfTwo = !div2 && e.input.cells(in::RaisedAllowableOption) == kZeroAfterCase2;

    ValueLine v(e);
    v.start().unit("D00L28").unit("D00L01");
    if (eight)
        v.text("W00L09", "W* x 10-3");
    else
        v.blank();
    marksRow(v, st);
    caseRow(v, e, st, "E00L0000", ld::Q2);
    for (long c = 1; c <= st.caseCount; ++c) {
        if (loadsOfTwo && c > 2)
            v.text(kBlankToken, "0");
        else
            v.value("E00L1100", caseValue(e, e.uhx.caseArrays, c, st.side) * scale);
    }
    caseRow(v, e, st, "E00L3300", ld::Q3);
    caseRow(v, e, st, "E00L3300", ld::FmMax);
    caseRow(v, e, st, "E00L1200", ld::TubePressure);
    caseRow(v, e, st, "E00L1200", ld::ShellPressure);
    caseRow(v, e, st, "E00L1200", ld::Pe);
    caseRow(v, e, st, "E00L0100", ld::BendingStress);
    caseRow(v, e, st, "E00L0100", ld::BendingAllowable);
    caseRow(v, e, st, "E00L8200", ld::RequiredBending);
    if (st.side == kFirstSide) {  // only the stationary tubesheet is checked in shear
        caseRow(v, e, st, "E00L0100", ld::ShearStress);
        caseRow(v, e, st, "E00L0100", ld::ShearAllowable);
        caseRow(v, e, st, "E00L8200", ld::RequiredShear);
    }
    caseRow(v, e, st, "E00L8200", ld::CaseThickness);
    if (std::fabs(word(e, rec::BendingStress)) > word(e, rec::BendingAllowable))
        v.text("W00L80", VocabLine("V_VVOS", e.report.vocab.setS.c, kOverstressLine));
    else
        v.blank();
    const bool first = st.side == kFirstSide;
    v.show(call.pageCode, eight ? (first ? "V_MB0116" : "V_MB0117")
                                : (first ? "V_MB0002" : "V_MA0064"));
}

// The variant of the tube stress table: the last one in which a compressed tube buckles,
// else the last one in which a tube stress passes its allowable, else the first.
long tubeTableVariant(Engine& e, const FloatRptState& st) {
    long kTension = 0, kBuckling = 0;
    for (long k = 1; k <= ld::kVariants; ++k)
        for (long c = 1; c <= st.caseCount; ++c) {
            const float s = at(e, st, ld::TubeStressO, c, k);
            const float stb = at(e, st, ld::BucklingAllowable, c, k);
            if (std::fabs(s) > at(e, st, ld::TubeCaseAllowable, c, k)) kTension = k;
            if (s < 0.f && stb > 0.f && std::fabs(s) > stb) kBuckling = k;
        }
    if (kBuckling >= 1) return kBuckling;
    if (kTension >= 1) return kTension;
    return 1;
}

// Page 2: the tube stresses of a stationary tubesheet with the design cases only.
void tubeStressTable(Engine& e, FloatRptState& st, const FloatCall& call) {
    const long k = tubeTableVariant(e, st);
    st.govK = k;
    floatPageEndPair(e, st);
    ValueLine v(e);
    v.start();
    caseRow(v, e, st, "E00L1200", ld::TubePressure, k);
    caseRow(v, e, st, "E00L1200", ld::ShellPressure, k);
    caseRow(v, e, st, "E00L3300", ld::BucklingFs, k);
    caseRow(v, e, st, "E00L0200", ld::TubeStressO, k);
    caseRow(v, e, st, "E00L0200", ld::TubeStress1, k);
    caseRow(v, e, st, "E00L0200", ld::TubeStress2, k);
    caseRow(v, e, st, "E00L0200", ld::TubeCaseAllowable, k);
    bucklingRow(v, e, st, k);
    v.show(call.pageCode, "V_MB0003");
}

// Page 3: the tube, shell and channel stresses, the case of the largest tube stress marked.
// A floating tubesheet of configuration A has no tubes to check against a shell: its page
// holds the channel only.
void memberStressTable(Engine& e, FloatRptState& st, const FloatCall& call) {
    floatPageEndPair(e, st);
    ValueLine v(e);
    v.start().text("W00L24", floatHeadingName(e, call)).text("W00L16", st.figText);
    markLargest(st, [&](long c) {
        return larger(std::fabs(at(e, st, ld::TubeStress1, c)),
                      std::fabs(at(e, st, ld::TubeStress2, c)));
    });
    padColumns(marksRow(v, st), st);
    if (st.side == kSecondSide && e.uhx.floating.s.floatingLetter == 'A') {
        padColumns(caseRow(v, e, st, "E00L0200", ld::ChannelStress), st);
        for (long c = 1; c <= st.caseCount; ++c) {
            const bool shown = c >= kFirstOperatingCase ||
                               at(e, st, ld::ChannelPlasticFactor, c) == kFullFactor;
            v.valueOrDash(shown, "E00L0200", at(e, st, ld::ChannelCaseAllowable, c));
        }
        padColumns(v, st);
        designRow(v, e, st, "E00L0200", ld::ChannelCaseAllowable);
        designRow(v, e, st, "E00L3300", ld::ChannelPlasticFactor);
        v.show(call.pageCode, "V_MA0067");
        return;
    }
    padColumns(caseRow(v, e, st, "E00L0200", ld::TubeStressO), st);
    padColumns(caseRow(v, e, st, "E00L0200", ld::TubeStress1), st);
    padColumns(caseRow(v, e, st, "E00L0200", ld::TubeStress2), st);
    padColumns(caseRow(v, e, st, "E00L0200", ld::TubeCaseAllowable), st);
    padColumns(bucklingRow(v, e, st, 1), st);
    padColumns(caseRow(v, e, st, "E00L0200", ld::ShellStress), st);
    padColumns(caseRow(v, e, st, "E00L0200", ld::ShellCaseAllowable), st);
    designRow(v, e, st, "E00L3300", ld::ShellPlasticFactor);
    // The channel at the variant in which it passed its allowable, when one did.
    const long kc = st.govCombo >= 1 ? st.govCombo : 1;
    padColumns(caseRow(v, e, st, "E00L0200", ld::ChannelStress, kc), st);
    padColumns(caseRow(v, e, st, "E00L0200", ld::ChannelCaseAllowable, kc), st);
    designRow(v, e, st, "E00L3300", ld::ChannelPlasticFactor);
    v.show(call.pageCode, "V_MA0065");
}

// Page 4: the elastic-plastic shell and channel, when either factor reduced its modulus.
void elasticPlasticPage(Engine& e, FloatRptState& st, const FloatCall& call) {
    const float facs = word(e, rec::ShellPlasticFactor);
    const float facc = word(e, rec::ChannelPlasticFactor);
    if (facs == kFullFactor && facc == kFullFactor) return;
    const auto capped = [](float f) { return f > kFullFactor ? kFullFactor : f; };
    const auto w = [&](long n) { return word(e, n); };
    const float shellAllowable =
        w(rec::BandAllowable) > 0.f ? w(rec::BandAllowable) : w(rec::ShellAllowableOperating);
    floatPageEndPair(e, st);
    ValueLine v(e);
    v.start()
        .value("E00L1100", st.refNumB)
        .value("E00A1100", w(rec::ShellYield), kStressUnit)
        .value("E00A1100", w(rec::ChannelYield), kStressUnit)
        .value("E00A1100", shellAllowable, kStressUnit)
        .value("E00A1100", w(rec::ChannelAllowable), kStressUnit)
        .positiveOrDash("E00A1100", w(rec::ShellSps), kStressUnit)
        .value("E00A1100", w(rec::ChannelSps), kStressUnit)
        .positiveOrDash("E00A1100", w(rec::ShellReducedYield), kStressUnit)
        .value("E00A1100", w(rec::ChannelReducedYield), kStressUnit)
        .value("E00L8800", facs)
        .value("E00L8800", capped(facs))
        .value("E00L8800", facc)
        .value("E00L8800", capped(facc))
        .value("E00A0000", w(rec::ShellModulusReduced), kStressUnit)
        .value("E00A0000", w(rec::ChannelModulusReduced), kStressUnit);
    v.show(call.pageCode, "V_MB0092");
}

}  // namespace

void floatCaseTables(Engine& e, FloatRptState& st, const FloatCall& call) {
    loadCaseTable(e, st, call);
    if (st.caseCount == kDesignCases && st.side == kFirstSide) tubeStressTable(e, st, call);
    const char stationary = e.uhx.floating.s.stationaryLetter;
    const char floating = e.uhx.floating.s.floatingLetter;
    const bool noMemberTable =
        (st.side == kSecondSide && (floating == 'B' || floating == 'C' || floating == 'D')) ||
        (st.side == kFirstSide && stationary == 'd');
    if (noMemberTable) return;
    memberStressTable(e, st, call);
    elasticPlasticPage(e, st, call);
}

}  // namespace kalvo::uhxreport
