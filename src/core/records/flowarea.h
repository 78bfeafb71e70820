#pragma once
// Words of the turnaround flow-area block of the floating-head cover (BundleState::flowArea,
// 17 words) that the cross-over check fills and the flat-plate report prints.

namespace kalvo::flowarea {

inline constexpr long Words = 17;
inline constexpr long Di = 1;          // inside diameter of the cover, the straight part's width
inline constexpr long Radius = 2;      // dish radius R
inline constexpr long Depth = 3;       // dish depth H, the height of the circular segment
inline constexpr long Segment = 4;     // area of the circular segment of the dish
                                       // word 5 is not used
inline constexpr long Passes = 6;      // number of tube passes
inline constexpr long FlangeArea = 7;  // straight part: word 17 x word 1
inline constexpr long Turnaround = 8;  // turnaround area: word 7 + word 14
inline constexpr long TubeOd = 9;      // tube outside diameter
inline constexpr long TubeWall = 10;   // tube wall
inline constexpr long Tubes = 11;      // number of tubes
inline constexpr long TubeRadius = 12;  // tube inside radius (word 9 - 2 word 10) / 2
inline constexpr long PassArea = 13;   // flow area of one pass: word 11 x word 16 / word 6
inline constexpr long DishShare = 14;  // the dish's share of one turn: 2 word 4 / word 6
inline constexpr long Required = 15;   // required turnaround area: word 13 x the area factor
inline constexpr long TubeArea = 16;   // inside area of one tube: 3.1416 x word 12^2
inline constexpr long Straight = 17;   // straight flange length used for word 7

}  // namespace kalvo::flowarea
