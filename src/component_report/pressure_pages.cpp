// The internal-pressure page of a pressure component in the detailed report: the design data
// and material, the allowances, the thickness formula of the component's shape with the clause
// of the RUVOZ rules it comes from, and the required and nominal thicknesses. Every value is
// printed as the component record holds it (the record is in the run's units already; each
// value with a unit is followed by the unit label of the report's unit system).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "components/walls/endformulas.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/records/pressurerec.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"

namespace kalvo {

namespace {

namespace w = prsrec;
using code::Shape;

// Value tokens: a thickness, a diameter or radius, a stress, a number without unit; and the
// unit labels of a length, a stress or pressure and a temperature.
constexpr std::string_view kThk = "E00A3200", kDia = "E00A8200", kRadius = "E00A3300";
constexpr std::string_view kLength = "D00L01", kStress = "D00L28", kTemperature = "D00L11";

// The thickness formulas of the pages, as plain text and as the equation key the rich-text
// report prints in their place.
struct Formula {
    std::string_view text, key;
};
enum FormulaId {
    CylinderDi,    // cylinder on the inside diameter
    CylinderDe,    // cylinder on the outside diameter
    ConeDi,        // cone on the inside diameter
    ConeDe,        // cone on the outside diameter
    JunctionDi,    // large-end junction by the fm formula, inside diameter
    JunctionDe,    // large-end junction by the fm formula, outside diameter
    JunctionE1,    // large-end junction thickness E1
    SphereRadius,  // sphere on the inside radius
    SphereDe,      // sphere on the outside diameter
    AsmeCylinderDi,  // ASME cylinder on the inside radius (UG-27(c)(1))
    AsmeCylinderDe,  // ASME cylinder on the outside radius (Appendix 1-1)
    AsmeConeDi,      // ASME cone on the inside diameter (UG-32(g))
    AsmeConeDe,      // ASME cone on the outside diameter (Appendix 1-4(e))
    AsmeLongitudinal,  // ASME cylinder, longitudinal stress (UG-27(c)(2))
};
constexpr std::array<Formula, 14> kFormulas = {{
    {"P*Di / (2*f*z-P) + CAI+CAO+Tol", "EQUATION00426"},
    {"P*De / (2*f*z+P) + CAI+CAO+Tol", "EQUATION00427"},
    {"P*Di / ((2*f*z-P)*COS(Alpha)) + CAI+CAO+Tol", "EQUATION00428"},
    {"P*De / ((2*f*z+P)*COS(Alpha)) + CAI+CAO+Tol", "EQUATION00429"},
    {"P*Di /((2*fm*z-P)*COS(Alpha)) + CAI+CAO+Tol", "EQUATION00430"},
    {"P*De1/((2*fm*z+P)*COS(Alpha)) + CAI+CAO+Tol", "EQUATION00431"},
    {"E1 = C2*P*De1/(2*fm+P) + CAI+CAO+Tol", "EQUATION00432"},
    {"P*R  / (2*f*z-0.5*P) + CAI+CAO+Tol", "EQUATION00433"},
    {"P*De / (4*f*z+P) + CAI+CAO+Tol", "EQUATION00434"},
    {"P*(Di/2) / (f*z-0.6*P) + CAI+CAO+Tol", "EQUATION00566"},
    {"P*(De/2) / (f*z+0.4*P) + CAI+CAO+Tol", "EQUATION00567"},
    {"P*Di/((2*f*z-1.2*P)*COS(Alpha))+CAI+CAO+Tol", "EQUATION00568"},
    {"P*De/((2*f*z+0.8*P)*COS(Alpha))+CAI+CAO+Tol", "EQUATION00569"},
    {"P*(Di/2) / (2*f*zc+0.4*P) + CAI+CAO+Tol", "EQUATION03240"},
}};
constexpr std::size_t kFormulaWidth = 43;
// The E1 formula is a field of 52 characters that closes with "=" in its last character.
constexpr std::size_t kE1Width = 52;

// The texts of one call: the diameter label and the radius texts of an ellipsoidal head, each
// with the equation key that stands for it in the rich-text report.
constexpr Formula kLabelDi = {"Di", "EQUATION00436"}, kLabelDe = {"De", "EQUATION00435"},
                  kLabelRadius = {" R", "EQUATION00441"};
constexpr Formula kKnuckleGeneral = {"Di*(1/(2*(Di/(2*hi)))-0.08) ", "EQUATION00437"},
                  kCrownGeneral = {"Di*(0.44*(Di/(2*hi)) + 0.02)", "EQUATION00438"},
                  kKnuckle19 = {"0.183*Di", "EQUATION00439"},
                  kCrown19 = {"0.856*Di", "EQUATION00440"};

constexpr std::string_view kJunctionClause = "C2.3.6.2b";

// The rule that set a head's thickness, or gives its maximum allowable pressure (record 3,
// headrule codes 1 to 9), and the formula of the thickness by it.
struct HeadRuleText {
    std::string_view name, formula;
};
constexpr std::array<HeadRuleText, 13> kHeadRules = {{
    {"-", "-"},
    {"UG-32(d), Appendix 1-4(c)", "t = P*D*K / (2*S*E - 0.2*P) + c"},
    {"Appendix 1-4(c) on Do", "t = P*Do*K / (2*S*E + 2*P*(K-0.1)) + c"},
    {"UG-32(e), Appendix 1-4(d)", "t = P*L*M / (2*S*E - 0.2*P) + c"},
    {"Equivalent torispherical end", "e = max(es, ey, eb) + c"},
    {"Crown, knuckle and chart check", "P <= min(Ps, Py, Pb) at t - c"},
    {"UG-34(c)(2)", "t = d*SQRT(C*P / (S*E)) + c"},
    {"Flat end welded to its shell", "e = max(ea, eb) + c"},
    {"Formula of the shape", "-"},
    {"Crown, knuckle and chart forms", "-"},
    {"Cone wall", "-"},
    {"Cone-to-cylinder junction", "-"},
    {"Knuckle check, Division 2 forms", "P <= Pa = min(Pck/1.5, Pac) at t - c"},
}};
const HeadRuleText& headRule(float code) {
    const float c = code;
    if (!(c >= 0.f && c < static_cast<float>(kHeadRules.size()))) return kHeadRules[0];
    return kHeadRules[static_cast<std::size_t>(c)];
}
constexpr std::string_view kRuleToken = "W00L32", kFormulaToken = "W00L40";

// The pressure a cone's wall carries, P = 2 f z e cos(a) / (D -+ k e cos(a)): under ASME
// VIII-1 on the cone's own diameter (Appendix 1-4(e) on De, UG-32(g) on Di), under the other
// codes on the diameter D_K of the wall away from the junction.
struct ConeForm {
    std::string_view pressure, diameter;
};
constexpr ConeForm kConeAsmeDe = {"2*f*z*e*COS(Alpha) / (De - 0.8*e*COS(Alpha))",
                                  "Diameter De of the formula, Appendix 1-4(e)"};
constexpr ConeForm kConeAsmeDi = {"2*f*z*e*COS(Alpha) / (Di + 1.2*e*COS(Alpha))",
                                  "Diameter Di of the formula, UG-32(g)"};
constexpr ConeForm kConeDe = {"2*f*z*e*COS(Alpha) / (DK - e*COS(Alpha))",
                              "DK = De - 2*l*SIN(Alpha), l = SQRT((De-e)*e/COS(Alpha))"};
constexpr ConeForm kConeDi = {"2*f*z*e*COS(Alpha) / (DK + e*COS(Alpha))",
                              "DK = Di - 2*l*SIN(Alpha), l = SQRT((Di+e)*e/COS(Alpha))"};
const ConeForm& coneForm(bool asme, bool onDe) {
    if (asme) return onDe ? kConeAsmeDe : kConeAsmeDi;
    return onDe ? kConeDe : kConeDi;
}
// A pressure the head carries: one decimal (two in SI and metric reports); a cone's, whose
// page prints the design pressure in N/mm2 beside a MAWP row in bar, three in SI reports.
constexpr std::string_view kPressure = "E00A1200", kConePressure = "E00A1300";

// Ratios of a torispherical head that make it a standard head: R = D and r = 0.1 D within 1 %.
constexpr float kStandardTolerance = 0.01f;
constexpr float kStandardKnuckle = 0.1f;

// The radiography texts: entry (code + 19) of the 24-character texts of the summary set.
constexpr int kRadiographySection = 3, kRadiographyOffset = 19, kRadiographyTexts = 50;

// A page of the internal-pressure set: the record words of CompRecIn in their forms, the two
// design groups, the page numbers; the page goes with the report's second line and leaves
// the page layer's reply in RptNav.
class PressurePage : public BasicPageLine<PressurePage> {
  public:
    PressurePage(Engine& e, std::string_view code)
        : BasicPageLine(e, code, SecondLine::Held),
          ruvoz_(code::is(e.master.M(cells::general::DesignCodeSpec), code::DesignCode::Ruvoz)) {}

