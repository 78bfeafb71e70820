#pragma once
// Master cells of the supports (slots 47 to 50, 121), wind (128, 129) and the support
// settings (130).

#include <array>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::supports {

// Columns of the support slots 47 to 50.
inline constexpr long BasePlate = 4;       // of slots 47..50: base plate thickness
inline constexpr long Location = 5;        // of slots 47..50: location code
inline constexpr long Distance = 6;        // of slots 47..50: distance of the support
inline constexpr long Angle = 7;           // of slots 47..50: angle of the saddle or support
inline constexpr long Option = 8;          // of slots 47..50: support option (saddle A or B
                                           //   fixed: 1, 2)
inline constexpr long HeightToAxis = 10;   // of slots 47..50: height from the base to the
                                           //   vessel axis
inline constexpr long LocationValue = 13;  // of slots 47..50: location value, the given height
                                           //   from the base to the vessel axis
inline constexpr long Extension = 24;      // of slots 47..50: saddle extension
// Columns of slot 121 (the support dimensions) that numbers 2 to 8 of the supports change
// entry fill, in order; meanings not given.
inline constexpr std::array<long, 7> SupportDataColumns{3, 5, 7, 8, 9, 6, 4};
// Columns of the lifting-lug slots 8 to 10.
inline constexpr long LugPadMaterial = 22;  // of slots 8..10: material of the lug's pad
inline constexpr long SupportPadMaterial = 9;  // of slots 47..50: material of the support's pad
inline constexpr long LugWidth = 3;   // of slots 8..10: lug width (twice its record word 10)
inline constexpr long LugCount = 5;   // of slots 8..10: number of lugs
inline constexpr long LugWeight = 7;  // of slots 8..10: weight to lift (the weights step: the
                                      //   front head's parts, the whole unit, the rear head's)

inline constexpr MasterCell SaddleDimensionType{1, 121};  // cell 121: 0 the default saddle
                                                          //   dimensions are worked out
inline constexpr MasterCell SupportMaterial{2, 47};      // cell 247: above 0 the unit has
                                                         //   supports
inline constexpr MasterCell SaddleHeight{2, 121};        // cell 321: height from the base to
                                                         //   the vessel axis
inline constexpr MasterCell SaddleBaseWidth{3, 121};     // cell 521: base plate width (across
                                                         //   the vessel)
inline constexpr MasterCell SaddleBoltSpacing{4, 121};   // cell 721: bolt hole centre-to-centre
                                                         //   distance
inline constexpr MasterCell BasePlateDepth{5, 121};      // cell 921: base plate length along the
                                                         //   axis (saddle width b); the saddle
                                                         //   sizing re-runs until it returns
                                                         //   this value
inline constexpr MasterCell OverallLength{6, 15};           // cell 1015: overall length of the
                                                            //   unit (the overall dimensions)
inline constexpr MasterCell SaddleBoltEdge{6, 121};      // cell 1121: bolt hole to edge distance
inline constexpr MasterCell SaddleRibs{7, 121};          // cell 1321: number of ribs
inline constexpr MasterCell SaddleWebThickness{8, 121};  // cell 1521: web (gusset) thickness
inline constexpr MasterCell WearPlateMaterial{9, 47};     // cell 1647: material number of the
                                                         //   saddle wear plates (0 none)
inline constexpr MasterCell SaddleBoltHole{9, 121};      // cell 1721: bolt hole diameter
inline constexpr MasterCell SaddleBoltSlot{10, 121};     // cell 1921: anchor bolt slot length
inline constexpr MasterCell SaddleWearPlate{11, 121};    // cell 2121: wear plate thickness of
                                                         //   the saddles
inline constexpr MasterCell GoverningSupportLoad{11, 122};  // cell 2122: the larger of the wind
                                                            //   and seismic load on one support
inline constexpr MasterCell BracketTableC{12, 121};         // cell 2321: table dimension C of the
                                                            //   legs or brackets of a vertical unit
inline constexpr MasterCell GravityElevation{13, 129};      // cell 2529: elevation of the centre
                                                            //   of gravity
inline constexpr MasterCell AnchorBoltOffset{14, 47};       // cell 2647: anchor bolt offset (lever
                                                            //   arm) of legs or brackets
inline constexpr MasterCell WindMoment{14, 122};            // cell 2722: wind overturning moment
inline constexpr MasterCell WeighedTotal{15, 1};         // cell 2801: the sum of every weighed
                                                         //   part and accessory (a given empty
                                                         //   weight and the insulation left
                                                         //   out); handed to the Zick analysis,
                                                         //   which keeps it unused
inline constexpr MasterCell SaddleAngle{15, 2};          // cell 2802: saddle contact angle,
                                                         //   degrees
inline constexpr MasterCell SaddleBaseWidthCopy{15, 4};  // cell 2804: SaddleBaseWidth as the
                                                         //   Zick analysis took it
inline constexpr MasterCell SaddleAngleCopy{15, 5};      // cell 2805: SaddleAngle as the Zick
                                                         //   analysis took it
inline constexpr MasterCell WearPlate{15, 6};            // cell 2806: wear plate thickness
inline constexpr MasterCell WearPlateOther{15, 7};       // cell 2807: wear plate thickness when
                                                         //   cell 2806 holds none
