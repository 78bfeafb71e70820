// Division 2 material records: allowable stress, yield strength, modulus and Poisson's
// ratio of every pressure part at its design temperature, and the substitute yield
// strengths (allowable-stress factor x allowable stress) the property lookup falls back on.

#include "extpress/div2mat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/steps.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgAboveLimit = 918;  // design temperature above the material's limit
constexpr std::int64_t kMsgNoLimit = 969;     // ASME material without a temperature limit
// A design temperature must exceed the limit by more than this before message 918 goes out, so a
// difference in the last digits, say 650.0001 against 650, raises nothing.
constexpr float kLimitTolerance = 0.00015f;
constexpr float kFirstEdition = 2011.f;  // the records exist from this code edition on
constexpr float kFactorG5 = 1.1f;        // allowable-stress factor with note G5
constexpr float kFactorPlain = 1.5f;
constexpr float kMega = 1.0e6f;
// The bound applies to cylinders and covers alone. Tubesheets, nozzles, flanges, the kettle
// reducer, the supports and the expansion joint are taken up with a material number above 0.
constexpr float kMinShellMaterial = 100.f;  // cylinders and covers: numbers above it
// Bolting slots 101 to 105 and gasket slots 31 to 36 of the body flange joints.
constexpr long kBolting1 = slot::FirstBodyBolting, kBolting2 = kBolting1 + 1,
               kBolting3 = kBolting1 + 2, kBolting4 = kBolting1 + 3, kBolting5 = kBolting1 + 4;
constexpr long kGasket1 = 31, kGasket2 = 32, kGasket3 = 33, kGasket5 = 35, kGasket6 = 36;
constexpr float kKindNoBundle = 5.f;  // exchanger kind 5
constexpr float kKindFloating = 3.f;  // exchanger kind 3: cover 6 at the hotter side

// The run-wide conditions, filled once by BKMATL and only read by the groups. The units, the code
// and the two design temperatures come straight from master cells, while ta1, ta2 and ef are
// derived from them and must be set after units and code.
struct Common {
    long units = 1;
    long code = 1;
    long kind = 0;
    float ts = 0.f, tt = 0.f;    // design temperatures of the shell and the tube side
    float ta1 = 0.f, ta2 = 0.f;  // reference (ambient) temperatures
    float ef = kMega;            // a user modulus is in 10^6 psi or 10^3 stress units
};

// The answer comes back in word 1 of MatProp, the same array that generalData leaves its data in.
// A caller therefore copies the general values it needs (type index, Poisson's ratio, highest
// temperature) before it asks for the next property.
float lookup(Engine& e, std::int64_t code, float material, float temperature) {
    float t = temperature;
    PROP(e, code, material, t, 0.f, 0.f);
    return e.materials.matProp(1);
}

// Property code 1: the general data stay in MatProp for the caller to read.
void generalData(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
}

// Reads a user override. An id of 0 or less means the part has no such input cell, and a zero or
// negative entry counts as not entered, so callers test the result with > 0 and otherwise take the
// looked-up value. An override of 0 can therefore not be expressed.
float given(const Engine& e, long id) {
    const float v = id > 0 ? e.input.cell(id) : 0.f;
    return v > 0.f ? v : 0.f;
}

// The note check of the material; the allowable-stress factor its notes give.
struct NoteResult {
    // The temperature limit that the notes give, apart from the highest temperature in the general
    // data. Only the cylinders store it; the other groups use the factor alone.
    float limit = 0.f;
    float factor = kFactorPlain;
};
NoteResult notes(Engine& e, float material, float temperature) {
    // The flag lives in the engine and is read back after MATNOT, so it is cleared first: a 1 left
    // by the previous material could otherwise give this one the lower factor. For an allowable
    // stress of 20000 the substitute yield becomes 22000 with the flag set and 30000 without it.
    e.materials.g5NoteFlag = 0;
    const MaterialNotes n = MATNOT(e, material, 0.f, temperature);
    return {n.temperatureLimit, e.materials.g5NoteFlag == 1 ? kFactorG5 : kFactorPlain};
}

