#include "materials/allowable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/unit_type.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/hostprompt.h"
#include "materials/matget.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "report/vocab.h"
#include "run/console.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/rdfree.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgNoAllowable = 631;    // no allowable stress: the user is asked

constexpr float kBolting = 165.f;     // group code of bolting materials
constexpr float kNoFactor = 0.0001f;  // factor of a strength that takes no part
constexpr int kAskCap = 20;           // asks of one question before it counts as refused
constexpr int kPageUnit = 99;         // the line writers' page value line

// Vocabulary of the allowable-stress prompt in the common set (V_VVOC): group 1 texts of
// 80, group 2 texts of 40 characters.
namespace voc {
constexpr int G80 = 1, G40 = 2;
constexpr int DesignTemperature = 9, RoomTensile = 10, TensileAtTemperature = 11;
constexpr int YieldAtTemperature = 13, NotAvailable = 14;  // group 2
constexpr int AllowablePrompt = 29;                        // group 1
}  // namespace voc

// Record positions ALWSTR asks of the material data.
constexpr float kPosGeneral = 1.f;
constexpr float kPosText40 = 81.f;
constexpr float kPosAllowable = 146.f;
constexpr float kPosYield = 181.f;
constexpr float kPosTensile = 281.f;

// Strength ratio against temperature (°C): chart 1 the tensile strength of classes 6 and
// 10 (cast and non-ferrous materials), chart 2 the yield strength of class 1.
constexpr std::array<float, 5> kChart1T = {0.f, 70.f, 120.f, 150.f, 205.f};
constexpr std::array<float, 5> kChart1R = {1.0f, 1.0f, 0.93f, 0.72f, 0.45f};
constexpr std::array<float, 3> kChart2T = {0.f, 20.f, 350.f};
constexpr std::array<float, 3> kChart2R = {1.0f, 1.0f, 0.5f};

// Side codes of the component slots: 1 shell side, 2 tube side, 3 tubesheets, 4 a nozzle
// part (the side of its host), 0 none.
struct SideRange {
    long first, last;
    int side;
};
constexpr std::array<SideRange, 34> kSides = {{
    {1, 1, 1},     {2, 3, 2},     {4, 4, 1},     {5, 6, 2},     {7, 7, 1},     {8, 10, 0},
    {11, 14, 3},   {15, 16, 0},   {17, 20, 2},   {21, 23, 1},   {24, 27, 2},   {28, 28, 0},
    {29, 30, 2},   {31, 37, 0},   {38, 38, 2},   {39, 60, 0},   {61, 100, 4},  {101, 104, 2},
    {105, 105, 1}, {106, 110, 2}, {111, 113, 1}, {114, 114, 0}, {115, 117, 1}, {118, 119, 2},
    {120, 120, 1}, {121, 125, 0}, {126, 127, 1}, {128, 130, 0}, {131, 170, 4}, {171, 182, 0},
    {183, 184, 1}, {185, 188, 2}, {189, 190, 1}, {191, 200, 4},
}};

int sideCode(long c) {
    for (const auto& r : kSides)
        if (c >= r.first && c <= r.last) return r.side;
    return 0;  // above 200: no side of its own
}

// The nozzle slot of a nozzle part, by the ranges of the nozzle component numbers.
long nozzleOfPart(long c) {
    struct Shift {
        long first, last, minus;
    };
    constexpr std::array<Shift, 9> kShift = {{{61, 70, 0},
                                              {71, 80, 10},
                                              {81, 90, 20},
                                              {91, 100, 30},
                                              {131, 140, 70},
                                              {141, 150, 80},
                                              {151, 160, 90},
                                              {161, 170, 100},
                                              {191, 200, 130}}};
    for (const auto& s : kShift)
        if (c >= s.first && c <= s.last) return c - s.minus;
    return 0;
}

int componentSide(const Engine& e, long c) {
    if (c < 1) return 1;
    int s = sideCode(c);
    if (s == 4) {
        const long n = nozzleOfPart(c);
        const long host = n > 0 ? toInt(e.master.M(cells::nozzle::Host, n)) : 0;
        if (host == 1 || host == 4 || host == 7 || host == 8 || host == 9 || host == 10)
            s = 1;
        else if (host == 2 || host == 3 || host == 5 || host == 6)
            s = 2;
    }
    const long kind = toInt(e.master.M(cells::general::ExchangerKind));
    const long front = toInt(e.master.M(cells::cylinder::FrontHeadType));
    if (c == 101 && kind != 1 && front >= 30 && front <= 39) s = 1;
    if (kind == 5) s = 1;
    return s;
}

