#pragma once
// MATGET: one piece of data of one material (a block of 30 numbers, a text, or one
// property interpolated at a temperature) from the material libraries or the databank
// files, converted into the requested unit set and the run's currency.

#include <cstdint>
#include <span>

namespace kalvo {

struct Engine;

// Arguments as the lookup takes them: the record position (1 to 30 a block of the general
// data, 31 to 60 of the second block, 61 to 120 a text, 121 to 305 a property table), the
// mode (0), the requested unit set (1 US customary, 2 SI, 3 metric), the text variant
// (RunControl word 28), the run's currency index, the material number, the temperature of
// a table request (in the requested scale), the result block and the text. Returns the
// status: 0 answered (the value may still be 0 where the data hold none), 1 above the
// table's highest temperature or no table, 2 the material is in no databank or its files
// are missing.
struct MaterialDataRequest {
    float position, mode, unitSet, textVariant, currency;
    std::int64_t material;
    float temperature;
    std::span<float, 30> result;
    std::span<char, 80> text;
};
std::int64_t MATGET(Engine& e, const MaterialDataRequest& a);

}  // namespace kalvo
