#pragma once

#include <array>
// Interface ids of the job input: the numbers under which the job input file carries each
// value, and the cell of InputCells (and flag of InputGiven) that holds it. Lengths are in
// the job's length unit (in or mm), temperatures in its temperature unit, pressures in its
// pressure unit. A key cell of the not-given marking (NotGivenIds) reads -1 when the job
// gives it as zero and 0 when the job leaves it out; any other cell the job leaves out
// keeps its value (0 in a freshly loaded engine).
//
// One line per id, grouped by component, sorted by number within a group. Ids that run in
// blocks (per nozzle, per tubesheet) are functions of their position.

namespace kalvo::in {

// Ranges of the numeric ids.
inline constexpr long LastGivenId = 5000;    // ids 1-5000: given flags, hand-over copy
inline constexpr long LastScalarId = 12999;  // scalar records set cells 1-12999
inline constexpr long LastCellId = 25000;    // numeric arrays run on up to cell 25000

// General design data and run selectors.
inline constexpr long UnitSystem = 1;  // unit system of the input (code::UnitSystem); the
                                       //   application record of this program sets it
inline constexpr long DesignCode = 2;  // design-code selector DesignCodeSpec (code::DesignCode)
inline constexpr long TubeSideDesignTemp = 6;   // design temperature, tube side; the
                                                //   application record of another program
inline constexpr long ShellSideCorrosion = 13;  // corrosion allowance, shell side (length)
inline constexpr long TubeSideCorrosion = 14;   // corrosion allowance, tube side (length)
// Element counts of the three named lists (job file arrays 15200, 15100, 15300), stored
// as reals: cells 19, 20 and 21.
constexpr long NamedListCount(long list) { return 18 + list; }
inline constexpr long MaterialStandard = 20;  // 4: JIS materials (the cell of the second
                                              //   named list's count)
inline constexpr long EstimatingFlag = 21;    // 9: an estimating run (code::kEstimatingRun);
                                              //   the cell of the third named list's count
inline constexpr long TubeBundleSwitch = 23;  // 2: a unit without a tube bundle
// Per-side option pair of the test data block (inputs 51-74) that goes to master slot 189,
// columns 14 (shell side) and 15 (tube side); what it selects is set where slot 189 is read.
inline constexpr long SideOption189Shell = 67;
inline constexpr long SideOption189Tube = 68;
inline constexpr long ShellBandMaterial = 85;  // material of a thicker shell band next to a tubesheet
inline constexpr long ShellBandThickness = 86;  // shell band thickness (length)
inline constexpr long ShellBandLengthGiven = 87;  // shell band length (length)
inline constexpr long RequiredArea = 115;   // required heat-transfer area, ft2 or m2 (estimating)
inline constexpr long ShellSideFullRadiography = 131;  // 2: full radiography asked for, shell side
inline constexpr long TubeSideFullRadiography = 132;   // 2: full radiography asked for, tube side
inline constexpr long TubesheetShellFeedback = 147;  // 2 or 3: tubesheet results may raise
                                                     //   the shell and send the design back
                                                     //   to the heads
inline constexpr long MinBoltSize = 157;    // minimum bolt size of the body flanges (length)
inline constexpr long VesselOrientation = 209;  // 1 horizontal, 2 vertical (code::Orientation)
inline constexpr long NozzleLoadMethod = 224;   // nozzle load method; above 0 it decides
inline constexpr long SaddleDivision2 = 243;    // 2: ASME Division 2 saddle checks
// Raised allowable stresses for the test conditions: 2 takes a fraction of the yield
// strength at room temperature as the allowable stress (ASME rules), the fraction given in
// percent by RaisedAllowableFactor (0.9 when not given, at most 1).
inline constexpr long RaisedAllowableOption = 1105;
inline constexpr long RaisedAllowableFactor = 1106;
// UG-16(b) service of side 1 (shell, id 1204) or 2 (tube, id 1205): code::Ug16Service.
constexpr long Ug16Service(long side) { return 1203 + side; }
inline constexpr long DivisionFlag = 1109;  // 2: an ASME Division 2 form, else 1 (derived)
// Body flanges: the corner-joint weld of the flange-2 side and the rigidity check.
inline constexpr long CornerWeldType = 1107;  // weld type 1 to 13 of the corner joint; 0 not given
inline constexpr long CornerWeldSize = 1526;  // given corner-joint weld size (length); 0 not given
inline constexpr long RigidityFactorIntegral = 30;  // rigidity factor KI of integral flanges,
                                                    //   used when positive (0.3; 0.2 for types
                                                    //   18 to 20)
inline constexpr long RigidityFactorLoose = 31;     // rigidity factor KL of loose flanges, used
                                                    //   when positive (0.2)
// Flange load analysis.
inline constexpr long BoltSpacingRule = 291;  // 2 (or 0 with ShellSideFullRadiography 2):
                                              //   bolt-spacing limit 2a + t; 1 with 131 = 2
                                              //   posts the bolt-spacing warning
inline constexpr long NoB1Scaling = 1026;     // 2: the hub stress moments are never scaled by
                                              //   B/B1 (the id FrontTshBase also starts a block)
inline constexpr long RigidityOption = 142;  // flange rigidity option, truncated when positive:
                                             //   1 indices reported only, 2 they act
inline constexpr long ShellSideService = 1204;  // service of the shell side: 1 unfired steam
                                                //   boiler (radiography settings asked for)
inline constexpr long TubeSideService = 1205;   // the same for the tube side
inline constexpr long LoadMethodOption = 1798;  // nozzle load method option, when given
inline constexpr long DesignLoadOption = 1799;  // 2: combined-load buckling checks
inline constexpr long AsmeDivClass = 1998;  // ASME division and class: 1 Division 1, 2 to 4
                                            //   the Division 2 forms

// Head and shell types (TEMA letters by index).
inline constexpr long FrontHeadType = 201;  // code::FrontHead
inline constexpr long RearHeadType = 202;   // code::RearHead
inline constexpr long ShellType = 203;      // code::Shell

// Radiography of the welded joints, by side.
inline constexpr long ShellSideRadiography = 299;  // radiography type, shell side (0: default)
inline constexpr long TubeSideRadiography = 300;   // radiography type, tube side (0: default)

// Covers: blocks of 30 ids from 251 (front head cover), 301 (rear head or floating-head
// cover), 351 (shell cover) and 401 (kettle reducer).
inline constexpr long FrontCoverMaterial = 252;     // material number
inline constexpr long RearCoverMaterial = 302;      // material number
inline constexpr long ShellCoverMaterial = 352;     // material number
inline constexpr long KettleReducerMaterial = 402;  // material number

// Cylinders: blocks of 25 ids from 451 (shell), 476 (front head cylinder), 501 (rear head
// cylinder), 526 (shell cover cylinder) and 551 (kettle shell cylinder).
inline constexpr long ShellMaterial = 451;               // material number
inline constexpr long ShellOD = 454;                     // outside diameter (length)
inline constexpr long ShellID = 455;                     // inside diameter (length)
inline constexpr long ShellCylinderLength = 457;         // shell cylinder length (length)
inline constexpr long FrontCylinderMaterial = 476;       // material number
inline constexpr long RearCylinderMaterial = 501;        // material number
inline constexpr long ShellCoverCylinderMaterial = 526;  // material number
inline constexpr long KettleCylinderMaterial = 551;      // material number
inline constexpr long KettleOD = 554;                    // kettle shell outside diameter

// Default materials of the body flanges of each group.
inline constexpr long ShellSideFlangeMaterial = 576;  // shell-side group
inline constexpr long HeadSideFlangeMaterial = 588;   // head-side group

// ---- Body flanges, backing flanges and tubesheets (input assignment) ----
// Body flange input blocks of 50 ids from the base b: b itself is the presence input (1: the
// flange exists), b+1 to b+3 the flange, bolting and gasket materials.
inline constexpr long FlangeBlock19 = 601;  // front cover flange (at the channel's flat cover)
inline constexpr long FlangeBlock17 = 651;  // front head flange (at the tubesheet)
inline constexpr long FlangeBlock18 = 701;  // rear head flange (at the tubesheet)
inline constexpr long FlangeBlock20 = 751;  // rear cover flange
inline constexpr long FlangeBlock21 = 801;  // shell flange at the front end
inline constexpr long FlangeBlock22 = 851;  // shell flange at the rear end
inline constexpr long FlangeBlock23 = 901;  // shell cover flange
inline constexpr long kFlangeMaterial = 1;  // offsets within a body flange block
inline constexpr long kFlangeBoltingMaterial = 2;
inline constexpr long kFlangeGasketMaterial = 3;
// Per-flange arrays: the array from id A holds the value of flange index k (1 to 7) at A + k.
inline constexpr long FlangeConstructionArray = 3104;  // 2: a standard flange
inline constexpr long FlangeStyleArray = 3114;         // style 1 to 18 (type code table)
inline constexpr long FlangeFacingArray = 3124;        // facing type; 9 a ring joint
inline constexpr long FlangeKindArray = 3134;          // standard flange kind 1 to 4
inline constexpr long FlangeClassArray = 3144;         // rating index 1 to 24, or a rating
inline constexpr long FlangeFlagArray = 3164;          // 2: (F, 15) = 1 and the side option 4
inline constexpr long FlangeODArray = 3174;
inline constexpr long FlangeValue6Array = 3184;        // to (F, 6) and (F, 20)
inline constexpr long FlangeThicknessArray = 3194;
inline constexpr long BoltingValue6Array = 3204;       // bolting column 6: the larger wins
inline constexpr long FlangeValue10Array = 3214;
inline constexpr long FlangeValue8Array = 3224;
inline constexpr long FlangeValue12Array = 3234;
inline constexpr long BoltingValue5Array = 3244;       // bolting column 5
inline constexpr long BoltingValue3Array = 3254;       // bolting columns 3 and 9
inline constexpr long GasketValue3Array = 3264;        // gasket columns 3, 6, 4, 10, 11
inline constexpr long GasketValue6Array = 3274;
inline constexpr long GasketValue4Array = 3284;
inline constexpr long FlangeRing3Array = 3294;         // flange types 31 and 32: (F+90, 3)
inline constexpr long FlangeRing4Array = 3304;         //   and (F+90, 4)
inline constexpr long FacingValue13Array = 3314;       // (F, 13); facing types 3 to 5: 1/8 in
inline constexpr long FacingValue12Array = 3324;       // (F+9, 12); facing types 3 to 5: 1/64 in
inline constexpr long FacingValue13bArray = 3334;      // (F+9, 13)
inline constexpr long FlangeValue7Array = 3344;
inline constexpr long FlangeValue9Array = 3354;
inline constexpr long FlangeValue11Array = 3374;
inline constexpr long FlangeValue23Array = 3394;
inline constexpr long GasketValue10Array = 3414;
inline constexpr long GasketValue11Array = 3424;
constexpr long FlangeInput(long array, long k) { return array + k; }
// Group defaults of the body flanges: head side (flanges up to 20) and shell side.
inline constexpr long HeadSideBoltingMaterial = 589;
inline constexpr long HeadSideGasketMaterial = 590;
inline constexpr long HeadSideFlangeConstruction = 591;
inline constexpr long HeadSideFlangeKind = 592;
inline constexpr long ShellSideBoltingMaterial = 577;
inline constexpr long ShellSideGasketMaterial = 578;
inline constexpr long ShellSideFlangeConstruction = 579;
inline constexpr long ShellSideFlangeKind = 580;
inline constexpr long RearEndSelector214 = 214;  // 2 with a rear head U: no flange 21
inline constexpr long SupportValue962 = 962;     // to (48, 30)
inline constexpr long SupportValue963 = 963;     // to (48, 18)
// Backing flanges: blocks from 951 (front, slot 24) and 976 (rear, slot 25); b+1 the own
// material, b+4 to b+8 the dimensions.
inline constexpr long FrontBackingBase = 951;
inline constexpr long RearBackingBase = 976;
inline constexpr long FrontBackingThickness = 687;  // in the block of flange 17: (24, 4)
inline constexpr long FrontBackingOD = 688;         //   and (24, 3)
inline constexpr long RearBackingMaterial = 736;    // in the block of flange 18: (25, 2),
inline constexpr long RearBackingThickness = 737;   //   (25, 4)
inline constexpr long RearBackingOD = 738;          //   and (25, 3)
inline constexpr long BackingRingType = 210;        // floating-head backing ring type code
inline constexpr long BackingRingForm = 211;        // to (25, 5)
inline constexpr long BackingRingValue17 = 3438;    // to column 17 of slots 24 and 25
// Tubesheets: common inputs and the blocks of 25 ids from 1026 (front) and 1076 (rear).
inline constexpr long TubesheetCladMaterial = 1004;
inline constexpr long SecondPlateMaterial = 1006;
inline constexpr long TubeSideMeanMetalTemp2 = 3871;  // alternatives of 1007, in order
inline constexpr long TubeSideMeanMetalTemp3 = 3872;  //   (3872: Note 861)
inline constexpr long ShellSideMeanMetalTemp2 = 3861;  // alternatives of 1008, in order
inline constexpr long ShellSideMeanMetalTemp3 = 3862;
inline constexpr long TubesheetMeanMetalTemp = 1009;
inline constexpr long TubeJointType = 1012;         // 1 to 10 (joint order table)
inline constexpr long TubesheetDesignTemp = 1013;
inline constexpr long RearBackingKeep1014 = 1014;   // 0 with a rear head other than S: the
                                                    //   rear backing flange is cleared
inline constexpr long TubesheetValue1019 = 1019;    // to (s, 8)
inline constexpr long TubesheetVacuumTemp = 1286;   // to (126, 22)
inline constexpr long FrontTubesheetType2 = 1638;   // 1: a front tubesheet may default to 2
inline constexpr long TubeValue95 = 95;             // to (38, 17)
inline constexpr long FrontTshBase = 1026;
inline constexpr long RearTshBase = 1076;
inline constexpr long FirstRearHeadWValue = 1275;   // rear head W: 1275 to 1282 into slot 26

// Tubesheets: common inputs, then blocks of 25 ids from 1026 (front) and 1076 (rear).
inline constexpr long TubesheetMaterial = 1002;       // material number
inline constexpr long TubesheetExtension = 1003;      // 1: the tubesheet extends as a flange
inline constexpr long ShellJointType = 1016;          // shell joint of a fixed-tubesheet unit:
                                                      //   up to 2 double-welded, 3 with a
                                                      //   backing strip (code::ShellJoint)
inline constexpr long TubeSideMeanMetalTemp = 1007;   // mean metal temperature, tube side
inline constexpr long ShellSideMeanMetalTemp = 1008;  // mean metal temperature, shell side
inline constexpr long ShellSideTshCorrosion = 1010;   // tubesheet corrosion allowance, shell side
inline constexpr long TubeSideTshCorrosion = 1011;    // tubesheet corrosion allowance, tube side
inline constexpr long FrontTshOD = 1031;              // front tubesheet outside diameter; when
                                                      //   given, the tubesheet step keeps it
inline constexpr long FrontTshShellRecess = 1033;     // shell-side recess or stub (length)
inline constexpr long FrontTshWeldLand = 1035;        // face weld land (length)
inline constexpr long FrontTshGrooveDepth = 1037;     // pass-partition groove depth (length)
inline constexpr long FrontTshChannelRecess = 1039;   // channel-side recess or stub (length)
inline constexpr long RearTshMaterial = 1077;         // material number
inline constexpr long RearTshShellRecess = 1083;      // shell-side recess or stub (length)
inline constexpr long RearTshWeldLand = 1085;         // face weld land (length)
inline constexpr long RearTshGrooveDepth = 1087;      // pass-partition groove depth (length)

// Tubes and bundle.
inline constexpr long RearTubeProjection = 282;    // tube projection at the rear tubesheet
inline constexpr long TubeMaterial = 1126;         // material number
inline constexpr long TubeKind = 1127;             // code::TubeKind (fin density by kind)
inline constexpr long TubeOD = 1128;               // tube outside diameter (length)
inline constexpr long TubeWall = 1129;             // tube wall thickness (length)
inline constexpr long TubeCount = 1134;            // number of tubes
inline constexpr long FrontTubeProjection = 1136;  // tube projection at the front tubesheet
inline constexpr long TubeLength = 1139;           // tube length (length)
inline constexpr long LayoutAngle = 1151;          // tube layout angle: 30, 45, 60 or 90 degrees
inline constexpr long TubePasses = 1152;           // number of tube passes
inline constexpr long TubePitch = 1154;            // tube pitch (length)
inline constexpr long OuterTubeLimit = 1159;       // outer tube limit diameter (length)

// Baffles.
inline constexpr long SupportPlateCount = 1225;  // number of tube support plates of a
                                                 //   kettle or X shell
inline constexpr long BaffleMaterial = 1226;     // material number
inline constexpr long BaffleType = 1227;         // code::Baffle
inline constexpr long BaffleCount = 1228;        // number of baffles
inline constexpr long BaffleCut = 1229;          // baffle cut, percent of the shell diameter
inline constexpr long BaffleOrientation = 1230;  // code::BaffleOrientation
inline constexpr long BaffleSpacing = 1231;      // centre-to-centre baffle spacing (length)

// Bolting.
inline constexpr long BoltWideSpacing = 1245;  // 2: wide bolt spacing (spacing and radial
                                               //   distance of the wide-spacing table)
inline constexpr long BoltingStandard =
    1768;  // bolting standard 1 to 6 (change keyword
           //   "BOLT"); copied to cells::bolting::BoltingStandard
// Gaskets of the body flanges.
inline constexpr long FullFaceGasket = 961;   // 1: a full-face gasket, which may reach the
                                              //   flange outside diameter
inline constexpr long InnerRingWidth = 1615;  // change keyword "WGIN": inner ring width of the
                                              //   gaskets (length); ASME rules only
inline constexpr long GuideRingWidth = 1616;  // change keyword "WGAS": outer guide-ring width of
                                              //   the gaskets (length); ASME rules only

// Pass-partition plates.
inline constexpr long FrontPartitionPressure = 1256;  // design pressure of the front plates
inline constexpr long RearPartitionPressure = 1664;   // design pressure of the rear plates
inline constexpr long TubeSidePressureDrop = 1671;    // tube-side pressure drop; divided among
                                                      //   the plates of more than three passes
inline constexpr long FrontPlateEdgeCode = 1639;      // edge condition code of the front and
inline constexpr long RearPlateEdgeCode = 1662;       //   rear plates (1 to 3)
inline constexpr long FrontPlateLengthGiven = 26;     // plate dimensions a and b given: front
inline constexpr long FrontPlateWidthGiven = 27;      //   plates 26 and 27, rear plates 28
inline constexpr long RearPlateLengthGiven = 28;      //   and 29
inline constexpr long RearPlateWidthGiven = 29;
inline constexpr long PlateCorrosion = 93;            // corrosion allowance of the plates
inline constexpr long StudLengthAdded = 1283;         // length added to every body-flange stud

// Supports.
inline constexpr long SupportBoltHoleDia = 1338;  // base plate bolt hole diameter (length)
inline constexpr long SaddleWearPlateThk = 1346;  // wear plate thickness, saddles (length)
inline constexpr long TubeWallReduction = 1491;   // taken off the tube wall thickness
inline constexpr long TubeYieldGiven = 1493;      // yield strength of the tube material, given
inline constexpr long TubePoissonGiven = 1496;    // Poisson's ratio of the tube material, given
inline constexpr long LegWearPlateThk = 1417;     // wear plate thickness, vertical supports

// Expansion joint.
inline constexpr long BellowsCrestRadius = 192;     // ric, crest inside radius of a convolution
inline constexpr long BellowsRootRadius = 193;      // rir, root inside radius of a convolution
inline constexpr long BellowsPlies = 194;           // n, number of plies
inline constexpr long BellowsEndTangent = 195;      // end tangent length of a bellows
inline constexpr long BellowsCollarThickness = 196;  // tc, collar thickness
inline constexpr long BellowsCollarLength = 197;    // Lc, collar length
inline constexpr long BellowsMeanRadius = 206;      // rm, mean radius of a convolution
inline constexpr long BellowsRingTangent = 245;     // replaces Lt + q/2 of the reinforced and
                                                    //   toroidal forms
inline constexpr long ToroidalRadius = 2901;        // r, torus radius of a toroidal bellows
inline constexpr long ToroidalLength = 2902;        // Lg, toroidal length
inline constexpr long BellowsMeanDiameter = 2903;   // Dm, given
inline constexpr long BellowsInsideDiameter = 2907;  // Db, given
inline constexpr long ExpJointAllowableGiven = 146;  // joint material allowable stress, given
inline constexpr long ExpJointNoOuterCylinder = 150;  // 1: flanged-and-flued joint without an
                                                    //   outer cylinder
inline constexpr long ExpJointFatigueFactor = 1504;  // fatigue strength reduction factor K
inline constexpr long ExpJointOption = 1376;        // 1 none, 2 the unit has a joint
inline constexpr long ExpJointType = 1377;          // joint type as entered (change code EJTP;
                                                    //   1 with option 2: the shell joint rules
                                                    //   of type 1)
inline constexpr long ExpJointCorrosion = 1384;     // corrosion allowance (EJCA)
inline constexpr long ExpJointOD = 1385;            // outside diameter (EJOD)
inline constexpr long ExpJointInnerFlange = 1388;   // inner straight-flange length (EJFA)
inline constexpr long ExpJointOuterFlange = 1389;   // outer straight-flange length (EJFB)
inline constexpr long ExpJointPlyThickness = 1390;  // bellows ply thickness, given (also the
                                                    //   flanged-and-flued joint thickness EJTH)
inline constexpr long ExpJointOuterCylThk = 1391;   // outer cylinder thickness (OCTH)
inline constexpr long ExpJointInnerKnuckle = 1392;  // inner knuckle radius (EJRA)
inline constexpr long ExpJointOuterKnuckle = 1393;  // outer knuckle radius (EJRB)
inline constexpr long BellowsConvolutions = 1395;   // number of bellows convolutions N (CONV)
inline constexpr long ExpJointValue1399 = 1399;     // copied to master cell (14, 119)
inline constexpr long ExpJointValue1400 = 1400;     // copied to master cell (14, 120)
inline constexpr long ToroidalRingLength = 246;     // a of a toroidal bellows ring (length)
inline constexpr long ToroidalRingWidth = 247;      // b of a toroidal bellows ring (length)
inline constexpr long BellowsCollarArea = 1718;     // Ac, collar cross-section (area)
inline constexpr long BellowsRingArea = 1720;       // Ar, reinforcing-member cross-section

// Lifting lugs (the lengths replace those of the standard lug when positive).
inline constexpr long ShellLugCount = 1586;    // number of lugs on the shell (2 when not given)
inline constexpr long LugThickness = 1587;     // lug thickness (length); -1: no lifting lugs
inline constexpr long LugLength = 1588;        // lug length along the carrier (length)
inline constexpr long LugHoleDistance = 1589;  // carrier to the hole centre (length)
inline constexpr long LugRadius = 1590;        // outer radius of the lug eye (length)
inline constexpr long LugHoleRadius = 1591;    // hole radius (length)
inline constexpr long LugPadMaterialGiven = 1593;  // reinforcing pad material
inline constexpr long LugPadThickness = 1594;  // reinforcing pad thickness (length)
inline constexpr long LugPadLength = 1595;     // reinforcing pad length (length)
inline constexpr long LugPadHeight = 1596;     // reinforcing pad height (length)
inline constexpr long LugWeldSize = 1598;      // lug fillet weld size (length)

// Nozzles: side defaults, then runs over the nozzle number n (1 to 10 are nozzles A to J).
inline constexpr long ShellNozzleNeckMaterial = 1801;    // neck material, shell side
inline constexpr long ShellNozzleFlangeMaterial = 1802;  // flange material, shell side
inline constexpr long TubeNozzleNeckMaterial = 1821;     // neck material, tube side
inline constexpr long TubeNozzleFlangeMaterial = 1822;   // flange material, tube side
inline constexpr long InsulationProjectionAllowance = 177;  // shell-side insulation thickness
                                                           //   (length): the weights step's
                                                           //   insulation of the shell side
                                                           //   and the whole unit, and the
                                                           //   allowance the nozzle geometry
                                                           //   adds to the standard nozzle
                                                           //   projection (the neck reaches
                                                           //   through the insulation)
// Loads applied to every nozzle, in place of which the ids of nozzle n below stand: radial
// load, circumferential and longitudinal shear, circumferential, longitudinal and torsional
// moment (forces in the force unit, moments in length times force).
inline constexpr long AllNozzlesRadialLoad = 225;
inline constexpr long AllNozzlesCircShear = 226;
inline constexpr long AllNozzlesLongShear = 227;
inline constexpr long AllNozzlesCircMoment = 228;
inline constexpr long AllNozzlesLongMoment = 229;
inline constexpr long AllNozzlesTorsion = 230;
// WRC 107 local stresses: option word, shell kind (1 cylinder, 2 sphere), half-lengths c1
// and c2 of a square or rectangular attachment (ids shared with the bundle's end spaces:
// the set-up reads them as they stand), the concentration factors Kn and Kb, the mode (1
// check, 2 design, 3 load rating); 1210 and 1209 above 0 replace Kn and Kb; the factor on
// the material allowable that gives the allowable stress intensity (0: 1.5).
inline constexpr long WrcOption = 217;
inline constexpr long WrcShellKind = 218;
inline constexpr long WrcHalfLength1 = 222;
inline constexpr long WrcHalfLength2 = 223;
inline constexpr long WrcMembraneScf = 231;
inline constexpr long WrcBendingScf = 232;
inline constexpr long WrcMode = 233;
inline constexpr long WrcBendingScfOverride = 1209;
inline constexpr long WrcMembraneScfOverride = 1210;
inline constexpr long WrcAllowableFactor = 1607;
constexpr long NozzleFlow(long n) { return 1840 + n; }  // code::NozzleFlow
constexpr long NozzleSize(long n) { return 1855 + n; }  // size, the outside diameter
constexpr long NozzleLocation(long n) { return 1870 + n; }  // code::NozzleLocation
constexpr long NozzleAngle(long n) { return 1885 + n; }  // orientation angle, degrees
constexpr long NozzleNeckThk(long n) { return 604 + n; }    // given neck thickness (length)
constexpr long NozzleNeckNominal(long n) { return 614 + n; }  // nominal neck diameter (length)
// Loads of nozzle n on its flange and neck (forces in the force unit, moments in length
// times force): 3800 + n the axial force, 3830 + n the bending moment; the other four
// components of the load set.
// In the terms of the local-load checks: 3800 + n the radial load, 3810 + n the
// circumferential shear, 3820 + n the longitudinal shear, 3830 + n the circumferential
// moment, 3840 + n the longitudinal moment, 3850 + n the torsional moment.
constexpr long NozzleAxialForce(long n) { return 3800 + n; }
constexpr long NozzleForce3810(long n) { return 3810 + n; }  // a force component
constexpr long NozzleForce3820(long n) { return 3820 + n; }  // a force component
constexpr long NozzleBendingMoment(long n) { return 3830 + n; }
constexpr long NozzleMoment3840(long n) { return 3840 + n; }  // a moment component
constexpr long NozzleMoment3850(long n) { return 3850 + n; }  // a moment component
// Standard nozzle flanges.
inline constexpr long NozzleFlangeStandardKind = 19;  // 1 B16.5, 3 DIN for nozzle flanges whose
                                                      //   side gives no standard
inline constexpr long BoltStressPercent = 1117;       // bolt stress, percent of the strength
inline constexpr long ShellNozzleFlangeStandard = 1805;  // 2 B16.5, 4 DIN (0: not given)
inline constexpr long TubeNozzleFlangeStandard = 1825;   // the same for the tube side
// Corrosion allowance of a nozzle neck, by its component number (61 to 70): ids 1688-1697.
constexpr long NozzleNeckCorrosion(long component) { return 1627 + component; }

// Inside floating head.
inline constexpr long BackingRingThickness = 3437;         // backing ring thickness (length)
inline constexpr long FloatingHeadFlangeCorrosion = 3442;  // corrosion allowance of its flange
inline constexpr long BackingRingCorrosion = 3448;         // of its backing ring (both faces)
inline constexpr long FloatFlangeStress = 1520;        // flange allowable, design temperature
inline constexpr long FloatFlangeStressCold = 2966;    // flange allowable, ambient temperature
inline constexpr long FloatRingStress = 4008;          // backing ring allowable, design
inline constexpr long FloatRingStressCold = 4009;      // backing ring allowable, ambient
inline constexpr long FloatBoltStress = 1556;          // bolt allowable, design temperature
inline constexpr long FloatCoverStress = 1321;         // cover allowable, design temperature
inline constexpr long BackingRingOD = 3435;            // backing ring outside diameter
inline constexpr long BackingRingBore = 3436;          // backing ring inside diameter
inline constexpr long BackingRingSeat = 3439;          // backing ring seat diameter
inline constexpr long PassRibArrangement = 1773;       // 1 or less: half the rib width counts
inline constexpr long BackingRingThicknessRule = 159;  // 1 the second thickness, 2 the first,
                                                       //   3 the smaller, 4 the larger
inline constexpr long BevelAngleType4 = 99;            // backing ring bevel angle, type 4 (deg)
inline constexpr long BevelAngleType3 = 100;           // backing ring bevel angle, type 3 (deg)

// Further key cells of the not-given marking, whose meaning lies with the steps that read
// them: the supports block (1358) and the floating-head block (3440-3447).
inline constexpr long NotGivenKey1358 = 1358;
inline constexpr long NotGivenKey3440 = 3440;
inline constexpr long NotGivenKey3441 = 3441;
inline constexpr long NotGivenKey3443 = 3443;
inline constexpr long NotGivenKey3444 = 3444;
inline constexpr long NotGivenKey3445 = 3445;
inline constexpr long NotGivenKey3446 = 3446;
inline constexpr long NotGivenKey3447 = 3447;

// Sufficiency marks: the design application sets them when the job holds enough data to
// run. With run mode 2 one of the first two must be set; with run mode 4 the third.
inline constexpr long SufficientDataA = 4982;
inline constexpr long SufficientDataB = 4983;
inline constexpr long SufficientDataMode4 = 4984;


// Output section.
inline constexpr long ReportLanguage = 24;    // 1, 6, 7 English, 2 German, 3 Spanish, 4 French,
                                              //   5 Italian; 0 leaves the language as it is
inline constexpr long PromptsOff = 121;       // 1: no interactive prompts in the output section
inline constexpr long Api660 = 333;           // 2: the unit is designed to API 660
inline constexpr long BoltUpWarnings = 354;   // bolt-up warnings of the body flanges: 2 on,
                                              //   1 off, other values follow Api660
// The geometry inputs whose change the output section hands back to the host, in order:
// shell outside and inside diameter, ids 5 to 8, front head, rear head and shell types.
inline constexpr std::array<long, 9> kHandbackGeometry = {454, 455, 5, 6, 7, 8, 201, 202, 203};
// Read by the input assignment into the general slots of the master array.
inline constexpr long TshMethod = 3;                   // tubesheet method selector; 9 reads as 4
inline constexpr long RadiographyOption = 4;           // radiography option (general data)
inline constexpr long ShellSideDesignTemp = 5;         // design temperature, shell side
inline constexpr long ShellSideDesignPressure = 7;     // design pressure, shell side
inline constexpr long TubeSideDesignPressure = 8;      // design pressure, tube side
inline constexpr long ShellSideVacuumPressure = 9;     // vacuum design pressure, shell side
inline constexpr long TubeSideVacuumPressure = 10;     // vacuum design pressure, tube side
inline constexpr long ShellSideTestPressure = 11;      // test pressure, shell side ("SSTP")
inline constexpr long TubeSideTestPressure = 12;       // test pressure, tube side ("TSTP")
inline constexpr long PneumaticTest = 32;              // 2: a pneumatic test (factor 1.1), else
                                                       //   hydrostatic (1.3)
inline constexpr long ShellSideRadiographyClass = 15;  // radiography class, shell side
inline constexpr long TubeSideRadiographyClass = 16;   // radiography class, tube side
inline constexpr long ShellSidePwht = 17;              // post-weld heat treatment, shell side
inline constexpr long TubeSidePwht = 18;               // post-weld heat treatment, tube side
inline constexpr long TestConditionsFlag = 97;         // 2: the run designs for test conditions
inline constexpr long GeneralValue101 = 101;           // to (11, 6) ("DIFF")
inline constexpr long GeneralValue102 = 102;           // to (10, 6), a pressure
inline constexpr long GeneralValue108 = 108;           // to (130, 11) ("NWLD")
inline constexpr long GeneralValue114 = 114;           // to (29, 1)
inline constexpr long FullWeightPart1 = 116;           // the two parts of the full weight
inline constexpr long FullWeightPart2 = 117;
inline constexpr long ShellStaticHeadSwitch = 118;     // 2: the shell side carries static head
inline constexpr long ShellSideDensityIn = 172;        // fluid densities: shell side in and out,
inline constexpr long TubeSideDensityIn = 173;         //   tube side in and out (lb/ft3, kg/m3)
inline constexpr long ShellSideDensityOut = 174;
inline constexpr long TubeSideDensityOut = 175;
inline constexpr long FrontHeadSwitch = 204;           // front head arrangement switch
inline constexpr long RearHeadSwitch = 205;            // rear head arrangement switch
inline constexpr long FrontHeadOption207 = 207;        // forced to 1 for a front head D
inline constexpr long FloatingHeadLeverArm = 212;      // dish lever arm of a floating-head cover
inline constexpr long UTubeShellCoverSwitch = 213;     // 1: the U-tube rear codes 73 and 74
inline constexpr long ImpingementPresence = 234;       // above 0: an impingement plate
inline constexpr long ShellTypeNote283 = 283;          // 1: message 797
inline constexpr long ShellSidePressureValue = 292;    // pressures to (9, 18) and (10, 18)
inline constexpr long TubeSidePressureValue = 293;
inline constexpr long ShellSideOption585 = 585;        // side options to (123, 3)
inline constexpr long TubeSideOption597 = 597;
inline constexpr long ShellSideTemp587 = 587;          // temperatures of the two sides ("SFDT",
inline constexpr long TubeSideTemp599 = 599;           //   "TFDT")
inline constexpr long DoubleTubesheetType = 1001;      // 2 or more: a double tubesheet
inline constexpr long LoadSetOption = 331;             // 2: the tubesheet and joint reports
                                                       //   for load sets 1 and 2
inline constexpr long TubesheetCode = 1023;            // tubesheet code selector ("TSCO")
inline constexpr long ShellSideVacuumTemp = 1102;      // vacuum design temperature, shell side
inline constexpr long TubeSideVacuumTemp = 1103;       // vacuum design temperature, tube side
inline constexpr long PassPartitionOrientation = 1150; // pass-partition orientation
inline constexpr long ImpingementType = 1155;          // impingement plate type as entered
inline constexpr long PassLaneWidth = 1166;            // pass lane width of the tube layout
                                                       //   (length; 0 = by shell size)
inline constexpr long BaffleValue1157 = 1157;          // to (39, 15); 100 by default
inline constexpr long BaffleValue1219 = 1219;          // to (114, 9)
inline constexpr long FrontPartitionThickness = 1257;  // pass-partition plate thickness
inline constexpr long RearPartitionThickness = 1258;
inline constexpr long ShellStaticHead = 1675;          // given static heads (pressure)
inline constexpr long TubeStaticHead = 1676;
inline constexpr long TubeStaticHeadSwitch = 1677;     // 2: the tube side carries static head
inline constexpr long DivisionForm1736 = 1736;         // 2 under an ASME Division 2 form
// Copied one to one into the general slots (see the assignment's table).
inline constexpr long TubeSideStd1753 = 1753;          // ("TSTO") to (132, 9)
inline constexpr long ShellSideStd1754 = 1754;         // ("SSTO") to (131, 9)
inline constexpr long FrontPlateWidth = 1760;          // ("RBWF") to (44, 12)
inline constexpr long FrontPlateLength = 1759;         // ("RBLF") to (44, 13)
inline constexpr long RearPlateLength = 1761;          // ("RBLR") to (45, 13)
inline constexpr long RearPlateWidth = 1762;           // ("RBWR") to (45, 12)
inline constexpr long EmptyWeight = 1764;
inline constexpr long FullWeight = 1765;
inline constexpr long BundleWeight = 1766;
inline constexpr long NozzleCount1769 = 1769;          // ("NRCL") to (128, 6)
inline constexpr long NozzleCount1770 = 1770;          // ("NCCL") to (128, 7)
inline constexpr long NozzleCount1813 = 1813;          // ("NFCS") to (128, 8)
inline constexpr long NozzleCount1833 = 1833;          // ("NFCT") to (128, 9)
// Gasket values 3405 to 3411, into (31, 19) to (37, 19) in the order 3406, 3410, 3405,
// 3411, 3407, 3408, 3409.
inline constexpr long kGasketValueIds[7] = {3406, 3410, 3405, 3411, 3407, 3408, 3409};

// Input blocks of the cylinders (25 ids) and covers (30 ids), by base.
inline constexpr long kCylinderBlock = 25;
inline constexpr long kCoverBlock = 30;
inline constexpr long ShellBase = 451;
inline constexpr long FrontCylinderBase = 476;
inline constexpr long RearCylinderBase = 501;
inline constexpr long ShellCoverCylinderBase = 526;
inline constexpr long KettleCylinderBase = 551;
inline constexpr long FrontCoverBase = 251;
inline constexpr long RearCoverBase = 301;
inline constexpr long ShellCoverBase = 351;
inline constexpr long KettleReducerBase = 401;
inline constexpr long CylinderEfficiencyOffset = 8;  // base + 8: a cylinder's joint efficiency
inline constexpr long CoverEfficiencyOffset = 26;    // base + 26: a cover's joint efficiency
inline constexpr long CylinderThicknessOffset = 5;  // base + 5: a cylinder's entered wall
inline constexpr long FrontCoverKind = 251;   // cover kinds (1 to 8, 10 to 14)
inline constexpr long RearCoverKind = 301;    //   8: a floating-head cover
inline constexpr long ShellCoverKind = 351;
inline constexpr long KettleReducerType = 401;
// The ellipse ratio D/2h of a formed cover (type 2; 0: the standard data's default, 2).
inline constexpr long FrontCoverEllipseRatio = 260;
inline constexpr long RearCoverEllipseRatio = 310;
inline constexpr long ShellCoverEllipseRatio = 360;
inline constexpr long KettleReducerEfficiency = 427;
inline constexpr long ShellThickness = 456;
inline constexpr long ShellDesignLength = 458;  // design length for external pressure
inline constexpr long ShellJointEfficiency = 459;
inline constexpr long KettleID = 555;
inline constexpr long KettleJointEfficiency = 559;
inline constexpr long ShellRingLength = 90;    // length between the shell's stiffening rings
inline constexpr long ShellRingMaterial = 109;
inline constexpr long ShellRingValue = 110;
inline constexpr long GeneralFlatCoverFactor = 111;
inline constexpr long FrontCoverValue154 = 154;  // type 1 and 4 values of covers 5 and 6
inline constexpr long RearCoverValue155 = 155;
inline constexpr long FrontCoverFactor = 280;  // column 12 of covers of types 1 and 4
inline constexpr long RearCoverFactor = 330;
inline constexpr long ShellCoverFactor = 380;
inline constexpr long LayoutLaneRule45 = 381;  // 2: 45-degree layouts space their lanes by
                                              //   whole grid steps
constexpr long CoverValue564(long cover) { return cover + 559; }  // covers 5 to 7: 564-566
inline constexpr long KettleRingMaterial = 1642;
inline constexpr long KettleRingLength = 1645;
inline constexpr long KettleRingValue = 1646;


// ---- Nozzles, test data, component presence and the cross-component derivations ----
// Nozzle side defaults: id = NozzleSideInput(side, offset), side 1 the shell side (1801 to
// 1812), 2 the tube side (1821 to 1832); the offsets are in nozside.
constexpr long NozzleSideInput(long side, long offset) { return 1780 + 20 * side + offset; }
namespace nozside {
inline constexpr long NeckMaterial = 1;     // 1 when not given
inline constexpr long FlangeMaterial = 2;   // 1 when not given
inline constexpr long GasketMaterial = 3;
inline constexpr long BoltingMaterial = 4;
inline constexpr long TypeSelector = 5;     // 0 the size rule, 1 the type table
inline constexpr long SideValue6 = 6;       // to (129, 4) and (130, 4)
inline constexpr long DomeValue = 7;
inline constexpr long TypeTableIndex = 8;
inline constexpr long NeckType = 10;        // neck type code less 50
inline constexpr long RatingIndex = 11;     // flange rating index 1 to 22 of the side
inline constexpr long FlangeValue = 12;
}  // namespace nozside
// Material of the further nozzle parts (slots 51 to 60) by side 1 or 2: 1486, 1487.
constexpr long NozzlePartMaterial(long side) { return 1485 + side; }
// Per-nozzle input blocks: the id of nozzle n (1 to 10) is base + n.
namespace nozblock {
inline constexpr long PartMaterial = 1425;     // slot 50 + n, column 2
inline constexpr long PartType = 1435;         // slot 50 + n, type code less 70
inline constexpr long PartLocation = 1445;     // location code of slot 50 + n
inline constexpr long PartValue7 = 1455;
inline constexpr long PartOD = 1465;
inline constexpr long DomeValue = 1915;        // replaces the side's dome value
inline constexpr long PadValue27 = 1977;
inline constexpr long NeckValue27 = 1967;
inline constexpr long NeckValue31 = 1987;
inline constexpr long NeckMaterial = 2015;     // replaces the side's neck material
inline constexpr long GivenNeckThickness = 604;  // = NozzleNeckThk(n)
inline constexpr long PadMaterial = 2030;
inline constexpr long NeckThickness = 2045;    // change keywords NZTA to NZTJ
inline constexpr long PadDiameter = 2060;      // ZRDA to ZRDJ
inline constexpr long PadThickness = 2075;     // ZRTA to ZRTJ
inline constexpr long NeckProjection = 2090;   // NZPA to NZPJ
inline constexpr long PadValue12 = 2105;
inline constexpr long PadValue10 = 2120;
inline constexpr long PadValue11 = 2135;
inline constexpr long PadValue9 = 2150;        // NZXA to NZXJ
inline constexpr long NeckValue6 = 2165;       // NZDA to NZDJ
inline constexpr long Offset = 2180;           // signed offset of a head nozzle
inline constexpr long NeckValue22 = 2195;
inline constexpr long PadValue26 = 2210;
inline constexpr long NeckValue16 = 2225;
inline constexpr long DomeValue25 = 2235;
inline constexpr long HeadOffsetX = 2245;      // head nozzles: the two offsets
inline constexpr long HeadOffsetY = 2255;
inline constexpr long FlangeMaterial = 2315;
inline constexpr long BoltingMaterial = 2330;
inline constexpr long GasketMaterial = 2345;
inline constexpr long NeckTypeCode = 2375;     // replaces the derived type code
inline constexpr long FlangeValue = 2390;      // FNFA to FNFJ
inline constexpr long NeckTypeCode2 = 2405;
inline constexpr long FlangeRating = 2420;     // rating index 1 to 22
inline constexpr long FlangeValue2 = 2435;
inline constexpr long FlangeValue3 = 2465;
inline constexpr long FlangeValue6 = 2480;
inline constexpr long FlangeValue4 = 2495;
inline constexpr long BoltingValue6 = 2510;
inline constexpr long FlangeValue8 = 2540;
inline constexpr long FlangeValue12 = 2555;
inline constexpr long BoltingValue5 = 2570;
inline constexpr long BoltingValue3 = 2585;
inline constexpr long GasketValue3 = 2600;
inline constexpr long GasketValue6 = 2615;
inline constexpr long GasketValue4 = 2630;
inline constexpr long FittingValue3 = 2645;    // slot 140 + n
inline constexpr long FittingValue4 = 2660;
inline constexpr long FlangeValue13 = 2675;    // WNFA to WNFJ
}  // namespace nozblock
constexpr long NozzleID(long n) { return 2874 + n; }  // inside diameter
// Dome parts of nozzles A to C and the jackets of nozzles A and B share one block: the id
// of nozzle (or jacket) k is base + k.
namespace domeblock {
inline constexpr long Kind = 2810;           // dome kind; 4 a jacket
inline constexpr long Material = 2813;       // dome part (70 + n); jacket column 7
inline constexpr long SecondMaterial = 2816;  // second dome part (150 + n); jacket material
inline constexpr long PadMaterial = 2819;
inline constexpr long PadValue12 = 2822;
inline constexpr long OD = 2825;
inline constexpr long Location = 2828;
inline constexpr long Angle = 2831;
inline constexpr long Thickness = 2834;      // NNTA to NNTC
inline constexpr long SecondThickness = 2837;  // NCTA to NCTC
inline constexpr long PadDiameter = 2846;    // NRDA to NRDC
inline constexpr long PadThickness = 2849;   // NRTA to NRTC
inline constexpr long PadValue10 = 2852;
inline constexpr long PadValue11 = 2855;
inline constexpr long SecondValue12 = 2858;
inline constexpr long JacketClosureType = 2861;
}  // namespace domeblock
inline constexpr long NozzleRatingValue = 106;  // to (128, 10) ("NRTP")

// Test data block 51 to 74: single copies, then pairs (shell side, tube side).
inline constexpr long TestValue51 = 51;   // to (38, 20)
inline constexpr long TestValue52 = 52;   // to (101, 14) ("SHNK")
inline constexpr long TestValue53 = 53;   // to (129, 14)
inline constexpr long TestValue54 = 54;   // to (130, 14)
inline constexpr long FirstSidePair = 55;  // 55 to 64: slots 181 to 185; 65 to 74: 188 to 192
inline constexpr long SecondSidePairs = 65;
inline constexpr long ShellTestRatio = 61;  // test pressure over design pressure, given
inline constexpr long TubeTestRatio = 62;
inline constexpr long FlangeConstruction579 = 579;  // body flange construction selectors
inline constexpr long FlangeConstruction591 = 591;

// Component presence.
inline constexpr long RearHeadOption208 = 208;
inline constexpr long FrontHeadOption214 = 214;
inline constexpr long Option238 = 238;           // 2 is taken back to 0; 2: the nozzle
                                                 //   stress-index method runs first
inline constexpr long Option1685 = 1685;         // 2 is taken back to 0
inline constexpr long SealValue1605 = 1605;      // to (28, 18)
inline constexpr long SealValue1606 = 1606;      // to (29, 18)

// Cross-component derivations.
inline constexpr long ShellCount = 137;          // 2 to 4 shells; 5: no count from 3861-3864
constexpr long ShellCountItem(long k) { return 3860 + k; }  // k = 1 to 4
inline constexpr long KettleWeirValue = 1401;
inline constexpr long KettleWeirOption = 1755;   // 1 a weir, 2 none
inline constexpr long CladdingSwitch = 184;
inline constexpr long CladdingOption = 185;
inline constexpr long GeneralCladMaterial = 186;
inline constexpr long GeneralCladThickness = 187;
inline constexpr long FrontCoverCladMaterial = 253;
inline constexpr long FrontCoverCladThickness = 270;
constexpr long CoverValue2904(long cover) { return cover + 2899; }  // covers 5 to 7
inline constexpr long FrontEndSpace = 222;
inline constexpr long RearEndSpace = 223;
inline constexpr long RearArrangement297 = 297;  // rear-end arrangement of the bundle
inline constexpr long BundleRearAllowance = 298;
inline constexpr long UTubeArrangement1651 = 1651;
inline constexpr long Baffle5Count = 1236;
inline constexpr long Baffle5Value1237 = 1237;
inline constexpr long Baffle5Value1238 = 1238;
inline constexpr long DoubleSplitCount = 1260;
inline constexpr long SplitCount = 1261;
inline constexpr long SplitSpacing = 1262;
inline constexpr long DoubleSplitSpacing = 1263;
inline constexpr long FrontHead25Material = 220;
inline constexpr long RearHead25Material = 221;
inline constexpr long TubeProjectionValue239 = 239;
// ---- Bundle, supports and expansion joint assignment (ASGBDL, ASGSUP, ASGEXJ) ----
// Tubes: fin data, tube length in feet, gauge.
inline constexpr long TubeFinDensity = 1131;     // fins per inch or per metre; replaces the
                                                 //   kind's density when given
inline constexpr long TubeFinHeight = 1132;      // fin height (length)
inline constexpr long TubeLengthFeet = 1135;     // tube length in feet (US) or in the length
                                                 //   unit, when TubeLength is not given
inline constexpr long TubeGauge = 1284;          // tube wall as a BWG gauge number
inline constexpr long FinRootDiameter = 1796;    // root diameter of a finned tube (length)
inline constexpr long FinRootWall = 1797;        // wall under the fins (length)
inline constexpr long TubeValue1130 = 1130;      // to (37, 13)
inline constexpr long PassPartitionType = 1153;  // pass-partition arrangement type
inline constexpr long PassPlateMaterial = 1244;  // pass-partition plate material (front)
inline constexpr long PassPlateMaterial2 = 1663;  // the second plate's, more than 2 passes
// Baffles.
inline constexpr long BaffleSpacing1232 = 1232;  // to (39, 23)
inline constexpr long BaffleOutletSpacing = 1233;  // outlet baffle spacing (length)
inline constexpr long Plate114Material = 1234;   // material of the plate of slot 114 (F, G, H)
inline constexpr long BaffleThickness = 1249;
inline constexpr long BaffleOD = 1250;
inline constexpr long DoubleBaffleCut1 = 1251;   // cuts of a double-segmental baffle (percent)
inline constexpr long DoubleBaffleCut2 = 1252;
inline constexpr long TripleBaffleCut1 = 1253;   // cuts of a triple-segmental baffle (percent)
inline constexpr long TripleBaffleCut3 = 1254;
inline constexpr long TripleBaffleCut2 = 1255;
inline constexpr long TubeJointOption = 1017;    // to (40, 15); 2: no tube projections
// Supports.
inline constexpr long VerticalSupportCount = 98;
inline constexpr long SaddleExtension = 1145;
inline constexpr long SupportType = 1301;        // horizontal support type or vertical kind
inline constexpr long VerticalSupportLocation = 1302;
inline constexpr long SaddleAngle = 1303;
inline constexpr long SupportMaterial = 1305;
inline constexpr long SupportOption = 1307;
inline constexpr long SaddleALocation = 1308;
inline constexpr long SaddleBLocation = 1309;
constexpr long VerticalSupportAngle(long k) { return 1309 + k; }  // supports 1 to 4: 1310-1313
inline constexpr long SupportLocationValue = 1314;
inline constexpr long BasePlateWidth = 1327;
inline constexpr long BasePlateDepth = 1328;
inline constexpr long BasePlateThickness = 1329;
inline constexpr long HorizontalSupportType2 = 1330;  // wins over SupportType
inline constexpr long GussetCount = 1334;
inline constexpr long GussetThickness = 1335;
inline constexpr long BoltHoleToEdge = 1340;
inline constexpr long LegBoltHoleCentres = 1341;
inline constexpr long SaddleBoltHoleCentres = 1342;
inline constexpr long SaddleContactAngle = 1343;
inline constexpr long SaddleBasePlateWidth2 = 1344;
inline constexpr long SaddleBasePlateDepth2 = 1345;
inline constexpr long SaddleAEndDistance = 152;  // distance A1 of saddle A from the front end
                                                 //   of the shell
inline constexpr long SaddleBEndDistance = 153;  // distance A2 of saddle B from the rear end
inline constexpr long SaddleADistance = 1349;
inline constexpr long SaddleBDistance = 1350;
inline constexpr long FirstLegLocationValue = 1352;
inline constexpr long VerticalSupportDistance = 1416;
inline constexpr long LegBasePlateThickness = 1418;
inline constexpr long LegBasePlateWidth = 1419;
inline constexpr long LegBasePlateDepth = 1420;
inline constexpr long LegGussetThickness = 1421;
inline constexpr long LegGussetCount = 1422;
inline constexpr long LegBoltHoleDia = 1423;
inline constexpr long LegBoltHoleToEdge = 1424;
inline constexpr long BracketTableCGiven = 1408;     // table dimension C of the brackets
inline constexpr long LegAnchorBoltMaterial = 1211;  // anchor bolt material of legs or brackets
inline constexpr long LegAnchorBoltDiameter = 1533;  // (length)
inline constexpr long LegAnchorBoltRootArea = 1534;  // (area)
// Lifting lugs: six entries of a location code and its companion value.
inline constexpr long kLugEntries = 6;
constexpr long LugLocation(long k) { return 1518 + 10 * k; }   // entries 1 to 6: 1528-1578
constexpr long LugCompanion(long k) { return 1519 + 10 * k; }  // 1529-1579
inline constexpr long LugMaterial = 1592;
inline constexpr long LugSwitch = 1597;  // -1: no lifting-lug entries
// Expansion joint and jacket.
inline constexpr long ExpJointType2 = 284;       // joint type given the second way
inline constexpr long ExpJointMaterial = 1379;
inline constexpr long ExpJointValue1378 = 1378;  // to (117, 5)
inline constexpr long ShellSideOption586 = 586;  // 2 (or TubeSideOption1116 2): (119, 16) = 2
inline constexpr long TubeSideOption1116 = 1116;
inline constexpr long VaporBeltKind = 1415;      // 1 or less, or 2
inline constexpr long VaporBeltThickness = 2871;
inline constexpr long VaporBeltOD = 2872;        // change keyword VBOD
inline constexpr long VaporBeltID = 2873;
inline constexpr long VaporBeltValue2874 = 2874;  // to (117, 9)
inline constexpr long JacketValue2835 = 2835;    // the thickness pairs of a jacket type 96 or
inline constexpr long JacketValue2836 = 2836;    //   97 in slot 115
inline constexpr long JacketValue2838 = 2838;
inline constexpr long JacketValue2839 = 2839;
// Summary results of the tubesheets and saddles.
inline constexpr long NoCodeFlangedExtension = 1638;  // 1: no code flanged-extension thickness
                                                      //   (the input FrontTubesheetType2 reads)
inline constexpr long SaddleShearOption = 1195;       // 2: the shell's tangential shear
                                                      //   stresses of the other location
inline constexpr long SaddleWearPlateWidth = 1347;  // given wear-plate width of the Division 2
                                                    //   saddle checks (used when above 0)
// Conical covers (V_VCOVX): the small end's diameters given for the front (278, 279) and
// rear (328, 329) cover; a positive one wins over the axial nozzle's.
inline constexpr long FrontConeSmallOD = 278;
inline constexpr long FrontConeSmallID = 279;
inline constexpr long RearConeSmallOD = 328;
inline constexpr long RearConeSmallID = 329;

// ---- Cone-to-cylinder junctions of the kettle reducer (Division 2 analysis) ----
inline constexpr long KnuckleRadiusLargeEnd = 1620;  // knuckle radius at the large end
inline constexpr long KnuckleRadiusSmallEnd = 1621;  // knuckle (flare) radius at the small end

}  // namespace kalvo::in