// Stores the yield strength that the lookup falls back on for this slot. The groups call it before
// they look up the yield of the same part, since a later call would leave that lookup with the
// value of an earlier pass.
void setSubstitute(Engine& e, long slot, float value) {
    e.materials.bucklingYield(slot) = value;
}

float refTemperature(const Common& c, float cell) {
    // A cell of exactly 0 means not entered, so a true reference temperature of 0 is replaced by
    // the default, while a negative one is kept. The default is 70 in unit system 1, 20 in the
    // other systems with design code 2 or higher, and otherwise 70 passed through TMPCNV.
    if (cell != 0.f) return cell;
    if (c.units == 1) return 70.f;
    return c.code >= 2 ? 20.f : TMPCNV(70.f, 1.f);
}

// ---- groups ----

void cylinders(Engine& e, const Common& c) {
    // The position in this list also picks the record and the override cells, so the three must
    // stay in the same order. EPDIV2 relies on it as well: it reads the first four cylinders by
    // their slot number and the kettle cylinder as record 5.
    constexpr std::array<long, 5> kCylinders = {slot::Shell, slot::FrontHeadCylinder,
                                                slot::RearHeadCylinder, slot::ShellCoverCylinder,
                                                slot::KettleCylinder};
    for (long k = 1; k <= 5; ++k) {
        const long s = kCylinders[static_cast<std::size_t>(k - 1)];
        const float m = e.master.M(col::Material, s);
        // Written as a negated comparison so that a NaN is skipped too. The record of a skipped
        // cylinder is left as it stands; EPDIV2 makes no check on a record whose modulus or yield
        // strength is not above 0.
        if (!(m > kMinShellMaterial)) continue;
        // The two head cylinders hold the tube-side fluid; the shell, the shell cover cylinder and
        // the kettle cylinder take the shell-side temperature.
        const float t = (s == slot::FrontHeadCylinder || s == slot::RearHeadCylinder) ? c.tt : c.ts;
        const in::div2::CylinderOverrides& ov =
            in::div2::kCylinders[static_cast<std::size_t>(k - 1)];
        Div2MatRecA& rec = e.div2.recA(k);
        // Names the part that the following property and note calls are made for, so it has to
        // precede the first of them. BKMATL sets the word back to 0 after the last group.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);

        generalData(e, m);
        rec.setTypeCode(toInt(e.materials.matProp(matprop::TypeIndex)));
        rec(div2w::Poisson) = given(e, ov.poisson) > 0.f ? given(e, ov.poisson)
                                                         : e.materials.matProp(matprop::Poisson);
        // Kept in a local now, because the lookups that follow reuse MatProp and BKTLIM needs the
        // value only further down.
        const float limit = e.materials.matProp(matprop::HighestTemperature);
        const float stress = lookup(e, propcode::Allowable, m, t);
        rec.setMaterial(toInt(m));
        rec(div2w::Allowable) = given(e, ov.stress) > 0.f ? given(e, ov.stress) : stress;
        rec(div2w::AllowableTemperature) = t;
        const float modulus = lookup(e, propcode::Modulus, m, t);
        // The two sources have different scales: a looked-up modulus is multiplied by 10^6 in
        // every unit system, an entered one by c.ef. An entry of 29 becomes 29000000 in unit
        // system 1, and an entry of 200 becomes 200000 in the others.
        rec(div2w::Modulus) =
            given(e, ov.modulus) > 0.f ? given(e, ov.modulus) * c.ef : modulus * kMega;
        const NoteResult n = notes(e, m, t);
        rec(div2w::NoteLimit) = n.limit;
        BKTLIM(e, t, limit, m);
        // Built from the allowable stress in the record, so a user stress carries through to the
        // substitute: 18000 entered with the factor 1.5 gives 27000. It stands before the yield
        // lookup below, which may need it.
        setSubstitute(e, s, n.factor * rec(div2w::Allowable));
        rec(div2w::Yield) =
            given(e, ov.yield) > 0.f ? given(e, ov.yield) : lookup(e, propcode::Yield, m, t);
    }
}

