#include "materials/missing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/hostprompt.h"
#include "materials/matget.h"
#include "materials/prop.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgAboveTable = 757;     // temperature above the allowable-stress table
constexpr std::int64_t kMsgPromptRefused = 922;  // a value dialog refused: material 1107 stands
constexpr std::int64_t kMsgBucklingYield = 923;  // yield strength from the buckling step

constexpr int kAskCap = 20;  // asks of one question before it counts as refused
constexpr float kPosName = 61.f;

// Components whose yield strength from the buckling step is reported.
constexpr std::array<long, 21> kYieldNoteSlots = {1,  2,  3,   8,   9,   10,  11,  12,  38,  47, 48,
                                                  49, 50, 101, 102, 103, 104, 105, 106, 117, 127};

// Cache kind of a property code: 5 -> 4, 6 -> 5, 7 -> 6, 8 -> 7, 10 -> 8.
float cacheKind(std::int64_t code) {
    return static_cast<float>(code == propcode::Tensile ? 8 : code - 1);
}

// 1. A yield strength the input or an earlier step holds.
float yieldGivenElsewhere(Engine& e, float temperature) {
    const long s = toInt(e.run.rc(rc::CurrentComponent));
    float y = 0.f;
    if (s >= 1 && s <= 4) y = e.master.M(col::GivenYield, s);
    if (s == slot::Tubes) {
        y = e.master.M(col::TubeYield, slot::Tubes);
        if (const float given = e.input.cell(in::TubeYieldGiven); given > 0.f) y = given;
    }
    if (y > 0.f) return y;
    if (s >= 1 && s <= 200) {
        y = e.materials.bucklingYield(s);
        if (y > 0.f &&
            std::find(kYieldNoteSlots.begin(), kYieldNoteSlots.end(), s) != kYieldNoteSlots.end())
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

// 4. Code 5 above the highest temperature of the allowable-stress table: 0, message 757
// once per material. True when the handling ends here.
bool aboveTable(Engine& e, float material, float temperature) {
    MatPropBlock& mp = e.materials.matProp;
    const float tmax = mp(matprop::HighestTemperature);
    const float over = std::fabs(temperature) - std::fabs(tmax);
    if (temperature > tmax && tmax > 0.f && over > 0.00015f) {
        mp(1) = 0.f;
        auto& list = e.materials.overTemp;
        const std::int64_t m = toInt(material);
        if (std::find(list.begin(), list.end(), m) == list.end()) {
            PUTMSG(e, kMsgAboveTable, msg::Error, 0, 0, 0, temperature, tmax);
            if (auto f = std::find(list.begin(), list.end(), 0); f != list.end()) *f = m;
        }
        return true;
    }
    return over < 0.00015f;
}

// 3. The dialog lines: the property, the material and temperature, the unit, the component.
std::array<char, 4 * dialog::kLineWidth> dialogLines(Engine& e, std::int64_t code, float material,
                                                     float temperature) {
    MatPropBlock& mp = e.materials.matProp;
    std::array<float, 30> words{};
    RunState& run = e.run;
    MATGET(e, kPosName, 0.f, run.rc(rc::UnitSystemCopy), run.rc(rc::TextVariant),
           run.rc(rc::CurrencyIndex), toInt(material), temperature, words,
           std::span<char, 80>(mp.text.c));
    if (std::all_of(mp.text.c.begin(), mp.text.c.end(), [](char c) { return c == ' '; })) {
        const std::int64_t m = toInt(material);
        const int width = m < 10000 ? 4 : m < 100000 ? 5 : 6;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%*lld", width, static_cast<long long>(m));
        mp.text.assign(buf);
    }
    static constexpr std::array<const char*, 11> kProperty = {"",
                                                              "",
                                                              "",
                                                              "",
                                                              "",
                                                              "Allowable stress",
                                                              "Yield strength",
                                                              "Expansion coefficient",
                                                              "Modulus of elasticity",
                                                              "",
                                                              "Tensile strength"};
    std::array<char, 4 * dialog::kLineWidth> lines{};
    lines.fill(' ');
    auto put = [&](int line, const std::string& s) {
        std::copy_n(s.begin(), std::min(s.size(), dialog::kLineWidth),
                    lines.begin() + static_cast<std::ptrdiff_t>(line) * 80);
    };
    put(0, std::string(kProperty[static_cast<std::size_t>(code)]) + " missing");
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", static_cast<double>(temperature));
    put(1, std::string(mp.text.view().substr(0, 60)) + " at " + t);
    put(2, code == propcode::Expansion ? "Value (10-6/degree):"
           : code == propcode::Modulus ? "Value (10**+6 stress units):"
                                       : "Value (stress units):");
    put(3, "Component " + std::to_string(toInt(run.rc(rc::CurrentComponent))));
    return lines;
}

}  // namespace

void supplyMissingValue(Engine& e, std::int64_t code, float material, float& temperature,
                        float thickness, float secondDim) {
    MaterialsState& ms = e.materials;
    MatPropBlock& mp = ms.matProp;
    // The request for the fallback material ends here: no second fallback, no dialog.
    if (ms.fallbackInProgress) return;

    // 1.
    if (code == propcode::Yield) {
        if (const float y = yieldGivenElsewhere(e, temperature); y > 0.f) {
            mp(1) = y;
            return;
        }
    }
    // 2.
    const float kind = cacheKind(code);
    for (const auto& x : ms.answerCache.entry)
        if (x.material == material && x.kind == kind && x.temperature == temperature) {
            mp(1) = x.value;
            return;
        }
    // 4.
    if (code == propcode::Allowable && aboveTable(e, material, temperature)) return;

    // 3, 5, 7. The value dialog, asked at most kAskCap times.
    const auto lines = dialogLines(e, code, material, temperature);
    float value = 0.f;
    bool answered = false;
    for (int asked = 0; asked < kAskCap && !answered; ++asked) {
        if (e.run.missingValuePromptFlag == 1.f) break;
        std::array<char, 80> typed{};
        typed.fill(' ');
        const std::int64_t reply = QuellorValueDialog(e, lines, 4, typed);
        if (reply == dialog::Cancelled) break;
        if (reply == dialog::Answered) answered = typedPositiveNumber(typed, value);
    }

    if (answered) {
        mp(1) = value;
    } else {
        // 6. Refused: material 1107's value, the rest of the answer kept.
        if (e.run.missingValuePromptFlag == 0.f) {
            e.run.missingValuePromptFlag = 1.f;
            PUTMSG(e, kMsgPromptRefused, msg::Error, 0, 0, 0, material, temperature);
        }
        const MatPropBlock saved = mp;
        float t = temperature;
        ms.fallbackInProgress = true;
        PROP(e, code, static_cast<float>(matno::Fallback), t, thickness, secondDim);
        ms.fallbackInProgress = false;
        const float fallback = mp(1) > 0.f ? mp(1) : 0.f;
        mp = saved;
        mp(1) = fallback;
    }
    // 8.
    cacheStore(ms.answerCache, material, kind, temperature, mp(1));
}

}  // namespace kalvo
