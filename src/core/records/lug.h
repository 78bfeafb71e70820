#pragma once
// Words of a lifting-lug record (component store keys 8, 9 and 10: the front-head, shell and
// rear-head lug, one record of 100 words each), written by the lug design. The record is
// kept in inches, psi and pounds-force whatever the run's unit system; the report converts.
// Words 39 to 100 are 0.

namespace kalvo::lugrec {

inline constexpr long FirstKey = 8;  // keys 8 to 10, equal to the lug slot
inline constexpr long LastKey = 10;
inline constexpr long ClearedWords = 500;  // words of CompRecOut the design clears first

inline constexpr long LugMaterial = 1;
inline constexpr long DesignTemperature = 2;  // of the carrier's side, as handed over
inline constexpr long LugAllowable = 3;       // psi: lug material at 70 F (20 C)
inline constexpr long CarrierYield = 4;       // psi: yield strength of the carrier
inline constexpr long TableWeldSize = 5;      // in: weld size of the standard lug chosen
inline constexpr long TwiceWeight = 6;        // lbf: twice the weight the lugs lift
inline constexpr long DesignLoad = 7;         // lbf: word 6 / lug count, the load of one lug
inline constexpr long HoleToEdge = 8;         // in: lug dimensions 8 to 12; 8 the distance
                                              //   from the carrier to the hole centre
inline constexpr long HoleRadius = 9;         // in
inline constexpr long OuterRadius = 10;       // in
inline constexpr long Length = 11;            // in: along the carrier
inline constexpr long Thickness = 12;         // in
inline constexpr long RatedLoad = 13;         // lbf: rated load of the standard lug chosen
inline constexpr long LongestLength = 14;     // in: four times the outer radius
inline constexpr long Capacity1 = 15;         // lbf: capacity of the lug eye
inline constexpr long Capacity2 = 16;         // lbf: capacity of the lug base
inline constexpr long Capacity = 17;          // lbf: the smaller of words 15 and 16
inline constexpr long BendingSize = 18;       // in: weld size of the bending check
inline constexpr long AttachmentSize = 19;    // in: c = 0.644 (t L^2)^(1/3), the square
                                              //   attachment of equal effect on the carrier
inline constexpr long CarrierHalfOD = 20;     // in: half the carrier diameter
inline constexpr long CarrierRequired = 21;   // in: carrier thickness the lug load needs
inline constexpr long CarrierThickness = 22;  // in
inline constexpr long PadNeeded = 23;         // in: pad thickness before rounding
inline constexpr long PadMaterial = 24;       // 0 no pad
inline constexpr long LugCount = 25;
inline constexpr long PadLength = 26;         // in: reinforcing pad length, 1.5 L
inline constexpr long PadHeight = 27;         // in: reinforcing pad height, 0.75 L
inline constexpr long LoadPerLug = 28;        // lbf: twice the weight to lift / lug count
inline constexpr long WeldSize = 29;          // in: word 18 rounded up, at least 0.25
inline constexpr long PadThickness = 30;      // in: reinforcing pad thickness
inline constexpr long GivenPadThickness = 31;  // in: as entered (0 none)
inline constexpr long GivenPadLength = 32;     // in
inline constexpr long GivenPadHeight = 33;     // in
inline constexpr long CarrierShortfall = 34;   // in: word 21 - word 22
inline constexpr long PadLeast = 35;           // in: 0.75 x carrier thickness
inline constexpr long PadLengthUsed = 36;      // in: the given pad length, else word 26
inline constexpr long PadHeightUsed = 37;      // in: the given pad height, else word 27
inline constexpr long PadThicknessUsed = 38;   // in: the given pad thickness, else word 30

}  // namespace kalvo::lugrec
