// The buckling report of the shell under the user's design loads (Division 2 rules for
// cylindrical shells): the geometry, the loads, the eight load combinations with their
// stresses against the allowable stress and, with an external pressure, the allowable
// compressive stresses with the formula and equation each came from and the interaction of
// every combination. Every number is printed as the combined-load check stored it.

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "component_report/pages.h"

namespace kalvo {

namespace {

using R = CombinedLoadResults;

// Texts of the vocabulary's first section: the overstress remark, the two pressure
// conditions, and the division and class texts that follow entry 116 (the selector's
// whole number on).
constexpr int kTextSection = 1;
constexpr int kOverstressText = 34;
constexpr std::array<int, 2> kConditionTexts = {101, 102};
// Added to the rounded selector to get the entry number: selector 0 reads entry 116 and selector 2
// reads entry 118.
constexpr long kDivisionTextBase = 116;
// Highest entry number SectionText accepts. DivisionText uses it as well, to bound the selector
// before rounding.
constexpr long kSectionTexts = 165;
// Moments in N·mm and kgf·mm are printed in thousands.
constexpr long kFirstThousandsUnits = 2;
constexpr float kThousandths = 0.001f;
constexpr std::size_t kCombinations = 8;
// Positions in the result arrays, which are mostly indexed [combination][pressure
// condition][bending side]. kConditionTexts follows the same condition order, so text 101 belongs
// to index 0 and text 102 to index 1.
constexpr std::size_t kInternal = 0, kExternal = 1, kSide1 = 0;
constexpr std::string_view kOverstressMark = "*";

// The formulas of the allowable stresses, chosen by the ranges the check used; a quantity
// that falls in no range keeps a blank slot.
BucklingFormulas SelectFormulas(const R& r) {
    // Each else-if repeats its lower bound, so a NaN fails every test and leaves its slot blank
    // instead of falling into the last branch.
    BucklingFormulas f;
    const float doT = r.DoT, mx = r.Mx, lc = r.lambdaC, sv = r.FveOverSy;
    // 135 belongs to the first range and 600 to the third; above 2000 the slot stays blank. A
    // ratio of 300 takes the second formula, whose divisor is then FS*631.
    if (doT <= 135.f)
        f.Fxa1 = {"Sy/FS", "(4.4.62)"};
    else if (doT > 135.f && doT < 600.f)
        f.Fxa1 = {"466*Sy/(FS*(331+(Do/t)))", "(4.4.63)"};
    else if (doT >= 600.f && doT <= 2000.f)
        f.Fxa1 = {"0.5*Sy/FS", "(4.4.64)"};

    // This split is at 1247, not at the 600 used for Fxa1, so a ratio of 800 pairs (4.4.64) with
    // (4.4.67). The slot is blank above 2000 here too.
    if (doT < 1247.f)
        f.Cx = {"min(409*c/(389+(Do/t)),0.9)", "(4.4.67)"};
    else if (doT >= 1247.f && doT <= 2000.f)
        f.Cx = {"0.25*c", "(4.4.68)"};

    // The middle formula meets both constants at its ends: 3.13/1.5**0.42 is about 2.64 and
    // 3.13/15**0.42 about 1.00. A changed limit would therefore put a jump between neighbouring
    // ranges.
    if (mx <= 1.5f)
        f.c = {"2.64", "(4.4.69)"};
    else if (mx > 1.5f && mx < 15.f)
        f.c = {"3.13/(Mx**0.42)", "(4.4.70)"};
    else if (mx >= 15.f)
        f.c = {"1.0", "(4.4.71)"};

    // Both conditions must hold. With lambdaC at 0.15 or less, or slenderness at 200 or more, Fca
    // has no formula text and no equation number, though its value is still printed.
    if (lc > 0.15f && r.slenderness < 200.f) {
        // The two curves meet at 1.147, where each gives about 0.669*Fxa; the limit itself takes
        // the second.
        if (lc < 1.147f)
            f.Fca = {"Fxa*(1-0.74*(lambdac-0.15))**0.3", "(4.4.72)"};
        else
            f.Fca = {"0.88*Fxa/lambdac**2", "(4.4.73)"};
    }

    // The ranges run downwards here, and gamma matters only below a ratio of 100. At gamma 0.11
    // the last formula gives 1.4-2.9*0.11 = 1.081, the factor of the one before it, so the choice
    // at the limit does not change the value.
    if (doT >= 135.f && doT <= 2000.f)
        f.Fba = {"Fxa", "(4.4.74)"};
    else if (doT >= 100.f && doT < 135.f)
        f.Fba = {"466*Sy/(FS*(311+(Do/t)))", "(4.4.75)"};
    else if (doT < 100.f && r.gamma >= 0.11f)
        f.Fba = {"1.081*Sy/FS", "(4.4.76)"};
    else if (doT < 100.f && r.gamma < 0.11f)
        f.Fba = {"Sy*(1.4-2.9*gamma)/FS", "(4.4.77)"};

    // From 26 upwards the choice depends on MxLimit, a computed result and not a constant. If
    // MxLimit is 26 or less, the third formula is never chosen and the fourth takes over directly
    // from the second.
    if (mx <= 1.5f)
        f.Cv = {"4.454", "(4.4.81)"};
    else if (mx > 1.5f && mx < 26.f)
        f.Cv = {"(9.64/Mx**2)*(1+0.0239*Mx**3)**0.5", "(4.4.82)"};
    else if (mx >= 26.f && mx < r.MxLimit)
        f.Cv = {"1.492/(Mx**0.5)", "(4.4.83)"};
    else if (mx >= 26.f && mx >= r.MxLimit)
        f.Cv = {"0.716*(t/D_o)**0.5", "(4.4.84)"};

    // At 500 the logarithmic form gives 1.389-0.218*2.699, about 0.80, so it continues the
    // constant. This slot has no upper limit, unlike Fxa1 and Cx.
    if (doT <= 500.f)
        f.alphaV = {"0.8", "(4.4.85)"};
    else if (doT > 500.f)
        f.alphaV = {"1.389-0.218*LOG10(D_o/t)", "(4.4.86)"};

    // The tests use Fve/Sy while the printed formulas use its inverse, Sy/Fve. At 1.7 both sloping
    // formulas give about 0.353: 0.43/1.7+0.1 and 0.6/1.7.
    if (sv <= 0.48f)
        f.etaV = {"1.0", "(4.4.87)"};
    else if (sv > 0.48f && sv < 1.7f)
        f.etaV = {"0.43*(Sy/Fve)+0.1", "(4.4.88)"};
    else if (sv >= 1.7f)
        f.etaV = {"0.6*(Sy/Fve)", "(4.4.89)"};
    return f;
}

// A vocabulary text of the first section; blank outside the section.
std::string_view SectionText(const Engine& e, long number) {
    // Checked while the number is still a long, so the narrowing to int below cannot lose
    // anything.
    if (number < 1 || number > kSectionTexts) return {};
    return VocabText("V_VVOS", e.report.vocab.setS.c, kTextSection, static_cast<int>(number));
}

// The division and class text: the selector taken to the nearest whole number (halves
// away from zero); blank for a selector that names no text.
std::string_view DivisionText(const Engine& e) {
    const float selector = e.input.cell(in::AsmeDivClass);
    // Must come before lround, whose result is unspecified for NaN, infinity or a value too large
    // for long.
    if (!std::isfinite(selector) || std::fabs(selector) > static_cast<float>(kSectionTexts))
        return {};
    // A selector of 1.5 rounds to 2 and reads entry 118. Selector 49 reaches the last entry, 165;
    // 50 gives 166, which SectionText turns into a blank.
    return SectionText(e, std::lround(selector) + kDivisionTextBase);
}

// The combination of a family whose combined allowable is the largest (the last one on a
// tie), 0 when that largest value is 0.
std::size_t GoverningCombination(const R::Governing& g) {
    // The result is one-based so that 0 can mean "none"; callers subtract 1 before indexing.
    if (g.max[kExternal] == 0.f) return 0;
    std::size_t found = 0;
    // The loop runs to the end without a break, which is what makes the last of several tied
    // combinations win: flags at k = 2 and k = 5 return 6. With no flag set the result stays 0.
    for (std::size_t k = 0; k < kCombinations; ++k)
        if (g.reached[kExternal][k]) found = k + 1;
    return found;
}

// The class passes itself to its base as the template argument, so the inherited calls return a
// BucklingPage and formula() or stresses() can be chained after them.
class BucklingPage : public BasicPageLine<BucklingPage> {
  public:
    using BasicPageLine::BasicPageLine;