    float word(long n) const { return engine().store.in(n); }

    // A record word with its length label; a thickness unless another form is given.
    PressurePage& length(long n, std::string_view token = kThk) {
        return value(token, word(n), kLength);
    }
    // A record word that the wall calculation fills under the RUVOZ rules alone (the end
    // thicknesses es, ey, eb, the factor beta, the height hi, the shell's stress, the
    // strength values and their factors): a dash in its field under any other design code,
    // where the word holds something else or nothing.
    PressurePage& ruvozValue(std::string_view token, long n, std::string_view unitToken = {}) {
        if (!ruvoz_) return dash();
        return unitToken.empty() ? value(token, word(n)) : value(token, word(n), unitToken);
    }
    PressurePage& ruvozLength(long n) { return ruvozValue(kThk, n, kLength); }
    // A value of the equivalent torispherical end (e_s, e_y, e_b, beta): under the RUVOZ rules
    // the record's own word, under every other code the head design's word of the end
    // formulas (a dash where they formed none).
    PressurePage& endValue(std::string_view token, long ruvozWord, long endWord,
                           std::string_view unitToken = {}) {
        const float v = word(ruvoz_ ? ruvozWord : endWord);
        if (ruvoz_) return unitToken.empty() ? value(token, v) : value(token, v, unitToken);
        return unitToken.empty() ? positiveOrDash(token, v) : positiveOrDash(token, v, unitToken);
    }
    PressurePage& endLength(long ruvozWord, long endWord) {
        return endValue(kThk, ruvozWord, endWord, kLength);
    }
    // The rule that set the thickness, its formula, the thickness it asks and the maximum
    // allowable pressure with the rule that gives it.
    PressurePage& ruleName(long n) { return text(kRuleToken, headRule(word(n)).name); }
    PressurePage& ruleFormula() { return text(kFormulaToken, headRule(word(w::Rule)).formula); }
    // The rule block of a formed head: the rule, its formula, factor (K or M) and length (D or
    // L), the thickness it asks, the maximum allowable pressure and its rule.
    PressurePage& ruleBlock() {
        return ruleName(w::Rule)
            .ruleFormula()
            .positiveOrDash("E00L5500", word(w::RuleFactor))
            .positiveOrDash(kDia, word(w::RuleLength), kLength)
            .positiveOrDash(kThk, word(w::RuleThickness), kLength)
            .mawp();
    }
    PressurePage& mawp() {
        return positiveOrDash(kPressure, word(w::HeadMawp), kStress).ruleName(w::MawpRule);
    }
    // A clause of the RUVOZ rules beside its formula: a dash under any other design code,
    // whose wall calculation follows its own paragraphs (UG-27, 1-1 and the like).
    PressurePage& clause(std::string_view token, std::string_view clauseText) {
        return ruvoz_ ? text(token, clauseText) : dash();
    }
    bool ruvoz() const { return ruvoz_; }
    // A strength value or safety factor the allowable stress comes from under the RUVOZ rules
    // (a dash where the record holds none: a stress given, not looked up).
    PressurePage& strength(std::string_view token, long n, std::string_view unitToken = {}) {
        if (!ruvoz_) return dash();
        return unitToken.empty() ? positiveOrDash(token, word(n))
                                 : positiveOrDash(token, word(n), unitToken);
    }
    // The design data: P, the temperature, the radiography text, z, the two strength values
    // and their safety factors (to two decimals: 1.5 and 2.4 rounded to whole numbers would
    // print 2 and 2 beside an f formed with 1.5 and 2.4), and f.
    struct DesignGroup {
        long pressure, temperature, strength1, strength2, factor1, factor2;
    };
    PressurePage& design(const DesignGroup& d, std::string_view radiography) {
        return value("E00A0300", word(d.pressure), kStress)
            .value("E00A1100", word(d.temperature), kTemperature)
            .text("W00L08", radiography)
            .value("E00L2200", word(w::Efficiency))
            .strength("E00A0200", d.strength1, kStress)
            .strength("E00A0200", d.strength2, kStress)
            .strength("E00L2200", d.factor1)
            .strength("E00L2200", d.factor2)
            .value("E00A0200", word(w::Stress), kStress);
    }
    PressurePage& pages(std::int64_t page, std::int64_t count) {
        return integer("I00L", page).integer("I00L", count);
    }
    void send(std::string_view key) { handOver(key, engine().report.nav.reply.c); }

