#include "materials/matget.h"

#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/libraries.h"

namespace kalvo {

namespace {

// The materials whose prices and properties the ASME library may give: below 9000 and
// outside 2000 to 3999.
bool asmeLibraryRange(std::int64_t m) {
    return m < 9000 && !inRange(m, 2000, 3999);
}

// The price of a material of the same bank that stands in for another's: its word 10, or
// the library price where the library applies; none when it cannot be read.
std::optional<float> substitutePrice(Engine& e, const DatabankPair& pair, std::int64_t m,
                                     float unitSet, float currency) {
    const auto record = databankRecord(e, pair, m);
    if (!record) return std::nullopt;
    if (asmeLibraryRange(m)) return KORLIND_PRICE(e, m, toInt(unitSet));
    return recordPrice(e, *record, unitSet, currency);
}

}  // namespace

std::int64_t MATGET(Engine& e, const MaterialDataRequest& a) {
    const float position = a.position, mode = a.mode, unitSet = a.unitSet,
                textVariant = a.textVariant, currency = a.currency, temperature = a.temperature;
    const std::int64_t m = a.material;
    const std::span<float, 30> result = a.result;
    const std::span<char, 80> text = a.text;
    const LibraryRequest q{position, mode, unitSet, currency, m, temperature};

    // The libraries.
    if (inRange(m, 24000, 26999)) {
        if (TALLIND_PROP(e, q, result, text) == libstat::Answered) return matstat::Answered;
    } else if (inRange(m, 27000, 29999)) {
        if (SEVRIND_PROP(e, q, result, text) == libstat::Answered) return matstat::Answered;
    } else if (asmeLibraryRange(m) && e.platform.host.edition() != 0) {
        return KORLIND_PROP(e, q, result, text);
    }

    // 2-5. The databank files.
    readCurrencyRates(e);
    result[0] = 0.f;
    const DatabankPair* pair = MaterialDatabankPair(m);
    if (!pair) return matstat::NoMaterial;
    const auto record = databankRecord(e, *pair, m);
    if (!record) return matstat::NoMaterial;

    // 7-10. The answer.
    const std::int64_t status = answerFromRecord(e, *record, q, textVariant, result, text);
    if (toInt(position) == 1) {
        float& price = result[matprop::Price - 1];
        if (asmeLibraryRange(m)) price = KORLIND_PRICE(e, m, toInt(unitSet));
        const float substitute = result[matprop::PriceSubstitute - 1];
        if (price <= 0.f && substitute > 0.f) {
            // Once, in the same bank; a substitute that cannot be read leaves the answer.
            if (const auto p = substitutePrice(e, *pair, toInt(substitute), unitSet, currency))
                price = *p;
        }
    }
    return status;
}

}  // namespace kalvo