// Ids of the job input file beyond the numeric cells: text fields, lists, curve sets and
// the stored tube layout. Scalar records and array headers are separate id spaces (16001
// is a scalar text and an array).
namespace kalvo::in::file {

// Scalar records.
inline constexpr long CodeText = 15071;  // four-character code text
constexpr long ShortText(long k) { return 16000 + k; }  // k = 1 to 3
constexpr long PathText(long k) { return 17000 + k; }  // k = 1, 2
constexpr long TagField(long k) { return 17004 + k; }  // k = 1 to 6
inline constexpr long FirstShortText = ShortText(1);
inline constexpr long LastShortText = ShortText(3);
inline constexpr long FirstPathText = PathText(1);
inline constexpr long LastPathText = PathText(2);
inline constexpr long FirstTagField = TagField(1);
inline constexpr long LastTagField = TagField(6);
inline constexpr long StoredLayoutSwitch = 21000;  // 1: the layout stored with the job is used

// Array headers.
inline constexpr long OptionLines = 13001;         // 5 lines of 80; line 1 may carry "TRACE=n"
inline constexpr long TitleLines = 14001;          // 3 lines of 80
inline constexpr long ItemTexts = 15001;           // 50 texts of 40 (1-10: nozzles A to J)
inline constexpr long NozzleDescriptions = 15021;  // "Nozzle_Desc"
inline constexpr long ItemTextsFrom31 = 15031;     // item texts from entry 31 on
inline constexpr long CaseNames = 15041;           // operating case names
inline constexpr long WeightItems = 15051;         // "ArWeightAccDes"
inline constexpr long DesignLoadNames = 15061;     // "DesignLoadNames"
inline constexpr long OutputTexts = 15081;         // texts handed back at the end of the run
inline constexpr long NamedList2 = 15100;          // second named list (count: cell 20)
inline constexpr long NamedList1 = 15200;          // first named list (count: cell 19)
inline constexpr long NamedList3 = 15300;          // third named list (count: cell 21)
inline constexpr long ListTexts = 16001;           // 20 texts of 40
inline constexpr long ChangeCodeLines = 18001;     // 18 keyword=number lines of 80
// Curve sets: the abscissa of sets 1 and 2, their curve parameters, then quantity
// (id - 20004) / 2 + 1 of set 1 (even ids) or set 2 (odd ids); quantity 21 of set 2 has
// an id of its own. Set 3: its abscissa, then quantity id - 20103.
inline constexpr long CurveAbscissa1 = 20000;
inline constexpr long CurveAbscissa2 = 20001;
inline constexpr long CurveParameters1 = 20002;
inline constexpr long CurveParameters2 = 20003;
inline constexpr long FirstCurveQuantity12 = 20004;
inline constexpr long LastCurveQuantity12 = 20041;
inline constexpr long CurveQuantity21Set2 = 20042;
inline constexpr long CurveAbscissa3 = 20100;
inline constexpr long FirstCurveQuantity3 = 20104;
inline constexpr long LastCurveQuantity3 = 20141;
// Stored tube layout: the tube map, then six lists ("TieRodLocX", "TieRodLocY",
// "SealStripTks", "SealStripHeight", "SealStripAngle", "SealStripOrient").
inline constexpr long TubeMap = 21001;
inline constexpr long FirstLayoutList = 21002;
inline constexpr long LastLayoutList = 21007;

}  // namespace kalvo::in::file

