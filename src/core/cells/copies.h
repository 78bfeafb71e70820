#pragma once
// The input assignment's copy tables: inputs copied into master cells, in the order the
// assignment copies them, each table in the namespace of its cells' kind; and the columns
// the set-up copies from the shell side to the tube side. Only the assignment and the set-up
// read them, so they are kept apart from the dictionaries.

#include <array>

#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/master.h"

namespace kalvo::cells {

// An input copied into a master cell; `whenPositive`: only an input above 0 is copied.
struct CellFromInput {
    long input;
    MasterCell cell;
    bool whenPositive = false;
};

// A cell filled where it is not positive: the first input when positive, else the second
// when positive.
struct CellFromInputs {
    MasterCell cell;
    long first, second;
};

}  // namespace kalvo::cells

namespace kalvo::cells::bundle {
// The bundle step's single copies, in their order.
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
}  // namespace kalvo::cells::bundle

namespace kalvo::cells::supports {
// A standard saddle row: the cell of each word 2 to 10 of the row; word 5, the number of
// gussets, is a count and is not scaled.
inline constexpr std::array<MasterCell, 9> kSaddleRowCells = {{{4, 47}, {3, 121}, {5, 121},
    {7, 121}, {8, 121}, {9, 121}, {6, 121}, {4, 121}, {15, 6}}};
inline constexpr long kSaddleRowCountWord = 5;
// Fills of the horizontal branch where the cell is not positive, in their order.
inline constexpr std::array<CellFromInput, 11> kSaddleFills = {{
    {1327, {3, 121}}, {1328, {5, 121}}, {1329, {4, 47}}, {1334, {7, 121}}, {1335, {8, 121}},
    {1338, {9, 121}}, {1340, {6, 121}}, {1342, {4, 121}}, {1344, {3, 121}}, {1345, {5, 121}},
    {1346, {15, 6}}}};
// Fills of the vertical branch where the cell is not positive.
inline constexpr std::array<CellFromInputs, 6> kLegFills = {{{{3, 121}, 1419, 1327},
    {{5, 121}, 1420, 1328}, {{7, 121}, 1422, 1334}, {{8, 121}, 1421, 1335},
    {{9, 121}, 1423, 1338}, {{6, 121}, 1424, 1340}}};
}  // namespace kalvo::cells::supports

namespace kalvo::cells::expjoint {
// The copies of the expansion joint or jacket (slot 117) and its companion slots 113 to 121.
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
}  // namespace kalvo::cells::expjoint

namespace kalvo::cells::side {
// Columns a unit without a tube bundle copies from the shell side to the tube side: of the
// side slots (124 to 125) and of the side settings (129 to 130; column 4 there holds the
// values NozzleSideValue1806 and NozzleSideValue1826).
inline constexpr long kColumnsCopiedToTubeSide[] = {DesignTemp, DesignPressure, Corrosion,
                                                    RadiographyClass, NozzleFlangeClass};
inline constexpr long kSettingsCopiedToTubeSide[] = {ExtPressureInput, 4};
}  // namespace kalvo::cells::side
