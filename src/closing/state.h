#pragma once
// Weights, MDMT, PWHT and pressure tests: what the closing steps leave for the report
// section of the run.

#include <cstdint>

#include "core/block.h"
#include "core/master.h"

namespace kalvo {

// TestSideClass: the side class (code::SideClass) of every component slot as the test
// pressures resolved it; a slot they did not visit keeps its initial class. Read by the
// hydrotest report.
using TestSideClass = Block<std::int32_t, MasterArray::kSlots, "TestSideClass">;

struct ClosingState {
    TestSideClass testSideClass{};
};

}  // namespace kalvo