// ---- Division 2 material records: the user's values that replace looked-up ones ----
// A cell above 0 (any non-zero cell for the body flanges) replaces the value looked up.
namespace kalvo::in::div2 {
// Cylinders 1, 2, 3, 4 and the kettle shell cylinder 127: allowable stress, modulus
// (10^6 psi or 10^3 stress units), yield strength, Poisson's ratio.
struct CylinderOverrides {
    long stress, modulus, yield, poisson;
};
inline constexpr std::array<CylinderOverrides, 5> kCylinders = {{
    {1287, 1289, 1288, 1291},  // shell
    {1292, 1294, 1293, 1296},  // front head cylinder
    {1599, 1601, 1602, 1603},  // rear head cylinder
    {1514, 1512, 1505, 1513},  // shell cover cylinder
    {4010, 4012, 4011, 4014},  // kettle shell cylinder
}};
// Covers 5, 6, 7: allowable stress, modulus, yield strength.
struct CoverOverrides {
    long stress, modulus, yield;
};
inline constexpr std::array<CoverOverrides, 3> kCovers = {{
    {1325, 1316, 1318},
    {1321, 1323, 1322},
    {1507, 1512, 1508},
}};
inline constexpr long TubesheetStress = 144;  // both tubesheets
inline constexpr long TubesheetYield = 1297;
inline constexpr long TubeStress = 145;
inline constexpr long TubeModulus = 1494;
inline constexpr long TubeYield = 1493;
inline constexpr long TubeTemperature = 22;  // design temperature of the tube records
inline constexpr long KettleReducerStress = 4015;
inline constexpr long KettleReducerYield = 4016;
inline constexpr long KettleReducerModulus = 4017;
inline constexpr long KettleReducerPoisson = 4019;
inline constexpr long TubeSideFlangeTemperature = 599;
inline constexpr long ShellSideFlangeTemperature = 587;
inline constexpr long FlangeLayoutCell = 202;  // 4 or 6: flange 18 takes the mean temperatures
inline constexpr long FlangeReset1679 = 1679;  // reset to 0 by flange 17 when it holds 1
// Body flanges 17 to 23 (0: no override cell).
struct FlangeOverrides {
    long stress, yieldHot, yieldAmbient, boltStress, boltStressAmbient, gasket1, gasket2,
        gasket3;
};
inline constexpr std::array<FlangeOverrides, 7> kFlanges = {{
    {0, 2942, 2952, 1552, 2972, 3416, 3426, 3286},
    {1520, 2946, 2956, 1556, 2976, 3420, 3430, 3290},
    {1515, 2941, 2951, 1551, 2971, 3415, 3425, 3285},
    {1521, 2947, 2957, 1557, 2977, 3421, 3431, 3291},
    {0, 2943, 2953, 1553, 2973, 3417, 3427, 3287},
    {1518, 2944, 2954, 1554, 2974, 3418, 3428, 3288},
    {1519, 2945, 2955, 1555, 2975, 3419, 3429, 3289},
}};
// Under the design-load option these cells hold the shear forces of load cases 1 to 10.
inline constexpr long FirstLoadCaseShear = 2938;
inline constexpr long LastLoadCaseShear = 2947;
}  // namespace kalvo::in::div2

