// The flat-plate pages of the main-component section: the pass-partition plates and the
// longitudinal baffle with the governing plate case marked, the channel turnaround flow
// area after the last pass-partition plate, and the jacket closure page.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/boltedcover.h"
#include "core/records/flowarea.h"
#include "core/records/jacket.h"
#include "core/records/partplate.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"
#include "run/compstore.h"

namespace kalvo {

namespace {

namespace pp = partplate;
namespace fa = flowarea;
namespace jr = jacketrec;

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kStress = "D00L28",
                           kBarPressure = "D00L43";
constexpr std::size_t kNameChars = 24;
// The bolted flat cover's page: lengths to 1/16 in, thicknesses to four decimals, stresses
// and pressures as the flange pages print them.
constexpr std::string_view kCoverLength = "E00A8300", kCoverThickness = "E00A4200",
                           kCoverStress = "E00A0200", kCoverPressure = "E00A1300",
                           kCoverRating = "E00A2300", kTemperature = "D00L11",
                           kForce = "D00L33";
// The pass-partition plates take their names from V_VVOD section 2, entry key + 195.
constexpr int kPlateNameSection = 2;
constexpr long kPlateNameShift = 195;
constexpr std::string_view kLongBaffleName = "Longitudinal Baffle";
// The plate pressure is held in the stress unit; printed in bar (SI) or kg/cm2 (metric).
constexpr float kBarPerSiStress = 10.f, kKgPerMetricStress = 100.f;
// The tube-pass flow area a TEMA class R turnaround must reach is 1.3 times one pass.
constexpr float kClassRAreaFactor = 1.3f;

std::string readPlateName(Engine& e, long component) {
    if (component == slot::LongitudinalBaffle) return std::string(kLongBaffleName);
    return std::string(VocabText("V_VVOD", e.report.vocab.setD.c, kPlateNameSection,
                                 static_cast<int>(component + kPlateNameShift)));
}

// The pressure scale of the plate page: the stress-unit pressure in bar or kg/cm2, unless
// the input gives the plates' pressure itself.
float pressureScale(const Engine& e) {
    if (e.input.cells(in::FrontPartitionPressure) != 0.f) return 1.f;
    const float units = e.master.M(cells::general::UnitSystem);
    if (code::is(units, code::UnitSystem::SI)) return kBarPerSiStress;
    if (code::is(units, code::UnitSystem::Metric)) return kKgPerMetricStress;
    return 1.f;
}

// The governing case of the plate: the case asking the largest thickness, as the plate
// design recorded it; 0 when the record names none of the three cases. The edge code does
// not name it: a plate sized for one case alone could be too thin for another.
long governingCase(const Engine& e) {
    const long k = toInt(e.store.in(pp::Governing));
    return k >= 1 && k <= pp::Cases ? k : 0;
}

void platePage(Engine& e, std::string_view code, long component) {
    const MasterArray& m = e.master;
    const auto w = [&e](long n) { return e.store.in(n); };
    const bool baffle = component == slot::LongitudinalBaffle;
    float temperature = 0.f;
    PROP(e, propcode::Name, m.M(col::Material, component), temperature,
         m.M(col::Thickness, component), 0.f);
    const std::string material(e.materials.matProp.text.view());
    const long mark = governingCase(e);
    PageLine page(e, code, SecondLine::Held);
    page.start()
        .text("W01L20", readPlateName(e, component))
        .text("W00L56", material)
        .value("E00A8100", m.M(col::Thickness, component), kLength)
        .value("E00A1300", w(pp::Pressure) * pressureScale(e), kBarPressure)
        .value("E00A8100", w(baffle ? pp::LongBaffleDefault : pp::SizeMinimum), kLength)
        .value("E00A8100", w(pp::Corrosion), kLength)
        .value("E00A0200", w(pp::Allowable), kStress)
        .unit(kLength)
        .unit(kLength)
        .unit(kStress)
        .unit(kLength);
    for (long k = 1; k <= pp::Cases; ++k)
        page.value("E00L8200", w(pp::SideA(k)))
            .value("E00L8200", w(pp::SideB(k)))
            .value("E00L3300", w(pp::Ratio(k)))
            .value("E00L3300", w(pp::Coefficient(k)))
            // q is the load the formula takes for t (the pressure difference), the same in
            // every case; the pressure the thickness carries is no column of the formula.
            .value("E00L1400", w(pp::Load))
            .value("E00L8100", w(pp::Required(k)))
            .text("W00L01", k == mark ? "*" : " ");
    page.integer("I00L", 1).integer("I00L", 1);
    page.show(baffle ? "V_AC0143" : "V_AC0040");
}

// The turnaround flow-area page follows the last pass-partition plate of the unit.
bool lastPartitionPlate(const Engine& e, long component) {
    const bool first = e.master.M(col::Material, slot::FirstPassPartition) > 0.f;
    const bool second = e.master.M(col::Material, slot::SecondPassPartition) > 0.f;
    return (first && second && component == slot::SecondPassPartition) ||
           (!second && first && component == slot::FirstPassPartition);
}

void flowAreaPage(Engine& e, std::string_view code) {
    const FlowAreaBlock& b = e.bundle.flowArea;
    const float factor =
        code::is(e.master.M(cells::general::TshMethodSel), code::TemaClass::R) ? kClassRAreaFactor
                                                                               : 1.f;
    ReportComponentBreak(e);
    PageLine page(e, code, SecondLine::Held);
    page.start()
        .value("E00A8200", b(fa::Di), kLength)
        .value("E00A8200", b(fa::Radius), kLength)
        .value("E00A8200", b(fa::Straight), kLength)
        .value("E00L0000", b(fa::Passes))
        .value("E00A8200", b(fa::TubeOd), kLength)
        .value("E00A8200", b(fa::TubeWall), kLength)
        .value("E00L0000", b(fa::Tubes))
        .value("E00A8200", b(fa::Depth), kLength)
        .value("E00A1000", b(fa::Segment), kArea)
        .value("E00A1000", b(fa::FlangeArea), kArea)
        .value("E00A1000", b(fa::DishShare), kArea)
        .value("E00A1000", b(fa::Turnaround), kArea)
        .value("E00A8200", b(fa::TubeArea), kArea)
        .value("E00A1000", b(fa::PassArea), kArea)
        .value("E00L1100", factor)
        .value("E00A1000", b(fa::Turnaround), kArea)
        .value("E00A1000", b(fa::Required), kArea);
    page.show("V_AC0136");
}

// ---- Jacket closures ----

struct ClosureFormula {
    std::string_view text, key;
};
constexpr ClosureFormula kSpaceRule{"0.707 * J * SQRT(P/S) + c", "EQUATION00514"};
constexpr ClosureFormula kWithinJacket{"<= trj", "EQUATION00515"};
constexpr ClosureFormula kConeRule{"P*DBOD/(2*COS(30)*(S-0.6*P))", "EQUATION00516"};
constexpr ClosureFormula kTwiceJacket{"2 * trj", "EQUATION00517"};

// The closure types as the jacket closure rules number them: the sketch of each, and its
// formula when the type has no thickness choice of its own (the others take rule G).
struct ClosureType {
    float type;
    std::string_view sketch;
    const ClosureFormula* formula;  // null: rule G
};
constexpr std::array<ClosureType, 6> kClosureTypes = {{
    {2.f, "(b-1)", &kWithinJacket},
    {3.f, "(b-2)", &kWithinJacket},
    {4.f, "(b-3)", nullptr},
    {5.f, "(c)", &kConeRule},
    {6.f, "(d-1), (d-2), (e-1), (e-2)", nullptr},
    {7.f, "(f-1), (f-2), (f-3)", nullptr},
}};
constexpr ClosureType kFlatBar{1.f, "(a)", &kWithinJacket};

}  // namespace

void RFLCOV(Engine& e, std::string_view pageCode, long cover) {
    namespace bc = boltedcover;
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, cover, status);
    // A cover without a record of its own (a standard blind, or one whose joint was not
    // designed) has no page: its rows say why.
    if (status != compstore::Done || !(e.store.in(bc::MomentFactor) > 0.f)) return;
    const std::string code = pageline::code3(pageCode);
    if (pageline::printsAll(code)) NEWPAG(e, 1, -2);
    const auto w = [&e](long n) { return e.store.in(n); };
    const bool clad = w(bc::Clad) == 1.f;
    const float c = clad ? 0.f : w(bc::Corrosion);
    const float groove = w(bc::Groove);
    // The deflection rules run on two or more passes only; their rows show "-" otherwise.
    const bool deflection = w(bc::DeflectionThk) > 0.f || w(bc::TemaThk) > 0.f;
    const float stressRule = std::max(w(bc::PressureThk), w(bc::SeatingThk)) + c + groove;
    const float deflectionRule = w(bc::FinalThk) + std::max(c, groove);
    const float mawp = e.mawp.at(mawp::Design, cover), map = e.mawp.at(mawp::Ambient, cover);
    float temperature = 0.f;
    PROP(e, propcode::Text40, e.master.M(col::Material, cover), temperature, 0.f, 0.f);
    const std::string material(e.materials.matProp.text.view());
    const std::string name = pageline::componentName(e, cover, kNameChars);
    PageLine page(e, code, SecondLine::Held);
    page.start()
        .text("W00L24", name)
        .text("W00L40", material)
        .value(kCoverPressure, w(bc::Pressure), kStress)
        .value("E00A1100", w(bc::Temperature), kTemperature)
        .value(kCoverStress, w(bc::DesignAllowable), kStress)
        .value(kCoverStress, w(bc::AmbientAllowable), kStress)
        .value(kCoverLength, w(bc::Reaction), kLength)
        .value(kCoverLength, w(bc::BoltCircle), kLength)
        .value(kCoverLength, w(bc::SeatingWidth), kLength)
        .value("F00L8300", w(bc::GasketFactor))
        .value("E00L4400", w(bc::Poisson))
        .value("E00A0000", w(bc::BoltLoad), kForce)
        .value("E00A4200", w(bc::MomentFactor), kArea)
        .value(kCoverThickness, w(bc::PressureThk), kLength)
        .value(kCoverThickness, w(bc::SeatingThk), kLength)
        .valueOrDash(deflection, kCoverThickness, w(bc::DeflectionThk), kLength)
        .valueOrDash(deflection, kCoverThickness, w(bc::TemaThk), kLength)
        .value(kCoverLength, c, kLength)
        .value(kCoverLength, groove, kLength)
        .valueOrDash(!clad, kCoverThickness, stressRule, kLength)
        .valueOrDash(!clad, kCoverThickness, deflectionRule, kLength)
        .value(kCoverThickness, w(bc::Required), kLength)
        .value(kCoverLength, w(bc::Nominal), kLength)
        .value(kCoverLength, w(bc::RatedHot), kLength)
        .positiveOrDash(kCoverRating, mawp, kStress)
        .value(kCoverLength, w(bc::RatedNew), kLength)
        .positiveOrDash(kCoverRating, map, kStress);
    page.show("V_AC0185");
}

