#include "materials/libraries.h"

#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"

namespace kalvo {

namespace {

// A request answered from the record of `pair`; none when the pair does not hold it.
std::optional<std::int64_t> answerFromPair(Engine& e, const DatabankPair& pair,
                                           const LibraryRequest& q, std::span<float, 30> result,
                                           std::span<char, 80> text) {
    readCurrencyRates(e);
    const auto record = databankRecord(e, pair, q.material);
    if (!record) return std::nullopt;
    const long p = toInt(q.position);
    if (p > tablepos::Last) return matstat::Answered;
    if (p >= tablepos::Conductivity) result[0] = 0.f;
    std::int64_t status = answerFromRecord(e, *record, q, 0.f, result, text);
    if (p == 1 || p == tablepos::Allowable)
        result[matprop::HighestTemperature - 1] = highestAllowableTemperature(*record, q.unitSet);
    return status;
}

}  // namespace

std::int64_t KORLIND_PROP(Engine& e, const LibraryRequest& q, std::span<float, 30> result,
                          std::span<char, 80> text) {
    if (Korlind* k = e.platform.korlind()) return k->prop(q, result, text);
    return answerFromPair(e, bank::Asme, q, result, text).value_or(libstat::NoMaterial);
}

float KORLIND_PRICE(Engine& e, std::int64_t material, std::int64_t unitSet) {
    const float units = static_cast<float>(unitSet);
    if (Korlind* k = e.platform.korlind()) return k->price(material, unitSet);
    readCurrencyRates(e);
    const auto record = databankRecord(e, bank::Asme, material);
    return record ? recordPrice(e, *record, units, e.run.rc(rc::CurrencyIndex)) : 0.f;
}

std::int64_t TALLIND_PROP(Engine& e, const LibraryRequest& q, std::span<float, 30> result,
                          std::span<char, 80> text) {
    if (Tallind* t = e.platform.tallind()) return t->prop(q, result, text);
    // A material the library holds is answered (status 0) even beyond its tables: any other
    // status would send the request on to the databank files, which have no bank for
    // these numbers, and end as "material in no databank".
    const auto status = answerFromPair(e, bank::EnLibrary, q, result, text);
    return status ? libstat::Answered : libstat::NoValue;
}

std::int64_t SEVRIND_PROP(Engine& e, const LibraryRequest& q, std::span<float, 30> result,
                          std::span<char, 80> text) {
    return e.platform.sevrind().prop(q, result, text);
}

}  // namespace kalvo