    // A formula text, the value it gives and its equation number.
    BucklingPage& formula(const FormulaSlot& f, std::string_view textToken,
                          std::string_view valueToken, float v) {
        // Always adds three items, even for a blank slot: a quantity outside every range still
        // shows its value, between an empty text and an empty number.
        return text(textToken, f.text).value(valueToken, v).text("W00L08", f.number);
    }
    BucklingPage& formula(const FormulaSlot& f, std::string_view textToken,
                          std::string_view valueToken, float v, std::string_view unitToken) {
        // Same three items as the overload above; the unit goes with the value, not with the
        // texts.
        return text(textToken, f.text).value(valueToken, v, unitToken).text("W00L08", f.number);
    }
    // The stresses of combination k and pressure condition j (bending side 1).
    BucklingPage& stresses(const R& r, std::size_t k, std::size_t j) {
        // The order of this list is the order of the seven printed values. Both the stress table
        // and the governing page use it, so a change here alters both.
        for (const R::PerSign* s : {&r.hoop, &r.axial, &r.tau, &r.sigma1, &r.sigma2, &r.sigma3,
                                    &r.equivalent})
            value("E00L0200", (*s)[k][j][kSide1]);
        return *this;
    }
};

// Writes the pages in a fixed sequence from results that are already computed. The only engine
// field it assigns itself is the set of selected formulas.
class BucklingReport {
  public:
    // The moment factor is fixed once here: unit systems 2 and up get 0.001, so a moment of
    // 12,500,000 is printed as 12,500, and lower ones print unscaled.
    BucklingReport(Engine& e, std::string_view pageCode)
        : e_(e), r_(e.extpress.combinedLoads), page_(e, pageCode),
          momentFactor_(toInt(e.run.rc(rc::UnitSystem)) >= kFirstThousandsUnits ? kThousandths
                                                                                  : 1.f) {}

