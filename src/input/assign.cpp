// Input assignment driver and its first two steps: general design data and the forcing of a
// front head D. Every real-to-integer step goes through toInt (a cell may hold no number).
// A value is "given" when positive; a test for "not positive" is written v <= 0, so a cell
// holding no number (NaN) is neither copied nor defaulted, as every ordered test is false.

#include "input/assign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/asgcov.h"
#include "input/asgcyl.h"
#include "input/asgtyp.h"
#include "input/steps.h"
#include "materials/missing.h"
#include "run/kmain.h"
#include "run/messages.h"
#include "run/pressure_factor.h"

namespace kalvo {

namespace {

constexpr std::string_view kProgress = " V_ASSIGN - Assigning input variables";
// The size check catches an accidental edit of the progress text, whose leading blank counts as
// one of the 37 characters.
static_assert(kProgress.size() == 37);

constexpr long kOptionLines = 5;
// Five lines of twenty entries fill the 100 trace words. A change to either count moves the word
// numbers that V_ASSIGN writes.
constexpr long kTraceEntriesPerLine = 20;
constexpr long kHeadIndexDefault = 2;  // front B, rear M
constexpr float kKettleShell = 6.f;    // shell type index of a kettle (K)
constexpr float kShellTypeTen = 10.f;
constexpr float kFrontHeadD = 5.f;

// Ambient temperature in the input's unit: 70 F or 20 C.
constexpr float kAmbientUs = 70.f;
constexpr float kAmbientMetric = 20.f;
// Added to the shell side's mean metal temperature under test conditions so that it differs from
// the tube side's. The step is small but survives float rounding: 70 becomes about 70.0001, not 70
// again.
constexpr float kTestTempOffset = 0.0001f;
// Specific weight from density: lb/ft3 to lb/in3; kg/m3 to N/mm3 and to kgf/mm3.
constexpr float kCubicInchesPerFoot = 1728.f;
// With kCubicMmPerM this turns kg/m3 into N/mm3: 1000 * 9.807 / 1e9 = 9.807e-6, the value of
// kWaterWeightSi. Without gravity the same density gives 1e-6 kgf/mm3, the value of
// kWaterWeightMetric.
constexpr float kGravity = 9.807f;
constexpr float kCubicMmPerM = 1e9f;
constexpr float kWaterUs = 62.4f;            // lb/ft3
constexpr float kWaterSi = 1000.f;           // kg/m3
constexpr float kWaterWeightUs = 0.036111f;  // lb/in3 (62.4 / 1728)
constexpr float kWaterWeightSi = 9.807e-6f;  // N/mm3
constexpr float kWaterWeightMetric = 1e-6f;  // kgf/mm3
// Test pressure factors on the design pressure: 1.3, and 1.43 under EN 13445.
constexpr float kTestFactor = 1.3f;
constexpr float kTestFactorEn = 1.43f;
constexpr float kVerticalHeightFactor = 1.25f;
constexpr float kImpingementDefault = 100.f;

// Shorthand for the cells of one run. It holds references only, so a write through in() changes
// the input itself and is seen by every later step, while given() returns a copy and can't be used
// to set the flag. e must stay declared before m, because m is initialised from it.
struct Assign {
    Engine& e;
    float& in(long id) { return e.input.cell(id); }
    float given(long id) const { return e.input.given(id); }
    MasterArray& m = e.master;
    float& rc(long w) { return e.run.rc(w); }
};

// A given value below 0, which no design can take: the value is not taken (the cell is
// cleared and no longer given, so the default of the later steps stands) and a warning
// names the input and the value, on the component the value belongs to. (A value of 0 is
// the input's "not given" already and takes the default by that rule. A key cell that the
// job gave as zero holds the input phase's mark -1 for it; that is a zero to be kept, not a
// negative value.)
struct Screened {
    // The input cell to test, the slot that the warning is posted on, and the number of the
    // warning.
    long id;
    long component;
    std::int64_t message;
};

// Collects the cells to be tested in one list and then applies the same test to each. It has to
// run before the steps that copy these inputs, such as ASGGEN with the corrosion allowances, or a
// negative value would already be in the master array when the input is cleared.
void screenGivenValues(Engine& e) {
    using code::msgno::CorrosionNotTaken, code::msgno::EfficiencyNotTaken,
        code::msgno::StressNotTaken;
    // The entries below come to 21: ten for cylinders, six for covers, three further stresses and
    // two allowances. add does not check the bound, so more than three new entries need a larger
    // array.
    std::array<Screened, 24> list{};
    std::size_t n = 0;
    auto add = [&](long id, long component, std::int64_t message) {
        list[n++] = {id, component, message};
    };
    constexpr std::array<long, 5> cylinders = {slot::Shell, slot::FrontCylinder,
                                               slot::RearCylinder, slot::ShellCoverCylinder,
                                               slot::KettleCylinder};
    // Runs parallel to cylinders and to in::div2::kCylinders: one index picks the stress, the slot
    // and the base of the efficiency cell. A different order in one of them would post the warning
    // on the wrong component.
    constexpr std::array<long, 5> cylinderBases = {in::ShellBase, in::FrontCylinderBase,
                                                   in::RearCylinderBase,
                                                   in::ShellCoverCylinderBase,
                                                   in::KettleCylinderBase};
    for (std::size_t i = 0; i < cylinders.size(); ++i) {
        add(in::div2::kCylinders[i].stress, cylinders[i], StressNotTaken);
        add(cylinderBases[i] + in::CylinderEfficiencyOffset, cylinders[i], EfficiencyNotTaken);
    }
    constexpr std::array<long, 3> covers = {slot::FrontCover, slot::RearCover, slot::ShellCover};
    // Follows the same rule as the cylinder tables: the order must match covers and
    // in::div2::kCovers.
    constexpr std::array<long, 3> coverBases = {in::FrontCoverBase, in::RearCoverBase,
                                                in::ShellCoverBase};
    for (std::size_t i = 0; i < covers.size(); ++i) {
        add(in::div2::kCovers[i].stress, covers[i], StressNotTaken);
        add(coverBases[i] + in::CoverEfficiencyOffset, covers[i], EfficiencyNotTaken);
    }
    add(in::div2::KettleReducerStress, slot::KettleReducer, StressNotTaken);
    add(in::div2::TubeStress, slot::Tubes, StressNotTaken);
    add(in::div2::TubesheetStress, slot::FrontTubesheet, StressNotTaken);
    // The side allowances: the shell side on the shell, the tube side on the channel.
    add(in::ShellSideCorrosion, slot::Shell, CorrosionNotTaken);
    add(in::TubeSideCorrosion, slot::FrontCylinder, CorrosionNotTaken);

    for (std::size_t i = 0; i < n; ++i) {
        const Screened& s = list[i];
        const float v = e.input.cell(s.id);
        // Written as a negated test so that NaN is skipped along with zero and positive values; v
        // >= 0 would let NaN through to the warning.
        if (!(v < 0.f)) continue;
        // This must come before the clearing below, since a kept zero stands in the cell as -1 and
        // would otherwise pass for a negative entry.
        if (heldAsGivenZero(e, s.id)) continue;
        postNotTaken(e, s.message, s.component, s.id, v);
        e.input.cell(s.id) = 0.f;
        // The flag is cleared with the value because some later steps ask given() and not the
        // value; with the flag left at 1 they would take the 0 as an entry.
        e.input.given(s.id) = 0.f;
    }
}

// Stores the value first and replaces it when it is zero or negative. NaN fails the <= test, so it
// is stored as it is and the default does not apply.
void copyDefault(float& cell, float value, float dflt) {
    cell = value;
    if (value <= 0.f) cell = dflt;
}

}  // namespace

// Fills the general and side cells from the input. Master cells mostly keep pressures in the
// input's unit, while the rc words hold them times the factor f, in the stress unit. The order
// matters: the design code is needed for f, densities and heights for the static heads, and the
// heads for the design pressures. After that the test conditions, the unit without a bundle and
// the vacuum differences each work on what the step before has left.
void ASGGEN(Engine& e) {
    Assign a{e};
    using cells::general::DesignCodeSpec, cells::general::RadiographyOption,
        cells::general::Orientation, cells::bolting::BoltingStandard;
    const long sideS = slot::ShellSide, sideT = slot::TubeSide;

    // Design-code selector.
    copyDefault(a.m.M(cells::general::DesignCodeSpec), a.in(in::DesignCode), 1.f);
    const long k = toInt(a.in(in::DesignCode));
    // Filled only while it holds nothing positive, so a code already set for the run is kept.
    if (a.rc(rc::DesignCodeCopy) <= 0.f) a.rc(rc::DesignCodeCopy) = a.m.M(cells::general::DesignCodeSpec);
    // Ambient temperature.
    const float t0 = toInt(a.in(in::UnitSystem)) <= 1 ? kAmbientUs : kAmbientMetric;
    // Selectors and temperatures.
    const float method = a.in(in::TshMethod);
    // Input method 9 is stored as 4, and an empty cell becomes 1. The input cell itself keeps the
    // entered number, which the test for method 3 further down reads.
    copyDefault(a.m.M(cells::general::TshMethodSel), method == 9.f ? 4.f : method, 1.f);
    copyDefault(a.m.M(cells::general::RadiographyOption), a.in(in::RadiographyOption), 1.f);
    a.m.M(cells::side::DesignTemp, sideS) = a.in(in::ShellSideDesignTemp);
    a.m.M(cells::side::DesignTemp, sideT) = a.in(in::TubeSideDesignTemp);
    struct VacTemp { long input, design, slot; };
    for (const VacTemp v : {VacTemp{in::ShellSideVacuumTemp, in::ShellSideDesignTemp, sideS},
                            VacTemp{in::TubeSideVacuumTemp, in::TubeSideDesignTemp, sideT}}) {
        float& cell = a.m.M(cells::side::ExtDesignTemp, v.slot);
        // The given flag decides first, then the value: without an entry the side's design
        // temperature is used, and an entry of zero or less is also replaced by it. With a design
        // temperature of 300, a vacuum temperature given as -20 ends as 300. The DesignTemp cells
        // must therefore be set before this loop.
        cell = a.given(v.input) != 1.f ? a.in(v.design) : a.in(v.input);
        if (cell <= 0.f) cell = a.m.M(cells::side::DesignTemp, v.slot);
    }
    // Densities.
    const float rhoIn = a.in(in::ShellSideDensityIn), rhoOut = a.in(in::ShellSideDensityOut);
    a.m.M(cells::side::Density, sideS) = rhoIn;
    a.m.M(cells::side::Density, sideT) = a.in(in::TubeSideDensityIn);
    // The outlet densities are kept in the kettle slots of the same array: the shell side's under
    // KettleReducer, the tube side's under KettleCylinder. The two side slots hold the inlet
    // densities.
    a.m.M(cells::side::Density, slot::KettleReducer) = rhoOut;
    a.m.M(cells::side::Density, slot::KettleCylinder) = a.in(in::TubeSideDensityOut);
    // A kettle takes the heavier of the two states, other shells the mean. With 800 in and 400
    // out, a kettle gets 800 and other shells 600.
    const float rhoS = a.in(in::ShellType) == kKettleShell ? std::max(rhoIn, rhoOut)
                                                            : (rhoIn + rhoOut) / 2.f;
    const float rhoT = (a.in(in::TubeSideDensityIn) + a.in(in::TubeSideDensityOut)) / 2.f;
    a.m.M(cells::general::ShellSideMeanDensity) = rhoS;
    a.m.M(cells::general::TubeSideMeanDensity) = rhoT;
    // Specific weights by the run's unit system.
    const long u = toInt(a.rc(rc::UnitSystem));
    float gammaS = 0.f, gammaT = 0.f, gamma0 = 0.f;
    // Each branch sets the side weights and the water reference in the same unit, so that the
    // fallback below can mix them. Water as a check: 62.4 / 1728 = 0.036111 lb/in3.
    if (u <= code::value(code::UnitSystem::UsCustomary)) {
        gammaS = rhoS / kCubicInchesPerFoot;
        gammaT = rhoT / kCubicInchesPerFoot;
        a.m.M(cells::general::WaterDensity) = kWaterUs;
        gamma0 = kWaterWeightUs;
    } else if (u == code::value(code::UnitSystem::SI)) {
        gammaS = rhoS * kGravity / kCubicMmPerM;
        gammaT = rhoT * kGravity / kCubicMmPerM;
        a.m.M(cells::general::WaterDensity) = kWaterSi;
        gamma0 = kWaterWeightSi;
    } else {
        gammaS = rhoS / kCubicMmPerM;
        gammaT = rhoT / kCubicMmPerM;
        a.m.M(cells::general::WaterDensity) = kWaterSi;
        gamma0 = kWaterWeightMetric;
    }
    // A zero weight means that no density was entered, and water stands in for it. The mean
    // density cells written above stay at 0 in that case; only the specific weights take the
    // fallback.
    if (gammaS == 0.f) gammaS = gamma0;
    if (gammaT == 0.f) gammaT = gamma0;
    a.m.M(cells::side::SpecificWeight, sideS) = gammaS;
    a.m.M(cells::side::SpecificWeight, sideT) = gammaT;
    a.m.M(cells::general::DefaultSpecificWeight) = gamma0;
    // Pressure factor and head gradients.
    const float f = pressureFactor(a.in(in::UnitSystem), a.m.M(cells::general::DesignCodeSpec));
    const bool headS = a.in(in::ShellStaticHeadSwitch) == 2.f;
    const bool headT = a.in(in::TubeStaticHeadSwitch) == 2.f;
    const float gs = headS ? gammaS / f : 0.f;
    const float gt = headT ? gammaT / f : 0.f;
    // Fluid heights.
    float heightS = 0.f, heightT = 0.f;
    // An orientation that was not entered (0) counts as 1 and takes a diameter as the height, the
    // outside one before the inside one. A kettle diameter replaces the shell's on the shell side
    // only; the tube side keeps the shell diameter.
    if (a.in(in::VesselOrientation) <= 1.f) {
        float shellDia = a.in(in::ShellOD);
        if (shellDia <= 0.f) shellDia = a.in(in::ShellID);
        float kettleDia = a.in(in::KettleOD);
        if (kettleDia <= 0.f) kettleDia = a.in(in::KettleID);
        heightS = kettleDia > 0.f ? kettleDia : shellDia;
        heightT = shellDia;
    } else {
        // For other orientations the height comes from a length: tubes of 4000 give 5000. The
        // shell cylinder length is used only when there is no positive tube length, and both sides
        // get the same height.
        float h = kVerticalHeightFactor * a.in(in::TubeLength);
        if (h <= 0.f) h = kVerticalHeightFactor * a.in(in::ShellCylinderLength);
        heightS = heightT = h;
    }
    a.m.M(cells::bundle::ShellSideFluidHeight) = heightS;
    a.m.M(cells::bundle::TubeSideFluidHeight) = heightT;
    // Static heads.
    float hs = gs * heightS, ht = gt * heightT;
    // An entered head replaces the computed one, and the switch is applied last. An entered head
    // therefore counts only while its switch is 2.
    if (a.in(in::ShellStaticHead) > 0.f) hs = a.in(in::ShellStaticHead);
    if (a.in(in::TubeStaticHead) > 0.f) ht = a.in(in::TubeStaticHead);
    if (!headS) hs = 0.f;
    if (!headT) ht = 0.f;
    // Side design pressures.
    a.m.M(cells::bundle::ShellSideStaticHead) = hs;
    a.m.M(cells::bundle::ShellSideEnteredPressure) = a.in(in::ShellSideDesignPressure);
    // The design pressure includes the static head, while ShellSideEnteredPressure keeps the bare
    // entry. With 10 entered, a head of 0.1 and f = 0.1, the master cell holds 10.1 and the rc
    // word 1.01.
    a.m.M(cells::side::DesignPressure, sideS) = a.in(in::ShellSideDesignPressure) + hs;
    a.rc(rc::ShellSideDesignPressure) = a.m.M(cells::side::DesignPressure, sideS) * f;
    a.m.M(cells::side::ShellSideVacuumPressure) = a.in(in::ShellSideVacuumPressure);
    a.rc(rc::ShellSideExtPressure) = a.in(in::ShellSideVacuumPressure) * f;
    a.m.M(cells::bundle::TubeSideStaticHead) = ht;
    a.m.M(cells::bundle::TubeSideEnteredPressure) = a.in(in::TubeSideDesignPressure);
    a.m.M(cells::side::DesignPressure, sideT) = a.in(in::TubeSideDesignPressure) + ht;
    a.rc(rc::TubeSideDesignPressure) = a.m.M(cells::side::DesignPressure, sideT) * f;
    a.m.M(cells::side::TubeSideVacuumPressure) = a.in(in::TubeSideVacuumPressure);
    a.rc(rc::TubeSideExtPressure) = a.in(in::TubeSideVacuumPressure) * f;
    // Design pressure against the other side's vacuum, in the stress unit of every part that
    // reads it (tubesheets, floating heads, bellows). Design code 3 takes its pressures in
    // N/mm2 as entered (f = 1): no further factor, or those parts would carry a tenth of the
    // pressure the shell carries.
    a.rc(rc::ShellSideCombinedPressure) =
        a.rc(rc::ShellSideDesignPressure) + std::fabs(a.rc(rc::TubeSideExtPressure));
    a.rc(rc::TubeSideCombinedPressure) =
        a.rc(rc::TubeSideDesignPressure) + std::fabs(a.rc(rc::ShellSideExtPressure));
    // Test pressures and side temperatures.
    a.m.M(cells::side::TestPressure, sideS) = a.in(in::ShellSideTestPressure);
    a.rc(rc::ShellSideTestPressure) = a.in(in::ShellSideTestPressure) * f;
    a.m.M(cells::side::TestPressure, sideT) = a.in(in::TubeSideTestPressure);
    a.rc(rc::TubeSideTestPressure) = a.in(in::TubeSideTestPressure) * f;
    a.m.M(cells::side::ShellSideTemp587) = a.in(in::ShellSideTemp587);
    a.m.M(cells::side::TubeSideTemp599) = a.in(in::TubeSideTemp599);
    // Test conditions in place of the design conditions.
    const long en = code::value(code::DesignCode::En13445);
    // This block overwrites cells set above, so it has to follow them. It also has to precede the
    // bundle and vacuum steps below, which then carry the test values on.
    if (a.in(in::RaisedAllowableOption) == 2.f && (k == 1 || k == en)) {
        PUTMSG(e, code::msgno::TestConditions, msg::Note);
        const float factor = k == en ? kTestFactorEn : kTestFactor;
        for (const long s : {sideS, sideT}) {
            const long input = s == sideS ? in::ShellSideDesignPressure : in::TubeSideDesignPressure;
            float& p = a.m.M(cells::side::DesignPressure, s);
            // Starts again from the input pressure, so the static head is not part of it. With 10
            // entered the factor 1.3 gives 13; a positive test pressure, say 15, then replaces
            // that.
            p = factor * a.in(input);
            if (a.m.M(cells::side::TestPressure, s) > 0.f) p = a.m.M(cells::side::TestPressure, s);
        }
        for (const MasterCell c : {cells::side::ShellSideTemp587, cells::side::TubeSideTemp599,
                                   MasterCell{cells::side::DesignTemp, sideS},
                                   MasterCell{cells::side::DesignTemp, sideT},
                                   MasterCell{cells::side::ExtDesignTemp, sideS},
                                   MasterCell{cells::side::ExtDesignTemp, sideT},
                                   MasterCell{cells::side::MeanMetalTemp, sideT},
                                   cells::general::TubesheetMeanMetalTemp})
            a.m.M(c) = t0;
        a.m.M(cells::side::MeanMetalTemp, sideS) = t0 + kTestTempOffset;
        // With both vacuums at zero, the vacuum differences further down leave the design
        // pressures unchanged, and the combined pressures can simply be set equal to the design
        // pressures.
        a.m.M(cells::side::ShellSideVacuumPressure) = a.m.M(cells::side::TubeSideVacuumPressure) =
            0.f;
        a.rc(rc::ShellSideExtPressure) = a.rc(rc::TubeSideExtPressure) = 0.f;
        a.rc(rc::ShellSideDesignPressure) = a.m.M(cells::side::DesignPressure, sideS) * f;
        a.rc(rc::TubeSideDesignPressure) = a.m.M(cells::side::DesignPressure, sideT) * f;
        a.rc(rc::ShellSideCombinedPressure) = a.rc(rc::ShellSideTestPressure) =
            a.rc(rc::ShellSideDesignPressure);
        a.rc(rc::TubeSideCombinedPressure) = a.rc(rc::TubeSideTestPressure) =
            a.rc(rc::TubeSideDesignPressure);
        a.m.M(cells::side::TestPressure, sideS) = a.m.M(cells::side::DesignPressure, sideS);
        a.m.M(cells::side::TestPressure, sideT) = a.m.M(cells::side::DesignPressure, sideT);
        // Written into the input, not the master array, so that steps reading input cells can tell
        // that test conditions are in force.
        a.in(in::TestConditionsFlag) = 2.f;
    }
    // A unit without a tube bundle: the tube side takes the shell side's values.
    if (a.in(in::TubeBundleSwitch) == 2.f) {
        // Copies whatever the shell side holds by now, test conditions included. The temperature
        // is an exception: it is copied only when the tube side has no positive one of its own.
        a.m.M(cells::side::DesignPressure, sideT) = a.m.M(cells::side::DesignPressure, sideS);
        a.rc(rc::TubeSideDesignPressure) = a.rc(rc::ShellSideDesignPressure);
        a.rc(rc::TubeSideCombinedPressure) = a.rc(rc::ShellSideCombinedPressure);
        a.m.M(cells::side::TubeSideVacuumPressure) = a.m.M(cells::side::ShellSideVacuumPressure);
        a.rc(rc::TubeSideExtPressure) = a.rc(rc::ShellSideExtPressure);
        if (a.m.M(cells::side::DesignTemp, sideT) <= 0.f)
            a.m.M(cells::side::DesignTemp, sideT) = a.m.M(cells::side::DesignTemp, sideS);
    }
    // Pressures against vacuum.
    a.m.M(cells::side::PressureVsVacuum, sideS) = a.m.M(cells::side::DesignPressure, sideS);
    a.m.M(cells::side::PressureVsVacuum, sideT) = a.m.M(cells::side::DesignPressure, sideT);
    if (a.m.M(cells::side::TubeSideVacuumPressure) != 0.f) {
        // Each side's pressure is set against the vacuum of the other side. This is a subtraction,
        // so the sign of the entry counts: 10 with a vacuum of -1 gives 11. The rc vacuum word is
        // written only for a vacuum other than zero and otherwise keeps its earlier content.
        a.m.M(cells::side::PressureVsVacuum, sideS) =
            a.m.M(cells::side::DesignPressure, sideS) - a.m.M(cells::side::TubeSideVacuumPressure);
        a.rc(rc::TubeSideVacuum) = a.m.M(cells::side::TubeSideVacuumPressure);
    }
    if (a.m.M(cells::side::ShellSideVacuumPressure) != 0.f) {
        a.m.M(cells::side::PressureVsVacuum, sideT) =
            a.m.M(cells::side::DesignPressure, sideT) - a.m.M(cells::side::ShellSideVacuumPressure);
        a.rc(rc::ShellSideVacuum) = a.m.M(cells::side::ShellSideVacuumPressure);
    }
    // Single copies.
    a.m.M(cells::side::Corrosion, sideS) = a.in(in::ShellSideCorrosion);
    a.m.M(cells::side::Corrosion, sideT) = a.in(in::TubeSideCorrosion);
    const bool ruvoz = a.m.M(cells::general::DesignCodeSpec) == code::real(code::DesignCode::Ruvoz);
    for (const auto [input, s] : {std::array<long, 2>{in::ShellSideRadiographyClass, sideS},
                                  std::array<long, 2>{in::TubeSideRadiographyClass, sideT}}) {
        a.m.M(cells::side::RadiographyClass, s) = a.in(input);
        // Class 2 is the default for every design code except Ruvoz, where an empty entry stays as
        // it is.
        if (a.in(input) <= 0.f && !ruvoz) a.m.M(cells::side::RadiographyClass, s) = 2.f;
    }
    a.m.M(cells::side::Pwht, sideS) = a.in(in::ShellSidePwht);
    a.m.M(cells::side::Pwht, sideT) = a.in(in::TubeSidePwht);
    float& standard = a.m.M(cells::general::MaterialStandard);
    standard = a.in(in::MaterialStandard);
    // Without an entry the material standard follows the design code by number. EN 13445 is the
    // exception, as its standard has number 5. standard is a reference, so the inner test reads
    // the code just stored.
    if (standard <= 0.f) {
        standard = a.m.M(cells::general::DesignCodeSpec);
        if (standard == code::real(code::DesignCode::En13445)) standard = 5.f;
    }
    a.m.M(cells::tubesheet::FrontTshDiffExpansion) = a.in(in::GeneralValue101);
    a.m.M(cells::supports::Value102) = a.in(in::GeneralValue102) * f;
    a.m.M(cells::supports::ShellSidePressure292) = a.in(in::ShellSidePressureValue) * f;
    a.m.M(cells::supports::TubeSidePressure293) = a.in(in::TubeSidePressureValue) * f;
    copyDefault(a.m.M(cells::general::Orientation), a.in(in::VesselOrientation), 1.f);
    if (a.in(in::TshMethod) == 3.f) {
        // The first loop turns anything but 1 into 2, so both options are positive when the second
        // loop runs. Both then write the same cell, and the tube side's value stands: shell 1 and
        // tube 0 become 1 and 2, and SideOption ends as 2.
        for (const long id : {in::ShellSideOption585, in::TubeSideOption597})
            if (a.in(id) != 1.f) a.in(id) = 2.f;
        for (const long id : {in::ShellSideOption585, in::TubeSideOption597})
            if (a.in(id) > 0.f) a.m.M(cells::general::SideOption) = a.in(id);
    }
    a.m.M(cells::side::ShellSideStd1754) = a.in(in::ShellSideStd1754);
    a.m.M(cells::side::TubeSideStd1753) = a.in(in::TubeSideStd1753);
    a.m.M(cells::general::NozzleAxisClearance) = a.in(in::NozzleCount1769);
    a.m.M(cells::general::NozzleNeckClearance) = a.in(in::NozzleCount1770);
    a.m.M(cells::general::ShellFlangeClearance) = a.in(in::NozzleCount1813);
    a.m.M(cells::general::TubeFlangeClearance) = a.in(in::NozzleCount1833);
    a.m.M(cells::bolting::BoltingStandard) = a.in(in::BoltingStandard);
    a.m.M(cells::side::Value108) = a.in(in::GeneralValue108);
    a.m.M(cells::bundle::FrontPlateLength) = a.in(in::FrontPlateLength);
    a.m.M(cells::bundle::RearPlateLength) = a.in(in::RearPlateLength);
    a.m.M(cells::bundle::FrontPlateWidth) = a.in(in::FrontPlateWidth);
    a.m.M(cells::bundle::RearPlateWidth) = a.in(in::RearPlateWidth);
    // Written only for a positive entry, so a thickness already in the master array survives an
    // empty input. The two thickness cells of a plate are kept equal here.
    if (a.in(in::FrontPartitionThickness) > 0.f)
        a.m.M(cells::bundle::FrontPlateThickness) = a.m.M(cells::bundle::FrontPlateThicknessAgain) =
            a.in(in::FrontPartitionThickness);
    if (a.in(in::RearPartitionThickness) > 0.f)
        a.m.M(cells::bundle::RearPlateThickness) = a.m.M(cells::bundle::RearPlateThicknessAgain) =
            a.in(in::RearPartitionThickness);
    if (a.in(in::EmptyWeight) > 0.f) a.m.M(cells::general::EmptyWeight) = a.in(in::EmptyWeight);
    // A total entered as one figure comes first. The two parts are used only if both are positive,
    // because one alone would give a weight that is too low; otherwise the cell is left alone.
    if (a.in(in::FullWeight) > 0.f) a.m.M(cells::general::FullWeight) = a.in(in::FullWeight);
    else if (a.in(in::FullWeightPart1) > 0.f && a.in(in::FullWeightPart2) > 0.f)
        a.m.M(cells::general::FullWeight) = a.in(in::FullWeightPart1) + a.in(in::FullWeightPart2);
    if (a.in(in::BundleWeight) > 0.f) a.m.M(cells::general::BundleWeight) = a.in(in::BundleWeight);
    // Tubesheet code selector.
    float& tshCode = a.m.M(cells::general::TubesheetCodeSel);
    // Each later line overrides the earlier ones: the run's label, then the input, then 1 if
    // nothing is positive. A double tubesheet comes last and forces 2, even over an entered 3.
    if (a.rc(rc::TshCodeLabel) > 0.f) tshCode = a.rc(rc::TshCodeLabel);
    if (a.in(in::TubesheetCode) > 0.f) tshCode = a.in(in::TubesheetCode);
    if (tshCode <= 0.f) tshCode = 1.f;
    if (a.in(in::DoubleTubesheetType) >= 2.f) tshCode = 2.f;
    // Impingement plate type (2 and 3, 4 and 5 exchange their codes).
    float impinge = a.in(in::ImpingementType);
    // The else chain is needed: with separate ifs, a 2 would become 3 and then 2 again. Types 2
    // and 4 are stored as 3, types 3 and 5 as 2, and other values pass unchanged.
    if (impinge == 2.f) impinge = 3.f;
    else if (impinge == 3.f) impinge = 2.f;
    else if (impinge == 4.f) impinge = 3.f;
    else if (impinge == 5.f) impinge = 2.f;
    a.m.M(cells::bundle::ImpingementType) = impinge;
    a.m.M(cells::bundle::BaffleValue1157) = a.in(in::BaffleValue1157);
    if (a.in(in::ImpingementPresence) > 0.f && a.given(in::BaffleValue1157) != 1.f)
        a.m.M(cells::bundle::BaffleValue1157) = kImpingementDefault;
    // Pass-partition orientation: from the nozzles of the front (location 2) and rear
    // (location 8) heads when not given.
    a.m.M(cells::bundle::FrontPartitionOrientation) =
        a.m.M(cells::bundle::RearPartitionOrientation) = a.in(in::PassPartitionOrientation);
    // The input value has been copied to both heads above and stays wherever the nozzles show no
    // opposed pair.
    if (a.given(in::PassPartitionOrientation) != 1.f) {
        struct Angles {
            bool a0 = false, a180 = false, a90 = false, a270 = false;
        };
        Angles front, rear;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const float loc = a.in(in::NozzleLocation(n)), ang = a.in(in::NozzleAngle(n));
            // Nozzles at other locations give a null pointer and are skipped. The angles are
            // compared exactly, so 360 does not count as 0.
            Angles* at = loc == 2.f ? &front : loc == 8.f ? &rear : nullptr;
            if (!at) continue;
            at->a0 |= ang == 0.f;
            at->a180 |= ang == 180.f;
            at->a90 |= ang == 90.f;
            at->a270 |= ang == 270.f;
        }
        for (const auto& [g, cell] : {std::pair{front, cells::bundle::FrontPartitionOrientation},
                                      std::pair{rear, cells::bundle::RearPartitionOrientation}}) {
            // Only an opposed pair decides: nozzles at 0 and 180 give 1, at 90 and 270 give 2. A
            // head with both pairs ends as 2, since that line runs last.
            if (g.a0 && g.a180) a.m.M(cell) = 1.f;
            if (g.a90 && g.a270) a.m.M(cell) = 2.f;
        }
    }
    a.m.M(cells::bundle::Value1219) = a.in(in::BaffleValue1219);
    a.m.M(cells::rearjoint::Selector) = a.in(in::GeneralValue114);
    // Reads the head and pass cells as entered, before ASGKD5 can rewrite them; no entry for the
    // passes counts as a single pass. The input is set along with the master cell so that the two
    // agree.
    if (a.in(in::GeneralValue114) <= 0.f && a.in(in::RearHeadType) == 5.f &&
        a.in(in::TubePasses) <= 1.f)
        a.in(in::GeneralValue114) = a.m.M(cells::rearjoint::Selector) = 2.f;
    // ASME Division 2 forms.
    if (a.in(in::DivisionFlag) == 2.f) a.in(in::SaddleDivision2) = a.in(in::DivisionForm1736) = 2.f;
    // Gasket values, in the order of their slots.
    long gasketSlot = slot::FlangeCompanion(slot::FirstBodyFlange);
    // The slot advances by one for each id, so the order of kGasketValueIds alone decides which
    // gasket gets which value. Inserting an id shifts all the values after it.
    for (const long id : in::kGasketValueIds)
        a.m.M(cells::gasket::Value19, gasketSlot++) = a.in(id);
}

