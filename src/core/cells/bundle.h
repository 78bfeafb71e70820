#pragma once
// Master cells of the tube bundle: the tubes (slot 38), the tube projections (37), the
// baffles (39) and the tube allowances (43). The names of the tubes themselves are in
// core/cells/tubes.h.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::bundle {

// Columns.
inline constexpr long JointCode = 9;   // of slots 38 and slot::SecondJointCodes: tube joint
                                       //   type code
inline constexpr long PlateEdgeCode = 21;  // of slots 44, 45 and 114: edge condition code of a
                                           //   partition plate (1-3 one case, 0 the largest)

// Cells.
inline constexpr MasterCell BaffleType{col::TypeCode, slot::Baffles};  // cell 39: baffle type 1-5
inline constexpr MasterCell LongBaffleMaterial{col::Material, slot::LongitudinalBaffle};  // cell
                                                         //   314: longitudinal baffle material
inline constexpr MasterCell LongBaffleThickness{4, 114};  // cell 714: thickness of the
                                                         //   longitudinal baffle
inline constexpr MasterCell ShearReferenceDiameter{11, 38};  // cell 2038: DL of the tubesheet shear
                                                           //   check
inline constexpr MasterCell PassLaneWidth{15, 38};  // cell 2838: largest distance between adjacent
                                                  //   tube rows (pass lane) of the layout
inline constexpr MasterCell PassLaneGiven{18, 44};  // cell 3444: pass-lane width less the tube
                                                //   diameter; above 0 it sets the lane
inline constexpr MasterCell BaffleLongestSpanThickness{26, 39};  // cell 5039: baffle thickness
                                                         //   of the longest span for the shell
inline constexpr MasterCell DefaultWeldSize{20, 42};     // cell 3842: default tube-to-tubesheet
                                                         //   weld size, t or 1.4 t
inline constexpr MasterCell ImpPlateDiameter{3, slot::ImpingementPlate};   // cell 443:
                                                         //   impingement plate diameter
inline constexpr MasterCell ImpPlateThickness{4, slot::ImpingementPlate};  // cell 643:
                                                         //   impingement plate thickness
inline constexpr MasterCell ImpPlateWidth{10, slot::ImpingementPlate};     // cell 1843:
                                                         //   impingement plate width
inline constexpr MasterCell ImpPlateLength{11, slot::ImpingementPlate};    // cell 2043:
                                                         //   impingement plate length
inline constexpr MasterCell BaffleThickness{4, slot::Baffles};   // cell 639
inline constexpr MasterCell BaffleSpacingIn{9, slot::Baffles};   // cell 1639: inlet baffle
                                                                 //   spacing (result)
inline constexpr MasterCell BaffleSpacingOut{11, slot::Baffles};  // cell 2039: outlet baffle
                                                                  //   spacing (result)
inline constexpr MasterCell BaffleOutletSpacingGiven{25, slot::Baffles};  // cell 4839: outlet
                                                                          //   spacing given
inline constexpr MasterCell UTubeRearSpan{31, slot::Baffles};  // cell 6039: rear span of a
                                                               //   U-tube bundle
inline constexpr MasterCell BundleRemovalSpace{19, slot::Tubes};  // cell 3638: space to pull
                                                                  //   the bundle
inline constexpr MasterCell LargestBendRadius{28, slot::Tubes};  // cell 5438: largest U-bend
                                                                 //   radius of the layout
inline constexpr MasterCell LongestTubeSpan{31, slot::Tubes};  // cell 6038: longest unsupported
                                                               //   tube span l
inline constexpr MasterCell FrontEndLength{28, 41};  // cell 5441: tube end to the first baffle
inline constexpr MasterCell RearEndLength{28, 42};   // cell 5442: tube end to the last baffle
inline constexpr MasterCell InletPlateDistance{31, 42};  // cell 6042: tubesheet thickness less
                                                         //   the front tube-side recess plus the
                                                         //   inlet spacing
inline constexpr MasterCell SupportsTotal{20, 44};    // cell 3844: intermediate supports
inline constexpr MasterCell SupportsPerCentral{27, 44};  // cell 5244: supports per central space
inline constexpr MasterCell SupportsInlet{28, 44};    // cell 5444: supports in the inlet zone
inline constexpr MasterCell SupportsOutlet{29, 44};   // cell 5644: supports in the outlet zone
inline constexpr MasterCell BaffleHoleClearance{16, slot::Baffles};  // cell 3039: diametral
                                                                     //   clearance of the tube
                                                                     //   holes of the baffles
inline constexpr MasterCell BaffleHoleDiameter{17, slot::Baffles};   // cell 3239
inline constexpr MasterCell TieRodDiameter{3, 40};        // cell 440
inline constexpr MasterCell TieRodHoleDiameter{17, 40};   // cell 3240: tie-rod hole of the baffles
inline constexpr MasterCell TieRodDiameterAgain{19, 40};  // cell 3640: the tie-rod diameter

