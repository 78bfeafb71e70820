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
                                                              //   length of the bellows
inline constexpr MasterCell BellowsSpringRateNew{10, 117};      // cell 1917: spring rate, new
inline constexpr MasterCell BellowsSpringRateCorroded{11, 117};  // cell 2117: corroded
inline constexpr MasterCell BellowsLengthOut{13, 117};      // cell 2517: convoluted length of the
                                                            //   design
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

inline constexpr long Location = 5;  // of slot 117: location code on the shell
inline constexpr long Value9 = 9;    // of slots 115..117: meaning not given; a nozzle on a jacket or
                                   //   joint sets it to twice its diameter, the shell
                                   //   design length takes off half of it

}  // namespace kalvo::cells::expjoint