// Makes the rest of the input fit a front head D by overwriting the rear head, shell type, switch
// and option, whatever was entered. V_ASSIGN must call it before it reads the head types for
// ASGTYP, or the codes would be formed from the entered heads.
void ASGKD5(Engine& e) {
    Assign a{e};
    if (a.in(in::FrontHeadType) != kFrontHeadD) return;
    constexpr float kRearU = 7.f, kShellE = 1.f, kSwitch = 2.f, kOption = 1.f;
    // The warning appears only if at least one of the four values really changes. The test has to
    // stand before the assignments, which would make it true every time.
    if (!(a.in(in::RearHeadType) == kRearU && a.in(in::ShellType) == kShellE &&
          a.in(in::FrontHeadSwitch) == kSwitch && a.in(in::FrontHeadOption207) == kOption))
        PUTMSG(e, code::msgno::FrontHeadDForced, msg::Warning);
    a.in(in::RearHeadType) = kRearU;
    a.in(in::ShellType) = kShellE;
    a.in(in::FrontHeadSwitch) = kSwitch;
    a.in(in::FrontHeadOption207) = kOption;
    // A U-tube bundle leads the flow back, so it needs at least two passes. A higher entry, such
    // as 4, is kept, and the master cell is written here only when the count is raised.
    if (a.in(in::TubePasses) < 2.f) {
        a.in(in::TubePasses) = 2.f;
        a.m.M(cells::side::TubePasses, slot::TubeSide) = 2.f;
    }
    a.m.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
    for (const MasterCell c :
         {cells::tubesheet::RearTshMaterial, cells::cylinder::RearCylMaterial,
          cells::cylinder::ShellCoverCylMaterial, cells::flange::FrontCoverFlangeMaterial,
          cells::gasket::FirstGasketMaterial})
        a.m.M(c) = 0.f;
}

