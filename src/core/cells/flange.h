#pragma once
// Master cells of the body flanges (slots 17 to 23) and the backing ring (25).

#include <array>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::flange {

// Columns.
inline constexpr long Div2Allowable = 20;  // of slot::Div2FlangeStress(f), flanges 1 to 7: the
                                           //   Division 2 allowable stress

// Cells.
inline constexpr MasterCell BodyFlange22Material{2, 22};  // cell 222: material of the shell's
                                                          //   rear body flange
inline constexpr MasterCell BodyFlange23Material{2, 23};  // cell 223: material of body flange
                                                          //   23 (above 0 when it exists)
inline constexpr MasterCell BackingRingThickness{4, 25};  // cell 625
inline constexpr MasterCell BackingRingForm{5, 25};       // cell 825:
                                                          //   code::kBackingRingFollowsTubesheet
inline constexpr MasterCell ConfigDRecordValue{9, 35};  // cell 1635: read by the fixed tubesheet
                                                    //   analysis in configuration d; meaning
                                                    //   not given
inline constexpr MasterCell BackingRingThkInput{16, 25};  // cell 3025: BackingRingThicknessGiven
                                                          //   of the rear backing flange
inline constexpr MasterCell RearChannelID{16, 27};  // cell 3027: channel inside diameter at a
                                                   //   floating tubesheet of rear head 4
inline constexpr MasterCell RearChannelThk{17, 27};  // cell 3227: channel thickness there

// Columns of the body flange slots F = 17..23 (flange index k of the input arrays).
inline constexpr long Facing = 5;    // of slots 17..23: facing type (input 3124+k)
inline constexpr long Value6 = 6;    // of slots 17..23: from inputs 3184+k; the flange's bore
                                     //   (the weights step)
inline constexpr long Value7 = 7;    // of slots 17..23: from inputs 3344+k; the allowance taken
                                     //   off the thickness (the MDMT ratio reads it)
inline constexpr long Value8 = 8;    // of slots 17..23: from inputs 3224+k; the hub length
                                     //   (the overall dimensions, the weights step)
inline constexpr long Value9 = 9;    // of slots 17..23: from inputs 3354+k, meaning not given
inline constexpr long Value10 = 10;  // of slots 17..23: from inputs 3214+k, meaning not given
inline constexpr long Value11 = 11;  // of slots 17..23: from inputs 3374+k, meaning not given
inline constexpr long Value12 = 12;  // of slots 17..23: from inputs 3234+k, meaning not given
inline constexpr long FacingDimension = 13;  // of slots 17..23: facing dimension (inputs
                                             //   3314+k; facing types 3 to 5: 1/8 in)
inline constexpr long OptionFlag = 15;       // of slots 17..23: 1 when the flag input 3164+k is 2
inline constexpr long OverallLength = 16;    // of slots 17..23: overall length (the required
                                             //   thickness plus the hub length)
inline constexpr long TshFlangeLoad = 18;   // of slots 17, 18: the flange design bolt load W on
                                             //   the floating-head exchanger's tubesheets
inline constexpr long Style = 19;            // of slots 17..23: flange style 1 to 18 (input
                                             //   3114+k) that chose the type code
inline constexpr long Value6Copy = 20;       // of slots 17..23: Value6 again when positive
inline constexpr long ODCopy = 21;           // of slots 17..23: the given OD again
inline constexpr long Value23 = 23;  // of slots 17..23: from inputs 3394+k, meaning not given
// Columns of the side slots at fixed offsets from a flange slot F.
inline constexpr long GivenThickness = 11;     // of slots 24..30 (F + 7): the given flange
                                               //   thickness (input 3194+k)
inline constexpr long SideFacingValue12 = 12;  // of slots 26..32 (F + 9): from inputs 3324+k;
                                               //   facing types 3 to 5 default to 1/64 in;
                                               //   meaning not given
inline constexpr long SideFacingValue13 = 13;  // of slots 26..32 (F + 9): from inputs 3334+k,
                                               //   meaning not given
inline constexpr long Code3Value8 = 14;   // of slots 10..16 (F - 7), design code 3: Value8 again
inline constexpr long Code3Value12 = 15;  // of slots 10..16 (F - 7), design code 3: Value12
                                          //   again
