#pragma once
// Master cells of the weights step: volumes, fill factors, fluid and insulation weights,
// outer and tube areas and added weights of the shell side (slot 124) and the tube side
// (125) and of the general slots 126 to 130, which the wind and seismic report prints. The
// empty, full and bundle weights (slot 123) and the fluid densities are in cells::general,
// the operating weight in cells::side, the centre of gravity and the lug weights in
// cells::supports.

#include "core/master.h"

namespace kalvo::cells::weights {

inline constexpr MasterCell ShellSideVolume{16, 124};  // cell 3124: in3 or mm3
inline constexpr MasterCell TubeSideVolume{16, 125};   // cell 3125
inline constexpr MasterCell ShellSideFill{29, 124};    // cell 5724: liquid fraction (a kettle
                                                       //   shell's filled share, else 1)
inline constexpr MasterCell TubeSideFill{29, 125};     // cell 5725
inline constexpr MasterCell ShellSideFluidWeight{18, 124};  // cell 3524: fluid in operation
inline constexpr MasterCell TubeSideFluidWeight{18, 125};   // cell 3525
inline constexpr MasterCell ShellSideWaterWeight{18, 126};  // cell 3526: the side full of
inline constexpr MasterCell TubeSideWaterWeight{18, 127};   // cell 3527:   test water
inline constexpr MasterCell TotalOuterSurface{19, 125};  // cell 3725: outer area of the vessel,
                                                         //   in2 or mm2
inline constexpr MasterCell ShellSideSurface{19, 126};   // cell 3726: its shell-side part
inline constexpr MasterCell TubeSideSurface{19, 127};    // cell 3727: its tube-side part
// Outer areas of the tubes (slot 130): within the front tubesheet, over the effective length,
// over the length the tube-length option removes, within the rear tubesheet, of the U-bends.
inline constexpr MasterCell FrontTubesheetTubeArea{27, 130};  // cell 5330
inline constexpr MasterCell EffectiveTubeArea{28, 130};       // cell 5530
inline constexpr MasterCell RemovedTubeArea{29, 130};         // cell 5730
inline constexpr MasterCell RearTubesheetTubeArea{30, 130};   // cell 5930
inline constexpr MasterCell UBendTubeArea{31, 130};           // cell 6130
// Insulation of the whole unit (overall), the shell side and the tube side: thickness,
// density (lb/ft3 or kg/m3), weight and the second weight (0.8 of the weight). The overall
// thickness is cells::side::ShellSideInsulation.
inline constexpr MasterCell OverallInsulationDensity{20, 125};  // cell 3925
inline constexpr MasterCell OverallInsulationWeight{20, 126};   // cell 3926
inline constexpr MasterCell OverallInsulationSecond{20, 127};   // cell 3927
inline constexpr MasterCell ShellInsulationThickness{26, 124};  // cell 5124
inline constexpr MasterCell TubeInsulationThickness{26, 125};   // cell 5125
inline constexpr MasterCell ShellInsulationDensity{27, 124};    // cell 5324
inline constexpr MasterCell TubeInsulationDensity{27, 125};     // cell 5325
inline constexpr MasterCell ShellInsulationWeight{28, 124};     // cell 5524
inline constexpr MasterCell TubeInsulationWeight{28, 125};      // cell 5525
inline constexpr MasterCell ShellInsulationSecond{24, 128};     // cell 4728
inline constexpr MasterCell TubeInsulationSecond{24, 127};      // cell 4727
inline constexpr MasterCell AddedWeight180{21, 124};  // cell 4124: added weight of input 180
inline constexpr MasterCell AddedWeight181{21, 125};  // cell 4125: of input 181
inline constexpr MasterCell AddedWeight182{21, 126};  // cell 4126: of input 182

// Columns the weight table reads that no component step names.
inline constexpr long PadInsideDiameter = 7;  // of the nozzle pads 91 to 100
inline constexpr long SpacerThirdCount = 8;   // of slot 41 (counts) and slot 42 (their
inline constexpr long SpacerFourthCount = 9;  //   lengths): the third and fourth spacer groups

}  // namespace kalvo::cells::weights
