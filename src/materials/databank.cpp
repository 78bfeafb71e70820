#include "materials/databank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "run/console.h"
#include "run/filelayer.h"
#include "run/fileops.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

// The unit the databank files are read on (entry 12 of UnitNos: unit 62); each file is
// opened, read and closed within one request.
constexpr long kDatabankUnitEntry = 12;
constexpr std::string_view kOpenCode = "DUDFORZZ";
constexpr std::int64_t kInstallation = 1;  // location mode: the installation's data folder
constexpr std::int64_t kJobThenInstallation = 4;
constexpr std::int64_t kRecordBytes = sizeof(DatabankRecord);

constexpr std::string_view kLabels = "N_STDLAB";
constexpr std::int64_t kLabelBytes = 800;

// Requested unit sets.
enum class Units { Us, Si, Metric };
Units requested(float unitSet) {
    switch (toInt(unitSet)) {
        case 2:
            return Units::Si;
        case 3:
            return Units::Metric;
        default:
            return Units::Us;
    }
}

// Record stored in US customary units (record word 2 = 1); any other value counts as SI.
bool storedUs(const DatabankRecord& r) {
    return r.blocks[matprop::StoredUnits - 1] == 1.0f;
}

// Quantities and their factors from the record's unit set to the requested one, in the
// order US->US, SI->SI, US->SI, SI->US, US->metric, SI->metric.
enum class Quantity { None, Stress, Modulus, Expansion, Length, Density, Conductivity };
constexpr std::array<std::array<float, 6>, 7> kFactor = {{
    {1.f, 1.f, 1.f, 1.f, 1.f, 1.f},
    // ksi or N/mm² -> psi, N/mm², kgf/mm²
    {1000.f, 1.f, 6.894757f, 145.037f, 0.70307f, 0.101972f},
    // 10⁶ psi or 10³ N/mm² -> 10⁶ stress units
    {1.f, 0.001f, 0.006894757f, 0.145037f, 0.00070307f, 0.000101972f},
    // 10⁻⁶ per degree -> per degree of the requested scale
    {1e-6f, 1e-6f, 1.8e-6f, 5.555e-7f, 1.8e-6f, 1e-6f},
    // in or mm
    {1.f, 1.f, 25.4f, 0.03937f, 25.4f, 1.f},
    // lb/in³ or kg/m³ (kg/mm³ after the division by 1e9 of the SI and metric answers)
    {1.f, 1.f, 27680.f, 3.6127e-5f, 27680.f, 1.f},
    // BTU/(h·ft·°F) or W/(m·K); metric kcal/(m·h·°C): 1.488164 from BTU/(h·ft·°F),
    // 0.859845 from W/(m·K)
    {1.f, 1.f, 1.730735f, 0.577789f, 1.488164f, 0.859845f},
}};

float factor(Quantity q, bool fromUs, Units to) {
    int column = 0;
    switch (to) {
        case Units::Us:
            column = fromUs ? 0 : 3;
            break;
        case Units::Si:
            column = fromUs ? 2 : 1;
            break;
        case Units::Metric:
            column = fromUs ? 4 : 5;
            break;
    }
    return kFactor[static_cast<std::size_t>(q)][static_cast<std::size_t>(column)];
}

// The quantity of a record word of the two data blocks, and of a property table.
Quantity blockQuantity(long word) {
    switch (word) {
        case matprop::Yield:
        case matprop::Tensile:
        case matprop::GasketY:
            return Quantity::Stress;
        case matprop::BandLow:
        case matprop::BandHigh:
        case matprop::LengthLimit:
        case matprop::DimLow:
        case matprop::DimHigh:
        case matprop::GasketThickness:
            return Quantity::Length;
        case matprop::Density:
            return Quantity::Density;
        default:
            return Quantity::None;
    }
}
Quantity tableQuantity(long position) {
    switch (position) {
        case tablepos::Allowable:
        case tablepos::Yield:
        case tablepos::Strength:
        case tablepos::Stress:
        case tablepos::Tensile:
            return Quantity::Stress;
        case tablepos::Modulus:
            return Quantity::Modulus;
        case tablepos::Expansion:
            return Quantity::Expansion;
        case tablepos::Conductivity:
            return Quantity::Conductivity;
        default:
            return Quantity::None;
    }
}

// Record word w (1 to 60 and 121 to 305); 0 for the text words and beyond the record.
float recordWord(const DatabankRecord& r, long w) {
    if (w >= 1 && w <= 60) return r.blocks[static_cast<std::size_t>(w - 1)];
    if (w >= 121 && w <= tablepos::Last) return r.tables[static_cast<std::size_t>(w - 121)];
    return 0.f;
}

