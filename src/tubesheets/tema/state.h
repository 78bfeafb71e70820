#pragma once
// Tubesheet drivers: the values they leave for the tubesheet summary results.

#include "core/block.h"

namespace kalvo {

// TshPairs: twelve pairs of single-precision values, element 1 the front (stationary)
// tubesheet, element 2 the rear; pair j is words 2j - 1 and 2j. Pair 10 (words 19 and
// 20) holds the ASME code flanged-extension thickness of each tubesheet.
struct TshPairs {
    static constexpr long kPairs = 12;
    Block<float, 2 * kPairs, "TshPairs"> words{};
    // Element `side` (1 front, 2 rear) of pair j.
    float& pair(long j, long side) { return words(2 * (j - 1) + side); }
    float pair(long j, long side) const { return words(2 * (j - 1) + side); }
};

struct TubesheetState {
    TshPairs pairs;
    // The EN 13445 code flanged-extension thickness of the front and rear tubesheet.
    Block<float, 2, "EnExtensionPair"> enExtension{};
    // Double tubesheet: the gap thickness and gap width the double-tubesheet step leaves.
    float doubleGapThk = 0.f;
    float doubleGapWidth = 0.f;
};

}  // namespace kalvo
