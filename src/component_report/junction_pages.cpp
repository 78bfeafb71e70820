// The cone-to-cylinder junction of a conical component or conical nozzle neck in the RUVOZ
// form: the design data of the two joined parts with the cylinder thickness Ecyl the
// junction requires and the clause that gives it, and, for a small end checked by its
// areas, the reinforcement data and the areas and forces of the junction. Everything is printed as the junction
// check stored it; the formula texts print as text in plain and rich-text reports alike.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/records/conejunc.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace w = conejunc::printed;

// The junction formulas of the required cylinder thickness and their clauses.
struct JunctionFormula {
    std::string_view text, clause;
};
// On the inside diameter (diameter basis 2.0) and on the outside diameter De1.
constexpr JunctionFormula kOnDi = {"Ecyl =    P*Di /(2*fm*zcyl-P) + CAI+CAO+Tol        =",
                                   "C2.1.4.2a"};
constexpr JunctionFormula kOnDe1 = {"Ecyl =    P*De1/(2*fm*zcyl+P) + CAI+CAO+Tol        =",
                                    "C2.1.4.2c"};
// A cone steeper than the angle limit: the fm formula and the C2 formula of clause C2.3.6.2a.
constexpr JunctionFormula kSteepFm = {kOnDe1.text, "C2.3.6.2a"};
constexpr JunctionFormula kSteepC2 = {"Ecyl = C2*P*De1/(2*fm+P) + CAI+CAO+Tol             =",
                                      "C2.3.6.2a"};
constexpr float kBasisOnDi = 2.f;

constexpr std::int64_t kPages = 3;
constexpr std::array<std::string_view, kPages> kKeys = {"V_CO0027", "V_CO0028", "V_CO0029"};
constexpr std::string_view kLength = "D00L01", kStress = "D00L28";
// A pressure: one decimal, three in SI and metric reports (N/mm2 beside a MAWP row in bar).
constexpr std::string_view kCarries = "E00A1300";

class JunctionPage : public pageline::NozzlePage {
  public:
    JunctionPage(Engine& e, std::string_view code, std::string_view title)
        : NozzlePage(e, code), r_(e.store.in), title_(title),
          ruvoz_(code::is(e.master.M(cells::general::DesignCodeSpec), code::DesignCode::Ruvoz)) {}

    float word(long n) const { return r_(n); }
    std::string materialName(long n) {
        float temperature = 0.f;
        PROP(engine(), propcode::Text40, word(n), temperature, 0.f, 0.f);
        return std::string(engine().materials.matProp.text.view());
    }
    JunctionPage& length(std::string_view token, long n) {
        value(token, word(n), kLength);
        return *this;
    }
    JunctionPage& lengths(std::string_view token, std::initializer_list<long> ns) {
        for (const long n : ns) length(token, n);
        return *this;
    }
    JunctionPage& stress(long n) {
        value("E00A0200", word(n), kStress);
        return *this;
    }
    // The title, the two materials, pressure, temperature and radiography text.
    JunctionPage& heading(long secondMaterial) {
        const std::string first = materialName(w::Material43);
        const std::string second = materialName(secondMaterial);
        start()
            .text("W00L24", title_)
            .text("W00L40", first)
            .text("W00L40", second)
            .value("E00A0300", word(w::Pressure), kStress)
            .value("E00A1100", word(w::Temperature), "D00L11")
            .text("W00L08", pageline::radiographyText(engine(), word(w::Radiography)));
        return *this;
    }
    JunctionPage& angle() {
        value("E00A2200", word(w::Alpha)).text("W00L03", "Deg");
        return *this;
    }
    // A formula line with its clause: a RUVOZ clause under the RUVOZ rules, "-" under any
    // other design code (the ASME jobs take the same check; no paragraph of theirs holds
    // these formulas).
    JunctionPage& junctionLine(const JunctionFormula& f, long ecyl) {
        text("W00L52", f.text)
            .value("E00A3200", word(ecyl), kLength)
            .text("W00L09", ruvoz_ ? f.clause : std::string_view("-"));
        return *this;
    }

