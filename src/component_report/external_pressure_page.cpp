// The external-pressure page of a pressure component in the detailed report: the design
// data, the geometry ratios L/Do and Do/t (or Ro/t of a formed head), the chart factors A
// and B with the material chart and curve they came from, and the allowable external
// pressure with the formula that gave it, with the paragraphs of the job's rules (clauses
// C4.9.1 and C4.9.2 of the RUVOZ rules, Figure G and the material charts of ASME Section II
// Part D; "-" under other rules); under the Division 2 forms, the Division 2 check.
// Every number is printed as the external-pressure calculation stored it in the record;
// the page only chooses its texts. The shell's page is followed by its stiffening-ring page.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/records/extpressrec.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/charts.h"
#include "extpress/rings.h"
#include "materials/notdesigned.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"

namespace kalvo {

namespace {

namespace w = extrec;

// The formulas of the allowable pressure and of factor A, with their equation keys (the
// rich-text report prints the key's formula in their place).
enum Formula { kThinB, kThinElastic, kFactorA, kHeadB, kHeadElastic, kThickB, kThickElastic };
struct FormulaText {
    std::string_view text, key;
};
constexpr std::array<FormulaText, 7> kFormulas = {{
    {"4*B/(3*DeE)", "EQUATION00442"},
    {"2*A*ME/(3*DeE)", "EQUATION00443"},
    {"1.1/DeE**2", "EQUATION00444"},
    {"B/ReE", "EQUATION00445"},
    {"0.0625*ME/(ReE**2)", "EQUATION00446"},
    {"B*((2.167/DeE)-0.0833)", "EQUATION00447"},
    {"(2*f/DeE)*(1-1/DeE)", "EQUATION00448"},
}};
// The rules whose paragraphs the page names: the RUVOZ clauses (design code 2, as the
// pressure pages name them), the ASME figures of Section II Part D, Subpart 3 (UG-28), or
// none ("-").
enum class Rules { Ruvoz, Asme, Other };
Rules rulesOf(const Engine& e) {
    const float designCode = e.master.M(cells::general::DesignCodeSpec);
    if (code::is(designCode, code::DesignCode::Ruvoz)) return Rules::Ruvoz;
    if (code::is(designCode, code::DesignCode::Asme)) return Rules::Asme;
    return Rules::Other;
}
constexpr std::string_view kNoClause = "-";

// Factor A read from the geometry chart of the clause; under ASME, Figure G.
constexpr std::string_view kChartA = "C4.9.1)";
constexpr std::string_view kAsmeChartA = "Fig. G";
// The material chart: the clause, then the 3-character label of the chart's curve.
constexpr std::string_view kMaterialChart = "C4.9.2)";
constexpr std::string_view kUnknownCurve = "?\?)";

// The curve labels of the four chart series, by curve number from 1.
constexpr std::array<std::string_view, 10> kSeries1 = {"1) ", "2) ", "3) ", "?\?)", "?\?)",
                                                       "?\?)", "?\?)", "?\?)", "?\?)", "?\?)"};
constexpr std::array<std::string_view, 5> kSeries2 = {"11)", "12)", "13)", "14)", "?\?)"};
constexpr std::array<std::string_view, 49> kSeries3 = [] {
    std::array<std::string_view, 49> t{};
    t.fill(kUnknownCurve);
    t[0] = "47)";
    t[1] = "22)";
    t[5] = "46)";
    t[6] = "48)";
    t[7] = "49)";
    t[9] = "38)";
    t[10] = "39)";
    t[11] = "40)";
    t[13] = "41)";
    t[21] = "59)";
    t[24] = "55)";
    t[26] = "15)";
    t[27] = "60)";
    t[32] = "54)";
    t[39] = "52)";
    return t;
}();
constexpr std::array<std::string_view, 2> kSeries4 = {"?\?)", "?\?)"};

// Do/t at which factor A comes from the formula instead of the chart (below it), and at
// which the thin-shell formulas of Pa take over (from it on).
constexpr float kFormulaADeE = 4.f;
constexpr float kThinDeE = 10.f;
// The two ellipsoidal heads the ratio text names.
constexpr float kRatio2 = 2.f, kRatio19 = 1.9f;
// The standard torispherical head: crown radius = Do, knuckle radius = Do / 10.
constexpr float kKnuckleFraction = 10.f;

// The integer part of a stored number when it lies in [lo, hi]; 0 otherwise.
int wholeIn(float v, int lo, int hi) {
    if (!(v >= static_cast<float>(lo) && v < static_cast<float>(hi) + 1.f)) return 0;
    return static_cast<int>(v);
}

// The chart reference: "C4.9.2)" and the label of `curve` in the table of `series`
// ("?\?)" for a curve the table does not hold); a series outside 1 to 4 names no curve.
std::string chartReference(float series, float curve) {
    std::string ref(kMaterialChart);
    ref.resize(11, ' ');
    const auto label = [&](auto const& table) {
        const int c = wholeIn(curve, 1, static_cast<int>(table.size()));
        return c == 0 ? kUnknownCurve : table[static_cast<std::size_t>(c - 1)];
    };
    std::string_view l;
    switch (wholeIn(series, 1, 4)) {
        case 1: l = label(kSeries1); break;
        case 2: l = label(kSeries2); break;
        case 3: l = label(kSeries3); break;
        case 4: l = label(kSeries4); break;
        default: return ref;
    }
    ref.replace(7, 3, l);
    return ref;
}

// The ASME material chart of chart `series` and `curve` (see chartName); "-" for a chart
// the series does not hold.
std::string asmeChartName(float series, float curve) {
    const int sr = wholeIn(series, 1, 6), c = wholeIn(curve, 1, 50);
    const std::string name = sr == 0 || c == 0 ? std::string() : chartName(100 * sr + c);
    return name.empty() ? std::string(kNoClause) : name;
}

// The page of one variant: its key and its writer.
class ExternalPage : public pageline::NozzlePage {
  public:
    ExternalPage(Engine& e, std::string_view code, std::string_view title,
                 std::string_view material, bool keys)
        : NozzlePage(e, code), r_(e.store.in), title_(title), material_(material), keys_(keys),
          rules_(rulesOf(e)), notChecked_(r_(w::CheckState) == w::kCheckNotMade) {}