    void print(std::string_view title) {
        // Stored in the engine rather than locally, and filled even without an external pressure.
        // It has to run before externalPressure(), which reads the formulas back from there.
        e_.componentReport.buckling = SelectFormulas(r_);
        // An exact comparison with zero, so a negative Pe also counts as an external pressure.
        const std::size_t conditions = r_.Pe != 0.f ? 2 : 1;
        geometry(title);
        loads();
        // One loop per table keeps the two conditions of the same table on consecutive pages; a
        // single loop would group the pages by condition instead.
        for (std::size_t j = 0; j < conditions; ++j) combinations(j);
        for (std::size_t j = 0; j < conditions; ++j) stresses(j);
        for (std::size_t j = 0; j < conditions; ++j) governing(j);
        if (conditions == 2) externalPressure();
    }

  private:
    const BucklingFormulas& formulas() const { return e_.componentReport.buckling; }

    void geometry(std::string_view title) {
        page_.start()
            .text("W00L24", title)
            .text("W00L33", DivisionText(e_))
            .value("E00A8200", r_.D, "D00L01")
            .value("E00A8200", r_.Dc, "D00L01")
            .value("E00A8200", r_.t, "D00L01")
            .value("E00A8200", r_.tc, "D00L01")
            .value("E00A3300", r_.reinforcement2, "D00L01")
            .value("E00L3300", r_.RiOverT)
            .value("E00L2200", r_.theta)
            .show("V_NP0047");
    }

    void loads() {
        // The two moments are printed between the first and second pair of axial loads, and they
        // alone are scaled.
        page_.start()
            .value("E00A2400", r_.P, "D00L48")
            .value("E00A2400", r_.Ps, "D00L48")
            .value("E00A0000", r_.axialLoads[0], "D00L55")
            .value("E00A0000", r_.axialLoads[1], "D00L55")
            .value("E00A0000", r_.designMoments[0] * momentFactor_, "D00L32")
            .value("E00A0000", r_.designMoments[1] * momentFactor_, "D00L32")
            .value("E00A0000", r_.axialLoads[2], "D00L55")
            .value("E00A0000", r_.axialLoads[3], "D00L55")
            .show("V_NP0048");
    }

    std::string_view conditionText(std::size_t j) const {
        // j must be 0 or 1, as the array has two entries and the index is not checked.
        return SectionText(e_, kConditionTexts[j]);
    }

    void combinations(std::size_t j) {
        page_.start().text("W00L60", conditionText(j));
        // The units are given once, in the column order of the rows below, so the row values carry
        // none. Moment and torsion share D00L32 and are both scaled to match.
        for (const std::string_view unit :
             {"D00L43", "D00L55", "D00L32", "D00L32", "D00L55", "D00L48"})
            page_.unit(unit);
        // Eight rows of six values; S does not depend on the combination and is repeated in each
        // row.
        for (std::size_t k = 0; k < kCombinations; ++k)
            page_.value("E00L2400", r_.pressure[k][j])
                .value("E00L0000", r_.force[k][j])
                .value("E00L0000", r_.moment[k][j] * momentFactor_)
                .value("E00L0000", r_.torsion[k][j] * momentFactor_)
                .value("E00L0000", r_.shear[k][j])
                .value("E00L0200", r_.S);
        page_.show("V_NP0049");
    }