    // Design data and the required cylinder thickness at the junction.
    void designData() {
        heading(w::Material42).length("E00A3100", w::Length4);
        angle().lengths("E00A3100", {w::Length31, w::Length47}).stress(w::Stress8);
        value("E00L2200", word(w::Factor12));
        stress(w::Stress7).value("E00L2200", word(w::Factor33));
        stress(w::Stress10).value("E00L4400", word(w::Coefficient));
        lengths("E00A3100", {w::Length14, w::Length46});
        if (word(w::Alpha) > word(w::AlphaLimit)) {
            junctionLine(kSteepFm, w::EcylFm).junctionLine(kSteepC2, w::EcylC2);
        } else {
            junctionLine(word(w::DiameterBasis) == kBasisOnDi ? kOnDi : kOnDe1, w::EcylFm);
            token("B01").token("B01").token("B01");
        }
        length("E00A3200", w::Length44);
        carries(w::LargeEndCarries);
    }
    // The pressure up to which the end carries its load with the walls as built (a dash
    // where no pressure makes it fail); the cone's MAWP is at most this.
    void carries(long n) { positiveOrDash(kCarries, word(n), kStress); }
    // The reinforcement data.
    void reinforcement() {
        heading(w::Material41).length("E00A3200", w::Length48);
        angle().lengths("E00A3200", {w::Length23, w::Length21, w::Length34, w::Length37,
                                     w::Length35, w::Length38, w::Length36, w::Length39});
        stress(w::Stress7).stress(w::Stress9);
        value("E00L2200", word(w::Factor11)).value("E00L2200", word(w::Factor13));
        lengths("F00A3200",
                {w::Length17, w::Length18, w::Length22, w::Length23, w::Length19, w::Length20});
    }
    // Whether the record holds the area check of a small end: a large end is checked by its
    // thicknesses alone and has no reinforcement lengths, areas or forces to print.
    bool hasAreaCheck() const {
        for (const long n : {w::Area24, w::Area25, w::Area26, w::Force27, w::Force28})
            if (word(n) != 0.f) return true;
        return false;
    }
    // The areas and forces.
    void areasAndForces() {
        start().text("W00L24", title_);
        for (const long n : {w::Area24, w::Area25, w::Area26}) value("E00A8200", word(n), "D00L03");
        for (const long n : {w::Force27, w::Force28}) value("E00A8100", word(n), "D00L33");
        carries(w::SmallEndCarries);
    }

  private:
    const CompRecord& r_;
    std::string_view title_;
    bool ruvoz_;
};

}  // namespace

void RCONJN(Engine& e, std::int64_t /*key: the caller has read the record*/,
            std::string_view code, std::string_view title) {
    const std::string c = pageline::code3(code);
    const bool forward = pageline::pagesForward(c);
    JunctionPage page(e, c, title);
    const std::int64_t pages = page.hasAreaCheck() ? kPages : 1;
    std::int64_t n = 1;
    for (int shown = 0;; ++shown) {
        // A reader paging back and forth is stopped after a bounded number of pages.
        if (shown == pageline::kMaxPagesPerCall) {
            hostStatusLine(e, 1, "Junction pages: paging stopped after 1000 pages");
            return;
        }
        if (forward) {
            e.report.nav.reply.assign(" ");
            if (n == 1) NEWPAG(e, 1, -2);
        }
        if (n == 1)
            page.designData();
        else if (n == 2)
            page.reinforcement();
        else
            page.areasAndForces();
        page.integer("I00L", n).integer("I00L", pages);
        const char reply = page.handOver(kKeys[static_cast<std::size_t>(n - 1)]);
        if (reply == '3') return;
        if (reply == '7') {
            if (n == 1) return;
            --n;
            continue;
        }
        if ((reply != '8' && !forward) || n == pages) return;
        ++n;
    }
}

}  // namespace kalvo
