// The buckling report of the shell under design loads: the formula and equation of each
// allowable stress at the bounds of its ranges, blank formulas where no range applies (also
// after a call that set them), the page sequence with and without external pressure, the
// overstress star and the governing combination, the moments in thousands for SI runs, the
// division text and the "-" of a family without a governing combination.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/input_ids.h"
#include "core/rc_words.h"
#include "engine.h"
#include "component_report/pages.h"
#include "component_report/page_log.h"

namespace kalvo {
namespace {
namespace buckling_report_test {

using R = CombinedLoadResults;

// With an external pressure the last three of these pages come twice, once per condition, so this
// exact sequence holds only for runs without one.
const std::vector<std::string> kInternalOnly = {"V_NP0047", "V_NP0048", "V_NP0049", "V_NP0050",
                                                "V_NP0051"};

// Tests write the combined-load results straight into the engine, print, and read the pages back
// from log_ by key and zero-based field index. No shell calculation runs in between, so related
// quantities have to be set consistently by hand.
class BucklingReport : public test::PageWriterTest {
  protected:
    // Returns a reference into the engine, so assigning R{} through it resets the stored results
    // themselves.
    R& r() { return e().extpress.combinedLoads; }
    // A shell with an external pressure whose every quantity lies inside a range of its
    // formula, away from the bounds.
    void externalPressure() {
        r().Pe = -15.f;
        // Cases with an empty setter depend on these values: Do/t 96 for Cx, lambdac 0.5 for Fca
        // and Fve/Sy 1 for eta_v. Changing one here can move such a case into another range.
        r().DoT = 96.f;
        r().Mx = 34.6f;
        r().MxLimit = 417.3f;
        r().lambdaC = 0.5f;
        r().slenderness = 50.f;
        r().gamma = 0.2f;
        r().FveOverSy = 1.f;
    }
    // The log is not cleared first, so a second call appends its pages to those of the first. A
    // test that wants only the latest print calls log_.clear() before it.
    std::vector<std::string> print() {
        RBKLV2(e(), "DO ", "SHELL");
        return log_.keys();
    }
    // The number a field starts with (a value joined to its unit label).
    static double number(const std::string& field) { return std::stod(field); }
};

// A quantity's formula on its page: the text in field `textField`, the equation number two
// fields on.
struct FormulaCase {
    // Shown with a failed expectation, since all cases share one loop.
    const char* what;
    // Runs after externalPressure(), so it needs to change only the quantity under test.
    std::function<void(R&)> set;
    const char* page;
    // Zero-based position on the page. The equation number is read at textField + 2, for example
    // text in field 5 and number in field 7.
    int textField;
    const char* text;
    const char* number;
};

// Values on a bound show which side owns it: Do/t 135 still gives (4.4.62), while 300 already
// gives (4.4.63) and 600 gives (4.4.64). Do/t 2000 keeps its formula and 2500 has none, so both
// text and number are blank.
TEST_F(BucklingReport, FormulaAndEquationAtTheBoundsOfTheirRanges) {
    const std::vector<FormulaCase> cases = {
        {"Fxa1, Do/t 135", [](R& r) { r.DoT = 135.f; }, "V_NP0075", 5, "Sy/FS", "(4.4.62)"},
        {"Fba, Do/t 135", [](R& r) { r.DoT = 135.f; }, "V_NP0076", 9, "Fxa", "(4.4.74)"},
        {"Fxa1, Do/t 300", [](R& r) { r.DoT = 300.f; }, "V_NP0075", 5,
         "466*Sy/(FS*(331+(Do/t)))", "(4.4.63)"},
        {"Fxa1, Do/t 600", [](R& r) { r.DoT = 600.f; }, "V_NP0075", 5, "0.5*Sy/FS", "(4.4.64)"},
        {"Fxa1, Do/t 2000", [](R& r) { r.DoT = 2000.f; }, "V_NP0075", 5, "0.5*Sy/FS",
         "(4.4.64)"},
        {"Cx, Do/t 96", [](R&) {}, "V_NP0075", 10, "min(409*c/(389+(Do/t)),0.9)", "(4.4.67)"},
        {"Cx, Do/t 1247", [](R& r) { r.DoT = 1247.f; }, "V_NP0075", 10, "0.25*c", "(4.4.68)"},
        {"Fba, Do/t 100", [](R& r) { r.DoT = 100.f; }, "V_NP0076", 9,
         "466*Sy/(FS*(311+(Do/t)))", "(4.4.75)"},
        {"Fba, Do/t 90, gamma 0.11",
         [](R& r) {
             r.DoT = 90.f;
             // The two gamma formulas meet here: 1.4 - 2.9 * 0.11 = 1.081, the constant factor.
             // The equation number therefore shows which range owns the bound.
             r.gamma = 0.11f;
         },
         "V_NP0076", 9, "1.081*Sy/FS", "(4.4.76)"},
        {"Fba, Do/t 90, gamma 0.1",
         [](R& r) {
             r.DoT = 90.f;
             // Just below 0.11 the factor depends on gamma; the page prints the formula in
             // symbols, not its value of 1.11.
             r.gamma = 0.1f;
         },
         "V_NP0076", 9, "Sy*(1.4-2.9*gamma)/FS", "(4.4.77)"},
        {"alpha_v, Do/t 500", [](R& r) { r.DoT = 500.f; }, "V_NP0077", 6, "0.8", "(4.4.85)"},
        {"alpha_v, Do/t 501", [](R& r) { r.DoT = 501.f; }, "V_NP0077", 6,
         "1.389-0.218*LOG10(D_o/t)", "(4.4.86)"},
        {"c, Mx 1.5", [](R& r) { r.Mx = 1.5f; }, "V_NP0076", 0, "2.64", "(4.4.69)"},
        {"Cv, Mx 1.5", [](R& r) { r.Mx = 1.5f; }, "V_NP0077", 3, "4.454", "(4.4.81)"},
        {"c, Mx 10", [](R& r) { r.Mx = 10.f; }, "V_NP0076", 0, "3.13/(Mx**0.42)", "(4.4.70)"},
        {"c, Mx 15", [](R& r) { r.Mx = 15.f; }, "V_NP0076", 0, "1.0", "(4.4.71)"},
        {"Cv, Mx 10", [](R& r) { r.Mx = 10.f; }, "V_NP0077", 3,
         "(9.64/Mx**2)*(1+0.0239*Mx**3)**0.5", "(4.4.82)"},
        {"Cv, Mx 26 below the bound", [](R& r) { r.Mx = 26.f; }, "V_NP0077", 3,
         "1.492/(Mx**0.5)", "(4.4.83)"},
        {"Cv, Mx 26 at the bound",
         [](R& r) {
             r.Mx = 26.f;
             // Mx stays at 26 as in the row before and only the limit drops from 417.3 to 26. The
             // move from (4.4.83) to (4.4.84) shows that a value equal to the limit belongs to the
             // upper range.
             r.MxLimit = 26.f;
         },
         "V_NP0077", 3, "0.716*(t/D_o)**0.5", "(4.4.84)"},
        {"Fca, lambdac 0.5", [](R&) {}, "V_NP0076", 5, "Fxa*(1-0.74*(lambdac-0.15))**0.3",
         "(4.4.72)"},
        {"Fca, lambdac 1.147, KLu/rg 50", [](R& r) { r.lambdaC = 1.147f; }, "V_NP0076", 5,
         "0.88*Fxa/lambdac**2", "(4.4.73)"},
        {"Fca, lambdac 0.15", [](R& r) { r.lambdaC = 0.15f; }, "V_NP0076", 5, "", ""},
        {"Fca, KLu/rg 200", [](R& r) { r.slenderness = 200.f; }, "V_NP0076", 5, "", ""},
        {"eta_v, Fve/Sy 0.48", [](R& r) { r.FveOverSy = 0.48f; }, "V_NP0077", 10, "1.0",
         "(4.4.87)"},
        {"eta_v, Fve/Sy 1", [](R&) {}, "V_NP0077", 10, "0.43*(Sy/Fve)+0.1", "(4.4.88)"},
        {"eta_v, Fve/Sy 1.7", [](R& r) { r.FveOverSy = 1.7f; }, "V_NP0077", 10, "0.6*(Sy/Fve)",
         "(4.4.89)"},
        {"Fxa1, Do/t 2500", [](R& r) { r.DoT = 2500.f; }, "V_NP0075", 5, "", ""},
        {"Cx, Do/t 2500", [](R& r) { r.DoT = 2500.f; }, "V_NP0075", 10, "", ""},
    };
    for (const FormulaCase& c : cases) {
        // Each case starts from fresh results, so an override such as a lowered MxLimit cannot
        // leak into the next one.
        r() = R{};
        log_.clear();
        externalPressure();
        // Has to follow externalPressure(), which would otherwise overwrite the value under test.
        c.set(r());
        print();
        const std::vector<std::string> f = log_.page(c.page);
        // Guards both reads below, the higher index being textField + 2. A failure here ends the
        // whole test, so later cases do not run.
        ASSERT_GT(f.size(), static_cast<std::size_t>(c.textField + 2)) << c.what;
        EXPECT_EQ(f[static_cast<std::size_t>(c.textField)], c.text) << c.what;
        EXPECT_EQ(f[static_cast<std::size_t>(c.textField + 2)], c.number) << c.what;
    }
}

// Prints twice without resetting the results or the log, because text left over from the first
// call is what it looks for. The second argument of page() picks the print, 0 for the first and 1
// for the second.
TEST_F(BucklingReport, AFormulaOutOfEveryRangeIsBlankAfterACallThatSetIt) {
    externalPressure();
    r().DoT = 135.f;
    print();
    // Only Do/t changes, from a value with a formula to one beyond the last range.
    r().DoT = 2500.f;
    print();
    const std::vector<std::string> first = log_.page("V_NP0075", 0);
    const std::vector<std::string> second = log_.page("V_NP0075", 1);
    ASSERT_EQ(second.size(), 13u);
    EXPECT_EQ(first[5], "Sy/FS");
    EXPECT_EQ(second[5], "") << "not the formula of the call before";
    // Field 7 holds the equation number that goes with the text in field 5; it has to go blank
    // too.
    EXPECT_EQ(second[7], "");
}

TEST_F(BucklingReport, PagesWithoutExternalPressure) {
    // The results keep their defaults here, so no external pressure is set.
    EXPECT_EQ(print(), kInternalOnly);
    const std::vector<std::pair<std::string, std::size_t>> counts = {
        {"V_NP0047", 9}, {"V_NP0048", 8}, {"V_NP0049", 55}, {"V_NP0050", 67}, {"V_NP0051", 16}};
    for (const auto& [key, n] : counts) EXPECT_EQ(log_.page(key).size(), n) << key;
    test::expectMarkersMatchFields(e(), log_);
}

TEST_F(BucklingReport, PagesWithExternalPressure) {
    externalPressure();
    // The repeated pages come in pairs, page by page, not as one full run per condition.
    std::vector<std::string> expected = {"V_NP0047", "V_NP0048", "V_NP0049", "V_NP0049",
                                         "V_NP0050", "V_NP0050", "V_NP0051", "V_NP0051"};
    // The prefix already holds two zeros, so this gives a four-digit key only for two-digit page
    // numbers, as with 73 to 88.
    for (int p = 73; p <= 88; ++p) expected.push_back("V_NP00" + std::to_string(p));
    EXPECT_EQ(print(), expected);
    // A count of 0 means a page printed without fields; its key still appears in the sequence
    // above.
    const std::vector<std::pair<std::string, std::size_t>> counts = {
        {"V_NP0073", 6},  {"V_NP0074", 26}, {"V_NP0075", 13}, {"V_NP0076", 12},
        {"V_NP0077", 13}, {"V_NP0078", 1},  {"V_NP0079", 0},  {"V_NP0080", 65},
        {"V_NP0081", 0},  {"V_NP0082", 2},  {"V_NP0083", 65}, {"V_NP0084", 0},
        {"V_NP0085", 41}, {"V_NP0086", 14}, {"V_NP0087", 10}, {"V_NP0088", 41}};
    for (const auto& [key, n] : counts) EXPECT_EQ(log_.page(key).size(), n) << key;
    test::expectMarkersMatchFields(e(), log_);
    // The two conditions under their own names.
    EXPECT_EQ(log_.page("V_NP0049", 0)[0], "Internal pressure");
    // The second copy of a repeated page belongs to the external condition, so the order of the
    // pair matters.
    EXPECT_EQ(log_.page("V_NP0049", 1)[0], "External pressure");
    EXPECT_EQ(log_.page("V_NP0074")[0], "External pressure");
}

// Field of combination k (1..8) on the stress page: the condition, the unit, then eight
// fields a combination (seven stresses and the star).
std::size_t starField(std::size_t k) { return 2 + 8 * (k - 1) + 7; }

TEST_F(BucklingReport, StressEqualToTheAllowableIsNotMarked) {
    r().S = 100.f;
    // The first index is the zero-based combination, so 2 is combination 3, whose star is field 2
    // + 8 * 2 + 7 = 25.
    r().equivalent[2][0][0] = 100.f;
    print();
    const std::vector<std::string> f = log_.page("V_NP0050");
    ASSERT_EQ(f.size(), 67u);
    EXPECT_EQ(f[starField(3)], "");
    // The remark is the last field, right after the 2 leading fields and 8 combinations of 8
    // fields each.
    EXPECT_EQ(f[66], "") << "no remark when nothing is over";
}

TEST_F(BucklingReport, StressOverTheAllowableIsMarkedAndGoverns) {
    r().S = 10000.f;
    // Combination 3 carries 1.0001 S = 10001 and is the largest: the check marks it with its
    // number. (Stresses print without decimals in US units.)
    const std::array<float, 7> stresses = {11.f, 12.f, 13.f, 14.f, 15.f, 16.f, 10001.f};
    // The order has to match the stress fields of the governing page, since stresses[i] is
    // compared with field 8 + i below. Seven different values make a swapped pair visible.
    const std::array<R::PerSign*, 7> arrays = {&r().hoop,   &r().axial,  &r().tau,
                                               &r().sigma1, &r().sigma2, &r().sigma3,
                                               &r().equivalent};
    for (std::size_t i = 0; i < 7; ++i) (*arrays[i])[2][0][0] = stresses[i];
    // In the marks the combination is the last index, unlike in the stress arrays. The stored
    // value is the one-based number, so index 2 holds 3.
    r().equivalentMarks[0][0][2] = 3;
    print();
    const std::vector<std::string> f = log_.page("V_NP0050");
    ASSERT_EQ(f.size(), 67u);
    EXPECT_EQ(f[starField(3)], "*");
    EXPECT_EQ(f[starField(2)], "");
    EXPECT_EQ(f[66], "Stress exceeds the allowable stress");
    const std::vector<std::string> g = log_.page("V_NP0051");
    ASSERT_EQ(g.size(), 16u);
    // The first eight fields show the marks by combination, blank where there is none; the seven
    // stresses and the allowable follow, 16 in all.
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(g[k], k == 2 ? "3" : "") << k;
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(number(g[8 + i]), stresses[i], 1e-6) << "stress " << i;
    EXPECT_NEAR(number(g[15]), 10000., 1e-6);
}

TEST_F(BucklingReport, TheHighestMarkedCombinationGovernsAndCombinationOneWhenNone) {
    // Each hoop stress equals its combination's number, so the printed stress tells which
    // combination was chosen.
    r().hoop[3][0][0] = 4.f;
    r().hoop[5][0][0] = 6.f;
    r().hoop[0][0][0] = 1.f;
    r().equivalentMarks[0][0][3] = 4;
    r().equivalentMarks[0][0][5] = 6;
    print();
    const std::vector<std::string> g = log_.page("V_NP0051");
    EXPECT_EQ(g[3], "4");
    EXPECT_EQ(g[5], "6");
    EXPECT_NEAR(number(g[8]), 6., 1e-6);
    // The stresses stay as they were; with the marks gone, the choice falls back from combination
    // 6 to combination 1.
    r().equivalentMarks = {};
    log_.clear();
    print();
    EXPECT_NEAR(number(log_.page("V_NP0051")[8]), 1., 1e-6);
}

// Moments on the load page (first moment, field 4) and on the combination page
// (combination 5's bending moment: field 1 + 6 + 4 x 6 + 2).
TEST_F(BucklingReport, MomentsInThousandsForSiAndMetricRuns) {
    struct Case {
        float units;
        double printed;
    };
    for (const Case c : {Case{1.f, 2500000.}, Case{2.f, 2500.}, Case{3.f, 2500.}}) {
        r() = R{};
        log_.clear();
        // The unit system lives in the run data, outside the results reset above, so each case
        // sets it itself.
        e().run.rc(rc::UnitSystem) = c.units;
        r().designMoments[0] = 2.5e6f;
        // Index 4 is combination 5, which puts the moment in field 1 + 6 + 4 * 6 + 2 = 33.
        r().moment[4][0] = 2.5e6f;
        print();
        EXPECT_NEAR(number(log_.page("V_NP0048")[4]), c.printed, 1e-6) << c.units;
        EXPECT_NEAR(number(log_.page("V_NP0049")[33]), c.printed, 1e-6) << c.units;
    }
}

// Halves round away from zero, so 1.4999 stays at 1 while 1.5 becomes 2. Selectors that lead
// outside the division texts, even as far as 1.0e9, print a blank.
TEST_F(BucklingReport, DivisionTextByTheRoundedSelector) {
    struct Case {
        float selector;
        const char* text;
    };
    // Entry selector + 116: 1 -> 117, 1.5 -> 2 -> 118, 2.5 -> 3 -> 119; -0.5 -> -1 -> 115
    // (a blank entry); 49.5 -> 50 -> 166, past the section.
    for (const Case c : {Case{1.4999f, "ASME VIII Division 1"}, Case{1.5f, "ASME VIII Division 2"},
                         Case{2.5f, "ASME VIII Division 2, Class 1"}, Case{-0.5f, ""},
                         Case{49.5f, ""}, Case{1.0e9f, ""}}) {
        log_.clear();
        e().input.cell(in::AsmeDivClass) = c.selector;
        print();
        EXPECT_EQ(log_.page("V_NP0047")[1], c.text) << c.selector;
    }
}

TEST_F(BucklingReport, LargestCombinedAllowablesOrADash) {
    externalPressure();
    // Fah: largest value 0, no combination; Fbha: combinations 4 and 7 reach 5000, the last
    // one counts.
    r().Fbha = {1.f, 2.f, 3.f, 5000.f, 4.f, 5.f, 5000.f, 6.f};
    // The values, the maximum and the reached flags are separate data, so the test keeps them in
    // agreement by hand. Flags 3 and 6 are combinations 4 and 7, both at 5000.
    r().governing[1].max[1] = 5000.f;
    r().governing[1].reached[1][3] = true;
    r().governing[1].reached[1][6] = true;
    r().Fhba[2] = 700.f;
    r().governing[2].max[1] = 700.f;
    r().governing[2].reached[1][2] = true;
    print();
    const std::vector<std::string> f = log_.page("V_NP0087");
    ASSERT_EQ(f.size(), 10u);
    // Entry i of governing prints in field 5 + i: entry 1 in field 6 and entry 2 in field 7.
    // Entries left untouched have no reached combination and print the dash.
    EXPECT_EQ(f[5], "-");
    EXPECT_NEAR(number(f[6]), 5000., 1e-6);
    EXPECT_NEAR(number(f[7]), 700., 1e-6);
    EXPECT_EQ(f[8], "-");
    EXPECT_EQ(f[9], "-");
}

}  // namespace buckling_report_test
}  // namespace
}  // namespace kalvo
