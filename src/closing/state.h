#pragma once
// Weights, MDMT, PWHT and pressure tests: what the closing steps keep within a run and
// leave for the report section of the run.

#include <array>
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
inline constexpr int Mawp = 1;           // MAWP of the component (design temperature,
                                         //   corroded) that the pressure ratio is taken on
inline constexpr int Pressure = 2;       // the design pressure of its side compared with it
                                         //   (a nozzle flange's side pressure where given)
inline constexpr int PressureRatio = 3;  // the pressure ratio
inline constexpr int Required = 4;       // tr, the required thickness
inline constexpr int Efficiency = 5;     // E*, the joint efficiency used (0.8 to 1)
inline constexpr int Nominal = 6;        // tn, the nominal thickness as used in the ratio
inline constexpr int Corrosion = 7;      // c, the corrosion allowance
inline constexpr int StressRatio = 8;    // tr E* / (tn - c)
}  // namespace mdmtratio

// The end-of-design checks: the orientation class of the first three nozzles of each side
// (1 to 4 for the angles 0, 90, 180 and 270 degrees, 0 for any other), exported as the
// result lists "NozOrientationSS" and "NozOrientationTS"; an entry not filled stays 0.
struct NozzleOrientations {
    std::array<std::int64_t, 3> shellSide{};
    std::array<std::int64_t, 3> tubeSide{};
};

// One kind of failure of the stress summary: the component and message it is reported
// with, the worst value and the largest allowable met among its failing cases (0 until a
// case fails).
struct SummaryKind {
    long component = 0;
    std::int64_t message = 0;
    float worst = 0.f;
    float allowable = 0.f;
};

// The stress summary of an ASME job: its fifteen kinds of failure (kind 15 is never
// filled), the body flanges 17 to 23 (entry 1 to 7) flagged as pass-partition flanges, and
// values two of its checks compare that no step of the system sets, so that they stay 0
// and those checks stay quiet: a third saddle quantity held against the second saddle
// allowable, and the flag and second value of the floating-head ring check.
struct StressSummary {
    Block<SummaryKind, 15, "SummaryKinds"> kinds{};
    Block<bool, 7, "PartitionFlanges"> partitionFlange{};
    float saddleThird = 0.f;
    std::int64_t ringFlag = 0;
    float ringSecond = 0.f;
};

// EnTubesheetCases: the seven tubesheet and tube cases of the EN end checks, eight tables
// of two columns by case (the first column, entries 1 to 7, is read): the values P, Q, R and
// S and their limits P', Q', R' and T (T the compression limit shared by R and S). No step of
// the system fills the block: it stays 0 and the case scan posts nothing. at(table, entry),
// the tables numbered as encase:: names them.
struct EnTubesheetCases : BlockArrays<float, 14, 8, "EnTubesheetCases"> {};

namespace encase {
inline constexpr long kCases = 7;
inline constexpr int P = 1;
inline constexpr int Q = 2;
inline constexpr int R = 3;
inline constexpr int S = 4;
inline constexpr int PLimit = 5;  // P'
inline constexpr int QLimit = 6;  // Q'
inline constexpr int RLimit = 7;  // R'
inline constexpr int T = 8;       // compression limit of R and S
}  // namespace encase

struct ClosingState {
    TestSideClass testSideClass{};
    WeightsState weights;
    MdmtRatios mdmtRatios{};
    // The exemption-curve lookup has written its one status-log line of the run about a
    // thickness between rows of the curve table that are not in the data.
    bool curveGapReported = false;
    // The end-of-design checks, the stress summary and the EN end checks.
    NozzleOrientations orientations{};
    StressSummary summary{};
    EnTubesheetCases enCases{};
};

}  // namespace kalvo
