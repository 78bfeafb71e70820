#pragma once
// Tubesheet drivers: the values they leave for the tubesheet summary results.

#include "core/block.h"
#include "core/tuberecord.h"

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

// TshJointCom: the tube-to-tubesheet joint block of the tubesheet designs, 908
// single-precision words. Words 626 to 635 hold the entry of each joint type code and start
// as 10, 9, 8, 2, 1, 7, 6, 5, 4, 3 in every run; the tube weld design writes words 899 to
// 902.
struct TshJointCom {
    Block<float, tshjoint::kWords, "TshJointCom"> words{};
    TshJointCom() noexcept {
        constexpr float kEntries[tshjoint::JointTypeEntries] = {10.f, 9.f, 8.f, 2.f, 1.f,
                                                                7.f,  6.f, 5.f, 4.f, 3.f};
        for (long i = 0; i < tshjoint::JointTypeEntries; ++i)
            words.w[static_cast<std::size_t>(tshjoint::FirstJointTypeEntry - 1 + i)] = kEntries[i];
    }
};

struct TubesheetState {
    TshJointCom joint;
    TshPairs pairs;
    // The EN 13445 code flanged-extension thickness of the front and rear tubesheet.
    Block<float, 2, "EnExtensionPair"> enExtension{};
    // Double tubesheet: the gap thickness and gap width the double-tubesheet step leaves.
    float doubleGapThk = 0.f;
    float doubleGapWidth = 0.f;
};

}  // namespace kalvo
