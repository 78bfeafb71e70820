#pragma once
// Master cells of the tube bundle: the tubes (slot 38), the tube projections (37), the
// baffles (39) and the tube allowances (43).

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::bundle {

// Columns.
inline constexpr long JointCode = 9;   // of slots 38 and slot::SecondJointCodes: tube joint
                                       //   type code
inline constexpr long TubeYield = 27;  // of slot 38: the tube material's yield strength
inline constexpr long PlateEdgeCode = 21;  // of slots 44, 45 and 114: edge condition code of a
                                           //   partition plate (1-3 one case, 0 the largest)

// Cells.
inline constexpr MasterCell BaffleType{col::TypeCode, slot::Baffles};  // cell 39: baffle type 1-5
inline constexpr MasterCell LongBaffleMaterial{col::Material, slot::LongitudinalBaffle};  // cell
                                                         //   314: longitudinal baffle material
inline constexpr MasterCell TubeCount{5, 38};            // cell 838: number of tubes
inline constexpr MasterCell TubeLength{7, slot::Tubes};  // cell 1238
inline constexpr MasterCell LongBaffleThickness{4, 114};  // cell 714: thickness of the
                                                         //   longitudinal baffle
inline constexpr MasterCell TubeProjFront{12, 37};       // cell 2237: tube projection beyond the
                                                         //   front tubesheet
inline constexpr MasterCell OuterTubeLimit{14, 38};      // cell 2638
inline constexpr MasterCell TubeProjRear{14, 37};        // cell 2637: the same beyond the rear
inline constexpr MasterCell TubeUnderTolerance{17, 43};  // cell 3243: the tubes' under-tolerance
                                                         //   allowance (length)
inline constexpr MasterCell TubeTestValue{20, slot::Tubes};  // cell 3838: from input 51;
                                                             //   meaning not given
inline constexpr MasterCell TubeHoleDiameter{19, 39};    // cell 3639: tube hole diameter of the
                                                         //   tubesheets
inline constexpr MasterCell TubeHoleClearance{18, 39};   // cell 3439: diametral clearance of
                                                         //   tube and tube hole
inline constexpr MasterCell TubeDesignTemp{12, 38};      // cell 2238: tube design temperature,
                                                         //   0 not given
inline constexpr MasterCell TubeJointLoad{18, 38};       // cell 3438: allowable load of the
                                                         //   tube-to-tubesheet joint
inline constexpr MasterCell TubeThroatShear{28, 39};     // cell 5439: shear strength of the weld
                                                         //   throat on the tube circumference
inline constexpr MasterCell TubeWeldThroat{27, 39};      // cell 5239: total weld throat
inline constexpr MasterCell TubeHoleValueFront{16, 41};  // cell 3041: copy of input 1672
inline constexpr MasterCell TubeHoleValueRear{16, 42};   // cell 3042: copy of input 1673
inline constexpr MasterCell BaffleLongestSpanThickness{26, 39};  // cell 5039: baffle thickness
                                                         //   of the longest span for the shell
inline constexpr MasterCell DefaultWeldSize{20, 42};     // cell 3842: default tube-to-tubesheet
                                                         //   weld size, t or 1.4 t

inline constexpr MasterCell BaffleCutPercent{7, 39};  // cell 1239: baffle cut, percent of the
                                                      //   shell inside diameter
}  // namespace kalvo::cells::bundle