  private:
    bool ruvoz_;
};

// The share of the nominal thickness below which a rated thickness is printed beside it.
constexpr float kRatedMargin = 1.0e-4f;

constexpr PressurePage::DesignGroup kCylinderDesign = {w::CylPressure,  w::CylTemperature,
                                                       w::CylStrength1, w::CylStrength2,
                                                       w::CylFactor1,   w::CylFactor2};
constexpr PressurePage::DesignGroup kHeadDesign = {w::HeadPressure,  w::HeadTemperature,
                                                   w::HeadStrength1, w::HeadStrength2,
                                                   w::HeadFactor1,   w::HeadFactor2};

// The page that the shape code selects: int(code + 1), 1 a cylinder, 3 to 8 the shapes of
// code::Shape from the ellipsoidal head on; any other value (1, a head without this page,
// or a code that is no number) has no page.
enum class PageCase { None, Cylinder, Ellipsoidal, Torispherical, FlatWelded, Flat, Cone, Sphere };
PageCase pageCase(float shape) {
    const float c = shape + 1.0f;
    if (!(c >= 1.f && c < 9.f)) return PageCase::None;
    switch (static_cast<int>(c) - 1) {
        case 0:
            return PageCase::Cylinder;
        case static_cast<int>(Shape::Ellipsoidal):
            return PageCase::Ellipsoidal;
        case static_cast<int>(Shape::Torispherical):
            return PageCase::Torispherical;
        case static_cast<int>(Shape::Flat):
            return PageCase::FlatWelded;
        case static_cast<int>(Shape::SphericallyDished):
            return PageCase::Flat;
        case static_cast<int>(Shape::Conical):
            return PageCase::Cone;
        case static_cast<int>(Shape::Hemispherical):
            return PageCase::Sphere;
        default:
            return PageCase::None;
    }
}

class PressurePages {
  public:
    PressurePages(Engine& e, std::string_view code, std::int64_t key, std::string_view title)
        : e_(e), key_(key), title_(title), page_(e, code), rich_(e.report.rtfFlag > 0) {}