// Whether the record's yield table runs on over the further strength table's place: more
// than the six values that end before word 191.
bool yieldRunsOn(const DatabankRecord& r) {
    constexpr long kOwnValues = tablepos::Strength - tablepos::Yield - 4;
    const float first = recordWord(r, tablepos::Yield + 1);
    const float step = recordWord(r, tablepos::Yield + 2);
    const float highest = recordWord(r, tablepos::Yield + 3);
    if (!(step > 0.f) || !std::isfinite(first) || !std::isfinite(highest)) return false;
    return std::round((highest - first) / step) + 1.f > static_cast<float>(kOwnValues);
}

// A currency index of the record or the run, taken as 1 when outside 1 to 9.
int currencyIndex(float c) {
    const long k = toInt(c);
    return k >= 1 && k <= 9 ? static_cast<int>(k) : 1;
}

// Price factor of record word 10: rate of the run's currency over rate of the record's,
// times per lb -> per kg (2.2046) or back (0.45359), or for the group codes priced by
// length (2 and 26) per ft -> per m (3.281) or back (0.3048).
float priceFactor(const Engine& e, const DatabankRecord& r, float unitSet, float currency) {
    const auto& rates = e.materials.currencyRates;
    const float rate =
        rates[static_cast<std::size_t>(currencyIndex(currency) - 1)] /
        rates[static_cast<std::size_t>(currencyIndex(r.blocks[matprop::Currency - 1]) - 1)];
    const long group = toInt(r.blocks[matprop::GroupCode - 1]);
    const bool byLength = group == 2 || group == 26;
    const bool us = storedUs(r);
    const Units to = requested(unitSet);
    float unit = 1.f;
    if (us && to != Units::Us) unit = byLength ? 3.281f : 2.2046f;
    if (!us && to == Units::Us) unit = byLength ? 0.3048f : 0.45359f;
    return rate * unit;
}

float convertedWord(const Engine& e, const DatabankRecord& r, long w, float unitSet,
                    float currency) {
    const float v = recordWord(r, w);
    if (w == matprop::Price) return v * priceFactor(e, r, unitSet, currency);
    const Units to = requested(unitSet);
    float out = v * factor(blockQuantity(w), storedUs(r), to);
    if (w == matprop::Density && to != Units::Us) out /= 1e9f;  // kg/mm³
    return out;
}

// A temperature of the requested scale in the record's scale.
float toRecordScale(float t, bool recordUs, Units to) {
    if (recordUs && to != Units::Us) return t * 1.8f + 32.f;
    if (!recordUs && to == Units::Us) return (t - 32.f) / 1.8f;
    return t;
}

// Property table at P: word P the lowest temperature, P+1 the temperature of the first
// value, P+2 the step (0: no table), P+3 the highest temperature, values from P+4 on (0 is
// a gap). Result in the record's units; the status as the lookup found it.
std::int64_t tableLookup(const DatabankRecord& r, long p, float t, Units to, float& out) {
    out = 0.f;
    const float lowest = recordWord(r, p);
    const float first = recordWord(r, p + 1);
    const float step = recordWord(r, p + 2);
    const float highest = recordWord(r, p + 3);
    if (step == 0.f) return matstat::NoValue;
    t = toRecordScale(t, storedUs(r), to);
    // A temperature that is no number (an input cell may hold NaN) finds no value.
    if (!std::isfinite(t) || !std::isfinite(first) || !std::isfinite(highest) || !(step > 0.f))
        return matstat::NoValue;

    const long firstValue = p + 4;
    auto value = [&](long i) { return recordWord(r, firstValue + i); };
    std::int64_t status = matstat::Answered;
    if (t > highest) {
        status = matstat::NoValue;
        if (p == tablepos::Allowable || p == tablepos::Yield || p == tablepos::Tensile)
            return status;
        t = highest;
    }
    if (t < lowest || t <= first) {
        out = value(0);
        return status;
    }

    // Values 0 to last lie between the first and the highest temperature.
    const long room = tablepos::Last - firstValue;
    const long last = std::min<long>(room, toInt(std::round((highest - first) / step)));
    if (last < 1) return matstat::NoValue;
    long lo = 0;
    while (lo + 1 < last && first + static_cast<float>(lo + 1) * step < t) ++lo;
    long hi = lo + 1;
    // A value of 0 is a gap: the bracket widens past it, never beyond the first or the
    // last value of the table.
    while (lo >= 0 && value(lo) == 0.f) --lo;
    while (hi <= last && value(hi) == 0.f) ++hi;
    if (lo < 0 || hi > last) return matstat::NoValue;
    const float start = first + static_cast<float>(lo) * step;
    const float width = static_cast<float>(hi - lo) * step;
    out = value(lo) + (value(hi) - value(lo)) / width * (t - start);
    return status;
}

