#pragma once
// The material libraries as the material lookup calls them: the installed stand-in when a
// host or a test has set one, else the engine's own library over this project's
// databanks. The engine's ASME library answers from the ASME databank pair N_ASMEI /
// N_ASMEP, its EN library from the pair N_ENLIBI / N_ENLIBP, both through the record
// reader and record cache of the databanks; there is no JIS library data.

#include <cstdint>
#include <span>

#include "platform/matlibs/matlib.h"

namespace kalvo {

struct Engine;

// KORLIND_PROP: a material below 9000 outside 2000 to 3999. Status 2 for a material the
// library does not hold. A request at position 1 or 146 also gets, in result word 30, the
// highest temperature of the material's allowable-stress table in the requested scale (0
// when it has none).
std::int64_t KORLIND_PROP(Engine& e, const LibraryRequest& request, std::span<float, 30> result,
                          std::span<char, 80> text);

// KORLIND_PRICE: the material's price (record word 10 converted into the unit set given
// and the run's currency); 0 when the library does not hold the material.
float KORLIND_PRICE(Engine& e, std::int64_t material, std::int64_t unitSet);

// TALLIND_PROP: a material of 24000 to 26999. Status 1 for a material the library does not
// hold; a material it holds is answered with status 0, a temperature beyond its table as
// no value (0 for the strength tables, the last value for the others).
std::int64_t TALLIND_PROP(Engine& e, const LibraryRequest& request, std::span<float, 30> result,
                          std::span<char, 80> text);

// SEVRIND_PROP: a material of 27000 to 29999 (the default holds none: status 1).
std::int64_t SEVRIND_PROP(Engine& e, const LibraryRequest& request, std::span<float, 30> result,
                          std::span<char, 80> text);

}  // namespace kalvo