void covers(Engine& e, const Common& c) {
    for (long k = 1; k <= 3; ++k) {
        const long s = slot::FrontCover + k - 1;
        const float m = e.master.M(col::Material, s);
        if (!(m > kMinShellMaterial)) continue;
        float t = c.ts;
        if (s == slot::FrontCover) t = c.tt;
        // With exchanger kind 3 the rear cover takes the higher of the two design temperatures:
        // 200 on the tube side and 350 on the shell side give 350. For other kinds it takes the
        // tube side's, here 200.
        if (s == slot::RearCover) t = c.kind == toInt(kKindFloating) ? std::max(c.tt, c.ts) : c.tt;
        const in::div2::CoverOverrides& ov = in::div2::kCovers[static_cast<std::size_t>(k - 1)];
        Div2MatRecB& rec = e.div2.recB(k);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);

        generalData(e, m);
        rec.setTypeCode(toInt(e.materials.matProp(matprop::TypeIndex)));
        const float limit = e.materials.matProp(matprop::HighestTemperature);
        const float stress = lookup(e, propcode::Allowable, m, t);
        rec.setMaterial(toInt(m));
        rec(div2w::Allowable) = given(e, ov.stress) > 0.f ? given(e, ov.stress) : stress;
        const float modulus = lookup(e, propcode::Modulus, m, t);
        rec(div2w::Modulus) =
            given(e, ov.modulus) > 0.f ? given(e, ov.modulus) * c.ef : modulus * kMega;
        const NoteResult n = notes(e, m, t);
        setSubstitute(e, s, n.factor * rec(div2w::Allowable));
        rec(div2w::Yield) =
            given(e, ov.yield) > 0.f ? given(e, ov.yield) : lookup(e, propcode::Yield, m, t);
        BKTLIM(e, t, limit, m);
    }
}

void tubesheets(Engine& e) {
    // Both tubesheets share one design temperature and one pair of override cells, so they differ
    // only by their material. Their records receive the yield strength alone; the allowable stress
    // serves just to form the substitute yield and is not stored.
    for (long s = slot::FrontTubesheet; s <= slot::RearTubesheet; ++s) {
        const float m = e.master.M(col::Material, s);
        if (!(m > 0.f)) continue;
        const float t = e.master.M(cells::general::TubesheetDesignTemp);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        generalData(e, m);
        BKTLIM(e, t, e.materials.matProp(matprop::HighestTemperature), m);
        const float stress = given(e, in::div2::TubesheetStress) > 0.f
                                 ? given(e, in::div2::TubesheetStress)
                                 : lookup(e, propcode::Allowable, m, t);
        const NoteResult n = notes(e, m, t);
        setSubstitute(e, s, n.factor * stress);
        e.div2.recC(s - slot::FrontTubesheet + 1)(div2w::Yield) =
            given(e, in::div2::TubesheetYield) > 0.f ? given(e, in::div2::TubesheetYield)
                                                     : lookup(e, propcode::Yield, m, t);
    }
}

void tubes(Engine& e, const Common& c) {
    const long s = slot::Tubes;
    const float m = e.master.M(col::Material, s);
    // Tubes have both fluids on their wall, so the higher design temperature applies, unless a
    // tube temperature above 0 is entered. An entry of 0 or below is ignored.
    float t = std::max(c.ts, c.tt);
    if (e.input.cell(in::div2::TubeTemperature) > 0.f) t = e.input.cell(in::div2::TubeTemperature);
    Div2MatRecTube& rec = e.div2.tube;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
    generalData(e, m);
    const float limit = e.materials.matProp(matprop::HighestTemperature);
    rec.setMaterial(toInt(m));
    rec(div2w::Allowable) = given(e, in::div2::TubeStress) > 0.f
                                ? given(e, in::div2::TubeStress)
                                : lookup(e, propcode::Allowable, m, t);
    rec(div2w::Modulus) = given(e, in::div2::TubeModulus) > 0.f
                              ? given(e, in::div2::TubeModulus) * c.ef
                              : lookup(e, propcode::Modulus, m, t) * kMega;
    const NoteResult n = notes(e, m, t);
    setSubstitute(e, s, n.factor * rec(div2w::Allowable));
    rec(div2w::Yield) = given(e, in::div2::TubeYield) > 0.f ? given(e, in::div2::TubeYield)
                                                            : lookup(e, propcode::Yield, m, t);
    BKTLIM(e, t, limit, m);
}

