#include "materials/missing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/hostprompt.h"
#include "materials/matget.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "run/inputcheck.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgAboveTable = 757;     // temperature above the allowable-stress table
constexpr std::int64_t kMsgOtherAboveTable = 3284;  // the same, of another part's material
constexpr std::int64_t kMsgAboveStrengths = 3460;  // above the yield table a rule forms it from
constexpr std::int64_t kMsgBucklingYield = 923;  // yield strength from the buckling step
constexpr std::int64_t kMsgInputMaterialUnknown = 3280;   // a material input in no databank
constexpr std::int64_t kMsgInputMaterialNoStress = 3283;  // one with no design stress
constexpr std::int64_t kMsgNeckNoMaterial = 3285;         // a placed nozzle without a neck material

constexpr int kAskCap = 20;  // asks of one question before it counts as refused
constexpr float kPosName = 61.f;
constexpr int kPageUnit = 99;  // the line writers' page value line
constexpr std::size_t kDialogLines = 4;
constexpr char kLineEnd = '\x19';

// Vocabulary of the dialog in the common set (V_VVOC): group 1 texts of 80, 2 of 40, 5 of 4
// characters; the property names are texts 4 to 8 of group 2 (by cache kind).
namespace voc {
constexpr int G80 = 1, G40 = 2, G4 = 5;
constexpr int NotKnown = 15;   // group 2: "is not known for this material"
constexpr int At = 4;          // group 5: before the temperature
constexpr int EnterValue = 7;  // group 1: "Enter the value, in" before the unit
}  // namespace voc

// Components whose yield strength from the buckling step is reported.
constexpr std::array<long, 21> kYieldNoteComponents = {1,  2,  3,   8,   9,   10,  11,  12,  38,  47, 48,
                                                  49, 50, 101, 102, 103, 104, 105, 106, 117, 127};

// Cache kind of a property code: 5 -> 4, 6 -> 5, 7 -> 6, 8 -> 7, 10 -> 8.
float cacheKind(std::int64_t code) {
    return static_cast<float>(code == propcode::Tensile ? 8 : code - 1);
}

// A yield strength the input or an earlier step holds.
float yieldGivenElsewhere(Engine& e, float temperature) {
    const long s = toInt(e.run.rc(rc::CurrentComponent));
    float y = 0.f;
    if (s >= 1 && s <= 4) y = e.master.M(cells::cylinder::GivenYield, s);
    if (s == slot::Tubes) {
        y = e.master.M(cells::bundle::TubeYield, slot::Tubes);
        if (const float given = e.input.cell(in::TubeYieldGiven); given > 0.f) y = given;
    }
    if (y > 0.f) return y;
    if (s >= 1 && s <= 200) {
        y = e.materials.bucklingYield(s);
        if (y > 0.f &&
            std::find(kYieldNoteComponents.begin(), kYieldNoteComponents.end(), s) != kYieldNoteComponents.end())
            PUTMSG(e, kMsgBucklingYield, msg::Note, 0, 0, 0, temperature);
    }
    return y > 0.f ? y : 0.f;
}

void cacheStore(PropAnswerCache& c, float material, float kind, float temperature, float value) {
    auto free = std::find_if(c.entry.begin(), c.entry.end(),
                             [](const PropAnswerCache::Entry& x) { return x.material == 0.f; });
    if (free == c.entry.end()) {
        c.pointer = c.pointer % static_cast<int>(c.entry.size()) + 1;
        free = c.entry.begin() + (c.pointer - 1);
    }
    *free = {material, kind, temperature, value};
}

// Code 5 above the highest temperature of the allowable-stress table: 0, message 757
// on the component that asks (once per component). True when the handling ends here. At or below the table's end a
// missing allowable is missing like any other value: the handling goes on (a design never
// takes an allowable of 0 without a message).
bool aboveTable(Engine& e, float material, float temperature) {
    MatPropBlock& mp = e.materials.matProp;
    const float tmax = mp(matprop::HighestTemperature);
    const float over = std::fabs(temperature) - std::fabs(tmax);
    if (temperature > tmax && tmax > 0.f && over > 0.00015f) {
        mp(1) = 0.f;
        // Each part that asks is told on itself (posted once per part); a part that asks the
        // stress of another part's material (a tubesheet the tubes') is told which material.
        const long s = toInt(e.run.rc(rc::CurrentComponent));
        const bool own = s < 1 || s > MasterArray::kSlots ||
                         !(e.master.M(col::Material, s) > 0.f) ||
                         e.master.M(col::Material, s) == material;
        if (own)
            PUTMSG(e, kMsgAboveTable, msg::Error, 0, 0, 0, temperature, tmax);
        else
            PUTMSG(e, kMsgOtherAboveTable, msg::Error, 0, 0, 0, material, tmax);
        char why[96];
        std::snprintf(why, sizeof why, "lies above the material's allowable-stress table (it ends at %g)",
                      static_cast<double>(tmax));
        noteLackingValue(e, propcode::Allowable, material, temperature, why);
        return true;
    }
    return false;
}