    // A check that could not be made (no chart value, no B given): its results print
    // "N/D", never a number of another rule.
    bool notChecked() const { return notChecked_; }
    ExternalPage& result(std::string_view token, long n, std::string_view unitToken) {
        if (notChecked_)
            text("W00L04", NotDesignedText(engine()));
        else
            value(token, word(n), unitToken);
        return *this;
    }

    float word(long n) const { return r_(n); }
    float pressure() const { return std::fabs(r_(w::Pressure)); }
    std::string_view formula(Formula f) const {
        const FormulaText& t = kFormulas[static_cast<std::size_t>(f)];
        return keys_ ? t.key : t.text;
    }
    // The Pa formula of a formed head: by the chart's factor B, or the elastic formula when
    // A lies left of the material curve (B stored as 0).
    std::string_view headFormula() const {
        return formula(word(w::FactorB) == 0.f ? kHeadElastic : kHeadB);
    }

    ExternalPage& open() {
        start().text("W00L24", title_);
        return *this;
    }
    // Material, external design pressure, design temperature and radiography class.
    ExternalPage& designData() {
        text("W00L40", material_)
            .value("E00A2400", pressure(), "D00L28")
            .value("E00A1100", word(w::Temperature), "D00L11")
            .text("W00L08", radiography(0));
        return *this;
    }
    ExternalPage& length(std::string_view token, long n) {
        value(token, word(n), kLength);
        return *this;
    }
    // Factor A, the material chart and curve (the clause of the job's rules), factor B.
    ExternalPage& chartFactors() {
        const float series = word(w::ChartSeries), curve = word(w::ChartCurve);
        std::string chart(kNoClause);
        if (rules_ == Rules::Ruvoz) chart = chartReference(series, curve);
        if (rules_ == Rules::Asme) chart = asmeChartName(series, curve);
        value("E00L6600", word(w::FactorA))
            .text("W00L10", chart)
;
        if (notChecked_)
            text("W00L04", NotDesignedText(engine()));
        else
            value("E00L9900", word(w::FactorB));
        return *this;
    }
    // Where factor A came from: the chart of the job's rules.
    std::string_view chartA() const {
        if (rules_ == Rules::Ruvoz) return kChartA;
        if (rules_ == Rules::Asme) return kAsmeChartA;
        return kNoClause;
    }
    ExternalPage& modulus() {
        value("E00A0000", word(w::Modulus), kStress);
        return *this;
    }
    // The Pa formula, Pa of `paWord` and the design pressure it is held against.
    ExternalPage& allowable(std::string_view paText, long paWord) {
        text("W00L24", paText);
        return allowableOnly(paWord);
    }
    // Pa of `paWord` and the design pressure, where the page prints the formula itself.
    ExternalPage& allowableOnly(long paWord) {
        result("F00A2400", paWord, kStress).value("F00A2400", pressure(), kStress);
        return *this;
    }
    char send(std::int64_t pageNumber, std::int64_t pageCount, std::string_view key) {
        integer("I00L", pageNumber).integer("I00L", pageCount);
        return handOver(key);
    }
    // Four characters of the radiography text from character `from` (0-based).
    std::string radiography(std::size_t from) const {
        return pageline::radiographyText(engine(), word(w::Radiography)).substr(from, 4);
    }