void nozzles(Engine& e, const Common& c) {
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long s = slot::NozzleNeck(n);
        const float m = e.master.M(col::Material, s);
        if (!(m > 0.f)) continue;
        // The part that carries the nozzle decides its temperature: on a head cylinder or on the
        // front or rear cover it is the tube side's, on any other host the shell side's.
        const long host = toInt(e.master.M(cells::nozzle::Host, s));
        const bool tubeSide = host == slot::FrontHeadCylinder || host == slot::RearHeadCylinder ||
                              host == slot::FrontCover || host == slot::RearCover;
        const float t = tubeSide ? c.tt : c.ts;
        Div2MatRecNoz& rec = e.div2.recNoz(n);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        // Nozzle necks have no override cells here. The allowable stress only feeds the substitute
        // yield, and the record receives yield and modulus, the two values EPDIV2 reads.
        const float stress = lookup(e, propcode::Allowable, m, t);
        const NoteResult nr = notes(e, m, t);
        setSubstitute(e, s, nr.factor * stress);
        rec(div2w::Yield) = lookup(e, propcode::Yield, m, t);
        rec(div2w::Modulus) = lookup(e, propcode::Modulus, m, t) * kMega;
        generalData(e, m);
        BKTLIM(e, t, e.materials.matProp(matprop::HighestTemperature), m);
    }
}

// Message 918 alone, for the bolting of a flange.
void boltLimit(Engine& e, float t, float limit) {
    // A zero temperature or a zero limit means there is nothing to compare and stays silent. 700
    // against a limit of 650 exceeds it by 50 and is reported. Since the tolerance compares
    // absolute values, -10 against a limit of -20 gives -10 and no message.
    if (std::fabs(t) > 0.f && std::fabs(limit) > 0.f && t > limit &&
        std::fabs(t) - std::fabs(limit) > kLimitTolerance)
        PUTMSG(e, kMsgAboveLimit, msg::Error, 0, 0, 0, t, limit);
}

