#include "materials/prop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "core/slots.h"
#include "core/rc_words.h"
#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/designstress.h"
#include "core/input_ids.h"
#include "core/records/material.h"
#include "core/words.h"
#include "engine.h"
#include "materials/allowable.h"
#include "materials/databank.h"
#include "materials/matget.h"
#include "materials/missing.h"
#include "materials/usermat.h"
#include "platform/matlibs/asme.h"
#include "run/console.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgNoDatabank = 108;   // material in no databank

// The part a material without data is told on: the part asking, when the material is its
// own; else the part whose material it is (a tubesheet that asks the expansion joint's
// material tells it on the joint, once). -1: told already on its own part.
long noDataPart(const Engine& e, float material) {
    const long asking = toInt(e.run.rc(rc::CurrentComponent));
    const auto holds = [&](long s) {
        return s >= 1 && s <= MasterArray::kSlots && e.master.M(col::Material, s) == material;
    };
    if (holds(asking) || asking < 1) return asking;
    for (long s = 1; s <= MasterArray::kSlots; ++s) {
        if (!holds(s)) continue;
        return MessagePosted(e, s, kMsgNoDatabank) ? -1 : s;
    }
    return asking;
}
constexpr std::int64_t kMsgBoltingBand = 778;  // bolting above its size band

// Record position of each property code's databank request (code 9: none).
constexpr std::array<long, propcode::kLast + 1> kPosition = {0,
                                                             recpos::GeneralData,
                                                             recpos::SecondData,
                                                             recpos::Name,
                                                             recpos::Text40,
                                                             tablepos::Allowable,
                                                             tablepos::Yield,
                                                             tablepos::Expansion,
                                                             tablepos::Modulus,
                                                             0,
                                                             tablepos::Tensile,
                                                             recpos::GeneralData,
                                                             recpos::GeneralData,
                                                             recpos::SecondName,
                                                             recpos::Chart,
                                                             recpos::Notes,
                                                             tablepos::Conductivity,
                                                             recpos::Uns};

// Design-code selectors.
constexpr long kAsme = code::value(code::DesignCode::Asme);
constexpr long kRuvoz = code::value(code::DesignCode::Ruvoz);
constexpr long kRuvozSecond = code::value(code::DesignCode::RuvozSecond);
constexpr long kEn13445 = code::value(code::DesignCode::En13445);

// Design code 3 answers the yield strength at the temperature for the allowable stress (and
// its own bank holds that yield as its allowable table). The design takes the same share of
// it as the code's tubesheet rules, 1 / 1.5, once, here: no step designs with the bare yield.
constexpr float kCode3YieldFactor = 1.5f;
// Bolting takes its own share under design code 3, as the bolting rule of EN 13445-3 forms
// it: f = min(Rp0.2/T / 3, Rm/20 / 4), the tensile strength at room temperature where the
// data hold it. The plates' share, yield / 1.5, would load a bolt to two thirds of its yield.
constexpr float kCode3BoltYieldFactor = 3.f;
constexpr float kCode3BoltTensileFactor = 4.f;
constexpr float kBoltingGroup = 165.f;  // group code of bolting materials

// Codes whose request takes the text field of MatProp (the others a private one).
bool textCode(std::int64_t c) {
    return c == 3 || c == 4 || (c >= 13 && c <= 17);
}

// Fortran-style fields of the trace lines: Fw.d (a point even without decimals) and Iw,
// right-aligned, all asterisks when the value does not fit.
std::string fieldF(double v, int w, int d) {
    char buf[64];
    if (std::isnan(v)) {
        std::snprintf(buf, sizeof buf, "NaN");
    } else {
        std::snprintf(buf, sizeof buf, "%.*f%s", d, v, d == 0 ? "." : "");
    }
    const std::string s(buf);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}
