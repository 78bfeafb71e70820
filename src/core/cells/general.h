#pragma once
// Master cells of the general-data slots (123 general data, 128 to 130 further general
// values, 134 the program code) and the unit, design-code and cladding settings. The cells
// that select and describe the tubesheet analysis are in core/cells/tubesheet_data.h.

#include <array>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::general {

inline constexpr MasterCell ProgramCode{1, slot::ProgramCode};  // cell 134: program code,
                                                                //   hand-over mode 1
inline constexpr MasterCell RearReferenceLength{6, 13};         // cell 1013: rear reference length
                                                                //   of the overall dimensions
inline constexpr MasterCell DefaultConeAngle{9, 130};  // cell 1730: the run's default half-apex
                                                       //   angle of a cone
inline constexpr MasterCell ClearDiameterOnRaise{
    10, slot::GeneralData};  // cell 1923: above 0 a
                             //   shell diameter is cleared after a
                             //   thickness raise and derived again
inline constexpr MasterCell ShellSideRefTemperature{12, 128};  // cell 2328: reference (ambient)
                                                               //   temperature of the shell side,
                                                               //   0 not given
inline constexpr MasterCell TubeSideRefTemperature{13, 128};   // cell 2528: the same of the tube
                                                               //   side
inline constexpr MasterCell RadiographyOption{13, 123};        // cell 2523: 2 radiography
                                                               //   settings asked for
inline constexpr MasterCell PromptsOffMark{14, 30};            // cell 2630: -5 when the input
                                                               //   turns prompts off
inline constexpr MasterCell BoltStressDivisor{14, 181};        // cell 2781: divisor of the anchor
                                                               //   bolt allowable on design code 3
inline constexpr MasterCell RadialScanPoints{21, 130};         // cell 4130: points of the radial
                                                        //   moment scan of the fixed tubesheet
inline constexpr MasterCell CladdingKind{25, 8};    // cell 4808: kind 2 is left out of the
                                                    //   joint raise of a clad component
inline constexpr MasterCell CladdingSwitch{25, 9};  // cell 4809: 1 to 3 cladding in use

inline constexpr long FrontSearchGamma = 27;  // of slots 128, 129 (127 + condition): the
                                              //   searched differential expansion, front
inline constexpr long RearSearchGamma = 28;   // of slots 128, 129: the same, rear
inline constexpr MasterCell TableShellPressure{31, 128};  // cell 6128: shell-side pressure of the
                                                          //   operating-case table, run units
inline constexpr MasterCell TableTubePressure{31, 129};   // cell 6129: its tube-side pressure
// Values the inside floating head reads.
inline constexpr MasterCell DesignTemperatureMark{1, 128};  // cell 128: not 0, the floating
                                                            //   head works at the design
                                                            //   temperature
inline constexpr MasterCell FloatHeadCorrosionGiven{
    11, slot::GeneralData};                             // cell 2123: the
                                                        //   floating head's corrosion
                                                        //   allowance, given
inline constexpr MasterCell FloatPassRibWidth{17, 45};  // cell 3245: pass-partition rib
                                                        //   plate width the floating head
                                                        //   takes
// Design code 3: the test data and tubesheet values the floating head design takes in its
// input words 63 to 75, in that order (meaning not given beyond their slots).
inline constexpr std::array<MasterCell, 13> Code3FloatHeadValues = {{{15, 181},
                                                                     {15, 189},
                                                                     {15, 184},
                                                                     {15, 185},
                                                                     {2, 12},
                                                                     {14, 190},
                                                                     {15, 190},
                                                                     {14, 191},
                                                                     {15, 191},
                                                                     {15, 192},
                                                                     {14, 182},
                                                                     {14, 193},
                                                                     {14, 101}}};