void flanges(Engine& e, const Common& c) {
    const bool kind5 = c.kind == toInt(kKindNoBundle);
    const float layout = e.input.cell(in::div2::FlangeLayoutCell);
    const bool meanTemps = layout == 4.f || layout == 6.f;
    // The design-load option reads cells 2938 to 2947 as load-case shear forces.
    const bool loadCases = e.input.cell(in::DesignLoadOption) == 2.f;
    // What a body flange is assembled with: its bolting slot, its gasket slot, and whether the
    // tube-side or the shell-side temperatures govern it.
    struct Joint {
        long bolting, gasket;
        bool tubeSide;
    };
    // Indexed by flange number less 1, in step with the override table and the flange records.
    // Boltings and gaskets are shared: flanges 3 and 4 have their own boltings but one gasket, 33.
    // Kind 5 changes flanges 5 and 6 only: flange 5 takes gasket 31 instead of 35, and flange 6
    // takes bolting 102 and gasket 32 instead of 105 and 36.
    const std::array<Joint, 7> kJoints = {{
        {kBolting1, kGasket1, true},
        {kBolting2, kGasket2, true},
        {kBolting3, kGasket3, true},
        {kBolting4, kGasket3, true},
        {kBolting1, kind5 ? kGasket1 : kGasket5, false},
        {kind5 ? kBolting2 : kBolting5, kind5 ? kGasket2 : kGasket6, false},
        {kBolting5, kGasket6, false},
    }};
    for (long f = 1; f <= 7; ++f) {
        const long s = slot::FirstBodyFlange + f - 1;
        const float m = e.master.M(col::Material, s);
        if (!(m > 0.f)) continue;
        const Joint& j = kJoints[static_cast<std::size_t>(f - 1)];
        const in::div2::FlangeOverrides& ov = in::div2::kFlanges[static_cast<std::size_t>(f - 1)];
        // The side temperatures are only defaults. An entered flange temperature replaces them
        // whenever it is not 0, so unlike the stress overrides a negative entry is accepted.
        float tft = c.tt, tfs = c.ts;
        if (e.input.cell(in::div2::TubeSideFlangeTemperature) != 0.f)
            tft = e.input.cell(in::div2::TubeSideFlangeTemperature);
        if (e.input.cell(in::div2::ShellSideFlangeTemperature) != 0.f)
            tfs = e.input.cell(in::div2::ShellSideFlangeTemperature);
        float t = j.tubeSide ? tft : tfs;
        float ta = j.tubeSide ? c.ta2 : c.ta1;
        // In layouts 4 and 6 this flange is rated at the mean of both sides, for the operating as
        // well as the reference temperature. The mean uses the flange temperatures just resolved:
        // 400 and 200 give 300.
        if (s == slot::RearCoverFlange && meanTemps) {
            t = (tft + tfs) / 2.f;
            ta = (c.ta1 + c.ta2) / 2.f;
        }
        // This changes the input itself: a 1 in the cell becomes 0 once a front cover flange with
        // a material is reached, and code that reads the cell afterwards sees the 0.
        if (s == slot::FrontCoverFlange && e.input.cell(in::div2::FlangeReset1679) == 1.f)
            e.input.cell(in::div2::FlangeReset1679) = 0.f;
        Div2MatRecFlg& rec = e.div2.recFlg(f);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);

        // 1, 2. The flange material.
        const float stress =
            given(e, ov.stress) > 0.f ? given(e, ov.stress) : lookup(e, propcode::Allowable, m, t);
        NoteResult n = notes(e, m, t);
        setSubstitute(e, s, n.factor * stress);
        const float stressAmb = lookup(e, propcode::Allowable, m, ta);
        // Of the flange overrides only the hot yield strength depends on the load-case option, as
        // its cell then holds a force that must not be taken for a stress.
        const float yieldHot = !loadCases && given(e, ov.yieldHot) > 0.f
                                   ? given(e, ov.yieldHot)
                                   : lookup(e, propcode::Yield, m, t);
        const float yieldAmb = given(e, ov.yieldAmbient) > 0.f ? given(e, ov.yieldAmbient)
                                                               : lookup(e, propcode::Yield, m, ta);
        // Both moduli go into the record as looked up, without the factor 10^6 that the other
        // groups apply, and no override exists for them. A reader of the flange records must allow
        // for the different scale.
        const float modulus = lookup(e, propcode::Modulus, m, t);
        const float modulusAmb = lookup(e, propcode::Modulus, m, ta);
        generalData(e, m);
        BKTLIM(e, t, e.materials.matProp(matprop::HighestTemperature), m);
        rec(div2w::FlangeTemperature) = t;
        rec(div2w::Yield) = yieldHot;
        rec(div2w::FlangeYieldAmbient) = yieldAmb;
        rec(div2w::Allowable) = stress;
        rec(div2w::FlangeAllowableAmbient) = stressAmb;
        rec(div2w::Modulus) = modulus;
        rec(div2w::FlangeModulusAmbient) = modulusAmb;
        // The allowable stress is also put in the master array, in the flange's own Division 2
        // stress slot, so the two copies must be changed together.
        e.master.M(cells::flange::Div2Allowable, slot::Div2FlangeStress(f)) = rec(div2w::Allowable);
        // The gasket.
        const float gm = e.master.M(col::Material, j.gasket);
        float tg = ta;
        PROP(e, propcode::SecondData, gm, tg, 0.f, 0.f);
        // All three values are copied at once because the bolting calls below reuse MatProp. Each
        // can then be overridden on its own, the other two staying as looked up at the reference
        // temperature.
        const std::array<float, 3> gasket = {e.materials.matProp(1), e.materials.matProp(2),
                                             e.materials.matProp(3)};
        rec(div2w::GasketValue1) = given(e, ov.gasket1) > 0.f ? given(e, ov.gasket1) : gasket[0];
        rec(div2w::GasketValue2) = given(e, ov.gasket2) > 0.f ? given(e, ov.gasket2) : gasket[1];
        rec(div2w::GasketValue3) = given(e, ov.gasket3) > 0.f ? given(e, ov.gasket3) : gasket[2];
        // The bolting, asked for the bolting component.
        const float bm = e.master.M(col::Material, j.bolting);
        generalData(e, bm);
        const float boltLimitT = e.materials.matProp(matprop::HighestTemperature);
        // From here the calls concern the bolting, so the current component changes from the
        // flange to the bolting slot. The next flange sets it again at the top of the loop.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(j.bolting);
        const float boltS = given(e, ov.boltStress) > 0.f ? given(e, ov.boltStress)
                                                          : lookup(e, propcode::Allowable, bm, t);
        n = notes(e, bm, t);
        setSubstitute(e, s, n.factor * boltS);
        const float boltSAmb = given(e, ov.boltStressAmbient) > 0.f
                                   ? given(e, ov.boltStressAmbient)
                                   : lookup(e, propcode::Allowable, bm, ta);
        // Set ahead of the two bolt yield lookups. Where flanges share a bolting, as the first and
        // the fifth do, its slot ends up with the value of the last one processed; each flange
        // record still keeps its own bolt stresses.
        setSubstitute(e, j.bolting, boltS);
        const float boltYield = lookup(e, propcode::Yield, bm, t);
        const float boltYieldAmb = lookup(e, propcode::Yield, bm, ta);
        boltLimit(e, t, boltLimitT);
        rec(div2w::BoltYield) = boltYield;
        rec(div2w::BoltYieldAmbient) = boltYieldAmb;
        rec(div2w::BoltAllowable) = boltS;
        rec(div2w::BoltAllowableAmbient) = boltSAmb;
        rec(div2w::BoltingMaterial) = bm;
    }
}