inline constexpr MasterCell BaffleCutPercent{7, 39};  // cell 1239: baffle cut, percent of the
                                                      //   shell inside diameter
// Tie rods (slot 40) and the pass partition plates (slots 44, 45; the pressures their plates
// carry in slots 41, 42).
inline constexpr long FullPlateWidth = 3;     // of slots 44, 45: width of the plates across the
                                              //   whole head (its inside diameter)
inline constexpr long FullPlateLength = 5;    // of slots 44, 45: length of those plates
inline constexpr long FullPlateCount = 6;     // of slots 44, 45: number of those plates
inline constexpr long HalfPlateWidth = 7;     // of slots 44, 45: width of the plates across
                                              //   half the head
inline constexpr long HalfPlateLength = 8;    // of slots 44, 45: length of those plates
inline constexpr long HalfPlateCount = 9;     // of slots 44, 45: number of those plates
inline constexpr long PlateRequiredThk = 11;  // of slots 44, 45: required plate thickness
inline constexpr long PlateCarried1 = 11;     // of slots 41 (front plates) and 42 (rear
inline constexpr long PlateCarried2 = 12;     //   plates): the pressure the plate carries in
inline constexpr long PlateCarried3 = 13;     //   edge conditions 1, 2 and 3
inline constexpr MasterCell TieRodSecondGroup{7, 40};  // cell 1240: tie rods of the second
                                                       //   group
inline constexpr MasterCell TieRodLength{8, 40};        // cell 1440: tie-rod length
inline constexpr MasterCell TieRodSecondLength{9, 40};  // cell 1640: length of the second
                                                        //   group's tie rods
inline constexpr MasterCell PartitionGrooveWidth{16, 44};  // cell 3044: width of the partition
                                                           //   groove in the tubesheet
// ---- The bundle geometry step: its defaults and the quantities it takes over from the layout.
inline constexpr MasterCell MinBendDiameterGiven{13, slot::Tubes};  // cell 2438: minimum U-bend
                                                                    //   diameter, given
inline constexpr MasterCell WallBeforeBending{23, slot::Tubes};  // cell 4438: required tube wall
                                                                 //   before bending
inline constexpr MasterCell BendRadius{24, slot::Tubes};    // cell 4638: half the minimum bend
                                                            //   diameter
inline constexpr MasterCell BundleArea{29, slot::Tubes};       // cell 5638: bundle area
inline constexpr MasterCell BundlePerimeter{30, slot::Tubes};  // cell 5838: bundle perimeter
inline constexpr MasterCell SealStripValue{5, 37};  // cell 837: twice input 1177
inline constexpr MasterCell ImpPlateCount{5, slot::ImpingementPlate};  // cell 843: number of
                                                                       //   impingement plates
inline constexpr MasterCell TieRodMaterial{2, 40};     // cell 240
inline constexpr MasterCell TieRodCount{5, 40};        // cell 840
inline constexpr MasterCell TieRodFirstGroup{6, 40};   // cell 1040: tie rods of the first group
inline constexpr MasterCell SpacerMaterial{2, 41};     // cell 241
inline constexpr MasterCell SpacerOD{3, 41};           // cell 441
inline constexpr MasterCell SpacerWall{4, 41};         // cell 641
inline constexpr MasterCell SpacerCount{5, 41};        // cell 841: spacers in all
inline constexpr MasterCell SpacerFirstCount{6, 41};   // cell 1041: spacers of the first group
inline constexpr MasterCell SpacerSecondCount{7, 41};  // cell 1241: of the second group
inline constexpr MasterCell SpacerFirstLength{6, 42};  // cell 1042: length of the first group
inline constexpr MasterCell SpacerSecondLength{7, 42};  // cell 1242: of the second group
inline constexpr MasterCell LongBaffleWidth{3, slot::LongitudinalBaffle};   // cell 514
inline constexpr MasterCell LongBaffleCount{5, slot::LongitudinalBaffle};   // cell 914
inline constexpr MasterCell LongBaffleLength{6, slot::LongitudinalBaffle};  // cell 1114
inline constexpr MasterCell LongBaffleRequired{10, slot::LongitudinalBaffle};  // cell 1914:
                                                                 //   required thickness
inline constexpr MasterCell WeirWidth{3, 46};      // cell 446: kettle weir width
inline constexpr MasterCell WeirThickness{4, 46};  // cell 646
inline constexpr MasterCell WeirHeight{5, 46};     // cell 846
// The tube design.
inline constexpr MasterCell FinRootDiameter{20, 40};    // cell 3840: root diameter of a finned tube
inline constexpr MasterCell FinRootWall{21, 40};        // cell 4040: its root wall
}  // namespace kalvo::cells::bundle

