#pragma once
// Master cells of the expansion joint (slots 46, 117, 119 and 120).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::expjoint {

inline constexpr MasterCell ExpJointOD{3, 117};        // cell 517: outside diameter
inline constexpr MasterCell ExpJointCell119{14, 119};  // cell 2719: from input ExpJointValue1399;
                                                       //   meaning not given
inline constexpr MasterCell ExpJointCell120{14, 120};  // cell 2720: from input ExpJointValue1400;
                                                       //   meaning not given
inline constexpr MasterCell ZeroStiffnessJointForm{16, 119};  // cell 3119: 2 the second variant
                                                              //   of the fixed tubesheet takes
                                                              //   the Pe of a joint without
                                                              //   stiffness
inline constexpr MasterCell FixedJointOD{18, 117};     // cell 3517: joint outside diameter
                                                       //   given to the fixed-tubesheet design
inline constexpr MasterCell ExpJointRequest{16, 46};   // cell 3046: 1 a tubesheet calls for a
                                                       //   joint
inline constexpr MasterCell ExpJointMarginSkip{17, 46};  // cell 3246: not 0 keeps the tubesheet
                                                        //   thickness-margin warning back;
                                                        //   meaning not given further

// The bellows (slots 116 to 121).
inline constexpr MasterCell BellowsFormSelector{15, 116};   // cell 2916: bellows form of the
                                                            //   joint (3, 4 or 6)
inline constexpr MasterCell BellowsPlyThickness{8, 117};    // cell 1517: given ply thickness
                                                            //   (> 0 rates the bellows)
inline constexpr MasterCell BellowsConvolutedLength{9, 117};  // cell 1717: given convoluted
                                                              //   length of the bellows; the
                                                              //   outer-cylinder width of a
                                                              //   flanged-and-flued joint
inline constexpr MasterCell BellowsSpringRateNew{10, 117};      // cell 1917: spring rate, new
inline constexpr MasterCell BellowsSpringRateCorroded{11, 117};  // cell 2117: corroded
inline constexpr MasterCell BellowsLengthOut{13, 117};      // cell 2517: convoluted length of the
                                                            //   design
inline constexpr MasterCell JointElements{14, 117};  // cell 2717: number of elements Ne of the
                                                    //   expansion joint
inline constexpr MasterCell FluedFirstChartFlag{19, 117};  // cell 3717: 1 a ratio of the
                                                           //   knuckle chart of the flanged-and-
                                                           //   flued joint lies outside it
inline constexpr MasterCell FluedSecondChartFlag{20, 117};  // cell 3917: the same for the
                                                            //   second knuckle chart
inline constexpr MasterCell BellowsInsideRadius{27, 117};   // cell 5317: ri of the design
inline constexpr MasterCell BellowsPlyThicknessOut{28, 117};  // cell 5517: t of the design
inline constexpr MasterCell BellowsRequiredCycles{8, 118};  // cell 1518: required cycles
                                                            //   (100 when not given)
inline constexpr MasterCell BellowsAllowableCycles{14, 118};  // cell 2718: allowable cycles
inline constexpr MasterCell BellowsToroidalRadius{16, 118};   // cell 3118: r of the design
inline constexpr MasterCell JointSpringRateNew{17, 118};      // cell 3318: spring rate of the
                                                            //   external joint analysis, new
inline constexpr MasterCell JointSpringRateCorroded{18, 118};  // cell 3518: the same, corroded
inline constexpr MasterCell BellowsConvolutions{14, 121};     // cell 2721: N of the design

// The flanged-and-flued joint (slots 115 to 120 and 130).
inline constexpr MasterCell FluedInnerKnuckle{16, 115};  // cell 3115: inner knuckle radius of the
                                                         //   new joint, as analysed
inline constexpr MasterCell FluedOuterKnuckle{16, 116};  // cell 3116: outer knuckle radius
inline constexpr MasterCell FluedCorrodedStiffness{16, 117};  // cell 3117: stiffness correction
                                                              //   factor of the corroded joint
inline constexpr MasterCell FluedThirdCaseStart{16, 119};  // cell 3119: 2 the third flange load
                                                           //   case keeps the start allowable;
                                                           //   meaning not given further
inline constexpr MasterCell FluedInnerFlange{17, 115};  // cell 3315: inner straight flange
inline constexpr MasterCell FluedOuterFlange{17, 116};  // cell 3316: outer straight flange
inline constexpr MasterCell FluedNewStiffness{17, 117};  // cell 3317: stiffness correction
                                                         //   factor of the new joint
inline constexpr MasterCell FluedCorrodedFlangeThk{18, 130};  // cell 3530: corroded flange
                                                              //   thickness
inline constexpr MasterCell FluedCorrodedOuterThk{19, 130};  // cell 3730: corroded outer-cylinder
                                                             //   thickness
inline constexpr MasterCell FluedFactor1{21, 117};  // cell 4117: F1, x S for load case 2 of the
                                                    //   flange
inline constexpr MasterCell FluedFactor2{22, 117};  // cell 4317: F2, flange cases 3 and 4
inline constexpr MasterCell FluedFactor3{23, 117};  // cell 4517: F3, flange cases 1, 5, 6, 7
inline constexpr MasterCell FluedFactor4{24, 117};  // cell 4717: F4, cylinder case 2
inline constexpr MasterCell FluedFactor5{25, 117};  // cell 4917: F5, cylinder cases 3 and 4
inline constexpr MasterCell FluedFactor6{26, 117};  // cell 5117: F6, cylinder cases 1, 5, 6, 7
inline constexpr MasterCell FluedFlangeThk{29, 117};  // cell 5717: flange thickness as analysed
inline constexpr MasterCell FluedOuterThk{30, 117};   // cell 5917: outer-cylinder thickness
inline constexpr MasterCell JointOverallLength{9, 120};  // cell 1720: axial length of the joint
                                                         //   (set when not above 0)

inline constexpr long Location = 5;  // of slots 115..117: location code on the shell
inline constexpr long Value9 = 9;    // of slots 115..117: meaning not given; a nozzle on a jacket or
                                   //   joint sets it to twice its diameter, the shell
                                   //   design length takes off half of it

}  // namespace kalvo::cells::expjoint

namespace kalvo::cells::expjoint {
inline constexpr MasterCell ExpJointType{1, 117};  // (117, 1): 91-97, 191-197, 94/95 jackets, -1
                                                   //   none
inline constexpr MasterCell ExpJointMaterial{2, 117};  // (117, 2)
inline constexpr MasterCell ExpJointOuterCylThk{4, 117};  // (117, 4)
inline constexpr MasterCell ExpJointValue5{5, 117};  // (117, 5): 5 for a vapor belt; meaning not
                                                     //   given
inline constexpr MasterCell ExpJointBaseType{15,
                                             116};  // (116, 15): the base type s of the joint as
                                                    //   assigned; the bellows steps read the same
                                                    //   cell as BellowsFormSelector
inline constexpr MasterCell JacketNozzleType{1, 115};  // (115, 1): 96 or 97
}  // namespace kalvo::cells::expjoint