void kettleReducer(Engine& e, const Common& c) {
    const long s = slot::KettleReducer;
    const float m = e.master.M(col::Material, s);
    if (!(m > 0.f)) return;
    // The reducer belongs to the shell side. Its record is filled in the same manner as a
    // cylinder's, and EPDIV2 takes the modulus and yield strength for the equivalent cone from it.
    const float t = c.ts;
    Div2MatRecKettle& rec = e.div2.kettle;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
    generalData(e, m);
    rec.setTypeCode(toInt(e.materials.matProp(matprop::TypeIndex)));
    rec(div2w::Poisson) = given(e, in::div2::KettleReducerPoisson) > 0.f
                              ? given(e, in::div2::KettleReducerPoisson)
                              : e.materials.matProp(matprop::Poisson);
    const float limit = e.materials.matProp(matprop::HighestTemperature);
    const float stress = lookup(e, propcode::Allowable, m, t);
    rec.setMaterial(toInt(m));
    rec(div2w::Allowable) = given(e, in::div2::KettleReducerStress) > 0.f
                                ? given(e, in::div2::KettleReducerStress)
                                : stress;
    const float modulus = lookup(e, propcode::Modulus, m, t);
    rec(div2w::Modulus) = given(e, in::div2::KettleReducerModulus) > 0.f
                              ? given(e, in::div2::KettleReducerModulus) * c.ef
                              : modulus * kMega;
    const NoteResult n = notes(e, m, t);
    setSubstitute(e, s, n.factor * rec(div2w::Allowable));
    rec(div2w::Yield) = given(e, in::div2::KettleReducerYield) > 0.f
                            ? given(e, in::div2::KettleReducerYield)
                            : lookup(e, propcode::Yield, m, t);
    BKTLIM(e, t, limit, m);
}