// The dialog: the material's name (its number when it has none) in the text field, the
// page hook, and four lines composed in the value lines of RptLineBuf: the property and
// "is not known", the material and the temperature, the value asked with its unit, the
// component.
void composeDialog(Engine& e, std::int64_t code, float material, float temperature) {
    MatPropBlock& mp = e.materials.matProp;
    std::array<float, 30> words{};
    RunState& run = e.run;
    MATGET(e, {.position = kPosName,
               .mode = 0.f,
               .unitSet = run.rc(rc::UnitSystemCopy),
               .textVariant = run.rc(rc::TextVariant),
               .currency = run.rc(rc::CurrencyIndex),
               .material = toInt(material),
               .temperature = temperature,
               .result = words,
               .text = std::span<char, 80>(mp.text.c)});
    if (std::all_of(mp.text.c.begin(), mp.text.c.end(), [](char c) { return c == ' '; })) {
        const std::int64_t m = toInt(material);
        const int width = m < 10000 ? 4 : m < 100000 ? 5 : 6;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%*lld", width, static_cast<long long>(m));
        mp.text.assign(buf);
    }
    std::array<char, 6> reply{};
    PAGEIO(e, "PFU", "G_MA0023", std::string_view(&kLineEnd, 1), {}, reply);

    auto vocab = [&](int group, int n) {
        return std::string(VocabText("V_VVOC", e.report.vocab.setC.c, group, n));
    };
    const std::string property = vocab(voc::G40, toInt(cacheKind(code)));
    const std::string notKnown = vocab(voc::G40, voc::NotKnown);
    const std::string at = vocab(voc::G4, voc::At);
    const std::string enter = vocab(voc::G80, voc::EnterValue);
    long s = toInt(run.rc(rc::CurrentComponent));
    if (s == 0) s = slot::KettleCylinder;
    const std::string component(CommonCompName(e, static_cast<int>(s)));
    const std::string name(mp.text.view().substr(0, 60));

    const DialogUnits units(e, run.rc(rc::UnitSystemCopy));
    e.report.lines.valueLine.fill(' ');
    WRTOK(e, kPageUnit, "5", 0, dialogLine(e, 1), 0, "W01L40", 0, property, 0, "B01", 0, "W00L40",
          0, notKnown, 0);
    WRTOK(e, kPageUnit, "5", 0, dialogLine(e, 2), 0, "W01L60", 0, name, 0, "B01", 0, "W00L04", 0,
          at, 0, "B01", 0, "E00L2200", temperature, "D00L11", 0);
    if (code == propcode::Expansion)
        WRTOK(e, kPageUnit, "5", 0, dialogLine(e, 3), 0, "W01L80", 0, enter, 0, "B01", 0, "C00L05",
              0, "10-6/", 0, "D00L11", 0);
    else if (code == propcode::Modulus)
        WRTOK(e, kPageUnit, "5", 0, dialogLine(e, 3), 0, "W01L80", 0, enter, 0, "B01", 0, "C00L06",
              0, "10**+6", 0, "D00L28", 0);
    else
        WRTOK(e, kPageUnit, "5", 0, dialogLine(e, 3), 0, "W01L80", 0, enter, 0, "B01", 0, "D00L28",
              0);
    WRTOK(e, kPageUnit, "5", 0, dialogLine(e, 4), 0, "W01L24", 0, component, 0);
}

}  // namespace

std::string_view propertyName(std::int64_t code) {
    switch (code) {
        case propcode::Allowable: return "allowable stress";
        case propcode::Yield: return "yield strength";
        case propcode::Expansion: return "mean coefficient of thermal expansion";
        case propcode::Modulus: return "modulus of elasticity";
        case propcode::Tensile: return "tensile strength";
        case propcode::SecondData: return "gasket factor m and seating stress y";
        case kBeyondRules: return "geometry beyond its design rules";
        case kChartLacking: return "chart data of its design rules";
        default: return "property";
    }
}