inline constexpr MasterCell SeismicMoment{15, 122};         // cell 2922: seismic overturning
                                                            //   moment
inline constexpr MasterCell WebBendingAngle{16, 47};     // cell 3047: angle of the saddle web
                                                         //   bending formula, radians
inline constexpr MasterCell WindSecondPass{16, 128};     // cell 3128: 1 the wind step asked for
                                                         //   a pass
inline constexpr MasterCell WindSupportLoad{16, 129};       // cell 3129: wind load on one support
inline constexpr MasterCell HorizontalSupport{16, 130};  // cell 3130: code::kNoSaddleAnalysis
inline constexpr MasterCell SplittingAngle{17, 47};      // cell 3247: angle beta of the saddle
                                                         //   splitting force, degrees
inline constexpr MasterCell SeismicSupportLoad{17, 129};    // cell 3329: seismic load on one
                                                            //   support
inline constexpr MasterCell VerticalSupport{17, 130};    // cell 3330: code::VerticalSupport
inline constexpr MasterCell SupportsFollowSwitch{18, 1};  // cell 3401: above 0 supports 3 and 4
                                                          //   take the positions of supports 1
                                                          //   and 2; meaning not given further
inline constexpr MasterCell SaddleCheckValue{18, 47};    // cell 3447: saddle value; the Zick
                                                         //   analysis re-runs while above the
                                                         //   limit
inline constexpr MasterCell LongitudinalWindForce{18, 129};  // cell 3529: wind force on the end
                                                             //   of a horizontal unit
inline constexpr MasterCell RibsChosen{19, 47};          // cell 3647: number of ribs the support
                                                         //   dimensions chose
inline constexpr MasterCell TransverseWindForce{19, 129};   // cell 3729: transverse wind force
                                                            //   per saddle
inline constexpr MasterCell SaddleFlag{20, 47};          // cell 3847: 1 Warning 46 without
                                                         //   Division 2
inline constexpr MasterCell SaddleSeismicForce{20, 129};    // cell 3929: seismic force on a
                                                            //   horizontal unit
inline constexpr MasterCell SaddleCheckLimit{21, 47};    // cell 4047: limit of SaddleCheckValue
inline constexpr MasterCell AnchorBoltMaterial{21, 48};  // cell 4048: anchor bolt material of
                                                         //   the saddles
inline constexpr MasterCell LongitudinalSaddleLoad{21, 128};  // cell 4128: longitudinal load per
                                                              //   saddle
inline constexpr MasterCell SaddleSeismicForceCopy{21, 129};  // cell 4129: the same seismic force
                                                              //   as cell 3929
inline constexpr MasterCell HalfBoltCircle{22, 47};         // cell 4247: half the anchor bolt
                                                            //   circle of legs or brackets
inline constexpr MasterCell SaddleLoad1{22, 129};        // cell 4329: load on saddle 1 (the
                                                         //   Zick analysis driver's)
inline constexpr MasterCell SaddleEnd1{23, 47};          // cell 4447: distance of saddle 1 from
                                                         //   the adjacent head tangent line
inline constexpr MasterCell SaddleEnd2{23, 48};          // cell 4448: the same of saddle 2
inline constexpr MasterCell SaddleLoad2{23, 129};        // cell 4529: load on saddle 2
inline constexpr MasterCell SkirtWindRepeat{25, 129};    // cell 4929: 1 the skirt design asks
                                                         //   for the wind iteration once more

inline constexpr MasterCell SupportHeightsGiven{13, 121};  // cell 2521: above 0 the nozzle
                                                          //   elevations leave the support
                                                          //   heights alone

}  // namespace kalvo::cells::supports

namespace kalvo::cells::supports {
inline constexpr MasterCell Value102{6, 10};  // (10, 6); meaning not given
inline constexpr MasterCell ShellSidePressure292{18, 9};  // (9, 18); meaning not given
inline constexpr MasterCell TubeSidePressure293{18, 10};  // (10, 18); meaning not given
inline constexpr MasterCell SupportCell48Col30{30, 48};  // (48, 30): from input 962; meaning not
                                                         //   given
inline constexpr MasterCell SupportCell48Col18{18, 48};  // (48, 18): from input 963; meaning not
                                                         //   given
inline constexpr MasterCell ShellCount{18, 1};  // (1, 18): number of shells in series (the support
                                                //   placement reads the same cell as
                                                //   SupportsFollowSwitch)
inline constexpr MasterCell SaddleABasePlate{4, 47};  // (47, 4)
inline constexpr MasterCell SaddleBBasePlate{4, 48};  // (48, 4)
inline constexpr MasterCell SecondRunLife{15, 121};  // (121, 15)
inline constexpr MasterCell LegAnchorBoltMaterial{21, 49};  // (49, 21): anchor bolt material of the
                                                            //   legs (from input 1211)
inline constexpr MasterCell SupportADistance{6, 47};  // (47, 6)
inline constexpr MasterCell SupportBDistance{6, 48};  // (48, 6)
}  // namespace kalvo::cells::supports

namespace kalvo::cells::supports {
// Lifting-lug entries of slots 8 (front head), 9 (shell), 10 (rear head): code and value of
// the first entry on the component, then of the second.
inline constexpr long LugFirstCode = 8, LugFirstValue = 9, LugSecondCode = 10,
                      LugSecondValue = 11;
}  // namespace kalvo::cells::supports