// Supports 47 to 50 and the expansion joint or jacket (117): the substitute yield only.
void supports(Engine& e, const Common& c) {
    // Does the work for one slot with a material, at the shell-side temperature. It has no record
    // to fill: the lasting result is the substitute yield in the slot.
    auto one = [&](long s) {
        const float m = e.master.M(col::Material, s);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        const float stress = lookup(e, propcode::Allowable, m, c.ts);
        const NoteResult n = notes(e, m, c.ts);
        setSubstitute(e, s, n.factor * stress);
        lookup(e, propcode::Yield, m, c.ts);
    };
    for (long s = slot::FirstSupport; s < slot::FirstSupport + 4; ++s)
        if (e.master.M(col::Material, s) > 0.f) one(s);
    const float m = e.master.M(col::Material, slot::ExpansionJoint);
    if (m > 0.f) {
        // The component is set here as well as inside the helper, because the general data and the
        // limit check come before the helper runs. The four supports get no limit check.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::ExpansionJoint);
        generalData(e, m);
        BKTLIM(e, c.ts, e.materials.matProp(matprop::HighestTemperature), m);
        one(slot::ExpansionJoint);
    }
}

}  // namespace

void BKTLIM(Engine& e, float temperature, float limit, float material) {
    boltLimit(e, temperature, limit);
    // Covers the case the first check passes over: a limit of 0 raises no 918, but for design code
    // 1 or lower and a material number from 1000 to 8900 it raises 969. The message names the
    // material and division 2 when the class cell is 3 or more, otherwise division 1.
    if (!(limit > 0.f) && e.run.rc(rc::DesignCodeCopy) <= 1.f && material >= 1000.f &&
        material <= 8900.f)
        PUTMSG(e, kMsgNoLimit, msg::Error, 0, 0, 0, material,
               e.input.cell(in::AsmeDivClass) >= 3.f ? 2.f : 1.f);
}

// Fills the records from which EPDIV2 takes its material values, so it must run before that check.
// It first decides whether the records are needed, then gathers the common conditions and passes
// them through the part groups one after another.
void BKMATL(Engine& e) {
    // An edition from 2011 on is enough by itself. For an older one, any of the four options with
    // the value 2 still has the records built; otherwise the function returns with records and
    // substitute yields untouched.
    const bool edition = e.master.M(cells::general::Edition) >= kFirstEdition;
    // The buckling check under the design loads (design-load option 2) reads these records
    // too: without them it would work with a zero yield strength, modulus and allowable.
    if (!edition && e.input.cell(in::DivisionFlag) != 2.f &&
        e.input.cell(in::SaddleDivision2) != 2.f && e.input.cell(in::DivisionForm1736) != 2.f &&
        e.input.cell(in::DesignLoadOption) != 2.f)
        return;
    Common c;
    c.units = toInt(e.master.M(cells::general::UnitSystem));
    c.code = toInt(e.master.M(cells::general::DesignCodeSpec));
    c.kind = toInt(e.master.M(cells::general::ExchangerKind));
    c.ts = e.master.M(cells::side::ShellSideDesignTemp);
    c.tt = e.master.M(cells::side::TubeSideDesignTemp);
    // The default reference temperatures depend on the unit system and the design code, so these
    // two calls must follow the lines that read both.
    c.ta1 = refTemperature(c, e.master.M(cells::general::ShellSideRefTemperature));
    c.ta2 = refTemperature(c, e.master.M(cells::general::TubeSideRefTemperature));
    c.ef = c.units == 1 ? kMega : 1000.f;

    cylinders(e, c);
    covers(e, c);
    tubesheets(e);
    tubes(e, c);
    nozzles(e, c);
    flanges(e, c);
    kettleReducer(e, c);
    supports(e, c);
    e.run.rc(rc::CurrentComponent) = 0.f;
}

}  // namespace kalvo