namespace {

// The Error of a lacking value, one number a property (value 1 the material, value 2 the
// temperature); a job in deg C has numbers of its own, whose texts name that unit.
void postLacking(Engine& e, std::int64_t code, float material, float temperature) {
    namespace mn = code::msgno;
    const bool celsius = e.run.rc(rc::UnitSystemCopy) > 1.f;
    std::int64_t number = 0;
    switch (code) {
        case propcode::Yield:
            number = celsius ? mn::LackingYieldStrengthCelsius : mn::LackingYieldStrength;
            break;
        case propcode::Expansion:
            number = celsius ? mn::LackingExpansionCelsius : mn::LackingExpansion;
            break;
        case propcode::Modulus:
            number = celsius ? mn::LackingModulusCelsius : mn::LackingModulus;
            break;
        case propcode::Tensile:
            number = celsius ? mn::LackingTensileStrengthCelsius : mn::LackingTensileStrength;
            break;
        case propcode::SecondData:
            number = mn::LackingGasketFactors;
            break;
        default:
            number = celsius ? mn::LackingAllowableStressCelsius : mn::LackingAllowableStress;
            break;
    }
    PUTMSG(e, number, msg::Error, 0, 0, 0, material, temperature);
}

}  // namespace

void noteLackingValue(Engine& e, std::int64_t code, float material, float temperature,
                      std::string_view why) {
    LackingValues& l = e.materials.lacking;
    ++l.count;
    const long current = toInt(e.run.rc(rc::CurrentComponent));
    const long s = current >= 1 && current <= MasterArray::kSlots ? current : 0;
    LackingValue& entry = l.bySlot[static_cast<std::size_t>(s)];
    // The same value asked again by the same component is told once.
    if (entry.property == code && entry.material == material && entry.temperature == temperature)
        return;
    if (entry.property == 0) entry = {material, code, temperature};
    // A material whose lack of data the Error of its own part has told (naming the input)
    // leaves this component undesigned without an Error of the material on it.
    const bool told = materialToldLacking(e, material);
    if (why.empty() && !told) postLacking(e, code, material, temperature);
    if (told && why.empty()) why = "has no data in the installation (its part's input is told)";

    const bool us = e.run.rc(rc::UnitSystemCopy) <= 1.f;
    char t[32];
    std::snprintf(t, sizeof t, "%g", static_cast<double>(temperature));
    // A value asked outside any component (the unit's checks) leaves nothing undesigned.
    const std::string component =
        s == 0 ? std::string()
               : "component " + std::to_string(s) + " (" +
                     std::string(trimRight(CommonCompName(e, static_cast<int>(s)))) + ")";
    const std::string consequence =
        s == 0 ? std::string("it was asked outside a component, which leaves none undesigned")
               : component + (code == propcode::SecondData ? " is not designed with them"
                                                           : " is not designed with it");
    hostStatusLine(e, 1,
                   " PROP - the " + std::string(propertyName(code)) + " of material " +
                       std::to_string(toInt(material)) + " at " + t + (us ? " deg F" : " deg C") +
                       " " +
                       std::string(why.empty() ? (code == propcode::SecondData
                                                      ? "are not in the installation's data and were not given"
                                                      : "is not in the installation's data and was not given")
                                               : why) +
                       ": " + consequence);
}

void noteBeyondRules(Engine& e, float material, float temperature) {
    noteLackingValue(e, kBeyondRules, material, temperature, "has no rule for its geometry");
}

void inheritGasketLacking(Engine& e, long flange, long component) {
    const std::optional<LackingValue> v = lackingValue(e, flange);
    if (!v || v->property != propcode::SecondData) return;
    if (component < 1 || component > MasterArray::kSlots) return;
    float& current = e.run.rc(rc::CurrentComponent);
    const float kept = current;
    current = static_cast<float>(component);
    noteLackingValue(e, v->property, v->material, v->temperature);
    current = kept;
}

bool gasketDataRefused(const Engine& e, float material) {
    // A user material's block with m = 0 is asked again at every request; with the dialogs
    // off that ask is refused, so m = y = 0 then is the stand-in and never a given value.
    const long m = toInt(material);
    const MatPropBlock& p = e.materials.matProp;
    return m >= 480 && m <= 499 && e.run.missingValuePromptFlag == 1.f && p(1) == 0.f &&
           p(2) == 0.f;
}