// Runs the assignment steps in a fixed order over the shared input and master cells: screening,
// general data, heads and shell type, then the components. Steps rewrite input cells for those
// after them, so moving a call can change what a later one reads.
void V_ASSIGN(Engine& e) {
    Assign a{e};
    e.platform.host.log(1, kProgress);
    // The option lines, four characters a word, into trace control words 1 to 100.
    for (long i = 1; i <= kOptionLines; ++i) {
        const std::string_view line = e.input.texts.optionLines(i).view();
        for (long k = 1; k <= kTraceEntriesPerLine; ++k)
            e.run.trace.setWord(kTraceEntriesPerLine * (i - 1) + k,
                                line.substr(static_cast<std::size_t>(4 * (k - 1)), 4));
    }
    screenGivenValues(e);
    screenInputRanges(e);
    ASGGEN(e);
    ASGKD5(e);
    // Read after ASGKD5 so that a forced rear head is seen. The default goes into the local
    // variables only; the input cells keep their empty value.
    float front = a.in(in::FrontHeadType);
    if (front <= 0.f) front = kHeadIndexDefault;
    float rear = a.in(in::RearHeadType);
    if (rear <= 0.f) rear = kHeadIndexDefault;
    // Asked before ASGTYP, which takes the shell type by reference and may change it. The kettle
    // tests below read the cell as ASGTYP leaves it.
    if (a.in(in::ShellType) == kShellTypeTen || a.in(in::ShellTypeNote283) == 1.f)
        PUTMSG(e, code::msgno::ShellTypeTen, msg::Warning);
    ASGTYP(e, front, rear, a.in(in::ShellType), a.in(in::FrontHeadSwitch), a.in(in::RearHeadSwitch),
           a.in(in::FrontCoverKind), a.in(in::RearCoverKind), a.in(in::ShellCoverKind));
    for (const long s :
         {slot::Shell, slot::FrontCylinder, slot::RearCylinder, slot::ShellCoverCylinder})
        ASGCYL(e, s);
    if (a.in(in::ShellType) == kKettleShell) ASGCYL(e, slot::KettleCylinder);
    for (const long s : {slot::FrontCover, slot::RearCover, slot::ShellCover}) ASGCOV(e, s);
    // The reducer is handled as a cover, and a reducer type of 1 brings it in even when the shell
    // is not a kettle.
    if (a.in(in::ShellType) == kKettleShell || a.in(in::KettleReducerType) == 1.f)
        ASGCOV(e, slot::KettleReducer);
    // Body flanges: (flange, bolting, gasket) slot triples.
    for (const auto& t : slot::kBodyFlangeTriples) ASGFLG(e, t.flange, t.bolting, t.gasket);
    // The shell's material is told on the shell with its input before the flanges ask its
    // class.
    CheckShellMaterial(e);
    CheckKettleMaterial(e);
    ASGFLD(e);
    for (const long s : slot::kBackingFlangeSlots) ASGBKF(e, s);
    // Asks the master cell, not the input switch, so the exchanger kind must be settled before
    // this point. Without a bundle the tubesheet and bundle steps are skipped.
    const bool bundle = a.m.M(cells::general::ExchangerKind) != code::real(code::ExchangerKind::NoBundle);
    if (bundle) {
        ASGTSH(e, slot::FrontTubesheet);
        // U-tube rear heads (codes 71 to 79) have no rear tubesheet.
        const float rearCode = a.m.M(cells::cylinder::RearHeadType);
        // Both limits are exclusive, so codes 70 and 80 still get a rear tubesheet.
        if (!(rearCode > 70.f && rearCode < 80.f)) ASGTSH(e, slot::RearTubesheet);
        ASGBDL(e);
    }
    // From here on the steps run with or without a bundle, so they can't count on ASGTSH or ASGBDL
    // having been called.
    ASGSUP(e);
    ASGEXJ(e);
    ASGNOZ(e);
    ASGTST(e);
    AssignShellSideDerivations(e);
    ASGCMP(e);
    AssignDerivations(e);
}

}  // namespace kalvo