// ---- Kettle reducer geometry of the Division 2 external-pressure check ----
namespace kalvo::in {
inline constexpr long KettleKnuckleSelector = 1619;  // 1 large-end, 2 small-end, 3 both knuckles
inline constexpr long KettleLargeKnuckle = 1620;     // knuckle radius at the large end
inline constexpr long KettleSmallKnuckle = 1621;     // knuckle radius at the small end
inline constexpr long KettleAxialLength = 557;       // above 0: the reducer's axial length
}  // namespace kalvo::in

// ---- Design loads of the shell's combined-load buckling check ----
namespace kalvo::in {
inline constexpr long DesignLoadForce1 = 2908;    // axial forces of load cases 1 to 10
inline constexpr long DesignLoadMoment1 = 2918;   // bending moments of load cases 1 to 10
inline constexpr long DesignLoadTorsion1 = 2928;  // torsional moments of load cases 1 to 10
inline constexpr long DesignLoadShear1 = 2938;    // shear forces of load cases 1 to 10
// Design loads: not 2 takes the wind and seismic moments; 3 leaves out the seismic
// moment, 4 the wind moment (the same cell as the test-conditions flag).
inline constexpr long DesignLoadSelection = 97;
}  // namespace kalvo::in

// External-pressure design: a factor B given by the user (stress unit), replacing the
// chart's for the tubes and for the shell cylinders.
namespace kalvo::in {
inline constexpr long ExtPressTubeB = 240;
inline constexpr long ExtPressShellB = 241;
inline constexpr long ShellRingOption = 1608;   // 2: no ring count of the shell
inline constexpr long KettleRingOption = 1647;  // 2: no ring count of the kettle shell
}  // namespace kalvo::in

