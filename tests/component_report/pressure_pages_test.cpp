// The internal-pressure pages of the main components and nozzle necks: the page each shape
// code selects, the diameter basis with its label, formula and clause, the ellipse ratio and
// radius texts, the standard torispherical head mark, the welded flat end's kept values, the
// equation keys of the rich-text report for the rest of a run, the report page opened before
// an odd page, and that every page sent has one field marker per field of its value line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/records/pressurerec.h"
#include "engine.h"
#include "report/vocab.h"
#include "component_report/pages.h"
#include "component_report/page_log.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace pressure_pages_test {

namespace w = prsrec;
using test::caseTrace;
using test::show;

class PressurePages : public test::PageWriterTest {
  protected:
    float& rec(long n) { return e().store.in(n); }

    // A cylinder of 48.5 in outside and 47.5 in inside diameter, formulas on De.
    void cylinder() {
        rec(w::Shape) = 0.f;
        rec(w::Basis) = 1.0f;
        rec(w::De) = 48.5f;
        rec(w::Di) = 47.5f;
        rec(w::Radiography) = 1.f;
        rec(w::CylPressure) = 150.f;
        rec(w::CylTemperature) = 300.f;
        rec(w::Efficiency) = 0.85f;
        rec(w::Stress) = 20000.f;
        rec(w::InsideCorrosion) = 0.125f;
        rec(w::CylFormulaThk) = 0.3125f;
        rec(w::Nominal) = 0.5f;
    }
    // A head record: design data and diameters common to the head pages.
    void head(float shape) {
        rec(w::Shape) = shape;
        rec(w::De) = 48.5f;
        rec(w::Di) = 47.5f;
        rec(w::Radiography) = 1.f;
        rec(w::HeadPressure) = 150.f;
        rec(w::HeadTemperature) = 300.f;
        rec(w::Efficiency) = 1.f;
        rec(w::Stress) = 20000.f;
        rec(w::Nominal) = 0.5f;
    }
    std::vector<std::string> page(const std::string& key, int nth = 0) const {
        return log_.page(key, nth);
    }
    std::string radiographyText(int entry) {
        const std::string t(VocabText("V_VVOS", e().report.vocab.setS.c, 3, entry));
        return test::trimmed(t.substr(0, 8));
    }
    // A run under the RUVOZ rules, the one design code whose wall calculations fill the end
    // thicknesses, beta, hi, the shell's stress and the strength values of the records.
    void ruvozRun() {
        e().master.M(cells::general::DesignCodeSpec) = static_cast<float>(code::DesignCode::Ruvoz);
    }
    // A run under ASME VIII-1 (design codes at or below it).
    void asmeRun() {
        e().master.M(cells::general::DesignCodeSpec) = static_cast<float>(code::DesignCode::Asme);
    }
    static std::string e1Plain() {
        std::string t = "E1 = C2*P*De1/(2*fm+P) + CAI+CAO+Tol";
        t.resize(51, ' ');
        return t + "=";
    }
};

// Cylinder fields: 0 title, 1 material, 2-10 design group (4 the radiography text),
// 11 TEMA minimum, 12 CAI, 13 De, 14 CAO, 15 label, 16 diameter, 17 Tol, 18 thickness rated,
// 19 formula, 20 thickness by the formula, 21 clause, 22-24 the longitudinal-stress line,
// 25 en, 26 page, 27 count.
TEST_F(PressurePages, CylinderTakesItsDiameterBasisFromWord47) {
    struct Case {
        const char* why;
        float basis;
        const char *label, *diameter, *formula, *clause;
    };
    const Case cases[] = {
        {"exactly 1.0: the outside diameter", 1.0f, "De", "48.5 in",
         "P*De / (2*f*z+P) + CAI+CAO+Tol", "C2.1.4.3"},
        {"0.999: the inside diameter", 0.999f, "Di", "47.5 in", "P*Di / (2*f*z-P) + CAI+CAO+Tol",
         "C2.1.4.1"},
        {"2, the inside diameter given", 2.f, "Di", "47.5 in", "P*Di / (2*f*z-P) + CAI+CAO+Tol",
         "C2.1.4.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the diameter basis of the cylinder page",
                               {show("word 47", c.basis)}));
        log_.clear();
        ruvozRun();
        cylinder();
        rec(w::Basis) = c.basis;
        RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
        ASSERT_EQ(log_.seq, (std::vector<std::string>{"|", "V_CO0020"}));
        const auto f = page("V_CO0020");
        ASSERT_EQ(f.size(), 28u);
        EXPECT_EQ(f[0], "SHELL");
        EXPECT_EQ(f[4], radiographyText(20)) << "radiography code 1: entry 1 + 19";
        EXPECT_EQ(f[13], "48.5 in") << "De is printed whatever the basis";
        EXPECT_EQ(f[15], c.label);
        EXPECT_EQ(f[16], c.diameter);
        EXPECT_EQ(f[18], "-") << "rated at its nominal thickness";
        EXPECT_EQ(f[19], c.formula);
        EXPECT_EQ(f[20], "0.313 in") << "0.3125 to three decimals";
        EXPECT_EQ(f[21], c.clause);
        EXPECT_EQ(f[22], "") << "no longitudinal-stress line outside the ASME rules";
        EXPECT_EQ(f[23], "-");
        EXPECT_EQ(f[24], "-");
        EXPECT_EQ(f[25], "0.5 in");
        EXPECT_EQ(f[26], "1");
        EXPECT_EQ(f[27], "0");
        test::expectMarkersMatchFields(e(), log_);
    }
}

