#pragma once
// Master cells of the weights step that the wind and seismic report prints: volumes, fill
// factors, fluid and insulation weights, surfaces and added weights of the shell side (slot
// 124) and the tube side (125) and of the general slots 126 to 130. The empty, full and
// bundle weights are named in core/assign_cells.h, the operating weight in cells/side.h,
// the fluid densities in core/assign_cells.h.

#include "core/master.h"

namespace kalvo::cells::weights {

inline constexpr MasterCell ShellSideVolume{16, 124};  // cell 3124: in3 or mm3
inline constexpr MasterCell TubeSideVolume{16, 125};   // cell 3125
inline constexpr MasterCell ShellSideFill{29, 124};    // cell 5724: fill factor
inline constexpr MasterCell TubeSideFill{29, 125};     // cell 5725
inline constexpr MasterCell ShellSideFluidWeight{18, 124};  // cell 3524
inline constexpr MasterCell TubeSideFluidWeight{18, 125};   // cell 3525
inline constexpr MasterCell HeatTransferSurface{19, 125};   // cell 3725: in2 or mm2
inline constexpr MasterCell ShellSideSurface{19, 126};      // cell 3726
inline constexpr MasterCell TubeSideSurface{19, 127};       // cell 3727
// Five further surface areas, cells 5330 to 6130 (columns 27 to 31 of slot 130).
constexpr MasterCell FurtherSurface(long column) { return {column, 130}; }
inline constexpr MasterCell ShellInsulationThickness{26, 124};  // cell 5124
inline constexpr MasterCell TubeInsulationThickness{26, 125};   // cell 5125
inline constexpr MasterCell ShellInsulationDensity{27, 124};    // cell 5324
inline constexpr MasterCell TubeInsulationDensity{27, 125};     // cell 5325
inline constexpr MasterCell ShellInsulationWeight{28, 124};     // cell 5524
inline constexpr MasterCell TubeInsulationWeight{28, 125};      // cell 5525
inline constexpr MasterCell InsulationWeight126{20, 126};       // cell 3926
inline constexpr MasterCell InsulationWeight127{20, 127};       // cell 3927
inline constexpr MasterCell FurtherInsulation127{24, 127};      // cell 4727
inline constexpr MasterCell FurtherInsulation128{24, 128};      // cell 4728
inline constexpr MasterCell AddedWeight180{21, 124};  // cell 4124: added weight of input 180
inline constexpr MasterCell AddedWeight181{21, 125};  // cell 4125: of input 181
inline constexpr MasterCell AddedWeight182{21, 126};  // cell 4126: of input 182

}  // namespace kalvo::cells::weights