// ---- Tubes, tube holes and tube-to-tubesheet welds ----
namespace kalvo::in {
inline constexpr long JointDesignStrength = 129;  // design strength Fd of a joint of type 5
                                                  //   or 9 (force)
inline constexpr long TshAllowableGiven = 144;    // tubesheet allowable stress, given
inline constexpr long TubeAllowableGiven = 145;   // tube allowable stress, given
inline constexpr long FilletLegGiven = 1018;      // tube-to-tubesheet fillet weld leg (length)
inline constexpr long GrooveDepthGiven = 1025;    // tube-to-tubesheet groove weld depth (length)
inline constexpr long TubeWeldKind = 1054;        // 1 full strength, 2 partial strength, 3 seal
                                                  //   weld, 0 not given
inline constexpr long TubeHoleValueFront = 1672;  // copied to cell 3041
inline constexpr long TubeHoleValueRear = 1673;   // copied to cell 3042
inline constexpr long TubeHoleFit = 1732;         // 2 close fit, else standard fit
inline constexpr long TubeHoleGiven = 1733;       // tube-hole diameter (length), above 0 given
}  // namespace kalvo::in

// ---- Loose ring rigidity and the assembly bolt stress of the body flanges ----
namespace kalvo::in {
inline constexpr long RingRigidityCheck = 1699;  // 2: no rigidity check of a loose ring
                                                 //   (0 counts as 1, on)
// User values of the assembly bolt stress, per body flange index i (0 to 6: flanges 19, 17,
// 21, 22, 23, 18, 20); a value counts when positive.
constexpr long BoltUpSelectedStress(long i) { return 2978 + i; }  // replaces the selection
constexpr long BoltUpTargetGasketStress(long i) { return 4172 + i; }
constexpr long BoltUpMaxBoltStress(long i) { return 4179 + i; }
constexpr long BoltUpMinBoltStress(long i) { return 4186 + i; }
constexpr long BoltUpSeatingStress(long i) { return 4193 + i; }     // minimum gasket seating
constexpr long BoltUpOperatingStress(long i) { return 4200 + i; }   // minimum operating gasket
constexpr long BoltUpRelaxationFactor(long i) { return 4207 + i; }  // gasket relaxation (0.7)
constexpr long BoltUpNutFactor(long i) { return 4214 + i; }         // nut factor (0.2)
constexpr long BoltUpMaxFlangeStress(long i) { return 4221 + i; }
constexpr long BoltUpRotationNumerator(long i) { return 4228 + i; }
constexpr long BoltUpRotationDenominator(long i) { return 4235 + i; }
constexpr long BoltUpMaxGasketStress(long i) { return 4242 + i; }

// Bolted joint design.
inline constexpr long FlangeLoadOption = 139;     // 2: flange design bolt load Ab Sa
inline constexpr long BoltAreaMarginGiven = 1779;  // bolt-area margin factor when above 1
inline constexpr long ExternalLoadChoice = 1670;  // 1 larger of both, 3 front, 4 rear loads
inline constexpr long ExternalForceGiven = 1669;  // external force on the joint
inline constexpr long ExternalMomentGiven = 1668;  // external moment on the joint
inline constexpr long GasketWidthByBore = 1143;   // 1: default gasket width by the bore
inline constexpr long RibEffectiveWidth = 1146;   // effective width of the pass-partition ribs
inline constexpr long NoGasketRibs = 1767;        // 2: no pass-partition ribs on the gaskets
}  // namespace kalvo::in