// A report page holds the internal-pressure page and the page after it: "DO" opens one
// before an odd page number, also when the shape then prints nothing.
TEST_F(PressurePages, OddPagesOfThePrintAllCodeOpenAReportPage) {
    struct Case {
        const char* why;
        const char* code;
        std::int64_t page;
        float shape;
        std::vector<std::string> seq;
    };
    const std::vector<Case> cases = {
        {"page 1", "DO ", 1, 0.f, {"|", "V_CO0020"}},
        {"page 2: the page after the first", "DO ", 2, 0.f, {"V_CO0020"}},
        {"page 3", "DO ", 3, 0.f, {"|", "V_CO0020"}},
        {"\"DO\" without its trailing blank", "DO", 1, 0.f, {"|", "V_CO0020"}},
        {"another code opens no page", "SN ", 1, 0.f, {"V_CO0020"}},
        {"shape -0.5: case int(0.5) = 0 prints nothing", "DO ", 1, -0.5f, {"|"}},
        {"shape 1: a head without this page", "DO ", 1, 1.f, {"|"}},
        {"shape 8: case 9 is outside the pages", "DO ", 1, 8.f, {"|"}},
        {"shape 6.9: case int(7.9) = 7, the cone", "DO ", 2, 6.9f, {"V_CO0026"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            caseTrace(c.why, "the page opening and the shape case", {show("page", c.page)}));
        log_.clear();
        cylinder();
        rec(w::Shape) = c.shape;
        RPRSIN(e(), c.code, 1, c.page, 0, "SHELL");
        EXPECT_EQ(log_.seq, c.seq);
    }
    EXPECT_EQ(page("V_CO0026").size(), 44u);
}

// D = De - 2 CAO = 48.5 - 2 x 0.125 = 48.25. Standard when |R/D - 1| < 0.01 and
// |r/D - 0.1| < 0.01.
TEST_F(PressurePages, TorisphericalHeadIsMarkedStandardWithinOnePercent) {
    struct Case {
        const char* why;
        float De, cao, R, r;
        const char* mark;
    };
    const Case cases[] = {
        {"R = D, r = 0.1 D", 48.5f, 0.125f, 48.25f, 4.825f, "(G.R.C.)"},
        {"|48.75/48.25 - 1| = 0.01036", 48.5f, 0.125f, 48.75f, 4.825f, ""},
        {"|48.7/48.25 - 1| = 0.00933", 48.5f, 0.125f, 48.7f, 4.825f, "(G.R.C.)"},
        {"|5.3/48.25 - 0.1| = 0.00984", 48.5f, 0.125f, 48.25f, 5.3f, "(G.R.C.)"},
        {"|5.35/48.25 - 0.1| = 0.01088", 48.5f, 0.125f, 48.25f, 5.35f, ""},
        {"a record of zeros: D = 0, no ratio", 0.f, 0.f, 0.f, 0.f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("R", c.R), show("r", c.r)}));
        log_.clear();
        head(3.f);
        rec(w::De) = c.De;
        rec(w::OutsideCorrosion) = c.cao;
        rec(w::CrownRadius) = c.R;
        rec(w::KnuckleRadius) = c.r;
        RPRSIN(e(), "DO ", 1, 1, 0, "FRONT HEAD");
        const auto f = page("V_CO0024");
        ASSERT_EQ(f.size(), 34u);
        EXPECT_EQ(f[1], c.mark);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// Torispherical fields: 13 P/f (five decimals), 15 beta. P/f = 150 / 20000 = 0.0075; with
// no stress in the record there is no ratio.
TEST_F(PressurePages, TorisphericalRatioOfPressureToStress) {
    ruvozRun();
    head(3.f);
    rec(w::Beta) = 0.71234f;
    RPRSIN(e(), "DO ", 1, 1, 0, "FRONT HEAD");
    EXPECT_EQ(page("V_CO0024")[13], "0.00750");
    EXPECT_EQ(page("V_CO0024")[15], "0.71234");
    log_.clear();
    rec(w::Stress) = 0.f;
    RPRSIN(e(), "DO ", 1, 1, 0, "FRONT HEAD");
    const auto f = page("V_CO0024");
    ASSERT_EQ(f.size(), 34u);
    EXPECT_EQ(f[13], "-");
}

// Ellipsoidal first page: 1 ratio label, 13 ratio, 19 inside height, 20 knuckle radius text,
// 21 r, 22 crown radius text, 23 R. The label shows the two ratios the end formulas name and
// is blank for any other; it never keeps the previous head's. The height is the hi the radius
// formulas take on the page's Di (word 1), Di / (2 K) with K the ratio held to 1.9 ... 3 of
// the end formulas, under every code (a record's word 29 is not it: the RUVOZ rules keep the
// height plus c there); r and R are the radii of the equivalent end (words 19 and 18), those
// its thicknesses took, not the buckling radii of words 34 and 35.
TEST_F(PressurePages, EllipsoidalHeadRatioLabelAndRadiusTexts) {
    struct Case {
        const char* why;
        float code, ratio, Di;
        const char *label, *height_field, *knuckle, *crown;
    };
    const Case cases[] = {
        {"1.9:1: hi = 47.5 / 3.8", 2.f, 1.9f, 47.5f, "(1.9/1)", "12.5 in", "0.183*Di",
         "0.856*Di"},
        {"1.95 after 1.9: blank, not the last label; hi = 47.5 / 3.9", 2.f, 1.95f, 47.5f, "",
         "12.179 in", "Di*(1/(2*(Di/(2*hi)))-0.08)", "Di*(0.44*(Di/(2*hi)) + 0.02)"},
        {"2:1 under ASME: hi = 47.5 / 4", 1.f, 2.0f, 47.5f, "(2/1)", "11.875 in",
         "Di*(1/(2*(Di/(2*hi)))-0.08)", "Di*(0.44*(Di/(2*hi)) + 0.02)"},
        {"ratio 1.5 held to 1.9 as the end formulas hold it: hi = 47.5 / 3.8", 4.f, 1.5f, 47.5f,
         "", "12.5 in", "Di*(1/(2*(Di/(2*hi)))-0.08)", "Di*(0.44*(Di/(2*hi)) + 0.02)"},
        {"no inside diameter: no height", 2.f, 2.0f, 0.f, "(2/1)", "-",
         "Di*(1/(2*(Di/(2*hi)))-0.08)", "Di*(0.44*(Di/(2*hi)) + 0.02)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the ellipse ratio of word 21", {show("ratio", c.ratio)}));
        log_.clear();
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        head(2.f);
        rec(w::RatioOrAngle) = c.ratio;
        rec(w::Di) = c.Di;
        rec(w::InsideHeight) = 99.f;
        rec(w::EndKnuckleRadius) = 8.075f;
        rec(w::EndCrownRadius) = 42.75f;
        rec(w::KnuckleRadius) = 1.f;
        rec(w::CrownRadius) = 2.f;
        RPRSIN(e(), "DO ", 2, 1, 0, "FRONT HEAD");
        EXPECT_EQ(log_.keys(), (std::vector<std::string>{"V_CO0022", "V_CO0055"}));
        const auto f = page("V_CO0022");
        ASSERT_EQ(f.size(), 25u);
        EXPECT_EQ(f[1], c.label);
        EXPECT_EQ(f[19], c.height_field);
        EXPECT_EQ(f[20], c.knuckle);
        EXPECT_EQ(f[21], "8.075 in");
        EXPECT_EQ(f[22], c.crown);
        EXPECT_EQ(f[23], "42.75 in");
        EXPECT_EQ(page("V_CO0055").size(), 13u);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The rule that set a formed head's thickness and the rule of its maximum allowable pressure,
// printed under every code; the equivalent torispherical end's thicknesses and beta printed
// from the head design's words outside the RUVOZ rules, whose records keep their own. ASME
// 2:1 ellipsoidal head, 60 in, 150 psi, S 17500, c 1/16: UG-32(d) on the corroded D 60.125 in,
// K = (2 + 2^2)/6 = 1; MAWP 162.66 psi by the equivalent end.
TEST_F(PressurePages, FormedHeadPrintsItsThicknessRuleUnderEveryCode) {
    struct Case {
        const char* why;
        float code, shape;
        const char* key;
        std::size_t first;  // the field of the rule name
        const char *rule, *formula, *factor, *length, *es, *beta, *strength;
    };
    const Case cases[] = {
        {"ASME ellipsoidal, UG-32(d)", 1.f, 2.f, "V_CO0055", 6, "UG-32(d), Appendix 1-4(c)",
         "t = P*D*K / (2*S*E - 0.2*P) + c", "1", "60.125 in", "0.353 in", "0.64441", "-"},
        {"EN torispherical, the equivalent end", 4.f, 3.f, "V_CO0024", 27,
         "Equivalent torispherical end", "e = max(es, ey, eb) + c", "-", "-", "0.353 in",
         "0.64441", "-"},
        {"RUVOZ torispherical: the record's own words and strengths", 2.f, 3.f, "V_CO0024", 27,
         "Equivalent torispherical end", "e = max(es, ey, eb) + c", "-", "-", "0.3 in",
         "0.50000", "490 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.clear();
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        head(c.shape);
        rec(w::Rule) = c.code == 1.f ? 1.f : 4.f;
        rec(w::RuleFactor) = c.code == 1.f ? 1.f : 0.f;
        rec(w::RuleLength) = c.code == 1.f ? 60.125f : 0.f;
        rec(w::RuleThickness) = 0.353089f;
        rec(w::HeadMawp) = 162.66f;
        rec(w::MawpRule) = 4.f;
        rec(w::EquivalentEs) = 0.353089f;
        rec(w::EquivalentBeta) = 0.644411f;
        rec(w::CrownThk) = 0.3f;
        rec(w::Beta) = 0.5f;
        rec(w::HeadStrength1) = 490.f;
        RPRSIN(e(), "DO ", 2, 1, 0, "FRONT HEAD");
        const auto f = page(c.key);
        ASSERT_GT(f.size(), c.first + 6);
        EXPECT_EQ(f[c.first], c.rule);
        EXPECT_EQ(f[c.first + 1], c.formula);
        EXPECT_EQ(f[c.first + 2], c.factor);
        EXPECT_EQ(f[c.first + 3], c.length);
        EXPECT_EQ(f[c.first + 4], "0.353 in") << "the thickness the rule asks";
        EXPECT_EQ(f[c.first + 5].substr(0, 6), "162.7 ") << "one decimal in a US report";
        EXPECT_EQ(f[c.first + 6], "Equivalent torispherical end");
        const auto es = c.shape == 2.f ? page("V_CO0055")[1] : f[22];
        EXPECT_EQ(es, c.es);
        EXPECT_EQ(c.shape == 2.f ? page("V_CO0055")[0] : f[15], c.beta);
        const auto first = c.shape == 2.f ? page("V_CO0022") : f;
        EXPECT_EQ(first[7].substr(0, 4), std::string(c.strength).substr(0, 4));
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The radiography text is entry int(code + 19) of the 24-character texts, in 8 characters;
// a code whose entry falls outside 1..50 gives a blank text.
TEST_F(PressurePages, RadiographyTextByCode) {
    struct Case {
        const char* why;
        float code;
        int entry;  // 0: blank
    };
    const Case cases[] = {
        {"code 3", 3.f, 22},
        {"code 31: entry 50, the last", 31.f, 50},
        {"code 32: entry 51", 32.f, 0},
        {"code -18.5: int(0.5) = entry 0", -18.5f, 0},
        {"code -12: entry 7", -12.f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the radiography entry", {show("code", c.code)}));
        log_.clear();
        cylinder();
        rec(w::Radiography) = c.code;
        RPRSIN(e(), "DO ", 1, 2, 0, "SHELL");
        const auto f = page("V_CO0020");
        ASSERT_EQ(f.size(), 28u);
        EXPECT_EQ(f[4], c.entry ? radiographyText(c.entry) : "");
    }
}

// Flat end welded to its cylinder, fields: 12 B, 16 shell stress, 17 C, 18 min(shell stress,
// f), 19 effective cylinder thickness, 20 A, 21 D, 22 the required thickness, 23 en. The front
// cover (5) takes the values the end calculation kept for it; its cylinder is slot 2:
//   es = 0.75 - 0.125 - 0.125 = 0.5; min(17500, 20000) = 17500.
// The shell cover (7) of a unit without a shell cover cylinder (slot 4 has no material)
// closes the shell, slot 1: es = 1.0 - 0.125 - 0.125 = 0.75.
// Another component has no kept values: a dash in those four fields.
TEST_F(PressurePages, FlatEndWeldedToItsShell) {
    e().walls.heads.flatEnd[0] = {4.5f, 0.1234f, 0.41234f, 0.625f};
    e().walls.heads.flatEnd[1] = {9.f, 0.2f, 0.3f, 0.4f};
    e().walls.heads.flatEnd[2] = {6.f, 0.3f, 0.35f, 0.5f};
    for (const long s : {2L, 4L}) {
        e().master.M(col::Thickness, s) = 0.75f;
        e().master.M(cells::cylinder::CylinderAllowance, s) = 0.125f;
    }
    e().master.M(col::Material, 2) = 1109.f;
    e().master.M(col::Material, slot::Shell) = 1109.f;
    e().master.M(col::Thickness, slot::Shell) = 1.f;
    e().master.M(cells::cylinder::CylinderAllowance, slot::Shell) = 0.125f;
    struct Case {
        const char* why;
        std::int64_t key;
        const char *B, *C, *A, *D, *es;
    };
    const Case cases[] = {
        {"front cover", 5, "0.1234", "4.5 in", "0.41234", "0.625 in", "0.5 in"},
        {"shell cover on the shell", 7, "0.3", "6 in", "0.35", "0.5 in", "0.75 in"},
        {"a key without a cylinder slot", 2, "-", "-", "-", "-", "-"},
    };
    ruvozRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("key", c.key)}));
        log_.clear();
        head(4.f);
        rec(w::Tolerance) = 0.125f;
        rec(w::ShellStress) = 17500.f;
        rec(w::Calculated) = 0.5625f;
        RPRSIN(e(), "DO ", c.key, 1, 0, "FRONT COVER");
        const auto f = page("V_CO0031");
        ASSERT_EQ(f.size(), 31u);
        EXPECT_EQ(f[12], c.B);
        EXPECT_EQ(f[17], c.C);
        EXPECT_EQ(f[18].substr(0, 6), "17500 ");
        EXPECT_EQ(f[19], c.es);
        EXPECT_EQ(f[20], c.A);
        EXPECT_EQ(f[21], c.D);
        EXPECT_EQ(f[22], "0.563 in") << "the required thickness 0.5625 to three decimals";
        EXPECT_EQ(f[23], "0.5 in");
        test::expectMarkersMatchFields(e(), log_);
    }
}

// Cone fields: 1 alpha with "Deg)", 24 cone formula, 26 clause, 27-32 the junction block.
// Above the limit angle (word 34) the fm formula on De and the E1 formula; at it, the fm
// formula of the basis and three blank fields.
TEST_F(PressurePages, ConeJunctionBlockByTheLimitAngle) {
    struct Case {
        const char* why;
        float alpha, limit, basis;
        const char *cone, *clause, *junction;
        bool e1;
    };
    const Case cases[] = {
        {"above the limit, Di basis", 45.f, 30.f, 2.f,
         "P*Di / ((2*f*z-P)*COS(Alpha)) + CAI+CAO+Tol", "C2.3.4a",
         "P*De1/((2*fm*z+P)*COS(Alpha)) + CAI+CAO+Tol", true},
        {"at the limit, Di basis", 30.f, 30.f, 2.f, "P*Di / ((2*f*z-P)*COS(Alpha)) + CAI+CAO+Tol",
         "C2.3.4a", "P*Di /((2*fm*z-P)*COS(Alpha)) + CAI+CAO+Tol", false},
        {"at the limit, De basis", 30.f, 30.f, 1.f, "P*De / ((2*f*z+P)*COS(Alpha)) + CAI+CAO+Tol",
         "C2.3.4c", "P*De1/((2*fm*z+P)*COS(Alpha)) + CAI+CAO+Tol", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the cone page", {show("alpha", c.alpha)}));
        log_.clear();
        ruvozRun();
        head(6.f);
        rec(w::RatioOrAngle) = c.alpha;
        rec(w::LimitAngle) = c.limit;
        rec(w::Basis) = c.basis;
        RPRSIN(e(), "DO ", 1, 1, 0, "CONE");
        const auto f = page("V_CO0026");
        ASSERT_EQ(f.size(), 44u);
        EXPECT_EQ(f[1], (c.alpha == 45.f ? "45.0 Deg)" : "30.0 Deg)")) << "one decimal kept";
        EXPECT_EQ(f[24], c.cone);
        EXPECT_EQ(f[26], c.clause);
        EXPECT_EQ(f[27], c.junction);
        EXPECT_EQ(f[29], "C2.3.6.2b");
        EXPECT_EQ(f[30], c.e1 ? e1Plain() : "");
        EXPECT_EQ(f[32], c.e1 ? "C2.3.6.2b" : "");
        // The pressure the wall carries under the RUVOZ rules: on D_K of the basis.
        EXPECT_EQ(f[33], c.basis == 1.f ? "2*f*z*e*COS(Alpha) / (DK - e*COS(Alpha))"
                                        : "2*f*z*e*COS(Alpha) / (DK + e*COS(Alpha))");
        EXPECT_EQ(f[34], c.basis == 1.f ? "DK = De - 2*l*SIN(Alpha), l = SQRT((De-e)*e/COS(Alpha))"
                                        : "DK = Di - 2*l*SIN(Alpha), l = SQRT((Di+e)*e/COS(Alpha))");
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The cone's MAWP block: the thickness e, l and D_K its row takes, the MAWP and the rule
// that gives it (the wall, or the junctions where they carry less); under ASME VIII-1 the
// formula on the cone's own diameter and no l.
TEST_F(PressurePages, ConeMawpBlock) {
    struct Case {
        const char* why;
        bool asme;
        float basis, l, rule;
        const char *formula, *length, *ruleName;
    };
    const Case cases[] = {
        {"RUVOZ rules, De: D_K", false, 1.f, 68.92f, 10.f,
         "2*f*z*e*COS(Alpha) / (DK - e*COS(Alpha))", "68.92 in", "Cone wall"},
        {"ASME, De: Appendix 1-4(e)", true, 1.f, 0.f, 11.f,
         "2*f*z*e*COS(Alpha) / (De - 0.8*e*COS(Alpha))", "-", "Cone-to-cylinder junction"},
        {"ASME, Di: UG-32(g)", true, 2.f, 0.f, 10.f,
         "2*f*z*e*COS(Alpha) / (Di + 1.2*e*COS(Alpha))", "-", "Cone wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the cone page", {}));
        log_.clear();
        if (c.asme)
            asmeRun();
        else
            ruvozRun();
        head(6.f);
        rec(w::RatioOrAngle) = 30.f;
        rec(w::LimitAngle) = 30.f;
        rec(w::Basis) = c.basis;
        rec(w::ConeMawpThickness) = 0.3125f;
        rec(w::ConeMawpLength) = c.l;
        rec(w::ConeMawpDiameter) = 540.68f;
        rec(w::ConeWallMawp) = 315.4f;
        rec(w::HeadMawp) = c.rule == 11.f ? 304.7f : 315.4f;
        rec(w::ConeMawpRule) = c.rule;
        RPRSIN(e(), "DO ", 1, 1, 0, "CONE");
        const auto f = page("V_CO0026");
        ASSERT_EQ(f.size(), 44u);
        EXPECT_EQ(f[33], c.formula);
        EXPECT_EQ(f[35], "0.313 in");
        EXPECT_EQ(f[36], c.length);
        EXPECT_EQ(f[37], "540.68 in");
        EXPECT_EQ(f[38], "315.4 psi");
        EXPECT_EQ(f[39], c.rule == 11.f ? "304.7 psi" : "315.4 psi");
        EXPECT_EQ(f[40], c.ruleName);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// Sphere: on Di the radius R = Di / 2 = 23.75; on De the outside diameter.
TEST_F(PressurePages, SphereRadiusOrDiameter) {
    ruvozRun();
    head(7.f);
    rec(w::Basis) = 2.f;
    RPRSIN(e(), "DO ", 1, 1, 0, "SPHERE");
    auto f = page("V_CO0032");
    ASSERT_EQ(f.size(), 24u);
    EXPECT_EQ(f[15], "R");
    EXPECT_EQ(f[16], "23.75 in");
    EXPECT_EQ(f[18], "P*R  / (2*f*z-0.5*P) + CAI+CAO+Tol");
    EXPECT_EQ(f[20], "C3.1.6.2");
    log_.clear();
    rec(w::Basis) = 1.f;
    RPRSIN(e(), "DO ", 1, 1, 0, "SPHERE");
    f = page("V_CO0032");
    EXPECT_EQ(f[15], "De");
    EXPECT_EQ(f[16], "48.5 in");
    EXPECT_EQ(f[18], "P*De / (4*f*z+P) + CAI+CAO+Tol");
    EXPECT_EQ(f[20], "C3.1.6.1");
    test::expectMarkersMatchFields(e(), log_);
}

// The words the wall calculations fill under the RUVOZ rules alone print a dash in their
// field under every other design code (where word 28 of a formed head is its depth and words
// 30 to 33 hold material codes), one field each, so that the page keeps its field count. Head
// pages: 7-10 the strength values and their factors; ellipsoidal 24 es, second page 0 beta,
// 1 es, 3 ey, 4 eb; torispherical 15 beta, 22 es, 24 ey, 25 eb; flat end welded 16 the
// shell's stress, 18 the smaller of it and f. The cylinder's strength values and factors are
// fields 6-9. (The inside height of an ellipsoidal head and the two thicknesses of a dished
// cover are printed under every code.)
TEST_F(PressurePages, WordsOfTheRuvozRulesAloneAreDashesUnderOtherCodes) {
    struct Case {
        const char* why;
        float shape;
        std::vector<std::pair<std::string, std::vector<std::size_t>>> fields;
        // Fields EN 13445 fills as well: the shell's stress and f_min of a welded flat end.
        std::vector<std::size_t> alsoEn = {};
    };
    const Case cases[] = {
        {"cylinder", 0.f, {{"V_CO0020", {6, 7, 8, 9}}}},
        {"ellipsoidal head",
         2.f,
         {{"V_CO0022", {7, 8, 9, 10, 24}}, {"V_CO0055", {0, 1, 3, 4}}}},
        {"torispherical head", 3.f, {{"V_CO0024", {7, 8, 9, 10, 15, 22, 24, 25}}}},
        {"flat end welded to its shell", 4.f, {{"V_CO0031", {6, 7, 8, 9, 16, 18}}}, {16, 18}},
        {"spherically dished cover", 5.f, {{"V_CO0034", {6, 7, 8, 9}}}},
        {"sphere", 7.f, {{"V_CO0032", {6, 7, 8, 9}}}},
    };
    for (const float code : {1.f, 4.f, 2.f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(caseTrace(c.why, "the words the RUVOZ rules alone fill",
                                   {show("design code", code)}));
            newRun();
            e().master.M(cells::general::DesignCodeSpec) = code;
            if (c.shape == 0.f)
                cylinder();
            else
                head(c.shape);
            // Every RUVOZ-only word holds a value (under another code: what it holds there).
            for (long n = 26; n <= 37; ++n) rec(n) = 0.5f + static_cast<float>(n);
            RPRSIN(e(), "DO ", 5, 1, 1, "COMPONENT");
            const bool ruvoz = code == 2.f;
            for (const auto& [key, at] : c.fields) {
                const auto f = page(key);
                ASSERT_FALSE(f.empty()) << key;
                for (const std::size_t i : at) {
                    ASSERT_LT(i, f.size()) << key;
                    const bool en = code == 4.f && std::find(c.alsoEn.begin(), c.alsoEn.end(),
                                                             i) != c.alsoEn.end();
                    if (ruvoz || en)
                        EXPECT_NE(f[i], "-") << key << " field " << i;
                    else
                        EXPECT_EQ(f[i], "-") << key << " field " << i;
                }
            }
            test::expectMarkersMatchFields(e(), log_);
        }
    }
}

// The spherically dished cover of a floating head (the rear cover, key 6), fields: 12 the inside
// diameter, 14 the dish radius L, 16 R = L + CAI, 19 the first formula's thickness 5 P R /
// (6 f z) with its clause 20, 21 the second formula (the sphere: 0.2 P under ASME VIII-1,
// UG-27(d); 0.5 P under the other codes), 22 its thickness with its clause 23, 24 the
// maximum allowable pressure hot and corroded the pressure store holds for the cover, 25 en.
// The values are printed under every code; a clause of the RUVOZ rules only under them.
TEST_F(PressurePages, DishedCoverPage) {
    struct Case {
        const char* why;
        float code;
        const char *first, *formula, *second;
    };
    const Case cases[] = {
        {"RUVOZ rules", 2.f, "C3.4.4.1a", "P*R / (2*f*z - 0.5*P) + CAI+CAO+Tol", "C3.4.4.1b"},
        {"ASME VIII-1", 1.f, "App. 1-6", "P*R / (2*f*z - 0.2*P) + CAI+CAO+Tol", "UG-27(d)"},
        {"EN 13445: no clause of its own here", 4.f, "-", "P*R / (2*f*z - 0.5*P) + CAI+CAO+Tol",
         "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newRun();
        e().master.M(cells::general::DesignCodeSpec) = c.code;
        e().mawp.at(mawp::Design, 6) = 350.36f;
        head(5.f);
        rec(w::De) = 22.f;
        rec(w::FlatRadius) = 17.f;
        rec(w::FlatLength) = 17.125f;
        rec(w::FlatFirstThk) = 0.464063f;
        rec(w::FlatSecondThk) = 0.378631f;
        RPRSIN(e(), "DO ", 6, 1, 2, "REAR COVER");
        const auto f = page("V_CO0034");
        ASSERT_EQ(f.size(), 28u);
        EXPECT_EQ(f[12], "22.0 in");
        EXPECT_EQ(f[14], "17.0 in");
        EXPECT_EQ(f[16], "17.125 in");
        EXPECT_EQ(f[19], "0.464 in");
        EXPECT_EQ(f[20], c.first);
        EXPECT_EQ(f[21], c.formula);
        EXPECT_EQ(f[22], "0.379 in");
        EXPECT_EQ(f[23], c.second);
        EXPECT_EQ(f[24].substr(0, 6), "350.4 ");
        EXPECT_EQ(f[25], "0.5 in");
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The clause beside each thickness formula is a paragraph of the RUVOZ rules: under ASME
// (UG-27, 1-1) and EN 13445 the record's thickness comes from that code's own paragraph, so
// the clause field is a dash there (one field, the page keeps its count). Fields: cylinder
// 20; sphere 20; cone 26 and 29, and 32 above the limit angle.
TEST_F(PressurePages, ClausesOfTheRuvozRulesAreDashesUnderOtherCodes) {
    struct Case {
        const char* why;
        float shape;
        const char* key;
        std::vector<std::pair<std::size_t, const char*>> clauses;
    };
    const Case cases[] = {
        {"cylinder on De", 0.f, "V_CO0020", {{21, "C2.1.4.3"}}},
        {"sphere on De", 7.f, "V_CO0032", {{20, "C3.1.6.1"}}},
        {"cone above its limit angle on De",
         6.f,
         "V_CO0026",
         {{26, "C2.3.4c"}, {29, "C2.3.6.2b"}, {32, "C2.3.6.2b"}}},
    };
    for (const float code : {1.f, 4.f, 2.f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(caseTrace(c.why, "the clause fields", {show("design code", code)}));
            newRun();
            e().master.M(cells::general::DesignCodeSpec) = code;
            if (c.shape == 0.f)
                cylinder();
            else
                head(c.shape);
            rec(w::Basis) = 1.f;
            if (c.shape == 6.f) {
                rec(w::RatioOrAngle) = 45.f;
                rec(w::LimitAngle) = 30.f;
            }
            RPRSIN(e(), "DO ", 1, 1, 1, "COMPONENT");
            const auto f = page(c.key);
            for (const auto& [i, clause] : c.clauses) {
                ASSERT_LT(i, f.size());
                EXPECT_EQ(f[i], code == 2.f ? clause : "-") << "field " << i;
            }
            test::expectMarkersMatchFields(e(), log_);
        }
    }
}

// Under ASME VIII-1 the wall is UG-27(c)(1) from the inside radius (0.6 P) or Appendix 1-1
// from the outside (0.4 P); the page prints that formula, not the mean-radius form of the
// other codes (the thickness it prints is the ASME rule's).
TEST_F(PressurePages, AsmeCylinderPrintsItsOwnFormula) {
    struct Case {
        float basis;
        const char* formula;
    };
    for (const Case c : {Case{1.f, "P*(De/2) / (f*z+0.4*P) + CAI+CAO+Tol"},
                         Case{0.f, "P*(Di/2) / (f*z-0.6*P) + CAI+CAO+Tol"}}) {
        log_.clear();
        e().master.M(cells::general::DesignCodeSpec) = static_cast<float>(code::DesignCode::Asme);
        cylinder();
        rec(w::Basis) = c.basis;
        RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
        const auto f = page("V_CO0020");
        ASSERT_EQ(f.size(), 28u);
        EXPECT_EQ(f[19], c.formula) << "basis " << c.basis;
        EXPECT_EQ(f[21], "-") << "no RUVOZ clause";
    }
    // Beside it the wall for the longitudinal stress, UG-27(c)(2), with the circumferential
    // joints' efficiency: 150 x 23.875 / (2 x 20000 x 0.7 + 0.4 x 150) + 0.125 = 0.2526.
    rec(w::CylLongitudinalThk) = 0.2526f;
    rec(w::CylCircEfficiency) = 0.7f;
    log_.clear();
    RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
    const auto f = page("V_CO0020");
    ASSERT_EQ(f.size(), 28u);
    EXPECT_EQ(f[22], "P*(Di/2) / (2*f*zc+0.4*P) + CAI+CAO+Tol");
    EXPECT_EQ(f[23], "0.253 in");
    EXPECT_EQ(f[24], "0.7");
}

// A cylinder its pressures rate at less wall than its nominal one (a later rule built it
// thicker) prints the thickness rated, and on the inside basis the diameter of the formula at
// that wall, corroded: De - 2 (0.375 - 0.125) = 48.5 - 0.5 = 48 in (not the record's 47.5 of
// the built wall); on the outside basis De as it is.
TEST_F(PressurePages, CylinderRatedBelowItsNominalThickness) {
    struct Case {
        float basis, rated;
        const char *thickness, *diameter;
    };
    for (const Case c : {Case{0.f, 0.375f, "0.375 in", "48 in"}, Case{1.f, 0.375f, "0.375 in", "48.5 in"},
                         Case{0.f, 0.5f, "-", "47.5 in"}, Case{0.f, 0.f, "-", "47.5 in"}}) {
        log_.clear();
        asmeRun();
        cylinder();
        rec(w::Basis) = c.basis;
        rec(w::CylRatedThk) = c.rated;
        RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
        const auto f = page("V_CO0020");
        ASSERT_EQ(f.size(), 28u);
        EXPECT_EQ(f[18], c.thickness) << "basis " << c.basis << ", rated " << c.rated;
        EXPECT_EQ(f[16], c.diameter) << "basis " << c.basis << ", rated " << c.rated;
        EXPECT_EQ(f[25], "0.5 in");
        test::expectMarkersMatchFields(e(), log_);
    }
}

// With the rich-text report on, the formulas are their equation keys from then on in the
// run, the labels and radius texts while it is on; a new run starts with the plain texts.
TEST_F(PressurePages, EquationKeysForTheRestOfTheRun) {
    e().report.rtfFlag = 1;
    cylinder();
    RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
    auto f = page("V_CO0020");
    EXPECT_EQ(f[15], "EQUATION00435");
    EXPECT_EQ(f[19], "EQUATION00567") << "an ASME run: Appendix 1-1 on the outside radius";

    log_.clear();
    head(6.f);
    rec(w::RatioOrAngle) = 45.f;
    rec(w::LimitAngle) = 30.f;
    RPRSIN(e(), "DO ", 1, 1, 0, "CONE");
    f = page("V_CO0026");
    EXPECT_EQ(f[30], "EQUATION00432") << "the key takes the place of the closing \"=\"";

    log_.clear();
    head(2.f);
    rec(w::RatioOrAngle) = 1.9f;
    RPRSIN(e(), "DO ", 1, 1, 0, "HEAD");
    f = page("V_CO0022");
    EXPECT_EQ(f[20], "EQUATION00439");
    EXPECT_EQ(f[22], "EQUATION00440");

    log_.clear();
    e().report.rtfFlag = 0;
    cylinder();
    RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
    f = page("V_CO0020");
    EXPECT_EQ(f[19], "EQUATION00567") << "the formulas stay keys for the rest of the run";
    EXPECT_EQ(f[15], "De") << "the label follows the report of the call";

    newRun();
    cylinder();
    RPRSIN(e(), "DO ", 1, 1, 0, "SHELL");
    EXPECT_EQ(page("V_CO0020")[19], "P*(De/2) / (f*z+0.4*P) + CAI+CAO+Tol");
}

}  // namespace pressure_pages_test
}  // namespace
}  // namespace kalvo