    float word(long n) const { return page_.word(n); }

    // A formula text of its field width, or its equation key once the run has switched them.
    std::string formula(FormulaId id) const {
        const Formula& f = kFormulas[static_cast<std::size_t>(id)];
        if (e_.componentReport.pressureFormulaKeys)
            return padded(f.key, id == JunctionE1 ? kE1Width : kFormulaWidth);
        if (id != JunctionE1) return padded(f.text, kFormulaWidth);
        std::string t = padded(f.text, kE1Width - 1);
        return t + '=';
    }
    // The run's design code is ASME VIII-1 (codes at or below it): the cylinder wall is then
    // UG-27(c)(1) on the inside radius (0.6 P) or Appendix 1-1 on the outside (0.4 P), not
    // the mean-radius form of the other codes.
    bool asme() const {
        return e_.master.M(cells::general::DesignCodeSpec) <= code::real(code::DesignCode::Asme);
    }
    // A label or radius text, or its equation key in the rich-text report.
    std::string_view text(const Formula& f) const { return rich_ ? f.key : f.text; }

    void materialName() {
        float temperature = 0.f;
        PROP(e_, propcode::Text40, word(w::Material), temperature, 0.f, 0.f);
        material_ = std::string(e_.materials.matProp.text.view());
    }
    // The radiography text of the record's code; blank for a code without a text entry.
    std::string radiography() const {
        const float n = word(w::Radiography) + static_cast<float>(kRadiographyOffset);
        if (!(n >= 1.f && n < static_cast<float>(kRadiographyTexts + 1))) return " ";
        return std::string(
            VocabText("V_VVOS", e_.report.vocab.setS.c, kRadiographySection, static_cast<int>(n)));
    }

