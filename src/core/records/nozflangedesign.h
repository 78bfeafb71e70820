#pragma once
// The designed nozzle flange: the words of the flange record (CompRecOut) that the nozzle
// flange step takes from the flange calculation, and the joint record (key 27) of the
// bolted joint of the axial rear nozzle.

namespace kalvo::nzflrec {

// Words 1 to 50 of the neck record go to the flange work record from its word 171 on.
inline constexpr long kNeckWordsCopied = 50;

// ---- Flange record words read back after a pass of the flange calculation ----
inline constexpr long FlangeOD = 6;        // flange outside diameter
inline constexpr long BoltCircle = 7;      // bolt circle
inline constexpr long GasketOD = 8;        // gasket outside diameter
inline constexpr long BoltCount = 9;       // number of bolts
inline constexpr long BoltSize = 10;       // bolt diameter
inline constexpr long GasketWidth = 11;    // gasket width
inline constexpr long FlangeMawp = 13;     // flange pressure result of the pass
inline constexpr long BoltingMawp = 17;    // bolting pressure result of the pass
inline constexpr long HubLength = 30;      // hub length
inline constexpr long Thickness = 31;      // flange thickness
inline constexpr long HubSlope = 45;       // hub slope
inline constexpr long FlangeStress = 67;   // flange stress result of the pass
inline constexpr long BoltingStress = 71;  // bolting stress result of the pass
inline constexpr long HubHeight = 186;     // hub height
// CompRecOut words cleared after the rating passes.
inline constexpr long kRatingFirst = 101;
inline constexpr long kRatingLast = 260;

// ---- Joint record of the axial rear nozzle (key 27, one record) ----
// Words 1 to 8 from the diameter table (7 is its bolt count), 9 to 19 from the class table
// (10 the largest bolt spacing, 11 a count), 20 the bolt count, 21 the bolt spacing.
inline constexpr long kBandWords = 8;
inline constexpr long kClassFirst = 9;
inline constexpr long kClassWords = 11;
inline constexpr long Band3 = 3, Band4 = 4, Band5 = 5, Band6 = 6;
inline constexpr long TableBoltCount = 7;
inline constexpr long Band8 = 8;
inline constexpr long Class9 = 9;
inline constexpr long MaxBoltSpacing = 10;
inline constexpr long ClassCount = 11;
inline constexpr long BoltEdge = 12;  // half the bolt circle over d
inline constexpr long Class13 = 13, Class14 = 14, Class15 = 15, Class16 = 16, Class17 = 17,
                      Class18 = 18, Class19 = 19;
inline constexpr long JointBoltCount = 20;
inline constexpr long BoltSpacing = 21;

}  // namespace kalvo::nzflrec
