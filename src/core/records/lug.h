#pragma once
// Words of a lifting-lug record (component store keys 8, 9 and 10: the front-head, shell and
// rear-head lug, one record of 100 words each), written by the lug design. The record is
// kept in inches, psi and pounds-force whatever the run's unit system; the report converts.

namespace kalvo::lugrec {

inline constexpr long FirstKey = 8;  // keys 8 to 10, equal to the lug slot
inline constexpr long LastKey = 10;

inline constexpr long LugMaterial = 1;
inline constexpr long LugAllowable = 3;       // psi: lug material at 70 F
inline constexpr long CarrierYield = 4;       // psi: yield strength of the carrier
inline constexpr long HoleToEdge = 8;         // in: lug dimensions 8 to 12
inline constexpr long HoleRadius = 9;         // in
inline constexpr long OuterRadius = 10;       // in
inline constexpr long Length = 11;            // in
inline constexpr long Thickness = 12;         // in
inline constexpr long Capacity1 = 15;         // lbf
inline constexpr long Capacity2 = 16;         // lbf
inline constexpr long Capacity = 17;          // lbf: the smaller of words 15 and 16
inline constexpr long BendingSize = 18;       // in: weld size of the bending check
inline constexpr long Dimension19 = 19;       // in: further lug and weld dimension
inline constexpr long CarrierHalfOD = 20;     // in: half the carrier diameter
inline constexpr long Dimension21 = 21;       // in
inline constexpr long CarrierThickness = 22;  // in
inline constexpr long Dimension23 = 23;       // in
inline constexpr long PadMaterial = 24;       // 0 no pad
inline constexpr long LugCount = 25;
inline constexpr long PadLength = 26;         // in: reinforcing pad length
inline constexpr long PadHeight = 27;         // in: reinforcing pad height
inline constexpr long LoadPerLug = 28;        // lbf: twice the weight to lift / lug count
inline constexpr long WeldSize = 29;          // in: word 18 rounded up, at least 0.25
inline constexpr long PadThickness = 30;      // in: reinforcing pad thickness
inline constexpr long Dimension34 = 34;       // in: words 34 to 38 further weld and pad
inline constexpr long Dimension35 = 35;       //   dimensions
inline constexpr long Dimension36 = 36;
inline constexpr long Dimension37 = 37;
inline constexpr long Dimension38 = 38;

}  // namespace kalvo::lugrec