// ---- Tubesheet analyses: tube expansion, metal temperatures, untubed pass lanes ----
namespace kalvo::in {
inline constexpr long UnexpandedLength = 160;           // unexpanded tube length taken off in full
inline constexpr long ShellSideUnexpandedLength = 161;  // unexpanded length at the shell-side face
                                                        //   (0: the standard clearance)
inline constexpr long ExpandedLength = 162;             // given expanded length (when positive)
inline constexpr long ShellSideFilmCoefficient = 164;   // hs
inline constexpr long TubeSideFilmCoefficient = 165;    // ht
inline constexpr long TubesheetConductivity = 166;      // given thermal conductivity (when positive)
inline constexpr long ShellSideFluidTemp1 = 167;        // shell-side fluid temperatures
inline constexpr long TubeSideFluidTemp1 = 168;         // tube-side fluid temperatures
inline constexpr long ShellSideFluidTemp2 = 169;
inline constexpr long TubeSideFluidTemp2 = 170;
inline constexpr long UntubedLaneArea = 1655;  // given untubed pass-lane area (when positive)
}  // namespace kalvo::in

// ---- Overall dimensions and the baffle spacing ----
namespace kalvo::in {
inline constexpr long TubeSpanGiven = 1241;        // longest unsupported tube span (length)
inline constexpr long SpanFactorGiven = 1242;      // its end-condition factor
inline constexpr long AltTubeSpanGiven = 388;      // the same in the alternative run mode
inline constexpr long AltSpanFactorGiven = 529;    //   (RunControl word 4 = 2)
inline constexpr long BundleRemovalGiven = 151;    // bundle removal space (length)
inline constexpr long ShellLengthOption1814 = 1814;  // 3 adds half a shell diameter to the
                                                     //   U-tube shell length; meaning not given
}  // namespace kalvo::in

// ---- Baffle holes ----
namespace kalvo::in {
inline constexpr long BaffleHoleGiven = 1734;            // tube hole diameter of the baffles
inline constexpr long BaffleHoleClearanceGiven = 1735;   // its diametral clearance
}  // namespace kalvo::in

// ---- Tubesheet step: the inputs it reads besides the tubesheet blocks ----
namespace kalvo::in {
inline constexpr long UntubedLoadGiven = 96;        // bolt load W of the untubed-region rule
inline constexpr long UntubedBothLoads = 296;       // 1: W is the larger of the two bolt loads
inline constexpr long UntubedFactorC = 332;         // factor C of the untubed-region rule
inline constexpr long FrontTshGrooveDepth2 = 1049;  // pass-partition groove depth (length),
                                                    //   also written to the front groove cell
inline constexpr long RearTshChannelRecess = 1089;  // channel-side recess or stub (length)
inline constexpr long RearTshGrooveDepth2 = 1099;   // pass-partition groove depth (length)
inline constexpr long CladdingRecordMode = 1118;    // 2: the cladding adds to the thickness
inline constexpr long StubLength = 1604;            // length of a tubesheet stub (attachment 3)
inline constexpr long RecessDepth = 1927;           // depth of a tubesheet recess (attachment 2)
// Option input of body flange f (17 to 23) that, at 3, takes the tubesheet face from the
// flange's companion diameter: 3156, 3160, 3155, 3161, 3157, 3158, 3159.
constexpr long FlangeFaceOption(long f) {
    constexpr long ids[7] = {3156, 3160, 3155, 3161, 3157, 3158, 3159};
    return (f >= 17 && f <= 23) ? ids[f - 17] : 0;
}
}  // namespace kalvo::in

// ---- The TEMA fixed-tubesheet design and its differential expansion cases ----
namespace kalvo::in {
inline constexpr long GoverningCasePick = 1661;   // 2: the operating case with the largest
                                                  //   shell-tube temperature difference governs
inline constexpr long ShellAllowableGiven = 1287;  // shell allowable stress, given
inline constexpr long ShellExpansionGiven = 1290;  // shell expansion coefficient, given in
                                                   //   10^-6 per degree
inline constexpr long TubeExpansionGiven = 1495;   // tube expansion coefficient, given in
                                                   //   10^-6 per degree
// The ten user operating cases, case i = 1 to 10.
constexpr long CaseShellPressure(long i) { return 1927 + i; }  // 1928-1937
constexpr long CaseTubePressure(long i) { return 1937 + i; }   // 1938-1947
constexpr long CaseShellMetalTemp(long i) { return 1947 + i; }  // 1948-1957
constexpr long CaseTubeMetalTemp(long i) { return 1957 + i; }   // 1958-1967
inline constexpr long kOperatingCases = 10;
}  // namespace kalvo::in