// Whether a PDA file exists where FILOPN looks for it under the location mode.
bool pdaExists(Engine& e, std::string_view name, std::int64_t mode) {
    if (mode == kInstallation) return fileOpsExists(e, name, "PDA", kInstallation) == 0;
    return fileOpsExists(e, name, "PDA", 2) == 0 || fileOpsExists(e, name, "PDA", 1) == 0;
}

// Record `record` of a PDA file into `out`; false when it cannot be read whole.
bool readPdaRecord(Engine& e, std::string_view name, std::int64_t mode, std::int64_t length,
                   std::int64_t record, std::span<std::byte> out) {
    const std::int64_t unit = e.files.unitNos(kDatabankUnitEntry);
    if (FILOPN(e, 1, unit, name, "PDA", mode, length, 1, kOpenCode) != 0) return false;
    const int status = e.files.units.readDirect(unit, record, out);
    FILOPN(e, 2, unit, name, "PDA", mode, 0, 0, kOpenCode);
    return status == recstat::Ok;
}

// Loads the index of `pair` unless it is the one in memory; false when its file is
// missing or cannot be read.
bool loadIndex(Engine& e, const DatabankPair& pair) {
    MaterialsState& m = e.materials;
    if (m.indexBank == pair.bank) return true;
    m.indexBank = 0;
    m.bankIndex.fill(0);
    if (!pdaExists(e, pair.index, kInstallation)) return false;
    const auto bytes = std::as_writable_bytes(
        std::span(m.bankIndex).first(static_cast<std::size_t>(pair.entries)));
    if (!readPdaRecord(e, pair.index, kInstallation, 2 * pair.entries, 1, bytes)) {
        m.bankIndex.fill(0);
        return false;
    }
    m.indexBank = pair.bank;
    return true;
}

}  // namespace

const DatabankPair* MaterialDatabankPair(std::int64_t m) {
    auto in = [m](std::int64_t lo, std::int64_t hi) { return inRange(m, lo, hi); };
    if (in(1000, 1999) || in(11000, 11999)) return &bank::Asme;
    if (in(2000, 2999) || in(12000, 12999)) return &bank::Codap;
    if (in(3000, 3998) || in(13000, 13999)) return &bank::Adm;
    if (in(4000, 4998) || in(14000, 14999)) return &bank::Jis;
    if (in(5000, 5998) || in(15000, 15999)) return &bank::Nas2290;
    if (in(9201, 9400)) return &bank::Brelv;
    if (in(9000, 9200)) return &bank::Priv;
    return nullptr;
}

void readCurrencyRates(Engine& e) {
    MaterialsState& m = e.materials;
    if (m.labelsRead) return;
    m.labelsRead = true;
    Block<float, kLabelBytes / 4> labels{};
    if (!pdaExists(e, kLabels, kJobThenInstallation) ||
        !readPdaRecord(e, kLabels, kJobThenInstallation, kLabelBytes, 1,
                       std::as_writable_bytes(std::span(labels.w)))) {
        e.platform.host.log(1,
                            " MATGET - labels file N_STDLAB not read: the built-in exchange "
                            "rates stand");
        return;
    }
    for (long k = 2; k <= 9; ++k) {
        const float rate = labels(stdlab::ExchangeRate(k));
        if (rate > 0.f && std::isfinite(rate))
            m.currencyRates[static_cast<std::size_t>(k - 1)] = rate;
    }
}

std::optional<DatabankRecord> databankRecord(Engine& e, const DatabankPair& pair,
                                             std::int64_t material) {
    MatRecordCache& cache = e.materials.recordCache;
    for (const auto& s : cache.slot)
        if (s.bank == pair.bank &&
            s.record.blocks[matprop::MaterialNumber - 1] == static_cast<float>(material))
            return s.record;

    if (material < -32768 || material > 32767) return std::nullopt;  // no 16-bit entry holds it
    if (!loadIndex(e, pair)) return std::nullopt;
    const std::int64_t at = SSCANH(e, std::span<const std::int16_t>(e.materials.bankIndex), 1,
                                   2 * pair.entries, static_cast<std::int16_t>(material), 2, 2);
    if (at == 0) return std::nullopt;
    const std::int64_t n = (at + 1) / 2;
    if (!pdaExists(e, pair.property, kInstallation)) return std::nullopt;

    // Read into a work record: only a complete record enters the cache.
    DatabankRecord work{};
    if (!readPdaRecord(e, pair.property, kInstallation, kRecordBytes, n, writableBytesOf(work)) ||
        work.blocks[matprop::MaterialNumber - 1] != static_cast<float>(material)) {
        consoleLine(e, " FAILED TO READ RECORD IN PRP PROPERLY ");
        e.platform.host.log(1, " MATGET - record " + std::to_string(n) + " of " +
                                   std::string(pair.property) + " (material " +
                                   std::to_string(material) + ") could not be read");
        return std::nullopt;
    }
    auto& slot = cache.slot[static_cast<std::size_t>(cache.next)];
    slot.bank = pair.bank;
    slot.record = work;
    cache.next = (cache.next + 1) % MatRecordCache::kEntries;
    return work;
}