    // The head of a page: the title, the material name and the design group.
    PressurePage& pageHead(PressurePage::DesignGroup design) {
        return page_.start()
            .text("W00L24", title_)
            .text("W00L40", material_)
            .design(design, radiography());
    }
    PressurePage& pageHeadMarked(std::string_view token, std::string_view mark,
                                 PressurePage::DesignGroup design) {
        return page_.start()
            .text("W00L24", title_)
            .text(token, mark)
            .text("W00L40", material_)
            .design(design, radiography());
    }

    // The thickness the cylinder formula names, "+ CAI+CAO+Tol": the wall's required thickness
    // holds the allowances and, of plate, the extra allowance the Tol line prints; of pipe the
    // Tol line prints the mill under-tolerance, which the required thickness leaves out.
    float formulaThickness() const {
        return word(w::CylFormulaThk) + word(w::CylUnderTolerance);
    }

    // The thickness the maximum allowable pressures take where it is below the nominal one:
    // a wall a rule added after the rating (the UG-16(b) minimum, the margin of a packed
    // floating head's cylinder, the inside diameter a high-pressure closure keeps) that the
    // rating does not credit; 0 (a dash) where the rating takes the nominal thickness.
    float ratedThickness() const {
        const float rated = word(w::CylRatedThk), nominal = word(w::Nominal);
        return rated > 0.f && rated < nominal - kRatedMargin * nominal ? rated : 0.f;
    }

    // The inside diameter of the cylinder formulas: the record's, or where a thickness rated
    // stands, the one of that wall, corroded: De less twice the rated wall less its allowances
    // (the wall a high-pressure closure's kept inside diameter adds is not in it).
    float formulaInsideDiameter() const {
        const float rated = ratedThickness();
        if (!(rated > 0.f)) return word(w::Di);
        return word(w::De) - 2.f * (rated - word(w::InsideCorrosion) -
                                    word(w::OutsideCorrosion) - word(w::Tolerance));
    }

    void cylinder(std::int64_t page, std::int64_t count) {
        const bool onDe = word(w::Basis) == 1.0f;
        pageHead(kCylinderDesign)
            .length(w::TemaMinimum)
            .length(w::InsideCorrosion)
            .length(w::De, kDia)
            .length(w::OutsideCorrosion)
            .text("W00L14", text(onDe ? kLabelDe : kLabelDi))
            .value(kThk, onDe ? word(w::De) : formulaInsideDiameter(), kLength)
            .length(w::Tolerance)
            .positiveOrDash(kThk, ratedThickness(), kLength)
            .text("W00L43", formula(asme() ? (onDe ? AsmeCylinderDe : AsmeCylinderDi)
                                           : (onDe ? CylinderDe : CylinderDi)))
            .value(kThk, formulaThickness(), kLength)
            .clause("W00L10", onDe ? "C2.1.4.3" : "C2.1.4.1");
        // Under the ASME rules the wall for the longitudinal stress beside it (UG-27(c)(2),
        // the circumferential joints' efficiency zc, on the corroded inside radius).
        if (asme() && word(w::CylCircEfficiency) > 0.f)
            page_.text("W00L43", formula(AsmeLongitudinal))
                .value(kThk, word(w::CylLongitudinalThk), kLength)
                .value("E00L2200", word(w::CylCircEfficiency));
        else
            page_.text("W00L43", " ").dash().dash();
        page_.length(w::Nominal).pages(page, count).send("V_CO0020");
    }

    // The inside height hi of the ellipse the radius formulas take, Di / (2 K) on the page's
    // inside diameter, with K the ratio held to the 1.9 to 3 of the end formulas; 0 (a dash)
    // without a diameter.
    float insideHeight() const {
        const float K = std::clamp(word(w::RatioOrAngle), kMinEllipseRatio, kMaxEllipseRatio);
        const float Di = word(w::Di);
        return Di > 0.f ? Di / (2.f * K) : 0.f;
    }