// ---- The UHX fixed-tubesheet analysis ----
namespace kalvo::in {
inline constexpr long FlangeSeatingLoadGiven = 244;  // gasket-seating flange load Wg, given
inline constexpr long ShellSideTempFront = 80;  // shell-side temperature of the expansion
inline constexpr long ShellSideTempRear = 81;   //   terms, front and rear tubesheet
inline constexpr long TubeSideTempFront = 82;   // tube-side temperature, front and rear
inline constexpr long TubeSideTempRear = 83;
inline constexpr long TshExpansionTemp = 138;   // temperature of the tubesheet expansion
                                                //   coefficient
inline constexpr long BandCorrosion = 141;      // corrosion allowance of the shell band
inline constexpr long JointDimensionGiven = 163;  // expansion-joint dimension of the shell-side
                                                  //   pressure term
inline constexpr long TubeAllowableAtTshTemp = 1140;  // tube allowable at the tubesheet
                                                      //   design temperature, given
inline constexpr long ShearReferenceDiameter = 1168;  // DL of the shear check, given
inline constexpr long ShellYieldGiven = 1288;
inline constexpr long ShellModulusGiven = 1289;   // modulus inputs in 10^6 psi or GPa
inline constexpr long ShellPoissonGiven = 1291;
inline constexpr long FrontChannelAllowableGiven = 1292;
inline constexpr long ChannelYieldGiven = 1293;
inline constexpr long FrontChannelModulusGiven = 1294;
inline constexpr long FrontChannelExpansionGiven = 1295;  // 10^-6 per degree
inline constexpr long FrontChannelPoissonGiven = 1296;
inline constexpr long TshModulusGiven = 1298;
inline constexpr long TshExpansionGiven = 1299;  // 10^-6 per degree
inline constexpr long TshPoissonGiven = 1300;
inline constexpr long ExpJointRateCorrodedGiven = 1383;  // spring rate, corroded condition
inline constexpr long ExpJointRateNewGiven = 1398;       // spring rate, new condition
inline constexpr long BandAllowableGiven = 1497;
inline constexpr long BandYieldGiven = 1498;
inline constexpr long BandModulusGiven = 1499;
inline constexpr long BandExpansionGiven = 1500;  // 10^-6 per degree
inline constexpr long RearChannelAllowableGiven = 1599;
inline constexpr long RearChannelExpansionGiven = 1600;  // 10^-6 per degree
inline constexpr long RearChannelModulusGiven = 1601;
inline constexpr long RearChannelPoissonGiven = 1603;
inline constexpr long RadialExpansionOption = 1610;
inline constexpr long TubeModulusAtTshTemp = 1650;  // tube modulus at the tubesheet
                                                    //   design temperature, given
inline constexpr long UhxCaseControl = 1654;  // 2: shell and channel hinge options
inline constexpr long CreepOption = 1656;     // creep flag; 2: no elastic-plastic reduction
inline constexpr long TableShellPressure = 1657;  // pressures of the operating-case table, in
inline constexpr long TableTubePressure = 1658;   //   the input's pressure unit
inline constexpr long AllCasesDesignSet = 156;   // 2: every load case takes the design
                                                 //   property set
inline constexpr long UntubedAreaGiven = 420;    // untubed area of the alternative rule
inline constexpr long FrontConeAngleGiven = 261;  // half-apex angle of the front conical head
inline constexpr long RearConeAngleGiven = 311;   // the same of the rear
inline constexpr long ShellCoverConeAngleGiven = 361;  // the same of the shell cover
inline constexpr long AmbientTempGiven = 1686;    // ambient temperature, non-zero: given
inline constexpr long ShearDiameterChoice = 89;   // 2: the shear check always takes DL
inline constexpr long RadialScanPoints = 1030;    // points of the radial moment scan (0: 50)
inline constexpr long ScanTubeStressOff = 1108;   // 2: no tube stress in the radial scan
inline constexpr long ReportOption1719 = 1719;   // 2: the fixed tubesheet report of the
                                                 //   Division 2 form adds the page V_MB0142
inline constexpr long BasicShearFormula = 1667;   // 1: the shear stress by the basic formula
}  // namespace kalvo::in

// ---- The UHX U-tube tubesheet analysis ----
namespace kalvo::in {
inline constexpr long LanePitchGiven = 1158;       // UL, the pitch across the pass lane, given
inline constexpr long ReducedShellDiameterPct = 1715;  // reduction of the shell diameter in
                                                       //   percent, in (0, 100]
}  // namespace kalvo::in

// ---- The tube joint loads and the expansion joint of a fixed-tubesheet unit ----
namespace kalvo::in {
inline constexpr long JointThicknessMultiplier = 148;  // above 1: tj,max = multiplier x shell t
inline constexpr long JointDiameterMultiplier = 149;   // above 1: Dej,max = multiplier x D - s
inline constexpr long JointFriction = 1687;         // friction coefficient of an expanded joint
inline constexpr long InterfaceMethod = 4021;       // interface-pressure method 0 to 4
inline constexpr long ThermalFactorLimit = 286;     // 2: the thermal factor fT not above 1
}  // namespace kalvo::in

// ---- Wind and seismic loads ----
namespace kalvo::in {
inline constexpr long FrontCoverThicknessGiven = 257;  // front cover thickness given
inline constexpr long RearCoverThicknessGiven = 307;   // rear cover thickness given
inline constexpr long WindForceGiven = 334;            // design wind force given (force)
inline constexpr long SeismicForceGiven = 335;         // design seismic force given (force)
inline constexpr long RiskCategory = 1198;             // risk category of wind and seismic
inline constexpr long SiteClass = 1200;                // 1 to 6 (A to F)
inline constexpr long SpectralSs = 1201;               // Ss, g
inline constexpr long SpectralS1 = 1202;               // S1, g
inline constexpr long SeismicImportanceGiven = 1203;   // Ie
inline constexpr long SeismicRiskCategory = 1206;
inline constexpr long WindRiskCategory = 1207;
inline constexpr long AmplificationFactor = 1208;       // ap
inline constexpr long BasePlateOffsetGiven = 1409;      // radial extent of the base plate
inline constexpr long AnchorBoltOffsetGiven = 1410;     // anchor bolt offset, vertical unit
constexpr long NbcSeismicInput(long i) { return 1621 + i; }  // i = 1 to 8: 1622-1629
inline constexpr long NbcReferencePressure = 1630;      // q (pressure unit of the input)
inline constexpr long NbcCe = 1631;
inline constexpr long NbcCg = 1632;
inline constexpr long NbcCp = 1633;
inline constexpr long NbcWindFactor = 1666;
inline constexpr long WindLengthGiven = 1702;           // length exposed to wind (length)
inline constexpr long EffectiveDiameterGiven = 1703;    // effective diameter (length)
inline constexpr long ExposureKzGiven = 1704;           // Kz
inline constexpr long WindImportanceGiven = 1705;       // I
inline constexpr long BasicWindSpeed = 1706;            // V, mph or km/h
inline constexpr long GustFactorGiven = 1707;           // G
inline constexpr long ForceCoefficientGiven = 1708;     // Cf
inline constexpr long LeverArmGiven = 1709;             // lever arm of both moments (length)
inline constexpr long TopographicKzt = 1710;            // Kzt
inline constexpr long DirectionalityKd = 1711;          // Kd
inline constexpr long HeightRatio = 1712;               // z/h
inline constexpr long UnitHeightGiven = 1729;           // hn, ft or m
inline constexpr long ResponseModificationR = 1731;     // R
inline constexpr long VelocityPressureGiven = 1778;     // qz (pressure unit of the input)
}  // namespace kalvo::in

// ---- The double tubesheets ----
namespace kalvo::in {
inline constexpr long DblInnerPlateTemp = 1052;   // T1 of the inner (tube-side) plate
inline constexpr long DblOuterPlateTemp = 1053;   // T2 of the outer (shell-side) plate
inline constexpr long DblShellSideTemp = 1000;    // shell-side design temperature of the plates
inline constexpr long DblTubeSideTemp = 999;      // tube-side design temperature of the plates
inline constexpr long DblTubeMetalTemp = 130;     // tube metal temperature given
inline constexpr long DblJoinTemp = 127;          // temperature of the joining element given
inline constexpr long DblMaxTemp = 128;           // T_max given
inline constexpr long DblJoinMaterial = 126;      // material of the joining element (above 100)
inline constexpr long DblJoinThickness = 124;     // thickness t_c of the joining element
inline constexpr long DblGapWidth = 125;          // gap width L
inline constexpr long DblJoinID = 290;            // inside diameter of the joining element
inline constexpr long RearTshOD = 1081;           // rear tubesheet outside diameter
inline constexpr long DblFrontOuterOD = 288;      // outside diameter of outer plate 13
inline constexpr long DblRearOuterOD = 289;       // outside diameter of outer plate 14
inline constexpr long DblFrontInnerThk = 1032;    // given thickness of plate 11
inline constexpr long DblFrontOuterThk = 1055;    // of plate 13
inline constexpr long DblRearInnerThk = 1082;     // of plate 12
inline constexpr long DblRearOuterThk = 1056;     // of plate 14
}  // namespace kalvo::in

// ---- The kettle shell model and the external joint analysis of a fixed-tubesheet unit ----
namespace kalvo::in {
inline constexpr long KettleCylinderExpansion = 4013;  // kettle cylinder expansion coefficient,
                                                       //   10^-6 per degree
inline constexpr long KettleReducerExpansion = 4018;   // kettle reducer expansion coefficient,
                                                       //   10^-6 per degree
inline constexpr long ExpJointSpringRateCorroded = 1383;  // given spring rate, corroded (XSRC)
inline constexpr long ExpJointSpringRateNew = 1398;       // given spring rate, new (XJSR)
}  // namespace kalvo::in

// Saddle and wear-plate sizing of a horizontal unit.
namespace kalvo::in {
inline constexpr long AnchorBoltShearAllowable = 1057;  // allowable shear stress of the bolts
inline constexpr long SaddleWebThickness = 1141;        // web thickness tw (length)
inline constexpr long SaddleFriction = 1142;            // friction coefficient mu
inline constexpr long AnchorBoltMaterial = 1197;        // anchor bolt material number
inline constexpr long AnchorBoltsPerSaddle = 1337;
inline constexpr long WearPlateWidthGiven = 1347;       // wear plate width (length)
inline constexpr long SaddleFrictionIndex = 1492;       // 1 to 4, the friction table
inline constexpr long AnchorBoltDiameter = 1531;        // (length)
inline constexpr long AnchorBoltRootArea = 1532;        // (area)
inline constexpr long AddedLongitudinalMode = 1634;     // 1 none, 2 1.5 x the bundle weight
inline constexpr long AddedLongitudinalLoad = 1635;     // replaces 1.5 x the bundle weight
// Inputs the fixed-tubesheet design driver hands on to the TEMA calculation in its work record
// (meaning not given where they are handed on unread).
inline constexpr long FixedTshValue1405 = 1405;   // meaning not given
inline constexpr long ExpJointLengthGiven = 1411;  // axial length of the expansion joint, given
}  // namespace kalvo::in

// The UHX-13 fixed-tubesheet design iteration.
namespace kalvo::in {
inline constexpr long UhxReportedCase = 295;     // above 0: the load case reported and stored
inline constexpr long UhxReportedVariant = 294;  // above 0: the variant reported and stored
inline constexpr long UhxMessageComponent = 2023;  // 2: the design leaves the component of
                                                   //   messages alone at the end of a pass
}  // namespace kalvo::in

// ---- Body flange joint design: bolt-up, covers and the moduli of the alternative mode ----
namespace kalvo::in {
inline constexpr long BoltUpGasketCheck = 171;  // 2: bolts are added while the bolt-up gasket
                                                //   stress is below y
inline constexpr long FrontCoverStress = 1325;  // front flat cover allowable, design temperature
inline constexpr long AltFlangeModulusDesign = 530;   // alternative run mode (RunControl word
inline constexpr long AltFlangeModulusAmbient = 531;  //   4 = 2): flange moduli at the design
                                                      //   and ambient temperature, 10^6 units
}  // namespace kalvo::in

// The bundle geometry step and its hand-over to the tube layout component.
namespace kalvo::in {
inline constexpr long UseLayoutComponent = 200;  // 1: the component's tube count and bundle
                                                 //   quantities are taken over
inline constexpr long ImpDistance = 134;         // impingement plate distance from the tubes
inline constexpr long ImpThickness = 135;        // impingement plate thickness
inline constexpr long ImpGap = 136;              // plate-to-tube gap
inline constexpr long FirstRowShift = 183;       // 1 not shifted, 2 shifted, 0 by trial
inline constexpr long ImpDiameter = 248;         // impingement plate diameter
inline constexpr long ImpLength = 249;           // impingement plate length
inline constexpr long ImpWidth = 250;            // impingement plate width
inline constexpr long TubeFreeTop = 1160;        // tube-free distance from the shell wall at
inline constexpr long TubeFreeSides = 1161;      //   the top, the sides and the bottom (length)
inline constexpr long TubeFreeBottom = 1162;
inline constexpr long TubeFreeTopPct = 1163;     // the same in percent of the shell ID
inline constexpr long TubeFreeSidesPct = 1164;
inline constexpr long TubeFreeBottomPct = 1165;
inline constexpr long LayoutRowOption = 1167;    // row option of the layout
inline constexpr long LayoutRowOption2 = 1169;   // 2: replaces the row option
inline constexpr long LayoutOption1170 = 1170;   // layout component options, handed on
inline constexpr long LayoutOption1171 = 1171;
inline constexpr long LayoutOption1172 = 1172;
inline constexpr long LayoutOption1173 = 1173;
inline constexpr long SealStripValue = 1177;     // handed to the sealing strips
inline constexpr long TieRodMaterialSel = 1183;  // 100 or more a material, else a selector
inline constexpr long SpacerMaterialSel = 1191;  // 100 or more a material, else the tubes'
inline constexpr long TieRodCountGiven = 1185;   // number of tie rods (both groups)
inline constexpr long TieRodSecondGiven = 1187;  // tie rods of the second group
inline constexpr long SpacerFirstGiven = 1194;   // spacers of the first group
inline constexpr long LongBaffleThk = 1212;      // longitudinal baffle: thickness,
inline constexpr long LongBaffleLength = 1213;   //   length, width, pressure difference, edge
inline constexpr long LongBaffleWidth = 1214;    //   condition code, corrosion allowance and
inline constexpr long LongBafflePressure = 1215;  //   the second pressure difference
inline constexpr long LongBaffleEdge = 1216;
inline constexpr long LongBaffleCorrosion = 1217;
inline constexpr long LongBafflePressure2 = 1218;
inline constexpr long WeirThicknessGiven = 1402;  // kettle weir thickness
inline constexpr long WeirHeightGiven = 1403;     // kettle weir height
inline constexpr long WeirWidthGiven = 1425;      // kettle weir width
inline constexpr long ComponentTubeCount = 3981;  // tube count of the layout component
}  // namespace kalvo::in