std::int64_t answerFromRecord(Engine& e, const DatabankRecord& r, const LibraryRequest& q,
                              float textVariant, std::span<float, 30> result,
                              std::span<char, 80> text) {
    long p = toInt(q.position);
    if (p >= 1 && p <= 60) {
        // A block of 30 words; from the second block only up to its word 60.
        const long end = p <= 30 ? p + 29 : 60;
        for (long w = p; w <= end; ++w)
            result[static_cast<std::size_t>(w - p)] = convertedWord(e, r, w, q.unitSet, q.currency);
        return matstat::Answered;
    }
    if (p >= DatabankRecord::kTextFirst && p <= DatabankRecord::kTextLast) {
        long k = p - 60;  // 4-character word of the text
        const long variant = toInt(textVariant);
        if (variant == 2 && k == 1) k = 31;
        if (variant == 2 && k == 21) k = 51;
        if (variant == 1 && k == 51) k = 21;
        const long from = 4 * (k - 1);
        const long count =
            std::min<long>(k == 21 || k == 51 ? 40 : 80, DatabankRecord::kTextChars - from);
        std::copy_n(r.text.begin() + from, count, text.begin());
        return matstat::Answered;
    }
    if (p < tablepos::Conductivity || p > tablepos::Last) return matstat::Answered;

    // The CODAP and ADM banks keep the further strength table in the yield table; so does
    // every record whose yield table runs on over the strength table's place.
    const std::int64_t m = q.material;
    if (p == tablepos::Strength &&
        (inRange(m, 2000, 3999) || inRange(m, 12000, 13999) || yieldRunsOn(r)))
        p = tablepos::Yield;
    float v = 0.f;
    const Units to = requested(q.unitSet);
    const std::int64_t status = tableLookup(r, p, q.temperature, to, v);
    result[0] = v * factor(tableQuantity(p), storedUs(r), to);
    return status;
}

float recordPrice(Engine& e, const DatabankRecord& r, float unitSet, float currency) {
    return convertedWord(e, r, matprop::Price, unitSet, currency);
}

float highestAllowableTemperature(const DatabankRecord& r, float unitSet) {
    if (recordWord(r, tablepos::Allowable + 2) == 0.f) return 0.f;
    const float t = recordWord(r, tablepos::Allowable + 3);
    const bool us = storedUs(r);
    const Units to = requested(unitSet);
    if (us && to != Units::Us) return (t - 32.f) / 1.8f;
    if (!us && to == Units::Us) return t * 1.8f + 32.f;
    return t;
}

namespace {
// The record that answers material `m`: its bank's, the EN library's, or the ASME pair that
// the ASME library answers from.
std::optional<DatabankRecord> holdingRecord(Engine& e, std::int64_t m) {
    const DatabankPair* pair = MaterialDatabankPair(m);
    if (inRange(m, 24000, 26999))
        pair = &bank::EnLibrary;
    else if (m < 9000 && !inRange(m, 2000, 3999) && e.platform.host.edition() != 0)
        pair = &bank::Asme;  // the ASME library answers from the ASME pair
    if (!pair) return std::nullopt;
    return databankRecord(e, *pair, m);
}
}  // namespace

float highestYieldTemperature(Engine& e, std::int64_t m, float unitSet) {
    const auto r = holdingRecord(e, m);
    if (!r || recordWord(*r, tablepos::Yield + 2) == 0.f) return 0.f;
    const float t = recordWord(*r, tablepos::Yield + 3);
    const bool us = storedUs(*r);
    const Units to = requested(unitSet);
    if (us && to != Units::Us) return (t - 32.f) / 1.8f;
    if (!us && to == Units::Us) return t * 1.8f + 32.f;
    return t;
}

std::optional<designstress::Holds> materialHolds(Engine& e, std::int64_t m) {
    const auto r = holdingRecord(e, m);
    if (!r) return std::nullopt;
    const auto table = [&](long p) { return recordWord(*r, p + 2) != 0.f; };
    designstress::Holds h;
    h.materialClass = toInt(recordWord(*r, matprop::TypeIndex));
    h.group = toInt(recordWord(*r, matprop::GroupCode));
    h.allowable = table(tablepos::Allowable);
    h.yield = table(tablepos::Yield);
    h.tensileTable = table(tablepos::Tensile);
    h.roomTensile = h.tensileTable || recordWord(*r, matprop::Tensile) > 0.f;
    // m, y, the gasket type or the width column: a gasket's record.
    for (long w : {0L, 1L, 4L, 5L}) h.gasket = h.gasket || recordWord(*r, recpos::SecondData + w) > 0.f;
    return h;
}

}  // namespace kalvo
