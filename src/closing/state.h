#pragma once
// Weights, MDMT, PWHT and pressure tests: what the closing steps keep within a run and
// leave for the report section of the run.

#include <cstdint>

#include "core/block.h"
#include "core/master.h"

namespace kalvo {

// TestSideClass: the side class (code::SideClass) of every component slot as the test
// pressures resolved it; a slot they did not visit keeps its initial class. Read by the
// hydrotest report.
using TestSideClass = Block<std::int32_t, MasterArray::kSlots, "TestSideClass">;

// The weights step: its trace dump was begun in this run (a later call adds to it).
struct WeightsState {
    bool dumpBegun = false;
};

struct ClosingState {
    TestSideClass testSideClass{};
    WeightsState weights;
};

}  // namespace kalvo