// ---- Body flange step ----
namespace kalvo::in {
inline constexpr long ShellFlangeCorrosionTaken = 336;  // 2: the shell-side allowance was added
                                                        //   to the body flange thicknesses
inline constexpr long TubeFlangeCorrosionTaken = 337;   // 2: the same of the tube side
}  // namespace kalvo::in

// ---- Shell-side and head-side component steps ----
namespace kalvo::in {
inline constexpr long ShellCoverAttachment = 365;  // attachment code of a flat shell cover
inline constexpr long ShellCoverCylLength = 533;   // design length of the shell cover cylinder
inline constexpr long FrontCoverAttachment = 265;  // flat-cover attachment code, front
inline constexpr long RearCoverAttachment = 315;   //   and rear
inline constexpr long RearCylinderOD = 504;        // given OD of the rear head cylinder
inline constexpr long RearCylinderID = 505;        // given ID of the rear head cylinder
// Thinning percentage (1780-1782) and given forming allowance (273, 323, 373) of covers 5, 6
// and 7.
constexpr long CoverThinningPercent(long cover) {
    return 1775 + cover;
}
constexpr long CoverFormingAllowance(long cover) {
    return 23 + 50 * cover;
}
inline constexpr long ShellRingWidth = 91;      // stiffening rings of the shell: width
inline constexpr long ShellRingHeight = 92;     //   and height
inline constexpr long TubeTolerance = 216;      // the tubes' extra allowance
inline constexpr long TubeExtDesignTemp = 285;  // tube design temperature under external pressure
inline constexpr long RearCylinderThkGiven = 506;  // given wall of the rear head cylinder 27
inline constexpr long ShellCoverStress = 1507;     // shell cover allowable, design temperature
inline constexpr long ShellCoverCylAllowableGiven = 1514;  // shell cover cylinder allowable
inline constexpr long RearChannelYieldGiven = 1602;
inline constexpr long KettleRingHeight = 1643;  // stiffening rings of the kettle shell: height
inline constexpr long KettleRingWidth = 1644;   //   and width
}  // namespace kalvo::in

// ---- Flange calculation: per-letter inputs of the body flanges (id + letter index 0..6) ----
namespace kalvo::in {
inline constexpr long FlangeDesignAllowableArray = 1515;   // flange allowable, design temperature
inline constexpr long FlangeAmbientAllowableArray = 2961;  // flange allowable, ambient
inline constexpr long BoltDesignAllowableArray = 1551;     // bolt allowable, design temperature
inline constexpr long BoltAmbientAllowableArray = 2971;    // bolt allowable, ambient
inline constexpr long MaxGasketStressArray = 1678;         // maximum gasket stress
inline constexpr long kFlangeLetters = 7;
}  // namespace kalvo::in

// ---- Fittings locations ----
namespace kalvo::in {
inline constexpr long SupportMaterialOverride = 236;  // above 0: the material of the supports of
                                                      //   horizontal units
}  // namespace kalvo::in

// ---- Insulation of the weights page ----
namespace kalvo::in {
inline constexpr long ShellInsulationType = 179;  // 1 to 6: mineral wool, calcium silicate,
inline constexpr long TubeInsulationType = 1785;  //   fiber glass, cellular glass,
                                                  //   polyurethane, Versi-Foam
}  // namespace kalvo::in

// ---- Weights, volumes and insulation ----
namespace kalvo::in {
// Insulation of the shell side (also of the whole unit) and of the tube side: the option
// (above 1 insulated), the density (lb/ft3 or kg/m3) and the thickness (length; the shell
// side's is InsulationProjectionAllowance). The types are ShellInsulationType and
// TubeInsulationType.
inline constexpr long ShellInsulationOption = 178;
inline constexpr long ShellInsulationDensity = 176;
inline constexpr long TubeInsulationOption = 1784;
inline constexpr long TubeInsulationDensity = 1786;
inline constexpr long TubeInsulationThickness = 1787;
// Which insulation weights count: in the empty weight (not 0), in the full weight (not 0),
// and left out of the operating weight (exactly 1); shell side, then tube side.
inline constexpr long ShellInsulationInEmpty = 1790;
inline constexpr long TubeInsulationInEmpty = 1791;
inline constexpr long ShellInsulationInFull = 1792;
inline constexpr long TubeInsulationInFull = 1793;
inline constexpr long ShellInsulationNotOperating = 1794;
inline constexpr long TubeInsulationNotOperating = 1795;
// Three further weights (force) that the operating weight always carries: 180, 181, 182.
inline constexpr long FirstFurtherOperatingWeight = 180;
constexpr long FurtherOperatingWeight(long k) { return FirstFurtherOperatingWeight + k - 1; }
inline constexpr long GivenOperatingWeight = 1285;  // above 0: the operating weight (force)
// Accessories k = 1 to 10, each a distance from the front tubesheet face (length) and a weight
// (force). Inputs 3035 to 3038 lie also in the range of the RUVOZ-rule option words
// (RuvozOptionFirst): the two readings share the ids.
inline constexpr long kAccessories = 10;
constexpr long AccessoryDistance(long k) { return 3034 + k; }
constexpr long AccessoryWeight(long k) { return 3044 + k; }
}  // namespace kalvo::in

// ---- Bellows expansion joint report ----
namespace kalvo::in {
inline constexpr long BellowsHeatTreatment = 198;  // above 1 (as an integer): annealed bellows,
                                                   //   else as formed
}  // namespace kalvo::in

// ---- Bolted flat covers of the body flange joints ----
namespace kalvo::in {
// Cladding of covers 5, 6, 7 (n = cover - 5): thickness 270, 320, 370; outside diameter
// 271, 321, 371.
constexpr long CoverCladThickness(long n) { return FrontCoverCladThickness + 50 * n; }
constexpr long CoverCladOD(long n) { return FrontCoverCladThickness + 1 + 50 * n; }
// Depth of the pass-partition groove of the front (n = 0) and rear (n = 1) flat bolted cover,
// given: 266, 316.
constexpr long CoverGrooveGiven(long n) { return FrontCoverBase + 15 + 50 * n; }
}  // namespace kalvo::in

// ---- General defaults ----
namespace kalvo::in {
inline constexpr long GeneralValue281 = 281;    // (128, 17) when positive; 2 beside an
                                                //   ExpJointOption of 2 is cleared (message
                                                //   825); meaning not given
inline constexpr long FrontCoverODGiven = 255;  // outside and inside diameter of cover 5
inline constexpr long FrontCoverIDGiven = 256;
inline constexpr long RearCoverODGiven = 305;  // the same of cover 6
inline constexpr long RearCoverIDGiven = 306;
inline constexpr long ConeAngleGiven = 411;   // replaces the cone angle (130, 9) when positive
inline constexpr long Slot37Material = 1176;  // (37, 2) when positive; meaning not given
inline constexpr long TestPressureMethod = 1737;  // when positive and given: the test-pressure
                                                 //   method (0, 1 design pressure, 2 MAP, 3 MAWP);
                                                 //   with input 1105 = 2, below 3 suspends the
                                                 //   corrosion allowances
inline constexpr long RuvozOptionFirst = 3000;          // inputs 3000 to 3038: option words 2 to 40
}  // namespace kalvo::in
namespace kalvo::in::nozblock {
inline constexpr long NeckTypeSource = 2360;  // 1: the neck's type by the flange kind
                                              //   NeckTypeCode + n, 2 by the neck form
                                              //   NeckTypeCode2 + n
}  // namespace kalvo::in::nozblock

// ---- Minimum design metal temperature: PWHT performed, normalized and low-carbon steels ----
namespace kalvo::in {
inline constexpr long LowCarbonExemption = 33;   // 1: low-carbon stainless steels are exempt
                                                 //   to -155 F instead of -320 F
inline constexpr long NormalizedOption = 79;     // 1: the carbon steels are normalized (change
                                                 //   keyword HEAT)
inline constexpr long UnitPwhtDone = 1700;       // 1: PWHT performed on the whole unit
inline constexpr long ShellSidePwhtDone = 1740;  // 1: PWHT performed on the shell side
inline constexpr long TubeSidePwhtDone = 1741;   // 1: PWHT performed on the tube side
inline constexpr long ShellSideSpecifiedMdmt = 1716;  // MDMT specified for the shell side (0: not given)
inline constexpr long TubeSideSpecifiedMdmt = 1717;   // MDMT specified for the tube side (0: not given)
}  // namespace kalvo::in

// ---- Support ring of a vertical unit (a dimension counts as given when positive) ----
namespace kalvo::in {
inline constexpr long RingStressDivisor = 55;  // F, divisor of the ring's allowable stress
                                               //   (the cell of FirstSidePair); not given: 1
                                               //   under design code 1 or less, else 2
inline constexpr long RingType = 1359;         // cross-section type: 1 solid bar, 2 closed
                                               //   box, 3 channel, 4 angle; below 1: 4
inline constexpr long RingWidth = 1360;        // B, beyond the shell's outside surface
inline constexpr long RingHeight = 1361;       // A, overall height
inline constexpr long RingPlateThickness = 1362;  // t1, the horizontal plate(s)
inline constexpr long RingSecondWall = 1363;      // t2: shell wall (types 2, 3) or vertical
                                                  //   plate (type 4)
inline constexpr long RingOuterPlate = 1364;      // t3, outer vertical plate of the box
inline constexpr long RingGussetCount = 1365;     // ng
inline constexpr long RingGussetWidth = 1366;     // b
inline constexpr long RingGussetHeight = 1367;    // c
inline constexpr long RingGussetThickness = 1368;  // g
inline constexpr long RingLoadLineOffset = 1369;   // e, load line inward from the outer edge
inline constexpr long RingSupportCount = 1370;     // m; 0 or 99: a continuous bearing
inline constexpr long AddedOverturningMoment = 1609;  // M0, moment added to the vertical load
}  // namespace kalvo::in

// ---- Legs and brackets of a vertical unit: the bracket check and its base plate ----
namespace kalvo::in {
inline constexpr long BracketLoadFactor = 1637;       // above 0: the load factor f of the check
inline constexpr long LegBasePlateWidthGiven = 1640;  // (length) above 0: the base plate width
}  // namespace kalvo::in

// ---- Skirt of a vertical unit ----
namespace kalvo::in {
inline constexpr long SkirtOpeningWidth = 1535;       // access opening: width (length)
inline constexpr long SkirtFrameThickness = 1536;     // its frame thickness (length)
inline constexpr long SkirtFrameLength = 1537;        // its frame length (length)
inline constexpr long SkirtJunctionType = 1541;       // junction to the vessel: 2 B, 3 C, else A
inline constexpr long SkirtThicknessGiven = 1542;     // skirt thickness eZ (length)
inline constexpr long SkirtODGiven = 1543;            // skirt outside diameter (length)
inline constexpr long SkirtHeightGiven = 1544;        // skirt height term d (length)
inline constexpr long SkirtOpeningSwitch = 1545;      // 2: the skirt has no access opening
inline constexpr long SkirtBaseArrangement = 1571;    // base arrangement 1 to 4 (0 taken as 1)
inline constexpr long SkirtConcreteGrade = 1572;      // concrete grade 1 to 4 (0 taken as 1)
inline constexpr long SkirtBoltAllowableGiven = 1573;  // anchor bolt allowable stress (stress)
inline constexpr long SkirtEnd = 1636;                // 2: the skirt is at the front end
}  // namespace kalvo::in