void noteNotDesigned(Engine& e, long component, std::int64_t message, float value1,
                     float value2) {
    if (component < 1 || component > MasterArray::kSlots) return;
    std::int64_t& stopped = e.materials.lacking.stoppedBy[static_cast<std::size_t>(component)];
    if (stopped == message) return;
    if (stopped == 0) {
        stopped = message;
        e.materials.lacking.stoppedValue[static_cast<std::size_t>(component)] = value1;
    }
    float& current = e.run.rc(rc::CurrentComponent);
    const float kept = current;
    current = static_cast<float>(component);
    PUTMSG(e, message, msg::Error, 0, 0, 0, value1, value2);
    current = kept;
    hostStatusLine(e, 1,
                   " component " + std::to_string(component) + " (" +
                       std::string(trimRight(CommonCompName(e, static_cast<int>(component)))) +
                       ") is not designed: Error " + std::to_string(message));
}

void markNotDesigned(Engine& e, long component, std::int64_t message) {
    if (component < 1 || component > MasterArray::kSlots) return;
    std::int64_t& stopped = e.materials.lacking.stoppedBy[static_cast<std::size_t>(component)];
    if (stopped != 0) return;
    stopped = message;
    hostStatusLine(e, 1,
                   " component " + std::to_string(component) + " (" +
                       std::string(trimRight(CommonCompName(e, static_cast<int>(component)))) +
                       ") is not designed: message " + std::to_string(message));
}

std::int64_t designStoppedBy(const Engine& e, long component) {
    if (component < 1 || component > MasterArray::kSlots) return 0;
    return e.materials.lacking.stoppedBy[static_cast<std::size_t>(component)];
}

bool notDesignedComponent(const Engine& e, long component) {
    return lackingValue(e, component).has_value() || designStoppedBy(e, component) != 0;
}

std::optional<LackingValue> lackingValue(const Engine& e, long component) {
    if (component < 1 || component > MasterArray::kSlots) return std::nullopt;
    const LackingValue& v = e.materials.lacking.bySlot[static_cast<std::size_t>(component)];
    if (v.property == 0) return std::nullopt;
    return v;
}

bool aboveYieldTable(Engine& e, float material, float temperature) {
    const float tmax =
        highestYieldTemperature(e, toInt(material), e.run.rc(rc::UnitSystemCopy));
    if (!(tmax > 0.f) || !(temperature > tmax) ||
        std::fabs(temperature) - std::fabs(tmax) <= 0.00015f)
        return false;
    PUTMSG(e, kMsgAboveStrengths, msg::Error, 0, 0, 0, material, tmax);
    char why[96];
    std::snprintf(why, sizeof why, "lies above the material's yield table (it ends at %g)",
                  static_cast<double>(tmax));
    noteLackingValue(e, propcode::Allowable, material, temperature, why);
    return true;
}

void supplyMissingValue(Engine& e, std::int64_t code, float material, float& temperature,
                        float /*thickness*/, float /*secondDim*/) {
    MaterialsState& ms = e.materials;
    MatPropBlock& mp = ms.matProp;

    if (code == propcode::Yield) {
        if (const float y = yieldGivenElsewhere(e, temperature); y > 0.f) {
            mp(1) = y;
            return;
        }
    }
    const float kind = cacheKind(code);
    for (const auto& x : ms.answerCache.entry)
        if (x.material == material && x.kind == kind && x.temperature == temperature) {
            mp(1) = x.value;
            return;
        }
    // The dialog is composed first, so that the material's name is in the text field
    // whatever follows; then the end of the allowable-stress table.
    composeDialog(e, code, material, temperature);
    if (code == propcode::Allowable && aboveTable(e, material, temperature)) return;

    // The value dialog, composed anew for every ask after the first, at most kAskCap asks.
    float value = 0.f;
    bool answered = false;
    for (int asked = 0; asked < kAskCap && !answered; ++asked) {
        if (asked > 0) composeDialog(e, code, material, temperature);
        if (e.run.missingValuePromptFlag == 1.f) break;
        std::array<char, 80> typed{};
        typed.fill(' ');
        const std::int64_t reply =
            QuellorValueDialog(e,
                               std::span<const char>(e.report.lines.valueLine)
                                   .first(kDialogLines * dialog::kLineWidth),
                               kDialogLines, typed);
        if (reply == dialog::Cancelled) break;
        if (reply == dialog::Answered)
            answered = readTypedNumbers(e, typed, std::span<float>(&value, 1)) && value > 0.f;
    }

    if (!answered) {
        // Refused: no other material's value stands in. The prompts go off for the run and
        // the component is left undesigned; nothing is cached, so that every component that
        // asks the value again is told so.
        e.run.missingValuePromptFlag = 1.f;
        mp(1) = 0.f;
        noteLackingValue(e, code, material, temperature);
        return;
    }
    mp(1) = value;
    cacheStore(ms.answerCache, material, kind, temperature, mp(1));
}