    void stresses(std::size_t j) {
        page_.start().text("W00L60", conditionText(j)).unit("D00L48");
        bool marked = false;
        for (std::size_t k = 0; k < kCombinations; ++k) {
            // Strictly greater: an equivalent stress equal to the allowable is not marked. Only
            // bending side 1 is compared, the side whose stresses are printed.
            const bool over = r_.equivalent[k][j][kSide1] > r_.S;
            marked = marked || over;
            // An unmarked row still gets a text, an empty one, so each row adds the same number of
            // items.
            page_.stresses(r_, k, j).text("W00L01", over ? kOverstressMark : std::string_view());
        }
        // The remark appears once however many rows are marked; otherwise an empty text takes its
        // turn.
        if (marked)
            page_.text("W00L60", SectionText(e_, kOverstressText));
        else
            page_.text("W00L01", "");
        page_.show("V_NP0050");
    }

    void governing(std::size_t j) {
        page_.start();
        // Stays 0 when no combination is marked, and the page then shows the stresses of the first
        // one.
        std::size_t governing = 0;
        for (std::size_t k = 0; k < kCombinations; ++k) {
            // The marks are indexed [condition][side][combination], unlike the stresses, which put
            // the combination first.
            const int mark = r_.equivalentMarks[j][kSide1][k];
            if (mark > 0) {
                page_.value("E00L0000", static_cast<float>(mark));
                // Later marks overwrite earlier ones: with marks at k = 2 and k = 5 both are
                // printed, but the stresses below are those of k = 5.
                governing = k;
            } else {
                page_.text("W00L01", "");
            }
        }
        page_.stresses(r_, governing, j).value("E00L0200", r_.S).show("V_NP0051");
    }

