#pragma once
// The tubes of the bundle: size, material, count, length, layout, tube joints, holes and
// projections, and the tube checks' results. Names of the bundle dictionary (cells::bundle) in
// a header of their own, so that an edit of either rebuilds only its readers.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::bundle {

inline constexpr long TubeYield = 27;          // of slot 38: the tube material's yield strength
inline constexpr MasterCell TubeCount{5, 38};  // cell 838: number of tubes
inline constexpr MasterCell TubeLength{7, slot::Tubes};  // cell 1238
inline constexpr MasterCell TubeProjFront{12, 37};       // cell 2237: tube projection beyond the
                                                         //   front tubesheet
inline constexpr MasterCell OuterTubeLimit{14, 38};      // cell 2638
inline constexpr MasterCell TubeProjRear{14, 37};        // cell 2637: the same beyond the rear
inline constexpr MasterCell TubeUnderTolerance{17, 43};  // cell 3243: the tubes' under-tolerance
                                                         //   allowance (length)
inline constexpr MasterCell TubeTestValue{20, slot::Tubes};  // cell 3838: from input 51;
                                                             //   meaning not given
inline constexpr MasterCell TubeHoleDiameter{19, 39};        // cell 3639: tube hole diameter of the
                                                             //   tubesheets
inline constexpr MasterCell TubeHoleClearance{18, 39};       // cell 3439: diametral clearance of
                                                             //   tube and tube hole
inline constexpr MasterCell TubeDesignTemp{12, 38};          // cell 2238: tube design temperature,
                                                             //   0 not given
inline constexpr MasterCell TubeJointLoad{18, 38};           // cell 3438: allowable load of the
                                                             //   tube-to-tubesheet joint
inline constexpr MasterCell TubeYieldStored{27, 38};     // cell 5238: tube yield strength when the
                                                         //   material data have none
inline constexpr MasterCell TubeThroatShear{28, 39};     // cell 5439: shear strength of the weld
                                                         //   throat on the tube circumference
inline constexpr MasterCell TubeWeldThroat{27, 39};      // cell 5239: total weld throat
inline constexpr MasterCell TubeHoleValueFront{16, 41};  // cell 3041: copy of input 1672
inline constexpr MasterCell TubeHoleValueRear{16, 42};   // cell 3042: copy of input 1673
inline constexpr MasterCell TubeSpanFactor{25, slot::Tubes};  // cell 4838: end-condition factor
                                                              //   k of the longest span
inline constexpr MasterCell TubeEffectiveLength{26, slot::Tubes};       // cell 5038: k l, the
                                                                        //   buckling length
inline constexpr MasterCell TubeFreeTop{6, slot::ImpingementPlate};     // cell 1043: tube-free
inline constexpr MasterCell TubeFreeBottom{7, slot::ImpingementPlate};  //   distances from the
inline constexpr MasterCell TubeFreeSides{8, slot::ImpingementPlate};   //   shell wall (1243, 1443)
inline constexpr MasterCell TubeRequiredWall{21, slot::Tubes};          // cell 4038: required wall,
                                                                        //   internal pressure
inline constexpr MasterCell TubeExtRequiredWall{22, slot::Tubes};       // cell 4238: required wall,
                                                                        //   external pressure
inline constexpr MasterCell TubeToleranceMark{13, 37};  // cell 2437: 1 takes 10 % of the wall as
                                                        //   the tubes' under-tolerance
inline constexpr MasterCell TubeJointType{9, 38};       // (38, 9): 1 to 10
inline constexpr MasterCell TubeValue95{17, 38};        // (38, 17); meaning not given
inline constexpr MasterCell TubeJointOrder{24, 40};     // (40, 24)
inline constexpr MasterCell TubeOD{3, 38};              // (38, 3)
inline constexpr MasterCell TubePitch{6, 38};           // (38, 6)
inline constexpr MasterCell TubeType{1, 38};            // (38, 1): 1 plain, else the fin density
inline constexpr MasterCell TubeMaterial{2, 38};        // (38, 2)
inline constexpr MasterCell TubeWall{4, 38};            // (38, 4)
inline constexpr MasterCell TubeLayoutCode{8, 38};      // (38, 8): 1 30, 2 60, 3 90, 4 45 degrees
inline constexpr MasterCell TubeKindCopy{16, 38};       // (38, 16): the tube kind, 1 when not given
inline constexpr MasterCell TubeKindFin{20, 41};        // (41, 20): the tube kind as entered
inline constexpr MasterCell TubeJointOption{15, 40};    // (40, 15): 2 no tube projections
inline constexpr MasterCell TubeMaxPressLimit{23, 40};  // (40, 23)
inline constexpr MasterCell TubeMinThkLimit{23, 41};    // (41, 23)
inline constexpr MasterCell TubeMaxLengthLimit{23, 42};  // (42, 23)
inline constexpr MasterCell TubeExtraArea{10, 38};       // (38, 10): the summed length of the
                                                         //   U-bends of the layout

}  // namespace kalvo::cells::bundle
