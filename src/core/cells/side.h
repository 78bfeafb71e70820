#pragma once
// Master cells of the shell-side and tube-side data (slots 124 and 125) and of the
// per-side settings kept in other slots. The design temperatures and pressures of the sides
// are in core/cells/side_conditions.h.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::side {

// Columns of the side slots: slot::ShellSide, slot::TubeSide (124, 125).
inline constexpr long NozzleFlangeClass = 3;  // class of the side's standard nozzle
                                             //   flanges (0: not yet set)
inline constexpr long Corrosion = 6;         // the side's corrosion allowance
inline constexpr long RadiographyClass = 7;  // radiography level: 1 none, 2 spot, 3 full
inline constexpr long Pwht = 10;            // the side's post-weld heat treatment code
inline constexpr long Density = 17;         // densities as entered (slots 124 to 127)
inline constexpr long SpecificWeight = 30;  // specific weight of the side's fluid; of slot
                                            //   128 the default
inline constexpr long TubePasses = 8;       // of slot 125: the number of tube passes (1 when given
                                           //   below 1; 2 forced by a rear head U or front head D)
inline constexpr long DinNozzleFlanges = 15;  // 4: a DIN nozzle flange was chosen on the side
// Columns of the side settings: slot::ShellSideSettings, slot::TubeSideSettings (129, 130).
inline constexpr long MinThickness = 8;         // given minimum thickness (kind 5)
inline constexpr long InspectionCategory = 14;  // RUVOZ category, the inspection selector
inline constexpr long RuvozEfficiency = 15;     // RUVOZ joint efficiency
// Column of the tolerance slots 131 (shell side) and 132 (tube side, also the general one).
inline constexpr long UnderTolerance = 9;  // mill under-tolerance of the plate
// Column of the slots 185 (shell side) and 186 (tube side).
inline constexpr long GivenE2 = 10;                 // a given girth efficiency E2 of the side
inline constexpr long NozzleCorrosionOnAlloy = 25;  // of slots 124/125: corrosion of a
                                                    //   carbon-steel neck on an alloy host

inline constexpr MasterCell ShellSideRadiographyClass{7, slot::ShellSide};  // cell 1324: 1 none,
                                                                            //   2 spot, 3 full
inline constexpr MasterCell TubeSideRadiographyClass{7, slot::TubeSide};    // cell 1325
inline constexpr MasterCell EnLengthValue{12, slot::TubeSide};  // cell 2325: below 30 the EN
                                                                //   share 0.4
inline constexpr MasterCell ShellSideInsulation{20, slot::ShellSide};  // cell 3924: insulation
                                                                      //   thickness of the
                                                                      //   whole unit (the
                                                                      //   weights step)
inline constexpr MasterCell TubeSideCladdingOption{24, 10};   // cell 4610: code::kCladdingNoCredit
inline constexpr MasterCell ShellSideCladdingOption{25, 10};  // cell 4810

inline constexpr MasterCell LargestDiffExpansion{24, slot::TubeSide};  // cell 4725: largest-
                                       //   magnitude differential expansion of the operating cases
inline constexpr MasterCell ShellBandLengthGiven{31, 124};  // cell 6124: length of the shell band
inline constexpr MasterCell PwhtRequiredByCode{21, 41};     // cell 4041: 1 when the code requires
                                                            //   post-weld heat treatment of some
                                                            //   component (set by the PWHT check)
inline constexpr MasterCell ShellSideGivenE2{GivenE2, 185};  // cell 1985
inline constexpr MasterCell TubeSideGivenE2{GivenE2, 186};   // cell 1986
}  // namespace kalvo::cells::side

namespace kalvo::cells::side {
inline constexpr MasterCell ShellSideStd1754{9, 131};  // (131, 9); meaning not given
inline constexpr MasterCell TubeSideStd1753{9, 132};  // (132, 9); meaning not given
inline constexpr MasterCell Value108{11, 130};  // (130, 11); meaning not given
inline constexpr MasterCell ShellSideTshCorrosion{3, 129};  // (129, 3)
inline constexpr MasterCell TubeSideTshCorrosion{3, 130};  // (130, 3)
inline constexpr MasterCell ShellNozzleRating{3, 124};  // (124, 3)
inline constexpr MasterCell TubeNozzleRating{3, 125};  // (125, 3)
inline constexpr MasterCell NozzleSideValue1806{4, 129};  // (129, 4); meaning not given
inline constexpr MasterCell NozzleSideValue1826{4, 130};  // (130, 4); meaning not given
inline constexpr MasterCell ShellPartMaterial{2, 181};  // (181, 2): material of the further
                                                        //   shell-side nozzle parts
inline constexpr MasterCell TubePartMaterial{2, 182};  // (182, 2): material of the further
                                                       //   tube-side nozzle parts
inline constexpr MasterCell TubeSidePasses{8, 125};  // (125, 8)
inline constexpr MasterCell ExpJointCorrosion{5, 130};  // (130, 5)
inline constexpr MasterCell ShellSideCorrosion{6, 124};  // (124, 6)
inline constexpr MasterCell TubeSideCorrosion{6, 125};  // (125, 6)
inline constexpr MasterCell ShellSidePasses{8, 124};  // (124, 8)
inline constexpr MasterCell OperatingWeight{19, 124};  // (124, 19)
}  // namespace kalvo::cells::side

namespace kalvo::cells::side {
// Of the side pairs of the test data (slots 181 to 185 and 188 to 192): the shell side's and
// the tube side's value.
inline constexpr long ShellPairValue = 14, TubePairValue = 15;
}  // namespace kalvo::cells::side