    // The ratio label shows 2:1 and 1.9:1 heads, the two ratios the end formulas name; any
    // other ratio leaves it blank.
    void ellipsoidal() {
        const float ratio = word(w::RatioOrAngle);
        const bool r19 = ratio == 1.9f;
        const std::string_view label = ratio == 2.0f ? "(2/1)" : r19 ? "(1.9/1)" : "";
        pageHeadMarked("W00L07", label, kHeadDesign)
            .length(w::TemaMinimum)
            .value("E00L8800", ratio)
            .length(w::InsideCorrosion)
            .length(w::De, kDia)
            .length(w::OutsideCorrosion)
            .length(w::Di, kDia)
            .length(w::Tolerance)
            .positiveOrDash(kRadius, insideHeight(), kLength)
            .text("W00L28", text(r19 ? kKnuckle19 : kKnuckleGeneral))
            .length(w::EndKnuckleRadius, kRadius)
            .text("W00L28", text(r19 ? kCrown19 : kCrownGeneral))
            .length(w::EndCrownRadius, kRadius)
            .endLength(w::CrownThk, w::EquivalentEs)
            .send("V_CO0022");
        page_.start()
            .endValue("F00L5500", w::Beta, w::EquivalentBeta)
            .endLength(w::CrownThk, w::EquivalentEs)
            .length(w::EndAllowance)
            .endLength(w::KnuckleThk, w::EquivalentEy)
            .endLength(w::BucklingThk, w::EquivalentEb)
            .length(w::Nominal)
            .ruleBlock()
            .send("V_CO0055");
    }

    // A torispherical head is marked standard when R = D and r = 0.1 D within 1 %, D the
    // outside diameter less twice the outside allowance; P/f, with no stress, is a dash.
    void torispherical() {
        const float D = word(w::De) - 2.f * word(w::OutsideCorrosion);
        const bool standard =
            D != 0.f && std::fabs(word(w::CrownRadius) / D - 1.f) < kStandardTolerance &&
            std::fabs(word(w::KnuckleRadius) / D - kStandardKnuckle) < kStandardTolerance;
        const float pf = word(w::Stress) != 0.f ? word(w::HeadPressure) / word(w::Stress) : 0.f;
        const bool pfFormed = word(w::Stress) != 0.f && std::isfinite(pf);
        (standard ? pageHeadMarked("W00L08", "(G.R.C.)", kHeadDesign)
                  : pageHeadMarked("W00L03", "   ", kHeadDesign))
            .length(w::TemaMinimum)
            .valueOrDash(pfFormed, "F00L5500", pf)
            .length(w::InsideCorrosion)
            .endValue("F00L5500", w::Beta, w::EquivalentBeta)
            .length(w::OutsideCorrosion)
            .length(w::De, kDia)
            .length(w::Tolerance)
            .length(w::Di, kDia)
            .length(w::KnuckleRadius, kDia)
            .length(w::CrownRadius, kDia)
            .endLength(w::CrownThk, w::EquivalentEs)
            .length(w::EndAllowance)
            .endLength(w::KnuckleThk, w::EquivalentEy)
            .endLength(w::BucklingThk, w::EquivalentEb)
            .length(w::Nominal)
            .ruleBlock()
            .send("V_CO0024");
    }

    // The flat end welded to its cylinder, the slot three below the end's (covers 5 to 7
    // close the cylinders of slots 2 to 4; a shell cover without a shell cover cylinder
    // closes the shell, or the kettle cylinder). The values of the welded-end formulas are
    // kept for the front (5), rear (6) and shell (7) covers, as the end calculation leaves
    // them: B the
    // ratio e_a / (D sqrt(P/f_min)), C the diameter of the opening in the end, A the
    // coefficient C1, D the thickness e_b = C1 D sqrt(P/f), as calculated (the allowances are
    // in the required thickness). Any other component has none of them, nor has a key
    // without a cylinder slot an adjoining cylinder: a dash stands in their fields.
    void flatWelded() {
        const FlatEndValues* v = nullptr;
        if (key_ >= slot::FrontCover && key_ <= slot::ShellCover)
            v = &e_.walls.heads.flatEnd[static_cast<std::size_t>(key_ - slot::FrontCover)];
        const long adjoining = key_ >= slot::FrontCover && key_ <= slot::ShellCover
                                   ? flatEndCylinder(e_, static_cast<long>(key_))
                                   : static_cast<long>(key_ - 3);
        const bool hasCylinder = adjoining >= 1 && adjoining <= MasterArray::kSlots;
        const float es = hasCylinder
                             ? e_.master.M(col::Thickness, adjoining) -
                                   e_.master.M(cells::cylinder::CylinderAllowance, adjoining) -
                                   word(w::Tolerance)
                             : 0.f;
        // The welded flat end takes the weaker of its own and its shell's stress under the
        // RUVOZ rules and EN 13445 (10.4.4) alike.
        const bool shellStress =
            page_.ruvoz() ||
            code::is(e_.master.M(cells::general::DesignCodeSpec), code::DesignCode::En13445);
        pageHead(kHeadDesign)
            .length(w::InsideCorrosion)
            .valueOrDash(v != nullptr, "E00L4400", v ? v->ratio : 0.f)
            .length(w::OutsideCorrosion)
            .length(w::Di, kDia)
            .value("E00L0200", word(w::Tolerance))
            .valueOrDash(shellStress, kThk, word(w::ShellStress), kStress)
            .valueOrDash(v != nullptr, kThk, v ? v->opening : 0.f, kLength)
            .valueOrDash(shellStress, kThk, std::min(word(w::ShellStress), word(w::Stress)),
                         kStress)
            .valueOrDash(hasCylinder, kThk, es, kLength)
            .valueOrDash(v != nullptr, "E00L5500", v ? v->c1 : 0.f)
            .valueOrDash(v != nullptr, kThk, v ? v->eb : 0.f, kLength)
            .length(w::Calculated)
            .length(w::Nominal, "E00A2200")
            .positiveOrDash("E00L5500", word(w::RuleFactor))
            .positiveOrDash(kDia, word(w::RuleLength), kLength)
            .positiveOrDash(kPressure, word(w::Ug34Pressure), kStress)
            .positiveOrDash("E00L5500", word(w::Ug34Factor))
            .ruleName(w::Rule)
            .mawp()
            .send("V_CO0031");
    }

