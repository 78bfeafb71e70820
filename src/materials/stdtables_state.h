#pragma once
// Materials: the bolting table and the working state of the flange standard tables (B16.5
// ratings and dimensions).

#include <array>
#include <cstdint>

#include "core/block.h"

namespace kalvo {

// BoltTable: the bolt sizes of the run's bolting standard with the dimensions a bolted
// joint needs, always in inches and square inches. Rows 1 to count belong together by row
// number, sizes ascending. A row whose root area, spacing, radial or edge distance is 0
// holds a size whose values the standard data do not give: it is not a usable bolt.
struct BoltTable {
    static constexpr long kRows = 40;
    std::int64_t count = 0;                            // valid rows (0: no table loaded)
    Block<float, kRows, "BoltTable edge"> edge;        // edge distance, in
    Block<float, kRows, "BoltTable radial"> radial;    // radial distance, in
    Block<float, kRows, "BoltTable size"> size;        // nominal bolt diameter, in
    Block<float, kRows, "BoltTable root"> rootArea;    // root area of the thread, in2
    Block<float, kRows, "BoltTable spacing"> spacing;  // minimum bolt spacing, in
};
static_assert(sizeof(BoltTable) == 8 + 5 * 4 * BoltTable::kRows);

// B16.5 rating data: 7 classes by 24 temperatures, class-major.
inline constexpr int kRatingClasses = 7;
inline constexpr int kRatingTemperatures = 24;

// B16.5 and B16.47 dimension file: two index sets of 20 records of 23 data record numbers.
inline constexpr int kDimensionIndexRecords = 20;
inline constexpr int kDimensionRecordValues = 23;
using DimensionIndexSet =
    std::array<std::array<std::int32_t, kDimensionRecordValues>, kDimensionIndexRecords>;

struct FlangeTablesState {
    // The bolting standard the last load took (0: none yet; taken as standard 1).
    std::int64_t lastBoltStandard = 0;

    // The ratings of the last rating record read, psi, class index c at temperature t in
    // element 24 (c - 1) + (t - 1); all zero before the first read or after a failed one.
    std::array<std::int16_t, kRatingClasses * kRatingTemperatures> ratings{};
    std::int64_t ratingRecord = 0;  // record number of `ratings` (0 before the first read)

    // The two index sets of the dimension file (set A: B16.5 and B16.47 series A; set B:
    // series B), read on the first lookup of the run.
    bool dimensionIndexLoaded = false;
    DimensionIndexSet indexA{};
    DimensionIndexSet indexB{};
};

}  // namespace kalvo