std::string fieldI(std::int64_t v, int w) {
    const std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// The fixed values of graphite by property code, in US customary, SI and metric units.
struct GraphiteValue {
    std::int64_t code;
    std::array<float, 3> v;
};
constexpr std::array<GraphiteValue, 5> kGraphite = {{
    {propcode::Allowable, {500.f, 3.4475f, 0.351535f}},
    {propcode::Yield, {10000.f, 68.95f, 7.0307f}},
    {propcode::Expansion, {3.7f, 6.66f, 6.66f}},
    {propcode::Modulus, {2.f, 0.01379f, 0.00140614f}},
    {propcode::Conductivity, {70.f, 121.149f, 104.3f}},
}};

// Graphite replaces the databank answer by its fixed values; column 0 US, 1 SI, 2 metric.
void graphite(MatPropBlock& mp, std::int64_t code, float u) {
    int column = -1;
    if (u <= 1.f)
        column = 0;
    else if (u == 2.f)
        column = 1;
    else if (u == 3.f)
        column = 2;
    if (code == propcode::Expansion && u > 1.f) column = 1;  // 6.66 for every unit set above 1
    if (column < 0) return;
    const auto col = static_cast<std::size_t>(column);
    switch (code) {
        case propcode::GeneralData:
            mp(matprop::MaterialNumber) = 1168.f;
            mp(matprop::GroupCode) = 51.f;
            mp(matprop::TypeIndex) = 1.f;
            mp(matprop::Poisson) = 0.15f;
            mp(matprop::Price) = std::array<float, 3>{10.f, 22.045856f, 22.045856f}[col];
            mp(matprop::Density) =
                std::array<float, 3>{0.0642361f, 1.7780555e-6f, 1.7780555e-6f}[col];
            return;
        case propcode::Name:
        case propcode::Text40:
            mp.text.assign("Graphite");
            return;
        default:
            for (const auto& g : kGraphite)
                if (g.code == code) mp(1) = g.v[col];
    }
}

// The band rules of codes 11 and 12 on the general data block in `mp`.
void bandRule(MatPropBlock& mp, std::int64_t code, long d, float material, float& temperature,
              float t, float dim) {
    using namespace matprop;
    float c = mp(GroupCode);
    const bool byDimension = c <= 50.f || c >= 165.f;
    if (code == propcode::BandMaterial) {
        if (byDimension && d != kRuvozSecond && d != kEn13445) {
            if (!(dim > 0.f)) return;
            if (dim > mp(DimHigh) && mp(DimHigh) > 0.f)
                mp(1) = mp(AboveBand);
            else if (dim < mp(DimLow) && mp(DimLow) > 0.f)
                mp(1) = mp(BelowBand);
            return;
        }
        if (!(t > 0.f)) return;
        if (t > mp(BandHigh) && mp(BandHigh) > 0.f) {
            mp(1) = mp(AboveBand);
        } else if (t < mp(BandLow) && mp(BandLow) > 0.f) {
            mp(1) = mp(BelowBand);
            if (d == kRuvozSecond) temperature = 9999.f;
        }
        return;
    }
    // Code 12: the upper band only.
    if (material >= 24000.f && material <= 25000.f && c != 165.f) mp(GroupCode) = c = 51.f;
    const bool above = (c <= 50.f || c >= 165.f) ? (dim > mp(DimHigh) && mp(DimHigh) > 0.f)
                                                 : (t > mp(BandHigh) && mp(BandHigh) > 0.f);
    if (above) mp(1) = mp(AboveBand) > 0.f ? mp(AboveBand) : material;
}

}  // namespace