std::string fixedF(double v, int width, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
    std::string s(buf);
    if (static_cast<int>(s.size()) > width) s.assign(static_cast<std::size_t>(width), '*');
    return s;
}
std::string fixedI(std::int64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) > width)
        return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

// Chart reading: the ratio at `t` (°C) of a single-curve linear chart.
template <std::size_t N>
float chartRatio(Engine& e, const std::array<float, N>& t, const std::array<float, N>& r,
                 float at) {
    const std::array<float, 1> params = {0.f};
    float ratio = 0.f;
    std::int64_t status = 0;
    NZLCHA(e, t, r, params, static_cast<std::int64_t>(N), 1, 1, at, 0.f, ratio, status);
    return ratio;
}

// The allowable cached for (material, temperature): the slots, and whether either key is
// new to the cache.
struct CacheCell {
    std::size_t m, t;
    bool fresh;
};
CacheCell cacheCell(AllowCache& c, std::int64_t material, float temperature) {
    bool fresh = false;
    std::size_t m = AllowCache::kMaterials - 1;
    bool found = false;
    for (std::size_t k = 0; k < c.material.size(); ++k)
        if (c.material[k] == material) {
            m = k;
            found = true;
            break;
        }
    if (!found) {
        for (std::size_t k = 0; k < c.material.size(); ++k)
            if (c.material[k] == 0) {
                m = k;
                break;
            }
        c.material[m] = material;
        fresh = true;
    }
    std::size_t t = AllowCache::kTemperatures - 1;
    found = false;
    for (std::size_t k = 0; k < c.temperature.size(); ++k)
        if (c.temperature[k] == temperature) {
            t = k;
            found = true;
            break;
        }
    if (!found) {
        for (std::size_t k = 0; k < c.temperature.size(); ++k)
            if (c.temperature[k] == 0.f) {
                t = k;
                break;
            }
        c.temperature[t] = temperature;
        fresh = true;
    }
    return {m, t, fresh};
}

}  // namespace

void SAFAC(Engine& e, std::int64_t mode, std::int64_t material, std::int64_t group,
           std::int64_t materialClass, std::int64_t variant, float givenFlag, float& tensileFactor,
           float& yieldFactor) {
    if (mode != 2) return;
    tensileFactor = 0.f;
    yieldFactor = 0.f;
    const bool bolting = group == static_cast<std::int64_t>(kBolting);
    const std::int64_t k = materialClass;
    auto set = [&](float fy, float ft) {
        yieldFactor = fy;
        tensileFactor = ft;
    };
    if (givenFlag == 0.f) {
        if (!bolting) {
            if (k <= 2)
                set(1.5f, 2.4f);
            else if (k == 3)
                set(1.5f, variant == 1 ? 2.4f : 3.f);
            else if (k == 4 || k == 7 || k == 9)
                set(1.5f, 2.4f);
            else if (k == 5 || k == 8)
                set(kNoFactor, 3.f);
            else if (k == 6 || k == 10)
                set(kNoFactor, 4.f);
        } else if (k <= 2) {
            set(3.f, 5.f);
        } else if (k == 3) {
            set(kNoFactor, 5.f);
        }
    }

    // User-given factors by side: words 7 to 36 of the option values (base + side). A
    // component without a side of its own (code 0, or a nozzle part whose host has none)
    // takes no given factor.
    const long c = toInt(e.run.rc(rc::CurrentComponent));
    const int s = componentSide(e, c);
    const bool ownSide = s >= 1 && s <= 3;
    auto given = [&](float& factor, long base) {
        if (!ownSide) return;
        const float v = e.run.optionValues.options(base + s);
        if (v > 0.f) factor = v;
    };
    if (!bolting) {
        if (k <= 2) {
            given(yieldFactor, 6);
            given(tensileFactor, 9);
        }
        if (k == 3) {
            given(yieldFactor, 12);
            given(tensileFactor, 15);
            if (variant == 1) {
                given(yieldFactor, 6);
                given(tensileFactor, 9);
            }
        }
        if (k == 6 || k == 10) {
            yieldFactor = kNoFactor;
            given(tensileFactor, 18);
        }
        if (k == 4 || k == 7 || k == 9) {
            given(yieldFactor, 21);
            given(tensileFactor, 24);
        }
        if (k == 5 || k == 8) {
            yieldFactor = kNoFactor;
            given(tensileFactor, 27);
        }
    } else {
        if (k <= 2) {
            given(yieldFactor, 30);
            given(tensileFactor, 32);
        }
        if (k == 3) {
            yieldFactor = kNoFactor;
            given(tensileFactor, 34);
            if (variant == 1) {
                given(yieldFactor, 30);
                given(tensileFactor, 32);
            }
        }
    }

    if (e.run.trace.traced("SAFA"))
        consoleLine(e, " EX SAFAC " + fixedI(mode, 5) + fixedI(c, 5) + fixedI(s, 5) +
                           fixedI(material, 5) + fixedI(group, 5) + fixedI(materialClass, 5) +
                           fixedI(variant, 5) + "  " + fixedF(yieldFactor, 10, 4) +
                           fixedF(tensileFactor, 10, 4));
}