// Columns of the backing flanges (slots 24 and 25), from their input blocks.
inline constexpr long BackingValue6 = 6;               // of slots 24, 25: meaning not given
inline constexpr long BackingValue7 = 7;               // of slots 24, 25: the allowance taken
                                                       //   off the thickness
inline constexpr long BackingValue9 = 9;               // of slots 24, 25: meaning not given
inline constexpr long BackingValue12 = 12;            // of slots 24, 25: meaning not given
inline constexpr long BackingRingThicknessGiven = 16;  // of slots 24, 25: the given ring
                                                       //   thickness
inline constexpr long BackingValue17 = 17;             // of slots 24, 25: meaning not given
inline constexpr long FormerType = 24;      // of slots 24..30 (flange s + 7): type 31 or 32
                                            //   before the flange became type 18
inline constexpr long FormerTypeOffset = 7;  // former-type slot = flange slot + 7

// Rigidity check of a body flange (slots 17 to 23) or nozzle flange (81 to 90), by the
// flange's slot (run control word 10).
inline constexpr long RigidityOperatingIndex = 24;  // the operating rigidity index Jo
inline constexpr long RigidityPressureLimit = 25;   // of the flange slot: the smaller of the two
                                                    //   rigidity-limited pressures; of the slot
                                                    //   flange + kRigidityLimitOffset: the larger
inline constexpr long kRigidityLimitOffset = 14;
// The flange load analysis, by the flange's slot (run control word 10).
inline constexpr long HubThicknessFloor = 22;   // of the flange slot: the least g0 (when
                                                //   positive)
inline constexpr long HubThicknessRaised = 26;  // of the flange slot: 1 when g0 was raised to
                                                //   HubThicknessFloor
inline constexpr long LooseNote = 28;           // of the flange slot: 1 when the note that
                                                //   the loose method would pass was posted
inline constexpr long NeckMillAllowance = 29;   // of slots 17..23: mill under-tolerance of the
                                                //   neck per side
inline constexpr long NominalNeckThickness = 30;  // of slots 17..23: nominal neck thickness
inline constexpr MasterCell BoltSpacingLimitMark{17, 26};  // cell 3226: 1 when the bolt-spacing
                                                           //   limit 2a + t is in force
inline constexpr long LooseMethodFlag = 27;  // the flange analysis's loose-method flag
inline constexpr long OverstressFlag = 29;   // of the slot flange + kRigidityLimitOffset: above
                                             //   0 when the hub-method thickness was overstressed

// Corner-joint weld of the flange-2 side of a joint to its cylinder (the tubesheet reports
// print them); the weld size itself is cells::tubesheet::WeldLegSize, cell (9, 14).
inline constexpr MasterCell CornerWeldType{17, 114};  // cell 3314: weld type used (1 to 13)
inline constexpr MasterCell CornerWeldA{16, 8};       // cell 3008: dimension a
inline constexpr MasterCell CornerWeldB{16, 9};       // cell 3009: weld depth b
inline constexpr MasterCell CornerWeldC{16, 10};      // cell 3010: weld throat c; 0 for none

// Channel-side gasket diameter of configuration c at the front and the rear tubesheet.
inline constexpr MasterCell FrontChannelGasketDiameter{18, 24};  // cell 3424
inline constexpr MasterCell RearChannelGasketDiameter{18, 25};   // cell 3425

// Equivalent pressure of the external force and moment on the gaskets of the joint design.
inline constexpr MasterCell ExternalLoadPressure1{17, 9};   // cell 3209: on gasket 1
inline constexpr MasterCell ExternalLoadPressure2{17, 10};  // cell 3210: on gasket 2
// Columns of the flange companion slots F + 14 (slot::FlangeCompanion); column 3 is
// col::OD.
inline constexpr long CompanionMark = 5;        // 1: a ring of flange type 31 or 32 moves the
                                                //   tubesheet face out by one 3/8 in step
inline constexpr long CompanionDiameter2 = 16;  // a second diameter, taken over col::OD when
                                                //   given
inline constexpr long RequiredNeckThickness = 18;  // the required neck thickness of the
                                                   //   flange, at least its nominal one
// Columns of the floating-head backing ring (slot 25) the tubesheet step reads and writes.
inline constexpr long BackingRecess = 8;    // becomes the rear tubesheet's shell-side recess
inline constexpr long BackingOverhang = 21;  // ring thickness beyond the tubesheet shoulder