namespace kalvo::cells::bundle {
inline constexpr MasterCell ShellSideStaticHead{17, 41};  // (41, 17)
inline constexpr MasterCell TubeSideStaticHead{17, 42};  // (42, 17)
inline constexpr MasterCell ShellSideFluidHeight{18, 41};  // (41, 18)
inline constexpr MasterCell TubeSideFluidHeight{18, 42};  // (42, 18)
inline constexpr MasterCell ShellSideEnteredPressure{19, 41};  // (41, 19)
inline constexpr MasterCell TubeSideEnteredPressure{19, 42};  // (42, 19)
inline constexpr MasterCell FrontPlateLength{13, 44};  // (44, 13)
inline constexpr MasterCell RearPlateLength{13, 45};  // (45, 13)
inline constexpr MasterCell FrontPlateWidth{12, 44};  // (44, 12)
inline constexpr MasterCell RearPlateWidth{12, 45};  // (45, 12)
inline constexpr MasterCell FrontPlateThickness{4, 44};  // (44, 4)
inline constexpr MasterCell FrontPlateThicknessAgain{19, 44};  // (44, 19): the front plate
                                                               //   thickness again
inline constexpr MasterCell RearPlateThickness{4, 45};  // (45, 4)
inline constexpr MasterCell RearPlateThicknessAgain{19, 45};  // (45, 19): the rear plate thickness
                                                              //   again
inline constexpr MasterCell FrontPartitionOrientation{23, 44};  // (44, 23)
inline constexpr MasterCell RearPartitionOrientation{23, 45};  // (45, 23)
inline constexpr MasterCell ImpingementType{1, 43};  // (43, 1)
inline constexpr MasterCell BaffleValue1157{15, 39};  // (39, 15); meaning not given
inline constexpr MasterCell Value1219{9, 114};  // (114, 9); meaning not given
inline constexpr MasterCell BaffleDiameter{3, 39};  // (39, 3)
inline constexpr MasterCell BaffleCount{5, 39};  // (39, 5): n
inline constexpr MasterCell BaffleSpacing{10, 39};  // (39, 10): s, centre to centre
inline constexpr MasterCell BaffleSupportCount{20, 39};  // (39, 20): intermediate supports of
                                                         //   baffle type 5
inline constexpr MasterCell RearArrangementA{21, 39};  // (39, 21): first rear-end arrangement
                                                       //   value of U-tube and floating-head
                                                       //   bundles
inline constexpr MasterCell RearArrangementB{22, 39};  // (39, 22): second rear-end arrangement
                                                       //   value
inline constexpr MasterCell BundleEndSpacing{23, 39};  // (39, 23): an end spacing entered
inline constexpr MasterCell UnbaffledLength{30, 39};  // (39, 30): the tube length without baffles
inline constexpr MasterCell SpanIncrement{28, 40};  // (40, 28)
inline constexpr MasterCell SpanValue{30, 40};  // (40, 30)
inline constexpr MasterCell RearEndSpace{29, 42};  // (42, 29)
inline constexpr MasterCell CentralNozzleSpacing{30, 41};  // (41, 30)
inline constexpr MasterCell RearEndAllowance{31, 41};  // (41, 31): e
inline constexpr MasterCell CentralSpacingDivisor{30, 44};  // (44, 30)
inline constexpr MasterCell SecondSpacingDivisor{31, 44};  // (44, 31)
inline constexpr MasterCell BaffleCut1229{10, 40};  // (40, 10): the baffle cut, percent or a
                                                    //   fraction below 1 (the weights step)
inline constexpr MasterCell PassPartitionType{1, 44};  // (44, 1)
inline constexpr MasterCell FrontPassPlateMaterial{2, 44};  // (44, 2): material of the front pass
                                                            //   partition plate
inline constexpr MasterCell RearPassPlateMaterial{2, 45};  // (45, 2): material of the rear pass
                                                           //   partition plate
inline constexpr MasterCell RearPlateValue10{10, 45};  // (45, 10): from (39, 15); meaning not
                                                       //   given
inline constexpr MasterCell BaffleMaterial{2, 39};  // (39, 2)
inline constexpr MasterCell BaffleOrientation{6, 39};  // (39, 6)
inline constexpr MasterCell SecondBaffleCut{8, 39};  // (39, 8): the second cut
inline constexpr MasterCell ThirdBaffleCut{12, 39};  // (39, 12): the third cut
inline constexpr MasterCell Slot37Material{2, 37};  // (37, 2): material from input 1176, else the
                                                    //   baffle material with a floating head or
                                                    //   input 1177 positive; meaning not given
inline constexpr MasterCell ImpingementMaterial{2, 43};  // (43, 2)
inline constexpr MasterCell Value43_16{16, 43};  // (43, 16); meaning not given
}  // namespace kalvo::cells::bundle