void PROP(Engine& e, std::int64_t codeArg, float material, float& temperature, float thickness,
          float secondDim) {
    MatPropBlock& mp = e.materials.matProp;
    RunState& run = e.run;

    // A property source installed in place of the dispatcher answers alone.
    if (PropertySource* source = e.platform.propertySource()) {
        mp.word.fill(0.f);
        if (codeArg == propcode::Name || codeArg == propcode::Text40 ||
            codeArg == propcode::SecondName)
            mp.text.blank();
        source->prop(codeArg, material, temperature, thickness, secondDim,
                     std::span<float, 30>(mp.word.w), std::span<char, 80>(mp.text.c));
        return;
    }

    // Notes exist only where the host reports a design-code edition.
    if (codeArg == propcode::Notes && e.master.M(cells::general::Edition) == 0.f) return;

    // Entry.
    const std::int64_t code =
        codeArg >= 1 && codeArg <= propcode::kLast ? codeArg : propcode::GeneralData;
    const std::string caller(run.trace.word(TraceCtl::kCurrentTag));
    const bool traced = run.trace.traced("PROP");
    if (traced)
        consoleLine(e, " EN PROP " + fieldI(codeArg, 3) + "  " + fieldF(material, 5, 0) +
                           fieldF(run.rc(rc::CurrentComponent), 5, 0) + fieldF(temperature, 9, 2) +
                           fieldF(thickness, 9, 2) + fieldF(secondDim, 9, 2) +
                           std::string(21, ' ') + caller);

    // Set-up.
    const float u = run.rc(rc::UnitSystemCopy);
    const long d = toInt(run.rc(rc::DesignCodeCopy));
    mp.word.fill(0.f);
    if (code == propcode::Name || code == propcode::Text40 || code == propcode::SecondName)
        mp.text.blank();
    const std::int64_t m = toInt(material);
    // Values noted as lacking before this request: ALWSTR notes its own.
    const long lackingBefore = e.materials.lacking.count;
    auto notedHere = [&] { return e.materials.lacking.count != lackingBefore; };

    std::array<float, 30> own{};  // private result and text areas
    std::array<char, 80> ownText{};
    std::int64_t lastStatus = matstat::Answered;
    auto request = [&](float position, float t, std::span<float, 30> result,
                       std::span<char, 80> text) {
        lastStatus = MATGET(e, {.position = position,
                                .mode = 0.f,
                                .unitSet = u,
                                .textVariant = run.rc(rc::TextVariant),
                                .currency = run.rc(rc::CurrencyIndex),
                                .material = m,
                                .temperature = t,
                                .result = result,
                                .text = text});
    };
    const std::span<float, 30> words(mp.word.w);
    // Design code 3: the allowable from the yield `y` at the temperature (0 when none).
    auto code3Share = [&](float y) {
        if (!(y > 0.f)) return y;
        std::array<float, 30> general{};
        std::array<char, 80> generalText{};
        const std::int64_t status = lastStatus;
        request(static_cast<float>(recpos::GeneralData), temperature, general, generalText);
        lastStatus = status;
        if (general[matword::Group] != kBoltingGroup) return y / kCode3YieldFactor;
        float f = y / kCode3BoltYieldFactor;
        if (const float rm = general[matword::Tensile]; rm > 0.f)
            f = std::min(f, rm / kCode3BoltTensileFactor);
        return f;
    };
    const std::span<char, 80> text =
        textCode(code) ? std::span<char, 80>(mp.text.c) : std::span<char, 80>(ownText);

    // Routing by material number.
    if (m <= 1000 && !inRange(m, 480, 499)) {
        mp(matprop::GroupCode) = 100.f;
        mp(matprop::LengthLimit) = 1.25f * run.rc(rc::LengthUnitsPerInch);
    } else if (inRange(m, 480, 499)) {
        V_PROPDM(e, code, material, temperature, u);
    } else {
        if (code != propcode::Nothing)
            request(static_cast<float>(kPosition[static_cast<std::size_t>(code)]), temperature,
                    words, text);
        if (code == propcode::Expansion) mp(1) *= 1.0e6f;  // per degree -> 10⁻⁶ per degree

        // Allowable stress.
        if (code == propcode::Allowable) {
            const bool raised = e.input.cell(in::RaisedAllowableOption) == 2.f && d == kAsme;
            auto alwstr = [&] {
                ALWSTR(e, u, run.rc(rc::CurrencyIndex), m, temperature, run.rc(rc::DesignCodeCopy),
                       own);
                return own;
            };
            if (raised) {
                // Test conditions: a fraction of the yield strength at room temperature.
                float f = 0.9f;
                const float given = e.input.cell(in::RaisedAllowableFactor);
                if (given > 0.f) f = std::min(given / 100.f, 1.f);
                temperature = u <= 1.f ? 70.f : 20.f;
                const long s = toInt(run.rc(rc::CurrentComponent));
                if (m != matno::BoltingL7 && m != matno::BoltingB7 &&
                    !inRange(s, slot::FirstBolting, slot::LastBolting)) {
                    request(static_cast<float>(tablepos::Yield), temperature, own, ownText);
                    mp(1) = f * own[0];
                }
            } else {
                // The route of the design code and material number (core/designstress.h).
                using designstress::Route;
                switch (designstress::route(d, m)) {
                    case Route::BankTable:
                        break;  // the databank allowable stands
                    case Route::CodeThreeTable:
                        mp(1) = code3Share(mp(1));  // the code's bank: the yield held as allowable
                        break;
                    case Route::YieldOverFactor:
                        request(static_cast<float>(tablepos::Yield), temperature, words, text);
                        mp(1) = code3Share(mp(1));
                        break;
                    case Route::Rule:
                        if (d == kEn13445) {
                            // An allowable the rule cannot form and no one gave leaves the
                            // component undesigned: the databank allowable of the other design
                            // code does not stand in for it.
                            if (const float a = alwstr()[0]; a > 0.f)
                                mp(1) = a;
                            else if (notedHere())
                                mp(1) = 0.f;
                        } else if (d == kRuvoz) {
                            const auto a = alwstr();
                            for (long i = 1; i <= 5; ++i) mp(i) = a[static_cast<std::size_t>(i - 1)];
                        } else {
                            mp(1) = alwstr()[0];
                        }
                        break;
                    case Route::BankElseRule:
                        if (mp(1) <= 0.f) mp(1) = alwstr()[0];
                        break;
                    case Route::AsmeRow: {
                        // The ASME bank's row of the same material grade, in the job's units.
                        std::array<float, 30> row{};
                        std::array<char, 80> rowText{};
                        lastStatus = MATGET(e, {.position = static_cast<float>(tablepos::Allowable),
                                                .mode = 0.f,
                                                .unitSet = u,
                                                .textVariant = run.rc(rc::TextVariant),
                                                .currency = run.rc(rc::CurrencyIndex),
                                                .material = designstress::asmeRowOf(m),
                                                .temperature = temperature,
                                                .result = row,
                                                .text = rowText});
                        mp(1) = row[0];
                        break;
                    }
                    case Route::Refused:
                        mp(1) = 0.f;  // the input check has told it (Error 3283)
                        break;
                }
            }
        }

        // Band rules.
        if (code == propcode::BandMaterial || code == propcode::AboveBand)
            bandRule(mp, code, d, material, temperature, thickness, secondDim);

        if (material == matno::Graphite) {
            // Graphite: fixed values; no message, no missing-value handling.
            graphite(mp, code, u);
        } else {
            // Material in no databank.
            if (lastStatus == matstat::NoMaterial && !materialToldLacking(e, material)) {
                TraceScope tag(run.trace, "PROP");
                if (const long part = noDataPart(e, material); part >= 0) {
                    float& current = run.rc(rc::CurrentComponent);
                    const float asking = current;
                    current = static_cast<float>(part);
                    PUTMSG(e, kMsgNoDatabank, msg::Error, 0, 0, 0, material);
                    current = asking;
                }
            }
            // Missing value (unless ALWSTR has noted it lacking already).
            if (!(mp(1) > 0.f) && !notedHere()) {
                if (code == propcode::Allowable || code == propcode::Yield ||
                    code == propcode::Expansion || code == propcode::Modulus ||
                    code == propcode::Tensile) {
                    supplyMissingValue(e, code, material, temperature, thickness, secondDim);
                } else if (code == propcode::BandMaterial && mp(matprop::GroupCode) == 165.f &&
                           secondDim > mp(matprop::BandHigh)) {
                    PUTMSG(e, kMsgBoltingBand, msg::Warning, 0, 0, 0, mp(matprop::BandHigh));
                }
            }
        }
    }

    // Exit.
    if (traced)
        consoleLine(e, " EX PROP " + fieldI(codeArg, 3) + "  " + fieldI(m, 5) +
                           fieldF(run.rc(rc::CurrentComponent), 5, 0) + fieldF(temperature, 9, 2) +
                           fieldF(mp(1), 9, 2) + fieldF(mp(2), 9, 2) + fieldF(mp(3), 9, 2) +
                           fieldF(mp(4), 9, 2) + fieldF(mp(5), 6, 0) + " " + caller);
}

void KORLIND_SETVESSELDIVCLASSASME(Engine& e, float divisionClass) {
    e.materials.vesselDivClass = divisionClass;
    KORLIND_SETVESSELDIVCLASSASME(e.platform.korlind(), toInt(divisionClass));
}

}  // namespace kalvo