bool materialToldLacking(const Engine& e, float material) {
    if (!(material > 0.f)) return false;
    const auto& told = e.materials.lacking.told;
    return std::find(told.begin(), told.end(), material) != told.end();
}

namespace {

// Material codes (up to 100) name a databank material of the job's material standard (the
// set-up converts them); numbers 101 to 479 are short for 1101 to 1479; user materials (480
// to 499) take their values from the user-material file. Only the numbers are looked up.
constexpr float kShortFirst = 100.f, kUserFirst = 480.f, kUserLast = 499.f;
constexpr float kShortOffset = 1000.f;
constexpr long kKettleShellType = 6;  // input 203: K

}  // namespace

void CheckShellMaterial(Engine& e) {
    MasterArray& m = e.master;
    LackingValues& l = e.materials.lacking;
    const float shell = m.M(col::Material, slot::Shell);
    // A job that gives no shell diameter has no shell to tell of (a fixture of the input
    // steps); one that gives its diameter means a shell.
    const bool given = e.input.cell(in::ShellOD) > 0.f || e.input.cell(in::ShellID) > 0.f;
    if (!(shell > 0.f)) {
        if (!given) return;
        noteNotDesigned(e, slot::Shell, code::msgno::ShellMaterialMissing);
    } else if (shell > kShortFirst && (shell < kUserFirst || shell > kUserLast)) {
        const float number = shell > kShortFirst && shell < kUserFirst ? shell + kShortOffset : shell;
        // Told before the look-up, so that the look-up posts no Error of its own.
        l.told[0] = shell;
        l.told[1] = number;
        float temperature = 0.f;
        float& current = e.run.rc(rc::CurrentComponent);
        const float kept = current;
        current = static_cast<float>(slot::Shell);
        PROP(e, propcode::GeneralData, number, temperature, 0.f, 0.f);
        current = kept;
        if (e.materials.matProp(matprop::MaterialNumber) > 0.f)
            l.told[0] = l.told[1] = 0.f;
        else
            noteNotDesigned(e, slot::Shell, code::msgno::ShellMaterialNoData, shell);
    }
}

void CheckKettleMaterial(Engine& e) {
    // A kettle shell (shell type K) is the large cylinder the bundle sits in: without its
    // material (input 551) it has no wall, and the nozzles and parts on it none either.
    if (toInt(e.input.cell(in::ShellType)) != kKettleShellType) return;
    if (e.master.M(col::Material, slot::KettleCylinder) > 0.f) return;
    noteNotDesigned(e, slot::KettleCylinder, code::msgno::KettleMaterialMissing);
    // The reducer that joins it to the shell takes its material when the job gives none.
    if (!(e.master.M(col::Material, slot::KettleReducer) > 0.f))
        markNotDesigned(e, slot::KettleReducer, code::msgno::KettleMaterialMissing);
}

void CheckTubeMaterial(Engine& e) {
    MasterArray& m = e.master;
    // The parts that stand on the shell's wall or material: the tubesheets (analysed with the
    // shell, or clamped against its flange) and the body flanges welded to the shell. Only
    // those the job has (a material) are marked; the shell's Error tells them.
    if (const std::int64_t why = designStoppedBy(e, slot::Shell);
        why == code::msgno::ShellMaterialMissing || why == code::msgno::ShellMaterialNoData)
        for (long s : {slot::FrontTubesheet, slot::RearTubesheet, slot::FrontShellFlange,
                       slot::FrontShellFlange + 1})
            if (m.M(col::Material, s) > 0.f) markNotDesigned(e, s, why);
    const bool bundle = !code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    const bool tubes = e.input.cell(in::TubeOD) > 0.f || e.input.cell(in::TubeCount) > 0.f;
    if (bundle && tubes && !(m.M(cells::bundle::TubeMaterial) > 0.f)) {
        noteNotDesigned(e, slot::Tubes, code::msgno::TubeMaterialMissing);
        for (long s : {slot::FrontTubesheet, slot::RearTubesheet})
            if (m.M(col::Material, s) > 0.f) markNotDesigned(e, s, code::msgno::TubeMaterialMissing);
    }
}