inline constexpr MasterCell Code3FloatHeadShell{14, 188};  // cell 2788: word 62 takes the larger
inline constexpr MasterCell Code3FloatHeadTube{15, 188};   // cell 2988:   of the two
inline constexpr MasterCell ShellCoverLengthKept{23, 10};  // cell 4410: above 0 the shell
                                                           //   cover keeps its outside
                                                           //   diameter; meaning not given

// Fittings locations.
inline constexpr MasterCell UnitShellLength{6, 16};  // cell 1016: shell length from the overall
                                                     //   dimensions, for item locations
// Settings of the nozzle location rules (each counts when above 0).
inline constexpr MasterCell NozzleDistanceFactor{5, 128};  // cell 928: "NPLM", factor f on the
                                                           //   neck's distance; above 2 a percentage
inline constexpr MasterCell NozzleAxisClearance{6, 128};   // cell 1128: "NRCL", clearance Cr
inline constexpr MasterCell NozzleNeckClearance{7, 128};   // cell 1328: "NCCL", clearance Cn
inline constexpr MasterCell ShellFlangeClearance{8, 128};  // cell 1528: "NFCS", clearance Cfs
inline constexpr MasterCell TubeFlangeClearance{9, 128};   // cell 1728: "NFCT", clearance Cft
inline constexpr MasterCell NozzleDistanceRule{10, 128};   // cell 1928: "NRTP", rule selector
// Places of middle-of-shell nozzles at codes 4, 5 and 6 and the lengths that give them.
inline constexpr MasterCell MiddleNozzlePlace4{29, 43};  // cell 5643
inline constexpr MasterCell MiddleNozzlePlace5{30, 43};  // cell 5843
inline constexpr MasterCell MiddleNozzlePlace6{31, 43};  // cell 6043
inline constexpr MasterCell MiddleReference{29, 41};     // cell 5641: meaning not given
inline constexpr MasterCell MiddleBaffleLength{29, 39};  // cell 5639: meaning not given
inline constexpr MasterCell MiddleInletLength{30, 42};   // cell 5842: meaning not given
inline constexpr MasterCell KettleReducerLength{6, 126};  // cell 1026: axial length of the
                                                          //   kettle reducer
}  // namespace kalvo::cells::general

namespace kalvo::cells::general {
inline constexpr MasterCell SideOption{3, 123};  // (123, 3)
inline constexpr MasterCell EmptyWeight{5, 123};  // (123, 5)
inline constexpr MasterCell FullWeight{6, 123};  // (123, 6)
inline constexpr MasterCell BundleWeight{7, 123};  // (123, 7)
inline constexpr MasterCell MaterialStandard{12, 122};  // (122, 12)
inline constexpr MasterCell DefaultSpecificWeight{30, 128};  // (128, 30)
inline constexpr MasterCell ShellODForLater{9, 123};  // (123, 9): the shell outside diameter for
                                                      //   later steps
inline constexpr MasterCell ShellIDForLater{10,
                                            123};  // (123, 10): the shell inside diameter for later
                                                   //   steps (read as ClearDiameterOnRaise by
                                                   //   the diameter rule)
inline constexpr MasterCell TubeSurface{1, 123};  // (123, 1): outside surface, ft2 or m2
inline constexpr MasterCell LengthFactor{4, 123};  // (123, 4): 1 or 25.4
inline constexpr MasterCell Value128_17{17, 128};  // (128, 17); meaning not given
inline constexpr MasterCell Value128_4{4, 128};  // (128, 4); meaning not given
inline constexpr MasterCell Value128_3{3, 128};  // (128, 3); meaning not given
}  // namespace kalvo::cells::general

namespace kalvo::cells::general {
// Further general values of slots 126 and 127.
inline constexpr MasterCell TubeSideMeanDensity{16, 127};  // (127, 16)
inline constexpr MasterCell WaterDensity{30, 127};  // (127, 30)
inline constexpr MasterCell ShellSideMeanDensity{16, 126};  // (126, 16)
}  // namespace kalvo::cells::general