void ALWSTR(Engine& e, float unitSet, float currency, std::int64_t material, float temperature,
            float /*designCode*/, std::span<float, 30> result) {
    RunState& run = e.run;
    const float variantText = run.rc(rc::TextVariant);
    std::array<char, 80> text{};
    auto request = [&](float position, std::int64_t m, float t, std::span<float, 30> out,
                       std::span<char, 80> txt) {
        MATGET(e, {.position = position,
                   .mode = 0.f,
                   .unitSet = unitSet,
                   .textVariant = variantText,
                   .currency = currency,
                   .material = m,
                   .temperature = t,
                   .result = out,
                   .text = txt});
    };
    std::array<float, 30> one{};
    auto single = [&](float position, float t) {
        one.fill(0.f);
        request(position, material, t, one, text);
        return one[0];
    };

    // The general data block.
    std::fill(result.begin(), result.end(), 0.f);
    request(kPosGeneral, material, temperature, result, text);
    const std::int64_t group = toInt(result[matword::Group]);
    const std::int64_t k = toInt(result[matword::Class]);
    float roomTensile = result[matword::Tensile];
    const std::int64_t variant = toInt(result[matword::Variant]);
    (void)result[matword::Record19];

    // Safety factors.
    float ft = 0.f, fy = 0.f;
    SAFAC(e, 2, material, group, k, variant, 0.f, ft, fy);
    if (!(ft > 0.f) || !(fy > 0.f))
        consoleLine(e, std::string(" ") + "ERROR IN \"PROP\" - PLEASE CONTACT V-MOR " +
                           std::string(run.trace.word(TraceCtl::kCurrentTag)) +
                           fixedF(static_cast<double>(material), 12, 3) + fixedF(ft, 12, 3) +
                           fixedF(fy, 12, 3));

    // The charts are read in °C: a US customary run converts its temperature.
    const float reference = unitSet < 2.f ? 70.f : 20.f;
    const float chartT = unitSet < 2.f ? (temperature - 32.f) / 1.8f : temperature;

    // Tensile strengths.
    if (const float rt = single(kPosTensile, reference); rt > 0.f) roomTensile = rt;
    float tensile = single(kPosTensile, temperature);
    if ((k == 6 || k == 10) && !(tensile > 0.f) && chartT >= 0.f && chartT <= 205.f)
        tensile = chartRatio(e, kChart1T, kChart1R, chartT) * roomTensile;

    // Yield strengths.
    const float roomYield = single(kPosYield, reference);
    float yield = single(kPosYield, temperature);
    if (k == 1 && !(yield > 0.f) && chartT >= 0.f && chartT <= 350.f)
        yield = chartRatio(e, kChart2T, kChart2R, chartT) * roomYield;

    // The three candidates; a factor not above 0 (no rule) gives none.
    const float a = ft > 0.f ? roomTensile / ft : 0.f;
    const float b = ft > 0.f ? tensile / ft : 0.f;
    const float c = fy > 0.f ? yield / fy : 0.f;
    result[0] = 0.f;
    result[1] = ft;
    result[2] = fy;

    // The rule of the group and class.
    const bool bolting = group == static_cast<std::int64_t>(kBolting);
    enum class Rule { Minimum, LargerOf, Single, None } rule = Rule::None;
    if (!bolting) {
        if (k <= 2 || k == 4 || k == 7 || k == 9)
            rule = Rule::Minimum;
        else if (k == 3)
            rule = Rule::LargerOf;
        else if (k == 5 || k == 6 || k == 8 || k == 10)
            rule = Rule::Single;
    } else if (k <= 2) {
        rule = Rule::Minimum;
    } else if (k == 3) {
        rule = Rule::Single;
    }
    switch (rule) {
        case Rule::Minimum:
            if (c > 0.f) result[0] = c;
            if (c > 0.f && a > 0.f && a < c) result[0] = a;
            result[3] = roomTensile;
            result[4] = yield;
            break;
        case Rule::LargerOf:
            result[0] = std::max(b, c);
            result[3] = tensile;
            result[4] = 0.f;
            break;
        case Rule::Single:
            result[0] = b;
            result[3] = tensile;
            result[4] = 0.f;
            break;
        case Rule::None:
            break;
    }

    // The run's cache.
    AllowCache& cache = e.materials.allowCache;
    const CacheCell cell = cacheCell(cache, material, temperature);
    float& cached = cache.value[cell.m][cell.t];
    if (cell.fresh)
        cached = result[0];
    else if (!(result[0] > 0.f))
        result[0] = cached;

    if (result[0] > 0.f) return;

    // Above the end of the strengths the rule forms it from: refused, the Error names the
    // material and the table's end; no value is asked for.
    if (aboveYieldTable(e, static_cast<float>(material), temperature)) {
        result[0] = 0.f;
        cached = 0.f;
        return;
    }

    // No allowable: the user is asked. Limit 631 tells of an allowable the user gave; a
    // refused ask leaves the component undesigned, which the lacking value's Error alone
    // tells (one cause, one message).
    MatPropBlock& mp = e.materials.matProp;
    request(kPosText40, material, temperature, one, std::span<char, 80>(mp.text.c));

    // The value dialog, composed anew and asked at most kAskCap times; past that it
    // counts as refused. The lines: the material's text, the design temperature, the three
    // strengths (the known ones with their values, then the others as not available), the
    // prompt with the stress unit.
    auto vocab = [&](int group, int n) {
        return std::string(VocabText("V_VVOC", e.report.vocab.setC.c, group, n));
    };
    const std::string materialText(mp.text.view().substr(0, 40));
    struct Strength {
        float value;
        int label;
    };
    const std::array<Strength, 3> strengths = {{{roomTensile, voc::RoomTensile},
                                                {tensile, voc::TensileAtTemperature},
                                                {yield, voc::YieldAtTemperature}}};
    auto compose = [&] {
        PAGNOP(e);
        const DialogUnits units(e, unitSet);
        e.report.lines.valueLine.fill(' ');
        int line = 1;
        WRTOK(e, kPageUnit, "5", 0, dialogLine(e, line++), 0, "W05L40", 0, materialText, 0);
        WRTOK(e, kPageUnit, "5", 0, dialogLine(e, line++), 0, "W10L40", 0,
              vocab(voc::G40, voc::DesignTemperature), 0, "B01", 0, "E00L2200", temperature, "B01",
              0, "D00L11", 0);
        for (const Strength& st : strengths)
            if (st.value > 0.f)
                WRTOK(e, kPageUnit, "5", 0, dialogLine(e, line++), 0, "W10L40", 0,
                      vocab(voc::G40, st.label), 0, "B01", 0, "E00L0200", st.value, "B01", 0,
                      "D00L28", 0);
        for (const Strength& st : strengths)
            if (!(st.value > 0.f))
                WRTOK(e, kPageUnit, "5", 0, dialogLine(e, line++), 0, "W10L40", 0,
                      vocab(voc::G40, st.label), 0, "B01", 0, "W00L40", 0,
                      vocab(voc::G40, voc::NotAvailable), 0);
        WRTOK(e, kPageUnit, "5", 0, dialogLine(e, line++), 0, "W01L80", 0,
              vocab(voc::G80, voc::AllowablePrompt), 0, "B01", 0, "D00L28", 0);
        return static_cast<std::size_t>(line - 1);
    };

    float answer = 0.f;
    bool answered = false;
    for (int asked = 0; asked < kAskCap && !answered; ++asked) {
        const std::size_t lines = compose();
        if (run.missingValuePromptFlag == 1.f) break;
        std::array<char, 80> typed{};
        typed.fill(' ');
        const std::int64_t reply = QuellorValueDialog(
            e, std::span<const char>(e.report.lines.valueLine).first(lines * dialog::kLineWidth),
            static_cast<std::int64_t>(lines), typed);
        if (reply == dialog::Cancelled) break;
        if (reply == dialog::Answered)
            answered = readTypedNumbers(e, typed, std::span<float>(&answer, 1)) && answer > 0.f;
    }
    if (!answered) {
        // Refused: no other material's allowable stands in; the prompts go off for the run
        // and the component is left undesigned.
        run.missingValuePromptFlag = 1.f;
        noteLackingValue(e, propcode::Allowable, static_cast<float>(material), temperature);
        answer = 0.f;
    } else {
        PUTMSG(e, kMsgNoAllowable, msg::Limit, 0, 0, 0, static_cast<float>(material), 0.f);
    }

    result[0] = answer;
    cached = answer;
}

}  // namespace kalvo
