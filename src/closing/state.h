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

// MdmtRatios: the quantities of the coincident ratio of every component slot 1 to 200, from
// which the MDMT report prints the ratio details; an entry is written each time the ratio
// step runs for the slot and is otherwise 0. Thicknesses and pressures in the run's units.
// at(array, slot), the arrays numbered as mdmtratio:: names them.
struct MdmtRatios : BlockArrays<float, MasterArray::kSlots, 8, "MdmtRatios"> {};

namespace mdmtratio {
inline constexpr int Map = 1;            // MAP of the component (ambient, new and cold)
inline constexpr int Pressure = 2;       // the pressure compared with it (MAWP, or a nozzle
                                         //   flange's side pressure)
inline constexpr int PressureRatio = 3;  // the pressure ratio
inline constexpr int Required = 4;       // tr, the required thickness
inline constexpr int Efficiency = 5;     // E*, the joint efficiency used (at least 0.8)
inline constexpr int Nominal = 6;        // tn, the nominal thickness as used in the ratio
inline constexpr int Corrosion = 7;      // c, the corrosion allowance
inline constexpr int StressRatio = 8;    // tr E* / (tn - c)
}  // namespace mdmtratio

struct ClosingState {
    TestSideClass testSideClass{};
    WeightsState weights;
    MdmtRatios mdmtRatios{};
    // The exemption-curve lookup has written its one status-log line of the run about a
    // thickness between rows of the curve table that are not in the data.
    bool curveGapReported = false;
};

}  // namespace kalvo
