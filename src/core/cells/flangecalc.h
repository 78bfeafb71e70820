#pragma once
// Names of the flange calculation of a bolted body joint (the results written back after
// the joint design, the bolted flat cover, the ratings): master cells and columns, work
// record words, run control words, input ids and messages.

#include <array>
#include <cstdint>

#include "core/cells/cover.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/flangejoint.h"

// ---- Body flange joints: the bolt hole the flange calculation writes back ----
namespace kalvo::cells::bolting {
inline constexpr long BoltHole = 8;  // of slots 101..105: bolt hole diameter (bolt + clearance)
}  // namespace kalvo::cells::bolting

// ---- Bolted flat covers of the body flange joints ----
namespace kalvo::cells::cover {
inline constexpr long kCladdingSlotOffset = 113;  // cladding slot of cover c: c + 113 (118-120)
inline constexpr long CladLeastA = 23;  // of slots 118..120: a least cover thickness
inline constexpr long CladLeastB = 24;  // of slots 118..120: another least cover thickness
}  // namespace kalvo::cells::cover

// ---- Flange calculation: the results written back after the joint design ----
namespace kalvo::cells::flange {
inline constexpr long RequiredThickness = 14;  // of slots 17..23, of backing rings 24, 25:
                                               //   the calculated (required) thickness
inline constexpr long HubWithAllowances = 31;  // of slots 17..23: hub g1 with the corrosion
                                               //   allowance and the overlay
inline constexpr long WallRounded = 10;        // of slots 24..30 (F + 7): the hub or attached
                                               //   wall thickness, rounded up
inline constexpr long CylinderBore = 16;       // of slots 191..197 (F + 174): the attached
                                               //   cylinder's inside diameter or the bore
// Weld sizes of a hub flange, in its companion slot F + 14.
inline constexpr long WeldLeg = 26;      // the larger of the least weld and g1 / 4
inline constexpr long WeldQuarter = 27;  // g1 / 4
inline constexpr long WeldAllowance = 30;  // the corrosion allowance at the weld
inline constexpr long WeldHub = 31;      // the hub thickness g1
// The lap-joint stub or ring of flange F (slot F + 90).
inline constexpr long LapCylinderOD = 7;  // outside diameter of the attached cylinder
inline constexpr long LapAllowable = 17;  // 0.8 x the ring material's allowable stress
inline constexpr MasterCell RearGasketDefault{5, 26};  // cell 826: rear joint of rear heads 81
                                                       //   to 89: a gasket width (1/2 in)
// Work record words 271 to 280 of design code 3: cells 2781, 2981, 2782, 2982, ... 2785,
// 2985 (columns 14 and 15 of slots 181 to 185).
inline constexpr std::array<MasterCell, 10> JointCode3Cells{{{14, 181}, {15, 181}, {14, 182},
                                                            {15, 182}, {14, 183}, {15, 183},
                                                            {14, 184}, {15, 184}, {14, 185},
                                                            {15, 185}}};
}  // namespace kalvo::cells::flange

// ---- Body flange joints: the gasket columns the flange calculation writes back ----
namespace kalvo::cells::gasket {
inline constexpr long RibWidth = 7;     // of slots 31..36: pass-partition rib width
inline constexpr long RingDatum = 16;   // of slots 31..36: spiral-wound ring datum
}  // namespace kalvo::cells::gasket

// ---- Flange calculation: results of a bolted joint ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t LapRingOverstress = 865;  // Warning: lap ring stress above 0.8 x
                                                        //   the allowable stress
inline constexpr std::int64_t GivenFlangeThin = 9;      // Warning: the given overall flange
                                                        //   thickness leaves less than required
}  // namespace kalvo::code::msgno

// ---- Bolted flat covers of the body flange joints ----
namespace kalvo::in {
// Cladding of covers 5, 6, 7 (n = cover - 5): thickness 270, 320, 370; outside diameter
// 271, 321, 371.
constexpr long CoverCladThickness(long n) { return FrontCoverCladThickness + 50 * n; }
constexpr long CoverCladOD(long n) { return FrontCoverCladThickness + 1 + 50 * n; }
}  // namespace kalvo::in

// ---- Body flange joints ----
namespace kalvo::rc {
inline constexpr long GasketThicknessDefault = 7;  // gasket thickness of a joint whose gasket
                                                   //   is taken from the baffles
}  // namespace kalvo::rc

// The work record words of the cylinder records and of design code 3 the flange calculation
// fills beside the joint's data.
namespace kalvo::flangejoint::cw {
inline constexpr long CylinderTemperature1 = 188;  // design temperature of the cylinder record
inline constexpr long CoverTemperature1 = 216;     // the same when the cylinder is a cover
inline constexpr long Code3First = 271;            // words 271 to 280: design code 3 values
}  // namespace kalvo::flangejoint::cw

namespace kalvo::flangejoint {
// MawpStore entry of the front joint's bolting against the shell-side pressure.
inline constexpr long kShellSideBoltingEntry = 121;
}  // namespace kalvo::flangejoint