void RFLTPL(Engine& e, std::string_view pageCode, long component) {
    const std::string code = pageline::code3(pageCode);
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, component, status);
    if (e.master.M(col::Material, component) > 0.f && e.store.in(pp::Length) > 0.f)
        platePage(e, code, component);
    const FlowAreaBlock& b = e.bundle.flowArea;
    if (lastPartitionPlate(e, component) && b(fa::Di) > 0.f && b(fa::Turnaround) > 0.f)
        flowAreaPage(e, code);
}

void RJKTCL(Engine& e, std::string_view pageCode, long component) {
    const std::string code = pageline::code3(pageCode);
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, component, status);
    if (status != compstore::Done) return;
    if (pageline::printsAll(code)) NEWPAG(e, 1, -2);

    // The sketch, the governing formula and thickness of this closure alone: a type with
    // no thickness choice, or none of the listed types, shows "-" where it has nothing.
    const float type = e.store.in(jr::RecordTwo(jr::ClosureType));
    const ClosureType* row = type <= kFlatBar.type ? &kFlatBar : nullptr;
    for (const ClosureType& t : kClosureTypes)
        if (type == t.type) row = &t;
    const bool keys = e.report.rtfFlag % 2 != 0;
    const auto formulaText = [keys](const ClosureFormula& f) { return keys ? f.key : f.text; };
    std::string_view sketch = kDash, formula = kDash;
    bool governed = false;
    float thickness = 0.f;
    if (row != nullptr) {
        sketch = row->sketch;
        if (row->formula != nullptr) {
            formula = formulaText(*row->formula);
        } else {
            // Rule G: the closure's required thickness trc is the larger of the jacket-space
            // rule trc1 = 0.707 j sqrt(P/S) + c and, for types 6 and 7, twice the jacket's
            // required wall 2 trj, for type 4 the jacket's required wall trj itself; the page
            // names the one that governs and prints trc.
            const float spaceRule = e.store.in(jr::Trc1);
            const float trc = e.store.in(jr::Trc);
            const bool typeFour = row->type == 4.f;
            const float other = typeFour ? trc : e.store.in(jr::TwoTrj);
            const bool otherGoverns = typeFour ? spaceRule < trc : spaceRule < other;
            formula = formulaText(otherGoverns ? (typeFour ? kWithinJacket : kTwiceJacket)
                                               : kSpaceRule);
            thickness = trc;
            governed = true;
        }
    }
    const auto r2 = [&e](long w) { return e.store.in(jr::RecordTwo(w)); };
    // The name is composed on a line of its own before the value line is opened.
    const std::string name = pageline::componentName(e, component, kNameChars);
    PageLine page(e, code, SecondLine::Held);
    page.start()
        .text("W00L24", name)
        .value("E00A8100", r2(jr::OutsideD), kLength)
        .value("E00A8100", r2(jr::InsideD), kLength)
        .value("E00A8100", r2(jr::SpaceCopy), kLength)
        .value("E00A2100", r2(jr::Weld), kLength)
        .value("E00A8100", r2(jr::Corrosion), kLength)
        .valueOrDash(governed, "E00A8100", thickness, kLength)
        .text("W00L26", sketch)
        .text("W00L28", formula)
        .value("E00A8100", r2(jr::TrcCopy), kLength)
        .value("E00A8100", r2(jr::ClosureUsed), kLength);
    page.show("V_MB0063");
}

}  // namespace kalvo
