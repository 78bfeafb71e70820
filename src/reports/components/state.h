#pragma once
// The component part of the detailed report: what its section drivers and page writers keep
// within a run.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/records/flangejoint.h"

namespace kalvo {

// A body flange's record words 1 to 500 in the four blocks the flange pages take.
struct FlangeRecordBlocks {
    std::array<float, static_cast<std::size_t>(flangejoint::pageblocks::AWords)> a{};
    std::array<float, static_cast<std::size_t>(flangejoint::pageblocks::BWords)> b{};
    std::array<float, static_cast<std::size_t>(flangejoint::pageblocks::CWords)> c{};
    std::array<float, static_cast<std::size_t>(flangejoint::pageblocks::DWords)> d{};
};

// A formula text of the buckling report and the number of its equation, both blank until a
// range of the quantity applies.
struct FormulaSlot {
    std::string_view text;
    std::string_view number;
};

// The formulas the buckling report under design loads took its allowable stresses from.
struct BucklingFormulas {
    FormulaSlot Fxa1, Cx, c, Fca, Fba, Cv, alphaV, etaV;
};

struct ComponentReportState {
    // The formulas of the latest buckling report under design loads.
    BucklingFormulas buckling;
    // The record of the body flange in hand, as the flange section copied it out of the
    // read buffer for the flange pages.
    FlangeRecordBlocks flangeBlocks;
};

}  // namespace kalvo
