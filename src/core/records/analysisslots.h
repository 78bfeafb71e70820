#pragma once
// The function-table slots of the expansion joint's outside analysis server
// (platform/analysisserver) that the engine's client calls, and the order in which the
// client puts the server's 21 inputs: for each input its slot, the 8-byte place of its
// value in ExtJointInCom (records/extjoint.h) and the kind in which it is handed over.

#include <array>

namespace kalvo::analysisslot {

inline constexpr long SpringRate = 48;   // get: the joint's axial spring rate (double)
inline constexpr long RowCount = 50;     // get: the number of result rows (64-bit integer)
inline constexpr long Run = 57;          // method: runs the analysis, 32-bit result
inline constexpr long RowCategory = 60;  // indexed get: category number of a row
inline constexpr long RowLabel1 = 61;    // indexed get, text: first label of a row
inline constexpr long RowLabel2 = 54;    // indexed get, text: second label (the location)
// Indexed gets of values 1 to 10 of a row (doubles).
inline constexpr std::array<long, 10> RowValue = {51, 52, 53, 73, 74, 75, 69, 70, 71, 72};

enum class PutKind { Double, Int32, Int64 };

struct InputPut {
    long slot;     // the put's slot
    long place;    // 8-byte place of the value in ExtJointInCom
    PutKind kind;  // how the value is handed over
};

inline constexpr long kInputs = 21;
// Inputs 1 to 21 in put order.
inline constexpr std::array<InputPut, kInputs> InputPuts = {{
    {8, 22, PutKind::Double},  {10, 21, PutKind::Double}, {12, 20, PutKind::Double},
    {14, 19, PutKind::Double}, {16, 18, PutKind::Double}, {18, 17, PutKind::Double},
    {20, 16, PutKind::Double}, {22, 15, PutKind::Double}, {24, 14, PutKind::Double},
    {26, 12, PutKind::Double}, {28, 11, PutKind::Double}, {30, 10, PutKind::Double},
    {32, 9, PutKind::Double},  {34, 8, PutKind::Double},  {36, 7, PutKind::Double},
    {42, 6, PutKind::Double},  {44, 3, PutKind::Int32},   {56, 5, PutKind::Double},
    {59, 2, PutKind::Int64},   {68, 1, PutKind::Int32},   {38, 13, PutKind::Double},
}};

}  // namespace kalvo::analysisslot
