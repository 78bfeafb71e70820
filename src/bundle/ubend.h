#pragma once
// The U-bend schedule of a U-tube bundle: one line per group of U-tubes that share a bend
// radius, written to the results file.

#include <cstdint>
#include <span>

namespace kalvo {

struct Engine;

// The listed rows of the finished layout (rows with tubes, bottom up), lengths in the
// calculation's length unit.
struct UBendRows {
    std::span<const float> start;         // x of the innermost tube on the positive side
    std::span<const float> y;             // row y
    std::span<const std::int32_t> half;   // tubes on the positive side
    std::span<const std::int32_t> whole;  // tubes in the whole row
};

// UBSCHD: builds the schedule of the first n listed rows (at most 400) and writes the lists
// UBendDia, UBendLng, UTubeLng, UBendNum and USchNum; a minimum bend diameter of 0 or less
// (no U-tube bundle) writes nothing.
void UBSCHD(Engine& e, const UBendRows& rows, std::int64_t n, float x0, float px,
            std::int64_t passes, float dMin, float L);

}  // namespace kalvo