    static constexpr std::string_view kLength = "D00L01", kStress = "D00L28";

  private:
    const CompRecord& r_;
    std::string_view title_, material_;
    bool keys_;
    Rules rules_;
    bool notChecked_;
};

// Cylinder and cone: factor A by formula or chart, and the Pa formula by Do/t and B.
struct ShellTexts {
    std::string_view aSource, pa;
};
ShellTexts shellTexts(const ExternalPage& p, float deE) {
    const bool elastic = p.word(w::FactorB) == 0.f;
    ShellTexts t;
    t.aSource = deE < kFormulaADeE ? p.formula(kFactorA) : p.chartA();
    if (deE >= kThinDeE)
        t.pa = p.formula(elastic ? kThinElastic : kThinB);
    else
        t.pa = p.formula(elastic ? kThickElastic : kThickB);
    return t;
}

// The formed-head page of shape codes 5 and 7: the outside radius and Ro/t in the forms of
// the shape's page.
void formedHeadPage(ExternalPage& p, std::string_view roToken, std::string_view reEToken) {
    p.open().designData();
    p.length("E00A3200", w::InsideCa)
        .length("E00A8200", w::OutsideDiameter)
        .length("E00A3200", w::OutsideCa)
        .length(roToken, w::HeadRo)
        .length("E00A3200", w::Tolerance)
        .length("E00A8200", w::Thickness)
        .length("E00A3200", w::ThicknessUsed)
        .value(reEToken, p.word(w::ReE));
    p.modulus().chartFactors().result("E00A3200", w::RequiredThickness, ExternalPage::kLength);
    p.allowable(p.headFormula(), w::AllowablePa);
}

// ---- The Division 2 check (ASME VIII Division 2, 4.4) ----
//
// Under the Division 2 forms the allowable pressure Pa of the record is the Division 2
// check's (elastic buckling stress Fhe, predicted buckling stress Fic, design factor FS,
// Fha = Fic / FS), not the chart rule's: its page prints that method with its own terms.

namespace d2 = extrec::div2;
namespace dc = extrec::div2cover;

// The page keys: a cylinder, tube or nozzle neck; the kettle reducer as its equivalent
// cone; a cover as a spherical shell.
constexpr std::string_view kDiv2CylinderPage = "V_CO0150", kDiv2ConePage = "V_CO0151",
                           kDiv2SpherePage = "V_CO0152";
constexpr float kDiv2Marker = 2.f;

// The ranges of the check, as it takes them.
std::string_view bucklingCoefficientText(float mx, float mxLimit) {
    if (mx <= 1.5f) return "Ch = 1.0";
    if (mx <= 13.f) return "Ch = 0.92/(Mx-0.579)";
    if (mx < mxLimit) return "Ch = 1.12*Mx**(-1.058)";
    return "Ch = 0.55*t/Do";
}
std::string_view cylinderFicText(float ratio) {
    if (ratio >= 2.439f) return "Fic = Fy";
    if (ratio > 0.552f) return "Fic = 0.7*Fy*(Fhe/Fy)**0.4";
    return "Fic = Fhe";
}
std::string_view sphereFicText(float ratio) {
    if (ratio >= 6.25f) return "Fic = Fy";
    if (ratio > 1.6f) return "Fic = 1.31*Fy/(1.15+Fy/Fhe)";
    if (ratio > 0.55f) return "Fic = 0.18*Fhe+0.45*Fy";
    return "Fic = Fhe";
}
std::string_view designFactorText(float fic, float fy) {
    if (fic <= 0.55f * fy) return "FS = 2.0";
    if (fic < fy) return "FS = 2.407-0.741*Fic/Fy";
    return "FS = 1.667";
}

// The Division 2 page of the record; the page's reply.
char division2Page(ExternalPage& p, std::int64_t component, std::int64_t pageNumber,
                   std::int64_t pageCount) {
    const auto r3 = [&](long w) { return p.word(d2::kRecord3 + w); };
    constexpr std::string_view kLen = ExternalPage::kLength, kStr = ExternalPage::kStress;
    const bool cover = component >= slot::FrontCover && component <= slot::ShellCover;
    p.open().designData();
    if (cover) {
        const float fy = p.word(dc::Fy);
        p.length("E00A8200", w::OutsideDiameter)
            .length("E00A3200", dc::R)
            .length("E00A8200", w::Div2Thickness);
        p.value("E00A0000", p.word(dc::E), kStr).value("E00A0000", fy, kStr);
        p.value("E00A0100", p.word(dc::Fhe), kStr).value("E00L8400", p.word(dc::Ratio));
        p.text("W00L30", sphereFicText(p.word(dc::Ratio)))
            .value("E00A0100", p.word(dc::Fic), kStr)
            .text("W00L30", designFactorText(p.word(dc::Fic), fy))
            .value("E00L8400", p.word(dc::FS))
            .value("E00A0100", p.word(dc::Fha), kStr);
        p.allowableOnly(w::AllowablePa);
        return p.send(pageNumber, pageCount, kDiv2SpherePage);
    }
    const bool cone = component == slot::KettleReducer;
    if (cone) {
        p.value("E00L8100", r3(d2::ConeAngle));
        p.length("E00A8200", d2::kRecord3 + d2::ConeOdLarge)
            .length("E00A8200", d2::kRecord3 + d2::ConeOdSmall)
            .length("E00A8200", d2::kRecord3 + d2::ConeAxial);
    }
    const float fy = r3(d2::Fy2);
    p.value("E00A8200", 2.f * r3(d2::R), kLen);
    p.length("E00A8200", d2::kRecord3 + d2::Length)
        .length("E00A8200", w::Div2Thickness);
    p.value("E00A0000", r3(d2::E), kStr).value("E00A0000", fy, kStr);
    p.value("E00L8400", r3(d2::Mx)).value("E00L8400", r3(d2::MxLimit));
    p.text("W00L30", bucklingCoefficientText(r3(d2::Mx), r3(d2::MxLimit)))
        .value("E00L6600", r3(d2::Ch));
    p.value("E00A0100", r3(d2::Fhe), kStr).value("E00L8400", r3(d2::Ratio));
    p.text("W00L30", cylinderFicText(r3(d2::Ratio)))
        .value("E00A0100", r3(d2::Fic), kStr)
        .text("W00L30", designFactorText(r3(d2::Fic), fy))
        .value("E00L8400", r3(d2::FS))
        .value("E00A0100", r3(d2::Fha), kStr);
    p.allowableOnly(w::AllowablePa);
    return p.send(pageNumber, pageCount, cone ? kDiv2ConePage : kDiv2CylinderPage);
}

}  // namespace

void RPRSEX(Engine& e, std::string_view mode, std::int64_t component, std::int64_t pageNumber,
            std::int64_t pageCount, std::string_view title) {
    RPRSEX(e, mode, component, pageNumber, pageCount, title, RSTRNG);
}

void RPRSEX(Engine& e, std::string_view mode, std::int64_t component, std::int64_t pageNumber,
            std::int64_t pageCount, std::string_view title, const RingPage& ringPage) {
    // Once a run prints rich text, the formulas go as their equation keys for the rest of it.
    if (e.report.rtfFlag > 0) e.componentReport.externalFormulaKeys = true;
    const CompRecord& r = e.store.in;
    float temperature = 0.f;
    PROP(e, propcode::Text40, r(w::Material), temperature, 0.f, 0.f);
    const std::string material(e.materials.matProp.text.view());
    // The variant: the shape code + 1, truncated (shape codes 0 to 7).
    const int variant = wholeIn(r(w::Shape) + 1.f, 1, 8);
    const std::string code = pageline::code3(mode);
    if (pageline::printsAll(code) && pageNumber % 2 != 0) NEWPAG(e, 1, -2);

    ExternalPage p(e, code, title, material, e.componentReport.externalFormulaKeys);
    char reply = ' ';
    // Variants 2 and 5 (no page; the flat end) and a shape outside the codes have no
    // Division 2 page.
    const bool division2 =
        r(w::Div2Method) == kDiv2Marker && variant != 0 && variant != 2 && variant != 5;
    if (division2) {
        reply = division2Page(p, component, pageNumber, pageCount);
    } else {
        switch (variant) {
            case 1: {  // cylinder
                const ShellTexts t = shellTexts(p, r(w::DeE));
                p.open().designData();
                p.length("E00A3200", w::InsideCa)
                    .length("E00A3200", w::DesignLength)
                    .length("E00A3200", w::OutsideCa)
                    .length("E00A8200", w::OutsideDiameter)
                    .length("E00A3200", w::Tolerance)
                    .length("E00A8200", w::Thickness)
                    .length("E00A3200", w::ThicknessUsed)
                    .value("E00L8400", r(w::LOverDo))
                    .value("E00L8400", r(w::DeE))
                    .value("E00A0200", r(w::ThickStress), ExternalPage::kStress);
                p.modulus().text("W00L14", t.aSource);
                p.chartFactors().result("E00A3200", w::RequiredThickness, ExternalPage::kLength);
                p.allowable(t.pa, w::AllowablePa);
                reply = p.send(pageNumber, pageCount, "V_CO0021");
                break;
            }
            case 3: {  // ellipsoidal head
                const float ratio = r(w::RatioOrAngle);
                const std::string_view ratioText =
                    ratio == kRatio2 ? "(2/1)" : (ratio == kRatio19 ? "(1.9/1)" : " ");
                p.open().text("W00L07", ratioText);
                p.designData()
                    .length("E00A3200", w::InsideCa)
                    .value("E00L8800", r(w::EllipseK0));
                p.length("E00A3200", w::OutsideCa)
                    .length("E00A3200", w::OutsideDiameter)
                    .length("E00A3200", w::Tolerance)
                    .length("E00A8200", w::Thickness)
                    .length("E00A3200", w::ThicknessUsed)
                    .length("E00A3200", w::HeadRo)
                    .value("E00L3200", r(w::ReE))
                    .value("E00A2400", r(w::HeadPaInternal), ExternalPage::kStress);
                p.modulus().chartFactors().result("E00A3200", w::RequiredThickness, ExternalPage::kLength);
                p.allowable(p.headFormula(), w::HeadPaChart);
                reply = p.send(pageNumber, pageCount, "V_CO0023");
                break;
            }
            case 4: {  // torispherical head; the standard proportions are marked
                const float od = r(w::OD);
                const bool standard =
                    r(w::CrownRadius) == od && r(w::KnuckleRadius) == od / kKnuckleFraction;
                p.open();
                if (standard)
                    p.text("W00L08", "(G.R.C.)");
                else
                    p.text("W00L03", "   ");
                p.designData()
                    .length("E00A3200", w::InsideCa)
                    .length("E00A8200", w::OutsideDiameter)
                    .length("E00A3200", w::OutsideCa)
                    .length("E00A8200", w::HeadRo)
                    .length("E00A3200", w::Tolerance)
                    .length("E00A8200", w::Thickness)
                    .length("E00A3200", w::ThicknessUsed)
                    .value("E00L3200", r(w::ReE));
                p.modulus()
                    .chartFactors()
                    .value("E00A2400", r(w::HeadPaInternal), ExternalPage::kStress);
                p.result("E00A3200", w::RequiredThickness, ExternalPage::kLength);
                p.allowable(p.headFormula(), w::HeadPaChart);
                reply = p.send(pageNumber, pageCount, "V_CO0025");
                break;
            }
            case 5: {  // flat end: the design pressure and temperature of the external check
                p.open()
                    .text("W00L40", material)
                    .value("E00A0300", p.pressure(), ExternalPage::kStress)
                    .value("E00A1100", r(w::Temperature), "D00L11")
                    .text("W00L08", p.radiography(20))
                    .value("E00L2200", r(w::FlatEfficiency))
                    .value("E00A0200", r(w::FlatStress), ExternalPage::kStress);
                p.length("E00A8200", w::FlatInsideCa)
                    .length("E00A8200", w::FlatOutsideCa)
                    .length("E00A8200", w::OD)
                    .value("E00L8200", r(w::FlatRatio21));
                p.length("E00A3200", w::FlatCalculated)
                    .length("E00A8200", w::FlatActual)
                    .length("E00A2200", w::FlatLength8)
                    .length("E00A3200", w::FlatLength10);
                reply = p.send(pageNumber, pageCount, "V_AC0009");
                break;
            }
            case 6:  // head form of shape code 5
                formedHeadPage(p, "E00A8200", "E00L8200");
                reply = p.send(pageNumber, pageCount, "V_CO0035");
                break;
            case 7: {  // cone: the equivalent cylinder te, Le and DL/te
                const ShellTexts t = shellTexts(p, r(w::ConeDeE));
                p.open().value("E00A8100", r(w::RatioOrAngle)).text("W00L04", "Deg)");
                p.designData()
                    .length("E00A3200", w::InsideCa)
                    .length("E00A8200", w::OutsideDiameter)
                    .length("E00A3200", w::OutsideCa)
                    .length("E00A8200", w::SmallEndDiameter)
                    .length("E00A3200", w::Tolerance)
                    .length("E00A8200", w::DesignLength)
                    .length("E00A8200", w::Thickness)
                    .length("E00A3200", w::ThicknessUsed)
                    .length("E00A8800", w::ConeTe)
                    .length("E00A8800", w::ConeLe)
                    .value("E00L8800", r(w::ConeDeE));
                p.modulus().text("W00L14", t.aSource);
                p.chartFactors().allowable(t.pa, w::AllowablePa);
                reply = p.send(pageNumber, pageCount, "V_CO0030");
                break;
            }
            case 8:  // head form of shape code 7
                formedHeadPage(p, "E00A3200", "E00L3200");
                reply = p.send(pageNumber, pageCount, "V_CO0033");
                break;
            default:  // no external-pressure page for this shape
                return;
        }
    }

    // The shell's stiffening rings, on the page after this one, unless the reader ended the
    // section or paged back.
    if (component == slot::Shell && r(w::RingCount) > 0.f && reply != '3' && reply != '7')
        ringPage(e, mode, pageNumber + 1, pageCount);
}

}  // namespace kalvo
