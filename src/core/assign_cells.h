#pragma once
// Master cells that the input assignment fills: the general slots (123 general data, 124
// shell side, 125 tube side, 126 to 132 further general values) and the single cells of
// components it places. Written {column, slot}; the comment gives (slot, column).

#include <array>

#include "core/master.h"

namespace kalvo::mcell {

// General data (slot 123).


// Single copies of the general step.
inline constexpr long kGasketValueColumn = 19;             // (31, 19) to (37, 19)
inline constexpr long kFirstGasketSlot = 31;

// Material cells a front head D clears: (12, 2), (3, 2), (4, 2), (17, 2), (31, 2).

// Type codes of the covers (column 1 of slots 5 to 7) and their kind-14 mark (column 23).
inline constexpr long kCoverMarkColumn = 23;

// Cylinders: companion slots s + 100 hold the joint efficiency (column 11); the shell's
// thickness again in (8, 31) and its joint efficiency again in (50, 14).
inline constexpr long kCompanionSlotOffset = 100;
inline constexpr long kEfficiencyColumn = 11;
inline constexpr long ShellRingSlot = 184;   // stiffening rings of the shell
inline constexpr long KettleRingSlot = 183;  // stiffening rings of the kettle shell cylinder

// ---- Body flanges, backing flanges and tubesheets ----
inline constexpr long RearHeadWSlot = 26;                     // rear head W parts
inline constexpr long RearHeadPFlangeSlot = 27;               // rear head P: the materials of
inline constexpr long RearHeadPCoverSlot = 29;                //   flanges 22 and 18

// Body flange slot triples (flange, bolting, gasket) in the order of their assignment, and
// the two backing flanges.
struct FlangeTriple {
    long flange, bolting, gasket;
};
inline constexpr std::array<FlangeTriple, 7> kBodyFlangeTriples = {{{19, 103, 33},
    {17, 101, 31}, {21, 101, 35}, {22, 105, 36}, {18, 102, 32}, {20, 104, 34}, {23, 105, 36}}};
inline constexpr std::array<long, 2> kBackingFlangeSlots = {24, 25};


// ---- Nozzles, test data, component presence and the cross-component derivations ----
// Side cells of the nozzles: the flange rating of each side (the rating table's value).
inline constexpr long kJacketSlotBase = 114;  // jacket k (1, 2) of nozzle A or B: slot 114 + k
inline constexpr long kJacketPairBase = 112;  //   and its values in slot 112 + k
// Test data: the test-pressure ratios (184, 14) shell side and (184, 15) tube side; the
// side pairs of slots 181 to 185 and 188 to 192 in columns 14 and 15.
inline constexpr long kShellPairColumn = 14;
inline constexpr long kTubePairColumn = 15;
// Cross-component derivations.
// The baffle zone (baffles 39, tubes 38, bundle values 40 to 44).
// ---- Bundle, supports and expansion joint (ASGBDL, ASGSUP, ASGEXJ) ----
// An input copied into a master cell; `whenPositive`: only an input above 0 is copied.
struct CellFromInput {
    long input;
    MasterCell cell;
    bool whenPositive = false;
};

// Tubes (slot 38), finned-tube root geometry (slot 40), tube kind and projections (37, 41).
// Baffles (slot 39) and the plate of slot 114.
// Single copies of the bundle step, in their order.
inline constexpr std::array<CellFromInput, 16> kBundleCopies = {{
    {1154, {6, 38}}, {1158, {13, 38}}, {22, {12, 38}}, {1159, {14, 38}}, {1176, {2, 37}},
    {1183, {2, 40}}, {1184, {3, 40}}, {1185, {5, 40}}, {1185, {6, 40}}, {1186, {8, 40}},
    {1187, {7, 40}}, {1188, {9, 40}}, {1191, {2, 41}}, {1192, {3, 41}}, {1193, {4, 41}},
    {1194, {6, 41}}}};
// Baffle count and spacings, then the baffle diameter, thickness and the tube joint option.
inline constexpr std::array<CellFromInput, 6> kBaffleCopies = {{
    {1228, {5, 39}}, {1231, {10, 39}}, {1231, {24, 39}}, {1232, {23, 39}}, {1233, {11, 39}},
    {1233, {25, 39}}}};
inline constexpr std::array<CellFromInput, 3> kBaffleDimensionCopies = {{
    {1250, {3, 39}}, {1249, {4, 39}}, {1017, {15, 40}}}};

// Supports: the support dimension cells of slot 121 and the saddle cells elsewhere.
// A standard saddle row (N_HORSUP): the cell of each word 2 to 10 of the row; word 5, the
// number of gussets, is a count and is not scaled.
inline constexpr std::array<MasterCell, 9> kSaddleRowCells = {{{4, 47}, {3, 121}, {5, 121},
    {7, 121}, {8, 121}, {9, 121}, {6, 121}, {4, 121}, {15, 6}}};
inline constexpr long kSaddleRowCountWord = 5;
// Fills of the horizontal branch where the cell is not positive, in their order.
inline constexpr std::array<CellFromInput, 11> kSaddleFills = {{
    {1327, {3, 121}}, {1328, {5, 121}}, {1329, {4, 47}}, {1334, {7, 121}}, {1335, {8, 121}},
    {1338, {9, 121}}, {1340, {6, 121}}, {1342, {4, 121}}, {1344, {3, 121}}, {1345, {5, 121}},
    {1346, {15, 6}}}};
// Fills of the vertical branch where the cell is not positive: the first input when
// positive, else the second when positive.
struct CellFromInputs {
    MasterCell cell;
    long first, second;
};
inline constexpr std::array<CellFromInputs, 6> kLegFills = {{{{3, 121}, 1419, 1327},
    {{5, 121}, 1420, 1328}, {{7, 121}, 1422, 1334}, {{8, 121}, 1421, 1335},
    {{9, 121}, 1423, 1338}, {{6, 121}, 1424, 1340}}};
// Lifting lugs: slots 8 (front head), 9 (shell), 10 (rear head); columns 8/9 the first
// entry on the component, 10/11 the second.
inline constexpr long kLugFrontSlot = 8, kLugShellSlot = 9, kLugRearSlot = 10;
inline constexpr long kLugFirstCode = 8, kLugFirstValue = 9, kLugSecondCode = 10,
                      kLugSecondValue = 11;

// Expansion joint or jacket (slot 117) and its companion slots 113 to 121.
inline constexpr std::array<CellFromInput, 17> kExpJointCopies = {{
    {1380, {15, 120}}, {1382, {6, 117}}, {1383, {11, 117}, true}, {1398, {10, 117}, true},
    {1384, {5, 130}}, {1385, {3, 117}}, {1387, {9, 117}}, {1388, {12, 118}},
    {1389, {13, 118}}, {1390, {8, 117}}, {1391, {4, 117}}, {1392, {10, 118}},
    {1393, {11, 118}}, {1394, {14, 117}}, {1395, {14, 121}}, {1395, {15, 118}},
    {1396, {8, 118}}}};
inline constexpr std::array<CellFromInput, 3> kExpJointLateCopies = {{
    {1380, {15, 120}}, {1399, {14, 119}}, {1400, {14, 120}}}};
// The jacket thickness pairs of a slot-115 type 96 or 97, each only when positive.
inline constexpr std::array<CellFromInput, 4> kJacketPairCopies = {{
    {2838, {15, 113}, true}, {2839, {15, 114}, true}, {2835, {14, 113}, true},
    {2836, {14, 114}, true}}};
inline constexpr std::array<CellFromInput, 7> kExpJointEndCopies = {{
    {1412, {21, 117}}, {1413, {22, 117}}, {1414, {23, 117}}, {1488, {24, 117}},
    {1489, {25, 117}}, {1490, {26, 117}}, {199, {31, 117}}}};

// ---- Floating-head tubesheet report: material of body-flange slot 21 ----
// (its page of the shell stresses is written only when no material is set there).

}  // namespace kalvo::mcell
