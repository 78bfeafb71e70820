#pragma once
// What the three material libraries (ASME: Korlind, EN: Tallind, JIS: Sevrind) have in
// common: one property request of one material, answered into a 30-word result block and
// an 80-character text, with a status.
//
// A request names a record position of the material data: 1 to 30 a block of 30 words
// of the general data starting there, 31 to 60 likewise of the second data block, 61 to
// 120 a text (position p holds characters 4 (p - 61) + 1 on), 121 to 305 a property table
// interpolated at the temperature into result word 1.

#include <cstdint>
#include <span>

namespace kalvo {

struct LibraryRequest {
    float position = 1.f;  // record position (above)
    float mode = 0.f;      // 0 in every call of this engine
    float unitSet = 1.f;   // answer in: 1 US customary, 2 SI, 3 metric (kgf)
    float currency = 1.f;  // currency index of the run (1 to 9)
    std::int64_t material = 0;
    float temperature = 0.f;  // in the requested unit set's scale (°F for 1, °C otherwise)
};

// Status of a library answer.
namespace libstat {
inline constexpr std::int64_t Answered = 0;    // the result (and text) are the answer
inline constexpr std::int64_t NoValue = 1;     // above the table, no table, or (Tallind,
                                               //   Sevrind) a material the library does not hold
inline constexpr std::int64_t NoMaterial = 2;  // the library holds no such material
}  // namespace libstat

class MaterialLibrary {
  public:
    virtual ~MaterialLibrary() = default;
    // Answers one request; returns its status (libstat).
    virtual std::int64_t prop(const LibraryRequest& request, std::span<float, 30> result,
                              std::span<char, 80> text) = 0;
};

}  // namespace kalvo