// The inside floating head: its flange (slot 18) and the split backing ring (slot 25).
inline constexpr MasterCell FloatFlangeBore{6, 18};         // cell 1018: flange inside diameter
inline constexpr MasterCell FloatFlangeGroove{7, 18};       // cell 1218: gasket groove depth
inline constexpr MasterCell FloatFlangeRecessDiameter{9, 18};  // cell 1618: diameter of the
                                                               //   recess beyond the gasket
inline constexpr MasterCell FloatFlangeFacingWidth{13, 18};  // cell 2418: nubbin or raised face
                                                             //   width w
inline constexpr MasterCell FloatFlangeRequiredThk{14, 18};  // cell 2618: designed thickness
                                                             //   plus the flange allowance
inline constexpr MasterCell BackingRingCode{5, 25};         // cell 825: 4 or above, the loose ring
                                                            //   is checked for its rigidity
inline constexpr MasterCell BackingRingBore{6, 25};         // cell 1025: ring inside diameter
inline constexpr MasterCell BackingRingLip{7, 25};          // cell 1225: added to the ring
                                                            //   thickness (groove or lip)
inline constexpr MasterCell BackingRingSeatDiameter{9, 25};  // cell 1625: diameter of the ring's
                                                             //   seat on the tubesheet
inline constexpr MasterCell FloatCoverNetRounded{10, 25};   // cell 1825: formed cover thickness
                                                            //   less its allowances, rounded up
inline constexpr MasterCell FloatFlangeThkGiven{11, 25};    // cell 2025: given floating head
                                                            //   flange thickness (with groove)
inline constexpr MasterCell FloatDishArmSum{12, 25};        // cell 2225: T / 2 + hr of a
                                                            //   dish-only cover
inline constexpr MasterCell SecondRingThickness{13, 25};    // cell 2425: thickness of the
                                                            //   second split ring (its share
                                                            //   and its allowance)
inline constexpr MasterCell BackingRingRequired{14, 25};    // cell 2625: required ring thickness
inline constexpr MasterCell FloatFlangeBoreCorroded{16, 192};  // cell 3192: flange inside
                                                               //   diameter of the rating runs
// Columns the body flange joint design writes to the backing flanges (slots 24, 25) and to
// the lap-joint stub or ring of a flange (slot k + 90).
inline constexpr long BackingLoadCircle = 18;  // of slots 24, 25: diameter of the ring's load
                                               //   circle
inline constexpr long LapRingLoad = 8;         // of slots k + 90: the larger operating bolt
                                               //   load Wm1 of the joint's gaskets
inline constexpr long LapRingStress = 9;       // of slots k + 90: that load / (pi D t)
// Of a body flange (slots 17 to 23) of types 11, 16 and 17: the thickness of the attached
// cylinder.
inline constexpr long AttachedThickness = 17;

}  // namespace kalvo::cells::flange

// ---- Body flange step: standard (B16.5) body flanges ----
namespace kalvo::cells::flange {
inline constexpr long StandardClass = 17;  // of slots 31..37 (flange slot + 14): the B16.5 class
                                           //   of a standard body flange (0: none covers)
inline constexpr MasterCell FrontPassRibThickness{17, 44};  // cell 3244: default thickness of
                                                            //   the pass-partition ribs (1/4 in up
                                                            //   to a 23 in shell, 3/8 in above)
inline constexpr MasterCell Gasket36Reaction{9, 36};  // cell 1636: reaction diameter G of gasket
                                                      //   36 (the groove data of flange 23)
// ---- Flange calculation: the joint's work record ----
inline constexpr MasterCell UTubeMarkerGiven{5, 13};  // cell 813: above 0 decides the U-tube
                                                      //   marker of the front joints (2: set)
}  // namespace kalvo::cells::flange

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

namespace kalvo::cells::flange {
inline constexpr MasterCell FrontCoverFlangeMaterial{2, 17};  // (17, 2)
inline constexpr MasterCell BodyFlange21Material{2, 21};  // (21, 2); meaning not given
inline constexpr MasterCell GivenCalcThk{15, 25};  // (25, 15): above 0: the calculated thickness
                                                   //   of both
inline constexpr MasterCell RearCoverFlangeMaterial{2, 18};  // (18, 2)
}  // namespace kalvo::cells::flange