    // The spherically dished cover of a floating head: its two formulas, e1 = 5 P R / (6 f z)
    // and the sphere's P R / (2 f z - k P) (k = 0.2 under ASME VIII-1, UG-27(d); 0.5 under
    // the other codes), on R = L + CAI, each with its allowances, and the maximum allowable
    // pressure hot and corroded, 6 f z (en - CAI - CAO) / (5 R), as the pressure store holds it.
    void flat(std::int64_t page, std::int64_t count) {
        const bool ruvozRules = page_.ruvoz();
        const std::string_view first = ruvozRules ? "C3.4.4.1a" : asme() ? "App. 1-6" : "-";
        const std::string_view second = ruvozRules ? "C3.4.4.1b" : asme() ? "UG-27(d)" : "-";
        pageHead(kHeadDesign)
            .length(w::TemaMinimum)
            .length(w::De, kDia)
            .length(w::InsideCorrosion)
            .length(w::FlatRadius, kDia)
            .length(w::OutsideCorrosion)
            .length(w::FlatLength, kDia)
            .length(w::Tolerance)
            .length(w::FlatExtRequired)
            .length(w::FlatFirstThk)
            .text("W00L09", first)
            .text("W00L40", asme() ? "P*R / (2*f*z - 0.2*P) + CAI+CAO+Tol"
                                   : "P*R / (2*f*z - 0.5*P) + CAI+CAO+Tol")
            .length(w::FlatSecondThk)
            .text("W00L09", second)
            .positiveOrDash(kPressure, storedMawp(), kStress)
            .length(w::Nominal)
            .pages(page, count)
            .send("V_CO0034");
    }

