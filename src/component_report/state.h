#pragma once
// The component part of the detailed report: what its section drivers and page writers keep
// within a run.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/records/flangejoint.h"
#include "core/records/flangereport.h"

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
    // The flange report block of the flange being printed: filled from its record, then read
    // by its page writer. A block of its own, so that no store write between the two can
    // touch it and the calculation's write buffer is left alone.
    flgrpt::Block flangeBlock;
    // The formula texts of the internal-pressure pages: once a page was written with the
    // rich-text report on, they are the formulas' equation keys for the rest of the run.
    bool pressureFormulaKeys = false;
    // The external-pressure page's formula texts have been switched to their equation keys
    // (a run with rich-text output): they stay keys for the rest of the run.
    bool externalFormulaKeys = false;
};

}  // namespace kalvo