namespace {

// The material a value of a material input names in the databanks: a number above 1000 as it
// is, 101 to 479 short for 1101 to 1479; 0 for a material code (up to 100), a user material
// (480 to 499) and the engine's own default numbers (500 to 1000), which are not looked up.
std::int64_t databankNumber(float v) {
    const long m = toInt(v);
    if (m > 1000) return m;
    if (m > 100 && m < 480) return m + static_cast<long>(kShortOffset);
    return 0;
}

// Told once: the lookups that ask a value of `material` later leave their part undesigned
// without an Error of their own.
void tellLacking(Engine& e, float material) {
    auto& told = e.materials.lacking.told;
    if (materialToldLacking(e, material)) return;
    for (float& t : told)
        if (t == 0.f) {
            t = material;
            return;
        }
}

}  // namespace

void CheckInputMaterials(Engine& e) {
    const long designCode = toInt(e.run.rc(rc::DesignCodeCopy));
    float& current = e.run.rc(rc::CurrentComponent);
    const float kept = current;
    for (const DocumentedInput& d : documentedInputs()) {
        if (std::string_view(d.kind) != "material") continue;
        const std::string_view meaning(d.meaning);
        if (meaning.find("gasket") != std::string_view::npos ||
            meaning.find("clad") != std::string_view::npos ||
            meaning.find("read by no step") != std::string_view::npos)
            continue;
        for (long id = d.first; id <= d.last; ++id) {
            // A shell material that no databank holds is told by CheckShellMaterial.
            if (id == in::ShellMaterial && notDesignedComponent(e, slot::Shell)) continue;
            const std::int64_t m = databankNumber(e.input.cell(id));
            if (m == 0 || static_cast<float>(m) == matno::Graphite) continue;
            const float material = static_cast<float>(m);
            const auto holds = materialHolds(e, m);
            if (holds && (holds->gasket || designstress::forms(designCode, m, *holds))) continue;
            current = 0.f;
            PUTMSG(e, holds ? kMsgInputMaterialNoStress : kMsgInputMaterialUnknown, msg::Error, 0, 0, 0, static_cast<float>(id), material);
            tellLacking(e, material);
        }
    }
    current = kept;
}

void CheckNozzleMaterials(Engine& e) {
    const MasterArray& m = e.master;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long neck = slot::NozzleNeck(n);
        const bool placed = (m.M(col::OD, neck) > 0.f || m.M(cells::nozzle::NozzleID, neck) > 0.f) &&
                            m.M(cells::nozzle::NozzleLocation, neck) > 0.f;
        if (!placed || m.M(col::Material, neck) > 0.f) continue;
        // The nozzle's own neck material, else its side's (the host of the shell side: the
        // shell, its cover and the kettle; of the tube side: the heads and their covers).
        const long host = toInt(m.M(cells::nozzle::Host, neck));
        const bool tubeSide = host == 2 || host == 3 || host == 5 || host == 6;
        long id = tubeSide ? in::TubeNozzleNeckMaterial : in::ShellNozzleNeckMaterial;
        if (e.input.cell(in::nozblock::NeckMaterial + n) > 0.f) id = in::nozblock::NeckMaterial + n;
        noteNotDesigned(e, neck, kMsgNeckNoMaterial, static_cast<float>(id),
                        e.input.cell(id));
    }
}

bool TubesheetsLackMainMaterial(const Engine& e) {
    bool any = false;
    for (long s : {slot::FrontTubesheet, slot::RearTubesheet}) {
        if (!(e.master.M(col::Material, s) > 0.f)) continue;
        const std::int64_t why = designStoppedBy(e, s);
        if (why != code::msgno::TubeMaterialMissing && why != code::msgno::ShellMaterialMissing &&
            why != code::msgno::ShellMaterialNoData && why != code::msgno::NoTubeInLayout &&
            why != code::msgno::TubesheetTubesRefused)
            return false;
        any = true;
    }
    return any;
}

}  // namespace kalvo