    // The cone and its large-end junction: above the limit angle the junction takes the E1
    // formula beside the fm formula on the outside diameter.
    void cone(std::int64_t page, std::int64_t count) {
        const bool onDe = word(w::Basis) == 1.0f;
        const float alpha = word(w::RatioOrAngle);
        PressurePage& p = page_.start()
                              .text("W00L24", title_)
                              .value("E00A8100", alpha)
                              .text("W00L04", "Deg)")
                              .text("W00L40", material_)
                              .design(kHeadDesign, radiography())
                              .value("E00A0200", word(w::ConeStress1), kStress)
                              .value("E00A0200", word(w::ConeStress2), kStress)
                              .length(w::TemaMinimum)
                              .value(kDia, alpha)
                              .text("W00L03", "Deg")
                              .length(w::InsideCorrosion)
                              .length(w::ConeLength, kDia)
                              .length(w::OutsideCorrosion)
                              .length(w::De, kDia)
                              .length(w::Tolerance)
                              .length(w::Di, kDia)
                              .value("E00L4400", word(w::ConeRatio))
                              .length(w::ConeJunctionLength, kDia)
                              .text("W00L43", formula(asme() ? (onDe ? AsmeConeDe : AsmeConeDi)
                                                           : (onDe ? ConeDe : ConeDi)))
                              .length(w::FormulaThk)
                              .clause("W00L10", onDe ? "C2.3.4c" : "C2.3.4a");
        if (alpha > word(w::LimitAngle)) {
            p.text("W00L43", formula(JunctionDe))
                .length(w::JunctionFm)
                .clause("W00L09", kJunctionClause)
                .text("W00L52", formula(JunctionE1))
                .length(w::JunctionE1)
                .clause("W00L09", kJunctionClause);
        } else {
            p.text("W00L43", formula(onDe ? JunctionDe : JunctionDi))
                .length(w::JunctionFm)
                .clause("W00L10", kJunctionClause)
                .token("B01")
                .token("B01")
                .token("B01");
        }
        // The pressure the wall carries: the formula of the code on the diameter it takes
        // (under the EN and RUVOZ rules D_K, the wall away from the junction), at the
        // thickness less every allowance the thickness formula adds; the MAWP row is that
        // pressure, or the pressure the cone's junctions carry where it is lower.
        const ConeForm& f = coneForm(asme(), onDe);
        p.text("W00L52", f.pressure)
            .text("W00L60", f.diameter)
            .length(w::ConeMawpThickness)
            .positiveOrDash(kThk, word(w::ConeMawpLength), kLength)
            .positiveOrDash(kDia, word(w::ConeMawpDiameter), kLength)
            .positiveOrDash(kConePressure, word(w::ConeWallMawp), kStress)
            .positiveOrDash(kConePressure, word(w::HeadMawp), kStress)
            .text(kRuleToken, headRule(word(w::ConeMawpRule)).name)
            .length(w::Nominal)
            .pages(page, count)
            .send("V_CO0026");
    }

    void sphere(std::int64_t page, std::int64_t count) {
        const bool onDe = word(w::Basis) == 1.0f;
        pageHead(kHeadDesign)
            .length(w::TemaMinimum)
            .length(w::InsideCorrosion)
            .length(w::De, kDia)
            .length(w::OutsideCorrosion)
            .text("W00L14", text(onDe ? kLabelDe : kLabelRadius))
            .value(kThk, onDe ? word(w::De) : word(w::Di) * 0.5f, kLength)
            .length(w::Tolerance)
            .text("W00L43", formula(onDe ? SphereDe : SphereRadius))
            .length(w::FormulaThk)
            .clause("W00L10", onDe ? "C3.1.6.1" : "C3.1.6.2")
            .length(w::Nominal)
            .pages(page, count)
            .send("V_CO0032");
    }

  private:
    // The maximum allowable pressure hot and corroded the pressure store holds for the page's
    // component; 0 (a dash) for a key that is no component slot.
    float storedMawp() const {
        if (key_ < 1 || key_ > MasterArray::kSlots) return 0.f;
        return e_.mawp.at(mawp::Design, static_cast<int>(key_));
    }

    static std::string padded(std::string_view s, std::size_t width) {
        std::string t(s.substr(0, std::min(s.size(), width)));
        t.resize(width, ' ');
        return t;
    }

    Engine& e_;
    std::int64_t key_;
    std::string title_;
    PressurePage page_;
    bool rich_;
    std::string material_;
};

}  // namespace

void RPRSIN(Engine& e, std::string_view code, std::int64_t key, std::int64_t page,
            std::int64_t count, std::string_view title) {
    if (e.report.rtfFlag > 0) e.componentReport.pressureFormulaKeys = true;
    // Each report page holds the internal-pressure page and the page after it.
    if (pageline::printsAll(pageline::code3(code)) && page % 2 != 0) NEWPAG(e, 1, -2);
    PressurePages p(e, code, key, title);
    p.materialName();
    switch (pageCase(p.word(w::Shape))) {
        case PageCase::Cylinder:
            return p.cylinder(page, count);
        case PageCase::Ellipsoidal:
            return p.ellipsoidal();
        case PageCase::Torispherical:
            return p.torispherical();
        case PageCase::FlatWelded:
            return p.flatWelded();
        case PageCase::Flat:
            return p.flat(page, count);
        case PageCase::Cone:
            return p.cone(page, count);
        case PageCase::Sphere:
            return p.sphere(page, count);
        case PageCase::None:
            return;
    }
}

}  // namespace kalvo
