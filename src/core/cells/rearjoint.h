#pragma once
// Master cells of the bolted joint through which the axial rear nozzle of a floating-head
// unit passes the rear cover (and of the rear head joint of rear heads 41 to 49): the
// joint flange (slot 27), its gasket (28), the ring (29, whose type code is also the joint
// selector), the second ring (30), the gasket of slot 36 and the bolting (105), with the
// rear head flange cells (slot 20) the joint completes. Cells (16, 27) and (17, 27) are
// cells::flange::RearChannelID and RearChannelThk.

#include "core/master.h"

namespace kalvo::cells::rearjoint {

// Slots.
inline constexpr long JointFlange = 27;
inline constexpr long JointGasket = 28;
inline constexpr long JointRing = 29;
inline constexpr long JointSecondRing = 30;
inline constexpr long JointFaceGasket = 36;
inline constexpr long JointBolting = 105;

// Joint selector of the axial rear nozzle: 1 bolted joint, 2 bellows; the type code 29
// written by the bolted joint set-up (column 1 of slot 29) reads as neither.
inline constexpr MasterCell Selector{1, JointRing};

inline constexpr MasterCell FlangeType{1, JointFlange};       // cell 27: 27
inline constexpr MasterCell FlangeOD{3, JointFlange};         // cell 427
inline constexpr MasterCell FlangeThickness{4, JointFlange};  // cell 627
inline constexpr MasterCell BoltCount{5, JointFlange};        // cell 827
inline constexpr MasterCell FlangeValue6{6, JointFlange};     // cell 1027
inline constexpr MasterCell FlangeValue7{7, JointFlange};     // cell 1227
inline constexpr MasterCell BoltCircle{8, JointFlange};       // cell 1427
inline constexpr MasterCell GasketDiameter{9, JointFlange};   // cell 1627: gasket OD again
inline constexpr MasterCell FlangeValue19{19, JointFlange};   // cell 3627
inline constexpr MasterCell PartClearance{20, JointFlange};   // cell 3827: d plus a clearance
inline constexpr MasterCell FlangeValue21{21, JointFlange};   // cell 4027

inline constexpr MasterCell GasketMaterial{2, JointGasket};   // cell 228
inline constexpr MasterCell GasketOD{3, JointGasket};         // cell 428
inline constexpr MasterCell GasketThickness{4, JointGasket};  // cell 628
inline constexpr MasterCell GasketValue5{5, JointGasket};     // cell 828

inline constexpr MasterCell RingOD{3, JointRing};             // cell 429
inline constexpr MasterCell RingThickness{4, JointRing};      // cell 629
inline constexpr MasterCell RingValue6{6, JointRing};         // cell 1029
inline constexpr MasterCell RingValue7{7, JointRing};         // cell 1229
inline constexpr MasterCell RingValue9{9, JointRing};         // cell 1629

inline constexpr MasterCell BoltMaterial{2, JointBolting};    // cell 305
inline constexpr MasterCell BoltSize{3, JointBolting};        // cell 505
inline constexpr MasterCell BoltNumber{5, JointBolting};      // cell 905
inline constexpr MasterCell BoltCircleAgain{6, JointBolting}; // cell 1105
inline constexpr MasterCell BoltLength{7, JointBolting};      // cell 1305

inline constexpr MasterCell FaceGasketOD{3, JointFaceGasket};         // cell 436
inline constexpr MasterCell FaceGasketThickness{4, JointFaceGasket};  // cell 636
inline constexpr MasterCell FaceGasketValue6{6, JointFaceGasket};     // cell 1036

inline constexpr MasterCell SecondRingOD{3, JointSecondRing};         // cell 430
inline constexpr MasterCell SecondRingThickness{4, JointSecondRing};  // cell 630
inline constexpr MasterCell SecondRingValue6{6, JointSecondRing};     // cell 1030

}  // namespace kalvo::cells::rearjoint

namespace kalvo::cells::rearjoint {
// The tubes' allowable external pressure as the summary of the cylinders leaves it (pressure
// unit; 0 where the tubes were not rated under external pressure).
inline constexpr MasterCell TubeMaxPressCopy{22, 30};  // (30, 22)
// The shell-side test pressure as the hydrotest report leaves it (pressure unit).
inline constexpr MasterCell ShellTestPressCopy{22, 29};  // (29, 22)
}  // namespace kalvo::cells::rearjoint