    void externalPressure() {
        // Valid only after print() has stored the selection for these same results.
        const BucklingFormulas& f = formulas();
        page_.start()
            .value("E00A2200", r_.A, "D00L03")
            .value("E00A2200", r_.Z, "D00L06")
            .value("E00A0000", r_.fh, "D00L48")
            .value("E00A0000", r_.fxp, "D00L48")
            .value("E00A8200", r_.rg, "D00L01")
            .value("E00L3300", r_.Mx)
            .show("V_NP0073");

        page_.start().text("W00L60", conditionText(kExternal)).unit("D00L48");
        for (std::size_t k = 0; k < kCombinations; ++k)
            page_.values("E00L0200", {r_.fb[k][kExternal], r_.fa[k][kExternal],
                                      r_.fv[k][kExternal]});
        page_.show("V_NP0074");

        // DoT is printed ahead of the formulas because it is the ratio that chose both Fxa1 and
        // Cx. The Cx slot is paired with the result Cxe, not with the result Cx.
        page_.start()
            .value("E00A8200", r_.Do, "D00L01")
            .value("E00A8200", r_.tc, "D00L01")
            .value("E00L0200", r_.DoT)
            .value("E00A0200", r_.Fha, "D00L48")
            .value("E00A2400", r_.Fxa, "D00L48")
            .formula(f.Fxa1, "W00L24", "E00A0200", r_.Fxa1, "D00L48")
            .value("E00A0200", r_.FxeOverFS, "D00L48")
            .value("E00A0200", r_.Fxe, "D00L48")
            .formula(f.Cx, "W00L27", "E00L4400", r_.Cxe)
            .show("V_NP0075");

        // Here the slot c is paired with the result Cx. The values of lambdaC, slenderness and
        // gamma stand before the formulas they helped to choose.
        page_.start()
            .formula(f.c, "W00L15", "E00L4400", r_.Cx)
            .value("E00L4400", r_.lambdaC)
            .value("E00L4400", r_.slenderness)
            .formula(f.Fca, "W00L32", "E00A0200", r_.Fca, "D00L48")
            .value("E00L4400", r_.gamma)
            .formula(f.Fba, "W00L24", "E00A0200", r_.Fba, "D00L48")
            .show("V_NP0076");

        // MxLimit and FveOverSy are shown because they decide the branches for Cv and etaV.
        page_.start()
            .value("E00A0200", r_.Fva, "D00L48")
            .value("E00A0200", r_.Fve, "D00L48")
            .value("E00L4400", r_.MxLimit)
            .formula(f.Cv, "W00L34", "E00L4400", r_.Cv)
            .formula(f.alphaV, "W00L24", "E00L4400", r_.alphaV)
            .value("E00L4400", r_.FveOverSy)
            .formula(f.etaV, "W00L17", "E00L4400", r_.etaV)
            .show("V_NP0077");

        page_.start().value("E00L4400", r_.C2).show("V_NP0078");
        // A page with no values of its own; start() is still called before show(), as for every
        // page here.
        page_.start().show("V_NP0079");

        page_.start().unit("D00L48");
        for (std::size_t k = 0; k < kCombinations; ++k)
            page_.value("E00L0200", r_.Fxha[k])
                .value("E00L0200", r_.fx[k])
                .value("E00L4400", r_.C1[k])
                .value("E00L0200", r_.Fhxa[k])
                .value("E00L0200", r_.Fbha[k])
                .value("E00L4400", r_.C4[k])
                .value("E00L4400", r_.C3[k])
                .value("E00L0200", r_.Fhba[k]);
        page_.show("V_NP0080");
        page_.start().show("V_NP0081");

        // delta is held per combination, but only the last one, index 7, is printed.
        page_.start()
            .value("E00L4400", r_.delta[kCombinations - 1])
            .value("E00A0200", r_.Fe, "D00L48")
            .show("V_NP0082");

        page_.start().unit("D00L48");
        for (std::size_t k = 0; k < kCombinations; ++k)
            page_.value("E00L0200", r_.Fvha[k])
                .value("E00L4400", r_.C5[k])
                .value("E00L0200", r_.Fhva[k])
                .values("E00L4400", {r_.Ks[k], r_.ratioForm[0][k], r_.ratioForm[1][k],
                                     r_.ratioForm[2][k], r_.axialRatio[k]});
        page_.show("V_NP0083");
        page_.start().show("V_NP0084");

        // Repeats the ratio columns of the earlier table from the NoPressure results; Ks is the
        // same array in both.
        page_.start().unit("D00L48");
        for (std::size_t k = 0; k < kCombinations; ++k)
            page_.values("E00L4400",
                         {r_.Ks[k], r_.ratioFormNoPressure[0][k], r_.ratioFormNoPressure[1][k],
                          r_.ratioFormNoPressure[2][k], r_.axialRatioNoPressure[k]});
        page_.show("V_NP0085");

        page_.start()
            .value("E00A8200", r_.Rm, "D00L01")
            .value("E00A8200", r_.tc, "D00L01")
            .value("E00A8200", r_.Lu, "D00L01")
            .value("E00A0200", r_.Ey, "D00L48")
            .value("E00A0200", r_.Fq, "D00L48")
            .value("E00A0200", r_.FqValue, "D00L48")
            .value("E00A8200", r_.e, "D00L01")
            .value("E00A8200", r_.ec, "D00L01")
            .value("E00A8200", r_.Lec, "D00L01")
            .values("E00L4400", {r_.n, r_.c1, r_.d1})
            .value("E00A8200", r_.e0, "D00L01")
            .value("E00A8200", r_.Le, "D00L01")
            .show("V_NP0086");

        // The combined allowables of the families, in the order the check keeps them.
        const std::array<const R::PerComb*, 5> families = {&r_.Fah, &r_.Fbha, &r_.Fhba,
                                                           &r_.Fvha, &r_.Fhva};
        // Five single allowables come first, then one entry for each family. Units are given per
        // value because a family without a governing combination prints a dash instead.
        page_.start();
        for (const float v : {r_.Fha, r_.Fxa, r_.Fca, r_.Fba, r_.Fva})
            page_.value("E00A0200", v, "D00L48");
        // families[fam] and governing[fam] are matched by position alone, so reordering the array
        // above would pair a family with another one's governing combination.
        for (std::size_t fam = 0; fam < families.size(); ++fam) {
            const std::size_t k = GoverningCombination(r_.governing[fam]);
            if (k > 0)
                page_.value("E00A0200", (*families[fam])[k - 1], "D00L48");
            else
                page_.text("C00L01", "-");
        }
        page_.show("V_NP0087");

        // Eight rows of five values, with the columns in the same family order as the previous
        // page.
        page_.start().unit("D00L48");
        for (std::size_t k = 0; k < kCombinations; ++k)
            for (const R::PerComb* fam : families) page_.value("E00L0200", (*fam)[k]);
        page_.show("V_NP0088");
    }

    // r_ refers to data inside this engine, so the engine must outlive the report.
    Engine& e_;
    const R& r_;
    BucklingPage page_;
    float momentFactor_;
};

}  // namespace

// Expects the combined-load results to be in the engine already, since nothing here computes them.
// The report object lives only for this one call.
void RBKLV2(Engine& e, std::string_view pageCode, std::string_view title) {
    BucklingReport(e, pageCode).print(title);
}

}  // namespace kalvo
